// Fixed addresses of the stage overlay ST152.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st152 {
// Module image: the file's 31,848 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609FC68u;

// The stage entry, the actor routine's kind tables and the frame hook.
constexpr uint32_t SETUP_CASES = 0x060982ACu;  // s16 x 85: set-up case of each model, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x0609829Cu;
constexpr uint32_t PRE_CASES = 0x0609886Cu;  // s16 x 84: per-frame case of each model, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x06098868u;
constexpr uint32_t STEP_CASES = 0x06098DF8u;  // s16 x 84: motion case of each model, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098DE8u;
constexpr uint32_t AREA_LIST = 0x0609EEF8u;    // the area list: 8-byte {limit, value} entries (data)
constexpr uint32_t EMPTY_STEP = AREA_LIST;     // what the kind tables' unused cases call (data)
constexpr uint32_t BG_NAME = 0x0609F09Cu;      // NUL-terminated name of the background container
constexpr uint32_t MAP_NAME = 0x0609F0A5u;     // NUL-terminated name of the map file
constexpr uint32_t SPRITE_NAME = 0x0609F0B1u;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x0609F0DCu;     // the stage's message table
constexpr uint32_t COLOURS = 0x0609F0E4u;      // u16 x 256: colour entries 0x700-0x7FF
constexpr uint32_t SPRITE_DATA = 0x0609F2E4u;  // the stage record the sprite loader keeps
constexpr uint32_t SUBTASKS = 0x0609F73Cu;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x0609F7F8u;    // stage record handed to GAME.BIN's system tasks
constexpr uint32_t MAP_FILE = 0x060F0000u;     // where the map file is loaded
constexpr uint32_t THIRD_IMAGE = 0x25E50000u;  // zfx2 VRAM: the background's third image part
constexpr uint32_t HOOK_DONE = 10;             // u8 of the system task's record: 1 once the hook fired

constexpr uint32_t F_060981AC = 0x060981ACu;  // the actor routine
constexpr uint32_t F_060994A8 = 0x060994A8u;  // the stage's frame hook
constexpr uint32_t F_0609950C = 0x0609950Cu;  // character A: parameter block
constexpr uint32_t F_0609951A = 0x0609951Au;  // character A: action 23, the dash
constexpr uint32_t F_06099550 = 0x06099550u;  // character A: action 24, the back hop
constexpr uint32_t F_0609958A = 0x0609958Au;  // character A: idle action 32, the step
constexpr uint32_t F_060995BC = 0x060995BCu;  // character A: idle action 11
constexpr uint32_t F_060995E8 = 0x060995E8u;  // character A: idle action 64
constexpr uint32_t F_06099614 = 0x06099614u;  // character A: its own reaction, action 184
constexpr uint32_t F_06099674 = 0x06099674u;  // character A: action 168, a moving attack
constexpr uint32_t F_060996AC = 0x060996ACu;  // character A: action 171, a moving attack
constexpr uint32_t F_060996E4 = 0x060996E4u;  // character A: action 169, the sliding attack
constexpr uint32_t F_06099722 = 0x06099722u;  // character A: action 216, the rush
constexpr uint32_t F_06099758 = 0x06099758u;  // character A: motion mode 26
constexpr uint32_t F_060997CC = 0x060997CCu;  // character A: motion mode 27
constexpr uint32_t F_06099802 = 0x06099802u;  // character A: motion mode 28
constexpr uint32_t F_06099864 = 0x06099864u;  // character A: motion mode 29
constexpr uint32_t F_060998A2 = 0x060998A2u;  // character A: command recognisers
constexpr uint32_t F_060998C4 = 0x060998C4u;  // character A: movement selector
constexpr uint32_t F_06099A50 = 0x06099A50u;  // character A: ground attacks
constexpr uint32_t F_06099BDC = 0x06099BDCu;  // character A: air attacks
constexpr uint32_t F_06099C4E = 0x06099C4Eu;  // character A: rush command
constexpr uint32_t F_06099CB4 = 0x06099CB4u;  // character A: check routine
constexpr uint32_t F_06099D80 = 0x06099D80u;  // character A: per-frame motion
constexpr uint32_t F_06099DDE = 0x06099DDEu;  // character A: reaction step
constexpr uint32_t F_06099E7E = 0x06099E7Eu;  // character A: computer control task
constexpr uint32_t F_0609A39C = 0x0609A39Cu;  // character A: close-range decision
constexpr uint32_t F_0609A6D4 = 0x0609A6D4u;  // character B: parameter block
constexpr uint32_t F_0609AEFE = 0x0609AEFEu;  // character B: command recognisers
constexpr uint32_t F_0609B3A6 = 0x0609B3A6u;  // character B: check routine
constexpr uint32_t F_0609B412 = 0x0609B412u;  // character B: per-frame motion
constexpr uint32_t F_0609B470 = 0x0609B470u;  // character B: reaction step
constexpr uint32_t F_0609B934 = 0x0609B934u;  // character C: parameter block
constexpr uint32_t F_0609BABA = 0x0609BABAu;  // character C: action 160 in motion mode 30 (a setter)
constexpr uint32_t F_0609CFDC = 0x0609CFDCu;  // character C: command recognisers
constexpr uint32_t F_0609D388 = 0x0609D388u;  // character C: check routine
constexpr uint32_t F_0609D3E0 = 0x0609D3E0u;  // character C: per-frame motion
constexpr uint32_t F_0609D49A = 0x0609D49Au;  // character C: reaction step
constexpr uint32_t F_0609D4AA = 0x0609D4AAu;  // character C: computer control task
constexpr uint32_t F_0609D5AA = 0x0609D5AAu;  // character C: the control's decision
constexpr uint32_t F_0609D8B4 = 0x0609D8B4u;  // character D: parameter block
constexpr uint32_t F_0609DDC4 = 0x0609DDC4u;  // character D: motion mode 29 (the attack)
constexpr uint32_t F_0609DF96 = 0x0609DF96u;  // mode 29: the frame-5 object's allocation
constexpr uint32_t F_0609E0B4 = 0x0609E0B4u;  // character D: command recognisers
constexpr uint32_t F_0609E0E8 = 0x0609E0E8u;  // the recognisers' slots 14 and 15
constexpr uint32_t F_0609E690 = 0x0609E690u;  // character D: check routine
constexpr uint32_t F_0609E6FE = 0x0609E6FEu;  // character D: per-frame motion
constexpr uint32_t F_0609E75C = 0x0609E75Cu;  // character D: reaction step
constexpr uint32_t F_0609E7AE = 0x0609E7AEu;  // character D: the control task of record R4
constexpr uint32_t F_0609E818 = 0x0609E818u;  // character D: the control task past the state tests
constexpr uint32_t F_0609E8D8 = 0x0609E8D8u;  // character D: the control task's move choice
constexpr uint32_t F_0609EBF0 = 0x0609EBF0u;  // character D: the move choice past its slot-10 roll

constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};  // then the incoming R4
constexpr sh2_saves SAVES_060981AC{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06099482{14, 13, 12, 11, 10, 9, 8};  // past MACL and PR
constexpr sh2_saves SAVES_0609951A{14, SH2_PR};                // character A's setters
constexpr sh2_saves SAVES_060998A2{14, SH2_PR};  // character A's command recognisers (a held body)
constexpr sh2_saves SAVES_060998C4{14};          // character A's movement selector
constexpr sh2_saves SAVES_06099A50{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_06099BDC{SH2_PR};          // then a word of locals
constexpr sh2_saves SAVES_06099C4E{14, 13, SH2_PR};  // the rush command (a held body)
constexpr sh2_saves SAVES_06099CB4{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06099D80{14, SH2_PR};
constexpr sh2_saves SAVES_06099DDE{14, SH2_PR};                        // the reaction step (a held body)
constexpr sh2_saves SAVES_06099E7E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the control task
constexpr sh2_saves SAVES_0609A39C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 8 bytes of locals
constexpr sh2_saves SAVES_0609DDC4{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // character D's attack, then a word
constexpr sh2_saves SAVES_0609E0B4{14, 13, SH2_PR};                    // character D's command recognisers
constexpr sh2_saves SAVES_0609E7AE{14, 13, 12, SH2_PR};                // character D's control task
constexpr sh2_saves SAVES_0609E8D8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its move choice, then two words
constexpr sh2_saves SAVES_0609948E{14};                                // the last word of a frame
constexpr sh2_saves SAVES_060994A8{SH2_PR, 4};                         // PR, then the caller's record R4
constexpr sh2_saves SAVES_0609BC2C{14, 13, 12, 11, 10};  // the words a character C tail pops before its jump
constexpr sh2_saves SAVES_0609C24C{14, 13, 12, 11};      // and those the charge's last tail pops
// The frames the shared tails pop (each pushed by a routine of the stage's characters).
constexpr sh2_saves SAVES_06099A48{14};
constexpr sh2_saves SAVES_0609B0E4{14};
constexpr sh2_saves SAVES_0609B5C0{14, 13};
constexpr sh2_saves SAVES_0609B92A{14, 13, 12};
constexpr sh2_saves SAVES_0609B998{14, SH2_PR};
constexpr sh2_saves SAVES_0609BD7C{14, 13, 12, 11};
constexpr sh2_saves SAVES_0609D4AA{14, 13, 12, SH2_PR};                // character C's control task
constexpr sh2_saves SAVES_0609D5AA{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its decision, then 8 bytes
constexpr sh2_saves SAVES_0609E102{14};                                // the ground-movement decision's
constexpr sh2_saves SAVES_0609E36E{14, 13, 12, 11, SH2_PR};            // popped under a 4-byte local
}  // namespace st152
