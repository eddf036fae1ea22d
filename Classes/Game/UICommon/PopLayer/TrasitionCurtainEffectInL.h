#pragma once
// A scene switch behind a skeletal curtain: the curtain closes over the old scene, the new
// scene takes its place behind it, and the curtain opens again.
#include <string>

#include "engine/Director.h"

namespace eng {
namespace spine {
class SkeletonAnimation;
}
}  // namespace eng

class TrasitionCurtainEffectInL : public eng::TransitionScene {
public:
    static TrasitionCurtainEffectInL* create(float duration, eng::Scene* scene);
    static TrasitionCurtainEffectInL* create(float duration, eng::Scene* scene, const std::string& skeletonFile,
                                             const std::string& atlasFile);
    // The length is always 2.2 s; the given duration is not used.
    bool initWithDuration(float duration, eng::Scene* scene, const std::string& skeletonFile,
                          const std::string& atlasFile);
    void onEnter() override;
    // The curtain's second animation ends the switch; without a curtain the clock does.
    void tick(float dt) override;
    void showOutAnimation(float);

    eng::spine::SkeletonAnimation* getCurtain() const { return curtain; }

private:
    eng::spine::SkeletonAnimation* curtain = nullptr;
};
