#pragma once
// Fixture of the story screens' tests: a 320 x 480 window, a clean engine and settings store,
// a record of every custom event posted, and the frame loop driven as a player's device does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Node.h"
#include "engine/Trace.h"
#include "extension/utils/SoundManager.h"
#include "support/foundation_env.h"
#include "template/jni/KRJni.h"

namespace story_test {

class StoryEnv : public foundation_test::GameEnv {
protected:
    void SetUp() override
    {
        foundation_test::GameEnv::SetUp();
        startEngine();
    }
    void TearDown() override
    {
        eng::trace::removeObserver(observer);
        eng::Director::getInstance()->reset();
    }

    // The window, the event record and the sound switch back to a fresh launch.
    void startEngine()
    {
        auto* director = eng::Director::getInstance();
        view = eng::GLView::create("story");
        view->setFrameSize(320, 480);
        view->setDesignResolutionSize(320, 480, eng::ResolutionPolicy::EXACT_FIT);
        director->setOpenGLView(view);
        qv::SoundManager::getInstance()->enabled = true;
        setLanguage(eng::LanguageType::ENGLISH);
        KRJavaCallLog::clear();
        eng::messageBoxRecords().clear();
        events.clear();
        eng::trace::removeObserver(observer);
        observer = eng::trace::addObserver([this](const eng::TraceEvent& e) {
            if (e.kind == eng::TraceEvent::Kind::CustomEvent) events.push_back(e.name);
            if (e.kind == eng::TraceEvent::Kind::SceneRun || e.kind == eng::TraceEvent::Kind::SceneReplace)
                scenes.push_back(e.name);
        });
    }

    // A plain running scene to host layers under test.
    eng::Scene* runBlankScene()
    {
        eng::Scene* scene = eng::Scene::create();
        scene->setName("blank");
        eng::Director::getInstance()->runWithScene(scene);
        step();
        return scene;
    }

    static void step(int frames = 1) { eng::Director::getInstance()->advance(frames, 1.0f / 60); }
    static void wait(float seconds) { eng::Director::getInstance()->advanceTime(seconds); }

    size_t eventCount(const std::string& name) const
    {
        size_t n = 0;
        for (const auto& e : events) n += e == name;
        return n;
    }
    static size_t javaCalls(const std::string& method) { return KRJavaCallLog::count(method); }
    static size_t effects(const std::string& path)
    {
        return eng::AudioEngine::getInstance()->countCalls("playEffect", path);
    }
    static eng::Node* find(const std::string& name)
    {
        auto* director = eng::Director::getInstance();
        eng::Node* found = nullptr;
        if (director->getRunningScene()) found = director->getRunningScene()->findDescendantByName(name);
        if (!found && director->getNotificationNode())
            found = director->getNotificationNode()->findDescendantByName(name);
        return found;
    }
    // The first node of that class in the running scene.
    template <class T>
    static T* layerOf()
    {
        T* found = nullptr;
        if (running() == nullptr) return nullptr;
        eng::visitPreOrder(running(), [&](eng::Node* n) {
            if (found == nullptr) found = dynamic_cast<T*>(n);
        });
        return found;
    }
    static eng::Node* running() { return eng::Director::getInstance()->getRunningScene(); }

    static void setLanguage(eng::LanguageType language) { app().setCurrentLanguage(language); }
    static toolkit_test::TestApp& app()
    {
        static toolkit_test::TestApp instance;  // the newest application is the instance
        return instance;
    }

    eng::GLView* view = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> scenes;
    int observer = -1;
};

}  // namespace story_test

#include "Game/DataTable/DataManager.h"
#include "Game/SceneManager.h"

namespace story_test {

// The story screens on the packaged sample assets, with a fresh player and the tables
// loaded again; checkpoint scene requests are recorded instead of built.
class StoryScreens : public StoryEnv {
protected:
    void SetUp() override
    {
        StoryEnv::SetUp();
        resetAll(foundation_test::sampleAssets());
        startEngine();
        freshPlayer();
        qv::SceneManager::getInstance()->setSceneFactory(qv::kSceneIDCheckpointFirst, [this](int checkpointID) {
            checkpointRequests.push_back(checkpointID);
            eng::Scene* scene = eng::Scene::create();
            scene->setName("CheckpointScene");
            return scene;
        });
    }

    // A first launch: empty settings store, progress read again, tables loaded again.
    static void freshPlayer()
    {
        qv::DataManager* data = qv::DataManager::getInstance();
        data->init();
        qv::LanguageDataTable::getInstance()->loadData();
        data->loadDataTable();
    }
    static qv::UserInfo* progress() { return qv::DataManager::getInstance()->getUserInfo(); }
    static void passCheckpoints(int count)
    {
        for (int i = 0; i < count; ++i) progress()->passCheckpoint(1003 + i);
    }
    // Lets a requested scene switch (0.1 s fade) finish.
    static void settle() { wait(0.3f); }

    std::vector<int> checkpointRequests;
};

}  // namespace story_test
