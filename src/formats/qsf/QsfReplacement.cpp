// Rewriting the location lines of a QSF file from the QSF table.
//
// Signal replacement tries every table row on a line in table order, splitting the line
// afresh each time, so the last row with the line's pin decides. The rows are indexed by pin
// instead; only where a rewritten line would split into other fields (a field that is
// empty or holds a comma) are the rows stepped through one by one, so the result is that
// of the row loop in every case, errors included.
#include "formats/qsf/QsfReplacement.h"

#include "core/ColumnViews.h"
#include "core/KeyIndex.h"
#include "core/TextFile.h"
#include "core/U_parsstrings.h"
#include "core/UserError.h"
#include "formats/qsf/QsfGrammar.h"
#include "formats/qsf/QsfOutput.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>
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
// writes an empty field as nothing and leaves a comma unquoted (blanks, quotes and control
// characters are quoted), and the split reads the comma as a separator; every other field
// comes back unchanged.
bool SurvivesRejoin(const QString& field)
{
    return !field.isEmpty() && !field.contains(u',');
}

// The table rows with a pin, grouped by pin (compared exactly), each group in table order.
class RowsByPin {
public:
    explicit RowsByPin(const PinTable& qsfTable)
    {
        std::vector<QStringView> pins;
        std::vector<int> pinnedRows;
        for (int row = 1; row < qsfTable.RowCount(); ++row) {
            const QStringView pin = qsfTable.CellView(kQsfPinColumn, row);
            if (!PinTable::IsBlank(pin)) {
                pins.emplace_back(pin);
                pinnedRows.push_back(row);
            }
        }
        m_pins = TextIndex(static_cast<qsizetype>(pins.size()));
        const std::vector<int> pinIds = m_pins.AddAll(pins);

        // Rows of pin number id: m_rows[m_begin[id], m_begin[id + 1]).
        size_t pinCount = 0;
        for (int id : pinIds)
            pinCount = std::max(pinCount, static_cast<size_t>(id) + 1);
        m_begin.assign(pinCount + 1, 0);
        for (int id : pinIds)
            ++m_begin[static_cast<size_t>(id) + 1];
        for (size_t id = 1; id < m_begin.size(); ++id)
            m_begin[id] += m_begin[id - 1];
        std::vector<size_t> fill(m_begin.begin(), m_begin.end());
        m_rows.resize(pinnedRows.size());
        std::vector<bool> fragile(pinnedRows.size());
        for (size_t i = 0; i < pinnedRows.size(); ++i) {
            const size_t at = fill[static_cast<size_t>(pinIds[i])]++;
            m_rows[at] = pinnedRows[i];
            fragile[at] = !SurvivesRejoin(qsfTable.Cell(kQsfSignalColumn, pinnedRows[i]));
        }
        m_nextFragile.resize(m_rows.size());
        for (size_t id = 0; id + 1 < m_begin.size(); ++id) {
            size_t next = m_begin[id + 1];
            for (size_t at = m_begin[id + 1]; at-- > m_begin[id];) {
                if (fragile[at])
                    next = at;
                m_nextFragile[at] = next;
            }
        }
    }

    // The positions in Row() of the rows that carry pin: [first, last), empty when none.
    std::pair<size_t, size_t> Positions(QStringView pin) const
    {
        const int id = m_pins.Find(pin);
        if (id < 0)
            return {0, 0};
        return {m_begin[static_cast<size_t>(id)], m_begin[static_cast<size_t>(id) + 1]};
    }
    int Row(size_t position) const { return m_rows[position]; }
    // The first position at or after position, among those of its pin, whose row's signal
    // does not survive a rejoin; the end of the pin's positions when there is none.
    size_t NextFragile(size_t position) const { return m_nextFragile[position]; }
    // The first position in [first, last) whose row comes after row, or last.
    size_t After(size_t first, size_t last, int row) const
    {
        const auto begin = m_rows.begin() + static_cast<std::ptrdiff_t>(first);
        const auto end = m_rows.begin() + static_cast<std::ptrdiff_t>(last);
        return static_cast<size_t>(std::upper_bound(begin, end, row) - m_rows.begin());
    }

private:
    TextIndex m_pins;
    std::vector<size_t> m_begin;
    std::vector<int> m_rows;
    std::vector<size_t> m_nextFragile;
};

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
    fields[kPinField] = QsfLocationOfPin(newPin);
    return JoinFields(fields);
}

