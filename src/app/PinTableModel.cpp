#include "PinTableModel.h"

namespace pinsync {

PinTableModel::PinTableModel(PinTable& table, QObject* parent)
    : QAbstractTableModel(parent), m_table(table), m_rowCount(table.RowCount())
{
}

int PinTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int PinTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table.ColCount();
}

QVariant PinTableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rowCount)
        return {};
    // A position the table no longer has reads as the empty text.
    return m_table.Cell(index.column(), index.row());
}

QVariant PinTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0
        || section >= m_table.ColCount())
        return {};
    return m_table.Cell(section, 0);
}

Qt::ItemFlags PinTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.row() == 0 || index.column() == 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void PinTableModel::Refresh()
{
    if (m_table.RowCount() != m_rowCount) {
        Reset();
        return;
    }
    if (m_rowCount > 0)
        emit dataChanged(index(0, 0), index(m_rowCount - 1, m_table.ColCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, m_table.ColCount() - 1);
}

void PinTableModel::Reset()
{
    beginResetModel();
    m_rowCount = m_table.RowCount();
    endResetModel();
}

} // namespace pinsync
