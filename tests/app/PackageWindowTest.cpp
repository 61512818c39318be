// The package view F_Package and the drawn block diagram of F_BDF_File, driven as a user
// drives them: opened from the main window and from F_Swaps, the swap selection shared
// both ways, zoom, tool tips and the picture files.
#include "PictureViews.h"
#include "SwapsModels.h"
#include "UF_Create_BDF_File.h"
#include "UF_Package.h"
#include "UF_Swaps.h"
#include "WindowTestSupport.h"

#include "core/TableColumns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace pinsync::test {
namespace {

// Starts every test with the main window open and its tables empty; a test that needs a board
// calls LoadBga first. The other windows are reached through their global form pointers.
class PackageWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_startFolder = QDir::currentPath();
        Start();
    }

    // A file dialog moves the current directory to the chosen file's scratch folder.
    void TearDown() override
    {
        QDir::setCurrent(m_startFolder);
        WindowTest::TearDown();
    }

    // The 484-ball board read into both tables and its report named.
    void LoadBga(bool withReport = true)
    {
        // The designator has to be set first, because loading the netlist keeps only the nodes
        // that match it. Setting a box's text from code loads nothing, so each path is followed by
        // a click on its load button. Button1 comes last, since it needs both tables filled.
        F_Main->LE_DesNameFpga->setText(QStringLiteral("U1"));
        F_Main->CB_PathNetList->setEditText(Scratch(QStringLiteral("pictures/bga484.net")));
        F_Main->B_LoadNetList->click();
        F_Main->CB_PathQSF->setEditText(Scratch(QStringLiteral("pictures/bga484.qsf")));
        F_Main->L_Load_QSFFille->click();
        F_Main->Button1->click(); // the swaps into "New Pin"
        // Only names the report; it is read when the package view is opened. Without it the swaps
        // are drawn but cannot be judged.
        if (withReport)
            F_Main->CB_PathPinReport->setEditText(Scratch(QStringLiteral("pictures/bga484.pin")));
    }

    // Looks the view up by object name on each call. It uses EXPECT and not ASSERT because a fatal
    // assertion needs a function that returns void.
    static PackageView* View()
    {
        auto* view = F_Package->findChild<PackageView*>(QStringLiteral("GV_Package"));
        EXPECT_NE(view, nullptr);
        return view;
    }

    // The viewport point over a ball, with the ball scrolled into sight.
    static QPoint OnBall(const QString& name)
    {
        const PackageLayout& layout = F_Package->Layout();
        const int index = layout.BallNamed(name);
        EXPECT_GE(index, 0) << name.toStdString();
        const QPointF center = layout.balls.at(static_cast<size_t>(index)).center;
        // Scrolling has to come before mapping, because the viewport position of a scene point
        // depends on the scroll position. The result is valid only until the next scroll or zoom,
        // so callers click at once.
        View()->centerOn(center);
        return View()->mapFromScene(center);
    }

    QString m_startFolder;
};

