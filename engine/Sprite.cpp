/*
 * Loads images, sprite frames and sprites, reading image headers but no pixels. A file name goes
 * through TextureCache, which keeps one texture per full path; SpriteFrameCache fills itself from
 * property-list or JSON sheets with frames that join a texture and a rectangle; Sprite takes
 * either one and turns the rectangle into content size and texture coordinates in setTextureRect.
 * Caches, frames and sprites hold a reference to what they keep, and cache lookups hand out
 * borrowed pointers.
 */
#include "engine/Sprite.h"
#include <utility>
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Value.h"
#include "engine/detail/Xml.h"
#include "engine/render/GLProgramState.h"

namespace eng {

namespace {
unsigned be16(const unsigned char* p)
{
    return (p[0] << 8) | p[1];
}
unsigned be32(const unsigned char* p)
{
    return (unsigned(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}
}  // namespace

// Reads the size from the header alone; the pixel data is never looked at. On false, *width and
// *height keep their old values.
bool readImageSize(const std::string& bytes, int* width, int* height)
{
    const auto* d = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size();
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature 8 bytes, chunk length 4, type at 12, then width at 16 and height at 20: 24 bytes
    // in all.
    if (n >= 24 && std::equal(png, png + 8, d)) {
        if (!(d[12] == 'I' && d[13] == 'H' && d[14] == 'D' && d[15] == 'R')) return false;
        unsigned w = be32(d + 16), h = be32(d + 20);
        // 2^24 = 16777216 per side fits an int and is still exact in the float arithmetic of
        // setTextureCoords.
        if (w == 0 || h == 0 || w > 1u << 24 || h > 1u << 24) return false;
        *width = static_cast<int>(w);
        *height = static_cast<int>(h);
        return true;
    }
    if (n >= 4 && d[0] == 0xFF && d[1] == 0xD8) {
        size_t i = 2;
        while (i + 4 <= n) {
            if (d[i] != 0xFF) return false;
            unsigned char m = d[i + 1];
            if (m == 0xFF) {
                ++i;
                continue;
            }  // fill byte
            // These markers stand alone with no length field, so only their two bytes are skipped.
            if (m == 0xD8 || m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {
                i += 2;
                continue;
            }
            if (m == 0xD9 || m == 0xDA) return false;  // end or scan before any frame header
            unsigned len = be16(d + i + 2);
            // The length counts its own two bytes but not the marker, so the segment ends at i + 2
            // + len. A segment at 2 with length 16 puts the next marker at 20.
            if (len < 2 || i + 2 + len > n) return false;
            // 0xC4, 0xC8 and 0xCC lie in the frame-header range but aren't frame headers, so
            // they're skipped like other segments.
            bool sof = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
            if (sof) {
                // 7 = length 2, precision 1, height 2, width 2, which keeps the reads up to i + 8
                // inside the segment.
                if (len < 7) return false;
                unsigned h = be16(d + i + 5), w = be16(d + i + 7);
                if (w == 0 || h == 0) return false;
                *width = static_cast<int>(w);
                *height = static_cast<int>(h);
                return true;
            }
            i += 2 + len;
        }
    }
    return false;
}

// ---- TextureCache

Texture2D* TextureCache::addImage(const std::string& path)
{
    if (path.empty()) return nullptr;
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) {
        log("texture not found: %s", path.c_str());
        return nullptr;
    }
    // Keyed by resolved path, so two names for one file share a texture. The result is borrowed:
    // the cache keeps the reference from new, and a caller that stores the pointer has to retain
    // it.
    auto it = textures_.find(full);
    if (it != textures_.end()) return it->second;
    std::string bytes;
    FileUtils::getInstance()->getContents(full, &bytes);
    int w = 0, h = 0;
    // Failures aren't cached, so a later call tries the file again.
    if (!readImageSize(bytes, &w, &h)) {
        log("not a readable PNG or JPEG image: %s", path.c_str());
        return nullptr;
    }
    auto* t = new Texture2D(full, w, h);
    textures_[full] = t;
    return t;
}

void TextureCache::removeUnusedTextures()
{
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the cache's own reference. Sprite frames retain their texture too, so a
        // sheet's texture stays as long as its frames are cached.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures()
{
    for (auto& kv : textures_) kv.second->release();
    textures_.clear();
}

// ---- SpriteFrame

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect)
{
    Texture2D* t = Director::getInstance()->getTextureCache()->addImage(file);
    SpriteFrame* f = createWithTexture(t, rect);
    // Replaces the texture's own path with the name the caller gave. A missing image still yields
    // a frame, only without a texture.
    if (f) f->file_ = file;
    return f;
}
SpriteFrame* SpriteFrame::createWithTexture(Texture2D* t, const Rect& rect)
{
    return createWithTexture(t, rect, false, Vec2::ZERO, rect.size);
}
SpriteFrame* SpriteFrame::createWithTexture(Texture2D* t, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize)
{
    auto* f = createObject<SpriteFrame>();
    if (!f) return nullptr;
    f->texture_ = t;
    if (t) {
        t->retain();
        f->file_ = t->getPath();
    }
    f->rect_ = rect;
    f->rotated_ = rotated;
    f->offset_ = offset;
    f->original_ = originalSize;
    return f;
}
SpriteFrame::~SpriteFrame()
{
    if (texture_) texture_->release();
}

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    static SpriteFrameCache c;
    return &c;
}
void SpriteFrameCache::addSpriteFrame(SpriteFrame* f, const std::string& name)
{
    if (!f) return;
    // Retain comes before release, so adding the same frame again under its name can't delete it.
    f->retain();
    auto it = frames_.find(name);
    if (it != frames_.end()) it->second->release();
    frames_[name] = f;
}
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}
void SpriteFrameCache::removeSpriteFrames()
{
    for (auto& kv : frames_) kv.second->release();
    frames_.clear();
    // Cleared as well, so that isSpriteFramesWithFileLoaded() doesn't report sheets whose frames
    // are gone.
    sheets_.clear();
}
bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& sheet) const
{
    return sheets_.count(sheet) != 0;
}

