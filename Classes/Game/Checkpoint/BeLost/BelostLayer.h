#pragma once
// The lost-map level. A torn map lies in eight pieces; the player drags each piece onto its
// own place in the map frame. The hint button asks for a video; once it was watched an arrow
// points at the next loose piece. When every piece is in place the whole map shows, the
// characters leave and the level is won. The level makes its own drag helpers and is their
// delegate; it has no tool tray and no step table.
#include <map>
#include <vector>

#include "Game/Checkpoint/LevelSupport.h"
#include "engine/Layout.h"
#include "engine/Node.h"
#include "extension/utils/QVDragToRectToolHelper.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
class EventCustom;
class Sprite;
}  // namespace eng

namespace qv {

class CheckpointBase;

class BelostLayer : public eng::LayoutCallbackOwner,
                    public QVCcsFileInit,
                    public eng::Layer,
                    public DragToRectToolDelegateHelper {
public:
    ENG_CREATE_FUNC(BelostLayer)
    ~BelostLayer() override;
    // Loads "Ccs/Checkpoint/BeLost/BeLostLayer.csb"; null when it cannot be loaded.
    static BelostLayer* layerWithCSLoader();
    void initAndOpen(CheckpointBase* checkpoint);
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    void recvGameStartEvent(eng::EventCustom* event);
    void initUIElements();
    void OperationTips();
    void onClickUnlockButton();
    void unlockRemind(eng::EventCustom* event);
    void remind();

    void pickTool(int no) override;
    void toolMatch(int, eng::Node*) override {}
    void toolMove(int) override {}
    void resetTool(int no, float duration) override;

    int getPieceCount() const { return pieceCount; }
    int getPlacedCount() const { return placedCount; }
    bool getIsTipsStopped() const { return isTipsStopped; }
    bool isEnded() const { return ended; }
    eng::Sprite* getRemindArrow() const { return remindArrow; }
    const std::map<int, QVDragToRectToolHelper*>& getPieceHelpers() const { return pieceHelpers; }
    const std::vector<eng::Node*>& getLoosePieces() const { return loosePieces; }
    // The place of piece n ("1" to "8"), or null.
    eng::Node* getTarget(int piece);

private:
    void runEnding();
    void releaseLoosePieces();

    CheckpointBase* checkpoint = nullptr;
    checkpoint::TopBarButtons topBar;
    checkpoint::LevelListeners listeners;
    int pieceCount = 8;
    int placedCount = 0;
    bool isTipsStopped = false;
    bool tipsStarted = false;  // the hand hint has been placed once
    bool ended = false;
    std::map<int, QVDragToRectToolHelper*> pieceHelpers;
    std::vector<eng::Node*> loosePieces;  // retained
    eng::Sprite* remindArrow = nullptr;
};

QV_DECLARE_READER(BelostLayer)

}  // namespace qv
