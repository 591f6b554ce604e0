// Text for a manual page: roff, as groff reads it.
#pragma once

#include <string>
#include <string_view>

// A paragraph as roff lines: a sentence a line, as groff wants for its spacing; backslashes and hyphens escaped (a
// hyphen shows as a minus, so that an option copied from the page works); no line starts with a control character.
// groff breaks lines at spaces only, so where Japanese may break without one (mayBreakBetween) it gets a \: there.
std::string roffLines(std::string_view paragraph);
