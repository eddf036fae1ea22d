// Shader programs. Nothing is drawn: a program keeps its two sources, checks that each
// has a main function with balanced brackets, and reads the uniforms they declare, so
// program states can check the values they are given.
#pragma once
#include <string>
#include <vector>
#include "engine/Ref.h"

namespace eng {

class GLProgram : public Ref {
public:
    // Names of the built-in programs in the program cache.
    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR;         // "ShaderPositionTextureColor"
    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;  // "ShaderPositionTextureColor_noMVP"
    static const char* const SHADER_NAME_POSITION_GRAYSCALE;             // "ShaderUIGrayScale"

    // Uniforms every program gets ahead of its own sources.
    static const char* const UNIFORM_NAME_MVP_MATRIX;  // "ENG_MVPMatrix"
    static const char* const UNIFORM_NAME_SAMPLER0;    // "ENG_Texture0"
    static const char* const UNIFORM_NAME_TIME;        // "ENG_Time"

    struct Uniform {
        std::string name;
        std::string type;  // GLSL type: float, vec2, vec3, vec4, int, bool, mat4, sampler2D, ...
        int size = 1;      // array length (1 for a plain uniform)
        int location = -1;
    };

    // Compiles and links at once; nullptr (and a log line) when either source is broken.
    static GLProgram* createWithByteArrays(const char* vertexSource, const char* fragmentSource);

    bool initWithByteArrays(const char* vertexSource, const char* fragmentSource);

    // Reads the uniforms of both sources. False when a source is empty, lacks main() or its
    // brackets do not balance; the program then has no uniforms.
    bool link();
    bool isLinked() const { return linked_; }
    // Forgets the link (the renderer lost its context); link() again to use it.
    void reset();
    // Marks the built-in uniforms as set; counts how often that happened.
    void updateUniforms() { ++uniformUpdates_; }
    unsigned getUniformUpdateCount() const { return uniformUpdates_; }

    const Uniform* getUniform(const std::string& name) const;
    // A new id for every successful link (0 while not linked).
    unsigned getProgram() const { return programId_; }

    const std::string& getFragmentShaderSource() const { return fragmentSource_; }

private:
    std::string vertexSource_;
    std::string fragmentSource_;
    std::vector<Uniform> uniforms_;
    bool linked_ = false;
    unsigned programId_ = 0;
    unsigned uniformUpdates_ = 0;
};

// Built-in shader sources (our own small GLSL texts).
namespace shaders {
extern const char* const positionTextureColor_vert;
extern const char* const positionTextureColor_noMVP_vert;
extern const char* const positionTextureColor_frag;
extern const char* const grayScale_frag;
}  // namespace shaders

// The named programs. The built-in ones are made on first use.
class GLProgramCache {
public:
    static GLProgramCache* getInstance();
    GLProgram* getGLProgram(const std::string& name);
    // Relinks every cached program (after the renderer was recreated).
    void reloadDefaultGLPrograms();
    // Drops every program; the built-in ones come back on the next look-up.
    void reset();
    ~GLProgramCache();

private:
    GLProgramCache() = default;
    void loadDefaults();
    std::vector<std::pair<std::string, GLProgram*>> programs_;
    bool defaultsLoaded_ = false;
};

}  // namespace eng
