// Fixed addresses of the stage overlay ST092.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st092 {
// Module image: the file's 45,364 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A3134u;

// The actor routine's kind tables (s16 offsets, one per kind) and the bases their offsets count from.
constexpr uint32_t SETUP_BASE = 0x060982ACu;
constexpr uint32_t SETUP_CASES = 0x060982BCu;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x06098878u;
constexpr uint32_t PRE_CASES = 0x0609887Cu;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098DF8u;
constexpr uint32_t STEP_CASES = 0x06098E08u;  // s16 x 84: sub-step case of each kind, from STEP_BASE

// The stage entry's data (past the translated code).
constexpr uint32_t EMPTY_STEP = 0x060A1C04u;   // interpreted routine called by the kind cases; also a list
constexpr uint32_t BG_NAME = 0x060A1C10u;      // NUL-terminated name of the background container
constexpr uint32_t MAP_NAME = 0x060A1C19u;     // NUL-terminated name of the screen set-up record's file
constexpr uint32_t SPRITE_NAME = 0x060A1C25u;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A267Cu;     // the stage's message table
constexpr uint32_t COLOURS = 0x060A26C0u;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x060A28C0u;  // the table GAME.BIN keeps at 0x060958E4
constexpr uint32_t SUBTASKS = 0x060A2DE8u;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x060A2EB4u;    // block handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN_FILE = 0x060F0000u;  // where the screen set-up record is loaded
constexpr uint32_t BG_THIRD = 0x25E43000u;     // VRAM of the background container's third image

