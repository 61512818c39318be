// Edits in place: a file's bytes are cut into lines the way DecodeLines cuts its text, so
// that line k of the text is bytes [start, end) of line k here, and only edited lines are
// encoded again.
#include "core/LineEdits.h"

#include "core/UserError.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace pinsync {

namespace {

struct ByteRange {
    qsizetype start = 0;
    qsizetype end = 0;
};

// The line break unit at byte offset i (CR or LF), in the file's code unit size.
char16_t UnitAt(const QByteArray& bytes, qsizetype i, TextEncoding encoding)
{
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes.at(k)); };
    switch (encoding) {
    case TextEncoding::Utf16LE:
        return static_cast<char16_t>(byte(i) | (byte(i + 1) << 8));
    case TextEncoding::Utf16BE:
        return static_cast<char16_t>((byte(i) << 8) | byte(i + 1));
    case TextEncoding::CodePage:
    case TextEncoding::Utf8:
        break;
    }
    return byte(i); // CR and LF are single bytes in UTF-8 and the code page
}

// The byte ranges of the lines, without their breaks, as SplitLines finds them.
std::vector<ByteRange> LineRanges(const QByteArray& bytes, TextEncoding encoding)
{
    const qsizetype unit =
        encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE ? 2 : 1;
    const qsizetype begin = ByteOrderMarkSize(encoding);
    const qsizetype end = begin + (bytes.size() - begin) / unit * unit;
    std::vector<ByteRange> lines;
    qsizetype start = begin;
    qsizetype i = begin;
    while (i < end) {
        const char16_t c = UnitAt(bytes, i, encoding);
        if (c != u'\r' && c != u'\n') {
            i += unit;
            continue;
        }
        lines.push_back(ByteRange{start, i});
        const bool crLf =
            c == u'\r' && i + unit < end && UnitAt(bytes, i + unit, encoding) == u'\n';
        i += crLf ? 2 * unit : unit;
        start = i;
    }
    if (start < end)
        lines.push_back(ByteRange{start, end});
    return lines;
}

} // namespace

QByteArray ApplyLineEdits(const QByteArray& bytes, std::vector<LineEdit> edits,
                          const QString& sourceName)
{
    const TextEncoding encoding = EncodingOf(bytes);
    const std::vector<ByteRange> lines = LineRanges(bytes, encoding);
    std::stable_sort(edits.begin(), edits.end(), [](const LineEdit& a, const LineEdit& b) {
        return a.line != b.line ? a.line < b.line : a.position < b.position;
    });

    QByteArray out;
    out.reserve(bytes.size() + 64);
    qsizetype copied = 0; // bytes of the input already in out
    size_t next = 0;
    while (next < edits.size()) {
        const qsizetype lineIndex = edits[next].line;
        if (lineIndex < 0 || lineIndex >= static_cast<qsizetype>(lines.size()))
            throw UserError::At(
                sourceName, std::max<qsizetype>(lineIndex, 0) + 1,
                QCoreApplication::translate("pinsync::LineEdits", "такой строки в файле нет"));
        const ByteRange range = lines[static_cast<size_t>(lineIndex)];
        const char* data = bytes.constData() + range.start;
        const qsizetype size = range.end - range.start;
        const QString original = DecodeText(data, size, encoding);
        QByteArray check;
        if (!EncodeText(original, encoding, check) || check != QByteArray(data, size))
            throw UserError::At(
                sourceName, lineIndex + 1,
                QCoreApplication::translate("pinsync::LineEdits",
                                            "строка содержит байты, которые нельзя записать "
                                            "обратно без изменений"));

        // The line's edits in order of position, applied from the last so positions hold.
        size_t last = next;
        while (last < edits.size() && edits[last].line == lineIndex)
            ++last;
        QString edited = original;
        qsizetype limit = original.size();
        for (size_t k = last; k-- > next;) {
            const LineEdit& edit = edits[k];
            if (edit.position < 0 || edit.length < 0 || edit.position > limit
                || edit.length > limit - edit.position)
                throw UserError::At(sourceName, lineIndex + 1,
                                    QCoreApplication::translate(
                                        "pinsync::LineEdits", "правка выходит за пределы строки"));
            if (edit.text.contains(u'\r') || edit.text.contains(u'\n'))
                throw UserError::At(sourceName, lineIndex + 1,
                                    QCoreApplication::translate("pinsync::LineEdits",
                                                                "правка содержит перевод строки"));
            edited.replace(edit.position, edit.length, edit.text);
            limit = edit.position;
        }
        QByteArray encoded;
        if (!EncodeText(edited, encoding, encoded))
            throw UserError::At(
                sourceName, lineIndex + 1,
                QCoreApplication::translate("pinsync::LineEdits",
                                            "новый текст нельзя записать в кодировке файла"));

        out.append(bytes.constData() + copied, range.start - copied);
        out.append(encoded);
        copied = range.end;
        next = last;
    }
    out.append(bytes.constData() + copied, bytes.size() - copied);
    return out;
}

void WriteEditedCopy(const QString& path, const QString& outputPath, const EditsOfLines& edits)
{
    const QByteArray bytes = LoadBytes(path);
    const QByteArray output = ApplyLineEdits(bytes, edits(DecodeLines(bytes).lines), path);
    // A new name that leads to the file read (a link) would overwrite it.
    const QString readFile = QFileInfo(path).canonicalFilePath();
    if (!readFile.isEmpty() && QFileInfo(outputPath).canonicalFilePath() == readFile)
        throw UserError::CannotCreateFile(
            outputPath,
            QCoreApplication::translate("pinsync::LineEdits", "It is the file being read"));
    SaveBytes(outputPath, output);
}

} // namespace pinsync
