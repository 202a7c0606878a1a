#pragma once

// Every catalogue record, the formatting routines and the song types.
#include "actualizacion.h"
#include "album.h"
#include "artist.h"
#include "bl.h"
#include "comentario.h"
#include "error_decodificacion.h"
#include "formato.h"
#include "home.h"
#include "notificacion.h"
#include "perfil.h"
#include "playlist.h"
#include "resumen.h"
#include "song.h"
#include "song_detail.h"
#include "user.h"
#include "work.h"
