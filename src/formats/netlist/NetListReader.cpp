#include "formats/netlist/NetListReader.h"

#include "formats/netlist/AllegroNetList.h"
#include "formats/netlist/CadnetixNetList.h"
#include "formats/netlist/KiCadNetList.h"
#include "formats/netlist/NetListGrammar.h"
#include "formats/netlist/OrcadPcb2NetList.h"
#include "formats/netlist/PadsNetList.h"
#include "formats/netlist/TangoNetList.h"
#include "formats/netlist/TelesisNetList.h"

#include "core/LineCursor.h"
#include "core/TextFile.h"

#include <utility>

namespace pinsync {

namespace {

// Whether text starts with word as a whole word.
bool StartsWithWord(QStringView text, QStringView word)
{
    return text.startsWith(word)
           && (text.size() == word.size() || !text[word.size()].isLetterOrNumber());
}

} // namespace

NetListDialect DetectNetListDialect(const QStringList& lines)
{
    for (const QString& line : lines) {
        const QStringView text = QStringView(line).trimmed();
        if (text.isEmpty())
            continue;
        if (StartsWithWord(text, u"(export"))
            return NetListDialect::KiCad;
        if (text.startsWith(u'(') && text.mid(1).trimmed().startsWith(u'{'))
            return NetListDialect::OrcadPcb2;
        if (text.startsWith(u"FILE_TYPE") && text.contains(u"EXPANDEDNETLIST"))
            return NetListDialect::Allegro;
        if (StartsWithWord(text, u"$PACKAGES") || StartsWithWord(text, u"$NETS"))
            return NetListDialect::Telesis;
        if (text.startsWith(u"*PADS"))
            return NetListDialect::Pads;
        if (text == u"PARTS LIST" || text == u"NET LIST")
            return NetListDialect::Cadnetix;
        return NetListDialect::Tango;
    }
    return NetListDialect::Tango;
}

QStringList NetListLines(const QByteArray& bytes, std::optional<NetListDialect> dialect)
{
    QStringList lines = DecodeLines(bytes).lines;
    // The dialect is told by ASCII words, the same in either decoding.
    if (dialect.value_or(DetectNetListDialect(lines)) == NetListDialect::KiCad)
        lines = DecodeUtf8Lines(bytes).lines;
    return lines;
}

QString ReadNetList(NetListDialect dialect, LineCursor& lines, const QString& source,
                    const NetListOptions& options, PinTable& netTable)
{
    if (dialect == NetListDialect::Tango)
        return LoadNetList(lines, options, netTable);

    PinTable read = netTable;
    NetTableWriter writer(options, read);
    switch (dialect) {
    case NetListDialect::KiCad:
        ReadKiCadNetList(lines, source, writer);
        break;
    case NetListDialect::OrcadPcb2:
        ReadOrcadPcb2NetList(lines, source, writer);
        break;
    case NetListDialect::Allegro:
        ReadAllegroNetList(lines, source, writer);
        break;
    case NetListDialect::Telesis:
        ReadTelesisNetList(lines, source, writer);
        break;
    case NetListDialect::Pads:
        ReadPadsNetList(lines, source, writer);
        break;
    case NetListDialect::Cadnetix:
        ReadCadnetixNetList(lines, source, writer);
        break;
    case NetListDialect::Tango:
        break;
    }
    QString count = writer.CountText();
    netTable = std::move(read);
    return count;
}

QString ReadNetList(NetListDialect dialect, const QStringList& lines, const QString& source,
                    const NetListOptions& options, PinTable& netTable)
{
    LineCursor cursor(lines);
    return ReadNetList(dialect, cursor, source, options, netTable);
}

QString ReadNetList(const QStringList& lines, const QString& source, const NetListOptions& options,
                    PinTable& netTable)
{
    return ReadNetList(DetectNetListDialect(lines), lines, source, options, netTable);
}

namespace {

// The dialect the first non-blank line tells (the same in either decoding), then the reading
// line by line from a cursor that decodes as NetListLines does: KiCad in UTF-8.
template <typename OpenCursor>
QString ReadNetListFrom(OpenCursor openCursor, std::optional<NetListDialect> dialect,
                        const QString& source, const NetListOptions& options, PinTable& netTable)
{
    if (!dialect) {
        LineCursor first = openCursor(LineCursor::Unmarked::CodePage);
        if (NextFilledLine(first))
            dialect = DetectNetListDialect(QStringList{first.Line()});
    }
    const NetListDialect read = dialect.value_or(NetListDialect::Tango);
    LineCursor lines = openCursor(read == NetListDialect::KiCad ? LineCursor::Unmarked::Utf8
                                                                : LineCursor::Unmarked::CodePage);
    return ReadNetList(read, lines, source, options, netTable);
}

} // namespace

QString ReadNetListBytes(const QByteArray& bytes, std::optional<NetListDialect> dialect,
                         const QString& source, const NetListOptions& options, PinTable& netTable)
{
    return ReadNetListFrom(
        [&](LineCursor::Unmarked unmarked) { return LineCursor(bytes, unmarked); }, dialect, source,
        options, netTable);
}

QString ReadNetListFile(const QString& path, std::optional<NetListDialect> dialect,
                        const QString& source, const NetListOptions& options, PinTable& netTable)
{
    return ReadNetListFrom(
        [&](LineCursor::Unmarked unmarked) { return LineCursor::OfFile(path, unmarked); }, dialect,
        source, options, netTable);
}

} // namespace pinsync
