// Character kind 64A0's effect object: a display-only 212-byte object that plays one animation of the
// kind's graphics at the place of its request, mirrored by its facing, and frees itself when the
// animation ends. The spawner copies the request; the handler never moves the object and tests no
// collision.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace eng {
// The handler's state-0 set-up with its frame pushed (R4 = the object, R2 = 06005C04, R12 = 0x100, R13 = 0).
constexpr uint32_t F_060C8648 = 0x060C8648u;
// The handler's frame work with its frame pushed (R0 = 172, R12 = 0x100), past the first scale's store.
constexpr uint32_t F_060C86B2 = 0x060C86B2u;
}  // namespace eng

namespace {

void leave(sh2_ctx *c, const sh2_saves &s) {
    pop_saves(c, s);
    RTS(c);
}

}  // namespace

// 060C87D8: R4 = the request (the effect request's layout); R0 = a new effect object (212 bytes,
// records 176 to 527) carrying the request's fields, or 0 when no run is free. R13 the request, R14 the
// object. 060C883C enters at the scale's store (R0 = 164, R3 = the request's +42), 060C8854 at the
// fourth speed's (R0 = 148, R3 = the request's +28).
SH2_BODY(eng_060C87D8, vs::F_060C87D8, vs::F_060C883C, vs::F_060C8854)
void eng_060C87D8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_060C87D8;
    if (entry == vs::F_060C883C) goto scale;
    if (entry == vs::F_060C8854) goto fourth_speed;
    push_saves(c, S);
    c->r[13] = c->r[4];
    GNEW_TASK(c, 212u, 176u, 528u, img(m, vs::F_060C85D8), img(m, 0x060C87ECu), img(m, 0x060C87FAu));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return leave(c, S);
    GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x060C8804u), c->r[14]);
    GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x060C880Cu), c->r[14] + obj::ANIM);
    GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060C8814u), c->r[14] + obj::BOXES);
    GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x060C881Eu), c->r[14] + obj::POS);
    wr16(c->r[14] + obj::COLOUR, rd16(c->r[13] + 50));
    wr32(c->r[14] + obj::X, rd32(c->r[13] + 4));
    wr32(c->r[14] + obj::HEIGHT, rd32(c->r[13] + 8));
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[13] + 12));
    c->r[0] = obj::SCALE;
    c->r[3] = (uint32_t)rds16(c->r[13] + 42);
scale:
    wr16(c->r[14] + c->r[0], c->r[3]);
    for (uint32_t i = 0; i < 3; ++i) wr32(c->r[14] + obj::VX + 4 * i, rd32(c->r[13] + 16 + 4 * i));
    c->r[0] = obj::VX + 12;
    c->r[3] = rd32(c->r[13] + 28);
fourth_speed:
    wr32(c->r[14] + c->r[0], c->r[3]);
    wr32(c->r[14] + obj::VX + 16, rd32(c->r[13] + 32));
    wr32(c->r[14] + obj::VX + 20, rd32(c->r[13] + 36));
    wr8(c->r[14] + obj::ANIMATION, rd8(c->r[13] + 52));
    wr8(c->r[14] + obj::BEHAVIOUR, rd8(c->r[13] + 54));
    wr8(c->r[14] + obj::FACING, rd8(c->r[13] + 55));
    wr16(c->r[14] + obj::HEADING, rd16(c->r[13] + 44));
    wr16(c->r[14] + obj::DEPTH_BIAS, rd16(c->r[13] + 46));
    wr32(c->r[14] + obj::PARENT, rd32(c->r[13] + 0));
    c->r[0] = c->r[14];
    leave(c, S);
}

// 060C85D8: R4 = an effect object. R14 the object, R13 = 0, R12 = 0x100. State 0 waits while the
// display is paused, then sets the drawing up from the kind's graphics and runs state 1 in the same
// call. State 1 scales the sizes, advances the animation unless paused (its end: state 3, nothing
// drawn), decodes the frame, mirrors it for facing bit 0, places the sprite and draws it by a jump when
// it lies on the widened screen (x inside -64 - w .. 384 + w, y inside -64 - w .. 480). State 2 becomes
// 3; state 3 draws pattern 0 and frees the run by a jump; other states do nothing.
// Inner entries, with R14 the object, R13 = 0 and R12 = 0x100 where the set-up runs: 060C85E2 with the
// first four saves pushed (MACL follows); then inside the frame 060C864E past the draw record's
// initialisation (R4 the graphics), 060C8670 at the frame length's store (R0 = 92, R2 = 8), 060C868A at
// the stretches' (R0 = 170), 060C86D4 at the animation step (R3 the step, R4 the object), 060C8706 at the
// flip bits (R0 = 93, R3 the facing, R5 = R6 the object) and 060C8746 at the screen test. 060C8648: state
// 0's set-up from its pause test (a read only), the object taken from R4; 060C86B2: the frame work from
// the second scale, after the first scale's division and store (which return before it).
SH2_BODY(eng_060C85D8, vs::F_060C85D8, vs::F_060C85E2, eng::F_060C8648, vs::F_060C864E, vs::F_060C8670,
         vs::F_060C868A, eng::F_060C86B2, vs::F_060C86D4, vs::F_060C8706, vs::F_060C8746)
