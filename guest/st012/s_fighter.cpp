// The area's fighter kind: its reaction step. The set-up hook, the basic movement check and the leap are
// shared with other stages (guest/common/stage_st012.cpp); its action setters, recogniser update, check
// and motion dispatchers, dash, attack and special command checks and its rush and missile motions are
// bodies other stages hold at a shift (guest/common/stage_held_st012_setters.cpp,
// stage_held_st012_fighter.cpp, bodies.inc).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st012/st012.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x06099FD0, st012_06099FD0)
SH2_SAME(0x0609A81E, st012_0609A81E)
SH2_SAME(0x0609A206, st012_0609A206)
SH2_SAME(0x0609AD60, st012_0609AD60)
// 0609ADA8: R0 = 0 (no routine of the kind reaches it).
SH2_SAME(0x0609ADA8, m_0krnl_06016810)

// 0609AE78: the reaction step: action 192 out of the actions 96-98 on a pressed bit 0x0004 while backing
// off, then the pending reaction: 184 is the kind's own setter, the rest GAME.BIN's dispatcher.
SH2_ENTRY void st012_0609AE78(sh2_ctx *c) {
    const sh2_saves &S = st012::SAVES_0609AE78;
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x0609AEA6u);
    }
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, rd8(c->r[4] + act::REACTION) == 0xB8 ? st012::F_0609A042 : game::F_06069540);
}
