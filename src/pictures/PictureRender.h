#pragma once

#include "pictures/PictureFile.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>

#include <functional>

class QPainter;

namespace pinsync {

// Paints a scene in its own units; the caller sets up the painter's transform.
using PaintScene = std::function<void(QPainter&)>;

// The scene's area on a white image, scale pixels per scene unit (reduced so that no side
// exceeds kLargestImageSide).
inline constexpr int kLargestImageSide = 8000;
QImage RenderImage(const QRectF& scene, double scale, const PaintScene& paint);

// The bytes of the file at path: a PNG of RenderImage, or an SVG document of the scene.
// Throws "Cannot create file ..." naming path when the picture cannot be drawn or encoded.
QByteArray RenderPicture(PictureFormat format, const QRectF& scene, double scale,
                         const QString& title, const PaintScene& paint, const QString& path);

} // namespace pinsync
