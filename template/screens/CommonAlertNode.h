#pragma once
// The template's confirmation pop-up: a body text, an OK button the host wires up and a close
// button. Shown only inside a popover, which it asks to close when its hide animation ends.
#include <string>

#include "engine/Layout.h"
#include "template/ui/PopoverLayer.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
namespace ui {
class Button;
}
}  // namespace eng

class CommonAlertNode : public eng::LayoutCallbackOwner, public qv::QVCcsFileInit, public qv::PopoverContentNode {
public:
    static const char* const kLayoutFile;  // "Ccs/Extension/UICommon/CommonAlertNode/CommonAlertNode.csb"

    static CommonAlertNode* create();
    // The layout's root with its buttons stored; none (logged) when the layout fails.
    static CommonAlertNode* nodeWithCSLoader();

    std::function<void(eng::Ref*)> onLocateClickCallback(const std::string& name) override;

    virtual eng::ui::Button* getOKButton() const { return okButton; }
    virtual void setOKButton(eng::ui::Button* button) { okButton = button; }
    virtual eng::ui::Button* getCloseButton() const { return closeButton; }
    virtual void setCloseButton(eng::ui::Button* button) { closeButton = button; }
    virtual const std::string& getBody() const { return body; }
    virtual void setBody(const std::string& text) { body = text; }

    void onEnter() override;
    void show() override;
    void hide() override;
    // True once hide() has run: a host's OK handler does nothing on an alert already leaving.
    bool isLeaving() const { return leaving; }

    void closeCallback(eng::Ref* sender);

private:
    eng::ui::Button* okButton = nullptr;
    eng::ui::Button* closeButton = nullptr;
    std::string body;
    bool leaving = false;
};

QV_DECLARE_READER(CommonAlertNode)
