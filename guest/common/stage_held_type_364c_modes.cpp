// The own motion modes of the fighter of parameter block 0x0609364C that several stages hold at a shift
// (ST03VS.BIN's own addresses, ST161.BIN's 0xDAC lower): the slides 26 and 29 along the facing at a speed
// that drops to two thirds on the first frame of each later animation step, with a trail every few calls
// while the speed is above 2.0; and the modes 27, 28 and 30 that hold the actor and create an object at
// one animation step (27 and 28 with a screen shake, 30 one kept in the actor's +12 that follows it
// during the step).
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

namespace stg3vs364 {
constexpr uint32_t F_0609D6AC = 0x0609D6ACu;  // motion mode 27 at the object's run call
constexpr uint32_t F_0609D80C = 0x0609D80Cu;  // motion mode 28 at the object's last clearing call
constexpr uint32_t F_0609D870 = 0x0609D870u;  // motion mode 28 at the object's +156
}  // namespace stg3vs364

namespace {

namespace s = stg3vs364;
constexpr uint32_t Q = game::SPAWN_REQUEST;  // the trail's description record
constexpr uint32_t COUNTER = act::AX;        // the mode's call counter
constexpr uint32_t TRAIL_SPEED = 0x00020000u;
const sh2_saves &SL = st03vs::SAVES_0609D56A;

enum slide_from : int { SL_TOP, SL_TRAIL, SL_TEST };

// The slides from the remainder of the counter (R0) on, from the trail test (R1 = the speed, R2 = 2.0),
// or from the test's loads (SL_TEST, the remainder 0). R14 = the actor, the frame pushed. `ret` are the
// return points of the trail and the division.
void slide(sh2_ctx *c, const sh2_reloc *m, int from, uint32_t ret_trail, uint32_t ret_divide) {
    const uint32_t a = c->r[14];
    if (from == SL_TRAIL) goto trail;
    if (from == SL_TEST) goto test;
    if (c->r[0] != 0) goto count;
test:
    c->r[1] = rd32(a + act::VX);
    c->r[2] = TRAIL_SPEED;
trail:
    if ((int32_t)c->r[1] > (int32_t)c->r[2]) {
        wr32(Q + 4, rd32(a + act::X));
        wr32(Q + 8, rd32(a + act::HEIGHT));
        wr32(Q + 12, rd32(a + act::DEPTH));
        wr16(Q + 42, rd16(a + act::SCALE));
        wr16(Q + 46, rd16(a + act::DEPTH_BIAS));
        wr8(Q + 55, rd8(a + act::FACING));
        c->r[4] = Q;
        GCALL(c, game::F_06078568, img(m, ret_trail));
    }
count:
    wr32(a + COUNTER, rd32(a + COUNTER) + 1u);
    if (rd8(a + act::FRAME) >= 2 && rd16(a + act::FRAME_TIMER) == 0) {
        GDIVIDE(c, rd32(a + act::VX), 3, img(m, ret_divide));
        wr32(a + act::VX, c->r[0] << 1);
    }
    c->r[3] = rd32(a + act::VX);
    if (rd8(a + act::FACING) == 0)
        wr32(a + act::X, rd32(a + act::X) + c->r[3]);
    else
        wr32(a + act::X, rd32(a + act::X) - c->r[3]);
    pop_saves(c, SL);
    RTS(c);
}

void mode_26(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, SL);
        GJUMP(c, game::F_0606AA36);
    }
    GREMAINDER(c, rd32(a + COUNTER), 6, img(m, 0x0609D5A4u));
    slide(c, m, SL_TOP, 0x0609D5FCu, 0x0609D61Cu);
}

// Mode 29 with R14 = the actor and R14 pushed (R0 = 88): PR pushed, then the mode.
void mode_29(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, SL, 1);
    const uint32_t a = c->r[14];
    if (rd8(a + c->r[0]) == 1) {
        c->r[4] = a;
        pop_saves(c, SL);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(a + act::FRAME) == 0) {
        pop_saves(c, SL);
        RTS(c);
    }
    if (rd8(a + act::FRAME) == 1 && (rd8(a + act::CONTACTS) & 0x08u)) {
        wr8(a + act::FRAME, 2);
        wr16(a + act::FRAME_TIMER, 0);
    }
    GREMAINDER(c, rd32(a + COUNTER), 4, img(m, 0x0609D8E6u));
    slide(c, m, SL_TOP, 0x0609D93Eu, 0x0609D95Eu);
}

}  // namespace

