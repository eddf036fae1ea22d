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

    Sprite* getSprite() const { return sprite_; }
    void setType(Type t) { type_ = t; }
    Type getType() const { return type_; }
    // Where the fill starts, in fractions of the size: (0, y) with bar rate (1, 0) fills from the left.
    void setMidpoint(const Vec2& m) { midpoint_ = m; }
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& r) { barChangeRate_ = r; }
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    void setReverseDirection(bool on) { reverse_ = on; }
    bool isReverseDirection() const { return reverse_; }
    // 0 to 100, clamped.
    void setPercentage(float percent);
    float getPercentage() const { return percentage_; }

private:
    Sprite* sprite_ = nullptr;
    Type type_ = Type::RADIAL;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1.0f, 1.0f};
    bool reverse_ = false;
    float percentage_ = 0.0f;
};

// Fills a ProgressTimer from its present percentage (or `from`) to `to` over the duration.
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

class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float duration, float percent);
    bool init() { return true; }
    using ProgressFromTo::init;
    void startWithTarget(Node* target) override;
    ProgressTo* clone() const override { return create(duration_, to_); }
};

}  // namespace eng
