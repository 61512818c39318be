// The package data of the largest packages read, one benchmark per file kind: 2,892 balls
// written in each layout, read through the entry that tells the kind; and 1,000 swaps judged
// against each, the banks' voltages from the board's supply nets where the file states none.
// The target: under 50 ms each.
#include "core/TableColumns.h"
#include "formats/package/PackageFile.h"
#include "pinmap/SwapVerdicts.h"

#include "BenchSupport.h"

#include <QStringList>

namespace {

constexpr int kBalls = 2892;
constexpr int kBanks = 12;

// Ball rows as a BGA names them: A..Y without I, O, Q, S, X, then AA, AB, ...
QString RowName(int row)
{
    static const QString letters = QStringLiteral("ABCDEFGHJKLMNPRTUVWY");
    const QChar letter = letters.at(row % letters.size());
    return row < letters.size() ? QString(letter) : RowName(row / letters.size() - 1) + letter;
}

QString Location(int index)
{
    return RowName(index / 54) + QString::number(index % 54 + 1);
}

// What each ball is: one in ten a bank supply, one in ten ground, one in ten core power,
// the rest I/O in pairs, banks of consecutive balls.
struct Ball {
    QString location;
    enum { Io, Supply, Ground, Power } kind = Io;
    int bank = 0;
    int pair = 0;
    bool pLeg = false;
};

std::vector<Ball> Balls()
{
    std::vector<Ball> balls;
    int io = 0;
    for (int i = 0; i < kBalls; ++i) {
        Ball ball;
        ball.location = Location(i);
        ball.bank = 13 + i * kBanks / kBalls;
        if (i % 10 == 3)
            ball.kind = Ball::Supply;
        else if (i % 10 == 7)
            ball.kind = Ball::Ground;
        else if (i % 10 == 9)
            ball.kind = Ball::Power;
        else {
            ball.pair = io / 2 + 1;
            ball.pLeg = io % 2 == 0;
            ++io;
        }
        balls.push_back(ball);
    }
    // Every pair whole: a last lone leg becomes ground.
    if (io % 2 != 0) {
        for (auto ball = balls.rbegin(); ball != balls.rend(); ++ball) {
            if (ball->kind == Ball::Io) {
                ball->kind = Ball::Ground;
                break;
            }
        }
    }
    return balls;
}

QString AmdName(const Ball& ball)
{
    switch (ball.kind) {
    case Ball::Supply:
        return QStringLiteral("VCCO_%1").arg(ball.bank);
    case Ball::Ground:
        return QStringLiteral("GND");
    case Ball::Power:
        return QStringLiteral("VCCINT");
    case Ball::Io:
        break;
    }
    return QStringLiteral("IO_L%1%2_T%3%4_%5")
        .arg(ball.pair)
        .arg(QChar(ball.pLeg ? u'P' : u'N'))
        .arg(ball.pair % 4)
        .arg(ball.pair % 12 == 0 ? QStringLiteral("_MRCC") : QString())
        .arg(ball.bank);
}

QString AmdBank(const Ball& ball)
{
    return ball.kind == Ball::Ground || ball.kind == Ball::Power ? QStringLiteral("NA")
                                                                 : QString::number(ball.bank);
}

QStringList AmdText()
{
    QStringList lines = {
        QStringLiteral("Device/Package xcvu9pflga2892 1/1/2020 10:06:42"), QString(),
        QStringLiteral("Pin     Pin Name                  Memory Byte Group  Bank  "
                       "VCCAUX Group  Super Logic Region  I/O Type  No-Connect")};
    for (const Ball& ball : Balls()) {
        lines.append(ball.location.leftJustified(8) + AmdName(ball).leftJustified(26)
                     + QStringLiteral("NA                 ") + AmdBank(ball).leftJustified(6)
                     + QStringLiteral("NA            NA                  HP        NA"));
    }
    lines.append(QStringLiteral("Total Number of Pins, %1").arg(kBalls));
    return lines;
}

QStringList AmdCsv()
{
    QStringList lines = {
        QStringLiteral("Pin,Pin Name,Memory Byte Group,Bank,I/O Type,Super Logic Region")};
    for (const Ball& ball : Balls())
        lines.append(ball.location + u',' + AmdName(ball) + QStringLiteral(",NA,") + AmdBank(ball)
                     + QStringLiteral(",HP,SLR0"));
    return lines;
}

QStringList VivadoPorts()
{
    QStringList lines = {
        QStringLiteral("#"), QStringLiteral("# Vivado (TM) v2023.1"), QStringLiteral("#"),
        QStringLiteral("IO Bank,Pin Number,Site,Site Type,Min Trace Delay (ps),Max Trace Delay "
                       "(ps),Prohibit,Interface,Signal Name,Direction,DiffPair Type,DiffPair "
                       "Signal,IO Standard,Drive (mA),Slew Rate,Vcco,Board Signal,Board Voltage")};
    int index = 0;
    for (const Ball& ball : Balls()) {
        const QString bank = AmdBank(ball) == u"NA" ? QString() : AmdBank(ball);
        QString signal;
        if (ball.kind == Ball::Io)
            signal = QStringLiteral("data_%1,INOUT,,,LVCMOS18,8,SLOW,1.800").arg(index++);
        else
            signal = QStringLiteral(",,,,,,,");
        lines.append(bank + u',' + ball.location + QStringLiteral(",IOB_X0Y%1,").arg(index)
                     + AmdName(ball) + QStringLiteral(",,,,,") + signal + u','
                     + (ball.kind == Ball::Supply ? QStringLiteral(",1.8") : QStringLiteral(",")));
    }
    return lines;
}

// Four packages, the largest bonding every pad.
QStringList LatticePinout()
{
    QStringList lines = {
        QStringLiteral("# Pin Out For LFE5UM-85,,,,,,,,,,"), QStringLiteral(",,,,,,,,,,"),
        QStringLiteral("PAD,Pin/Ball Function,Bank,Dual Function,Differential,High "
                       "Speed,DQS,CABGA2892,CABGA756,CABGA554,CABGA381")};
    int pad = 1;
    for (const Ball& ball : Balls()) {
        QString row = QString::number(pad++) + u',';
        switch (ball.kind) {
        case Ball::Supply:
            row += QStringLiteral("VCCIO%1,%1,-,-,-,-").arg(ball.bank);
            break;
        case Ball::Ground:
            row += QStringLiteral("VSS,-,-,-,-,-");
            break;
        case Ball::Power:
            row += QStringLiteral("VCC,-,-,-,-,-");
            break;
        case Ball::Io: {
            const QString name = QStringLiteral("PL%1%2").arg(ball.pair);
            row += name.arg(QChar(ball.pLeg ? u'A' : u'B')) + u',' + QString::number(ball.bank)
                   + (ball.pair % 12 == 0 ? QStringLiteral(",PCLKT0_0,") : QStringLiteral(",-,"))
                   + (ball.pLeg ? QStringLiteral("True_OF_") + name.arg(QChar(u'B'))
                                : QStringLiteral("Comp_OF_") + name.arg(QChar(u'A')))
                   + QStringLiteral(",TRUE,LDQ%1").arg(ball.pair / 6);
            break;
        }
        }
        row += u',' + ball.location;
        for (int package = 1; package < 4; ++package)
            row += pad % (package + 1) == 0 ? u',' + ball.location : QStringLiteral(",-");
        lines.append(row);
    }
    return lines;
}

QStringList QuartusReport()
{
    QStringList lines = {QStringLiteral(" -- VCCIO         : I/O supply"),
                         QStringLiteral(" --                  Bank 3A:       3.3V"),
                         QString(),
                         QStringLiteral("CHIP  \"big\"  ASSIGNED TO AN: 5AGXFB7K4F40I5"),
                         QString(),
                         QStringLiteral("Pin Name/Usage               : Location  : Dir.   : I/O "
                                        "Standard      : Voltage : I/O Bank  : User Assignment"),
                         QString(109, u'-')};
    int index = 0;
    for (const Ball& ball : Balls()) {
        const QString bank = QStringLiteral("%1A").arg(ball.bank);
        QString name;
        QString direction;
        QString standard;
        QString voltage;
        QString user;
        switch (ball.kind) {
        case Ball::Supply:
            name = QStringLiteral("VCCIO") + bank;
            direction = QStringLiteral("power");
            voltage = QStringLiteral("2.5V");
            break;
        case Ball::Ground:
            name = QStringLiteral("GND");
            direction = QStringLiteral("gnd");
            break;
        case Ball::Power:
            name = QStringLiteral("VCCINT");
            direction = QStringLiteral("power");
            voltage = QStringLiteral("0.9V");
            break;
        case Ball::Io:
            name = ball.pLeg ? QStringLiteral("sig_%1").arg(index)
                             : QStringLiteral("sig_%1(n)").arg(index - 1);
            ++index;
            direction = QStringLiteral("input");
            standard = QStringLiteral("LVDS");
            user = QStringLiteral("Y");
            break;
        }
        lines.append(name.leftJustified(28) + QStringLiteral(" : ") + ball.location.leftJustified(9)
                     + QStringLiteral(" : ") + direction.leftJustified(6) + QStringLiteral(" : ")
                     + standard.leftJustified(17) + QStringLiteral(" : ") + voltage.leftJustified(7)
                     + QStringLiteral(" : ") + bank.leftJustified(9) + QStringLiteral(" : ")
                     + user);
    }
    return lines;
}

void Read(benchmark::State& state, const QStringList& lines, const QString& package)
{
    for (auto _ : state) {
        pinsync::PackageData data = pinsync::ReadPackageData(lines, QStringLiteral("big"), package);
        if (data.balls.size() != kBalls || data.Ball(u"A1")->partner != u"A2")
            state.SkipWithError("the generated file was not read as written");
        benchmark::DoNotOptimize(data);
    }
    state.SetItemsProcessed(state.iterations() * kBalls);
}

void ReadAmdText(benchmark::State& state)
{
    Read(state, AmdText(), QString());
}
BENCHMARK(ReadAmdText)->Unit(benchmark::kMillisecond);

void ReadAmdCsv(benchmark::State& state)
{
    Read(state, AmdCsv(), QString());
}
BENCHMARK(ReadAmdCsv)->Unit(benchmark::kMillisecond);

void ReadVivadoPortTable(benchmark::State& state)
{
    Read(state, VivadoPorts(), QString());
}
BENCHMARK(ReadVivadoPortTable)->Unit(benchmark::kMillisecond);

void ReadLatticePinout(benchmark::State& state)
{
    Read(state, LatticePinout(), QStringLiteral("CABGA2892"));
}
BENCHMARK(ReadLatticePinout)->Unit(benchmark::kMillisecond);

void ReadQuartusReport(benchmark::State& state)
{
    Read(state, QuartusReport(), QString());
}
BENCHMARK(ReadQuartusReport)->Unit(benchmark::kMillisecond);

// The QSF table of a design that places a signal on every user I/O of the package, 2.5 V
// single-ended, with 500 pairs of far-apart balls exchanged by the board: 1,000 swaps.
pinsync::PinTable SwapTable(const pinsync::PackageData& package)
{
    pinsync::PinTable table(pinsync::PinTable::kQsfColumns);
    table.SetHeaders(pinsync::QsfTableHeaders());
    std::vector<int> rows;
    for (const pinsync::PackageBall& ball : package.balls) {
        if (ball.role == pinsync::BallRole::UserIo)
            rows.push_back(
                table.AppendRecord({QString(), ball.location, QStringLiteral("s_") + ball.location,
                                    QString(), QString()}));
    }
    const size_t step = rows.size() / 1000;
    for (size_t pair = 0; pair < 500; ++pair) {
        const int a = rows[pair * step];
        const int b = rows[rows.size() - 1 - pair * step];
        table.SetCell(pinsync::kQsfNewPinColumn, a, table.Cell(pinsync::kQsfPinColumn, b));
        table.SetCell(pinsync::kQsfNewPinColumn, b, table.Cell(pinsync::kQsfPinColumn, a));
    }
    return table;
}

// The board's supply nets: every bank's supply balls on "+2V5".
pinsync::BoardNets SupplyNets(const pinsync::PackageData& package)
{
    pinsync::BoardNets board;
    for (const pinsync::PackageBall& ball : package.balls) {
        if (ball.role == pinsync::BallRole::BankSupply)
            board.netsOfBall[ball.location.toUpper()].append(QStringLiteral("+2V5"));
    }
    return board;
}

void Judge(benchmark::State& state, const QStringList& lines, const QString& packageName)
{
    const pinsync::PackageData package =
        pinsync::ReadPackageData(lines, QStringLiteral("big"), packageName);
    const pinsync::PinTable table = SwapTable(package);
    const pinsync::BoardNets board = SupplyNets(package);
    std::vector<pinsync::IoStandards::Setting> settings;
    for (int row = 1; row + 1 < table.RowCount(); ++row)
        settings.emplace_back(table.Cell(pinsync::kQsfSignalColumn, row),
                              QStringLiteral("LVCMOS25"));
    const pinsync::SwapJudgeInputs inputs{pinsync::IoStandards(std::move(settings)), {}, &board};
    for (auto _ : state) {
        auto verdicts = pinsync::JudgeSwaps(table, package, inputs);
        if (verdicts.size() != 1000)
            state.SkipWithError("not every swap was judged");
        benchmark::DoNotOptimize(verdicts);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

void JudgeAmdText(benchmark::State& state)
{
    Judge(state, AmdText(), QString());
}
BENCHMARK(JudgeAmdText)->Unit(benchmark::kMillisecond);

void JudgeVivadoPortTable(benchmark::State& state)
{
    Judge(state, VivadoPorts(), QString());
}
BENCHMARK(JudgeVivadoPortTable)->Unit(benchmark::kMillisecond);

void JudgeLatticePinout(benchmark::State& state)
{
    Judge(state, LatticePinout(), QStringLiteral("CABGA2892"));
}
BENCHMARK(JudgeLatticePinout)->Unit(benchmark::kMillisecond);

void JudgeQuartusReport(benchmark::State& state)
{
    Judge(state, QuartusReport(), QString());
}
BENCHMARK(JudgeQuartusReport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    pinsync::bench::KeepFreedMemory();
    return pinsync::bench::RunBenchmarks(argc, argv);
}
