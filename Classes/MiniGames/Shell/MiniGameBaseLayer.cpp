/*
 * Builds the common frame of a mini-game: a background that fills the window, a display with time,
 * score and target, and a pause screen. The running game passes its numbers to the display through
 * getScoreAndTimer, and the display's update writes them to the picture labels on the following
 * frame. Its pause button pushes a scene over the game, so the game scene waits below on the
 * director's stack. The pause page then leaves by popping back to it, by replacing it with a fresh
 * one, or by popping past it. Both pages place their bars in design coordinates on a uiLayer that
 * MiniGameUtil scales.
 */
#include "MiniGames/Shell/MiniGameBaseLayer.h"

#include "Game/GameDefine.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "template/services/GameAnalyticsService.h"
#include "template/services/KRAD.h"
#include "template/services/KRADManager.h"
#include "template/services/KRAnalytics.h"
#include "template/ui/QVCSLoader.h"

namespace {
const char* const kButtonSound = "sound/MiniGames/Common/button.wav";
const char* const kCounterSound = "sound/MiniGames/Common/counter.mp3";
const char* const kCommonPause = "Ccs/Extension/UICommon/MiniGameNode/MiniGameCommonPauseNode.csb";
const char* const kNativePause = "Ccs/Extension/UICommon/MiniGameNode/MiniGameNativePauseNode.csb";

std::string common(const std::string& file)
{
    return MiniGameUtil::getUICommonPath(file);
}

// Gives nullptr and adds nothing when the picture does not load, so callers that use the result
// test it first.
eng::Sprite* spriteAt(eng::Node* parent, const std::string& file, const eng::Vec2& at, int z = 0)
{
    eng::Sprite* s = eng::Sprite::create(common(file));
    if (s == nullptr) return nullptr;
    s->setPosition(at);
    parent->addChild(s, z);
    return s;
}

// The item gets a menu of its own at the parent's origin, so the position a caller later sets on
// the item is read in the parent's coordinates. When the item cannot be made, no empty menu is
// left behind.
eng::MenuItemImage* buttonAt(eng::Node* parent, const std::string& normal, const std::string& pressed,
                             const eng::ccMenuCallback& cb, const char* name)
{
    auto* item = eng::MenuItemImage::create(common(normal), common(pressed), cb);
    if (item == nullptr) return nullptr;
    item->setName(name);
    eng::Menu* menu = eng::Menu::create(item);
    menu->setPosition(eng::Vec2::ZERO);
    parent->addChild(menu);
    return item;
}

MiniGameImageLabelSprite* digits(const std::string& prefix)
{
    auto* label = MiniGameImageLabelSprite::node();
    label->mapDigits(common(prefix), ".png");
    return label;
}

std::string token(int id)
{
    return KRAnalytics::getToken(static_cast<QelvoTrackConst>(id), -1);
}
}  // namespace

void playMiniGameButtonSound()
{
    eng::AudioEngine::getInstance()->playEffect(kButtonSound);
}

void leaveParentFromOwnHandler(eng::Node* node)
{
    if (node == nullptr || node->getParent() == nullptr) return;
    // The parent may hold the last reference, and removal would then delete the node at once. The
    // retain covers the removal, and the autorelease gives that reference back later, so the
    // counts balance.
    node->retain();
    node->removeFromParent();
    node->autorelease();
}

eng::Node* holdInNode(eng::Node* layer, const char* name)
{
    eng::Node* holder = layer ? eng::Node::create() : nullptr;
    if (holder == nullptr) return nullptr;
    holder->setName(name);
    holder->addChild(layer, 1);
    return holder;
}

// --- MiniGameBaseLayer

bool MiniGameBaseLayer::init()
{
    if (!eng::Layer::init()) return false;
    const eng::Size s = getContentSize();
    // The layer loses the height of the top inset: with a height of 960 and an inset of 40 it
    // becomes 920, and children placed by its content height stay below the inset.
    setContentSize(eng::Size(s.width, s.height - MiniGameUtil::safeAreaTop()));
    setKeypadEnabled(true);
    return true;
}

// --- MiniGameBgLayer

MiniGameBgLayer* MiniGameBgLayer::layerWithFile(const std::string& path)
{
    auto* layer = eng::createObject<MiniGameBgLayer>();
    if (layer == nullptr || !layer->initWithFile(path)) return nullptr;
    return layer;
}

