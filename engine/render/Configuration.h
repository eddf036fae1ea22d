// What the renderer supports. Nothing is drawn; the host or a test sets the answers
// (non-power-of-two textures on, PVRTC off, as on most Android GPUs without PowerVR).
#pragma once

namespace eng {

class Configuration {
public:
    static Configuration* getInstance();
    bool supportsNPOT() const { return npot_; }
    bool supportsPVRTC() const { return pvrtc_; }
    void setSupportsNPOT(bool on) { npot_ = on; }
    void setSupportsPVRTC(bool on) { pvrtc_ = on; }
    void reset()
    {
        npot_ = true;
        pvrtc_ = false;
    }

private:
    Configuration() = default;
    bool npot_ = true;
    bool pvrtc_ = false;
};

}  // namespace eng
