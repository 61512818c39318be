#pragma once

#include "WindowSupport.h"

#include "core/TextMeasure.h"

#include <QFont>
#include <QWidget>

class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace pinsync {
class ZoomView;
class BlockDiagramItem;
} // namespace pinsync

// The preview of the last generated BDF document, with "Сохранить как..." on its memo's
// popup menu, and beside it the document drawn: its text read back as the design software
// reads it. Created hidden at start-up; closing it only hides it.
class TF_BDF_File : public QWidget {
    Q_OBJECT

public:
    // Its save dialogs open in output.folder; errors and the files written go to output.log.
    explicit TF_BDF_File(pinsync::OutputPlace output, QWidget* parent = nullptr);

    // The tabs of TC_BDF, in their order.
    enum Tab { TextTab = 0, DrawingTab = 1 };

    // The window's font: Tahoma 11 pixels high (8 points on the screen the program was
    // designed on), or the family the system offers in its place.
    static QFont PreviewFont();
    // Text widths in the window's font as it is now; the generated pin blocks are
    // stretched by the widths of their names.
    pinsync::TextMeasure Measure() const;
    // Measures text in the given font, in pixels.
    static pinsync::TextMeasure MeasureIn(const QFont& font);

    QPlainTextEdit* ME_BDF_text = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* N1 = nullptr;
    QTabWidget* TC_BDF = nullptr;
    pinsync::ZoomView* GV_BDF_Drawing = nullptr;
    QPushButton* B_BDFSavePicture = nullptr;
    // What the drawing shows: the memo's text as it was when the drawing tab last showed.
    pinsync::BlockDiagramItem* DrawingItem() const noexcept { return m_drawing; }

public slots:
    // Saves the memo's text, as it stands, to a file the user chooses (the save dialog
    // SaveDialog1 starts in the executable's folder): 8-bit code page, CR LF after every
    // line, the name used exactly as chosen.
    void N1Click();
    // Reads the memo's text and draws it (done whenever the drawing tab is shown).
    void RefreshDrawing();
    // Saves the drawing as PNG or SVG, by the chosen name's extension or filter.
    void B_BDFSavePictureClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowTabTitles();

    const pinsync::OutputPlace m_output;
    pinsync::BlockDiagramItem* m_drawing = nullptr;
    bool m_drawingStale = true;
};

extern TF_BDF_File* F_BDF_File;
