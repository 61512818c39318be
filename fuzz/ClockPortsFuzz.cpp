// Any bytes as a pin-assignment text: the clock ports it declares are found without a crash
// or a hang, each a name without blanks, in lower case.
#include "core/TextFile.h"
#include "formats/ClockPorts.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = pinsync::DecodeLines(bytes).lines.join(u'\n');
    for (const QString& port : pinsync::DeclaredClockPorts(text)) {
        if (port.isEmpty() || port != port.toLower() || port.contains(u' '))
            __builtin_trap();
    }
    return 0;
}
