// Every netlist reader on generated boards of nets of five nodes (one on the FPGA U1, four on
// resistors), one node per line, every node accepted ("*", a row per node). The argument is
// the number of node lines; the lines are decoded before the clock starts, as the reader
// takes them from memory, or, for the file benchmarks, the whole read of a file is timed:
// its bytes read and decoded as well.
#include "core/TextFile.h"
#include "formats/netlist/NetListReader.h"

#include "BenchSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using pinsync::NetListDialect;

constexpr int kNodesPerNet = 5;

// A net's number, of one width at every size: ten times the node lines are ten times the bytes.
QByteArray Number(int net)
{
    return QByteArray::number(net).rightJustified(7, '0');
}

// The designator and pin of node k of net n.
QByteArray Designator(int net, int node)
{
    return node == 0 ? QByteArrayLiteral("U1") : "R" + QByteArray::number(net % 1000 + node);
}

QByteArray Pin(int net, int node)
{
    return node == 0 ? "P" + QByteArray::number(net % 780) : QByteArray::number(node % 2 + 1);
}

QByteArray Generate(NetListDialect dialect, int nodeLines)
{
    const int nets = nodeLines / kNodesPerNet;
    QByteArray text;
    text.reserve(static_cast<qsizetype>(nodeLines) * 48);
    const auto eachNode = [&](auto&& write) {
        for (int net = 0; net < nets; ++net) {
            for (int node = 0; node < kNodesPerNet; ++node)
                write(net, node);
        }
    };
    switch (dialect) {
    case NetListDialect::Tango:
        return pinsync::bench::GenerateNetlist(nets);
    case NetListDialect::KiCad:
        text += "(export (version \"E\")\n  (components\n"
                "    (comp (ref \"U1\") (value \"EP4CE22F17C8\")))\n  (nets\n";
        eachNode([&](int net, int node) {
            if (node == 0)
                text += "    (net (code \"" + QByteArray::number(net + 1) + "\") (name \"/FPGA/NET_"
                        + Number(net) + "\") (class \"Default\")\n";
            text += "      (node (ref \"" + Designator(net, node) + "\") (pin \"" + Pin(net, node)
                    + "\") (pinfunction \"IO\") (pintype \"bidirectional\"))";
            text += node == kNodesPerNet - 1 ? ")\n" : "\n";
        });
        text += "))\n";
        return text;
    case NetListDialect::OrcadPcb2:
        // Component by component: U1 with a pin per net, then the resistors.
        text += "( { OrCAD PCB II }\n ( /00000001 BGA780  U1 EP4CE22F17C8\n";
        for (int net = 0; net < nets; ++net)
            text += "  ( " + Pin(net, 0) + " NET_" + Number(net) + " )\n";
        text += " )\n";
        for (int net = 0; net < nets; ++net) {
            text += " ( /00000002 R0603  R" + Number(net) + " 10K\n";
            for (int node = 1; node < kNodesPerNet; ++node)
                text += "  ( " + QByteArray::number(node) + " NET_" + Number(net) + " )\n";
            text += " )\n";
        }
        text += ")\n";
        return text;
    case NetListDialect::Allegro:
        text += "FILE_TYPE = EXPANDEDNETLIST;\n";
        eachNode([&](int net, int node) {
            if (node == 0)
                text += "NET_NAME\n'NET_" + Number(net) + "'\n '@B.S(SCH_1):NET_" + Number(net)
                        + "':\n";
            text += "NODE_NAME\t" + Designator(net, node) + ' ' + Pin(net, node)
                    + "\n '@B.S(SCH_1):INS1@LIB.PART.NORMAL(CHIPS)':\n 'IO':;\n";
        });
        text += "END.\n";
        return text;
    case NetListDialect::Telesis:
        text += "$PACKAGES\nBGA780 ! EP4CE22F17C8 ; U1\n$NETS\n";
        eachNode([&](int net, int node) {
            if (node == 0)
                text += "NET_" + Number(net) + " ;";
            text += ' ' + Designator(net, node) + '.' + Pin(net, node);
            text += node == kNodesPerNet - 1 ? "\n" : " ,\n";
        });
        text += "$END\n";
        return text;
    case NetListDialect::Pads:
        text += "*PADS-PCB*\n*PART*\nU1 EP4CE22F17C8@BGA780\n*NET*\n";
        eachNode([&](int net, int node) {
            if (node == 0)
                text += "*SIGNAL* NET_" + Number(net) + '\n';
            text += Designator(net, node) + '.' + Pin(net, node) + '\n';
        });
        text += "*END*\n";
        return text;
    case NetListDialect::Cadnetix:
        text += "PARTS LIST\n\nEP4CE22F17C8      BGA780          U1\nEOS\nNET LIST\n\n";
        eachNode([&](int net, int node) {
            if (node == 0)
                text += "NODENAME NET_" + Number(net) + " $\n";
            text += "    " + Designator(net, node) + "        " + Pin(net, node) + '\n';
        });
        text += "EOS\n";
        return text;
    }
    return text;
}

