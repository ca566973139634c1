// Fixed addresses of the stage overlay ST101.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st101 {
// Module image: the file's 39,528 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A1A68u;

// The actor routine's kind tables (s16 offsets, one per kind) and the bases their offsets count from.
constexpr uint32_t SETUP_BASE = 0x06098328u;
constexpr uint32_t SETUP_CASES = 0x06098338u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x060988F4u;
constexpr uint32_t PRE_CASES = 0x060988F8u;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098E74u;
constexpr uint32_t STEP_CASES = 0x06098E84u;  // s16 x 84: motion case of each kind, from STEP_BASE

// The stage entry's data (past the translated code).
constexpr uint32_t EMPTY_STEP = 0x060A0D1Cu;   // interpreted routine of the kind cases; also the event script
constexpr uint32_t BG_NAME = 0x060A1064u;      // NUL-terminated name of the background container
constexpr uint32_t MAP_NAME = 0x060A106Du;     // NUL-terminated name of the screen set-up record's file
constexpr uint32_t SPRITE_NAME = 0x060A1079u;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A10A4u;     // the stage's message table
constexpr uint32_t COLOURS = 0x060A10ACu;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x060A12ACu;  // the table GAME.BIN keeps at 0x060958E4
constexpr uint32_t SUBTASKS = 0x060A177Cu;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x060A1838u;    // list handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN_FILE = 0x060F0000u;  // where the screen set-up record is loaded
constexpr uint32_t BG_VRAM = 0x25E55000u;      // where the background's third image part goes

// The frame hook's end of the stage: the camera X that ends it (16.16), the event step from which an
// empty field of actor slots 8 to 31 ends it, and the flags set past difficulty 0.
constexpr int32_t END_X = 0x0EC00000;
constexpr int8_t END_STEP = 4;

