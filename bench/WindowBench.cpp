// Loading a 100,000-row netlist through the main window against the reader alone. The
// window's command (clear, read, load, model refresh, column fit, one repaint) should
// cost at most half again as much as reading the file and LoadNetList.
// Run with QT_QPA_PLATFORM=offscreen (set here when missing).
#include "UF_Main.h"

#include "core/TextFile.h"
#include "readers/TangoNetList.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// One FPGA node per net, among four others the filter rejects.
QByteArray GenerateNetlist(int nets)
{
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(nets) * 60);
    bytes.append("[\r\nU1\r\nFBGA780\r\nFPGA\r\n]\r\n\r\n");
    for (int net = 0; net < nets; ++net) {
        bytes.append("(\r\nNET_");
        bytes.append(QByteArray::number(net));
        bytes.append("\r\nU1-");
        bytes.append(QByteArray::number(net % 780));
        bytes.append("\r\n");
        for (int node = 1; node < 5; ++node) {
            bytes.append("R");
            bytes.append(QByteArray::number(net % 1000 + node));
            bytes.append("-1\r\n");
        }
        bytes.append(")\r\n");
    }
    return bytes;
}

struct NetlistFile {
    QTemporaryDir folder;
    QString path;

    explicit NetlistFile(int nets) : path(folder.filePath(QStringLiteral("board.net")))
    {
        pinsync::SaveBytes(path, GenerateNetlist(nets));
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

} // namespace

BENCHMARK(BM_ReadAndLoadNetList)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowLoadNetList)->Arg(100'000)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef __GLIBC__
    // Freed memory stays with the process, so that both loads run on warm memory and
    // neither pays the kernel's page faults for what the previous iteration gave back.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
#endif
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
