// The type-57 companion's ground-shot, ram and knock-back modes (modes 3, 4 and 5), each run once per
// frame by the companion's mode dispatch with R4 = the companion; each hands back to hover mode by a
// jump with its frame popped.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SG = vs::SAVES_060AA668;  // R14..R10, PR; then three scratch longs
const sh2_saves &SR = vs::SAVES_060AA9BC;  // R14..R10, PR; then three scratch longs
const sh2_saves &SK = vs::SAVES_06085142;  // R14, PR

void unwind(sh2_ctx *c, const sh2_saves &s) {
    c->r[15] += 12;
    pop_saves(c, s);
}

// One axis of the steering: below the aim the speed rises by the acceleration while it is under the
// limit, otherwise it falls while it is over -limit (so it may pass the limit by one step). Returns
// -1 when the speed was lowered, else 0 (the caller stores a lowered speed itself where the guest's
// store is an entry of its own).
int steer(uint32_t o, uint32_t pos, uint32_t aim, uint32_t limit, bool store_lowered = true) {
    const uint32_t v = rd32(o + pos + 12), acc = rd32(o + pos + 24);
    if ((int32_t)rd32(o + pos) < (int32_t)aim) {
        if ((int32_t)v < (int32_t)limit) wr32(o + pos + 12, v + acc);
        return 0;
    }
    if ((int32_t)v > -(int32_t)limit) {
        if (store_lowered) wr32(o + pos + 12, v - acc);
        return -1;
    }
    return 0;
}

// The trail effect of the attacks: a type-1 effect of half the companion's scale at its position.
void trail_request(uint32_t q, uint32_t o, uint32_t colour) {
    wr32(q + 12, rd32(o + obj::DEPTH));
    wr16(q + 42, (uint32_t)((int32_t)rds16(o + obj::SCALE) / 2));
    wr8(q + 52, 11);
    wr8(q + 54, 0);
    wr8(q + 55, rd8(o + obj::FACING));
    wr16(q + 46, rd16(o + obj::DEPTH_BIAS) + 1u);
    wr16(q + 50, colour);
    wr32(q + 4, rd32(o + obj::X));
    wr32(q + 8, rd32(o + obj::HEIGHT));
}

// Moves by the speeds of the previous frame.
void move(uint32_t o) {
    wr32(o + obj::X, rd32(o + obj::X) + rd32(o + obj::VX));
    wr32(o + obj::HEIGHT, rd32(o + obj::HEIGHT) + rd32(o + obj::VHEIGHT));
    wr32(o + obj::DEPTH, rd32(o + obj::DEPTH) + rd32(o + obj::VDEPTH));
}

}  // namespace

// 060AA668 (canonical): ground-shot mode. R14 = the companion, R13 = the opponent, R12 = the kernel's
// absolute value, R11 = 0; the frame's longs: +0 |dy|, the horizontal length, then the aim x; +4 |dz|,
// then the aim y; +8 |dx|. Approach: steer (limit 2.0 per axis) at 96.0 above the volley's aim point
// until within 16.0 of the opponent in x and z. Attack: a trail every other tick, the ground shot at
// tick 32 on the companion's ground line, a gauge point each tick, hover mode after tick 64.
// 060AA666 is the slot of the return before it (R14 popped) run alone; 060AA6CA the call for |dz| (R3 =
// opponent z, R4 = companion z); 060AA6DC the horizontal length in R0; 060AA6F8 the aim y (R0 = 208,
// R4 = d); 060AA80E the approach's end; 060AA896 the attack after the trail; 060AA8C4 the shot's set-up
// from R13 (R2 = the animation block's clear).
SH2_BODY(eng_060AA668, vs::F_060AA668, vs::F_060AA666, vs::F_060AA6CA, vs::F_060AA6DC, vs::F_060AA6F8,
         vs::F_060AA80E, vs::F_060AA896, vs::F_060AA8C4)