QString ReplaceSignal(const QString& line, const RowsByPin& index, const PinTable& qsfTable)
{
    QString current = line;
    QStringList fields = SplitCommaText(line);
    int lastRowTried = 0;
    for (;;) {
        // A line without field 2, or whose field 2 no later row carries, stays as it is.
        if (fields.size() <= kPinField || !fields.at(kPinField).startsWith(kPinPrefix))
            return current;
        const auto [first, last] =
            index.Positions(QStringView(fields.at(kPinField)).mid(kPinPrefix.size()));
        size_t at = index.After(first, last, lastRowTried);
        if (at == last)
            return current;
        if (fields.size() <= kSignalField)
            throw UserError::ListIndexOutOfBounds(kSignalField);

        const bool othersSurvive = OthersSurviveRejoin(fields);
        // While the fields survive the rewrite, the rows in between only set a signal the
        // next row overwrites: go straight to the first row that changes the fields on
        // splitting, or to the last row.
        if (othersSurvive)
            at = std::min(index.NextFragile(at), last - 1);
        const int row = index.Row(at);
        fields[kSignalField] = qsfTable.Cell(kQsfSignalColumn, row);
        current = JoinFields(fields);
        lastRowTried = row;
        if (!othersSurvive || !SurvivesRejoin(fields.at(kSignalField)))
            fields = SplitCommaText(current);
    }
}

// A field of a line split as comma text, with the characters it was read from.
struct FieldSpan {
    qsizetype begin = 0;
    qsizetype end = 0;
    QString value;
};

