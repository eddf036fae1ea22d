#include "template/nodes/CelebrateParticlesLayer.h"

#include <vector>

#include "engine/Particles.h"

CelebrateParticlesLayer* CelebrateParticlesLayer::create()
{
    return eng::createObject<CelebrateParticlesLayer>();
}

bool CelebrateParticlesLayer::init()
{
    return eng::Layer::init();
}

void CelebrateParticlesLayer::onEnter()
{
    eng::Layer::onEnter();
    if (getOnEnterFirstLoad()) setOnEnterFirstLoad(false);
    // The systems schedule themselves on entering; the layer shows them frozen until asked.
    stop();
}

void CelebrateParticlesLayer::play()
{
    // A copy: a system that finishes may take itself out of the list while we walk it.
    const std::vector<eng::Node*> children = getChildren();
    for (eng::Node* child : children) {
        if (auto* particles = dynamic_cast<eng::ParticleSystem*>(child)) particles->scheduleUpdate();
    }
}

void CelebrateParticlesLayer::stop()
{
    for (eng::Node* child : getChildren()) {
        if (auto* particles = dynamic_cast<eng::ParticleSystem*>(child)) particles->unscheduleUpdate();
    }
}

QV_DEFINE_READER(CelebrateParticlesLayer)
