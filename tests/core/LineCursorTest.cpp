#include "core/LineCursor.h"

#include "core/UserError.h"

#include <QFile>
#include <QTemporaryDir>

#include <iterator>
#include <random>

#include <gtest/gtest.h>

namespace pinsync {
namespace {

// The cursor's lines; on the way, each line's heads, taken before the line is decoded and
// after, are checked against the line.
QStringList CursorLines(LineCursor cursor, qsizetype* count = nullptr)
{
    QStringList lines;
    const qsizetype sizes[] = {0, 1, 2, 7, 64, 65, 300};
    while (cursor.Next()) {
        QStringList heads;
        for (const qsizetype size : sizes)
            heads.append(cursor.Head(size).toString());
        const QString line = cursor.Line();
        for (size_t i = 0; i < std::size(sizes); ++i) {
            EXPECT_EQ(heads.at(qsizetype(i)), line.left(sizes[i])) << "before the line";
            EXPECT_EQ(cursor.Head(sizes[i]), line.left(sizes[i])) << "after the line";
        }
        lines.append(line);
        EXPECT_EQ(cursor.LinesRead(), lines.size());
    }
    EXPECT_TRUE(cursor.Line().isEmpty());
    if (count != nullptr)
        *count = cursor.LinesRead();
    return lines;
}

// Writes each case alone into one file of a fresh folder and runs check(path, bytes) on it.
template <typename Cases, typename Check> void CheckEachAsFile(const Cases& cases, Check check)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("lines.txt"));
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.left(16).toHex().toStdString() + " of " + std::to_string(bytes.size()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();
        check(path, bytes);
    }
}

// Line by line from the bytes, the lines DecodeLines gives: every kind of break, a break at
// the very end, empty lines, code-page letters, and the texts with a byte-order mark.
TEST(LineCursor, GivesTheLinesOfDecodeLines)
{
    const QByteArray cases[] = {
        "",
        "one",
        "one\r\ntwo\r\n",
        "a\rb\nc\r\nd",
        "\r\n\r\n",
        "\n\r",
        "\r\r\n\n",
        "last\r",
        "\xcf\xeb\xe0\xf2\xe0 \x98\xff\r\n\x80",
        "\xEF\xBB\xBF"
        "utf8 \xd0\x96\r\nx",
        "\xEF\xBB\xBF",
        QByteArray("\xFF\xFE"
                   "a\0\r\0\n\0b\0",
                   10),
        QByteArray("\xFE\xFF\0a\0\r\0b", 8),
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        const QStringList expected = DecodeLines(bytes).lines;
        qsizetype count = -1;
        EXPECT_EQ(CursorLines(LineCursor(bytes), &count), expected);
        EXPECT_EQ(count, expected.size());
        EXPECT_EQ(CursorLines(LineCursor(expected)), expected);
    }
}

// Texts of many short and long lines, so that breaks fall at every place within the 64
// bytes the cursor scans at a time, and at the text's last bytes, which it scans one by
// one; code-page letters among them.
TEST(LineCursor, BreaksAtEveryPlaceOfAWordGiveTheLinesOfDecodeLines)
{
    const char alphabet[] = {'a', ' ', '\r', '\n', '\x0d', '\xc0', '\x8a', '\x7f', '\0'};
    std::mt19937 random(17);
    std::uniform_int_distribution<size_t> letter(0, sizeof alphabet - 1);
    std::uniform_int_distribution<int> length(0, 300);
    std::uniform_int_distribution<int> run(0, 20);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes;
        const int size = length(random);
        while (bytes.size() < size) {
            // Runs of plain letters between the breaks, so that whole words are met too.
            bytes.append(QByteArray(run(random), 'x'));
            bytes.append(alphabet[letter(random)]);
        }
        SCOPED_TRACE(bytes.toHex().toStdString());
        const QStringList expected = DecodeLines(bytes).lines;
        ASSERT_EQ(CursorLines(LineCursor(bytes)), expected);
    }
}

