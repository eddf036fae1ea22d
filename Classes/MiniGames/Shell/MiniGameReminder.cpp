/*
 * Builds the screens a player passes before a round. The reminder scene takes its game id from the
 * mini-game service, lays out the name bar, start button and tips panel, and replaces itself with
 * the game's scene once the start button's delay has run. Inside a game, the count-down and the
 * tap layer each cover the screen with a backdrop, call goStart() on their delegate once and then
 * remove themselves. Both hold the delegate as a plain pointer they don't own, so it must stay
 * valid until that call.
 */
#include "MiniGames/Shell/MiniGameReminder.h"

#include "Game/GameDefine.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "template/services/GameAnalyticsService.h"
#include "template/services/KRADManager.h"
#include "template/services/KRAnalytics.h"
#include "template/ui/QVCSLoader.h"

namespace {
const char* const kCommonTips = "Ccs/Extension/UICommon/MiniGameNode/MiniGameCommonTipsNode.csb";
const char* const kNativeTips = "Ccs/Extension/UICommon/MiniGameNode/MiniGameNativeTipsNode.csb";
const char* const kCountdownSound = "sound/MiniGames/Common/Common_countdown.mp3";
const char* const kGoSound = "sound/MiniGames/Common/Common_countdown_go.mp3";

std::string common(const std::string& file)
{
    return MiniGameUtil::getUICommonPath(file);
}
std::string token(QelvoTrackConst id)
{
    return KRAnalytics::getToken(id, -1);
}

// A target round opens on the reminder of its game.
const bool targetRoundScreenInstalled = [] {
    // The constant exists so that this lambda runs while the program loads; its value is not read
    // here. The service can then open target rounds through a stored callback, with isTarget fixed
    // to true.
    MiniGameService::setTargetRoundScreen(
        [](int id, eng::Node* parent) { return MiniGameReminder::scene(id, true, parent); });
    return true;
}();
}  // namespace

// --- MiniGameReminder

eng::Scene* MiniGameReminder::scene(int id, bool isTarget, eng::Node* parent)
{
    // The id has to reach the service before create(), because init() copies it from there into
    // gameId. Likewise isTarget and targetParent must be set before buildContent(), which chooses
    // its layout by them; that is why the layout is not built in init().
    MiniGameService::getInstance()->setGlobleGameId(id);
    eng::Scene* scene = eng::Scene::create();
    MiniGameReminder* reminder = MiniGameReminder::create();
    if (scene == nullptr || reminder == nullptr) return nullptr;
    scene->setName("MiniGameReminder");
    reminder->isTarget = isTarget;
    reminder->targetParent = parent;
    reminder->buildContent();
    if (MiniGameBgLayer* bg = MiniGameBgLayer::layerWithFile(common("tsbg.jpg"))) scene->addChild(bg, 0);
    scene->addChild(reminder, 1);
    // The uiLayer hangs on the scene beside the reminder, not under it, so its z of 4 draws the
    // bar and tips above whatever the reminder itself holds, the target node included.
    scene->addChild(reminder->uiLayer, 4);
    return scene;
}

