// The popup's BDF command on the net table against the build-and-save it runs: what the
// window adds (reading the controls, filling the preview memo, showing the preview).
// Run with QT_QPA_PLATFORM=offscreen (set here when missing).
#include "UF_Create_BDF_File.h"
#include "UF_Main.h"

#include "formats/blockfile/BdfFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

namespace {

// Eight-wide buses between single signals, as a board's FPGA nets come.
void FillNetTable(pinsync::PinTable& table, int rows)
{
    table.ClearGrid();
    for (int r = 0; r < rows; ++r) {
        const int group = r / 12;
        const int at = r % 12;
        const QString name = at < 8 ? QStringLiteral("FPGA_DATA%1_%2").arg(group).arg(at)
                                    : QStringLiteral("FPGA_CTRL%1_%2X").arg(group).arg(at);
        table.AppendRecord({QString(), name, QStringLiteral("U1"), QString::number(r), QString(),
                            QString(), at < 8 ? QStringLiteral("Bidir") : QStringLiteral("Input")});
    }
}

void StartWindows(int rows)
{
    createForms();
    F_Main->show();
    F_Main->CH_Bus->setChecked(true);
    F_Main->CH_DeletesSubStrings->setChecked(true);
    F_Main->CH_WithConnects->setChecked(true);
    FillNetTable(F_Main->NetTable(), rows);
    F_Main->RefreshTables();
    F_Main->SetPopupTable(TF_Main::PopupTarget::NetTable);
    QApplication::processEvents();
}

void StopWindows()
{
    QFile::remove(TF_Main::ExecutableFolder() + QStringLiteral("myy_NET.bdf"));
    destroyForms();
}

void BM_BuildAndSaveBdf(benchmark::State& state)
{
    StartWindows(static_cast<int>(state.range(0)));
    pinsync::BdfOptions options;
    options.bus = true;
    options.deleteSubStrings = true;
    options.deletionList = F_Main->DeletionList();
    options.withConnects = true;
    qsizetype bytes = 0;
    for (auto _ : state) {
        const pinsync::BdfDocument document =
            pinsync::BuildAndSaveBdf(F_Main->NetTable(), options, F_BDF_File->Measure(),
                                     QStringLiteral("myy_NET"), TF_Main::ExecutableFolder());
        bytes = document.Text().size();
    }
    state.counters["chars"] = static_cast<double>(bytes);
    StopWindows();
}

void BM_WindowBdfCommand(benchmark::State& state)
{
    StartWindows(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        F_Main->BDFFile1Click();
        QApplication::processEvents();
    }
    state.counters["chars"] =
        static_cast<double>(F_BDF_File->ME_BDF_text->document()->characterCount());
    StopWindows();
}

} // namespace

BENCHMARK(BM_BuildAndSaveBdf)->Arg(1'000)->Arg(5'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowBdfCommand)->Arg(1'000)->Arg(5'000)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return pinsync::bench::RunBenchmarks(argc, argv);
}
