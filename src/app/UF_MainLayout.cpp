// The main window's controls: the top panel of path rows, options and command buttons
// (in lines that wrap as the window narrows, so that every control stays in sight at any
// width); below it the two tables split by Splitter2, and the message log under Splitter1.
#include "UF_Main.h"

#include "FlowLayout.h"
#include "PinTableModel.h"
#include "PinTableView.h"
#include "UiText.h"
#include "WindowSupport.h"

#include "tables/RowEditing.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The captions are looked up in the window's context and shown again at a language change
// (UiText.h).
constexpr char kUi[] = "TF_Main";

// The designed widths are the least a control gets; a longer caption in the font at hand
// widens it instead of being cut.
QPushButton* MakeButton(QWidget* parent, const QString& name, const char* caption, int designWidth)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    if (caption != nullptr)
        pinsync::SetUiText(button, kUi, caption);
    pinsync::SetDesignWidth(button, designWidth);
    return button;
}

QCheckBox* MakeCheck(QWidget* parent, const QString& name, const char* caption,
                     bool checked = false)
{
    auto* check = new QCheckBox(parent);
    check->setObjectName(name);
    pinsync::SetUiText(check, kUi, caption);
    check->setChecked(checked);
    return check;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const char* caption = nullptr)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Labels also show file names and counts read from files: a name such as "<b>x.net"
    // is shown as it is, never as markup.
    label->setTextFormat(Qt::PlainText);
    if (caption != nullptr)
        pinsync::SetUiText(label, kUi, caption);
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const QString& name, int designWidth)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // The designed width, not Qt's wider default: the short names these edits hold fit,
    // and the top panel keeps fewer lines.
    edit->setFixedWidth(designWidth);
    return edit;
}

// An editable box with a drop-down list: typed text is never added to the list (only the
// commands add paths) and never completed from it, so what the user types is what loads.
QComboBox* MakePathBox(QWidget* parent, const QString& name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->setMinimumWidth(140);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    box->setMinimumContentsLength(16);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return box;
}

QWidget* Panel(QWidget* parent, const QString& name)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    return panel;
}

} // namespace

void TF_Main::BuildControls()
{
    setObjectName(QStringLiteral("F_Main"));
    pinsync::SetUiText(this, kUi, QT_TR_NOOP("Генератор QSF файла"));
    setFont(pinsync::ProgramFont());
    setWindowIcon(style()->standardIcon(QStyle::SP_DriveHDIcon));

    auto* central = new QWidget(this);
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);

    // The top panel is as tall as its lines need at the window's width; the tables and
    // the log share the rest.
    Panel1 = BuildTopPanel();
    centralLayout->addWidget(Panel1);

    Splitter1 = new QSplitter(Qt::Vertical, central);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(3);
    Splitter1->setChildrenCollapsible(false);

    Panel5 = Panel(Splitter1, QStringLiteral("Panel5"));
    auto* panel5Layout = new QVBoxLayout(Panel5);
    panel5Layout->setContentsMargins(0, 0, 0, 0);
    Splitter2 = new QSplitter(Qt::Vertical, Panel5);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Splitter2->setHandleWidth(3);
    Splitter2->setChildrenCollapsible(false);
    Splitter2->addWidget(BuildNetPanel());
    Splitter2->addWidget(BuildQsfPanel());
    Splitter2->setStretchFactor(0, 1);
    Splitter2->setStretchFactor(1, 0);
    panel5Layout->addWidget(Splitter2);

    Panel3 = Panel(Splitter1, QStringLiteral("Panel3"));
    auto* panel3Layout = new QVBoxLayout(Panel3);
    panel3Layout->setContentsMargins(0, 0, 0, 0);
    Memo1 = new QPlainTextEdit(Panel3);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    panel3Layout->addWidget(Memo1);

    Splitter1->addWidget(Panel5);
    Splitter1->addWidget(Panel3);
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    Splitter1->setSizes({500, 72});
    centralLayout->addWidget(Splitter1, 1);
    setCentralWidget(central);

    BuildPopupMenu();
    ConnectCommands();
}

