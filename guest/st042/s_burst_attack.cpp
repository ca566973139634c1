// The burst kind's attack input and special-command check: completed command slots and the pad's
// buttons by the held directions start at most one move; R0 = 1 when the input was taken.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_unit.h"

// 0609C082, 0609C108: R0 = 0 and return, at the ends of the two routines.
SH2_SAME(0x0609C082, m_0krnl_06016810)
SH2_SAME(0x0609C108, m_0krnl_06016810)

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
constexpr uint32_t DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u, DOWN = 0x0020u;
const sh2_saves &A = st042::SAVES_0609BEFA;

// The attack input's exit: R0 = result, the locals and the frame popped.
void attack_leave(sh2_ctx *c, uint32_t result) {
    c->r[0] = result;
    c->r[15] += 8;
    pop_saves(c, A);
    RTS(c);
}

// Calls `setter` with R4 = the actor (R14); false when the call left for the interpreter.
bool attack_call(sh2_ctx *c, uint32_t setter, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL_BOOL(c, setter, ret);
    return true;
}

}  // namespace

// 0609BEFA: the attack input: the dashes of slots 2, 3 and 4, then the buttons by the held directions.
SH2_ENTRY void st042_0609BEFA(sh2_ctx *c) {
    push_saves(c, A);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    const uint32_t a = c->r[14];
    const uint32_t h = rd16(a + act::HELD), d = h & DIRS;
    wr16(c->r[15], (uint16_t)d);
    wr16(c->r[15] + 2, (uint16_t)h);
    const uint32_t action = rd8(a + act::ACTION);
    bool back = true;
    if (action != 23) {
        for (uint32_t slot = 2; slot <= 3; slot++) {
            if (rd8(a + done_of(slot)) != 1) continue;
            wr8(a + act::FACING, (uint8_t)(slot - 2));
            if (!attack_call(c, st042::F_0609A6EA, slot == 2 ? 0x0609BF22u : 0x0609BF3Cu)) return;
            wr8(c->r[14] + done_of(slot), (uint8_t)c->r[13]);
            attack_leave(c, c->r[12]);
            return;
        }
        if (action == 24) back = false;
    }
    if (back && rd8(a + done_of(4)) == 1) {
        if (!attack_call(c, st042::F_0609A718, 0x0609BF56u)) return;
        wr8(c->r[14] + done_of(4), (uint8_t)c->r[13]);
        attack_leave(c, c->r[12]);
        return;
    }
    const uint32_t n = rd16(a + act::PRESSED);
    if (d == 0 || d == DIR_0 || d == DIR_1) {
        if (n & 0x0001u) {
            if (!attack_call(c, game::F_0606AF70, d == 0 ? 0x0609BF72u : 0x0609BFB0u)) return;
            attack_leave(c, c->r[12]);
            return;
        }
        if (h & 0x0004u) {
            if (!attack_call(c, st042::F_0609A818, d == 0 ? 0x0609BF82u : 0x0609BFC0u)) return;
            wr32(c->r[14] + act::AHEIGHT, d == 0 ? c->r[13] : c->r[12]);
            attack_leave(c, c->r[12]);
            return;
        }
    } else if (d & DOWN) {
        if (n & 0x0001u) {
            if (!attack_call(c, game::F_0606B058, d == DOWN ? 0x0609C010u : 0x0609C05Cu)) return;
            attack_leave(c, c->r[12]);
            return;
        }
        if (n & 0x0004u) {
            if (!attack_call(c, st042::F_0609A884, 0x0609C01Cu)) return;
            wr32(c->r[14] + act::AX, d == DOWN ? c->r[13] : c->r[12]);
            attack_leave(c, c->r[12]);
            return;
        }
    }
    attack_leave(c, c->r[13]);
}
// 0609BFF4: the charge's variant store, R0 = 1 and the exit (guest/common/stage_st042.cpp).
SH2_SAME(0x0609BFF4, st042_0609BFF4)
// 0609C058: GAME.BIN's action 170 (R2 = its setter) for the actor in R14, R0 = 1 and the exit.
SH2_ENTRY void st042_0609C058(sh2_ctx *c) {
    if (!attack_call(c, c->r[2], 0x0609C05Cu)) return;
    attack_leave(c, c->r[12]);
}

// 0609C086: the special commands: slot 8 with no direction held is the volley, slot 9 the far blast
// by the third pad word (4, 1, 2: variants 2, 1, 0). A command is used up whether or not its points
// were there.
SH2_ENTRY void st042_0609C086(sh2_ctx *c) {
    const sh2_saves &S = st042::SAVES_0609C086;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    uint32_t taken = 0;
    if (rd8(c->r[14] + done_of(8)) == 1 && (rd8(c->r[14] + act::HELD + 1) & 0xF0u) == 0) {
        GCALL(c, st042::F_0609A8AC, 0x0609C0A4u);
        wr8(c->r[14] + done_of(8), (uint8_t)c->r[13]);
        taken = 1;
    } else if (rd8(c->r[14] + done_of(9)) == 1) {
        const uint32_t w = rd16(c->r[14] + act::CHANGED);
        uint32_t to = 0;
        if (w & 4u)
            to = st042::F_0609A970;
        else if (w & 1u)
            to = st042::F_0609A91C;
        else if (w & 2u)
            to = st042::F_0609A8E2;
        if (to != 0) {
            c->r[4] = c->r[14];
            GCALL(c, to, 0x0609C0ECu);
            wr8(c->r[14] + done_of(9), (uint8_t)c->r[13]);
            taken = 1;
        }
    }
    c->r[0] = taken;
    pop_saves(c, S);
    RTS(c);
}
