// Fighter type B45FC: its own motion modes. Mode 26 is the leap of actions 216 and 217 (still in frames 0
// to 2, then braked forward while rising, a lighter gravity from the top on, the landing on a waiting
// frame with the dust pair); modes 27 and 28 the runs of actions 218 and 219 (a step per call in their
// window, an effect on the first tick of each effect frame, at the end standing and the checks run again
// with bits 0 to 2); mode 29 the gauge move of action 221 (objects A and B on the first tick of frame 2,
// object C on that of frame 5; the exhausted state at the end when the payment overdrew the gauge).
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

void move_x(uint32_t a) {
    const uint32_t v = rd32(a + act::VX), x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
}

// A run: its window of frames, its effect frames, the end call's return point.
struct b45_run {
    uint8_t last;           // the window is frames 1 to `last`
    uint8_t effects[4], n;  // effect frames
    uint32_t ret_stand;     // the end's call to standing
};
constexpr b45_run RUN_27{7, {1, 5, 0, 0}, 2, 0x060B4954u};
constexpr b45_run RUN_28{15, {1, 5, 9, 13}, 4, 0x060B4A38u};

// The run of a mode 27 or 28 (R14 = the fighter, its frame pushed): R2 the end's target, then R3 = 1
// and R2 = 7 for the flags; R0 = the frame tested against R3 = 1 and R1 = the window's last frame; R4 =
// the request and R5 = 0 for its cleared words, R3 the spawner.
void b45_run_mode(sh2_ctx *c, const sh2_reloc *m, const b45_run &k) {
    const sh2_saves &S = vs::SAVES_060B4940;
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[2] = img(m, vs::F_0606BAF8);
        GCALL(c, c->r[2], img(m, k.ret_stand));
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
        move_x(a);
        bool effect = false;
        for (int i = 0; i < k.n; ++i) effect |= c->r[0] == k.effects[i];
        if (effect && rd16(a + act::FRAME_TIMER) == 0) {
            c->r[4] = bss(m, vs::SPAWN_REQUEST);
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
            c->r[3] = img(m, vs::F_060790F4);
            GJUMP(c, c->r[3]);
            return;
        }
    }
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// Mode 26 (R4 = the fighter, no saves).
SH2_BODY(eng_060B4832, vs::F_060B4832)
void eng_060B4832(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::PHASE) == 0 && rd8(a + act::FRAME) >= 3) {
        if ((int32_t)rd32(a + act::VHEIGHT) >= 0) {
            wr32(a + act::AHEIGHT, 0x3000);
        } else {
            c->r[2] = rd32(a + act::VX);
            c->r[2] = (int32_t)c->r[2] > 0 ? c->r[2] + rd32(a + act::AX) : 0;
            wr32(a + act::VX, c->r[2]);
            move_x(a);
        }
        c->r[3] = rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT);
        wr32(a + act::VHEIGHT, c->r[3]);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + c->r[3]);
        if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR) &&
            rd8(a + act::FRAME_LEN) == 0xFF) {
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
            wr16(a + act::FRAME_TIMER, 0);
            wr8(a + act::PHASE, rd8(a + act::PHASE) + 1u);
            c->r[4] = bss(m, vs::SPAWN_REQUEST);
            gspawn_request_from(c->r[4], a);
            c->r[3] = img(m, vs::F_06079724);
            GJUMP(c, c->r[3]);
            return;
        }
    }
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[3] = img(m, vs::F_0606BAF8);
        GJUMP(c, c->r[3]);
        return;
    }
    RTS(c);
}

// Mode 27: frames 1 to 7, effects on frames 1 and 5.
SH2_BODY(eng_060B4940, vs::F_060B4940)
void eng_060B4940(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b45_run_mode(c, m, RUN_27);
}

// Mode 28: frames 1 to 15, effects on frames 1, 5, 9 and 13.
SH2_BODY(eng_060B4A24, vs::F_060B4A24)
void eng_060B4A24(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    b45_run_mode(c, m, RUN_28);
}

namespace {

// The fields objects A and C take from the fighter R14 (R13 = the object, the local word at R15 = the
// scale step 8 x +268): colour 0x1850, the position with its height (and x) offset, the facing, the
// drawing order + 1, the scale + the step, +180 = 16, +176 = `heading`, the two bytes, the owner.
void b45_object_ac(sh2_ctx *c, uint32_t dx, uint32_t dy, uint32_t heading) {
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

void b45_leave29(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_060B4B0C);
}

// One object of mode 29 (R8 the record count, R10 the allocator, R9 / R12 the record range, R11 its
// size): R13 = the object or 0; when made, the five record set-ups from `ret_init` on, 8 apart.
#define B45_OBJECT(handler, ret_count, ret_alloc, ret_init)                                                  \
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

constexpr uint32_t OBJ_AC = vs::F_0607E3FE, OBJ_B = vs::F_0607DCD2;  // the objects' handlers

}  // namespace

// Mode 29 (R14 = the fighter; a word local under the saves: the scale step 8 x +268, R3 the same). R8 /
// R10 the kernel's record count and allocator, R9 = 176, R11 = 320, R12 = 528 while the objects are made.
SH2_BODY(eng_060B4B0C, vs::F_060B4B0C)
void eng_060B4B0C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060B4B0C);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[3] = (uint32_t)rd8(c->r[14] + act::STATS + 2) << 3;
    c->t = 0;
    wr16(c->r[15], c->r[3]);
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[2] = (int16_t)rd16(c->r[14] + act::GAUGE) < 0 ? img(m, vs::F_0606D5E4) : img(m, vs::F_0606BAF8);
        b45_leave29(c);
        GJUMP(c, c->r[2]);
        return;
    }
    c->r[8] = k0::F_060094F4;
    c->r[9] = 176;
    c->r[10] = k0::F_06009478;
    c->r[11] = 320;
    c->r[12] = 528;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 2) {
        B45_OBJECT(OBJ_AC, img(m, 0x060B4BB4u), img(m, 0x060B4BBEu), img(m, 0x060B4BCAu));
        if (c->r[13] != 0) {
            c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_Y) * 0x6A00);
            b45_object_ac(c, 0, c->macl, 0);
            GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060B4C4Au), c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060B4C50u), 32u);
        }
        B45_OBJECT(OBJ_B, img(m, 0x060B4C54u), img(m, 0x060B4C5Eu), img(m, 0x060B4C6Au));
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
            GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060B4CBCu), c->r[14], c->r[13]);
        }
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 5) {
        B45_OBJECT(OBJ_AC, img(m, 0x060B4CDAu), img(m, 0x060B4CE4u), img(m, 0x060B4D34u));
        if (c->r[13] != 0) {
            const uint32_t s = 2u * (uint32_t)(int32_t)rds8(c->r[14] + act::FACING) - 1u;
            c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_X) * (int32_t)s);
            b45_object_ac(c, c->macl * 0x2400u, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_Y) * 0x4000),
                          0x0100);
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            b45_leave29(c);
            c->r[3] = img(m, vs::F_0607052C);
            GJUMP(c, c->r[3]);
            return;
        }
    }
    b45_leave29(c);
    RTS(c);
}

#undef B45_OBJECT
