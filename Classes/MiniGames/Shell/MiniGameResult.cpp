/*
 * Ends a round in two steps. The game-over layer shows its panel and an interstitial, and its OK
 * button tells the delegate to move on to the result. The result layer then settles rewards and
 * stored marks, builds either the free-play panel with its medal bar or the target panel with its
 * verdict, and lets the player quit or restart. In free play the bar's animation leads into a
 * trophy ceremony when a level is gained, and otherwise straight to the quit button or the
 * friend-game promotion. Coins reach the balance through upLoadData(), which pays once per result.
 */
#include "MiniGames/Shell/MiniGameResult.h"

#include <cmath>
#include <vector>

#include "Game/GameDefine.h"
#include "MiniGames/Shell/MiniGameBaseLayer.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Particles.h"
#include "template/services/GameAnalyticsService.h"
#include "template/services/KRAD.h"
#include "template/services/KRADManager.h"
#include "template/services/KRAnalytics.h"
#include "template/services/KRSpread.h"
#include "template/ui/QVCSLoader.h"

namespace {
const char* const kCommonOver = "Ccs/Extension/UICommon/MiniGameNode/MiniGameCommonOverNode.csb";
const char* const kNativeOver = "Ccs/Extension/UICommon/MiniGameNode/MiniGameNativeOverNode.csb";
const int kCeremonyBonus = 50;
const char* const kFriendGameNames[] = {"FriendGameHospital", "FriendGameSchool", "FriendGameFarm"};

std::string common(const std::string& file)
{
    return MiniGameUtil::getUICommonPath(file);
}
std::string token(QelvoTrackConst id)
{
    return KRAnalytics::getToken(id, -1);
}

// Adds the picture and returns it, or returns null and adds nothing when the picture can't be
// created. Callers that need no further changes can therefore ignore the result.
eng::Sprite* spriteOn(eng::Node* parent, const std::string& file, const eng::Vec2& at, int z = 0)
{
    eng::Sprite* s = eng::Sprite::create(common(file));
    if (s == nullptr) return nullptr;
    s->setPosition(at);
    parent->addChild(s, z);
    return s;
}

// Negative values are shown as 0. The name lets other code find the number in the node tree.
MiniGameImageLabelSprite* numberOn(eng::Node* parent, const std::string& prefix, int value, const eng::Vec2& at,
                                   int alignment, const char* name)
{
    auto* label = MiniGameImageLabelSprite::node();
    label->mapDigits(common(prefix), ".png");
    label->setName(name);
    label->setPosition(at);
    label->setTextWithSpace(std::to_string(std::max(0, value)), 0, kMiniGameImageFile, alignment);
    parent->addChild(label);
    return label;
}

}  // namespace

std::string getFont(const std::string& name)
{
    if (name == "LHF Bell Boy") return "LHF_Bell_Boy.ttf";
    if (name == "Impact") return "Impact.ttf";
    if (name == "MicrosoftNewTaiLue-Bold") return "NTAILUB.TTF";
    return "";
}

// --- game over

eng::Node* MiniGameGameOver::scene(MiniGameGameOverDelegate* delegate)
{
    return holdInNode(create(delegate), "MiniGameGameOver");
}

bool MiniGameGameOver::showOn(eng::Node* parent, MiniGameGameOverDelegate* delegate)
{
    eng::Node* over = parent != nullptr ? scene(delegate) : nullptr;
    if (over == nullptr) return false;
    parent->addChild(over, 10);
    return true;
}

MiniGameGameOver* MiniGameGameOver::create(MiniGameGameOverDelegate* delegate)
{
    return eng::createObject<MiniGameGameOver>(delegate);
}

