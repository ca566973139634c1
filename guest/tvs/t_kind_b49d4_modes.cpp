// Fighter kind 060B49D4's motion modes 27 and 28 (R4 = the fighter, kept in R14): the runs of actions 218
// and 219: a step along the facing in each frame of their window, an effect on the first tick of each
// effect frame, and at the end standing with the input checks run once more with the flags 7. Mode 29 is
// VS.BIN's type B45FC body, held.
// The callees are the engine's (VS.BIN's routines under the module's map).
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

namespace {

// A run: the last frame of its window, its effect frames, the end call's return point.
struct run_mode {
    uint32_t last;
    uint8_t effects[4], n;
    uint32_t ret_stand;
};
constexpr run_mode RUN_27{7, {1, 5, 0, 0}, 2, 0x060B4D2Cu};
constexpr run_mode RUN_28{15, {1, 5, 9, 13}, 4, 0x060B4E10u};

void run(sh2_ctx *c, const run_mode &k) {
    const sh2_reloc *m = &tvs_reloc;
    const sh2_saves &S = eng::SAVES_060B4940;
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[2] = img(m, eng::F_0606BAF8);
        GCALL(c, c->r[2], k.ret_stand);
        c->r[3] = 1;
        c->r[2] = 7;
        wr8(c->r[14] + act::RERUN, c->r[3]);
        wr8(c->r[14] + act::CHECKS, c->r[2]);
        pop_saves(c, S);
        RTS(c);
        return;
    }
    c->r[0] = rd8(a + act::FRAME);
    c->r[3] = 1;
    c->r[1] = k.last;
    if (c->r[0] >= c->r[3] && c->r[0] <= c->r[1]) {
        const uint32_t v = rd32(a + act::VX), x = rd32(a + act::X);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
        bool effect = false;
        for (uint32_t i = 0; i < k.n; ++i) effect |= c->r[0] == k.effects[i];
        if (effect && rd16(a + act::FRAME_TIMER) == 0) {
            c->r[4] = bss(m, eng::SPAWN_REQUEST);
            c->r[5] = 0;
            const uint32_t R = c->r[4];
            wr32(R + 4, rd32(a + act::X));
            wr32(R + 8, rd32(a + act::HEIGHT));
            wr32(R + 12, rd32(a + act::DEPTH));
            for (uint32_t o = 36; o >= 16; o -= 4) wr32(R + o, c->r[5]);
            wr16(R + 42, 2u * (uint32_t)rds16(a + act::SCALE));
            wr8(R + 52, 65);
            wr8(R + 54, 0);
            wr16(R + 50, 0x0080);
            wr8(R + 55, 1u - (uint32_t)rds8(a + act::FACING));
            wr16(R + 46, rd16(a + act::DEPTH_BIAS));
            pop_saves(c, S);
            c->r[3] = img(m, eng::F_060790F4);
            GJUMP(c, c->r[3]);
            return;
        }
    }
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 060B4D18: mode 27, frames 1 to 7, effects on frames 1 and 5.
SH2_ENTRY void tvs_060B4D18(sh2_ctx *c) {
    run(c, RUN_27);
}

// 060B4DFC: mode 28, frames 1 to 15, effects on frames 1, 5, 9 and 13.
SH2_ENTRY void tvs_060B4DFC(sh2_ctx *c) {
    run(c, RUN_28);
}
