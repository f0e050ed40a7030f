#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace twnalo {

bool InstallQtTranslations()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        return false;
    }
    auto translator = std::make_unique<QTranslator>();
    // qtbase alone: the widgets' texts are there, and the qt_ meta
    // catalogue would load every module's, which this program never shows.
    if (!translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    // The application owns it from here: it must live as long as the texts
    // it translates.
    translator->setParent(application);
    return QCoreApplication::installTranslator(translator.release());
}

}  // namespace twnalo