bool MiniGameGameOver::init(MiniGameGameOverDelegate* d)
{
    if (!eng::Layer::init()) return false;
    delegate = d;
    KRADManager::showBanner(true, true, token(kTrackMiniGameBanner));
    KRAD::showMCAdStickee(false, 2);
    // The delay moves the panel, the backdrop and the interstitial back together. After a reached
    // target the celebration gets 2 s to itself, so the panel is open at 2.3 s and the
    // interstitial comes at 2.7 s; otherwise these are 0.3 s and 0.7 s.
    float delay = 0;
    MiniGameService* service = MiniGameService::getInstance();
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    if (service->isTargetMode() && service->getReachTarger() && running != nullptr) {
        eng::AudioEngine::getInstance()->playEffect("sound/MiniGames/Common/crowd_happy.mp3");
        const eng::Size size = getContentSize();
        for (int i = 1; i <= 5; ++i) {
            auto* party = eng::ParticleSystemQuad::create(common("PartyString" + std::to_string(i) + ".plist"));
            if (party == nullptr) continue;
            party->setPosition(eng::Vec2(size.width / 2, size.height - KRAD::getAdHeight() - 10));
            party->setAutoRemoveOnFinish(true);
            // The particles go on the running scene and not on this layer, so they outlive it;
            // each system removes itself when it has finished.
            running->addChild(party, 2);
        }
        delay = 2;
    }
    popLayer = MINIGAMEUI::MiniGamePopLayer::createBackdrop();
    if (popLayer == nullptr) return false;
    addChild(popLayer);
    // One answer serves both the choice of layout and showPanel(), so an ad is placed only in the
    // layout picked for it.
    hasNative = KRADManager::hasNativeAd(kNativeADLocationMiniGame);
    panelNode = qv::QVCSLoader::createNode(hasNative ? kNativeOver : kCommonOver);
    if (panelNode != nullptr) {
        panelNode->setPosition(eng::Vec2(kMiniGameSizeDevice.width / 2, kMiniGameSizeDevice.height / 2));
        panelNode->setScale(0.01f);
        popLayer->addChild(panelNode);
        if (eng::Node* plate = panelNode->findDescendantByName("baseplate")) {
            const eng::Size ps = plate->getContentSize();
            spriteOn(plate, "gameOver.png", eng::Vec2(ps.width / 2, ps.height * 0.8f));
            spriteOn(plate, "newzi.png", eng::Vec2(ps.width / 2, ps.height * 0.55f));
            auto* ok =
                eng::MenuItemImage::create(common("ok1.png"), common("ok2.png"), [this](eng::Ref* s) { onOk(s); });
            if (ok != nullptr) {
                ok->setName("okButton");
                ok->setPosition(eng::Vec2(ps.width / 2, ps.height * 0.2f));
                okMenu = eng::Menu::create(ok);
                okMenu->setPosition(eng::Vec2::ZERO);
                // The button can't be pressed while the panel is still growing; showPanel()
                // enables it.
                okMenu->setEnabled(false);
                plate->addChild(okMenu);
            }
        }
        panelNode->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::ScaleTo::create(0.3f, 1.0f)));
    }
    // The fade takes as long as the panel's growth, so showPanel() runs when the panel has reached
    // its full size.
    popLayer->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::FadeTo::create(0.3f, 150),
                                              eng::CallFunc::create([this] { showPanel(); })));
    scheduleOnce(
        [](float) {
            KRAnalytics::onEvent("cb_MiniGame", {}, 3);
            KRADManager::showIntersitital({{0, token(kTrackMiniGameResultInterstitial)}});
        },
        delay + 0.7f, "interstitial");
    return true;
}

void MiniGameGameOver::showPanel()
{
    if (okMenu != nullptr) okMenu->setEnabled(true);
    if (!hasNative || panelNode == nullptr) return;
    if (eng::Node* frame = panelNode->findDescendantByName("nativePanel")) {
        // The ad's place is measured here and not in init(), where the panel stands at a hundredth
        // of its size and the frame would convert to a point near the panel's centre.
        const eng::Vec2 at = frame->convertToWorldSpace(eng::Vec2::ZERO);
        const eng::Size fs = frame->getContentSize();
        KRADManager::showNativeAD(at.x, at.y, fs.width, fs.height, kNativeADLocationMiniGame,
                                  token(kTrackMiniGameResultNative));
    }
}

void MiniGameGameOver::delayShowNative()
{
    if (okMenu != nullptr) okMenu->setEnabled(true);
    if (!hasNative || panelNode == nullptr) return;
    // Unlike showPanel(), this takes a fixed rectangle measured from the panel's own origin and
    // needs no frame node in the layout.
    const eng::Vec2 at = panelNode->convertToWorldSpace(eng::Vec2(35 * sizeScale, 30 * sizeScale));
    KRADManager::showNativeAD(at.x, at.y, 240 * sizeScale, 180 * sizeScale, kNativeADLocationMiniGame,
                              token(kTrackMiniGameResultNative));
}

void MiniGameGameOver::onOk(eng::Ref*)
{
    // One press counts. The delegate is cleared before it is called, so ToResult() can't be
    // reached a second time through this layer, and the layer leaves its parent only after the
    // delegate has acted.
    if (done) return;
    done = true;
    MiniGameGameOverDelegate* d = delegate;
    delegate = nullptr;
    if (d != nullptr) d->ToResult();
    KRADManager::hideNativeAD();
    // The press comes from a menu inside this layer, so the layer leaves through the helper for
    // handlers instead of removing itself directly.
    leaveParentFromOwnHandler(this);
}

// --- pay-out

int MiniGameResult::payOut(int maxMoney, int maxScore, int score)
{
    if (score <= 0 || maxMoney <= 0) return 0;
    if (maxScore <= 0 || score >= maxScore) return maxMoney;
    const float share = static_cast<float>(maxMoney) / static_cast<float>(maxScore) * static_cast<float>(score);
    return std::max(0, std::min(maxMoney, static_cast<int>(share)));
}

