#pragma once
// A sprite tilted by the accelerometer (or, after a tap, turned by itself) to pour
// something out; it reports its rotation every frame and the end of the pour.

#include <string>

#include "extension/utils/QVAccelerateSprite.h"

class QVPourOutAccelerateSprite;

class QVPourOutAccelerateSpriteDelegate {
public:
    virtual ~QVPourOutAccelerateSpriteDelegate() = default;
    virtual void pourOutRotationChanged(float rotation) = 0;
    virtual void pourOutFinished(QVPourOutAccelerateSprite* sprite) = 0;
};

// Only orientation 0 turns; other values switch the tilt step off.
typedef int PourOutOrientationEnum;
// 0 tilt, 1 touch; other values switch the tilt step off.
enum PourOutModeEnum { PourOutModeAccelerate = 0, PourOutModeTouch = 1 };

class QVPourOutAccelerateSprite : public QVAccelerateSprite {
public:
    static constexpr const char* kTipImage = "Images/gameplay/game/cn/zzgc_gj_zsjt.png";

    static QVPourOutAccelerateSprite* spriteWithFileName(const std::string& file);
    bool init(const std::string& file);
    using eng::Sprite::init;
    ~QVPourOutAccelerateSprite() override;

    virtual bool initSprite();
    virtual QVPourOutAccelerateSpriteDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(QVPourOutAccelerateSpriteDelegate* delegate) { m_delegate = delegate; }
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onAcceleration(eng::Acceleration* acceleration, eng::Event* event) override;

    void setPourOutOrientationEnum(PourOutOrientationEnum value) { m_orientation = value; }
    PourOutOrientationEnum getPourOutOrientationEnum() const { return m_orientation; }
    // With orientation 0: turns the sprite to `start` and keeps the range.
    void setPourOutAngleRange(float start, float minimum, float maximum);
    // Mode 0 tilts (accelerometer on, touch off); mode 1 turns by itself (both off).
    void setSpritePourOutMode(int mode);
    int getSpritePourOutMode() const { return m_mode; }
    void startAccelerateTipAction();
    void stopAccelerateTipAction();
    void startSpritePourOutInTouchCallFunc();
    void tipSpriteRemoveCallFunc(eng::Node* node);

    float getTargetAngle() const { return m_targetAngle; }
    float getStep() const { return m_step; }
    eng::Sprite* getTipSprite() const { return m_tip; }
    bool isStepping() const;

    // One frame of the pour (scheduled every frame from initSprite).
    void pourStep(float dt);
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void stopStepping();
    void tipStep(float dt);

    QVPourOutAccelerateSpriteDelegate* m_delegate = nullptr;
    eng::Sprite* m_tip = nullptr;
    PourOutOrientationEnum m_orientation = 0;
    int m_mode = PourOutModeAccelerate;
    float m_minAngle = 0, m_maxAngle = 0;
    float m_targetAngle = 0;
    float m_step = 2;
    float m_threshold = 20;
    int m_tipCounter = 0, m_tipLimit = 40;
    bool m_tipRising = true;
};
