#pragma once

#include <QString>
#include <QStringList>

namespace pinsync {

// Where the window keeps its own files. While the executable's folder takes files (a
// build folder, an unpacked copy: portable use) everything stays beside the executable;
// an installed program (/usr/bin) keeps options.ini in the user's configuration folder
// (~/.config/PinSync) and writes qsffile.qsf and the BDF files to the user's data folder
// (~/.local/share/PinSync). Folder names end in a separator.
struct FilePlaces {
    QString outputFolder;
    QString optionsPath;
};

// The places for an executable in executableFolder (ending in a separator). Whether the
// folder takes files is tried by creating one, which also answers for read-only file
// systems and access lists. The user's folders are made when they are chosen.
FilePlaces FilePlacesFor(const QString& executableFolder);

// The example files a first start offers, in the order of the path boxes: the board's
// netlist, its QSF and its pin report.
inline const QStringList kExampleFiles = {QStringLiteral("board.net"),
                                          QStringLiteral("blink_uart.qsf"),
                                          QStringLiteral("blink_uart.pin")};

// The folder holding every example file (ending in a separator), or empty: an installed
// program's <prefix>/share/pinsync/examples beside <prefix>/bin, else the examples/ of a
// source tree the executable was built in (up to three folders above it).
QString ExamplesFolderFor(const QString& executableFolder);

// The examples where the program can read them and write beside them (a reader leaves a
// backup, the replacement writes <name>_new.qsf): examplesFolder itself when it takes
// files, else a copy in outputFolder's examples/ (the files already there are kept).
// copied receives each file copied. Empty when the examples cannot be had.
QString WritableExamplesFolder(const QString& examplesFolder, const QString& outputFolder,
                               QStringList* copied);

} // namespace pinsync
