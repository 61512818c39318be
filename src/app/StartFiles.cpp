#include "StartFiles.h"

namespace pinsync {

QString OptionValue(const QStringList& arguments, const QString& option)
{
    const QString withValue = option + u'=';
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument.startsWith(withValue))
            return argument.mid(withValue.size());
        if (argument == option)
            return i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
    }
    return QString();
}

StartFiles StartFilesOf(const QStringList& arguments)
{
    StartFiles files;
    files.designator = OptionValue(arguments, QStringLiteral("--designator"));
    files.netlist = OptionValue(arguments, QStringLiteral("--netlist"));
    files.constraints = OptionValue(arguments, QStringLiteral("--constraints"));
    files.pinReport = OptionValue(arguments, QStringLiteral("--pin-report"));
    return files;
}

} // namespace pinsync
