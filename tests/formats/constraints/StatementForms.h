#pragma once

// The table of statement forms each dialect's test runs: a text, the rows it reads into
// (signal, pin), the I/O standards it gives, and the references to signals it finds, or
// the error it raises.

#include "core/UserError.h"
#include "formats/constraints/ConstraintFile.h"
#include "formats/constraints/ConstraintGrammar.h"

#include "TableBuilders.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace pinsync::test {

struct StatementForm {
    const char* what;
    QString text;
    std::vector<std::pair<QString, QString>> rows; // signal, pin
    std::map<QString, QString> ioStandards = {};   // signal, standard
    QStringList references = {};                   // other names, in file order
    QString error = {};                            // the error text instead
};

inline std::map<QString, QString> SortedStandards(const IoStandards& standards)
{
    const std::vector<IoStandards::Setting> entries = standards.Entries();
    return {entries.begin(), entries.end()};
}

inline void CheckStatementForms(const ConstraintGrammar& grammar,
                                const std::vector<StatementForm>& forms)
{
    const QString source = QStringLiteral("forms.") + QString::fromLatin1(grammar.name).toLower();
    for (const StatementForm& form : forms) {
        SCOPED_TRACE(form.what);
        PinTable table = MakeQsfTable({{"X1", "kept"}});
        const std::vector<QStringList> before = DataRows(table);
        try {
            const IoStandards standards = ReadConstraintText(grammar, form.text, source, {}, table);
            EXPECT_TRUE(form.error.isEmpty()) << "no error raised";
            std::vector<std::pair<QString, QString>> rows;
            for (int row = 2; row < table.RowCount() - 1; ++row) {
                EXPECT_EQ(table.Cell(0, row), QString::number(row));
                rows.emplace_back(table.Cell(2, row), table.Cell(1, row));
            }
            EXPECT_EQ(rows, form.rows);
            EXPECT_EQ(SortedStandards(standards), form.ioStandards);
            QStringList references;
            for (const Token& token : ReadConstraintDocument(grammar, form.text, source).references)
                references.append(token.value);
            EXPECT_EQ(references, form.references);
        } catch (const UserError& error) {
            EXPECT_EQ(error.PlacedText(), form.error);
            // A file that cannot be read whole leaves the table as it was.
            EXPECT_EQ(DataRows(table), before);
            EXPECT_EQ(table.RowCount(), 3);
        }
    }
}

// The placed error a broken statement of forms.<dialect> gives on a line.
inline QString FormError(const ConstraintGrammar& grammar, int line, const QString& reason)
{
    return QStringLiteral("forms.%1:%2: %3")
        .arg(QString::fromLatin1(grammar.name).toLower())
        .arg(line)
        .arg(reason);
}

} // namespace pinsync::test