// 0609D56A (canonical): motion mode 26 of actor R4 (action 168): action 18 at the animation's end, else
// the slide with a trail every sixth call. 0609D5C0: from its trail test (R1 = the speed, R2 = 2.0, R14 =
// the actor, the frame built).
SH2_BODY(stg_0609D56A, st03vs::F_0609D56A, st03vs::F_0609D5C0)
void stg_0609D56A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st03vs::F_0609D5C0) return slide(c, m, SL_TRAIL, 0x0609D5FCu, 0x0609D61Cu);
    push_saves(c, SL);
    c->r[14] = c->r[4];
    mode_26(c, m);
}

// 0609D89A (canonical): motion mode 29 of actor R4 (actions 218 to 221): standing at the animation's end,
// still during step 0, a contact at step 1 skips to step 2, then the slide with a trail every fourth
// call. 0609D8A0: with R14 pushed (R14 = the actor, R0 = 88). 0609D91E: at the trail test's loads, the
// counter's remainder 0 (R14 = the actor, the frame built).
SH2_BODY(stg_0609D89A, st03vs::F_0609D89A, st03vs::F_0609D8A0, st03vs::F_0609D91E)
void stg_0609D89A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st03vs::F_0609D91E) return slide(c, m, SL_TEST, 0x0609D93Eu, 0x0609D95Eu);
    if (entry != st03vs::F_0609D8A0) {
        c->r[0] = act::ANIM_END;
        push(c, c->r[14]);
        c->r[14] = c->r[4];
    }
    mode_29(c, m);
}

namespace {

const sh2_saves &SO = st03vs::SAVES_0609D64C;

// MACL = (2 * facing - 1) * the half width of actor a, a signed 16 x 16 product.
void forward(sh2_ctx *c, uint32_t a) {
    const int16_t side = (int16_t)(2 * (int32_t)rds8(a + act::FACING) - 1);
    c->macl = (uint32_t)((int32_t)side * (int32_t)rds16(a + act::SCALE_X));
}

struct placed_mode {
    uint32_t ending;  // the starter at the animation's end
    uint8_t step;     // the animation step of the object
    uint32_t adepth;  // the object's +156
    uint32_t strength;
    uint32_t ret;  // the return points: the size, the run, the five clearing calls
    uint32_t ret_alloc;
    uint32_t ret_clear[5];
};

constexpr placed_mode MODE_27{game::F_0606AA36,
                              4,
                              64,
                              16,
                              0x0609D686u,
                              0x0609D6B0u,
                              {0x0609D6BCu, 0x0609D6C4u, 0x0609D6CCu, 0x0609D6D6u, 0x0609D6DEu}};
constexpr placed_mode MODE_28{game::F_0606AA00,
                              3,
                              32,
                              8,
                              0x0609D7A2u,
                              0x0609D7AEu,
                              {0x0609D7B8u, 0x0609D7C0u, 0x0609D7C8u, 0x0609D7F2u, 0x0609D810u}};

enum placed_from : int { PL_TOP, PL_ALLOC, PL_CLEARS, PL_LAST_CLEAR, PL_FIELDS, PL_ADEPTH };

// Modes 27 and 28: R13 = the actor, R14 the object. PL_ALLOC joins at the run's call (R0 = the count, R4
// = 176, R5 = 528, R7 = the object's handler), PL_CLEARS at the last two clearing calls (R2 = the motion
// block's clear, R4 = R14 = the object), PL_LAST_CLEAR at the last one (R4 = 196, to which it adds R14),
// PL_FIELDS at the object's X (R0 = 124, R3 = the X, R4 = 0), PL_ADEPTH at its +156 (R0 = 156, R5 = the
// value).
void placed(sh2_ctx *c, const sh2_reloc *m, const placed_mode &pm, int from) {
    uint32_t a = c->r[13];
    switch (from) {
    case PL_ALLOC: goto alloc;
    case PL_CLEARS: goto clears;
    case PL_LAST_CLEAR: goto last_clear;
    case PL_FIELDS: goto fields;
    case PL_ADEPTH: goto adepth;
    default: break;
    }
    push_saves(c, SO);
    c->r[13] = c->r[4];
    a = c->r[13];
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, SO);
        GJUMP(c, pm.ending);
    }
    if (rd8(a + act::FRAME) != pm.step || rd16(a + act::FRAME_TIMER) != 0) {
        pop_saves(c, SO);
        RTS(c);
    }
    GCALL_ARGS(c, k0::F_060094F4, img(m, pm.ret), 320u);
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = game::F_0607C074;
alloc:
    c->r[6] = c->r[0];
    GCALL(c, k0::F_06009478, img(m, pm.ret_alloc));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto shake;
    GCALL_ARGS(c, game::F_0606CCFC, img(m, pm.ret_clear[0]), c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, img(m, pm.ret_clear[1]), c->r[14] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, img(m, pm.ret_clear[2]), c->r[14] + act::BOXES);
    c->r[2] = game::F_0606CD5C;
    c->r[4] = c->r[14];
