/*
 * Builds tile maps whose tiles sample slightly inside their texture rectangles. The map overrides
 * parseLayer to create its own layer type, the layer overrides makeTileSprite to create its own
 * sprite type, and that sprite overrides setTextureCoords, where the inset is computed. All three
 * overrides are needed for the inset to reach the tiles.
 */
#include "MiniGames/Parkour/MiniQKNewTMX.h"

#include <utility>

#include "engine/Director.h"

MiniQKNewSprite* MiniQKNewSprite::createWithTexture(eng::Texture2D* texture, const eng::Rect& rect)
{
    auto* sprite = new (std::nothrow) MiniQKNewSprite();
    if (sprite == nullptr) {
        return nullptr;
    }
    if (!sprite->initWithTexture(texture, rect)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

void MiniQKNewSprite::setTextureCoords(const eng::Rect& points)
{
    // Without a texture of known size the divisions below have no valid divisor, so the base class
    // handles the coordinates.
    if (texture_ == nullptr || texture_->getPixelsWide() <= 0 || texture_->getPixelsHigh() <= 0) {
        eng::Sprite::setTextureCoords(points);
        return;
    }
    const float k = eng::Director::getInstance()->getContentScaleFactor();
    const eng::Rect rect(points.origin.x * k, points.origin.y * k, points.size.width * k, points.size.height * k);
    const float w = static_cast<float>(texture_->getPixelsWide());
    const float h = static_cast<float>(texture_->getPixelsHigh());
    const bool rotated = frame_ != nullptr && frame_->isRotated();
    // A rotated frame lies on its side in the texture, so its height runs across and its width
    // runs down.
    const float across = rotated ? rect.size.height : rect.size.width;
    const float down = rotated ? rect.size.width : rect.size.height;
    TexCoords c;
    // Each edge moves in by half a texel. With a scale factor of 1, a tile at x 64 and 32 wide in
    // a 256 wide texture gets 129/512 to 191/512, which is texel 64.5 to 95.5 instead of 64 to 96.
    c.left = (2 * rect.origin.x + 1) / (2 * w);
    c.right = c.left + (2 * across - 2) / (2 * w);
    c.top = (2 * rect.origin.y + 1) / (2 * h);
    c.bottom = c.top + (2 * down - 2) / (2 * h);
    // Flipping swaps finished edges, so the inset stays the same on both sides.
    if (flipX_) {
        std::swap(c.left, c.right);
    }
    if (flipY_) {
        std::swap(c.top, c.bottom);
    }
    texCoords_ = c;
}

MiniQKNewTMXLayer* MiniQKNewTMXLayer::create(const eng::TMXTilesetInfo* tileset, const eng::TMXLayerInfo& layerInfo,
                                             const eng::TMXMapInfo& mapInfo)
{
    auto* layer = eng::createObject<MiniQKNewTMXLayer>();
    if (layer != nullptr && !layer->initWithTilesetInfo(tileset, layerInfo, mapInfo)) {
        return nullptr;
    }
    return layer;
}

eng::Sprite* MiniQKNewTMXLayer::makeTileSprite(const eng::Rect& rect)
{
    eng::Texture2D* texture = nullptr;
    if (tileset_ && !tileset_->image.empty()) {
        texture = eng::Director::getInstance()->getTextureCache()->addImage(tileset_->image);
    }
    if (texture != nullptr) {
        if (MiniQKNewSprite* tile = MiniQKNewSprite::createWithTexture(texture, rect)) {
            return tile;
        }
    }
    // Reached when the tileset has no image, or when the texture or the sprite could not be made.
    return eng::TMXLayer::makeTileSprite(rect);
}

MiniQKNewTMXTiledMap* MiniQKNewTMXTiledMap::create(const std::string& file)
{
    auto* map = eng::createObject<MiniQKNewTMXTiledMap>();
    if (map != nullptr && !map->initWithTMXFile(file)) {
        return nullptr;
    }
    return map;
}

eng::TMXLayer* MiniQKNewTMXTiledMap::parseLayer(const eng::TMXLayerInfo& layerInfo, const eng::TMXMapInfo& mapInfo)
{
    return MiniQKNewTMXLayer::create(tilesetFor(layerInfo), layerInfo, mapInfo);
}
