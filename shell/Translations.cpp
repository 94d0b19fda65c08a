#include "shell/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kz {

QTranslator* InstallQtTranslations(QCoreApplication& app)
{
    return InstallQtTranslations(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QTranslator* InstallQtTranslations(QCoreApplication& app, const QString& folder)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"), folder)) {
        delete translator;
        return nullptr;
    }
    app.installTranslator(translator);
    return translator;
}

} // namespace kz
