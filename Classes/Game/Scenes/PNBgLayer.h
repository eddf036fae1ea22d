#pragma once
// A background layer kept beside the base scene (template/ui/PNIAPScene.h); nothing creates one
// today.
#include "engine/Node.h"

namespace eng {
class Texture2D;
class Sprite;
}  // namespace eng

// A small background layer: a colour with an optional picture.
class PNBgLayer : public eng::LayerColor {
public:
    static PNBgLayer* layerWithColor(const eng::Color4B& colour);
    static PNBgLayer* layerWithTexture(eng::Texture2D* texture);
    static PNBgLayer* layerWithFile(const char* file);
    bool initWithColor(const eng::Color4B& colour);
    bool initWithTexture(eng::Texture2D* texture);
    bool initWithFile(const char* file);
    void setBackground(eng::Texture2D* texture);
    void setBackground(const char* file);
    eng::Texture2D* getBackgroundTexture() const;
    float getLScale() const;

    using eng::LayerColor::init;
    bool init(const eng::Color4B& colour) { return initWithColor(colour); }
    bool init(eng::Texture2D* texture) { return initWithTexture(texture); }
    bool init(const char* file) { return initWithFile(file); }

private:
    eng::Sprite* background = nullptr;
};
