// LoadNetList on generated netlists: nets of five nodes, every node accepted ("*").
#include "core/TextFile.h"
#include "formats/netlist/TangoNetList.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

namespace {

// Reading and decoding alone: the yardstick the load is compared with.
void BM_DecodeLines(benchmark::State& state)
{
    const QByteArray bytes = pinsync::bench::GenerateNetlist(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(pinsync::DecodeLines(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_LoadNetList(benchmark::State& state)
{
    const QByteArray bytes = pinsync::bench::GenerateNetlist(static_cast<int>(state.range(0)));
    pinsync::NetListOptions options;
    options.designatorFilter = QStringLiteral("*");
    options.withoutRepeats = false;
    for (auto _ : state) {
        pinsync::PinTable table(pinsync::PinTable::kNetColumns);
        const pinsync::TextLines text = pinsync::DecodeLines(bytes);
        benchmark::DoNotOptimize(pinsync::LoadNetList(text.lines, options, table));
        state.counters["rows"] = table.RowCount() - 2;
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

BENCHMARK(BM_DecodeLines)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadNetList)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);
int main(int argc, char* argv[])
{
    pinsync::bench::KeepFreedMemory();
    return pinsync::bench::RunBenchmarks(argc, argv);
}
