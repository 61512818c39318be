#pragma once

#include "core/U_parsstrings.h"

#include <QList>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <span>
#include <vector>

namespace pinsync {

// A rectangular table of text cells addressed by (column, row), both from 0. Row 0 holds
// the headers and column 0 the row numbers. The column count is fixed; the row count is
// set freely (new rows come empty, dropped rows are gone). The last row is the blank
// "append row" into which readers write their next record.
//
// Each column keeps its texts one after another in one buffer, with one position per row:
// a million rows cost a few large blocks instead of a heap block per cell. A run of equal
// texts written one after another (a designator, a part, a pin type) is stored once.
class PinTable {
public:
    static constexpr int kNetColumns = 7;
    static constexpr int kQsfColumns = 5;

    explicit PinTable(int colCount, int rowCount = 2);

    int ColCount() const noexcept { return static_cast<int>(m_columns.size()); }
    int RowCount() const noexcept { return m_rowCount; }
    // The rows below the header, the append row included.
    int RowsBelowHeader() const noexcept { return m_rowCount > 1 ? m_rowCount - 1 : 0; }
    void SetRowCount(int rowCount);
    // Makes room for rowCount rows without changing the row count (a reader that knows
    // how many rows may come saves the regrowth of a large table), and gives the table its
    // own cells.
    void Reserve(int rowCount);

    // The cell's text, viewed in the table's storage: valid until the table is next written
    // to or destroyed. A position outside the table reads as the empty text.
    QStringView CellView(int col, int row) const noexcept;
    // The cell's text as a string of its own.
    QString Cell(int col, int row) const { return CellView(col, row).toString(); }
    // Writes outside the table have no effect. The text may be a view of this table.
    void SetCell(int col, int row, QStringView text);
    void SetCell(int col, int row, const QString& text) { SetCell(col, row, QStringView(text)); }

    // A copy of a table shares its columns with the original until either is written to
    // (an undo step compares a table with its copy from before a command for the price of
    // the columns the command wrote). True while this table and other are such copies.
    bool SharesCellsWith(const PinTable& other) const noexcept;
    // True while column col of both tables is one shared column (the same texts).
    bool SharesColumnWith(int col, const PinTable& other) const noexcept;

    bool Contains(int col, int row) const noexcept
    {
        return col >= 0 && col < ColCount() && row >= 0 && row < m_rowCount;
    }

    // Empties every cell of row, then puts item k into column k; items past the last
    // column are dropped and an empty item is stored as a single blank.
    void FillRow(int row, const QStringList& items);
    void ClearRow(int row);
    // Empties every data row and leaves the header row and one blank row.
    void ClearGrid();

    // Row 0, as written by the window's constructor or a table file.
    void SetHeaders(const QStringList& headers);

    // The append-row convention: writes items by FillRow into the append row, puts the
    // row's own index into column 0 and adds a new blank append row. Returns the row.
    int AppendRecord(const QStringList& items);
    // For readers that write only some cells of a record (the others keep what the row
    // holds): returns the append row and adds the next blank append row after it. A table
    // below the empty state (fewer than two rows) is brought to it first.
    int TakeAppendRow();
    // Writes the row's own index into column 0, as AppendRecord does.
    void NumberRow(int row);
    // A reader's record in one pass over the columns: takes the append row, writes its
    // number into column 0 and cells[k] into column k + 1 (an empty view empties the cell),
    // and adds a new blank append row. Columns past the cells keep what the row holds. The
    // same as TakeAppendRow, NumberRow and SetCell of each cell; returns the row.
    int AppendNumberedRow(std::span<const QStringView> cells);

    // A cell that is empty or holds the single blank FillRow stores for an empty item.
    static bool IsBlank(QStringView text) noexcept
    {
        return text.isEmpty() || (text.size() == 1 && text.at(0) == QLatin1Char(' '));
    }

private:
    // One column: its texts, each after its length (one unit, or two from 2^15 on), and the
    // position of each row's text. Position 0 is the empty text. Texts no row points to any
    // more are dropped when they make up half the column.
    //
    // The texts lie in blocks that never move: a column grows by a new block, without
    // copying what it holds, and a view of its text stays valid while the column lives. A
    // position is the block's index above kOffsetBits and the offset in the block below.
    struct Column : QSharedData {
        static constexpr int kOffsetBits = 18;
        static constexpr qsizetype kBlockUnits = qsizetype(1) << kOffsetBits;

