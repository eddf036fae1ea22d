/*
 * Builds the endless road by moving a fixed set of tile layers upwards, one per map file, and
 * scatters items over each new segment. init() takes the layers and object groups out of their
 * maps and keeps them retained; addMap() then places a layer, gives it one of two alternating
 * overlays for numbers and items, and adds its height to mapsHeight, where the next segment
 * begins. Items are held both by a batch node and by the items list, which collideItems() walks
 * each frame. restart() hides the layers and lays segment 0 again.
 */
#include "MiniGames/Parkour/MiniMapNode.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "Game/GameDefine.h"
#include "MiniGames/Parkour/MiniHeroSprite.h"
#include "MiniGames/Parkour/MiniPropSprite.h"
#include "MiniGames/Parkour/MiniQKNewTMX.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {
const char* const kMapFiles[MiniMapNode::kMapCount] = {"Tile/BridgeTile.tmx", "Tile/CityTile.tmx", "Tile/BeachTile.tmx",
                                                       "Tile/DesertTile.tmx", "Tile/ForsetTile.tmx"};
// One tag per digit, which limits a number to three digits and lets addMap() find the old ones.
const int kNumberTags[] = {100, 200, 300};

MiniPropSprite* createItem(int type)
{
    switch (type) {
        case 1: return MiniObstacleSprite::create(kObstacleStone);
        case 2: return MiniObstacleSprite::create(kObstacleMotor);
        case 3: return MiniObstacleSprite::create(kObstacleRoadblock);
        case 4: return MiniObstacleSprite::create(kObstacleBox);
        case 11: return MiniGamePropSprite::create(kPropSpeedUp);
        case 12: return MiniGamePropSprite::create(kPropSlowDown);
        case 13: return MiniGamePropSprite::create(kPropMagnet);
        // An object without a type arrives as 0 and becomes a coin, like any unknown number.
        default: return MiniGamePropSprite::create(kPropCoin);
    }
}

float number(const eng::ValueMap& object, const char* key)
{
    auto it = object.find(key);
    return it == object.end() ? 0.0f : it->second.asFloat();
}
}  // namespace

bool MiniMapNode::init()
{
    if (!eng::Node::init()) {
        return false;
    }
    for (int m = 0; m < kMapCount; ++m) {
        const std::string file = MiniGameUtil::getParkourPath(kMapFiles[m]);
        MiniQKNewTMXTiledMap* map = MiniQKNewTMXTiledMap::create(file);
        eng::TMXLayer* layer = map != nullptr ? map->getLayer("MapLayer") : nullptr;
        if (layer == nullptr) {
            eng::log("kart runner: road map %s is missing or has no MapLayer", file.c_str());
            return false;
        }
        for (int g = 0; g < kGroupCount; ++g) {
            char name[16];
            std::snprintf(name, sizeof name, "Object%d", g + 1);
            eng::TMXObjectGroup* group = map->getObjectGroup(name);
            if (group == nullptr) {
                eng::log("kart runner: road map %s has no object group %s", file.c_str(), name);
                return false;
            }
            // The map object is not kept, so its groups and layer need references of their own to
            // outlive it. The destructor returns them, also after an init that failed halfway.
            group->retain();
            objectGroups[m][g] = group;
        }
        // Retained before it leaves its parent, which might hold the last reference. The layer
        // stays outside the scene until addMap() first uses it.
        layer->retain();
        layer->removeFromParentAndCleanup(false);
        mapLayers[m] = layer;
        const eng::Size tiles = layer->getLayerSize();
        for (int y = 0; y < static_cast<int>(tiles.height); ++y) {
            for (int x = 0; x < static_cast<int>(tiles.width); ++x) {
                eng::Sprite* tile = layer->getTileAt(eng::Vec2(static_cast<float>(x), static_cast<float>(y)));
                if (tile != nullptr && tile->getTexture() != nullptr) {
                    tile->getTexture()->setAntiAliasTexParameters();
                }
            }
        }
    }
    for (int o = 0; o < 2; ++o) {
        eng::Layer* overlay = eng::Layer::create();
        // Order 2 draws items and numbers above the tile layers.
        addChild(overlay, 2);
        overlays[o] = overlay;
        eng::SpriteBatchNode* batch =
            eng::SpriteBatchNode::create(MiniGameUtil::getParkourPath("prop_default.png"), 29);
        if (batch == nullptr) {
            eng::log("kart runner: prop_default.png is missing");
            return false;
        }
        batch->getTexture()->setAliasTexParameters();
        // The batch lies above the numbers, which are added at order 0. Its tag 1 is none of the
        // number tags, so clearing old digits leaves it in place.
        overlay->addChild(batch, 1, 1);
        batches[o] = batch;
    }
    auto* frames = eng::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(MiniGameUtil::getParkourPath("prop_default.plist"),
                                    MiniGameUtil::getParkourPath("prop_default.png"));
    frames->addSpriteFramesWithFile(MiniGameUtil::getParkourPath("Num_default.plist"),
                                    MiniGameUtil::getParkourPath("Num_default.png"));
    // Comes last because it needs the layers, groups, overlays and sprite frames loaded above.
    addMap(0, 0, 0);
    return true;
}

