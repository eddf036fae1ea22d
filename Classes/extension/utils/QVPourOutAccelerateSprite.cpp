/*
 * Turns a sprite step by step toward an angle taken from the accelerometer and tells its delegate
 * the rotation and the end of the pour. Acceleration events only set the target angle; the step
 * scheduled at initialisation does the turning. A tap changes the mode, and the next step then
 * hands over to a single rotation action that ends in the same delegate call. The angle range has
 * to be set first, as it starts out as 0 to 0. The swaying tip picture runs on its own schedule.
 */
#include "extension/utils/QVPourOutAccelerateSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/Actions.h"

namespace {
// Separate keys let the pour and the tip be stopped without touching each other.
const char* const kStepKey = "pourOutStep";
const char* const kTipKey = "pourOutTip";
}  // namespace

QVPourOutAccelerateSprite* QVPourOutAccelerateSprite::spriteWithFileName(const std::string& file)
{
    return eng::createObject<QVPourOutAccelerateSprite>(file);
}

bool QVPourOutAccelerateSprite::init(const std::string& file)
{
    return initWithFile(file) && initSprite();
}

QVPourOutAccelerateSprite::~QVPourOutAccelerateSprite()
{
    eng::safeRelease(m_tip);
}

bool QVPourOutAccelerateSprite::initSprite()
{
    m_touchEnabled = true;
    // Status on, and the device switched on with it: the listener follows on the stage.
    setAccelerometerEnabled(true);
    m_orientation = 0;
    m_minAngle = m_maxAngle = m_targetAngle = 0;
    m_step = 2;
    m_threshold = 20;
    schedule([this](float dt) { pourStep(dt); }, kStepKey);
    return true;
}

bool QVPourOutAccelerateSprite::isStepping() const
{
    return isScheduled(kStepKey);
}

void QVPourOutAccelerateSprite::stopStepping()
{
    unschedule(kStepKey);
}

void QVPourOutAccelerateSprite::setPourOutAngleRange(float start, float minimum, float maximum)
{
    if (m_orientation != 0) return;
    // The start has to lie within the range and the minimum must not exceed the maximum, or the
    // tilt step turns nothing.
    setRotation(start);
    m_minAngle = minimum;
    m_maxAngle = maximum;
}

void QVPourOutAccelerateSprite::setSpritePourOutMode(int mode)
{
    m_mode = mode;
    if (mode == PourOutModeAccelerate) {
        setAccelerometerEnabled(true);
        setTouchEnabled(false);
    } else if (mode == PourOutModeTouch) {
        setAccelerometerEnabled(false);
        setTouchEnabled(false);
    }
}

void QVPourOutAccelerateSprite::onAcceleration(eng::Acceleration* a, eng::Event*)
{
    if (!m_accelerometerOn || m_mode != PourOutModeAccelerate || m_orientation != 0) return;
    // Only negative x pours: -0.3 gives a candidate of -90.
    if (a->x >= 0) return;
    float candidate = static_cast<float>(a->x * 300);
    // Small changes are ignored so that a trembling hand does not move the target. With a range of
    // -80 to 0, a candidate of -90 is stored as -80, and further readings of -90 differ by just 10
    // and change nothing.
    if (std::fabs(m_targetAngle - candidate) > m_threshold)
        m_targetAngle = std::clamp(candidate, std::min(m_minAngle, m_maxAngle), std::max(m_minAngle, m_maxAngle));
}

bool QVPourOutAccelerateSprite::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    if (getRect().containsPoint(getPointInParentNode(touch, this))) setSpritePourOutMode(PourOutModeTouch);
    return true;
}

void QVPourOutAccelerateSprite::pourStep(float)
{
    // Tested before the accelerometer check, because touch mode switches the accelerometer off.
    if (m_mode == PourOutModeTouch) {
        // Stepping ends first, so the action starts once and no later step interferes with it.
        stopStepping();
        // The speed is 200 degrees a second: from 0 to -80 takes 0.4 s.
        float duration = std::fabs(getRotation() - m_minAngle) / 100.0f * 0.5f;
        runAction(eng::Sequence::create(eng::RotateTo::create(duration, m_minAngle),
                                        eng::CallFunc::create([this] { startSpritePourOutInTouchCallFunc(); })));
        return;
    }
    if (!m_accelerometerOn || m_mode != PourOutModeAccelerate || m_orientation != 0) return;

    const float r = getRotation();
    if (r >= m_minAngle && r <= m_maxAngle) {
        // A target within one step is left alone, which keeps the sprite from swinging back and
        // forth around it.
        if (r <= m_targetAngle && std::fabs(r - m_targetAngle) > m_step) {
            setRotation(std::min(r + m_step, m_maxAngle));
        } else if (r > m_targetAngle && std::fabs(r - m_targetAngle) > m_step) {
            setRotation(std::max(r - m_step, m_minAngle));
            // Turned down to within one step of the minimum: the pour is done. Compared
            // with <=, as a float sum of steps need not meet minimum + step exactly.
            if (r - m_step <= m_minAngle + m_step) {
                // With a minimum of -80 and a step of 2, the step from -76 to -78 ends the pour.
                // That frame reports the finish in place of a rotation.
                setAccelerometerEnabled(false);
                stopStepping();
                if (m_delegate) m_delegate->pourOutFinished(this);
                return;
            }
        }
    }
    if (m_delegate) m_delegate->pourOutRotationChanged(getRotation());
}

void QVPourOutAccelerateSprite::startSpritePourOutInTouchCallFunc()
{
    if (m_delegate) m_delegate->pourOutFinished(this);
}

void QVPourOutAccelerateSprite::tipSpriteRemoveCallFunc(eng::Node* node)
{
    if (node) node->removeFromParentAndCleanup(true);
}

void QVPourOutAccelerateSprite::startAccelerateTipAction()
{
    if (!m_tip) {
        m_tip = eng::Sprite::create(kTipImage);
        if (m_tip) m_tip->retain();
    }
    // The tip joins the parent, not this sprite, so it does not turn with the pour. Without a
    // parent it stays off the stage, so call this once the sprite has been added.
    if (m_tip && getParent() && !m_tip->getParent()) {
        m_tip->setPosition(getPosition());
        getParent()->addChild(m_tip, 15);
    }
    m_tipCounter = 0;
    m_tipLimit = 40;
    m_tipRising = true;
    unschedule(kTipKey);
    schedule([this](float dt) { tipStep(dt); }, 0.01f, kTipKey);
}

void QVPourOutAccelerateSprite::tipStep(float)
{
    // The counter climbs to 40 and falls back to 0, one degree per tick of 0.01 s, so a full sway
    // takes about 0.8 s.
    if (m_tipRising) {
        if (++m_tipCounter >= m_tipLimit) m_tipRising = false;
    } else {
        if (--m_tipCounter <= 0) m_tipRising = true;
    }
    if (m_tip) m_tip->setRotation(-static_cast<float>(m_tipCounter));
}

void QVPourOutAccelerateSprite::stopAccelerateTipAction()
{
    unschedule(kTipKey);
    if (m_tip) {
        // Taken off the stage while the reference held here still keeps it alive.
        tipSpriteRemoveCallFunc(m_tip);
        eng::safeRelease(m_tip);
    }
}

void QVPourOutAccelerateSprite::onEnterTransitionDidFinish()
{
    eng::Sprite::onEnterTransitionDidFinish();
    // Listening starts only after the scene transition, so tilting during it does not set a
    // target.
    addListeners();
}

void QVPourOutAccelerateSprite::onExit()
{
    removeListeners();
    eng::Sprite::onExit();
}
