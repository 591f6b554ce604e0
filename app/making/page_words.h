// What the page says around its canvas before and without the program, in the player's language
// (language/translation.h): its notices, the canvas's name, Play again and How to play. The program's own words (the
// buttons' names, the counters, the sentences) it says itself, in the language it chooses from the same list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// One text of the page: the HTML inside the element of that id, or the value of one of its attributes.
struct PageWord {
    std::string_view id;
    std::string_view attribute;  // empty for the element's HTML
    std::string text;            // HTML, or an attribute's text as the page sets it
};

std::vector<PageWord> pageWords();
