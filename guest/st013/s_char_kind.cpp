// The first character kind (set-up 0609AA4C, shared with other stages: guest/common/stage_st013.cpp):
// its action starters and its motion mode 26 (the leap); modes 27 and 28 are shared as well (mode 28,
// the double throw, guest/common/stage_held_st013_char_throw.cpp).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609AA4C, st013_0609AA4C)
SH2_SAME(0x0609AE6C, st013_0609AE6C)
SH2_SAME(0x0609BC5C, st013_0609BC5C)

namespace {

constexpr uint32_t KEEP = STAGE_KEEP;

using starter = stage_leaper_setter;
const starter S_AA5A{0x0609AA5Au, false, 23, 19, 0x60000u, KEEP, KEEP, KEEP, true, false, false, false};
const starter S_AA8C{0x0609AA8Cu, false,   24,    21,    0xFFFA0000u, 0xFFFB8000u,
                     KEEP,        0x6000u, false, false, false,       false};
const starter S_AAC6{0x0609AAC6u, true,    161,   21,    0x30000u, 0xFFFE0000u,
                     KEEP,        0x1400u, false, false, true,     true};
const starter S_AB0E{0x0609AB0Eu, false, 184, 2, KEEP, KEEP, KEEP, KEEP, true, true, false, false};
const starter S_AB42{0x0609AB42u, true,    216,   26,    0x40000u, 0xFFFB0000u,
                     0xFFFFC000u, 0x4000u, false, false, false,    true};
const starter S_ABD4{0x0609ABD4u, true,    217,   26,    0x80000u, 0xFFF80000u,
                     0xFFFFC000u, 0x3800u, false, false, false,    true};
const starter S_AC1E{0x0609AC1Eu, false, 218,   27,    0xC0000u, KEEP,
                     0xFFFFC000u, KEEP,  false, false, false,    false};
const starter S_AC52{0x0609AC52u, false, 219,   27,    0xC0000u, KEEP,
                     0xFFFFC000u, KEEP,  false, false, false,    false};
const starter S_AC86{0x0609AC86u, false, 222, 28, 0x30000u, KEEP, KEEP, KEEP, false, false, false, false};
const starter S_ACB4{0x0609ACB4u, false, 222, 28, 0x60000u, KEEP, KEEP, KEEP, false, false, false, false};

// The writes after the services; the continuation entries 0609AC00 (R3 = the X speed) and 0609AC66 (R0
// = 86, R3 = the action) come in here with the starter's frame pushed.
void finish(sh2_ctx *c, const starter &k, bool from_r3) {
    const uint32_t a = c->r[14];
    stage_setter_fields(a, k, from_r3 && k.entry == S_AC52.entry ? c->r[3] : k.action,
                        from_r3 && k.entry == S_ABD4.entry ? c->r[3] : k.vx);
    pop_saves(c, st013::SAVES_0609AA5A);
    if (k.faces) {
        c->r[4] = a;
        GJUMP(c, game::F_0606C66E);
    }
    RTS(c);
}

void start(sh2_ctx *c, const starter &k) {
    push_saves(c, st013::SAVES_0609AA5A);
    c->r[14] = c->r[4];
    if (k.carry) GCALL_ARGS(c, game::F_0606C62E, k.entry + 0x0Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, k.entry + 0x12u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, k.entry + 0x1Au, c->r[14]);
    if (k.entry == S_ABD4.entry) c->r[3] = k.vx;
    if (k.entry == S_AC52.entry) c->r[0] = act::ACTION, c->r[3] = k.action;
    finish(c, k, true);
}

}  // namespace

SH2_ENTRY void st013_0609AA5A(sh2_ctx *c) {
    start(c, S_AA5A);
}
SH2_ENTRY void st013_0609AA8C(sh2_ctx *c) {
    start(c, S_AA8C);
}
SH2_ENTRY void st013_0609AAC6(sh2_ctx *c) {
    start(c, S_AAC6);
}
SH2_ENTRY void st013_0609AB0E(sh2_ctx *c) {
    start(c, S_AB0E);
}
SH2_ENTRY void st013_0609AB42(sh2_ctx *c) {
    start(c, S_AB42);
}
SH2_ENTRY void st013_0609ABD4(sh2_ctx *c) {
    start(c, S_ABD4);
}
SH2_ENTRY void st013_0609AC00(sh2_ctx *c) {
    finish(c, S_ABD4, true);
}
SH2_ENTRY void st013_0609AC1E(sh2_ctx *c) {
    start(c, S_AC1E);
}
SH2_ENTRY void st013_0609AC52(sh2_ctx *c) {
    start(c, S_AC52);
}
SH2_ENTRY void st013_0609AC66(sh2_ctx *c) {
    finish(c, S_AC52, true);
}
SH2_ENTRY void st013_0609AC86(sh2_ctx *c) {
    start(c, S_AC86);
}
SH2_ENTRY void st013_0609ACB4(sh2_ctx *c) {
    start(c, S_ACB4);
}

// 0609AD18: action 221, the charged shot, when 64 gauge points can be spent; else nothing.
SH2_ENTRY void st013_0609AD18(sh2_ctx *c) {
    push_saves(c, st013::SAVES_0609AA5A);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, game::F_0606D428, 0x0609AD24u);
    if ((c->r[0] & 0xFFu) == 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609AD30u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609AD38u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 221);
        wr8(c->r[14] + act::MOTION, 29);
        wr32(c->r[14] + act::MOTION_WORD, 64);
        wr8(c->r[14] + act::CROUCH, 0);
    }
    pop_saves(c, st013::SAVES_0609AA5A);
    RTS(c);
}

// Motion mode 26 from its entries: from animation frame 2 on the flight (X only while rising, the X
// speed run down by the X acceleration and 0 once not positive; gravity 0.1875 once falling), the one
// landing on a held frame at or below the floor (the landing effect by a tail jump), else the end test.
SH2_INNER(st013_leap, 0x0609AD54u, 0x0609AD60u)
void st013_leap(sh2_ctx *c, uint32_t entry) {
    const bool at_flight = entry == 0x0609AD60u;
    const uint32_t a = c->r[4];
    if (!at_flight) {
        if (rds8(a + act::PHASE) != 0) goto end;
        c->r[0] = act::FRAME;
        c->r[3] = 1;
    }
    if (rd8(a + c->r[0]) > c->r[3]) {
        if ((int32_t)rd32(a + act::VHEIGHT) >= 0)
            wr32(a + act::AHEIGHT, 0x3000u);
        else
            stage_arc_rise(a);
        if (stage_arc_fall(a)) {
            c->r[4] = game::SPAWN_REQUEST;
            GJUMP(c, game::F_0607862C);
        }
    }
end:
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}
