// Character kind 64A0's effect object: a display-only 212-byte object that plays one animation of the
// kind's graphics at the place of its request, mirrored by its facing, and frees itself when the
// animation ends. The spawner copies the request; the handler never moves the object and tests no
// collision.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

void leave(sh2_ctx *c, const sh2_saves &s) {
    pop_saves(c, s);
    RTS(c);
}

}  // namespace

// 060C87D8: R4 = the request (the effect request's layout); R0 = a new effect object (212 bytes,
// records 176 to 527) carrying the request's fields, or 0 when no run is free. R13 the request, R14 the
// object.
SH2_BODY(eng_060C87D8, eng::F_060C87D8)
void eng_060C87D8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = eng::SAVES_060C87D8;
    push_saves(c, S);
    c->r[13] = c->r[4];
    GNEW_TASK(c, 212u, 176u, 528u, img(m, eng::F_060C85D8), img(m, 0x060C87ECu), img(m, 0x060C87FAu));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return leave(c, S);
    GCALL_ARGS(c, img(m, eng::F_0606DDF4), img(m, 0x060C8804u), c->r[14]);
    GCALL_ARGS(c, img(m, eng::F_0606DDFC), img(m, 0x060C880Cu), c->r[14] + obj::ANIM);
    GCALL_ARGS(c, img(m, eng::F_0606DE32), img(m, 0x060C8814u), c->r[14] + obj::BOXES);
    GCALL_ARGS(c, img(m, eng::F_0606DE54), img(m, 0x060C881Eu), c->r[14] + obj::POS);
    const uint32_t o = c->r[14], q = c->r[13];
    wr16(o + obj::COLOUR, rd16(q + 50));
    wr32(o + obj::X, rd32(q + 4));
    wr32(o + obj::HEIGHT, rd32(q + 8));
    wr32(o + obj::DEPTH, rd32(q + 12));
    wr16(o + obj::SCALE, rd16(q + 42));
    for (uint32_t i = 0; i < 6; ++i) wr32(o + obj::VX + 4 * i, rd32(q + 16 + 4 * i));
    wr8(o + obj::ANIMATION, rd8(q + 52));
    wr8(o + obj::BEHAVIOUR, rd8(q + 54));
    wr8(o + obj::FACING, rd8(q + 55));
    wr16(o + obj::HEADING, rd16(q + 44));
    wr16(o + obj::DEPTH_BIAS, rd16(q + 46));
    wr32(o + obj::PARENT, rd32(q + 0));
    c->r[0] = o;
    leave(c, S);
}

// 060C85D8: R4 = an effect object. R14 the object, R13 = 0, R12 = 0x100. State 0 waits while the
// display is paused, then sets the drawing up from the kind's graphics and runs state 1 in the same
// call. State 1 scales the sizes, advances the animation unless paused (its end: state 3, nothing
// drawn), decodes the frame, mirrors it for facing bit 0, places the sprite and draws it by a jump when
// it lies on the widened screen (x inside -64 - w .. 384 + w, y inside -64 - w .. 480). State 2 becomes
// 3; state 3 draws pattern 0 and frees the run by a jump; other states do nothing.
SH2_BODY(eng_060C85D8, eng::F_060C85D8)
void eng_060C85D8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = eng::SAVES_060C85D8;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0x100;
    c->r[13] = 0;
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0: {
        if (rd8(eng::PAUSE) != 0) return leave(c, S);
        GCALL_ARGS(c, k0::F_06005C04, img(m, 0x060C8652u), c->r[14] + obj::DRAW);
        const uint32_t o = c->r[14], set = bss(m, eng::GRAPHICS_64A0);
        wr16(o + obj::DRAW_JOB, 1);
        wr32(o + obj::PATTERN_TABLE, rd32(set));
        wr16(o + obj::PATTERN, c->r[13]);
        wr32(o + obj::ANIM, rd32(set + 4));
        wr32(o + obj::BOXES, rd32(set + 8));
        wr16(o + obj::FRAME_TIMER, 0xFFFF);
        wr8(o + obj::FRAME_LEN, 8);
        wr8(o + obj::FRAME, c->r[13]);
        wr8(o + obj::ANIM_END, c->r[13]);
        wr8(o + obj::LAST_FRAME, c->r[13]);
        wr8(o + obj::NUDGE_X, c->r[13]);
        wr8(o + obj::NUDGE_Y, c->r[13]);
        wr16(o + obj::STRETCH_X, c->r[12]);
        wr16(o + obj::STRETCH_Y, c->r[12]);
        wr32(o + obj::FLOOR, c->r[13]);
        wr16(o + obj::STATE, 1);
        break;
    }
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
    GDIVIDE(c, c->macl, c->r[12], img(m, 0x060C86B2u));
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_Y) * (int32_t)rds16(c->r[14] + obj::SCALE));
    GDIVIDE(c, c->macl, c->r[12], img(m, 0x060C86CAu));
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(eng::PAUSE) == 0) {
        GCALL_ARGS(c, img(m, eng::F_0606E766), img(m, 0x060C86D8u), c->r[14] + obj::ANIM);
        if (rd8(c->r[14] + obj::ANIM_END) == 1) {
            wr16(c->r[14] + obj::STATE, 3);
            return leave(c, S);
        }
    }
    GCALL_ARGS(c, img(m, eng::F_0606E7D6), img(m, 0x060C86EEu), c->r[14] + obj::ANIM);
    {
        const uint32_t o = c->r[14];
        if (rd8(o + obj::FACING) & 1) wr16(o + obj::FRAME_X, 0u - rd16(o + obj::FRAME_X));
        wr16(o + obj::FLIP, ((rd8(o + obj::FACING) ^ rd8(o + obj::FRAME_FLIP)) & 0xFFu) << 4);
        wr16(o + obj::PATTERN, rd8(o + obj::FRAME_PATTERN));
    }
    GCALL_ARGS(c, img(m, eng::F_0606E3B4), img(m, 0x060C8732u), c->r[14] + obj::DRAW, c->r[14] + obj::POS,
               c->r[14] + obj::ANIM);
    {
        const uint32_t o = c->r[14];
        wr16(o + obj::DRAW_WORD, rd16(o + obj::COLOUR));
        wr16(o + obj::ANGLE,
             rd8(o + obj::FACING) == 0 ? rd16(o + obj::HEADING) : 0x400u - rd16(o + obj::HEADING));
        // The lower y bound takes the widened value of the x bounds.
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
