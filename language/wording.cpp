// The two wordings over the catalogue's lookups, which give back the very message they were asked for where the
// catalogue has no translation of it.
#include "wording.h"

#include "translation.h"

namespace {

constexpr std::string_view kSpokenContext = "spoken";

std::string_view forTheEar(std::string_view message) {
    const std::string_view spoken = translatedIn(kSpokenContext, message);
    return spoken.data() != message.data() ? spoken : translated(message);
}

std::string_view countForTheEar(std::string_view one, std::string_view many, unsigned long count) {
    const std::string_view spoken = translatedCountIn(kSpokenContext, one, many, count);
    return spoken.data() != one.data() && spoken.data() != many.data() ? spoken : translatedCount(one, many, count);
}

}  // namespace

const Wording kWritten{translated, translatedCount};
const Wording kSpoken{forTheEar, countForTheEar};
