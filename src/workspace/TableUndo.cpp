#include "workspace/TableUndo.h"

#include <QCoreApplication>
#include <QUndoCommand>
#include <QUndoStack>

#include <optional>
#include <utility>

namespace pinsync {

QString TableStepText(const QString& stepText)
{
    return QCoreApplication::translate("pinsync::TableStep", stepText.toUtf8().constData());
}

namespace {

// One command's changes. Undo and redo are the same exchange of the kept cells with the
// tables' (each delta then points the other way); only the captions differ by direction.
// The stack's redo at the push finds the tables already changed and does nothing.
class TableStep : public QUndoCommand {
public:
    TableStep(TableUndoTarget& target, TableDelta net, TableDelta qsf,
              std::optional<std::pair<TableCaptions, TableCaptions>> captions)
        : m_target(target), m_net(std::move(net)), m_qsf(std::move(qsf)),
          m_captions(std::move(captions))
    {
        // The source text: the window shows it in its language (TableStepText).
        if (m_net.IsEmpty())
            setText(QString::fromUtf8(QT_TRANSLATE_NOOP("pinsync::TableStep", "таблица QSF")));
        else if (m_qsf.IsEmpty())
            setText(QString::fromUtf8(QT_TRANSLATE_NOOP("pinsync::TableStep", "таблица цепей")));
        else
            setText(QString::fromUtf8(QT_TRANSLATE_NOOP("pinsync::TableStep", "обе таблицы")));
    }

    void undo() override { Exchange(true); }

    void redo() override
    {
        if (m_pushed) {
            m_pushed = false;
            return;
        }
        Exchange(false);
    }

private:
    void Exchange(bool undo)
    {
        m_net.Swap(m_target.UndoNetTable());
        m_qsf.Swap(m_target.UndoQsfTable());
        if (m_captions)
            m_target.RestoreCaptions(undo ? m_captions->first : m_captions->second);
        m_target.TablesRestored(!m_net.IsEmpty(), !m_qsf.IsEmpty());
    }

    TableUndoTarget& m_target;
    TableDelta m_net;
    TableDelta m_qsf;
    // Before and after, when the command changed them.
    std::optional<std::pair<TableCaptions, TableCaptions>> m_captions;
    bool m_pushed = true;
};

} // namespace

TableHistory::TableHistory(TableUndoTarget& target)
    : m_target(target), m_stack(std::make_unique<QUndoStack>())
{
    m_stack->setUndoLimit(kUndoLimit);
}

TableHistory::~TableHistory() = default;

TableHistory::Before TableHistory::Take() const
{
    return {m_target.UndoNetTable(), m_target.UndoQsfTable(), m_target.Captions(), m_replays};
}

void TableHistory::Record(Before before) noexcept
{
    if (before.replays != m_replays)
        return;
    try {
        TableDelta net = TableDelta::Between(before.net, m_target.UndoNetTable());
        TableDelta qsf = TableDelta::Between(before.qsf, m_target.UndoQsfTable());
        if (net.IsEmpty() && qsf.IsEmpty())
            return;
        std::optional<std::pair<TableCaptions, TableCaptions>> captions;
        TableCaptions after = m_target.Captions();
        if (!(after == before.captions))
            captions.emplace(std::move(before.captions), std::move(after));
        m_stack->push(new TableStep(m_target, std::move(net), std::move(qsf), std::move(captions)));
    } catch (...) {
        m_stack->clear();
    }
}

void TableHistory::Undo()
{
    Replay(Move::Undo);
}

void TableHistory::Redo()
{
    Replay(Move::Redo);
}

void TableHistory::Replay(Move move)
{
    ++m_replays;
    try {
        if (move == Move::Undo)
            m_stack->undo();
        else
            m_stack->redo();
    } catch (...) {
        m_stack->clear();
        throw;
    }
}

} // namespace pinsync
