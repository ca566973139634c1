// Fixed addresses of the stage overlay ST281.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st281 {
// Module image: the file's 45,896 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A3348u;

// The actor routine's kind tables (s16 offsets, one per kind) and the bases their offsets count from.
constexpr uint32_t SETUP_BASE = 0x060982ECu;
constexpr uint32_t SETUP_CASES = 0x060982FCu;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x060988B8u;
constexpr uint32_t PRE_CASES = 0x060988BCu;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098E38u;
constexpr uint32_t STEP_CASES = 0x06098E48u;  // s16 x 84: step case of each kind, from STEP_BASE

// Data of the image.
constexpr uint32_t EMPTY = 0x060A1C50u;    // interpreted routine (R4 = the actor); also a list of longwords
constexpr uint32_t BG_NAME = 0x060A1DE8u;  // NUL-terminated name of the background container
constexpr uint32_t SCREEN_NAME = 0x060A1DF1u;  // NUL-terminated name of the file loaded to SCREEN
constexpr uint32_t SPRITE_NAME = 0x060A1DFDu;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A24FCu;     // the stage's message table
constexpr uint32_t COLOURS = 0x060A2520u;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x060A2720u;  // block GAME.BIN keeps with the sprite characters
constexpr uint32_t SUBTASKS = 0x060A2BC4u;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x060A2C88u;    // block handed to GAME.BIN's system tasks

// Addresses outside the image the entry names.
constexpr uint32_t BG_PART3 = 0x25E48000u;  // VRAM of the background's third image part