// From a file, read a block at a time: the same lines, also where a block ends inside a
// line, between the CR and the LF of a break, or exactly at the file's end.
TEST(LineCursor, AFileReadInBlocksGivesTheLinesOfDecodeLines)
{
    const qsizetype block = qsizetype(1) << 20;
    const QByteArray cases[] = {
        "",
        "a\rb\nc\r\nd",
        "\xcf\xeb\xe0\r\n\x80",
        "\xEF\xBB\xBF"
        "utf8 \xd0\x96\r\nx",
        QByteArray(block - 1, 'x') + "\r\nnext\r\n",
        QByteArray(block - 2, 'x') + "\r\n",
        QByteArray(block - 1, 'x') + "\r",
        "first\n" + QByteArray(block * 5 / 2, '\xe0') + "\r\nlast",
        QByteArray(block, '\n'),
        // Short lines across the blocks' ends: one ends after a line's first letter, one
        // between a CR and its LF (the block's size plus one is a multiple of 17).
        QByteArray("abc\r\n").repeated(block / 5 + 3),
        QByteArray("xxxxxxxxxxxxxxx\r\n").repeated(block / 17 + 3),
    };
    CheckEachAsFile(cases, [](const QString& path, const QByteArray& bytes) {
        const QStringList expected = DecodeLines(bytes).lines;
        qsizetype count = -1;
        EXPECT_EQ(CursorLines(LineCursor::OfFile(path), &count), expected);
        EXPECT_EQ(count, expected.size());
    });
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_THROW(LineCursor::OfFile(folder.filePath(QStringLiteral("missing.txt"))), UserError);
    EXPECT_THROW(LineCursor::OfFile(folder.path()), UserError) << "a folder is no file";
}

// In UTF-8, from the bytes and from a file read a block at a time, the lines DecodeUtf8Lines
// gives: an invalid byte anywhere, even after valid lines or blocks later, puts the whole
// text in the code page; a character may be cut by a block's end where it is read and where
// it is checked.
TEST(LineCursor, Utf8GivesTheLinesOfDecodeUtf8Lines)
{
    const qsizetype block = qsizetype(1) << 20;
    const QByteArray zhe = "\xd0\x96";          // two bytes
    const QByteArray grin = "\xf0\x9f\x98\x80"; // four bytes, two UTF-16 units
    const QByteArray cases[] = {
        "",
        "ascii\r\nonly",
        "utf8 " + zhe + "\r\n" + grin + "\n",
        "\xcf\xeb\xe0\r\n\x98\xff",
        "utf8 " + zhe + "\nthen \xff",
        "a lead byte cut by the end \xd0",
        "a\n\xEF\xBB\xBF"
        "b",
        "\xEF\xBB\xBF"
        "marked "
            + zhe + "\r\n\xff",
        QByteArray("\xFF\xFE"
                   "a\0\n\0",
                   6),
        // cut by the end of the block read
        QByteArray(block - 1, 'x') + zhe + "\r\nnext",
        QByteArray(block - 2, 'x') + grin + "\n",
        QByteArray(block - 1, 'x') + "\xd0\n",
        // cut by the end of a block checked ahead
        zhe + "\n" + QByteArray(block - 4, 'a') + zhe + "\n",
        zhe + "\n" + QByteArray(block - 5, 'a') + grin,
        zhe + "\n" + QByteArray(block - 4, 'a') + "\xd0\n",
        // invalid blocks after the first line that is not ASCII
        zhe + "\n" + QByteArray(block * 5 / 2, 'a') + "\xff",
        zhe + "\n" + QByteArray(block * 5 / 2, 'a') + "\xd0",
        zhe + "\n" + QByteArray(block, '\x96'),
        // the first line that is not ASCII in a later block, then blocks of two-byte letters
        QByteArray(block + 5, 'a') + "\n" + zhe.repeated(block) + "\r\nlast",
    };
    CheckEachAsFile(cases, [](const QString& path, const QByteArray& bytes) {
        const QStringList expected = DecodeUtf8Lines(bytes).lines;
        qsizetype count = -1;
        EXPECT_EQ(CursorLines(LineCursor(bytes, LineCursor::Unmarked::Utf8), &count), expected);
        EXPECT_EQ(count, expected.size());
        EXPECT_EQ(CursorLines(LineCursor::OfFile(path, LineCursor::Unmarked::Utf8), &count),
                  expected);
        EXPECT_EQ(count, expected.size());
    });
    // The two decodings the cases above tell apart.
    EXPECT_EQ(CursorLines(LineCursor("utf8 " + zhe, LineCursor::Unmarked::Utf8)),
              QStringList{QStringLiteral("utf8 \u0416")});
    EXPECT_EQ(CursorLines(LineCursor("utf8 " + zhe + "\n\xff", LineCursor::Unmarked::Utf8)),
              (QStringList{QStringLiteral("utf8 \u0420\u2013"), QStringLiteral("\u044f")}));
}

// A line taken from the cursor keeps its text after the cursor moved on.
TEST(LineCursor, ALineKeptStaysWhenTheCursorMovesOn)
{
    LineCursor cursor(QByteArray("first line\nsecond"));
    ASSERT_TRUE(cursor.Next());
    const QString kept = cursor.Line();
    ASSERT_TRUE(cursor.Next());
    EXPECT_EQ(kept, QStringLiteral("first line"));
    EXPECT_EQ(cursor.Line(), QStringLiteral("second"));
    EXPECT_FALSE(cursor.Next());
    EXPECT_FALSE(cursor.Next());
    EXPECT_EQ(cursor.LinesRead(), 2);
}

} // namespace
} // namespace pinsync
