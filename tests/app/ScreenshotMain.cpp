// Takes the screenshots of the main window for the documentation, on a real X server:
//   xvfb-run -a -s "-screen 0 1600x900x24" app_screenshot [--lang=en] out.png [WxH] [netlist
//   [qsf [designator]]]
// Without WxH the window keeps the size it opens with (800 x 600 at a first start, with no
// options.ini beside the program); with it, the window is resized to that size and the
// tables share its height. The files
// are loaded through the path boxes as a user would type them, the correspondence fills
// "New Pin", and the window's frame is grabbed from the screen.
#include "UF_Main.h"
#include "core/Language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>

#include <QTest>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    // The language, as pinsync --lang gives it.
    const std::optional<pinsync::Language> language =
        pinsync::LanguageOfCode(pinsync::LanguageArgument(arguments));
    arguments.removeIf([](const QString& argument) { return argument.startsWith(u"--lang="); });
    if (arguments.size() < 2)
        return 2;
    const QString output = arguments.at(1);
    arguments.remove(0, 2);
    QSize size;
    const QRegularExpressionMatch sizeArgument =
        QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$"))
            .match(arguments.isEmpty() ? QString() : arguments.first());
    if (sizeArgument.hasMatch()) {
        size = QSize(sizeArgument.captured(1).toInt(), sizeArgument.captured(2).toInt());
        arguments.removeFirst();
    }
    createForms();
    if (language)
        F_Main->SetLanguage(*language);
    F_Main->show();
    if (size.isValid()) {
        F_Main->resize(size);
        // The two tables share the height, as a user drags Splitter2 in a larger window.
        const int tables = F_Main->Splitter2->height();
        F_Main->Splitter2->setSizes({tables / 2, tables - tables / 2});
    }
    QTest::qWait(300);
    if (arguments.size() > 2)
        F_Main->LE_DesNameFpga->setText(arguments.at(2));
    // Each command's time goes to the standard error, for a look at large boards.
    QElapsedTimer clock;
    const auto timed = [&clock](const char* what, QAbstractButton* button) {
        clock.start();
        button->click();
        std::fprintf(stderr, "%s: %lld ms\n", what, static_cast<long long>(clock.elapsed()));
    };
    if (!arguments.isEmpty()) {
        F_Main->CB_PathNetList->setEditText(arguments.at(0));
        timed("netlist", F_Main->B_LoadNetList);
    }
    if (arguments.size() > 1) {
        F_Main->CB_PathQSF->setEditText(arguments.at(1));
        timed("assignments", F_Main->L_Load_QSFFille);
        // The swapped pins, as after "Создаем столбец соответсвия в QSF".
        timed("correspondence", F_Main->Button1);
    }
    QTest::qWait(500);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    const QRect frame = F_Main->frameGeometry().adjusted(-1, -1, 1, 1);
    const bool saved = shot.copy(frame).save(output);
    destroyForms();
    return saved ? 0 : 1;
}
