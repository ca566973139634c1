// Character kinds 060C88C8 and 060C9CF0 (one code placed twice, the second 0x1428 higher): the two
// set-ups (the only routines that differ: each installs its own actor_params block), the eleven action
// starters, the move-input check that steps the kinds' six button sequences, the reaction checks by the
// check flags, the motion step (the screen shakes of actions 161 and 168, the own modes 26 to 30) and
// the reaction step (action 192 from a falling hit, the kinds' own reaction 184).
#include "guest/common/eng.h"
#include "guest/common/eng_c88c8.h"
#include "guest/common/eng_c88c8_shape.h"
#include "guest/common/eng_starter_steps.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The set-up: +208 = the block, then the scale 1.5; R0 = 164, R2 = 0x180, R3 = the block.
void c88_setup(sh2_ctx *c, uint32_t params) {
    c->r[3] = params;
    c->r[0] = act::PARAMS;
    wr32(c->r[4] + c->r[0], c->r[3]);
    c->r[2] = 0x180;
    c->r[0] = act::SCALE;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

}  // namespace

// Kind 060C88C8's set-up.
SH2_BODY(eng_060C88C8, vs::F_060C88C8)
void eng_060C88C8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c88_setup(c, img(m, vs::C88_PARAMS));
}

// Kind 060C9CF0's set-up: the same code with the second block.
SH2_BODY(eng_060C9CF0, vs::F_060C9CF0)
void eng_060C9CF0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c88_setup(c, img(m, vs::C9CF_PARAMS));
}

namespace {

constexpr uint32_t N = C88_NONE;

// action, mode, x speed, momentum first, floor, +212 = 0, facing at the end
constexpr c88_start S_23{23, 19, 0x00040000u, false, false, true, false};
constexpr c88_start S_24{24, 19, 0xFFFE0000u, false, false, false, false};
constexpr c88_start S_184{184, 2, N, false, true, true, false};
constexpr c88_start S_168{168, 26, 0x00040000u, true, false, false, true};
constexpr c88_start S_217{217, 27, N, true, false, false, true};
constexpr c88_start S_216{216, 28, N, true, false, false, true};
constexpr c88_start S_219{219, 29, 0x00080000u, true, false, false, true};
constexpr c88_start S_218{218, 29, 0x00080000u, true, false, false, true};
constexpr c88_start S_221{221, 29, 0x00080000u, true, false, false, true};
constexpr c88_start S_220{220, 29, 0x00080000u, true, false, false, true};

}  // namespace

// 23/19, the dash at 4.0 (+212 cleared).
SH2_BODY(eng_060C88D6, vs::F_060C88D6)
void eng_060C88D6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    c88_starter(c, m, entry, S_23);
}

// 24/19, the back step at -2.0 (+212 kept).
SH2_BODY(eng_060C8908, vs::F_060C8908)
void eng_060C8908(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    c88_starter(c, m, entry, S_24);
}

// 184/2, the answer to reaction 184: onto the ground.
SH2_BODY(eng_060C8936, vs::F_060C8936)
void eng_060C8936(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    c88_starter(c, m, entry, S_184);
}

// 168/26 with the momentum, the rush at 4.0.
SH2_BODY(eng_060C896A, vs::F_060C896A)
void eng_060C896A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    c88_starter(c, m, entry, S_168);
}

// 217/27 with the momentum.
SH2_BODY(eng_060C89A2, vs::F_060C89A2)
void eng_060C89A2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    c88_starter(c, m, entry, S_217);
}

// 216/28 with the momentum.
SH2_BODY(eng_060C89D4, vs::F_060C89D4)
void eng_060C89D4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    c88_starter(c, m, entry, S_216);
}

// 219/29 with the momentum, the rush at 8.0.
SH2_BODY(eng_060C8A34, vs::F_060C8A34)
void eng_060C8A34(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    c88_starter(c, m, entry, S_219);
}

// 218/29 with the momentum, the rush at 8.0.
SH2_BODY(eng_060C8A6C, vs::F_060C8A6C)
void eng_060C8A6C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    c88_starter(c, m, entry, S_218);
}

