// The attendant's motion modes 3, 4 and 5, each run once per frame by its handler with R4 = the
// attendant: the hover-and-drop attack of form 254, the charge-and-ram attack of form 255 and the
// knock-back flight after a hit. They do what VS.BIN's companion modes do, at TVS.BIN's own points and
// return points (mode 3's target height takes d / 8 by a shift, mode 4's by the kernel's divide; the
// speed steps run from registers that TVS.BIN's points inside the routines are entered with). Each mode
// ends in mode 0 by a jump to 060A9E52 with its frame restored.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_reloc *const M = &tvs_reloc;
const sh2_saves &S = tvs::SAVES_060AAA40;  // R14..R10, PR; then three scratch longs (modes 3 and 4)
const sh2_saves &SK = vs::SAVES_06085142;  // R14, PR (mode 5)

void unwind(sh2_ctx *c) {
    c->r[15] += 12;
    pop_saves(c, S);
}
// Back to mode 0: R4 = the attendant, the frame restored.
void back(sh2_ctx *c) {
    c->r[4] = c->r[14];
    unwind(c);
    GJUMP(c, tvs::F_060A9E52);
}

// One axis's speed step: below the target the speed grows by the step while under the cap, otherwise it
// falls by the step while above -cap (so it may pass the cap by less than one step). The new speed.
uint32_t step(uint32_t p, uint32_t t, uint32_t v, uint32_t a, uint32_t cap) {
    if ((int32_t)p < (int32_t)t) return (int32_t)v < (int32_t)cap ? v + a : v;
    return (int32_t)v > -(int32_t)cap ? v - a : v;
}

// Moves the attendant by its speeds (those of the previous frame).
void move(uint32_t o) {
    wr32(o + obj::X, rd32(o + obj::X) + rd32(o + obj::VX));
    wr32(o + obj::HEIGHT, rd32(o + obj::HEIGHT) + rd32(o + obj::VHEIGHT));
    wr32(o + obj::DEPTH, rd32(o + obj::DEPTH) + rd32(o + obj::VDEPTH));
}

// The trail effect request of the attacks at the attendant's position, half its scale, graphics `word`.
void trail(uint32_t q, uint32_t o, uint32_t word) {
    wr32(q + 12, rd32(o + obj::DEPTH));
    wr16(q + 42, (uint32_t)((int32_t)rds16(o + obj::SCALE) / 2));
    wr8(q + 52, 11);
    wr8(q + 54, 0);
    wr8(q + 55, rd8(o + obj::FACING));
    wr16(q + 46, rd16(o + obj::DEPTH_BIAS) + 1u);
    wr16(q + 50, word);
    wr32(q + 4, rd32(o + obj::X));
    wr32(q + 8, rd32(o + obj::HEIGHT));
}

// Half the body height of opponent `p` (long +28 of its parameter record), truncated toward zero.
uint32_t half_height(uint32_t p) {
    return (uint32_t)((int32_t)rd32(rd32(p + obj::PARAMS) + 28) / 2);
}

// One gauge point of the owner, never below 0.
void drain(uint32_t o) {
    const uint32_t p = rd32(o + obj::PARENT);
    if ((int32_t)rds16(p + act::GAUGE) > 0) wr16(p + act::GAUGE, rd16(p + act::GAUGE) - 1u);
}

enum class m3 { head, len2_slot, y_step, y_up, y_down, z_store, made, reset2 };

