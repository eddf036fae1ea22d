// The template's prompts played as a player would, with the template's Java stand-ins
// answering: the rating dialog by star count, the friend-game icon at the screen edges and
// the charging-boost button's automatic alerts across launches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "JvmHarness.h"
#include "TemplateJvmEnv.h"
#include "TemplateScreenTest.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Extensions.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/Trace.h"
#include "engine/UserDefault.h"
#include "engine/Widgets.h"
#include "template/RandomSeed.h"
#include "template/screens/ChargingBoost.h"
#include "template/screens/FriendGameAd.h"
#include "template/screens/RatingBar.h"
#include "template/services/AppConfig.h"
#include "template/ui/NotificationScene.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace {

// Each test begins on a fresh install made by fresh(). A test drives the prompts through their
// services and real taps, then reads back what Java was asked from the recorded calls. Three
// things outlive a single step and tie the helpers together: the key-value store, the notification
// scene that holds the rating dialog, and the call log. Counts are exact, so clear the log before
// an action whose calls are to be counted alone.
class TemplatePromptsJvm : public jvmtest::TemplateScreenTest {
protected:
    TemplatePromptsJvm() : TemplateScreenTest("tpl-prompts") {}
    // The table-driven tests call fresh() and leave() themselves per case. So fresh() also runs
    // twice in a row before the first case, and leave() twice after the last, and both have to
    // tolerate that.
    void SetUp() override { fresh(); }
    void TearDown() override { leave(); }

    // A fresh install with the rating switch on and a plain scene running.
    void fresh()
    {
        startClean();
        // The vote test expects exactly zero or one message box per case, so boxes from an earlier
        // case must not be carried over.
        eng::messageBoxRecords().clear();
        // ratingDialog() finds the dialog by tag in this shared scene. One left behind would be
        // taken for a newly opened dialog.
        NotificationScene::getInstance()->removeAllChildren();
        AppConfigAnswers answers;
        // Everything else keeps its default. setHostAnswers() is given a complete set, so a test
        // that passes its own answers without this field, as offer() does, has the rating switched
        // off again.
        answers.isRatingPage = true;
        AppConfig::setHostAnswers(answers);
        jvmtest::answerString("KRJni.getAppName", "Camp Adventure");
        runScene();
    }
    void leave() { jvmtest::leaveTemplateEngine(folder); }

    static void tap(eng::Node* node) { tapCentre(node); }
    // Analytics events Java received, in order.
    static std::vector<std::string> events()
    {
        std::vector<std::string> names;
        // The first index picks the call and the second the argument, so this collects the event
        // name, argument 0, of each logged call.
        for (int i = 0; i < jvmtest::count("KRJni.flurryLogEventForApp"); ++i) {
            names.push_back(jvmtest::arg("KRJni.flurryLogEventForApp", i, 0).value_or("<none>"));
        }
        return names;
    }
    static qv::RatingBarLayer* ratingDialog()
    {
        // Looked up anew on each call, since the dialog leaves by itself after a vote or "later".
        // The result is null when there is no child with the tag, or when that child is of another
        // type.
        return dynamic_cast<qv::RatingBarLayer*>(
            NotificationScene::getInstance()->getChildByTag(qv::RatingBarService::raingTag));
    }
    // Offers the rating and waits for the board to arrive; none when nothing was shown.
    static qv::RatingBarLayer* openRating()
    {
        qv::RatingBarService::showRating(0);
        // The board starts at scale 0 and grows, so tests that tap stars or buttons need it to
        // have arrived first.
        wait(0.5f);
        return ratingDialog();
    }
    static eng::Node* star(qv::RatingBarLayer* dialog, int tag)
    {
        // Tags count from 0: the player's third star has tag 2, and getRating() uses the same
        // numbering.
        return dialog->getStarMenu() != nullptr ? dialog->getStarMenu()->getChildByTag(tag) : nullptr;
    }
    static std::vector<bool> litStars(qv::RatingBarLayer* dialog)
    {
        std::vector<bool> lit;
        // The child with tag 10 is the lit picture of a star. The star itself is not checked for
        // null, so call this on a dialog whose menu has its five stars.
        for (int tag = 0; tag < 5; ++tag) lit.push_back(star(dialog, tag)->getChildByTag(10)->isVisible());
        return lit;
    }

