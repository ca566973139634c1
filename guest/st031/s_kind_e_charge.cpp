// Kind E's motion mode 40, the charged shot: through animation step 2 the charge grows by the stat's
// rate while points are offered, with its colour cycle, charge objects and effects, until a button or a
// negative point count releases it; step 3 spawns the shot sized by the charge, holds it at the emitter
// point, leads the camera ahead of the fighter and shrinks the charge over the shot's last 8 runs.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_kind_e.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t EDGE_MARGIN = 0x00100000u;

void charge_return(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st031::SAVES_0609A7C4);
    RTS(c);
}

// The shot's size from the charge: (+156 / scale) / 256, through the run-time division.
#define SHOT_SIZE(c, ret)                                                                                    \
    do {                                                                                                     \
        GDIVIDE((c), rd32((c)->r[14] + act::MOTION_WORD), (uint32_t)rds16((c)->r[14] + act::SCALE), (ret));  \
        (c)->r[0] = (uint32_t)((int32_t)(c)->r[0] / 256);                                                    \
    } while (0)

constexpr uint32_t CAMERA_POINTS = 32;  // the entries of each camera point list

// The emitter point beside actor a into the three longwords at p.
void emitter(uint32_t a, uint32_t p) {
    const uint32_t s = 2u * rds8(a + act::FACING) - 1u;
    wr32(p + 0, rd32(a + act::X) + ((s * (uint32_t)rds16(a + act::SCALE_X)) << 11));
    wr32(p + 4, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x8000u);
    wr32(p + 8, rd32(a + act::DEPTH));
}

// The camera point from its right-edge clamp on (R1 = the count, R2 = the camera record, R5 = the
// margin, R6 = the right edge less it; the point's X in list entry R1), then the end of step 3.
void shot_tail(sh2_ctx *c, bool pushed);

void camera_point(sh2_ctx *c) {
    // The point lists hold 32 points: a full list takes no more (the guest appends past the end).
    if (c->r[1] >= CAMERA_POINTS) return shot_tail(c, true);
    const uint32_t e = c->r[2] + 4 + 4 * c->r[1];
    if ((int32_t)rd32(e) >= (int32_t)c->r[6]) wr32(e, c->r[6]);
    const uint32_t left = rd32(c->r[2] + cam::EDGE_L) + c->r[5];
    if (!((int32_t)rd32(e) > (int32_t)left)) wr32(e, left);
    wr32(c->r[2] + 132 + 4 * c->r[1], rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[2] + 260 + 4 * c->r[1], rd32(c->r[14] + act::DEPTH));
    wr8(c->r[2], c->r[1] + 1);
    shot_tail(c, true);
}

// Step 3 from the lead distance on (steps e to g).
void shot_tail(sh2_ctx *c, bool pushed) {
    if (!pushed) {
        wr32(c->r[14] + 148, rd32(c->r[14] + 148) + EDGE_MARGIN);
        const int32_t x = (int32_t)rd32(c->r[14] + act::X);
        const uint32_t cam = game::CAMERA;
        if (rds8(k0::STORY_EVENT) == 0 && (int32_t)rd32(cam + cam::EDGE_L) < x &&
            x < (int32_t)rd32(cam + cam::EDGE_R)) {
            c->r[1] = rd8(cam);
            c->r[2] = c->r[4] = cam;
            c->r[5] = EDGE_MARGIN;
            c->r[6] = rd32(cam + cam::EDGE_R) - EDGE_MARGIN;
            const uint32_t lead = rd32(c->r[14] + 148);
            if (c->r[1] >= CAMERA_POINTS) return camera_point(c);
            wr32(cam + 4 + 4 * c->r[1],
                 rd8(c->r[14] + act::FACING) == 0 ? (uint32_t)x + lead : (uint32_t)x - lead);
            camera_point(c);
            return;
        }
    }
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) < (int32_t)c->r[12])
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) - rd32(c->r[14] + act::AHEIGHT));
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) - 1);
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) < 0) {
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
        wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
    }
    charge_return(c);
}

