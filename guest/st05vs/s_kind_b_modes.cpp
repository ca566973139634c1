// Kind B's action setters, its motion modes 26 to 28 (the same code as other stages hold) and 30 (the
// leap), and its recogniser update. Each setter saves R14 and PR, carries the X speed where its row
// says, resets the action fields and clears the speeds, then writes the action, the motion mode, the
// crouch flag and the fields of that move; the two point-costing setters first pay their points.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_unit.h"

void st05vs_0609EAD0(sh2_ctx *c);
void st05vs_0609EB06(sh2_ctx *c);
void st05vs_0609EB6C(sh2_ctx *c);

SH2_SAME(0x0609EAD0, st05vs_0609EAD0)  // mode 26: standing at the animation's end, else X on step 2
SH2_SAME(0x0609EB06, st05vs_0609EB06)  // mode 27: the X speed by the step
SH2_SAME(0x0609EB6C, st05vs_0609EB6C)  // mode 28: the shake on step 2's first frame

namespace {

const sh2_saves &SS = st05vs::SAVES_0609E824;

// A setter's row: the carry, the action and motion mode, up to three further longword stores in the
// order the setter makes them (offset 0 ends the list), and the facing from the pad at the end.
struct store {
    uint32_t at, value;
};
struct setter {
    uint32_t entry;
    bool carry;
    uint8_t action, motion;
    store more[3];
    bool face;
};
constexpr setter ROWS[] = {
    {0x0609E824u,
     false,
     24,
     21,
     {{act::VX, 0xFFFC0000u}, {act::VHEIGHT, 0xFFFD0000u}, {act::AHEIGHT, 0x4000u}},
     false},
    {0x0609E892u, true, 161, 27, {}, true},
    {0x0609E8C4u, true, 163, 26, {{act::VX, 0x30000u}}, true},
    {0x0609E8FCu, true, 216, 2, {}, false},
    {0x0609E964u, true, 217, 2, {}, false},
    {0x0609E992u, false, 218, 28, {{act::CARRY, 0}}, false},
    {0x0609E9FCu, false, 220, 30, {{act::VX, 0x40000u}, {act::VHEIGHT, 0x40000u}, {act::CARRY, 0}}, false},
    {0x0609EA32u, false, 220, 30, {{act::VX, 0x60000u}, {act::VHEIGHT, 0x30000u}, {act::CARRY, 0}}, false},
};

void done(sh2_ctx *c) {
    pop_saves(c, SS);
    RTS(c);
}

// The carry (when `carry`), the reset and the clear with R4 = R14, from the return point `ret` on; false
// when a call returned elsewhere.
bool calls(sh2_ctx *c, uint32_t ret, bool carry) {
    if (carry) {
        c->r[4] = c->r[14];
        GCALL_BOOL(c, game::F_0606C62E, ret);
        ret += 6;
    }
    c->r[4] = c->r[14];
    GCALL_BOOL(c, game::F_0606C5F0, ret);
    c->r[4] = c->r[14];
    GCALL_BOOL(c, game::F_0606C612, ret + 6);
    return true;
}

void stores(sh2_ctx *c, const setter &k) {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.motion);
    wr8(a + act::CROUCH, 0);
    for (const store &s : k.more)
        if (s.at != 0) wr32(a + s.at, s.value);
    if (!k.face) {
        done(c);
        return;
    }
    pop_saves(c, SS);
    c->r[4] = a;
    GJUMP(c, game::F_0606C66E);
}

void setter_at(sh2_ctx *c, const setter &k) {
    push_saves(c, SS);
    c->r[14] = c->r[4];
    if (calls(c, k.entry + 0x0Au, k.carry)) stores(c, k);
}

// A point-costing setter: `cost` points paid by GAME.BIN (R0's low byte 0 when paid), else the actor
// keeps its action; then the reset and the clear at `ret` and the move's stores.
bool paid(sh2_ctx *c, uint32_t cost, uint32_t ret) {
    push_saves(c, SS);
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    c->r[5] = cost;
    GCALL_BOOL(c, game::F_0606D428, ret);
    if ((c->r[0] & 0xFFu) != 0) {
        done(c);
        return false;
    }
    return calls(c, ret + 8, false);
}

}  // namespace

