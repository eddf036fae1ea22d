#pragma once
// The celebration layer that result screens embed (confetti and the like): its particle
// systems stand frozen until play() and freeze again on stop() or whenever the layer enters
// the stage. It drives the systems' per-frame update instead of restarting them.
#include "engine/Layout.h"
#include "engine/Node.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

class CelebrateParticlesLayer : public eng::LayoutCallbackOwner, public qv::QVCcsFileInit, public eng::Layer {
public:
    static CelebrateParticlesLayer* create();

    bool init() override;
    void onEnter() override;

    // Lets every particle-system child run; other children are left alone.
    void play();
    void stop();
};

QV_DECLARE_READER(CelebrateParticlesLayer)
