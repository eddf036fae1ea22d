#pragma once
// The stargazing level. The player sets up the telescope with tools from the tray; then,
// through a viewfinder, looks for four stars in turn: a joystick moves the star map behind
// the viewfinder, an arrow points to the star, and once the star is inside the viewfinder
// the zoom slider is released; pulling it to the star's zoom mark shows the star's picture.
// After the fourth star the level is won. No timer, no way to lose.
#include "Game/Checkpoint/LevelSupport.h"
#include "engine/Layout.h"
#include "engine/Node.h"
#include "engine/WidgetsMore.h"
#include "extension/utils/QVDragToRectToolHelper.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
class EventCustom;
}  // namespace eng

namespace qv {

class CheckpointBase;
class QVJoyRockerHelper;
class StargazingData;
class StargazingLayer;
class ToolsBarLayer;

class StargazingLayer : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    enum eStargazingStatus : int {};

    ENG_CREATE_FUNC(StargazingLayer)
    // Loads "Ccs/Checkpoint/Stargazing/StargazingLayer.csb"; null when it cannot be loaded.
    static StargazingLayer* layerWithCSLoader();
    void initAndOpen(CheckpointBase* checkpoint);
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;

    void startGameCallBack(eng::EventCustom* event);
    void resetData();
    void refreshBackSpaData(int status, bool flag);
    void refreshToolsBar();
    void addNewTools();
    void enterFunctionCallBack();
    void showFunctionCallBack() {}
    void pickTool(int id);
    void toolMatch(int id, eng::Node* endNode);
    void resetTool(int id, float duration);
    void moveCallBack(eng::Node* sender, int id);
    void nextButtonCallBack();

    void initStargazing();
    bool isShowStarEnter(eng::Node* star);
    void changeStarPic();
    void sliderCallback(eng::Ref* sender, eng::ui::Slider::EventType type);
    void findStarAction();
    void starPicCallBack(float);
    void starHideCallBack(float);
    void changePanelCallBack(eng::Node* panel);

    // The zoom mark of a star (1 to 4): reached at or below it for stars 1 and 3, at or above it
    // for 2 and 4; 0 for other numbers.
    static int zoomMark(int star);
    static bool zoomReached(int star, int percent);

    int getStarIndex() const { return starIndex; }
    bool getSearching() const { return searching; }
    bool getZoomDone() const { return zoomDone; }
    bool getFinished() const { return finished; }
    eng::Node* getStarMap() const { return starMap; }
    QVJoyRockerHelper* getJoystick() const { return joystick; }
    // The star being searched, or null.
    eng::Node* currentStar() const;

private:
    eng::Node* target(int id);
    void pulse(int id);
    bool over() const;

    CheckpointBase* checkpoint = nullptr;
    checkpoint::TopBarButtons topBar;
    ToolsBarLayer* toolsBar = nullptr;
    int status = 0;
    StargazingData* stepData = nullptr;
    checkpoint::LevelDragDelegate<StargazingLayer> dragDelegate{this};
    QVJoyRockerHelper* joystick = nullptr;
    eng::Node* background = nullptr;
    eng::Node* starMap = nullptr;
    eng::Node* pointerArrow2 = nullptr;
    eng::ui::Slider* zoomSlider = nullptr;
    int mapSpeed = 5;
    int starIndex = 1;
    bool searching = false;
    bool finished = false;
    bool zoomDone = false;
    bool ended = false;
    checkpoint::LevelListeners listeners;
};

QV_DECLARE_READER(StargazingLayer)

}  // namespace qv