// 0609E824: action 24, the backward hop (mode 21).
SH2_ENTRY void st05vs_0609E824(sh2_ctx *c) {
    setter_at(c, ROWS[0]);
}
// 0609E892: action 161, the second sideways attack (mode 27), turned to the pad.
SH2_ENTRY void st05vs_0609E892(sh2_ctx *c) {
    setter_at(c, ROWS[1]);
}
// 0609E8C4: action 163, the first sideways attack (mode 26, X speed 3.0), turned to the pad.
SH2_ENTRY void st05vs_0609E8C4(sh2_ctx *c) {
    setter_at(c, ROWS[2]);
}
// 0609E8FC: action 216 (mode 2), the X speed carried.
SH2_ENTRY void st05vs_0609E8FC(sh2_ctx *c) {
    setter_at(c, ROWS[3]);
}
// 0609E964: action 217 (mode 2), the X speed carried.
SH2_ENTRY void st05vs_0609E964(sh2_ctx *c) {
    setter_at(c, ROWS[4]);
}
// 0609E992: action 218, the stamp (mode 28).
SH2_ENTRY void st05vs_0609E992(sh2_ctx *c) {
    setter_at(c, ROWS[5]);
}

// 0609E9BE: action 219, the debris burst (mode 29), for 32 points; its frame counter starts at 0.
SH2_ENTRY void st05vs_0609E9BE(sh2_ctx *c) {
    if (!paid(c, 32, 0x0609E9CAu)) return;
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 219);
    wr8(a + act::MOTION, 29);
    wr8(a + act::CROUCH, 0);
    wr16(a + act::MODE_TIMER, 0);
    wr32(a + act::CARRY, 0);
    done(c);
}

// 0609E9FC: action 220, the leap (mode 30) at 4.0 ahead and 4.0 down.
SH2_ENTRY void st05vs_0609E9FC(sh2_ctx *c) {
    setter_at(c, ROWS[6]);
}
// 0609EA32: action 220, the leap (mode 30) at 6.0 ahead and 3.0 down.
SH2_ENTRY void st05vs_0609EA32(sh2_ctx *c) {
    setter_at(c, ROWS[7]);
}

// 0609EA6A: action 222, the throw (mode 34), for 64 points.
SH2_ENTRY void st05vs_0609EA6A(sh2_ctx *c) {
    if (!paid(c, 64, 0x0609EA76u)) return;
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 222);
    wr8(a + act::MOTION, 34);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    done(c);
}

namespace {

const sh2_saves &SL = st05vs::SAVES_0609EDAC;

// The leap's end (R14 = the actor): standing once the animation ends.
void leap_end(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    pop_saves(c, SL);
    c->r[4] = a;
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

}  // namespace

// 0609EDAC: motion mode 30 of actor R4, the leap: on animation step 1 or a waiting frame, a contact
// makes it rebound backward into the shared fall at once (action 221); else X along the facing and the
// height by the speed, and on reaching the floor the next step and the landing dust. Standing once the
// animation ends.
SH2_ENTRY void st05vs_0609EDAC(sh2_ctx *c) {
    push_saves(c, SL);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::FRAME) == 1 || rd8(a + act::FRAME_LEN) == 255) {
        if ((rd8(a + act::CONTACTS) & 7u) != 0) {
            c->r[4] = a;
            GCALL(c, game::F_0606C5F0, 0x0609EDD8u);
            const uint32_t b = c->r[14];
            wr8(b + act::ACTION, 221);
            wr8(b + act::MOTION, 5);
            wr8(b + act::CROUCH, 0);
            wr8(b + act::AIR_JUMPS, 0);
            wr32(b + act::VX, 0xFFFE0000u);
            wr32(b + act::VHEIGHT, 0xFFFC0000u);
            wr32(b + act::AHEIGHT, 0x4000u);
            pop_saves(c, SL);
            RTS(c);
        }
        const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
            wr16(a + act::FRAME_TIMER, 0);
            const uint32_t q = game::SPAWN_REQUEST;
            wr32(q + 4, rd32(a + act::X));
            wr32(q + 8, rd32(a + act::HEIGHT));
            wr32(q + 12, rd32(a + act::DEPTH));
            wr16(q + 42, rd16(a + act::SCALE));
            wr8(q + 55, rd8(a + act::FACING));
            wr16(q + 46, rd16(a + act::DEPTH_BIAS));
            GCALL_ARGS(c, game::F_0607862C, 0x0609EE6Cu, q);
        }
    }
    leap_end(c);
}

// 0609EFEC: kind B's recogniser update of actor R4: the standard recognisers, then the kind's own slots
// 8, 14 and 15 through the recogniser held in R13.
SH2_ENTRY void st05vs_0609EFEC(sh2_ctx *c) {
    const sh2_saves &s = st05vs::SAVES_0609EFEC;
    push_saves(c, s);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609EFFAu);
    c->r[13] = game::F_0606925C;
    GCALL_ARGS(c, c->r[13], 0x0609F002u, c->r[14], st05vs::KIND_B_SLOT8, 8u);
    GCALL_ARGS(c, c->r[13], 0x0609F00Au, c->r[14], st05vs::KIND_B_SLOT14, 14u);
    GCALL_ARGS(c, c->r[13], 0x0609F012u, c->r[14], st05vs::KIND_B_SLOT15, 15u);
    pop_saves(c, s);
    RTS(c);
}
