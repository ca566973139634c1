// Placed scenery: the frame of a placed object (set-up, draw scales, hit shake, kind routine, removal
// off screen, registration with its placement task, the draw with a second pass for near depths), the
// frame of a quad-model object that draws a projected model instead, and the debris pieces that
// broken objects throw: their spawner, their handler and their motion step (gravity, one bounce,
// blinking while falling).
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_link.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t OFF_SCREEN = 0x01100000u;  // 272 pixels beyond either screen edge

// The kind routines of the frame by their table value.
struct kind_routine {
    int16_t value;
    uint32_t routine;
};
const kind_routine KINDS[] = {
    {52, vs::F_06071244},  {62, vs::F_060716C0},  {72, vs::F_06071A24},  {82, vs::F_060721F0},
    {92, vs::F_060722AC},  {102, vs::F_06072930}, {112, vs::F_06072E9C}, {122, vs::F_060732E4},
    {132, vs::F_06073920}, {142, vs::F_06073E30}, {152, vs::F_06074204}, {162, vs::F_0607473C},
    {172, vs::F_0607492C}, {182, vs::F_06074B90}, {192, vs::F_06074ED8}, {202, vs::F_06075114},
    {210, vs::F_06075724},
};

// Set-up of the draw record of object o after the kernel's object init (both frames and the debris
// piece write these in this order); the quad-model frame also sets draw job 3.
void draw_setup(const sh2_reloc *m, uint32_t o, uint32_t pattern, bool quad = false) {
    wr32(o + 56, rd32(bss(m, vs::PATTERN_INFO)));
    wr32(o + 52, rd32(bss(m, vs::PATTERN_INFO) + 4));
    if (quad) wr16(o + 18, 3);
    wr16(o + 48, 0x00A0);
    wr16(o + 50, 0x0300u | rd16(o + obj::COLOUR));
    wr16(o + 24, pattern);
    wr16(o + 36, rd8(o + obj::FACING) << 4);
    wr8(o + obj::ANIM_END, 0);
    wr8(o + obj::FRAME, 0);
    wr8(o + obj::FRAME_LEN, 0);
    wr16(o + obj::FRAME_Y, 0);
    wr16(o + obj::FRAME_X, 0);
    wr8(o + 95, 0);
    wr8(o + obj::NUDGE_X, 0);
    wr8(o + obj::NUDGE_Y, 0);
    wr32(o + obj::FLOOR, 0);
}

// The placed objects' own set-up fields after the draw record's.
void object_setup(uint32_t o) {
    wr8(o + obj::CONTACTS, 0);
    wr8(o + obj::BOX_MASK, 0xFF);
    wr8(o + obj::BIT, 31);
    wr8(o + obj::SIDE, 31);
    wr8(o + obj::SAVED_SIDE, 31);
}

// The hit shake of object o: a pending hit on an intact object starts 8 frames (unless running), then
// the X pixel offset alternates +ceil(a/2), -floor(a/2); when the timer has run out the amplitude goes.
void hit_shake(uint32_t o) {
    if (rd8(o + obj::REACTION) != 0 && (int32_t)rds16(o + obj::POINTS) >= 0) {
        if (rd16(o + obj::HOLD) == 0) wr16(o + obj::HOLD, 8);
        wr8(o + obj::REACTION, 0);
    }
    if ((int32_t)rds16(o + obj::HOLD) > 0) {
        const uint32_t t = rd16(o + obj::HOLD) - 1;
        wr16(o + obj::HOLD, t);
        const uint32_t a = rd8(o + 277);
        wr8(o + obj::NUDGE_X, (t & 1) ? a - (a >> 1) : 0u - (a >> 1));
    } else {
        wr8(o + 277, 0);
    }
}

// True when X of object o lies more than 272 pixels beyond the screen edges of the camera.
bool off_screen(const sh2_reloc *m, uint32_t o) {
    const int32_t x = (int32_t)rd32(o + obj::X);
    const uint32_t cam = bss(m, vs::CAMERA);
    return x > (int32_t)(rd32(cam + cam::EDGE_R) + OFF_SCREEN) ||
           x < (int32_t)(rd32(cam + cam::EDGE_L) - OFF_SCREEN);
}

