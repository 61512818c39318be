#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace pinsync {

// The languages of the user interface. Russian is the language the texts are written in;
// English comes from the translation built into the program. Files written never depend on
// the language.
enum class Language { Russian, English };

// "ru" and "en", as --lang and options.ini spell them; nothing for any other code.
std::optional<Language> LanguageOfCode(const QString& code);
QString LanguageCode(Language language);

// The value of "--lang CODE" or "--lang=CODE" among the program's arguments; an empty
// text when the option is absent, and the code as given (checked by LanguageOfCode) when
// it is present. "--lang" as the last argument gives "--lang" itself, which is no code.
QString LanguageArgument(const QStringList& arguments);

// The language the environment asks for, in the order POSIX gives the locale variables: the
// first of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides; Russian when it
// begins with "ru", English otherwise and when none is set.
Language LanguageOfLocale(const QString& lcAll, const QString& lcMessages, const QString& lang);
Language LanguageOfEnvironment();

// The language of a program without windows, whose own texts are English: installs the
// program's English translation, or removes it for Russian (Qt's own texts stay English).
// Returns false when the translation built into the program could not be loaded.
bool UseProgramLanguage(Language language);

// Shows the program in language from now on: installs the English translation (with Qt's
// own, for the standard dialogs' buttons) or removes it. Every window receives
// QEvent::LanguageChange and shows its texts again in the new language.
void ApplyLanguage(Language language);
// The same, with every window showing the new language when it returns.
void ApplyLanguageNow(Language language);
Language CurrentLanguage();

} // namespace pinsync
