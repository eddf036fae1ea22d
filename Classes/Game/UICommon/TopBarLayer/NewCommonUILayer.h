#pragma once
// The bar of buttons across the top of a checkpoint (next, mini-game, more games, close,
// skip, diamonds) with the diamond counter. Levels reach its buttons through the getters to
// hide them or to place their own nodes beside them.
#include <random>
#include <string>

#include "engine/Actions.h"
#include "engine/Layout.h"
#include "engine/Node.h"
#include "engine/Widgets.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
class ActionTimeline;
class EventCustom;
}  // namespace eng

namespace qv {

#define QV_TOPBAR_BUTTON(name, member)              \
public:                                             \
    virtual eng::ui::Button* get##name() const      \
    {                                               \
        return member;                              \
    }                                               \
    virtual void set##name(eng::ui::Button* button) \
    {                                               \
        member = button;                            \
    }

class NewCommonUILayer : public eng::LayoutCallbackOwner,
                         public QVCcsFileInit,
                         public eng::Layer,
                         public eng::ActionTweenDelegate {
public:
    ENG_CREATE_FUNC(NewCommonUILayer)
    std::function<void(eng::Ref*)> onLocateClickCallback(const std::string& name) override;
    void onEnter() override;
    void onExit() override { eng::Layer::onExit(); }

    QV_TOPBAR_BUTTON(BackButton, backButton)
    QV_TOPBAR_BUTTON(NextButton, nextButton)
    QV_TOPBAR_BUTTON(CloseButton, closeButton)
    QV_TOPBAR_BUTTON(SkipButton, skipButton)
    QV_TOPBAR_BUTTON(MiniGameButton, miniGameButton)
    QV_TOPBAR_BUTTON(MoreButton, moreButton)
    QV_TOPBAR_BUTTON(CoinBtn, coinBtn)

public:
    void initWithCSFile() override;
    void updateTweenAction(float value, const std::string& key) override;

    // Keeps the top panels below the banner (its height) or gives them none.
    void showAD(bool show);
    void miniGameCallback(eng::Ref* sender);
    void moreCallback(eng::Ref* sender);
    void buyDiamondCallback(eng::Ref* sender);

    // Flies the diamonds won since the counter was last written up to the counter.
    void createDiamond(eng::EventCustom* event);
    void delayCreateDiamond(float dt);
    void createDiamondCallback(float dt);
    void onRefreshDiamond(float dt);
    // How far apart, in seconds, the diamonds of a difference fly.
    static float flyingInterval(int difference);

    void popAnimation();
    void hide();

private:
    eng::ui::Button* backButton = nullptr;
    eng::ui::Button* nextButton = nullptr;
    eng::ui::Button* closeButton = nullptr;
    eng::ui::Button* skipButton = nullptr;
    eng::ui::Button* miniGameButton = nullptr;
    eng::ui::Button* moreButton = nullptr;
    eng::ui::Button* coinBtn = nullptr;
    eng::ActionTimeline* uiTimeline = nullptr;
    int shownDiamonds = 0;
    std::mt19937 scatter;  // where the flying diamonds start; seeded when the bar is built
};

#undef QV_TOPBAR_BUTTON

QV_DECLARE_READER(NewCommonUILayer)

}  // namespace qv
