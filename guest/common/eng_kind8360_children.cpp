// Type 8360's motion modes 29 to 33 (R4 = the actor), each making child objects of 320 bytes among
// records 176 to 527: the two releases of the charge (a flash and six pieces of debris ahead of the actor,
// then a child standing, or moving at 4.0, as far ahead as the charge power +148 at the x scale), the
// child of action 168 (fast or slow by +148), the volley of action 218 (a child every fourth tick of
// frame 4, at a random height, with a flash) and the child of action 217 placed 64.0, 160.0 or 320.0
// ahead by the variant +148. No child, no sound: a full table ends the routine on that tick.
#include <initializer_list>

#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t VAR = act::AX;  // charge power (29, 30), speed flag (31), variant (33)

uint32_t dir(uint32_t a) {  // -1 for facing 0, +1 for facing 1
    return 2u * rds8(a + act::FACING) - 1u;
}
void zero_motion(uint32_t b) {
    for (uint32_t o : {act::MOTION_WORD, act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT}) wr32(b + o, 0);
}
void from_actor(uint32_t a, uint32_t b) {
    wr8(b + act::BIT, rd8(a + act::BIT));
    wr8(b + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
}

// ---- Modes 29 and 30: R14 = the actor, R13 = the spawn request, then the child; [SP] the debris count.
const sh2_saves &SR = vs::SAVES_060BB536;

struct release {
    uint32_t entry;  // the base of the return points
    uint16_t colour;
    uint32_t handler;
    uint16_t life;  // the child's +180
    bool moving;    // x speed 4.0 and the motion longs cleared
    uint32_t copy;  // the return point of the attribute copy
};
constexpr release R29{vs::F_060BB536, 0x1850, vs::F_0607E3FE, 64, false, 0x2C0};
constexpr release R30{vs::F_060BB80C, 0x1840, vs::F_0607ECE6, 32, true, 0x2F0};

void leave_r(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, SR);
    RTS(c);
}

// The child on frame 1's seventeenth tick.
void release_child(sh2_ctx *c, const sh2_reloc *m, const release &v) {
    if (rd8(c->r[14] + act::FRAME) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 16) return leave_r(c);
    const uint32_t e = v.entry;
    GNEW_TASK(c, 320u, 176u, 528u, img(m, v.handler), img(m, e + 0x1E0u), img(m, e + 0x1EEu));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return leave_r(c);
    ENG_RESET_BLOCKS(13, true, img(m, e + 0x1F8u));
    {
        const uint32_t a = c->r[14], b = c->r[13];
        wr16(b + act::COLOUR, v.colour);
        c->macl = rd32(a + VAR) * dir(a) * rds16(a + act::SCALE_X);
        wr32(b + act::X, rd32(a + act::X) - (c->macl << 8));
        wr32(b + act::HEIGHT, 0);
        wr32(b + act::DEPTH, rd32(a + act::DEPTH));
        if (v.moving) {
            wr32(b + act::VX, 0x40000u);
            zero_motion(b);
        }
        wr16(b + act::SCALE, rd16(a + act::SCALE));
        wr16(b + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(b + 176, 0);
        wr16(b + act::MODE_TIMER, v.life);
        wr8(b + act::FACING, rd8(a + act::FACING));
        from_actor(a, b);
        wr32(b + obj::PARENT, a);
    }
    GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, e + v.copy), c->r[14], c->r[13]);
    c->r[15] += 4;
    pop_saves(c, SR);
    c->r[4] = 32;
    GJUMP(c, k0::F_060082B4);
}

void release_mode(sh2_ctx *c, const sh2_reloc *m, const release &v) {
    push_saves(c, SR);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14], e = v.entry;
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[15] += 4;
        pop_saves(c, SR);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    if (rd8(a + act::FRAME) != 1 || rd16(a + act::FRAME_TIMER) != 0) return release_child(c, m, v);
    // The flash, 62.0 ahead and 70.0 up at scale 1.0.
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    {
        const uint32_t q = c->r[13], s = rds16(a + act::SCALE);
        c->macl = dir(a) * s;
        wr32(q + 4, rd32(a + act::X) - c->macl * 0x3E00u);
        wr32(q + 8, rd32(a + act::HEIGHT) - s * 0x4600u);
        wr32(q + 12, rd32(a + act::DEPTH));
        for (uint32_t o = 16; o <= 36; o += 4) wr32(q + o, 0);
        wr16(q + 42, s);
        wr8(q + 52, 17);
        wr8(q + 54, 0);
        wr16(q + 50, v.colour);
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1u);
    }
    GCALL_ARGS(c, img(m, vs::F_060790F4), img(m, e + 0x7Cu), c->r[13]);
    // The debris: x speed (r mod 384 - 192) * s, y speed -(r & 0xFF) * s, y acceleration s * 16.
    wr8(c->r[13] + 52, 22);
    wr8(c->r[13] + 54, 1);
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
    wr32(c->r[15], 6);
    do {
        GRANDOM(c, img(m, e + 0x9Au));
        GBINARY(c, k0::F_0601B86C, c->r[0], 384u, img(m, e + 0xA2u));
        wr32(c->r[13] + 16, (c->r[0] - 192u) * rds16(c->r[14] + act::SCALE));
        GRANDOM(c, img(m, e + 0xAEu));
        wr32(c->r[13] + 20, 0u - (c->r[0] & 0xFFu) * rds16(c->r[14] + act::SCALE));
        wr32(c->r[13] + 32, rds16(c->r[14] + act::SCALE) << 4);
        GCALL_ARGS(c, img(m, vs::F_060790F4), img(m, e + 0xC4u), c->r[13]);
        wr32(c->r[15], rd32(c->r[15]) - 1u);
    } while (rd32(c->r[15]) != 0);
    GCALL_ARGS(c, k0::F_060082B4, img(m, e + 0x150u), 40u);
    release_child(c, m, v);
}

}  // namespace

