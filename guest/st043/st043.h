// Fixed addresses of the stage overlay ST043.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st043 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A90ACu;  // 69,804 bytes

// ---- The stage entry, the actor routine, the stage event hook and the event-script step ----
constexpr uint32_t EMPTY_STEP = 0x060A777Cu;     // interpreted code past the translated entries
constexpr uint32_t BG_NAME = 0x060A7788u;        // NUL-terminated name of the background container
constexpr uint32_t SCREEN_NAME = 0x060A7791u;    // NUL-terminated name of the screen record file
constexpr uint32_t SPRITE_NAME = 0x060A779Du;    // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A86C0u;       // the stage's message table
constexpr uint32_t COLOURS = 0x060A8724u;        // u16 x 256: colour entries 0x700-0x7FF
constexpr uint32_t SPRITE_DATA = 0x060A8924u;    // the word the sprite loader keeps
constexpr uint32_t SUBTASKS = 0x060A8D70u;       // u32 per sub-task number: its handler
constexpr uint32_t BLINK_A = 0x060A8DFCu;        // u16 colour: entry 624's blink
constexpr uint32_t BLINK_B = 0x060A8DFEu;        // u16 colour: entries 625 and 626's blink
constexpr uint32_t CYCLE_COLOURS = 0x060A8E02u;  // u16 x 21: the colours entries 627-637 cycle through
constexpr uint32_t PLACEMENT = 0x060A8E2Cu;      // data block handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN_FILE = 0x060F0000u;    // where the screen record file is loaded
constexpr uint32_t CAMERA_418 = 0x0609789Eu;     // u16 camera_record +418
constexpr uint32_t ZFX2_F8 = 0x06028900u;        // u16 the second video chip's register shadow +0xF8
constexpr uint32_t SCENE_MARK = 0x0601D7DBu;     // u8 set to 1 by a scene ending above difficulty 0
constexpr uint32_t SETUP_CASES = 0x060982F4u;    // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x060982E4u;
constexpr uint32_t PRE_CASES = 0x060988B4u;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x060988B0u;
constexpr uint32_t STEP_CASES = 0x06098E40u;  // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098E30u;
constexpr uint32_t EVENT2_STEPS = 0x06099BC0u;  // s16 x 11: event 2's step cases, from EVENT2_BASE
constexpr uint32_t EVENT2_BASE = 0x06099B9Cu;
constexpr uint32_t COMMANDS = 0x0609A270u;  // s16 x 23: the code of commands 2..24, from COMMAND_BASE
constexpr uint32_t COMMAND_BASE = 0x0609A26Cu;
constexpr uint32_t F_060981F4 = 0x060981F4u;  // the actor routine
constexpr uint32_t F_0609944C = 0x0609944Cu;  // the actor routine: pops R8 to R14 and jumps to R3
constexpr uint32_t F_060994C6 = 0x060994C6u;  // the actor routine's epilogue: MACL, PR, R8 to R14
constexpr uint32_t F_060994F0 = 0x060994F0u;  // the stage event hook
constexpr uint32_t F_0609A1DC = 0x0609A1DCu;  // event-script step of slot R4, record R5, selector R6
constexpr uint32_t F_0609A960 = 0x0609A960u;  // set-up of the stage's own character kinds 55 and 57
constexpr uint32_t F_0609CAC4 = 0x0609CAC4u;  // command step of one of the stage's kinds
constexpr uint32_t F_0609D27C = 0x0609D27Cu;  // check routine of one of the stage's kinds
constexpr uint32_t F_0609D2E6 = 0x0609D2E6u;  // motion step of the stage's own characters
constexpr uint32_t F_0609DC30 = 0x0609DC30u;  // reaction step of one of the stage's kinds
constexpr uint32_t F_0609FDF4 = 0x0609FDF4u;  // kind set-up
constexpr uint32_t F_060A363E = 0x060A363Eu;  // command step
constexpr uint32_t F_060A3BB8 = 0x060A3BB8u;  // check routine
constexpr uint32_t F_060A3C1A = 0x060A3C1Au;  // motion step
constexpr uint32_t F_060A3DBE = 0x060A3DBEu;  // reaction step
constexpr uint32_t F_060A48A8 = 0x060A48A8u;  // kind set-up (scale 1.5)
constexpr uint32_t F_060A5938 = 0x060A5938u;  // command step
constexpr uint32_t F_060A5D18 = 0x060A5D18u;  // check routine
constexpr uint32_t F_060A5D90 = 0x060A5D90u;  // motion step
constexpr uint32_t F_060A5DF2 = 0x060A5DF2u;  // reaction step
constexpr uint32_t F_060A65B4 = 0x060A65B4u;  // kind set-up
constexpr uint32_t F_060A694A = 0x060A694Au;  // command step
constexpr uint32_t F_060A6D5C = 0x060A6D5Cu;  // check routine
constexpr uint32_t F_060A6E28 = 0x060A6E28u;  // motion step
constexpr uint32_t F_060A6E86 = 0x060A6E86u;  // reaction step
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_060981F4{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609944C{14, 13, 12, 11, 10, 9, 8};          // the drawing exit's last pops
constexpr sh2_saves SAVES_060994F0{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 24 bytes of locals
constexpr sh2_saves SAVES_0609A1DC{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then 12 bytes of locals
// ---- The move starters and the character moves ----
constexpr uint32_t LINE_SHOT_HANDLER = 0x0607BC38u;  // GAME.BIN's handler of the straight shot
constexpr uint32_t AIR_JUMP = 0x0606ABD6u;           // GAME.BIN's further directional jump in the air

constexpr uint32_t F_0609AD0C = 0x0609AD0Cu;  // return sequence: PR and R14 popped
constexpr uint32_t F_0609B0E4 = 0x0609B0E4u;  // return sequence: R11 to R14 popped, on to R2
constexpr uint32_t F_0609B4C0 = 0x0609B4C0u;  // the twin-shot step's new X facing toward smaller X
constexpr uint32_t F_0609B866 = 0x0609B866u;  // return sequence: R13 and R14 popped, on to R2
constexpr uint32_t F_0609BD24 = 0x0609BD24u;  // return sequence: R13 and R14 popped, return
constexpr uint32_t F_0609C3CC = 0x0609C3CCu;  // return sequence: R12 to R14 popped, on to R3
constexpr uint32_t F_0609E416 = 0x0609E416u;  // the stage's effect object from the spawn request R4

constexpr sh2_saves SAVES_0609A990{14, SH2_PR};                            // every move starter
constexpr sh2_saves SAVES_0609AE46{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};  // then a 4-byte local
constexpr sh2_saves SAVES_0609B148{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609B410{14, 13, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609B5E8{14, 13, 12, 11, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609B87A{14, 13, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609B9BA{14, 13, SH2_PR, SH2_MACL};  // also the jump shot's
constexpr sh2_saves SAVES_0609BABC{14, 13, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609BF98{14, 13, SH2_PR};  // also the dash's
constexpr sh2_saves SAVES_0609C1B4{14, SH2_PR};
constexpr sh2_saves SAVES_0609B4F2{14, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609C2B8{14, 13, 12, SH2_PR, SH2_MACL};
// ---- The effect object and the escorts ----
constexpr uint32_t F_0609E22C = 0x0609E22Cu;  // the effect object's handler
constexpr uint32_t F_0609E502 = 0x0609E502u;  // escort: enter mode 0 (hover)
constexpr uint32_t F_0609E532 = 0x0609E532u;  // escort: enter mode 1
constexpr uint32_t F_0609E568 = 0x0609E568u;  // escort: enter mode 2
constexpr uint32_t F_0609E59E = 0x0609E59Eu;  // escort: enter mode 3
constexpr uint32_t F_0609E62A = 0x0609E62Au;  // escort: recoil from an even reaction byte
constexpr uint32_t F_0609E6C0 = 0x0609E6C0u;  // escort: recoil from an odd reaction byte
constexpr uint32_t F_0609E77C = 0x0609E77Cu;  // escort mode 0: hover over the parent
constexpr uint32_t F_0609E94A = 0x0609E94Au;  // escort mode 1: shots and rotating children
constexpr uint32_t F_0609ED72 = 0x0609ED72u;  // escort mode 2: shots and a carried companion
constexpr uint32_t F_0609F0F0 = 0x0609F0F0u;  // escort mode 3: shots and a ground strike
constexpr uint32_t F_0609F444 = 0x0609F444u;  // escort mode 4: charge and dash
constexpr uint32_t F_0609F7A4 = 0x0609F7A4u;  // escort mode 5: recoil flight down to the floor
constexpr uint32_t F_0609F820 = 0x0609F820u;  // the escort's task handler
constexpr sh2_saves SAVES_0609E22C{14, 13, 12, SH2_PR, SH2_MACL};          // the effect object's handler
constexpr sh2_saves SAVES_0609E416{14, 13, SH2_PR};                        // the effect object's spawner
constexpr sh2_saves SAVES_0609E502{14, SH2_PR};                            // every escort mode entry
constexpr sh2_saves SAVES_0609E62A{14, 13, SH2_PR, SH2_MACL};              // both recoil reactions
constexpr sh2_saves SAVES_0609E77C{14, 13, 12, SH2_PR};                    // then 12 bytes of locals
constexpr sh2_saves SAVES_0609E94A{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};  // then 4 bytes of locals
constexpr sh2_saves SAVES_0609ED72{14, 13, 12, 11, 10, SH2_PR};            // also modes 3 and 4
constexpr sh2_saves SAVES_0609F7A4{14, SH2_PR};
constexpr sh2_saves SAVES_0609F820{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};
}  // namespace st043
