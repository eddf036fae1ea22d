/*
 * Checks uniform values against the program's declared uniforms before storing them by name, and
 * keeps a process-wide map from program to shared state. A look-up by name goes through the
 * program cache first, then through that map, where a missing state is made and kept. The setters
 * funnel into one checked store, so a refused value leaves the earlier one in place.
 */
#include "engine/render/GLProgramState.h"

#include "engine/Log.h"

#include <vector>

namespace eng {

namespace {

// A function-local static, so the map is built on first use, whatever the order in which other
// statics start.
std::map<GLProgram*, GLProgramState*>& sharedStates()
{
    static std::map<GLProgram*, GLProgramState*> states;
    return states;
}

}  // namespace

GLProgramState* GLProgramState::create(GLProgram* program)
{
    if (!program) return nullptr;
    return createObject<GLProgramState>(program);
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program)
{
    if (!program) return nullptr;
    auto& states = sharedStates();
    auto it = states.find(program);
    if (it != states.end()) return it->second;
    GLProgramState* state = create(program);
    if (!state) return nullptr;
    // This reference belongs to the map and is given back in purgeCache. The state in turn retains
    // its program, so the pointer used as key stays valid while the entry exists.
    state->retain();
    states[program] = state;
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name)
{
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(name);
    if (!program) {
        log("GLProgramState: no program named %s", name.c_str());
        return nullptr;
    }
    return getOrCreateWithGLProgram(program);
}

void GLProgramState::purgeCache()
{
    // The cache is emptied before any state is released, so a release that reaches back
    // into the cache finds it empty.
    auto& states = sharedStates();
    std::vector<GLProgramState*> old;
    old.reserve(states.size());
    for (auto& e : states) old.push_back(e.second);
    states.clear();
    for (GLProgramState* s : old) s->release();
}

bool GLProgramState::init(GLProgram* program)
{
    if (!program) return false;
    program->retain();
    program_ = program;
    return true;
}

GLProgramState::~GLProgramState()
{
    if (program_) program_->release();
}

bool GLProgramState::set(const std::string& name, const char* type, std::vector<float> floats)
{
    const GLProgram::Uniform* u = program_ ? program_->getUniform(name) : nullptr;
    if (!u) {
        log("GLProgramState: the program has no uniform %s", name.c_str());
        return false;
    }
    // Compares the text of the two type names, so a vec3 value is refused for a vec4 uniform.
    if (u->type != type) {
        log("GLProgramState: uniform %s is %s, not %s", name.c_str(), u->type.c_str(), type);
        return false;
    }
    UniformValue& v = values_[name];
    v.type = type;
    v.floats = std::move(floats);
    return true;
}

bool GLProgramState::setUniformFloat(const std::string& name, float value)
{
    return set(name, "float", {value});
}

bool GLProgramState::setUniformVec3(const std::string& name, const Vec3& value)
{
    return set(name, "vec3", {value.x, value.y, value.z});
}

const GLProgramState::UniformValue* GLProgramState::getUniformValue(const std::string& name) const
{
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

}  // namespace eng
