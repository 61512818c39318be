// Which reader package data goes to, told by the first lines that are not blank:
//   a line beginning with "--" or a "CHIP ... ASSIGNED TO AN:" line   Quartus pin report
//   CSV fields "PAD"|"PADN", "Pin/Ball Function", ...                  Lattice pinout
//   CSV fields naming "Pin Number" and "Site Type"                     Vivado port table
//   CSV fields "Pin", "Pin Name", ...                                 AMD package CSV
//   "Device/Package NAME" then a head of blank-separated headings      AMD package text
//     (or such a head at once: "Pin  Pin Name ...", "Pin PinName ...")
// "#" comment lines and lines of commas before them are passed over; a Device/Package line
// is followed by the head that tells text from CSV.
#include "formats/package/PackageFile.h"

#include "core/TextFile.h"
#include "core/U_parsstrings.h"
#include "core/UserError.h"
#include "formats/package/AmdPackageFile.h"
#include "formats/package/LatticePinout.h"
#include "formats/package/PackageReading.h"
#include "formats/package/PinReportPackage.h"
#include "formats/package/VivadoPortTable.h"

#include <QCoreApplication>

#include <algorithm>

namespace pinsync {

namespace {

// How many lines are looked at before giving up: the heads stand near the top.
constexpr qsizetype kLinesLooked = 200;

QStringList LooseCsv(const QString& line)
{
    QStringList fields;
    SplitDelimitedInto(line, u',', u'"', true, fields);
    for (QString& field : fields)
        field = field.trimmed();
    return fields;
}

bool AllEmpty(const QStringList& fields)
{
    return std::all_of(fields.cbegin(), fields.cend(),
                       [](const QString& field) { return field.isEmpty(); });
}

// "Pin Name" and "PinName" alike.
bool IsPinNameHeading(QStringView text)
{
    QString key;
    for (QChar c : text) {
        if (!c.isSpace())
            key.append(c.toLower());
    }
    return key == u"pinname";
}

bool IsAmdTextHead(const QString& line)
{
    const QString simple = line.simplified();
    if (!simple.startsWith(u"Pin ", Qt::CaseInsensitive))
        return false;
    const QStringView rest = QStringView(simple).mid(4);
    return rest.startsWith(u"Pin Name", Qt::CaseInsensitive)
           || rest.startsWith(u"PinName", Qt::CaseInsensitive);
}

} // namespace

std::optional<PackageFileKind> DetectPackageFileKind(const QStringList& lines)
{
    const qsizetype end = std::min(lines.size(), kLinesLooked);
    for (qsizetype i = 0; i < end; ++i) {
        const QString& line = lines.at(i);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (trimmed.startsWith(u"--") || trimmed.startsWith(u"CHIP ")
            || trimmed.startsWith(u"Pin Name/Usage"))
            return PackageFileKind::QuartusPinReport;
        if (trimmed.startsWith(u"Device/Package", Qt::CaseInsensitive))
            continue;
        if (IsAmdTextHead(line))
            return PackageFileKind::AmdPackageText;
        const QStringList fields = LooseCsv(line);
        if (AllEmpty(fields) || fields.front().startsWith(u'#'))
            continue;
        if (IsLatticePinoutHead(fields))
            return PackageFileKind::LatticePinout;
        if (IsVivadoPortTableHead(fields))
            return PackageFileKind::VivadoPortTable;
        if (fields.size() >= 2 && fields.at(0).compare(u"Pin", Qt::CaseInsensitive) == 0
            && IsPinNameHeading(fields.at(1)))
            return PackageFileKind::AmdPackageCsv;
        // Quartus writes its tool's name above the table; anything else is no package data.
        if (trimmed.startsWith(u"Quartus"))
            continue;
        return std::nullopt;
    }
    return std::nullopt;
}

PackageData ReadPackageData(const QStringList& lines, const QString& sourceName,
                            const QString& packageName)
{
    const std::optional<PackageFileKind> kind = DetectPackageFileKind(lines);
    if (!kind)
        throw PackageError(
            sourceName, 1,
            QCoreApplication::translate(
                "pinsync::PackageData",
                "это не данные выводов ПЛИС: ожидался отчёт Quartus (.pin), файл корпуса AMD "
                "(Device/Package, Pin  Pin Name ...), таблица портов Vivado (IO Bank,Pin "
                "Number,...,Site Type,...) или распиновка Lattice (PAD,Pin/Ball Function,...)"));
    switch (*kind) {
    case PackageFileKind::QuartusPinReport:
        return PackageOfPinReport(ReadPinReport(lines, sourceName));
    case PackageFileKind::AmdPackageText:
        return ReadAmdPackageText(lines, sourceName);
    case PackageFileKind::AmdPackageCsv:
        return ReadAmdPackageCsv(lines, sourceName);
    case PackageFileKind::VivadoPortTable:
        return ReadVivadoPortTable(lines, sourceName);
    case PackageFileKind::LatticePinout:
        return ReadLatticePinout(lines, sourceName, packageName);
    }
    return PackageData();
}

PackageData LoadPackageData(const QString& path, const QString& packageName)
{
    return ReadingFile(path,
                       [&] { return ReadPackageData(LoadLines(path).lines, path, packageName); });
}

QStringList PackageVariants(const QStringList& lines, const QString& sourceName)
{
    if (DetectPackageFileKind(lines) == PackageFileKind::LatticePinout)
        return LatticePinoutPackages(lines, sourceName);
    return {};
}

QStringList LoadPackageVariants(const QString& path)
{
    return ReadingFile(path, [&] { return PackageVariants(LoadLines(path).lines, path); });
}

} // namespace pinsync
