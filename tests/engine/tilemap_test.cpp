/*
 * Loads tile maps from XML text and checks the layers, tiles, objects and properties read from
 * them, then a set of faulty maps that must give no map at all. Cells are looked up by number
 * first; a sprite is made for a filled cell when it is asked for and is handed out again later.
 * Rows count from the top in the file, while positions of tiles and objects count from the bottom.
 */
#include "EngineFixture.h"

using namespace eng;
using engtest::EngineTest;

namespace {

// Tile ids inside the tileset count from 0, but the layer data counts from firstgid, so tile id 1
// is gid 2 there. A gid of 0 marks an empty cell.
const char* kMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- a 2 x 2 road section -->
<map version="1.0" orientation="orthogonal" width="2" height="2" tilewidth="32" tileheight="16">
 <properties><property name="speed" value="3"/></properties>
 <tileset firstgid="1" name="road" tilewidth="32" tileheight="16" spacing="0" margin="0">
  <image source="road.png" width="64" height="32"/>
  <tile id="1"><properties><property name="Collide" value="true"/></properties></tile>
  <tile id="2"/>
 </tileset>
 <layer name="MapLayer" width="2" height="2">
  <properties><property name="kind" value="ground &amp; grass"/></properties>
  <data encoding="csv">
1,0,
2,4
</data>
 </layer>
 <layer name="Packed" width="2" height="2">
  <data encoding="base64" compression="zlib">eJxjZIAAJiBmZmBoAAAAvACH</data>
 </layer>
 <objectgroup name="Object1">
  <object id="1" name="coin" type="pickup" x="10" y="4" width="8" height="6">
   <properties><property name="score" value="5"/></properties>
  </object>
 </objectgroup>
</map>)";

// Loaded as the game's derived maps are: made, then read from the file.
TMXTiledMap* loadMap(const std::string& file)
{
    auto* map = createObject<TMXTiledMap>();
    return map != nullptr && map->initWithTMXFile(file) ? map : nullptr;
}

class TileMapTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The map names its image as plain road.png, which is looked up beside the map file.
        asset("maps/road.png", engtest::pngBytes(64, 32));
        asset("maps/road.tmx", kMap);
    }
};

