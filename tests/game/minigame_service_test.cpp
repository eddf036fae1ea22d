// The mini-game service and helpers: random draws, medal experience and levels, the day
// number, layout placing, target-mode level tables, the pop layer and the digit label.
#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>

#include "MiniGames/CardMemory/MiniGameCardMemoryLayer.h"
#include "MiniGames/Shell/MiniGameBaseLayer.h"
#include "MiniGames/Shell/MiniGamePopLayer.h"
#include "MiniGames/Shell/MiniGameRegistry.h"
#include "engine/eng.h"
#include "support/minigame_env.h"

namespace {

using minigame_test::MiniGameEnv;
using minigame_test::MiniGameScreens;

// The pairs where high is not above low must answer low itself, so {7, 3} gives 7 and {0, -100}
// gives 0. For the others both ends belong to the range.
TEST(MiniGameRandom, DrawsStayInsideTheirBoundsAndNeverHang)
{
    // INT_MIN..INT_MAX is here because the width of that range does not fit an int: a draw that
    // computes high - low + 1 in int would overflow.
    struct {
        int low, high;
    } cases[] = {{5, 5}, {0, 3}, {-4, -1}, {-2, 2}, {10, 12}, {INT_MIN, INT_MAX}, {7, 3}, {0, -100}};
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            const int v = createRandomInt(c.low, c.high);
            if (c.high <= c.low) {
                ASSERT_EQ(v, c.low) << c.low << ".." << c.high;
            } else {
                ASSERT_GE(v, c.low);
                ASSERT_LE(v, c.high);
            }
            seen.insert(v);
        }
        // The subtraction is done in long long since INT_MAX - INT_MIN overflows int. Only narrow
        // ranges are checked for completeness: 400 draws over the five values of -2..2 all but
        // surely hit each one, while the full int range could never be covered.
        if (c.high > c.low && static_cast<long long>(c.high) - c.low < 10) {
            EXPECT_EQ(seen.size(), static_cast<size_t>(c.high - c.low + 1)) << c.low << ".." << c.high;
        }
    }
}

TEST(MiniGameDayNumber, IsZeroPaddedYearMonthDay)
{
    // The fields follow std::tm, where years count from 1900 and months from 0: {126, 0, 5} is 5
    // January 2026 and gives 20260105. The last row is a leap day.
    struct {
        int year, month, day, number;
    } cases[] = {{126, 0, 5, 20260105}, {126, 11, 31, 20261231}, {99, 9, 1, 19991001}, {100, 1, 29, 20000229}};
    for (const auto& c : cases) {
        std::tm t{};
        t.tm_year = c.year;
        t.tm_mon = c.month;
        t.tm_mday = c.day;
        EXPECT_EQ(MiniGameService::dayNumberOf(t), c.number);
    }
    // Days of a later month always count as later (the unpadded form read 2026-2-1 as
    // 12611, below 2026-1-31's 126031).
    std::tm jan{}, feb{};
    // jan.tm_mon stays at the 0 of its initialisation, which is January, so the comparison is
    // 20260131 against 20260201.
    jan.tm_year = feb.tm_year = 126;
    jan.tm_mday = 31;
    feb.tm_mon = 1;
    feb.tm_mday = 1;
    EXPECT_LT(MiniGameService::dayNumberOf(jan), MiniGameService::dayNumberOf(feb));
}

// Drives the medal rules from both of their inputs: the upgrade table, written as a file for each
// case, and the stored experience, set directly under its key.
class MiniGameMedals : public MiniGameEnv {
protected:
    // Writes one row for each space-separated total, numbering the levels from 1: "100 300"
    // becomes the rows 1,0,100 and 2,0,300. An empty string leaves the header alone, a table
    // without rows.
    void upgradeTable(const std::string& totals)
    {
        std::string text = "modalLevel,exp,expTotal\n";
        int level = 1;
        size_t start = 0;
        while (start < totals.size()) {
            size_t end = totals.find(' ', start);
            // The last total has no space after it. Taking the text's end instead moves start past
            // the end, which stops the loop.
            if (end == std::string::npos) end = totals.size();
            text += std::to_string(level++) + ",0," + totals.substr(start, end - start) + "\n";
            start = end + 1;
        }
        asset("GameData/MiniGameUpgradeInfo.csv", text);
        // Comes after the file is written, so that the next lookup answers from the new rows and
        // not from a table the service already holds.
        MiniGameService::getInstance()->resetTables();
    }
    // Writes past addMedalExp, so a test can store values that adding would not produce, such as a
    // negative one.
    static void setExp(int id, int exp) { MiniGameService::getInstance()->setIntegerForKey(expKey(id), exp); }
    // Must spell the key just as the service does: game 2 keeps its experience under
    // "game2nowexp".
    static std::string expKey(int id) { return "game" + std::to_string(id) + "nowexp"; }
    static MiniGameService* service() { return MiniGameService::getInstance(); }
};

