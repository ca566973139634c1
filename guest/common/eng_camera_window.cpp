// The camera window of marked actors, held by GAME.BIN and VS.BIN at their own addresses: a framing
// list of actor numbers (1-based, 0-ended at +36 of the record handed in R4), a window centred on the
// camera X whose centre and half-width ease toward their targets, shown to the camera as two tracked
// points at the window's edges.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LIST = 36, TARGET_X = 56, STEP_X = 60, STEP_W = 64, CUR_X = 68, CUR_W = 72, TARGET_W = 76;
constexpr uint32_t DEFAULT_STEP_X = 0x00080000u, DEFAULT_STEP_W = 0x00020000u;

// The two tracked points at the window's edges.
void window_points(const sh2_reloc *m, uint32_t r) {
    const uint32_t cam = bss(m, vs::CAMERA);
    wr32(cam + cam::POINT_X, rd32(r + CUR_X) - rd32(r + CUR_W));
    wr32(cam + cam::POINT_X + 4, rd32(r + CUR_W) + rd32(r + CUR_X));
}

}  // namespace

// 06061E40 (canonical): marks the actors whose numbers the framing list at record R4 +36 holds, walked
// in step with the actor table (so only ascending numbers of present actors count, and the first miss
// ends the marking); every present actor gets all box lists and its side copied. A push chain: R14 =
// the mark 1, R5 = the entry's pointer, R7 = its number, R6 = the table, R11 = the list index.
SH2_BODY(eng_06061E40, vs::F_06061E40, vs::F_06061E48, vs::F_06061E4C)
void eng_06061E40(sh2_ctx *c, const sh2_reloc *, uint32_t entry) {
    const int from = entry == vs::F_06061E40 ? 0 : entry == vs::F_06061E48 ? 1 : 2;
    push_saves(c, vs::SAVES_06061E40, from);
    if (from == 0) {
        c->r[14] = 1;
        c->r[5] = k0::STORY_ACTORS;
        c->r[7] = 1;
    }
    if (from <= 1) c->r[6] = c->r[5];
    c->r[11] = 0;
    for (; c->r[5] < k0::STORY_SUBTASKS; c->r[5] += 4, c->r[7] += 1) {
        c->r[1] = rd32(c->r[5]);
        if (c->r[1] == 0) continue;
        wr8(c->r[1] + act::BOX_MASK, 0xFF);
        wr8(c->r[1] + act::SAVED_SIDE, rd8(c->r[1] + act::SIDE));
        if (rd8(c->r[4] + LIST + c->r[11]) == (c->r[7] & 0xFFu)) {
            wr8(c->r[1] + act::CAMERA_MARK, c->r[14]);
            c->r[11] += 1;
        }
    }
    pop_saves(c, vs::SAVES_06061E40);
    RTS(c);
}

// 06061E8E (canonical): opens the window of record R4 on the marked actors: centre = the camera X,
// half-width = half the spread of the camera X and the marked actors' X (toward zero); the marked
// actors' numbers are appended at the list's first 0 bytes and their marks cleared. 06061EA6 continues
// with R12 = R9 = 1 (the number), R5 = R6 = the actor table, R0 = 388, R10 = the camera, R3 = the
// centre step; then R13 = the lowest X, R11 = the highest.
SH2_BODY(eng_06061E8E, vs::F_06061E8E, vs::F_06061EA6)
void eng_06061E8E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06061EA6) goto e1EA6;
    push_saves(c, vs::SAVES_06061E8E);
    c->r[12] = 1;
    c->r[9] = 1;
    c->r[5] = c->r[6] = k0::STORY_ACTORS;
    c->r[0] = cam::X;
    c->r[10] = bss(m, vs::CAMERA);
    c->r[3] = DEFAULT_STEP_X;
