// Writes the Windows downloads' texts in English and every language of the catalogue, at build time on the build
// machine (a cross build imports it, as it does make_catalogues):
//   make_windows_texts readme VERSION FOLDER  the players' README.txt in English and README.LANG.txt in each language,
//                                             for Notepad: CRLF line ends, lines of at most 78 columns (a wide
//                                             character takes two)
//   make_windows_texts nsis OUT.nsh           the setup's and the uninstaller's languages (NSIS's own language tables)
//                                             and their own sentences in each, as LangStrings
// The README's paragraphs and the installers' sentences are messages of the catalogue like the program's.
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "language/catalogue.h"
#include "language/translation.h"
#include "text/quoted.h"
#include "text/utf8.h"
#include "text/wrapped.h"

namespace {

constexpr std::size_t kColumns = 78;

// The columns a line takes in Notepad with a fixed-width font: wide characters two.
std::size_t columnsOfLine(std::string_view line) {
    std::size_t columns = 0;
    for (const char32_t point : decodeUtf8(line)) columns += columnsOf(point);
    return columns;
}

// A heading underlined with `rule` as wide as it, then a blank line.
std::string heading(std::string_view text, char rule) {
    return std::string(text) + '\n' + std::string(columnsOfLine(text), rule) + "\n\n";
}

std::string paragraph(std::string_view text) { return wrapped(text, kColumns) + '\n'; }

// The README in the language in use.
std::string readme(std::string_view version) {
    std::string text = heading(filledIn(translated("Plimzo {1} for Windows"), {version}), '=');
    text += paragraph(translated(
        "Plimzo is a three-reel picture slot machine that hides a hit-and-blow puzzle. Each press of the start button "
        "costs a coin and spins the reels that are not held; stop each reel with the button under it. The yellow "
        "lamps (H) count the answer's symbols that stand on the reels at all, the red lamps (B) those in their own "
        "column. Click a button between turns to hold its reel; hold all three and press start to call: the answer "
        "slides in under the reels and pays out. The magnifier slows its reel down for the rest of the puzzle, the "
        "bomb speeds it up. F1 in the game's window shows how to play, with what the answer pays."));
    text += heading(translatedIn("README heading", "Playing"), '-');
    text += paragraph(
        translated("From the zip: unpack it anywhere and start Plimzo.exe. Coins and the record are kept in Plimzo.dat "
                   "in the folder it is started from (a command line's current folder, or the folder of Plimzo.exe "
                   "when started from Explorer)."));
    text += paragraph(filledIn(
        translated("From the installer: Plimzo-{1}-setup.exe installs for you alone, without administrator rights, "
                   "into %LOCALAPPDATA%\\Programs\\Plimzo, with a Start menu entry. Started from the Start menu the "
                   "coins are kept in %APPDATA%\\Plimzo\\Plimzo.dat. Uninstall it from Settings > Apps; the save "
                   "stays. A silent install: Plimzo-{1}-setup.exe /S, and a silent uninstall: Uninstall.exe /S in "
                   "%LOCALAPPDATA%\\Programs\\Plimzo. Close the game before you upgrade or uninstall it: while it "
                   "runs, the setup and the uninstaller ask you to close it, and a silent one ends with status 2 and "
                   "changes nothing."),
        {version}));
    text += paragraph(translated("Plimzo.exe is not signed, so Windows SmartScreen may warn before its first start: "
                                 "choose \"More info\", then \"Run anyway\"."));
    text += paragraph(translated("Only one copy of the game runs in one folder at a time, so that neither loses the "
                                 "other's coins. PLIMZO_SCALE=N (1 to 8) in the environment enlarges the window N "
                                 "times."));
    text += paragraph(translated(
        "With a screen reader (Narrator, NVDA, JAWS) the game tells it what happens: the coins, each hold, the "
        "pictures and lamps after a spin, a call's or a reveal's answer and payout, the end. This needs Windows 10 "
        "version 1709 or later. PLIMZO_SPEECH=on tells the screen reader always (for one that does not say it runs), "
        "PLIMZO_SPEECH=off never."));
    text += paragraph(translated(
        "A Plimzo.dat that another program (a backup or sync tool) holds as the game starts is read once it lets go, "
        "within two seconds. When the coins cannot be kept (Plimzo.dat is read-only or stays held, or its folder "
        "takes no new file), a box says so before the first turn."));
    text += heading(translatedIn("README heading", "Licence"), '-');
    text += wrapped(translated("Plimzo is free software under the MIT License (LICENSE.txt), code and pixel art alike. "
                               "The counters' digits and the start button's caption are drawn from the IPA Gothic "
                               "font, under the IPA Font License Agreement v1.0 (LICENSE-IPA-Font.txt)."),
                    kColumns);
    return text;
}

std::string withCrLf(std::string_view text) {
    std::string crlf;
    for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return crlf;
}

// A string for an NSIS script: its variables' sign, quotes and line breaks escaped.
std::string nsisString(std::string_view text) {
    return '"' + replacedEach(text, {{'$', "$$"}, {'"', "$\\\""}, {'\n', "$\\r$\\n"}}) + '"';
}

// The installers' own sentences, by the names the scripts use them by, in the language in use.
std::vector<std::pair<std::string_view, std::string_view>> installerStrings() {
    return {
        {"RUNNING", translated("Plimzo is running. Close the game, then choose Retry.\n"
                               "Cancel leaves Plimzo as it is.")},
        {"UNINSTALL_CAPTION", translated("Plimzo Uninstall")},
        // TRANSLATORS: follows the uninstaller's caption while it works, as NSIS's ": Installing" does.
        {"REMOVING", translated(": Removing")},
        {"REMOVE_QUESTION", translated("Remove Plimzo from this computer? The coins and the record stay.")},
        {"NOT_REMOVED", translated("Plimzo.exe could not be removed; Plimzo is left as it is.")},
        {"REMOVED", translated("Plimzo has been removed; the coins and the record stay.")},
    };
}

// The language tables and strings: English first, which NSIS falls back to for a Windows in another language, then
// each of the catalogue's, which NSIS chooses for a Windows whose display language it is.
std::string nsisLanguages() {
    std::vector<const Catalogue*> languages{nullptr};
    for (const Catalogue& catalogue : kCatalogues) languages.push_back(&catalogue);
    std::string script = "; Made by make_windows_texts from po/: do not edit.\n";
    for (const Catalogue* catalogue : languages) {
        useCatalogue(catalogue);
        // TRANSLATORS: the English name of your language, as NSIS names its language table (Japanese, German, ...).
        const std::string_view name = translatedIn("NSIS language", "English");
        script += "LoadLanguageFile \"${NSISDIR}\\Contrib\\Language files\\" + std::string(name) + ".nlf\"\n";
        for (const auto& [key, text] : installerStrings()) {
            std::string upper(name);
            for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
            script += "LangString " + std::string(key) + " ${LANG_" + upper + "} " + nsisString(text) + '\n';
        }
    }
    return script;
}

bool written(const std::string& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.size() == 3 && arguments[0] == "readme") {
        const std::string folder(arguments[2]);
        bool ok = written(folder + "/README.txt", withCrLf(readme(arguments[1])));
        for (const Catalogue& catalogue : kCatalogues) {
            useCatalogue(&catalogue);
            // With the byte order mark, by which Notepad before Windows 10's of 2019 knows UTF-8.
            ok = written(folder + "/README." + std::string(catalogue.language) + ".txt",
                         "\xEF\xBB\xBF" + withCrLf(readme(arguments[1]))) &&
                 ok;
        }
        return ok ? 0 : 1;
    }
    if (arguments.size() == 2 && arguments[0] == "nsis") return written(std::string(arguments[1]), nsisLanguages()) ? 0 : 1;
    std::fprintf(stderr, "usage: make_windows_texts readme VERSION FOLDER | nsis OUT.nsh\n");
    return 2;
}