QWidget* TF_Main::BuildTopPanel()
{
    // Created inside the window, so that its controls measure their captions in the
    // window's font.
    QWidget* panel = Panel(this, QStringLiteral("Panel1"));
    auto* flow = new pinsync::FlowLayout(panel, 6, 2);
    flow->setContentsMargins(8, 3, 8, 3);

    // The three path rows, one block whose path boxes grow with the window.
    L_PathNetList = MakeLabel(panel, QStringLiteral("L_PathNetList"),
                              QT_TR_NOOP("Путь к NetList (Tango format):"));
    CB_PathNetList = MakePathBox(panel, QStringLiteral("CB_PathNetList"));
    B_PathNetList = MakeButton(panel, QStringLiteral("B_PathNetList"), QT_TR_NOOP("..."), 34);
    B_LoadNetList = MakeButton(panel, QStringLiteral("B_LoadNetList"), QT_TR_NOOP("Load"), 34);
    L_PathQSF = MakeLabel(panel, QStringLiteral("L_PathQSF"), QT_TR_NOOP("Путь к  QSF файлу:"));
    CB_PathQSF = MakePathBox(panel, QStringLiteral("CB_PathQSF"));
    B_PathQSF = MakeButton(panel, QStringLiteral("B_PathQSF"), QT_TR_NOOP("..."), 34);
    L_Load_QSFFille = MakeButton(panel, QStringLiteral("L_Load_QSFFille"), QT_TR_NOOP("Load"), 34);
    QWidget* pinReport = BuildPinReportGroup(panel);
    auto* paths = new QVBoxLayout;
    paths->setSpacing(2);
    const auto pathRow = [&](QLabel* label, QComboBox* box, QPushButton* choose,
                             QPushButton* load) {
        // As tall as the buttons beside it: three path rows in less height.
        box->setFixedHeight(load->sizeHint().height());
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        row->addWidget(label);
        row->addWidget(box, 1);
        row->addWidget(choose);
        row->addWidget(load);
        // The boxes of all three rows end at the same place (FitPathRows).
        auto* end = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        row->addSpacerItem(end);
        m_pathRowEnds.push_back({end, load});
        paths->addLayout(row);
    };
    pathRow(L_PathNetList, CB_PathNetList, B_PathNetList, B_LoadNetList);
    pathRow(L_PathQSF, CB_PathQSF, B_PathQSF, L_Load_QSFFille);
    paths->addWidget(pinReport);
    FitPathRows();
    flow->AddLayout(paths);

    // Then the other controls, in short clusters that wrap as a whole: the netlist
    // reading options, the QSF reading option, the pin commands, the renaming, the
    // generators and their options, the checks and the table commands.
    const auto cluster = [&](std::initializer_list<QWidget*> widgets) {
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        for (QWidget* widget : widgets)
            row->addWidget(widget);
        flow->AddLayout(row);
    };

    LL_DesNameFpga = MakeLabel(panel, QStringLiteral("LL_DesNameFpga"), QT_TR_NOOP("DesNameFpga:"));
    LE_DesNameFpga = MakeEdit(panel, QStringLiteral("LE_DesNameFpga"), 89);
    LL_DesNameFpga->setBuddy(LE_DesNameFpga);
    CH_Equal_DesName = MakeCheck(panel, QStringLiteral("CH_Equal_DesName"), QT_TR_NOOP("Eq"));
    cluster({LL_DesNameFpga, LE_DesNameFpga, CH_Equal_DesName});
    LL_SignalName = MakeLabel(panel, QStringLiteral("LL_SignalName"), QT_TR_NOOP("SignalName:"));
    LE_SignalName = MakeEdit(panel, QStringLiteral("LE_SignalName"), 89);
    LL_SignalName->setBuddy(LE_SignalName);
    cluster({LL_SignalName, LE_SignalName});
    CH_BezPovtoreniy =
        MakeCheck(panel, QStringLiteral("CH_BezPovtoreniy"), QT_TR_NOOP("BezPovtoreniy"), true);
    CH_DeleteSubStringWhenLoad = MakeCheck(panel, QStringLiteral("CH_DeleteSubStringWhenLoad"),
                                           QT_TR_NOOP("DeleteSubStringWhenLoad"));
    CH_StripSheetPath =
        MakeCheck(panel, QStringLiteral("CH_StripSheetPath"), QT_TR_NOOP("Без пути листа"));
    cluster({CH_BezPovtoreniy});
    cluster({CH_StripSheetPath});
    cluster({CH_DeleteSubStringWhenLoad});
    B_DeleteInBDFStrings = MakeButton(panel, QStringLiteral("B_DeleteInBDFStrings"),
                                      QT_TR_NOOP("DeleteInBDFStrings"), 111);
    cluster({B_DeleteInBDFStrings});
    CH_Delete_Skobki =
        MakeCheck(panel, QStringLiteral("CH_Delete_Skobki"), QT_TR_NOOP("Delete Skobki [ ] "));
    cluster({CH_Delete_Skobki});

    Button1 = MakeButton(panel, QStringLiteral("Button1"),
                         QT_TR_NOOP("Создаем столбец соответсвия в QSF"), 201);
    Button2 = MakeButton(panel, QStringLiteral("Button2"),
                         QT_TR_NOOP("Заменить в QSF File сигналы новыми"), 201);
    Button3 = MakeButton(panel, QStringLiteral("Button3"),
                         QT_TR_NOOP("Полностью автоматизируем процесс"), 201);
    cluster({Button1});
    cluster({Button2});
    cluster({Button3});

    Button6 = MakeButton(panel, QStringLiteral("Button6"),
                         QT_TR_NOOP("Задать Новые Название сигналов в QSF"), 237);
    cluster({Button6});
    LL_AddPinName = MakeLabel(panel, QStringLiteral("LL_AddPinName"), QT_TR_NOOP("Add Pin Name"));
    LE_AddPinName = MakeEdit(panel, QStringLiteral("LE_AddPinName"), 121);
    LL_AddPinName->setBuddy(LE_AddPinName);
    CH_AddPinName = MakeCheck(panel, QStringLiteral("CH_AddPinName"), QT_TR_NOOP("Add Pin Name"));
    cluster({LL_AddPinName, LE_AddPinName, CH_AddPinName});
    CH_RenameEverywhere = MakeCheck(panel, QStringLiteral("CH_RenameEverywhere"),
                                    QT_TR_NOOP("Переименовать во всех назначениях"));
    cluster({CH_RenameEverywhere});

    Button4 = MakeButton(panel, QStringLiteral("Button4"), QT_TR_NOOP("Создать QSF сигналы"), 145);
    cluster({Button4});
    Button5 =
        MakeButton(panel, QStringLiteral("Button5"), QT_TR_NOOP("Создать BDF по QSF таблице"), 172);
    cluster({Button5});
    CH_WithConnects =
        MakeCheck(panel, QStringLiteral("CH_WithConnects"), QT_TR_NOOP("WithConnects"));
    CH_AnyTypePin = MakeCheck(panel, QStringLiteral("CH_AnyTypePin"), QT_TR_NOOP("AnyTypePin"));
    cluster({CH_WithConnects, CH_AnyTypePin});
    CH_Bus = MakeCheck(panel, QStringLiteral("CH_Bus"), QT_TR_NOOP("Bus"));
    CH_DeletesSubStrings =
        MakeCheck(panel, QStringLiteral("CH_DeletesSubStrings"), QT_TR_NOOP("Deletes Strings"));
    CH_DelDiffinBDF =
        MakeCheck(panel, QStringLiteral("CH_DelDiffinBDF"), QT_TR_NOOP("Deletes Diff in BDF"));
    cluster({CH_Bus, CH_DeletesSubStrings, CH_DelDiffinBDF});

    // With the checks: the swap review drawn on the package. Placed where the lines have
    // room at every width, so that the panel takes no extra line.
    B_PackageView = MakeButton(panel, QStringLiteral("B_PackageView"), QT_TR_NOOP("Корпус"), 60);
    cluster({B_PackageView});
    B_ChechDuplicateSignalToOneDevice =
        MakeButton(panel, QStringLiteral("B_ChechDuplicateSignalToOneDevice"),
                   QT_TR_NOOP("Проверить на повторения"), 139);
    cluster({B_ChechDuplicateSignalToOneDevice});
    B_ClearNetTable =
        MakeButton(panel, QStringLiteral("B_ClearNetTable"), QT_TR_NOOP("Clear NetTable"), 105);
    cluster({B_ClearNetTable});
    B_OpenCurDirectory = MakeButton(panel, QStringLiteral("B_OpenCurDirectory"),
                                    QT_TR_NOOP("OpenCurDirectory"), 105);
    cluster({B_OpenCurDirectory});

    // The language of the captions, each named in its own language, and the version.
    CB_Language = new QComboBox(panel);
    CB_Language->setObjectName(QStringLiteral("CB_Language"));
    // Each language under its own name; the item's data is the language.
    for (const auto& [name, language] :
         {std::pair{QStringLiteral("Русский"), pinsync::Language::Russian},
          std::pair{QStringLiteral("English"), pinsync::Language::English}})
        CB_Language->addItem(name, static_cast<int>(language));
    B_About = MakeButton(panel, QStringLiteral("B_About"), QT_TR_NOOP("О программе"), 90);
    cluster({CB_Language, B_About});
    return panel;
}

