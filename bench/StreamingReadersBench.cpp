// The Tango and QSF readers straight from a file's bytes, and the swaps chain on them, at
// 10^5 and 10^6 nets: bytes per second, and the time over the decoding of the same bytes
// alone (decode_ratio), the floor a reader that decodes every byte cannot pass. Each runs
// for seconds, so that the large boards too are measured on warm memory, not only on the
// first run's page faults.
#include "core/CodePage1251.h"
#include "core/LineCursor.h"
#include "core/Sinks.h"
#include "formats/netlist/NetListReader.h"
#include "formats/qsf/QsfReader.h"
#include "pinmap/PinCorrespondence.h"
#include "pinmap/SwapVerdicts.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// The QSF of the generated netlist's FPGA pins, every 50th net's pin moved by one.
QByteArray GenerateQsf(int nets)
{
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(nets) * 48);
    bytes.append("set_global_assignment -name FAMILY \"Cyclone IV E\"\r\n");
    bytes.append("set_global_assignment -name DEVICE EP4CE115F29C7\r\n");
    for (int net = 0; net < nets; ++net) {
        bytes.append("set_location_assignment PIN_");
        bytes.append(QByteArray::number((net + (net % 50 == 0 ? 1 : 0)) % 780));
        bytes.append(" -to NET_");
        bytes.append(QByteArray::number(net));
        bytes.append("\r\n");
    }
    return bytes;
}

// Seconds to decode the bytes alone, the best of three.
double DecodeSeconds(const QByteArray& bytes)
{
    double best = 0;
    for (int round = 0; round < 3; ++round) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(pinsync::DecodeCodePage1251(bytes.constData(), bytes.size()));
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best = round == 0 ? seconds : std::min(best, seconds);
    }
    return best;
}

// The bytes per second, and the time of an iteration over the decoding of the bytes alone.
void CountAgainstDecode(benchmark::State& state, double loopSeconds, double decodeSeconds,
                        qsizetype bytes)
{
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["decode_ratio"] =
        loopSeconds / static_cast<double>(state.iterations()) / decodeSeconds;
}

// Seconds since start.
double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

pinsync::NetListOptions FpgaNodes()
{
    pinsync::NetListOptions options;
    options.designatorFilter = QStringLiteral("U1");
    options.equalDesignator = true;
    options.withoutRepeats = false;
    return options;
}

void BM_DecodeCodePage(benchmark::State& state)
{
    const QByteArray bytes = pinsync::bench::GenerateNetlist(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(pinsync::DecodeCodePage1251(bytes.constData(), bytes.size()));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The floor of a line-by-line reader: every line of the netlist found and its first unit
// looked at, no row written.
void BM_CursorLines(benchmark::State& state)
{
    const QByteArray bytes = pinsync::bench::GenerateNetlist(static_cast<int>(state.range(0)));
    const double decode = DecodeSeconds(bytes);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        pinsync::LineCursor lines(bytes);
        qsizetype opened = 0;
        while (lines.Next())
            opened += lines.Head(1) == u"(" ? 1 : 0;
        benchmark::DoNotOptimize(opened);
        state.counters["lines"] = static_cast<double>(lines.LinesRead());
    }
    CountAgainstDecode(state, Since(start), decode, bytes.size());
}

void BM_TangoFromBytes(benchmark::State& state)
{
    const QByteArray bytes = pinsync::bench::GenerateNetlist(static_cast<int>(state.range(0)));
    const double decode = DecodeSeconds(bytes);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        pinsync::PinTable table(pinsync::PinTable::kNetColumns);
        benchmark::DoNotOptimize(
            pinsync::ReadNetListBytes(bytes, {}, QStringLiteral("board.net"), FpgaNodes(), table));
        state.counters["rows"] = table.RowCount() - 2;
    }
    CountAgainstDecode(state, Since(start), decode, bytes.size());
}

void BM_QsfFromBytes(benchmark::State& state)
{
    const QByteArray bytes = GenerateQsf(static_cast<int>(state.range(0)));
    const double decode = DecodeSeconds(bytes);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        pinsync::PinTable table(pinsync::PinTable::kQsfColumns);
        pinsync::CollectingSink log;
        pinsync::LineCursor lines(bytes);
        benchmark::DoNotOptimize(pinsync::ReadQsf(lines, {}, table, log));
        state.counters["rows"] = table.RowCount() - 2;
    }
    CountAgainstDecode(state, Since(start), decode, bytes.size());
}

// What `pinsync-cli swaps` does without a pin report, in one process: both files read, the
// assignments matched with the board's nets, the new pins found and the swaps listed.
void BM_SwapsChain(benchmark::State& state)
{
    const int nets = static_cast<int>(state.range(0));
    const QByteArray netList = pinsync::bench::GenerateNetlist(nets);
    const QByteArray qsf = GenerateQsf(nets);
    const double decode = DecodeSeconds(netList) + DecodeSeconds(qsf);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        pinsync::PinTable net(pinsync::PinTable::kNetColumns);
        pinsync::ReadNetListBytes(netList, {}, QStringLiteral("board.net"), FpgaNodes(), net);
        pinsync::PinTable assignments(pinsync::PinTable::kQsfColumns);
        pinsync::CollectingSink log;
        pinsync::LineCursor lines(qsf);
        const pinsync::IoStandards standards = pinsync::ReadQsf(lines, {}, assignments, log);
        benchmark::DoNotOptimize(pinsync::CorrespondPins(net, assignments, log).counts);
        state.counters["swaps"] =
            static_cast<double>(pinsync::UncheckedSwaps(assignments, standards).size());
    }
    CountAgainstDecode(state, Since(start), decode, netList.size() + qsf.size());
}

} // namespace

BENCHMARK(BM_DecodeCodePage)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);
BENCHMARK(BM_CursorLines)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_TangoFromBytes)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);
BENCHMARK(BM_QsfFromBytes)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_SwapsChain)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->MinTime(3);
int main(int argc, char* argv[])
{
    pinsync::bench::KeepFreedMemory();
    return pinsync::bench::RunBenchmarks(argc, argv);
}
