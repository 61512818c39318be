#include "formats/pinreport/PinReport.h"
#include "core/TextFile.h"
#include "core/UserError.h"

#include "TestSupport.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace pinsync {
namespace {

using test::CorpusPath;
using test::DataPath;

// A report's lines around a table body, in the report's layout.
QStringList Report(const QStringList& rows, const QStringList& banks = {})
{
    QStringList lines = {
        QStringLiteral(" -- VCCIO         : I/O supply"),
    };
    for (const QString& bank : banks)
        lines.append(QStringLiteral(" --                  ") + bank);
    lines += {
        QStringLiteral(" -- GND           : ground"),
        QString(),
        QStringLiteral("Quartus Prime Version 22.1"),
        QStringLiteral("CHIP  \"top\"  ASSIGNED TO AN: EP4CE10F17C8"),
        QString(),
        QStringLiteral("Pin Name/Usage : Location : Dir. : I/O Standard : Voltage : I/O Bank : "
                       "User Assignment"),
        QStringLiteral("-----------------------------------------------------------------"),
    };
    return lines + rows;
}

TEST(PinReportTest, QfpWithNumberedBanks)
{
    const PinReport report =
        LoadPinReport(DataPath(QStringLiteral("pinreport/qfp_numbered_banks.pin")));
    EXPECT_EQ(report.design, QStringLiteral("qfp_board"));
    EXPECT_EQ(report.device, QStringLiteral("EP4CE6E22C8"));
    ASSERT_EQ(report.banks.size(), 4u);
    EXPECT_EQ(report.banks[2].bank, QStringLiteral("3"));
    EXPECT_EQ(report.banks[2].text, QStringLiteral("2.5V"));
    EXPECT_EQ(report.banks[2].millivolts, 2500);
    ASSERT_EQ(report.balls.size(), 25u);

    const ReportBall* led = report.Ball(u"5");
    ASSERT_NE(led, nullptr);
    EXPECT_EQ(led->usage, QStringLiteral("led[0]"));
    EXPECT_EQ(led->direction, QStringLiteral("output"));
    EXPECT_EQ(led->ioStandard, QStringLiteral("3.3-V LVTTL"));
    EXPECT_EQ(led->bank, QStringLiteral("1"));
    EXPECT_EQ(led->userAssignment, QStringLiteral("Y"));
    EXPECT_EQ(led->line, 29);
    EXPECT_EQ(KindOfBall(*led), BallKind::Signal);

    const ReportBall* vccio = report.Ball(u"15");
    ASSERT_NE(vccio, nullptr);
    EXPECT_EQ(vccio->voltage, QStringLiteral("2.5V"));
    EXPECT_EQ(KindOfBall(*vccio), BallKind::Power);
    // The overflowing name with a slash is the name; the pad has a location of letters.
    ASSERT_NE(report.Ball(u"23"), nullptr);
    EXPECT_EQ(report.Ball(u"23")->usage,
              QStringLiteral("~ALTERA_nCEO~ / RESERVED_OUTPUT_OPEN_DRAIN"));
    ASSERT_NE(report.Ball(u"epad"), nullptr);
    EXPECT_EQ(report.Ball(u"epad")->location, QStringLiteral("EPAD"));
    EXPECT_EQ(report.Ball(u"99"), nullptr);
}

TEST(PinReportTest, BgaWithNamedBanksAndPairs)
{
    const PinReport report =
        LoadPinReport(DataPath(QStringLiteral("pinreport/bga_named_banks.pin")));
    EXPECT_EQ(report.device, QStringLiteral("5CEBA4F23C7"));
    QStringList banks;
    for (const BankVoltage& bank : report.banks)
        banks.append(bank.bank + u'=' + QString::number(bank.millivolts));
    EXPECT_EQ(banks, QStringList({QStringLiteral("3A=3300"), QStringLiteral("3B=2500"),
                                  QStringLiteral("4A=2500"), QStringLiteral("5A=1800"),
                                  QStringLiteral("7A=1500"), QStringLiteral("8A=1200")}));
    // Bank names ignore case; 6A is not in the header, its VCCIO ball gives its voltage.
    EXPECT_EQ(report.BankMillivolts(u"3b"), 2500);
    EXPECT_EQ(report.BankMillivolts(u"6A"), 2500);
    EXPECT_EQ(report.BankMillivolts(u"2A"), std::nullopt);

    const ReportBall* negative = report.Ball(u"B3");
    ASSERT_NE(negative, nullptr);
    EXPECT_TRUE(negative->negativeLeg);
    EXPECT_EQ(negative->SignalName(), QStringLiteral("tx"));
    EXPECT_EQ(negative->positiveLeg, QStringLiteral("B2"));
    EXPECT_FALSE(report.Ball(u"B2")->negativeLeg);
    EXPECT_TRUE(report.Ball(u"B2")->positiveLeg.isEmpty());

    // A colon inside a name stays in the name; a long name pushes its colon right.
    EXPECT_EQ(report.Ball(u"E5")->usage, QStringLiteral("status:ok"));
    EXPECT_EQ(report.Ball(u"E5")->bank, QStringLiteral("3A"));
    EXPECT_EQ(report.Ball(u"F4")->usage,
              QStringLiteral("very_long_signal_name_of_the_control_block"));
    EXPECT_EQ(report.Ball(u"F4")->ioStandard, QStringLiteral("1.5 V"));
}

TEST(PinReportTest, KindsOfBalls)
{
    struct Case {
        const char* name;
        const char* direction;
        const char* standard;
        const char* user;
        BallKind kind;
    };
    const Case cases[] = {
        {"led", "output", "2.5 V", "Y", BallKind::Signal},
        {"fitted", "input", "2.5 V", "N", BallKind::Signal},
        {"VCC_EN", "output", "2.5 V", "Y", BallKind::Signal}, // a name that looks like power
        {"~ALTERA_DATA0~ / RESERVED_INPUT_WITH_WEAK_PULLUP", "input", "2.5 V", "N",
         BallKind::Configuration},
        {"altera_reserved_tck", "input", "2.5 V", "N", BallKind::Dedicated},
        {"nCONFIG", "", "", "", BallKind::Dedicated},
        {"RESERVED_INPUT_WITH_WEAK_PULLUP", "", "", "", BallKind::Unused},
        {"RESERVED", "", "", "", BallKind::Unused},
        {"GND*", "", "", "", BallKind::Unused},
        {"GND+", "", "", "", BallKind::Unused},
        {"VCCIO3", "power", "", "", BallKind::Power},
        {"VCCD_PLL1", "power", "", "", BallKind::Power},
        {"VCCA1", "", "", "", BallKind::Power},
        {"GND", "gnd", "", "", BallKind::Ground},
        {"GNDA1", "gnd", "", "", BallKind::Ground},
        {"GND", "", "", "", BallKind::Ground},
        {"NC", "", "", "", BallKind::NoConnect},
        {"DNU", "", "", "", BallKind::DoNotUse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportBall ball;
        ball.usage = QString::fromUtf8(c.name);
        ball.direction = QString::fromUtf8(c.direction);
        ball.ioStandard = QString::fromUtf8(c.standard);
        ball.userAssignment = QString::fromUtf8(c.user);
        EXPECT_EQ(KindOfBall(ball), c.kind);
    }
}

TEST(PinReportTest, Millivolts)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"2.5V", 2500},
        {"3.3 V", 3300},
        {"1,8V", 1800},
        {"1.35V", 1350},
        {"12V", 12000},
        {" 1.2V ", 1200},
        {"2.5", std::nullopt},
        {"V", std::nullopt},
        {".5V", std::nullopt},
        {"2.V", std::nullopt},
        {"1.2345V", std::nullopt},
        {"2.5 mV", std::nullopt},
        {"99999999999V", std::nullopt},
    };
    for (const auto& [text, millivolts] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseMillivolts(QString::fromUtf8(text)), millivolts);
    }
    EXPECT_EQ(VoltsText(3300), QStringLiteral("3.3 V"));
    EXPECT_EQ(VoltsText(1350), QStringLiteral("1.35 V"));
    EXPECT_EQ(VoltsText(3000), QStringLiteral("3 V"));
}

