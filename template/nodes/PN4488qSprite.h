#pragma once
// The animated logo of the maker's promotion brand: nine letter pictures that pop in turn,
// once per (start delay + 1.1) s, laid in a straight row (radius 0) or along the top of a
// circle of that radius around the node's origin. Hosts put it on their brand button.
#include <vector>

#include "engine/Node.h"

namespace eng {
class Sprite;
namespace ui {
class Button;
}
}  // namespace eng

class PN4488qSprite : public eng::Node {
public:
    static constexpr int kLetterCount = 9;

    // The letters are laid out and already animating; offsetAlpha is only kept.
    static PN4488qSprite* create(float offsetAlpha, float radius, float animStartDelay);

    // The logo as result screens put it on their brand button: radius 0.8 of the button's
    // normal picture width, start delay 0.6 s, scale 0.8, at the button's centre.
    static PN4488qSprite* addToBrandButton(eng::ui::Button* button);

    bool init() override;

    virtual float getRadius() const { return radius; }
    virtual void setRadius(float value) { radius = value; }
    virtual float getOffsetAlpha() const { return offsetAlpha; }
    virtual void setOffsetAlpha(float value) { offsetAlpha = value; }
    virtual float getAnimStartDelay() const { return animStartDelay; }
    virtual void setAnimStartDelay(float value) { animStartDelay = value; }

    // The letters in reading order (a missing picture leaves its letter out).
    const std::vector<eng::Sprite*>& getLetters() const { return letters; }

    // Picture of letter number (1 to 9): "ImagesExtension/adModule/4488q/pn4488q_<number>.png".
    static std::string letterImage(int number);

private:
    void initSprite();

    float radius = 0;
    float offsetAlpha = 0;
    float animStartDelay = 0;
    std::vector<eng::Sprite*> letters;
};
