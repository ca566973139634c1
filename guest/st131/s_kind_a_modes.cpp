// Kind A's own motion modes: 27, the slide of actions 218 and 219; 28, action 222's two projectiles; 29,
// action 221's charge (the glow, a spark and four effects a sub-step, a gauge point spent, the recoil),
// the release of a projectile sized by the charge and the slide back.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st131/st131.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609A36C: motion mode 26, the leap of actions 216 and 217 (landing dust, standing at the end).
SH2_SAME(0x0609A36C, st081_0609CAAC)

namespace {

constexpr uint32_t LAUNCH_HANDLER = 0x0607B5EAu;  // GAME.BIN's handler of the launched projectiles
constexpr uint32_t DESC = game::SPAWN_REQUEST, FX = game::EFFECT_REQUEST;
constexpr uint32_t ATTR = 160, OWNER = 8, LIFE = 182, SPIN = 176, BIT_259 = 259, BIT_261 = 261;

// F = 2 x facing - 1 for the actor a.
int32_t facing_sign(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}
int32_t scale(uint32_t a) {
    return (int32_t)rds16(a + act::SCALE);
}

// A call with R4 (and R5) from a helper that the routine goes on after (false: the routine returns).
bool call1(sh2_ctx *c, uint32_t fn, uint32_t ret, uint32_t r4) {
    c->r[4] = r4;
    GCALL_BOOL(c, fn, ret);
    return true;
}
bool call2(sh2_ctx *c, uint32_t fn, uint32_t ret, uint32_t r4, uint32_t r5) {
    c->r[5] = r5;
    return call1(c, fn, ret, r4);
}

// A 320-byte task run in slots 176 to 527 with the projectiles' handler, its blocks cleared; *t = 0 when
// none is free. Calls return inside the routine from `ret` on.
bool launch_task(sh2_ctx *c, uint32_t ret, uint32_t *t) {
    *t = 0;
    if (!call1(c, k0::F_060094F4, ret, 320u)) return false;
    c->r[6] = c->r[0];
    c->r[7] = LAUNCH_HANDLER;
    if (!call2(c, k0::F_06009478, ret + 0x0Cu, 176u, 528u)) return false;
    *t = c->r[0];
    if (*t == 0) return true;
    return call1(c, game::F_0606CCFC, ret + 0x16u, *t) &&
           call1(c, game::F_0606CD04, ret + 0x1Eu, *t + act::ANIM) &&
           call1(c, game::F_0606CD3A, ret + 0x26u, *t + act::BOXES) &&
           call1(c, game::F_0606CD5C, ret + 0x2Eu, *t + act::POS) &&
           call1(c, game::F_0606CDB8, ret + 0x36u, *t + 196);
}
// The launch's end: the stat bytes copied, the sound.
bool launch_end(sh2_ctx *c, uint32_t t, uint32_t sound, uint32_t ret) {
    return call2(c, game::F_0606F434, ret, c->r[14], t) && call1(c, k0::F_060082B4, ret + 8u, sound);
}

// Mode 28's projectile at D = s x dist ahead with the spin word `spin`.
bool launch_pair_shot(sh2_ctx *c, uint32_t dist, uint32_t spin, uint32_t ret) {
    uint32_t t = 0;
    if (!launch_task(c, ret, &t)) return false;
    if (t == 0) return true;
    const uint32_t a = c->r[14];
    const int32_t s = scale(a);
    wr8(t + act::KIND, 1);
    wr8(t + act::ACTION, 10);
    wr8(t + act::MOTION, 35);
    wr16(t + ATTR, 0x1880);
    wr32(t + act::X, rd32(a + act::X) - (uint32_t)(facing_sign(a) * s * (int32_t)dist));
    wr32(t + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)(s * 0x3800));
    wr32(t + act::DEPTH, rd32(a + act::DEPTH));
    wr32(t + act::VX, rd32(a + act::VX));
    for (uint32_t off : {144u, 140u, 156u, 152u, 148u}) wr32(t + off, 0);
    wr8(t + act::FACING, rd8(a + act::FACING));
    wr16(t + SPIN, spin);
    wr16(t + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr16(t + act::SCALE, (uint32_t)(s + s / 2));
    wr16(t + LIFE, 0x0040);
    wr8(t + BIT_259, rd8(a + BIT_259));
    wr8(t + BIT_261, rd8(a + BIT_261));
    wr32(t + OWNER, a);
    return launch_end(c, t, 34, ret + 0x60u);
}

// *q = R0 = R1 / R0 through the kernel's division.
bool divide(sh2_ctx *c, uint32_t n, uint32_t d, uint32_t ret, uint32_t *q) {
    c->r[1] = n;
    c->r[0] = d;
    GCALL_BOOL(c, k0::F_0601B6A0, ret);
    *q = c->r[0];
    return true;
}

// One effect pair of the charge: first (x1, y1), second (x2, y2), both at the actor's depth; codes 0x1852
// then 0x1854.
bool charge_effects(sh2_ctx *c, uint32_t x1, uint32_t y1, uint32_t x2, uint32_t y2, uint32_t ret) {
    const uint32_t z = rd32(c->r[14] + act::DEPTH);
    wr32(FX + 0, x1), wr32(FX + 4, y1), wr32(FX + 8, z);
    wr32(FX + 12, x2), wr32(FX + 16, y2), wr32(FX + 20, z);
    wr16(FX + 26, 4);
    wr16(FX + 24, 0x1852);
    if (!call1(c, game::F_0606F9C2, ret, FX)) return false;
    wr16(FX + 24, 0x1854);
    return call1(c, game::F_0606F9C2, ret + 0x0Au, FX);
}

}  // namespace

