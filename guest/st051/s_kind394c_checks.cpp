// The input checks of the fighter kind of parameter block 0609394C: the move-input check (the same code
// as other stages') and the air-attack check, which returns R0 = 1 when it started an action, else 0.
// The command check and the ground-attack check are held bodies (guest/common/stage_held_kind394c*.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

void st051_0609A036(sh2_ctx *c);

// The move-input check from the held word, the same code as other stages' (guest/common/stage_st051.cpp).
SH2_SAME(0x0609A036, st051_0609A036)

namespace {

constexpr uint32_t DOWN = 0x0020u;

void leave(sh2_ctx *c, const sh2_saves &s) {
    pop_saves(c, s);
    RTS(c);
}

}  // namespace

// 0609A350: the air-attack check of actor R4: with 0x0020 held a newly pressed 0x0001 is action 179 and
// 0x0004 action 177, else 178 and 176. R0 = 1 when one was started, else 0.
SH2_ENTRY void st051_0609A350(sh2_ctx *c) {
    const sh2_saves &S = st051::SAVES_0609A350;
    push_saves(c, S);
    const uint32_t h = rd16(c->r[4] + act::HELD), p = rd16(c->r[4] + act::PRESSED);
    uint32_t setter = 0;
    if (p & 0x0001u)
        setter = (h & DOWN) ? game::F_0606B122 : game::F_0606B100;
    else if (p & 0x0004u)
        setter = (h & DOWN) ? game::F_0606B0DE : game::F_0606B0BC;
    if (setter == 0) {
        c->r[0] = 0;
        return leave(c, S);
    }
    GCALL(c, setter, 0x0609A3A4u);
    c->r[0] = 1;
    leave(c, S);
}
