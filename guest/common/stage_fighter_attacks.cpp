// The attack-check tables of ST183.BIN's fighter kind A (its addresses), which other stages hold at a
// shift (ST171.BIN's kind B, 0x335C higher): the kind's setters, the return points and the attack box.
#include "guest/common/stage_fighter_attacks.h"

#include "guest/game/game.h"
#include "guest/st183/st183.h"

namespace {
// Both are negative halfwords in two's complement, 0x10000 - 48 = 0xFFD0 and 0x10000 - 64 =
// 0xFFC0; a plain -48 would be a narrowing error in the braces of a uint16_t array.
constexpr uint16_t M48 = 0xFFD0u, M64 = 0xFFC0u;
}  // namespace

// The values are positional, so their order must follow the struct's fields. With a shift of
// 0x335C the return point 0x0609DA5C becomes 0x060A0DB8, while the routine at 0x0606AF70, below
// 0x06098000, stays. Slots 2 and 3 share one routine because the check writes facing 0 or 1 before
// the call.
const stage_attack_kind STAGE_ATTACKS_183A{st183::SAVES_0609D9A6,
                                           true,
                                           st183::F_0609DAD0,
                                           {st183::F_0609C0EE, 0x0609D9E0u},
                                           {st183::F_0609C0EE, 0x0609D9FAu},
                                           {st183::F_0609C120, 0x0609DA34u},
                                           {game::F_0606AF70, 0x0609DA5Cu},
                                           {game::F_0606AF0C, 0x0609DA6Au},
                                           {game::F_0606AFA2, 0x0609DA84u},
                                           {st183::F_0609C18E, 0x0609DA92u},
                                           {game::F_0606E0E0, 0x0609DACAu},
                                           {game::F_0606B058, 0x0609DADEu},
                                           {game::F_0606AFD4, 0x0609DAECu},
                                           {game::F_0606B058, 0x0609DB2Cu},
                                           {game::F_0606AFD4, 0x0609DB3Au},
                                           {184, 28},
                                           {8, M48, 0, 32, 16, 8, 2, M64, 0},
                                           false};
// The check shifts only the return points, so each routine here must be a GAME.BIN address. As the
// guard entry is non-zero, held 0x0002 wins over both buttons.
const stage_air_kind STAGE_AIR_183A{st183::SAVES_0609DB4E,           {game::F_0606AED8, 0x0609DB64u},
                                    {game::F_0606B100, 0x0609DB8Cu}, {game::F_0606B0DE, 0x0609DB9Eu},
                                    {game::F_0606B100, 0x0609DBB0u}, {game::F_0606B0BC, 0x0609DBC2u}};
