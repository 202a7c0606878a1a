#pragma once

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <functional>

class MusicHandler;

// The operating system's media session. Registration configures it
// (fast-forward and rewind steps of 10 s), calls `crear` for the playback
// handler and returns it; the session then follows that handler and sends
// the system's commands to it.
namespace sesion_medios {

inline constexpr std::chrono::seconds paso {10};

// Plays one of the service's links handed over by the system ("open").
using AbrirEnlace = std::function<QCoro::Task<bool>(MusicHandler &, QString)>;

MusicHandler *registrar(const std::function<MusicHandler *()> &crear, AbrirEnlace abrirEnlace = {});

} // namespace sesion_medios
