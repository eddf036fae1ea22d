/*
 * Lays out the cells of a data interface as a grid inside a clipped container. showListScrollView
 * wires up a layer and a list, and reloadData asks the interface for counts, margins and cell
 * size, sizes the container, then requests and places each cell. The interface and the content
 * size must be set before reloadData, which reads both.
 */
#include "Game/UICommon/Widgets/ListScrollView.h"

#include <algorithm>

#include "Game/GameDefine.h"
#include "Game/UICommon/PopLayer/QVLayers.h"

namespace qv {

UILayer* ListScrollView::showListScrollView(ListScrollViewInterface* data, const eng::Size& viewSize)
{
    UILayer* layer = UILayer::create();
    ListScrollView* list = ListScrollView::create();
    if (!layer || !list) return nullptr;
    layer->ignoreAnchorPointForPosition(false);
    layer->setAnchorPoint(eng::Vec2(0, 0));
    layer->setPosition(0, 0);
    list->setBounceEnabled(true);
    list->setContentSize(viewSize);
    layer->addWidget(list);
    list->setInterface(data);
    list->setAnchorPoint(eng::Vec2(0, 0));
    list->setPosition(0, 0);
    list->reloadData();
    return layer;
}

bool ListScrollView::init()
{
    if (!eng::ui::Layout::init()) return false;
    m_inner = eng::Node::create();
    // The list's own reference, released in the destructor, besides the one held as a child.
    m_inner->retain();
    addChild(m_inner);
    setClippingEnabled(true);
    return true;
}

ListScrollView::~ListScrollView()
{
    eng::safeRelease(m_inner);
}

void ListScrollView::setInnerContainerSize(const eng::Size& innerSize)
{
    // The container is never smaller than the view; it starts scrolled to the top.
    eng::Size view = getContentSize();
    eng::Size s(std::max(innerSize.width, view.width), std::max(innerSize.height, view.height));
    m_inner->setContentSize(s);
    // Lines up the top edges: a view 400 high with a container of 1000 puts the container at y
    // -600.
    m_inner->setPosition(0, view.height - s.height);
}

void ListScrollView::reloadData()
{
    m_inner->removeAllChildrenWithCleanup(true);
    m_cellCount = 0;
    m_rowCount = 0;
    if (!m_interface) return;

    m_cellSize = m_interface->cellSizeOfListScrollView(this);
    const int n = m_interface->numberOfCellsInListScrollView(this);
    const int perRow = m_interface->numberOfCellsPerRowInListScrollView(this);
    const float top = m_interface->topMarginOfListScrollView(this);
    const float bottom = m_interface->bottomMarginOfListScrollView(this);
    const eng::Size view = getContentSize();
    if (n <= 0 || perRow <= 0) {
        // Shrinks the container back to the view, so an emptied list keeps no old scroll range.
        setInnerContainerSize(view);
        return;
    }
    m_cellCount = n;
    // Rounds up: 7 cells at 3 per row give (7 + 2) / 3 = 3 rows, the last with 7 - 6 = 1 cell.
    const int rows = (n + perRow - 1) / perRow;
    m_rowCount = rows;
    const float content = static_cast<float>(rows) * m_cellSize.height + top + bottom;
    setInnerContainerSize(eng::Size(view.width, std::max(view.height, content)));
    setDirection(Direction::VERTICAL);
    // Height left over when the rows don't fill the view; it lifts them so they start at the top,
    // not the bottom.
    const float spare = std::max(0.0f, view.height - content);

    for (int row = 0; row < rows; ++row) {
        const int inRow = row == rows - 1 ? n - perRow * (rows - 1) : perRow;
        for (int column = 0; column < inRow; ++column) {
            eng::Node* cell = m_interface->cellAtIndexOfListScrollView(this, row * perRow + column);
            if (!cell) continue;
            float x = static_cast<float>(column) * m_cellSize.width + m_cellSize.width / 2 + 6 * qv::scale;
            // y grows upwards, so row 0 gets the largest value. With 3 rows of 100, cells 100
            // high, a bottom margin of 10 and no spare, row 0 lies at 260 and row 2 at 60.
            float y =
                static_cast<float>(rows - row) * m_cellSize.height - cell->getContentSize().height / 2 + bottom + spare;
            cell->setPosition(x, y);
            m_inner->addChild(cell);
        }
    }
}

}  // namespace qv
