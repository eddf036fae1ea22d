#pragma once
// The five-star review prompt after a checkpoint's congratulation screen. Four or five stars
// lead to the store's rating page, one to three get a thank-you; the check box turns the
// prompt off for good. Confirming always closes it and runs the opener's callback.
#include <functional>
#include <map>
#include <string>

#include "engine/Layout.h"
#include "engine/Node.h"
#include "engine/Widgets.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace qv {

class RatingLayer : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    ENG_CREATE_FUNC(RatingLayer)
    void onEnter() override { eng::Layer::onEnter(); }
    void onExit() override { eng::Layer::onExit(); }

    // The prompt, or null when the player or the configuration turned it off.
    static RatingLayer* layerWithCSLoader();
    void initAndOpen(const std::function<void()>& callback);

    void onClickButtonStar(int stars);
    void onClickButtonCheck();
    void onClickButtonClose();
    void fixLanguageSprite();

    int getStarCount() const { return starCount; }
    bool getShowAgain() const { return showAgain; }

private:
    eng::ui::Button* buttonClose = nullptr;
    eng::ui::Button* buttonCheck = nullptr;
    std::map<int, eng::ui::Button*> starButtons;
    std::function<void()> closeCallback;
    bool showAgain = true;
    int starCount = 0;
};

QV_DECLARE_READER(RatingLayer)

}  // namespace qv
