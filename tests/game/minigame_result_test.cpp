// The end of a mini-game round: the pay-out rule, the result screen's buttons and its
// crediting, the medal level-up ceremony and its bonus.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "MiniGames/Shell/MiniGameResult.h"
#include "engine/eng.h"
#include "support/minigame_env.h"
#include "template/jni/KRJni.h"
#include "template/services/GameDiamondService.h"
#include "template/services/KRAnalytics.h"

namespace {

using minigame_test::MiniGameScreens;

// A score earns its share of the cap, maxMoney * score / maxScore, with the fraction dropped: 30 *
// 7 / 20 = 10.5 pays 10, and 5 * 59 / 60 pays 4 although the score is one short of the maximum.
// Scores at or above maxScore pay the cap. With a maxScore of zero or below there is no share to
// take, so a positive score pays the whole cap and a zero score nothing.
TEST(MiniGamePayOut, FollowsTheCapAndTheMaxScore)
{
    struct {
        int maxMoney, maxScore, score, coins;
    } cases[] = {
        {30, 20, 10, 15}, {30, 20, 7, 10}, {30, 20, 25, 30}, {30, 20, 20, 30},  // share, truncated, cap
        {30, 0, 5, 30},   {30, 0, 0, 0},   {30, -4, 3, 30},                     // no max score
        {30, 20, 0, 0},   {30, 20, -6, 0}, {0, 20, 10, 0},   {5, 60, 59, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MiniGameResult::payOut(c.maxMoney, c.maxScore, c.score), c.coins)
            << c.maxMoney << "/" << c.maxScore << " score " << c.score;
    }
}

// EXPECT_STREQ compares character by character, so spelling, capitals and the two spaces before
// GOLD are part of the expected result. Changing one of these strings in the code means changing
// it here too.
TEST(MiniGamePayOut, TrophiesAndFontsHaveTheirNames)
{
    EXPECT_STREQ(MiniGameResult::trophyName(2), "COPPER");
    EXPECT_STREQ(MiniGameResult::trophyName(3), "SLIVER");
    EXPECT_STREQ(MiniGameResult::trophyName(4), "  GOLD");
    EXPECT_STREQ(MiniGameResult::trophyName(5), "RAINBOW");
    EXPECT_EQ(getFont("Impact"), "Impact.ttf");
    EXPECT_EQ(getFont("LHF Bell Boy"), "LHF_Bell_Boy.ttf");
    EXPECT_EQ(getFont("MicrosoftNewTaiLue-Bold"), "NTAILUB.TTF");
    EXPECT_EQ(getFont("Berlin Sans FB Demi"), "");
}

class MiniGameResultScreen : public MiniGameScreens {
protected:
    MiniGameResult* showResult(int score, int coins)
    {
        openStandInGame();
        MiniGameResult::showResult(score, coins, score);
        step();
        return layerOf<MiniGameResult>();
    }
    static int diamonds() { return GameDiamondService::getInstance()->getDiamondCount(); }
    static std::string runningName() { return running() ? running()->getName() : std::string(); }
};

// Quit is refused until the result has been up for 32 frames, and the refused call must neither
// pay nor leave the game. The first accepted call pays at once, 20 + 3 = 23 diamonds, while the
// scene changes on the following step.
TEST_F(MiniGameResultScreen, QuitCreditsOnceAndOnlyFromThe32ndFrame)
{
    MiniGameResult* result = showResult(30, 3);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(stored("GAME_TWO_HIGHSCORE_PLAY_NUM"), 1);
    step(29);  // 30 frames in all
    result->Quit(nullptr);
    step();
    EXPECT_EQ(runningName(), "game");
    EXPECT_EQ(diamonds(), 20);
    step(1);
    result->Quit(nullptr);  // the 32nd frame
    // Still in the same frame, before the scene has changed: the credited state has to stop this
    // second call from paying another 3.
    result->Quit(nullptr);
    EXPECT_TRUE(result->isCredited());
    EXPECT_EQ(diamonds(), 23);
    step();
    EXPECT_EQ(runningName(), "menu");
    EXPECT_EQ(MiniGameService::getInstance()->getGetCoin(), 3);
    EXPECT_EQ(diamonds(), 23);
}

// Score and coins are each raised to zero before being shown or paid, so -5 reads "0" and -2 takes
// nothing from the player. The medal experience also stays at 0.
TEST_F(MiniGameResultScreen, ANegativeScoreShowsZeroAndPaysNothing)
{
    MiniGameResult* result = showResult(-5, -2);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getShownScore(), 0);
    EXPECT_EQ(result->getCoins(), 0);
    auto* label = dynamic_cast<MiniGameImageLabelSprite*>(find("resultScore"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getText(), "0");
    EXPECT_EQ(stored("game2nowexp"), 0);
}

// Follows a medal level-up from start to end. The stored 8 of 10 starts the bar at 80 percent;
// filling it opens the ceremony, whose bonus of 50 joins the 12 coins to make 62. The credit is
// made during the ceremony, 20 + 62 = 82 diamonds, so the later quit must not pay again.
TEST_F(MiniGameResultScreen, ALevelUpPaysItsBonusWithTheCoinsOnce)
{
    MiniGameService::getInstance()->setIntegerForKey("game2nowexp", 8);  // 2 short of the first medal
    MiniGameResult* result = showResult(30, 12);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isLevelUp());
    EXPECT_EQ(result->getStartPercent(), 80);
    wait(0.8f);  // the bar fills to 100
    ASSERT_NE(result->getCeremonyLayer(), nullptr);
    EXPECT_FALSE(result->isTapAllowed());
    // The tap does reach the button, hence true, but the ceremony ignores it while taps are not
    // yet allowed. The next line is the real check.
    EXPECT_TRUE(eng::input::tapNode("ceremonyContinue"));  // too early: nothing
    EXPECT_NE(result->getCeremonyLayer(), nullptr);
    wait(1.6f);
    EXPECT_TRUE(result->isTapAllowed());
    EXPECT_EQ(result->getCoins(), 62);
    EXPECT_EQ(diamonds(), 82);
    auto* name = dynamic_cast<eng::Label*>(find("trophyName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "COPPER TROPHY!");
    ASSERT_TRUE(eng::input::tapNode("ceremonyContinue"));
    step();
    EXPECT_EQ(result->getCeremonyLayer(), nullptr);
    // Once the ceremony is closed the bar goes on to its final percentage, which needs its own
    // time before it can be compared.
    wait(1.7f);
    EXPECT_FLOAT_EQ(result->getMedalBar()->getPercentage(), result->getEndPercent());
    ASSERT_TRUE(eng::input::tapNode("resultQuitButton"));
    step();
    // Unchanged from the value seen during the ceremony: quitting leaves the screen without a
    // second credit.
    EXPECT_EQ(diamonds(), 82);
    EXPECT_EQ(MiniGameService::getInstance()->getGetCoin(), 62);
}

// Counts the calls instead of opening a result, so the test can tell exactly one report from none
// or several.
struct StandInGame : MiniGameGameOverDelegate {
    int results = 0;
    void ToResult() override { ++results; }
};

// The game over: after d + 0.7 s the "cb_MiniGame" event (kind 3) and an interstitial with its
// token; its OK button comes after d + 0.3 s. d is 2 s for the party of a reached target, else 0.
TEST_F(MiniGameResultScreen, TheGameOverAsksForItsInterstitialAfterItsDelay)
{
    // Both flags are needed for the 2 s party. The two mixed rows prove that a target alone, or a
    // reached flag left without a target, adds no delay.
    const struct {
        bool target, reached;
        float delay;
    } rows[] = {{false, false, 0}, {false, true, 0}, {true, false, 0}, {true, true, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "target " << row.target << " reached " << row.reached);
        // Scenes and logged calls from the previous row would otherwise be found by the lookups
        // and added to the counts below.
        eng::Director::getInstance()->reset();
        KRJavaCallLog::clear();
        MiniGameService* service = MiniGameService::getInstance();
        // The mode and the reached flag are set before the game over is shown, as they decide its
        // delay and sound.
        service->setTargetModeInfo(row.target ? MiniGamePropInfo::create() : nullptr);
        service->setReachTarger(row.reached);
        eng::Scene* game = openStandInGame();
        StandInGame delegate;
        ASSERT_TRUE(MiniGameGameOver::showOn(game, &delegate));
        auto cbEvents = [] {
            size_t n = 0;
            for (const KRJavaCall& call : KRJavaCallLog::calls()) {
                // The comparison yields 0 or 1, so matching calls are summed. Both the method and
                // its complete argument list must match; other events in the log do not count.
                n += call.method == "onEvent" && call.args == std::vector<std::string>{"cb_MiniGame", "flags=3"};
            }
            return n;
        };
        MiniGameGameOver* over = layerOf<MiniGameGameOver>();
        ASSERT_NE(over, nullptr);
        // The waits add up to bracket each moment from both sides: d + 0.28 and d + 0.32 around
        // the button's 0.3 s, then d + 0.67 and d + 0.72 around the 0.7 s of the event. For the
        // party row that is 2.28, 2.32, 2.67 and 2.72 s. Changing one wait shifts all those after
        // it.
        wait(row.delay + 0.28f);
        EXPECT_FALSE(over->getOkMenu()->isEnabled());
        wait(0.04f);
        EXPECT_TRUE(over->getOkMenu()->isEnabled());
        wait(0.35f);  // d + 0.67 s
        EXPECT_EQ(cbEvents(), 0u);
        EXPECT_EQ(javaCalls("showInterstritial"), 0u);
        wait(0.05f);
        EXPECT_EQ(cbEvents(), 1u);
        ASSERT_EQ(javaCalls("showInterstritial"), 1u);
        for (const KRJavaCall& call : KRJavaCallLog::calls()) {
            if (call.method == "showInterstritial") {
                EXPECT_EQ(call.args,
                          std::vector<std::string>{KRAnalytics::getToken(static_cast<QelvoTrackConst>(20), -1)});
            }
        }
        EXPECT_EQ(effects("sound/MiniGames/Common/crowd_happy.mp3"), row.target && row.reached ? 1u : 0u);
        // Clears the recorded sounds so that one row's cheer is not counted in the next.
        eng::AudioEngine::getInstance()->reset();
        ASSERT_TRUE(eng::input::tapNode("okButton"));
        EXPECT_EQ(delegate.results, 1);
        // The service is shared by the whole test program, so target mode must not leak into later
        // rows or tests.
        service->setTargetModeInfo(nullptr);
        service->setReachTarger(false);
    }
}

// The balance the result credits: diamonds when the catalogue pays diamonds, gold otherwise;
// the other balance is left alone, and the menu counts the balance it pays in.
TEST_F(MiniGameResultScreen, TheResultCreditsTheCurrencyTheCataloguePays)
{
    // Type 1 pays diamonds and type 2 gold. Both passes run in one test, so the starting balances
    // are read anew in each and the checks compare differences, not fixed totals.
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        MiniGameSetting setting;
        setting.calculationType = type;
        MiniGameData::getInstance()->initGame("GameData/MiniGameInfo.csv", setting);
        MiniGameService* service = MiniGameService::getInstance();
        // Set again in each pass, because experience gained in the first round would carry over
        // and a level-up would add its bonus to the 7 coins.
        service->setIntegerForKey("game2nowexp", 0);  // no medal, no ceremony bonus
        const int diamonds = GameDiamondService::getInstance()->getDiamondCount();
        const int gold = service->getIntegerForKey("PROJECT_GAME_GOLD", 0);
        eng::Director::getInstance()->reset();
        MiniGameResult* result = showResult(30, 7);
        ASSERT_NE(result, nullptr);
        wait(2.5f);  // the bar fills and the quit button grows in
        ASSERT_TRUE(eng::input::tapNode("resultQuitButton"));
        ASSERT_TRUE(result->isCredited());
        // Reading the balances back after a restart shows that the credit was stored at quit, not
        // just held in memory.
        restartStore();  // flushed at once
        EXPECT_EQ(GameDiamondService::getInstance()->getDiamondCount(), diamonds + (type == 1 ? 7 : 0));
        EXPECT_EQ(service->getIntegerForKey("PROJECT_GAME_GOLD", 0), gold + (type == 1 ? 0 : 7));
        EXPECT_EQ(MiniGameUtil::getBalance(), type == 1 ? diamonds + 7 : gold + 7);
    }
}

// The gold balance is never negative, and a credit stops at the top of int: damage to the
// stored value never turns a pay-out into a debt or an overflow.
TEST_F(MiniGameResultScreen, GoldBalanceStaysBetweenZeroAndTheTopOfInt)
{
    MiniGameSetting setting;
    setting.calculationType = 2;
    MiniGameData::getInstance()->initGame("GameData/MiniGameInfo.csv", setting);
    MiniGameService* service = MiniGameService::getInstance();
    // A stored -50 counts as an empty balance: it reads 0, refuses to spend even 1, and a credit
    // of 7 gives 7 rather than -43.
    service->setIntegerForKey("PROJECT_GAME_GOLD", -50);
    EXPECT_EQ(MiniGameUtil::getBalance(), 0);
    EXPECT_FALSE(MiniGameUtil::spendFromBalance(1));
    MiniGameUtil::addToBalance(7);
    EXPECT_EQ(service->getIntegerForKey("PROJECT_GAME_GOLD", 0), 7);
    // Only 2 below the top, so adding 7 must stop at INT_MAX; plain signed addition would
    // overflow, which is undefined behaviour in C++.
    service->setIntegerForKey("PROJECT_GAME_GOLD", INT_MAX - 2);
    MiniGameUtil::addToBalance(7);
    EXPECT_EQ(service->getIntegerForKey("PROJECT_GAME_GOLD", 0), INT_MAX);
}

// Target mode: the result shows the target panel; done tells the target's owner whether the
// goal was reached and goes back to the root scene; restart deals a fresh round in its place.
class MiniGameTargetPanel : public MiniGameResultScreen {
protected:
    void SetUp() override
    {
        MiniGameResultScreen::SetUp();
        prop = MiniGamePropInfo::create();
        prop->retain();  // across the rounds of a test
        // Records the answer and ends target mode. A test running several rounds must therefore
        // hand prop to the service again before each one.
        prop->setCallbackEvent([this](MiniGamePropInfo*, bool reached) {
            heard.push_back(reached);
            MiniGameService::getInstance()->setTargetModeInfo(nullptr);  // as the service's own does
        });
        MiniGameService::getInstance()->setTargetModeInfo(prop);
        MiniGameService::getInstance()->setTargetModelLevelString("Level3");
    }
    void TearDown() override
    {
        // The service is told to forget prop before the reference taken in SetUp is given up, and
        // the base class clean-up runs last.
        MiniGameService::getInstance()->setTargetModeInfo(nullptr);
        prop->release();
        MiniGameResultScreen::TearDown();
    }
    // A missing label gives a text that no score can equal, so the comparison fails with a
    // readable message instead of dereferencing null.
    static std::string shown(const char* name)
    {
        auto* label = dynamic_cast<MiniGameImageLabelSprite*>(find(name));
        return label != nullptr ? label->getText() : std::string("<none>");
    }
    MiniGamePropInfo* prop = nullptr;
    std::vector<bool> heard;
};

TEST_F(MiniGameTargetPanel, DoneReportsTheGoalAndReturnsToTheRoot)
{
    struct Case {
        int score, target;
        bool reached;
    };
    // Equalling the target counts as reaching it, 30 of 30, while one point less does not.
    for (const Case c : {Case{30, 30, true}, Case{29, 30, false}, Case{0, 1, false}}) {
        SCOPED_TRACE(::testing::Message() << c.score << " of " << c.target);
        eng::Director::getInstance()->reset();
        heard.clear();
        // Needed from the second pass on, since the callback of the previous round cleared it.
        MiniGameService::getInstance()->setTargetModeInfo(prop);
        MiniGameService::getInstance()->setTargetScore(c.target);
        const int before = diamonds();
        MiniGameResult* result = showResult(c.score, 3);
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(result->isTargetPanel());
        EXPECT_NE(find("targetPanel"), nullptr);
        EXPECT_EQ(find("resultPanel"), nullptr) << "not the free-play panel";
        EXPECT_NE(find(c.reached ? "targetSuccess" : "targetFailed"), nullptr);
        EXPECT_EQ(find(c.reached ? "targetFailed" : "targetSuccess"), nullptr);
        EXPECT_EQ(shown("targetResultScore"), std::to_string(c.score));
        EXPECT_EQ(shown("targetResultTarget"), std::to_string(c.target));
        EXPECT_NE(find("targetRestartButton"), nullptr);
        // With the step inside showResult this makes 31 frames, one short, so the first tap is
        // ignored and the same tap one step later is accepted.
        step(30);
        ASSERT_TRUE(eng::input::tapNode("targetQuitButton"));
        EXPECT_TRUE(heard.empty()) << "not before the 32nd frame";
        step();
        ASSERT_TRUE(eng::input::tapNode("targetQuitButton"));
        // A second tap before the scene changes must neither report nor credit again; heard
        // holding exactly one entry and the balance rising by just 3 prove it.
        eng::input::tapNode("targetQuitButton");
        EXPECT_EQ(heard, std::vector<bool>{c.reached});
        EXPECT_FALSE(MiniGameService::getInstance()->isTargetMode());
        step();
        EXPECT_EQ(runningName(), "menu") << "the root scene";
        EXPECT_EQ(eng::Director::getInstance()->getSceneCount(), 1u);
        EXPECT_EQ(diamonds(), before + 3) << "the coins won are credited";
    }
}

// Restarting credits the 4 coins, 20 + 4 = 24, but does not report to the target's owner, although
// 35 is above the goal of 30. Target mode therefore stays on for the new round.
TEST_F(MiniGameTargetPanel, RestartDealsAFreshRoundOfTheSameGameInThePlaceOfTheOld)
{
    MiniGameService::getInstance()->setTargetScore(30);
    MiniGameResult* result = showResult(35, 4);
    ASSERT_NE(result, nullptr);
    const size_t before = eng::Director::getInstance()->getSceneCount();
    step(31);
    ASSERT_TRUE(eng::input::tapNode("targetRestartButton"));
    // Repeated before the step, so a double tap must still give one credit, one mission start and
    // one new scene.
    eng::input::tapNode("targetRestartButton");
    step();
    EXPECT_EQ(runningName(), "MiniGameCardMemory") << "a new scene of the game played";
    // An equal count means the old round was replaced, not covered by a new scene. Popping the new
    // one below must then uncover the menu.
    EXPECT_EQ(eng::Director::getInstance()->getSceneCount(), before) << "the scenes below are kept";
    EXPECT_EQ(javaCalls("onMissionBegin"), 1u);
    std::vector<std::string> begun;
    for (const KRJavaCall& call : KRJavaCallLog::calls())
        if (call.method == "onMissionBegin") begun = call.args;
    EXPECT_EQ(begun, std::vector<std::string>{"Main_Level3"}) << "the target level's mission";
    EXPECT_EQ(diamonds(), 24) << "credited";
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(MiniGameService::getInstance()->isTargetMode()) << "the new round is still a target round";
    eng::Director::getInstance()->popScene();
    step();
    EXPECT_EQ(runningName(), "menu");
}

}  // namespace

