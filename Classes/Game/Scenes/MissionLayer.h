#pragma once
// The story's map: a scrolling column of seventeen mission buttons over the start scene.
// Missions whose checkpoints are done show normally, the next one unlocks with a short
// animation and a blinking hint, the ones after it are greyed, padlocked and inert.
#include "engine/Layout.h"
#include "engine/Node.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
namespace ui {
class Button;
class ImageView;
class ScrollView;
}  // namespace ui
}  // namespace eng

namespace qv {

class MissionLayer : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    static const int kMissionCount = 17;

    ENG_CREATE_FUNC(MissionLayer)
    static MissionLayer* layerWithCSLoader();

    bool init() override { return eng::Layer::init(); }
    void onEnter() override;
    void initAndOpen();
    void onClickItemButton(int missionID);
    void onClickButtonClose();

    eng::ui::ScrollView* getScrollView() const { return scrollView; }
    // The mission images in mission order.
    std::vector<eng::ui::ImageView*> missionImages() const;

private:
    void lockFrom(int next);

    eng::ui::Button* closeButton = nullptr;
    eng::ui::ScrollView* scrollView = nullptr;
    eng::ui::ImageView* adImage = nullptr;
};

QV_DECLARE_READER(MissionLayer)

}  // namespace qv
