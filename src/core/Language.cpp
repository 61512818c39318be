#include "core/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace pinsync {

namespace {

struct Translators {
    QTranslator program;
    QTranslator qt;
    // Nothing until the first choice, which installs Qt's own translation even for Russian.
    std::optional<Language> language;
};

Translators& Installed()
{
    static Translators translators;
    return translators;
}

} // namespace

std::optional<Language> LanguageOfCode(const QString& code)
{
    if (code == u"ru")
        return Language::Russian;
    if (code == u"en")
        return Language::English;
    return std::nullopt;
}

QString LanguageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

QString LanguageArgument(const QStringList& arguments)
{
    const QString option = QStringLiteral("--lang");
    const QString withValue = option + u'=';
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument.startsWith(withValue))
            return argument.mid(withValue.size());
        if (argument == option)
            return i + 1 < arguments.size() ? arguments.at(i + 1) : option;
    }
    return QString();
}

Language LanguageOfLocale(const QString& lcAll, const QString& lcMessages, const QString& lang)
{
    for (const QString* value : {&lcAll, &lcMessages, &lang}) {
        if (!value->isEmpty())
            return value->startsWith(u"ru") ? Language::Russian : Language::English;
    }
    return Language::English;
}

Language LanguageOfEnvironment()
{
    return LanguageOfLocale(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                            qEnvironmentVariable("LANG"));
}

bool UseProgramLanguage(Language language)
{
    Translators& translators = Installed();
    translators.language = language;
    QCoreApplication::removeTranslator(&translators.program);
    if (language == Language::Russian)
        return true;
    if (!translators.program.load(QStringLiteral(":/i18n/pinsync_en.qm")))
        return false;
    QCoreApplication::installTranslator(&translators.program);
    return true;
}

void ApplyLanguage(Language language)
{
    Translators& translators = Installed();
    if (translators.language == language)
        return;
    translators.language = language;
    QCoreApplication::removeTranslator(&translators.program);
    QCoreApplication::removeTranslator(&translators.qt);
    if (language == Language::Russian) {
        // The program's texts as written; the standard dialogs' buttons in Russian when the
        // system has Qt's translation (qt6-translations-l10n).
        if (translators.qt.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"),
                                QStringLiteral("_"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&translators.qt);
        else // removing installs nothing: the windows still learn of the change
            QCoreApplication::postEvent(QCoreApplication::instance(),
                                        new QEvent(QEvent::LanguageChange));
        return;
    }
    // Qt's own texts are English already; only the program's need the translation.
    if (translators.program.load(QStringLiteral(":/i18n/pinsync_en.qm")))
        QCoreApplication::installTranslator(&translators.program);
}

void ApplyLanguageNow(Language language)
{
    ApplyLanguage(language);
    // The application passes the change on to its windows as posted events: delivered now,
    // so that every window shows the new language when the call returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

Language CurrentLanguage()
{
    return Installed().language.value_or(Language::Russian);
}

} // namespace pinsync