// Step 3, the shot: spawned on the first frame, held at the emitter point while kept.
void shot(sh2_ctx *c) {
    c->r[12] = 8;
    const int32_t timer = rds16(c->r[14] + act::FRAME_TIMER);
    if (timer == 0) {
        uint32_t life = (uint32_t)(((int32_t)rd32(c->r[14] + act::MOTION_WORD) / 4) >> 16) & 0xFFFFu;
        if ((int32_t)(int16_t)life >= 254) life = 254;
        wr16(c->r[14] + act::MODE_TIMER, life);
        wr32(c->r[14] + act::AHEIGHT, (uint32_t)((int32_t)rd32(c->r[14] + act::MOTION_WORD) / 8));
        GNEW_TASK(c, 0x140u, 176u, 0x210u, game::F_0607E040, 0x0609AAE6u, 0x0609AAF2u);
        c->r[13] = c->r[0];
        wr32(c->r[14] + 12, c->r[13]);
        if (c->r[13] != 0) {
            GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x0609AAFEu);
            wr16(c->r[13] + act::COLOUR, 0x1840);
            wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + act::DEPTH_BIAS, rds16(c->r[14] + act::DEPTH_BIAS) + 4);
            SHOT_SIZE(c, 0x0609AB3Cu);
            stage_ke_shot_fields(c);
            GCALL_ARGS(c, game::F_0606F434, 0x0609AB6Cu, c->r[14], c->r[13]);
        }
    }
    c->r[13] = rd32(c->r[14] + 12);
    if (c->r[13] == 0) {
        // No shot: only the life and the charge run down.
        if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) < (int32_t)c->r[12])
            wr32(c->r[14] + act::MOTION_WORD,
                 rd32(c->r[14] + act::MOTION_WORD) - rd32(c->r[14] + act::AHEIGHT));
        wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) - 1);
        if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) < 0) {
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
            wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
        }
        charge_return(c);
        return;
    }
    if (rd16(c->r[13] + act::STATE) >= 2) wr32(c->r[14] + 12, 0);
    emitter(c->r[14], c->r[13] + act::X);
    if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) >= (int32_t)c->r[12]) {
        wr16(c->r[13] + 176, rd16(c->r[13] + 176) - 2);
        if (rds16(c->r[14] + act::MODE_TIMER) == 8) wr16(c->r[13] + act::MODE_TIMER, 8);
    }
    shot_tail(c, false);
}

// The charge object and the three effects of steps 2 and 3, then step 3's part when it is step 3.
void charge_effects(sh2_ctx *c) {
    c->r[13] = game::SPAWN_REQUEST;
    emitter(c->r[14], c->r[13] + 4);
    SHOT_SIZE(c, 0x0609A91Eu);
    wr16(c->r[13] + 42, c->r[0]);
    wr8(c->r[13] + 52, 11);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, 0x1840);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rds16(c->r[14] + act::DEPTH_BIAS) - 1);
    GCALL_ARGS(c, game::F_060780CA, 0x0609A954u, c->r[13]);
    c->r[13] = game::EFFECT_REQUEST;
    const uint32_t s = (2u * rds8(c->r[14] + act::FACING) - 1u) * (uint32_t)rds16(c->r[14] + act::SCALE_X);
    const uint32_t h = rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x8000u;
    wr32(c->r[13] + 0, rd32(c->r[14] + act::X) + s * 0x5800u);
    wr32(c->r[13] + 4, h);
    wr32(c->r[13] + 8, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::X) - (s << 14));
    wr32(c->r[13] + 16, h);
    wr32(c->r[13] + 20, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 26, 6);
    wr16(c->r[13] + 24, 0x1842);
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609A9CAu, c->r[13]);
    wr16(c->r[13] + 24, 0x1844);
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609A9D6u, c->r[13]);
    wr16(c->r[13] + 24, 0x1846);
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609A9E2u, c->r[13]);
    if (rd8(c->r[14] + act::FRAME) == 3) {
        shot(c);
        return;
    }
    charge_return(c);
}

// Step 2 from the palette row's remainder (R1 = the frame timer, R3 = the remainder routine, R4 = the
// colour-data record, R5 = the first colour entry, R6 = 15).
void charging(sh2_ctx *c) {
    c->r[0] = c->r[6];
    GCALL(c, c->r[3], 0x0609A864u);
    c->r[4] = rd32(game::COLOUR_DATA + 12) + (c->r[0] << 5);
    c->r[6] = 15;
    GCALL(c, game::F_06063B00, 0x0609A874u);
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609A882u, 46u);
    GCALL_ARGS(c, game::F_0606D428, 0x0609A88Cu, c->r[14], 1u);
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15]));
    if (((int32_t)rds16(c->r[14] + act::FRAME_TIMER) >= 2 && (rd16(c->r[14] + act::PRESSED) & 0x1005u)) ||
        (int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
        wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
        charge_return(c);
        return;
    }
    charge_effects(c);
}

}  // namespace

// 0609A7C4: mode 40, R4 = the actor: the charging step from the stat, the flight once the animation
// has ended, step 2's charge, step 3's shot.
SH2_ENTRY void st031_0609A7C4(sh2_ctx *c) {
    push_saves(c, st031::SAVES_0609A7C4);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    GDIVIDE(c, (rd8(c->r[14] + act::STATS + 2) << 19) + 0x00080000u, 24u, 0x0609A7DCu);
    wr32(c->r[15], c->r[0]);
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, st031::SAVES_0609A7C4);
        GJUMP(c, st031::F_0609963A);
    }
    c->r[11] = 0x100;
    if (rd8(c->r[14] + act::FRAME) == 2) {
        c->r[1] = rds16(c->r[14] + act::FRAME_TIMER);
        c->r[3] = k0::F_0601B7A4;
        c->r[4] = game::COLOUR_DATA;
        c->r[5] = (rds16(c->r[14] + act::COLOUR) & 0x3FFu) + 0x410u;
        c->r[6] = 15;
        charging(c);
        return;
    }
    if (rd8(c->r[14] + act::FRAME) == 3) {
        charge_effects(c);
        return;
    }
    charge_return(c);
}
SH2_ENTRY void st031_0609A860(sh2_ctx *c) {
    charging(c);
}
SH2_ENTRY void st031_0609AC66(sh2_ctx *c) {
    camera_point(c);
}

#undef SHOT_SIZE
