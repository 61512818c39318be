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

#include "core/TextFile.h"
#include "core/U_parsstrings.h"
#include "core/UserError.h"
#include "formats/netlist/NetTableWriter.h"

#include <QSet>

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

// The designator "Eq" compares: the node line's text before its first "-" or ",", the two
// ways a node line parts the designator from the pin ("U6-208", "U6,208"); the empty text
// when it has neither.
QStringView DesignatorOf(const QString& line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) == u'-' || line.at(i) == u',')
            return QStringView(line).left(i);
    }
    return QStringView();
}

} // namespace

QString LoadNetList(const QStringList& lines, const NetListOptions& options, PinTable& netTable)
{
    NetTableWriter writer(options, netTable);
    const qsizetype count = lines.size();
    // Room for every line the designator filter could accept, so a large netlist does not
    // regrow the table while it is read.
    qsizetype candidates = 0;
    for (const QString& line : lines)
        candidates += writer.Accepts(line, DesignatorOf(line)) ? 1 : 0;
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
        writer.BeginNet(LineAt(lines, i + 1));
        qsizetype k = i + 2;
        while (FirstCharacter(lines, k) != u')') {
            const QString& node = lines.at(k);
            ++k;
            if (!writer.Accepts(node, DesignatorOf(node)) || !writer.TakeRow())
                continue;
            // Every "-" reads as a blank; items 1 to 5 land in columns 2 to 6, columns 0 and 1
            // get the row and the net.
            items.clear();
            items.append(QString());
            items.append(QString());
            SplitDelimitedInto(node, u',', u'"', false, items, u'-');
            writer.AppendItems(items);
        }
        i = k + 1;
    }
    return writer.CountText();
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
    return ReadingFile(source, [&] {
        return ReadNetList(NetListLines(LoadBytes(path)), source, options, netTable);
    });
}

} // namespace pinsync
