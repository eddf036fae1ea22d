// More UI widgets: ScrollView (with inner container and timed scrolls), ListView,
// LoadingBar, Slider, CheckBox, TextAtlas.
#pragma once
#include <functional>
#include <string>
#include "engine/Widgets.h"

namespace eng {
namespace ui {

class ScrollView : public Layout {
public:
    ENG_CREATE_FUNC(ScrollView)
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    ScrollView();
    bool init() override;
    void onEnter() override;

    // Children go into the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int z) override;
    void addChild(Node* child, int z, int tag) override;
    void addChild(Node* child, int z, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    const std::vector<Node*>& getChildren() const override;

    void setDirection(Direction d) { direction_ = d; }
    // Never smaller than the view.
    void setInnerContainerSize(const Size& s);
    Size getInnerContainerSize() const;
    Layout* getInnerContainer() const { return inner_; }
    void setContentSize(const Size& s) override;
    Vec2 getInnerContainerPosition() const;
    void setScrollBarEnabled(bool on) { scrollBar_ = on; }

    // Vertical percent 0 shows the top, 100 the bottom. Timed scrolls: linear, or easing out
    // (quadratic) when attenuated.
    void scrollToBottom(float time, bool attenuated);
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    bool isAutoScrolling() const { return autoScrolling_; }
    float getScrolledPercentVertical() const;

    void update(float dt) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;

protected:
    Vec2 clamp(const Vec2& p) const;
    Vec2 minPos() const;
    void moveInner(const Vec2& p);
    void startAutoScroll(const Vec2& dest, float time, bool attenuated);
    Layout* inner_ = nullptr;
    Direction direction_ = Direction::VERTICAL;
    bool scrollBar_ = true;
    bool autoScrolling_ = false, attenuated_ = false;
    Vec2 autoFrom_, autoTo_;
    float autoTime_ = 0, autoElapsed_ = 0;
};

// A vertical list view, as layouts name it; it scrolls as a scroll view does.
class ListView : public ScrollView {
public:
    ENG_CREATE_FUNC(ListView)
    bool init() override;
};

class LoadingBar : public Widget {
public:
    ENG_CREATE_FUNC(LoadingBar)
    static LoadingBar* create(const std::string& file, float percent = 0);
    bool init() override;
    void loadTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    // Kept within 0..100.
    void setPercent(float p);
    float getPercent() const { return percent_; }

protected:
    Widget* createCloneInstance() const override { return LoadingBar::create(); }
    void copySpecialProperties(const Widget* from) override;

private:
    Sprite* renderer_ = nullptr;
    std::string file_;
    TextureResType type_ = TextureResType::LOCAL;
    float percent_ = 0;
};

class Slider : public Widget {
public:
    ENG_CREATE_FUNC(Slider)
    enum class EventType { ON_PERCENTAGE_CHANGED, ON_SLIDEBALL_DOWN, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };
    using ccSliderCallback = std::function<void(Ref*, EventType)>;
    bool init() override;
    void loadBarTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    // Kept within 0..maxPercent; setting sends no event.
    void setPercent(int p);
    int getPercent() const { return percent_; }
    void addEventListener(const ccSliderCallback& cb) { sliderCb_ = cb; }
    // A touch at a world point sets the percent from its x across the bar (and sends events).
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;

private:
    int percentAt(const Vec2& world) const;
    void setPercentFromTouch(int p);
    Sprite* bar_ = nullptr;
    Sprite* ball_ = nullptr;
    int percent_ = 0, max_ = 100;
    ccSliderCallback sliderCb_;
};

class CheckBox : public Widget {
public:
    static CheckBox* create(const std::string& background, const std::string& cross);
    bool init() override;
    // A tap toggles it.
    void setSelected(bool on);
    bool isSelected() const { return selected_; }
    void onTouchEnded(Touch* touch, Event* event) override;

private:
    Sprite* bg_ = nullptr;
    Sprite* cross_ = nullptr;
    bool selected_ = false;
};

// Digits from a character map image.
class TextAtlas : public Widget {
public:
    ENG_CREATE_FUNC(TextAtlas)
    static TextAtlas* create(const std::string& text, const std::string& charMap, int itemWidth, int itemHeight,
                             const std::string& startChar);
    bool init() override { return true; }
    void setProperty(const std::string& text, const std::string& charMap, int itemWidth, int itemHeight,
                     const std::string& startChar);
    // The content size is (characters x item width) by item height.
    void setString(const std::string& s);
    const std::string& getString() const { return text_; }

protected:
    Widget* createCloneInstance() const override { return TextAtlas::create(); }
    void copySpecialProperties(const Widget* from) override;

private:
    std::string text_, map_, start_;
    int itemW_ = 0, itemH_ = 0;
};

}  // namespace ui
}  // namespace eng
