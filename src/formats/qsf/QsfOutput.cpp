#include "formats/qsf/QsfOutput.h"

#include "core/UserError.h"

#include <QCoreApplication>

namespace pinsync {

void SaveQsfLines(const QString& path, const QStringList& lines, TextEncoding encoding)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).contains(u'\r') || lines.at(i).contains(u'\n'))
            throw UserError::CannotCreateFile(
                path, QCoreApplication::translate("pinsync::Qsf", "Line %1 would hold a line break")
                          .arg(i + 1));
    }
    if (encoding != TextEncoding::CodePage) {
        SaveBytes(path, EncodeLines(lines, encoding));
        return;
    }
    QByteArray bytes;
    const qsizetype lossyLine = AppendCodePageLines(lines, bytes, true);
    if (lossyLine >= 0)
        throw UserError::CannotCreateFile(
            path, QCoreApplication::translate(
                      "pinsync::Qsf", "Line %1 holds characters that the Windows-1251 code page "
                                      "cannot store")
                      .arg(lossyLine + 1));
    SaveBytes(path, bytes);
}

} // namespace pinsync
