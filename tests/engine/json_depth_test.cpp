/*
 * Checks that JSON nested past the depth bound is refused with an error, first on parseJson itself
 * and then through the loaders for layouts, timelines, skeletons, sprite frames, particles and
 * settings. One helper builds the nested text, and each caller must turn the refusal into its own
 * failure result: null, false or a default value.
 */
#include "EngineFixture.h"
#include "engine/Json.h"

using namespace eng;
using engtest::EngineTest;

namespace {

// Writes open depth times, then close depth times, so nested(2) gives [[]] and a depth of 0 gives
// an empty string.
std::string nested(std::size_t depth, const std::string& open = "[", const std::string& close = "]")
{
    std::string s;
    s.reserve(depth * (open.size() + close.size()));
    for (std::size_t i = 0; i < depth; ++i) s += open;
    for (std::size_t i = 0; i < depth; ++i) s += close;
    return s;
}

TEST(JsonDepth, NestingUpToTheBoundReadsAndDeeperIsRefused)
{
    rapidjson::Document doc;
    std::string err;
    EXPECT_TRUE(parseJson(doc, nested(kMaxJsonDepth), &err)) << err;
    EXPECT_TRUE(doc.IsArray());
    EXPECT_FALSE(parseJson(doc, nested(kMaxJsonDepth + 1), &err));
    // The document held an array from the first parse; a refusal leaves it null, not with the
    // earlier content.
    EXPECT_TRUE(doc.IsNull());
    EXPECT_NE(err.find("nesting deeper than 256"), std::string::npos) << err;
    // This text is shallow but cut off, so it must fail with the syntax message and not the depth
    // one.
    EXPECT_FALSE(parseJson(doc, "{\"a\": [1, 2", &err));
    EXPECT_NE(err.find("not valid JSON"), std::string::npos) << err;
    EXPECT_TRUE(parseJson(doc, R"({"a": [1, {"b": "c"}], "d": 2.5})", &err));
    EXPECT_EQ(doc["a"][1]["b"].GetString(), std::string("c"));
}

class DeepFilesTest : public EngineTest {};

// Before the bound the recursive reader overflowed the stack on each of these.
TEST_F(DeepFilesTest, EveryLoaderRefusesDeepNestingWithoutCrashing)
{
    // Each repeat opens an object and a list, so the text nests two levels per repeat.
    const std::string deep = "{\"root\": " + nested(2000000, "{\"children\": [", "]}") + "}";
    const std::string deepArray = nested(2000000);
    std::string err;
    LayoutRecord rec;
    EXPECT_EQ(LayoutLoader::createNodeFromText(deep, "deep"), nullptr);
    EXPECT_TRUE(logContains("layout deep: nesting deeper than 256"));
    EXPECT_FALSE(LayoutLoader::parseRecord(deepArray, &rec, &err));
    TimelineData timeline;
    EXPECT_FALSE(parseTimeline("{\"animations\": " + deepArray + "}", &timeline, &err));
    EXPECT_EQ(spine::SkeletonData::parse("{\"bones\": " + deepArray + "}", &err), nullptr);
    asset("deep.json", "{\"frames\": " + deepArray + "}");
    EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("deep.json"));
    // The wanted number stands before the deep value, yet the read still fails as a whole.
    float f = 0;
    EXPECT_FALSE(readParticleNumber("{\"duration\": 1, \"x\": " + deepArray + "}", "duration", &f));
}

TEST_F(DeepFilesTest, DeeplyNestedSettingsFileCountsAsDamaged)
{
    // 300 KB nested 150,000 deep: every launch crashed before.
    engtest::writeFile(UserDefault::getInstance()->getFilePath(), "{\"a\": " + nested(150000) + "}");
    clearCapturedLog();
    UserDefault::getInstance()->reload();
    // The key is in the file, but a damaged file yields the caller's default.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("a", 7), 7);
    EXPECT_TRUE(logContains("damaged"));
    UserDefault::getInstance()->setIntegerForKey("a", 2);
    // Reading 2 after another reload shows that a value set after the damage is kept.
    UserDefault::getInstance()->reload();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("a", 7), 2);
}

}  // namespace
