// Shader programs by name, a program from a fragment-shader file with its uniforms, the
// uniform values of program states, renderer recreation and the screen density.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/FileUtils.h"
#include "engine/input/Device.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace {

// Holds the forms of declaration that the search for uniforms must cope with: a comment after the
// semicolon, a precision word before the type, two names in one line, an array, and a uniform
// inside a block comment that must not be found.
const char* const kOutlineShader =
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "uniform vec3 u_outlineColor;\n"
    "uniform float u_radius;   // in texture units\n"
    "uniform mediump float u_threshold, u_weights[4];\n"
    "/* uniform float u_commentedOut; */\n"
    "void main() {\n"
    "    vec4 c = texture2D(ENG_Texture0, v_texCoord);\n"
    "    gl_FragColor = vec4(u_outlineColor * u_radius * u_threshold, c.a);\n"
    "}\n";

// Gives a test a fresh engine and its own resource folder. The director, the render state and
// FileUtils are shared by the whole process, so they are reset before and after; otherwise what
// one test leaves in them could reach the next.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::Director::getInstance()->reset();
        eng::render::reset();
        // mkdtemp writes the folder name over the X's, so it needs a writable array; dir takes a
        // copy before the array goes out of scope.
        char tmpl[] = "/tmp/render_test_XXXXXX";
        dir = mkdtemp(tmpl);
        eng::FileUtils::getInstance()->reset();
        eng::FileUtils::getInstance()->setResourceRoot(dir);
    }
    void TearDown() override
    {
        eng::render::reset();
        eng::FileUtils::getInstance()->reset();
        eng::Director::getInstance()->reset();
        std::filesystem::remove_all(dir);
    }
    // An ofstream does not create missing folders, so those in name, such as Shaders, are made
    // first. The temporary stream closes at the end of its statement, so the text can be read as
    // soon as write returns.
    void write(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories(std::filesystem::path(dir + "/" + name).parent_path());
        std::ofstream(dir + "/" + name) << text;
    }
    std::string dir;
};

TEST_F(RenderTest, BuiltInProgramsByName)
{
    const char* names[] = {eng::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR,
                           eng::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP,
                           eng::GLProgram::SHADER_NAME_POSITION_GRAYSCALE};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        eng::GLProgram* p = eng::GLProgramCache::getInstance()->getGLProgram(name);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->isLinked());
        EXPECT_NE(p->getUniform(eng::GLProgram::UNIFORM_NAME_SAMPLER0), nullptr);
        eng::GLProgramState* state = eng::GLProgramState::getOrCreateWithGLProgramName(name);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->getGLProgram(), p);
        // One shared state per program.
        EXPECT_EQ(eng::GLProgramState::getOrCreateWithGLProgramName(name), state);
    }
    EXPECT_STREQ(eng::GLProgram::SHADER_NAME_POSITION_GRAYSCALE, "ShaderUIGrayScale");
    EXPECT_STREQ(eng::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, "ShaderPositionTextureColor_noMVP");
    EXPECT_EQ(eng::GLProgramCache::getInstance()->getGLProgram("NoSuchShader"), nullptr);
    EXPECT_EQ(eng::GLProgramState::getOrCreateWithGLProgramName("NoSuchShader"), nullptr);
    // The grey-scale and plain programs differ in their fragment stage.
    EXPECT_NE(eng::GLProgramCache::getInstance()->getGLProgram("ShaderUIGrayScale")->getFragmentShaderSource(),
              eng::GLProgramCache::getInstance()
                  ->getGLProgram("ShaderPositionTextureColor_noMVP")
                  ->getFragmentShaderSource());
}

