#include "UF_Create_BDF_File.h"

#include "FileDialogs.h"
#include "UF_Main.h"
#include "UiText.h"
#include "WindowSupport.h"

#include "core/TextFile.h"

#include <QFontMetrics>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TF_BDF_File* F_BDF_File = nullptr;

TF_BDF_File::TF_BDF_File(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("F_BDF_File"));
    pinsync::SetUiText(this, "TF_BDF_File", QT_TR_NOOP("F_BDF_File"));
    pinsync::RetranslateOnLanguageChange(this);
    setFont(PreviewFont());
    // A secondary window: it never keeps the program running once the main window closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    ME_BDF_text = new QPlainTextEdit(this);
    ME_BDF_text->setObjectName(QStringLiteral("ME_BDF_text"));
    ME_BDF_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ME_BDF_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    ME_BDF_text->setContextMenuPolicy(Qt::CustomContextMenu);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(QString());
    N1->setObjectName(QStringLiteral("N1"));
    pinsync::SetUiText(N1, "TF_BDF_File", QT_TR_NOOP("Сохранить как..."));
    connect(N1, &QAction::triggered, this, &TF_BDF_File::N1Click);
    connect(ME_BDF_text, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        PopupMenu1->popup(ME_BDF_text->viewport()->mapToGlobal(pos));
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ME_BDF_text);
    resize(635, 337);
}

QFont TF_BDF_File::PreviewFont()
{
    // Given in pixels, so the widths, and with them the generated files, do not change
    // with the screen's resolution.
    QFont font = pinsync::ProgramFont();
    font.setPixelSize(11);
    return font;
}

pinsync::TextMeasure TF_BDF_File::Measure() const
{
    return MeasureIn(font());
}

pinsync::TextMeasure TF_BDF_File::MeasureIn(const QFont& font)
{
    return [metrics = QFontMetrics(font)](const QString& text) {
        return metrics.horizontalAdvance(text);
    };
}

void TF_BDF_File::N1Click()
{
    const std::optional<pinsync::FileChoice> choice = pinsync::AskSaveFileName(
        this, {QStringLiteral("SaveDialog1"), QString(), TF_Main::OutputFolder(), 1});
    if (!choice)
        return;
    const QStringList lines = pinsync::MemoLines(*ME_BDF_text);
    if (const auto error = pinsync::CatchError(
            [&] { pinsync::SaveLines(choice->path, lines, pinsync::TextEncoding::CodePage); }))
        pinsync::ShowErrorBox(this, *error, F_Main != nullptr ? &F_Main->Log() : nullptr);
    else if (F_Main != nullptr)
        F_Main->LogWrittenFile(choice->path);
}
