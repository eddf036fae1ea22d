#pragma once
// What the template's screen tests inside the VM share: a clean engine with a folder of the
// test's own, a plain scene running one frame in, and the helpers that drive frames, read the
// player's diamonds and store and tap a node. A test whose set-up does more splits SetUp into
// startClean(), its own lines, then runScene(), keeping that order.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <utility>

#include "TemplateJvmEnv.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/UserDefault.h"
#include "template/services/AppConfig.h"
#include "template/services/GameDiamondService.h"

namespace jvmtest {

class TemplateScreenTest : public ::testing::Test {
protected:
    // The stem names the test's writable folder in the temporary directory.
    explicit TemplateScreenTest(std::string stem) : stem_(std::move(stem)) {}

    void SetUp() override
    {
        startClean();
        runScene();
    }
    void TearDown() override
    {
        AppConfig::resetHostAnswers();
        eng::Director::getInstance()->reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void startClean() { folder = resetTemplateEngine(stem_); }
    void runScene()
    {
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        step();
    }

    static void step(int frames = 1) { eng::Director::getInstance()->advance(frames, 1.0f / 60); }
    static void wait(float seconds) { eng::Director::getInstance()->advanceTime(seconds); }
    static int diamonds() { return GameDiamondService::getInstance()->getDiamondCount(); }
    static eng::UserDefault* store() { return eng::UserDefault::getInstance(); }
    // The daily bonus's stored name of the day `offset` days from today.
    static std::string day(long offset)
    {
        return "DailyBonusAt" + std::to_string(static_cast<long>(std::time(nullptr)) / 86400L + offset);
    }
    static int reminders(const std::string& seconds) { return dailyBonusReminders(seconds); }
    static eng::Vec2 centreOf(eng::Node* node)
    {
        const eng::Size size = node->getContentSize();
        return node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    }
    static void tapCentre(eng::Node* node)
    {
        ASSERT_NE(node, nullptr);
        eng::input::tap(centreOf(node));
    }

    std::filesystem::path folder;
    eng::Scene* scene = nullptr;

private:
    std::string stem_;
};

}  // namespace jvmtest
