// Undo and redo of the commands that change the tables: the window's actions A_Undo and
// A_Redo (also in the tables' popup menu) over one stack, which RunCommand fills with a
// step per command that changed a cell.
#include "UF_Main.h"

#include "PinTableModel.h"
#include "UiText.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QUndoStack>

namespace {

constexpr char kStepTip[] = "pinsync_stepTip";

// "Отменить: таблица QSF": the item's caption and what its step changes, both in the
// current language (a step's text is its untranslated source); with no step, what the
// item does.
void ShowStepToolTip(QAction* action, const QString& stepText)
{
    const QString caption = action->text().section(u'\t', 0, 0);
    action->setToolTip(stepText.isEmpty()
                           ? QCoreApplication::translate(
                               "TF_Main", action->property(kStepTip).toByteArray().constData())
                           : caption + QStringLiteral(": ") + pinsync::TableStepText(stepText));
}

// An item of the window and of the popup menu, enabled while its stack can take the step;
// its tip names what the step changes.
QAction* MakeStepAction(TF_Main& window, QUndoStack& stack, const QString& name,
                        const char* caption, const char* tip, const QList<QKeySequence>& keys,
                        bool undo)
{
    auto* action = new QAction(&window);
    action->setObjectName(name);
    pinsync::SetUiText(action, "TF_Main", caption);
    action->setProperty(kStepTip, QByteArray(tip));
    action->setShortcuts(keys);
    // The popup menu names every key of the item.
    action->setShortcutVisibleInContextMenu(true);
    action->setEnabled(false);
    ShowStepToolTip(action, QString());
    const auto stepChanged = [action](const QString& stepText) {
        ShowStepToolTip(action, stepText);
    };
    if (undo) {
        QObject::connect(&stack, &QUndoStack::canUndoChanged, action, &QAction::setEnabled);
        QObject::connect(&stack, &QUndoStack::undoTextChanged, action, stepChanged);
    } else {
        QObject::connect(&stack, &QUndoStack::canRedoChanged, action, &QAction::setEnabled);
        QObject::connect(&stack, &QUndoStack::redoTextChanged, action, stepChanged);
    }
    window.addAction(action);
    return action;
}

// The system's redo keys, and Ctrl+Y wherever the system has another: users of both
// kinds of system press theirs.
QList<QKeySequence> RedoKeys()
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    const QKeySequence ctrlY(Qt::CTRL | Qt::Key_Y);
    if (!keys.contains(ctrlY))
        keys.append(ctrlY);
    return keys;
}

} // namespace

void TF_Main::ConnectUndoCommands()
{
    QUndoStack& stack = History().Stack();
    A_Undo = MakeStepAction(
        *this, stack, QStringLiteral("A_Undo"), QT_TR_NOOP("Отменить"),
        QT_TR_NOOP("Отменить последнюю команду, изменившую таблицы (хранятся 100 шагов)"),
        QKeySequence::keyBindings(QKeySequence::Undo), true);
    A_Redo = MakeStepAction(*this, stack, QStringLiteral("A_Redo"), QT_TR_NOOP("Повторить"),
                            QT_TR_NOOP("Вернуть отменённую команду"), RedoKeys(), false);
    PM_QSF_File->addSeparator();
    PM_QSF_File->addAction(A_Undo);
    PM_QSF_File->addAction(A_Redo);
    connect(A_Undo, &QAction::triggered, this, &TF_Main::A_UndoClick);
    connect(A_Redo, &QAction::triggered, this, &TF_Main::A_RedoClick);
}

void TF_Main::RetranslateUndoTips()
{
    ShowStepToolTip(A_Undo, History().Stack().undoText());
    ShowStepToolTip(A_Redo, History().Stack().redoText());
}

// Only between commands: a step undone inside another command would be taken for its work.
void TF_Main::A_UndoClick()
{
    if (m_workspace->CommandRunning())
        return;
    RunCommand([this] { History().Undo(); });
}

void TF_Main::A_RedoClick()
{
    if (m_workspace->CommandRunning())
        return;
    RunCommand([this] { History().Redo(); });
}