TEST_F(MiniGameMedals, LevelsAndProgressFollowTheUpgradeTable)
{
    // A level ends when its total is reached, not passed: 300 is already level 3. Progress is the
    // level plus the share of the way to the next total, so 150 gives 2 + (150 - 100) / (300 -
    // 100) = 2.25. Past the last total it rests at 5.0, however large the experience.
    upgradeTable("100 300 600 1000");
    struct {
        int exp;
        int level;
        float progress;
    } cases[] = {{0, 1, 1.0f},      {50, 1, 1.5f},   {150, 2, 2.25f}, {300, 3, 3.0f},
                 {999, 4, 4.9975f}, {1000, 5, 5.0f}, {5000, 5, 5.0f}};
    for (const auto& c : cases) {
        setExp(2, c.exp);
        EXPECT_EQ(service()->getMedalLevle(2, false), c.level) << c.exp;
        // The second argument asks for the level after the current one, also at the top: 1000
        // answers 6, although the table's four totals lead no further than level 5.
        EXPECT_EQ(service()->getMedalLevle(2, true), c.level + 1) << c.exp;
        EXPECT_NEAR(service()->getNowExpPercent(2), c.progress, 1e-4) << c.exp;
    }
    // Four pictures serve the medals, and level 5 shows number 4. The level after it has none, and
    // createMedal then answers a hidden sprite instead of null, so a caller can still add it to
    // its layer.
    for (int i = 1; i <= 4; ++i) assets.writePng("MiniGames/UICommon/ui_jb_" + std::to_string(i) + ".png", 34, 34);
    setExp(2, 1000);
    eng::Sprite* top = service()->createMedal(2, true);  // level 6: hidden
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(top->isVisible());
    eng::Sprite* gold = service()->createMedal(2, false);
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(gold->isVisible());
    EXPECT_EQ(gold->getTextureFileName(), "MiniGames/UICommon/ui_jb_4.png");
}

TEST_F(MiniGameMedals, ExperienceNeverGoesBelowZero)
{
    upgradeTable("100 300 600 1000");
    // A negative stored value counts as zero everywhere: level 1, progress 1.0, and adding 20
    // leaves 20, not 15.
    setExp(3, -5);
    EXPECT_EQ(service()->getMedalLevle(3, false), 1);
    EXPECT_NEAR(service()->getNowExpPercent(3), 1.0f, 1e-6);
    service()->addMedalExp(3, 20);
    EXPECT_EQ(stored(expKey(3)), 20);
    // A loss greater than what is held changes nothing: 20 stays 20 and is not cut to 0.
    service()->addMedalExp(3, -50);
    EXPECT_EQ(stored(expKey(3)), 20);
    // One below the limit plus 10 would wrap round to a negative number in int; the sum stops at
    // INT_MAX.
    setExp(3, INT_MAX - 1);
    service()->addMedalExp(3, 10);
    EXPECT_EQ(stored(expKey(3)), INT_MAX);
    restartStore();
    EXPECT_EQ(stored(expKey(3)), INT_MAX);  // flushed
}

