// Fixed addresses of the stage overlay ST241.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st241 {
// Module image: the file's 29,796 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609F464u;

// The actor routine's kind tables (s16 offsets, one per kind) and the bases their offsets count from.
constexpr uint32_t SETUP_BASE = 0x06098290u;
constexpr uint32_t SETUP_CASES = 0x060982A0u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x0609885Cu;
constexpr uint32_t PRE_CASES = 0x06098860u;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098DDCu;
constexpr uint32_t STEP_CASES = 0x06098DECu;  // s16 x 84: motion case of each kind, from STEP_BASE

// Data of the image.
constexpr uint32_t EMPTY = 0x0609E554u;    // interpreted routine (R4 = the actor); also a list of longwords
constexpr uint32_t BG_NAME = 0x0609E7E8u;  // NUL-terminated name of the background container
constexpr uint32_t SCREEN_NAME = 0x0609E7F1u;  // NUL-terminated name of the file loaded to SCREEN
constexpr uint32_t SPRITE_NAME = 0x0609E7FDu;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x0609E828u;     // the stage's message table
constexpr uint32_t COLOURS = 0x0609E830u;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x0609EA30u;  // block GAME.BIN keeps with the sprite characters
constexpr uint32_t SUBTASKS = 0x0609EEA0u;     // u32 per sub-task number: its handler
constexpr uint32_t COLOURS_A1 = 0x0609EF5Cu;   // five colours for entries 0x1CA..0x1CE, counter bit 0 set
constexpr uint32_t COLOURS_B1 = 0x0609EF66u;   // the same entries' colours, bit 0 clear
constexpr uint32_t COLOURS_A2 = 0x0609EF70u;   // five colours for entries 0x287..0x28B, bit 0 set
constexpr uint32_t COLOURS_B2 = 0x0609EF7Au;   // the same entries' colours, bit 0 clear
constexpr uint32_t PLACEMENT = 0x0609EF84u;    // block handed to GAME.BIN's system tasks

// Addresses outside the image the entry names.
constexpr uint32_t SCREEN = 0x060F0000u;    // the screen record's load address
constexpr uint32_t BG_PART3 = 0x25E08000u;  // VRAM of the background's third image part

// The frame the shared exit 0609B526 pops (pushed by the routines that end there).
constexpr sh2_saves SAVES_0609B526{14, 13, 12, SH2_PR, SH2_MACL};

