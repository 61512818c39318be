/*
 * Reads and edits INI text as a list of lines, so that an edit keeps the text of the lines it does
 * not concern. A read runs from the file's bytes through DecodeIniBytes into an IniSnapshot, which
 * answers lookups by folded names. A write gathers entries in an IniBatch, merges them into the
 * current lines with WriteIniEntries and saves the result. Both directions use the same line
 * parsers and take the first of repeated sections or keys, so a write changes the line that a read
 * would use.
 */
#include "settings/IniFile.h"

#include "core/TextFile.h"
#include "core/U_parsstrings.h"
#include "core/UserError.h"

#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

namespace pinsync {

namespace {

// Section and key names match the way the Windows profile functions match them.
QString NameKey(QStringView name)
{
    // "[ Main ]" and "[MAIN]" both give the key "main"; case folding also covers letters outside
    // ASCII.
    return name.trimmed().toString().toCaseFolded();
}

bool IsComment(QStringView trimmed)
{
    return trimmed.startsWith(u';');
}

// The name of a section header line, or nothing when the line is no header.
bool SectionName(QStringView line, QStringView& name)
{
    const QStringView trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return false;
    // Text after the bracket is dropped, and a header without a closing bracket still counts:
    // "[Main] x" and "[Main" both name "Main".
    const qsizetype close = trimmed.indexOf(u']');
    name = close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1);
    return true;
}

// The key and value of an entry line, or nothing when the line holds no entry.
bool Entry(QStringView line, QStringView& key, QStringView& value)
{
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty() || IsComment(trimmed))
        return false;
    // The first '=' splits the line, so "a=b=c" gives key "a" and value "b=c". The untrimmed line
    // is searched so that the value keeps its blanks: "Key = a " gives " a ".
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return false;
    key = line.left(equals).trimmed();
    value = line.mid(equals + 1);
    return !key.isEmpty();
}

// An entry is one line: line breaks inside a value would start new lines (and could
// forge sections), so they are written as blanks.
QString OneLine(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

} // namespace

IniSnapshot::IniSnapshot(const QStringList& lines)
{
    // Null until the first header, so entries above it are ignored. Sections are added to
    // m_sections only in the statement that reassigns this pointer, so a rehash cannot leave a
    // stale one in use.
    QHash<QString, QString>* current = nullptr;
    QSet<QString> seenSections;
    for (const QString& line : lines) {
        QStringView name;
        if (SectionName(line, name)) {
            const QString sectionKey = NameKey(name);
            // A repeated section is not read: the first one holds the entries.
            current = seenSections.contains(sectionKey) ? nullptr : &m_sections[sectionKey];
            seenSections.insert(sectionKey);
            continue;
        }
        QStringView key;
        QStringView value;
        if (current == nullptr || !Entry(line, key, value))
            continue;
        const QString entryKey = NameKey(key);
        if (!current->contains(entryKey))
            current->insert(entryKey, value.toString());
    }
}

// The pointer leads into m_sections and holds only while the snapshot lives unchanged, which is
// why the public readers return values instead.
const QString* IniSnapshot::Find(const QString& section, const QString& key) const
{
    const auto sectionIt = m_sections.constFind(NameKey(section));
    if (sectionIt == m_sections.constEnd())
        return nullptr;
    const auto entryIt = sectionIt->constFind(NameKey(key));
    return entryIt == sectionIt->constEnd() ? nullptr : &entryIt.value();
}

bool IniSnapshot::Contains(const QString& section, const QString& key) const
{
    return Find(section, key) != nullptr;
}

QString IniSnapshot::ReadString(const QString& section, const QString& key,
                                const QString& fallback) const
{
    const QString* value = Find(section, key);
    // A key that is present with nothing after '=' gives an empty string, not the fallback.
    return value ? *value : fallback;
}

int IniSnapshot::ReadInteger(const QString& section, const QString& key, int fallback) const
{
    const QString* value = Find(section, key);
    int number = 0;
    return value && TryTextToNumber(*value, number) ? number : fallback;
}

