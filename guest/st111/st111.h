// Fixed addresses of the stage overlay ST111.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st111 {
// Module image: the file's 28,528 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609EF70u;

// The stage entry and the actor routine.
constexpr uint32_t SETUP_BASE = 0x06098224u;   // set-up cases start here
constexpr uint32_t SETUP_CASES = 0x06098234u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x060987F0u;     // per-frame cases start here
constexpr uint32_t PRE_CASES = 0x060987F4u;    // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t PRE_JOIN = 0x06098BF2u;     // the sub-step loop's start, where the per-frame cases end
constexpr uint32_t STEP_BASE = 0x06098D70u;    // sub-step cases start here
constexpr uint32_t STEP_CASES = 0x06098D80u;   // s16 x 84: sub-step case of each kind, from STEP_BASE
constexpr uint32_t BG_NAME = 0x0609D480u;      // file name: background image container
constexpr uint32_t SCREEN_NAME = 0x0609D489u;  // file name: screen layout record
constexpr uint32_t SPRITE_NAME = 0x0609D495u;  // file name: sprite characters
constexpr uint32_t MESSAGES = 0x0609DC28u;     // the stage's message table
constexpr uint32_t COLOURS = 0x0609DC78u;      // 256 colours of the sprite characters
constexpr uint32_t SPRITE_DATA = 0x0609DE78u;  // character-data record of the sprite characters
constexpr uint32_t SUBTASKS = 0x0609E348u;     // the stage's sub-task handler table
constexpr uint32_t PLACEMENT = 0x0609E410u;    // data block handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN = 0x060F0000u;       // where the screen layout record is loaded
constexpr uint32_t BG_THIRD = 0x25E52000u;     // video address of the background's third image
constexpr uint32_t F_06098134 = 0x06098134u;   // the actor routine
constexpr uint32_t F_06099336 = 0x06099336u;   // the actor routine's draw tail (its frame pushed)
constexpr uint32_t F_0609939C = 0x0609939Cu;   // the actor routine's state step, then its return
constexpr uint32_t F_060993CC = 0x060993CCu;   // the actor routine's removal
constexpr uint32_t F_06099406 = 0x06099406u;   // the actor routine's return: pops its frame
constexpr uint32_t F_06099430 = 0x06099430u;   // the stage's frame hook
constexpr uint32_t F_0609A64C = 0x0609A64Cu;   // set-up of a kind: parameter block 0x0609410C
constexpr uint32_t F_0609B398 = 0x0609B398u;   // command recognisers of the first own kind
constexpr uint32_t F_0609B9C6 = 0x0609B9C6u;   // check runner of the first own kind
constexpr uint32_t F_0609BA2C = 0x0609BA2Cu;   // motion step of the first own kind
constexpr uint32_t F_0609BAC6 = 0x0609BAC6u;   // reaction step of the first own kind
constexpr uint32_t F_0609C2AC = 0x0609C2ACu;   // set-up of a kind: parameter block 0x0609358C
constexpr uint32_t F_0609C642 = 0x0609C642u;   // command recognisers of the second own kind
constexpr uint32_t F_0609CA54 = 0x0609CA54u;   // check runner of the second own kind
constexpr uint32_t F_0609CB20 = 0x0609CB20u;   // motion step of the second own kind
constexpr uint32_t F_0609CB7E = 0x0609CB7Eu;   // reaction step of the second own kind
constexpr uint32_t F_0609D474 = 0x0609D474u;   // interpreted routine past the table: the kinds' stand-in
constexpr sh2_saves SAVES_06098000{14, 13, 12, SH2_PR};  // and the load buffer as a stack word
constexpr sh2_saves SAVES_06098134{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};

// The first kind's starters and steps push R14 and PR; its gauge move and its action 185 starter.
constexpr uint32_t F_0609A65A = 0x0609A65Au;
constexpr uint32_t F_0609A68C = 0x0609A68Cu;
constexpr uint32_t F_0609A6C6 = 0x0609A6C6u;
constexpr uint32_t F_0609A6FA = 0x0609A6FAu;
constexpr uint32_t F_0609A72E = 0x0609A72Eu;
constexpr uint32_t F_0609A756 = 0x0609A756u;
constexpr uint32_t F_0609A7A8 = 0x0609A7A8u;
constexpr uint32_t F_0609A7E2 = 0x0609A7E2u;
constexpr uint32_t F_0609A81C = 0x0609A81Cu;
constexpr uint32_t F_0609A84A = 0x0609A84Au;
constexpr uint32_t F_0609A87C = 0x0609A87Cu;
constexpr uint32_t F_0609A8AE = 0x0609A8AEu;
constexpr uint32_t F_0609A91C = 0x0609A91Cu;
constexpr uint32_t F_0609A974 = 0x0609A974u;
constexpr uint32_t F_0609A9AA = 0x0609A9AAu;  // motion mode 39
constexpr uint32_t F_0609A9F4 = 0x0609A9F4u;  // motion mode 40
constexpr uint32_t F_0609AA40 = 0x0609AA40u;  // motion mode 26 (GAME.BIN's jump and landing, interpreted)
constexpr uint32_t F_0609AB2A = 0x0609AB2Au;  // motion mode 27, the dash
constexpr uint32_t F_0609AC7C = 0x0609AC7Cu;  // motion mode 29, the dive
constexpr uint32_t F_0609AD58 = 0x0609AD58u;  // motion mode 30, the swoop
constexpr uint32_t F_0609B09C = 0x0609B09Cu;  // motion mode 33, the projectile fan
constexpr sh2_saves SAVES_0609A65A{14, SH2_PR};

