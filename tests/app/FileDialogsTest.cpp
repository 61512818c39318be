/*
 * Checks how filter text made of description and pattern pairs becomes Qt name filters, and how
 * AskOpenFileName answers. One test drives the real modal dialog from a timer, the other replaces
 * the dialog with a hook. A chosen file moves the current directory of the whole process, so both
 * tests note it first and put it back at the end.
 */
#include "FileDialogs.h"

#include "core/U_parsstrings.h"

#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

namespace pinsync {
namespace {

TEST(QtNameFilters, EveryDescriptionAndPatternPairBecomesOneQtFilter)
{
    struct Case {
        const char* filterText;
        QStringList filters;
    };
    // Parts are taken two by two. In the first text "All(*.*)" and "*.*" form the second pair: the
    // pattern repeated in the description is dropped, and "*.*" becomes "*", which also matches
    // names without a dot, giving "All (*)".
    const std::vector<Case> cases = {
        {"Net List (*.net)|*.net|All(*.*)|*.*", {"Net List (*.net)", "All (*)"}},
        {"Quartus Settings File(*.qsf)|*.qsf|BDF|*.bdf|BSF|*.bsf|All(*.*)|*.*",
         {"Quartus Settings File (*.qsf)", "BDF (*.bdf)", "BSF (*.bsf)", "All (*)"}},
        {"TLB|*.TLB|All|*.*", {"TLB (*.TLB)", "All (*)"}},
        // Several patterns in one entry; a description naming other patterns keeps them.
        {"Block files|*.bdf;*.bsf|Text (notes)|*.txt",
         {"Block files (*.bdf *.bsf)", "Text (notes) (*.txt)"}},
        // A description without its pattern matches every file.
        {"Anything", {"Anything (*)"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filterText);
        EXPECT_EQ(QtNameFilters(QString::fromUtf8(c.filterText)), c.filters);
    }
}

// The program's own dialog, driven as a user would: it opens in the start folder with the
// filters and the entry asked for, and reports the file and the entry chosen.
TEST(AskOpenFileName, TheDialogReportsTheFileAndTheFilterEntryChosen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("top.bdf"));
    test::WriteBytes(file, "(header)");
    const QString before = QDir::currentPath();

    struct Case {
        const char* what;
        bool accept;
    };
    for (const Case c : {Case{"chosen", true}, Case{"cancelled", false}}) {
        SCOPED_TRACE(c.what);
        // The first case leaves the current directory in the temporary folder, so each case starts
        // again from the original one.
        QDir::setCurrent(before);
        QString dialogName;
        QStringList dialogFilters;
        QString dialogFolder;
        QString initialFilter;
        // AskOpenFileName does not return while its dialog is open, so the test can act only from
        // a timer that fires inside the dialog's event loop.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // Ticks that come before the dialog is up do nothing, and the next one tries again.
            if (dialog == nullptr)
                return;
            // Everything is read before the dialog is touched, as selecting a filter below would
            // overwrite the initial entry.
            dialogName = dialog->objectName();
            dialogFilters = dialog->nameFilters();
            dialogFolder = dialog->directory().absolutePath();
            initialFilter = dialog->selectedNameFilter();
            if (!c.accept) {
                dialog->reject();
                return;
            }
            // Position 1 in the list is the second entry, "BDF (*.bdf)", reported below as
            // filterIndex 2: the index counts from 1. In the same way the 3 in the request opens
            // the dialog on "All (*)".
            dialog->selectNameFilter(dialogFilters.value(1));
            dialog->selectFile(file);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
        poll.start();
        const std::optional<FileChoice> choice = AskOpenFileName(
            nullptr, {QStringLiteral("OD_PathQSF"),
                      QStringLiteral("QSF|*.qsf|BDF|*.bdf|All(*.*)|*.*"), folder.path(), 3});
        poll.stop();

        EXPECT_EQ(dialogName, QStringLiteral("OD_PathQSF"));
        EXPECT_EQ(dialogFilters,
                  QStringList({QStringLiteral("QSF (*.qsf)"), QStringLiteral("BDF (*.bdf)"),
                               QStringLiteral("All (*)")}));
        EXPECT_EQ(dialogFolder, QDir(folder.path()).absolutePath());
        EXPECT_EQ(initialFilter, QStringLiteral("All (*)"));
        if (c.accept) {
            ASSERT_TRUE(choice.has_value());
            EXPECT_EQ(choice->path, file);
            EXPECT_EQ(choice->filterIndex, 2);
            EXPECT_EQ(QDir::currentPath(), QDir(folder.path()).absolutePath())
                << "the chosen file's folder becomes the current directory";
        } else {
            EXPECT_FALSE(choice.has_value());
            EXPECT_EQ(QDir::currentPath(), before);
        }
    }
    // The current directory has to leave the temporary folder before that folder is removed at the
    // end of the test.
    QDir::setCurrent(before);
}

TEST(AskOpenFileName, AHookAnswersInsteadOfTheDialog)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString before = QDir::currentPath();
    FileDialogRequest asked;
    SetOpenFileHook([&](QWidget*, const FileDialogRequest& request) {
        asked = request;
        // No such file is created: the answer is taken as given, and its folder still becomes the
        // current directory.
        return std::optional<FileChoice>(FileChoice{folder.filePath(QStringLiteral("a.net")), 2});
    });
    const auto choice = AskOpenFileName(
        nullptr, {QStringLiteral("OD_PathNetList"), QStringLiteral("N|*.net"), QString(), 1});
    // The hook refers to local variables, so it is removed before an ASSERT can leave the
    // function.
    SetOpenFileHook({});
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(asked.objectName, QStringLiteral("OD_PathNetList"));
    // The hook's index comes back unchanged, although the filter text has only one entry.
    EXPECT_EQ(choice->filterIndex, 2);
    EXPECT_EQ(QDir::currentPath(), QDir(folder.path()).absolutePath());
    QDir::setCurrent(before);
}

} // namespace
} // namespace pinsync
