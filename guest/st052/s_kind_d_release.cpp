// Kind D's motion modes 35 (the palette flash of frame 2 with its effect objects, then the two ground
// objects of frame 3) and 40 (the points-spending build-up of frame 2, the released object of frame 3
// held at the actor while the camera is given a focus point ahead of it, and the countdown).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_kind_e.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t MARGIN = 0x00100000u;
constexpr uint32_t CAMERA_POINTS = 32;  // the entries of each camera point list

// d x xs of actor a: the facing sign (-1 for facing 0) times the X scale.
uint32_t side(uint32_t a) {
    return (2u * rds8(a + act::FACING) - 1u) * (uint32_t)rds16(a + act::SCALE_X);
}
uint32_t above(uint32_t a) {
    return rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x8000u;
}

// The palette of frame 2: colour set (timer mod 15) into the 16 colours from (+160 & 0x3FF) + 0x410.
#define PALETTE_CYCLE(c, ret_rem, ret_load)                                                                  \
    do {                                                                                                     \
        GREMAINDER((c), rds16((c)->r[14] + act::FRAME_TIMER), 15u, (ret_rem));                               \
        (c)->r[4] = rd32(game::COLOUR_DATA + 12) + ((c)->r[0] << 5);                                         \
        (c)->r[5] = (rds16((c)->r[14] + act::COLOUR) & 0x3FFu) + 0x410u;                                     \
        (c)->r[6] = 15;                                                                                      \
        GCALL((c), game::F_06063B00, (ret_load));                                                            \
    } while (0)

// ---- Mode 35

void flash_return(sh2_ctx *c) {
    pop_saves(c, st052::SAVES_060A0DB0);
    RTS(c);
}

// A ground object's fields from its X on (R0 = 124, R3 = its X, R13 = the object).
void ground_place(sh2_ctx *c) {
    wr32(c->r[13] + c->r[0], c->r[3]);
    stage_ke_ground_fields(c);
}

// Object B from the write of its X on (R0 = 124, R3 = its X): its stats by a tail call.
void ground_b_tail(sh2_ctx *c) {
    ground_place(c);
    wr32(c->r[13] + 8, c->r[14]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    pop_saves(c, st052::SAVES_060A0DB0);
    GJUMP(c, game::F_0606F434);
}

// Object B (88.0 behind): allocated, set up, its stats by a tail call.
void ground_b(sh2_ctx *c) {
    GNEW_TASK(c, 0x140u, 176u, 0x210u, game::F_0607D306, 0x060A1006u, 0x060A1012u);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        flash_return(c);
        return;
    }
    GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x060A101Cu);
    wr16(c->r[13] + act::COLOUR, c->r[11]);
    c->r[0] = act::X;
    c->r[3] = rd32(c->r[14] + act::X) + side(c->r[14]) * 0x5800u;
    ground_b_tail(c);
}

// Object A's owner and stats (R3 = the stats routine, R5 = R13 = A), then object B.
void ground_a_owner(sh2_ctx *c) {
    wr32(c->r[5] + 8, c->r[14]);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x060A0FF8u);
    ground_b(c);
}

// ---- Mode 40

void build_return(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st052::SAVES_060A10B0);
    RTS(c);
}

// The size from the accumulator: (+156 / scale) / 256, two run-time divisions.
#define SIZE(c, ret)                                                                                         \
    do {                                                                                                     \
        GDIVIDE((c), rd32((c)->r[14] + act::MOTION_WORD), (uint32_t)rds16((c)->r[14] + act::SCALE), (ret));  \
        GDIVIDE((c), (c)->r[0], 0x100u, (ret) + 8u);                                                         \
    } while (0)

// The local dropped and the frame popped but for R14 (the last word, popped at 060A10EE).
void pops_to_r14(sh2_ctx *c) {
    c->r[15] += 4;
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[11] = pop(c);
    c->r[12] = pop(c);
    c->r[13] = pop(c);
}

// The countdown: the accumulator fades in the last 8 steps; below 0 the frame moves on.
void countdown(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if ((int32_t)rds16(a + act::MODE_TIMER) < (int32_t)c->r[12])
        wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) - rd32(a + act::AHEIGHT));
    wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) - 1);
    if ((int32_t)rds16(a + act::MODE_TIMER) < 0) {
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
        wr16(a + act::FRAME_TIMER, 0xFFFF);
    }
    build_return(c);
}

