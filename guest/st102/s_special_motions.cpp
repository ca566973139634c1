// The special fighter's motion modes 26 (the rising attacks: rise forward, fall, land with dust), 28 (the
// volley: two shots at steps 4 and 6) and 29 (the charged blast: charge on step 1 with glows, effects, a
// point a tick and a growing recoil; on a release press the blast and the backward slide on step 2).
// Mode 26 makes no call (it ends in a jump); the return points of modes 28 and 29 are chosen inside
// each routine, mode 28's frame is R14, R13 and PR.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st102/st102.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t Q = game::SPAWN_REQUEST, L = game::EFFECT_REQUEST;
constexpr uint32_t CHARGE = act::MOTION_WORD;
constexpr uint32_t RELEASE_BUTTONS = 0x1005u;

uint32_t s16(uint32_t v) {
    return (uint32_t)(int32_t)(int16_t)v;
}
// The blocks of a fresh 320-byte projectile (R13 = the run, R14 = the fighter) under handler 0607B5EA,
// the calls returning from `at` on; false (R0 = 0) when the table has no room.
#define SPECIAL_SHOT(c, at, none)                                                                            \
    do {                                                                                                     \
        GNEW_TASK((c), 0x140u, 0xB0u, 0x210u, game::F_0607B5EA, (at), (at) + 0x0Cu);                         \
        if ((c)->r[0] == 0) goto none;                                                                       \
        (c)->r[13] = (c)->r[0];                                                                              \
        GCALL_ARGS((c), game::F_0606CCFC, (at) + 0x16u, (c)->r[13]);                                         \
        GCALL_ARGS((c), game::F_0606CD04, (at) + 0x1Eu, (c)->r[13] + act::ANIM);                             \
        GCALL_ARGS((c), game::F_0606CD3A, (at) + 0x26u, (c)->r[13] + act::BOXES);                            \
        GCALL_ARGS((c), game::F_0606CD5C, (at) + 0x2Eu, (c)->r[13] + act::POS);                              \
        GCALL_ARGS((c), game::F_0606CDB8, (at) + 0x36u, (c)->r[13] + act::STATUS_OBJ);                       \
    } while (0)

}  // namespace

// 06099DF0: motion mode 26 of actor R4 (actions 216, 217): from step 2 the rise (forward while +136 lasts)
// and the fall under gravity 0x3000; on a held frame at the floor the landing, its dust by a jump to
// 0607862C (R4 = R5 = the spawn request); otherwise on to the end test 06099EC8.
SH2_ENTRY void st102_06099DF0(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::PHASE) != 0 || rd8(a + act::FRAME) <= 1) GJUMP(c, st102::F_06099EC8);
    if ((int32_t)rd32(a + act::VHEIGHT) >= 0)
        wr32(a + act::AHEIGHT, 0x3000);
    else
        stage_arc_rise(a);
    if (!stage_arc_fall(a)) GJUMP(c, st102::F_06099EC8);
    c->r[4] = Q;
    c->r[5] = Q;
    GJUMP(c, game::F_0607862C);
}

namespace {

// Mode 28's shot `k` (0, 1) of the fighter in R14: K ahead, +176, the calls' return points from `at`.
void volley_shot(sh2_ctx *c, uint32_t k) {
    const uint32_t at = 0x06099F90u + 0x90u * k;
    SPECIAL_SHOT(c, at, done);
    {
        const uint32_t a = c->r[14], b = c->r[13];
        stage_throw_head(c, a, b, k ? 0x4000u : 0x3000u);
        stage_throw_body(c, a, b, 0);
        stage_throw_tail(a, b, 0, k ? 0x380u : 0x80u);
        wr8(b + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(b + obj::PARENT, a);
    }
    GCALL_ARGS(c, game::F_0606F434, at + 0x60u, c->r[14], c->r[13]);
    GCALL_ARGS(c, k0::F_060082B4, at + 0x68u, 0x22u);
done : {
    const uint32_t a = c->r[14];
    pop_saves(c, st102::SAVES_06099F6C);
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        GJUMP(c, game::F_0606AA00);
    }
}
    RTS(c);
}

}  // namespace

