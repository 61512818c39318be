// The two languages of the windows: every caption of every window in English after the
// switch and back in Russian after switching again, the choice kept in options.ini and
// taken from --lang, and the files written the same byte for byte in both languages.
#include "core/Language.h"
#include "PinTableView.h"
#include "SwapsModels.h"
#include "UF_AddToPinName.h"
#include "UF_Create_BDF_File.h"
#include "UF_DeleteStringsInBDF.h"
#include "UF_Swaps.h"
#include "WindowTestSupport.h"
#include "core/TextFile.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>

#include <map>
#include <string>

namespace pinsync::test {
namespace {

// Every text the windows show of their own, by where it is shown: titles, captions, tool
// tips, menu items, fixed combo items and the review grids' headers. What comes from the
// user or the files (path boxes, the log, file names, counts, table cells) is left out.
std::map<std::string, QString> ShownCaptions()
{
    std::map<std::string, QString> texts;
    const auto add = [&texts](const QObject* object, const char* what, const QString& text) {
        if (!text.isEmpty())
            texts[object->objectName().toStdString() + " " + what] = text;
    };
    const QSet<QString> fromFiles = {QStringLiteral("L_NameNetTableFile"),
                                     QStringLiteral("L_NameQSFTabelFile"),
                                     QStringLiteral("L_CountNets")};
    for (QWidget* window : {static_cast<QWidget*>(F_Main), static_cast<QWidget*>(F_BDF_File),
                            static_cast<QWidget*>(F_DeltesSubStrings), static_cast<QWidget*>(Form2),
                            static_cast<QWidget*>(F_Swaps)}) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (const QWidget* widget : widgets) {
            if (widget->isWindow())
                add(widget, "title", widget->windowTitle());
            add(widget, "tip", widget->toolTip());
            if (const auto* label = qobject_cast<const QLabel*>(widget);
                label && !fromFiles.contains(label->objectName()))
                add(widget, "text", label->text());
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                add(widget, "text", button->text());
            if (const auto* group = qobject_cast<const QGroupBox*>(widget))
                add(widget, "title", group->title());
            if (const auto* box = qobject_cast<const QComboBox*>(widget); box && !box->isEditable())
                for (int i = 0; i < box->count(); ++i)
                    add(widget, ("item " + std::to_string(i)).c_str(), box->itemText(i));
            if (const auto* grid = qobject_cast<const QTableView*>(widget);
                grid && grid->window() == F_Swaps)
                for (int col = 0; col < grid->model()->columnCount(); ++col)
                    add(widget, ("header " + std::to_string(col)).c_str(),
                        grid->model()->headerData(col, Qt::Horizontal).toString());
        }
        for (const QAction* action : window->findChildren<QAction*>()) {
            add(action, "item", action->text());
            add(action, "item tip", action->toolTip());
        }
    }
    return texts;
}

bool HasCyrillic(const QString& text)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

class Languages : public WindowTest {
protected:
    // The swap review's board, both tables read, the review and the board check shown,
    // one undo step: every window has its texts.
    void LoadBoard(const QString& folder)
    {
        QDir(m_scratch.path()).mkpath(folder);
        const QString net = Scratch(QStringLiteral("swapreview/board.net"), folder + "/board.net");
        m_qsf = Scratch(QStringLiteral("swapreview/top.qsf"), folder + "/top.qsf");
        const QString report =
            Scratch(QStringLiteral("pinreport/qfp_numbered_banks.pin"), folder + "/top.pin");
        F_Main->LE_DesNameFpga->setText(QStringLiteral("U1"));
        F_Main->CB_PathNetList->setEditText(net);
        F_Main->B_LoadNetList->click();
        F_Main->CB_PathQSF->setEditText(m_qsf);
        F_Main->L_Load_QSFFille->click();
        F_Main->CB_PathPinReport->setEditText(report);
        EXPECT_TRUE(CloseMessageBoxes([] { F_Main->B_CheckSwaps->click(); }).empty());
        EXPECT_TRUE(CloseMessageBoxes([] { F_Swaps->B_CheckBoard->click(); }).empty());
        ASSERT_GT(F_Swaps->SwapsModel()->rowCount(), 0);
    }

