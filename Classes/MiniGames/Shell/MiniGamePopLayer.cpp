/*
 * Builds a transparent layer that can carry nodes, a background picture, a title bar with closing
 * buttons and an icon. The factories start from the plain create() and then decorate the result,
 * so the defaults from init() hold until a factory or caller changes them. Touch, title buttons
 * and the close delegate all end in removeFromParent(), which also gives up the retained
 * background. Further down, a label turns text into a row of pictures, for which characters must
 * be mapped before text is set, and a small record passes a result to its stored callback.
 */
#include "MiniGames/Shell/MiniGamePopLayer.h"

#include "Game/GameDefine.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "engine/Director.h"
#include "engine/Event.h"

namespace MINIGAMEUI {

MiniGamePopLayer* MiniGamePopLayer::create()
{
    return eng::createObject<MiniGamePopLayer>();
}

MiniGamePopLayer* MiniGamePopLayer::createBackdrop()
{
    MiniGamePopLayer* layer = create();
    if (layer == nullptr) return nullptr;
    // init() leaves self-dismissal on; without this, the first touch on the backdrop would take
    // the whole panel away.
    layer->setIsSelfDismiss(false);
    MiniGameUtil::scaleLayerToLeftbottom(layer, kMiniGameSizeDevice);
    return layer;
}

MiniGamePopLayer* MiniGamePopLayer::create(std::initializer_list<eng::Node*> nodes)
{
    auto* layer = create();
    if (layer != nullptr) layer->initWithNodes(nodes);
    return layer;
}

MiniGamePopLayer::~MiniGamePopLayer()
{
    // Only matters when the layer dies without removeFromParent(), which clears the field after
    // taking over its reference.
    eng::safeRelease(backgroundSprite);
}

void MiniGamePopLayer::setBackgroundSprite(eng::Sprite* sprite)
{
    // Retain comes before release so that setting the same sprite again is harmless: a count of 1
    // goes to 2 and back to 1 instead of touching 0. Null simply drops the old sprite.
    if (sprite) sprite->retain();
    eng::safeRelease(backgroundSprite);
    backgroundSprite = sprite;
}

bool MiniGamePopLayer::init()
{
    // Alpha 0 makes a new layer invisible; whoever wants dimming sets the opacity afterwards.
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 0))) return false;
    const eng::Size d = kMiniGameSizeDevice;
    isSelfDismiss = true;
    touchFrame = eng::Rect(0, d.height, d.width, d.height);
    unTouchFrame = eng::Rect(-d.width, -d.height, 0, 0);
    setTouchEnabled(true);
    return true;
}

bool MiniGamePopLayer::initWithNodes(std::initializer_list<eng::Node*> nodes)
{
    // Null entries are skipped, so callers can pass sprites that failed to load.
    for (eng::Node* n : nodes)
        if (n) addChild(n);
    return true;
}

