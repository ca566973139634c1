// The model object: a 320-byte task drawn as a small model of quadrilateral faces. Each frame it
// recomputes its scales, runs the step chosen by +263 (21 the ground shockwave, 27 and 28 straight
// flights, 53 the healing area), projects the model's vertices with perspective around the camera and
// draws every face as a four-cornered sprite. A step ends the object by writing 2 into the state;
// it is freed two frames later.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The handler's work area: the shake term, the loop count, the vertex list, the relative height of
// the vertex being projected, then 64 projected vertices (screen X, screen Y, depth).
constexpr uint32_t WORK = 420, W_SHAKE = 0, W_COUNT = 4, W_VERTICES = 8, W_REL_Y = 12, W_BUFFER = 36;
constexpr uint32_t MAX_VERTICES = 64;  // the buffer's size: longer lists stop there
constexpr uint32_t MAX_FACES = 256;

struct model_step {
    uint8_t value;
    uint32_t routine, ret;
};
const model_step STEPS[] = {
    {21, vs::F_0607AF96, 0x0607D306u},
    {27, vs::F_0607BFCC, 0x0607D2B8u},
    {28, vs::F_0607C030, 0x0607D2C2u},
    {53, vs::F_0607C3DC, 0x0607D314u},
};

// The shockwave's three flat boxes (extents in X, height, depth) with the return points of their
// entries into lists 1 and 2.
struct shock_box {
    uint16_t x, y, z;
    uint32_t ret_a, ret_b;
};
const shock_box BOXES[] = {
    {20, 2, 12, 0x0607B07Cu, 0x0607B084u},
    {12, 2, 20, 0x0607B09Eu, 0x0607B0A4u},
    {16, 2, 16, 0x0607B0BEu, 0x0607B0C4u},
};

void release(sh2_ctx *c) {
    c->r[15] += WORK;
    pop_saves(c, vs::SAVES_0607D16C);
    RTS(c);
}