    // The next launch of the app: a new scene, the settings read again from the file.
    void relaunch()
    {
        // The order matters: the old scene goes first, then the store is read back from its file,
        // so a count seen afterwards was really saved. The call log is cleared last before the new
        // scene runs, which makes alerts() count per launch. Java's prepared answers stay in
        // force, as the launch loops rely on.
        NotificationScene::getInstance()->removeAllChildren();
        eng::Director::getInstance()->reset();
        store()->reload();
        jvmtest::clearCalls();
        runScene();
    }
    // A screen layout placing the editor-made charging-boost node with the given tag.
    ChargingBoostNode* placeChargingBoost(int tag)
    {
        const std::filesystem::path file = folder / "screen.csb";
        // The temporary stream is closed at the end of this statement, so the loader below reads a
        // complete file. The tag is written as a JSON number and reaches the nested charging-boost
        // layout through its placement.
        std::ofstream(file) << R"({"type": "Layout", "version": 1, "root": {"type": "Node", "name": "screen",
            "children": [{"type": "Node", "name": "boost", "position": [100, 100], "tag": )"
                            << tag << R"(, "file": ")" << ChargingBoostNode::kLayoutFile << R"("}]}})";
        eng::Node* screen = qv::QVCSLoader::createNode(file.string());
        if (screen == nullptr) return nullptr;
        // The unqualified ChargingBoostNode is the editor-made class, distinct from the code-built
        // qv::ChargingBoostNode. The cast gives null if the named node is missing or of another
        // class, and the tests assert on that.
        auto* boost = dynamic_cast<ChargingBoostNode*>(qv::QVUIHelper::getInstance()->seekNodeByName(screen, "boost"));
        scene->addChild(screen);
        step();
        return boost;
    }
    // Friend games and the stickee switched on in the configuration; Java's answers as given.
    static void offer(int gameType, bool friendGameHasAd, bool stickeeReady)
    {
        AppConfigAnswers answers;
        answers.isFriendGame = true;
        answers.isStickee = true;
        AppConfig::setHostAnswers(answers);
        jvmtest::answerInt("KRJni.getCurrentFriendGamesType", gameType);
        jvmtest::answerBool("KRJni.isFriendGamesHasAd", friendGameHasAd);
        jvmtest::answerBool("KRJni.isStickeeReady", stickeeReady);
    }
    static qv::FriendGameAdLayer* friendLayer() { return qv::FriendGameAdService::getInstance()->getLayer(); }
    // Null both before the service has a layer and when the layer has no icon, so a null answer
    // does not tell which of the two holds.
    static eng::Sprite* friendIcon() { return friendLayer() != nullptr ? friendLayer()->getAdIconSprite() : nullptr; }
    // The stickee calls Java received, as "show,position".
    static std::vector<std::string> stickeeCalls()
    {
        std::vector<std::string> calls;
        for (int i = 0; i < jvmtest::count("KRJni.showMCAdStickee"); ++i) {
            calls.push_back(jvmtest::arg("KRJni.showMCAdStickee", i, 0).value_or("?") + "," +
                            jvmtest::arg("KRJni.showMCAdStickee", i, 1).value_or("?"));
        }
        return calls;
    }
    // Both charging-boost classes are measured against this one key. A fresh install reads as 0,
    // the same as a stored 0.
    static int storedAlerts() { return store()->getIntegerForKey(kChargingBoostAutoTriggerTimesKey, 0); }
    static int alerts() { return jvmtest::count("KRJni.showChargingBoostAlert"); }
};

// ---- rating prompt

struct VoteCase {
    int stars;  // 5: voted at once, without touching a star
    bool thanks, storePage, mail;
    // The value expected under the not-now key after the vote. An empty string stands for a key
    // that was not written, as after one or two stars.
    const char* notNowStored;
    const char* event;  // the one between the vote and "RD_VoteBtnClickOnReviewDialog", or ""
};

TEST_F(TemplatePromptsJvm, RatingVoteLeadsToThanksStorePageOrMailByStars)
{
    const VoteCase cases[] = {
        {1, false, false, true, "", ""},
        {2, false, false, true, "", ""},
        {3, true, false, false, "1", "RD_ThirdStarsRecived"},
        {4, false, true, false, "1", "RD_HighStarGotoAppStore"},
        {5, false, true, false, "1", "RD_HighStarGotoAppStore"},
    };
    for (const VoteCase& c : cases) {
        SCOPED_TRACE("stars " + std::to_string(c.stars));
        // A vote of three or more stars stops later offers, so without a fresh store the cases
        // after it would get no dialog.
        fresh();
        qv::RatingBarLayer* dialog = openRating();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(store()->getStringForKey(qv::kRatingShownKey), "1");
        // Ratings count from 0, so 4 means five stars are already chosen when the dialog opens.
        // That is why the five-star case votes without touching a star.
        EXPECT_EQ(dialog->getRating(), 4);
        if (c.stars < 5) {
            // For three stars, the star tagged 2 is tapped, getRating() gives 2, the lit stars are
            // true, true, true, false, false, and the text picture is "rating/ui_wz_4.png", one
            // above the star count.
            tap(star(dialog, c.stars - 1));
            EXPECT_EQ(dialog->getRating(), c.stars - 1);
            std::vector<bool> expected;
            for (int i = 0; i < 5; ++i) expected.push_back(i < c.stars);
            EXPECT_EQ(litStars(dialog), expected);
            EXPECT_TRUE(dialog->getRatingTextSprite()->isVisible());
            EXPECT_EQ(dialog->getRatingTextSprite()->getTextureFileName(),
                      "rating/ui_wz_" + std::to_string(c.stars + 1) + ".png");
        }
        // Opening the dialog has already logged "RD_ShowReviewDialog"; dropping it leaves just the
        // events of the vote.
        jvmtest::clearCalls();
        tap(dialog->getVoteButton());
        step();
        EXPECT_EQ(ratingDialog(), nullptr) << "the dialog leaves on a vote";

        EXPECT_EQ(eng::messageBoxRecords().size(), c.thanks ? 1u : 0u);
        // A failed EXPECT lets the test go on, so the list is checked for being empty again before
        // its first entry is read.
        if (c.thanks && !eng::messageBoxRecords().empty()) {
            EXPECT_EQ(eng::messageBoxRecords()[0].message, "Thanks for you feedback on Camp Adventure!");
            EXPECT_EQ(eng::messageBoxRecords()[0].title, "Thank You!");
        }
        EXPECT_EQ(jvmtest::count("KRJni.gotoRateApp"), c.storePage ? 1 : 0);
        EXPECT_EQ(jvmtest::count("KRJni.sendRatingEmail"), c.mail ? 1 : 0);
        std::vector<std::string> expectedEvents;
        if (*c.event != '\0') expectedEvents.push_back(c.event);
        // The outcome's event comes before the vote button's own, and the comparison is sensitive
        // to order. One or two stars log the button's event alone.
        expectedEvents.push_back("RD_VoteBtnClickOnReviewDialog");
        EXPECT_EQ(events(), expectedEvents);
        EXPECT_EQ(store()->getStringForKey(qv::kRatingNotNowKey), c.notNowStored);

        // A later launch: asked again only while the player has not voted three stars or more.
        store()->reload();
        // isNotNow() is true while the player may still be asked. Two stars leave the key empty
        // and give true; three stars store "1" and give false.
        EXPECT_EQ(qv::RatingBarService::isNotNow(), c.stars < 3);
        EXPECT_EQ(openRating() != nullptr, c.stars < 3);
        leave();
    }
}

TEST_F(TemplatePromptsJvm, RatingLaterStoresNothingButTheShowing)
{
    qv::RatingBarService::showRating(false, 0);  // offered while never shown: a fresh install
    wait(0.5f);
    qv::RatingBarLayer* dialog = ratingDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(events(), std::vector<std::string>{"RD_ShowReviewDialog"});
    tap(dialog->getLaterButton());
    step();
    EXPECT_EQ(ratingDialog(), nullptr);
    EXPECT_EQ(events(), (std::vector<std::string>{"RD_ShowReviewDialog", "RD_LaterBtnClickOnReviewDialog"}));
    EXPECT_EQ(store()->getStringForKey(qv::kRatingNotNowKey), "");
    EXPECT_EQ(jvmtest::count("KRJni.gotoRateApp") + jvmtest::count("KRJni.sendRatingEmail"), 0);

    // Offered only while never shown: not again; the plain offer keeps asking.
    store()->reload();
    qv::RatingBarService::showRating(false, 0);
    step();
    EXPECT_EQ(ratingDialog(), nullptr);
    // The two forms differ once the dialog has been shown: with false as first argument it is not
    // offered again, while the form with just a delay still opens it, because "later" stored no
    // refusal.
    EXPECT_NE(openRating(), nullptr);
}

TEST_F(TemplatePromptsJvm, RatingSwitchedOffShowsAndStoresNothing)
{
    AppConfig::setHostAnswers(AppConfigAnswers{});
    qv::RatingBarService::showRating(0);
    // Passing true does not get round the configuration switch either; with it off, not even the
    // shown key is written.
    qv::RatingBarService::showRating(true, 0);
    step();
    EXPECT_EQ(NotificationScene::getInstance()->getChildrenCount(), 0u);
    EXPECT_EQ(store()->getStringForKey(qv::kRatingShownKey), "");
    EXPECT_TRUE(events().empty());
}

TEST_F(TemplatePromptsJvm, RatingDialogOpensOnceAndTakesEveryTouch)
{
    int below = 0;
    eng::ui::Button* button = eng::ui::Button::create("rating/ui_dbt.png");
    ASSERT_NE(button, nullptr);
    button->setPosition(eng::Vec2(20, 20));
    button->addClickEventListener([&below](eng::Ref*) { ++below; });
    scene->addChild(button);
    step();
    // This tap shows that the button works with nothing over it. Without it, an unchanged count
    // further down would not prove that the dialog took the touch.
    tap(button);
    ASSERT_EQ(below, 1);

    qv::RatingBarLayer* dialog = openRating();
    ASSERT_NE(dialog, nullptr);
    // A second offer while the dialog is open must neither stack another one nor replace it, hence
    // the check on both the child count and the pointer.
    qv::RatingBarService::showRating(0);
    step();
    EXPECT_EQ(NotificationScene::getInstance()->getChildrenCount(), 1u);
    EXPECT_EQ(ratingDialog(), dialog);
    tap(button);
    EXPECT_EQ(below, 1) << "the dialog swallows the touch";

    // The fifth star is the rating already: nothing changes, the text stays hidden.
    tap(star(dialog, 4));
    EXPECT_EQ(dialog->getRating(), 4);
    EXPECT_FALSE(dialog->getRatingTextSprite()->isVisible());
    EXPECT_EQ(litStars(dialog), std::vector<bool>(5, true));
    // A second tap on the same star changes nothing either.
    tap(star(dialog, 1));
    tap(star(dialog, 1));
    EXPECT_EQ(litStars(dialog), (std::vector<bool>{true, true, false, false, false}));

    qv::RatingBarService::closeRating();
    step();
    tap(button);
    EXPECT_EQ(below, 2);
}

TEST_F(TemplatePromptsJvm, RatingBoardArrivesAfterItsDelay)
{
    qv::RatingBarService::showRating(1.0f);
    step();
    qv::RatingBarLayer* dialog = ratingDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getBoard()->getScale(), 0.0f);
    EXPECT_EQ(dialog->getOpacity(), 0);
    // Together with the one step this is still short of the 1 s delay. The next 0.5 s then covers
    // the rest of the delay and the board's growth to full scale.
    wait(0.9f);
    EXPECT_EQ(dialog->getBoard()->getScale(), 0.0f);
    wait(0.5f);
    EXPECT_EQ(dialog->getBoard()->getScale(), 1.0f);
    EXPECT_EQ(dialog->getOpacity(), 100);
    qv::RatingBarService::closeRating();

