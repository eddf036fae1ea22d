/*
 * Models shader programs by examining their source text, with no GL calls. Linking strips
 * comments, checks that brackets balance and that a main function exists, then lists the uniforms
 * and hands out a program id. The cache builds the built-in programs on the first lookup, keeps a
 * reference to each, and can relink them in place or drop them all.
 */
#include "engine/render/GLProgram.h"

#include <cctype>
#include <cstdlib>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {

const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
const char* const GLProgram::SHADER_NAME_POSITION_GRAYSCALE = "ShaderUIGrayScale";
const char* const GLProgram::UNIFORM_NAME_MVP_MATRIX = "ENG_MVPMatrix";
const char* const GLProgram::UNIFORM_NAME_SAMPLER0 = "ENG_Texture0";
const char* const GLProgram::UNIFORM_NAME_TIME = "ENG_Time";

namespace shaders {
// These sources use the ENG_ uniforms without declaring them; link() adds the declarations from
// kBuiltinUniforms to its list.
const char* const positionTextureColor_vert =
    "attribute vec4 a_position;\n"
    "attribute vec2 a_texCoord;\n"
    "attribute vec4 a_color;\n"
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "void main() {\n"
    "    gl_Position = ENG_MVPMatrix * a_position;\n"
    "    v_fragmentColor = a_color;\n"
    "    v_texCoord = a_texCoord;\n"
    "}\n";
const char* const positionTextureColor_noMVP_vert =
    "attribute vec4 a_position;\n"
    "attribute vec2 a_texCoord;\n"
    "attribute vec4 a_color;\n"
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "void main() {\n"
    "    gl_Position = a_position;\n"
    "    v_fragmentColor = a_color;\n"
    "    v_texCoord = a_texCoord;\n"
    "}\n";
const char* const positionTextureColor_frag =
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "void main() {\n"
    "    gl_FragColor = v_fragmentColor * texture2D(ENG_Texture0, v_texCoord);\n"
    "}\n";
// Weighs the channels by perceived brightness, so pure red becomes a grey of 0.299. The texture's
// alpha is kept and the vertex colour still tints the result.
const char* const grayScale_frag =
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "void main() {\n"
    "    vec4 c = texture2D(ENG_Texture0, v_texCoord);\n"
    "    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));\n"
    "    gl_FragColor = v_fragmentColor * vec4(grey, grey, grey, c.a);\n"
    "}\n";
}  // namespace shaders

namespace {

// Starts at 1 because 0 marks a program that isn't linked. Each successful link takes a fresh
// number.
unsigned g_nextProgramId = 1;

// The source without comments (each comment becomes one blank).
std::string stripComments(const std::string& src)
{
    std::string out;
    out.reserve(src.size());
    for (size_t i = 0; i < src.size();) {
        if (src.compare(i, 2, "//") == 0) {
            while (i < src.size() && src[i] != '\n') ++i;
            out += ' ';
        } else if (src.compare(i, 2, "/*") == 0) {
            size_t end = src.find("*/", i + 2);
            // A block comment that never closes swallows the rest of the source.
            i = end == std::string::npos ? src.size() : end + 2;
            out += ' ';
        } else {
            out += src[i++];
        }
    }
    return out;
}

bool isIdentChar(char c)
{
    // The cast matters: passing a negative char to isalnum() is undefined.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Splits the text into words and single punctuation characters.
std::vector<std::string> tokenize(const std::string& src)
{
    std::vector<std::string> tokens;
    for (size_t i = 0; i < src.size();) {
        char c = src[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (isIdentChar(c)) {
            // A dot may continue a word but not start one, so "0.5" and "v.xy" each stay one
            // token.
            size_t j = i;
            while (j < src.size() && (isIdentChar(src[j]) || src[j] == '.')) ++j;
            tokens.push_back(src.substr(i, j - i));
            i = j;
        } else {
            tokens.push_back(std::string(1, c));
            ++i;
        }
    }
    return tokens;
}

// Empty when the source looks like a complete shader, else why not.
std::string checkSource(const std::string& tokensOf, const char* which)
{
    std::vector<std::string> t = tokenize(tokensOf);
    if (t.empty()) return std::string(which) + " shader is empty";
    int paren = 0, brace = 0, bracket = 0;
    bool hasMain = false;
    for (size_t i = 0; i < t.size(); ++i) {
        const std::string& s = t[i];
        if (s == "(")
            ++paren;
        else if (s == ")")
            --paren;
        else if (s == "{")
            ++brace;
        else if (s == "}")
            --brace;
        else if (s == "[")
            ++bracket;
        else if (s == "]")
            --bracket;
        // Checked at each token, so ")(" fails even though its count ends at zero.
        if (paren < 0 || brace < 0 || bracket < 0) return std::string(which) + " shader: unbalanced brackets";
        if (s == "void" && i + 2 < t.size() && t[i + 1] == "main" && t[i + 2] == "(") hasMain = true;
    }
    if (paren || brace || bracket) return std::string(which) + " shader: unbalanced brackets";
    if (!hasMain) return std::string(which) + " shader has no main function";
    return "";
}

// Appends the uniforms declared in src to out, where a uniform's index is also its location. With
// three entries already there, "uniform float a, b[2];" gives a location 3 and b location 4 with
// size 2. A name already listed keeps its first type, size and location, so a uniform shared by
// both shaders appears once.
void collectUniforms(const std::string& src, std::vector<GLProgram::Uniform>& out)
{
    std::vector<std::string> t = tokenize(src);
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] != "uniform") continue;
        size_t j = i + 1;
        // Steps over an optional precision word so that it isn't taken for the type.
        if (j < t.size() && (t[j] == "lowp" || t[j] == "mediump" || t[j] == "highp")) ++j;
        if (j + 1 >= t.size()) break;
        std::string type = t[j++];
        // One declaration may name several uniforms: uniform float a, b[2];
        while (j < t.size() && isIdentChar(t[j][0])) {
            GLProgram::Uniform u;
            u.type = type;
            u.name = t[j++];
            if (j + 2 < t.size() && t[j] == "[" && t[j + 2] == "]") {
                u.size = std::atoi(t[j + 1].c_str());
                // A size given as a named constant reads as 0 and is raised to 1.
                if (u.size < 1) u.size = 1;
                j += 3;
            }
            bool known = false;
            for (const auto& e : out) known = known || e.name == u.name;
            if (!known) {
                u.location = static_cast<int>(out.size());
                out.push_back(u);
            }
            if (j < t.size() && t[j] == ",") {
                ++j;
                continue;
            }
            break;
        }
        // Resumes at the token that ended the declaration, normally the semicolon, which the
        // loop's increment then skips.
        i = j;
    }
}

