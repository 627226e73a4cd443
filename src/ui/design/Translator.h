#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Marks a text for lupdate, which finds it by this name in code without Qt as in code with it;
// the definition is Qt's own, so the two never disagree.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace quibbit {

// A text in the player's language, looked up by its context and English source text; the source
// itself where no translation has it.
using Translator = std::function<std::string(const char* context, const char* source)>;

// The texts as written, in English.
std::string KeepEnglish(const char* context, const char* source);

// The pattern with %1 to %9 replaced by the arguments they number, as QString::arg does, so a
// translation may put them in any order.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// Which translation to load for the player's languages, most wanted first ("de-DE", "en_GB"):
// the first that is English or has one of the available translations decides, a language with a
// region falling back to the language alone. Empty for English, the texts as written.
std::string ChosenTranslation(const std::vector<std::string>& uiLanguages,
                              const std::vector<std::string>& available);

} // namespace quibbit
