#pragma once

#include <QHash>
#include <QString>

#include <vector>

namespace pinsync {

// The I/O standard each signal is given by a pin-assignment file (IOSTANDARD, IO_TYPE,
// -iostd, IO_STANDARD), keyed by the signal as the QSF table holds it.
using IoStandards = QHash<QString, QString>;

// How a token is written in the file, so that a new value can take its place in the same
// style: a bare word, an element inside braces, or the inside of double quotes.
enum class TokenQuoting { Bare, Braced, Quoted };

// A name or pin as read, with the characters it occupies in the whole text: [begin, end)
// is what a replacement overwrites (inside the quotes or braces, if any).
struct Token {
    QString value;
    qsizetype begin = 0;
    qsizetype end = 0;
    TokenQuoting quoting = TokenQuoting::Bare;
    int line = 0; // from 1
};

// One pin assignment: the signal is placed on the pin.
struct PinAssignment {
    Token signal;
    Token pin;
};

// An I/O standard given to a signal, or, when isPattern, to every signal whose name the
// pattern matches ("*" any run of characters, "?" one character).
struct IoStandardSetting {
    QString signal;
    QString standard;
    bool isPattern = false;
};

// What a reader finds in a pin-assignment file, in file order.
struct ConstraintDocument {
    std::vector<PinAssignment> assignments;
    // Every other place a statement names a signal (I/O settings, timing, ...), renamed
    // with the signal when the replacement renames everywhere.
    std::vector<Token> references;
    std::vector<IoStandardSetting> ioStandards;
};

} // namespace pinsync
