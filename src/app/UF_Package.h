#pragma once

#include "WindowSupport.h"

#include "pictures/PackageLayout.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace pinsync {
class PackageView;
}

// "Корпус": the FPGA package with every ball coloured by its role and bank, and the swaps
// as arrows from the old ball to the new one in their verdict's colour. A swap selected in
// F_Swaps is highlighted; a click on a ball selects its swap there. Created hidden at
// start-up; the main window and F_Swaps fill and show it; closing only hides it.
class TF_Package : public QWidget {
    Q_OBJECT

public:
    // Its picture's save dialog opens in output.folder; errors and the picture written go
    // to output.log.
    explicit TF_Package(pinsync::OutputPlace output, QWidget* parent = nullptr);

    // Shows a new package and fits it to the window.
    void ShowLayout(pinsync::PackageLayout layout);
    const pinsync::PackageLayout& Layout() const;
    // The layout's pins as the summaries count them: "144", or with an exposed pad
    // "144 + открытая площадка".
    static QString PinCountText(const pinsync::PackageLayout& layout);
    // The QSF-table row of the highlighted swap, or -1.
    int HighlightedSwapRow() const;

    QLabel* L_PackageSummary = nullptr;
    QPushButton* B_PackageFit = nullptr;
    QPushButton* B_PackageZoomIn = nullptr;
    QPushButton* B_PackageZoomOut = nullptr;
    QPushButton* B_PackageSavePicture = nullptr;
    pinsync::PackageView* GV_Package = nullptr;

public slots:
    // Highlights the swap of a QSF-table row; a row without a swap clears the highlight.
    void HighlightSwap(int qsfRow);
    void B_PackageFitClick();
    // Saves the picture as PNG or SVG, by the chosen name's extension or filter.
    void B_PackageSavePictureClick();

signals:
    // The user clicked a ball that a swap starts or ends at: that swap's QSF-table row.
    void SwapClicked(int qsfRow);

protected:
    void changeEvent(QEvent* event) override;

private:
    void GV_PackageBallClicked(int ball);
    // "Пинов 484, банков 8, свопов 7 (...)" for the layout shown, in the current language.
    void ShowSummary();

    const pinsync::OutputPlace m_output;
};

extern TF_Package* F_Package;

// Asks for a picture file (PNG first, then SVG; a name without an extension takes the
// chosen entry's; the dialog opens in output.folder) and saves it with save; a failure is
// shown in a message box and logged in output.log. Returns the path written, or nothing when
// the user cancelled or the save failed.
std::optional<QString> AskAndSavePicture(QWidget* parent, const QString& dialogName,
                                         const pinsync::OutputPlace& output,
                                         const std::function<void(const QString& path)>& save);
