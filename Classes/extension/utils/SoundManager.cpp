/*
 * Passes sounds to the shared audio engine, checking the enabled flag whenever a sound is started
 * or the music volume set. Clearing the flag does not silence what already plays; the two stop
 * methods work regardless of it. Both effect methods store the engine's id in lastEffectId, which
 * stopCurSound reads only as a sign that something was started.
 */
#include "extension/utils/SoundManager.h"

#include "engine/Audio.h"

namespace qv {

namespace {
const char* const kBgMusic = "sound/Whistle.mp3";
const char* const kButtonSound = "sound/sub_button.mp3";
}  // namespace

void SoundManager::init()
{
    enabled = true;
    spare = 0;
    lastEffectId = 0;
}

void SoundManager::playSound(std::string path, int loop)
{
    if (!enabled) {
        return;
    }
    // Any nonzero loop value repeats the effect.
    lastEffectId = eng::AudioEngine::getInstance()->playEffect(path, loop != 0, 1.0f, 0.0f, 1.0f);
}

void SoundManager::playButtonSound()
{
    if (!enabled) {
        return;
    }
    lastEffectId = eng::AudioEngine::getInstance()->playEffect(kButtonSound, false, 1.0f, 0.0f, 1.0f);
}

void SoundManager::playBgSound()
{
    if (!enabled) {
        return;
    }
    eng::AudioEngine::getInstance()->playBackgroundMusic(kBgMusic, true);
}

void SoundManager::stopBgSound()
{
    eng::AudioEngine::getInstance()->stopBackgroundMusic(false);
}

void SoundManager::setBgVolume(float volume)
{
    if (!enabled) {
        return;
    }
    eng::AudioEngine::getInstance()->setBackgroundMusicVolume(volume);
}

void SoundManager::stopCurSound()
{
    if (lastEffectId != 0) {
        eng::AudioEngine::getInstance()->stopAllEffects();
    }
}

}  // namespace qv
