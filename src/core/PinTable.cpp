#include "core/PinTable.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>

namespace pinsync {

namespace {
const QString kSingleBlank = QStringLiteral(" ");
} // namespace

PinTable::Column::Column()
{
    AddBlock(16);
    blocks.back()[0] = 0;
    used = size = 1;
}

PinTable::Column::Column(const Column& other) : Column()
{
    Take(other.Compacted(int(other.at.size())));
}

void PinTable::Column::Take(Column&& other) noexcept
{
    blocks = std::move(other.blocks);
    capacity = other.capacity;
    used = other.used;
    size = other.size;
    at = std::move(other.at);
    last = other.last;
    lastText = other.lastText;
    garbage = other.garbage;
}

void PinTable::Column::AddBlock(qsizetype units)
{
    if (blocks.size() >= (size_t(1) << (32 - kOffsetBits)))
        throw std::length_error("a table column holds more text than it can address");
    // Blocks double up to kBlockUnits, so that a small table stays small; a longer text
    // takes a block of its own.
    const qsizetype grown = std::clamp<qsizetype>(capacity * 2, 256, kBlockUnits);
    capacity = std::max(grown, units);
    blocks.push_back(std::make_unique_for_overwrite<char16_t[]>(size_t(capacity)));
    used = 0;
}

QStringView PinTable::Column::View(quint32 position) const noexcept
{
    const char16_t* unit =
        blocks[position >> kOffsetBits].get() + (position & quint32(kBlockUnits - 1));
    if ((*unit & kLongText) == 0)
        return QStringView(unit + 1, *unit);
    const qsizetype length = (qsizetype(*unit & ~kLongText) << 16) | unit[1];
    return QStringView(unit + 2, length);
}

quint32 PinTable::Column::AppendLong(QStringView added)
{
    const qsizetype length = added.size();
    if (length > std::numeric_limits<qint32>::max())
        throw std::length_error("a table column holds more text than it can address");
    const qsizetype stored = StoredSize(length);
    if (used + stored > capacity || used >= kBlockUnits)
        AddBlock(stored);
    char16_t* unit = blocks.back().get() + used;
    last = quint32(((blocks.size() - 1) << kOffsetBits) | size_t(used));
    if (length >= kLongText) {
        *unit++ = char16_t(kLongText | (length >> 16));
        *unit++ = char16_t(length & 0xFFFF);
    } else {
        *unit++ = char16_t(length);
    }
    CopyUnits(added.utf16(), length, unit);
    lastText = QStringView(unit, length);
    used += stored;
    size += stored;
    return last;
}

PinTable::Column PinTable::Column::Compacted(int rows) const
{
    Column result;
    result.at.reserve(rows);
    // Rows of one run of equal texts point to one position, and keep doing so.
    quint32 previousOld = 0;
    quint32 previousNew = 0;
    for (int row = 0; row < rows; ++row) {
        const quint32 old = at[row];
        if (old != 0 && old != previousOld) {
            previousOld = old;
            previousNew = result.Append(View(old));
        }
        result.at.push_back(old == 0 ? 0 : previousNew);
    }
    return result;
}

PinTable::PinTable(int colCount, int rowCount)
{
    m_columns.reserve(std::size_t(std::max(colCount, 1)));
    for (int col = 0; col < std::max(colCount, 1); ++col)
        m_columns.emplace_back(new Column);
    SetRowCount(rowCount);
}

void PinTable::OwnCopy(QSharedDataPointer<Column>& column, int keepRows)
{
    column.reset(new Column(std::as_const(column)->Compacted(keepRows)));
}

void PinTable::Discard(Column& column, qsizetype stored)
{
    column.garbage += stored;
    CompactIfSparse(column);
}

void PinTable::CompactIfSparse(Column& column)
{
    if (column.garbage
        <= std::max<qsizetype>({column.size / 2, qsizetype(column.at.size()), 65536}))
        return;
    column.Take(column.Compacted(int(column.at.size())));
}

void PinTable::SetRowCount(int rowCount)
{
    rowCount = std::max(rowCount, 0);
    if (rowCount < m_rowCount) {
        // Shrinks first, so that a failure on the way leaves every column long enough.
        const int kept = m_rowCount;
        m_rowCount = rowCount;
        for (int col = 0; col < ColCount(); ++col) {
            Column& column = Own(col, rowCount);
            for (qsizetype row = rowCount; row < qsizetype(column.at.size()) && row < kept; ++row) {
                if (column.at[row] != 0)
                    column.garbage += Column::StoredSize(column.View(column.at[row]).size());
            }
            column.at.resize(size_t(rowCount));
            CompactIfSparse(column);
        }
        return;
    }
    for (int col = 0; col < ColCount(); ++col)
        OwnRows(col).at.resize(size_t(rowCount), 0);
    m_rowCount = rowCount;
}

void PinTable::Reserve(int rowCount)
{
    for (int col = 0; col < ColCount(); ++col)
        Own(col, m_rowCount).at.reserve(std::max(rowCount, m_rowCount));
}

QStringView PinTable::CellView(int col, int row) const noexcept
{
    if (!Contains(col, row))
        return QStringView();
    const Column& column = *m_columns[std::size_t(col)];
    return column.View(column.at[row]);
}

void PinTable::SetCell(int col, int row, QStringView text)
{
    if (!Contains(col, row))
        return;
    const Column& current = *std::as_const(m_columns[std::size_t(col)]);
    const quint32 old = current.at[row];
    qsizetype oldSize = 0;
    if (old == 0) {
        if (text.isEmpty())
            return;
    } else {
        const QStringView oldText = current.View(old);
        if (SameUnits(oldText, text))
            return;
        oldSize = Column::StoredSize(oldText.size());
    }
    // A view of this column stays valid through Own and Append: neither moves a text.
    Column& column = Own(col, m_rowCount);
    column.at[size_t(row)] = text.isEmpty() ? 0 : column.Store(text);
    // Only a text written over leaves garbage behind.
    if (oldSize != 0)
        Discard(column, oldSize);
}

bool PinTable::SharesCellsWith(const PinTable& other) const noexcept
{
    if (m_rowCount != other.m_rowCount || ColCount() != other.ColCount())
        return false;
    for (int col = 0; col < ColCount(); ++col) {
        if (!SharesColumnWith(col, other))
            return false;
    }
    return true;
}

bool PinTable::SharesColumnWith(int col, const PinTable& other) const noexcept
{
    return col >= 0 && col < ColCount() && col < other.ColCount()
           && m_columns[std::size_t(col)].constData()
                  == other.m_columns[std::size_t(col)].constData();
}

void PinTable::ClearRow(int row)
{
    if (row < 0 || row >= m_rowCount)
        return;
    for (int col = 0; col < ColCount(); ++col)
        SetCell(col, row, QStringView());
}

void PinTable::FillRow(int row, const QStringList& items)
{
    if (row < 0 || row >= m_rowCount)
        return;
    ClearRow(row);
    const int count = static_cast<int>(std::min<qsizetype>(items.size(), ColCount()));
    for (int col = 0; col < count; ++col)
        SetCell(col, row, items.at(col).isEmpty() ? kSingleBlank : items.at(col));
}

void PinTable::ClearGrid()
{
    SetRowCount(std::min(m_rowCount, 1));
    SetRowCount(2);
}

void PinTable::SetHeaders(const QStringList& headers)
{
    for (int col = 0; col < ColCount(); ++col)
        SetCell(col, 0, col < headers.size() ? headers.at(col) : QString());
}

int PinTable::TakeAppendRow()
{
    if (m_rowCount < 2)
        SetRowCount(2);
    // SetRowCount(m_rowCount + 1), for the one row a reader adds at a time.
    for (int col = 0; col < ColCount(); ++col)
        OwnRows(col).at.push_back(0);
    return m_rowCount++ - 1;
}

namespace {
// The decimal text of number in units, and its length.
struct NumberText {
    explicit NumberText(int number)
    {
        char digits[16];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
        length = end - std::begin(digits);
        std::copy(std::begin(digits), end, std::begin(units));
    }
    QStringView View() const noexcept { return QStringView(units, length); }

