// The swap plan's rules, one row of the table per rule and per way they meet: what is
// written and why the rest is skipped.
#include "pinmap/SwapPlan.h"

#include "TableBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pinsync {
namespace {

using test::MakeQsfTable;
using test::QsfRow;

struct PlanCase {
    const char* what;
    std::vector<QsfRow> rows;        // Pin, Signal, New Pin
    std::vector<const char*> reject; // signals whose swaps are not accepted
    // One line per swap in table order: "signal" when written, else
    // "signal|code|reason".
    QStringList planned;
};

const std::vector<PlanCase>& Cases()
{
    static const std::vector<PlanCase> cases = {
        {"an accepted exchange is written whole",
         {{"A3", "a", "A4"}, {"A4", "b", "A3"}},
         {},
         {"a", "b"}},
        {"an exchange with one half rejected writes neither half",
         {{"A3", "a", "A4"}, {"A4", "b", "A3"}},
         {"b"},
         {"a|exchange|обмен пинами пишется только целиком, а сигнал b остаётся на пине A4",
          "b|not-accepted|не принят"}},
        {"a cycle of three is written whole",
         {{"A1", "a", "A2"}, {"A2", "b", "A3"}, {"A3", "c", "A1"}},
         {},
         {"a", "b", "c"}},
        // Each member is held by the next one that stays.
        {"a cycle of three with one member rejected writes none",
         {{"A1", "a", "A2"}, {"A2", "b", "A3"}, {"A3", "c", "A1"}},
         {"c"},
         {"a|exchange|обмен пинами пишется только целиком, а сигнал b остаётся на пине A2",
          "b|exchange|обмен пинами пишется только целиком, а сигнал c остаётся на пине A3",
          "c|not-accepted|не принят"}},
        {"a move onto a ball a row keeps",
         {{"A1", "a", "A2"}, {"A2", "b", ""}},
         {},
         {"a|pin-held|пин A2 остаётся за сигналом b"}},
        {"a chain into a free ball is written",
         {{"A1", "a", "A2"}, {"A2", "b", "A9"}},
         {},
         {"a", "b"}},
        {"a chain whose head stays is held, not an exchange",
         {{"A1", "a", "A2"}, {"A2", "b", "A9"}},
         {"b"},
         {"a|pin-held|пин A2 остаётся за сигналом b", "b|not-accepted|не принят"}},
        // Letter case of the balls does not matter.
        {"two swaps onto one ball write neither",
         {{"A1", "a", "A9"}, {"A2", "b", "a9"}},
         {},
         {"a|same-ball|на пин A9 переходит и сигнал b (строка 2)",
          "b|same-ball|на пин a9 переходит и сигнал a (строка 1)"}},
        {"two swaps onto one ball, one of them rejected",
         {{"A1", "a", "A9"}, {"A2", "b", "A9"}},
         {"b"},
         {"a", "b|not-accepted|не принят"}},
        {"a swap onto one ball with another breaks its exchange",
         {{"A1", "a", "A2"}, {"A2", "b", "A1"}, {"A3", "c", "A1"}},
         {},
         {"a|exchange|обмен пинами пишется только целиком, а сигнал b остаётся на пине A2",
          "b|same-ball|на пин A1 переходит и сигнал c (строка 3)",
          "c|same-ball|на пин A1 переходит и сигнал b (строка 2)"}},
        // A ball two rows hold is free only when both move away.
        {"a second row on the ball stays",
         {{"A1", "a", "A5"}, {"A1", "a_alias", ""}, {"A5", "c", "A1"}},
         {},
         {"a|exchange|обмен пинами пишется только целиком, а сигнал c остаётся на пине A5",
          "c|pin-held|пин A1 остаётся за сигналом a_alias"}},
        {"nothing accepted",
         {{"A3", "a", "A4"}, {"A4", "b", "A3"}},
         {"a", "b"},
         {"a|not-accepted|не принят", "b|not-accepted|не принят"}},
    };
    return cases;
}

TEST(SwapPlan, RulesOfWhatIsWritten)
{
    for (const PlanCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        const PinTable table = MakeQsfTable(c.rows);
        const std::vector<SwapVerdict> judged = UncheckedSwaps(table, IoStandards());
        std::vector<int> accepted;
        for (const SwapVerdict& swap : judged) {
            if (std::none_of(c.reject.begin(), c.reject.end(),
                             [&](const char* name) { return swap.signal == QLatin1String(name); }))
                accepted.push_back(swap.row);
        }
        const SwapPlan plan = BuildSwapPlan(table, judged, accepted);
        QStringList planned;
        int written = 0;
        const RowFilter writtenRows = plan.WrittenRows();
        for (const PlannedSwap& swap : plan.swaps) {
            planned.append(swap.Written() ? swap.swap.signal
                                          : QStringList({swap.swap.signal, SwapSkipCode(swap.skip),
                                                         swap.reason})
                                                .join(u'|'));
            EXPECT_EQ(writtenRows(swap.swap.row), swap.Written()) << swap.swap.signal.toStdString();
            written += swap.Written() ? 1 : 0;
        }
        EXPECT_EQ(planned, c.planned);
        EXPECT_EQ(plan.WrittenCount(), written);
        EXPECT_FALSE(writtenRows(0)) << "the header row is never written";
    }
}

TEST(SwapPlan, EachSwapHasItsLogLine)
{
    const PinTable table = MakeQsfTable({{"5", "led[0]", "6"}, {"6", "led[1]", "5"}});
    const std::vector<SwapVerdict> judged = UncheckedSwaps(table, IoStandards());
    SwapPlan plan = BuildSwapPlan(table, judged, {1});
    ASSERT_EQ(plan.swaps.size(), 2u);
    EXPECT_EQ(PlannedSwapLine(plan.swaps[0]),
              QStringLiteral("Пропущен своп led[0]: 5 → 6 — обмен пинами пишется только "
                             "целиком, а сигнал led[1] остаётся на пине 6"));
    plan = BuildSwapPlan(table, judged, {1, 2});
    EXPECT_EQ(PlannedSwapLine(plan.swaps[1]), QStringLiteral("Записан своп led[1]: 6 → 5"));
}

} // namespace
} // namespace pinsync
