#pragma once

#include "core/PinTable.h"
#include "core/Sinks.h"

#include <QString>
#include <QStringList>

namespace pinsync {

// TLB table file: one table kept on disk. Line 1 is the table's current row in decimal;
// every further line is one row of the table, header row first, written as comma text
// with all columns (the number column included). Nothing marks which table the rows came
// from, so a file saved from one table loads into the other (surplus items are dropped,
// missing ones leave columns empty).
//
// A cell holding a line break is written inside quotes, the break included. When read, a
// line that ends inside an open quoted item continues on the next lines, joined with CR LF
// (every break inside a cell comes back as CR LF, whatever form it had before), but only
// the way the writer continues one: the item closes on a later line right before a comma
// or the line's end, with every quote on the way doubled, and the record then has as many
// items as the header record. Otherwise the quote is taken as a stray one (a hand-edited
// line such as `1,A1,"CLK,,Input`): the line is read alone, its open item running to its
// end, the next line starts the next row, and the log gets kQuoteCutWarning at that line.

// The file name a table is saved under: the text of the table's name label, with ".tlb"
// appended unless its extension already is ".tlb" in any letter case.
QString TlbSaveName(const QString& nameLabel);

// The lines of the file for table, line 1 being currentRow.
QStringList TableFileLines(const PinTable& table, int currentRow);

// Writes the table file, replacing a file of that name. The file is in the 8-bit code page
// without byte-order mark; only when a cell holds a character the code page lacks is it
// written as UTF-8 with its byte-order mark, so that no character is lost. Throws
// "Cannot create file ..." and leaves any earlier file as it was.
void SaveTableFile(const PinTable& table, int currentRow, const QString& path);

// Replaces the table's contents by the lines of a table file and returns the row to make
// current. The table is first emptied by ClearGrid; line 2 replaces the header row, and
// after n rows read the table has n + 2 rows, the last two blank. Throws
// "List index out of bounds (0)" when there is no line and "'x' is not a valid integer
// value" when line 1 is no integer (no row filled then), and "Grid index out of range"
// when that row is negative or not below the new row count (all rows filled by then).
// A cut quote is logged as "source:line: " and kQuoteCutWarning.
int ReadTableFileLines(const QStringList& lines, PinTable& table, LogSink& log,
                       const QString& source = QString());

// ReadTableFileLines on the lines of the file at path. Throws "Cannot open file ..." with
// the table already emptied.
int LoadTableFile(PinTable& table, const QString& path, LogSink& log);

// The warning as written; the log gets it in the current language.
inline constexpr char kQuoteCutWarningSource[] =
    QT_TRANSLATE_NOOP("pinsync::TableFile",
                      "the quote opened on this line is not closed; the line is read as one row");
inline const QString kQuoteCutWarning = QString::fromUtf8(kQuoteCutWarningSource);

} // namespace pinsync
