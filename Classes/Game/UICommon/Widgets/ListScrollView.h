#pragma once
// A vertical grid of cells supplied by a data interface, in a scroll view.

#include "engine/Node.h"
#include "engine/Widgets.h"

namespace qv {

class ListScrollView;
class UILayer;

// What the list asks of its data.
class ListScrollViewInterface {
public:
    virtual ~ListScrollViewInterface() = default;
    virtual int numberOfCellsInListScrollView(ListScrollView* list) = 0;
    virtual int numberOfCellsPerRowInListScrollView(ListScrollView* list) = 0;
    virtual float topMarginOfListScrollView(ListScrollView* list) = 0;
    virtual float bottomMarginOfListScrollView(ListScrollView* list) = 0;
    virtual eng::Size cellSizeOfListScrollView(ListScrollView* list) = 0;
    // The node of one cell, or nullptr to leave its place empty.
    virtual eng::Node* cellAtIndexOfListScrollView(ListScrollView* list, int index) = 0;
};

// The view clips to its own size and scrolls an inner container that holds the cells.
class ListScrollView : public eng::ui::Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };

    ENG_CREATE_FUNC(ListScrollView)
    // A new layer at (0, 0) holding a list of that size (bounce on) filled from the data.
    static UILayer* showListScrollView(ListScrollViewInterface* data, const eng::Size& size);
    bool init() override;
    ~ListScrollView() override;

    void setInterface(ListScrollViewInterface* data) { m_interface = data; }
    ListScrollViewInterface* getInterface() const { return m_interface; }

    // Rebuilds every cell from the interface. Rows are filled left to right from the top;
    // the last row holds what is left. With no cells or no cells per row nothing is laid out.
    void reloadData();

    eng::Node* getInnerContainer() const { return m_inner; }
    void setInnerContainerSize(const eng::Size& size);
    const eng::Size& getInnerContainerSize() const { return m_inner->getContentSize(); }
    void setDirection(Direction d) { m_direction = d; }
    Direction getDirection() const { return m_direction; }
    void setBounceEnabled(bool on) { m_bounce = on; }
    bool isBounceEnabled() const { return m_bounce; }
    int getCellCount() const { return m_cellCount; }
    int getRowCount() const { return m_rowCount; }
    const eng::Size& getCellSize() const { return m_cellSize; }

private:
    ListScrollViewInterface* m_interface = nullptr;
    int m_cellCount = 0;
    int m_rowCount = 0;
    eng::Size m_cellSize;
    eng::Node* m_inner = nullptr;
    Direction m_direction = Direction::VERTICAL;
    bool m_bounce = false;
};

}  // namespace qv
