#pragma once

#include "core/TextFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <bit>
#include <memory>

class QFile;

namespace pinsync {

// A text's lines one at a time, split as DecodeLines splits them (at CR LF, lone LF or lone
// CR; a break at the very end gives no extra empty line). Over a file's bytes it decodes
// only the line it stands on, into a buffer it reuses, so that a large file is never held
// as a list of lines or as a second, decoded copy: the 8-bit code page or UTF-8 line by
// line, a text with a byte-order mark (UTF-8, UTF-16) decoded whole first. Over a file it
// reads blocks of the file as it goes, so that not even the file's bytes are held whole.
// Over a list of lines (tests, callers that hold one) it walks the list.
class LineCursor {
public:
    // How a text without a byte-order mark is decoded.
    enum class Unmarked {
        CodePage, // the 8-bit code page, as DecodeLines
        // UTF-8 when the whole text is valid UTF-8, else the code page, as DecodeUtf8Lines.
        // Both read ASCII alike, so the choice waits for the first line that is not ASCII,
        // which checks the rest of the text once, without keeping it.
        Utf8,
    };

    // The encoding by the byte-order mark, as DecodeText chooses it.
    explicit LineCursor(QByteArray bytes, Unmarked unmarked = Unmarked::CodePage);
    explicit LineCursor(const QStringList& lines);
    // The file at path, refused and failing as LoadBytes does (UserError).
    static LineCursor OfFile(const QString& path, Unmarked unmarked = Unmarked::CodePage);

    LineCursor(LineCursor&&) noexcept;
    ~LineCursor();

    // Moves to the next line; false, with Line() empty, when there is none. The line is
    // decoded when it is first asked for, so a reader that looks at the head of a line
    // alone pays nothing for the rest.
    bool Next()
    {
        // The usual case inline: bytes read line by line, whose next break is among the 64
        // bytes ahead already scanned, with more bytes after it (a CR may have its LF).
        if (m_lineByLine && m_decoding != Decoding::AsciiSoFar && m_breaksAt >= 0
            && m_pos >= m_breaksAt && m_pos < m_breaksAt + 64) {
            const quint64 ahead = m_breaks & (~quint64(0) << (m_pos - m_breaksAt));
            const qsizetype end = m_breaksAt + std::countr_zero(ahead);
            if (ahead != 0 && end + 1 < m_bytes.size()) {
                const char* data = m_bytes.constData();
                StandOn(end, end + (data[end] == '\r' && data[end + 1] == '\n' ? 2 : 1));
                return true;
            }
        }
        return NextOfAny();
    }
    // The line the cursor stands on; valid until the next call of Next.
    const QString& Line() const
    {
        if (!m_lineReady)
            DecodeLine();
        return m_line;
    }
    // The line's first units units, the whole line when it is shorter, decoding no more of
    // it than they need; valid until the next call of Next, Line or Head.
    QStringView Head(qsizetype units) const
    {
        // The usual case inline: a line of the code page not decoded yet, whose first bytes
        // are ASCII and widen as they are.
        if (!m_lineReady && m_lineByLine && m_decoding != Decoding::Utf8 && units >= 0
            && units <= kHeadUnits) {
            const qsizetype length = std::min(units, m_lineEnd - m_lineStart);
            const char* bytes = m_bytes.constData() + m_lineStart;
            qsizetype i = 0;
            for (; i < length && static_cast<signed char>(bytes[i]) >= 0; ++i)
                m_headUnits[i] = char16_t(bytes[i]);
            if (i == length)
                return QStringView(m_headUnits, length);
        }
        return DecodedHead(units);
    }
    // Lines moved onto so far: the current line's number, counted from 1; at the end, how
    // many lines the text has.
    qsizetype LinesRead() const noexcept { return m_read; }

private:
    // How the bytes read line by line are decoded.
    enum class Decoding {
        CodePage,
        Utf8,
        AsciiSoFar, // UTF-8 if valid, not chosen yet: every line so far was ASCII
    };

    LineCursor() = default;
    // Chooses by the byte-order mark at the start of m_bytes: line by line when there is
    // none, else the whole text decoded into m_text.
    void ChooseDecoding(Unmarked unmarked);
    // Keeps the bytes not yet read and appends the file's next block; false at its end.
    bool ReadBlock();
    // Whether the bytes from m_pos to the end of the text are valid UTF-8; the file is read
    // on to its end for the check, then put back where it was.
    bool RestIsUtf8();
    // Next for every case.
    bool NextOfAny();
    // Stands on the line from m_pos to end, not decoded yet; the next one starts at next.
    void StandOn(qsizetype end, qsizetype next) noexcept
    {
        m_lineStart = m_pos;
        m_lineEnd = end;
        m_lineReady = false;
        m_pos = next;
        ++m_read;
    }
    bool NextOfBytes();
    // Where the first CR or LF at pos or after it is in m_bytes, its size when none is.
    qsizetype BreakFrom(qsizetype pos);
    bool NextOfText();
    // Decodes (or copies) the line the cursor stands on into m_line.
    void DecodeLine() const;
    QStringView DecodedHead(qsizetype units) const;

    QByteArray m_bytes;
    std::unique_ptr<QFile> m_file; // while there is more of the file to read
    QString m_text; // the whole text, when it is not read line by line from the bytes
    const QStringList* m_list = nullptr;
    bool m_lineByLine = false;
    Decoding m_decoding = Decoding::CodePage;
    qsizetype m_pos = 0;
    qsizetype m_read = 0;
    // The line the cursor stands on, in m_bytes or m_text, until it is decoded.
    qsizetype m_lineStart = 0;
    qsizetype m_lineEnd = 0;
    // The CRs and LFs of the 64 bytes from m_breaksAt on, one bit each, so that a run of
    // short lines is found 64 bytes at a time; m_breaksAt is -1 when none are known.
    qsizetype m_breaksAt = -1;
    quint64 m_breaks = 0;
    mutable QString m_line;
    mutable bool m_lineReady = true;
    // Head's units: most heads fit the array, a longer one takes the string.
    static constexpr qsizetype kHeadUnits = 64;
    mutable char16_t m_headUnits[kHeadUnits] = {};
    mutable QString m_head;
};

} // namespace pinsync