// 06099F6C: motion mode 28 of actor R4 (action 222): the shots on the first ticks of steps 4 and 6, then
// standing at the animation's end.
SH2_ENTRY void st102_06099F6C(sh2_ctx *c) {
    push_saves(c, st102::SAVES_06099F6C);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14], step = rd8(a + act::FRAME), timer = rd16(a + act::FRAME_TIMER);
    if (timer == 0 && step == 4) return volley_shot(c, 0);
    if (timer == 0 && step == 6) return volley_shot(c, 1);
    pop_saves(c, st102::SAVES_06099F6C);
    c->r[4] = a;
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

namespace {

void leave_29(sh2_ctx *c) {
    pop_saves(c, st102::SAVES_0609A1F4);
    RTS(c);
}

// Step 2: the blast on its first tick, then the backward slide (R14 = the fighter, R11/R10 = the charge
// point).
void blast_release(sh2_ctx *c) {
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) goto slide;
    SPECIAL_SHOT(c, 0x0609A4C0u, slide);
    c->macl = rd32(c->r[14] + CHARGE) * s16(rd16(c->r[14] + act::SCALE));
    GDIVIDE(c, c->macl, c->r[9], 0x0609A500u);
    {
        const uint32_t a = c->r[14], b = c->r[13];
        stage_leaper_shot_head(c, a, b, c->r[8]);
        wr16(b + obj::SCALE, c->r[0]);
        stage_leaper_shot_tail(a, b);
    }
    GCALL_ARGS(c, game::F_0606F434, 0x0609A560u, c->r[14], c->r[13]);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609A568u, 0x1Du);
slide:
    stage_leaper_recoil(c->r[14]);
    leave_29(c);
}

// The tick's end (0609A488): the recoil -R2 stored at R14 + R0 (+136), then the release test: a press of
// 0x1005 once the timer is past 1 starts step 2 (timer -1).
void charge_end(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr32(a + c->r[0], 0u - c->r[2]);
    if ((int32_t)rds16(a + act::FRAME_TIMER) > 1 && (rd16(a + act::PRESSED) & RELEASE_BUTTONS)) {
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
        wr16(a + act::FRAME_TIMER, 0xFFFF);
    }
    leave_29(c);
}

