/*
 * Dresses a text label with an outline and a drop shadow taken from stored style fields. Each
 * style setter stores a changed value and calls reload, which applies the whole style again; an
 * unchanged value returns early. Replacing the label goes through initWithSprite, which swaps the
 * owned reference and reloads too. The two render textures are owned but take no part in the
 * styling.
 */
#include "Game/UICommon/Widgets/Sticker.h"

namespace qv {

namespace {

uint8_t toByte(float component)
{
    // Each component times 255, truncated; values outside 0..1 are held to the byte range.
    float v = component * 255.0f;
    // Written as a negated test so that NaN also ends as 0 and does not reach the cast. A
    // component of 0.5 becomes 127.5 and then 127.
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<uint8_t>(v);
}

eng::Color4B toBytes(const eng::Color4F& c)
{
    return eng::Color4B(toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
}

bool sameColor(const eng::Color4F& a, const eng::Color4F& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

Sticker* Sticker::create(eng::ui::Text* label, float borderWidth, const eng::Color4F& borderColor,
                         const eng::Size& shadowOffset, const eng::Color4F& shadowColor)
{
    return eng::createObject<Sticker>(label, borderWidth, borderColor, shadowOffset, shadowColor);
}

bool Sticker::init(eng::ui::Text* label, float borderWidth, const eng::Color4F& borderColor,
                   const eng::Size& shadowOffset, const eng::Color4F& shadowColor)
{
    if (!eng::Sprite::init()) return false;
    // The style is stored before the label is taken, because initWithSprite reloads at once and
    // reads these fields.
    m_borderWidth = borderWidth;
    m_borderColor = borderColor;
    m_shadowOffset = shadowOffset;
    m_shadowColor = shadowColor;
    return initWithSprite(label);
}

Sticker::~Sticker()
{
    eng::safeRelease(m_label);
    eng::safeRelease(m_borderTexture);
    eng::safeRelease(m_shadowTexture);
}

bool Sticker::initWithSprite(eng::ui::Text* label)
{
    // Retained before the old label is released, so passing the label already held cannot drop its
    // last reference.
    if (label) label->retain();
    eng::safeRelease(m_label);
    m_label = label;
    reload();
    return true;
}

void Sticker::reload()
{
    // Counts calls that find no label too.
    ++m_reloads;
    if (!m_label) return;
    m_label->enableOutline(toBytes(m_borderColor), static_cast<int>(m_borderWidth));
    eng::Color4B shadow = toBytes(m_shadowColor);
    m_label->enableShadow(shadow, m_shadowOffset, 1);
    const eng::Size& size = getContentSize();
    // A sticker of 100 by 40 with a shadow offset of 4 by -2 puts the label at (48, 21).
    m_label->setPosition((size.width - m_shadowOffset.width) / 2, (size.height - m_shadowOffset.height) / 2);
    if (!m_label->getParent()) addChild(m_label, 3);
}

void Sticker::setSprite(eng::ui::Text* label)
{
    if (label == m_label) return;
    // Detached while this object still holds its own reference, which initWithSprite gives up
    // afterwards.
    if (m_label && m_label->getParent() == this) removeChild(m_label, true);
    initWithSprite(label);
}

void Sticker::setBorderWidth(float width)
{
    if (width == m_borderWidth) return;
    m_borderWidth = width;
    reload();
}

void Sticker::setBorderColor(const eng::Color4F& color)
{
    if (sameColor(color, m_borderColor)) return;
    m_borderColor = color;
    reload();
}

void Sticker::setShadowOffset(const eng::Size& offset)
{
    if (offset == m_shadowOffset) return;
    m_shadowOffset = offset;
    reload();
}

void Sticker::setShadowColor(const eng::Color4F& color)
{
    if (sameColor(color, m_shadowColor)) return;
    m_shadowColor = color;
    reload();
}

void Sticker::setBorderRenderTexture(eng::RenderTexture* texture)
{
    if (texture == m_borderTexture) return;
    if (texture) texture->retain();
    if (m_borderTexture) m_borderTexture->autorelease();
    m_borderTexture = texture;
}

void Sticker::setShadowRenderTexture(eng::RenderTexture* texture)
{
    if (texture == m_shadowTexture) return;
    if (texture) texture->retain();
    if (m_shadowTexture) m_shadowTexture->autorelease();
    m_shadowTexture = texture;
}

}  // namespace qv