// The focus point's last clamp and its height and depth (R1 = the slot's value, R4 = the camera, R6 =
// the left edge + 16.0), the count, then the countdown.
void focus_tail(sh2_ctx *c) {
    const uint32_t n = rd8(c->r[4]);
    if (n >= CAMERA_POINTS) return countdown(c);
    if ((int32_t)c->r[1] <= (int32_t)c->r[6]) wr32(c->r[4] + 4 + 4 * n, c->r[6]);
    wr32(c->r[4] + 132 + 4 * n, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[4] + 260 + 4 * n, rd32(c->r[14] + act::DEPTH));
    wr8(c->r[4], n + 1);
    countdown(c);
}

// The focus point from the slot's write on (R2 = the slot's X, R6 = the slot): the right clamp.
void focus_clamp(sh2_ctx *c) {
    // The point lists hold 32 points: a full list takes no more (the guest appends past the end).
    if (rd8(c->r[4] + cam::COUNT) >= CAMERA_POINTS) return countdown(c);
    wr32(c->r[6], c->r[2]);
    const uint32_t right = rd32(c->r[4] + cam::EDGE_R) - c->r[5];
    if ((int32_t)rd32(c->r[6]) >= (int32_t)right) wr32(c->r[6], right);
    c->r[1] = rd32(c->r[6]);
    c->r[6] = rd32(c->r[4] + cam::EDGE_L) + c->r[5];
    focus_tail(c);
}

// The focus point (R2 = the left edge's address, R5 = 16.0): only strictly between the screen edges.
void focus(sh2_ctx *c) {
    const int32_t x = (int32_t)rd32(c->r[14] + act::X);
    if (!((int32_t)rd32(c->r[2]) < x && x < (int32_t)rd32(c->r[2] + 4))) {
        countdown(c);
        return;
    }
    c->r[4] = game::CAMERA;
    c->r[6] = c->r[4] + 4 + 4 * rd8(c->r[4]);
    c->r[3] = rd32(c->r[14] + act::AX);
    c->r[2] = rd8(c->r[14] + act::FACING) == 0 ? (uint32_t)x + c->r[3] : (uint32_t)x - c->r[3];
    focus_clamp(c);
}

// Holding, from the shrink (R3 = the timer, R12 = 8, R13 = the object): the lead grows; the focus
// point unless the hold byte is set.
void hold_lead(sh2_ctx *c) {
    if ((int32_t)c->r[3] >= (int32_t)c->r[12]) wr16(c->r[13] + 176, rd16(c->r[13] + 176) - 2);
    if (rds16(c->r[14] + act::MODE_TIMER) == 8) wr16(c->r[13] + act::MODE_TIMER, 8);
    wr32(c->r[14] + act::AX, rd32(c->r[14] + act::AX) + MARGIN);
    if (rds8(k0::STORY_EVENT) != 0) {
        countdown(c);
        return;
    }
    c->r[2] = game::CAMERA + cam::EDGE_L;
    c->r[5] = MARGIN;
    focus(c);
}