    // 0.01 s or less: at once.
    qv::RatingBarService::showRating(0.01f);
    wait(0.3f);
    ASSERT_NE(ratingDialog(), nullptr);
    EXPECT_EQ(ratingDialog()->getBoard()->getScale(), 1.0f);
}

// ---- friend-game prompt

struct EdgeCase {
    int position;
    bool right;
    float height;  // of the layer's height
};

TEST_F(TemplatePromptsJvm, FriendGameIconSlidesInAndOutAtItsEdge)
{
    // Positions 0 to 5 alternate left and right, and each pair sits higher: 0.2, 0.5, then 0.8 of
    // the layer's height. Values outside that range, here 6 and 40, fall back to the left edge at
    // mid-height, the same place as position 2.
    const EdgeCase cases[] = {{0, false, 0.2f}, {1, true, 0.2f}, {2, false, 0.5f}, {3, true, 0.5f},
                              {4, false, 0.8f}, {5, true, 0.8f}, {6, false, 0.5f}, {40, false, 0.5f}};
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE("position " + std::to_string(c.position));
        fresh();
        // With the stickee not ready the friend game is the sole candidate, so no random choice
        // can change the outcome.
        offer(0, true, false);
        qv::FriendGameAdService::getInstance()->showAD(true, c.position);
        eng::Sprite* icon = friendIcon();
        ASSERT_NE(icon, nullptr);
        const eng::Size win = friendLayer()->getContentSize();
        const int w = static_cast<int>(icon->getContentSize().width);
        // The literals below depend on this width: 64 / 3 is 21 in integer division, and 32 is
        // half of 64, which puts the hidden position beyond the edge.
        ASSERT_EQ(w, 64);
        const float shownX = c.right ? win.width - 21 : 21;  // w / 3, integer
        const float hiddenX = c.right ? win.width + 32 : -32;
        // The start position is where the icon rests while shown, and the end position is where it
        // goes when hidden. Both share one height, so the movement is purely sideways.
        EXPECT_EQ(friendLayer()->getStartPos(), eng::Vec2(shownX, c.height * win.height));
        EXPECT_EQ(friendLayer()->getEndPos(), eng::Vec2(hiddenX, c.height * win.height));

        // It waits 0.8 s unseen, then arrives through the four effect frames.
        wait(0.7f);
        EXPECT_FALSE(icon->isVisible());
        wait(0.15f);
        EXPECT_TRUE(icon->isVisible());
        EXPECT_EQ(icon->getPosition(), friendLayer()->getStartPos());
        EXPECT_EQ(icon->getTextureFileName(), "fgames/effect1.png");
        wait(0.4f);
        EXPECT_EQ(icon->getTextureFileName(), "fgames/game0_1.png");
        wait(0.4f);
        EXPECT_EQ(icon->getTextureFileName(), "fgames/game0_2.png");
        EXPECT_TRUE(friendLayer()->getbShow());
        // The position in this call is 0 whatever edge the icon uses; position 5 also gives
        // "false,0".
        EXPECT_EQ(stickeeCalls(), std::vector<std::string>{"false,0"}) << "the stickee hides while the icon shows";
        EXPECT_EQ(events(), std::vector<std::string>{"WillShowAdGame:Baby Chef Kitchen"});

        qv::FriendGameAdService::getInstance()->showAD(false, c.position);
        // Hiding puts the first picture back at once, before any frame has run; the slide out then
        // finishes within the next half second.
        EXPECT_EQ(icon->getTextureFileName(), "fgames/game0_1.png");
        wait(0.5f);
        EXPECT_FALSE(icon->isVisible());
        EXPECT_EQ(icon->getPosition(), friendLayer()->getEndPos());
        EXPECT_EQ(icon->getScale(), 1.0f);
        EXPECT_FALSE(friendLayer()->getbShow());
        leave();
    }
}

