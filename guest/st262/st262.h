// Fixed addresses of the stage overlay ST262.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st262 {
// Module image: the file's 20,708 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609D0E4u;

// The stage entry and the actor routine.
constexpr uint32_t SETUP_BASE = 0x06098234u;   // a set-up case = this + its offset
constexpr uint32_t SETUP_CASES = 0x06098244u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x06098800u;     // a pre-step case = this + its offset
constexpr uint32_t PRE_CASES = 0x06098804u;    // s16 x 84: pre-step case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098D80u;    // a step case = this + its offset
constexpr uint32_t STEP_CASES = 0x06098D90u;   // s16 x 84: step case of each kind, from STEP_BASE
constexpr uint32_t EMPTY_STEP = 0x0609C44Cu;   // interpreted routine past the translated code
constexpr uint32_t BG_NAME = 0x0609C458u;      // NUL-terminated name of the background container
constexpr uint32_t MAP_NAME = 0x0609C461u;     // NUL-terminated name of the screen set-up file
constexpr uint32_t SPRITE_NAME = 0x0609C46Du;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x0609C944u;     // the stage's message table
constexpr uint32_t COLOURS = 0x0609C954u;      // u16 x 256: colour entries 0x700-0x7FF
constexpr uint32_t SPRITE_DATA = 0x0609CB54u;  // the word the sprite loader keeps
constexpr uint32_t SUBTASKS = 0x0609CFC4u;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x0609D0C4u;    // data block handed to GAME.BIN's system tasks
constexpr uint32_t PALETTES = 0x0609D088u;     // u16 x 10 x 3: five colours in variants A and B, three times
constexpr uint32_t MAP_FILE = 0x060F0000u;     // where the screen set-up file is loaded
constexpr uint32_t THIRD_IMAGE = 0x25E68000u;  // zfx2 VRAM address of the background's third image part
constexpr uint32_t F_06098144 = 0x06098144u;   // the actor routine
constexpr uint32_t F_06099440 = 0x06099440u;   // the stage director (the frame hook)
constexpr uint32_t F_06099A42 = 0x06099A42u;   // scripted step: R4 = slot, R5 = event record, R6 = index
constexpr uint32_t F_06099D84 = 0x06099D84u;   // set-up: parameter block 0609408C, scale 1.0
constexpr uint32_t F_0609B454 = 0x0609B454u;   // the stage kind's command recognisers
constexpr uint32_t F_0609BBCC = 0x0609BBCCu;   // the stage kind's check sequence
constexpr uint32_t F_0609BC32 = 0x0609BC32u;   // the stage kind's motion step
constexpr uint32_t F_0609BCD8 = 0x0609BCD8u;   // the stage kind's reaction step
constexpr sh2_saves SAVES_06098000{14, 13, 12, SH2_PR};  // then the load address as a stack word
constexpr sh2_saves SAVES_06098144{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};

// The stage director and the scripted actor step.
constexpr uint32_t SCRIPT_BASE = 0x06099ACEu;   // a scripted state's case = this + its offset
constexpr uint32_t SCRIPT_CASES = 0x06099AD8u;  // s16 x 12: the cases of states 2..13, from SCRIPT_BASE
constexpr sh2_saves SAVES_06099440{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then one local longword
constexpr sh2_saves SAVES_06099A42{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the index R6
// The stage kind: its action setters, motion routines, checks, control and behaviour choice.
constexpr uint32_t F_06099DBE = 0x06099DBEu;  // setter: the dash (23)
constexpr uint32_t F_06099DF0 = 0x06099DF0u;  // setter: the back hop (24)
constexpr uint32_t F_06099E2A = 0x06099E2Au;  // setter: back on the floor (184)
constexpr uint32_t F_06099E5E = 0x06099E5Eu;  // setter: the jump (161), then the facing
constexpr uint32_t F_06099EE0 = 0x06099EE0u;  // setter: the first leap (216)
constexpr uint32_t F_06099F2A = 0x06099F2Au;  // setter: the second leap (217)
constexpr uint32_t F_06099F74 = 0x06099F74u;  // setter: the short charge (218)
constexpr uint32_t F_06099FAC = 0x06099FACu;  // setter: the long charge (219)
constexpr uint32_t F_06099FE4 = 0x06099FE4u;  // setter: action 220
constexpr uint32_t F_0609A040 = 0x0609A040u;  // setter: action 221
constexpr uint32_t F_0609A076 = 0x0609A076u;  // setter: action 225
constexpr uint32_t F_0609A0B8 = 0x0609A0B8u;  // setter: action 222 for 32 points
constexpr uint32_t F_0609A0F2 = 0x0609A0F2u;  // setter: action 223 for 64 points
constexpr uint32_t F_0609A160 = 0x0609A160u;  // motion mode 26
constexpr uint32_t F_0609A45A = 0x0609A45Au;  // motion mode 27
constexpr uint32_t F_0609A560 = 0x0609A560u;  // motion mode 28, the steered charge
constexpr uint32_t F_0609A63C = 0x0609A63Cu;  // motion mode 30
constexpr uint32_t F_0609A73C = 0x0609A73Cu;  // motion mode 31
constexpr uint32_t F_0609A7BE = 0x0609A7BEu;  // motion mode 32
constexpr uint32_t F_0609AABC = 0x0609AABCu;  // motion mode 33
constexpr uint32_t F_0609B4BA = 0x0609B4BAu;  // the movement check by the held pad word
constexpr uint32_t F_0609B676 = 0x0609B676u;  // the pad check
constexpr uint32_t F_0609B81E = 0x0609B81Eu;  // the mid-air pad check
constexpr uint32_t F_0609B8A4 = 0x0609B8A4u;  // the sequence-move check
constexpr uint32_t F_0609BAB6 = 0x0609BAB6u;  // the short sequence-move check
constexpr sh2_saves SAVES_0609A160{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_0609A7BE{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then one local longword
constexpr sh2_saves SAVES_0609B454{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609B4BA{14};
constexpr sh2_saves SAVES_0609B81E{SH2_PR};                  // then one local longword
constexpr sh2_saves SAVES_0609B676{14, 13, 12, 11, SH2_PR};  // then one local longword
constexpr sh2_saves SAVES_0609B8A4{14, 13, 12, SH2_PR};      // then three local longwords (0609BAB6: one)
constexpr sh2_saves SAVES_0609BBCC{14, SH2_PR};              // also the motion and reaction steps'

// The computer control.
constexpr uint32_t F_0609BE64 = 0x0609BE64u;  // the choice from the distances to the nearest opponent
constexpr sh2_saves SAVES_0609BD2C{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609BE64{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then one local longword
}  // namespace st262
