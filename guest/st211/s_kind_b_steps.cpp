// Kind B's per-frame routines, R4 = the actor: the checks (one frame in 1024 a walking or stepping actor
// dashes instead; else its four input handlers by the check flags, a started command dash or ground attack
// ending them), the motion step (the entrance effect of action 12, the kind's modes 26 to 29, else GAME.BIN's
// shared step; then the checks again when asked), motion mode 27 (X moves on frame 1, standing up at the
// animation's end) and the reaction step (the meters held at 9999, the counter from a backward guard, the
// landing reaction, else GAME.BIN's reactions). R14 and PR pushed (mode 27: nothing); R14 = the actor. The
// return points of the calls are chosen inside each routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609E7D0: motion mode 26, X moving on frames 4 to 7; standing at the animation's end.
SH2_SAME(0x0609E7D0, st011_0609AF40)
// 0609E878: motion mode 28, the crouched slide braked by the X acceleration; standing up at the end.
SH2_SAME(0x0609E878, st021_0609F1BA)
// 0609E8DA: motion mode 29, X moving on frames 1 and 2; standing at the animation's end.
SH2_SAME(0x0609E8DA, st011_0609B04C)

namespace {

constexpr sh2_saves S = st211::SAVES_0609AC0E;

void done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609ECE2: the checks. The flags are read again before each test: a handler may change them.
SH2_ENTRY void st211_0609ECE2(sh2_ctx *c) {
    struct check {
        uint8_t bit;
        uint32_t fn, ret;
        bool ends;
    };
    static constexpr check CHECKS[] = {{0x01, st211::F_0609E93A, 0x0609ED2Eu, false},
                                       {0x04, st211::F_0609EC98, 0x0609ED3Cu, true},
                                       {0x02, st211::F_0609EAA6, 0x0609ED5Eu, true},
                                       {0x08, st211::F_0609EC26, 0x0609ED6Eu, false}};
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) return done(c);
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if ((action == 22 || action == 23) && rd8(k0::STORY_EVENT) == 0) {
        GRANDOM(c, 0x0609ED10u);
        if ((c->r[0] & 0x3FFu) == 0) {
            c->r[4] = c->r[14];
            pop_saves(c, S);
            GJUMP(c, st211::F_0609E64E);
        }
    }
    for (const check &w : CHECKS) {
        if ((rd8(c->r[14] + act::CHECKS) & w.bit) == 0) continue;
        GCALL_ARGS(c, w.fn, w.ret, c->r[14]);
        if (w.ends && (c->r[0] & 0xFFu) != 0) break;
    }
    done(c);
}

// 0609ED90: the motion step.
SH2_ENTRY void st211_0609ED90(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ACTION) == 12 && rd8(c->r[14] + act::FRAME) == 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 1) {
        // The entrance effect: two task records at the actor, GAME.BIN's column handler.
        GNEW_TASK(c, 212u, 0xB0u, 0x210u, game::F_06077D06, 0x0609EDB6u, 0x0609EDC6u);
        if (c->r[0] != 0) {
            c->r[4] = c->r[0];
            push(c, c->r[4]);
            GCALL(c, game::F_0606CCFC, 0x0609EDD2u);
            c->r[4] = rd32(c->r[15]) + obj::ANIM;
            GCALL(c, game::F_0606CD04, 0x0609EDDCu);
            c->r[4] = rd32(c->r[15]) + obj::BOXES;
            GCALL(c, game::F_0606CD3A, 0x0609EDE6u);
            c->r[4] = rd32(c->r[15]) + obj::POS;
            GCALL(c, game::F_0606CD5C, 0x0609EDF0u);
            const uint32_t o = pop(c), a = c->r[14];
            wr32(o + obj::X, rd32(a + act::X));
            wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT));
            wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
            wr16(o + obj::COLOUR, 0x1850);
            wr16(o + obj::SCALE, 0x0200);
            wr8(o + obj::FACING, 0);
            wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 1u);
            wr16(o + 180, 64);
        }
    }
    const uint32_t mode = rd8(c->r[14] + act::MOTION);
    uint32_t fn = game::F_0606943C, ret = 0x0609EE6Au;
    if (mode == 26) fn = st211::F_0609E7D0, ret = 0x0609EE42u;
    if (mode == 27) fn = st211::F_0609E80E, ret = 0x0609EE4Cu;
    if (mode == 28) fn = st211::F_0609E878, ret = 0x0609EE56u;
    if (mode == 29) fn = st211::F_0609E8DA, ret = 0x0609EE60u;
    GCALL_ARGS(c, fn, ret, c->r[14]);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st211::F_0609ECE2, 0x0609EE7Au, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    done(c);
}

// 0609E80E: motion mode 27. 0609E818: its move on frame 1 (R4 = the actor), then the end test.
SH2_INNER(st211_kind_b_step, st211::F_0609E80E, 0x0609E818u)
void st211_kind_b_step(sh2_ctx *c, uint32_t e) {
    const uint32_t a = c->r[4];
    if (e == 0x0609E818u || rd8(a + act::FRAME) == 1) {
        const uint32_t v = rd32(a + act::VX);
        wr32(a + act::X, rd8(a + act::FACING) != 0 ? rd32(a + act::X) - v : rd32(a + act::X) + v);
    }
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA36);
    RTS(c);
}

// 0609EEA0: the reaction step.
SH2_ENTRY void st211_0609EEA0(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    wr16(c->r[14] + act::STUN_MAX, 9999);
    wr16(c->r[14] + act::STUN, 9999);
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 4))
        GCALL_ARGS(c, game::F_0606B144, 0x0609EED8u, c->r[14]);
    c->r[4] = c->r[14];
    const bool landing = rd8(c->r[14] + act::REACTION) == 184;
    pop_saves(c, S);
    if (landing) GJUMP(c, st211::F_0609E680);
    GJUMP(c, game::F_06069540);
}
