// Table tools on a 100,000-row QSF table: the table file saved and loaded through a
// temporary folder, a find that scans every cell without a match, the clipboard text, and
// the undo step of a command (the copy from before it, the difference, the swap back).
// Also a table file of 100,000 lines that each leave a quote open and none closes: read in
// time proportional to its lines (about as long as the file of whole rows), not their square.
#include "core/PinTable.h"
#include "formats/tlb/TableFile.h"
#include "tables/ClipboardText.h"
#include "tables/RowEditing.h"
#include "tables/TableDelta.h"
#include "tables/TableFind.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

pinsync::PinTable GenerateQsfTable(int rows)
{
    pinsync::PinTable table(pinsync::PinTable::kQsfColumns);
    table.SetHeaders(pinsync::QsfTableHeaders());
    for (int i = 0; i < rows; ++i) {
        const QString number = QString::number(i);
        table.AppendRecord({QString(), QStringLiteral("AB") + number,
                            QStringLiteral("data_bus[") + number + QStringLiteral("]"),
                            i % 3 == 0 ? QString() : QStringLiteral("C") + number,
                            QStringLiteral("Bidir")});
    }
    return table;
}

void BM_SaveTableFile(benchmark::State& state)
{
    const pinsync::PinTable table = GenerateQsfTable(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.tlb"));
    for (auto _ : state)
        pinsync::SaveTableFile(table, 1, path);
    state.counters["rows"] = table.RowCount();
}

void BM_LoadTableFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.tlb"));
    pinsync::SaveTableFile(GenerateQsfTable(static_cast<int>(state.range(0))), 1, path);
    pinsync::PinTable table(pinsync::PinTable::kQsfColumns);
    pinsync::CollectingSink log;
    for (auto _ : state)
        benchmark::DoNotOptimize(pinsync::LoadTableFile(table, path, log));
    state.counters["rows"] = table.RowCount();
}

void BM_ReadTableFileOfOpenQuotes(benchmark::State& state)
{
    // Each line, read alone or as the rest of an open item, leaves an item open.
    QStringList lines = {QStringLiteral("1"), QStringLiteral("h,h,h,h,h")};
    for (int i = 0; i < state.range(0); ++i)
        lines.append(QStringLiteral("a\",\"%1").arg(i));
    pinsync::PinTable table(pinsync::PinTable::kQsfColumns);
    pinsync::CollectingSink log;
    for (auto _ : state) {
        log.logLines.clear();
        benchmark::DoNotOptimize(pinsync::ReadTableFileLines(lines, table, log));
    }
    state.counters["warnings"] = static_cast<double>(log.logLines.size());
}

void BM_FindNextNoMatch(benchmark::State& state)
{
    const pinsync::PinTable table = GenerateQsfTable(static_cast<int>(state.range(0)));
    const QString findText = QStringLiteral("no such signal");
    for (auto _ : state)
        benchmark::DoNotOptimize(pinsync::FindNext(table, findText, {}));
    state.SetItemsProcessed(state.iterations() * table.RowCount() * table.ColCount());
}

void BM_FindPreviousNoMatch(benchmark::State& state)
{
    const pinsync::PinTable table = GenerateQsfTable(static_cast<int>(state.range(0)));
    const QString findText = QStringLiteral("x");
    for (auto _ : state)
        benchmark::DoNotOptimize(pinsync::FindPrevious(table, findText, {}));
    state.SetItemsProcessed(state.iterations() * table.RowCount() * table.ColCount());
}

void BM_CopyAndPaste(benchmark::State& state)
{
    const pinsync::PinTable source = GenerateQsfTable(static_cast<int>(state.range(0)));
    pinsync::PinTable target(pinsync::PinTable::kQsfColumns);
    for (auto _ : state)
        pinsync::PasteTableText(pinsync::CopyTableText(source), target);
    state.counters["rows"] = target.RowCount();
}

// A command that changes three rows: the window keeps the table as it was, the command
// writes, and the step keeps the difference.
void BM_UndoStepOfThreeRows(benchmark::State& state)
{
    pinsync::PinTable table = GenerateQsfTable(static_cast<int>(state.range(0)));
    int row = 1;
    for (auto _ : state) {
        const pinsync::PinTable before = table;
        pinsync::SetPinType(table, row, row + 2,
                            row % 2 == 0 ? QStringLiteral("Input") : QStringLiteral("Output"));
        benchmark::DoNotOptimize(pinsync::TableDelta::Between(before, table));
        row = row % 1000 + 1;
    }
}

// A command that changes nothing (find, save): the copy from before it is all it costs.
void BM_UndoStepOfNoChange(benchmark::State& state)
{
    const pinsync::PinTable table = GenerateQsfTable(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const pinsync::PinTable before = table;
        benchmark::DoNotOptimize(pinsync::TableDelta::Between(before, table).IsEmpty());
    }
}

// A file read over the table: every tenth row differs in one cell, and the new table has
// a thousand rows more. The step is made once; the iterations undo and redo it.
void BM_UndoAndRedoOfAReload(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const pinsync::PinTable before = GenerateQsfTable(rows);
    pinsync::PinTable table = GenerateQsfTable(rows + 1000);
    for (int row = 1; row < rows; row += 10)
        table.SetCell(2, row, QStringLiteral("renamed"));
    pinsync::TableDelta delta = pinsync::TableDelta::Between(before, table);
    state.counters["kept"] = static_cast<double>(delta.KeptCells());
    for (auto _ : state) {
        delta.Swap(table);
        delta.Swap(table);
    }
}

} // namespace

BENCHMARK(BM_SaveTableFile)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTableFile)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTableFileOfOpenQuotes)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindNextNoMatch)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindPreviousNoMatch)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyAndPaste)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoStepOfThreeRows)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoStepOfNoChange)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoAndRedoOfAReload)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
