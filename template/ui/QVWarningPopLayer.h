#pragma once
// Code-built dialog frames: a framed picture with a close button in its top-right corner and
// an OK button near its bottom. Callers put a frame into a pop-up pop layer and attach their
// own actions to the buttons.
#include <string>

#include "engine/Node.h"

namespace eng {
class Sprite;
namespace ext {
class ControlButton;
}
}  // namespace eng

// A button of nine-slice images at the normal image's own size, the highlighted image (if any
// loads) for the pressed state; none when the normal image is missing.
eng::ext::ControlButton* imageButton(const char* normal, const char* highlighted);

// The frame centred in the layer with its close button at the top right and its OK button
// near the bottom, shared by the template's and the game's dialogs.
class WarningFrameLayer : public eng::Layer {
public:
    virtual eng::ext::ControlButton* getCancleButton() const { return cancelButton; }
    virtual void setCancleButton(eng::ext::ControlButton* button) { cancelButton = button; }
    virtual eng::ext::ControlButton* getOKButton() const { return okButton; }
    virtual void setOKButton(eng::ext::ControlButton* button) { okButton = button; }
    virtual eng::ext::ControlButton* getIncreaseCoinsButton() const { return increaseCoinsButton; }
    virtual void setIncreaseCoinsButton(eng::ext::ControlButton* button) { increaseCoinsButton = button; }

    eng::Sprite* getFrame() const { return frame; }

protected:
    // False when the frame or a button image is missing.
    bool initFrame(const char* frameImage, const char* cancelImage, const char* cancelPressed, const char* okImage,
                   const char* okPressed, bool noZoom);

    eng::Sprite* frame = nullptr;
    eng::ext::ControlButton* cancelButton = nullptr;
    eng::ext::ControlButton* okButton = nullptr;
    eng::ext::ControlButton* increaseCoinsButton = nullptr;
};

// The game's dialog frame with its own pictures and red labels.
class WarningPopLayer : public WarningFrameLayer {
public:
    ENG_CREATE_FUNC(WarningPopLayer)
    bool init() override;

    void setTitle(const std::string& text);
    void setVideoTitle();
    void setPictureVideo();
    void setPictureNotEnough();
    void setPictureGet2();

private:
    void addPicture(const char* path);
    void addLabel(const std::string& text, float size, float fx);
};

namespace qv {

class QVWarningPopLayer : public WarningFrameLayer {
public:
    static const int kContentTag = 1000;
    ENG_CREATE_FUNC(QVWarningPopLayer)
    bool init() override;

    // Replaces the earlier content node.
    void setContentNode(eng::Node* node);
};

}  // namespace qv
