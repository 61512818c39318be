#include "formats/constraints/ConstraintTable.h"

#include "core/TableColumns.h"
#include "core/U_parsstrings.h"

#include <QSet>

#include <stdexcept>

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

void ConstraintTableFiller::Assignment(const Token& signal, const Token& pin)
{
    const QString shown = SignalAsRead(signal.value, m_options);
    const QStringView cells[] = {pin.value, shown};
    static_assert(kQsfPinColumn == 1 && kQsfSignalColumn == 2);
    const int row = m_table.AppendNumberedRow(cells);
    m_standards.AssignedRow(signal.value, m_table, row);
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

void IoStandardCollector::Named(QStringView signal)
{
    if (!m_namedEnds.empty()) {
        const qsizetype start = m_namedEnds.size() > 1 ? m_namedEnds.at(m_namedEnds.size() - 2) : 0;
        if (QStringView(m_namedText).sliced(start, m_namedEnds.back() - start) == signal)
            return;
    }
    m_namedText.append(signal);
    m_namedEnds.push_back(m_namedText.size());
}

void IoStandardCollector::Assigned(QStringView signal)
{
    Named(signal);
}

void IoStandardCollector::AssignedRow(QStringView signal, const PinTable& table, int row)
{
    if (m_options.deleteBrackets || table.CellView(kQsfSignalColumn, row) != signal) {
        Named(signal);
        return;
    }
    if (!m_rowRuns.empty()) {
        RowRun& last = m_rowRuns.back();
        if (last.namesBefore == m_namedEnds.size() && last.firstRow + last.rows == row) {
            ++last.rows;
            return;
        }
    }
    m_rowRuns.push_back(RowRun{m_namedEnds.size(), row, 1});
}

void IoStandardCollector::Setting(const QString& signal, const QString& standard, bool isPattern)
{
    if (isPattern) {
        m_patterns.push_back(Pattern{signal, standard, m_settings.size()});
        return;
    }
    Named(signal);
    m_settings.emplace_back(SignalAsRead(signal, m_options), standard);
}

IoStandards IoStandardCollector::Take(const PinTable* rows)
{
    if (!m_rowRuns.empty() && rows == nullptr)
        throw std::logic_error("the I/O standards need the table their signals were read into");
    if (m_patterns.empty())
        return IoStandards(std::move(m_settings));
    // A pattern stands for a setting of each signal it matches, at its place in the file.
    // The signals it can reach: those the file names in an assignment or a setting.
    QStringList known;
    QSet<QString> seen;
    const auto know = [&](QStringView name) {
        const QString signal = name.toString();
        if (!seen.contains(signal)) {
            seen.insert(signal);
            known.append(signal);
        }
    };
    // The names of the buffer and the runs of rows, merged back into file order.
    auto run = m_rowRuns.cbegin();
    const auto knowRunsBefore = [&](qsizetype names) {
        for (; run != m_rowRuns.cend() && run->namesBefore <= names; ++run) {
            for (int row = run->firstRow; row < run->firstRow + run->rows; ++row)
                know(rows->CellView(kQsfSignalColumn, row));
        }
    };
    qsizetype start = 0;
    for (qsizetype name = 0; name < m_namedEnds.size(); ++name) {
        knowRunsBefore(name);
        const qsizetype end = m_namedEnds.at(name);
        know(QStringView(m_namedText).sliced(start, end - start));
        start = end;
    }
    knowRunsBefore(m_namedEnds.size());
    std::vector<IoStandards::Setting> settings;
    settings.reserve(m_settings.size());
    size_t done = 0;
    for (const Pattern& pattern : m_patterns) {
        for (; done < pattern.settingsBefore; ++done)
            settings.push_back(std::move(m_settings[done]));
        for (const QString& signal : known) {
            if (MatchesPattern(signal, pattern.pattern))
                settings.emplace_back(SignalAsRead(signal, m_options), pattern.standard);
        }
    }
    for (; done < m_settings.size(); ++done)
        settings.push_back(std::move(m_settings[done]));
    return IoStandards(std::move(settings));
}

} // namespace pinsync
