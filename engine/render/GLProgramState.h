// A program with the values of its uniforms, as a sprite draws with it. A value is only
// accepted for a uniform the program declares, of a matching type.
#pragma once
#include <map>
#include <string>
#include <vector>
#include "engine/Ref.h"
#include "engine/render/GLProgram.h"

namespace eng {

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
};

class GLProgramState : public Ref {
public:
    // A value set on a uniform: its floats, with the GLSL type it was given as.
    struct UniformValue {
        std::string type;
        std::vector<float> floats;
    };

    // A new state for the program (nullptr for none).
    static GLProgramState* create(GLProgram* program);
    // The one shared state of a program, kept in a cache (see purgeCache).
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    // The shared state of the cached program of that name; nullptr for an unknown name.
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& name);
    // Drops every cached shared state.
    static void purgeCache();

    bool init(GLProgram* program);
    ~GLProgramState() override;

    GLProgram* getGLProgram() const { return program_; }

    // Each gives false (and a log line) when the program lacks the uniform or its type
    // differs; the value is then not kept.
    bool setUniformFloat(const std::string& name, float value);
    bool setUniformVec3(const std::string& name, const Vec3& value);

    // The value set on a uniform, nullptr when none was.
    const UniformValue* getUniformValue(const std::string& name) const;

    // Applies the values before a draw (nothing is drawn; counted for tests).
    void apply()
    {
        ++applied_;
        if (program_) program_->updateUniforms();
    }
    unsigned getApplyCount() const { return applied_; }

private:
    bool set(const std::string& name, const char* type, std::vector<float> floats);
    GLProgram* program_ = nullptr;
    std::map<std::string, UniformValue> values_;
    unsigned applied_ = 0;
};

}  // namespace eng
