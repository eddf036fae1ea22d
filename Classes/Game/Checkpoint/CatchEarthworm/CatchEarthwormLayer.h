#pragma once
// The earthworm level: animals pop out of nine holes in waves; tapped earthworms fly into
// the bucket, a tapped bomb costs one of them. Six in the bucket before the 100 s timer bar
// empties win; an empty bar loses. Play starts after the checkpoint's count-down.
#include <map>
#include <string>
#include <vector>

#include "Game/Checkpoint/LevelSupport.h"
#include "engine/Layout.h"
#include "engine/Node.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
class EventCustom;
class Sprite;
namespace ui {
class Button;
class LoadingBar;
class TextAtlas;
}  // namespace ui
}  // namespace eng

namespace qv {

class CheckpointBase;

struct HoleState {
    int isShow = 0;
    bool canClick = false;
    bool isEarthworm = false;
    bool isBomb = false;
    eng::Sprite* animal = nullptr;
    eng::ui::Button* button = nullptr;
};

class CatchEarthwormLayer : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    ENG_CREATE_FUNC(CatchEarthwormLayer)
    CatchEarthwormLayer();
    ~CatchEarthwormLayer() override;
    // Loads "Ccs/Checkpoint/CatchEarthworm/CatchEarthwormLayer.csb"; null when it cannot be loaded.
    static CatchEarthwormLayer* layerWithCSLoader();
    void initAndOpen(CheckpointBase* checkpoint);
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    void recvGameStartEvent(eng::EventCustom* event);
    void recvGameCountDownEvent(eng::EventCustom* event);
    void countDownUpdate(float dt);
    void startWave();
    void onClickAnimal(int hole);
    void oneOver();

    // The pressed picture of an animal: its stem with "p.png" ("dy_laoshu.png" gives
    // "dy_laoshup.png"); a name without ".png" is taken as the stem.
    static std::string pressedImage(const std::string& picture);

    int getCaughtCount() const { return caughtCount; }
    int getWaveShowCount() const { return m_nCurrentWaveShowCount; }
    bool isEnded() const { return ended; }
    const HoleState* getHole(int hole) const;
    int getFlyingCount() const { return static_cast<int>(flying.size()); }

private:
    void initData(CheckpointBase* owner);
    void initUIElements();
    void showCount();
    void endLevel(bool win);
    void land(eng::Node* worm);

    const int holeCount;
    const int earthwormTarget;
    std::vector<std::string> animalStems;
    CheckpointBase* checkpoint = nullptr;
    checkpoint::TopBarButtons topBar;
    eng::ui::LoadingBar* timerBar = nullptr;
    eng::ui::TextAtlas* counterLabel = nullptr;
    eng::Node* timerFrame = nullptr;
    eng::Node* holePanel = nullptr;
    eng::Node* background = nullptr;
    eng::Node* bucket = nullptr;
    eng::Node* gamePanel = nullptr;
    std::vector<eng::Sprite*> holeBacks;
    std::map<int, HoleState*> holes;
    std::vector<eng::Node*> flying;  // earthworms on their way to the bucket
    int caughtCount = 0;
    int m_nCurrentWaveShowCount = 0;
    bool ended = false;
    checkpoint::LevelListeners listeners;
};

QV_DECLARE_READER(CatchEarthwormLayer)

}  // namespace qv
