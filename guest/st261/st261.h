// Fixed addresses of the stage overlay ST261.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st261 {
// Module image: the file's 28,724 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609F034u;

// The actor routine's kind tables (s16 offsets, one per kind) and the bases their offsets count from.
constexpr uint32_t SETUP_BASE = 0x060982A4u;
constexpr uint32_t SETUP_CASES = 0x060982B4u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x06098870u;
constexpr uint32_t PRE_CASES = 0x06098874u;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098DF0u;
constexpr uint32_t STEP_CASES = 0x06098E00u;  // s16 x 84: sub-step case of each kind, from STEP_BASE

// Data of the image.
constexpr uint32_t EMPTY =
    0x0609E0E8u;  // interpreted routine: the kind tables' empty cases; handed to the system tasks
constexpr uint32_t BG_NAME = 0x0609E3B8u;      // NUL-terminated name of the background container
constexpr uint32_t SCREEN_NAME = 0x0609E3C1u;  // NUL-terminated name of the file loaded to SCREEN
constexpr uint32_t SPRITE_NAME = 0x0609E3CDu;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x0609E3F8u;     // the stage's message table
constexpr uint32_t COLOURS = 0x0609E400u;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x0609E600u;  // block GAME.BIN keeps with the sprite characters
constexpr uint32_t SUBTASKS = 0x0609EA70u;     // u32 per sub-task number: its handler
constexpr uint32_t FLICKER_A1 = 0x0609EB2Cu;   // u16 x 5: the first range's odd-frame colours
constexpr uint32_t FLICKER_A2 = 0x0609EB36u;   // u16 x 5: its even-frame colours
constexpr uint32_t FLICKER_B1 = 0x0609EB40u;   // u16 x 5: the second range's odd-frame colours
constexpr uint32_t FLICKER_B2 = 0x0609EB4Au;   // u16 x 5: its even-frame colours
constexpr uint32_t PLACEMENT = 0x0609EB54u;    // block handed to GAME.BIN's system tasks

// Addresses outside the image the entry names.
constexpr uint32_t SCREEN = 0x060F0000u;    // the screen record's load address
constexpr uint32_t BG_PART3 = 0x25E08000u;  // VRAM of the background's third image part

// Code addresses called or handed on.
constexpr uint32_t F_060981B4 = 0x060981B4u;  // the actor routine
constexpr uint32_t F_06099486 = 0x06099486u;  // the actor routine's exit
constexpr uint32_t F_060994B0 = 0x060994B0u;  // the per-frame stage routine
constexpr uint32_t F_06099578 = 0x06099578u;  // set-up of the kind of parameter block 0x0609354C
constexpr uint32_t F_060995BA = 0x060995BAu;  // family 1: check chain
constexpr uint32_t F_060995FC = 0x060995FCu;  // family 1: motion step
constexpr uint32_t F_0609961E = 0x0609961Eu;  // family 1: command recognisers
constexpr uint32_t F_060999EA = 0x060999EAu;  // family 1: reaction step
constexpr uint32_t F_06099E14 = 0x06099E14u;  // set-up of the kind of parameter block 0x06093C4C
constexpr uint32_t F_06099A3C = 0x06099A3Cu;  // family 1: the run (action 23)
constexpr uint32_t F_06099AA0 = 0x06099AA0u;  // family 1: the brake (action 24)
constexpr uint32_t F_0609A3FE = 0x0609A3FEu;  // family 2: command recognisers
constexpr uint32_t F_0609A9F2 = 0x0609A9F2u;  // family 2: check chain
constexpr uint32_t F_0609AA58 = 0x0609AA58u;  // family 2: motion step
constexpr uint32_t F_0609AAEA = 0x0609AAEAu;  // family 2: reaction step
constexpr uint32_t F_0609B354 = 0x0609B354u;  // set-up of the kind of parameter block 0x060939CC
constexpr uint32_t F_0609BFF8 = 0x0609BFF8u;  // family 3: command recognisers
constexpr uint32_t F_0609C4B4 = 0x0609C4B4u;  // family 3: check chain
constexpr uint32_t F_0609C51A = 0x0609C51Au;  // family 3: motion step
constexpr uint32_t F_0609C5A2 = 0x0609C5A2u;  // family 3: reaction step
constexpr uint32_t F_0609CCC0 = 0x0609CCC0u;  // set-up of the kind of parameter block 0x0609364C
constexpr uint32_t F_0609D510 = 0x0609D510u;  // family 4: command recognisers
constexpr uint32_t F_0609DA44 = 0x0609DA44u;  // family 4: check chain
constexpr uint32_t F_0609DAA8 = 0x0609DAA8u;  // family 4: motion step
constexpr uint32_t F_0609DB78 = 0x0609DB78u;  // family 4: reaction step

// Saves lists.
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, SH2_PR};  // the entry (R4 pushed below them)
constexpr sh2_saves SAVES_060981B4{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
constexpr sh2_saves SAVES_0609948E{14, 13, 12, 11, 10};  // the actor routine's last pops
constexpr sh2_saves SAVES_060994B0{14, 13, 8, SH2_PR};   // the frame hook (R4 pushed below them)
constexpr sh2_saves SAVES_060997C6{14, 13, 12, SH2_PR};  // family 1's ground chooser (8 bytes of locals)
constexpr sh2_saves SAVES_06099A3C{14, SH2_PR};          // family 1's run
constexpr sh2_saves SAVES_06099ACE{14, 13, 12, SH2_PR};  // family 1's control task
}  // namespace st261