// Bank lines count only under the VCCIO entry of the legend.
TEST(PinReportTest, BankLinesOnlyUnderVccio)
{
    QStringList lines = Report({QStringLiteral("a : A1 : input : 2.5 V : : 1 : Y")},
                               {QStringLiteral("Bank 1:  2.5V"), QStringLiteral("Bank 2A: 3.3 V")});
    lines.insert(4, QStringLiteral(" --                  Bank 9:  1.2V")); // under GND
    const PinReport report = ReadPinReport(lines, QStringLiteral("t.pin"));
    ASSERT_EQ(report.banks.size(), 2u);
    EXPECT_EQ(report.banks[1].bank, QStringLiteral("2A"));
    EXPECT_EQ(report.banks[1].millivolts, 3300);
    EXPECT_EQ(report.BankMillivolts(u"9"), std::nullopt);
}

TEST(PinReportTest, ColumnsFoundByTheirNames)
{
    // A table without the voltage column and with the bank before the direction.
    const QStringList lines = {
        QStringLiteral("CHIP \"x\" ASSIGNED TO AN: 10M08SAE144C8G"),
        QStringLiteral("Pin Name/Usage : Location : I/O Bank : Dir. : User Assignment"),
        QStringLiteral("sig : 7 : 1B : output : Y"),
    };
    const PinReport report = ReadPinReport(lines, QStringLiteral("t.pin"));
    ASSERT_EQ(report.balls.size(), 1u);
    EXPECT_EQ(report.balls[0].bank, QStringLiteral("1B"));
    EXPECT_EQ(report.balls[0].direction, QStringLiteral("output"));
    EXPECT_TRUE(report.balls[0].voltage.isEmpty());
    EXPECT_TRUE(report.balls[0].ioStandard.isEmpty());
}

