#pragma once

// Helpers of the window tests: fresh windows per test, message boxes read and closed as a
// user would close them, fixture files copied to a scratch folder (readers leave a backup
// beside every file they read).

#include "FileDialogs.h"
#include "UF_Main.h"

#include "TestSupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <vector>

namespace pinsync::test {

struct ShownBox {
    QString title;
    QString text;
};

// Runs action; every message box it opens is read and closed with its default button.
inline std::vector<ShownBox> CloseMessageBoxes(const std::function<void()>& action)
{
    std::vector<ShownBox> boxes;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&boxes] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes.push_back({box->windowTitle(), box->text()});
            box->accept();
        }
    });
    poll.start();
    action();
    poll.stop();
    return boxes;
}

inline void RemoveOptionsFile()
{
    QFile::remove(TF_Main::OptionsPath());
}

// Each test starts the program afresh, without options.ini unless it writes one first.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_scratch.isValid());
        RemoveOptionsFile();
    }

    void TearDown() override
    {
        destroyForms();
        SetOpenFileHook({});
        SetSaveFileHook({});
        RemoveOptionsFile();
    }

    // Creates the windows the way the program starts, and shows the main one.
    void Start()
    {
        createForms();
        F_Main->show();
        QApplication::processEvents();
    }

    // Closes the program the way the user does: the main window's close, then the end.
    void Quit()
    {
        F_Main->close();
        destroyForms();
    }

    // A fixture copied into the scratch folder; returns the copy's path.
    QString Scratch(const QString& fixture, const QString& name = QString())
    {
        const QString target = ScratchPath(name.isEmpty() ? fixture.section(u'/', -1) : name);
        QFile::remove(target);
        EXPECT_TRUE(QFile::copy(DataPath(fixture), target)) << fixture.toStdString();
        return target;
    }

    QString ScratchPath(const QString& name) const { return m_scratch.filePath(name); }

    QTemporaryDir m_scratch;
};

// The window started for the table commands: the scratch folder is the current directory
// (table files are saved there) and the clipboard starts empty.
class TableWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_startFolder = QDir::currentPath();
        Start();
        QDir::setCurrent(m_scratch.path());
        QGuiApplication::clipboard()->clear();
    }

    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        QDir::setCurrent(m_startFolder);
        WindowTest::TearDown();
    }

    QString m_startFolder;
};

inline QStringList TableRow(const PinTable& table, int row)
{
    QStringList cells;
    for (int col = 0; col < table.ColCount(); ++col)
        cells.append(table.Cell(col, row));
    return cells;
}

using Rows = std::vector<QStringList>;

// Replaces a table's data rows by these cells exactly, with the blank row after them, and
// shows it; no command runs.
inline void FillTable(PinTable& table, const Rows& rows)
{
    table.ClearGrid();
    table.SetRowCount(static_cast<int>(rows.size()) + 2);
    for (size_t row = 0; row < rows.size(); ++row) {
        for (int col = 0; col < rows[row].size(); ++col)
            table.SetCell(col, static_cast<int>(row) + 1, rows[row].at(col));
    }
    F_Main->RefreshTables();
}

// What a view shows, row by row: the model's text, header row included.
inline Rows ViewRows(const QAbstractItemView* view)
{
    const QAbstractItemModel& model = *view->model();
    Rows rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < model.columnCount(); ++col)
            cells.append(model.index(row, col).data().toString());
        rows.push_back(cells);
    }
    return rows;
}

// The user asks for the popup menu on a table (mouse or menu key); the menu opens and is
// closed again.
inline void OpenTablePopup(QAbstractItemView* view,
                           QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse)
{
    const QPoint pos(view->viewport()->width() / 2, view->viewport()->height() / 2);
    QContextMenuEvent event(reason, pos, view->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(view->viewport(), &event);
    EXPECT_TRUE(F_Main->PM_QSF_File->isVisible()) << "the menu opens";
    F_Main->PM_QSF_File->hide();
}

// Opens the menu on the table, then chooses the item; returns the boxes it showed.
inline std::vector<ShownBox> ChooseFromPopup(QAbstractItemView* view, QAction* item)
{
    OpenTablePopup(view);
    EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    return CloseMessageBoxes([item] { item->trigger(); });
}

// A range of cells the user dragged out, the focus on its first cell.
inline void SelectTableCells(QAbstractItemView* view, int top, int left, int bottom, int right)
{
    const QAbstractItemModel* model = view->model();
    view->selectionModel()->setCurrentIndex(model->index(top, left), QItemSelectionModel::NoUpdate);
    view->selectionModel()->select(
        QItemSelection(model->index(top, left), model->index(bottom, right)),
        QItemSelectionModel::ClearAndSelect);
}

} // namespace pinsync::test
