// Scene switches by id and the sound manager's enabled flag.
#include <gtest/gtest.h>

#include <vector>

#include "Game/SceneManager.h"
#include "engine/Director.h"
#include "engine/Trace.h"
#include "extension/utils/SoundManager.h"
#include "support/foundation_env.h"

namespace {

// Keeps a copy of the event's kind and name, so a test can examine a switch after the trace call
// has returned.
struct Recorded {
    eng::TraceEvent::Kind kind;
    std::string name;
};

class SceneSwitch : public foundation_test::GameEnv {
protected:
    void SetUp() override
    {
        GameEnv::SetUp();
        resetAll(foundation_test::sampleAssets());
        // Records only the events that run or replace a scene, so an empty list means no switch
        // happened at all.
        observer = eng::trace::addObserver([this](const eng::TraceEvent& e) {
            if (e.kind == eng::TraceEvent::Kind::SceneRun || e.kind == eng::TraceEvent::Kind::SceneReplace) {
                switches.push_back({e.kind, e.name});
            }
        });
        // Stands in for the real drama scene: it notes the argument it was built with and returns
        // a bare scene that tests recognise by name.
        qv::SceneManager::getInstance()->setSceneFactory(qv::kSceneIDDrama, [this](int drama) {
            dramaArguments.push_back(drama);
            eng::Scene* scene = eng::Scene::create();
            scene->setName("DramaScene");
            return scene;
        });
    }
    void TearDown() override
    {
        // The observer and the drama factory both capture this fixture, so they are removed before
        // it is destroyed.
        eng::trace::removeObserver(observer);
        qv::SceneManager::getInstance()->setSceneFactory(qv::kSceneIDDrama, nullptr);
        eng::Director::getInstance()->reset();
    }

    // Advances whole frames of 1/60 s, so six steps make 0.1 s.
    void steps(int n) { eng::Director::getInstance()->advance(n, 1.0f / 60.0f); }
    eng::Scene* running() { return eng::Director::getInstance()->getRunningScene(); }

    int observer = 0;
    std::vector<Recorded> switches;
    std::vector<int> dramaArguments;
};

TEST_F(SceneSwitch, FirstSceneRunsDirectlyAndLaterOnesFade)
{
    auto* scenes = qv::SceneManager::getInstance();
    scenes->replaceSceneByID(qv::kSceneIDStart, 0);
    // The switch shows only after a frame, so each request is followed by at least one step before
    // the running scene is read.
    steps(1);
    ASSERT_NE(running(), nullptr);
    EXPECT_EQ(running()->getName(), "StartScene");
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].kind, eng::TraceEvent::Kind::SceneRun);

    scenes->replaceSceneByID(qv::kSceneIDDrama, 2);
    steps(1);
    // While the fade lasts, the running scene is the transition itself and not the drama scene.
    auto* fade = dynamic_cast<eng::TransitionFade*>(running());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.1f);
    EXPECT_EQ(fade->getFadeColor(), eng::Color3B::BLACK);
    // Six frames cover the fade's 0.1 s, after which the target scene has taken its place.
    steps(6);
    ASSERT_NE(running(), nullptr);
    EXPECT_EQ(running()->getName(), "DramaScene");
    EXPECT_EQ(dramaArguments, (std::vector<int>{2}));
}

TEST_F(SceneSwitch, SameSceneIdBuildsAFreshSceneEachTime)
{
    auto* scenes = qv::SceneManager::getInstance();
    scenes->replaceSceneByID(qv::kSceneIDDrama, 2);
    steps(1);
    eng::Scene* first = running();
    scenes->replaceSceneByID(qv::kSceneIDDrama, 2);
    // Covers the six frames of a 0.1 s fade with two to spare. The first scene may be gone by
    // then, so its pointer is only compared, not followed.
    steps(8);
    ASSERT_NE(running(), nullptr);
    EXPECT_NE(running(), first);
    EXPECT_EQ(running()->getName(), "DramaScene");
    EXPECT_EQ(dramaArguments, (std::vector<int>{2, 2}));
}

TEST_F(SceneSwitch, KeptIdAndUnknownIdsChangeNothing)
{
    auto* scenes = qv::SceneManager::getInstance();
    scenes->replaceSceneByID(static_cast<qv::eSceneID>(0), 0);
    EXPECT_TRUE(eng::logContains("replace the same scene!"));
    // Tries a negative id, 20, which is just past the 19 used as a checkpoint elsewhere, and one
    // far out of range.
    for (int id : {-1, 20, 1000}) {
        scenes->replaceSceneByID(static_cast<qv::eSceneID>(id), 1);
    }
    // Checkpoint ids without a scene builder: nothing is built either.
    scenes->setSceneFactory(qv::kSceneIDCheckpointFirst, nullptr);
    scenes->replaceSceneByID(static_cast<qv::eSceneID>(5), 1005);
    scenes->replaceSceneToCheckpointByOtherApp(1005);
    steps(2);
    EXPECT_EQ(running(), nullptr);
    // Together with the null running scene, this rules out a switch that came and went between the
    // steps.
    EXPECT_TRUE(switches.empty());
}

