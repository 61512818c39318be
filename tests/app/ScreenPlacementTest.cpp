// The windows as they open on a small screen: an 800 x 600 primary screen, with a
// 1024 x 768 monitor to its right (the screens of small_and_side.json; the offscreen
// platform lists them by name, the primary first).
#include "UF_Create_BDF_File.h"
#include "UF_Package.h"
#include "UF_Swaps.h"
#include "WindowTestSupport.h"

#include <QGuiApplication>
#include <QScreen>

#include <string>

namespace pinsync::test {
namespace {

using ScreenPlacement = WindowTest;

std::string Text(const QRect& rect)
{
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " "
           + std::to_string(rect.width()) + "x" + std::to_string(rect.height());
}

const QRect kSmall(0, 0, 800, 600);
const QRect kSide(800, 0, 1024, 768);

TEST_F(ScreenPlacement, TheScreensAreTheOnesTheTestsDescribe)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    EXPECT_EQ(Text(QGuiApplication::primaryScreen()->availableGeometry()), Text(kSmall));
    EXPECT_EQ(Text(QGuiApplication::screens().at(1)->availableGeometry()), Text(kSide));
}

// The main window's place from options.ini (or the first-start default) on these screens:
// the whole window, frame included, on the screen given, at the place given.
TEST_F(ScreenPlacement, TheMainWindowOpensWhollyOnAScreen)
{
    struct Case {
        const char* what;
        QByteArray options; // empty: no options.ini
        QRect screen;
        QPoint pos; // the frame's top left
    };
    const std::vector<Case> cases = {
        {"the first start on the 800 x 600 screen", {}, kSmall, QPoint(0, 0)},
        {"a place saved on a monitor since removed",
         "[F_Main]\nF_Main->Left=3000\nF_Main->Top=200\nF_Main->Width=760\n"
         "F_Main->Height=500\n",
         kSmall, QPoint(36, 96)},
        {"a place from a larger screen, larger than this one",
         "[F_Main]\nF_Main->Left=500\nF_Main->Top=100\nF_Main->Width=1200\n"
         "F_Main->Height=900\n",
         kSide, QPoint(800, 0)},
        {"a place on the side monitor that it holds stands",
         "[F_Main]\nF_Main->Left=900\nF_Main->Top=100\nF_Main->Width=760\n"
         "F_Main->Height=500\n",
         kSide, QPoint(900, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.options.isEmpty())
            RemoveOptionsFile();
        else
            WriteBytes(TF_Main::OptionsPath(), c.options);
        Start();
        const QRect frame = F_Main->frameGeometry();
        EXPECT_TRUE(c.screen.contains(frame)) << Text(frame);
        EXPECT_EQ(F_Main->pos(), c.pos) << Text(frame);
        destroyForms();
    }
}

// A window kept where the user left it: wholly on the screen it stands.
TEST_F(ScreenPlacement, APlaceTheScreenHoldsStands)
{
    WriteBytes(TF_Main::OptionsPath(), "[F_Main]\nF_Main->Left=30\nF_Main->Top=30\n"
                                       "F_Main->Width=760\nF_Main->Height=500\n");
    Start();
    EXPECT_EQ(F_Main->pos(), QPoint(30, 30));
    EXPECT_EQ(F_Main->size(), QSize(760, 500));
}

// "Проверка свопов", "Корпус" and the BDF preview open wholly on the screen the main window
// is on, larger ones shrunk to it; shown again after the user dragged one far off every
// screen, it comes back.
TEST_F(ScreenPlacement, TheOtherWindowsOpenWhollyOnTheMainWindowsScreen)
{
    Start();
    F_Main->activateWindow();
    QApplication::processEvents();
    for (QWidget* window : std::initializer_list<QWidget*>{F_Swaps, F_Package, F_BDF_File}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        QApplication::processEvents();
        EXPECT_TRUE(kSmall.contains(window->frameGeometry())) << Text(window->frameGeometry());
        window->hide();
        window->move(-3000, 5000);
        window->show();
        QApplication::processEvents();
        EXPECT_TRUE(kSmall.contains(window->frameGeometry())) << Text(window->frameGeometry());
        window->hide();
    }
    // The two large ones as wide as the screen lets them be.
    EXPECT_EQ(F_Swaps->frameGeometry().width(), kSmall.width());
    EXPECT_EQ(F_Package->frameGeometry().height(), kSmall.height());
}

} // namespace
} // namespace pinsync::test
