#pragma once

#include "formats/constraints/ConstraintDocument.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace pinsync {

// What a pin-assignment dialect brings to the shared reading and writing: its reader, how a
// new name or pin is written in place of a token, and the statement of a fresh assignment.
struct ConstraintGrammar {
    // The dialect's name in messages ("XDC").
    const char* name = "";
    // Reads a whole text, handing what it finds to sink as it goes; throws a UserError
    // at a statement it cannot read (the sink has then had the statements before it).
    void (*read)(QStringView text, const QString& source, ConstraintSink& sink) = nullptr;
    // The text that writes value where token stands, in the token's style (inside its quotes
    // or braces, or quoted where a bare word cannot hold it); none when the dialect cannot
    // write the value there.
    std::optional<QString> (*encode)(const Token& token, const QString& value) = nullptr;
    // One statement that places signal on pin, as a line of a fresh file; none when the
    // dialect cannot write them.
    std::optional<QString> (*assignmentLine)(const QString& signal, const QString& pin) = nullptr;
};

// The assignments and references of a whole text; throws as the grammar's reader does.
inline ConstraintDocument ReadConstraintDocument(const ConstraintGrammar& grammar, QStringView text,
                                                 const QString& source)
{
    ConstraintDocument document;
    grammar.read(text, source, document);
    return document;
}

} // namespace pinsync