// highScore goes in as the old best and comes out as the new one, so the caller can hand it
// straight to showResult(). Only a strictly higher score is stored; the pay-out depends on this
// round's score and not on the best.
int MiniGameResult::commonPayOut(const MiniGameBean& entry, int score, int& highScore)
{
    if (score > highScore) {
        highScore = score;
        MiniGameService::getInstance()->setIntegerForKey(entry.getKey(), highScore);
    }
    return payOut(entry.getMaxMoney(), entry.getMaxScore(), score);
}

void MiniGameResult::showResult(int score, int coins, int highScore)
{
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    eng::Node* result = scene(score, coins, highScore);
    // Building the result already counts the play and may use up a first reward, even when no
    // scene is running to show it on.
    if (running != nullptr && result != nullptr) running->addChild(result, 10);
}

// --- result

const char* MiniGameResult::trophyName(int medalLevel)
{
    switch (medalLevel) {
        case 2: return "COPPER";
        case 3: return "SLIVER";
        case 4: return "  GOLD";
        case 5: return "RAINBOW";
        default: return "";
    }
}

MiniGameResult* MiniGameResult::create()
{
    return eng::createObject<MiniGameResult>();
}

// Init() knows nothing of the round, so the fields are filled after create() and the panel is
// built last, from the finished values. Rewards are settled before that, because buildLayer()
// shows the coins and turns them into medal experience.
eng::Node* MiniGameResult::scene(int score, int coins, int highScore)
{
    MiniGameService* service = MiniGameService::getInstance();
    const MiniGameBean entry = MiniGameData::getInstance()->getMiniGameByID(service->getGlobleGameId());
    const std::string key = entry.getKey();
    // Each result counts as one play, in free play and in target mode alike.
    service->setIntegerForKey(key + "_PLAY_NUM", service->getIntegerForKey(key + "_PLAY_NUM", 0) + 1);
    MiniGameResult* result = create();
    if (result == nullptr) return nullptr;
    result->gameId = service->getGlobleGameId();
    result->score = std::max(0, score);
    result->coins = std::max(0, coins);
    result->highScore = std::max(0, highScore);
    result->targetScore = service->getTargetScore();
    // Equality counts: 120 points against a target of 120 reach it.
    result->reached = score >= service->getTargetScore();
    result->targetMode = service->isTargetMode();
    const MiniGameSetting setting = MiniGameData::getInstance()->getSetting();
    // The first reward is added once per game, and only to a round that pays something and reaches
    // the first target score: 30 coins with a reward of 100 become 130. The stored flag rules it
    // out afterwards.
    if (setting.isFirstReward && result->score >= entry.getFirstTargetScore() && result->coins > 0 &&
        !service->getBoolForKey(key + "_FIRST_REWARD", false)) {
        result->coins += std::max(0, entry.getFirstRewardMoney());
        service->setBoolForKey(key + "_FIRST_REWARD", true);
    } else if (setting.isDayFirst) {
        // The daily factor is tried only if the first reward was not given. A round that takes the
        // first reward leaves the day unmarked, so a later round that day can still get the
        // factor.
        const int today = MiniGameService::getDayNumber();
        if (service->getIntegerForKey(key + "_FIRST_DAY", 0) < today) {
            // The value multiplies the coins, despite its name: 40 coins and 1.5 give 60.
            // Fractions are cut off.
            result->coins = std::max(0, static_cast<int>(result->coins * entry.getDayFirstRewardDivided()));
            service->setIntegerForKey(key + "_FIRST_DAY", today);
        }
    }
    if (result->targetMode) {
        result->buildTargetLayer();
    } else {
        result->buildLayer();
    }
    return holdInNode(result, "MiniGameResult");
}

bool MiniGameResult::init()
{
    if (!eng::Layer::init()) return false;
    KRADManager::showBanner(false, true, "");
    popLayer = MINIGAMEUI::MiniGamePopLayer::createBackdrop();
    if (popLayer == nullptr) return false;
    addChild(popLayer);
    scheduleUpdate();
    return true;
}

