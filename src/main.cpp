#include "Language.h"
#include "UF_Main.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    // Answered before any window exists, so that it works without a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("pinsync %s\n", PINSYNC_VERSION);
            return 0;
        }
    }
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(PINSYNC_VERSION));
    // --lang ru|en: the language of this start, as if chosen in CB_Language.
    const QString code = pinsync::LanguageArgument(QCoreApplication::arguments());
    const std::optional<pinsync::Language> language = pinsync::LanguageOfCode(code);
    if (!code.isEmpty() && !language) {
        std::fprintf(stderr, "pinsync: --lang takes ru or en\n");
        return 2;
    }
    createForms();
    if (language)
        F_Main->SetLanguage(*language);
    F_Main->show();
    return application.exec();
}