// Step 1: one charge tick (R14 = the fighter, R11/R10 = the charge point, R12 = the spawn request).
void charge_tick(sh2_ctx *c) {
    c->macl = rd32(c->r[14] + CHARGE) * s16(rd16(c->r[14] + act::SCALE));
    GDIVIDE(c, c->macl, c->r[9], 0x0609A258u);
    {
        const uint32_t a = c->r[14];
        wr32(Q + 4, c->r[11]);
        wr32(Q + 8, c->r[10]);
        wr32(Q + 12, rd32(a + act::DEPTH));
        wr16(Q + 42, c->r[0]);
        wr16(Q + 46, rd16(a + act::DEPTH_BIAS) - 1u);
        wr16(Q + 50, 0x1850);
        wr8(Q + 52, 11);
        wr8(Q + 54, c->r[8]);
        wr8(Q + 55, rd8(a + act::FACING));
    }
    GCALL_ARGS(c, game::F_060780CA, 0x0609A290u, c->r[12]);
    GRANDOM(c, 0x0609A296u);
    GABS(c, c->r[0] & 0x3FFu, 0x0609A29Eu);
    c->r[13] = c->r[0];
    GCALL_ARGS(c, k0::F_06009764, 0x0609A2A6u, c->r[13]);
    c->r[4] = c->r[13];
    c->r[13] = c->r[0];  // the sine from here on, the cosine in R5
    GCALL(c, k0::F_06009772, 0x0609A2AEu);
    c->r[5] = c->r[0];
    c->macl = rd32(c->r[14] + CHARGE) * s16(rd16(c->r[14] + act::SCALE));
    GDIVIDE(c, c->macl, c->r[9], 0x0609A2BAu);
    wr16(Q + 42, c->r[0]);
    GDIVIDE(c, s16(c->r[13]), 512u, 0x0609A2C6u);
    wr32(Q + 4, c->r[11] + s16(rd16(Q + 42)) * c->r[0] * 256u);
    GDIVIDE(c, s16(c->r[5]), 512u, 0x0609A2D4u);
    {
        const uint32_t a = c->r[14];
        wr32(Q + 8, c->r[10] - s16(rd16(Q + 42)) * c->r[0] * 256u);
        wr32(Q + 12, rd32(a + act::DEPTH));
        wr16(Q + 46, rd16(a + act::DEPTH_BIAS));
        wr16(Q + 50, 0x1850);
        wr8(Q + 52, 9);
        wr8(Q + 54, c->r[8]);
        wr8(Q + 55, rd8(a + act::FACING));
    }
    GCALL_ARGS(c, game::F_060780CA, 0x0609A302u, c->r[12]);
    for (uint32_t k = 0; k < 2; ++k) {
        const uint32_t r = s16(rd16(Q + 42)) << 12, z = rd32(c->r[14] + act::DEPTH);
        const uint32_t dx = k ? 0 : r, dy = k ? r : 0;
        wr32(L + 0, c->r[11] + dx);
        wr32(L + 4, c->r[10] - dy);
        wr32(L + 8, z);
        wr32(L + 12, c->r[11] - dx);
        wr32(L + 16, c->r[10] + dy);
        wr32(L + 20, z);
        wr16(L + 26, 4);
        wr16(L + 24, 0x1852);
        GCALL_ARGS(c, game::F_0606F9C2, 0x0609A32Au + 0x24u * k, L);
        wr16(L + 24, 0x1854);
        GCALL_ARGS(c, game::F_0606F9C2, 0x0609A332u + 0x24u * k, L);
    }
    GCALL_ARGS(c, game::F_0606D428, 0x0609A37Eu, c->r[14], 1u);
    wr32(c->r[14] + CHARGE, rd32(c->r[14] + CHARGE) + 4u);
    GDIVIDE(c, rd32(c->r[14] + CHARGE), 32u, 0x0609A388u);
    c->r[2] = c->r[0] << 16;
    c->r[0] = act::VX;
    charge_end(c);
}

}  // namespace

// 0609A1F4: motion mode 29 of actor R4 (action 221, the charged blast): the end (action 9 with negative
// points, else standing), the charge tick on step 1, the release on step 2. Frame: R14 to R8, PR, MACL;
// R8 = 0, R9 = 0x100, R11/R10 the charge point, R12 the spawn request, in the tick R13 the angle, then
// the sine (the cosine in R5). Entered at 0609A488 (from the tick only) with the recoil's magnitude in
// R2, R0 = 136 and the frame pushed: the store of the recoil, the release test and the return.
SH2_INNER(st102_blast, st102::F_0609A1F4, 0x0609A488u)
void st102_blast(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x0609A488u) return charge_end(c);
    push_saves(c, st102::SAVES_0609A1F4);
    c->r[14] = c->r[4];
    c->r[8] = 0;
    c->r[9] = 0x100;
    const uint32_t a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, st102::SAVES_0609A1F4);
        GJUMP(c, (int32_t)rds16(a + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00);
    }
    const uint32_t step = rd8(a + act::FRAME);
    if (step != 1 && step != 2) return leave_29(c);
    stage_leaper_spark_point(c, a);
    c->r[12] = Q;
    if (step == 2) return blast_release(c);
    charge_tick(c);
}

#undef SPECIAL_SHOT
