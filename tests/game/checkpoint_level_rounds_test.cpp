// Every checkpoint level played to its win with something in between, as a player meets it:
// a scene pushed over the level and popped again in its intro, in its play and in its ending
// (the top bar's diamond pop-up opens the mini-game menu this way); the player leaving mid-play
// for the start scene; and a replay from the result screen. A pushed scene is not the end of a
// level: it goes on where it was, its top bar as it left it, and still wins with every piece.
// A level that leaves stops every loop it started; a replay finds the bar as the first round
// did.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "Game/SceneManager.h"
#include "Game/UICommon/CongratulationLayer/CongratulationLayer.h"
#include "Game/UICommon/TopBarLayer/NewCommonUILayer.h"
#include "engine/Audio.h"
#include "host/LevelPlayer.h"
#include "support/checkpoint_env.h"
#include "template/RandomSeed.h"

namespace host::player {
// Test names and failure lines name the level.
void PrintTo(const Level& level, std::ostream* out)
{
    *out << level.name;
}
}  // namespace host::player

namespace {

using host::player::Level;
using host::player::Move;

// The player's own waits are the bare frame loop; it says nothing.
const host::player::Hands kHands{[](float seconds) { eng::Director::getInstance()->advanceTime(seconds); }};

// The top bar's more and mini-game buttons as the player sees them.
struct Bar {
    eng::Vec2 more, mini;
    bool moreShown = false, miniShown = false;
    bool operator==(const Bar& o) const
    {
        return more == o.more && mini == o.mini && moreShown == o.moreShown && miniShown == o.miniShown;
    }
};
std::ostream& operator<<(std::ostream& out, const Bar& bar)
{
    return out << "more " << bar.more.x << ',' << bar.more.y << (bar.moreShown ? " shown" : " hidden") << ", mini "
               << bar.mini.x << ',' << bar.mini.y << (bar.miniShown ? " shown" : " hidden");
}

class LevelRounds : public checkpoint_test::CheckpointEnv, public ::testing::WithParamInterface<Level> {
protected:
    void SetUp() override
    {
        CheckpointEnv::SetUp();
        // The mini-game button shows, as on a device whose configuration turns it on.
        AppConfigAnswers answers;
        answers.bools["minigameButton"] = true;
        answers.isMoreGame = true;
        AppConfig::setHostAnswers(answers);
    }
    void TearDown() override
    {
        qv::RandomSeed::clearRunSeed();
        CheckpointEnv::TearDown();
    }

    // The level opened afresh on the same run seed (so every round deals alike) and the task
    // intro left; a fresh player for it.
    void begin()
    {
        qv::RandomSeed::setRunSeed(35);
        events.clear();
        ASSERT_NE(open(GetParam().checkpoint), nullptr);
        ASSERT_NE(checkpoint()->getLevelLayer(), nullptr);
        move = GetParam().player(kHands);
        leaveTaskIntro();
    }
    // Plays until the result shows; `afterGesture(n)` after the n-th gesture. The gestures made.
    int playToResult(const std::function<void(int)>& afterGesture = nullptr)
    {
        int gestures = 0;
        for (int moves = 0; moves < 40000 && !congratulationShown(); ++moves) {
            const host::player::Step done = move(checkpoint());
            if (done.gesture && ++gestures && afterGesture) afterGesture(gestures);
            wait(done.then);
        }
        return gestures;
    }
    // A scene over the level for a while, then back.
    void pushAndPop(float seconds = 3.0f)
    {
        qv::CheckpointBase* cp = checkpoint();
        const Bar before = bar();
        const std::vector<bool> timersBefore = timers();
        const std::size_t actionsBefore = cp->getLevelLayer()->getNumberOfRunningActions();
        eng::Scene* over = eng::Scene::create();
        over->setName("over");
        eng::Director::getInstance()->pushScene(over);
        step();
        ASSERT_EQ(running(), over);
        wait(seconds);
        eng::Director::getInstance()->popScene();
        step();
        ASSERT_EQ(checkpoint(), cp);
        EXPECT_EQ(bar(), before) << "the bar as the level left it";
        EXPECT_EQ(timers(), timersBefore) << "the level's timers as they were";
        EXPECT_EQ(cp->getLevelLayer()->getNumberOfRunningActions(), actionsBefore) << "the level's own actions";
        pushes++;
    }
    // Which of the level's timers are scheduled.
    std::vector<bool> timers() const
    {
        std::vector<bool> on;
        for (const std::string& key : GetParam().timers) on.push_back(checkpoint()->getLevelLayer()->isScheduled(key));
        return on;
    }
    static Bar bar()
    {
        Bar b;
        qv::CheckpointBase* cp = checkpoint();
        if (cp == nullptr || cp->commonUILayer == nullptr) return b;
        if (eng::Node* more = cp->commonUILayer->getMoreButton()) {
            b.more = more->getPosition();
            b.moreShown = more->isVisible();
        }
        if (eng::Node* mini = cp->commonUILayer->getMiniGameButton()) {
            b.mini = mini->getPosition();
            b.miniShown = mini->isVisible();
        }
        return b;
    }
    // Won, with every piece the level counts.
    void expectWon() const
    {
        ASSERT_TRUE(congratulationShown()) << GetParam().name << " never ended";
        EXPECT_TRUE(checkpoint()->getCongratulationLayer()->getSpineShow()) << "lost";
        if (GetParam().complete) {
            EXPECT_TRUE(GetParam().complete(checkpoint())) << "won before the round was done";
        }
    }
    // The gestures of a whole undisturbed round (each round on the same seed deals alike).
    int gesturesOfARound()
    {
        begin();
        const int gestures = playToResult();
        EXPECT_TRUE(congratulationShown());
        EXPECT_TRUE(progress()->isPassedCheckpointID(GetParam().checkpoint));
        return gestures;
    }
    // Looping effects started since `from` (an index into the audio record) and still playing.
    static std::vector<std::string> loopsPlaying(std::size_t from)
    {
        const std::vector<eng::AudioCall>& calls = eng::AudioEngine::getInstance()->calls();
        std::vector<std::pair<unsigned, std::string>> loops;
        for (std::size_t i = from; i < calls.size(); ++i) {
            const eng::AudioCall& call = calls[i];
            if (call.op == "playEffect" && call.loop) loops.emplace_back(call.id, call.path);
            if (call.op == "stopAllEffects") loops.clear();
            if (call.op == "stopEffect") {
                loops.erase(
                    std::remove_if(loops.begin(), loops.end(), [&](const auto& l) { return l.first == call.id; }),
                    loops.end());
            }
        }
        std::vector<std::string> paths;
        for (const auto& loop : loops) paths.push_back(loop.second);
        return paths;
    }
    static std::size_t audioMark() { return eng::AudioEngine::getInstance()->calls().size(); }

