#pragma once
// A node holding one button that opens the privacy policy through the Java side.
#include "engine/Extensions.h"
#include "engine/Node.h"

class PrivacyBtnSprite : public eng::Node {
public:
    static constexpr const char* kImage = "ImagesExtension/uicommon/privacy.png";

    static PrivacyBtnSprite* create();
    bool init() override;

    // None when the button's picture is missing.
    eng::ext::ControlButton* getButton() const { return button; }

    void showPrivacy(eng::Ref* sender, eng::ext::Control::EventType event);

private:
    eng::ext::ControlButton* button = nullptr;
};
