// What helps an engineer who meets the window for the first time: a tool tip on every
// control (what it does, what it reads, what it writes where), hints in the log where a
// first try stalls, "..." dialogs that open where the user's files are, the example files
// offered at a first start and the files named on the command line.
#include "UF_Main.h"

#include "FileDialogs.h"
#include "PinTableView.h"
#include "UiText.h"
#include "settings/FilePlaces.h"

#include "core/TableColumns.h"
#include "formats/ReaderChoice.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>

#include <algorithm>

namespace {

// The translation context that goes with every tool tip source. It has to equal the context
// written in the QT_TRANSLATE_NOOP calls below: the macro only marks a text for extraction, and Qt
// later looks it up by context and source together, so a different name here would leave the tips
// untranslated.
constexpr char kUi[] = "TF_Main";

// A function without parameters, so that its address fits s_examples. The program's folder is
// asked for at the call, not when the static pointer is initialised.
QString FindExamples()
{
    return pinsync::ExamplesFolderFor(TF_Main::ExecutableFolder());
}

} // namespace

// Where WelcomeAtFirstStart looks for the example files; static, so one source serves all windows
// of the process. It may be replaced, also by a null pointer, which means that no examples are
// offered.
TF_Main::ExamplesSource TF_Main::s_examples = &FindExamples;

// Needs the controls and menu actions to exist already, because SetToolTips and the connections
// below use them without a null check.
void TF_Main::ConnectGuide()
{
    // A new window has no last-used folder yet (tests start several in one process).
    pinsync::ForgetLastChosenFolder();
    SetToolTips();
    // Typing or a click of the user, not the program's own changes (options.ini, tests).
    connect(LE_DesNameFpga, &QLineEdit::textEdited, this, &TF_Main::OfferNetListReload);
    connect(CH_Equal_DesName, &QCheckBox::clicked, this, &TF_Main::OfferNetListReload);
}

