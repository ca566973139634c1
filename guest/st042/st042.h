// Fixed addresses of the stage overlay ST042.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st042 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609F4E4u;  // 29,924 bytes

// Stage entry, frame hook, actor frame step and kind dispatch.
constexpr uint32_t TAIL_ROUTINE = 0x0609E368u;  // interpreted kind routine, also the stage's event list
constexpr uint32_t BG_NAME = 0x0609E620u;       // file name: background container
constexpr uint32_t SCREEN_NAME = 0x0609E629u;   // file name: screen record
constexpr uint32_t SPRITE_NAME = 0x0609E635u;   // file name: sprite characters
constexpr uint32_t MESSAGES = 0x0609E660u;      // the stage's message table
constexpr uint32_t COLOURS = 0x0609E668u;       // 256 colours for colour entries 0x700..0x7FF
constexpr uint32_t SPRITE_DATA = 0x0609E868u;   // second argument of the sprite-character loader
constexpr uint32_t SUBTASKS = 0x0609ED38u;      // the stage's sub-task handlers
constexpr uint32_t PLACEMENT = 0x0609EDF4u;     // data block of GAME.BIN's placement task
constexpr uint32_t BG_PART3 = 0x25E48000u;      // VRAM of the background's third image part
constexpr uint32_t SCREEN = 0x060F0000u;        // where the screen record is loaded
constexpr uint32_t PRE_CASES = 0x06098870u;     // s16 x 84: the kinds' input-step displacements
constexpr uint32_t PRE_BASE = 0x0609886Cu;      // their base
constexpr uint32_t STEP_CASES = 0x06098DFCu;    // s16 x 84: the kinds' motion-step displacements
constexpr uint32_t STEP_BASE = 0x06098DECu;     // their base
constexpr uint32_t F_060981B0 = 0x060981B0u;    // the actor routine
constexpr uint32_t F_06098C6E = 0x06098C6Eu;    // the actor routine: the sub-step loop after the input step
constexpr uint32_t F_06099316 = 0x06099316u;    // the actor routine: the end of the motion step
constexpr uint32_t F_060993B8 = 0x060993B8u;    // the actor routine's drawing tail
constexpr uint32_t F_060994AC = 0x060994ACu;    // the frame hook
constexpr uint32_t F_060998AA = 0x060998AAu;    // row-4 kind: command recognisers
constexpr uint32_t F_06099CBC = 0x06099CBCu;    // row-4 kind: action choice and checks
constexpr uint32_t F_06099D88 = 0x06099D88u;    // row-4 kind: motion step
constexpr uint32_t F_06099DE6 = 0x06099DE6u;    // row-4 kind: reaction step
constexpr uint32_t F_0609BD84 = 0x0609BD84u;    // row-13 kind: command recognisers
constexpr uint32_t F_0609C130 = 0x0609C130u;    // row-13 kind: checks
constexpr uint32_t F_0609C188 = 0x0609C188u;    // row-13 kind: motion step
constexpr uint32_t F_0609C242 = 0x0609C242u;    // row-13 kind: reaction step
constexpr uint32_t F_0609D6EC = 0x0609D6ECu;    // row-28 kind: command recognisers
constexpr uint32_t F_0609DACC = 0x0609DACCu;    // row-28 kind: checks
constexpr uint32_t F_0609DB44 = 0x0609DB44u;    // row-28 kind: motion step
constexpr uint32_t F_0609DBA6 = 0x0609DBA6u;    // row-28 kind: reaction step
constexpr uint32_t F_0609E368 = 0x0609E368u;    // the interpreted kind routine
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};  // then R4, the load address
constexpr sh2_saves SAVES_060994AC{SH2_PR, 4};