TEST_F(MiniGameMedals, AShortMissingOrDecreasingTableGivesUnreachableLevels)
{
    // With two totals, 5000 passes both and stands at level 3. The missing third total acts as one
    // too far off to reach, so progress barely rises above 3.
    upgradeTable("100 300");
    setExp(4, 5000);
    EXPECT_EQ(service()->getMedalLevle(4, false), 3);
    EXPECT_LT(service()->getNowExpPercent(4), 3.01f);
    upgradeTable("");  // no rows at all
    EXPECT_EQ(service()->getMedalLevle(4, false), 1);
    // 5000 is above all four totals, yet the drop from 100 to 50 spoils the table as a whole and
    // the level is 1. The log is cleared first, so the message found must come from this lookup.
    upgradeTable("100 50 600 1000");
    eng::clearCapturedLog();
    EXPECT_EQ(service()->getMedalLevle(4, false), 1);
    EXPECT_TRUE(eng::logContains("expTotal decreases"));
}

TEST_F(MiniGameMedals, TargetModeLevelTablesOfAnySizeAnswer)
{
    // The games are out of step with the levels in the first two rows, so an answer that returned
    // the level itself would show: level 2 has target 20 and game 1. Level 9 folds back like 7
    // does, 9 mod 2 + 2 = 3.
    asset("GameData/MiniLevelInfo.csv", "level,gameId,target\n1,2,10\n2,1,20\n3,3,30\n4,4,40\n");
    EXPECT_EQ(service()->getMiniGameIdByLevel(3), 3);
    EXPECT_EQ(service()->getMiniGameIdByLevel(7), 3);  // past the table: 7 mod 2 + 2
    EXPECT_EQ(service()->getMiniGameTargetByLevel(2), 20);
    EXPECT_EQ(service()->getLastLevel(9), 3);
    // With a single row, every level past it falls on that row, so level 4 plays game 5, while
    // getLastLevel answers 0, a level no row carries.
    asset("GameData/MiniLevelInfo.csv", "level,gameId,target\n1,5,10\n");
    service()->resetTables();
    EXPECT_EQ(service()->getMiniGameIdByLevel(4), 5);
    EXPECT_EQ(service()->getLastLevel(4), 0);
    // A table without rows has no game to offer, hence id 0, and getLastLevel hands back the level
    // it was given.
    asset("GameData/MiniLevelInfo.csv", "level,gameId,target\n");
    service()->resetTables();
    EXPECT_EQ(service()->getMiniGameIdByLevel(4), 0);
    EXPECT_EQ(service()->getLastLevel(4), 4);
}

TEST_F(MiniGameEnv, ScenesAreBuiltOnlyForGamesThatExist)
{
    MiniGameService* s = MiniGameService::getInstance();
    EXPECT_TRUE(MiniGameService::hasGameScene(2));
    for (int id : {0, 9, 10, 12, 13, -1}) {
        EXPECT_EQ(s->createGameScene(id), nullptr) << id;
        EXPECT_FALSE(MiniGameService::hasGameScene(id)) << id;
    }
    EXPECT_TRUE(eng::logContains("2048还没有加入"));
    // Without a prop info there is no target mode, so even 1000 reaches no goal. Once one is set
    // the target itself counts as reached: 29 fails, 30 passes.
    EXPECT_FALSE(s->targetModeAndReachTheGoal(1000));
    s->setTargetModeInfo(MiniGamePropInfo::create());
    s->setTargetScore(30);
    EXPECT_FALSE(s->targetModeAndReachTheGoal(29));
    EXPECT_TRUE(s->targetModeAndReachTheGoal(30));
    // The service is a shared instance, so target mode is switched off again before the test ends.
    s->setTargetModeInfo(nullptr);
}

