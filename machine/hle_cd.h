// The kernel's CD status, seek and play calls and its CD-DA track, level and pause services, over
// the shared CD-DA state bv_cdda and the disc image's tracks.
#pragma once
#include <stdint.h>

#include "disc/cdda.h"
#include "guest/m_0krnl/m_0krnl.h"  // the kernel's addresses (header only)
#include "runtime/sh2_types.h"

// The hooks sit at the kernel's CD services (k0::F_060086D4 ... k0::F_06013F82).

// The kernel's CD-DA level caps (bytes).
constexpr uint32_t HLE_CDDA_CAP_L = k0::CDDA_CAP_L;
constexpr uint32_t HLE_CDDA_CAP_R = k0::CDDA_CAP_R;

void k_cdda_level(sh2_ctx *c);
void k_cdda_play_track(sh2_ctx *c);
void k_cdda_pause(sh2_ctx *c);
void k_cdc_get_stat(sh2_ctx *c);
void k_cdc_play(sh2_ctx *c);
void k_cdc_seek(sh2_ctx *c);
void k_cdc_hirq(sh2_ctx *c);

// BV_TRACE_CD: the "[hle] cd-da: track %u mode %02X" line (read by hle_cd_install).
extern int hle_trace_cd;

void hle_cd_reset(void);    // bv_cdda cleared: no state ever set
void hle_cd_install(void);  // overrides of all of the above
