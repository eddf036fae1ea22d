/*
 * Declares a sprite that wraps one label and holds the style put on it. Creation passes label and
 * style together; afterwards a style setter that sees a new value reapplies everything through
 * reload, so label and fields stay in step. The label and both textures are retained here and
 * released in the destructor, and the getters hand out plain pointers without adding a reference.
 */
#pragma once
// A text label sprite with an outline stroke and a drop shadow.

#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"

namespace qv {

class Sticker : public eng::Sprite {
public:
    static Sticker* create(eng::ui::Text* label, float borderWidth, const eng::Color4F& borderColor,
                           const eng::Size& shadowOffset, const eng::Color4F& shadowColor);
    bool init(eng::ui::Text* label, float borderWidth, const eng::Color4F& borderColor, const eng::Size& shadowOffset,
              const eng::Color4F& shadowColor);
    using eng::Sprite::init;
    ~Sticker() override;

    // Swaps the label reference and restyles without checking for the same label; setSprite makes
    // that check and detaches the old child first.
    virtual bool initWithSprite(eng::ui::Text* label);
    virtual float getBorderWidth() const { return m_borderWidth; }
    virtual void setBorderWidth(float width);
    virtual const eng::Color4F& getBorderColor() const { return m_borderColor; }
    virtual void setBorderColor(const eng::Color4F& color);
    virtual const eng::Size& getShadowOffset() const { return m_shadowOffset; }
    virtual void setShadowOffset(const eng::Size& offset);
    virtual const eng::Color4F& getShadowColor() const { return m_shadowColor; }
    virtual void setShadowColor(const eng::Color4F& color);
    virtual eng::ui::Text* getSprite() const { return m_label; }
    virtual void setSprite(eng::ui::Text* label);

    // Held only; the old one goes to the autorelease pool.
    void setBorderRenderTexture(eng::RenderTexture* texture);
    eng::RenderTexture* getBorderRenderTexture() const { return m_borderTexture; }
    void setShadowRenderTexture(eng::RenderTexture* texture);
    eng::RenderTexture* getShadowRenderTexture() const { return m_shadowTexture; }

    // Gives the label its stroke and shadow and centres it (less the shadow offset).
    void reload();
    // Goes up by one for each reload, whether or not a label was there to style.
    unsigned getReloadCount() const { return m_reloads; }

private:
    // Null when init or setSprite was given no label.
    eng::ui::Text* m_label = nullptr;
    eng::RenderTexture* m_borderTexture = nullptr;
    eng::RenderTexture* m_shadowTexture = nullptr;
    float m_borderWidth = 0;
    eng::Color4F m_borderColor;
    eng::Size m_shadowOffset;
    eng::Color4F m_shadowColor;
    unsigned m_reloads = 0;
};

}  // namespace qv
