/*
 * Loads the game's compiled catalogues from the resources, with Qt's own catalogue for the same
 * language, and installs them on the application so that QCoreApplication::translate gives
 * translated texts. LoadForDesktop turns the system's UI languages and the built-in catalogue
 * names into plain strings, lets ChosenTranslation pick one, and hands it to Load. Both
 * translators are made on first use as children of the application and reused after that, so each
 * Load replaces the language before it. Text lets code without Qt read the installed catalogues.
 */
#include "ui/languages/Translations.h"

#include "ui/languages/Translator.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace quibbit {

namespace {

// Where qt_add_translations puts the compiled catalogues among the resources.
const QString CatalogueFolder = QStringLiteral(":/i18n");
const QString CataloguePrefix = QStringLiteral("quibbit_");

// Owned by the application, so that none outlives it.
QTranslator& ApplicationTranslator(QPointer<QTranslator>& held) {
    // QPointer turns null once the application deletes the translator, so a later call makes a new
    // one instead of returning a dangling one.
    if (held.isNull()) {
        held = new QTranslator(QCoreApplication::instance());
    }
    return *held;
}

QTranslator& GameTranslator() {
    static QPointer<QTranslator> held;
    return ApplicationTranslator(held);
}

QTranslator& QtTranslator() {
    static QPointer<QTranslator> held;
    return ApplicationTranslator(held);
}

} // namespace

void Translations::LoadForDesktop() {
    std::vector<std::string> wanted;
    for (const QString& language : QLocale::system().uiLanguages()) {
        wanted.push_back(language.toStdString());
    }
    std::vector<std::string> available;
    for (const QString& name : Available()) {
        available.push_back(name.toStdString());
    }
    Load(QString::fromStdString(ChosenTranslation(wanted, available)));
}

bool Translations::Load(const QString& name) {
    // Both are taken off first, so an empty name or a failed load leaves the source texts rather
    // than the previous language.
    QCoreApplication::removeTranslator(&GameTranslator());
    QCoreApplication::removeTranslator(&QtTranslator());
    if (name.isEmpty()) {
        return true;
    }
    // For "de" this loads quibbit_de.qm from the resource folder.
    if (!GameTranslator().load(CataloguePrefix + name, CatalogueFolder)) {
        return false;
    }
    QCoreApplication::installTranslator(&GameTranslator());
    // Qt's own, for its shortcut names and dialogs; the game speaks the language without them.
    if (QtTranslator().load(QStringLiteral("qtbase_") + name,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&QtTranslator());
    }
    return true;
}

QStringList Translations::Available() {
    QStringList names;
    const QStringList files =
        QDir(CatalogueFolder).entryList({CataloguePrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& file : files) {
        // For example, "quibbit_pt_BR.qm" loses the 8-character prefix and ".qm", leaving "pt_BR".
        names.append(file.mid(CataloguePrefix.size()).chopped(3));
    }
    return names;
}

std::string Translations::Text(const char* context, const char* source, int count) {
    return QCoreApplication::translate(context, source, nullptr, count).toStdString();
}

} // namespace quibbit
