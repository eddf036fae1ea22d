/*
 * Stores label text and style and works out an estimated content size from them. createWithTTF
 * fills the style fields before it calls setString, which runs relayout, so the first size already
 * matches the style.
 */
#include "engine/Label.h"
#include <algorithm>

namespace eng {

Label* Label::createWithTTF(const std::string& text, const std::string& font, float size, const Size& dim,
                            TextHAlignment h, TextVAlignment v)
{
    auto* l = create();
    if (!l) return nullptr;
    l->font_ = font;
    l->fontSize_ = size;
    l->dimensions_ = dim;
    l->hAlign_ = h;
    l->vAlign_ = v;
    l->setString(text);
    return l;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float size, const Size& dim,
                                   TextHAlignment h, TextVAlignment v)
{
    Label* l = createWithTTF(text, font, size, dim, h, v);
    if (l) {
        l->system_ = true;
        l->systemFontSize_ = size;
    }
    return l;
}

void Label::setString(const std::string& text)
{
    text_ = text;
    relayout();
}

void Label::relayout()
{
    if (dimensions_.width > 0 && dimensions_.height > 0) {
        setContentSize(dimensions_);
        return;
    }
    size_t lines = 1, longest = 0, current = 0;
    for (size_t i = 0; i < text_.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text_[i]);
        if (c == '\n') {
            ++lines;
            current = 0;
            continue;
        }
        // UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte letter counts once.
        if ((c & 0xC0) != 0x80) longest = std::max(longest, ++current);
    }
    float w = static_cast<float>(longest) * 0.6f * fontSize_;
    if (dimensions_.width > 0) w = dimensions_.width;
    // At font size 10, the lines "ab" and "cde" give a longest of 3 and so 18 by 24; empty text is
    // 0 by 0 even with just a width set.
    setContentSize(Size(text_.empty() ? 0 : w, text_.empty() ? 0 : static_cast<float>(lines) * fontSize_ * 1.2f));
}

}  // namespace eng