// Each text stays in its source language here and is handed over as a pointer to a string literal,
// which remains valid as long as the program runs. A label and the control it belongs to share one
// such pointer, so the two tips can't drift apart. The texts describe behaviour that is coded
// elsewhere: a change to a reader, a file name or an option has to be repeated here by hand.
void TF_Main::SetToolTips()
{
    // Takes a QObject because the tips go both to widgets and to menu actions, which have no
    // closer common base.
    const auto tip = [](QObject* object, const char* source) {
        pinsync::SetUiToolTip(object, kUi, source);
    };
    // The path rows.
    const char* netList = QT_TRANSLATE_NOOP(
        "TF_Main",
        "Список цепей платы: Tango, KiCad, OrCAD PCB II, Allegro, Telesis, PADS или Cadnetix "
        "(диалект узнаётся по содержимому). Читается в верхнюю таблицу, как только путь "
        "назван; список помнит 20 последних путей.");
    tip(L_PathNetList, netList);
    tip(CB_PathNetList, netList);
    tip(B_PathNetList,
        QT_TRANSLATE_NOOP("TF_Main",
                          "Выбрать файл списка цепей и сразу прочитать его в верхнюю таблицу. "
                          "При пустой строке диалог открывается в папке уже заданного файла."));
    // B_LoadNetListClick collects the options at the moment of the click, so a filter changed
    // after a read takes effect only through a new read. OfferNetListReload sends the user to this
    // button for that reason.
    tip(B_LoadNetList,
        QT_TRANSLATE_NOOP("TF_Main", "Прочитать список цепей из строки заново, с нынешними "
                                     "«DesNameFpga:», «Eq» и другими параметрами чтения."));
    const char* qsf = QT_TRANSLATE_NOOP(
        "TF_Main",
        "Назначения пинов проекта ПЛИС: Quartus .qsf, схема .bdf или символ .bsf, Vivado "
        ".xdc, Lattice .lpf, iCE40 .pcf, Gowin .cst, Libero .pdc. Читаются в нижнюю таблицу; "
        "рядом с файлом остаётся его копия <файл>.bak.");
    tip(L_PathQSF, qsf);
    tip(CB_PathQSF, qsf);
    // The two ways to read the QSF row choose the reader differently: after this button the
    // dialog's filter entry decides, even against the file's extension, while L_Load_QSFFille goes
    // by the path in the box. The two tips have to keep that difference.
    tip(B_PathQSF,
        QT_TRANSLATE_NOOP("TF_Main",
                          "Выбрать файл назначений и прочитать его в нижнюю таблицу (читатель "
                          "выбирает фильтр диалога). При пустой строке диалог открывается в "
                          "папке списка цепей."));
    tip(L_Load_QSFFille,
        QT_TRANSLATE_NOOP("TF_Main",
                          "Прочитать файл из строки заново; читатель выбирается по "
                          "расширению: .qsf, .bdf, .bsf, .xdc, .lpf, .pcf, .cst, .pdc."));
    const char* pinReport = QT_TRANSLATE_NOOP(
        "TF_Main",
        "Выводы ПЛИС: отчёт Quartus о пинах (<проект>.pin), файл корпуса AMD "
        "(<кристалл><корпус>pkg.txt или .csv), таблица портов Vivado (.csv) или распиновка "
        "Lattice (.csv); вид файла узнаётся по содержимому. Роль, банк и пара каждого шарика; "
        "напряжения банков — из файла, а где он молчит, по именам цепей питания на плате. "
        "Их читают «Проверить свопы», «Проверить плату» и «Корпус».");
    tip(L_PathPinReport, pinReport);
    tip(CB_PathPinReport, pinReport);
    tip(B_PathPinReport, QT_TRANSLATE_NOOP("TF_Main", "Выбрать файл выводов ПЛИС; он читается "
                                                      "сразу, и что в нём найдено, видно в "
                                                      "журнале."));
    const char* packageVariant = QT_TRANSLATE_NOOP(
        "TF_Main", "Корпус, в котором стоит ПЛИС: распиновка Lattice описывает несколько "
                   "корпусов сразу, и проверка читает шарики выбранного.");
    tip(L_PackageVariant, packageVariant);
    tip(CB_PackageVariant, packageVariant);
    tip(B_CheckSwaps,
        QT_TRANSLATE_NOOP(
            "TF_Main",
            "Оценить каждый своп нижней таблицы по выводам ПЛИС (без «New Pin» сначала "
            "сопоставить таблицы): ошибка — новый шарик не ввод-вывод, занят или напряжение "
            "его банка не подходит стандарту сигнала; предупреждение — ноги дифференциальной "
            "пары поменялись местами или разошлись, тактовый сигнал ушёл с тактового входа, "
            "шарик служит VREF или конфигурации, стандарт или напряжение неизвестны. Итог — "
            "в окне «Проверка свопов»."));

    // The reading options.
    const char* designator = QT_TRANSLATE_NOOP(
        "TF_Main", "Позиционное обозначение ПЛИС на плате (например, U1): из списка цепей "
                   "берутся выводы только тех компонентов, чьё обозначение начинается с него "
                   "(с «Eq» — равно ему); пусто или * — всех. После изменения нажмите «Load».");
    tip(LL_DesNameFpga, designator);
    tip(LE_DesNameFpga, designator);
    tip(CH_Equal_DesName,
        QT_TRANSLATE_NOOP("TF_Main", "Обозначение должно совпасть с «DesNameFpga:» целиком; без "
                                     "отметки берётся каждое, что с него начинается (U1 возьмёт "
                                     "и U10, U11)."));
    const char* signalName =
        QT_TRANSLATE_NOOP("TF_Main", "Ни одна команда это поле не читает, и оно не сохраняется.");
    tip(LL_SignalName, signalName);
    tip(LE_SignalName, signalName);
    tip(CH_BezPovtoreniy,
        QT_TRANSLATE_NOOP("TF_Main", "Без повторений: одна строка на цепь (её первый узел) "
                                     "вместо строки на каждый узел."));
    tip(CH_StripSheetPath,
        QT_TRANSLATE_NOOP("TF_Main", "Иерархическое имя цепи без пути листа: /FPGA/DDR3_A0 "
                                     "читается как DDR3_A0."));
    tip(CH_DeleteSubStringWhenLoad,
        QT_TRANSLATE_NOOP("TF_Main", "При чтении списка цепей удалять из имён цепей строки "
                                     "списка удаления (кнопка «DeleteInBDFStrings»)."));
    tip(B_DeleteInBDFStrings,
        QT_TRANSLATE_NOOP("TF_Main",
                          "Открыть список удаляемых строк, по одной в строке (в начале — "
                          "FPGA_). Его читают «DeleteSubStringWhenLoad» и «Deletes Strings»; "
                          "между запусками он не хранится."));
    // ReadQsfPathBox looks at this box only while it reads, so ticking it later does not change
    // rows already in the table.
    tip(CH_Delete_Skobki,
        QT_TRANSLATE_NOOP("TF_Main",
                          "При чтении файла назначений убирать из имён сигналов первую пару "
                          "квадратных скобок."));

    // The pin commands and the writers.
    tip(Button1,
        QT_TRANSLATE_NOOP("TF_Main",
                          "Для каждого сигнала нижней таблицы найти цепь платы с тем же "
                          "именем и вписать её пин в «New Pin», где плата подключила сигнал к "
                          "другому пину. Число свопов — в журнале."));
    tip(Button2,
        QT_TRANSLATE_NOOP("TF_Main",
                          "Записать рядом с файлом из строки QSF копию <имя>_new.<расширение>, "
                          "в которой изменены только пины (и имена) изменённых назначений."));
    tip(Button3,
        QT_TRANSLATE_NOOP("TF_Main",
                          "Всё сразу: прочитать верхние пути обоих списков, сопоставить таблицы "
                          "и записать <имя>_new.<расширение> рядом с файлом назначений."));
    tip(Button6, QT_TRANSLATE_NOOP(
                     "TF_Main", "Дать сигналам нижней таблицы имена цепей платы на тех же пинах (с "
                                "префиксом «Add Pin Name», если он отмечен)."));
    const char* prefix = QT_TRANSLATE_NOOP(
        "TF_Main", "Префикс, который отмеченный «Add Pin Name» ставит перед новыми именами "
                   "сигналов и именами пинов в BDF.");
    tip(LL_AddPinName, prefix);
    tip(LE_AddPinName, prefix);
    // CurrentBdfOptions passes the tick and the prefix text separately, and the text goes along
    // even when the box is not ticked.
    tip(CH_AddPinName,
        QT_TRANSLATE_NOOP("TF_Main", "Ставить текст поля «Add Pin Name» перед новыми именами "
                                     "сигналов и именами пинов в BDF."));
    tip(CH_RenameEverywhere,
        QT_TRANSLATE_NOOP("TF_Main", "В <имя>_new переименованный сигнал меняется и во всех других "
                                     "назначениях: стандарт ввода-вывода, подтяжки, временные "
                                     "ограничения."));
    tip(Button4, QT_TRANSLATE_NOOP(
                     "TF_Main", "Записать назначения set_location_assignment из столбцов «Pin» и "
                                "«Signal» нижней таблицы в qsffile.qsf в папке программы "
                                "(«OpenCurDirectory»); полный путь — в журнале."));
    // The rule about rows without a type is the one HintWithoutPins explains in the log when a
    // diagram comes out without a single pin.
    tip(Button5,
        QT_TRANSLATE_NOOP("TF_Main",
                          "Записать BDF-схему с символом пина на каждую строку нижней таблицы "
                          "с типом Input, Output или Bidir в myy_QSF.bdf в папке программы и "
                          "показать её. Строки без типа входят только с «AnyTypePin»."));
    tip(CH_WithConnects,
        QT_TRANSLATE_NOOP("TF_Main", "В BDF за каждым символом пина — проводник с подписью "
                                     "того же имени."));
    tip(CH_AnyTypePin,
        QT_TRANSLATE_NOOP("TF_Main",
                          "В BDF строка без типа пина становится входом; без отметки она не "
                          "даёт символа. Тип задают меню таблицы «Задать тип пина» и клавиши "
                          "i, o, b, n."));
    // This tip and the next two speak of the net table's diagram only. CurrentBdfOptions copies
    // the three flags in either mode, so that limit is not applied there.
    tip(CH_Bus, QT_TRANSLATE_NOOP("TF_Main", "В BDF по таблице цепей: собрать нумерованные "
                                             "сигналы DATA0 … DATA7 в один пин шины DATA[0..7]."));
    tip(CH_DeletesSubStrings,
        QT_TRANSLATE_NOOP("TF_Main", "В BDF по таблице цепей: удалить из имён строки списка "
                                     "удаления («DeleteInBDFStrings»)."));
    tip(CH_DelDiffinBDF,
        QT_TRANSLATE_NOOP("TF_Main", "В BDF по таблице цепей: пропустить отрицательные половины "
                                     "дифференциальных пар (имена, кончающиеся на _N)."));
    tip(B_PackageView,
        QT_TRANSLATE_NOOP("TF_Main",
                          "Нарисовать корпус ПЛИС по отчёту о пинах (без отчёта — по пинам "
                          "таблиц) со свопами нижней таблицы в виде стрелок."));
    tip(B_ChechDuplicateSignalToOneDevice,
        QT_TRANSLATE_NOOP("TF_Main", "Найти в верхней таблице цепи, подключённые к нескольким "
                                     "пинам ПЛИС; каждая — строка в журнале."));
    tip(B_ClearNetTable,
        QT_TRANSLATE_NOOP("TF_Main", "Очистить верхнюю таблицу (Ctrl+Z вернёт её)."));
    tip(B_OpenCurDirectory,
        QT_TRANSLATE_NOOP("TF_Main",
                          "Открыть в файловом менеджере папку, куда программа пишет "
                          "qsffile.qsf, myy_QSF.bdf и myy_NET.bdf: рядом с программой или, у "
                          "установленной, ~/.local/share/PinSync."));
    tip(CB_Language, QT_TRANSLATE_NOOP("TF_Main", "Язык программы"));
    tip(B_About, QT_TRANSLATE_NOOP("TF_Main", "Версия и лицензия программы."));

    // The tables, the find bar and the log.
    const char* netTable = QT_TRANSLATE_NOOP(
        "TF_Main", "Цепи платы из списка цепей: сигнал, обозначение, пин, компонент, тип пина. "
                   "Правая кнопка — меню таблицы; клавиши i, o, b, n задают тип пина.");
    tip(GB_AltiumPins, netTable);
    tip(SG_Pins, netTable);
    const char* fileName = QT_TRANSLATE_NOOP("TF_Main", "Файл, из которого прочитана таблица.");
    tip(L_NameNetTableFile, fileName);
    tip(L_NameQSFTabelFile, fileName);
    const char* count = QT_TRANSLATE_NOOP("TF_Main", "Число строк, прочитанных в верхнюю таблицу.");
    tip(LT_CountNets, count);
    tip(L_CountNets, count);
    // This box and the next one are the pair FindTablesChosen tests: with neither ticked there is
    // nothing to search.
    tip(CH_NetFind, QT_TRANSLATE_NOOP("TF_Main", "Искать в верхней таблице (цепи платы)."));
    tip(CH_QSF_Find, QT_TRANSLATE_NOOP("TF_Main", "Искать в нижней таблице (назначения пинов)."));
    const char* findText = QT_TRANSLATE_NOOP(
        "TF_Main", "Текст для поиска: «Поиск» подсвечивает каждую ячейку с ним в отмеченных "
                   "таблицах, стрелки переходят от одной к другой.");
    tip(Label10, findText);
    tip(E_Find, findText);
    tip(B_Find, QT_TRANSLATE_NOOP("TF_Main", "Подсветить все ячейки с текстом в отмеченных "
                                             "таблицах («NetFind», «QSF File»)."));
    tip(B_FindMoveDown, QT_TRANSLATE_NOOP("TF_Main", "Следующее совпадение"));
    tip(B_FindMove, QT_TRANSLATE_NOOP("TF_Main", "Предыдущее совпадение"));
    const char* qsfTable = QT_TRANSLATE_NOOP(
        "TF_Main", "Назначения пинов проекта: пин, сигнал, пин платы («New Pin», после "
                   "сопоставления), тип пина. Здесь видны результаты команд. Правая кнопка — "
                   "меню таблицы.");
    tip(GB_QSF, qsfTable);
    tip(SG_QSF_Pins, qsfTable);
    tip(Memo1, QT_TRANSLATE_NOOP("TF_Main", "Журнал: что прочитано, что записано (с полным "
                                            "путём), что найдено, и подсказки."));

    // The tables' popup menu.
    N2->setToolTipsVisible(true);
    // One action serves both tables, hence the two file names: BDFFile1Click picks the table, its
    // columns and the name by the table the menu was opened on.
    tip(BDFFile1,
        QT_TRANSLATE_NOOP("TF_Main",
                          "Записать BDF по этой таблице (myy_QSF.bdf или myy_NET.bdf в папке "
                          "программы) и показать её."));
    tip(IM_DeleteRow, QT_TRANSLATE_NOOP("TF_Main", "Очистить выделенные строки нижней таблицы."));
    tip(IM_SaveTables,
        QT_TRANSLATE_NOOP("TF_Main",
                          "Сохранить эту таблицу в <имя таблицы>.tlb в текущую папку (папку "
                          "файла, выбранного в диалоге последним); путь — в журнале."));
    tip(IM_LoadTables, QT_TRANSLATE_NOOP("TF_Main", "Прочитать в эту таблицу файл TLB."));
    tip(MI_SaveInClibrd,
        QT_TRANSLATE_NOOP("TF_Main",
                          "Скопировать нижнюю таблицу в буфер обмена текстом с табуляциями."));
    tip(MI_LoadFormClibrd,
        QT_TRANSLATE_NOOP("TF_Main", "Вставить в эту таблицу текст с табуляциями из буфера "
                                     "обмена."));
    // N2 is itself a menu, so the entry that opens it is its menuAction, and the tip for that
    // entry has to be set there.
    tip(N2->menuAction(),
        QT_TRANSLATE_NOOP("TF_Main", "Тип пина выделенных строк: его читает BDF."));
    tip(MI_Type_Input, QT_TRANSLATE_NOOP("TF_Main", "Вход (клавиша i в таблице цепей)."));
    tip(MI_Type_Output, QT_TRANSLATE_NOOP("TF_Main", "Выход (клавиша o в таблице цепей)."));
    tip(MI_Type_Bidir,
        QT_TRANSLATE_NOOP("TF_Main", "Двунаправленный (клавиша b в таблице цепей)."));
    tip(Non1, QT_TRANSLATE_NOOP("TF_Main", "Без типа: в BDF не входит (клавиша n в таблице "
                                           "цепей)."));
}

