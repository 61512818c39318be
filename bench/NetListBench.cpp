// LoadNetList on generated netlists: nets of five nodes, every node accepted ("*").
#include "core/TextFile.h"
#include "readers/TangoNetList.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray GenerateNetlist(int nets)
{
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(nets) * 52);
    bytes.append("[\r\nU1\r\nFBGA780\r\nFPGA\r\n]\r\n\r\n");
    for (int net = 0; net < nets; ++net) {
        bytes.append("(\r\nNET_");
        bytes.append(QByteArray::number(net));
        bytes.append("\r\n");
        for (int node = 0; node < 5; ++node) {
            bytes.append(node == 0 ? "U1-" : "R");
            bytes.append(QByteArray::number(net % 1000 + node));
            bytes.append(node == 0 ? "\r\n" : "-1\r\n");
        }
        bytes.append(")\r\n");
    }
    return bytes;
}

// Reading and decoding alone: the yardstick the load is compared with.
void BM_DecodeLines(benchmark::State& state)
{
    const QByteArray bytes = GenerateNetlist(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(pinsync::DecodeLines(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_LoadNetList(benchmark::State& state)
{
    const QByteArray bytes = GenerateNetlist(static_cast<int>(state.range(0)));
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
BENCHMARK_MAIN();
