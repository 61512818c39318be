#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <vector>

namespace pinsync {

// Numbers distinct keys 0, 1, 2... in the order they are first added. Open addressing over
// a compact slot array that holds part of each key's hash: a lookup reads one run of slots
// and compares a key only when the stored hash part matches. On tables of 10^5 rows the
// matching commands wait on memory, so the slot array is kept small (8 bytes a slot) and
// no node is allocated per key.
template <typename Key> class KeyIndex {
public:
    explicit KeyIndex(qsizetype expectedKeys = 0)
    {
        const size_t expected = static_cast<size_t>(expectedKeys > 0 ? expectedKeys : 0);
        size_t slotCount = 16;
        while (slotCount < expected * 2)
            slotCount *= 2;
        Rehash(slotCount);
        m_keys.reserve(expected);
    }

    // The number of key, added when new.
    int Add(const Key& key) { return Add(key, qHash(key, 0)); }

    // The number of key, or -1 when it was never added.
    int Find(const Key& key) const { return m_slots[Locate(key, qHash(key, 0))].id; }

    // Add and Find for a whole column of keys, giving their numbers in order. The slot of a
    // key a few places ahead is fetched early, so that the waits on memory of a large index
    // overlap instead of adding up.
    std::vector<int> AddAll(const std::vector<Key>& keys)
    {
        return AddEach(keys.size(), [&keys](size_t i) { return keys[i]; });
    }
    std::vector<int> FindAll(const std::vector<Key>& keys) const
    {
        return FindEach(keys.size(), [&keys](size_t i) { return keys[i]; });
    }
    // The same for count keys made on demand by keyAt(i), so that a column's keys need not be
    // gathered first. A key that is added is kept, so it must stay valid while the index is.
    template <typename KeyAt> std::vector<int> AddEach(size_t count, KeyAt keyAt)
    {
        return Pipelined(count, keyAt,
                         [this](const Key& key, size_t hash) { return Add(key, hash); });
    }
    template <typename KeyAt> std::vector<int> FindEach(size_t count, KeyAt keyAt) const
    {
        return Pipelined(count, keyAt, [this](const Key& key, size_t hash) {
            return m_slots[Locate(key, hash)].id;
        });
    }

private:
    static constexpr size_t kFetchAhead = 16;

    int Add(const Key& key, size_t hash)
    {
        const size_t at = Locate(key, hash);
        if (m_slots[at].id >= 0)
            return m_slots[at].id;
        const int id = static_cast<int>(m_keys.size());
        m_keys.push_back(key);
        m_slots[at] = Slot{Tag(hash), id};
        if (m_keys.size() * 2 > m_slots.size())
            Rehash(m_slots.size() * 2);
        return id;
    }

    // Runs operation(keyAt(i), hash) for every i in order, with the hash of the key
    // kFetchAhead places ahead computed and its slot fetched meanwhile.
    template <typename KeyAt, typename Operation>
    std::vector<int> Pipelined(size_t count, KeyAt& keyAt, Operation operation) const
    {
        size_t ahead[kFetchAhead];
        const auto fetch = [&](size_t i) {
            ahead[i % kFetchAhead] = qHash(Key(keyAt(i)), 0);
            __builtin_prefetch(&m_slots[ahead[i % kFetchAhead] & m_mask]);
        };
        for (size_t i = 0; i < count && i < kFetchAhead; ++i)
            fetch(i);
        std::vector<int> ids(count);
        for (size_t i = 0; i < count; ++i) {
            const size_t hash = ahead[i % kFetchAhead];
            if (i + kFetchAhead < count)
                fetch(i + kFetchAhead);
            ids[i] = operation(Key(keyAt(i)), hash);
        }
        return ids;
    }

    struct Slot {
        quint32 tag = 0; // the high half of the key's hash
        qint32 id = -1;  // -1: free
    };

    static quint32 Tag(size_t hash) noexcept
    {
        return static_cast<quint32>(static_cast<quint64>(hash) >> 32);
    }

    // The slot that holds key, or the free slot where it would go.
    size_t Locate(const Key& key, size_t hash) const
    {
        const quint32 tag = Tag(hash);
        size_t at = hash & m_mask;
        while (m_slots[at].id >= 0
               && (m_slots[at].tag != tag || !(m_keys[static_cast<size_t>(m_slots[at].id)] == key)))
            at = (at + 1) & m_mask;
        return at;
    }

    void Rehash(size_t slotCount)
    {
        std::vector<Slot> table(slotCount);
        const size_t mask = slotCount - 1;
        for (const Slot& slot : m_slots) {
            if (slot.id < 0)
                continue;
            size_t at = qHash(m_keys[static_cast<size_t>(slot.id)], 0) & mask;
            while (table[at].id >= 0)
                at = (at + 1) & mask;
            table[at] = slot;
        }
        m_slots = std::move(table);
        m_mask = mask;
    }

    std::vector<Slot> m_slots;
    size_t m_mask = 0;
    std::vector<Key> m_keys;
};

// Texts by content; the views must stay valid while the index is used.
using TextIndex = KeyIndex<QStringView>;

} // namespace pinsync
