#include "formats/ReaderChoice.h"

#include "core/U_parsstrings.h"

namespace pinsync {

QsfPathReader ReaderForLoadButton(const QString& path)
{
    if (path.isEmpty())
        return QsfPathReader::None;
    const QString extension = ExtensionOfPath(path);
    if (extension == QLatin1String(".qsf"))
        return QsfPathReader::Qsf;
    if (extension == QLatin1String(".bdf") || extension == QLatin1String(".bsf"))
        return QsfPathReader::BlockPins;
    return QsfPathReader::None;
}

QsfPathReader ReaderForFilterEntry(int filterEntry)
{
    switch (filterEntry) {
    case 1:
        return QsfPathReader::Qsf;
    case 2:
    case 3:
        return QsfPathReader::BlockPins;
    default:
        return QsfPathReader::None;
    }
}

} // namespace pinsync
