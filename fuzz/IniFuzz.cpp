// Any bytes as options.ini: read, then written with a batch of entries taken from the same
// bytes. No crash, no hang; the batch gives the lines of writing its entries one by one, and
// a snapshot of the result reads every entry back (the last write of a key wins).
#include "settings/IniFile.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = pinsync::DecodeIniBytes(bytes);
    const pinsync::IniSnapshot before(lines);
    before.ReadInteger(QStringLiteral("F_Main"), QStringLiteral("F_Main->Top"), 200);
    before.EntryCount(QStringLiteral("CB_PathQSF"));

    // Entries named from a small alphabet of sections and keys (letter case varies, so that
    // names match across case), their values taken from the lines.
    static const char* const kSections[] = {"F_Main", "f_main", "CB_PathQSF", "New", "new "};
    static const char* const kKeys[] = {"0", "CountItems", "countitems", "Text", " Text"};
    std::vector<pinsync::IniBatch::Entry> entries;
    for (size_t i = 0; i + 1 < size && entries.size() < 16; i += 2) {
        const QString value = lines.isEmpty() ? QString() : lines.at(data[i + 1] % lines.size());
        entries.push_back({QString::fromLatin1(kSections[data[i] % 5]),
                           QString::fromLatin1(kKeys[(data[i] / 5) % 5]), value});
    }
    const QStringList written = pinsync::WriteIniEntries(lines, entries);

    QStringList oneByOne = lines;
    for (const pinsync::IniBatch::Entry& entry : entries)
        oneByOne = pinsync::WriteIniEntry(oneByOne, entry.section, entry.key, entry.value);
    if (written != oneByOne)
        __builtin_trap();

    const pinsync::IniSnapshot after(written);
    for (size_t i = 0; i < entries.size(); ++i) {
        const pinsync::IniBatch::Entry& entry = entries[i];
        // The value as an entry line keeps it: line breaks become blanks.
        QString expected = entry.value;
        for (size_t j = i; j < entries.size(); ++j) {
            if (entries[j].section.trimmed().compare(entry.section.trimmed(), Qt::CaseInsensitive)
                    == 0
                && entries[j].key.trimmed().compare(entry.key.trimmed(), Qt::CaseInsensitive) == 0)
                expected = entries[j].value;
        }
        expected.replace(u'\r', u' ').replace(u'\n', u' ');
        if (after.ReadString(entry.section, entry.key, QString()) != expected)
            __builtin_trap();
    }
    return 0;
}