TEST_F(PackageWindow, MainWindowButtonOpensThePackageWithItsSwaps)
{
    // Found by name and not through the form's member, so the test also fixes the object name.
    auto* button = F_Main->findChild<QPushButton*>(QStringLiteral("B_PackageView"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Корпус"));
    EXPECT_TRUE(F_Main->Panel1->isAncestorOf(button));
    ASSERT_NE(F_Package, nullptr);
    EXPECT_EQ(F_Package->objectName(), QStringLiteral("F_Package"));
    EXPECT_EQ(F_Package->windowTitle(), QStringLiteral("Корпус"));
    // The form already exists after the start but stays hidden until its button is pressed.
    EXPECT_FALSE(F_Package->isVisible());

    LoadBga();
    const std::vector<ShownBox> boxes = CloseMessageBoxes([button] { button->click(); });
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(F_Package->isVisible());
    const PackageLayout& layout = F_Package->Layout();
    EXPECT_EQ(layout.shape, PackageShape::Grid);
    EXPECT_EQ(layout.balls.size(), 484u);
    ASSERT_EQ(layout.arrows.size(), 7u);
    // Counts the errors on the arrows themselves, so that the summary text checked next is known
    // to agree with what is drawn.
    EXPECT_EQ(std::count_if(layout.arrows.begin(), layout.arrows.end(),
                            [](const SwapArrow& a) { return a.verdict == Severity::Error; }),
              2);
    EXPECT_EQ(F_Package->L_PackageSummary->text(),
              QStringLiteral("Пинов 484, банков 8, свопов 7 (ошибок 2, предупреждений 1)"));
    EXPECT_EQ(layout.title, QStringLiteral("bga_board 5CEFA2F23C8"));
    EXPECT_TRUE(
        F_Main->Memo1->toPlainText().contains(QStringLiteral("Корпус: пинов 484, свопов 7")));
    // The whole package in sight.
    const QRectF shown = View()->mapToScene(View()->viewport()->rect()).boundingRect();
    // One unit of tolerance on each side absorbs the rounding between whole viewport pixels and
    // scene coordinates.
    EXPECT_TRUE(shown.adjusted(-1, -1, 1, 1).contains(layout.bounds));
}

TEST_F(PackageWindow, WithoutReportTheTablesBallsAreDrawnAndABadReportIsTold)
{
    LoadBga(false);
    F_Main->B_PackageView->click();
    const PackageLayout& layout = F_Package->Layout();
    // The balls the tables name: every net of U1 and every assigned or new pin.
    EXPECT_EQ(layout.balls.size(), 65u);
    // The swaps come from the two tables, so all seven remain without a report; only their
    // verdicts are missing.
    EXPECT_EQ(layout.arrows.size(), 7u);
    for (const SwapArrow& arrow : layout.arrows)
        EXPECT_EQ(arrow.verdict, Severity::Unchecked) << arrow.signal.toStdString();
    // Hidden again so that the last check means something: a report that cannot be opened must not
    // bring the window up.
    F_Package->hide();

    F_Main->CB_PathPinReport->setEditText(ScratchPath(QStringLiteral("missing.pin")));
    const std::vector<ShownBox> boxes = CloseMessageBoxes([] { F_Main->B_PackageView->click(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Cannot open file")))
        << boxes[0].text.toStdString();
    EXPECT_FALSE(F_Package->isVisible());
}

TEST_F(PackageWindow, SwapSelectionIsSharedWithTheSwapReview)
{
    LoadBga();
    F_Main->B_CheckSwaps->click();
    ASSERT_TRUE(F_Swaps->isVisible());
    auto* open = F_Swaps->findChild<QPushButton*>(QStringLiteral("B_SwapsPackage"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), QStringLiteral("Корпус"));
    open->click();
    ASSERT_TRUE(F_Package->isVisible());

    // A row chosen in the review lights up its arrow.
    const auto& verdicts = F_Swaps->SwapsModel()->Verdicts();
    // The indexes used below reach up to 4, and the review's rows are compared with these verdicts
    // one to one, so the number is fixed first.
    ASSERT_EQ(verdicts.size(), 7u);
    // Going down to row 4 and then back to row 0 shows that the highlight follows each new
    // selection and does not just keep the first one.
    for (int i : {4, 0}) {
        F_Swaps->SG_Swaps->selectRow(i);
        // The highlight is given as the swap's table row, stored in the verdict, and not as its
        // position in the review's list.
        EXPECT_EQ(F_Package->HighlightedSwapRow(), verdicts.at(static_cast<size_t>(i)).row);
    }

    // A click on a ball chooses the swap that leaves it in the review.
    const int keyRow = std::find_if(verdicts.begin(), verdicts.end(), [](const SwapVerdict& v) {
                           return v.signal == QLatin1String("KEY1");
                       })->row;
    // The click changes the package view first; the checks after it look for the same swap in the
    // review, which is the other direction of the shared selection.
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, OnBall(QStringLiteral("M2")));
    EXPECT_EQ(F_Package->HighlightedSwapRow(), keyRow);
    const QModelIndex current = F_Swaps->SG_Swaps->currentIndex();
    ASSERT_TRUE(current.isValid());
    // Rows of the review and entries of Verdicts() have the same order, so the current row can be
    // used directly as an index.
    EXPECT_EQ(verdicts.at(static_cast<size_t>(current.row())).signal, QStringLiteral("KEY1"));
    // Its new ball, F19, chooses it too; a ball without swaps changes nothing.
    F_Swaps->SG_Swaps->selectRow(0);
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, OnBall(QStringLiteral("F19")));
    EXPECT_EQ(F_Package->HighlightedSwapRow(), keyRow);
    // KEY1 is still selected at this point, so an unchanged row shows that a ball without swaps
    // neither chooses another swap nor clears the present one.
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, OnBall(QStringLiteral("U3")));
    EXPECT_EQ(F_Package->HighlightedSwapRow(), keyRow);
}

// The review judged again (after the table changed) redraws an open package view.
TEST_F(PackageWindow, ANewReviewRedrawsTheOpenPackage)
{
    LoadBga();
    F_Main->B_PackageView->click();
    ASSERT_EQ(F_Package->Layout().arrows.size(), 7u);
    // A reference to the window's own table, so the edit below changes what the next check reads.
    PinTable& qsf = F_Main->QsfTable();
    // DATA5's assignment now agrees with the board: the new check finds no swap of it.
    for (int row = 1; row < qsf.RowCount(); ++row) {
        // A swap is a difference between the assigned and the new pin. Copying the new pin over
        // the assigned one makes them equal, which brings the seven swaps down to six.
        if (qsf.Cell(kQsfSignalColumn, row) == QLatin1String("DATA5"))
            qsf.SetCell(kQsfPinColumn, row, qsf.Cell(kQsfNewPinColumn, row));
    }
    // The cells were written past the table's view, so the window has to be told to show them
    // again.
    F_Main->RefreshTables();
    F_Main->B_CheckSwaps->click();
    // The package button is not pressed a second time: the new check alone has to update the open
    // view.
    EXPECT_EQ(F_Package->Layout().arrows.size(), 6u);
    EXPECT_EQ(F_Swaps->SwapsModel()->Verdicts().size(), 6u);
}

TEST_F(PackageWindow, ToolTipsZoomAndFit)
{
    LoadBga();
    F_Main->B_PackageView->click();
    const PackageLayout& layout = F_Package->Layout();
    const QPointF a2 =
        layout.balls.at(static_cast<size_t>(layout.BallNamed(QStringLiteral("A2")))).center;
    // A2 takes part in two swaps, as the start of DATA0's and the end of DATA1's, so the tip lists
    // both. The board has DATA1 on this ball while the FPGA has DATA0, which is why the two
    // signals trade places.
    EXPECT_EQ(View()->ToolTipAt(a2),
              QStringLiteral("Пин A2\nВ отчёте: DATA0\nБанк 8A, 3.3 V\nЦепь (плата): DATA1\n"
                             "Сигнал (ПЛИС): DATA0\nСвоп DATA0: A2 → A3 (ок)\n"
                             "Своп DATA1: A3 → A2 (ок)"));
    // Half a pitch to the right and down is the point midway between four balls, where no ball may
    // answer.
    EXPECT_EQ(View()->ToolTipAt(a2 + QPointF(PackageLayout::kPitch / 2, PackageLayout::kPitch / 2)),
              QString());

    // m11 is the horizontal scale factor of the view's transform.
    const auto scale = [] { return View()->transform().m11(); };
    const double fitted = scale();
    View()->setFocus();
    QTest::keyClick(View(), Qt::Key_Plus);
    // One step multiplies the scale by 1.25, from the keyboard as well as from the button. Two
    // steps in give 1.5625 times the fitted scale, and two steps out must return to it within
    // rounding.
    EXPECT_NEAR(scale(), fitted * 1.25, 1e-9);
    F_Package->B_PackageZoomIn->click();
    EXPECT_NEAR(scale(), fitted * 1.25 * 1.25, 1e-9);
    QTest::keyClick(View(), Qt::Key_Minus);
    F_Package->B_PackageZoomOut->click();
    EXPECT_NEAR(scale(), fitted, 1e-9);
    // Unlimited, a hundred steps would enlarge the view by 1.25 to the power of 100, several
    // thousand million times, so the limit is certain to be reached.
    for (int i = 0; i < 100; ++i)
        QTest::keyClick(View(), Qt::Key_Plus);
    EXPECT_LE(scale(), 40) << "zoom stops at the largest scale";
    // Fitting sets the scale from the drawing and the window, so it gives the first value again
    // whatever the zoom was.
    F_Package->B_PackageFit->click();
    EXPECT_NEAR(scale(), fitted, 1e-9);
}

TEST_F(PackageWindow, PicturesAreSavedAsPngOrSvg)
{
    LoadBga();
    F_Main->B_PackageView->click();
    // A name without an extension gets one from the filter entry: 1 gives .png and 2 gives .svg.
    // An extension already typed wins over the entry, so package.svg with entry 1 is still an SVG.
    for (const auto& choice :
         std::vector<std::pair<QString, int>>{{QStringLiteral("package"), 1},
                                              {QStringLiteral("package"), 2},
                                              {QStringLiteral("package.svg"), 1}}) {
        SetSaveFileHook([&](QWidget*, const FileDialogRequest& request) {
            EXPECT_EQ(request.filterText, QStringLiteral("PNG (*.png)|*.png|SVG (*.svg)|*.svg"));
            return std::optional<FileChoice>(FileChoice{ScratchPath(choice.first), choice.second});
        });
        F_Package->B_PackageSavePicture->click();
    }
    // QImage is null when the file is missing or cannot be decoded, so the next check covers both
    // the name and the contents.
    const QImage png(ScratchPath(QStringLiteral("package.png")));
    EXPECT_FALSE(png.isNull());
    EXPECT_GT(png.width(), 1000);
    EXPECT_TRUE(ReadBytes(ScratchPath(QStringLiteral("package.svg"))).contains("<svg"));
    EXPECT_TRUE(
        F_Main->Memo1->toPlainText().contains(QStringLiteral("Картинка корпуса записана: ")));

    // The typed extension is again what counts: entry 1 does not turn package.bmp into a PNG, and
    // the name is refused with a message.
    SetSaveFileHook([&](QWidget*, const FileDialogRequest&) {
        return std::optional<FileChoice>(FileChoice{ScratchPath(QStringLiteral("package.bmp")), 1});
    });
    const std::vector<ShownBox> boxes =
        CloseMessageBoxes([] { F_Package->B_PackageSavePicture->click(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(
        boxes[0].text.endsWith(QStringLiteral("имя файла должно кончаться на .png или .svg.")));
}

TEST_F(PackageWindow, BlockDiagramTabDrawsTheGeneratedDocument)
{
    auto* tabs = F_BDF_File->findChild<QTabWidget*>(QStringLiteral("TC_BDF"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Текст"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Схема"));
    ASSERT_NE(F_BDF_File->findChild<QGraphicsView*>(QStringLiteral("GV_BDF_Drawing")), nullptr);

    PinTable& qsf = F_Main->QsfTable();
    // The last column holds the direction, which decides the kind of each drawn pin.
    FillTable(qsf, {{"", "1", "CLK", "", "Input"},
                    {"", "2", "LED", "", "Output"},
                    {"", "3", "SDA", "", "Bidir"}});
    // Has to be checked before Button5 generates the document; it is what gives each of the three
    // pins its connector.
    F_Main->CH_WithConnects->setChecked(true);
    F_Main->Button5->click();
    F_BDF_File->show();
    tabs->setCurrentIndex(1);
    const BdfDrawing& drawing = F_BDF_File->DrawingItem()->Drawing();
    ASSERT_EQ(drawing.pins.size(), 3u);
    EXPECT_EQ(drawing.pins[0].kind, BdfPinKind::Input);
    EXPECT_EQ(drawing.pins[0].name, QStringLiteral("CLK"));
    // The pins are stacked 32 units apart by table row: row 1 at 32, row 2 at 64 and row 3 at 96.
    EXPECT_EQ(drawing.pins[0].rect.topLeft(), QPointF(0, 32));
    EXPECT_EQ(drawing.pins[1].kind, BdfPinKind::Output);
    EXPECT_EQ(drawing.pins[1].rect.topLeft(), QPointF(0, 64));
    EXPECT_EQ(drawing.pins[2].kind, BdfPinKind::Bidir);
    EXPECT_EQ(drawing.pins[2].rect.topLeft(), QPointF(0, 96));
    EXPECT_EQ(drawing.connectors.size(), 3u);
    // The whole drawing in sight, also after the window changed its size.
    auto* view = F_BDF_File->GV_BDF_Drawing;
    for (const QSize size : {QSize(635, 337), QSize(900, 700)}) {
        F_BDF_File->resize(size);
        // The resize has to be delivered before the visible area is measured, because the view
        // fits the drawing again in response to it.
        QApplication::processEvents();
        const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
        EXPECT_TRUE(shown.adjusted(-1, -1, 1, 1).contains(drawing.Bounds()))
            << size.width() << " shows " << shown.left() << "," << shown.top() << " "
            << shown.width() << "x" << shown.height();
    }

    // An edit of the text shows in the drawing: what the memo holds is what is drawn.
    F_BDF_File->ME_BDF_text->setPlainText(QStringLiteral("(pin (output) (rect 5 6 7 8))"));
    // The drawing is asked for anew, since the reference above was taken before the text changed.
    // Of the four numbers in rect, the first two are the left and top edges, hence the point (5,
    // 6).
    ASSERT_EQ(F_BDF_File->DrawingItem()->Drawing().pins.size(), 1u);
    EXPECT_EQ(F_BDF_File->DrawingItem()->Drawing().pins[0].rect.topLeft(), QPointF(5, 6));

    SetSaveFileHook([&](QWidget*, const FileDialogRequest&) {
        return std::optional<FileChoice>(FileChoice{ScratchPath(QStringLiteral("diagram")), 2});
    });
    F_BDF_File->B_BDFSavePicture->click();
    EXPECT_TRUE(ReadBytes(ScratchPath(QStringLiteral("diagram.svg"))).contains("<svg"));
}

} // namespace
} // namespace pinsync::test
