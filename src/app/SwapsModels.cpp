#include "SwapsModels.h"

#include <QColor>

namespace pinsync {

QColor SeverityColor(Severity severity)
{
    switch (severity) {
    case Severity::Error:
        return QColor(255, 205, 205);
    case Severity::Warning:
        return QColor(255, 238, 186);
    case Severity::Unchecked:
        return QColor(232, 232, 232);
    case Severity::Ok:
        break;
    }
    return QColor(214, 242, 214);
}

SwapsModel::SwapsModel(QObject* parent) : QAbstractTableModel(parent) {}

void SwapsModel::SetVerdicts(std::vector<SwapVerdict> verdicts)
{
    beginResetModel();
    m_verdicts = std::move(verdicts);
    m_accepted.assign(m_verdicts.size(), false);
    for (size_t i = 0; i < m_verdicts.size(); ++i)
        m_accepted[i] = m_verdicts[i].verdict != Severity::Error;
    endResetModel();
}

std::vector<int> SwapsModel::AcceptedRows() const
{
    std::vector<int> rows;
    for (size_t i = 0; i < m_verdicts.size(); ++i) {
        if (m_accepted[i])
            rows.push_back(m_verdicts[i].row);
    }
    return rows;
}

int SwapsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_verdicts.size());
}

int SwapsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count;
}

QString SwapsModel::BanksText(const SwapVerdict& verdict)
{
    const QString oldBank = verdict.oldBank.isEmpty() ? QStringLiteral("?") : verdict.oldBank;
    const QString newBank = verdict.newBank.isEmpty() ? QStringLiteral("?") : verdict.newBank;
    if (oldBank.compare(newBank, Qt::CaseInsensitive) == 0)
        return oldBank;
    return oldBank + QStringLiteral(" → ") + newBank;
}

QVariant SwapsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto row = static_cast<size_t>(index.row());
    const SwapVerdict& verdict = m_verdicts[row];
    if (role == Qt::BackgroundRole)
        return SeverityColor(verdict.verdict);
    if (index.column() == Accept)
        return role == Qt::CheckStateRole ? QVariant(m_accepted[row] ? Qt::Checked : Qt::Unchecked)
                                          : QVariant();
    if (role == Qt::ToolTipRole && index.column() == Reasons)
        return verdict.ReasonTexts().join(u'\n');
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Signal:
        return verdict.signal;
    case OldPin:
        return verdict.oldPin;
    case NewPin:
        return verdict.newPin;
    case Banks:
        return BanksText(verdict);
    case IoStandard:
        return verdict.ioStandard;
    case Verdict:
        return SeverityText(verdict.verdict);
    case Reasons:
        return verdict.ReasonTexts().join(u' ');
    default:
        return {};
    }
}

bool SwapsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
        || index.column() != Accept || role != Qt::CheckStateRole)
        return false;
    m_accepted[static_cast<size_t>(index.row())] = value.toInt() == static_cast<int>(Qt::Checked);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

QVariant SwapsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    static const char* const kHeaders[Count] = {
        QT_TR_NOOP("Принять"),   QT_TR_NOOP("Сигнал"),  QT_TR_NOOP("Старый пин"),
        QT_TR_NOOP("Новый пин"), QT_TR_NOOP("Банк"),    QT_TR_NOOP("Стандарт"),
        QT_TR_NOOP("Вердикт"),   QT_TR_NOOP("Причины"),
    };
    return section >= 0 && section < Count ? QVariant(tr(kHeaders[section])) : QVariant();
}

Qt::ItemFlags SwapsModel::flags(const QModelIndex& index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == Accept ? flags | Qt::ItemIsUserCheckable : flags;
}

void SwapsModel::Retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, Count - 1);
    if (!m_verdicts.empty())
        emit dataChanged(index(0, Verdict), index(rowCount() - 1, Verdict), {Qt::DisplayRole});
}

FindingsModel::FindingsModel(QObject* parent) : QAbstractTableModel(parent) {}

void FindingsModel::Retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, Count - 1);
    if (!m_findings.empty())
        emit dataChanged(index(0, Verdict), index(rowCount() - 1, Verdict), {Qt::DisplayRole});
}

void FindingsModel::SetFindings(std::vector<BoardFinding> findings)
{
    beginResetModel();
    m_findings = std::move(findings);
    endResetModel();
}

int FindingsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_findings.size());
}

int FindingsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count;
}

QVariant FindingsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const BoardFinding& finding = m_findings[static_cast<size_t>(index.row())];
    if (role == Qt::BackgroundRole)
        return SeverityColor(finding.severity);
    if (role != Qt::DisplayRole && !(role == Qt::ToolTipRole && index.column() == Text))
        return {};
    switch (index.column()) {
    case Ball:
        return finding.ball;
    case Net:
        return finding.net;
    case Verdict:
        return SeverityText(finding.severity);
    case Text:
        return finding.text;
    default:
        return {};
    }
}

QVariant FindingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    static const char* const kHeaders[Count] = {QT_TR_NOOP("Пин"), QT_TR_NOOP("Цепь"),
                                                QT_TR_NOOP("Вердикт"), QT_TR_NOOP("Замечание")};
    return section >= 0 && section < Count ? QVariant(tr(kHeaders[section])) : QVariant();
}

} // namespace pinsync
