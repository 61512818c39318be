// The pin report of a large BGA read, and a board's swaps judged against it. The target: a
// report of 3,000 balls read and 1,000 swaps judged in under 50 ms together.
#include "core/TableColumns.h"
#include "formats/package/PinReportPackage.h"
#include "formats/pinreport/PinReport.h"
#include "pinmap/SwapVerdicts.h"

#include "BenchSupport.h"

#include <QStringList>

namespace {

using pinsync::PinReport;
using pinsync::PinTable;

// Ball rows as a BGA names them: A..Y without I, O, Q, S, X, then AA, AB, ...
QString RowName(int row)
{
    static const QString letters = QStringLiteral("ABCDEFGHJKLMNPRTUVWY");
    const QChar letter = letters.at(row % letters.size());
    return row < letters.size() ? QString(letter) : RowName(row / letters.size() - 1) + letter;
}

QString Location(int index)
{
    const int columns = 55;
    return RowName(index / columns) + QString::number(index % columns + 1);
}

QString Field(const QString& text, int width)
{
    return text.leftJustified(width) + QStringLiteral(" : ");
}

// A report of `balls` balls over eight banks of 3.3, 2.5 and 1.8 V: every tenth ball a
// VCCIO, every tenth a GND, two in five a user signal, the rest unused; signals in pairs of
// differential legs every fiftieth.
QStringList GenerateReport(int balls)
{
    static const char* const kVolts[] = {"3.3V", "2.5V", "1.8V", "3.3V",
                                         "2.5V", "2.5V", "3.3V", "1.8V"};
    static const char* const kStandards[] = {"3.3-V LVTTL", "2.5 V", "1.8 V",    "3.3-V LVCMOS",
                                             "2.5 V",       "LVDS",  "LVCMOS33", "SSTL-18 Class I"};
    QStringList lines = {QStringLiteral(" -- VCCIO         : I/O supply")};
    for (int bank = 0; bank < 8; ++bank)
        lines.append(QStringLiteral(" --                  Bank %1A:       %2")
                         .arg(bank + 1)
                         .arg(QLatin1String(kVolts[bank])));
    lines += {QString(), QStringLiteral("CHIP  \"big\"  ASSIGNED TO AN: EP4CE115F29C7"), QString(),
              QStringLiteral("Pin Name/Usage               : Location  : Dir.   : I/O Standard "
                             "     : Voltage : I/O Bank  : User Assignment"),
              QString(109, u'-')};
    for (int i = 0; i < balls; ++i) {
        const int bank = (i / 7) % 8;
        const QString bankName = QStringLiteral("%1A").arg(bank + 1);
        QString line;
        if (i % 10 == 3) {
            line = Field(QStringLiteral("VCCIO%1").arg(bankName), 28) + Field(Location(i), 9)
                   + Field(QStringLiteral("power"), 6) + Field(QString(), 17)
                   + Field(QLatin1String(kVolts[bank]), 7) + Field(bankName, 9);
        } else if (i % 10 == 7) {
            line = Field(QStringLiteral("GND"), 28) + Field(Location(i), 9)
                   + Field(QStringLiteral("gnd"), 6) + Field(QString(), 17) + Field(QString(), 7)
                   + Field(QString(), 9);
        } else if (i % 5 < 2) {
            const QString name = i % 50 == 1 ? QStringLiteral("sig_%1(n)").arg(i - 1)
                                             : QStringLiteral("sig_%1").arg(i);
            line = Field(name, 28) + Field(Location(i), 9)
                   + Field(i % 2 ? QStringLiteral("input") : QStringLiteral("output"), 6)
                   + Field(QLatin1String(kStandards[bank]), 17) + Field(QString(), 7)
                   + Field(bankName, 9);
            line += QStringLiteral("Y");
            lines.append(line);
            continue;
        } else {
            line = Field(QStringLiteral("RESERVED_INPUT_WITH_WEAK_PULLUP"), 28)
                   + Field(Location(i), 9) + Field(QString(), 6) + Field(QString(), 17)
                   + Field(QString(), 7) + Field(bankName, 9);
        }
        lines.append(line + QStringLiteral("               "));
    }
    return lines;
}

// `swaps` signals of the report each moved a few balls on: onto another signal, an unused
// ball, a supply or a ground, in every bank.
PinTable SwapTable(const PinReport& report, int swaps)
{
    PinTable table(PinTable::kQsfColumns, 2);
    int row = 1;
    const int balls = static_cast<int>(report.balls.size());
    for (int i = 0; i < balls && row <= swaps; ++i) {
        const pinsync::ReportBall& ball = report.balls[static_cast<size_t>(i)];
        if (ball.userAssignment != QLatin1String("Y"))
            continue;
        table.SetRowCount(row + 2);
        table.SetCell(pinsync::kQsfPinColumn, row, ball.location);
        table.SetCell(pinsync::kQsfSignalColumn, row, ball.usage);
        table.SetCell(pinsync::kQsfNewPinColumn, row,
                      report.balls[static_cast<size_t>((i + 1 + row % 13) % balls)].location);
        ++row;
    }
    return table;
}

void ReadReport(benchmark::State& state)
{
    const QStringList lines = GenerateReport(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        PinReport report = pinsync::ReadPinReport(lines, QStringLiteral("big.pin"));
        benchmark::DoNotOptimize(report);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReadReport)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

void JudgeSwaps(benchmark::State& state)
{
    const PinReport report =
        pinsync::ReadPinReport(GenerateReport(3000), QStringLiteral("big.pin"));
    const pinsync::PackageData package = pinsync::PackageOfPinReport(report);
    const PinTable table = SwapTable(report, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto verdicts = pinsync::JudgeSwaps(table, package, {});
        benchmark::DoNotOptimize(verdicts);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(JudgeSwaps)->Arg(1000)->Unit(benchmark::kMillisecond);

// What the button does: the report read and the swaps judged, from lines in memory.
void ReadAndJudge(benchmark::State& state)
{
    const QStringList lines = GenerateReport(3000);
    const PinTable table =
        SwapTable(pinsync::ReadPinReport(lines, QStringLiteral("big.pin")), 1000);
    for (auto _ : state) {
        const pinsync::PackageData package =
            pinsync::PackageOfPinReport(pinsync::ReadPinReport(lines, QStringLiteral("big.pin")));
        auto verdicts = pinsync::JudgeSwaps(table, package, {});
        benchmark::DoNotOptimize(verdicts);
    }
}
BENCHMARK(ReadAndJudge)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    pinsync::bench::KeepFreedMemory();
    return pinsync::bench::RunBenchmarks(argc, argv);
}
