// Skeleton helpers of the result screens: slot fades and their reverses, slot rectangles,
// and pictures swapped behind an attachment.
#include <gtest/gtest.h>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "support/foundation_env.h"
#include "template/ui/QVSkeletonAnimation.h"

namespace {

// The low bone sits at -40,-30 from the root, which the rectangle test relies on. The cloth mesh
// draws the atlas region blot through its path, the empty slot has no attachment, and the box is a
// bounding box that has no picture to exchange.
const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "low", "parent": "root", "x": -40, "y": -30}],
  "slots": [{"name": "face", "bone": "root", "attachment": "smile"},
            {"name": "shadow", "bone": "low", "attachment": "blot"},
            {"name": "empty", "bone": "low"},
            {"name": "cloth", "bone": "root", "attachment": "cloth"},
            {"name": "hitbox", "bone": "root", "attachment": "box"}],
  "skins": {"default": {
    "face": {"smile": {"width": 20, "height": 10}},
    "shadow": {"blot": {"width": 10, "height": 6}},
    "cloth": {"cloth": {"type": "mesh", "path": "blot", "uvs": [0, 0, 1, 0, 1, 1],
                        "vertices": [0, 0, 10, 0, 10, 6]}},
    "hitbox": {"box": {"type": "boundingbox", "vertices": [0, 0, 4, 0, 4, 4]}}}},
  "animations": {"idle": {"duration": 1}}
})";
// The page is 64 x 32, so coordinates are divided by those sizes. The region tall is stored
// turned: its 10 x 20 picture takes up 20 x 10 on the page, and it was trimmed from 16 x 24 with 2
// cut off at the left and 3 at the bottom.
const char* kAtlas =
    "hero.png\nsize: 64,32\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
    "smile\n  rotate: false\n  xy: 0, 0\n  size: 20, 10\n  orig: 20, 10\n  offset: 0, 0\n  index: -1\n"
    "blot\n  rotate: false\n  xy: 20, 0\n  size: 10, 6\n  orig: 10, 6\n  offset: 0, 0\n  index: -1\n"
    "tall\n  rotate: true\n  xy: 40, 0\n  size: 10, 20\n  orig: 16, 24\n  offset: 2, 3\n  index: -1\n";

class SkeletonHelpers : public foundation_test::GameEnv {
protected:
    void SetUp() override
    {
        GameEnv::SetUp();
        asset("spine/hero.json", kSkeleton);
        asset("spine/hero.atlas", kAtlas);
        // The picture has the size the atlas names. The three spine files must all be written
        // before createWithFile below reads them.
        assets.writePng("spine/hero.png", 64, 32);
        assets.writePng("Images/other.png", 40, 40);
        assets.writePng("Images/sheet.png", 128, 64);
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        skeleton = QVSkeletonAnimation::createWithFile("spine/hero.json", "spine/hero.atlas", 1);
        ASSERT_NE(skeleton, nullptr);
        scene->addChild(skeleton);
        step();
    }
    void TearDown() override { eng::Director::getInstance()->reset(); }
    static void step(int frames = 1)
    {
        // Frames are a fixed sixtieth of a second, so the tests convert durations to counts: 30
        // steps for half a second, 10 steps for anything up to about 0.16.
        for (int i = 0; i < frames; ++i) eng::Director::getInstance()->step(1.0f / 60);
    }
    float alpha(const char* slot) { return skeleton->findSlot(slot)->color.a; }

    eng::Scene* scene = nullptr;
    QVSkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkeletonHelpers, FadeOutAndItsReverseRestoreTheStartAlpha)
{
    skeleton->findSlot("face")->color.a = 0.6f;
    SpineSlotFadeOut* out = SpineSlotFadeOut::create(0.5f, "face");
    // The reverse is made before the fade has run, so the start alpha is not known yet. It has to
    // be taken from the fade when the reverse itself starts.
    SpineSlotFadeTo* back = out->reverse();
    ASSERT_NE(back, nullptr);
    skeleton->runAction(eng::Sequence::create(out, back));
    step(15);
    // Half of the 0.5 second fade has passed, so 0.6 has dropped to 0.3. One frame changes the
    // alpha by 0.02, and the tolerance of 0.03 leaves room for being one frame off.
    EXPECT_NEAR(alpha("face"), 0.3f, 0.03f);
    step(15);
    EXPECT_NEAR(alpha("face"), 0.0f, 1e-5f);
    step(30);
    EXPECT_FLOAT_EQ(alpha("face"), 0.6f) << "the reverse goes back to 0.6, not to 1.0";
    // The plain fades go to their own ends.
    skeleton->runAction(SpineSlotFadeIn::create(0.1f, "face"));
    step(10);
    EXPECT_FLOAT_EQ(alpha("face"), 1.0f);
    // A fade to a given alpha has no reverse and returns null, unlike the fade-out above, so a
    // caller has to check before putting it in a sequence.
    EXPECT_EQ(SpineSlotFadeTo::create(1, 0.5f, "face")->reverse(), nullptr);
}

