/*
 * Runs the buttons and animations of the popover that offers diamonds for a video or leads to the
 * mini-games. The base class holds the tap handlers and the animating flag, and the Android class
 * loads the layout, connects its button names to those handlers and supplies the real show and
 * hide. Both animations raise the flag at their start and lower it in their end callback, and the
 * handlers return early while it is up.
 */
#include "template/screens/DiamondAlertNode.h"

#include "engine/Sprite.h"
#include "engine/Timeline.h"
#include "engine/Widgets.h"
#include "template/exports/JSBCommonFunctions.h"
#include "template/nodes/GameHooks.h"
#include "template/nodes/TemplateNode.h"
#include "template/services/GameRewardService.h"
#include "template/services/KRADManager.h"
#include "template/services/KRAnalytics.h"
#include "template/ui/QVUIHelper.h"

namespace {
const char* const kSource = "template/screens/DiamondAlertNode";
const char* const kFlyDiamond = "Ccs/Extension/UICommon/CommonUILayer/FlyDiamondNode.csb";
}  // namespace

qv::PopoverContentNode* DiamondAlertNode::create()
{
    return DiamondAndroidAlertNode::nodeWithCSLoader();
}

void DiamondAlertNode::overCallback(eng::Ref*)
{
    if (animating) return;
    qv::tpl::playDismissSound();
    hide();
}

// Hiding comes before the request, and hide() raises the animating flag, so a second tap cannot
// request a second video. The callback captures nothing from this node and can run after the
// popover has gone. Both tracking tokens are fetched when the video is launched, not when the
// button is tapped.
void DiamondAlertNode::watchCallback(eng::Ref*)
{
    if (animating) return;
    hide();
    std::map<GameRewardService::AdType, std::function<void()>> fallbacks;
    fallbacks[GameRewardService::kAdRewardedVideo] = [] {
        const std::string video = KRAnalytics::getToken(kTrackDiamondAlertVideo, -1);
        const std::string bonus = KRAnalytics::getToken(kTrackDiamondAlertBonus, -1);
        KRADManager::showCBVideo({{0, video}, {1, bonus}});
    };
    // With nothing ready the reward service shows its own message.
    GameRewardService::getInstance()->requestReward(GameRewardService::kRewardDiamondsByVideo,
                                                    GameRewardService::kChannelRewardedVideo, "GetDiamond", fallbacks);
}

void DiamondAlertNode::playCallback(eng::Ref*)
{
    if (animating) return;
    KRAnalytics::onClickUI(kTrackDiamondAlertPlayClick, -1);
    JSBCommonFunctions::getInstance()->setMopubBanner(true);
    qv::tpl::openMiniGameMenu(kHbannerLocationMiniGameToTask);
    hide();
}

const char* const DiamondAndroidAlertNode::kLayoutFile =
    "Ccs/Extension/Pack/IAP/DiamondAlertNode/DiamondAndroidAlertNode.csb";

DiamondAndroidAlertNode* DiamondAndroidAlertNode::create()
{
    return eng::createObject<DiamondAndroidAlertNode>();
}

DiamondAndroidAlertNode* DiamondAndroidAlertNode::nodeWithCSLoader()
{
    return qv::tpl::loadLayoutRoot<DiamondAndroidAlertNode>(kLayoutFile);
}

// The names must match the callback names in the layout; an unknown name gets an empty function.
std::function<void(eng::Ref*)> DiamondAndroidAlertNode::onLocateClickCallback(const std::string& name)
{
    if (name == "overButton") return [this](eng::Ref* sender) { overCallback(sender); };
    if (name == "watchButton") return [this](eng::Ref* sender) { watchCallback(sender); };
    if (name == "playButton") return [this](eng::Ref* sender) { playCallback(sender); };
    return {};
}

void DiamondAndroidAlertNode::onEnter()
{
    DiamondAlertNode::onEnter();
    // A node can enter the scene more than once, while the titles and the endless rotation need
    // setting up once.
    if (!getOnEnterFirstLoad()) return;
    setOnEnterFirstLoad(false);
    // Each button's diamond turns under the button's image, so it presses with it.
    const char* const buttons[][2] = {{"watchButton", "diamond2"}, {"playButton", "diamond1"}};
    for (const auto& entry : buttons) {
        auto* button = qv::tpl::seekAs<eng::ui::Button>(this, entry[0], kSource, "onEnter", __LINE__);
        if (button == nullptr) continue;
        qv::QVUIHelper::getInstance()->fixButtonTitle(button);
        // The diamond is looked up under the button's normal image, not under the button itself,
        // so a layout that moves it elsewhere loses the rotation.
        eng::Node* image = button->getRendererNormal();
        eng::Node* diamond = image != nullptr ? image->getChildByName(entry[1]) : nullptr;
        if (diamond == nullptr) {
            qv::tpl::seek(nullptr, entry[1], kSource, "onEnter", __LINE__);
            continue;
        }
        qv::tpl::play(diamond, kFlyDiamond, "rotate", true);
    }
}

void DiamondAndroidAlertNode::show()
{
    animating = true;
    qv::tpl::play(this, kLayoutFile, "animation0", false, [this] { animating = false; });
}

void DiamondAndroidAlertNode::hide()
{
    animating = true;
    // The callback is copied now, so the one set when hiding began is the one that runs.
    const std::function<void()> finished = getHidingFinishedCallback();
    qv::tpl::play(this, kLayoutFile, "animation1", false, [this, finished] {
        // The flag is cleared before the callback runs, because the callback may remove the
        // popover and nothing here touches the node afterwards.
        animating = false;
        if (finished) finished();
    });
}

QV_DEFINE_READER(DiamondAndroidAlertNode)
