#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace bl {

// Whether a download is audio at all, before it is kept as a song: a server
// that answers 200 with a web page or an error object must not leave a
// "downloaded" song that can never play.

// The Content-Type of an answer that cannot be audio (web pages, JSON,
// text). Absent or generic types (application/octet-stream) pass.
[[nodiscard]] bool tipoNoEsAudio(const QByteArray &contentType);

// How many first bytes `empiezaComoAudio` wants.
inline constexpr qsizetype bytesFirmaAudio = 12;

// The first bytes of a file in one of the formats the player is given:
// MP3 (an ID3 tag or a frame sync), AAC in ADTS, Ogg, FLAC, WAV, MP4/M4A,
// Matroska/WebM.
[[nodiscard]] bool empiezaComoAudio(QByteArrayView inicio);

} // namespace bl