clears:
    GCALL_ARGS(c, c->r[2], img(m, pm.ret_clear[3]), c->r[14] + act::POS);
    c->r[4] = act::STATUS_OBJ;
last_clear:
    c->r[4] += c->r[14];
    GCALL(c, game::F_0606CDB8, img(m, pm.ret_clear[4]));
    {
        const uint32_t o = c->r[14];
        wr16(o + obj::LIFE, 32);
        wr8(o + obj::KIND, 0);
        wr8(o + obj::STEP, 27);
        wr8(o + obj::BOX_PATTERN, 1);
        wr16(o + obj::COLOUR, 0x1870);
        forward(c, a);
        c->r[3] = rd32(a + act::X) - (c->macl << 12);
        c->r[0] = obj::X;
        c->r[4] = 0;
    }
fields : {
    const uint32_t o = c->r[14];
    wr32(o + c->r[0], c->r[3]);
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT));
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    for (uint32_t f : {obj::AHEIGHT, obj::AX, obj::VDEPTH, obj::VHEIGHT, obj::VX}) wr32(o + f, c->r[4]);
    c->r[0] = obj::ADEPTH;
    c->r[5] = pm.adepth;
}
adepth : {
    const uint32_t o = c->r[14];
    wr32(o + c->r[0], c->r[5]);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::SCALE, rd16(a + act::SCALE));
}
shake:
    c->r[4] = game::SHAKE;
    c->r[5] = pm.strength;
    c->r[6] = 64;
    pop_saves(c, SO);
    GJUMP(c, game::F_0606F06C);
}

}  // namespace

// 0609D64C (canonical): motion mode 27 of actor R4 (action 217): at step 4 the object and a shake of 16;
// 0609D6AC joins at the run's call, 0609D6D2 at the object's last two clearing calls, 0609D718 at its X.
// 0609D768: motion mode 28 (action 216): at step 3 the object and a shake of 8; 0609D80C joins at the
// object's last clearing call, 0609D870 at its +156.
SH2_BODY(stg_0609D64C, st03vs::F_0609D64C, s::F_0609D6AC, st03vs::F_0609D6D2, st03vs::F_0609D718,
         st03vs::F_0609D768, s::F_0609D80C, s::F_0609D870)
void stg_0609D64C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == s::F_0609D6AC) return placed(c, m, MODE_27, PL_ALLOC);
    if (entry == s::F_0609D80C) return placed(c, m, MODE_28, PL_LAST_CLEAR);
    if (entry == s::F_0609D870) return placed(c, m, MODE_28, PL_ADEPTH);
    if (entry == st03vs::F_0609D6D2) return placed(c, m, MODE_27, PL_CLEARS);
    if (entry == st03vs::F_0609D718) return placed(c, m, MODE_27, PL_FIELDS);
    if (entry == st03vs::F_0609D768) return placed(c, m, MODE_28, PL_TOP);
    return placed(c, m, MODE_27, PL_TOP);
}

