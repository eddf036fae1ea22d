#pragma once
// A second result screen of the congratulation family with one "next" button in two
// placements (top or bottom), laid out in "Ccs/CommonUI/DisplayInterface.csb".
#include <string>

#include "engine/Layout.h"
#include "engine/Node.h"
#include "engine/Widgets.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace qv {

class DisplayInterface : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    ENG_CREATE_FUNC(DisplayInterface)
    std::function<void(eng::Ref*)> onLocateClickCallback(const std::string& name) override;
    void onEnter() override;

    virtual eng::ui::Button* getNextButton() const { return nextButton; }
    virtual void setNextButton(eng::ui::Button* b) { nextButton = b; }
    virtual eng::ui::Button* getShareButton() const { return shareButton; }
    virtual void setShareButton(eng::ui::Button* b) { shareButton = b; }
    virtual eng::ui::Button* getTopNextButton() const { return topNextButton; }
    virtual void setTopNextButton(eng::ui::Button* b) { topNextButton = b; }

    // top: the next button at the top ("next_top"); else the bottom one ("DisplayAct").
    void showDisplayLayer(bool top);
    void shareCallback(eng::Ref* sender);
    void moreCallback(eng::Ref* sender);
    void t4488qCallback(eng::Ref* sender);

private:
    void addBrandLogo();

    eng::ui::Button* nextButton = nullptr;
    eng::ui::Button* shareButton = nullptr;
    eng::ui::Button* topNextButton = nullptr;
};

QV_DECLARE_READER(DisplayInterface)

}  // namespace qv