TEST_F(SceneSwitch, OtherAppEntryCrossFadesIntoTheCheckpoint)
{
    std::vector<int> checkpoints;
    auto* scenes = qv::SceneManager::getInstance();
    // One builder, registered under the first checkpoint's id, serves the other checkpoints too,
    // as the request for id 19 below shows. It writes to a local vector, so it has to be
    // unregistered before the test returns.
    scenes->setSceneFactory(qv::kSceneIDCheckpointFirst, [&](int id) {
        checkpoints.push_back(id);
        return eng::Scene::create();
    });
    scenes->replaceSceneByID(qv::kSceneIDStart, 0);
    steps(1);
    scenes->replaceSceneToCheckpointByOtherApp(1018);
    steps(1);
    auto* cross = dynamic_cast<eng::TransitionCrossFade*>(running());
    ASSERT_NE(cross, nullptr);
    EXPECT_FLOAT_EQ(cross->getDuration(), 0.1f);
    // Asked for while the cross-fade is still under way. No step follows, yet 1019 is expected in
    // the list, so the scene is built during the call and not on the next frame.
    scenes->replaceSceneByID(static_cast<qv::eSceneID>(19), 1019);
    EXPECT_EQ(checkpoints, (std::vector<int>{1018, 1019}));
    scenes->setSceneFactory(qv::kSceneIDCheckpointFirst, nullptr);
}

class Sound : public foundation_test::GameEnv {
protected:
    void SetUp() override
    {
        // The manager is a singleton that outlives each test, so it is initialised both before and
        // after, to keep a changed flag from carrying over.
        GameEnv::SetUp();
        qv::SoundManager::getInstance()->init();
    }
    void TearDown() override { qv::SoundManager::getInstance()->init(); }
    eng::AudioEngine* audio() { return eng::AudioEngine::getInstance(); }
};

TEST_F(Sound, EnabledManagerPlaysEffectsMusicAndClicks)
{
    auto* sound = qv::SoundManager::getInstance();
    // The second argument of 1 asks for looping, which the recorded call must show at the end of
    // the test.
    sound->playSound("sound/touch.mp3", 1);
    sound->playButtonSound();
    sound->playBgSound();
    sound->setBgVolume(0.3f);
    EXPECT_EQ(audio()->countCalls("playEffect", "sound/touch.mp3"), 1u);
    EXPECT_EQ(audio()->countCalls("playEffect", "sound/sub_button.mp3"), 1u);
    EXPECT_EQ(audio()->getBackgroundMusicPath(), "sound/Whistle.mp3");
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.3f);
    bool looped = false;
    for (const auto& call : audio()->calls()) {
        // The count above has proved there is just one such call, so the flag read here belongs to
        // it.
        if (call.op == "playEffect" && call.path == "sound/touch.mp3") looped = call.loop;
    }
    EXPECT_TRUE(looped);
}

TEST_F(Sound, DisabledManagerStaysSilentButStillStops)
{
    auto* sound = qv::SoundManager::getInstance();
    sound->playButtonSound();  // an effect started while enabled
    sound->playBgSound();
    sound->enabled = false;
    // Forgets the calls made while enabled, so the counts below cover the disabled phase alone.
    audio()->clearCalls();
    sound->playSound("sound/touch.mp3", 0);
    sound->playButtonSound();
    sound->playBgSound();
    sound->setBgVolume(0.5f);
    EXPECT_EQ(audio()->countCalls("playEffect"), 0u);
    EXPECT_EQ(audio()->countCalls("playBackgroundMusic"), 0u);
    EXPECT_EQ(audio()->countCalls("setBackgroundMusicVolume"), 0u);
    // Stopping ignores the flag, so music and effects begun before the manager was disabled can
    // still be silenced.
    sound->stopBgSound();
    sound->stopCurSound();
    EXPECT_EQ(audio()->countCalls("stopBackgroundMusic"), 1u);
    EXPECT_EQ(audio()->countCalls("stopAllEffects"), 1u);
}

TEST_F(Sound, StopBeforeAnyEffectDoesNothing)
{
    // With no effect played since initialisation there is nothing to stop, and the call must not
    // reach the audio engine.
    qv::SoundManager::getInstance()->stopCurSound();
    EXPECT_EQ(audio()->countCalls("stopAllEffects"), 0u);
}

}  // namespace
