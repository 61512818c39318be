// What the painters put where: a ball's pixels in its bank's colour, a swap's arrow in its
// verdict's colour along the line between its balls, names once the zoom leaves room, the
// block diagram's pin kinds at their coordinates, and the picture files.
#include "pictures/BlockDiagramPainter.h"
#include "pictures/PackagePainter.h"
#include "pictures/PictureRender.h"

#include "core/TextFile.h"
#include "core/UserError.h"
#include "formats/blockfile/BdfPinBlock.h"

#include "PictureFixtures.h"

#include <QDir>
#include <QImage>
#include <QLineF>
#include <QPainter>

#include <cmath>
#include <memory>

namespace pinsync {
namespace {

// The pixel of the image at a scene point.
QColor PixelAt(const QImage& image, const QRectF& scene, double scale, QPointF point)
{
    const QPointF pixel = (point - scene.topLeft()) * scale;
    return image.pixelColor(static_cast<int>(pixel.x()), static_cast<int>(pixel.y()));
}

QImage RenderPackage(const PackageLayout& layout, double scale, int highlighted = -1)
{
    PackagePaintOptions options;
    options.highlightedArrow = highlighted;
    return RenderImage(layout.bounds, scale,
                       [&](QPainter& painter) { PaintPackage(painter, layout, options); });
}

TEST(PackagePaint, EachBallIsFilledWithItsBankOrRoleColour)
{
    const PackageLayout layout = test::JudgeBga484().Layout();
    const double scale = 1; // a pitch of 24 pixels: no names on the balls
    const QImage image = RenderPackage(layout, scale);
    // Balls no arrow crosses.
    for (const char* name :
         {"A7", "B12", "E1", "N2", "W3", "Y15", "H20", "AB3", "K7", "L11", "A1", "A22", "H5"}) {
        SCOPED_TRACE(name);
        const DrawnBall& ball =
            layout.balls.at(static_cast<size_t>(layout.BallNamed(QLatin1String(name))));
        const QColor expected = BallColor(ball);
        EXPECT_EQ(PixelAt(image, layout.bounds, scale, ball.center), expected);
        if (ball.role == DrawnRole::UserIo) {
            EXPECT_EQ(expected, BankColor(ball.bank));
        }
    }
    // Banks 8A and 7A differ, as do every two banks of the legend.
    EXPECT_NE(BankColor(6), BankColor(5));
    for (int a = 0; a < 12; ++a) {
        for (int b = a + 1; b < 24; ++b)
            EXPECT_NE(BankColor(a), BankColor(b)) << a << " " << b;
    }
}

TEST(PackagePaint, ArrowJoinsTheSwapsBallsInItsVerdictsColour)
{
    const PackageLayout layout = test::JudgeBga484().Layout();
    const double scale = 3;
    const QImage image = RenderPackage(layout, scale);
    for (const SwapArrow& arrow : layout.arrows) {
        SCOPED_TRACE(arrow.signal.toStdString());
        const QPointF fromBall = layout.balls.at(static_cast<size_t>(arrow.from)).center;
        const QPointF toBall = layout.balls.at(static_cast<size_t>(arrow.to)).center;
        // The arrow runs beside the line between the balls' centres, within their discs.
        const QLineF line = SwapArrowLine(layout, arrow);
        EXPECT_LT(QLineF(line.p1(), fromBall).length(), layout.BallRadius() / 2);
        EXPECT_LT(QLineF(line.p2(), toBall).length(), layout.BallRadius() / 2);
        const QColor colour = VerdictColor(arrow.verdict);
        // Between neighbouring balls the head alone shows; the long ones are checked along
        // their whole way, and the exchange of neighbours at its middle.
        const bool far = line.length() > 3 * PackageLayout::kPitch;
        for (double at : far ? std::vector<double>{0.2, 0.5, 0.8} : std::vector<double>{0.5})
            EXPECT_EQ(PixelAt(image, layout.bounds, scale, line.pointAt(at)), colour) << at;
        // Beyond the new ball the arrow stops.
        const QPointF beyond = line.pointAt(1 + PackageLayout::kPitch * 0.45 / line.length());
        EXPECT_NE(PixelAt(image, layout.bounds, scale, beyond), colour);
    }
    const std::vector<Severity> verdicts = {Severity::Ok, Severity::Unchecked, Severity::Warning,
                                            Severity::Error};
    for (size_t i = 0; i < verdicts.size(); ++i) {
        for (size_t k = i + 1; k < verdicts.size(); ++k)
            EXPECT_NE(VerdictColor(verdicts[i]), VerdictColor(verdicts[k])) << i << " " << k;
    }
}

TEST(PackagePaint, NamesAppearOnceTheZoomLeavesRoomAndTheSelectedSwapIsRinged)
{
    const PackageLayout layout = test::JudgeBga484().Layout();
    const DrawnBall& ball =
        layout.balls.at(static_cast<size_t>(layout.BallNamed(QStringLiteral("U3"))));
    const auto differing = [&](const QImage& image, double scale) {
        int count = 0;
        const double r = layout.BallRadius() * 0.6;
        for (double x = -r; x <= r; x += 0.5 / scale) {
            for (double y = -r / 2; y <= r / 2; y += 0.5 / scale) {
                if (PixelAt(image, layout.bounds, scale, ball.center + QPointF(x, y))
                    != BallColor(ball))
                    ++count;
            }
        }
        return count;
    };
    EXPECT_EQ(differing(RenderPackage(layout, 1), 1), 0) << "no name at 24 pixels a pitch";
    EXPECT_GT(differing(RenderPackage(layout, 2), 2), 10) << "the name at 48 pixels a pitch";

    const int arrow = layout.ArrowOfRow(layout.arrows.at(2).qsfRow);
    const QPointF from = layout.balls.at(static_cast<size_t>(layout.arrows.at(2).from)).center;
    const QPointF to = layout.balls.at(static_cast<size_t>(layout.arrows.at(2).to)).center;
    // Across the arrow, on the ring round its first ball.
    const QLineF normal = QLineF(from, to).normalVector().unitVector();
    const QPointF ring = from + QPointF(normal.dx(), normal.dy()) * layout.BallRadius() * 1.45;
    EXPECT_NE(PixelAt(RenderPackage(layout, 2), layout.bounds, 2, ring), QColor(0, 120, 255));
    EXPECT_EQ(PixelAt(RenderPackage(layout, 2, arrow), layout.bounds, 2, ring),
              QColor(0, 120, 255));
}

TEST(BlockDiagramPaint, EachPinKindIsDrawnAtItsCoordinates)
{
    const TextMeasure measure = [](const QString&) { return 20; }; // H = 10
    const BdfDrawing drawing =
        ReadBdfDrawing(BuildPinBlock(QStringLiteral("CLK"), kInputPin, 0, 32, true, measure)
                       + BuildPinBlock(QStringLiteral("LED"), kOutputPin, 300, 64, true, measure)
                       + BuildPinBlock(QStringLiteral("SDA"), kBidirPin, 0, 128, false, measure));
    const QRectF scene = drawing.Bounds().adjusted(-10, -10, 10, 10);
    const double scale = 2;
    const QImage image =
        RenderImage(scene, scale, [&](QPainter& painter) { PaintBlockDiagram(painter, drawing); });
    const struct {
        const char* what;
        QPointF inside; // inside the symbol's body, from its drawn outline
        BdfPinKind kind;
    } cases[] = {
        // Input body from (X+H+92, Y+4) to (X+H+121, Y+12).
        {"input", QPointF(0 + 10 + 105, 32 + 9), BdfPinKind::Input},
        // Output body from (X+52, Y+4) to (X+82, Y+12).
        {"output", QPointF(300 + 65, 64 + 9), BdfPinKind::Output},
        // Bidirectional body from (X+52, Y+4) to (X+82, Y+12), pointed at both ends.
        {"bidirectional", QPointF(0 + 67, 128 + 9), BdfPinKind::Bidir},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PixelAt(image, scene, scale, c.inside), PinKindFill(c.kind));
        // Just outside the body, above it: no fill.
        EXPECT_NE(PixelAt(image, scene, scale, c.inside - QPointF(0, 7)), PinKindFill(c.kind));
    }
    // The input's wire runs right at Y + 8 from L = 178 over 230 units.
    EXPECT_NE(PixelAt(image, scene, scale, QPointF(300, 40)), QColor(Qt::white));
    EXPECT_EQ(PixelAt(image, scene, scale, QPointF(300, 45)), QColor(Qt::white));
}

TEST(PictureFile, PngAndSvgByTheExtension)
{
    const PackageLayout layout = test::JudgeBga484().Layout();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString png = folder.filePath(QStringLiteral("bga.PNG"));
    SavePackagePicture(png, layout);
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(static_cast<int>(std::ceil(layout.bounds.width() * 2)),
                                  static_cast<int>(std::ceil(layout.bounds.height() * 2))))
        << "two pixels a scene unit";
    const QString svg = folder.filePath(QStringLiteral("bga.svg"));
    SavePackagePicture(svg, layout, 0);
    const QByteArray text = test::ReadBytes(svg);
    EXPECT_TRUE(text.startsWith("<?xml")) << text.left(40).toStdString();
    EXPECT_TRUE(text.contains("<svg"));
    EXPECT_TRUE(text.contains("bga_board 5CEFA2F23C8")) << "the title as text, not pixels";
    EXPECT_TRUE(text.contains(">AB22<")) << "every ball's name, for a viewer's zoom";