TEST_F(TemplatePromptsJvm, FriendGameTapOpensTheGameOnce)
{
    offer(2, true, false);
    qv::FriendGameAdService::getInstance()->showAD(true, 3);
    // The waits add up from the showing: first picture at 1.25 s, second at 1.4 s, the eighth at
    // 2.5 s, and the first again at 2.7 s as the sequence repeats.
    wait(1.25f);
    eng::Sprite* icon = friendIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getTextureFileName(), "fgames/game2_1.png");
    wait(0.15f);
    EXPECT_EQ(icon->getTextureFileName(), "fgames/game2_2.png");
    wait(1.1f);  // the eight frames, then a 0.2 s pause on the last one
    EXPECT_EQ(icon->getTextureFileName(), "fgames/game2_8.png");
    wait(0.2f);
    EXPECT_EQ(icon->getTextureFileName(), "fgames/game2_1.png");

    jvmtest::clearCalls();
    tap(friendLayer()->getButton());
    EXPECT_EQ(jvmtest::count("KRJni.openFriendGamesAdType"), 1);
    EXPECT_EQ(jvmtest::arg("KRJni.openFriendGamesAdType", 0, 0), std::optional<std::string>("2"));
    EXPECT_EQ(events(), std::vector<std::string>{"ClickAdGame:Ocean Explorer"});
    // The shown flag drops with the tap itself, while the icon is still on its way out.
    EXPECT_FALSE(friendLayer()->getbShow());
    wait(0.5f);
    EXPECT_FALSE(icon->isVisible());
    tap(friendLayer()->getButton());
    EXPECT_EQ(jvmtest::count("KRJni.openFriendGamesAdType"), 1) << "a hidden icon takes no tap";

    // Shown again later, it comes back in.
    qv::FriendGameAdService::getInstance()->showAD(true, 3);
    wait(1.0f);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->getPosition(), friendLayer()->getStartPos());
}