constexpr uint32_t F_06098000 = 0x06098000u;  // the stage entry
constexpr uint32_t F_060981BC = 0x060981BCu;  // the actor routine
constexpr uint32_t F_06099482 = 0x06099482u;  // R10 to R14 popped, then a jump to R2
constexpr uint32_t F_060994B8 = 0x060994B8u;  // the stage's frame hook, the event director
constexpr uint32_t F_06099670 = 0x06099670u;  // the director: the ending's step
constexpr uint32_t F_06099866 = 0x06099866u;  // the director: the shared exit
constexpr uint32_t F_06099A48 = 0x06099A48u;  // the director: the opening's step
constexpr uint32_t F_06099D64 = 0x06099D64u;  // the script step of actor-table slot R4 (record R5)
constexpr uint32_t F_0609A3CC = 0x0609A3CCu;  // controller A of the retreating fighters
constexpr uint32_t F_0609A542 = 0x0609A542u;  // controller B of the retreating fighters
constexpr uint32_t F_0609A738 = 0x0609A738u;  // kind of set-up case 296: set-up
constexpr uint32_t F_0609A746 = 0x0609A746u;  // kind A: action 23, the dash
constexpr uint32_t F_0609A778 = 0x0609A778u;  // kind A: action 24, the back hop
constexpr uint32_t F_0609A7B2 = 0x0609A7B2u;  // kind A: action 161
constexpr uint32_t F_0609A82E = 0x0609A82Eu;  // kind A: action 216 (mode 26)
constexpr uint32_t F_0609A8C0 = 0x0609A8C0u;  // kind A: action 217 (mode 26)
constexpr uint32_t F_0609A90A = 0x0609A90Au;  // kind A: action 218 (mode 27)
constexpr uint32_t F_0609A93E = 0x0609A93Eu;  // kind A: action 219 (mode 27)
constexpr uint32_t F_0609A972 = 0x0609A972u;  // kind A: action 222, shots at 3.0
constexpr uint32_t F_0609A9A0 = 0x0609A9A0u;  // kind A: action 222, shots at 6.0
constexpr uint32_t F_0609AA04 = 0x0609AA04u;  // kind A: the charged blast (64 points)
constexpr uint32_t F_0609B2BC = 0x0609B2BCu;  // ST092 kind A: command recognisers
constexpr uint32_t F_0609B480 = 0x0609B480u;  // R14 popped, then the walk
constexpr uint32_t F_0609B83C = 0x0609B83Cu;  // ST092 kind A: the move checks
constexpr uint32_t F_0609B896 = 0x0609B896u;  // ST092 kind A: the motion routine
constexpr uint32_t F_0609B900 = 0x0609B900u;  // ST092 kind A: the reaction step
constexpr uint32_t F_0609B91A = 0x0609B91Au;  // inside the reaction step's tests
constexpr uint32_t F_0609B92A = 0x0609B92Au;  // inside the reaction step's tests (or past their call)
constexpr uint32_t F_0609B94C = 0x0609B94Cu;  // ST092 kind A: the reaction step's jump to GAME.BIN's dispatch
constexpr uint32_t F_0609BE38 = 0x0609BE38u;  // kind of set-up case 346: set-up
constexpr uint32_t F_0609BE46 = 0x0609BE46u;  // fighter B: action 23, the dash
constexpr uint32_t F_0609BE78 = 0x0609BE78u;  // fighter B: action 24, the back hop
constexpr uint32_t F_0609BEB2 = 0x0609BEB2u;  // fighter B: action 161, the facing from the held word
constexpr uint32_t F_0609BEFA = 0x0609BEFAu;  // fighter B: action 169
constexpr uint32_t F_0609BF32 = 0x0609BF32u;  // fighter B: reaction 184 on the ground
constexpr uint32_t F_0609BFA8 = 0x0609BFA8u;  // fighter B: reaction 186
constexpr uint32_t F_0609BFE2 = 0x0609BFE2u;  // fighter B: action 216, the hop attack
constexpr uint32_t F_0609C028 = 0x0609C028u;  // fighter B: action 217, the high hop attack
constexpr uint32_t F_0609C06E = 0x0609C06Eu;  // fighter B: action 218, the leap
constexpr uint32_t F_0609C0B6 = 0x0609C0B6u;  // fighter B: action 226
constexpr uint32_t F_0609C12C = 0x0609C12Cu;  // fighter B: action 227
constexpr uint32_t F_0609C160 = 0x0609C160u;  // fighter B: action 222
constexpr uint32_t F_0609C19A = 0x0609C19Au;  // fighter B: action 223
constexpr uint32_t F_0609C1D4 = 0x0609C1D4u;  // fighter B: action 224, 256 points
constexpr uint32_t F_0609C210 = 0x0609C210u;  // fighter B: action 225, 256 points
constexpr uint32_t F_0609C288 = 0x0609C288u;  // fighter B: motion mode 26
constexpr uint32_t F_0609C2F4 = 0x0609C2F4u;  // fighter B: motion mode 27
constexpr uint32_t F_0609C404 = 0x0609C404u;  // fighter B: motion mode 28
constexpr uint32_t F_0609C59A = 0x0609C59Au;  // fighter B: motion mode 29
constexpr uint32_t F_0609C5D2 = 0x0609C5D2u;  // fighter B: motion mode 30
constexpr uint32_t F_0609C624 = 0x0609C624u;  // fighter B: motion mode 31
constexpr uint32_t F_0609C6FC = 0x0609C6FCu;  // fighter B: motion mode 32
constexpr uint32_t F_0609CDBA = 0x0609CDBAu;  // fighter B: motion mode 33
constexpr uint32_t F_0609D38E = 0x0609D38Eu;  // kind of per-frame case 536: command recognisers
constexpr uint32_t F_0609D40C = 0x0609D40Cu;  // fighter B: the basic moves
constexpr uint32_t F_0609D5D2 = 0x0609D5D2u;  // fighter B: the standard commands and buttons
constexpr uint32_t F_0609D77C = 0x0609D77Cu;  // fighter B: the air and held-button moves
constexpr uint32_t F_0609D802 = 0x0609D802u;  // fighter B: the command moves
constexpr uint32_t F_0609DAF8 = 0x0609DAF8u;  // kind of sub-step case 560: the move checks
constexpr uint32_t F_0609DB68 = 0x0609DB68u;  // kind of sub-step case 560: the motion routine
constexpr uint32_t F_0609DC28 = 0x0609DC28u;  // kind of per-frame case 536: the reaction step
constexpr uint32_t F_0609DDA0 = 0x0609DDA0u;  // fighter B's attack chooser, R4 = the control record
constexpr uint32_t F_0609E28C = 0x0609E28Cu;  // kind of set-up case 728: set-up
constexpr uint32_t F_0609F7E2 = 0x0609F7E2u;  // kind of per-frame case 994: command recognisers
constexpr uint32_t F_0609FE84 = 0x0609FE84u;  // kind of sub-step case 1024: the move checks
constexpr uint32_t F_0609FF00 = 0x0609FF00u;  // kind of sub-step case 1024: the motion routine
constexpr uint32_t F_0609FFC0 = 0x0609FFC0u;  // kind of per-frame case 994: the reaction step
constexpr uint32_t F_060A0024 = 0x060A0024u;  // fighter C's control task, R4 = the control record
constexpr uint32_t F_060A0104 = 0x060A0104u;  // fighter C's control task past the nearest opponent's search
constexpr uint32_t F_060A0138 = 0x060A0138u;  // controller A's decision routine, R4 = the control record
constexpr uint32_t F_060A05F4 = 0x060A05F4u;  // kind of set-up case 688: set-up
constexpr uint32_t F_060A0BBC = 0x060A0BBCu;  // fighter D's motion mode 30, the dive, R4 = the actor
constexpr uint32_t F_060A0C18 = 0x060A0C18u;  // the dive's move, R4 = the actor's X
constexpr uint32_t F_060A0C7E = 0x060A0C7Eu;  // the dive's landing dust, R4 = the spawn request
constexpr uint32_t F_060A0CA4 = 0x060A0CA4u;  // fighter D's motion mode 34, the double shot, R4 = the actor
constexpr uint32_t F_060A0D16 = 0x060A0D16u;  // the double shot's frame-5 test, R0 = the animation frame
constexpr uint32_t F_060A0DFC = 0x060A0DFCu;  // kind of per-frame case 930: command recognisers
constexpr uint32_t F_060A0E2A = 0x060A0E2Au;  // fighter D's ground moves (input group 0x01), R4 = the fighter
constexpr uint32_t F_060A0FE2 = 0x060A0FE2u;  // fighter D's standard commands and buttons (input group 0x02)
constexpr uint32_t F_060A1174 = 0x060A1174u;  // fighter D's held-button moves (input group 0x08)
constexpr uint32_t F_060A11FA = 0x060A11FAu;  // fighter D's command moves (input group 0x04)
constexpr uint32_t F_060A1346 = 0x060A1346u;  // fighter D's slot-8 moves (input group 0x10)
constexpr uint32_t F_060A13A0 = 0x060A13A0u;  // kind of sub-step case 960: the move checks
constexpr uint32_t F_060A1414 = 0x060A1414u;  // kind of sub-step case 960: the motion routine
constexpr uint32_t F_060A066E = 0x060A066Eu;  // fighter D's reaction-184 setter
constexpr uint32_t F_060A148A = 0x060A148Au;  // kind of per-frame case 930: the reaction step
constexpr uint32_t F_060A1496 = 0x060A1496u;  // fighter D's reaction step past its pushes
constexpr uint32_t F_060A14CA = 0x060A14CAu;  // fighter D's reaction step: reaction 184's tail jump
constexpr uint32_t F_060A14F4 = 0x060A14F4u;  // fighter D's control task, R4 = the control record
constexpr uint32_t F_060A14F6 = 0x060A14F6u;  // the control task past its push of R14
constexpr uint32_t F_060A1522 = 0x060A1522u;  // the control task's event-byte test on
constexpr uint32_t F_060A1570 = 0x060A1570u;  // the control task's last stores of the take-over
constexpr uint32_t F_060A1608 = 0x060A1608u;  // controller B's decision routine, R4 = the control record
constexpr uint32_t F_060A1616 = 0x060A1616u;  // the decision past its pushes of R14 to R8
constexpr uint32_t F_060A1646 = 0x060A1646u;  // the decision's dy returned (R0): dz and on
constexpr uint32_t F_060A169C =
    0x060A169Cu;  // the decision's lane command 18/19 test (T = dx 0x1000000 or more)