namespace {

class MiniGameRules : public MiniGameResultScreen {
protected:
    // Loads a catalogue of one game, id 2, with a cap of 5, a first reward of 3 from score 10, and
    // a first-of-day factor of 1.5. The flags switch the two rules separately, so each test sees
    // its own rule without the other altering the coins.
    void rules(bool firstReward, bool dayFirst)
    {
        MiniGameSetting setting;
        setting.isFirstReward = firstReward;
        setting.isDayFirst = dayFirst;
        loadCatalogue(
            "order,gameId,maxDiamond,maxScore,firstRewardBonus,firstRewardTarget,visible,dayFirstRewardDivided\n"
            "1,2,5,60,3,10,1,1.5\n",
            setting);
    }
};

TEST_F(MiniGameRules, TheFirstRewardIsPaidOnceForAPayingRoundAtTheTarget)
{
    rules(true, false);
    // The order matters, as the rounds share stored state. Score 9 is under the target of 10 and
    // stays at 4; a round that won nothing gets no bonus and does not use it up; the third gets 2
    // + 3 = 5; the fourth stays at 5 because the reward is spent.
    struct {
        int score, coins, shown;
    } rounds[] = {{9, 4, 4}, {30, 0, 0}, {30, 2, 5}, {60, 5, 5}};  // below target, nothing won, paid, once
    for (const auto& r : rounds) {
        MiniGameResult* result = showResult(r.score, r.coins);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->getCoins(), r.shown) << r.score << "/" << r.coins;
    }
    EXPECT_TRUE(MiniGameService::getInstance()->getBoolForKey("GAME_TWO_HIGHSCORE_FIRST_REWARD", false));
}

