/*
 * Shows one package layout in a graphics view under a line of counts, and saves it as a picture.
 * The layout and the highlighted arrow live in the view's item; the window keeps no copy and reads
 * them back through Layout(). Outside, a swap is known by its QSF-table row, inside by its index
 * in the layout's arrows, and HighlightSwap and HighlightedSwapRow convert between the two. A
 * click on a ball goes from ball to arrow to row, then sets the highlight and emits SwapClicked.
 * On a language change the event filter redoes the captions and changeEvent the counts.
 */
#include "UF_Package.h"

#include "FileDialogs.h"
#include "PictureViews.h"
#include "UiText.h"
#include "WindowSupport.h"

#include "core/Sinks.h"
#include "pictures/PictureFile.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TF_Package* F_Package = nullptr;

std::optional<QString> AskAndSavePicture(QWidget* parent, const QString& dialogName,
                                         const pinsync::OutputPlace& output,
                                         const std::function<void(const QString& path)>& save)
{
    // The entries count from 1: the dialog starts at PNG, and a filterIndex of 2 below means SVG.
    const std::optional<pinsync::FileChoice> choice = pinsync::AskSaveFileName(
        parent,
        {dialogName, QStringLiteral("PNG (*.png)|*.png|SVG (*.svg)|*.svg"), output.folder, 1});
    if (!choice)
        return std::nullopt;
    QString path = choice->path;
    // An extension already in the name wins over the entry: "board.svg" stays as it is even under
    // PNG, while "board" becomes "board.svg" under entry 2 and "board.png" under entry 1.
    if (QFileInfo(path).suffix().isEmpty())
        path += choice->filterIndex == 2 ? QStringLiteral(".svg") : QStringLiteral(".png");
    // An exception from save ends here as a message box, and the empty result keeps the caller
    // from reporting a picture that was not written.
    if (const auto error = pinsync::CatchError([&] { save(path); })) {
        pinsync::ShowErrorBox(parent, *error, output.log);
        return std::nullopt;
    }
    return path;
}

TF_Package::TF_Package(pinsync::OutputPlace output, QWidget* parent)
    : QWidget(parent, Qt::Window), m_output(std::move(output))
{
    setObjectName(QStringLiteral("F_Package"));
    pinsync::SetUiText(this, "TF_Package", QT_TR_NOOP("Корпус"));
    pinsync::RetranslateOnLanguageChange(this);
    setFont(pinsync::ProgramFont());
    // Qt leaves this window out when it decides whether the last one has closed, so it does not
    // keep the program running by itself.
    setAttribute(Qt::WA_QuitOnClose, false);

    L_PackageSummary = new QLabel(this);
    L_PackageSummary->setObjectName(QStringLiteral("L_PackageSummary"));
    L_PackageSummary->setTextFormat(Qt::PlainText);
    // A long summary never widens the window: it wraps beside the buttons.
    L_PackageSummary->setWordWrap(true);
    // Ignored drops the label's width hint from the layout; the stretch of 1 below then gives the
    // label the width the buttons leave.
    L_PackageSummary->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    const auto button = [this](const char* name, const char* caption, const char* tip) {
        auto* made = new QPushButton(this);
        made->setObjectName(QLatin1String(name));
        pinsync::SetUiText(made, "TF_Package", caption);
        pinsync::SetUiToolTip(made, "TF_Package", tip);
        return made;
    };
    // The signs "+" and "−" are not marked for translation: a lookup that finds no entry returns
    // them unchanged.
    B_PackageZoomIn = button("B_PackageZoomIn", "+", QT_TR_NOOP("Крупнее (+, колесо мыши)"));
    B_PackageZoomOut = button("B_PackageZoomOut", "−", QT_TR_NOOP("Мельче (−, колесо мыши)"));
    B_PackageFit =
        button("B_PackageFit", QT_TR_NOOP("Вписать в окно"), QT_TR_NOOP("Весь корпус в окне (0)"));
    B_PackageSavePicture = button("B_PackageSavePicture", QT_TR_NOOP("Сохранить картинку..."),
                                  QT_TR_NOOP("PNG или SVG"));
    GV_Package = new pinsync::PackageView(this);
    // The balls have tips of their own; this one shows on the view's frame.
    pinsync::SetUiToolTip(GV_Package, "TF_Package",
                          QT_TR_NOOP("Колесо мыши или + и − — масштаб, перетаскивание — сдвиг. "
                                     "Подсказка шарика — его имя, цепь платы и сигнал проекта; "
                                     "щелчок по шарику выбирает его своп в «Проверка свопов»."));
    pinsync::SetUiToolTip(L_PackageSummary, "TF_Package",
                          QT_TR_NOOP("Пины корпуса (открытая площадка отдельно), банки и свопы "
                                     "с числом ошибок и предупреждений."));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(L_PackageSummary, 1);
    buttons->addWidget(B_PackageZoomIn);
    buttons->addWidget(B_PackageZoomOut);
    buttons->addWidget(B_PackageFit);
    buttons->addWidget(B_PackageSavePicture);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(GV_Package, 1);
    resize(900, 700);

    connect(B_PackageZoomIn, &QPushButton::clicked, GV_Package, &pinsync::PackageView::ZoomIn);
    connect(B_PackageZoomOut, &QPushButton::clicked, GV_Package, &pinsync::PackageView::ZoomOut);
    connect(B_PackageFit, &QPushButton::clicked, this, &TF_Package::B_PackageFitClick);
    connect(B_PackageSavePicture, &QPushButton::clicked, this,
            &TF_Package::B_PackageSavePictureClick);
    connect(GV_Package, &pinsync::PackageView::BallClicked, this,
            &TF_Package::GV_PackageBallClicked);
}

