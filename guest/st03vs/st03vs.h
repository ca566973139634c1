// Fixed addresses of the stage overlay ST03VS.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st03vs {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;

// The stage entry, the actor routine, the slot-6 kind and the event director.
constexpr uint32_t IMAGE_END = 0x060A0000u;    // the image range the module states
constexpr uint32_t EMPTY_STEP = 0x0609E70Cu;   // interpreted kind routine, also the first system task's list
constexpr uint32_t BG_NAME = 0x0609E718u;      // file name: background image container
constexpr uint32_t SCREEN_NAME = 0x0609E722u;  // file name: screen layout record
constexpr uint32_t MESSAGES = 0x0609EF74u;     // the stage's message table
constexpr uint32_t EXTRA_KINDS = 0x0609EFCCu;  // u32 x 5: kind numbers of the wave's extras
constexpr uint32_t EXTRA_WORDS = 0x0609EFE0u;  // s16 x 5: their spawn request halfwords +8
constexpr uint32_t SUBTASKS = 0x0609EFECu;     // the stage's sub-task handler table
constexpr uint32_t SCREEN = 0x060F0000u;       // where the screen layout record is loaded
constexpr uint32_t SETUP_CASES = 0x060982B4u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x060982A4u;
constexpr uint32_t PRE_CASES = 0x06098874u;  // s16 x 84: input case of each kind, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x06098870u;
constexpr uint32_t STEP_CASES = 0x06098E00u;  // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098DF0u;
constexpr uint32_t COMMAND_CASES = 0x06099D70u;  // s16 x 10: command step body of codes 2 to 11
constexpr uint32_t COMMAND_BASE = 0x06099D68u;
constexpr uint32_t F_060981B4 = 0x060981B4u;  // the actor routine
constexpr uint32_t F_0609820C = 0x0609820Cu;  // the actor routine: state 0, the set-up
constexpr uint32_t F_06099482 = 0x06099482u;  // pops R14, jumps to R2
constexpr uint32_t F_0609948E = 0x0609948Eu;  // pops R10 to R14, returns
constexpr uint32_t F_060994B0 = 0x060994B0u;  // the extras' level roll
constexpr uint32_t F_060994F0 = 0x060994F0u;  // the stage's frame hook: the event director
constexpr uint32_t F_06099CF6 = 0x06099CF6u;  // the command step of one actor-table slot
constexpr uint32_t F_0609A01C = 0x0609A01Cu;  // set-up of a kind: parameter block 0x0609374C
constexpr uint32_t F_0609A02A = 0x0609A02Au;  // slot-6 kind: action 23
constexpr uint32_t F_0609A060 = 0x0609A060u;  // slot-6 kind: action 24
constexpr uint32_t F_0609A09A = 0x0609A09Au;  // slot-6 kind: action 32
constexpr uint32_t F_0609A0CC = 0x0609A0CCu;  // slot-6 kind: action 184
constexpr uint32_t F_0609A100 = 0x0609A100u;  // slot-6 kind: action 168
constexpr uint32_t F_0609A170 = 0x0609A170u;  // slot-6 kind: action 171
constexpr uint32_t F_0609A1A8 = 0x0609A1A8u;  // slot-6 kind: action 169
constexpr uint32_t F_0609A1E6 = 0x0609A1E6u;  // slot-6 kind: action 216
constexpr uint32_t F_0609A364 = 0x0609A364u;  // slot-6 kind: command recognisers
constexpr uint32_t F_0609A72E = 0x0609A72Eu;  // slot-6 kind: check runner
constexpr uint32_t F_0609A7DC = 0x0609A7DCu;  // slot-6 kind: motion step
constexpr uint32_t F_0609A8EC = 0x0609A8ECu;  // slot-6 kind: reaction step
constexpr uint32_t F_0609AD74 = 0x0609AD74u;  // set-up of a kind: parameter block 0x060935CC
constexpr uint32_t F_0609AD82 = 0x0609AD82u;  // slot-3 kind: check runner
constexpr uint32_t F_0609ADD0 = 0x0609ADD0u;  // slot-3 kind: motion step
constexpr uint32_t F_0609AE0A = 0x0609AE0Au;  // slot-3 kind: command recognisers
constexpr uint32_t F_0609B03E = 0x0609B03Eu;  // slot-3 kind: reaction step
constexpr uint32_t F_0609B508 = 0x0609B508u;  // set-up of a kind: parameter block 0x0609354C
constexpr uint32_t F_0609B54A = 0x0609B54Au;  // slot-2 kind: check runner
constexpr uint32_t F_0609B58C = 0x0609B58Cu;  // slot-2 kind: motion step
constexpr uint32_t F_0609B5AE = 0x0609B5AEu;  // slot-2 kind: command recognisers
constexpr uint32_t F_0609B97A = 0x0609B97Au;  // slot-2 kind: reaction step
constexpr uint32_t F_0609BDA4 = 0x0609BDA4u;  // set-up of a kind: parameter block 0x06093C4C
constexpr uint32_t F_0609C38E = 0x0609C38Eu;  // slot-31 kind: command recognisers
constexpr uint32_t F_0609C982 = 0x0609C982u;  // slot-31 kind: check runner
constexpr uint32_t F_0609C9E8 = 0x0609C9E8u;  // slot-31 kind: motion step
constexpr uint32_t F_0609CA7A = 0x0609CA7Au;  // slot-31 kind: reaction step
constexpr uint32_t F_0609D2E4 = 0x0609D2E4u;  // set-up of a kind: parameter block 0x0609364C, scale 1.5
constexpr uint32_t F_0609DB34 = 0x0609DB34u;  // slot-10 kind: command recognisers
constexpr uint32_t F_0609E068 = 0x0609E068u;  // slot-10 kind: check runner
constexpr uint32_t F_0609E0CC = 0x0609E0CCu;  // slot-10 kind: motion step
constexpr uint32_t F_0609E19C = 0x0609E19Cu;  // slot-10 kind: reaction step
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, SH2_PR};  // then R4 (the load address)
constexpr sh2_saves SAVES_060981B4{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06099486{9, 8, SH2_PR, SH2_MACL};  // the first part of the common exit
constexpr sh2_saves SAVES_0609948E{14, 13, 12, 11, 10};      // its last part
constexpr sh2_saves SAVES_06099482{14};                      // the removal's last pop
constexpr sh2_saves SAVES_060994B0{14, SH2_PR};
constexpr sh2_saves SAVES_060994F0{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 76 bytes of locals
constexpr sh2_saves SAVES_06099CF6{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then a local word
constexpr sh2_saves SAVES_0609A02A{14, SH2_PR};  // every slot-6 setter and the recognisers
constexpr sh2_saves SAVES_0609A4F2{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0609A672{SH2_PR};  // then a local word
constexpr sh2_saves SAVES_0609A6E4{14, 13, SH2_PR};
// The character type of parameter block 0x0609364C and the computer control tasks A and B.
constexpr uint32_t F_0609CCAA = 0x0609CCAAu;  // control task A's close-range decision on record R4
constexpr uint32_t F_0609D2F2 = 0x0609D2F2u;  // type 364C: action 23, dash at 4.0
constexpr uint32_t F_0609D324 = 0x0609D324u;  // type 364C: action 24, back-off at -2.0
constexpr uint32_t F_0609D352 = 0x0609D352u;  // type 364C: its own reaction 184
constexpr uint32_t F_0609D386 = 0x0609D386u;  // type 364C: action 168, slide at 4.0
constexpr uint32_t F_0609D3BE = 0x0609D3BEu;  // type 364C: action 217, motion mode 27
constexpr uint32_t F_0609D3F0 = 0x0609D3F0u;  // type 364C: action 216, motion mode 28
constexpr uint32_t F_0609D450 = 0x0609D450u;  // type 364C: action 219, slide at 8.0
constexpr uint32_t F_0609D488 = 0x0609D488u;  // type 364C: action 218, slide at 8.0
constexpr uint32_t F_0609D4C0 = 0x0609D4C0u;  // type 364C: action 221, slide at 8.0
constexpr uint32_t F_0609D4F8 = 0x0609D4F8u;  // type 364C: action 220, slide at 8.0
constexpr uint32_t F_0609D530 = 0x0609D530u;  // type 364C: action 222 for 64 gauge points
constexpr uint32_t F_0609D56A = 0x0609D56Au;  // type 364C: motion mode 26
constexpr uint32_t F_0609D64C = 0x0609D64Cu;  // type 364C: motion mode 27
constexpr uint32_t F_0609D768 = 0x0609D768u;  // type 364C: motion mode 28
constexpr uint32_t F_0609D89A = 0x0609D89Au;  // type 364C: motion mode 29
constexpr uint32_t F_0609D9B0 = 0x0609D9B0u;  // type 364C: motion mode 30
constexpr uint32_t F_0609DB7A = 0x0609DB7Au;  // the common movement check of actor R4 (GAME.BIN's code)
constexpr uint32_t F_0609DD28 = 0x0609DD28u;  // type 364C: dashes and ground attacks; R0 = 1 started
constexpr uint32_t F_0609DE9A = 0x0609DE9Au;  // type 364C: air attacks; R0 = 1 started
constexpr uint32_t F_0609DF30 = 0x0609DF30u;  // type 364C: special sequences; R0 = 1 started
constexpr uint32_t F_0609E2F8 = 0x0609E2F8u;  // control task B's close-range decision on record R4
constexpr sh2_saves SAVES_0609CACC{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_0609CCAA{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0609D2F2{14, SH2_PR};
constexpr sh2_saves SAVES_0609D56A{14, SH2_PR};
constexpr sh2_saves SAVES_0609D64C{14, 13, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609DB34{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609DD28{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0609DE9A{SH2_PR};
constexpr sh2_saves SAVES_0609DF30{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609E068{14, SH2_PR};
constexpr sh2_saves SAVES_0609E0CC{14, SH2_PR};
constexpr sh2_saves SAVES_0609E19C{14, SH2_PR};
constexpr sh2_saves SAVES_0609E1EE{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609E2F8{14, 13, 12, 11, 10, 9, 8, SH2_PR};
// Computer control task C and its close-range choice; the sprite effect object and its spawner; the
// flying character type of parameter block 0x06093C4C (set-up, frame roots, checks, starters, modes).
constexpr uint32_t F_0609BA5E = 0x0609BA5Eu;  // control task C: the handler
constexpr uint32_t F_0609BA80 = 0x0609BA80u;  // control task C from the actor's run-length test on
constexpr uint32_t F_0609BADC = 0x0609BADCu;  // control task C: state := R4, the frame popped
constexpr uint32_t F_0609BB1C = 0x0609BB1Cu;  // control task C: the frame popped, then the guard reaction
constexpr uint32_t F_0609BB5A = 0x0609BB5Au;  // control task C: the frame popped, then the record freed
constexpr uint32_t F_0609BB72 = 0x0609BB72u;  // close-range choice of control task C
constexpr uint32_t F_0609BB8A = 0x0609BB8Au;  // close-range choice from the skill roll's result on
constexpr uint32_t F_0609BBBA = 0x0609BBBAu;  // close-range choice: the depth test (R0 = dz)
constexpr uint32_t F_0609BBE6 = 0x0609BBE6u;  // close-range choice: the controlled actor stands
constexpr uint32_t F_0609BC2C = 0x0609BC2Cu;  // close-range choice: both stand, odd draw
constexpr uint32_t F_0609BC8E = 0x0609BC8Eu;  // close-range choice: newly pressed 1, then the turn
constexpr uint32_t F_0609BCC0 = 0x0609BCC0u;  // close-range choice: the opponent in the air
constexpr uint32_t F_0609BCF2 = 0x0609BCF2u;  // close-range choice: the height comparisons
constexpr uint32_t F_0609BD24 = 0x0609BD24u;  // close-range choice: held 0, pressed 4, the turn
constexpr uint32_t F_0609BD7C = 0x0609BD7Cu;  // close-range choice: held 0x20, pressed 4, the turn
constexpr uint32_t F_0609BDB2 = 0x0609BDB2u;  // flying type: the dash (action 23)
constexpr uint32_t F_0609BDB4 = 0x0609BDB4u;  // the dash past its push of R14
constexpr uint32_t F_0609BDE4 = 0x0609BDE4u;  // flying type: action 24
constexpr uint32_t F_0609BDEA = 0x0609BDEAu;  // action 24 from its call of R3 on
constexpr uint32_t F_0609BE10 = 0x0609BE10u;  // flying type: its own reaction 184
constexpr uint32_t F_0609BE44 = 0x0609BE44u;  // flying type: the running attack (action 161)
constexpr uint32_t F_0609BE88 = 0x0609BE88u;  // flying type: the diagonal dive (action 176)
constexpr uint32_t F_0609BEBE = 0x0609BEBEu;  // flying type: the vertical dive (action 177)
constexpr uint32_t F_0609BF24 = 0x0609BF24u;  // flying type: the float (action 178)
constexpr uint32_t F_0609BF6E = 0x0609BF6Eu;  // flying type: the low leap (action 216)
constexpr uint32_t F_0609BFB4 = 0x0609BFB4u;  // flying type: the high leap (action 216)
constexpr uint32_t F_0609BFF4 = 0x0609BFF4u;  // shared tail: pops PR and R14, returns
constexpr uint32_t F_0609BFFA = 0x0609BFFAu;  // flying type: the slow flight (action 223)
constexpr uint32_t F_0609C02C = 0x0609C02Cu;  // flying type: the fast flight (action 224)
constexpr uint32_t F_0609C058 = 0x0609C058u;  // shared tail: pops PR and R14, returns
constexpr uint32_t F_0609C098 = 0x0609C098u;  // flying type: the teleport's effect description, spawned
constexpr uint32_t F_0609C0EC = 0x0609C0ECu;  // flying type: teleport to the camera centre - 192
constexpr uint32_t F_0609C128 = 0x0609C128u;  // flying type: teleport to the camera centre
constexpr uint32_t F_0609C160 = 0x0609C160u;  // flying type: teleport to the camera centre + 192
constexpr uint32_t F_0609C19C = 0x0609C19Cu;  // flying type: motion mode 26 (the dives)
constexpr uint32_t F_0609C21C = 0x0609C21Cu;  // flying type: motion mode 27 (the leap)
constexpr uint32_t F_0609C24C = 0x0609C24Cu;  // motion mode 27: X speed := R2, then the move
constexpr uint32_t F_0609C2D0 = 0x0609C2D0u;  // flying type: motion mode 28 (the flight)
constexpr uint32_t F_0609C408 = 0x0609C408u;  // flying type: the movement check
constexpr uint32_t F_0609C430 = 0x0609C430u;  // shared tail: pops R14, jumps to R3
constexpr uint32_t F_0609C550 = 0x0609C550u;  // flying type: the ground-attack check
constexpr uint32_t F_0609C624 = 0x0609C624u;  // shared tail: R4 = R14, R0 = 1, local and frame popped
constexpr uint32_t F_0609C6E6 = 0x0609C6E6u;  // flying type: the air-attack check
constexpr uint32_t F_0609C73C = 0x0609C73Cu;  // flying type: the special-sequence check
constexpr uint32_t F_0609C8D8 = 0x0609C8D8u;  // flying type: the flight-only check
constexpr uint32_t F_0609C9FE = 0x0609C9FEu;  // the motion step from the float's pulse test on
constexpr uint32_t F_0609D020 = 0x0609D020u;  // the sprite effect object's handler
constexpr uint32_t F_0609D088 = 0x0609D088u;  // the sprite effect's start step from its last writes on
constexpr uint32_t F_0609D1E2 = 0x0609D1E2u;  // the sprite effect spawner, R4 = the description
constexpr uint32_t F_0609D1E8 = 0x0609D1E8u;  // the spawner past its pushes of R14 and R13
constexpr uint32_t F_0609D24C = 0x0609D24Cu;  // the spawner's copies of the description
constexpr sh2_saves SAVES_0609BA5E{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609BB72{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0609BDB2{14, SH2_PR};  // 0609BDB4 pushes PR
constexpr sh2_saves SAVES_0609BDE4{14, SH2_PR};
constexpr sh2_saves SAVES_0609BE10{14, SH2_PR};
constexpr sh2_saves SAVES_0609BE44{14, SH2_PR};
constexpr sh2_saves SAVES_0609BE88{14, SH2_PR};
constexpr sh2_saves SAVES_0609BEBE{14, SH2_PR};
constexpr sh2_saves SAVES_0609BF24{14, SH2_PR};
constexpr sh2_saves SAVES_0609BF6E{14, SH2_PR};
constexpr sh2_saves SAVES_0609BFB4{14, SH2_PR};  // popped by 0609BFF4
constexpr sh2_saves SAVES_0609BFFA{14, SH2_PR};
constexpr sh2_saves SAVES_0609C02C{14, SH2_PR};  // popped by 0609C058
constexpr sh2_saves SAVES_0609C0EC{14, SH2_PR};
constexpr sh2_saves SAVES_0609C128{14, SH2_PR};
constexpr sh2_saves SAVES_0609C160{14, SH2_PR};
constexpr sh2_saves SAVES_0609C21C{14, SH2_PR};
constexpr sh2_saves SAVES_0609C38E{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609C408{14};
constexpr sh2_saves SAVES_0609C550{14, 13, 12, 11, SH2_PR};  // and a 4-byte local below
constexpr sh2_saves SAVES_0609C6E6{SH2_PR};
constexpr sh2_saves SAVES_0609C73C{14, 13, 12, 11, 9, SH2_PR};  // and four 4-byte locals below
constexpr sh2_saves SAVES_0609C8D8{14, 13, 12, SH2_PR};         // and a 4-byte local below
constexpr sh2_saves SAVES_0609C982{14, SH2_PR};
constexpr sh2_saves SAVES_0609C9E8{14, SH2_PR};
constexpr sh2_saves SAVES_0609CA7A{14, SH2_PR};
constexpr sh2_saves SAVES_0609D020{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609D1E2{14, 13, SH2_PR};  // 0609D1E8 pushes PR
// Character types 0x060935CC, 0x0609374C and 0x0609354C (their checks, reactions, motion steps and
// starters) and computer control tasks D and E.
constexpr sh2_saves SAVES_0609A72E{14, SH2_PR};
constexpr sh2_saves SAVES_0609A7DC{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609A8EC{14, SH2_PR};
constexpr sh2_saves SAVES_0609A948{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0609AAAC{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 8 bytes of locals
constexpr sh2_saves SAVES_0609AD60{14, 13};                            // what the shared epilogue pops
constexpr sh2_saves SAVES_0609AD82{14, SH2_PR};
constexpr sh2_saves SAVES_0609ADD0{14, SH2_PR};
constexpr sh2_saves SAVES_0609AE0A{14, SH2_PR};
constexpr sh2_saves SAVES_0609AF1C{14, SH2_PR};  // and a 4-byte local
constexpr sh2_saves SAVES_0609B002{SH2_PR};
constexpr sh2_saves SAVES_0609B064{14, SH2_PR};  // every action starter of type 0x060935CC
constexpr sh2_saves SAVES_0609B144{14, SH2_PR};
constexpr sh2_saves SAVES_0609B214{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609B31E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and a 4-byte local
constexpr sh2_saves SAVES_0609B516{14, SH2_PR};
constexpr sh2_saves SAVES_0609B54A{14, SH2_PR};
constexpr sh2_saves SAVES_0609B58C{14, SH2_PR};
constexpr sh2_saves SAVES_0609B5B4{14};
constexpr sh2_saves SAVES_0609B756{14, 13, 12, SH2_PR};  // and 8 bytes of locals
constexpr sh2_saves SAVES_0609B89E{SH2_PR};              // and a 4-byte local
constexpr sh2_saves SAVES_0609B934{14, SH2_PR};
constexpr sh2_saves SAVES_0609B97A{14, SH2_PR};
constexpr sh2_saves SAVES_0609B9CC{14, SH2_PR};
constexpr sh2_saves SAVES_0609BA30{14, SH2_PR};
constexpr uint32_t F_0609A21C = 0x0609A21Cu;  // type 0x0609374C: motion mode 26
constexpr uint32_t F_0609A25A = 0x0609A25Au;  // type 0x0609374C: motion mode 27
constexpr uint32_t F_0609A2C4 = 0x0609A2C4u;  // type 0x0609374C: motion mode 28
constexpr uint32_t F_0609A326 = 0x0609A326u;  // type 0x0609374C: motion mode 29
constexpr uint32_t F_0609A386 = 0x0609A386u;  // type 0x0609374C: movement interpreter
constexpr uint32_t F_0609A4F2 = 0x0609A4F2u;  // type 0x0609374C: attack interpreter; R0 = 1 started
constexpr uint32_t F_0609A672 = 0x0609A672u;  // type 0x0609374C: air attack interpreter; R0 = 1 started
constexpr uint32_t F_0609A6E4 = 0x0609A6E4u;  // type 0x0609374C: special-sequence interpreter; R0 = 1 started
constexpr uint32_t F_0609AAAC = 0x0609AAACu;  // control task E: its close-range decision, R4 = the record
constexpr uint32_t F_0609AE2C = 0x0609AE2Cu;  // type 0x060935CC: ground movement input
constexpr uint32_t F_0609AF1C = 0x0609AF1Cu;  // type 0x060935CC: attack input; R0 = 0 when nothing started
constexpr uint32_t F_0609B002 = 0x0609B002u;  // type 0x060935CC: air attack input; R0 = 1 started
constexpr uint32_t F_0609B064 = 0x0609B064u;  // type 0x060935CC: run start
constexpr uint32_t F_0609B094 = 0x0609B094u;  // type 0x060935CC: back hop
constexpr uint32_t F_0609B0C8 = 0x0609B0C8u;  // type 0x060935CC: leap attack 163
constexpr uint32_t F_0609B106 = 0x0609B106u;  // type 0x060935CC: leap attack 161
constexpr uint32_t F_0609B138 = 0x0609B138u;  // the long R2 at R14 + R0 + 12, PR and R14 popped, the facing
constexpr uint32_t F_0609B1A0 = 0x0609B1A0u;  // leap motion (mode 26) of actor R4
constexpr uint32_t F_0609B31E = 0x0609B31Eu;  // control task D: its close-range decision, R4 = the record
constexpr uint32_t F_0609B516 = 0x0609B516u;  // type 0x0609354C: own reaction 184
constexpr uint32_t F_0609B5B4 = 0x0609B5B4u;  // type 0x0609354C: movement check
constexpr uint32_t F_0609B756 = 0x0609B756u;  // type 0x0609354C: ground attack check; R0 = 1 started
constexpr uint32_t F_0609B89E = 0x0609B89Eu;  // type 0x0609354C: air attack check; R0 = 1 started
constexpr uint32_t F_0609B9CC = 0x0609B9CCu;  // type 0x0609354C: run start
constexpr uint32_t F_0609BA30 = 0x0609BA30u;  // type 0x0609354C: back step

// Named by the shared bodies of guest/common.
constexpr uint32_t F_06099486 = 0x06099486u;  // the common exit
constexpr uint32_t F_0609B552 = 0x0609B552u;
constexpr uint32_t F_0609B5C0 = 0x0609B5C0u;
constexpr uint32_t F_0609B63A = 0x0609B63Au;
constexpr uint32_t F_0609B6A8 = 0x0609B6A8u;
constexpr uint32_t F_0609B704 = 0x0609B704u;
constexpr uint32_t F_0609B782 = 0x0609B782u;
constexpr uint32_t F_0609B7B2 = 0x0609B7B2u;
constexpr uint32_t F_0609B7E2 = 0x0609B7E2u;
constexpr uint32_t F_0609B80E = 0x0609B80Eu;
constexpr uint32_t F_0609B854 = 0x0609B854u;
constexpr uint32_t F_0609B858 = 0x0609B858u;
constexpr uint32_t F_0609B866 = 0x0609B866u;
constexpr uint32_t F_0609B884 = 0x0609B884u;
constexpr uint32_t F_0609B8B6 = 0x0609B8B6u;
constexpr uint32_t F_0609B91A = 0x0609B91Au;
constexpr uint32_t F_0609B934 = 0x0609B934u;
constexpr uint32_t F_0609B93A = 0x0609B93Au;
constexpr uint32_t F_0609B94C = 0x0609B94Cu;
constexpr uint32_t F_0609B956 = 0x0609B956u;
constexpr uint32_t F_0609B998 = 0x0609B998u;
constexpr uint32_t F_0609B9A4 = 0x0609B9A4u;
constexpr uint32_t F_0609B9AC = 0x0609B9ACu;
constexpr uint32_t F_0609BAB8 = 0x0609BAB8u;  // task C's start state (R12 = 0, R13, R14)
constexpr uint32_t F_0609BB0C = 0x0609BB0Cu;  // task C's nearest-opponent step (R12 = 0, R13, R14)
constexpr uint32_t F_0609BD84 = 0x0609BD84u;  // the choice's shared tail (R0 = 420, R8, R11 = the turn)
constexpr uint32_t F_0609CACC = 0x0609CACCu;  // control task A
constexpr uint32_t F_0609CB6C = 0x0609CB6Cu;  // task A's set-up of a started actor (R11 = 16, R12 = 0)
constexpr uint32_t F_0609CB90 = 0x0609CB90u;  // task A's start of state 0: the store of 16 (R11)
constexpr uint32_t F_0609CBF6 = 0x0609CBF6u;  // task A's hand-over to its decision (R13, R14 saved)
constexpr uint32_t F_0609CCB0 = 0x0609CCB0u;  //   with R14, R13 and R12 pushed
constexpr uint32_t F_0609CCF0 = 0x0609CCF0u;  //   at dz (R3, R4 = the depths, R11 = the absolute value)
constexpr uint32_t F_0609CDD6 = 0x0609CDD6u;  //   the odd table from its 0x300000 row (R3 = 0x300000)
constexpr uint32_t F_0609CE74 = 0x0609CE74u;  //   the turn toward the opponent and the return
constexpr uint32_t F_0609CF68 = 0x0609CF68u;  //   the attack from above past 32.0 (T = dx 96.0 or more, R3)
constexpr uint32_t F_0609CFCE = 0x0609CFCEu;  //   the attack from below's last test (R1 = 96.0, R10 = 4)
constexpr uint32_t F_0609E1EE = 0x0609E1EEu;  // control task B
constexpr uint32_t F_0609E274 = 0x0609E274u;  // task B's running state at its countdown test (R0)
constexpr uint32_t F_0609E36E = 0x0609E36Eu;  // the decision after the rare roll (R0 = the roll)
constexpr uint32_t F_0609E47E = 0x0609E47Eu;  // the decision's odd table past its 0x400000 row
constexpr uint32_t F_0609E64C = 0x0609E64Cu;  // the decision's height tests (R3, R4, T)
constexpr uint32_t F_0609E5FA = 0x0609E5FAu;  // the decision's far even completion (R0 = 187, R9 = 4)
constexpr uint32_t F_0609BE58 = 0x0609BE58u;  // the running attack at its clear call's delay slot
constexpr uint32_t F_0609C7F0 = 0x0609C7F0u;  // the special-sequence check at slot 13's record
constexpr uint32_t F_0609D074 = 0x0609D074u;  // the start step at its animation table (R0 = 76, R4 = the set)
constexpr uint32_t F_0609D0C8 = 0x0609D0C8u;  // the running step past the X size (R12 = 256)
constexpr uint32_t F_0609D2FA = 0x0609D2FAu;  // action 23 from its first call's delay slot
constexpr uint32_t F_0609D3D0 = 0x0609D3D0u;  // action 217 from its second reset (R3 = the routine)
constexpr uint32_t F_0609D3FA = 0x0609D3FAu;  // action 216 past its carry
constexpr uint32_t F_0609D4C8 = 0x0609D4C8u;  // action 221 from the carry's delay slot
constexpr uint32_t F_0609D5C0 = 0x0609D5C0u;  // motion mode 26 from its trail test
constexpr uint32_t F_0609D6D2 = 0x0609D6D2u;  // motion mode 27 at the object's last clears
constexpr uint32_t F_0609D718 = 0x0609D718u;  // motion mode 27 at the object's X
constexpr uint32_t F_0609D8A0 = 0x0609D8A0u;  // motion mode 29 with R14 pushed
constexpr uint32_t F_0609D91E = 0x0609D91Eu;  // motion mode 29 at its trail test
constexpr uint32_t F_0609DA5C = 0x0609DA5Cu;  // motion mode 30 at the new object's scale (R13 = R5)
constexpr uint32_t F_0609DAD0 = 0x0609DAD0u;  // motion mode 30 at the kept object's height
constexpr uint32_t F_0609DAEC = 0x0609DAECu;  // motion mode 30 at its heading test, T = the timer above 7
constexpr uint32_t F_0609DAF0 = 0x0609DAF0u;  // motion mode 30 at the kept object's heading
constexpr uint32_t F_0609DD3C = 0x0609DD3Cu;  // the ground check past its prologue
constexpr uint32_t F_0609DEA8 = 0x0609DEA8u;  // air attacks, the frame and local built
constexpr uint32_t F_0609DF94 = 0x0609DF94u;  // special sequences: slot 10 with 0x01, the facing write
constexpr uint32_t F_0609DF96 = 0x0609DF96u;  // the same past the facing offset (R0 = 187)
constexpr uint32_t F_0609DFD6 = 0x0609DFD6u;  // special sequences: slot 11's test of 0x04 (T)
constexpr uint32_t F_0609DFF8 = 0x0609DFF8u;  // special sequences: slots 12 and 13
constexpr uint32_t F_0609E0A6 = 0x0609E0A6u;  // the check sequence at the ground check's return
constexpr uint32_t F_0609E0E8 = 0x0609E0E8u;  // the motion step at action 161's frame 4
constexpr uint32_t F_0609E0F4 = 0x0609E0F4u;  // the motion step at action 161's shake call
constexpr uint32_t F_0609E114 = 0x0609E114u;  // the motion step at action 168's timer test
}  // namespace st03vs
