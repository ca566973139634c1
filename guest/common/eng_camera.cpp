// The camera task of the fighting modes: frames the points of interest registered this frame (aim, zoom,
// height), moves toward the targets by bounded steps, keeps the view inside the stage's limits, derives the
// visible edges at depth 0, and runs the screen shake. Divisions and absolute values are the kernel's
// run-time routines.
#include "guest/common/idioms.h"
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// Camera record fields.
constexpr uint32_t COUNT = 0, XS = 4, ZS = 132, CAM_X = 388, CAM_Y = 392, CAM_Z = 396, LIMIT_L = 400,
                   LIMIT_R = 404, EDGE_L = 408, EDGE_R = 412, ZOOM_MIN = 416, ZOOM_MAX = 418;
// Stack words of the framing.
constexpr uint32_t T_X = 0, T_Y = 4, T_Z = 8, ZOOM_X = 12, S_X = 16, S_Y = 20, S_Z = 24, HALF = 28,
                   LOCALS = 32;

int32_t clamp(int32_t v, int32_t lim) {
    return v > lim ? lim : v < -lim ? -lim : v;
}
uint32_t local(sh2_ctx *c, uint32_t off) {
    return rd32(c->r[15] + off);
}
void set_local(sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(c->r[15] + off, v);
}

// Snaps a value within [0, 1.0) of its target onto it, else moves it by the step.
void approach(uint32_t field, uint32_t target, uint32_t step) {
    uint32_t d = target - rd32(field);
    wr32(field, (d & 0xFFFF0000u) == 0 ? target : rd32(field) + step);
}

// The half width of the view at the camera's depth: the scale of 1.0 there, its inverse, times 160.
#define HALF_WIDTH(c, r1, r2, r3, r4)                                                                        \
    do {                                                                                                     \
        GDIVIDE((c), rd32((c)->r[13] + CAM_Z), 0x10000, (r1));                                               \
        (c)->r[4] = 0x100;                                                                                   \
        (c)->r[5] = (c)->r[0];                                                                               \
        GCALL((c), img(m, vs::F_060D2008), (r2));                                                            \
        GDIVIDE((c), 0x10000, (c)->r[0], (r3));                                                              \
        GDIVIDE((c), (c)->r[0] * 160, 0x100, (r4));                                                          \
        set_local((c), HALF, (c)->r[0] << 16);                                                               \
    } while (0)

}  // namespace

