#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace pinsync {

// A filter text lists pairs of a description and a file pattern separated by "|"
// ("Net List (*.net)|*.net|All(*.*)|*.*"); several patterns in one entry are separated
// by ";". Gives one Qt name filter per pair, "Description (patterns)"; "*.*" becomes "*",
// which matches every file name as the filter means, also names without a dot.
QStringList QtNameFilters(const QString& filterText);

// What a file dialog is asked for.
struct FileDialogRequest {
    QString objectName;  // the dialog's name: OD_PathNetList, OD_PathQSF, ...
    QString filterText;  // in the "Description|pattern|..." form
    QString startFolder; // empty: the current directory
    int filterIndex = 1; // the entry active when the dialog opens, counted from 1
};

// What the user chose: the file and the filter entry active when the dialog closed,
// counted from 1.
struct FileChoice {
    QString path;
    int filterIndex = 1;
};

// Shows the open (or save) dialog and returns the choice, or nothing when the user
// cancelled. A chosen file's folder becomes the process's current directory, as the
// program's later relative paths expect.
std::optional<FileChoice> AskOpenFileName(QWidget* parent, const FileDialogRequest& request);
std::optional<FileChoice> AskSaveFileName(QWidget* parent, const FileDialogRequest& request);

// The folder of the file last chosen in an open or save dialog, empty before the first
// (or since it was forgotten).
QString LastChosenFolder();
void ForgetLastChosenFolder();

// Where a path box's "..." dialog opens: the folder of the box's own path; with the box
// empty, the folder of the first of givenPaths (the other boxes' paths, nearest first)
// whose folder exists, else the folder last chosen in a dialog, else fallback.
QString DialogStartFolder(const QString& boxPath, const QStringList& givenPaths,
                          const QString& fallback);

// The dialogs themselves can be replaced (tests answer them without a screen); an empty
// function restores the program's non-native QFileDialog.
using FileDialogHook =
    std::function<std::optional<FileChoice>(QWidget* parent, const FileDialogRequest& request)>;
void SetOpenFileHook(FileDialogHook hook);
void SetSaveFileHook(FileDialogHook hook);

} // namespace pinsync
