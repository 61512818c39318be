// What single rows mean (AMD's pin names, Lattice's functions) and the broken inputs of every
// reader with the text and the line they are reported at.
#include "core/UserError.h"
#include "formats/package/AmdPackageFile.h"
#include "formats/package/AmdPinName.h"
#include "formats/package/LatticePinout.h"
#include "formats/package/PackageFile.h"
#include "formats/package/VivadoPortTable.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace pinsync {
namespace {

// Runs the package readers over small inputs held in tables and compares what comes out with what
// each row expects. This test feeds AMD pin names straight to ApplyAmdPinName and checks the
// fields it fills in a PackageBall. The tests below work with failures: they put rows under a
// valid head with AmdText, PortTable or Pinout, let a reader throw, and compare the caught
// UserError's text and line. Line numbers count from 1 and include the head lines, so a change to
// those helpers shifts the expected numbers.
TEST(PackageRowsTest, AmdPinNames)
{
    // One pin name with the value of its bank column and the fields expected from the two. An
    // empty bank means that the ball must end up with no bank, and empty flags mean that none of
    // the four booleans may be set.
    struct Case {
        const char* name;
        const char* bankColumn;
        BallRole role;
        PairLeg leg;
        const char* bank;
        const char* flags; // c clock-capable, v VREF, g configuration, d DQS
    };
    // Names that share a beginning or a part but differ in role sit here together, so a looser
    // match breaks a row. MGTAVCC_G0 is Power while MGTPRXN1_216 is Transceiver, RSVDGND is
    // Reserved and not Ground, and VREFN_0 is Analog without the VREF flag. A bank column of "NA"
    // falls back to the number ending the name: VCCO_13 gives 13, but VCCAUX_IO_G0 gives no bank,
    // as G0 is not a number. The P or N of a transceiver or analog name does not make a pair leg.
    const Case cases[] = {
        {"IO_L1P_T0_34", "34", BallRole::UserIo, PairLeg::P, "34", ""},
        {"IO_L1N_T0_34", "NA", BallRole::UserIo, PairLeg::N, "34", ""}, // bank from the name
        {"IO_0_14", "14", BallRole::UserIo, PairLeg::None, "14", ""},
        {"IO_25_VRP_34", "34", BallRole::UserIo, PairLeg::None, "34", ""},
        {"IO_L12P_T1_MRCC_35", "35", BallRole::UserIo, PairLeg::P, "35", "c"},
        {"IO_L13N_T2_SRCC_35", "35", BallRole::UserIo, PairLeg::N, "35", "c"},
        {"IO_L11P_T1U_N8_GC_64", "64", BallRole::UserIo, PairLeg::P, "64", "c"},
        {"IO_L5P_HDGC_AD7P_84", "84", BallRole::UserIo, PairLeg::P, "84", "c"},
        {"IO_L19N_T3_VREF_35", "35", BallRole::UserIo, PairLeg::N, "35", "v"},
        {"IO_L3P_T0_DQS_PUDC_B_14", "14", BallRole::UserIo, PairLeg::P, "14", "gd"},
        {"IO_L1P_T0L_N0_DBC_65", "65", BallRole::UserIo, PairLeg::P, "65", "d"},
        {"IO_L1P_T0_D00_MOSI_14", "14", BallRole::UserIo, PairLeg::P, "14", "g"},
        {"IO_L6P_T0_FCS_B_14", "14", BallRole::UserIo, PairLeg::P, "14", "g"},
        {"IO_L15N_T2_DQS_DOUT_CSO_B_14", "14", BallRole::UserIo, PairLeg::N, "14", "gd"},
        {"IO_L2P_T0_AD12P_35", "35", BallRole::UserIo, PairLeg::P, "35", ""}, // analog aux
        {"VCCO_34", "34", BallRole::BankSupply, PairLeg::None, "34", ""},
        {"VCCO_13", "NA", BallRole::BankSupply, PairLeg::None, "13", ""},
        {"VCCO_MIO0_500", "500", BallRole::BankSupply, PairLeg::None, "500", ""},
        {"GND", "NA", BallRole::Ground, PairLeg::None, "", ""},
        {"GNDADC_0", "0", BallRole::Ground, PairLeg::None, "0", ""},
        {"VCCINT", "NA", BallRole::Power, PairLeg::None, "", ""},
        {"VCCAUX_IO_G0", "NA", BallRole::Power, PairLeg::None, "", ""},
        {"VCCBRAM", "NA", BallRole::Power, PairLeg::None, "", ""},
        {"VCCBATT_0", "0", BallRole::Power, PairLeg::None, "0", ""},
        {"MGTAVCC_G0", "NA", BallRole::Power, PairLeg::None, "", ""},
        {"MGTPRXN1_216", "216", BallRole::Transceiver, PairLeg::None, "216", ""},
        {"MGTREFCLK0P_116", "116", BallRole::Transceiver, PairLeg::None, "116", ""},
        {"DONE_0", "0", BallRole::Dedicated, PairLeg::None, "0", ""},
        {"CCLK_0", "0", BallRole::Dedicated, PairLeg::None, "0", ""},
        {"TCK_0", "0", BallRole::Dedicated, PairLeg::None, "0", ""},
        {"PROGRAM_B_0", "0", BallRole::Dedicated, PairLeg::None, "0", ""},
        {"PS_MIO12_500", "500", BallRole::Dedicated, PairLeg::None, "500", ""},
        {"VP_0", "0", BallRole::Analog, PairLeg::None, "0", ""},
        {"VREFN_0", "0", BallRole::Analog, PairLeg::None, "0", ""},
        {"DXN", "NA", BallRole::Analog, PairLeg::None, "", ""},
        {"NC", "NA", BallRole::NoConnect, PairLeg::None, "", ""},
        {"RSVDGND", "NA", BallRole::Reserved, PairLeg::None, "", ""},
        {"io_l4p_t0_34", "34", BallRole::UserIo, PairLeg::P, "34", ""}, // letter case
    };
    for (const Case& c : cases) {
        // Adds the pin name to a failure's output, since the expectations below are shared by the
        // whole table.
        SCOPED_TRACE(c.name);
        // A new ball for each name, so that a flag or bank set by one row cannot carry over into
        // the next.
        PackageBall ball;
        ApplyAmdPinName(ball, QString::fromLatin1(c.name), QString::fromLatin1(c.bankColumn));
        // The name is kept as it was spelled: io_l4p_t0_34 stays in lower case although its role,
        // leg and bank are recognized.
        EXPECT_EQ(ball.function, QString::fromLatin1(c.name));
        EXPECT_EQ(ball.role, c.role);
        EXPECT_EQ(ball.leg, c.leg);
        EXPECT_EQ(ball.bank, QString::fromLatin1(c.bank));
        // Folds the four booleans into one string, so a flag that is set but not expected fails as
        // surely as a missing one. The letters are appended in the order c, v, g, d, and the table
        // must use that order: a DQS pin that also configures is "gd", never "dg".
        QString flags;
        if (ball.clockCapable)
            flags += u'c';
        if (ball.vref)
            flags += u'v';
        if (ball.configuration)
            flags += u'g';
        if (ball.dqs)
            flags += u'd';
        EXPECT_EQ(flags, QString::fromLatin1(c.flags));
    }
}

QStringList AmdText(const QStringList& rows)
{
    return QStringList{QStringLiteral("Device/Package xc7a35tcpg236 1/1/2020 1:00:00"), QString(),
                       QStringLiteral("Pin  Pin Name  Memory Byte Group  Bank  VCCAUX Group  "
                                      "Super Logic Region  I/O Type  No-Connect")}
           + rows;
}

QStringList PortTable(const QStringList& rows)
{
    return QStringList{QStringLiteral("# Vivado"),
                       QStringLiteral("IO Bank,Pin Number,Site,Site Type,Signal Name,DiffPair "
                                      "Type,IO Standard,Board Voltage")}
           + rows;
}

QStringList Pinout(const QStringList& rows)
{
    return QStringList{QStringLiteral("# Pin Out For LFE5U-25"),
                       QStringLiteral("PAD,Pin/Ball Function,Bank,Dual Function,Differential,High "
                                      "Speed,DQS,CABGA256,TQFP144")}
           + rows;
}

// Sends each broken input through ReadPackageData, so the kind of file is detected from its lines
// before the matching reader fails on them.
TEST(PackageRowsTest, BrokenInputsNameTheirLine)
{
    const QString io1 = QStringLiteral("A1 IO_L1P_T0_34 0 34 NA NA HR NA");
    struct Case {
        const char* what;
        QStringList lines;
        const char* text; // the error's text, without its place
        // Where the error must be placed, counted from 1 over all of lines, blank and comment
        // lines included.
        qsizetype line;
    };
    const Case cases[] = {
        {"unknown kind",
         {QStringLiteral("hello")},
         "это не данные выводов ПЛИС: ожидался отчёт Quartus (.pin), файл корпуса AMD "
         "(Device/Package, Pin  Pin Name ...), таблица портов Vivado (IO Bank,Pin "
         "Number,...,Site Type,...) или распиновка Lattice (PAD,Pin/Ball Function,...)",
         1},
        {"AMD text: a row short of a field",
         AmdText({io1, QStringLiteral("A2 GND NA NA NA NA NA")}),
         "ожидалось 8 полей через пробелы, найдено 7", 5},
        {"AMD text: a ball twice, letter case ignored",
         AmdText({io1, QStringLiteral("a1 GND NA NA NA NA NA NA")}),
         "вывод a1 уже описан в строке 4", 5},
        {"AMD text: the same leg of a pair twice",
         AmdText({io1, QStringLiteral("A2 IO_L1P_T0_VREF_34 0 34 NA NA HR NA")}),
         "ножка P пары 1 банка 34 уже есть в строке 4", 5},
        {"AMD text: the total disagrees",
         AmdText({io1, QString(), QStringLiteral("Total Number of Pins, 236")}),
         "в итоге указано 236 выводов, а в таблице их 1", 6},
        {"AMD text: the total unreadable",
         AmdText({io1, QStringLiteral("Total Number of Pins, many")}),
         "число выводов не распознано: \"many\"", 5},
        {"AMD text: rows after the total",
         AmdText({io1, QStringLiteral("Total Number of Pins, 1"), QString(),
                  QStringLiteral("A2 GND NA NA NA NA NA NA")}),
         "текст после строки с числом выводов", 7},
        {"AMD text: a head without rows",
         {QStringLiteral("Device/Package xc7a35tcpg236"), QStringLiteral("Pin Pin Name"),
          QString()},
         "в таблице нет ни одного вывода",
         3},
        {"port table: a head without rows", PortTable({}), "в таблице нет ни одного вывода", 2},
        {"Lattice: no ball bonded in the chosen package",
         Pinout({QStringLiteral("1,PL2A,7,-,-,-,-,-,1")}), "в таблице нет ни одного вывода", 3},
        {"AMD CSV: an unclosed quote",
         {QStringLiteral("Pin,Pin Name,Bank"), QStringLiteral("A1,\"IO_L1P_T0_34,34")},
         "кавычка поля не закрыта",
         2},
        {"AMD CSV: text after a closing quote",
         {QStringLiteral("Pin,Pin Name,Bank"), QStringLiteral("A1,\"GND\"x,NA")},
         "после закрывающей кавычки нет запятой",
         2},
        {"AMD CSV: more fields than the head",
         {QStringLiteral("Pin,Pin Name,Bank"), QStringLiteral("A1,GND,NA,NA")},
         "ожидалось не больше 3 полей через запятую, найдено 4",
         2},
        {"AMD CSV: a row without its pin name",
         {QStringLiteral("Pin,Pin Name,Bank"), QStringLiteral("A1,,34")},
         "у вывода нет имени (Pin Name)",
         2},
        {"AMD CSV: a row without its ball",
         {QStringLiteral("Pin,Pin Name,Bank"), QStringLiteral(",GND,NA")},
         "у вывода нет номера (Pin)",
         2},
        {"port table: a row without its site type",
         PortTable({QStringLiteral("34,U9,IOB_X0Y0,,led,,LVCMOS33,")}),
         "у вывода нет имени (Site Type)", 3},
        {"port table: an unreadable board voltage",
         PortTable({QStringLiteral("34,V9,,VCCO_34,,,,three")}),
         "напряжение банка 34 не распознано: \"three\"", 3},
        {"port table: one bank at two voltages",
         PortTable(
             {QStringLiteral("34,V9,,VCCO_34,,,,3.3"), QStringLiteral("34,V4,,VCCO_34,,,,2.5V")}),
         "банк 34 уже указан с напряжением 3.3 V в строке 3", 4},
        {"port table: a ball twice",
         PortTable({QStringLiteral("34,V9,,VCCO_34,,,,3.3"), QStringLiteral("34,v9,,GND,,,,")}),
         "вывод v9 уже описан в строке 3", 4},
        {"Lattice: a pair naming a pad the file lacks",
         Pinout({QStringLiteral("1,PL2A,7,-,True_OF_PL2C,-,-,C2,1")}),
         "пара указывает на площадку PL2C, которой в файле нет", 3},
        {"Lattice: a pair's legs naming different pads",
         Pinout({QStringLiteral("1,PL2A,7,-,True_OF_PL2B,-,-,C2,1"),
                 QStringLiteral("2,PL2B,7,-,Comp_OF_PL2C,-,-,C3,2"),
                 QStringLiteral("3,PL2C,7,-,True_OF_PL2B,-,-,C4,3")}),
         "пара площадки PL2A не сходится с парой площадки PL2B", 3},
        {"Lattice: both legs True",
         Pinout({QStringLiteral("1,PL2A,7,-,True_OF_PL2B,-,-,C2,1"),
                 QStringLiteral("2,PL2B,7,-,True_OF_PL2A,-,-,C3,2")}),
         "пара площадки PL2A не сходится с парой площадки PL2B", 3},
        {"Lattice: a pad without its function", Pinout({QStringLiteral("1,-,7,-,-,-,-,C2,1")}),
         "у площадки нет имени (Pin/Ball Function)", 3},
        {"Lattice: a ball twice in the chosen package",
         Pinout({QStringLiteral("1,PL2A,7,-,-,-,-,C2,1"), QStringLiteral("2,PL2B,7,-,-,-,-,C2,2")}),
         "вывод C2 уже описан в строке 3", 4},
        {"Lattice: more fields than the head", Pinout({QStringLiteral("1,PL2A,7,-,-,-,-,C2,1,X")}),
         "ожидалось не больше 9 полей через запятую, найдено 10", 3},
        {"Lattice: a head without packages",
         {QStringLiteral("PAD,Pin/Ball Function,Bank,Dual Function,Differential")},
         "в заголовке нет ни одного корпуса",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The package name is passed for every kind of input, but it matters to the Lattice cases:
        // the row "1,PL2A,7,-,-,-,-,-,1" has a ball in TQFP144 and none in CABGA256, so the table
        // counts as empty.
        const UserError error = test::ErrorOf(
            [&] { ReadPackageData(c.lines, QStringLiteral("f"), QStringLiteral("CABGA256")); });
        // The expected texts hold Cyrillic letters, so they are decoded as UTF-8; fromLatin1,
        // enough for the pin names above, would garble them.
        EXPECT_EQ(error.text(), QString::fromUtf8(c.text));
        // The placed form is source, line and text, as in "f:5: ...". The line is substituted
        // first and the text last, so a percent sign in a text would not be taken for a
        // placeholder.
        EXPECT_EQ(error.PlacedText(),
                  QStringLiteral("f:%1: %2").arg(c.line).arg(QString::fromUtf8(c.text)));
        EXPECT_EQ(error.line(), c.line);
        EXPECT_EQ(error.source(), QStringLiteral("f"));
    }
}

// The heads the detection never hands over, read by their readers themselves.
TEST(PackageRowsTest, HeadsOfTheReadersThemselves)
{
    // The readers differ in their parameters, as ReadLatticePinout also takes a package, so each
    // case wraps its own call in a function without arguments.
    struct Case {
        const char* what;
        std::function<PackageData()> read;
        const char* text;
        qsizetype line;
    };
    // A wrong head is reported at the line where it stands, after any comments: "# c" followed by
    // a foreign head gives 2. When no head is found at all, the error goes to the last line, so
    // two "#" lines also give 2.
    const Case cases[] = {
        {"AMD text: a head without Pin Name",
         [] {
             return ReadAmdPackageText({QStringLiteral("Device/Package xc7a35tcpg236"),
                                        QStringLiteral("Pin  Pin Number  Bank")},
                                       QStringLiteral("f"));
         },
         "в заголовке таблицы нет столбцов Pin и Pin Name", 2},
        {"AMD text: the device line alone",
         [] {
             return ReadAmdPackageText({QStringLiteral("Device/Package xc7a35tcpg236")},
                                       QStringLiteral("f"));
         },
         "нет таблицы выводов (строки \"Pin  Pin Name  ...\")", 1},
        {"AMD CSV: a head without Pin",
         [] { return ReadAmdPackageCsv({QStringLiteral("Ball,Pin Name")}, QStringLiteral("f")); },
         "в заголовке таблицы нет столбцов Pin и Pin Name", 1},
        {"port table: another head first",
         [] { return ReadVivadoPortTable({QStringLiteral("Pin,Pin Name")}, QStringLiteral("f")); },
         "в заголовке таблицы нет столбцов Pin Number и Site Type", 1},
        {"port table: comments only",
         [] {
             return ReadVivadoPortTable({QStringLiteral("#"), QStringLiteral("#")},
                                        QStringLiteral("f"));
         },
         "нет таблицы выводов (строки \"IO Bank,Pin Number,Site,Site Type,...\")", 2},
        {"Lattice: another head first",
         [] {
             return ReadLatticePinout({QStringLiteral("# c"), QStringLiteral("Pin,Pin Name")},
                                      QStringLiteral("f"), QString());
         },
         "ожидался заголовок \"PAD,Pin/Ball Function,Bank,...\"", 2},
        {"Lattice: comments only",
         [] { return ReadLatticePinout({QStringLiteral("# c")}, QStringLiteral("f"), QString()); },
         "нет таблицы выводов (строки \"PAD,Pin/Ball Function,Bank,...\")", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The returned data is dropped because the call is expected to throw; ErrorOf hands back
        // the error for the checks below.
        const UserError error = test::ErrorOf([&] { c.read(); });
        EXPECT_EQ(error.text(), QString::fromUtf8(c.text));
        EXPECT_EQ(error.PlacedText(),
                  QStringLiteral("f:%1: %2").arg(c.line).arg(QString::fromUtf8(c.text)));
        EXPECT_EQ(error.line(), c.line);
    }
}

// A broken pin report keeps the report's own message; a file that cannot be opened is named.
TEST(PackageRowsTest, ErrorsOfTheFileAndTheReport)
{
    const UserError reportError = test::ErrorOf([&] {
        ReadPackageData({QStringLiteral(" -- VCCIO : supply"), QStringLiteral("CHIP nothing")},
                        QStringLiteral("r.pin"));
    });
    // Just the place is compared, and the message is left open; the full text is printed if the
    // check fails.
    EXPECT_TRUE(reportError.PlacedText().startsWith(QStringLiteral("r.pin:2: ")))
        << reportError.PlacedText().toStdString();
    EXPECT_EQ(reportError.line(), 2);
    // This path must stay absent from the test data: the check depends on the open failing.
    const QString missing = test::DataPath(QStringLiteral("package/missing_pkg.txt"));
    const UserError fileError = test::ErrorOf([&] { LoadPackageData(missing); });
    // Compares the beginning alone, so whatever follows it in the message may vary.
    EXPECT_TRUE(fileError.text().startsWith(QStringLiteral("Cannot open file")))
        << fileError.text().toStdString();
    // The source is the whole path as it was passed in, not just the file's name.
    EXPECT_EQ(fileError.source(), missing);
}

} // namespace
} // namespace pinsync