    QString m_qsf;
};

TEST_F(Languages, EnglishLeavesNoRussianCaptionInAnyWindow)
{
    Start();
    LoadBoard(QStringLiteral("board"));
    // A menu open at the switch changes with the windows.
    F_Main->PM_QSF_File->popup(F_Main->mapToGlobal(QPoint(10, 10)));
    const std::map<std::string, QString> russian = ShownCaptions();

    F_Main->CB_Language->setCurrentIndex(1);
    EXPECT_EQ(CurrentLanguage(), Language::English);
    const std::map<std::string, QString> english = ShownCaptions();
    ASSERT_EQ(english.size(), russian.size());
    for (const auto& [where, text] : english) {
        SCOPED_TRACE(where);
        if (where == "CB_Language item 0")
            EXPECT_EQ(text, QStringLiteral("Русский"));
        else
            EXPECT_FALSE(HasCyrillic(text)) << text.toStdString();
    }
    // The Russian captions were there to translate, and a few read as an English user expects.
    EXPECT_TRUE(HasCyrillic(russian.at("Button1 text")));
    EXPECT_EQ(F_Main->windowTitle(), QStringLiteral("QSF File Generator"));
    EXPECT_EQ(F_Main->IM_SaveTables->text(), QStringLiteral("Save table to TLB file"));
    EXPECT_TRUE(F_Main->PM_QSF_File->isVisible());
    EXPECT_EQ(F_Main->A_Undo->toolTip(), QStringLiteral("Undo: QSF table"));
    EXPECT_TRUE(F_Swaps->L_SwapsSummary->text().startsWith(QStringLiteral("Swaps: ")))
        << F_Swaps->L_SwapsSummary->text().toStdString();
    EXPECT_EQ(F_Swaps->SwapsModel()->headerData(SwapsModel::Signal, Qt::Horizontal).toString(),
              QStringLiteral("Signal"));
    F_Main->PM_QSF_File->hide();
}

// The errors of the readers below the windows speak the window's language; the English
// messages of old stay as they were.
TEST_F(Languages, ReadersReportInTheChosenLanguage)
{
    Start();
    const QString broken = ScratchPath(QStringLiteral("broken.net"));
    WriteBytes(broken, "(export (version \"E\")\n  (components\n");
    const QString missing = ScratchPath(QStringLiteral("missing.net"));
    for (const Language language : {Language::Russian, Language::English}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        F_Main->SetLanguage(language);
        F_Main->CB_PathNetList->setEditText(broken);
        auto boxes = CloseMessageBoxes([] { F_Main->B_LoadNetList->click(); });
        ASSERT_EQ(boxes.size(), 1u);
        const QString text =
            language == Language::English
                ? QStringLiteral("list \"(components\" is not closed before the end of the file")
                : QStringLiteral("список \"(components\" не закрыт до конца файла");
        // The box says what is wrong, the log where.
        EXPECT_EQ(boxes[0].text, text);
        EXPECT_EQ(SplitLines(F_Main->Memo1->toPlainText()).constLast(),
                  QStringLiteral("broken.net:2: ") + text);

        F_Main->CB_PathNetList->setEditText(missing);
        boxes = CloseMessageBoxes([] { F_Main->B_LoadNetList->click(); });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(
            boxes[0].text.startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(missing)))
            << boxes[0].text.toStdString();
    }
}

TEST_F(Languages, SwitchingBackShowsEveryRussianCaptionAsBefore)
{
    Start();
    LoadBoard(QStringLiteral("board"));
    const std::map<std::string, QString> before = ShownCaptions();
    const QSize button1 = F_Main->Button1->size();
    const int labelWidth = F_Main->L_PathNetList->width();

    F_Main->SetLanguage(Language::English);
    QApplication::processEvents();
    EXPECT_NE(ShownCaptions(), before);
    F_Main->SetLanguage(Language::Russian);
    QApplication::processEvents();
    EXPECT_EQ(ShownCaptions(), before);
    EXPECT_EQ(F_Main->CB_Language->currentIndex(), 0);
    // The controls take their Russian widths again.
    EXPECT_EQ(F_Main->Button1->size(), button1);
    EXPECT_EQ(F_Main->L_PathNetList->width(), labelWidth);
}