// 0609A484: motion mode 27: R0 = the speed's field, R2 = the last still frame, then 0609A488's body.
// 0609A488: X moves by the speed at R4 + R0 (read first) past frame R2; from frame 11 on the speed falls
// by the X acceleration and stays 0 once it would go negative; action 18 once the animation ends.
SH2_INNER(st131_slide, 0x0609A484u, 0x0609A488u)
void st131_slide(sh2_ctx *c, uint32_t e) {
    if (e != 0x0609A488u) {
        c->r[0] = act::VX;
        c->r[2] = 2;
    }
    const uint32_t a = c->r[4];
    const uint32_t v = rd32(a + c->r[0]);
    const uint32_t frame = rd8(a + act::FRAME);
    if (frame > c->r[2])
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + v : rd32(a + act::X) - v);
    if (frame >= 11) {
        const uint32_t nv = rd32(a + act::VX) + rd32(a + act::AX);
        wr32(a + act::VX, (int32_t)nv < 0 ? 0u : nv);
    }
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA36);
    RTS(c);
}

// 0609A4E8: motion mode 28: a projectile on entering frame 4 (48.0 ahead at scale 1.0) and frame 6
// (64.0 ahead); standing once the animation ends.
SH2_ENTRY void st131_0609A4E8(sh2_ctx *c) {
    push_saves(c, st131::SAVES_0609A4E8);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::FRAME) == 4 && rd16(a + act::FRAME_TIMER) == 0)
        launch_pair_shot(c, 0x3000, 0x0080, 0x0609A51Cu);
    if (rd8(a + act::FRAME) == 6 && rd16(a + act::FRAME_TIMER) == 0)
        launch_pair_shot(c, 0x4000, 0x0380, 0x0609A624u);
    const bool ended = rds8(a + act::ANIM_END) == 1;
    c->r[4] = a;
    pop_saves(c, st131::SAVES_0609A4E8);
    if (ended) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