    Move move;
    int pushes = 0;
};

TEST_P(LevelRounds, AScenePushedInTheIntroLeavesTheLevelWhereItWas)
{
    begin();
    for (float t = 0; t < 3.0f && eventCount("GameStartEvent") == 0; t += 0.1f) wait(0.1f);
    ASSERT_EQ(eventCount("GameStartEvent"), 1u);
    wait(0.3f);  // the level's own intro runs
    pushAndPop();
    playToResult();
    expectWon();
}

TEST_P(LevelRounds, AScenePushedInPlayLeavesTheLevelWhereItWas)
{
    const int gestures = gesturesOfARound();
    begin();
    playToResult([&](int n) {
        if (n == (gestures + 1) / 2) pushAndPop();
    });
    EXPECT_EQ(pushes, 1);
    expectWon();
}

TEST_P(LevelRounds, AScenePushedInTheEndingLeavesTheLevelWhereItWas)
{
    const int gestures = gesturesOfARound();
    begin();
    playToResult([&](int n) {
        if (n == gestures) pushAndPop();
    });
    EXPECT_EQ(pushes, 1);
    expectWon();
}

TEST_P(LevelRounds, LeavingMidPlayStopsEveryLoopTheLevelStarted)
{
    const int gestures = gesturesOfARound();
    const std::size_t mark = audioMark();
    begin();
    bool left = false;
    int made = 0;
    for (int moves = 0; moves < 40000 && !left && !congratulationShown(); ++moves) {
        const host::player::Step done = move(checkpoint());
        if (done.gesture && ++made == (gestures + 1) / 2) {
            qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDStart, 0);  // the back key's way
            left = true;
        }
        wait(done.then);
    }
    ASSERT_TRUE(left);
    wait(30.0f);
    EXPECT_EQ(running()->getName(), "StartScene");
    EXPECT_EQ(loopsPlaying(mark), std::vector<std::string>()) << "still playing 30 s after the level left";
}

TEST_P(LevelRounds, AReplayFindsTheBarAsTheFirstRoundDid)
{
    begin();
    const Bar atStart = bar();
    Bar inPlay;
    playToResult([&](int n) {
        if (n != 1) return;
        inPlay = bar();
        pushAndPop();  // a pushed scene in the first round changes nothing of the second
    });
    expectWon();
    const std::size_t mark = audioMark();
    wait(1.1f);
    ASSERT_TRUE(eng::input::tapNode("Button_next"));
    wait(2.5f);
    ASSERT_TRUE(eng::input::tapNode("spineRetry"));
    step();
    EXPECT_EQ(loopsPlaying(mark), std::vector<std::string>()) << "the first round's loops";
    qv::RandomSeed::setRunSeed(35);
    move = GetParam().player(kHands);
    events.clear();
    leaveTaskIntro();
    EXPECT_EQ(bar(), atStart) << "put back once when the first round ended";
    Bar replayed;
    playToResult([&](int n) {
        if (n == 1) replayed = bar();
    });
    EXPECT_EQ(replayed, inPlay);
    expectWon();
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelRounds, ::testing::ValuesIn(host::player::levels()),
                         [](const ::testing::TestParamInfo<Level>& level) { return std::string(level.param.name); });

}  // namespace
