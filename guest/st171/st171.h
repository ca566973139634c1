// Fixed addresses of the stage overlay ST171.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st171 {
// Module image: the file's 47,356 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A38FCu;

// The stage entry and the actor routine.
constexpr uint32_t SETUP_CASES = 0x06098274u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x06098264u;
constexpr uint32_t PRE_CASES = 0x06098834u;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x06098830u;
constexpr uint32_t STEP_CASES = 0x06098DC0u;  // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098DB0u;
constexpr uint32_t SCRIPT_BASE = 0x060996D8u;      // a script state's code = this + its offset
constexpr uint32_t SCRIPT_STEPS = 0x0609970Cu;     // s16 x 17: the script states' offsets from SCRIPT_BASE
constexpr uint32_t SLOT_STEP_BASE = 0x06099B46u;   // a slot step's code = this + its offset
constexpr uint32_t SLOT_STEP_CASES = 0x06099B48u;  // s16 x 12: the offsets of slot steps 2..13
constexpr uint32_t EMPTY_STEP = 0x060A1AD8u;   // interpreted routine past the translated code; the area list
constexpr uint32_t BG_NAME = 0x060A1AE4u;      // NUL-terminated name of the background container
constexpr uint32_t MAP_NAME = 0x060A1AEDu;     // NUL-terminated name of the screen set-up file
constexpr uint32_t SPRITE_NAME = 0x060A1AF9u;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A2710u;     // the stage's message table
constexpr uint32_t COLOURS = 0x060A2750u;      // u16 x 256: colour entries 0x700-0x7FF
constexpr uint32_t SPRITE_DATA = 0x060A2950u;  // the word the sprite loader keeps
constexpr uint32_t SUBTASKS = 0x060A2E84u;     // u32 per sub-task number: its handler
constexpr uint32_t SHIMMER_A = 0x060A2F48u;    // u16 x 23: the shimmer's first colour table
constexpr uint32_t SHIMMER_B = 0x060A2F76u;    // u16 x 6: the shimmer's five colours, from here or +2
constexpr uint32_t PLACEMENT = 0x060A2F7Cu;    // data block handed to GAME.BIN's system tasks
constexpr uint32_t MAP_FILE = 0x060F0000u;     // where the screen set-up file is loaded
constexpr uint32_t THIRD_IMAGE = 0x25E50000u;  // zfx2 VRAM address of the background's third image part
constexpr uint32_t F_06098174 = 0x06098174u;   // the actor routine
constexpr uint32_t F_06099470 = 0x06099470u;   // the stage director (the frame hook)
constexpr uint32_t F_06099AE4 = 0x06099AE4u;   // slot step: R4 = slot, R5 = record, R6 = character; R0 = step
constexpr uint32_t F_0609A098 = 0x0609A098u;   // set-up: parameter block 06093A4C, scale 1.0
constexpr uint32_t F_0609A3D0 = 0x0609A3D0u;   // motion mode 39's setter (16 points)
constexpr uint32_t F_0609A40A = 0x0609A40Au;   // motion mode 40's setter, the projectile throw (4 points)
constexpr uint32_t F_0609A61E = 0x0609A61Eu;   // motion mode 47's setter, the strike (64 points)
constexpr uint32_t F_0609A4E8 = 0x0609A4E8u;   // back to the flight: action 53, motion mode 41
constexpr uint32_t F_0609B856 = 0x0609B856u;   // motion mode 39, the dropped object
constexpr uint32_t F_0609D8E2 = 0x0609D8E2u;   // kind A command recognisers
constexpr uint32_t F_0609DE5C = 0x0609DE5Cu;   // kind A checks
constexpr uint32_t F_0609DEBE = 0x0609DEBEu;   // kind A motion-mode dispatcher
constexpr uint32_t F_0609E062 = 0x0609E062u;   // kind A reaction step
constexpr uint32_t F_0609EB4C = 0x0609EB4Cu;   // set-up: parameter block 0609420C, scale 1.0
constexpr uint32_t F_0609EB5A = 0x0609EB5Au;   // set-up: parameter block 060941CC, scale 1.0
constexpr uint32_t F_0609EB68 = 0x0609EB68u;   // action 68, motion mode 26 for actor R4
constexpr uint32_t F_0609EE84 = 0x0609EE84u;   // kind B motion
constexpr uint32_t F_0609EE9C = 0x0609EE9Cu;   // an empty routine
constexpr uint32_t F_0609EEA0 = 0x0609EEA0u;   // set-up: parameter block 0609418C, scale 1.0
constexpr uint32_t F_0609F156 = 0x0609F156u;   // set-up: parameter block 0609424C and the home position
constexpr uint32_t F_0609F18C = 0x0609F18Cu;   // kind C per-sub-step routine
constexpr uint32_t F_0609F392 = 0x0609F392u;   // kind C: the motion step's exit into its defeat
constexpr uint32_t F_0609F3B0 = 0x0609F3B0u;   // kind C reaction step
constexpr uint32_t F_0609F410 = 0x0609F410u;   // set-up: parameter block 0609408C, scale 1.0
constexpr uint32_t F_060A0AE0 = 0x060A0AE0u;   // kind D command recognisers
constexpr uint32_t F_060A1258 = 0x060A1258u;   // kind D checks
constexpr uint32_t F_060A12BE = 0x060A12BEu;   // kind D motion
constexpr uint32_t F_060A1364 = 0x060A1364u;   // kind D reaction step
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_0609EB68{14, SH2_PR};                               // the transformation setter
constexpr sh2_saves SAVES_0609F18C{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // kind C's motion step, a local
constexpr sh2_saves SAVES_0609F392{14, 13, 12, SH2_PR, SH2_MACL};      // kind C's defeat (mode 17), a local
constexpr sh2_saves SAVES_06099470{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then one longword
constexpr sh2_saves SAVES_06099AE4{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then one longword
constexpr sh2_saves SAVES_0609944C{14, 13, 12, 11, 10, 9};  // the actor routine's frame past PR and R8
}  // namespace st171
