#pragma once

// What the package readers share: their error, the CSV fields of a line, adding a ball once,
// a bank's stated voltage.

#include "core/UserError.h"
#include "formats/package/PackageData.h"

#include <QHash>
#include <QStringList>

namespace pinsync {

// The error of a package file: the text says what is wrong, the line and the file give the
// place (PlacedText shows "<source>:<line>: <what>").
UserError PackageError(const QString& source, qsizetype line, const QString& what);

// The fields of a CSV line (comma, double quotes doubled inside a quoted field), each
// without surrounding blanks. A quoted field left open or followed by text is an error.
QStringList CsvFields(const QString& line, const QString& source, qsizetype lineNumber);

// The column of a CSV head named name, letter case ignored; -1 when the head has none.
int ColumnOf(const QStringList& fields, QStringView name);

// The field at column, empty when the row is shorter or the column is absent (-1).
QString FieldAt(const QStringList& fields, int column);

// Collects the balls of one file, refusing an empty location and a location met twice
// (letter case ignored).
class BallCollector {
public:
    explicit BallCollector(PackageData& data) : m_data(data) {}
    void Add(PackageBall ball);

private:
    PackageData& m_data;
    QHash<QString, int> m_lineOfLocation;
};

// A file whose table holds no ball is no package data: an error at its last line.
void RequireBalls(const PackageData& data, qsizetype lineCount);

// Sets the bank's voltage as stated at line; the same bank stated at two voltages is an
// error.
void StateBankVoltage(PackageData& data, const QString& bank, int millivolts, qsizetype line);

} // namespace pinsync
