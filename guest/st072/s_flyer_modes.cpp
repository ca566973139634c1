// The flyer kind's motion modes 28 (two children released to either side), 34 (the flash held at the
// muzzle), 35 (the twin burst: sparks beside the flyer, then two ground bursts) and 40 (the charged
// blast: the charge grows on the stat while gauge points are spent, then the blast sized by the charge,
// held ahead, with the camera led ahead of the flyer).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_kind_e.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CHILD_BYTES = 0x140u, FIRST = 0xB0u, END = 0x210u;

// The colour cycle: 16 colours of the block the frame timer picks (remainder 15) into the actor's
// colour entries (R14 = the actor).
#define FLYER_COLOURS(c, ret_rem, ret_install)                                                               \
    do {                                                                                                     \
        GREMAINDER((c), rds16((c)->r[14] + act::FRAME_TIMER), 15u, (ret_rem));                               \
        (c)->r[4] = rd32(game::COLOUR_DATA + 12) + ((c)->r[0] << 5);                                         \
        (c)->r[5] = (rd16((c)->r[14] + act::COLOUR) & 0x3FFu) + 0x410u;                                      \
        (c)->r[6] = 15;                                                                                      \
        GCALL((c), game::F_06063B00, (ret_install));                                                         \
    } while (0)

// ---- Mode 28. Frame R14, R13, R12, R11, PR, MACL; R13 = the actor, R14 = the child, R11 = 32, R12 = 0.

void pair_return(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_0609F96C);
    RTS(c);
}

// The child's fields up to its X (R0 = 182, R3 = 28), k = -1 for the first child, +1 for the second.
void pair_head(sh2_ctx *c, uint32_t k) {
    wr16(c->r[14] + c->r[0], c->r[11]);
    wr8(c->r[14] + obj::KIND, c->r[12]);
    wr8(c->r[14] + obj::STEP, c->r[3]);
    wr8(c->r[14] + obj::BOX_PATTERN, 4);
    wr16(c->r[14] + obj::COLOUR, 0x1850);
    const uint32_t s = stage_ke_facing_sign(c->r[13]) * (uint32_t)rds16(c->r[13] + act::SCALE_X);
    wr32(c->r[14] + obj::X, rd32(c->r[13] + act::X) + k * s * 0x3000u);
    c->r[0] = obj::HEIGHT;
    c->r[3] = (uint32_t)rds16(c->r[13] + act::SCALE_Y);
}

// The rest (R0 = 128, R3 = the actor's +168): 64.0 above per unit of scale, the speed vx.
void pair_rest(sh2_ctx *c, uint32_t vx) {
    wr32(c->r[14] + c->r[0], rd32(c->r[13] + act::HEIGHT) - (c->r[3] << 14));
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[13] + act::DEPTH));
    wr32(c->r[14] + obj::VX, vx);
    for (uint32_t o : {obj::AHEIGHT, obj::AX, obj::VDEPTH, obj::VHEIGHT}) wr32(c->r[14] + o, c->r[12]);
    wr32(c->r[14] + obj::ADEPTH, c->r[11]);
    wr8(c->r[14] + obj::FACING, rd8(c->r[13] + act::FACING));
    wr16(c->r[14] + obj::SCALE, rd16(c->r[13] + act::SCALE));
}

// ---- Mode 34. Frame R14, R13, PR, MACL; R14 = the actor.

void flash_return(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_060A012E);
    RTS(c);
}

// ---- Mode 35. Frame R14, R13, R12, R11, PR, MACL; R14 = the actor, R11 = 0x1850, R12 = 0.

void burst_return(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_060A029C);
    RTS(c);
}

// The X of the rear point (0x5800 per unit of X scale behind the facing) or the front point (0x4000
// ahead) of actor a.
uint32_t side_x(uint32_t a, bool rear) {
    const uint32_t d = stage_ke_facing_sign(a) * (uint32_t)rds16(a + act::SCALE_X);
    return rear ? rd32(a + act::X) + d * 0x5800u : rd32(a + act::X) - d * 0x4000u;
}

// A ground burst R13 at the point's X, height 0, owned by the actor.
void ground_burst(sh2_ctx *c, bool rear) {
    wr16(c->r[13] + obj::COLOUR, c->r[11]);
    wr32(c->r[13] + obj::X, side_x(c->r[14], rear));
    stage_ke_ground_fields(c);
    wr32(c->r[13] + obj::PARENT, c->r[14]);
}

