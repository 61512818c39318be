#pragma once

#include "PinTableModel.h"

#include "ColumnFit.h"

#include <QTableView>

#include <optional>
#include <vector>

namespace pinsync {

// A grid over a PinTableModel: the model's row 0 is shown as the horizontal header (the
// row itself hidden), rows have one fixed default height (nothing is measured per row, so
// 100,000 rows load fast), cells are selected in ranges (a header click selects nothing)
// and never edited in place.
class PinTableView : public QTableView {
    Q_OBJECT

public:
    explicit PinTableView(QWidget* parent = nullptr);

    void SetPinModel(PinTableModel* model);
    PinTableModel* PinModel() const noexcept { return m_model; }

    // Text widths in the grid's font, for the column rules.
    TextMeasure Measure() const;
    // The widths of AutoSizeColumns; a column without a width keeps its own.
    void ApplyColumnWidths(const std::vector<std::optional<int>>& widths);
    // The fit of Panel2Resize / Panel4Resize: the default width first (which gives every
    // column that width), then column 0's own width.
    void ApplyColumnFit(const ColumnFit& fit);

protected:
    void changeEvent(QEvent* event) override;

private:
    void HideHeaderRow();
    void UpdateRowHeight();

    PinTableModel* m_model = nullptr;
};

} // namespace pinsync
