// Fixed addresses of the stage overlay ST05VS.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st05vs {
// Module image: the file's 34,576 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A0710u;

// The special fighter's frame steps, input checks and computer control (this block's callers and
// entries; the special-move starters and motion modes are the kind's own routines).
constexpr uint32_t F_0609AC3E = 0x0609AC3Eu;  // special fighter: action 23 starter
constexpr uint32_t F_0609AC70 = 0x0609AC70u;  // special fighter: action 24 starter
constexpr uint32_t F_0609ACA2 = 0x0609ACA2u;  // special fighter: its own reaction 184
constexpr uint32_t F_0609ACD6 = 0x0609ACD6u;  // special fighter: action 216 starter
constexpr uint32_t F_0609AD1C = 0x0609AD1Cu;  // special fighter: action 217 starter
constexpr uint32_t F_0609ADA0 = 0x0609ADA0u;  // special fighter: action 218 starter
constexpr uint32_t F_0609ADD2 = 0x0609ADD2u;  // special fighter: action 219 starter
constexpr uint32_t F_0609AE04 = 0x0609AE04u;  // special fighter: action 220 starter
constexpr uint32_t F_0609AE30 = 0x0609AE30u;  // special fighter: action 221 starter
constexpr uint32_t F_0609AE66 = 0x0609AE66u;  // special fighter: motion mode 26
constexpr uint32_t F_0609AF74 = 0x0609AF74u;  // special fighter: motion mode 27 (short dash)
constexpr uint32_t F_0609B058 = 0x0609B058u;  // special fighter: motion mode 28 (long dash)
constexpr uint32_t F_0609B140 = 0x0609B140u;  // special fighter: motion mode 29 (point-costing attack)
constexpr uint32_t F_0609B47E = 0x0609B47Eu;  // special fighter: movement check (flag bit 0)
constexpr uint32_t F_0609B480 = 0x0609B480u;  // movement check: R14 pushed, R4 = the actor
constexpr uint32_t F_0609B526 = 0x0609B526u;  // movement check: the standing turn (R5..R7, R14 loaded)
constexpr uint32_t F_0609B552 = 0x0609B552u;  // movement check: the crouched turn
constexpr uint32_t F_0609B604 = 0x0609B604u;  // movement check: the walk and stand rules
constexpr uint32_t F_0609B63E = 0x0609B63Eu;  // special fighter: ground-attack check (flag bit 1)
constexpr uint32_t F_0609B704 = 0x0609B704u;  // ground-attack check: the buttons by the held direction
constexpr uint32_t F_0609B744 = 0x0609B744u;  // ground-attack check: the down rules
constexpr uint32_t F_0609B7D6 = 0x0609B7D6u;  // special fighter: airborne attack check (flag bit 3)
constexpr uint32_t F_0609B7E2 = 0x0609B7E2u;  // airborne attack check: past the guard test
constexpr uint32_t F_0609B80E = 0x0609B80Eu;  // airborne attack check: the buttons without down
constexpr uint32_t F_0609B854 = 0x0609B854u;  // airborne attack check: R0 = 1, PR popped, return
constexpr uint32_t F_0609B85C = 0x0609B85Cu;  // special fighter: command-special check (flag bit 2)
constexpr uint32_t F_0609B866 = 0x0609B866u;  // command-special check: the slot 1 test
constexpr uint32_t F_0609B8B6 = 0x0609B8B6u;  // command-special check: the 0x0001 group (R4 = changed)
constexpr uint32_t F_0609B8CA = 0x0609B8CAu;  // command-special check: 0x0001 group, slot 9
constexpr uint32_t F_0609B8E8 = 0x0609B8E8u;  // command-special check: 0x0001 group, slot 12
constexpr uint32_t F_0609B8FE = 0x0609B8FEu;  // command-special check: 0x0001 group, slot 13
constexpr uint32_t F_0609B91A = 0x0609B91Au;  // command-special check: the 0x0004 group
constexpr uint32_t F_0609B92A = 0x0609B92Au;  // command-special check: 0x0004 group, slot 15
constexpr uint32_t F_0609B94C = 0x0609B94Cu;  // command-special check: 0x0004 group, slots 8 and 9
constexpr uint32_t F_0609B9A4 = 0x0609B9A4u;  // command-special check: the 0x1000 test
constexpr uint32_t F_0609BA0C = 0x0609BA0Cu;  // special fighter: check dispatcher
constexpr uint32_t F_0609BA12 = 0x0609BA12u;  // check dispatcher: past its pushes (R14 = the actor)
constexpr uint32_t F_0609BA7A = 0x0609BA7Au;  // special fighter: motion step
constexpr uint32_t F_0609BA80 = 0x0609BA80u;  // motion step: past its pushes (R14 = the actor)
constexpr uint32_t F_0609BAD8 = 0x0609BAD8u;  // special fighter: reaction step
constexpr uint32_t F_0609BADC = 0x0609BADCu;  // reaction step: past its pushes (R4 = the actor)
constexpr uint32_t F_0609BB1C = 0x0609BB1Cu;  // reaction step: the pending reaction's tail
constexpr uint32_t F_0609BB2A = 0x0609BB2Au;  // special fighter: control-task handler
constexpr uint32_t F_0609BB8A = 0x0609BB8Au;  // control task: state 0 (R14 = task, R13 = fighter)
constexpr uint32_t F_0609BBBA = 0x0609BBBAu;  // control task: state 16
constexpr uint32_t F_0609BBE6 = 0x0609BBE6u;  // control task: state 16 past the new target (R0 = random)
constexpr uint32_t F_0609BC54 = 0x0609BC54u;  // special fighter: attack choice
constexpr uint32_t F_0609BC5C = 0x0609BC5Cu;  // attack choice: R14 to R11 pushed, the rest pushed here
constexpr uint32_t F_0609BC8E = 0x0609BC8Eu;  // attack choice: R0 = |dx|
constexpr uint32_t F_0609BCC0 = 0x0609BCC0u;  // attack choice: R0 = |dy|
constexpr uint32_t F_0609BCF2 = 0x0609BCF2u;  // attack choice: R0 = |dz|
constexpr uint32_t F_0609BD24 = 0x0609BD24u;  // attack choice: changed word 0x1000, return
constexpr uint32_t F_0609BD7C = 0x0609BD7Cu;  // attack choice: both fighters on their floors
constexpr uint32_t F_0609BDB4 = 0x0609BDB4u;  // attack choice: held 0x90 or 0x50, return
constexpr uint32_t F_0609BDEA = 0x0609BDEAu;  // attack choice: on to the turn-toward tail
constexpr uint32_t F_0609BFF4 = 0x0609BFF4u;  // attack choice: changed word = R3, return
constexpr uint32_t F_0609C058 = 0x0609C058u;  // attack choice: the height cases
constexpr uint32_t F_0609C24C = 0x0609C24Cu;  // attack choice: the turn-toward tail, return
constexpr sh2_saves SAVES_0609B47E{14};       // the movement check
constexpr sh2_saves SAVES_0609B63E{14, 13, 12, 11, SH2_PR};  // the ground-attack check, then a word
constexpr sh2_saves SAVES_0609B7D6{SH2_PR};                  // the airborne attack check
constexpr sh2_saves SAVES_0609B85C{14, 13, 12, SH2_PR};      // the command-special check, then 16 bytes
constexpr sh2_saves SAVES_0609BA0C{14, SH2_PR};          // the check dispatcher, motion and reaction steps
constexpr sh2_saves SAVES_0609BB2A{14, 13, 12, SH2_PR};  // the control-task handler
constexpr sh2_saves SAVES_0609BC54{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the attack choice, then 8 bytes

}  // namespace st05vs
