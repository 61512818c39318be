// Block diagram documents: a fixed header, then one pin block per table row, stacked down
// the sheet 32 units apart. In net-table mode numbered runs of names can be drawn as bus pins.
#include "formats/blockfile/BdfDocument.h"

#include "core/U_parsstrings.h"
#include "formats/blockfile/BdfArithmetic.h"
#include "formats/blockfile/BdfPinBlock.h"

namespace pinsync {

namespace {

constexpr int kSlotHeight = 32;
constexpr int kSingleX = 0;
constexpr int kBusX = 40;

// The header's second comment is our own short note. It avoids the words the block-file
// reader looks for on a line (pin, port, connector, text), so reading a generated diagram
// back finds no element in the header.
constexpr const char16_t* kHeaderLines[] = {
    u"/*",
    u"WARNING: Do NOT edit the input and output ports in this file in a text",
    u"editor if you plan to continue editing the block that represents it in",
    u"the Block Editor! File corruption is VERY likely to occur.",
    u"*/",
    u"/*",
    u"Generated block diagram of the FPGA's signals.",
    u"One symbol per signal, stacked down the left edge of the sheet;",
    u"a numbered run of signals may be drawn as a single bus symbol.",
    u"The direction of each symbol comes from the table it was made from.",
    u"Rows of unknown direction are left out unless all are taken as inputs.",
    u"The width of an input symbol follows the width of its signal name,",
    u"so long names get longer symbols and wires.",
    u"This file is written again, whole, at every generation: changes",
    u"made here are lost the next time. Keep a copy under another name",
    u"to keep them.",
    u"The same table and options always give the same file, byte for byte.",
    u"Symbols and wires may be moved and joined freely in the Block Editor.",
    u"Nothing in this comment is read back.",
    u"*/",
    u"//#pragma file_not_in_maxplusii_format",
    u"(header \"graphic\" (version \"1.3\"))",
};

Int32 SlotY(Int32 slot)
{
    return slot * kSlotHeight;
}

// A name is left out as the negative half of a differential pair when its first "_N" ends
// it: "RX_N", but not "RX_N_N" or "B_NX".
bool IsNegativeHalf(const QString& cell)
{
    const qsizetype at = cell.indexOf(QStringLiteral("_N"));
    return at >= 0 && at + 2 == cell.size();
}

void BuildQsfTableItems(const PinTable& table, const BdfOptions& options,
                        const TextMeasure& measure, QStringList& items)
{
    for (int row = 1; row < table.RowCount(); ++row) {
        const QString& cell = table.Cell(options.nameColumn, row);
        if (PinTable::IsBlank(cell))
            continue;
        const int code = PinTypeCode(table.Cell(options.typeColumn, row), options.anyTypePin);
        const QString name = options.addPinName ? options.pinNamePrefix + cell : cell;
        items.append(
            BuildPinBlock(name, code, kSingleX, SlotY(row).Value(), options.withConnects, measure));
    }
}

// Net-table mode walks the rows once with a slot number k that advances with every row,
// skipped rows included, so gaps stay where rows gave no block. A row whose name continues
// the numbered run of the previous name ("DATA1" after "DATA0") gives no block of its own;
// when the run ends, the block of its first row is replaced by one bus block.
class NetTableBuilder {
public:
    NetTableBuilder(const PinTable& table, const BdfOptions& options, const TextMeasure& measure,
                    QStringList& items)
        : m_table(table), m_options(options), m_measure(measure), m_items(items)
    {
    }

    void Run()
    {
        int row = 1;
        while (row < m_table.RowCount()) {
            if (VisitRow(row)) {
                ++row;
                m_slot = m_slot + 1;
            }
        }
        if (m_runOpen)
            CloseRun();
    }

private:
    // False when a run closed before the row and the row must be visited again.
    bool VisitRow(int row)
    {
        const QString& cell = m_table.Cell(m_options.nameColumn, row);
        if (PinTable::IsBlank(cell))
            return true;
        // Tested on the cell as it stands, before any substring is deleted.
        if (m_options.deleteDifferential && IsNegativeHalf(cell))
            return true;
        const QString name =
            m_options.deleteSubStrings ? DeleteSubStrings(cell, m_options.deletionList) : cell;
        const QString& typeWord = m_table.Cell(m_options.typeColumn, row);

        if (m_options.bus && !m_previousName.isEmpty()) {
            m_currentBase.clear(); // the current digits keep the run's last number
            if (!m_runOpen) {
                // Always taken from the previous name, also when it has no digits: a stale
                // base from an earlier row would open a run across a row without digits
                // and replace that row's block with the bus.
                const TrailingDigits previous = SplitTrailingDigits(m_previousName);
                m_previousBase = previous.base;
                m_previousDigits = previous.digits;
            }
            const TrailingDigits current = SplitTrailingDigits(name);
            if (current.found && (!m_runOpen || current.base == m_busBase)) {
                m_currentBase = current.base;
                m_currentDigits = current.digits;
            }
            if (!m_previousBase.isEmpty() && m_previousBase == m_currentBase) {
                if (!m_runOpen)
                    m_runFirstItem = m_items.size() - 1;
                m_busBase = m_previousBase;
                m_runOpen = true;
                m_previousName = name;
                m_previousTypeWord = typeWord;
                return true;
            }
            if (m_runOpen) {
                CloseRun();
                m_slot = m_slot + 1;
                return false;
            }
        }

        const int code = PinTypeCode(typeWord, m_options.anyTypePin);
        const QString written = m_options.addPinName ? m_options.pinNamePrefix + name : name;
        m_items.append(BuildPinBlock(written, code, kSingleX, SlotY(m_slot).Value(),
                                     m_options.withConnects, m_measure));
        m_previousName = written;
        m_previousTypeWord = typeWord;
        return true;
    }

