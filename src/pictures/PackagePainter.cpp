// One painter for the package: the window's scene, the PNG and SVG files and the command
// line all draw through it, so they show the same picture.
#include "pictures/PackagePainter.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStaticText>

#include <algorithm>
#include <cmath>

namespace pinsync {

namespace {

constexpr double kPitch = PackageLayout::kPitch;
// A pitch this wide on the device, in pixels, holds a ball's name.
constexpr double kNamesFromPixels = 26;

double DeviceScale(const QPainter& painter)
{
    const QTransform& t = painter.worldTransform();
    return std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
}

QFont SceneFont(double pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setBold(bold);
    return font;
}

// Black or white, whichever reads better on the fill.
QColor TextOn(const QColor& fill)
{
    return fill.lightnessF() > 0.55 ? QColor(20, 20, 20) : QColor(250, 250, 250);
}

// The part of a line inside a rectangle (Liang-Barsky); false when none is.
bool ClipLine(QLineF& line, const QRectF& area)
{
    const double dx = line.dx();
    const double dy = line.dy();
    double enter = 0;
    double leave = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {line.x1() - area.left(), area.right() - line.x1(), line.y1() - area.top(),
                         area.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    if (enter > leave)
        return false;
    line = QLineF(line.pointAt(enter), line.pointAt(leave));
    return true;
}

void PaintArrow(QPainter& painter, QPointF from, QPointF to, const QColor& color, double width,
                double radius, const QRectF& exposed = QRectF())
{
    const QLineF line(from, to);
    if (line.length() <= 2 * radius)
        return;
    const QLineF unit = line.unitVector();
    const QPointF step(unit.dx(), unit.dy());
    const QPointF start = from + step * radius * 0.6;
    const QPointF tip = to - step * radius;
    const double head = std::max(kPitch * 0.45, width * 3);
    const QPointF normal(-step.y(), step.x());
    const QPointF base = tip - step * head;
    // A flat cap keeps the raster engine on its fast path for wide antialiased lines; the
    // round cap made 500 swaps cost most of a frame.
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
    // Only the part in sight: a swap across the package is thousands of pixels long when
    // zoomed in.
    QLineF shaft(start, base);
    if (exposed.isEmpty() || ClipLine(shaft, exposed.adjusted(-width, -width, width, width)))
        painter.drawLine(shaft);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(QPolygonF{tip, base + normal * head * 0.45, base - normal * head * 0.45});
}

void PaintLabels(QPainter& painter, const PackageLayout& layout)
{
    painter.setPen(QColor(60, 60, 60));
    painter.setFont(SceneFont(kPitch * 0.42, true));
    if (layout.shape == PackageShape::Grid) {
        for (int i = 0; i < layout.columns.size(); ++i) {
            const double x = 2 * kPitch + i * kPitch;
            const QRectF box(x - kPitch / 2, layout.body.top() - kPitch, kPitch, kPitch * 0.9);
            painter.drawText(box, Qt::AlignHCenter | Qt::AlignBottom, layout.columns.at(i));
        }
        for (int i = 0; i < layout.rows.size(); ++i) {
            const double y = 2 * kPitch + i * kPitch;
            const QRectF box(layout.body.left() - 1.6 * kPitch, y - kPitch / 2, 1.4 * kPitch,
                             kPitch);
            painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, layout.rows.at(i));
        }
    } else {
        // Pin 1 and every tenth pin numbered outside its pad, as large as the legend's
        // text allows between two numbers.
        painter.setFont(SceneFont(kPitch * 0.42 * std::min(layout.textScale, 2.0), true));
        const double p = kPitch;
        for (const DrawnBall& ball : layout.balls) {
            if (ball.side == PackageSide::None || (ball.number != 1 && ball.number % 10 != 0))
                continue;
            const QPointF c = ball.center;
            QRectF box;
            Qt::Alignment align;
            switch (ball.side) {
            case PackageSide::Left:
                box = QRectF(c.x() - 2.3 * p, c.y() - p / 2, 1.8 * p, p);
                align = Qt::AlignRight | Qt::AlignVCenter;
                break;
            case PackageSide::Bottom:
                box = QRectF(c.x() - p, c.y() + p / 2, 2 * p, p);
                align = Qt::AlignHCenter | Qt::AlignTop;
                break;
            case PackageSide::Right:
                box = QRectF(c.x() + p / 2, c.y() - p / 2, 1.8 * p, p);
                align = Qt::AlignLeft | Qt::AlignVCenter;
                break;
            case PackageSide::Top:
            case PackageSide::None:
                box = QRectF(c.x() - p, c.y() - 1.5 * p, 2 * p, p);
                align = Qt::AlignHCenter | Qt::AlignBottom;
                break;
            }
            painter.drawText(box, align, QString::number(ball.number));
        }
        // Pin 1's corner.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(90, 90, 90));
        painter.drawEllipse(layout.body.topLeft() + QPointF(kPitch * 0.7, kPitch * 0.7),
                            kPitch * 0.25, kPitch * 0.25);
    }
}

// Ball names laid out once: a frame zoomed in far enough for names shows a thousand of
// them, and laying each out again made most of the frame's time.
const QStaticText& StaticName(const QString& name, const QFont& font)
{
    static QHash<QString, QStaticText> cache;
    static QFont cachedFont;
    if (cachedFont != font || cache.size() > 50000) {
        cache.clear();
        cachedFont = font;
    }
    auto found = cache.find(name);
    if (found == cache.end()) {
        QStaticText text(name);
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), font);
        found = cache.insert(name, text);
    }
    return *found;
}