void MiniGameResult::buildLayer()
{
    MiniGameService* service = MiniGameService::getInstance();
    const MiniGameBean entry = MiniGameData::getInstance()->getMiniGameByID(gameId);
    GameAnalyticsService::getInstance()->onMissionCompleted(GAMissionTypeMiniGameFree, entry.getTrackName());
    const float W = kMiniGameSizeDevice.width;

    // Both medals are created before the experience is added, so they show the level the player
    // had on entering; continueCeremony() makes the new one.
    currentMedal = service->createMedal(gameId, false);
    nextMedal = service->createMedal(gameId, true);
    // The whole part of this value counts levels and the fraction is the way to the next, so it
    // has to be read on both sides of addMedalExp(). Going from 1.8 to 2.3 is a level gained, with
    // the bar starting at 80 and ending at 30.
    const float before = service->getNowExpPercent(gameId);
    service->addMedalExp(gameId, coins);
    const float after = service->getNowExpPercent(gameId);
    levelUp = std::floor(after) > std::floor(before);
    // A hair added before truncating keeps 1.8 from showing as 79 percent.
    startPercent = std::min(99, static_cast<int>((before - std::floor(before)) * 100 + 1e-3f));
    endPercent = std::min(99, static_cast<int>((after - std::floor(after)) * 100 + 1e-3f));

    popLayer->setOpacity(196);
    if (eng::Sprite* bg = spriteOn(popLayer, "ui_bg.png", eng::Vec2(W / 2, 0))) bg->setAnchorPoint(eng::Vec2(0.5f, 0));
    friendGameType = KRSpread::getCurrentFriendGamesType();
    // Types 0 to 2 are the ones with a name and icon here; any other value means no promotion, and
    // the panel stands lower.
    hasFriendGame = friendGameType >= 0 && friendGameType <= 2;

    panel = eng::Sprite::create(common("gfbarnew.png"));
    if (panel == nullptr) return;
    panel->setName("resultPanel");
    const eng::Size p = panel->getContentSize();
    const float pw = p.width, ph = p.height;
    spriteOn(panel, "sc.png", eng::Vec2(pw / 2, ph * 0.89f));
    numberOn(panel, "time_", score, eng::Vec2(pw / 2, ph * 0.79f), kMiniGameAlignCenter, "resultScore");
    spriteOn(panel, "hs.png", eng::Vec2(pw / 2, ph * 0.72f));
    numberOn(panel, "time_", highScore, eng::Vec2(pw / 2, ph * 0.62f), kMiniGameAlignCenter, "resultBest");
    spriteOn(panel, "gem2.png", eng::Vec2(pw * 0.4f, ph * 0.52f));
    numberOn(panel, "hs_", coins, eng::Vec2(pw * 0.48f, ph * 0.47f), kMiniGameAlignLeft, "resultCoins");
    eng::Sprite* frame = spriteOn(panel, "ui_jsjd.png", eng::Vec2(pw / 2, ph * 0.37f));
    if (frame != nullptr) {
        const eng::Size fs = frame->getContentSize();
        if (currentMedal) {
            currentMedal->setPosition(
                eng::Vec2(pw / 2 - fs.width / 2 - currentMedal->getContentSize().width / 2, ph * 0.37f));
            panel->addChild(currentMedal, 10);
        }
        if (nextMedal) {
            nextMedal->setPosition(
                eng::Vec2(pw / 2 + fs.width / 2 + nextMedal->getContentSize().width / 2, ph * 0.37f));
            panel->addChild(nextMedal, 10);
        }
        medalBar = eng::ProgressTimer::create(eng::Sprite::create(common("ui_jsjd_1.png")));
        if (medalBar != nullptr) {
            medalBar->setName("medalBar");
            medalBar->setType(eng::ProgressTimer::Type::BAR);
            medalBar->setMidpoint(eng::Vec2(0, 0.5f));
            medalBar->setBarChangeRate(eng::Vec2(1, 0));
            medalBar->setPercentage(startPercent);
            medalBar->setPosition(eng::Vec2(fs.width / 2, fs.height / 2));
            frame->addChild(medalBar);
            // With a level gained the bar first fills to 100, and the ceremony later empties it
            // and runs it up to endPercent. It moves at 60 percent a second: from 80 to 100 takes
            // a third of a second.
            const float to = levelUp ? 100.0f : static_cast<float>(endPercent);
            medalBar->runAction(
                eng::Sequence::create(eng::DelayTime::create(0.4f),
                                      eng::ProgressFromTo::create((to - startPercent) / 60.0f, startPercent, to),
                                      eng::CallFunc::create([this] { levelUp ? startCeremony() : normalFinish(); })));
        }
    }
    quitButton = eng::MenuItemImage::create(common("quit1.png"), common("quit2.png"), [this](eng::Ref* s) { Quit(s); });
    if (quitButton != nullptr) {
        quitButton->setName("resultQuitButton");
        quitButton->setPosition(eng::Vec2(pw / 2, -ph * 0.1f));
        // The button starts at scale zero and is grown by normalFinish() or showFriendGame(),
        // after the bar or ceremony has run.
        quitButton->setScale(0);
        quitMenu = eng::Menu::create(quitButton);
        quitMenu->setPosition(eng::Vec2::ZERO);
        quitMenu->setScale(0.7f);
        panel->addChild(quitMenu);
    }
    const float fit = placePanel();
    panel->runAction(eng::ScaleTo::create(0.3f, fit));
}

