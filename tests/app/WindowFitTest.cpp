// The main window as a new user meets it: at the first-start size and larger, every
// control in sight without scrolling, and both tables readable before and after loads.
#include "PinTableView.h"
#include "WindowTestSupport.h"
#include "core/Language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegion>

#include <string>

namespace pinsync::test {
namespace {

using WindowFit = WindowTest;

// Every control of the top panel, the find bar and the tables.
const char* const kControls[] = {"L_PathNetList",
                                 "CB_PathNetList",
                                 "B_PathNetList",
                                 "B_LoadNetList",
                                 "L_PathQSF",
                                 "CB_PathQSF",
                                 "B_PathQSF",
                                 "L_Load_QSFFille",
                                 "L_PathPinReport",
                                 "CB_PathPinReport",
                                 "B_PathPinReport",
                                 "B_CheckSwaps",
                                 "B_PackageView",
                                 "LL_DesNameFpga",
                                 "LE_DesNameFpga",
                                 "CH_Equal_DesName",
                                 "LL_SignalName",
                                 "LE_SignalName",
                                 "CH_BezPovtoreniy",
                                 "CH_Bus",
                                 "CH_DeletesSubStrings",
                                 "CH_DelDiffinBDF",
                                 "CH_WithConnects",
                                 "CH_AnyTypePin",
                                 "CH_DeleteSubStringWhenLoad",
                                 "CH_StripSheetPath",
                                 "CH_Delete_Skobki",
                                 "CH_RenameEverywhere",
                                 "Button1",
                                 "Button2",
                                 "Button3",
                                 "B_DeleteInBDFStrings",
                                 "B_ClearNetTable",
                                 "B_OpenCurDirectory",
                                 "B_ChechDuplicateSignalToOneDevice",
                                 "Button4",
                                 "Button5",
                                 "Button6",
                                 "LL_AddPinName",
                                 "LE_AddPinName",
                                 "CH_AddPinName",
                                 "LT_CountNets",
                                 "L_CountNets",
                                 "CH_NetFind",
                                 "CH_QSF_Find",
                                 "Label10",
                                 "E_Find",
                                 "B_Find",
                                 "B_FindMoveDown",
                                 "B_FindMove",
                                 "SG_Pins",
                                 "SG_QSF_Pins",
                                 "CB_Language",
                                 "B_About"};

// Empty when the whole of widget is in sight; otherwise what is not. The visible region
// leaves out what ancestors cut off (a scroll area's viewport, a panel, the window) and what
// covering siblings hide; a widget's own children (a combo box's edit, a table's viewport)
// lie inside it and count as its own.
std::string WhatIsOutOfSight(const QWidget* widget)
{
    if (!widget->isVisible())
        return "hidden";
    QRegion visible = widget->visibleRegion();
    for (const QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->isWindow())
            visible += child->geometry() & widget->rect();
    }
    const QRegion hidden = QRegion(widget->rect()) - visible;
    if (hidden.isEmpty())
        return {};
    const QRect box = hidden.boundingRect();
    return "cut off at " + std::to_string(box.x()) + "," + std::to_string(box.y()) + " "
           + std::to_string(box.width()) + "x" + std::to_string(box.height()) + " of "
           + std::to_string(widget->width()) + "x" + std::to_string(widget->height());
}

void ExpectEveryControlInSight()
{
    for (const char* name : kControls) {
        SCOPED_TRACE(name);
        const QList<QWidget*> found = F_Main->findChildren<QWidget*>(QString::fromLatin1(name));
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(WhatIsOutOfSight(found.first()), "");
    }
}

// Every data column at least as wide as its header's text, and the number column as wide
// as the table's highest row number.
void ExpectReadableColumns()
{
    for (const PinTableView* view : {F_Main->SG_Pins, F_Main->SG_QSF_Pins}) {
        SCOPED_TRACE(view->objectName().toStdString());
        const QFontMetrics header(view->horizontalHeader()->font());
        const QAbstractItemModel* model = view->model();
        for (int col = 1; col < model->columnCount(); ++col) {
            const QString caption = model->headerData(col, Qt::Horizontal).toString();
            EXPECT_GE(view->columnWidth(col), header.horizontalAdvance(caption))
                << caption.toStdString();
        }
        const QString highest = QString::number(model->rowCount() - 2);
        EXPECT_GE(view->columnWidth(0), QFontMetrics(view->font()).horizontalAdvance(highest))
            << "row " << highest.toStdString();
    }
}

// At the first-start size, and at larger ones the user chose (the top panel wraps its
// lines differently at each), in both languages (the captions' widths differ): everything
// in sight and both tables readable, when the window opens and after each table has been
// loaded.
TEST_F(WindowFit, EveryControlInSightAndEveryColumnReadableBeforeAndAfterLoads)
{
    const QString netlist = Scratch(QStringLiteral("netlist/tango_clk_led_prefix.net"));
    const QString qsf = Scratch(QStringLiteral("qsf/fpga_board.qsf"));
    for (const Language language : {Language::Russian, Language::English})
        for (const QSize size :
             {QSize(800, 600), QSize(1024, 768), QSize(1280, 800), QSize(1920, 1080)}) {
            SCOPED_TRACE(testing::Message() << LanguageCode(language).toStdString() << " "
                                            << size.width() << "x" << size.height());
            Start();
            F_Main->SetLanguage(language);
            QApplication::processEvents();
            if (F_Main->size() != size) {
                F_Main->resize(size);
                QApplication::processEvents();
            }
            ASSERT_EQ(F_Main->size(), size);
            {
                SCOPED_TRACE("as the window opens");
                ExpectEveryControlInSight();
                ExpectReadableColumns();
            }
            F_Main->CB_PathNetList->setEditText(netlist);
            F_Main->B_LoadNetList->click();
            ASSERT_GT(F_Main->NetTable().RowCount(), 3);
            F_Main->CB_PathQSF->setEditText(qsf);
            F_Main->L_Load_QSFFille->click();
            ASSERT_GT(F_Main->QsfTable().RowCount(), 12) << "two-digit row numbers";
            QApplication::processEvents();
            {
                SCOPED_TRACE("after loading a netlist and a QSF file");
                ExpectEveryControlInSight();
                ExpectReadableColumns();
            }
            // The tables' part stays the tallest part of the window.
            EXPECT_GT(F_Main->Panel5->height(), F_Main->Panel1->height());
            EXPECT_GT(F_Main->Panel5->height(), F_Main->Panel3->height());
            Quit();
        }
}

// The file-name labels and the message boxes show names as they are, never as markup.
TEST_F(WindowFit, FileNamesWithMarkupAreShownLiterally)
{
    Start();
    const QString netlist =
        Scratch(QStringLiteral("netlist/tango_clk_led_prefix.net"), QStringLiteral("<b>bold.net"));
    F_Main->CB_PathNetList->setEditText(netlist);
    F_Main->B_LoadNetList->click();
    EXPECT_EQ(F_Main->L_NameNetTableFile->text(), QStringLiteral("<b>bold.net"));
    const QString qsf =
        Scratch(QStringLiteral("qsf/two_locations_crlf.qsf"), QStringLiteral("<i>italic.qsf"));
    F_Main->CB_PathQSF->setEditText(qsf);
    F_Main->L_Load_QSFFille->click();
    ASSERT_GT(F_Main->QsfTable().RowCount(), 2);
    for (const QLabel* label : F_Main->findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
    const QFontMetrics metrics(F_Main->L_NameNetTableFile->font());
    EXPECT_GE(F_Main->L_NameNetTableFile->sizeHint().width(),
              metrics.horizontalAdvance(QStringLiteral("<b>bold.net")))
        << "the tags take room as text";

    // A missing file's message names it as typed.
    QStringList texts;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&texts] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts.append(box->text());
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            box->accept();
        }
    });
    poll.start();
    F_Main->CB_PathNetList->setEditText(ScratchPath(QStringLiteral("<b>missing</b>.net")));
    F_Main->B_LoadNetList->click();
    poll.stop();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.first().contains(QStringLiteral("<b>missing</b>.net")))
        << texts.first().toStdString();
}

} // namespace
} // namespace pinsync::test
