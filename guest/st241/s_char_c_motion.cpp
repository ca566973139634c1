// The third character kind's motion step (its own modes 26 to 32, GAME.BIN's step for the others, the
// decisions again on request) and the modes of this unit: 26 rises from the third animation step and
// returns to the hover at the end, 27 descends to the floor, 28 is the hover (the pad steers the three
// speeds by 0.25 within 4.0, a released axis drags to rest, the bounds, the landing, the action by the
// speeds, the swoops of slots 2 and 3 and the attacks of the two buttons) and 32 the swoop. The return
// points are chosen inside the routines.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st241/st241.h"
#include "runtime/sh2_unit.h"

// 0609BADC: mode 27, the descent to the floor.
SH2_SAME(0x0609BADC, st153_0609C97C)

namespace {

constexpr sh2_saves FRAME{14, SH2_PR};
constexpr sh2_saves HOVER{14, 13, 12, SH2_PR};  // then one stack word
constexpr uint32_t STEP = 0x4000u, TOP = 0x40000u;

// The hover's local word released and its saves popped.
void unframe(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, HOVER);
}

// A speed steered by one step toward +-4.0 (`up` adds), true when it moved.
bool steer(uint32_t at, bool up) {
    const int32_t v = (int32_t)rd32(at);
    if (up ? v >= (int32_t)TOP : v <= -(int32_t)TOP) return false;
    wr32(at, (uint32_t)v + (up ? STEP : 0u - STEP));
    return true;
}

// A speed with no held key dragged a step toward 0, then 0 below 1.0.
void drag(uint32_t at) {
    uint32_t v = rd32(at);
    v = (int32_t)v <= 0 ? v + STEP : v - STEP;
    if ((v & 0xFFFF0000u) == 0) v = 0;
    wr32(at, v);
}

// The hover's exit into action 217 (R14 = the actor, the hover's frame): R4 = the actor, the frame
// popped, the setter as the tail call.
void exit_217(sh2_ctx *c) {
    c->r[4] = c->r[14];
    unframe(c);
    GJUMP(c, st241::F_0609B958);
}

// The motion step from the call on the re-run (R14 = the actor, the frame pushed).
void rerun(sh2_ctx *c) {
    GCALL_ARGS(c, st241::F_0609C920, 0x0609CA04u, c->r[14]);
    wr8(c->r[14] + act::RERUN, 0);
    pop_saves(c, FRAME);
    RTS(c);
}

}  // namespace

// 0609C986: the motion step of actor R4.
SH2_ENTRY void st241_0609C986(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL_ARGS(c, st241::F_0609BAB4, 0x0609C9A2u, c->r[14]); break;
    case 27: GCALL_ARGS(c, st241::F_0609BADC, 0x0609C9AAu, c->r[14]); break;
    case 28: GCALL_ARGS(c, st241::F_0609C148, 0x0609C9B2u, c->r[14]); break;
    case 29: GCALL_ARGS(c, st241::F_0609BAFE, 0x0609C9BAu, c->r[14]); break;
    case 30: GCALL_ARGS(c, st241::F_0609BD20, 0x0609C9C2u, c->r[14]); break;
    case 31: GCALL_ARGS(c, st241::F_0609BF3C, 0x0609C9CAu, c->r[14]); break;
    case 32: GCALL_ARGS(c, st241::F_0609C09C, 0x0609C9D2u, c->r[14]); break;
    default: GCALL_ARGS(c, game::F_0606943C, 0x0609C9DAu, c->r[14]); break;
    }
    if (rds8(c->r[14] + act::RERUN) == 1) return rerun(c);
    pop_saves(c, FRAME);
    RTS(c);
}
// 0609C9FE: the re-run (R14 = the actor, the frame pushed): the check dispatcher, then +274 = 0.
SH2_ENTRY void st241_0609C9FE(sh2_ctx *c) {
    rerun(c);
}

// 0609BAB4: mode 26 of actor R4: the rise from animation step 2 on, the hover at the end.
SH2_ENTRY void st241_0609BAB4(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::FRAME) > 1) wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, st241::F_0609B864);
    RTS(c);
}

// 0609C09C: mode 32 of actor R4, the swoop: X by the speed along the facing, the height by its speed,
// both accelerated; the landing on the floor, the hover once rising faster than 4.0.
SH2_ENTRY void st241_0609C09C(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr32(a + act::VX, rd32(a + act::VX) + rd32(a + act::AX));
    const uint32_t vx = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) != 0 ? rd32(a + act::X) - vx : rd32(a + act::X) + vx);
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) GJUMP(c, game::F_0606ACC0);
    if ((int32_t)rd32(a + act::VHEIGHT) < -0x40000) GJUMP(c, st241::F_0609B864);
    RTS(c);
}

