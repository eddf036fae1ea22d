/*
 * Runs a guessing game with three chests on a ring. show resets the round and plays the opening;
 * its end drops the key into a chest, the ring spins, and onRotateEnd lets the player pick. A pick
 * decides the result, then showRoundEnd offers done or retry, and retry starts again at the drop.
 * Animation ends drive the steps through animationEnded, while inputEnabled, retryOffered and
 * round keep late callbacks and extra taps from running a step twice.
 */
#include "template/screens/GiftBoxLayer.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"
#include "engine/Widgets.h"
#include "template/RandomSeed.h"
#include "template/nodes/TemplateNode.h"
#include "template/services/AppConfig.h"
#include "template/services/KRAD.h"
#include "template/services/KRADManager.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVUIHelper.h"
#include "template/ui/SizeScale.h"

namespace {
const char* const kSource = "template/screens/GiftBoxLayer";
const char* const kClosedBox = "ImagesExtension/adModule/guestChest/xz1.png";
const char* const kEmptyBox = "ImagesExtension/adModule/guestChest/xz2.png";
const char* const kKeyBox = "ImagesExtension/adModule/guestChest/xz3.png";
// Chests carry the tags 1 to 3 under the ring, so loops start at 1 and the pick wraps with this
// number.
const int kChests = 3;
}  // namespace

const char* const GiftBoxLayer::kLayoutFile = "Ccs/Extension/AdModule/GiftBox/GiftBoxLayer.csb";

GiftBoxLayer* GiftBoxLayer::create()
{
    return eng::createObject<GiftBoxLayer>();
}

GiftBoxLayer* GiftBoxLayer::nodeWithCSLoader()
{
    return qv::tpl::loadLayoutRoot<GiftBoxLayer>(kLayoutFile);
}

GiftBoxLayer::~GiftBoxLayer()
{
    // Matches the retain in onEnter, which keeps the pointer valid even after the layer's actions
    // are stopped.
    if (timeline != nullptr) timeline->release();
}

bool GiftBoxLayer::init()
{
    if (!eng::Layer::init()) return false;
    chosenChest = 1;
    found = false;
    hideEndCallback = nullptr;
    inputEnabled = false;
    return true;
}

std::function<void(eng::Ref*)> GiftBoxLayer::onLocateClickCallback(const std::string& name)
{
    if (name == "retryCallback") return [this](eng::Ref* sender) { onRetryCallback(sender); };
    if (name == "closeCallback") return [this](eng::Ref* sender) { onCloseCallback(sender); };
    if (name == "doneCallback") return [this](eng::Ref* sender) { onDoneCallback(sender); };
    return {};
}

// Called before the first onEnter, it also fixes the first chest, because onEnter then leaves the
// seed alone.
void GiftBoxLayer::setRandomSeed(std::uint64_t seed)
{
    random.seed(seed);
    seeded = true;
}

double GiftBoxLayer::nextRandom()
{
    // Dropping 11 bits of a 64-bit output leaves 53, the precision of a double, and the scaling
    // gives a value from 0 up to but not including 1. The callers' ranges depend on 1 never coming
    // out.
    return static_cast<double>(random() >> 11) * 0x1.0p-53;
}

eng::Node* GiftBoxLayer::layoutNode(const std::string& name, const char* function, int line)
{
    return qv::tpl::seek(this, name, kSource, function, line);
}

eng::Node* GiftBoxLayer::chest(int tag, const char* function, int line)
{
    eng::Node* circle = layoutNode("circle", function, line);
    eng::Node* child = circle != nullptr ? circle->getChildByTag(tag) : nullptr;
    // Asserts for the missing child alone; a missing ring is left to layoutNode. Either way the
    // caller gets null and has to skip its step.
    if (circle != nullptr && child == nullptr) qv::assertLine(kSource, function, line);
    return child;
}

