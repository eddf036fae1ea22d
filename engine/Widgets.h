// UI widgets: Widget, Button, ImageView, Text, TextBMFont, Layout (panel).
#pragma once
#include <functional>
#include <string>
#include "engine/Sprite.h"

namespace eng {
class EventListenerTouchOneByOne;
namespace ui {

enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
enum class TextureResType { LOCAL, PLIST };

class Widget : public Node {
public:
    ENG_CREATE_FUNC(Widget)
    using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ccWidgetClickCallback = std::function<void(Ref*)>;
    using ccWidgetEventCallback = std::function<void(Ref*, int)>;
    Widget();
    ~Widget() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Touch-enabled widgets take touches that hit them (swallowing by default).
    virtual void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool on);
    // A disabled widget takes no touches.
    virtual void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    // Not bright shows the disabled look (touches still depend on enabled only).
    virtual void setBright(bool on)
    {
        bright_ = on;
        onPressStateChanged();
    }
    bool isBright() const { return bright_; }
    virtual void setHighlighted(bool on) { highlighted_ = on; }

    void addTouchEventListener(const ccWidgetTouchCallback& cb) { touchCb_ = cb; }
    void addClickEventListener(const ccWidgetClickCallback& cb) { clickCb_ = cb; }
    void addCCSEventListener(const ccWidgetEventCallback& cb) { eventCb_ = cb; }
    void setCallbackName(const std::string& n) { callbackName_ = n; }
    void setCallbackType(const std::string& t) { callbackType_ = t; }

    // A new widget of the same class (autoreleased, not added anywhere) with this one's
    // node state (see Node::copyNodeState), touch and enabled state, callbacks and callback
    // names, its class's own state (images, texts, percent) and a clone of every child that
    // is a widget, in child order. Children that are not widgets, actions and timers are not
    // copied. Classes that cannot be cloned (scroll and list views, sliders, check boxes)
    // give nullptr with a log line.
    Widget* clone() const;

    virtual bool hitTest(const Vec2& world) const;
    Vec2 getTouchBeganPosition() const { return beganPos_; }

    // Runs the widget's touch sequence as if a finger did it (used by the dispatcher).
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

protected:
    // The empty widget of the same class that clone() fills.
    virtual Widget* createCloneInstance() const { return Widget::create(); }
    // Copies the class's own state (called before the node state is copied over it).
    virtual void copySpecialProperties(const Widget*) {}
    virtual void onPressStateChanged() {}
    bool touchEnabled_ = false, enabled_ = true, bright_ = true, highlighted_ = false, swallow_ = true;
    ccWidgetTouchCallback touchCb_;
    ccWidgetClickCallback clickCb_;
    ccWidgetEventCallback eventCb_;
    std::string callbackName_, callbackType_;
    EventListenerTouchOneByOne* touchListener_ = nullptr;
    Vec2 beganPos_;
};

class Button : public Widget {
public:
    ENG_CREATE_FUNC(Button)
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                          TextureResType type = TextureResType::LOCAL);
    Button();
    bool init() override;
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getNormalFile() const { return normalFile_; }
    const std::string& getPressedFile() const { return pressedFile_; }
    const std::string& getDisabledFile() const { return disabledFile_; }
    // The sprite that shows the normal state: a protected child (not in getChildren()).
    Sprite* getRendererNormal() const { return normal_; }
    Sprite* getRendererClicked() const { return pressed_; }
    Sprite* getRendererDisabled() const { return disabled_; }
    void setTitleText(const std::string& t) { title_ = t; }
    void setTitleFontSize(float s) { titleSize_ = s; }
    void setZoomScale(float s) { zoomScale_ = s; }
    // Which renderer shows now: "normal", "pressed" or "disabled".
    std::string getStateName() const;

protected:
    Widget* createCloneInstance() const override { return Button::create(); }
    void copySpecialProperties(const Widget* from) override;
    void onPressStateChanged() override;
    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
    Sprite* disabled_ = nullptr;
    std::string normalFile_, pressedFile_, disabledFile_;
    TextureResType normalType_ = TextureResType::LOCAL, pressedType_ = TextureResType::LOCAL,
                   disabledType_ = TextureResType::LOCAL;
    std::string title_;
    float titleSize_ = 0;
    float zoomScale_ = 0.1f;
};

class ImageView : public Widget {
public:
    ENG_CREATE_FUNC(ImageView)
    static ImageView* create(const std::string& file, TextureResType type = TextureResType::LOCAL);
    bool init() override;
    void loadTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getRenderFile() const { return file_; }

protected:
    Widget* createCloneInstance() const override { return ImageView::create(); }
    void copySpecialProperties(const Widget* from) override;
    Sprite* renderer_ = nullptr;
    std::string file_;
    TextureResType type_ = TextureResType::LOCAL;
};

class Text : public Widget {
public:
    ENG_CREATE_FUNC(Text)
    static Text* create(const std::string& text, const std::string& font, float size);
    bool init() override;
    virtual void setString(const std::string& s) { text_ = s; }
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& f) { font_ = f; }
    // Effects are stored only (nothing is drawn).
    void enableOutline(const Color4B& c, int size = 1)
    {
        outlineColor_ = c;
        outlineSize_ = size;
        outline_ = true;
    }
    void enableShadow(const Color4B& c = Color4B::BLACK, const Size& offset = Size(2, -2), int blur = 0)
    {
        shadowColor_ = c;
        shadowOffset_ = offset;
        shadowBlur_ = blur;
        shadow_ = true;
    }
    bool isOutlineEnabled() const { return outline_; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    int getOutlineSize() const { return outline_ ? outlineSize_ : -1; }
    const Color4B& getShadowColor() const { return shadowColor_; }
    const Size& getShadowOffset() const { return shadowOffset_; }
    int getShadowBlurRadius() const { return shadowBlur_; }

protected:
    Widget* createCloneInstance() const override { return Text::create(); }
    void copySpecialProperties(const Widget* from) override;
    std::string text_, font_;
    float fontSize_ = 20;
    bool outline_ = false, shadow_ = false;
    Color4B outlineColor_ = Color4B::BLACK, shadowColor_ = Color4B::BLACK;
    int outlineSize_ = -1, shadowBlur_ = 0;
    Size shadowOffset_;
};

class TextBMFont : public Widget {
public:
    ENG_CREATE_FUNC(TextBMFont)
    static TextBMFont* create(const std::string& text, const std::string& fntFile);
    bool init() override;
    void setString(const std::string& s) { text_ = s; }
    const std::string& getString() const { return text_; }

protected:
    Widget* createCloneInstance() const override { return TextBMFont::create(); }
    void copySpecialProperties(const Widget* from) override;
    std::string text_, fnt_;
};

// A panel. Touch-enabled panels swallow touches that hit them.
class Layout : public Widget {
public:
    ENG_CREATE_FUNC(Layout)
    bool init() override;
    void setBackGroundImage(const std::string& file) { bgImage_ = file; }
    void setBackGroundColor(const Color3B& c) { bgColor_ = c; }
    void setClippingEnabled(bool on) { clipping_ = on; }

protected:
    Widget* createCloneInstance() const override { return Layout::create(); }
    void copySpecialProperties(const Widget* from) override;
    std::string bgImage_;
    Color3B bgColor_;
    bool clipping_ = false;
};

}  // namespace ui
}  // namespace eng
