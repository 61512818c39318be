// Files dropped on the main window, sent as the window system sends them.
#include "PinTableView.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>

#include <gtest/gtest.h>

namespace pinsync::test {
namespace {

// Runs each test against live windows: the tests reach them through the global F_Main, so SetUp
// has to start them before a test body begins.
class Drop : public WindowTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and the windows start after it. DropOn uses F_Main
        // without a null check, so it can only be called once Start() has run.
        WindowTest::SetUp();
        Start();
    }

    // Drops path on the middle of widget and returns the message boxes it opened.
    static std::vector<ShownBox> DropOn(QWidget* widget, const QString& path)
    {
        // The events keep only a pointer to the mime data, so it has to outlive both of them. Here
        // it lives on the stack until the message boxes have been collected.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        // The events are sent to the main window, not to the widget, so the point is given in the
        // window's coordinates. From that position alone the window can tell what lies under the
        // drop.
        const QPoint at = widget->mapTo(F_Main, widget->rect().center());
        return CloseMessageBoxes([&] {
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(F_Main, &enter);
            // Files that will be refused are accepted at this stage too: the refusal comes with
            // the drop, as a message box.
            EXPECT_TRUE(enter.isAccepted());
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(F_Main, &drop);
        });
    }

    static QStringList Items(const QComboBox* box)
    {
        // The whole list is returned so that a test can demand exactly one entry, which also
        // catches a path entered twice.
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items.append(box->itemText(i));
        return items;
    }
};

