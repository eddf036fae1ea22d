/*
 * Builds the scroll view, list view, loading bar, slider, check box and character-map text on the
 * Layout and Widget bases. The scroll view passes its public child calls to one inner layout and
 * scrolls by moving that layout. Drags move it directly, while a timed scroll stores its start,
 * end and duration for update() to play back. The slider turns a touch's world position into a
 * percent and reports it to its listener. Widgets made of sprites create them in init(), so
 * textures and percents can be set only after that.
 */
#include "engine/WidgetsMore.h"
#include <algorithm>
#include <cmath>
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Log.h"

namespace eng {
namespace ui {

// ---- ScrollView

ScrollView::ScrollView()
{
    setAnchorPoint(Vec2::ZERO);
}

bool ScrollView::init()
{
    inner_ = Layout::create();
    inner_->setAnchorPoint(Vec2::ZERO);
    // The protected call puts the container on the scroll view itself. The overridden addChild()
    // would forward to inner_ and try to add the container to itself.
    addProtectedChild(inner_);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void ScrollView::onEnter()
{
    Layout::onEnter();
    scheduleUpdate();
}

void ScrollView::addChild(Node* c)
{
    inner_->addChild(c);
}
void ScrollView::addChild(Node* c, int z)
{
    inner_->addChild(c, z);
}
void ScrollView::addChild(Node* c, int z, int tag)
{
    inner_->addChild(c, z, tag);
}
void ScrollView::addChild(Node* c, int z, const std::string& name)
{
    inner_->addChild(c, z, name);
}
void ScrollView::removeChild(Node* c, bool cleanup)
{
    inner_->removeChild(c, cleanup);
}
void ScrollView::removeAllChildrenWithCleanup(bool cleanup)
{
    inner_->removeAllChildrenWithCleanup(cleanup);
}
const std::vector<Node*>& ScrollView::getChildren() const
{
    return inner_->getChildren();
}

// May run before init() has made the container, hence the null check. The container only grows
// here: a view going from 100 to 150 high stretches a 120-high container to 150 but leaves a
// 300-high one alone. The position is clamped again because the allowed range depends on both
// sizes.
void ScrollView::setContentSize(const Size& s)
{
    Layout::setContentSize(s);
    if (!inner_) return;
    Size in = inner_->getContentSize();
    inner_->setContentSize(Size(std::max(in.width, s.width), std::max(in.height, s.height)));
    moveInner(clamp(inner_->getPosition()));
}

void ScrollView::setInnerContainerSize(const Size& s)
{
    Size view = getContentSize();
    Size old = inner_->getContentSize();
    Size n(std::max(s.width, view.width), std::max(s.height, view.height));
    inner_->setContentSize(n);
    // Keep the top edge where it was (vertical content reads from the top).
    Vec2 p = inner_->getPosition();
    // The origin is the lower-left corner, so growth would push the top edge up. Growing from 100
    // to 300 high moves y from 0 to -200, and the top stays at 100.
    p.y -= n.height - old.height;
    moveInner(clamp(p));
}

Size ScrollView::getInnerContainerSize() const
{
    return inner_->getContentSize();
}
Vec2 ScrollView::getInnerContainerPosition() const
{
    return inner_->getPosition();
}

// The lowest position the container may take; the highest is 0 on both axes. With a view 100 high
// and a container 300 high, y runs from -200 (top edges meet) to 0 (bottom edges meet).
Vec2 ScrollView::minPos() const
{
    Size v = getContentSize(), in = inner_->getContentSize();
    return Vec2(std::min(0.0f, v.width - in.width), std::min(0.0f, v.height - in.height));
}

Vec2 ScrollView::clamp(const Vec2& p) const
{
    Vec2 lo = minPos();
    return Vec2(std::max(lo.x, std::min(0.0f, p.x)), std::max(lo.y, std::min(0.0f, p.y)));
}

void ScrollView::moveInner(const Vec2& p)
{
    if (inner_->getPosition() == p) return;
    inner_->setPosition(p);
}

// A time of zero or less jumps straight to the target, which also keeps update() from dividing by
// zero. Otherwise the target is clamped once here and update() does the moving.
void ScrollView::startAutoScroll(const Vec2& dest, float time, bool attenuated)
{
    if (time <= 0) {
        moveInner(clamp(dest));
        return;
    }
    autoFrom_ = inner_->getPosition();
    autoTo_ = clamp(dest);
    autoTime_ = time;
    autoElapsed_ = 0;
    attenuated_ = attenuated;
    autoScrolling_ = true;
}

void ScrollView::scrollToBottom(float t, bool a)
{
    scrollToPercentVertical(100, t, a);
}
void ScrollView::scrollToPercentVertical(float percent, float t, bool a)
{
    // Percent runs against y: with a lowest y of -200, 0 gives -200, 25 gives -150 and 100 gives
    // 0.
    float y = minPos().y * (1 - std::max(0.0f, std::min(100.0f, percent)) / 100);
    startAutoScroll(Vec2(inner_->getPositionX(), y), t, a);
}

float ScrollView::getScrolledPercentVertical() const
{
    float lo = minPos().y;
    // The inverse of scrollToPercentVertical(): y -150 with a lowest y of -200 gives 25. When the
    // content just fits there is no range to divide by, and the answer is 0.
    return lo == 0 ? 0 : (1 - inner_->getPositionY() / lo) * 100;
}

void ScrollView::update(float dt)
{
    if (!autoScrolling_) return;
    autoElapsed_ += dt;
    float t = std::min(1.0f, autoElapsed_ / autoTime_);
    // The small tolerance ends the scroll on time when summed frame times fall a hair short of the
    // duration.
    if (autoElapsed_ + 1e-6f >= autoTime_) t = 1;
    // Easing out covers more ground early: at half the time, 1 - 0.5 * 0.5 puts the container at
    // 75% of the way.
    float k = attenuated_ ? 1 - (1 - t) * (1 - t) : t;
    // The last step uses the stored target itself, so rounding in the interpolation can't leave
    // the container slightly off.
    moveInner(t >= 1 ? autoTo_ : autoFrom_ + (autoTo_ - autoFrom_) * k);
    if (t >= 1) autoScrolling_ = false;
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event)
{
    if (!Widget::onTouchBegan(touch, event)) return false;
    // An accepted touch stops a timed scroll where it is, or update() would keep pulling against
    // the finger.
    autoScrolling_ = false;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event)
{
    Widget::onTouchMoved(touch, event);
    Vec2 d = touch->getDelta();
    if (direction_ == Direction::VERTICAL) d.x = 0;
    if (direction_ == Direction::HORIZONTAL) d.y = 0;
    if (direction_ == Direction::NONE) return;
    // Clamping each step makes the container stop dead at its edges, with no overshoot.
    moveInner(clamp(inner_->getPosition() + d));
}

void ScrollView::onTouchEnded(Touch* touch, Event* event)
{
    Widget::onTouchEnded(touch, event);
}

// ---- ListView

bool ListView::init()
{
    if (!ScrollView::init()) return false;
    direction_ = Direction::VERTICAL;
    return true;
}

// ---- LoadingBar

LoadingBar* LoadingBar::create(const std::string& file, float percent)
{
    auto* b = createObject<LoadingBar>();
    if (!b) return nullptr;
    b->loadTexture(file);
    b->setPercent(percent);
    return b;
}

bool LoadingBar::init()
{
    renderer_ = Sprite::create();
    addProtectedChild(renderer_);
    return true;
}

void LoadingBar::loadTexture(const std::string& file, TextureResType type)
{
    // An empty name keeps the current picture, size and stored source. The source is remembered so
    // that a clone can load the same one.
    if (file.empty()) return;
    file_ = file;
    type_ = type;
    if (type == TextureResType::PLIST)
        renderer_->setSpriteFrame(file);
    else
        renderer_->setTexture(file);
    setContentSize(renderer_->getContentSize());
    renderer_->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
}

void LoadingBar::setPercent(float p)
{
    percent_ = std::max(0.0f, std::min(100.0f, p));
}

void LoadingBar::copySpecialProperties(const Widget* from)
{
    // A source widget of another type gives null, and nothing is copied. The percent can be taken
    // directly since setPercent() has already limited it.
    if (const auto* bar = dynamic_cast<const LoadingBar*>(from)) {
        loadTexture(bar->file_, bar->type_);
        percent_ = bar->percent_;
    }
}

// ---- Slider

bool Slider::init()
{
    bar_ = Sprite::create();
    ball_ = Sprite::create();
    addProtectedChild(bar_);
    // The higher z-order draws the ball over the bar.
    addProtectedChild(ball_, 1);
    setTouchEnabled(true);
    return true;
}

void Slider::loadBarTexture(const std::string& file, TextureResType type)
{
    if (file.empty()) return;
    if (type == TextureResType::PLIST)
        bar_->setSpriteFrame(file);
    else
        bar_->setTexture(file);
    setContentSize(bar_->getContentSize());
    bar_->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
    // The ball's place depends on the bar's width, so the same percent must be applied again after
    // a resize.
    setPercent(percent_);
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string&, const std::string&,
                                  TextureResType type)
{
    if (normal.empty()) return;
    if (type == TextureResType::PLIST)
        ball_->setSpriteFrame(normal);
    else
        ball_->setTexture(normal);
}

// Places the ball's centre along the bar: 25 of 100 on a bar 200 wide gives x 50, at mid-height.
void Slider::setPercent(int p)
{
    percent_ = std::max(0, std::min(max_, p));
    ball_->setPosition(Vec2(getContentSize().width * static_cast<float>(percent_) / static_cast<float>(max_),
                            getContentSize().height / 2));
}

// Converts to the slider's own space, cuts the fraction to 0..1 and rounds to the nearest step: x
// 100 on a width of 300 gives 33. Touches past either end give 0 or max_. With no width yet, the
// current percent is returned instead of dividing by zero.
int Slider::percentAt(const Vec2& world) const
{
    float w = getContentSize().width;
    if (w <= 0) return percent_;
    float x = convertToNodeSpace(world).x;
    return static_cast<int>(std::lround(std::max(0.0f, std::min(1.0f, x / w)) * static_cast<float>(max_)));
}

void Slider::setPercentFromTouch(int p)
{
    setPercent(p);
    if (sliderCb_) {
        // The listener may drop the last outside reference to the slider; this one keeps it alive
        // until the call returns.
        retain();
        sliderCb_(this, EventType::ON_PERCENTAGE_CHANGED);
        release();
    }
}

bool Slider::onTouchBegan(Touch* t, Event* e)
{
    if (!Widget::onTouchBegan(t, e)) return false;
    if (sliderCb_) sliderCb_(this, EventType::ON_SLIDEBALL_DOWN);
    // The ball jumps to the finger at once, so the listener gets the down event first and then a
    // percentage change, even if the value is the same.
    setPercentFromTouch(percentAt(t->getLocation()));
    return true;
}

void Slider::onTouchMoved(Touch* t, Event* e)
{
    Widget::onTouchMoved(t, e);
    setPercentFromTouch(percentAt(t->getLocation()));
}

void Slider::onTouchEnded(Touch* t, Event* e)
{
    Widget::onTouchEnded(t, e);
    if (sliderCb_) sliderCb_(this, EventType::ON_SLIDEBALL_UP);
}

// ---- CheckBox

CheckBox* CheckBox::create(const std::string& bg, const std::string& cross)
{
    auto* c = createObject<CheckBox>();
    if (!c) return nullptr;
    if (!bg.empty()) c->bg_->setTexture(bg);
    if (!cross.empty()) c->cross_->setTexture(cross);
    // The background's size becomes the widget's size, so it must be read after the texture is
    // set; both sprites are then centred on it.
    c->setContentSize(c->bg_->getContentSize());
    Size s = c->getContentSize();
    c->bg_->setPosition(Vec2(s.width / 2, s.height / 2));
    c->cross_->setPosition(Vec2(s.width / 2, s.height / 2));
    return c;
}

bool CheckBox::init()
{
    bg_ = Sprite::create();
    cross_ = Sprite::create();
    addProtectedChild(bg_);
    addProtectedChild(cross_, 1);
    cross_->setVisible(false);
    setTouchEnabled(true);
    return true;
}

void CheckBox::setSelected(bool on)
{
    selected_ = on;
    cross_->setVisible(on);
}

void CheckBox::onTouchEnded(Touch* t, Event* e)
{
    // Read before the base handler runs, so nothing that handler does to the flag can affect the
    // toggle.
    bool inside = highlighted_;
    Widget::onTouchEnded(t, e);
    if (!inside) return;
    setSelected(!selected_);
}

// ---- TextAtlas

TextAtlas* TextAtlas::create(const std::string& text, const std::string& map, int w, int h, const std::string& start)
{
    auto* a = createObject<TextAtlas>();
    if (a) a->setProperty(text, map, w, h, start);
    return a;
}

void TextAtlas::setProperty(const std::string& text, const std::string& map, int w, int h, const std::string& start)
{
    map_ = map;
    itemW_ = w;
    itemH_ = h;
    start_ = start;
    // Must come last, as the content size is worked out from the item size stored above.
    setString(text);
}

void TextAtlas::copySpecialProperties(const Widget* from)
{
    if (const auto* atlas = dynamic_cast<const TextAtlas*>(from)) {
        setProperty(atlas->text_, atlas->map_, atlas->itemW_, atlas->itemH_, atlas->start_);
    }
}

// The text "1250" with items 10 by 16 makes the widget 40 by 16; empty text makes it 0 wide but
// still one item high.
void TextAtlas::setString(const std::string& s)
{
    text_ = s;
    setContentSize(Size(static_cast<float>(itemW_) * static_cast<float>(s.size()), static_cast<float>(itemH_)));
}

}  // namespace ui
}  // namespace eng
