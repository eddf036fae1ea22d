/*
 * Helper functions that template screens call to load layouts, find nodes, run timelines and open
 * or close pop-ups. Most of them accept a null node and pass the failure on as a null result or a
 * log line, so calls can be chained: a failed seek can go straight into play. Callbacks are the
 * exception to doing nothing: when an animation cannot start, its last-frame function still runs.
 * Random draws for a screen come from an engine of its own.
 */
#include "template/nodes/TemplateNode.h"

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Timeline.h"
#include "engine/Trace.h"
#include "template/RandomSeed.h"
#include "template/services/GameDiamondService.h"
#include "template/services/GameRewardService.h"
#include "template/ui/CPPopLayer.h"
#include "template/ui/GameAssert.h"
#include "template/ui/PopoverLayer.h"
#include "template/ui/QVUIHelper.h"

namespace qv {
namespace tpl {

eng::Node* loadLayout(const std::string& path)
{
    eng::Node* root = QVCSLoader::createNode(path);
    if (root == nullptr) {
        eng::log("template: layout %s could not be loaded", path.c_str());
    }
    return root;
}

eng::Node* seek(eng::Node* root, const std::string& name, const char* file, const char* function, int line)
{
    // A null root counts as not found, which is how seekAs gets the assertion line logged for a
    // node of the wrong kind.
    eng::Node* found = root != nullptr ? QVUIHelper::getInstance()->seekNodeByName(root, name) : nullptr;
    if (found == nullptr) {
        assertLine(file, function, line);
    }
    return found;
}

eng::ActionTimeline* play(eng::Node* target, const std::string& file, const std::string& animation, bool loop,
                          const std::function<void()>& lastFrame)
{
    eng::ActionTimeline* timeline = target != nullptr ? eng::createTimeline(file) : nullptr;
    if (timeline == nullptr || !timeline->isAnimationInfoExists(animation)) {
        eng::log("template: no animation %s in %s", animation.c_str(), file.c_str());
        // Runs before play returns, so callers must have their state ready before they call.
        if (lastFrame) lastFrame();
        return nullptr;
    }
    if (lastFrame) timeline->setLastFrameCallFunc(lastFrame);
    target->runAction(timeline);
    timeline->play(animation, loop);
    return timeline;
}

void playHiding(PopoverContentNode* content, const std::string& file, const std::string& animation)
{
    // The callback is fetched now and captured by value, so the last frame does not need the
    // content to be alive. The content itself must not be null.
    const std::function<void()> finished = content->getHidingFinishedCallback();
    play(content, file, animation, false, [finished] {
        if (finished) finished();
    });
}

void playTouchSound()
{
    eng::AudioEngine::getInstance()->playEffect("sound/touch.mp3", false, 1.0f, 0.0f, 1.0f);
}

void playDismissSound()
{
    eng::AudioEngine::getInstance()->playEffect("sound/full_game_out.mp3", false, 1.0f, 0.0f, 1.0f);
}

void showInPopover(PopoverContentNode* content)
{
    if (content == nullptr) return;
    if (PopoverLayer* layer = PopoverLayer::createWithContentNode(content)) layer->show();
}

eng::Vec2 startAboveWindow(eng::Node* node, float above)
{
    // Only the height changes: in a window 640 high with above at 50, the world y becomes 690
    // while x is kept. A node without a parent has its position taken as world coordinates.
    eng::Node* parent = node->getParent();
    eng::Vec2 world = parent != nullptr ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
    world.y = eng::Director::getInstance()->getWinSize().height + above;
    return parent != nullptr ? parent->convertToNodeSpace(world) : world;
}

WendaroDraw::CPPopUpPopLayer* popUpLayer(eng::Node* content)
{
    if (content == nullptr) return nullptr;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    WendaroDraw::CPPopUpPopLayer* layer = WendaroDraw::CPPopUpPopLayer::create(win.width, win.height);
    if (layer == nullptr) return nullptr;
    layer->setSubNode(content);
    layer->ignoreAnchorPointForPosition(false);
    layer->setAnchorPoint(eng::Vec2(0, 0));
    layer->setPosition(eng::Vec2(0, 0));
    // Modal: one touch at a time, claimed over the whole window, so nothing beneath the dimmed
    // pop-up takes a tap (its own buttons stand in front and still do).
    layer->setTouchEnabled(true);
    return layer;
}

void dismissPopUp(WendaroDraw::CPPopUpPopLayer*& layer)
{
    if (layer == nullptr) return;
    WendaroDraw::CPPopUpPopLayer* leaving = layer;
    // The caller's pointer is cleared before hiding, so a second dismissal, even one made during
    // hide, finds null and returns.
    layer = nullptr;
    leaving->hide(true, true);
}

void creditOnDismissal(int amount)
{
    GameRewardService::getInstance()->setDismissalCredit(
        [amount] { GameDiamondService::getInstance()->addDiamond(amount); });
}

ScreenDraws::ScreenDraws() : engine(RandomSeed::next()) {}

double ScreenDraws::next()
{
    // The shift keeps the upper 53 bits, as many as a double holds exactly, and the factor is 2 to
    // the power -53. A raw draw of 2^63 gives 0.5, and the largest possible one stays just below
    // 1.
    return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}

}  // namespace tpl
}  // namespace qv
