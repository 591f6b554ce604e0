// Looking a message up in the chosen catalogue: a binary search in the table the build sorted.
#include "translation.h"

#include <algorithm>
#include <tuple>

#include "catalogue.h"

namespace {

const Catalogue* chosen = nullptr;

// The translation's forms, or nothing where the catalogue lacks the message.
const Translation* lookedUp(std::string_view context, std::string_view message) {
    if (!chosen) return nullptr;
    const auto key = std::tie(context, message);
    const auto found = std::lower_bound(
        chosen->translations.begin(), chosen->translations.end(), key,
        [](const Translation& entry, const auto& wanted) { return std::tie(entry.context, entry.message) < wanted; });
    if (found == chosen->translations.end() || std::tie(found->context, found->message) != key) return nullptr;
    return &*found;
}

// The form-th of the forms, each ending in '\0'; the last one where there are fewer.
std::string_view form(std::string_view forms, unsigned long index) {
    std::string_view rest = forms;
    for (;;) {
        const std::size_t end = rest.find('\0');
        const std::string_view one = rest.substr(0, end);
        if (index == 0 || end == std::string_view::npos || end + 1 >= rest.size()) return one;
        rest.remove_prefix(end + 1);
        --index;
    }
}

}  // namespace

void useCatalogue(const Catalogue* catalogue) { chosen = catalogue; }

std::string_view languageCode() { return chosen ? chosen->language : "en"; }

std::string_view translated(std::string_view message) { return translatedIn({}, message); }

std::string_view translatedIn(std::string_view context, std::string_view message) {
    const Translation* translation = lookedUp(context, message);
    return translation ? form(translation->forms, 0) : message;
}

std::string_view translatedCount(std::string_view one, std::string_view many, unsigned long count) {
    return translatedCountIn({}, one, many, count);
}

std::string_view translatedCountIn(std::string_view context, std::string_view one, std::string_view many,
                                   unsigned long count) {
    if (const Translation* translation = lookedUp(context, one))
        return form(translation->forms, chosen->pluralForm(count));
    return count == 1 ? one : many;
}

std::string filledIn(std::string_view message, std::initializer_list<std::string_view> values) {
    std::string text;
    for (std::size_t at = 0; at < message.size();) {
        const std::size_t open = message.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : message.find('}', open);
        const std::string_view digits =
            close == std::string_view::npos ? std::string_view{} : message.substr(open + 1, close - open - 1);
        const bool placeholder = digits.size() == 1 && digits[0] >= '1' &&
                                 static_cast<std::size_t>(digits[0] - '1') < values.size();
        if (!placeholder) {
            const std::size_t end = open == std::string_view::npos ? message.size() : open + 1;
            text += message.substr(at, end - at);
            at = end;
            continue;
        }
        text += message.substr(at, open - at);
        text += values.begin()[digits[0] - '1'];
        at = close + 1;
    }
    return text;
}