constexpr uint32_t F_060A16CC =
    0x060A16CCu;  // the decision's lane command 18/19 (T = the facing 0), changed = 0x1000
constexpr uint32_t F_060A172C = 0x060A172Cu;  // the decision's both-on-the-floor test
constexpr uint32_t F_060A175C = 0x060A175Cu;  // the decision's dash draw returned (R0)
constexpr uint32_t F_060A1796 = 0x060A1796u;  // the decision's pair R1, R2, then the turn
constexpr uint32_t F_060A17EC = 0x060A17ECu;  // the decision's pressed word R3, then the turn
constexpr uint32_t F_060A1830 = 0x060A1830u;  // the decision's command 14/15 by R1, changed = 4
constexpr uint32_t F_060A183C = 0x060A183Cu;  // the decision's done byte at R0, changed = 4
constexpr uint32_t F_060A186E = 0x060A186Eu;  // the decision's command 16/17 roll returned (T)
constexpr uint32_t F_060A1874 = 0x060A1874u;  // the decision's command 16/17, changed = 0x1000
constexpr uint32_t F_060A18A2 = 0x060A18A2u;  // the decision's command 20, changed = 4
constexpr uint32_t F_060A18C8 = 0x060A18C8u;  // the decision's press 0x20, 0x04, then the turn
constexpr uint32_t F_060A18CE = 0x060A18CEu;  // the decision's pair R1, R2 at R0, then the turn
constexpr uint32_t F_060A193E = 0x060A193Eu;  // the decision's turn
constexpr uint32_t F_060A1948 = 0x060A1948u;  // the decision's even-draw command 14/15 roll
constexpr uint32_t F_060A1974 = 0x060A1974u;  // the decision's paid commands 8 and 10
constexpr uint32_t F_060A19AA = 0x060A19AAu;  // the decision's paid command 10 from its points on (R0 = 246)
constexpr uint32_t F_060A1A1E = 0x060A1A1Eu;  // the decision under an airborne opponent, close (T = points)
constexpr uint32_t F_060A1A30 = 0x060A1A30u;  // the decision's close roll returned (T)
constexpr uint32_t F_060A1A62 = 0x060A1A62u;  // the decision's done byte at R0, changed = 4, the turn
constexpr uint32_t F_060A1A74 = 0x060A1A74u;  // the decision's height test
constexpr uint32_t F_060A1AA4 =
    0x060A1AA4u;  // the decision's two pairs of the fighter higher up (R2 = 0x300000)