// ReadNetListFromPathBox calls this last, so a read that ends in an exception never gets here and
// leaves both flags as they were. The hint itself is for a table filled without a designator
// filter, where the FPGA's pins are mixed with those of other parts.
void TF_Main::HintAfterNetListRead()
{
    // The table now agrees with the filter fields, so the next edit of them may be announced
    // again. The two flags together allow one reload message per successful read.
    m_netListRead = true;
    m_reloadOffered = false;
    // A filter of spaces counts as empty. A lone * does not, so it brings no hint although it also
    // asks for all parts.
    if (!LE_DesNameFpga->text().trimmed().isEmpty())
        return;
    // The list keeps the designators in the order they first appear, for the message; the set
    // answers quickly whether one was already met, which matters in a table with a row for each
    // node.
    QStringList parts;
    QSet<QString> seen;
    const pinsync::PinTable& netTable = NetTable();
    // Row 0 is not counted. For the cells U1, U1, blank, R5 in rows 1 to 4 the list becomes U1,
    // R5.
    for (int row = 1; row < netTable.RowCount(); ++row) {
        const QString& part = netTable.Cell(pinsync::kNetDesignatorColumn, row);
        if (pinsync::PinTable::IsBlank(part) || seen.contains(part))
            continue;
        seen.insert(part);
        parts.append(part);
    }
    // With one part or none in the table a designator filter would have nothing to separate, so
    // the log stays quiet.
    if (parts.size() < 2)
        return;
    // Only the first five names are written out, while the count covers all of them: seven parts
    // give five names, an ellipsis and the number 7; exactly five give no ellipsis.
    constexpr qsizetype kNamed = 5;
    QString named = parts.mid(0, kNamed).join(QStringLiteral(", "));
    if (parts.size() > kNamed)
        named += QStringLiteral(", …");
    // The names are put in last. A percent sign with a digit inside a designator therefore can't
    // be mistaken for a place marker by a later arg call.
    AppendLog(tr("«DesNameFpga:» пусто: в таблице выводы всех компонентов платы, их %1 (%2). "
                 "Впишите обозначение ПЛИС (например, U1) и нажмите «Load»: останутся только "
                 "её выводы.")
                  .arg(parts.size())
                  .arg(named));
}