constexpr uint32_t F_06098000 = 0x06098000u;  // the stage entry
constexpr uint32_t F_06098238 = 0x06098238u;  // the actor routine
constexpr uint32_t F_0609944C = 0x0609944Cu;  // the actor routine's sprite placement
constexpr uint32_t F_060994A0 = 0x060994A0u;  // the actor routine's state advance
constexpr uint32_t F_060994D0 = 0x060994D0u;  // the actor routine's removal
constexpr uint32_t F_060994FE = 0x060994FEu;  // the actor routine's last pops, on to R2
constexpr uint32_t F_06099534 = 0x06099534u;  // the stage's frame hook
constexpr uint32_t F_060995CC = 0x060995CCu;  // an event actor turned toward its target X
constexpr uint32_t F_0609964C = 0x0609964Cu;  // kind of set-up case 226: set-up (parameters 0609358C)
constexpr uint32_t F_0609965A = 0x0609965Au;  // fighter kind A: action 23, the run
constexpr uint32_t F_06099690 = 0x06099690u;  // fighter kind A: action 24, the hop back
constexpr uint32_t F_060996CA = 0x060996CAu;  // fighter kind A: idle action 32
constexpr uint32_t F_060996FC = 0x060996FCu;  // fighter kind A: idle action 11
constexpr uint32_t F_06099728 = 0x06099728u;  // fighter kind A: idle action 64
constexpr uint32_t F_06099754 = 0x06099754u;  // fighter kind A: action 184, its own reaction
constexpr uint32_t F_060997B4 = 0x060997B4u;  // fighter kind A: action 168
constexpr uint32_t F_060997EC = 0x060997ECu;  // fighter kind A: action 171
constexpr uint32_t F_06099824 = 0x06099824u;  // fighter kind A: action 169
constexpr uint32_t F_06099862 = 0x06099862u;  // fighter kind A: action 216, the dash command's move
constexpr uint32_t F_06099898 = 0x06099898u;  // fighter kind A: motion mode 26
constexpr uint32_t F_0609990C = 0x0609990Cu;  // fighter kind A: motion mode 27
constexpr uint32_t F_06099942 = 0x06099942u;  // fighter kind A: motion mode 28
constexpr uint32_t F_060999A4 = 0x060999A4u;  // fighter kind A: motion mode 29
constexpr uint32_t F_060999E2 = 0x060999E2u;  // fighter kind A: command recognisers
constexpr uint32_t F_06099A04 = 0x06099A04u;  // fighter kind A: movement check
constexpr uint32_t F_06099AF0 = 0x06099AF0u;  // fighter kind A: the lowered turn's tail (R14 popped)
constexpr uint32_t F_06099B90 = 0x06099B90u;  // fighter kind A: ground moves; R0 = 1 when started
constexpr uint32_t F_06099D1C = 0x06099D1Cu;  // fighter kind A: air attacks; R0 = 1 when started
constexpr uint32_t F_06099D8E = 0x06099D8Eu;  // fighter kind A: the dash command; R0 = 1 when started
constexpr uint32_t F_06099DF4 = 0x06099DF4u;  // fighter kind A: check step
constexpr uint32_t F_06099EC0 = 0x06099EC0u;  // fighter kind A: motion step
constexpr uint32_t F_06099F1E = 0x06099F1Eu;  // fighter kind A: reaction step
constexpr uint32_t F_06099FBE = 0x06099FBEu;  // the computer-control task with walk-in and retreat
constexpr uint32_t F_0609A4DC = 0x0609A4DCu;  // the control task's attack choice
constexpr uint32_t F_0609A814 = 0x0609A814u;  // kind of set-up case 648: set-up (parameters 06093F4C)
constexpr uint32_t F_0609A822 = 0x0609A822u;  // fighter kind B: action 23, the dash
constexpr uint32_t F_0609A854 = 0x0609A854u;  // fighter kind B: action 24, the back-step
constexpr uint32_t F_0609A886 = 0x0609A886u;  // fighter kind B: action 184, its own reaction
constexpr uint32_t F_0609A8BA = 0x0609A8BAu;  // fighter kind B: action 216
constexpr uint32_t F_0609A900 = 0x0609A900u;  // fighter kind B: action 217
constexpr uint32_t F_0609A984 = 0x0609A984u;  // fighter kind B: action 218
constexpr uint32_t F_0609A9B6 = 0x0609A9B6u;  // fighter kind B: action 219
constexpr uint32_t F_0609A9E8 = 0x0609A9E8u;  // fighter kind B: action 220
constexpr uint32_t F_0609AA14 = 0x0609AA14u;  // fighter kind B: action 221 when 64 points are spent
constexpr uint32_t F_0609AA4A = 0x0609AA4Au;  // fighter kind B: motion mode 26
constexpr uint32_t F_0609AB58 = 0x0609AB58u;  // fighter kind B: motion mode 27
constexpr uint32_t F_0609AC3C = 0x0609AC3Cu;  // fighter kind B: motion mode 28
constexpr uint32_t F_0609AD24 = 0x0609AD24u;  // fighter kind B: motion mode 29
constexpr uint32_t F_0609AD60 = 0x0609AD60u;  // fighter kind B: mode 29's exit (R8 to R14 popped, on to R2)
constexpr uint32_t F_0609B014 = 0x0609B014u;  // fighter kind B: command recognisers
constexpr uint32_t F_0609B062 = 0x0609B062u;  // fighter kind B: movement input
constexpr uint32_t F_0609B222 = 0x0609B222u;  // fighter kind B: ground attacks; R0 = 1 when started
constexpr uint32_t F_0609B3BA = 0x0609B3BAu;  // fighter kind B: air attacks; R0 = 1 when started
constexpr uint32_t F_0609B440 = 0x0609B440u;  // fighter kind B: special commands; R0 = 1 when taken
constexpr uint32_t F_0609B5F0 = 0x0609B5F0u;  // fighter kind B: check step
constexpr uint32_t F_0609B65E = 0x0609B65Eu;  // fighter kind B: motion step
constexpr uint32_t F_0609B6BC = 0x0609B6BCu;  // fighter kind B: reaction step
constexpr uint32_t F_0609B70E = 0x0609B70Eu;  // fighter kind B: the computer-control task
constexpr uint32_t F_0609B838 = 0x0609B838u;  // fighter kind B: the control task's attack choice
constexpr uint32_t F_0609BE58 = 0x0609BE58u;  // set-up case 276 (parameters 0609364C, scale 1.5)
constexpr uint32_t F_0609BE66 = 0x0609BE66u;  // fighter kind C: action 23, the dash
constexpr uint32_t F_0609BE98 = 0x0609BE98u;  // fighter kind C: action 24, the back-step
constexpr uint32_t F_0609BEC6 = 0x0609BEC6u;  // fighter kind C: action 184, its own reaction
constexpr uint32_t F_0609BEFA = 0x0609BEFAu;  // fighter kind C: action 168
constexpr uint32_t F_0609BF32 = 0x0609BF32u;  // fighter kind C: action 217
constexpr uint32_t F_0609BF64 = 0x0609BF64u;  // fighter kind C: action 216
constexpr uint32_t F_0609BFC4 = 0x0609BFC4u;  // fighter kind C: action 219
constexpr uint32_t F_0609BFF4 =
    0x0609BFF4u;  // fighter kind C: the setters' tail (R14 and PR popped, on to the facing)
