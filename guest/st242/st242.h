// Fixed addresses of the stage overlay ST242.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st242 {
// Module image: the file's 50,068 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A4394u;

// Data of the image.
constexpr uint32_t CLOSING_BASE = 0x06099792u;   // the closing scene's steps: base of their offsets
constexpr uint32_t CLOSING_STEPS = 0x0609979Cu;  // s16 x 12: offset of each closing-scene step
constexpr uint32_t COMMAND_BASE = 0x0609A050u;   // the scene commands: base of their offsets
constexpr uint32_t COMMAND_CASES = 0x0609A054u;  // s16 x 13: offset of scene commands 2..14
constexpr uint32_t MOTION_BASE = 0x060A084Eu;    // kind B's motion cases: base of their values
constexpr uint32_t MOTION_CASES = 0x060A0868u;   // s16 x 26: the case value of kind B's modes 17 to 42
constexpr uint32_t EMPTY = 0x060A31A8u;    // interpreted routine (R4 = the actor); also a list of longwords
constexpr uint32_t BG_NAME = 0x060A31B4u;  // NUL-terminated name of the background container
constexpr uint32_t SCREEN_NAME = 0x060A31BDu;  // NUL-terminated name of the file loaded to SCREEN
constexpr uint32_t SPRITE_NAME = 0x060A31C9u;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A3BE0u;     // the stage's message table
constexpr uint32_t COLOURS = 0x060A3C04u;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x060A3E04u;  // block GAME.BIN keeps with the sprite characters
constexpr uint32_t SUBTASKS = 0x060A4274u;     // u32 per sub-task number: its handler
constexpr uint32_t COLOURS_A1 = 0x060A4338u;   // 5 colours of set A for colour entry 0xD0
constexpr uint32_t COLOURS_B1 = 0x060A4342u;   // ... of set B
constexpr uint32_t COLOURS_A2 = 0x060A434Cu;   // 5 colours of set A for colour entry 0x2CA
constexpr uint32_t COLOURS_B2 = 0x060A4356u;   // ... of set B
constexpr uint32_t COLOURS_A3 = 0x060A4360u;   // 5 colours of set A for colour entry 0x3CA
constexpr uint32_t COLOURS_B3 = 0x060A436Au;   // ... of set B
constexpr uint32_t PLACEMENT = 0x060A4374u;    // block handed to GAME.BIN's system tasks

// Addresses outside the image.
constexpr uint32_t LOW_RESOURCE = 0x002CC000u;  // low work RAM: where resource 51 goes
constexpr uint32_t CHAR_DATA = 0x00258000u;     // low work RAM: where the characters' data is read
constexpr uint32_t SCREEN = 0x060F0000u;        // the screen record's load address
constexpr uint32_t BG_PART3 = 0x25E68000u;      // VRAM of the background's third image part

