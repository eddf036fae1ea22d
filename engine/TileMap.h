// Tile maps in the TMX form (orthogonal maps; layer data as CSV or plain <tile gid> elements;
// tilesets with an image and per-tile properties; object groups with properties). Nothing is drawn; tiles become
// sprites on demand.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "engine/Sprite.h"
#include "engine/Value.h"

namespace eng {

struct TMXTilesetInfo {
    std::string name, image;  // image resolved next to the map file
    int firstGid = 1;
    Size tileSize;
    int spacing = 0, margin = 0;
    Size imageSize;
    std::map<unsigned, ValueMap> tileProperties;  // by gid: the <tile id> entries' properties
    // Rect of a gid's picture in the tileset image (pixels, origin top-left).
    Rect rectForGID(unsigned gid) const;
    // The tile's properties (flip bits ignored); nullptr when it has none.
    const ValueMap* propertiesForGID(unsigned gid) const;
};

struct TMXLayerInfo {
    std::string name;
    Size layerSize;              // in tiles
    std::vector<unsigned> gids;  // row-major from the top row
    bool visible = true;
    int opacity = 255;
    Vec2 offset;
    ValueMap properties;
};

struct TMXObjectGroupInfo {
    std::string name;
    ValueVector objects;  // each a ValueMap: name, type, x, y (from the bottom), width, height + properties
    ValueMap properties;
};

struct TMXMapInfo {
    Size mapSize;   // tiles
    Size tileSize;  // pixels
    std::string orientation = "orthogonal";
    std::vector<TMXTilesetInfo> tilesets;
    std::vector<TMXLayerInfo> layers;
    std::vector<TMXObjectGroupInfo> groups;
    ValueMap properties;
    // nullptr-like false with a message for unreadable maps.
    static bool parse(const std::string& xml, const std::string& dir, TMXMapInfo* out, std::string* error);
};

class TMXLayer : public Node {
public:
    static TMXLayer* create(const TMXTilesetInfo* tileset, const TMXLayerInfo& layer, const TMXMapInfo& map);
    bool init() override { return true; }
    virtual bool initWithTilesetInfo(const TMXTilesetInfo* tileset, const TMXLayerInfo& layer, const TMXMapInfo& map);
    ~TMXLayer() override;
    const std::string& getLayerName() const { return info_.name; }
    Size getLayerSize() const { return info_.layerSize; }
    Size getMapTileSize() const { return tileSize_; }
    // Tile coordinates count from the top-left tile (0, 0). 0 for none or outside.
    unsigned getTileGIDAt(const Vec2& tile) const;
    // The tile's sprite (made on first ask, a child of the layer); nullptr for an empty tile.
    Sprite* getTileAt(const Vec2& tile);
    // Position of a tile's lower-left corner in the layer.
    Vec2 getPositionAt(const Vec2& tile) const;
    const TMXTilesetInfo* getTileSet() const { return tileset_ ? tileset_.get() : nullptr; }

protected:
    // Makes the sprite of one tile; derived layers may make their own kind.
    virtual Sprite* makeTileSprite(const Rect& rect);
    size_t indexOf(const Vec2& tile) const;
    std::shared_ptr<TMXTilesetInfo> tileset_;
    TMXLayerInfo info_;
    Size tileSize_;
    std::map<size_t, Sprite*> tiles_;
};

class TMXObjectGroup : public Ref {
public:
    const std::string& getGroupName() const { return info_.name; }
    const ValueVector& getObjects() const { return info_.objects; }
    // The first object of that name (an empty map when none).
    ValueMap getObject(const std::string& name) const;
    explicit TMXObjectGroup(const TMXObjectGroupInfo& info) : info_(info) {}

private:
    TMXObjectGroupInfo info_;
};

class TMXTiledMap : public Node {
public:
    bool init() override { return true; }
    // False when the file is missing or not a readable map. Derived maps are made with
    // createObject, then this.
    bool initWithTMXFile(const std::string& tmxFile);
    ~TMXTiledMap() override;
    TMXLayer* getLayer(const std::string& name) const;
    TMXObjectGroup* getObjectGroup(const std::string& name) const;
    // The properties of a tile of any of the map's tilesets; false when it has none.
    bool getPropertiesForGID(unsigned gid, ValueMap* out) const;
    Size getMapSize() const { return info_.mapSize; }

protected:
    // Makes one layer node; derived maps may make their own kind.
    virtual TMXLayer* parseLayer(const TMXLayerInfo& layer, const TMXMapInfo& map);
    const TMXTilesetInfo* tilesetFor(const TMXLayerInfo& layer) const;
    TMXMapInfo info_;
    std::vector<TMXObjectGroup*> groups_;
};

}  // namespace eng
