// Fighter D's motion mode 34, the double shot: on the first frame of animation frames 3 and 5 one shot
// thrown forward, a run of 320 bytes of the kernel's task table flown by GAME.BIN's handler (none when
// the table has no room). The move ends with the animation: standing, or action 9 when the points
// left the balance negative.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SS = st092::SAVES_060A0CA4;

// The shot's stores after its blocks are cleared (R13 = the actor, R14 = the shot): 36.0 per 1.0 of the
// actor's scale ahead of and above it, moving at 16.0, then the frame popped.
void shot_stores(sh2_ctx *c) {
    const uint32_t a = c->r[13], o = c->r[14];
    wr16(o + obj::LIFE, 16);
    wr8(o + obj::KIND, 0);
    wr8(o + obj::STEP, 28);
    wr8(o + obj::BOX_PATTERN, 4);
    wr16(o + obj::COLOUR, 0x1870);
    const uint32_t s = 2u * (uint32_t)(int32_t)rds8(a + act::FACING) - 1u;
    c->macl = (uint32_t)((int32_t)(int16_t)rd16(a + act::SCALE_X) * (int32_t)(int16_t)s);
    wr32(o + obj::X, rd32(a + act::X) - c->macl * 0x2400u);
    c->macl = (uint32_t)(int32_t)rds16(a + act::SCALE_Y);
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - c->macl * 0x2400u);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    wr32(o + obj::VX, 0x100000u);
    wr32(o + obj::AHEIGHT, 0);
    wr32(o + obj::AX, 0);
    wr32(o + obj::VDEPTH, 0);
    wr32(o + obj::VHEIGHT, 0);
    wr32(o + obj::ADEPTH, 32);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::SCALE, (uint32_t)((int32_t)rds16(a + act::SCALE) / 2));
    pop_saves(c, SS);
    RTS(c);
}

// The shot on the frame's first step (R13 = the actor): its run of records, its blocks cleared.
void shot(sh2_ctx *c) {
    if (rd16(c->r[13] + act::FRAME_TIMER) != 0) {
        pop_saves(c, SS);
        RTS(c);
        return;
    }
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607C074, 0x060A0D2Eu, 0x060A0D3Au);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        pop_saves(c, SS);
        RTS(c);
        return;
    }
    const uint32_t o = c->r[14];
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A0D44u, o);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A0D4Au, c->r[14] + 76u);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A0D50u, c->r[14] + 100u);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A0D56u, c->r[14] + 120u);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A0D5Cu, c->r[14] + 196u);
    shot_stores(c);
}

// From R0 = the animation frame when it is not 3: frame 5 shoots, any other returns.
void frame_five(sh2_ctx *c) {
    if (c->r[0] == 5) return shot(c);
    pop_saves(c, SS);
    RTS(c);
}

}  // namespace

// 060A0CA4: motion mode 34 of actor R4 (R14, R13, PR and MACL pushed; R13 = the actor). 060A0D16: the
// frame-5 test, R0 = the animation frame (not 3), then the shot.
SH2_INNER(st092_shots, st092::F_060A0CA4, st092::F_060A0D16)
void st092_shots(sh2_ctx *c, uint32_t entry) {
    if (entry == st092::F_060A0D16) return frame_five(c);
    push_saves(c, SS);
    c->r[13] = c->r[4];
    const uint32_t a = c->r[13];
    if (rd8(a + act::ANIM_END) == 1) {
        pop_saves(c, SS);
        c->r[4] = a;
        GJUMP(c, (int32_t)rds16(a + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00);
        return;
    }
    c->r[0] = rd8(a + act::FRAME);
    if (c->r[0] == 3) return shot(c);
    frame_five(c);
}