// The object placed 8.0 behind and 128.0 above the actor (R2 = xs, R3 = d).
void hold_place(sh2_ctx *c) {
    wr32(c->r[13] + act::X, rd32(c->r[14] + act::X) + ((c->r[3] * c->r[2]) << 11));
    wr32(c->r[13] + act::HEIGHT, above(c->r[14]));
    wr32(c->r[13] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    c->r[3] = (uint32_t)rds16(c->r[14] + act::FRAME_TIMER);
    hold_lead(c);
}

void hold_drop(sh2_ctx *c) {
    wr32(c->r[14] + 12, c->r[1]);
    c->r[3] = 2u * rds8(c->r[14] + act::FACING) - 1u;
    c->r[2] = (uint32_t)rds16(c->r[14] + act::SCALE_X);
    hold_place(c);
}

// Frame 3 after the release: the object held while it lives, then the countdown.
void hold(sh2_ctx *c) {
    c->r[13] = rd32(c->r[14] + 12);
    if (c->r[13] == 0) {
        countdown(c);
        return;
    }
    if (rd16(c->r[13] + act::STATE) >= 2) {
        c->r[1] = 0;
        hold_drop(c);
        return;
    }
    c->r[3] = 2u * rds8(c->r[14] + act::FACING) - 1u;
    c->r[2] = (uint32_t)rds16(c->r[14] + act::SCALE_X);
    hold_place(c);
}

// Frame 3's first step: the countdown from the accumulator and the released object.
void release(sh2_ctx *c) {
    c->r[12] = 8;
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) {
        hold(c);
        return;
    }
    uint32_t life = (uint32_t)(((int32_t)rd32(c->r[14] + act::MOTION_WORD) / 4) >> 16) & 0xFFFFu;
    if ((int32_t)(int16_t)life >= 254) life = 254;
    wr16(c->r[14] + act::MODE_TIMER, life);
    wr32(c->r[14] + act::AHEIGHT, (uint32_t)((int32_t)rd32(c->r[14] + act::MOTION_WORD) / 8));
    GNEW_TASK(c, 0x140u, 176u, 0x210u, game::F_0607E040, 0x060A13BAu, 0x060A13C6u);
    c->r[13] = c->r[0];
    wr32(c->r[14] + 12, c->r[13]);
    if (c->r[13] != 0) {
        GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x060A13D2u);
        wr16(c->r[13] + act::COLOUR, 0x1840);
        wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
        wr16(c->r[13] + act::DEPTH_BIAS, rds16(c->r[14] + act::DEPTH_BIAS) + 4);
        SIZE(c, 0x060A13F4u);
        stage_ke_shot_fields(c);
        GCALL_ARGS(c, game::F_0606F434, 0x060A141Au, c->r[14], c->r[13]);
    }
    hold(c);
}

// The effects of frames 2 and 3 (R11 = 0x100), then frame 3's part.
void effects(sh2_ctx *c) {
    const uint32_t frame = rd8(c->r[14] + act::FRAME);
    if (frame != 2 && frame != 3) {
        build_return(c);
        return;
    }
    c->r[13] = game::SPAWN_REQUEST;
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) + (side(c->r[14]) << 11));
    wr32(c->r[13] + 8, above(c->r[14]));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    SIZE(c, 0x060A11DEu);
    wr16(c->r[13] + 42, c->r[0]);
    wr8(c->r[13] + 52, 11);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, 0x1840);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rds16(c->r[14] + act::DEPTH_BIAS) - 1);
    GCALL_ARGS(c, game::F_060780CA, 0x060A1216u, c->r[13]);
    c->r[13] = game::EFFECT_REQUEST;
    const uint32_t s = side(c->r[14]), h = above(c->r[14]);
    wr32(c->r[13] + 0, rd32(c->r[14] + act::X) + s * 0x5800u);
    wr32(c->r[13] + 4, h);
    wr32(c->r[13] + 8, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::X) - s * 0x4000u);
    wr32(c->r[13] + 16, h);
    wr32(c->r[13] + 20, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 26, 6);
    c->r[12] = game::F_0606F9C2;
    wr16(c->r[13] + 24, 0x1842);
    GCALL_ARGS(c, c->r[12], 0x060A1290u, c->r[13]);
    wr16(c->r[13] + 24, 0x1844);
    GCALL_ARGS(c, c->r[12], 0x060A129Cu, c->r[13]);
    wr16(c->r[13] + 24, 0x1846);
    GCALL_ARGS(c, c->r[12], 0x060A12A8u, c->r[13]);
    if (rd8(c->r[14] + act::FRAME) == 3) {
        release(c);
        return;
    }
    build_return(c);
}

}  // namespace