// Stands the panel above the friend-game promotion (its icon's height, 1.3 times with a friend
// game), small, on the pop layer; the scale it grows to fits between the banner and the top.
float MiniGameResult::placePanel()
{
    const float W = kMiniGameSizeDevice.width, H = kMiniGameSizeDevice.height;
    const float ph = panel->getContentSize().height;
    const float k = hasFriendGame ? 1.3f : 1.0f;
    float i = 0;
    // A missing icon counts as height 0, which lowers the panel and leaves more room for it.
    if (eng::Sprite* icon = eng::Sprite::create(common("ui_ic_2.png"))) i = icon->getContentSize().height;
    panel->setPosition(eng::Vec2(W / 2, ph / 2 + k * i));
    panel->setScale(0.3f);
    popLayer->addChild(panel);
    // The panel is never enlarged beyond its own size. With a height of 1000, a banner of 100, an
    // icon of 200 under a friend game and a panel of 800, the scale is (1000 - 100 - 260) / 800 =
    // 0.8.
    return std::min(1.0f, (H - KRAD::getAdHeight() - k * i) / ph);
}

// The target panel: success or failure, the score against the target, done and restart, and
// the friend-game promotion. It stands and scales in where the free-play panel does, so the
// promotion below it stays clear.
void MiniGameResult::buildTargetLayer()
{
    popLayer->setOpacity(196);
    friendGameType = KRSpread::getCurrentFriendGamesType();
    hasFriendGame = friendGameType >= 0 && friendGameType <= 2;
    panel = eng::Sprite::create(common("resultBar.png"));
    if (panel == nullptr) return;
    panel->setName("targetPanel");
    const eng::Size p = panel->getContentSize();
    const float pw = p.width, ph = p.height;
    if (eng::Sprite* verdict = spriteOn(panel, reached ? "success.png" : "failed.png", eng::Vec2(pw / 2, ph * 0.84f)))
        verdict->setName(reached ? "targetSuccess" : "targetFailed");
    spriteOn(panel, "score.png", eng::Vec2(pw / 2, ph * 0.68f));
    numberOn(panel, "time_", score, eng::Vec2(pw / 2, ph * 0.58f), kMiniGameAlignCenter, "targetResultScore");
    spriteOn(panel, "targetscore.png", eng::Vec2(pw / 2, ph * 0.46f));
    numberOn(panel, "time_", targetScore, eng::Vec2(pw / 2, ph * 0.36f), kMiniGameAlignCenter, "targetResultTarget");
    auto* done =
        eng::MenuItemImage::create(common("rdone1.png"), common("rdone2.png"), [this](eng::Ref* s) { Quit(s); });
    auto* again = eng::MenuItemImage::create(common("re1.png"), common("re2.png"), [this](eng::Ref* s) { Restart(s); });
    // Only buttons that could be created go into the menu, so one missing picture doesn't take the
    // other button away.
    std::vector<eng::MenuItem*> buttons;
    if (done != nullptr) {
        done->setName("targetQuitButton");
        done->setPosition(eng::Vec2(pw * 0.28f, ph * 0.14f));
        buttons.push_back(done);
    }
    if (again != nullptr) {
        again->setName("targetRestartButton");
        again->setPosition(eng::Vec2(pw * 0.72f, ph * 0.14f));
        buttons.push_back(again);
    }
    eng::Menu* menu = eng::Menu::createWithArray(buttons);
    menu->setPosition(eng::Vec2::ZERO);
    panel->addChild(menu);
    const float fit = placePanel();
    panel->runAction(eng::Sequence::create(eng::ScaleTo::create(0.3f, fit), eng::CallFunc::create([this] {
                                               // The promotion waits until the panel has finished
                                               // growing. This panel doesn't set quitButton, one
                                               // reason why showFriendGame() tests it before use.
                                               if (hasFriendGame) showFriendGame();
                                           })));
}

void MiniGameResult::update(float)
{
    // Counts frames to hold off early taps. At 30 the count is set back to 29 once, so it passes
    // 30 a second time and first reaches 31 on the 32nd frame, which is when Quit() and Restart()
    // begin to respond.
    ++frameCount;
    if (frameCount == 30 && !buttonsLive) {
        buttonsLive = true;
        frameCount = 29;
    }
}

void MiniGameResult::normalFinish()
{
    if (hasFriendGame) {
        // The promotion grows the quit button itself, after its own entrance, so nothing more is
        // started here.
        showFriendGame();
        return;
    }
    if (quitButton) quitButton->runAction(eng::ScaleTo::create(0.3f, 1.0f));
}

