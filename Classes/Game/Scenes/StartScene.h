#pragma once
// The title scene (scene id 1). Its creation loads the language table and, once per
// process, every data table.
#include "engine/Node.h"
#include "extension/utils/QVCcsFileInit.h"

class StartScene : public eng::Layer, public qv::QVCcsFileInit {
public:
    ENG_CREATE_FUNC(StartScene)
    // A scene holding a start scene; openMission opens the mission screen on entry.
    static eng::Scene* scene(bool openMission);
    bool init() override;

    bool getOpenMission() const { return openMission; }

private:
    bool openMission = false;
};
