// Looking messages up: in a small catalogue of the test's own, then every message of each po/ file as the build made
// it into the program, read back against the file as gettext's own reader reads it.
#include "language/translation.h"

#include <gettext-po.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "language/catalogue.h"

using namespace std::string_view_literals;

namespace {

// Three forms, as a Slavic language has: one, few and many.
unsigned long threeForms(unsigned long n) { return n % 10 == 1 && n % 100 != 11 ? 0 : n % 10 >= 2 && n % 10 <= 4 ? 1 : 2; }

// Sorted as the build sorts them: by context, then message.
const std::array<Translation, 5> kWords{{
    {"", "Start", "Anfang\0"sv},
    {"", "{1} coin", "{1} moneta\0{1} monety\0{1} monet\0"sv},
    {"", "{1} of {2}", "{2}: {1}\0"sv},
    {"spoken", "Start", "Los\0"sv},
    {"spoken", "{1} coin", "{1} monetka\0{1} monetki\0{1} monetek\0"sv},
}};
const Catalogue kCatalogue{"xx", threeForms, kWords};

class Translated : public testing::Test {
protected:
    ~Translated() override { useCatalogue(nullptr); }
};

TEST_F(Translated, GivesTheChosenCataloguesWordsAndTheMessageWhereItHasNone) {
    EXPECT_EQ(translated("Start"), "Start");
    EXPECT_EQ(languageCode(), "en");
    useCatalogue(&kCatalogue);
    EXPECT_EQ(languageCode(), "xx");
    EXPECT_EQ(translated("Start"), "Anfang");
    EXPECT_EQ(translatedIn("spoken", "Start"), "Los");
    EXPECT_EQ(translatedIn("spoken", "Stop"), "Stop");
    EXPECT_EQ(translated("Stop"), "Stop");
    EXPECT_EQ(translated("Zzz"), "Zzz");  // past the last entry
    EXPECT_EQ(translated(""), "");
}

TEST_F(Translated, CountsTakeTheFormTheLanguagesRuleNames) {
    const struct {
        unsigned long count;
        const char* english;
        const char* translated;
        const char* spoken;  // the same count in the context of the voice, which has words of its own
    } cases[] = {{1, "{1} coin", "{1} moneta", "{1} monetka"},   {2, "{1} coins", "{1} monety", "{1} monetki"},
                 {5, "{1} coins", "{1} monet", "{1} monetek"},   {11, "{1} coins", "{1} monet", "{1} monetek"},
                 {21, "{1} coins", "{1} moneta", "{1} monetka"}, {0, "{1} coins", "{1} monet", "{1} monetek"}};
    for (const auto& [count, english, words, spoken] : cases) {
        useCatalogue(nullptr);
        EXPECT_EQ(translatedCount("{1} coin", "{1} coins", count), english) << count;
        EXPECT_EQ(translatedCountIn("spoken", "{1} coin", "{1} coins", count), english) << count;
        useCatalogue(&kCatalogue);
        EXPECT_EQ(translatedCount("{1} coin", "{1} coins", count), words) << count;
        EXPECT_EQ(translatedCountIn("spoken", "{1} coin", "{1} coins", count), spoken) << count;
    }
    EXPECT_EQ(translatedCount("{1} turn", "{1} turns", 3), "{1} turns");
    EXPECT_EQ(translatedCountIn("spoken", "{1} turn", "{1} turns", 1), "{1} turn");
    EXPECT_EQ(translatedCountIn("shown", "{1} coin", "{1} coins", 1), "{1} coin");  // a context the catalogue lacks
}

TEST(FilledIn, PutsEachValueWhereItsNumberStands) {
    const struct {
        const char* message;
        std::vector<std::string_view> values;
        const char* filled;
    } cases[] = {
        {"{1} of {2}", {"3", "20"}, "3 of 20"},
        {"{2}: {1}", {"3", "20"}, "20: 3"},
        {"{1}{1}", {"ab"}, "abab"},
        {"no place", {"x"}, "no place"},
        {"{3} stays, as do {, } and {x}", {"a", "b"}, "{3} stays, as do {, } and {x}"},
        {"{1", {"a"}, "{1"},
        {"{{1}}", {"a"}, "{a}"},
        {"{1} holds {2}", {"{2}", "b"}, "{2} holds b"},  // a value is never read for placeholders again
    };
    for (const auto& [message, values, filled] : cases) {
        std::string text;
        switch (values.size()) {
            case 1: text = filledIn(message, {values[0]}); break;
            case 2: text = filledIn(message, {values[0], values[1]}); break;
        }
        EXPECT_EQ(text, filled) << message;
    }
}

// gettext's reader reports a fault in a file through these; catalogue_test says what it is.
void fault(int, po_message_t, const char*, size_t, size_t, int, const char* text) {
    ADD_FAILURE() << text;
}
void faultBetween(int, po_message_t, const char*, size_t, size_t, int, const char* text, po_message_t, const char*,
                  size_t, size_t, int, const char*) {
    ADD_FAILURE() << text;
}
const po_xerror_handler kStopAtAFault{fault, faultBetween};

// Every translation the po/ files hold, as the program gives it back.
TEST_F(Translated, EveryMessageOfEachPoFileIsTheFilesTranslation) {
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(PLIMZO_PO_FOLDER)) {
        if (entry.path().extension() != ".po") continue;
        ++files;
        const std::string language = entry.path().stem().string();
        const Catalogue* catalogue = nullptr;
        for (const Catalogue& candidate : kCatalogues)
            if (candidate.language == language) catalogue = &candidate;
        ASSERT_NE(catalogue, nullptr) << language << " has no catalogue in the program";
        useCatalogue(catalogue);

        po_file_t po = po_file_read(entry.path().c_str(), &kStopAtAFault);
        ASSERT_NE(po, nullptr);
        po_message_iterator_t messages = po_message_iterator(po, nullptr);
        std::size_t checked = 0;
        while (po_message_t message = po_next_message(messages)) {
            const std::string id = po_message_msgid(message);
            if (id.empty() || po_message_is_obsolete(message) || po_message_is_fuzzy(message)) continue;
            const char* context = po_message_msgctxt(message);
            if (const char* plural = po_message_msgid_plural(message)) {
                for (unsigned long count = 0; count < 30; ++count)
                    EXPECT_EQ(translatedCountIn(context ? context : "", id, plural, count),
                              po_message_msgstr_plural(message, static_cast<int>(catalogue->pluralForm(count))))
                        << language << ": " << id << " for " << count;
            } else {
                EXPECT_EQ(translatedIn(context ? context : "", id), po_message_msgstr(message)) << language << ": " << id;
            }
            ++checked;
        }
        po_message_iterator_free(messages);
        po_file_free(po);
        EXPECT_GT(checked, 0u) << language;
    }
    EXPECT_EQ(files, kCatalogues.size());
}

}  // namespace