void MiniGameResult::startCeremony()
{
    if (panel == nullptr) return;
    MiniGameService* service = MiniGameService::getInstance();
    // The experience was added in buildLayer(), so this is already the level just gained.
    const int newLevel = service->getMedalLevle(gameId, false);
    const eng::Size p = panel->getContentSize();
    const float H = kMiniGameSizeDevice.height;
    // The big medal takes the next medal's place. That one is hidden and not removed, because its
    // position and size are still needed here and in continueCeremony().
    if (nextMedal) nextMedal->setVisible(false);
    ceremonyLayer = MINIGAMEUI::MiniGamePopLayer::create();
    if (ceremonyLayer == nullptr) return;
    ceremonyLayer->setName("ceremonyLayer");
    ceremonyLayer->setIsSelfDismiss(false);
    ceremonyLayer->ignoreAnchorPointForPosition(false);
    ceremonyLayer->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    ceremonyLayer->setPosition(eng::Vec2(p.width / 2, H / 2 - 125 * sizeScale));
    ceremonyLayer->setOpacity(0);
    panel->addChild(ceremonyLayer, 5);
    const eng::Size ls = ceremonyLayer->getContentSize();
    if (eng::Sprite* face = eng::Sprite::create(common("gfbarnew.png"))) {
        // An invisible button stretched over the whole ceremony layer, so a tap anywhere on it
        // goes on. Taps before tapAllowed is set are ignored by continueCeremony().
        auto* tapArea = eng::MenuItemSprite::create(face, nullptr, nullptr, [this](eng::Ref*) { continueCeremony(); });
        tapArea->setName("ceremonyContinue");
        tapArea->setOpacity(0);
        tapArea->setScale(ls.width / face->getContentSize().width, ls.height / face->getContentSize().height);
        tapArea->setPosition(eng::Vec2(ls.width / 2, ls.height / 2));
        eng::Menu* menu = eng::Menu::create(tapArea);
        menu->setPosition(eng::Vec2::ZERO);
        ceremonyLayer->addChild(menu);
    }
    // Picture numbers run one behind the levels: level 3 shows ui_jbb_2.png. Levels 1 and 2 both
    // use the first picture.
    bigMedal = eng::Sprite::create(common("ui_jbb_" + std::to_string(std::max(1, newLevel - 1)) + ".png"));
    if (bigMedal != nullptr) {
        bigMedal->setName("bigMedal");
        const eng::Vec2 where = nextMedal ? nextMedal->getPosition() : eng::Vec2(p.width / 2, p.height * 0.37f);
        bigMedal->setPosition(where);
        // Starts at the width of the medal it replaces, so it seems to be that medal growing as it
        // moves to the middle.
        if (nextMedal) bigMedal->setScale(nextMedal->getContentSize().width / bigMedal->getContentSize().width);
        panel->addChild(bigMedal, 10);
        bigMedal->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.5f), eng::EaseBackOut::create(eng::Spawn::create(
                                              eng::ScaleTo::create(1.0f, 1.0f),
                                              eng::MoveTo::create(1.0f, eng::Vec2(p.width / 2, p.height * 0.37f))))));
        const eng::Size bs = bigMedal->getContentSize();
        if (eng::Sprite* glow = spriteOn(bigMedal, "ui_sgt.png", eng::Vec2(bs.width / 2, bs.height / 2), -1)) {
            glow->setScale(0);
            glow->runAction(eng::ScaleTo::create(0.1f, 1.0f));
            glow->runAction(eng::RepeatForever::create(eng::RotateBy::create(6.0f, 360)));
        }
    }
    ceremonyLayer->runAction(eng::Sequence::create(
        eng::FadeTo::create(0.5f, 255), eng::DelayTime::create(0.95f), eng::CallFunc::create([this, newLevel, ls] {
            // Reached 1.45 s into the ceremony, just before the big medal settles at 1.5 s.
            tapAllowed = true;
            if (bigMedal != nullptr) {
                const eng::Size bs = bigMedal->getContentSize();
                const float speeds[] = {30, 45, 35};
                // Three sparkles stand at 0.3, 0.5 and 0.7 of the medal's width, each turning at
                // its own speed. As children of the medal they move with it and go when
                // continueCeremony() clears its children.
                for (int n = 0; n < 3; ++n) {
                    eng::Sprite* sparkle =
                        spriteOn(bigMedal, "ui_ssgt.png", eng::Vec2(bs.width * (0.3f + 0.2f * n), bs.height * 0.7f));
                    if (sparkle == nullptr) continue;
                    sparkle->runAction(eng::RepeatForever::create(
                        eng::Sequence::create(eng::ScaleTo::create(0.5f, 1.2f), eng::ScaleTo::create(0.5f, 1.0f))));
                    sparkle->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, speeds[n])));
                }
            }
            const std::string font = getFont("Berlin Sans FB Demi");
            const float ad = KRAD::getAdHeight();
            const eng::Size square(250 * sizeScale, 250 * sizeScale);
            eng::Label* name = eng::Label::createWithTTF(std::string(trophyName(newLevel)) + " TROPHY!", font,
                                                         25 * sizeScale, square, eng::TextHAlignment::CENTER);
            // The height of the name places both lines of text; if the label could not be made it
            // counts as 0 and the second line stands directly under the banner.
            const float t = name ? name->getContentSize().height : 0.0f;
            if (name) {
                name->setName("trophyName");
                name->setPosition(eng::Vec2(ls.width / 2, ls.height - ad - 0.6f * t));
                ceremonyLayer->addChild(name);
            }
            if (eng::Label* earned = eng::Label::createWithTTF("You earned a", font, 25 * sizeScale, square,
                                                               eng::TextHAlignment::CENTER)) {
                earned->setPosition(eng::Vec2(ls.width / 2, ls.height - ad - 0.45f * t));
                ceremonyLayer->addChild(earned);
            }
            if (eng::Label* bonus =
                    eng::Label::createWithTTF("+" + std::to_string(kCeremonyBonus), font, 35 * sizeScale)) {
                bonus->setColor(eng::Color3B(240, 230, 0));
                bonus->setPosition(eng::Vec2(ls.width * 0.45f, ls.height * 0.2f));
                ceremonyLayer->addChild(bonus);
            }
            if (eng::Sprite* gem = spriteOn(ceremonyLayer, "gem1.png", eng::Vec2(ls.width * 0.62f, ls.height * 0.2f)))
                gem->setScale(1.2f);
            // The bonus must be added before upLoadData(), which pays once and ignores later
            // changes to coins. It doesn't count toward the medal, whose experience was added in
            // buildLayer().
            coins += kCeremonyBonus;
            upLoadData();
        })));
}

