#pragma once

#include "pinmap/BoardCheck.h"
#include "pinmap/SwapVerdicts.h"

#include <QAbstractTableModel>

#include <vector>

namespace pinsync {

// The swaps of the review, one row each: the "accept" check box (unchecked for errors,
// checked otherwise), signal, old pin, new pin, banks, I/O standard, verdict and reasons (the
// last column, so that it takes what width is left; its tool tip holds every reason whole),
// coloured by verdict. Only the check box can be changed.
class SwapsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Accept, Signal, OldPin, NewPin, Banks, IoStandard, Verdict, Reasons, Count };

    explicit SwapsModel(QObject* parent = nullptr);

    // Replaces the rows; every swap but an error starts accepted.
    void SetVerdicts(std::vector<SwapVerdict> verdicts);
    const std::vector<SwapVerdict>& Verdicts() const noexcept { return m_verdicts; }
    // The QSF-table rows of the accepted swaps, in table order.
    std::vector<int> AcceptedRows() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The headers and verdicts are shown again in the current language.
    void Retranslate();

    // "3A → 4A"; one bank when it stays; "?" for a side the report does not know.
    static QString BanksText(const SwapVerdict& verdict);

private:
    std::vector<SwapVerdict> m_verdicts;
    std::vector<bool> m_accepted;
};

// The board check's findings, one row each: ball, net, verdict, finding; coloured by
// verdict. Read only.
class FindingsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Ball, Net, Verdict, Text, Count };

    explicit FindingsModel(QObject* parent = nullptr);

    void SetFindings(std::vector<BoardFinding> findings);
    const std::vector<BoardFinding>& Findings() const noexcept { return m_findings; }
    // The headers and verdicts are shown again in the current language.
    void Retranslate();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<BoardFinding> m_findings;
};

// The background of a row with this verdict: red for errors, yellow for warnings, a neutral
// grey for swaps not checked, green for the rest.
QColor SeverityColor(Severity severity);

} // namespace pinsync
