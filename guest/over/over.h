// Fixed addresses of the continue-screen module OVER.BIN (loaded at 0x06060000): its image, its data,
// its variables, the code addresses its routines call or hand on, and the saves lists of its routines.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace over {
constexpr uint32_t IMAGE = 0x06060000u;
constexpr uint32_t IMAGE_END = 0x060605F8u;  // 1,528 bytes; the variables follow

// Module data (image).
constexpr uint32_t STATE_TABLE = 0x0606016Cu;   // s16 x 13: state offsets from 0x0606015C
constexpr uint32_t PICTURE_NAME = 0x060605A0u;  // the background picture's file name
constexpr uint32_t PROMPT_TEXT = 0x060605ACu;   // 16-bit codes: the continue prompt
constexpr uint32_t OVER_TEXT = 0x060605E4u;     // 16-bit codes: the game-over text

// Module variables.
constexpr uint32_t STATE = 0x060605F8u;        // s16 over_state, 0..12
constexpr uint32_t RESULT = 0x060605FAu;       // s16 over_result: 1 continue, 0 game over, -1 combination
constexpr uint32_t MODE = 0x060605FCu;         // s16 over_mode: 1 prompt, 2 game-over text
constexpr uint32_t COUNTDOWN = 0x060605FEu;    // s16: frames left of the game-over text
constexpr uint32_t CURSOR = 0x06060600u;       // s16 over_cursor: 0 left, 1 right
constexpr uint32_t FADE_IN = 0x06060604u;      // u32: the current fade-in task
constexpr uint32_t FADE_OUT = 0x06060608u;     // u32: the fade-out task
constexpr uint32_t PAD = 0x0606060Cu;          // pad_record: the OR of all pads in use
constexpr uint32_t PAD_PRESSED = 0x06060610u;  // u16: its newly pressed word
constexpr uint32_t OFFER = 0x0606061Eu;        // s8 over_offer: nonzero = the continue prompt is offered
constexpr uint32_t SOUND_SET = 0x0606061Fu;    // s8 over_sound_set: 2 once sound mode 2 was selected

// Code.
constexpr uint32_t F_06060120 = 0x06060120u;  // state machine; R0 = 1 when the screen is done
constexpr uint32_t F_0606034E = 0x0606034Eu;  // prompt task
constexpr uint32_t F_060604B8 = 0x060604B8u;  // game-over task

constexpr sh2_saves SAVES_06060000{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // 06060004 pushes from R13 on
constexpr sh2_saves SAVES_06060120{14, SH2_PR};
constexpr sh2_saves SAVES_0606034E{14, SH2_PR};  // and an 8-byte rectangle below
constexpr sh2_saves SAVES_060604B8{14, SH2_PR};  // and an 8-byte rectangle below
}  // namespace over
