/*
 * Plays keyframed property tracks on the nodes below a target and reports frame events and range
 * ends through callbacks. parseTimeline turns JSON text into a TimelineData, which createTimeline
 * hands to a new ActionTimeline as shared, read-only data. Starting a range enters its first frame
 * at once; step then turns elapsed seconds into frames and moves current_ forward through
 * enterFrame, which poses the nodes by way of apply before it fires events. Callbacks run in the
 * middle of a step and may stop or restart playback, so the stepping code checks playing_ and
 * generation_ again after them.
 */
#include "engine/Timeline.h"
#include <cmath>
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace eng {

ActionTimeline* ActionTimeline::create()
{
    return createObject<ActionTimeline>();
}
ActionTimeline* ActionTimeline::create(std::shared_ptr<const TimelineData> data)
{
    auto* t = create();
    if (t) t->data_ = std::move(data);
    return t;
}

// The copy shares the same TimelineData and starts idle: callbacks, the current range and the
// playing name are not carried over.
ActionTimeline* ActionTimeline::clone() const
{
    auto* t = create(data_);
    return t;
}

bool ActionTimeline::isAnimationInfoExists(const std::string& name) const
{
    if (!data_) return false;
    for (auto& a : data_->animations)
        if (a.name == name) return true;
    return false;
}

AnimationInfo ActionTimeline::getAnimationInfo(const std::string& name) const
{
    if (data_)
        for (auto& a : data_->animations)
            if (a.name == name) return a;
    // An unknown name gives a default record, an unnamed range from 0 to 0, so play asks
    // isAnimationInfoExists first. With duplicate names the first entry wins.
    return AnimationInfo();
}

bool ActionTimeline::play(const std::string& name, bool loop)
{
    if (!isAnimationInfoExists(name)) {
        log("timeline: no animation named %s", name.c_str());
        return false;
    }
    AnimationInfo a = getAnimationInfo(name);
    gotoFrameAndPlay(a.startIndex, a.endIndex, loop);
    // Set after the jump because gotoFrameAndPlay clears the name; a plain jump therefore plays
    // unnamed and matches no named end callback.
    playing_name_ = name;
    return true;
}

void ActionTimeline::gotoFrameAndPlay(int start, int end, bool loop)
{
    // Lets a step that is still running notice that a callback began a new run, which playing_
    // alone cannot show.
    ++generation_;
    start_ = start;
    // An end before the start collapses to a single frame, so the range length is not negative.
    end_ = std::max(start, end);
    loop_ = loop;
    time_ = 0;
    playing_name_.clear();
    playing_ = true;
    // Enters the start frame here since step only looks for events after current_; events on the
    // first frame would otherwise be missed.
    enterFrame(start_, true);
}

void ActionTimeline::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    // A run begun before there was a target has moved no nodes yet, so its current frame is
    // applied now. A timeline that was not played and stands at frame 0 leaves the nodes as they
    // are.
    if (playing_ || current_ != 0) apply(current_);
}

void ActionTimeline::enterFrame(int frame, bool fireEvents)
{
    current_ = frame;
    // Posing comes before the events, so a callback sees the nodes as they stand in this frame.
    apply(frame);
    if (!fireEvents || !data_ || !frameEvent_) return;
    auto range = data_->events.equal_range(frame);
    std::vector<std::string> names;
    // Events on the same frame keep the order in which they were inserted, which is the order in
    // the file.
    for (auto it = range.first; it != range.second; ++it) names.push_back(it->second);
    for (auto& n : names) frameEvent_(n, frame);
}