// The games register their scenes themselves: every game folder once, under the catalogue id
// whose entry its layer plays; the kart runner, which no screen opens, not at all. A folder that
// forgets its registration (or whose file the linker leaves out) fails here rather than leaving
// the menu a game short.
TEST_F(MiniGameScreens, EveryGameFolderRegistersItsSceneUnderItsCatalogueId)
{
    // A reference to the registry itself, not a copy: the checks at the end of the test read it
    // again after the refused registrations.
    const auto& games = miniGameRegistrations();
    std::set<int> ids;
    for (const auto& game : games) ids.insert(game.first);
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 11}));

    const std::string root = std::string(CAMP_SOURCE_DIR) + "/Classes/MiniGames";
    std::set<std::string> folders;
    for (const auto& e : std::filesystem::directory_iterator(root)) {
        if (e.is_directory() && e.path().filename() != "Shell") folders.insert(e.path().filename().string());
    }
    // Nine registered games and the kart runner need at least ten folders. Without this floor a
    // scan that found too few would let the loop below pass with little or nothing checked.
    ASSERT_GE(folders.size(), ids.size() + 1);
    for (const std::string& folder : folders) {
        int registered = 0;
        for (const auto& game : games) {
            // The slash on each side of the name keeps a folder from matching another whose name
            // merely contains it. Counting instead of stopping at the first match makes a double
            // registration fail too.
            registered += std::string(game.second.source).find("MiniGames/" + folder + "/") != std::string::npos;
        }
        EXPECT_EQ(registered, folder == "Parkour" ? 0 : 1) << folder;
    }

    auto* director = eng::Director::getInstance();
    for (int id : ids) {
        eng::Scene* scene = MiniGameService::getInstance()->createGameScene(id);
        ASSERT_NE(scene, nullptr) << id;
        if (director->getRunningScene() == nullptr) {
            director->runWithScene(scene);
        } else {
            director->replaceScene(scene);
        }
        // The frames run before the running scene is read, so the layer found below belongs to the
        // scene just handed over and not to the game before it.
        step(2);
        const MiniGameBaseLayer* layer = nullptr;
        for (eng::Node* child : director->getRunningScene()->getChildren()) {
            if (auto* game = dynamic_cast<MiniGameBaseLayer*>(child)) layer = game;
        }
        ASSERT_NE(layer, nullptr) << id;
        EXPECT_EQ(layer->getEntry().getID(), id);
    }
    // An id already taken and a null factory are both refused. A refusal must leave no trace: id 2
    // keeps its first factory, and 13 gets no entry.
    EXPECT_FALSE(registerMiniGameScene(
        2, [] { return eng::Scene::create(); }, "again"));
    EXPECT_FALSE(registerMiniGameScene(13, nullptr, "nothing"));
    EXPECT_EQ(games.at(2).factory, &MiniGameCardMemoryLayer::scene);
    EXPECT_EQ(games.count(13), 0u);
}

TEST_F(MiniGameEnv, LayersArePlacedAtTheFitScale)
{
    // The scale is the smaller of width / 320 and height / 480. For 1024 x 768 that is min(3.2,
    // 1.6) = 1.6, the layer is 512 wide, and half of the remaining 512 puts its left edge at 256.
    struct {
        float w, h;
        float scale;
        eng::Vec2 middle;
    } cases[] = {{640, 1136, 2.0f, {0, 0}}, {1024, 768, 1.6f, {256, 0}}, {320, 480, 1.0f, {0, 0}}};
    for (const auto& c : cases) {
        view->setFrameSize(c.w, c.h);
        view->setDesignResolutionSize(c.w, c.h, eng::ResolutionPolicy::EXACT_FIT);
        eng::Node* layer = eng::Node::create();
        MiniGameUtil::scaleLayerToMiddleBottom(layer, eng::Size(320, 480));
        EXPECT_FLOAT_EQ(layer->getScale(), c.scale);
        EXPECT_FLOAT_EQ(layer->getPosition().x, c.middle.x);
        EXPECT_FLOAT_EQ(layer->getPosition().y, c.middle.y);
        MiniGameUtil::scaleLayerToRightTop(layer, eng::Size(320, 480));
        EXPECT_FLOAT_EQ(layer->getPosition().x, c.w - c.scale * 320);
        EXPECT_FLOAT_EQ(layer->getPosition().y, c.h - c.scale * 480);
        EXPECT_EQ(layer->getAnchorPoint(), eng::Vec2(0, 0));
    }
}

