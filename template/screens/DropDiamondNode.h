#pragma once
// A diamond that falls onto its place a few seconds after its screen opens and rocks there;
// tapping it offers diamonds for a rewarded video. After a paid video it goes back to the top
// and falls again.
#include <string>

#include "engine/Layout.h"
#include "engine/Node.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
class EventListenerCustom;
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
