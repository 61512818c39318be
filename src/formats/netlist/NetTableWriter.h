#pragma once

#include "core/PinTable.h"
#include "formats/netlist/NetListOptions.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace pinsync {

// The one place where the netlist options act, so every dialect fills the net table alike.
// A reader announces each net with BeginNet and hands over its nodes one by one; the writer
// applies the designator filter and "Eq", the one-row-per-net rule, the sheet path and the
// deletion list, and appends the rows. Views passed in must stay valid until the next
// BeginNet (the reader's lines, or a buffer the reader keeps for the net).
class NetTableWriter {
public:
    NetTableWriter(const NetListOptions& options, PinTable& table);

    // The part (value) of a component, shown in "Part Name" of its rows.
    void AddPart(QStringView designator, QStringView part);
    // A parts-list entry whose designator is glued to the end of a longer text (a fixed-width
    // column that overflowed): a designator not found otherwise is looked for at the end of
    // such texts.
    void AddPartOfTail(QStringView text, QStringView part);

    // The designator filter: filterText must start with the filter (any text is accepted
    // when the filter holds "*"), and with "Eq" the designator must equal it. The Tango
    // reader compares the whole node line; the other dialects the designator itself.
    bool Accepts(QStringView filterText, QStringView designator) const;

    // Starts the next net; name is the net's name as the file gives it.
    void BeginNet(QStringView name);
    // The repeat rule: while "BezPovtoreniy" is on a net gives one row, its first accepted
    // node, and a net without a name none. Returns whether the next row may be written and
    // counts it as written.
    bool TakeRow();

    // One node of the current net, through the filter and the repeat rule: designator, pin,
    // the component's part, and the pin's description and type where the dialect gives them.
    void AddNode(QStringView designator, QStringView pin, QStringView description = {},
                 QStringView type = {});
    // The same for a dialect that names the part at each node.
    void AddNodeOfPart(QStringView designator, QStringView pin, QStringView part);

    // A Tango row: the node line's items fill the columns from "Designator" on by the row
    // filling rule (an empty item is stored as a single blank); items past the last column
    // are dropped.
    void AppendItems(const std::vector<QStringView>& items);

    // The text of the row-count label.
    QString CountText() const;

    // How the net's name is shown: without its sheet path when that option is on, then
    // without the deletion list's substrings when that option is on.
    static QString ShownName(QStringView name, const NetListOptions& options);
    // ShownName as a view of name, or of changed when the deletion list changes it, so that
    // a name left as it is costs no copy.
    static QStringView ShownNameIn(QStringView name, const NetListOptions& options,
                                   QString& changed);

private:
    // Appends a row: its number, the net's name as it is (the row filling rule would store
    // an empty name as a blank), and the cells given.
    void Append(QStringView designator, QStringView pin, QStringView part, QStringView description,
                QStringView type);
    // The current net's name as shown: a view of the name, or of m_signal when the deletion
    // list changed it.
    QStringView Signal();
    QString PartOf(const QString& designator);

    const NetListOptions& m_options;
    PinTable& m_table;
    QStringView m_name;
    QString m_signal;
    QStringView m_signalView;
    bool m_signalReady = false;
    bool m_netHasRow = false;
    bool m_filterHasStar;
    QHash<QString, QString> m_partOfDesignator;
    struct TailPart {
        QString text;
        QString part;
    };
    std::vector<TailPart> m_tailParts;
    // The parts by every short tail of the texts above, made at the first designator that
    // is not found otherwise.
    QHash<QString, QString> m_partsByTail;
    bool m_tailIndexReady = false;
    // The last designator of AddNode and its part.
    QString m_designator;
    QString m_designatorPart;
    bool m_designatorCached = false;
};

} // namespace pinsync
