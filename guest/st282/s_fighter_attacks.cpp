// The fighting kind's dash and jumping-attack input (the completed dash and back-hop sequences, then the
// jumping attacks by the direction bits and the new buttons, one of them with its attack box) and its
// air-attack input. Both answer R0 = 1 when they started an action, else 0.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st282/st282.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DONE_2 = 298, DONE_3 = 302, DONE_4 = 306;  // the completed flags of slots 2 to 4
constexpr sh2_saves SAVES_DASH{14, 13, 12, 11, SH2_PR};       // then a word of scratch (the direction bits)

// The attack box of action 161: its two codes, offsets and extents (whole units at scale 1.0).
void box_161(uint32_t q) {
    wr8(q + 4, 184);
    wr8(q + 5, 26);
    const int16_t words[] = {8, -48, 0, 32, 8, 8, 32, 0, 0};
    for (uint32_t i = 0; i < 9; ++i) wr16(q + 6 + 2 * i, (uint16_t)words[i]);
}

}  // namespace

// 0609B1C2: R4 = the actor: the dashes and the back hop from their completed sequences (none while back
// hopping, only the back hop while dashing), then a jumping attack.
SH2_ENTRY void st282_0609B1C2(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    uint32_t setter = 0, d = 0, n = 0;
    push_saves(c, SAVES_DASH);
    c->r[15] -= 4;
    c->r[13] = rd8(a + act::ACTION);
    if (c->r[13] != 23 && c->r[13] != 24) {
        for (uint32_t k : {DONE_2, DONE_3}) {
            if (rd8(a + k) != 1) continue;
            wr8(a + act::FACING, k == DONE_2 ? 0u : 1u);
            GCALL_ARGS(c, st282::F_0609A44E, k == DONE_2 ? 0x0609B1FAu : 0x0609B21Au, a);
            wr8(a + k, 0);
            c->r[0] = 1;
            goto out;
        }
    }
    if (c->r[13] != 24 && rd8(a + DONE_4) == 1) {
        GCALL_ARGS(c, st282::F_0609A480, 0x0609B234u, a);
        wr8(a + DONE_4, 0);
        c->r[0] = 1;
        goto out;
    }
    d = rd16(a + act::HELD) & 0xF0u;
    wr16(c->r[15], d);
    n = rd16(a + act::PRESSED);
    if (d == 0) {
        setter = (n & 0x01u) ? game::F_0606AF70 : (n & 0x04u) ? game::F_0606AF0C : 0;
    } else if (d == 0x80u || d == 0x40u) {
        if (n & 0x01u) {
            setter = game::F_0606AFA2;
        } else if (n & 0x04u) {
            GCALL_ARGS(c, st282::F_0609A4BA, 0x0609B2C6u, a);
            box_161(game::BOX_REQUEST);
            GCALL_ARGS(c, game::F_0606E0E0, 0x0609B30Au, a, game::BOX_REQUEST);
            c->r[0] = 1;
            goto out;
        }
    } else if (rd16(a + act::HELD) & 0x20u) {
        setter = (n & 0x01u) ? game::F_0606B058 : (n & 0x04u) ? game::F_0606AFD4 : 0;
    }
    if (setter == 0) {
        c->r[0] = 0;
        goto out;
    }
    GCALL_ARGS(c, setter, 0x0609B31Cu, a);
    c->r[0] = 1;
out:
    c->r[15] += 4;
    pop_saves(c, SAVES_DASH);
    RTS(c);
}

// 0609B338: R4 = the actor: the guard-bit attack first, then the new buttons' (the 0x0004 one low while
// crouching).
SH2_ENTRY void st282_0609B338(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    uint32_t setter = 0;
    push(c, c->pr);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(a + act::HELD));
    if (rd16(c->r[15]) & 0x0002u)
        setter = game::F_0606AED8;
    else if (rd16(a + act::PRESSED) & 0x0001u)
        setter = game::F_0606B100;
    else if (rd16(a + act::PRESSED) & 0x0004u)
        setter = (rd16(c->r[15]) & 0x0020u) ? game::F_0606B0DE : game::F_0606B0BC;
    if (setter != 0) GCALL_ARGS(c, setter, 0x0609B3D0u, a);
    c->r[0] = setter != 0 ? 1u : 0u;
    c->r[15] += 4;
    c->pr = pop(c);
    RTS(c);
}