// 221/29 with the momentum, the rush at 8.0.
SH2_BODY(eng_060C8AA4, vs::F_060C8AA4)
void eng_060C8AA4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    c88_starter(c, m, entry, S_221);
}

// 220/29 with the momentum, the rush at 8.0.
SH2_BODY(eng_060C8ADC, vs::F_060C8ADC)
void eng_060C8ADC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    c88_starter(c, m, entry, S_220);
}

// 222/30 after 64 gauge points: a refused spend (low byte of R0 not 0) returns with the object
// unchanged and R0 as the spend left it.
SH2_BODY(eng_060C8B14, vs::F_060C8B14)
void eng_060C8B14(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06085142);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, img(m, vs::F_0606E520), img(m, 0x060C8B20u));
    c->r[0] &= 0xFFu;
    if (c->r[0] != 0) return leave(c);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x060C8B2Au));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), img(m, 0x060C8B32u));
    b8(c, act::ACTION, 222);
    c->r[2] = 30;
    b8(c, act::MOTION, c->r[2]);
    c->r[2] = 0;
    b8(c, act::CROUCH, c->r[2]);
    l32(c, act::CARRY, c->r[2]);
    leave(c);
}

namespace {

// The kinds' button sequences: table, slot, return point.
constexpr struct {
    uint32_t table, slot, ret;
} SEQ[] = {{vs::COMMANDS_8, 8, 0x060C912Cu},   {vs::KIND3_COMMANDS_11, 9, 0x060C9134u},
           {vs::COMMANDS_12, 10, 0x060C913Cu}, {vs::COMMANDS_13, 11, 0x060C9144u},
           {vs::C88_SEQ_12, 12, 0x060C914Cu},  {vs::C88_SEQ_13, 13, 0x060C9154u}};

// The motion step's shakes (action, frame, timer, return point) and own modes (mode, routine, return
// point); the shared step's return point.
constexpr struct {
    uint8_t action, frame;
    uint16_t timer;
    uint32_t ret;
} SHAKES[] = {{161, 4, 3, 0x060C96DAu}, {168, 3, 7, 0x060C9700u}};
constexpr struct {
    uint8_t mode;
    uint32_t fn, ret;
} MODES[] = {{26, vs::F_060C8B4E, 0x060C970Eu},
             {27, vs::F_060C8C30, 0x060C9716u},
             {28, vs::F_060C8D4C, 0x060C971Eu},
             {29, vs::F_060C8E7E, 0x060C9726u},
             {30, vs::F_060C8F94, 0x060C972Eu}};
constexpr uint32_t SHARED_MODES = vs::F_0606A534, SHARED_RET = 0x060C9736u;

}  // namespace

// The move-input check: the common sequences, then the kinds' slots 8 to 13 (R4 = the object, R5 = the
// slot's table, R6 = the slot). With `r13_frame` the frame also holds R13, which keeps the matcher's
// address for the six calls (the form TVS.BIN's copies state); without it only R14 and PR.
void eng_c88_commands(sh2_ctx *c, const sh2_reloc *m, const sh2_saves *r13_frame) {
    const sh2_saves &S = r13_frame ? *r13_frame : vs::SAVES_060C9118;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (r13_frame) c->r[13] = img(m, vs::F_06069058);
    GCALL(c, img(m, vs::F_0606DF66), img(m, 0x060C9124u));
    for (const auto &s : SEQ)
        GCALL_ARGS(c, img(m, vs::F_06069058), img(m, s.ret), c->r[14], img(m, s.table), s.slot);
    pop_saves(c, S);
    RTS(c);
}

// 060C9118: the move-input check in VS.BIN's frame (R14 and PR).
SH2_BODY(eng_060C9118, vs::F_060C9118)
void eng_060C9118(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_c88_commands(c, m, nullptr);
}

namespace {

// A flag byte or a check's result as R0 holds it: `sx` sign-extended (the byte loads and the extension of
// a result's low byte), else as VS.BIN's holders keep it (the byte zero-extended, a result whole).
uint32_t c88_byte(sh2_ctx *c, uint32_t off, bool sx) {
    return sx ? (uint32_t)rds8(c->r[14] + off) : rd8(c->r[14] + off);
}
void c88_result(sh2_ctx *c, bool sx) {
    if (sx) c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
}

}  // namespace