MiniMapNode::~MiniMapNode()
{
    clearItems();
    for (auto& groups : objectGroups) {
        for (eng::TMXObjectGroup* group : groups) {
            if (group != nullptr) {
                group->release();
            }
        }
    }
    for (eng::TMXLayer* layer : mapLayers) {
        if (layer != nullptr) {
            layer->release();
        }
    }
}

eng::TMXLayer* MiniMapNode::getMapLayer(int index) const
{
    return index >= 0 && index < kMapCount ? mapLayers[index] : nullptr;
}

eng::Node* MiniMapNode::getOverlay(int index) const
{
    return index >= 0 && index < 2 ? overlays[index] : nullptr;
}

// Places map mapIndex with its lower edge at y and returns the new total height; for a bad index
// or a negative segment the height stays as it was. Callers pass the current mapsHeight as y to
// join segments without a gap.
float MiniMapNode::addMap(int mapIndex, int segment, float y)
{
    eng::TMXLayer* layer = getMapLayer(mapIndex);
    if (layer == nullptr || segment < 0) {
        eng::log("kart runner: no road map %d", mapIndex);
        return mapsHeight;
    }
    // A layer joins the road at its first use and stays attached; later calls just move it.
    // tileSize remains zero until then.
    if (layer->getParent() == nullptr) {
        tileSize = layer->getMapTileSize();
        addChild(layer);
    }
    const eng::Size size = layer->getContentSize();
    layer->setVisible(true);
    // Centres the layer across the screen: one 720 wide on a 640 screen starts at x -40.
    layer->setPosition(eng::Vec2(-(size.width - kMiniGameSizeDevice.width) * 0.5f, y));

    eng::Node* overlay = overlays[segment % 2];
    for (int tag : kNumberTags) {
        while (eng::Node* old = overlay->getChildByTag(tag)) {
            old->removeFromParent();
        }
    }
    // With the layer's size and position, the overlay can use the map's object coordinates
    // directly.
    overlay->setContentSize(size);
    overlay->setPosition(layer->getPosition());
    if (mapIndex == 0) {
        // Segments 0, 2 and 4 show 1, 2 and 3.
        showDistance(overlay, segment / 2 + 1);
    }

    // Item layouts have an index of their own, apart from mapIndex. Segments 1, 3 and 5 use the
    // groups of maps 1, 2 and 3; later odd segments stay at the last map once the index reaches
    // it, while the road pictures keep cycling.
    const int groupMap = segment % 2 == 0 ? 0 : std::min(segment / 2 + 1, kMapCount - 1);
    const int rows = segment == 0 ? 2 : 3;  // the start keeps its lowest third free
    int previous = -1;
    for (int r = 0; r < 3; ++r) {
        // Drawn for all three rows even when the last stays empty, so each segment uses the same
        // number of draws. A group equal to the row before is swapped for its neighbour, so
        // adjacent rows differ.
        int g = createRandomInt(0, kGroupCount - 1);
        if (g == previous) {
            g = g == kGroupCount - 1 ? g - 1 : g + 1;
        }
        previous = g;
        if (r < rows) {
            layOutRow(groupMap, g, r, size.height, overlay);
        }
    }
    mapsHeight += size.height;
    return mapsHeight;
}

void MiniMapNode::layOutRow(int groupMap, int group, int row, float mapHeight, eng::Node* overlay)
{
    eng::SpriteBatchNode* batch = overlay == overlays[0] ? batches[0] : batches[1];
    for (const eng::Value& value : objectGroups[groupMap][group]->getObjects()) {
        if (value.getType() != eng::Value::Type::MAP) {
            continue;
        }
        const eng::ValueMap& object = value.asValueMap();
        auto type = object.find("type");
        MiniPropSprite* item = createItem(type == object.end() ? 0 : type->second.asInt());
        if (item == nullptr) {
            continue;
        }
        item->RunPropAction(kPropIdle);
        const float w = number(object, "width"), h = number(object, "height");
        // The object's corner plus half its size gives the sprite's centre, and each row lies a
        // third of the map lower. At height 960, an object at y 700 and 40 high lands at 720 in
        // row 0, 400 in row 1 and 80 in row 2.
        item->setPosition(eng::Vec2(number(object, "x") + w / 2, number(object, "y") + h / 2 - row * mapHeight / 3));
        // This reference belongs to the items list; the batch takes its own below.
        item->retain();
        items.push_back(item);
        batch->addChild(item);
    }
}

