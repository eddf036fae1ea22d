// Timelines of our layout files: named animations (start and end frames), frame events,
// property tracks, played once or looped. Format and timing in engine/ENGINE.md ("Timelines").
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "engine/Action.h"
#include "engine/Types.h"

namespace eng {

class Node;

struct AnimationInfo {
    std::string name;
    int startIndex = 0;
    int endIndex = 0;
    bool loop = false;  // the file's default for play(name) without a loop argument
};

struct TimelineKey {
    int frame = 0;
    std::vector<float> value;  // [x, y] position / scale, [v] rotation / opacity / visible
};

struct TimelineTrack {
    std::string node;               // name of the node under the timeline's target ("" = the target)
    std::string property;           // "position", "scale", "rotation", "opacity", "visible"
    std::vector<TimelineKey> keys;  // ascending frames
};

struct TimelineData {
    float fps = 60;
    int duration = 0;  // last frame of the whole timeline
    std::vector<AnimationInfo> animations;
    std::multimap<int, std::string> events;  // frame -> event name
    std::vector<TimelineTrack> tracks;
};

class ActionTimeline : public Action {
public:
    static ActionTimeline* create();
    static ActionTimeline* create(std::shared_ptr<const TimelineData> data);
    bool init() { return true; }

    // Plays the named animation (loop as given). False, and nothing changes, for an unknown name.
    bool play(const std::string& name, bool loop);
    void gotoFrameAndPlay(int start, int end, bool loop);
    bool isPlaying() const { return playing_; }
    int getCurrentFrame() const { return current_; }
    const std::string& getPlayingName() const { return playing_name_; }
    bool isAnimationInfoExists(const std::string& name) const;
    AnimationInfo getAnimationInfo(const std::string& name) const;

    // Frame events: (event name, frame), in frame order.
    void setFrameEventCallback(std::function<void(const std::string&, int)> cb) { frameEvent_ = std::move(cb); }
    // Called each time the played range reaches its end frame (every loop when looping).
    void setLastFrameCallFunc(std::function<void()> cb) { lastFrame_ = std::move(cb); }
    // Called when the named animation reaches its end (every loop when looping).
    void setAnimationEndCallFunc(const std::string& name, std::function<void()> cb)
    {
        endCallbacks_[name] = std::move(cb);
    }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionTimeline* clone() const override;

private:
    void enterFrame(int frame, bool fireEvents);
    void apply(int frame);
    std::shared_ptr<const TimelineData> data_;
    int start_ = 0, end_ = 0, current_ = 0;
    bool loop_ = false, playing_ = false;
    float time_ = 0;
    unsigned generation_ = 0;  // bumped by every play / goto
    std::string playing_name_;
    std::function<void(const std::string&, int)> frameEvent_;
    std::function<void()> lastFrame_;
    std::map<std::string, std::function<void()>> endCallbacks_;
};

// Reads the timeline part of a layout file; nullptr when the file is missing or broken.
ActionTimeline* createTimeline(const std::string& layoutPath);
bool parseTimeline(const std::string& json, TimelineData* out, std::string* error);

}  // namespace eng
