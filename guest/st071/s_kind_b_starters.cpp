// Kind B's action starters: each resets the action fields and clears the speeds through GAME.BIN, then
// writes the action, the motion mode, the stance and the starting speeds; the low attacks first carry
// their X speed and end in the facing from the held directions.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

namespace {

// {entry, carry first, carry cleared first, action, mode, stance, vx, vh, ax, ah, stores, faces}
constexpr stage_setter RUN{0x0609BBAEu,           false, false, 23, 19, 0, 0x40000u, 0, 0, 0,
                           S_VX | S_VH | S_CARRY, false};
constexpr stage_setter IDLE32{0x0609BC1Eu, false, false, 32, 26, 0, 0x28000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter IDLE11{0x0609BC50u, false, false, 11, 2, 0, 0, 0, 0, 0, S_CARRY, false};
constexpr stage_setter LOW171{0x0609BD40u, true, false, 171, 27, 1, 0x30000u, 0, 0, 0, S_VX, true};
constexpr stage_setter SLIDE{0x0609BD78u, true, false,       169, 28,          0,
                             0x40000u,    0,    0xFFFFC000u, 0,   S_VX | S_AX, true};
constexpr stage_setter SPECIAL{0x0609BDB6u, false, true, 216, 29, 0, 0x80000u, 0, 0, 0, S_VX, false};

// A setter past its reset: the clear through the routine in R2 on R14, then the stores.
void clear_then_store(sh2_ctx *c, const stage_setter &k) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], k.entry + 0x12u);
    stage_set(c, k, true);
}

}  // namespace

// 0609BBAE: action 23, the run at 4.0 (mode 19), no height speed, the carried speed cleared.
SH2_ENTRY void st071_0609BBAE(sh2_ctx *c) {
    stage_set(c, RUN, false);
}
// 0609BBBA: the run past its reset (R2 = the speeds' clear).
SH2_ENTRY void st071_0609BBBA(sh2_ctx *c) {
    clear_then_store(c, RUN);
}

namespace {

// 0609BBE4: action 24, the back hop (mode 21): X speed -4.0, height speed -3.0, gravity 0.25; the
// carried speed kept.
void back_hop(sh2_ctx *c, int pushed) {
    push_saves(c, st071::SAVES_0609BF36, pushed);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609BBEEu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609BBF6u);
    {
        const uint32_t a = c->r[14];
        wr8(a + act::ACTION, 24);
        wr8(a + act::MOTION, 21);
        wr8(a + act::CROUCH, 0);
        wr32(a + act::VX, 0xFFFC0000u);
        wr32(a + act::VHEIGHT, 0xFFFD0000u);
        wr32(a + act::AHEIGHT, 0x00004000u);
    }
    pop_saves(c, st071::SAVES_0609BF36);
    RTS(c);
}

}  // namespace

SH2_ENTRY void st071_0609BBE4(sh2_ctx *c) {
    back_hop(c, 0);
}
// 0609BBE6: the back hop from its second instruction, R14 pushed by the caller.
SH2_ENTRY void st071_0609BBE6(sh2_ctx *c) {
    back_hop(c, 1);
}

// 0609BC1E: action 32, an idle variation moving at 2.5 (mode 26).
SH2_ENTRY void st071_0609BC1E(sh2_ctx *c) {
    stage_set(c, IDLE32, false);
}
// 0609BC50: action 11, an idle variation in place (mode 2).
SH2_ENTRY void st071_0609BC50(sh2_ctx *c) {
    stage_set(c, IDLE11, false);
}
// 0609BC5C: action 11 past its reset (R2 = the speeds' clear).
SH2_ENTRY void st071_0609BC5C(sh2_ctx *c) {
    clear_then_store(c, IDLE11);
}

void st071_0609BC8E(sh2_ctx *c);

