// The desktop's font lookup: fontconfig, taught the Windows names of the window's typefaces.
#pragma once

#include <optional>
#include <string>

// The file fontconfig picks for a family name, after teaching it that the Windows names of the window's faces stand
// for IPA Gothic's two cuts. Nothing when fontconfig is unusable or knows no font at all.
std::optional<std::string> findFontFile(const std::string& family);
