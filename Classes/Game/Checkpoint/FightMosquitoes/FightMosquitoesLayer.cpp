/*
 * Runs the tap-the-mosquitoes round from opening to result. The start event slides the timer into
 * view and asks the checkpoint for its count-down; the end of the count-down calls startGame,
 * which sets the buttons flying and starts the ticking timer. From then on taps and timer ticks
 * compete, and the first to reach its limit calls finish. The ended flag is what the taps, the
 * ticks and the flight chains test before they act, so it has to be set before anything else in
 * finish. Listeners live from onEnter to onExit, while the buzz and the top bar are only given up
 * in cleanup.
 */
#include "Game/Checkpoint/FightMosquitoes/FightMosquitoesLayer.h"

#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/Checkpoint/LevelSupport.h"
#include "Game/GameDefine.h"
#include "Game/UICommon/TopBarLayer/NewCommonUILayer.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "engine/WidgetsMore.h"
#include "engine/spine/SkeletonAnimation.h"
#include "extension/utils/SoundManager.h"
#include "template/services/KRAD.h"
#include "template/services/KRSpread.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVSkeletonAnimation.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(FightMosquitoesLayer)

CHECKPOINT_REGISTER_LEVEL(14, FightMosquitoesLayer)

namespace {
const char* const kSourcePath = "jni/../../../Classes/Game/Checkpoint/FightMosquitoes/FightMosquitoesLayer";
const char* const kLayout = "Ccs/Checkpoint/FightMosquitoes/FightMosquitoesLayer.csb";
const char* const kSpine = "spine/animation_dwz/animation_dwz";
const char* const kTimer = "Countdown";
const int kMosquitoes = 6;
// Links startGame, which tags the skeleton it puts on a button, with onClickButton, which finds it
// again by this tag.
const int kSpineTag = 999;

std::string counterImage(int count)
{
    return "Images/ui/dwz/camping_dwz_ui_sz_" + std::to_string(count) + ".png";
}
}  // namespace

FightMosquitoesLayer* FightMosquitoesLayer::layerWithCSLoader()
{
    return dynamic_cast<FightMosquitoesLayer*>(QVCSLoader::createNodeWithSafeAreaSize(kLayout));
}

int FightMosquitoesLayer::drawIn(int low, int high)
{
    // The high end itself is not drawn: 40 and 43 give 40, 41 or 42. The early return also keeps a
    // zero or negative range away from drawBelow, as on a screen too small for the flight area.
    if (high <= low) return low;
    return low + checkpoint::drawBelow(high - low);
}

void FightMosquitoesLayer::initAndOpen(CheckpointBase* owner)
{
    checkpoint = owner;
    // The snapshot has to come before hide, or restore would bring the buttons back invisible.
    topBar.keep(owner);
    hitCount = 0;
    ended = false;
    topBar.hide();
    initUIElements();
}

void FightMosquitoesLayer::initUIElements()
{
    checkpoint::seedDraws();
    background = checkpoint::need(this, "SpriteBG", {kSourcePath, "initUIElements", 70});
    if (background != nullptr) QVUIHelper::getInstance()->fixNodeToFullScreen(background);
    if (eng::Node* start = checkpoint::need(this, "StartPanel", {kSourcePath, "initUIElements", 72})) {
        start->setContentSize(getContentSize());
    }
    timerBar =
        dynamic_cast<eng::ui::LoadingBar*>(checkpoint::need(this, "LTimer", {kSourcePath, "initUIElements", 75}));
}

void FightMosquitoesLayer::onEnter()
{
    eng::Layer::onEnter();
    // Undoes the pause of onExit when a pushed scene is gone. On the first entry no loop has been
    // started yet, so nothing happens.
    loops.resume();
    listeners.listen(kGameStartEvent, [this](eng::EventCustom* event) { startGameCallBack(event); });
    listeners.listen(kCountDownOverEvent, [this](eng::EventCustom* event) { countdownCallBack(event); });
}

void FightMosquitoesLayer::onExit()
{
    eng::Layer::onExit();
    loops.pause();
    // Removed on each exit because onEnter adds them again; otherwise one start event would be
    // handled twice after a pushed scene returns.
    listeners.removeAll();
}

void FightMosquitoesLayer::cleanup()
{
    // The level ends here (a scene pushed over it only pauses it): the mosquitoes' buzz stops.
    loops.stop();
    topBar.restore();
    eng::Layer::cleanup();
}

