#pragma once

// The netlist tests' options for every node, and a read of a fixture.

#include "core/PinTable.h"
#include "core/TextFile.h"
#include "formats/netlist/NetListReader.h"

#include "TableBuilders.h"
#include "TestSupport.h"

namespace pinsync::test {

// Every node of every net: no filter, a row per node.
inline NetListOptions AllNodes()
{
    NetListOptions options;
    options.designatorFilter = QStringLiteral("*");
    options.withoutRepeats = false;
    return options;
}

inline PinTable ReadFixture(const QString& relative, const NetListOptions& options)
{
    PinTable table = EmptyNetTable();
    const QString path = DataPath(relative);
    ReadNetList(LoadLines(path).lines, path, options, table);
    return table;
}

} // namespace pinsync::test
