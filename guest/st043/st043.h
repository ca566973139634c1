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
constexpr uint32_t F_0609A990 = 0x0609A990u;   // starter: action 23
constexpr uint32_t F_0609A9C2 = 0x0609A9C2u;   // starter: action 220
constexpr uint32_t F_0609A9F4 = 0x0609A9F4u;   // starter: action 24
constexpr uint32_t F_0609AA26 = 0x0609AA26u;   // starter: action 184 (onto the floor)
constexpr uint32_t F_0609AA5A = 0x0609AA5Au;   // starter: action 160
constexpr uint32_t F_0609AAC4 = 0x0609AAC4u;   // starter: action 161
constexpr uint32_t F_0609AAF6 = 0x0609AAF6u;   // starter: action 162
constexpr uint32_t F_0609AB28 = 0x0609AB28u;   // starter: action 168
constexpr uint32_t F_0609AB5A = 0x0609AB5Au;   // starter: action 169
constexpr uint32_t F_0609AB8C = 0x0609AB8Cu;   // starter: action 170
constexpr uint32_t F_0609ABBE = 0x0609ABBEu;   // starter: action 178
constexpr uint32_t F_0609AC00 = 0x0609AC00u;   // starter: action 216
constexpr uint32_t F_0609AC3C = 0x0609AC3Cu;   // starter: action 217
constexpr uint32_t F_0609AC68 = 0x0609AC68u;   // starter: action 218
constexpr uint32_t F_0609ACA6 = 0x0609ACA6u;   // starter: action 219
constexpr uint32_t F_0609ACE0 = 0x0609ACE0u;   // starter: action 221 at 6.0
constexpr uint32_t F_0609AD12 = 0x0609AD12u;   // starter: action 221 at 12.0
constexpr uint32_t F_0609AD78 = 0x0609AD78u;   // starter: action 222, +148 = 0
constexpr uint32_t F_0609ADA8 = 0x0609ADA8u;   // starter: action 222, +148 = 1
constexpr uint32_t F_0609ADDA = 0x0609ADDAu;   // starter: action 222, +148 = 2
constexpr uint32_t F_0609AE0C = 0x0609AE0Cu;   // starter: action 223, paid with 64 points
constexpr uint32_t F_0609AE46 = 0x0609AE46u;   // motion routine (stub 134)
constexpr uint32_t F_0609B148 = 0x0609B148u;   // motion routine (stub 124)
constexpr uint32_t F_0609B410 = 0x0609B410u;   // motion routine (stub 144)
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;   // motion routine (stub 154)
constexpr uint32_t F_0609B5E8 = 0x0609B5E8u;   // motion routine (stub 164)
constexpr uint32_t F_0609B87A = 0x0609B87Au;   // motion routine (stub 174)
constexpr uint32_t F_0609B9BA = 0x0609B9BAu;   // motion routine (stub 184)
constexpr uint32_t F_0609BABC = 0x0609BABCu;   // motion routine (stub 194)
constexpr uint32_t F_0609BBC6 = 0x0609BBC6u;   // motion routine (stub 204)
constexpr uint32_t F_0609BD2A = 0x0609BD2Au;   // motion routine (stub 214)
constexpr uint32_t F_0609BE2C = 0x0609BE2Cu;   // motion routine (stub 224)
constexpr uint32_t F_0609BF98 = 0x0609BF98u;   // motion routine (stub 234)
constexpr uint32_t F_0609C0CC = 0x0609C0CCu;   // motion routine (stub 244)
constexpr uint32_t F_0609C1B4 = 0x0609C1B4u;   // motion routine (stub 254)
constexpr uint32_t F_0609C2B8 = 0x0609C2B8u;   // motion routine (stub 264)
constexpr uint32_t F_0609C408 = 0x0609C408u;   // motion routine with the steerable height speed (stub 274)
constexpr uint32_t F_0609C596 = 0x0609C596u;   // motion routine placing an object in front (stub 284)
constexpr uint32_t F_0609C73C = 0x0609C73Cu;   // motion routine with the column (stub 294)
constexpr uint32_t F_0609CB12 = 0x0609CB12u;   // the movement check (GAME.BIN's code)
constexpr uint32_t F_0609CCC4 = 0x0609CCC4u;   // the command check
constexpr uint32_t F_0609CE4A = 0x0609CE4Au;   // the guard and button check
constexpr uint32_t F_0609CF2A = 0x0609CF2Au;   // the special check
constexpr uint32_t F_0609D1C4 = 0x0609D1C4u;   // the special check in the air
constexpr uint32_t F_0609DDA0 = 0x0609DDA0u;   // the control task's own decisions
constexpr uint32_t F_0609F820 = 0x0609F820u;   // handler of an escort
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
constexpr uint32_t F_060A65B8 = 0x060A65B8u;  // set-up tail: params R3 at R4 + R0, scale 1.0
constexpr uint32_t F_060A65C2 = 0x060A65C2u;  // dash-charge kind: starter of the dash (action 23)
constexpr uint32_t F_060A65F8 = 0x060A65F8u;  // dash-charge kind: starter of the back-step jump (24)
constexpr uint32_t F_060A6632 = 0x060A6632u;  // dash-charge kind: idle action 32 (mode 26)
constexpr uint32_t F_060A6664 = 0x060A6664u;  // dash-charge kind: idle action 11
constexpr uint32_t F_060A6690 = 0x060A6690u;  // dash-charge kind: idle action 64
constexpr uint32_t F_060A66BC = 0x060A66BCu;  // dash-charge kind: the own reaction 184 (onto the floor)
constexpr uint32_t F_060A671C = 0x060A671Cu;  // dash-charge kind: starter of action 168 (mode 27)
constexpr uint32_t F_060A6754 = 0x060A6754u;  // dash-charge kind: starter of action 171 (mode 27)
constexpr uint32_t F_060A678C = 0x060A678Cu;  // dash-charge kind: starter of action 169 (mode 28)
constexpr uint32_t F_060A67CA = 0x060A67CAu;  // dash-charge kind: starter of the charge (216, mode 29)
constexpr uint32_t F_060A6800 = 0x060A6800u;  // dash-charge kind: motion mode 26
constexpr uint32_t F_060A6874 = 0x060A6874u;  // dash-charge kind: motion mode 27
constexpr uint32_t F_060A68AA = 0x060A68AAu;  // dash-charge kind: motion mode 28
constexpr uint32_t F_060A690C = 0x060A690Cu;  // dash-charge kind: motion mode 29
constexpr uint32_t F_060A696C = 0x060A696Cu;  // dash-charge kind: the movement check
constexpr uint32_t F_060A6AF8 = 0x060A6AF8u;  // dash-charge kind: the ground-move check
constexpr uint32_t F_060A6C84 = 0x060A6C84u;  // dash-charge kind: the air-attack check
constexpr uint32_t F_060A6CF6 = 0x060A6CF6u;  // dash-charge kind: the charge check
constexpr uint32_t F_060A730A = 0x060A730Au;  // control tail: R8 to R14 popped, on to R2
constexpr uint32_t F_060A7444 = 0x060A7444u;  // dash-charge control: the attack decision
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

