// Kind B's beam (action 220, motion mode 41): in animation frame 3 a beam object on every second tick
// (six times the actor's scale), and while the actor is on screen two camera points bracketing the
// beam's reach (the reach from the new beam's scale, else the actor's), each kept 16.0 inside the screen
// edge on its side; at the animation's end standing. Frame: R14, R13, R12, PR; R13 = the actor, R12 =
// its X, R14 = the beam once spawned. The return points of the calls are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t POINTS = 32;  // the camera's point lists hold 32 each

// One camera point at X x with the actor's height and depth. The guest appends at any count; at 32
// points or more the lists are full and the point is dropped with the count unchanged.
void camera_point(uint32_t x, uint32_t a) {
    const uint32_t cam = game::CAMERA;
    const uint32_t n = rd8(cam + cam::COUNT);
    if (n >= POINTS) return;
    wr32(cam + cam::POINT_X + 4 * n, x);
    wr32(cam + cam::POINT_H + 4 * n, rd32(a + act::HEIGHT));
    wr32(cam + cam::POINT_Z + 4 * n, rd32(a + act::DEPTH));
    wr8(cam + cam::COUNT, n + 1);
}

}  // namespace

// 0609FB8C: the beam of actor R4.
SH2_ENTRY void st242_0609FB8C(sh2_ctx *c) {
    uint32_t *r = c->r;
    const sh2_saves &S = st242::SAVES_0609FB8C;
    push_saves(c, S);
    r[13] = r[4];
    r[14] = r[4];
    if (rd8(r[13] + act::ANIM_END) == 1) {
        r[4] = r[13];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(r[13] + act::FRAME) != 3) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    r[1] = (uint32_t)(int32_t)rds16(r[13] + act::FRAME_TIMER);
    r[0] = 2;
    GCALL(c, k0::F_0601B7A4, 0x0609FBB4u);
    if (r[0] == 0) {
        GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607B5EA, 0x0609FBC2u, 0x0609FBCEu);
        if (r[0] != 0) {
            r[14] = r[0];
            GCALL_ARGS(c, game::F_0606CCFC, 0x0609FBDAu, r[14]);
            GCALL_ARGS(c, game::F_0606CD04, 0x0609FBE4u, r[14] + 76);
            GCALL_ARGS(c, game::F_0606CD3A, 0x0609FBEEu, r[14] + 100);
            GCALL_ARGS(c, game::F_0606CD5C, 0x0609FBF8u, r[14] + 120);
            GCALL_ARGS(c, game::F_0606CDB8, 0x0609FC02u, r[14] + 196);
            const uint32_t a = r[13], o = r[14];
            wr32(o + 8, a);
            wr8(o + obj::KIND, 1);
            wr8(o + act::ACTION, 20);
            wr8(o + act::MOTION, 0);
            wr16(o + obj::COLOUR, 0x1870);
            wr32(o + obj::X, rd32(a + act::X));
            wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT));
            wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
            for (uint32_t f = act::VX; f <= act::MOTION_WORD; f += 4) wr32(o + f, 0);
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr8(o + act::BIT, rd8(a + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 1u);
            int32_t scaled = (int32_t)rds16(a + act::SCALE) * 1536;
            if (scaled < 0) scaled += 255;
            wr16(o + obj::SCALE, (uint32_t)(scaled >> 8));
            GCALL_ARGS(c, game::F_0606F434, 0x0609FC7Eu, r[13], r[14]);
        }
    }
    // The camera points while the actor is on screen.
    r[12] = rd32(r[13] + act::X);
    const uint32_t left = rd32(game::CAMERA + cam::EDGE_L), right = rd32(game::CAMERA + cam::EDGE_R);
    if ((int32_t)left < (int32_t)r[12] && (int32_t)r[12] < (int32_t)right) {
        const uint32_t reach = (uint32_t)((int32_t)rds16(r[14] + act::SCALE) * 0x6000);
        uint32_t far = r[12] + reach;
        if ((int32_t)far >= (int32_t)(right - 0x00100000u)) far = right - 0x00100000u;
        camera_point(far, r[13]);
        uint32_t near = r[12] - reach;
        if ((int32_t)near <= (int32_t)(left + 0x00100000u)) near = left + 0x00100000u;
        camera_point(near, r[13]);
    }
    pop_saves(c, S);
    RTS(c);
}