void eng_060AA668(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t o, p;
    if (entry == vs::F_060AA6CA) goto e6CA;
    if (entry == vs::F_060AA6DC) goto e6DC;
    if (entry == vs::F_060AA6F8) goto e6F8;
    if (entry == vs::F_060AA80E) goto e80E;
    if (entry == vs::F_060AA896) goto e896;
    if (entry == vs::F_060AA8C4) goto e8C4;
    if (entry == vs::F_060AA666) c->r[14] = pop(c);
    push_saves(c, SG);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[11] = 0;
    c->r[12] = k0::F_0601BBBC;
    wr8(c->r[14] + obj::FACING, c->r[11]);
    GCALL(c, img(m, vs::F_0606FB20), img(m, 0x060AA67Au));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto hover;
    if (rd8(c->r[14] + act::PHASE) == 1) goto attack;
    if (rd8(c->r[14] + act::PHASE) != 0) goto done;
    c->r[4] = rd32(c->r[14] + obj::X) - rd32(c->r[13] + obj::X);
    GCALL(c, c->r[12], img(m, 0x060AA6A4u));
    wr32(c->r[15] + 8, c->r[0]);
    c->r[4] = rd32(c->r[14] + obj::HEIGHT) - rd32(c->r[13] + obj::HEIGHT);
    GCALL(c, c->r[12], img(m, 0x060AA6BAu));
    wr32(c->r[15], c->r[0]);
    c->r[3] = rd32(c->r[13] + obj::DEPTH);
    c->r[4] = rd32(c->r[14] + obj::DEPTH);
e6CA:
    c->r[4] -= c->r[3];
    GCALL(c, c->r[12], img(m, 0x060AA6D0u));
    wr32(c->r[15] + 4, c->r[0]);
    c->r[4] = rd32(c->r[15] + 8);
    c->r[5] = rd32(c->r[15]);
    GCALL(c, k0::F_060115A6, img(m, 0x060AA6D8u));
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], img(m, vs::F_060AA6DC));
e6DC:
    wr32(c->r[15], c->r[0]);
    c->r[4] = c->r[0];
    c->r[5] = rd32(c->r[15] + 4);
    GCALL(c, k0::F_060115A6, img(m, 0x060AA6E6u));
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], img(m, 0x060AA6EEu));
    c->r[4] = c->r[0];
    wr32(c->r[15], rd32(c->r[13] + obj::X));
    c->r[0] = obj::PARAMS;
    c->r[2] = 0;
e6F8:
    o = c->r[14];
    {
        // aim y = opponent y - height / 2 - d / 8 - 96.0, both divisions toward zero
        const int32_t h = (int32_t)rd32(rd32(c->r[13] + c->r[0]) + 28), d = (int32_t)c->r[4];
        wr32(c->r[15] + 4, rd32(c->r[13] + obj::HEIGHT) - (uint32_t)(h / 2) - (uint32_t)(d / 8) - 0x600000u);
    }
    move(o);
    steer(o, obj::X, rd32(c->r[15]), 0x20000);
    steer(o, obj::HEIGHT, rd32(c->r[15] + 4), 0x20000);
    steer(o, obj::DEPTH, rd32(c->r[13] + obj::DEPTH), 0x20000);
    c->r[4] = rd32(c->r[14] + obj::X) - rd32(c->r[13] + obj::X);
    GCALL(c, c->r[12], img(m, 0x060AA7DAu));
    if ((int32_t)c->r[0] >= 0x100000) goto done;
    c->r[4] = rd32(c->r[14] + obj::DEPTH) - rd32(c->r[13] + obj::DEPTH);
    GCALL(c, c->r[12], img(m, 0x060AA7EAu));
    if ((int32_t)c->r[0] >= 0x100000) goto done;
    c->r[0] = act::PHASE;
e80E:
    wr8(c->r[14] + c->r[0], rd8(c->r[14] + c->r[0]) + 1u);
    wr16(c->r[14] + act::MODE_TIMER, c->r[11]);
    goto done;

attack:
    c->r[1] = (uint32_t)rds16(c->r[14] + act::MODE_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, img(m, 0x060AA82Au));
    if (c->r[0] == 0) {
        trail_request(bss(m, vs::SPAWN_REQUEST), c->r[14], 0x1870);
        c->r[4] = bss(m, vs::SPAWN_REQUEST);
        GCALL(c, img(m, vs::F_060791C2), img(m, vs::F_060AA896));
    }
e896:
    if (rds16(c->r[14] + act::MODE_TIMER) != 32) goto gauge;
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x060AA8A6u));
    c->r[6] = c->r[0];
    c->r[4] = 0xB0;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607E3FE);
    GCALL(c, k0::F_06009478, img(m, 0x060AA8B2u));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto gauge;
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x060AA8C0u));
    c->r[4] = c->r[13];
    c->r[2] = img(m, vs::F_0606DDFC);
