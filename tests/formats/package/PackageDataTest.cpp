// The package data of each file kind, read from fixtures in the vendors' layouts and from the
// real Lattice pinout kept beside the project. The counts each test compares with are made
// from the file's lines by plain splitting, apart from the readers.
#include "formats/package/PackageData.h"
#include "core/TextFile.h"
#include "core/U_parsstrings.h"
#include "core/UserError.h"
#include "formats/package/AmdPackageFile.h"
#include "formats/package/PackageFile.h"

#include "TestSupport.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace pinsync {
namespace {

using test::CorpusPath;
using test::DataPath;

QStringList FixtureLines(const QString& name)
{
    return LoadLines(DataPath(QStringLiteral("package/") + name)).lines;
}

// What a file holds, counted from its rows as written.
struct Counts {
    int balls = 0;
    int userIo = 0;
    int pairs = 0; // pairs with both legs bonded
    int banks = 0; // banks named by a ball
    int supplies = 0;
    bool operator==(const Counts&) const = default;
};

void PrintTo(const Counts& c, std::ostream* os)
{
    *os << "balls " << c.balls << ", user I/O " << c.userIo << ", pairs " << c.pairs << ", banks "
        << c.banks << ", supplies " << c.supplies;
}

// A row as a file writes it: the ball, the pin name, the bank field, and the pair it belongs
// to with its leg (empty when none).
struct Row {
    QString ball;
    QString name;
    QString bank;
    QString pairKey;
    bool pLeg = false;
};

Counts CountRows(const QList<Row>& rows, const std::function<bool(const Row&)>& isIo,
                 const std::function<bool(const Row&)>& isSupply)
{
    Counts counts;
    QSet<QString> banks;
    QSet<QString> pLegs;
    QSet<QString> nLegs;
    for (const Row& row : rows) {
        ++counts.balls;
        if (isIo(row))
            ++counts.userIo;
        if (isSupply(row))
            ++counts.supplies;
        if (!row.bank.isEmpty() && row.bank != u"NA" && row.bank != u"-")
            banks.insert(row.bank);
        if (!row.pairKey.isEmpty())
            (row.pLeg ? pLegs : nLegs).insert(row.pairKey);
    }
    counts.banks = static_cast<int>(banks.size());
    counts.pairs = static_cast<int>(pLegs.intersect(nLegs).size());
    return counts;
}

// AMD rows: "IO_L<n>P_..._<bank>" is pair n of the bank.
Counts CountAmdRows(const QList<Row>& rows)
{
    static const QRegularExpression pair(QStringLiteral("^IO_L(\\d+)([PN])_.*_(\\d+)$"));
    QList<Row> keyed = rows;
    for (Row& row : keyed) {
        const QRegularExpressionMatch match = pair.match(row.name);
        if (match.hasMatch()) {
            row.pairKey = match.captured(3) + u'/' + match.captured(1);
            row.pLeg = match.captured(2) == u"P";
        }
    }
    return CountRows(
        keyed, [](const Row& row) { return row.name.startsWith(u"IO_"); },
        [](const Row& row) { return row.name.startsWith(u"VCCO_"); });
}

Counts CountOf(const PackageData& data)
{
    Counts counts;
    counts.balls = static_cast<int>(data.balls.size());
    for (const PackageBall& ball : data.balls) {
        if (ball.role == BallRole::UserIo)
            ++counts.userIo;
        if (ball.leg == PairLeg::P && !ball.partner.isEmpty())
            ++counts.pairs;
    }
    for (const PackageBank& bank : data.banks) {
        if (!data.BallsOfBank(bank.name).isEmpty())
            ++counts.banks;
        counts.supplies += static_cast<int>(data.SupplyBallsOfBank(bank.name).size());
    }
    return counts;
}

// Every pair's legs name each other, one P and one N.
void ExpectPairsMatch(const PackageData& data)
{
    for (const PackageBall& ball : data.balls) {
        if (ball.partner.isEmpty())
            continue;
        SCOPED_TRACE(ball.location.toStdString());
        const PackageBall* partner = data.Ball(ball.partner);
        ASSERT_NE(partner, nullptr);
        EXPECT_EQ(partner->partner, ball.location);
        EXPECT_NE(partner->leg, ball.leg);
        EXPECT_NE(partner->leg, PairLeg::None);
    }
}

// A Lattice pinout's rows in one package column: the bonded pads.
QList<Row> LatticeRows(const QStringList& lines, const QString& package)
{
    QList<Row> rows;
    int column = -1;
    QHash<QString, QString> ballOfPad;
    QList<QStringList> bonded;
    for (const QString& line : lines) {
        const QStringList fields = line.split(u',');
        if (fields.front() == u"PAD") {
            column = static_cast<int>(fields.indexOf(package));
            continue;
        }
        if (column < 0 || fields.size() <= column || fields.at(column) == u"-")
            continue;
        bonded.append(fields);
    }
    for (const QStringList& fields : bonded) {
        Row row;
        row.ball = fields.at(column);
        row.name = fields.at(1);
        row.bank = fields.at(2);
        const QString differential = fields.at(4);
        if (differential.startsWith(u"True_OF_")) {
            row.pairKey = row.name + u'/' + differential.mid(8);
            row.pLeg = true;
        } else if (differential.startsWith(u"Comp_OF_")) {
            row.pairKey = differential.mid(8) + u'/' + row.name;
        }
        rows.append(row);
    }
    return rows;
}

Counts CountLatticeRows(const QStringList& lines, const QString& package)
{
    static const QRegularExpression io(QStringLiteral("^P[TBLR]\\d+[A-D]$"));
    return CountRows(
        LatticeRows(lines, package), [](const Row& row) { return io.match(row.name).hasMatch(); },
        [](const Row& row) { return row.name.startsWith(u"VCCIO"); });
}

TEST(PackageDataTest, AmdSevenSeriesText)
{
    const QStringList lines = FixtureLines(QStringLiteral("xc7a35t_two_banks_pkg.txt"));
    QList<Row> rows;
    for (const QString& line : lines) {
        const QStringList words = line.simplified().split(u' ');
        if (words.size() == 8 && words.front() != u"Pin")
            rows.append(Row{words.at(0), words.at(1), words.at(3), {}, false});
    }
    const PackageData data =
        LoadPackageData(DataPath(QStringLiteral("package/xc7a35t_two_banks_pkg.txt")));
    EXPECT_EQ(data.kind, PackageFileKind::AmdPackageText);
    EXPECT_EQ(data.device, QStringLiteral("xc7a35t"));
    EXPECT_EQ(data.package, QStringLiteral("fgg484"));
    EXPECT_EQ(CountOf(data), CountAmdRows(rows));
    ExpectPairsMatch(data);

    // The P leg's partner is its N leg of the same bank, whatever their dual functions.
    const PackageBall* mosi = data.Ball(u"j1");
    ASSERT_NE(mosi, nullptr);
    EXPECT_EQ(mosi->location, QStringLiteral("J1"));
    EXPECT_EQ(mosi->function, QStringLiteral("IO_L1P_T0_D00_MOSI_14"));
    EXPECT_EQ(mosi->role, BallRole::UserIo);
    EXPECT_EQ(mosi->bank, QStringLiteral("14"));
    EXPECT_EQ(mosi->ioType, QStringLiteral("HR"));
    EXPECT_EQ(mosi->leg, PairLeg::P);
    EXPECT_EQ(mosi->partner, QStringLiteral("J2"));
    EXPECT_TRUE(mosi->configuration);
    EXPECT_FALSE(mosi->clockCapable);
    EXPECT_EQ(mosi->line, 18);
    // Pair 1 of bank 35 is another pair than pair 1 of bank 14.
    EXPECT_EQ(data.Ball(u"B1")->partner, QStringLiteral("A1"));
    EXPECT_TRUE(data.Ball(u"E2")->clockCapable);
    EXPECT_TRUE(data.Ball(u"K2")->vref);
    EXPECT_TRUE(data.Ball(u"K2")->configuration);
    EXPECT_TRUE(data.Ball(u"D1")->dqs);
    EXPECT_EQ(data.Ball(u"G1")->leg, PairLeg::None);
    EXPECT_TRUE(data.Ball(u"G1")->partner.isEmpty());

    QStringList supplies;
    for (int index : data.SupplyBallsOfBank(u"35"))
        supplies.append(data.balls.at(index).location);
    EXPECT_EQ(supplies, QStringList({QStringLiteral("H1"), QStringLiteral("H2")}));
    EXPECT_EQ(data.BallsOfBank(u"14").size(), 8);
    EXPECT_TRUE(data.BallsOfBank(u"99").isEmpty());
    // The package file states no voltages.
    for (const PackageBank& bank : data.banks)
        EXPECT_FALSE(bank.millivolts.has_value()) << bank.name.toStdString();
    EXPECT_EQ(data.Ball(u"ZZ9"), nullptr);
}

TEST(PackageDataTest, AmdUltraScaleCsv)
{
    const QStringList lines = FixtureLines(QStringLiteral("xcku040_ultrascale_pkg.csv"));
    QList<Row> rows;
    for (const QString& line : lines) {
        const QStringList fields = line.split(u',');
        if (fields.size() == 6 && fields.front() != u"Pin" && !line.startsWith(u"Device")
            && !line.startsWith(u"Total"))
            rows.append(Row{fields.at(0), fields.at(1), fields.at(3), {}, false});
    }
    const PackageData data = ReadPackageData(lines, QStringLiteral("ku.csv"));
    EXPECT_EQ(data.kind, PackageFileKind::AmdPackageCsv);
    EXPECT_EQ(data.device, QStringLiteral("xcku040"));
    EXPECT_EQ(data.package, QStringLiteral("ffva1156"));
    EXPECT_EQ(CountOf(data), CountAmdRows(rows));
    ExpectPairsMatch(data);
    EXPECT_EQ(data.Ball(u"A2")->partner, QStringLiteral("A3"));
    EXPECT_TRUE(data.Ball(u"A2")->dqs);
    EXPECT_TRUE(data.Ball(u"A4")->clockCapable);
    EXPECT_TRUE(data.Ball(u"B4")->clockCapable);
    EXPECT_TRUE(data.Ball(u"A7")->configuration);
    EXPECT_EQ(data.Ball(u"A7")->partner, QStringLiteral("A8"));
    EXPECT_EQ(data.Ball(u"B2")->ioType, QStringLiteral("HD"));
    EXPECT_EQ(data.Ball(u"C1")->role, BallRole::Transceiver);
    EXPECT_EQ(data.Ball(u"C2")->role, BallRole::Transceiver);
    EXPECT_EQ(data.Ball(u"C3")->role, BallRole::Power);
    EXPECT_EQ(data.Ball(u"C4")->role, BallRole::Analog);
    EXPECT_EQ(data.Ball(u"C6")->role, BallRole::Dedicated);
    EXPECT_EQ(data.Ball(u"C7")->role, BallRole::NoConnect);
    EXPECT_EQ(data.SupplyBallsOfBank(u"84").size(), 2);
}

TEST(PackageDataTest, VivadoPortTableWithBoardVoltages)
{
    const QStringList lines = FixtureLines(QStringLiteral("vivado_ports_vcco.csv"));
    const PackageData data = ReadPackageData(lines, QStringLiteral("io.csv"));
    EXPECT_EQ(data.kind, PackageFileKind::VivadoPortTable);

    // The rows with a pin number, counted from the text (the quoted interface holds a comma
    // of its own, and the unplaced port has none).
    QList<Row> rows;
    for (const QString& line : lines) {
        if (line.startsWith(u'#') || line.startsWith(u"IO Bank"))
            continue;
        const QStringList fields = SplitDelimited(line, u',', u'"', true);
        if (fields.size() > 3 && !fields.at(1).isEmpty())
            rows.append(Row{fields.at(1), fields.at(3), fields.at(0), {}, false});
    }
    EXPECT_EQ(CountOf(data), CountAmdRows(rows));
    ExpectPairsMatch(data);

    EXPECT_EQ(data.BankMillivolts(u"34"), 3300);
    EXPECT_EQ(data.BankMillivolts(u"35"), 1800);
    EXPECT_EQ(data.BankMillivolts(u"0"), std::nullopt);
    ASSERT_NE(data.Bank(u"35"), nullptr);
    EXPECT_EQ(data.Bank(u"35")->voltageLine, 18);

    const PackageBall* positive = data.Ball(u"c4");
    ASSERT_NE(positive, nullptr);
    EXPECT_EQ(positive->signal, QStringLiteral("hdmi_d0_p"));
    EXPECT_EQ(positive->ioStandard, QStringLiteral("LVDS_25"));
    EXPECT_EQ(positive->signalLeg, PairLeg::P);
    EXPECT_EQ(positive->pairSignal, QStringLiteral("hdmi_d0_n"));
    EXPECT_EQ(positive->partner, QStringLiteral("B4"));
    EXPECT_EQ(data.Ball(u"B4")->signalLeg, PairLeg::N);
    EXPECT_EQ(data.Ball(u"E3")->signal, QStringLiteral("clk"));
    EXPECT_TRUE(data.Ball(u"E3")->clockCapable);
    EXPECT_EQ(data.Ball(u"U9")->signal, QStringLiteral("sw[0]"));
    EXPECT_TRUE(data.Ball(u"R7")->signal.isEmpty());
    EXPECT_EQ(data.Ball(u"H10")->role, BallRole::Dedicated);
}

TEST(PackageDataTest, LatticePinoutOfTwoPackages)
{
    const QStringList lines = FixtureLines(QStringLiteral("lattice_two_packages.csv"));
    EXPECT_EQ(PackageVariants(lines, QStringLiteral("l.csv")),
              QStringList({QStringLiteral("CABGA256"), QStringLiteral("TQFP144")}));
    for (const char* package : {"CABGA256", "TQFP144"}) {
        SCOPED_TRACE(package);
        const PackageData data =
            ReadPackageData(lines, QStringLiteral("l.csv"), QString::fromLatin1(package).toLower());
        EXPECT_EQ(data.kind, PackageFileKind::LatticePinout);
        EXPECT_EQ(data.package, QString::fromLatin1(package));
        EXPECT_EQ(data.device, QStringLiteral("LFE5U-12"));
        EXPECT_EQ(CountOf(data), CountLatticeRows(lines, QString::fromLatin1(package)));
        ExpectPairsMatch(data);
    }

    const PackageData bga =
        ReadPackageData(lines, QStringLiteral("l.csv"), QStringLiteral("CABGA256"));
    const PackageBall* pll = bga.Ball(u"c2");
    ASSERT_NE(pll, nullptr);
    EXPECT_EQ(pll->function, QStringLiteral("PL2A"));
    EXPECT_EQ(pll->dualFunction, QStringLiteral("ULC_GPLL0T_IN"));
    EXPECT_EQ(pll->bank, QStringLiteral("7"));
    EXPECT_EQ(pll->leg, PairLeg::P);
    EXPECT_EQ(pll->partner, QStringLiteral("C1"));
    EXPECT_TRUE(pll->clockCapable);
    EXPECT_EQ(bga.Ball(u"C1")->leg, PairLeg::N);
    EXPECT_TRUE(bga.Ball(u"D3")->vref);
    EXPECT_TRUE(bga.Ball(u"D3")->dqs);
    EXPECT_TRUE(bga.Ball(u"D2")->dqs);
    EXPECT_TRUE(bga.Ball(u"E2")->clockCapable);
    EXPECT_TRUE(bga.Ball(u"G3")->clockCapable);
    EXPECT_TRUE(bga.Ball(u"H3")->configuration);
    EXPECT_TRUE(bga.Ball(u"H2")->configuration);
    EXPECT_FALSE(bga.Ball(u"F3")->configuration);
    EXPECT_EQ(bga.Ball(u"J3")->role, BallRole::Dedicated);
    EXPECT_EQ(bga.Ball(u"J2")->role, BallRole::Dedicated);
    EXPECT_EQ(bga.Ball(u"A1")->role, BallRole::BankSupply);
    EXPECT_EQ(bga.Ball(u"K1")->role, BallRole::Power);
    EXPECT_EQ(bga.Ball(u"K2")->role, BallRole::Ground);
    EXPECT_EQ(bga.Ball(u"L1")->role, BallRole::NoConnect);
    EXPECT_EQ(bga.Ball(u"L2")->role, BallRole::Reserved);
    EXPECT_EQ(bga.SupplyBallsOfBank(u"7").size(), 2);

    // In the QFP the N leg of PL5A is not bonded: the P leg keeps its leg, without a partner.
    const PackageData qfp =
        ReadPackageData(lines, QStringLiteral("l.csv"), QStringLiteral("TQFP144"));
    const PackageBall* lone = qfp.Ball(u"3");
    ASSERT_NE(lone, nullptr);
    EXPECT_EQ(lone->function, QStringLiteral("PL5A"));
    EXPECT_EQ(lone->leg, PairLeg::P);
    EXPECT_TRUE(lone->partner.isEmpty());
    EXPECT_EQ(qfp.Ball(u"F3"), nullptr);
}

TEST(PackageDataTest, LatticeChoiceOfPackage)
{
    const QStringList lines = FixtureLines(QStringLiteral("lattice_two_packages.csv"));
    struct Case {
        const char* package;
        const char* text;
    };
    const Case cases[] = {
        {"", "в файле несколько корпусов, выберите один "
             "из них: CABGA256, TQFP144"},
        {"CSFBGA285", "корпуса CSFBGA285 в файле нет; в "
                      "нём есть: CABGA256, TQFP144"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.package);
        const UserError error = test::ErrorOf(
            [&] { ReadPackageData(lines, QStringLiteral("l.csv"), QString::fromUtf8(c.package)); });
        EXPECT_EQ(error.text(), QString::fromUtf8(c.text));
        EXPECT_EQ(error.line(), 5);
    }
    // A file of one package needs no choice.
    QStringList single;
    for (const QString& line : lines)
        single.append(line.section(u',', 0, 7));
    EXPECT_EQ(ReadPackageData(single, QStringLiteral("one.csv")).package,
              QStringLiteral("CABGA256"));
}

TEST(PackageDataTest, RealLatticePinoutInEveryPackage)
{
    const QString path = CorpusPath(QStringLiteral("pinouts/ECP5U85Pinout.csv"));
    if (!QFileInfo::exists(path))
        GTEST_SKIP() << "no corpus at " << path.toStdString();
    const QStringList lines = LoadLines(path).lines;
    const QStringList packages = LoadPackageVariants(path);
    EXPECT_EQ(packages, QStringList({QStringLiteral("CABGA756"), QStringLiteral("CABGA554"),
                                     QStringLiteral("CABGA381"), QStringLiteral("CSFBGA285")}));
    for (const QString& package : packages) {
        SCOPED_TRACE(package.toStdString());
        const PackageData data = LoadPackageData(path, package);
        EXPECT_EQ(data.device, QStringLiteral("ECP5U-85"));
        const Counts counts = CountLatticeRows(lines, package);
        EXPECT_EQ(CountOf(data), counts);
        EXPECT_GT(counts.pairs, 10);
        ExpectPairsMatch(data);
        // Every bank of user I/O has its supply balls in this package.
        for (const PackageBank& bank : data.banks) {
            const QList<int>& balls = data.BallsOfBank(bank.name);
            const bool hasIo = std::any_of(balls.cbegin(), balls.cend(), [&](int index) {
                return data.balls.at(index).role == BallRole::UserIo;
            });
            if (hasIo) {
                EXPECT_FALSE(data.SupplyBallsOfBank(bank.name).isEmpty())
                    << bank.name.toStdString();
            }
        }
    }
    // The ulx3s board's FPGA package: its clock input and a flash pin.
    const PackageData board = LoadPackageData(path, QStringLiteral("CABGA381"));
    ASSERT_NE(board.Ball(u"G2"), nullptr);
    EXPECT_EQ(board.Ball(u"G2")->role, BallRole::UserIo);
}

TEST(PackageDataTest, QuartusReportAsPackage)
{
    const PackageData data =
        LoadPackageData(DataPath(QStringLiteral("pinreport/bga_named_banks.pin")));
    EXPECT_EQ(data.kind, PackageFileKind::QuartusPinReport);
    EXPECT_EQ(data.device, QStringLiteral("5CEBA4F23C7"));
    struct Case {
        const char* ball;
        BallRole role;
        const char* bank;
        const char* signal;
    };
    const Case cases[] = {
        {"A1", BallRole::Ground, "", ""},
        {"A2", BallRole::UserIo, "3A", "clk_in"},
        {"A5", BallRole::UserIo, "3A", ""}, // an unused I/O is an I/O
        {"A6", BallRole::BankSupply, "3A", ""},
        {"D1", BallRole::NoConnect, "", ""},
        {"D2", BallRole::Reserved, "", ""},
        {"D3", BallRole::Power, "", ""},
        {"D4", BallRole::Dedicated, "3A", ""},
        {"D5", BallRole::UserIo, "3A", ""}, // serving the configuration
        {"C6", BallRole::UserIo, "4A", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ball);
        const PackageBall* ball = data.Ball(QString::fromLatin1(c.ball).toLower());
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(ball->role, c.role);
        EXPECT_EQ(ball->bank, QString::fromLatin1(c.bank));
        EXPECT_EQ(ball->signal, QString::fromLatin1(c.signal));
    }
    EXPECT_TRUE(data.Ball(u"D5")->configuration);
    // What the compile did with a ball: the signal's direction, parked I/Os, supply voltages.
    EXPECT_EQ(data.Ball(u"A2")->direction, QStringLiteral("input"));
    EXPECT_TRUE(data.Ball(u"A5")->unusedIo);
    EXPECT_TRUE(data.Ball(u"C6")->unusedIo);
    EXPECT_FALSE(data.Ball(u"A2")->unusedIo);
    EXPECT_EQ(data.Ball(u"D3")->supplyMillivolts, 1100);
    EXPECT_EQ(data.Ball(u"A6")->supplyMillivolts, 3300);
    EXPECT_FALSE(data.everyPairNamed);
    EXPECT_EQ(data.Ball(u"B2")->leg, PairLeg::P);
    EXPECT_EQ(data.Ball(u"B2")->partner, QStringLiteral("B3"));
    EXPECT_EQ(data.Ball(u"B3")->leg, PairLeg::N);
    EXPECT_EQ(data.Ball(u"B3")->signal, QStringLiteral("tx"));
    EXPECT_EQ(data.Ball(u"B3")->ioStandard, QStringLiteral("LVDS"));
    ExpectPairsMatch(data);
    EXPECT_EQ(data.BankMillivolts(u"3b"), 2500);
    EXPECT_EQ(data.BankMillivolts(u"6A"), 2500); // from its VCCIO ball
    EXPECT_EQ(data.BankMillivolts(u"2A"), std::nullopt);
    EXPECT_EQ(data.SupplyBallsOfBank(u"6A").size(), 1);
}

// Two "(n)" balls of one name: the first pairs with the positive leg, the second stays
// without a pair instead of taking the positive leg's partner away.
TEST(PackageDataTest, QuartusRepeatedNegativeLegPairsOnce)
{
    const QStringList lines = {
        QStringLiteral("CHIP  \"top\"  ASSIGNED TO AN: EP4CE10F17C8"),
        QStringLiteral("Pin Name/Usage : Location : Dir. : I/O Standard : Voltage : I/O Bank : "
                       "User Assignment"),
        QStringLiteral("tx : A1 : output : LVDS : : 3 : Y"),
        QStringLiteral("tx(n) : A2 : output : LVDS : : 3 : Y"),
        QStringLiteral("tx(n) : A3 : output : LVDS : : 3 : Y"),
    };
    const PackageData data = ReadPackageData(lines, QStringLiteral("r.pin"));
    EXPECT_EQ(data.Ball(u"A1")->partner, QStringLiteral("A2"));
    EXPECT_EQ(data.Ball(u"A2")->partner, QStringLiteral("A1"));
    EXPECT_EQ(data.Ball(u"A3")->leg, PairLeg::None);
    EXPECT_TRUE(data.Ball(u"A3")->partner.isEmpty());
    ExpectPairsMatch(data);
}

TEST(PackageDataTest, KindToldByContent)
{
    struct Case {
        const char* what;
        QStringList lines;
        std::optional<PackageFileKind> kind;
    };
    const Case cases[] = {
        {"7 series head with run-together words",
         {QStringLiteral("Device/Package xc7s6cpga196 1/1/2020 1:00:00"), QString(),
          QStringLiteral("Pin PinName MemoryByteGroup Bank VCCAUXGroup SuperLogicRegion "
                         "I/OType No-Connect")},
         PackageFileKind::AmdPackageText},
        {"7 series head without the device line",
         {QStringLiteral("Pin   Pin Name   Bank")},
         PackageFileKind::AmdPackageText},
        {"UltraScale CSV after its device line",
         {QStringLiteral("Device/Package xcvu9pflga2104,,,,,"),
          QStringLiteral("Pin,Pin Name,Memory Byte Group,Bank,I/O Type,Super Logic Region")},
         PackageFileKind::AmdPackageCsv},
        {"port table after its comments",
         {QStringLiteral("#"), QStringLiteral("IO Bank,Pin Number,Site,Site Type,Signal Name")},
         PackageFileKind::VivadoPortTable},
        {"Lattice pinout after a quoted comment",
         {QStringLiteral("\"# Revised, 2015\",,,"),
          QStringLiteral("PADN,Pin/Ball Function,Bank,Dual Function,Differential,QFN72")},
         PackageFileKind::LatticePinout},
        {"pin report",
         {QStringLiteral(" -- Copyright (C) 2022")},
         PackageFileKind::QuartusPinReport},
        {"a netlist", {QStringLiteral("("), QStringLiteral("CLK")}, std::nullopt},
        {"a pin-assignment CSV",
         {QStringLiteral("To,Location"), QStringLiteral("led,PIN_A1")},
         std::nullopt},
        {"nothing", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DetectPackageFileKind(c.lines), c.kind);
    }
}

TEST(PackageDataTest, AmdDeviceAndPackageNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {"xc7a100tfgg484", "xc7a100t/fgg484"},
        {"xc7a35tcpg236", "xc7a35t/cpg236"},
        {"xczu9egffvb1156", "xczu9eg/ffvb1156"},
        {"xcku040ffva1156", "xcku040/ffva1156"},
        {"xc7z020clg400", "xc7z020/clg400"},
        {"xc7s6cpga196", "xc7s6/cpga196"},
        {"unnamed", "unnamed/"},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        QString device;
        QString package;
        SplitAmdDeviceName(QString::fromLatin1(name), device, package);
        EXPECT_EQ(device + u'/' + package, QString::fromLatin1(expected));
    }
}

// A copy of the data shares the balls; writing to one leaves the other as it was.
TEST(PackageDataTest, CopiesAreValues)
{
    const PackageData data = ReadPackageData(FixtureLines(QStringLiteral("vivado_ports_vcco.csv")),
                                             QStringLiteral("io.csv"));
    PackageData copy = data;
    copy.balls[0].signal = QStringLiteral("changed");
    EXPECT_EQ(data.Ball(u"U9")->signal, QStringLiteral("sw[0]"));
    EXPECT_EQ(copy.Ball(u"U9")->signal, QStringLiteral("changed"));
}

} // namespace
} // namespace pinsync
