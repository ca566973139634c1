// Kind B's charge and release (motion mode 40, action 217): in frame 2 the colours cycle, a point is
// spent per step and the charge grows until a button is pressed or the points run out; in frames 2 and
// 3 an object is spawned behind the actor and three jagged lines drawn; in frame 3 a child rides on the
// actor for a countdown from the charge, the camera is handed a point moving ahead, and the charge
// drains at the end; action 52 when the animation ends. The return points of its calls are chosen
// inside the routine.
//
// Registers: R14 = the actor, R11 = 256 from the spawn on, R12 = 8 in frame 3, R13 the record or object
// being filled; the charge step in the frame's local long.
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/s_children.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST, REQ = game::EFFECT_REQUEST, CAM = game::CAMERA;
constexpr uint32_t CHILD = 12;    // u32 the released child, 0 = none
constexpr uint32_t REACH = 148;   // s32 the camera point's distance ahead
constexpr uint32_t DRAIN = 152;   // s32 the drain step
constexpr uint32_t CHARGE = 156;  // s32 the charge
constexpr uint32_t COUNTDOWN = 180;

enum entry_point : uint32_t {
    E_SPAWN = 0x0609F224u,      // R4 = the description filled
    E_LINE_END = 0x0609F282u,   // the end point's X: R1 = X, R2 = the offset, R13 = the request
    E_COUNTDOWN = 0x0609F328u,  // the capped countdown in R1
    E_CHILD = 0x0609F392u,      // the child's fields from +174 on: R1 = the charge's address, R13 = the child
};

// R0 = (the charge / the scale) / 256, two run-time divisions from R1 = the charge.
#define CHARGE_SCALE(c, ret)                                                                                 \
    do {                                                                                                     \
        (c)->r[0] = rds16((c)->r[14] + act::SCALE);                                                          \
        GCALL((c), k0::F_0601B6A0, (ret));                                                                   \
        (c)->r[1] = (c)->r[0];                                                                               \
        (c)->r[0] = (c)->r[11];                                                                              \
        GCALL((c), k0::F_0601B6A0, (ret) + 8);                                                               \
    } while (0)

}  // namespace

