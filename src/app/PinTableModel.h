#pragma once

#include "core/PinTable.h"

#include <QAbstractTableModel>

namespace pinsync {

// Shows a PinTable one to one: model row r, column c is table row r, column c, the header
// row 0 included, and the display text is the cell text exactly. Row 0 also serves as
// the horizontal header. The header row and the number column cannot be selected, and
// no cell can be edited: tables change only through the program's commands.
//
// The model remembers the row count it last announced, so a view stays consistent while
// a command changes the table; Refresh() then tells the views what happened.
class PinTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit PinTableModel(PinTable& table, QObject* parent = nullptr);

    PinTable& Table() noexcept { return m_table; }
    const PinTable& Table() const noexcept { return m_table; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // After a command changed the table: a reset when the row count changed (cheap even
    // at 100,000 rows), otherwise one change signal over every cell, which keeps the
    // views' selection and scroll position.
    void Refresh();
    // A full reset, whatever changed.
    void Reset();

private:
    PinTable& m_table;
    int m_rowCount;
};

} // namespace pinsync