e8C4:
    c->r[4] += obj::ANIM;
    GCALL(c, c->r[2], img(m, 0x060AA8CAu));
    c->r[4] = c->r[13] + obj::BOXES;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060AA8D4u));
    c->r[4] = c->r[13] + obj::POS;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060AA8DEu));
    c->r[4] = c->r[13] + obj::STATE_BLOCK;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x060AA8E8u));
    o = c->r[14];
    p = c->r[13];
    wr16(p + obj::COLOUR, 0x1850);
    wr32(p + obj::X, rd32(o + obj::X));
    wr32(p + obj::HEIGHT, rd32(o + obj::FLOOR));
    wr32(p + obj::DEPTH, rd32(o + obj::DEPTH));
    wr8(p + obj::FACING, rd8(o + obj::FACING));
    wr16(p + obj::DEPTH_BIAS, rd16(o + obj::DEPTH_BIAS) + 1u);
    wr16(p + obj::SCALE, rd16(o + obj::SCALE));
    wr16(p + act::MODE_TIMER, 32);
    wr16(p + obj::HEADING, c->r[11]);
    wr8(p + obj::BIT, rd8(o + obj::BIT));
    wr8(p + obj::SAVED_SIDE, rd8(o + obj::SAVED_SIDE));
    wr32(p + obj::PARENT, o);
    c->r[4] = o;
    c->r[5] = p;
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x060AA97Au));
gauge:
    o = c->r[14];
    p = rd32(o + obj::PARENT);
    if ((int32_t)rds16(p + act::GAUGE) > 0) wr16(p + act::GAUGE, rd16(p + act::GAUGE) - 1u);
    if ((int32_t)rds16(o + act::MODE_TIMER) > 64) goto hover;
    wr16(o + act::MODE_TIMER, rd16(o + act::MODE_TIMER) + 1u);
done:
    unwind(c, SG);
    RTS(c);
hover:
    c->r[4] = c->r[14];
    unwind(c, SG);
    GJUMP(c, img(m, vs::F_060A9A7A));
}

// 060AA9BC (canonical): ram mode. R14 = the companion, R12 = the opponent, R13 = 0, R11 = 8, R10 = the
// kernel's absolute value; the frame's longs: +0 |dx|, the horizontal length, then the aim x; +4 |dz|,
// then the aim y; +8 |dy|. Phase 0 holds still for 66 ticks with a trail every other tick; phase 1
// steers at the opponent (limit 8.0 per axis) for 258 ticks with its own attack box in both box lists,
// a contact reset every fourth tick and a gauge point each tick, then hover mode.
// 060AA9F2 the phase test (R0 = 282); 060AAA36 the distance from the frame's longs; 060AAABE the lowered x
// speed's store (R6 the speed, R12 the acceleration, R7 the aim z); 060AAB52, 060AAB76, 060AAB84,
// 060AAB8C the charge trail's stores from R12 = the request record on; 060AABAC the phase change;
// 060AABF2 the ram's trail on T; 060AAC8C the ram box's sizes (R4 = the box); 060AAC9C its entry into
// box list A through R3.
SH2_BODY(eng_060AA9BC, vs::F_060AA9BC, vs::F_060AA9F2, vs::F_060AAA36, vs::F_060AAABE, vs::F_060AAB52,
         vs::F_060AAB76, vs::F_060AAB84, vs::F_060AAB8C, vs::F_060AABAC, vs::F_060AABF2, vs::F_060AAC8C,
         vs::F_060AAC9C)
void eng_060AA9BC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t o, p;
    if (entry == vs::F_060AA9F2) goto e9F2;
    if (entry == vs::F_060AAA36) goto eA36;
    if (entry == vs::F_060AAABE) goto eABE;
    if (entry == vs::F_060AAB52) goto eB52;
    if (entry == vs::F_060AAB76) goto eB76;
    if (entry == vs::F_060AAB84) goto eB84;
    if (entry == vs::F_060AAB8C) goto eB8C;
    if (entry == vs::F_060AABAC) goto eBAC;
    if (entry == vs::F_060AABF2) goto eBF2;
    if (entry == vs::F_060AAC8C) goto eC8C;
    if (entry == vs::F_060AAC9C) goto eC9C;
    push_saves(c, SR);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 8;
    wr8(c->r[14] + obj::FACING, c->r[13]);
    GCALL(c, img(m, vs::F_0606FB20), img(m, 0x060AA9E4u));
    c->r[12] = c->r[0];
    if (c->r[12] == 0) goto hover;
    c->r[0] = act::PHASE;
