// The kernel's CD status, seek and play calls and its CD-DA track, level and pause services, over
// the shared CD-DA state bv_cdda and the disc image's tracks.
#pragma once
#include <stdint.h>

#include "disc/cdda.h"
#include "runtime/sh2_types.h"

constexpr uint32_t HLE_K_CDDA_LEVEL = 0x060086D4u;
constexpr uint32_t HLE_K_CDDA_PLAY_TRACK = 0x06008714u;
constexpr uint32_t HLE_K_CDDA_PAUSE = 0x060089BAu;
constexpr uint32_t HLE_K_CDC_GET_STAT = 0x06013ADAu;
constexpr uint32_t HLE_K_CDC_PLAY = 0x06013E48u;
constexpr uint32_t HLE_K_CDC_SEEK = 0x06013F06u;
constexpr uint32_t HLE_K_CDC_HIRQ = 0x06013F82u;

// The kernel's CD-DA level caps (bytes).
constexpr uint32_t HLE_CDDA_CAP_L = 0x0602BF3Bu;
constexpr uint32_t HLE_CDDA_CAP_R = 0x0602BF3Cu;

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
