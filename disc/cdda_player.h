// The CD-DA player: follows the shared CD-DA state bv_cdda, plays the disc image's audio tracks (or
// their replacement music from the music folder) from the current FAD to the end FAD at 75 sectors
// per second, with the state's levels, pans and repeat count, and keeps the state's position up to
// date (hle_cdda_sync and hle_cdda_command of disc/cdda.h live here).
#pragma once
#include <stdint.h>

#include "disc/cdda.h"
#include "disc/disc.h"

constexpr uint32_t CDDA_SAMPLES_PER_SECTOR = 588;  // 44,100 / 75
constexpr uint8_t CDDA_REPEAT_FOREVER = 15;

// The level curve shared by every output of the sound side: 0 for level 0, else 2^((level - 7) / 2)
// (levels above 7 count as 7).
float bv_level_gain(int level);
// Gain of the side opposite to a pan of magnitude a (0 full .. 15 silent), in the same 3 dB steps.
float bv_pan_att(int a);
// Left and right gains of one source channel at a signed pan (-15 hard left .. +15 hard right).
void bv_pan_gains(int pan, float *left, float *right);

// The disc image whose audio tracks the player reads (null: nothing plays).
void cdda_player_set_disc(const disc_image *img);
// Renders the next frames (interleaved stereo float at 44,100 Hz) into out, silence where nothing
// plays. Returns how many of them came from the disc or a music file (0 when all is silence).
int cdda_player_render(float *out, int frames);
// Forgets everything (closes a music file, clears failed-file marks).
void cdda_player_reset(void);

// What plays now (tests and diagnostics).
enum : int { CDDA_SRC_NONE = 0, CDDA_SRC_DISC = 1, CDDA_SRC_FILE = 2 };
int cdda_player_source(void);
// The position in samples from FAD 0 (FAD x 588 plus the samples into the sector).
uint64_t cdda_player_cursor(void);
