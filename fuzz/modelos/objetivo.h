#pragma once

// What every decoder target shares: the libFuzzer entry point is
// LLVMFuzzerTestOneInput; the same sources build with gcc as a plain
// program that replays the seed corpus (repeticion.cpp).

#include "models/error_decodificacion.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace fuzz {

// The bytes as JSON, or a discarded value.
inline nlohmann::json leer(const std::uint8_t *datos, std::size_t n)
{
    return nlohmann::json::parse(datos, datos + n, nullptr, false);
}

// Runs a decoder: a decoding error is an expected outcome, anything else
// escapes and the fuzzer reports it.
template<typename F>
void probar(F &&decodificar)
{
    try {
        decodificar();
    } catch (const ErrorDecodificacion &) {
    }
}

[[noreturn]] inline void romper(const char *que)
{
    std::fprintf(stderr, "fuzz: %s\n", que);
    std::abort();
}

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n);
