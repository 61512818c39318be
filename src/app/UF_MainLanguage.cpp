// The language of the program's captions, chosen in CB_Language (or by --lang at start):
// every window shows its texts again at once, without a restart. The "О программе" box
// names the version.
#include "UF_Main.h"

#include "UiText.h"
#include "WindowSupport.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>

void TF_Main::ConnectLanguageCommands()
{
    connect(CB_Language, &QComboBox::currentIndexChanged, this, &TF_Main::CB_LanguageChange);
    connect(B_About, &QPushButton::clicked, this, &TF_Main::B_AboutClick);
}

void TF_Main::CB_LanguageChange(int index)
{
    pinsync::ApplyLanguageNow(static_cast<pinsync::Language>(CB_Language->itemData(index).toInt()));
}

pinsync::Language TF_Main::ChosenLanguage() const
{
    return static_cast<pinsync::Language>(CB_Language->currentData().toInt());
}

void TF_Main::SetLanguage(pinsync::Language language)
{
    {
        const QSignalBlocker blocker(CB_Language);
        CB_Language->setCurrentIndex(CB_Language->findData(static_cast<int>(language)));
    }
    pinsync::ApplyLanguageNow(language);
}

void TF_Main::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QMainWindow::changeEvent(event);
}

void TF_Main::RetranslateUi()
{
    pinsync::RetranslateUiTexts(this);
    RetranslateUndoTips();
    FitPathRows();
    // The file names sit on the group boxes' caption lines, after the captions.
    PlaceNameLabel(GB_AltiumPins, L_NameNetTableFile, 152);
    PlaceNameLabel(GB_QSF, L_NameQSFTabelFile, 176);
    Panel1->updateGeometry();
}

void TF_Main::B_AboutClick()
{
    QMessageBox::about(
        this, tr("О программе"),
        tr("PinSync %1\n\nСверяет печатную плату и ПЛИС на ней: находит пины, переставленные "
           "платой, и пишет исправленные назначения пинов.\n\nGNU GPL версии 3 или более "
           "поздней.")
            .arg(QStringLiteral(PINSYNC_VERSION)));
}
