// Tango netlist reader.
//
// Grammar as read, line by line:
//   net block   := "(" ... , net name line, node line*, ")" ...
//   node line   := designator ("-" | ",") pin [("-" | ",") more]...   (every "-" becomes a
//                  blank, the line is then split as comma text: items 1..5 fill columns 2..6)
// Only the first character of a line opens "(" or closes ")" a block; every line outside
// a block (component blocks in square brackets, comments, empty lines) is ignored.
#include "formats/netlist/TangoNetList.h"

#include "formats/netlist/NetListReader.h"

#include "core/LineCursor.h"
#include "core/TextFile.h"
#include "core/U_parsstrings.h"
#include "core/UserError.h"
#include "formats/netlist/NetListGrammar.h"
#include "formats/netlist/NetTableWriter.h"

#include <QSet>

#include <algorithm>
#include <climits>

namespace pinsync {

namespace {

// The designator "Eq" compares: the node line's text before its first "-" or ",", the two
// ways a node line parts the designator from the pin ("U6-208", "U6,208"); the empty text
// when it has neither.
QStringView DesignatorOf(QStringView line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) == u'-' || line.at(i) == u',')
            return line.left(i);
    }
    return QStringView();
}

// Moves to the line a block needs: a line past the end is reported at the file's last line,
// where the block is still open.
void MoveToNeededLine(LineCursor& lines)
{
    if (!lines.Next())
        throw UserError::ListIndexOutOfBounds(lines.LinesRead())
            .AtLine(std::max<qsizetype>(lines.LinesRead(), 1));
}

// Whether the filter takes the node line. A filter of n units is told by the line's first
// n + 1: the line starts with it, and a designator equal to it ends at unit n. The lines
// of every other part are thus never decoded whole. An empty filter looks at the whole
// line, where any later "-" or "," makes a designator.
bool TakesNode(const NetTableWriter& writer, const QString& filter, const LineCursor& lines)
{
    const QStringView head =
        filter.isEmpty() ? QStringView(lines.Line()) : lines.Head(filter.size() + 1);
    return writer.Accepts(head, DesignatorOf(head));
}

} // namespace

QString LoadNetList(LineCursor& lines, const NetListOptions& options, PinTable& netTable)
{
    NetTableWriter writer(options, netTable);
    std::vector<QStringView> items;
    QStringList quoted;
    // The net's name stays while its nodes are read: the cursor reuses its line.
    QString name;
    while (lines.Next()) {
        if (lines.Head(1) != u"(")
            continue;
        // Copied into the name's own buffer, which the next nets reuse.
        MoveToNeededLine(lines);
        KeepText(name, lines.Line());
        writer.BeginNet(name);
        for (;;) {
            MoveToNeededLine(lines);
            const QStringView first = lines.Head(1);
            if (first.isEmpty())
                throw UserError::RangeCheck().AtLine(lines.LinesRead());
            if (first.front() == u')')
                break;
            if (!TakesNode(writer, options.designatorFilter, lines) || !writer.TakeRow())
                continue;
            // Every "-" reads as a blank; the items land in the columns from "Designator" on.
            const QString& node = lines.Line();
            items.clear();
            if (!SplitUnquotedInto(node, u',', u'"', items, u'-')) {
                quoted.clear();
                SplitDelimitedInto(node, u',', u'"', false, quoted, u'-');
                items.assign(quoted.cbegin(), quoted.cend());
            }
            writer.AppendItems(items);
        }
    }
    return writer.CountText();
}

QString LoadNetList(const QStringList& lines, const NetListOptions& options, PinTable& netTable)
{
    LineCursor cursor(lines);
    return LoadNetList(cursor, options, netTable);
}

void AddPathToHistory(QStringList& history, const QString& path)
{
    QStringList result{path};
    QSet<QString> seen{path};
    for (const QString& item : std::as_const(history)) {
        if (result.size() >= kHistoryLimit)
            break;
        if (!seen.contains(item)) {
            seen.insert(item);
            result.append(item);
        }
    }
    history = std::move(result);
}

QString LoadNetListFile(const QString& path, const NetListOptions& options, PinTable& netTable)
{
    const QString source = FileNameOfPath(path);
    return ReadingFile(source,
                       [&] { return ReadNetListFile(path, {}, source, options, netTable); });
}

} // namespace pinsync
