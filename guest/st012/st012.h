// Fixed addresses of the stage overlay ST012.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st012 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609D3F4u;  // 21,492 bytes

// Stage entry, actor routine, frame hook, cast cues and fighting control.
// Data of the file (read in place).
constexpr uint32_t SETUP_CASES = 0x060982ECu;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x060982DCu;
constexpr uint32_t PRE_CASES = 0x060988ACu;  // s16 x 84: pre-step case of each kind, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x060988A8u;
constexpr uint32_t STEP_CASES = 0x06098E38u;  // s16 x 84: step case of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098E28u;
constexpr uint32_t CAMERA_SCRIPT = 0x0609C7DCu;  // the camera script (its first bytes, also called empty)
constexpr uint32_t BG_NAME = 0x0609C8F0u;        // file name of the background container
constexpr uint32_t SCREEN_NAME = 0x0609C8F9u;    // file name of the screen record (loaded to SCREEN)
constexpr uint32_t SPRITE_NAME = 0x0609C905u;    // file name of the sprite-character file
constexpr uint32_t MESSAGES = 0x0609CB30u;       // the area's message table
constexpr uint32_t COLOURS = 0x0609CB4Cu;        // 256 x u16: colour entries 0x700 to 0x7FF
constexpr uint32_t SPRITE_DATA = 0x0609CD4Cu;    // data block the sprite loader publishes
constexpr uint32_t BLINK_A = 0x0609D24Cu;        // 2 x u16: colour 0xEF on even and odd frames
constexpr uint32_t BLINK_B = 0x0609D250u;        // 2 x u16: colour 0x2F9 on even and odd frames
constexpr uint32_t WAVE_DATA = 0x0609D254u;      // data block of the wave task
constexpr uint32_t SUBTASKS = 0x0609D198u;       // the stage's sub-task handler table
constexpr uint32_t SCREEN = 0x060F0000u;         // the screen record's load address
constexpr uint32_t DRAW_LIMIT = 0x0601DD6Du;     // u8: non-zero = actors are only drawn
constexpr uint32_t FLAG_ROLE1_P1 = 0x40001u;     // story flag (4,1): player 1 came in first
constexpr uint32_t FLAG_ROLE1_P2 = 0x40002u;     // story flag (4,2): player 2 came in first
constexpr uint32_t RIGHT_EDGE = 0x06097898u;     // s32: camera_record +412, the right screen edge
constexpr uint32_t CAMERA_LIMIT = 0x0609788Cu;   // s32: camera_record +400, a scroll limit
constexpr uint32_t CAMERA_WORD = 0x0609789Eu;    // u16: camera_record +418
constexpr uint32_t SPAWN_LEVEL = 0x06095B72u;    // u8: spawn request +6, the next actor's level
constexpr uint32_t SPAWN_TASK = 0x06095B74u;     // u16: spawn request +8, its stage sub-task
constexpr uint32_t HARD_SEEN = 0x0601D803u;      // u8: set when the area ends on a difficulty above 0
constexpr uint32_t AREA_END_X = 0x0A000000u;     // X 2560.0 the players pass to end the area

constexpr uint32_t F_06098000 = 0x06098000u;  // stage entry
constexpr uint32_t F_060981EC = 0x060981ECu;  // actor routine
constexpr uint32_t F_06099194 = 0x06099194u;  // the step join after a kind's step case
constexpr uint32_t F_0609944C = 0x0609944Cu;  // pops R12-R14, continues in R3
constexpr uint32_t F_060994BE = 0x060994BEu;  // the actor routine's common exit
constexpr uint32_t F_060994E8 = 0x060994E8u;  // per-frame stage hook
constexpr uint32_t F_06099AD4 = 0x06099AD4u;  // cast cue step of slot R4, record R5, role R6
constexpr uint32_t F_06099FD0 = 0x06099FD0u;  // set-up hook of the fighter kind
constexpr uint32_t F_0609A7D0 = 0x0609A7D0u;  // fighter kind: command recognisers
constexpr uint32_t F_0609ADAC = 0x0609ADACu;  // fighter kind: check dispatcher
constexpr uint32_t F_0609AE1A = 0x0609AE1Au;  // fighter kind: motion dispatcher
constexpr uint32_t F_0609AE78 = 0x0609AE78u;  // fighter kind: reaction step
constexpr uint32_t F_0609AECA = 0x0609AECAu;  // fighting control task
constexpr uint32_t F_0609AFF4 = 0x0609AFF4u;  // fighting control move choice, control record R4
constexpr uint32_t F_0609B614 = 0x0609B614u;  // set-up of kind 358C
constexpr uint32_t F_0609B9AA = 0x0609B9AAu;  // stage character: command recognisers
constexpr uint32_t F_0609BDBC = 0x0609BDBCu;  // stage character: input checks
constexpr uint32_t F_0609BE88 = 0x0609BE88u;  // stage character: motion step
constexpr uint32_t F_0609BEE6 = 0x0609BEE6u;  // stage character: reaction step
constexpr uint32_t F_0609C7DC = 0x0609C7DCu;  // first address past the code: the empty routine

constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_060981EC{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // 0609820C pushes PR, MACL
constexpr sh2_saves SAVES_060994BE{8, SH2_PR, SH2_MACL};               // the low part of 060981EC's frame
constexpr sh2_saves SAVES_060994C4{14, 13, 12, 11, 10, 9};             // the rest of it
constexpr sh2_saves SAVES_0609944C{14, 13, 12};                        // its top three
constexpr sh2_saves SAVES_060994E8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // 060994FE pushes R9, R8, PR; 5 locals
constexpr sh2_saves SAVES_06099AD4{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 2 locals
constexpr sh2_saves SAVES_0609AECA{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609AFF4{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 2 locals

}  // namespace st012
