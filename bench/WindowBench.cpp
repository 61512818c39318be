// Loading a 100,000-row netlist through the main window against the reader alone. The
// window's command (clear, read, load, model refresh, column fit, one repaint) should
// cost at most half again as much as reading the file and LoadNetList.
// Closing the window with 1,000 items in each path box writes options.ini once, 20 items
// of each box, whatever the file held before: well under 50 ms.
// Run with QT_QPA_PLATFORM=offscreen (set here when missing).
#include "UF_Main.h"

#include "core/TextFile.h"
#include "formats/netlist/TangoNetList.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

namespace {

struct NetlistFile {
    QTemporaryDir folder;
    QString path;

    explicit NetlistFile(int nets) : path(folder.filePath(QStringLiteral("board.net")))
    {
        pinsync::SaveBytes(path, pinsync::bench::GenerateNetlist(nets));
    }
};

void BM_ReadAndLoadNetList(benchmark::State& state)
{
    const NetlistFile file(static_cast<int>(state.range(0)));
    pinsync::NetListOptions options;
    options.designatorFilter = QStringLiteral("U1");
    pinsync::PinTable table(pinsync::PinTable::kNetColumns);
    table.SetHeaders(pinsync::NetTableHeaders());
    for (auto _ : state) {
        // Like the window's command below, every timed load starts from an empty table.
        state.PauseTiming();
        table.ClearGrid();
        state.ResumeTiming();
        const pinsync::TextLines text = pinsync::LoadLines(file.path);
        benchmark::DoNotOptimize(pinsync::LoadNetList(text.lines, options, table));
    }
    state.counters["rows"] = table.RowCount() - 2;
}

void BM_WindowLoadNetList(benchmark::State& state)
{
    const NetlistFile file(static_cast<int>(state.range(0)));
    createForms();
    F_Main->resize(1280, 800);
    F_Main->show();
    F_Main->LE_DesNameFpga->setText(QStringLiteral("U1"));
    F_Main->CB_PathNetList->setEditText(file.path);
    QApplication::processEvents();
    for (auto _ : state) {
        // Every timed load starts from an empty table, so the view takes the full reset.
        state.PauseTiming();
        F_Main->B_ClearNetTableClick();
        QApplication::processEvents();
        state.ResumeTiming();
        F_Main->B_LoadNetListClick();
        QApplication::processEvents();
    }
    state.counters["rows"] = F_Main->NetTable().RowCount() - 2;
    destroyForms();
}

// options.ini of an earlier version that kept every path: 1,000 entries in each history.
QByteArray LongHistoryOptions(int items)
{
    QByteArray bytes;
    for (const char* section : {"CB_PathQSF", "CB_PathNetList", "CB_PathPinReport"}) {
        bytes += QByteArray("[") + section + "]\r\nCountItems=" + QByteArray::number(items)
                 + "\r\nItemIndex=0\r\n";
        for (int i = 0; i < items; ++i)
            bytes += QByteArray::number(i) + "=/home/user/projects/board_" + QByteArray::number(i)
                     + "/fpga/top.qsf\r\n";
    }
    return bytes;
}

void BM_CloseWindowWithLongHistories(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    const QString options = TF_Main::OptionsPath();
    pinsync::SaveBytes(options, LongHistoryOptions(items));
    createForms();
    QStringList paths;
    for (int i = 0; i < items; ++i)
        paths.append(QStringLiteral("/home/user/projects/board_%1/fpga/top.qsf").arg(i));
    for (auto _ : state) {
        state.PauseTiming();
        pinsync::SaveBytes(options, LongHistoryOptions(items));
        for (QComboBox* box :
             {F_Main->CB_PathQSF, F_Main->CB_PathNetList, F_Main->CB_PathPinReport}) {
            box->clear();
            box->addItems(paths);
        }
        state.ResumeTiming();
        F_Main->FormClose();
    }
    state.counters["file_bytes"] = static_cast<double>(QFile(options).size());
    destroyForms();
    QFile::remove(options);
}

} // namespace

BENCHMARK(BM_CloseWindowWithLongHistories)->Arg(1'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndLoadNetList)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowLoadNetList)->Arg(100'000)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    pinsync::bench::KeepFreedMemory();
    QApplication application(argc, argv);
    return pinsync::bench::RunBenchmarks(argc, argv);
}