// The six placements of a 320 x 480 design: the fit scale, and the position from the window's
// edges, the top ones below the notch (the first safe-area inset).
TEST_F(MiniGameEnv, PlacementsKeepTheDesignInsideTheWindowAndBelowTheNotch)
{
    using Place = void (*)(eng::Node*, const eng::Size&);
    // fx is the share of the spare width left of the layer, which lets one formula check all three
    // columns.
    const struct {
        const char* name;
        Place place;
        float fx;  // 0 left, 0.5 middle, 1 right
        bool top;
    } placements[] = {
        {"left bottom", MiniGameUtil::scaleLayerToLeftbottom, 0, false},
        {"middle bottom", MiniGameUtil::scaleLayerToMiddleBottom, 0.5f, false},
        {"right bottom", MiniGameUtil::scaleLayerToRightbottom, 1, false},
        {"left top", MiniGameUtil::scaleLayerToLeftTop, 0, true},
        {"middle top", MiniGameUtil::scaleLayerToMiddleTop, 0.5f, true},
        {"right top", MiniGameUtil::scaleLayerToRightTop, 1, true},
    };
    // The inset moves the top placements down but does not shrink them: 320 x 569 with 44 gives
    // 569 - 480 - 44 = 45. At 1024 x 768 the scaled design fills the height, so an inset of 20
    // puts it at -20, below the window's lower edge.
    const struct {
        float w, h, inset;
        float scale;
    } windows[] = {{320, 480, 0, 1}, {320, 569, 0, 1}, {320, 569, 44, 1}, {1024, 768, 20, 1.6f}, {640, 1136, 60, 2}};
    for (const auto& win : windows) {
        view->setFrameSize(win.w, win.h);
        view->setDesignResolutionSize(win.w, win.h, eng::ResolutionPolicy::EXACT_FIT);
        MiniGameUtil::setSafeAreaTopForTesting(win.inset);
        for (const auto& p : placements) {
            SCOPED_TRACE(::testing::Message() << win.w << " x " << win.h << " inset " << win.inset << ", " << p.name);
            eng::Node* layer = eng::Node::create();
            // Starts from another anchor, so the check for (0, 0) proves that the placement sets
            // it. The expected positions are those of the lower left corner and hold only with
            // that anchor.
            layer->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            p.place(layer, eng::Size(320, 480));
            EXPECT_FLOAT_EQ(layer->getScale(), win.scale);
            EXPECT_EQ(layer->getAnchorPoint(), eng::Vec2(0, 0));
            EXPECT_FLOAT_EQ(layer->getPositionX(), p.fx * (win.w - win.scale * 320));
            EXPECT_FLOAT_EQ(layer->getPositionY(), p.top ? win.h - win.scale * 480 - win.inset : 0);
        }
    }
    // The inset is set through a static call and outlasts the loop; this ends the last window's
    // 60.
    MiniGameUtil::setSafeAreaTopForTesting(-1);
}

// Gives the label tests digit pictures of one known size, 20 x 30, from which their expected
// positions are worked out.
class MiniGameBlocks : public MiniGameEnv {
protected:
    void SetUp() override
    {
        MiniGameEnv::SetUp();
        for (int d = 0; d <= 9; ++d) assets.writePng("digits/" + std::to_string(d) + ".png", 20, 30);
        assets.writePng("bg.png", 100, 100);
    }
    // Maps the ten digits only, "7" to digits/7.png. Other characters have no picture until a test
    // maps one.
    MiniGameImageLabelSprite* label()
    {
        auto* l = MiniGameImageLabelSprite::node();
        l->mapDigits("digits/", ".png");
        return l;
    }
};

TEST_F(MiniGameBlocks, DigitLabelsLineUpTheirPictures)
{
    auto* l = label();
    // Three pictures of 20 make 60, so centring starts at -30. The positions are left edges, 20
    // apart.
    l->setTextWithSpace("120", 0, kMiniGameImageFile, kMiniGameAlignCenter);
    ASSERT_EQ(l->getSprites().size(), 3u);
    EXPECT_FLOAT_EQ(l->getSprites()[0]->getPositionX(), -30);
    EXPECT_FLOAT_EQ(l->getSprites()[1]->getPositionX(), -10);
    EXPECT_FLOAT_EQ(l->getSprites()[2]->getPositionX(), 10);
    EXPECT_FLOAT_EQ(l->getContentSize().height, 30);
    l->setTextWithSpace("45", -8, kMiniGameImageFile, kMiniGameAlignLeft);
    ASSERT_EQ(l->getChildrenCount(), 2u);
    EXPECT_FLOAT_EQ(l->getSprites()[1]->getPositionX(), 12);                // overlapping by 8
    l->setTextWithSpace("-7", 0, kMiniGameImageFile, kMiniGameAlignRight);  // no picture for "-"
    // The unmapped "-" takes up no room either: right alignment starts at -20, the width of the 7
    // alone.
    ASSERT_EQ(l->getSprites().size(), 1u);
    EXPECT_FLOAT_EQ(l->getSprites()[0]->getPositionX(), -20);
    l->setTextWithSpace("", 0);
    EXPECT_EQ(l->getChildrenCount(), 0u);
}