void BM_ReadNetList(benchmark::State& state, NetListDialect dialect)
{
    const int nodeLines = static_cast<int>(state.range(0));
    const QStringList lines = pinsync::DecodeLines(Generate(dialect, nodeLines)).lines;
    pinsync::NetListOptions options;
    options.designatorFilter = QStringLiteral("*");
    options.withoutRepeats = false;
    if (pinsync::DetectNetListDialect(lines) != dialect) {
        state.SkipWithError("generated text not recognised");
        return;
    }
    for (auto _ : state) {
        pinsync::PinTable table(pinsync::PinTable::kNetColumns);
        benchmark::DoNotOptimize(
            pinsync::ReadNetList(dialect, lines, QStringLiteral("bench"), options, table));
        state.counters["rows"] = table.RowCount() - 2;
    }
    state.counters["lines"] = static_cast<double>(lines.size());
    qsizetype characters = 0;
    for (const QString& line : lines)
        characters += line.size() + 1;
    state.SetBytesProcessed(state.iterations() * characters);
}

// The FPGA's rows only ("U1", "Eq"), as a user reads a board.
void BM_ReadNetListFpgaOnly(benchmark::State& state, NetListDialect dialect)
{
    const QStringList lines =
        pinsync::DecodeLines(Generate(dialect, static_cast<int>(state.range(0)))).lines;
    pinsync::NetListOptions options;
    options.designatorFilter = QStringLiteral("U1");
    options.equalDesignator = true;
    options.withoutRepeats = false;
    for (auto _ : state) {
        pinsync::PinTable table(pinsync::PinTable::kNetColumns);
        benchmark::DoNotOptimize(
            pinsync::ReadNetList(dialect, lines, QStringLiteral("bench"), options, table));
        state.counters["rows"] = table.RowCount() - 2;
    }
}

// The file read as the program reads it, from the disk's cache.
void BM_ReadNetListFile(benchmark::State& state, NetListDialect dialect)
{
    const QByteArray bytes = Generate(dialect, static_cast<int>(state.range(0)));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("board.net"));
    QFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly)
        || file.write(bytes) != bytes.size()) {
        state.SkipWithError("cannot write the netlist file");
        return;
    }
    file.close();
    pinsync::NetListOptions options;
    options.designatorFilter = QStringLiteral("*");
    options.withoutRepeats = false;
    for (auto _ : state) {
        pinsync::PinTable table(pinsync::PinTable::kNetColumns);
        benchmark::DoNotOptimize(
            pinsync::ReadNetListFile(path, dialect, QStringLiteral("bench"), options, table));
        state.counters["rows"] = table.RowCount() - 2;
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// A warm-up run comes before the timed ones at both sizes: otherwise the single timed run of
// the large input would pay the page faults of its first use of memory and the several runs
// of the small one would share them out.
#define PINSYNC_DIALECT_BENCHMARKS(name, dialect)                                                  \
    BENCHMARK_CAPTURE(BM_ReadNetList, name, dialect)                                               \
        ->Arg(100'000)                                                                             \
        ->Arg(1'000'000)                                                                           \
        ->MinWarmUpTime(0.5)                                                                       \
        ->Unit(benchmark::kMillisecond);                                                           \
    BENCHMARK_CAPTURE(BM_ReadNetListFpgaOnly, name, dialect)                                       \
        ->Arg(1'000'000)                                                                           \
        ->Unit(benchmark::kMillisecond);                                                           \
    BENCHMARK_CAPTURE(BM_ReadNetListFile, name, dialect)                                           \
        ->Arg(1'000'000)                                                                           \
        ->MinWarmUpTime(0.5)                                                                       \
        ->Unit(benchmark::kMillisecond)

PINSYNC_DIALECT_BENCHMARKS(Tango, NetListDialect::Tango);
PINSYNC_DIALECT_BENCHMARKS(KiCad, NetListDialect::KiCad);
PINSYNC_DIALECT_BENCHMARKS(OrcadPcb2, NetListDialect::OrcadPcb2);
PINSYNC_DIALECT_BENCHMARKS(Allegro, NetListDialect::Allegro);
PINSYNC_DIALECT_BENCHMARKS(Telesis, NetListDialect::Telesis);
PINSYNC_DIALECT_BENCHMARKS(Pads, NetListDialect::Pads);
PINSYNC_DIALECT_BENCHMARKS(Cadnetix, NetListDialect::Cadnetix);

} // namespace

int main(int argc, char* argv[])
{
    pinsync::bench::KeepFreedMemory();
    return pinsync::bench::RunBenchmarks(argc, argv);
}
