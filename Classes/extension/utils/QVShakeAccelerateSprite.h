#pragma once
// A sprite that reports shaking: every frame while any axis of the accelerometer reads
// 1.5 g or more, or once after a tap on it has wobbled it.

#include <string>

#include "extension/utils/QVAccelerateSprite.h"

class QVShakeAccelerateSprite;

class QVShakeAccelerateSpriteDelegate {
public:
    virtual ~QVShakeAccelerateSpriteDelegate() = default;
    virtual void spriteShaken(QVShakeAccelerateSprite* sprite) = 0;
};

class QVShakeAccelerateSprite : public QVAccelerateSprite {
public:
    static constexpr const char* kTipImageLeft = "Images/gameplay/game/cn/tool_gj_jt_1.png";
    static constexpr const char* kTipImageRight = "Images/gameplay/game/cn/tool_gj_jt_2.png";

    static QVShakeAccelerateSprite* spriteWithFileName(const std::string& file);
    bool init(const std::string& file);
    using eng::Sprite::init;
    ~QVShakeAccelerateSprite() override;
    virtual bool initSprite();

    QVShakeAccelerateSpriteDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(QVShakeAccelerateSpriteDelegate* delegate) { m_delegate = delegate; }

    // Two arrows beside the sprite that bob up and down.
    void startAccelerateTipAction();
    void stopAccelerateTipAction();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onAcceleration(eng::Acceleration* acceleration, eng::Event* event) override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    // Readings times 100 (g / 100).
    float getLastX() const { return m_lastX; }
    float getLastY() const { return m_lastY; }
    float getLastZ() const { return m_lastZ; }
    eng::Sprite* getTipSprite(int index) const { return index == 0 ? m_tipLeft : m_tipRight; }

private:
    void tipStep(float dt);

    float m_lastX = 0, m_lastY = 0, m_lastZ = 0;
    float m_thresholdX = 150, m_thresholdY = 150, m_thresholdZ = 150;
    eng::Sprite* m_tipLeft = nullptr;
    eng::Sprite* m_tipRight = nullptr;
    eng::Vec2 m_tipLeftBase, m_tipRightBase;
    int m_tipCounter = 0;
    int m_tipLimit = 30;
    bool m_tipRising = true;
    QVShakeAccelerateSpriteDelegate* m_delegate = nullptr;
};
