#pragma once
// The kart runner's camera: the colour layer pans sideways toward the car, damped; the road
// follows the car only when it drops back toward the bottom of the screen.
#include "engine/Actions.h"

enum FollowTypes { kFollowPan = 0, kFollowDown = 1 };

class MiniNewFollow : public eng::Follow {
public:
    static MiniNewFollow* create(eng::Node* target, FollowTypes type, const eng::Rect& rect = eng::Rect::ZERO);
    bool init(eng::Node* target, FollowTypes type, const eng::Rect& rect) { return initWithTarget(target, type, rect); }
    bool initWithTarget(eng::Node* target, FollowTypes type, const eng::Rect& rect);
    void step(float dt) override;
    MiniNewFollow* clone() const override { return create(followed_, followType, worldRect_); }

    FollowTypes getFollowType() const { return followType; }
    int getPanDivisor() const { return panDivisor; }

private:
    FollowTypes followType = kFollowPan;
    float lastTargetY = 0;
    int panDivisor = 2;
};
