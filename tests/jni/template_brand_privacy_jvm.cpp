// The privacy button and the brand buttons tapped as a player would, with the template's
// Java stand-ins answering: each opens its page once through Java, after the button sound; a
// touch that leaves the button opens nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "JvmHarness.h"
#include "TemplateJvmEnv.h"
#include "TemplateScreenTest.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Widgets.h"
#include "template/nodes/PN4488qSprite.h"
#include "template/nodes/PrivacyBtnSprite.h"
#include "template/services/AppConfig.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace {

// Puts the privacy button and the brand buttons into a running scene, sends touches through
// eng::input, and reads the outcome from two records: the counted Java calls and the engine's list
// of played effects. Touch points come from a button's centre once the scene has stepped. The
// brand test sets its configuration answer first, then loads, taps and removes one screen after
// another while a single Java counter runs through them all.
class BrandPrivacyJvm : public jvmtest::TemplateScreenTest {
protected:
    BrandPrivacyJvm() : TemplateScreenTest("tpl-brand") {}

    // Counts over the audio engine's whole record, so compare with an earlier count when other
    // taps may already have sounded.
    static size_t touchSounds() { return eng::AudioEngine::getInstance()->countCalls("playEffect", "sound/touch.mp3"); }
    static void brandSwitchOn()
    {
        AppConfigAnswers answers;
        answers.bools = {{"4488qButton", true}};
        AppConfig::setHostAnswers(answers);
    }
};

TEST_F(BrandPrivacyJvm, PrivacyButtonOpensThePolicyThroughJava)
{
    PrivacyBtnSprite* privacy = PrivacyBtnSprite::create();
    ASSERT_NE(privacy, nullptr);
    ASSERT_NE(privacy->getButton(), nullptr);
    privacy->setPosition(eng::Vec2(160, 240));
    scene->addChild(privacy);
    step();

    const eng::Vec2 centre = centreOf(privacy->getButton());
    eng::input::touchBegan(1, centre);
    EXPECT_EQ(jvmtest::count("KRJni.showPrivacyPolicy"), 0) << "not on touch-down";
    // The same touch id, 1, makes these calls one gesture that starts on the button and ends 200
    // units to its right.
    eng::input::touchMoved(1, centre + eng::Vec2(200, 0));
    eng::input::touchEnded(1, centre + eng::Vec2(200, 0));
    EXPECT_EQ(jvmtest::count("KRJni.showPrivacyPolicy"), 0) << "released outside: nothing";

    eng::input::tap(centre);
    EXPECT_EQ(jvmtest::count("KRJni.showPrivacyPolicy"), 1);
    // One sound after two gestures: the abandoned touch played none.
    EXPECT_EQ(touchSounds(), 1u);
}

// The game's screens that carry the brand button, loaded from their layouts: the title
// screen (logo added at its timeline event) and the two result screens.
TEST_F(BrandPrivacyJvm, BrandButtonsOpenThePromotionPageThroughJava)
{
    struct Screen {
        const char* layout;
        const char* button;
        // A screen that needs no preparation has null here. An ASSERT failing inside such a
        // function returns from that function only, so the loop looks the button up again and
        // checks it itself.
        void (*show)(eng::Node* screen);
    };
    const Screen screens[] = {
        {"Ccs/StartScene/StartScene.csb", "Button4488q",
         [](eng::Node* title) {
             wait(0.8f);
             eng::Node* button = qv::QVUIHelper::getInstance()->seekNodeByName(title, "Button4488q");
             ASSERT_NE(button, nullptr);
             // Exactly one child, so a logo added twice would fail too.
             ASSERT_EQ(button->getChildrenCount(), 1u);
             EXPECT_NE(dynamic_cast<PN4488qSprite*>(button->getChildren()[0]), nullptr);
         }},
        {"Ccs/CommonUI/CongratulationLayer.csb", "Button_adplay", nullptr},
        {"Ccs/CommonUI/DisplayInterface.csb", "Button_adplay", nullptr},
    };
    brandSwitchOn();
    int opened = 0;
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.layout);
        eng::Node* screen = qv::QVCSLoader::createNodeWithSafeAreaSize(s.layout);
        ASSERT_NE(screen, nullptr);
        scene->addChild(screen);
        step();
        if (s.show != nullptr) s.show(screen);
        auto* button = dynamic_cast<eng::ui::Button*>(qv::QVUIHelper::getInstance()->seekNodeByName(screen, s.button));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        // Taken after the screen is loaded and prepared, so the difference belongs to the tap
        // alone.
        const size_t soundsBefore = touchSounds();
        eng::input::tap(centreOf(button));
        // The Java count is not cleared between screens, so the expected values are 1, 2 and 3.
        EXPECT_EQ(jvmtest::count("KRJni.open4488qUrl"), ++opened);
        EXPECT_EQ(touchSounds(), soundsBefore + 1);
        // Taken out before the next layout is added, so no earlier button lies under the next tap.
        screen->removeFromParent();
        step();
    }
}

}  // namespace
