#include "forms/display.h"

#include <cstdlib>

namespace forms {

namespace {
bool set(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}
}  // namespace

bool displayNamed() { return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM"); }

}  // namespace forms
