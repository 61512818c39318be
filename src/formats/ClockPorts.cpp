// The clocks a pin-assignment file declares, for the swap judge's clock rule.
#include "formats/ClockPorts.h"

#include "core/TextFile.h"
#include "core/UserError.h"

#include <QRegularExpression>
#include <QStringList>

namespace pinsync {

namespace {

// The line without its comment: "#" starts one in the Tcl-like dialects, "//" in LPF.
QStringView WithoutComment(QStringView line)
{
    qsizetype end = line.indexOf(u'#');
    const qsizetype slashes = line.indexOf(u"//");
    if (slashes >= 0 && (end < 0 || slashes < end))
        end = slashes;
    return end < 0 ? line : line.left(end);
}

void AddPorts(QSet<QString>& ports, QStringView names)
{
    for (const QStringView name : names.split(u' ', Qt::SkipEmptyParts)) {
        QStringView port = name;
        while (!port.isEmpty() && (port.front() == u'{' || port.front() == u'"'))
            port = port.mid(1);
        while (!port.isEmpty()
               && (port.back() == u'}' || port.back() == u'"' || port.back() == u';'))
            port.chop(1);
        if (!port.isEmpty())
            ports.insert(port.toString().toLower());
    }
}

} // namespace

QSet<QString> DeclaredClockPorts(const QString& text)
{
    static const QRegularExpression createClock(QStringLiteral(
        "\\bcreate_clock\\b.*\\[\\s*get_ports\\s+(\\{[^}]*\\}|\"[^\"]*\"|[^\\]\\s]+)"));
    static const QRegularExpression frequencyPort(
        QStringLiteral("^\\s*FREQUENCY\\s+PORT\\s+(\"[^\"]*\"|\\S+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression setFrequency(QStringLiteral("^\\s*set_frequency\\s+(\\S+)"));
    QSet<QString> ports;
    const auto scan = [&ports](const QString& command) {
        // Most lines of a large file are placements: only a line naming a clock command goes
        // to the patterns.
        if (!command.contains(QLatin1String("create_clock"))
            && !command.contains(QLatin1String("frequency"), Qt::CaseInsensitive))
            return;
        for (const QRegularExpression* pattern : {&createClock, &frequencyPort, &setFrequency}) {
            const QRegularExpressionMatch match = pattern->match(command);
            if (match.hasMatch())
                AddPorts(ports, match.capturedView(1));
        }
    };
    // A backslash at the end of a line joins the next one to the command, as in Tcl.
    QString joined;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const QStringView code = WithoutComment(line).trimmed();
        if (code.endsWith(u'\\')) {
            joined += code.chopped(1);
            joined += u' ';
            continue;
        }
        scan(joined + code.toString());
        joined.clear();
    }
    scan(joined);
    return ports;
}

QSet<QString> LoadDeclaredClockPorts(const QString& path)
{
    try {
        return DeclaredClockPorts(DecodeUtf8Text(LoadBytes(path)).text);
    } catch (const UserError&) {
        return {};
    }
}

} // namespace pinsync
