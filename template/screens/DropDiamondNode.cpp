#include "template/screens/DropDiamondNode.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "template/nodes/TemplateNode.h"
#include "template/screens/VideoConfirm.h"
#include "template/services/GameRewardService.h"
#include "template/ui/SizeScale.h"

const char* const DropDiamondNode::kLayoutFile = "Ccs/Extension/AdModule/DropDiamondNode/DropDiamondNode.csb";

DropDiamondNode* DropDiamondNode::create()
{
    return eng::createObject<DropDiamondNode>();
}

DropDiamondNode::~DropDiamondNode()
{
    removeListener();
}

std::function<void(eng::Ref*)> DropDiamondNode::onLocateClickCallback(const std::string& name)
{
    if (name == "showVideo") return [this](eng::Ref* sender) { showVideo(sender); };
    return {};
}

void DropDiamondNode::onEnter()
{
    eng::Node::onEnter();
    if (getOnEnterFirstLoad()) {
        setOnEnterFirstLoad(false);
        targetPosition = getPosition();
        eng::Node* parent = getParent();
        eng::Vec2 world = parent != nullptr ? parent->convertToWorldSpace(targetPosition) : targetPosition;
        world.y = eng::Director::getInstance()->getWinSize().height;
        startPosition = parent != nullptr ? parent->convertToNodeSpace(world) : world;
        setPosition(startPosition);
        qv::tpl::play(this, kLayoutFile, "rotate", true);
        reload();
    }
    removeListener();
    listener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "onCreateDiamondAnimation", [this](eng::EventCustom*) {
            setPosition(startPosition);
            reload();
        });
}

void DropDiamondNode::onExit()
{
    eng::Node::onExit();
    removeListener();
}

void DropDiamondNode::removeListener()
{
    if (listener == nullptr) return;
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    listener = nullptr;
}

void DropDiamondNode::reload()
{
    unschedule("checkAndShowDropAnimation");
    schedule([this](float dt) { checkAndShowDropAnimation(dt); }, 3.0f, "checkAndShowDropAnimation");
}

void DropDiamondNode::checkAndShowDropAnimation(float)
{
    unschedule("checkAndShowDropAnimation");
    setPosition(startPosition);
    const float distance = startPosition.distance(targetPosition);
    runAction(eng::EaseBounceOut::create(eng::MoveTo::create(distance / (300 * sizeScale), targetPosition)));
}

void DropDiamondNode::showVideo(eng::Ref*)
{
    std::map<GameRewardService::AdType, std::function<void()>> fallbacks;
    fallbacks[static_cast<GameRewardService::AdType>(2)] = [this] {
        qv::tpl::confirmRewardedVideo(this, {}, [this] { reload(); });
    };
    GameRewardService::getInstance()->requestReward(static_cast<GameRewardService::RewardType>(998),
                                                    static_cast<GameRewardService::ChannelType>(2), "DropDiamond",
                                                    fallbacks);
}

QV_DEFINE_READER(DropDiamondNode)
