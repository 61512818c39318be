#include "formats/netlist/NetListReader.h"

#include "formats/netlist/AllegroNetList.h"
#include "formats/netlist/CadnetixNetList.h"
#include "formats/netlist/KiCadNetList.h"
#include "formats/netlist/OrcadPcb2NetList.h"
#include "formats/netlist/PadsNetList.h"
#include "formats/netlist/TangoNetList.h"
#include "formats/netlist/TelesisNetList.h"

#include "core/LineCursor.h"
#include "core/TextFile.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace pinsync {

namespace {

// Whether text starts with word as a whole word.
bool StartsWithWord(QStringView text, QStringView word)
{
    return text.startsWith(word)
           && (text.size() == word.size() || !text[word.size()].isLetterOrNumber());
}

// How many rows a file of the dialect gives at most: a row per line, but for Allegro, whose
// nodes take a line each among several property lines, a row per node line. (Telesis and
// PADS may list several nodes on a line; their tables grow past the room when they do.)
qsizetype RowsAtMost(NetListDialect dialect, const QStringList& lines)
{
    if (dialect != NetListDialect::Allegro)
        return lines.size();
    qsizetype nodes = 0;
    for (const QString& line : lines)
        nodes += line.startsWith(u"NODE_NAME") ? 1 : 0;
    return nodes;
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

QString ReadNetList(NetListDialect dialect, const QStringList& lines, const QString& source,
                    const NetListOptions& options, PinTable& netTable)
{
    if (dialect == NetListDialect::Tango)
        return LoadNetList(lines, options, netTable);

    PinTable read = netTable;
    // Room for the rows the file can give, so that the table never grows by copies; memory
    // a smaller table leaves untouched costs nothing.
    read.Reserve(static_cast<int>(std::min<qsizetype>(read.RowCount() + RowsAtMost(dialect, lines),
                                                      std::numeric_limits<int>::max() / 8)));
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

QString ReadNetList(const QStringList& lines, const QString& source, const NetListOptions& options,
                    PinTable& netTable)
{
    return ReadNetList(DetectNetListDialect(lines), lines, source, options, netTable);
}

namespace {

// The dialect the first non-blank line tells (the same in either decoding), then the reading:
// Tango line by line from a cursor, the other dialects from the text's lines.
template <typename OpenCursor, typename LoadWhole>
QString ReadNetListFrom(OpenCursor openCursor, LoadWhole loadWhole,
                        std::optional<NetListDialect> dialect, const QString& source,
                        const NetListOptions& options, PinTable& netTable)
{
    if (!dialect) {
        LineCursor first = openCursor();
        while (!dialect && first.Next()) {
            if (!QStringView(first.Line()).trimmed().isEmpty())
                dialect = DetectNetListDialect(QStringList{first.Line()});
        }
    }
    if (dialect.value_or(NetListDialect::Tango) == NetListDialect::Tango) {
        LineCursor lines = openCursor();
        return LoadNetList(lines, options, netTable);
    }
    return ReadNetList(*dialect, NetListLines(loadWhole(), dialect), source, options, netTable);
}

} // namespace

QString ReadNetListBytes(const QByteArray& bytes, std::optional<NetListDialect> dialect,
                         const QString& source, const NetListOptions& options, PinTable& netTable)
{
    return ReadNetListFrom([&] { return LineCursor(bytes); }, [&] { return bytes; }, dialect,
                           source, options, netTable);
}

QString ReadNetListFile(const QString& path, std::optional<NetListDialect> dialect,
                        const QString& source, const NetListOptions& options, PinTable& netTable)
{
    return ReadNetListFrom([&] { return LineCursor::OfFile(path); },
                           [&] { return LoadBytes(path); }, dialect, source, options, netTable);
}

} // namespace pinsync
