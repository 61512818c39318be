#include "core/CodePage1251.h"

#include "TestSupport.h"

namespace pinsync {
namespace {

TEST(CodePage1251, EveryByteSurvivesDecodeAndEncode)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(static_cast<char>(byte));
    const QString text = DecodeCodePage1251(all.constData(), all.size());
    EXPECT_EQ(text.at(0xC0), QChar(0x0410)); // А
    EXPECT_EQ(text.at(0xB9), QChar(0x2116)); // №
    EXPECT_EQ(text.at(0x98), QChar(0x0098)); // the unassigned byte
    EXPECT_EQ(EncodeCodePage1251(text), all);
}

// ASCII widens sixteen and eight bytes at a time: texts of every length up to three blocks,
// with a letter of the upper half at every place, give what decoding each byte alone gives.
TEST(CodePage1251, TextsDecodeAsTheirBytesOneByOne)
{
    for (int length = 0; length <= 48; ++length) {
        for (int high = -1; high < length; ++high) {
            QByteArray bytes;
            for (int i = 0; i < length; ++i)
                bytes.append(i == high ? '\xC0' : char('!' + i % 90));
            QString expected;
            for (const char byte : std::as_const(bytes))
                expected += DecodeCodePage1251(&byte, 1);
            ASSERT_EQ(DecodeCodePage1251(bytes.constData(), bytes.size()), expected)
                << length << " bytes, the upper-half letter at " << high;
        }
    }
}

TEST(CodePage1251, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    QByteArray out;
    EXPECT_FALSE(AppendCodePage1251(QStringLiteral("a€漢"), out));
    EXPECT_EQ(out, QByteArray("a\x88?"));
    out.clear();
    EXPECT_TRUE(AppendCodePage1251(QStringLiteral("Привет"), out));
}

} // namespace
} // namespace pinsync
