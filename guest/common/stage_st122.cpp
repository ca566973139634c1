// Routines of ST122.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

// 0609FE90: a two-object burst's last step (R0 = 187, R13 = the actor, R14 = the second object, the
// burst's frame of R14, R13, R12, R11, PR and MACL): the object's scale from the actor, then the frame
// popped.
void st122_0609FE90(sh2_ctx *c) {
    c->r[0] -= 23;
    wr16(c->r[14] + c->r[0], rd16(c->r[13] + c->r[0]));
    pop_saves(c, st043::SAVES_060A0568);
    RTS(c);
}

// 060A5BE2: a setter's last stores, R14 = the actor with R14 and PR pushed: the byte R2 at R14 + R0 (the
// stance flag's offset), the X speed R3; then PR and R14 popped and the facing by the held word as the
// tail call.
void st122_060A5BE2(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[2]);
    wr32(c->r[14] + act::VX, c->r[3]);
    pop_saves(c, STAGE_SETTER_SAVES);
    GJUMP(c, game::F_0606C66E);
}

// 060A2F40: the walk check from its facing-1 walk test on (R14 pushed, R4 = the actor, R5 = the held
// word, R6 = the facing, R14 = the action 16 or 1): the walk toward smaller X, else standing from a walk
// with no direction held, else a return.
void st122_060A2F40(sh2_ctx *c) {
    const uint32_t dir = c->r[5] & 0x00F0u, action = c->r[14] & 0xFFu;
    if ((c->r[6] & 0xFFu) == 1 && dir == 0x0040u) {
        pop_saves(c, st043::SAVES_060A368C);
        GJUMP(c, game::F_0606AB1C);
        return;
    }
    if (action == 22 && dir == 0) {
        pop_saves(c, st043::SAVES_060A368C);
        GJUMP(c, game::F_0606AA00);
        return;
    }
    pop_saves(c, st043::SAVES_060A368C);
    RTS(c);
}