// Registration of identifier +84 of object o with placement task p (0: none). The list ends with the
// task's two records: a full list (109 identifiers) takes no more, so that the registration never
// writes into the task after it.
constexpr uint32_t ID_ROOM = 109;
void register_id(uint32_t o, uint32_t p) {
    if (p == 0) return;
    const uint32_t i = rd8(p + 36);
    if (i >= ID_ROOM) return;
    wr16(p + 38 + 2 * i, rd16(o + obj::FRAME_TIMER));
    wr8(p + 36, i + 1);
}

// The screen test of a placed sprite at screen X, Y (widened by the host's extra width).
bool on_screen(uint32_t o) {
    const int32_t w = sh2_wide_x;
    const int32_t x = rds16(o + 28), y = rds16(o + 30);
    return -64 - w < x && x < 384 + w && -64 - w < y && y < 480;
}

}  // namespace

// 06075E48 (canonical): the frame of placed object R4. R14 = the object, R12 = its placement task as it
// was before the kind routine ran (registered with after the routine and the off-screen test).
SH2_BODY(eng_06075E48, vs::F_06075E48)
void eng_06075E48(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06075E48);
    c->r[14] = c->r[4];
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) goto out;
        c->r[4] = c->r[14] + obj::DRAW;
        GCALL(c, k0::F_06005C82, img(m, 0x06075E64u));
        draw_setup(m, c->r[14], rd8(c->r[14] + obj::BOX_PATTERN));
        object_setup(c->r[14]);
        wr16(c->r[14] + obj::STATE, rd16(c->r[14] + obj::STATE) + 1);
        break;
    case 1: break;
    case 2: wr16(c->r[14] + obj::STATE, rd16(c->r[14] + obj::STATE) + 1); goto out;
    case 3:
        c->r[4] = c->r[14];
        pop_saves(c, vs::SAVES_06075E48);
        GJUMP(c, k0::F_060093FA);
    default: goto out;
    }
    // Running.
    wr8(c->r[14] + obj::SAVED_SIDE, rd8(c->r[14] + obj::SIDE));
    c->r[12] = rd32(c->r[14] + obj::PARENT);
    c->macl = (uint32_t)(rds16(c->r[14] + obj::SCALE) * rds16(c->r[14] + obj::STRETCH_X));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x06075EEAu));
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)(rds16(c->r[14] + obj::SCALE) * rds16(c->r[14] + obj::STRETCH_Y));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x06075EFEu));
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        hit_shake(c->r[14]);
        c->r[1] = rd8(c->r[14] + obj::STEP) - 4;
        if (c->r[1] <= 22) {
            c->r[0] = rds16(img(m, vs::KIND_TABLE) + 2 * c->r[1]);
            const int16_t v = (int16_t)c->r[0];
            if (v != 214) {
                const kind_routine *k = nullptr;
                for (const kind_routine &e : KINDS)
                    if (e.value == v) k = &e;
                if (!k) GJUMP(c, img(m, vs::KIND_BASE) + c->r[0]);
                const uint32_t back = img(m, vs::KIND_BASE) + c->r[0] + 6;  // in the value's call stub
                c->r[4] = c->r[14];
                GCALL(c, img(m, k->routine), back);
            }
        }
        if (off_screen(m, c->r[14])) {
            wr16(c->r[14] + obj::STATE, 2);
            goto out;
        }
        register_id(c->r[14], c->r[12]);
    }
    // The draw.
    if (rd16(c->r[14] + obj::STATE) == 2) goto out;
    c->r[4] = c->r[14] + obj::DRAW;
    c->r[5] = c->r[14] + obj::POS;
    c->r[6] = c->r[14] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606E3B4), img(m, 0x06075FB2u));
    if (!on_screen(c->r[14])) goto out;
    if ((int32_t)rd32(c->r[14] + obj::DEPTH) < -0x00300000) {
        wr16(c->r[14] + 48, 0x01A0);
        c->r[4] = c->r[14] + obj::DRAW;
        GCALL(c, k0::F_0600FC9C, img(m, 0x06075FE6u));
        wr16(c->r[14] + 48, 0x00A0);
        wr16(c->r[14] + 44, 0x00C2);
    }
    c->r[4] = c->r[14] + obj::DRAW;
    GCALL(c, k0::F_0600FC9C, img(m, 0x06075FF8u));