// What each command wrote, by command, after running the commands that write files.
std::map<std::string, QByteArray> WriteEveryFile(const QString& tlbFolder)
{
    std::map<std::string, QByteArray> files;
    const auto keep = [&files](const char* command, const QString& path) {
        files[command] = ReadBytes(path);
        QFile::remove(path);
    };
    const QString output = TF_Main::OutputFolder();
    const QString qsfFolder = QFileInfo(F_Main->CB_PathQSF->currentText()).absolutePath();
    // The correspondence and the corrected copy.
    EXPECT_TRUE(CloseMessageBoxes([] { F_Main->Button2->click(); }).empty());
    keep("Button2", qsfFolder + QStringLiteral("/top_new.qsf"));
    // The accepted swaps of the review.
    EXPECT_TRUE(CloseMessageBoxes([] { F_Swaps->B_WriteAccepted->click(); }).empty());
    keep("B_WriteAccepted", qsfFolder + QStringLiteral("/top_new.qsf"));
    // Fresh assignments and both block diagrams, beside the program.
    EXPECT_TRUE(CloseMessageBoxes([] { F_Main->Button4->click(); }).empty());
    keep("Button4", output + QStringLiteral("qsffile.qsf"));
    EXPECT_TRUE(CloseMessageBoxes([] { F_Main->Button5->click(); }).empty());
    keep("Button5", output + QStringLiteral("myy_QSF.bdf"));
    EXPECT_TRUE(ChooseFromPopup(F_Main->SG_Pins, F_Main->BDFFile1).empty());
    keep("BDFFile1", output + QStringLiteral("myy_NET.bdf"));
    // Both tables as TLB files, saved under their name labels in the current folder (the
    // QSF table's label names only a TLB file it was loaded from: none here).
    const QString startFolder = QDir::currentPath();
    QDir::setCurrent(tlbFolder);
    EXPECT_TRUE(ChooseFromPopup(F_Main->SG_QSF_Pins, F_Main->IM_SaveTables).empty());
    keep("IM_SaveTables QSF", tlbFolder + QStringLiteral("/.tlb"));
    EXPECT_TRUE(ChooseFromPopup(F_Main->SG_Pins, F_Main->IM_SaveTables).empty());
    keep("IM_SaveTables net", tlbFolder + QStringLiteral("/board.net.tlb"));
    QDir::setCurrent(startFolder);
    return files;
}

TEST_F(Languages, FilesWrittenAreTheSameInBothLanguagesAndNamedWithFullPathsInTheLog)
{
    std::map<Language, std::map<std::string, QByteArray>> written;
    std::map<Language, QStringList> logs;
    for (const Language language : {Language::Russian, Language::English}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        Start();
        F_Main->SetLanguage(language);
        const QString folder = LanguageCode(language);
        LoadBoard(folder);
        written[language] = WriteEveryFile(ScratchPath(folder));
        logs[language] = F_Main->Memo1->toPlainText().split(u'\n');
        Quit();
    }
    ASSERT_EQ(written[Language::Russian].size(), 7u);
    for (const auto& [command, bytes] : written[Language::Russian]) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(bytes.isEmpty());
        EXPECT_EQ(written[Language::English][command], bytes);
    }

    // Every file written, the backups of the files read among them, is named in full.
    const QString qsfFolder = QDir::toNativeSeparators(ScratchPath(QStringLiteral("ru")));
    const QString output = QDir::toNativeSeparators(TF_Main::OutputFolder());
    const QStringList russianLog = logs[Language::Russian];
    for (const QString& path :
         {qsfFolder + QStringLiteral("/top.qsf.bak"), qsfFolder + QStringLiteral("/top_new.qsf"),
          output + QStringLiteral("qsffile.qsf"), output + QStringLiteral("myy_QSF.bdf"),
          output + QStringLiteral("myy_NET.bdf"), qsfFolder + QStringLiteral("/.tlb"),
          qsfFolder + QStringLiteral("/board.net.tlb")}) {
        EXPECT_TRUE(russianLog.contains(QStringLiteral("Записан файл: ") + path))
            << path.toStdString() << "\n"
            << russianLog.join(u'\n').toStdString();
    }
    EXPECT_TRUE(logs[Language::English].contains(
        QStringLiteral("File written: ")
        + QDir::toNativeSeparators(ScratchPath(QStringLiteral("en/top_new.qsf")))));
    // The log lines of the libraries below the windows are English too.
    for (const char* line : {"Swapped pins: 5", "Swap check: Swaps: 5, errors: 1, warnings: 1"})
        EXPECT_TRUE(logs[Language::English].contains(QString::fromUtf8(line))) << line;
    EXPECT_EQ(logs[Language::English].filter(QStringLiteral("Accepted swaps written")).size(), 1);
}

