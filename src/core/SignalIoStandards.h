#pragma once

#include <QString>
#include <QtGlobal>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace pinsync {

// The I/O standard of each signal, as a pin-assignment file gives it (IOSTANDARD, IO_TYPE,
// -iostd, IO_STANDARD), keyed by the signal as the QSF table holds it. Made once from the
// settings in file order, a later setting of a signal replacing an earlier one, and then
// only looked up. Copies share their data.
//
// The lookup is an index of the signals' hashes sorted by radix passes, not a hash table:
// a table of a million signals is filled by a million jumps to scattered memory, each
// dearer than everything else a reader does with a statement; the passes go through
// memory in order.
class IoStandards {
public:
    using Setting = std::pair<QString, QString>; // signal, standard

    IoStandards() = default;
    IoStandards(std::initializer_list<Setting> settings);
    explicit IoStandards(std::vector<Setting> settings);

    bool contains(const QString& signal) const;
    // The standard of the signal; empty when the file gives none.
    QString value(const QString& signal) const;
    qsizetype size() const noexcept;
    bool isEmpty() const noexcept { return size() == 0; }
    void clear() noexcept { m_data.reset(); }
    // Every signal with its standard, in no particular order.
    std::vector<Setting> Entries() const;

    // The same signals with the same standards.
    friend bool operator==(const IoStandards& a, const IoStandards& b);

private:
    struct Data {
        std::vector<Setting> settings; // as given, superseded ones included
        // Per signal, its hash (high half) and the index of its last setting (low half),
        // in increasing order.
        std::vector<quint64> index;
    };

    const Setting* Find(const QString& signal) const;

    std::shared_ptr<const Data> m_data;
};

// Entries whose low halves increase in the order given, sorted as std::sort would sort them:
// by radix passes over the high half, which keep the order of equal high halves. Public for
// its test.
void SortByHighHalf(std::vector<quint64>& entries);

} // namespace pinsync
