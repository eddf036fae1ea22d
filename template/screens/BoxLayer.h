#pragma once
// A chest pop-up over a dimmed mask: a shaking closed chest with an open button offering a
// video, then the opened chest from which a diamond (or the host's picture) appears. The host
// wires the open and close buttons.
#include <string>

#include "engine/Node.h"

namespace eng {
class LayerColor;
namespace ui {
class Button;
}
}  // namespace eng
class QVSkeletonAnimation;

class BoxLayerDelegate {
public:
    virtual ~BoxLayerDelegate() = default;
    virtual void boxLayerOpened(bool opened) = 0;
};

class BoxLayer : public eng::Layer {
public:
    static BoxLayer* create();
    bool init() override;

    // false: the closed, shaking chest with its open button; true: the chest opens and the
    // reward appears.
    void show(bool opened);
    void hide(bool animated, bool remove);
    // The picture shown on the diamond in place of its own.
    void setReward(const std::string& path);
    void stopShakeSound();
    void watchVideo(eng::Ref*) {}

    BoxLayerDelegate* getBoxDelegate() const { return boxDelegate; }
    void setBoxDelegate(BoxLayerDelegate* d) { boxDelegate = d; }
    eng::ui::Button* getOpenBoxBtn() const { return openBoxBtn; }
    void setOpenBoxBtn(eng::ui::Button* button) { openBoxBtn = button; }
    eng::ui::Button* getCloseBoxBtn() const { return closeBoxBtn; }
    void setCloseBoxBtn(eng::ui::Button* button) { closeBoxBtn = button; }
    bool getIsWatchVideo() const { return isWatchVideo; }
    void setIsWatchVideo(bool on) { isWatchVideo = on; }
    eng::LayerColor* getMaskLayer() const { return maskLayer; }
    QVSkeletonAnimation* getChestSkeleton() const { return chestSkeleton; }
    QVSkeletonAnimation* getDiamondSkeleton() const { return diamondSkeleton; }
    unsigned getShakeSoundId() const { return shakeSoundId; }

private:
    void addLabel(eng::Node* parent, const std::string& text, float size, const eng::Color4B& outline,
                  const eng::Vec2& position);
    eng::Vec2 centre() const;

    BoxLayerDelegate* boxDelegate = nullptr;
    eng::ui::Button* openBoxBtn = nullptr;
    eng::ui::Button* closeBoxBtn = nullptr;
    bool isWatchVideo = false;
    eng::LayerColor* maskLayer = nullptr;
    eng::Size visibleSize;
    QVSkeletonAnimation* chestSkeleton = nullptr;
    QVSkeletonAnimation* diamondSkeleton = nullptr;
    unsigned shakeSoundId = 0;
    bool rewardSet = false;
    std::string rewardPath;
};
