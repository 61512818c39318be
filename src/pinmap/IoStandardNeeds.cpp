// The I/O standards and the bank voltage each needs: one table, written as the vendors spell
// the names (Intel's Quartus, AMD's Vivado, Lattice's Diamond and Radiant). A new standard is
// one more line in kStandards; a name whose need differs between vendors has a line per
// vendor that differs.
#include "pinmap/IoStandardNeeds.h"

#include <QHash>
#include <QStringList>

namespace pinsync {

namespace {

enum Kind { SingleEnded, Differential };

struct StandardRow {
    const char* name;
    int millivolts;
    Kind kind;
    IoVendor vendor = IoVendor::Any; // Any: every vendor that names no line of its own
};

constexpr StandardRow kStandards[] = {
    // 3.3 V
    {"3.3-V LVTTL", 3300, SingleEnded},
    {"3.3-V LVCMOS", 3300, SingleEnded},
    {"3.3 V", 3300, SingleEnded},
    {"LVTTL", 3300, SingleEnded},
    {"LVTTL33", 3300, SingleEnded},
    {"LVCMOS33", 3300, SingleEnded},
    {"3.3-V PCI", 3300, SingleEnded},
    {"3.3-V PCI-X", 3300, SingleEnded},
    {"3.3-V Schmitt Trigger", 3300, SingleEnded},
    // 3.0 V
    {"3.0-V LVTTL", 3000, SingleEnded},
    {"3.0-V LVCMOS", 3000, SingleEnded},
    {"3.0 V", 3000, SingleEnded},
    {"LVCMOS30", 3000, SingleEnded},
    {"3.0-V PCI", 3000, SingleEnded},
    {"3.0-V PCI-X", 3000, SingleEnded},
    // 2.5 V
    {"2.5 V", 2500, SingleEnded},
    {"LVCMOS25", 2500, SingleEnded},
    {"SSTL-2", 2500, SingleEnded},
    {"2.5-V SSTL", 2500, SingleEnded},
    {"2.5 V Schmitt Trigger", 2500, SingleEnded},
    // 1.8 V
    {"1.8 V", 1800, SingleEnded},
    {"LVCMOS18", 1800, SingleEnded},
    {"SSTL-18", 1800, SingleEnded},
    {"1.8-V SSTL", 1800, SingleEnded},
    {"HSTL-18", 1800, SingleEnded},
    {"1.8-V HSTL", 1800, SingleEnded},
    // 1.5 V
    {"1.5 V", 1500, SingleEnded},
    {"LVCMOS15", 1500, SingleEnded},
    {"SSTL-15", 1500, SingleEnded},
    {"1.5-V SSTL", 1500, SingleEnded},
    {"HSTL-15", 1500, SingleEnded},
    {"1.5-V HSTL", 1500, SingleEnded},
    // 1.35 V and 1.25 V (DDR3L, DDR3U)
    {"SSTL-135", 1350, SingleEnded},
    {"1.35-V SSTL", 1350, SingleEnded},
    {"SSTL-125", 1250, SingleEnded},
    // 1.2 V
    {"1.2 V", 1200, SingleEnded},
    {"LVCMOS12", 1200, SingleEnded},
    {"HSTL-12", 1200, SingleEnded},
    {"1.2-V HSTL", 1200, SingleEnded},
    {"HSUL-12", 1200, SingleEnded},
    // AMD and Lattice names the lines above do not spell
    {"SSTL-12", 1200, SingleEnded},
    {"SSTL-25", 2500, SingleEnded},
    {"HSTL", 1500, SingleEnded}, // AMD's HSTL_I, HSTL_II: 1.5 V
    {"POD-12", 1200, SingleEnded},
    {"POD-10", 1000, SingleEnded},
    {"LVDCI-18", 1800, SingleEnded},
    {"LVDCI-15", 1500, SingleEnded},
    {"LVDCI-DV2-18", 1800, SingleEnded},
    {"LVDCI-DV2-15", 1500, SingleEnded},
    {"HSLVDCI-18", 1800, SingleEnded},
    {"HSLVDCI-15", 1500, SingleEnded},
    {"MIPI", 1200, SingleEnded}, // Lattice's MIPI low-power lines
    // Differential: outputs need the voltage, inputs fit any bank
    {"LVDS", 2500, Differential},
    {"LVDS", 1800, Differential, IoVendor::Amd}, // HP banks; HR banks take LVDS_25
    {"LVDS_25", 2500, Differential},
    {"LVDS_E_3R", 2500, Differential},
    {"Bus LVDS", 2500, Differential},
    {"BLVDS", 2500, Differential},
    {"BLVDS_25", 2500, Differential},
    {"mini-LVDS", 2500, Differential},
    {"mini-LVDS_25", 2500, Differential},
    {"mini-LVDS_E_3R", 2500, Differential},
    {"MLVDS25", 2500, Differential},
    {"RSDS", 2500, Differential},
    {"RSDS_25", 2500, Differential},
    {"RSDS_E_1R", 2500, Differential},
    {"RSDS_E_3R", 2500, Differential},
    {"PPDS", 2500, Differential},
    {"PPDS_25", 2500, Differential},
    {"LVPECL", 2500, Differential},
    {"LVPECL33", 3300, Differential},
    {"TMDS_33", 3300, Differential},
    {"SUB_LVDS", 1800, Differential},
    {"SUBLVDS", 2500, Differential, IoVendor::Lattice}, // ECP5 and MachXO: inputs in 2.5 V banks
    {"SLVS_400_18", 1800, Differential},
    {"SLVS_400_25", 2500, Differential},
    {"SLVS", 1200, Differential},
    {"SLVSEC", 1200, Differential},
    {"MIPI_DPHY", 1200, Differential}, // MIPI_DPHY_DCI too: the DCI word does not count
    {"LVCMOS33D", 3300, Differential}, // Lattice's emulated pairs: complementary outputs
    {"LVCMOS25D", 2500, Differential},
    {"LVCMOS18D", 1800, Differential},
    {"LVCMOS15D", 1500, Differential},
    {"LVCMOS12D", 1200, Differential},
    {"LVTTL33D", 3300, Differential},
    {"LVDS25E", 2500, Differential}, // Lattice's emulated pairs and differential SSTL, HSUL
    {"MLVDS25E", 2500, Differential},
    {"BLVDS25E", 2500, Differential},
    {"LVPECL33E", 3300, Differential},
    {"SSTL135D", 1350, Differential},
    {"SSTL15D", 1500, Differential},
    {"SSTL18D", 1800, Differential},
    {"SSTL25D", 2500, Differential},
    {"HSUL12D", 1200, Differential},
};

// Words that name a differential version of a single-ended standard ("Differential 1.8-V
// SSTL", "DIFF_SSTL15").
bool IsDifferentialWord(const QString& word)
{
    return word == QLatin1String("DIFFERENTIAL") || word == QLatin1String("DIFF");
}

// Words that say how a standard is terminated, not what it needs: the class ("CLASS", "I",
// "II"), AMD's digitally controlled impedance ("DCI", "T" of split termination) and Lattice's
// "S" forms of SSTL.
bool IsSuffixWord(const QString& word)
{
    static const QStringList kSuffixes = {QStringLiteral("CLASS"), QStringLiteral("I"),
                                          QStringLiteral("II"), QStringLiteral("DCI"),
                                          QStringLiteral("T")};
    return kSuffixes.contains(word);
}

// The words of a name in upper case, split at blanks, hyphens and underscores, without the
// suffix words.
QStringList Words(QStringView name)
{
    QStringList words;
    QString word;
    const auto flush = [&] {
        if (!word.isEmpty() && !IsSuffixWord(word))
            words.append(word);
        word.clear();
    };
    for (QChar c : name) {
        if (c.isSpace() || c == u'-' || c == u'_')
            flush();
        else
            word.append(c.toUpper());
    }
    flush();
    return words;
}

class StandardTable {
public:
    StandardTable()
    {
        for (const StandardRow& row : kStandards) {
            IoStandardNeed need;
            need.known = true;
            need.differential = row.kind == Differential;
            need.millivolts = row.millivolts;
            m_needs.insert(Key(Words(QString::fromLatin1(row.name)).join(QString()), row.vendor),
                           need);
        }
    }

    IoStandardNeed Find(QStringView standard, IoVendor vendor) const
    {
        QStringList words = Words(standard);
        bool differential = false;
        if (!words.isEmpty() && IsDifferentialWord(words.constFirst())) {
            differential = true;
            words.removeFirst();
        }
        const QString name = words.join(QString());
        IoStandardNeed need = m_needs.value(Key(name, vendor));
        if (!need.known)
            need = m_needs.value(Key(name, IoVendor::Any));
        need.differential = need.differential || (need.known && differential);
        return need;
    }

private:
    static QString Key(const QString& name, IoVendor vendor)
    {
        return name + QChar(u'0' + static_cast<int>(vendor));
    }

    QHash<QString, IoStandardNeed> m_needs;
};

} // namespace

IoStandardNeed NeedOfIoStandard(QStringView standard, IoVendor vendor)
{
    static const StandardTable table;
    return table.Find(standard, vendor);
}

std::optional<int> RequiredVccio(QStringView standard, QStringView direction, IoVendor vendor)
{
    const IoStandardNeed need = NeedOfIoStandard(standard, vendor);
    if (!need.known)
        return std::nullopt;
    if (need.differential && direction.compare(QLatin1String("input"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return need.millivolts;
}

} // namespace pinsync