out:
    pop_saves(c, vs::SAVES_06075E48);
    RTS(c);
}

// 060761E0 (canonical): the frame of a quad-model placed object R4. As the frame above, with draw job 3
// and pattern 0 at set-up, only the kind-3 routine, and a model drawn instead of a sprite: up to 64
// points projected into a local array (screen X, screen Y, depth), then up to 256 faces, each one draw
// of the record with its four corners and a depth key from the mean depth. R14 = the object, R13 the
// point or face number, R12 the placement task, R11 the list, R10 the vertical lift, R9 the scale as
// 16.16, R8 the camera; the height and the depth wait in the stack words at +0 and +4, the number
// of points projected at +8.
SH2_BODY(eng_060761E0, vs::F_060761E0)
void eng_060761E0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    constexpr uint32_t LOCALS = 424, POINTS = 40;  // the point array lies at R15 + 40
    push_saves(c, vs::SAVES_060761E0);
    c->r[15] -= LOCALS;
    c->r[14] = c->r[4];
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) goto out;
        c->r[4] = c->r[14] + obj::DRAW;
        GCALL(c, k0::F_06005C82, img(m, 0x06076202u));
        draw_setup(m, c->r[14], 0, true);
        object_setup(c->r[14]);
        wr16(c->r[14] + obj::STATE, rd16(c->r[14] + obj::STATE) + 1);
        break;
    case 1: break;
    case 2: wr16(c->r[14] + obj::STATE, rd16(c->r[14] + obj::STATE) + 1); goto out;
    case 3:
        c->r[4] = c->r[14];
        GCALL(c, k0::F_060093FA, img(m, 0x06076584u));
        goto out;
    default: goto out;
    }
    wr8(c->r[14] + obj::SAVED_SIDE, rd8(c->r[14] + obj::SIDE));
    c->r[12] = rd32(c->r[14] + obj::PARENT);
    c->macl = (uint32_t)(rds16(c->r[14] + obj::SCALE) * rds16(c->r[14] + obj::STRETCH_X));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x06076290u));
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)(rds16(c->r[14] + obj::SCALE) * rds16(c->r[14] + obj::STRETCH_Y));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x060762A4u));
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        hit_shake(c->r[14]);
        if (rd8(c->r[14] + obj::STEP) == 3) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_06071E4C), img(m, 0x0607633Cu));
        }
        if (off_screen(m, c->r[14])) {
            wr16(c->r[14] + obj::STATE, 2);
            goto out;
        }
        register_id(c->r[14], c->r[12]);
    }
    if (rd16(c->r[14] + obj::STATE) == 2) goto out;
    // Points.
    c->r[8] = bss(m, vs::CAMERA);
    c->r[11] = rd32(img(m, vs::MODELS) + 8 * rd8(c->r[14] + obj::BOX_PATTERN));
    c->r[10] = (int32_t)rd32(c->r[14] + obj::HEIGHT) >= 0 ? rd32(bss(m, vs::SHAKE)) : 0u;
    c->r[9] = (uint32_t)rds16(c->r[14] + obj::SCALE) << 8;
    for (c->r[13] = 0; c->r[13] < 64; ++c->r[13]) {
        const uint32_t p = c->r[11] + 6 * c->r[13];
        if (rd16(p) == 0x7FFF) break;
        const uint32_t q = c->r[15] + POINTS + 6 * c->r[13];
        c->macl = c->r[9] * (rds16(p) + rds8(c->r[14] + obj::NUDGE_X));
        const uint32_t xr = rd32(c->r[14] + obj::X) - rd32(c->r[8] + 388) + c->macl;
        c->macl = c->r[9] * rds16(p + 2);
        wr32(c->r[15], rd32(c->r[14] + obj::HEIGHT) - (rd32(c->r[8] + 392) + c->r[10]) + c->macl);
        c->macl = c->r[9] * rds16(p + 4);
        const uint32_t zr =
            (uint32_t)((int32_t)(rd32(c->r[8] + 396) + rd32(c->r[14] + obj::DEPTH) + c->macl) >> 16);
        wr16(q + 4, zr);
        wr32(c->r[15] + 4, zr);
        c->r[4] = xr;
        c->r[5] = zr;
        GCALL(c, img(m, vs::F_060D2054), img(m, 0x0607641Au));
        wr16(c->r[15] + POINTS + 6 * c->r[13], c->r[0] + 160);
        c->r[4] = rd32(c->r[15]);
        c->r[5] = rd32(c->r[15] + 4);
        GCALL(c, img(m, vs::F_060D2054), img(m, 0x06076434u));
        wr16(c->r[15] + POINTS + 6 * c->r[13] + 2, c->r[0] + 112);
    }
    // Faces; a face that names a point the list did not define is skipped.
    wr32(c->r[15] + 8, c->r[13]);
    c->r[11] = rd32(img(m, vs::MODELS) + 8 * rd8(c->r[14] + obj::BOX_PATTERN) + 4);
    for (c->r[13] = 0; c->r[13] < 256; ++c->r[13]) {
        const uint32_t f = c->r[11] + 6 * c->r[13];
        if (rd8(f) == 0xFF) break;
        const uint32_t defined = rd32(c->r[15] + 8);
        if (rd8(f + 1) >= defined || rd8(f + 2) >= defined || rd8(f + 3) >= defined || rd8(f + 4) >= defined)
            continue;
        wr16(c->r[14] + 24, rd8(f));
        int32_t z = 0;
        for (uint32_t k = 0; k < 4; ++k) {
            const uint32_t q = c->r[15] + POINTS + 6 * rd8(f + 1 + k);
            wr16(c->r[14] + 60 + 4 * k, rd16(q));
            wr16(c->r[14] + 62 + 4 * k, rd16(q + 2));
            z += rds16(q + 4);
        }
        c->r[4] = 0x02000000u;
        c->r[5] = (uint32_t)(z / 4 + 400);
        GCALL(c, img(m, vs::F_060D2054), img(m, 0x060764FCu));
        wr16(c->r[14] + 44, c->r[0]);
        c->r[4] = c->r[14] + obj::DRAW;
        GCALL(c, k0::F_0600FC9C, img(m, 0x06076508u));
    }
