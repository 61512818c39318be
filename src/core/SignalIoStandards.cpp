#include "core/SignalIoStandards.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <limits>

namespace pinsync {

namespace {

// The process's seed keeps a file from choosing signals whose hashes collide.
quint32 HashOf(const QString& signal)
{
    const size_t hash = qHash(signal, QHashSeed::globalSeed());
    return static_cast<quint32>(hash ^ (quint64(hash) >> 32));
}

quint32 HighHalf(quint64 entry)
{
    return static_cast<quint32>(entry >> 32);
}

size_t LowHalf(quint64 entry)
{
    return static_cast<size_t>(entry & 0xFFFFFFFFu);
}

} // namespace

void SortByHighHalf(std::vector<quint64>& entries)
{
    // A comparison sort is quicker on few entries; the results are the same.
    if (entries.size() < 4096) {
        std::sort(entries.begin(), entries.end());
        return;
    }
    std::vector<quint64> buffer(entries.size());
    for (int shift = 32; shift < 64; shift += 8) {
        std::array<size_t, 257> start{};
        for (const quint64 entry : entries)
            ++start[((entry >> shift) & 0xFF) + 1];
        for (size_t digit = 1; digit < start.size(); ++digit)
            start[digit] += start[digit - 1];
        for (const quint64 entry : entries)
            buffer[start[(entry >> shift) & 0xFF]++] = entry;
        entries.swap(buffer);
    }
}

IoStandards::IoStandards(std::initializer_list<Setting> settings)
    : IoStandards(std::vector<Setting>(settings))
{
}

IoStandards::IoStandards(std::vector<Setting> settings)
{
    if (settings.empty())
        return;
    // The index packs a setting's place into 32 bits; a file with more settings than that
    // cannot be held in memory anyway, and the rest would be dropped rather than misread.
    if (settings.size() > std::numeric_limits<quint32>::max())
        settings.resize(std::numeric_limits<quint32>::max());
    auto data = std::make_shared<Data>();
    data->settings = std::move(settings);
    const std::vector<Setting>& all = data->settings;
    std::vector<quint64> entries(all.size());
    for (size_t i = 0; i < all.size(); ++i)
        entries[i] = (quint64(HashOf(all[i].first)) << 32) | i;
    SortByHighHalf(entries);

    // Of the settings of one signal only the last stays. Signals of one hash stand side by
    // side in file order; a run of them is checked from its end.
    std::vector<quint64>& index = data->index;
    index.reserve(entries.size());
    QSet<QString> seen;
    for (size_t begin = 0; begin < entries.size();) {
        size_t end = begin + 1;
        while (end < entries.size() && HighHalf(entries[end]) == HighHalf(entries[begin]))
            ++end;
        if (end - begin == 1) {
            index.push_back(entries[begin]);
        } else {
            seen.clear();
            const size_t runStart = index.size();
            for (size_t i = end; i-- > begin;) {
                const QString& signal = all[LowHalf(entries[i])].first;
                if (!seen.contains(signal)) {
                    seen.insert(signal);
                    index.push_back(entries[i]);
                }
            }
            std::reverse(index.begin() + static_cast<std::ptrdiff_t>(runStart), index.end());
        }
        begin = end;
    }
    m_data = std::move(data);
}

const IoStandards::Setting* IoStandards::Find(const QString& signal) const
{
    if (!m_data)
        return nullptr;
    const std::vector<quint64>& index = m_data->index;
    const quint32 hash = HashOf(signal);
    for (auto it = std::lower_bound(index.begin(), index.end(), quint64(hash) << 32);
         it != index.end() && HighHalf(*it) == hash; ++it) {
        const Setting& setting = m_data->settings[LowHalf(*it)];
        if (setting.first == signal)
            return &setting;
    }
    return nullptr;
}

bool IoStandards::contains(const QString& signal) const
{
    return Find(signal) != nullptr;
}

QString IoStandards::value(const QString& signal) const
{
    const Setting* setting = Find(signal);
    return setting != nullptr ? setting->second : QString();
}

qsizetype IoStandards::size() const noexcept
{
    return m_data ? static_cast<qsizetype>(m_data->index.size()) : 0;
}

std::vector<IoStandards::Setting> IoStandards::Entries() const
{
    std::vector<Setting> entries;
    if (!m_data)
        return entries;
    entries.reserve(m_data->index.size());
    for (const quint64 entry : m_data->index)
        entries.push_back(m_data->settings[LowHalf(entry)]);
    return entries;
}

bool operator==(const IoStandards& a, const IoStandards& b)
{
    if (a.m_data == b.m_data)
        return true;
    if (a.size() != b.size())
        return false;
    for (const IoStandards::Setting& setting : a.Entries()) {
        const IoStandards::Setting* other = b.Find(setting.first);
        if (other == nullptr || other->second != setting.second)
            return false;
    }
    return true;
}

} // namespace pinsync
