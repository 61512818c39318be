#include "UF_Create_BDF_File.h"

#include "FileDialogs.h"
#include "PictureViews.h"
#include "UF_Package.h"
#include "UiText.h"
#include "WindowSupport.h"
#include "workspace/Workspace.h"

#include "core/Sinks.h"
#include "core/TextFile.h"
#include "formats/blockfile/BdfDrawing.h"
#include "pictures/PictureFile.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TF_BDF_File* F_BDF_File = nullptr;

TF_BDF_File::TF_BDF_File(pinsync::OutputPlace output, QWidget* parent)
    : QWidget(parent, Qt::Window), m_output(std::move(output))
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
    pinsync::SetUiToolTip(ME_BDF_text, "TF_BDF_File",
                          QT_TR_NOOP("Текст BDF-файла, уже записанного в папку программы. Его "
                                     "можно править; правая кнопка — «Сохранить как...»."));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(QString());
    N1->setObjectName(QStringLiteral("N1"));
    pinsync::SetUiText(N1, "TF_BDF_File", QT_TR_NOOP("Сохранить как..."));
    pinsync::SetUiToolTip(N1, "TF_BDF_File",
                          QT_TR_NOOP("Записать текст, как он сейчас, в выбранный файл .bdf."));
    PopupMenu1->setToolTipsVisible(true);
    connect(N1, &QAction::triggered, this, &TF_BDF_File::N1Click);
    connect(ME_BDF_text, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        PopupMenu1->popup(ME_BDF_text->viewport()->mapToGlobal(pos));
    });

    // The drawing tab: the memo's text drawn, read again each time the tab is shown after
    // the text changed.
    auto* drawingPage = new QWidget(this);
    GV_BDF_Drawing = new pinsync::ZoomView(drawingPage);
    GV_BDF_Drawing->setObjectName(QStringLiteral("GV_BDF_Drawing"));
    pinsync::SetUiToolTip(GV_BDF_Drawing, "TF_BDF_File",
                          QT_TR_NOOP("Текст, нарисованный так, как его прочтёт САПР: символы "
                                     "пинов по виду, проводники и подписи. Колесо мыши — "
                                     "масштаб, перетаскивание — сдвиг."));
    m_drawing = new pinsync::BlockDiagramItem;
    GV_BDF_Drawing->scene()->addItem(m_drawing);
    B_BDFSavePicture = new QPushButton(drawingPage);
    B_BDFSavePicture->setObjectName(QStringLiteral("B_BDFSavePicture"));
    pinsync::SetUiText(B_BDFSavePicture, "TF_BDF_File", QT_TR_NOOP("Сохранить картинку..."));
    pinsync::SetUiToolTip(B_BDFSavePicture, "TF_BDF_File",
                          QT_TR_NOOP("Записать рисунок в файл PNG или SVG."));
    auto* fit = new QPushButton(drawingPage);
    fit->setObjectName(QStringLiteral("B_BDFDrawingFit"));
    pinsync::SetUiText(fit, "TF_BDF_File", QT_TR_NOOP("Вписать в окно"));
    pinsync::SetUiToolTip(fit, "TF_BDF_File", QT_TR_NOOP("Показать рисунок целиком."));
    auto* drawingButtons = new QHBoxLayout;
    drawingButtons->addStretch(1);
    drawingButtons->addWidget(fit);
    drawingButtons->addWidget(B_BDFSavePicture);
    auto* drawingLayout = new QVBoxLayout(drawingPage);
    drawingLayout->setContentsMargins(2, 2, 2, 2);
    drawingLayout->addLayout(drawingButtons);
    drawingLayout->addWidget(GV_BDF_Drawing, 1);

    TC_BDF = new QTabWidget(this);
    TC_BDF->setObjectName(QStringLiteral("TC_BDF"));
    pinsync::SetUiToolTip(TC_BDF, "TF_BDF_File",
                          QT_TR_NOOP("«Текст» — BDF-файл, «Схема» — он же нарисованный."));
    TC_BDF->insertTab(TextTab, ME_BDF_text, QString());
    TC_BDF->insertTab(DrawingTab, drawingPage, QString());
    ShowTabTitles();
    connect(ME_BDF_text, &QPlainTextEdit::textChanged, this, [this] {
        m_drawingStale = true;
        if (TC_BDF->currentIndex() == DrawingTab)
            RefreshDrawing();
    });
    connect(TC_BDF, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == DrawingTab && m_drawingStale)
            RefreshDrawing();
    });
    connect(fit, &QPushButton::clicked, GV_BDF_Drawing, &pinsync::ZoomView::FitToWindow);
    connect(B_BDFSavePicture, &QPushButton::clicked, this, &TF_BDF_File::B_BDFSavePictureClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TC_BDF);
    resize(635, 337);
}

void TF_BDF_File::ShowTabTitles()
{
    TC_BDF->setTabText(TextTab, tr("Текст"));
    TC_BDF->setTabText(DrawingTab, tr("Схема"));
}

void TF_BDF_File::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ShowTabTitles();
    QWidget::changeEvent(event);
}

void TF_BDF_File::RefreshDrawing()
{
    m_drawing->SetDrawing(pinsync::ReadBdfDrawing(ME_BDF_text->toPlainText()));
    m_drawingStale = false;
    GV_BDF_Drawing->FitToWindow();
}

void TF_BDF_File::B_BDFSavePictureClick()
{
    if (m_drawingStale)
        RefreshDrawing();
    AskAndSavePicture(this, QStringLiteral("SD_BDFPicture"), m_output, [this](const QString& path) {
        pinsync::SaveBlockDiagramPicture(path, m_drawing->Drawing());
    });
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
        this, {QStringLiteral("SaveDialog1"), QString(), m_output.folder, 1});
    if (!choice)
        return;
    const QStringList lines = pinsync::MemoLines(*ME_BDF_text);
    if (const auto error = pinsync::CatchError(
            [&] { pinsync::SaveLines(choice->path, lines, pinsync::TextEncoding::CodePage); }))
        pinsync::ShowErrorBox(this, *error, m_output.log);
    else if (m_output.log != nullptr)
        pinsync::LogWrittenFile(*m_output.log, choice->path);
}
