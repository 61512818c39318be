#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace pinsync {

// What one read of an INI file found: for every section (first occurrence wins), the
// value of every key (first occurrence wins). Section and key names compare without
// regard to letter case or surrounding blanks; values are kept exactly as written.
class IniSnapshot {
public:
    IniSnapshot() = default;
    explicit IniSnapshot(const QStringList& lines);

    bool Contains(const QString& section, const QString& key) const;
    QString ReadString(const QString& section, const QString& key, const QString& fallback) const;
    // A value that is no valid integer (decimal, or hexadecimal after "0x" or "$") gives
    // the fallback.
    int ReadInteger(const QString& section, const QString& key, int fallback) const;
    // Read as an integer: 0 is false, any other integer true.
    bool ReadBool(const QString& section, const QString& key, bool fallback) const;
    // How many entries the section holds (0 when it is missing).
    int EntryCount(const QString& section) const;

private:
    const QString* Find(const QString& section, const QString& key) const;

    QHash<QString, QHash<QString, QString>> m_sections;
};

// Entries gathered to be written to an INI file together, in the order they are given.
class IniBatch {
public:
    struct Entry {
        QString section;
        QString key;
        QString value;
    };

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);

    const std::vector<Entry>& Entries() const noexcept { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

// An INI file on disk with the semantics of the Windows profile functions that the
// options need: nothing is held in memory, every read goes to the file and every write
// reaches the disk at once, replacing the entry's line or adding it (and its section)
// while every other line stays. A batch of entries is written in one replacement of the
// file, with the lines that writing them one by one would give. The file is written in UTF-8; a
// file without a byte-order mark that is not valid UTF-8 is read in the 8-bit code page.
class IniFile {
public:
    explicit IniFile(QString path);

    const QString& Path() const noexcept { return m_path; }

    // The file as it is now; a missing or unreadable file reads as empty.
    IniSnapshot Read() const;

    QString ReadString(const QString& section, const QString& key, const QString& fallback) const;
    int ReadInteger(const QString& section, const QString& key, int fallback) const;
    bool ReadBool(const QString& section, const QString& key, bool fallback) const;

    // Each write replaces the file atomically. Throws "Unable to write to <path>", also
    // when the file exists but cannot be read.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void Write(const IniBatch& batch);

private:
    // The lines of the file; readable is false when it exists but cannot be read.
    QStringList ReadLines(bool& readable) const;

    QString m_path;
};

// The pure line edits behind IniFile's writes, exposed for tests. The batch reads the
// lines once, so its time grows with the lines plus the entries, not their product.
QStringList WriteIniEntries(const QStringList& lines, const std::vector<IniBatch::Entry>& entries);
QStringList WriteIniEntry(const QStringList& lines, const QString& section, const QString& key,
                          const QString& value);
// The lines of an INI file's bytes (byte-order mark, UTF-8 or the 8-bit code page).
QStringList DecodeIniBytes(const QByteArray& bytes);

} // namespace pinsync
