#include "Sys.QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Qt ships its base translation in Brazilian Portuguese only, and an older
// European one that misses the standard buttons; the few words that differ
// on those buttons are said here the European way.
class TEuropeanButtons : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* aContext, const char* aSource, const char* aDisambiguation, int aN) const override {
        Q_UNUSED(aDisambiguation);
        Q_UNUSED(aN);
        if (qstrcmp(aContext, "QPlatformTheme") != 0) return QString();
        if (qstrcmp(aSource, "Save") == 0) return QStringLiteral("Guardar");
        if (qstrcmp(aSource, "Save All") == 0) return QStringLiteral("Guardar tudo");
        return QString();
    }
};

const char* const kName = "QtTranslations";

bool Load(QCoreApplication& aApp, const QString& aFile) {
    auto* translator = new QTranslator(&aApp);
    translator->setObjectName(QString::fromLatin1(kName));
    if (translator->load(aFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

}  // namespace

namespace QtTranslations {

namespace {
QLocale& localeBefore() {
    static QLocale before;
    return before;
}
}  // namespace

bool Install(QCoreApplication& aApp) {
    localeBefore() = QLocale();
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    // The last installed is asked first: the buttons' European words, then
    // the European catalogue, then the base one.
    const bool base = Load(aApp, QStringLiteral("qtbase_pt")) || Load(aApp, QStringLiteral("qtbase_pt_BR"));
    Load(aApp, QStringLiteral("qt_pt_PT"));
    if (base) {
        auto* buttons = new TEuropeanButtons(&aApp);
        buttons->setObjectName(QString::fromLatin1(kName));
        QCoreApplication::installTranslator(buttons);
    }
    return base;
}

void Remove(QCoreApplication& aApp) {
    for (QTranslator* t : aApp.findChildren<QTranslator*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QLocale::setDefault(localeBefore());
}

}  // namespace QtTranslations