void TF_Package::ShowLayout(pinsync::PackageLayout layout)
{
    // The layout goes in first, because ShowSummary counts what Layout() returns and the fit is
    // for the package just set.
    GV_Package->Item()->SetLayout(std::move(layout));
    ShowSummary();
    GV_Package->FitToWindow();
}

void TF_Package::ShowSummary()
{
    const pinsync::PackageLayout& layout = Layout();
    // Other verdicts show only in the total: 7 arrows with 1 error, 2 warnings and 4 others give
    // "свопов 7 (ошибок 1, предупреждений 2)".
    const auto count = [&layout](pinsync::Severity severity) {
        return std::count_if(
            layout.arrows.begin(), layout.arrows.end(),
            [severity](const pinsync::SwapArrow& arrow) { return arrow.verdict == severity; });
    };
    // The package's name is the picture's title; the line above it counts.
    L_PackageSummary->setText(tr("Пинов %1, банков %2, свопов %3 (ошибок %4, "
                                 "предупреждений %5)")
                                  .arg(PinCountText(layout))
                                  .arg(layout.banks.size())
                                  .arg(layout.arrows.size())
                                  .arg(count(pinsync::Severity::Error))
                                  .arg(count(pinsync::Severity::Warning)));
}

QString TF_Package::PinCountText(const pinsync::PackageLayout& layout)
{
    const int pads = layout.ExposedPadCount();
    // balls holds the exposed pads too, so they are taken off: 145 balls with one pad count as 144
    // pins, and 146 with two give "144 + открытых площадок: 2".
    const qsizetype pins = static_cast<qsizetype>(layout.balls.size()) - pads;
    if (pads == 1)
        return tr("%1 + открытая площадка").arg(pins);
    if (pads > 1)
        return tr("%1 + открытых площадок: %2").arg(pins).arg(pads);
    return QString::number(pins);
}

void TF_Package::changeEvent(QEvent* event)
{
    // The summary is built from numbers and has no stored source text, so retranslating the
    // captions passes it by.
    if (event->type() == QEvent::LanguageChange)
        ShowSummary();
    QWidget::changeEvent(event);
}

const pinsync::PackageLayout& TF_Package::Layout() const
{
    return GV_Package->Item()->Layout();
}

int TF_Package::HighlightedSwapRow() const
{
    const int arrow = GV_Package->Item()->HighlightedArrow();
    const auto& arrows = Layout().arrows;
    // The check covers both a negative index, when nothing is highlighted, and one past the end of
    // the arrows.
    return arrow >= 0 && arrow < static_cast<int>(arrows.size())
               ? arrows[static_cast<size_t>(arrow)].qsfRow
               : -1;
}

void TF_Package::HighlightSwap(int qsfRow)
{
    const int arrow = Layout().ArrowOfRow(qsfRow);
    // A negative index is passed on as well: that is how a row without a swap clears the
    // highlight.
    GV_Package->Item()->SetHighlightedArrow(arrow);
    if (arrow < 0)
        return;
    const pinsync::SwapArrow& swap = Layout().arrows[static_cast<size_t>(arrow)];
    // A swap whose target is below 0 has no ball to scroll to and is only highlighted. Otherwise
    // the view scrolls as far as it must to keep the ball about 80 pixels from its edges.
    if (swap.to >= 0)
        GV_Package->ensureVisible(
            QRectF(Layout().balls[static_cast<size_t>(swap.to)].center, QSizeF(1, 1)), 80, 80);
}

void TF_Package::B_PackageFitClick()
{
    GV_Package->FitToWindow();
}

void TF_Package::B_PackageSavePictureClick()
{
    const std::optional<QString> written = AskAndSavePicture(
        this, QStringLiteral("SD_PackagePicture"), m_output, [this](const QString& path) {
            pinsync::SavePackagePicture(path, Layout(), GV_Package->Item()->HighlightedArrow());
        });
    // A cancelled dialog and a failed save both leave written empty, and the log is optional.
    if (written && m_output.log != nullptr)
        m_output.log->AppendLog(tr("Картинка корпуса записана: %1").arg(*written));
}

void TF_Package::GV_PackageBallClicked(int ball)
{
    const std::vector<int> arrows = Layout().ArrowsOfBall(ball);
    // A ball without swaps changes nothing: the present highlight stays and no signal goes out.
    if (arrows.empty())
        return;
    // A ball at both ends of swaps: the swap that leaves it first.
    int chosen = arrows.front();
    // With arrows 2 and 5 at the ball, 5 is taken if only it starts there; if neither does, the
    // first one, 2, stays chosen.
    for (int arrow : arrows) {
        if (Layout().arrows[static_cast<size_t>(arrow)].from == ball) {
            chosen = arrow;
            break;
        }
    }
    const int row = Layout().arrows[static_cast<size_t>(chosen)].qsfRow;
    // The highlight is set here and does not wait for a receiver of SwapClicked to send the row
    // back.
    HighlightSwap(row);
    emit SwapClicked(row);
}