// Mode 3. R14 = the attendant, R13 = the opponent (the new object at counter 32), R12 = the kernel's
// absolute value, R11 = 0, R10 = the current speed step. The frame's longs: +8 |dx|, +0 |dy|, then the
// horizontal length, then the target x; +4 |dz|, then the target height.
void mode3(sh2_ctx *c, m3 e) {
    uint32_t o, p;
    switch (e) {
    case m3::head: break;
    case m3::len2_slot: c->r[4] = c->r[0]; goto abs_d;
    case m3::y_step: goto y_step;
    case m3::y_up: goto y_up;
    case m3::y_down: goto y_down;
    case m3::z_store: goto z_store;
    case m3::made: goto made;
    case m3::reset2: goto reset2;
    }
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[12] = k0::F_0601BBBC;
    c->r[11] = 0;
    wr8(c->r[14] + obj::FACING, c->r[11]);
    GCALL(c, tvs::F_0606FEF8, 0x060AAA5Cu);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return back(c);
    if (rd8(c->r[14] + act::PHASE) == 1) goto hover;
    if (rd8(c->r[14] + act::PHASE) != 0) goto done;
    // Approach: the distance, the target above the opponent and the chase step at cap 2.0.
    c->r[4] = rd32(c->r[14] + obj::X) - rd32(c->r[13] + obj::X);
    GCALL(c, c->r[12], 0x060AAA8Cu);
    wr32(c->r[15] + 8, c->r[0]);
    c->r[4] = rd32(c->r[14] + obj::HEIGHT) - rd32(c->r[13] + obj::HEIGHT);
    GCALL(c, c->r[12], 0x060AAA98u);
    wr32(c->r[15], c->r[0]);
    c->r[4] = rd32(c->r[14] + obj::DEPTH) - rd32(c->r[13] + obj::DEPTH);
    GCALL(c, c->r[12], 0x060AAAA4u);
    wr32(c->r[15] + 4, c->r[0]);
    c->r[4] = rd32(c->r[15] + 8);
    c->r[5] = rd32(c->r[15]);
    GCALL(c, k0::F_060115A6, 0x060AAAB0u);
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], 0x060AAAB4u);
    wr32(c->r[15], c->r[0]);
    c->r[5] = rd32(c->r[15] + 4);
    c->r[4] = c->r[0];
    GCALL(c, k0::F_060115A6, 0x060AAAC0u);
abs_d:
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], 0x060AAAC4u);
    wr32(c->r[15], rd32(c->r[13] + obj::X));
    wr32(c->r[15] + 4, rd32(c->r[13] + obj::HEIGHT) - shar(c->r[0], 3) - half_height(c->r[13]) - 0x00600000u);
    o = c->r[14];
    move(o);
    c->r[10] = rd32(o + obj::AX);
    wr32(o + obj::VX, step(rd32(o + obj::X), rd32(c->r[15]), rd32(o + obj::VX), c->r[10], 0x20000));
    c->r[0] = obj::AHEIGHT;
    c->r[3] = rd32(c->r[15] + 4);
    c->r[4] = rd32(o + obj::VHEIGHT);
    c->r[5] = 0x20000;
    c->r[6] = 0xFFFE0000u;
    c->r[7] = rd32(c->r[13] + obj::DEPTH);
y_step:
    // R0 = 152, R3 = the target height, R4 = the y speed, R5 / R6 = +-cap, R7 = the opponent's depth.
    c->r[10] = rd32(c->r[14] + c->r[0]);
    if ((int32_t)rd32(c->r[14] + obj::HEIGHT) >= (int32_t)c->r[3]) goto y_down;
    if ((int32_t)c->r[4] >= (int32_t)c->r[5]) goto z_step;
y_up:
    c->r[4] += c->r[10];
    wr32(c->r[14] + obj::VHEIGHT, c->r[4]);
    goto z_step;
y_down:
    if ((int32_t)c->r[4] > (int32_t)c->r[6]) {
        c->r[4] -= c->r[10];
        wr32(c->r[14] + obj::VHEIGHT, c->r[4]);
    }
z_step:
    o = c->r[14];
    c->r[10] = rd32(o + obj::ADEPTH);
    c->r[4] = step(rd32(o + obj::DEPTH), c->r[7], rd32(o + obj::VDEPTH), c->r[10], c->r[5]);
z_store:
    wr32(c->r[14] + obj::VDEPTH, c->r[4]);
    // Close enough in x and depth (the height is not compared): the hover starts.
    c->r[4] = rd32(c->r[14] + obj::X) - rd32(c->r[13] + obj::X);
    GCALL(c, c->r[12], 0x060AABCEu);
    if ((int32_t)c->r[0] >= 0x00100000) goto done;
    c->r[4] = rd32(c->r[14] + obj::DEPTH) - rd32(c->r[13] + obj::DEPTH);
    GCALL(c, c->r[12], 0x060AABDEu);
    if ((int32_t)c->r[0] >= 0x00100000) goto done;
    wr8(c->r[14] + act::PHASE, rd8(c->r[14] + act::PHASE) + 1u);
    wr16(c->r[14] + act::MODE_TIMER, c->r[11]);
    goto done;

hover:
    // The hover: an effect every other frame, the drop object at counter 32, a gauge point each frame.
    c->r[1] = (uint32_t)rds16(c->r[14] + act::MODE_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, 0x060AAC1Cu);
    if (c->r[0] == 0) {
        trail(bss(M, vs::SPAWN_REQUEST), c->r[14], 0x1870);
        c->r[4] = bss(M, vs::SPAWN_REQUEST);
        GCALL(c, tvs::F_0607959A, 0x060AAC70u);
    }
    if (rds16(c->r[14] + act::MODE_TIMER) != 32) goto gauge;
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, 0x060AAC80u);
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(M, vs::F_0607E3FE);
    GCALL(c, k0::F_06009478, 0x060AAC8Cu);
