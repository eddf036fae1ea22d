#include "engine/TableView.h"
#include <algorithm>
#include "engine/Event.h"

namespace eng {
namespace ext {

TableView* TableView::create(TableViewDataSource* source, const Size& size)
{
    auto* t = createObject<TableView>();
    if (!t || !t->initWithViewSize(size)) return nullptr;
    t->source_ = source;
    t->setDirection(Direction::VERTICAL);
    t->reloadData();
    return t;
}

bool TableView::initWithViewSize(const Size& size, Node* container)
{
    return ScrollView::initWithViewSize(size, container);
}

TableView::~TableView()
{
    for (TableViewCell* c : cells_) c->release();
}

void TableView::reloadData()
{
    for (TableViewCell* c : cells_) {
        c->removeFromParent();
        c->release();
    }
    cells_.clear();
    if (!source_ || !container_) return;
    long n = source_->numberOfCellsInTableView(this);
    bool vertical = direction_ != Direction::HORIZONTAL;
    float total = 0;
    std::vector<Size> sizes;
    for (long i = 0; i < n; ++i) {
        sizes.push_back(source_->tableCellSizeForIndex(this, i));
        total += vertical ? sizes.back().height : sizes.back().width;
    }
    Size content = vertical ? Size(viewSize_.width, std::max(total, viewSize_.height))
                            : Size(std::max(total, viewSize_.width), viewSize_.height);
    container_->setContentSize(content);
    float at = 0;
    for (long i = 0; i < n; ++i) {
        TableViewCell* c = source_->tableCellAtIndex(this, i);
        if (!c) {
            at += vertical ? sizes[static_cast<size_t>(i)].height : sizes[static_cast<size_t>(i)].width;
            cells_.push_back(nullptr);
            continue;
        }
        c->setIdx(i);
        c->setAnchorPoint(Vec2::ZERO);
        c->setContentSize(sizes[static_cast<size_t>(i)]);
        if (vertical) {
            float y =
                order_ == VerticalFillOrder::TOP_DOWN ? content.height - at - sizes[static_cast<size_t>(i)].height : at;
            c->setPosition(0, y);
            at += sizes[static_cast<size_t>(i)].height;
        } else {
            c->setPosition(at, 0);
            at += sizes[static_cast<size_t>(i)].width;
        }
        c->retain();
        if (!c->getParent()) container_->addChild(c);
        cells_.push_back(c);
    }
    cells_.erase(std::remove(cells_.begin(), cells_.end(), nullptr), cells_.end());
    // Top-down tables start showing their first cell.
    if (vertical && order_ == VerticalFillOrder::TOP_DOWN)
        setContentOffset(minContainerOffset());
    else
        setContentOffset(Vec2::ZERO);
}

TableViewCell* TableView::cellAtIndex(long idx) const
{
    for (TableViewCell* c : cells_)
        if (c->getIdx() == idx) return c;
    return nullptr;
}

void TableView::updateCellAtIndex(long idx)
{
    if (!source_) return;
    TableViewCell* old = cellAtIndex(idx);
    TableViewCell* c = source_->tableCellAtIndex(this, idx);
    if (!c || c == old) return;
    c->setIdx(idx);
    c->setAnchorPoint(Vec2::ZERO);
    if (old) {
        c->setPosition(old->getPosition());
        c->setContentSize(old->getContentSize());
        old->removeFromParent();
        std::replace(cells_.begin(), cells_.end(), old, c);
        old->release();
    } else {
        cells_.push_back(c);
    }
    c->retain();
    if (!c->getParent()) container_->addChild(c);
}

TableViewCell* TableView::cellAt(const Vec2& world) const
{
    for (TableViewCell* c : cells_) {
        Size s = c->getContentSize();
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
    if (touched_ && touchMoved_) {
        if (tableDelegate_) tableDelegate_->tableCellUnhighlight(this, touched_);
        touched_ = nullptr;
    }
}

void TableView::onTouchEnded(Touch* t, Event* e)
{
    TableViewCell* cell = touched_;
    touched_ = nullptr;
    bool moved = touchMoved_;
    ScrollView::onTouchEnded(t, e);
    if (!cell || moved || !tableDelegate_) return;
    tableDelegate_->tableCellUnhighlight(this, cell);
    if (cellAt(t->getLocation()) == cell) tableDelegate_->tableCellTouched(this, cell);
}

}  // namespace ext
}  // namespace eng