// ---- Mode 40. Frame R14, R13, R12, R11, PR, MACL and the charge-step word W at R15; R14 = the actor,
// R11 = 0x100 from the spark on, R12 = 8 in the blast.

constexpr uint32_t MARGIN = 0x00100000u;
constexpr uint32_t CAMERA_POINTS = 32;    // the entries of each camera point list
constexpr uint32_t REACH = act::AX;       // s32 the blast's reach ahead of the flyer
constexpr uint32_t DRAIN = act::AHEIGHT;  // s32 the charge's drain step in the blast's last calls
constexpr uint32_t CHARGE = act::MOTION_WORD;
constexpr uint32_t BLAST = 12;  // u32 the blast child while the flyer holds it

void blast_return(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st072::SAVES_060A059C);
    RTS(c);
}

// The common height of the spark and the lines: 0x8000 per unit of the height scale above the actor.
uint32_t blast_height(uint32_t a) {
    return rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x8000u;
}
uint32_t spark_x(uint32_t a) {
    return rd32(a + act::X) + ((stage_ke_facing_sign(a) * (uint32_t)rds16(a + act::SCALE_X)) << 11);
}

// The blast's size from the charge: (+156 / the scale) / 256, two run-time divisions (R11 = 256).
#define BLAST_SIZE(c, ret1, ret2)                                                                            \
    do {                                                                                                     \
        GDIVIDE((c), rd32((c)->r[14] + CHARGE), (uint32_t)(int32_t)rds16((c)->r[14] + act::SCALE), (ret1));  \
        GDIVIDE((c), (c)->r[0], (c)->r[11], (ret2));                                                         \
    } while (0)

// The blast's time and the charge's drain, then the next frame once the time is spent.
void blast_count(sh2_ctx *c) {
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) < (int32_t)c->r[12])
        wr32(c->r[14] + CHARGE, rd32(c->r[14] + CHARGE) - rd32(c->r[14] + DRAIN));
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) - 1);
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) < 0) {
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
        wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
    }
    blast_return(c);
}

// The tracked point ahead of the flyer for the camera, while no scripted event runs and the flyer is
// strictly inside the screen edges; kept 1.0 inside both edges (the left one wins).
void camera_point(uint32_t a) {
    const uint32_t cam = game::CAMERA;
    const int32_t x = (int32_t)rd32(a + act::X);
    if (rds8(k0::STORY_EVENT) != 0) return;
    if (!((int32_t)rd32(cam + cam::EDGE_L) < x && x < (int32_t)rd32(cam + cam::EDGE_R))) return;
    const uint32_t n = rd8(cam + cam::COUNT);
    // The point lists hold 32 points: a full list takes no more (the guest appends past the end).
    if (n >= CAMERA_POINTS) return;
    const uint32_t reach = rd32(a + REACH);
    uint32_t p = rd8(a + act::FACING) != 0 ? (uint32_t)x - reach : (uint32_t)x + reach;
    const uint32_t right = rd32(cam + cam::EDGE_R) - MARGIN;
    if ((int32_t)p >= (int32_t)right) p = right;
    const uint32_t left = rd32(cam + cam::EDGE_L) + MARGIN;
    if ((int32_t)left >= (int32_t)p) p = left;
    wr32(cam + cam::POINT_X + 4 * n, p);
    wr32(cam + cam::POINT_H + 4 * n, rd32(a + act::HEIGHT));
    wr32(cam + cam::POINT_Z + 4 * n, rd32(a + act::DEPTH));
    wr8(cam + cam::COUNT, n + 1);
}

