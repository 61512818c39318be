#include "formats/constraints/ConstraintReplacement.h"

#include "core/TableColumns.h"
#include "core/UserError.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <bit>

namespace pinsync {

namespace {

TextEdit EditFor(const ConstraintGrammar& grammar, const Token& token, const QString& value,
                 const QString& what, const QString& outputPath)
{
    const std::optional<QString> text = grammar.encode(token, value);
    if (!text)
        throw UserError::CannotCreateFile(
            outputPath,
            QCoreApplication::translate("pinsync::Constraints",
                                        "Line %1: the %2 \"%3\" cannot be written in a %4 file")
                .arg(token.line)
                .arg(what, value, QString::fromLatin1(grammar.name)));
    return TextEdit{token.begin, token.end, *text};
}

} // namespace

std::vector<TextEdit> PlanReplacement(const ConstraintGrammar& grammar,
                                      const ConstraintDocument& document, const PinTable& qsfTable,
                                      const ReplacementOptions& options, const QString& outputPath)
{
    // Where the paired row no longer carries the assignment's pin (the table was edited or
    // sorted), the last row carrying it decides, as in the QSF replacement. Made at the
    // first such assignment: a table as read never needs it.
    QHash<QString, int> lastRowOfPin;
    bool lastRowsKnown = false;
    const auto lastRowOf = [&](const QString& pin) {
        if (!lastRowsKnown) {
            lastRowOfPin.reserve(qsfTable.RowCount());
            for (int row = 1; row < qsfTable.RowCount(); ++row) {
                const QString& rowPin = qsfTable.Cell(kQsfPinColumn, row);
                if (!PinTable::IsBlank(rowPin))
                    lastRowOfPin.insert(rowPin, row);
            }
            lastRowsKnown = true;
        }
        return lastRowOfPin.value(pin, 0);
    };

    std::vector<TextEdit> edits;
    // For each signal that an assignment renames: the index of the last assignment that
    // renames it and the name it gets there. Only these can rename a reference, so the
    // table stays as small as the renaming.
    const bool renameReferences = options.renameEverywhere && !document.references.empty();
    QHash<QString, std::pair<size_t, QString>> renamed;
    std::vector<bool> renames; // of each assignment
    if (renameReferences)
        renames.reserve(document.assignments.size());
    int cursor = 1;
    for (const PinAssignment& assignment : document.assignments) {
        const int paired = cursor++;
        const QString& newPin = qsfTable.Cell(kQsfNewPinColumn, paired);
        const QString* signal = &assignment.signal.value;
        const QString& pairedPin = qsfTable.Cell(kQsfPinColumn, paired);
        const int row = !PinTable::IsBlank(pairedPin) && pairedPin == assignment.pin.value
                            ? paired
                            : lastRowOf(assignment.pin.value);
        if (!PinTable::IsBlank(newPin)) {
            if (newPin != assignment.pin.value)
                edits.push_back(
                    EditFor(grammar, assignment.pin, newPin, QStringLiteral("pin"), outputPath));
        } else if (row > 0) {
            signal = &qsfTable.Cell(kQsfSignalColumn, row);
            if (*signal != assignment.signal.value)
                edits.push_back(EditFor(grammar, assignment.signal, *signal,
                                        QStringLiteral("signal"), outputPath));
        }
        if (renameReferences) {
            const bool renaming = *signal != assignment.signal.value;
            renames.push_back(renaming);
            if (renaming)
                renamed.insert(assignment.signal.value, {renames.size() - 1, *signal});
        }
    }
    if (renamed.isEmpty())
        return edits;

    // A bit for the hash of each renamed signal turns most other names away before the
    // table is searched: a search reads the strings it meets, scattered over the whole
    // document.
    const size_t bits = std::bit_ceil(static_cast<size_t>(renamed.size()) * 16);
    std::vector<bool> maybeRenamed(bits);
    const auto bitOf = [bits](const QString& name) { return qHash(name) & (bits - 1); };
    for (auto it = renamed.cbegin(); it != renamed.cend(); ++it)
        maybeRenamed[bitOf(it.key())] = true;

    // References follow the last assignment of their signal: a later one that keeps the
    // name undoes an earlier renaming.
    for (size_t i = 0; i < renames.size(); ++i) {
        const QString& name = document.assignments[i].signal.value;
        if (renames[i] || !maybeRenamed[bitOf(name)])
            continue;
        const auto found = renamed.find(name);
        if (found != renamed.end() && found->first < i)
            *found = {i, name};
    }
    for (const Token& reference : document.references) {
        if (!maybeRenamed[bitOf(reference.value)])
            continue;
        const auto found = renamed.constFind(reference.value);
        if (found != renamed.constEnd() && found->second != reference.value)
            edits.push_back(
                EditFor(grammar, reference, found->second, QStringLiteral("signal"), outputPath));
    }
    return edits;
}

QString ApplyEdits(QStringView text, std::vector<TextEdit> edits)
{
    // The plan gives the assignments' edits and then the references', each run in file
    // order: merging the runs keeps this linear; anything else is sorted.
    const auto before = [](const TextEdit& a, const TextEdit& b) { return a.begin < b.begin; };
    const auto firstRunEnd = std::is_sorted_until(edits.begin(), edits.end(), before);
    if (std::is_sorted(firstRunEnd, edits.end(), before))
        std::inplace_merge(edits.begin(), firstRunEnd, edits.end(), before);
    else
        std::sort(edits.begin(), edits.end(), before);
    QString result;
    result.reserve(text.size() + text.size() / 8);
    qsizetype copied = 0;
    for (const TextEdit& edit : edits) {
        // A token is edited once; an edit that would reach back over another is left out.
        if (edit.begin < copied || edit.end < edit.begin || edit.end > text.size())
            continue;
        result.append(text.sliced(copied, edit.begin - copied));
        result.append(edit.text);
        copied = edit.end;
    }
    result.append(text.sliced(copied));
    return result;
}

} // namespace pinsync