e9F2:
    c->r[10] = k0::F_0601BBBC;
    if (rd8(c->r[14] + c->r[0]) == 0) goto charge;
    if (rd8(c->r[14] + c->r[0]) != 1) goto done;
    c->r[4] = rd32(c->r[14] + obj::X) - rd32(c->r[12] + obj::X);
    GCALL(c, c->r[10], img(m, 0x060AAA08u));
    wr32(c->r[15], c->r[0]);
    c->r[4] = rd32(c->r[14] + obj::HEIGHT) - rd32(c->r[12] + obj::HEIGHT);
    GCALL(c, c->r[10], img(m, 0x060AAA16u));
    wr32(c->r[15] + 8, c->r[0]);
    c->r[4] = rd32(c->r[14] + obj::DEPTH) - rd32(c->r[12] + obj::DEPTH);
    GCALL(c, c->r[10], img(m, 0x060AAA24u));
    wr32(c->r[15] + 4, c->r[0]);
    c->r[4] = rd32(c->r[15]);
    c->r[5] = rd32(c->r[15] + 8);
    GCALL(c, k0::F_060115A6, img(m, 0x060AAA2Cu));
    c->r[4] = c->r[0];
    GCALL(c, c->r[10], img(m, 0x060AAA32u));
    wr32(c->r[15], c->r[0]);
eA36:
    c->r[4] = rd32(c->r[15]);
    c->r[5] = rd32(c->r[15] + 4);
    GCALL(c, k0::F_060115A6, img(m, 0x060AAA40u));
    c->r[4] = c->r[0];
    GCALL(c, c->r[10], img(m, 0x060AAA48u));
    wr32(c->r[15], rd32(c->r[12] + obj::X));
    c->r[1] = c->r[0];
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, img(m, 0x060AAA6Au));
    {
        // aim y = opponent y - height / 2 - d / 8
        const int32_t h = (int32_t)rd32(rd32(c->r[12] + obj::PARAMS) + 28);
        wr32(c->r[15] + 4, rd32(c->r[12] + obj::HEIGHT) - (uint32_t)(h / 2) - c->r[0]);
    }
    o = c->r[14];
    move(o);
    c->r[7] = rd32(c->r[12] + obj::DEPTH);
    c->r[4] = 0x80000;
    c->r[5] = 0xFFF80000u;
    c->r[6] = rd32(o + obj::VX);
    if (steer(o, obj::X, rd32(c->r[15]), 0x80000, false) < 0) {
        c->r[12] = rd32(o + obj::AX);
        c->r[0] = obj::VX;
        goto eABE;
    }
    goto yz;
eABE:
    wr32(c->r[14] + c->r[0], c->r[6] - c->r[12]);
yz:
    o = c->r[14];
    steer(o, obj::HEIGHT, rd32(c->r[15] + 4), 0x80000);
    steer(o, obj::DEPTH, c->r[7], 0x80000);
    c->r[12] = bss(m, vs::SPAWN_REQUEST);
    c->r[1] = (uint32_t)rds16(c->r[14] + act::MODE_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, img(m, 0x060AABEEu));
    c->t = c->r[0] == 0;
eBF2:
    if (c->t) {
        trail_request(c->r[12], c->r[14], 0x1890);
        c->r[4] = c->r[12];
        GCALL(c, img(m, vs::F_060791C2), img(m, 0x060AAC1Eu));
    }
    c->r[1] = (uint32_t)rds16(c->r[14] + act::MODE_TIMER);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, img(m, 0x060AAC2Cu));
    o = c->r[14];
    if (c->r[0] == 0) wr32(o + obj::CONTACT, 0xFFFFFFFFu);
    wr16(o + obj::ATK_POWER, c->r[11]);
    wr16(o + obj::ATK_STUN, 4);
    wr8(o + obj::ATK_REACT, 12);
    wr8(o + obj::ATK_EFFECT, 1);
    wr8(o + obj::ATK_PAUSE, c->r[11]);
    wr8(o + obj::ATK_CHIP, 1);
    wr8(o + obj::ATK_KNOCK, 16);
    wr8(o + obj::ATK_CLASS, 1);
    wr8(o + 115, c->r[13]);
    c->r[4] = bss(m, vs::BOX_DESCRIPTION);
    wr8(c->r[4] + 4, c->r[13]);
    wr16(c->r[4] + 6, c->r[13]);
    c->r[0] = 0;
eC8C:
    wr16(c->r[4] + 8, c->r[0]);
    wr16(c->r[4] + 10, c->r[0]);
    wr16(c->r[4] + 12, c->r[11]);
    wr16(c->r[4] + 14, c->r[11]);
    wr16(c->r[4] + 16, c->r[11]);
    c->r[3] = img(m, vs::F_0606F5F0);
    c->r[5] = c->r[4];
