#pragma once

#include "music_handler.h"

#include <QCoroTask>
#include <QString>

// What the handler asks of the service, through Api: similar songs and the
// listening report.
[[nodiscard]] MusicHandler::Servicio servicioApi();

// Plays one of the service's song, album or playlist links (the media
// session's "open"). False when the text is not such a link or the service
// could not give its songs.
QCoro::Task<bool> reproducirEnlace(MusicHandler &h, QString enlace);