eng::Node* GiftBoxLayer::chestPart(int tag, const char* part, const char* function, int line)
{
    eng::Node* box = chest(tag, function, line);
    eng::Node* child = box != nullptr ? box->getChildByName(part) : nullptr;
    if (box != nullptr && child == nullptr) qv::assertLine(kSource, function, line);
    return child;
}

void GiftBoxLayer::setBoxImage(int tag, const std::string& image)
{
    if (auto* box = dynamic_cast<eng::Sprite*>(chestPart(tag, "box", "setBoxImage", __LINE__))) box->setTexture(image);
}

void GiftBoxLayer::onEnter()
{
    eng::Layer::onEnter();
    // Listeners, timeline and first chest are set up once; entering again must not register a
    // second set of touches.
    if (!getOnEnterFirstLoad()) return;
    setOnEnterFirstLoad(false);
    showAD(true);

    // One swallowing listener per chest's box: a pick is a touch on the box itself.
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
    eng::EventDispatcher* dispatcher = getEventDispatcher();
    for (int tag = 1; tag <= kChests; ++tag) {
        if (eng::Node* box = chestPart(tag, "box", "onEnter", __LINE__)) {
            // A listener can be registered once, so each box gets its own clone. The box becomes
            // the event's target, which is how onTouchBegan knows the chest.
            dispatcher->addEventListenerWithSceneGraphPriority(listener->clone(), box);
        }
    }
    setCloseButton(qv::tpl::seekAs<eng::ui::Button>(this, "closeButton", kSource, "onEnter", __LINE__));

    if (!seeded) setRandomSeed(qv::RandomSeed::next());  // a new game each launch; a run seed replays
    chosenChest = static_cast<int>(2 * nextRandom() + 1);

    timeline = eng::createTimeline(kLayoutFile);
    if (timeline != nullptr) {
        timeline->retain();
        runAction(timeline);
        for (const char* name : {"close", "show", "popDone", "popRetry"}) {
            const std::string animation = name;
            // The name is copied into the callback, which runs long after the loop variable is
            // gone.
            timeline->setAnimationEndCallFunc(animation, [this, animation] { animationEnded(animation); });
        }
    } else {
        eng::log("template: %s has no timeline", kLayoutFile);
    }
    if (eng::Node* retry = layoutNode("retryButton", "onEnter", __LINE__)) {
        qv::QVUIHelper::getInstance()->fixButtonTitleOnNode(retry);
    }
    // Hidden until show is called, although the layer is already in the scene.
    setVisible(false);
}

// An animation that cannot play counts as ended at once, so the game goes on: without "show" the
// key drops immediately, and without "close" hideEnded runs inside hide.
void GiftBoxLayer::playOnce(const std::string& animation)
{
    if (timeline != nullptr && timeline->play(animation, false)) return;
    eng::log("template: no animation %s in %s", animation.c_str(), kLayoutFile);
    animationEnded(animation);
}

void GiftBoxLayer::animationEnded(const std::string& animation)
{
    if (animation == "close") {
        hideEnded();
    } else if (animation == "show") {
        playGiftIn();
    } else if (animation == "popDone" || animation == "popRetry") {
        // Hit and miss both lead to an interstitial, after the configured delay or 0.7 s by
        // default, so that the result is seen first.
        const float delay =
            AppConfig::getInstance()->getGameFunctionSettingFloat("time_ADInterstitial_GiftBoxScreen", 0.7f);
        scheduleOnce([this](float) { KRADManager::showIntersititalOnly(giftToken); }, delay,
                     "delayShowInterstritialOnly");
    }
}

void GiftBoxLayer::show()
{
    scheduleOnce([this](float dt) { delayPauseStickee(dt); }, 1.0f, "delayPauseStickee");
    // Undoes the pause made by hide; the recursive flag reaches the listeners on the boxes below
    // the layer.
    getEventDispatcher()->resumeEventListenersForTarget(this, true);
    setVisible(true);
    resetRound();
    if (eng::Node* close = layoutNode("closeButton", "show", __LINE__)) close->setVisible(true);
    // Counts picks over one whole showing. Retry does not reset it, which is what makes the third
    // pick a sure hit.
    tries = 0;
    playOnce("show");
}

