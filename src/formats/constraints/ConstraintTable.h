#pragma once

#include "core/PinTable.h"
#include "formats/constraints/ConstraintDocument.h"

#include <QList>
#include <QString>

#include <vector>

namespace pinsync {

// The reading options the main window reads at the moment of a load (CH_Delete_Skobki).
struct PinNameOptions {
    bool deleteBrackets = false; // the first "[" and then the first "]" go from each signal
};

// A signal as the QSF table holds it.
QString SignalAsRead(const QString& signal, const PinNameOptions& options);

// Gathers the I/O standard of each signal from a file's settings in file order: a later
// setting replaces an earlier one; a pattern applies to every signal the file names (in an
// assignment or a setting, before or after the pattern) that it matches.
class IoStandardCollector {
public:
    explicit IoStandardCollector(const PinNameOptions& options) : m_options(options) {}

    // A signal the file places on a pin.
    void Assigned(QStringView signal);
    // The same for the signal a reader just wrote into row of the table's "Signal" column:
    // where the table holds the name as the file gives it, the row is remembered instead of
    // a copy of the name, and Take reads it from the table it is given.
    void AssignedRow(QStringView signal, const PinTable& table, int row);
    void Setting(const QString& signal, const QString& standard, bool isPattern);
    // The standards, keyed by the signal as the QSF table holds it; the collector is spent.
    // rows is the table AssignedRow was given (or a copy of it), its rows as they were.
    IoStandards Take(const PinTable* rows = nullptr);

private:
    struct Pattern {
        QString pattern;
        QString standard;
        size_t settingsBefore = 0; // the plain settings that come before it in the file
    };

    void Named(QStringView signal);

    PinNameOptions m_options;
    // The plain settings in file order, each signal as the table holds it.
    std::vector<IoStandards::Setting> m_settings;
    std::vector<Pattern> m_patterns;
    // Every signal named, for the patterns, one after another in one buffer; a name equal
    // to the one before it (the same port in one statement after another) is kept once.
    QString m_namedText;
    QList<qsizetype> m_namedEnds;
    // Runs of rows of a table's "Signal" column named in place of a copy, each after the
    // first namesBefore names of the buffer.
    struct RowRun {
        qsizetype namesBefore;
        int firstRow;
        int rows;
    };
    std::vector<RowRun> m_rowRuns;
};

// Appends one QSF-table row per pin assignment as a reader hands them over, in file order,
// as the QSF reader does ("№" the row, "Pin" the pin, "Signal" the signal), and gathers the
// I/O standards.
class ConstraintTableFiller final : public ConstraintSink {
public:
    ConstraintTableFiller(const PinNameOptions& options, PinTable& qsfTable)
        : m_options(options), m_table(qsfTable), m_standards(options)
    {
    }

    void Assignment(const Token& signal, const Token& pin) override;
    void Reference(const Token&) override {}
    void IoStandard(const QString& signal, const QString& standard, bool isPattern) override
    {
        m_standards.Setting(signal, standard, isPattern);
    }

    // The standards; the table is the one the filler wrote (or a copy of it), as it was.
    IoStandards TakeIoStandards(const PinTable& table) { return m_standards.Take(&table); }

private:
    PinNameOptions m_options;
    PinTable& m_table;
    IoStandardCollector m_standards;
};

// "*" any run of characters, "?" any one; everything else compared exactly.
bool MatchesPattern(QStringView name, QStringView pattern);

} // namespace pinsync
