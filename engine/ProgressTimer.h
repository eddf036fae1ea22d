// A progress indicator over a sprite (bar or radial), and the actions that fill it.
#pragma once
#include "engine/Action.h"
#include "engine/Sprite.h"

namespace eng {

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };
    // nullptr without a sprite. The content size is the sprite's.
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;
    using Node::init;
    bool init(Sprite* sprite);

    void setType(Type t) { type_ = t; }
    // Where the fill starts, in fractions of the size: (0, y) with bar rate (1, 0) fills from the left.
    void setMidpoint(const Vec2& m) { midpoint_ = m; }
    void setBarChangeRate(const Vec2& r) { barChangeRate_ = r; }
    // 0 to 100, clamped.
    void setPercentage(float percent);
    float getPercentage() const { return percentage_; }

private:
    Sprite* sprite_ = nullptr;
    Type type_ = Type::RADIAL;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1.0f, 1.0f};
    float percentage_ = 0.0f;
};

// Fills a ProgressTimer from `from` to `to` percent over the duration.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float from, float to);
    bool init(float duration, float from, float to);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressFromTo* clone() const override { return create(duration_, from_, to_); }

protected:
    float from_ = 0, to_ = 0;
};

}  // namespace eng
