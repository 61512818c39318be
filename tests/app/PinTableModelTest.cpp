/*
 * Tests how a Qt item model and its view present a PinTable. FilledQsfTable builds the table, the
 * model reads its cells live, and the view is laid over the model. The model's row count and
 * change signals move only when Refresh is called, so the tests edit the table first, refresh, and
 * then compare. Table calls take column before row, while model indexes take row before column.
 */
#include "PinTableModel.h"
#include "PinTableView.h"

#include "TestSupport.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalSpy>

namespace pinsync {
namespace {

// Collects the warnings the model tester reports.
class TesterWarnings {
public:
    // The previous handler sits in one static slot, so only one instance may be alive at a time; a
    // nested one would overwrite it.
    TesterWarnings() { s_previous = qInstallMessageHandler(&TesterWarnings::Handle); }
    ~TesterWarnings() { qInstallMessageHandler(s_previous); }
    static QStringList& Messages()
    {
        // The list is static and outlives each instance, so a test clears it before it starts
        // collecting.
        static QStringList messages;
        return messages;
    }

private:
    static void Handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        // Warnings and anything more severe are kept here and are not passed on to the previous
        // handler.
        if (type != QtDebugMsg && type != QtInfoMsg)
            Messages().append(text);
    }
    static inline QtMessageHandler s_previous = nullptr;
};

// The table ends up with records + 2 rows: the header in row 0, the records from row 1, and one
// blank row at the end. Three records give five rows.
PinTable FilledQsfTable(int records)
{
    PinTable table(PinTable::kQsfColumns);
    table.SetHeaders(QsfTableHeaders());
    for (int i = 0; i < records; ++i)
        table.AppendRecord(
            {QString(), QStringLiteral("A%1").arg(i), QStringLiteral("SIG %1 ").arg(i), QString()});
    return table;
}

// A failed ASSERT leaves only this helper, not the calling test, which goes on with its next step.
void ExpectOneToOne(const PinTableModel& model, const PinTable& table)
{
    ASSERT_EQ(model.rowCount(), table.RowCount());
    ASSERT_EQ(model.columnCount(), table.ColCount());
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int col = 0; col < table.ColCount(); ++col) {
            const QVariant shown = model.data(model.index(row, col), Qt::DisplayRole);
            ASSERT_EQ(shown.toString(), table.Cell(col, row)) << row << "," << col;
        }
    }
    for (int col = 0; col < table.ColCount(); ++col)
        EXPECT_EQ(model.headerData(col, Qt::Horizontal).toString(), table.Cell(col, 0));
}