// The stage's own fighter kind (row 4): per-frame routines, starters, motion modes, input checks.
constexpr uint32_t F_06099522 = 0x06099522u;    // row-4 kind: dash (action 23)
constexpr uint32_t F_06099558 = 0x06099558u;    // row-4 kind: back hop (action 24)
constexpr uint32_t F_06099592 = 0x06099592u;    // row-4 kind: idle variation, action 32
constexpr uint32_t F_060995C4 = 0x060995C4u;    // row-4 kind: idle variation, action 11
constexpr uint32_t F_060995F0 = 0x060995F0u;    // row-4 kind: idle variation, action 64
constexpr uint32_t F_0609961C = 0x0609961Cu;    // row-4 kind: reaction 184, back on the ground
constexpr uint32_t F_0609967C = 0x0609967Cu;    // row-4 kind: low attack 168
constexpr uint32_t F_060996B4 = 0x060996B4u;    // row-4 kind: low attack 171
constexpr uint32_t F_060996EC = 0x060996ECu;    // row-4 kind: sliding low attack 169
constexpr uint32_t F_0609972A = 0x0609972Au;    // row-4 kind: special command (action 216)
constexpr uint32_t F_06099760 = 0x06099760u;    // row-4 kind: motion mode 26
constexpr uint32_t F_060997D4 = 0x060997D4u;    // row-4 kind: motion mode 27
constexpr uint32_t F_0609980A = 0x0609980Au;    // row-4 kind: motion mode 28
constexpr uint32_t F_0609986C = 0x0609986Cu;    // row-4 kind: motion mode 29
constexpr uint32_t F_060998CC = 0x060998CCu;    // row-4 kind: ground input check
constexpr uint32_t F_06099A48 = 0x06099A48u;    // row-4 kind: the walk's stop test
constexpr uint32_t F_06099A58 = 0x06099A58u;    // row-4 kind: move-input check
constexpr uint32_t F_06099BE4 = 0x06099BE4u;    // row-4 kind: air attack check
constexpr uint32_t F_06099C56 = 0x06099C56u;    // row-4 kind: special-command check
constexpr sh2_saves SAVES_STARTER{14, SH2_PR};  // every starter, check and per-frame routine of the kind
constexpr sh2_saves SAVES_060998CC{14};
constexpr sh2_saves SAVES_06099A58{14, 13, 12, 11, SH2_PR};