MiniGameBgLayer* MiniGameBgLayer::layerWithTexture(eng::Texture2D* texture)
{
    auto* layer = eng::createObject<MiniGameBgLayer>();
    if (layer == nullptr || !layer->initWithTexture(texture)) return nullptr;
    return layer;
}

bool MiniGameBgLayer::initWithFile(const std::string& path)
{
    return initWithTexture(eng::Director::getInstance()->getTextureCache()->addImage(path));
}

// Refuses a null texture, so a picture that did not load makes the layerWith functions return
// nullptr, and the scenes built here simply go without a background.
bool MiniGameBgLayer::initWithTexture(eng::Texture2D* texture)
{
    if (texture == nullptr) return false;
    // The fill scale comes from the size the art is drawn for, chosen by screen kind, and not from
    // the texture's own size. Art of another size would therefore not fill the window exactly.
    const eng::Size reference = MiniGameUtil::shouldShowHighRetinaImages() ? eng::Size(640, 960) : kMiniGameSizeDevice;
    background = eng::Sprite::createWithTexture(texture);
    if (background == nullptr) return false;
    const eng::Size w = eng::Director::getInstance()->getWinSize();
    background->setPosition(eng::Vec2(w.width / 2, w.height / 2));
    background->setScale(MiniGameUtil::calculateFillScaleTimes(reference));
    addChild(background);
    return true;
}

void MiniGameBgLayer::setBackground(const std::string& path)
{
    setBackground(eng::Director::getInstance()->getTextureCache()->addImage(path));
}

// A null texture keeps the old picture on screen. The scale and place set in initWithTexture are
// not worked out again, so the new picture should have the size of the first.
void MiniGameBgLayer::setBackground(eng::Texture2D* texture)
{
    if (background != nullptr && texture != nullptr) background->setTexture(texture);
}

eng::Texture2D* MiniGameBgLayer::getBackgroundTexture() const
{
    return background ? background->getTexture() : nullptr;
}

// --- MiniGameCommomBgLayer

MiniGameCommomBgLayer* MiniGameCommomBgLayer::creatUILayer(bool showTimer, int seconds)
{
    auto* layer = eng::createObject<MiniGameCommomBgLayer>();
    if (layer == nullptr || !layer->initWithTimer(showTimer, seconds)) return nullptr;
    return layer;
}

eng::Scene* MiniGameCommomBgLayer::scene()
{
    return eng::Scene::create();
}