void ActionTimeline::step(float dt)
{
    if (!playing_ || !data_) return;
    float fps = data_->fps > 0 ? data_->fps : 60;
    // time_ counts frames since start_, not seconds: at 60 fps a dt of 0.5 adds 30.
    time_ += dt * fps;
    // Frames may lie anywhere in int: spans and offsets are computed in 64 bits.
    const long long length = static_cast<long long>(end_) - start_;
    auto frameAt = [this](float elapsed) {
        // The small tolerance absorbs float rounding: 2.99995 elapsed frames count as 3, not 2.
        // The upper cap keeps the conversion to long long in range, and the result is then held at
        // end_.
        long long p = static_cast<long long>(std::min(std::floor(elapsed + 1e-4f), 4e18f));
        return static_cast<int>(std::min<long long>(end_, start_ + p));
    };
    auto reachEnd = [this] {
        // Copied first because the last-frame callback may start another animation; the end
        // callback looked up next must belong to the run that just ended.
        std::string name = playing_name_;
        if (lastFrame_) lastFrame_();
        auto it = endCallbacks_.find(name);
        if (it != endCallbacks_.end() && it->second) it->second();
    };
    // Frames between events only set what the target frame sets again: step from event to
    // event, so a long jump (a damaged fps, frames far apart) costs its events, not its frames.
    auto advanceTo = [this](int frame) {
        while (playing_ && current_ < frame) {
            int next = frame;
            // upper_bound skips events on current_, which have already fired. With events at 5 and
            // 8, going from 3 to 10 enters 5, 8 and then 10.
            auto event = data_->events.upper_bound(current_);
            if (event != data_->events.end() && event->first < frame) next = event->first;
            enterFrame(next, true);
        }
    };
    // A looped range of one frame also takes this path and ends after one pass, since subtracting
    // a length of 0 would not use up any time.
    if (!loop_ || length <= 0) {
        advanceTo(frameAt(time_));
        if (playing_ && current_ >= end_) {
            // Cleared before the callbacks, so a new run started by one of them is not switched
            // off again.
            playing_ = false;
            reachEnd();
        }
        return;
    }
    // Looping: the end frame and the next run's start frame fall on the same moment.
    int guard = 0;
    // Each pass finishes one run and keeps the remainder: with a length of 10 and time_ at 23, two
    // passes leave 3, which is start_ + 3. The guard bounds the passes of a single call when dt is
    // huge.
    while (playing_ && time_ + 1e-4f >= static_cast<float>(length) && guard++ < 100000) {
        advanceTo(end_);
        if (!playing_) return;
        time_ -= static_cast<float>(length);
        unsigned gen = generation_;
        reachEnd();
        if (!playing_ || !loop_ || gen != generation_) return;  // a callback stopped or replayed
        enterFrame(start_, true);
    }
    advanceTo(frameAt(time_));
}

namespace {
Node* findNode(Node* root, const std::string& name)
{
    if (!root) return nullptr;
    // An empty name selects the target itself.
    if (name.empty()) return root;
    return root->findDescendantByName(name);
}
float lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}
}  // namespace

void ActionTimeline::apply(int frame)
{
    if (!data_ || !target_) return;
    for (const auto& track : data_->tracks) {
        if (track.keys.empty()) continue;
        Node* n = findNode(target_, track.node);
        if (!n) continue;
        // The last key at or before the frame, and the next one.
        const TimelineKey* a = nullptr;
        const TimelineKey* b = nullptr;
        for (const auto& k : track.keys) {
            // Relies on the ascending order made by parseTimeline: a ends as the last key not
            // after the frame, b as the first one after it.
            if (k.frame <= frame)
                a = &k;
            else if (!b)
                b = &k;
        }
        if (!a) continue;  // before the first key the node keeps its own value
        std::vector<float> v = a->value;
        // Without a later key, or when the two keys hold different numbers of values, the earlier
        // key's value is held. Visibility is a switch and is not blended.
        if (b && track.property != "visible" && b->frame > a->frame && b->value.size() == v.size()) {
            // Keys of 0 at frame 10 and 100 at frame 20 give t = 0.5 and a value of 50 at frame
            // 15. Subtracting in double avoids int overflow for frames far apart.
            double t = (static_cast<double>(frame) - a->frame) / (static_cast<double>(b->frame) - a->frame);
            for (size_t i = 0; i < v.size(); ++i) v[i] = lerp(a->value[i], b->value[i], static_cast<float>(t));
        }
        if (v.empty()) continue;
        if (track.property == "position" && v.size() >= 2)
            n->setPosition(v[0], v[1]);
        else if (track.property == "scale") {
            n->setScaleX(v[0]);
            n->setScaleY(v.size() >= 2 ? v[1] : v[0]);
        } else if (track.property == "rotation")
            n->setRotation(v[0]);
        else if (track.property == "opacity")
            n->setOpacity(static_cast<uint8_t>(std::lround(std::max(0.0f, std::min(255.0f, v[0])))));
        else if (track.property == "visible")
            n->setVisible(v[0] != 0);
    }
}