void GiftBoxLayer::resetRound()
{
    ++round;  // a drop or a spin of an earlier round ends nothing of this one
    inputEnabled = false;
    retryOffered = false;
    found = false;
    for (const char* name : {"doneButton", "retryButton"}) {
        if (eng::Node* button = layoutNode(name, "resetRound", __LINE__)) button->setVisible(false);
    }
    if (eng::Node* circle = layoutNode("circle", "resetRound", __LINE__)) {
        // Stopped before it is turned back, so that no running spin moves it off zero again.
        circle->stopAllActions();
        circle->setRotation(0);
    }
    for (int tag = 1; tag <= kChests; ++tag) {
        eng::Node* box = chest(tag, "resetRound", __LINE__);
        if (box == nullptr) continue;
        box->stopAllActions();
        box->setRotation(0);
        setBoxImage(tag, kClosedBox);
        for (const char* part : {"key", "cover"}) {
            if (eng::Node* node = box->getChildByName(part)) {
                node->stopAllActions();
                node->setVisible(false);
            }
        }
    }
}

void GiftBoxLayer::delayPauseStickee(float)
{
    KRAD::pauseMCAdStickee();
}

// Shows the gift going into chosenChest: the one drawn in onEnter for the first game, later the
// one left by the last pick. With sizeScale 1 the key starts at 40, falls to 20, then fades out on
// its way to 0. The lids close after 1.1 s and the spin follows 0.5 s later.
void GiftBoxLayer::playGiftIn()
{
    // The round is remembered so that a drop outlived by a hide, retry or new show does not start
    // a spin.
    const int drop = round;
    if (auto* box = dynamic_cast<eng::Sprite*>(chestPart(chosenChest, "box", "playGiftIn", __LINE__))) {
        box->setTexture(kKeyBox);
    }
    if (eng::Node* cover = chestPart(chosenChest, "cover", "playGiftIn", __LINE__)) cover->setVisible(true);
    eng::Node* key = chestPart(chosenChest, "key", "playGiftIn", __LINE__);
    if (key == nullptr) {
        playRotate();  // no key to drop: the round goes on with the spin
        return;
    }
    key->setVisible(true);
    key->setOpacity(255);
    key->setPosition(eng::Vec2(0, sizeScale * 40));
    const eng::Vec2 down(0, -20 * sizeScale);
    key->runAction(
        eng::Sequence::create({eng::DelayTime::create(0.5f), eng::MoveBy::create(0.3f, down),
                               eng::Spawn::create({eng::MoveBy::create(0.3f, down), eng::FadeOut::create(0.3f)}),
                               eng::CallFunc::create([this] {
                                   for (int tag = 1; tag <= kChests; ++tag) setBoxImage(tag, kClosedBox);
                                   if (eng::Node* cover = chestPart(chosenChest, "cover", "playGiftIn", __LINE__))
                                       cover->setVisible(false);
                               }),
                               eng::DelayTime::create(0.5f), eng::CallFunc::create([this, drop] {
                                   if (drop == round) playRotate();
                               })}));
}

void GiftBoxLayer::playRotate()
{
    // Gives 20, 21 or 22 steps of 120 degrees at 0.15 s each. Whole thirds of a circle bring the
    // chests to rest on the same three places: 20 steps are 2400 degrees in 3 s, which is six full
    // circles and 240 degrees.
    const int turns = static_cast<int>(nextRandom() * 3 + 20);
    const float duration = static_cast<float>(turns) * 0.15f;
    const float angle = static_cast<float>(turns) * 120.0f;
    eng::Node* circle = layoutNode("circle", "playRotate", __LINE__);
    if (circle == nullptr) {
        onRotateEnd();
        return;
    }
    // Quintic in-out: the in-out ease at rate 5.
    const int spin = round;
    circle->runAction(eng::Sequence::create(
        {eng::EaseInOut::create(eng::RotateBy::create(duration, angle), 5.0f), eng::CallFunc::create([this, spin] {
             if (spin == round) onRotateEnd();
         })}));
    for (int tag = 1; tag <= kChests; ++tag) {
        if (eng::Node* box = chest(tag, "playRotate", __LINE__)) {
            // Each chest turns back by the same angle, with the same time and ease as the ring, so
            // it stays upright all the way. Changing one of the two without the other makes the
            // chests tilt.
            box->runAction(eng::EaseInOut::create(eng::RotateBy::create(duration, -angle), 5.0f));
        }
    }
}