// Code addresses called or handed on.
constexpr uint32_t F_060981FC = 0x060981FCu;  // the actor routine
constexpr uint32_t F_060994F8 = 0x060994F8u;  // the per-frame stage routine
constexpr uint32_t F_060997F0 = 0x060997F0u;  // one step of a slot's event script
constexpr uint32_t F_06099BFC = 0x06099BFCu;  // the shapeshifter's set-up
constexpr uint32_t F_06099C36 = 0x06099C36u;  // the shapeshifter's action-23 starter (the run)
constexpr uint32_t F_06099C68 = 0x06099C68u;  // the shapeshifter's action-52 starter
constexpr uint32_t F_06099C9A = 0x06099C9Au;  // the shapeshifter's action-24 starter (the back-step)
constexpr uint32_t F_06099CCC = 0x06099CCCu;  // the shapeshifter's action-184 setter
constexpr uint32_t F_06099D00 = 0x06099D00u;  // the shapeshifter's action-161 starter
constexpr uint32_t F_06099D58 = 0x06099D58u;  // the shapeshifter's action-216 starter
constexpr uint32_t F_06099D9C = 0x06099D9Cu;  // the shapeshifter's action-217 starter
constexpr uint32_t F_06099DE0 = 0x06099DE0u;  // the shapeshifter's action-218 starter
constexpr uint32_t F_06099E18 = 0x06099E18u;  // the shapeshifter's action-219 starter
constexpr uint32_t F_06099E50 = 0x06099E50u;  // the shapeshifter's action-220 starter
constexpr uint32_t F_06099EF6 = 0x06099EF6u;  // the shapeshifter's action-221 starter
constexpr uint32_t F_06099F28 = 0x06099F28u;  // the shapeshifter's action-224 starter
constexpr uint32_t F_06099F64 = 0x06099F64u;  // the shapeshifter's action-225 starter (the dive)
constexpr uint32_t F_06099FC8 = 0x06099FC8u;  // the shapeshifter's motion mode 26
constexpr uint32_t F_0609A2C2 = 0x0609A2C2u;  // the shapeshifter's motion mode 27
constexpr uint32_t F_0609A322 = 0x0609A322u;  // the shapeshifter's motion mode 28
constexpr uint32_t F_0609A628 = 0x0609A628u;  // the shapeshifter's motion mode 29
constexpr uint32_t F_0609A930 = 0x0609A930u;  // the shapeshifter's motion mode 30
constexpr uint32_t F_0609A9E2 = 0x0609A9E2u;  // the shapeshifter's motion mode 31
constexpr uint32_t F_0609AAC6 = 0x0609AAC6u;  // the shapeshifter's motion mode 32
constexpr uint32_t F_0609AB2C = 0x0609AB2Cu;  // the shapeshifter's motion mode 33
constexpr uint32_t F_0609ABC0 = 0x0609ABC0u;  // the shapeshifter's motion mode 34
constexpr uint32_t F_0609AC7E = 0x0609AC7Eu;  // the shapeshifter's command recognisers
constexpr uint32_t F_0609ACC4 = 0x0609ACC4u;  // the shapeshifter's reaction routine of check bit 0x01
constexpr uint32_t F_0609AE72 = 0x0609AE72u;  // the shapeshifter's reaction routine of check bit 0x02
constexpr uint32_t F_0609B014 = 0x0609B014u;  // the shapeshifter's reaction routine of check bit 0x08
constexpr uint32_t F_0609B0CE = 0x0609B0CEu;  // the shapeshifter's reaction routine of check bit 0x04
constexpr uint32_t F_0609B26A = 0x0609B26Au;  // the shapeshifter's reaction routine of check bit 0x10
constexpr uint32_t F_0609B38E = 0x0609B38Eu;  // the shapeshifter's reaction step
constexpr uint32_t F_0609B404 = 0x0609B404u;  // the shapeshifter's motion step
constexpr uint32_t F_0609B4B8 = 0x0609B4B8u;  // the shapeshifter's pending-reaction step
constexpr uint32_t F_0609B604 = 0x0609B604u;  // the shapeshifter's control task's free tail
constexpr uint32_t F_0609B618 = 0x0609B618u;  // the shapeshifter's control decision
constexpr uint32_t F_0609BB5C = 0x0609BB5Cu;  // the summoner's set-up
constexpr uint32_t F_0609BD92 = 0x0609BD92u;  // the summoner's motion mode 26 (the leap)
constexpr uint32_t F_0609BEA0 = 0x0609BEA0u;  // the summoner's motion mode 27 (the two-object volley)
constexpr uint32_t F_0609BF84 = 0x0609BF84u;  // the summoner's motion mode 28 (the four-object volley)
constexpr uint32_t F_0609C06C = 0x0609C06Cu;  // the summoner's motion mode 29 (the summoning)
constexpr uint32_t F_0609C35C = 0x0609C35Cu;  // the summoner's command recognisers
constexpr uint32_t F_0609C3AA = 0x0609C3AAu;  // the summoner's input-to-action routine (check bit 0x01)
constexpr uint32_t F_0609C56A = 0x0609C56Au;  // the summoner's ground-attack routine (check bit 0x02)
constexpr uint32_t F_0609C702 = 0x0609C702u;  // the summoner's air-attack routine (check bit 0x08)
constexpr uint32_t F_0609C788 = 0x0609C788u;  // the summoner's special-move routine (check bit 0x04)
constexpr uint32_t F_0609C938 = 0x0609C938u;  // the summoner's reaction step
constexpr uint32_t F_0609C9A6 = 0x0609C9A6u;  // the summoner's motion step
constexpr uint32_t F_0609CA04 = 0x0609CA04u;  // the summoner's pending-reaction step
constexpr uint32_t F_0609D1A0 = 0x0609D1A0u;  // the shooter's set-up
constexpr uint32_t F_0609D9CA = 0x0609D9CAu;  // the shooter's command recognisers
constexpr uint32_t F_0609DE72 = 0x0609DE72u;  // the shooter's reaction step
constexpr uint32_t F_0609DEDE = 0x0609DEDEu;  // the shooter's motion step
constexpr uint32_t F_0609DF3C = 0x0609DF3Cu;  // the shooter's pending-reaction step
constexpr uint32_t F_0609E400 = 0x0609E400u;  // the flyer's set-up
constexpr uint32_t F_0609E49E = 0x0609E49Eu;  // the flyer's take-off setter (action 52)
constexpr uint32_t F_0609E6F4 = 0x0609E6F4u;  // the flyer's motion mode 17
constexpr uint32_t F_0609E9F8 = 0x0609E9F8u;  // the flyer's motion mode 28
constexpr uint32_t F_0609EC04 = 0x0609EC04u;  // the flyer's motion mode 37, free flight
constexpr uint32_t F_0609EEA8 = 0x0609EEA8u;  // the flyer's motion mode 32, the beam
constexpr uint32_t F_0609F1BA = 0x0609F1BAu;  // the flyer's motion mode 34
constexpr uint32_t F_0609F328 = 0x0609F328u;  // the flyer's motion mode 35
constexpr uint32_t F_0609F628 = 0x0609F628u;  // the flyer's motion mode 40, the charged blast
constexpr uint32_t F_0609FB64 = 0x0609FB64u;  // the flyer's command recognisers
constexpr uint32_t F_0609FB86 = 0x0609FB86u;  // the flyer's ground control (check bit 0x01)
constexpr uint32_t F_0609FC94 = 0x0609FC94u;  // the flyer's commands and buttons (check bit 0x02); R0 = 1
constexpr uint32_t F_0609FDF4 = 0x0609FDF4u;  // the flyer's input dispatcher over the check flags
constexpr uint32_t F_0609FE68 = 0x0609FE68u;  // the flyer's motion step
constexpr uint32_t F_0609FEF2 = 0x0609FEF2u;  // the flyer's reaction step
constexpr uint32_t F_060A0828 = 0x060A0828u;  // the fifth kind's set-up
constexpr uint32_t F_060A0836 = 0x060A0836u;  // the fighter kind's dash (action 23)
constexpr uint32_t F_060A0868 = 0x060A0868u;  // the fighter kind's back-step (action 24)
constexpr uint32_t F_060A0896 = 0x060A0896u;  // the fighter kind's action-184 setter
constexpr uint32_t F_060A08CA = 0x060A08CAu;  // the fighter kind's action 168
constexpr uint32_t F_060A0902 = 0x060A0902u;  // the fighter kind's action 217
constexpr uint32_t F_060A0934 = 0x060A0934u;  // the fighter kind's action 216
constexpr uint32_t F_060A0994 = 0x060A0994u;  // the fighter kind's action 219
constexpr uint32_t F_060A09CC = 0x060A09CCu;  // the fighter kind's action 218
constexpr uint32_t F_060A0A04 = 0x060A0A04u;  // the fighter kind's action 221
constexpr uint32_t F_060A0A3C = 0x060A0A3Cu;  // the fighter kind's action 220
constexpr uint32_t F_060A0A74 = 0x060A0A74u;  // the fighter kind's action 222 for 64 points
constexpr uint32_t F_060A0AAE = 0x060A0AAEu;  // the fighter kind's motion mode 26
constexpr uint32_t F_060A0B90 = 0x060A0B90u;  // the fighter kind's motion mode 27
constexpr uint32_t F_060A0CAC = 0x060A0CACu;  // the fighter kind's motion mode 28
constexpr uint32_t F_060A0DDE = 0x060A0DDEu;  // the fighter kind's motion mode 29
constexpr uint32_t F_060A0EF4 = 0x060A0EF4u;  // the fighter kind's motion mode 30
constexpr uint32_t F_060A1078 = 0x060A1078u;  // the fighter kind's command recogniser
constexpr uint32_t F_060A10BE = 0x060A10BEu;  // the fighter kind's movement control
constexpr uint32_t F_060A10EE = 0x060A10EEu;  // the movement control's tail: R14 popped, action 44
constexpr uint32_t F_060A1464 = 0x060A1464u;  // the air selector's tail: PR popped, R0 = 1
constexpr uint32_t F_060A15AC = 0x060A15ACu;  // the fighter kind's input dispatcher
constexpr uint32_t F_060A1610 = 0x060A1610u;  // the fighter kind's motion step
constexpr uint32_t F_060A16E0 = 0x060A16E0u;  // the fighter kind's reaction step
constexpr uint32_t F_060A172C =
    0x060A172Cu;  // the fighter kind's reaction tail: R14 popped, GAME.BIN's reactions
