#pragma once
// A how-to-play card scene: a title, a card node, a play button and fireworks, leading on
// to a next scene.

#include <functional>
#include <string>

#include "engine/Layout.h"
#include "engine/Node.h"
#include "engine/Timeline.h"
#include "template/ui/PNIAPScene.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

class CommonInstructionScene : public PNIAPScene, public eng::LayoutCallbackOwner, public qv::QVCcsFileInit {
public:
    using SceneCreator = std::function<eng::Scene*()>;

    static constexpr const char* kLayoutPath = "Ccs/UICommon/CommonInstructionScene/CommonInstructionScene.csb";
    static constexpr const char* kPlacement = "TaskIntroScene";
    static constexpr const char* kBannerPlacement = "TaskIntroToTask";
    static constexpr const char* kFireworkFile = "Particles/FlowerFirework.plist";
    static constexpr int kNodeTag = 1;

    // A new scene holding the layout loaded at the window size (z order 0, tag 1), given
    // the four values. nullptr when the layout does not load as this class.
    static eng::Scene* scene(const std::string& title, eng::Node* card, SceneCreator nextSceneCreator, bool push);
    ENG_CREATE_FUNC(CommonInstructionScene)
    bool init() override;
    ~CommonInstructionScene() override;

    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;

    virtual const std::string& getTitle() const { return m_title; }
    virtual void setTitle(const std::string& title) { m_title = title; }
    virtual const SceneCreator& getNextSceneCreator() const { return m_nextSceneCreator; }
    virtual void setNextSceneCreator(SceneCreator creator) { m_nextSceneCreator = std::move(creator); }
    virtual eng::Node* getCard() const { return m_card; }
    virtual void setCard(eng::Node* card);
    virtual bool getBPush() const { return m_push; }
    virtual void setBPush(bool push) { m_push = push; }

    std::function<void(eng::Ref*)> onLocateClickCallback(const std::string& name) override;
    void closeCallback(eng::Ref* sender);
    void playCallback(eng::Ref* sender);

    // The scene's timeline (nullptr until the layout's timeline was read).
    eng::ActionTimeline* getTimeline() const { return m_timeline; }
    // Fireworks started by the "emitter" frame event so far.
    int getFireworkCount() const { return m_fireworks; }
    // With a native ad below it: the card panel at 0.9, the ad asked for at the bottom, the
    // card shrunk to the room left above the ad and the panel centred in that room.
    void layoutForNativeAd();

private:
    void onFrameEvent(const std::string& name);
    void launchFirework(int index);

    std::string m_title;
    SceneCreator m_nextSceneCreator;
    eng::Node* m_card = nullptr;
    bool m_push = false;
    eng::ActionTimeline* m_timeline = nullptr;
    int m_fireworks = 0;
};

QV_DECLARE_READER(CommonInstructionScene)
