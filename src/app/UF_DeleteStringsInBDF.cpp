#include "UF_DeleteStringsInBDF.h"

#include "UiText.h"
#include "WindowSupport.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TF_DeltesSubStrings* F_DeltesSubStrings = nullptr;

TF_DeltesSubStrings::TF_DeltesSubStrings(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("F_DeltesSubStrings"));
    pinsync::SetUiText(this, "TF_DeltesSubStrings", QT_TR_NOOP("F_DeltesSubStrings"));
    pinsync::RetranslateOnLanguageChange(this);
    setFont(pinsync::ProgramFont());
    setAttribute(Qt::WA_QuitOnClose, false);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setPlainText(QStringLiteral("FPGA_"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
    resize(635, 300);
}

QStringList TF_DeltesSubStrings::DeletionList() const
{
    return pinsync::MemoLines(*Memo1);
}