// Code addresses called or handed on.
constexpr uint32_t F_060981A0 = 0x060981A0u;             // the actor routine
constexpr uint32_t F_0609949C = 0x0609949Cu;             // the per-frame stage routine
constexpr sh2_saves SAVES_0609949C{14, SH2_PR};          // the per-frame stage routine
constexpr uint32_t F_0609953A = 0x0609953Au;             // the scene command of slot R4, record R5
constexpr sh2_saves SAVES_0609953A{14, 13, 12, SH2_PR};  // the scene-command routine
constexpr uint32_t F_06099610 = 0x06099610u;             // the anchored kind's set-up
constexpr uint32_t F_0609962E = 0x0609962Eu;             // the anchored kind's check dispatcher
constexpr uint32_t F_06099672 = 0x06099672u;             // the anchored kind's motion step
constexpr uint32_t F_06099694 = 0x06099694u;             // the anchored kind's turn decision (interpreted)
constexpr uint32_t F_060996E2 = 0x060996E2u;             // the anchored kind's attack decision
constexpr sh2_saves SAVES_0609962E{14, SH2_PR};          // the anchored kind's check dispatcher and decision
constexpr uint32_t F_06099748 = 0x06099748u;             // the anchored kind's per-frame routine
constexpr uint32_t F_06099770 = 0x06099770u;             // R0's byte, then GAME.BIN's reaction dispatcher
constexpr uint32_t F_0609977C = 0x0609977Cu;             // the anchored kind's control task (R4 = the task)
constexpr sh2_saves SAVES_0609977C{14, 13, 12, SH2_PR};  // the anchored kind's control task
constexpr uint32_t F_060998DE = 0x060998DEu;             // the anchored kind's control choice
constexpr sh2_saves SAVES_060998DE{14, 13, 12, 11, 10, SH2_PR};  // the anchored kind's control choice
constexpr uint32_t F_060999E4 = 0x060999E4u;                     // the first character kind's set-up
constexpr uint32_t F_06099A26 = 0x06099A26u;             // the first character kind's check dispatcher
constexpr uint32_t F_06099A68 = 0x06099A68u;             // the first character kind's motion step
constexpr uint32_t F_060999F2 = 0x060999F2u;             // the first character kind: its reaction 184
constexpr uint32_t F_06099A90 = 0x06099A90u;             // the first character kind: movement decision
constexpr uint32_t F_06099A8A = 0x06099A8Au;             // the first character kind's command update
constexpr uint32_t F_06099C32 = 0x06099C32u;             // the first character kind: ground attack decision
constexpr uint32_t F_06099D7A = 0x06099D7Au;             // the first character kind: air attack decision
constexpr uint32_t F_06099E10 = 0x06099E10u;             // the first character kind: command reactions
constexpr uint32_t F_06099E56 = 0x06099E56u;             // the first character kind's reaction step
constexpr uint32_t F_06099EA8 = 0x06099EA8u;             // the first character kind: action 23
constexpr uint32_t F_06099F0C = 0x06099F0Cu;             // the first character kind: action 24
constexpr uint32_t F_06099F3A = 0x06099F3Au;             // control task A (R4 = the task)
constexpr sh2_saves SAVES_06099F3A{14, 13, 12, SH2_PR};  // control task A
constexpr uint32_t F_0609A04E = 0x0609A04Eu;             // control task A's close-range choice
constexpr sh2_saves SAVES_0609A04E{14, 13, 12, 11, 10, SH2_PR};  // the close-range choice
constexpr uint32_t F_0609A280 = 0x0609A280u;                     // the second character kind's set-up
constexpr uint32_t F_0609A28E = 0x0609A28Eu;                     // the second character kind: action 23
constexpr uint32_t F_0609A2C0 = 0x0609A2C0u;                     // the second character kind: action 24
constexpr uint32_t F_0609A2EC = 0x0609A2ECu;  // the second character kind: its reaction 184
constexpr uint32_t F_0609A320 = 0x0609A320u;  // the second character kind: action 161
constexpr uint32_t F_0609A364 = 0x0609A364u;  // the second character kind: action 176
constexpr uint32_t F_0609A39A = 0x0609A39Au;  // the second character kind: action 177
constexpr uint32_t F_0609A400 = 0x0609A400u;  // the second character kind: action 178
constexpr uint32_t F_0609A44A = 0x0609A44Au;  // the second character kind: action 216
constexpr uint32_t F_0609A488 = 0x0609A488u;  // the second character kind: last store, frame popped
constexpr uint32_t F_0609A490 = 0x0609A490u;  // the second character kind: action 216, the higher leap
constexpr uint32_t F_0609A4D6 = 0x0609A4D6u;  // the second character kind: action 223
constexpr uint32_t F_0609A508 = 0x0609A508u;  // the second character kind: action 224
constexpr uint32_t F_0609A574 = 0x0609A574u;  // the second character kind: the relocation effect
constexpr uint32_t F_0609A5C8 = 0x0609A5C8u;  // the second character kind: action 219, left
constexpr uint32_t F_0609A604 = 0x0609A604u;  // the second character kind: action 219, centre
constexpr uint32_t F_0609A63C = 0x0609A63Cu;  // the second character kind: action 219, right
constexpr uint32_t F_0609A678 = 0x0609A678u;  // the second character kind: the dive, mode 26
constexpr uint32_t F_0609A6F8 = 0x0609A6F8u;  // the second character kind: the leap, mode 27
constexpr uint32_t F_0609A7AC = 0x0609A7ACu;  // the second character kind: the glide, mode 28
constexpr uint32_t F_0609A860 = 0x0609A860u;  // the second character kind: the fall
constexpr uint32_t F_0609A86A = 0x0609A86Au;  // the second character kind's command update
constexpr uint32_t F_0609A8E4 = 0x0609A8E4u;  // the second character kind: movement decision
constexpr uint32_t F_0609AA2C = 0x0609AA2Cu;  // the second character kind: ground attacks
constexpr uint32_t F_0609ABC2 = 0x0609ABC2u;  // the second character kind: air attacks
constexpr uint32_t F_0609AC18 = 0x0609AC18u;  // the second character kind: special commands
constexpr uint32_t F_0609ADB4 = 0x0609ADB4u;  // the second character kind: commands of slots 12 and 13
constexpr uint32_t F_0609AE5E = 0x0609AE5Eu;  // the second character kind's check dispatcher
constexpr uint32_t F_0609AEC4 = 0x0609AEC4u;  // the second character kind's motion step
constexpr uint32_t F_0609AF56 = 0x0609AF56u;  // the second character kind's reaction step
constexpr uint32_t F_0609AFA8 = 0x0609AFA8u;  // control task B (R4 = the task)
constexpr sh2_saves SAVES_0609AFA8{14, 13, 12, SH2_PR};      // control task B
constexpr uint32_t F_0609B186 = 0x0609B186u;                 // control task B's close-range choice
constexpr sh2_saves SAVES_0609B186{14, 13, 12, 11, SH2_PR};  // the close-range choice
constexpr uint32_t F_0609B4FC = 0x0609B4FCu;                 // the relocation effect's task, R4 = its run
constexpr uint32_t F_0609B6BE = 0x0609B6BEu;  // the relocation effect's spawner, R4 = a description
constexpr uint32_t F_0609B7C0 = 0x0609B7C0u;  // a kind's set-up
constexpr uint32_t F_0609B7CE = 0x0609B7CEu;  // the third kind: action 23, 8.0
constexpr uint32_t F_0609B800 = 0x0609B800u;  // the third kind: action 220, rising
constexpr uint32_t F_0609B832 = 0x0609B832u;  // the third kind: action 221, falling
constexpr uint32_t F_0609B864 = 0x0609B864u;  // the third kind: action 52, the hover
constexpr uint32_t F_0609B890 = 0x0609B890u;  // the third kind: action 24, the back jump
constexpr uint32_t F_0609B8CA = 0x0609B8CAu;  // the third kind: action 49
constexpr uint32_t F_0609B92A = 0x0609B92Au;  // the third kind: action 216 (only PR pushed)
constexpr uint32_t F_0609B958 = 0x0609B958u;  // the third kind: action 217
constexpr uint32_t F_0609B988 = 0x0609B988u;  // the third kind: action 222, 2.5
constexpr uint32_t F_0609B9BE = 0x0609B9BEu;  // the third kind: action 223, 4.5
constexpr uint32_t F_0609B9F4 = 0x0609B9F4u;  // the third kind: action 224, the high swoop
constexpr uint32_t F_0609BA3C = 0x0609BA3Cu;  // the third kind: action 224, the low swoop
constexpr uint32_t F_0609BAB4 = 0x0609BAB4u;  // the third kind: motion mode 26, the rise
constexpr uint32_t F_0609BADC = 0x0609BADCu;  // the third kind: motion mode 27, the descent
constexpr uint32_t F_0609BAFE = 0x0609BAFEu;  // the third kind: motion mode 29
constexpr uint32_t F_0609BD20 = 0x0609BD20u;  // the third kind: motion mode 30
constexpr uint32_t F_0609BF3C = 0x0609BF3Cu;  // the third kind: motion mode 31
constexpr uint32_t F_0609C09C = 0x0609C09Cu;  // the third kind: motion mode 32, the swoop
constexpr uint32_t F_0609C148 = 0x0609C148u;  // the third kind: motion mode 28, the hover
constexpr uint32_t F_0609C464 = 0x0609C464u;  // a kind's command update
constexpr uint32_t F_0609C49A = 0x0609C49Au;  // the third kind: movement decision
constexpr uint32_t F_0609C680 = 0x0609C680u;  // the third kind: ground specials
constexpr uint32_t F_0609C768 = 0x0609C768u;  // the third kind: air attacks
constexpr uint32_t F_0609C810 = 0x0609C810u;  // the third kind: special commands A
constexpr uint32_t F_0609C8C4 = 0x0609C8C4u;  // the third kind: special commands B
constexpr uint32_t F_0609C920 = 0x0609C920u;  // a kind's check dispatcher
constexpr uint32_t F_0609C986 = 0x0609C986u;  // a kind's motion step
constexpr uint32_t F_0609CA0E = 0x0609CA0Eu;  // a kind's reaction step
constexpr uint32_t F_0609CA1E = 0x0609CA1Eu;  // control task C (R4 = the task)
constexpr sh2_saves SAVES_0609CA1E{14, 13, 12, SH2_PR};                // control task C
constexpr uint32_t F_0609CBEC = 0x0609CBECu;                           // control task C's ground choice
constexpr sh2_saves SAVES_0609CBEC{14, 13, 12, 11, 10, SH2_PR};        // control task C's two choices
constexpr sh2_saves SAVES_0609CCB0{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the frame 0609CCB0 pops
constexpr uint32_t F_0609CEEA = 0x0609CEEAu;                           // control task C's air choice
constexpr uint32_t F_0609D12C = 0x0609D12Cu;                           // a kind's set-up
constexpr uint32_t F_0609D13A = 0x0609D13Au;                           // the fourth kind: action 23, 4.0
constexpr sh2_saves SAVES_0609D13A{14, SH2_PR};                        // the fourth kind's action setters
constexpr uint32_t F_0609D16C = 0x0609D16Cu;                           // the fourth kind: action 24, -2.0
constexpr uint32_t F_0609D19A = 0x0609D19Au;                     // the fourth kind: action 184, on the floor
constexpr uint32_t F_0609D1CE = 0x0609D1CEu;                     // the fourth kind: action 168, mode 26
constexpr uint32_t F_0609D206 = 0x0609D206u;                     // the fourth kind: action 217, mode 27
constexpr uint32_t F_0609D238 = 0x0609D238u;                     // the fourth kind: action 216, mode 28
constexpr uint32_t F_0609D298 = 0x0609D298u;                     // the fourth kind: action 219, mode 29
constexpr uint32_t F_0609D2D0 = 0x0609D2D0u;                     // the fourth kind: action 218, mode 29
constexpr uint32_t F_0609D308 = 0x0609D308u;                     // the fourth kind: action 221, mode 29
constexpr uint32_t F_0609D340 = 0x0609D340u;                     // the fourth kind: action 220, mode 29
constexpr uint32_t F_0609D378 = 0x0609D378u;                     // the fourth kind: action 222 for 64 points
constexpr uint32_t F_0609D3B2 = 0x0609D3B2u;                     // the fourth kind: motion mode 26
constexpr uint32_t F_0609D494 = 0x0609D494u;                     // the fourth kind: motion mode 27
constexpr uint32_t F_0609D5B0 = 0x0609D5B0u;                     // the fourth kind: motion mode 28
constexpr uint32_t F_0609D6E2 = 0x0609D6E2u;                     // the fourth kind: motion mode 29
constexpr uint32_t F_0609D7F8 = 0x0609D7F8u;                     // the fourth kind: motion mode 30
constexpr uint32_t F_0609D97C = 0x0609D97Cu;                     // a kind's command update
constexpr uint32_t F_0609D9C2 = 0x0609D9C2u;                     // the fourth kind: movement decision
constexpr uint32_t F_0609DB70 = 0x0609DB70u;                     // the fourth kind: ground attacks
constexpr uint32_t F_0609DCE2 = 0x0609DCE2u;                     // the fourth kind: air attacks
constexpr uint32_t F_0609DD78 = 0x0609DD78u;                     // the fourth kind: special commands
constexpr uint32_t F_0609DEB0 = 0x0609DEB0u;                     // a kind's check dispatcher
constexpr uint32_t F_0609DF14 = 0x0609DF14u;                     // a kind's motion step
constexpr uint32_t F_0609DFE4 = 0x0609DFE4u;                     // a kind's reaction step
constexpr uint32_t F_0609E036 = 0x0609E036u;                     // control task D (R4 = the task)
constexpr sh2_saves SAVES_0609E036{14, 13, 12, SH2_PR};          // control task D
constexpr uint32_t F_0609E140 = 0x0609E140u;                     // control task D's close-range choice
constexpr sh2_saves SAVES_0609E140{14, 13, 12, 11, 10, SH2_PR};  // the close-range choice

// Saves lists.
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, SH2_PR};  // the entry (R4 pushed below them)
constexpr sh2_saves SAVES_060981A0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
constexpr sh2_saves SAVES_06099482{14};  // the last word the actor routine pops
}  // namespace st241