MiniGamePopLayer* MiniGamePopLayer::create(const char* backgroundImage, eng::Node* scene, const char* titleImage,
                                           const char* leftNormal, const char* leftPressed, const char* rightNormal,
                                           const char* rightPressed, const char* iconImage)
{
    MiniGamePopLayer* layer = create();
    if (layer == nullptr) return nullptr;
    const eng::Size d = kMiniGameSizeDevice;
    if (backgroundImage != nullptr) {
        if (eng::Sprite* bg = eng::Sprite::create(backgroundImage)) {
            // The layer keeps its own reference because, with a scene given, the sprite becomes
            // the scene's child and would not leave with the layer by itself.
            layer->setBackgroundSprite(bg);
            if (scene != nullptr) {
                // On a foreign scene the picture is centred in the window and scaled to fill;
                // inside the layer it is centred in the design size and keeps its own scale.
                const eng::Size w = eng::Director::getInstance()->getWinSize();
                bg->setPosition(eng::Vec2(w.width / 2, w.height / 2));
                bg->setScale(MiniGameUtil::calculateFillScaleTimes(d));
                scene->addChild(bg);
            } else {
                bg->setPosition(eng::Vec2(d.width / 2, d.height / 2));
                layer->addChild(bg);
            }
        }
    }
    if (titleImage != nullptr) {
        layer->setTitleBackground(titleImage);
        eng::Sprite* bar = layer->titleBackground;
        // Buttons hang in the title bar, so without a bar or a normal picture there is none. A
        // missing pressed picture falls back to the normal one. An 80 wide button gets x = 40 on
        // the left and design width - 40 on the right.
        auto addButton = [layer, bar](const char* normal, const char* pressed, bool left) {
            if (bar == nullptr || normal == nullptr) return;
            auto* item = eng::MenuItemImage::create(normal, pressed ? pressed : normal,
                                                    [layer](eng::Ref* s) { layer->goBackCallBack(s); });
            if (item == nullptr) return;
            const float w = item->getContentSize().width;
            const float x = left ? w / 2 : kMiniGameSizeDevice.width - w / 2;
            item->setPosition(eng::Vec2(x, bar->getContentSize().height / 2));
            eng::Menu* menu = eng::Menu::create(item);
            menu->setPosition(eng::Vec2::ZERO);
            bar->addChild(menu);
            // Once a closing button exists, a touch elsewhere no longer closes the dialog; a
            // dialog without buttons stays closable by touch.
            layer->isSelfDismiss = false;
        };
        addButton(leftNormal, leftPressed, true);
        addButton(rightNormal, rightPressed, false);
    }
    // The icon comes after the title because setIcon() centres it on the title bar if there is
    // one, otherwise on the layer.
    if (iconImage != nullptr) layer->setIcon(iconImage);
    return layer;
}

void MiniGamePopLayer::setTitleBackground(const char* image)
{
    if (titleBackground != nullptr) {
        titleBackground->removeFromParent();
        titleBackground = nullptr;
    }
    eng::Sprite* bar = image ? eng::Sprite::create(image) : nullptr;
    if (bar == nullptr) return;
    // Anchoring at the top left pins the bar's upper edge to the top of the design area, whatever
    // the picture's height.
    bar->setAnchorPoint(eng::Vec2(0, 1));
    bar->setPosition(eng::Vec2(0, kMiniGameSizeDevice.height));
    addChild(bar);
    titleBackground = bar;
}

void MiniGamePopLayer::setIcon(const char* image)
{
    if (iconSprite != nullptr) {
        iconSprite->removeFromParent();
        iconSprite = nullptr;
    }
    eng::Sprite* icon = image ? eng::Sprite::create(image) : nullptr;
    if (icon == nullptr) return;
    eng::Node* holder = titleBackground ? static_cast<eng::Node*>(titleBackground) : this;
    const eng::Size s = holder->getContentSize();
    icon->setPosition(eng::Vec2(s.width / 2, s.height / 2));
    holder->addChild(icon);
    iconSprite = icon;
}

void MiniGamePopLayer::removeFromParent()
{
    // The background may hang on another scene; it leaves first, while the layer still lives.
    eng::Sprite* bg = backgroundSprite;
    // Cleared before anything is removed, so neither a second call nor the destructor can release
    // the sprite again.
    backgroundSprite = nullptr;
    if (bg != nullptr) {
        // A background that is the layer's own child is left in place here and goes with the
        // layer.
        if (bg->getParent() != nullptr && bg->getParent() != this) bg->removeFromParent();
        bg->release();
    }
    if (getParent() != nullptr) eng::Node::removeFromParent();
}

void MiniGamePopLayer::closeView(eng::Node*)
{
    removeFromParent();
}

void MiniGamePopLayer::goBackCallBack(eng::Ref*)
{
    removeFromParent();
}

void MiniGamePopLayer::onEnter()
{
    eng::LayerColor::onEnter();
    // The target is only a condition: the selector receives the layer, not the target, and does
    // not run while the target is null. It runs after the base class has entered; onExit() mirrors
    // this and calls its selector before the base class leaves.
    if (target != nullptr && onEnterSelector) onEnterSelector(this);
}

void MiniGamePopLayer::onExit()
{
    if (target != nullptr && onExitSelector) onExitSelector(this);
    eng::LayerColor::onExit();
}

