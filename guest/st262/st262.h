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
}  // namespace st262