// Each kind of file lands in its box or table and is read there.
TEST_F(Drop, EachKindOfFileGoesWhereItBelongs)
{
    struct Case {
        const char* what;
        QString fixture;
        QString name; // the dropped copy's name
        // A function, not a pointer: the windows are rebuilt for each case, and a widget taken
        // while the table of cases is built would be gone by the time it is used.
        std::function<QWidget*()> target;
        std::function<void(const QString& path)> check;
    };
    // A table with nothing loaded already counts 2 rows, so those are taken off. The QSF case with
    // two locations expects 2 here, which is a RowCount() of 4.
    const auto netRows = [] { return F_Main->NetTable().RowCount() - 2; };
    const auto qsfRows = [] { return F_Main->QsfTable().RowCount() - 2; };
    const std::vector<Case> cases = {
        {"a Tango netlist with an unknown extension, by its content",
         "netlist/tango_clk_led_prefix.net", "board.txt", [] { return F_Main->Memo1; },
         [&](const QString& path) {
             EXPECT_EQ(Items(F_Main->CB_PathNetList), QStringList{path});
             EXPECT_EQ(TableRow(F_Main->NetTable(), 1).at(1), QStringLiteral("CLK50"));
             EXPECT_GT(netRows(), 0);
         }},
        {"a KiCad netlist", "netlist/kicad_e_quoted.net", "kicad.net",
         [] { return F_Main->SG_QSF_Pins; },
         [&](const QString& path) {
             // This netlist is dropped on the QSF table and still has to land in the net table:
             // for such files the kind decides, not the place.
             EXPECT_EQ(F_Main->CB_PathNetList->currentText(), path);
             EXPECT_EQ(TableRow(F_Main->NetTable(), 1).at(1), QStringLiteral("/FPGA/DDR3_A0"));
         }},
        {"a QSF file", "qsf/two_locations_crlf.qsf", "top.qsf", [] { return F_Main->SG_Pins; },
         [&](const QString& path) {
             EXPECT_EQ(Items(F_Main->CB_PathQSF), QStringList{path});
             EXPECT_EQ(qsfRows(), 2);
         }},
        {"an XDC file, the extension in capitals", "xdc/board.xdc", "BOARD.XDC",
         [] { return F_Main->Memo1; },
         [&](const QString& path) {
             EXPECT_EQ(F_Main->CB_PathQSF->currentText(), path);
             EXPECT_GT(qsfRows(), 0);
         }},
        {"a pin report", "pinreport/qfp_numbered_banks.pin", "top.pin",
         [] { return F_Main->Memo1; },
         [&](const QString& path) {
             EXPECT_EQ(Items(F_Main->CB_PathPinReport), QStringList{path});
             EXPECT_TRUE(F_Main->Memo1->toPlainText().contains(
                 QStringLiteral("Выводы ПЛИС top.pin: EP4CE6E22C8")));
         }},
        {"an AMD package file, by its content", "package/xc7a35t_two_banks_pkg.txt", "pins.txt",
         [] { return F_Main->Memo1; },
         [&](const QString& path) {
             EXPECT_EQ(Items(F_Main->CB_PathPinReport), QStringList{path});
             EXPECT_TRUE(F_Main->Memo1->toPlainText().contains(
                 QStringLiteral("Выводы ПЛИС pins.txt: xc7a35t fgg484")));
         }},
        {"a TLB file on the QSF table", "tlb/qsf_table_two_rows.tlb", "pins.tlb",
         [] { return F_Main->SG_QSF_Pins; },
         [&](const QString&) {
             // For a TLB file the place decides, so the same fixture is used for both tables.
             // Column 0 is skipped, and mid(1, 2) takes the cells of columns 1 and 2.
             EXPECT_EQ(TableRow(F_Main->QsfTable(), 1).mid(1, 2), QStringList({"A5", "CLK_IN"}));
         }},
        {"a TLB file on the net table", "tlb/qsf_table_two_rows.tlb", "nets.tlb",
         [] { return F_Main->SG_Pins; },
         [&](const QString&) {
             EXPECT_EQ(TableRow(F_Main->NetTable(), 1).mid(1, 2), QStringList({"A5", "CLK_IN"}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp has already started the windows, so they are destroyed before every case, the
        // first included. Fresh windows keep one case's paths and rows out of the next one's
        // checks.
        destroyForms();
        Start();
        const QString path = Scratch(c.fixture, c.name);
        const auto boxes = DropOn(c.target(), path);
        // The text of the first box is read only when there is one, as front() of an empty vector
        // is undefined.
        EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes.front().text.toStdString());
        c.check(path);
    }
}

// A file of no known kind, a TLB file dropped beside the tables and a folder are told in
// a message box, and nothing changes.
TEST_F(Drop, WhatCannotBeTakenIsToldAndChangesNothing)
{
    const QString junk = ScratchPath(QStringLiteral("notes.txt"));
    WriteBytes(junk, "Shopping list\nmilk\n");
    struct Case {
        const char* what;
        QString path;
        std::function<QWidget*()> target;
        // Left empty where only the number of boxes is checked, not the wording.
        QString message;
    };
    const std::vector<Case> cases = {
        {"a text of no known kind", junk, [] { return F_Main->SG_Pins; },
         QStringLiteral("Файл notes.txt не распознан: это не список цепей, не файл назначений "
                        "пинов (QSF, XDC, LPF, PCF, CST, PDC, BDF, BSF), не отчёт о пинах (.pin) "
                        "и не таблица TLB. Ничего не загружено.")},
        {"a TLB file beside the tables", Scratch(QStringLiteral("tlb/qsf_table_two_rows.tlb")),
         [] { return F_Main->Memo1; },
         QStringLiteral("Таблицу TLB (qsf_table_two_rows.tlb) бросьте на ту таблицу, в которую её "
                        "нужно загрузить.")},
        {"a folder", m_scratch.path(), [] { return F_Main->SG_Pins; }, QString()},
    };
    // The windows are not restarted between these cases: each must leave the tables and boxes
    // empty, so the next starts from the same state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto boxes = DropOn(c.target(), c.path);
        // Stops the test here on a wrong count, since boxes[0] is read next.
        ASSERT_EQ(boxes.size(), 1u);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(boxes[0].text, c.message);
        }
        EXPECT_EQ(F_Main->NetTable().RowCount(), 2);
        EXPECT_EQ(F_Main->QsfTable().RowCount(), 2);
        EXPECT_EQ(F_Main->CB_PathNetList->count(), 0);
        EXPECT_EQ(F_Main->CB_PathQSF->count(), 0);
        EXPECT_EQ(F_Main->CB_PathPinReport->count(), 0);
    }
}

} // namespace
} // namespace pinsync::test
