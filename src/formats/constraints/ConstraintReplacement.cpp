#include "formats/constraints/ConstraintReplacement.h"

#include "core/KeyIndex.h"
#include "core/TableColumns.h"
#include "core/UserError.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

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
    // For each signal that an assignment renames (numbered by the index): the index of the
    // last assignment that renames it and the name it gets there. Only these can rename a
    // reference, so the index stays as small as the renaming.
    const bool renameReferences = options.renameEverywhere && !document.references.empty();
    TextIndex renamed;
    std::vector<std::pair<size_t, QString>> renaming;
    std::vector<bool> renames; // of each assignment
    if (renameReferences)
        renames.reserve(document.assignments.size());
    int cursor = 1;
    for (const PinAssignment& assignment : document.assignments) {
        const int paired = cursor++;
        const QString& newPin = qsfTable.Cell(kQsfNewPinColumn, paired);
        QString signalOfRow;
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
            signalOfRow = qsfTable.Cell(kQsfSignalColumn, row);
            signal = &signalOfRow;
            if (*signal != assignment.signal.value)
                edits.push_back(EditFor(grammar, assignment.signal, *signal,
                                        QStringLiteral("signal"), outputPath));
        }
        if (renameReferences) {
            const bool renamesIt = *signal != assignment.signal.value;
            renames.push_back(renamesIt);
            if (renamesIt) {
                const size_t id = static_cast<size_t>(renamed.Add(assignment.signal.value));
                const std::pair<size_t, QString> last{renames.size() - 1, *signal};
                if (id < renaming.size())
                    renaming[id] = last;
                else
                    renaming.push_back(last);
            }
        }
    }
    if (renaming.empty())
        return edits;

    // The names are looked up a whole column at a time: the index fetches the slots of the
    // names ahead while it compares the current one, so a large file's waits on memory
    // overlap.
    std::vector<QStringView> names;
    names.reserve(document.assignments.size());
    for (const PinAssignment& assignment : document.assignments)
        names.emplace_back(assignment.signal.value);
    // References follow the last assignment of their signal: a later one that keeps the
    // name undoes an earlier renaming.
    const std::vector<int> assigned = renamed.FindAll(names);
    for (size_t i = 0; i < renames.size(); ++i) {
        if (renames[i] || assigned[i] < 0)
            continue;
        std::pair<size_t, QString>& last = renaming[static_cast<size_t>(assigned[i])];
        if (last.first < i)
            last = {i, document.assignments[i].signal.value};
    }
    names.clear();
    for (const Token& reference : document.references)
        names.emplace_back(reference.value);
    const std::vector<int> referenced = renamed.FindAll(names);
    for (size_t i = 0; i < document.references.size(); ++i) {
        if (referenced[i] < 0)
            continue;
        const Token& reference = document.references[i];
        const QString& newName = renaming[static_cast<size_t>(referenced[i])].second;
        if (newName != reference.value)
            edits.push_back(
                EditFor(grammar, reference, newName, QStringLiteral("signal"), outputPath));
    }
    return edits;
}

std::vector<TextEdit> PlanAcceptedPins(const ConstraintGrammar& grammar,
                                       const ConstraintDocument& document, const PinTable& qsfTable,
                                       const RowFilter& accepted, const QString& outputPath)
{
    std::vector<TextEdit> edits;
    int row = 0;
    for (const PinAssignment& assignment : document.assignments) {
        if (++row >= qsfTable.RowCount())
            break;
        const QString& newPin = qsfTable.Cell(kQsfNewPinColumn, row);
        if (PinTable::IsBlank(newPin) || !accepted(row))
            continue;
        const QString& pin = qsfTable.Cell(kQsfPinColumn, row);
        if (pin != assignment.pin.value)
            throw UserError::CannotCreateFile(
                outputPath, QCoreApplication::translate(
                                "pinsync::Constraints",
                                "Line %1: the file places %2 on \"%3\", the table on \"%4\": "
                                "the table changed since the file was read")
                                .arg(assignment.pin.line)
                                .arg(assignment.signal.value, assignment.pin.value, pin));
        if (newPin != assignment.pin.value)
            edits.push_back(
                EditFor(grammar, assignment.pin, newPin, QStringLiteral("pin"), outputPath));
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