// Named by the shared bodies of guest/common.
constexpr uint32_t F_0609FECC =
    0x0609FECCu;  // the gauge charge's setter at its call of R3 (the frame pushed)
constexpr uint32_t F_0609FED0 = 0x0609FED0u;  // the gauge charge's setter after its action reset
constexpr uint32_t F_0609FF02 = 0x0609FF02u;  // the action-64 setter after both resets
constexpr uint32_t F_060A0330 = 0x060A0330u;  // that setter's tail: byte R14 + R0 (86) = R3, mode 45, return
constexpr uint32_t F_060A0708 = 0x060A0708u;  // case 66: the rear child from its depth on (R3 = the depth)
constexpr uint32_t F_060A07EC = 0x060A07ECu;  // case 86: the effect request (R4 = the request, R14 the actor)
constexpr uint32_t F_060A0848 = 0x060A0848u;  // the stack word popped into R14, then case 96 from its head
constexpr uint32_t F_060A0852 = 0x060A0852u;  // case 96 past its pushes of R14, R13 and PR (R0 = 88)
constexpr uint32_t F_060A08A0 = 0x060A08A0u;  // case 96 from its allocation (R0 = the count, R5 = 0x210)
constexpr uint32_t F_060A08D6 = 0x060A08D6u;  // case 96: the strike past its block services (R14 the child)
constexpr uint32_t F_060A08D8 = 0x060A08D8u;  // case 96: the strike from its colour's load on (R4 = 0)
constexpr uint32_t F_060A08DA = 0x060A08DAu;  // case 96: the strike from its colour on (R2 = 0x1860, R4 = 0)
constexpr uint32_t F_060A08EA = 0x060A08EAu;  // case 96: the strike from its X on (R2 = X scale, R3 = side)
constexpr uint32_t F_060A090E = 0x060A090Eu;  // case 96: the strike from its facing on (R0 = 187, R4 = 0)
constexpr uint32_t F_060A09D4 =
    0x060A09D4u;  // its first strike's allocation (R0 = the count, R4, R5, R12 = 0)
constexpr uint32_t F_060A0B18 = 0x060A0B18u;  // case 106: the spray from its +144 on (R0 = 144, R12 = 0)
constexpr uint32_t F_060A0B7C = 0x060A0B7Cu;  // case 106: the spray from its +176 on (R0 = 176, R5 the spray)
constexpr uint32_t F_060A0C18 = 0x060A0C18u;  // case 116 after the debris's animation block service
constexpr uint32_t F_060A0C2A = 0x060A0C2Au;  // case 116 at the debris's last block service (R4 = 196)
constexpr uint32_t F_060A0C7E = 0x060A0C7Eu;  // case 116: the debris's fields from its depth on
constexpr uint32_t F_060A0D06 = 0x060A0D06u;  // case 116: the debris's fields from its scale word on
constexpr uint32_t F_060A0D16 = 0x060A0D16u;  // case 116: the debris's fields from its second mark on
constexpr uint32_t F_060A0E40 =
    0x060A0E40u;  // case 126 at the companion's scale word (R3 = the actor's, R13 the companion)
constexpr uint32_t F_060A0E94 =
    0x060A0E94u;  // case 126 at the companion's placement (R3 = the facing, R4 the companion)
constexpr uint32_t F_060A0F54 = 0x060A0F54u;  // case 136 from its allocation (R0 = the count, R4, R5, R7 set)
constexpr uint32_t F_060A0FF0 = 0x060A0FF0u;  // 0, R13 the actor, R14 the child).
constexpr uint32_t F_060A0FF8 = 0x060A0FF8u;  // case 136: the effect child from its facing on (R0 = 187)
constexpr uint32_t F_060A1006 = 0x060A1006u;  // case 136: from its +259 on (R0 = 259, R2 = the byte)
constexpr uint32_t F_060A1038 = 0x060A1038u;  // case 146 past its pushes of R14, R13 and PR (R0 = 88)
constexpr uint32_t F_060A109E = 0x060A109Eu;  // case 146 at its record count (R3 = the routine, R4 = 320)
constexpr uint32_t F_060A10CA = 0x060A10CAu;  // case 146 with three of the part's blocks cleared
constexpr uint32_t F_060A10DE =
    0x060A10DEu;  // the part from its type byte on (R0 = 186, R4 = 0, R13 the actor, R14 the part).
constexpr uint32_t F_060A10EE = 0x060A10EEu;  // the part from its mode on (R0 = 263, R3 = 0x1840, R5 = 6).
constexpr uint32_t F_060A10F6 = 0x060A10F6u;  // case 146: the part from its X on (R0 = 187, R2 = the facing)
constexpr uint32_t F_060A1144 = 0x060A1144u;  // case 146: the part from its scale on (R2 = R3 = a quarter)
constexpr uint32_t F_060A1148 = 0x060A1148u;  // case 146: the part from its scale's store on (R2 = the scale)
constexpr uint32_t F_060A11DC = 0x060A11DCu;  // case 156 at its height speed's update (R0 = 124)
constexpr uint32_t F_060A11EA = 0x060A11EAu;  // case 156 at its height's update (R3 = the height speed)
constexpr uint32_t F_060A121A = 0x060A121Au;  // case 156 at the companion's allocation (R0 = the result)
constexpr uint32_t F_060A121C = 0x060A121Cu;  // case 156 at the allocation's test (R13 = the result)
constexpr uint32_t F_060A124E = 0x060A124Eu;  // case 156 at the companion's facing (R5 = R13 = the companion)
constexpr uint32_t F_060A1270 = 0x060A1270u;  // case 156 at the companion's timer (R5 = the companion)
constexpr uint32_t F_060A1282 = 0x060A1282u;  // case 156 at the companion's owner (R5 = R13 = the companion)
constexpr uint32_t F_060A12A0 = 0x060A12A0u;  // case 156 at its release test (R0 = the companion's state)
constexpr uint32_t F_060A12AE =
    0x060A12AEu;  // case 156 at the companion's X (R3 = the facing, R4 = the companion)
constexpr uint32_t F_060A12D0 = 0x060A12D0u;  // case 156 at the companion's height (R3 = the height scale)
constexpr uint32_t F_060A1300 = 0x060A1300u;  // case 156 at its landing test
constexpr uint32_t F_060A1360 = 0x060A1360u;  // case 166 past its R0 = 124, nothing pushed
constexpr uint32_t F_060A136A = 0x060A136Au;  // R14 to PR pushed, R13 the actor: MACL and the locals on
constexpr uint32_t F_060A1396 = 0x060A1396u;  // case 166 at its height's update (R3 = the height speed)
constexpr uint32_t F_060A13C0 = 0x060A13C0u;  // the landing test and exit (full frame)
constexpr uint32_t F_060A13D0 = 0x060A13D0u;  // the throw from its random draw on (full frame)
constexpr uint32_t F_060A13DE =
    0x060A13DEu;  // R14 = random AND 63 plus R3 (320) as the angle: the sine, cosine and allocation on
