// The leaping fighter's motion modes 26, 28 and 29, one sub-step each, R4 = the actor: the leap (a
// ballistic arc along the facing from animation frame 2 on, one landing with its dust), the double throw
// (two thrown objects on the first ticks of frames 4 and 6) and the charged shot (a growing ring and
// ball while frame 1 charges, one shot sized by the charge and a recoil in frame 2); each stands the
// actor once its animation ends. Thrown objects are 320-byte runs of task records 176 to 527 under
// GAME.BIN's object handler; a failed allocation loses that object and its sound only. The record work
// of the thrown objects and the shot comes from stage_leaper.h. The return points of the calls are
// chosen inside each routine; the charged shot's halfword of locals sits in a word below its saves,
// which keeps the stack on the longword boundary its callees' pushes need.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/s_object_blocks.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609A460: the leap (no frame). 0609A488: from its rising-forward step on (R0 = 148, R5 = 0, R6 = the
// positive X speed): the speed run down by the X acceleration.
SH2_INNER(st193_leaper_leap, 0x0609A460u, 0x0609A488u)
void st193_leaper_leap(sh2_ctx *c, uint32_t e) {
    const uint32_t a = c->r[4];
    if (e == 0x0609A488u) goto forward;
    if (rd8(a + act::PHASE) != 0 || (int32_t)rds8(a + act::FRAME) <= 1) goto end;
    if ((int32_t)rd32(a + act::VHEIGHT) < 0) {
        c->r[6] = rd32(a + act::VX);
        if ((int32_t)c->r[6] > 0) {
            c->r[0] = act::AX;
            c->r[5] = 0;
            goto forward;
        }
        wr32(a + act::VX, 0);
    } else {
        wr32(a + act::AHEIGHT, 0x3000u);
    }
    goto along;
forward:
    wr32(a + act::VX, c->r[6] + rd32(a + c->r[0]));
along : {
    const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
}
    if (stage_arc_fall(a)) {
        c->r[4] = game::SPAWN_REQUEST;
        GJUMP(c, game::F_0607862C);
    }
end:
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

namespace {

// One thrown object at `ahead` x scale in front of the actor R14 with heading `turn` (R12 = 0): the
// object's blocks cleared, its fields, the stats and sound 34; `ret` is the first call's return point,
// the later ones follow it. Nothing when no run of records is free.
bool throw_one(sh2_ctx *c, uint32_t ahead, uint32_t turn, uint32_t ret) {
    c->r[4] = 0x140u;
    GCALL_BOOL(c, k0::F_060094F4, ret);
    c->r[6] = c->r[0];
    c->r[4] = 176u, c->r[5] = 0x210u, c->r[7] = game::F_0607B5EA;
    GCALL_BOOL(c, k0::F_06009478, ret + 0x0Au);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return true;
    const uint32_t o = c->r[13];
    if (!st193_object_blocks(c, o, ret + 0x14u)) return false;
    stage_throw_head(c, c->r[14], o, ahead);
    stage_throw_body(c, c->r[14], o, c->r[12]);
    stage_throw_tail(c->r[14], o, c->r[12], turn);
    wr8(o + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(o + obj::PARENT, c->r[14]);
    c->r[4] = c->r[14], c->r[5] = o;
    GCALL_BOOL(c, game::F_0606F434, ret + 0x80u);
    c->r[4] = 34;
    GCALL_BOOL(c, k0::F_060082B4, ret + 0x88u);
    return true;
}

}  // namespace

// 0609A5DC: the double throw (frame R14, R13, R12, PR, MACL; R14 = the actor, R12 = 0).
SH2_ENTRY void st193_0609A5DC(sh2_ctx *c) {
    push_saves(c, st193::SAVES_0609A5DC);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) == 4 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        if (!throw_one(c, 0x3000u, 0x80u, 0x0609A5FCu)) return;
    }
    if (rd8(c->r[14] + act::FRAME) == 6 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        if (!throw_one(c, 0x4000u, 0x380u, 0x0609A71Eu)) return;
    }
    c->r[0] = rds8(c->r[14] + act::ANIM_END);
    c->r[4] = c->r[14];
    pop_saves(c, st193::SAVES_0609A5DC);
    if (c->r[0] == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

namespace {

constexpr uint32_t RELEASE = 0x1005u;  // newly pressed buttons that release the charge

// R0 = the ring radius scale x charge / 256 (R9 = 256) by the kernel's division.
bool radius(sh2_ctx *c, uint32_t ret) {
    c->r[1] = rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD);
    c->r[0] = c->r[9];
    GCALL_BOOL(c, k0::F_0601B6A0, ret);
    return true;
}

// One pair of effects across the ring from (x0, y0) to (x1, y1) at the actor's depth, kinds 0x1852 and
// 0x1854 (R12 = the effect request).
bool cross(sh2_ctx *c, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, uint32_t ret) {
    const uint32_t q = c->r[12], z = rd32(c->r[14] + act::DEPTH);
    wr32(q + 0, x0);
    wr32(q + 4, y0);
    wr32(q + 8, z);
    wr32(q + 12, x1);
    wr32(q + 16, y1);
    wr32(q + 20, z);
    wr16(q + 26, 4);
    wr16(q + 24, 0x1852);
    c->r[4] = q;
    GCALL_BOOL(c, game::F_0606F9C2, ret);
    wr16(q + 24, 0x1854);
    c->r[4] = q;
    GCALL_BOOL(c, game::F_0606F9C2, ret + 0x0Cu);
    return true;
}

// The charging sub-step of frame 1: the ball and one ring particle at the anchor (R11, R10), the two
// crosses, one point spent, the charge and the recoil speed, the release by a press after tick 1.
bool charge(sh2_ctx *c) {
    stage_leaper_spark_point(c, c->r[14]);
    c->r[13] = game::SPAWN_REQUEST;
    wr32(c->r[13] + 4, c->r[11]);
    wr32(c->r[13] + 8, c->r[10]);
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    if (!radius(c, 0x0609A8C4u)) return false;
    wr16(c->r[13] + 42, c->r[0]);
    wr8(c->r[13] + 52, 11);
    wr8(c->r[13] + 54, c->r[8]);
    wr16(c->r[13] + 50, 0x1850);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1u);
    c->r[4] = c->r[13];
    GCALL_BOOL(c, game::F_060780CA, 0x0609A8EAu);
    GCALL_BOOL(c, k0::F_06012336, 0x0609A8F2u);
    c->r[4] = c->r[0] & 0x3FFu;
    GCALL_BOOL(c, k0::F_0601BBBC, 0x0609A8FCu);
    c->r[12] = c->r[0];
    c->r[4] = c->r[12];
    GCALL_BOOL(c, k0::F_06009764, 0x0609A904u);
    wr16(c->r[15], c->r[0]);
    if (!radius(c, 0x0609A910u)) return false;
    wr16(c->r[13] + 42, c->r[0]);
    c->r[1] = (uint32_t)rds16(c->r[15]);
    c->r[0] = 512;
    GCALL_BOOL(c, k0::F_0601B6A0, 0x0609A91Cu);
    wr32(c->r[13] + 4, c->r[11] + rds16(c->r[13] + 42) * c->r[0] * 256u);
    c->r[4] = c->r[12];
    GCALL_BOOL(c, k0::F_06009772, 0x0609A928u);
    c->r[1] = (uint32_t)(int32_t)(int16_t)c->r[0];
    c->r[0] = 512;
    GCALL_BOOL(c, k0::F_0601B6A0, 0x0609A932u);
    wr32(c->r[13] + 8, c->r[10] - rds16(c->r[13] + 42) * c->r[0] * 256u);
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    wr8(c->r[13] + 52, 9);
    wr8(c->r[13] + 54, c->r[8]);
    wr16(c->r[13] + 50, 0x1850);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    c->r[4] = c->r[13];
    GCALL_BOOL(c, game::F_060780CA, 0x0609A966u);
    c->r[12] = game::EFFECT_REQUEST;
    const uint32_t k = (uint32_t)rds16(c->r[13] + 42) << 12;
    if (!cross(c, c->r[11] + k, c->r[10], c->r[11] - k, c->r[10], 0x0609A99Au)) return false;
    if (!cross(c, c->r[11], c->r[10] - k, c->r[11], c->r[10] + k, 0x0609A9E2u)) return false;
    c->r[4] = c->r[14], c->r[5] = 1;
    GCALL_BOOL(c, game::F_0606D428, 0x0609A9F8u);
    const uint32_t a = c->r[14];
    const uint32_t ch = rd32(a + act::MOTION_WORD) + 4u;
    wr32(a + act::MOTION_WORD, ch);
    wr32(a + act::VX, 0u - (uint32_t)((int32_t)ch / 32) * 0x10000u);
    if ((int32_t)rds16(a + act::FRAME_TIMER) > 1 && (rd16(a + act::PRESSED) & RELEASE) != 0) {
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
        wr16(a + act::FRAME_TIMER, 0xFFFF);
    }
    return true;
}

}  // namespace