void PaintBalls(QPainter& painter, const PackageLayout& layout, const QRectF& exposed, bool names)
{
    const double radius = layout.BallRadius();
    const QFont nameFont = SceneFont(kPitch * 0.3);
    painter.setFont(nameFont);
    // One device pixel whatever the zoom: the cosmetic stroke is the raster engine's fast
    // one, where a scaled pen would stroke every disc's outline as a path.
    QPen outline(QColor(70, 70, 70), 1);
    outline.setCosmetic(true);
    for (const DrawnBall& ball : layout.balls) {
        const QRectF box(ball.center - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        if (!exposed.isEmpty() && !exposed.intersects(box))
            continue;
        const QColor fill = BallColor(ball);
        painter.setPen(outline);
        painter.setBrush(fill);
        if (layout.shape == PackageShape::Grid)
            painter.drawEllipse(box);
        else
            painter.drawRoundedRect(box, radius * 0.3, radius * 0.3);
        if (names) {
            painter.setPen(TextOn(fill));
            const QStaticText& text = StaticName(ball.name, nameFont);
            const QSizeF size = text.size();
            painter.drawStaticText(ball.center - QPointF(size.width() / 2, size.height() / 2),
                                   text);
        }
    }
}

void PaintLegend(QPainter& painter, const PackageLayout& layout)
{
    const QRectF& area = layout.legend;
    painter.save();
    // Drawn at the size of a small package, scaled up for a large one.
    painter.translate(area.topLeft());
    painter.scale(layout.textScale, layout.textScale);
    painter.translate(-area.topLeft());
    const double line = 0.9 * kPitch;
    painter.setPen(QColor(20, 20, 20));
    painter.setFont(SceneFont(kPitch * 0.45, true));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), line), Qt::AlignVCenter,
                     QCoreApplication::translate("PackageLayout", "Обозначения"));
    painter.setFont(SceneFont(kPitch * 0.4));
    double y = area.top() + line * 1.3;
    for (const LegendEntry& entry : layout.legendEntries) {
        const QPointF mark(area.left() + kPitch * 0.4, y + line / 2);
        if (entry.kind == LegendEntry::Kind::Verdict) {
            PaintArrow(painter, mark - QPointF(kPitch * 0.4, 0), mark + QPointF(kPitch * 0.6, 0),
                       VerdictColor(static_cast<Severity>(entry.index)), 2.2, 0);
        } else {
            DrawnBall sample;
            if (entry.kind == LegendEntry::Kind::Bank) {
                sample.bank = entry.index;
            } else {
                sample.role = static_cast<DrawnRole>(entry.index);
            }
            painter.setPen(QPen(QColor(70, 70, 70), 0.8));
            painter.setBrush(BallColor(sample));
            painter.drawEllipse(mark, kPitch * 0.3, kPitch * 0.3);
        }
        painter.setPen(QColor(20, 20, 20));
        painter.drawText(QRectF(area.left() + kPitch * 1.2, y, area.width() - kPitch * 1.2, line),
                         Qt::AlignVCenter, entry.text);
        y += line;
    }
    painter.restore();
}

} // namespace

QLineF SwapArrowLine(const PackageLayout& layout, const SwapArrow& arrow)
{
    const auto count = static_cast<int>(layout.balls.size());
    if (arrow.from < 0 || arrow.to < 0 || arrow.from >= count || arrow.to >= count)
        return {};
    const QLineF centers(layout.balls[static_cast<size_t>(arrow.from)].center,
                         layout.balls[static_cast<size_t>(arrow.to)].center);
    if (centers.length() == 0)
        return centers;
    // Shifted to the left of its way, so that the two halves of an exchange lie side by
    // side instead of over each other.
    const QLineF normal = centers.normalVector().unitVector();
    const QPointF shift = QPointF(normal.dx(), normal.dy()) * (kPitch * 0.15);
    return centers.translated(-shift);
}