// The first kind's checks, each R4 = the actor: ground movement, ground attacks, air attacks, command
// moves, air command moves. The ground movement pushes R14 only.
constexpr uint32_t F_0609B3DE = 0x0609B3DEu;
constexpr uint32_t F_0609B58C = 0x0609B58Cu;
constexpr uint32_t F_0609B6FE = 0x0609B6FEu;
constexpr uint32_t F_0609B7AE = 0x0609B7AEu;
constexpr uint32_t F_0609B93A = 0x0609B93Au;
constexpr sh2_saves SAVES_0609B3DE{14};

// The first kind's computer-control tasks push R14, R13, R12 and PR.
constexpr sh2_saves SAVES_0609A4B8{14, 13, 12, SH2_PR};

// The second kind's starters and checks, each R4 = the actor. The input selection and the charge
// command push R14, R13 and PR; the ground attacks R14 to R11 and PR; the air attacks PR, then a word.
constexpr uint32_t F_0609C2BA = 0x0609C2BAu;  // action 23, the run
constexpr uint32_t F_0609C2F0 = 0x0609C2F0u;  // action 24, the back hop
constexpr uint32_t F_0609C32A = 0x0609C32Au;  // action 32, an idle
constexpr uint32_t F_0609C35C = 0x0609C35Cu;  // action 11, an idle
constexpr uint32_t F_0609C388 = 0x0609C388u;  // action 64, an idle
constexpr uint32_t F_0609C414 = 0x0609C414u;  // action 168, the crouching attack
constexpr uint32_t F_0609C44C = 0x0609C44Cu;  // action 171, the crouching attack
constexpr uint32_t F_0609C484 = 0x0609C484u;  // action 169, the sliding attack
constexpr uint32_t F_0609C4C2 = 0x0609C4C2u;  // action 216, the charge
constexpr uint32_t F_0609C664 = 0x0609C664u;  // the ground movement
constexpr uint32_t F_0609C7F0 = 0x0609C7F0u;  // the ground attacks and run commands
constexpr uint32_t F_0609C97C = 0x0609C97Cu;  // the air attacks
constexpr uint32_t F_0609C9EE = 0x0609C9EEu;  // the charge command
constexpr sh2_saves SAVES_0609CA54{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609C7F0{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0609C97C{SH2_PR};
constexpr sh2_saves SAVES_0609C9EE{14, 13, SH2_PR};

// The second kind's computer attack choice and control task push R14 to R8 and PR; the choice then
// two words of locals.
constexpr uint32_t F_0609D13C = 0x0609D13Cu;
constexpr sh2_saves SAVES_0609D13C{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0609CC1E{14, 13, 12, 11, 10, 9, 8, SH2_PR};

// The first kind's computer attack choice pushes R14 to R8 and PR, then two words of locals.
constexpr uint32_t F_0609BC78 = 0x0609BC78u;
constexpr sh2_saves SAVES_0609BC78{14, 13, 12, 11, 10, 9, 8, SH2_PR};

// The first kind's input selection, motion dispatcher and action step push R14 and PR.
constexpr sh2_saves SAVES_0609B9C6{14, SH2_PR};
constexpr sh2_saves SAVES_0609BA2C{14, SH2_PR};
constexpr sh2_saves SAVES_0609BAC6{14, SH2_PR};

// The first kind's button-sequence update pushes R14, R13 and PR.
constexpr sh2_saves SAVES_0609B398{14, 13, SH2_PR};

// The first kind's dash and dive push R14, R13 and PR.
constexpr sh2_saves SAVES_0609AB2A{14, 13, SH2_PR};

// The first kind's ground attacks push R14 to R11 and PR.
constexpr sh2_saves SAVES_0609B58C{14, 13, 12, 11, SH2_PR};

// The first kind's command moves push R14, R13, R12 and PR, then three words of locals.
constexpr sh2_saves SAVES_0609B7AE{14, 13, 12, SH2_PR};

// The first kind's air attacks push PR; its air command moves R14, R13 and PR.
constexpr sh2_saves SAVES_0609B6FE{SH2_PR};
constexpr sh2_saves SAVES_0609B93A{14, 13, SH2_PR};

// The first kind's swoop pushes R14 and R13, then R12, R11, PR and MACL.
constexpr sh2_saves SAVES_0609AD58{14, 13, 12, 11, SH2_PR, SH2_MACL};

// The first kind's projectile fan pushes R14 to R8, PR and MACL, then 12 bytes of locals.
constexpr sh2_saves SAVES_0609B09C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};

// The actor routine pushes R14 to R8, PR and MACL; its tails pop them.

// The scene director pushes R14 to R8 and PR, then two words of locals.
constexpr sh2_saves SAVES_06099430{14, 13, 12, 11, 10, 9, 8, SH2_PR};

// The actor command step: R4 = the slot, R5 = the scene record, R6 = the role; pushes R14 to R8 and PR.
constexpr uint32_t F_06099D08 = 0x06099D08u;
constexpr sh2_saves SAVES_06099D08{14, 13, 12, 11, 10, 9, 8, SH2_PR};
}  // namespace st111
