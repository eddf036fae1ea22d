/*
 * Loads TMX tile maps: the XML becomes plain info structs, and these become a node with its tile
 * layers as children. TMXMapInfo::parse reads tilesets, layers and object groups and stops with a
 * message at the first part it can't accept. initWithTMXFile then has parseLayer build a layer
 * from each layer record, using the one tileset that tilesetFor picks. Tile sprites are made by
 * the first getTileAt for a cell, not at load, and kept for later calls. The file counts y
 * downwards and nodes count it upwards, so offsets, objects and tile positions are turned over on
 * the way.
 */
#include "engine/TileMap.h"
#include <zlib.h>
#include <cstdlib>
#include <cstring>
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/detail/Xml.h"

namespace eng {

using detail::parseXml;
using detail::Xml;

namespace {

// Clears three bits: 0x80000005 becomes tile 5. Stored gids keep their flips, so lookups have to
// mask first.
constexpr unsigned kGidMask = 0x1FFFFFFFu;  // the top bits carry flips

// Gives an empty map for a null owner or one without properties. A value may stand in the
// attribute or, failing that, in the element's text. When a name repeats, the last one wins.
ValueMap readProperties(const Xml* owner)
{
    ValueMap m;
    const Xml* props = owner ? owner->child("properties") : nullptr;
    if (!props) return m;
    for (auto& p : props->kids)
        if (p->name == "property") m[p->attr("name")] = Value(p->attrs.count("value") ? p->attr("value") : p->text);
    return m;
}

std::string base64Decode(const std::string& in)
{
    static const std::string chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    uint32_t val = 0;
    // Counts the bits waiting for output, less 8, so zero or more means a whole byte is ready. For
    // "TWFu" it goes -2, 4, 2, 0, and the last three steps each give a byte: "Man".
    int bits = -8;
    for (char c : in) {
        size_t pos = chars.find(c);
        if (pos == std::string::npos) continue;                       // blanks and padding
        val = ((val << 6) | static_cast<uint32_t>(pos)) & 0xFFFFFFu;  // only the last 24 bits matter
        bits += 6;
        if (bits >= 0) {
            out += static_cast<char>((val >> bits) & 0xFF);
            bits -= 8;
        }
    }
    return out;
}

// The unpacked size isn't known beforehand, so the output is collected in pieces until zlib
// reports the end of the stream. Input that is cut short makes inflate return an error code
// instead, and the result is false; `out` may then already hold some data.
bool inflateAll(const std::string& in, std::string* out)
{
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;  // zlib or gzip header
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    zs.avail_in = static_cast<uInt>(in.size());
    char buf[16384];
    int r;
    do {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        r = inflate(&zs, Z_NO_FLUSH);
        if (r != Z_OK && r != Z_STREAM_END) {
            inflateEnd(&zs);
            return false;
        }
        // avail_out is the part of the buffer left unused, so the difference is what this round
        // produced.
        out->append(buf, sizeof buf - zs.avail_out);
    } while (r != Z_STREAM_END);
    inflateEnd(&zs);
    return true;
}

bool readTileset(const Xml* ts, const std::string& dir, TMXTilesetInfo* out, std::string* err)
{
    // Taken from the map's own element even for an external tileset, as the number says where the
    // tiles start in this map.
    out->firstGid = static_cast<int>(ts->num("firstgid", 1));
    const Xml* node = ts;
    // Declared out here because `node` may point into it until the function ends.
    Xml external;
    std::string base = dir;
    if (ts->attrs.count("source")) {
        std::string src = dir + ts->attr("source");
        std::string text;
        if (!FileUtils::getInstance()->getContents(src, &text)) {
            *err = "tileset file not found: " + src;
            return false;
        }
        if (!parseXml(text, &external, err)) return false;
        node = external.child("tileset");
        if (!node) {
            *err = "no tileset in " + src;
            return false;
        }
        auto slash = src.rfind('/');
        // Image paths count from the file that names them: with dir "maps/" and source
        // "sets/a.tsx", the image "a.png" becomes "maps/sets/a.png".
        base = slash == std::string::npos ? "" : src.substr(0, slash + 1);
    }
    out->name = node->attr("name");
    out->tileSize = Size(node->num("tilewidth"), node->num("tileheight"));
    out->spacing = static_cast<int>(node->num("spacing"));
    out->margin = static_cast<int>(node->num("margin"));
    if (const Xml* img = node->child("image")) {
        out->image = base + img->attr("source");
        out->imageSize = Size(img->num("width"), img->num("height"));
    }
    for (auto& tile : node->kids) {
        if (tile->name != "tile" || !tile->attrs.count("id")) continue;
        const float id = tile->num("id", -1);
        if (id < 0 || id > 1e8f) continue;  // gids stay far below the flip bits
        ValueMap props = readProperties(tile.get());
        // Keyed by gid, not by local id: with firstgid 101, tile 4 is stored under 105, so
        // propertiesForGID can look up a map's gid directly.
        if (!props.empty()) out->tileProperties[static_cast<unsigned>(out->firstGid + id)] = std::move(props);
    }
    return true;
}

}  // namespace

Rect TMXTilesetInfo::rectForGID(unsigned gid) const
{
    gid &= kGidMask;
    int id = static_cast<int>(gid) - firstGid;
    float w = tileSize.width, h = tileSize.height;
    // The last tile in a row has no gap after it, so one spacing is added before dividing: an
    // image 136 wide with margin 1, spacing 2 and tiles of 32 gives 136 / 34 = 4 per row. With
    // firstGid 1, gid 7 has id 6, thus column 2 and row 1, at x 69 and y 35.
    int perRow = w > 0 ? static_cast<int>((imageSize.width - margin * 2 + spacing) / (w + spacing)) : 1;
    // Keeps the remainder and division below from dividing by zero when the image size is unknown.
    if (perRow <= 0) perRow = 1;
    if (id < 0) id = 0;
    return Rect(margin + (id % perRow) * (w + spacing), margin + static_cast<float>(id / perRow) * (h + spacing), w, h);
}

// The pointer leads into this tileset's own map, so it lasts no longer than the tileset does;
// nullptr means the tile has no properties.
const ValueMap* TMXTilesetInfo::propertiesForGID(unsigned gid) const
{
    auto it = tileProperties.find(gid & kGidMask);
    return it == tileProperties.end() ? nullptr : &it->second;
}

// `dir` is put in front of file names as it stands, so it must be empty or end in a slash. `error`
// must not be null. `out` is reset once a <map> is found, and a failure after that leaves it
// partly filled.
bool TMXMapInfo::parse(const std::string& xml, const std::string& dir, TMXMapInfo* out, std::string* error)
{
    Xml doc;
    if (!parseXml(xml, &doc, error)) return false;
    const Xml* map = doc.child("map");
    if (!map) {
        *error = "no <map> element";
        return false;
    }
    *out = TMXMapInfo();
    out->orientation = map->attr("orientation", "orthogonal");
    out->mapSize = Size(map->num("width"), map->num("height"));
    out->tileSize = Size(map->num("tilewidth"), map->num("tileheight"));
    out->properties = readProperties(map);
    for (auto& k : map->kids) {
        if (k->name == "tileset") {
            TMXTilesetInfo ts;
            if (!readTileset(k.get(), dir, &ts, error)) return false;
            out->tilesets.push_back(ts);
        } else if (k->name == "layer") {
            TMXLayerInfo l;
            l.name = k->attr("name");
            l.layerSize = Size(k->num("width", out->mapSize.width), k->num("height", out->mapSize.height));
            // Hidden only when the attribute is exactly "0"; without one the layer shows.
            l.visible = k->attr("visible", "1") != "0";
            // Adding a half rounds to the nearest step: 0.5 becomes 128.
            l.opacity = static_cast<int>(k->num("opacity", 1) * 255 + 0.5f);
            l.offset = Vec2(k->num("offsetx"), -k->num("offsety"));
            l.properties = readProperties(k.get());
            // Negative sides would multiply to a small positive count and pass the tile check.
            if (!(l.layerSize.width >= 0 && l.layerSize.height >= 0)) {
                *error = "layer " + l.name + " has a negative size";
                return false;
            }
            const size_t count = static_cast<size_t>(l.layerSize.width) * static_cast<size_t>(l.layerSize.height);
            const Xml* data = k->child("data");
            if (!data) {
                *error = "layer " + l.name + " has no data";
                return false;
            }
            std::string enc = data->attr("encoding"), comp = data->attr("compression");
            if (enc == "csv") {
                const char* p = data->text.c_str();
                while (*p) {
                    char* end = nullptr;
                    unsigned long v = std::strtoul(p, &end, 10);
                    // No number starts here, so one character, such as a comma, is skipped.
                    // strtoul passes over blanks and line breaks itself: "3, 0" gives 3 and 0.
                    if (end == p) {
                        ++p;
                        continue;
                    }
                    l.gids.push_back(static_cast<unsigned>(v));
                    p = end;
                }
            } else if (enc == "base64") {
                std::string bytes = base64Decode(data->text);
                // Whatever compression is named, the data goes to inflateAll, so a format other
                // than zlib or gzip ends in the error below.
                if (!comp.empty()) {
                    std::string raw;
                    if (!inflateAll(bytes, &raw)) {
                        *error = "layer " + l.name + ": compressed data not readable";
                        return false;
                    }
                    bytes.swap(raw);
                }
                for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
                    auto b = [&](size_t j) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[i + j])); };
                    // Gids are stored lowest byte first, and putting them together by shifts works
                    // on a machine of either byte order: 05 00 00 80 becomes 0x80000005, tile 5
                    // with a flip bit.
                    l.gids.push_back(b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24));
                }
            } else {
                // Plain <tile> elements; one without a gid is an empty cell.
                for (auto& t : data->kids)
                    if (t->name == "tile")
                        l.gids.push_back(static_cast<unsigned>(std::strtoul(t->attr("gid", "0").c_str(), nullptr, 10)));
            }
            // Cells are found by row * width + column, so the list must hold exactly one gid per
            // cell, empty ones included.
            if (l.gids.size() != count) {
                *error = "layer " + l.name + " has " + std::to_string(l.gids.size()) + " tiles, not " +
                         std::to_string(count);
                return false;
            }
            out->layers.push_back(l);
        } else if (k->name == "objectgroup") {
            TMXObjectGroupInfo g;
            g.name = k->attr("name");
            g.properties = readProperties(k.get());
            float mapH = out->mapSize.height * out->tileSize.height;
            for (auto& o : k->kids) {
                if (o->name != "object") continue;
                // Custom properties go in first, so the object's own fields below replace any with
                // the same names.
                ValueMap m = readProperties(o.get());
                float w = o->num("width"), h = o->num("height");
                m["name"] = Value(o->attr("name"));
                m["type"] = Value(o->attr("type"));
                m["x"] = Value(o->num("x"));
                // Gives the lower edge, measured from the bottom of the map: in a map 320 high, an
                // object at y 100 with height 20 gets 200.
                m["y"] = Value(mapH - o->num("y") - h);
                m["width"] = Value(w);
                m["height"] = Value(h);
                g.objects.push_back(Value(m));
            }
            out->groups.push_back(g);
        }
    }
    return true;
}

