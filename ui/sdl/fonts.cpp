// The fontconfig lookup: our own alias rule for the Windows font names, then a plain match.
#include "fonts.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace {

// Debian ships IPA Gothic, drawn to the same metrics as the Windows fonts, but no alias from the Windows names
// (written in full-width letters) to it. Without this rule fontconfig would fall back to its default sans.
// The rule looks at the first family only: the system's own fallback lists mention the Windows names too, and an
// alias on any of them would drag every unrelated request over to IPA Gothic.
constexpr const char* kAliasRule = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <match target="pattern">
    <test qual="first" name="family"><string>ＭＳ ゴシック</string></test>
    <edit name="family" mode="prepend_first" binding="strong"><string>IPAGothic</string></edit>
  </match>
  <match target="pattern">
    <test qual="first" name="family"><string>ＭＳ Ｐゴシック</string></test>
    <edit name="family" mode="prepend_first" binding="strong"><string>IPAPGothic</string></edit>
  </match>
</fontconfig>
)";

struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};

// The system's configuration with our rule added, built once; a private copy so nothing else in the
// process sees the rule.
FcConfig* configWithAliases() {
    static const std::unique_ptr<FcConfig, ConfigDeleter> config = [] {
        std::unique_ptr<FcConfig, ConfigDeleter> loaded(FcInitLoadConfigAndFonts());
        // A rule that does not parse only costs the aliases; the match below still finds some font.
        if (loaded)
            FcConfigParseAndLoadFromMemory(loaded.get(), reinterpret_cast<const FcChar8*>(kAliasRule), FcFalse);
        return loaded;
    }();
    return config.get();
}

}  // namespace

std::optional<std::string> findFontFile(const std::string& family) {
    FcConfig* config = configWithAliases();
    if (!config) return std::nullopt;
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    if (!pattern) return std::nullopt;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Only outline fonts: SDL_ttf opens TrueType and OpenType files.
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    if (!FcConfigSubstitute(config, pattern.get(), FcMatchPattern)) return std::nullopt;
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, PatternDeleter> match(FcFontMatch(config, pattern.get(), &result));
    if (!match || result != FcResultMatch) return std::nullopt;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(file));
}
