#pragma once
// A diamond that falls onto its place a few seconds after its screen opens and rocks there;
// tapping it offers diamonds for a rewarded video. After a paid video it goes back to the top
// and falls again.
#include <memory>
#include <string>

#include "engine/Layout.h"
#include "engine/Node.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
class EventListenerCustom;
}
namespace WendaroDraw {
class CPPopUpPopLayer;
}

class DropDiamondNode : public eng::LayoutCallbackOwner, public qv::QVCcsFileInit, public eng::Node {
public:
    static const char* const kLayoutFile;  // "Ccs/Extension/AdModule/DropDiamondNode/DropDiamondNode.csb"

    static DropDiamondNode* create();
    ~DropDiamondNode() override;

    std::function<void(eng::Ref*)> onLocateClickCallback(const std::string& name) override;
    void onEnter() override;
    void onExit() override;
    virtual eng::Vec2 getTargetPosition() const { return targetPosition; }
    virtual void setTargetPosition(const eng::Vec2& p) { targetPosition = p; }

    // Restarts the 3 s wait before the fall.
    void reload();
    void checkAndShowDropAnimation(float dt);
    void showVideo(eng::Ref* sender);

private:
    void removeListener();

    eng::Vec2 targetPosition;
    eng::Vec2 startPosition;
    eng::EventListenerCustom* listener = nullptr;
};

QV_DECLARE_READER(DropDiamondNode)

namespace qv {

// The code-built drop node of a named screen: a diamond or a coin that falls from above the
// window after the screen's configured delay (unless its show setting is off), confirms in a
// warning pop-up and asks for a video whose diamonds it credits itself on the dismissal.
class DropDiamondNode : public eng::Node {
public:
    enum DropType : int {};  // 0 diamond, 1 coin

    static DropDiamondNode* create(const std::string& screenName);
    ~DropDiamondNode() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    virtual DropType getDropType() const { return dropType; }
    virtual void setDropType(DropType type) { dropType = type; }
    virtual eng::Vec2 getTargetPosition() const { return targetPosition; }
    virtual void setTargetPosition(const eng::Vec2& p) { targetPosition = p; }

    // Reads "isShow_VideoBtn_<screen>Screen" and "time_VideoBtnShow_<screen>Screen": hidden for
    // good, or the fall that many seconds from now.
    void reload();
    void checkAndShowDropAnimation(float dt);
    // Back to the start, falling again after the delay.
    void redropDiamond(eng::Ref* object = nullptr);
    void diamondButtonCallback(eng::Ref* sender, int event);
    void watchVideo();
    void cancelWatchVideo();

    // The confirmation pop-up between a tap and a choice (none otherwise).
    WendaroDraw::CPPopUpPopLayer* getWarningLayer() const { return warningLayer; }

private:
    void buildLook();
    void forgetWarning();

    DropType dropType{};
    eng::Vec2 targetPosition;
    eng::Vec2 startPosition;
    std::string screenName;
    bool firstEntry = false;
    WendaroDraw::CPPopUpPopLayer* warningLayer = nullptr;      // held while remembered
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);  // the confirmation's buttons check it
};

}  // namespace qv
