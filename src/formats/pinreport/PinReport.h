#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace pinsync {

// One ball of the package as the FPGA compiler's pin report lists it. Texts are the report's
// fields with the padding blanks cut off.
struct ReportBall {
    int line = 0;             // line of the report, from 1
    QString usage;            // "Pin Name/Usage": a signal, VCCIO3, GND, RESERVED_..., ~ALTERA_...~
    QString location;         // "A5", "23", "EPAD"
    QString direction;        // "input", "output", "bidir", "power", "gnd" or empty
    QString ioStandard;       // "2.5 V", "3.3-V LVTTL", "LVDS" or empty
    QString voltage;          // "2.5V" on power balls, else mostly empty
    QString bank;             // "1", "3B" or empty
    QString userAssignment;   // "Y" for a signal the project placed, "N" for one the fitter placed
    bool negativeLeg = false; // the name ends in "(n)": the negative leg of a differential pair
    QString positiveLeg;      // for a negative leg, the location of the ball named without "(n)"

    // The usage without a trailing "(n)": the signal of a pair for both its legs.
    QString SignalName() const;
};

// What a ball is for, judged from its usage and direction the way the report's legend
// describes them.
enum class BallKind {
    Signal,        // a design's signal (user assignment Y or N)
    Configuration, // a dual-purpose pin serving the configuration (~ALTERA_...~)
    Dedicated,     // a configuration or JTAG pin (nCONFIG, MSEL0, altera_reserved_tck, ...)
    Unused,        // an unused I/O ball: RESERVED, RESERVED_..., GND*, GND+
    Power,         // VCCIO, VCCINT, VCCA, ... (direction "power")
    Ground,        // GND, GNDA (direction "gnd")
    NoConnect,     // NC
    DoNotUse,      // DNU
};
BallKind KindOfBall(const ReportBall& ball);

// "2.5V", "3.3 V", "1,8V" in millivolts; nothing for any other text.
std::optional<int> ParseMillivolts(QStringView text);

// A bank's voltage as the report's header gives it ("Bank 3B:  2.5V").
struct BankVoltage {
    QString bank;
    QString text;
    int millivolts = 0;
};

// A Quartus pin report (<project>.pin) as read.
class PinReport {
public:
    QString source;                 // the file it came from, for messages
    QString design;                 // CHIP "name"
    QString device;                 // after ASSIGNED TO AN:
    std::vector<BankVoltage> banks; // from the header, in its order
    std::vector<ReportBall> balls;  // one per table row, in table order

    // Builds the lookups from balls and banks; the reader calls it once they are complete.
    void Index();

    // The ball at a location, letter case ignored; nullptr when the report has none.
    const ReportBall* Ball(QStringView location) const;

    // A bank's VCCIO in millivolts: the header's entry, else the voltage of the bank's VCCIO
    // balls; nothing when neither gives one. Bank names are compared ignoring letter case.
    std::optional<int> BankMillivolts(QStringView bank) const;

private:
    QHash<QString, int> m_ballByLocation; // upper-case location -> index into balls
    QHash<QString, int> m_bankMillivolts; // upper-case bank -> millivolts
};

// Reads a pin report from its lines; sourceName names it in errors. Throws a UserError
// naming the source and the line when the report breaks its layout (see the reader's
// grammar).
PinReport ReadPinReport(const QStringList& lines, const QString& sourceName);

// Reads the report file at path. Throws "Cannot open file ..." and the errors of
// ReadPinReport.
PinReport LoadPinReport(const QString& path);

// "Millivolts as volts": 3300 gives "3.3 V", 1350 gives "1.35 V".
QString VoltsText(int millivolts);

} // namespace pinsync