namespace {
Value plistValue(const detail::Xml& x);

// Walks the children as key and value pairs; a last key without a value is dropped.
ValueMap plistDict(const detail::Xml& d)
{
    ValueMap m;
    for (size_t i = 0; i + 1 < d.kids.size(); i += 2) {
        if (d.kids[i]->name != "key") {
            // With the loop's i += 2 this is a net step of one. At i = 0 the unsigned index wraps
            // round and comes back to 1.
            --i;  // stray element: realign on the next key
            continue;
        }
        m[d.kids[i]->text] = plistValue(*d.kids[i + 1]);
    }
    return m;
}

Value plistValue(const detail::Xml& x)
{
    if (x.name == "dict") return Value(plistDict(x));
    if (x.name == "array") {
        ValueVector v;
        for (auto& k : x.kids) v.push_back(plistValue(*k));
        return Value(v);
    }
    if (x.name == "true") return Value(true);
    if (x.name == "false") return Value(false);
    if (x.name == "integer") return Value(std::atoi(x.text.c_str()));
    if (x.name == "real") return Value(std::atof(x.text.c_str()));
    return Value(x.text);
}

// "{{x,y},{w,h}}" or "{x,y}": the numbers in order.
std::vector<float> numbersIn(const std::string& s)
{
    std::vector<float> out;
    const char* p = s.c_str();
    while (*p) {
        char* end = nullptr;
        float v = std::strtof(p, &end);
        // strtof ends where it began when no number starts there, so braces and commas are passed
        // one character at a time: "{{1,2},{30,40}}" gives 1, 2, 30, 40.
        if (end == p) {
            ++p;
            continue;
        }
        out.push_back(v);
        p = end;
    }
    return out;
}

// One frame as read from a sheet: rect has its origin on the texture and its size upright, and
// original falls back to the rect's size when the sheet gives none.
struct PackedFrame {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original;
};

// Frames of a property-list sheet (the common texture packer layouts).
bool readPlistSheet(const std::string& text, std::map<std::string, PackedFrame>* frames, std::string* texture)
{
    // False means the whole sheet is unusable and leaves both outputs untouched. A frame without a
    // usable rectangle is just skipped.
    detail::Xml doc;
    std::string err;
    if (!detail::parseXml(text, &doc, &err)) return false;
    const detail::Xml* plist = doc.child("plist");
    const detail::Xml* top = plist ? plist->child("dict") : doc.child("dict");
    if (!top) return false;
    ValueMap root = plistDict(*top);
    auto f = root.find("frames");
    if (f == root.end() || f->second.getType() != Value::Type::MAP) return false;
    for (auto& kv : f->second.asValueMap()) {
        const ValueMap& fr = kv.second.asValueMap();
        auto get = [&fr](const char* k) -> const Value* {
            auto it = fr.find(k);
            return it == fr.end() ? nullptr : &it->second;
        };
        Rect r;
        if (const Value* v = get("frame") ? get("frame") : get("textureRect")) {
            auto n = numbersIn(v->asString());
            if (n.size() < 4) continue;
            r = Rect(n[0], n[1], n[2], n[3]);
        } else if (get("x") && get("y") && get("width") && get("height")) {
            r = Rect(get("x")->asFloat(), get("y")->asFloat(), get("width")->asFloat(), get("height")->asFloat());
        } else {
            continue;
        }
        PackedFrame packed;
        const Value* rot = get("rotated") ? get("rotated") : get("textureRotated");
        packed.rotated = rot && rot->asBool();
        // A listed 10 x 20 becomes 20 x 10 here; setTextureCoords exchanges the two again for the
        // texture side.
        if (packed.rotated) std::swap(r.size.width, r.size.height);  // shown upright
        packed.rect = r;
        packed.original = r.size;
        if (const Value* v = get("offset") ? get("offset") : get("spriteOffset")) {
            auto n = numbersIn(v->asString());
            if (n.size() >= 2) packed.offset = Vec2(n[0], n[1]);
        }
        if (const Value* v = get("sourceSize") ? get("sourceSize") : get("spriteSourceSize")) {
            auto n = numbersIn(v->asString());
            if (n.size() >= 2 && n[0] > 0 && n[1] > 0) packed.original = Size(n[0], n[1]);
        }
        (*frames)[kv.first] = packed;
    }
    auto meta = root.find("metadata");
    if (meta != root.end()) {
        const ValueMap& m = meta->second.asValueMap();
        auto t = m.find("textureFileName");
        if (t == m.end()) t = m.find("realTextureFileName");
        if (t != m.end()) *texture = t->second.asString();
    }
    return true;
}
}  // namespace

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet, const std::string& textureFile)
{
    std::string text;
    if (!FileUtils::getInstance()->getContents(sheet, &text)) return false;
    size_t first = text.find_first_not_of(" \t\r\n");
    // The first visible character picks the format: '<' means a property list, anything else is
    // tried as JSON.
    if (first != std::string::npos && text[first] == '<') {
        std::map<std::string, PackedFrame> rects;
        std::string tex = textureFile;
        std::string named;
        if (!readPlistSheet(text, &rects, &named)) {
            log("sprite sheet %s is not readable", sheet.c_str());
            return false;
        }
        // The caller's texture wins over the sheet's. A named one that isn't found as given is
        // looked for beside the sheet; with no name, ui/hud.plist leads to ui/hud.png.
        if (tex.empty()) {
            tex = named;
            auto slash = sheet.rfind('/');
            if (tex.empty())
                tex = sheet.substr(0, sheet.rfind('.')) + ".png";
            else if (slash != std::string::npos && !FileUtils::getInstance()->isFileExist(tex))
                tex = sheet.substr(0, slash + 1) + tex;
        }
        // Frames are registered even when the texture fails to load; they then carry their
        // rectangles only.
        Texture2D* t = Director::getInstance()->getTextureCache()->addImage(tex);
        for (auto& kv : rects)
            if (SpriteFrame* f = SpriteFrame::createWithTexture(t, kv.second.rect, kv.second.rotated, kv.second.offset,
                                                                kv.second.original))
                addSpriteFrame(f, kv.first);
        // A mere record: loading the sheet again parses it anew and replaces frames of the same
        // name.
        sheets_[sheet] = true;
        return true;
    }
    rapidjson::Document doc;
    if (!parseJson(doc, text) || !doc.IsObject() || !doc.HasMember("frames") || !doc["frames"].IsObject()) {
        log("sprite sheet %s is not readable", sheet.c_str());
        return false;
    }
    std::string tex = textureFile;
    // JSON sheets have no file-name fallback: with no texture named here or by the caller, the
    // frames are made without one.
    if (tex.empty() && doc.HasMember("texture") && doc["texture"].IsString()) {
        tex = doc["texture"].GetString();
        auto slash = sheet.rfind('/');
        if (slash != std::string::npos && !FileUtils::getInstance()->isFileExist(tex))
            tex = sheet.substr(0, slash + 1) + tex;
    }
    Texture2D* t = tex.empty() ? nullptr : Director::getInstance()->getTextureCache()->addImage(tex);
    for (auto it = doc["frames"].MemberBegin(); it != doc["frames"].MemberEnd(); ++it) {
        const auto& r = it->value;
        // A frame is [x, y, width, height]; entries of another shape are skipped without failing
        // the sheet.
        if (!r.IsArray() || r.Size() != 4) continue;
        bool numeric = true;
        for (auto& v : r.GetArray()) numeric = numeric && v.IsNumber();
        if (!numeric) continue;
        SpriteFrame* f =
            SpriteFrame::createWithTexture(t, Rect(r[0].GetFloat(), r[1].GetFloat(), r[2].GetFloat(), r[3].GetFloat()));
        if (f) addSpriteFrame(f, it->name.GetString());
    }
    sheets_[sheet] = true;
    return true;
}

