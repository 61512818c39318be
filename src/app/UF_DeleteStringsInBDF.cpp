#include "UF_DeleteStringsInBDF.h"

#include "UiText.h"
#include "WindowSupport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TF_DeltesSubStrings* F_DeltesSubStrings = nullptr;

TF_DeltesSubStrings::TF_DeltesSubStrings(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("F_DeltesSubStrings"));
    pinsync::SetUiText(this, "TF_DeltesSubStrings", QT_TR_NOOP("F_DeltesSubStrings"));
    pinsync::RetranslateOnLanguageChange(this);
    setFont(pinsync::ProgramFont());
    setAttribute(Qt::WA_QuitOnClose, false);

    constexpr char kUi[] = "TF_DeltesSubStrings";
    L_Purpose = new QLabel(this);
    L_Purpose->setObjectName(QStringLiteral("L_Purpose"));
    L_Purpose->setWordWrap(true);
    pinsync::SetUiText(L_Purpose, kUi,
                       QT_TR_NOOP("Строки, удаляемые из имён цепей, по одной в строке: при "
                                  "чтении списка цепей с «DeleteSubStringWhenLoad» и в BDF с "
                                  "«Deletes Strings»."));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setPlainText(QStringLiteral("FPGA_"));
    const char* memoTip = QT_TR_NOOP("Одна удаляемая строка в строке; список действует сразу и "
                                     "между запусками не хранится.");
    pinsync::SetUiToolTip(L_Purpose, kUi, memoTip);
    pinsync::SetUiToolTip(Memo1, kUi, memoTip);
    B_Close = new QPushButton(this);
    B_Close->setObjectName(QStringLiteral("B_Close"));
    pinsync::SetUiText(B_Close, kUi, QT_TR_NOOP("Закрыть"));
    pinsync::SetUiToolTip(
        B_Close, kUi, QT_TR_NOOP("Скрыть окно; список остаётся в силе до выхода из программы."));
    connect(B_Close, &QPushButton::clicked, this, &QWidget::hide);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(B_Close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(L_Purpose);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);
    resize(635, 300);
}

QStringList TF_DeltesSubStrings::DeletionList() const
{
    return pinsync::MemoLines(*Memo1);
}