void FightMosquitoesLayer::startGameCallBack(eng::EventCustom*)
{
    eng::Node* frame = checkpoint::need(this, "LTimerBG", {kSourcePath, "startGameCallBack", 100});
    if (frame == nullptr || frame->getParent() == nullptr) {
        // With no timer frame to slide in, the count-down is requested at once. Otherwise the
        // level would wait forever for an event that only this request leads to.
        if (checkpoint != nullptr) checkpoint->countdown();
        return;
    }
    // The frame stops below the banner and the safe area: a parent 1000 high, an ad of 100 and a
    // safe area of 40 give y 860.
    const float y = frame->getParent()->getContentSize().height - KRAD::getAdHeight() - KRSpread::getSafeAreaTop();
    frame->runAction(eng::Sequence::create(eng::MoveTo::create(0.8f, eng::Vec2(frame->getPositionX(), y)),
                                           eng::CallFunc::create([this] {
                                               if (checkpoint != nullptr) checkpoint->countdown();
                                           })));
}

void FightMosquitoesLayer::countdownCallBack(eng::EventCustom*)
{
    startGame();
}

void FightMosquitoesLayer::startGame()
{
    if (ended) return;
    hitCount = 0;
    if (auto* counter = dynamic_cast<eng::Sprite*>(checkpoint::need(this, "curNum", {kSourcePath, "startGame", 125}))) {
        counter->setTexture(counterImage(0));
    }
    int found = 0;
    for (int n = 1; n <= kMosquitoes; ++n) {
        auto* button = dynamic_cast<eng::ui::Button*>(
            checkpoint::need(this, "Button_" + std::to_string(n), {kSourcePath, "startGame", 130}));
        // A missing button is skipped and left out of found, so it also lowers the number of hits
        // needed.
        if (button == nullptr) continue;
        ++found;
        button->setVisible(true);
        button->setTouchEnabled(true);
        QVSkeletonAnimation* spine = QVSkeletonAnimation::createWithFile(std::string(kSpine) + ".json",
                                                                         std::string(kSpine) + ".atlas", qv::scale);
        if (spine == nullptr) {
            // The button stays in play without its skeleton: it still flies and can be tapped, and
            // onClickButton then hides it directly.
            assertLine(kSourcePath, "startGame", 138);
        } else {
            spine->setAnimation(0, "animation_dwz_fly", true);
            spine->setTag(kSpineTag);
            const eng::Size buttonSize = button->getContentSize();
            spine->setPosition(eng::Vec2(buttonSize.width / 2, buttonSize.height / 2));
            button->addChild(spine);
            // Odd-numbered mosquitoes are mirrored, so they don't all face the same way.
            if (n % 2 == 1) spine->setScaleX(-1);
        }
        RandomMove(button, 3);
        button->addClickEventListener([this, n](eng::Ref*) { onClickButton(n); });
    }
    // The goal follows the buttons that exist. With four in the layout, four hits win; a fixed six
    // could never be reached.
    hitTarget = checkpoint::reachable(kMosquitoes, found, "mosquitoes");
    loops.play("sound/mosquito.mp3");
    if (timerBar != nullptr) timerBar->setPercent(100);
    // One percent goes per tick of 0.2 seconds, so the full bar lasts 100 * 0.2 = 20 seconds.
    schedule([this](float dt) { Countdown(dt); }, 0.2f, kTimer);
}

// Flies the node to a random point and then calls itself from the end of the move, which makes an
// endless chain. Once ended is set, a move already under way still completes but no further one
// starts. The duration is the same for each leg, so a distant point means a faster flight.
void FightMosquitoesLayer::RandomMove(eng::Node* node, float duration)
{
    if (node == nullptr || ended) return;
    const int width = static_cast<int>(getContentSize().width);
    const int height = static_cast<int>(getContentSize().height);
    const eng::Size nodeSize = node->getContentSize();
    float adHeight = 0;  // without the top bar's banner strip the mosquitoes may fly up to it
    if (checkpoint != nullptr && checkpoint->commonUILayer != nullptr) {
        if (eng::Node* ad = checkpoint::seek(checkpoint->commonUILayer, "ADPanel"))
            adHeight = ad->getContentSize().height;
    }
    const float bgScale = background != nullptr ? background->getScale() : 1.0f;
    eng::Node* frame = checkpoint::seek(this, "LTimerBG");
    eng::Node* board = checkpoint::seek(this, "JFB");
    // Keeps the flight area under the banner, the timer frame and the board. A layer 1000 high
    // with a banner of 100 at background scale 1, a frame of 60 and a board of 80 leaves 760 as
    // the upper limit for the node's position.
    const float top = height - adHeight * bgScale - (frame != nullptr ? frame->getContentSize().height : 0) -
                      (board != nullptr ? board->getContentSize().height : 0);
    // The lower bound of half the node's width keeps a centred node fully inside on the left; on
    // the right it may stick out by up to 20 scaled points.
    const int x =
        drawIn(static_cast<int>(nodeSize.width / 2), static_cast<int>(width - nodeSize.width / 2 + 20 * qv::scale));
    const int y = drawIn(static_cast<int>(nodeSize.height / 2), static_cast<int>(top));
    eng::log("RandomMove %d %d", x, y);
    node->runAction(
        eng::Sequence::create(eng::MoveTo::create(duration, eng::Vec2(static_cast<float>(x), static_cast<float>(y))),
                              eng::CallFunc::create([this, node, duration] { RandomMove(node, duration); })));
}

