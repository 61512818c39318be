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
