#pragma once

// One board written in every netlist dialect, for the tests that read them all back.

#include "formats/netlist/NetListReader.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pinsync::test {

struct BoardPart {
    QString designator;
    QString footprint;
    QString part;
};

struct BoardNode {
    QString designator;
    QString pin;
};

struct BoardNet {
    QString name;
    std::vector<BoardNode> nodes;
};

// Names carry no blanks (OrCAD PCB II separates its words by blanks) and parts no "-"
// (Tango reads every "-" of a node line as a separator).
struct Board {
    std::vector<BoardPart> parts;
    std::vector<BoardNet> nets;
    std::vector<BoardNode> unconnected; // pins on no net
};

// The board in the order every dialect gives it back: each net's nodes by the order of their
// parts, the nets by the part of their first node. OrCAD PCB II lists a board part by part,
// and its rows come back net by net in that order.
Board InReadingOrder(Board board);

// The board written in a dialect. Tango node lines carry the part as their third item, which
// the Tango reader shows as "Part Name".
QStringList WriteBoard(const Board& board, NetListDialect dialect);
QStringList WriteKiCadBoard(const Board& board, bool versionE);

} // namespace pinsync::test
