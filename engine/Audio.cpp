/*
 * Tracks what would be sounding and logs each request, without playing anything. The play, stop,
 * pause and volume methods first update the music or effect state, then append an entry through
 * record(). countCalls() later searches those entries, while the getters read the state.
 */
#include "engine/Audio.h"
#include <algorithm>

namespace eng {

AudioEngine* AudioEngine::getInstance()
{
    static AudioEngine a;
    return &a;
}

void AudioEngine::record(const std::string& op, const std::string& path, unsigned id, bool loop, float value)
{
    calls_.push_back({op, path, id, loop, value});
}

void AudioEngine::playBackgroundMusic(const std::string& p, bool loop)
{
    musicPath_ = p;
    musicPlaying_ = true;
    musicPaused_ = false;
    record("playBackgroundMusic", p, 0, loop);
}
void AudioEngine::stopBackgroundMusic(bool release)
{
    musicPlaying_ = false;
    musicPaused_ = false;
    // musicPath_ outlives the stop, so this entry and later ones still name the last track.
    record("stopBackgroundMusic", musicPath_, 0, false, release ? 1.0f : 0.0f);
}
void AudioEngine::pauseBackgroundMusic()
{
    // Pausing without music leaves the flag alone, but the request is still recorded.
    if (musicPlaying_) musicPaused_ = true;
    record("pauseBackgroundMusic", musicPath_);
}
void AudioEngine::resumeBackgroundMusic()
{
    musicPaused_ = false;
    record("resumeBackgroundMusic", musicPath_);
}
void AudioEngine::setBackgroundMusicVolume(float v)
{
    // Clamped to 0..1 before recording: 1.5 is logged as 1.
    musicVolume_ = std::max(0.0f, std::min(1.0f, v));
    record("setBackgroundMusicVolume", "", 0, false, musicVolume_);
}

unsigned AudioEngine::playEffect(const std::string& p, bool loop, float pitch, float pan, float gain)
{
    (void)pan;
    (void)gain;
    unsigned id = nextId_++;
    // After the counter wraps, 0 is skipped because ids must be non-zero.
    if (nextId_ == 0) nextId_ = 1;
    active_.push_back(id);
    record("playEffect", p, id, loop, pitch);
    return id;
}
void AudioEngine::stopEffect(unsigned id)
{
    // An unknown id removes nothing, yet the call is recorded.
    active_.erase(std::remove(active_.begin(), active_.end(), id), active_.end());
    record("stopEffect", "", id);
}
void AudioEngine::pauseEffect(unsigned id)
{
    record("pauseEffect", "", id);
}
void AudioEngine::resumeEffect(unsigned id)
{
    record("resumeEffect", "", id);
}
void AudioEngine::stopAllEffects()
{
    active_.clear();
    record("stopAllEffects", "");
}
void AudioEngine::pauseAllEffects()
{
    // Only the flag changes; paused effects stay in active_ and still count.
    effectsPaused_ = true;
    record("pauseAllEffects", "");
}
void AudioEngine::resumeAllEffects()
{
    effectsPaused_ = false;
    record("resumeAllEffects", "");
}
void AudioEngine::setEffectsVolume(float v)
{
    effectsVolume_ = std::max(0.0f, std::min(1.0f, v));
    record("setEffectsVolume", "", 0, false, effectsVolume_);
}
void AudioEngine::preloadEffect(const std::string& p)
{
    record("preloadEffect", p);
}
size_t AudioEngine::countCalls(const std::string& op, const std::string& path) const
{
    size_t n = 0;
    // An empty path matches entries with any path.
    for (auto& c : calls_)
        if (c.op == op && (path.empty() || c.path == path)) ++n;
    return n;
}

// Assigns over the one instance, so pointers from getInstance() stay valid.
void AudioEngine::reset()
{
    *this = AudioEngine();
}

}  // namespace eng
