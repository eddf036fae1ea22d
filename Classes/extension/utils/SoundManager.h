#pragma once
// Sound effects, background music and the button click, all behind one enabled flag that
// the start scene's music switch writes.
#include <string>

#include "template/Singleton.h"

namespace qv {

class SoundManager : public Singleton<SoundManager> {
public:
    SoundManager() { init(); }

    void init();
    void playSound(std::string path, int loop);
    void playButtonSound();
    void playBgSound();
    // Stops the music (keeping its data) whether enabled or not.
    void stopBgSound();
    void setBgVolume(float volume);
    // Stops every effect once any effect has been started.
    void stopCurSound();
    void preLoadSound() {}
    // The id of the last effect started (0 before any).
    unsigned getLastEffectId() const { return lastEffectId; }

    // Read and written directly by the music switch.
    bool enabled = true;

private:
    int spare = 0;
    unsigned lastEffectId = 0;
};

}  // namespace qv
