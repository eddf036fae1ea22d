/*
 * Builds a logo from numbered letter pictures, each a child sprite with its own endless pop
 * action. The factory stores the settings first and then has the letters loaded, measured and
 * placed in one pass, so changing the radius or delay afterwards moves nothing. The summed stride
 * of the letters that did load decides where the row or arc begins, which closes the gap left by a
 * missing picture.
 */
#include "template/nodes/PN4488qSprite.h"

#include <cmath>
#include <string>

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
// A letter takes up 80 % of its width: each overlaps the next by a fifth of its own.
constexpr float kStride = 0.8f;
}  // namespace

std::string PN4488qSprite::letterImage(int number)
{
    return "ImagesExtension/adModule/4488q/pn4488q_" + std::to_string(number) + ".png";
}

PN4488qSprite* PN4488qSprite::create(float offsetAlpha, float radius, float animStartDelay)
{
    auto* sprite = eng::createObject<PN4488qSprite>();
    if (sprite == nullptr) return nullptr;
    sprite->setAnimStartDelay(animStartDelay);
    sprite->setOffsetAlpha(offsetAlpha);
    sprite->setRadius(radius);
    sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Comes after the setters, because the layout reads the radius and the delay just once, here.
    sprite->initSprite();
    return sprite;
}

PN4488qSprite* PN4488qSprite::addToBrandButton(eng::ui::Button* button)
{
    if (button == nullptr) return nullptr;
    const eng::Sprite* picture = button->getRendererNormal();
    // A button without a normal picture gives radius 0, and so the straight row.
    PN4488qSprite* logo = create(0, (picture != nullptr ? picture->getContentSize().width : 0) * 0.8f, 0.6f);
    if (logo == nullptr) return nullptr;
    logo->setScale(0.8f);
    const eng::Size& size = button->getContentSize();
    logo->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    button->addChild(logo);
    return logo;
}

bool PN4488qSprite::init()
{
    return eng::Node::init();
}

void PN4488qSprite::initSprite()
{
    float total = 0;
    for (int number = 1; number <= kLetterCount; ++number) {
        eng::Sprite* letter = eng::Sprite::create(letterImage(number));
        if (letter == nullptr) {
            eng::log("PN4488qSprite: letter picture %s is missing", letterImage(number).c_str());
            continue;
        }
        letter->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        addChild(letter);
        // Hidden until the first pop, which scales it to 2 and then back to 1.
        letter->setScale(0);
        total += kStride * letter->getContentSize().width;
        letters.push_back(letter);
    }

    // Letter k pops 0.1 s after letter k - 1; every letter's cycle lasts (delay + 1.1) s.
    float wait = animStartDelay;
    // The closing delay shrinks as the opening one grows, which keeps the letters in step. With a
    // delay of 0.6, letter 1 waits 0.6, pops for 0.2 and rests 0.9; letter 9 waits 1.4, pops for
    // 0.2 and rests 0.1; both take 1.7 s.
    auto popOf = [this, &wait]() {
        eng::Action* pop = eng::RepeatForever::create(eng::Sequence::create(
            eng::DelayTime::create(wait), eng::ScaleTo::create(0.1f, 2.0f), eng::ScaleTo::create(0.1f, 1.0f),
            eng::DelayTime::create(animStartDelay + 0.9f - wait)));
        wait += 0.1f;
        return pop;
    };

    // Also keeps the divisions by radius below away from zero. Nine letters 100 wide give a total
    // of 720, so the first two centres are at x -310 and -230.
    if (radius == 0) {
        const float left = -total / 2;
        float offset = 0;
        for (eng::Sprite* letter : letters) {
            const float width = letter->getContentSize().width;
            letter->setPosition(eng::Vec2(left + offset + width / 2, 0));
            offset += kStride * width;
            letter->runAction(popOf());
        }
        return;
    }

    // Read left to right over the top of the circle: the row's length spans the angle W / r,
    // centred on the top.
    const double span = total / radius;
    double along = 0;
    for (size_t k = 0; k < letters.size(); ++k) {
        const double width = letters[k]->getContentSize().width;
        // The first step reaches the middle of the first letter, later ones go from centre to
        // centre. For widths of 100 and radius 400 the span is 1.8 rad, and the first letter
        // stands 0.9 - 0.125 = 0.775 rad left of the top.
        const double step =
            k == 0 ? width * 0.5 : (letters[k - 1]->getContentSize().width * 0.5 + width * 0.5) * kStride;
        along += step / radius;
        const float angle = static_cast<float>(kPi / 2 + span / 2 - along);
        letters[k]->setPosition(eng::Vec2(radius * std::cos(angle), radius * std::sin(angle)));
        // Zero at the top and negative to its left, so each letter follows the curve.
        letters[k]->setRotation(static_cast<float>((kPi / 2 - angle) * 180 / kPi));
        letters[k]->runAction(popOf());
    }
}