constexpr uint32_t F_060A1404 = 0x060A1404u;  // the null test of the object in R14 on
constexpr uint32_t F_060A1410 =
    0x060A1410u;  // the first block service's delay slot (R4 = R14), the other services on
constexpr uint32_t F_060A1424 =
    0x060A1424u;  // after the child's box block service (R13 the actor, R14 the child, frame and locals).
constexpr uint32_t F_060A1432 = 0x060A1432u;  // after the child's last block service.
constexpr uint32_t F_060A1442 = 0x060A1442u;  // the object's mode from R2 (4) and colour word from R4 (64) on
constexpr uint32_t F_060A1448 = 0x060A1448u;  // the object's colour word from R4 at R0 (160) on
constexpr uint32_t F_060A1460 =
    0x060A1460u;  // case 166 at the object's X (R2 = the actor's X, R3 = s x scale << 8)
constexpr uint32_t F_060A1464 =
    0x060A1464u;  // the child's X from R2 (the actor's X) less 4 x R3 (s x scale x 0x1000) on.
constexpr uint32_t F_060A1474 =
    0x060A1474u;  // R3 = the height scale << 12: R1 = 136, then the height, depth and speeds on
constexpr uint32_t F_060A1476 = 0x060A1476u;  // the same with R1 = 136 (the X speed's offset)
constexpr uint32_t F_060A1496 = 0x060A1496u;  // the child's height speed from R3 (the cosine) on; R12 = 0.
constexpr uint32_t F_060A149C = 0x060A149Cu;  // the height speed from R3 (32 x the cosine) at R0 (140) on
constexpr uint32_t F_060A14A0 = 0x060A14A0u;  // case 166 past the object's height speed (R0 = 140)
constexpr uint32_t F_060A14A2 = 0x060A14A2u;  // the accelerations from R12 (0) at R0 (144) on
constexpr uint32_t F_060A14CA = 0x060A14CAu;  // the child's +182 on (R12 = 0).
constexpr uint32_t F_060A14CE = 0x060A14CEu;  // the object's +259 from R3 at R5 + R0 on
constexpr uint32_t F_060A14DC = 0x060A14DCu;  // the stat copy's delay slot (R4 = R13), the sound on
constexpr uint32_t F_060A14DE = 0x060A14DEu;  // case 166 after its stat copy: the sound on
constexpr uint32_t F_060A153E = 0x060A153Eu;  // case 166 at the request's height (R2, R4 the request)
constexpr uint32_t F_060A1548 =
    0x060A1548u;  // the request's depth from R3 (R4 the request, R2 = 16, R0 = 164) on
constexpr uint32_t F_060A154E = 0x060A154Eu;  // the same past the request's +36 and +32 (R12 = 0)
constexpr uint32_t F_060A156A = 0x060A156Au;  // case 166 at the request's colour word (R2 | R3)
constexpr uint32_t F_060A1570 =
    0x060A1570u;  // the flash's spawn from the filled request in R4, then the landing test.
constexpr uint32_t F_060A157E =
    0x060A157Eu;  // the request's +46 from R2 (R0 = 46), the flash's spawn and the landing test
constexpr uint32_t F_060A15B4 = 0x060A15B4u;  // case 176 before its pushes (R0 = 88, R4 the actor)
constexpr uint32_t F_060A15BA = 0x060A15BAu;  // case 176 past its pushes of R14, R13 and PR (R0 = 88)
constexpr uint32_t F_060A15C2 = 0x060A15C2u;  // case 176 at its end flag's branch (T)
constexpr uint32_t F_060A15F2 = 0x060A15F2u;  // case 176 at its frame test (R0 the frame byte)
constexpr uint32_t F_060A15F4 = 0x060A15F4u;  // case 176 at its frame test's branch (T)
constexpr uint32_t F_060A1604 = 0x060A1604u;  // case 176 in its record count's delay slot (R0 the count)
constexpr uint32_t F_060A1612 = 0x060A1612u;  // case 176 at its allocation's result (R0)
constexpr uint32_t F_060A1616 =
    0x060A1616u;  // after the allocation (T set when it failed, R13 the actor, R14 the strike).
constexpr uint32_t F_060A1626 = 0x060A1626u;  // case 176 at its strike's third block service
constexpr uint32_t F_060A1636 = 0x060A1636u;  // case 176 at its strike's last block service
constexpr uint32_t F_060A1644 = 0x060A1644u;  // case 176 at its strike's colour word from R2 (R0 = 160)
constexpr uint32_t F_060A1646 = 0x060A1646u;  // the strike from its colour on (R0 = 160, R4 = 0).
constexpr uint32_t F_060A1648 = 0x060A1648u;  // case 176 at its strike's placement (R0 = 187, R4 = 0)
constexpr uint32_t F_060A165A = 0x060A165Au;  // case 176 at its strike's X from R1 and R3
constexpr uint32_t F_060A1678 =
    0x060A1678u;  // case 176 at its strike's facing (R0 = 187, R2 the facing, R4 = 0)
constexpr uint32_t F_060A1686 = 0x060A1686u;  // case 176 at its strike's scale word (R0 = 164, R4 = 0)
constexpr uint32_t F_060A169C =
    0x060A169Cu;  // the strike from its second mark on (R0 = 261, R5 = the strike).
constexpr uint32_t F_060A16A8 = 0x060A16A8u;  // case 176's end: the frame popped, on to sound 32
constexpr uint32_t F_060A16CC =
    0x060A16CCu;  // R14 to PR pushed, R13 the actor, R0 = 88: the rest of the frame, then the end test.
constexpr uint32_t F_060A16D8 =
    0x060A16D8u;  // the end flag's exit: the frame removed, on to action 53 (R4 the actor)
constexpr uint32_t F_060A172C = 0x060A172Cu;  // frame 2 found (full frame): the timer test on.
constexpr uint32_t F_060A1738 = 0x060A1738u;  // mode 40's spawn from its random draw on
constexpr uint32_t F_060A1742 =
    0x060A1742u;  // the angle from R0 (random) AND 63 plus R3 (320): the sine, cosine and allocation on
constexpr uint32_t F_060A175C =
    0x060A175Cu;  // the record count through R3 (R4 = 320) on; the sine and cosine under the frame.
constexpr uint32_t F_060A176C = 0x060A176Cu;  // the allocation's result in R0 on
constexpr uint32_t F_060A176E = 0x060A176Eu;  // mode 40's object test (R14) on
constexpr uint32_t F_060A1796 =
    0x060A1796u;  // after the part block's service: R4 = 196, the last block service on.
constexpr uint32_t F_060A1798 =
    0x060A1798u;  // the last block service through R3 on the block R4 (196) past R14 on
