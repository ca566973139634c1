// Character D's motion modes 26 to 30: the two dashes with their after-images and their slowing, the two
// ground waves with their screen shakes, and the attached object of action 222 kept above the fighter.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_kind_e.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t OBJECT = 12;    // u32 the attached object of mode 30
constexpr uint32_t COUNTER = 148;  // s32 the dashes' sub-step counter
constexpr uint32_t OBJ_COLOUR = 0x1870u;

// The two dashes: mode 26 (after-images every 6th sub-step) and mode 29 (every 4th, still in frame 0,
// frame 1 cut short by a contact).
struct dash {
    uint32_t every;  // an after-image every this many sub-steps
    bool waits;      // mode 29's frame tests
    uint32_t ret;    // the first return point; the others follow at fixed distances
};
constexpr dash MODE_26{6, false, 0x0609CFF8u};
constexpr dash MODE_29{4, true, 0x0609D336u};

// 0609CFEA / 0609D31A: R14 and PR pushed, R14 = the actor. `at_finish`: from the finish, T = frame >= 2.
void dash_step(sh2_ctx *c, bool at_finish, const dash &d, uint32_t end_to) {
    if (at_finish) goto finish;
    push_saves(c, st231::SAVES_0609962A);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st231::SAVES_0609962A);
        GJUMP(c, end_to);
    }
    if (d.waits) {
        if (rd8(c->r[14] + act::FRAME) == 0) {
            pop_saves(c, st231::SAVES_0609962A);
            RTS(c);
            return;
        }
        if (rd8(c->r[14] + act::FRAME) == 1 && (rd8(c->r[14] + act::CONTACTS) & 0x08u)) {
            wr8(c->r[14] + act::FRAME, 2);
            wr16(c->r[14] + act::FRAME_TIMER, 0);
        }
    }
    GREMAINDER(c, rd32(c->r[14] + COUNTER), d.every, d.ret);
    if (c->r[0] == 0 && (int32_t)rd32(c->r[14] + act::VX) > 0x00020000) {
        wr32(game::SPAWN_REQUEST + 4, rd32(c->r[14] + act::X));
        wr32(game::SPAWN_REQUEST + 8, rd32(c->r[14] + act::HEIGHT));
        wr32(game::SPAWN_REQUEST + 12, rd32(c->r[14] + act::DEPTH));
        wr16(game::SPAWN_REQUEST + 42, rd16(c->r[14] + act::SCALE));
        wr16(game::SPAWN_REQUEST + 46, rd16(c->r[14] + act::DEPTH_BIAS));
        GCALL_ARGS(c, game::F_06078568, d.ret + 0x2Au, game::SPAWN_REQUEST);
    }
    wr32(c->r[14] + COUNTER, rd32(c->r[14] + COUNTER) + 1);
    c->t = rd8(c->r[14] + act::FRAME) >= 2;
finish:
    if (c->t && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GDIVIDE(c, rd32(c->r[14] + act::VX), 3u, d.ret + 0x56u);
        wr32(c->r[14] + act::VX, c->r[0] * 2);
    }
    if (rd8(c->r[14] + act::FACING) == 0)
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
    else
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) - rd32(c->r[14] + act::VX));
    pop_saves(c, st231::SAVES_0609962A);
    RTS(c);
}

// The two ground waves: mode 27 (frame 4, +156 = 64, shake 16) and mode 28 (frame 3, +156 = 32, shake 8).
struct wave {
    uint32_t frame, word, strength, end_to, ret;
};
constexpr wave MODE_27{4, 64, 16, game::F_0606AA36, 0x0609D0EEu};
constexpr wave MODE_28{3, 32, 8, game::F_0606AA00, 0x0609D20Au};

enum wave_entry : uint32_t {
    W28_TIMER = 0x0609D24Cu,
    W28_SCALE = 0x0609D2FAu,
};
enum wave_from { FROM_HEAD, FROM_TIMER, FROM_SCALE };

// R14, R13, PR and MACL pushed, R13 = the actor, R14 = the new wave. FROM_TIMER: from the frame timer's
// test (R0 = its offset); FROM_SCALE: from the wave's scale copy (R0 = 164, R14 = the wave), then the
// shake.
void wave_step(sh2_ctx *c, const wave &w, wave_from from) {
    if (from == FROM_TIMER) goto timer;
    if (from == FROM_SCALE) goto scale;
    push_saves(c, st231::SAVES_0609B958);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st231::SAVES_0609B958);
        GJUMP(c, w.end_to);
    }
    if (rd8(c->r[13] + act::FRAME) != w.frame) goto leave;
    c->r[0] = act::FRAME_TIMER;
timer:
    if (rd16(c->r[13] + c->r[0]) != 0) goto leave;
    GNEW_TASK(c, 320u, 176u, 528u, game::F_0607C074, w.ret, w.ret + 0x0Eu);
    c->r[14] = c->r[0];
    if (c->r[14] != 0) {
        GOBJECT_CLEAR(c, (c)->r[14], 8u, w.ret + 0x18u);
        const uint32_t o = c->r[14], a = c->r[13];
        wr16(o + 182, 32);
        wr8(o + act::KIND, 0);
        wr8(o + act::MOTION, 27);
        wr8(o + act::BOX_PAT, 1);
        wr16(o + act::COLOUR, OBJ_COLOUR);
        wr32(o + act::X,
             rd32(a + act::X) - stage_ke_facing_sign(a) * (uint32_t)rds16(a + act::SCALE_X) * 4096u);
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        for (uint32_t f : {act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT, act::VX}) wr32(o + f, 0);
        wr32(o + act::MOTION_WORD, w.word);
        wr8(o + act::FACING, rd8(a + act::FACING));
        c->r[0] = act::SCALE;
    }
    if (c->r[14] != 0) {
    scale:
        wr16(c->r[14] + c->r[0], rd16(c->r[13] + c->r[0]));
    }
    pop_saves(c, st231::SAVES_0609B958);
    c->r[4] = game::SHAKE;
    c->r[5] = w.strength;
    c->r[6] = 64;
    GJUMP(c, game::F_0606F06C);