// 0609BC7C: action 64, the walk-in (mode 2), through the common tail with R3 = the action.
SH2_ENTRY void st071_0609BC7C(sh2_ctx *c) {
    push_saves(c, st071::SAVES_0609BF36);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609BC86u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609BC8Eu);
    c->r[3] = 64;
    st071_0609BC8E(c);
}
// 0609BC8E: the starters' common tail (R14 = the actor, R3 = the action): mode 2, stance 0, the
// carried speed 0; PR and R14 popped.
SH2_ENTRY void st071_0609BC8E(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, c->r[3]);
    wr8(a + act::MOTION, 2);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    pop_saves(c, st071::SAVES_0609BF36);
    RTS(c);
}

namespace {

// Action 184's stores past the action byte (R14 = the actor, R2 = the motion mode): back on the floor,
// stance 0, the carried speed 0.
void floor_stores(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + act::MOTION, c->r[2]);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    pop_saves(c, st071::SAVES_0609BF36);
    RTS(c);
}

}  // namespace

// 0609BCA8: action 184, back on the floor (mode 2).
SH2_ENTRY void st071_0609BCA8(sh2_ctx *c) {
    push_saves(c, st071::SAVES_0609BF36);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609BCB2u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609BCBAu);
    wr8(c->r[14] + act::ACTION, 184);
    c->r[2] = 2;
    floor_stores(c);
}
// 0609BCC0: action 184's stores past the action byte.
SH2_ENTRY void st071_0609BCC0(sh2_ctx *c) {
    floor_stores(c);
}

namespace {

// Action 168's stores (R14 = the actor, R0 = the action's offset, R2 = the action, R3 = the mode):
// the low stance, X speed 3.5, then the facing from the held directions.
void low168_stores(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + c->r[0], c->r[2]);
    wr8(a + act::MOTION, c->r[3]);
    wr8(a + act::CROUCH, 1);
    wr32(a + act::VX, 0x38000u);
    c->r[4] = a;
    pop_saves(c, st071::SAVES_0609BF36);
    GJUMP(c, game::F_0606C66E);
}

}  // namespace

// 0609BD08: action 168, the low attack at 3.5 (mode 27), its X speed carried first.
SH2_ENTRY void st071_0609BD08(sh2_ctx *c) {
    push_saves(c, st071::SAVES_0609BF36);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, 0x0609BD12u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609BD1Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609BD22u);
    c->r[0] = act::ACTION;
    c->r[2] = 168;
    c->r[3] = 27;
    low168_stores(c);
}
// 0609BD24: action 168's stores.
SH2_ENTRY void st071_0609BD24(sh2_ctx *c) {
    low168_stores(c);
}

// 0609BD40: action 171, the low attack at 3.0 (mode 27).
SH2_ENTRY void st071_0609BD40(sh2_ctx *c) {
    stage_set(c, LOW171, false);
}

// 0609BD78: action 169, the slide at 4.0 slowing by 0.25 (mode 28); 0609BD7C past its pushes.
SH2_ENTRY void st071_0609BD78(sh2_ctx *c) {
    stage_set(c, SLIDE, false);
}
SH2_ENTRY void st071_0609BD7C(sh2_ctx *c) {
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C62E, 0x0609BD82u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609BD8Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609BD92u);
    stage_set(c, SLIDE, true);
}

// 0609BDB4: the slide's last pop (R14), then on into the special below.
SH2_ENTRY void st071_0609BDB4(sh2_ctx *c) {
    pop_saves(c, st071::SAVES_0609BDB4);
    stage_set(c, SPECIAL, false);
}
// 0609BDB6: action 216, the special at 8.0 (mode 29), the carried speed cleared before the resets.
SH2_ENTRY void st071_0609BDB6(sh2_ctx *c) {
    stage_set(c, SPECIAL, false);
}
// 0609BDEA: the special's last pop (R14), then on into motion mode 26.
SH2_ENTRY void st071_0609BDEA(sh2_ctx *c) {
    pop_saves(c, st071::SAVES_0609BDB4);
    GJUMP(c, st071::F_0609BDEC);
}
