#pragma once

#include <QLayout>
#include <QList>

namespace pinsync {

// Places its items left to right in lines that wrap at the layout's width, like the words
// of a paragraph, so that a narrow window shows every item on further lines instead of
// cutting them off. The first item is a block that may be several lines tall: it sits at
// the top left, takes at least half the width (never less than its own minimum), and the
// lines beside it start at its right edge and end within its height; the lines below it
// start at the left again.
// Items keep their preferred width and are centred in their line's height.
class FlowLayout : public QLayout {
public:
    FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing);
    ~FlowLayout() override;

    // A sub-layout as one item; its widgets keep the layout's widget as their parent.
    void AddLayout(QLayout* layout);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in rect (or only measures, when apply is false); returns the height
    // used, margins included.
    int DoLayout(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> m_items;
    int m_horizontalSpacing;
    int m_verticalSpacing;
};

} // namespace pinsync