made:
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto gauge;
    c->r[4] = c->r[13];
    GCALL(c, tvs::F_0606E1CC, 0x060AAC98u);
    c->r[4] = c->r[13];
    c->r[2] = tvs::F_0606E1D4;
reset2:
    c->r[4] += obj::ANIM;
    GCALL(c, c->r[2], 0x060AACA0u);
    c->r[4] = c->r[13] + obj::BOXES;
    GCALL(c, tvs::F_0606E20A, 0x060AACA8u);
    c->r[4] = c->r[13] + obj::POS;
    GCALL(c, tvs::F_0606E22C, 0x060AACB0u);
    c->r[4] = c->r[13] + obj::STATE_BLOCK;
    GCALL(c, tvs::F_0606E288, 0x060AACB8u);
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
    GCALL(c, tvs::F_06070904, 0x060AAD06u);
gauge:
    drain(c->r[14]);
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) > 64) return back(c);
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1u);
done:
    unwind(c);
    RTS(c);
}

enum class m4 { head, frame, yz_step, charge_call, box };

// Mode 4. R14 = the attendant, R13 = 0, R11 = 8, R12 = the opponent (the request record from the effects
// on), R10 = the kernel's absolute value. The frame's longs: +0 |dx|, then the horizontal length, then the
// target x; +4 |dz|, then the target height; +8 |dy|.
void mode4(sh2_ctx *c, m4 e) {
    uint32_t o;
    switch (e) {
    case m4::head:
        push(c, c->r[14]);
        push(c, c->r[13]);
        c->r[14] = c->r[4];
        c->r[0] = obj::FACING;
        [[fallthrough]];
    case m4::frame: break;
    case m4::yz_step: goto yz_step;
    case m4::charge_call: goto charge_call;
    case m4::box: goto box;
    }
    push_saves(c, S, 2);
    c->r[15] -= 12;
    c->r[13] = 0;
    c->r[11] = 8;
    wr8(c->r[14] + c->r[0], c->r[13]);
    c->r[4] = c->r[14];
    GCALL(c, tvs::F_0606FEF8, 0x060AADB0u);
    c->r[12] = c->r[0];
    if (c->r[12] == 0) return back(c);
    c->r[10] = k0::F_0601BBBC;
    if (rd8(c->r[14] + act::PHASE) != 1) goto phase;
    // The ram's chase: the distance, the target at the opponent's body and the step at cap 8.0.
    c->r[4] = rd32(c->r[14] + obj::X) - rd32(c->r[12] + obj::X);
    GCALL(c, c->r[10], 0x060AADE4u);
    wr32(c->r[15], c->r[0]);
    c->r[4] = rd32(c->r[14] + obj::HEIGHT) - rd32(c->r[12] + obj::HEIGHT);
    GCALL(c, c->r[10], 0x060AADF0u);
    wr32(c->r[15] + 8, c->r[0]);
    c->r[4] = rd32(c->r[14] + obj::DEPTH) - rd32(c->r[12] + obj::DEPTH);
    GCALL(c, c->r[10], 0x060AADFCu);
    wr32(c->r[15] + 4, c->r[0]);
    c->r[4] = rd32(c->r[15]);
    c->r[5] = rd32(c->r[15] + 8);
    GCALL(c, k0::F_060115A6, 0x060AAE08u);
    c->r[4] = c->r[0];
    GCALL(c, c->r[10], 0x060AAE0Cu);
    wr32(c->r[15], c->r[0]);
    c->r[4] = c->r[0];
    c->r[5] = rd32(c->r[15] + 4);
    GCALL(c, k0::F_060115A6, 0x060AAE18u);
    c->r[4] = c->r[0];
    GCALL(c, c->r[10], 0x060AAE1Cu);
    wr32(c->r[15], rd32(c->r[12] + obj::X));
    c->r[1] = c->r[0];
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060AAE42u);
    wr32(c->r[15] + 4, rd32(c->r[12] + obj::HEIGHT) - half_height(c->r[12]) - c->r[0]);
    o = c->r[14];
    move(o);
    c->r[4] = 0x80000;
    c->r[5] = 0xFFF80000u;
    c->r[7] = rd32(c->r[12] + obj::DEPTH);
    wr32(o + obj::VX, step(rd32(o + obj::X), rd32(c->r[15]), rd32(o + obj::VX), rd32(o + obj::AX), c->r[4]));
    c->r[0] = obj::VHEIGHT;
