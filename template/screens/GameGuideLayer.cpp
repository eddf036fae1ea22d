/*
 * Shows, hides and repeats finger hints that the layer keeps by name. A show call on the layer
 * creates the hint if its name is new, gives it its points, adds it as a child and then calls its
 * show, which loads the finger and starts an endless action. The child must be added before show,
 * because world points are converted through its parents.
 */
#include "template/screens/GameGuideLayer.h"

#include "engine/Actions.h"
#include "template/nodes/TemplateNode.h"

const char* const GameGuideNode::kFingerFile = "Ccs/Extension/UICommon/GameGuideLayer/FingerNode.csb";

bool GameGuideNode::makeFinger(const eng::Vec2& worldPos)
{
    if (finger == nullptr) {
        finger = qv::tpl::loadLayout(kFingerFile);
        if (finger == nullptr) return false;
        // Placed at the load alone: a tap hint keeps this spot, while a drag hint is placed again
        // at each show. After a failed load finger stays null, so the next show tries again.
        finger->setPosition(convertToNodeSpace(worldPos));
        finger->setScale(0.5f);
        addChild(finger);
    }
    return true;
}

void GameClickGuideLayer::show()
{
    if (!makeFinger(worldPos)) return;
    // Every show starts from the beginning, wherever an earlier pulse stopped.
    finger->stopAllActions();
    finger->setScale(0.5f);
    finger->setOpacity(255);
    finger->setVisible(true);
    finger->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.5f, 0.3f), eng::ScaleTo::create(0.5f, 0.5f))));
}

void GameClickGuideLayer::hide()
{
    if (finger == nullptr) return;
    finger->stopAllActions();
    finger->setScale(0.5f);
    finger->setOpacity(255);
    finger->setVisible(false);
}

void GameMoveGuideNode::show()
{
    const bool firstShow = finger == nullptr;
    if (finger == nullptr) {
        if (!makeFinger(startWorldPos)) return;
        speed = 400;
        const float dx = endWorldPos.x - startWorldPos.x;
        // Leans 10 degrees for a drag to the left, -10 to the right, and stays upright for a
        // vertical one.
        tilt = dx < 0 ? 10.0f : (dx > 0 ? -10.0f : 0.0f);
    }
    const eng::Vec2 start = convertToNodeSpace(startWorldPos);
    const eng::Vec2 end = convertToNodeSpace(endWorldPos);
    // Every show starts from the beginning: a show in the middle of a round (faded out, turned)
    // must not leave the finger invisible or tilted for that round.
    finger->stopAllActions();
    if (!firstShow) finger->setScale(0.9f);
    finger->setRotation(0);
    finger->setOpacity(255);
    finger->setVisible(true);
    finger->setPosition(start);
    // Measured in world units: 800 points at 400 a second take 2 s, making a whole round 3.2 s
    // with the other steps. speed is already set here, since a failed finger load has returned
    // above.
    const float seconds = startWorldPos.distance(endWorldPos) / speed;
    // The zero-length steps restore scale, place and rotation while the finger is faded out, so
    // its jump back to the start is not seen.
    finger->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.2f, 0.6f), eng::RotateTo::create(0.3f, tilt),
                              eng::EaseSineOut::create(eng::MoveTo::create(seconds, end)), eng::FadeOut::create(0.1f),
                              eng::DelayTime::create(0.5f), eng::ScaleTo::create(0, 0.9f), eng::Place::create(start),
                              eng::RotateTo::create(0, 0), eng::FadeIn::create(0.1f))));
}

void GameMoveGuideNode::hide()
{
    if (finger == nullptr) return;
    finger->stopAllActions();
    finger->setScale(0.9f);
    finger->setPosition(convertToNodeSpace(startWorldPos));
    finger->setOpacity(255);
    finger->setRotation(0);
    finger->setVisible(false);
}

GameGuideLayer* GameGuideLayer::create()
{
    return eng::createObject<GameGuideLayer>();
}

void GameGuideLayer::showClickGuide(const eng::Vec2& worldPos, const std::string& name)
{
    // Both kinds of hint share one map: a name already used by a drag hint shows that hint again,
    // and the point passed here is ignored.
    if (guides.find(name) == guides.end()) {
        GameClickGuideLayer* guide = GameClickGuideLayer::create();
        if (guide == nullptr) return;
        // Stored after the null test, so hideAll can call every entry without testing it. The map
        // does not own the hints; the layer does, as their parent.
        guides[name] = guide;
        guide->setWorldPos(worldPos);
        addChild(guide);
    }
    guides[name]->show();
}

void GameGuideLayer::showMoveGuide(const eng::Vec2& startWorldPos, const eng::Vec2& endWorldPos,
                                   const std::string& name)
{
    if (guides.find(name) == guides.end()) {
        GameMoveGuideNode* guide = GameMoveGuideNode::create();
        if (guide == nullptr) return;
        guides[name] = guide;
        guide->setStartWorldPos(startWorldPos);
        guide->setEndWorldPos(endWorldPos);
        addChild(guide);
    }
    guides[name]->show();
}

void GameGuideLayer::hideGuide(const std::string& name)
{
    if (GameGuideNode* guide = getGuide(name)) guide->hide();
}

void GameGuideLayer::hideAll()
{
    for (auto& entry : guides) entry.second->hide();
}

GameGuideNode* GameGuideLayer::getGuide(const std::string& name) const
{
    auto it = guides.find(name);
    return it != guides.end() ? it->second : nullptr;
}

QV_DEFINE_READER(GameGuideLayer)
