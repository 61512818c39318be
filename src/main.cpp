#include "UF_Main.h"
#include "core/Language.h"
#include "core/TextFile.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    pinsync::IgnoreFileSizeSignal();
    // Answered before any window exists, so that they work without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], "--version") == 0) {
            std::printf("pinsync %s\n", PINSYNC_VERSION);
            return 0;
        }
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    // --lang ru|en: the language of this start, as if chosen in CB_Language.
    const QString code = pinsync::LanguageArgument(arguments);
    const std::optional<pinsync::Language> language = pinsync::LanguageOfCode(code);
    if (!code.isEmpty() && !language) {
        std::fprintf(stderr, "pinsync: --lang takes ru or en\n");
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(PINSYNC_VERSION));
    createForms();
    if (language)
        F_Main->SetLanguage(*language);
    F_Main->show();
    // Files named on the command line (scripts/run.sh --example) are read once it is shown.
    F_Main->OpenStartFiles(pinsync::StartFilesOf(arguments));
    return application.exec();
}
