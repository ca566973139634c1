// Fighter kind C's own motion modes: 26 and 29 travel along the facing at a speed that drops to two
// thirds on the first tick of each later animation frame, leaving a trail object every few ticks while
// the speed is above 2.0; 27 and 28 place an object in front of the standing actor at one animation
// frame and start a quake; 30 creates an object kept in the actor's +12 that follows the actor, in
// front of it and above it, for the rest of that frame.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st101/st101.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t Q = game::SPAWN_REQUEST;
constexpr uint32_t TRAIL = act::AX;  // the tick counter of the trail in these modes
constexpr uint32_t TRAIL_SPEED = 0x00020000u;
const sh2_saves &T = st101::SAVES_0609C0DE;

// The trail object at the actor's place (R14 = the actor). False when the routine has ended.
bool trail(sh2_ctx *c, uint32_t ret) {
    const uint32_t a = c->r[14];
    wr32(Q + 4, rd32(a + act::X));
    wr32(Q + 8, rd32(a + act::HEIGHT));
    wr32(Q + 12, rd32(a + act::DEPTH));
    wr16(Q + 42, rd16(a + act::SCALE));
    wr8(Q + 55, rd8(a + act::FACING));
    wr16(Q + 46, rd16(a + act::DEPTH_BIAS));
    c->r[4] = Q;
    GCALL_BOOL(c, game::F_06078568, ret);
    return true;
}

// Both travelling modes from the trail test: a trail every `every` ticks while fast, the count, the
// speed drop and the move along the facing.
void travel(sh2_ctx *c, uint32_t every, const uint32_t (&ret)[3]) {
    const uint32_t a = c->r[14];
    GREMAINDER(c, rd32(a + TRAIL), every, ret[0]);
    if (c->r[0] == 0 && (int32_t)rd32(a + act::VX) > (int32_t)TRAIL_SPEED && !trail(c, ret[1])) return;
    wr32(a + TRAIL, rd32(a + TRAIL) + 1u);
    if (rd8(a + act::FRAME) >= 2 && rd16(a + act::FRAME_TIMER) == 0) {
        GDIVIDE(c, rd32(a + act::VX), 3, ret[2]);
        wr32(a + act::VX, c->r[0] << 1);
    }
    c->r[3] = rd32(a + act::VX);
    if (rd8(a + act::FACING) != 0)
        wr32(a + act::X, rd32(a + act::X) - c->r[3]);
    else
        wr32(a + act::X, rd32(a + act::X) + c->r[3]);
    pop_saves(c, T);
    RTS(c);
}

}  // namespace

// 0609C0DE: motion mode 26 of actor R4 (action 168): a trail every 6 ticks; action 18 at the end.
SH2_ENTRY void st101_0609C0DE(sh2_ctx *c) {
    push_saves(c, T);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, T);
        GJUMP(c, game::F_0606AA36);
    }
    travel(c, 6, {0x0609C116u, 0x0609C16Au, 0x0609C18Cu});
}

// 0609C40E: motion mode 29 of actor R4 (actions 218 to 221): still in frame 0, frame 1 skipped on
// contact bit 0x08, a trail every 4 ticks; the standing action at the end.
SH2_ENTRY void st101_0609C40E(sh2_ctx *c) {
    push_saves(c, T);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, T);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(a + act::FRAME) == 0) {
        pop_saves(c, T);
        RTS(c);
    }
    if (rd8(a + act::FRAME) == 1 && (rd8(a + act::CONTACTS) & 0x08u)) {
        wr8(a + act::FRAME, 2);
        wr16(a + act::FRAME_TIMER, 0);
    }
    travel(c, 4, {0x0609C492u, 0x0609C4CAu, 0x0609C4E8u});
}

namespace {

const sh2_saves &P = st101::SAVES_0609C1C0;

// The blocks of the new object in register `o` cleared past its own clear, up to the status block;
// the return points from `ret`, 8 apart.
#define CLEAR_THREE_BLOCKS(c, o, ret)                                                                        \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CD04, (ret), (c)->r[o] + act::ANIM);                                     \
        GCALL_ARGS((c), game::F_0606CD3A, (ret) + 8u, (c)->r[o] + act::BOXES);                               \
        GCALL_ARGS((c), game::F_0606CD5C, (ret) + 16u, (c)->r[o] + act::POS);                                \
    } while (0)