// Runs at every keystroke in the designator field, so it must stay quiet most of the time. Typing
// "U1" after a read logs one line at the "U" and none at the "1"; after the next successful read
// the first edit logs again. Before the first read there is nothing to reload.
void TF_Main::OfferNetListReload()
{
    if (!m_netListRead || m_reloadOffered)
        return;
    m_reloadOffered = true;
    AppendLog(tr("«DesNameFpga:» или «Eq» изменены после чтения списка цепей: нажмите «Load» в "
                 "его строке, чтобы прочитать его заново с новым отбором."));
}

// False means that neither table is ticked and that the user has already been told why in the log,
// so a caller can simply stop.
bool TF_Main::FindTablesChosen()
{
    if (CH_NetFind->isChecked() || CH_QSF_Find->isChecked())
        return true;
    AppendLog(tr("Поиск: отметьте, где искать, — «NetFind» (верхняя таблица) и/или «QSF File» "
                 "(нижняя)."));
    return false;
}

// The folder for a dialog whose own box is empty: AskPathBoxFile comes here only then. All three
// path boxes are offered as candidates, in the order netlist, assignments, pin report, together
// with the output folder.
QString TF_Main::DialogStartFolder() const
{
    // The pinsync qualifier is needed: inside this class the plain name finds the member function,
    // which takes no arguments.
    return pinsync::DialogStartFolder(
        QString(),
        {CB_PathNetList->currentText(), CB_PathQSF->currentText(), CB_PathPinReport->currentText()},
        OutputFolder());
}

