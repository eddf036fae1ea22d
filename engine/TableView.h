// A table of cells on top of the extension scroll view, fed by a data source.
#pragma once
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

// Every cell is made at reloadData (tables here are small). Vertical tables fill top-down by
// default; a tap (touch down and up on one cell without dragging) reaches tableCellTouched.
class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };
    static TableView* create(TableViewDataSource* source, const Size& viewSize);
    bool initWithViewSize(const Size& size, Node* container = nullptr);
    ~TableView() override;
    void setDataSource(TableViewDataSource* s) { source_ = s; }
    TableViewDataSource* getDataSource() const { return source_; }
    void setDelegate(TableViewDelegate* d)
    {
        tableDelegate_ = d;
        ScrollView::setDelegate(d);
    }
    TableViewDelegate* getDelegate() const { return tableDelegate_; }
    void setVerticalFillOrder(VerticalFillOrder o) { order_ = o; }
    VerticalFillOrder getVerticalFillOrder() const { return order_; }
    void reloadData();
    TableViewCell* cellAtIndex(long idx) const;
    // Cells are not recycled; this gives nullptr so data sources create new ones.
    TableViewCell* dequeueCell() { return nullptr; }
    void updateCellAtIndex(long idx);
    long cellCount() const { return static_cast<long>(cells_.size()); }

    bool onTouchBegan(Touch* t, Event* e) override;
    void onTouchMoved(Touch* t, Event* e) override;
    void onTouchEnded(Touch* t, Event* e) override;

private:
    TableViewCell* cellAt(const Vec2& world) const;
    TableViewDataSource* source_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    VerticalFillOrder order_ = VerticalFillOrder::TOP_DOWN;
    std::vector<TableViewCell*> cells_;
    TableViewCell* touched_ = nullptr;
};

}  // namespace ext
}  // namespace eng
