/*
 * Builds the exit confirmation and lets one be open at a time. CommonExitNode::show loads the
 * node, wraps it in a popover and wires the host's retry and quit; NativeExitNode then runs its
 * own showing, its ad and its hiding. Every node shares the static canOpen flag through its state
 * member, so each way out has to go through hide, onExit or the destructor for the next pop-up to
 * open.
 */
#include "template/screens/ExitNodes.h"

#include "engine/Widgets.h"
#include "template/nodes/TemplateNode.h"
#include "template/screens/NativePopup.h"
#include "template/services/KRAnalytics.h"

namespace {
const char* const kSource = "template/screens/ExitNodes";
}

bool NativeExitNode::canOpen = true;

const char* const NativeExitNode::kNativeLayoutFile = "Ccs/Extension/UICommon/CommonExitNode/NativeExitNode.csb";
const char* const NativeExitNode::kCommonLayoutFile = "Ccs/Extension/UICommon/CommonExitNode/CommonExitNode.csb";

NativeExitNode* NativeExitNode::create()
{
    return eng::createObject<NativeExitNode>();
}

NativeExitNode* NativeExitNode::nodeWithCSLoader(const std::string& location)
{
    bool native = false;
    const char* file = qv::tpl::chooseNativeLayout(location, kNativeLayoutFile, kCommonLayoutFile, &native);
    auto* node = qv::tpl::loadLayoutRoot<NativeExitNode>(file);
    if (node == nullptr) return nullptr;
    // Kept because show and hide play their animations from the same file the node was loaded
    // from.
    node->layoutFile = file;
    node->hasNative = native;
    node->setNativeLocation(location);
    node->setRestartButton(
        qv::tpl::seekAs<eng::ui::Button>(node, "retryButton", kSource, "nodeWithCSLoader", __LINE__));
    node->setBackButton(qv::tpl::seekAs<eng::ui::Button>(node, "quitButton", kSource, "nodeWithCSLoader", __LINE__));
    node->setCloseButton(qv::tpl::seekAs<eng::ui::Button>(node, "closeButton", kSource, "nodeWithCSLoader", __LINE__));
    qv::tpl::setTouch({node->restartButton, node->backButton, node->closeButton}, false);
    return node;
}

NativeExitNode::~NativeExitNode()
{
    // A node deleted without ever entering a scene gets no onExit, so the destructor reports the
    // leaving too.
    state.left();
}

std::function<void(eng::Ref*)> NativeExitNode::onLocateClickCallback(const std::string& name)
{
    // Retry and quit get no callback here: they need the host's functions, which
    // CommonExitNode::show attaches later.
    if (name == "closeButton") return [this](eng::Ref* sender) { closeCallback(sender); };
    return {};
}

void NativeExitNode::onEnter()
{
    qv::PopoverContentNode::onEnter();
    if (getOnEnterFirstLoad()) setOnEnterFirstLoad(false);
}

void NativeExitNode::onExit()
{
    qv::PopoverContentNode::onExit();
    // Gone with the overlay (or its popover) without hiding: let the next pop-up open.
    state.left();
}

void NativeExitNode::show()
{
    qv::tpl::playShowing(
        this, layoutFile, "showAlert", hasNative,
        [this] {
            // A hide may begin before the showing steps run; without this test an ad would be
            // placed over a panel that is already leaving. The button step below tests the same,
            // or taps would be turned on again.
            if (state.isHiding()) return;
            const int level = KRAnalytics::getLevelGetter()();
            const std::string token = KRAnalytics::getToken(kTrackExitNative, level);
            state.nativeAdShown();
            qv::tpl::showNativeOverPanel(this, nativeLocation, token, kSource);
        },
        [this] {
            if (!state.isHiding()) qv::tpl::setTouch({restartButton, backButton, closeButton}, true);
        });
}

void NativeExitNode::hide()
{
    // Read before startHiding, which may give the flag back; afterwards the sound test could no
    // longer tell that this pop-up was open.
    const bool wasOpen = !canOpen;
    if (!state.startHiding(hasNative)) return;
    qv::tpl::setTouch({restartButton, backButton, closeButton}, false);
    if (wasOpen) qv::tpl::playDismissSound();
    qv::tpl::playHiding(this, layoutFile, "hideAlert");
}

void NativeExitNode::closeCallback(eng::Ref*)
{
    hide();
}

void CommonExitNode::show(const std::string& location, const std::function<void()>& onRetry,
                          const std::function<void()>& onQuit)
{
    if (!NativeExitNode::canOpen) return;
    NativeExitNode* node = NativeExitNode::nodeWithCSLoader(location);
    qv::PopoverLayer* popover = node != nullptr ? qv::PopoverLayer::createWithContentNode(node) : nullptr;
    if (popover == nullptr) return;  // nothing opened: the flag stays as it was
    // Taken once both node and popover exist, so a failed load cannot block later pop-ups.
    node->state.tookOpening();
    if (eng::ui::Button* retry = node->getRestartButton()) {
        retry->addClickEventListener([node, onRetry](eng::Ref*) {
            if (node->isHiding()) return;
            node->hide();
            if (onRetry) onRetry();
        });
    }
    if (eng::ui::Button* quit = node->getBackButton()) {
        quit->addClickEventListener([node, onQuit](eng::Ref*) {
            if (node->isHiding()) return;
            node->hide();
            // Reported ahead of onQuit, while the level getter still answers for the level being
            // left.
            KRAnalytics::onLevelEnd(KRAnalytics::getLevelGetter()(), false);
            if (onQuit) onQuit();
        });
    }
    popover->show();
}

QV_DEFINE_READER(NativeExitNode)
