// Fails when a text of the program has no English translation:
//   translation_check <lupdate> <source folder> <ts file>
// The texts of the sources are collected with lupdate into a copy of the .ts, as
// scripts/update-translations.sh would collect them; every message that is then unfinished,
// empty, or whose translation lacks a placeholder of its source (%1, %2, ...) is named, and
// the exit status is 1. The .ts in the repository is not changed.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {

QSet<QString> Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

struct Message {
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

QList<Message> ReadMessages(QFile& file)
{
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"context") {
            context.clear();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message = Message{context, {}, {}, false};
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"translation") {
            const auto type = xml.attributes().value(QStringLiteral("type"));
            // Texts no longer in the sources do not count.
            const bool gone = type == u"obsolete" || type == u"vanished";
            message.unfinished = type == u"unfinished";
            message.translation = xml.readElementText();
            if (!gone)
                messages.append(message);
        }
    }
    if (xml.hasError())
        messages.append({QStringLiteral("(file)"), xml.errorString(), QString(), true});
    return messages;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        out << "usage: translation_check <lupdate> <source folder> <ts file>\n";
        return 2;
    }
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("check.ts"));
    if (!scratch.isValid() || !QFile::copy(arguments.at(3), copy)) {
        out << "cannot copy " << arguments.at(3) << '\n';
        return 2;
    }
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lupdate.start(arguments.at(1),
                  {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                   QStringLiteral("none"), QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                   arguments.at(2), QStringLiteral("-ts"), copy});
    if (!lupdate.waitForFinished(300000) || lupdate.exitStatus() != QProcess::NormalExit
        || lupdate.exitCode() != 0) {
        out << "lupdate failed: " << arguments.at(1) << '\n';
        return 2;
    }
    QFile file(copy);
    if (!file.open(QIODevice::ReadOnly)) {
        out << "cannot read " << copy << '\n';
        return 2;
    }
    int faults = 0;
    for (const Message& message : ReadMessages(file)) {
        QString fault;
        if (message.unfinished || message.translation.isEmpty())
            fault = QStringLiteral("no English translation");
        else if (Placeholders(message.source) != Placeholders(message.translation))
            fault = QStringLiteral("placeholders differ from the source's");
        if (fault.isEmpty())
            continue;
        ++faults;
        out << message.context << ": \"" << message.source << "\": " << fault << '\n';
    }
    if (faults > 0)
        out << faults << " text(s) to translate: run scripts/update-translations.sh and fill "
            << "their English in " << arguments.at(3) << '\n';
    return faults > 0 ? 1 : 0;
}
