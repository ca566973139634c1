// Routines of ST051.BIN's kind A that other stages (ST05VS.BIN, ST161.BIN) hold with the same code, each
// under its model's name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

void st051_0609DAD0(sh2_ctx *c);

// 0609DB6C: the movement check of kind A's actor R4 (check bit 0): from the held word, the action, the
// facing and the stance at most one of GAME.BIN's movement actions, entered by a tail jump to its setter
// (which returns to the caller): the depth-plane change, the jump, the turn, the crouched turn, crouching,
// rising, walking from standing (action 16 or 1) and standing from walking. R14 is pushed and holds the
// held word; facing and stance values other than 0 and 1 neither turn nor walk.
void st051_0609DB6C(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    push_saves(c, stg::SAVES_0609DB6C);
    c->r[14] = rd16(a + act::HELD);
    const uint32_t held = c->r[14];
    const uint32_t action = rd8(a + act::ACTION);
    const uint32_t facing = rd8(a + act::FACING);
    const uint32_t crouch = rd8(a + act::CROUCH);
    // Toward smaller X while facing 0, or toward larger X while facing 1: the new facing, else 0xFF.
    const uint32_t turn_to = facing == 0 && (held & 0x40u) ? 1u : facing == 1 && (held & 0x80u) ? 0u : 0xFFu;
    uint32_t to = 0;
    if ((held & 0xA800u) != 0) {
        to = stg::F_0606C25C;
        goto leave;
    }
    if (action != 25 && (held & 0x10u) != 0) {
        to = stg::F_0606AB4E;
        goto leave;
    }
    if (action != 17 && crouch == 0 && turn_to != 0xFFu) {
        wr8(a + act::FACING, turn_to);
        to = stg::F_0606AAAC;
        goto leave;
    }
    if (action != 19) {
        if (crouch == 1 && turn_to != 0xFFu) {
            wr8(a + act::FACING, turn_to);
            to = stg::F_0606AAF4;
            goto leave;
        }
        if (action == 20) goto rise;
    }
    if (crouch == 0 && (held & 0x20u) != 0) {
        to = stg::F_0606AA5C;
        goto leave;
    }
    if (action == 21) goto stop;
rise:
    if (crouch == 1 && (held & 0x20u) == 0) {
        to = stg::F_0606AA84;
        goto leave;
    }
    if ((action == 16 || action == 1) && crouch == 0 &&
        ((facing == 0 && (held & 0xF0u) == 0x80u) || (facing == 1 && (held & 0xF0u) == 0x40u))) {
        to = stg::F_0606AB1C;
        goto leave;
    }
stop:
    if (action == 22 && (held & 0xF0u) == 0) to = stg::F_0606AA00;
leave:
    pop_saves(c, stg::SAVES_0609DB6C);
    if (to != 0) {
        GJUMP(c, to);
        return;
    }
    RTS(c);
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