yz_step:
    // R0 = 140, R4 / R5 = +-cap, R7 = the opponent's depth, the target height in the second long.
    o = c->r[14];
    wr32(o + c->r[0],
         step(rd32(o + obj::HEIGHT), rd32(c->r[15] + 4), rd32(o + c->r[0]), rd32(o + obj::AHEIGHT), c->r[4]));
    wr32(o + obj::VDEPTH,
         step(rd32(o + obj::DEPTH), c->r[7], rd32(o + obj::VDEPTH), rd32(o + obj::ADEPTH), c->r[4]));
phase:
    if (rd8(c->r[14] + act::PHASE) == 0) goto charge;
    if (rd8(c->r[14] + act::PHASE) != 1) goto done;
    // The ram: the effect every other frame, the contact reset every fourth, the attack box in both lists.
    c->r[12] = bss(M, vs::SPAWN_REQUEST);
    c->r[1] = (uint32_t)rds16(c->r[14] + act::MODE_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, 0x060AAFC8u);
    if (c->r[0] == 0) {
        trail(c->r[12], c->r[14], 0x1890);
        c->r[4] = c->r[12];
        GCALL(c, tvs::F_0607959A, 0x060AB01Cu);
    }
    c->r[1] = (uint32_t)rds16(c->r[14] + act::MODE_TIMER);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, 0x060AB026u);
    o = c->r[14];
    if (c->r[0] == 0) wr32(o + obj::CONTACT, 0xFFFFFFFFu);
    wr8(o + obj::ATK_REACT, 12);
    wr8(o + obj::ATK_CLASS, 1);
    wr8(o + obj::ATK_KNOCK, 16);
    wr8(o + obj::ATK_EFFECT, 1);
    wr16(o + obj::ATK_POWER, c->r[11]);
    wr16(o + obj::ATK_STUN, 4);
    wr8(o + obj::ATK_PAUSE, c->r[11]);
    wr8(o + obj::ATK_CHIP, 1);
    wr8(o + 115, c->r[13]);
    c->r[4] = bss(M, vs::BOX_DESCRIPTION);
box:
    // R4 = the frame box record: no offset, 8 x 8 x 8.
    wr8(c->r[4] + 4, c->r[13]);
    wr16(c->r[4] + 6, c->r[13]);
    wr16(c->r[4] + 8, c->r[13]);
    wr16(c->r[4] + 10, c->r[13]);
    wr16(c->r[4] + 12, c->r[11]);
    wr16(c->r[4] + 14, c->r[11]);
    wr16(c->r[4] + 16, c->r[11]);
    c->r[5] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, img(M, vs::F_0606F5F0), 0x060AB078u);
    c->r[4] = c->r[14];
    c->r[5] = bss(M, vs::BOX_DESCRIPTION);
    GCALL(c, img(M, vs::F_0606F430), 0x060AB080u);
    drain(c->r[14]);
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) > 256) return back(c);
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1u);
    goto done;

charge:
    // The charge: the attendant stands still, an effect every other frame, no gauge drawn.
    c->r[1] = (uint32_t)rds16(c->r[14] + act::MODE_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, 0x060AAF24u);
    if (c->r[0] != 0) goto charge_count;
    c->r[12] = bss(M, vs::SPAWN_REQUEST);
    trail(c->r[12], c->r[14], 0x1890);
    c->r[3] = tvs::F_0607959A;
charge_call:
    c->r[4] = c->r[12];
    GCALL(c, c->r[3], 0x060AAF78u);
charge_count:
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) > 64) {
        wr8(c->r[14] + act::PHASE, rd8(c->r[14] + act::PHASE) + 1u);
        wr16(c->r[14] + act::MODE_TIMER, c->r[13]);
    } else {
        wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1u);
    }
done:
    unwind(c);
    RTS(c);
}

}  // namespace

