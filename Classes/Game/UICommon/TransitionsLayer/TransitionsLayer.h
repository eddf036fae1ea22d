#pragma once
// The interlude before the mission screen: an animated vehicle over an animated background
// and a next button that pops in after 5 s and runs the function the start scene gave.
#include <functional>

#include "engine/Layout.h"
#include "engine/Node.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
namespace ui {
class Button;
}
namespace spine {
class SkeletonAnimation;
}
}  // namespace eng

namespace qv {

class TransitionsLayer : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    ENG_CREATE_FUNC(TransitionsLayer)
    // The loaded layer sized to the safe area, or none.
    static TransitionsLayer* layerWithCSLoader();

    bool init() override { return eng::Layer::init(); }
    void initWithCSFile() override;
    void onEnter() override;
    std::function<void(eng::Ref*)> onLocateClickCallback(const std::string& name) override;

    void setNextButtonFunction(std::function<void()> function) { nextFunction = std::move(function); }
    void ClickNextButton(eng::Ref* sender);
    void NextButtonSchedule(float);
    void showButton(float);

    eng::ui::Button* getNextButton() const { return nextButton; }
    eng::spine::SkeletonAnimation* getBackgroundSkeleton() const { return backgroundSkeleton; }
    eng::spine::SkeletonAnimation* getVehicleSkeleton() const { return vehicleSkeleton; }

private:
    std::function<void()> nextFunction;
    eng::ui::Button* nextButton = nullptr;
    eng::spine::SkeletonAnimation* backgroundSkeleton = nullptr;
    eng::spine::SkeletonAnimation* vehicleSkeleton = nullptr;
};

QV_DECLARE_READER(TransitionsLayer)

}  // namespace qv
