/*
 * Plays a small skeleton, written out as text, and checks its tracks, events, bone poses, slots
 * and atlas. The fixture stores the texts as files, puts the loaded skeleton into a running scene
 * and lets two listeners append to one log. A test then moves time on with steps() and compares
 * the log with the sequence it expects, often clearing it first to see only what the next step
 * adds. The parsers are also tried alone on input they must refuse.
 */
#include "EngineFixture.h"

using namespace eng;
using namespace eng::spine;
using engtest::EngineTest;

namespace {

// Numbers the tests rely on: arm is set up at 90 degrees and walk adds its rotate angles to that,
// so halfway through it stands at 90 + 45 = 135. The step event carries 3 unless a key gives its
// own int, as the one at 0.5 does with 7. The bang event has no entry in the events table and
// reports 0. Only pop states a duration; walk lasts until its last key, at 1 second.
const char* kSkeleton = R"({
  "skeleton": {"spine": "3.6"},
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "y": 20, "rotation": 90}],
  "slots": [{"name": "hand", "bone": "arm", "attachment": "open", "color": "ff000080"},
            {"name": "hat", "bone": "root"}],
  "skins": {"default": {
    "hand": {"open": {"x": 5, "y": 0, "width": 20, "height": 10},
             "fist": {"width": 8, "height": 8}},
    "hat": {"box": {"type": "boundingbox", "vertices": [-1, -1, 1, -1, 1, 1]}}}},
  "events": {"step": {"int": 3, "string": "left"}},
  "animations": {
    "walk": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
             "events": [{"time": 0, "name": "step"}, {"time": 0.5, "name": "step", "int": 7}]},
    "wave": {"slots": {"hand": {"attachment": [{"time": 0, "name": "open"}, {"time": 0.25, "name": "fist"}],
                                 "color": [{"time": 0, "color": "ffffffff"}, {"time": 0.5, "color": "ffffff00"}]}}},
    "pop": {"events": [{"time": 0.25, "name": "bang"}], "duration": 0.25}
  }
})";

const char* kAtlas =
    "hero.png\nsize: 64,32\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
    "open\n  rotate: false\n  xy: 2, 4\n  size: 20, 10\n  orig: 20, 10\n  offset: 0, 0\n  index: -1\n"
    "fist\n  rotate: true\n  xy: 30, 0\n  size: 8, 8\n  orig: 8, 8\n  offset: 0, 0\n  index: -1\n";

