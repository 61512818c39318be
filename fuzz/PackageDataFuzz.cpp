// Any bytes as package data of one kind (PINSYNC_FUZZ_KIND: Detected for the entry that tells
// the kind itself, or one reader): the reader gives the data or its error naming a line of
// the input, never a crash or a hang. The data read must hold together: every ball found at
// its own location, pairs naming each other with opposite legs, banks listing only their
// own balls. The data read is then put through the swap review and the board check: every
// ball swapped onto the next one, its signal differential now and then, and every bank's
// supply balls on nets that name voltages, sometimes two.
#include "core/TableColumns.h"
#include "core/TextFile.h"
#include "core/UserError.h"
#include "formats/package/AmdPackageFile.h"
#include "formats/package/LatticePinout.h"
#include "formats/package/PackageFile.h"
#include "formats/package/VivadoPortTable.h"
#include "pinmap/BoardCheck.h"
#include "pinmap/SwapVerdicts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

enum class Kind { Detected, AmdText, AmdCsv, VivadoPorts, LatticePinout };
constexpr Kind kKind = Kind::PINSYNC_FUZZ_KIND;

const QString kSource = QStringLiteral("fuzz");

pinsync::PackageData Read(const QStringList& lines, const QString& package)
{
    switch (kKind) {
    case Kind::Detected:
        return pinsync::ReadPackageData(lines, kSource, package);
    case Kind::AmdText:
        return pinsync::ReadAmdPackageText(lines, kSource);
    case Kind::AmdCsv:
        return pinsync::ReadAmdPackageCsv(lines, kSource);
    case Kind::VivadoPorts:
        return pinsync::ReadVivadoPortTable(lines, kSource);
    case Kind::LatticePinout:
        return pinsync::ReadLatticePinout(lines, kSource, package);
    }
    return {};
}

void CheckError(const pinsync::UserError& error, qsizetype lineCount)
{
    // Every error of the readers names this source and a line of it, outside its text.
    const bool ours = error.source() == QStringLiteral("fuzz") && !error.text().isEmpty()
                      && !error.text().startsWith(QStringLiteral("fuzz:"));
    if (!ours || error.line() < 1 || error.line() > std::max<qsizetype>(lineCount, 1))
        __builtin_trap();
}

void CheckData(const pinsync::PackageData& data, qsizetype lineCount)
{
    for (qsizetype i = 0; i < data.balls.size(); ++i) {
        const pinsync::PackageBall& ball = data.balls.at(i);
        if (ball.location.isEmpty() || ball.line < 1 || ball.line > lineCount)
            __builtin_trap();
        if (data.Ball(ball.location) != &ball || data.Ball(ball.location.toLower()) != &ball)
            __builtin_trap();
        if (!ball.partner.isEmpty()) {
            const pinsync::PackageBall* partner = data.Ball(ball.partner);
            if (!partner || partner->partner.compare(ball.location, Qt::CaseInsensitive) != 0
                || partner->leg == ball.leg || ball.leg == pinsync::PairLeg::None)
                __builtin_trap();
        }
        if (!ball.bank.isEmpty() && !data.BallsOfBank(ball.bank).contains(static_cast<int>(i)))
            __builtin_trap();
    }
    for (const pinsync::PackageBank& bank : data.banks) {
        for (int index : data.BallsOfBank(bank.name)) {
            if (index < 0 || index >= data.balls.size()
                || data.balls.at(index).bank.compare(bank.name, Qt::CaseInsensitive) != 0)
                __builtin_trap();
        }
        for (int index : data.SupplyBallsOfBank(bank.name)) {
            if (index < 0 || index >= data.balls.size()
                || data.balls.at(index).role != pinsync::BallRole::BankSupply)
                __builtin_trap();
        }
    }
}

void Judge(const pinsync::PackageData& data)
{
    const int count = static_cast<int>(std::min<qsizetype>(data.balls.size(), 200));
    if (count == 0)
        return;
    pinsync::PinTable qsf(pinsync::PinTable::kQsfColumns, count + 2);
    pinsync::PinTable net(pinsync::PinTable::kNetColumns, count + 2);
    std::vector<pinsync::IoStandards::Setting> settings;
    static const QString kStandards[] = {QStringLiteral("LVDS"), QStringLiteral("LVCMOS33"),
                                         QStringLiteral("SSTL135_I"), QString()};
    static const QString kNets[] = {QStringLiteral("+3V3"), QStringLiteral("VCC1V8_2V5"),
                                    QStringLiteral("GND"), QStringLiteral("clk")};
    for (int i = 0; i < count; ++i) {
        const pinsync::PackageBall& ball = data.balls.at(i);
        const pinsync::PackageBall& next = data.balls.at((i + 1) % count);
        const QString signal =
            i % 5 == 0 ? QStringLiteral("s%1_p").arg(i / 2) : QStringLiteral("s%1").arg(i);
        qsf.SetCell(pinsync::kQsfPinColumn, i + 1, ball.location);
        qsf.SetCell(pinsync::kQsfSignalColumn, i + 1, signal);
        qsf.SetCell(pinsync::kQsfNewPinColumn, i + 1, next.location);
        settings.emplace_back(signal, kStandards[i % 4]);
        net.SetCell(pinsync::kNetSignalColumn, i + 1, kNets[i % 4]);
        net.SetCell(pinsync::kNetDesignatorColumn, i + 1, QStringLiteral("U1"));
        net.SetCell(pinsync::kNetPinColumn, i + 1, ball.location);
    }
    const pinsync::BoardNets board = pinsync::CollectBoardNets(net, QStringLiteral("u1"));
    const pinsync::SwapJudgeInputs inputs{
        pinsync::IoStandards(std::move(settings)), {QStringLiteral("s1")}, &board};
    for (const pinsync::SwapVerdict& verdict : pinsync::JudgeSwaps(qsf, data, inputs)) {
        if (verdict.verdict != pinsync::Severity::Ok && verdict.reasons.empty())
            __builtin_trap();
        for (const pinsync::SwapReason& reason : verdict.reasons) {
            if (reason.code.isEmpty() || reason.text.isEmpty())
                __builtin_trap();
        }
    }
    for (const pinsync::BoardFinding& finding :
         pinsync::CheckBoard(net, QStringLiteral("U1"), data)) {
        if (finding.text.isEmpty() || finding.ball.isEmpty())
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = pinsync::DecodeLines(bytes).lines;
    // A pinout of several packages is read once without a choice and once with its first.
    QStringList packages = {QString()};
    if (kKind == Kind::Detected || kKind == Kind::LatticePinout) {
        try {
            const QStringList variants = kKind == Kind::Detected
                                             ? pinsync::PackageVariants(lines, kSource)
                                             : pinsync::LatticePinoutPackages(lines, kSource);
            if (!variants.isEmpty())
                packages.append(variants.front());
        } catch (const pinsync::UserError& error) {
            CheckError(error, lines.size());
        }
    }
    for (const QString& package : packages) {
        try {
            const pinsync::PackageData read = Read(lines, package);
            CheckData(read, lines.size());
            Judge(read);
        } catch (const pinsync::UserError& error) {
            CheckError(error, lines.size());
        }
    }
    return 0;
}
