#include "formats/blockfile/BdfFile.h"

#include "core/TextFile.h"
#include "core/U_parsstrings.h"

namespace pinsync {

QString BdfOutputPath(const QString& fileName, const QString& executableFolder)
{
    if (fileName.isEmpty())
        return {};
    if (!FolderOfPathWithSeparator(fileName).isEmpty())
        return fileName;
    QString path = executableFolder;
    // The program's folder comes without a final separator (Qt writes "/" on every system).
    if (!path.isEmpty() && FolderOfPathWithSeparator(path).size() != path.size())
        path.append(u'/');
    path.append(fileName);
    if (ExtensionOfPath(fileName).isEmpty())
        path.append(QStringLiteral(".bdf"));
    return path;
}

void SaveBdf(const QString& path, const BdfDocument& document)
{
    if (path.isEmpty())
        return;
    SaveLines(path, document.items, TextEncoding::CodePage);
}

BdfDocument BuildAndSaveBdf(const PinTable& table, const BdfOptions& options,
                            const TextMeasure& measure, const QString& fileName,
                            const QString& executableFolder)
{
    BdfDocument document = BuildBdf(table, options, measure);
    SaveBdf(BdfOutputPath(fileName, executableFolder), document);
    return document;
}

} // namespace pinsync