// Malformed entries are skipped; only text that is not a JSON object or an animation that ends
// before it starts fails the parse. In the second case out has already been reset and may be
// partly filled. Members are tested with HasMember and a type check before they are read, as
// rapidjson's accessors require.
bool parseTimeline(const std::string& json, TimelineData* out, std::string* error)
{
    rapidjson::Document doc;
    if (!parseJson(doc, json) || !doc.IsObject()) {
        *error = "not a JSON object";
        return false;
    }
    *out = TimelineData();
    if (doc.HasMember("fps") && doc["fps"].IsNumber() && doc["fps"].GetFloat() > 0) out->fps = doc["fps"].GetFloat();
    int last = 0;
    if (doc.HasMember("animations") && doc["animations"].IsArray()) {
        for (auto& a : doc["animations"].GetArray()) {
            if (!a.IsObject() || !a.HasMember("name") || !a["name"].IsString()) continue;
            AnimationInfo info;
            info.name = a["name"].GetString();
            if (a.HasMember("start") && a["start"].IsInt()) info.startIndex = a["start"].GetInt();
            if (a.HasMember("end") && a["end"].IsInt()) info.endIndex = a["end"].GetInt();
            if (a.HasMember("loop") && a["loop"].IsBool()) info.loop = a["loop"].GetBool();
            if (info.endIndex < info.startIndex) {
                *error = "animation " + info.name + " ends before it starts";
                return false;
            }
            last = std::max(last, info.endIndex);
            out->animations.push_back(info);
        }
    }
    if (doc.HasMember("events") && doc["events"].IsArray()) {
        for (auto& e : doc["events"].GetArray()) {
            if (!e.IsObject() || !e.HasMember("frame") || !e["frame"].IsInt() || !e.HasMember("name") ||
                !e["name"].IsString())
                continue;
            out->events.emplace(e["frame"].GetInt(), e["name"].GetString());
            last = std::max(last, e["frame"].GetInt());
        }
    }
    if (doc.HasMember("tracks") && doc["tracks"].IsArray()) {
        for (auto& t : doc["tracks"].GetArray()) {
            if (!t.IsObject() || !t.HasMember("property") || !t["property"].IsString()) continue;
            TimelineTrack track;
            track.property = t["property"].GetString();
            if (t.HasMember("node") && t["node"].IsString()) track.node = t["node"].GetString();
            if (t.HasMember("keys") && t["keys"].IsArray()) {
                for (auto& k : t["keys"].GetArray()) {
                    if (!k.IsObject() || !k.HasMember("frame") || !k["frame"].IsInt() || !k.HasMember("value"))
                        continue;
                    TimelineKey key;
                    key.frame = k["frame"].GetInt();
                    const auto& v = k["value"];
                    if (v.IsNumber())
                        key.value.push_back(v.GetFloat());
                    else if (v.IsBool())
                        key.value.push_back(v.GetBool() ? 1.0f : 0.0f);
                    else if (v.IsArray())
                        for (auto& x : v.GetArray())
                            if (x.IsNumber()) key.value.push_back(x.GetFloat());
                    last = std::max(last, key.frame);
                    track.keys.push_back(key);
                }
            }
            // apply depends on this order, while the file may list its keys in any order.
            std::sort(track.keys.begin(), track.keys.end(),
                      [](const TimelineKey& a, const TimelineKey& b) { return a.frame < b.frame; });
            out->tracks.push_back(track);
        }
    }
    out->duration = last;
    // A stated duration can lengthen the timeline but not cut off content: with a last key at 90,
    // a stated 60 still gives 90.
    if (doc.HasMember("duration") && doc["duration"].IsInt()) out->duration = std::max(last, doc["duration"].GetInt());
    return true;
}

ActionTimeline* createTimeline(const std::string& path)
{
    std::string text, err;
    if (!FileUtils::getInstance()->getContents(path, &text)) {
        log("timeline file not found: %s", path.c_str());
        return nullptr;
    }
    auto data = std::make_shared<TimelineData>();
    if (!parseTimeline(text, data.get(), &err)) {
        log("timeline %s: %s", path.c_str(), err.c_str());
        return nullptr;
    }
    return ActionTimeline::create(data);
}

}  // namespace eng