// The fields SplitCommaText gives, each with its span in the line.
std::vector<FieldSpan> CommaTextSpans(QStringView line)
{
    const auto loose = [](QChar c) { return c.unicode() <= u' '; };
    std::vector<FieldSpan> fields;
    const qsizetype size = line.size();
    qsizetype pos = 0;
    while (pos < size && loose(line[pos]))
        ++pos;
    while (pos < size) {
        FieldSpan field;
        field.begin = pos;
        if (line[pos] == u'"') {
            ++pos;
            while (pos < size) {
                if (line[pos] == u'"') {
                    if (pos + 1 < size && line[pos + 1] == u'"') {
                        field.value.append(u'"');
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                field.value.append(line[pos++]);
            }
        } else {
            while (pos < size && line[pos] != u',' && !loose(line[pos]))
                ++pos;
            field.value = line.sliced(field.begin, pos - field.begin).toString();
        }
        field.end = pos;
        fields.push_back(std::move(field));
        while (pos < size && loose(line[pos]))
            ++pos;
        if (pos < size && line[pos] == u',') {
            ++pos;
            while (pos < size && loose(line[pos]))
                ++pos;
        }
    }
    return fields;
}

bool IsCommentLine(const QString& line)
{
    for (const QChar c : line) {
        if (c.unicode() > u' ')
            return c == u'#';
    }
    return false;
}

// Gives every "-to OLD" of the lines that are no location lines and no comments the name its
// signal ends up with.
void RenameReferences(QStringList& lines, const QHash<QString, QString>& finalName)
{
    for (QString& line : lines) {
        if (IsLocationLine(line) || IsCommentLine(line) || !line.contains(QLatin1String("-to")))
            continue;
        const std::vector<FieldSpan> fields = CommaTextSpans(line);
        QString renamed;
        qsizetype copied = 0;
        for (size_t i = 0; i + 1 < fields.size(); ++i) {
            if (fields[i].value != QLatin1String("-to"))
                continue;
            const FieldSpan& target = fields[i + 1];
            const auto found = finalName.constFind(target.value);
            if (found == finalName.constEnd() || *found == target.value)
                continue;
            QString quoted = *found;
            quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
            const bool wasQuoted = line.at(target.begin) == u'"';
            renamed += QStringView(line).sliced(copied, target.begin - copied);
            renamed += wasQuoted ? u'"' + quoted + u'"' : JoinCommaText({*found});
            copied = target.end;
        }
        if (copied > 0) {
            renamed += QStringView(line).sliced(copied);
            line = renamed;
        }
    }
}

// Where field 2 of a line lies: [start, end) of its characters inside any quotes, or nothing
// when the line has no field 2.
std::optional<std::pair<qsizetype, qsizetype>> PinFieldSpan(QStringView line)
{
    const std::vector<FieldSpan> fields = CommaTextSpans(line);
    if (fields.size() <= static_cast<size_t>(kPinField))
        return std::nullopt;
    const FieldSpan& pin = fields[static_cast<size_t>(kPinField)];
    if (line[pin.begin] != u'"')
        return std::make_pair(pin.begin, pin.end);
    const bool closed = pin.end - pin.begin >= 2 && line[pin.end - 1] == u'"';
    return std::make_pair(pin.begin + 1, closed ? pin.end - 1 : pin.end);
}

// The edit that puts newPin after the "PIN_" of the line's field 2, checked by splitting the
// edited line again: only field 2 may have changed, and to exactly the new token.
LineEdit PinEdit(const QString& line, qsizetype lineIndex, const QString& pin,
                 const QString& newPin, const QString& source)
{
    const QStringList fields = SplitCommaText(line);
    const auto span = PinFieldSpan(line);
    if (fields.size() <= kPinField || !span || fields.at(kPinField) != kPinPrefix + pin)
        throw UserError::At(
            source, lineIndex + 1,
            QCoreApplication::translate("pinsync::Qsf",
                                        "пин строки не совпадает с пином %1 таблицы: таблица "
                                        "изменилась после чтения файла")
                .arg(pin));
    LineEdit edit;
    edit.line = lineIndex;
    edit.position = span->first + kPinPrefix.size();
    edit.length = span->second - edit.position;
    // A new pin given with its "PIN_" keeps one.
    edit.text = QsfLocationOfPin(newPin).mid(kPinPrefix.size());

    QStringList expected = fields;
    expected[kPinField] = QsfLocationOfPin(newPin);
    const QString edited = QString(line).replace(edit.position, edit.length, edit.text);
    if (edit.length < 0 || SplitCommaText(edited) != expected)
        throw UserError::At(source, lineIndex + 1,
                            QCoreApplication::translate(
                                "pinsync::Qsf", "новый пин \"%1\" нельзя вписать в строку, не "
                                                "изменив её другие поля")
                                .arg(newPin));
    return edit;
}

// The text that stands for value in a field that was written as original: in quotes when it
// was quoted, else quoted only where the value needs it.
QString FieldText(QStringView original, const QString& value)
{
    if (!original.startsWith(u'"'))
        return JoinCommaText({value});
    QString quoted = value;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

// The edits that turn line into replaced field by field: each field whose value differs is
// rewritten in place, every other character stays. Checked by splitting the edited line.
std::vector<LineEdit> FieldEdits(const QString& line, const QString& replaced, qsizetype lineIndex,
                                 const QString& source)
{
    const std::vector<FieldSpan> fields = CommaTextSpans(line);
    const QStringList wanted = SplitCommaText(replaced);
    std::vector<LineEdit> edits;
    QString edited;
    qsizetype copied = 0;
    if (static_cast<qsizetype>(fields.size()) == wanted.size()) {
        for (size_t i = 0; i < fields.size(); ++i) {
            const FieldSpan& field = fields[i];
            const QString& value = wanted.at(static_cast<qsizetype>(i));
            if (field.value == value)
                continue;
            const QStringView original =
                QStringView(line).sliced(field.begin, field.end - field.begin);
            LineEdit edit{lineIndex, field.begin, field.end - field.begin,
                          FieldText(original, value)};
            edited += QStringView(line).sliced(copied, field.begin - copied);
            edited += edit.text;
            copied = field.end;
            edits.push_back(std::move(edit));
        }
    }
    edited += QStringView(line).sliced(copied);
    if (edits.empty() || SplitCommaText(edited) != wanted)
        throw UserError::At(source, lineIndex + 1,
                            QCoreApplication::translate(
                                "pinsync::Qsf", "строку нельзя изменить, не переписав её целиком"));
    return edits;
}

} // namespace

std::vector<LineEdit> ReplacementEdits(const QStringList& lines, const QStringList& replaced,
                                       const QString& sourceName)
{
    std::vector<LineEdit> edits;
    for (qsizetype i = 0; i < lines.size() && i < replaced.size(); ++i) {
        if (lines.at(i) == replaced.at(i))
            continue;
        // The same fields written another way (blanks, quotes): nothing to change.
        if (SplitCommaText(lines.at(i)) == SplitCommaText(replaced.at(i)))
            continue;
        std::vector<LineEdit> line = FieldEdits(lines.at(i), replaced.at(i), i, sourceName);
        edits.insert(edits.end(), std::make_move_iterator(line.begin()),
                     std::make_move_iterator(line.end()));
    }
    return edits;
}

QString WriteReplacedQsfPatch(const QString& qsfPath, const PinTable& qsfTable,
                              const ReplacementOptions& options, const QString& outputPath,
                              qsizetype* changedLines)
{
    const QString target = outputPath.isEmpty() ? NewQsfPath(qsfPath) : outputPath;
    const QString source = FileNameOfPath(qsfPath);
    qsizetype changed = 0;
    WriteEditedCopy(qsfPath, target, [&](const QStringList& lines) {
        const QStringList replaced =
            ReadingFile(source, [&] { return ReplaceQsfLines(lines, qsfTable, options); });
        std::vector<LineEdit> edits = ReplacementEdits(lines, replaced, qsfPath);
        QSet<qsizetype> touched;
        for (const LineEdit& edit : edits)
            touched.insert(edit.line);
        changed = touched.size();
        return edits;
    });
    if (changedLines)
        *changedLines = changed;
    return target;
}

std::vector<LineEdit> AcceptedPinEdits(const QStringList& lines, const PinTable& qsfTable,
                                       const RowFilter& accepted, const QString& sourceName)
{
    std::vector<LineEdit> edits;
    int row = 0; // the table row paired with the current location line
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (!IsLocationLine(line))
            continue;
        if (++row >= qsfTable.RowCount())
            break;
        const QString& newPin = qsfTable.Cell(kQsfNewPinColumn, row);
        if (PinTable::IsBlank(newPin) || !accepted(row))
            continue;
        edits.push_back(PinEdit(line, i, qsfTable.Cell(kQsfPinColumn, row), newPin, sourceName));
    }
    return edits;
}

QString WriteAcceptedSwaps(const QString& qsfPath, const PinTable& qsfTable,
                           const RowFilter& accepted, const QString& outputPath)
{
    const QString target = outputPath.isEmpty() ? NewQsfPath(qsfPath) : outputPath;
    WriteEditedCopy(qsfPath, target, [&](const QStringList& lines) {
        return AcceptedPinEdits(lines, qsfTable, accepted, qsfPath);
    });
    return target;
}

QStringList ReplaceQsfLines(const QStringList& lines, const PinTable& qsfTable)
{
    return ReplaceQsfLines(lines, qsfTable, ReplacementOptions());
}

QStringList ReplaceQsfLines(const QStringList& lines, const PinTable& qsfTable,
                            const ReplacementOptions& options)
{
    const RowsByPin index(qsfTable);
    QStringList result;
    result.reserve(lines.size());
    qsizetype cursor = 1;              // the table row paired with the next location line
    QHash<QString, QString> finalName; // the name each signal ends up with
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (!IsLocationLine(line)) {
            result.append(line);
            continue;
        }
        const QString newPin = cursor < qsfTable.RowCount()
                                   ? qsfTable.Cell(kQsfNewPinColumn, static_cast<int>(cursor))
                                   : QString();
        ++cursor;
        try {
            result.append(PinTable::IsBlank(newPin) ? ReplaceSignal(line, index, qsfTable)
                                                    : ReplacePin(line, newPin));
        } catch (UserError& error) {
            error.AtLine(i + 1);
            throw;
        }
        if (options.renameEverywhere) {
            const QStringList before = SplitCommaText(line);
            const QStringList after = SplitCommaText(result.constLast());
            if (before.size() > kSignalField && after.size() > kSignalField)
                finalName.insert(before.at(kSignalField), after.at(kSignalField));
        }
    }
    if (options.renameEverywhere)
        RenameReferences(result, finalName);
    return result;
}

QString NewQsfPath(const QString& qsfPath)
{
    const QString extension = ExtensionOfPath(qsfPath);
    return qsfPath.left(qsfPath.size() - extension.size()) + QStringLiteral("_new") + extension;
}

QString WriteReplacedQsf(const QString& qsfPath, const PinTable& qsfTable,
                         const ReplacementOptions& options, const QString& outputPath,
                         qsizetype* changedLines)
{
    const TextLines input = LoadLines(qsfPath);
    const QStringList output = ReadingFile(
        FileNameOfPath(qsfPath), [&] { return ReplaceQsfLines(input.lines, qsfTable, options); });
    const QString target = outputPath.isEmpty() ? NewQsfPath(qsfPath) : outputPath;
    // A new name that leads to the file read (a link) would overwrite it.
    const QString readFile = QFileInfo(qsfPath).canonicalFilePath();
    if (!readFile.isEmpty() && QFileInfo(target).canonicalFilePath() == readFile)
        throw UserError::CannotCreateFile(
            target, QCoreApplication::translate("pinsync::Qsf", "It is the QSF file being read"));
    SaveQsfLines(target, output, input.encoding);
    if (changedLines)
        *changedLines = ChangedLineCount(input.lines, output);
    return target;
}

} // namespace pinsync