SH2_INNER(st251_kind_b_charge, st251::F_0609F070, 0x0609F224u, 0x0609F282u, 0x0609F328u, 0x0609F392u)
void st251_kind_b_charge(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    uint32_t a = 0;
    switch (entry) {
    case E_SPAWN: goto spawn;
    case E_LINE_END: goto line_end;
    case E_COUNTDOWN: goto countdown;
    case E_CHILD: goto child;
    default: break;
    }
    push_saves(c, st251::SAVES_0609F070);
    r[15] -= 4;
    r[14] = r[4];
    r[1] = (rd8(r[14] + act::STATS + 2) + 1) * 0x80000u;
    r[0] = 24;
    GCALL(c, k0::F_0601B6A0, 0x0609F08Cu);
    wr32(r[15], r[0]);
    if (rd8(r[14] + act::ANIM_END) == 1) {
        r[4] = r[14];
        r[15] += 4;
        pop_saves(c, st251::SAVES_0609F070);
        GJUMP(c, st251::F_0609DEE6);
    }

    // The charge.
    if (rd8(r[14] + act::FRAME) == 2) {
        r[1] = rds16(r[14] + act::FRAME_TIMER);
        r[0] = 15;
        GCALL(c, k0::F_0601B7A4, 0x0609F0B6u);
        r[4] = rd32(game::COLOUR_DATA + 12) + 32 * r[0];
        r[5] = (rd16(r[14] + act::COLOUR) & 0x3FFu) + 0x410;
        r[6] = 15;
        GCALL(c, game::F_06063B00, 0x0609F0CEu);
        if (rd16(r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609F0DAu, 0x2Eu);
        GCALL_ARGS(c, game::F_0606D428, 0x0609F0E6u, r[14], 1u);
        wr32(r[14] + CHARGE, rd32(r[14] + CHARGE) + rd32(r[15]));
        if (((int32_t)rds16(r[14] + act::FRAME_TIMER) >= 2 && (rd16(r[14] + act::PRESSED) & 0x1005u)) ||
            (int32_t)rds16(r[14] + act::GAUGE) < 0) {
            wr8(r[14] + act::FRAME, rd8(r[14] + act::FRAME) + 1);
            wr16(r[14] + act::FRAME_TIMER, 0xFFFF);
            goto out;
        }
    }
    r[11] = 256;
    if (rd8(r[14] + act::FRAME) != 2 && rd8(r[14] + act::FRAME) != 3) goto out;

    // The spawn behind the actor and the three jagged lines.
    a = r[14];
    r[13] = DESC;
    wr32(DESC + 4, rd32(a + act::X) + (uint32_t)(kind_b_sign(a) * kind_b_s16(a, act::SCALE_X) * 0x800));
    wr32(DESC + 8, rd32(a + act::HEIGHT) - (uint32_t)(kind_b_s16(a, act::SCALE_Y) * 0x8000));
    wr32(DESC + 12, rd32(a + act::DEPTH));
    r[1] = rd32(r[14] + CHARGE);
    CHARGE_SCALE(c, 0x0609F1F0u);
    a = r[14];
    wr16(DESC + 42, r[0]);
    wr8(DESC + 52, 11);
    wr8(DESC + 54, 0);
    wr16(DESC + 50, 0x1840);
    wr8(DESC + 55, rd8(a + act::FACING));
    wr16(DESC + 46, rd16(a + act::DEPTH_BIAS) - 1);
    r[4] = DESC;
spawn:
    GCALL(c, game::F_060780CA, 0x0609F228u);
    a = r[14];
    r[13] = REQ;
    wr32(REQ + 0, rd32(a + act::X) + (uint32_t)(kind_b_sign(a) * kind_b_s16(a, act::SCALE_X) * 0x5800));
    wr32(REQ + 4, rd32(a + act::HEIGHT) - (uint32_t)(kind_b_s16(a, act::SCALE_Y) * 0x8000));
    wr32(REQ + 8, rd32(a + act::DEPTH));
    r[0] = act::X;
    r[1] = rd32(a + act::X);
    r[2] = (uint32_t)(kind_b_sign(a) * kind_b_s16(a, act::SCALE_X)) << 14;
line_end:
    a = r[14];
    wr32(r[13] + 12, r[1] - r[2]);
    wr32(r[13] + 16, rd32(a + act::HEIGHT) - (uint32_t)(kind_b_s16(a, act::SCALE_Y) * 0x8000));
    wr32(r[13] + 20, rd32(a + act::DEPTH));
    wr16(r[13] + 26, 6);
    wr16(REQ + 24, 0x1842);
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609F2A4u, REQ);
    wr16(REQ + 24, 0x1844);
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609F2B0u, REQ);
    wr16(REQ + 24, 0x1846);
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609F2BCu, REQ);

    // The release.
    if (rd8(r[14] + act::FRAME) != 3) goto out;
    r[12] = 8;
    if (rd16(r[14] + act::FRAME_TIMER) != 0) goto tracking;
    {
        int32_t q = (int32_t)rd32(r[14] + CHARGE) / 4;
        r[1] = (uint32_t)(int32_t)(int16_t)(uint16_t)(uint32_t)(q >> 16);
        if ((int32_t)r[1] < 254) {
            wr16(r[14] + COUNTDOWN, r[1]);
            goto drain;
        }
        r[1] = 254;
    }
    // 0609F328: the capped countdown, stored at R1 - 74 (+180 for R1 = 254).
countdown:
    wr16(r[14] + r[1] - 74, r[1]);
drain:
    r[1] = rd32(r[14] + CHARGE);
    r[0] = r[12];
    GCALL(c, k0::F_0601B6A0, 0x0609F33Au);
    wr32(r[14] + DRAIN, r[0]);
    GCALL_ARGS(c, k0::F_060094F4, 0x0609F344u, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609F354u, 0xB0u, 0x210u, r[0], game::F_0607E040);
    wr32(r[14] + CHILD, r[0]);
    if (r[0] == 0) goto tracking;
    r[13] = r[0];
    GOBJECT_CLEAR(c, r[13], 8u, 0x0609F362u);
    wr16(r[13] + obj::COLOUR, 0x1840);
    wr8(r[13] + obj::FACING, rd8(r[14] + act::FACING));
    r[0] = obj::DEPTH_BIAS;
    r[1] = r[14] + CHARGE;
    r[3] = k0::F_0601B6A0;