// Writes n across the overlay, using one set of frames for 1 to 9 and another for longer numbers.
// n must be at least 1, which addMap() ensures, since the code below reads the first digit.
void MiniMapNode::showDistance(eng::Node* overlay, int n)
{
    const eng::Size size = overlay->getContentSize();
    const float y = size.height * 0.2f;
    const float centre = size.width * 0.5f;
    auto digit = [&](const std::string& frame, float x, int tag) -> eng::Sprite* {
        eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frame);
        if (sprite == nullptr) {
            eng::log("kart runner: sprite frame %s is missing", frame.c_str());
            return nullptr;
        }
        sprite->setPosition(eng::Vec2(x, y));
        overlay->addChild(sprite, 0, tag);
        return sprite;
    };
    char name[32];
    if (n >= 1 && n <= 9) {
        std::snprintf(name, sizeof name, "dq_%d.png", n);
        digit(name, centre, kNumberTags[0]);
        return;
    }
    std::vector<int> digits;
    for (int rest = n; rest > 0; rest /= 10) {
        digits.insert(digits.begin(), rest % 10);
    }
    if (digits.size() > 3) {
        digits.erase(digits.begin(), digits.end() - 3);  // the road never gets that long
    }
    std::snprintf(name, sizeof name, "dq_0%d.png", digits[0]);
    eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    const float width = frame != nullptr ? frame->getRect().size.width : 0;
    // Two digits sit half a digit either side of the centre; three 1.5 digits apart.
    const float step = digits.size() == 2 ? 1.0f : 1.5f;
    // With digits 40 wide and the centre at 320, two digits stand at 300 and 340, three at 260,
    // 320 and 380.
    const float first = centre - (digits.size() == 2 ? 0.5f : 1.5f) * width;
    for (size_t i = 0; i < digits.size(); ++i) {
        std::snprintf(name, sizeof name, "dq_0%d.png", digits[i]);
        digit(name, first + static_cast<float>(i) * step * width, kNumberTags[i]);
    }
}

void MiniMapNode::collideItems(MiniHeroSprite* car)
{
    for (size_t i = 0; i < items.size();) {
        MiniPropSprite* item = items[i];
        // True means the item is done with: it leaves the list, and the release balances the
        // retain in layOutRow(). The index stays put then, because the next item has moved into
        // this place.
        if (item->CollideWitchHero(car)) {
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            item->release();
        } else {
            ++i;
        }
    }
}

void MiniMapNode::clearItems()
{
    for (MiniPropSprite* item : items) {
        item->removeFromParent();
        item->release();
    }
    items.clear();
}

void MiniMapNode::restart()
{
    clearItems();
    for (eng::TMXLayer* layer : mapLayers) {
        if (layer != nullptr) {
            layer->setVisible(false);
        }
    }
    // addMap() adds to the total, so it must start from zero here. The hidden layers stay attached
    // and reappear when next placed.
    mapsHeight = 0;
    addMap(0, 0, 0);
}

// Tells whether the car's pending sideways move would cross a tile marked as colliding, looking
// along the row at the car's height. A move of zero checks no tiles and gives false.
bool MiniMapNode::SideCollideWitchHero(int mapIndex, MiniHeroSprite* car)
{
    eng::TMXLayer* layer = getMapLayer(mapIndex);
    if (layer == nullptr || car == nullptr || tileSize.width <= 0 || tileSize.height <= 0) {
        return false;
    }
    // Car and layer hang under different nodes, so the position goes through world coordinates.
    const eng::Vec2 world =
        car->getParent() != nullptr ? car->getParent()->convertToWorldSpace(car->getPosition()) : car->getPosition();
    const eng::Vec2 local = layer->convertToNodeSpace(world);
    const eng::Size size = car->getContentSize();
    const float left = local.x - size.width / 2, right = local.x + size.width / 2;
    const eng::Size layerSize = layer->getLayerSize();
    // Tile rows count from the top, positions from the bottom. With 24 rows of 40 points, a local
    // y of 100 is row 2 from below and so row 21.
    const int row = static_cast<int>(layerSize.height) - 1 - static_cast<int>(std::floor(local.y / tileSize.height));
    const float dx = car->getMovePoint().x;
    const int span = static_cast<int>(std::ceil(std::fabs(dx) / tileSize.width));
    // The search starts at the car's leading side. With 40-point tiles, a right side at 250 and a
    // move of 120, it checks columns 6, 7 and 8.
    const int edge = static_cast<int>(std::floor((dx < 0 ? left : right) / tileSize.width));
    const eng::TMXTilesetInfo* tiles = layer->getTileSet();
    for (int k = 0; k < span; ++k) {
        const int column = dx < 0 ? edge - k : edge + k;
        const unsigned gid = layer->getTileGIDAt(eng::Vec2(static_cast<float>(column), static_cast<float>(row)));
        // A gid of 0 is an empty cell and has no properties; such cells are passed over.
        const eng::ValueMap* props = gid != 0 && tiles != nullptr ? tiles->propertiesForGID(gid) : nullptr;
        if (props == nullptr) {
            continue;
        }
        auto collide = props->find("Collide");
        if (collide != props->end() && collide->second.asString() == "true") {
            return true;
        }
    }
    return false;
}