bool MiniGameReminder::init()
{
    KRADManager::showBanner(false, true, "");
    if (!MiniGameBaseLayer::init()) return false;
    designSize = kMiniGameSizeDevice;
    gameId = MiniGameService::getInstance()->getGlobleGameId();
    uiLayer = eng::Layer::create();
    MiniGameUtil::scaleLayerToMiddleTop(uiLayer, designSize);
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameReminder::buildContent()
{
    const float W = designSize.width, H = designSize.height;
    if (eng::Sprite* bar = eng::Sprite::create(common("bar1.png"))) {
        const eng::Size bs = bar->getContentSize();
        bar->setPosition(eng::Vec2(W / 2, H - bs.height / 2));
        // Only the width is stretched to the device, so the name plate and start button, being
        // children of the bar, are stretched with it.
        bar->setScaleX(kMiniGameSizeDevice.width / bs.width);
        if (eng::Sprite* plate = eng::Sprite::create(common("gamenamebar.png"))) {
            const eng::Size ps = plate->getContentSize();
            plate->setPosition(eng::Vec2(ps.width / 2, bs.height / 2));
            bar->addChild(plate);
            if (eng::Sprite* name = eng::Sprite::create(common("name" + std::to_string(gameId) + ".png"))) {
                name->setPosition(eng::Vec2(ps.width / 2, ps.height / 2));
                plate->addChild(name);
            }
        }
        auto* start = eng::MenuItemImage::create(common("start.png"), common("start.png"),
                                                 [this](eng::Ref* s) { closeReminder(s); });
        if (start != nullptr) {
            start->setName("startButton");
            start->setPosition(eng::Vec2(bs.width - start->getContentSize().width / 2, bs.height / 2));
            eng::Menu* menu = eng::Menu::create(start);
            menu->setPosition(eng::Vec2::ZERO);
            bar->addChild(menu);
        }
        uiLayer->addChild(bar, 5);
    }
    // Asked once and kept: the same answer picks the tips layout and later decides whether an ad
    // is placed in it, so the two cannot disagree if an ad arrives in between.
    hasNative = KRADManager::hasNativeAd(kNativeADLocationMiniGame);
    eng::Node* tips = qv::QVCSLoader::createNode(hasNative ? kNativeTips : kCommonTips);
    // The bar is already in place at this point, so without the tips layout the player still gets
    // a working start button.
    if (tips == nullptr) return;
    if (eng::Node* plate = tips->findDescendantByName("baseplate")) {
        const eng::Size ps = plate->getContentSize();
        if (eng::Sprite* remind = eng::Sprite::create(common("remind" + std::to_string(gameId) + ".png"))) {
            remind->setPosition(eng::Vec2(ps.width / 2, ps.height * 0.7f));
            remind->setScale(0.9f);
            plate->addChild(remind);
        }
        if (!isTarget) {
            if (eng::Sprite* best = eng::Sprite::create(common("ui_fst.png"))) {
                best->setPosition(eng::Vec2(ps.width / 2, ps.height * 0.23f));
                plate->addChild(best);
                const eng::Size fs = best->getContentSize();
                eng::Label* title = eng::Label::createWithSystemFont("HIGH SCORE：", "Helvetica-Bold", 25 * sizeScale);
                if (title != nullptr) {
                    const float tw = title->getContentSize().width;
                    // Fits the title to three quarters of the frame's width whatever the font
                    // measures: a frame of 400 and a title of 500 give 300 / 500 = 0.6. A title of
                    // zero width keeps its scale, which avoids dividing by zero.
                    if (tw > 0) title->setScale(fs.width * 0.75f / tw);
                    title->setColor(eng::Color3B(123, 21, 74));
                    title->setPosition(eng::Vec2(fs.width * 0.55f, fs.height * 0.75f));
                    best->addChild(title);
                }
                const MiniGameBean game = MiniGameData::getInstance()->getMiniGameByID(gameId);
                // This is the key MiniGameResult::commonPayOut() writes a new best score under; a
                // game not played yet reads 0.
                const int high = MiniGameService::getInstance()->getIntegerForKey(game.getKey(), 0);
                highScoreLabel = MiniGameImageLabelSprite::node();
                highScoreLabel->mapDigits(common("whiteNumber_"), ".png");
                highScoreLabel->setPosition(eng::Vec2(fs.width / 2, fs.height * 0.25f));
                highScoreLabel->setTextWithSpace(std::to_string(std::max(0, high)), 0, kMiniGameImageFile,
                                                 kMiniGameAlignCenter);
                // The colour goes on the digit sprites one by one, after the text is set, since it
                // is the text that decides which digits there are.
                for (eng::Sprite* digit : highScoreLabel->getSprites()) digit->setColor(eng::Color3B(221, 0, 109));
                best->addChild(highScoreLabel);
            }
        } else {
            // A target round shows the caller's node in place of the best score. Without one an
            // empty node stands in, so addChild() is not handed null.
            if (targetParent == nullptr) targetParent = eng::Node::create();
            addChild(targetParent, 100);
        }
    }
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const eng::Vec2 origin = eng::Director::getInstance()->getVisibleOrigin();
    // The position is worked out on the visible screen and then converted, because uiLayer has its
    // own scale and offset from scaleLayerToMiddleTop().
    tips->setPosition(uiLayer->convertToNodeSpace(origin + eng::Vec2(W / 2, visible.height / 2)));
    uiLayer->addChild(tips, 0);
    if (hasNative) {
        if (eng::Node* frame = tips->findDescendantByName("nativePanel")) {
            // The tips must already hang on uiLayer here: the world position of the ad's panel
            // takes in the transforms of all its parents.
            const eng::Vec2 at = frame->convertToWorldSpace(eng::Vec2::ZERO);
            const eng::Size fs = frame->getContentSize();
            KRADManager::showNativeAD(at.x, at.y, fs.width, fs.height, kNativeADLocationMiniGame,
                                      token(kTrackMiniGameReminderNative));
        }
    }
}

void MiniGameReminder::closeReminder(eng::Ref*)
{
    // A second tap during the delay would schedule another scene change, so the flag holds until
    // closeScene() finds no scene to open.
    if (starting) return;
    starting = true;
    playMiniGameButtonSound();
    KRADManager::willShowHBanner(kHbannerLocationMiniGameInnerBtn, token(kTrackMiniGameStartHBanner));
    scheduleOnce([this](float d) { closeScene(d); }, KRADManager::getHBannerButtonDelay(), "closeScene");
}

void MiniGameReminder::closeScene(float)
{
    // The game is created before anything is reported or replaced, so a failure leaves the
    // reminder, its ad and the analytics as they were.
    eng::Scene* game = MiniGameService::getInstance()->createGameScene(gameId);
    if (game == nullptr) {
        // A game that is not built: the reminder stays (and the start button works again).
        eng::log("MiniGameReminder: no scene for mini-game %d", gameId);
        starting = false;
        return;
    }
    MiniGameService* service = MiniGameService::getInstance();
    if (isTarget) {
        GameAnalyticsService::getInstance()->onMissionBegin(GAMissionTypeMiniGameTarget,
                                                            service->getTargetModelLevelString());
    } else {
        const MiniGameBean bean = MiniGameData::getInstance()->getMiniGameByID(gameId);
        GameAnalyticsService::getInstance()->onMissionBegin(GAMissionTypeMiniGameFree, bean.getTrackName());
    }
    eng::Director::getInstance()->replaceScene(game);
    KRADManager::hideNativeAD();
}

// --- MiniGameCountDownLayer

eng::Node* MiniGameCountDownLayer::scene(MiniGameCountDownFinishedDelegate* delegate)
{
    return holdInNode(create(delegate), "MiniGameCountDown");
}

bool MiniGameCountDownLayer::showOn(eng::Node* parent, MiniGameCountDownFinishedDelegate* delegate)
{
    // With a null parent the count-down is not even created, so its sound doesn't play and the
    // delegate is not kept.
    eng::Node* countDown = parent != nullptr ? scene(delegate) : nullptr;
    if (countDown == nullptr) return false;
    parent->addChild(countDown, 10);
    return true;
}

MiniGameCountDownLayer* MiniGameCountDownLayer::create(MiniGameCountDownFinishedDelegate* delegate)
{
    return eng::createObject<MiniGameCountDownLayer>(delegate);
}

bool MiniGameCountDownLayer::init(MiniGameCountDownFinishedDelegate* d)
{
    if (!eng::Layer::init()) return false;
    delegate = d;
    popLayer = MINIGAMEUI::MiniGamePopLayer::createBackdrop();
    if (popLayer == nullptr) return false;
    addChild(popLayer);
    picture = eng::Sprite::create(common("daojishi_3.png"));
    if (picture == nullptr) return false;
    // The size of the first picture is the frame for the ones that follow: showNext() sets its
    // texture rectangle from it after each texture change.
    firstSize = picture->getContentSize();
    picture->setName("countDownPicture");
    picture->setPosition(eng::Vec2(kMiniGameSizeDevice.width / 2, kMiniGameSizeDevice.height / 2));
    picture->setScale(0.5f);
    popLayer->addChild(picture);
    eng::AudioEngine::getInstance()->playEffect(kCountdownSound);
    runStep();
    scheduleUpdate();
    return true;
}

void MiniGameCountDownLayer::runStep()
{
    // Growth and fade both take one second, the same length as a step in update(), so a picture
    // has just vanished when the next one replaces it.
    picture->runAction(eng::Spawn::create(eng::ScaleTo::create(1.0f, 1.5f), eng::FadeOut::create(1.0f)));
}

// Each step lasts one second of summed frame time, as each picture's own action does, so a
// slow device keeps the count-down at 4 s; at 60 frames a second GO ends on frame 240.
void MiniGameCountDownLayer::update(float dt)
{
    if (finished) return;
    elapsed += dt;
    // Sixty frames of 1/60 s may add up to a hair under a second.
    const double slack = 1e-4;
    // A loop rather than a single test, so a long frame catches up. If the first frame lasts 2.5
    // s, steps 1 and 2 both run and the picture rests on the 1; GO follows when the sum reaches 3.
    while (!finished && elapsed + slack >= stepsShown + 1) {
        ++stepsShown;
        // The old scaling and fading must stop before showNext() resets scale and opacity, or a
        // remainder of them would go on changing the new picture.
        picture->stopAllActions();
        switch (stepsShown) {
            case 1: showNext("daojishi_2.png", kCountdownSound); break;
            case 2: showNext("daojishi_1.png", kCountdownSound); break;
            case 3: showNext("GO.png", kGoSound); break;
            default: finish(); return;
        }
        runStep();
    }
}

void MiniGameCountDownLayer::showNext(const char* image, const char* sound)
{
    picture->setTexture(common(image));
    picture->setTextureRect(eng::Rect(0, 0, firstSize.width, firstSize.height));
    picture->setScale(0.5f);
    picture->setOpacity(255);
    eng::AudioEngine::getInstance()->playEffect(sound);
}

void MiniGameCountDownLayer::finish()
{
    // Tell the game first (when there is one), then leave: the layer may be gone after
    // removing itself.
    finished = true;
    MiniGameCountDownFinishedDelegate* d = delegate;
    delegate = nullptr;
    // The delegate may drop the layer during goStart(), and close() may release its last owner.
    // The extra reference keeps the object alive through both, and autorelease() gives it back
    // later, after update() has returned.
    retain();
    if (d != nullptr) d->goStart();
    close();
    autorelease();
}

void MiniGameCountDownLayer::close()
{
    // The delegate may already have taken the layer out of the tree, in which case there is
    // nothing to remove.
    if (getParent() != nullptr) removeFromParent();
}

// --- MiniGameTapLayer

eng::Node* MiniGameTapLayer::scene(MiniGameTapLayerFinishedDelegate* delegate)
{
    return holdInNode(create(delegate), "MiniGameTapLayer");
}

bool MiniGameTapLayer::showOn(eng::Node* parent, MiniGameTapLayerFinishedDelegate* delegate)
{
    eng::Node* tap = parent != nullptr ? scene(delegate) : nullptr;
    if (tap == nullptr) return false;
    parent->addChild(tap, 10);
    return true;
}

MiniGameTapLayer* MiniGameTapLayer::create(MiniGameTapLayerFinishedDelegate* delegate)
{
    return eng::createObject<MiniGameTapLayer>(delegate);
}

bool MiniGameTapLayer::init(MiniGameTapLayerFinishedDelegate* d)
{
    if (!eng::Layer::init()) return false;
    delegate = d;
    popLayer = MINIGAMEUI::MiniGamePopLayer::createBackdrop();
    if (popLayer == nullptr) return false;
    popLayer->setOpacity(128);
    addChild(popLayer);
    // The finger is only a hint: if its picture is missing, a tap on the backdrop still starts the
    // game.
    if (eng::Sprite* finger = eng::Sprite::create(common("shouzhi1.png"))) {
        finger->setPosition(eng::Vec2(kMiniGameSizeDevice.width / 2, kMiniGameSizeDevice.height / 2));
        popLayer->addChild(finger);
        eng::Animation* animation = eng::Animation::create();
        animation->addSpriteFrameWithFile(common("shouzhi1.png"));
        animation->addSpriteFrameWithFile(common("shouzhi2.png"));
        animation->setDelayPerUnit(0.1f);
        finger->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
    }
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameTapLayer::update(float)
{
    // The touch is polled from the backdrop each frame instead of being handled here. The started
    // flag keeps a touch that lasts several frames from calling goStart() again.
    if (started || popLayer == nullptr || !popLayer->isTouched()) return;
    started = true;
    // Held for the same reason as in the count-down's finish(): goStart() or close() may release
    // the last reference while this method is still running.
    retain();
    if (delegate != nullptr) delegate->goStart();
    close();
    autorelease();
}

void MiniGameTapLayer::close()
{
    if (getParent() != nullptr) removeFromParent();
}
