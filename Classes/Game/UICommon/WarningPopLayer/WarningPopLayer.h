#pragma once
// The game's dialog frame with its own pictures and red labels. The shared frame, its image
// buttons and the template's warning frame live in the template; the game uses them through
// here.
#include <string>

#include "template/ui/QVWarningPopLayer.h"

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