leave:
    pop_saves(c, st231::SAVES_0609B958);
    RTS(c);
}

enum attached_entry : uint32_t {
    O_START = 0x0609D430u,
    O_SET_UP = 0x0609D4C8u,
};

}  // namespace

// 0609CFEA: motion mode 26 of actor R4 (R14 and PR pushed), the dash of action 168: to action 18 at its
// end; an after-image every 6th sub-step above 2.0, the counter, then the finish.
// 0609D088: the finish, T = frame 2 or later: two thirds of the speed on a frame's first tick, the move.
SH2_INNER(st231_char_d_dash_168, 0x0609CFEAu, 0x0609D088u)
void st231_char_d_dash_168(sh2_ctx *c, uint32_t e) {
    dash_step(c, e == 0x0609D088u, MODE_26, game::F_0606AA36);
}

// 0609D0CC: motion mode 27 of actor R4 (R14, R13, PR and MACL pushed, R13 = the actor): to action 18
// at its end; on the first tick of frame 4 the ground wave (+156 = 64) and the shake 16 for 64 frames.
SH2_ENTRY void st231_0609D0CC(sh2_ctx *c) {
    wave_step(c, MODE_27, FROM_HEAD);
}

// 0609D1E8: motion mode 28 of actor R4: the same on frame 3 with +156 = 32 and the shake 8, to action 16.
// 0609D24C: at the frame timer's test of frame 3 (R0 = its offset). 0609D2FA: the wave's scale copy
// (R0 = 164, R14 = the wave, R13 = the actor: the registers the body holds there, no other path reaching
// it), then the shake.
SH2_INNER(st231_char_d_wave_216, 0x0609D1E8u, 0x0609D24Cu, 0x0609D2FAu)
void st231_char_d_wave_216(sh2_ctx *c, uint32_t e) {
    wave_step(c, MODE_28, e == W28_TIMER ? FROM_TIMER : e == W28_SCALE ? FROM_SCALE : FROM_HEAD);
}

// 0609D31A: motion mode 29 of actor R4 (R14 and PR pushed), the dashes 218 to 221: to action 16 at
// their end; still in frame 0; frame 1 cut short to frame 2 by a contact; an after-image every 4th
// sub-step above 2.0, the slowing and the move as in mode 26.
SH2_ENTRY void st231_0609D31A(sh2_ctx *c) {
    dash_step(c, false, MODE_29, game::F_0606AA00);
}

// 0609D430: motion mode 30 of actor R4 (R14, R13, PR and MACL pushed, R14 = the actor): to action 16 at
// its end; on the first tick of frame 2 the attached object (kept at +12), then through frame 2 its place
// above and ahead of the fighter, cleared from +12 once it ends.
// 0609D4C8: the object's set-up past its reset: R2 = its colour, R5 = R13 = the object.
SH2_INNER(st231_char_d_attached, 0x0609D430u, 0x0609D4C8u)
void st231_char_d_attached(sh2_ctx *c, uint32_t e) {
    if (e == O_SET_UP) goto set_up;
    push_saves(c, st231::SAVES_0609B958);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st231::SAVES_0609B958);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[14] + act::FRAME) == 2 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320u, 176u, 528u, game::F_0607E040, 0x0609D456u, 0x0609D464u);
        c->r[13] = c->r[0];
        wr32(c->r[14] + OBJECT, c->r[13]);
        if (c->r[13] != 0) {
            GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x0609D46Eu);
            c->r[2] = OBJ_COLOUR;
            c->r[5] = c->r[13];
        set_up:
            const uint32_t o = c->r[5], a = c->r[14];
            wr16(o + act::COLOUR, c->r[2]);
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr16(o + act::DEPTH_BIAS, rds16(a + act::DEPTH_BIAS) - 4);
            wr16(o + act::SCALE, (uint32_t)((int32_t)rds16(a + act::SCALE) / 2));
            wr16(o + act::MODE_TIMER, 64);
            wr16(o + 176, 384);
            wr8(o + 259, rd8(a + 259));
            wr8(o + 261, rd8(a + 261));
            wr32(o + 8, a);
            GCALL_ARGS(c, game::F_0606F434, 0x0609D4F2u, a, o);
        }
    }
    if (rd8(c->r[14] + act::FRAME) == 2 && rd32(c->r[14] + OBJECT) != 0) {
        const uint32_t o = rd32(c->r[14] + OBJECT), a = c->r[14];
        if (rd16(o + tsk::STATE) >= 2) wr32(a + OBJECT, 0);
        wr32(o + act::X,
             rd32(a + act::X) - stage_ke_facing_sign(a) * (uint32_t)rds16(a + act::SCALE_X) * 2048u);
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - 5u * (rd16(a + act::SCALE_Y) * 4096u));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        if ((int32_t)rds16(a + act::FRAME_TIMER) > 7) wr16(o + 176, rd16(o + 176) - 2);
    }
    pop_saves(c, st231::SAVES_0609B958);
    RTS(c);
}
