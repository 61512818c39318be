// Block design (BDF) and block symbol (BSF) pin reader.
//
// Grammar as read: one parenthesised item per line, as Quartus writes them. An element is
// found by case-sensitive substring tests on whole lines at fixed offsets from its opening
// line i (tried in this order):
//   connector := line i has "connector", line i+1 has "text"; name from line i+1
//   pin       := line i has "pin",       line i+4 has "text"; name from line i+4,
//                                                             direction from line i+1
//   port      := line i has "port",      line i+4 has "text"; name from line i+3,
//                                                             direction from line i+2
// A name is the text between the first blank-quote and the first quote-blank of its line,
// (text "clock" (rect ...)) gives clock; a direction the text between the first "(" and
// the first ")", (input) gives input. The last five lines never open an element, and the
// line after an opening line is never tested as one.
#include "formats/blockfile/BlockPinReader.h"

#include "core/Backup.h"
#include "core/TableColumns.h"
#include "core/TextFile.h"
#include "core/U_parsstrings.h"

namespace pinsync {

namespace {

// Lines at the end of a file that are never taken as opening lines.
constexpr qsizetype kTrailingLines = 5;

struct BlockElement {
    QString kind;
    QString name;
    QString direction;
};

QString NameIn(const QString& line)
{
    static const QString kStart = QStringLiteral(" \"");
    static const QString kEnd = QStringLiteral("\" ");
    return TextBetween(line, kStart, kEnd);
}

QString DirectionIn(const QString& line)
{
    static const QString kStart = QStringLiteral("(");
    static const QString kEnd = QStringLiteral(")");
    return TextBetween(line, kStart, kEnd);
}

// The element that line i opens, if any; the caller keeps i + 4 within the lines. The
// keywords are UTF-16 views, searched without converting a Latin-1 needle at every line.
bool ElementAt(const QStringList& lines, qsizetype i, BlockElement& element)
{
    const QString& opening = lines.at(i);
    constexpr QStringView kText = u"text";
    if (opening.contains(u"connector") && lines.at(i + 1).contains(kText)) {
        element = {QStringLiteral("connector"), NameIn(lines.at(i + 1)), QString()};
        return true;
    }
    if (opening.contains(u"pin") && lines.at(i + 4).contains(kText)) {
        element = {QStringLiteral("pin"), NameIn(lines.at(i + 4)), DirectionIn(lines.at(i + 1))};
        return true;
    }
    if (opening.contains(u"port") && lines.at(i + 4).contains(kText)) {
        element = {QStringLiteral("pin"), NameIn(lines.at(i + 3)), DirectionIn(lines.at(i + 2))};
        return true;
    }
    return false;
}

} // namespace

void ReadBlockPinLines(const QStringList& lines, PinTable& qsfTable, LogSink& log)
{
    const qsizetype lastOpening = lines.size() - kTrailingLines; // exclusive
    BlockElement element;
    qsizetype i = 0;
    while (i < lastOpening) {
        if (!ElementAt(lines, i, element)) {
            ++i;
            continue;
        }
        const QStringList fields = SplitCommaText(lines.at(i));
        log.AppendLog(fields.isEmpty() ? QString() : fields.constLast());
        const int row = qsfTable.TakeAppendRow();
        qsfTable.SetCell(kQsfPinColumn, row, element.kind);
        qsfTable.SetCell(kQsfSignalColumn, row, element.name);
        qsfTable.SetCell(kQsfTypeColumn, row, element.direction);
        i += 2;
    }
}

void LoadBlockPins(const QString& path, PinTable& qsfTable, LogSink& log, MessageSink& messages)
{
    BackupFile(path, messages);
    ReadBlockPinLines(LoadLines(path).lines, qsfTable, log);
}

} // namespace pinsync
