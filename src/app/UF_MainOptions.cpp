// options.ini beside the executable: the window's place, the QSF panel's height, the path
// histories, two edits and the check boxes, one section per control; then the pin
// report's path box and the language.
#include "UF_Main.h"

#include "WindowSupport.h"

#include "core/U_parsstrings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSplitter>

#include <algorithm>
#include <array>

namespace {

const QString kMainSection = QStringLiteral("F_Main");
const QString kTop = QStringLiteral("F_Main->Top");
const QString kLeft = QStringLiteral("F_Main->Left");
const QString kWidth = QStringLiteral("F_Main->Width");
const QString kHeight = QStringLiteral("F_Main->Height");
const QString kPanel4Height = QStringLiteral("Panel4->Height "); // the key ends with a blank
const QString kQsfSection = QStringLiteral("CB_PathQSF");
const QString kNetListSection = QStringLiteral("CB_PathNetList");
const QString kPinReportSection = QStringLiteral("CB_PathPinReport");
const QString kLanguageSection = QStringLiteral("CB_Language");
const QString kCountItems = QStringLiteral("CountItems");
const QString kItemIndex = QStringLiteral("ItemIndex");
const QString kBoxText = QStringLiteral("-1");
const QString kText = QStringLiteral("Text");

constexpr int kDefaultLeft = 200;
constexpr int kDefaultTop = 200;
constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 600;
constexpr int kDefaultPanel4Height = 100;

// The index of the item the box shows: the selected item while the text is still its
// text, otherwise the first item equal to the text, or -1 when the text (typed by the
// user) is in no item.
int ShownItemIndex(const QComboBox& box)
{
    const QString text = box.currentText();
    const int current = box.currentIndex();
    if (current >= 0 && box.itemText(current) == text)
        return current;
    return box.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// Items from the file, then the selection. The netlist and pin-report boxes keep their text
// (under "-1"): it stays when no item is selected. An index that names no other item
// leaves the box empty.
void RestorePathBox(QComboBox& box, const pinsync::IniSnapshot& ini, const QString& section,
                    bool keepsText)
{
    const QSignalBlocker blocker(&box);
    // A damaged count cannot make the box read more items than the section holds.
    // A history of an earlier version may be longer than the limit.
    const int count =
        std::clamp(ini.ReadInteger(section, kCountItems, 0), 0,
                   std::min(ini.EntryCount(section), static_cast<int>(pinsync::kHistoryLimit)));
    const QString text = keepsText ? ini.ReadString(section, kBoxText, QString()) : QString();
    QStringList items;
    items.reserve(count);
    for (int i = 0; i < count; ++i)
        items.append(ini.ReadString(section, pinsync::NumberToText(i), QString()));
    box.clear();
    box.addItems(items);
    const int index = ini.ReadInteger(section, kItemIndex, 0);
    if (index >= 0 && index < box.count()) {
        box.setCurrentIndex(index);
        return;
    }
    box.setCurrentIndex(-1);
    box.setEditText(index == -1 ? text : QString());
}

// At most the history's limit of items is kept; a selection past them keeps its text only.
void SavePathBox(pinsync::IniBatch& ini, const QComboBox& box, const QString& section,
                 bool keepsText)
{
    const int count = std::min(box.count(), static_cast<int>(pinsync::kHistoryLimit));
    const int shown = ShownItemIndex(box);
    ini.WriteInteger(section, kCountItems, count);
    ini.WriteInteger(section, kItemIndex, shown < count ? shown : -1);
    if (keepsText)
        ini.WriteString(section, kBoxText, box.currentText());
    for (int i = 0; i < count; ++i)
        ini.WriteString(section, pinsync::NumberToText(i), box.itemText(i));
}

// The check boxes kept in the file, in the file's order.
std::array<QCheckBox*, 14> SavedCheckBoxes(const TF_Main& window)
{
    return {window.CH_BezPovtoreniy,     window.CH_Bus,
            window.CH_DeletesSubStrings, window.CH_Equal_DesName,
            window.CH_DelDiffinBDF,      window.CH_WithConnects,
            window.CH_AnyTypePin,        window.CH_DeleteSubStringWhenLoad,
            window.CH_NetFind,           window.CH_QSF_Find,
            window.CH_AddPinName,        window.CH_Delete_Skobki,
            window.CH_RenameEverywhere,  window.CH_StripSheetPath};
}

} // namespace

void TF_Main::LoadOptions()
{
    const pinsync::IniSnapshot ini = m_options.Read();
    ApplyWindowPlacement(ini.ReadInteger(kMainSection, kLeft, kDefaultLeft),
                         ini.ReadInteger(kMainSection, kTop, kDefaultTop),
                         ini.ReadInteger(kMainSection, kWidth, kDefaultWidth),
                         ini.ReadInteger(kMainSection, kHeight, kDefaultHeight));
    RestorePathBox(*CB_PathQSF, ini, kQsfSection, false);
    RestorePathBox(*CB_PathNetList, ini, kNetListSection, true);
    SetPanel4Height(ini.ReadInteger(kMainSection, kPanel4Height, kDefaultPanel4Height));
    for (QLineEdit* edit : {LE_DesNameFpga, LE_AddPinName})
        edit->setText(ini.ReadString(edit->objectName(), kText, QString()));
    for (QCheckBox* check : SavedCheckBoxes(*this))
        check->setChecked(ini.ReadBool(check->objectName(), kText, check == CH_BezPovtoreniy));
    // Entries added since the described file keep to its end.
    RestorePathBox(*CB_PathPinReport, ini, kPinReportSection, true);
    // The chosen package stands alone until the file is read again and lists its packages.
    const QString package = ini.ReadString(CB_PackageVariant->objectName(), kText, QString());
    CB_PackageVariant->clear();
    if (!package.isEmpty()) {
        CB_PackageVariant->addItem(package);
        L_PackageVariant->show();
        CB_PackageVariant->show();
    }
    FitPathRows();
    // Russian unless the file names another language the program knows.
    SetLanguage(pinsync::LanguageOfCode(ini.ReadString(kLanguageSection, kText, QString()))
                    .value_or(pinsync::Language::Russian));
}

void TF_Main::SaveOptions()
{
    // Every entry in one write of the file.
    pinsync::IniBatch ini;
    // A maximised or minimised window keeps the place it returns to.
    const bool normal =
        (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) == 0;
    const QRect placement = normal ? QRect(pos(), size()) : normalGeometry();
    ini.WriteInteger(kMainSection, kTop, placement.top());
    ini.WriteInteger(kMainSection, kLeft, placement.left());
    ini.WriteInteger(kMainSection, kWidth, placement.width());
    ini.WriteInteger(kMainSection, kHeight, placement.height());
    SavePathBox(ini, *CB_PathQSF, kQsfSection, false);
    SavePathBox(ini, *CB_PathNetList, kNetListSection, true);
    ini.WriteInteger(kMainSection, kPanel4Height, Panel4Height());
    for (const QLineEdit* edit : {LE_DesNameFpga, LE_AddPinName})
        ini.WriteString(edit->objectName(), kText, edit->text());
    for (const QCheckBox* check : SavedCheckBoxes(*this))
        ini.WriteBool(check->objectName(), kText, check->isChecked());
    SavePathBox(ini, *CB_PathPinReport, kPinReportSection, true);
    if (!CB_PackageVariant->currentText().isEmpty())
        ini.WriteString(CB_PackageVariant->objectName(), kText, CB_PackageVariant->currentText());
    ini.WriteString(kLanguageSection, kText, pinsync::LanguageCode(ChosenLanguage()));
    m_options.Write(ini);
}

void TF_Main::ApplyWindowPlacement(int left, int top, int width, int height)
{
    // A size of nothing from a damaged file is the default size; the rest of a damaged or
    // foreign place (a monitor unplugged since, a larger screen) the screen's fit mends.
    constexpr int kFarthest = 32767;
    pinsync::PlaceOnScreen(*this, QRect(std::clamp(left, -kFarthest, kFarthest),
                                        std::clamp(top, -kFarthest, kFarthest),
                                        width > 0 ? std::min(width, kFarthest) : kDefaultWidth,
                                        height > 0 ? std::min(height, kFarthest) : kDefaultHeight));
}

void TF_Main::SetPanel4Height(int height)
{
    m_panel4Height = std::max(height, 0);
    Splitter2->setSizes({std::max(Splitter2->height() - m_panel4Height, 1), m_panel4Height});
}

int TF_Main::Panel4Height() const
{
    return Panel4->isVisible() ? Panel4->height() : m_panel4Height;
}
