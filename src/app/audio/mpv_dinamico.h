#pragma once

#include <mpv/client.h>

// libmpv's client functions, loaded on first use instead of at start-up:
// linking libmpv brings in some two hundred shared libraries (its codecs and
// audio back-ends), whose loading and symbol binding cost the program a
// large part of its start-up before the first frame.
struct MpvDinamico {
    decltype(&::mpv_create) create = nullptr;
    decltype(&::mpv_initialize) initialize = nullptr;
    decltype(&::mpv_terminate_destroy) terminate_destroy = nullptr;
    decltype(&::mpv_set_option_string) set_option_string = nullptr;
    decltype(&::mpv_set_property) set_property = nullptr;
    decltype(&::mpv_set_property_string) set_property_string = nullptr;
    decltype(&::mpv_observe_property) observe_property = nullptr;
    decltype(&::mpv_set_wakeup_callback) set_wakeup_callback = nullptr;
    decltype(&::mpv_wait_event) wait_event = nullptr;
    decltype(&::mpv_command) command = nullptr;
    decltype(&::mpv_command_ret) command_ret = nullptr;
    decltype(&::mpv_free_node_contents) free_node_contents = nullptr;
    decltype(&::mpv_error_string) error_string = nullptr;

    // The loaded library, or null (with a warning once) when it cannot be
    // loaded or lacks a function. The first call loads it, which takes long
    // enough (a few hundred libraries) that the UI thread must not make it.
    [[nodiscard]] static const MpvDinamico *i();
    // Whether the load has finished, successfully or not.
    [[nodiscard]] static bool cargada();
};