constexpr uint32_t F_060A17D4 = 0x060A17D4u;  // mode 40's child with its X stored (R0 = 124, R4 = 64)
constexpr uint32_t F_060A17DC = 0x060A17DCu;  // the object's height from R3 (the height scale << 10) on
constexpr uint32_t F_060A17EC = 0x060A17ECu;  // the child's height on (R12 = 0).
constexpr uint32_t F_060A17FC = 0x060A17FCu;  // the child's height speed from the cosine under the frame on.
constexpr uint32_t F_060A180A = 0x060A180Au;  // the child's accelerations (R12 = 0) on.
constexpr uint32_t F_060A1820 = 0x060A1820u;  // the object's facing from R3 at R5 + R0 (187) on
constexpr uint32_t F_060A1830 = 0x060A1830u;  // the child's scale word on.
constexpr uint32_t F_060A1838 = 0x060A1838u;  // mode 40's copy of the actor's +259 on
constexpr uint32_t F_060A183C = 0x060A183Cu;  // the child's second mark (R0 = 261 into R5) on.
constexpr uint32_t F_060A184C =
    0x060A184Cu;  // the sound request's delay slot (R4 = 29), the flash's request on
constexpr uint32_t F_060A186E =
    0x060A186Eu;  // the flash's request from the child's scale word on (R4 the request, R0 = 164).
constexpr uint32_t F_060A1874 = 0x060A1874u;  // the request's scale word from R3 and action from R2 on.
constexpr uint32_t F_060A1878 = 0x060A1878u;  // mode 40's request from its +52 and +54 on
constexpr uint32_t F_060A18E6 = 0x060A18E6u;  // mode 40's request +46 from the child's +174 on
constexpr uint32_t F_060A18EA =
    0x060A18EAu;  // the request's +46 from R2 (R0 = 46), then the flash's spawn as a tail jump
constexpr uint32_t F_060A18FA =
    0x060A18FAu;  // an exit no routine reaches: R14 = the word at R15, 12 bytes dropped, then MACL, PR, R12,
constexpr uint32_t F_060A1916 = 0x060A1916u;  // mode 41 with R14 and R13 pushed (R14 the actor)
constexpr uint32_t F_060A1920 = 0x060A1920u;  // case 196: the forced held word from T (clear when the event
                                              // byte is set), then the left step
constexpr uint32_t F_060A1926 = 0x060A1926u;  // the free flight's forced held word (R0 = 418, R6 = 0x20)
constexpr uint32_t F_060A193E =
    0x060A193Eu;  // the left step's outcome (T = the X speed above -6.0, R0 = 136, R4 = -0.375, R12 = 1).
constexpr uint32_t F_060A1942 = 0x060A1942u;  // mode 41's left step: the X speed by R4
constexpr uint32_t F_060A1948 = 0x060A1948u;  // the left step's facing (R12 = 1), then the right step.
constexpr uint32_t F_060A1956 = 0x060A1956u;  // case 196: the right step from T (clear when right is held;
                                              // R4/R5 the steps, R6 = 0x20, R12 = 1)
constexpr uint32_t F_060A1974 =
    0x060A1974u;  // the height steps (R0 = the held word, R4/R5 the steps, R6 = 0x20).
constexpr uint32_t F_060A1978 = 0x060A1978u;  // case 196: the up step from T (clear when up is held; R13 = 0)
constexpr uint32_t F_060A1988 = 0x060A1988u;  // mode 41's up step: the height speed by R4
constexpr uint32_t F_060A1992 =
    0x060A1992u;  // case 196: the down step on R2 (the held word) AND R6 (0x20), then the depth steps
constexpr uint32_t F_060A1998 = 0x060A1998u;  // the hover's height ramp of bit 0x20 (R3 = 6.0, R5 the step)
constexpr uint32_t F_060A19AA = 0x060A19AAu;  // the depth steps (R0 = 418, R4/R5 the steps).
constexpr uint32_t F_060A19AE = 0x060A19AEu;  // its depth steps (R2 = the held word, R3 = 0x8000)
constexpr uint32_t F_060A19B8 = 0x060A19B8u;  // mode 41's depth speed test for bit 0x8000
constexpr uint32_t F_060A19BE = 0x060A19BEu;  // its depth speed's step down by R4
constexpr uint32_t F_060A19DC =
    0x060A19DCu;  // case 196: R5 (0.375) added to the depth speed, then the damping
constexpr uint32_t F_060A19E6 =
    0x060A19E6u;  // the X damping's input test (R4/R5 the steps, R6 = 0xFFFF0000, R13 = 0).
constexpr uint32_t F_060A19EA = 0x060A19EAu;  // mode 41's braking from its test of the held word
constexpr uint32_t F_060A19EE = 0x060A19EEu;  // the damping from T = no horizontal input.
constexpr uint32_t F_060A1A30 =
    0x060A1A30u;  // the X damping's zeroing (R3 = the damped speed, R6 = 0xFFFF0000, R13 = 0).
constexpr uint32_t F_060A1A4E =
    0x060A1A4Eu;  // case 196: the height speed above 0 braked: R1 the speed, R0 = 140, R6 = 0xFFFF0000
constexpr uint32_t F_060A1A62 = 0x060A1A62u;  // the height damping's zeroing from T (R13 = 0).
constexpr uint32_t F_060A1A74 =
    0x060A1A74u;  // the depth damping (R4/R5 the steps, R6 = 0xFFFF0000, R13 = 0), then the move.
constexpr uint32_t F_060A1A80 = 0x060A1A80u;  // mode 41's braking of a depth speed above 0
constexpr uint32_t F_060A1AA4 =
    0x060A1AA4u;  // the move from the X store (R0 = 124, R2 = X, R3 = the X speed, R4 = the ceiling).
constexpr uint32_t F_060A1AD8 = 0x060A1AD8u;  // mode 41's depth set to the near bound in R4
constexpr uint32_t F_060A1AD4 = 0x060A1AD4u;  // the near depth bound from T (R4 = the bound), then the rest.
constexpr uint32_t F_060A1B34 =
    0x060A1B34u;  // the switch for an X speed of 0 (R0 = the action byte as loaded).
constexpr uint32_t F_060A1B44 =
    0x060A1B44u;  // case 196: the action byte from R3 at R0 (86) after the switch to 53, then the commands
constexpr uint32_t F_060A1B5C =
    0x060A1B5Cu;  // case 196: the same store after the switch to 54 (a second copy of it in the routine)
constexpr uint32_t F_060A1B6E = 0x060A1B6Eu;  // the commands from slot 12's test (R0 = its completed byte).
constexpr uint32_t F_060A1B98 = 0x060A1B98u;  // the clear of R14 + R0 (R13 = 0), then the buttons.
constexpr uint32_t F_060A1C08 =
    0x060A1C08u;  // the climb of frame 16 (R0 = 128, R3 = -8.0, R14 the actor), then the end test.
constexpr uint32_t F_060A1C4C =
    0x060A1C4Cu;  // the trail effect's request from its last zero speed (R0 = 164, R1 = 0, R4 = the request,
constexpr uint32_t F_060A1C78 =
    0x060A1C78u;  // its drawing order (R0 = 174, R4 = the request), the spawn and the count.
constexpr uint32_t F_060A1CE0 = 0x060A1CE0u;  // from its frame test (R13 the actor).
constexpr uint32_t F_060A1D0C = 0x060A1D0Cu;  // past the allocation (R13 the actor, R14 the child).
constexpr uint32_t F_060A1D16 =
    0x060A1D16u;  // from the animation block's set-up (R2 = its routine, R4 = the child).
