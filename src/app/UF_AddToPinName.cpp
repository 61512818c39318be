#include "UF_AddToPinName.h"

#include "UiText.h"
#include "WindowSupport.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form2"));
    pinsync::SetUiText(this, "TForm2", QT_TR_NOOP("Form2"));
    pinsync::RetranslateOnLanguageChange(this);
    setFont(pinsync::ProgramFont());
    setAttribute(Qt::WA_QuitOnClose, false);

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    pinsync::SetUiToolTip(Memo, "TForm2",
                          QT_TR_NOOP("Вспомогательное поле: программа его не читает."));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo);
}