TEST_F(RenderTest, FragmentFileUniformsTakeValuesOfTheirType)
{
    write("Shaders/outline.fsh", kOutlineShader);
    std::string frag = eng::FileUtils::getInstance()->getStringFromFile("Shaders/outline.fsh");
    eng::GLProgram* p =
        eng::GLProgram::createWithByteArrays(eng::shaders::positionTextureColor_noMVP_vert, frag.c_str());
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->getUniform("u_outlineColor"), nullptr);
    EXPECT_EQ(p->getUniform("u_outlineColor")->type, "vec3");
    ASSERT_NE(p->getUniform("u_threshold"), nullptr);
    // u_threshold and u_weights share one declaration; the [4] belongs to the second name and
    // becomes its size.
    ASSERT_NE(p->getUniform("u_weights"), nullptr);
    EXPECT_EQ(p->getUniform("u_weights")->size, 4);
    EXPECT_EQ(p->getUniform("u_commentedOut"), nullptr);

    eng::GLProgramState* s = eng::GLProgramState::create(p);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->setUniformVec3("u_outlineColor", {1, 0.5f, 0.25f}));
    EXPECT_TRUE(s->setUniformFloat("u_radius", 0.02f));
    EXPECT_TRUE(s->setUniformFloat("u_threshold", 1.75f));
    // A setter compares its own type with the declared one and refuses a mismatch by returning
    // false. The refused calls must leave earlier values alone: below, u_outlineColor still has
    // three floats with 0.5 in the middle, and u_radius is still 0.02.
    EXPECT_FALSE(s->setUniformFloat("u_outlineColor", 1));  // vec3 uniform, float value
    EXPECT_FALSE(s->setUniformVec3("u_radius", {1, 1, 1}));
    EXPECT_FALSE(s->setUniformFloat("u_missing", 1));
    // A sampler is no float either, so it is refused and keeps no value.
    EXPECT_FALSE(s->setUniformFloat(eng::GLProgram::UNIFORM_NAME_SAMPLER0, 1));
    const auto* colour = s->getUniformValue("u_outlineColor");
    ASSERT_NE(colour, nullptr);
    ASSERT_EQ(colour->floats.size(), 3u);
    EXPECT_FLOAT_EQ(colour->floats[1], 0.5f);
    EXPECT_FLOAT_EQ(s->getUniformValue("u_radius")->floats[0], 0.02f);
    EXPECT_EQ(s->getUniformValue("u_missing"), nullptr);
    EXPECT_EQ(s->getUniformValue(eng::GLProgram::UNIFORM_NAME_SAMPLER0), nullptr);
}

TEST_F(RenderTest, BrokenOrMissingSourcesMakeNoProgram)
{
    struct Case {
        const char* name;
        const char* vert;
        const char* frag;
    };
    // Creation has to fail even for text that a plain word search would accept: one row has main
    // only inside a comment, one opens a brace and never closes it, and the last, which breaks the
    // vertex stage, has two opening and three closing parentheses.
    const Case cases[] = {
        {"empty fragment", eng::shaders::positionTextureColor_vert, ""},
        {"null fragment", eng::shaders::positionTextureColor_vert, nullptr},
        {"no main", eng::shaders::positionTextureColor_vert, "uniform float a; void mane() {}"},
        {"main only in a comment", eng::shaders::positionTextureColor_vert, "// void main() {}\nfloat x;"},
        {"open brace", eng::shaders::positionTextureColor_vert, "void main() { gl_FragColor = vec4(1.0);"},
        {"extra paren", "void main() { gl_Position = vec4(1.0)); }", eng::shaders::positionTextureColor_frag},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(eng::GLProgram::createWithByteArrays(c.vert, c.frag), nullptr);
    }
}

TEST_F(RenderTest, RecreatingTheRendererRelinksAndPostsTheEvent)
{
    eng::GLProgram* grey = eng::GLProgramCache::getInstance()->getGLProgram("ShaderUIGrayScale");
    // A recreated renderer gives the program a new id, so the old one is kept to compare. The
    // object itself stays the same, and pointers held by callers remain usable.
    unsigned before = grey->getProgram();
    int heard = 0;
    eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener("event_renderer_recreated",
                                                                               [&](eng::EventCustom*) { ++heard; });
    eng::render::recreateRenderer();
    // Posted during recreateRenderer itself, once, with no frame in between.
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(grey->isLinked());
    EXPECT_NE(grey->getProgram(), before);
    EXPECT_EQ(eng::GLProgramCache::getInstance()->getGLProgram("ShaderUIGrayScale"), grey);
}

TEST_F(RenderTest, ScreenDensity)
{
    // Read before the first setDPI, so it depends on the density being at its default when the
    // test starts.
    EXPECT_EQ(eng::Screen::getDPI(), eng::Screen::kDefaultDPI);
    struct Case {
        int set, read;
    };
    // Negative values are stored as 0, while 0 itself is accepted: -5 reads back as 0. Device must
    // give the same number as Screen.
    const Case cases[] = {{320, 320}, {0, 0}, {-5, 0}, {480, 480}};
    for (const auto& c : cases) {
        eng::Screen::setDPI(c.set);
        EXPECT_EQ(eng::Screen::getDPI(), c.read);
        EXPECT_EQ(eng::Device::getDPI(), c.read);
    }
}

}  // namespace
