#include "pinmap/SwapVerdicts.h"
#include "formats/package/PackageFile.h"
#include "pinmap/IoStandardNeeds.h"

#include "TableBuilders.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace pinsync {
namespace {

using test::MakeQsfTable;
using test::QsfRow;

const PackageData& BgaReport()
{
    static const PackageData report =
        LoadPackageData(test::DataPath(QStringLiteral("pinreport/bga_named_banks.pin")));
    return report;
}

struct VerdictCase {
    const char* what;
    std::vector<QsfRow> rows;
    int row; // the QSF row whose verdict is checked
    Severity verdict;
    QStringList reasons;
    IoStandards ioStandards = {};
};

VerdictCase Case(const char* what, std::vector<QsfRow> rows, int row, Severity verdict,
                 QStringList reasons, IoStandards ioStandards = {})
{
    return {what, std::move(rows), row, verdict, std::move(reasons), std::move(ioStandards)};
}

constexpr Severity kOk = Severity::Ok;
constexpr Severity kWarning = Severity::Warning;
constexpr Severity kError = Severity::Error;

// One case per verdict and reason, on the BGA report: banks 3A 3.3 V, 3B and 4A 2.5 V, 5A
// 1.8 V, 7A 1.5 V, 8A 1.2 V in the header, 6A only through its VCCIO ball, 2A nowhere.
const std::vector<VerdictCase>& Cases()
{
    static const std::vector<VerdictCase> cases = {
        Case("same bank", {{"A3", "led[0]", "A5"}}, 1, kOk, {}),
        Case("bank change stated", {{"C5", "uart_tx", "B1"}}, 1, kOk, {"банк 4A → 3B"}),
        Case("letter case of the ball ignored", {{"A3", "led[0]", "a5"}}, 1, kOk, {}),
        Case("two signals exchange their balls", {{"A3", "led[0]", "A4"}, {"A4", "led[1]", "A3"}},
             2, kOk, {}),
        Case("new ball not in the report", {{"A3", "led[0]", "Z9"}}, 1, kError,
             {"Пина Z9 нет в данных корпуса."}),
        Case("power ball", {{"A3", "led[0]", "A6"}}, 1, kError,
             {"Пин A6 — питание (VCCIO3A), не ввод-вывод."}),
        Case("ground ball", {{"A3", "led[0]", "A1"}}, 1, kError,
             {"Пин A1 — земля (GND), не ввод-вывод."}),
        Case("NC ball", {{"A3", "led[0]", "D1"}}, 1, kError, {"Пин D1 — NC, внутри не подключён."}),
        Case("DNU ball", {{"A3", "led[0]", "D2"}}, 1, kError, {"Пин D2 — DNU, подключать нельзя."}),
        Case("dedicated configuration pin", {{"A3", "led[0]", "D4"}}, 1, kError,
             {"Пин D4 — выделенный вывод (nCONFIG), не ввод-вывод."}),
        Case("ball without a bank", {{"A3", "led[0]", "G1"}}, 1, kError,
             {"Пин G1 не входит ни в один банк."}),
        Case("3.3 V standard into a 2.5 V bank", {{"A2", "clk_in", "C1"}}, 1, kError,
             {"Банк 4A питается 2.5 V, а стандарт \"3.3-V LVTTL\" требует 3.3 V.", "банк 3A → 4A"}),
        Case("class suffix of SSTL-18", {{"C2", "ddr_dq", "E1"}}, 1, kError,
             {"Банк 7A питается 1.5 V, а стандарт \"SSTL-18 Class I\" требует 1.8 V.",
              "банк 5A → 7A"}),
        Case("bank voltage from the bank's VCCIO ball", {{"A3", "led[0]", "E3"}}, 1, kError,
             {"Банк 6A питается 2.5 V, а стандарт \"3.3-V LVTTL\" требует 3.3 V.", "банк 3A → 6A"}),
        // The report says 2.5 V; the assignment file's LVCMOS33 decides.
        Case("standard of the assignment file first", {{"C5", "uart_tx", "A5"}}, 1, kOk,
             {"банк 4A → 3A"}, {{"uart_tx", "LVCMOS33"}}),
        Case("LVDS output needs 2.5 V", {{"B2", "tx", "C3"}}, 1, kError,
             {"Банк 5A питается 1.8 V, а стандарт \"LVDS\" требует 2.5 V.", "банк 3B → 5A"}),
        Case("LVDS input fits any bank", {{"B4", "rx", "A5"}}, 1, kOk, {"банк 5A → 3A"}),
        Case("another row ends on the same ball", {{"A3", "led[0]", "A4"}, {"A4", "led[1]", ""}}, 1,
             kError, {"На пин A4 попадает и сигнал led[1] (строка 2)."}),
        Case("negative leg of a pair that stays", {{"F5", "ref_clk", ""}, {"C5", "uart_tx", "F6"}},
             2, kError,
             {"Пин F6 — N-вывод пары, которую занимает дифференциальный сигнал ref_clk (пин F5).",
              "банк 4A → 3B"}),
        Case("positive leg onto a negative leg", {{"F5", "ref_clk", "B1"}, {"B2", "tx", "F6"}}, 2,
             kWarning,
             {"Полярность пары перевёрнута: P-вывод tx ложится на пин F6, N-вывод пары."}),
        Case("negative leg onto a positive leg", {{"F5", "ref_clk", "B1"}, {"B3", "tx(n)", "F5"}},
             2, kWarning,
             {"Полярность пары перевёрнута: N-вывод tx(n) ложится на пин F5, P-вывод пары."}),
        Case("no standard known", {{"Z1", "ghost", "A5"}}, 1, kWarning,
             {"Старого пина Z1 нет в данных корпуса.", "Стандарт ввода-вывода неизвестен."}),
        Case("standard not in the table", {{"A3", "led[0]", "A5"}}, 1, kWarning,
             {"Стандарт ввода-вывода \"FOO_STD\" неизвестен."}, {{"led[0]", "FOO_STD"}}),
        Case("old ball has no row", {{"Z1", "ghost", "A5"}}, 1, kWarning,
             {"Старого пина Z1 нет в данных корпуса."}, {{"ghost", "LVCMOS33"}}),
        Case("errors before warnings", {{"Z1", "ghost", "C1"}}, 1, kError,
             {"Банк 4A питается 2.5 V, а стандарт \"LVCMOS33\" требует 3.3 V.",
              "Старого пина Z1 нет в данных корпуса."},
             {{"ghost", "LVCMOS33"}}),
        Case("bank voltage unknown", {{"A3", "led[0]", "E4"}}, 1, kWarning,
             {"Напряжение банка 2A неизвестно.", "банк 3A → 2A"}),
        Case("configuration pin", {{"A3", "led[0]", "D5"}}, 1, kWarning,
             {"Пин D5 служит конфигурации (~ALTERA_DCLK~)."}),
        Case("output onto an unused input", {{"C5", "uart_tx", "C6"}}, 1, kWarning,
             {"Пин C6 отмечен GND+ (неиспользуемый вход): выход на нём может не работать."}),
        Case("input onto an unused input", {{"B4", "rx", "C6"}}, 1, kOk, {"банк 5A → 4A"}),
        Case("ball holds a signal the table lacks", {{"C5", "uart_tx", "E6"}}, 1, kWarning,
             {"В данных корпуса пин E6 занят сигналом fit_sig, которого нет в таблице."}),
    };
    return cases;
}

TEST(SwapVerdictsTest, OneCasePerVerdictAndReason)
{
    for (const VerdictCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        const std::vector<SwapVerdict> verdicts = JudgeSwaps(
            MakeQsfTable(c.rows), BgaReport(), SwapJudgeInputs{c.ioStandards, {}, nullptr});
        const auto it = std::find_if(verdicts.begin(), verdicts.end(),
                                     [&](const SwapVerdict& v) { return v.row == c.row; });
        ASSERT_NE(it, verdicts.end());
        EXPECT_EQ(it->verdict, c.verdict);
        EXPECT_EQ(it->ReasonTexts(), c.reasons);
    }
}

// The report was written before the assignments took the board's net names: its names are
// not the table's. Who holds a ball is the table's to say.
TEST(SwapVerdictsTest, TheTableSaysWhoHoldsABall)
{
    const PackageData report =
        LoadPackageData(test::DataPath(QStringLiteral("pinreport/lvds_renamed.pin")));
    struct Case {
        const char* what;
        std::vector<QsfRow> rows;
        int row;
        Severity verdict;
        QStringList reasons;
    };
    const Case cases[] = {
        {"an exchange of two balls held by renamed signals",
         {{"D21", "ADC_D9", "F19"}, {"F19", "ADC_D8", "D21"}, {"G18", "ADC_CLK", ""}},
         1,
         Severity::Ok,
         {}},
        {"its other half",
         {{"D21", "ADC_D9", "F19"}, {"F19", "ADC_D8", "D21"}, {"G18", "ADC_CLK", ""}},
         2,
         Severity::Ok,
         {}},
        {"a held ball whose row stays",
         {{"D21", "ADC_D9", "F19"}, {"F19", "ADC_D8", ""}},
         1,
         Severity::Error,
         {"На пин F19 попадает и сигнал ADC_D8 (строка 2)."}},
        {"the negative leg of a renamed pair that stays",
         {{"D21", "ADC_D9", "G17"}, {"G18", "ADC_CLK", ""}},
         1,
         Severity::Error,
         {"Пин G17 — N-вывод пары, которую занимает дифференциальный сигнал ADC_CLK (пин G18).",
          "Полярность пары перевёрнута: P-вывод ADC_D9 ложится на пин G17, N-вывод пары."}},
        {"a ball no row holds, with a signal the table lacks",
         {{"D21", "ADC_D9", "H19"}},
         1,
         Severity::Warning,
         {"В данных корпуса пин H19 занят сигналом fit_spare, которого нет в таблице."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<SwapVerdict> verdicts = JudgeSwaps(MakeQsfTable(c.rows), report, {});
        const auto it = std::find_if(verdicts.begin(), verdicts.end(),
                                     [&](const SwapVerdict& v) { return v.row == c.row; });
        ASSERT_NE(it, verdicts.end());
        EXPECT_EQ(it->verdict, c.verdict);
        EXPECT_EQ(it->ReasonTexts(), c.reasons);
    }
}

TEST(SwapVerdictsTest, WithoutPackageDataEverySwapIsUnchecked)
{
    const PinTable table = MakeQsfTable({{"A3", "led[0]", "A5"},
                                         {"A4", "led[1]", ""},
                                         {"A6", "vcc_pin", "A1"},
                                         {"C5", "uart_tx", " "}});
    const std::vector<SwapVerdict> swaps = UncheckedSwaps(table, {{"led[0]", "LVCMOS33"}});
    ASSERT_EQ(swaps.size(), 2u);
    EXPECT_EQ(swaps[0].row, 1);
    EXPECT_EQ(swaps[0].ioStandard, QStringLiteral("LVCMOS33"));
    EXPECT_EQ(swaps[1].signal, QStringLiteral("vcc_pin"));
    EXPECT_EQ(swaps[1].newPin, QStringLiteral("A1"));
    for (const SwapVerdict& swap : swaps) {
        EXPECT_EQ(swap.verdict, Severity::Unchecked);
        EXPECT_TRUE(swap.reasons.empty());
    }
    EXPECT_EQ(SeverityText(Severity::Unchecked), QStringLiteral("не проверен"));
    // Not checked is no error: the user's default takes it.
    EXPECT_EQ(AcceptedByDefault(swaps), std::vector<int>({1, 3}));
}

TEST(SwapVerdictsTest, VerdictCarriesTheSwapAndItsBanks)
{
    const PinTable table = MakeQsfTable({{"A3", "led[0]", ""},
                                         {"A2", "clk_in", "C1"},
                                         {"C5", "uart_tx", " "}}); // a blank counts as empty
    const std::vector<SwapVerdict> verdicts = JudgeSwaps(table, BgaReport(), {});
    ASSERT_EQ(verdicts.size(), 1u);
    const SwapVerdict& v = verdicts[0];
    EXPECT_EQ(v.row, 2);
    EXPECT_EQ(v.signal, "clk_in");
    EXPECT_EQ(v.oldPin, "A2");
    EXPECT_EQ(v.newPin, "C1");
    EXPECT_EQ(v.oldBank, "3A");
    EXPECT_EQ(v.newBank, "4A");
    EXPECT_EQ(v.ioStandard, "3.3-V LVTTL");
    EXPECT_EQ(AcceptedByDefault(verdicts), std::vector<int>());
}

TEST(SwapVerdictsTest, AcceptedByDefaultLeavesOutErrors)
{
    const PinTable table = MakeQsfTable({{"A3", "led[0]", "A5"},    // ok
                                         {"A4", "led[1]", "A6"},    // error
                                         {"C5", "uart_tx", "C6"}}); // warning
    const std::vector<SwapVerdict> verdicts = JudgeSwaps(table, BgaReport(), {});
    ASSERT_EQ(verdicts.size(), 3u);
    EXPECT_EQ(AcceptedByDefault(verdicts), std::vector<int>({1, 3}));
}

TEST(IoStandardsTest, NamesAsVendorsWriteThem)
{
    struct Case {
        const char* name;
        bool known;
        bool differential;
        int millivolts;
    };
    const Case cases[] = {
        {"3.3-V LVTTL", true, false, 3300},
        {"3.3-V LVCMOS", true, false, 3300},
        {"LVCMOS33", true, false, 3300},
        {"lvttl", true, false, 3300},
        {"3.0-V LVCMOS", true, false, 3000},
        {"2.5 V", true, false, 2500},
        {"LVCMOS25", true, false, 2500},
        {"SSTL-2 Class II", true, false, 2500},
        {"1.8 V", true, false, 1800},
        {"SSTL18_I", true, false, 1800},
        {"HSTL_I_18", true, false, 1800},
        {"1.8-V HSTL Class I", true, false, 1800},
        {"1.5 V", true, false, 1500},
        {"SSTL-15", true, false, 1500},
        {"1.2 V", true, false, 1200},
        {"LVCMOS12", true, false, 1200},
        {"LVDS", true, true, 2500},
        {"LVDS_25", true, true, 2500},
        {"mini-LVDS", true, true, 2500},
        {"Differential 1.8-V SSTL Class I", true, true, 1800},
        {"DIFF_SSTL15", true, true, 1500},
        {"TMDS_33", true, true, 3300},
        {"", false, false, 0},
        {"LVCMOS5", false, false, 0},
        {"Differential", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IoStandardNeed need = NeedOfIoStandard(QString::fromUtf8(c.name));
        EXPECT_EQ(need.known, c.known);
        EXPECT_EQ(need.differential, c.differential);
        EXPECT_EQ(need.millivolts, c.millivolts);
    }
    // AMD's and Lattice's spellings, and the names whose need depends on whose they are.
    struct VendorCase {
        const char* name;
        IoVendor vendor;
        bool known;
        bool differential;
        int millivolts;
    };
    const VendorCase vendorCases[] = {
        {"SSTL135_I", IoVendor::Amd, true, false, 1350},
        {"SSTL135", IoVendor::Lattice, true, false, 1350},
        {"SSTL15_T_DCI", IoVendor::Amd, true, false, 1500},
        {"SSTL12_DCI", IoVendor::Amd, true, false, 1200},
        {"SSTL18_II", IoVendor::Amd, true, false, 1800},
        {"HSTL_I_18", IoVendor::Amd, true, false, 1800},
        {"HSTL_I_DCI_18", IoVendor::Amd, true, false, 1800},
        {"HSTL_I", IoVendor::Amd, true, false, 1500},
        {"HSTL_II_DCI", IoVendor::Amd, true, false, 1500},
        {"HSUL_12_DCI", IoVendor::Amd, true, false, 1200},
        {"POD12", IoVendor::Amd, true, false, 1200},
        {"POD12_DCI", IoVendor::Amd, true, false, 1200},
        {"POD10_DCI", IoVendor::Amd, true, false, 1000},
        {"LVDCI_18", IoVendor::Amd, true, false, 1800},
        {"LVDCI_DV2_15", IoVendor::Amd, true, false, 1500},
        {"HSLVDCI_18", IoVendor::Amd, true, false, 1800},
        {"DIFF_SSTL135", IoVendor::Amd, true, true, 1350},
        {"DIFF_HSTL_I_18", IoVendor::Amd, true, true, 1800},
        {"DIFF_POD12_DCI", IoVendor::Amd, true, true, 1200},
        {"LVDS", IoVendor::Amd, true, true, 1800}, // HP banks
        {"LVDS", IoVendor::Intel, true, true, 2500},
        {"LVDS", IoVendor::Lattice, true, true, 2500},
        {"LVDS", IoVendor::Any, true, true, 2500},
        {"LVDS_25", IoVendor::Amd, true, true, 2500}, // HR banks
        {"TMDS_33", IoVendor::Amd, true, true, 3300},
        {"SLVS_400_25", IoVendor::Amd, true, true, 2500},
        {"MIPI_DPHY_DCI", IoVendor::Amd, true, true, 1200},
        {"SUB_LVDS", IoVendor::Amd, true, true, 1800},
        {"SUBLVDS", IoVendor::Lattice, true, true, 2500},
        {"LVCMOS33D", IoVendor::Lattice, true, true, 3300},
        {"LVCMOS25D", IoVendor::Lattice, true, true, 2500},
        {"LVTTL33D", IoVendor::Lattice, true, true, 3300},
        {"LVDS25E", IoVendor::Lattice, true, true, 2500},
        {"MLVDS25E", IoVendor::Lattice, true, true, 2500},
        {"BLVDS25", IoVendor::Lattice, true, true, 2500},
        {"LVPECL33E", IoVendor::Lattice, true, true, 3300},
        {"SSTL135D_I", IoVendor::Lattice, true, true, 1350},
        {"SSTL15D_II", IoVendor::Lattice, true, true, 1500},
        {"SSTL18D_I", IoVendor::Lattice, true, true, 1800},
        {"HSUL12D", IoVendor::Lattice, true, true, 1200},
        {"HSUL12", IoVendor::Lattice, true, false, 1200},
        {"MIPI", IoVendor::Lattice, true, false, 1200},
        {"LVCMOS12", IoVendor::Lattice, true, false, 1200},
        {"LVDS_33", IoVendor::Amd, false, false, 0},
        {"LVCMOS33DD", IoVendor::Lattice, false, false, 0},
    };
    for (const VendorCase& c : vendorCases) {
        SCOPED_TRACE(std::string(c.name) + " vendor " + std::to_string(static_cast<int>(c.vendor)));
        const IoStandardNeed need = NeedOfIoStandard(QString::fromUtf8(c.name), c.vendor);
        EXPECT_EQ(need.known, c.known);
        EXPECT_EQ(need.differential, c.differential);
        EXPECT_EQ(need.millivolts, c.millivolts);
    }
    EXPECT_EQ(RequiredVccio(u"LVDS", u"output", IoVendor::Amd), 1800);
    EXPECT_EQ(RequiredVccio(u"LVDS", u"input", IoVendor::Amd), std::nullopt);
    EXPECT_EQ(RequiredVccio(u"LVCMOS33D", u"input", IoVendor::Lattice), std::nullopt);
    EXPECT_EQ(RequiredVccio(u"SSTL135_I", u"input", IoVendor::Amd), 1350);
    EXPECT_EQ(RequiredVccio(u"LVDS", u"input"), std::nullopt);
    EXPECT_EQ(RequiredVccio(u"LVDS", u"output"), 2500);
    EXPECT_EQ(RequiredVccio(u"LVDS", u""), 2500); // direction unknown: judged as an output
    EXPECT_EQ(RequiredVccio(u"2.5 V", u"input"), 2500);
    EXPECT_EQ(RequiredVccio(u"unknown", u"output"), std::nullopt);
}

} // namespace
} // namespace pinsync