    // The bus spans the numbers from the run's first to its last row; its block moves up by
    // that many slots from where the loop stands and takes the place of the run's first block.
    void CloseRun()
    {
        const Int32 count =
            Abs(Int32(TextToNumber(m_currentDigits)) - TextToNumber(m_previousDigits)) + 1;
        const QString busName =
            m_busBase + u'[' + m_previousDigits + QStringLiteral("..") + m_currentDigits + u']';
        m_previousBase.clear();
        const int code = PinTypeCode(m_previousTypeWord, m_options.anyTypePin);
        m_slot = m_slot - count;
        QString block = BuildPinBlock(busName, code, kBusX, SlotY(m_slot).Value(),
                                      m_options.withConnects, m_measure);
        // A run opens only right after its first row's block was appended, so that block is
        // the one replaced; the header is never replaced.
        if (m_runFirstItem > 0 && m_runFirstItem < m_items.size())
            m_items[m_runFirstItem] = std::move(block);
        else
            m_items.append(std::move(block));
        m_runOpen = false;
    }

    const PinTable& m_table;
    const BdfOptions& m_options;
    const TextMeasure& m_measure;
    QStringList& m_items;

    Int32 m_slot = 1;
    QString m_previousName;
    QString m_previousTypeWord;
    QString m_previousBase;
    QString m_previousDigits;
    QString m_currentBase;
    QString m_currentDigits;
    QString m_busBase;
    bool m_runOpen = false;
    qsizetype m_runFirstItem = 0;
};

} // namespace

QString BdfDocument::Text() const
{
    qsizetype size = 0;
    for (const QString& item : items)
        size += item.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString& item : items) {
        text.append(item);
        text.append(u"\r\n");
    }
    return text;
}

QString BdfHeader()
{
    QString header;
    for (const char16_t* line : kHeaderLines) {
        header.append(QStringView(line));
        header.append(u"\r\n");
    }
    return header;
}

int PinTypeCode(const QString& typeWord, bool anyType)
{
    const QString word = LowerCase(typeWord);
    int code = -1;
    if (word.contains(u"input"))
        code = kInputPin;
    if (word.contains(u"output"))
        code = kOutputPin;
    if (word.contains(u"bidir"))
        code = kBidirPin;
    if (word.contains(u"non"))
        code = kNoPin;
    if (code < 0)
        code = anyType ? kInputPin : kNoPin;
    return code;
}

TrailingDigits SplitTrailingDigits(const QString& name)
{
    TrailingDigits result;
    const qsizetype size = name.size();
    qsizetype start = size;
    while (start > 1 && name.at(start - 1) >= u'0' && name.at(start - 1) <= u'9')
        --start;
    if (start == size)
        return result;
    result.found = true;
    result.base = name.left(start);
    result.digits = name.mid(start);
    return result;
}

BdfDocument BuildBdf(const PinTable& table, const BdfOptions& options, const TextMeasure& measure)
{
    BdfDocument document;
    document.items.append(BdfHeader());
    switch (options.mode) {
    case BdfMode::QsfTable:
        BuildQsfTableItems(table, options, measure, document.items);
        break;
    case BdfMode::NetTable:
        NetTableBuilder(table, options, measure, document.items).Run();
        break;
    case BdfMode::HeaderOnly:
        break;
    }
    return document;
}

int PinSymbolRows(const PinTable& table, const BdfOptions& options)
{
    int rows = 0;
    for (int row = 1; row < table.RowCount(); ++row) {
        if (!PinTable::IsBlank(table.Cell(options.nameColumn, row))
            && PinTypeCode(table.Cell(options.typeColumn, row), options.anyTypePin) < 3)
            ++rows;
    }
    return rows;
}

} // namespace pinsync