// Mode 29 (action 160 from the charge with no direction): the standing child, +180 = 64.
SH2_BODY(eng_060BB536, vs::F_060BB536)
void eng_060BB536(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    release_mode(c, m, R29);
}

// Mode 30 (action 160 from the charge with a direction): the child moving at 4.0, +180 = 32.
SH2_BODY(eng_060BB80C, vs::F_060BB80C)
void eng_060BB80C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    release_mode(c, m, R30);
}

namespace {

const sh2_saves &S31 = vs::SAVES_060BBB2C;  // R13 = the actor, R14 = the child
const sh2_saves &S32 = vs::SAVES_060BBCB2;
const sh2_saves &S33 = vs::SAVES_060BBEFC;

void leave(sh2_ctx *c, const sh2_saves &s) {
    pop_saves(c, s);
    RTS(c);
}
void stand(sh2_ctx *c, const sh2_saves &s, uint32_t target) {
    c->r[4] = c->r[13];
    pop_saves(c, s);
    GJUMP(c, target);
}
bool on_tick(uint32_t a, uint32_t frame) {
    return rd8(a + act::FRAME) == frame && rd16(a + act::FRAME_TIMER) == 0;
}

}  // namespace

// Mode 31 (action 168): on frame 2's first tick one child of action 66, 32.0 ahead at three quarters of
// the scale, fast (6.0) or slow (2.0) by the speed flag; action 18 at the end.
SH2_BODY(eng_060BBB2C, vs::F_060BBB2C)
void eng_060BBB2C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S31);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) return stand(c, S31, img(m, vs::F_0606BB2E));
    if (!on_tick(c->r[13], 2)) return leave(c, S31);
    ENG_CREATE_RECORD(14, k0::F_060094F4, 320u, 176u, 528u, k0::F_06009478, img(m, vs::F_0607CB3A),
                      img(m, 0x060BBBA8u));
    if (c->r[14] == 0) return leave(c, S31);
    {
        const uint32_t a = c->r[13], b = c->r[14];
        wr8(b + act::KIND, 0);
        wr8(b + act::ACTION, 66);
        wr8(b + act::MOTION, 6);
        wr16(b + act::COLOUR, 0x1840);
        c->macl = rds16(a + act::SCALE) * dir(a);
        wr32(b + act::X, rd32(a + act::X) - (c->macl << 13));
        wr32(b + act::HEIGHT, rd32(a + act::HEIGHT));
        wr32(b + act::DEPTH, rd32(a + act::DEPTH));
        const bool fast = rd32(a + VAR) != 0;
        wr32(b + act::VX, fast ? 0x60000u : 0x20000u);
        wr8(b + act::FRAME_LEN, fast ? 3 : 6);
        wr16(b + 182, fast ? 8 : 32);
    }
    GDIVIDE(c, rds16(c->r[13] + act::SCALE), 4u, img(m, 0x060BBC56u));
    {
        const uint32_t a = c->r[13], b = c->r[14];
        wr16(b + act::SCALE, c->r[0] * 3u);
        zero_motion(b);
        wr8(b + act::FACING, rd8(a + act::FACING));
        wr16(b + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
        from_actor(a, b);
    }
    leave(c, S31);
}

