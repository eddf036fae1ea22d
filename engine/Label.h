// Text labels. Nothing is drawn; the content size is an estimate (see getContentSize rule).
#pragma once
#include <string>
#include "engine/Node.h"

namespace eng {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Node {
public:
    ENG_CREATE_FUNC(Label)
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment h = TextHAlignment::LEFT,
                                TextVAlignment v = TextVAlignment::TOP);
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO, TextHAlignment h = TextHAlignment::LEFT,
                                       TextVAlignment v = TextVAlignment::TOP);
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text);
    Label()
    {
        setAnchorPoint(Vec2(0.5f, 0.5f));
        cascadeOpacity_ = true;
        cascadeColor_ = true;
    }
    bool init() override { return true; }

    // Size: dimensions when set, else (longest line's characters x 0.6 x font size) by
    // (lines x font size x 1.2); characters are UTF-8 code points.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setTextColor(const Color4B& c) { textColor_ = c; }
    const Color4B& getTextColor() const { return textColor_; }
    void enableOutline(const Color4B& c, int width = -1)
    {
        outlineColor_ = c;
        outline_ = width;
    }
    int getOutlineSize() const { return outline_; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    void enableShadow(const Color4B& = Color4B::BLACK, const Size& = Size(2, -2), int = 0) { shadow_ = true; }
    void disableEffect()
    {
        outline_ = -1;
        shadow_ = false;
    }
    void setSystemFontSize(float s)
    {
        systemFontSize_ = s;
        fontSize_ = s;
        relayout();
    }
    float getSystemFontSize() const { return systemFontSize_; }
    float getFontSize() const { return fontSize_; }
    const std::string& getFontFile() const { return font_; }
    bool isSystemFont() const { return system_; }
    const std::string& getBMFontFilePath() const { return bmfont_; }
    void setDimensions(float w, float h)
    {
        dimensions_ = Size(w, h);
        relayout();
    }
    Size getDimensions() const { return dimensions_; }
    void setWidth(float w) { setDimensions(w, dimensions_.height); }
    void setLineBreakWithoutSpace(bool on) { lineBreakWithoutSpace_ = on; }
    bool isLineBreakWithoutSpace() const { return lineBreakWithoutSpace_; }
    void setAlignment(TextHAlignment h) { hAlign_ = h; }
    void setAlignment(TextHAlignment h, TextVAlignment v)
    {
        hAlign_ = h;
        vAlign_ = v;
    }
    void setHorizontalAlignment(TextHAlignment h) { hAlign_ = h; }
    void setVerticalAlignment(TextVAlignment v) { vAlign_ = v; }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }
    void setMaxLineWidth(float w) { maxLineWidth_ = w; }

private:
    void relayout();
    std::string text_, font_, bmfont_;
    bool system_ = false, shadow_ = false, lineBreakWithoutSpace_ = false;
    float fontSize_ = 12, systemFontSize_ = 12, maxLineWidth_ = 0;
    Size dimensions_;
    Color4B textColor_ = Color4B::WHITE, outlineColor_ = Color4B::BLACK;
    int outline_ = -1;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
};

}  // namespace eng