// Mode 5, the knock-back flight: the x speed brakes until slower than 1.0, the fall takes 0x3000 per frame
// once the y speed is above -1.0; landing on the ground level ends it in mode 0.
SH2_ENTRY void tvs_060AB0F4(sh2_ctx *c) {
    push_saves(c, SK);
    c->r[14] = c->r[4];
    c->r[4] = rd32(c->r[14] + obj::VX);
    GCALL(c, k0::F_0601BBBC, 0x060AB102u);
    const uint32_t o = c->r[14];
    if ((int32_t)c->r[0] < 0x10000) wr32(o + obj::AX, 0);
    wr32(o + obj::X, rd32(o + obj::X) + rd32(o + obj::VX));
    if ((int32_t)rd32(o + obj::VHEIGHT) > -0x10000) wr32(o + obj::AHEIGHT, 0x3000);
    wr32(o + obj::VX, rd32(o + obj::VX) + rd32(o + obj::AX));
    wr32(o + obj::VHEIGHT, rd32(o + obj::VHEIGHT) + rd32(o + obj::AHEIGHT));
    wr32(o + obj::HEIGHT, rd32(o + obj::HEIGHT) + rd32(o + obj::VHEIGHT));
    if ((int32_t)rd32(o + obj::HEIGHT) >= (int32_t)rd32(o + obj::FLOOR)) {
        wr32(o + obj::HEIGHT, rd32(o + obj::FLOOR));
        c->r[4] = o;
        pop_saves(c, SK);
        GJUMP(c, tvs::F_060A9E52);
        return;
    }
    pop_saves(c, SK);
    RTS(c);
}

SH2_ENTRY void tvs_060AAA40(sh2_ctx *c) {
    mode3(c, m3::head);
}
SH2_ENTRY void tvs_060AAABE(sh2_ctx *c) {
    mode3(c, m3::len2_slot);
}
SH2_ENTRY void tvs_060AAB76(sh2_ctx *c) {
    mode3(c, m3::y_step);
}
SH2_ENTRY void tvs_060AAB84(sh2_ctx *c) {
    mode3(c, m3::y_up);
}
SH2_ENTRY void tvs_060AAB8C(sh2_ctx *c) {
    mode3(c, m3::y_down);
}
SH2_ENTRY void tvs_060AABAC(sh2_ctx *c) {
    mode3(c, m3::z_store);
}
SH2_ENTRY void tvs_060AAC8C(sh2_ctx *c) {
    mode3(c, m3::made);
}
SH2_ENTRY void tvs_060AAC9C(sh2_ctx *c) {
    mode3(c, m3::reset2);
}
SH2_ENTRY void tvs_060AAD94(sh2_ctx *c) {
    mode4(c, m4::head);
}
SH2_ENTRY void tvs_060AAD9C(sh2_ctx *c) {
    mode4(c, m4::frame);
}
SH2_ENTRY void tvs_060AAE9C(sh2_ctx *c) {
    mode4(c, m4::yz_step);
}
SH2_ENTRY void tvs_060AAF74(sh2_ctx *c) {
    mode4(c, m4::charge_call);
}
SH2_ENTRY void tvs_060AB05E(sh2_ctx *c) {
    mode4(c, m4::box);
}

namespace {

// The mode-0 setter (back to hover, R14 = the attendant): from its head, R14 and PR pushed, R14 = R4, the
// speeds and accelerations cleared (R4 = the attendant), R4 = 0 for the mode timer +180 and the carried
// speed +212, then R0 = 263 and R3 = 0x2000 for its second half. The second half: the mode +263 = R4,
// the steering steps +156, +152 and +148 = R3 in that order, +272 = R4 (the phase +282 kept); PR and R14
// popped.
void mode0_setter(sh2_ctx *c, bool second_half) {
    if (!second_half) {
        push_saves(c, SK);
        c->r[14] = c->r[4];
        GCALL(c, tvs::F_0606DAE2, 0x060A9E5Cu);
        c->r[4] = 0;
        wr16(c->r[14] + act::MODE_TIMER, c->r[4]);
        wr32(c->r[14] + act::CARRY, c->r[4]);
        c->r[0] = act::MOTION;
        c->r[3] = 0x2000;
    }
    wr8(c->r[14] + c->r[0], c->r[4]);
    wr32(c->r[14] + act::MOTION_WORD, c->r[3]);
    wr32(c->r[14] + act::AHEIGHT, c->r[3]);
    wr32(c->r[14] + act::AX, c->r[3]);
    wr8(c->r[14] + act::CROUCH, c->r[4]);
    pop_saves(c, SK);
    RTS(c);
}

}  // namespace

// 060A9E52: R4 = the attendant.
SH2_ENTRY void tvs_060A9E52(sh2_ctx *c) {
    mode0_setter(c, false);
}
// 060A9E6A: the second half, entered with R0 = 263, R3 = 0x2000, R4 = 0 and R14 = the attendant (R14 and
// PR pushed).
SH2_ENTRY void tvs_060A9E6A(sh2_ctx *c) {
    mode0_setter(c, true);
}
