// SplitDelimited and JoinDelimited on any text: no crash, no hang, and a comma text made by
// JoinDelimited splits back into the same items. The readers' view split gives the items of
// the not strict split wherever it takes a line.
#include "core/U_parsstrings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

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

    if (!strict) {
        // Bit 1 of the flags asks for a character read as a blank, named by the bits above.
        const int readAsBlank = (data[2] & 2) != 0 ? int(data[2] >> 2) + u'!' : -1;
        QStringList expected;
        pinsync::SplitDelimitedInto(text, delimiter, quote, false, expected, readAsBlank);
        std::vector<QStringView> views;
        if (pinsync::SplitUnquotedInto(text, delimiter, quote, views, readAsBlank)
            && !std::equal(views.cbegin(), views.cend(), expected.cbegin(), expected.cend()))
            __builtin_trap();
    }

    const QStringList commaItems = pinsync::SplitCommaText(text);
    if (pinsync::SplitCommaText(pinsync::JoinCommaText(commaItems)) != commaItems)
        __builtin_trap();
    return 0;
}
