// Kind B's own action setters, R4 = the actor: the action fields reset and the motion longs cleared
// through GAME.BIN, then the action, the motion mode, the stance and the action's speeds (action 168
// carries the X speed first and takes its facing from the held direction). R14 and PR pushed; R14 = the
// actor. Actions 171, 169 and 216 are held from guest/common. The return points of the calls are chosen
// inside each routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves S = st211::SAVES_0609AC0E;

struct setter {
    uint8_t action, mode;
    uint32_t vx;
    bool sets_vheight;
    uint32_t vheight, aheight;
    bool carry_cleared;
};

// The resets (returning at `ret` and `ret` + 8), then the fields.
void start(sh2_ctx *c, const setter &k, uint32_t ret) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, ret, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, ret + 8, c->r[14]);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.mode);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, k.vx);
    if (k.sets_vheight) wr32(a + act::VHEIGHT, k.vheight);
    if (k.aheight) wr32(a + act::AHEIGHT, k.aheight);
    if (k.carry_cleared) wr32(a + act::CARRY, 0);
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609E5DE: action 23, the dash (mode 20, 4.0).
SH2_ENTRY void st211_0609E5DE(sh2_ctx *c) {
    start(c, {23, 20, 0x00040000u, true, 0, 0, true}, 0x0609E5EAu);
}

// 0609E614: action 24, the hop back (mode 21, -4.0 and -3.0 up, 0.25 down per frame).
SH2_ENTRY void st211_0609E614(sh2_ctx *c) {
    start(c, {24, 21, 0xFFFC0000u, true, 0xFFFD0000u, 0x00004000u, false}, 0x0609E620u);
}

// 0609E64E: action 32, the random dash (mode 26, 2.5).
SH2_ENTRY void st211_0609E64E(sh2_ctx *c) {
    start(c, {32, 26, 0x00028000u, false, 0, 0, true}, 0x0609E65Au);
}

// 0609E680: reaction 184, the landing (mode 2) on the floor, no carried speed.
SH2_ENTRY void st211_0609E680(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609E68Cu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609E694u, c->r[14]);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 184);
    wr8(a + act::MOTION, 2);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr32(a + act::CARRY, 0);
    pop_saves(c, S);
    RTS(c);
}

// 0609E6B4: action 168 (mode 27, crouched, 3.5), the X speed carried first, the facing last.
SH2_ENTRY void st211_0609E6B4(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C62E, 0x0609E6C0u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609E6C8u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609E6D0u, c->r[14]);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 168);
    wr8(a + act::MOTION, 27);
    wr8(a + act::CROUCH, 1);
    wr32(a + act::VX, 0x00038000u);
    c->r[4] = a;
    pop_saves(c, S);
    GJUMP(c, game::F_0606C66E);
}