TEST_F(TileMapTest, ReadsLayersTilesAndObjects)
{
    TMXTiledMap* map = loadMap("maps/road.tmx");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapSize(), Size(2, 2));
    EXPECT_EQ(map->getContentSize(), Size(64, 32));
    TMXLayer* layer = map->getLayer("MapLayer");
    ASSERT_NE(layer, nullptr);
    // Cells are given as column, then row. One outside the map reads 0, just like an empty one.
    EXPECT_EQ(layer->getTileGIDAt(Vec2(0, 0)), 1u);
    EXPECT_EQ(layer->getTileGIDAt(Vec2(1, 0)), 0u);
    EXPECT_EQ(layer->getTileGIDAt(Vec2(1, 1)), 4u);
    EXPECT_EQ(layer->getTileGIDAt(Vec2(5, 5)), 0u);
    EXPECT_EQ(layer->getTileAt(Vec2(1, 0)), nullptr);
    Sprite* tile = layer->getTileAt(Vec2(1, 1));
    ASSERT_NE(tile, nullptr);
    // Gid 4 less firstgid 1 is index 3; with 64 / 32 = 2 tiles in a row that is column 1, row 1,
    // so the rect starts at (32, 16).
    EXPECT_EQ(tile->getTextureRect(), Rect(32, 16, 32, 16)) << "gid 4: second row, second column";
    EXPECT_EQ(tile->getPosition(), Vec2(32, 0)) << "the bottom row sits at y 0";
    EXPECT_EQ(layer->getTileAt(Vec2(1, 1)), tile) << "made once";
    TMXLayer* packed = map->getLayer("Packed");
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->getTileGIDAt(Vec2(0, 1)), 2u);
    EXPECT_EQ(packed->getTileGIDAt(Vec2(1, 1)), 3u) << "flip bits are masked";
    EXPECT_TRUE(packed->getTileAt(Vec2(1, 1))->isFlippedX());
    TMXObjectGroup* group = map->getObjectGroup("Object1");
    ASSERT_NE(group, nullptr);
    ValueMap coin = group->getObject("coin");
    EXPECT_EQ(coin["type"].asString(), "pickup");
    EXPECT_FLOAT_EQ(coin["x"].asFloat(), 10);
    EXPECT_FLOAT_EQ(coin["y"].asFloat(), 32 - 4 - 6) << "y counts from the bottom";
    EXPECT_EQ(coin["score"].asInt(), 5);
    ValueMap props;
    EXPECT_TRUE(map->getPropertiesForGID(2, &props));
    EXPECT_EQ(props["Collide"].asString(), "true");
    // Gid 3 is tile id 2, which is listed with nothing inside; gid 1 is id 0, which is not listed.
    // Both report false.
    EXPECT_FALSE(map->getPropertiesForGID(3, &props)) << "a tile entry without properties";
    EXPECT_FALSE(map->getPropertiesForGID(1, &props));
    ASSERT_NE(layer->getTileSet(), nullptr);
    EXPECT_NE(layer->getTileSet()->propertiesForGID(2 | 0x80000000u), nullptr) << "flip bits ignored";
    // Texture coordinates of the tile: (32, 16, 32, 16) on the 64 x 32 picture.
    EXPECT_FLOAT_EQ(tile->getTextureCoords().left, 0.5f);
    EXPECT_FLOAT_EQ(tile->getTextureCoords().right, 1.0f);
    EXPECT_FLOAT_EQ(tile->getTextureCoords().top, 0.5f);
    EXPECT_FLOAT_EQ(tile->getTextureCoords().bottom, 1.0f);
    Sprite* flipped = packed->getTileAt(Vec2(1, 1));
    EXPECT_GT(flipped->getTextureCoords().left, flipped->getTextureCoords().right) << "flipped in x";
    EXPECT_TRUE(tile->getTexture()->isAntiAliased());
    tile->getTexture()->setAliasTexParameters();
    EXPECT_FALSE(tile->getTexture()->isAntiAliased());
    // Taken before the removal, which may drop the last other reference, because release() is
    // still called on the layer below.
    layer->retain();
    layer->removeFromParentAndCleanup(false);  // the game keeps layers out of their maps
    EXPECT_EQ(map->getLayer("MapLayer"), nullptr);
    layer->release();
}

TEST_F(TileMapTest, BrokenMapsGiveNothing)
{
    struct Case {
        const char* what;
        std::string xml;
        const char* logged;
    };
    // Both negative cases supply as many numbers as the product of their sizes: -1 x -1 is 1 and
    // -1 x -3 is 3. A check of the count alone would accept them, so the sign needs its own. A
    // layer without a size takes that of the map, which is why the short one expects 4.
    const Case cases[] = {
        {"short data",
         R"(<map width="2" height="2" tilewidth="1" tileheight="1"><layer name="L"><data encoding="csv">1,2,3</data></layer></map>)",
         "has 3 tiles, not 4"},
        {"negative layer",
         R"(<map width="2" height="2" tilewidth="1" tileheight="1"><layer name="L" width="-1" height="-1"><data encoding="csv">1</data></layer></map>)",
         "layer L has a negative size"},
        {"negative map",
         R"(<map width="-1" height="-3" tilewidth="1" tileheight="1"><layer name="L"><data encoding="csv">1,2,3</data></layer></map>)",
         "layer L has a negative size"},
        {"mismatched", R"(<map width="1" height="1"><layer></map>)", "mismatched"},
        {"no map", R"(<tileset/>)", "no <map> element"},
        {"bad zlib",
         R"(<map width="1" height="1"><layer name="L"><data encoding="base64" compression="zlib">AAAA</data></layer></map>)",
         "not readable"},
    };
    for (const auto& c : cases) {
        asset("maps/bad.tmx", c.xml);
        // The two negative cases expect the same message, so a line left over from the first would
        // let the second pass.
        clearCapturedLog();
        EXPECT_EQ(loadMap("maps/bad.tmx"), nullptr) << c.what;
        EXPECT_TRUE(logContains(c.logged)) << c.what;
    }
    EXPECT_EQ(loadMap("maps/none.tmx"), nullptr);
}

}  // namespace
