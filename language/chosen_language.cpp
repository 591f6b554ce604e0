// The player's language, matched by its ISO 639 code alone: a Japanese catalogue serves ja_JP and ja-JP alike.
#include "chosen_language.h"

#include <algorithm>

#include "catalogue.h"

namespace {

// "ja" of "ja_JP.UTF-8", "ja-JP" and "ja@euro".
std::string_view languageOf(std::string_view name) { return name.substr(0, name.find_first_of("_-.@")); }

// "pt_BR" of "pt_BR.UTF-8" and "pt-BR": the name of a catalogue for one country's use of a language.
std::string languageAndCountryOf(std::string_view name) {
    std::string both(name.substr(0, name.find_first_of(".@")));
    std::replace(both.begin(), both.end(), '-', '_');
    return both;
}

bool isEnglish(std::string_view name) { return name == "C" || name == "POSIX" || languageOf(name) == "en"; }

}  // namespace

const Catalogue* catalogueFor(std::span<const std::string> languages, std::span<const Catalogue> catalogues) {
    for (const std::string& name : languages) {
        if (isEnglish(name)) return nullptr;
        // A catalogue for the player's country's use of the language first (pt_BR), then the language's (pt).
        const std::string languageAndCountry = languageAndCountryOf(name);
        for (const std::string_view wanted : {std::string_view(languageAndCountry), languageOf(name)}) {
            const auto found = std::find_if(catalogues.begin(), catalogues.end(),
                                            [&](const Catalogue& catalogue) { return catalogue.language == wanted; });
            if (found != catalogues.end()) return &*found;
        }
    }
    return nullptr;
}

std::vector<std::string> languagesOfTheEnvironment(const std::function<const char*(const char*)>& variable) {
    const auto set = [&](const char* name) -> std::string_view {
        const char* value = variable(name);
        return value ? value : "";
    };
    std::string_view locale = set("LC_ALL");
    if (locale.empty()) locale = set("LC_MESSAGES");
    if (locale.empty()) locale = set("LANG");
    if (locale.empty() || locale == "C" || locale == "POSIX") return {"C"};
    std::vector<std::string> languages;
    for (std::string_view list = set("LANGUAGE"); !list.empty();) {
        const std::size_t colon = list.find(':');
        if (colon != 0) languages.emplace_back(list.substr(0, colon));
        list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
    }
    languages.emplace_back(locale);
    return languages;
}