// Counters set their text every frame: the same text shown the same way keeps its pictures;
// another text, space, alignment or picture mapping lays the label out again.
TEST_F(MiniGameBlocks, TheSameTextAgainKeepsItsPicturesAndAnythingElseRedrawsThem)
{
    auto* l = label();
    l->setTextWithSpace("120", 0, kMiniGameImageFile, kMiniGameAlignCenter);
    // A copy of the pointers, since the label's own list changes with later texts. Comparing the
    // children as well shows that no second set was added beside the first.
    const std::vector<eng::Sprite*> first = l->getSprites();
    ASSERT_EQ(first.size(), 3u);
    l->setTextWithSpace("120", 0, kMiniGameImageFile, kMiniGameAlignCenter);
    EXPECT_EQ(l->getSprites(), first);
    EXPECT_EQ(l->getChildren(), std::vector<eng::Node*>(first.begin(), first.end()));

    l->setTextWithSpace("120", 0, kMiniGameImageFile, kMiniGameAlignLeft);
    ASSERT_EQ(l->getSprites().size(), 3u);
    EXPECT_FLOAT_EQ(l->getSprites()[0]->getPositionX(), 0);
    l->setTextWithSpace("120", 4, kMiniGameImageFile, kMiniGameAlignLeft);
    EXPECT_FLOAT_EQ(l->getSprites()[1]->getPositionX(), 24);
    l->setTextWithSpace("12", 4, kMiniGameImageFile, kMiniGameAlignLeft);
    EXPECT_EQ(l->getSprites().size(), 2u);
    EXPECT_EQ(l->getText(), "12");

    assets.writePng("wide/1.png", 50, 30);
    // Text, space and alignment stay as they were, so only the new mapping can cause the redraw. A
    // label that compared just the arguments would keep the picture 20 wide.
    l->mapTextWithImageName("1", "wide/1.png");
    l->setTextWithSpace("12", 4, kMiniGameImageFile, kMiniGameAlignLeft);
    ASSERT_EQ(l->getSprites().size(), 2u);
    EXPECT_FLOAT_EQ(l->getSprites()[0]->getContentSize().width, 50) << "the new picture";
}

// The i-th picture stands at start + i x (space + its own width); the shell's digits share
// one width, so only a picture of another width shows the rule.
TEST_F(MiniGameBlocks, EachPictureStandsItsIndexTimesItsOwnPitchFromTheStart)
{
    assets.writePng("wide.png", 30, 30);
    auto* l = label();
    l->mapTextWithImageName("w", "wide.png");
    struct Case {
        const char* text;
        float space;
        int alignment;
        std::vector<float> xs;
    };
    // In the first case "2" stands at 2 x 20 = 40, inside the wide picture that covers 30 to 60.
    // The total counts the space once for each picture, the last included: 20 + 30 + 20 + 3 x 2 =
    // 76. With -4 it is 50 - 8 = 42, and "1" stands at -42 + 1 x (20 - 4) = -26.
    const Case cases[] = {
        {"1w2", 0, kMiniGameAlignLeft, {0, 30, 40}},     // total 70
        {"1w2", 2, kMiniGameAlignCenter, {-38, -6, 6}},  // total 76: start -38
        {"w1", -4, kMiniGameAlignRight, {-42, -26}},     // total 42: start -42
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        l->setTextWithSpace(c.text, c.space, kMiniGameImageFile, c.alignment);
        std::vector<float> xs;
        for (eng::Sprite* sprite : l->getSprites()) xs.push_back(sprite->getPositionX());
        EXPECT_EQ(xs, c.xs);
    }
}

