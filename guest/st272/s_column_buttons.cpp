// The column fighter's button checks: a completed sequence of the common recogniser slots 2, 3 (and 4)
// starts a special move with the facing it implies; otherwise the newly pressed buttons with the held
// directions choose an attack (the second check's keep the motion). R0 = 1 when an action started.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DONE_2 = 298, DONE_3 = 302, DONE_4 = 306;  // s8 completed flags of slots 2, 3, 4

// The attack box the forward attack adds: kind 184, parameter 28, three triples.
constexpr int16_t BOX[9] = {16, -64, 0, 48, 32, 32, 16, -64, 0};

bool done(uint32_t a, uint32_t at) {
    return rds8(a + at) == 1;
}

// The setter `fn` on the actor (R14), the flag at `at` cleared (0 none), R0 = 1. False: the setter
// returned elsewhere, and the routine must return at once.
bool start(sh2_ctx *c, uint32_t fn, uint32_t ret, uint32_t at) {
    c->r[4] = c->r[14];
    GCALL_BOOL(c, fn, ret);
    if (at) wr8(c->r[14] + at, 0);
    c->r[0] = 1;
    return true;
}

// The setters by button 0x0001 and 0x0004 for a direction group.
struct by_button {
    uint32_t on_1, on_4;
};

enum entry_point : uint32_t {
    E_START = 0x0609C3F0u,
    E_SLOT_3 = 0x0609C430u,
};

}  // namespace

// 0609C3F0: R4 = the actor: pushes R14 to R11 and PR, the directions held in the halfword at R15;
// R14 = the actor, R4 = its action, R11 = 1, R13 = 0.
// 0609C430: the slot-3 test, then on.
SH2_INNER(st272_buttons, 0x0609C3F0u, 0x0609C430u)
void st272_buttons(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0, dir = 0, p = 0;
    by_button b{};
    if (e == E_SLOT_3) goto slot_3;
    push_saves(c, st272::SAVES_0609C3F0);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr16(c->r[15], rd16(c->r[14] + act::HELD) & 0x00F0u);
    c->r[4] = rd8(c->r[14] + act::ACTION);
    c->r[11] = 1;
    c->r[13] = 0;
    if (c->r[4] != 23) {
        if (done(c->r[14], DONE_2)) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            if (!start(c, st272::F_0609A0BC, 0x0609C42Au, DONE_2)) return;
            goto out;
        }
    slot_3:
        if (done(c->r[14], DONE_3)) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            if (!start(c, st272::F_0609A0BC, 0x0609C440u, DONE_3)) return;
            goto out;
        }
        if (c->r[4] == 24) goto by_direction;
    }
    if (done(c->r[14], DONE_4)) {
        if (!start(c, st272::F_0609A120, 0x0609C460u, DONE_4)) return;
        goto out;
    }
by_direction:
    a = c->r[14];
    dir = rd16(c->r[15]);
    p = rd16(a + act::PRESSED);
    if (dir == 0)
        b = {st272::F_0609A222, st272::F_0609A186};
    else if (dir == 0x0080 || dir == 0x0040)
        b = {game::F_0606AFA2, st272::F_0609A1F0};
    else if (dir == 0x0020)
        b = {st272::F_0609A2B8, st272::F_0609A254};
    else if (dir & 0x0020)
        b = {st272::F_0609A2B8, st272::F_0609A286};
    c->r[0] = 0;
    if (b.on_1 == 0) goto out;
    if (p & 0x0001) {
        if (!start(c, b.on_1, 0x0609C4A0u, 0)) return;
    } else if (p & 0x0004) {
        if (!start(c, b.on_4, 0x0609C4C0u, 0)) return;
        if (b.on_4 == st272::F_0609A1F0) {
            const uint32_t q = game::BOX_REQUEST;
            wr8(q + 4, 184);
            wr8(q + 5, 28);
            for (uint32_t i = 0; i < 9; ++i) wr16(q + 6 + 2 * i, (uint16_t)BOX[i]);
            GCALL_ARGS(c, game::F_0606E0E0, 0x0609C500u, c->r[14], q);
            c->r[0] = 1;
        }
    }
out:
    c->r[15] += 4;
    pop_saves(c, st272::SAVES_0609C3F0);
    RTS(c);
}

// 0609C576: the second button check of actor R4 (pushes R14, R13, R12 and PR): slots 2 and 3 (not in
// action 23); the held 0x0002, then the pressed 0x0001 and 0x0004 (0x0004 with down held through
// 0609C624).
SH2_ENTRY void st272_0609C576(sh2_ctx *c) {
    push_saves(c, st272::SAVES_0609C576);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14], held = rd16(a + act::HELD), p = rd16(a + act::PRESSED);
    c->r[0] = 0;
    if (rd8(a + act::ACTION) != 23) {
        for (uint32_t at : {DONE_2, DONE_3}) {
            if (!done(a, at)) continue;
            wr8(a + act::FACING, at == DONE_2 ? 0 : 1);
            if (!start(c, st272::F_0609A0EE, at == DONE_2 ? 0x0609C59Au : 0x0609C5B0u, at)) return;
            goto out;
        }
    }
    if (held & 0x0002) {
        if (!start(c, game::F_0606AED8, 0x0609C5D0u, 0)) return;
    } else if (p & 0x0001) {
        if (!start(c, st272::F_0609A2EA, 0x0609C5E8u, 0)) return;
    } else if (p & 0x0004) {
        if (held & 0x0020) GJUMP(c, st272::F_0609C624);
        if (!start(c, game::F_0606B0BC, 0x0609C600u, 0)) return;
    }
out:
    pop_saves(c, st272::SAVES_0609C576);
    RTS(c);
}

// 0609C624: R14 = the actor, the second check's frame pushed: action 177, R0 = 1, the frame popped.
SH2_ENTRY void st272_0609C624(sh2_ctx *c) {
    GCALL_ARGS(c, game::F_0606B0DE, 0x0609C62Au, c->r[14]);
    c->r[0] = 1;
    pop_saves(c, st272::SAVES_0609C576);
    RTS(c);
}
