// ST031.BIN's kind E's motion mode 35, the paired release, written once against ST031.BIN's addresses for
// the stages that hold the kind at a shift (ST281.BIN's flyer, 0x4E64 higher): through animation step 2
// the colour cycle and, every other frame, a small object at each of two points beside the fighter; on
// step 3's first frame sound 32 and a missile released at each point's X at height 0; the flight once the
// animation has ended.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_kind_e.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

namespace {

// The X of the two points of actor a: P1 0x5800 ahead, P2 0x4000 behind (per unit of its X scale).
uint32_t point_x(uint32_t a, bool first) {
    const uint32_t d = (2u * rds8(a + act::FACING) - 1u) * (uint32_t)rds16(a + act::SCALE_X);
    return first ? rd32(a + act::X) + d * 0x5800u : rd32(a + act::X) - d * 0x4000u;
}

// The missile R13 of actor R14 at the point's X: its look, place, scale, life and owner.
void missile(sh2_ctx *c, bool first) {
    wr16(c->r[13] + act::COLOUR, c->r[11]);
    wr32(c->r[13] + act::X, point_x(c->r[14], first));
    stage_ke_ground_fields(c);
    wr32(c->r[13] + 8, c->r[14]);
}

void release_return(sh2_ctx *c) {
    pop_saves(c, st031::SAVES_0609A4C4);
    RTS(c);
}

}  // namespace

// 0609A4C4 (canonical): mode 35, R4 = the actor. 0609A52E: at the step-2 test (T = the step is 2,
// R11 = 0x1850, R12 = 0; the frame pushed, R14 = the actor). 0609A798: among the second missile's
// fields, R13 = it, R14 = the actor, the frame pushed: it writes them all from the first on (each a
// constant or the actor's, so any the guest wrote before the point is written again with its value; R11
// and R12 are the routine's constants from its head), then the stats' copy by the tail jump.
SH2_BODY(stg_0609A4C4, st031::F_0609A4C4, st031::F_0609A52E, st031::F_0609A798)
void stg_0609A4C4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st031::F_0609A52E) goto step2;  // the selector is compared unmapped
    if (entry == st031::F_0609A798) {
        c->r[11] = 0x1850;
        c->r[12] = 0;
        goto second_fields;
    }
    push_saves(c, st031::SAVES_0609A4C4);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st031::SAVES_0609A4C4);
        GJUMP(c, img(m, st031::F_0609963A));
    }
    c->r[11] = 0x1850;
    c->r[12] = 0;
    c->t = rd8(c->r[14] + act::FRAME) == 2;
step2:
    if (c->t) {
        GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 15u, img(m, 0x0609A4E8u));
        c->r[4] = rd32(game::COLOUR_DATA + 12) + (c->r[0] << 5);
        c->r[5] = (rds16(c->r[14] + act::COLOUR) & 0x3FFu) + 0x410u;
        c->r[6] = 15;
        GCALL(c, game::F_06063B00, img(m, 0x0609A4FEu));
        GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 2u, img(m, 0x0609A508u));
        if (c->r[0] == 0) {
            c->r[13] = game::SPAWN_REQUEST;
            wr32(c->r[13] + 4, point_x(c->r[14], true));
            wr32(c->r[13] + 8,
                 rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x8000u);
            wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
            wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
            wr8(c->r[13] + 52, 11);
            wr8(c->r[13] + 54, c->r[12]);
            wr16(c->r[13] + 50, c->r[11]);
            wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + 46, rds16(c->r[14] + act::DEPTH_BIAS) + 1);
            GCALL_ARGS(c, game::F_060780CA, img(m, 0x0609A570u), c->r[13]);
            wr32(c->r[13] + 4, point_x(c->r[14], false));
            GCALL_ARGS(c, game::F_060780CA, img(m, 0x0609A58Eu), c->r[13]);
        }
    }
    if (rd8(c->r[14] + act::FRAME) != 3 || rd16(c->r[14] + act::FRAME_TIMER) != 0) {
        release_return(c);
        return;
    }
    GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609A5A4u), 32u);
    GNEW_TASK(c, 0x140u, 176u, 0x210u, game::F_0607D306, img(m, 0x0609A5AEu), img(m, 0x0609A5BAu));
    c->r[13] = c->r[0];
    if (c->r[13] != 0) {
        GOBJECT_CLEAR(c, (c)->r[13], 8u, img(m, 0x0609A5C4u));
        missile(c, false);
        GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609A63Au), c->r[14], c->r[13]);
    }
    GNEW_TASK(c, 0x140u, 176u, 0x210u, game::F_0607D306, img(m, 0x0609A644u), img(m, 0x0609A650u));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        release_return(c);
        return;
    }
    GOBJECT_CLEAR(c, (c)->r[13], 8u, img(m, 0x0609A65Au));
second_fields:
    missile(c, true);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    pop_saves(c, st031::SAVES_0609A4C4);
    GJUMP(c, game::F_0606F434);
}