// A first start is recognised by the missing options file alone, so this has to run before
// anything saves the options. It only prepares the window: no table is filled.
void TF_Main::WelcomeAtFirstStart()
{
    if (QFileInfo::exists(OptionsPath()))
        return;
    // Set before the examples are looked for, so the tables share the height at a first start even
    // when no example folder is found. showEvent uses the flag up, since the splitter has no final
    // height yet.
    m_shareTablesHeight = true;
    QStringList copied;
    const QString folder =
        s_examples ? pinsync::WritableExamplesFolder(s_examples(), OutputFolder(), &copied)
                   : QString();
    // Reached with an empty folder when s_examples is null or no usable folder came back; the path
    // boxes then stay as they are and no welcome text is logged.
    if (folder.isEmpty())
        return;
    // Files written to the disk on the user's behalf are reported like any other output of the
    // program.
    for (const QString& file : copied)
        LogWrittenFile(file);
    // Listed and shown in their boxes, not read: "Load" reads them.
    QComboBox* const boxes[] = {CB_PathNetList, CB_PathQSF, CB_PathPinReport};
    // Files and boxes are paired by position: entry 0 goes to the netlist box, 1 to the
    // assignments, 2 to the pin report. The loop runs over kExampleFiles, so that list must not
    // grow beyond the boxes array or change its order without it.
    for (qsizetype i = 0; i < pinsync::kExampleFiles.size(); ++i) {
        QComboBox* box = boxes[i];
        // Keeps the box silent while its text and list change. Handlers such as
        // CB_PathNetListChange read the file named in the box, and here the paths are only to be
        // shown. The blocker lasts for one turn of the loop.
        const QSignalBlocker blocker(box);
        // The two parts are joined as they are, so the separator has to be in one of them already.
        const QString path = QDir::toNativeSeparators(folder + pinsync::kExampleFiles.at(i));
        box->setEditText(path);
        AddPathToHistory(box, path);
        // AddPathToHistory returns early, selecting nothing, when the list already has the path in
        // its place. Selecting the top entry here gives the same result in both cases.
        box->setCurrentIndex(0);
    }
    AppendLog(tr("Первый запуск: в строки путей внесены файлы примера из %1. Впишите U1 в "
                 "«DesNameFpga:», нажмите «Load» в строках списка цепей и QSF, затем "
                 "«Проверить свопы».")
                  .arg(QDir::toNativeSeparators(folder)));
}

