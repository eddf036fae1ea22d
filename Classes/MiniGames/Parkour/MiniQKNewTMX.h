#pragma once
// Tile maps of the kart runner's road. Their tiles sample half a texel inside each tile's
// rectangle, so neighbouring tiles never bleed into each other while the road scrolls.
#include <string>

#include "engine/TileMap.h"

class MiniQKNewSprite : public eng::Sprite {
public:
    static MiniQKNewSprite* createWithTexture(eng::Texture2D* texture, const eng::Rect& rect);

protected:
    void setTextureCoords(const eng::Rect& rect) override;
};

class MiniQKNewTMXLayer : public eng::TMXLayer {
public:
    static MiniQKNewTMXLayer* create(const eng::TMXTilesetInfo* tileset, const eng::TMXLayerInfo& layerInfo,
                                     const eng::TMXMapInfo& mapInfo);

protected:
    eng::Sprite* makeTileSprite(const eng::Rect& rect) override;
};

class MiniQKNewTMXTiledMap : public eng::TMXTiledMap {
public:
    // nullptr (and a log line) for a missing or broken map.
    static MiniQKNewTMXTiledMap* create(const std::string& file);

protected:
    eng::TMXLayer* parseLayer(const eng::TMXLayerInfo& layerInfo, const eng::TMXMapInfo& mapInfo) override;
};
