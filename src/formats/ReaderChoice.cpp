#include "formats/ReaderChoice.h"

#include "core/U_parsstrings.h"

namespace pinsync {

namespace {

QsfPathReader ReaderOfDialect(ConstraintDialect dialect)
{
    switch (dialect) {
    case ConstraintDialect::Qsf:
        return QsfPathReader::Qsf;
    case ConstraintDialect::Xdc:
        return QsfPathReader::Xdc;
    case ConstraintDialect::Lpf:
        return QsfPathReader::Lpf;
    case ConstraintDialect::Pcf:
        return QsfPathReader::Pcf;
    case ConstraintDialect::Cst:
        return QsfPathReader::Cst;
    case ConstraintDialect::Pdc:
        return QsfPathReader::Pdc;
    }
    return QsfPathReader::None;
}

} // namespace

QsfPathReader ReaderForLoadButton(const QString& path)
{
    if (path.isEmpty())
        return QsfPathReader::None;
    const QString extension = ExtensionOfPath(path);
    if (extension == QLatin1String(".bdf") || extension == QLatin1String(".bsf"))
        return QsfPathReader::BlockPins;
    const std::optional<ConstraintDialect> dialect = DialectOfPath(path);
    return dialect ? ReaderOfDialect(*dialect) : QsfPathReader::None;
}

QsfPathReader ReaderForFilterEntry(int filterEntry)
{
    switch (filterEntry) {
    case 1:
        return QsfPathReader::Qsf;
    case 2:
    case 3:
        return QsfPathReader::BlockPins;
    case 5:
        return QsfPathReader::Xdc;
    case 6:
        return QsfPathReader::Lpf;
    case 7:
        return QsfPathReader::Pcf;
    case 8:
        return QsfPathReader::Cst;
    case 9:
        return QsfPathReader::Pdc;
    default:
        return QsfPathReader::None;
    }
}

QsfPathReader ReaderForPathBox(const QString& path)
{
    const std::optional<ConstraintDialect> dialect = DialectOfPath(path);
    return dialect ? ReaderOfDialect(*dialect) : QsfPathReader::Qsf;
}

std::optional<ConstraintDialect> DialectOfReader(QsfPathReader reader)
{
    switch (reader) {
    case QsfPathReader::Qsf:
        return ConstraintDialect::Qsf;
    case QsfPathReader::Xdc:
        return ConstraintDialect::Xdc;
    case QsfPathReader::Lpf:
        return ConstraintDialect::Lpf;
    case QsfPathReader::Pcf:
        return ConstraintDialect::Pcf;
    case QsfPathReader::Cst:
        return ConstraintDialect::Cst;
    case QsfPathReader::Pdc:
        return ConstraintDialect::Pdc;
    case QsfPathReader::None:
    case QsfPathReader::BlockPins:
        break;
    }
    return std::nullopt;
}

} // namespace pinsync
