/*
 * Two independent checks on a download: one rejects by the declared type, the other accepts by the
 * leading bytes.
 */
#include "firma_audio.h"

#include <QList>

namespace bl {

bool tipoNoEsAudio(const QByteArray &contentType)
{
    // Parameters and case are dropped first: "Text/HTML; charset=utf-8" is compared as
    // "text/html". An empty header gives one empty piece, which matches nothing.
    const QByteArray tipo = contentType.split(';').constFirst().trimmed().toLower();
    return tipo.startsWith("text/") || tipo == "application/json" || tipo.endsWith("+json")
        || tipo == "application/xhtml+xml" || tipo == "application/xml" || tipo.startsWith("image/");
}

bool empiezaComoAudio(QByteArrayView inicio)
{
    // Past the end, b reads as 0 and empieza fails, so short input is never read out of bounds.
    const auto b = [&](qsizetype i) { return i < inicio.size() ? quint8(inicio[i]) : quint8(0); };
    const auto empieza = [&](QByteArrayView firma, qsizetype desde = 0) {
        return inicio.size() >= desde + firma.size() && inicio.sliced(desde, firma.size()) == firma;
    };
    if (inicio.size() < 4)
        return false;
    if (empieza("ID3") || empieza("OggS") || empieza("fLaC") || empieza("\x1A\x45\xDF\xA3"))
        return true;
    // WAVE sits at offset 8, so this test needs all 12 bytes.
    if (empieza("RIFF") && empieza("WAVE", 8))
        return true;
    if (empieza("ftyp", 4))
        return true;
    // An MPEG audio frame (MP3) or an ADTS frame (AAC): eleven set bits,
    // then a version and layer that are not reserved.
    if (b(0) == 0xFF && (b(1) & 0xE0) == 0xE0) {
        const int version = (b(1) >> 3) & 0x3;
        const int capa = (b(1) >> 1) & 0x3;
        // ADTS has layer bits 0, which the MP3 test refuses, hence its own mask: 0xF1 & 0xF6 is
        // 0xF0. For MP3, 0xFB gives version 3 and layer 1, and passes.
        const bool adts = (b(1) & 0xF6) == 0xF0;
        return adts || (version != 1 && capa != 0);
    }
    return false;
}

} // namespace bl
