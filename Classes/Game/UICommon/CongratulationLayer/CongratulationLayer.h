#pragma once
// The level-complete screen of every checkpoint, part of the checkpoint layout and hidden
// until the level ends. It first blinks a tap-to-continue banner over the finished level;
// the tap plays the win (or lose) skeleton and brings in the result buttons.
#include <string>

#include "engine/Layout.h"
#include "engine/Node.h"
#include "engine/Widgets.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

class QVSkeletonAnimation;

namespace qv {

class CongratulationLayer : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    // Tag of the brand logo on "Button_adplay": a second showing adds no second logo.
    static constexpr int kBrandLogoTag = 99;

    ENG_CREATE_FUNC(CongratulationLayer)
    std::function<void(eng::Ref*, eng::ui::TouchEventType)> onLocateTouchCallback(const std::string& name) override;
    std::function<void(eng::Ref*)> onLocateClickCallback(const std::string& name) override;
    void initWithCSFile() override;
    void onEnter() override { eng::Layer::onEnter(); }

    virtual eng::ui::Button* getNextButton() const { return nextButton; }
    virtual void setNextButton(eng::ui::Button* b) { nextButton = b; }
    virtual eng::ui::Button* getShareButton() const { return shareButton; }
    virtual void setShareButton(eng::ui::Button* b) { shareButton = b; }
    virtual eng::ui::Button* getRestartButton() const { return restartButton; }
    virtual void setRestartButton(eng::ui::Button* b) { restartButton = b; }
    virtual std::string getSpineName() const { return spineName; }
    virtual void setSpineName(std::string name) { spineName = std::move(name); }
    virtual bool getSpineShow() const { return spineShow; }
    virtual void setSpineShow(bool won) { spineShow = won; }
    virtual QVSkeletonAnimation* getSpine() const { return spine; }
    virtual void setSpine(QVSkeletonAnimation* s) { spine = s; }
    virtual eng::Node* getShadowPanel() const { return shadowPanel; }
    virtual void setShadowPanel(eng::Node* n) { shadowPanel = n; }
    virtual eng::Node* getSpineBtn() const { return spineButtonNode; }
    virtual void setSpineBtn(eng::Node* n) { spineButtonNode = n; }

    // The blinking banner over the finished level; the tap answers 1 s later.
    void showDisplayLayer();
    // The tap: skeleton, localised buttons, result buttons after 2 s, ads.
    void nextCallback(eng::Ref* sender);
    void shareCallback(eng::Ref* sender);
    void moreCallback(eng::Ref* sender);
    void t4488qCallback(eng::Ref* sender);
    void clickHideNative(eng::Ref* sender, eng::ui::TouchEventType type);

    // The skeleton animation a result plays for the device language.
    static std::string resultAnimation(bool won, const std::string& spineName, int languageCode);

private:
    void addBrandLogo();

    eng::ui::Button* nextButton = nullptr;
    eng::ui::Button* shareButton = nullptr;
    eng::ui::Button* restartButton = nullptr;
    std::string spineName;
    bool spineShow = false;
    QVSkeletonAnimation* spine = nullptr;
    eng::Node* shadowPanel = nullptr;
    eng::Node* spineButtonNode = nullptr;
};

QV_DECLARE_READER(CongratulationLayer)

}  // namespace qv
