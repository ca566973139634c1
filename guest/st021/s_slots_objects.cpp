// The slot commands that create objects while they run: the charge counter (a burst of effects and a
// 320-byte object at the actor each step, its size words following the counter) and the chain of three
// 212-byte objects made while the scripted camera stands at its goal. Registers and frame as the step
// leaves them (s_slots.h); the object is kept in R8 once made.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/s_slots.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace slots;

constexpr uint32_t O_SIZE_W = act::STRETCH_X, O_SIZE_H = act::STRETCH_Y;  // the size words, 8.8

// 212-byte chain object at return points `ret` and `ret` + 12 of the count and the allocation.
#define CHAIN_OBJECT(c, ret) GNEW_TASK((c), 212, 176, 528, game::F_06077D06, (ret), (ret) + 12u)

}  // namespace

namespace {

// Where charge is entered at one of its rows.
enum : uint32_t {
    // 0609C24C: the charge counter's step from 384 on (R1 = -368, R4 = the parameter's address).
    CH_FAST = 0x0609C24Cu,
    // 0609C3CC: the size words above 384 (R1 = 128, R2 = the object + 170, R3 = the event record + 80).
    CH_WIDE = 0x0609C3CCu,
};

}  // namespace

SH2_INNER(st021_charge, 0x0609C24Cu, 0x0609C3CCu)
void st021_charge(sh2_ctx *c, uint32_t e) {
    uint32_t v = 0;
    switch (e) {
    case CH_START: break;
    case CH_FAST: goto fast;
    case CH_WIDE: goto wide;
    }
    v = (uint32_t)((int32_t)local(c, L_PARAM) / 32);
    wr32(c->r[15] + L_X, (int32_t)v > 3 ? 3u : v);
    if (local(c, L_PARAM) == 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609C1C4u, c->r[14]);
        GCALL_ARGS(c, game::F_060627F0, 0x0609C1CAu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 70);
    }
    if ((int32_t)rd32(param_of(c)) >= 768 && rd8(c->r[14] + act::ACTION) != 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609C1ECu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 0);
    }
    v = rd32(param_of(c));
    if ((int32_t)v < 128) {
        wr32(param_of(c), v + 4);
    } else if ((int32_t)v < 384) {
        wr32(param_of(c), v + 2);
    } else {
        c->r[1] = 0xFFFFFE90u;
        c->r[4] = param_of(c);
    fast:
        v = rd32(c->r[4]);
        wr32(c->r[4], v + (uint32_t)((int32_t)(v + c->r[1]) / 8));
        wr32(c->r[15] + L_X, 0);
    }
    if ((int32_t)rd32(param_of(c)) >= 1024) {
        wr16(c->r[14] + act::STATE, c->r[8]);
        wr8(cmd_of(c), 33);
    }
    GCALL_ARGS(c, game::F_06062AE8, 0x0609C28Au, c->r[14], 32u, local(c, L_X));
    GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, 0x0609C292u, 0x0609C29Eu);
    if (c->r[0] == 0) return leave(c);
    c->r[8] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609C2AEu, c->r[8]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609C2B6u, c->r[8] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609C2BEu, c->r[8] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609C2C6u, c->r[8] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609C2CEu, c->r[8] + act::STATUS_OBJ);
    wr8(c->r[8] + obj::KIND, 1);
    wr8(c->r[8] + obj::ANIMATION, 20);
    wr8(c->r[8] + obj::STEP, 0);
    wr16(c->r[8] + obj::COLOUR, 0x1470);
    wr32(c->r[8] + obj::X, rd32(c->r[14] + act::X));
    wr32(c->r[8] + obj::HEIGHT, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[8] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
    GCALL_ARGS(c, game::F_0606C612, 0x0609C2FAu, c->r[8]);
    wr8(c->r[8] + obj::FACING, rd8(c->r[14] + act::FACING));
    wr8(c->r[8] + obj::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[8] + obj::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[8] + obj::PARENT, c->r[14]);
    GCALL_ARGS(c, game::F_0606F434, 0x0609C316u, c->r[14], c->r[8]);
    wr16(c->r[8] + obj::SCALE, 0x0180);
    wr16(c->r[8] + obj::DEPTH_BIAS,
         rd16(c->r[14] + act::DEPTH_BIAS) + ((rd32(k0::STORY_FRAMES) & 1) == 0 ? 2u : 0xFFFFFFFEu));
    v = rd32(param_of(c));
    if ((int32_t)v <= 128) {
        wr16(c->r[8] + O_SIZE_W, v);
        wr16(c->r[8] + O_SIZE_H, v);
        return leave(c);
    }
    if ((int32_t)v <= 384) {
        wr16(c->r[8] + O_SIZE_W, v);
        wr16(c->r[8] + O_SIZE_H, 128);
        return leave(c);
    }
    c->r[1] = 128;
    c->r[2] = c->r[8] + O_SIZE_W;
    c->r[3] = c->r[13] + EV_PARAM;
wide:
    v = rd32(c->r[3] + c->r[11]);
    wr16(c->r[2], 768 - v);
    wr16(c->r[2] + 2, c->r[1] + 2 * (v - 384));
    leave(c);
}

