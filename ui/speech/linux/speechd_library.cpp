// dlopen and dlsym, in one place: the rest of the voice calls the library through typed pointers.
#include "speechd_library.h"

#include <dlfcn.h>

namespace {

// dlsym's pointer, given the type of the function it names.
template <typename Function>
bool take(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));  // NOLINT: dlsym's result is the function itself
    return function != nullptr;
}

}  // namespace

std::variant<SpeechdLibrary, std::string> openSpeechd(const char* fileName) {
    void* library = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!library) return std::string(dlerror());
    SpeechdLibrary functions{};
    if (take(library, "spd_open2", functions.open2) && take(library, "spd_close", functions.close) &&
        take(library, "spd_say", functions.say) && take(library, "spd_cancel", functions.cancel) &&
        take(library, "spd_set_language", functions.setLanguage) &&
        take(library, "spd_set_notification_on", functions.setNotificationOn))
        return functions;
    return std::string(dlerror());
}
