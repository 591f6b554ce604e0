// The browser's list, a line each, as the page's contract hands it over.
#include "languages_of_the_browser.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include "page/page_calls.h"

std::vector<std::string> languagesOfTheBrowser() {
    const std::unique_ptr<char, decltype(&std::free)> lines(browserLanguages(), &std::free);
    std::vector<std::string> languages;
    for (std::string_view rest = lines.get(); !rest.empty();) {
        const std::size_t end = rest.find('\n');
        if (end != 0) languages.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return languages;
}