void MiniGameResult::continueCeremony()
{
    // Besides early taps this stops a repeated one, which would add a second new medal and start
    // the bar again.
    if (!tapAllowed || ceremonyDone) return;
    tapAllowed = false;
    ceremonyDone = true;
    normalFinish();
    if (ceremonyLayer != nullptr) {
        ceremonyLayer->setVisible(false);
        // The tap's own button sits inside this layer and its callback is still running, so the
        // layer is hidden at once and leaves through the handler helper. The pointer is cleared
        // because the layer may be gone afterwards.
        leaveParentFromOwnHandler(ceremonyLayer);
        ceremonyLayer = nullptr;
    }
    if (bigMedal != nullptr) {
        // Glow and sparkles go first, so the bare medal shrinks onto the current one and covers it
        // at the same width.
        bigMedal->removeAllChildren();
        const eng::Vec2 home = currentMedal ? currentMedal->getPosition() : bigMedal->getPosition();
        const float scale = currentMedal && bigMedal->getContentSize().width > 0
                                ? currentMedal->getContentSize().width / bigMedal->getContentSize().width
                                : 1.0f;
        bigMedal->runAction(eng::Spawn::create(eng::MoveTo::create(0.5f, home), eng::ScaleTo::create(0.5f, scale)));
    }
    if (medalBar != nullptr) {
        // The wait lets the medal land, which takes 0.5 s, before the bar empties and then fills
        // to the share of the new level.
        medalBar->runAction(eng::Sequence::create(eng::DelayTime::create(0.55f),
                                                  eng::ProgressFromTo::create(0.5f, 100, 0),
                                                  eng::ProgressFromTo::create(0.5f, 0, endPercent)));
    }
    if (panel != nullptr) {
        // Asked for again after the experience was added, so this is the medal that follows the
        // level just reached; it appears where the hidden one stood.
        if (eng::Sprite* medal = MiniGameService::getInstance()->createMedal(gameId, true)) {
            medal->setName("newNextMedal");
            medal->setPosition(nextMedal ? nextMedal->getPosition() : eng::Vec2::ZERO);
            medal->setScale(0);
            panel->addChild(medal, 10);
            medal->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::ScaleTo::create(0.3f, 1.0f)));
        }
    }
}

