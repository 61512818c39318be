#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <variant>
#include <vector>

namespace pinsync::cli {

// A text with its stable code: a swap's reason.
struct CodedText {
    QString code;
    QString text;
};
using CodedTexts = std::vector<CodedText>;

// One value of a record: a text, a list of texts (a net's pins), or a list of coded texts (a
// swap's reasons: their texts in text and CSV, objects {"code","text"} in JSON).
using Value = std::variant<QString, QStringList, CodedTexts>;

// What a command prints: a list of records under one name, every record holding the same
// fields in the same order.
struct Report {
    QString listName;   // "rows", "swaps", "findings", "duplicates"
    QStringList fields; // the keys of every record, in print order
    // The text form's column order by field name when it differs (a long column last);
    // empty: fields.
    QStringList textFields;
    std::vector<std::vector<Value>> records;
    // Numbers printed beside the list in JSON only ("assignments", "matched").
    std::vector<std::pair<QString, qint64>> counts = {};
};

enum class OutputFormat { Text, Csv, Json };

// Aligned columns under a header line for a person; a list is joined with "; ".
QString FormatText(const Report& report);
// RFC 4180: a header line, CR LF after every line, a field quoted when it holds a comma,
// a double quote or a line break.
QString FormatCsv(const Report& report);
// One UTF-8 object {"<listName>":[{...},...]} with the fields in their order, then the
// counts as numbers, ended by a line feed.
QString FormatJson(const Report& report);

QString FormatReport(const Report& report, OutputFormat format);

} // namespace pinsync::cli
