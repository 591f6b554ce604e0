// The player's language: gettext's order among the environment's variables, and the first of the player's
// languages that the program has words for.
#include "language/chosen_language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "language/catalogue.h"

namespace {

unsigned long noPlural(unsigned long) { return 0; }

const Catalogue kCatalogues[] = {{"ja", noPlural, {}}, {"pt", noPlural, {}}, {"pt_BR", noPlural, {}}};

// The language chosen: its code, or "en" where no catalogue is.
std::string chosenFor(const std::vector<std::string>& languages) {
    const Catalogue* chosen = catalogueFor(languages, kCatalogues);
    return chosen ? std::string(chosen->language) : "en";
}

TEST(ChosenLanguage, FollowsGettextsOrderAmongTheEnvironmentsVariables) {
    const struct {
        std::map<std::string, std::string> environment;
        const char* chosen;
    } cases[] = {
        {{{"LANGUAGE", "ja:en"}, {"LANG", "en_US.UTF-8"}}, "ja"},
        {{{"LC_ALL", "C"}}, "en"},
        {{{"LANG", "ja_JP.UTF-8"}}, "ja"},
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, "en"},
        {{}, "en"},
        // LANGUAGE is not read where the messages' locale is C, as gettext does not read it.
        {{{"LANGUAGE", "ja"}, {"LC_ALL", "POSIX"}}, "en"},
        {{{"LANGUAGE", "ja"}}, "en"},
        {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, "ja"},
        // A language the program has no words for is passed over for the next; English stops the search.
        {{{"LANGUAGE", "de:ja"}, {"LANG", "de_DE.UTF-8"}}, "ja"},
        {{{"LANGUAGE", "en:ja"}, {"LANG", "ja_JP.UTF-8"}}, "en"},
        {{{"LANGUAGE", "::"}, {"LANG", "ja_JP.EUC-JP"}}, "ja"},
        {{{"LANG", "fr_FR.UTF-8"}}, "en"},
        {{{"LANG", ""}, {"LC_MESSAGES", ""}, {"LC_ALL", ""}, {"LANGUAGE", "ja"}}, "en"},
    };
    for (const auto& [set, chosen] : cases) {
        const std::map<std::string, std::string>& environment = set;
        const auto variable = [&environment](const char* name) -> const char* {
            const auto found = environment.find(name);
            return found == environment.end() ? nullptr : found->second.c_str();
        };
        std::string described;
        for (const auto& [name, value] : environment) described += name + "=" + value + " ";
        EXPECT_EQ(chosenFor(languagesOfTheEnvironment(variable)), chosen) << described;
    }
}

TEST(ChosenLanguage, MatchesLocalesAndLanguageTagsByLanguageThenCountry) {
    const struct {
        std::vector<std::string> languages;
        const char* chosen;
    } cases[] = {
        {{"ja"}, "ja"},
        {{"ja-JP", "en-US"}, "ja"},     // navigator.languages, Windows' display languages
        {{"en-US", "ja-JP"}, "en"},
        {{"ja_JP@euro"}, "ja"},
        {{"pt_BR.UTF-8"}, "pt_BR"},     // the country's own catalogue before the language's
        {{"pt-PT"}, "pt"},
        {{"jav"}, "en"},                // a language whose code starts like another's is not that one
        {{"POSIX", "ja"}, "en"},
        {{}, "en"},
    };
    for (const auto& [languages, chosen] : cases)
        EXPECT_EQ(chosenFor(languages), chosen) << (languages.empty() ? "nothing" : languages.front());
}

}  // namespace
