/*
 * Checks how image files turn into sizes, shared textures, sprites and sprite frames, and how a
 * render texture is saved back to a file. The images are built in memory, as the tests look at
 * names, sizes and flags and not at pixels. Objects from create() last only until a step unless
 * something holds them, so a test that needs one for longer retains it first and releases it when
 * done.
 */
#include "EngineFixture.h"

using namespace eng;
using engtest::EngineTest;

namespace {

// Builds just enough of a JPEG for a reader to find the frame header. The strings carry explicit
// byte counts because they contain zero bytes, at which a plain C string would end.
std::string jpegBytes(unsigned w, unsigned h, bool withApp0 = true)
{
    std::string s("\xFF\xD8", 2);
    if (withApp0) s += std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    s += std::string("\xFF\xDB\x00\x04\x00\x00", 6);  // a short table segment to skip
    s += std::string("\xFF\xC2\x00\x11\x08", 5);      // progressive frame header
    // Height goes before width, high byte first: 480 is 0x01E0 and gives 0x01, then 0xE0. Two
    // bytes hold values up to 65535.
    s += static_cast<char>(h >> 8);
    s += static_cast<char>(h & 0xff);
    s += static_cast<char>(w >> 8);
    s += static_cast<char>(w & 0xff);
    // Fills the frame segment up to its stated length of 17: two length bytes, one byte after
    // them, four for the size and these ten.
    s += std::string(10, '\0');
    return s;
}

TEST(ImageSize, ReadsPngAndJpegHeadersAndRejectsTheRest)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
        int w, h;
    };
    // Width and height differ in the accepted cases, so swapped values would fail. The truncated
    // JPEG stops after 12 bytes, inside its first segment and before the frame header. A PNG with
    // zero width is refused like a damaged one.
    const Case cases[] = {
        {"png", engtest::pngBytes(640, 960), true, 640, 960},
        {"big png", engtest::pngBytes(4096, 1), true, 4096, 1},
        {"jpeg with app0", jpegBytes(320, 480), true, 320, 480},
        {"jpeg without app0", jpegBytes(1000, 3), true, 1000, 3},
        {"truncated png", engtest::pngBytes(10, 10).substr(0, 20), false, 0, 0},
        {"zero png", engtest::pngBytes(0, 10), false, 0, 0},
        {"truncated jpeg", jpegBytes(10, 10).substr(0, 12), false, 0, 0},
        {"jpeg scan before frame", std::string("\xFF\xD8\xFF\xDA\x00\x02", 6), false, 0, 0},
        {"text", "hello world, not an image", false, 0, 0},
        {"empty", "", false, 0, 0},
    };
    for (const auto& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(readImageSize(c.bytes, &w, &h), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(w, c.w) << c.what;
            EXPECT_EQ(h, c.h) << c.what;
        }
    }
}

class TextureTest : public EngineTest {};