    const BdfDrawing drawing =
        ReadBdfDrawing(BuildPinBlock(QStringLiteral("CLK"), kInputPin, 0, 32, true, nullptr));
    SaveBlockDiagramPicture(folder.filePath(QStringLiteral("d.svg")), drawing);
    EXPECT_TRUE(test::ReadBytes(folder.filePath(QStringLiteral("d.svg"))).contains("CLK"));
    SaveBlockDiagramPicture(folder.filePath(QStringLiteral("empty.png")), BdfDrawing());
    EXPECT_FALSE(QImage(folder.filePath(QStringLiteral("empty.png"))).isNull());

    const struct {
        QString path;
        const char* error;
    } failures[] = {
        {folder.filePath(QStringLiteral("bga.jpg")),
         ": имя файла должно кончаться на .png или .svg."},
        {folder.filePath(QStringLiteral("bga")), ": имя файла должно кончаться на .png или .svg."},
        {folder.filePath(QStringLiteral("missing/bga.png")), "Cannot create file"},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.path.toStdString());
        const UserError error = test::ErrorOf([&] { SavePackagePicture(failure.path, layout); });
        EXPECT_TRUE(error.text().contains(QString::fromUtf8(failure.error)))
            << error.text().toStdString();
        EXPECT_FALSE(QFile::exists(failure.path));
    }
}

