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

// Character kind C: set-up, action setters, motion modes, checks, recognisers and computer control;
// character kind D; the pursuit-and-flight control task.
constexpr uint32_t KIND_C_PARAMS = 0x060938CCu;    // kind C's actor_params block in GAME.BIN data
constexpr uint32_t KIND_728_PARAMS = 0x0609414Cu;  // the actor_params block of the kind of case 728
constexpr uint32_t BOX_REQUEST = 0x0609793Cu;      // GAME.BIN's box request record, read by its box service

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
constexpr uint32_t F_0609DC14 = 0x0609DC14u;  // kind C check routine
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

}  // namespace st061
