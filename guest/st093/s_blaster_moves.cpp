// The blaster fighter's motion modes 27 and 28: the rush (a slide at the setter's speed from animation
// frame 3 on, slowed from frame 11 on but never below 0, action 18 at the animation's end) and the twin
// shots (a shot on the first tick of frames 4 and 6: a 320-byte child flying at the actor's speed,
// placed 48.0 and 64.0 ahead and 56.0 above at one and a half times its scale; standing at the end).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/st093.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t ANGLE = 176, LIFE = 182;

}  // namespace

// 0609D4C0: the rush, actor R4 (no stack). 0609D4C8: its rest, R6 = the speed at entry, R2 = 2, R0 = 87.
SH2_INNER(st093_rush, 0x0609D4C0u, 0x0609D4C8u)
void st093_rush(sh2_ctx *c, uint32_t e) {
    if (e != 0x0609D4C8u) c->r[6] = rd32(c->r[4] + act::VX), c->r[2] = 2, c->r[0] = act::FRAME;
    const uint32_t a = c->r[4];
    if (rd8(a + c->r[0]) > c->r[2]) {
        const uint32_t x = rd32(a + act::X);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + c->r[6] : x - c->r[6]);
    }
    if (rd8(a + act::FRAME) >= 11) {
        const int32_t v = (int32_t)(rd32(a + act::VX) + rd32(a + act::AX));
        wr32(a + act::VX, v < 0 ? 0u : (uint32_t)v);
    }
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA36);
    RTS(c);
}

// 0609D524: the twin shots, actor R4 (R14 the actor, R13 the shot, R12 = 0). 0609D5C0: the first shot from
// its X (R1 = the actor's X, R2 = the offset ahead, R0 = 124). 0609D6D2: the second shot's last block
// clear (R4 = 196) and its fields up to X. 0609D718: the second shot from its height (MACL = the height
// offset).
SH2_INNER(st093_twin_shots, 0x0609D524u, 0x0609D5C0u, 0x0609D6D2u, 0x0609D718u)
void st093_twin_shots(sh2_ctx *c, uint32_t e) {
    int32_t scale = 0, s = 0;
    uint32_t k = 0;  // 0: the first shot, 1: the second
    switch (e) {
    case 0x0609D5C0u: goto first_x;
    case 0x0609D6D2u: k = 1; goto last_clear;
    case 0x0609D718u: k = 1; goto from_height;
    default: break;
    }
    push_saves(c, st093::SAVES_0609D524);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) == 4 && rd16(c->r[14] + act::FRAME_TIMER) == 0)
        k = 0;
    else if (rd8(c->r[14] + act::FRAME) == 6 && rd16(c->r[14] + act::FRAME_TIMER) == 0)
        k = 1;
    else
        goto end;

    // A shot: the child allocated (none: no shot), its blocks cleared, its fields, stats and sound.
spawn:
    GCALL_ARGS(c, k0::F_060094F4, k ? 0x0609D648u : 0x0609D53Cu, 320u);
    GCALL_ARGS(c, k0::F_06009478, k ? 0x0609D65Au : 0x0609D54Eu, 176u, 528u, c->r[0], game::F_0607B5EA);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto after;
    GCALL_ARGS(c, game::F_0606CCFC, k ? 0x0609D66Cu : 0x0609D560u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, k ? 0x0609D67Au : 0x0609D56Eu, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, k ? 0x0609D688u : 0x0609D57Cu, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, k ? 0x0609D696u : 0x0609D58Au, c->r[13] + 120);
    c->r[4] = 196;
last_clear:
    c->r[4] += c->r[13];
    GCALL(c, game::F_0606CDB8, k ? 0x0609D6D8u : 0x0609D59Cu);
    wr8(c->r[13] + act::KIND, 1);
    wr8(c->r[13] + act::ACTION, 10);
    wr8(c->r[13] + act::MOTION, 35);
    wr16(c->r[13] + act::COLOUR, 0x1880);
    scale = (int32_t)rds16(c->r[14] + act::SCALE);
    s = 2 * (int32_t)rd8(c->r[14] + act::FACING) - 1;
    c->r[1] = rd32(c->r[14] + act::X);
    c->r[2] = (uint32_t)s * (uint32_t)scale * (k ? 0x4000u : 0x3000u);
    c->r[0] = act::X;
first_x:
    wr32(c->r[13] + c->r[0], c->r[1] - c->r[2]);
    c->macl = (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE) * 0x3800u;
from_height:
    scale = (int32_t)rds16(c->r[14] + act::SCALE);
    wr32(c->r[13] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) - c->macl);
    wr32(c->r[13] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[13] + act::VX, rd32(c->r[14] + act::VX));
    for (uint32_t off = act::VHEIGHT; off <= act::MOTION_WORD; off += 4) wr32(c->r[13] + off, c->r[12]);
    wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + ANGLE, k ? 0x0380u : 0x0080u);
    wr16(c->r[13] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS));
    wr16(c->r[13] + act::SCALE, (uint32_t)(scale + scale / 2));
    wr16(c->r[13] + LIFE, 64);
    wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[13] + 8, c->r[14]);
    GCALL_ARGS(c, game::F_0606F434, k ? 0x0609D77Cu : 0x0609D620u, c->r[14], c->r[13]);
    GCALL_ARGS(c, k0::F_060082B4, k ? 0x0609D786u : 0x0609D62Au, 34u);
after:
    // The first shot's tick goes on to the frame-6 test, which fails in frame 4.
    if (k == 0 && rd8(c->r[14] + act::FRAME) == 6 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        k = 1;
        goto spawn;
    }
end:
    c->r[4] = c->r[14];
    const bool ended = rd8(c->r[14] + act::ANIM_END) == 1;
    pop_saves(c, st093::SAVES_0609D524);
    if (ended) GJUMP(c, game::F_0606AA00);
    RTS(c);
}
