// The save's temporary files: fresh names of the one pattern, and recognising them again.
#include "temporary_names.h"

#include <algorithm>
#include <random>

namespace {

// The characters each 'X' of the suffix pattern may become, and the only ones accepted there
// again; 62 of them, so the distribution draws 0 to 61.
constexpr std::string_view kNameLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The part after the last slash, or the whole path when it has none: "a/b.dat" gives "b.dat".
std::string_view fileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
}

}  // namespace

std::string freshTemporaryName(const std::string& target) {
    std::random_device entropy;
    std::uniform_int_distribution<std::size_t> letter(0, kNameLetters.size() - 1);
    std::string suffix(kTemporarySuffix);
    // Only the 'X' placeholders are drawn; the other characters of the pattern stay, so every
    // fresh name matches isTemporaryNameOf.
    for (char& c : suffix)
        if (c == 'X') c = kNameLetters[letter(entropy)];
    return target + suffix;
}

bool isTemporaryNameOf(std::string_view name, const std::string& target) {
    const std::string_view save = fileNameOf(target);
    // The length check first: a name is the save's own file name plus a suffix exactly as long as
    // the pattern.
    if (name.size() != save.size() + kTemporarySuffix.size() || !name.starts_with(save)) return false;
    const std::string_view suffix = name.substr(save.size());
    return std::equal(suffix.begin(), suffix.end(), kTemporarySuffix.begin(), [](char got, char pattern) {
        // At an 'X' any character of kNameLetters counts; elsewhere the character must equal the
        // pattern's.
        return pattern == 'X' ? kNameLetters.find(got) != std::string_view::npos : got == pattern;
    });
}
