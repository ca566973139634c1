// Fixed addresses of the character selection module START.BIN (loaded at 0x06060000): its image, its
// variables, every code address its routines call (F_XXXXXXXX, named after the address) and the saves
// lists of its routines. Module data arrive with the image from the disc.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace start {
// Module image; the module variables follow it.
constexpr uint32_t IMAGE = 0x06060000u;
constexpr uint32_t IMAGE_END = 0x0606269Cu;  // 9,884 bytes

// Module variables of the character selection.
constexpr uint32_t CAPTION_TASK = 0x0606269Cu;   // u32: the caption task's record
constexpr uint32_t PLAYER_TASKS = 0x060626A0u;   // u32 x 2: the player tasks of players 1 and 2
constexpr uint32_t PANEL_TASKS = 0x060626A8u;    // u32 x 2: their panel tasks
constexpr uint32_t STATE = 0x060626B0u;          // u16: the screen's state, 0..8
constexpr uint32_t RESULT = 0x060626B2u;         // s16: 0, or -1 after the reset combination
constexpr uint32_t INPUT_ON = 0x060626B6u;       // u16: 1 while the player tasks read the pads
constexpr uint32_t PORTRAIT_VRAM = 0x060626B8u;  // u32 x 5: where each portrait lies in zfx1 VRAM
constexpr uint32_t FADE_IN_TASK = 0x060626CCu;   // u32: the fade-in's block (+8 done)
constexpr uint32_t FADE_OUT_TASK = 0x060626D0u;  // u32: the fade-out's block (+8 done)

// Module variables of the stage selection.
constexpr uint32_t STAGE_NUMBER_TASK = 0x060626D8u;    // u32: the number task's record
constexpr uint32_t STAGE_STATE = 0x060626DCu;          // u16: the selection's state, 0..7
constexpr uint32_t STAGE_RESULT = 0x060626DEu;         // s16: 0, or -1 after the reset combination
constexpr uint32_t STAGE_FADE_IN_TASK = 0x060626E4u;   // u32: the fade-in's block (+8 done)
constexpr uint32_t STAGE_FADE_OUT_TASK = 0x060626E8u;  // u32: the fade-out's block (+8 done)
constexpr uint32_t STAGE_PAD = 0x060626ECu;            // 8 bytes: the pad record; u16 +4 newly pressed
constexpr uint32_t STAGE_KEY_REPEAT = 0x060626F4u;     // 5 x s16: the kernel's key-repeat record
constexpr uint32_t STAGE_VALUE = 0x060626FEu;          // s16: the value chosen, 0..29 (shown 1..30)

// Module data.
constexpr uint32_t CHARACTER_IDS = 0x06060F28u;    // s16 x 5: the character at each cursor position
constexpr uint32_t BACKGROUND_NAME = 0x06060F34u;  // the background picture's file name
constexpr uint32_t PORTRAIT_NAME = 0x06060F74u;    // the portraits' file name
constexpr uint32_t PARAM_BLOCKS = 0x06061778u;     // u32 per character id: its parameter block
constexpr uint32_t CAPTION_TEXT = 0x06060F40u;     // the caption (16-bit codes)
constexpr uint32_t JOIN_PROMPT = 0x06060F5Cu;      // the join prompt
constexpr uint32_t PANEL_LABELS = 0x0606101Cu;     // u32 x 2: the panels' labels
constexpr uint32_t CHARACTER_NAMES = 0x060613A8u;  // u32 per character id: its name
constexpr uint32_t STAGE_TABLE = 0x06060F80u;      // u16 x 30: the stage number (low byte) per value
constexpr uint32_t STAGE_CAPTION = 0x06060FBCu;    // the stage selection's caption
constexpr uint32_t STAGE_LABEL = 0x06060FD6u;      // the label before the number

// Kernel RAM besides the kernel header's.
constexpr uint32_t PORTRAIT_FILE = 0x00280000u;  // low work RAM: where the portrait file is loaded

// Task handlers and routines of the module.
constexpr uint32_t F_06060100 = 0x06060100u;  // the screen's step, once per frame: R0 = 1 when done
constexpr uint32_t F_0606045C = 0x0606045Cu;  // caption task
constexpr uint32_t F_06060522 = 0x06060522u;  // player task
constexpr uint32_t F_06060760 = 0x06060760u;  // panel task
constexpr uint32_t F_06060A04 = 0x06060A04u;  // portrait loading
constexpr uint32_t F_06060A58 = 0x06060A58u;  // shared epilogue: pops R10, R12, R13, R14
constexpr uint32_t F_06060B90 = 0x06060B90u;  // the stage selection's step: R0 = 1 when done
constexpr uint32_t F_06060DA8 = 0x06060DA8u;  // the stage selection's caption task
constexpr uint32_t F_06060E54 = 0x06060E54u;  // the stage number task

// 06060000 pushes R14 and R13 (the shared stub), 06060004 the rest.
constexpr sh2_saves SAVES_06060000{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06060100{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 8 bytes of locals
constexpr sh2_saves SAVES_06060522{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // 060606F4 enters with it
constexpr sh2_saves SAVES_06060A04{14, 13, 12, 10, 9, SH2_PR};         // 06060A58 pops the first four
constexpr sh2_saves SAVES_06060A58{14, 13, 12, 10};
constexpr sh2_saves SAVES_0606045C{14, 13, 12, 11, 10, SH2_PR};        // and an 8-byte rectangle
constexpr sh2_saves SAVES_06060760{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the same; 06060844 enters with it
constexpr sh2_saves SAVES_06060A78{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // 06060B1C, 06060B7A enter with it
constexpr sh2_saves SAVES_06060B90{14, 13, 12, SH2_PR};                // 06060CFE enters with it
constexpr sh2_saves SAVES_06060DA8{14, SH2_PR};                        // and a rectangle; 06060DFE
constexpr sh2_saves SAVES_06060E54{14, 13, SH2_PR};                    // 06060E5C, 06060EA2 enter with it
}  // namespace start
