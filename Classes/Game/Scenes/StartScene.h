#pragma once
// The title scene (scene id 1). Its creation loads the language table and, once per
// process, every data table. From it the player opens the story, the mini-games, the
// more-games list, the promotion page, the privacy policy, the shortcut prompt and the
// music switch.
#include <functional>
#include <mutex>

#include "engine/Layout.h"
#include "template/ui/PNIAPScene.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

class StartScene : public eng::LayoutCallbackOwner, public qv::QVCcsFileInit, public PNIAPScene {
public:
    ENG_CREATE_FUNC(StartScene)
    // A scene holding the start scene layout; openMission opens the mission screen on entry.
    // Without the layout the scene comes back empty.
    static eng::Scene* scene(bool openMission);
    // The mini-game menu's scene builder, handed in by the mini-game shell.
    static void setMiniGameSceneFactory(std::function<eng::Scene*()> factory);

    bool init() override;
    void initWithCSFile() override;
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(eng::KeyCode code, eng::Event* event) override;
    std::function<void(eng::Ref*)> onLocateClickCallback(const std::string& name) override;

    void onClickButtonStory();
    void onClickButtonMission();
    void miniGameCallback(eng::Ref* sender);
    void moreCallback(eng::Ref* sender);
    void t4488qCallback(eng::Ref* sender);
    void PrivacyPolicyCallback(eng::Ref* sender);
    void shortcutCallback(eng::Ref* sender);
    void showShortcutBtn(eng::Ref* sender);
    void MusicCallback(eng::Ref* sender);
    // The check-box form of the music switch (state 1: the box is ticked, music off).
    void musicCallback(eng::Ref* sender, int state);
    void openLinkerByParam(eng::EventCustom* event);
    // A layout check: "TestNode1" to "TestNode3" each glide `distance` points to the right in
    // 1.2 s (negative: to the left); a node the layout lacks is skipped.
    void onClickTestButton(int distance);
    void updateScene(float);

    bool getOpenMission() const { return openMission; }
    void setOpenMission(bool on) { openMission = on; }
    bool getResourceLoadIndicator();
    void setResourceLoadIndicator(bool on);

private:
    void onTimelineFrame(const std::string& name);

    bool openMission = false;
    eng::EventListenerCustom* openLinkListener = nullptr;
    std::mutex resourceMutex;
    bool resourceLoaded = false;
};

QV_DECLARE_READER(StartScene)