// Frame 3, the blast: its start at timer 0 (time, drain step, child), then the child's upkeep.
void blast(sh2_ctx *c) {
    c->r[12] = 8;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        uint32_t t = (uint32_t)(((int32_t)rd32(c->r[14] + CHARGE) / 4) >> 16) & 0xFFFFu;
        wr16(c->r[14] + act::MODE_TIMER, t);
        if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) >= 254) wr16(c->r[14] + act::MODE_TIMER, 254);
        GDIVIDE(c, rd32(c->r[14] + CHARGE), c->r[12], 0x060A08A0u);
        wr32(c->r[14] + DRAIN, c->r[0]);
        GNEW_TASK(c, CHILD_BYTES, FIRST, END, game::F_0607E040, 0x060A08BEu, 0x060A08CAu);
        c->r[13] = c->r[0];
        wr32(c->r[14] + BLAST, c->r[13]);
        if (c->r[13] != 0) {
            GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x060A08D6u);
            wr16(c->r[13] + obj::COLOUR, 0x1840);
            wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + obj::DEPTH_BIAS, rds16(c->r[14] + act::DEPTH_BIAS) + 4);
            BLAST_SIZE(c, 0x060A0910u, 0x060A0918u);
            stage_ke_shot_fields(c);
            GCALL_ARGS(c, game::F_0606F434, 0x060A0944u, c->r[14], c->r[13]);
        }
    }
    c->r[13] = rd32(c->r[14] + BLAST);
    if (c->r[13] != 0) {
        if (rd16(c->r[13] + obj::STATE) > 1) wr32(c->r[14] + BLAST, 0);
        wr32(c->r[13] + obj::X, spark_x(c->r[14]));
        wr32(c->r[13] + obj::HEIGHT, blast_height(c->r[14]));
        wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
        if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 7) {
            wr16(c->r[13] + obj::HEADING, rd16(c->r[13] + obj::HEADING) - 2);
            if (rds16(c->r[14] + act::MODE_TIMER) == 8) wr16(c->r[13] + obj::COUNTER, 8);
        }
        wr32(c->r[14] + REACH, rd32(c->r[14] + REACH) + MARGIN);
        camera_point(c->r[14]);
    }
    blast_count(c);
}

// The three jagged lines from the rear point to the front point (R13 = the line request, R2 = the
// facing byte), then the blast when the frame is 3.
void blast_lines(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    const uint32_t s = (2u * c->r[2] - 1u) * (uint32_t)rds16(a + act::SCALE_X);
    const uint32_t h = blast_height(a);
    wr32(c->r[13] + 0, rd32(a + act::X) + s * 0x5800u);
    wr32(c->r[13] + 4, h);
    wr32(c->r[13] + 8, rd32(a + act::DEPTH));
    wr32(c->r[13] + 12, rd32(a + act::X) - (s << 14));
    wr32(c->r[13] + 16, h);
    wr32(c->r[13] + 20, rd32(a + act::DEPTH));
    wr16(c->r[13] + 26, 6);
    wr16(c->r[13] + 24, 0x1842);
    GCALL_ARGS(c, game::F_0606F9C2, 0x060A07A2u, c->r[13]);
    wr16(c->r[13] + 24, 0x1844);
    GCALL_ARGS(c, game::F_0606F9C2, 0x060A07AEu, c->r[13]);
    wr16(c->r[13] + 24, 0x1846);
    GCALL_ARGS(c, game::F_0606F9C2, 0x060A07BAu, c->r[13]);
    if (rd8(c->r[14] + act::FRAME) == 3) return blast(c);
    blast_return(c);
}

}  // namespace

// 0609F668, mode 17, is the body in guest/common/stage_held_kind_e_mode17.cpp.