// ---- Sprite

Sprite::Sprite()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
}
Sprite::~Sprite()
{
    if (texture_) texture_->release();
    if (frame_) frame_->release();
    if (programState_) programState_->release();
}

void Sprite::setGLProgramState(GLProgramState* state)
{
    // Retain first, so setting the current state again can't free it; null clears it.
    if (state) state->retain();
    if (programState_) programState_->release();
    programState_ = state;
}

Sprite* Sprite::create(const std::string& file)
{
    return createObject<Sprite>(file);
}
Sprite* Sprite::create(const std::string& file, const Rect& rect)
{
    auto* s = createObject<Sprite>(file);
    if (s) s->setTextureRect(rect);
    return s;
}
Sprite* Sprite::createWithTexture(Texture2D* t)
{
    if (!t) return nullptr;
    auto* s = createObject<Sprite>();
    if (s) s->initWithTexture(t);
    return s;
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* f)
{
    if (!f) return nullptr;
    auto* s = createObject<Sprite>();
    if (s) s->initWithSpriteFrame(f);
    return s;
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!f) {
        log("sprite frame not found: %s", name.c_str());
        return nullptr;
    }
    Sprite* s = createWithSpriteFrame(f);
    if (s) s->frameName_ = name;
    return s;
}

bool Sprite::init()
{
    return true;
}
bool Sprite::initWithFile(const std::string& file)
{
    Texture2D* t = Director::getInstance()->getTextureCache()->addImage(file);
    if (!t) return false;
    initWithTexture(t);
    file_ = file;
    return true;
}
bool Sprite::initWithFile(const std::string& file, const Rect& rect)
{
    if (!initWithFile(file)) return false;
    setTextureRect(rect);
    return true;
}
bool Sprite::initWithTexture(Texture2D* t)
{
    if (!t) return false;
    return initWithTexture(t, Rect(Vec2::ZERO, t->getContentSize()));
}
bool Sprite::initWithTexture(Texture2D* t, const Rect& rect)
{
    if (!t) return false;
    t->retain();
    if (texture_) texture_->release();
    texture_ = t;
    file_ = t->getPath();
    setTextureRect(rect);
    return true;
}
bool Sprite::initWithSpriteFrame(SpriteFrame* f)
{
    if (!f) return false;
    setSpriteFrame(f);
    return true;
}
bool Sprite::initWithSpriteFrameName(const std::string& name)
{
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!f) return false;
    setSpriteFrame(f);
    frameName_ = name;
    return true;
}

