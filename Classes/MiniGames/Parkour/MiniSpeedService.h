#pragma once
// The kart runner's road speed: a standard speed that climbs in steps with the bridges, and
// short boosts or brakes from pick-ups that ease back to it. It is a node no scene holds, so
// its steps run on the engine's scheduler until the game pauses them (pauseSteps).
#include "engine/Node.h"

class MiniSpeedService : public eng::Node {
public:
    static MiniSpeedService* getInstance();
    // Frees the instance (with its steps); the next getInstance makes a new one.
    static void destroyInstance();
    static bool hasInstance();

    virtual void restart();
    virtual float getSpeed() const { return speed; }
    virtual void setSpeed(float value) { speed = value; }
    virtual float getStandardSpeed() const { return standardSpeed; }
    virtual void setStandardSpeed(float value) { standardSpeed = value; }

    void startAddSpeed();
    void startSubtractSpeed();
    void startUpSpeed();
    void startDownSpeed();
    void stopAllSpeed();
    // While the game is covered (the pause screen), every step and delay holds where it is.
    void pauseSteps();
    void resumeSteps();
    bool areStepsPaused() const { return stepsPaused; }

    // The per-frame steps.
    void addSpeed(float dt);
    void subtractSpeed(float dt);
    void propUpSpeed(float dt);
    void propDownSpeed(float dt);
    void restoreUpSpeed(float dt);
    void restoreDownSpeed(float dt);

    // The whole increment of one step at 125 x sizeScale points per second.
    static float increment(float dt);

private:
    void run(const char* key, void (MiniSpeedService::*step)(float), float delay = 0);
    void stop(const char* key);
    void stopPickUpSteps();

    float speed = 0;
    float standardSpeed = 0;
    bool stepsPaused = false;
};