        Column();
        // A copy, compacted.
        Column(const Column& other);
        Column(Column&&) noexcept = default;
        Column& operator=(const Column&) = delete;

        std::vector<std::unique_ptr<char16_t[]>> blocks;
        qsizetype capacity = 0; // units of the last block
        qsizetype used = 0;     // units written into the last block
        qsizetype size = 0;     // units written into all blocks
        std::vector<quint32> at;
        // The text written last and its position, for the runs of equal texts.
        quint32 last = 0;
        QStringView lastText;
        // Units no row may point to any more (an estimate from above).
        qsizetype garbage = 0;

        QStringView View(quint32 position) const noexcept;
        quint32 Append(QStringView text)
        {
            // The usual case inline: a short text that fits the last block.
            const qsizetype length = text.size();
            if (length >= kLongText || used + length + 1 > capacity || used >= kBlockUnits)
                [[unlikely]]
                return AppendLong(text);
            char16_t* unit = blocks.back().get() + used;
            last = quint32(((blocks.size() - 1) << kOffsetBits) | size_t(used));
            *unit = char16_t(length);
            CopyUnits(text.utf16(), length, unit + 1);
            lastText = QStringView(unit + 1, length);
            used += length + 1;
            size += length + 1;
            return last;
        }
        // The position of text: the last one written when it is equal (a run of equal texts
        // is stored once), else a new one.
        quint32 Store(QStringView text)
        {
            return last != 0 && SameUnits(lastText, text) ? last : Append(text);
        }
        // A copy holding the first rows rows, without the texts no row points to.
        Column Compacted(int rows) const;
        // Takes other's texts and rows in place of its own.
        void Take(Column&& other) noexcept;

        // A text of 2^15 units or more takes a second unit for its length.
        static constexpr char16_t kLongText = 0x8000;
        static qsizetype StoredSize(qsizetype length) noexcept
        {
            return length + (length >= kLongText ? 2 : 1);
        }

    private:
        // Append for a long text, or one that starts a new block.
        quint32 AppendLong(QStringView text);
        // Starts a block of at least units units.
        void AddBlock(qsizetype units);
    };

    // Column col, made this table's own (its first keepRows rows at least).
    Column& Own(int col, int keepRows)
    {
        QSharedDataPointer<Column>& column = m_columns[std::size_t(col)];
        if (std::as_const(column)->ref.loadRelaxed() != 1) [[unlikely]]
            OwnCopy(column, keepRows);
        return *column.data();
    }
    static void OwnCopy(QSharedDataPointer<Column>& column, int keepRows);
    // Column col, made this table's own, with one position for each of its rows.
    Column& OwnRows(int col)
    {
        Column& column = Own(col, m_rowCount);
        // Rows past the count (left by a failed shrink) come back empty.
        if (column.at.size() != size_t(m_rowCount)) [[unlikely]]
            column.at.resize(size_t(m_rowCount));
        return column;
    }
    // Counts stored units no row points to any more, and compacts the column when they
    // make up most of it.
    static void Discard(Column& column, qsizetype stored);
    static void CompactIfSparse(Column& column);

    // The decimal text of a row's number. A reader numbers its rows one after another, so
    // the next number is counted up from the last one in its digits.
    class RowNumber {
    public:
        QStringView Of(int row) noexcept;

    private:
        int m_row = -1;
        char16_t m_units[16] = {};
        qsizetype m_length = 0;
    };

    int m_rowCount = 0;
    std::vector<QSharedDataPointer<Column>> m_columns;
    RowNumber m_rowNumber;
};

// The headers written into row 0 of the two tables (note the trailing blanks).
QStringList NetTableHeaders();
QStringList QsfTableHeaders();

} // namespace pinsync
