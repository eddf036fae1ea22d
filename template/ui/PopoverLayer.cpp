/*
 * Runs a popover from entrance to removal. show registers the layer with the manager, which
 * parents it under a root layer on the overlay, then starts the content and fades in the dim
 * layer. close only asks the content to hide; when the content reports the end of its exit,
 * finishClosing fades the dim layer out and has the manager remove the popover.
 */
#include "template/ui/PopoverLayer.h"

#include <algorithm>

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Widgets.h"
#include "template/services/KRAD.h"
#include "template/ui/NotificationScene.h"

namespace qv {

PopoverLayer* PopoverLayer::createWithContentNode(PopoverContentNode* content)
{
    return eng::createObject<PopoverLayer>(content);
}

bool PopoverLayer::initWithContentNode(PopoverContentNode* content)
{
    if (content == nullptr || !eng::Layer::init()) {
        return false;
    }
    const eng::Size& size = getContentSize();
    content->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    addChild(content, 1);
    contentNode = content;
    // This callback is the only link from close to finishClosing, so content that never calls
    // hidingDidFinish leaves the popover and its dim layer in place.
    content->setHidingFinishedCallback([this] { finishClosing(); });
    return true;
}

void PopoverLayer::show()
{
    Singleton<QVPopoverManager>::getInstance()->addPopoverLayer(this);
    eng::AudioEngine::getInstance()->playEffect("sound/full_game_in.mp3");
    KRAD::pauseMCAdStickee();
    contentNode->show();
    // The dim layer is found by its tag and reused on a later show. Child order 0 keeps it beneath
    // the content, which has order 1.
    eng::Node* dim = getChildByTag(kDimLayerTag);
    if (dim == nullptr) {
        auto* layout = eng::ui::Layout::create();
        layout->setContentSize(getContentSize());
        layout->setTouchEnabled(true);
        layout->setBackGroundColor(eng::Color3B::BLACK);
        layout->setTag(kDimLayerTag);
        addChild(layout, 0);
        dim = layout;
    }
    dim->setVisible(true);
    dim->setOpacity(0);
    dim->stopAllActions();
    dim->runAction(eng::FadeTo::create(0.2f, 120));
}

void PopoverLayer::close()
{
    contentNode->hide();
}

void PopoverLayer::finishClosing()
{
    KRAD::resumeMCAdStickee();
    eng::Node* dim = getChildByTag(kDimLayerTag);
    auto remove =
        eng::CallFunc::create([this] { Singleton<QVPopoverManager>::getInstance()->removePopoverLayer(this); });
    // Without a dim layer there is no fade to wait for, so the removal runs as an action of the
    // popover itself.
    if (dim == nullptr) {
        runAction(remove);
        return;
    }
    dim->stopAllActions();
    dim->runAction(eng::Sequence::create(eng::FadeTo::create(0.2f, 0), eng::Hide::create(), remove));
}

}  // namespace qv

QVPopoverManager::QVPopoverManager()
{
    rootLayer = eng::Layer::create();
    rootLayer->retain();
    rootLayer->setName("PopoverRootLayer");
    NotificationScene::getInstance()->setNode(rootLayer);
}

QVPopoverManager::~QVPopoverManager()
{
    popovers.clear();
}

void QVPopoverManager::addPopoverLayer(qv::PopoverLayer* popover)
{
    // A popover already in the list is not added again, so calling show twice doesn't parent it
    // twice.
    if (popover == nullptr || std::find(popovers.begin(), popovers.end(), popover) != popovers.end()) {
        return;
    }
    NotificationScene::getInstance();  // back on the director after a reset
    popovers.push_back(popover);
    rootLayer->addChild(popover);
}

void QVPopoverManager::removePopoverLayer(qv::PopoverLayer* popover)
{
    auto it = std::find(popovers.begin(), popovers.end(), popover);
    if (it == popovers.end()) {
        return;
    }
    // The list holds plain pointers, so the entry goes first: leaving the parent may destroy the
    // popover.
    popovers.erase(it);
    popover->removeFromParentAndCleanup(true);
}