constexpr uint32_t F_060A1D4C = 0x060A1D4Cu;  // from the colour (R0 = 108, R3 = 0x1850, R4 = 0).
constexpr uint32_t F_060A1D50 = 0x060A1D50u;  // case 216 past its child's colour (R4 = 0, R5 = 32)
constexpr uint32_t F_060A1D70 = 0x060A1D70u;  // from the depth (R0 = 132, R3 = the depth, R4 = 0, R5 = 32).
constexpr uint32_t F_060A1D82 = 0x060A1D82u;  // from the X speed (R0 = 140).
constexpr uint32_t F_060A1DA4 = 0x060A1DA4u;  // the rest of its frame (R14 and R13 pushed, R13 the actor).
constexpr uint32_t F_060A1DB0 = 0x060A1DB0u;  // past the frame's pushes: R10 = 256, the locals, the body
constexpr uint32_t F_060A1DB2 =
    0x060A1DB2u;  // case 226 past its pushes and R10 = 256: the locals and the rest
constexpr uint32_t F_060A1DBE =
    0x060A1DBEu;  // from its size base (R0 = the end flag, R10 = 256, R11 = the stat byte).
constexpr uint32_t F_060A1DC6 = 0x060A1DC6u;  // the size base at 5 x the stat byte in R11 (R0 the end flag)
constexpr uint32_t F_060A1E1E = 0x060A1E1Eu;  // the spiral burst from its frame test (R3 the frame, R12 = 0)
constexpr uint32_t F_060A1E26 =
    0x060A1E26u;  // case 226 at its trail's block (R10 = 256, R11 the size, R12 = 0), R9 first
constexpr uint32_t F_060A1E3A = 0x060A1E3Au;  // its trail effect's request (R0 = 124, R4 = the request).
constexpr uint32_t F_060A1E40 = 0x060A1E40u;  // the request from its +8 on (R0 = 128, +4 written)
constexpr uint32_t F_060A1E7A =
    0x060A1E7Au;  // the request's facing (R1) and drawing order, the spawn, then the burst.
constexpr uint32_t F_060A1F34 =
    0x060A1F34u;  // case 226 past its child's type byte (R3 = 10, R5 = 32, R9 = R11 the size)
constexpr uint32_t F_060A1FEC =
    0x060A1FECu;  // the spiral burst's child from its depth (R2, MACL, R3 = K16 << 8, R5 = 32)
constexpr uint32_t F_060A20BC = 0x060A20BCu;  // the anchored spray from its frame test's result in T
constexpr uint32_t F_060A20CC =
    0x060A20CCu;  // the anchored spray at its companion's record count (R12 = 176)
constexpr uint32_t F_060A20DA =
    0x060A20DAu;  // case 236 at its companion's allocation (R2 the routine, R5, R6, R7, R12 = 176)
constexpr uint32_t F_060A20E4 =
    0x060A20E4u;  // the anchored spray past its companion's allocation (R14 the companion)
constexpr uint32_t F_060A2100 =
    0x060A2100u;  // the fourth block call's delay slot: the companion from its last block on
constexpr uint32_t F_060A210C = 0x060A210Cu;  // the companion's fields (R2 = 64, R14 the companion)
constexpr uint32_t F_060A213E = 0x060A213Eu;  // the anchored spray's every-fourth-tick test
constexpr uint32_t F_060A2144 = 0x060A2144u;  // its result in T
constexpr uint32_t F_060A2170 = 0x060A2170u;  // the spray child's record count and allocation
constexpr uint32_t F_060A2172 =
    0x060A2172u;  // the count call's delay slot: the allocation with R0 as the count
constexpr uint32_t F_060A217C =
    0x060A217Cu;  // the spray child's allocation (R2 = the routine, R5, R6, R7 its arguments but R4 = R12).
constexpr uint32_t F_060A218A =
    0x060A218Au;  // case 236 past its spray child's allocation (R14 the child, R11 the size)
constexpr uint32_t F_060A2198 = 0x060A2198u;  // the anchored spray's child from its third block's call on
constexpr uint32_t F_060A219E = 0x060A219Eu;  // the third block call's delay slot: from the fourth's call on
constexpr uint32_t F_060A21CA = 0x060A21CAu;  // its child's X from MACL = s x the width (R0 = 124)
constexpr uint32_t F_060A21D8 = 0x060A21D8u;  // its child's X from R3 = s x the width x 0x900 (R0 = 124)
constexpr uint32_t F_060A21DE = 0x060A21DEu;  // the spray child from its height (R0 = 124, R4 = 0, R5 = 256).
constexpr uint32_t F_060A21F6 = 0x060A21F6u;  // the anchored spray's first division's delay slot (R0 = R5)
constexpr uint32_t F_060A22EE =
    0x060A22EEu;  // the radial burst from its size (R11 = 256, R12 = the stat byte)
constexpr uint32_t F_060A2344 =
    0x060A2344u;  // the radial burst's sound on a multiple of 64, then the even-tick test
constexpr uint32_t F_060A235A = 0x060A235Au;  // the radial burst from the angle's timer on
constexpr uint32_t F_060A2360 = 0x060A2360u;  // from the angle (R0 = 84, R3 = 0x3FF).
constexpr uint32_t F_060A236C = 0x060A236Cu;  // case 246 at its sine call (R2 the sine, R14 the angle)
constexpr uint32_t F_060A2374 =
    0x060A2374u;  // the radial burst's cosine call (R3 = the routine, R14 = the angle)
constexpr uint32_t F_060A2384 = 0x060A2384u;  // case 246 at its allocation (R0 the record count, R5 = 528)
constexpr uint32_t F_060A23A4 = 0x060A23A4u;  // the radial child from its third block's call on
constexpr uint32_t F_060A23C0 =
    0x060A23C0u;  // the child's fields (R2 = 1, R11 = 256, R12 = K, R14 the child).
constexpr uint32_t F_060A23C4 =
    0x060A23C4u;  // the radial burst's child from its type byte (R0 = 186, R2 = 1, R3 = 17)
constexpr uint32_t F_060A23D4 = 0x060A23D4u;  // the radial child from its colour word (R0 = 160, R3 = 0x1850)
constexpr uint32_t F_060A2506 = 0x060A2506u;  // the same with R14, R13 and R12 pushed.
constexpr uint32_t F_060A2562 =
    0x060A2562u;  // case 256: the step-3 test (R13 the actor, the driver's frame and registers)
constexpr uint32_t F_060A25B6 =
    0x060A25B6u;  // Inside the ring loop (the driver's frame and registers, R14 the request).
constexpr uint32_t F_060A25E6 = 0x060A25E6u;  // the ring's first copy at its height offset
constexpr uint32_t F_060A25F4 =
    0x060A25F4u;  // the ring's first copy from its height base (R1, R4 the cosine, R5 = +168)
constexpr uint32_t F_060A260A = 0x060A260Au;  // case 256: the ring's first copy at its height store (R0 = 3 x
                                              // the quotient, R1 = 156, R2 = the centre height)