constexpr uint32_t F_0609BFFC = 0x0609BFFCu;  // fighter kind C: action 218
constexpr uint32_t F_0609C034 = 0x0609C034u;  // fighter kind C: action 221
constexpr uint32_t F_0609C06C = 0x0609C06Cu;  // fighter kind C: action 220
constexpr uint32_t F_0609C0A4 = 0x0609C0A4u;  // fighter kind C: action 222 when 64 points are spent
constexpr uint32_t F_0609C0DE = 0x0609C0DEu;  // fighter kind C: motion mode 26
constexpr uint32_t F_0609C1C0 = 0x0609C1C0u;  // fighter kind C: motion mode 27
constexpr uint32_t F_0609C2DC = 0x0609C2DCu;  // fighter kind C: motion mode 28
constexpr uint32_t F_0609C40E = 0x0609C40Eu;  // fighter kind C: motion mode 29
constexpr uint32_t F_0609C524 = 0x0609C524u;  // fighter kind C: motion mode 30
constexpr uint32_t F_0609C6A8 = 0x0609C6A8u;  // fighter kind C: command recognisers
constexpr uint32_t F_0609C6EE = 0x0609C6EEu;  // fighter kind C: movement check
constexpr uint32_t F_0609C89C = 0x0609C89Cu;  // fighter kind C: ground attacks; R0 = 1 when started
constexpr uint32_t F_0609CA0E = 0x0609CA0Eu;  // fighter kind C: air attacks; R0 = 1 when started
constexpr uint32_t F_0609CAA4 = 0x0609CAA4u;  // fighter kind C: special commands; R0 = 1 when taken
constexpr uint32_t F_0609CBDC = 0x0609CBDCu;  // fighter kind C: check step
constexpr uint32_t F_0609CC40 = 0x0609CC40u;  // fighter kind C: motion step
constexpr uint32_t F_0609CD10 = 0x0609CD10u;  // fighter kind C: reaction step
constexpr uint32_t F_0609CE6C = 0x0609CE6Cu;  // fighter kind C: the control task's attack choice
constexpr uint32_t F_0609D280 = 0x0609D280u;  // kind of set-up case 578: set-up (parameters 06093C4C)
constexpr uint32_t F_0609D28E = 0x0609D28Eu;  // the flying kind: action 23, the dash
constexpr uint32_t F_0609D2C0 = 0x0609D2C0u;  // the flying kind: action 24
constexpr uint32_t F_0609D2EC = 0x0609D2ECu;  // the flying kind: action 184, its own reaction
constexpr uint32_t F_0609D320 = 0x0609D320u;  // the flying kind: action 161, the running attack
constexpr uint32_t F_0609D364 = 0x0609D364u;  // the flying kind: action 176, the diagonal dive
constexpr uint32_t F_0609D39A = 0x0609D39Au;  // the flying kind: action 177, the straight dive
constexpr uint32_t F_0609D400 = 0x0609D400u;  // the flying kind: action 178, the hover
constexpr uint32_t F_0609D44A = 0x0609D44Au;  // the flying kind: action 216, the leap
constexpr uint32_t F_0609D490 = 0x0609D490u;  // the flying kind: action 217, the leap
constexpr uint32_t F_0609D4C8 =
    0x0609D4C8u;  // the flying kind: action 216's accelerations (R0 = 148, R3 = the X one)