// The forward offset of actor a: (2 * facing - 1) * its X scale, in MACL.
void forward(sh2_ctx *c, uint32_t a) {
    c->macl = (uint32_t)((int32_t)(int16_t)(2 * (int32_t)rds8(a + act::FACING) - 1) *
                         (int32_t)rds16(a + act::SCALE_X));
}

struct placed_mode {
    uint32_t ending;  // the setter at the animation end
    uint8_t frame;    // the animation frame of the launch
    uint32_t speed;   // the object's +156
    uint32_t strength;
    uint32_t ret;         // the first return point
    uint32_t ret_status;  // the status block's clear returns here
};
constexpr placed_mode MODE_27{game::F_0606AA36, 4, 64, 16, 0x0609C200u, 0x0609C252u};
constexpr placed_mode MODE_28{game::F_0606AA00, 3, 32, 8, 0x0609C31Cu, 0x0609C350u};

// The quake that ends modes 27 and 28.
void placed_quake(sh2_ctx *c, const placed_mode &m) {
    c->r[4] = game::SHAKE;
    c->r[5] = m.strength;
    c->r[6] = 64;
    pop_saves(c, P);
    GJUMP(c, game::F_0606F06C);
}

// The launched object's last fields past its depth (R14 = the object, R13 = the actor).
void placed_tail(sh2_ctx *c, const placed_mode &m) {
    const uint32_t o = c->r[14], a = c->r[13];
    for (uint32_t f : {obj::AHEIGHT, obj::AX, obj::VDEPTH, obj::VHEIGHT, obj::VX}) wr32(o + f, 0);
    wr32(o + obj::ADEPTH, m.speed);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::SCALE, rd16(a + act::SCALE));
    placed_quake(c, m);
}

void placed_setup(sh2_ctx *c, const placed_mode &m);

// Modes 27 and 28: R13 = the actor, R14 the object.
void placed(sh2_ctx *c, const placed_mode &m) {
    push_saves(c, P);
    c->r[13] = c->r[4];
    const uint32_t a = c->r[13];
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, P);
        GJUMP(c, m.ending);
    }
    if (rd8(a + act::FRAME) != m.frame || rd16(a + act::FRAME_TIMER) != 0) {
        pop_saves(c, P);
        RTS(c);
    }
    GNEW_TASK(c, 320, 176, 528, game::F_0607C074, m.ret, m.ret + 0x0Au);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return placed_quake(c, m);
    const uint32_t o = c->r[14];
    GCALL_ARGS(c, game::F_0606CCFC, m.ret + 0x14u, o);
    CLEAR_THREE_BLOCKS(c, 14, m.ret + 0x1Cu);
    c->r[4] = act::STATUS_OBJ;
    placed_setup(c, m);
}

// The set-up past the object's first clears (R14 = the object, R13 = the actor, R4 = the status block's
// offset): that block cleared, the fields up to the depth, then the tail.
void placed_setup(sh2_ctx *c, const placed_mode &m) {
    const uint32_t o = c->r[14], a = c->r[13];
    c->r[4] += o;
    GCALL(c, game::F_0606CDB8, m.ret_status);
    wr16(o + obj::LIFE, 32);
    wr8(o + obj::KIND, 0);
    wr8(o + obj::STEP, 27);
    wr8(o + obj::BOX_PATTERN, 1);
    wr16(o + obj::COLOUR, 0x1870);
    forward(c, a);
    wr32(o + obj::X, rd32(a + act::X) - c->macl * 0x1000u);
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT));
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    placed_tail(c, m);
}

}  // namespace

