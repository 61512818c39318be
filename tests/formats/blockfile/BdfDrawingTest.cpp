// The drawing reader gives back the symbols a generated diagram holds, at their
// coordinates, and reads anything else without failing.
#include "formats/blockfile/BdfDrawing.h"

#include "formats/blockfile/BdfPinBlock.h"

#include "TestSupport.h"

namespace pinsync {
namespace {

// Every name 20 pixels wide: H = 10 in the pin geometry.
const TextMeasure kMeasure = [](const QString&) { return 20; };

TEST(BdfDrawing, GeneratedPinsAndConnectorsComeBackAtTheirCoordinates)
{
    const QString text =
        BuildPinBlock(QStringLiteral("CLK"), kInputPin, 0, 32, true, kMeasure)
        + BuildPinBlock(QStringLiteral("LED"), kOutputPin, 0, 64, true, kMeasure)
        + BuildPinBlock(QStringLiteral("SDA"), kBidirPin, 0, 96, false, kMeasure)
        + BuildPinBlock(QStringLiteral("D[0..3]"), kOutputPin, 40, 128, true, kMeasure);
    const BdfDrawing drawing = ReadBdfDrawing(text);

    struct Expected {
        BdfPinKind kind;
        const char* direction;
        const char* name;
        QRectF rect;
        QPointF attachment;
        size_t lines;
    };
    // L = X + H + 168 = 178; the input's lead point is relative: H + 168 = 178.
    const Expected pins[] = {
        {BdfPinKind::Input, "input", "CLK", QRectF(QPointF(0, 32), QPointF(178, 48)),
         QPointF(178, 40), 6},
        {BdfPinKind::Output, "output", "LED", QRectF(QPointF(0, 64), QPointF(178, 80)),
         QPointF(0, 72), 7},
        {BdfPinKind::Bidir, "bidir", "SDA", QRectF(QPointF(0, 96), QPointF(168, 112)),
         QPointF(0, 104), 7},
        {BdfPinKind::Output, "output", "D[0..3]", QRectF(QPointF(40, 128), QPointF(218, 144)),
         QPointF(40, 136), 7},
    };
    ASSERT_EQ(drawing.pins.size(), std::size(pins));
    for (size_t i = 0; i < std::size(pins); ++i) {
        SCOPED_TRACE(pins[i].name);
        const BdfPin& pin = drawing.pins[i];
        EXPECT_EQ(pin.kind, pins[i].kind);
        EXPECT_EQ(pin.direction, QLatin1String(pins[i].direction));
        EXPECT_EQ(pin.name, QLatin1String(pins[i].name));
        EXPECT_EQ(pin.rect, pins[i].rect);
        EXPECT_EQ(pin.attachment, pins[i].attachment);
        EXPECT_EQ(pin.lines.size(), pins[i].lines);
    }
    // The input's body: (H+92, 4) to (H+117, 4) made absolute.
    EXPECT_EQ(drawing.pins[0].lines.at(1).from, QPointF(102, 36));
    EXPECT_EQ(drawing.pins[0].lines.at(1).to, QPointF(127, 36));
    EXPECT_TRUE(drawing.pins[0].texts.at(0).small) << "INPUT is the kind label";

    ASSERT_EQ(drawing.connectors.size(), 3u);
    // The input's wire runs right from L over 3H + 200.
    EXPECT_EQ(drawing.connectors[0].points,
              (std::vector<QPointF>{QPointF(178, 40), QPointF(408, 40)}));
    EXPECT_EQ(drawing.connectors[0].label.text, QStringLiteral("CLK"));
    EXPECT_FALSE(drawing.connectors[0].bus);
    // The output's wire comes from the left and ends at the corner.
    EXPECT_EQ(drawing.connectors[1].points,
              (std::vector<QPointF>{QPointF(-230, 72), QPointF(0, 72)}));
    EXPECT_TRUE(drawing.connectors[2].bus);
    EXPECT_EQ(drawing.Bounds(), QRectF(QPointF(-230, 24), QPointF(408, 144)))
        << "from the output's wire to the input's, from the first label to the bus symbol";
}

TEST(BdfDrawing, BrokenTextGivesWhatCouldBeRead)
{
    struct Case {
        const char* what;
        QString text;
        size_t pins;
        size_t connectors;
    };
    const Case cases[] = {
        {"empty", QString(), 0, 0},
        {"only opening parentheses", QStringLiteral("((((("), 0, 0},
        {"closing without opening", QStringLiteral(")))) (pin (input))"), 1, 0},
        {"cut inside a rect", QStringLiteral("(pin (output) (rect 1 2"), 1, 0},
        {"string never closed", QStringLiteral("(connector (text \"abc (pt 1 2)"), 0, 1},
        {"numbers that are no numbers",
         QStringLiteral("(connector (pt inf nan) (pt 1e999 -1e999) (pt x 3))"), 0, 1},
        {"a pin nested too deep is skipped",
         QString(40, u'(') + QStringLiteral("pin (input)") + QString(40, u')')
             + QStringLiteral("(pin (bidir))"),
         1, 0},
        {"other elements",
         QStringLiteral("(header \"graphic\" (version \"1.4\"))(symbol (rect 0 0 "
                        "1 1))"),
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BdfDrawing drawing = ReadBdfDrawing(c.text);
        EXPECT_EQ(drawing.pins.size(), c.pins);
        EXPECT_EQ(drawing.connectors.size(), c.connectors);
        for (const BdfConnector& connector : drawing.connectors) {
            for (const QPointF& point : connector.points) {
                EXPECT_TRUE(std::isfinite(point.x()) && std::abs(point.x()) <= 1e7);
                EXPECT_TRUE(std::isfinite(point.y()) && std::abs(point.y()) <= 1e7);
            }
        }
    }
    // 200,000 nested lists: no recursion runs that deep.
    const BdfDrawing deep = ReadBdfDrawing(QString(200000, u'('));
    EXPECT_TRUE(deep.pins.empty());
}

} // namespace
} // namespace pinsync
