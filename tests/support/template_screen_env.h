#pragma once
// What the template's screen tests without a Java VM share: the game foundation's clean start
// with the repository's sample assets, a plain scene running one frame in, and helpers that
// drive frames and find a node by name. A test whose set-up does more calls GameEnv::SetUp(),
// its own lines, then runScene(), keeping that order.
#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "support/foundation_env.h"
#include "template/ui/QVUIHelper.h"

namespace template_test {

class ScreenEnv : public foundation_test::GameEnv {
protected:
    void SetUp() override
    {
        GameEnv::SetUp();
        useSamples();
        runScene();
    }

    // The repository's sample layouts and pictures.
    static void useSamples() { eng::FileUtils::getInstance()->setResourceRoot(foundation_test::sampleAssets()); }
    void showScene()
    {
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
    }
    void runScene()
    {
        showScene();
        step();
    }

    static void step(int frames = 1) { eng::Director::getInstance()->advance(frames, 1.0f / 60); }
    static void wait(float seconds) { eng::Director::getInstance()->advanceTime(seconds); }
    static eng::Node* seek(eng::Node* root, const std::string& name)
    {
        return qv::QVUIHelper::getInstance()->seekNodeByName(root, name);
    }

    eng::Scene* scene = nullptr;
};

}  // namespace template_test