void MiniGameResult::showFriendGame()
{
    // Keeps the index inside the two three-entry arrays whatever the stored type is. The icons
    // have their own order: type 0 uses ui_ic_2.png.
    const int type = std::min(2, std::max(0, friendGameType));
    const char* icons[] = {"ui_ic_2.png", "ui_ic_3.png", "ui_ic_1.png"};
    const std::string name = kFriendGameNames[type];
    GameAnalyticsService::getInstance()->showFriendGame(name);
    const float W = kMiniGameSizeDevice.width;
    auto open = [this, name](eng::Ref*) {
        GameAnalyticsService::getInstance()->TriggerFriendGame(name);
        KRSpread::openFriendGamesAdType(friendGameType);
    };
    auto* icon = eng::MenuItemImage::create(common(icons[type]), common(icons[type]), open);
    auto* over = eng::MenuItemImage::create(common("gfbarnew.png"), common("gfbarnew.png"), open);
    // Without both pictures there is no promotion, so the quit button is brought up at once and
    // the player isn't left waiting for it.
    if (icon == nullptr || over == nullptr) {
        if (quitButton) quitButton->runAction(eng::ScaleTo::create(0.3f, 1.0f));
        return;
    }
    icon->setName("friendGameButton");
    over->setName("friendGameCover");
    const eng::Size is = icon->getContentSize();
    icon->setAnchorPoint(eng::Vec2(0.5f, 0));
    // The icon starts one full height below the edge and is moved up by that same height, so it
    // ends standing on the bottom.
    icon->setPosition(eng::Vec2(W / 2, -is.height));
    icon->setScale(0);
    if (eng::Sprite* shine = spriteOn(icon, "ui_shine_1.png", eng::Vec2(is.width / 2, 0))) {
        shine->setPositionY(shine->getContentSize().height / 2);
        eng::Animation* animation = eng::Animation::create();
        animation->addSpriteFrameWithFile(common("ui_shine_2.png"));
        animation->addSpriteFrameWithFile(common("ui_shine_3.png"));
        animation->setDelayPerUnit(0.5f);
        shine->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
    }
    eng::Sprite* play = spriteOn(icon, "ui_playbtn.png", eng::Vec2(is.width * 0.15f, is.height * 0.8f));
    if (play) {
        play->setAnchorPoint(eng::Vec2(1.0f, 0.1f));
        play->setScale(0);
    }
    // The cover is transparent but still takes taps. Its top edge lies at 1.2 times the icon's
    // height, so a tap a little above the icon opens the promotion too.
    over->setOpacity(0);
    over->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    over->setPosition(eng::Vec2(W / 2, is.height * 1.2f));
    eng::Menu* menu = eng::Menu::create(icon, over);
    menu->setPosition(eng::Vec2::ZERO);
    popLayer->addChild(menu, 1);
    icon->runAction(eng::EaseBackOut::create(
        eng::Spawn::create(eng::MoveBy::create(0.7f, eng::Vec2(0, is.height)), eng::ScaleTo::create(0.7f, 1.0f))));
    if (play) {
        play->runAction(eng::Sequence::create(
            eng::DelayTime::create(1.0f), eng::ScaleTo::create(0.3f, 1.0f), eng::CallFunc::create([this, play] {
                // The quit button follows once the play sign has grown, 1.3 s after the promotion
                // began to appear.
                if (quitButton) quitButton->runAction(eng::ScaleTo::create(0.3f, 1.0f));
                play->runAction(eng::RepeatForever::create(
                    eng::Sequence::create(eng::ScaleTo::create(0.5f, 0.9f), eng::ScaleTo::create(0.5f, 1.0f))));
            })));
    }
}

void MiniGameResult::upLoadData()
{
    // The ceremony, Quit() and Restart() all come through here, so the flag keeps a round from
    // being paid twice. It also fixes the sum: whatever is to be paid must be in coins before the
    // first call.
    if (credited) return;
    credited = true;
    MiniGameUtil::addToBalance(coins);
    MiniGameService::getInstance()->setGetCoin(coins);
}

void MiniGameResult::Quit(eng::Ref*)
{
    // Ignores taps until update() has counted past 30, and any tap after one that has already led
    // away from this screen.
    if (frameCount <= 30 || quitting) return;
    quitting = true;
    if (quitButton) quitButton->setEnabled(false);
    playMiniGameButtonSound();
    // The coins are paid before the scene goes, since this layer goes with it.
    upLoadData();
    auto* director = eng::Director::getInstance();
    if (targetMode) {
        // The target mode's owner hears whether the goal was reached (the service's own
        // callback ends target mode), and the player goes back to where the story was.
        if (MiniGamePropInfo* prop = MiniGameService::getInstance()->getTargetModeInfo())
            prop->TargerEnvenCallback(reached);
        director->popToRootScene();
        return;
    }
    // Free play goes back one scene, to the one the game was opened from.
    director->popScene();
}

void MiniGameResult::Restart(eng::Ref*)
{
    if (frameCount <= 30 || quitting) return;
    MiniGameService* service = MiniGameService::getInstance();
    eng::Scene* fresh = service->createGameScene(gameId);
    // The new scene is tested before quitting is set, so if it can't be created both buttons go on
    // working and nothing has been paid or reported.
    if (fresh == nullptr) return;
    quitting = true;
    playMiniGameButtonSound();
    GameAnalyticsService::getInstance()->onMissionBegin(GAMissionTypeMiniGameTarget,
                                                        service->getTargetModelLevelString());
    upLoadData();
    // The result lies on the game's own scene: a fresh round takes that scene's place. (Popping
    // first would replace the scene below, the one target mode was started from, or the
    // root itself.)
    eng::Director::getInstance()->replaceScene(fresh);
}

void MiniGameResult::initGameOver()
{
    eng::Sprite* over =
        spriteOn(popLayer, "gameOver.png", eng::Vec2(kMiniGameSizeDevice.width / 2, kMiniGameSizeDevice.height / 2));
    if (over != nullptr) {
        over->setScale(0.3f);
        // The picture grows for a second and then fades over half a second, while the backdrop
        // darkens from clear to 150 in the first half second.
        over->runAction(eng::Sequence::create(eng::ScaleTo::create(1.0f, 1.2f), eng::FadeOut::create(0.5f)));
    }
    popLayer->setOpacity(0);
    popLayer->runAction(eng::FadeTo::create(0.5f, 150));
}
