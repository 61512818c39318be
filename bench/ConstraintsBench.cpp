// The pin-assignment readers and replacements of every dialect on generated files of
// 100,000 and 1,000,000 assignments, ten times apart to show the growth. The readers start
// from the file's bytes; the replacement reads, plans and writes the new text in memory.
#include "core/TextFile.h"
#include "formats/constraints/ConstraintFile.h"
#include "formats/cst/CstWriter.h"
#include "formats/lpf/LpfWriter.h"
#include "formats/pcf/PcfWriter.h"
#include "formats/pdc/PdcWriter.h"
#include "formats/xdc/XdcWriter.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

namespace {

using pinsync::ConstraintGrammar;

// One dialect: its grammar and the statements of assignment i, as its users write them
// (I/O standards, comments and other statements between the assignments).
struct Dialect {
    const ConstraintGrammar& (*grammar)();
    QByteArray (*statements)(const QByteArray& i);
};

const Dialect kDialects[] = {
    {&pinsync::XdcGrammar,
     [](const QByteArray& i) {
         return "set_property -dict { PACKAGE_PIN P" + i
                + " IOSTANDARD LVCMOS33 } [get_ports {data[" + i + "]}]; # bank 34\n";
     }},
    {&pinsync::LpfGrammar,
     [](const QByteArray& i) {
         return "LOCATE COMP \"data[" + i + "]\" SITE \"P" + i + "\"; # bank 2\nIOBUF PORT \"data["
                + i + "]\" PULLMODE=UP IO_TYPE=LVCMOS33;\n";
     }},
    {&pinsync::PcfGrammar,
     [](const QByteArray& i) { return "set_io -nowarn data[" + i + "] P" + i + " # bank 2\n"; }},
    {&pinsync::CstGrammar,
     [](const QByteArray& i) {
         return "IO_LOC \"data[" + i + "]\" P" + i + "; // bank 2\nIO_PORT \"data[" + i
                + "]\" IO_TYPE=LVCMOS33 PULL_MODE=UP;\n";
     }},
    {&pinsync::PdcGrammar,
     [](const QByteArray& i) {
         return "set_io {data[" + i + "]} -pinname P" + i + " -fixed true -iostd LVCMOS33\n";
     }},
};

const Dialect& DialectOf(const benchmark::State& state)
{
    return kDialects[state.range(0)];
}

QByteArray Generate(const Dialect& dialect, int assignments)
{
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(assignments) * 90);
    // Numbers of one width at every size, so ten times the assignments are ten times the
    // bytes.
    for (int i = 0; i < assignments; ++i)
        bytes.append(dialect.statements(QByteArray::number(i).rightJustified(7, '0')));
    return bytes;
}

// Two untimed runs before the timed ones: the first grows the heap to what a run needs, the
// second still finds it in the pieces the first left and grows it once more; from the third
// on a run reuses that memory. Otherwise the large input's few timed runs would pay the
// kernel's page faults for fresh memory (dear on a virtual machine) and the small input's
// many runs would share them out.
template <typename Run> void WarmUp(const Run& run)
{
    run();
    run();
}

void BM_Read(benchmark::State& state)
{
    const Dialect& dialect = DialectOf(state);
    const int assignments = static_cast<int>(state.range(1));
    const QByteArray bytes = Generate(dialect, assignments);
    state.SetLabel(dialect.grammar().name);
    const auto read = [&] {
        pinsync::PinTable table(pinsync::PinTable::kQsfColumns);
        const QString text = pinsync::DecodeText(bytes).text;
        benchmark::DoNotOptimize(
            pinsync::ReadConstraintText(dialect.grammar(), text, "bench", {}, table));
        return table.RowCount() == assignments + 2;
    };
    WarmUp(read);
    for (auto _ : state) {
        if (!read())
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * assignments);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// After the correspondence and a renaming: every tenth assignment trades pins with the next
// one, every seventh signal has a new name, renamed everywhere.
void BM_Replace(benchmark::State& state)
{
    const Dialect& dialect = DialectOf(state);
    const int assignments = static_cast<int>(state.range(1));
    const QByteArray bytes = Generate(dialect, assignments);
    state.SetLabel(dialect.grammar().name);
    pinsync::PinTable table(pinsync::PinTable::kQsfColumns);
    pinsync::ReadConstraintText(dialect.grammar(), pinsync::DecodeText(bytes).text, "bench", {},
                                table);
    for (int row = 1; row + 1 < table.RowCount() - 1; row += 10) {
        table.SetCell(3, row, table.Cell(1, row + 1));
        table.SetCell(3, row + 1, table.Cell(1, row));
    }
    for (int row = 3; row < table.RowCount() - 1; row += 7)
        table.SetCell(2, row, QStringLiteral("renamed_%1").arg(row));
    const auto replace = [&] {
        const pinsync::TextContent content = pinsync::DecodeText(bytes);
        const QString replaced = pinsync::ReplaceConstraintText(
            dialect.grammar(), content.text, "bench", table, {true}, "bench_new");
        benchmark::DoNotOptimize(pinsync::EncodeText(replaced, content.encoding));
    };
    WarmUp(replace);
    for (auto _ : state)
        replace();
    state.SetItemsProcessed(state.iterations() * assignments);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

// Arguments: dialect (0 XDC, 1 LPF, 2 PCF, 3 CST, 4 PDC), assignments.
BENCHMARK(BM_Read)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {100'000, 1'000'000}})
    ->ArgNames({"dialect", "assignments"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Replace)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {100'000, 1'000'000}})
    ->ArgNames({"dialect", "assignments"})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    pinsync::bench::KeepFreedMemory();
    return pinsync::bench::RunBenchmarks(argc, argv);
}
