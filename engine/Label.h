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
    Label() { setAnchorPoint(Vec2(0.5f, 0.5f)); }
    bool init() override { return true; }

    // Size: dimensions when set, else (longest line's characters x 0.6 x font size) by
    // (lines x font size x 1.2); characters are UTF-8 code points.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setTextColor(const Color4B& c) { textColor_ = c; }
    void enableOutline(const Color4B& c, int width = -1)
    {
        outlineColor_ = c;
        outline_ = width;
    }
    void setSystemFontSize(float s)
    {
        systemFontSize_ = s;
        fontSize_ = s;
        relayout();
    }
    void setDimensions(float w, float h)
    {
        dimensions_ = Size(w, h);
        relayout();
    }
    void setLineBreakWithoutSpace(bool on) { lineBreakWithoutSpace_ = on; }

private:
    void relayout();
    std::string text_, font_;
    bool system_ = false, lineBreakWithoutSpace_ = false;
    float fontSize_ = 12, systemFontSize_ = 12;
    Size dimensions_;
    Color4B textColor_ = Color4B::WHITE, outlineColor_ = Color4B::BLACK;
    int outline_ = -1;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
};

}  // namespace eng