TEST_F(SkeletonHelpers, FadeKeepsTheReversedFadeAliveAfterItsSequenceIsGone)
{
    skeleton->findSlot("face")->color.a = 0.4f;
    SpineSlotFadeOut* out = SpineSlotFadeOut::create(0.1f, "face");
    // The test keeps its own reference because the action manager lets a finished action go, and
    // reverse() is called after the fade has ended.
    out->retain();
    skeleton->runAction(out);
    step(10);
    SpineSlotFadeTo* back = out->reverse();
    // The reverse is held by the test until it is run. It must bring back 0.4, a value that was
    // known to the released fade, so the reverse has to keep that fade alive.
    back->retain();
    out->release();  // the action manager has let it go too: only the reverse holds it
    step(1);
    skeleton->runAction(back);
    step(10);
    EXPECT_FLOAT_EQ(alpha("face"), 0.4f);
    back->release();
}

TEST_F(SkeletonHelpers, FadeOnAnotherNodeOrAMissingSlotChangesNothing)
{
    eng::Node* plain = eng::Node::create();
    scene->addChild(plain);
    // The first fade runs on a node that is no skeleton, the second on a skeleton without a slot
    // called nose. Both must run to their end without touching the alpha of face.
    plain->runAction(SpineSlotFadeOut::create(0.1f, "face"));
    skeleton->runAction(SpineSlotFadeOut::create(0.1f, "nose"));
    step(10);
    EXPECT_FLOAT_EQ(alpha("face"), 1.0f);
}

TEST_F(SkeletonHelpers, SlotRectangles)
{
    skeleton->setPosition(eng::Vec2(100, 200));
    skeleton->setScale(2);
    struct Case {
        const char* slot;
        eng::Rect rect;
    };
    const Case cases[] = {
        {"face", {80, 190, 40, 20}},    // centred on the node, scaled by 2
        {"shadow", {10, 134, 20, 12}},  // wholly left of and below the node's origin
        {"empty", {60, 170, 0, 0}},     // no attachment: the bone's place
        {"ghost", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const eng::Rect r = skeleton->getSlotRect(c.slot);
        EXPECT_EQ(r, c.rect) << c.slot << ": " << r.origin.x << "," << r.origin.y << " " << r.size.width << "x"
                             << r.size.height;
    }
}

TEST_F(SkeletonHelpers, PicturesSwappedBehindAttachments)
{
    eng::spine::Attachment* smile = skeleton->getAttachment("face", "smile");
    ASSERT_NE(smile->region, nullptr);
    // The picture is exchanged on the atlas page, not on the single region. Other attachments cut
    // from that page, such as blot, therefore show the new picture as well.
    EXPECT_TRUE(skeleton->setAttachmentTexture("face", "smile", "Images/other.png"));
    EXPECT_EQ(smile->region->page->texture->getPixelsWide(), 40);
    EXPECT_EQ(skeleton->getAttachment("shadow", "blot")->region->page, smile->region->page) << "one page, one picture";
    EXPECT_FALSE(skeleton->setAttachmentTexture("face", "smile", "Images/missing.png"));

    auto* sheet = eng::Director::getInstance()->getTextureCache()->addImage("Images/sheet.png");
    eng::SpriteFrame* a = eng::SpriteFrame::createWithTexture(sheet, eng::Rect(0, 0, 32, 16));
    eng::SpriteFrame* b = eng::SpriteFrame::createWithTexture(sheet, eng::Rect(64, 32, 32, 32));
    // Counted before the two replacements, which use different frames of the same sheet. The first
    // adds a page for the texture and the second must find that page by its key, so the total
    // grows by one.
    const std::size_t pages = skeleton->getAtlas()->pages().size();
    ASSERT_TRUE(skeleton->replaceAttachmentImage("face", "smile", a));
    ASSERT_TRUE(skeleton->replaceAttachmentImage("shadow", "blot", b));
    EXPECT_EQ(skeleton->getAtlas()->pages().size(), pages + 1) << "frames of one texture share a page";
    const eng::spine::AtlasRegion* region = skeleton->getAttachment("shadow", "blot")->region;
    EXPECT_EQ(region->page->name, QVSkeletonAnimation::pageKey(sheet));
    // Frame b starts at 64,32 and is 32 x 32 on a 128 x 64 sheet: 64/128 and 32/64 give 0.5 and
    // 0.5, and 96/128 and 64/64 give 0.75 and 1.
    EXPECT_FLOAT_EQ(region->u, 0.5f);
    EXPECT_FLOAT_EQ(region->v, 0.5f);
    EXPECT_FLOAT_EQ(region->u2, 0.75f);
    EXPECT_FLOAT_EQ(region->v2, 1.0f);
    EXPECT_FALSE(skeleton->replaceAttachmentImage("face", "frown", a));
}

TEST(SkeletonPageKey, KeepsTheWholePointer)
{
    // The two addresses agree in their lower 32 bits. A key cut down to 32 bits would be the same
    // for both, and two textures would then share one page.
    const void* high = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(0x7f12345678ULL));
    const void* low = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(0x12345678ULL));
    EXPECT_EQ(QVSkeletonAnimation::pageKey(high), "7f12345678");
    EXPECT_NE(QVSkeletonAnimation::pageKey(high), QVSkeletonAnimation::pageKey(low));
}

