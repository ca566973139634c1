// The charge fighter's motion modes 28 and 29: the twin throw (two children of GAME.BIN's large-object
// handler on the first ticks of frames 4 and 6, standing at the end) and the charge and release (every
// charging call two objects and four effects in front of the fighter, a point spent, the charge grown
// and the recoil set; a newly pressed button releases it; the shot on the first tick of frame 2 and the
// recoil slide).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST, EFFECT = game::EFFECT_REQUEST;

// The thrown child's fields from its height on (R13 = the child, R14 = the fighter, R12 = 0); `turn` is
// +176.
void throw_rest(sh2_ctx *c, uint32_t turn) {
    stage_throw_body(c, c->r[14], c->r[13], c->r[12]);
    stage_throw_tail(c->r[14], c->r[13], c->r[12], turn);
    wr8(c->r[13] + obj::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[13] + obj::PARENT, c->r[14]);
}

// The two children: the frame whose first tick launches each, how far ahead (x scale), its +176 and the
// return points of its nine calls.
struct throw_row {
    uint32_t frame, ahead, turn, ret[9];
};
constexpr throw_row THROWS[2] = {
    {4,
     0x3000u,
     0x0080,
     {0x0609ECA0u, 0x0609ECAAu, 0x0609ECB4u, 0x0609ECBCu, 0x0609ECC4u, 0x0609ECCCu, 0x0609ECD4u, 0x0609ED98u,
      0x0609EDA0u}},
    {6,
     0x4000u,
     0x0380,
     {0x0609EDC2u, 0x0609EDCCu, 0x0609EDD6u, 0x0609EDDEu, 0x0609EDE6u, 0x0609EDEEu, 0x0609EDF6u, 0x0609EED8u,
      0x0609EEE0u}},
};

}  // namespace

// 0609EC80: motion mode 28, the twin throw: a child 48.0 x scale ahead on the first tick of frame 4 and
// one 64.0 x scale ahead on the first tick of frame 6 (none, and no sound, when the task table is
// full); standing once the animation ends.
SH2_ENTRY void st112_0609EC80(sh2_ctx *c) {
    const sh2_saves &S = st112::SAVES_0609EC80;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    for (const throw_row &t : THROWS) {
        if (rd8(c->r[14] + act::FRAME) != t.frame || rd16(c->r[14] + act::FRAME_TIMER) != 0) continue;
        GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, t.ret[0], t.ret[1]);
        c->r[13] = c->r[0];
        if (c->r[13] == 0) continue;
        GCALL_ARGS(c, game::F_0606CCFC, t.ret[2], c->r[13]);
        GCALL_ARGS(c, game::F_0606CD04, t.ret[3], c->r[13] + act::ANIM);
        GCALL_ARGS(c, game::F_0606CD3A, t.ret[4], c->r[13] + act::BOXES);
        GCALL_ARGS(c, game::F_0606CD5C, t.ret[5], c->r[13] + act::POS);
        GCALL_ARGS(c, game::F_0606CDB8, t.ret[6], c->r[13] + act::STATUS_OBJ);
        stage_throw_head(c, c->r[14], c->r[13], t.ahead);
        throw_rest(c, t.turn);
        GCALL_ARGS(c, game::F_0606F434, t.ret[7], c->r[14], c->r[13]);
        GCALL_ARGS(c, k0::F_060082B4, t.ret[8], 34u);
    }
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::ANIM_END);
    pop_saves(c, S);
    if (c->r[0] == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

namespace {

const sh2_saves &V = st112::SAVES_0609EF08;

void charge_leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, V);
    RTS(c);
}

// The object size of the charge: (charge x scale) / 256 by the kernel's division (R9 = 256).
#define CHARGE_SIZE_DIV(c, ret)                                                                              \
    GDIVIDE((c), rds16((c)->r[14] + act::SCALE) * rd32((c)->r[14] + act::MOTION_WORD), (c)->r[9], (ret))

}  // namespace