constexpr uint32_t F_060A2614 =
    0x060A2614u;  // the ring's first copy at its height store (R1 = 156, R2 the height)
constexpr uint32_t F_060A261C = 0x060A261Cu;  // the first copy's depth
constexpr uint32_t F_060A2652 = 0x060A2652u;  // the first copy's draw order
constexpr uint32_t F_060A2674 =
    0x060A2674u;  // the first copy's scatter after the request's +28 and +32 were copied
constexpr uint32_t F_060A268E = 0x060A268Eu;  // the first copy's scatter X
constexpr uint32_t F_060A26D8 = 0x060A26D8u;  // the first copy's scatter byte +52
constexpr uint32_t F_060A275C =
    0x060A275Cu;  // case 256: the ring's second iteration after its cosine (R0 = the cosine)
constexpr uint32_t F_060A2798 =
    0x060A2798u;  // the second copy's height base (R0 = 168, R3 = s * 3072, R4 = the cosine, R5 = s).
constexpr uint32_t F_060A27B0 =
    0x060A27B0u;  // the second copy after the height division (R0 = the quotient, R2 = the centre height).
constexpr uint32_t F_060A27B6 =
    0x060A27B6u;  // case 256: the ring's second copy at its height store (as 060A260A)
constexpr uint32_t F_060A2834 =
    0x060A2834u;  // the ring's second copy at its scatter X (R0 the offset, R2 = -0x200000, R3 = 124)
constexpr uint32_t F_060A270A = 0x060A270Au;  // the second copy's sine (the angle's copy stored)
constexpr uint32_t F_060A2840 = 0x060A2840u;  // the second copy's scatter height
constexpr uint32_t F_060A2858 = 0x060A2858u;  // the second copy's height push (R1 the centre, R0 the draw)
constexpr uint32_t F_060A293A = 0x060A293Au;  // case 256: the ring's third copy inside its height (R0 = 168,
                                              // R3 = R5 = +168, R4 = the cosine)
constexpr uint32_t F_060A298E =
    0x060A298Eu;  // the third copy after the size divisions (R0 = the size word, R1 = 42, R3 = 0x1840, R4 =
constexpr uint32_t F_060A29CC = 0x060A29CCu;  // the ring's third copy after the scatter's +28 and +32
constexpr uint32_t F_060A2A0C = 0x060A2A0Cu;  // the third copy's second absolute value's slot
constexpr uint32_t F_060A2A36 =
    0x060A2A36u;  // the third copy's scatter from byte +54 (R0 = 54, R1 = 19, R3 = 0x1840, R4 = the request).
constexpr uint32_t F_060A2A4C = 0x060A2A4Cu;  // the third copy's scatter call (R4 the request, R13 the actor)
constexpr uint32_t F_060A2AFA = 0x060A2AFAu;  // the ring's fourth copy from its height base (as 060A25F4)
constexpr uint32_t F_060A2B22 = 0x060A2B22u;  // the fourth copy's depth (R0 = 132, R3, R1 = actor + 156)
constexpr uint32_t F_060A2B14 = 0x060A2B14u;  // case 256: the ring's fourth copy at its height store (R0 = 48
                                              // x the quotient, R1 = 156, R2 = the centre height)
constexpr uint32_t F_060A2B76 =
    0x060A2B76u;  // the ring's fourth copy's scatter from its copy of the ring point
constexpr uint32_t F_060A2B88 = 0x060A2B88u;  // found: R4 &= R0, the X from R0).
constexpr uint32_t F_060A2B8E =
    0x060A2B8Eu;  // case 256: the fourth copy's scatter X from R0 (the offset), R2 = -0x200000, R3 = 124
constexpr uint32_t F_060A2BC4 = 0x060A2BC4u;  // the ring's fourth copy's scatter from its depth on
constexpr uint32_t F_060A2BE2 =
    0x060A2BE2u;  // the fourth copy's scatter from byte +54 (R1 = 19, R3 = 0x1840, R4 = the request).
constexpr uint32_t F_060A2C0C = 0x060A2C0Cu;  // the ring loop's test after its fourth copy
constexpr uint32_t F_060A2C90 = 0x060A2C90u;  // the further copy's X store (R0 = 3 x the quotient, R3 = X)
constexpr uint32_t F_060A2C9C =
    0x060A2C9Cu;  // case 256: the further copy from its height on (R4 = the cosine, the X stored)
constexpr uint32_t F_060A2CF0 =
    0x060A2CF0u;  // the further copy after the size divisions (R0 = the size word).
constexpr uint32_t F_060A2D20 = 0x060A2D20u;  // the ring's further copy's scatter test
constexpr uint32_t F_060A2D66 =
    0x060A2D66u;  // the further copy's scatter height (R1 = the height, R3 = +164 * 0x3000).
constexpr uint32_t F_060A2E40 = 0x060A2E40u;  // the ring phase's release test
constexpr uint32_t F_060A2E50 = 0x060A2E50u;  // the ring phase's release
constexpr uint32_t F_060A2E5E = 0x060A2E5Eu;  // the ring move's launch test after the ring phase
constexpr uint32_t F_060A2EA8 =
    0x060A2EA8u;  // case 256: the launch's first body at its record count (R4 = 320)
constexpr uint32_t F_060A2ED2 =
    0x060A2ED2u;  // the launch's first body after its second block service (R14 the child)
constexpr uint32_t F_060A2EEC =
    0x060A2EECu;  // case 256: the first body from the child's type byte on (R2 = 1, R14 the cleared child)
constexpr uint32_t F_060A2EF4 = 0x060A2EF4u;  // the launch: body A's divide address, run from the type byte
constexpr uint32_t F_060A2EF6 =
    0x060A2EF6u;  // the launch: body A's action, mode, +160 and X, run from the type byte
constexpr uint32_t F_060A2F1C = 0x060A2F1Cu;  // the launch: body A's X times 384, run from the X step's start
constexpr uint32_t F_060A2F22 = 0x060A2F22u;  // the launch: body A's X store, run from the X step's start
constexpr uint32_t F_060A2F2E =
    0x060A2F2Eu;  // the ring move's launch: body A's height offset from R3 = R4 = +168
constexpr uint32_t F_060A2F40 =
    0x060A2F40u;  // Inside the launch (the driver's frame and registers, R14 the child).
constexpr uint32_t F_060A2F4E = 0x060A2F4Eu;  // body A's height division's return point
constexpr uint32_t F_060A2F5C =
    0x060A2F5Cu;  // the launch: body A's height on, run from the height step's start
constexpr uint32_t F_060A2F92 =
    0x060A2F92u;  // the launch: body A's first scale division, run from the height step's start
constexpr uint32_t F_060A2F9C = 0x060A2F9Cu;  // the launch: body A's second scale division, run from
                                              // the scale step's start
constexpr uint32_t F_060A2FA2 =
    0x060A2FA2u;  // case 256: the first body from the child's scale word on (R0 = the size word)
constexpr uint32_t F_060A2FBA =
    0x060A2FBAu;  // body A's store of +261 (R0 = 261, R2 = the byte, R3 = the stat copy, R5 = the child).