TEST_F(MiniGameRules, TheFirstRoundOfADayIsMultipliedOnce)
{
    rules(false, true);
    // A stored day that differs from the current one makes the next round count as the first of
    // its day.
    MiniGameService::getInstance()->setIntegerForKey("GAME_TWO_HIGHSCORE_FIRST_DAY", 20260101);
    MiniGameResult* first = showResult(30, 5);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getCoins(), 7);  // 5 x 1.5, truncated
    // Showing the result writes the current day back, which is why the second round below keeps
    // its plain 5.
    EXPECT_EQ(stored("GAME_TWO_HIGHSCORE_FIRST_DAY"), MiniGameService::getDayNumber());
    MiniGameResult* second = showResult(30, 5);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getCoins(), 5);
}

TEST_F(MiniGameRules, MenuIconsShowTheLockAndTheRewardBadge)
{
    MiniGameSetting setting;
    setting.isLevelLock = true;
    setting.isFirstReward = true;
    loadCatalogue("order,gameId,needLevel,firstRewardBonus,visible\n1,2,30,3,1\n2,1,1,3,1\n", setting);
    // Level 25 lies between the two requirements: game 2 needs 30 and is locked, game 1 needs 1
    // and is open. It is set before the icons are created, since they take their state from it.
    MiniGameData::getInstance()->setCurrentLevel(25);
    auto* locked = eng::MenuItemImage::create("MiniGames/UICommon/gbar1.png", "MiniGames/UICommon/gbar2.png");
    MiniGameService::getInstance()->createIcon(locked, 2, false);
    EXPECT_FALSE(locked->isEnabled());
    ASSERT_NE(locked->getChildByName("levelLock"), nullptr);
    EXPECT_EQ(locked->getChildByName("gameIcon")->getColor(), eng::Color3B(140, 140, 140));
    // Game 2 has a first reward of 3 as well, but a locked icon does not advertise it.
    EXPECT_EQ(locked->getChildByName("rewardBadge"), nullptr);
    auto* open = eng::MenuItemImage::create("MiniGames/UICommon/gbar1.png", "MiniGames/UICommon/gbar2.png");
    MiniGameService::getInstance()->createIcon(open, 1, false);
    EXPECT_TRUE(open->isEnabled());
    ASSERT_NE(open->getChildByName("rewardBadge"), nullptr);
    EXPECT_TRUE(open->getChildByName("rewardBadge")->isVisible());
    auto* plain = eng::MenuItemImage::create("MiniGames/UICommon/gbar1.png", "MiniGames/UICommon/gbar2.png");
    // Same game as the open icon above, so the absent badge is due to the last argument alone.
    MiniGameService::getInstance()->createIcon(plain, 1, true);  // the main icon: the picture only
    EXPECT_NE(plain->getChildByName("gameIcon"), nullptr);
    EXPECT_EQ(plain->getChildByName("rewardBadge"), nullptr);
}

}  // namespace
