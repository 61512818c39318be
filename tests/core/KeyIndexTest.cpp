#include "core/KeyIndex.h"

#include "TestSupport.h"

#include <QString>

#include <random>
#include <unordered_map>
#include <vector>

namespace pinsync {
namespace {

// A key whose hash is chosen by the test: equal hashes and equal tags force every lookup
// to walk a run of slots and compare the keys themselves.
struct ChosenHashKey {
    int value = 0;
    size_t hash = 0;
    bool operator==(const ChosenHashKey& other) const { return value == other.value; }
};

size_t qHash(const ChosenHashKey& key, size_t)
{
    return key.hash;
}

TEST(KeyIndex, NumbersKeysInFirstAddedOrderAndFindsThemAgain)
{
    struct Case {
        const char* what;
        std::vector<ChosenHashKey> added; // in this order, repeats included
        std::vector<int> numbers;         // what Add returned for each
        std::vector<ChosenHashKey> absent;
    };
    const size_t high = size_t(0xABCD) << 32; // the same tag for every key
    const std::vector<Case> cases = {
        {"empty", {}, {}, {{1, 1}}},
        {"one key, added twice", {{7, 7}, {7, 7}}, {0, 0}, {{8, 8}}},
        {"every key on one hash",
         {{1, 5}, {2, 5}, {3, 5}, {2, 5}, {4, 5}},
         {0, 1, 2, 1, 3},
         {{5, 5}, {6, 5}}},
        {"same tag, neighbouring slots",
         {{1, high | 3}, {2, high | 4}, {3, high | 3}, {1, high | 3}},
         {0, 1, 2, 0},
         {{4, high | 3}, {5, high | 4}}},
        {"hashes that wrap around the slot array",
         {{1, 15}, {2, 15}, {3, 15}, {4, 31}},
         {0, 1, 2, 3},
         {{9, 15}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyIndex<ChosenHashKey> index;
        std::vector<int> numbers;
        for (const ChosenHashKey& key : c.added)
            numbers.push_back(index.Add(key));
        EXPECT_EQ(numbers, c.numbers);
        for (size_t i = 0; i < c.added.size(); ++i)
            EXPECT_EQ(index.Find(c.added[i]), c.numbers[i]);
        for (const ChosenHashKey& key : c.absent)
            EXPECT_EQ(index.Find(key), -1);
        EXPECT_EQ(index.FindAll(c.absent), std::vector<int>(c.absent.size(), -1));
    }
}

TEST(KeyIndex, KeepsEveryKeyAcrossSeveralRehashes)
{
    // 16 slots at the start; 5,000 keys double the slot array nine times. Half the keys
    // share one of eight hashes, so the runs move as whole blocks at every growth.
    for (qsizetype expected : {0, 10, 5000}) {
        SCOPED_TRACE(expected);
        KeyIndex<ChosenHashKey> index(expected);
        std::vector<ChosenHashKey> keys;
        for (int i = 0; i < 5000; ++i)
            keys.push_back({i, i % 2 == 0 ? size_t(i % 8) : size_t(i) * 2654435761u});
        std::vector<int> expectedNumbers(keys.size());
        for (size_t i = 0; i < keys.size(); ++i)
            expectedNumbers[i] = static_cast<int>(i);
        EXPECT_EQ(index.AddAll(keys), expectedNumbers);
        EXPECT_EQ(index.FindAll(keys), expectedNumbers);
        EXPECT_EQ(index.Find({5000, 0}), -1);
    }
}

TEST(KeyIndex, AgreesWithUnorderedMapOnAMillionRandomTexts)
{
    // Keys drawn from a small alphabet and short lengths repeat often, so the round covers
    // new keys, repeated keys and absent keys in one run.
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> length(1, 6);
    std::uniform_int_distribution<int> letter(0, 15);
    const auto randomText = [&] {
        QString text;
        const int size = length(random);
        for (int i = 0; i < size; ++i)
            text.append(QChar(u'A' + letter(random)));
        return text;
    };

    constexpr int kKeys = 1'000'000;
    std::vector<QString> texts;
    texts.reserve(kKeys);
    for (int i = 0; i < kKeys; ++i)
        texts.push_back(randomText());
    const std::vector<QStringView> views(texts.begin(), texts.end());

    TextIndex index;
    std::unordered_map<QString, int> reference;
    const std::vector<int> numbers = index.AddAll(views);
    ASSERT_EQ(numbers.size(), views.size());
    size_t mismatches = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto [at, added] = reference.emplace(texts[i], static_cast<int>(reference.size()));
        mismatches += numbers[i] != at->second;
    }
    EXPECT_EQ(mismatches, 0u);

    std::vector<QString> probes;
    for (int i = 0; i < 100'000; ++i)
        probes.push_back(randomText() + (i % 2 == 0 ? QString() : QStringLiteral("#")));
    const std::vector<QStringView> probeViews(probes.begin(), probes.end());
    const std::vector<int> found = index.FindAll(probeViews);
    mismatches = 0;
    for (size_t i = 0; i < probes.size(); ++i) {
        const auto at = reference.find(probes[i]);
        mismatches += found[i] != (at == reference.end() ? -1 : at->second);
    }
    EXPECT_EQ(mismatches, 0u);
}

} // namespace
} // namespace pinsync
