/*
 * Gives a sprite extra shader passes and works out which of them a draw needs. An Effect loads a
 * fragment shader, owns the program state made from it and rebuilds the program when the renderer
 * is recreated. EffectSprite holds one effect that replaces its own program state and a sorted
 * list of effects that add passes around it. draw first checks visibility, then applies the states
 * in order and returns the passes.
 */
#include "Game/UICommon/Widgets/EffectSprite.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Renderer.h"

// --- Effect

Effect::Effect()
{
    // Rebuild before anyone draws again once the renderer was recreated.
    m_rendererRecreatedListener = eng::EventListenerCustom::create(eng::EVENT_RENDERER_RECREATED,
                                                                   [this](eng::EventCustom*) { rebuildProgram(); });
    // The effect's own reference, given back in the destructor, keeps the pointer valid for
    // removeEventListener.
    m_rendererRecreatedListener->retain();
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(m_rendererRecreatedListener,
                                                                                          -1);
}

Effect::~Effect()
{
    eng::safeRelease(m_programState);
    // The listener's function captures this, so it has to be unregistered before the effect is
    // gone.
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(m_rendererRecreatedListener);
    eng::safeRelease(m_rendererRecreatedListener);
}

bool Effect::initGLProgramState(const std::string& fragmentFilename)
{
    eng::FileUtils* fu = eng::FileUtils::getInstance();
    std::string path = fu->fullPathForFilename(fragmentFilename);
    if (path.empty()) {
        eng::log("Effect: shader file %s not found", fragmentFilename.c_str());
        return false;
    }
    // Kept as a member because rebuildProgram compiles from it again without reading the file.
    m_fragmentSource = fu->getStringFromFile(path);
    eng::GLProgram* program =
        eng::GLProgram::createWithByteArrays(eng::shaders::positionTextureColor_noMVP_vert, m_fragmentSource.c_str());
    if (!program) return false;
    // A state of its own (not the shared one of the program cache), so it goes with the effect.
    eng::GLProgramState* state = eng::GLProgramState::create(program);
    if (!state) return false;
    // The new state is retained before the old one is released, so a repeated call swaps them
    // without leaking either.
    state->retain();
    eng::safeRelease(m_programState);
    m_programState = state;
    return true;
}

// Compiles and links again inside the same program object, so the program state and the sprites
// that point to it need no update. An effect whose shader never loaded has nothing to rebuild.
void Effect::rebuildProgram()
{
    if (!m_programState || !m_programState->getGLProgram()) return;
    eng::GLProgram* program = m_programState->getGLProgram();
    program->reset();
    program->initWithByteArrays(eng::shaders::positionTextureColor_noMVP_vert, m_fragmentSource.c_str());
    program->link();
    program->updateUniforms();
}

// --- EffectOutline

EffectOutline* EffectOutline::create(const eng::Vec3& color, float radius, float threshold)
{
    return eng::createObject<EffectOutline>(color, radius, threshold);
}

bool EffectOutline::init()
{
    return init(eng::Vec3(1, 1, 1), 0.02f, 1.75f);
}

bool EffectOutline::init(const eng::Vec3& color, float radius, float threshold)
{
    // Without a program state there is nothing to set the uniforms on, so a failed load ends here.
    if (!initGLProgramState(kShaderFile)) return false;
    m_programState->setUniformVec3("u_outlineColor", color);
    m_programState->setUniformFloat("u_radius", radius);
    m_programState->setUniformFloat("u_threshold", threshold);
    return true;
}

// --- EffectSprite

EffectSprite* EffectSprite::create(const std::string& file)
{
    return eng::createObject<EffectSprite>(file);
}

EffectSprite* EffectSprite::create(eng::SpriteFrame* frame)
{
    if (!frame) return nullptr;
    return eng::createObject<EffectSprite>(frame);
}

EffectSprite::~EffectSprite()
{
    // Each entry holds one reference of its own, so an effect added twice is released twice.
    for (auto& e : m_effects) e.effect->release();
    eng::safeRelease(m_defaultEffect);
}

// Replaces the effect of the sprite's own pass, while those from addEffect stay as they are. Null
// clears it, and draw then falls back to the built-in texture and colour program if the sprite has
// no state.
void EffectSprite::setEffect(Effect* effect)
{
    if (effect == m_defaultEffect) return;
    if (effect) {
        effect->setTarget(this);
        effect->retain();
    }
    eng::safeRelease(m_defaultEffect);
    m_defaultEffect = effect;
    setGLProgramState(effect ? effect->getGLProgramState() : nullptr);
}

void EffectSprite::addEffect(Effect* effect, int order)
{
    if (!effect) return;
    effect->retain();
    effect->setTarget(this);
    // The pass stored here is a placeholder without a texture; draw fills it in anew each time the
    // effect is drawn.
    m_effects.push_back({order, effect, DrawPass{effect->getGLProgramState(), nullptr, 0, false}});
    // A stable sort keeps effects of equal order in the sequence they were added. Orders 1, -1 and
    // 0 become -1, 0, 1, so the sprite itself is drawn between -1 and 0.
    std::stable_sort(m_effects.begin(), m_effects.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
}

bool EffectSprite::insideVisibleArea()
{
    eng::AffineTransform t = getNodeToWorldTransform();
    // The last result is reused while all six transform values are unchanged; the flag forces a
    // test on the first draw.
    bool changed = !m_insideChecked || t.a != m_checkedTransform.a || t.b != m_checkedTransform.b ||
                   t.c != m_checkedTransform.c || t.d != m_checkedTransform.d || t.tx != m_checkedTransform.tx ||
                   t.ty != m_checkedTransform.ty;
    if (changed) {
        eng::Director* d = eng::Director::getInstance();
        eng::Rect visible(d->getVisibleOrigin(), d->getVisibleSize());
        // The content rectangle in world coordinates, so it can be compared with the visible area
        // directly.
        eng::Rect box = t.applyToRect(eng::Rect(0, 0, getContentSize().width, getContentSize().height));
        m_inside = visible.intersectsRect(box);
        m_checkedTransform = t;
        m_insideChecked = true;
    }
    return m_inside;
}

std::vector<EffectSprite::DrawPass> EffectSprite::draw()
{
    std::vector<DrawPass> passes;
    if (!insideVisibleArea()) return passes;
    const int z = getLocalZOrder();
    auto effectPass = [&](Entry& e) {
        eng::GLProgramState* state = e.effect->getGLProgramState();
        // An effect without a program state adds no pass.
        if (!state) return;
        e.command = DrawPass{state, getTexture(), z, additive_};
        state->apply();
        passes.push_back(e.command);
    };
    // Shared by both loops: the first stops at the first order that isn't negative, and the second
    // goes on from there after the sprite's own pass.
    size_t i = 0;
    for (; i < m_effects.size() && m_effects[i].order < 0; ++i) effectPass(m_effects[i]);
    eng::GLProgramState* own = getGLProgramState();
    if (!own)
        own = eng::GLProgramState::getOrCreateWithGLProgramName(
            eng::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    if (own) {
        own->apply();
        passes.push_back(DrawPass{own, getTexture(), z, additive_});
    }
    for (; i < m_effects.size(); ++i) effectPass(m_effects[i]);
    return passes;
}