bool IniSnapshot::ReadBool(const QString& section, const QString& key, bool fallback) const
{
    // The fallback travels as 1 or 0, so a missing key or text that is no number gives it back
    // unchanged.
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

int IniSnapshot::EntryCount(const QString& section) const
{
    const auto sectionIt = m_sections.constFind(NameKey(section));
    // Keys repeated within the section, also in other letter case, count once.
    return sectionIt == m_sections.constEnd() ? 0 : static_cast<int>(sectionIt->size());
}

QStringList DecodeIniBytes(const QByteArray& bytes)
{
    // DecodeLines handles marked files. Without a mark UTF-8 is tried first, because text in an
    // 8-bit code page with accented letters seldom forms valid UTF-8, while plain ASCII reads the
    // same either way.
    const bool hasMark = bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE")
                         || bytes.startsWith("\xFE\xFF");
    if (!hasMark) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        // The decoder converts only when its result becomes a QString, so the text must be stored
        // before hasError is asked.
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError())
            return SplitLines(text);
    }
    return DecodeLines(bytes).lines;
}

QStringList WriteIniEntries(const QStringList& lines, const std::vector<IniBatch::Entry>& entries)
{
    // The first block of each section: its entries' lines, and where a new entry goes (after
    // the block's last non-blank line, before blank lines that part it from the next).
    struct Block {
        qsizetype insertAt = -1; // -1: a section the file lacks, added at the end
        // Line number of each key's first occurrence. The numbers stay valid because result is
        // only changed in place until written is built.
        QHash<QString, qsizetype> entryLines;
        QStringList added;
        // Position in added by key, so that a key given twice in one batch yields one line with
        // the later value.
        QHash<QString, qsizetype> addedIndex;
        QString header;
    };
    std::vector<Block> blocks;
    // Blocks are referred to by index, since push_back may move them in memory.
    QHash<QString, size_t> blockOfSection;
    QStringList result = lines;
    qsizetype current = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        QStringView name;
        if (SectionName(line, name)) {
            const QString sectionKey = NameKey(name);
            // Lines under a repeated header belong to no block, matching IniSnapshot, which does
            // not read them either.
            current = -1;
            if (!blockOfSection.contains(sectionKey)) {
                current = static_cast<qsizetype>(blocks.size());
                blockOfSection.insert(sectionKey, blocks.size());
                blocks.push_back({});
                // A section without entries takes new ones directly below its header.
                blocks.back().insertAt = i + 1;
            }
            continue;
        }
        if (current < 0)
            continue;
        Block& block = blocks[static_cast<size_t>(current)];
        QStringView key;
        QStringView value;
        if (Entry(line, key, value)) {
            const QString entryKey = NameKey(key);
            if (!block.entryLines.contains(entryKey))
                block.entryLines.insert(entryKey, i);
        }
        if (!line.trimmed().isEmpty())
            block.insertAt = i + 1;
    }

    for (const IniBatch::Entry& entry : entries) {
        const QString sectionKey = NameKey(entry.section);
        auto found = blockOfSection.constFind(sectionKey);
        if (found == blockOfSection.constEnd()) {
            // The new block keeps insertAt at -1, and later entries of the same section find it
            // here, so its header is written once.
            found = blockOfSection.insert(sectionKey, blocks.size());
            blocks.push_back({});
            blocks.back().header = u'[' + OneLine(entry.section) + u']';
        }
        Block& block = blocks[*found];
        const QString entryKey = NameKey(entry.key);
        const QString entryLine = OneLine(entry.key) + u'=' + OneLine(entry.value);
        // The whole line is replaced, so the key takes the spelling of the entry given; an
        // existing section header keeps its own.
        if (const auto at = block.entryLines.constFind(entryKey); at != block.entryLines.constEnd())
            result[*at] = entryLine;
        else if (const auto added = block.addedIndex.constFind(entryKey);
                 added != block.addedIndex.constEnd())
            block.added[*added] = entryLine;
        else {
            block.addedIndex.insert(entryKey, block.added.size());
            block.added.append(entryLine);
        }
    }

    // One block per position is enough: a block's point lies after its own header and never past
    // the next header, so two blocks cannot share one.
    QHash<qsizetype, size_t> blockInsertingAt;
    for (size_t b = 0; b < blocks.size(); ++b) {
        if (blocks[b].insertAt >= 0 && !blocks[b].added.isEmpty())
            blockInsertingAt.insert(blocks[b].insertAt, b);
    }
    QStringList written;
    // Room for the worst case, in which each entry brings a section header of its own.
    written.reserve(result.size() + static_cast<qsizetype>(entries.size()) * 2);
    // The loop runs one step past the last line so that a block ending at the end of the file
    // still gets its additions.
    for (qsizetype i = 0; i <= result.size(); ++i) {
        if (const auto at = blockInsertingAt.constFind(i); at != blockInsertingAt.constEnd())
            written += blocks[*at].added;
        if (i < result.size())
            written.append(result.at(i));
    }
    // Sections the file lacked follow in the order the batch first named them.
    for (const Block& block : blocks) {
        if (block.insertAt >= 0)
            continue;
        written.append(block.header);
        written += block.added;
    }
    return written;
}

