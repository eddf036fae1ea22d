#pragma once
// Odd picture out (mini-game 1): a grid of equal pictures holds one that differs; tapping it
// scores 2 and every third right pick grows the grid, from 2 x 2 up to 4 x 4. After every pick
// the grid is dealt anew with another picture pair. A round lasts 1200 frames.
#include <vector>

#include "MiniGames/Shell/MiniGameRoundLayer.h"
#include "engine/Sprite.h"

// One grid cell: an empty sprite at the layer's origin holding the picture that carries the
// cell's position.
class Picture : public eng::Sprite {
public:
    static Picture* create(const std::string& image);
    eng::Sprite* pictureSprite = nullptr;
};

class MiniGameFindDiffScene : public MiniGameRoundLayer {
public:
    static constexpr int kGameId = 1;

    ENG_CREATE_FUNC(MiniGameFindDiffScene)
    static eng::Scene* scene();
    MiniGameFindDiffScene();
    ~MiniGameFindDiffScene() override;
    bool init() override;
    void update(float dt) override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    void ToResult() override;
    void InitPicMatrix(int rows, int columns);
    void ChangMatrixStyle();
    void GameTimeUpdate();
    int getPairId();
    void confirmRuleDifId();

    int getScore() const { return score; }
    int getRightCount() const { return rightCount; }
    int getRowCount() const { return rowCount; }
    int getColumnCount() const { return columnCount; }
    int getOddIndex() const { return oddIndex; }
    int getOddRow() const { return oddRow; }
    int getOddColumn() const { return oddColumn; }
    int getLastPairId() const { return lastPairId; }
    bool getIsPickLocked() const { return isPickLocked; }
    int getFrameCount() const { return frameCount; }
    const std::vector<Picture*>& getPictures() const { return pictures; }
    eng::Sprite* getSelectMark() const { return selectMark; }
    MiniGameCommomBgLayer* getHud() const { return hud; }

private:
    // A cell index in [0, n) drawn as the table of the grid size says.
    static int quarterOf(int draw, int size);

    MiniGameCommomBgLayer* hud = nullptr;
    eng::Sprite* selectMark = nullptr;
    int rowCount = 2;
    int columnCount = 2;
    int rightCount = 0;
    int oddRow = 0;
    int oddColumn = 0;
    int oddIndex = 0;
    int lastPairId = -1;
    std::vector<Picture*> pictures;  // retained, column by column
    eng::Size layerSize;
    eng::Size pictureSize;
    int totalFrames = 1200;
    int frameCount = 0;
    int score = 0;
    int highScore = 0;
    int pickDelayFrames = 0;
    bool isPickLocked = false;
};
