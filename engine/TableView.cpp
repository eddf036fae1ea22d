/*
 * Shows a list of cells inside a scroll view while keeping nodes in it only for the indices in
 * view. reloadData asks the data source for every size and turns the sizes into one origin per
 * index; layoutCells compares these with the visible window, frees the cells outside it and asks
 * the source for the ones that came in. Scrolling and zooming come back through the watcher and
 * run the same layout. The table's one reference to a cell travels with it between the showing
 * list and the free queue. Touches pass through the scroll view first, which decides whether a
 * press has turned into a drag.
 */
#include "engine/TableView.h"
#include <algorithm>
#include "engine/Event.h"

namespace eng {
namespace ext {

TableView* TableView::create(TableViewDataSource* source, const Size& size)
{
    auto* t = createObject<TableView>();
    if (!t || !t->initWithViewSize(size)) return nullptr;
    // Source and direction must be set before reloadData: it stops early without a source, and the
    // direction picks the axis the sizes are summed on.
    t->source_ = source;
    t->setDirection(Direction::VERTICAL);
    t->reloadData();
    return t;
}

bool TableView::initWithViewSize(const Size& size, Node* container)
{
    if (!ScrollView::initWithViewSize(size, container)) return false;
    // Qualified because TableView::setDelegate hides the base method and only stores the table's
    // own delegate.
    ScrollView::setDelegate(&watch_);
    return true;
}

TableView::~TableView()
{
    for (TableViewCell* c : cells_) c->release();
    for (TableViewCell* c : freed_) c->release();
}

void TableView::ScrollWatch::scrollViewDidScroll(ScrollView* view)
{
    // Cells are laid out first, so the delegate already finds the ones that belong to the new
    // offset.
    table_->layoutCells();
    if (table_->tableDelegate_) table_->tableDelegate_->scrollViewDidScroll(view);
}

void TableView::ScrollWatch::scrollViewDidZoom(ScrollView* view)
{
    table_->layoutCells();
    if (table_->tableDelegate_) table_->tableDelegate_->scrollViewDidZoom(view);
}

void TableView::reloadData()
{
    touched_ = nullptr;
    // Walks a copy, as freeCell erases from cells_.
    for (TableViewCell* c : std::vector<TableViewCell*>(cells_)) freeCell(c);
    origins_.clear();
    sizes_.clear();
    if (!source_ || !container_) return;
    long n = source_->numberOfCellsInTableView(this);
    bool vertical = direction_ != Direction::HORIZONTAL;
    float total = 0;
    for (long i = 0; i < n; ++i) {
        sizes_.push_back(source_->tableCellSizeForIndex(this, i));
        total += vertical ? sizes_.back().height : sizes_.back().width;
    }
    // The content is never smaller than the view, so a short top-down list sticks to the top:
    // three cells 40 high in a view of 300 get y = 260, 220 and 180, and bottom-up 0, 40 and 80.
    Size content = vertical ? Size(viewSize_.width, std::max(total, viewSize_.height))
                            : Size(std::max(total, viewSize_.width), viewSize_.height);
    container_->setContentSize(content);
    float at = 0;
    for (const Size& size : sizes_) {
        if (vertical) {
            float y = order_ == VerticalFillOrder::TOP_DOWN ? content.height - at - size.height : at;
            origins_.push_back(Vec2(0, y));
            at += size.height;
        } else {
            origins_.push_back(Vec2(at, 0));
            at += size.width;
        }
    }
    // Top-down tables start showing their first cell.
    if (vertical && order_ == VerticalFillOrder::TOP_DOWN)
        setContentOffset(minContainerOffset());
    else
        setContentOffset(Vec2::ZERO);
    layoutCells();
}

bool TableView::inView(long idx) const
{
    if (idx < 0 || idx >= static_cast<long>(origins_.size()) || !container_) return false;
    const size_t i = static_cast<size_t>(idx);
    // The view's window in the container's space; a cell shows when it overlaps it.
    const Vec2 offset = getContentOffset();
    const float sx = container_->getScaleX() != 0 ? container_->getScaleX() : 1.0f;
    const float sy = container_->getScaleY() != 0 ? container_->getScaleY() : 1.0f;
    // Offset and view size are divided by the zoom: with offset y -100, scale 2 and a view 200
    // high, the window runs from 50 to 150. A cell from 0 to 50 only touches that edge and does
    // not count as showing.
    const float left = -offset.x / sx, bottom = -offset.y / sy;
    const float right = left + viewSize_.width / sx, top = bottom + viewSize_.height / sy;
    const Vec2& o = origins_[i];
    const Size& s = sizes_[i];
    return o.x < right && o.x + s.width > left && o.y < top && o.y + s.height > bottom;
}

void TableView::freeCell(TableViewCell* cell)
{
    auto it = std::find(cells_.begin(), cells_.end(), cell);
    if (it == cells_.end()) return;
    cells_.erase(it);
    // A touch in progress must not report a cell that now waits in the queue.
    if (touched_ == cell) touched_ = nullptr;
    cell->reset();
    // Detached as it is: its own state and actions come back with it.
    if (cell->getParent() == container_) container_->removeChild(cell, false);
    freed_.push_back(cell);  // the reference moves with it
}

TableViewCell* TableView::dequeueCell()
{
    if (freed_.empty()) return nullptr;
    TableViewCell* cell = freed_.front();
    freed_.erase(freed_.begin());
    cell->autorelease();  // placed again, the table retains it once more
    return cell;
}

void TableView::placeCell(TableViewCell* cell, long idx)
{
    const size_t i = static_cast<size_t>(idx);
    cell->setIdx(idx);
    // origins_ holds lower-left corners, so the anchor has to be there too.
    cell->setAnchorPoint(Vec2::ZERO);
    cell->setContentSize(sizes_[i]);
    cell->setPosition(origins_[i]);
    cell->retain();
    if (!cell->getParent()) container_->addChild(cell);
    cells_.push_back(cell);
}

void TableView::layoutCells()
{
    // Calls to the source or changes to the container may lead back here; the flag keeps such a
    // nested call from changing the lists during the loops.
    if (laying_ || !source_ || !container_) return;
    laying_ = true;
    // Freeing comes before filling, so the source can dequeue the cells that have just left.
    for (TableViewCell* c : std::vector<TableViewCell*>(cells_)) {
        if (!inView(c->getIdx())) freeCell(c);
    }
    for (long idx = 0; idx < static_cast<long>(origins_.size()); ++idx) {
        if (!inView(idx) || cellAtIndex(idx)) continue;
        TableViewCell* c = source_->tableCellAtIndex(this, idx);
        // Without a cell the index stays blank until a later layout asks again; a cell that
        // already shows is refused, since it can stand for one index only.
        if (!c || std::find(cells_.begin(), cells_.end(), c) != cells_.end()) continue;
        // A free cell handed back without dequeueCell leaves the queue.
        auto queued = std::find(freed_.begin(), freed_.end(), c);
        if (queued != freed_.end()) {
            freed_.erase(queued);
            c->autorelease();
        }
        placeCell(c, idx);
    }
    laying_ = false;
}

TableViewCell* TableView::cellAtIndex(long idx) const
{
    for (TableViewCell* c : cells_)
        if (c->getIdx() == idx) return c;
    return nullptr;
}

TableViewCell* TableView::cellAt(const Vec2& world) const
{
    for (TableViewCell* c : cells_) {
        Size s = c->getContentSize();
        // Tested in the cell's own space, so scrolling and zoom need no handling here.
        if (Rect(0, 0, s.width, s.height).containsPoint(c->convertToNodeSpace(world))) return c;
    }
    return nullptr;
}

bool TableView::onTouchBegan(Touch* t, Event* e)
{
    if (!ScrollView::onTouchBegan(t, e)) return false;
    touched_ = cellAt(t->getLocation());
    if (touched_ && tableDelegate_) tableDelegate_->tableCellHighlight(this, touched_);
    return true;
}

void TableView::onTouchMoved(Touch* t, Event* e)
{
    ScrollView::onTouchMoved(t, e);
    // Once the press is a drag the cell is forgotten, and the release can't count as a tap.
    if (touched_ && touchMoved_) {
        if (tableDelegate_) tableDelegate_->tableCellUnhighlight(this, touched_);
        touched_ = nullptr;
    }
}

void TableView::onTouchEnded(Touch* t, Event* e)
{
    TableViewCell* cell = touched_;
    touched_ = nullptr;
    // Read before the base handler runs, as that may change the touch state.
    bool moved = touchMoved_;
    ScrollView::onTouchEnded(t, e);
    if (!cell || moved || !tableDelegate_) return;
    tableDelegate_->tableCellUnhighlight(this, cell);
    // The highlight is taken back wherever the finger lifts, but a tap also needs the release to
    // be on the same cell.
    if (cellAt(t->getLocation()) == cell) tableDelegate_->tableCellTouched(this, cell);
}

}  // namespace ext
}  // namespace eng
