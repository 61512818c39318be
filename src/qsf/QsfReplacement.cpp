// Rewriting the location lines of a QSF file from the QSF table.
//
// Signal replacement tries every table row on a line in table order, splitting the line
// afresh each time, so the last row with the line's pin decides. The rows are indexed by pin
// instead; only where a rewritten line would split into other fields (a field that is
// empty or holds a comma) are the rows stepped through one by one, so the result is that of
// the row loop in every case, errors included.
#include "qsf/QsfReplacement.h"

#include "core/TextFile.h"
#include "core/U_parsstrings.h"
#include "core/UserError.h"
#include "qsf/QsfColumns.h"
#include "qsf/QsfOutput.h"
#include "readers/QsfGrammar.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <vector>

namespace pinsync {

namespace {

constexpr qsizetype kPinField = 1;    // field 2, counted from 0
constexpr qsizetype kSignalField = 3; // field 4

const QString kPinPrefix = QStringLiteral("PIN_");

QString JoinFields(const QStringList& fields)
{
    return JoinDelimited(fields, u' ', u'"', false);
}

// Whether splitting the rewritten line gives this field back as it was. The blank join
// writes an empty field as nothing and leaves a comma or U+0000 unquoted, and the split
// reads those as separators; every other field comes back unchanged.
bool SurvivesRejoin(const QString& field)
{
    return !field.isEmpty() && !field.contains(u',') && !field.contains(QChar(u'\0'));
}

// The table rows with a pin, by pin (compared exactly), in table order.
struct RowsOfPin {
    std::vector<int> rows;
    // For each position in rows: the first position at or after it whose signal does not
    // survive a rejoin, rows.size() when there is none.
    std::vector<size_t> nextFragile;
};

using PinIndex = QHash<QString, RowsOfPin>;

PinIndex IndexRowsByPin(const PinTable& qsfTable)
{
    PinIndex index;
    for (int row = 1; row < qsfTable.RowCount(); ++row) {
        const QString& pin = qsfTable.Cell(kQsfPinColumn, row);
        if (!PinTable::IsBlank(pin))
            index[pin].rows.push_back(row);
    }
    for (RowsOfPin& entry : index) {
        const size_t size = entry.rows.size();
        entry.nextFragile.assign(size, size);
        for (size_t at = size; at-- > 0;) {
            const bool fragile = !SurvivesRejoin(qsfTable.Cell(kQsfSignalColumn, entry.rows[at]));
            entry.nextFragile[at] =
                fragile ? at : (at + 1 < size ? entry.nextFragile[at + 1] : size);
        }
    }
    return index;
}

bool OthersSurviveRejoin(const QStringList& fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i != kSignalField && !SurvivesRejoin(fields.at(i)))
            return false;
    }
    return true;
}

QString ReplacePin(const QString& line, const QString& newPin)
{
    QStringList fields = SplitCommaText(line);
    if (fields.size() <= kPinField)
        throw UserError::ListIndexOutOfBounds(kPinField);
    fields[kPinField] = kPinPrefix + newPin;
    return JoinFields(fields);
}

QString ReplaceSignal(const QString& line, const PinIndex& index, const PinTable& qsfTable)
{
    QString current = line;
    QStringList fields = SplitCommaText(line);
    int lastRowTried = 0;
    for (;;) {
        // A line without field 2, or whose field 2 no later row carries, stays as it is.
        if (fields.size() <= kPinField || !fields.at(kPinField).startsWith(kPinPrefix))
            return current;
        const auto found = index.constFind(fields.at(kPinField).mid(kPinPrefix.size()));
        if (found == index.cend())
            return current;
        const std::vector<int>& rows = found->rows;
        const auto next = std::upper_bound(rows.begin(), rows.end(), lastRowTried);
        if (next == rows.end())
            return current;
        if (fields.size() <= kSignalField)
            throw UserError::ListIndexOutOfBounds(kSignalField);

        auto at = static_cast<size_t>(next - rows.begin());
        const bool othersSurvive = OthersSurviveRejoin(fields);
        // While the fields survive the rewrite, the rows in between only set a signal the
        // next row overwrites: go straight to the first row that changes the fields on
        // splitting, or to the last row.
        if (othersSurvive)
            at = std::min(found->nextFragile[at], rows.size() - 1);
        const int row = rows[at];
        fields[kSignalField] = qsfTable.Cell(kQsfSignalColumn, row);
        current = JoinFields(fields);
        lastRowTried = row;
        if (!othersSurvive || !SurvivesRejoin(fields.at(kSignalField)))
            fields = SplitCommaText(current);
    }
}

} // namespace

QStringList ReplaceQsfLines(const QStringList& lines, const PinTable& qsfTable)
{
    const PinIndex index = IndexRowsByPin(qsfTable);
    QStringList result;
    result.reserve(lines.size());
    qsizetype cursor = 1; // the table row paired with the next location line
    for (const QString& line : lines) {
        if (!IsLocationLine(line)) {
            result.append(line);
            continue;
        }
        const QString newPin = cursor < qsfTable.RowCount()
                                   ? qsfTable.Cell(kQsfNewPinColumn, static_cast<int>(cursor))
                                   : QString();
        ++cursor;
        result.append(PinTable::IsBlank(newPin) ? ReplaceSignal(line, index, qsfTable)
                                                : ReplacePin(line, newPin));
    }
    return result;
}

QString NewQsfPath(const QString& qsfPath)
{
    const QString extension = ExtensionOfPath(qsfPath);
    return qsfPath.left(qsfPath.size() - extension.size()) + QStringLiteral("_new") + extension;
}

QString WriteReplacedQsf(const QString& qsfPath, const PinTable& qsfTable)
{
    const TextLines input = LoadLines(qsfPath);
    const QStringList output = ReplaceQsfLines(input.lines, qsfTable);
    const QString outputPath = NewQsfPath(qsfPath);
    // A new name that leads to the file read (a link) would overwrite it.
    const QString readFile = QFileInfo(qsfPath).canonicalFilePath();
    if (!readFile.isEmpty() && QFileInfo(outputPath).canonicalFilePath() == readFile)
        throw UserError::CannotCreateFile(outputPath,
                                          QStringLiteral("It is the QSF file being read"));
    SaveQsfLines(outputPath, output, input.encoding);
    return outputPath;
}

} // namespace pinsync
