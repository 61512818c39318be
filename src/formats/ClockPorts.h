#pragma once

#include <QSet>
#include <QString>

namespace pinsync {

// The ports a pin-assignment text declares clocks, lower case: "create_clock ... [get_ports
// X]" (XDC, PDC and the SDC lines any dialect may carry; "{a b}" names two), "FREQUENCY PORT
// X ..." (LPF) and "set_frequency X ..." (PCF). Comments after "#" or "//" are passed over.
QSet<QString> DeclaredClockPorts(const QString& text);

// The same of the file at path. A file that cannot be read declares no clock: the clocks
// help the swap judge and never stop it.
QSet<QString> LoadDeclaredClockPorts(const QString& path);

} // namespace pinsync
