// The own kind's movement and attack requests, R4 = the actor: by the held and newly pressed pad words,
// the action and the crouch flag, GAME.BIN's setters for the depth change, the attacks, the jump, the
// turns, crouching and rising, the walk and the stand. The movement request pushes R14 (the action in
// it) and leaves by a jump to the setter; the attack request pushes PR and a word for the held bits,
// calls the setter and answers R0 = 1 (0: nothing started). The return points of the calls are chosen
// inside the routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st201/st201.h"
#include "runtime/sh2_unit.h"

void st031_0609C3CC(sh2_ctx *c);

namespace {

void request_jump(sh2_ctx *c, uint32_t setter) {
    pop_saves(c, st201::SAVES_0609AAAA);
    GJUMP(c, setter);
}

}  // namespace

// 0609AAAA: the movement request.
SH2_ENTRY void st201_0609AAAA(sh2_ctx *c) {
    push_saves(c, st201::SAVES_0609AAAA);
    const uint32_t a = c->r[4];
    c->r[5] = rd16(a + act::HELD);
    c->r[14] = rd8(a + act::ACTION);
    c->r[6] = rd8(a + act::FACING);
    const uint32_t p = c->r[5], action = c->r[14], f = c->r[6];
    const uint32_t k = rd8(a + act::CROUCH);
    if (p & 0xA800u) return request_jump(c, game::F_0606C25C);
    if (p & 0x0002u) {
        if (p & 0x0010u) return request_jump(c, game::F_0606AE20);
        if (p & 0x0020u) return request_jump(c, game::F_0606AE7C);
        return request_jump(c, game::F_0606ADC4);
    }
    if (action != 25 && (p & 0x0010u)) return request_jump(c, game::F_0606AB4E);
    // The turns, upright and crouching: the facing set first.
    if ((action != 17 && k == 0) || (action != 19 && k == 1)) {
        const uint32_t setter = k == 0 ? game::F_0606AAAC : game::F_0606AAF4;
        if (f == 0 && (p & 0x0040u)) {
            wr8(a + act::FACING, 1);
            return request_jump(c, setter);
        }
        if (f == 1 && (p & 0x0080u)) {
            wr8(a + act::FACING, 0);
            return request_jump(c, setter);
        }
    }
    if (action != 20 && k == 0 && (p & 0x0020u)) return request_jump(c, game::F_0606AA5C);
    if (action == 21) goto done;
    if (k == 1 && !(p & 0x0020u)) return request_jump(c, game::F_0606AA84);
    if ((action == 16 || action == 1) && k == 0) {
        // The walk test, shared with the stand: R14 = the action, R5 = the held word, R6 = the facing.
        c->t = f == 0;
        return st031_0609C3CC(c);
    }
    if (action == 22 && (p & 0x00F0u) == 0) return request_jump(c, game::F_0606AA00);
done:
    pop_saves(c, st201::SAVES_0609AAAA);
    RTS(c);
}

// 0609ADD0: the attack request.
SH2_ENTRY void st201_0609ADD0(sh2_ctx *c) {
    push_saves(c, st201::SAVES_0609ADD0);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    const uint32_t p = rd16(c->r[15]), n = rd16(c->r[4] + act::PRESSED);
    uint32_t setter = 0;
    if (p & 0x0002u)
        setter = game::F_0606AED8;
    else if (n & 0x0001u)
        setter = game::F_0606B100;
    else if (n & 0x0004u)
        setter = (p & 0x0020u) ? game::F_0606B0DE : game::F_0606B0BC;
    if (setter != 0) {
        GCALL(c, setter, 0x0609AE4Au);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    c->r[15] += 4;
    pop_saves(c, st201::SAVES_0609ADD0);
    RTS(c);
}
