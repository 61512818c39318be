#pragma once

// The matching commands written as the plain loops over every pair of rows, the way their
// results are defined. The indexed versions in src/pinmap and src/formats/qsf must give exactly
// these cells, counts, lines and errors; the equivalence tests and the benchmarks compare against
// them.

#include "core/PinTable.h"
#include "core/U_parsstrings.h"
#include "core/UserError.h"
#include "formats/qsf/QsfGrammar.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pinsync::reference {

// Lower case of one column, rows 0 to RowCount - 1, so that the pairing loops compare
// ready texts; lower case is a pure function, so this changes no result.
inline std::vector<QString> LowerColumn(const PinTable& table, int column)
{
    std::vector<QString> lower;
    for (int row = 0; row < table.RowCount(); ++row)
        lower.push_back(LowerCase(table.Cell(column, row)));
    return lower;
}

inline QString CountLine(qint64 count)
{
    return QString::fromUtf8("Количество свопированных пинов = ") + QString::number(count);
}

inline QString UnresolvedLine(const QString& signal, const QStringList& balls, const QString& pin)
{
    return QString::fromUtf8("Сигнал ") + signal + QString::fromUtf8(" на плате подключён к пинам ")
           + balls.join(QStringLiteral(", ")) + QString::fromUtf8("; назначенный пин ") + pin
           + QString::fromUtf8(" не из них, новый пин не выбран");
}

// The correspondence: each QSF row against the balls of its signal, the distinct pins of
// the net rows that carry it (letter case ignored) and then the board's nodes of that signal
// (rows 1 to RowCount - 2 of board, when given). On one of them: left alone; one ball:
// "New Pin" and counted; several: a line naming them. Returns the log lines.
inline QStringList Correspondence(const PinTable& net, PinTable& qsf,
                                  const PinTable* board = nullptr)
{
    const std::vector<QString> netSignal = LowerColumn(net, 1);
    const std::vector<QString> qsfSignal = LowerColumn(qsf, 2);
    const PinTable before = net;
    QStringList lines;
    qint64 count = 0;
    for (int q = 1; q < qsf.RowCount(); ++q) {
        bool paired = false;
        QStringList balls;
        const auto add = [&balls](const QString& ball) {
            if (!balls.contains(ball))
                balls.append(ball);
        };
        for (int r = 1; r < net.RowCount(); ++r) {
            if (netSignal[r] == qsfSignal[q]) {
                paired = true;
                add(before.Cell(3, r));
            }
        }
        if (!paired)
            continue;
        for (int b = 1; board != nullptr && b + 1 < board->RowCount(); ++b) {
            if (LowerCase(board->Cell(1, b)) == qsfSignal[q])
                add(board->Cell(3, b));
        }
        if (balls.contains(qsf.Cell(1, q)))
            continue;
        if (balls.size() == 1) {
            qsf.SetCell(3, q, balls.constFirst());
            ++count;
            continue;
        }
        lines.append(UnresolvedLine(qsf.Cell(2, q), balls, qsf.Cell(1, q)));
    }
    lines.append(CountLine(count));
    return lines;
}

inline QString Renaming(const PinTable& net, PinTable& qsf, bool addPinName, const QString& prefix)
{
    const std::vector<QString> netPin = LowerColumn(net, 3);
    const std::vector<QString> qsfPin = LowerColumn(qsf, 1);
    qint64 count = 0;
    for (int r = 1; r < net.RowCount(); ++r) {
        for (int q = 1; q < qsf.RowCount(); ++q) {
            if (!PinTable::IsBlank(qsf.Cell(1, q)) && qsfPin[q] == netPin[r]) {
                QString name = net.Cell(1, r);
                if (addPinName)
                    name = prefix + name;
                qsf.SetCell(2, q, name);
                ++count;
            }
        }
    }
    return CountLine(count);
}

inline QStringList DuplicateCheck(const PinTable& net)
{
    QStringList lines;
    if (net.RowCount() < 2)
        return lines;
    std::vector<bool> marked(static_cast<size_t>(net.RowCount()), false);
    for (int r = 1; r < net.RowCount(); ++r) {
        if (marked[r])
            continue;
        int count = 1;
        for (int s = r + 1; s < net.RowCount(); ++s) {
            if (net.Cell(1, s) == net.Cell(1, r)) {
                marked[s] = true;
                ++count;
            }
        }
        if (count > 1)
            lines.append(QString::fromUtf8("Sig Name = ") + net.Cell(1, r)
                         + QString::fromUtf8("; Device = ") + net.Cell(2, r)
                         + QString::fromUtf8("; Count = ") + QString::number(count));
    }
    return lines;
}

// The replacement: the k-th location line with row k; every row with a pin tried on the
// line in turn, the line split afresh each time.
inline QStringList Replacement(const QStringList& input, const PinTable& qsf)
{
    const auto join = [](const QStringList& fields) {
        return JoinDelimited(fields, u' ', u'"', false);
    };
    const QString pinPrefix = QString::fromUtf8("PIN_");
    QStringList lines = input;
    int cursor = 1;
    for (QString& line : lines) {
        if (!IsLocationLine(line))
            continue;
        const QString newPin = qsf.Cell(3, cursor++);
        if (!PinTable::IsBlank(newPin)) {
            QStringList fields = SplitCommaText(line);
            if (fields.size() < 2)
                throw UserError::ListIndexOutOfBounds(1);
            fields[1] = pinPrefix + newPin;
            line = join(fields);
            continue;
        }
        for (int row = 1; row < qsf.RowCount(); ++row) {
            if (PinTable::IsBlank(qsf.Cell(1, row)))
                continue;
            QStringList fields = SplitCommaText(line);
            if (fields.size() < 2 || fields[1] != pinPrefix + qsf.Cell(1, row))
                continue;
            if (fields.size() < 4)
                throw UserError::ListIndexOutOfBounds(3);
            fields[3] = qsf.Cell(2, row);
            line = join(fields);
        }
    }
    return lines;
}

} // namespace pinsync::reference