// 0609C1C0: motion mode 27 of actor R4 (action 217): at frame 4 the object and a quake of 16.
SH2_ENTRY void st101_0609C1C0(sh2_ctx *c) {
    placed(c, MODE_27);
}
// 0609C24C: mode 27's set-up tail (R14 = the object, R13 = the actor, R4 = 196, R14, R13, PR and MACL
// saved): the object's status block cleared, its fields, the quake of 16.
SH2_ENTRY void st101_0609C24C(sh2_ctx *c) {
    placed_setup(c, MODE_27);
}
// 0609C2DC: motion mode 28 of actor R4 (action 216): at frame 3 the object and a quake of 8.
SH2_ENTRY void st101_0609C2DC(sh2_ctx *c) {
    placed(c, MODE_28);
}
// 0609C3CC: mode 28's launch from the object's depth (R14 = the object, R13 = the actor, R0 = 132, R3 =
// the actor's depth, R4 = 0, R5 = 32).
SH2_ENTRY void st101_0609C3CC(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[3]);
    placed_tail(c, MODE_28);
}

namespace {

constexpr uint32_t KEPT = obj::LINK;  // the actor's kept object

// Mode 30's holding step: the kept object of actor a unlinked once it is finished, else placed ahead
// of and above the actor (R3 = 2 * facing - 1), its +176 shrinking after timer 7.
void hold(sh2_ctx *c, uint32_t a, uint32_t o) {
    c->macl = (uint32_t)((int32_t)(int16_t)c->r[3] * (int32_t)rds16(a + act::SCALE_X));
    wr32(o + obj::X, rd32(a + act::X) - c->macl * 0x800u);
    c->macl = (uint32_t)(5 * (int32_t)rds16(a + act::SCALE_Y));
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - c->macl * 0x1000u);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    if ((int32_t)rds16(a + act::FRAME_TIMER) > 7) wr16(o + obj::HEADING, rd16(o + obj::HEADING) - 2u);
    pop_saves(c, P);
    RTS(c);
}

void holding(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if (rd8(a + act::FRAME) == 2 && rd32(a + KEPT) != 0) {
        const uint32_t o = rd32(a + KEPT);
        if ((int32_t)rds16(o + obj::STATE) >= 2) {
            wr32(a + KEPT, 0);
        } else {
            c->r[4] = o;
            c->r[0] = act::FACING;
            c->r[3] = (uint32_t)(2 * (int32_t)rds8(a + act::FACING) - 1);
            return hold(c, a, o);
        }
    }
    pop_saves(c, P);
    RTS(c);
}

}  // namespace

// 0609C524: motion mode 30 of actor R4 (action 222): the kept object made at frame 2, timer 0, and held
// while the action stays in frame 2; the standing action at the end.
SH2_ENTRY void st101_0609C524(sh2_ctx *c) {
    push_saves(c, P);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, P);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(a + act::FRAME) == 2 && rd16(a + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 176, 528, game::F_0607E040, 0x0609C574u, 0x0609C57Eu);
        wr32(a + KEPT, c->r[0]);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            const uint32_t o = c->r[13];
            GCALL_ARGS(c, game::F_0606CCFC, 0x0609C596u, o);
            CLEAR_THREE_BLOCKS(c, 13, 0x0609C59Eu);
            GCALL_ARGS(c, game::F_0606CDB8, 0x0609C5B6u, o + act::STATUS_OBJ);
            wr16(o + obj::COLOUR, 0x1870);
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 4u);
            wr16(o + obj::SCALE, (uint32_t)((int32_t)rds16(a + act::SCALE) / 2));
            wr16(o + obj::COUNTER, 0x40);
            wr16(o + obj::HEADING, 0x180);
            wr8(o + obj::BIT, rd8(a + act::BIT));
            wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr32(o + obj::PARENT, a);
            GCALL_ARGS(c, game::F_0606F434, 0x0609C604u, a, o);
        }
    }
    holding(c);
}

// 0609C624: mode 30's placing of the kept object (R14 = the actor, R4 = the object, R3 = 2 * facing - 1).
SH2_ENTRY void st101_0609C624(sh2_ctx *c) {
    hold(c, c->r[14], c->r[4]);
}

#undef CLEAR_THREE_BLOCKS
