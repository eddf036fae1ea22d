#pragma once
// Small layers of the overlay machinery: a touch-swallowing cover, a layer base with named
// anchored sub-layers, a background picture layer, a widget layer, and the white flash
// around pushing or popping a scene.
#include <map>
#include <string>

#include "engine/Node.h"
#include "template/Singleton.h"

namespace eng {
class Texture2D;
class Sprite;
class EventListenerTouchOneByOne;
}  // namespace eng

namespace qv {

// Opaque black; claims and swallows every touch while visible.
class CoverLayer : public eng::LayerColor {
public:
    ENG_CREATE_FUNC(CoverLayer)
    bool init() override;
};

class BackgroundLayer : public eng::Layer {
public:
    ENG_CREATE_FUNC(BackgroundLayer)
    bool init() override { return eng::Layer::init(); }
    // The picture is centred and scaled to cover the window.
    void setBackground(eng::Texture2D* texture);
    void setBackground(const std::string& imagePath);
    eng::Sprite* getBackgroundSprite() const { return background; }

private:
    eng::Sprite* background = nullptr;
};

class BaseLayer : public eng::Layer {
public:
    ENG_CREATE_FUNC(BaseLayer)
    bool init() override;
    virtual void videoDismiss() {}

    // The sub-layer registered under the name (moved to z), or a new one registered there.
    eng::Layer* createLayer(int z, const std::string& name);
    eng::Layer* scaleOnLeftBottom(int z, const std::string& name);
    eng::Layer* scaleOnLeftTop(int z, const std::string& name);
    eng::Layer* scaleOnMiddleTop(int z, const std::string& name);
    eng::Layer* scaleOnMiddleBottom(int z, const std::string& name);
    eng::Layer* scaleOnRightTop(int z, const std::string& name);
    eng::Layer* scaleOnRightBottom(int z, const std::string& name);
    // A black band at the top where the banner shows.
    void initAdLayer();
    // Shows the cover (opacity 0 to 255 sets it first) and returns it.
    CoverLayer* openCutTaIn(int opacity);
    CoverLayer* closeCutTaIn();
    void setBackground(eng::Texture2D* texture);
    void setBackground(const std::string& imagePath);

    CoverLayer* getCoverLayer() const { return cover; }
    float getAdHeight() const { return adHeight; }

private:
    std::map<std::string, eng::Layer*> layers;
    BackgroundLayer* backgroundLayer = nullptr;
    CoverLayer* cover = nullptr;
    float adHeight = 0;
};

// A layer that takes widgets.
class UILayer : public eng::Layer {
public:
    ENG_CREATE_FUNC(UILayer)
    bool init() override { return eng::Layer::init(); }
    void addWidget(eng::Node* widget) { addChild(widget); }
};

}  // namespace qv

// A white flash around pushing a scene (or popping the current one); touches are blocked
// while it runs.
class TransitionFadeWithWhite : public eng::Ref {
public:
    TransitionFadeWithWhite();
    // Runs at process exit only: leaves the director and the overlay alone.
    ~TransitionFadeWithWhite() override = default;

    void pushOrPopScene(eng::Scene* scene);
    eng::LayerColor* getWhiteLayer() const { return whiteLayer; }

private:
    eng::LayerColor* whiteLayer = nullptr;
    eng::EventListenerTouchOneByOne* listener = nullptr;
};