// 0609F96C: mode 28 of actor R4: standing once the animation has ended; at frame 1, timer 0, two
// children (GAME.BIN's handler 0607C074) 48.0 to either side per unit of scale, the first on the
// facing side at speed +4.0, the second behind at -4.0, each when three records are free.
SH2_ENTRY void st072_0609F96C(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609F96C);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        pop_saves(c, st072::SAVES_0609F96C);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) != 1 || rd16(c->r[13] + act::FRAME_TIMER) != 0) return pair_return(c);
    c->r[11] = 32;
    c->r[12] = 0;
    GNEW_TASK(c, CHILD_BYTES, FIRST, END, game::F_0607C074, 0x0609F9B6u, 0x0609F9C2u);
    c->r[14] = c->r[0];
    if (c->r[14] != 0) {
        GOBJECT_CLEAR(c, (c)->r[14], 8u, 0x0609F9CCu);
        c->r[0] = obj::LIFE;
        c->r[3] = 28;
        pair_head(c, 0u - 1u);
        pair_rest(c, 0x00040000u);
    }
    GNEW_TASK(c, CHILD_BYTES, FIRST, END, game::F_0607C074, 0x0609FA7Cu, 0x0609FA88u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return pair_return(c);
    GOBJECT_CLEAR(c, (c)->r[14], 8u, 0x0609FA92u);
    c->r[0] = obj::LIFE;
    c->r[3] = 28;
    pair_head(c, 1u);
    pair_rest(c, 0xFFFC0000u);
    pair_return(c);
}
// 0609FAB8: the second child's fields up to its X (R13 = the actor, R14 = the child, R0 = 182,
// R3 = 28, R11 = 32, R12 = 0; the frame pushed), then the rest and the return.
SH2_ENTRY void st072_0609FAB8(sh2_ctx *c) {
    pair_head(c, 1u);
    pair_rest(c, 0xFFFC0000u);
    pair_return(c);
}
// 0609FAF8: the second child's fields from its height on (R0 = 128, R3 = the actor's +168).
SH2_ENTRY void st072_0609FAF8(sh2_ctx *c) {
    pair_rest(c, 0xFFFC0000u);
    pair_return(c);
}

// 060A012E: mode 34 of actor R4: standing once the animation has ended (also in the air); at frame 1,
// timer 0, the flash (GAME.BIN's handler 0607E040) kept in +12; through frame 1 the kept flash placed
// at the muzzle, and let go once its task state reaches 2.
SH2_ENTRY void st072_060A012E(sh2_ctx *c) {
    push_saves(c, st072::SAVES_060A012E);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        pop_saves(c, st072::SAVES_060A012E);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[14] + act::FRAME) == 1 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, CHILD_BYTES, FIRST, END, game::F_0607E040, 0x060A0154u, 0x060A0160u);
        c->r[13] = c->r[0];
        wr32(c->r[14] + BLAST, c->r[13]);
        if (c->r[13] != 0) {
            GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x060A016Au);
            wr16(c->r[13] + obj::COLOUR, 0x1870);
            wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + obj::DEPTH_BIAS, rds16(c->r[14] + act::DEPTH_BIAS) + 4);
            wr16(c->r[13] + obj::SCALE, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) / 4));
            wr16(c->r[13] + obj::COUNTER, 16);
            wr16(c->r[13] + obj::HEADING, 0x01A0);
            wr8(c->r[13] + obj::BIT, rd8(c->r[14] + act::BIT));
            wr8(c->r[13] + obj::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
            wr32(c->r[13] + obj::PARENT, c->r[14]);
            GCALL_ARGS(c, game::F_0606F434, 0x060A01F6u, c->r[14], c->r[13]);
        }
    }
    if (rd8(c->r[14] + act::FRAME) != 1 || rd32(c->r[14] + BLAST) == 0) return flash_return(c);
    c->r[4] = rd32(c->r[14] + BLAST);
    if (rd16(c->r[4] + obj::STATE) >= 2) wr32(c->r[14] + BLAST, 0);
    stage_ke_hold_ahead(c->r[4], c->r[14], stage_ke_facing_sign(c->r[14]));
    flash_return(c);
}

