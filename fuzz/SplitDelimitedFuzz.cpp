// SplitDelimited and JoinDelimited on any text: no crash, no hang, and a comma text made by
// JoinDelimited splits back into the same items.
#include "core/U_parsstrings.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const QChar delimiter(static_cast<char16_t>(data[0]));
    const QChar quote(static_cast<char16_t>(data[1]));
    const bool strict = data[2] & 1;
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(data + 3),
                                            static_cast<qsizetype>((size - 3) / 2));
    const QStringList items = pinsync::SplitDelimited(text, delimiter, quote, strict);
    pinsync::JoinDelimited(items, delimiter, quote, strict);

    const QStringList commaItems = pinsync::SplitCommaText(text);
    if (pinsync::SplitCommaText(pinsync::JoinCommaText(commaItems)) != commaItems)
        __builtin_trap();
    return 0;
}
