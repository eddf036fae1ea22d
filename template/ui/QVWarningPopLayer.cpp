/*
 * Builds dialog frames in code: a centred background picture that carries a close and an OK
 * button, on which the two dialog classes then place their own pictures, labels or content. Both
 * inits only choose images and pass them to initFrame. The methods that add content use frame
 * without a null check, so they need an init that succeeded. Positions are fractions of the
 * frame's size, so the layout follows the picture.
 */
#include "template/ui/QVWarningPopLayer.h"

#include "engine/Extensions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "template/ui/SizeScale.h"

namespace {

const char* const kLabelFont = "Fonts/MicrosoftNewTaiLue-Bold.ttf";
const eng::Color3B kLabelColour(227, 21, 21);

eng::Sprite* centredFrame(eng::Layer* layer, const char* path)
{
    eng::Sprite* frame = eng::Sprite::create(path);
    if (frame == nullptr) {
        return nullptr;
    }
    const eng::Size& size = layer->getContentSize();
    frame->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    layer->addChild(frame);
    return frame;
}

// An image button at a fraction of the frame's size; none when an image is missing.
eng::ext::ControlButton* frameButton(eng::Sprite* frame, const char* normal, const char* highlighted, float fx,
                                     float fy, int z, bool noZoom)
{
    eng::ext::ControlButton* button = imageButton(normal, highlighted);
    if (button == nullptr) {
        return nullptr;
    }
    if (noZoom) {
        button->setZoomOnTouchDown(false);
    }
    // The button is a child of the frame, so its position is in the frame's space: on a 400 x 300
    // frame, the fractions 0.5 and 0.2 give (200, 60).
    const eng::Size& size = frame->getContentSize();
    button->setPosition(eng::Vec2(size.width * fx, size.height * fy));
    frame->addChild(button, z);
    return button;
}

}  // namespace

eng::ext::ControlButton* imageButton(const char* normal, const char* highlighted)
{
    eng::ext::Scale9Sprite* background = eng::ext::Scale9Sprite::create(normal);
    if (background == nullptr) {
        return nullptr;
    }
    // The size is read before the sprite is handed to the button and set again at the end, so the
    // nine-slice image appears unstretched.
    const eng::Size natural = background->getOriginalSize();
    eng::ext::ControlButton* button = eng::ext::ControlButton::create(background);
    if (highlighted != nullptr) {
        if (eng::ext::Scale9Sprite* pressed = eng::ext::Scale9Sprite::create(highlighted)) {
            button->setBackgroundSpriteForState(pressed, eng::ext::Control::State::HIGH_LIGHTED);
        }
    }
    button->setPreferredSize(natural);
    return button;
}

bool WarningFrameLayer::initFrame(const char* frameImage, const char* cancelImage, const char* cancelPressed,
                                  const char* okImage, const char* okPressed, bool noZoom)
{
    if (!eng::Layer::init()) {
        return false;
    }
    frame = centredFrame(this, frameImage);
    if (frame == nullptr) {
        return false;
    }
    // Its z of 10 keeps the close button above the OK button at 0 and labels at 1, but below
    // pictures and content, which are added at 100.
    cancelButton = frameButton(frame, cancelImage, cancelPressed, 0.93f, 0.93f, 10, noZoom);
    okButton = frameButton(frame, okImage, okPressed, 0.5f, 0.2f, 0, noZoom);
    return cancelButton != nullptr && okButton != nullptr;
}

bool WarningPopLayer::init()
{
    return initFrame("new/ui/ui_dbj_1.png", "new/ui/ui_gb_3.png", "new/ui/ui_gb_4.png", "new/ui/ui_ok_1.png",
                     "new/ui/ui_ok_2.png", true);
}

void WarningPopLayer::addPicture(const char* path)
{
    if (eng::Sprite* picture = eng::Sprite::create(path)) {
        const eng::Size& size = frame->getContentSize();
        picture->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.65f));
        frame->addChild(picture, 100);
    }
}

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
    // sizeScale is read when the label is made, so it must be set before: at 2.0 the font size is
    // 40, at 1.0 it is 20.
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

namespace qv {

bool QVWarningPopLayer::init()
{
    // The null pressed images leave the buttons without a highlighted background, and false leaves
    // their touch zoom as created.
    return initFrame("extensions/commonui/ui_dbj_1.png", "extensions/commonui/ui_gb_3.png", nullptr,
                     "extensions/commonui/ui_ok_1.png", nullptr, false);
}

void QVWarningPopLayer::setContentNode(eng::Node* node)
{
    // The content given again stays: removing it first could free it while it is placed.
    eng::Node* current = frame->getChildByTag(kContentTag);
    if (current != nullptr && current != node) {
        frame->removeChildByTag(kContentTag, true);
    }
    if (node == nullptr) {
        return;
    }
    const eng::Size& size = frame->getContentSize();
    node->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.57f));
    // The tag is how the next call finds this node again, so content must keep it while it is in
    // the frame.
    node->setTag(kContentTag);
    // Content given again is already a child, so it is repositioned but not added a second time.
    if (current != node) {
        frame->addChild(node, 100);
    }
}

}  // namespace qv