// The reaction checks, none while a reaction is pending: by the check flags (read afresh before each
// test) 0x01 the standing checks, 0x04 the special moves and 0x02 the moves (each of these two ends the
// checks when the low byte of its R0 is not 0), 0x08 the air buttons. With `sx` (the form TVS.BIN's
// copies state) R0 is the pending code, the last check's low byte or the last flag byte read, each
// sign-extended, and flag 0x10 reloads R4; without it R0 = 275 when a reaction is pending, else the
// last check's R0 or the last flag byte.
void eng_c88_checks(sh2_ctx *c, const sh2_reloc *m, bool sx) {
    const sh2_saves &S = vs::SAVES_060C9118;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::REACTION;
    if (sx) {
        c->r[0] = c88_byte(c, c->r[0], sx);
        if (c->r[0] != 0) goto done;
    } else if (rd8(c->r[14] + c->r[0]) != 0) {
        goto done;
    }
    c->r[0] = c88_byte(c, act::CHECKS, sx);
    if (c->r[0] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060C915E), img(m, 0x060C9668u));
    }
    c->r[0] = c88_byte(c, act::CHECKS, sx);
    if (c->r[0] & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060C9514), img(m, 0x060C9676u));
        c88_result(c, sx);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (sx) {
        // Flag 0x10 is tested and only loads the object into R4.
        c->r[0] = c88_byte(c, act::CHECKS, sx);
        if (c->r[0] & 0x10u) c->r[4] = c->r[14];
    }
    c->r[0] = c88_byte(c, act::CHECKS, sx);
    if (c->r[0] & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060C930C), img(m, 0x060C9688u));
        c88_result(c, sx);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    c->r[0] = c88_byte(c, act::CHECKS, sx);
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060C947E), img(m, 0x060C969Cu));
        c88_result(c, sx);
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// 060C964C: the reaction checks in VS.BIN's form.
SH2_BODY(eng_060C964C, vs::F_060C964C)
void eng_060C964C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_c88_checks(c, m, false);
}

// 060C96B0: the motion step: the shake (strength 8, 16 frames) on action 161's frame 4 at timer 3 and
// action 168's frame 3 at timer 7; the own modes 26 to 30, the shared step for the others; then the
// asked-for second pass of the reaction checks.
SH2_BODY(eng_060C96B0, vs::F_060C96B0)
void eng_060C96B0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060C9118;
    push_saves(c, S);
    c->r[14] = c->r[4];
    for (const auto &k : SHAKES)
        if (rd8(c->r[14] + act::ACTION) == k.action && rd8(c->r[14] + act::FRAME) == k.frame &&
            rd16(c->r[14] + act::FRAME_TIMER) == k.timer)
            GCALL_ARGS(c, img(m, vs::F_06070164), img(m, k.ret), bss(m, vs::SHAKE), 8u, 16u);
    {
        uint32_t fn = img(m, SHARED_MODES), ret = img(m, SHARED_RET);
        c->r[0] = rd8(c->r[14] + act::MOTION);
        for (const auto &k : MODES)
            if (c->r[0] == k.mode) fn = img(m, k.fn), ret = img(m, k.ret);
        c->r[4] = c->r[14];
        GCALL(c, fn, ret);
    }
    c->r[0] = act::RERUN;
    if (rd8(c->r[14] + c->r[0]) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060C964C), img(m, 0x060C973Cu));
        c->r[2] = 0;
        b8(c, act::RERUN, c->r[2]);
    }
    pop_saves(c, S);
    RTS(c);
}

// 060C9780: the reaction step: a falling hit (actions 96 to 98, negative x acceleration) with the newly
// pressed 0x0004 gives action 192; then the kinds' own reaction 184 or the shared dispatch, each a jump
// with the frame popped.
SH2_BODY(eng_060C9780, vs::F_060C9780)
void eng_060C9780(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060C9118;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] - 96u <= 2u && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606C23C), img(m, 0x060C97A4u));
    }
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    pop_saves(c, S);
    if (c->r[0] == 184) GJUMP(c, img(m, vs::F_060C8936));
    GJUMP(c, img(m, vs::F_0606A638));
}
