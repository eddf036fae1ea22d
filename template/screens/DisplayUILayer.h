#pragma once
// The template's well-done display overlay shown after a finished task: crowd sound,
// particles and the display animation, then next and restart answer taps (a second later,
// when the screen's interstitial is planned). It also carries share, more-games, the
// promotion-brand logo when configured and the charging-boost button when Java offers it.
// The owning screen wires next, share and restart through the getters.
#include <string>

#include "engine/Layout.h"
#include "engine/Node.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
namespace ui {
class Button;
}
}  // namespace eng

class DisplayUILayer : public eng::LayoutCallbackOwner, public qv::QVCcsFileInit, public eng::Layer {
public:
    static const char* const kLayoutFile;  // "Ccs/Extension/UICommon/DisplayUILayer/DisplayUILayer.csb"

    static DisplayUILayer* create();

    std::function<void(eng::Ref*)> onLocateClickCallback(const std::string& name) override;

    void onEnter() override;
    virtual eng::ui::Button* getNextButton() const { return nextButton; }
    virtual void setNextButton(eng::ui::Button* button) { nextButton = button; }
    virtual eng::ui::Button* getShareButton() const { return shareButton; }
    virtual void setShareButton(eng::ui::Button* button) { shareButton = button; }
    virtual eng::ui::Button* getRestartButton() const { return restartButton; }
    virtual void setRestartButton(eng::ui::Button* button) { restartButton = button; }

    // Starts the celebration; the owning screen calls it when the screen shows.
    void showDisplayLayer();
    void chargeButtonClick(eng::Ref* sender);
    void moreCallback(eng::Ref* sender);
    void t4488qCallback(eng::Ref* sender);
    void shareCallback(eng::Ref* sender);

private:
    void storeButtons();
    void startDisplayAnimation();
    void planInterstitial();

    eng::ui::Button* nextButton = nullptr;
    eng::ui::Button* shareButton = nullptr;
    eng::ui::Button* restartButton = nullptr;
};

QV_DECLARE_READER(DisplayUILayer)