// The draw: display fields, the vertex projection into the work area, then one sprite per face.
// R14 = the object, R8 = the camera, R9 = the face list, R10 = the perspective routine, R13 = the
// vertex buffer.
void draw(sh2_ctx *c, const sh2_reloc *m) {
    if (rd16(c->r[14] + obj::STATE) == 2) return release(c);
    wr16(c->r[14] + 36, ((rd8(c->r[14] + obj::FACING) ^ rd8(c->r[14] + obj::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(c->r[14] + 50, rd16(c->r[14] + obj::COLOUR));
    const uint32_t model = img(m, vs::MODEL_TABLE) + 8 * rd8(c->r[14] + obj::BOX_PATTERN);
    wr32(c->r[15] + W_VERTICES, rd32(model));
    c->r[9] = rd32(model + 4);
    if ((int32_t)rd32(c->r[14] + obj::HEIGHT) >= 0) wr32(c->r[15] + W_SHAKE, rd32(bss(m, vs::SHAKE)));
    c->r[8] = bss(m, vs::CAMERA);
    c->r[10] = img(m, vs::F_060D2054);
    c->r[13] = c->r[15] + W_BUFFER;
    for (wr32(c->r[15] + W_COUNT, 0); rd32(c->r[15] + W_COUNT) < MAX_VERTICES;
         wr32(c->r[15] + W_COUNT, rd32(c->r[15] + W_COUNT) + 1)) {
        const uint32_t n = rd32(c->r[15] + W_COUNT);
        const uint32_t v = rd32(c->r[15] + W_VERTICES) + 6 * n, b = c->r[13] + 6 * n;
        if (rd16(v) == 0x7FFF) break;
        const uint32_t k = (uint32_t)rds16(c->r[14] + obj::SCALE) << 8;
        const uint32_t x =
            rd32(c->r[14] + obj::X) - rd32(c->r[8] + 388) + (rds16(v) + rds8(c->r[14] + obj::NUDGE_X)) * k;
        wr32(c->r[15] + W_REL_Y, rd32(c->r[14] + obj::HEIGHT) -
                                     (rd32(c->r[8] + 392) + rd32(c->r[15] + W_SHAKE)) + rds16(v + 2) * k);
        c->macl = rds16(v + 4) * k;
        wr16(b + 4, (uint32_t)((int32_t)(rd32(c->r[8] + 396) + rd32(c->r[14] + obj::DEPTH) + c->macl) >> 16));
        c->r[4] = x;
        c->r[5] = rds16(b + 4);
        GCALL(c, c->r[10], img(m, 0x0607D3EEu));
        wr16(c->r[13] + 6 * rd32(c->r[15] + W_COUNT), c->r[0] + 160);
        c->r[4] = rd32(c->r[15] + W_REL_Y);
        c->r[5] = rds16(c->r[13] + 6 * rd32(c->r[15] + W_COUNT) + 4);
        GCALL(c, c->r[10], img(m, 0x0607D406u));
        wr16(c->r[13] + 6 * rd32(c->r[15] + W_COUNT) + 2, c->r[0] + 112);
    }
    for (wr32(c->r[15] + W_COUNT, 0); rd32(c->r[15] + W_COUNT) < MAX_FACES;
         wr32(c->r[15] + W_COUNT, rd32(c->r[15] + W_COUNT) + 1)) {
        const uint32_t f = c->r[9] + 6 * rd32(c->r[15] + W_COUNT);
        if (rd8(f) == 0xFF) break;
        wr16(c->r[14] + 24, rd8(f));
        for (uint32_t k = 0; k < 4; ++k) {
            const uint32_t b = c->r[13] + 6 * rd8(f + 1 + k);
            wr16(c->r[14] + 60 + 4 * k, rd16(b));
            wr16(c->r[14] + 62 + 4 * k, rd16(b + 2));
        }
        if (rd16(c->r[14] + 44) != 0) {
            auto depth = [&](uint32_t k) { return rds16(c->r[13] + 6 * rd8(f + 1 + k) + 4); };
            const int32_t sum = (int16_t)(depth(0) + depth(1) + depth(2)) + (int32_t)depth(3);
            c->r[4] = 0x02000000u;
            c->r[5] = (uint32_t)((int32_t)(int16_t)(sum / 4) + 400);
            GCALL(c, c->r[10], img(m, 0x0607D5C0u));
            wr16(c->r[14] + 44, c->r[0]);
        }
        c->r[4] = c->r[14] + obj::DRAW;
        GCALL(c, k0::F_0600FC9C, img(m, 0x0607D5CEu));
    }
    release(c);
}

}  // namespace

// 0607D16C (canonical): the per-frame handler of model object R4. R14 = the object, R11 = 256 and
// R12 = 0 from the scales on. 0607D306 (VS.BIN's) is the draw, the return point of step 21's call,
// entered with the frame and the work area in place.
SH2_BODY(eng_0607D16C, vs::F_0607D16C, vs::F_0607D306)
void eng_0607D16C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0607D306) return draw(c, m);
    push_saves(c, vs::SAVES_0607D16C);
    c->r[15] -= WORK;
    c->r[14] = c->r[4];
    wr32(c->r[15] + W_SHAKE, 0);
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0: {
        if (rd8(k0::STORY_PAUSE) != 0) return release(c);
        c->r[4] = c->r[14] + obj::DRAW;
        GCALL(c, k0::F_06005C82, img(m, 0x0607D1BEu));
        const uint32_t o = c->r[14];
        const uint32_t kind = rd8(o + obj::KIND);
        if (kind == 0 || kind == 1) {
            const uint32_t set = kind == 0 ? bss(m, vs::SPRITES_A) : bss(m, vs::PATTERNS);
            wr32(o + 56, rd32(set));
            wr32(o + 52, kind == 0 ? 0x48000u : 0x68000u);
            wr32(o + obj::ANIM, rd32(set + 4));
            wr32(o + obj::BOXES, rd32(set + 8));
        }
        wr16(o + 24, 0);
        wr16(o + 44, 1);
        wr16(o + 18, 3);
        wr32(o + obj::PARAMS, img(m, vs::OBJECT_PARAMS));
        wr16(o + obj::FRAME_TIMER, 0xFFFF);
        wr8(o + obj::FRAME_LEN, 8);
        wr8(o + obj::FRAME, 0);
        wr8(o + obj::ANIM_END, 0);
        wr8(o + obj::LAST_FRAME, 0);
        wr8(o + obj::NUDGE_X, 0);
        wr8(o + obj::NUDGE_Y, 0);
        wr8(o + obj::CONTACTS, 1);
        wr8(o + obj::BOX_MASK, 0xFF);
        wr32(o + obj::FLOOR, 0);
        wr8(o + obj::SIDE, rd8(o + obj::SAVED_SIDE));
        wr16(o + obj::BASE_COLOUR, rd16(o + obj::COLOUR));
        wr32(o + obj::CONTACT, 0xFFFFFFFFu);
        wr16(o + obj::STATE, 1);
        break;
    }
    case 1: break;
    case 2: wr16(c->r[14] + obj::STATE, 3); return release(c);
    case 3:
        c->r[4] = c->r[14];
        GCALL(c, k0::F_060093FA, img(m, 0x0607D5F2u));
        return release(c);
    default: return release(c);
    }
    c->r[11] = 256;
    c->r[12] = 0;
    c->macl = (uint32_t)(rds16(c->r[14] + obj::STRETCH_X) * rds16(c->r[14] + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0607D272u));
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)(rds16(c->r[14] + obj::STRETCH_Y) * rds16(c->r[14] + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0607D28Au));
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        for (const model_step &s : STEPS) {
            if (s.value != rd8(c->r[14] + obj::STEP)) continue;
            c->r[4] = c->r[14];
            GCALL(c, img(m, s.routine), img(m, s.ret));
            break;
        }
    }
    draw(c, m);
}

