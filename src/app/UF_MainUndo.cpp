// Undo and redo of the commands that change the tables: the window's actions A_Undo and
// A_Redo (also in the tables' popup menu) over one stack, which RunCommand fills with a
// step per command that changed a cell.
#include "UF_Main.h"

#include "PinTableModel.h"
#include "TableUndo.h"
#include "UiText.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>

// The window as the undo steps see it.
class TF_Main::UndoTarget : public pinsync::TableUndoTarget {
public:
    explicit UndoTarget(TF_Main& window) : m_window(window) {}

    pinsync::PinTable& UndoNetTable() override { return m_window.m_netTable; }
    pinsync::PinTable& UndoQsfTable() override { return m_window.m_qsfTable; }

    pinsync::TableCaptions Captions() const override
    {
        return {m_window.L_NameNetTableFile->text(), m_window.L_CountNets->text(),
                m_window.L_NameQSFTabelFile->text(), m_window.m_ioStandards};
    }

    void RestoreCaptions(const pinsync::TableCaptions& captions) override
    {
        m_window.SetNameLabel(m_window.L_NameNetTableFile, captions.netFileName);
        m_window.L_CountNets->setText(captions.netCount);
        m_window.SetNameLabel(m_window.L_NameQSFTabelFile, captions.qsfFileName);
        m_window.m_ioStandards = captions.ioStandards;
    }

    // The views learn the new row counts before the columns are fitted to them.
    void TablesRestored(bool net, bool qsf) override
    {
        if (net) {
            m_window.RefreshNetTable();
            m_window.Panel2Resize();
        }
        if (qsf) {
            m_window.RefreshQsfTable();
            m_window.Panel4Resize();
        }
    }

private:
    TF_Main& m_window;
};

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

pinsync::TableHistory& TF_Main::History() noexcept
{
    return *m_history;
}

void TF_Main::ConnectUndoCommands()
{
    m_undoTarget = std::make_unique<UndoTarget>(*this);
    m_history = std::make_unique<pinsync::TableHistory>(*m_undoTarget);
    QUndoStack& stack = m_history->Stack();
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
    ShowStepToolTip(A_Undo, m_history->Stack().undoText());
    ShowStepToolTip(A_Redo, m_history->Stack().redoText());
}

// Only between commands: a step undone inside another command would be taken for its work.
void TF_Main::A_UndoClick()
{
    if (m_commandDepth > 0)
        return;
    RunCommand([this] { m_history->Undo(); });
}

void TF_Main::A_RedoClick()
{
    if (m_commandDepth > 0)
        return;
    RunCommand([this] { m_history->Redo(); });
}
