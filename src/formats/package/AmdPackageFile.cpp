// AMD package files.
//
// 7 series text layout, line by line:
//   device line := "Device/Package" blanks NAME [blanks date blanks time]
//   head        := headings separated by blanks: "Pin", "Pin Name", "Memory Byte Group",
//                  "Bank", "VCCAUX Group", "Super Logic Region", "I/O Type", "No-Connect";
//                  the words of a heading may run together ("PinName"); an unknown word is a
//                  column of its own. It must name Pin and Pin Name.
//   row         := one field per heading, separated by blanks ("NA" for none)
//   total line  := "Total Number of Pins" [","] COUNT     optional; it must match the rows,
//                  and only blank lines follow it
//   blank lines are skipped anywhere; nothing but the device line and blank lines stands
//   before the head.
// UltraScale CSV layout: the same with comma-separated fields (RFC 4180 quoting), the head
// "Pin,Pin Name,Memory Byte Group,Bank,I/O Type,Super Logic Region" in any order, the
// device line optional, the total line's count in its second field.
#include "formats/package/AmdPackageFile.h"

#include "formats/package/AmdPinName.h"
#include "formats/package/PackageReading.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <optional>

namespace pinsync {

namespace {

// The columns the reader takes; -1 where the head lacks one.
struct AmdColumns {
    int count = 0;
    int pin = -1;
    int name = -1;
    int bank = -1;
    int ioType = -1;
};

// A heading in lower case without blanks: "Pin Name" and "PinName" both give "pinname".
QString HeadingKey(QStringView heading)
{
    QString key;
    key.reserve(heading.size());
    for (QChar c : heading) {
        if (!c.isSpace())
            key.append(c.toLower());
    }
    return key;
}

void TakeHeading(AmdColumns& columns, const QString& key, int index)
{
    if (key == u"pin")
        columns.pin = index;
    else if (key == u"pinname")
        columns.name = index;
    else if (key == u"bank")
        columns.bank = index;
    else if (key == u"i/otype")
        columns.ioType = index;
}

void CheckHead(const AmdColumns& columns, const QString& source, qsizetype line)
{
    if (columns.pin < 0 || columns.name < 0)
        throw PackageError(
            source, line,
            QCoreApplication::translate("pinsync::PackageData",
                                        "в заголовке таблицы нет столбцов Pin и Pin Name"));
}

bool IsDeviceLine(QStringView line)
{
    return line.trimmed().startsWith(u"Device/Package", Qt::CaseInsensitive);
}

bool IsTotalLine(QStringView line)
{
    return line.trimmed().startsWith(u"Total Number of Pins", Qt::CaseInsensitive);
}

void ReadDeviceLine(const QString& line, PackageData& data)
{
    const QStringList words = line.simplified().split(u' ', Qt::SkipEmptyParts);
    if (words.size() >= 2)
        SplitAmdDeviceName(words.at(1), data.device, data.package);
}

// The count on the total line; the count of rows read must be the same.
void CheckTotal(QStringView countText, const PackageData& data, qsizetype line)
{
    bool ok = false;
    const int count = countText.trimmed().toInt(&ok);
    if (!ok)
        throw PackageError(data.source, line,
                           QCoreApplication::translate("pinsync::PackageData",
                                                       "число выводов не распознано: \"%1\"")
                               .arg(countText.trimmed()));
    if (count != data.balls.size())
        throw PackageError(
            data.source, line,
            QCoreApplication::translate("pinsync::PackageData",
                                        "в итоге указано %1 выводов, а в таблице их %2")
                .arg(count)
                .arg(data.balls.size()));
}

AmdColumns ReadTextHead(const QString& line)
{
    static const QStringList kHeadings = {
        QStringLiteral("pin"),
        QStringLiteral("pinname"),
        QStringLiteral("memorybytegroup"),
        QStringLiteral("bank"),
        QStringLiteral("vccauxgroup"),
        QStringLiteral("superlogicregion"),
        QStringLiteral("i/otype"),
        QStringLiteral("no-connect"),
    };
    const QStringList words = line.simplified().split(u' ', Qt::SkipEmptyParts);
    AmdColumns columns;
    qsizetype at = 0;
    while (at < words.size()) {
        // The longest run of up to three words that spells a known heading.
        qsizetype taken = 1;
        QString key = HeadingKey(words.at(at));
        QString joined = key;
        for (qsizetype more = 1; more < 3 && at + more < words.size(); ++more) {
            joined += HeadingKey(words.at(at + more));
            if (kHeadings.contains(joined)) {
                taken = more + 1;
                key = joined;
            }
        }
        TakeHeading(columns, key, columns.count++);
        at += taken;
    }
    return columns;
}

PackageBall BallOfRow(const QStringList& fields, const AmdColumns& columns, const QString& source,
                      qsizetype line)
{
    const QString name = FieldAt(fields, columns.name);
    if (name.isEmpty())
        throw PackageError(
            source, line,
            QCoreApplication::translate("pinsync::PackageData", "у вывода нет имени (Pin Name)"));
    PackageBall ball;
    ball.line = static_cast<int>(line);
    ball.location = FieldAt(fields, columns.pin);
    const QString ioType = FieldAt(fields, columns.ioType);
    if (ioType.compare(u"NA", Qt::CaseInsensitive) != 0)
        ball.ioType = ioType;
    ApplyAmdPinName(ball, name, FieldAt(fields, columns.bank));
    return ball;
}

void Finish(PackageData& data, std::optional<AmdColumns> columns, qsizetype lineCount)
{
    if (!columns)
        throw PackageError(
            data.source, std::max<qsizetype>(lineCount, 1),
            QCoreApplication::translate("pinsync::PackageData",
                                        "нет таблицы выводов (строки \"Pin  Pin Name  ...\")"));
    RequireBalls(data, lineCount);
    PairAmdLegs(data);
    data.Index();
}

UserError TrailingTextError(const QString& source, qsizetype line)
{
    return PackageError(
        source, line,
        QCoreApplication::translate("pinsync::PackageData", "текст после строки с числом выводов"));
}

} // namespace

void SplitAmdDeviceName(const QString& name, QString& device, QString& package)
{
    static const QRegularExpression kPackage(QStringLiteral("([a-z]{3,4})(\\d+)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    device = name;
    package.clear();
    const QRegularExpressionMatch match = kPackage.match(name);
    if (!match.hasMatch())
        return;
    // Package names begin with c, f, r, s or u; a letter before them ends the device name.
    QString letters = match.captured(1);
    qsizetype start = match.capturedStart(1);
    static const QString kFirst = QStringLiteral("cfrsuCFRSU");
    if (!kFirst.contains(letters.front())) {
        letters.remove(0, 1);
        ++start;
        if (letters.size() < 3 || !kFirst.contains(letters.front()))
            return;
    }
    if (start == 0)
        return;
    device = name.left(start);
    package = name.mid(start);
}

PackageData ReadAmdPackageText(const QStringList& lines, const QString& sourceName)
{
    PackageData data;
    data.kind = PackageFileKind::AmdPackageText;
    data.source = sourceName;
    BallCollector collector(data);
    std::optional<AmdColumns> columns;
    bool totalMet = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const qsizetype lineNumber = i + 1;
        if (line.trimmed().isEmpty())
            continue;
        if (totalMet)
            throw TrailingTextError(sourceName, lineNumber);
        if (!columns) {
            if (IsDeviceLine(line)) {
                ReadDeviceLine(line, data);
                continue;
            }
            columns = ReadTextHead(line);
            CheckHead(*columns, sourceName, lineNumber);
            continue;
        }
        if (IsTotalLine(line)) {
            static const QRegularExpression kCount(QStringLiteral("[,\\s]\\s*(\\S+)\\s*$"));
            const QRegularExpressionMatch count = kCount.match(line);
            CheckTotal(count.hasMatch() ? count.capturedView(1) : QStringView(), data, lineNumber);
            totalMet = true;
            continue;
        }
        const QStringList fields = line.simplified().split(u' ', Qt::SkipEmptyParts);
        if (fields.size() != columns->count)
            throw PackageError(
                sourceName, lineNumber,
                QCoreApplication::translate("pinsync::PackageData",
                                            "ожидалось %1 полей через пробелы, найдено %2")
                    .arg(columns->count)
                    .arg(fields.size()));
        collector.Add(BallOfRow(fields, *columns, sourceName, lineNumber));
    }
    Finish(data, columns, lines.size());
    return data;
}

PackageData ReadAmdPackageCsv(const QStringList& lines, const QString& sourceName)
{
    PackageData data;
    data.kind = PackageFileKind::AmdPackageCsv;
    data.source = sourceName;
    BallCollector collector(data);
    std::optional<AmdColumns> columns;
    bool totalMet = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const qsizetype lineNumber = i + 1;
        const QStringList fields = CsvFields(line, sourceName, lineNumber);
        const bool blank = std::all_of(fields.cbegin(), fields.cend(),
                                       [](const QString& f) { return f.isEmpty(); });
        if (blank)
            continue;
        if (totalMet)
            throw TrailingTextError(sourceName, lineNumber);
        if (!columns) {
            if (IsDeviceLine(fields.front())) {
                ReadDeviceLine(fields.front(), data);
                continue;
            }
            AmdColumns head;
            head.count = static_cast<int>(fields.size());
            for (int c = 0; c < head.count; ++c)
                TakeHeading(head, HeadingKey(fields.at(c)), c);
            CheckHead(head, sourceName, lineNumber);
            columns = head;
            continue;
        }
        if (IsTotalLine(fields.front())) {
            static const QRegularExpression kCount(QStringLiteral("(\\d+)\\s*$"));
            const QString countText =
                fields.size() >= 2 ? fields.at(1) : kCount.match(fields.front()).captured(1);
            CheckTotal(countText, data, lineNumber);
            totalMet = true;
            continue;
        }
        if (fields.size() > columns->count)
            throw PackageError(sourceName, lineNumber,
                               QCoreApplication::translate(
                                   "pinsync::PackageData",
                                   "ожидалось не больше %1 полей через запятую, найдено %2")
                                   .arg(columns->count)
                                   .arg(fields.size()));
        collector.Add(BallOfRow(fields, *columns, sourceName, lineNumber));
    }
    Finish(data, columns, lines.size());
    return data;
}

} // namespace pinsync
