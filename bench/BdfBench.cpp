// BuildBdf in net-table mode on generated net tables: eight-wide buses, single signals and
// differential pairs, with bus gathering, substring deletion, differential filtering and
// connectors all on.
#include "formats/blockfile/BdfDocument.h"

#include <benchmark/benchmark.h>

namespace {

pinsync::PinTable GenerateNetTable(int rows)
{
    pinsync::PinTable table(pinsync::PinTable::kNetColumns);
    table.SetHeaders(pinsync::NetTableHeaders());
    table.SetRowCount(rows + 2);
    static const QString kTypes[] = {QStringLiteral("Input"), QStringLiteral("Output"),
                                     QStringLiteral("Bidir"), QStringLiteral("Non")};
    for (int r = 1; r <= rows; ++r) {
        const int group = (r - 1) / 16;
        const int at = (r - 1) % 16;
        QString name;
        if (at < 8) // a bus of eight
            name = QStringLiteral("FPGA_DATA%1_%2").arg(group).arg(at);
        else if (at < 12) // single signals
            name = QStringLiteral("FPGA_CTRL%1_%2X").arg(group).arg(at);
        else // two differential pairs
            name = QStringLiteral("LVDS%1_%2%3")
                       .arg(group)
                       .arg(at / 2)
                       .arg(at % 2 ? QStringLiteral("_N") : QStringLiteral("_P"));
        table.SetCell(0, r, QString::number(r));
        table.SetCell(1, r, name);
        table.SetCell(6, r, kTypes[(group + at / 8) % 4]);
    }
    return table;
}

pinsync::BdfOptions Options()
{
    pinsync::BdfOptions options;
    options.bus = true;
    options.deleteSubStrings = true;
    options.deletionList = QStringList{QStringLiteral("FPGA_")};
    options.deleteDifferential = true;
    options.withConnects = true;
    return options;
}

// A measure of the order of the preview font's: 6 pixels per character.
int Width(const QString& text)
{
    return 6 * static_cast<int>(text.size());
}

void BM_BuildBdf(benchmark::State& state)
{
    const pinsync::PinTable table = GenerateNetTable(static_cast<int>(state.range(0)));
    const pinsync::BdfOptions options = Options();
    qsizetype items = 0;
    for (auto _ : state) {
        const pinsync::BdfDocument document = pinsync::BuildBdf(table, options, Width);
        items = document.items.size();
        benchmark::DoNotOptimize(document.items.constData());
    }
    state.counters["items"] = static_cast<double>(items);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The whole document text as the preview shows it: building plus the join.
void BM_BuildBdfText(benchmark::State& state)
{
    const pinsync::PinTable table = GenerateNetTable(static_cast<int>(state.range(0)));
    const pinsync::BdfOptions options = Options();
    qsizetype chars = 0;
    for (auto _ : state) {
        const QString text = pinsync::BuildBdf(table, options, Width).Text();
        chars = text.size();
        benchmark::DoNotOptimize(text.constData());
    }
    state.counters["chars"] = static_cast<double>(chars);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_BuildBdf)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildBdfText)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