QColor BankColor(int bank)
{
    // Twelve light, well apart hues; further banks take them again, a little darker.
    static const QColor kColors[] = {
        QColor(102, 194, 165), QColor(252, 141, 98),  QColor(141, 160, 203), QColor(231, 138, 195),
        QColor(166, 216, 84),  QColor(255, 217, 47),  QColor(229, 196, 148), QColor(128, 177, 211),
        QColor(190, 186, 218), QColor(251, 128, 114), QColor(179, 222, 105), QColor(188, 128, 189),
    };
    constexpr int kCount = static_cast<int>(std::size(kColors));
    if (bank < 0)
        return RoleColor(DrawnRole::UserIo);
    const QColor color = kColors[bank % kCount];
    return bank < kCount ? color : color.darker(100 + 25 * std::min(bank / kCount, 4));
}

QColor RoleColor(DrawnRole role)
{
    switch (role) {
    case DrawnRole::UserIo:
        return QColor(255, 255, 255);
    case DrawnRole::Power:
        return QColor(200, 30, 40);
    case DrawnRole::Ground:
        return QColor(40, 40, 40);
    case DrawnRole::NoConnect:
        return QColor(215, 215, 215);
    case DrawnRole::UnusedIo:
        return QColor(170, 170, 170);
    case DrawnRole::Configuration:
        return QColor(120, 60, 170);
    case DrawnRole::Special:
        return QColor(20, 110, 150);
    }
    return QColor(255, 255, 255);
}

QColor VerdictColor(Severity verdict)
{
    switch (verdict) {
    case Severity::Ok:
        return QColor(0, 150, 60);
    case Severity::Unchecked:
        return QColor(120, 120, 150);
    case Severity::Warning:
        return QColor(235, 140, 0);
    case Severity::Error:
        return QColor(215, 0, 30);
    }
    return QColor(0, 150, 60);
}

QColor BallColor(const DrawnBall& ball)
{
    if (ball.role == DrawnRole::UserIo && ball.bank >= 0)
        return BankColor(ball.bank);
    return RoleColor(ball.role);
}

void PaintPackage(QPainter& painter, const PackageLayout& layout,
                  const PackagePaintOptions& options)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const bool names = options.allNames || DeviceScale(painter) * kPitch >= kNamesFromPixels;

    painter.setPen(QColor(20, 20, 20));
    painter.setFont(SceneFont(kPitch * 0.6 * layout.textScale, true));
    painter.drawText(QRectF(layout.bounds.left() + kPitch / 2, layout.bounds.top(),
                            layout.bounds.width(), kPitch * 1.3 * layout.textScale),
                     Qt::AlignVCenter, layout.title);

    QPen bodyOutline(QColor(90, 90, 90), 1.5);
    bodyOutline.setCosmetic(true);
    painter.setPen(bodyOutline);
    painter.setBrush(QColor(236, 236, 232));
    painter.drawRoundedRect(layout.body, kPitch * 0.3, kPitch * 0.3);
    PaintLabels(painter, layout);
    PaintBalls(painter, layout, options.exposed, names);

    const double radius = layout.BallRadius();
    // Shafts between 1.5 and 3.5 device pixels wide: thin enough that 500 swaps across a
    // zoomed-in package leave the balls in sight and cost little to fill.
    const double scale = std::max(DeviceScale(painter), 1e-6);
    const double shaftWidth = std::clamp(2.2 * scale, 1.5, 3.5) / scale;
    const auto paintArrow = [&](const SwapArrow& arrow, double width) {
        if (arrow.from < 0 || arrow.to < 0 || arrow.from == arrow.to)
            return;
        const QLineF line = SwapArrowLine(layout, arrow);
        const QPointF from = line.p1();
        const QPointF to = line.p2();
        if (!options.exposed.isEmpty()
            && !options.exposed.intersects(
                QRectF(from, to).normalized().adjusted(-kPitch, -kPitch, kPitch, kPitch)))
            return;
        PaintArrow(painter, from, to, VerdictColor(arrow.verdict), width, radius, options.exposed);
    };
    for (int i = 0; i < static_cast<int>(layout.arrows.size()); ++i) {
        if (i != options.highlightedArrow)
            paintArrow(layout.arrows[static_cast<size_t>(i)], shaftWidth);
    }
    if (options.highlightedArrow >= 0
        && options.highlightedArrow < static_cast<int>(layout.arrows.size())) {
        const SwapArrow& arrow = layout.arrows[static_cast<size_t>(options.highlightedArrow)];
        // A halo under the selected swap and rings round both its balls.
        painter.setPen(QPen(QColor(0, 120, 255), 3));
        painter.setBrush(Qt::NoBrush);
        for (int ball : {arrow.from, arrow.to}) {
            if (ball >= 0)
                painter.drawEllipse(layout.balls[static_cast<size_t>(ball)].center, radius * 1.45,
                                    radius * 1.45);
        }
        paintArrow(arrow, 2 * shaftWidth);
    }
    PaintLegend(painter, layout);
    painter.restore();
}

} // namespace pinsync
