// The last pieces of the flyer's motion mode 40 (its frame: the saves of SAVES_0609F628, then one local
// word; R14 = the actor): the exit into another routine, the focus point it appends to the camera
// record, and the common end that counts the step down.
#include <utility>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_kind_e.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t POINTS = 32;  // focus points the camera record's lists hold

// The local word dropped and the frame popped.
void pop_frame(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st281::SAVES_0609F628);
}

// Countdown below R12 (T clear): +156 less +152; the countdown down by one, and once negative the next
// animation frame; then the return to the motion step.
void common_end(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if (!c->t) wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) - rd32(a + act::AHEIGHT));
    c->r[2] = (uint32_t)((int32_t)(int16_t)rd16(a + act::MODE_TIMER) - 1);
    wr16(a + act::MODE_TIMER, (uint16_t)c->r[2]);
    c->t = (int32_t)c->r[2] < 0;
    if (c->t) {
        wr8(a + act::FRAME, (uint8_t)(rd8(a + act::FRAME) + 1));
        wr16(a + act::FRAME_TIMER, 0xFFFFu);
    }
    pop_frame(c);
    RTS(c);
}

// From the point's height store on (R2 = the address of its X, R4 = the camera record): height and
// depth from the actor, the count up by one, T = (countdown >= R12), the common end. A full list is
// left as it is.
void complete_point(sh2_ctx *c) {
    if (rd8(c->r[4] + cam::COUNT) < POINTS) {
        wr32(c->r[2] + (cam::POINT_H - cam::POINT_X), rd32(c->r[14] + act::HEIGHT));
        wr32(c->r[2] + (cam::POINT_Z - cam::POINT_X), rd32(c->r[14] + act::DEPTH));
        wr8(c->r[4] + cam::COUNT, (uint8_t)(rd8(c->r[4] + cam::COUNT) + 1));
    }
    c->t = (int32_t)(int16_t)rd16(c->r[14] + act::MODE_TIMER) >= (int32_t)c->r[12];
    common_end(c);
}

}  // namespace

// 0609F65A: R2 = the routine to go on in, R4 its argument: the frame popped and a jump to R2.
SH2_ENTRY void st281_0609F65A(sh2_ctx *c) {
    pop_frame(c);
    GJUMP(c, c->r[2]);
}

// 0609FAB8: R4 = the camera record, R1 = R4 + 4, R2 = its count, R3 = -16.0, R5 = 16.0, R6 = the right
// edge, the new point's X stored: X clamped to right edge - 16.0, then to at least left edge + 16.0,
// and the point completed.
SH2_ENTRY void st281_0609FAB8(sh2_ctx *c) {
    const bool room = rd8(c->r[4] + cam::COUNT) < POINTS;
    c->r[2] = c->r[1] + (c->r[2] << 2);
    c->r[6] += c->r[3];
    c->r[7] = rd32(c->r[2]);
    if ((int32_t)c->r[7] >= (int32_t)c->r[6]) {
        if (room) wr32(c->r[2], c->r[6]);
        c->r[7] = c->r[6];
    }
    c->r[6] = rd32(c->r[4] + cam::EDGE_L) + c->r[5];
    if ((int32_t)c->r[7] <= (int32_t)c->r[6] && room) wr32(c->r[2], c->r[6]);
    complete_point(c);
}

// 0609FAF8: as 0609FAB8 with R2 = the address of the point's X and R6 = the clamped X: R6 stored, the
// point completed.
SH2_ENTRY void st281_0609FAF8(sh2_ctx *c) {
    if (rd8(c->r[4] + cam::COUNT) < POINTS) wr32(c->r[2], c->r[6]);
    complete_point(c);
}

// 0609FB2A: T = (countdown >= R12), R12 = 8: the common end.
SH2_ENTRY void st281_0609FB2A(sh2_ctx *c) {
    common_end(c);
}