constexpr uint32_t F_060A1B04 = 0x060A1B04u;  // the decision's command-4 rolls
constexpr uint32_t F_060A1B34 = 0x060A1B34u;  // the decision's second command-4 draw returned (R0)
constexpr uint32_t F_060A1B6E = 0x060A1B6Eu;  // the decision's both-airborne slot-12 roll (R1 = 0x300000)
constexpr uint32_t F_060A1B98 = 0x060A1B98u;  // the decision's both-airborne two pairs (R2 = 0x300000)

// Frames.
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_060981BC{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06099482{14, 13, 12, 11, 10};  // the removal's last pops
constexpr sh2_saves SAVES_060994B8{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06099D64{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0609A3CC{14, 13, 12, SH2_PR};                          // both controllers
constexpr sh2_saves SAVES_0609A746{14, SH2_PR};                                  // kind A's setters
constexpr sh2_saves SAVES_0609ABBC{14, 13, 12, SH2_PR, SH2_MACL};                // kind A's twin shots
constexpr sh2_saves SAVES_0609AE44{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the blast, a word below
constexpr sh2_saves SAVES_0609B2BC{14, 13, SH2_PR};                              // kind A's recognisers
constexpr sh2_saves SAVES_0609B480{14};                      // the walk's tail: R14 popped
constexpr sh2_saves SAVES_0609B4BA{14, 13, 12, 11, SH2_PR};  // kind A's attacks, a word below
constexpr sh2_saves SAVES_0609B630{SH2_PR};                  // kind A's air attacks, a word below
constexpr sh2_saves SAVES_0609B6DA{14, 13, 12, 11, SH2_PR};  // kind A's special moves, a word below
constexpr sh2_saves SAVES_0609B83C{14, SH2_PR};          // kind A's input check, motion and reaction steps
constexpr sh2_saves SAVES_0609B954{14, 13, 12, SH2_PR};  // kind A's computer-control task
constexpr sh2_saves SAVES_0609BA60{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};      // kind A's attack chooser, a word below
constexpr sh2_saves SAVES_0609DC8C{14, 13, 12, SH2_PR};      // fighter B's computer-control task
constexpr sh2_saves SAVES_0609D40C{14};                      // fighter B's basic moves: R14 pushed
constexpr sh2_saves SAVES_0609D718{14, 13, 12, 11, SH2_PR};  // fighter B's standard commands, a word below
constexpr sh2_saves SAVES_0609D77C{SH2_PR};                  // fighter B's held-button moves, a word below
constexpr sh2_saves SAVES_0609D802{14, 13, 12, SH2_PR};      // fighter B's command moves, 12 bytes below
constexpr sh2_saves SAVES_0609D38E{14, 13, SH2_PR};          // fighter B's recognisers
constexpr sh2_saves SAVES_0609DAF8{14, SH2_PR};              // fighter B's move selection and motion dispatch
constexpr sh2_saves SAVES_0609C6FC{
    14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // fighters B and C's charged moves, a word below
constexpr sh2_saves SAVES_0609DDA0{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // fighter B's attack chooser, two longwords below
constexpr sh2_saves SAVES_060A09AA{14, 13,     12,      11,
                                   10, SH2_PR, SH2_MACL};      // fighter D's spark spray, a longword below
constexpr sh2_saves SAVES_060A0BBC{14, 13, SH2_PR};            // fighter D's dive
constexpr sh2_saves SAVES_060A0CA4{14, 13, SH2_PR, SH2_MACL};  // fighter D's double shot
constexpr sh2_saves SAVES_060A13A0{14, SH2_PR};                // fighter D's move selection
constexpr sh2_saves SAVES_060A148A{14, SH2_PR};                // fighter D's reaction step
constexpr sh2_saves SAVES_060A14F4{14, 13, 12, SH2_PR};        // fighter D's control task
constexpr sh2_saves SAVES_060A0138{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // fighter C's attack chooser, two words below
constexpr sh2_saves SAVES_060A1608{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its decision, two words below

// Named by the shared bodies of guest/common.
constexpr uint32_t F_0609ABBC = 0x0609ABBCu;  // kind A's motion mode 28, the twin shots
constexpr uint32_t F_0609AC00 = 0x0609AC00u;  // the twin shots: the first one's set-up
constexpr uint32_t F_0609ACE8 = 0x0609ACE8u;  // the twin shots: the second one's timer test (T = timer 0)
constexpr uint32_t F_0609AE44 = 0x0609AE44u;  // kind A's motion mode 29, the charged blast
constexpr uint32_t F_0609AFD8 = 0x0609AFD8u;  // the blast: the spark's facing byte and on
constexpr uint32_t F_0609AFF0 = 0x0609AFF0u;  // the blast: the lines (R2 = the size << 10)
constexpr uint32_t F_0609B0C0 = 0x0609B0C0u;  // the blast: the charge's store (R0 = 156, R3 = the charge)
constexpr uint32_t F_0609B0E4 = 0x0609B0E4u;  // the blast: the release test
constexpr uint32_t F_0609B138 = 0x0609B138u;  // the blast: its allocation
constexpr uint32_t F_0609B4BA = 0x0609B4BAu;  // the attack selection, R4 = the actor
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;  // the selection's slot-2 clear, R0 = 1
constexpr uint32_t F_0609B630 = 0x0609B630u;  // the air attack selection, R4 = the actor
constexpr uint32_t F_0609A7FA = 0x0609A7FAu;  // kind A's reaction 184, the landing
constexpr uint32_t F_0609AA40 = 0x0609AA40u;  // kind A's motion mode 26, the leap
constexpr uint32_t F_0609AB58 = 0x0609AB58u;  // kind A's motion mode 27, the slide
constexpr uint32_t F_0609B30A = 0x0609B30Au;  // kind A's ground moves, R4 = the actor
constexpr uint32_t F_0609B6DA = 0x0609B6DAu;  // kind A's command moves, R0 = started
constexpr uint32_t F_0609B858 = 0x0609B858u;  // the input check's command-move test (R14 = the actor)
constexpr uint32_t F_0609B874 = 0x0609B874u;  // the input check's button attacks (T = their flag clear)
constexpr uint32_t F_0609B884 = 0x0609B884u;  // the input check's air-attack test (R14 = the actor)
constexpr uint32_t F_0609B898 = 0x0609B898u;  // the motion step past R14's push
constexpr uint32_t F_0609B8B6 = 0x0609B8B6u;  // the motion step's mode-26 call (R14 = the actor)
constexpr uint32_t F_0609B8C8 = 0x0609B8C8u;  // the motion step's mode-28 delay slot (R4 = R14)
constexpr uint32_t F_0609B8CA = 0x0609B8CAu;  // the motion step's re-run test (R14 = the actor)
constexpr uint32_t F_0609B954 = 0x0609B954u;  // the control task, R4 = the control record
constexpr uint32_t F_0609BA60 = 0x0609BA60u;  // the kind's attack chooser, R4 = the control record
constexpr uint32_t F_0609BBA6 = 0x0609BBA6u;  // the chooser's slot-14 request with 0x1000 (R11 = 1)
constexpr uint32_t F_0609BCA0 = 0x0609BCA0u;  // the chooser's slot-15 request with R9 (R9 = 4, R11 = 1)
constexpr uint32_t F_0609BD7C = 0x0609BD7Cu;  // the chooser's rules with the actor higher on

// ST092.BIN's actor routine, whose sub-step case call to R2 other stages hold at the same address.
constexpr uint32_t F_06099194 = 0x06099194u;  // the sub-step past its kind case (each holder's own)
}  // namespace st092
