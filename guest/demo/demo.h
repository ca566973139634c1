// Fixed addresses of the intro module DEMO.BIN (loaded at 0x06060000): its image, its data, its
// variables and buffers, the code addresses its routines call or hand on, and the saves lists of its
// routines. Module data arrive with the image from the disc.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace demo {
constexpr uint32_t IMAGE = 0x06060000u;
constexpr uint32_t IMAGE_END = 0x06066184u;  // 24,964 bytes; the variables follow

// Module data (image).
constexpr uint32_t STATE_TABLE = 0x06060180u;  // s16 x 10: the intro states' offsets from STATE_BASE
constexpr uint32_t STATE_BASE = 0x06060176u;
constexpr uint32_t MOVIE_NAME = 0x06065F94u;   // the intro movie's file name

// Variables and buffers.
constexpr uint32_t STATE = 0x06066184u;        // u32: intro state 0..9
constexpr uint32_t FADE = 0x06066188u;         // s16: fade level, 0 down to -256
constexpr uint32_t WORK = 0x0606618Cu;         // the movie player's work area
constexpr uint32_t WORK_SIZE = 0x21B4u;
constexpr uint32_t RING = 0x06068340u;         // the stream ring buffer
constexpr uint32_t RING_SIZE = 0x60000u;
constexpr uint32_t PICTURE = 0x060C8340u;      // decoded picture: 320 x 224, 640 bytes a line
constexpr uint32_t PICTURE_BYTES = 0x060F0340u;  // u32: bytes of one picture copy
constexpr uint32_t PCM_RING = 0x25A60000u;     // sound RAM: the PCM ring
constexpr uint32_t PCM_RING_SIZE = 0x8000u;
constexpr uint32_t PICTURE_VRAM = 0x25C08000u; // zfx1 VRAM: the picture as shown

// Locals of the main routine (offsets from R15 below the saves).
constexpr uint32_t MAIN_LOCALS = 548;
constexpr uint32_t MAIN_RESULT = 4;   // s16: 0 played, 1 skipped, -1 combination
constexpr uint32_t MAIN_FILE = 8;     // u32: the movie file's handle
constexpr uint32_t MAIN_PARAMS = 12;  // movie_create_params: six u32

// Code.
constexpr uint32_t F_06060194 = 0x06060194u;  // main loop: state 0
constexpr uint32_t F_060601C0 = 0x060601C0u;  // main loop: state 2
constexpr uint32_t F_060601EE = 0x060601EEu;  // main loop: state 3
constexpr uint32_t F_06060202 = 0x06060202u;  // main loop: state 4
constexpr uint32_t F_06060252 = 0x06060252u;  // main loop: state 5
constexpr uint32_t F_06060354 = 0x06060354u;  // picture sprite task
constexpr uint32_t F_0606041E = 0x0606041Eu;  // the intro's system set-up
constexpr uint32_t F_0606054C = 0x0606054Cu;  // create a player: R4 = params, R5 = file; R0 = handle
constexpr uint32_t F_06060678 = 0x06060678u;  // destroy the player R4
constexpr uint32_t F_06060A54 = 0x06060A54u;  // finish the player library
constexpr uint32_t F_06060B96 = 0x06060B96u;  // serve the player R4 once
constexpr uint32_t F_06060C0C = 0x06060C0Cu;  // start the movie of R4
constexpr uint32_t F_06060C28 = 0x06060C28u;  // stop the movie of R4
constexpr uint32_t F_06060D04 = 0x06060D04u;  // PCM level R5
constexpr uint32_t F_06060D3C = 0x06060D3Cu;  // PCM parameter byte 6 = R5
constexpr uint32_t F_06060D54 = 0x06060D54u;  // PCM parameter byte 5 = R5
constexpr uint32_t F_06060E3A = 0x06060E3Au;  // decode destination R5, line stride R6
constexpr uint32_t F_06060EFA = 0x06060EFAu;  // R0 = the play state of R4 (5 finished)
constexpr uint32_t F_06060F50 = 0x06060F50u;  // R0 = 1 when a picture is due
constexpr uint32_t F_06060FDE = 0x06060FDEu;  // the due picture was taken
constexpr uint32_t F_06061186 = 0x06061186u;  // decoder output depth R5
constexpr uint32_t F_06061234 = 0x06061234u;  // preload amount R5 bytes

constexpr sh2_saves SAVES_06060000{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 548 bytes of locals
}  // namespace demo