// 060A029C: mode 35 of actor R4: the flight once the animation has ended; in frame 2 the colour cycle
// and on even timer values a spark at the rear point, then one at the front point; at frame 3, timer
// 0, sound 0x20 and two ground bursts (GAME.BIN's handler 0607D306) at height 0, front then rear.
SH2_ENTRY void st072_060A029C(sh2_ctx *c) {
    push_saves(c, st072::SAVES_060A029C);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        pop_saves(c, st072::SAVES_060A029C);
        GJUMP(c, st072::F_0609F412);
    }
    c->r[11] = 0x1850;
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) == 2) {
        FLYER_COLOURS(c, 0x060A02C0u, 0x060A02D6u);
        GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 2u, 0x060A02E0u);
        if (c->r[0] == 0) {
            c->r[13] = game::SPAWN_REQUEST;
            wr32(c->r[13] + 4, side_x(c->r[14], true));
            wr32(c->r[13] + 8, blast_height(c->r[14]));
            wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
            wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
            wr8(c->r[13] + 52, 11);
            wr8(c->r[13] + 54, c->r[12]);
            wr16(c->r[13] + 50, c->r[11]);
            wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + 46, rds16(c->r[14] + act::DEPTH_BIAS) + 1);
            GCALL_ARGS(c, game::F_060780CA, 0x060A0348u, c->r[13]);
            wr32(c->r[13] + 4, side_x(c->r[14], false));
            GCALL_ARGS(c, game::F_060780CA, 0x060A0366u, c->r[13]);
        }
    }
    if (rd8(c->r[14] + act::FRAME) != 3 || rd16(c->r[14] + act::FRAME_TIMER) != 0) return burst_return(c);
    GCALL_ARGS(c, k0::F_060082B4, 0x060A037Cu, 0x20u);
    GNEW_TASK(c, CHILD_BYTES, FIRST, END, game::F_0607D306, 0x060A0386u, 0x060A0392u);
    c->r[13] = c->r[0];
    if (c->r[13] != 0) {
        GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x060A039Cu);
        ground_burst(c, false);
        GCALL_ARGS(c, game::F_0606F434, 0x060A0412u, c->r[14], c->r[13]);
    }
    GNEW_TASK(c, CHILD_BYTES, FIRST, END, game::F_0607D306, 0x060A041Cu, 0x060A0428u);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return burst_return(c);
    GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x060A0432u);
    ground_burst(c, true);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    pop_saves(c, st072::SAVES_060A029C);
    GJUMP(c, game::F_0606F434);
}

// 060A059C: mode 40 of actor R4: the charge step W from the stat +268 every call; the flight once the
// animation has ended; in frame 2 the colour cycle, sound 0x2E at timer 0, one gauge point spent and
// the charge grown by W until a newly pressed 0x1005 (from timer 2 on) or a negative gauge moves on to
// frame 3; in frames 2 and 3 the trailing spark and the three jagged lines; frame 3 the blast.
SH2_ENTRY void st072_060A059C(sh2_ctx *c) {
    push_saves(c, st072::SAVES_060A059C);
    c->r[14] = c->r[4];
    c->r[15] -= 4;
    GDIVIDE(c, (rd8(c->r[14] + act::STATS + 2) + 1u) * 0x00080000u, 24u, 0x060A05B4u);
    wr32(c->r[15], c->r[0]);
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, st072::SAVES_060A059C);
        GJUMP(c, st072::F_0609F412);
    }
    if (rd8(c->r[14] + act::FRAME) == 2) {
        FLYER_COLOURS(c, 0x060A063Cu, 0x060A064Cu);
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x060A065Au, 0x2Eu);
        GCALL_ARGS(c, game::F_0606D428, 0x060A0664u, c->r[14], 1u);
        wr32(c->r[14] + CHARGE, rd32(c->r[14] + CHARGE) + rd32(c->r[15]));
        if (((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 1 && (rd16(c->r[14] + act::PRESSED) & 0x1005u)) ||
            (int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
            wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
            return blast_return(c);
        }
    }
    c->r[11] = 0x100;
    if (rd8(c->r[14] + act::FRAME) != 2 && rd8(c->r[14] + act::FRAME) != 3) return blast_return(c);
    c->r[13] = game::SPAWN_REQUEST;
    wr32(c->r[13] + 4, spark_x(c->r[14]));
    wr32(c->r[13] + 8, blast_height(c->r[14]));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    BLAST_SIZE(c, 0x060A06F6u, 0x060A06FEu);
    wr16(c->r[13] + 42, c->r[0]);
    wr8(c->r[13] + 52, 11);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, 0x1840);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rds16(c->r[14] + act::DEPTH_BIAS) - 1);
    GCALL_ARGS(c, game::F_060780CA, 0x060A072Cu, c->r[13]);
    c->r[13] = game::EFFECT_REQUEST;
    c->r[0] = act::FACING;
    c->r[2] = (uint32_t)(int32_t)rds8(c->r[14] + c->r[0]);
    blast_lines(c);
}
// 060A075C: the jagged lines and frame 3 (R0 = 187, R2 = the facing byte, R13 = the line request,
// R11 = 0x100; the frame and W pushed).
SH2_ENTRY void st072_060A075C(sh2_ctx *c) {
    blast_lines(c);
}

#undef FLYER_COLOURS
#undef BLAST_SIZE