bool MiniGamePopLayer::onTouchBegan(eng::Touch*, eng::Event*)
{
    // A layer hidden itself or through an ancestor lets the touch pass and does not count as
    // touched. Otherwise the touch is claimed even if the layer has just dismissed itself.
    if (!isVisibleInTree()) return false;
    touched = true;
    if (isSelfDismiss) {
        retain();  // the listener's call finishes on a live object
        removeFromParent();
        autorelease();
    }

    return true;
}

}  // namespace MINIGAMEUI

// --- digit label

MiniGameImageLabelSprite* MiniGameImageLabelSprite::node()
{
    return eng::createObject<MiniGameImageLabelSprite>();
}

bool MiniGameImageLabelSprite::init()
{
    setAnchorPoint(eng::Vec2(0, 0));
    return true;
}

void MiniGameImageLabelSprite::mapTextWithImageName(const std::string& text, const std::string& imageName)
{
    imageNames[text] = imageName;
    // The same text may now need other pictures, so the next setTextWithSpace() must rebuild
    // instead of returning early.
    shown = false;
}

void MiniGameImageLabelSprite::mapDigits(const std::string& prefix, const std::string& suffix)
{
    // With prefix "hs_" and suffix ".png", the character "7" gets "hs_7.png".
    for (int d = 0; d <= 9; ++d) mapTextWithImageName(std::to_string(d), prefix + std::to_string(d) + suffix);
}

void MiniGameImageLabelSprite::setTextWithSpace(const std::string& text, float space, int fileType, int alignment)
{
    if (shown && text == shownText && space == shownSpace && fileType == shownFileType && alignment == shownAlignment) {
        return;
    }
    shown = true;
    shownSpace = space;
    shownFileType = fileType;
    shownAlignment = alignment;
    // The list holds plain pointers to the children, so it is emptied together with them.
    sprites.clear();
    removeAllChildren();
    shownText = text;
    float total = 0;
    for (char c : text) {
        // Lookup goes one char at a time, so only mappings with a one-character key are found.
        auto it = imageNames.find(std::string(1, c));
        if (it == imageNames.end()) continue;
        eng::Sprite* s = fileType == kMiniGameImageFile ? eng::Sprite::create(it->second)
                                                        : eng::Sprite::createWithSpriteFrameName(it->second);
        if (s == nullptr) continue;
        sprites.push_back(s);
        // Each picture brings its space along, the last one too. Three pictures 20 wide with space
        // 2 give 66: centred, they start at -33, -11 and 11; right-aligned, at -66, -44 and -22,
        // ending 2 short of the origin.
        total += space + s->getContentSize().width;
    }
    const float start = alignment == kMiniGameAlignCenter  ? -total / 2
                        : alignment == kMiniGameAlignRight ? -total
                                                           : 0.0f;
    for (size_t i = 0; i < sprites.size(); ++i) {
        eng::Sprite* s = sprites[i];
        s->setAnchorPoint(eng::Vec2(0, 0));
        // The pitch is each picture's own width: the shell's digit pictures share one width.
        s->setPosition(eng::Vec2(start + static_cast<float>(i) * (space + s->getContentSize().width), 0));
        addChild(s);
    }
    // Only the height follows the pictures, taken from the last one, or 0 when nothing is shown.
    // The width stays as it was, so the text's extent cannot be read from the content size.
    const float height = sprites.empty() ? 0.0f : sprites.back()->getContentSize().height;
    setContentSize(eng::Size(getContentSize().width, height));
}

// --- prop info

MiniGamePropInfo* MiniGamePropInfo::create()
{
    return eng::createObject<MiniGamePropInfo>();
}

void MiniGamePropInfo::TargerEnvenCallback(bool reached)
{
    if (!callbackEvent) return;
    // The callback may end target mode and so release this object.
    retain();
    // A copy is called because the callback may set a new one on this object, which would replace
    // the function while it is still running.
    Callback callback = callbackEvent;
    callback(this, reached);
    autorelease();
}
