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
// ---- Type A: its motion step, its three own motion routines, checks, reaction step and control ----
constexpr uint32_t TYPEA_MODES = 0x0609DAB8u;  // s16 x 37: the stub of motion modes 5-41, from TYPEA_STUBS
constexpr uint32_t TYPEA_STUBS = 0x0609DA86u;  // base of the motion step's call stubs
constexpr uint32_t ESCORT_PARAMS =
    0x06093D4Cu;                               // GAME.BIN data: the first escort's parameter block (64 apart)
constexpr uint32_t SLOT8_TABLE = 0x06092CBCu;  // GAME.BIN data: the command tables of slots 8 to 14
constexpr uint32_t SLOT9_TABLE = 0x06092CD4u;
constexpr uint32_t SLOT10_TABLE = 0x06092EC6u;
constexpr uint32_t SLOT11_TABLE = 0x06092ED8u;
constexpr uint32_t SLOT12_TABLE = 0x06092F1Au;
constexpr uint32_t SLOT13_TABLE = 0x06092F32u;
constexpr uint32_t SLOT14_TABLE = 0x06092CECu;
constexpr uint32_t F_0609A990 = 0x0609A990u;  // starter: action 23
constexpr uint32_t F_0609A9C2 = 0x0609A9C2u;  // starter: action 220
constexpr uint32_t F_0609A9F4 = 0x0609A9F4u;  // starter: action 24
constexpr uint32_t F_0609AA26 = 0x0609AA26u;  // starter: action 184 (onto the floor)
constexpr uint32_t F_0609AA5A = 0x0609AA5Au;  // starter: action 160
constexpr uint32_t F_0609AAC4 = 0x0609AAC4u;  // starter: action 161
constexpr uint32_t F_0609AAF6 = 0x0609AAF6u;  // starter: action 162
constexpr uint32_t F_0609AB28 = 0x0609AB28u;  // starter: action 168
constexpr uint32_t F_0609AB5A = 0x0609AB5Au;  // starter: action 169
constexpr uint32_t F_0609AB8C = 0x0609AB8Cu;  // starter: action 170
constexpr uint32_t F_0609ABBE = 0x0609ABBEu;  // starter: action 178
constexpr uint32_t F_0609AC00 = 0x0609AC00u;  // starter: action 216
constexpr uint32_t F_0609AC3C = 0x0609AC3Cu;  // starter: action 217
constexpr uint32_t F_0609AC68 = 0x0609AC68u;  // starter: action 218
constexpr uint32_t F_0609ACA6 = 0x0609ACA6u;  // starter: action 219
constexpr uint32_t F_0609ACE0 = 0x0609ACE0u;  // starter: action 221 at 6.0
constexpr uint32_t F_0609AD12 = 0x0609AD12u;  // starter: action 221 at 12.0
constexpr uint32_t F_0609AD78 = 0x0609AD78u;  // starter: action 222, +148 = 0
constexpr uint32_t F_0609ADA8 = 0x0609ADA8u;  // starter: action 222, +148 = 1
constexpr uint32_t F_0609ADDA = 0x0609ADDAu;  // starter: action 222, +148 = 2
constexpr uint32_t F_0609AE0C = 0x0609AE0Cu;  // starter: action 223, paid with 64 points
constexpr uint32_t F_0609AE46 = 0x0609AE46u;  // motion routine (stub 134)
constexpr uint32_t F_0609B148 = 0x0609B148u;  // motion routine (stub 124)
constexpr uint32_t F_0609B410 = 0x0609B410u;  // motion routine (stub 144)
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;  // motion routine (stub 154)
constexpr uint32_t F_0609B5E8 = 0x0609B5E8u;  // motion routine (stub 164)
constexpr uint32_t F_0609B87A = 0x0609B87Au;  // motion routine (stub 174)
constexpr uint32_t F_0609B9BA = 0x0609B9BAu;  // motion routine (stub 184)
constexpr uint32_t F_0609BABC = 0x0609BABCu;  // motion routine (stub 194)
constexpr uint32_t F_0609BBC6 = 0x0609BBC6u;  // motion routine (stub 204)
constexpr uint32_t F_0609BD2A = 0x0609BD2Au;  // motion routine (stub 214)
constexpr uint32_t F_0609BE2C = 0x0609BE2Cu;  // motion routine (stub 224)
constexpr uint32_t F_0609BF98 = 0x0609BF98u;  // motion routine (stub 234)
constexpr uint32_t F_0609C0CC = 0x0609C0CCu;  // motion routine (stub 244)
constexpr uint32_t F_0609C1B4 = 0x0609C1B4u;  // motion routine (stub 254)
constexpr uint32_t F_0609C2B8 = 0x0609C2B8u;  // motion routine (stub 264)
constexpr uint32_t F_0609C408 = 0x0609C408u;  // motion routine with the steerable height speed (stub 274)
constexpr uint32_t F_0609C596 = 0x0609C596u;  // motion routine placing an object in front (stub 284)
constexpr uint32_t F_0609C73C = 0x0609C73Cu;  // motion routine with the column (stub 294)
constexpr uint32_t F_0609CB12 = 0x0609CB12u;  // the movement check (GAME.BIN's code)
constexpr uint32_t F_0609CCC4 = 0x0609CCC4u;  // the command check
constexpr uint32_t F_0609CE4A = 0x0609CE4Au;  // the guard and button check
constexpr uint32_t F_0609CF2A = 0x0609CF2Au;  // the special check
constexpr uint32_t F_0609D1C4 = 0x0609D1C4u;  // the special check in the air
constexpr uint32_t F_0609DDA0 = 0x0609DDA0u;  // the control task's own decisions
constexpr uint32_t F_0609F820 = 0x0609F820u;  // handler of an escort
constexpr sh2_saves SAVES_0609C408{14, 13, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609C596{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609C73C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then a 4-byte local
constexpr sh2_saves SAVES_0609CAC4{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609CCC4{14, 13, 12, 11, SH2_PR};                      // then a 4-byte local
constexpr sh2_saves SAVES_0609CE4A{14, 13, 12, SH2_PR};                          // also the air check's
constexpr sh2_saves SAVES_0609CF2A{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // then 32 bytes of locals
constexpr sh2_saves SAVES_0609D27C{14, SH2_PR};                                  // also the reaction step's
constexpr sh2_saves SAVES_0609D2E6{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then 8 bytes of locals
constexpr sh2_saves SAVES_0609DC8E{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609DDA0{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 12 bytes of locals
// ---- The second fighter kind: its set-up, starters, checks and motions ----
constexpr uint32_t TYPEB_PARAMS = 0x06093A4Cu;   // GAME.BIN's parameter block of the second fighter kind
constexpr uint32_t F_0609FE02 = 0x0609FE02u;     // the second kind's step to facing 0's side (action 23)
constexpr uint32_t F_0609FE34 = 0x0609FE34u;     // its step back (action 24)
constexpr uint32_t F_0609FE90 = 0x0609FE90u;     // starters' tail: +(R0 - 60) of R14 = R4, PR and R14 popped
constexpr uint32_t F_0609FEC6 = 0x0609FEC6u;     // its gauge recovery (action 52)
constexpr uint32_t F_0609FF40 = 0x0609FF40u;     // its depth-lane change (action 50)
constexpr uint32_t F_0609FFE6 = 0x0609FFE6u;     // its starter of action 160
constexpr uint32_t F_060A0016 = 0x060A0016u;     // its starter of action 161
constexpr uint32_t F_060A006C = 0x060A006Cu;     // its starter of action 162
constexpr uint32_t F_060A009C = 0x060A009Cu;     // its starter of action 163
constexpr uint32_t F_060A00CC = 0x060A00CCu;     // its starter of action 168
constexpr uint32_t F_060A00FC = 0x060A00FCu;     // its starter of action 169
constexpr uint32_t F_060A012C = 0x060A012Cu;     // its starter of action 224
constexpr uint32_t F_060A0166 = 0x060A0166u;     // its starter of action 225
constexpr uint32_t F_060A0244 = 0x060A0244u;     // its starter of action 53
constexpr uint32_t F_060A47B8 = 0x060A47B8u;     // the stage's effect object from the spawn request R4
constexpr sh2_saves SAVES_0609FE02{14, SH2_PR};  // every starter of the second kind
constexpr sh2_saves SAVES_060A363E{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060A368C{14};
constexpr sh2_saves SAVES_060A383A{14, 13, 12, 11, 10, SH2_PR};  // then a 4-byte local
constexpr sh2_saves SAVES_060A0400{14, SH2_PR};
constexpr sh2_saves SAVES_060A0432{14, 13, SH2_PR,
                                   SH2_MACL};  // also 060A084A, 060A0D90, 060A1180, 060A0ED6...
constexpr sh2_saves SAVES_060A0568{14, 13, 12, 11, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060A0958{14, 13, 12, SH2_PR, SH2_MACL};  // also 060A0BAE
constexpr sh2_saves SAVES_060A135E{14, 13, 12, SH2_PR, SH2_MACL};  // then 8 bytes of locals; also 060A16C0
constexpr sh2_saves SAVES_060A16C0{14, 13, 12, SH2_PR};            // its pushes before its end test
// ---- The second fighter's hover, take-off, bursts, spray and ring charge ----
constexpr uint32_t F_060A037A = 0x060A037Au;  // the second fighter's starter of action 226 (64 points)
constexpr uint32_t F_060A1CA0 = 0x060A1CA0u;  // return sequence: R14 popped, return
constexpr sh2_saves SAVES_060A1910{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060A1BF4{14, SH2_PR};
constexpr sh2_saves SAVES_060A1CA4{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060A1D9E{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};     // then 8 bytes of locals
constexpr sh2_saves SAVES_060A2066{14, 13, 12, 11, SH2_PR, SH2_MACL};            // then 8 bytes of locals
constexpr sh2_saves SAVES_060A22D4{14, 13, 12, 11, SH2_PR, SH2_MACL};            // then 8 bytes of locals
constexpr sh2_saves SAVES_060A2500{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then 20 bytes of locals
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
constexpr sh2_saves SAVES_0609E22C{14, 13, 12, SH2_PR, SH2_MACL};          // the effect object's handler
constexpr sh2_saves SAVES_0609E416{14, 13, SH2_PR};                        // the effect object's spawner
constexpr sh2_saves SAVES_0609E502{14, SH2_PR};                            // every escort mode entry
constexpr sh2_saves SAVES_0609E62A{14, 13, SH2_PR, SH2_MACL};              // both recoil reactions
constexpr sh2_saves SAVES_0609E77C{14, 13, 12, SH2_PR};                    // then 12 bytes of locals
constexpr sh2_saves SAVES_0609E94A{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};  // then 4 bytes of locals
constexpr sh2_saves SAVES_0609ED72{14, 13, 12, 11, 10, SH2_PR};            // also modes 3 and 4
constexpr sh2_saves SAVES_0609F7A4{14, SH2_PR};
constexpr sh2_saves SAVES_0609F820{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};
// ---- The sequence-move kind: its steps, checks, control task and charge effect ----
constexpr uint32_t SEQ_MODES = 0x060A3C40u;      // s16 x 22: the case of motion modes 26-47, from SEQ_CASES
constexpr uint32_t SEQ_CASES = 0x060A3C3Eu;      // base of the motion step's call cases
constexpr uint32_t F_0609FE66 = 0x0609FE66u;     // starter: action 184, mode 27, onto the floor
constexpr uint32_t F_0609FE9A = 0x0609FE9Au;     // starter: action 192, mode 28
constexpr uint32_t F_0609FEF2 = 0x0609FEF2u;     // starter: action 64, mode 29
constexpr uint32_t F_060A01BC = 0x060A01BCu;     // starter: action 176, mode 37 (16 points)
constexpr uint32_t F_060A0200 = 0x060A0200u;     // starter: action 178, mode 38 (4 points)
constexpr uint32_t F_060A0270 = 0x060A0270u;     // starter: action 216, mode 42
constexpr uint32_t F_060A0298 = 0x060A0298u;     // starter: action 219, mode 43
constexpr uint32_t F_060A02D8 = 0x060A02D8u;     // starter: action 220, mode 44 (32 points)
constexpr uint32_t F_060A030E = 0x060A030Eu;     // starter: action 221, mode 45 (32 points)
constexpr uint32_t F_060A0344 = 0x060A0344u;     // starter: action 221, mode 46 (32 points)
constexpr uint32_t F_060A03B6 = 0x060A03B6u;     // motion routine (case 46)
constexpr uint32_t F_060A0400 = 0x060A0400u;     // motion routine (case 76)
constexpr uint32_t F_060A0432 = 0x060A0432u;     // motion routine (case 56)
constexpr uint32_t F_060A0568 = 0x060A0568u;     // motion routine (case 66)
constexpr uint32_t F_060A0774 = 0x060A0774u;     // motion routine: the gauge charge (case 86)
constexpr uint32_t F_060A084A = 0x060A084Au;     // motion routine (case 96)
constexpr uint32_t F_060A0958 = 0x060A0958u;     // motion routine (case 106)
constexpr uint32_t F_060A0BAE = 0x060A0BAEu;     // motion routine (case 116)
constexpr uint32_t F_060A0D90 = 0x060A0D90u;     // motion routine (case 126)
constexpr uint32_t F_060A0ED6 = 0x060A0ED6u;     // motion routine (case 136)
constexpr uint32_t F_060A102E = 0x060A102Eu;     // motion routine (case 146)
constexpr uint32_t F_060A1180 = 0x060A1180u;     // motion routine (case 156, through R3)
constexpr uint32_t F_060A135E = 0x060A135Eu;     // motion routine (case 166)
constexpr uint32_t F_060A15B2 = 0x060A15B2u;     // motion routine (case 176)
constexpr uint32_t F_060A16C0 = 0x060A16C0u;     // motion routine (case 186)
constexpr uint32_t F_060A1910 = 0x060A1910u;     // motion routine (case 196)
constexpr uint32_t F_060A1BF4 = 0x060A1BF4u;     // motion routine (case 206)
constexpr uint32_t F_060A1CA4 = 0x060A1CA4u;     // motion routine (case 216)
constexpr uint32_t F_060A1D9E = 0x060A1D9Eu;     // motion routine (case 226)
constexpr uint32_t F_060A2066 = 0x060A2066u;     // motion routine (case 236)
constexpr uint32_t F_060A22D4 = 0x060A22D4u;     // motion routine (case 246)
constexpr uint32_t F_060A2500 = 0x060A2500u;     // motion routine (case 256)
constexpr uint32_t F_060A368C = 0x060A368Cu;     // the movement check
constexpr uint32_t F_060A383A = 0x060A383Au;     // the command check
constexpr uint32_t F_060A3A08 = 0x060A3A08u;     // the button check
constexpr uint32_t F_060A3A7A = 0x060A3A7Au;     // the sequence check
constexpr uint32_t F_060A3CDC = 0x060A3CDCu;     // the motion step's call of R3
constexpr uint32_t F_060A3FB2 = 0x060A3FB2u;     // the control task's engagement chooser
constexpr uint32_t F_060A43D8 = 0x060A43D8u;     // the control task's close-combat step
constexpr uint32_t F_060A45B2 = 0x060A45B2u;     // the charge effect's handler
constexpr sh2_saves SAVES_060A3A08{14, SH2_PR};  // also the checks', the motion step's and the action step's
constexpr sh2_saves SAVES_060A3A7A{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060A3E36{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_060A3FB2{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_060A43D8{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_060A45B2{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060A47B8{14, 13, SH2_PR};
// ---- The charge-beam kind: steps, checks, starters, its motion modes and the effect spawner ----
constexpr uint32_t SEQ16_TABLE =
    0x06092F4Au;  // GAME.BIN data: the command table of slot 16 (beam to the right)
constexpr uint32_t SEQ17_TABLE =
    0x06092F68u;  // GAME.BIN data: the command table of slot 17 (beam to the left)
constexpr uint32_t F_060A48B6 = 0x060A48B6u;  // charge-beam kind: starter of action 184 (onto the floor)
constexpr uint32_t F_060A48EA = 0x060A48EAu;  // charge-beam kind: starter of action 161 (mode 26)
constexpr uint32_t F_060A491C = 0x060A491Cu;  // charge-beam kind: starter of action 176 (mode 27)
constexpr uint32_t F_060A493E = 0x060A493Eu;  // charge-beam kind: starter of action 216 (mode 28, 64 points)
constexpr uint32_t F_060A4980 = 0x060A4980u;  // charge-beam kind: motion mode 17 (bursts, then removed)
constexpr uint32_t F_060A4C9C = 0x060A4C9Cu;  // charge-beam kind: motion mode 26 (rows of effects)
constexpr uint32_t F_060A522A = 0x060A522Au;  // charge-beam kind: motion mode 27 (aerial attack)
constexpr uint32_t F_060A5334 = 0x060A5334u;  // charge-beam kind: motion mode 28 (charge and beam)
constexpr uint32_t F_060A5622 = 0x060A5622u;  // charge-beam kind: mode 28's beam cel
constexpr uint32_t F_060A595A = 0x060A595Au;  // charge-beam kind: the movement check
constexpr uint32_t F_060A5AF6 = 0x060A5AF6u;  // charge-beam kind: the ground-attack check
constexpr uint32_t F_060A5C12 = 0x060A5C12u;  // charge-beam kind: the aerial check
constexpr uint32_t F_060A5CBE = 0x060A5CBEu;  // charge-beam kind: the beam-sequence check
constexpr uint32_t F_060A5DE8 = 0x060A5DE8u;  // motion step end: re-run flag = R3, R14 and PR popped
constexpr uint32_t F_060A62E4 = 0x060A62E4u;  // the one-shot sprite effect's handler
constexpr uint32_t F_060A64C4 = 0x060A64C4u;  // the one-shot sprite effect from the spawn request R4
constexpr sh2_saves SAVES_060A48B6{14, SH2_PR};  // every starter, step and check of the kind but two
constexpr sh2_saves SAVES_060A4980{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060A4C9C{14, 13, 12, 11, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060A522A{14, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060A5334{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then a 4-byte local
constexpr sh2_saves SAVES_060A5AF6{14, 13, 12, SH2_PR};                          // then a 4-byte local
constexpr sh2_saves SAVES_060A64C4{14, 13, SH2_PR};
// ---- The one-shot sprite effect of the charge-beam kind, the dash-charge kind and its control ----
constexpr uint32_t EFFECT_ART = 0x06095694u;   // GAME.BIN data: u32 x 3, the effect sprites' art set
constexpr uint32_t DASH_PARAMS = 0x0609358Cu;  // GAME.BIN data: actor_params of the dash-charge kind
constexpr uint32_t F_060A65B8 = 0x060A65B8u;   // set-up tail: params R3 at R4 + R0, scale 1.0
constexpr uint32_t F_060A65C2 = 0x060A65C2u;   // dash-charge kind: starter of the dash (action 23)
constexpr uint32_t F_060A65F8 = 0x060A65F8u;   // dash-charge kind: starter of the back-step jump (24)
constexpr uint32_t F_060A6632 = 0x060A6632u;   // dash-charge kind: idle action 32 (mode 26)
constexpr uint32_t F_060A6664 = 0x060A6664u;   // dash-charge kind: idle action 11
constexpr uint32_t F_060A6690 = 0x060A6690u;   // dash-charge kind: idle action 64
constexpr uint32_t F_060A66BC = 0x060A66BCu;   // dash-charge kind: the own reaction 184 (onto the floor)
constexpr uint32_t F_060A671C = 0x060A671Cu;   // dash-charge kind: starter of action 168 (mode 27)
constexpr uint32_t F_060A6754 = 0x060A6754u;   // dash-charge kind: starter of action 171 (mode 27)
constexpr uint32_t F_060A678C = 0x060A678Cu;   // dash-charge kind: starter of action 169 (mode 28)
constexpr uint32_t F_060A67CA = 0x060A67CAu;   // dash-charge kind: starter of the charge (216, mode 29)
constexpr uint32_t F_060A6800 = 0x060A6800u;   // dash-charge kind: motion mode 26
constexpr uint32_t F_060A6874 = 0x060A6874u;   // dash-charge kind: motion mode 27
constexpr uint32_t F_060A68AA = 0x060A68AAu;   // dash-charge kind: motion mode 28
constexpr uint32_t F_060A690C = 0x060A690Cu;   // dash-charge kind: motion mode 29
constexpr uint32_t F_060A696C = 0x060A696Cu;   // dash-charge kind: the movement check
constexpr uint32_t F_060A6AF8 = 0x060A6AF8u;   // dash-charge kind: the ground-move check
constexpr uint32_t F_060A6C84 = 0x060A6C84u;   // dash-charge kind: the air-attack check
constexpr uint32_t F_060A6CF6 = 0x060A6CF6u;   // dash-charge kind: the charge check
constexpr uint32_t F_060A730A = 0x060A730Au;   // control tail: R8 to R14 popped, on to R2
constexpr uint32_t F_060A7444 = 0x060A7444u;   // dash-charge control: the attack decision
constexpr sh2_saves SAVES_060A62E4{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060A65C2{14, SH2_PR};  // the kind's starters, action step, update, motion step
constexpr sh2_saves SAVES_060A696C{14};
constexpr sh2_saves SAVES_060A6AF8{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_060A6C84{SH2_PR};          // then a 4-byte local
constexpr sh2_saves SAVES_060A6CF6{14, 13, SH2_PR};  // also the check dispatcher's
constexpr sh2_saves SAVES_060A6F26{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_060A7444{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 8 bytes of locals
// ---- The charge-beam kind's control task and its close-range decision ----
constexpr uint32_t F_060A6048 = 0x060A6048u;  // charge-beam kind: the control task's close-range decision
constexpr sh2_saves SAVES_060A5E78{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_060A6048{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 12 bytes of locals
constexpr sh2_saves SAVES_060A62E0{14};                                // the last word

}  // namespace st043