// Code addresses called or handed on.
constexpr uint32_t F_06098184 = 0x06098184u;  // the actor routine
constexpr uint32_t F_06099480 = 0x06099480u;  // the per-frame stage routine
constexpr uint32_t F_06099FD4 = 0x06099FD4u;  // one frame of a slot's scene command; R0 = the command
constexpr uint32_t F_0609A548 = 0x0609A548u;  // a kind's set-up routine
constexpr uint32_t F_0609A556 = 0x0609A556u;  // kind A: action 64, motion mode 26
constexpr uint32_t F_0609A582 = 0x0609A582u;  // kind A: action 23
constexpr uint32_t F_0609A5B4 = 0x0609A5B4u;  // kind A: action 24
constexpr uint32_t F_0609A5EE = 0x0609A5EEu;  // kind A: its reaction 184
constexpr uint32_t F_0609A622 = 0x0609A622u;  // kind A: action 161
constexpr uint32_t F_0609A6A4 = 0x0609A6A4u;  // kind A: action 216, the low rising attack
constexpr uint32_t F_0609A6EE = 0x0609A6EEu;  // kind A: action 217, the high rising attack
constexpr uint32_t F_0609A738 = 0x0609A738u;  // kind A: action 218, the short steered dash
constexpr uint32_t F_0609A770 = 0x0609A770u;  // kind A: action 219, the long steered dash
constexpr uint32_t F_0609A7A8 = 0x0609A7A8u;  // kind A: action 220
constexpr uint32_t F_0609A804 = 0x0609A804u;  // kind A: action 221, the afterimage dash
constexpr uint32_t F_0609A83A = 0x0609A83Au;  // kind A: action 225
constexpr uint32_t F_0609A87C = 0x0609A87Cu;  // kind A: action 222, the blast attack (32 points)
constexpr uint32_t F_0609A8B6 = 0x0609A8B6u;  // kind A: action 223, the charged burst (64 points)
constexpr uint32_t F_0609A924 = 0x0609A924u;  // kind A: motion mode 26, the transformation
constexpr uint32_t F_0609AC1E = 0x0609AC1Eu;  // kind A: motion mode 27, the rising attack
constexpr uint32_t F_0609AD24 = 0x0609AD24u;  // kind A: motion mode 28, the steered dash
constexpr uint32_t F_0609AE00 = 0x0609AE00u;  // kind A: motion mode 30, the afterimage dash
constexpr uint32_t F_0609AF00 = 0x0609AF00u;  // kind A: motion mode 31 (GAME.BIN's routine)
constexpr uint32_t F_0609AF82 = 0x0609AF82u;  // kind A: motion mode 32, the blast attack
constexpr uint32_t F_0609B280 = 0x0609B280u;  // kind A: motion mode 33, the charged burst
constexpr uint32_t F_0609B5C0 = 0x0609B5C0u;  // kind A: the charged burst's ring of sixteen objects
constexpr uint32_t F_0609BC18 = 0x0609BC18u;  // a kind's command update
constexpr uint32_t F_0609BC7E = 0x0609BC7Eu;  // kind A: the move check
constexpr uint32_t F_0609BE3A = 0x0609BE3Au;  // kind A: the ground attack check
constexpr uint32_t F_0609BFE2 = 0x0609BFE2u;  // kind A: the air attack check
constexpr uint32_t F_0609C068 = 0x0609C068u;  // kind A: the special-move check
constexpr uint32_t F_0609C27A = 0x0609C27Au;  // kind A: the reduced special-move check
constexpr uint32_t F_0609C390 = 0x0609C390u;  // a kind's check dispatcher
constexpr uint32_t F_0609C3F6 = 0x0609C3F6u;  // a kind's motion step
constexpr uint32_t F_0609C49C = 0x0609C49Cu;  // a kind's reaction step
constexpr uint32_t F_0609CC10 = 0x0609CC10u;  // a kind's set-up routine
constexpr uint32_t F_0609CC1E = 0x0609CC1Eu;  // kind B: action 23, the dash
constexpr uint32_t F_0609CC50 = 0x0609CC50u;  // kind B: action 24, the back dash
constexpr uint32_t F_0609CC82 = 0x0609CC82u;  // kind B: its reaction 184
constexpr uint32_t F_0609CCB6 = 0x0609CCB6u;  // kind B: action 57, the recharge
constexpr uint32_t F_0609CCE2 = 0x0609CCE2u;  // kind B: action 160 (32 points)
constexpr uint32_t F_0609CD50 = 0x0609CD50u;  // kind B: action 161 (32 points)
constexpr uint32_t F_0609CD94 = 0x0609CD94u;  // kind B: action 162
constexpr uint32_t F_0609CDCA = 0x0609CDCAu;  // kind B: action 163 (16 points)
constexpr uint32_t F_0609CE38 = 0x0609CE38u;  // kind B: action 168
constexpr uint32_t F_0609CF12 = 0x0609CF12u;  // kind B: action 177 (16 points)
constexpr uint32_t F_0609CF42 = 0x0609CF42u;  // kind B: action 178 (4 points)
constexpr uint32_t F_0609CF9E = 0x0609CF9Eu;  // kind B: action 56
constexpr uint32_t F_0609CFE4 = 0x0609CFE4u;  // kind B: action 216, variant 0
constexpr uint32_t F_0609D014 = 0x0609D014u;  // kind B: action 216, variant 1
constexpr uint32_t F_0609D046 = 0x0609D046u;  // kind B: action 216, variant 2
constexpr uint32_t F_0609D078 = 0x0609D078u;  // kind B: action 218 at 8.0
constexpr uint32_t F_0609D0AA = 0x0609D0AAu;  // kind B: action 218 at 16.0
constexpr uint32_t F_0609D0DC = 0x0609D0DCu;  // kind B: action 220 (64 points)
constexpr uint32_t F_0609D134 = 0x0609D134u;  // kind B: action 224, first speeds
constexpr uint32_t F_0609D16C = 0x0609D16Cu;  // kind B: action 224, second speeds
constexpr uint32_t F_0609D1A2 = 0x0609D1A2u;  // kind B: the final sequence
constexpr uint32_t F_0609D784 = 0x0609D784u;  // kind B: the mode-18 jump's end
constexpr uint32_t F_0609D7E8 = 0x0609D7E8u;  // kind B: the point recharge
constexpr uint32_t F_0609D9DC = 0x0609D9DCu;  // kind B: the volley
constexpr uint32_t F_0609E18E = 0x0609E18Eu;  // kind B: the charged beam
constexpr uint32_t F_0609E440 = 0x0609E440u;  // kind B: the double burst
constexpr uint32_t F_0609E604 = 0x0609E604u;  // kind B: the travelling ground beam
constexpr uint32_t F_0609E978 = 0x0609E978u;  // kind B: the ground stomp
constexpr uint32_t F_0609EA8A = 0x0609EA8Au;  // kind B: the air beam
constexpr uint32_t F_0609EC58 = 0x0609EC58u;  // kind B: the air shot
constexpr uint32_t F_0609EEA8 = 0x0609EEA8u;  // kind B: the charged shot
constexpr uint32_t F_0609F260 = 0x0609F260u;  // kind B: the spray shot
constexpr uint32_t F_0609F4A0 = 0x0609F4A0u;  // kind B: the flight
constexpr uint32_t F_0609F726 = 0x0609F726u;  // kind B: the hop back
constexpr uint32_t F_0609CE94 = 0x0609CE94u;  // kind B: the charged shot's setter
constexpr uint32_t F_0609CED4 = 0x0609CED4u;  // kind B: the spray shot's setter
constexpr uint32_t F_0609CF72 = 0x0609CF72u;  // kind B: the flight's setter
constexpr uint32_t F_0609F766 = 0x0609F766u;  // kind B: the distant strike
constexpr uint32_t F_0609FA18 = 0x0609FA18u;  // kind B: the stream attack
constexpr uint32_t F_0609FB8C = 0x0609FB8Cu;  // kind B: the beam
constexpr uint32_t F_0609FE18 = 0x0609FE18u;  // kind B: the dive
constexpr uint32_t F_0609FFA8 = 0x0609FFA8u;  // a kind's command update
constexpr uint32_t F_060A0006 = 0x060A0006u;  // kind B: the movement check
constexpr uint32_t F_060A01BC = 0x060A01BCu;  // kind B: the ground-attack check
constexpr uint32_t F_060A0358 = 0x060A0358u;  // kind B: the air-attack check
constexpr uint32_t F_060A0404 = 0x060A0404u;  // kind B: the command check
constexpr uint32_t F_060A05E0 = 0x060A05E0u;  // kind B: the second command check
constexpr uint32_t F_060A06E0 = 0x060A06E0u;  // a kind's check dispatcher
constexpr uint32_t F_060A074A = 0x060A074Au;  // a kind's motion step
constexpr uint32_t F_060A09B4 = 0x060A09B4u;  // a kind's reaction step
constexpr uint32_t F_060A0A12 = 0x060A0A12u;  // kind B: the computer-control task
constexpr uint32_t F_060A0B68 = 0x060A0B68u;  // kind B: the control's ground attack choice
constexpr uint32_t F_060A0C7E = 0x060A0C7Eu;  //   its rest, from the random number in R0
constexpr uint32_t F_060A104E = 0x060A104Eu;  // kind B: the control's air attack choice
constexpr uint32_t F_060A1248 = 0x060A1248u;  // a kind's set-up routine
constexpr uint32_t F_060A1282 = 0x060A1282u;  // the fighter: action 23, 6.0
constexpr uint32_t F_060A12B4 = 0x060A12B4u;  // the fighter: action 52, mode 27
constexpr uint32_t F_060A12E6 = 0x060A12E6u;  // the fighter: action 24, -6.0
constexpr uint32_t F_060A1318 = 0x060A1318u;  // the fighter: reaction 184 (action 184, mode 2)
constexpr uint32_t F_060A134C = 0x060A134Cu;  // the fighter: action 161, mode 28
constexpr uint32_t F_060A13A4 = 0x060A13A4u;  // the fighter: action 216, the rise
constexpr uint32_t F_060A13E8 = 0x060A13E8u;  // the fighter: action 217, the high rise
constexpr uint32_t F_060A142C = 0x060A142Cu;  // the fighter: action 218, the dash
constexpr uint32_t F_060A1464 = 0x060A1464u;  // the fighter: action 219, the long dash
constexpr uint32_t F_060A149C = 0x060A149Cu;  // the fighter: action 220, the circling move
constexpr uint32_t F_060A1542 = 0x060A1542u;  // the fighter: action 221, mode 32
constexpr uint32_t F_060A1574 = 0x060A1574u;  // the fighter: action 224, the jump
constexpr uint32_t F_060A1614 = 0x060A1614u;  // the fighter: motion mode 26
constexpr uint32_t F_060A15B0 = 0x060A15B0u;  // the fighter: action 225, the dive (motion mode 34)
constexpr uint32_t F_060A190E = 0x060A190Eu;  // the fighter: motion mode 27
constexpr uint32_t F_060A196E = 0x060A196Eu;  // the fighter: motion mode 28
constexpr uint32_t F_060A1C74 = 0x060A1C74u;  // the fighter: motion mode 29
constexpr uint32_t F_060A1F7C = 0x060A1F7Cu;  // the fighter: motion mode 30
constexpr uint32_t F_060A202E = 0x060A202Eu;  // the fighter: motion mode 31
constexpr uint32_t F_060A2112 = 0x060A2112u;  // the fighter: motion mode 32
constexpr uint32_t F_060A2178 = 0x060A2178u;  // the fighter: motion mode 33
constexpr uint32_t F_060A220C = 0x060A220Cu;  // the fighter: motion mode 34
constexpr uint32_t F_060A22CA = 0x060A22CAu;  // a kind's command update
constexpr uint32_t F_060A2310 = 0x060A2310u;  // the fighter: the movement check
constexpr uint32_t F_060A24BE = 0x060A24BEu;  // the fighter: the attack check
constexpr uint32_t F_060A2660 = 0x060A2660u;  // the fighter: command check B
constexpr uint32_t F_060A271A = 0x060A271Au;  // the fighter: command check A
constexpr uint32_t F_060A28B6 = 0x060A28B6u;  // the fighter: command check C
constexpr uint32_t F_060A29DA = 0x060A29DAu;  // a kind's check dispatcher
constexpr uint32_t F_060A2A50 = 0x060A2A50u;  // a kind's motion step
constexpr uint32_t F_060A2B04 = 0x060A2B04u;  // a kind's reaction step
constexpr uint32_t F_060A2B58 = 0x060A2B58u;  // the fighter's computer-control task
constexpr uint32_t F_060A2C64 = 0x060A2C64u;  // the task's decisions

