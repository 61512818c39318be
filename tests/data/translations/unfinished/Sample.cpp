// Texts of a sample window for the translation check: one translated, one new, one whose
// English lost its placeholder.
#include <QCoreApplication>

QString Texts(int line)
{
    return QCoreApplication::translate("Sample", "Готово")
           + QCoreApplication::translate("Sample", "Новый текст")
           + QCoreApplication::translate("Sample", "Строка %1").arg(line);
}