TEST_F(TemplatePromptsJvm, FriendGamesOffOfferOnlyTheStickee)
{
    // Switched off in the configuration: Java's type is not asked, the game type is -1.
    AppConfigAnswers answers;
    answers.isStickee = true;
    AppConfig::setHostAnswers(answers);
    // Java claims to have an ad, so the result below can come just from the configuration switch
    // being off.
    jvmtest::answerBool("KRJni.isFriendGamesHasAd", true);
    jvmtest::answerBool("KRJni.isStickeeReady", false);
    qv::FriendGameAdService::getInstance()->showAD(true, 2);
    wait(2.0f);
    ASSERT_NE(friendLayer(), nullptr);
    EXPECT_EQ(friendIcon(), nullptr);
    // The showing type is -1 for nothing, 0 for the friend game and 1 for the stickee.
    EXPECT_EQ(friendLayer()->getShowingAdType(), -1);
    EXPECT_FALSE(friendLayer()->getbShow());
    EXPECT_TRUE(stickeeCalls().empty());
    EXPECT_TRUE(events().empty());

    jvmtest::answerBool("KRJni.isStickeeReady", true);
    qv::FriendGameAdService::getInstance()->showAD(true, 4);
    // No time passes before these checks: the stickee is asked for within showAD() itself, without
    // the icon's 0.8 s wait, and it gets the caller's position.
    EXPECT_EQ(friendLayer()->getShowingAdType(), 1);
    EXPECT_EQ(stickeeCalls(), std::vector<std::string>{"true,4"});
    qv::FriendGameAdService::getInstance()->showAD(false, 4);
    EXPECT_EQ(stickeeCalls(), (std::vector<std::string>{"true,4", "false,4"}));
    EXPECT_EQ(friendIcon(), nullptr);
    EXPECT_EQ(jvmtest::count("KRJni.getCurrentFriendGamesType"), 0);

    // Hiding while nothing shows asks Java nothing.
    jvmtest::clearCalls();
    qv::FriendGameAdService::getInstance()->showAD(false, 4);
    EXPECT_TRUE(stickeeCalls().empty());
}

