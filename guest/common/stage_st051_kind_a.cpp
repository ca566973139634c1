// Routines of ST051.BIN's kind A that other stages (ST05VS.BIN, ST161.BIN) hold with the same code, each
// under its model's name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

void st051_0609DAD0(sh2_ctx *c);

namespace {

// The movement check's end: R14 popped, then the jump to the setter `to` (which returns to the caller)
// or, with none, the return.
void movement_leave(sh2_ctx *c, uint32_t to) {
    pop_saves(c, st051::SAVES_0609DB6C);
    if (to != 0) {
        GJUMP(c, to);
        return;
    }
    RTS(c);
}

// The movement check from its rise test on (T = the stance is crouched; R14 = the action, R5 = the
// held word, R6 = the facing): rising, walking from standing (action 16 or 1), standing from walking.
void movement_from_rise(sh2_ctx *c) {
    const uint32_t a = c->r[4], action = c->r[14], held = c->r[5], facing = c->r[6];
    if (c->t && (held & 0x20u) == 0) return movement_leave(c, game::F_0606AA84);
    if ((action == 16 || action == 1) && rd8(a + act::CROUCH) == 0 &&
        ((facing == 0 && (held & 0xF0u) == 0x80u) || (facing == 1 && (held & 0xF0u) == 0x40u)))
        return movement_leave(c, game::F_0606AB1C);
    if (action == 22 && (held & 0xF0u) == 0) return movement_leave(c, game::F_0606AA00);
    movement_leave(c, 0);
}

// The movement check from its crouch test on (the same registers): crouching with down held while
// standing; action 21 ends the check; else on with T = crouched.
void movement_from_crouch(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::CROUCH) == 0 && (c->r[5] & 0x20u) != 0) return movement_leave(c, game::F_0606AA5C);
    if (c->r[14] == 21) return movement_leave(c, 0);
    c->t = rd8(a + act::CROUCH) == 1;
    movement_from_rise(c);
}

}  // namespace

// 0609DB6C: the movement check of kind A's actor R4 (check bit 0): from the held word, the action, the
// facing and the stance at most one of GAME.BIN's movement actions, entered by a tail jump to its setter
// (which returns to the caller): the depth-plane change, the jump, the turn, the crouched turn, crouching,
// rising, walking from standing (action 16 or 1) and standing from walking. R14 is pushed and holds the
// action, R5 the held word, R6 the facing, R7 = 0; the stance is read at each test. Facing and stance
// values other than 0 and 1 neither turn nor walk.
void st051_0609DB6C(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    push_saves(c, st051::SAVES_0609DB6C);
    c->r[14] = rd8(a + act::ACTION);
    c->r[5] = rd16(a + act::HELD);
    c->r[6] = rd8(a + act::FACING);
    c->r[7] = 0;
    const uint32_t held = c->r[5], action = c->r[14], facing = c->r[6];
    // Toward smaller X while facing 0, or toward larger X while facing 1: the new facing, else 0xFF.
    const uint32_t turn_to = facing == 0 && (held & 0x40u) ? 1u : facing == 1 && (held & 0x80u) ? 0u : 0xFFu;
    if ((held & 0xA800u) != 0) return movement_leave(c, game::F_0606C25C);
    if (action != 25 && (held & 0x10u) != 0) return movement_leave(c, game::F_0606AB4E);
    if (action != 17 && rd8(a + act::CROUCH) == 0 && turn_to != 0xFFu) {
        wr8(a + act::FACING, turn_to);
        return movement_leave(c, game::F_0606AAAC);
    }
    if (action != 19) {
        if (rd8(a + act::CROUCH) == 1 && turn_to != 0xFFu) {
            wr8(a + act::FACING, turn_to);
            return movement_leave(c, game::F_0606AAF4);
        }
        if (action == 20) {
            c->t = rd8(a + act::CROUCH) == 1;
            return movement_from_rise(c);
        }
    }
    movement_from_crouch(c);
}

// 0609DC14: the movement check from its crouch test, 0609DC54 from its rise test (T = crouched), both
// with R14 pushed and holding the action, R5 the held word, R6 the facing.
void st051_0609DC14(sh2_ctx *c) {
    movement_from_crouch(c);
}
void st051_0609DC54(sh2_ctx *c) {
    movement_from_rise(c);
}

namespace {

// Mode 28's steps from the sink by 0.5 on: the sink when `held` has 0x20, the move along the facing and
// the contact's next frame (animation step 5 only), then the floor clamp and the end test.
void glide_sink(sh2_ctx *c, uint32_t held) {
    const uint32_t a = c->r[4];
    if ((held & 0x20u) && (int32_t)rd32(a + act::VHEIGHT) < 0x40000)
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + 0x8000u);
    const uint32_t v = rd32(a + act::VX), x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if (rd8(a + act::CONTACTS) & 0x07u) {
        wr16(a + act::FRAME_TIMER, 0);
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
    }
}

void glide_end(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR))
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    c->r[0] = act::FLOOR;
    st051_0609DAD0(c);
}

}  // namespace

// 0609DA36: mode 28 from its frame read, R0 = the frame's offset (87).
void st051_0609DA36(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + c->r[0]) == 5) {
        const uint32_t held = rd16(a + act::HELD);
        if ((held & 0x10u) && (int32_t)rd32(a + act::VHEIGHT) > -0x40000)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) - 0x8000u);
        glide_sink(c, held);
    }
    glide_end(c);
}

// 0609DA34: motion mode 28 of actor R4, the steered glide. In animation step 5 the held 0x10 climbs and
// 0x20 sinks by 0.5 a frame within +-4.0, X and height move, and a contact ends the step at once; in
// every step the actor is held on its floor, and at the animation's end it lands or falls (tail calls).
// ST161.BIN holds it for its warping fighter's flying dash.
void st051_0609DA34(sh2_ctx *c) {
    c->r[0] = act::FRAME;
    st051_0609DA36(c);
}

// 0609DA62: mode 28 in animation step 5 from its sink test, R0 = the held word.
void st051_0609DA62(sh2_ctx *c) {
    glide_sink(c, c->r[0]);
    glide_end(c);
}
