#pragma once
// A sprite that draws extra shader passes (such as an outline) before or after itself.
// Nothing reaches a screen here: a draw works out the passes in order and applies their
// program states, which is what the effects decide.

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Sprite.h"
#include "engine/render/GLProgramState.h"

class EffectSprite;

class Effect : public eng::Ref {
public:
    eng::GLProgramState* getGLProgramState() const { return m_programState; }
    // The sprite the effect is used on.
    virtual void setTarget(EffectSprite* sprite) { (void)sprite; }
    const std::string& getFragmentSource() const { return m_fragmentSource; }

protected:
    Effect();
    ~Effect() override;
    // Reads the fragment shader file and makes the program state; false when the file is
    // missing or the shader does not link.
    bool initGLProgramState(const std::string& fragmentFilename);

    eng::GLProgramState* m_programState = nullptr;
    std::string m_fragmentSource;

private:
    void rebuildProgram();
    eng::EventListenerCustom* m_rendererRecreatedListener = nullptr;
};

class EffectOutline : public Effect {
public:
    static constexpr const char* kShaderFile = "Shaders/example_Outline.fsh";
    ENG_CREATE_FUNC(EffectOutline)
    static EffectOutline* create(const eng::Vec3& color, float radius, float threshold);
    // White, radius 0.02, threshold 1.75.
    bool init();
    bool init(const eng::Vec3& color, float radius, float threshold);
};

class EffectSprite : public eng::Sprite {
public:
    struct DrawPass {
        eng::GLProgramState* programState;
        eng::Texture2D* texture;
        int globalZOrder;
        bool additiveBlend;
    };

    static EffectSprite* create(const std::string& file);
    static EffectSprite* create(eng::SpriteFrame* frame);
    bool init(const std::string& file) { return initWithFile(file); }
    bool init(eng::SpriteFrame* frame) { return initWithSpriteFrame(frame); }
    using eng::Sprite::init;
    ~EffectSprite() override;

    // Draws the sprite itself with the effect's program state (the same effect: nothing).
    void setEffect(Effect* effect);
    // An extra pass: negative orders draw before the sprite, the others after it.
    void addEffect(Effect* effect, int order);

    // One draw: nothing when the sprite lies outside the visible area (tested again only
    // after its transform changed); else each pass in order, its program state applied.
    std::vector<DrawPass> draw();
    Effect* getDefaultEffect() const { return m_defaultEffect; }
    size_t getEffectCount() const { return m_effects.size(); }

private:
    struct Entry {
        int order;
        Effect* effect;
        DrawPass command;
    };
    bool insideVisibleArea();

    std::vector<Entry> m_effects;
    Effect* m_defaultEffect = nullptr;
    bool m_insideChecked = false;
    bool m_inside = false;
    eng::AffineTransform m_checkedTransform;
};