// The computer-control task and its input chooser.
constexpr uint32_t F_06099E86 = 0x06099E86u;  // computer-control task of the stage's fighters
constexpr uint32_t F_0609A3A4 = 0x0609A3A4u;  // computer-control input chooser
constexpr sh2_saves SAVES_06099E86{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0609A3A4{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 8 bytes of locals

// The special-action starters of the row-13 kind.
constexpr sh2_saves SAVES_0609A860{14};  // the return sequence's last restore

// The row-13 kind's blink and burst motion modes.
constexpr sh2_saves SAVES_0609A9AC{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two longs
constexpr sh2_saves SAVES_0609AD04{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // R14, R13, then the rest and three longs

// The row-13 kind's charge motion mode.
constexpr uint32_t F_0609A840 = 0x0609A840u;  // row-13 kind: the release to mode 29
constexpr uint32_t F_0609A862 = 0x0609A862u;  // row-13 kind: the release to mode 30
constexpr sh2_saves SAVES_0609AF92{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // then the sine's long
constexpr sh2_saves SAVES_0609AFD8{14, 13, 12};                               // the release's last restores

// The row-13 kind's charged release.
constexpr sh2_saves SAVES_0609B226{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then the debris count

// The actor routine: state dispatch, set-up by kind, drawing tail and removal.
constexpr uint32_t SETUP_CASES = 0x060982B0u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x060982A0u;
constexpr uint32_t F_0609864E = 0x0609864Eu;  // the actor routine: the main state from the X scale on
constexpr uint32_t F_06099514 = 0x06099514u;  // set-up of a kind: parameter block 0x0609358C
constexpr uint32_t F_0609A6DC = 0x0609A6DCu;  // set-up of a kind: parameter block 0x060937CC
constexpr uint32_t F_0609C65C = 0x0609C65Cu;  // set-up of a kind: parameter block 0x06093BCC, scale 1.5
constexpr sh2_saves SAVES_060981B0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06099482{11, 10, 9, 8, SH2_PR, SH2_MACL};  // the epilogue's first six words

// The beam kind (row 28): its action starters, per-frame hooks, input checks and motion modes.
constexpr uint32_t F_0609C66A = 0x0609C66Au;  // beam kind: reaction 184, back on the ground
constexpr uint32_t F_0609C69E = 0x0609C69Eu;  // beam kind: action 161 (motion mode 26)
constexpr uint32_t F_0609C6D0 = 0x0609C6D0u;  // beam kind: action 176 (motion mode 27)
constexpr uint32_t F_0609C6F2 = 0x0609C6F2u;  // beam kind: action 216 (motion mode 28)
constexpr uint32_t F_0609C734 = 0x0609C734u;  // beam kind: motion mode 17
constexpr uint32_t F_0609CA50 = 0x0609CA50u;  // beam kind: motion mode 26
constexpr uint32_t F_0609CFDE = 0x0609CFDEu;  // beam kind: motion mode 27
constexpr uint32_t F_0609D0E8 = 0x0609D0E8u;  // beam kind: motion mode 28
constexpr uint32_t F_0609D70E = 0x0609D70Eu;  // beam kind: movement input
constexpr uint32_t F_0609D8AA = 0x0609D8AAu;  // beam kind: attack input
constexpr uint32_t F_0609D9C6 = 0x0609D9C6u;  // beam kind: second attack input
constexpr uint32_t F_0609DA72 = 0x0609DA72u;  // beam kind: special-command check
constexpr sh2_saves SAVES_0609D70E{14};
constexpr sh2_saves SAVES_0609D8AA{14, 13, 12, SH2_PR};  // then the direction group's halfword
constexpr sh2_saves SAVES_0609D9C6{SH2_PR};              // then the held word's halfword
constexpr sh2_saves SAVES_0609DA72{14, 13, SH2_PR};
constexpr uint32_t F_0609DDFC = 0x0609DDFCu;  // beam kind: computer attack choice
constexpr sh2_saves SAVES_0609D0E8{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then the charge step
constexpr sh2_saves SAVES_0609DC2C{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0609DDFC{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then dH, toward, toward-down
constexpr uint32_t F_0609E278 = 0x0609E278u;                           // the effect sprite spawner
constexpr sh2_saves SAVES_0609C734{14, 13,       12,    11,
                                   10, SH2_MACL, SH2_PR};          // then the debris offset's halfword
constexpr sh2_saves SAVES_0609C9FE{14, 13, 12};                    // the defeat's last restores
constexpr sh2_saves SAVES_DEFEAT_FIRST{11, 10, SH2_MACL, SH2_PR};  // the defeat's first restores
constexpr sh2_saves SAVES_0609CA50{14, 13, 12, 11, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609CFDE{14, SH2_PR, SH2_MACL};
// The burst kind (row 13): its steps, input routines and projectile moves, the close-range control
// task and the animated effect sprite.
constexpr uint32_t F_0609A6EA = 0x0609A6EAu;     // row-13 kind: forward dash (action 23)
constexpr uint32_t F_0609A718 = 0x0609A718u;     // row-13 kind: back dash (action 24)
constexpr uint32_t F_0609A746 = 0x0609A746u;     // row-13 kind: depth-line change (action 50)
constexpr uint32_t F_0609A818 = 0x0609A818u;     // row-13 kind: charge (action 216, mode 28)
constexpr uint32_t F_0609A884 = 0x0609A884u;     // row-13 kind: low shot (action 168, mode 31)
constexpr uint32_t F_0609A8AC = 0x0609A8ACu;     // row-13 kind: volley for 16 points (action 218, mode 32)
constexpr uint32_t F_0609A8E2 = 0x0609A8E2u;     // row-13 kind: far blast for 32 points, variant 0
constexpr uint32_t F_0609A91C = 0x0609A91Cu;     // variant 1
constexpr uint32_t F_0609A970 = 0x0609A970u;     // variant 2
constexpr uint32_t F_0609A9AC = 0x0609A9ACu;     // row-13 kind: motion mode 26
constexpr uint32_t F_0609AB42 = 0x0609AB42u;     // row-13 kind: motion mode 27
constexpr uint32_t F_0609AD04 = 0x0609AD04u;     // row-13 kind: motion mode 16
constexpr uint32_t F_0609AF92 = 0x0609AF92u;     // row-13 kind: motion mode 28
constexpr uint32_t F_0609B226 = 0x0609B226u;     // row-13 kind: motion mode 29
constexpr uint32_t F_0609B4FC = 0x0609B4FCu;     // row-13 kind: motion mode 30
constexpr uint32_t F_0609B81C = 0x0609B81Cu;     // row-13 kind: motion mode 31
constexpr uint32_t F_0609B9A2 = 0x0609B9A2u;     // row-13 kind: motion mode 32
constexpr uint32_t F_0609BBEC = 0x0609BBECu;     // row-13 kind: motion mode 33
constexpr uint32_t F_0609BDA6 = 0x0609BDA6u;     // row-13 kind: movement input
constexpr uint32_t F_0609BEFA = 0x0609BEFAu;     // row-13 kind: attack input
constexpr uint32_t F_0609C086 = 0x0609C086u;     // row-13 kind: special-command check
constexpr sh2_saves SAVES_0609BD84{14, SH2_PR};  // the kind's steps
constexpr sh2_saves SAVES_0609BDA6{14};          // the movement input
constexpr sh2_saves SAVES_0609BEFA{14, 13, 12, 11, SH2_PR};  // then 8 bytes: directions, held word
constexpr sh2_saves SAVES_0609C086{14, 13, SH2_PR};
constexpr uint32_t F_0609C352 = 0x0609C352u;         // close-range control: the close-range decision
constexpr sh2_saves SAVES_0609C252{14, 13, SH2_PR};  // the close-range control task
constexpr sh2_saves SAVES_0609C352{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 8 bytes: toward+, toward
constexpr sh2_saves SAVES_0609B4FC{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then the piece counter
constexpr sh2_saves SAVES_0609B80E{14, 13, 12, 11, 10, 9};                       // the exit's restores
constexpr sh2_saves SAVES_0609B4F2{14, 13, 12, 11};  // the common exit's last pops
constexpr sh2_saves SAVES_0609B81C{14, 13, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609B9A4{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609BBEC{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609BBE6{14, 13};                        // mode 32's last restores
constexpr uint32_t F_0609E098 = 0x0609E098u;                       // the effect sprite's handler
constexpr sh2_saves SAVES_0609E278{14, 13, SH2_PR};                // the effect sprite's spawner
constexpr sh2_saves SAVES_0609E098{14, 13, 12, SH2_PR, SH2_MACL};  // the effect sprite's handler

// Named by the shared bodies of guest/common.
constexpr uint32_t F_0609D088 = 0x0609D088u;     // motion mode 27: the spawn
constexpr sh2_saves SAVES_0609C66A{14, SH2_PR};  // every starter's and hook's frame
constexpr uint32_t F_0609E0E8 = 0x0609E0E8u;     // its set-up (R2 = the record set-up, R4 = the sprite)
constexpr uint32_t F_0609E1DC = 0x0609E1DCu;     // its mirrored angle (R4 = the angle, R14 = the sprite)
constexpr uint32_t F_0609E1EA = 0x0609E1EAu;  // its screen test (R0 = the screen X, R5 = -64 - the widening)
constexpr uint32_t F_0609E24E = 0x0609E24Eu;  // its ending (R0 = the state, R13 = 0, R14 = the sprite)
constexpr uint32_t F_0609E282 =
    0x0609E282u;  // its record count (R3 = the count service, R13 = the description)
constexpr uint32_t F_0609E2AE = 0x0609E2AEu;  // its third clear (R3 = the clear, R13, R14 = the sprite)
constexpr uint32_t F_0609E2BE = 0x0609E2BEu;  // its fourth clear's return point: the copies
constexpr uint32_t F_0609E31C = 0x0609E31Cu;  // its last copies (R0 = 44, R13, R14)

constexpr uint32_t F_0609E106 = 0x0609E106u;  // the set-up from the frame timer on (R12 = 256, R13 = 0)
constexpr uint32_t F_0609E146 = 0x0609E146u;  // the first scale's division (R1 = the product, R12 = 256)
}  // namespace st042