class SkeletonTest : public EngineTest {
protected:
    // The files must exist before the skeleton is created from them. A failed ASSERT in here keeps
    // the test body from running, so the tests use sk without checking it again.
    void SetUp() override
    {
        EngineTest::SetUp();
        asset("spine/hero.json", kSkeleton);
        asset("spine/hero.atlas", kAtlas);
        asset("spine/hero.png", engtest::pngBytes(64, 32));
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        steps(1);
        sk = SkeletonAnimation::createWithJsonFile("spine/hero.json", "spine/hero.atlas", 1);
        ASSERT_NE(sk, nullptr);
        scene->addChild(sk);
        sk->setEventListener([this](TrackEntry* e, SpineEvent* ev) {
            log.push_back(e->animationName() + ":" + ev->name + "/" + std::to_string(ev->intValue));
        });
        sk->setCompleteListener([this](TrackEntry* e) { log.push_back(e->animationName() + ":complete"); });
    }
    Scene* scene = nullptr;
    SkeletonAnimation* sk = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(SkeletonTest, UnknownAnimationGivesNoEntryAndChangesNothing)
{
    EXPECT_EQ(sk->setAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(sk->addAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(sk->getCurrent(0), nullptr);
    EXPECT_TRUE(logContains("no animation named fly"));
    EXPECT_EQ(SkeletonAnimation::createWithJsonFile("spine/none.json", ""), nullptr);
}

TEST_F(SkeletonTest, LoopingEntryCompletesAtEveryLoopAndFiresItsEvents)
{
    TrackEntry* e = sk->setAnimation(0, "walk", true);
    ASSERT_NE(e, nullptr);
    int entryCompletes = 0;
    sk->setTrackCompleteListener(e, [&](TrackEntry*) { ++entryCompletes; });
    // The span from 0 to 0.25 includes the key at 0, so the first step fires it. The key at 0.5
    // fires in the step that ends exactly there, and not again in the one after.
    steps(1, 0.25f);
    EXPECT_EQ(log, (Log{"walk:step/3"}));
    steps(1, 0.25f);
    EXPECT_EQ(log, (Log{"walk:step/3", "walk:step/7"}));
    log.clear();
    steps(2, 0.25f);  // reaches 1.0: the loop ends and the next one starts at once
    EXPECT_EQ(log, (Log{"walk:complete", "walk:step/3"}));
    log.clear();
    // From 1.0 to 3.0: the middle and end of the second loop, then the start, middle and end of
    // the third, then the start of the fourth. The second loop's own start was already fired by
    // the step before.
    steps(1, 2.0f);  // two more loops in one step
    EXPECT_EQ(log, (Log{"walk:step/7", "walk:complete", "walk:step/3", "walk:step/7", "walk:complete", "walk:step/3"}));
    // One completion came from the step that reached 1.0 and two from the long one; clearing the
    // log leaves this counter alone.
    EXPECT_EQ(entryCompletes, 3);
}

TEST_F(SkeletonTest, OnceEntryCompletesOnceAndQueuedEntryFollows)
{
    sk->setAnimation(0, "pop", false);
    TrackEntry* next = sk->addAnimation(0, "walk", false);
    ASSERT_NE(next, nullptr);
    EXPECT_FLOAT_EQ(next->delay, 0.25f);
    // All within one step: the event at the very end of pop, then its completion, then the first
    // event of walk, which starts with no time left over.
    steps(1, 0.25f);
    EXPECT_EQ(log, (Log{"pop:bang/0", "pop:complete", "walk:step/3"}));
    EXPECT_EQ(sk->getCurrent(0), next);
    log.clear();
    steps(1, 1.0f);
    EXPECT_EQ(log, (Log{"walk:step/7", "walk:complete"}));
    log.clear();
    steps(3, 1.0f);
    EXPECT_TRUE(log.empty()) << "a finished entry holds its last pose silently";
    EXPECT_TRUE(sk->getCurrent(0)->isComplete());
}

TEST_F(SkeletonTest, SetAnimationAndClearTracksReplaceTheOldEntries)
{
    sk->setAnimation(0, "walk", true);
    sk->addAnimation(0, "pop", false);
    steps(1, 0.1f);
    sk->setAnimation(0, "wave", false);
    ASSERT_NE(sk->getCurrent(0), nullptr);
    EXPECT_EQ(sk->getCurrent(0)->animationName(), "wave");
    sk->setAnimation(1, "walk", true);
    sk->clearTracks();
    EXPECT_EQ(sk->getCurrent(0), nullptr);
    EXPECT_EQ(sk->getCurrent(1), nullptr);
}

TEST_F(SkeletonTest, AnEntrySetInsideAStepStartsInTheNext)
{
    int target = 0;
    TrackEntry* e = nullptr;
    // The callback has to run just once: a second run in the next step would put a fresh entry
    // with time 0 into e.
    Director::getInstance()->getScheduler()->schedule([&](float) { e = sk->setAnimation(0, "walk", false); }, &target,
                                                      0, 0, 0, false, "set");
    steps(1, 0.5f);
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->trackTime, 0);
    steps(1, 0.5f);
    EXPECT_FLOAT_EQ(e->trackTime, 0.5f);
}

TEST_F(SkeletonTest, SlotsHaveColourAttachmentsAndPoses)
{
    Slot* hand = sk->findSlot("hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_NEAR(hand->color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(hand->attachment->name, "open");
    ASSERT_NE(hand->attachment->region, nullptr);
    EXPECT_EQ(hand->attachment->region->page->texture->getPixelsWide(), 64);
    EXPECT_FLOAT_EQ(hand->attachment->region->u2, 22 / 64.0f);
    EXPECT_TRUE(sk->getAtlas()->findRegion("fist")->rotate);
    EXPECT_FALSE(sk->setAttachment("hand", "nothing"));
    EXPECT_FALSE(sk->setAttachment("foot", "open"));
    EXPECT_TRUE(sk->setAttachment("hand", ""));
    EXPECT_EQ(hand->attachment, nullptr);
    EXPECT_TRUE(sk->getSlotWorldVertices("hand").empty());
    sk->setAttachment("hand", "open");
    // The arm bone sits at (10, 20) turned 90 degrees counter-clockwise: the attachment's
    // centre (5, 0) lands at (10, 25) and its 20 x 10 box stands upright.
    auto v = sk->getSlotWorldVertices("hand");
    ASSERT_EQ(v.size(), 4u);
    float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (auto& p : v) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Around the centre (10, 25) the turned box reaches 5 to either side and 10 up and down,
    // because width and height have changed places.
    EXPECT_NEAR(minX, 5, 1e-4);
    EXPECT_NEAR(maxX, 15, 1e-4);
    EXPECT_NEAR(minY, 15, 1e-4);
    EXPECT_NEAR(maxY, 35, 1e-4);
    sk->setAnimation(0, "wave", false);
    steps(1, 0.25f);
    EXPECT_EQ(hand->attachment->name, "fist");
    // Alpha falls from 1 to 0 in 0.5 seconds, so it is 0.5 at 0.25. The tolerance is tight enough
    // to tell this from the set-up alpha 128/255, about 0.502, which would remain if the colour
    // timeline did nothing.
    EXPECT_NEAR(hand->color.a, 0.5f, 1e-4);
    EXPECT_EQ(sk->getSlotWorldVertices("hat").size(), 0u) << "the hat slot has no attachment";
    sk->setAttachment("hat", "box");
    EXPECT_EQ(sk->getSlotWorldVertices("hat").size(), 3u);
}

TEST_F(SkeletonTest, BoneTimelinesPoseTheBones)
{
    sk->setAnimation(0, "walk", true);
    steps(1, 0.5f);
    EXPECT_FLOAT_EQ(sk->findBone("arm")->rotation, 135);
    sk->clearTracks();
    // With no entry left, a step puts the bone back to its set-up angle instead of keeping the
    // last pose.
    steps(1, 0.1f);
    EXPECT_FLOAT_EQ(sk->findBone("arm")->rotation, 90);
}

TEST_F(SkeletonTest, AtlasPagesCanBeAddedAndTexturesSwapped)
{
    asset("Images/other.png", engtest::pngBytes(16, 16));
    Atlas* atlas = sk->getAtlas();
    AtlasPage* page = atlas->findPage("hero.png");
    ASSERT_NE(page, nullptr);
    Texture2D* other = Director::getInstance()->getTextureCache()->addImage("Images/other.png");
    unsigned before = other->getReferenceCount();
    page->setTexture(other);
    EXPECT_EQ(other->getReferenceCount(), before + 1);
    AtlasPage* added = atlas->addPage("abc", other, 16, 16);
    auto r = std::make_unique<AtlasRegion>();
    // Name and page are filled in before the move, since r is empty afterwards; from then on the
    // returned pointer is the one to use.
    r->name = "open";
    r->page = added;
    AtlasRegion* region = atlas->addRegion(std::move(r));
    sk->findSlot("hand")->attachment->region = region;
    EXPECT_EQ(sk->findSlot("hand")->attachment->region->page->name, "abc");
}

TEST(SpineParse, BrokenInputIsRefused)
{
    std::string err;
    EXPECT_EQ(SkeletonData::parse("[1]", &err), nullptr);
    EXPECT_EQ(SkeletonData::parse(R"({"bones": [{"name": "a", "parent": "ghost"}]})", &err), nullptr);
    EXPECT_NE(err.find("unknown parent"), std::string::npos);
    EXPECT_EQ(Atlas::parse("  size: 1,1\n", ""), nullptr) << "a property before any page";
}

}  // namespace