// Saves lists.
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};     // the entry (R4 pushed below them)
constexpr sh2_saves SAVES_06099480{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the frame routine (3 locals below)
constexpr sh2_saves SAVES_06099FD4{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the scene commands (the role below)
constexpr sh2_saves SAVES_0609A924{14, 13, 12, 11, 10, 9, SH2_PR};     // kind A's transformation
constexpr sh2_saves SAVES_0609AF82{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the blast (a word below)
constexpr sh2_saves SAVES_0609B280{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the charged burst
constexpr sh2_saves SAVES_0609BC18{14, 13, SH2_PR};  // kind A's command recognisers
constexpr sh2_saves SAVES_0609BE3A{14, SH2_PR};      // the kinds' attack and special-move checks
constexpr sh2_saves SAVES_0609D7E8{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // kind B's recharge
constexpr sh2_saves SAVES_0609E978{14, 13, SH2_PR, SH2_MACL};                    // kind B's stomp
constexpr sh2_saves SAVES_0609E604{14, 13, 12, 11, SH2_PR, SH2_MACL};            // kind B's ground beam
constexpr sh2_saves SAVES_0609EC58{14, 13, 12, SH2_PR, SH2_MACL};      // kind B's air shot (a word below)
constexpr sh2_saves SAVES_0609F766{14, 13, 12, SH2_PR};                // kind B's distant strike
constexpr sh2_saves SAVES_0609FB8C{14, 13, 12, SH2_PR};                // kind B's beam
constexpr sh2_saves SAVES_0609FE18{14, 13, 12, SH2_PR, SH2_MACL};      // kind B's dive
constexpr sh2_saves SAVES_060A0A12{14, 13, 12, 11, SH2_PR};            // kind B's control task
constexpr sh2_saves SAVES_060A0B68{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its ground choice (8 bytes below)
constexpr sh2_saves SAVES_0609EBF0{14, 13, SH2_PR};  // what the beam's landing exit pops after MACL
constexpr sh2_saves SAVES_060A104E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // kind B's air choice
constexpr sh2_saves SAVES_060A074A{14, 13, 12, 11, 10, SH2_PR};        // kind B's motion step
constexpr sh2_saves SAVES_060A1256{14, SH2_PR};  // the fighter's action setters, checks and steps
constexpr sh2_saves SAVES_060A1614{14, 13, 12, 11, 10, 9, SH2_PR};  // the fighter's motion mode 26
constexpr sh2_saves SAVES_060A190E{14, SH2_PR};  // the fighter's motion modes 27, 31 (a word below) and 34
constexpr sh2_saves SAVES_060A196E{14, 13, 12, SH2_PR, SH2_MACL};      // the fighter's motion mode 28
constexpr sh2_saves SAVES_060A1C74{14, 13, 12, 11, SH2_PR, SH2_MACL};  // its mode 29 (two words below)
constexpr sh2_saves SAVES_060A22CA{14, 13, SH2_PR};                    // the fighter's command recognisers
constexpr sh2_saves SAVES_060A24BE{14, 13, 12, 11, SH2_PR};  // the fighter's attack check (a local below)
constexpr sh2_saves SAVES_060A2660{14, 13, 12, SH2_PR};      // its command checks (A: 3 locals, C: 1)
constexpr sh2_saves SAVES_060A2B58{14, 13, 12, SH2_PR};      // the fighter's control task
constexpr sh2_saves SAVES_060A2C64{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its decisions (a word below)

// Named by the shared bodies of guest/common.
constexpr uint32_t F_0609820C = 0x0609820Cu;  // the set-up switch (each stage's own table)
constexpr uint32_t F_0609864E = 0x0609864Eu;  // the per-frame step (each stage's own table)
constexpr uint32_t F_06098DB8 = 0x06098DB8u;  // the motion switch (each stage's own table)
constexpr uint32_t F_06099482 =
    0x06099482u;  // the per-frame stage routine past its first push (each stage's own)
constexpr uint32_t SETUP_BASE = 0x06098274u;   // a set-up case = this + its displacement
constexpr uint32_t SETUP_CASES = 0x06098284u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x06098840u;     // a per-frame case = this + its displacement
constexpr uint32_t PRE_CASES = 0x06098844u;    // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098DC0u;    // a motion case = this + its displacement
constexpr uint32_t STEP_CASES = 0x06098DD0u;   // s16 x 84: motion case of each kind, from STEP_BASE
constexpr sh2_saves SAVES_06098184{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
constexpr sh2_saves SAVES_0609941C{10, 9, 8, SH2_PR, SH2_MACL};  // popped before the removal's last jump
}  // namespace st242
