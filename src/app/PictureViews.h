#pragma once

#include "formats/blockfile/BdfDrawing.h"
#include "pictures/PackageLayout.h"

#include <QGraphicsItem>
#include <QGraphicsView>

namespace pinsync {

// The whole package as one scene item: it paints only what is exposed, at the detail the
// zoom allows, and finds balls by position instead of holding an item per ball.
class PackageItem : public QGraphicsItem {
public:
    PackageItem() = default;

    void SetLayout(PackageLayout layout);
    const PackageLayout& Layout() const noexcept { return m_layout; }
    void SetHighlightedArrow(int arrow);
    int HighlightedArrow() const noexcept { return m_highlightedArrow; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    PackageLayout m_layout;
    int m_highlightedArrow = -1;
};

// A picture's view: zoom with the wheel and the + and - keys (0 fits the picture), pan by
// dragging.
class ZoomView : public QGraphicsView {
    Q_OBJECT

public:
    explicit ZoomView(QWidget* parent = nullptr);

public slots:
    void FitToWindow();
    void ZoomIn();
    void ZoomOut();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A fitted picture stays fitted as the window changes size, until the user zooms.
    void resizeEvent(QResizeEvent* event) override;

private:
    void ZoomBy(double factor);

    bool m_fitted = false;
};

// GV_Package: the ball's name, net and signal as its tool tip, and a click on a ball
// reported as BallClicked.
class PackageView : public ZoomView {
    Q_OBJECT

public:
    explicit PackageView(QWidget* parent = nullptr);

    PackageItem* Item() const noexcept { return m_item; }
    // The tool tip of the ball at a scene point; empty off the balls.
    QString ToolTipAt(QPointF scenePoint) const;

signals:
    void BallClicked(int ball);

protected:
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PackageItem* m_item = nullptr;
    QPoint m_pressAt;
};

// The drawing of a block design as one scene item.
class BlockDiagramItem : public QGraphicsItem {
public:
    void SetDrawing(BdfDrawing drawing);
    const BdfDrawing& Drawing() const noexcept { return m_drawing; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    BdfDrawing m_drawing;
    QRectF m_bounds;
};

} // namespace pinsync
