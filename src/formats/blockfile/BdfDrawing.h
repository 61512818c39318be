#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

namespace pinsync {

// What a block design file draws, in the diagram's coordinates, as far as the drawing of
// a generated document needs it: pin symbols and connectors. Coordinates that the file
// gives relative to a pin are made absolute.
enum class BdfPinKind { Input, Output, Bidir, Other };

struct BdfLine {
    QPointF from;
    QPointF to;
};

struct BdfText {
    QString text;
    QRectF rect;        // as written; its corners may come in either order
    bool small = false; // a font_size is given: the symbol's kind label ("INPUT", "VCC")
};

struct BdfPin {
    BdfPinKind kind = BdfPinKind::Other;
    QString direction;          // the word in the file: "input", "output", "bidir", ...
    QRectF rect;                // the symbol's box
    QPointF attachment;         // (pt ..): where a wire meets the symbol
    std::vector<BdfText> texts; // the kind label, the name, further labels
    std::vector<BdfLine> lines; // the symbol's outline
    QString name;               // the first text that is not a kind label
};

struct BdfConnector {
    std::vector<QPointF> points;
    BdfText label; // empty text when the connector has none
    bool bus = false;
};

struct BdfDrawing {
    std::vector<BdfPin> pins;
    std::vector<BdfConnector> connectors;

    // The box around every symbol, wire and label; empty for a drawing without any.
    QRectF Bounds() const;
};

// Reads the pins and connectors of a block design text. The text is read as nested
// parenthesised lists of words, numbers and quoted strings; other elements are skipped,
// broken or unbalanced input gives what could be read. Never fails.
BdfDrawing ReadBdfDrawing(const QString& text);

} // namespace pinsync