TEST_F(TemplatePromptsJvm, FriendGameSameOutcomeKeepsTheIconAndAnotherSwapsIt)
{
    offer(1, true, false);
    qv::FriendGameAdService::getInstance()->showAD(true, 0);
    wait(1.5f);
    eng::Sprite* icon = friendIcon();
    ASSERT_NE(icon, nullptr);
    const std::string frame = icon->getTextureFileName();
    // The outcome is again the friend game, so the new position 5 is not taken up and the icon
    // stays at the height of position 0. It moves to 0.8 of the height later, when it arrives anew
    // after the stickee.
    qv::FriendGameAdService::getInstance()->showAD(true, 5);
    step();
    EXPECT_EQ(icon->getTextureFileName(), frame) << "unchanged: no new arrival";
    EXPECT_EQ(icon->getPosition(), friendLayer()->getStartPos());
    EXPECT_EQ(friendLayer()->getStartPos().y, 0.2f * friendLayer()->getContentSize().height);
    EXPECT_EQ(events().size(), 1u);

    // The friend game has no ad left, the stickee is ready: the icon leaves, the stickee shows.
    jvmtest::clearCalls();
    jvmtest::answerBool("KRJni.isFriendGamesHasAd", false);
    jvmtest::answerBool("KRJni.isStickeeReady", true);
    qv::FriendGameAdService::getInstance()->showAD(true, 5);
    EXPECT_EQ(friendLayer()->getShowingAdType(), 1);
    EXPECT_EQ(stickeeCalls(), std::vector<std::string>{"true,5"});
    wait(0.5f);
    EXPECT_FALSE(icon->isVisible());

    // And back: the icon comes in, the stickee hides.
    jvmtest::clearCalls();
    jvmtest::answerBool("KRJni.isFriendGamesHasAd", true);
    jvmtest::answerBool("KRJni.isStickeeReady", false);
    qv::FriendGameAdService::getInstance()->showAD(true, 5);
    EXPECT_EQ(friendLayer()->getShowingAdType(), 0);
    EXPECT_EQ(stickeeCalls(), std::vector<std::string>{"false,0"});
    wait(1.0f);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->getPosition().y, 0.8f * friendLayer()->getContentSize().height);
}

TEST_F(TemplatePromptsJvm, FriendGameWithoutItsPicturesShowsNothing)
{
    // The test's own folder holds none of the game pictures, so loading them fails.
    eng::FileUtils::getInstance()->setResourceRoot(folder.string());
    offer(0, true, false);
    qv::FriendGameAdService::getInstance()->showAD(true, 1);
    wait(2.0f);
    EXPECT_EQ(friendIcon(), nullptr);
    EXPECT_TRUE(eng::logContains("template: friend-game picture fgames/game1_1.png is missing"));
    EXPECT_TRUE(events().empty());
    EXPECT_FALSE(friendLayer()->getbShow());
    // The type stays at -1 after the failure, so the next showing is not mistaken for an unchanged
    // outcome and loads the pictures again.
    EXPECT_EQ(friendLayer()->getShowingAdType(), -1);

    eng::FileUtils::getInstance()->setResourceRoot(std::string(CAMP_SOURCE_DIR) + "/assets");
    qv::FriendGameAdService::getInstance()->showAD(true, 1);
    wait(1.5f);
    ASSERT_NE(friendIcon(), nullptr) << "a later showing tries again";
    EXPECT_TRUE(friendIcon()->isVisible());
}

