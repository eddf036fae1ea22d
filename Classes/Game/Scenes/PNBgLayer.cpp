/*
 * Provides a full-screen backdrop, either a plain colour or a centred picture scaled by the fill
 * factor. The picture sprite is a child of the layer, and the background pointer only refers to
 * it. It stays null for a colour layer, so the picture methods check it first.
 */
#include "Game/Scenes/PNBgLayer.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "extension/utils/Utilities.h"

extern eng::Size kSizeDevice;

PNBgLayer* PNBgLayer::layerWithColor(const eng::Color4B& colour)
{
    return eng::createObject<PNBgLayer>(colour);
}

PNBgLayer* PNBgLayer::layerWithTexture(eng::Texture2D* texture)
{
    return eng::createObject<PNBgLayer>(texture);
}

PNBgLayer* PNBgLayer::layerWithFile(const char* file)
{
    return eng::createObject<PNBgLayer>(file);
}

bool PNBgLayer::initWithColor(const eng::Color4B& colour)
{
    if (!eng::LayerColor::initWithColor(colour)) {
        return false;
    }
    setPosition(eng::Vec2(0, 0));
    setScale(qv::Utilities::calculateFillScaleTimes(kSizeDevice));
    return true;
}

bool PNBgLayer::initWithTexture(eng::Texture2D* texture)
{
    // The colour layer underneath is fully transparent, so just the picture shows. A null texture
    // makes the whole set-up fail.
    if (texture == nullptr || !eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 0))) {
        return false;
    }
    background = eng::Sprite::createWithTexture(texture);
    if (background == nullptr) {
        return false;
    }
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    background->setPosition(eng::Vec2(win.width / 2, win.height / 2));
    background->setScale(qv::Utilities::calculateFillScaleTimes(background->getContentSize()));
    addChild(background);
    return true;
}

bool PNBgLayer::initWithFile(const char* file)
{
    // A null name is swapped for an empty string before it reaches the cache; if no texture comes
    // back, initWithTexture fails.
    return initWithTexture(eng::Director::getInstance()->getTextureCache()->addImage(file ? file : ""));
}

// Swaps the picture in place. The position and scale worked out for the first picture are not
// computed again, and a colour layer ignores the call.
void PNBgLayer::setBackground(eng::Texture2D* texture)
{
    if (background != nullptr && texture != nullptr) {
        background->setTexture(texture);
    }
}

void PNBgLayer::setBackground(const char* file)
{
    if (background != nullptr && file != nullptr) {
        setBackground(eng::Director::getInstance()->getTextureCache()->addImage(file));
    }
}

eng::Texture2D* PNBgLayer::getBackgroundTexture() const
{
    return background != nullptr ? background->getTexture() : nullptr;
}

// The scale at which the whole picture fits inside the layer, the smaller of the two ratios: a
// 1920x960 picture in a 960x640 layer gives 0.5 and 0.67, so 0.5. Without a picture, or with a
// zero side that would divide by zero, it is 1.
float PNBgLayer::getLScale() const
{
    eng::Texture2D* texture = getBackgroundTexture();
    if (texture == nullptr || texture->getPixelsWide() == 0 || texture->getPixelsHigh() == 0) {
        return 1.0f;
    }
    const eng::Size& size = getContentSize();
    const float sx = size.width / static_cast<float>(texture->getPixelsWide());
    const float sy = size.height / static_cast<float>(texture->getPixelsHigh());
    return sx < sy ? sx : sy;
}
