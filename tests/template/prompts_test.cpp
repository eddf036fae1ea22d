// The template's prompts without a Java VM: what a desktop build shows (no charging boost),
// the charging-boost node's reader, and missing layouts or pictures, which show nothing and
// store nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Extensions.h"
#include "engine/FileUtils.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "support/foundation_env.h"
#include "template/screens/ChargingBoost.h"
#include "template/screens/RatingBar.h"
#include "template/services/AppConfig.h"
#include "template/ui/NotificationScene.h"
#include "template/ui/QVCSLoader.h"

namespace {

class TemplatePrompts : public foundation_test::GameEnv {
protected:
    void SetUp() override
    {
        GameEnv::SetUp();
        NotificationScene::getInstance()->removeAllChildren();
        AppConfigAnswers answers;
        answers.isRatingPage = true;
        AppConfig::setHostAnswers(answers);
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        step();
    }
    void TearDown() override
    {
        NotificationScene::getInstance()->removeAllChildren();
        AppConfig::resetHostAnswers();
    }
    void useSamples() { eng::FileUtils::getInstance()->setResourceRoot(foundation_test::sampleAssets()); }
    static void step(int frames = 1) { eng::Director::getInstance()->advance(frames, 1.0f / 60); }

    eng::Scene* scene = nullptr;
};

TEST_F(TemplatePrompts, ChargingBoostLayoutMakesItsClassThroughOneSharedReader)
{
    useSamples();
    eng::NodeReader* reader = eng::findLayoutReader("ChargingBoostNodeReader");
    ASSERT_NE(reader, nullptr);
    eng::Node* first = qv::QVCSLoader::createNode(ChargingBoostNode::kLayoutFile);
    eng::Node* second = qv::QVCSLoader::createNode(ChargingBoostNode::kLayoutFile);
    ASSERT_NE(dynamic_cast<ChargingBoostNode*>(first), nullptr);
    ASSERT_NE(dynamic_cast<ChargingBoostNode*>(second), nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(eng::findLayoutReader("ChargingBoostNodeReader"), reader);
    ChargingBoostNodeReader::purge();
    EXPECT_NE(dynamic_cast<ChargingBoostNode*>(qv::QVCSLoader::createNode(ChargingBoostNode::kLayoutFile)), nullptr);
}

// A desktop build has no charging boost: both nodes stay hidden and never alert by themselves.
TEST_F(TemplatePrompts, ChargingBoostHidesWithoutJava)
{
    useSamples();
    auto* placed = dynamic_cast<ChargingBoostNode*>(qv::QVCSLoader::createNode(ChargingBoostNode::kLayoutFile));
    ASSERT_NE(placed, nullptr);
    qv::ChargingBoostNode* built = qv::ChargingBoostNode::create(true);
    ASSERT_NE(built, nullptr);
    scene->addChild(placed);
    scene->addChild(built);
    eng::Director::getInstance()->advanceTime(2.0f);
    EXPECT_FALSE(placed->isVisible());
    EXPECT_FALSE(built->isVisible());
    EXPECT_FALSE(built->hasAttentionAction());
    EXPECT_FALSE(ChargingBoostNode::getBoostAutoShow());
    EXPECT_FALSE(qv::ChargingBoostNode::getBoostAutoShow());
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey(kChargingBoostAutoTriggerTimesKey, -1), -1);
}

// Pictures and layouts missing: a log line, no node; the rating dialog shows and stores nothing.
TEST_F(TemplatePrompts, MissingPicturesOrLayoutShowNothing)
{
    EXPECT_EQ(qv::QVCSLoader::createNode(ChargingBoostNode::kLayoutFile), nullptr);
    qv::ChargingBoostNode* built = qv::ChargingBoostNode::create(true);
    ASSERT_NE(built, nullptr) << "the code-built node still exists, without its picture";
    EXPECT_TRUE(eng::logContains("template: charging-boost picture"));

    qv::RatingBarService::showRating(0);
    step();
    EXPECT_EQ(NotificationScene::getInstance()->getChildrenCount(), 0u);
    EXPECT_TRUE(eng::logContains("template: rating picture rating/ui_dbt.png is missing"));
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey(qv::kRatingShownKey, "absent"), "absent");
}

// The board without the later or the vote picture: no dialog (it would take every touch with
// no way out), nothing stored; with both, the dialog opens.
TEST_F(TemplatePrompts, RatingDialogIsNotMadeWithoutItsButtons)
{
    eng::FileUtils::getInstance()->setResourceRoot(assets.path());
    for (const char* image : {"rating/ui_dbt.png", "rating/ui_wz_1.png", "rating/ui_xx.png", "rating/ui_xxx.png"}) {
        assets.writePng(image, 40, 40);
    }
    for (const char* present : {"", "rating/ui_later_2.png"}) {
        SCOPED_TRACE(present);
        if (*present != '\0') assets.writePng(present, 40, 20);
        qv::RatingBarService::showRating(0);
        step();
        EXPECT_EQ(NotificationScene::getInstance()->getChildrenCount(), 0u);
        EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey(qv::kRatingShownKey, "absent"), "absent");
    }
    assets.writePng("rating/ui_vote_1.png", 40, 20);
    qv::RatingBarService::showRating(0);
    step();
    EXPECT_EQ(NotificationScene::getInstance()->getChildrenCount(), 1u);
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey(qv::kRatingShownKey, "absent"), "1");
}

// The dialog leaves its overlay from inside its own button handlers; a desktop build has no
// store page or mail, but the vote still counts.
TEST_F(TemplatePrompts, RatingDialogClosesFromItsOwnButtons)
{
    useSamples();
    for (bool vote : {false, true}) {
        SCOPED_TRACE(vote ? "vote" : "later");
        qv::RatingBarService::showRating(0);
        eng::Director::getInstance()->advanceTime(0.5f);
        auto* dialog = dynamic_cast<qv::RatingBarLayer*>(
            NotificationScene::getInstance()->getChildByTag(qv::RatingBarService::raingTag));
        ASSERT_NE(dialog, nullptr);
        eng::Node* button = vote ? dialog->getVoteButton() : dialog->getLaterButton();
        ASSERT_NE(button, nullptr);
        const eng::Size size = button->getContentSize();
        eng::input::tap(button->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
        step(2);
        EXPECT_EQ(NotificationScene::getInstance()->getChildrenCount(), 0u);
        EXPECT_EQ(qv::RatingBarService::isNotNow(), !vote);
    }
}

}  // namespace