TEST_F(TemplatePromptsJvm, FriendGameWinsSevenTimesInTenOverTheStickee)
{
    offer(0, true, true);
    qv::RandomSeed::setRunSeed(20261231);  // before the layer is made: its draws replay
    int friendGame = 0;
    const int draws = 400;
    for (int i = 0; i < draws; ++i) {
        qv::FriendGameAdService::getInstance()->showAD(true, 1);
        if (friendLayer()->getShowingAdType() == 0) ++friendGame;
        // Hiding after each draw is needed: a showing that is still up can keep its outcome, and
        // the loop would stop measuring separate draws.
        qv::FriendGameAdService::getInstance()->showAD(false, 1);
    }
    // Seven in ten of 400 draws is 280, and the bounds are 240 and 320, both excluded. These are
    // EXPECT checks, so a failure still reaches clearRunSeed() and the seed does not leak into
    // later tests.
    EXPECT_GT(friendGame, draws * 6 / 10);
    EXPECT_LT(friendGame, draws * 8 / 10);
    qv::RandomSeed::clearRunSeed();
}

// Java's friend game changes while the icon shows one: the icon keeps showing it and a tap
// opens the game it shows, not the new one.
TEST_F(TemplatePromptsJvm, FriendGameIconAndItsTapAgreeWhenTheGameChangesWhileShown)
{
    offer(2, true, false);
    qv::FriendGameAdService::getInstance()->showAD(true, 3);
    wait(1.3f);
    eng::Sprite* icon = friendIcon();
    ASSERT_NE(icon, nullptr);
    // rfind() with start 0 matches at the very beginning or not at all, so this is a prefix test.
    // It accepts whichever picture of game 2 the running animation has reached.
    EXPECT_EQ(icon->getTextureFileName().rfind("fgames/game2_", 0), 0u);
    jvmtest::answerInt("KRJni.getCurrentFriendGamesType", 0);
    qv::FriendGameAdService::getInstance()->showAD(true, 1);
    wait(0.5f);
    EXPECT_EQ(icon->getTextureFileName().rfind("fgames/game2_", 0), 0u);
    EXPECT_EQ(friendLayer()->getShowingGameType(), 2);
    jvmtest::clearCalls();
    tap(friendLayer()->getButton());
    ASSERT_EQ(jvmtest::count("KRJni.openFriendGamesAdType"), 1);
    EXPECT_EQ(jvmtest::arg("KRJni.openFriendGamesAdType", 0, 0), std::optional<std::string>("2"));
    EXPECT_EQ(events(), std::vector<std::string>{"ClickAdGame:Ocean Explorer"});

    // Shown again after the tap, it offers the game Java offers now.
    qv::FriendGameAdService::getInstance()->showAD(true, 1);
    wait(1.3f);
    EXPECT_EQ(friendLayer()->getShowingGameType(), 0);
    EXPECT_EQ(icon->getTextureFileName().rfind("fgames/game0_", 0), 0u);
}

// ---- charging boost

TEST_F(TemplatePromptsJvm, EditorChargingBoostOpensItsAlertThreeTimesOverLaunches)
{
    jvmtest::answerBool("KRJni.isSupportChargingBoost", true);
    for (int launch = 1; launch <= 5; ++launch) {
        SCOPED_TRACE("launch " + std::to_string(launch));
        relaunch();
        // The stored count is read before this launch's alert: launch 3 finds 2 and may still
        // alert, launch 4 finds 3 and may not.
        EXPECT_EQ(ChargingBoostNode::getBoostAutoShow(), launch <= 3);
        ChargingBoostNode* boost = placeChargingBoost(1);
        ASSERT_NE(boost, nullptr);
        EXPECT_TRUE(boost->isVisible());
        // This flag tells how the node was placed, not whether alerts are left; it is still true
        // on launches 4 and 5, when no alert comes.
        EXPECT_TRUE(boost->getAutoTigger());
        wait(0.7f);
        EXPECT_EQ(alerts(), 0) << "not before 0.8 s";
        wait(0.2f);
        EXPECT_EQ(alerts(), launch <= 3 ? 1 : 0);
        EXPECT_EQ(storedAlerts(), launch <= 3 ? launch : 3);
        wait(2.0f);
        EXPECT_EQ(alerts(), launch <= 3 ? 1 : 0) << "once per node";
    }
}

