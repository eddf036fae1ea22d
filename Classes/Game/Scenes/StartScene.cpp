#include "Game/Scenes/StartScene.h"

#include <map>

#include "Game/DataTable/DataManager.h"
#include "Game/DataTable/LanguageDataTable.h"
#include "Game/Scenes/GameScene.h"
#include "Game/SoundManager.h"
#include "template/KRADManager.h"
#include "template/KRAnalytics.h"

eng::Scene* StartScene::scene(bool openMission)
{
    eng::Scene* scene = qv::GameScene::createNamed("StartScene");
    if (scene == nullptr) {
        return nullptr;
    }
    if (StartScene* layer = StartScene::create()) {
        layer->openMission = openMission;
        scene->addChild(layer);
    }
    return scene;
}

bool StartScene::init()
{
    if (!eng::Layer::init()) {
        return false;
    }
    setName("StartScene");
    qv::LanguageDataTable::getInstance()->loadData();
    qv::DataManager::getInstance()->loadDataTable();
    qv::SoundManager::getInstance()->playBgSound();
    KRAnalytics::setLevelGetter([] {
        return qv::DataManager::getInstance()->getUserInfo()->getCurrentLevel();
    });
    KRADManager::setInnerNativeADTokens({
        {0, KRAnalytics::getToken(static_cast<QelvoTrackConst>(14), -1)},
        {1, KRAnalytics::getToken(static_cast<QelvoTrackConst>(15), -1)},
    });
    return true;
}