TEST(PinTableModel, ShowsTheTableOneToOneAndPassesTheModelTesterAcrossReloads)
{
    TesterWarnings warnings;
    TesterWarnings::Messages().clear();
    PinTable table = FilledQsfTable(3);
    PinTableModel model(table);
    QAbstractItemModelTester tester(&model,
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    ExpectOneToOne(model, table);
    EXPECT_EQ(model.data(model.index(1, 3)).toString(), QStringLiteral(" "))
        << "the single blank of an empty item is shown as it is";
    EXPECT_EQ(model.data(model.index(1, 2)).toString(), QStringLiteral("SIG 0 "));

    struct Reload {
        const char* what;
        int records;
    };
    // Starting from 3 records, the row count goes 5, 42, 42, 2, 7, so Refresh is tried with
    // growth, an unchanged count, shrinking and growth again.
    for (const Reload reload : {Reload{"more rows", 40}, Reload{"same row count", 40},
                                Reload{"cleared", 0}, Reload{"filled again", 5}}) {
        SCOPED_TRACE(reload.what);
        table.ClearGrid();
        for (int i = 0; i < reload.records; ++i)
            table.AppendRecord({QString(), QStringLiteral("B%1").arg(i), QStringLiteral("X")});
        model.Refresh();
        ExpectOneToOne(model, table);
    }
    EXPECT_TRUE(TesterWarnings::Messages().isEmpty())
        << TesterWarnings::Messages().join(u'\n').toStdString();
}

TEST(PinTableModel, AnnouncesARowCountOnlyThroughRefresh)
{
    PinTable table = FilledQsfTable(3);
    PinTableModel model(table);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    table.ClearGrid();
    // The table is already down to 2 rows here, but the model keeps the 5 it last announced, so
    // index (4, 1) is still valid and must read as empty.
    EXPECT_EQ(model.rowCount(), 5) << "a view must not see rows vanish mid-command";
    EXPECT_EQ(model.data(model.index(4, 1)).toString(), QString())
        << "a row the table no longer has reads as empty";
    model.Refresh();
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(resets.count(), 1);

    table.SetCell(1, 1, QStringLiteral("R8"));
    model.Refresh();
    EXPECT_EQ(resets.count(), 1) << "same row count: the cells change, the selection stays";
    ASSERT_EQ(changes.count(), 1);
    // The single dataChanged spans the whole table, 2 rows by 5 columns, although only one cell
    // was set.
    EXPECT_EQ(changes.at(0).at(0).toModelIndex(), model.index(0, 0));
    EXPECT_EQ(changes.at(0).at(1).toModelIndex(), model.index(1, 4));
}

TEST(PinTableModel, HeaderRowAndNumberColumnCannotBeSelectedNoCellEdited)
{
    PinTable table = FilledQsfTable(2);
    PinTableModel model(table);
    struct Case {
        int row;
        int col;
        Qt::ItemFlags flags;
    };
    const Qt::ItemFlags selectable = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Two records give rows 0 to 3, so the last case shows that the blank end row can be selected
    // too.
    for (const Case c :
         {Case{0, 0, Qt::ItemIsEnabled}, Case{0, 2, Qt::ItemIsEnabled},
          Case{2, 0, Qt::ItemIsEnabled}, Case{1, 1, selectable}, Case{3, 4, selectable}}) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
        EXPECT_EQ(model.flags(model.index(c.row, c.col)), c.flags);
    }
}

TEST(PinTableView, RowZeroIsTheHeaderAndSelectionSkipsIt)
{
    PinTable table = FilledQsfTable(3);
    PinTableModel model(table);
    PinTableView view;
    view.SetPinModel(&model);
    view.resize(400, 300);
    view.show();
    EXPECT_TRUE(view.isRowHidden(0));
    EXPECT_FALSE(view.isRowHidden(1));
    EXPECT_EQ(view.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Signal"));
    EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);

    view.selectAll();
    const QModelIndexList selected = view.selectionModel()->selectedIndexes();
    EXPECT_EQ(selected.size(), 4 * 4) << "rows 1 to 4, columns 1 to 4";
    for (const QModelIndex& index : selected)
        EXPECT_TRUE(index.row() > 0 && index.column() > 0);

    // A reload to another row count keeps the header row hidden.
    table.ClearGrid();
    for (int i = 0; i < 50; ++i)
        table.AppendRecord({QString(), QStringLiteral("C%1").arg(i)});
    model.Refresh();
    EXPECT_TRUE(view.isRowHidden(0));
    // Row 30 did not exist before the reload, so this checks that newly added rows get the default
    // height.
    EXPECT_EQ(view.verticalHeader()->sectionSize(30), view.verticalHeader()->defaultSectionSize());
}

TEST(PinTableView, ColumnFitDiscardsEveryColumnsOwnWidth)
{
    PinTable table = FilledQsfTable(1);
    PinTableModel model(table);
    PinTableView view;
    view.SetPinModel(&model);
    view.setColumnWidth(2, 333);
    view.setColumnWidth(4, 17);
    // The first number is the width for columns 1 to 4, the second the width for column 0; the 333
    // and 17 set by hand are lost.
    view.ApplyColumnFit({120, 19});
    EXPECT_EQ(view.columnWidth(0), 19);
    for (int col = 1; col < 5; ++col)
        EXPECT_EQ(view.columnWidth(col), 120) << col;

    // An empty entry leaves the column as the fit set it: column 0 stays at 19 and column 2 at
    // 120.
    view.ApplyColumnWidths({std::nullopt, 250, std::nullopt, 90, 91});
    const std::vector<int> widths = {19, 250, 120, 90, 91};
    for (int col = 0; col < 5; ++col)
        EXPECT_EQ(view.columnWidth(col), widths[static_cast<size_t>(col)]) << col;
}

} // namespace
} // namespace pinsync
