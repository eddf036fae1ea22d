#pragma once
// A tool the player drags onto a target: an invisible button over the tool's icon that moves
// the icon with the finger, tests it against its targets on every move and reports pick,
// move, match and release to its delegate; on release it glides the icon home.
#include <functional>
#include <string>
#include <vector>

#include "extension/utils/GameTool.h"

namespace eng {
class Node;
}

// Implemented by each drag level (through its delegate class).
class DragToRectToolDelegateHelper {
public:
    virtual ~DragToRectToolDelegateHelper() = default;
    virtual void pickTool(int) {}
    // endNode: the target reached, or null in end-rectangle matching.
    virtual void toolMatch(int no, eng::Node* endNode) = 0;
    virtual void toolMove(int) {}
    virtual void resetTool(int, float) {}
};

#define QV_HELPER_PROPERTY(type, name, member) \
public:                                        \
    virtual type get##name() const             \
    {                                          \
        return member;                         \
    }                                          \
    virtual void set##name(type value)         \
    {                                          \
        member = value;                        \
    }

class QVDragToRectToolHelper : public qv::AutoBackMovableGameTool {
public:
    static QVDragToRectToolHelper* createWithBaseNode(eng::Node* icon);
    bool initWithBaseNode(eng::Node* base) override;
    ~QVDragToRectToolHelper() override;

    QV_HELPER_PROPERTY(bool, BEnable, bEnable)
    QV_HELPER_PROPERTY(DragToRectToolDelegateHelper*, Delegate, delegate)
    QV_HELPER_PROPERTY(eng::Rect, EndRect, endRect)
    QV_HELPER_PROPERTY(int, No, no)
    QV_HELPER_PROPERTY(bool, BAutoMatch, bAutoMatch)
    QV_HELPER_PROPERTY(bool, NewMatchMode, newMatchMode)
    QV_HELPER_PROPERTY(bool, ResetIconWhenTouchEnded, resetIconWhenTouchEnded)
    QV_HELPER_PROPERTY(bool, MatchRect, matchRect)

public:
    // Glides the base node to its origin; the tool takes no touches meanwhile and then
    // gets back the enabled state it had when the glide started.
    void backToOrigin();
    // Pops the base node in at its origin from a tiny scale.
    void scaleBackToOrigin();
    void setOriginPosition(const eng::Vec2& position) { originPosition = position; }
    // Targets of end-node matching, in order (null entries are skipped); turns it on.
    void setEndRectNode(const std::vector<eng::Node*>& nodes);
    const std::vector<eng::Node*>& getEndRectNodes() const { return endNodes; }
    // The tool row's normal icon back on a sprite base node.
    void resetNormalIcon();
    // Where resetNormalIcon finds a tool's normal icon (empty: none). The game's data manager
    // installs its tool table here; the helpers know no game tables.
    using NormalIconLookup = std::function<std::string(int no)>;
    static void setNormalIconLookup(NormalIconLookup lookup);
    void setBArrow(const std::vector<eng::Node*>& nodes);
    void setBShowArrow(bool show);
    void setArrowScale(float scale);
    const std::vector<eng::Node*>& getArrows() const { return arrows; }
    // The node's box in its parent's space with the origin taken to world space (the size
    // is not converted).
    static eng::Rect getWorldBoundingBox(eng::Node* node);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    // Written directly by the levels.
    bool bMoveStopped = true;  // moves ignored; cleared when a touch begins, set on release
    bool bBusy = false;        // the tool ignores touches while its action plays
    bool bBackOnRelease = true;

protected:
    void finishTouch(eng::Touch* touch, eng::Event* event, bool cancelled);
    void testEndNodes(const eng::Vec2& point, const eng::Rect& box);

    bool bEnable = true;
    DragToRectToolDelegateHelper* delegate = nullptr;
    eng::Rect endRect;
    int no = 0;
    bool bAutoMatch = true;
    bool newMatchMode = false;
    bool resetIconWhenTouchEnded = false;
    bool matchRect = false;
    std::vector<eng::Node*> arrows;    // retained
    std::vector<eng::Node*> endNodes;  // not owned
};

#undef QV_HELPER_PROPERTY