// ---- TMXLayer

TMXLayer* TMXLayer::create(const TMXTilesetInfo* ts, const TMXLayerInfo& l, const TMXMapInfo& m)
{
    auto* layer = createObject<TMXLayer>();
    if (layer && !layer->initWithTilesetInfo(ts, l, m)) return nullptr;
    return layer;
}

bool TMXLayer::initWithTilesetInfo(const TMXTilesetInfo* ts, const TMXLayerInfo& l, const TMXMapInfo& m)
{
    // The layer keeps its own copy, so it doesn't depend on how long the caller's tileset lives. A
    // null tileset is allowed.
    if (ts) tileset_ = std::make_shared<TMXTilesetInfo>(*ts);
    info_ = l;
    tileSize_ = m.tileSize;
    setName(l.name);
    setContentSize(Size(l.layerSize.width * m.tileSize.width, l.layerSize.height * m.tileSize.height));
    setVisible(l.visible);
    // Limited before the cast, as a uint8_t would wrap: 300 would turn into 44.
    setOpacity(static_cast<uint8_t>(std::max(0, std::min(255, l.opacity))));
    setPosition(l.offset);
    return true;
}

TMXLayer::~TMXLayer()
{
    // Gives back the references that getTileAt took.
    for (auto& kv : tiles_) kv.second->release();
}