// Handles the files named on the command line through the same functions as a choice in a dialog,
// so they are read at once and enter the histories. Names left empty are skipped, and their boxes
// keep what they hold.
void TF_Main::OpenStartFiles(const pinsync::StartFiles& files)
{
    // A name on the command line may be relative to the folder the program was started in. It is
    // made absolute before it enters a box and its history, where it must still be right after the
    // current folder has changed.
    const auto absolute = [](const QString& path) {
        return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    };
    // Must come before the netlist: ChooseNetListPath reads immediately and takes the filter from
    // this field, so the other order would read with the old designator. Since setText does not
    // emit textEdited, OfferNetListReload is not triggered.
    if (!files.designator.isEmpty())
        LE_DesNameFpga->setText(files.designator);
    if (!files.netlist.isEmpty())
        ChooseNetListPath(absolute(files.netlist));
    if (!files.constraints.isEmpty()) {
        const QString path = absolute(files.constraints);
        // There is no dialog filter here to name a reader, so the path itself has to decide.
        ChooseQsfPath(path, pinsync::ReaderForPathBox(path));
    }
    if (!files.pinReport.isEmpty())
        ChoosePinReport(absolute(files.pinReport));
}

// The split is made here and not at construction, because only a window being shown has laid out
// its splitter. Spontaneous events come from the window system, for example when a minimised
// window is restored, and must not move the splitter.
void TF_Main::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // At a first start the results (the lower table) get as much room as the netlist;
    // afterwards the splitter stays where the user leaves it (options.ini).
    if (!m_shareTablesHeight || event->spontaneous())
        return;
    // Cleared at the first real show, before the height is examined, so that hiding and showing
    // the window later can't undo the user's own split.
    m_shareTablesHeight = false;
    // The handle between the two panels takes part of the splitter's height and belongs to
    // neither, so it is left out of the sum to be shared.
    const int tables = Splitter2->height() - Splitter2->handleWidth();
    if (tables <= 0)
        return;
    // The net table's panel also holds the find bar: the two grids get the same height.
    const int net = std::min((tables + Panel6->height()) / 2, tables - 1);
    // With 600 to share and a find bar of 40 the upper panel gets 320 and the lower 280; less the
    // bar, the net grid also has 280. If the bar is taller than the room, say 120 against 100, the
    // half would be 110, and the limit makes it 99 so that the lower panel keeps 1: QSplitter
    // collapses a panel given 0.
    Splitter2->setSizes({net, tables - net});
    // Keeps the remembered height of the lower panel in step with the split just made.
    m_panel4Height = tables - net;
}

// The common part of the "..." buttons of the netlist and QSF rows. It only asks: the box, its
// history and the stored filter index are left to the caller, which changes them after a file was
// chosen and does nothing on an empty result. The function passed as folderOf lets each row form
// the folder its own way, with or without the closing separator.
std::optional<pinsync::FileChoice> TF_Main::AskPathBoxFile(const QComboBox& box,
                                                           const QString& dialogName,
                                                           const QString& filter, int filterIndex,
                                                           QString (*folderOf)(const QString&))
{
    // A path already in the box wins over the general start folder, and folderOf is never called
    // with an empty text.
    const QString current = box.currentText();
    const pinsync::FileDialogRequest request{
        dialogName, filter, current.isEmpty() ? DialogStartFolder() : folderOf(current),
        filterIndex};
    return pinsync::AskOpenFileName(this, request);
}
