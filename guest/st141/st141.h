// Fixed addresses of the stage overlay ST141.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st141 {
// Module image: the file's 41,764 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A2324u;

// The stage entry's data (past the translated code).
constexpr uint32_t EMPTY_STEP = 0x060A0F84u;   // interpreted routine of the kind cases; also the event data
constexpr uint32_t BG_NAME = 0x060A1284u;      // NUL-terminated name of the background container
constexpr uint32_t MAP_NAME = 0x060A128Du;     // NUL-terminated name of the screen set-up record's file
constexpr uint32_t SPRITE_NAME = 0x060A1299u;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A1950u;     // the stage's message table
constexpr uint32_t COLOURS = 0x060A1978u;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x060A1B78u;  // the table GAME.BIN keeps at 0x060958E4
constexpr uint32_t SUBTASKS = 0x060A2048u;     // u32 per sub-task number: its handler
constexpr uint32_t TASK_DATA = 0x060A2104u;    // handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN_FILE = 0x060F0000u;  // where the screen set-up record is loaded
constexpr uint32_t BG_VRAM = 0x25E70000u;      // where the background's third image part goes

// The event routine's closing sequence and the scripted step: their case tables (s16 offsets) and the
// bases the offsets count from.
constexpr uint32_t CLOSING_BASE = 0x06099788u;
constexpr uint32_t CLOSING_CASES = 0x060997B0u;  // s16 x 16: the closing sequence's case by sub-state
constexpr uint32_t SCRIPT_BASE = 0x06099BBEu;
constexpr uint32_t SCRIPT_CASES = 0x06099BC8u;  // s16 x 10: the scripted step's case by script state - 2

// The music: CD-DA track 9 from 980 sectors in, mode 15, muted until the event routine raises it.
constexpr uint32_t MUSIC_TRACK = 9, MUSIC_MODE = 15, MUSIC_SECTORS = 0x3D4;

constexpr uint32_t F_06098238 = 0x06098238u;     // the actor routine
constexpr uint32_t F_06099534 = 0x06099534u;     // the stage's event routine
constexpr uint32_t F_06099B26 = 0x06099B26u;     // the scripted step of one event actor
constexpr uint32_t F_06099F8C = 0x06099F8Cu;     // set-up case 226: parameters 0609358C
constexpr uint32_t F_0609A322 = 0x0609A322u;     // twin fighter A: command recogniser update
constexpr uint32_t F_0609A734 = 0x0609A734u;     // twin fighter A: checks
constexpr uint32_t F_0609A800 = 0x0609A800u;     // twin fighter A: motion step
constexpr uint32_t F_0609A85E = 0x0609A85Eu;     // twin fighter A: reaction step
constexpr uint32_t F_0609B154 = 0x0609B154u;     // set-up case 366: parameters 0609394C
constexpr sh2_saves SAVES_0609B138{14, 13, 12};  // the shared tail's pops (also at 0609B7B2)
constexpr sh2_saves SAVES_0609B63A{14};          // the walk tail's pop
constexpr uint32_t F_0609B1D2 = 0x0609B1D2u;     // twin fighter B: idle action 32
constexpr uint32_t F_0609B204 = 0x0609B204u;     // twin fighter B: action 184, its own reaction
constexpr uint32_t F_0609B354 = 0x0609B354u;     // twin fighter B: motion mode 26
constexpr uint32_t F_0609B392 = 0x0609B392u;     // twin fighter B: motion mode 27
constexpr uint32_t F_0609B3FC = 0x0609B3FCu;     // twin fighter B: motion mode 28
constexpr uint32_t F_0609B45E = 0x0609B45Eu;     // twin fighter B: motion mode 29
constexpr uint32_t F_0609B49C = 0x0609B49Cu;     // twin fighter B: command recogniser update
constexpr uint32_t F_0609B4BE = 0x0609B4BEu;     // twin fighter B: ground-move chooser
constexpr uint32_t F_0609B654 = 0x0609B654u;     // twin fighter B: attack chooser; R0 = 1 when started
constexpr uint32_t F_0609B7D8 = 0x0609B7D8u;     // twin fighter B: momentum attack chooser
constexpr uint32_t F_0609B84A = 0x0609B84Au;  // twin fighter B: special-command chooser; R0 = 1 when started
constexpr uint32_t F_0609B894 = 0x0609B894u;  // twin fighter B: checks
constexpr uint32_t F_0609B944 = 0x0609B944u;  // twin fighter B: motion step
constexpr uint32_t F_0609B998 =
    0x0609B998u;  // twin fighter B: the motion step's tail, the re-run flag from R3
