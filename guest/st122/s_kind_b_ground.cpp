// Kind B's ground button check: the dashes and the backward dash of command slots 2 to 4, the button
// actions by the held direction nibble (with the attack box of action 161), the low actions with down
// held, and the gauge charge. R0 = 1 when it called a starter (whether or not the starter could pay),
// else 0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT2 = 298, SLOT3 = 302, SLOT4 = 306;

void ground_end(sh2_ctx *c, uint32_t r0) {
    c->r[15] += 4;
    pop_saves(c, st122::SAVES_060A2F6A);
    c->r[0] = r0;
    RTS(c);
}

}  // namespace

// 060A2F6A: the ground button check of actor R4 (R14 = the actor, R13 = 0, R10 = 1, the direction
// nibble of the held word in the local word).
SH2_ENTRY void st122_060A2F6A(sh2_ctx *c) {
    push_saves(c, st122::SAVES_060A2F6A);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[10] = 1;
    const uint32_t a = c->r[14];
    wr16(c->r[15], rd16(a + act::HELD) & 0x00F0u);
    const uint32_t action = rd8(a + act::ACTION);
    if (action != 23) {
        if (rds8(a + SLOT2) == 1) {
            wr8(a + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, st122::F_0609F532, 0x060A2F90u);
            wr8(c->r[14] + SLOT2, c->r[13]);
            return ground_end(c, c->r[10]);
        }
        if (rds8(a + SLOT3) == 1) {
            wr8(a + act::FACING, c->r[10]);
            c->r[4] = c->r[14];
            GCALL(c, st122::F_0609F532, 0x060A2FA8u);
            wr8(c->r[14] + SLOT3, c->r[13]);
            return ground_end(c, c->r[10]);
        }
        if (action == 24) goto buttons;
    }
    if (rds8(a + SLOT4) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st122::F_0609F564, 0x060A2FC0u);
        wr8(c->r[14] + SLOT4, c->r[13]);
        return ground_end(c, c->r[10]);
    }
buttons : {
    const uint32_t d = rd16(c->r[15]), n = rd16(a + act::PRESSED);
    uint32_t to = 0, ret = 0;
    if (d == 0) {
        if (n & 0x0001u)
            to = st122::F_0609F79C, ret = 0x060A2FDAu;
        else if (n & 0x0004u)
            to = st122::F_0609F716, ret = 0x060A2FE6u;
    } else if (d == 0x0080u || d == 0x0040u) {
        if (n & 0x0001u) {
            to = st122::F_0609F7CC, ret = 0x060A2FF6u;
        } else if (n & 0x0004u) {
            c->r[4] = c->r[14];
            GCALL(c, st122::F_0609F746, 0x060A3002u);
            const uint32_t b = game::BOX_REQUEST;
            wr8(b + 4, 184);
            wr8(b + 5, 26);
            wr16(b + 6, 8);
            wr16(b + 8, 0xFFC4u);
            wr16(b + 10, 0);
            wr16(b + 12, 32);
            wr16(b + 14, 4);
            wr16(b + 16, 8);
            wr16(b + 18, 32);
            wr16(b + 20, 0);
            wr16(b + 22, 0);
            c->r[4] = c->r[14];
            c->r[5] = b;
            GCALL(c, game::F_0606E0E0, 0x060A3042u);
            return ground_end(c, c->r[10]);
        }
    } else if (d == 0x0020u) {
        if (n & 0x0001u)
            to = st122::F_0609F79C, ret = 0x060A3052u;
        else if (n & 0x0004u)
            to = st122::F_0609F7FC, ret = 0x060A305Eu;
    }
    if (to == 0) {
        const uint32_t h = rd16(a + act::HELD);
        if (h & 0x0020u) {
            if (n & 0x0001u)
                to = st122::F_0609F7CC, ret = 0x060A306Eu;
            else if (n & 0x0004u)
                to = st122::F_0609F82C, ret = 0x060A307Au;
        }
        if (to == 0 && (int32_t)rds16(a + act::GAUGE) < (int32_t)rds16(a + act::GAUGE_MAX) &&
            (h & 0x0004u) != 0)
            to = st122::F_0609F5F6, ret = 0x060A308Au;
    }
    if (to == 0) return ground_end(c, c->r[13]);
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    ground_end(c, c->r[10]);
}
}
