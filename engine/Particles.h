// Particle system stand-in: nothing is emitted; it keeps time. Files are our JSON
// ({"duration": 1.5, "particleLifespan": 0.5, "particleLifespanVariance": 0.1}) or property
// lists with the same keys. A duration of -1 runs until stopped.
#pragma once
#include <string>
#include "engine/Node.h"

namespace eng {

class ParticleSystem : public Node {
public:
    static constexpr float DURATION_INFINITY = -1.0f;
    bool init() override { return true; }
    // False when the file is missing; a file without a duration gets 0 (and a log line).
    bool initWithFile(const std::string& file);
    void onEnter() override;
    void update(float dt) override;

    // Stops emitting; the last particles live out their life.
    void stopSystem();
    bool isActive() const { return active_; }
    // Emitting or particles still alive.
    bool isRunningEffect() const { return active_ || (stopped_ && afterStop_ < maxLife()); }
    float getDuration() const { return duration_; }
    float getElapsed() const { return elapsed_; }
    // When on, the system removes itself from its parent once its duration has passed and its
    // last particles are gone (duration + life + lifeVar after it started).
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }

private:
    float maxLife() const { return life_ + lifeVar_; }
    float duration_ = DURATION_INFINITY, life_ = 0, lifeVar_ = 0;
    float elapsed_ = 0, afterStop_ = 0;
    bool active_ = true, stopped_ = false, autoRemove_ = false;
};

// The quad-drawing system of the engine the game was written for; same behaviour here.
class ParticleSystemQuad : public ParticleSystem {
public:
    // nullptr when the file is missing.
    static ParticleSystemQuad* create(const std::string& file);
};

// Reads one numeric key from a property list text (<key>k</key><real>v</real>) or JSON.
bool readParticleNumber(const std::string& text, const std::string& key, float* out);

}  // namespace eng