// 0607AF96 (canonical): step 21 of model object R4, the ground shockwave: lifetime and fade, growth,
// the hits re-armed every 32 frames, three flat boxes into both box lists, and a piece of debris on
// a ring every 4 frames (a tail call). R14 = the object, R13 = 0, R10 = 2, R11 = 16, R12 = the box
// description; the cosine at stack +0, the sine at +4.
SH2_BODY(eng_0607AF96, vs::F_0607AF96)
void eng_0607AF96(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0607D16C);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[10] = 2;
    c->r[11] = 16;
    wr16(c->r[14] + 44, 0);
    wr16(c->r[14] + obj::LIFE, rd16(c->r[14] + obj::LIFE) - 1);
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 0) {
        wr16(c->r[14] + obj::STATE, c->r[10]);
        goto out;
    }
    if ((int16_t)rd16(c->r[14] + obj::LIFE) < 16) {
        c->r[1] = rds16(c->r[14] + obj::SCALE);
        c->r[0] = c->r[11];
        GCALL(c, k0::F_0601B6A0, img(m, 0x0607AFDEu));
        wr16(c->r[14] + obj::SCALE, rd16(c->r[14] + obj::SCALE) - c->r[0]);
        goto out;
    }
    if ((int16_t)rd16(c->r[14] + obj::COUNTER) > 0) {
        wr16(c->r[14] + obj::SCALE, rd16(c->r[14] + 158) + rd16(c->r[14] + obj::SCALE));
        wr16(c->r[14] + obj::COUNTER, rd16(c->r[14] + obj::COUNTER) - 1);
    }
    c->r[1] = rds16(c->r[14] + obj::LIFE);
    c->r[0] = 32;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0607B024u));
    if (c->r[0] == 0) wr32(c->r[14] + obj::CONTACT, 0xFFFFFFFFu);
    {
        const uint32_t o = c->r[14];
        wr8(o + obj::ATK_REACT, 24);
        wr8(o + obj::ATK_EFFECT, 0);
        wr8(o + obj::ATK_PAUSE, 0);
        wr8(o + obj::ATK_KNOCK, 16);
        wr8(o + obj::ATK_CHIP, 1);
        wr8(o + obj::ATK_CLASS, 10);
        wr8(o + 115, 0);
        wr16(o + obj::ATK_POWER, 6);
        wr16(o + obj::ATK_STUN, 3);
    }
    c->r[12] = bss(m, vs::BOX_DESCRIPTION);
    wr8(c->r[12] + 4, 0);
    for (const shock_box &b : BOXES) {
        wr16(c->r[12] + 6, 0);
        wr16(c->r[12] + 8, 0);
        wr16(c->r[12] + 10, 0);
        wr16(c->r[12] + 12, b.x);
        wr16(c->r[12] + 14, b.y);
        wr16(c->r[12] + 16, b.z);
        c->r[4] = c->r[14];
        c->r[5] = c->r[12];
        GCALL(c, img(m, vs::F_0606F5F0), img(m, b.ret_a));
        c->r[4] = c->r[14];
        c->r[5] = c->r[12];
        GCALL(c, img(m, vs::F_0606F430), img(m, b.ret_b));
    }
    c->r[1] = rds16(c->r[14] + obj::LIFE);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0607B0CEu));
    if (c->r[0] != 0) goto out;
    GCALL(c, k0::F_06012336, img(m, 0x0607B0DCu));
    c->r[4] = c->r[0] & 0x3FFu;
    GCALL(c, k0::F_0601BBBC, img(m, 0x0607B0E4u));
    c->r[4] = c->r[0];
    GCALL(c, k0::F_06009764, img(m, 0x0607B0ECu));
    wr16(c->r[15] + 4, c->r[0]);
    GCALL(c, k0::F_06009772, img(m, 0x0607B0F4u));
    wr16(c->r[15] + 0, c->r[0]);
    GRANDOM_MOD_ABS(c, 24, img(m, 0x0607B0FCu), img(m, 0x0607B104u), img(m, 0x0607B10Au));
    c->r[1] = 0x4000;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0607B112u));
    c->r[9] = (uint32_t)(int32_t)(int16_t)c->r[0];
    c->r[12] = bss(m, vs::SPAWN_REQUEST);
    wr16(c->r[12] + 42, 0x100);
    c->r[1] = rds16(c->r[15] + 4);
    c->r[0] = c->r[9];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0607B128u));
    c->macl = (uint32_t)rds16(c->r[14] + obj::SCALE) * c->r[0];
    wr32(c->r[12] + 4, rd32(c->r[14] + obj::X) + (c->macl << 8));
    wr32(c->r[12] + 8, rd32(c->r[14] + obj::HEIGHT));
    c->r[1] = rds16(c->r[15] + 0);
    c->r[0] = c->r[9];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0607B14Cu));
    c->macl = (uint32_t)rds16(c->r[14] + obj::SCALE) * c->r[0];
    {
        const uint32_t o = c->r[14], q = c->r[12];
        wr32(q + 12, rd32(o + obj::DEPTH) - (c->macl << 8));
        wr8(q + 52, 22);
        wr8(q + 54, 0);
        wr16(q + 50, rd16(o + obj::COLOUR));
        wr8(q + 55, rd8(o + obj::FACING));
        wr16(q + 46, 0);
        c->r[4] = q;
    }
    c->r[15] += 8;
    pop_saves(c, vs::SAVES_0607D16C);
    GJUMP(c, img(m, vs::F_060790F4));
