#pragma once
// Sorting (mini-game 3): a queue of four pictures; the player swipes the bottom one left or
// right into the box showing the same picture. Two boxes are open at first, a third after 6
// right sorts and a fourth after 12. A right sort scores 1; a round lasts 1200 frames.
#include <vector>

#include "MiniGames/Shell/MiniGameRoundLayer.h"
#include "engine/Sprite.h"

// One queued picture: an empty sprite at the sort layer's origin holding the picture that
// carries the position.
class SortActor : public eng::Sprite {
public:
    static SortActor* create(int kind);
    eng::Sprite* actorSprite = nullptr;
    int kindId = 0;
};

class MiniGameSortingScene : public MiniGameRoundLayer {
public:
    static constexpr int kGameId = 3;

    ENG_CREATE_FUNC(MiniGameSortingScene)
    static eng::Scene* scene();
    MiniGameSortingScene();
    ~MiniGameSortingScene() override;
    bool init() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    void ToResult() override;
    void InitSortArray();
    void ConfirmActorId();
    void SortInitOneActor(int place);
    int confirmNameId();
    void GameTimeUpdate();
    void ChangeSortArray();

    int getScore() const { return score; }
    int getKindCount() const { return kindCount; }
    int getBoxKind(int box) const { return box >= 0 && box < 4 ? boxKinds[box] : 0; }
    int getSortedCount() const { return sortedCount; }
    bool getIsSorting() const { return isSorting; }
    int getFrameCount() const { return frameCount; }
    const std::vector<SortActor*>& getActors() const { return actors; }
    eng::Node* getSortLayer() const { return sortLayer; }
    MiniGameCommomBgLayer* getHud() const { return hud; }

private:
    MiniGameCommomBgLayer* hud = nullptr;
    eng::Layer* sortLayer = nullptr;  // retained
    std::vector<SortActor*> actors;   // retained, bottom first
    eng::Size layerSize;
    int kindCount = 2;
    int boxKinds[4] = {0, 0, 0, 0};
    int totalFrames = 1200;
    int frameCount = 0;
    int score = 0;
    int highScore = 0;
    int stepFrames = 0;
    bool isSorting = false;
    int sortPhase = 0;
    bool isRightBox = false;
    int sortedCount = 0;
    eng::Vec2 touchStart;
    eng::Vec2 targetPosition;
    eng::Vec2 boxPositions[4];
    int lastKind = 0;
    int sameKindRun = 0;
    bool isSwipeUsed = false;
};
