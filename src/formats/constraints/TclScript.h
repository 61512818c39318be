#pragma once

#include "formats/constraints/ConstraintDocument.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

namespace pinsync {

struct TclCommand;

// One word of a Tcl command as the constraint files of Vivado and Libero write them.
struct TclWord {
    // The value (backslash escapes decoded outside braces) and the span inside the braces
    // or quotes, if any.
    Token token;
    // The whole word, braces or quotes included.
    qsizetype rawBegin = 0;
    qsizetype rawEnd = 0;
    // False when the word holds a variable ($name) or a command substitution joined to other
    // text: its value is only known when the script runs.
    bool literal = true;
    // A word that is one command substitution, [get_ports clk]: the commands inside.
    bool isSubstitution = false;
    std::vector<TclCommand> script;
};

struct TclCommand {
    std::vector<TclWord> words;
    int line = 0;
};

// Splits a script into commands and words the way Tcl does: commands end at a line end or
// ";", "#" at the start of a command comments out the rest of the line, a backslash before
// a line end joins the lines, words are bare, in braces (nested, taken as they stand) or in
// double quotes, and [...] holds a nested script. A bare word keeps brackets inside it as
// text (led[3]), as the vendors' tools read bus bits. Throws a UserError (UserError::At), naming
// the line where a brace, quote or bracket opens that is never closed. Each command of the script
// is handed to onCommand as it is read, so a large file is never held whole.
void ParseTclScript(QStringView text, const QString& source,
                    const std::function<void(const TclCommand&)>& onCommand);

// The elements of a literal word read as a Tcl list: a bare word is one element; a word in
// braces or quotes holds as many as it has blank-separated items ({a b[1]} gives a and
// b[1], each with its own span). Empty for a word that is not literal.
std::vector<Token> TclListElements(const TclWord& word, QStringView text);

// The text that writes value where token stands in a Tcl file: as it is inside braces,
// with its brackets escaped inside quotes, in braces where a bare word would read its
// brackets as a command or its leading "-" as an option. None for an empty value or one that holds
// a blank, a control character, a brace, a quote, a backslash, "$" or ";".
std::optional<QString> EncodeTclWord(const Token& token, const QString& value);

// Letter case ignored, as Vivado and Libero compare property and option names.
bool SameKeyword(const QString& word, QLatin1String keyword);

} // namespace pinsync
