// Painting the net table's viewport while the user scrolls a 100,000-row table, without
// and with a find text: the highlighting adds one substring test per painted cell and a
// fill for each matching one, and must keep scrolling smooth (one page well under the
// 16 ms of a 60 Hz frame). Every tenth row matches. Run with QT_QPA_PLATFORM=offscreen
// (set here when missing).
#include "PinTableView.h"
#include "UF_Main.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

namespace {

void FillNetTable(pinsync::PinTable& table, int rows)
{
    table.ClearGrid();
    table.Reserve(rows + 2);
    for (int row = 1; row <= rows; ++row) {
        const QString signal =
            row % 10 == 0 ? QStringLiteral("CLK_%1").arg(row) : QStringLiteral("DATA_%1").arg(row);
        table.AppendRecord({signal, QStringLiteral("U1"), QStringLiteral("AB%1").arg(row % 780),
                            QStringLiteral("EP4CE22F17C8"), QStringLiteral("IO bank 3"),
                            QStringLiteral("Input")});
    }
}

void BM_PaintNetViewportWhileScrolling(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const bool withFind = state.range(1) != 0;
    createForms();
    F_Main->resize(1280, 800);
    F_Main->show();
    FillNetTable(F_Main->NetTable(), rows);
    F_Main->RefreshTables();
    F_Main->AutoSizeNetColumns();
    F_Main->E_Find->setText(withFind ? QStringLiteral("CLK") : QString());
    QApplication::processEvents();

    pinsync::PinTableView* view = F_Main->SG_Pins;
    QScrollBar* scroll = view->verticalScrollBar();
    QImage image(view->viewport()->size(), QImage::Format_RGB32);
    int top = 0;
    for (auto _ : state) {
        scroll->setValue(top);
        view->viewport()->render(&image);
        top = top + scroll->pageStep() > scroll->maximum() ? 0 : top + scroll->pageStep();
    }
    const int visibleRows = view->rowAt(view->viewport()->height() - 1) - view->rowAt(0) + 1;
    state.counters["visible_rows"] = visibleRows;
    state.counters["cells"] = benchmark::Counter(
        static_cast<double>(visibleRows) * F_Main->NetTable().ColCount() * state.iterations(),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    destroyForms();
}

} // namespace

BENCHMARK(BM_PaintNetViewportWhileScrolling)
    ->ArgNames({"rows", "find"})
    ->Args({100'000, 0})
    ->Args({100'000, 1})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return pinsync::bench::RunBenchmarks(argc, argv);
}
