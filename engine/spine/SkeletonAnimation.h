// Skeleton animations: our subset of the Spine JSON and atlas formats (engine/ENGINE.md
// "Skeletons"). Nothing is drawn; tracks keep time, fire events and completions, pose bones
// and slots, so slot rectangles and attachments can be asked.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "engine/Node.h"

namespace eng {
class Texture2D;
namespace spine {

struct SpineColor {
    float r = 1, g = 1, b = 1, a = 1;
};

struct AtlasPage {
    std::string name;
    Texture2D* texture = nullptr;  // retained; nullptr when the image is missing
    int width = 0, height = 0;
    std::string format = "RGBA8888", minFilter = "Linear", magFilter = "Linear", wrap = "none";
    ~AtlasPage();
    // Retains the new texture, releases the old one.
    void setTexture(Texture2D* t);
};

struct AtlasRegion {
    std::string name;
    AtlasPage* page = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    int originalWidth = 0, originalHeight = 0;
    int offsetX = 0, offsetY = 0;
    int index = -1;
    bool rotate = false;
    float u = 0, v = 0, u2 = 0, v2 = 0;
};

class Atlas {
public:
    // The Spine text atlas format (page blocks with size/format/filter/repeat, regions with
    // rotate/xy/size/orig/offset/index). nullptr for a missing or broken file.
    static std::shared_ptr<Atlas> load(const std::string& path);
    static std::shared_ptr<Atlas> parse(const std::string& text, const std::string& dir);
    AtlasPage* findPage(const std::string& name) const;
    AtlasRegion* findRegion(const std::string& name) const;
    AtlasPage* addPage(const std::string& name, Texture2D* texture, int width, int height);
    AtlasRegion* addRegion(std::unique_ptr<AtlasRegion> region);
    const std::vector<std::unique_ptr<AtlasPage>>& pages() const { return pages_; }

private:
    std::vector<std::unique_ptr<AtlasPage>> pages_;
    std::vector<std::unique_ptr<AtlasRegion>> regions_;
};

enum class AttachmentType { REGION, MESH, SKINNED_MESH, BOUNDING_BOX, OTHER };

struct Attachment {
    std::string name;
    std::string path;  // atlas region name (the name when not given)
    AttachmentType type = AttachmentType::REGION;
    AtlasRegion* region = nullptr;  // region and mesh kinds
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    std::vector<float> vertices;  // mesh / bounding box: x, y pairs in bone space
    SpineColor color;

    // What the attachment took over from its region (region and mesh kinds).
    float regionU = 0, regionV = 0, regionU2 = 0, regionV2 = 0;
    bool regionRotate = false;
    float regionOffsetX = 0, regionOffsetY = 0, regionWidth = 0, regionHeight = 0;
    float regionOriginalWidth = 0, regionOriginalHeight = 0;
    std::vector<float> regionUVs;  // mesh: the file's "uvs", 0..1 across the region
    std::vector<float> uvs;        // page coordinates: region corners BL, UL, UR, BR; mesh: per vertex
    std::vector<float> offset;     // region: the corners BL, UL, UR, BR in bone space

