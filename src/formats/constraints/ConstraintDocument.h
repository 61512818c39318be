#pragma once

#include "core/SignalIoStandards.h"

#include <QString>

#include <vector>

namespace pinsync {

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

// What a reader finds, handed over statement by statement in file order as it reads: the
// reader keeps nothing, so a large file is never held a second time beside its text. The
// arguments live for the call only.
class ConstraintSink {
public:
    // The signal is placed on the pin.
    virtual void Assignment(const Token& signal, const Token& pin) = 0;
    // Another place a statement names a signal (I/O settings, timing, ...), renamed with the
    // signal when the replacement renames everywhere.
    virtual void Reference(const Token& name) = 0;
    // An I/O standard given to a signal, or, when isPattern, to every signal whose name the
    // pattern matches ("*" any run of characters, "?" one character).
    virtual void IoStandard(const QString& signal, const QString& standard, bool isPattern) = 0;

protected:
    ~ConstraintSink() = default;
};

// The assignments and references of a file in file order, as the replacement needs them.
struct ConstraintDocument final : ConstraintSink {
    std::vector<PinAssignment> assignments;
    std::vector<Token> references;

    void Assignment(const Token& signal, const Token& pin) override
    {
        assignments.push_back(PinAssignment{signal, pin});
    }
    void Reference(const Token& name) override { references.push_back(name); }
    void IoStandard(const QString&, const QString&, bool) override {}
};

} // namespace pinsync
