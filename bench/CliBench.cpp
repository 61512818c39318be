// pinsync-cli as a CI job runs it: the whole process of `swaps` with a pin report, from
// start to exit, on a generated board of 100,000 node lines whose FPGA has 3,000 balls.
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

constexpr int kBalls = 3000;
constexpr int kNodeLines = 100000;
constexpr int kPowerBalls = 300; // every tenth ball: VCCIO, VCCINT or GND
constexpr int kBanks = 8;

// Fifty BGA row names (no I, O, Q, S, X or Z) by sixty columns.
QString Ball(int index)
{
    static const QStringList rows = [] {
        const QString letters = QStringLiteral("ABCDEFGHJKLMNPRTUVWY");
        QStringList names;
        for (QChar letter : letters)
            names.append(QString(letter));
        for (int i = 0; names.size() < 50; ++i)
            names.append(QString(letters.at(i / letters.size())) + letters.at(i % letters.size()));
        return names;
    }();
    return rows.at(index / 60) + QString::number(index % 60 + 1);
}

bool IsPower(int ball)
{
    return ball % 10 == 9;
}

QString PowerNet(int ball)
{
    switch (ball / 10 % 3) {
    case 0:
        return QStringLiteral("VCC3V3");
    case 1:
        return QStringLiteral("VCC1V2");
    default:
        return QStringLiteral("GND");
    }
}

QString PowerUsage(int ball)
{
    switch (ball / 10 % 3) {
    case 0:
        return QStringLiteral("VCCIO%1 : %2 : power  :  : 3.3V : %1 :")
            .arg(ball * kBanks / kBalls + 1)
            .arg(Ball(ball));
    case 1:
        return QStringLiteral("VCCINT : %1 : power  :  : 1.2V :  :").arg(Ball(ball));
    default:
        return QStringLiteral("GND : %1 : gnd :  :  :  :").arg(Ball(ball));
    }
}

// The board routed every twentieth pair of neighbouring signals crossed.
int BoardBall(int ball)
{
    if (IsPower(ball) || ball % 20 > 1)
        return ball;
    return ball % 20 == 0 ? ball + 1 : ball - 1;
}

void Write(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(path));
}

// The board: a net per FPGA ball, signal nets with four more nodes, the power nets with the
// FPGA's balls, then nets of other parts until the node lines reach kNodeLines.
QString BoardNetlist()
{
    QString text = QStringLiteral("[\r\nU1\r\nFBGA3000\r\nFPGA\r\n]\r\n");
    int lines = 0;
    QMap<QString, QStringList> powerNodes;
    for (int ball = 0; ball < kBalls; ++ball) {
        if (IsPower(ball)) {
            powerNodes[PowerNet(ball)].append(QStringLiteral("U1-") + Ball(ball));
            continue;
        }
        text += QStringLiteral("(\r\nSIG_%1\r\nU1-%2\r\n").arg(ball).arg(Ball(BoardBall(ball)));
        for (int node = 0; node < 4; ++node)
            text += QStringLiteral("R%1-%2\r\n").arg(ball).arg(node + 1);
        text += QStringLiteral(")\r\n");
        lines += 5;
    }
    for (auto net = powerNodes.cbegin(); net != powerNodes.cend(); ++net) {
        text += QStringLiteral("(\r\n") + net.key() + QStringLiteral("\r\n");
        for (const QString& node : net.value())
            text += node + QStringLiteral("\r\n");
        text += QStringLiteral(")\r\n");
        lines += static_cast<int>(net.value().size());
    }
    for (int net = 0; lines < kNodeLines; ++net) {
        text += QStringLiteral("(\r\nNET_%1\r\n").arg(net);
        for (int node = 0; node < 5 && lines < kNodeLines; ++node, ++lines)
            text += QStringLiteral("C%1-%2\r\n").arg(net).arg(node + 1);
        text += QStringLiteral(")\r\n");
    }
    return text;
}

QString Assignments()
{
    QString text = QStringLiteral("set_global_assignment -name DEVICE FBGA3000\r\n");
    for (int ball = 0; ball < kBalls; ++ball) {
        if (IsPower(ball))
            continue;
        text += QStringLiteral("set_location_assignment PIN_%1 -to SIG_%2\r\n")
                    .arg(Ball(ball))
                    .arg(ball);
        text += QStringLiteral(
                    "set_instance_assignment -name IO_STANDARD \"3.3-V LVTTL\" -to SIG_%1\r\n")
                    .arg(ball);
    }
    return text;
}

QString PinReport()
{
    QString text = QStringLiteral(" -- Generated pin report for the pinsync-cli benchmark\r\n"
                                  " -- VCCIO         : bank supply:\r\n");
    for (int bank = 1; bank <= kBanks; ++bank)
        text += QStringLiteral(" --                  Bank %1:       3.3V\r\n").arg(bank);
    text += QStringLiteral(" -- GND           : ground.\r\n\r\n"
                           "CHIP  \"bench\"  ASSIGNED TO AN: FBGA3000\r\n\r\n"
                           "Pin Name/Usage : Location : Dir. : I/O Standard : Voltage : I/O "
                           "Bank : User Assignment\r\n"
                           "-------------------------------------------------------------\r\n");
    for (int ball = 0; ball < kBalls; ++ball) {
        if (IsPower(ball))
            text += PowerUsage(ball) + QStringLiteral("\r\n");
        else
            text +=
                QStringLiteral("SIG_%1 : %2 : %3 : 3.3-V LVTTL :  : %4 : Y\r\n")
                    .arg(ball)
                    .arg(Ball(ball), ball % 2 ? QStringLiteral("output") : QStringLiteral("input"))
                    .arg(ball * kBanks / kBalls + 1);
    }
    return text;
}

class Inputs {
public:
    Inputs()
    {
        Write(Path("board.net"), BoardNetlist());
        Write(Path("top.qsf"), Assignments());
        Write(Path("top.pin"), PinReport());
    }
    QString Path(const char* name) const { return m_folder.filePath(QLatin1String(name)); }

private:
    QTemporaryDir m_folder;
};

void BM_SwapsWithPinReport(benchmark::State& state)
{
    static const Inputs inputs;
    const QStringList arguments = {QStringLiteral("swaps"),  QStringLiteral("--netlist"),
                                   inputs.Path("board.net"), QStringLiteral("--designator"),
                                   QStringLiteral("U1"),     QStringLiteral("--constraints"),
                                   inputs.Path("top.qsf"),   QStringLiteral("--pin-report"),
                                   inputs.Path("top.pin"),   QStringLiteral("--format"),
                                   QStringLiteral("json")};
    qsizetype printed = 0;
    // The processes' own CPU time, user and system: what the wall time is on an idle machine.
    const auto childSeconds = [] {
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
               + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    const double cpuBefore = childSeconds();
    for (auto _ : state) {
        QProcess process;
        process.start(QStringLiteral(PINSYNC_CLI), arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            state.SkipWithError("pinsync-cli failed");
            break;
        }
        printed = process.readAllStandardOutput().size();
    }
    state.counters["json_bytes"] = static_cast<double>(printed);
    state.counters["process_cpu_ms"] =
        1000 * (childSeconds() - cpuBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SwapsWithPinReport)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    return pinsync::bench::RunBenchmarks(argc, argv);
}
