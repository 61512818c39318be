#include "PictureViews.h"

#include "pictures/BlockDiagramPainter.h"
#include "pictures/PackagePainter.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionGraphicsItem>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>

namespace pinsync {

namespace {

// Zoom stays between a whole 5000-ball package in a small window and a few balls filling it.
constexpr double kLeastScale = 0.02;
constexpr double kLargestScale = 40;
constexpr double kZoomStep = 1.25;

} // namespace

void PackageItem::SetLayout(PackageLayout layout)
{
    prepareGeometryChange();
    m_layout = std::move(layout);
    m_highlightedArrow = -1;
    update();
}

void PackageItem::SetHighlightedArrow(int arrow)
{
    m_highlightedArrow = arrow;
    update();
}

QRectF PackageItem::boundingRect() const
{
    return m_layout.bounds;
}

void PackageItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    PackagePaintOptions options;
    options.exposed = option->exposedRect;
    options.highlightedArrow = m_highlightedArrow;
    PaintPackage(*painter, m_layout, options);
}

void BlockDiagramItem::SetDrawing(BdfDrawing drawing)
{
    prepareGeometryChange();
    m_drawing = std::move(drawing);
    m_bounds = m_drawing.Bounds().adjusted(-16, -16, 16, 16);
    update();
}

QRectF BlockDiagramItem::boundingRect() const
{
    return m_bounds;
}

void BlockDiagramItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    PaintBlockDiagram(*painter, m_drawing);
}

ZoomView::ZoomView(QWidget* parent) : QGraphicsView(parent)
{
    setScene(new QGraphicsScene(this));
    setBackgroundBrush(Qt::white);
    setRenderHint(QPainter::Antialiasing, true);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setFocusPolicy(Qt::StrongFocus);
}

PackageView::PackageView(QWidget* parent) : ZoomView(parent)
{
    setObjectName(QStringLiteral("GV_Package"));
    m_item = new PackageItem;
    m_item->setFlag(QGraphicsItem::ItemUsesExtendedStyleOption, true);
    scene()->addItem(m_item);
}

QString PackageView::ToolTipAt(QPointF scenePoint) const
{
    const PackageLayout& layout = m_item->Layout();
    const int index = layout.BallAt(scenePoint);
    if (index < 0)
        return {};
    const DrawnBall& ball = layout.balls[static_cast<size_t>(index)];
    QStringList lines{QCoreApplication::translate("PackageView", "Пин %1").arg(ball.name)};
    if (!ball.usage.isEmpty())
        lines.append(QCoreApplication::translate("PackageView", "В отчёте: %1").arg(ball.usage));
    if (ball.bank >= 0 && ball.bank < static_cast<int>(layout.banks.size())) {
        const DrawnBank& bank = layout.banks[static_cast<size_t>(ball.bank)];
        lines.append(bank.voltage.isEmpty()
                         ? QCoreApplication::translate("PackageView", "Банк %1").arg(bank.name)
                         : QCoreApplication::translate("PackageView", "Банк %1, %2")
                               .arg(bank.name, bank.voltage));
    }
    lines.append(QCoreApplication::translate("PackageView", "Цепь (плата): %1")
                     .arg(ball.net.isEmpty() ? QCoreApplication::translate("PackageView", "нет")
                                             : ball.net));
    lines.append(QCoreApplication::translate("PackageView", "Сигнал (ПЛИС): %1")
                     .arg(ball.signal.isEmpty() ? QCoreApplication::translate("PackageView", "нет")
                                                : ball.signal));
    for (int arrow : layout.ArrowsOfBall(index)) {
        const SwapArrow& swap = layout.arrows[static_cast<size_t>(arrow)];
        const QString from = swap.from >= 0 ? layout.balls[static_cast<size_t>(swap.from)].name
                                            : QStringLiteral("?");
        const QString to =
            swap.to >= 0 ? layout.balls[static_cast<size_t>(swap.to)].name : QStringLiteral("?");
        lines.append(QCoreApplication::translate("PackageView", "Своп %1: %2 → %3 (%4)")
                         .arg(swap.signal, from, to, SeverityText(swap.verdict)));
    }
    return lines.join(u'\n');
}

void ZoomView::FitToWindow()
{
    const QRectF bounds = scene()->itemsBoundingRect();
    if (bounds.isEmpty())
        return;
    scene()->setSceneRect(bounds);
    fitInView(bounds, Qt::KeepAspectRatio);
    m_fitted = true;
}

void ZoomView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (m_fitted)
        FitToWindow();
}

void ZoomView::ZoomIn()
{
    ZoomBy(kZoomStep);
}

void ZoomView::ZoomOut()
{
    ZoomBy(1 / kZoomStep);
}

void ZoomView::ZoomBy(double factor)
{
    const double current = transform().m11();
    if (current <= 0)
        return;
    const double wanted = std::clamp(current * factor, kLeastScale, kLargestScale);
    m_fitted = false;
    scale(wanted / current, wanted / current);
}

bool PackageView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = ToolTipAt(mapToScene(help->pos()));
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport());
        return true;
    }
    return QGraphicsView::viewportEvent(event);
}

void ZoomView::wheelEvent(QWheelEvent* event)
{
    const int steps = event->angleDelta().y();
    if (steps == 0) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    ZoomBy(std::pow(kZoomStep, steps / 120.0));
    event->accept();
}

void ZoomView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        ZoomIn();
        return;
    case Qt::Key_Minus:
        ZoomOut();
        return;
    case Qt::Key_0:
    case Qt::Key_Home:
        FitToWindow();
        return;
    default:
        QGraphicsView::keyPressEvent(event);
    }
}

void PackageView::mousePressEvent(QMouseEvent* event)
{
    m_pressAt = event->position().toPoint();
    QGraphicsView::mousePressEvent(event);
}

void PackageView::mouseReleaseEvent(QMouseEvent* event)
{
    QGraphicsView::mouseReleaseEvent(event);
    // A click, not the end of a drag.
    if (event->button() != Qt::LeftButton
        || (event->position().toPoint() - m_pressAt).manhattanLength() > 4)
        return;
    const int ball = m_item->Layout().BallAt(mapToScene(event->position().toPoint()));
    if (ball >= 0)
        emit BallClicked(ball);
}

} // namespace pinsync
