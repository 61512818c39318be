// The package view of a 2,000-ball BGA with 500 swaps: the layout alone, the scene built and
// its first frame painted (the target: well under 100 ms), and the frame time of a zoom step
// and of a pan step at a zoom that shows the balls' names. Then a 1,000-pin block diagram
// read back and drawn. Run with QT_QPA_PLATFORM=offscreen (set here when missing).
#include "PictureViews.h"

#include "core/TableColumns.h"
#include "formats/blockfile/BdfPinBlock.h"
#include "formats/package/PinReportPackage.h"
#include "pictures/BlockDiagramPainter.h"
#include "pictures/PictureRender.h"
#include "pinmap/SwapVerdicts.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

namespace {

using namespace pinsync;

// 40 rows (A to Y without I, O, Q, S, X, Z, then AA to AY likewise) of 50 balls, eight banks
// of user I/O with a ground ball in every fifth place and a supply in every seventh; the
// QSF table places a signal on every I/O ball and the board exchanges 250 pairs of them.
struct Board {
    PinReport report;
    PackageData package;
    PinTable qsf{PinTable::kQsfColumns};
    std::vector<SwapVerdict> verdicts;

    Board()
    {
        QStringList letters;
        for (const QChar c : QStringLiteral("ABCDEFGHJKLMNPRTUVWY"))
            letters.append(QString(c));
        QStringList rows = letters;
        for (const QString& letter : std::as_const(letters))
            rows.append(QStringLiteral("A") + letter);
        for (int bank = 1; bank <= 8; ++bank)
            report.banks.push_back({QString::number(bank), QStringLiteral("2.5V"), 2500});
        qsf.SetHeaders(QsfTableHeaders());
        std::vector<int> ioRows;
        for (int row = 0; row < rows.size(); ++row) {
            for (int column = 1; column <= 50; ++column) {
                ReportBall ball;
                ball.location = rows.at(row) + QString::number(column);
                const int place = row * 50 + column;
                if (place % 5 == 0) {
                    ball.usage = QStringLiteral("GND");
                    ball.direction = QStringLiteral("gnd");
                } else if (place % 7 == 0) {
                    ball.usage = QStringLiteral("VCCINT");
                    ball.direction = QStringLiteral("power");
                } else {
                    ball.usage = QStringLiteral("S%1").arg(place);
                    ball.direction = QStringLiteral("output");
                    ball.ioStandard = QStringLiteral("2.5 V");
                    ball.bank = QString::number(1 + (row / 10) * 2 + (column > 25 ? 1 : 0));
                    ball.userAssignment = QStringLiteral("Y");
                    ioRows.push_back(qsf.AppendRecord(
                        {QString(), ball.location, ball.usage, QString(), QString()}));
                }
                report.balls.push_back(ball);
            }
        }
        report.Index();
        // 250 pairs of signals, far apart, exchanged by the board.
        const size_t step = ioRows.size() / 500;
        for (size_t pair = 0; pair < 250; ++pair) {
            const int a = ioRows[pair * step];
            const int b = ioRows[ioRows.size() - 1 - pair * step];
            qsf.SetCell(kQsfNewPinColumn, a, qsf.Cell(kQsfPinColumn, b));
            qsf.SetCell(kQsfNewPinColumn, b, qsf.Cell(kQsfPinColumn, a));
        }
        package = PackageOfPinReport(report);
        verdicts = JudgeSwaps(qsf, package, {});
    }

    PackageLayout Layout() const
    {
        PackageSources sources;
        sources.package = &package;
        sources.qsfTable = &qsf;
        sources.verdicts = &verdicts;
        return BuildPackageLayout(sources);
    }
};

// One frame of what the view shows, painted as its viewport paints it: the scene's items
// under the view's transform, with the exposed part of each.
void PaintFrame(QGraphicsView& view, QImage& frame)
{
    frame.fill(Qt::white);
    QPainter painter(&frame);
    view.render(&painter);
}

const Board& TheBoard()
{
    static const Board board;
    return board;
}

void BM_PackageLayout(benchmark::State& state)
{
    const Board& board = TheBoard();
    for (auto _ : state)
        benchmark::DoNotOptimize(board.Layout());
    const PackageLayout layout = board.Layout();
    state.counters["balls"] = static_cast<double>(layout.balls.size());
    state.counters["swaps"] = static_cast<double>(layout.arrows.size());
}

// What "Корпус" costs: the layout, the view and its scene, the fit and the first frame.
void BM_PackageSceneAndFirstFrame(benchmark::State& state)
{
    const Board& board = TheBoard();
    QImage frame(1000, 750, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        PackageView view;
        view.resize(1000, 750);
        view.Item()->SetLayout(board.Layout());
        view.FitToWindow();
        PaintFrame(view, frame);
    }
}

// One frame of the shown view after a change; the view is fitted, then zoomed in by
// zoomSteps of 1.25 (0: the whole package, 7: about 4.8 times, names on the balls).
struct ShownPackage {
    PackageView view;
    QImage frame{1000, 750, QImage::Format_ARGB32_Premultiplied};

    explicit ShownPackage(int zoomSteps)
    {
        view.resize(1000, 750);
        view.Item()->SetLayout(TheBoard().Layout());
        view.FitToWindow();
        for (int i = 0; i < zoomSteps; ++i)
            view.ZoomIn();
        view.centerOn(view.Item()->boundingRect().center());
        PaintFrame(view, frame);
    }
};

void BM_PackageZoomFrame(benchmark::State& state)
{
    ShownPackage shown(static_cast<int>(state.range(0)));
    bool in = true;
    for (auto _ : state) {
        if (in)
            shown.view.ZoomIn();
        else
            shown.view.ZoomOut();
        in = !in;
        PaintFrame(shown.view, shown.frame);
    }
}

void BM_PackagePanFrame(benchmark::State& state)
{
    ShownPackage shown(static_cast<int>(state.range(0)));
    QScrollBar* bar = shown.view.horizontalScrollBar();
    int step = 40;
    for (auto _ : state) {
        if (bar->value() + step > bar->maximum() || bar->value() + step < bar->minimum())
            step = -step;
        bar->setValue(bar->value() + step);
        PaintFrame(shown.view, shown.frame);
    }
}

void BM_BlockDiagramReadAndPaint(benchmark::State& state)
{
    const int pins = static_cast<int>(state.range(0));
    QString text;
    const TextMeasure measure = [](const QString& name) {
        return 6 * static_cast<int>(name.size());
    };
    for (int i = 0; i < pins; ++i)
        text += BuildPinBlock(QStringLiteral("SIGNAL_%1").arg(i), i % 3, 0, 32 * i, true, measure);
    for (auto _ : state) {
        const BdfDrawing drawing = ReadBdfDrawing(text);
        const QImage image = RenderImage(drawing.Bounds(), 0.25, [&](QPainter& painter) {
            PaintBlockDiagram(painter, drawing);
        });
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(BM_PackageLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackageSceneAndFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackageZoomFrame)->ArgName("zoomSteps")->Arg(0)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackagePanFrame)->ArgName("zoomSteps")->Arg(3)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockDiagramReadAndPaint)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return pinsync::bench::RunBenchmarks(argc, argv);
}
