#pragma once

#include <QString>
#include <QStringList>

namespace pinsync {

// The netlist options the main window reads at the moment of a load. Every dialect's
// reader applies them in the same place, NetTableWriter.
struct NetListOptions {
    QString designatorFilter;      // LE_DesNameFpga
    bool equalDesignator = false;  // CH_Equal_DesName ("Eq")
    bool withoutRepeats = true;    // CH_BezPovtoreniy: one row per net
    bool deleteSubStrings = false; // CH_DeleteSubStringWhenLoad
    QStringList deletionList;      // lines of the deletion-list window
    bool stripSheetPath = false;   // CH_StripSheetPath: "/FPGA/DDR3_A0" is shown as "DDR3_A0"
};

} // namespace pinsync
