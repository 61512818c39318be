// Tango netlist reader.
//
// Grammar as read, line by line:
//   net block   := "(" ... , net name line, node line*, ")" ...
//   node line   := designator "-" pin ["-" more]...   (every "-" becomes a blank, the
//                  line is then split as comma text: items 1..5 fill columns 2..6)
// Only the first character of a line opens "(" or closes ")" a block; every line outside
// a block (component blocks in square brackets, comments, empty lines) is ignored.
#include "formats/netlist/TangoNetList.h"

#include "core/TableColumns.h"
#include "core/TextFile.h"
#include "core/U_parsstrings.h"
#include "core/UserError.h"

#include <algorithm>
#include <climits>

namespace pinsync {

namespace {

// A line past the end is reported at the file's last line: the block is still open there.
const QString& LineAt(const QStringList& lines, qsizetype index)
{
    if (index < 0 || index >= lines.size())
        throw UserError::ListIndexOutOfBounds(index).AtLine(std::max<qsizetype>(lines.size(), 1));
    return lines.at(index);
}

QChar FirstCharacter(const QStringList& lines, qsizetype index)
{
    const QString& line = LineAt(lines, index);
    if (line.isEmpty())
        throw UserError::RangeCheck().AtLine(index + 1);
    return line.at(0);
}

bool AcceptedByFilter(const QString& line, const NetListOptions& options)
{
    const QString& filter = options.designatorFilter;
    return filter.contains(u'*') || line.startsWith(filter);
}

bool AcceptedByEqualDesignator(const QString& line, const NetListOptions& options)
{
    if (!options.equalDesignator)
        return true;
    const qsizetype dash = line.indexOf(u'-');
    const QStringView designator = dash < 0 ? QStringView() : QStringView(line).left(dash);
    return designator == options.designatorFilter;
}

} // namespace

QString LoadNetList(const QStringList& lines, const NetListOptions& options, PinTable& netTable)
{
    const qsizetype count = lines.size();
    // Room for every line the designator filter could accept, so a large netlist does not
    // regrow the table while it is read.
    qsizetype candidates = 0;
    for (const QString& line : lines)
        candidates += AcceptedByFilter(line, options) ? 1 : 0;
    netTable.Reserve(
        static_cast<int>(std::min<qsizetype>(netTable.RowCount() + candidates, INT_MAX / 8)));

    QStringList items;
    qsizetype i = 0;
    while (i < count) {
        const QString& opening = lines.at(i);
        if (opening.isEmpty() || opening.at(0) != u'(') {
            ++i;
            continue;
        }
        const QString& name = LineAt(lines, i + 1);
        const QString signal =
            options.deleteSubStrings ? DeleteSubStrings(name, options.deletionList) : name;
        // While repeats are skipped a net gives at most one row: its first accepted line.
        // prev starts empty in every block, so a net whose name line is empty gives none.
        QString prev;
        qsizetype k = i + 2;
        while (FirstCharacter(lines, k) != u')') {
            const QString& node = lines.at(k);
            ++k;
            if (!AcceptedByFilter(node, options) || !AcceptedByEqualDesignator(node, options))
                continue;
            if (options.withoutRepeats && name == prev)
                continue;
            prev = name;

            // Every "-" reads as a blank; items 1 to 5 land in columns 2 to 6, columns 0 and 1
            // get the row and the net.
            items.clear();
            items.append(QString());
            items.append(signal);
            SplitDelimitedInto(node, u',', u'"', false, items, u'-');
            items.resize(std::min<qsizetype>(items.size(), PinTable::kNetColumns));
            const int row = netTable.AppendRecord(items);
            netTable.SetCell(kNetSignalColumn, row, signal);
        }
        i = k + 1;
    }
    return NumberToText(netTable.RowCount() - 2);
}

void AddPathToHistory(QStringList& history, const QString& path)
{
    if (!history.contains(path))
        history.append(path);
}

QString LoadNetListFile(const QString& path, const NetListOptions& options, PinTable& netTable)
{
    return ReadingFile(FileNameOfPath(path),
                       [&] { return LoadNetList(LoadLines(path).lines, options, netTable); });
}

} // namespace pinsync