namespace {

// Where chain is entered at one of its rows.
enum : uint32_t {
    // 0609C430: the chain counter other than 0 and 30 (T = counter 60, R8 = 0, frame +0 = actor +12).
    CN_OTHER = 0x0609C430u,
};

}  // namespace

SH2_INNER(st021_chain, 0x0609C430u)
void st021_chain(sh2_ctx *c, uint32_t e) {
    uint32_t n = 0;
    if (e == CN_OTHER) goto other;
    if (rd32(c->r[13] + EV_CAMERA) != goal(c)) return leave(c);
    wr32(c->r[15] + L_PARAM, rd32(c->r[14] + obj::LINK));
    n = rd32(param_of(c));
    if (n == 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609C43Cu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 54);
        CHAIN_OBJECT(c, 0x0609C448u);
        c->r[8] = c->r[0];
        wr32(c->r[14] + obj::LINK, c->r[8]);
        goto made;
    }
    if (n == 30) {
        CHAIN_OBJECT(c, 0x0609C462u);
        c->r[8] = c->r[0];
        // The first object's link; with no first object there is nothing to link.
        if (local(c, L_PARAM) != 0) wr32(local(c, L_PARAM) + obj::LINK, c->r[8]);
        goto made;
    }
    c->t = n == 60;
    c->r[8] = 0;
other:
    if (c->t) {
        wr32(c->r[15] + L_PARAM, local(c, L_PARAM) == 0 ? 0u : rd32(local(c, L_PARAM) + obj::LINK));
        CHAIN_OBJECT(c, 0x0609C4AEu);
        c->r[8] = c->r[0];
        if (local(c, L_PARAM) != 0) wr32(local(c, L_PARAM) + obj::LINK, c->r[8]);
    }
made:
    n = rd32(param_of(c)) + 1;
    wr32(param_of(c), n);
    if (c->r[8] == 0) return leave(c);
    wr32(c->r[8] + obj::LINK, 0);
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609C4DCu, c->r[8]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609C4E4u, c->r[8] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609C4ECu, c->r[8] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609C4F4u, c->r[8] + act::POS);
    wr32(c->r[8] + obj::X,
         rd32(c->r[14] + act::X) + (rd8(c->r[14] + act::FACING) != 0 ? 0xFFC00000u : 0x00400000u));
    wr32(c->r[8] + obj::HEIGHT, rd32(c->r[14] + act::HEIGHT));
    n = rd32(param_of(c));
    wr32(c->r[8] + obj::DEPTH, (int32_t)n >= 60 ? 0u : (int32_t)n >= 30 ? 0x00C00000u : 0x00600000u);
    wr16(c->r[8] + obj::COLOUR, 0x1450);
    wr8(c->r[8] + obj::FACING, 0);
    wr16(c->r[8] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) - 4);
    wr16(c->r[8] + obj::SCALE, 0x00C8);
    wr16(c->r[8] + obj::COUNTER, 0xFFFF);
    if ((int32_t)n >= 60) return finish(c);
    leave(c);
}

#undef CHAIN_OBJECT