out:
    c->r[15] += LOCALS;
    pop_saves(c, vs::SAVES_060761E0);
    RTS(c);
}

// 0607116C (canonical): a debris piece from spawn description R4: a two-record task (212 bytes) in slots
// 176 to 527 with the debris handler, its blocks cleared and the description's fields copied. R0 = the
// piece, or 0 when no run is free (then nothing is written). R13 = the description, R14 = the piece.
SH2_BODY(eng_0607116C, vs::F_0607116C)
void eng_0607116C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0607116C);
    c->r[13] = c->r[4];
    c->r[4] = 212;
    GCALL(c, k0::F_060094F4, img(m, 0x06071178u));
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_060767C6);
    GCALL(c, k0::F_06009478, img(m, 0x06071186u));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        c->r[0] = 0;
        pop_saves(c, vs::SAVES_0607116C);
        RTS(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x06071196u));
    c->r[4] = c->r[14] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x060711A0u));
    c->r[4] = c->r[14] + obj::BOXES;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060711AAu));
    c->r[4] = c->r[14] + obj::POS;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060711B4u));
    const uint32_t q = c->r[13], f = c->r[14];
    wr32(f + 124, rd32(q + 4));
    wr32(f + 128, rd32(q + 8));
    wr32(f + 132, rd32(q + 12));
    wr16(f + 164, rd16(q + 42));
    for (uint32_t k = 0; k < 6; ++k) wr32(f + 136 + 4 * k, rd32(q + 16 + 4 * k));
    wr8(f + 108, rd8(q + 52));
    wr8(f + 196, rd8(q + 54));
    wr8(f + 187, rd8(q + 55));
    wr16(f + 174, rd16(q + 46));
    wr32(f + 8, rd32(q));
    c->r[0] = c->r[14];
    pop_saves(c, vs::SAVES_0607116C);
    RTS(c);
}