// 0609C148: mode 28 of actor R4, the hover. R14 = the actor, R12 = 1, R13 = 0.
SH2_ENTRY void st241_0609C148(sh2_ctx *c) {
    push_saves(c, HOVER);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[13] = 0;
    {
        const uint32_t a = c->r[14];
        if (rd8(k0::STORY_EVENT) != 0) wr16(a + act::HELD, 0x0020);
        if ((rd16(a + act::HELD) & 0x0040u) && steer(a + act::VX, false)) wr8(a + act::FACING, 1);
        if ((rd16(a + act::HELD) & 0x0080u) && steer(a + act::VX, true)) wr8(a + act::FACING, 0);
        if (rd16(a + act::HELD) & 0x0010u) steer(a + act::VHEIGHT, false);
        if (rd16(a + act::HELD) & 0x0020u) steer(a + act::VHEIGHT, true);
        if (rd16(a + act::HELD) & 0x8000u) steer(a + act::VDEPTH, false);
        if (rd16(a + act::HELD) & 0x0800u) steer(a + act::VDEPTH, true);
        const uint32_t held = rd16(a + act::HELD);
        if (!(held & 0x00C0u)) drag(a + act::VX);
        if (!(held & 0x0030u)) drag(a + act::VHEIGHT);
        if (!(held & 0x8800u)) drag(a + act::VDEPTH);
        wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        wr32(a + act::DEPTH, rd32(a + act::DEPTH) + rd32(a + act::VDEPTH));
        if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)0xFE800000u) wr32(a + act::HEIGHT, 0xFE800000u);
        if ((int32_t)rd32(a + act::DEPTH) < (int32_t)0xFF000000u) wr32(a + act::DEPTH, 0xFF000000u);
        if ((int32_t)rd32(a + act::DEPTH) > 0x4000000) wr32(a + act::DEPTH, 0x4000000u);
        if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
            c->r[4] = a;
            unframe(c);
            GJUMP(c, game::F_0606ACC0);
        }
    }
    GABS(c, rd32(c->r[14] + act::VX), 0x0609C2F6u);
    {
        const uint32_t a = c->r[14], vz = rd32(a + act::VDEPTH);
        uint32_t action = (int32_t)c->r[0] >= 0x20000 ? 53u : 52u;
        if (action == 52 && (int32_t)vz > 0x20000) action = 54;
        if (action == 52 && (int32_t)vz < -0x20000) action = 55;
        wr8(a + act::ACTION, action);
    }
    {
        const uint32_t a = c->r[14], sel = rd16(a + act::CHANGED);
        const bool s2 = rd8(a + 298) == 1, s3 = rd8(a + 302) == 1;
        uint32_t to = 0;
        if ((sel & 0x0001u) && (s2 || s3))
            to = st241::F_0609B9F4;
        else if ((sel & 0x0004u) && (s2 || s3))
            to = st241::F_0609BA3C;
        if (to != 0) {
            wr8(a + act::FACING, s2 ? 0 : 1);
            c->r[4] = c->r[14];
            GCALL(c, to, 0x0609C3BAu);
            c->r[0] = s2 ? 298u : 302u;
            wr8(c->r[14] + c->r[0], c->r[13]);
            unframe(c);
            RTS(c);
        }
    }
    const uint32_t press = rd16(c->r[14] + act::PRESSED);
    if (press & 0x0001u) {
        // Action 216 on the hover's own R14 word: PR, R12 and R13 popped, the word left for the setter.
        c->r[4] = c->r[14];
        c->r[15] += 4;
        c->pr = pop(c);
        c->r[12] = pop(c);
        c->r[13] = pop(c);
        c->r[14] = rd32(c->r[15]);
        GJUMP(c, st241::F_0609B92A);
    }
    if (press & 0x0004u) return exit_217(c);
    unframe(c);
    RTS(c);
}
// 0609C430: the hover's exit into action 217 (R14 = the actor, the frame as the hover has it).
SH2_ENTRY void st241_0609C430(sh2_ctx *c) {
    exit_217(c);
}

// 0609C3CC: the hover's exit after a swoop command: the byte R13 at R14 + R0, the local word released,
// PR, R12, R13 and R14 popped, return.
SH2_ENTRY void st241_0609C3CC(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[13]);
    unframe(c);
    RTS(c);
}