// 060A0DB0: mode 35, R4 = the actor.
SH2_ENTRY void st052_060A0DB0(sh2_ctx *c) {
    push_saves(c, st052::SAVES_060A0DB0);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st052::SAVES_060A0DB0);
        GJUMP(c, st052::F_0609FF26);
    }
    c->r[11] = 0x1850;
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) == 2) {
        PALETTE_CYCLE(c, 0x060A0DD4u, 0x060A0DEAu);
        GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 2u, 0x060A0DF4u);
        if (c->r[0] == 0) {
            c->r[13] = game::SPAWN_REQUEST;
            wr32(c->r[13] + 4, rd32(c->r[14] + act::X) + side(c->r[14]) * 0x5800u);
            wr32(c->r[13] + 8, above(c->r[14]));
            wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
            wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
            wr8(c->r[13] + 52, 11);
            wr8(c->r[13] + 54, c->r[12]);
            wr16(c->r[13] + 50, c->r[11]);
            wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + 46, rds16(c->r[14] + act::DEPTH_BIAS) + 1);
            GCALL_ARGS(c, game::F_060780CA, 0x060A0E5Cu, c->r[13]);
            wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - side(c->r[14]) * 0x4000u);
            GCALL_ARGS(c, game::F_060780CA, 0x060A0E7Au, c->r[13]);
        }
    }
    if (rd8(c->r[14] + act::FRAME) != 3 || rd16(c->r[14] + act::FRAME_TIMER) != 0) {
        flash_return(c);
        return;
    }
    GCALL_ARGS(c, k0::F_060082B4, 0x060A0E90u, 32u);
    GNEW_TASK(c, 0x140u, 176u, 0x210u, game::F_0607D306, 0x060A0E9Au, 0x060A0EA6u);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        ground_b(c);
        return;
    }
    GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x060A0EB0u);
    wr16(c->r[13] + act::COLOUR, c->r[11]);
    c->r[0] = act::X;
    c->r[3] = rd32(c->r[14] + act::X) - side(c->r[14]) * 0x4000u;
    ground_place(c);
    c->r[3] = game::F_0606F434;
    c->r[5] = c->r[13];
    ground_a_owner(c);
}
SH2_ENTRY void st052_060A0FF0(sh2_ctx *c) {
    ground_a_owner(c);
}
// 060A1056: object B from the write of its X on; its stats by a tail call.
SH2_ENTRY void st052_060A1056(sh2_ctx *c) {
    ground_b_tail(c);
}

// 060A10B0: mode 40, R4 = the actor.
SH2_ENTRY void st052_060A10B0(sh2_ctx *c) {
    push_saves(c, st052::SAVES_060A10B0);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    GDIVIDE(c, (rd8(c->r[14] + act::STATS + 2) + 1u) * 0x00080000u, 24u, 0x060A10C8u);
    wr32(c->r[15], c->r[0]);
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[2] = st052::F_0609FF26;
        pops_to_r14(c);
        GJUMP(c, st052::F_060A10EE);
        return;
    }
    if (rd8(c->r[14] + act::FRAME) == 2) {
        PALETTE_CYCLE(c, 0x060A110Au, 0x060A1120u);
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x060A112Eu, 46u);
        GCALL_ARGS(c, game::F_0606D428, 0x060A1138u, c->r[14], 1u);
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15]));
        if (((int32_t)rds16(c->r[14] + act::FRAME_TIMER) >= 2 && (rd16(c->r[14] + act::PRESSED) & 0x1005u)) ||
            (int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
            wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
            build_return(c);
            return;
        }
    }
    c->r[11] = 0x100;
    effects(c);
}
// 060A10DE: action 52 through 060A10EE, which pops R14.
SH2_ENTRY void st052_060A10DE(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->r[2] = st052::F_0609FF26;
    pops_to_r14(c);
    GJUMP(c, st052::F_060A10EE);
}
// 060A10EE: pops R14 and continues in the routine at R2 (PR kept): VS.BIN's shared tail.
SH2_SAME(0x060A10EE, vs_0608562A)
SH2_ENTRY void st052_060A1424(sh2_ctx *c) {
    hold_drop(c);
}
SH2_ENTRY void st052_060A1432(sh2_ctx *c) {
    hold_place(c);
}
SH2_ENTRY void st052_060A1464(sh2_ctx *c) {
    hold_lead(c);
}
SH2_ENTRY void st052_060A1496(sh2_ctx *c) {
    focus(c);
}
// 060A1522: the facing-1 slot value X - lead (R2 = X, R3 = the lead, R6 = the slot), then the clamps.
SH2_ENTRY void st052_060A1522(sh2_ctx *c) {
    c->r[2] -= c->r[3];
    focus_clamp(c);
}
SH2_ENTRY void st052_060A1570(sh2_ctx *c) {
    focus_tail(c);
}

#undef PALETTE_CYCLE
#undef SIZE
