// The attack checks (check flag bit 1) and airborne attack checks (bit 3) of fighter kinds A, B and C:
// the rules once (guest/common/stage_fighter_attacks.h), each kind's routines, return points and attack
// box; kind A's tables are written once there too (another stage holds the kind).
#include "guest/common/stage_fighter_attacks.h"

#include "guest/game/game.h"
#include "guest/st183/st183.h"

namespace {

constexpr uint16_t M48 = 0xFFD0u, M30 = 0xFFE2u, M64 = 0xFFC0u;

constexpr stage_attack_kind KIND_B{st183::SAVES_0609AE72,
                                   true,
                                   0,
                                   {st183::F_0609A0FE, 0x0609AEAAu},
                                   {st183::F_0609A0FE, 0x0609AEC2u},
                                   {st183::F_0609A130, 0x0609AEDCu},
                                   {game::F_0606AF70, 0x0609AF04u},
                                   {game::F_0606AF0C, 0x0609AF12u},
                                   {game::F_0606AFA2, 0x0609AF30u},
                                   {st183::F_0609A16A, 0x0609AF5Cu},
                                   {game::F_0606E0E0, 0x0609AF90u},
                                   {game::F_0606B058, 0x0609AFA4u},
                                   {game::F_0606AFD4, 0x0609AFB2u},
                                   {game::F_0606B058, 0x0609AFC6u},
                                   {game::F_0606AFD4, 0x0609AFD4u},
                                   {184, 26},
                                   {8, M48, 0, 32, 8, 8, 32, 0, 0},
                                   false};
constexpr stage_attack_kind KIND_C{st183::SAVES_0609AE72,
                                   false,
                                   0,
                                   {st183::F_0609F5FE, 0x0609FB68u},
                                   {st183::F_0609F5FE, 0x0609FB80u},
                                   {st183::F_0609F634, 0x0609FBBAu},
                                   {game::F_0606AF70, 0x0609FBE0u},
                                   {game::F_0606AF0C, 0x0609FBEEu},
                                   {game::F_0606AFA2, 0x0609FC08u},
                                   {game::F_0606AF3E, 0x0609FC16u},
                                   {game::F_0606E0E0, 0x0609FC4Au},
                                   {game::F_0606B058, 0x0609FC5Eu},
                                   {st183::F_0609F758, 0x0609FC6Au},
                                   {st183::F_0609F790, 0x0609FCA2u},
                                   {st183::F_0609F7C8, 0x0609FCAEu},
                                   {184, 26},
                                   {8, M30, 0, 32, 4, 8, 0, 0, 0},
                                   true};

constexpr stage_air_kind AIR_B{st183::SAVES_0609AFE8,           {game::F_0606AED8, 0x0609AFFEu},
                               {game::F_0606B100, 0x0609B026u}, {game::F_0606B0DE, 0x0609B038u},
                               {game::F_0606B100, 0x0609B06Eu}, {game::F_0606B0BC, 0x0609B080u}};
constexpr stage_air_kind AIR_C{st183::SAVES_0609AFE8,           {0, 0},
                               {game::F_0606B122, 0x0609FCEAu}, {game::F_0606B0DE, 0x0609FCFCu},
                               {game::F_0606B100, 0x0609FD0Eu}, {game::F_0606B0BC, 0x0609FD20u}};

}  // namespace

// 0609AE72, 0609D9A6, 0609FB34: the attack checks of kinds B, A and C for actor R4. 0609DAD0: kind A's
// rules of the direction-0x0020 group, in the frame, R0 = the direction group, R6 = the held word.
SH2_ENTRY void st183_0609AE72(sh2_ctx *c) {
    stage_attack_check(c, KIND_B);
}
SH2_ENTRY void st183_0609D9A6(sh2_ctx *c) {
    stage_attack_check(c, STAGE_ATTACKS_183A);
}
SH2_ENTRY void st183_0609DAD0(sh2_ctx *c) {
    stage_attack_down(c, STAGE_ATTACKS_183A);
}
SH2_ENTRY void st183_0609FB34(sh2_ctx *c) {
    stage_attack_check(c, KIND_C);
}

// 0609AFE8, 0609DB4E, 0609FCC0: the airborne attack checks of kinds B, A and C for actor R4.
SH2_ENTRY void st183_0609AFE8(sh2_ctx *c) {
    stage_air_check(c, AIR_B);
}
SH2_ENTRY void st183_0609DB4E(sh2_ctx *c) {
    stage_air_check(c, STAGE_AIR_183A);
}
SH2_ENTRY void st183_0609FCC0(sh2_ctx *c) {
    stage_air_check(c, AIR_C);
}