void GiftBoxLayer::onRotateEnd()
{
    inputEnabled = true;
}

bool GiftBoxLayer::onTouchBegan(eng::Touch* touch, eng::Event* event)
{
    eng::Node* box = event != nullptr ? event->getCurrentTarget() : nullptr;
    // Returning false leaves the touch to others; picks are refused until the spin has ended and
    // again once one is made.
    if (!inputEnabled || !isVisible() || box == nullptr || box->getParent() == nullptr || touch == nullptr) {
        return false;
    }
    // The bounding box is in the parent's coordinates, so the touch is converted to the parent and
    // not to the box.
    const eng::Vec2 point = box->getParent()->convertToNodeSpace(touch->getLocation());
    if (!box->getBoundingBox().containsPoint(point)) return false;
    ++tries;
    const int picked = box->getParent()->getTag();
    // The result is decided at the pick, not by where the key was dropped: the first two picks hit
    // half the time, the third every time. On a hit the gift is moved to the picked chest, on a
    // miss to the next one, so 1 gives 2 and 3 wraps to 1. The third pick draws no number, which
    // matters when a seed is replayed.
    if (tries >= 3 || nextRandom() < 0.5) {
        chosenChest = picked;
    } else {
        chosenChest = picked % kChests + 1;
    }
    if (picked == chosenChest) {
        found = true;
        // The host hears of the hit here, before the key has risen; GiftBoxLayerDone follows when
        // the done button is tapped. The close button goes away, leaving done as the way out.
        if (delegate != nullptr) delegate->GiftBoxLayerComplete();
        if (eng::Node* close = layoutNode("closeButton", "onTouchBegan", __LINE__)) close->setVisible(false);
    }
    inputEnabled = false;
    playGiftOut();
    return true;
}

void GiftBoxLayer::playGiftOut()
{
    for (int tag = 1; tag <= kChests; ++tag) setBoxImage(tag, kEmptyBox);
    // Set after the loop, which has just given this chest the empty picture as well.
    setBoxImage(chosenChest, kKeyBox);
    if (eng::Node* cover = chestPart(chosenChest, "cover", "playGiftOut", __LINE__)) cover->setVisible(true);
    eng::Node* key = chestPart(chosenChest, "key", "playGiftOut", __LINE__);
    if (key == nullptr) {
        // Without a key to raise, the result is still shown, so the player is not left with no
        // button.
        showRoundEnd();
        return;
    }
    key->setVisible(true);
    key->setOpacity(0);
    key->setPosition(eng::Vec2(0, 0));
    key->runAction(eng::Sequence::create(
        {eng::Spawn::create({eng::MoveBy::create(0.6f, eng::Vec2(0, 40 * sizeScale)), eng::FadeIn::create(0.3f)}),
         eng::CallFunc::create([this] { showRoundEnd(); })}));
}

void GiftBoxLayer::showRoundEnd()
{
    eng::Node* done = layoutNode("doneButton", "showRoundEnd", __LINE__);
    eng::Node* retry = layoutNode("retryButton", "showRoundEnd", __LINE__);
    if (done != nullptr) done->setVisible(found);
    if (retry != nullptr) retry->setVisible(!found);
    // Opens retry for one tap; onRetryCallback clears it again.
    retryOffered = !found;
    playOnce(found ? "popDone" : "popRetry");
}

