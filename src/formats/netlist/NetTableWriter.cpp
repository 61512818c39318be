#include "formats/netlist/NetTableWriter.h"

#include "core/TableColumns.h"
#include "core/U_parsstrings.h"

#include <algorithm>
#include <iterator>

namespace pinsync {

namespace {

// The longest designator looked for at the end of a glued parts-list text.
constexpr qsizetype kLongestGluedDesignator = 32;

// "/FPGA/DDR3_A0" gives "DDR3_A0": a hierarchical name starts with the sheet path. A name
// that would come out empty is kept whole.
QStringView WithoutSheetPath(QStringView name)
{
    if (!name.startsWith(u'/'))
        return name;
    const QStringView tail = name.mid(name.lastIndexOf(u'/') + 1);
    return tail.isEmpty() ? name : tail;
}

} // namespace

NetTableWriter::NetTableWriter(const NetListOptions& options, PinTable& table)
    : m_options(options), m_table(table), m_filterHasStar(options.designatorFilter.contains(u'*'))
{
}

void NetTableWriter::AddPart(QStringView designator, QStringView part)
{
    m_partOfDesignator.insert(designator.toString(), part.toString());
    m_designatorCached = false;
}

void NetTableWriter::AddPartOfTail(QStringView text, QStringView part)
{
    m_tailParts.push_back({text.toString(), part.toString()});
    m_tailIndexReady = false;
    m_partsByTail.clear();
    m_designatorCached = false;
}

bool NetTableWriter::Accepts(QStringView filterText, QStringView designator) const
{
    const QString& filter = m_options.designatorFilter;
    if (!m_filterHasStar && !StartsWithUnits(filterText, filter))
        return false;
    return !m_options.equalDesignator || SameUnits(designator, filter);
}

void NetTableWriter::BeginNet(QStringView name)
{
    m_name = name;
    m_signalReady = false;
    m_netHasRow = false;
}

bool NetTableWriter::TakeRow()
{
    // The rule of the Tango reader: a row is skipped while its net's name equals the name of
    // the net's last row, the empty text before the first.
    if (m_options.withoutRepeats && (m_netHasRow || m_name.isEmpty()))
        return false;
    m_netHasRow = true;
    return true;
}

void NetTableWriter::AddNode(QStringView designator, QStringView pin, QStringView description,
                             QStringView type)
{
    if (!Accepts(designator, designator) || !TakeRow())
        return;
    // Consecutive rows of one part share its strings.
    if (!m_designatorCached || designator != m_designator) {
        m_designator = designator.toString();
        m_designatorPart = PartOf(m_designator);
        m_designatorCached = true;
    }
    Append(m_designator, pin, m_designatorPart, description, type);
}

void NetTableWriter::AddNodeOfPart(QStringView designator, QStringView pin, QStringView part)
{
    if (!Accepts(designator, designator) || !TakeRow())
        return;
    Append(designator, pin, part, QStringView(), QStringView());
}

void NetTableWriter::Append(QStringView designator, QStringView pin, QStringView part,
                            QStringView description, QStringView type)
{
    // The row filling rule for the designator and the pin (an empty one stored as a blank);
    // the other cells only when given.
    const QStringView blank = u" ";
    const QStringView cells[] = {Signal(),
                                 designator.isEmpty() ? blank : designator,
                                 pin.isEmpty() ? blank : pin,
                                 part,
                                 description,
                                 type};
    static_assert(std::size(cells) == PinTable::kNetColumns - 1);
    m_table.AppendNumberedRow(cells);
}

void NetTableWriter::AppendItems(const std::vector<QStringView>& items)
{
    const QStringView blank = u" ";
    QStringView cells[PinTable::kNetColumns - 1];
    cells[kNetSignalColumn - 1] = Signal();
    const size_t count =
        std::min<size_t>(items.size(), PinTable::kNetColumns - kNetDesignatorColumn);
    for (size_t i = 0; i < count; ++i)
        cells[kNetDesignatorColumn - 1 + i] = items[i].isEmpty() ? blank : items[i];
    m_table.AppendNumberedRow(cells);
}

QString NetTableWriter::CountText() const
{
    return NumberToText(m_table.RowCount() - 2);
}

QString NetTableWriter::ShownName(QStringView name, const NetListOptions& options)
{
    QString changed;
    return ShownNameIn(name, options, changed).toString();
}

QStringView NetTableWriter::ShownNameIn(QStringView name, const NetListOptions& options,
                                        QString& changed)
{
    const QStringView shown = options.stripSheetPath ? WithoutSheetPath(name) : name;
    if (!options.deleteSubStrings)
        return shown;
    changed = DeleteSubStrings(shown.toString(), options.deletionList);
    return changed;
}

QStringView NetTableWriter::Signal()
{
    // Made once per net, and only for a net that gives a row.
    if (!m_signalReady) {
        m_signalView = ShownNameIn(m_name, m_options, m_signal);
        m_signalReady = true;
    }
    return m_signalView;
}

QString NetTableWriter::PartOf(const QString& designator)
{
    const auto found = m_partOfDesignator.constFind(designator);
    if (found != m_partOfDesignator.constEnd())
        return found.value();
    if (m_tailParts.empty())
        return QString();
    if (!m_tailIndexReady) {
        // Every tail shorter than its text; read backwards, so the first text in file order
        // is inserted last and wins.
        for (auto entry = m_tailParts.rbegin(); entry != m_tailParts.rend(); ++entry) {
            const qsizetype longest = std::min(entry->text.size() - 1, kLongestGluedDesignator);
            for (qsizetype length = 1; length <= longest; ++length)
                m_partsByTail.insert(entry->text.right(length), entry->part);
        }
        m_tailIndexReady = true;
    }
    const QString part = m_partsByTail.value(designator);
    // Remembered either way, so a designator is looked for once.
    m_partOfDesignator.insert(designator, part);
    return part;
}

} // namespace pinsync
