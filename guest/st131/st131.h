// Fixed addresses of the stage overlay ST131.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st131 {
// Module image: the file's 35,160 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A0958u;

// The stage entry and its data (the data area follows the code; its contents come from the disc).
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};  // then the load address R4
constexpr uint32_t SCREEN = 0x060F0000u;                            // where the map file is loaded
constexpr uint32_t BG_NAME = 0x0609F278u;                           // name of the background file
constexpr uint32_t MAP_NAME = 0x0609F281u;                          // name of the map file
constexpr uint32_t CHARS_NAME = 0x0609F28Du;                        // name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A0208u;                          // the stage's message table
constexpr uint32_t CHARS_COLOURS = 0x060A0250u;                     // the sprite-character file's 256 colours
constexpr uint32_t CHARS_WORD = 0x060A0450u;  // the value handed with the sprite-character file
constexpr uint32_t SUBTASKS = 0x060A0874u;    // the stage's sub-task handler table
constexpr uint32_t PLACEMENT = 0x060A0938u;   // the value handed to GAME.BIN's placement task

// The actor routine and its three kind tables (i16 per kind, a case = base + its offset).
constexpr uint32_t F_06098198 = 0x06098198u;  // the actor routine, R4 = the actor
constexpr sh2_saves SAVES_06098198{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr uint32_t SETUP_BASE = 0x06098288u;   // a set-up case = this + its offset
constexpr uint32_t SETUP_CASES = 0x06098298u;  // i16 x 85
constexpr uint32_t PRE_BASE = 0x06098854u;     // a per-frame case = this + its offset
constexpr uint32_t PRE_CASES = 0x06098858u;    // i16 x 84
constexpr uint32_t STEP_BASE = 0x06098DD4u;    // a sub-step case = this + its offset
constexpr uint32_t STEP_CASES = 0x06098DE4u;   // i16 x 84
// Code past the last translated routine: the kind tables' empty cases call it (interpreted).
constexpr uint32_t EMPTY_STEP = 0x0609F1D0u;

// The per-frame stage routine: the opening and closing scenes, and the per-actor event steps it calls.
constexpr uint32_t F_06099494 = 0x06099494u;  // the stage's frame hook, R4 = the system task record
constexpr sh2_saves SAVES_06099494{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr uint32_t CLOSING_BASE = 0x060995C0u;   // a closing state's handler = this + its offset
constexpr uint32_t CLOSING_CASES = 0x060995F0u;  // i16 x 11
constexpr uint32_t OPENING_BASE = 0x060998D8u;   // an opening state's handler = this + its offset
constexpr uint32_t OPENING_CASES = 0x06099900u;  // i16 x 10
constexpr uint32_t F_06099ACC = 0x06099ACCu;     // an actor's event step: R4 = slot, R5 = record, R6 = role
constexpr sh2_saves SAVES_06099ACC{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the role R6
constexpr uint32_t STEP_EVENT_BASE = 0x06099B40u;   // an event step's handler = this + its offset
constexpr uint32_t STEP_EVENT_CASES = 0x06099B44u;  // i16 x 16: the offsets of steps 2 to 17

// The kinds' set-ups (their parameter blocks and scales).
constexpr uint32_t F_0609A064 = 0x0609A064u;  // 0609370C, 1.0
constexpr uint32_t F_0609B764 = 0x0609B764u;  // 06093F4C, 1.0
constexpr uint32_t F_0609CDA8 = 0x0609CDA8u;  // 06093C0C, 1.0

// Kind A: its action setters (R4 = the actor; saves R14 and PR) and its reaction step.
constexpr sh2_saves SAVES_0609A072{14, SH2_PR};  // every setter's frame
constexpr uint32_t F_0609A072 = 0x0609A072u;     // action 23, motion mode 19, X speed 6.0
constexpr uint32_t F_0609A0A4 = 0x0609A0A4u;     // action 24, motion mode 21, the hop back
constexpr uint32_t F_0609A0DE = 0x0609A0DEu;     // action 161, motion mode 21, the hop forward
constexpr uint32_t F_0609A126 = 0x0609A126u;     // action 184, motion mode 2, on the floor
constexpr uint32_t F_0609A15A = 0x0609A15Au;     // action 216, motion mode 26
constexpr uint32_t F_0609A1EC = 0x0609A1ECu;     // action 217, motion mode 26
constexpr uint32_t F_0609A236 = 0x0609A236u;     // action 218, motion mode 27
constexpr uint32_t F_0609A26A = 0x0609A26Au;     // action 219, motion mode 27
constexpr uint32_t F_0609A29E = 0x0609A29Eu;     // action 222, motion mode 28, X speed 3.0
constexpr uint32_t F_0609A2CC = 0x0609A2CCu;     // action 222, motion mode 28, X speed 6.0
constexpr uint32_t F_0609A330 = 0x0609A330u;     // 64 points: action 221, motion mode 29

constexpr uint32_t F_0609A484 = 0x0609A484u;  // motion mode 27: the slide
constexpr uint32_t F_0609A4E8 = 0x0609A4E8u;  // motion mode 28: the two projectiles
constexpr sh2_saves SAVES_0609A4E8{14, 13, 12, SH2_PR, SH2_MACL};
constexpr uint32_t F_0609A770 = 0x0609A770u;  // motion mode 29: the charged shot
constexpr sh2_saves SAVES_0609A770{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then a local word

constexpr uint32_t F_0609AC00 = 0x0609AC00u;  // kind A's recognisers from slot 10's
constexpr sh2_saves SAVES_0609ABE8{14, 13, SH2_PR};
constexpr uint32_t F_0609AC36 = 0x0609AC36u;  // kind A: the standard ground check
constexpr sh2_saves SAVES_0609AC36{14};
constexpr uint32_t F_0609AC66 = 0x0609AC66u;     // the ground check's tail into action 44
constexpr uint32_t F_0609ADE6 = 0x0609ADE6u;     // kind A: the move and attack check
constexpr sh2_saves SAVES_0609ADE6{14, SH2_PR};  // then a local word (the direction)
constexpr uint32_t F_0609AF5C = 0x0609AF5Cu;     // kind A: the air check
constexpr sh2_saves SAVES_0609AF5C{14, SH2_PR};
constexpr uint32_t F_0609B006 = 0x0609B006u;  // kind A: the special-move check
constexpr sh2_saves SAVES_0609B006{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609B168{14, SH2_PR};  // the input checks and the motion router
constexpr uint32_t F_0609A36C = 0x0609A36Cu;     // motion mode 26

constexpr uint32_t F_0609B280 = 0x0609B280u;  // kind A's computer-control task, R4 = its record
constexpr sh2_saves SAVES_0609B280{14, 13, 12, SH2_PR};
constexpr uint32_t F_0609B38C = 0x0609B38Cu;                           // its input step
constexpr sh2_saves SAVES_0609B38C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the direction word
constexpr uint32_t F_0609C65E = 0x0609C65Eu;  // kind B's computer-control task, the same frame
constexpr uint32_t F_0609C788 = 0x0609C788u;  // its input step, SAVES_0609B38C then two direction words
constexpr uint32_t F_0609C9FE = 0x0609C9FEu;  // the input step's end with a command (R0 = its byte)
constexpr uint32_t F_0609CCB0 = 0x0609CCB0u;  // the input step's close rolls, R4 = 15, R0 = a draw

// Kind B: its action setters (R4 = the actor; saves R14 and PR) and its reaction step.
constexpr sh2_saves SAVES_0609B772{14, SH2_PR};  // every setter's frame
constexpr uint32_t F_0609B7D6 = 0x0609B7D6u;     // action 184, motion mode 2, on the floor
constexpr uint32_t F_0609BB8C = 0x0609BB8Cu;     // motion mode 28 (held, ST012.BIN's fighter kind)
// Kind B's moves, recognisers and checks (ST012.BIN's fighter kind, held): their frames.
constexpr sh2_saves SAVES_0609B998{14};          // the pop of R14 in a return's delay slot
constexpr sh2_saves SAVES_0609BAA8{14, SH2_PR};  // the slides, the input checks and the motion router
constexpr sh2_saves SAVES_0609BC74{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then a local word
constexpr sh2_saves SAVES_0609BF64{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609C172{14, 13, 12, 11, SH2_PR};  // then a local word
constexpr sh2_saves SAVES_0609C30A{SH2_PR};                  // then a local word
constexpr sh2_saves SAVES_0609C390{14, 13, 12, SH2_PR};      // then four local words
constexpr uint32_t F_0609D09C = 0x0609D09Cu;                 // the stage fighter's motion mode 17, the defeat
constexpr sh2_saves SAVES_0609D09C{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};  // the fighter's defeat
constexpr sh2_saves SAVES_0609DB62{14, 13, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609E63C{14, 13, 12, SH2_PR};  // then the held directions' word
constexpr sh2_saves SAVES_0609E79C{14, SH2_PR};

// The kinds' per-frame and sub-step routines the kind tables call.
constexpr uint32_t F_0609ABE8 = 0x0609ABE8u;  // kind A: command recognisers
constexpr uint32_t F_0609B168 = 0x0609B168u;  // kind A: the checks by +273
constexpr uint32_t F_0609B1C2 = 0x0609B1C2u;  // kind A: the motion router
constexpr uint32_t F_0609B22C = 0x0609B22Cu;  // kind A: the reaction step
constexpr uint32_t F_0609BF64 = 0x0609BF64u;  // kind B: command recognisers
constexpr uint32_t F_0609C540 = 0x0609C540u;  // kind B: the checks by +273
constexpr uint32_t F_0609C5AE = 0x0609C5AEu;  // kind B: the motion router
constexpr uint32_t F_0609C60C = 0x0609C60Cu;  // kind B: the reaction step
constexpr uint32_t F_0609E50C = 0x0609E50Cu;  // the third kind: command recognisers
constexpr uint32_t F_0609E52E = 0x0609E52Eu;  // the third kind: the movement check
constexpr uint32_t F_0609E63C = 0x0609E63Cu;  // the third kind: the attack check, R0 = 1 when it started one
constexpr uint32_t F_0609E79C = 0x0609E79Cu;  // the third kind: the checks by +273
constexpr uint32_t F_0609E810 = 0x0609E810u;  // the third kind: the motion router
constexpr uint32_t F_0609E89A = 0x0609E89Au;  // the third kind: the reaction step
}  // namespace st131
