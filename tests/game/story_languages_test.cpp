// Chinese and Japanese devices get their own pictures on the story screens.
#include <gtest/gtest.h>

#include "Game/Scenes/DramaScene.h"
#include "Game/Scenes/MissionLayer.h"
#include "Game/Scenes/StartScene.h"
#include "Game/UICommon/TransitionsLayer/TransitionsLayer.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "support/story_env.h"

namespace {

class LanguageTest : public story_test::StoryScreens {};

TEST_F(LanguageTest, PicturesFollowTheDeviceLanguage)
{
    struct Case {
        eng::LanguageType language;
        const char* logo;
        const char* next;
        const char* mission;
        const char* yes;
    };
    const Case cases[] = {
        {eng::LanguageType::CHINESE, "ui_sy_ch.png", "ui_xr_next_cn.png", "rwlb_cn_m01", "ui_yes_cn.png"},
        {eng::LanguageType::JAPANESE, "ui_sy_jp.png", "ui_xr_next_jp.png", "rwlb_jp_m01", "ui_yes_jp.png"},
        {eng::LanguageType::FRENCH, "ui_sy.png", "ui_xr_next.png", "rwlb_m01", "ui_yes.png"},
    };
    auto endsWith = [](const std::string& text, const std::string& tail) {
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        setLanguage(c.language);
        eng::Director::getInstance()->replaceScene(StartScene::scene(false));
        step(2);
        auto* logo = dynamic_cast<eng::Sprite*>(find("SpriteLogo"));
        ASSERT_NE(logo, nullptr);
        EXPECT_TRUE(endsWith(logo->getTexture()->getPath(), c.logo)) << logo->getTexture()->getPath();

        auto* transitions = qv::TransitionsLayer::layerWithCSLoader();
        ASSERT_NE(transitions, nullptr);
        EXPECT_TRUE(endsWith(transitions->getNextButton()->getNormalFile(), c.next));

        auto* missions = qv::MissionLayer::layerWithCSLoader();
        layerOf<StartScene>()->addChild(missions);
        missions->initAndOpen();
        const std::string first = missions->missionImages().front()->getRenderFile();
        EXPECT_NE(first.find(c.mission), std::string::npos) << first;

        eng::Director::getInstance()->replaceScene(qv::DramaScene::scene(2));
        step(2);
        auto* yes = dynamic_cast<eng::ui::Button*>(find("ButtonJumpYes"));
        ASSERT_NE(yes, nullptr);
        EXPECT_TRUE(endsWith(yes->getNormalFile(), c.yes)) << yes->getNormalFile();
    }
}

}  // namespace
