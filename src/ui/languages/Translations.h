#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace quibbit {

// The game's translations, built into the program, and Qt's own for the texts Qt shows.
class Translations {
public:
    // The first of the desktop's languages that the game speaks, English where none is.
    static void LoadForDesktop();
    // One translation by its name ("de", "pt_BR"), or English for an empty name; it replaces
    // the one loaded before. False where the game has no such translation.
    static bool Load(const QString& name);
    // The names of the translations built in.
    static QStringList Available();
    // The text in the loaded language, as a Translator gives it to the code without Qt; with a
    // count, in the form the language gives it and %n replaced by it.
    static std::string Text(const char* context, const char* source, int count = -1);
};

} // namespace quibbit
