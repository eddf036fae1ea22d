// Sound stand-in: records every call, decodes nothing.
#pragma once
#include <string>
#include <vector>

namespace eng {

struct AudioCall {
    std::string op;    // "playEffect", "stopEffect", "stopAllEffects", "pauseAllEffects", ...
    std::string path;  // file, when the call names one
    unsigned id = 0;   // effect id, when the call has one
    bool loop = false;
    float value = 0;  // volume, pitch, ...
};

class AudioEngine {
public:
    static AudioEngine* getInstance();

    void playBackgroundMusic(const std::string& path, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return musicPlaying_ && !musicPaused_; }
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float v);
    const std::string& getBackgroundMusicPath() const { return musicPath_; }

    // Returns a non-zero id, increasing from 1.
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float v);
    void preloadEffect(const std::string& path);
    // Effects started and not stopped (looping or not: nothing ever ends on its own).
    size_t activeEffectCount() const { return active_.size(); }
    bool effectsPaused() const { return effectsPaused_; }

    // Recording for tests.
    const std::vector<AudioCall>& calls() const { return calls_; }
    size_t countCalls(const std::string& op, const std::string& path = "") const;
    void clearCalls() { calls_.clear(); }
    // Everything back to start (ids restart at 1).
    void reset();

private:
    void record(const std::string& op, const std::string& path, unsigned id = 0, bool loop = false, float value = 0);
    std::vector<AudioCall> calls_;
    std::vector<unsigned> active_;
    unsigned nextId_ = 1;
    std::string musicPath_;
    bool musicPlaying_ = false, musicPaused_ = false, effectsPaused_ = false;
    float musicVolume_ = 1.0f, effectsVolume_ = 1.0f;
};

}  // namespace eng
