// Writes the catalogues (language/catalogue.h) for the .po files it is given:
//   make_catalogues OUT.cpp [--only-from SOURCES] LANG.po...
// Each file's name is its language's code. Only what msgfmt would install is kept: no fuzzy, obsolete or empty
// translation. A translation whose placeholders ("{1}") are not its message's stops the build, since the program
// would print a wrong number or a bare "{2}". With --only-from, a file of source files (one a line, from the source
// tree's root, as the .po files' references name them), only the messages those files use are kept: the page's
// catalogue carries nothing of the desktop's or the installer's words, as every byte of it is downloaded.
#include <gettext-po.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

struct Entry {
    std::string context, message, forms;
    bool operator<(const Entry& other) const {
        return std::tie(context, message) < std::tie(other.context, other.message);
    }
};

struct Language {
    std::string code, plural;
    std::vector<Entry> entries;
};

bool faults = false;

void fault(const std::string& where, const std::string& what) {
    std::cerr << where << ": " << what << '\n';
    faults = true;
}

// gettext's own reader reports a malformed file through these.
void xerror(int severity, po_message_t, const char* filename, size_t lineno, size_t, int, const char* text) {
    fault(std::string(filename ? filename : "?") + ':' + std::to_string(lineno), text);
    if (severity == PO_SEVERITY_FATAL_ERROR) std::exit(1);
}
void xerror2(int severity, po_message_t, const char* filename, size_t lineno, size_t, int, const char* text1,
             po_message_t, const char*, size_t, size_t, int, const char* text2) {
    xerror(severity, nullptr, filename, lineno, 0, 0, (std::string(text1) + ' ' + text2).c_str());
}

std::set<std::string> placeholders(const std::string& text) {
    std::set<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close != std::string::npos && close == open + 2 && text[open + 1] >= '1' && text[open + 1] <= '9')
            found.insert(text.substr(open, 3));
    }
    return found;
}

// The plural expression of a Plural-Forms header, "nplurals=2; plural=(n != 1);": C, as it is C++ too.
std::string pluralExpression(const std::string& header, const std::string& where) {
    const std::size_t start = header.find("plural=", header.find("nplurals="));
    if (header.find("nplurals=") == std::string::npos || start == std::string::npos) {
        fault(where, "no Plural-Forms in the header");
        return "0";
    }
    return header.substr(start + 7, header.find(';', start) - start - 7);
}

using SourceFiles = std::optional<std::set<std::string>>;

bool usedBy(po_message_t message, const std::set<std::string>& sources) {
    for (int i = 0; po_filepos_t place = po_message_filepos(message, i); ++i)
        if (sources.contains(po_filepos_file(place))) return true;
    return false;
}

Language read(const std::filesystem::path& file, const SourceFiles& onlyFrom) {
    const std::string where = file.string();
    const po_xerror_handler handler{xerror, xerror2};
    po_file_t po = po_file_read(where.c_str(), &handler);
    if (!po) {
        fault(where, "cannot be read");
        return {};
    }
    Language language{file.stem().string(), "0", {}};
    // Both the header and its field are the caller's to free.
    if (char* header = const_cast<char*>(po_file_domain_header(po, nullptr))) {
        char* forms = po_header_field(header, "Plural-Forms");
        language.plural = pluralExpression(forms ? forms : "", where);
        std::free(forms);
        std::free(header);
    }
    po_message_iterator_t messages = po_message_iterator(po, nullptr);
    while (po_message_t message = po_next_message(messages)) {
        const std::string id = po_message_msgid(message);
        if (id.empty() || po_message_is_obsolete(message) || po_message_is_fuzzy(message)) continue;
        if (onlyFrom && !usedBy(message, *onlyFrom)) continue;
        const char* context = po_message_msgctxt(message);
        Entry entry{context ? context : "", id, ""};
        const char* plural = po_message_msgid_plural(message);
        const std::set<std::string> wanted = placeholders(id);
        std::vector<std::string> forms;
        if (plural)
            for (int index = 0; const char* form = po_message_msgstr_plural(message, index); ++index) forms.push_back(form);
        else
            forms.push_back(po_message_msgstr(message));
        if (std::any_of(forms.begin(), forms.end(), [](const std::string& form) { return form.empty(); })) continue;
        for (const std::string& form : forms) {
            if (placeholders(form) != wanted && !(plural && placeholders(form) == placeholders(plural)))
                fault(where, "the translation of \"" + id + "\" has other placeholders than the message");
            entry.forms += form + '\0';
        }
        language.entries.push_back(std::move(entry));
    }
    po_message_iterator_free(messages);
    po_file_free(po);
    std::sort(language.entries.begin(), language.entries.end());
    return language;
}

// A C++ string literal of the bytes: printable ASCII as it is, everything else in octal, which never runs on into
// the next character as a hex escape can.
std::string literal(const std::string& bytes) {
    std::string text = "\"";
    for (const unsigned char byte : bytes) {
        if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\' && byte != '?') {
            text += static_cast<char>(byte);
        } else {
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", byte);
            text += octal;
        }
    }
    return text + "\"";
}

// A language's code as part of a C++ name: "sr_RS@latin" as "sr_RS_latin".
std::string identifier(std::string code) {
    std::replace_if(code.begin(), code.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return code;
}

// The source files an --only-from file lists, or nothing when it cannot be read.
SourceFiles listedSources(const char* path) {
    std::ifstream in(path);
    std::set<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.insert(line);
    if (in.bad() || !in.eof()) return std::nullopt;
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: make_catalogues OUT.cpp [--only-from SOURCES] [LANG.po...]\n";
        return 2;
    }
    int first = 2;
    SourceFiles onlyFrom;
    if (argc > 3 && std::string_view(argv[2]) == "--only-from") {
        onlyFrom = listedSources(argv[3]);
        if (!onlyFrom) {
            std::cerr << "make_catalogues: cannot read " << argv[3] << '\n';
            return 1;
        }
        first = 4;
    }
    std::vector<std::filesystem::path> files(argv + first, argv + argc);
    std::sort(files.begin(), files.end());
    std::vector<Language> languages;
    for (const auto& file : files) languages.push_back(read(file, onlyFrom));
    if (faults) return 1;

    std::ofstream out(argv[1], std::ios::binary);
    out << "// Made by make_catalogues from po/: do not edit.\n#include <array>\n\n#include \"language/catalogue.h\"\n"
        << "\nnamespace {\n";
    for (const Language& language : languages) {
        const std::string name = identifier(language.code);
        out << "\nunsigned long plural_" << name << "([[maybe_unused]] unsigned long n) { return "
            << "static_cast<unsigned long>(" << language.plural << "); }\n";
        out << "const std::array<Translation, " << language.entries.size() << "> translations_" << name << "{{\n";
        for (const Entry& entry : language.entries) {
            out << "    {" << literal(entry.context) << ", " << literal(entry.message) << ", {"
                << literal(entry.forms) << ", " << entry.forms.size() << "}},\n";
        }
        out << "}};\n";
    }
    out << "\nconst std::array<Catalogue, " << languages.size() << "> catalogues{{\n";
    for (const Language& language : languages)
        out << "    {\"" << language.code << "\", plural_" << identifier(language.code) << ", translations_"
            << identifier(language.code) << "},\n";
    out << "}};\n\n}  // namespace\n\nconst std::span<const Catalogue> kCatalogues{catalogues};\n";
    return out ? 0 : 1;
}
