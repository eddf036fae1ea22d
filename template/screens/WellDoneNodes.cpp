/*
 * Runs the level-complete pop-up from layout choice to hiding. WellDoneNode::show checks the
 * shared flag, builds the node and its popover, takes the flag and wires the next button. The
 * node's show plays the animation, whose callbacks bring up the ad and then enable the button;
 * hide or leaving the stage gives the flag back through the node's state.
 */
#include "template/screens/WellDoneNodes.h"

#include "engine/Widgets.h"
#include "template/nodes/TemplateNode.h"
#include "template/screens/NativePopup.h"
#include "template/services/KRAnalytics.h"

namespace {
const char* const kSource = "template/screens/WellDoneNodes";
}

bool NativeWellDoneNode::canOpen = true;

const char* const NativeWellDoneNode::kNativeLayoutFile = "Ccs/Extension/UICommon/WellDoneNode/NativeWellDoneNode.csb";
const char* const NativeWellDoneNode::kCommonLayoutFile = "Ccs/Extension/UICommon/WellDoneNode/CommonWellDoneNode.csb";

NativeWellDoneNode* NativeWellDoneNode::create()
{
    return eng::createObject<NativeWellDoneNode>();
}

NativeWellDoneNode* NativeWellDoneNode::nodeWithCSLoader(const std::string& location, int level)
{
    bool native = false;
    const char* file = qv::tpl::chooseNativeLayout(location, kNativeLayoutFile, kCommonLayoutFile, &native);
    auto* node = qv::tpl::loadLayoutRoot<NativeWellDoneNode>(file);
    if (node == nullptr) return nullptr;
    // show and hide later load their animations from this same file, so it must be the one the
    // node was built from.
    node->layoutFile = file;
    node->hasNative = native;
    if (native) {
        node->nativeLocation = location;
        node->level = level;
    }
    node->setNextButton(qv::tpl::seekAs<eng::ui::Button>(node, "nextButton", kSource, "nodeWithCSLoader", __LINE__));
    qv::tpl::setTouch({node->nextButton}, false);
    return node;
}

NativeWellDoneNode::~NativeWellDoneNode()
{
    // Repeats of left() after onExit do nothing, since the first call cleared what it acts on.
    state.left();
}

std::function<void(eng::Ref*)> NativeWellDoneNode::onLocateClickCallback(const std::string&)
{
    return {};
}

void NativeWellDoneNode::onEnter()
{
    qv::PopoverContentNode::onEnter();
    if (getOnEnterFirstLoad()) setOnEnterFirstLoad(false);
}

void NativeWellDoneNode::onExit()
{
    qv::PopoverContentNode::onExit();
    // Gone with the overlay (or its popover) without hiding: let the next pop-up open.
    state.left();
}

void NativeWellDoneNode::show()
{
    qv::tpl::playShowing(
        this, layoutFile, "showAlert", hasNative,
        [this] {
            // The ad event can still arrive after hiding began; showing the ad then would leave it
            // up with nothing to take it away.
            if (state.isHiding()) return;
            const std::string token = KRAnalytics::getToken(kTrackWellDoneNative, level);
            state.nativeAdShown();
            qv::tpl::showNativeOverPanel(this, nativeLocation, token, kSource);
        },
        [this] {
            // A pop-up closed during its show animation must not get its button back.
            if (!state.isHiding()) qv::tpl::setTouch({nextButton}, true);
        });
}

void NativeWellDoneNode::hide()
{
    if (!state.startHiding(hasNative)) return;
    qv::tpl::setTouch({nextButton}, false);
    qv::tpl::playHiding(this, layoutFile, "hideAlert");
}

void WellDoneNode::show(const std::string& location, int level, const std::function<void()>& onNext)
{
    if (!NativeWellDoneNode::canOpen) return;
    NativeWellDoneNode* node = NativeWellDoneNode::nodeWithCSLoader(location, level);
    qv::PopoverLayer* popover = node != nullptr ? qv::PopoverLayer::createWithContentNode(node) : nullptr;
    if (popover == nullptr) return;  // nothing opened: the flag stays as it was
    // Taken only once both node and popover exist. If the popover fails, the node holds no
    // opening, so its destructor leaves the flag alone.
    node->state.tookOpening();
    if (eng::ui::Button* next = node->getNextButton()) {
        next->addClickEventListener([node, onNext](eng::Ref*) {
            // A second tap during hiding would otherwise run onNext twice.
            if (node->isHiding()) return;
            node->hide();
            if (onNext) onNext();
        });
    }
    popover->show();
}

QV_DEFINE_READER(NativeWellDoneNode)
