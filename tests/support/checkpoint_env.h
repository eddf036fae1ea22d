#pragma once
// Fixture of the checkpoint framework's tests: the story screens' window and records, the
// packaged sample assets, a fresh player, and a player's hands (the host's own where they
// serve): dragging tray tools onto their targets and tapping through the task intro and the
// result screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/DataTable/DataManager.h"
#include "Game/DataTable/LanguageDataTable.h"
#include "Game/UICommon/CongratulationLayer/CongratulationLayer.h"
#include "Game/UICommon/ToolsBarLayer/ToolsBarLayer.h"
#include "extension/utils/QVDragToRectToolHelper.h"
#include "host/LevelPlayer.h"
#include "host/ScenePlay.h"
#include "support/story_env.h"
#include "template/jni/KRJni.h"
#include "template/services/AppConfig.h"

namespace checkpoint_test {

class CheckpointEnv : public story_test::StoryEnv {
protected:
    void SetUp() override
    {
        StoryEnv::SetUp();
        resetAll(foundation_test::sampleAssets());
        startEngine();
        qv::DataManager* data = qv::DataManager::getInstance();
        data->init();
        qv::LanguageDataTable::getInstance()->loadData();
        data->loadDataTable();
        AppConfig::resetHostAnswers();
    }
    void TearDown() override
    {
        AppConfig::resetHostAnswers();
        StoryEnv::TearDown();
    }

    static void rating(bool on)
    {
        AppConfigAnswers answers;
        answers.isRatingPage = on;
        AppConfig::setHostAnswers(answers);
    }
    static qv::UserInfo* progress() { return qv::DataManager::getInstance()->getUserInfo(); }
    static qv::CheckpointBase* checkpoint() { return layerOf<qv::CheckpointBase>(); }

    // Runs the checkpoint scene as the first scene.
    qv::CheckpointBase* open(int checkpointId)
    {
        eng::Director::getInstance()->runWithScene(qv::CheckpointBase::scene(checkpointId));
        step(2);
        return checkpoint();
    }
    // The player goes on from the task intro (its button waits for the banner delay).
    static void leaveIntro()
    {
        ASSERT_TRUE(eng::input::tapNode("NextButton"));
        wait(0.7f);
    }

    // The task intro's own next button (a level may have a "NextButton" of its own).
    static void leaveTaskIntro()
    {
        eng::Node* intro = find("LabelTask");
        eng::Node* next = intro != nullptr ? intro->findDescendantByName("NextButton") : nullptr;
        ASSERT_NE(next, nullptr);
        eng::input::tap(worldCentre(next));
        wait(0.7f);
    }

    static eng::Vec2 worldCentre(eng::Node* node) { return host::centreOf(node); }
    static eng::Vec2 worldPosition(eng::Node* node) { return host::worldOf(node); }
    // The checkpoint's level layer as that class, or null.
    template <class Level>
    static Level* levelAs()
    {
        qv::CheckpointBase* cp = checkpoint();
        return cp != nullptr ? dynamic_cast<Level*>(cp->getLevelLayer()) : nullptr;
    }
    // The tray's drag helper of a tool id, or null.
    static QVDragToRectToolHelper* trayTool(int id)
    {
        qv::CheckpointBase* cp = checkpoint();
        return cp != nullptr && cp->toolsBarLayer != nullptr ? cp->toolsBarLayer->getDragNode(id) : nullptr;
    }
    // Picks the tool at its icon and lets it go at the target's centre.
    static void drag(QVDragToRectToolHelper* tool, eng::Node* target)
    {
        const eng::Vec2 from = worldPosition(tool->getBaseNode());
        const eng::Vec2 to = worldCentre(target);
        eng::input::touchBegan(1, from);
        eng::input::touchMoved(1, to);
        eng::input::touchEnded(1, to);
    }
    // Picks the tool, brings its icon (wherever the pick put it) onto the target's centre and
    // rubs there with `moves` small moves before letting go.
    static void rub(QVDragToRectToolHelper* tool, eng::Node* target, int moves)
    {
        host::player::rub(tool, target, moves);
    }
    // The tray's tool that answers touches now, or null.
    static QVDragToRectToolHelper* usableTool() { return host::player::usableTool(checkpoint()); }
    static bool congratulationShown()
    {
        qv::CheckpointBase* cp = checkpoint();
        return cp != nullptr && cp->getCongratulationLayer() != nullptr && cp->getCongratulationLayer()->isVisible();
    }

    // Mission-name reports, in order, as "begin <name>" / "done <name>".
    static std::vector<std::string> missionReports()
    {
        std::vector<std::string> out;
        for (const KRJavaCall& call : KRJavaCallLog::calls()) {
            if (call.method == "onMissionBegin" && !call.args.empty()) out.push_back("begin " + call.args[0]);
            if (call.method == "onMissionCompleted" && !call.args.empty()) out.push_back("done " + call.args[0]);
        }
        return out;
    }
};

}  // namespace checkpoint_test