namespace {

constexpr uint32_t BLAST_MARGIN = 0x00100000u;  // 16.0: the reach's growth and the edges' margin

// A point of the flyer R14 `behind` units behind (negative: in front) and 128 units above into the three
// longwords at p.
void blast_point(sh2_ctx *c, uint32_t p, uint32_t behind) {
    const uint32_t a = c->r[14];
    const uint32_t f = 2u * rds8(a + act::FACING) - 1u;
    wr32(p + 0, rd32(a + act::X) + f * (uint32_t)rds16(a + act::SCALE_X) * behind);
    wr32(p + 4, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x8000u);
    wr32(p + 8, rd32(a + act::DEPTH));
}

// R0 = the charge objects' and the blast's size: (+156 / scale) / 256, both by the kernel's division.
void blast_size(sh2_ctx *c, uint32_t ret) {
    GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), (uint32_t)rds16(c->r[14] + act::SCALE), ret);
    GDIVIDE(c, c->r[0], 256u, ret + 6u);
}

// Step 3's first tick: the firing ticks from the charge (units of 4.0, at most 254), the shrink step,
// and the blast child with its fields and the stats when a run is free.
void blast_start(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    const int32_t charge = (int32_t)rd32(a + act::MOTION_WORD);
    int32_t ticks = (charge < 0 ? charge + 3 : charge) >> 18;
    if (ticks >= 254) ticks = 254;
    wr16(a + act::MODE_TIMER, (uint16_t)ticks);
    GDIVIDE(c, (uint32_t)charge, 8u, 0x0609F936u);
    wr32(a + act::AHEIGHT, c->r[0]);
    GNEW_TASK(c, 0x140u, 176u, 0x210u, game::F_0607E040, 0x0609F94Au, 0x0609F956u);
    c->r[13] = c->r[0];
    wr32(a + 12, c->r[13]);
    if (c->r[13] == 0) return;
    GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x0609F962u);
    wr16(c->r[13] + act::COLOUR, 0x1840);
    wr8(c->r[13] + act::FACING, rd8(a + act::FACING));
    wr16(c->r[13] + act::DEPTH_BIAS, rds16(a + act::DEPTH_BIAS) + 4);
    blast_size(c, 0x0609F9A0u);
    stage_ke_shot_fields(c);
    GCALL_ARGS(c, game::F_0606F434, 0x0609F9D0u, a, c->r[13]);
}

// Step 3 past the charge objects (R12 = 8): the blast held behind the flyer while it lives, the reach,
// the far end registered with the camera, then the countdown.
void blast_firing(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if (rd16(a + act::FRAME_TIMER) == 0) blast_start(c);
    c->r[13] = rd32(a + 12);
    if (c->r[13] != 0) {
        if (rd16(c->r[13] + act::STATE) > 1) wr32(a + 12, 0);
        blast_point(c, c->r[13] + act::X, 0x800u);
        if ((int32_t)rds16(a + act::FRAME_TIMER) >= (int32_t)c->r[12])
            wr16(c->r[13] + 176, rd16(c->r[13] + 176) - 2);
        if (rds16(a + act::MODE_TIMER) == 8) wr16(c->r[13] + act::MODE_TIMER, 8);
    }
    wr32(a + 148, rd32(a + 148) + BLAST_MARGIN);
    const uint32_t cr = game::CAMERA;
    const int32_t x = (int32_t)rd32(a + act::X);
    if (rds8(k0::STORY_EVENT) != 0 || !((int32_t)rd32(cr + cam::EDGE_L) < x) ||
        !(x < (int32_t)rd32(cr + cam::EDGE_R))) {
        c->t = (int32_t)rds16(a + act::MODE_TIMER) >= (int32_t)c->r[12];
        st281_0609FB2A(c);
        return;
    }
    c->r[4] = cr;
    c->r[1] = cr + cam::POINT_X;
    c->r[2] = rd8(cr + cam::COUNT);
    const uint32_t reach = rd32(a + 148);
    // The lists hold 32 points: with a full list the point is not written (the guest writes past them).
    if (c->r[2] < POINTS)
        wr32(c->r[1] + 4 * c->r[2], rd8(a + act::FACING) == 1 ? (uint32_t)x - reach : (uint32_t)x + reach);
    c->r[3] = 0u - BLAST_MARGIN;
    c->r[5] = BLAST_MARGIN;
    c->r[6] = rd32(cr + cam::EDGE_R);
    st281_0609FAB8(c);
}

}  // namespace