e1EA6:
    c->r[2] = rd32(c->r[10] + c->r[0]);
    wr32(c->r[4] + TARGET_X, c->r[2]);
    wr32(c->r[4] + CUR_X, c->r[2]);
    wr32(c->r[4] + STEP_X, c->r[3]);
    wr32(c->r[4] + STEP_W, DEFAULT_STEP_W);
    c->r[13] = c->r[11] = c->r[2];
    for (; c->r[5] < k0::STORY_SUBTASKS; c->r[5] += 4, c->r[9] += c->r[12]) {
        c->r[7] = rd32(c->r[5]);
        if (c->r[7] == 0 || rd8(c->r[7] + act::CAMERA_MARK) == 0) continue;
        c->r[1] = rd32(c->r[7] + act::X);
        if ((int32_t)c->r[1] < (int32_t)c->r[13])
            c->r[13] = c->r[1];
        else if ((int32_t)c->r[1] > (int32_t)c->r[11])
            c->r[11] = c->r[1];
        c->r[2] = c->r[4] + LIST;
        while (rd8(c->r[2]) != 0) ++c->r[2];
        wr8(c->r[2], c->r[9]);
        wr8(c->r[7] + act::CAMERA_MARK, 0);
    }
    c->r[0] = (uint32_t)((int32_t)(c->r[11] - c->r[13]) / 2);
    wr32(c->r[4] + TARGET_W, c->r[0]);
    wr32(c->r[4] + CUR_W, c->r[0]);
    window_points(m, c->r[4]);
    wr32(c->r[10] + 136, 0);
    wr32(c->r[10] + cam::POINT_H, 0);
    wr8(c->r[10] + cam::COUNT, 2);
    pop_saves(c, vs::SAVES_06061E8E);
    RTS(c);
}

// 06061F64 (canonical): the target window of record R4 at once, the camera X on its centre. Leaf; R4
// ends at the camera's second height.
SH2_BODY(eng_06061F64, vs::F_06061F64)
void eng_06061F64(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t cam = bss(m, vs::CAMERA);
    wr32(c->r[4] + CUR_X, rd32(c->r[4] + TARGET_X));
    wr32(cam + cam::X, rd32(c->r[4] + TARGET_X));
    wr32(c->r[4] + CUR_W, rd32(c->r[4] + TARGET_W));
    window_points(m, c->r[4]);
    wr32(cam + 136, 0);
    c->r[4] = cam + cam::POINT_H;
    wr32(c->r[4], 0);
    wr8(cam + cam::COUNT, 2);
    RTS(c);
}

// 06061F9E (canonical): one step of the window of record R4 toward its targets: the centre by +60, the
// half-width by +64, each landing on its target (and its step back to the default) once closer than
// one step. R14 = the record, R13 = the difference.
SH2_BODY(eng_06061F9E, vs::F_06061F9E)
void eng_06061F9E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06061F9E);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + TARGET_X) - rd32(c->r[14] + CUR_X);
    c->r[4] = c->r[13];
    GCALL(c, k0::F_0601BBBC, img(m, 0x06061FB0u));
    if ((int32_t)c->r[0] < (int32_t)rd32(c->r[14] + STEP_X)) {
        wr32(c->r[14] + CUR_X, rd32(c->r[14] + TARGET_X));
        wr32(c->r[14] + STEP_X, DEFAULT_STEP_X);
    } else {
        wr32(c->r[14] + CUR_X, (int32_t)c->r[13] >= 0 ? rd32(c->r[14] + CUR_X) + rd32(c->r[14] + STEP_X)
                                                      : rd32(c->r[14] + CUR_X) - rd32(c->r[14] + STEP_X));
    }
    c->r[13] = rd32(c->r[14] + TARGET_W) - rd32(c->r[14] + CUR_W);
    c->r[4] = c->r[13];
    GCALL(c, k0::F_0601BBBC, img(m, 0x06061FE8u));
    if ((int32_t)c->r[0] < (int32_t)rd32(c->r[14] + STEP_W)) {
        wr32(c->r[14] + CUR_W, rd32(c->r[14] + TARGET_W));
        wr32(c->r[14] + STEP_W, DEFAULT_STEP_W);
    } else {
        wr32(c->r[14] + CUR_W, (int32_t)c->r[13] >= 0 ? rd32(c->r[14] + CUR_W) + rd32(c->r[14] + STEP_W)
                                                      : rd32(c->r[14] + CUR_W) - rd32(c->r[14] + STEP_W));
    }
    window_points(m, c->r[14]);
    wr8(bss(m, vs::CAMERA) + cam::COUNT, 2);
    pop_saves(c, vs::SAVES_06061F9E);
    RTS(c);
}
