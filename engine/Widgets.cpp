/*
 * Gives scene nodes touch handling, cloning and a visible press state. Widget owns at most one
 * touch listener, whose events drive the highlight and then the callbacks. Subclasses join in
 * through virtual hooks: onPressStateChanged() picks what is shown, and createCloneInstance() with
 * copySpecialProperties() serve clone(). Button and ImageView show their images through sprites
 * held as protected children, which init() must have made before images are loaded; the text
 * widgets and Layout just keep their settings here.
 */
#include "engine/Widgets.h"

#include <typeinfo>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Log.h"

namespace eng {
namespace ui {

Widget::Widget()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Widget::~Widget()
{
    if (touchListener_) {
        // The listener's lambdas hold a raw this, so it must leave the dispatcher before the
        // widget is gone. The release pairs with the retain in setTouchEnabled().
        getEventDispatcher()->removeEventListener(touchListener_);
        touchListener_->release();
    }
}

bool Widget::init()
{
    return true;
}
void Widget::onEnter()
{
    Node::onEnter();
}
void Widget::onExit()
{
    if (highlighted_) setHighlighted(false);
    Node::onExit();
}

void Widget::setTouchEnabled(bool on)
{
    // Without this return a second call with true would overwrite touchListener_ and leave the
    // first listener registered.
    if (on == touchEnabled_) return;
    touchEnabled_ = on;
    if (on) {
        touchListener_ = EventListenerTouchOneByOne::create();
        touchListener_->retain();
        touchListener_->setSwallowTouches(swallow_);
        touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        touchListener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
    } else if (touchListener_) {
        getEventDispatcher()->removeEventListener(touchListener_);
        touchListener_->release();
        touchListener_ = nullptr;
    }
}

void Widget::setSwallowTouches(bool on)
{
    swallow_ = on;
    if (touchListener_) touchListener_->setSwallowTouches(on);
}

bool Widget::hitTest(const Vec2& world) const
{
    return hitTestWorld(world);
}

Widget* Widget::clone() const
{
    Widget* copy = createCloneInstance();
    if (copy == nullptr) return nullptr;
    if (typeid(*copy) != typeid(*this)) {
        // A class without its own clone: a widget of a base class would pass for it.
        eng::log("clone: %s cannot be cloned", getDescription().c_str());
        return nullptr;
    }
    // The class's own state goes first because loading an image sets the content size; the node
    // state copied next has the last word.
    copy->copySpecialProperties(this);
    copy->copyNodeState(*this);
    copy->enabled_ = enabled_;
    copy->bright_ = bright_;
    copy->setSwallowTouches(swallow_);
    copy->setTouchEnabled(touchEnabled_);
    copy->touchCb_ = touchCb_;
    copy->clickCb_ = clickCb_;
    copy->eventCb_ = eventCb_;
    copy->callbackName_ = callbackName_;
    copy->callbackType_ = callbackType_;
    // bright_ was set directly, without setBright(), so the look is brought up to date here. The
    // highlight is not copied: a copy made during a press starts unpressed.
    copy->onPressStateChanged();
    for (Node* child : children_) {
        const auto* widget = dynamic_cast<const Widget*>(child);
        if (widget == nullptr) continue;
        // A child that gives nullptr is left out with everything below it, and the rest of the
        // tree is still copied.
        if (Widget* childCopy = widget->clone()) copy->addChild(childCopy, childCopy->getLocalZOrder());
    }
    return copy;
}

bool Widget::onTouchBegan(Touch* touch, Event*)
{
    // False declines the touch. bright_ is not asked, so a widget with the disabled look can still
    // be pressed.
    if (!enabled_ || !touchEnabled_ || !isRunning() || !hitTest(touch->getLocation())) return false;
    beganPos_ = touch->getLocation();
    setHighlighted(true);
    onPressStateChanged();
    retain();  // the callback may remove the widget
    if (touchCb_) touchCb_(this, TouchEventType::BEGAN);
    release();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*)
{
    bool hit = hitTest(touch->getLocation());
    // Sliding off the widget drops the highlight and sliding back restores it. The look changes on
    // a crossing, while MOVED is reported for every move.
    if (hit != highlighted_) {
        setHighlighted(hit);
        onPressStateChanged();
    }
    retain();
    if (touchCb_) touchCb_(this, TouchEventType::MOVED);
    release();
}

void Widget::onTouchEnded(Touch*, Event*)
{
    // Read before it is cleared, because it decides the outcome: a finger last seen on the widget
    // gives ENDED and then the click, one that had slid off gives CANCELED and no click. The
    // release point itself is not tested.
    bool wasHighlighted = highlighted_;
    setHighlighted(false);
    onPressStateChanged();
    retain();
    if (wasHighlighted) {
        if (touchCb_) touchCb_(this, TouchEventType::ENDED);
        if (clickCb_) clickCb_(this);
    } else if (touchCb_) {
        touchCb_(this, TouchEventType::CANCELED);
    }
    release();
}

void Widget::onTouchCancelled(Touch*, Event*)
{
    setHighlighted(false);
    onPressStateChanged();
    retain();
    if (touchCb_) touchCb_(this, TouchEventType::CANCELED);
    release();
}

// ---- Button

Button::Button()
{
    touchEnabled_ = false;
}

Button* Button::create(const std::string& n, const std::string& p, const std::string& d, TextureResType t)
{
    auto* b = createObject<Button>();
    if (b) b->loadTextures(n, p, d, t);
    return b;
}

bool Button::init()
{
    normal_ = Sprite::create();
    pressed_ = Sprite::create();
    disabled_ = Sprite::create();
    for (Sprite* s : {normal_, pressed_, disabled_}) addProtectedChild(s);
    setTouchEnabled(true);
    onPressStateChanged();
    return true;
}

static void setRendererImage(Sprite* s, const std::string& file, TextureResType type)
{
    if (file.empty() || !s) return;
    if (type == TextureResType::PLIST)
        s->setSpriteFrame(file);
    else
        s->setTexture(file);
}

void Button::loadTextures(const std::string& n, const std::string& p, const std::string& d, TextureResType t)
{
    loadTextureNormal(n, t);
    loadTexturePressed(p, t);
    loadTextureDisabled(d, t);
}

void Button::loadTextureNormal(const std::string& f, TextureResType t)
{
    // An empty name keeps the present image, so loadTextures() can be given just some of the
    // three.
    if (f.empty()) return;
    normalFile_ = f;
    normalType_ = t;
    setRendererImage(normal_, f, t);
    // The normal image alone sets the button's size; the pressed and disabled ones are centred in
    // it.
    setContentSize(normal_->getContentSize());
    onPressStateChanged();
}
void Button::loadTexturePressed(const std::string& f, TextureResType t)
{
    if (f.empty()) return;
    pressedFile_ = f;
    pressedType_ = t;
    setRendererImage(pressed_, f, t);
    onPressStateChanged();
}
void Button::loadTextureDisabled(const std::string& f, TextureResType t)
{
    if (f.empty()) return;
    disabledFile_ = f;
    disabledType_ = t;
    setRendererImage(disabled_, f, t);
    onPressStateChanged();
}

void Button::copySpecialProperties(const Widget* from)
{
    const auto* button = dynamic_cast<const Button*>(from);
    if (button == nullptr) return;
    // Going through the loaders also updates the new sprites. States without a file are skipped
    // and stay empty in the copy.
    loadTextureNormal(button->normalFile_, button->normalType_);
    loadTexturePressed(button->pressedFile_, button->pressedType_);
    loadTextureDisabled(button->disabledFile_, button->disabledType_);
    title_ = button->title_;
    titleSize_ = button->titleSize_;
    zoomScale_ = button->zoomScale_;
}

std::string Button::getStateName() const
{
    // Not bright wins over highlighted. enabled_ plays no part: a disabled button that is bright
    // and not highlighted reports "normal".
    if (!bright_) return "disabled";
    return highlighted_ ? "pressed" : "normal";
}

void Button::onPressStateChanged()
{
    if (!normal_) return;
    Size s = getContentSize();
    for (Sprite* r : {normal_, pressed_, disabled_}) r->setPosition(Vec2(s.width / 2, s.height / 2));
    std::string st = getStateName();
    // Missing state images fall back to the normal image.
    bool showPressed = st == "pressed" && !pressedFile_.empty();
    bool showDisabled = st == "disabled" && !disabledFile_.empty();
    // Exactly one sprite is visible. With just a normal file loaded, a press makes getStateName()
    // say "pressed" while the normal sprite stays up.
    normal_->setVisible(!showPressed && !showDisabled);
    pressed_->setVisible(showPressed);
    disabled_->setVisible(showDisabled);
}

// ---- ImageView

ImageView* ImageView::create(const std::string& file, TextureResType type)
{
    auto* v = createObject<ImageView>();
    if (v) v->loadTexture(file, type);
    return v;
}
bool ImageView::init()
{
    renderer_ = Sprite::create();
    addProtectedChild(renderer_);
    return true;
}
void ImageView::loadTexture(const std::string& f, TextureResType type)
{
    if (f.empty() || !renderer_) return;
    file_ = f;
    type_ = type;
    setRendererImage(renderer_, f, type);
    // The view takes the size of its image, then centres the sprite in it: for a size of 60x40 the
    // sprite sits at (30, 20).
    setContentSize(renderer_->getContentSize());
    renderer_->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
}

// ---- Text

Text* Text::create(const std::string& text, const std::string& font, float size)
{
    auto* t = createObject<Text>();
    if (!t) return nullptr;
    t->text_ = text;
    t->font_ = font;
    t->fontSize_ = size;
    return t;
}
bool Text::init()
{
    return true;
}

void ImageView::copySpecialProperties(const Widget* from)
{
    if (const auto* view = dynamic_cast<const ImageView*>(from)) {
        loadTexture(view->file_, view->type_);
    }
}

void Text::copySpecialProperties(const Widget* from)
{
    const auto* text = dynamic_cast<const Text*>(from);
    if (text == nullptr) return;
    // Fields are copied directly: enableOutline() and enableShadow() would switch the effects on
    // even where the source has them off.
    text_ = text->text_;
    font_ = text->font_;
    fontSize_ = text->fontSize_;
    outline_ = text->outline_;
    shadow_ = text->shadow_;
    outlineColor_ = text->outlineColor_;
    shadowColor_ = text->shadowColor_;
    outlineSize_ = text->outlineSize_;
    shadowBlur_ = text->shadowBlur_;
    shadowOffset_ = text->shadowOffset_;
}

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fnt)
{
    auto* t = createObject<TextBMFont>();
    if (!t) return nullptr;
    t->text_ = text;
    t->fnt_ = fnt;
    return t;
}
bool TextBMFont::init()
{
    return true;
}

void TextBMFont::copySpecialProperties(const Widget* from)
{
    if (const auto* text = dynamic_cast<const TextBMFont*>(from)) {
        text_ = text->text_;
        fnt_ = text->fnt_;
    }
}

void Layout::copySpecialProperties(const Widget* from)
{
    if (const auto* panel = dynamic_cast<const Layout*>(from)) {
        bgImage_ = panel->bgImage_;
        bgColor_ = panel->bgColor_;
        clipping_ = panel->clipping_;
    }
}

bool Layout::init()
{
    // Replaces the centre anchor set by Widget's constructor, so a panel is placed by its lower
    // left corner.
    setAnchorPoint(Vec2::ZERO);
    return true;
}

}  // namespace ui
}  // namespace eng