TEST_F(Languages, TheChoiceIsKeptInOptionsAndRussianIsTheDefault)
{
    Start();
    EXPECT_EQ(F_Main->CB_Language->currentIndex(), 0) << "no options.ini: Russian";
    EXPECT_EQ(F_Main->Button1->text(), QStringLiteral("Создаем столбец соответсвия в QSF"));
    F_Main->CB_Language->setCurrentIndex(1);
    Quit();
    EXPECT_TRUE(ReadBytes(TF_Main::OptionsPath()).contains("[CB_Language]\r\nText=en"))
        << ReadBytes(TF_Main::OptionsPath()).toStdString();

    Start();
    EXPECT_EQ(F_Main->CB_Language->currentIndex(), 1);
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(F_Main->Button1->text(), QStringLiteral("Map board pins into QSF"));
    Quit();

    // A language the program does not know: Russian.
    QByteArray options = ReadBytes(TF_Main::OptionsPath());
    options.replace("Text=en", "Text=de");
    WriteBytes(TF_Main::OptionsPath(), options);
    Start();
    EXPECT_EQ(F_Main->CB_Language->currentIndex(), 0);
    EXPECT_EQ(CurrentLanguage(), Language::Russian);
}

TEST(LanguageArgument, TakesTheCodeAfterLangOrAfterItsEqualsSign)
{
    const struct {
        QStringList arguments;
        QString code;
    } cases[] = {
        {{QStringLiteral("pinsync")}, QString()},
        {{QStringLiteral("pinsync"), QStringLiteral("--lang"), QStringLiteral("en")},
         QStringLiteral("en")},
        {{QStringLiteral("pinsync"), QStringLiteral("--lang=ru")}, QStringLiteral("ru")},
        {{QStringLiteral("pinsync"), QStringLiteral("--lang")}, QStringLiteral("--lang")},
        {{QStringLiteral("pinsync"), QStringLiteral("--lang=")}, QString()},
        // The program's own name is no option.
        {{QStringLiteral("--lang=en")}, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(LanguageArgument(c.arguments), c.code);
    }
    EXPECT_EQ(LanguageOfCode(QStringLiteral("en")), Language::English);
    EXPECT_EQ(LanguageOfCode(QStringLiteral("ru")), Language::Russian);
    EXPECT_EQ(LanguageOfCode(QStringLiteral("EN")), std::nullopt);
    EXPECT_EQ(LanguageOfCode(QStringLiteral("--lang")), std::nullopt);
}

TEST_F(Languages, AboutBoxNamesTheVersion)
{
    Start();
    for (const Language language : {Language::Russian, Language::English}) {
        F_Main->SetLanguage(language);
        const auto boxes = CloseMessageBoxes([] { F_Main->B_About->click(); });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("PinSync ") + PINSYNC_VERSION))
            << boxes[0].text.toStdString();
        EXPECT_EQ(HasCyrillic(boxes[0].text), language == Language::Russian);
    }
}

} // namespace
} // namespace pinsync::test
