#pragma once

#include <QString>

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

} // namespace pinsync