void TF_Main::FitPathRows()
{
    // The boxes of all three rows start at the same place, after the widest label...
    int labelWidth = 0;
    for (QLabel* label : {L_PathNetList, L_PathQSF, L_PathPinReport}) {
        label->setMinimumWidth(0);
        label->setMaximumWidth(QWIDGETSIZE_MAX);
        labelWidth = std::max(labelWidth, label->sizeHint().width());
    }
    for (QLabel* label : {L_PathNetList, L_PathQSF, L_PathPinReport})
        label->setFixedWidth(labelWidth);
    // ...and end at the same place, where the package data's row has its wider button and,
    // for a pinout of several packages, its package choice.
    int tail = B_CheckSwaps->width();
    if (!CB_PackageVariant->isHidden()) {
        const int spacing = Panel_PinReport->layout()->spacing();
        tail += L_PackageVariant->sizeHint().width() + CB_PackageVariant->sizeHint().width()
                + 2 * spacing;
    }
    for (const auto& [end, load] : m_pathRowEnds)
        end->changeSize(std::max(tail - load->width(), 0), 0, QSizePolicy::Fixed,
                        QSizePolicy::Minimum);
    if (QLayout* layout = L_PathNetList->parentWidget()->layout())
        layout->invalidate();
}

QWidget* TF_Main::BuildPinReportGroup(QWidget* parent)
{
    // The pin report's path row with the swap review, one row of the path block.
    Panel_PinReport = Panel(parent, QStringLiteral("Panel_PinReport"));
    QWidget* group = Panel_PinReport;
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    L_PathPinReport = MakeLabel(group, QStringLiteral("L_PathPinReport"),
                                QT_TR_NOOP("Путь к выводам ПЛИС (.pin, .txt, .csv):"));
    CB_PathPinReport = MakePathBox(group, QStringLiteral("CB_PathPinReport"));
    B_PathPinReport = MakeButton(group, QStringLiteral("B_PathPinReport"), QT_TR_NOOP("..."), 34);
    // The package of a pinout that lists several; shown only for such a file.
    L_PackageVariant =
        MakeLabel(group, QStringLiteral("L_PackageVariant"), QT_TR_NOOP("Корпус ПЛИС:"));
    CB_PackageVariant = new QComboBox(group);
    CB_PackageVariant->setObjectName(QStringLiteral("CB_PackageVariant"));
    CB_PackageVariant->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    L_PackageVariant->setBuddy(CB_PackageVariant);
    L_PackageVariant->hide();
    CB_PackageVariant->hide();
    B_CheckSwaps =
        MakeButton(group, QStringLiteral("B_CheckSwaps"), QT_TR_NOOP("Проверить свопы"), 139);
    CB_PathPinReport->setFixedHeight(B_CheckSwaps->sizeHint().height());
    row->addWidget(L_PathPinReport);
    row->addWidget(CB_PathPinReport, 1);
    row->addWidget(B_PathPinReport);
    row->addWidget(L_PackageVariant);
    row->addWidget(CB_PackageVariant);
    row->addWidget(B_CheckSwaps);
    return group;
}

