#include "formats/netlist/TakenDesignators.h"

#include "core/TableColumns.h"

#include <QCoreApplication>
#include <QSet>

namespace pinsync {

namespace {

// The most designators the line names; the count says how many there are in all.
constexpr qsizetype kNamedDesignators = 12;

} // namespace

QStringList TakenDesignators(const PinTable& netTable)
{
    QStringList taken;
    QSet<QString> seen;
    // Row 0 is the header and the last row the blank append row.
    for (int row = 1; row + 1 < netTable.RowCount(); ++row) {
        const QString& designator = netTable.Cell(kNetDesignatorColumn, row);
        if (PinTable::IsBlank(designator) || seen.contains(designator))
            continue;
        seen.insert(designator);
        taken.append(designator);
    }
    return taken;
}

QString SeveralDesignatorsNote(const NetListOptions& options, const QStringList& taken)
{
    const QString& filter = options.designatorFilter;
    if (options.equalDesignator || filter.isEmpty() || filter.contains(u'*') || taken.size() < 2)
        return QString();
    QString named = taken.mid(0, kNamedDesignators).join(QStringLiteral(", "));
    if (taken.size() > kNamedDesignators)
        named += QStringLiteral(", …");
    return QCoreApplication::translate("pinsync::NetList",
                                       "DesNameFpga «%1» без Eq взял несколько компонентов (%2): "
                                       "%3 — отметьте Eq, чтобы взять только %1.")
        .arg(filter, QString::number(taken.size()), named);
}

} // namespace pinsync