    char16_t units[16];
    qsizetype length;
};
} // namespace

void PinTable::NumberRow(int row)
{
    SetCell(0, row, NumberText(row).View());
}

QStringView PinTable::RowNumber::Of(int row) noexcept
{
    if (row >= 0 && row == m_row + 1 && m_row >= 0) {
        // The number before plus one, carried through its nines.
        qsizetype at = m_length - 1;
        for (; at >= 0 && m_units[at] == u'9'; --at)
            m_units[at] = u'0';
        if (at >= 0) {
            ++m_units[at];
        } else {
            std::move_backward(m_units, m_units + m_length, m_units + m_length + 1);
            m_units[0] = u'1';
            ++m_length;
        }
    } else {
        const NumberText text(row);
        std::copy_n(text.units, text.length, m_units);
        m_length = text.length;
    }
    m_row = row;
    return QStringView(m_units, m_length);
}

int PinTable::AppendNumberedRow(std::span<const QStringView> cells)
{
    if (m_rowCount < 2)
        SetRowCount(2);
    const int row = m_rowCount - 1;
    const size_t written = std::min(cells.size() + 1, size_t(ColCount()));
    for (size_t col = 0; col < size_t(ColCount()); ++col) {
        Column& column = OwnRows(int(col));
        if (col < written) {
            const quint32 old = column.at[size_t(row)];
            // A row number never repeats the one before: no run is looked for.
            if (col == 0)
                column.at[size_t(row)] = column.Append(m_rowNumber.Of(row));
            else
                column.at[size_t(row)] =
                    cells[col - 1].isEmpty() ? 0 : column.Store(cells[col - 1]);
            // A reader's append row is blank; text written over is garbage, as in SetCell.
            if (old != 0) [[unlikely]]
                Discard(column, Column::StoredSize(column.View(old).size()));
        }
        column.at.push_back(0);
    }
    ++m_rowCount;
    return row;
}

int PinTable::AppendRecord(const QStringList& items)
{
    const int row = TakeAppendRow();
    FillRow(row, items);
    NumberRow(row);
    return row;
}

QStringList NetTableHeaders()
{
    return {QStringLiteral("№"),          QStringLiteral("Signal "),
            QStringLiteral("Designator"), QStringLiteral("Pin "),
            QStringLiteral("Part Name"),  QStringLiteral("Description Pin"),
            QStringLiteral("Type Pin")};
}

QStringList QsfTableHeaders()
{
    return {QStringLiteral("№"), QStringLiteral("Pin"), QStringLiteral("Signal"),
            QStringLiteral("New Pin"), QStringLiteral("Type Pin")};
}

} // namespace pinsync