QStringList WriteIniEntry(const QStringList& lines, const QString& section, const QString& key,
                          const QString& value)
{
    return WriteIniEntries(lines, {{section, key, value}});
}

void IniBatch::WriteString(const QString& section, const QString& key, const QString& value)
{
    // Repeated keys are kept here; WriteIniEntries lets the last one win.
    m_entries.push_back({section, key, value});
}

void IniBatch::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, NumberToText(value));
}

void IniBatch::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

QStringList IniFile::ReadLines(bool& readable) const
{
    // A missing file counts as readable, so the first write can create it. Both cases return no
    // lines, and only this flag tells them apart.
    readable = true;
    if (!QFileInfo::exists(m_path))
        return {};
    try {
        return DecodeIniBytes(LoadBytes(m_path));
    } catch (const UserError&) {
        readable = false;
        return {};
    }
}

IniSnapshot IniFile::Read() const
{
    bool readable = false;
    // The flag is dropped here: for a reader, an unreadable file simply means fallbacks.
    return IniSnapshot(ReadLines(readable));
}

QString IniFile::ReadString(const QString& section, const QString& key,
                            const QString& fallback) const
{
    return Read().ReadString(section, key, fallback);
}

int IniFile::ReadInteger(const QString& section, const QString& key, int fallback) const
{
    return Read().ReadInteger(section, key, fallback);
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool fallback) const
{
    return Read().ReadBool(section, key, fallback);
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    // Even one value reads and rewrites the whole file, so several values are better gathered in
    // one batch for Write.
    IniBatch batch;
    batch.WriteString(section, key, value);
    Write(batch);
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    IniBatch batch;
    batch.WriteInteger(section, key, value);
    Write(batch);
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    IniBatch batch;
    batch.WriteBool(section, key, value);
    Write(batch);
}

void IniFile::Write(const IniBatch& batch)
{
    bool readable = false;
    const QStringList lines = ReadLines(readable);
    // A file that is there but cannot be read is not replaced by one holding only these
    // entries: its other lines would be lost.
    if (!readable)
        throw UserError::UnableToWrite(m_path);
    QByteArray bytes;
    for (const QString& line : WriteIniEntries(lines, batch.Entries())) {
        // No byte-order mark is written. A file read in the 8-bit code page therefore becomes
        // UTF-8 with its first write, and DecodeIniBytes then recognises it by its validity.
        bytes.append(line.toUtf8());
        bytes.append("\r\n", 2);
    }
    try {
        SaveBytes(m_path, bytes);
    } catch (const UserError&) {
        // A failed save is reported with the same error as an unreadable file, so callers have one
        // case to handle.
        throw UserError::UnableToWrite(m_path);
    }
}

} // namespace pinsync