void eng_060C85D8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_060C85D8;
    if (entry == eng::F_060C8648) {
        c->r[14] = c->r[4];
        goto setup;
    }
    if (entry == eng::F_060C86B2) goto frame_work;
    if (entry == vs::F_060C864E) goto drawing_set;
    if (entry == vs::F_060C8670) goto frame_length;
    if (entry == vs::F_060C868A) goto stretches;
    if (entry == vs::F_060C86D4) goto advance;
    if (entry == vs::F_060C8706) goto flip_bits;
    if (entry == vs::F_060C8746) goto screen_test;
    if (entry == vs::F_060C85E2) {
        push_saves(c, S, 4);
    } else {
        push_saves(c, S);
        c->r[14] = c->r[4];
    }
    c->r[12] = 0x100;
    c->r[13] = 0;
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0:
    setup:
        if (rd8(k0::STORY_PAUSE) != 0) return leave(c, S);
        GCALL_ARGS(c, k0::F_06005C04, img(m, 0x060C8652u), c->r[14] + obj::DRAW);
        c->r[4] = bss(m, vs::KIND_C64A0_GRAPHICS);
    drawing_set:
        wr16(c->r[14] + obj::DRAW_JOB, 1);
        wr32(c->r[14] + obj::PATTERN_TABLE, rd32(c->r[4]));
        wr16(c->r[14] + obj::PATTERN, c->r[13]);
        wr32(c->r[14] + obj::ANIM, rd32(c->r[4] + 4));
        wr32(c->r[14] + obj::BOXES, rd32(c->r[4] + 8));
        wr16(c->r[14] + obj::FRAME_TIMER, 0xFFFF);
        c->r[0] = obj::FRAME_LEN;
        c->r[2] = 8;
    frame_length:
        wr8(c->r[14] + c->r[0], c->r[2]);
        wr8(c->r[14] + obj::FRAME, c->r[13]);
        wr8(c->r[14] + obj::ANIM_END, c->r[13]);
        wr8(c->r[14] + obj::LAST_FRAME, c->r[13]);
        wr8(c->r[14] + obj::NUDGE_X, c->r[13]);
        wr8(c->r[14] + obj::NUDGE_Y, c->r[13]);
        c->r[0] = obj::STRETCH_X;
    stretches:
        wr16(c->r[14] + c->r[0], c->r[12]);
        wr16(c->r[14] + obj::STRETCH_Y, c->r[12]);
        wr32(c->r[14] + obj::FLOOR, c->r[13]);
        wr16(c->r[14] + obj::STATE, 1);
        break;
    case 1: break;
    case 2: wr16(c->r[14] + obj::STATE, 3); return leave(c, S);
    case 3:
        wr16(c->r[14] + obj::PATTERN, c->r[13]);
        GCALL_ARGS(c, k0::F_0600F0A8, img(m, 0x060C87BCu), c->r[14] + obj::DRAW);
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return leave(c, S);
    }
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_X) * (int32_t)rds16(c->r[14] + obj::SCALE));
    GDIVIDE(c, c->macl, c->r[12], img(m, 0x060C86ACu));
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
frame_work:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_Y) * (int32_t)rds16(c->r[14] + obj::SCALE));
    GDIVIDE(c, c->macl, c->r[12], img(m, 0x060C86CAu));
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        c->r[3] = img(m, vs::F_0606E766);
        c->r[4] = c->r[14];
    advance:
        GCALL_ARGS(c, c->r[3], img(m, 0x060C86D8u), c->r[4] + obj::ANIM);
        if (rd8(c->r[14] + obj::ANIM_END) == 1) {
            wr16(c->r[14] + obj::STATE, 3);
            return leave(c, S);
        }
    }
    GCALL_ARGS(c, img(m, vs::F_0606E7D6), img(m, 0x060C86EEu), c->r[14] + obj::ANIM);
    if (rd8(c->r[14] + obj::FACING) & 1) wr16(c->r[14] + obj::FRAME_X, 0u - rd16(c->r[14] + obj::FRAME_X));
    c->r[0] = obj::FRAME_FLIP;
    c->r[3] = (uint32_t)rds8(c->r[14] + obj::FACING);
    c->r[5] = c->r[6] = c->r[14];
flip_bits:
    wr16(c->r[6] + obj::FLIP, ((rd8(c->r[5] + c->r[0]) ^ c->r[3]) & 0xFFu) << 4);
    wr16(c->r[14] + obj::PATTERN, rd8(c->r[14] + obj::FRAME_PATTERN));
    GCALL_ARGS(c, img(m, vs::F_0606E3B4), img(m, 0x060C8732u), c->r[14] + obj::DRAW, c->r[14] + obj::POS,
               c->r[14] + obj::ANIM);
    wr16(c->r[14] + obj::DRAW_WORD, rd16(c->r[14] + obj::COLOUR));
    wr16(c->r[14] + obj::ANGLE, rd8(c->r[14] + obj::FACING) == 0 ? rd16(c->r[14] + obj::HEADING)
                                                                 : 0x400u - rd16(c->r[14] + obj::HEADING));
screen_test : {
    // The lower y bound takes the widened value of the x bounds.
    const uint32_t o = c->r[14];
    const int32_t x = rds16(o + obj::SCREEN_X), y = rds16(o + obj::SCREEN_Y), w = sh2_wide_x;
    if (x > -64 - w && x < 384 + w && y > -64 - w && y < 480) {
        c->r[4] = o + obj::DRAW;
        pop_saves(c, S);
        GJUMP(c, k0::F_0600F0A8);
        return;
    }
}
    leave(c, S);
}
