// The desktop's faces: the font files fontconfig finds, with our own alias rule for the Windows font names, read
// with FreeType.
#include <fontconfig/fontconfig.h>

#include <memory>

#include "font_files.h"
#include "fonts.h"
#include "ui/text/font_file.h"

namespace {

// Debian ships IPA Gothic, drawn to the same metrics as the Windows fonts, but no alias from the Windows names
// (written in full-width letters) to it. The rule looks at the first family only, so an unrelated request is
// never dragged over to IPA Gothic.
//
// The configuration is only what resolves the names: the system's and the user's font folders with their caches,
// and the rule. The full system configuration (some sixty files, most of them about rendering, which the game does
// itself) cost about 4 ms of every start to parse; this one costs a tenth of that and finds the same files.
constexpr const char* kConfiguration = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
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

// Our own configuration, built once; a private one, so nothing else in the process sees the rule.
FcConfig* configWithAliases() {
    static const std::unique_ptr<FcConfig, ConfigDeleter> config = []() -> std::unique_ptr<FcConfig, ConfigDeleter> {
        std::unique_ptr<FcConfig, ConfigDeleter> built(FcConfigCreate());
        if (!built ||
            !FcConfigParseAndLoadFromMemory(built.get(), reinterpret_cast<const FcChar8*>(kConfiguration), FcFalse) ||
            !FcConfigBuildFonts(built.get()))
            return nullptr;
        return built;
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
    // Only outline fonts: the text is rendered from outlines at the size it asks for.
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

std::optional<TextFace> loadFace(const FaceWanted& wanted) {
    const auto file = findFontFile(wanted.family);
    return file ? readTextFace(*file, wanted.points, wanted.weight, wanted.characters) : std::nullopt;
}
