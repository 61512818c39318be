/*
 * Checks that line edits replace just the characters they name and leave the other bytes of a file
 * as they were, whatever its encoding and line breaks. The first two tests run tables of cases on
 * bytes in memory, one for accepted edits and one for refused edits with their messages. The last
 * test works on real files, where a callback turns the lines read into edits and the result goes
 * to a second path.
 */
#include "core/LineEdits.h"
#include "core/UserError.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace pinsync {
namespace {

// Builds the input with its byte-order mark first, then splits each 16-bit unit into two bytes, so
// no break or letter is converted on the way.
QByteArray Utf16(const QString& text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    for (QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low);
        bytes.append(bigEndian ? low : high);
    }
    return bytes;
}

// Lines and positions count from 0, and positions count decoded characters, not bytes: in the
// UTF-8 case A1 is at 4, though Cyrillic letters take two bytes each.
LineEdit Edit(qsizetype line, qsizetype position, qsizetype length, const QString& text)
{
    return LineEdit{line, position, length, text};
}

TEST(LineEditsTest, OnlyTheEditedCharactersChange)
{
    struct Case {
        const char* what;
        QByteArray input;
        std::vector<LineEdit> edits;
        QByteArray output;
    };
    // Positions refer to the line as it was before any edit. In "set A1 B2 C3" the edit at 4
    // shortens the line by one, yet the edit at 10 still replaces C3.
    const std::vector<Case> cases = {
        {"mixed line ends and no break at the end",
         "a PIN_1\r\nb PIN_2\nc PIN_3\rd PIN_4",
         {Edit(1, 6, 1, "22"), Edit(3, 6, 1, "44")},
         "a PIN_1\r\nb PIN_22\nc PIN_3\rd PIN_44"},
        {"empty lines keep their places",
         "x\r\n\r\n\ny A1\r\n",
         {Edit(3, 2, 2, "B7")},
         "x\r\n\r\n\ny B7\r\n"},
        {"two edits on one line, given in any order",
         "set A1 B2 C3\n",
         {Edit(0, 10, 2, "Z9"), Edit(0, 4, 2, "Q")},
         "set Q B2 Z9\n"},
        // 0x98 has no character in the code page and survives as U+0098.
        {"code page bytes beside the edit",
         "\xC0\x98 A1\r\n",
         {Edit(0, 3, 2, "B2")},
         "\xC0\x98 B2\r\n"},
        {"UTF-8 with its mark",
         "\xEF\xBB\xBFпин A1\r\n",
         {Edit(0, 4, 2, "Б2")},
         "\xEF\xBB\xBFпин Б2\r\n"},
        {"invalid UTF-8 on a line not edited stays",
         "\xEF\xBB\xBF\xFF\xFE bad\nA1\n",
         {Edit(1, 0, 2, "C3")},
         "\xEF\xBB\xBF\xFF\xFE bad\nC3\n"},
        {"UTF-16 little-endian",
         Utf16("x A1\r\ny B2\r\n", false),
         {Edit(1, 2, 2, "C33")},
         Utf16("x A1\r\ny C33\r\n", false)},
        {"UTF-16 big-endian, odd last byte kept",
         Utf16("x A1", true) + "\x01",
         {Edit(0, 2, 2, "B2")},
         Utf16("x B2", true) + "\x01"},
        {"no edits", "keep\r\nall\n", {}, "keep\r\nall\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Compared as hex, so that a failure shows marks, breaks and invalid bytes.
        EXPECT_EQ(ApplyLineEdits(c.input, c.edits, "f.qsf").toHex(' '), c.output.toHex(' '));
    }
}

TEST(LineEditsTest, RefusedEditsNameFileAndLine)
{
    struct Case {
        const char* what;
        QByteArray input;
        std::vector<LineEdit> edits;
        QString message;
    };
    const std::vector<Case> cases = {
        {"no such line", "a\nb\n", {Edit(2, 0, 1, "x")}, "f.qsf:3: такой строки в файле нет"},
        {"past the end of the line",
         "abc\n",
         {Edit(0, 2, 2, "x")},
         "f.qsf:1: правка выходит за пределы строки"},
        {"overlapping edits",
         "abcdef\n",
         {Edit(0, 1, 3, "x"), Edit(0, 2, 1, "y")},
         "f.qsf:1: правка выходит за пределы строки"},
        {"a line break in the new text",
         "abc\n",
         {Edit(0, 0, 1, "x\ny")},
         "f.qsf:1: правка содержит перевод строки"},
        {"invalid UTF-8 on the edited line",
         "\xEF\xBB\xBFok\n\xC3 A1\n",
         {Edit(1, 2, 2, "B2")},
         "f.qsf:2: строка содержит байты, которые нельзя записать обратно без "
         "изменений"},
        {"a character the code page lacks",
         "A1\n",
         {Edit(0, 0, 2, "日")},
         "f.qsf:1: новый текст нельзя записать в кодировке файла"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const UserError error = test::ErrorOf([&] { ApplyLineEdits(c.input, c.edits, "f.qsf"); });
        EXPECT_EQ(error.PlacedText(), c.message);
    }
}

TEST(LineEditsTest, WriteEditedCopyNeverTouchesTheFileRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.qsf");
    test::WriteBytes(path, "PIN_1\n");
    // The callback gets the lines without their breaks; position 4 of "PIN_1" is its digit.
    WriteEditedCopy(path, dir.filePath("a_new.qsf"), [](const QStringList& lines) {
        EXPECT_EQ(lines, QStringList{"PIN_1"});
        return std::vector<LineEdit>{Edit(0, 4, 1, "2")};
    });
    EXPECT_EQ(test::ReadBytes(dir.filePath("a_new.qsf")), "PIN_2\n");
    EXPECT_EQ(test::ReadBytes(path), "PIN_1\n");

    // The link gives the source file a second name, so the output path differs as text but leads
    // to the same file. The refusal comes even with no edits to apply.
    ASSERT_TRUE(QFile::link(path, dir.filePath("link.qsf")));
    EXPECT_THROW(WriteEditedCopy(path, dir.filePath("link.qsf"),
                                 [](const QStringList&) { return std::vector<LineEdit>(); }),
                 UserError);
    EXPECT_EQ(test::ReadBytes(path), "PIN_1\n");
    EXPECT_THROW(WriteEditedCopy(dir.filePath("absent.qsf"), dir.filePath("x.qsf"),
                                 [](const QStringList&) { return std::vector<LineEdit>(); }),
                 UserError);
}

} // namespace
} // namespace pinsync