TEST(PinReportTest, BrokenReportsNameFileAndLine)
{
    struct Case {
        const char* what;
        QStringList lines;
        QString message;
    };
    const QString prefix = QStringLiteral("board.pin:");
    const std::vector<Case> cases = {
        {"no table",
         {QStringLiteral(" -- comment"), QStringLiteral("text")},
         prefix
             + QStringLiteral("2: нет таблицы пинов (строки \"Pin Name/Usage : Location : "
                              "...\")")},
        {"empty file",
         {},
         prefix
             + QStringLiteral("1: нет таблицы пинов (строки \"Pin "
                              "Name/Usage : Location : ...\")")},
        {"short row",
         Report({QStringLiteral("a : A1 : input : 2.5 V : : 1 : Y"),
                 QStringLiteral("b : A2 : input")}),
         prefix + QStringLiteral("10: ожидалось 7 полей через двоеточие, найдено 3")},
        {"no location", Report({QStringLiteral("a :  : input : 2.5 V : : 1 : Y")}),
         prefix + QStringLiteral("9: у пина нет Location")},
        {"ball twice",
         Report({QStringLiteral("a : A1 : input : 2.5 V : : 1 : Y"),
                 QStringLiteral("b : a1 : input : 2.5 V : : 1 : Y")}),
         prefix + QStringLiteral("10: пин a1 уже описан в строке 9")},
        {"bad bank voltage", Report({}, {QStringLiteral("Bank 1:  2.5")}),
         prefix + QStringLiteral("2: напряжение банка 1 не распознано: \"2.5\"")},
        {"bank twice",
         Report({}, {QStringLiteral("Bank 1:  2.5V"), QStringLiteral("Bank 1:  3.3V")}),
         prefix + QStringLiteral("3: банк 1 уже указан с напряжением 2.5V")},
        {"chip without device",
         {QStringLiteral("CHIP \"top\"")},
         prefix + QStringLiteral("1: строка CHIP не называет проект и устройство")},
        {"head without location",
         {QStringLiteral("Pin Name/Usage : Dir. : I/O Bank")},
         prefix + QStringLiteral("1: в заголовке таблицы нет столбца Location")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const UserError error =
            test::ErrorOf([&] { ReadPinReport(c.lines, QStringLiteral("board.pin")); });
        EXPECT_EQ(error.PlacedText(), c.message);
    }
}

TEST(PinReportTest, MissingFile)
{
    const QString path = DataPath(QStringLiteral("pinreport/absent.pin"));
    const UserError error = test::ErrorOf([&] { LoadPinReport(path); });
    EXPECT_TRUE(error.text().startsWith(QStringLiteral("Cannot open file \"") + path));
}

// The compiler's own report, read where it lies; every count is taken again from the raw
// text here with a regular expression, not with the reader's splitting.
TEST(PinReportTest, RealReportOfA144PinQfp)
{
    const QString path = CorpusPath(QStringLiteral("pinreports/riscv_cpu.pin"));
    if (!QFileInfo::exists(path))
        GTEST_SKIP() << "corpus not present";
    const PinReport report = LoadPinReport(path);
    const QStringList lines = LoadLines(path).lines;

    static const QRegularExpression bankLine(QStringLiteral("^ --\\s+Bank (\\w+):\\s+([0-9.]+)V$"));
    static const QRegularExpression rowLine(QStringLiteral(
        "^(.+?)\\s*:\\s*(\\w+)\\s*:[^:]*:[^:]*:[^:]*:\\s*(\\w*)\\s*:\\s*(\\w*)\\s*$"));
    std::map<QString, int> banks;
    int rows = 0;
    int userSignals = 0;
    bool inTable = false;
    for (const QString& line : lines) {
        const QRegularExpressionMatch bank = bankLine.match(line);
        if (bank.hasMatch())
            banks[bank.captured(1)] = qRound(bank.captured(2).toDouble() * 1000);
        if (line.startsWith(QLatin1String("Pin Name/Usage")))
            inTable = true;
        else if (inTable && rowLine.match(line).hasMatch()) {
            ++rows;
            userSignals += rowLine.match(line).captured(4) == QLatin1String("Y") ? 1 : 0;
        }
    }
    ASSERT_GT(rows, 0);
    EXPECT_EQ(static_cast<int>(report.balls.size()), rows);
    int readSignals = 0;
    for (const ReportBall& ball : report.balls)
        readSignals += ball.userAssignment == QLatin1String("Y") ? 1 : 0;
    EXPECT_EQ(readSignals, userSignals);
    std::map<QString, int> readBanks;
    for (const BankVoltage& bank : report.banks)
        readBanks[bank.bank] = bank.millivolts;
    EXPECT_EQ(readBanks, banks);
    EXPECT_EQ(report.device, QStringLiteral("EP4CE6E22C8"));

    // Every location the project's settings file assigns is that signal's ball in the report.
    const QString qsfPath = CorpusPath(QStringLiteral("pinreports/riscv_cpu.qsf"));
    static const QRegularExpression location(
        QStringLiteral("^set_location_assignment PIN_(\\w+) -to (\\S+)"));
    int assigned = 0;
    for (const QString& line : LoadLines(qsfPath).lines) {
        const QRegularExpressionMatch match = location.match(line);
        if (!match.hasMatch())
            continue;
        ++assigned;
        SCOPED_TRACE(line.toStdString());
        const ReportBall* ball = report.Ball(match.captured(1));
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(ball->usage, match.captured(2));
        EXPECT_EQ(ball->userAssignment, QStringLiteral("Y"));
        EXPECT_TRUE(report.BankMillivolts(ball->bank).has_value());
    }
    EXPECT_EQ(assigned, userSignals);
}

} // namespace
} // namespace pinsync