// initWith* on a created sprite keeps the two-phase contract; createObject<Sprite>(file)
// needs an init(file) overload, provided through initWithFile.
void Sprite::setTexture(const std::string& file)
{
    Texture2D* t = Director::getInstance()->getTextureCache()->addImage(file);
    if (!t) return;
    setTexture(t);
    file_ = file;
}
void Sprite::setTexture(Texture2D* t)
{
    // The same texture again returns early and keeps the present rectangle and frame name.
    if (!t || t == texture_) return;
    t->retain();
    if (texture_) texture_->release();
    texture_ = t;
    file_ = t->getPath();
    frameName_.clear();
    setTextureRect(Rect(Vec2::ZERO, t->getContentSize()));
}
void Sprite::setTextureRect(const Rect& rect)
{
    rect_ = rect;
    setContentSize(rect.size);
    setTextureCoords(rect);
}
void Sprite::setTextureCoords(const Rect& rect)
{
    // Without a texture, or with an empty one, there is no size to divide by, so the coordinates
    // go back to their defaults.
    if (!texture_ || texture_->getPixelsWide() <= 0 || texture_->getPixelsHigh() <= 0) {
        texCoords_ = TexCoords();
        return;
    }
    // Rectangles are in points; k turns them into pixels, which are divided by the texture size.
    // With k = 2, a 200 x 100 texture and a rect at (10, 5) of 20 x 10: left 20/200 = 0.1, right
    // 0.1 + 40/200 = 0.3, top 10/100 = 0.1, bottom 0.1 + 20/100 = 0.3.
    const float k = Director::getInstance()->getContentScaleFactor();
    const float w = static_cast<float>(texture_->getPixelsWide()), h = static_cast<float>(texture_->getPixelsHigh());
    const bool rotated = frame_ && frame_->isRotated();
    // A rotated frame lies turned on the texture: its width runs down the texture.
    const float across = (rotated ? rect.size.height : rect.size.width) * k;
    // For a rotated frame of 20 x 10 points and k = 1, across is 10 and down is 20.
    const float down = (rotated ? rect.size.width : rect.size.height) * k;
    TexCoords c;
    c.left = rect.origin.x * k / w;
    c.right = c.left + across / w;
    c.top = rect.origin.y * k / h;
    c.bottom = c.top + down / h;
    if (flipX_) std::swap(c.left, c.right);
    if (flipY_) std::swap(c.top, c.bottom);
    texCoords_ = c;
}
// frame_ has to be in place before setTextureRect, since setTextureCoords asks it about rotation.
// A frame without a texture leaves the sprite's current one.
void Sprite::setSpriteFrame(SpriteFrame* f)
{
    if (!f) return;
    f->retain();
    if (frame_) frame_->release();
    frame_ = f;
    // The frame alone doesn't tell its name in the cache, so the by-name callers set frameName_
    // after this returns.
    frameName_.clear();
    if (Texture2D* t = f->getTexture()) {
        t->retain();
        if (texture_) texture_->release();
        texture_ = t;
    }
    file_ = f->getTextureFileName();
    setTextureRect(f->getRect());
}
void Sprite::setSpriteFrame(const std::string& name)
{
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!f) {
        log("sprite frame not found: %s", name.c_str());
        return;
    }
    setSpriteFrame(f);
    frameName_ = name;
}

// The second argument is ignored. An image that can't be loaded gives nullptr; otherwise the batch
// holds its own reference to the texture until it's destroyed.
SpriteBatchNode* SpriteBatchNode::create(const std::string& file, int)
{
    Texture2D* t = Director::getInstance()->getTextureCache()->addImage(file);
    if (!t) return nullptr;
    auto* batch = createObject<SpriteBatchNode>();
    if (!batch) return nullptr;
    t->retain();
    batch->texture_ = t;
    return batch;
}
SpriteBatchNode::~SpriteBatchNode()
{
    if (texture_) texture_->release();
}

}  // namespace eng
