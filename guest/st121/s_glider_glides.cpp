// The glider's glides (motion modes 27 and 28): the move along the facing for the first 8 or 16
// animation frames, a trail object (twice the glider's size, facing the other way, no motion) on the
// first tick of every fourth frame from frame 1, and standing with the checks rerun once the animation
// has ended. The leap (mode 26) is ST012.BIN's routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST;

struct glide {
    uint32_t at, last_frame;  // the routine, the last moving frame
};
constexpr glide SHORT{0x0609CB18u, 7}, LONG{0x0609CBFCu, 15};

// The trail object's last fields from R0 = 42, R2 = its action, R3 = the glider's scale, R4 = the request,
// R5 = 0, then the spawner as a tail call.
void trail_end(sh2_ctx *c) {
    wr16(c->r[4] + c->r[0], 2 * c->r[3]);
    wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    wr16(c->r[4] + 50, 0x0080);
    wr8(c->r[4] + 52, c->r[2]);
    wr8(c->r[4] + 54, c->r[5]);
    wr8(c->r[4] + 55, 1u - rd8(c->r[14] + act::FACING));
    pop_saves(c, st121::SAVES_0609CB18);
    GJUMP(c, game::F_06077FFC);
}

// The glide from its start; only as the last statement of an entry.
void run(sh2_ctx *c, const glide &g) {
    push_saves(c, st121::SAVES_0609CB18);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        GCALL_ARGS(c, game::F_0606AA00, g.at + 0x0Eu, c->r[14]);
        wr8(c->r[14] + act::RERUN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
        pop_saves(c, st121::SAVES_0609CB18);
        RTS(c);
        return;
    }
    const uint32_t a = c->r[14];
    if (rd8(a + act::FRAME) > g.last_frame) {
        pop_saves(c, st121::SAVES_0609CB18);
        RTS(c);
        return;
    }
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + rd32(a + act::VX)
                                               : rd32(a + act::X) - rd32(a + act::VX));
    if ((rd8(a + act::FRAME) & 3u) != 1 || rds16(a + act::FRAME_TIMER) != 0) {
        pop_saves(c, st121::SAVES_0609CB18);
        RTS(c);
        return;
    }
    wr32(DESC + 4, rd32(a + act::X));
    wr32(DESC + 8, rd32(a + act::HEIGHT));
    wr32(DESC + 12, rd32(a + act::DEPTH));
    for (uint32_t k = 16; k <= 36; k += 4) wr32(DESC + k, 0);
    c->r[0] = 42, c->r[2] = 65, c->r[3] = (uint32_t)rds16(a + act::SCALE), c->r[4] = DESC, c->r[5] = 0;
    trail_end(c);
}

}  // namespace

// 0609CA0A: motion mode 26, the leap.
SH2_SAME(0x0609CA0A, st012_0609A206)

// 0609CB18: motion mode 27, the short glide (frames 0 to 7, trails on 1 and 5).
SH2_ENTRY void st121_0609CB18(sh2_ctx *c) {
    run(c, SHORT);
}

// 0609CBFC: motion mode 28, the long glide (frames 0 to 15, trails on 1, 5, 9 and 13).
// 0609CCB0: its trail's last fields (R0 = 42, R2 = 65, R3 = the scale, R4 = the request, R5 = 0, R14 = the
// glider, R14 and PR pushed), then the spawner.
SH2_INNER(st121_glider_long_glide, 0x0609CBFCu, 0x0609CCB0u)
void st121_glider_long_glide(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609CCB0u) {
        trail_end(c);
        return;
    }
    run(c, LONG);
}
