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
constexpr uint32_t F_0609BDA4 = 0x0609BDA4u;  // set-up of the flying type (parameter block, scale)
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
constexpr uint32_t F_0609C38E = 0x0609C38Eu;  // flying type: the recogniser update
constexpr uint32_t F_0609C408 = 0x0609C408u;  // flying type: the movement check
constexpr uint32_t F_0609C430 = 0x0609C430u;  // shared tail: pops R14, jumps to R3
constexpr uint32_t F_0609C550 = 0x0609C550u;  // flying type: the ground-attack check
constexpr uint32_t F_0609C624 = 0x0609C624u;  // shared tail: R4 = R14, R0 = 1, local and frame popped
constexpr uint32_t F_0609C6E6 = 0x0609C6E6u;  // flying type: the air-attack check
constexpr uint32_t F_0609C73C = 0x0609C73Cu;  // flying type: the special-sequence check
constexpr uint32_t F_0609C8D8 = 0x0609C8D8u;  // flying type: the flight-only check
constexpr uint32_t F_0609C982 = 0x0609C982u;  // flying type: the check sequence
constexpr uint32_t F_0609C9E8 = 0x0609C9E8u;  // flying type: the motion step
constexpr uint32_t F_0609C9FE = 0x0609C9FEu;  // the motion step from the float's pulse test on
constexpr uint32_t F_0609CA7A = 0x0609CA7Au;  // flying type: the reaction step
constexpr uint32_t F_0609D020 = 0x0609D020u;  // the sprite effect object's handler
constexpr uint32_t F_0609D088 = 0x0609D088u;  // the sprite effect's start step from its last writes on
constexpr uint32_t F_0609D1E2 = 0x0609D1E2u;  // the sprite effect spawner, R4 = the description
constexpr uint32_t F_0609D1E8 = 0x0609D1E8u;  // the spawner past its pushes of R14 and R13
constexpr uint32_t F_0609D24C = 0x0609D24Cu;  // the spawner's copies of the description
constexpr uint32_t PARAMS_06093C4C = 0x06093C4Cu;  // GAME.BIN data: the flying type's parameter block
constexpr uint32_t EFFECT_SPRITES = 0x060956C4u;   // GAME.BIN data: the effect sprite set (3 x u32)
constexpr uint32_t CMD_3C4C_SLOT8 = 0x06092CECu;   // command table of the flying type, slot 8
constexpr uint32_t CMD_3C4C_SLOT10 = 0x06092CBCu;  // command table of the flying type, slot 10
constexpr uint32_t CMD_3C4C_SLOT11 = 0x06092CD4u;  // command table of the flying type, slot 11
constexpr uint32_t CMD_3C4C_SLOT12 = 0x06092E96u;  // command table of the flying type, slot 12
constexpr uint32_t CMD_3C4C_SLOT13 = 0x06092EAEu;  // command table of the flying type, slot 13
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

}  // namespace st03vs