void FightMosquitoesLayer::Countdown(float)
{
    if (ended) return;
    // Without a bar there is nothing to count down, so the timer is dropped and the round can only
    // end by hits.
    if (timerBar == nullptr) {
        unschedule(kTimer);
        return;
    }
    if (timerBar->getPercent() > 0) timerBar->setPercent(timerBar->getPercent() - 1);
    // Tested after the decrement, so the tick that takes the bar from 1 to 0 also loses the round.
    if (timerBar->getPercent() <= 0) finish(false);
}

// Both callers return early when ended is set, so this runs once per round. A loss is reported at
// once, a win after the closing move of the background.
void FightMosquitoesLayer::finish(bool win)
{
    ended = true;
    eng::AudioEngine::getInstance()->stopAllEffects();
    unschedule(kTimer);
    if (!win) {
        if (checkpoint != nullptr) checkpoint->finishGame(false);
        return;
    }
    if (eng::Node* frame = checkpoint::seek(this, "LTimerBG")) {
        const float parentHeight = frame->getParent() != nullptr ? frame->getParent()->getContentSize().height : 0;
        frame->runAction(eng::MoveTo::create(0.5f, eng::Vec2(frame->getPositionX(), parentHeight + 400 * qv::scale)));
    }
    // The win report hangs on the background's move. Without that node it is sent directly, or the
    // checkpoint would never learn of the win.
    if (background == nullptr) {
        if (checkpoint != nullptr) checkpoint->finishGame(true);
        return;
    }
    background->runAction(eng::Sequence::create(
        eng::MoveTo::create(1.0f, eng::Vec2(background->getPositionX(), background->getPositionY() + 514 * qv::scale)),
        eng::CallFunc::create([this] {
            if (checkpoint != nullptr) checkpoint->finishGame(true);
        })));
}

void FightMosquitoesLayer::onClickButton(int number)
{
    if (ended) return;
    auto* button = dynamic_cast<eng::ui::Button*>(checkpoint::seek(this, "Button_" + std::to_string(number)));
    // A hit button is disabled below, so a second tap on a falling mosquito is not counted.
    if (button == nullptr || !button->isTouchEnabled()) return;
    SoundManager::getInstance()->playSound("sound/touch.mp3", 0);
    ++hitCount;
    button->setTouchEnabled(false);
    auto* spine = dynamic_cast<eng::spine::SkeletonAnimation*>(button->getChildByTag(kSpineTag));
    // Replaces the looping flight on track 0 with a single fall, whose end hides the button.
    eng::spine::TrackEntry* down = spine != nullptr ? spine->setAnimation(0, "animation_dwz_down", false) : nullptr;
    if (down == nullptr) {
        eng::log("mosquito %d has no fall animation", number);
        button->setVisible(false);
    } else {
        spine->setTrackCompleteListener(down, [spine, button](eng::spine::TrackEntry*) {
            // Cleared after the skeleton's update: the entry is still being played now.
            spine->retain();
            button->retain();
            // The two retains keep both nodes alive until this deferred step has run, even if the
            // level is removed in between; the releases here balance them.
            eng::Director::getInstance()->getScheduler()->runOnEngineThread([spine, button] {
                spine->clearTrack(0);
                button->setVisible(false);
                spine->release();
                button->release();
            });
        });
    }
    if (auto* counter = dynamic_cast<eng::Sprite*>(checkpoint::seek(this, "curNum"))) {
        counter->setTexture(counterImage(hitCount));
    }
    if (hitTarget > 0 && hitCount >= hitTarget) finish(true);
}

}  // namespace qv
