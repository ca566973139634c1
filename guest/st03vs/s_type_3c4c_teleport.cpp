// The flying type's teleports: each leaves a sprite effect where the actor stood and puts the actor,
// in action 219, at a point fixed by the camera centre (192.0 to its left, on it, 192.0 to its right).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

// 0609C098: the effect description at the actor R4's place (GAME.BIN's shared description record),
// then the stage's spawner as a tail call (R4 = the description, R3 = the spawner); R0 = its object or 0.
SH2_ENTRY void st03vs_0609C098(sh2_ctx *c) {
    const uint32_t a = c->r[4], d = game::SPAWN_REQUEST;
    wr32(d + 4, rd32(a + act::X));
    wr32(d + 8, rd32(a + act::HEIGHT));
    wr32(d + 12, rd32(a + act::DEPTH));
    for (uint32_t off = 36; off >= 16; off -= 4) wr32(d + off, 0);
    wr16(d + 42, rd16(a + act::SCALE));
    wr8(d + 52, 218);
    wr16(d + 50, rd16(a + act::BASE_COLOUR));
    wr8(d + 55, rd8(a + act::FACING));
    wr16(d + 44, 0);
    wr16(d + 46, rd16(a + act::DEPTH_BIAS) - 1u);
    c->r[4] = d;
    c->r[3] = st03vs::F_0609D1E2;
    GJUMP(c, c->r[3]);
}

namespace {

constexpr uint32_t CAMERA_X = game::CAMERA + cam::X;

// A teleport of actor R4 to the camera centre + dx: reset, action 219 in motion mode 2, the effect left
// behind, then the new X (height and depth kept).
void teleport(sh2_ctx *c, const sh2_saves &saves, uint32_t dx, uint32_t ret) {
    push_saves(c, saves);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, ret, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, ret + 6, c->r[14]);
    wr8(c->r[14] + act::ACTION, 219);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    GCALL_ARGS(c, st03vs::F_0609C098, ret + 20, c->r[14]);
    wr32(c->r[14] + act::X, rd32(CAMERA_X) + dx);
    pop_saves(c, saves);
    RTS(c);
}

}  // namespace

// 0609C0EC: to the camera centre - 192.0.
SH2_ENTRY void st03vs_0609C0EC(sh2_ctx *c) {
    teleport(c, st03vs::SAVES_0609C0EC, 0xFF400000u, 0x0609C0F6u);
}
// 0609C128: to the camera centre.
SH2_ENTRY void st03vs_0609C128(sh2_ctx *c) {
    teleport(c, st03vs::SAVES_0609C128, 0, 0x0609C132u);
}
// 0609C160: to the camera centre + 192.0.
SH2_ENTRY void st03vs_0609C160(sh2_ctx *c) {
    teleport(c, st03vs::SAVES_0609C160, 0x00C00000u, 0x0609C16Au);
}
