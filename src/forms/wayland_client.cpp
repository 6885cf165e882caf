// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "forms/wayland_client.h"

#include <dlfcn.h>
#include <optional>

namespace forms {
namespace {

template <typename Function> bool lookUp(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<WaylandClient> load()
{
    // By the library's soname, as the dynamic linker would find it; once
    // Qt's Wayland platform has loaded it, this is the same copy. It stays
    // loaded for the program's life.
    void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return std::nullopt;
    WaylandClient client{};
    if (!lookUp(library, "wl_display_connect", client.connect)
        || !lookUp(library, "wl_display_disconnect", client.disconnect)
        || !lookUp(library, "wl_display_flush", client.flush)) {
        dlclose(library);
        return std::nullopt;
    }
    return client;
}

}  // namespace

const WaylandClient* waylandClient()
{
    static const std::optional<WaylandClient> client = load();
    return client ? &*client : nullptr;
}

}  // namespace forms
