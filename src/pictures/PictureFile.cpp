// Picture files: PNG through QImage, SVG through Qt SVG, both saved atomically.
#include "pictures/PictureRender.h"

#include "core/TextFile.h"
#include "core/UserError.h"
#include "pictures/BlockDiagramPainter.h"
#include "pictures/PackagePainter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace pinsync {

namespace {

// Pixels per scene unit of the PNG files: packages at two pixels a unit, block diagrams at
// one and a half.
constexpr double kPackageScale = 2.0;
constexpr double kDiagramScale = 1.5;
// In scene units, added on each of the four sides: at one and a half pixels a unit it makes 24
// pixels in a PNG.
constexpr double kDiagramMargin = 16;

} // namespace

// Both save functions call this first, so a wrong file name throws before anything is drawn.
PictureFormat PictureFormatOfPath(const QString& path)
{
    // Only what follows the last dot counts: "board.v2.PNG" gives "png", and a name without a dot
    // gives an empty suffix and ends in the throw.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return PictureFormat::Png;
    if (suffix == QLatin1String("svg"))
        return PictureFormat::Svg;
    throw UserError(
        QCoreApplication::translate("PictureFile",
                                    "Картинка \"%1\": имя файла должно кончаться на .png или .svg.")
            .arg(path));
}

// The scale is an upper bound, lowered when the longer side would pass kLargestImageSide. The
// image comes back null when its memory cannot be had, so the caller has to check.
QImage RenderImage(const QRectF& scene, double scale, const PaintScene& paint)
{
    const QRectF area = scene.isEmpty() ? QRectF(0, 0, 1, 1) : scene;
    const double largest = std::max(area.width(), area.height()) * scale;
    // Both sides shrink by the same factor, which keeps the proportions: a scene twice too long is
    // drawn at half the scale.
    if (largest > kLargestImageSide)
        scale *= kLargestImageSide / largest;
    const QSize size(std::max(1, static_cast<int>(std::ceil(area.width() * scale))),
                     std::max(1, static_cast<int>(std::ceil(area.height() * scale))));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The painter applies the later call first: a point loses the scene's top left corner, then is
    // scaled. With the corner at -24 and scale 2, scene 0 lands on pixel 48. PaintPackage reads
    // this scale back to decide on ball names: 2 * 24 = 48 pixels a pitch shows them, while a
    // scale lowered to 1 gives 24, under its limit of 26.
    painter.scale(scale, scale);
    painter.translate(-area.topLeft());
    paint(painter);
    painter.end();
    return image;
}

// Works in memory only, so a failure throws before SaveBytes is reached. The scale serves PNG
// alone and the title SVG alone; the path is just for the error text.
QByteArray RenderPicture(PictureFormat format, const QRectF& scene, double scale,
                         const QString& title, const PaintScene& paint, const QString& path)
{
    // Every step reports whether it worked: an image too large for memory comes back
    // null, and a painter or an encoder that fails leaves a file that is no picture.
    const auto failed = [&] {
        return UserError::CannotCreateFile(
            path,
            QCoreApplication::translate("PictureFile", "Не удалось нарисовать картинку (%1).")
                .arg(format == PictureFormat::Png ? QStringLiteral("PNG") : QStringLiteral("SVG")));
    };
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        throw failed();
    if (format == PictureFormat::Png) {
        const QImage image = RenderImage(scene, scale, paint);
        if (image.isNull() || !image.save(&buffer, "PNG") || bytes.isEmpty())
            throw failed();
        return bytes;
    }
    const QRectF area = scene.isEmpty() ? QRectF(0, 0, 1, 1) : scene;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // The size is rounded to whole units while the view box keeps the fractions. Both must be set
    // before the painter begins, as the generator refuses them while painting.
    svg.setSize(area.size().toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), area.size()));
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg))
        throw failed();
    // Filled before the translation, because this rectangle starts at the origin and not at the
    // scene's corner.
    painter.fillRect(QRectF(QPointF(0, 0), area.size()), Qt::white);
    painter.translate(-area.topLeft());
    paint(painter);
    // The generator writes its document out on end(), so the bytes can be judged only after it.
    if (!painter.end() || bytes.isEmpty())
        throw failed();
    return bytes;
}

void SavePackagePicture(const QString& path, const PackageLayout& layout, int highlightedArrow)
{
    const PictureFormat format = PictureFormatOfPath(path);
    PackagePaintOptions options;
    options.highlightedArrow = highlightedArrow;
    // An SVG is painted at scale 1, where a pitch of 24 stays under the 26 pixels names need;
    // without this they would be missing however far the reader zooms in.
    options.allNames = format == PictureFormat::Svg;
    SaveBytes(path, RenderPicture(
                        format, layout.bounds, kPackageScale, layout.title,
                        [&](QPainter& painter) { PaintPackage(painter, layout, options); }, path));
}

void SaveBlockDiagramPicture(const QString& path, const BdfDrawing& drawing)
{
    const PictureFormat format = PictureFormatOfPath(path);
    const QRectF scene =
        drawing.Bounds().adjusted(-kDiagramMargin, -kDiagramMargin, kDiagramMargin, kDiagramMargin);
    SaveBytes(path, RenderPicture(
                        format, scene, kDiagramScale, QFileInfo(path).fileName(),
                        [&](QPainter& painter) { PaintBlockDiagram(painter, drawing); }, path));
}

} // namespace pinsync
