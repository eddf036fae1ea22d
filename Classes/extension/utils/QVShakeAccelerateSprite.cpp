/*
 * Watches the accelerometer for a shake and reports it to a delegate, with a tap as the other way
 * to trigger the report. Acceleration events store the latest reading and the per-frame update
 * compares it with the thresholds, so a strong reading is reported on each frame until a weaker
 * one replaces it. A tap turns the accelerometer off, hides the tips and reports after a wobble.
 * Listeners and the update run only between entering and leaving the stage.
 */
#include "extension/utils/QVShakeAccelerateSprite.h"

#include <cmath>

#include "engine/Actions.h"

namespace {
const char* const kTipKey = "shakeTip";
}

QVShakeAccelerateSprite* QVShakeAccelerateSprite::spriteWithFileName(const std::string& file)
{
    return eng::createObject<QVShakeAccelerateSprite>(file);
}

bool QVShakeAccelerateSprite::init(const std::string& file)
{
    return initWithFile(file) && initSprite();
}

QVShakeAccelerateSprite::~QVShakeAccelerateSprite()
{
    eng::safeRelease(m_tipLeft);
    eng::safeRelease(m_tipRight);
}

bool QVShakeAccelerateSprite::initSprite()
{
    m_touchEnabled = false;
    // Status on, and the device switched on with it: the listener follows on the stage.
    setAccelerometerEnabled(true);
    // Zero readings lie below the thresholds, so nothing is reported before the first event.
    m_lastX = m_lastY = m_lastZ = 0;
    m_thresholdX = m_thresholdY = m_thresholdZ = 150;
    m_tipCounter = 0;
    m_tipLimit = 30;
    m_tipRising = true;
    return true;
}

void QVShakeAccelerateSprite::onAcceleration(eng::Acceleration* a, eng::Event*)
{
    if (!m_accelerometerOn) return;
    m_lastX = static_cast<float>(a->x * 100);
    m_lastY = static_cast<float>(a->y * 100);
    m_lastZ = static_cast<float>(a->z * 100);
}

void QVShakeAccelerateSprite::update(float)
{
    if (!m_accelerometerOn) return;
    // Each axis is judged alone: 1.6 g on one gives 160 and counts, while 1.2 g on two gives 120
    // each and does not. A device at rest reads about 100 from gravity.
    if (std::fabs(m_lastX) >= m_thresholdX || std::fabs(m_lastY) >= m_thresholdY ||
        std::fabs(m_lastZ) >= m_thresholdZ) {
        if (m_delegate) m_delegate->spriteShaken(this);
    }
}

bool QVShakeAccelerateSprite::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    if (getRect().containsPoint(getPointInParentNode(touch, this))) {
        // Switched off before the wobble, so update cannot report as well while it plays.
        setAccelerometerEnabled(false);
        stopAccelerateTipAction();
        // The four moves add up to zero, so the sprite ends where it began. Two rounds take 0.8 s
        // before the report.
        auto* wobble = eng::Sequence::create(
            eng::MoveBy::create(0.1f, eng::Vec2(0, 15)), eng::MoveBy::create(0.1f, eng::Vec2(0, -15)),
            eng::MoveBy::create(0.1f, eng::Vec2(0, -15)), eng::MoveBy::create(0.1f, eng::Vec2(0, 15)));
        runAction(eng::Sequence::create(eng::Repeat::create(wobble, 2), eng::CallFunc::create([this] {
                                            if (m_delegate) m_delegate->spriteShaken(this);
                                        })));
    }
    return true;
}

void QVShakeAccelerateSprite::startAccelerateTipAction()
{
    if (!m_tipLeft) {
        m_tipLeft = eng::Sprite::create(kTipImageLeft);
        if (m_tipLeft) m_tipLeft->retain();
    }
    if (!m_tipRight) {
        m_tipRight = eng::Sprite::create(kTipImageRight);
        if (m_tipRight) m_tipRight->retain();
    }
    const eng::Vec2 p = getPosition();
    const eng::Size s = getContentSize();
    // Worked out afresh on each start from where the sprite stands then. A sprite of 100 by 50 at
    // (100, 50) gets its tips at (40, 50) and (160, 60).
    m_tipLeftBase = eng::Vec2(p.x - 0.6f * s.width, p.y);
    m_tipRightBase = eng::Vec2(p.x + 0.6f * s.width, p.y + 0.2f * s.height);
    if (eng::Node* parent = getParent()) {
        for (auto [tip, base] :
             {std::make_pair(m_tipLeft, m_tipLeftBase), std::make_pair(m_tipRight, m_tipRightBase)}) {
            if (!tip) continue;
            tip->setPosition(base);
            tip->setVisible(true);
            // Stopping only hides the tips, so on a restart they may still have their parent and
            // must not be added twice.
            if (!tip->getParent()) parent->addChild(tip, 2);
        }
    }
    m_tipCounter = 0;
    m_tipLimit = 30;
    m_tipRising = true;
    unschedule(kTipKey);
    schedule([this](float dt) { tipStep(dt); }, 0.01f, kTipKey);
}

void QVShakeAccelerateSprite::tipStep(float)
{
    if (m_tipRising) {
        if (++m_tipCounter >= m_tipLimit) m_tipRising = false;
    } else {
        if (--m_tipCounter <= 0) m_tipRising = true;
    }
    // The drop runs from 0 to 30 and back, about 0.6 s in all. It is taken from the stored base,
    // not the current position, so the tips do not drift.
    const float drop = static_cast<float>(m_tipCounter);
    if (m_tipLeft) m_tipLeft->setPosition(m_tipLeftBase.x, m_tipLeftBase.y - drop);
    if (m_tipRight) m_tipRight->setPosition(m_tipRightBase.x, m_tipRightBase.y - drop);
}

void QVShakeAccelerateSprite::stopAccelerateTipAction()
{
    unschedule(kTipKey);
    // The tips stay retained for the next start; the destructor releases them.
    if (m_tipLeft) m_tipLeft->setVisible(false);
    if (m_tipRight) m_tipRight->setVisible(false);
}

void QVShakeAccelerateSprite::onEnter()
{
    eng::Sprite::onEnter();
    addListeners();
    scheduleUpdate();
}

void QVShakeAccelerateSprite::onExit()
{
    // Undoes onEnter in reverse order, so a sprite off the stage neither listens nor reports
    // readings.
    unscheduleUpdate();
    removeListeners();
    eng::Sprite::onExit();
}
