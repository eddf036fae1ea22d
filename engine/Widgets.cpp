#include "engine/Widgets.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Log.h"

namespace eng {
namespace ui {

Widget::Widget()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    cascadeOpacity_ = true;
    cascadeColor_ = true;
}

Widget::~Widget()
{
    if (touchListener_) {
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

bool Widget::onTouchBegan(Touch* touch, Event*)
{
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
    if (hit != highlighted_) {
        setHighlighted(hit);
        onPressStateChanged();
    }
    retain();
    if (touchCb_) touchCb_(this, TouchEventType::MOVED);
    release();
}

void Widget::onTouchEnded(Touch* touch, Event*)
{
    endPos_ = touch->getLocation();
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

bool Button::init(const std::string& n, const std::string& p, const std::string& d, TextureResType t)
{
    if (!init()) return false;
    loadTextures(n, p, d, t);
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
    if (f.empty()) return;
    normalFile_ = f;
    setRendererImage(normal_, f, t);
    setContentSize(normal_->getContentSize());
    onPressStateChanged();
}
void Button::loadTexturePressed(const std::string& f, TextureResType t)
{
    if (f.empty()) return;
    pressedFile_ = f;
    setRendererImage(pressed_, f, t);
    onPressStateChanged();
}
void Button::loadTextureDisabled(const std::string& f, TextureResType t)
{
    if (f.empty()) return;
    disabledFile_ = f;
    setRendererImage(disabled_, f, t);
    onPressStateChanged();
}

std::string Button::getStateName() const
{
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
    normal_->setVisible(!showPressed && !showDisabled);
    pressed_->setVisible(showPressed);
    disabled_->setVisible(showDisabled);
    if (zoomOnPress_) normal_->setScale(st == "pressed" && !showPressed ? 1.0f + zoomScale_ : 1.0f);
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
    setRendererImage(renderer_, f, type);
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

bool Layout::init()
{
    setAnchorPoint(Vec2::ZERO);
    return true;
}

}  // namespace ui
}  // namespace eng
