// Fighter kind 060B49D4's motion modes 27, 28 and 29 (R4 = the fighter, kept in R14). Modes 27 and 28 are
// the runs of actions 218 and 219: a step along the facing in each frame of their window, an effect on the
// first tick of each effect frame, and at the end standing with the input checks run once more with the
// flags 7. Mode 29 is the gauge move of action 221: two objects on the first tick of frame 2, a third on
// that of frame 5, and at the end standing, or the exhausted state when the gauge has gone below 0.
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

// The fields the first and third objects (R13) take from the fighter R14, the scratch word at R15 the
// scale step.
void object_ac(sh2_ctx *c, uint32_t dx, uint32_t dy, uint32_t heading) {
    const uint32_t a = c->r[14], o = c->r[13];
    wr16(o + obj::COLOUR, 0x1850);
    wr32(o + obj::X, rd32(a + act::X) - dx);
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - dy);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + obj::SCALE, rd16(a + act::SCALE) + rd16(c->r[15]));
    wr16(o + obj::COUNTER, 16);
    wr16(o + obj::HEADING, heading);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + 8, a);
}

void leave29(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, eng::SAVES_060B4B0C);
}

// One object of mode 29 (R8 the record count, R10 the allocator, R9 / R12 the record range, R11 its
// size): R13 = the object or 0; when made, the five record initialisers from `ret_init` on, 8 apart.
// False when a callee ended elsewhere.
#define B49D4_OBJECT(handler, ret_count, ret_alloc, ret_init)                                                \
    do {                                                                                                     \
        c->r[4] = c->r[11];                                                                                  \
        GCALL(c, c->r[8], (ret_count));                                                                      \
        c->r[6] = c->r[0];                                                                                   \
        c->r[4] = c->r[9];                                                                                   \
        c->r[5] = c->r[12];                                                                                  \
        c->r[7] = img(m, (handler));                                                                         \
        GCALL(c, c->r[10], (ret_alloc));                                                                     \
        c->r[13] = c->r[0];                                                                                  \
        if (c->r[13] != 0) ENG_RESET_BLOCKS(13, true, (ret_init));                                           \
    } while (0)

}  // namespace

// 060B4D18: mode 27, frames 1 to 7, effects on frames 1 and 5.
SH2_ENTRY void tvs_060B4D18(sh2_ctx *c) {
    run(c, RUN_27);
}

// 060B4DFC: mode 28, frames 1 to 15, effects on frames 1, 5, 9 and 13.
SH2_ENTRY void tvs_060B4DFC(sh2_ctx *c) {
    run(c, RUN_28);
}

// 060B4EE4: mode 29. The scratch word is the scale step 8 x +268. At the end the exhausted state (action
// 9) with the gauge below 0, else standing. On the first tick of frame 2 the first object (raised by
// 106.0 x the height factor, with the sound 32) and the second (linked from the fighter's +196), each
// attempted whether or not the other was made; on that of frame 5 the third (36.0 x the width factor in
// front, 64.0 x the height factor up).
SH2_ENTRY void tvs_060B4EE4(sh2_ctx *c) {
    const sh2_reloc *m = &tvs_reloc;
    push_saves(c, eng::SAVES_060B4B0C);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[3] = (uint32_t)rd8(c->r[14] + act::STATS + 2) << 3;
    c->t = 0;
    wr16(c->r[15], c->r[3]);
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[2] =
            (int16_t)rd16(c->r[14] + act::GAUGE) < 0 ? img(m, eng::F_0606D5E4) : img(m, eng::F_0606BAF8);
        leave29(c);
        GJUMP(c, c->r[2]);
        return;
    }
    c->r[8] = k0::F_060094F4;
    c->r[9] = 176;
    c->r[10] = k0::F_06009478;
    c->r[11] = 320;
    c->r[12] = 528;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 2) {
        B49D4_OBJECT(eng::F_0607E3FE, 0x060B4F8Cu, 0x060B4F96u, 0x060B4FA2u);
        if (c->r[13] != 0) {
            c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_Y) * 0x6A00);
            object_ac(c, 0, c->macl, 0);
            GCALL_ARGS(c, img(m, eng::F_0607052C), 0x060B5022u, c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, 0x060B5028u, 32u);
        }
        B49D4_OBJECT(eng::F_0607DCD2, 0x060B502Cu, 0x060B5036u, 0x060B5042u);
        if (c->r[13] != 0) {
            const uint32_t a = c->r[14], o = c->r[13];
            wr32(o + 8, a);
            wr16(o + obj::FRAME_TIMER, 56);
            wr8(o + act::BIT, rd8(a + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr16(o + obj::SCALE, rd16(a + act::SCALE));
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr32(a + act::STATUS_OBJ, o);
            GCALL_ARGS(c, img(m, eng::F_0607052C), 0x060B5094u, c->r[14], c->r[13]);
        }
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 5) {
        B49D4_OBJECT(eng::F_0607E3FE, 0x060B50B2u, 0x060B50BCu, 0x060B510Cu);
        if (c->r[13] != 0) {
            const uint32_t d = 2u * (uint32_t)(int32_t)rds8(c->r[14] + act::FACING) - 1u;
            c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_X) * (int32_t)d);
            object_ac(c, c->macl * 0x2400u, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_Y) * 0x4000),
                      0x0100);
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            leave29(c);
            c->r[3] = img(m, eng::F_0607052C);
            GJUMP(c, c->r[3]);
            return;
        }
    }
    leave29(c);
    RTS(c);
}
