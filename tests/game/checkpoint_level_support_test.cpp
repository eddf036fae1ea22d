// The levels' one rule for missing data: a missing node, picture set or timeline writes the
// caller's assertion line and runs what waited at once (as often as it would have run);
// present ones run it at their end. A loop has nothing waiting: it only writes the line.
#include <functional>
#include <string>

#include "Game/Checkpoint/LevelSupport.h"
#include "Game/UICommon/ToolsBarLayer/ToolsBarLayer.h"
#include "engine/Actions.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "platform/AndroidLog.h"
#include "support/checkpoint_env.h"
#include "template/ui/QVCSLoader.h"

namespace {

using qv::checkpoint::Frames;
using qv::checkpoint::Where;

// The assertion line is looked up by file, function and number together, so kHere and
// lineWritten() must go on naming the same three values.
const char* const kFile = "tests/LevelSupport";
const Where kHere{kFile, "play", 7};
const char* const kBucketLayout = "Ccs/Checkpoint/WashBucket/WashBucketLayer.csb";
// A path prefix: the picture number and ".png" are appended to it, so picture 2 is this text
// followed by 2.png.
const char* const kBrush = "Images/ui/diaoyu/2xitong/tool/xt_shuadonghua";  // pictures 1 and 2

class LevelSupport : public checkpoint_test::CheckpointEnv {
protected:
    // The helpers run on a bare node in a scene of its own, with no level open. The scene is made
    // current and given a frame before the node joins it, so actions started on the node advance
    // with the frames.
    void SetUp() override
    {
        CheckpointEnv::SetUp();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        step(1);
        target = eng::Node::create();
        scene->addChild(target);
    }
    // Searches what the log holds now, so a test clears the log first wherever a line from an
    // earlier call could answer for the one under test.
    static bool lineWritten() { return assertLogged(kFile, "play", 7); }
    eng::Scene* scene = nullptr;
    eng::Node* target = nullptr;
};

// Each case hands its helper a callback that counts, then looks twice: after one frame and after
// 1.5 seconds. For example, three passes without pictures must have counted 3 at the first look
// and still 3 at the second, while three passes with pictures go from 0 to 3.
TEST_F(LevelSupport, MissingDataRunsWhatWaitedAtOnceWithTheAssertionLine)
{
    using Play = std::function<void(eng::Node*, const std::function<void()>&)>;
    const struct {
        const char* what;
        Play play;
        int runs;     // how often what waited runs
        bool atOnce;  // within a frame (missing data) or only at the effect's end
    } cases[] = {
        {"frames",
         [](eng::Node* n, auto then) {
             // The braces hold the path prefix, the first and last picture and the seconds of one
             // pass.
             qv::checkpoint::playFrames(n, {kBrush, 1, 2, 0.4f}, kHere, then);
         },
         1, false},
        {"frames counting down",
         [](eng::Node* n, auto then) {
             // A first picture above the last one is a valid range played downwards, not missing
             // data.
             qv::checkpoint::playFrames(n, {kBrush, 2, 1, 0.4f}, kHere, then);
         },
         1, false},
        {"frames without a node",
         [](eng::Node*, auto then) {
             qv::checkpoint::playFrames(nullptr, {kBrush, 1, 2, 0.4f}, kHere, then);
         },
         1, true},
        {"frames without pictures",
         [](eng::Node* n, auto then) {
             qv::checkpoint::playFrames(n, {"Images/none_", 1, 2, 0.4f}, kHere, then);
         },
         1, true},
        {"frames beyond the pictures",
         [](eng::Node* n, auto then) {
             // The prefix is a real one here, but it has only pictures 1 and 2, so the range 3 to
             // 4 finds nothing and must count as missing, just like an unknown prefix.
             qv::checkpoint::playFrames(n, {kBrush, 3, 4, 0.4f}, kHere, then);
         },
         1, true},
        {"three passes",
         [](eng::Node* n, auto then) {
             // With a pass count the callback runs after every pass, not once at the end: three
             // passes of 0.4 seconds give three runs within 1.2 seconds.
             qv::checkpoint::playFrames(n, {kBrush, 1, 2, 0.4f}, 3, kHere, then);
         },
         3, false},
        {"three passes without pictures",
         [](eng::Node* n, auto then) {
             // No pass can be played, yet the callback still runs three times, so a caller that
             // counts passes reaches its total.
             qv::checkpoint::playFrames(n, {"Images/none_", 1, 2, 0.4f}, 3, kHere, then);
         },
         3, true},
        {"three passes without a node",
         [](eng::Node*, auto then) {
             qv::checkpoint::playFrames(nullptr, {kBrush, 1, 2, 0.4f}, 3, kHere, then);
         },
         3, true},
        {"frames in a sequence",
         [](eng::Node* n, auto then) {
             // framesAction gets no callback; what waits is simply the next action of the
             // sequence.
             n->runAction(eng::Sequence::create(qv::checkpoint::framesAction({kBrush, 1, 2, 0.4f}, kHere),
                                                eng::CallFunc::create(then)));
         },
         1, false},
        {"a sequence without pictures",
         [](eng::Node* n, auto then) {
             // Even without pictures the helper has to return something a sequence can hold, and
             // it must take no time, since the callback is expected within the first frame.
             n->runAction(eng::Sequence::create(qv::checkpoint::framesAction({"Images/none_", 1, 2, 0.4f}, kHere),
                                                eng::CallFunc::create(then)));
         },
         1, true},
        {"timeline",
         [](eng::Node* n, auto then) { qv::checkpoint::playTimeline(n, kBucketLayout, "EnterBucket", kHere, then); }, 1,
         false},
        {"unknown timeline animation",
         [](eng::Node* n, auto then) { qv::checkpoint::playTimeline(n, kBucketLayout, "Nope", kHere, then); }, 1, true},
        {"timeline of a missing layout",
         [](eng::Node* n, auto then) { qv::checkpoint::playTimeline(n, "Ccs/none.csb", "EnterBucket", kHere, then); },
         1, true},
        {"timeline without a target",
         [](eng::Node*, auto then) {
             qv::checkpoint::playTimeline(nullptr, kBucketLayout, "EnterBucket", kHere, then);
         },
         1, true},
        {"an action",
         [](eng::Node* n, auto then) { qv::checkpoint::runThen(n, eng::DelayTime::create(0.4f), kHere, then); }, 1,
         false},
        {"an action without a node",
         [](eng::Node*, auto then) { qv::checkpoint::runThen(nullptr, eng::DelayTime::create(1), kHere, then); }, 1,
         true},
    };
    for (const auto& c : cases) {
        // Without this, the line written by one case would still be found in the next.
        platform::clearAndroidLog();
        int ran = 0;
        c.play(target, [&] { ++ran; });
        // One frame is far shorter than the 0.4 second effects, so a callback that has run by now
        // did not wait for an effect.
        step(1);
        EXPECT_EQ(ran, c.atOnce ? c.runs : 0) << c.what;
        EXPECT_EQ(lineWritten(), c.atOnce) << c.what << ": the assertion line exactly when something is missing";
        // Longer than the slowest frame case, 3 x 0.4 = 1.2 seconds, and long enough to show a
        // callback that wrongly runs again after its run at once.
        wait(1.5f);
        EXPECT_EQ(ran, c.runs) << c.what << " runs what waited as often as it would have";
        // The cases share one node, and the callback refers to this round's ran, so nothing may
        // stay running on the node into the next round.
        target->stopAllActions();
    }
}

// The returned action tells the caller whether a loop runs: null goes together with the assertion
// line, non-null with none.
TEST_F(LevelSupport, LoopsWithoutTheirPicturesOrNodeOnlyWriteTheLine)
{
    platform::clearAndroidLog();
    EXPECT_NE(qv::checkpoint::loopFrames(target, {kBrush, 1, 2, 0.4f}, kHere), nullptr);
    EXPECT_FALSE(lineWritten());
    EXPECT_EQ(qv::checkpoint::loopFrames(target, {"Images/none_", 1, 2, 0.4f}, kHere), nullptr);
    EXPECT_TRUE(lineWritten());
    // Cleared again so that the call without a node has to write a line of its own.
    platform::clearAndroidLog();
    EXPECT_EQ(qv::checkpoint::loopFrames(nullptr, {kBrush, 1, 2, 0.4f}, kHere), nullptr);
    EXPECT_TRUE(lineWritten());
}

// One pass of 0.4 seconds over two pictures shows each for 0.2 seconds. Counting down, picture 2
// is up after the first frame, and about 0.25 seconds later picture 1 has taken over.
TEST_F(LevelSupport, FramesSpreadOnePassOverItsSecondsUpOrDown)
{
    // Starts on picture 1, so seeing picture 2 after one frame proves that the countdown has set
    // it.
    auto* sprite = eng::Sprite::create(std::string(kBrush) + "1.png");
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    // The callback may be null when nothing waits for the end.
    qv::checkpoint::playFrames(sprite, {kBrush, 2, 1, 0.4f}, kHere, nullptr);
    step(1);
    EXPECT_EQ(sprite->getTextureFileName(), std::string(kBrush) + "2.png");
    wait(0.25f);
    EXPECT_EQ(sprite->getTextureFileName(), std::string(kBrush) + "1.png");
}

// What a level's drag delegate reaches: a level with and one without a move of its own.
struct Calls {
    std::vector<std::string> seen;
    void pickTool(int no) { seen.push_back("pick " + std::to_string(no)); }
    // The suffix records whether a node arrived, so a match with a null node can be told from one
    // with a node.
    void toolMatch(int no, eng::Node* endNode)
    {
        seen.push_back("match " + std::to_string(no) + (endNode ? " node" : ""));
    }
    // std::to_string prints a float with six decimals, hence 0.500000 in the expected lists.
    void resetTool(int no, float duration)
    {
        seen.push_back("reset " + std::to_string(no) + " " + std::to_string(duration));
    }
};
// Calls has no toolMove at all, so the delegate template must compile for both kinds of level and
// forward the move only to this one.
struct MovingLevel : Calls {
    void toolMove(int no) { seen.push_back("move " + std::to_string(no)); }
};

TEST_F(LevelSupport, TheDragDelegateForwardsToItsLevelAndMovesOnlyWhereTheLevelHasThem)
{
    Calls still;
    MovingLevel moving;
    qv::checkpoint::LevelDragDelegate<Calls> toStill(&still);
    qv::checkpoint::LevelDragDelegate<MovingLevel> toMoving(&moving);
    // Called through the base class, so the calls go through its virtual methods rather than
    // straight to the template's own.
    for (DragToRectToolDelegateHelper* delegate : {static_cast<DragToRectToolDelegateHelper*>(&toStill),
                                                   static_cast<DragToRectToolDelegateHelper*>(&toMoving)}) {
        delegate->pickTool(3);
        delegate->toolMove(3);
        delegate->toolMatch(3, target);
        delegate->toolMatch(3, nullptr);
        delegate->resetTool(3, 0.5f);
    }
    // Five calls went in but four are expected here: the move is dropped without a trace.
    EXPECT_EQ(still.seen, (std::vector<std::string>{"pick 3", "match 3 node", "match 3", "reset 3 0.500000"}));
    EXPECT_EQ(moving.seen,
              (std::vector<std::string>{"pick 3", "move 3", "match 3 node", "match 3", "reset 3 0.500000"}));
}

TEST_F(LevelSupport, TheDragDelegateHoldsItsTrayAndHandsItsPlaceBackWhenItGoes)
{
    auto* tray = dynamic_cast<qv::ToolsBarLayer*>(
        qv::QVCSLoader::createNodeWithSafeAreaSize("Ccs/CommonUI/CommonToolsBarLayer.csb"));
    ASSERT_NE(tray, nullptr);
    // The test's own hold keeps the tray alive after the delegates let go. With it the count is 2
    // before attaching, which is the base for the 3 and the 2 expected below.
    tray->retain();
    Calls level;
    {
        // The inner block ends the delegate's life without a detach() call, so its destructor has
        // to clear the tray's pointer and give up the hold.
        qv::checkpoint::LevelDragDelegate<Calls> delegate(&level);
        delegate.attach(tray);
        EXPECT_EQ(tray->getDragToRectToolDelegate(), &delegate);
        EXPECT_EQ(tray->getReferenceCount(), 3u) << "held by the delegate while attached";
        delegate.attach(tray);  // again: one hold
        EXPECT_EQ(tray->getReferenceCount(), 3u);
    }
    EXPECT_EQ(tray->getDragToRectToolDelegate(), nullptr) << "a freed delegate is not left in the tray";
    EXPECT_EQ(tray->getReferenceCount(), 2u);

    qv::checkpoint::LevelDragDelegate<Calls> first(&level);
    qv::checkpoint::LevelDragDelegate<Calls> second(&level);
    first.attach(tray);
    // The second delegate takes over the tray's one place while the first is still attached. A
    // detach that cleared the place without comparing would cut off the second.
    second.attach(tray);
    first.detach();
    EXPECT_EQ(tray->getDragToRectToolDelegate(), &second) << "only its own place is handed back";
    second.detach();
    EXPECT_EQ(tray->getDragToRectToolDelegate(), nullptr);
    // Comes last, after both delegates have detached, because the tray is still read just above.
    tray->release();
}

TEST_F(LevelSupport, ALevelHearsItsEventsOnlyWhileItsListenersAreThere)
{
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    // Counts are compared with this starting number, so listeners registered elsewhere do not
    // matter.
    const std::size_t before = dispatcher->listenerCount("LevelSupportEvent");
    int heard = 0;
    {
        qv::checkpoint::LevelListeners listeners;
        listeners.listen("LevelSupportEvent", [&](eng::EventCustom*) { ++heard; });
        // Adds 10 where the other adds 1, so the sum shows who heard: 11 means each of them once.
        listeners.listen("LevelSupportEvent", [&](eng::EventCustom*) { heard += 10; });
        dispatcher->dispatchCustomEvent("LevelSupportEvent");
        EXPECT_EQ(heard, 11);
        listeners.removeAll();  // the level left the screen
        dispatcher->dispatchCustomEvent("LevelSupportEvent");
        EXPECT_EQ(heard, 11);
        EXPECT_EQ(dispatcher->listenerCount("LevelSupportEvent"), before);
        // The helper can be used again after removeAll(). Only this new listener hears the next
        // event, so the sum goes from 11 to 12.
        listeners.listen("LevelSupportEvent", [&](eng::EventCustom*) { ++heard; });  // back on screen
        dispatcher->dispatchCustomEvent("LevelSupportEvent");
        EXPECT_EQ(heard, 12);
    }
    dispatcher->dispatchCustomEvent("LevelSupportEvent");
    EXPECT_EQ(heard, 12) << "what is still registered goes with the helper";
    EXPECT_EQ(dispatcher->listenerCount("LevelSupportEvent"), before);

    // A handler that removes its own listeners while the event is being dispatched.
    qv::checkpoint::LevelListeners self;
    // The handler removes the very listener that is running, so dispatching has to survive that.
    // It hears the first event only, and two dispatches raise the sum by one, from 12 to 13.
    self.listen("LevelSupportEvent", [&](eng::EventCustom*) {
        ++heard;
        self.removeAll();
    });
    dispatcher->dispatchCustomEvent("LevelSupportEvent");
    dispatcher->dispatchCustomEvent("LevelSupportEvent");
    EXPECT_EQ(heard, 13);
}

}  // namespace
