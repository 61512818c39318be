// Any bytes as a pin report: a report or the reader's error naming the line, never a crash or
// a hang. A report read is then put through the swap review and the board check: every ball
// swapped onto the next one and connected to a net of its own name.
#include "core/TableColumns.h"
#include "core/TextFile.h"
#include "core/UserError.h"
#include "formats/package/PinReportPackage.h"
#include "formats/pinreport/PinReport.h"
#include "pinmap/BoardCheck.h"
#include "pinmap/SwapVerdicts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = pinsync::DecodeLines(bytes).lines;
    pinsync::PinReport report;
    try {
        report = pinsync::ReadPinReport(lines, QStringLiteral("fuzz.pin"));
    } catch (const pinsync::UserError& error) {
        // The error names the report and a line of it, outside its text.
        if (error.source() != QStringLiteral("fuzz.pin") || error.line() < 1
            || error.text().isEmpty())
            __builtin_trap();
        return 0;
    }
    for (const pinsync::ReportBall& ball : report.balls) {
        if (ball.location.isEmpty() || ball.line < 1 || ball.line > lines.size())
            __builtin_trap();
        const pinsync::ReportBall* found = report.Ball(ball.location);
        if (found != &ball)
            __builtin_trap();
        if (!ball.positiveLeg.isEmpty() && (!ball.negativeLeg || !report.Ball(ball.positiveLeg)))
            __builtin_trap();
    }

    const int count = static_cast<int>(std::min<size_t>(report.balls.size(), 200));
    pinsync::PinTable qsf(pinsync::PinTable::kQsfColumns, count + 2);
    pinsync::PinTable net(pinsync::PinTable::kNetColumns, count + 2);
    std::vector<pinsync::IoStandards::Setting> settings;
    for (int i = 0; i < count; ++i) {
        const pinsync::ReportBall& ball = report.balls[static_cast<size_t>(i)];
        const pinsync::ReportBall& next = report.balls[static_cast<size_t>((i + 1) % count)];
        qsf.SetCell(pinsync::kQsfPinColumn, i + 1, ball.location);
        qsf.SetCell(pinsync::kQsfSignalColumn, i + 1, ball.usage);
        qsf.SetCell(pinsync::kQsfNewPinColumn, i + 1, next.location);
        if (i % 3 == 0)
            settings.emplace_back(ball.usage, next.ioStandard);
        net.SetCell(pinsync::kNetSignalColumn, i + 1, ball.usage);
        net.SetCell(pinsync::kNetDesignatorColumn, i + 1, QStringLiteral("U1"));
        net.SetCell(pinsync::kNetPinColumn, i + 1, ball.location);
    }
    const pinsync::PackageData package = pinsync::PackageOfPinReport(report);
    const pinsync::SwapJudgeInputs inputs{pinsync::IoStandards(std::move(settings)), {}, nullptr};
    for (const pinsync::SwapVerdict& verdict : pinsync::JudgeSwaps(qsf, package, inputs)) {
        if (verdict.verdict != pinsync::Severity::Ok && verdict.reasons.empty())
            __builtin_trap();
    }
    for (const pinsync::BoardFinding& finding :
         pinsync::CheckBoard(net, QStringLiteral("u1"), package)) {
        if (finding.text.isEmpty() || finding.ball.isEmpty())
            __builtin_trap();
    }
    return 0;
}
