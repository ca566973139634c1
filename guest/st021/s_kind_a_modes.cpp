// Stage kind A's own motion modes: 26 (the jump arc with its one landing effect), 27 (the slide, shared
// with another stage) and 29 (the charged volley: objects and effects every firing tick, the recoil
// slide and the child of the release); 28 (two thrown children at frames 4 and 6) is a held body.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609CD70, st013_0609AE6C)

namespace {

constexpr uint32_t LANDINGS = act::PHASE;  // u8 landed counter of mode 26
constexpr uint32_t SPAWN = game::SPAWN_REQUEST, EFFECT = game::EFFECT_REQUEST;

}  // namespace

// Mode 26 from its start or from its descending half (R2 = the gravity, R5 = 0).
// 0609CC58: motion mode 26, the jump arc: forward only while rising, straight down with gravity 0.1875,
// one landing on a waiting frame at or below the floor (the landing effect by a tail jump).
// 0609CCB0: the descending half (R2 = the gravity).
SH2_INNER(st021_arc, 0x0609CC58u, 0x0609CCB0u)
void st021_arc(sh2_ctx *c, uint32_t entry) {
    const bool descending = entry == 0x0609CCB0u;
    const uint32_t a = c->r[4];
    if (descending) goto down;
    if (rd8(a + LANDINGS) != 0 || rd8(a + act::FRAME) <= 1) goto end;
    if ((int32_t)rd32(a + act::VHEIGHT) >= 0) {
        c->r[2] = 0x3000;
        c->r[5] = 0;
        goto down;
    }
    stage_arc_rise(a);
    goto fall;
down:
    wr32(a + act::AHEIGHT, c->r[2]);
fall:
    if (stage_arc_fall(a)) {
        c->r[4] = SPAWN;
        GJUMP(c, game::F_0607862C);
    }
end:
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

// 0609CDD4: motion mode 28, with its entries 0609CDD6 and 0609CE74, is held through the module's map
// (guest/common/stage_held_kind_a_throws.cpp).

namespace {

const sh2_saves &V = st021::SAVES_0609D05C;

void volley_leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, V);
    RTS(c);
}

enum volley_entry : uint32_t {
    // 0609D05C: motion mode 29, the charged volley.
    V_START = 0x0609D05Cu,
    // 0609D088: the end of a move paid beyond the points: the whole frame popped, then a jump to R2.
    V_BEATEN = 0x0609D088u,
    // 0609D1E8: the second object's facing and word, its spawn, then the effects (R11 = DX, R10 = DH).
    V_SECOND = 0x0609D1E8u,
    // 0609D24C: the second effect pair from its first point's height (R3 = DH, R0 = 42).
    V_SPREAD = 0x0609D24Cu,
    // 0609D2FA: the release test (R2 = 1, R3 = the frame timer).
    V_RELEASE = 0x0609D2FAu,
};

}  // namespace

