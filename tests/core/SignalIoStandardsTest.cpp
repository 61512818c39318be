#include "core/SignalIoStandards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

using namespace pinsync;

namespace {

std::map<QString, QString> Sorted(const IoStandards& standards)
{
    const std::vector<IoStandards::Setting> entries = standards.Entries();
    return {entries.begin(), entries.end()};
}

} // namespace

TEST(IoStandards, ALaterSettingOfASignalWins)
{
    const IoStandards standards = {{"clk", "LVCMOS33"}, {"led[0]", "LVCMOS18"}, {"clk", "LVDS"},
                                   {"Clk", "SSTL15"},   {"led[0]", ""},         {"btn", "LVTTL"}};
    EXPECT_EQ(standards.size(), 4);
    EXPECT_EQ(standards.value("clk"), "LVDS");
    EXPECT_EQ(standards.value("Clk"), "SSTL15"); // letter case counts, as in the tables
    EXPECT_TRUE(standards.contains("led[0]"));   // set, to an empty standard
    EXPECT_EQ(standards.value("led[0]"), "");
    EXPECT_FALSE(standards.contains("led"));
    EXPECT_EQ(standards.value("led"), "");
    const std::map<QString, QString> expected = {
        {"clk", "LVDS"}, {"Clk", "SSTL15"}, {"led[0]", ""}, {"btn", "LVTTL"}};
    EXPECT_EQ(Sorted(standards), expected);
}

TEST(IoStandards, EmptyClearedAndCompared)
{
    IoStandards standards = {{"a", "LVDS"}, {"b", "LVTTL"}};
    const IoStandards copy = standards;
    EXPECT_EQ(copy, standards);
    EXPECT_EQ(copy, (IoStandards{{"b", "LVTTL"}, {"a", "LVCMOS"}, {"a", "LVDS"}}));
    EXPECT_NE(copy, (IoStandards{{"a", "LVDS"}, {"b", "LVCMOS"}}));
    EXPECT_NE(copy, (IoStandards{{"a", "LVDS"}, {"c", "LVTTL"}}));
    EXPECT_NE(copy, (IoStandards{{"a", "LVDS"}}));
    standards.clear();
    EXPECT_TRUE(standards.isEmpty());
    EXPECT_FALSE(standards.contains("a"));
    EXPECT_EQ(standards, IoStandards());
    EXPECT_EQ(IoStandards(std::vector<IoStandards::Setting>{}), IoStandards());
    EXPECT_EQ(copy.value("a"), "LVDS"); // a copy keeps its data
}

// Enough signals for the radix passes, many set more than once, in shuffled order: every
// lookup gives the last setting, as a plain map filled in file order does.
TEST(IoStandards, ManySignalsMatchAMapFilledInOrder)
{
    std::mt19937 random(7);
    std::vector<IoStandards::Setting> settings;
    std::map<QString, QString> expected;
    for (int i = 0; i < 30000; ++i) {
        const QString signal = QStringLiteral("sig%1").arg(random() % 20000);
        const QString standard = QStringLiteral("STD%1").arg(i);
        settings.emplace_back(signal, standard);
        expected[signal] = standard;
    }
    const IoStandards standards(settings);
    EXPECT_EQ(standards.size(), static_cast<qsizetype>(expected.size()));
    EXPECT_EQ(Sorted(standards), expected);
    for (int i = 0; i < 20000; i += 97) {
        const QString signal = QStringLiteral("sig%1").arg(i);
        const auto found = expected.find(signal);
        EXPECT_EQ(standards.contains(signal), found != expected.end()) << signal.toStdString();
        EXPECT_EQ(standards.value(signal), found != expected.end() ? found->second : QString());
    }
}

TEST(SortByHighHalf, GivesTheOrderOfAComparisonSort)
{
    std::mt19937_64 random(11);
    for (const size_t count : {size_t(0), size_t(1), size_t(100), size_t(4095), size_t(50000)}) {
        SCOPED_TRACE(count);
        std::vector<quint64> entries(count);
        // Few distinct high halves, so that equal ones must keep the order of their low
        // halves, which increase as the index writes them.
        for (size_t i = 0; i < count; ++i)
            entries[i] = ((random() % 3000) << 32) | (i * 7);
        std::vector<quint64> expected = entries;
        std::sort(expected.begin(), expected.end());
        SortByHighHalf(entries);
        EXPECT_EQ(entries, expected);
    }
}
