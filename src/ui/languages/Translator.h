#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Marks a text for lupdate, which finds it by this name in code without Qt as in code with it;
// the definition is Qt's own, so the two never disagree.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
// The same for a text with a count, which a translation gives one form per plural of its language.
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif

namespace quibbit {

// A text in the player's language, looked up by its context and English source text; the source
// itself where no translation has it. A text with a count comes in the form the language uses for
// that count ("1 Punkt", "2 Punkte"), %n replaced by it. Made from a look-up that takes the count
// as well, or from one that does not, whose texts are then the same for every count.
class Translator {
public:
    // Qt's own "no count".
    static constexpr int NoCount = -1;

    // Not explicit: any look-up, a function or Qt's, is passed where a Translator is asked for.
    template <typename LookUp>
    requires(!std::same_as<std::remove_cvref_t<LookUp>, Translator> &&
             std::is_invocable_r_v<std::string, const LookUp&, const char*, const char*, int>)
        Translator(LookUp lookUp)
        : CountedLookUp(std::move(lookUp)) {}

    template <typename LookUp>
    requires(!std::same_as<std::remove_cvref_t<LookUp>, Translator> &&
             !std::is_invocable_v<const LookUp&, const char*, const char*, int> &&
             std::is_invocable_r_v<std::string, const LookUp&, const char*, const char*>)
        Translator(LookUp lookUp)
        : CountedLookUp(
              [plain = std::move(lookUp)](const char* context, const char* source, int count) {
                  return WithCount(plain(context, source), count);
              }) {}

    std::string operator()(const char* context, const char* source) const {
        return CountedLookUp(context, source, NoCount);
    }
    // count is not negative.
    std::string operator()(const char* context, const char* source, int count) const {
        return CountedLookUp(context, source, count);
    }

    // The text with each %n replaced by the count, as Qt does; unchanged for NoCount.
    static std::string WithCount(std::string text, int count);

private:
    std::function<std::string(const char*, const char*, int)> CountedLookUp;
};

// The texts as written, in English.
std::string KeepEnglish(const char* context, const char* source);

// The pattern with %1 to %9 replaced by the arguments they number, as QString::arg does, so a
// translation may put them in any order.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// The count a plural form is chosen by for a counter's number: the number itself, or for one too
// large for an int, one that ends in the same digits, which is all that plural rules look at.
int PluralCount(double value);

// Which translation to load for the player's languages, most wanted first ("de-DE", "en_GB"):
// the first that is English or has one of the available translations decides, a language with a
// region falling back to the language alone. Empty for English, the texts as written.
std::string ChosenTranslation(const std::vector<std::string>& uiLanguages,
                              const std::vector<std::string>& available);

} // namespace quibbit