constexpr uint32_t F_0609D4D6 = 0x0609D4D6u;  // the flying kind: action 223, the flight
constexpr uint32_t F_0609D508 = 0x0609D508u;  // the flying kind: action 224, the flight
constexpr uint32_t F_0609D574 = 0x0609D574u;  // the flying kind: the vanishing effect at its place
constexpr uint32_t F_0609D5C0 = 0x0609D5C0u;  // the vanishing effect: its request's end
constexpr uint32_t F_0609D5C8 = 0x0609D5C8u;  // the flying kind: the warp to the camera - 192.0
constexpr uint32_t F_0609D604 = 0x0609D604u;  // the flying kind: the warp to the camera
constexpr uint32_t F_0609D63C = 0x0609D63Cu;  // the flying kind: the warp to the camera + 192.0
constexpr uint32_t F_0609D678 = 0x0609D678u;  // the flying kind: motion mode 26, the arc
constexpr uint32_t F_0609D6F8 = 0x0609D6F8u;  // the flying kind: motion mode 27, the rise
constexpr uint32_t F_0609D7AC = 0x0609D7ACu;  // the flying kind: motion mode 28, the hover
constexpr uint32_t F_0609D86A = 0x0609D86Au;  // flying fighter: command recognisers
constexpr uint32_t F_0609D8E4 = 0x0609D8E4u;  // the flying kind: movement input
constexpr uint32_t F_0609DA2C = 0x0609DA2Cu;  // the flying kind: ground attack check; R0 = 1 when started
constexpr uint32_t F_0609DBC2 = 0x0609DBC2u;  // the flying kind: air attack check
constexpr uint32_t F_0609DC18 =
    0x0609DC18u;  // the flying kind: ground special-move check; R0 = 1 when started
constexpr uint32_t F_0609DDB4 =
    0x0609DDB4u;  // the flying kind: short special-move check; R0 = 1 when started
constexpr uint32_t F_0609DE5E = 0x0609DE5Eu;  // flying fighter: check step
constexpr uint32_t F_0609DEC4 = 0x0609DEC4u;  // flying fighter: motion step
constexpr uint32_t F_0609DF56 = 0x0609DF56u;  // flying fighter: reaction step
constexpr uint32_t F_0609E186 = 0x0609E186u;  // the flying kind: the control task's attack choice
constexpr uint32_t F_0609E4FC = 0x0609E4FCu;  // the vanishing effect: its handler
constexpr uint32_t F_0609E6BE = 0x0609E6BEu;  // the vanishing effect: its spawner from an effect request
constexpr uint32_t F_0609E7C0 = 0x0609E7C0u;  // kind of set-up case 508: set-up
constexpr uint32_t F_0609E800 = 0x0609E800u;  // kind of case 642: command recognisers
constexpr uint32_t F_0609E9C8 = 0x0609E9C8u;  // kind of case 672: check step
constexpr uint32_t F_0609E9FE = 0x0609E9FEu;  // kind of case 672: motion step
constexpr uint32_t F_0609EA44 = 0x0609EA44u;  // kind of case 642: reaction step
constexpr uint32_t F_0609EEE0 = 0x0609EEE0u;  // kind of set-up case 518: set-up
constexpr uint32_t F_0609EFF6 = 0x0609EFF6u;  // kind of case 658: command recognisers
constexpr uint32_t F_0609F1E8 = 0x0609F1E8u;  // kind of case 688: check step
constexpr uint32_t F_0609F21E = 0x0609F21Eu;  // kind of case 688: motion step
constexpr uint32_t F_0609F26C = 0x0609F26Cu;  // kind of case 658: reaction step
constexpr uint32_t F_0609F708 = 0x0609F708u;  // kind of set-up case 528: set-up
constexpr uint32_t F_0609F748 = 0x0609F748u;  // kind of case 674: command recognisers
constexpr uint32_t F_0609F910 = 0x0609F910u;  // kind of case 704: check step
constexpr uint32_t F_0609F946 = 0x0609F946u;  // kind of case 704: motion step
constexpr uint32_t F_0609F98C = 0x0609F98Cu;  // kind of case 674: reaction step
constexpr uint32_t F_0609FE28 = 0x0609FE28u;  // kind of set-up case 538: set-up
constexpr uint32_t F_0609FF02 = 0x0609FF02u;  // kind of case 690: command recognisers
constexpr uint32_t F_060A00DA = 0x060A00DAu;  // kind of case 720: check step
constexpr uint32_t F_060A0110 = 0x060A0110u;  // kind of case 720: motion step
constexpr uint32_t F_060A0160 = 0x060A0160u;  // kind of case 690: reaction step
constexpr uint32_t F_060A05FC = 0x060A05FCu;  // kind of set-up case 548: set-up
constexpr uint32_t F_060A063C = 0x060A063Cu;  // kind of case 706: command recognisers
constexpr uint32_t F_060A0804 = 0x060A0804u;  // kind of case 736: check step
constexpr uint32_t F_060A083A = 0x060A083Au;  // kind of case 736: motion step
constexpr uint32_t F_060A0880 = 0x060A0880u;  // kind of case 706: reaction step

constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};  // then the load buffer's word
constexpr sh2_saves SAVES_06098238{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609948E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // past MACL
constexpr sh2_saves SAVES_0609965A{14, SH2_PR};  // every starter of the kind's own actions
constexpr sh2_saves SAVES_060999E2{14, SH2_PR};
constexpr sh2_saves SAVES_06099B90{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_06099D1C{SH2_PR};  // and one stack word, the held word
constexpr sh2_saves SAVES_06099D8E{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06099DF4{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06099EC0{14, SH2_PR};  // also the reaction step
constexpr sh2_saves SAVES_0609A822{14, SH2_PR};  // every action setter of fighter kind B
constexpr sh2_saves SAVES_0609AB58{14, SH2_PR};  // the slides
constexpr sh2_saves SAVES_0609AD24{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and one stack word
constexpr sh2_saves SAVES_0609B014{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609B222{14, 13, 12, 11, SH2_PR};  // and one stack word
constexpr sh2_saves SAVES_0609B3BA{SH2_PR};                  // and one stack word
constexpr sh2_saves SAVES_0609B440{14, 13, 12, SH2_PR};      // and four stack longs
constexpr sh2_saves SAVES_0609B6BC{14, SH2_PR};              // also the check and motion steps
constexpr sh2_saves SAVES_0609B70E{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609B838{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 2 locals
constexpr sh2_saves SAVES_0609BE66{14, SH2_PR};                // every action setter of fighter kind C
constexpr sh2_saves SAVES_0609C0DE{14, SH2_PR};                // its travelling modes
constexpr sh2_saves SAVES_0609C1C0{14, 13, SH2_PR, SH2_MACL};  // its object modes
constexpr sh2_saves SAVES_0609C6A8{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609C6EE{14};
constexpr sh2_saves SAVES_0609C89C{14, 13, 12, 11, SH2_PR};  // and one stack word
constexpr sh2_saves SAVES_0609CA0E{SH2_PR};                  // and one stack word
constexpr sh2_saves SAVES_0609CAA4{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609CBDC{14, SH2_PR};                        // also the motion step
constexpr sh2_saves SAVES_0609CE6C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 2 locals
constexpr sh2_saves SAVES_0609E4FC{14, 13, 12, SH2_PR, SH2_MACL};      // the vanishing effect's handler
constexpr sh2_saves SAVES_0609E6BE{14, 13, SH2_PR};                    // its spawner
constexpr sh2_saves SAVES_0609D28E{14, SH2_PR};                        // every setter of the flying kind
constexpr sh2_saves SAVES_0609D86A{14, 13, SH2_PR};  // the flying kind's recognisers (exit 0609D8A0)
constexpr sh2_saves SAVES_0609D5C8{14, SH2_PR};      // the flying kind's warps
constexpr sh2_saves SAVES_0609DBC2{SH2_PR};          // its air-attack check
constexpr sh2_saves SAVES_0609DC18{14, 13, 12, 11, 9, SH2_PR};         // and four stack longs
constexpr sh2_saves SAVES_0609DDB4{14, 13, 12, SH2_PR};                // and one stack long
constexpr sh2_saves SAVES_0609DFA8{14, 13, 12, 11, 10, 9, SH2_PR};     // its control task
constexpr sh2_saves SAVES_0609E186{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and one stack long
constexpr sh2_saves SAVES_06099FBE{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the control task
constexpr sh2_saves SAVES_0609A166{14, 13, 12, 11, 10};                // what its exit tail pops
constexpr sh2_saves SAVES_0609A4DC{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 8 bytes of locals
constexpr sh2_saves SAVES_06099534{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_060995CC{14, 13, SH2_PR};

// Named by the shared bodies of guest/common.
constexpr uint32_t F_06099670 = 0x06099670u;  // fighter kind A: the run's stores after the resets
constexpr uint32_t F_06099770 = 0x06099770u;  // fighter kind A: action 184's stores after the action's
constexpr uint32_t F_060997F2 = 0x060997F2u;  // fighter kind A: action 171 at its call of R3
constexpr uint32_t F_06099866 = 0x06099866u;  // fighter kind A: the dash's first store
constexpr uint32_t F_0609996C = 0x0609996Cu;  // fighter kind A: motion mode 28's speed store
constexpr uint32_t F_06099A48 = 0x06099A48u;  // fighter kind A: the movement check from the attack rule
constexpr uint32_t F_06099B48 = 0x06099B48u;  // fighter kind A: the movement check's walk rule
constexpr uint32_t F_06099BCA = 0x06099BCAu;  // fighter kind A: the ground moves from the slot 3 test
constexpr uint32_t F_06099BE4 = 0x06099BE4u;  // fighter kind A: the ground moves from the slot 4 test
constexpr uint32_t F_06099C40 = 0x06099C40u;  // fighter kind A: the ground moves: button 4, none held
constexpr uint32_t F_06099C80 = 0x06099C80u;  // fighter kind A: the ground moves: action 161's box words
constexpr uint32_t F_06099CBE = 0x06099CBEu;  // fighter kind A: the ground moves: button 4, 0x20 held
constexpr uint32_t F_06099D26 = 0x06099D26u;  // fighter kind A: the air attacks' held word load
constexpr uint32_t F_06099D52 = 0x06099D52u;  // fighter kind A: the air attacks' action 177
constexpr uint32_t F_06099D98 = 0x06099D98u;  // fighter kind A: the dash command's slot 8 test
constexpr uint32_t F_06099D9C = 0x06099D9Cu;  // fighter kind A: the dash command's choice on T
constexpr uint32_t F_06099EC8 = 0x06099EC8u;  // fighter kind A: motion step from the mode's read
constexpr uint32_t F_06099F20 = 0x06099F20u;  // fighter kind A: reaction step past the push of R14
constexpr uint32_t F_0609A398 = 0x0609A398u;  // the walk-in task: the fight's ending (frame on, R13)
constexpr uint32_t F_0609A3CC = 0x0609A3CCu;  // the walk-in task: the retreat past its resets
constexpr uint32_t F_0609A488 = 0x0609A488u;  // the walk-in task: the retreat's turn test
constexpr uint32_t F_0609A698 = 0x0609A698u;  // the choice: difficulty 1's draw below 64.0
constexpr uint32_t F_0609A6FE = 0x0609A6FEu;  // the choice: the opponent's floor case (T)
constexpr uint32_t F_0609A770 = 0x0609A770u;  // the choice: the height cases (T: not the higher)
constexpr uint32_t F_0609A7A4 = 0x0609A7A4u;  // the choice: both in the air (R5)
}  // namespace st101
