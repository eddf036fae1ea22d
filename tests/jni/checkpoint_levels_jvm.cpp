// Checkpoint levels inside the VM, where the template's Java stand-ins answer the banner's
// height: what a level places below the banner (make-hammock's "next" button, the mosquito
// timer's frame) moves down by exactly that height.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/Checkpoint/MakeHammock/MakeHammockLayer.h"
#include "Game/DataTable/DataManager.h"
#include "Game/DataTable/LanguageDataTable.h"
#include "JvmHarness.h"
#include "TemplateJvmEnv.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "template/services/KRAD.h"
#include "template/ui/QVUIHelper.h"

namespace {

// Opens whole checkpoints with a chosen banner height and checks where their nodes end up. SetUp
// installs a view with two pixels to a point and loads the data tables. A test first sets the
// height Java will answer, then calls enter(), which runs the scene, taps its intro away and
// returns the checkpoint. After that find() looks nodes up by name in the running scene.
class CheckpointLevelsJvm : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = jvmtest::resetTemplateEngine("checkpoint-levels");
        auto* director = eng::Director::getInstance();
        eng::GLView* view = eng::GLView::create("levels");
        view->setFrameSize(640, 960);  // a banner of 100 pixels is 50 points high
        view->setDesignResolutionSize(320, 480, eng::ResolutionPolicy::EXACT_FIT);
        director->setOpenGLView(view);
        qv::DataManager* data = qv::DataManager::getInstance();
        data->init();
        qv::LanguageDataTable::getInstance()->loadData();
        data->loadDataTable();
    }
    void TearDown() override { jvmtest::leaveTemplateEngine(folder); }

    static void step(int frames = 1) { eng::Director::getInstance()->advance(frames, 1.0f / 60); }
    static void wait(float seconds) { eng::Director::getInstance()->advanceTime(seconds); }
    static eng::Node* find(const std::string& name)
    {
        return qv::QVUIHelper::getInstance()->seekNodeByName(eng::Director::getInstance()->getRunningScene(), name);
    }
    // Opens the checkpoint and leaves its task intro.
    static qv::CheckpointBase* enter(int checkpointId)
    {
        eng::Director::getInstance()->runWithScene(qv::CheckpointBase::scene(checkpointId));
        // find() searches the running scene, so frames are run first to let the new scene take
        // over.
        step(2);
        eng::Node* intro = find("LabelTask");
        eng::Node* next = intro != nullptr ? intro->findDescendantByName("NextButton") : nullptr;
        // Failures come back as null because gtest's ASSERT macros work only in functions
        // returning void; the callers assert on the result.
        if (next == nullptr) return nullptr;
        const eng::Size size = next->getContentSize();
        // The button's middle is given in its own coordinates and converted, since taps are in
        // world points.
        eng::input::tap(next->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
        wait(0.7f);
        auto* scene = eng::Director::getInstance()->getRunningScene();
        return scene != nullptr ? dynamic_cast<qv::CheckpointBase*>(scene->getChildren().front()) : nullptr;
    }

    // Handed out by the reset in SetUp and given back in TearDown.
    std::filesystem::path folder;
};

TEST_F(CheckpointLevelsJvm, TheHammocksNextButtonSitsBelowTheBanner)
{
    // No banner comes first as the baseline, then 100 pixels, which are 100 / 2 = 50 points.
    for (const float pixels : {0.0f, 100.0f}) {
        SCOPED_TRACE(pixels);
        jvmtest::answerFloat("KRJni.getAdHeight", pixels);
        qv::CheckpointBase* cp = enter(1006);
        ASSERT_NE(cp, nullptr);
        auto* level = dynamic_cast<qv::MakeHammockLayer*>(cp->getLevelLayer());
        ASSERT_NE(level, nullptr);
        level->showNextButtonAction();
        eng::Node* next = find("NextButton");
        ASSERT_NE(next, nullptr);
        ASSERT_NE(next->getParent(), nullptr);
        EXPECT_FLOAT_EQ(KRAD::getAdHeight(), pixels / 2);
        // The position is the button's middle, so half its height is taken off as well: its top
        // edge touches the banner's lower edge, or the parent's top when there is no banner.
        EXPECT_FLOAT_EQ(next->getPositionY(),
                        next->getParent()->getContentSize().height - pixels / 2 - next->getContentSize().height / 2);
    }
}

TEST_F(CheckpointLevelsJvm, TheMosquitoTimerSlidesInBelowTheBanner)
{
    jvmtest::answerFloat("KRJni.getAdHeight", 100);
    ASSERT_NE(enter(1014), nullptr);
    eng::Node* frame = find("LTimerBG");
    ASSERT_NE(frame, nullptr);
    wait(0.4f);
    // The 50 is the 100 pixel banner in points. Unlike the hammock's button, no half height is
    // taken off: the frame's y is the banner's lower edge itself.
    const float top = frame->getParent()->getContentSize().height - 50;
    EXPECT_GT(std::fabs(frame->getPositionY() - top), 1.0f) << "still sliding: it takes 0.8 s";
    // Together with the 0.4 s above this makes 0.9 s, just past the 0.8 s slide.
    wait(0.5f);
    EXPECT_FLOAT_EQ(frame->getPositionY(), top);
}

}  // namespace