constexpr uint32_t F_060A2FC8 = 0x060A2FC8u;  // body A's sound request's return point: the loop step
constexpr uint32_t F_060A3068 = 0x060A3068u;  // the ring move's launch: body B at its fourth block service
constexpr uint32_t F_060A3072 =
    0x060A3072u;  // the launch: body B's last block service, run from the fourth's return
constexpr uint32_t F_060A3080 = 0x060A3080u;  // the ring move's launch: body B after the type byte
constexpr uint32_t F_060A3084 = 0x060A3084u;  // the launch: body B's mode, +160 and X, run from the type byte
constexpr uint32_t F_060A30B6 =
    0x060A30B6u;  // the launch: body B's height offset, run from the X step's start
constexpr uint32_t F_060A30C8 =
    0x060A30C8u;  // body B's centre height (R0 = 128, R3 = +168 * 0x3000, R4 = +168).
constexpr uint32_t F_060A30F8 =
    0x060A30F8u;  // the launch: body B's last zeros on, run from the height step's start
constexpr uint32_t F_060A3128 =
    0x060A3128u;  // the launch: body B's second scale division, run from the scale step's start
constexpr uint32_t F_060A3158 =
    0x060A3158u;  // the launch: the counter's store after body B, run from its sound's return
constexpr uint32_t F_060A3218 = 0x060A3218u;  // the launch: body C's X, run from the X step's start
constexpr uint32_t F_060A3224 =
    0x060A3224u;  // body C's X division (R0 = the sine, R4 = +166, R3 = X - R12, R2 = the division).
constexpr uint32_t F_060A325C = 0x060A325Cu;  // the launch: body C's height on, run from the X step's start
constexpr uint32_t F_060A325E = 0x060A325Eu;  // the ring move's launch: body C at its height product
constexpr uint32_t F_060A326A = 0x060A326Au;  // case 256: body C at its height store (R0 = 2 x the quotient,
                                              // R3 = the quotient, R2 = the centre height)
constexpr uint32_t F_060A3280 =
    0x060A3280u;  // case 256: body C from the child's speeds on (its height and depth stored)
constexpr uint32_t F_060A32A0 =
    0x060A32A0u;  // the launch: body C's draw order on, run from the height step's start
constexpr uint32_t F_060A32CC = 0x060A32CCu;  // the launch: body C's +261 on, run from the scale step's start
constexpr uint32_t F_060A32D4 =
    0x060A32D4u;  // body C's owner and stat copy (R3 = the stat copy, R5 = the child).
constexpr uint32_t F_060A32F4 = 0x060A32F4u;  // body D's sine call's return point
constexpr uint32_t F_060A3306 = 0x060A3306u;  // the ring move's launch: body D after its record count
constexpr uint32_t F_060A3318 = 0x060A3318u;  // body D without a child: the counter and the angle.
constexpr uint32_t F_060A3334 =
    0x060A3334u;  // the launch: body D's fourth block service, run from the third's return
constexpr uint32_t F_060A333C =
    0x060A333Cu;  // body D before its last block service (R4 = 196, R14 the child)
constexpr uint32_t F_060A33CE = 0x060A33CEu;  // body D from the load of +168 (R0 = 168).
constexpr uint32_t F_060A33D6 = 0x060A33D6u;  // the launch: body D's height, run from the height step's start
constexpr uint32_t F_060A33F8 =
    0x060A33F8u;  // the launch: body D's height store on, run from the height step's start
constexpr uint32_t F_060A3412 =
    0x060A3412u;  // the launch: body D's last zeros on, run from the height step's start
constexpr uint32_t F_060A345C =
    0x060A345Cu;  // the launch: body D's +261 and owner, run from the stat copy's load
constexpr uint32_t F_060A348E =
    0x060A348Eu;  // the launch: the remainder loop before its sine, run from the loop's test
constexpr uint32_t F_060A34B2 = 0x060A34B2u;  // the ring move's launch: body E at its allocation call
constexpr uint32_t F_060A34CE = 0x060A34CEu;  // body E's second block service's return point
constexpr uint32_t F_060A34D8 =
    0x060A34D8u;  // case 256: body E at its last two block services (R4 = R14 = the child)
constexpr uint32_t F_060A35C0 = 0x060A35C0u;  // the ring move's launch: body E after its speeds and +156
constexpr uint32_t F_060A35C4 =
    0x060A35C4u;  // the launch: body E's last zeroed word on, run from the height step's start
constexpr uint32_t F_060A35DC =
    0x060A35DCu;  // the launch: body E's scale on, run from the height step's start
constexpr uint32_t F_060A35FC = 0x060A35FCu;  // body E from the stat copy's load (R0 = 259, R5 = the child).
constexpr uint32_t F_060A3642 = 0x060A3642u;  // the recogniser past its pushes of R14 and R13
constexpr uint32_t F_060A3696 = 0x060A3696u;  // the movement check with R14 pushed, R5 = held, R3 = lanes
constexpr uint32_t F_060A3B30 = 0x060A3B30u;  // the sequence check's result exit (R0 = R12)
constexpr uint32_t F_060A3E36 = 0x060A3E36u;  // the control task's handler, R4 = its record.
constexpr uint32_t F_060A3E38 = 0x060A3E38u;  // the handler past its push of R14 (R4 the record)
constexpr uint32_t F_060A3E3C = 0x060A3E3Cu;  // past its pushes of R14 and R13 (R14 the record)
constexpr uint32_t F_060A3E40 = 0x060A3E40u;  // past R14 to R12 (R4 = 48)
constexpr uint32_t F_060A3E42 = 0x060A3E42u;  // past R14 to R11 (R4 = 48)
constexpr uint32_t F_060A3E4C = 0x060A3E4Cu;  // the states, the frame pushed (R13 the actor, T = state >= 48)
constexpr uint32_t F_060A3EB6 = 0x060A3EB6u;  // the free of state 49 (R0 = the state), else the return
constexpr uint32_t F_060A3F08 =
    0x060A3F08u;  // state 16 past the retarget (R14 = the record, R13 = the actor, T = 1 when there is no
constexpr uint32_t F_060A4120 =
    0x060A4120u;  // the engagement chooser's 0x90/0x50 press (R13 the opponent, R14 the actor)
constexpr uint32_t F_060A417E =
    0x060A417Eu;  // the engagement chooser's slot-8 move from its third pad word (R0 = 322)
constexpr uint32_t F_060A461C = 0x060A461Cu;  // its state 0 (R1 = the update-hold byte, the frame pushed)
constexpr uint32_t F_060A464E = 0x060A464Eu;  // its set-up from the frame length's store on (R2 = 8)
constexpr uint32_t F_060A467A = 0x060A467Au;  // its running frame (R12 = 0x100, R13 = 0, the frame pushed)
constexpr uint32_t F_060A481C = 0x060A481Cu;  // its copies from the scale's store on (R0 = 164, R3 the scale)
constexpr uint32_t F_060A4842 = 0x060A4842u;  // its copies from the animation on (R13 the request)

