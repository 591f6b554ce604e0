// Finds the font files for the window's two typefaces by their Japanese Windows names, through fontconfig.
#pragma once

#include <optional>
#include <string>

// The typefaces the window's text is set in: the counters in the fixed-pitch one, the button caption in the
// proportional one.
inline constexpr const char* kFixedGothic = "ＭＳ ゴシック";
inline constexpr const char* kProportionalGothic = "ＭＳ Ｐゴシック";

// The file fontconfig picks for a family name, after teaching it that the two names above stand for IPA
// Gothic's two cuts. Nothing when fontconfig is unusable or knows no font at all.
std::optional<std::string> findFontFile(const std::string& family);
