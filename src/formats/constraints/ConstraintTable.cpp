#include "formats/constraints/ConstraintTable.h"

#include "core/TableColumns.h"
#include "core/U_parsstrings.h"

#include <QSet>

namespace pinsync {

QString SignalAsRead(const QString& signal, const PinNameOptions& options)
{
    if (!options.deleteBrackets)
        return signal;
    QString name = signal;
    const qsizetype open = name.indexOf(u'[');
    if (open >= 0)
        name.remove(open, 1);
    const qsizetype close = name.indexOf(u']');
    if (close >= 0)
        name.remove(close, 1);
    return name;
}

void AppendAssignmentRows(const ConstraintDocument& document, const PinNameOptions& options,
                          PinTable& qsfTable)
{
    qsfTable.Reserve(qsfTable.RowCount() + static_cast<int>(document.assignments.size()));
    for (const PinAssignment& assignment : document.assignments) {
        const int row = qsfTable.TakeAppendRow();
        qsfTable.SetCell(kNumberColumn, row, NumberToText(row));
        qsfTable.SetCell(kQsfPinColumn, row, assignment.pin.value);
        qsfTable.SetCell(kQsfSignalColumn, row, SignalAsRead(assignment.signal.value, options));
    }
}

bool MatchesPattern(QStringView name, QStringView pattern)
{
    // Greedy matching that returns to the last "*" on a mismatch: linear in most cases,
    // never worse than name times pattern.
    qsizetype n = 0;
    qsizetype p = 0;
    qsizetype starAt = -1;
    qsizetype matchedAtStar = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])
            && pattern[p] != u'*') {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            matchedAtStar = n;
        } else if (starAt >= 0) {
            p = starAt + 1;
            n = ++matchedAtStar;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

IoStandards CollectIoStandards(const ConstraintDocument& document, const PinNameOptions& options)
{
    IoStandards standards;
    bool anyPattern = false;
    for (const IoStandardSetting& setting : document.ioStandards)
        anyPattern = anyPattern || setting.isPattern;
    // One signal a setting at most, unless a pattern reaches more: no rehashing on the way.
    if (!anyPattern)
        standards.reserve(static_cast<qsizetype>(document.ioStandards.size()));
    // The signals a pattern can reach: those the file names in an assignment or a setting.
    QStringList known;
    if (anyPattern) {
        QSet<QString> seen;
        const auto add = [&](const QString& signal) {
            if (!seen.contains(signal)) {
                seen.insert(signal);
                known.append(signal);
            }
        };
        for (const PinAssignment& assignment : document.assignments)
            add(assignment.signal.value);
        for (const IoStandardSetting& setting : document.ioStandards) {
            if (!setting.isPattern)
                add(setting.signal);
        }
    }
    for (const IoStandardSetting& setting : document.ioStandards) {
        if (!setting.isPattern) {
            standards.insert(SignalAsRead(setting.signal, options), setting.standard);
            continue;
        }
        for (const QString& signal : known) {
            if (MatchesPattern(signal, setting.signal))
                standards.insert(SignalAsRead(signal, options), setting.standard);
        }
    }
    return standards;
}

} // namespace pinsync