constexpr uint32_t F_060A1CF4 = 0x060A1CF4u;  // case 216: its child's record count (R4 = 320)
constexpr uint32_t F_060A1D02 = 0x060A1D02u;  // case 216: its allocation through R2 (R0 the count)
constexpr uint32_t F_060A1D34 = 0x060A1D34u;  // case 216: its child's fields from +182 on
constexpr uint32_t F_060A1D66 = 0x060A1D66u;  // case 216: from its child's height (R0 = 128, R3 the offset)
constexpr uint32_t F_060A01E4 = 0x060A01E4u;  // the 225 chain's own continuation: the reset on (R14)
constexpr uint32_t F_060A05A4 = 0x060A05A4u;  // case 66: the timer's test (R0 = 84, the frame pushed)
constexpr uint32_t F_060A05BC = 0x060A05BCu;  // case 66: the first child's allocation call (R4 to R7 set)
constexpr uint32_t F_060A060E =
    0x060A060Eu;  // case 66: the first child's placement (R0 = 187, R14 the child)
constexpr uint32_t F_060A0D34 = 0x060A0D34u;  // case 116: the flash at the child (R2 = its height)
constexpr uint32_t F_060A0D9A = 0x060A0D9Au;  // case 126: the end test past the set-up (R0 = 88)
constexpr uint32_t F_060A1676 = 0x060A1676u;  // case 176: the strike's facing load (R0 = 187)
constexpr uint32_t F_060A1DB4 = 0x060A1DB4u;  // case 226: the body past the pushes and the locals
constexpr uint32_t F_060A1EE6 = 0x060A1EE6u;  // case 226: its child's count and allocation, the turn stored
constexpr uint32_t F_060A1F16 = 0x060A1F16u;  // case 226: its child's third block call (R3, R4 the child)
constexpr uint32_t F_060A1FCC =
    0x060A1FCCu;  // case 226: its child's height copy (R0 = 124, R1 = actor + 168)
constexpr uint32_t F_060A1FFC = 0x060A1FFCu;  // case 226: its child's speeds (R0 = 136, R3 the height speed)
constexpr uint32_t F_060A202C = 0x060A202Cu;  // case 226: its child's life (R0 = 182, R5 = 32)
constexpr uint32_t F_060A227A = 0x060A227Au;  // case 236: its ground object from the +148 store (R0 = 152)
constexpr uint32_t F_060A2380 = 0x060A2380u;  // case 246: its record count call's slot (R0 the count)
constexpr uint32_t F_060A2404 = 0x060A2404u;  // case 246: its object's height (R2 = h x 0x2400)
constexpr uint32_t F_060A243E = 0x060A243Eu;  // case 246: its second division's slot (R0 = R11)
constexpr uint32_t F_060A2468 = 0x060A2468u;  // case 246: its object's drawing order (R0 = 174)
constexpr uint32_t F_060A24D8 = 0x060A24D8u;  // case 246: its object's last attribute byte, the stats copy
constexpr uint32_t F_060A251C = 0x060A251Cu;  // case 256: the charge step's division (R0 = 268, R3, R10 = 64)
constexpr uint32_t F_060A2570 = 0x060A2570u;  // case 256: the first tick's sound call (R3 the request)
constexpr uint32_t F_060A3458 = 0x060A3458u;  // case 256: the launch's body D from the stat copy's load
constexpr uint32_t F_060A25B0 = 0x060A25B0u;  // case 256: the ring's first cosine call's slot (R4 = R0)
constexpr uint32_t F_060A382C = 0x060A382Cu;  // the movement check's stand test (R2 = 0xF0, R5 = held)
constexpr uint32_t F_060A384C = 0x060A384Cu;  // the command check past its five pushes (R0 = 418)
constexpr uint32_t F_060A3C04 = 0x060A3C04u;  // the check dispatcher's bit-0x08 test (R0 = the flags)
constexpr uint32_t F_060A3CF2 = 0x060A3CF2u;  // the motion step: case 176's call slot (R4 = R14), the tail
constexpr uint32_t F_060A3D32 = 0x060A3D32u;  // the motion step: case 236's branch slot, then case 246
constexpr uint32_t F_060A3E44 = 0x060A3E44u;  // the control task with its five words pushed (R4 = 48)
constexpr uint32_t F_060A40CA = 0x060A40CAu;  // the chooser: the depth-apart rule's second absolute value
constexpr uint32_t F_060A410A = 0x060A410Au;  // the chooser: the rules of both on the floor
constexpr uint32_t F_060A4574 = 0x060A4574u;  // the close-combat step's tail into GAME.BIN's turn
constexpr uint32_t F_060A2B32 = 0x060A2B32u;  // case 256: the fourth copy's second size division call
constexpr uint32_t F_060A2BD0 = 0x060A2BD0u;  // case 256: the fourth copy's scatter depth store (R0 = 42)
constexpr uint32_t F_060A2F44 = 0x060A2F44u;  // case 256: body A's height product (R0 = the cosine)
constexpr uint32_t F_060A2FA8 = 0x060A2FA8u;  // case 256: body A's scale store through R1
constexpr uint32_t F_060A3056 = 0x060A3056u;  // case 256: body B past its first block service
constexpr uint32_t F_060A331C = 0x060A331Cu;  // case 256: body D's first block service
constexpr uint32_t F_060A342E = 0x060A342Eu;  // case 256: body D's draw order store (R0 = 174)
constexpr uint32_t F_060A3474 = 0x060A3474u;  // case 256: the launch's angle update after body D (R3)
constexpr uint32_t F_060A2644 = 0x060A2644u;  // mode 47: the first copy's ring object from its +50
constexpr uint32_t F_060A26AA = 0x060A26AAu;  // mode 47: the first copy's scatter height
constexpr uint32_t F_060A2A78 = 0x060A2A78u;  // mode 47: the fourth copy's X (R4 = the cosine)
constexpr uint32_t F_060A2AEA = 0x060A2AEAu;  // mode 47: the fourth copy's height
constexpr uint32_t F_060A2B1E = 0x060A2B1Eu;  // mode 47: the fourth copy's depth
constexpr uint32_t F_060A2B4A = 0x060A2B4Au;  // mode 47: the fourth copy's ring object from its +50
constexpr uint32_t F_060A2C6A = 0x060A2C6Au;  // mode 47: the further copy's cosine call's slot
constexpr uint32_t F_060A2C9A = 0x060A2C9Au;  // mode 47: the further copy's height
constexpr uint32_t F_060A2D50 = 0x060A2D50u;  // mode 47: the further copy's scatter X store (R0)
constexpr uint32_t F_060A2D80 = 0x060A2D80u;  // mode 47: the further copy's scatter height from R0
constexpr uint32_t F_060A2DB0 = 0x060A2DB0u;  // mode 47: the further copy's scatter draw order
constexpr uint32_t F_060A2188 = 0x060A2188u;  // case 236: its ground object's set-up once obtained (R0)
constexpr uint32_t F_060A226C = 0x060A226Cu;  // case 236: its ground object from the depth speed on
constexpr uint32_t F_060A236A = 0x060A236Au;  // case 246: from the angle's mask (R14, R3 = 0x3FF)
}  // namespace st043
