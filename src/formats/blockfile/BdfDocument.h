#pragma once

#include "core/PinTable.h"
#include "core/TableColumns.h"
#include "core/TextMeasure.h"

#include <QString>
#include <QStringList>

namespace pinsync {

// How BuildBdf reads its table.
enum class BdfMode {
    NetTable,   // filtering, substring deletion, buses
    QsfTable,   // every named row, slot = row number
    HeaderOnly, // no pin blocks: the header alone
};

// The generation's settings, taken from the main window's controls at the click.
struct BdfOptions {
    int typeColumn = kNetTypeColumn;   // "Type Pin" of the net table or of the QSF table
    int nameColumn = kNetSignalColumn; // the name column the command chose
    BdfMode mode = BdfMode::NetTable;
    bool bus = false;                // CH_Bus: gather numbered runs into bus pins
    bool deleteSubStrings = false;   // CH_DeletesSubStrings
    QStringList deletionList;        // lines of the deletion-list window
    bool deleteDifferential = false; // CH_DelDiffinBDF: leave out names ending in "_N"
    bool withConnects = false;       // CH_WithConnects
    bool anyTypePin = false;         // CH_AnyTypePin: an unknown type word draws an input
    bool addPinName = false;         // CH_AddPinName
    QString pinNamePrefix;           // LE_AddPinName, put before every single pin's name
};

// A generated block diagram: item 0 is the header, every further item one pin block (a
// bus block, or the empty text for a row whose type draws nothing).
struct BdfDocument {
    QStringList items;

    // The items joined, each followed by CR LF.
    QString Text() const;
};

// The fixed 22 lines that open every generated diagram, each followed by CR LF.
QString BdfHeader();

// The pin type code of a type word, compared in lower case: "input" 0, "output" 1,
// "bidir" 2, "non" 3, the last of these found in the word winning. A word with none of
// them gives 0 when anyType is set, else 3.
int PinTypeCode(const QString& typeWord, bool anyType);

// The decimal digits that end a name, never including its first character: "DATA12" gives
// "DATA" and "12", "123" gives "1" and "23"; "CLK" and one-character names give none.
struct TrailingDigits {
    bool found = false;
    QString base;
    QString digits; // leading zeros kept
};
TrailingDigits SplitTrailingDigits(const QString& name);

// Turns the table into a diagram, one block per row below the header, 32 units apart. In
// net-table mode a run of names that share a base and end in digits ("DATA0", "DATA1", ...)
// becomes one bus pin "DATA[0..1]" when options.bus is set. Throws "'%s' is not a valid
// integer value" for a bus number beyond 32 bits; nothing is returned then.
BdfDocument BuildBdf(const PinTable& table, const BdfOptions& options, const TextMeasure& measure);

// The rows of the table that can give a pin symbol: a name and a pin type other than "non"
// (PinTypeCode below 3, so an empty or unknown type counts only with anyTypePin). None
// means a diagram without a single pin.
int PinSymbolRows(const PinTable& table, const BdfOptions& options);

} // namespace pinsync
