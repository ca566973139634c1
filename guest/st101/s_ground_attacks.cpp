// The ground-attack check of fighter kind C and the flying kind: the command moves of the standard
// slots 2, 3 and 4, then the newly pressed buttons by the held direction.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st101/ground_attacks.h"
#include "guest/st101/st101.h"
#include "runtime/sh2_unit.h"

namespace {

// The check works on the SH-2 register file: R14 holds the actor, R13 zero, R11 one, and one stack
// word keeps the held direction bits. A completed command slot is tried before the buttons, and at
// most one action is started per call. Every path leaves through the shared end routine, with R0 =
// 1 when an action was started and 0 otherwise; the kind record supplies the routines, return
// points and box values that differ.
constexpr uint32_t DIR_0 = 0x80u, DIR_1 = 0x40u, DIRS = 0xF0u, DOWN = 0x20u;
const sh2_saves &S = st101::SAVES_0609C89C;

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

}  // namespace

// Drops the one-word local before popping the saves, so it must run with exactly that frame in
// place.
void st101_ground_attacks_end(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// The two inner entries skip the prologue, so the frame, R13, R14 and the button bits in R4 and R5
// must already be set; the direction entry also needs R12, R6 and T.
void st101_ground_attacks(sh2_ctx *c, const ground_attack_kind &k, int from) {
    uint32_t setter = 0;
    switch (from) {
    case GA_NO_DIRECTION: goto no_direction;
    case GA_DIRECTION: goto direction;
    default: break;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[15] -= 4;
    wr32(c->r[15], (uint32_t)rds16(c->r[14] + act::HELD) & DIRS);
    c->r[4] = rd8(c->r[14] + act::ACTION);
    // Action 23 skips slots 2 and 3 and can only go on to slot 4 or the buttons.
    if (c->r[4] == 23) {
        if (rd8(c->r[14] + done_of(4)) == 1) goto slot4;
        goto buttons;
    }
    if (rd8(c->r[14] + done_of(2)) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, k.dash, k.ret_slot2);
        wr8(c->r[14] + done_of(2), c->r[13]);
        return st101_ground_attacks_end(c, 1);
    }
    if (rd8(c->r[14] + done_of(3)) == 1) {
        wr8(c->r[14] + act::FACING, c->r[11]);
        c->r[4] = c->r[14];
        GCALL(c, k.dash, k.ret_slot3);
        wr8(c->r[14] + done_of(3), c->r[13]);
        return st101_ground_attacks_end(c, 1);
    }
    // R4 still holds the action here; action 24 ignores slot 4.
    if (c->r[4] == 24 || rd8(c->r[14] + done_of(4)) != 1) goto buttons;
slot4:
    c->r[4] = c->r[14];
    GCALL(c, k.back, k.ret_slot4);
    wr8(c->r[14] + done_of(4), c->r[13]);
    return st101_ground_attacks_end(c, 1);
buttons : {
    c->r[12] = rd32(c->r[15]);
    const uint32_t p = (uint32_t)rds16(c->r[14] + act::PRESSED);
    c->r[4] = p & 4u;
    c->r[5] = p & 1u;
    if (c->r[12] != 0) {
        c->r[6] = (uint32_t)rds16(c->r[14] + act::HELD);
        c->t = c->r[12] == DIR_0;
        goto direction;
    }
}
no_direction:
    if (c->r[5])
        setter = game::F_0606AF70;
    else if (c->r[4])
        setter = game::F_0606AF0C;
    goto call;
direction:
    // The match is exact, so a diagonal such as 0xA0 fails here and reaches the DOWN test.
    if (c->t || c->r[12] == DIR_1) {
        if (c->r[5]) {
            setter = game::F_0606AFA2;
        } else if (c->r[4]) {
            c->r[4] = c->r[14];
            GCALL(c, k.forward_4, k.ret_forward);
            wr8(game::BOX_REQUEST + 4, k.box_kind);
            wr8(game::BOX_REQUEST + 5, k.box_strength);
            // Eight halfwords fill offsets 6 to 20, and the zero follows at 22.
            for (uint32_t i = 0; i < 8; ++i) wr16(game::BOX_REQUEST + 6 + 2 * i, k.box[i]);
            wr16(game::BOX_REQUEST + 22, c->r[13]);
            c->r[4] = c->r[14];
            c->r[5] = game::BOX_REQUEST;
            GCALL(c, game::F_0606E0E0, k.ret_box);
            return st101_ground_attacks_end(c, 1);
        }
    } else if (c->r[6] & DOWN) {
        if (c->r[5]) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B058, k.ret_down_1);
            return st101_ground_attacks_end(c, 1);
        }
        if (c->r[4]) setter = k.down_4;
    }
call:
    if (setter == 0) return st101_ground_attacks_end(c, 0);
    c->r[4] = c->r[14];
    GCALL(c, setter, k.ret_setter);
    st101_ground_attacks_end(c, 1);
}
