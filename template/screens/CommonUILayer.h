#pragma once
// The template's common top bar of game screens: navigation buttons the owning screen wires,
// the mini-game, more-games and add-diamonds buttons it handles itself, the diamond counter
// with its fly-in when a reward arrives, and the daily-bonus badge. Room at the top is kept
// for the banner. Made only from layouts that embed a node of this class.
#include <string>

#include "engine/Actions.h"
#include "engine/Layout.h"
#include "engine/Node.h"
#include "template/nodes/TemplateNode.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
class ActionTimeline;
class EventCustom;
class EventListenerCustom;
namespace ui {
class Button;
}
}  // namespace eng

class CommonUILayer : public eng::LayoutCallbackOwner,
                      public qv::QVCcsFileInit,
                      public eng::Layer,
                      public eng::ActionTweenDelegate {
public:
    static const char* const kLayoutFile;      // "Ccs/Extension/UICommon/CommonUILayer/CommonUILayer.csb"
    static const char* const kFlyDiamondFile;  // "Ccs/Extension/UICommon/CommonUILayer/FlyDiamondNode.csb"

    static CommonUILayer* create();
    // Read once per layer, when its layout has loaded.
    static void setUseNewCommonUISetting(bool on);

    std::function<void(eng::Ref*)> onLocateClickCallback(const std::string& name) override;
    void onEnter() override;
    void onExit() override;

    virtual eng::ui::Button* getBackButton() const { return backButton; }
    virtual void setBackButton(eng::ui::Button* b) { backButton = b; }
    virtual eng::ui::Button* getNextButton() const { return nextButton; }
    virtual void setNextButton(eng::ui::Button* b) { nextButton = b; }
    virtual eng::ui::Button* getCloseButton() const { return closeButton; }
    virtual void setCloseButton(eng::ui::Button* b) { closeButton = b; }
    virtual eng::ui::Button* getSkipButton() const { return skipButton; }
    virtual void setSkipButton(eng::ui::Button* b) { skipButton = b; }
    virtual eng::ui::Button* getMiniGameButton() const { return miniGameButton; }
    virtual void setMiniGameButton(eng::ui::Button* b) { miniGameButton = b; }
    virtual eng::ui::Button* getMoreButton() const { return moreButton; }
    virtual void setMoreButton(eng::ui::Button* b) { moreButton = b; }
    virtual eng::ui::Button* getCoinBtn() const { return coinButton; }
    virtual void setCoinBtn(eng::ui::Button* b) { coinButton = b; }

    void initWithCSFile() override;
    void updateTweenAction(float value, const std::string& key) override;

    // Sizes the top panels for the banner (its height plus the safe-area inset), or to 0.
    void showAD(bool show);
    void loadRewardBonusTody();
    void popAnimation();
    void hide();

    void createDiamond(eng::EventCustom* event);
    void delayCreateDiamond(float dt);
    void createDiamondCallback(float dt);
    void onRefreshDiamond(float dt);
    // A balance that rose without a fly-in gets one after a second.
    void catchUpDiamonds(float dt);

    void miniGameCallback(eng::Ref* sender);
    void moreCallback(eng::Ref* sender);
    void buyDiamondCallback(eng::Ref* sender);

private:
    int shownDiamonds();
    eng::Node* named(const std::string& name, const char* function, int line);

    eng::ui::Button* backButton = nullptr;
    eng::ui::Button* nextButton = nullptr;
    eng::ui::Button* closeButton = nullptr;
    eng::ui::Button* skipButton = nullptr;
    eng::ui::Button* miniGameButton = nullptr;
    eng::ui::Button* moreButton = nullptr;
    eng::ui::Button* coinButton = nullptr;
    eng::EventListenerCustom* diamondListener = nullptr;
    eng::ActionTimeline* layoutTimeline = nullptr;
    float unmatched = 0;  // how long the balance has been above the counter with nothing flying
    qv::tpl::ScreenDraws draws;
};

QV_DECLARE_READER(CommonUILayer)