QWidget* TF_Main::BuildNetPanel()
{
    Panel2 = Panel(Splitter2, QStringLiteral("Panel2"));
    auto* layout = new QVBoxLayout(Panel2);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    GB_AltiumPins = new QGroupBox(Panel2);
    GB_AltiumPins->setObjectName(QStringLiteral("GB_AltiumPins"));
    pinsync::SetUiText(GB_AltiumPins, kUi, QT_TR_NOOP("Таблица из Altium Net List"));
    auto* boxLayout = new QVBoxLayout(GB_AltiumPins);
    boxLayout->setContentsMargins(2, 2, 2, 2);
    SG_Pins = new pinsync::PinTableView(GB_AltiumPins);
    SG_Pins->setObjectName(QStringLiteral("SG_Pins"));
    m_netModel = new pinsync::PinTableModel(NetTable(), this);
    m_netModel->setObjectName(QStringLiteral("SG_PinsModel"));
    SG_Pins->SetPinModel(m_netModel);
    boxLayout->addWidget(SG_Pins);
    L_NameNetTableFile = MakeLabel(GB_AltiumPins, QStringLiteral("L_NameNetTableFile"));
    PlaceNameLabel(GB_AltiumPins, L_NameNetTableFile, 152);

    layout->addWidget(GB_AltiumPins, 1);
    layout->addWidget(BuildFindBar());
    Panel2->installEventFilter(this);
    SG_Pins->installEventFilter(this);
    return Panel2;
}