constexpr uint32_t F_0609B9AC = 0x0609B9ACu;  // twin fighter B: reaction step with break-out input
constexpr uint32_t F_0609C184 = 0x0609C184u;  // set-up case 648: parameters 06093F4C
constexpr uint32_t F_0609C1F6 = 0x0609C1F6u;  // strike fighter: action 184, its own reaction
constexpr uint32_t F_0609C984 = 0x0609C984u;  // strike fighter: command recogniser update
constexpr uint32_t F_0609CF60 = 0x0609CF60u;  // strike fighter: checks
constexpr uint32_t F_0609CFCE = 0x0609CFCEu;  // strike fighter: motion step
constexpr uint32_t F_0609D02C = 0x0609D02Cu;  // strike fighter: reaction step
constexpr uint32_t F_0609D7C8 = 0x0609D7C8u;  // set-up case 608: parameters 06093E4C
constexpr uint32_t F_0609DFF2 = 0x0609DFF2u;  // dash fighter: command recogniser update
constexpr uint32_t F_0609E49A = 0x0609E49Au;  // dash fighter: checks
constexpr uint32_t F_0609E506 = 0x0609E506u;  // dash fighter: motion step
constexpr uint32_t F_0609E564 = 0x0609E564u;  // dash fighter: reaction step
constexpr uint32_t F_0609EA28 = 0x0609EA28u;  // set-up case 508: parameters 06093A8C
constexpr uint32_t F_0609EA68 = 0x0609EA68u;  // stage kind of case 642: command recogniser update
constexpr uint32_t F_0609EC30 = 0x0609EC30u;  // stage kind of case 672: checks
constexpr uint32_t F_0609EC66 = 0x0609EC66u;  // stage kind of case 672: motion step
constexpr uint32_t F_0609ECAC = 0x0609ECACu;  // stage kind of case 642: reaction step
constexpr uint32_t F_0609F148 = 0x0609F148u;  // set-up case 518: parameters 06093ACC
constexpr uint32_t F_0609F25E = 0x0609F25Eu;  // stage kind of case 658: command recogniser update
constexpr uint32_t F_0609F450 = 0x0609F450u;  // stage kind of case 688: checks
constexpr uint32_t F_0609F486 = 0x0609F486u;  // stage kind of case 688: motion step
constexpr uint32_t F_0609F4D4 = 0x0609F4D4u;  // stage kind of case 658: reaction step
constexpr uint32_t F_0609F970 = 0x0609F970u;  // set-up case 528: parameters 06093B0C
constexpr uint32_t F_0609F9B0 = 0x0609F9B0u;  // stage kind of case 674: command recogniser update
constexpr uint32_t F_0609FB78 = 0x0609FB78u;  // stage kind of case 704: checks
constexpr uint32_t F_0609FBAE = 0x0609FBAEu;  // stage kind of case 704: motion step
constexpr uint32_t F_0609FBF4 = 0x0609FBF4u;  // stage kind of case 674: reaction step
constexpr uint32_t F_060A0090 = 0x060A0090u;  // set-up case 538: parameters 06093B4C
constexpr uint32_t F_060A016A = 0x060A016Au;  // stage kind of case 690: command recogniser update
constexpr uint32_t F_060A0342 = 0x060A0342u;  // stage kind of case 720: checks
constexpr uint32_t F_060A0378 = 0x060A0378u;  // stage kind of case 720: motion step
constexpr uint32_t F_060A03C8 = 0x060A03C8u;  // stage kind of case 690: reaction step
constexpr uint32_t F_060A0864 = 0x060A0864u;  // set-up case 548: parameters 06093B8C
constexpr uint32_t F_060A08A4 = 0x060A08A4u;  // stage kind of case 706: command recogniser update
constexpr uint32_t F_060A0A6C = 0x060A0A6Cu;  // stage kind of case 736: checks
constexpr uint32_t F_060A0AA2 = 0x060A0AA2u;  // stage kind of case 736: motion step
constexpr uint32_t F_060A0AE8 = 0x060A0AE8u;  // stage kind of case 706: reaction step

constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};     // then the load buffer's word
constexpr sh2_saves SAVES_06099534{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the step result's word
constexpr sh2_saves SAVES_06099B26{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the index and word address
constexpr sh2_saves SAVES_06099F9A{14, SH2_PR};  // every starter of twin fighter A, and its recognisers
constexpr sh2_saves SAVES_0609A4D0{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0609A65C{SH2_PR};  // and one stack word, the held word
constexpr sh2_saves SAVES_0609A6CE{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609A734{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609A800{14, SH2_PR};  // also the reaction step
constexpr sh2_saves SAVES_0609C4C8{14, SH2_PR};  // the strike fighter's modes 27 and 28
constexpr sh2_saves SAVES_0609D02C{14, SH2_PR};  // the strike fighter's reaction step
}  // namespace st141