// Collected ahead of the shaders' own uniforms, so these three have locations 0, 1 and 2 in every
// linked program.
const char* const kBuiltinUniforms =
    "uniform mat4 ENG_MVPMatrix;\n"
    "uniform sampler2D ENG_Texture0;\n"
    "uniform float ENG_Time;\n";

}  // namespace

// Returns null if linking fails. On success the program is autoreleased, so a caller that wants to
// keep it must retain it.
GLProgram* GLProgram::createWithByteArrays(const char* vertexSource, const char* fragmentSource)
{
    auto* p = new (std::nothrow) GLProgram();
    if (!p) return nullptr;
    if (!p->initWithByteArrays(vertexSource, fragmentSource) || !p->link()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

bool GLProgram::initWithByteArrays(const char* vertexSource, const char* fragmentSource)
{
    // Null becomes empty text, which is accepted here and rejected later by link().
    vertexSource_ = vertexSource ? vertexSource : "";
    fragmentSource_ = fragmentSource ? fragmentSource : "";
    linked_ = false;
    programId_ = 0;
    uniforms_.clear();
    return true;
}

// Clears the old result first, so a failed link leaves id 0 and no uniforms. The sources are
// untouched and can be linked again.
bool GLProgram::link()
{
    uniforms_.clear();
    linked_ = false;
    programId_ = 0;
    std::string v = stripComments(vertexSource_);
    std::string f = stripComments(fragmentSource_);
    std::string error = checkSource(v, "vertex");
    if (error.empty()) error = checkSource(f, "fragment");
    if (!error.empty()) {
        log("GLProgram: link failed: %s", error.c_str());
        return false;
    }
    collectUniforms(kBuiltinUniforms, uniforms_);
    collectUniforms(v, uniforms_);
    collectUniforms(f, uniforms_);
    linked_ = true;
    programId_ = g_nextProgramId++;
    return true;
}

void GLProgram::reset()
{
    linked_ = false;
    programId_ = 0;
    uniforms_.clear();
}

// The pointer leads into the program's own list and goes stale when the program is linked or
// reset.
const GLProgram::Uniform* GLProgram::getUniform(const std::string& name) const
{
    for (const auto& u : uniforms_)
        if (u.name == name) return &u;
    return nullptr;
}

GLProgramCache* GLProgramCache::getInstance()
{
    static GLProgramCache instance;
    return &instance;
}

GLProgramCache::~GLProgramCache()
{
    // Process exit: the programs are left to the system.
}

void GLProgramCache::loadDefaults()
{
    defaultsLoaded_ = true;
    struct Builtin {
        const char* name;
        const char* vert;
        const char* frag;
    };
    const Builtin builtins[] = {
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, shaders::positionTextureColor_vert,
         shaders::positionTextureColor_frag},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, shaders::positionTextureColor_noMVP_vert,
         shaders::positionTextureColor_frag},
        {GLProgram::SHADER_NAME_POSITION_GRAYSCALE, shaders::positionTextureColor_noMVP_vert, shaders::grayScale_frag},
    };
    for (const auto& b : builtins) {
        auto* p = new GLProgram();
        p->initWithByteArrays(b.vert, b.frag);
        p->link();
        programs_.emplace_back(b.name, p);  // the cache keeps the creation reference
    }
}

// Returns a borrowed pointer, or null for an unknown name; the reference stays with the cache.
GLProgram* GLProgramCache::getGLProgram(const std::string& name)
{
    if (!defaultsLoaded_) loadDefaults();
    for (auto& e : programs_)
        if (e.first == name) return e.second;
    return nullptr;
}

void GLProgramCache::reloadDefaultGLPrograms()
{
    if (!defaultsLoaded_) {
        loadDefaults();
        // Programs just loaded are already linked, so a second pass would only use up ids.
        return;
    }
    for (auto& e : programs_) {
        if (!e.second) continue;
        // Relinks the same objects, so pointers held elsewhere stay valid while their ids change.
        e.second->reset();
        e.second->link();
    }
}

// Gives up only the cache's references, so a program retained elsewhere lives on. The next lookup
// builds new objects.
void GLProgramCache::reset()
{
    for (auto& e : programs_)
        if (e.second) e.second->release();
    programs_.clear();
    defaultsLoaded_ = false;
}

}  // namespace eng