TEST_F(TextureTest, SpriteTakesItsSizeAndNameFromTheImage)
{
    asset("sd/Images/bg.png", engtest::pngBytes(320, 480));
    asset("Images/photo.jpg", jpegBytes(200, 100));
    // The file bg.png is found only through the added path, yet the sprite reports the name it was
    // asked for and not the place of the file. The photo lies outside sd and is still found.
    FileUtils::getInstance()->addSearchPath("sd");
    Sprite* s = Sprite::create("Images/bg.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(320, 480));
    EXPECT_EQ(s->getTextureFileName(), "Images/bg.png");
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    s->setTexture("Images/photo.jpg");
    EXPECT_EQ(s->getContentSize(), Size(200, 100));
    EXPECT_EQ(s->getTextureFileName(), "Images/photo.jpg");
    s->setTexture("Images/missing.png");
    EXPECT_EQ(s->getTextureFileName(), "Images/photo.jpg") << "a missing image keeps the old one";
}

TEST_F(TextureTest, MissingOrBrokenImagesGiveNoSprite)
{
    asset("Images/broken.png", "not a png");
    EXPECT_EQ(Sprite::create("Images/none.png"), nullptr);
    EXPECT_EQ(Sprite::create("Images/broken.png"), nullptr);
    EXPECT_TRUE(logContains("not a readable PNG or JPEG image: Images/broken.png"));
}

TEST_F(TextureTest, CacheSharesTexturesAndDropsUnusedOnes)
{
    asset("a.png", engtest::pngBytes(2, 2));
    TextureCache* tc = Director::getInstance()->getTextureCache();
    Sprite* s1 = Sprite::create("a.png");
    Sprite* s2 = Sprite::create("a.png");
    EXPECT_EQ(s1->getTexture(), s2->getTexture());
    EXPECT_EQ(tc->size(), 1u);
    // Needed before the step, which frees sprites that nobody retains: s2 goes, while s1 keeps the
    // texture in use.
    s1->retain();
    steps(1);  // s2 goes
    tc->removeUnusedTextures();
    EXPECT_EQ(tc->size(), 1u) << "still used by s1";
    // This drops the last reference to s1, so the pointer must not be used from here on. The
    // texture is then held by the cache alone, which does not count as use.
    s1->release();
    tc->removeUnusedTextures();
    EXPECT_EQ(tc->size(), 0u);
}

// A texture keeps the filter and the two wrap modes it was given: a strip repeated across and
// clamped upwards, the filter calls leaving the wraps alone.
TEST_F(TextureTest, TexturesRecordTheirFilterAndWrapModes)
{
    asset("strip.png", engtest::pngBytes(64, 16));
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage("strip.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->isAntiAliased());
    EXPECT_EQ(texture->getWrapS(), Texture2D::Wrap::CLAMP_TO_EDGE);
    EXPECT_EQ(texture->getWrapT(), Texture2D::Wrap::CLAMP_TO_EDGE);
    Texture2D::TexParams params;
    // The two directions get different values, neither of them the default, so a swapped or
    // ignored setting would show.
    params.antiAlias = false;
    params.wrapS = Texture2D::Wrap::REPEAT;
    params.wrapT = Texture2D::Wrap::MIRRORED_REPEAT;
    texture->setTexParameters(params);
    EXPECT_FALSE(texture->isAntiAliased());
    EXPECT_EQ(texture->getWrapS(), Texture2D::Wrap::REPEAT);
    EXPECT_EQ(texture->getWrapT(), Texture2D::Wrap::MIRRORED_REPEAT);
    texture->setAntiAliasTexParameters();
    EXPECT_TRUE(texture->isAntiAliased());
    EXPECT_EQ(texture->getWrapS(), Texture2D::Wrap::REPEAT) << "the filter call keeps the wraps";
    EXPECT_EQ(texture->getWrapT(), Texture2D::Wrap::MIRRORED_REPEAT);
    EXPECT_EQ(Sprite::create("strip.png")->getTexture()->getWrapS(), Texture2D::Wrap::REPEAT) << "shared";
}

TEST_F(TextureTest, SpriteFramesByNameFromOurSheetFormat)
{
    asset("Images/sheet.png", engtest::pngBytes(64, 64));
    // The texture name is taken relative to the folder of the sheet. The entry called bad has two
    // numbers instead of four: it gives no frame, but the sheet still loads.
    asset("Images/sheet.json", R"({"texture": "sheet.png", "frames": {"a.png": [0, 0, 16, 32], "bad": [1, 2]}})");
    auto* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("Images/sheet.json"));
    EXPECT_EQ(cache->getSpriteFrameByName("bad"), nullptr);
    Sprite* s = Sprite::createWithSpriteFrameName("a.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(16, 32));
    EXPECT_EQ(s->getSpriteFrameName(), "a.png");
    EXPECT_NE(s->getTexture(), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("none"), nullptr);
    EXPECT_FALSE(cache->addSpriteFramesWithFile("Images/none.json"));
}

}  // namespace

namespace {

TEST_F(TextureTest, SpriteFramesFromPropertyListSheets)
{
    asset("Images/prop_default.png", engtest::pngBytes(128, 128));
    // Three ways to describe a frame: coin.png has origin and size in one string, turned.png adds
    // rotation, an offset and a source size, and old.png uses four separate integers.
    asset("Images/prop_default.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>coin.png</key><dict><key>frame</key><string>{{2,4},{30,20}}</string><key>rotated</key><false/></dict>
    <key>turned.png</key><dict><key>frame</key><string>{{40,0},{10,50}}</string><key>rotated</key><true/>
      <key>offset</key><string>{3,-2}</string><key>sourceSize</key><string>{{60,16}}</string></dict>
    <key>old.png</key><dict><key>x</key><integer>1</integer><key>y</key><integer>2</integer>
      <key>width</key><integer>3</integer><key>height</key><integer>4</integer></dict>
  </dict>
  <key>metadata</key><dict><key>textureFileName</key><string>prop_default.png</string></dict>
</dict></plist>)");
    asset("Images/broken.plist", "<plist><dict><key>frames</key>");
    auto* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("Images/prop_default.plist"));
    SpriteFrame* coin = cache->getSpriteFrameByName("coin.png");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getRect(), Rect(2, 4, 30, 20));
    ASSERT_NE(coin->getTexture(), nullptr);
    EXPECT_EQ(coin->getTexture()->getPixelsWide(), 128);
    SpriteFrame* turned = cache->getSpriteFrameByName("turned.png");
    // The sheet gives 10 x 50 for this rotated frame; the rect has the two sides swapped, to the
    // size seen on screen.
    EXPECT_EQ(turned->getRect().size, Size(50, 10)) << "shown upright";
    EXPECT_TRUE(turned->isRotated());
    EXPECT_EQ(turned->getOffsetInPixels(), Vec2(3, -2));
    EXPECT_EQ(turned->getOriginalSizeInPixels(), Size(60, 16));
    EXPECT_FALSE(coin->isRotated());
    EXPECT_EQ(coin->getOffsetInPixels(), Vec2::ZERO);
    EXPECT_EQ(coin->getOriginalSize(), Size(30, 20)) << "untrimmed: its own size";
    EXPECT_EQ(cache->getSpriteFrameByName("old.png")->getRect(), Rect(1, 2, 3, 4));
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("Images/prop_default.plist"));
    EXPECT_FALSE(cache->addSpriteFramesWithFile("Images/broken.plist"));
    EXPECT_TRUE(logContains("sprite sheet Images/broken.plist is not readable"));
}

TEST_F(TextureTest, RenderTextureSavesAnImageOfItsSizeAtTheNextStep)
{
    RenderTexture* rt = RenderTexture::create(30, 20);
    ASSERT_NE(rt, nullptr);
    rt->retain();
    std::string saved;
    // The save is only queued here. The callback writes to the local variable saved, so it has to
    // run before the test ends, which the step below sees to.
    ASSERT_TRUE(rt->saveToFile("temp.jpg", false, [&](RenderTexture*, const std::string& path) { saved = path; }));
    EXPECT_EQ(saved, "") << "saving happens with the next frame";
    steps(1);
    EXPECT_EQ(saved, writable + "temp.jpg");
    int w = 0, h = 0;
    ASSERT_TRUE(readImageSize(FileUtils::getInstance()->getStringFromFile(saved), &w, &h));
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 20);
    // saveNow writes at once and returns the path, so the file can be read without another step.
    std::string png = rt->saveNow("shot.png");
    ASSERT_TRUE(readImageSize(FileUtils::getInstance()->getStringFromFile(png), &w, &h));
    EXPECT_EQ(RenderTexture::create(0, 5), nullptr);
    rt->release();
}

}  // namespace
