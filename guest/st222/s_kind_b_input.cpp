// Kind B's check routine and its button, velocity-keeping and command inputs: the check flags select the
// inputs in the order basic, command, button, velocity-keeping; each input starts a move from the pad
// words and answers R0 = 1 when it did.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609D5C0, st212_0609D718)  // R0 sign-extended, T = (R0 == 0), PR and R14 popped

namespace {

constexpr uint32_t SLOT16_DONE = 288 + 4 * 16 + 2, SLOT17_DONE = 288 + 4 * 17 + 2;

// The attack box of the forward step, in the order the routine writes it.
void forward_box() {
    const uint32_t b = game::BOX_REQUEST;
    wr8(b + 4, 184);
    wr8(b + 5, 26);
    const uint16_t words[] = {8, 0xFFE0, 0, 32, 8, 8, 32, 0, 0};
    for (unsigned i = 0; i < 9; ++i) wr16(b + 6 + 2 * i, words[i]);
}

// R0 = 1, the frame popped, the return.
void started(sh2_ctx *c) {
    c->r[0] = 1;
    pop_saves(c, st222::SAVES_0609D34A);
    RTS(c);
}

}  // namespace

// 0609D56C: R4 = the actor. Nothing while a reaction is pending; the later inputs only while the earlier
// left R0's low byte 0. Ends through the common end 0609D5C0.
SH2_ENTRY void st222_0609D56C(sh2_ctx *c) {
    push_saves(c, st222::SAVES_0609D56C);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) GJUMP(c, st222::F_0609D5C0);
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st222::F_0609D1AE, 0x0609D582u);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st222::F_0609D512, 0x0609D594u);
        if ((c->r[0] & 0xFFu) != 0) GJUMP(c, st222::F_0609D5C0);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st222::F_0609D34A, 0x0609D5A8u);
        if ((c->r[0] & 0xFFu) != 0) GJUMP(c, st222::F_0609D5C0);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st222::F_0609D466, 0x0609D5BCu);
    }
    GJUMP(c, st222::F_0609D5C0);
}

// 0609D34A: the button input, R4 = the actor: by the held directions and the newly pressed buttons
// 0x0001 (first) and 0x0004.
SH2_ENTRY void st222_0609D34A(sh2_ctx *c) {
    push_saves(c, st222::SAVES_0609D34A);
    c->r[14] = c->r[4];
    const uint32_t dir = rd16(c->r[14] + act::HELD) & 0x00F0u;
    const uint32_t pressed = rd16(c->r[14] + act::PRESSED);
    uint32_t to = 0;
    bool boxed = false;
    if (dir == 0) {
        to = (pressed & 0x01u) ? game::F_0606AF70 : (pressed & 0x04u) ? game::F_0606AF0C : 0;
    } else if (dir == 0x80 || dir == 0x40) {
        to = (pressed & 0x01u) ? game::F_0606AF70 : (pressed & 0x04u) ? st222::F_0609C13E : 0;
        boxed = to == st222::F_0609C13E;
    } else if (dir == 0x20) {
        to = (pressed & 0x01u) ? game::F_0606B058 : (pressed & 0x04u) ? game::F_0606AF0C : 0;
    } else if (dir & 0x20u) {
        to = (pressed & 0x01u) ? game::F_0606B058 : (pressed & 0x04u) ? st222::F_0609C13E : 0;
    }
    if (to == 0) {
        c->r[0] = 0;
        pop_saves(c, st222::SAVES_0609D34A);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    if (!boxed) {
        GCALL(c, to, 0x0609D3F0u);
        return started(c);
    }
    GCALL(c, st222::F_0609C13E, 0x0609D3C4u);
    forward_box();
    GCALL_ARGS(c, game::F_0606E0E0, 0x0609D3FCu, c->r[14], game::BOX_REQUEST);
    started(c);
}

// 0609D466: the velocity-keeping button input, R4 = the actor: the held guard 0x0002, else the newly
// pressed 0x0001, else 0x0004.
SH2_ENTRY void st222_0609D466(sh2_ctx *c) {
    push_saves(c, st222::SAVES_0609D34A);
    c->r[14] = c->r[4];
    uint32_t to = 0;
    if (rd16(c->r[14] + act::HELD) & 0x0002u)
        to = game::F_0606AED8;
    else if (rd16(c->r[14] + act::PRESSED) & 0x0001u)
        to = game::F_0606B100;
    else if (rd16(c->r[14] + act::PRESSED) & 0x0004u)
        to = st222::F_0609C170;
    if (to == 0) {
        c->r[0] = 0;
        pop_saves(c, st222::SAVES_0609D34A);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, to, 0x0609D4F0u);
    started(c);
}

// 0609D512: the command input, R4 = the actor: on the changed 0x1000, slot 16's completed sequence
// (facing 0) or else slot 17's (facing 1) starts the gauge move; the flag is cleared after its call.
SH2_ENTRY void st222_0609D512(sh2_ctx *c) {
    push_saves(c, st222::SAVES_0609D34A);
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + act::CHANGED) & 0x1000u) {
        if (rd8(c->r[14] + SLOT16_DONE) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, st222::F_0609C192, 0x0609D534u);
            wr8(c->r[14] + SLOT16_DONE, 0);
            return started(c);
        }
        if (rd8(c->r[14] + SLOT17_DONE) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            c->r[4] = c->r[14];
            GCALL(c, st222::F_0609C192, 0x0609D554u);
            wr8(c->r[14] + SLOT17_DONE, 0);
            return started(c);
        }
    }
    c->r[0] = 0;
    pop_saves(c, st222::SAVES_0609D34A);
    RTS(c);
}