out:
    c->r[15] += 8;
    pop_saves(c, vs::SAVES_0607D16C);
    RTS(c);
}

// 0607C3DC (canonical): step 53 of model object R4, the healing area: lifetime and fade, growth, every
// 16 frames the heal pass over the actor table (10 through each actor's response to class 11,
// clamped to 0..its maximum, for actors inside the square at exactly the area's height), and every 4
// frames a rising sparkle with sound 40 (a tail call). R13 = the object, R12 = 0, R11 = the absolute
// value; in the pass R8 counts the slots, R9 and R10 point at the slot, R14 = its actor. The square's
// half side at stack +0, later the sine at +0 and the cosine at +4; R9 = the radius divisor.
// 0607C524 (VS.BIN's) is the scan's clamp store: R14 = the scanned object, R2 = its limit +244;
// 0607C462 (TVS.BIN's) runs on after the growth, R12 = 0, R13 = the object, the frame built.
SH2_BODY(eng_0607C3DC, vs::F_0607C3DC, vs::F_0607C524, vs::F_0607C462)
void eng_0607C3DC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0607C524) goto clamp;
    if (entry == vs::F_0607C462) goto grown;
    push_saves(c, vs::SAVES_0607D16C);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    c->r[12] = 0;
    c->r[11] = k0::F_0601BBBC;
    wr16(c->r[13] + 44, 0);
    wr16(c->r[13] + obj::LIFE, rd16(c->r[13] + obj::LIFE) - 1);
    if ((int16_t)rd16(c->r[13] + obj::LIFE) < 0) {
        wr16(c->r[13] + obj::STATE, 2);
        goto out;
    }
    if ((int16_t)rd16(c->r[13] + obj::LIFE) < 16) {
        c->r[1] = rds16(c->r[13] + obj::SCALE);
        c->r[0] = 16;
        GCALL(c, k0::F_0601B6A0, img(m, 0x0607C422u));
        wr16(c->r[13] + obj::SCALE, rd16(c->r[13] + obj::SCALE) - c->r[0]);
        goto out;
    }
    if ((int16_t)rd16(c->r[13] + obj::COUNTER) > 0) {
        wr16(c->r[13] + obj::SCALE, rd16(c->r[13] + obj::SCALE) + rd16(c->r[13] + 158));
        wr16(c->r[13] + obj::COUNTER, rd16(c->r[13] + obj::COUNTER) - 1);
    }