// 06068D1C (canonical): one frame of the camera task R4 (state +2: 0 set-up, 1 running unless paused,
// 2 end). R13 = the camera record, R12/R11 = the X extent, R10/R9 = the depth extent.
SH2_BODY(eng_06068D1C, vs::F_06068D1C)
void eng_06068D1C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    switch (rd16(c->r[4] + 2)) {
    case 0:
        wr16(c->r[4] + 2, 1);
        wr8(bss(m, vs::CAMERA) + COUNT, 0);
        RTS(c);
    case 1:
        if (rd8(k0::STORY_PAUSE) != 0) RTS(c);
        break;
    case 2: GJUMP(c, k0::F_060093FA);
    default: RTS(c);
    }
    push_saves(c, vs::SAVES_06068D1C);
    c->r[15] -= LOCALS;
    c->r[13] = bss(m, vs::CAMERA);
    c->r[12] = c->r[11] = rd32(c->r[13] + XS);
    c->r[10] = c->r[9] = 0;
    for (int32_t i = 0; i < (int32_t)rd8(c->r[13] + COUNT); i = (int16_t)(i + 1)) {
        int32_t x = (int32_t)rd32(c->r[13] + XS + 4 * i), z = (int32_t)rd32(c->r[13] + ZS + 4 * i);
        if (x < (int32_t)c->r[12]) c->r[12] = (uint32_t)x;
        if (x > (int32_t)c->r[11]) c->r[11] = (uint32_t)x;
        if (z < (int32_t)c->r[10]) c->r[10] = (uint32_t)z;
        if (z > (int32_t)c->r[9]) c->r[9] = (uint32_t)z;
    }
    GDIVIDE(c, c->r[12] + c->r[11], 2, img(m, 0x06068D82u));
    set_local(c, T_X, c->r[0]);
    GABS(c, c->r[12] - c->r[11], img(m, 0x06068D8Eu));
    GDIVIDE(c, c->r[0] - 0x00C00000u, 3, img(m, 0x06068D9Au));
    set_local(c, ZOOM_X, c->r[0] << 2);
    GABS(c, c->r[10] - c->r[9], img(m, 0x06068DA6u));
    {
        int32_t zoom_z = (int32_t)((c->r[0] - 0x00400000u) << 1);
        int32_t lo = (int32_t)(rds16(c->r[13] + ZOOM_MIN) << 16),
                hi = (int32_t)(rds16(c->r[13] + ZOOM_MAX) << 16);
        int32_t zoom_x = (int32_t)local(c, ZOOM_X);
        if (zoom_x < lo) zoom_x = lo;
        if (zoom_x > hi) zoom_x = hi;
        if (zoom_z > hi) zoom_z = hi;
        set_local(c, T_Z, (uint32_t)(zoom_x > zoom_z ? zoom_x : zoom_z));
    }
    GDIVIDE(c, 0u - local(c, T_Z), 4, img(m, 0x06068DE6u));
    set_local(c, T_Y, c->r[0] - 0x00600000u);
    GDIVIDE(c, local(c, T_X) - rd32(c->r[13] + CAM_X), 4, img(m, 0x06068DF6u));
    set_local(c, S_X, (uint32_t)clamp((int32_t)c->r[0], 0x00100000));
    GDIVIDE(c, local(c, T_Y) - rd32(c->r[13] + CAM_Y), 4, img(m, 0x06068E12u));
    set_local(c, S_Y, (uint32_t)clamp((int32_t)c->r[0], 0x00100000));
    GDIVIDE(c, local(c, T_Z) - rd32(c->r[13] + CAM_Z), 4, img(m, 0x06068E2Eu));
    set_local(c, S_Z, (uint32_t)clamp((int32_t)c->r[0], 0x00200000));
    approach(c->r[13] + CAM_X, local(c, T_X), local(c, S_X));
    approach(c->r[13] + CAM_Y, local(c, T_Y), local(c, S_Y));
    approach(c->r[13] + CAM_Z, local(c, T_Z), local(c, S_Z));
    if ((int32_t)rd32(c->r[13] + CAM_X) > (int32_t)(rd32(c->r[13] + LIMIT_R) - 0x00A00000u))
        wr32(c->r[13] + CAM_X, rd32(c->r[13] + LIMIT_R) - 0x00A00000u);
    if ((int32_t)rd32(c->r[13] + CAM_X) < (int32_t)(rd32(c->r[13] + LIMIT_L) + 0x00A00000u))
        wr32(c->r[13] + CAM_X, rd32(c->r[13] + LIMIT_L) + 0x00A00000u);
    HALF_WIDTH(c, img(m, 0x06068EA6u), img(m, 0x06068EB0u), img(m, 0x06068EBAu), img(m, 0x06068EC8u));
    wr32(c->r[13] + EDGE_R, rd32(c->r[13] + CAM_X) + local(c, HALF));
    HALF_WIDTH(c, img(m, 0x06068EDEu), img(m, 0x06068EE8u), img(m, 0x06068EF2u), img(m, 0x06068F00u));
    wr32(c->r[13] + EDGE_L, rd32(c->r[13] + CAM_X) - local(c, HALF));
    wr8(c->r[13] + COUNT, 0);

    // The screen shake.
    c->r[14] = bss(m, vs::SHAKE);
    c->r[8] = rd16(c->r[14] + 12);
    if (c->r[8] == 0) {
        wr32(c->r[14], 0);
    } else {
        wr32(c->r[14] + 4, rd32(c->r[14] + 4) - rd32(c->r[14] + 8));
        wr32(c->r[14], (c->r[8] & 1) ? 0u - rd32(c->r[14] + 4) : rd32(c->r[14] + 4));
        c->r[8] = sx16(c->r[8] - 1);
        if ((int32_t)c->r[8] < -256) c->r[8] = 0xFFFFFFFFu;
        wr16(c->r[14] + 12, c->r[8]);
        if ((c->r[8] & 0xFFFFu) == 0) {
            c->r[4] = 43;
            GCALL(c, k0::F_060082B4, img(m, 0x06068F6Cu));
            c->r[4] = 44;
            GCALL(c, k0::F_060082B4, img(m, 0x06068F72u));
            c->r[4] = 45;
            GCALL(c, k0::F_060082B4, img(m, 0x06068F78u));
        }
    }
    c->r[15] += LOCALS;
    pop_saves(c, vs::SAVES_06068D1C);
    RTS(c);
}

#undef HALF_WIDTH
