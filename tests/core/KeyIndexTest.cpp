#include "core/KeyIndex.h"

#include "core/CaseFolded.h"
#include "core/U_parsstrings.h"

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

TEST(CaseFolded, EqualAndHashedAsTheLowerCaseOfBoth)
{
    // The letters at both ends of A to Z and their neighbours, units whose low byte looks
    // like a capital, letters outside ASCII whose lower case is ASCII or longer, and every
    // length from 0 to 9, so that the four-unit words and their tails are all met.
    const std::vector<char16_t> alphabet = {u'A',   u'a',   u'Z',   u'z',   u'@',   u'[',   u'`',
                                            u'{',   u'_',   u'0',   0x00C1, 0x00E1, 0x041A, 0x043A,
                                            0x212A, 0x0130, 0x8041, 0xC05A, 0xFFFF, 0};
    std::mt19937 random(20261217);
    std::uniform_int_distribution<size_t> unit(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 9);
    std::vector<QString> texts = {
        QStringLiteral("SIG_A1"), QStringLiteral("sig_a1"), QStringLiteral("Sig_A1x"),
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), QStringLiteral("abcdefghijklmnopqrstuvwxyz")};
    for (int i = 0; i < 3000; ++i) {
        QString text;
        const int size = length(random);
        for (int k = 0; k < size; ++k)
            text.append(QChar(alphabet[unit(random)]));
        texts.push_back(text);
        // The same text with its letter case changed at random, so equal pairs are common.
        QString other = text;
        for (QChar& c : other) {
            if (unit(random) % 2 == 0)
                c = c.isUpper() ? c.toLower() : c.toUpper();
        }
        texts.push_back(other);
    }

    KeyIndex<CaseFolded> index;
    const std::vector<int> numbers =
        index.AddEach(texts.size(), [&texts](size_t i) { return CaseFolded{texts[i]}; });
    std::unordered_map<QString, int> reference;
    size_t mismatches = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto at = reference.emplace(LowerCase(texts[i]), static_cast<int>(reference.size()));
        mismatches += numbers[i] != at.first->second;
    }
    EXPECT_EQ(mismatches, 0u);

    // Pairs side by side (equal often) and pairs far apart (equal rarely).
    for (size_t i = 0; i + 1 < texts.size(); ++i) {
        for (const size_t j : {i + 1, (i * 7919) % texts.size()}) {
            const bool equal = LowerCase(texts[i]) == LowerCase(texts[j]);
            ASSERT_EQ(CaseFolded{texts[i]} == CaseFolded{texts[j]}, equal)
                << texts[i].toStdString() << " / " << texts[j].toStdString();
            if (equal) {
                ASSERT_EQ(qHash(CaseFolded{texts[i]}, 7), qHash(CaseFolded{texts[j]}, 7));
            }
        }
    }
    // A text outside ASCII whose lower case is plain ASCII finds the ASCII text.
    KeyIndex<CaseFolded> kelvin;
    EXPECT_EQ(kelvin.Add(CaseFolded{u"k"}), 0);
    EXPECT_EQ(kelvin.Find(CaseFolded{u"\u212A"}), 0);
    EXPECT_EQ(kelvin.Find(CaseFolded{u"K"}), 0);
    EXPECT_EQ(kelvin.Find(CaseFolded{u"\u212B"}), -1);
}

} // namespace
} // namespace pinsync