grown:
    c->r[11] = k0::F_0601BBBC;
    c->r[1] = rds16(c->r[13] + obj::LIFE);
    c->r[0] = 16;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0607C46Eu));
    if (c->r[0] == 0) {
        c->macl = rds16(c->r[13] + obj::SCALE) * 0x1C00u;
        wr32(c->r[15], c->macl);
        for (c->r[8] = 0; c->r[8] < 32; ++c->r[8]) {
            c->r[9] = c->r[10] = k0::STORY_ACTORS + 4 * c->r[8];
            c->r[14] = rd32(c->r[10]);
            if (c->r[14] == 0 || rd8(c->r[14] + act::SIDE) == 255) continue;
            if ((int16_t)rd16(c->r[14] + act::POINTS) < 0 && rd8(c->r[14] + act::ACTION) >= 96 &&
                rd8(c->r[14] + act::ACTION) <= 159)
                continue;
            c->r[4] = rd32(c->r[13] + obj::X) - rd32(c->r[14] + act::X);
            GCALL(c, c->r[11], img(m, 0x0607C4DEu));
            if ((int32_t)c->r[0] >= (int32_t)rd32(c->r[15])) continue;
            c->r[4] = rd32(c->r[13] + obj::DEPTH) - rd32(c->r[14] + act::DEPTH);
            GCALL(c, c->r[11], img(m, 0x0607C4EEu));
            if ((int32_t)c->r[0] >= (int32_t)rd32(c->r[15])) continue;
            if (rd32(c->r[14] + act::HEIGHT) != rd32(c->r[13] + obj::HEIGHT)) continue;
            c->r[4] = 11;
            c->r[5] = c->r[14];
            c->r[6] = 10;
            GCALL(c, img(m, vs::F_06071098), img(m, 0x0607C50Cu));
            wr16(c->r[14] + act::POINTS, rd16(c->r[14] + act::POINTS) + c->r[0]);
            if ((int16_t)rd16(c->r[14] + act::POINTS) > (int16_t)rd16(c->r[14] + act::POINTS_MAX)) {
                c->r[2] = rds16(c->r[14] + act::POINTS_MAX);
            clamp:
                wr16(c->r[14] + act::POINTS, c->r[2]);
            }
            if ((int16_t)rd16(c->r[14] + act::POINTS) < 0) wr16(c->r[14] + act::POINTS, c->r[12]);
        }
    }
    c->r[1] = rds16(c->r[13] + obj::LIFE);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0607C54Cu));
    if (c->r[0] != 0) goto out;
    GCALL(c, k0::F_06012336, img(m, 0x0607C55Au));
    c->r[4] = c->r[0] & 0x3FFu;
    GCALL(c, c->r[11], img(m, 0x0607C560u));
    c->r[4] = c->r[0];
    GCALL(c, k0::F_06009764, img(m, 0x0607C568u));
    wr16(c->r[15] + 0, c->r[0]);
    GCALL(c, k0::F_06009772, img(m, 0x0607C570u));
    wr16(c->r[15] + 4, c->r[0]);
    GRANDOM_MOD(c, 24, img(m, 0x0607C578u), img(m, 0x0607C580u));
    c->r[4] = c->r[0];
    GCALL(c, c->r[11], img(m, 0x0607C584u));
    c->r[1] = 0x4000;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0607C58Cu));
    c->r[9] = (uint32_t)(int32_t)(int16_t)c->r[0];
    c->r[10] = bss(m, vs::SPAWN_REQUEST);
    wr16(c->r[10] + 42, 0x100);
    c->r[1] = rds16(c->r[15] + 0);
    c->r[0] = c->r[9];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0607C5A0u));
    c->macl = (uint32_t)rds16(c->r[13] + obj::SCALE) * c->r[0];
    wr32(c->r[10] + 4, rd32(c->r[13] + obj::X) + (c->macl << 8));
    wr32(c->r[10] + 8, rd32(c->r[13] + obj::HEIGHT));
    c->r[1] = rds16(c->r[15] + 4);
    c->r[0] = c->r[9];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0607C602u));
    c->macl = (uint32_t)rds16(c->r[13] + obj::SCALE) * c->r[0];
    {
        const uint32_t o = c->r[13], q = c->r[10];
        wr32(q + 12, rd32(o + obj::DEPTH) - (c->macl << 8));
        for (uint32_t off = 16; off <= 28; off += 4) wr32(q + off, c->r[12]);
        wr32(q + 32, 0xFFFFF000u);
        wr32(q + 36, c->r[12]);
        wr8(q + 52, 22);
        wr8(q + 54, 1);
        wr16(q + 50, rd16(o + obj::COLOUR));
        wr8(q + 55, rd8(o + obj::FACING));
        wr16(q + 46, c->r[12]);
        c->r[4] = q;
    }
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x0607C64Au));
    c->r[4] = 40;
    c->r[15] += 8;
    pop_saves(c, vs::SAVES_0607D16C);
    GJUMP(c, k0::F_060082B4);
out:
    c->r[15] += 8;
    pop_saves(c, vs::SAVES_0607D16C);
    RTS(c);
}
