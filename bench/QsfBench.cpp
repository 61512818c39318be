// The matching commands and the QSF replacement on large tables. The indexed commands are
// run at 10,000 and 100,000 rows to show linear growth; the plain loops over every pair of
// rows (the test reference) at 10,000 rows for comparison.
//
// Each matching benchmark runs twice: "warm" repeats the command on tables that stay in the
// processor's caches between runs, which a table of 10,000 rows does and one of 100,000 rows
// does not; "cold" evicts the caches before every run, as when a user clicks the button once
// after loading the files. The cold figures are the ones to compare across sizes.
#include "core/TextFile.h"
#include "core/UserError.h"
#include "formats/qsf/QsfReplacement.h"
#include "pinmap/DuplicateSignals.h"
#include "pinmap/PinCorrespondence.h"

#include "../tests/pinmap/NestedLoopReference.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using pinsync::PinTable;

class NullLog : public pinsync::LogSink {
public:
    void AppendLog(const QString&) override { ++lines; }
    qint64 lines = 0;
};

// Writes over a buffer far larger than the caches, outside the timed part of a run.
void EvictCaches(benchmark::State& state)
{
    state.PauseTiming();
    static std::vector<char> buffer(64u << 20);
    for (size_t i = 0; i < buffer.size(); i += 64)
        buffer[i] = static_cast<char>(buffer[i] + 1);
    benchmark::ClobberMemory();
    state.ResumeTiming();
}

bool Cold(const benchmark::State& state)
{
    return state.range(1) != 0;
}

QString PinName(int i)
{
    return QChar(u'A' + i % 20) + QString::number(i / 20 + 1);
}

// A board's net table: one row per net, every fifth signal in lower case, every 50th net on
// two pins.
PinTable NetTable(int rows)
{
    PinTable table(PinTable::kNetColumns, rows + 2);
    for (int i = 0, row = 1; row <= rows; ++row) {
        QString signal = QStringLiteral("DATA_BUS[%1]").arg(i);
        if (i % 5 == 0)
            signal = signal.toLower();
        table.SetCell(1, row, signal);
        table.SetCell(2, row, QStringLiteral("DD1"));
        table.SetCell(3, row, PinName(row));
        if (row % 50 != 0)
            ++i;
    }
    return table;
}

// The FPGA project's table: the same signals in reverse order, every tenth pin swapped.
PinTable QsfTable(int rows)
{
    PinTable table(PinTable::kQsfColumns, rows + 2);
    for (int row = 1; row <= rows; ++row) {
        const int i = rows - row;
        table.SetCell(1, row, PinName(i % 10 == 0 ? i + 2 : i + 1));
        table.SetCell(2, row, QStringLiteral("DATA_BUS[%1]").arg(i));
    }
    return table;
}

// Location lines in the reader's row order, with some other lines between them.
QStringList QsfLines(const PinTable& table)
{
    QStringList lines{QStringLiteral("set_global_assignment -name FAMILY \"Cyclone IV E\"")};
    for (int row = 1; row < table.RowCount() - 1; ++row) {
        lines.append(QStringLiteral("set_location_assignment PIN_%1 -to \"%2\"")
                         .arg(table.Cell(1, row), table.Cell(2, row)));
        if (row % 10 == 0)
            lines.append(QStringLiteral("set_instance_assignment -name IO_STANDARD LVTTL -to x"));
    }
    return lines;
}

void BM_Correspondence(benchmark::State& state)
{
    const PinTable net = NetTable(static_cast<int>(state.range(0)));
    PinTable qsf = QsfTable(static_cast<int>(state.range(0)));
    NullLog log;
    qint64 count = 0;
    for (auto _ : state) {
        if (Cold(state))
            EvictCaches(state);
        count = pinsync::BuildPinCorrespondence(net, qsf, log);
    }
    state.counters["swapped"] = static_cast<double>(count);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CorrespondenceNestedLoop(benchmark::State& state)
{
    const PinTable net = NetTable(static_cast<int>(state.range(0)));
    PinTable qsf = QsfTable(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(pinsync::reference::Correspondence(net, qsf));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Renaming(benchmark::State& state)
{
    const PinTable net = NetTable(static_cast<int>(state.range(0)));
    PinTable qsf = QsfTable(static_cast<int>(state.range(0)));
    const pinsync::RenameOptions options{true, QStringLiteral("p_")};
    NullLog log;
    for (auto _ : state) {
        if (Cold(state))
            EvictCaches(state);
        benchmark::DoNotOptimize(pinsync::RenameQsfSignals(net, qsf, options, log));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RenamingNestedLoop(benchmark::State& state)
{
    const PinTable net = NetTable(static_cast<int>(state.range(0)));
    PinTable qsf = QsfTable(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            pinsync::reference::Renaming(net, qsf, true, QStringLiteral("p_")));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DuplicateCheck(benchmark::State& state)
{
    const PinTable net = NetTable(static_cast<int>(state.range(0)));
    NullLog log;
    for (auto _ : state) {
        if (Cold(state))
            EvictCaches(state);
        pinsync::CheckDuplicateSignals(net, log);
    }
    state.counters["lines/run"] =
        static_cast<double>(log.lines) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DuplicateCheckNestedLoop(benchmark::State& state)
{
    const PinTable net = NetTable(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(pinsync::reference::DuplicateCheck(net));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The replacement after the correspondence: every tenth line gets its pin replaced, the
// others their signal.
void BM_ReplaceQsfLines(benchmark::State& state)
{
    const PinTable net = NetTable(static_cast<int>(state.range(0)));
    PinTable qsf = QsfTable(static_cast<int>(state.range(0)));
    NullLog log;
    pinsync::BuildPinCorrespondence(net, qsf, log);
    const QStringList lines = QsfLines(qsf);
    for (auto _ : state)
        benchmark::DoNotOptimize(pinsync::ReplaceQsfLines(lines, qsf));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The whole command: reading the file, replacing, writing the new file.
void BM_WriteReplacedQsf(benchmark::State& state)
{
    const PinTable net = NetTable(static_cast<int>(state.range(0)));
    PinTable qsf = QsfTable(static_cast<int>(state.range(0)));
    NullLog log;
    pinsync::BuildPinCorrespondence(net, qsf, log);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("top.qsf"));
    pinsync::SaveLines(path, QsfLines(qsf));
    for (auto _ : state)
        benchmark::DoNotOptimize(pinsync::WriteReplacedQsf(path, qsf));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// Arguments: rows, cold (1) or warm (0).
BENCHMARK(BM_Correspondence)
    ->ArgsProduct({{10'000, 100'000}, {0, 1}})
    ->ArgNames({"rows", "cold"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorrespondenceNestedLoop)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Renaming)
    ->ArgsProduct({{10'000, 100'000}, {0, 1}})
    ->ArgNames({"rows", "cold"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenamingNestedLoop)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuplicateCheck)
    ->ArgsProduct({{10'000, 100'000}, {0, 1}})
    ->ArgNames({"rows", "cold"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuplicateCheckNestedLoop)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceQsfLines)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteReplacedQsf)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
