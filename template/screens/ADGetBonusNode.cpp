#include "template/screens/ADGetBonusNode.h"

#include "engine/Actions.h"
#include "template/nodes/TemplateNode.h"
#include "template/screens/VideoConfirm.h"
#include "template/services/GameRewardService.h"

namespace {
const char* const kSource = "template/screens/ADGetBonusNode";
}

const char* const ADGetBonusNode::kLayoutFile = "Ccs/Extension/AdModule/ADGetBonusNode/ADGetBonusNode.csb";

ADGetBonusNode* ADGetBonusNode::create()
{
    return eng::createObject<ADGetBonusNode>();
}

std::function<void(eng::Ref*)> ADGetBonusNode::onLocateClickCallback(const std::string& name)
{
    if (name == "showVideo") return [this](eng::Ref* sender) { showVideo(sender); };
    return {};
}

void ADGetBonusNode::onEnter()
{
    eng::Node::onEnter();
    if (!getOnEnterFirstLoad()) return;
    setOnEnterFirstLoad(false);
    targetPosition = getPosition();
    qv::tpl::play(qv::tpl::seek(this, "ui_getit", kSource, "onEnter", __LINE__), kLayoutFile, "breathe", true);
}

void ADGetBonusNode::reload()
{
    unschedule("checkAndShowDropAnimation");
    schedule([this](float dt) { checkAndShowDropAnimation(dt); }, 3.0f, "checkAndShowDropAnimation");
}

void ADGetBonusNode::checkAndShowDropAnimation(float)
{
    unschedule("checkAndShowDropAnimation");
    setPosition(targetPosition);
    setScale(0.0f);
    runAction(eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1.0f)));
}

void ADGetBonusNode::showVideo(eng::Ref*)
{
    std::map<GameRewardService::AdType, std::function<void()>> fallbacks;
    fallbacks[static_cast<GameRewardService::AdType>(2)] = [this] {
        qv::tpl::confirmRewardedVideo(this, [this] { setVisible(false); }, {});
    };
    GameRewardService::getInstance()->requestReward(static_cast<GameRewardService::RewardType>(998),
                                                    static_cast<GameRewardService::ChannelType>(2), "ADBonus",
                                                    fallbacks);
}

QV_DEFINE_READER(ADGetBonusNode)
