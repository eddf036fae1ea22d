// A table of cells on top of the extension scroll view, fed by a data source.
#pragma once
#include <vector>

#include "engine/Extensions.h"

namespace eng {
namespace ext {

class TableView;

class TableViewCell : public Node {
public:
    ENG_CREATE_FUNC(TableViewCell)
    bool init() override { return true; }
    long getIdx() const { return idx_; }
    void setIdx(long i) { idx_ = i; }
    void reset() { idx_ = -1; }

private:
    long idx_ = -1;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size tableCellSizeForIndex(TableView* table, long idx)
    {
        (void)idx;
        return cellSizeForTable(table);
    }
    virtual Size cellSizeForTable(TableView*) { return Size::ZERO; }
    virtual TableViewCell* tableCellAtIndex(TableView* table, long idx) = 0;
    virtual long numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
};

// Only the cells that show are made: as the table scrolls, a cell that leaves the view goes,
// as it is (children, state and actions kept; detached from the table, so its actions wait),
// to a queue of free cells that dequeueCell hands back for the data source to fill anew.
// Vertical tables fill top-down by default; a tap (touch down and up on one cell without
// dragging) reaches tableCellTouched.
class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };
    static TableView* create(TableViewDataSource* source, const Size& viewSize);
    bool initWithViewSize(const Size& size, Node* container = nullptr);
    ~TableView() override;
    // The table watches its own scrolling and passes it on to the delegate.
    void setDelegate(TableViewDelegate* d) { tableDelegate_ = d; }
    void setVerticalFillOrder(VerticalFillOrder o) { order_ = o; }
    void reloadData();
    // The cell showing the index; none while that index is out of view.
    TableViewCell* cellAtIndex(long idx) const;
    // A cell that left the view (index reset to -1), the oldest first; none when none is free.
    // The caller keeps it only by handing it back from tableCellAtIndex.
    TableViewCell* dequeueCell();
    // The cells showing now.
    long cellCount() const { return static_cast<long>(cells_.size()); }
    long freeCellCount() const { return static_cast<long>(freed_.size()); }

    bool onTouchBegan(Touch* t, Event* e) override;
    void onTouchMoved(Touch* t, Event* e) override;
    void onTouchEnded(Touch* t, Event* e) override;

private:
    // Puts the cells of the indices in view in place and frees the others.
    void layoutCells();
    bool inView(long idx) const;
    void placeCell(TableViewCell* cell, long idx);
    void freeCell(TableViewCell* cell);
    TableViewCell* cellAt(const Vec2& world) const;

    // Scrolling of the scroll view under the table: lays the cells out, then tells the delegate.
    class ScrollWatch : public ScrollViewDelegate {
    public:
        explicit ScrollWatch(TableView* table) : table_(table) {}
        void scrollViewDidScroll(ScrollView* view) override;
        void scrollViewDidZoom(ScrollView* view) override;

    private:
        TableView* table_;
    };

    TableViewDataSource* source_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    VerticalFillOrder order_ = VerticalFillOrder::TOP_DOWN;
    ScrollWatch watch_{this};
    std::vector<Vec2> origins_;  // each index's lower-left corner in the container
    std::vector<Size> sizes_;
    std::vector<TableViewCell*> cells_;  // showing, retained
    std::vector<TableViewCell*> freed_;  // left the view, retained
    TableViewCell* touched_ = nullptr;
    bool laying_ = false;
};

}  // namespace ext
}  // namespace eng
