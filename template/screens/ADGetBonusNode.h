#pragma once
// A button on a screen that offers gems for a rewarded video: it breathes in place, confirms
// with a common alert and hides once the video starts. Its owner calls reload() to pop it in.
#include <string>

#include "engine/Layout.h"
#include "engine/Node.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

class ADGetBonusNode : public eng::LayoutCallbackOwner, public qv::QVCcsFileInit, public eng::Node {
public:
    static const char* const kLayoutFile;  // "Ccs/Extension/AdModule/ADGetBonusNode/ADGetBonusNode.csb"

    static ADGetBonusNode* create();

    std::function<void(eng::Ref*)> onLocateClickCallback(const std::string& name) override;
    void onEnter() override;
    virtual eng::Vec2 getTargetPosition() const { return targetPosition; }
    virtual void setTargetPosition(const eng::Vec2& p) { targetPosition = p; }

    // One pop-in check, 3 s from now (an earlier one is dropped).
    void reload();
    void checkAndShowDropAnimation(float dt);
    void showVideo(eng::Ref* sender);

private:
    eng::Vec2 targetPosition;
};

QV_DECLARE_READER(ADGetBonusNode)