    // Takes over the region's coordinates, rotation, offsets and sizes, then recomputes the
    // corners (region kind) or the texture coordinates (mesh kinds). Done for every
    // attachment with a region when a skeleton is built.
    void takeRegion(const AtlasRegion& r);
    // Page coordinates of the four corners; a rotated region turns them by a quarter.
    void setUVs(float u, float v, float u2, float v2, bool rotate);
    // Corners from x, y, rotation, scale, size and the region's trimmed offsets.
    void updateOffset();
    // Mesh texture coordinates from regionUVs inside the region (turned when rotated).
    void updateUVs();
};

struct BoneData {
    std::string name, parent;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

struct Bone {
    const BoneData* data = nullptr;
    Bone* parent = nullptr;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // local pose (degrees, counter-clockwise)
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;  // world transform
    void updateWorldTransform();
    Vec2 localToWorld(const Vec2& p) const { return Vec2(a * p.x + b * p.y + worldX, c * p.x + d * p.y + worldY); }
};

struct SlotData {
    std::string name, bone, attachment;
    SpineColor color;
};

struct Slot {
    const SlotData* data = nullptr;
    Bone* bone = nullptr;
    SpineColor color;
    Attachment* attachment = nullptr;
};

struct SpineEvent {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    float time = 0;
};

struct Keyframe {
    float time = 0;
    std::vector<float> values;  // angle / x,y / r,g,b,a
    std::string name;           // attachment name (empty: none)
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<SpineEvent> events;                                             // ascending time
    std::map<std::string, std::map<std::string, std::vector<Keyframe>>> bones;  // bone -> rotate/translate/scale
    std::map<std::string, std::map<std::string, std::vector<Keyframe>>> slots;  // slot -> attachment/color
};

struct SkeletonData {
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::map<std::string, std::map<std::string, std::map<std::string, Attachment>>> skins;  // skin -> slot -> name
    std::map<std::string, SpineEvent> events;                                               // defaults by name
    std::map<std::string, AnimationData> animations;
    // nullptr (with a message) for broken data.
    static std::shared_ptr<SkeletonData> parse(const std::string& json, std::string* error);
};

class SkeletonAnimation;

struct TrackEntry {
    int trackIndex = 0;
    const AnimationData* animation = nullptr;
    std::string animationName() const { return animation ? animation->name : ""; }
    bool loop = false;
    float delay = 0;      // queued entries: seconds after the previous entry started
    float trackTime = 0;  // seconds since the entry started
    float timeScale = 1;
    float duration() const { return animation ? animation->duration : 0; }
    bool isComplete() const { return !loop && trackTime + 1e-5f >= duration(); }
    std::function<void(TrackEntry*)> completeListener;
    std::function<void(TrackEntry*, SpineEvent*)> eventListener;
    TrackEntry* next = nullptr;  // queued after this one

private:
    friend class SkeletonAnimation;
    bool started = false, zeroFired = false, ended = false;
    unsigned long long createdFrame = 0;
};

using CompleteListener = std::function<void(TrackEntry*)>;
using EventListener = std::function<void(TrackEntry*, SpineEvent*)>;

class SkeletonAnimation : public Node {
public:
    // nullptr when a file is missing or broken. The atlas may be "" (no regions).
    static SkeletonAnimation* createWithJsonFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                 float scale = 1);
    SkeletonAnimation();
    ~SkeletonAnimation() override;
    bool init() override { return true; }
    bool initWithJsonFile(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    void onEnter() override;
    void update(float dt) override;

    // Tracks. An unknown name gives nullptr and changes nothing. Entries stay valid until
    // they end (replaced, cleared or the node freed).
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    // Queued after the track's last entry: it starts `delay` seconds after that entry started,
    // or, for delay <= 0, when that entry's animation ends (plus delay).
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    TrackEntry* getCurrent(int track = 0) const;
    void clearTracks();
    void clearTrack(int track = 0);
    bool hasAnimation(const std::string& name) const;
    void setMix(const std::string& from, const std::string& to, float duration) { mixes_[from + "\n" + to] = duration; }

    void setCompleteListener(const CompleteListener& l) { complete_ = l; }
    void setEventListener(const EventListener& l) { event_ = l; }
    void setTrackCompleteListener(TrackEntry* e, const CompleteListener& l)
    {
        if (e) e->completeListener = l;
    }
    void setTrackEventListener(TrackEntry* e, const EventListener& l)
    {
        if (e) e->eventListener = l;
    }

    // Bones, slots, attachments.
    Bone* findBone(const std::string& name);
    Slot* findSlot(const std::string& name);
    // Empty attachment name clears the slot. False for an unknown slot or attachment.
    bool setAttachment(const std::string& slot, const std::string& attachment);
    Attachment* getAttachment(const std::string& slot, const std::string& attachment);
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void updateWorldTransform();
    // The slot's attachment corners (region) or vertices (mesh, bounding box) in skeleton
    // space (the node's own space before its scale). Empty without an attachment.
    std::vector<Vec2> getSlotWorldVertices(const std::string& slot);
    // The box around every slot's attachment in skeleton space; zero without attachments.
    Rect getSkeletonBounds();
    Atlas* getAtlas() const { return atlas_.get(); }

private:
    void advance(TrackEntry* e, float from, float to);
    void fireEvents(TrackEntry* e, float from, float to, bool includeFrom);
    void fireComplete(TrackEntry* e);
    void fireEnd(TrackEntry* e);
    void fireStart(TrackEntry* e);
    void disposeQueue(TrackEntry* e);
    void applyPose();
    TrackEntry* makeEntry(int track, const std::string& name, bool loop);
    std::shared_ptr<SkeletonData> data_;
    std::shared_ptr<Atlas> atlas_;
    std::vector<std::unique_ptr<Bone>> bones_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::map<int, TrackEntry*> tracks_;
    std::vector<std::unique_ptr<TrackEntry>> entries_;  // owned; freed once ended
    std::string skin_ = "default", file_;
    float scale_ = 1;
    std::map<std::string, float> mixes_;
    CompleteListener complete_;
    EventListener event_;
    int updating_ = 0;
};

}  // namespace spine
}  // namespace eng
