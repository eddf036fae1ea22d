/*
 * Keeps time for a particle effect from numbers in a JSON or property-list file. initWithFile
 * fills duration and life through readParticleNumber, and onEnter schedules update. From there
 * update takes the effect from active to stopped and, with auto-removal on, detaches the node once
 * the last life has run out.
 */
#include "engine/Particles.h"
#include <cstdlib>
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace eng {

bool readParticleNumber(const std::string& text, const std::string& key, float* out)
{
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && text[first] == '{') {
        rapidjson::Document doc;
        if (!parseJson(doc, text) || !doc.IsObject() || !doc.HasMember(key.c_str()) || !doc[key.c_str()].IsNumber())
            return false;
        *out = doc[key.c_str()].GetFloat();
        return true;
    }
    std::string tag = "<key>" + key + "</key>";
    size_t at = text.find(tag);
    if (at == std::string::npos) return false;
    at += tag.size();
    size_t open = text.find('<', at);
    if (open == std::string::npos) return false;
    size_t close = text.find('>', open);
    if (close == std::string::npos) return false;
    std::string type = text.substr(open + 1, close - open - 1);
    if (type != "real" && type != "integer" && type != "string") return false;
    size_t end = text.find('<', close);
    if (end == std::string::npos) return false;
    std::string v = text.substr(close + 1, end - close - 1);
    char* stop = nullptr;
    float f = std::strtof(v.c_str(), &stop);
    // Text with no leading number fails here. Like the other failures it leaves *out untouched, so
    // the caller's default survives.
    if (stop == v.c_str()) return false;
    *out = f;
    return true;
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& file)
{
    auto* p = createObject<ParticleSystemQuad>();
    if (p && !p->initWithFile(file)) return nullptr;
    return p;
}

bool ParticleSystem::initWithFile(const std::string& file)
{
    std::string text;
    if (!FileUtils::getInstance()->getContents(file, &text)) {
        log("particle file not found: %s", file.c_str());
        return false;
    }
    if (!readParticleNumber(text, "duration", &duration_)) {
        log("particle file %s has no duration; using 0", file.c_str());
        duration_ = 0;
    }
    readParticleNumber(text, "particleLifespan", &life_);
    readParticleNumber(text, "particleLifespanVariance", &lifeVar_);
    return true;
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    scheduleUpdateWithPriority(1);
}

void ParticleSystem::stopSystem()
{
    if (!active_) return;
    active_ = false;
    stopped_ = true;
    afterStop_ = 0;
}

void ParticleSystem::update(float dt)
{
    if (active_) {
        elapsed_ += dt;
        // A negative duration never ends by itself; only stopSystem ends it. The small tolerance
        // keeps float rounding in the summed steps from costing an extra frame.
        if (duration_ >= 0 && elapsed_ + 1e-6f >= duration_) {
            float over = elapsed_ - duration_;
            stopSystem();
            // Must follow stopSystem, which zeroes afterStop_. With duration 1.5 and elapsed 1.6,
            // the 0.1 overshoot already counts towards the particles' remaining life.
            afterStop_ = over;
        }
    } else if (stopped_) {
        afterStop_ += dt;
    }
    // Checked in the same update that stops the effect, so a system with zero life is removed at
    // once.
    if (autoRemove_ && stopped_ && afterStop_ + 1e-6f >= maxLife()) {
        stopped_ = false;
        unscheduleUpdate();
        removeFromParent();
    }
}

}  // namespace eng
