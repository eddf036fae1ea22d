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

namespace qv {

// The code-built get-bonus button: off screen on entry, it pops in at its place 1 s later;
// a tap hides it and asks for the video at once.
class QVAdGetBonusNode : public eng::Node {
public:
    enum DropType : int {};

    static QVAdGetBonusNode* create();
    bool init() override;
    void onEnter() override;
    virtual DropType getDropType() const { return dropType; }
    virtual void setDropType(DropType type) { dropType = type; }
    virtual eng::Vec2 getTargetPosition() const { return targetPosition; }
    virtual void setTargetPosition(const eng::Vec2& p) { targetPosition = p; }

    void reload();
    // Back off screen, popping in again 1 s later (a hidden node stays hidden).
    void redropDiamond();
    void checkAndShowDropAnimation(float dt);
    void diamondButtonCallback(eng::Ref* sender, int event);

private:
    DropType dropType{};
    eng::Vec2 targetPosition;
    eng::Vec2 startPosition;
    bool firstEntry = false;
};

}  // namespace qv