size_t TMXLayer::indexOf(const Vec2& t) const
{
    int x = static_cast<int>(t.x), y = static_cast<int>(t.y);
    int w = static_cast<int>(info_.layerSize.width), h = static_cast<int>(info_.layerSize.height);
    // A cell outside the layer gives the largest size_t, which the callers' comparison with
    // gids.size() turns away. Inside a layer 10 wide, column 3 of row 2 is index 23.
    if (x < 0 || y < 0 || x >= w || y >= h) return static_cast<size_t>(-1);
    return static_cast<size_t>(y * w + x);
}

unsigned TMXLayer::getTileGIDAt(const Vec2& t) const
{
    size_t i = indexOf(t);
    // The result 0 stands both for an empty cell and for one outside the layer.
    return i < info_.gids.size() ? (info_.gids[i] & kGidMask) : 0;
}

Vec2 TMXLayer::getPositionAt(const Vec2& t) const
{
    // The lower-left corner of the cell, with row 0 at the top: with 10 rows of 32, row 0 lies at
    // y 288 and row 9 at 0.
    return Vec2(t.x * tileSize_.width, (info_.layerSize.height - t.y - 1) * tileSize_.height);
}

Sprite* TMXLayer::makeTileSprite(const Rect& rect)
{
    Sprite* s = nullptr;
    if (tileset_ && !tileset_->image.empty()) s = Sprite::create(tileset_->image, rect);
    // Without an image, or when it can't be loaded, a sprite without a texture takes its place, so
    // getTileAt still has a node of the right rectangle to return.
    if (!s) {
        s = Sprite::create();
        s->setTextureRect(rect);
    }
    return s;
}

