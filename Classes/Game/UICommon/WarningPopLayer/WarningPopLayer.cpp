/*
 * Fills the template's dialog frame with the game's own pictures and red labels. init hands the
 * frame its images, and each setter then adds a ready picture, a label or both through addPicture
 * and addLabel. The setters only add children, so calling a second one leaves the content of the
 * first in place.
 */
#include "Game/UICommon/WarningPopLayer/WarningPopLayer.h"

#include "engine/Extensions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

extern float sizeScale;

namespace {

const char* const kLabelFont = "Fonts/MicrosoftNewTaiLue-Bold.ttf";
const eng::Color3B kLabelColour(227, 21, 21);

}  // namespace

bool WarningPopLayer::init()
{
    return initFrame("new/ui/ui_dbj_1.png", "new/ui/ui_gb_3.png", "new/ui/ui_gb_4.png", "new/ui/ui_ok_1.png",
                     "new/ui/ui_ok_2.png", true);
}

void WarningPopLayer::addPicture(const char* path)
{
    // A picture that can't be loaded is skipped and the dialog stays usable without it. Order 100
    // puts it above the labels, which use 1.
    if (eng::Sprite* picture = eng::Sprite::create(path)) {
        const eng::Size& size = frame->getContentSize();
        picture->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.65f));
        frame->addChild(picture, 100);
    }
}

// fx is the label's centre as a fraction of the frame width: 0.5 is the middle, 0.15 near the left
// edge.
void WarningPopLayer::addLabel(const std::string& text, float size, float fx)
{
    eng::Label* label = eng::Label::createWithTTF(text, kLabelFont, size, eng::Size::ZERO, eng::TextHAlignment::CENTER,
                                                  eng::TextVAlignment::TOP);
    if (label == nullptr) {
        return;
    }
    label->setColor(kLabelColour);
    const eng::Size& frameSize = frame->getContentSize();
    label->setPosition(eng::Vec2(frameSize.width * fx, frameSize.height * 0.59f));
    frame->addChild(label, 1);
}

void WarningPopLayer::setTitle(const std::string& text)
{
    addLabel(text, 20 * sizeScale, 0.5f);
}

void WarningPopLayer::setVideoTitle()
{
    addPicture("new/ui/ui_tkwz_3.png");
    addLabel("50", 25 * sizeScale, 0.15f);
}

void WarningPopLayer::setPictureGet2()
{
    addPicture("new/ui/ui_tkwz_1.png");
    addLabel("50", 25 * sizeScale, 0.15f);
}

void WarningPopLayer::setPictureVideo()
{
    addPicture("new/ui/ui_tkwz_2.png");
}

void WarningPopLayer::setPictureNotEnough()
{
    addPicture("new/ui/ui_jbuz_9.png");
}
