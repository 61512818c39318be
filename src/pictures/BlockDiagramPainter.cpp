// The drawing of a block design: what the file holds, at its coordinates.
#include "pictures/BlockDiagramPainter.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace pinsync {

namespace {

QFont DiagramFont(bool small)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(small ? 7 : 10);
    return font;
}

qint64 PointKey(QPointF point)
{
    return (static_cast<qint64>(std::lround(point.x())) << 32)
           ^ (static_cast<qint64>(std::lround(point.y())) & 0xffffffff);
}

// The closed outline among a symbol's lines: lines that end loose (the lead to the wire)
// are cut away until only loops remain, which are then walked in order. Nothing when the
// lines close no loop.
QPolygonF ClosedOutline(const std::vector<BdfLine>& lines)
{
    QHash<qint64, QPointF> points;
    QHash<qint64, QList<qint64>> neighbours;
    for (const BdfLine& line : lines) {
        const qint64 a = PointKey(line.from);
        const qint64 b = PointKey(line.to);
        if (a == b || neighbours.value(a).contains(b))
            continue;
        points.insert(a, line.from);
        points.insert(b, line.to);
        neighbours[a].append(b);
        neighbours[b].append(a);
    }
    for (;;) {
        QList<qint64> loose;
        for (auto it = neighbours.cbegin(); it != neighbours.cend(); ++it) {
            if (it.value().size() < 2)
                loose.append(it.key());
        }
        if (loose.isEmpty())
            break;
        for (qint64 key : std::as_const(loose)) {
            const QList<qint64> others = neighbours.take(key);
            for (qint64 other : others) {
                const auto found = neighbours.find(other);
                if (found != neighbours.end())
                    found->removeAll(key);
            }
        }
    }
    if (neighbours.isEmpty())
        return {};
    QPolygonF outline;
    const qint64 start = neighbours.cbegin().key();
    qint64 previous = start;
    qint64 current = start;
    for (qsizetype guard = 0; guard <= neighbours.size(); ++guard) {
        outline.append(points.value(current));
        const QList<qint64>& next = neighbours.value(current);
        const qint64 step =
            next.value(0) != previous || next.size() < 2 ? next.value(0) : next.value(1);
        previous = current;
        current = step;
        if (current == start)
            break;
    }
    return outline;
}

void DrawText(QPainter& painter, const BdfText& text, const QColor& color)
{
    if (text.text.isEmpty())
        return;
    painter.setPen(color);
    painter.setFont(DiagramFont(text.small));
    const QRectF box = text.rect.normalized();
    painter.drawText(
        QRectF(box.left(), box.top(), std::max(box.width(), 400.0), std::max(box.height(), 12.0)),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text.text);
}

} // namespace

QColor PinKindColor(BdfPinKind kind)
{
    switch (kind) {
    case BdfPinKind::Input:
        return QColor(0, 120, 40);
    case BdfPinKind::Output:
        return QColor(0, 80, 190);
    case BdfPinKind::Bidir:
        return QColor(150, 20, 150);
    case BdfPinKind::Other:
        break;
    }
    return QColor(90, 90, 90);
}

QColor PinKindFill(BdfPinKind kind)
{
    switch (kind) {
    case BdfPinKind::Input:
        return QColor(190, 235, 200);
    case BdfPinKind::Output:
        return QColor(195, 215, 250);
    case BdfPinKind::Bidir:
        return QColor(240, 200, 240);
    case BdfPinKind::Other:
        break;
    }
    return QColor(225, 225, 225);
}

void PaintBlockDiagram(QPainter& painter, const BdfDrawing& drawing)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QColor wire(60, 60, 60);
    for (const BdfConnector& connector : drawing.connectors) {
        painter.setPen(QPen(wire, connector.bus ? 3 : 1, Qt::SolidLine, Qt::RoundCap));
        for (size_t i = 1; i < connector.points.size(); ++i)
            painter.drawLine(connector.points[i - 1], connector.points[i]);
        DrawText(painter, connector.label, wire);
    }
    for (const BdfPin& pin : drawing.pins) {
        const QColor color = PinKindColor(pin.kind);
        const QPolygonF outline = ClosedOutline(pin.lines);
        if (!outline.isEmpty()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(PinKindFill(pin.kind));
            painter.drawPolygon(outline);
        }
        painter.setPen(QPen(color, 1.2, Qt::SolidLine, Qt::RoundCap));
        for (const BdfLine& line : pin.lines)
            painter.drawLine(line.from, line.to);
        for (const BdfText& text : pin.texts)
            DrawText(painter, text, text.small ? color : QColor(20, 20, 20));
    }
    painter.restore();
}

} // namespace pinsync
