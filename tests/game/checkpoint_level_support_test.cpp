// The levels' shared effects never leave a level waiting: a missing timeline, animation,
// frame set or node runs what waited at once, with a log line; present ones run it at
// their end.
#include <functional>

#include "Game/Checkpoint/LevelSupport.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "support/checkpoint_env.h"

namespace {

class LevelSupport : public checkpoint_test::CheckpointEnv {
protected:
    void SetUp() override
    {
        CheckpointEnv::SetUp();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        step(1);
        target = eng::Node::create();
        scene->addChild(target);
    }
    eng::Scene* scene = nullptr;
    eng::Node* target = nullptr;
};

TEST_F(LevelSupport, MissingEffectsRunWhatWaitedAtOncePresentOnesAtTheirEnd)
{
    const char* const layout = "Ccs/Checkpoint/WashBucket/WashBucketLayer.csb";
    const struct {
        const char* what;
        std::function<void(eng::Node*, const std::function<void()>&)> play;
        bool atOnce;
    } cases[] = {
        {"timeline animation",
         [&](eng::Node* n, auto then) { qv::checkpoint::playTimelineOnce(n, layout, "EnterBucket", then); }, false},
        {"unknown animation",
         [&](eng::Node* n, auto then) { qv::checkpoint::playTimelineOnce(n, layout, "Nope", then); }, true},
        {"missing layout",
         [&](eng::Node* n, auto then) { qv::checkpoint::playTimelineOnce(n, "Ccs/none.csb", "EnterBucket", then); },
         true},
        {"frames",
         [](eng::Node* n, auto then) {
             qv::checkpoint::playFramesTimes(n, 0.4f, "Images/ui/diaoyu/2xitong/tool/xt_shuadonghua", 1, 2, ".png", 1,
                                             then);
         },
         false},
        {"no frames",
         [](eng::Node* n, auto then) {
             qv::checkpoint::playFramesTimes(n, 0.4f, "Images/none_", 1, 2, ".png", 1, then);
         },
         true},
        {"zero frames",
         [](eng::Node* n, auto then) {
             qv::checkpoint::playFramesTimes(n, 0.4f, "Images/ui/diaoyu/2xitong/tool/xt_shuadonghua", 1, 0, ".png", 1,
                                             then);
         },
         true},
        {"no node", [](eng::Node*, auto then) { qv::checkpoint::runThen(nullptr, eng::DelayTime::create(1), then); },
         true},
        {"a node", [](eng::Node* n, auto then) { qv::checkpoint::runThen(n, eng::DelayTime::create(0.4f), then); },
         false},
    };
    for (const auto& c : cases) {
        eng::clearCapturedLog();
        int ran = 0;
        c.play(target, [&] { ++ran; });
        EXPECT_EQ(ran, c.atOnce ? 1 : 0) << c.what;
        EXPECT_EQ(!eng::capturedLog().empty(), c.atOnce) << c.what << ": a log line exactly when skipped";
        wait(0.6f);
        EXPECT_EQ(ran, 1) << c.what << " runs once";
        target->stopAllActions();
    }
}

}  // namespace