// Mode 32 (action 218): on ticks 0, 4, ... 28 of frame 4 (the signed remainder of the timer by 4 is 0)
// one child of action 7, 32.0 ahead at the x scale and 8.0 to 55.0 up at the y scale, moving at 4.0,
// with sound 29 and a flash at the child; standing at the end.
SH2_BODY(eng_060BBCB2, vs::F_060BBCB2)
void eng_060BBCB2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S32);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) return stand(c, S32, img(m, vs::F_0606BAF8));
    if (rd8(c->r[13] + act::FRAME) != 4 || (int32_t)rds16(c->r[13] + act::FRAME_TIMER) >= 32)
        return leave(c, S32);
    GREMAINDER(c, rds16(c->r[13] + act::FRAME_TIMER), 4u, img(m, 0x060BBCE8u));
    if (c->r[0] != 0) return leave(c, S32);
    ENG_CREATE_RECORD(14, k0::F_060094F4, 320u, 176u, 528u, k0::F_06009478, img(m, vs::F_0607C6E2),
                      img(m, 0x060BBCF6u));
    if (c->r[14] == 0) return leave(c, S32);
    {
        const uint32_t a = c->r[13], b = c->r[14];
        wr8(b + act::KIND, 1);
        wr8(b + act::ACTION, 7);
        wr8(b + act::MOTION, 4);
        wr16(b + act::COLOUR, 0x40);
        c->macl = rds16(a + act::SCALE_X) * dir(a);
        wr32(b + act::X, rd32(a + act::X) - (c->macl << 13));
    }
    GRANDOM(c, img(m, 0x060BBDC4u));
    GBINARY(c, k0::F_0601B86C, c->r[0], 48u, img(m, 0x060BBDD0u));
    c->r[12] = 0;
    {
        const uint32_t a = c->r[13], b = c->r[14];
        c->macl = rds16(a + act::SCALE_Y) * (c->r[0] + 8u);
        wr32(b + act::HEIGHT, rd32(a + act::HEIGHT) - (c->macl << 8));
        wr32(b + act::DEPTH, rd32(a + act::DEPTH));
        wr32(b + act::VX, 0x40000u);
        zero_motion(b);
        wr8(b + act::FACING, rd8(a + act::FACING));
        wr16(b + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(b + act::SCALE, rd16(a + act::SCALE));
        wr16(b + 182, 48);
        from_actor(a, b);
        wr32(b + obj::PARENT, a);
    }
    GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060BBE3Au), c->r[13], c->r[14]);
    GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060BBE42u), 29u);
    {
        const uint32_t b = c->r[14], q = bss(m, vs::SPAWN_REQUEST);
        wr32(q + 4, rd32(b + act::X));
        wr32(q + 8, rd32(b + act::HEIGHT));
        wr32(q + 12, rd32(b + act::DEPTH));
        for (uint32_t o = 16; o <= 36; o += 4) wr32(q + o, 0);
        wr16(q + 42, rd16(b + act::SCALE));
        wr8(q + 52, 16);
        wr8(q + 54, 0);
        wr16(q + 50, rd16(b + act::COLOUR) | 0x1800u);
        wr8(q + 55, rd8(b + act::FACING));
        wr16(q + 46, rd16(b + act::DEPTH_BIAS));
        c->r[4] = q;
    }
    pop_saves(c, S32);
    GJUMP(c, img(m, vs::F_060790F4));
}

// Mode 33 (action 217): on frame 2's first tick one child of action 70 placed by the variant (0: 64.0,
// 1: 160.0, 2: 320.0 ahead, unscaled; another value leaves its x as the record held it), then sound 31;
// standing at the end.
SH2_BODY(eng_060BBEFC, vs::F_060BBEFC)
void eng_060BBEFC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S33);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) return stand(c, S33, img(m, vs::F_0606BAF8));
    if (!on_tick(c->r[13], 2)) return leave(c, S33);
    ENG_CREATE_RECORD(14, k0::F_060094F4, 320u, 176u, 528u, k0::F_06009478, img(m, vs::F_0607D61C),
                      img(m, 0x060BBF22u));
    if (c->r[14] == 0) return leave(c, S33);
    const uint32_t a = c->r[13], b = c->r[14];
    wr8(b + act::KIND, 0);
    wr8(b + act::ACTION, 70);
    wr8(b + act::MOTION, 20);
    wr16(b + act::COLOUR, 0x50);
    wr32(b + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(b + act::DEPTH, rd32(a + act::DEPTH));
    wr8(b + act::FRAME_LEN, 2);
    static const uint32_t AHEAD[3] = {0x400000u, 0xA00000u, 0x1400000u};
    const uint32_t f = rds8(a + act::FACING);
    for (uint32_t v = 0; v < 3; ++v)
        if (rd32(a + VAR) == v) wr32(b + act::X, rd32(a + act::X) - (f * 2u * AHEAD[v] - AHEAD[v]));
    zero_motion(b);
    wr32(b + act::VX, 0);
    wr8(b + act::FACING, rd8(a + act::FACING));
    wr16(b + act::SCALE, rd16(a + act::SCALE));
    wr16(b + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    from_actor(a, b);
    c->r[4] = 31;
    pop_saves(c, S33);
    GJUMP(c, k0::F_060082B4);
}
