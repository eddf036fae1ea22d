#pragma once
// The get-diamonds popover a top bar's diamond counter opens: watch a rewarded video for
// diamonds, or go and play the mini-games. The buttons do nothing while it animates.
#include <string>

#include "engine/Layout.h"
#include "template/ui/PopoverLayer.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

class DiamondAlertNode : public qv::PopoverContentNode {
public:
    // The concrete alert of this platform; none (logged) when its layout cannot be loaded.
    static qv::PopoverContentNode* create();

    void show() override {}
    void hide() override {}

    void overCallback(eng::Ref* sender);
    void watchCallback(eng::Ref* sender);
    void playCallback(eng::Ref* sender);

protected:
    bool animating = false;
};

class DiamondAndroidAlertNode : public eng::LayoutCallbackOwner, public qv::QVCcsFileInit, public DiamondAlertNode {
public:
    static const char* const kLayoutFile;  // "Ccs/Extension/Pack/IAP/DiamondAlertNode/DiamondAndroidAlertNode.csb"

    static DiamondAndroidAlertNode* create();
    static DiamondAndroidAlertNode* nodeWithCSLoader();

    std::function<void(eng::Ref*)> onLocateClickCallback(const std::string& name) override;
    void onEnter() override;
    void show() override;
    void hide() override;
};

QV_DECLARE_READER(DiamondAndroidAlertNode)
