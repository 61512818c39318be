#include "formats/blockfile/BdfPinBlock.h"

#include "TestSupport.h"

#include <climits>

namespace pinsync {
namespace {

TextMeasure FixedWidth(int width)
{
    return [width](const QString&) { return width; };
}

QStringList Lines(const QString& block)
{
    return block.split(QStringLiteral("\r\n"));
}

TEST(BuildPinBlock, EachKindByteForByte)
{
    struct Case {
        const char* golden;
        QString name;
        int type;
        int x;
        int y;
        int width;
    };
    const std::vector<Case> cases = {
        {"input_clk_width21_with_connector.txt", QStringLiteral("CLK"), kInputPin, 0, 32, 21},
        // The output connector runs to negative x; "(bus)" closes it for a bracketed name.
        {"output_bus_width57_with_connector.txt", QStringLiteral("DATA[3..0]"), kOutputPin, 40, 64,
         57},
        {"bidir_sda_width20_with_connector.txt", QStringLiteral("SDA"), kBidirPin, 0, 96, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        const QByteArray expected =
            test::ReadBytes(test::DataPath(QStringLiteral("bdf_out/") + QLatin1String(c.golden)));
        ASSERT_FALSE(expected.isEmpty());
        const QString block = BuildPinBlock(c.name, c.type, c.x, c.y, true, FixedWidth(c.width));
        EXPECT_EQ(block.toLatin1(), expected);
    }
}

TEST(BuildPinBlock, TypesOutsideTheThreeSymbolsGiveNothing)
{
    for (int type : {kNoPin, 7, -1, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(BuildPinBlock(QStringLiteral("CLK"), type, 0, 32, true, FixedWidth(21)),
                  QString());
    }
}

TEST(BuildPinBlock, EmptyNameGivesTheNarrowestInput)
{
    const QStringList lines = Lines(BuildPinBlock(QString(), kInputPin, 0, 0, true, FixedWidth(0)));
    ASSERT_EQ(lines.size(), 22); // 16 symbol lines, 5 connector lines, nothing after the last CR LF
    EXPECT_EQ(lines[2], QStringLiteral("\t(rect 0 0 168 16) "));
    EXPECT_EQ(lines[4], QStringLiteral("\t(text \"\" (rect 9 0 56 12)(font \"Arial\" )) "));
    EXPECT_EQ(lines[14],
              QStringLiteral("\t(text \"VCC\" (rect 136 7 15 17)(font \"Arial\" (font_size 6))) "));
    EXPECT_EQ(lines[17], QStringLiteral("\t(text \"\" (rect 268 -8 268 16 )(font \"Arial\" ))  "));
    EXPECT_EQ(lines[18], QStringLiteral("\t(pt 168 8) "));
    EXPECT_EQ(lines[19], QStringLiteral("\t(pt 368 8) "));
    EXPECT_EQ(lines[21], QString());
}

TEST(BuildPinBlock, HalfWidthTruncatesAndBadWidthsCountAsZero)
{
    const QString name = QStringLiteral("RESET_N");
    for (int type : {kInputPin, kOutputPin, kBidirPin}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(BuildPinBlock(name, type, 0, 0, true, FixedWidth(41)),
                  BuildPinBlock(name, type, 0, 0, true, FixedWidth(40)));
        const QString zero = BuildPinBlock(name, type, 0, 0, true, FixedWidth(0));
        EXPECT_EQ(BuildPinBlock(name, type, 0, 0, true, FixedWidth(-50)), zero);
        EXPECT_EQ(BuildPinBlock(name, type, 0, 0, true, TextMeasure()), zero);
        EXPECT_NE(BuildPinBlock(name, type, 0, 0, true, FixedWidth(42)), zero);
    }
}

TEST(BuildPinBlock, BusMarkerOnlyOnConnectorsOfBracketedNames)
{
    struct Case {
        QString name;
        int type;
        bool withConnector;
        QString lastLine; // the line before the final CR LF
    };
    const std::vector<Case> cases = {
        {QStringLiteral("A["), kInputPin, true, QStringLiteral("(bus)) ")},
        {QStringLiteral("D[7..0]"), kOutputPin, true, QStringLiteral("(bus)) ")},
        {QStringLiteral("x[y"), kBidirPin, true, QStringLiteral("(bus)) ")},
        {QStringLiteral("D]"), kInputPin, true, QStringLiteral(") ")},
        {QStringLiteral("D[7..0]"), kInputPin, false, QStringLiteral(") ")},
        {QStringLiteral("D[7..0]"), kOutputPin, false, QStringLiteral(")")},
        {QStringLiteral("D[7..0]"), kBidirPin, false, QStringLiteral(")")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " type " + std::to_string(c.type));
        const QString block = BuildPinBlock(c.name, c.type, 0, 0, c.withConnector, FixedWidth(30));
        const QStringList lines = Lines(block);
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[lines.size() - 2], c.lastLine);
        EXPECT_EQ(block.count(QStringLiteral("(bus)")), c.lastLine.startsWith(u"(bus)") ? 1 : 0);
    }
}

TEST(BuildPinBlock, OnlyTheInputSymbolGrowsWithTheName)
{
    // The output symbol's pin line still follows L; its labels and drawing do not.
    const QStringList narrowOut =
        Lines(BuildPinBlock(QStringLiteral("A"), kOutputPin, 0, 0, false, FixedWidth(0)));
    const QStringList wideOut =
        Lines(BuildPinBlock(QStringLiteral("A"), kOutputPin, 0, 0, false, FixedWidth(400)));
    ASSERT_EQ(narrowOut.size(), wideOut.size());
    for (qsizetype i = 0; i < narrowOut.size(); ++i) {
        SCOPED_TRACE(i);
        if (i == 2)
            EXPECT_EQ(wideOut[i], QStringLiteral("\t(rect 0 0 368 16) "));
        else
            EXPECT_EQ(wideOut[i], narrowOut[i]);
    }
    EXPECT_EQ(wideOut[4], QStringLiteral("\t(text \"A\" (rect 90 0 143 12)(font \"Arial\" ))"));

    EXPECT_EQ(BuildPinBlock(QStringLiteral("A"), kBidirPin, 5, 7, false, FixedWidth(400)),
              BuildPinBlock(QStringLiteral("A"), kBidirPin, 5, 7, false, FixedWidth(0)));

    const QStringList wideIn =
        Lines(BuildPinBlock(QStringLiteral("A"), kInputPin, 0, 0, false, FixedWidth(400)));
    EXPECT_EQ(wideIn[4], QStringLiteral("\t(text \"A\" (rect 9 0 256 12)(font \"Arial\" )) "));
}

TEST(BuildPinBlock, ConnectorCoordinatesTruncateTowardZero)
{
    struct Case {
        const char* what;
        int type;
        int x;
        int y;
        int width;
        QString label; // the connector's label line
        QString farEnd;
        QString nearEnd;
    };
    const std::vector<Case> cases = {
        // H = 21: 3H - 200 = -137 halves to -68, so the label ends at X + 68, not X + 69.
        {"output, H 21", kOutputPin, 0, 0, 42,
         QStringLiteral("\t(text \"N\" (rect -152 -8 68 16 )(font \"Arial\" ))  "),
         QStringLiteral("\t(pt -263 8) "), QStringLiteral("\t(pt 0 8) ")},
        {"output at negative corner", kOutputPin, -100, -40, 43,
         QStringLiteral("\t(text \"N\" (rect -252 -48 -32 -24 )(font \"Arial\" ))  "),
         QStringLiteral("\t(pt -363 -32) "), QStringLiteral("\t(pt -100 -32) ")},
        // (5H) / 2 = 52 and (3H) / 2 = 31 for H = 21.
        {"bidir, H 21", kBidirPin, 10, 0, 42,
         QStringLiteral("\t(text \"N\" (rect -42 -8 -21 16 )(font \"Arial\" ))  "),
         QStringLiteral("\t(pt -53 8) "), QStringLiteral("\t(pt 10 8) ")},
        // L = -1000 + 21 + 168 = -811; (H + 200) / 2 = 110; (3H + 200) / 2 = 131.
        {"input left of the origin", kInputPin, -1000, 0, 42,
         QStringLiteral("\t(text \"N\" (rect -701 -8 -680 16 )(font \"Arial\" ))  "),
         QStringLiteral("\t(pt -811 8) "), QStringLiteral("\t(pt -548 8) ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList lines =
            Lines(BuildPinBlock(QStringLiteral("N"), c.type, c.x, c.y, true, FixedWidth(c.width)));
        const qsizetype connector = lines.indexOf(QStringLiteral("(connector"));
        ASSERT_GT(connector, 0);
        ASSERT_LT(connector + 3, lines.size());
        EXPECT_EQ(lines[connector + 1], c.label);
        EXPECT_EQ(lines[connector + 2], c.farEnd);
        EXPECT_EQ(lines[connector + 3], c.nearEnd);
    }
}

TEST(BuildPinBlock, HugeCoordinatesAndWidthsWrapAroundAs32BitNumbers)
{
    // INT_MAX + 168 wraps to -2147483481.
    const QStringList atEdge =
        Lines(BuildPinBlock(QStringLiteral("N"), kInputPin, INT_MAX, INT_MAX, true, FixedWidth(0)));
    EXPECT_EQ(atEdge[2], QStringLiteral("\t(rect 2147483647 2147483647 -2147483481 -2147483633) "));
    EXPECT_EQ(atEdge[18], QStringLiteral("\t(pt -2147483481 -2147483641) "));

    // W = INT_MAX: H = 1073741823, 3H wraps to -1073741827, L + 3H + 200 wraps to 364.
    const QStringList wide =
        Lines(BuildPinBlock(QStringLiteral("N"), kInputPin, 0, 0, true, FixedWidth(INT_MAX)));
    EXPECT_EQ(wide[19], QStringLiteral("\t(pt 364 8) "));

    // The lowest corner with the widest name: 3H and 5H wrap, Y - 8 wraps to 2147483640.
    struct Case {
        int type;
        QString pinLine;
        QString label;
        QString farEnd;
    };
    const std::vector<Case> cases = {
        {kOutputPin, QStringLiteral("\t(rect -2147483648 -2147483648 -1073741657 -2147483632) "),
         QStringLiteral("\t(text \"N\" (rect 1610612639 2147483640 -1610612635 -2147483632 )"
                        "(font \"Arial\" ))  "),
         QStringLiteral("\t(pt -1073742021 -2147483640) ")},
        {kBidirPin, QStringLiteral("\t(rect -2147483648 -2147483648 -2147483480 -2147483632)"),
         QStringLiteral("\t(text \"N\" (rect 1610612739 2147483640 -1610612735 -2147483632 )"
                        "(font \"Arial\" ))  "),
         QStringLiteral("\t(pt -1073741821 -2147483640) ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const QStringList lines = Lines(BuildPinBlock(QStringLiteral("N"), c.type, INT_MIN, INT_MIN,
                                                      true, FixedWidth(INT_MAX)));
        const qsizetype connector = lines.indexOf(QStringLiteral("(connector"));
        ASSERT_GT(connector, 2);
        ASSERT_LT(connector + 2, lines.size());
        EXPECT_EQ(lines[2], c.pinLine);
        EXPECT_EQ(lines[connector + 1], c.label);
        EXPECT_EQ(lines[connector + 2], c.farEnd);
    }
}

TEST(BuildPinBlock, NameIsWrittenUnchanged)
{
    const QString name = QStringLiteral("a\"b\r\nЖ%1");
    const QString block = BuildPinBlock(name, kOutputPin, 0, 0, true, FixedWidth(10));
    EXPECT_EQ(block.count(name), 2);
}

} // namespace
} // namespace pinsync