TEST_F(TemplatePromptsJvm, CodeBuiltChargingBoostStoresFourAfterItsThirdAlert)
{
    jvmtest::answerBool("KRJni.isSupportChargingBoost", true);
    for (int launch = 1; launch <= 5; ++launch) {
        SCOPED_TRACE("launch " + std::to_string(launch));
        relaunch();
        // A count of 3 still answers true until the next check stores 4.
        EXPECT_EQ(qv::ChargingBoostNode::getBoostAutoShow(), launch <= 4);
        qv::ChargingBoostNode* boost = qv::ChargingBoostNode::create(true);
        ASSERT_NE(boost, nullptr);
        EXPECT_TRUE(boost->hasAttentionAction());
        scene->addChild(boost);
        // Read straight after addChild() with no step between, unlike the editor-made node, which
        // waits 0.8 s.
        EXPECT_EQ(alerts(), launch <= 3 ? 1 : 0) << "checked as it arrives";
        EXPECT_EQ(storedAlerts(), launch <= 3 ? launch : 4);
        EXPECT_EQ(boost->hasAttentionAction(), launch > 3) << "an alert stops the attention action";
        wait(3.0f);
        EXPECT_EQ(alerts(), launch <= 3 ? 1 : 0);
    }
    EXPECT_FALSE(qv::ChargingBoostNode::getBoostAutoShow());
}

TEST_F(TemplatePromptsJvm, ChargingBoostTapAlertsAndSuppressesTheAutomaticOne)
{
    jvmtest::answerBool("KRJni.isSupportChargingBoost", true);
    ChargingBoostNode* boost = placeChargingBoost(1);
    ASSERT_NE(boost, nullptr);
    tap(qv::QVUIHelper::getInstance()->seekNodeByName(boost, "batteryButton"));
    EXPECT_EQ(alerts(), 1);
    // Long enough to pass the 0.8 s at which the automatic alert would have come, so the unchanged
    // count shows that the tap cancelled it.
    wait(1.0f);
    EXPECT_EQ(alerts(), 1);
    EXPECT_EQ(storedAlerts(), 0) << "a tap does not count";

    qv::ChargingBoostNode* built = qv::ChargingBoostNode::create(false);
    ASSERT_NE(built, nullptr);
    // Placed well away from the editor-made node at (100, 100), so that the tap below lands on
    // this one.
    built->setPosition(eng::Vec2(250, 300));
    scene->addChild(built);
    wait(0.5f);
    EXPECT_EQ(alerts(), 1) << "no automatic alert when asked so";
    tap(built->getIconHolder()->getChildren().front());
    EXPECT_EQ(alerts(), 2);
    EXPECT_FALSE(built->hasAttentionAction());
    EXPECT_EQ(storedAlerts(), 0);
}

TEST_F(TemplatePromptsJvm, ChargingBoostStaysQuietWhenPlacedSoSwitchedOnOrUnsupported)
{
    jvmtest::answerBool("KRJni.isSupportChargingBoost", true);
    ChargingBoostNode* placed = placeChargingBoost(ChargingBoostNode::kNoAutoTriggerTag);
    ASSERT_NE(placed, nullptr);
    EXPECT_FALSE(placed->getAutoTigger());
    wait(2.0f);
    EXPECT_EQ(alerts(), 0);

    relaunch();
    // With the boost already on, neither class offers its alert, although the stored count is
    // still 0 and the device supports it.
    jvmtest::answerBool("KRJni.isChargingBoostOpen", true);
    EXPECT_FALSE(ChargingBoostNode::getBoostAutoShow());
    EXPECT_FALSE(qv::ChargingBoostNode::getBoostAutoShow());
    ASSERT_NE(placeChargingBoost(1), nullptr);
    qv::ChargingBoostNode* built = qv::ChargingBoostNode::create(true);
    ASSERT_NE(built, nullptr);
    EXPECT_FALSE(built->hasAttentionAction());
    scene->addChild(built);
    wait(2.0f);
    EXPECT_EQ(alerts(), 0);
    EXPECT_EQ(storedAlerts(), 0);

    relaunch();
    // Switched back off so that the missing support is the one remaining reason for silence.
    jvmtest::answerBool("KRJni.isChargingBoostOpen", false);
    jvmtest::answerBool("KRJni.isSupportChargingBoost", false);
    ChargingBoostNode* hidden = placeChargingBoost(1);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible());
    built = qv::ChargingBoostNode::create(true);
    ASSERT_NE(built, nullptr);
    EXPECT_FALSE(built->isVisible());
    scene->addChild(built);
    tap(qv::QVUIHelper::getInstance()->seekNodeByName(hidden, "batteryButton"));
    // Calling the dialog directly goes past touch handling, so this checks that the support test
    // also guards the method itself and not just the hidden button.
    built->showChargingBoostDialog(nullptr, 0);
    wait(2.0f);
    EXPECT_EQ(alerts(), 0) << "Java is not asked on an unsupported device";
    EXPECT_FALSE(ChargingBoostNode::getBoostAutoShow());
    EXPECT_FALSE(qv::ChargingBoostNode::getBoostAutoShow());
}

}  // namespace
