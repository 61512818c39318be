#include "formats/ReaderChoice.h"

#include "core/U_parsstrings.h"

#include <QStringList>

#include <iterator>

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

QString QsfDialogFilter()
{
    QStringList parts;
    for (const QsfDialogEntry& entry : kQsfDialogEntries) {
        parts.append(QLatin1String(entry.caption));
        parts.append(QLatin1String(entry.patterns));
    }
    return parts.join(u'|');
}

QsfPathReader ReaderForFilterEntry(int filterEntry)
{
    constexpr int kEntries = static_cast<int>(std::size(kQsfDialogEntries));
    if (filterEntry < 1 || filterEntry > kEntries)
        return QsfPathReader::None;
    return kQsfDialogEntries[filterEntry - 1].reader;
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