eC9C:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060AACA0u));
    c->r[4] = c->r[14];
    c->r[5] = bss(m, vs::BOX_DESCRIPTION);
    GCALL(c, img(m, vs::F_0606F430), img(m, 0x060AACAAu));
    o = c->r[14];
    p = rd32(o + obj::PARENT);
    if ((int32_t)rds16(p + act::GAUGE) > 0) wr16(p + act::GAUGE, rd16(p + act::GAUGE) - 1u);
    if ((int32_t)rds16(o + act::MODE_TIMER) > 256) goto hover;
    wr16(o + act::MODE_TIMER, rd16(o + act::MODE_TIMER) + 1u);
    goto done;

charge:
    c->r[1] = (uint32_t)rds16(c->r[14] + act::MODE_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, img(m, 0x060AAB4Au));
    if (c->r[0] != 0) goto charge_timer;
    c->r[12] = bss(m, vs::SPAWN_REQUEST);
    c->r[0] = obj::DEPTH;
eB52:
    wr32(c->r[12] + 12, rd32(c->r[14] + c->r[0]));
    wr16(c->r[12] + 42, (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE) / 2));
    wr8(c->r[12] + 52, 11);
    wr8(c->r[12] + 54, c->r[13]);
    c->r[3] = rd8(c->r[14] + obj::FACING);
    c->r[0] = 55;
eB76:
    wr8(c->r[12] + c->r[0], c->r[3]);
    wr16(c->r[12] + 46, rd16(c->r[14] + obj::DEPTH_BIAS) + 1u);
    c->r[3] = 0x1890;
eB84:
    wr16(c->r[12] + 50, c->r[3]);
    c->r[2] = rd32(c->r[14] + obj::X);
    c->r[0] = obj::X;
eB8C:
    wr32(c->r[12] + 4, c->r[2]);
    wr32(c->r[12] + 8, rd32(c->r[14] + obj::HEIGHT));
    c->r[4] = c->r[12];
    GCALL(c, img(m, vs::F_060791C2), img(m, 0x060AABA2u));
charge_timer:
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) <= 64) {
        wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1u);
        goto done;
    }
    c->r[0] = act::PHASE;
eBAC:
    wr8(c->r[14] + c->r[0], rd8(c->r[14] + c->r[0]) + 1u);
    wr16(c->r[14] + act::MODE_TIMER, c->r[13]);
done:
    unwind(c, SR);
    RTS(c);
hover:
    c->r[4] = c->r[14];
    unwind(c, SR);
    GJUMP(c, img(m, vs::F_060A9A7A));
}

// 060AAD1C (canonical): knock-back mode. The x axis moves by the speed before its change and loses its
// acceleration once slower than 1.0; the y axis takes gravity 0x3000 once no longer rising faster than
// 1.0 and moves by the changed speed; reaching the ground line ends it in hover mode (a jump, R14 and PR
// popped). 060AAD5E is the rest from the x speed's change on (R0 = 136, R14 and PR pushed).
SH2_BODY(eng_060AAD1C, vs::F_060AAD1C, vs::F_060AAD5E)
void eng_060AAD1C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t o;
    if (entry == vs::F_060AAD5E) goto e5E;
    push_saves(c, SK);
    c->r[14] = c->r[4];
    c->r[4] = rd32(c->r[14] + obj::VX);
    GCALL(c, k0::F_0601BBBC, img(m, 0x060AAD28u));
    o = c->r[14];
    if ((int32_t)c->r[0] < 0x10000) wr32(o + obj::AX, 0);
    wr32(o + obj::X, rd32(o + obj::X) + rd32(o + obj::VX));
    if ((int32_t)rd32(o + obj::VHEIGHT) > -0x10000) wr32(o + obj::AHEIGHT, 0x3000);
    c->r[0] = obj::VX;
e5E:
    o = c->r[14];
    wr32(o + c->r[0], rd32(o + c->r[0]) + rd32(o + obj::AX));
    wr32(o + obj::VHEIGHT, rd32(o + obj::VHEIGHT) + rd32(o + obj::AHEIGHT));
    wr32(o + obj::HEIGHT, rd32(o + obj::HEIGHT) + rd32(o + obj::VHEIGHT));
    if ((int32_t)rd32(o + obj::HEIGHT) >= (int32_t)rd32(o + obj::FLOOR)) {
        wr32(o + obj::HEIGHT, rd32(o + obj::FLOOR));
        c->r[4] = o;
        pop_saves(c, SK);
        GJUMP(c, img(m, vs::F_060A9A7A));
    }
    pop_saves(c, SK);
    RTS(c);
}
