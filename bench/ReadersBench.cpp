// The QSF and block-file readers on generated files: decoding plus reading, at two sizes
// ten times apart to show the growth.
#include "core/TextFile.h"
#include "formats/blockfile/BlockPinReader.h"
#include "formats/qsf/QsfReader.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

namespace {

class NullLog : public pinsync::LogSink {
public:
    void AppendLog(const QString&) override {}
};

// Family and device, then the location lines, every fourth followed by an I/O standard.
QByteArray GenerateQsf(int locationLines)
{
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(locationLines) * 64);
    bytes.append("set_global_assignment -name FAMILY \"Cyclone IV E\"\r\n"
                 "set_global_assignment -name DEVICE EP4CE10E22C8\r\n");
    for (int line = 0; line < locationLines; ++line) {
        const QByteArray number = QByteArray::number(line);
        bytes.append("set_location_assignment PIN_AB" + number + " -to DATA[" + number + "]\r\n");
        if (line % 4 == 0)
            bytes.append("set_instance_assignment -name IO_STANDARD \"3.3-V LVTTL\" -to DATA["
                         + number + "]\r\n");
    }
    return bytes;
}

// Pins, labelled connectors and symbol ports in turn, laid out as Quartus writes them.
QByteArray GenerateBlockFile(int elements)
{
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(elements) * 200);
    bytes.append("(header \"graphic\" (version \"1.4\"))\n");
    for (int element = 0; element < elements; ++element) {
        const QByteArray name = "sig" + QByteArray::number(element);
        switch (element % 3) {
        case 0:
            bytes.append("(pin\n\t(input)\n\t(rect 40 80 208 96)\n"
                         "\t(text \"INPUT\" (rect 125 0 153 10)(font \"Arial\" (font_size 6)))\n"
                         "\t(text \""
                         + name + "\" (rect 9 0 26 12)(font \"Arial\" ))\n\t(pt 168 8)\n)\n");
            break;
        case 1:
            bytes.append("(connector\n\t(text \"" + name
                         + "\" (rect 272 56 324 68)(font \"Arial\" ))\n"
                           "\t(pt 264 72)\n\t(pt 344 72)\n)\n");
            break;
        default:
            bytes.append("\t(port\n\t\t(pt 0 32)\n\t\t(output)\n"
                         "\t\t(text \""
                         + name + "\" (rect 0 0 14 12)(font \"Arial\" ))\n\t\t(text \"" + name
                         + "\" (rect 21 27 35 39)(font \"Arial\" ))\n"
                           "\t\t(line (pt 0 32)(pt 16 32)(line_width 1))\n\t)\n");
            break;
        }
    }
    bytes.append("(junction\n\t(pt 264 72)\n)\n(junction\n\t(pt 344 72)\n)\n");
    return bytes;
}

void BM_ReadQsf(benchmark::State& state)
{
    const QByteArray bytes = GenerateQsf(static_cast<int>(state.range(0)));
    NullLog log;
    for (auto _ : state) {
        pinsync::PinTable table(pinsync::PinTable::kQsfColumns);
        const pinsync::TextLines text = pinsync::DecodeLines(bytes);
        pinsync::ReadQsfLines(text.lines, {}, table, log);
        state.counters["rows"] = table.RowCount() - 2;
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_ReadBlockPins(benchmark::State& state)
{
    const QByteArray bytes = GenerateBlockFile(static_cast<int>(state.range(0)));
    NullLog log;
    for (auto _ : state) {
        pinsync::PinTable table(pinsync::PinTable::kQsfColumns);
        const pinsync::TextLines text = pinsync::DecodeLines(bytes);
        pinsync::ReadBlockPinLines(text.lines, table, log);
        state.counters["rows"] = table.RowCount() - 2;
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_DecodeBlockFile(benchmark::State& state)
{
    const QByteArray bytes = GenerateBlockFile(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(pinsync::DecodeLines(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

BENCHMARK(BM_DecodeBlockFile)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadQsf)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBlockPins)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    pinsync::bench::KeepFreedMemory();
    return pinsync::bench::RunBenchmarks(argc, argv);
}
