// Fixed addresses of the stage overlay ST061.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st061 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A3338u;  // 45,880 bytes

// The stage entry, the actor routine, the frame hook, character kinds A and B and two control tasks.
constexpr uint32_t BG_NAME = 0x060A1D2Cu;      // NUL-terminated name of the background container
constexpr uint32_t SCREEN_NAME = 0x060A1D35u;  // NUL-terminated name of the screen set-up file
constexpr uint32_t SPRITE_NAME = 0x060A1D41u;  // NUL-terminated name of the sprite-character file
constexpr uint32_t COLOURS = 0x060A24F8u;      // u16 x 256: colour entries 0x700-0x7FF
constexpr uint32_t SPRITE_DATA = 0x060A26F8u;  // the word the sprite loader keeps
constexpr uint32_t MESSAGES = 0x060A24B8u;     // the stage's message table
constexpr uint32_t SUBTASKS = 0x060A2C60u;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x060A2D28u;    // data block handed to GAME.BIN's system tasks
constexpr uint32_t EMPTY_STEP = 0x060A1D20u;   // interpreted kind routine with nothing to do
constexpr uint32_t SCREEN_FILE = 0x060F0000u;  // where the screen set-up file is loaded
constexpr uint32_t SETUP_CASES = 0x060982ACu;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x0609829Cu;
constexpr uint32_t PRE_CASES = 0x0609886Cu;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x06098868u;
constexpr uint32_t STEP_CASES = 0x06098DF8u;  // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098DE8u;
constexpr uint32_t F_060981AC = 0x060981ACu;  // the actor routine
constexpr uint32_t F_0609947E = 0x0609947Eu;  // the actor routine's shared epilogue
constexpr uint32_t F_060994A8 = 0x060994A8u;  // the stage's frame hook
constexpr uint32_t F_06099D82 = 0x06099D82u;  // scripted command of actor slot R4, record R5, index R6
constexpr uint32_t F_0609A5F8 = 0x0609A5F8u;  // kind set-up
constexpr uint32_t F_0609A606 = 0x0609A606u;  // kind A check routine
constexpr uint32_t F_0609A654 = 0x0609A654u;  // kind A motion routine
constexpr uint32_t F_0609A68E = 0x0609A68Eu;  // kind A command recognisers
constexpr uint32_t F_0609A8C2 = 0x0609A8C2u;  // kind A reaction step
constexpr uint32_t F_0609AD8C = 0x0609AD8Cu;  // kind set-up
constexpr uint32_t F_0609B122 = 0x0609B122u;  // kind B command recognisers
constexpr uint32_t F_0609B534 = 0x0609B534u;  // kind B check routine
constexpr uint32_t F_0609B600 = 0x0609B600u;  // kind B motion routine
constexpr uint32_t F_0609B65E = 0x0609B65Eu;  // kind B reaction step
constexpr uint32_t F_0609BF54 = 0x0609BF54u;  // kind C set-up
constexpr uint32_t F_0609D4AA = 0x0609D4AAu;  // kind C command recognisers
constexpr uint32_t F_0609DC14 = 0x0609DC14u;  // kind C check routine
constexpr uint32_t F_0609DC84 = 0x0609DC84u;  // kind C motion routine
constexpr uint32_t F_0609DD44 = 0x0609DD44u;  // kind C reaction step
constexpr uint32_t F_0609E3A8 = 0x0609E3A8u;  // kind set-up
constexpr uint32_t F_0609F8FE = 0x0609F8FEu;  // kind D command recognisers
constexpr uint32_t F_0609FFA0 = 0x0609FFA0u;  // kind D check routine
constexpr uint32_t F_060A001C = 0x060A001Cu;  // kind D motion routine
constexpr uint32_t F_060A00DC = 0x060A00DCu;  // kind D reaction step
constexpr uint32_t F_060A0710 = 0x060A0710u;  // kind set-up
constexpr uint32_t F_060A0F18 = 0x060A0F18u;  // per-frame routine, second
constexpr uint32_t F_060A14BC = 0x060A14BCu;  // check routine
constexpr uint32_t F_060A1530 = 0x060A1530u;  // motion routine
constexpr uint32_t F_060A15A6 = 0x060A15A6u;  // per-frame routine, first
constexpr uint32_t EV2_STATES = 0x06099654u;  // s16 x 11: event 2's state code, from EV2_BASE
constexpr uint32_t EV2_BASE = 0x06099620u;
constexpr uint32_t COMMANDS = 0x06099E28u;  // s16 x 17: the code of commands 2..18, from COMMAND_BASE
constexpr uint32_t COMMAND_BASE = 0x06099E16u;
constexpr sh2_saves SAVES_060994A8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 16 bytes of locals
constexpr sh2_saves SAVES_06099D82{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 24 bytes of locals
constexpr sh2_saves SAVES_0609A8E8{14, SH2_PR};                        // every kind A and B setter
constexpr uint32_t F_0609A8E8 = 0x0609A8E8u;                           // kind A: action 23
constexpr uint32_t F_0609A918 = 0x0609A918u;                           // kind A: action 24
constexpr uint32_t F_0609A94C = 0x0609A94Cu;                           // kind A: action 163, the short leap
constexpr uint32_t F_0609A98A = 0x0609A98Au;                           // kind A: action 161, the long leap
constexpr uint32_t F_0609AD9A = 0x0609AD9Au;                           // kind B: action 23
constexpr uint32_t F_0609ADD0 = 0x0609ADD0u;                           // kind B: action 24
constexpr uint32_t F_0609AEF4 = 0x0609AEF4u;                           // kind B: action 168
constexpr uint32_t F_0609AF2C = 0x0609AF2Cu;                           // kind B: action 171
constexpr uint32_t F_0609AF64 = 0x0609AF64u;                           // kind B: action 169
constexpr uint32_t F_0609AFA2 = 0x0609AFA2u;                           // kind B: action 216, the rush
constexpr uint32_t F_0609B4C0 = 0x0609B4C0u;                           // R0 = 1
constexpr sh2_saves SAVES_0609A7A0{14, 13, SH2_PR};                    // then a word for the direction bits
constexpr sh2_saves SAVES_0609A886{SH2_PR};                            // kind A's air attack check
constexpr sh2_saves SAVES_0609B2D0{14, 13, 12, 11, SH2_PR};            // kind B's attack check
constexpr sh2_saves SAVES_0609B45C{SH2_PR};                            // then a word for the held word
constexpr sh2_saves SAVES_0609B4CE{14, 13, SH2_PR};                    // kind B's command check
constexpr uint32_t F_0609A6B0 = 0x0609A6B0u;                           // kind A's move check
constexpr uint32_t F_0609A7A0 = 0x0609A7A0u;                           // kind A's attack check
constexpr uint32_t F_0609A886 = 0x0609A886u;                           // kind A's air attack check
constexpr uint32_t F_0609AA24 = 0x0609AA24u;                           // kind A's motion mode 26
constexpr uint32_t F_0609AE0A = 0x0609AE0Au;                           // kind B: action 32
constexpr uint32_t F_0609AE3C = 0x0609AE3Cu;                           // kind B: action 11
constexpr uint32_t F_0609AE68 = 0x0609AE68u;                           // kind B: action 64
constexpr uint32_t F_0609AE94 = 0x0609AE94u;                           // kind B: action 184
constexpr uint32_t F_0609AFD8 = 0x0609AFD8u;                           // kind B's motion mode 26
constexpr uint32_t F_0609B04C = 0x0609B04Cu;                           // kind B's motion mode 27
constexpr uint32_t F_0609B082 = 0x0609B082u;                           // kind B's motion mode 28
constexpr uint32_t F_0609B0E4 = 0x0609B0E4u;                           // kind B's motion mode 29
constexpr uint32_t F_0609B144 = 0x0609B144u;                           // kind B's move check
constexpr uint32_t F_0609B2D0 = 0x0609B2D0u;                           // kind B's attack check
constexpr uint32_t F_0609B45C = 0x0609B45Cu;                           // kind B's air attack check
constexpr uint32_t F_0609B4CE = 0x0609B4CEu;                           // kind B's command check
constexpr sh2_saves SAVES_0609A606{14, SH2_PR};          // kind A's and B's check, motion and reaction steps
constexpr sh2_saves SAVES_0609B144{14};                  // kind B's move check
constexpr sh2_saves SAVES_0609B534{14, 13, SH2_PR};      // kind B's check routine
constexpr uint32_t F_0609ABA2 = 0x0609ABA2u;             // the pursuit control's attack input choice
constexpr sh2_saves SAVES_0609AA98{14, 13, 12, SH2_PR};  // the pursuit control task
constexpr sh2_saves SAVES_0609ABA2{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the direction word
constexpr uint32_t F_060A1724 = 0x060A1724u;  // the attack step of a computer control, R4 = its record
constexpr sh2_saves SAVES_0609A41A{14, 13, 12, SH2_PR};          // the yielding-opponent control task
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, SH2_PR};  // then R4, then two stack arguments
constexpr sh2_saves SAVES_060981AC{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06099482{14, 13, 12, 11, 10, 9, 8};  // past MACL and PR
constexpr sh2_saves SAVES_0609948E{14};                        // the last word

constexpr uint32_t F_0609B854 = 0x0609B854u;  // pursuit task exit: pops R10, R11, then the pop-and-jump tail
constexpr uint32_t F_0609B858 = 0x0609B858u;  // pops R12, R13, R14 and jumps to R2
constexpr uint32_t F_0609B866 = 0x0609B866u;  // pursuit task: state 17 with the timer running
constexpr uint32_t F_0609B8E8 = 0x0609B8E8u;  // halfword R4 + R0 += 8, then the pursuit task's epilogue
constexpr uint32_t F_0609BB5A = 0x0609BB5Au;  // the same at the flight state's removal
constexpr uint32_t F_0609BC1C = 0x0609BC1Cu;  // pursuit task: the attack input
constexpr uint32_t F_0609BDEA = 0x0609BDEAu;  // attack input tail: press (0x20, 4), turn, exit
constexpr uint32_t F_0609BF62 = 0x0609BF62u;  // kind C setter: action 23
constexpr uint32_t F_0609BF94 = 0x0609BF94u;  // kind C setter: action 24
constexpr uint32_t F_0609BFCE = 0x0609BFCEu;  // kind C setter: action 161
constexpr uint32_t F_0609C016 = 0x0609C016u;  // kind C setter: action 169
constexpr uint32_t F_0609C04E = 0x0609C04Eu;  // kind C setter: action 184 on the floor
constexpr uint32_t F_0609C0C4 = 0x0609C0C4u;  // kind C setter: action 186 on the floor
constexpr uint32_t F_0609C0FE = 0x0609C0FEu;  // kind C setter: action 216
constexpr uint32_t F_0609C144 = 0x0609C144u;  // kind C setter: action 217
constexpr uint32_t F_0609C18A = 0x0609C18Au;  // kind C setter: action 218
constexpr uint32_t F_0609C1D2 = 0x0609C1D2u;  // kind C setter: action 226
constexpr uint32_t F_0609C248 = 0x0609C248u;  // kind C setter: action 227
constexpr uint32_t F_0609C27C = 0x0609C27Cu;  // kind C setter: action 222
constexpr uint32_t F_0609C2B6 = 0x0609C2B6u;  // kind C setter: action 223
constexpr uint32_t F_0609C2F0 = 0x0609C2F0u;  // kind C setter: action 224, the charged beam
constexpr uint32_t F_0609C32C = 0x0609C32Cu;  // kind C setter: action 225, the charged shot
constexpr uint32_t F_0609C3A4 = 0x0609C3A4u;  // kind C motion mode 26
constexpr uint32_t F_0609C410 = 0x0609C410u;  // kind C motion mode 27
constexpr uint32_t F_0609C520 = 0x0609C520u;  // kind C motion mode 28
constexpr uint32_t F_0609C6B6 = 0x0609C6B6u;  // kind C motion mode 29
constexpr uint32_t F_0609C6EE = 0x0609C6EEu;  // kind C motion mode 30
constexpr uint32_t F_0609C740 = 0x0609C740u;  // kind C motion mode 31
constexpr uint32_t F_0609C818 = 0x0609C818u;  // kind C motion mode 32, the charged beam
constexpr uint32_t F_0609CED6 = 0x0609CED6u;  // kind C motion mode 33, the charged shot
constexpr uint32_t F_0609D528 = 0x0609D528u;  // kind C move check
constexpr uint32_t F_0609D6D2 = 0x0609D6D2u;  // kind C move check's walk tail: pops R14, jumps to the walk
constexpr uint32_t F_0609D6EE = 0x0609D6EEu;  // kind C attack check
constexpr uint32_t F_0609D898 = 0x0609D898u;  // kind C air attack check
constexpr uint32_t F_0609D91E = 0x0609D91Eu;  // kind C command check
constexpr uint32_t F_0609DAF0 = 0x0609DAF0u;  // command check tail: flag R14 + R0 = R13, R0 = R12, epilogue
constexpr uint32_t F_0609DEA8 = 0x0609DEA8u;  // pops R12, R13, R14 and frees the task record R4
constexpr uint32_t F_0609DEBC = 0x0609DEBCu;  // kind C computer control: the decision
constexpr uint32_t F_0609DFD6 = 0x0609DFD6u;  // kind C decision tail: the jump toward the opponent
constexpr uint32_t F_0609E0E8 = 0x0609E0E8u;  // kind C decision tail: command 18 with the third word 1
constexpr uint32_t F_0609E36E = 0x0609E36Eu;  // kind C decision tail: press 0x04 when the height is close
constexpr uint32_t F_0609E3AE = 0x0609E3AEu;  // long R4 + R0 = R3, halfword R4 + R0 - 44 = R2
constexpr uint32_t F_0609E3B6 = 0x0609E3B6u;  // kind D starter: action 23
constexpr uint32_t F_0609E3E8 = 0x0609E3E8u;  // kind D starter: action 24
constexpr uint32_t F_0609E422 = 0x0609E422u;  // kind D starter: action 161
constexpr uint32_t F_0609E46A = 0x0609E46Au;  // kind D starter: action 169
constexpr uint32_t F_0609E552 = 0x0609E552u;  // kind D starter: action 216
constexpr uint32_t F_0609E598 = 0x0609E598u;  // kind D starter: action 217
constexpr uint32_t F_0609E5DE = 0x0609E5DEu;  // kind D starter: action 218
constexpr uint32_t F_0609E626 = 0x0609E626u;  // kind D starter: action 226
constexpr uint32_t F_0609E69C = 0x0609E69Cu;  // kind D starter: action 227
constexpr uint32_t F_0609E6D0 = 0x0609E6D0u;  // kind D starter: action 222
constexpr uint32_t F_0609E70A = 0x0609E70Au;  // kind D starter: action 223
constexpr uint32_t F_0609E744 = 0x0609E744u;  // kind D starter: action 224, the charged beam
constexpr uint32_t F_0609E780 = 0x0609E780u;  // kind D starter: action 225, the charged shot
constexpr uint32_t F_0609FE90 = 0x0609FE90u;  // kind D choice tail: byte R14 + R0 = R13, R0 = 1, epilogue
constexpr uint32_t F_0609FED0 = 0x0609FED0u;  // kind D choice tail: calls R2, command 8 used, epilogue
constexpr uint32_t F_0609FF02 = 0x0609FF02u;  // kind D choice tail: command 13 used, R0 = R12, epilogue
constexpr uint32_t F_0609F392 = 0x0609F392u;  // pops R12, R13, R14 and jumps to R2

constexpr sh2_saves SAVES_0609BF62{14, SH2_PR};  // kind C's setters, modes 28 and 31, check and motion
// The charged attacks; then the charge rate as a local.
constexpr sh2_saves SAVES_0609C818{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609B6FE{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the pursuit task
constexpr sh2_saves SAVES_0609B854{14, 13, 12, 11, 10};  // left of the task's frame at its pop chain
constexpr sh2_saves SAVES_0609BC1C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its attack input, then two words
constexpr sh2_saves SAVES_0609F392{14, 13, 12};                        // popped by the pop-and-jump tail
constexpr sh2_saves SAVES_0609F328{14};                      // the word kind D's projectile entry takes back
constexpr sh2_saves SAVES_0609D528{14};                      // kind C move check
constexpr sh2_saves SAVES_0609D6EE{14, 13, 12, 11, SH2_PR};  // kind C attack check, then the held word
constexpr sh2_saves SAVES_0609D898{SH2_PR};                  // kind C air attack check, then the held word
constexpr sh2_saves SAVES_0609D91E{14, 13, 12,
                                   SH2_PR};          // the command checks of kinds C and D, then their words
constexpr sh2_saves SAVES_0609D4AA{14, 13, SH2_PR};  // kind C command recognisers
constexpr sh2_saves SAVES_0609DDA8{14, 13, 12, SH2_PR};                // kind C computer control task
constexpr sh2_saves SAVES_0609DEA8{14, 13, 12};                        // popped before the record is freed
constexpr sh2_saves SAVES_0609DEBC{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // kind C decision, then two words

// Character kinds D and E: the per-frame steps, kind E's setters, modes and checks, the computer control.
constexpr uint32_t F_0609E4A2 = 0x0609E4A2u;  // kind D starter: action 184 on the floor
constexpr uint32_t F_0609E518 = 0x0609E518u;  // kind D starter: action 186 on the floor
constexpr uint32_t F_0609E7F8 = 0x0609E7F8u;  // kind D motion mode 26
constexpr uint32_t F_0609E864 = 0x0609E864u;  // kind D motion mode 27
constexpr uint32_t F_0609E974 = 0x0609E974u;  // kind D motion mode 28
constexpr uint32_t F_0609EB0A = 0x0609EB0Au;  // kind D motion mode 29
constexpr uint32_t F_0609EB42 = 0x0609EB42u;  // kind D motion mode 30
constexpr uint32_t F_0609EB94 = 0x0609EB94u;  // kind D motion mode 31
constexpr uint32_t F_0609EC6C = 0x0609EC6Cu;  // kind D motion mode 32
constexpr uint32_t F_0609F32A = 0x0609F32Au;  // kind D motion mode 33
constexpr uint32_t F_0609F93C = 0x0609F93Cu;  // kind D move check
constexpr uint32_t F_0609FAEA =
    0x0609FAEAu;  // kind D attack check; R0 low byte non-zero when it started an action
constexpr uint32_t F_0609FC6E = 0x0609FC6Eu;  // kind D button check; R0 = 1 when it started an action
constexpr uint32_t F_0609FD1E = 0x0609FD1Eu;  // kind D special move check; R0 = 1 when it took a move
constexpr uint32_t F_060A0254 = 0x060A0254u;  // kind D computer control: the decision
constexpr uint32_t F_060A071E = 0x060A071Eu;  // kind E setter: action 23
constexpr uint32_t F_060A0750 = 0x060A0750u;  // kind E setter: action 24
constexpr uint32_t F_060A078A = 0x060A078Au;  // kind E setter: action 184 on the floor
constexpr uint32_t F_060A07BE = 0x060A07BEu;  // kind E setter: action 161
constexpr uint32_t F_060A07F0 = 0x060A07F0u;  // kind E setter: action 163
constexpr uint32_t F_060A0828 = 0x060A0828u;  // kind E setter: action 216
constexpr uint32_t F_060A0890 = 0x060A0890u;  // kind E setter: action 217
constexpr uint32_t F_060A08BE = 0x060A08BEu;  // kind E setter: action 218
constexpr uint32_t F_060A08EA = 0x060A08EAu;  // kind E setter: action 219 for 32 points
constexpr uint32_t F_060A0928 = 0x060A0928u;  // kind E setter: action 220, the short dive
constexpr uint32_t F_060A095E = 0x060A095Eu;  // kind E setter: action 220, the long dive
constexpr uint32_t F_060A0996 = 0x060A0996u;  // kind E setter: action 222 for 64 points
constexpr uint32_t F_060A09FC = 0x060A09FCu;  // kind E motion mode 26
constexpr uint32_t F_060A0A32 = 0x060A0A32u;  // kind E motion mode 27
constexpr uint32_t F_060A0A98 = 0x060A0A98u;  // kind E motion mode 28
constexpr uint32_t F_060A0AC6 = 0x060A0AC6u;  // kind E motion mode 29, the scatter burst
constexpr uint32_t F_060A0CD8 = 0x060A0CD8u;  // kind E motion mode 30, the dive
constexpr uint32_t F_060A0DC0 = 0x060A0DC0u;  // kind E motion mode 34, the throw
constexpr uint32_t F_060A0F46 = 0x060A0F46u;  // kind E move check
constexpr uint32_t F_060A1056 =
    0x060A1056u;  // kind E move check tail: byte R4 + R0 = R2, pops R14, the turn in stance 1
constexpr uint32_t F_060A10EE =
    0x060A10EEu;  // kind E move check tail: pops R14, standing when R5 holds no direction
constexpr uint32_t F_060A10FE = 0x060A10FEu;  // kind E attack check; R0 = 1 when it started an action
constexpr uint32_t F_060A1290 = 0x060A1290u;  // kind E button check; R0 = 1 when it started an action
constexpr uint32_t F_060A1316 = 0x060A1316u;  // kind E special move check; R0 = 1 when it took a move
constexpr uint32_t F_060A1424 = 0x060A1424u;  // kind E special move tail: the throw for command 14, R0 = 1
constexpr uint32_t F_060A1462 = 0x060A1462u;  // kind E dive check; R0 = 1 when it started the dive
constexpr uint32_t F_060A1570 = 0x060A1570u;  // kind E motion routine: mode 29 and the re-run
constexpr sh2_saves SAVES_060A0AC6{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};  // then a word for the X spread
constexpr sh2_saves SAVES_060A0CD8{14, 13, SH2_PR};                        // kind E's dive
constexpr sh2_saves SAVES_060A0DC0{14, 13, SH2_PR, SH2_MACL};              // kind E's throw

// Named by the shared bodies of guest/common.
constexpr uint32_t F_06098276 = 0x06098276u;  // the set-up by kind (each stage's own table)
constexpr uint32_t F_0609864E = 0x0609864Eu;  // the running frame (each stage's own)
constexpr uint32_t F_06098DB8 = 0x06098DB8u;  // the motion dispatch of a sub-step (each stage's own)
}  // namespace st061