// 0609A770: motion mode 29: at the animation's end action 9 (gauge below 0) or standing; in frame 1 the
// charge; in frame 2 the release (on its first sub-step) and the slide back until the speed is 0.
SH2_ENTRY void st131_0609A770(sh2_ctx *c) {
    push_saves(c, st131::SAVES_0609A770);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[8] = 0;
    c->r[9] = 0x0100;
    const uint32_t a = c->r[14];
    if (rds8(a + act::ANIM_END) == 1) {
        const uint32_t to = (int32_t)rds16(a + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[4] = a;
        c->r[15] += 4;
        pop_saves(c, st131::SAVES_0609A770);
        GJUMP(c, to);
    }
    const int32_t f = facing_sign(a), s = scale(a);
    c->r[11] = rd32(a + act::X) - (uint32_t)(f * s * 0x3C00);
    c->r[10] = rd32(a + act::HEIGHT) - (uint32_t)(s * 0x2C00);
    const uint32_t bx = c->r[11], by = c->r[10];
    if (rd8(a + act::FRAME) == 1) {
        c->r[13] = DESC;
        // The glow.
        uint32_t g = 0, qs = 0, qc = 0;
        if (!divide(c, (uint32_t)((int32_t)rd32(a + act::MOTION_WORD) * s), 256, 0x0609A7C2u, &g)) return;
        wr32(DESC + 4, bx), wr32(DESC + 8, by), wr32(DESC + 12, rd32(a + act::DEPTH));
        wr16(DESC + 42, g);
        wr8(DESC + 52, 11), wr8(DESC + 54, 0);
        wr16(DESC + 50, 0x1850);
        wr8(DESC + 55, rd8(a + act::FACING));
        wr16(DESC + 46, rd16(a + act::DEPTH_BIAS) - 1);
        GCALL_ARGS(c, game::F_060780CA, 0x0609A7F0u, DESC);
        // A spark at a random angle around it.
        GCALL(c, k0::F_06012336, 0x0609A7F6u);
        GCALL_ARGS(c, k0::F_0601BBBC, 0x0609A7FEu, c->r[0] & 0x3FFu);
        const uint32_t angle = c->r[0];
        GCALL_ARGS(c, k0::F_06009764, 0x0609A806u, angle);
        wr32(c->r[15], c->r[0]);
        GCALL_ARGS(c, k0::F_06009772, 0x0609A80Eu, angle);
        const uint32_t cosine = c->r[0];
        if (!divide(c, (uint32_t)((int32_t)rd32(a + act::MOTION_WORD) * s), 256, 0x0609A81Au, &g)) return;
        wr16(DESC + 42, g);
        const int32_t gs = (int32_t)(int16_t)g;
        if (!divide(c, rd32(c->r[15]), 512, 0x0609A826u, &qs)) return;
        wr32(DESC + 4, bx + (uint32_t)(gs * (int32_t)qs * 256));
        if (!divide(c, cosine, 512, 0x0609A832u, &qc)) return;
        wr32(DESC + 8, by - (uint32_t)(gs * (int32_t)qc * 256));
        wr32(DESC + 12, rd32(a + act::DEPTH));
        wr8(DESC + 52, 9), wr8(DESC + 54, 0);
        wr16(DESC + 50, 0x1850);
        wr8(DESC + 55, rd8(a + act::FACING));
        wr16(DESC + 46, rd16(a + act::DEPTH_BIAS));
        GCALL_ARGS(c, game::F_060780CA, 0x0609A85Au, DESC);
        // Four effects across and along the glow.
        const uint32_t r = (uint32_t)(gs * 4096);
        if (!charge_effects(c, bx + r, by, bx - r, by, 0x0609A8A0u)) return;
        if (!charge_effects(c, bx, by - r, bx, by + r, 0x0609A8E0u)) return;
        // A gauge point, the charge and the recoil; the release on a newly pressed button.
        GCALL_ARGS(c, game::F_0606D428, 0x0609A8F6u, a, 1u);
        const uint32_t charge = rd32(a + act::MOTION_WORD) + 4;
        wr32(a + act::MOTION_WORD, charge);
        wr32(a + act::VX, 0u - ((uint32_t)((int32_t)charge / 32) << 16));
        if ((int32_t)rds16(a + act::FRAME_TIMER) > 1 && (rd16(a + act::PRESSED) & 0x1005u) != 0) {
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
            wr16(a + act::FRAME_TIMER, 0xFFFF);
        }
    } else if (rd8(a + act::FRAME) == 2) {
        if (rd16(a + act::FRAME_TIMER) == 0) {
            uint32_t t = 0, q = 0;
            if (!launch_task(c, 0x0609A930u, &t)) return;
            if (t != 0) {
                wr8(t + act::KIND, 1);
                wr8(t + act::ACTION, 15);
                wr8(t + act::MOTION, 43);
                wr16(t + ATTR, 0x1850);
                wr32(t + act::X, bx);
                wr32(t + act::HEIGHT, by);
                wr32(t + act::DEPTH, rd32(a + act::DEPTH));
                for (uint32_t off : {144u, 140u, 136u}) wr32(t + off, 0);
                wr32(t + 148, 0x00001000u);
                for (uint32_t off : {156u, 152u}) wr32(t + off, 0);
                wr8(t + act::FACING, rd8(a + act::FACING));
                wr16(t + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
                if (!divide(c, (uint32_t)((int32_t)rd32(a + act::MOTION_WORD) * s), 256, 0x0609A9C0u, &q))
                    return;
                wr16(t + act::SCALE, q);
                wr16(t + LIFE, 0x0080);
                wr8(t + BIT_259, rd8(a + BIT_259));
                wr8(t + BIT_261, rd8(a + BIT_261));
                wr32(t + OWNER, a);
                if (!launch_end(c, t, 29, 0x0609A9F0u)) return;
            }
        }
        const uint32_t v = rd32(a + act::VX);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + v : rd32(a + act::X) - v);
        wr32(a + act::VX, v + 0x4000u);
        if ((rd32(a + act::VX) >> 16) == 0) {
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
            wr16(a + act::FRAME_TIMER, 0xFFFF);
        }
    }
    c->r[15] += 4;
    pop_saves(c, st131::SAVES_0609A770);
    RTS(c);
}