QWidget* TF_Main::BuildFindBar()
{
    Panel6 = Panel(Panel2, QStringLiteral("Panel6"));
    Panel6->setFixedHeight(41);
    auto* layout = new QHBoxLayout(Panel6);
    layout->setContentsMargins(12, 2, 8, 2);
    LT_CountNets =
        MakeLabel(Panel6, QStringLiteral("LT_CountNets"), QT_TR_NOOP("Количество строк:"));
    L_CountNets = MakeLabel(Panel6, QStringLiteral("L_CountNets"));
    L_CountNets->setMinimumWidth(55);
    layout->addWidget(LT_CountNets);
    layout->addWidget(L_CountNets);
    // Everything from here on keeps its distance to the right edge.
    layout->addStretch(1);

    auto* findTables = new QVBoxLayout;
    findTables->setSpacing(0);
    CH_NetFind = MakeCheck(Panel6, QStringLiteral("CH_NetFind"), QT_TR_NOOP("NetFind"));
    CH_QSF_Find = MakeCheck(Panel6, QStringLiteral("CH_QSF_Find"), QT_TR_NOOP("QSF File"));
    findTables->addWidget(CH_NetFind);
    findTables->addWidget(CH_QSF_Find);
    layout->addLayout(findTables);
    Label10 = MakeLabel(Panel6, QStringLiteral("Label10"),
                        QT_TR_NOOP("Поиск по элементам списка смежности:"));
    Label10->setWordWrap(true);
    Label10->setFixedWidth(108);
    layout->addWidget(Label10);
    E_Find = new QLineEdit(Panel6);
    E_Find->setObjectName(QStringLiteral("E_Find"));
    E_Find->setFixedWidth(185);
    layout->addWidget(E_Find);
    B_Find = MakeButton(Panel6, QStringLiteral("B_Find"), QT_TR_NOOP("Поиск"), 50);
    B_FindMoveDown = MakeButton(Panel6, QStringLiteral("B_FindMoveDown"), nullptr, 38);
    B_FindMoveDown->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    B_FindMove = MakeButton(Panel6, QStringLiteral("B_FindMove"), nullptr, 38);
    B_FindMove->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    layout->addWidget(B_Find);
    layout->addWidget(B_FindMoveDown);
    layout->addWidget(B_FindMove);
    return Panel6;
}

