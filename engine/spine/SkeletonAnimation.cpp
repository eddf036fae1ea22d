/*
 * Loads a skeleton from JSON and its pictures from a text atlas, then plays named animations on
 * numbered tracks. Loading parses the data, scales the attachments, ties them to atlas regions and
 * builds bones and slots that point into that data. Each update advances the track entries, fires
 * their events, lets queued entries take over, and then rebuilds the pose from the setup pose plus
 * the sampled keys. Entries are owned by one list and linked by raw pointers, so ended ones are
 * freed only when the outermost update finishes.
 */
#include "engine/spine/SkeletonAnimation.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace eng {
namespace spine {

namespace {
// Tolerance in seconds for comparing times, so rounding in the summed frame steps neither skips an
// event nor fires it twice.
constexpr float kEps = 1e-5f;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

std::string trim(const std::string& s)
{
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    // Cannot fail here: the search above has already found a character that is not blank.
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Empty text gives no items and a trailing comma adds none, so "1,2," yields two values. Callers
// must check the count before indexing.
std::vector<std::string> splitValues(const std::string& s)
{
    std::vector<std::string> out;
    std::stringstream ss(s);
    std::string item;
    while (std::getline(ss, item, ',')) out.push_back(trim(item));
    return out;
}

// Reads rrggbb or rrggbbaa, two digits per channel: "ff0000" gives 1, 0, 0 with alpha 1. Text
// shorter than six characters gives the default colour, and a pair that is not hexadecimal reads
// as 0.
SpineColor hexColor(const std::string& hex)
{
    SpineColor c;
    if (hex.size() < 6) return c;
    auto byte = [&hex](size_t i) {
        return static_cast<float>(std::strtol(hex.substr(i, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    c.r = byte(0);
    c.g = byte(2);
    c.b = byte(4);
    c.a = hex.size() >= 8 ? byte(6) : 1.0f;
    return c;
}

// The member test has to come first, because RapidJSON's operator[] asserts on a missing member. v
// must be a JSON object. A member of another type counts as absent and gives the default.
float num(const rapidjson::Value& v, const char* k, float def)
{
    return v.HasMember(k) && v[k].IsNumber() ? v[k].GetFloat() : def;
}
std::string str(const rapidjson::Value& v, const char* k, const std::string& def = "")
{
    return v.HasMember(k) && v[k].IsString() ? std::string(v[k].GetString()) : def;
}
}  // namespace

// ---- atlas

AtlasPage::~AtlasPage()
{
    if (texture) texture->release();
}

void AtlasPage::setTexture(Texture2D* t)
{
    // Retains the new texture before releasing the old one; setting the same texture again could
    // otherwise free it in between.
    if (t) t->retain();
    if (texture) texture->release();
    texture = t;
}

std::shared_ptr<Atlas> Atlas::load(const std::string& path)
{
    std::string text;
    if (!FileUtils::getInstance()->getContents(path, &text)) {
        log("atlas not found: %s", path.c_str());
        return nullptr;
    }
    auto slash = path.rfind('/');
    // The directory keeps its trailing slash so that page names can be appended directly:
    // "a/b.atlas" gives "a/".
    return parse(text, slash == std::string::npos ? "" : path.substr(0, slash + 1));
}

// Works line by line. A line without a colon is a name: the first one after a blank line, or at
// the start, opens a page, and later ones open regions on that page. A line with a colon sets a
// property of the open region, or of the page while no region is open. Empty text gives an empty
// atlas, not a failure.
std::shared_ptr<Atlas> Atlas::parse(const std::string& text, const std::string& dir)
{
    auto atlas = std::make_shared<Atlas>();
    std::stringstream ss(text);
    std::string raw;
    AtlasPage* page = nullptr;
    AtlasRegion* region = nullptr;
    bool expectPage = true;
    while (std::getline(ss, raw)) {
        std::string line = trim(raw);
        if (line.empty()) {
            // A blank line closes the region too, so the next name is taken as a page and not as
            // another region.
            expectPage = true;
            region = nullptr;
            continue;
        }
        auto colon = line.find(':');
        if (colon == std::string::npos) {
            if (expectPage) {
                auto p = std::make_unique<AtlasPage>();
                p->name = line;
                // Looks beside the atlas file first, then under the bare name. If neither loads,
                // the page is still kept, without a texture, and its size has to come from a size
                // line.
                Texture2D* t = Director::getInstance()->getTextureCache()->addImage(dir + line);
                if (!t) t = Director::getInstance()->getTextureCache()->addImage(line);
                p->setTexture(t);
                if (t) {
                    // Only a starting value: a size line further down replaces it, and the
                    // regions' texture coordinates are then computed from that size.
                    p->width = t->getPixelsWide();
                    p->height = t->getPixelsHigh();
                }
                page = p.get();
                atlas->pages_.push_back(std::move(p));
                expectPage = false;
                region = nullptr;
            } else {
                if (!page) return nullptr;
                auto r = std::make_unique<AtlasRegion>();
                r->name = line;
                r->page = page;
                region = r.get();
                // The region pointer stays good after this push and later ones, since the list
                // holds owning pointers and growing it moves those, not the regions.
                atlas->regions_.push_back(std::move(r));
            }
            continue;
        }
        std::string key = trim(line.substr(0, colon));
        auto vals = splitValues(line.substr(colon + 1));
        // Missing values read as 0, so a short line such as "xy: 5" gives x 5 and y 0.
        auto ival = [&vals](size_t i) { return i < vals.size() ? std::atoi(vals[i].c_str()) : 0; };
        if (region) {
            if (key == "rotate")
                region->rotate = !vals.empty() && (vals[0] == "true" || vals[0] == "90");
            else if (key == "xy" || key == "bounds") {
                region->x = ival(0);
                region->y = ival(1);
                if (key == "bounds") {
                    region->width = ival(2);
                    region->height = ival(3);
                }
            } else if (key == "size") {
                region->width = ival(0);
                region->height = ival(1);
            } else if (key == "orig") {
                region->originalWidth = ival(0);
                region->originalHeight = ival(1);
            } else if (key == "offset") {
                region->offsetX = ival(0);
                region->offsetY = ival(1);
            } else if (key == "index")
                region->index = ival(0);
        } else if (page) {
            if (key == "size") {
                page->width = ival(0);
                page->height = ival(1);
            } else if (key == "format" && !vals.empty())
                page->format = vals[0];
            else if (key == "filter" && vals.size() >= 2) {
                page->minFilter = vals[0];
                page->magFilter = vals[1];
            } else if (key == "repeat" && !vals.empty())
                page->wrap = vals[0];
        } else {
            // A property before the first page has nothing to belong to, so the whole atlas is
            // refused.
            return nullptr;
        }
    }
    // Runs after all lines are read, because the coordinates need the final page size and the
    // region's size and rotation, which may come in any order.
    for (auto& r : atlas->regions_) {
        // A region without an original size was not trimmed, so its packed size stands in for it.
        if (r->originalWidth == 0) r->originalWidth = r->width;
        if (r->originalHeight == 0) r->originalHeight = r->height;
        // An unknown page size becomes 1 to avoid dividing by zero.
        float pw = r->page->width > 0 ? static_cast<float>(r->page->width) : 1.0f;
        float ph = r->page->height > 0 ? static_cast<float>(r->page->height) : 1.0f;
        r->u = r->x / pw;
        r->v = r->y / ph;
        // A rotated region lies on its side in the page, so its height runs along x. A 64 by 32
        // region at x 10 on a page 256 wide ends at (10 + 32) / 256 when rotated and at (10 + 64)
        // / 256 when not.
        r->u2 = (r->x + (r->rotate ? r->height : r->width)) / pw;
        r->v2 = (r->y + (r->rotate ? r->width : r->height)) / ph;
    }
    return atlas;
}

AtlasPage* Atlas::findPage(const std::string& name) const
{
    for (auto& p : pages_)
        if (p->name == name) return p.get();
    return nullptr;
}

AtlasRegion* Atlas::findRegion(const std::string& name) const
{
    for (auto& r : regions_)
        if (r->name == name) return r.get();
    return nullptr;
}

// Adds a page without a file. Names are not checked for duplicates, and findPage returns the
// earliest match. The atlas owns the page; the returned pointer lives as long as the atlas does.
AtlasPage* Atlas::addPage(const std::string& name, Texture2D* texture, int w, int h)
{
    auto p = std::make_unique<AtlasPage>();
    p->name = name;
    p->setTexture(texture);
    p->width = w;
    p->height = h;
    pages_.push_back(std::move(p));
    return pages_.back().get();
}

AtlasRegion* Atlas::addRegion(std::unique_ptr<AtlasRegion> r)
{
    regions_.push_back(std::move(r));
    return regions_.back().get();
}

// ---- skeleton data

namespace {
// Fills one skin as slot name, then attachment name, then attachment. Entries that are not objects
// are skipped, and a repeated slot and name overwrites the earlier attachment.
void readAttachments(const rapidjson::Value& slotsObj, std::map<std::string, std::map<std::string, Attachment>>& skin)
{
    for (auto s = slotsObj.MemberBegin(); s != slotsObj.MemberEnd(); ++s) {
        if (!s->value.IsObject()) continue;
        for (auto a = s->value.MemberBegin(); a != s->value.MemberEnd(); ++a) {
            if (!a->value.IsObject()) continue;
            const auto& v = a->value;
            Attachment att;
            att.name = a->name.GetString();
            // The picture name falls back from "path" to "name" to the attachment's own key, so a
            // plain entry finds the region it is named after.
            att.path = str(v, "path", str(v, "name", att.name));
            std::string type = str(v, "type", "region");
            att.type = type == "region"                                    ? AttachmentType::REGION
                       : type == "mesh"                                    ? AttachmentType::MESH
                       : (type == "skinnedmesh" || type == "weightedmesh") ? AttachmentType::SKINNED_MESH
                       : type == "boundingbox"                             ? AttachmentType::BOUNDING_BOX
                                                                           : AttachmentType::OTHER;
            att.x = num(v, "x", 0);
            att.y = num(v, "y", 0);
            att.rotation = num(v, "rotation", 0);
            att.scaleX = num(v, "scaleX", 1);
            att.scaleY = num(v, "scaleY", 1);
            att.width = num(v, "width", 0);
            att.height = num(v, "height", 0);
            if (v.HasMember("color") && v["color"].IsString()) att.color = hexColor(v["color"].GetString());
            if (v.HasMember("vertices") && v["vertices"].IsArray())
                for (auto& x : v["vertices"].GetArray())
                    if (x.IsNumber()) att.vertices.push_back(x.GetFloat());
            if (v.HasMember("uvs") && v["uvs"].IsArray())
                for (auto& x : v["uvs"].GetArray())
                    if (x.IsNumber()) att.regionUVs.push_back(x.GetFloat());
            skin[s->name.GetString()][att.name] = att;
        }
    }
}

// Reads one timeline and raises *duration to its latest key time. The kind decides which fields
// are read; a key of another kind gets no values, yet its time still counts towards the duration.
std::vector<Keyframe> readKeys(const rapidjson::Value& arr, const std::string& kind, float* duration)
{
    std::vector<Keyframe> keys;
    if (!arr.IsArray()) return keys;
    for (auto& k : arr.GetArray()) {
        if (!k.IsObject()) continue;
        Keyframe f;
        f.time = num(k, "time", 0);
        if (kind == "rotate")
            f.values = {num(k, "angle", num(k, "value", 0))};
        else if (kind == "translate")
            f.values = {num(k, "x", 0), num(k, "y", 0)};
        else if (kind == "scale")
            f.values = {num(k, "x", 1), num(k, "y", 1)};
        else if (kind == "color") {
            // A missing colour reads as opaque white.
            SpineColor c = hexColor(str(k, "color", "ffffffff"));
            f.values = {c.r, c.g, c.b, c.a};
        } else if (kind == "attachment")
            f.name = k.HasMember("name") && k["name"].IsString() ? k["name"].GetString() : "";
        *duration = std::max(*duration, f.time);
        keys.push_back(f);
    }
    // Sampling relies on ascending times. The stable sort keeps file order among equal times, so
    // keyAt settles on the key written last.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    return keys;
}
}  // namespace

// Returns nullptr and fills *error, which must not be null, when the text is not an object or a
// bone's parent is unknown. Other malformed entries are skipped, so partly broken data still
// loads.
std::shared_ptr<SkeletonData> SkeletonData::parse(const std::string& json, std::string* error)
{
    rapidjson::Document doc;
    if (!parseJson(doc, json) || !doc.IsObject()) {
        *error = "not a JSON object";
        return nullptr;
    }
    auto d = std::make_shared<SkeletonData>();
    if (doc.HasMember("bones") && doc["bones"].IsArray()) {
        for (auto& b : doc["bones"].GetArray()) {
            if (!b.IsObject() || !b.HasMember("name") || !b["name"].IsString()) continue;
            BoneData bd;
            bd.name = b["name"].GetString();
            bd.parent = str(b, "parent");
            bd.x = num(b, "x", 0);
            bd.y = num(b, "y", 0);
            bd.rotation = num(b, "rotation", 0);
            bd.scaleX = num(b, "scaleX", 1);
            bd.scaleY = num(b, "scaleY", 1);
            bd.length = num(b, "length", 0);
            // Only bones already read count as known, so a parent must be listed before its
            // children. updateWorldTransform relies on that order to go through the bones once; a
            // bone naming itself is refused as well.
            bool parentKnown = bd.parent.empty();
            for (auto& other : d->bones) parentKnown = parentKnown || other.name == bd.parent;
            if (!parentKnown) {
                *error = "bone " + bd.name + " names an unknown parent";
                return nullptr;
            }
            d->bones.push_back(bd);
        }
    }
    if (doc.HasMember("slots") && doc["slots"].IsArray()) {
        for (auto& s : doc["slots"].GetArray()) {
            if (!s.IsObject() || !s.HasMember("name") || !s["name"].IsString()) continue;
            SlotData sd;
            sd.name = s["name"].GetString();
            // The bone name is not checked here. A slot whose bone does not exist gets a null bone
            // later and yields no vertices.
            sd.bone = str(s, "bone");
            sd.attachment = str(s, "attachment");
            if (s.HasMember("color") && s["color"].IsString()) sd.color = hexColor(s["color"].GetString());
            d->slots.push_back(sd);
        }
    }
    if (doc.HasMember("skins")) {
        const auto& skins = doc["skins"];
        // Two layouts are accepted: an object keyed by skin name, or an array of skins that carry
        // a name and an attachments object. An array entry without a name joins "default".
        if (skins.IsObject()) {
            for (auto it = skins.MemberBegin(); it != skins.MemberEnd(); ++it)
                if (it->value.IsObject()) readAttachments(it->value, d->skins[it->name.GetString()]);
        } else if (skins.IsArray()) {
            for (auto& sk : skins.GetArray())
                if (sk.IsObject() && sk.HasMember("attachments") && sk["attachments"].IsObject())
                    readAttachments(sk["attachments"], d->skins[str(sk, "name", "default")]);
        }
    }
    // Must be read before the animations, whose event keys start as copies of these definitions.
    if (doc.HasMember("events") && doc["events"].IsObject()) {
        for (auto it = doc["events"].MemberBegin(); it != doc["events"].MemberEnd(); ++it) {
            SpineEvent e;
            e.name = it->name.GetString();
            if (it->value.IsObject()) {
                e.intValue = static_cast<int>(num(it->value, "int", 0));
                e.floatValue = num(it->value, "float", 0);
                e.stringValue = str(it->value, "string");
            }
            d->events[e.name] = e;
        }
    }
    if (doc.HasMember("animations") && doc["animations"].IsObject()) {
        for (auto it = doc["animations"].MemberBegin(); it != doc["animations"].MemberEnd(); ++it) {
            if (!it->value.IsObject()) continue;
            AnimationData a;
            a.name = it->name.GetString();
            const auto& v = it->value;
            if (v.HasMember("bones") && v["bones"].IsObject())
                for (auto b = v["bones"].MemberBegin(); b != v["bones"].MemberEnd(); ++b)
                    if (b->value.IsObject())
                        for (auto t = b->value.MemberBegin(); t != b->value.MemberEnd(); ++t)
                            a.bones[b->name.GetString()][t->name.GetString()] =
                                readKeys(t->value, t->name.GetString(), &a.duration);
            if (v.HasMember("slots") && v["slots"].IsObject())
                for (auto s = v["slots"].MemberBegin(); s != v["slots"].MemberEnd(); ++s)
                    if (s->value.IsObject())
                        for (auto t = s->value.MemberBegin(); t != s->value.MemberEnd(); ++t)
                            a.slots[s->name.GetString()][t->name.GetString()] =
                                readKeys(t->value, t->name.GetString(), &a.duration);
            if (v.HasMember("events") && v["events"].IsArray()) {
                for (auto& e : v["events"].GetArray()) {
                    if (!e.IsObject() || !e.HasMember("name") || !e["name"].IsString()) continue;
                    SpineEvent ev;
                    ev.name = e["name"].GetString();
                    auto def = d->events.find(ev.name);
                    // Takes over the definition's values, then the key's own fields replace them.
                    // With a definition of int 3, a key without "int" fires with 3 and a key with
                    // "int" 5 fires with 5.
                    if (def != d->events.end()) ev = def->second;
                    ev.time = num(e, "time", 0);
                    if (e.HasMember("int") && e["int"].IsNumber()) ev.intValue = e["int"].GetInt();
                    if (e.HasMember("float") && e["float"].IsNumber()) ev.floatValue = e["float"].GetFloat();
                    if (e.HasMember("string") && e["string"].IsString()) ev.stringValue = e["string"].GetString();
                    a.duration = std::max(a.duration, ev.time);
                    a.events.push_back(ev);
                }
                // Events at the same time keep their file order, which is the order in which
                // listeners get them.
                std::stable_sort(a.events.begin(), a.events.end(),
                                 [](const SpineEvent& x, const SpineEvent& y) { return x.time < y.time; });
            }
            // An explicit duration can lengthen the animation but not cut it short: with a last
            // key at 2, a value of 1.5 leaves 2 and a value of 3 gives 3.
            if (v.HasMember("duration") && v["duration"].IsNumber())
                a.duration = std::max(a.duration, v["duration"].GetFloat());
            d->animations[a.name] = a;
        }
    }
    return d;
}

// ---- bones

void Bone::updateWorldTransform()
{
    float rad = rotation * kDegToRad;
    float cs = std::cos(rad), sn = std::sin(rad);
    float la = cs * scaleX, lb = -sn * scaleY, lc = sn * scaleX, ld = cs * scaleY;
    if (!parent) {
        a = la;
        b = lb;
        c = lc;
        d = ld;
        worldX = x;
        worldY = y;
        return;
    }
    worldX = parent->a * x + parent->b * y + parent->worldX;
    worldY = parent->c * x + parent->d * y + parent->worldY;
    a = parent->a * la + parent->b * lc;
    b = parent->a * lb + parent->b * ld;
    c = parent->c * la + parent->d * lc;
    d = parent->c * lb + parent->d * ld;
}

// ---- SkeletonAnimation

SkeletonAnimation::SkeletonAnimation() {}
SkeletonAnimation::~SkeletonAnimation() = default;

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& file, const std::string& atlas, float scale)
{
    auto* s = createObject<SkeletonAnimation>();
    if (s && !s->initWithJsonFile(file, atlas, scale)) return nullptr;  // the pool frees it
    return s;
}

// Gives false, with a log line, when the skeleton cannot be read or a named atlas cannot be
// loaded. An empty atlas name is allowed: the skeleton then animates, but its attachments find no
// region.
bool SkeletonAnimation::initWithJsonFile(const std::string& file, const std::string& atlasFile, float scale)
{
    std::string text, err;
    if (!FileUtils::getInstance()->getContents(file, &text)) {
        log("skeleton file not found: %s", file.c_str());
        return false;
    }
    data_ = SkeletonData::parse(text, &err);
    if (!data_) {
        log("skeleton %s: %s", file.c_str(), err.c_str());
        return false;
    }
    if (!atlasFile.empty()) {
        atlas_ = Atlas::load(atlasFile);
        if (!atlas_) {
            log("skeleton %s: atlas %s not readable", file.c_str(), atlasFile.c_str());
            return false;
        }
    } else {
        atlas_ = std::make_shared<Atlas>();
    }
    file_ = file;
    scale_ = scale;
    // The scale is written into the attachments once, here. Bone data stays unscaled, and scale_
    // is applied whenever a bone position is computed, so scaling it here as well would count
    // twice.
    for (auto& skin : data_->skins)
        for (auto& slot : skin.second)
            for (auto& a : slot.second) {
                Attachment& att = a.second;
                att.x *= scale;
                att.y *= scale;
                att.width *= scale;
                att.height *= scale;
                for (float& v : att.vertices) v *= scale;
                if (att.type == AttachmentType::REGION || att.type == AttachmentType::MESH ||
                    att.type == AttachmentType::SKINNED_MESH) {
                    att.region = atlas_->findRegion(att.path);
                    // Has to follow the scaling above, because takeRegion computes the corner
                    // offsets from the scaled position and size.
                    if (att.region) att.takeRegion(*att.region);
                }
            }
    for (auto& bd : data_->bones) {
        auto b = std::make_unique<Bone>();
        // Bones and slots point into data_, so its bone and slot lists must not change size once
        // these pointers are taken.
        b->data = &bd;
        // Searches the bones built so far, which is enough because parsing has ensured that
        // parents come first. A root matches nothing unless a bone has an empty name.
        for (auto& other : bones_)
            if (other->data->name == bd.parent) b->parent = other.get();
        bones_.push_back(std::move(b));
    }
    for (auto& sd : data_->slots) {
        auto s = std::make_unique<Slot>();
        s->data = &sd;
        s->bone = findBone(sd.bone);
        slots_.push_back(std::move(s));
    }
    // Needs bones and slots complete, and the regions already assigned.
    setToSetupPose();
    return true;
}

void SkeletonAnimation::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

Bone* SkeletonAnimation::findBone(const std::string& name)
{
    for (auto& b : bones_)
        if (b->data->name == name) return b.get();
    return nullptr;
}

Slot* SkeletonAnimation::findSlot(const std::string& name)
{
    for (auto& s : slots_)
        if (s->data->name == name) return s.get();
    return nullptr;
}

// Looks in the current skin first and then in "default", so a skin needs to hold only the
// attachments that differ. The result points into data_ and is shared by whatever slots show it.
Attachment* SkeletonAnimation::getAttachment(const std::string& slot, const std::string& name)
{
    for (const std::string& skin : {skin_, std::string("default")}) {
        auto sk = data_->skins.find(skin);
        if (sk == data_->skins.end()) continue;
        auto sl = sk->second.find(slot);
        if (sl == sk->second.end()) continue;
        auto at = sl->second.find(name);
        if (at != sl->second.end()) return &at->second;
    }
    return nullptr;
}

// An empty name hides the slot's picture and counts as success. An unknown slot or attachment
// gives false and leaves the slot as it was.
bool SkeletonAnimation::setAttachment(const std::string& slot, const std::string& name)
{
    Slot* s = findSlot(slot);
    if (!s) return false;
    if (name.empty()) {
        s->attachment = nullptr;
        return true;
    }
    Attachment* a = getAttachment(slot, name);
    if (!a) return false;
    s->attachment = a;
    return true;
}

// Discards changes made to the bones by hand or by an animation, and recomputes the world
// transforms so that they match.
void SkeletonAnimation::setBonesToSetupPose()
{
    for (auto& b : bones_) {
        b->x = b->data->x * scale_;
        b->y = b->data->y * scale_;
        b->rotation = b->data->rotation;
        b->scaleX = b->data->scaleX;
        b->scaleY = b->data->scaleY;
    }
    updateWorldTransform();
}

void SkeletonAnimation::setSlotsToSetupPose()
{
    for (auto& s : slots_) {
        s->color = s->data->color;
        s->attachment = s->data->attachment.empty() ? nullptr : getAttachment(s->data->name, s->data->attachment);
    }
}

void SkeletonAnimation::setToSetupPose()
{
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void SkeletonAnimation::updateWorldTransform()
{
    for (auto& b : bones_) b->updateWorldTransform();  // parents come first in the file
}

// Gives the attachment's outline in the space localToWorld maps to, from the bones as they stand
// now. Empty when the slot is unknown, shows nothing or has no bone.
std::vector<Vec2> SkeletonAnimation::getSlotWorldVertices(const std::string& name)
{
    std::vector<Vec2> out;
    Slot* s = findSlot(name);
    if (!s || !s->attachment || !s->bone) return out;
    const Attachment& a = *s->attachment;
    if (a.type == AttachmentType::REGION) {
        // Half sizes around the attachment's centre: a width of 20 with scaleX 2 reaches 20 to
        // each side. Corners go bottom left, bottom right, top right, top left, which is not the
        // order used by Attachment::offset.
        float hw = a.width * a.scaleX / 2, hh = a.height * a.scaleY / 2;
        float rad = a.rotation * kDegToRad, cs = std::cos(rad), sn = std::sin(rad);
        for (Vec2 c : {Vec2(-hw, -hh), Vec2(hw, -hh), Vec2(hw, hh), Vec2(-hw, hh)}) {
            Vec2 local(a.x + c.x * cs - c.y * sn, a.y + c.x * sn + c.y * cs);
            out.push_back(s->bone->localToWorld(local));
        }
    } else {
        // Vertices are read as x, y pairs; a trailing single number is ignored.
        for (size_t i = 0; i + 1 < a.vertices.size(); i += 2)
            out.push_back(s->bone->localToWorld(Vec2(a.vertices[i], a.vertices[i + 1])));
    }
    return out;
}

Rect SkeletonAnimation::getSkeletonBounds()
{
    // The first vertex seeds the box. Starting from 0 instead would stretch the box to the origin
    // for a skeleton that lies wholly to one side of it.
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const auto& slot : slots_) {
        if (!slot->data) continue;
        for (const Vec2& v : getSlotWorldVertices(slot->data->name)) {
            minX = any ? std::min(minX, v.x) : v.x;
            maxX = any ? std::max(maxX, v.x) : v.x;
            minY = any ? std::min(minY, v.y) : v.y;
            maxY = any ? std::max(maxY, v.y) : v.y;
            any = true;
        }
    }
    return any ? Rect(minX, minY, maxX - minX, maxY - minY) : Rect::ZERO;
}

bool SkeletonAnimation::hasAnimation(const std::string& name) const
{
    return data_ && data_->animations.count(name) != 0;
}

// Creates an entry without putting it on a track. entries_ owns it, so the returned pointer holds
// until an update frees the entry after it has ended. An unknown name gives nullptr and a log
// line.
TrackEntry* SkeletonAnimation::makeEntry(int track, const std::string& name, bool loop)
{
    auto it = data_->animations.find(name);
    if (it == data_->animations.end()) {
        log("skeleton %s: no animation named %s", file_.c_str(), name.c_str());
        return nullptr;
    }
    auto e = std::make_unique<TrackEntry>();
    e->trackIndex = track;
    e->animation = &it->second;
    e->loop = loop;
    // update skips a current entry made in the running frame, so its time starts with the next
    // frame's step.
    e->createdFrame = Director::getInstance()->getTotalFrames();
    entries_.push_back(std::move(e));
    return entries_.back().get();
}

void SkeletonAnimation::fireStart(TrackEntry* e)
{
    e->started = true;
}

// Marks the entry so that update may free it. Whoever calls this must already have taken the entry
// off its track or be about to do so, or the track would keep a dangling pointer.
void SkeletonAnimation::fireEnd(TrackEntry* e)
{
    if (e->ended) return;
    e->ended = true;
}

// Runs on the entry's own listener first, then on the skeleton's. Either may change the tracks, so
// callers check afterwards that the entry is still current.
void SkeletonAnimation::fireComplete(TrackEntry* e)
{
    if (e->completeListener) e->completeListener(e);
    if (complete_) complete_(e);
}

// Ends everything queued behind e but not e itself. The link is cut because the queued entries
// will be freed.
void SkeletonAnimation::disposeQueue(TrackEntry* e)
{
    for (TrackEntry* q = e ? e->next : nullptr; q; q = q->next) fireEnd(q);
    if (e) e->next = nullptr;
}

// Replaces what plays on the track at once and drops its queue.
TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop)
{
    // Made before the old entry is touched, so an unknown name leaves the track playing.
    TrackEntry* e = makeEntry(track, name, loop);
    if (!e) return nullptr;
    auto it = tracks_.find(track);
    if (it != tracks_.end() && it->second) {
        TrackEntry* old = it->second;
        disposeQueue(old);
        fireEnd(old);
    }
    tracks_[track] = e;
    return e;
}

// Queues behind the last entry of the track. On an empty track the entry becomes current straight
// away.
TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay)
{
    TrackEntry* last = getCurrent(track);
    if (!last) {
        TrackEntry* e = setAnimation(track, name, loop);
        if (e) e->delay = std::max(0.0f, delay);
        return e;
    }
    TrackEntry* e = makeEntry(track, name, loop);
    if (!e) return nullptr;
    while (last->next) last = last->next;
    // A positive delay counts from the start of the entry before it; zero or less counts from the
    // end of that entry's first run. Behind a 2 second entry, 0 becomes 2 and -0.5 becomes 1.5.
    // The clamp below keeps large negative delays from going under 0.
    if (delay <= 0) delay += last->duration();
    e->delay = std::max(0.0f, delay);
    last->next = e;
    return e;
}

TrackEntry* SkeletonAnimation::getCurrent(int track) const
{
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second;
}

void SkeletonAnimation::clearTrack(int track)
{
    auto it = tracks_.find(track);
    if (it == tracks_.end() || !it->second) return;
    TrackEntry* e = it->second;
    // Taken off the track before it is ended; the entry itself lives on in entries_, so e stays
    // usable here. Bones it moved return to the setup pose at the next applyPose.
    tracks_.erase(it);
    disposeQueue(e);
    fireEnd(e);
}

void SkeletonAnimation::clearTracks()
{
    // clearTrack erases from tracks_, so the ids are copied first to avoid walking a map that is
    // changing.
    std::vector<int> ids;
    for (auto& kv : tracks_) ids.push_back(kv.first);
    for (int id : ids) clearTrack(id);
}

// Fires events after from, up to and including to, so an event on the border of two steps fires
// once. With steps 0 to 0.5 and 0.5 to 1, an event at 0.5 belongs to the first. includeFrom also
// takes in events exactly at the start.
void SkeletonAnimation::fireEvents(TrackEntry* e, float from, float to, bool includeFrom)
{
    for (const SpineEvent& ev : e->animation->events) {
        bool in = (includeFrom ? ev.time + kEps >= from : ev.time > from + kEps) && ev.time <= to + kEps;
        if (!in) continue;
        // Listeners get a copy, so changing it does not alter the animation. The pointer is good
        // only during the call.
        SpineEvent copy = ev;
        if (e->eventListener) e->eventListener(e, &copy);
        if (event_) event_(e, &copy);
        if (getCurrent(e->trackIndex) != e) return;  // a listener replaced the entry
    }
}

// Moves an entry from track time t0 to t1, firing the events and completions in between. After
// every listener call it checks that the entry is still current and stops if not. Changing the
// pose is left to applyPose.
void SkeletonAnimation::advance(TrackEntry* e, float t0, float t1)
{
    const float d = e->duration();
    // On the entry's first step, events at time 0 must fire as well, although later steps leave
    // out their start.
    bool first = !e->zeroFired;
    e->zeroFired = true;
    // A looping animation of zero length is handled here too, since the loop below divides by d.
    // It completes once, on its first step.
    if (!e->loop || d <= 0) {
        if (t0 + kEps >= d && !first) return;  // already complete: holds its last pose
        // Capped at d, so time that runs past the end does not reach beyond the animation.
        fireEvents(e, t0, std::min(t1, d), first);
        if (getCurrent(e->trackIndex) != e) return;
        if (t1 + kEps >= d) fireComplete(e);
        return;
    }
    // Looping: each run's end and the next run's start are the same moment.
    float pos = t0;
    bool includeFrom = first;
    int guard = 0;
    // One pass per run touched by the step. With d 1, a step from 0.75 to 2.25 fires 0.75 to 1,
    // completes, fires 0 to 1, completes, then fires 0 to 0.25. The guard bounds the work for a
    // tiny duration or a huge step.
    while (guard++ < 100000) {
        // The tolerance puts a position just below a run's end, caused by rounding, into the next
        // run; otherwise that run would complete a second time.
        float runStart = std::floor((pos + kEps) / d) * d;
        float runEnd = runStart + d;
        float local0 = pos - runStart;
        if (t1 + kEps < runEnd) {
            fireEvents(e, local0, t1 - runStart, includeFrom);
            return;
        }
        fireEvents(e, local0, d, includeFrom);
        if (getCurrent(e->trackIndex) != e) return;
        fireComplete(e);
        if (getCurrent(e->trackIndex) != e) return;
        pos = runEnd;
        includeFrom = true;  // the next run's events at time 0 fire at this same moment
    }
}

// Advances the tracks and then rebuilds the pose, even with no track playing, so bone values set
// by hand before an update do not survive it.
void SkeletonAnimation::update(float dt)
{
    // Counts nesting, as a listener may call update again. Only the outermost call frees entries,
    // because the outer ones still hold raw pointers to them.
    ++updating_;
    // Listeners may add or clear tracks, so the loop walks copied ids and looks the current entry
    // up afresh for each.
    std::vector<int> ids;
    for (auto& kv : tracks_) ids.push_back(kv.first);
    for (int id : ids) {
        TrackEntry* e = getCurrent(id);
        // Entries set during this step start in the next one.
        if (!e || e->createdFrame >= Director::getInstance()->getTotalFrames()) continue;
        if (!e->started) fireStart(e);
        if (getCurrent(id) != e) continue;
        float t0 = e->trackTime;
        e->trackTime += dt * e->timeScale;
        advance(e, t0, e->trackTime);
        // Queued entries take over when their delay has passed.
        int guard = 0;
        // Several short entries can take over within one step, so this repeats until the next
        // delay lies ahead. The guard stops a listener that keeps queuing entries from holding the
        // loop forever.
        while (guard++ < 1000) {
            e = getCurrent(id);
            if (!e || !e->next || e->trackTime + kEps < e->next->delay) break;
            TrackEntry* n = e->next;
            // Time past the takeover point is passed on: with the old entry at 2.1 and a delay of
            // 2, the new one starts at 0.1, so no time is lost between them.
            float carry = e->trackTime - n->delay;
            // Unlinked before the switch, so the ended entry no longer leads to the one now
            // playing.
            e->next = nullptr;
            tracks_[id] = n;
            fireEnd(e);
            if (getCurrent(id) != n) break;
            fireStart(n);
            if (getCurrent(id) != n) break;
            // The tolerance above allows a takeover slightly early, which would make the carry
            // negative.
            n->trackTime = std::max(0.0f, carry);
            advance(n, 0, n->trackTime);
        }
    }
    applyPose();
    --updating_;
    if (updating_ == 0) {
        // Free entries that have ended and are no longer referenced by a track.
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [](const std::unique_ptr<TrackEntry>& p) { return p->ended; }),
                       entries_.end());
    }
}

namespace {
// Finds the last key at or before t and, in *next, the first one after it. Returns null when t
// lies before the first key. Keys must be sorted by time.
const Keyframe* keyAt(const std::vector<Keyframe>& keys, float t, const Keyframe** next)
{
    const Keyframe* at = nullptr;
    *next = nullptr;
    for (const auto& k : keys) {
        if (k.time <= t + kEps)
            at = &k;
        else if (!*next)
            *next = &k;
    }
    return at;
}
// Blends linearly between the keys around t: 10 at time 1 and 30 at time 2 give 20 at 1.5. Before
// the first key the result is empty, which callers take as no change.
std::vector<float> sample(const std::vector<Keyframe>& keys, float t)
{
    const Keyframe* next = nullptr;
    const Keyframe* at = keyAt(keys, t, &next);
    if (!at) return {};
    // Holds the earlier key's values after the last key, or when the two keys carry different
    // numbers of values and cannot be blended.
    if (!next || next->time <= at->time || next->values.size() != at->values.size()) return at->values;
    float f = (t - at->time) / (next->time - at->time);
    std::vector<float> v = at->values;
    for (size_t i = 0; i < v.size(); ++i) v[i] += (next->values[i] - at->values[i]) * f;
    return v;
}
}  // namespace

void SkeletonAnimation::applyPose()
{
    // Bones restart from setup on every call, so nothing accumulates between frames. Slots are not
    // reset: an attachment or colour stays until a key or a call changes it.
    setBonesToSetupPose();
    for (auto& kv : tracks_) {
        TrackEntry* e = kv.second;
        if (!e || !e->animation) continue;
        float d = e->duration();
        float t = e->trackTime;
        // A looping entry wraps its time, so exactly at the end it shows time 0 again. Otherwise
        // the time stops at the duration and the last pose is held.
        if (e->loop && d > 0)
            t = std::fmod(t, d);
        else
            t = std::min(t, d);
        for (auto& b : e->animation->bones) {
            Bone* bone = findBone(b.first);
            if (!bone) continue;
            // Values are taken relative to the setup data and not to the current bone, so when two
            // tracks drive the same property of a bone, the one applied later replaces the other.
            for (auto& tl : b.second) {
                std::vector<float> v = sample(tl.second, t);
                if (v.empty()) continue;
                if (tl.first == "rotate")
                    bone->rotation = bone->data->rotation + v[0];
                else if (tl.first == "translate" && v.size() >= 2) {
                    // Key offsets are in file units, so the scale covers the sum: setup 10 plus
                    // key 5 at scale 0.5 gives 7.5.
                    bone->x = (bone->data->x + v[0]) * scale_;
                    bone->y = (bone->data->y + v[1]) * scale_;
                } else if (tl.first == "scale" && v.size() >= 2) {
                    bone->scaleX = bone->data->scaleX * v[0];
                    bone->scaleY = bone->data->scaleY * v[1];
                }
            }
        }
        for (auto& s : e->animation->slots) {
            Slot* slot = findSlot(s.first);
            if (!slot) continue;
            for (auto& tl : s.second) {
                if (tl.first == "attachment") {
                    const Keyframe* next = nullptr;
                    const Keyframe* k = keyAt(tl.second, t, &next);
                    // Attachments switch at their key without blending. An empty name hides the
                    // picture, and so does a name that neither skin knows.
                    if (k) slot->attachment = k->name.empty() ? nullptr : getAttachment(s.first, k->name);
                } else if (tl.first == "color") {
                    std::vector<float> v = sample(tl.second, t);
                    // The key's colour replaces the setup colour instead of tinting it.
                    if (v.size() == 4) slot->color = SpineColor{v[0], v[1], v[2], v[3]};
                }
            }
        }
    }
    // Last, once all tracks have written their local values, because children depend on their
    // parents' final transforms.
    updateWorldTransform();
}

// Copies what the attachment needs from its region, then derives its geometry. The fields must be
// filled first, since updateOffset and updateUVs read them. Type, size and position must be set
// before the call.
void Attachment::takeRegion(const AtlasRegion& r)
{
    setUVs(r.u, r.v, r.u2, r.v2, r.rotate);
    regionOffsetX = static_cast<float>(r.offsetX);
    regionOffsetY = static_cast<float>(r.offsetY);
    regionWidth = static_cast<float>(r.width);
    regionHeight = static_cast<float>(r.height);
    regionOriginalWidth = static_cast<float>(r.originalWidth);
    regionOriginalHeight = static_cast<float>(r.originalHeight);
    if (type == AttachmentType::REGION)
        updateOffset();
    else if (type == AttachmentType::MESH || type == AttachmentType::SKINNED_MESH)
        updateUVs();
}

// Stores the region's corners on the page and writes one u, v pair per quad corner, in the order
// of offset. For a mesh, updateUVs then replaces these pairs with one per vertex.
void Attachment::setUVs(float u, float v, float u2, float v2, bool rotate)
{
    regionU = u;
    regionV = v;
    regionU2 = u2;
    regionV2 = v2;
    regionRotate = rotate;
    // Page v grows downwards: upright, BL (u, v2), UL (u, v), UR (u2, v), BR (u2, v2).
    if (rotate)
        uvs = {u, v, u2, v, u2, v2, u, v2};
    else
        uvs = {u, v2, u, v, u2, v, u2, v2};
}

void Attachment::updateOffset()
{
    // A trimmed region covers only part of its original picture: scale the kept part into
    // the attachment's size and shift it by the trimmed margins.
    const float sx = regionOriginalWidth > 0 ? width / regionOriginalWidth * scaleX : scaleX;
    // With an original size of 100, a height of 50 and scaleY 1 this is 0.5. A trimmed bottom
    // margin of 10 then puts bottom at -25 + 5 = -20, and a kept height of 80 puts top at 20.
    const float sy = regionOriginalHeight > 0 ? height / regionOriginalHeight * scaleY : scaleY;
    const float left = -width / 2 * scaleX + regionOffsetX * sx;
    const float bottom = -height / 2 * scaleY + regionOffsetY * sy;
    const float right = left + (regionOriginalWidth > 0 ? regionWidth * sx : width * scaleX);
    const float top = bottom + (regionOriginalHeight > 0 ? regionHeight * sy : height * scaleY);
    const float radians = rotation * 3.14159265358979f / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    // Turns a corner about the attachment's centre and then moves it to x, y, so the offsets are
    // in the bone's space.
    auto corner = [&](float px, float py) { return Vec2(px * c - py * s + x, px * s + py * c + y); };
    const Vec2 corners[4] = {corner(left, bottom), corner(left, top), corner(right, top), corner(right, bottom)};
    // Cleared so that a second call replaces the eight numbers instead of adding to them.
    offset.clear();
    for (const Vec2& p : corners) {
        offset.push_back(p.x);
        offset.push_back(p.y);
    }
}

// Maps mesh coordinates, given as fractions of the region, to page coordinates. regionUVs is left
// untouched, so this can run again after a change of region.
void Attachment::updateUVs()
{
    const float w = regionU2 - regionU, h = regionV2 - regionV;
    uvs.assign(regionUVs.size(), 0);
    for (size_t i = 0; i + 1 < regionUVs.size(); i += 2) {
        const float s = regionUVs[i], t = regionUVs[i + 1];
        if (regionRotate) {
            // In a rotated region s runs along the page's v and t runs backwards along u. With u
            // from 0.25 to 0.75, t 0 gives 0.75 and t 1 gives 0.25.
            uvs[i] = regionU + (1 - t) * w;
            uvs[i + 1] = regionV + s * h;
        } else {
            uvs[i] = regionU + s * w;
            uvs[i + 1] = regionV + t * h;
        }
    }
}

}  // namespace spine
}  // namespace eng
