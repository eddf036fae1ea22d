#pragma once
// The kart runner's endless road: segments appended on top as it scrolls down, each showing
// one of the tile maps and carrying road items laid out from the maps' object groups; bridge
// segments show the distance.
#include <array>
#include <vector>

#include "engine/Node.h"

namespace eng {
class TMXLayer;
class TMXObjectGroup;
class SpriteBatchNode;
}  // namespace eng
class MiniHeroSprite;
class MiniPropSprite;

class MiniMapNode : public eng::Node {
public:
    static constexpr int kMapCount = 5;
    static constexpr int kGroupCount = 6;

    // nullptr (with a log line naming the file) when a map, its "MapLayer" or its object
    // groups are missing.
    ENG_CREATE_FUNC(MiniMapNode)
    bool init() override;
    ~MiniMapNode() override;
    void update(float) override {}

    virtual void restart();
    virtual float getMapsHeight() const { return mapsHeight; }
    virtual void setMapsHeight(float height) { mapsHeight = height; }
    // Appends a segment showing map `mapIndex` at height y; the new total height.
    float addMap(int mapIndex, int segment, float y);
    // True when a tile beside the car, in the direction of its move, is marked "Collide".
    bool SideCollideWitchHero(int mapIndex, MiniHeroSprite* car);

    // The items on the road (each held while listed).
    const std::vector<MiniPropSprite*>& getItems() const { return items; }
    // Tests every item against the car and drops those that report they are finished.
    void collideItems(MiniHeroSprite* car);
    const eng::Size& getTileSize() const { return tileSize; }
    eng::TMXLayer* getMapLayer(int index) const;
    eng::Node* getOverlay(int index) const;

private:
    void showDistance(eng::Node* overlay, int number);
    void layOutRow(int groupMap, int group, int row, float mapHeight, eng::Node* overlay);
    void clearItems();

    float mapsHeight = 0;
    std::array<eng::TMXLayer*, kMapCount> mapLayers{};
    std::array<std::array<eng::TMXObjectGroup*, kGroupCount>, kMapCount> objectGroups{};
    std::array<eng::Node*, 2> overlays{};
    std::array<eng::SpriteBatchNode*, 2> batches{};
    std::vector<MiniPropSprite*> items;
    eng::Size tileSize;
};
