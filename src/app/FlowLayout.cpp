#include "FlowLayout.h"

#include <QWidget>

#include <algorithm>
#include <vector>

namespace pinsync {

FlowLayout::FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent), m_horizontalSpacing(horizontalSpacing), m_verticalSpacing(verticalSpacing)
{
}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::AddLayout(QLayout* layout)
{
    addChildLayout(layout);
    addItem(layout);
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

int FlowLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return DoLayout(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    // As narrow as the widest item. The height a width needs comes from heightForWidth:
    // the height at the least width would claim many more lines than any real width needs.
    QSize size;
    for (const QLayoutItem* item : m_items) {
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    DoLayout(rect, true);
}

int FlowLayout::DoLayout(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int right = area.x() + area.width();
    int y = area.y();
    int bottom = y;

    // The block, and where the lines beside it start.
    int besideBlock = area.x();
    int blockBottom = y;
    int first = 0;
    while (first < m_items.size() && m_items.at(first)->isEmpty())
        ++first;
    if (first < m_items.size()) {
        QLayoutItem* block = m_items.at(first);
        const int width =
            std::min(area.width(), std::max(block->minimumSize().width(), area.width() / 2));
        const int height =
            block->hasHeightForWidth() ? block->heightForWidth(width) : block->sizeHint().height();
        if (apply)
            block->setGeometry(QRect(area.x(), y, width, height));
        besideBlock = area.x() + width + m_horizontalSpacing;
        blockBottom = y + height;
        bottom = blockBottom;
        ++first;
    }

    struct Placed {
        QLayoutItem* item;
        int x;
        QSize size;
    };
    std::vector<Placed> line;
    int lineHeight = 0;
    const auto lineStart = [&] { return y < blockBottom ? besideBlock : area.x(); };
    const auto endLine = [&] {
        if (line.empty())
            return;
        for (const Placed& placed : line) {
            if (apply) {
                const int top = y + (lineHeight - placed.size.height()) / 2;
                placed.item->setGeometry(QRect(QPoint(placed.x, top), placed.size));
            }
        }
        bottom = std::max(bottom, y + lineHeight);
        y += lineHeight + m_verticalSpacing;
        line.clear();
        lineHeight = 0;
    };
    int x = lineStart();
    for (int i = first; i < m_items.size(); ++i) {
        QLayoutItem* item = m_items.at(i);
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        const QSize size(std::min(hint.width(), area.width()), hint.height());
        for (;;) {
            // Lines beside the block end within its height, so that the lines below it
            // start right under it.
            const bool besideTheBlock = y < blockBottom;
            const bool fits =
                x + size.width() <= right
                && (!besideTheBlock || y + std::max(lineHeight, size.height()) <= blockBottom);
            if (fits)
                break;
            if (!line.empty())
                endLine();
            else if (besideTheBlock)
                y = blockBottom + m_verticalSpacing;
            else
                break; // wider than the whole width: it gets a line to itself
            x = lineStart();
        }
        line.push_back({item, x, size});
        lineHeight = std::max(lineHeight, size.height());
        x += size.width() + m_horizontalSpacing;
    }
    endLine();
    return bottom - rect.y() + contentsMargins().bottom();
}

} // namespace pinsync
