/*
 * Keeps one retained scene installed as the director's notification node and stacks nodes in it by
 * local z-order. The layered setters give the node its order first and then pass through setNode,
 * which tags it and returns the tag.
 */
#include "template/ui/NotificationScene.h"

#include "engine/Director.h"

NotificationScene* NotificationScene::getInstance()
{
    static NotificationScene* instance = [] {
        NotificationScene* scene = eng::createObject<NotificationScene>();
        scene->retain();  // the overlay's own reference: the director may let go of it
        return scene;
    }();
    auto* director = eng::Director::getInstance();
    if (director->getNotificationNode() != instance) {
        director->setNotificationNode(instance);  // enters it, so its children run
    }
    return instance;
}

bool NotificationScene::init()
{
    if (!eng::Scene::init()) {
        return false;
    }
    count = 0;
    topOrder = 999999;
    centerOrder = 899999;
    setLocalZOrder(899998);
    setName("NotificationScene");
    return true;
}

int NotificationScene::setNode(eng::Node* node)
{
    // Incremented before use, so the first node gets tag 1 and the next 2.
    ++count;
    node->setTag(count);
    addChild(node, node->getLocalZOrder());
    return count;
}

int NotificationScene::setCenterNode(eng::Node* node)
{
    node->setLocalZOrder(centerOrder);
    return setNode(node);
}

int NotificationScene::setTopNode(eng::Node* node)
{
    node->setLocalZOrder(topOrder);
    return setNode(node);
}

int NotificationScene::setLoadingNode(eng::Node* node)
{
    // Twice topOrder, 1999998, so a loading node draws over the top nodes at 999999.
    node->setLocalZOrder(topOrder * 2);
    return setNode(node);
}