// 0609F628: mode 40, R4 = the flyer: the charge rate from its stat into the local word, the take-off once
// the animation has ended; step 2 charges until a release press or negative points; steps 2 and 3 put
// out a charge object and three effects; step 3 fires the blast and counts down.
SH2_ENTRY void st281_0609F628(sh2_ctx *c) {
    push_saves(c, st281::SAVES_0609F628);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    GDIVIDE(c, ((uint32_t)rd8(a + act::STATS + 2) + 1u) * 0x00080000u, 24u, 0x0609F640u);
    wr32(c->r[15], c->r[0]);
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[2] = st281::F_0609E49E;
        c->r[4] = a;
        st281_0609F65A(c);
        return;
    }
    c->r[11] = 256;
    const uint8_t step = rd8(a + act::FRAME);
    if (step != 2 && step != 3) {
        pop_frame(c);
        RTS(c);
        return;
    }
    if (step == 2) {
        GREMAINDER(c, rds16(a + act::FRAME_TIMER), 15u, 0x0609F6C8u);
        c->r[4] = rd32(game::COLOUR_DATA + 12) + (c->r[0] << 5);
        c->r[5] = (rds16(a + act::COLOUR) & 0x3FFu) + 0x410u;
        c->r[6] = 15;
        GCALL(c, game::F_06063B00, 0x0609F6D8u);
        if (rd16(a + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609F6E6u, 46u);
        GCALL_ARGS(c, game::F_0606D428, 0x0609F6F0u, a, 1u);
        wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) + rd32(c->r[15]));
        if (((int32_t)rds16(a + act::FRAME_TIMER) > 1 && (rd16(a + act::PRESSED) & 0x1005u)) ||
            (int32_t)rds16(a + act::GAUGE) < 0) {
            wr8(a + act::FRAME, 3);
            wr16(a + act::FRAME_TIMER, 0xFFFF);
            pop_frame(c);
            RTS(c);
            return;
        }
    }
    c->r[13] = game::SPAWN_REQUEST;
    blast_point(c, c->r[13] + 4, 0x800u);
    blast_size(c, 0x0609F782u);
    wr16(c->r[13] + 42, c->r[0]);
    wr8(c->r[13] + 52, 11);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, 0x1840);
    wr8(c->r[13] + 55, rd8(a + act::FACING));
    wr16(c->r[13] + 46, rds16(a + act::DEPTH_BIAS) - 1);
    GCALL_ARGS(c, game::F_060780CA, 0x0609F7B8u, c->r[13]);
    c->r[13] = game::EFFECT_REQUEST;
    blast_point(c, c->r[13] + 0, 0x5800u);
    blast_point(c, c->r[13] + 12, 0u - 0x4000u);
    wr16(c->r[13] + 26, 6);
    for (const auto &[colour, ret] : {std::pair{0x1842u, 0x0609F82Eu}, std::pair{0x1844u, 0x0609F83Au},
                                      std::pair{0x1846u, 0x0609F846u}}) {
        wr16(c->r[13] + 24, colour);
        GCALL_ARGS(c, game::F_0606F9C2, ret, c->r[13]);
    }
    if (step == 2) {
        pop_frame(c);
        RTS(c);
        return;
    }
    c->r[12] = 8;
    blast_firing(c);
}