// 060766B8 (canonical): one motion step of debris piece R4: blinking once it falls or has bounced,
// gravity, X by the flip byte, a second landing while falling ends it, the first one bounces it with
// two thirds of its speeds (the kernel divide, truncated toward zero). R4 is kept.
SH2_BODY(eng_060766B8, vs::F_060766B8)
void eng_060766B8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060766B8);
    const uint32_t f = c->r[4];
    if ((int32_t)rd32(f + 156) > 0 || (int32_t)rd32(f + 140) > 0) {
        const uint32_t n = rd16(f + 180) + 1;
        wr16(f + 180, n);
        wr16(f + 24, (n & 1) ? 0u : rd8(f + 108));
    }
    wr32(f + 140, rd32(f + 140) + rd32(f + 152));
    if (rd8(f + 187) == 0)
        wr32(f + 124, rd32(f + 124) + rd32(f + 136));
    else
        wr32(f + 124, rd32(f + 124) - rd32(f + 136));
    wr32(f + 128, rd32(f + 128) + rd32(f + 140));
    wr32(f + 132, rd32(f + 132) + rd32(f + 144));
    const bool below = (int32_t)rd32(f + 128) > (int32_t)rd32(f + 120);
    const bool falling = (int32_t)rd32(f + 140) > 0;
    if (below && falling && (int32_t)rd32(f + 156) > 0) {
        wr16(f + 2, 2);
    } else if (below && falling) {
        c->r[1] = rd32(c->r[4] + obj::VX);
        c->r[0] = 3;
        GCALL(c, k0::F_0601B6A0, img(m, 0x06076734u));
        wr32(c->r[4] + obj::VX, c->r[0] * 2);
        c->r[1] = 0u - rd32(c->r[4] + obj::VHEIGHT);
        c->r[0] = 3;
        GCALL(c, k0::F_0601B6A0, img(m, 0x06076744u));
        wr32(c->r[4] + obj::VHEIGHT, c->r[0] * 2);
        c->r[1] = rd32(c->r[4] + obj::VDEPTH);
        c->r[0] = 3;
        GCALL(c, k0::F_0601B6A0, img(m, 0x06076754u));
        wr32(c->r[4] + obj::VDEPTH, c->r[0] * 2);
        wr32(c->r[4] + obj::ADEPTH, rd32(c->r[4] + obj::ADEPTH) + 1);
    }
    pop_saves(c, vs::SAVES_060766B8);
    RTS(c);
}

// 060767C6 (canonical): the handler of debris piece R4. Set-up like a placed object's draw record (and
// nothing beyond it), then draw scales, the motion step unless it stands still, removal off screen,
// placement and one draw on the widened screen, entered as a tail jump. R14 = the piece.
SH2_BODY(eng_060767C6, vs::F_060767C6)
void eng_060767C6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060767C6);
    c->r[14] = c->r[4];
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) goto out;
        c->r[4] = c->r[14] + obj::DRAW;
        GCALL(c, k0::F_06005C82, img(m, 0x060767E0u));
        draw_setup(m, c->r[14], rd8(c->r[14] + obj::BOX_PATTERN));
        wr16(c->r[14] + obj::STATE, rd16(c->r[14] + obj::STATE) + 1);
        break;
    case 1: break;
    case 2: wr16(c->r[14] + obj::STATE, rd16(c->r[14] + obj::STATE) + 1); goto out;
    case 3:
        c->r[4] = c->r[14];
        pop_saves(c, vs::SAVES_060767C6);
        GJUMP(c, k0::F_060093FA);
    default: goto out;
    }
    c->macl = (uint32_t)(rds16(c->r[14] + obj::SCALE) * rds16(c->r[14] + obj::STRETCH_X));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x06076856u));
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)(rds16(c->r[14] + obj::SCALE) * rds16(c->r[14] + obj::STRETCH_Y));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0607686Au));
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        if (rd8(c->r[14] + obj::BEHAVIOUR) == 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060766B8), img(m, 0x06076880u));
        }
        if (off_screen(m, c->r[14])) {
            wr16(c->r[14] + obj::STATE, 2);
            goto out;
        }
    }
    if (rd16(c->r[14] + obj::STATE) == 2) goto out;
    c->r[4] = c->r[14] + obj::DRAW;
    c->r[5] = c->r[14] + obj::POS;
    c->r[6] = c->r[14] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606E3B4), img(m, 0x060768BEu));
    if (on_screen(c->r[14])) {
        c->r[4] = c->r[14] + obj::DRAW;
        pop_saves(c, vs::SAVES_060767C6);
        GJUMP(c, k0::F_0600FC9C);
    }
out:
    pop_saves(c, vs::SAVES_060767C6);
    RTS(c);
}
