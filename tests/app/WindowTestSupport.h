#pragma once

// Helpers of the window tests: fresh windows per test, message boxes read and closed as a
// user would close them, fixture files copied to a scratch folder (readers leave a backup
// beside every file they read).

#include "FileDialogs.h"
#include "UF_Main.h"

#include "TestSupport.h"

#include <QApplication>
#include <QFile>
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

inline QStringList TableRow(const PinTable& table, int row)
{
    QStringList cells;
    for (int col = 0; col < table.ColCount(); ++col)
        cells.append(table.Cell(col, row));
    return cells;
}

} // namespace pinsync::test
