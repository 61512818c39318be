#include "cli/CliOutput.h"

#include <algorithm>

namespace pinsync::cli {

namespace {

const QString kListSeparator = QStringLiteral("; ");

QString Flat(const Value& value)
{
    if (const QString* text = std::get_if<QString>(&value))
        return *text;
    if (const QStringList* list = std::get_if<QStringList>(&value))
        return list->join(kListSeparator);
    QStringList texts;
    for (const CodedText& item : std::get<CodedTexts>(value))
        texts.append(item.text);
    return texts.join(kListSeparator);
}

QString CsvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r')
        && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString JsonString(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out.append(u'"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out.append(QStringLiteral("\\\""));
            break;
        case u'\\':
            out.append(QStringLiteral("\\\\"));
            break;
        case u'\n':
            out.append(QStringLiteral("\\n"));
            break;
        case u'\r':
            out.append(QStringLiteral("\\r"));
            break;
        case u'\t':
            out.append(QStringLiteral("\\t"));
            break;
        default:
            if (c.unicode() < 0x20)
                out.append(QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')));
            else
                out.append(c);
        }
    }
    out.append(u'"');
    return out;
}

QString JsonValue(const Value& value)
{
    if (const QString* text = std::get_if<QString>(&value))
        return JsonString(*text);
    QStringList items;
    if (const QStringList* list = std::get_if<QStringList>(&value)) {
        for (const QString& item : *list)
            items.append(JsonString(item));
    } else {
        for (const CodedText& item : std::get<CodedTexts>(value))
            items.append(QStringLiteral("{\"code\":") + JsonString(item.code)
                         + QStringLiteral(",\"text\":") + JsonString(item.text) + u'}');
    }
    return u'[' + items.join(u',') + u']';
}

} // namespace

QString FormatText(const Report& report)
{
    // Each text column as its index in fields; a name fields lacks prints as an empty column.
    const QStringList& header = report.textFields.isEmpty() ? report.fields : report.textFields;
    const qsizetype columns = header.size();
    std::vector<qsizetype> source;
    for (const QString& name : header)
        source.push_back(report.fields.indexOf(name));
    std::vector<QStringList> lines;
    lines.push_back(header);
    for (const auto& record : report.records) {
        QStringList cells;
        for (const qsizetype field : source)
            cells.append(field >= 0 && field < qsizetype(record.size())
                             ? Flat(record[size_t(field)])
                             : QString());
        lines.push_back(cells);
    }
    std::vector<qsizetype> widths(size_t(columns), 0);
    for (const QStringList& cells : lines) {
        for (qsizetype i = 0; i < columns; ++i)
            widths[size_t(i)] = std::max(widths[size_t(i)], cells.at(i).size());
    }
    QString out;
    for (const QStringList& cells : lines) {
        QString line;
        for (qsizetype i = 0; i < columns; ++i)
            line += cells.at(i).leftJustified(widths[size_t(i)] + 2);
        // No blanks at the end of a line, whatever the last cells hold.
        qsizetype end = line.size();
        while (end > 0 && line.at(end - 1) == u' ')
            --end;
        line.truncate(end);
        out += line + u'\n';
    }
    return out;
}

QString FormatCsv(const Report& report)
{
    QString out;
    QStringList cells;
    for (const QString& field : report.fields)
        cells.append(CsvField(field));
    out += cells.join(u',') + QStringLiteral("\r\n");
    for (const auto& record : report.records) {
        cells.clear();
        for (const Value& value : record)
            cells.append(CsvField(Flat(value)));
        out += cells.join(u',') + QStringLiteral("\r\n");
    }
    return out;
}

QString FormatJson(const Report& report)
{
    QStringList objects;
    for (const auto& record : report.records) {
        QStringList members;
        for (size_t i = 0; i < record.size() && qsizetype(i) < report.fields.size(); ++i)
            members.append(JsonString(report.fields.at(qsizetype(i))) + u':'
                           + JsonValue(record[i]));
        objects.append(u'{' + members.join(u',') + u'}');
    }
    QString counts;
    for (const auto& [name, count] : report.counts)
        counts += u',' + JsonString(name) + u':' + QString::number(count);
    return u'{' + JsonString(report.listName) + QStringLiteral(":[") + objects.join(u',') + u']'
           + counts + QStringLiteral("}\n");
}

QString FormatReport(const Report& report, OutputFormat format)
{
    switch (format) {
    case OutputFormat::Csv:
        return FormatCsv(report);
    case OutputFormat::Json:
        return FormatJson(report);
    case OutputFormat::Text:
        break;
    }
    return FormatText(report);
}

} // namespace pinsync::cli