// 0609EF08: motion mode 29, the charge and release. Inside: R14 = the fighter, R8 = 0, R9 = 256, the
// frame with its local word (the sine). 0609EFBA: the charging call past the store of X0 into the spawn
// request (R13 = the request, R11 = X0, R0 = 164, R1 = 0x2C00); 0609F224: the shot's last two block
// initialisations (R4 = R13 = the shot); 0609F282: the shot's fields from its depth on (R13 = the shot,
// R0 = 132, R3 = 0x1000).
SH2_INNER(st112_charge, 0x0609EF08u, 0x0609EFBAu, 0x0609F224u, 0x0609F282u)
void st112_charge(sh2_ctx *c, uint32_t entry) {
    uint32_t k = 0;
    if (entry == 0x0609EFBAu) goto charging;
    if (entry == 0x0609F224u) goto shot_blocks;
    if (entry == 0x0609F282u) goto shot_depth;
    push_saves(c, V);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[2] = (int32_t)rds16(c->r[14] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[15] += 4;
        pop_saves(c, V);
        GJUMP(c, c->r[2]);
        return;
    }
    c->r[9] = 256;
    c->r[8] = 0;
    if (rd8(c->r[14] + act::FRAME) == 1) {
        stage_leaper_spark_point(c, c->r[14]);
        c->r[13] = SPAWN;
        wr32(SPAWN + 4, c->r[11]);
        c->r[0] = act::SCALE;
        c->r[1] = 0x2C00;
    charging:
        c->macl = rds16(c->r[14] + c->r[0]) * c->r[1];
        c->r[10] = rd32(c->r[14] + act::HEIGHT) - c->macl;
        wr32(SPAWN + 8, c->r[10]);
        wr32(SPAWN + 12, rd32(c->r[14] + act::DEPTH));
        CHARGE_SIZE_DIV(c, 0x0609EFD8u);
        wr16(SPAWN + 42, c->r[0]);
        wr8(SPAWN + 52, 11);
        wr8(SPAWN + 54, c->r[8]);
        wr16(SPAWN + 50, 0x1850);
        wr8(SPAWN + 55, rd8(c->r[14] + act::FACING));
        wr16(SPAWN + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
        GCALL_ARGS(c, game::F_060780CA, 0x0609EFF4u, c->r[13]);
        // The second object displaced by its size in a random direction.
        GRANDOM(c, 0x0609EFFAu);
        GABS(c, c->r[0] & 0x3FFu, 0x0609F002u);
        c->r[12] = c->r[0];
        GCALL_ARGS(c, k0::F_06009764, 0x0609F00Au, c->r[12]);
        wr16(c->r[15], c->r[0]);
        GCALL_ARGS(c, k0::F_06009772, 0x0609F012u, c->r[12]);
        c->r[12] = c->r[0];
        CHARGE_SIZE_DIV(c, 0x0609F022u);
        wr16(SPAWN + 42, c->r[0]);
        GDIVIDE(c, rds16(c->r[15]), 512u, 0x0609F036u);
        wr32(SPAWN + 4, c->r[11] + c->r[0] * rds16(SPAWN + 42) * c->r[9]);
        GDIVIDE(c, c->r[12], 512u, 0x0609F052u);
        wr32(SPAWN + 8, c->r[10] - c->r[0] * rds16(SPAWN + 42) * c->r[9]);
        wr32(SPAWN + 12, rd32(c->r[14] + act::DEPTH));
        wr8(SPAWN + 52, 9);
        wr8(SPAWN + 54, c->r[8]);
        wr16(SPAWN + 50, 0x1850);
        wr8(SPAWN + 55, rd8(c->r[14] + act::FACING));
        wr16(SPAWN + 46, rd16(c->r[14] + act::DEPTH_BIAS));
        GCALL_ARGS(c, game::F_060780CA, 0x0609F0DCu, c->r[13]);
        // Four effects across the point, size x 16.0 each way.
        c->r[12] = EFFECT;
        k = rds16(SPAWN + 42) * 0x1000u;
        STAGE_SPARK_PAIR(c, c->r[11] + k, c->r[10], c->r[11] - k, c->r[10], 0x0609F112u, 0x0609F11Au);
        STAGE_SPARK_PAIR(c, c->r[11], c->r[10] - k, c->r[11], c->r[10] + k, 0x0609F172u, 0x0609F17Au);
        GCALL_ARGS(c, game::F_0606D428, 0x0609F186u, c->r[14], 1u);
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 4);
        wr32(c->r[14] + act::VX, (0u - (uint32_t)((int32_t)rd32(c->r[14] + act::MOTION_WORD) / 32)) << 16);
        if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 1 &&
            (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) {
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
            wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
        }
        return charge_leave(c);
    }
    if (rd8(c->r[14] + act::FRAME) != 2) return charge_leave(c);
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, 0x0609F1F4u, 0x0609F1FEu);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, 0x0609F20Cu, c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, 0x0609F214u, c->r[13] + act::ANIM);
            GCALL_ARGS(c, game::F_0606CD3A, 0x0609F21Cu, c->r[13] + act::BOXES);
            c->r[4] = c->r[13];
        shot_blocks:
            GCALL_ARGS(c, game::F_0606CD5C, 0x0609F22Cu, c->r[4] + act::POS);
            GCALL_ARGS(c, game::F_0606CDB8, 0x0609F234u, c->r[13] + act::STATUS_OBJ);
            stage_leaper_spark_point(c, c->r[14]);
            stage_leaper_shot_head(c, c->r[14], c->r[13], c->r[8]);
            goto shot_size;
        shot_depth:
            wr32(c->r[13] + c->r[0], rd32(c->r[14] + act::DEPTH));
            wr32(c->r[13] + obj::VDEPTH, c->r[8]);
            wr32(c->r[13] + obj::VHEIGHT, c->r[8]);
            wr32(c->r[13] + obj::VX, c->r[8]);
            wr32(c->r[13] + obj::AX, c->r[3]);
            wr32(c->r[13] + obj::ADEPTH, c->r[8]);
            wr32(c->r[13] + obj::AHEIGHT, c->r[8]);
            wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) + 1);
        shot_size:
            CHARGE_SIZE_DIV(c, 0x0609F2C0u);
            wr16(c->r[13] + obj::SCALE, c->r[0]);
            stage_leaper_shot_tail(c->r[14], c->r[13]);
            GCALL_ARGS(c, game::F_0606F434, 0x0609F2F0u, c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, 0x0609F2F8u, 29u);
        }
    }
    stage_leaper_recoil(c->r[14]);
    charge_leave(c);
}

#undef CHARGE_SIZE_DIV
