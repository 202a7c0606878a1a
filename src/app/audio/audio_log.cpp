/*
 * Defines the audio logging category, named "brisalumen.audio" in logging rules.
 */
#include "audio_log.h"

Q_LOGGING_CATEGORY(lcAudio, "brisalumen.audio")