child:
    wr16(r[13] + r[0], rd16(r[14] + act::DEPTH_BIAS) + 4);
    r[1] = rd32(r[1]);
    CHARGE_SCALE(c, 0x0609F3A0u);
    a = r[14];
    wr16(r[13] + obj::SCALE, r[0]);
    wr16(r[13] + obj::COUNTER, 256);
    wr16(r[13] + obj::HEADING, 384);
    wr8(r[13] + obj::BIT, rd8(a + act::BIT));
    wr8(r[13] + 261, rd8(a + 261));
    wr32(r[13] + obj::PARENT, a);
    GCALL_ARGS(c, game::F_0606F434, 0x0609F3D4u, r[14], r[13]);

tracking:
    a = r[14];
    r[13] = rd32(a + CHILD);
    if (r[13] != 0) {
        if (rd16(r[13] + obj::STATE) >= 2) wr32(a + CHILD, 0);
        wr32(r[13] + obj::X,
             rd32(a + act::X) + (uint32_t)(kind_b_sign(a) * kind_b_s16(a, act::SCALE_X) * 0x800));
        wr32(r[13] + obj::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)(kind_b_s16(a, act::SCALE_Y) * 0x8000));
        wr32(r[13] + obj::DEPTH, rd32(a + act::DEPTH));
        if ((int32_t)rds16(a + act::FRAME_TIMER) > 7)
            wr16(r[13] + obj::HEADING, rd16(r[13] + obj::HEADING) - 2);
        if (rd16(a + COUNTDOWN) == 8) wr16(r[13] + obj::COUNTER, 8);
        wr32(a + REACH, rd32(a + REACH) + 0x100000u);
        const int32_t x = (int32_t)rd32(a + act::X);
        if (rds8(k0::STORY_EVENT) == 0 && (int32_t)rd32(CAM + cam::EDGE_L) < x &&
            x < (int32_t)rd32(CAM + cam::EDGE_R)) {
            // The camera's point lists hold 32 points: a full list takes none (the guest appends at any
            // count, over the lists after it).
            const uint32_t n = rd8(CAM + cam::COUNT);
            if (n < 32) {
                uint32_t p = rds8(a + act::FACING) != 0 ? (uint32_t)x - rd32(a + REACH)
                                                        : (uint32_t)x + rd32(a + REACH);
                wr32(CAM + cam::POINT_X + 4 * n, p);
                if ((int32_t)p >= (int32_t)(rd32(CAM + cam::EDGE_R) - 0x100000u))
                    wr32(CAM + cam::POINT_X + 4 * n, rd32(CAM + cam::EDGE_R) - 0x100000u);
                if ((int32_t)(rd32(CAM + cam::EDGE_L) + 0x100000u) >=
                    (int32_t)rd32(CAM + cam::POINT_X + 4 * n))
                    wr32(CAM + cam::POINT_X + 4 * n, rd32(CAM + cam::EDGE_L) + 0x100000u);
                wr32(CAM + cam::POINT_H + 4 * n, rd32(a + act::HEIGHT));
                wr32(CAM + cam::POINT_Z + 4 * n, rd32(a + act::DEPTH));
                wr8(CAM + cam::COUNT, n + 1);
            }
        }
    }
    a = r[14];
    if ((int32_t)rds16(a + COUNTDOWN) < 8) wr32(a + CHARGE, rd32(a + CHARGE) - rd32(a + DRAIN));
    wr16(a + COUNTDOWN, rd16(a + COUNTDOWN) - 1);
    if ((int32_t)rds16(a + COUNTDOWN) < 0) {
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
        wr16(a + act::FRAME_TIMER, 0xFFFF);
    }
out:
    r[15] += 4;
    pop_saves(c, st251::SAVES_0609F070);
    RTS(c);
}

#undef CHARGE_SCALE
