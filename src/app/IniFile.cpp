#include "IniFile.h"

#include "core/TextFile.h"
#include "core/U_parsstrings.h"
#include "core/UserError.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

namespace pinsync {

namespace {

// Section and key names match the way the Windows profile functions match them.
QString NameKey(QStringView name)
{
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
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

int IniSnapshot::EntryCount(const QString& section) const
{
    const auto sectionIt = m_sections.constFind(NameKey(section));
    return sectionIt == m_sections.constEnd() ? 0 : static_cast<int>(sectionIt->size());
}

QStringList DecodeIniBytes(const QByteArray& bytes)
{
    const bool hasMark = bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE")
                         || bytes.startsWith("\xFE\xFF");
    if (!hasMark) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError())
            return SplitLines(text);
    }
    return DecodeLines(bytes).lines;
}

QStringList WriteIniEntry(QStringList lines, const QString& section, const QString& key,
                          const QString& value)
{
    const QString sectionKey = NameKey(section);
    const QString entryKey = NameKey(key);
    const QString entryLine = OneLine(key) + u'=' + OneLine(value);

    qsizetype header = -1;
    for (qsizetype i = 0; i < lines.size() && header < 0; ++i) {
        QStringView name;
        if (SectionName(lines.at(i), name) && NameKey(name) == sectionKey)
            header = i;
    }
    if (header < 0) {
        lines.append(u'[' + OneLine(section) + u']');
        lines.append(entryLine);
        return lines;
    }
    // A new entry goes after the section's last non-blank line, before any blank lines
    // that separate it from the next section.
    qsizetype insertAt = header + 1;
    for (qsizetype i = header + 1; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        QStringView name;
        if (SectionName(line, name))
            break;
        QStringView lineKey;
        QStringView lineValue;
        if (Entry(line, lineKey, lineValue) && NameKey(lineKey) == entryKey) {
            lines[i] = entryLine;
            return lines;
        }
        if (!line.trimmed().isEmpty())
            insertAt = i + 1;
    }
    lines.insert(insertAt, entryLine);
    return lines;
}

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

QStringList IniFile::ReadLines(bool& readable) const
{
    readable = true;
    const QFileInfo info(m_path);
    if (!info.exists())
        return {};
    readable = false;
    if (!info.isFile())
        return {};
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {};
    readable = true;
    return DecodeIniBytes(bytes);
}

IniSnapshot IniFile::Read() const
{
    bool readable = false;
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
    bool readable = false;
    QStringList lines = ReadLines(readable);
    // A file that is there but cannot be read is not replaced by one holding only this
    // entry: its other lines would be lost.
    if (!readable)
        throw UserError::UnableToWrite(m_path);
    lines = WriteIniEntry(std::move(lines), section, key, value);
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes.append(line.toUtf8());
        bytes.append("\r\n", 2);
    }
    try {
        SaveBytes(m_path, bytes);
    } catch (const UserError&) {
        throw UserError::UnableToWrite(m_path);
    }
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, NumberToText(value));
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace pinsync
