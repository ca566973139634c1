// Kind B's small motion modes: the lane move (mode 26: the new depth on frame 3's first tick, standing
// at the end), the end of action 64 (mode 29: action 114 in mode 17) and action 184's effect (mode 27:
// a 320-byte object of GAME.BIN's effect handler at the hands on frame 2's first tick, standing at the
// end).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st162/st162.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B92A: R14 popped, then a jump to R2.
SH2_SAME(0x0609B92A, vs_0608562A)

namespace {

// The effect's saves below R14: popped before the jump through 0609B92A, whose pop is R14's.
constexpr sh2_saves SAVES_BELOW_R14{13, SH2_PR, SH2_MACL};

enum lane_entry : uint32_t {
    E_LANE = 0x0609B892u,
    E_LANE_END = 0x0609B898u,
    E_LANE_DEPTH = 0x0609B8B6u,
};
enum end64_entry : uint32_t {
    E_64 = 0x0609B8DCu,
    E_64_END = 0x0609B8E8u,
    E_64_MODE = 0x0609B8FEu,
};
enum effect_entry : uint32_t {
    E_EFFECT = 0x0609B90Eu,
    E_EFFECT_END = 0x0609B91Au,
    E_EFFECT_ALLOC = 0x0609B94Cu,
    E_EFFECT_FIELDS = 0x0609B998u,
    E_EFFECT_PLACE = 0x0609B9A4u,
    E_EFFECT_TAIL = 0x0609B9DCu,
};

}  // namespace

// 0609B892: mode 26, R4 = the actor. 0609B898: from the end test (T = the animation ended). 0609B8B6:
// the depth R3 stored at R4 + R0.
SH2_INNER(st162_kind_b_lane_move, 0x0609B892u, 0x0609B898u, 0x0609B8B6u)
void st162_kind_b_lane_move(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_LANE: c->t = rds8(c->r[4] + act::ANIM_END) == 1; break;
    case E_LANE_END: break;
    case E_LANE_DEPTH: goto depth;
    }
    if (c->t) GJUMP(c, game::F_0606AA00);
    if (rd8(c->r[4] + act::FRAME) != 3 || rd16(c->r[4] + act::FRAME_TIMER) != 0) {
        RTS(c);
    }
    c->r[0] = act::MOTION_WORD;
    c->r[3] = rd32(c->r[4] + c->r[0]);
depth:
    wr32(c->r[4] + act::DEPTH, c->r[3]);
    RTS(c);
}

// 0609B8DC: mode 29, R4 = the actor. 0609B8E8: from the end test (R14 = the actor, T = ended).
// 0609B8FE: the mode R3 and the stance stored (action 114 written).
SH2_INNER(st162_kind_b_end_64, 0x0609B8DCu, 0x0609B8E8u, 0x0609B8FEu)
void st162_kind_b_end_64(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_64:
        push_saves(c, st162::SAVES_06099BDE);
        c->r[14] = c->r[4];
        c->t = rds8(c->r[14] + act::ANIM_END) == 1;
        break;
    case E_64_END: break;
    case E_64_MODE: goto mode;
    }
    if (c->t) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609B8F0u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609B8F8u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 114);
        c->r[3] = 17;
    mode:
        wr8(c->r[14] + act::MOTION, c->r[3]);
        wr8(c->r[14] + act::CROUCH, 0);
    }
    pop_saves(c, st162::SAVES_06099BDE);
    RTS(c);
}

// 0609B90E: mode 27, R4 = the actor. 0609B91A: the end test (R13 = the actor, R0 = the flag's offset).
// 0609B94C: the object's allocation (R0 = its record count, R4 and R5 the slot range). 0609B998: its
// fields (R14 = the object, R0 = 108, R2 = 4, R3 = 0x1850, R4 = 0, R5 = 32). 0609B9A4: its place (R2 =
// the facing, R0 = 166). 0609B9DC: its speeds R4, +156 = R5, the facing and the scale; the frame popped.
SH2_INNER(st162_kind_b_effect, 0x0609B90Eu, 0x0609B91Au, 0x0609B94Cu, 0x0609B998u, 0x0609B9A4u, 0x0609B9DCu)
void st162_kind_b_effect(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_EFFECT: break;
    case E_EFFECT_END: goto end_test;
    case E_EFFECT_ALLOC: goto alloc;
    case E_EFFECT_FIELDS: goto fields;
    case E_EFFECT_PLACE: goto place;
    case E_EFFECT_TAIL: goto tail;
    }
    push_saves(c, st162::SAVES_0609B90E);
    c->r[13] = c->r[4];
    c->r[0] = act::ANIM_END;
end_test:
    if (rds8(c->r[13] + c->r[0]) == 1) {
        c->r[4] = c->r[13];
        c->r[2] = game::F_0606AA00;
        pop_saves(c, SAVES_BELOW_R14);
        GJUMP(c, st162::F_0609B92A);
    }
    if (rd8(c->r[13] + act::FRAME) != 2 || rd16(c->r[13] + act::FRAME_TIMER) != 0) goto exit;
    GCALL_ARGS(c, k0::F_060094F4, 0x0609B944u, 0x140u);
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
alloc:
    c->r[6] = c->r[0];
    c->r[7] = game::F_0607C074;
    GCALL(c, k0::F_06009478, 0x0609B956u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto exit;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609B962u, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609B96Au, c->r[14] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609B972u, c->r[14] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609B97Au, c->r[14] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609B982u, c->r[14] + act::STATUS_OBJ);
    wr16(c->r[14] + 182, 32);
    wr8(c->r[14] + act::KIND, 0);
    wr8(c->r[14] + act::MOTION, 28);
    c->r[0] = 108;
    c->r[2] = 4;
    c->r[3] = 0x1850;
    c->r[4] = 0;
    c->r[5] = 32;
fields:
    wr8(c->r[14] + c->r[0], c->r[2]);
    wr16(c->r[14] + act::COLOUR, c->r[3]);
    c->r[2] = rd8(c->r[13] + act::FACING);
    c->r[0] = act::SCALE_X;
place:
    c->macl = (uint32_t)rds16(c->r[13] + c->r[0]) * (2u * (uint32_t)(int32_t)(int8_t)c->r[2] - 1u);
    wr32(c->r[14] + act::X, rd32(c->r[13] + act::X) - (c->macl << 13));
    wr32(c->r[14] + act::HEIGHT,
         rd32(c->r[13] + act::HEIGHT) - (uint32_t)rds16(c->r[13] + act::SCALE_Y) * 0x3000u);
    c->r[0] = act::DEPTH;
    wr32(c->r[14] + c->r[0], rd32(c->r[13] + c->r[0]));
tail:
    wr32(c->r[14] + act::AHEIGHT, c->r[4]);
    wr32(c->r[14] + act::AX, c->r[4]);
    wr32(c->r[14] + act::VDEPTH, c->r[4]);
    wr32(c->r[14] + act::VHEIGHT, c->r[4]);
    wr32(c->r[14] + act::VX, c->r[4]);
    wr32(c->r[14] + act::MOTION_WORD, c->r[5]);
    wr8(c->r[14] + act::FACING, rd8(c->r[13] + act::FACING));
    wr16(c->r[14] + act::SCALE, rd16(c->r[13] + act::SCALE));
exit:
    pop_saves(c, st162::SAVES_0609B90E);
    RTS(c);
}