// 0609A864: the charged shot (frame R14 .. R8, PR, MACL and a word of locals; R14 = the actor, R9 = 256,
// R8 = 0). 0609AC00: the shot's fields from its depth bias on (R0 = 174, R2 = the actor's, R13 = the
// shot).
SH2_INNER(st193_leaper_charged_shot, 0x0609A864u, 0x0609AC00u)
void st193_leaper_charged_shot(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609AC00u) goto past_position;
    push_saves(c, st193::SAVES_0609A864);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[15] += 4;
        c->r[4] = c->r[14];
        pop_saves(c, st193::SAVES_0609A864);
        GJUMP(c, (int32_t)rds16(c->r[4] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00);
    }
    c->r[9] = 256;
    c->r[8] = 0;
    if (rd8(c->r[14] + act::FRAME) == 1) {
        if (!charge(c)) return;
        goto leave;
    }
    if (rd8(c->r[14] + act::FRAME) != 2) goto leave;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK_VIA(c, k0::F_060094F4, k0::F_06009478, 0x140u, 176u, 0x210u, game::F_0607B5EA, 0x0609AB40u,
                      0x0609AB4Au);
        c->r[13] = c->r[0];
        if (c->r[13] == 0) goto recoil;
        if (!st193_object_blocks(c, c->r[13], 0x0609AB54u)) return;
        stage_leaper_spark_point(c, c->r[14]);
        stage_leaper_shot_head(c, c->r[14], c->r[13], c->r[8]);
        goto past_bias;
    past_position:
        wr16(c->r[13] + c->r[0], c->r[2] + 1u);
    past_bias:
        if (!radius(c, 0x0609AC04u)) return;
        wr16(c->r[13] + act::SCALE, c->r[0]);
        stage_leaper_shot_tail(c->r[14], c->r[13]);
        GCALL_ARGS(c, game::F_0606F434, 0x0609AC34u, c->r[14], c->r[13]);
        GCALL_ARGS(c, k0::F_060082B4, 0x0609AC3Cu, 29u);
    }
recoil:
    stage_leaper_recoil(c->r[14]);
leave:
    c->r[15] += 4;
    pop_saves(c, st193::SAVES_0609A864);
    RTS(c);
}