TEST_F(MiniGameBlocks, ASelfDismissingPopLayerLeavesOnTheFirstTapWithItsBackground)
{
    eng::Scene* scene = runBlankScene();
    auto* pop =
        MINIGAMEUI::MiniGamePopLayer::create("bg.png", scene, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(pop, nullptr);
    ASSERT_NE(pop->getBackgroundSprite(), nullptr);
    eng::Sprite* bg = pop->getBackgroundSprite();
    // The background hangs on the scene, beside the layer and not under it, so removing the layer
    // alone would leave it on screen.
    EXPECT_EQ(bg->getParent(), scene);
    scene->addChild(pop);
    // Leaving the scene drops the scene's hold on both nodes. The test keeps its own, so that they
    // can still be asked for their parent afterwards, and gives it back at the end.
    pop->retain();
    bg->retain();
    step();
    eng::input::tap(eng::Vec2(10, 10));
    step();
    EXPECT_TRUE(pop->isTouched());
    EXPECT_EQ(pop->getParent(), nullptr);
    EXPECT_EQ(bg->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    bg->release();
    pop->release();
}

TEST_F(MiniGameBlocks, AHiddenOrNonDismissingPopLayerStays)
{
    eng::Scene* scene = runBlankScene();
    eng::Node* holder = eng::Node::create();
    scene->addChild(holder);
    auto* pop = MINIGAMEUI::MiniGamePopLayer::create();
    holder->addChild(pop);
    // Hides the parent and not the layer itself: a layer that looked only at its own visibility
    // would take this tap.
    holder->setVisible(false);
    step();
    eng::input::tap(eng::Vec2(10, 10));
    EXPECT_FALSE(pop->isTouched());
    EXPECT_EQ(pop->getParent(), holder);
    holder->setVisible(true);
    // Without self-dismissal a tap is still noted, but the layer stays. This part comes second
    // because the hidden case needs isTouched to be false still.
    pop->setIsSelfDismiss(false);
    eng::input::tap(eng::Vec2(10, 10));
    EXPECT_TRUE(pop->isTouched());
    EXPECT_EQ(pop->getParent(), holder);
}

TEST_F(MiniGameBlocks, ADialogsTitleButtonsCloseIt)
{
    assets.writePng("title.png", 320, 40);
    assets.writePng("left.png", 40, 40);
    assets.writePng("icon.png", 20, 20);
    eng::Scene* scene = runBlankScene();
    // A dialog with a title does not dismiss itself, so its buttons are the way out.
    auto* pop = MINIGAMEUI::MiniGamePopLayer::create(nullptr, nullptr, "title.png", "left.png", nullptr, nullptr,
                                                     nullptr, "icon.png");
    ASSERT_NE(pop, nullptr);
    EXPECT_FALSE(pop->getIsSelfDismiss());
    ASSERT_NE(pop->getTitleBackground(), nullptr);
    EXPECT_EQ(pop->getIconSprite()->getParent(), pop->getTitleBackground());
    scene->addChild(pop);
    step();
    eng::input::tap(eng::Vec2(160, 240));  // the layer itself: stays
    EXPECT_EQ(pop->getParent(), scene);
    // The centre of a 40 x 40 button in the top left corner of a 320 x 480 window. The frame after
    // the tap lets the removal finish before the children are counted.
    eng::input::tap(eng::Vec2(20, 460));  // the left button
    step();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST(MiniGamePropInfoTest, TheCallbackHearsTheOutcome)
{
    MiniGamePropInfo* prop = MiniGamePropInfo::create();
    EXPECT_EQ(prop->getBoxNum(), 1);
    prop->TargerEnvenCallback(true);  // no callback: nothing
    bool heard = false;
    // heard turns true only if the callback gets this very prop and the outcome true, so a call
    // with wrong arguments fails as well.
    prop->setCallbackEvent([&](MiniGamePropInfo* p, bool reached) { heard = p == prop && reached; });
    prop->TargerEnvenCallback(true);
    EXPECT_TRUE(heard);
    // This test has no fixture to run frames, so it empties the pool by hand. It stands last, as
    // prop must not be used after it.
    eng::AutoreleasePool::current().clear();
}

}  // namespace
