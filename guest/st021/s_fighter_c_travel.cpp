// Fighter kind C's travelling modes 26 and 29: the actor moves along its facing at a speed that drops
// to two thirds on the first frame of each later animation step, leaving a trail object every few
// frames while the speed is above 2.0.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t Q = game::SPAWN_REQUEST;
constexpr uint32_t TRAIL = act::AX;  // the frame counter of the trail in these modes
constexpr uint32_t TRAIL_SPEED = 0x00020000u;
const sh2_saves &S = st021::SAVES_060A106A;

// From the speed drop (R0 = the offset of the animation step) or the move toward larger X (R0 = the
// offset of X, R3 = the speed) to the return. R14 = the actor.
void drop_and_move(sh2_ctx *c, bool larger_x, uint32_t ret_divide) {
    const uint32_t a = c->r[14];
    if (larger_x) goto larger;
    if (rd8(a + c->r[0]) >= 2 && rd16(a + act::FRAME_TIMER) == 0) {
        GDIVIDE(c, rd32(a + act::VX), 3, ret_divide);
        wr32(a + act::VX, c->r[0] << 1);
    }
    c->r[3] = rd32(a + act::VX);
    c->r[0] = act::X;
    if (rd8(a + act::FACING) != 0) {
        wr32(a + act::X, rd32(a + act::X) - c->r[3]);
        goto leave;
    }
larger:
    wr32(a + c->r[0], rd32(a + c->r[0]) + c->r[3]);
leave:
    pop_saves(c, S);
    RTS(c);
}

enum mode_26_entry : uint32_t {
    // 060A106A: motion mode 26 of actor R4 (action 168).
    M26_TOP = 0x060A106Au,
    M26_REQ_42 = 0x060A10DEu,
    M26_REQ_46 = 0x060A10EEu,
};

}  // namespace

// Mode 26 from its entries: R14 = the actor past the start; inside the trail record R4 = the record,
// R0 = the offset written next and R3 its value.
SH2_INNER(st021_mode_26, 0x060A106Au, 0x060A10DEu, 0x060A10EEu)
void st021_mode_26(sh2_ctx *c, uint32_t from) {
    if (from == M26_TOP) {
        push_saves(c, S);
        c->r[14] = c->r[4];
    }
    const uint32_t a = c->r[14];
    switch (from) {
    case M26_REQ_42: goto req_42;
    case M26_REQ_46: goto req_46;
    default: break;
    }
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA36);
    }
    GREMAINDER(c, rd32(a + TRAIL), 6, 0x060A10A2u);
    if (c->r[0] == 0 && (int32_t)rd32(a + act::VX) > (int32_t)TRAIL_SPEED) {
        wr32(Q + 4, rd32(a + act::X));
        wr32(Q + 8, rd32(a + act::HEIGHT));
        wr32(Q + 12, rd32(a + act::DEPTH));
        c->r[0] = 42;
        c->r[3] = rd16(a + act::SCALE);
        c->r[4] = Q;
    req_42:
        wr16(c->r[4] + c->r[0], c->r[3]);
        wr8(c->r[4] + 55, rd8(a + act::FACING));
        c->r[0] = 46;
        c->r[3] = rd16(a + act::DEPTH_BIAS);
    req_46:
        wr16(c->r[4] + c->r[0], c->r[3]);
        GCALL(c, game::F_06078568, 0x060A10F6u);
    }
    wr32(a + TRAIL, rd32(a + TRAIL) + 1u);
    c->r[0] = act::FRAME;
    drop_and_move(c, false, 0x060A1118u);
}

namespace {

enum mode_29_entry : uint32_t {
    // 060A139A: motion mode 29 of actor R4 (actions 218 to 221).
    M29_TOP = 0x060A139Au,
    M29_TEST = 0x060A1424u,
    M29_REQ_8 = 0x060A1432u,
    M29_DROP = 0x060A1464u,
    M29_LARGER = 0x060A1496u,
};

}  // namespace

// Mode 29 from its entries: R14 = the actor past the start; at the trail test R1 = the speed and R2 =
// 2.0; inside the trail record R4 = the record and R0 = the offset of the height; at the drop R0 = the
// offset of the animation step; at the move R0 = the offset of X and R3 = the speed.
SH2_INNER(st021_mode_29, 0x060A139Au, 0x060A1424u, 0x060A1432u, 0x060A1464u, 0x060A1496u)
void st021_mode_29(sh2_ctx *c, uint32_t from) {
    if (from == M29_TOP) {
        push_saves(c, S);
        c->r[14] = c->r[4];
    }
    const uint32_t a = c->r[14];
    switch (from) {
    case M29_TEST: goto test;
    case M29_REQ_8: goto req_8;
    case M29_DROP: goto drop;
    case M29_LARGER: return drop_and_move(c, true, 0);
    default: break;
    }
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(a + act::FRAME) == 0) {
        pop_saves(c, S);
        RTS(c);
    }
    if (rd8(a + act::FRAME) == 1 && (rd8(a + act::CONTACTS) & 0x08u)) {
        wr8(a + act::FRAME, 2);
        wr16(a + act::FRAME_TIMER, 0);
    }
    GREMAINDER(c, rd32(a + TRAIL), 4, 0x060A141Eu);
    if (c->r[0] != 0) goto count;
    c->r[1] = rd32(a + act::VX);
    c->r[2] = TRAIL_SPEED;
test:
    if ((int32_t)c->r[1] > (int32_t)c->r[2]) {
        wr32(Q + 4, rd32(a + act::X));
        c->r[0] = act::HEIGHT;
        c->r[4] = Q;
    req_8:
        wr32(c->r[4] + 8, rd32(a + c->r[0]));
        wr32(Q + 12, rd32(a + act::DEPTH));
        wr16(Q + 42, rd16(a + act::SCALE));
        wr8(Q + 55, rd8(a + act::FACING));
        wr16(Q + 46, rd16(a + act::DEPTH_BIAS));
        c->r[4] = Q;
        GCALL(c, game::F_06078568, 0x060A1456u);
    }
count:
    wr32(a + TRAIL, rd32(a + TRAIL) + 1u);
    c->r[0] = act::FRAME;
drop:
    drop_and_move(c, false, 0x060A1474u);
}