void expectFloats(const std::vector<float>& actual, const std::vector<float>& expected)
{
    // The sizes are compared first so that the loop cannot read past the shorter list. A failed
    // assert leaves this helper but not the test that called it.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4) << "at " << i;
}

// A rotated, trimmed region: corners and texture coordinates turn by a quarter, the trimmed
// margins shift the quad.
TEST_F(SkeletonHelpers, AttachmentsTakeOverRotatedAndTrimmedRegions)
{
    eng::spine::Attachment* smile = skeleton->getAttachment("face", "smile");
    eng::spine::Attachment* cloth = skeleton->getAttachment("cloth", "cloth");
    ASSERT_NE(cloth, nullptr);
    // Loaded upright: blot spans u 0.3125-0.46875, v 0-0.1875 of the 64 x 32 page.
    expectFloats(cloth->uvs, {0.3125f, 0, 0.46875f, 0, 0.46875f, 0.1875f});
    // The corners run lower left, upper left, upper right, lower right, as x and y pairs around
    // the centre of the 20 x 10 attachment.
    expectFloats(smile->offset, {-10, -5, -10, 5, 10, 5, 10, -5});

    eng::spine::AtlasRegion* tall = skeleton->getAtlas()->findRegion("tall");
    ASSERT_NE(tall, nullptr);
    eng::spine::AtlasRegion* before = smile->region;
    // The return value is the region that was replaced, so a caller could put it back. Null means
    // that nothing was changed.
    EXPECT_EQ(QVSkeletonAnimation::changeAttachment(smile, tall), before);
    EXPECT_EQ(smile->region, tall);
    EXPECT_TRUE(smile->regionRotate);
    // Because the region lies turned, it is 20 wide and 10 high on the page: 40 + 20 over 64 gives
    // 0.9375, and 10 over 32 gives 0.3125.
    EXPECT_FLOAT_EQ(smile->regionU2, 0.9375f);
    EXPECT_FLOAT_EQ(smile->regionV2, 0.3125f);
    EXPECT_FLOAT_EQ(smile->regionOriginalWidth, 16);
    EXPECT_FLOAT_EQ(smile->regionOffsetY, 3);
    expectFloats(smile->uvs, {0.625f, 0, 0.9375f, 0, 0.9375f, 0.3125f, 0.625f, 0.3125f});
    // 20 x 10 shown from a 16 x 24 original: 10 x 20 kept, 2 and 3 trimmed off left and bottom.
    expectFloats(smile->offset, {-7.5f, -3.75f, -7.5f, 4.583333f, 5, 4.583333f, 5, -3.75f});

    EXPECT_NE(QVSkeletonAnimation::changeAttachment(cloth, tall), nullptr);
    // A mesh keeps its own points, so each one is turned with the region: its v runs back from u2
    // and its u runs down the page. The mesh point 1,0 becomes 0.9375,0.3125 and the point 1,1
    // becomes 0.625,0.3125.
    expectFloats(cloth->uvs, {0.9375f, 0, 0.9375f, 0.3125f, 0.625f, 0.3125f});

    // A bounding box has no region to exchange, and a missing attachment or region is refused in
    // the same way.
    EXPECT_EQ(QVSkeletonAnimation::changeAttachment(skeleton->getAttachment("hitbox", "box"), tall), nullptr);
    EXPECT_EQ(QVSkeletonAnimation::changeAttachment(nullptr, tall), nullptr);
    EXPECT_EQ(QVSkeletonAnimation::changeAttachment(smile, nullptr), nullptr);
    EXPECT_EQ(smile->region, tall) << "a refused change keeps the region";
}

TEST_F(SkeletonHelpers, RotatedTrimmedFrameShownBehindAnAttachment)
{
    auto* sheet = eng::Director::getInstance()->getTextureCache()->addImage("Images/sheet.png");
    eng::SpriteFrame* frame =
        eng::SpriteFrame::createWithTexture(sheet, eng::Rect(64, 0, 16, 32), true, eng::Vec2(1, -2), eng::Size(20, 36));
    ASSERT_TRUE(skeleton->replaceAttachmentImage("face", "smile", frame));
    const eng::spine::Attachment* smile = skeleton->getAttachment("face", "smile");
    const eng::spine::AtlasRegion* region = smile->region;
    EXPECT_TRUE(region->rotate);
    EXPECT_EQ(region->originalWidth, 20);
    EXPECT_EQ(region->originalHeight, 36);
    EXPECT_EQ(region->offsetX, 1);
    EXPECT_EQ(region->offsetY, -2);
    EXPECT_FLOAT_EQ(region->u2, 0.75f) << "a rotated frame lies 32 wide on the sheet";
    EXPECT_FLOAT_EQ(region->v2, 0.25f);
    expectFloats(smile->uvs, {0.5f, 0, 0.75f, 0, 0.75f, 0.25f, 0.5f, 0.25f});
}

}  // namespace