// A disk that takes the picture's bytes and then refuses them, as a full one does.
class RefusingTarget : public SaveTarget {
public:
    explicit RefusingTarget(const QString& path) : m_file(MakeAtomicSaveTarget(path)) {}
    bool Open() override { return m_file->Open(); }
    bool Write(const QByteArray& bytes) override
    {
        m_file->Write(bytes);
        return false;
    }
    bool Commit() override { return false; }
    QString ErrorString() const override { return QStringLiteral("No space left on device"); }

private:
    std::unique_ptr<SaveTarget> m_file;
};

TEST(PictureFile, AFailedSaveThrowsAndKeepsTheOldPicture)
{
    const PackageLayout layout = test::JudgeBga484().Layout();
    const BdfDrawing drawing =
        ReadBdfDrawing(BuildPinBlock(QStringLiteral("CLK"), kInputPin, 0, 32, true, nullptr));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray oldBytes = QByteArrayLiteral("the picture the user had");
    const SaveTargetFactory previous = SetSaveTargetFactory(
        [](const QString& path) { return std::make_unique<RefusingTarget>(path); });
    for (const QString name : {"bga.png", "bga.svg", "diagram.png", "diagram.svg"}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = folder.filePath(name);
        test::WriteBytes(path, oldBytes);
        const UserError error = test::ErrorOf([&] {
            if (name.startsWith(u"bga"))
                SavePackagePicture(path, layout);
            else
                SaveBlockDiagramPicture(path, drawing);
        });
        EXPECT_EQ(error.text(),
                  QStringLiteral("Cannot create file \"%1\". No space left on device").arg(path));
        EXPECT_EQ(test::ReadBytes(path), oldBytes);
    }
    SetSaveTargetFactory(previous);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

} // namespace
} // namespace pinsync