constexpr uint32_t F_060A183C = 0x060A183Cu;  // the computer control's decision (R4 = the record)

// Saves lists.
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};               // the entry
constexpr sh2_saves SAVES_060981FC{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
constexpr sh2_saves SAVES_06099FC8{14, 13, 12, 11, 10, 9, SH2_PR};               // the shapeshifter's mode 26
constexpr sh2_saves SAVES_0609A2C2{14, SH2_PR};  // the shapeshifter's motion modes 27, 31 and 34
constexpr sh2_saves SAVES_0609A322{14, 13, 12, SH2_PR, SH2_MACL};      // the shapeshifter's mode 28
constexpr sh2_saves SAVES_0609A628{14, 13, 12, 11, SH2_PR, SH2_MACL};  // its mode 29 (then a word)
constexpr sh2_saves SAVES_0609AC7E{14, 13, SH2_PR};      // the shapeshifter's command recognisers
constexpr sh2_saves SAVES_0609B014{14, 13, 12, SH2_PR};  // the shapeshifter's attack and special reactions
constexpr sh2_saves SAVES_0609AE72{14, 13, 12, 11, SH2_PR};  // its ground-move reaction (then a word)
constexpr sh2_saves SAVES_0609B50C{14, 13, 12, SH2_PR};      // the shapeshifter's control task
constexpr sh2_saves SAVES_0609B38E{14, SH2_PR};              // the shapeshifter's step dispatchers
// the shapeshifter's decision (then a word)
constexpr sh2_saves SAVES_0609B618{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0609BB6A{14, SH2_PR};  // the frame the summoner's starters' tails pop
constexpr sh2_saves SAVES_0609D24C{14, SH2_PR};  // the shooter's action-184 setter
constexpr sh2_saves SAVES_0609FDF4{14, SH2_PR};  // the flyer's input dispatcher and motion step
constexpr sh2_saves SAVES_0609F628{14, 13, 12, 11, SH2_PR, SH2_MACL};     // the flyer's mode 40 (then a word)
constexpr sh2_saves SAVES_060994F8{14, 13, 12, 11, 10, 9, 8, SH2_PR};     // the per-frame stage routine
constexpr sh2_saves SAVES_060997F0{14, 13, 12, 11, 10, 9, 8, SH2_PR, 6};  // a slot script's step
constexpr sh2_saves SAVES_060A0AAE{14, SH2_PR};                // the fighter kind's motion modes 26 and 29
constexpr sh2_saves SAVES_060A0B90{14, 13, SH2_PR, SH2_MACL};  // the fighter kind's motion modes 27 and 28
constexpr sh2_saves SAVES_060A10BE{14};                        // the fighter kind's movement control
constexpr sh2_saves SAVES_060A126C{14, 13, 12, 11,
                                   SH2_PR};              // the fighter kind's ground selector (then a word)
constexpr sh2_saves SAVES_060A1474{14, 13, 12, SH2_PR};  // the fighter kind's special-move selector
constexpr sh2_saves SAVES_060A0EF4{14, 13, SH2_PR, SH2_MACL};          // the fighter kind's motion mode 30
constexpr sh2_saves SAVES_060A1610{14, SH2_PR};                        // the fighter kind's motion step
constexpr sh2_saves SAVES_060A16E0{14, SH2_PR};                        // the fighter kind's reaction step
constexpr sh2_saves SAVES_060A1732{14, 13, 12, SH2_PR};                // the computer-control task
constexpr sh2_saves SAVES_060A183C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the control's decision (two words)

// Named by the shared bodies of guest/common.
constexpr uint32_t F_0609A2F2 = 0x0609A2F2u;  // mode 27: the end test, R0 = the end flag
constexpr uint32_t F_0609A2FC = 0x0609A2FCu;  // mode 27: the break-off test, R0 = the action
constexpr uint32_t F_0609AB30 = 0x0609AB30u;  // mode 33: the dive test, R0 = the pressed word
constexpr uint32_t F_0609AB86 = 0x0609AB86u;  // mode 33: the X step, R3 = the X speed, R0 = 124
constexpr uint32_t F_0609AB92 = 0x0609AB92u;  // mode 33: the vertical step, R3 = +152, R0 = 140
constexpr uint32_t F_0609AC06 = 0x0609AC06u;  // mode 34: the new X in R4 stored at R14 + R0 (R0 = 124)
constexpr uint32_t F_0609AC2C = 0x0609AC2Cu;  // mode 34: the landing, R4 = the request, R2 = 0
constexpr uint32_t F_0609AC66 = 0x0609AC66u;  // mode 34: the end test after the landing effect
constexpr uint32_t F_06099FCA = 0x06099FCAu;  // mode 26 past the push of R14
constexpr uint32_t F_06099FD0 = 0x06099FD0u;  // mode 26 past the pushes of R14 and R13 (R0 = 88)
constexpr uint32_t F_06099FFA = 0x06099FFAu;  // mode 26: the ramp back (R3 = its starter)
constexpr uint32_t F_0609A050 = 0x0609A050u;  // mode 26: the linked part's release slot (R13 = it)
constexpr uint32_t F_0609A080 = 0x0609A080u;  // mode 26: the end's last fields (R0 = 263)
constexpr uint32_t F_0609A0E0 = 0x0609A0E0u;  // mode 26: the frame test (R4 = the frame)
constexpr uint32_t F_0609A110 = 0x0609A110u;  // mode 26: pair A's height on (R0 = 168)
constexpr uint32_t F_0609A14A = 0x0609A14Au;  // mode 26: pair A's kind (R0 = 0..5)
constexpr uint32_t F_0609A1A0 = 0x0609A1A0u;  // mode 26: pair B's last depth on (R0 = 4, R2)
constexpr uint32_t F_0609A1B0 = 0x0609A1B0u;  // mode 26: pair B's kind (R0 = 0..5)
constexpr uint32_t F_0609A1BE = 0x0609A1BEu;  // mode 26: pair B's second emit's slot
constexpr uint32_t F_0609A1E4 = 0x0609A1E4u;  // mode 26: the ramp up (R2, R6 = R13 = 0xFF)
constexpr uint32_t F_0609A1F0 = 0x0609A1F0u;  // mode 26: the ramp up's start (R3, R5 = 120, R7)
constexpr uint32_t F_0609A254 = 0x0609A254u;  // mode 26: the glow object's test (R13)
constexpr uint32_t F_0609A256 = 0x0609A256u;  // mode 26: its branch (T = none)
constexpr uint32_t F_0609A27C = 0x0609A27Cu;  // mode 26: its height on
constexpr uint32_t F_0609A282 = 0x0609A282u;  // mode 26: its height on (the store)
constexpr uint32_t F_0609A2AE = 0x0609A2AEu;  // mode 26: its last word
constexpr uint32_t F_0609A328 = 0x0609A328u;  // mode 28 past the push of R14 (R0 = 88)
constexpr uint32_t F_0609A39A = 0x0609A39Au;  // mode 28: the first effect's X (R1, R3, R0 = 164, R5 = 0)
constexpr uint32_t F_0609A3A2 = 0x0609A3A2u;  // mode 28: its height (R1 = the scale, R3 = 0x5800)
constexpr uint32_t F_0609A3A8 = 0x0609A3A8u;  // mode 28: the effects' request past its X (R2 the height)
constexpr uint32_t F_0609A3D2 = 0x0609A3D2u;  // mode 28: its size (R0 = 42, R2)
constexpr uint32_t F_0609A3E4 = 0x0609A3E4u;  // mode 28: its facing (R0 = 187)
constexpr uint32_t F_0609A416 = 0x0609A416u;  // mode 28: the timer test (R0 = 84)
constexpr uint32_t F_0609A428 = 0x0609A428u;  // mode 28: the frame test (T = frame 3)
constexpr uint32_t F_0609A458 = 0x0609A458u;  // mode 28: child A's third block on (R13 = R4)
constexpr uint32_t F_0609A488 = 0x0609A488u;  // mode 28: the first object's fields past its clears
constexpr uint32_t F_0609A4B8 = 0x0609A4B8u;  // mode 28: child A's +174 (R0 = 174, R3)
constexpr uint32_t F_0609A522 = 0x0609A522u;  // mode 28: child A's +261 on (R3 = the stats routine, R5)
constexpr uint32_t F_0609A54C = 0x0609A54Cu;  // mode 28: child B's second block on (R13)
constexpr uint32_t F_0609A578 = 0x0609A578u;  // mode 28: child B's place (R0 = 166, R3 = the facing)
constexpr uint32_t F_0609A5BC = 0x0609A5BCu;  // mode 28: child B's last fields (R4, R5)
constexpr uint32_t F_0609A748 = 0x0609A748u;  // mode 29: the riser past its X and floor (R4 = k, R0 = 168)
constexpr uint32_t F_0609A854 = 0x0609A854u;  // mode 29: the falling phase, R2 = 0x3000
constexpr uint32_t F_0609A860 = 0x0609A860u;  // mode 29: the height step, R0 = 140, R1 = +140, R3 = +152
constexpr uint32_t F_0609A8A8 = 0x0609A8A8u;  // mode 29: the landing effect, R4 = the request, R2 = X
}  // namespace st281