QWidget* TF_Main::BuildQsfPanel()
{
    Panel4 = Panel(Splitter2, QStringLiteral("Panel4"));
    auto* layout = new QVBoxLayout(Panel4);
    layout->setContentsMargins(0, 0, 0, 0);
    GB_QSF = new QGroupBox(Panel4);
    GB_QSF->setObjectName(QStringLiteral("GB_QSF"));
    pinsync::SetUiText(GB_QSF, kUi, QT_TR_NOOP("Таблица из Quartus QSF файл"));
    auto* boxLayout = new QVBoxLayout(GB_QSF);
    boxLayout->setContentsMargins(2, 2, 2, 2);
    SG_QSF_Pins = new pinsync::PinTableView(GB_QSF);
    SG_QSF_Pins->setObjectName(QStringLiteral("SG_QSF_Pins"));
    m_qsfModel = new pinsync::PinTableModel(QsfTable(), this);
    m_qsfModel->setObjectName(QStringLiteral("SG_QSF_PinsModel"));
    SG_QSF_Pins->SetPinModel(m_qsfModel);
    boxLayout->addWidget(SG_QSF_Pins);
    L_NameQSFTabelFile = MakeLabel(GB_QSF, QStringLiteral("L_NameQSFTabelFile"));
    PlaceNameLabel(GB_QSF, L_NameQSFTabelFile, 176);
    layout->addWidget(GB_QSF);
    Panel4->installEventFilter(this);
    SG_QSF_Pins->installEventFilter(this);
    return Panel4;
}

void TF_Main::BuildPopupMenu()
{
    PM_QSF_File = new pinsync::ShortcutsMenu(this);
    PM_QSF_File->setObjectName(QStringLiteral("PM_QSF_File"));
    auto item = [](QMenu* menu, const QString& name, const char* caption) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(name);
        pinsync::SetUiText(action, kUi, caption);
        return action;
    };
    BDFFile1 =
        item(PM_QSF_File, QStringLiteral("BDFFile1"), QT_TR_NOOP("Создать BDF File с пинами"));
    PM_QSF_File->addSeparator();
    IM_DeleteRow = item(PM_QSF_File, QStringLiteral("IM_DeleteRow"), QT_TR_NOOP("Удалить строки"));
    PM_QSF_File->addSeparator();
    IM_SaveTables = item(PM_QSF_File, QStringLiteral("IM_SaveTables"),
                         QT_TR_NOOP("Сохранить таблицу в TLB  файла"));
    IM_LoadTables = item(PM_QSF_File, QStringLiteral("IM_LoadTables"),
                         QT_TR_NOOP("Загрузить таблицу из  TBL файла"));
    PM_QSF_File->addSeparator();
    MI_SaveInClibrd = item(PM_QSF_File, QStringLiteral("MI_SaveInClibrd"),
                           QT_TR_NOOP("Сохранить в Буфер обмена"));
    MI_LoadFormClibrd = item(PM_QSF_File, QStringLiteral("MI_LoadFormClibrd"),
                             QT_TR_NOOP("Вставить из буфера обмена"));
    PM_QSF_File->addSeparator();
    N2 = PM_QSF_File->addMenu(QString());
    N2->setObjectName(QStringLiteral("N2"));
    pinsync::SetUiText(N2, kUi, QT_TR_NOOP("Задать тип пина"));
    N2->menuAction()->setObjectName(QStringLiteral("N2"));
    MI_Type_Input = item(N2, QStringLiteral("MI_Type_Input"), QT_TR_NOOP("Input"));
    MI_Type_Output = item(N2, QStringLiteral("MI_Type_Output"), QT_TR_NOOP("Output"));
    MI_Type_Bidir = item(N2, QStringLiteral("MI_Type_Bidir"), QT_TR_NOOP("Bidir"));
    Non1 = item(N2, QStringLiteral("Non1"), QT_TR_NOOP("Non"));
    for (const auto& [typeItem, tag] : {std::pair{MI_Type_Input, pinsync::PinTypeTag::Input},
                                        std::pair{MI_Type_Output, pinsync::PinTypeTag::Output},
                                        std::pair{MI_Type_Bidir, pinsync::PinTypeTag::Bidir},
                                        std::pair{Non1, pinsync::PinTypeTag::Non}})
        typeItem->setData(static_cast<int>(tag));
}

void TF_Main::PlaceNameLabel(QGroupBox* box, QLabel* label, int designX)
{
    // On the group box's caption line, right after the caption whatever the font.
    const int afterCaption = box->fontMetrics().horizontalAdvance(box->title()) + 20;
    label->setAutoFillBackground(true);
    label->move(std::max(designX, afterCaption), 0);
    label->adjustSize();
}

void TF_Main::SetNameLabel(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}