void GiftBoxLayer::onRetryCallback(eng::Ref*)
{
    if (!retryOffered) return;  // one new drop per miss: a second tap would start a second spin
    retryOffered = false;
    // Raised before playGiftIn, which records the number for its own drop; the other way round,
    // the new drop would look outdated and never spin.
    ++round;
    qv::tpl::playTouchSound();
    if (eng::Node* key = chestPart(chosenChest, "key", "onRetryCallback", __LINE__)) key->setVisible(false);
    if (eng::Node* cover = chestPart(chosenChest, "cover", "onRetryCallback", __LINE__)) cover->setVisible(false);
    playGiftIn();
    if (eng::Node* retry = layoutNode("retryButton", "onRetryCallback", __LINE__)) retry->setVisible(false);
}

void GiftBoxLayer::onCloseCallback(eng::Ref*)
{
    qv::tpl::playTouchSound();
    hide();
}

void GiftBoxLayer::onDoneCallback(eng::Ref*)
{
    qv::tpl::playTouchSound();
    hide();
    if (delegate != nullptr) delegate->GiftBoxLayerDone();
}

// Stops the ring, chests and keys, closes input and raises round, so nothing pending can reopen
// the picks during the closing animation. Playing "close" comes last because hideEnded, and with
// it the host's callback, may run inside that call.
void GiftBoxLayer::hide()
{
    if (eng::Node* circle = layoutNode("circle", "hide", __LINE__)) {
        circle->setRotation(0);
        circle->stopAllActions();
    }
    for (int tag = 1; tag <= kChests; ++tag) {
        if (eng::Node* box = chest(tag, "hide", __LINE__)) {
            box->setRotation(0);
            box->stopAllActions();
            // A key still dropping would start a spin after the layer closed.
            if (eng::Node* key = box->getChildByName("key")) key->stopAllActions();
        }
    }
    inputEnabled = false;
    retryOffered = false;
    ++round;
    getEventDispatcher()->pauseEventListenersForTarget(this, true);
    playOnce("close");
}

// Cancels the delayed pause before resuming: a layer closed within the first second would
// otherwise have the stickee paused after it was gone.
void GiftBoxLayer::hideEnded()
{
    setVisible(false);
    // Whatever the host set, the stickee paused for this layer comes back.
    unschedule("delayPauseStickee");
    KRAD::resumeMCAdStickee();
    if (hideEndCallback) {
        const std::function<void()> callback = hideEndCallback;  // the host may remove the layer in it
        callback();
    }
}

void GiftBoxLayer::setText(const std::string& text)
{
    if (auto* title = qv::tpl::seekAs<eng::ui::Text>(this, "title", kSource, "setText", __LINE__)) {
        title->setString(text);
    }
}

void GiftBoxLayer::setGiftTexture(const std::string& path)
{
    for (int tag = 1; tag <= kChests; ++tag) {
        if (auto* key = dynamic_cast<eng::Sprite*>(chestPart(tag, "key", "setGiftTexture", __LINE__))) {
            key->setTexture(path);
            // Fitted after the texture change, since a new picture can have another size; the
            // limit is a square of 70 times sizeScale.
            qv::QVUIHelper::getInstance()->fixNodeWithContentMode(key, eng::Size(sizeScale * 70, sizeScale * 70),
                                                                  qv::QVUIHelper::kContentModeFit);
        }
    }
}

void GiftBoxLayer::showAD(bool show)
{
    eng::Node* panel = layoutNode("TopPanel", "showAD", __LINE__);
    if (panel == nullptr) return;
    const float width = panel->getContentSize().width;
    // Reserves the ad's height at the top by resizing the panel and keeping its width; hiding
    // gives height 0.
    panel->setContentSize(eng::Size(width, show ? KRAD::getAdHeight() : 0.0f));
}

QV_DEFINE_READER(GiftBoxLayer)
