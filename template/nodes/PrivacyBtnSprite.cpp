/*
 * Builds a single picture button while the node is initialised and sends its tap to the Java
 * side's privacy policy. A missing picture or button still counts as a successful init, so hosts
 * get a node either way and must expect the button to be null.
 */
#include "template/nodes/PrivacyBtnSprite.h"

#include "engine/Log.h"
#include "template/nodes/TemplateNode.h"
#include "template/services/KRSpread.h"

PrivacyBtnSprite* PrivacyBtnSprite::create()
{
    return eng::createObject<PrivacyBtnSprite>();
}

bool PrivacyBtnSprite::init()
{
    if (!eng::Node::init()) return false;
    eng::ext::Scale9Sprite* normal = eng::ext::Scale9Sprite::create(kImage);
    eng::ext::Scale9Sprite* highlighted = eng::ext::Scale9Sprite::create(kImage);
    if (normal == nullptr || highlighted == nullptr) {
        // Without its picture the node stays empty rather than showing an invisible button.
        eng::log("PrivacyBtnSprite: picture %s is missing; no button", kImage);
        return true;
    }
    button = eng::ext::ControlButton::create();
    if (button == nullptr) return true;
    // The button takes the picture's own size, so the picture is not stretched.
    button->setPreferredSize(normal->getOriginalSize());
    button->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    button->setBackgroundSpriteForState(normal, eng::ext::Control::State::NORMAL);
    button->setBackgroundSpriteForState(highlighted, eng::ext::Control::State::HIGH_LIGHTED);
    button->addTargetWithActionForControlEvents(this, ENG_CONTROL_SELECTOR(PrivacyBtnSprite::showPrivacy),
                                                eng::ext::Control::EventType::TOUCH_UP_INSIDE);
    // With the same picture in both states and no zoom, a press does not change the button's look.
    button->setZoomOnTouchDown(false);
    addChild(button);
    return true;
}

void PrivacyBtnSprite::showPrivacy(eng::Ref*, eng::ext::Control::EventType)
{
    qv::tpl::playTouchSound();
    KRSpread::showPrivacyPolicy();
}