// Lays out the display from the top down, with each picture optional: a missing one is skipped and
// the labels still appear. The ad height moves the bars and the rows down together, while d shifts
// just the rows, so the spacing between rows stays the same.
bool MiniGameCommomBgLayer::initWithTimer(bool timer, int startSeconds)
{
    designSize = kMiniGameSizeDevice;
    showTimer = timer;
    seconds = startSeconds;
    const float W = designSize.width, H = designSize.height;
    const float ad = KRAD::getAdHeight();
    const float top = MiniGameUtil::safeAreaTop();
    const float d = dynamicValue(50);
    uiLayer = eng::Layer::create();
    MiniGameUtil::scaleLayerToMiddleTop(uiLayer, designSize);
    addChild(uiLayer, 5);

    // Covers the ad's height plus the inset above the design area. With ad 50 and top 40 the
    // centre is H - 5 and the height 90, so the strip runs from H - 50 to H + 40.
    if (eng::Sprite* strip = spriteAt(uiLayer, "ui_ad.png", eng::Vec2(W / 2, H + top / 2 - ad / 2))) {
        const eng::Size s = strip->getContentSize();
        strip->setScale(W / s.width, (ad + top) / s.height);
    }
    if (eng::Sprite* add = eng::Sprite::create(common("ui_add.png"))) {
        add->setPosition(eng::Vec2(W / 2, H - ad - add->getContentSize().height / 2));
        add->setScaleX(W / add->getContentSize().width);
        add->setVisible(false);
        uiLayer->addChild(add);
    }
    if (eng::Sprite* bar = eng::Sprite::create(common("gamebar1.png"))) {
        const eng::Size bs = bar->getContentSize();
        bar->setPosition(eng::Vec2(W / 2, H - ad - bs.height / 2));
        bar->setScaleX(W / bs.width);
        bar->setName("gameBar");
        uiLayer->addChild(bar);
        // The button is a child of the stretched bar, so its place is given in the bar's unscaled
        // size and the stretch carries it to the right edge of the screen.
        if (auto* pause = buttonAt(
                bar, "pause1.png", "pause2.png", [this](eng::Ref* s) { Pause(s); }, "pauseButton")) {
            pause->setPosition(eng::Vec2(bs.width - pause->getContentSize().width / 2, bs.height * 0.6f));
        }
    }
    if (showTimer) {
        // The seconds and their ticks stand without the clock picture; only their place needs it.
        float clockWidth = 0;
        clock = eng::Sprite::create(common("clock.png"));
        if (clock != nullptr) {
            clockWidth = clock->getContentSize().width;
            clock->setPosition(eng::Vec2(clockWidth / 2, H * 0.845f + d - ad));
            uiLayer->addChild(clock);
        }
        // Shares the clock's place and starts hidden; getClock and getLevel let a game show one in
        // place of the other.
        level = spriteAt(uiLayer, "levelwz.png", eng::Vec2(clockWidth / 2, H * 0.845f + d - ad));
        if (level) level->setVisible(false);
        timeLable = digits("time_");
        timeLable->setPosition(eng::Vec2(clockWidth * 1.05f, H * 0.82f + d - ad));
        // A negative start is shown as 0, and update then leaves this label alone until a value of
        // zero or more arrives.
        timeLable->setTextWithSpace(std::to_string(std::max(0, seconds)), 0);
        timeLable->setName("timeLabel");
        uiLayer->addChild(timeLable);
    }
    spriteAt(uiLayer, "sc.png", eng::Vec2(W * 0.45f, H * 0.84f + d - ad));
    scoreLable = digits("time_");
    scoreLable->setPosition(eng::Vec2(W * 0.55f, H * 0.82f + d - ad));
    scoreLable->setTextWithSpace("0", 0);
    scoreLable->setName("scoreLabel");
    uiLayer->addChild(scoreLable);
    // The target is read and written once, here. update does not touch this label, so a target
    // changed later would not show.
    if (MiniGameService::getInstance()->isTargetMode()) {
        spriteAt(uiLayer, "targetbar.png", eng::Vec2(W * 0.5f, H * 0.76f + d - ad));
        targetLable = digits("time_");
        targetLable->setName("targetLabel");
        targetLable->setPosition(eng::Vec2(W * 0.55f, H * 0.75f + d - ad));
        targetLable->setTextWithSpace(std::to_string(std::max(0, MiniGameService::getInstance()->getTargetScore())), 0,
                                      kMiniGameImageFile, kMiniGameAlignCenter);
        uiLayer->addChild(targetLable);
    }
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

// Just stores the values; the labels follow at the next update. A negative number freezes its
// label at the last text shown.
void MiniGameCommomBgLayer::getScoreAndTimer(int s, int sc)
{
    seconds = s;
    score = sc;
}

void MiniGameCommomBgLayer::update(float)
{
    if (showTimer && seconds >= 0 && timeLable != nullptr) {
        // lastSecond starts at 11, so the first tick sounds at 10: 10 < 11 plays and stores 10,
        // further frames at 10 stay silent, and 9 plays again, down to 0. If time is added,
        // lastSecond does not rise with it, so ticks return once the count falls below the lowest
        // second already sounded.
        if (seconds < lastSecond) {
            eng::AudioEngine::getInstance()->playEffect(kCounterSound);
            lastSecond = seconds;
        }
        timeLable->setTextWithSpace(std::to_string(seconds), 0);
    }
    if (score >= 0 && scoreLable != nullptr) scoreLable->setTextWithSpace(std::to_string(score), 0);
}

void MiniGameCommomBgLayer::onEnter()
{
    eng::Layer::onEnter();
    pausePending = false;  // back on screen: the pause button works again
}

void MiniGameCommomBgLayer::Pause(eng::Ref*)
{
    // A second press before the pause scene takes over would push another one, and resuming would
    // then lead to a pause screen instead of the game.
    if (pausePending) return;
    eng::Scene* pause = MiniGamePause::scene();
    // Checked before the flags are set, so a pause scene that could not be built leaves the button
    // working and isPauseUsed unchanged.
    if (pause == nullptr) return;
    pausePending = true;
    pauseUsed = true;
    // Must come before the button sound, which is an effect too and would be cut off.
    eng::AudioEngine::getInstance()->stopAllEffects();
    playMiniGameButtonSound();
    eng::Director::getInstance()->pushScene(pause);
}

// --- MiniGamePause

eng::Scene* MiniGamePause::scene()
{
    eng::Scene* scene = eng::Scene::create();
    MiniGamePause* pause = MiniGamePause::create();
    if (scene == nullptr || pause == nullptr) return nullptr;
    scene->setName("MiniGamePause");
    if (MiniGameBgLayer* bg = MiniGameBgLayer::layerWithFile(common("gamebg.jpg"))) scene->addChild(bg, 0);
    scene->addChild(pause, 1);
    // init leaves uiLayer without a parent, so the bar and its resume button reach the screen only
    // through this call. At z 4 they lie above the panel, which belongs to the pause layer at z 1.
    scene->addChild(pause->uiLayer, 4);
    return scene;
}

bool MiniGamePause::init()
{
    if (!MiniGameBaseLayer::init()) return false;
    designSize = kMiniGameSizeDevice;
    // Kept from the time the page is built, so Restart and Quit act on the game that was paused.
    gameId = MiniGameService::getInstance()->getGlobleGameId();
    const float W = designSize.width, H = designSize.height;
    uiLayer = eng::Layer::create();
    MiniGameUtil::scaleLayerToMiddleTop(uiLayer, designSize);
    // Stays 0 when the bar picture is missing, and the panel is then centred in the full height.
    // With a visible height of 960 and a bar of 80 the panel's centre is at 440.
    float barHeight = 0;
    if (eng::Sprite* bar = eng::Sprite::create(common("gamebar1.png"))) {
        const eng::Size bs = bar->getContentSize();
        barHeight = bs.height;
        bar->setPosition(eng::Vec2(W / 2, H - bs.height / 2));
        bar->setScaleX(W / bs.width);
        uiLayer->addChild(bar, 5);
        if (eng::Sprite* dbar = eng::Sprite::create(common("dbar.png"))) {
            dbar->setPosition(eng::Vec2(bs.width / 2, dbar->getContentSize().height * 0.9f));
            bar->addChild(dbar);
            spriteAt(dbar, "pause.png", eng::Vec2(dbar->getContentSize().width / 2, dbar->getContentSize().height / 2));
        }
        if (auto* close = buttonAt(
                bar, "x1.png", "x1.png", [this](eng::Ref* s) { closePause(s); }, "resumeButton")) {
            const eng::Size cs = close->getContentSize();
            close->setPosition(eng::Vec2(bs.width - cs.width / 2, cs.height * 0.85f));
        }
    }
    // Asked once and kept, so the panel that is loaded and the decision to show an ad cannot
    // disagree.
    hasNative = KRADManager::hasNativeAd(kNativeADLocationMiniGame);
    eng::Node* panel = qv::QVCSLoader::createNode(hasNative ? kNativePause : kCommonPause);
    if (panel != nullptr) {
        const eng::Size v = eng::Director::getInstance()->getVisibleSize();
        panel->setPosition(eng::Vec2(v.width / 2, (v.height - barHeight) / 2));
        addChild(panel, 5);
        if (hasNative) {
            if (eng::Node* frame = panel->findDescendantByName("nativePanel")) {
                // The ad is given a rectangle in world coordinates, not a parent node. The panel
                // must already be placed and added to this layer, because the conversion goes
                // through the positions of the frame's parents.
                const eng::Vec2 at = frame->convertToWorldSpace(eng::Vec2::ZERO);
                const eng::Size fs = frame->getContentSize();
                KRADManager::showNativeAD(at.x, at.y, fs.width, fs.height, kNativeADLocationMiniGame, token(13));
            }
        }
        if (eng::Node* plate = panel->findDescendantByName("baseplate")) {
            const eng::Size ps = plate->getContentSize();
            auto* restart =
                eng::MenuItemImage::create(common("re1.png"), common("re2.png"), [this](eng::Ref* s) { Restart(s); });
            auto* quit =
                eng::MenuItemImage::create(common("quit1.png"), common("quit2.png"), [this](eng::Ref* s) { Quit(s); });
            // The two buttons come as a pair: if either fails to load, neither is added and the
            // resume button in the bar remains.
            if (restart != nullptr && quit != nullptr) {
                restart->setName("restartButton");
                quit->setName("quitButton");
                restart->setPosition(eng::Vec2(ps.width / 2, ps.height * 0.75f));
                quit->setPosition(eng::Vec2(ps.width / 2, ps.height * 0.25f));
                eng::Menu* menu = eng::Menu::create(restart, quit);
                menu->setPosition(eng::Vec2::ZERO);
                plate->addChild(menu);
            }
        }
    }
    scheduleUpdate();
    return true;
}

void MiniGamePause::onEnter()
{
    MiniGameBaseLayer::onEnter();
    KRADManager::showBanner(false, true, "");
    KRAD::showMCAdStickee(false, 2);
}

// Runs whichever button ends the page, so the native ad goes away with it; the call is made even
// when none was shown.
void MiniGamePause::onExit()
{
    KRADManager::hideNativeAD();
    MiniGameBaseLayer::onExit();
}

// One flag serves all three buttons: the first press gets true and the sound, and later presses
// get false. The flag is not reset, so a restart tapped while a resume is waiting does nothing.
bool MiniGamePause::leave()
{
    if (leaving) return false;
    leaving = true;
    playMiniGameButtonSound();
    return true;
}

// The return to the game waits for the banner's button delay. During that time the page stays up,
// with its buttons already locked by leave.
void MiniGamePause::closePause(eng::Ref*)
{
    if (!leave()) return;
    KRADManager::willShowHBanner(kHbannerLocationMiniGameInnerBtn, token(7));
    scheduleOnce([this](float d) { closePage(d); }, KRADManager::getHBannerButtonDelay(), "closePage");
}

void MiniGamePause::closePage(float)
{
    eng::Director::getInstance()->popScene();
}

// Works on the scene stack: with the game below the pause page, the pop uncovers the game and the
// replace swaps it for a fresh one. If no new scene can be made, the pop alone stands and the
// player is back in the old game.
void MiniGamePause::Restart(eng::Ref*)
{
    if (!leave()) return;
    auto* director = eng::Director::getInstance();
    director->popScene();
    if (eng::Scene* fresh = MiniGameService::getInstance()->createGameScene(gameId)) director->replaceScene(fresh);
}

void MiniGamePause::Quit(eng::Ref*)
{
    if (!leave()) return;
    MiniGameService* service = MiniGameService::getInstance();
    auto* director = eng::Director::getInstance();
    if (service->isTargetMode()) {
        // The failure is reported before the target info is cleared, because the report asks the
        // service for the level string.
        GameAnalyticsService::getInstance()->onMissionFailed(GAMissionTypeMiniGameTarget,
                                                             service->getTargetModelLevelString(), "Quit");
        service->setTargetModeInfo(nullptr);
        director->popToRootScene();
        return;
    }
    const MiniGameBean game = MiniGameData::getInstance()->getMiniGameByID(gameId);
    GameAnalyticsService::getInstance()->onMissionFailed(GAMissionTypeMiniGameFree, game.getTrackName(), "Quit");
    // Two pops: the first takes off the pause page, the second the game beneath it, which leaves
    // the scene that opened the game.
    director->popScene();
    director->popScene();
}

eng::Scene* composeTimedGameScene(const char* name, eng::Layer* game, const std::string& background, int seconds,
                                  MiniGameCommomBgLayer** hud)
{
    if (game == nullptr) {
        return nullptr;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->setName(name);
    if (MiniGameBgLayer* bg = MiniGameBgLayer::layerWithFile(background)) {
        scene->addChild(bg, -2);
    }
    MiniGameCommomBgLayer* display = MiniGameCommomBgLayer::creatUILayer(true, seconds);
    if (display != nullptr) {
        scene->addChild(display, 3);
    }
    // With a game layer the pointer is always written, as nullptr if the display could not be
    // made, so callers should test it. The early return above leaves it untouched.
    if (hud != nullptr) {
        *hud = display;
    }
    scene->addChild(game);
    return scene;
}

// The seconds count only for the plain wait; a loaded animation keeps its own length. Callers
// should pass that same length if later steps must start at the same time in both cases.
eng::ActionInterval* playFramesOrWait(eng::Animation* animation, float seconds)
{
    if (animation == nullptr || animation->getFrames().empty()) {
        return eng::DelayTime::create(seconds);
    }
    return eng::Animate::create(animation);
}