SH2_INNER(st021_volley, 0x0609D05Cu, 0x0609D088u, 0x0609D1E8u, 0x0609D24Cu, 0x0609D2FAu)
void st021_volley(sh2_ctx *c, uint32_t e) {
    uint32_t k = 0;
    switch (e) {
    case V_START: break;
    case V_BEATEN: goto beaten;
    case V_SECOND: goto second;
    case V_SPREAD: goto spread;
    case V_RELEASE: goto release;
    }
    push_saves(c, V);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        if ((int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
            c->r[2] = game::F_0606C4EC;
        beaten:
            c->r[15] += 4;
            pop_saves(c, V);
            GJUMP(c, c->r[2]);
        }
        c->r[15] += 4;
        pop_saves(c, V);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[9] = 256;
    c->r[8] = 0;
    if (rd8(c->r[14] + act::FRAME) == 1) {
        // The firing tick: the first object at the point.
        stage_leaper_spark_point(c, c->r[14]);
        c->r[13] = SPAWN;
        wr32(SPAWN + 4, c->r[11]);
        wr32(SPAWN + 8, c->r[10]);
        wr32(SPAWN + 12, rd32(c->r[14] + act::DEPTH));
        GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9], 0x0609D0E4u);
        wr16(SPAWN + 42, c->r[0]);
        wr8(SPAWN + 52, 11);
        wr8(SPAWN + 54, c->r[8]);
        wr16(SPAWN + 50, 0x1850);
        wr8(SPAWN + 55, rd8(c->r[14] + act::FACING));
        wr16(SPAWN + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
        GCALL_ARGS(c, game::F_060780CA, 0x0609D10Cu, c->r[13]);
        // The second one displaced in a random direction by K.
        GRANDOM(c, 0x0609D112u);
        GABS(c, c->r[0] & 0x3FFu, 0x0609D11Au);
        c->r[12] = c->r[0];
        GCALL_ARGS(c, k0::F_06009764, 0x0609D122u, c->r[12]);
        wr16(c->r[15], c->r[0]);
        GCALL_ARGS(c, k0::F_06009772, 0x0609D12Au, c->r[12]);
        c->r[12] = c->r[0];
        GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9], 0x0609D13Au);
        wr16(SPAWN + 42, c->r[0]);
        GDIVIDE(c, rds16(c->r[15]), 512u, 0x0609D14Eu);
        wr32(SPAWN + 4, c->r[11] + c->r[0] * rds16(SPAWN + 42) * c->r[9]);
        GDIVIDE(c, c->r[12], 512u, 0x0609D16Au);
        wr32(SPAWN + 8, c->r[10] - c->r[0] * rds16(SPAWN + 42) * c->r[9]);
        wr32(SPAWN + 12, rd32(c->r[14] + act::DEPTH));
        wr8(SPAWN + 52, 9);
        wr8(SPAWN + 54, c->r[8]);
        wr16(SPAWN + 50, 0x1850);
    second:
        wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
        wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
        GCALL_ARGS(c, game::F_060780CA, 0x0609D1F6u, c->r[13]);
        // Four effects around the point, K x 16.0 apart.
        c->r[12] = EFFECT;
        k = rds16(c->r[13] + 42) * 0x1000u;
        STAGE_SPARK_PAIR(c, c->r[11] + k, c->r[10], c->r[11] - k, c->r[10], 0x0609D22Cu, 0x0609D234u);
        wr32(EFFECT + 0, c->r[11]);
        c->r[0] = 42;
        c->r[3] = c->r[10];
    spread:
        k = rds16(c->r[13] + c->r[0]) * 0x1000u;
        STAGE_SPARK_PAIR(c, c->r[11], c->r[3] - k, c->r[11], c->r[10] + k, 0x0609D28Cu, 0x0609D294u);
        GCALL_ARGS(c, game::F_0606D428, 0x0609D2A0u, c->r[14], 1u);
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 4);
        wr32(c->r[14] + act::VX, (0u - (uint32_t)((int32_t)rd32(c->r[14] + act::MOTION_WORD) / 32)) << 16);
        c->r[2] = 1;
        c->r[3] = rds16(c->r[14] + act::FRAME_TIMER);
    release:
        if ((int32_t)c->r[2] < (int32_t)c->r[3] && (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) {
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
            wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
        }
        return volley_leave(c);
    }
    if (rd8(c->r[14] + act::FRAME) != 2) return volley_leave(c);
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, 0x0609D31Cu, 0x0609D326u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, 0x0609D330u, c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, 0x0609D338u, c->r[13] + act::ANIM);
            GCALL_ARGS(c, game::F_0606CD3A, 0x0609D340u, c->r[13] + act::BOXES);
            GCALL_ARGS(c, game::F_0606CD5C, 0x0609D348u, c->r[13] + act::POS);
            GCALL_ARGS(c, game::F_0606CDB8, 0x0609D350u, c->r[13] + act::STATUS_OBJ);
            stage_leaper_spark_point(c, c->r[14]);
            stage_leaper_shot_head(c, c->r[14], c->r[13], c->r[8]);
            GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9],
                    0x0609D3E8u);
            wr16(c->r[13] + obj::SCALE, c->r[0]);
            stage_leaper_shot_tail(c->r[14], c->r[13]);
            GCALL_ARGS(c, game::F_0606F434, 0x0609D41Au, c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, 0x0609D422u, 29u);
        }
    }
    stage_leaper_recoil(c->r[14]);
    volley_leave(c);
}

// 0609D4C8: the shared epilogue: R10 to R14 from the guest stack, then back to PR.
SH2_ENTRY void st021_0609D4C8(sh2_ctx *c) {
    c->r[10] = pop(c);
    c->r[11] = pop(c);
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}
