#pragma once
// The handbook screen's test fixture: the sample layouts, stand-in pictures and a small table.
// The handbook service loads its table once per process (its entries are appended, never
// replaced), so a test that needs another table lives in a program of its own.
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "support/foundation_env.h"
#include "template/screens/HandBook.h"
#include "template/ui/QVUIHelper.h"

namespace handbook_test {

// Numbers that are not 1 to n, so clearing by position and clearing by number differ.
inline const char* const kTable =
    "no,title,icon,introResources,description\n"
    "3,Odd,ImagesExtension/handbook/odd.png,intro/odd,\"Find it, fast\"\n"
    "7,Cards,ImagesExtension/handbook/memory.png,intro/memory,Pairs\n"
    "12,Sort,ImagesExtension/handbook/sorting.png,intro/sorting,Order\n";

class HandBook : public foundation_test::GameEnv {
protected:
    void SetUp() override
    {
        GameEnv::SetUp();
        asset("GameData/SubGameInfo.csv", kTable);
        for (const char* file : {"Ccs/Extension/Pack/HandBookScene/HandBookScene.csb",
                                 "Ccs/Extension/Pack/HandBookScene/HandBookNode.csb"}) {
            std::ifstream in(foundation_test::sampleAssets() + "/" + file);
            std::stringstream text;
            text << in.rdbuf();
            asset(file, text.str());
        }
        for (const char* image : {"template/bg", "template/close", "template/row", "template/getit", "template/new",
                                  "handbook/odd", "handbook/memory", "handbook/sorting"}) {
            assets.writePng(std::string("ImagesExtension/") + image + ".png", 30, 30);
        }
    }
    static HandBookService* service() { return HandBookService::getInstance(); }
    static void step(int frames = 1) { eng::Director::getInstance()->advance(frames, 1.0f / 60); }
    static void wait(float seconds) { eng::Director::getInstance()->advanceTime(seconds); }
    static eng::Node* seek(eng::Node* root, const std::string& name)
    {
        return qv::QVUIHelper::getInstance()->seekNodeByName(root, name);
    }
    HandBookScene* open()
    {
        eng::Scene* base = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(base);
        step();
        eng::Scene* scene = HandBookScene::scene();
        eng::Director::getInstance()->pushScene(scene);
        step();
        return scene->getChildren().empty() ? nullptr : dynamic_cast<HandBookScene*>(scene->getChildren()[0]);
    }
};

}  // namespace handbook_test
