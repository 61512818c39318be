#pragma once

#include "core/LineCursor.h"
#include "core/PinTable.h"
#include "formats/netlist/NetListOptions.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace pinsync {

// The netlist dialects PinSync reads.
enum class NetListDialect {
    Tango,     // Altium's Tango form: component blocks in [ ], net blocks in ( )
    KiCad,     // KiCad S-expression netlist, versions D and E
    OrcadPcb2, // OrCAD PCB II
    Allegro,   // Allegro expanded netlist (pstxnet.dat)
    Telesis,   // Telesis (Allegro's third-party netlist)
    Pads,      // PADS ASCII
    Cadnetix,  // Cadnetix
};

// The dialect told by the file's first non-blank line; a text no dialect claims is Tango.
NetListDialect DetectNetListDialect(const QStringList& lines);

// The lines of a netlist file's bytes: KiCad netlists (named by dialect, or told by the
// content when dialect is empty) are UTF-8 with or without a byte-order mark
// (DecodeUtf8Lines); every other dialect keeps the code-page rule (DecodeLines).
QStringList NetListLines(const QByteArray& bytes, std::optional<NetListDialect> dialect = {});

// Appends the rows of a netlist in the given dialect to the net table and returns the text
// of the row-count label. Tango appends into the table itself: rows appended before an
// error stay. Every other dialect reads into a copy of the table that replaces it only when the
// whole file was read: a grammar error, which names source and the line, leaves the table
// as it was. Every dialect reads its lines once, in order, from the cursor.
QString ReadNetList(NetListDialect dialect, LineCursor& lines, const QString& source,
                    const NetListOptions& options, PinTable& netTable);
QString ReadNetList(NetListDialect dialect, const QStringList& lines, const QString& source,
                    const NetListOptions& options, PinTable& netTable);

// The same in the dialect the text tells.
QString ReadNetList(const QStringList& lines, const QString& source, const NetListOptions& options,
                    PinTable& netTable);

// The same from a file's bytes, in dialect or, when it is empty, the one the content tells,
// decoded as NetListLines decodes them: line by line from the bytes, never held as a list
// of lines.
QString ReadNetListBytes(const QByteArray& bytes, std::optional<NetListDialect> dialect,
                         const QString& source, const NetListOptions& options, PinTable& netTable);
// The same from the file at path, refused and failing as LoadBytes does, read a block of the
// file at a time.
QString ReadNetListFile(const QString& path, std::optional<NetListDialect> dialect,
                        const QString& source, const NetListOptions& options, PinTable& netTable);

} // namespace pinsync