Sprite* TMXLayer::getTileAt(const Vec2& t)
{
    size_t i = indexOf(t);
    if (i >= info_.gids.size() || (info_.gids[i] & kGidMask) == 0) return nullptr;
    auto it = tiles_.find(i);
    if (it != tiles_.end()) return it->second;
    Rect r = tileset_ ? tileset_->rectForGID(info_.gids[i]) : Rect(0, 0, tileSize_.width, tileSize_.height);
    Sprite* s = makeTileSprite(r);
    s->setAnchorPoint(Vec2::ZERO);
    s->setPosition(getPositionAt(t));
    // Flips are read from the stored gid, since a masked one has lost them.
    s->setFlippedX((info_.gids[i] & 0x80000000u) != 0);
    s->setFlippedY((info_.gids[i] & 0x40000000u) != 0);
    // tiles_ holds a reference of its own, so its pointer stays valid even if the sprite is taken
    // off the layer.
    s->retain();
    tiles_[i] = s;
    // With the index as z-order, tiles further down the map come later in the drawing order.
    addChild(s, static_cast<int>(i));
    return s;
}

// The first object with the name wins and is returned as a copy; an empty map means none was
// found.
ValueMap TMXObjectGroup::getObject(const std::string& name) const
{
    for (auto& o : info_.objects) {
        const ValueMap& m = o.asValueMap();
        auto it = m.find("name");
        if (it != m.end() && it->second.asString() == name) return m;
    }
    return ValueMap();
}

// ---- TMXTiledMap

bool TMXTiledMap::initWithTMXFile(const std::string& file)
{
    std::string text, err;
    if (!FileUtils::getInstance()->getContents(file, &text)) {
        log("tile map not found: %s", file.c_str());
        return false;
    }
    auto slash = file.rfind('/');
    // The folder keeps its slash: "maps/a.tmx" passes "maps/", and a bare file name passes an
    // empty string.
    if (!TMXMapInfo::parse(text, slash == std::string::npos ? "" : file.substr(0, slash + 1), &info_, &err)) {
        log("tile map %s: %s", file.c_str(), err.c_str());
        return false;
    }
    setContentSize(Size(info_.mapSize.width * info_.tileSize.width, info_.mapSize.height * info_.tileSize.height));
    int z = 0;
    for (const auto& l : info_.layers) {
        TMXLayer* layer = parseLayer(l, info_);
        // z only goes up for layers that were made, so they are stacked in file order without
        // gaps.
        if (layer) addChild(layer, z++, l.name);
    }
    // Groups are not child nodes; the map holds the reference from `new` until its destructor.
    for (const auto& g : info_.groups) groups_.push_back(new TMXObjectGroup(g));
    return true;
}

TMXTiledMap::~TMXTiledMap()
{
    for (auto* g : groups_) g->release();
}

const TMXTilesetInfo* TMXTiledMap::tilesetFor(const TMXLayerInfo& l) const
{
    unsigned first = 0;
    for (unsigned g : l.gids)
        if ((g & kGidMask) != 0) {
            first = g & kGidMask;
            break;
        }
    const TMXTilesetInfo* best = info_.tilesets.empty() ? nullptr : &info_.tilesets.front();
    // The last tileset starting at or below the gid wins, which relies on ascending firstGid
    // order. With starts at 1 and 101, gid 150 picks the second. A layer with empty cells only has
    // `first` 0 and keeps the front tileset.
    for (const auto& ts : info_.tilesets)
        if (first >= static_cast<unsigned>(ts.firstGid)) best = &ts;
    return best;
}

TMXLayer* TMXTiledMap::parseLayer(const TMXLayerInfo& l, const TMXMapInfo& m)
{
    return TMXLayer::create(tilesetFor(l), l, m);
}

bool TMXTiledMap::getPropertiesForGID(unsigned gid, ValueMap* out) const
{
    for (const auto& ts : info_.tilesets)
        if (const ValueMap* props = ts.propertiesForGID(gid)) {
            // `out` may be null to ask only whether properties exist; it stays untouched when none
            // do.
            if (out) *out = *props;
            return true;
        }
    return false;
}

TMXLayer* TMXTiledMap::getLayer(const std::string& name) const
{
    // Searches the current children, so a layer taken off the map is no longer found; other kinds
    // of nodes are passed over.
    for (Node* c : getChildren())
        if (auto* l = dynamic_cast<TMXLayer*>(c))
            if (l->getLayerName() == name) return l;
    return nullptr;
}

TMXObjectGroup* TMXTiledMap::getObjectGroup(const std::string& name) const
{
    // The result still belongs to the map; when names repeat, the first group in file order is
    // returned.
    for (auto* g : groups_)
        if (g->getGroupName() == name) return g;
    return nullptr;
}

}  // namespace eng