namespace {

enum kept_from : int { KP_TOP, KP_SCALE, KP_HEIGHT, KP_TIMER, KP_HEADING };

// Mode 30: R14 = the actor, R13 the new object. KP_HEIGHT joins at the kept object's height (R0 = 128,
// R1 = the actor's height, R2 = R3 = its half height, R4 = the object), KP_TIMER at the heading's test
// (T = the timer above 7, R4 = the object), KP_HEADING at its heading's drop (R0 = 176, R4 = the
// object).
void kept(sh2_ctx *c, const sh2_reloc *m, int from) {
    const uint32_t a = c->r[14];
    uint32_t o = c->r[13];
    switch (from) {
    case KP_SCALE: goto scale;
    case KP_HEIGHT: goto height;
    case KP_HEADING: goto heading;
    case KP_TIMER: goto timer;
    default: break;
    }
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, SO);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(a + act::FRAME) == 2 && rd16(a + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 176, 528, game::F_0607E040, img(m, 0x0609D9DEu), img(m, 0x0609D9EAu));
        wr32(a + obj::LINK, c->r[0]);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609D9F8u), c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609DA00u), c->r[13] + act::ANIM);
            GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609DA08u), c->r[13] + act::BOXES);
            GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609DA10u), c->r[13] + act::POS);
            GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x0609DA18u), c->r[13] + act::STATUS_OBJ);
            o = c->r[13];
            wr16(o + obj::COLOUR, 0x1870);
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 4u);
        scale:
            wr16(o + obj::SCALE, (uint32_t)((int32_t)rds16(a + act::SCALE) / 2));
            wr16(o + obj::COUNTER, 64);
            wr16(o + obj::HEADING, 0x0180);
            wr8(o + obj::BIT, rd8(a + act::BIT));
            wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr32(o + obj::PARENT, a);
            GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609DA6Au), a, o);
        }
    }
    if (rd8(a + act::FRAME) != 2 || rd32(a + obj::LINK) == 0) goto leave;
    c->r[4] = rd32(a + obj::LINK);
    if (rd16(c->r[4] + obj::STATE) >= 2) wr32(a + obj::LINK, 0);
    forward(c, a);
    wr32(c->r[4] + obj::X, rd32(a + act::X) - (c->macl << 11));
    c->r[0] = obj::HEIGHT;
    c->r[1] = rd32(a + act::HEIGHT);
    c->r[2] = c->r[3] = (uint32_t)(int32_t)rds16(a + act::SCALE_Y);
height:
    c->r[3] = (c->r[3] << 2) + c->r[2];
    wr32(c->r[4] + c->r[0], c->r[1] - (c->r[3] << 12));
    wr32(c->r[4] + obj::DEPTH, rd32(a + act::DEPTH));
    c->t = (int32_t)rds16(a + act::FRAME_TIMER) > 7;
timer:
    if (!c->t) goto leave;
    c->r[0] = obj::HEADING;
heading:
    wr16(c->r[4] + c->r[0], rd16(c->r[4] + c->r[0]) - 2u);
leave:
    pop_saves(c, SO);
    RTS(c);
}

}  // namespace

// 0609D9B0 (canonical): motion mode 30 of actor R4 (action 222): at step 2, timer 0, the object kept in
// +12; during step 2 the kept object in front of the actor and above it, its heading lowered after timer
// 7. 0609DA5C joins at the new object's scale (R13 = R5 = the object, R0 = 164), 0609DAD0 at the kept
// object's height, 0609DAEC at its heading's test (T = the timer above 7), 0609DAF0 at its heading.
SH2_BODY(stg_0609D9B0, st03vs::F_0609D9B0, st03vs::F_0609DA5C, st03vs::F_0609DAD0, st03vs::F_0609DAEC,
         st03vs::F_0609DAF0)
void stg_0609D9B0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st03vs::F_0609DA5C) return kept(c, m, KP_SCALE);
    if (entry == st03vs::F_0609DAD0) return kept(c, m, KP_HEIGHT);
    if (entry == st03vs::F_0609DAF0) return kept(c, m, KP_HEADING);
    if (entry == st03vs::F_0609DAEC) return kept(c, m, KP_TIMER);
    push_saves(c, SO);
    c->r[14] = c->r[4];
    kept(c, m, KP_TOP);
}
