// Any bytes as a pin-assignment file of one dialect (PINSYNC_FUZZ_GRAMMAR names it, declared
// in PINSYNC_FUZZ_HEADER): the reader gives rows or a UserError, never a crash or a
// hang. A file it reads is then rewritten with the pins of its first two assignments
// swapped, and the new text must read back with as many assignments, those two pins swapped
// and everything else as it was.
#include "core/TextFile.h"
#include "core/UserError.h"
#include "formats/constraints/ConstraintFile.h"
#include PINSYNC_FUZZ_HEADER

#include <cstddef>
#include <cstdint>

namespace {

const QString kSource = QStringLiteral("fuzz");

std::vector<std::pair<QString, QString>> Assignments(const pinsync::ConstraintDocument& document)
{
    std::vector<std::pair<QString, QString>> result;
    for (const pinsync::PinAssignment& assignment : document.assignments)
        result.emplace_back(assignment.signal.value, assignment.pin.value);
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const pinsync::ConstraintGrammar& grammar = pinsync::PINSYNC_FUZZ_GRAMMAR();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = pinsync::DecodeText(bytes).text;

    pinsync::PinTable table(pinsync::PinTable::kQsfColumns);
    pinsync::ConstraintDocument document;
    try {
        document = pinsync::ReadConstraintDocument(grammar, text, kSource);
        pinsync::ReadConstraintText(grammar, text, kSource, {}, table);
    } catch (const pinsync::UserError&) {
        return 0;
    }
    const int rows = static_cast<int>(document.assignments.size());
    if (table.RowCount() != rows + 2)
        __builtin_trap();
    for (const pinsync::PinAssignment& assignment : document.assignments) {
        if (assignment.signal.begin > assignment.signal.end || assignment.signal.end > text.size()
            || assignment.pin.begin > assignment.pin.end || assignment.pin.end > text.size())
            __builtin_trap();
    }
    if (rows < 2)
        return 0;

    // Swap the pins of the first two assignments through New Pin.
    table.SetCell(3, 1, table.Cell(1, 2));
    table.SetCell(3, 2, table.Cell(1, 1));
    pinsync::ReplacementOptions options;
    options.renameEverywhere = (data[0] & 1) != 0;
    QString replaced;
    try {
        replaced = pinsync::ReplaceConstraintText(grammar, text, kSource, table, options, kSource);
    } catch (const pinsync::UserError&) {
        return 0; // a pin the dialect cannot write where the other one stood
    }
    pinsync::ConstraintDocument reread;
    try {
        reread = pinsync::ReadConstraintDocument(grammar, replaced, kSource);
    } catch (const pinsync::UserError&) {
        __builtin_trap();
    }
    std::vector<std::pair<QString, QString>> expected = Assignments(document);
    const QString firstPin = expected[0].second;
    const QString secondPin = expected[1].second;
    if (!pinsync::PinTable::IsBlank(secondPin))
        expected[0].second = secondPin;
    if (!pinsync::PinTable::IsBlank(firstPin))
        expected[1].second = firstPin;
    if (Assignments(reread) != expected)
        __builtin_trap();
    return 0;
}
