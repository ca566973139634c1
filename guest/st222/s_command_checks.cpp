// The command fighter's checks: each looks for a completed command sequence or pad bits, starts the
// first action whose rule holds (writing the facing first where the rule has one) and consumes the
// sequence after the starter; R0 = 1 when an action started, else 0.
#include <iterator>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t BOX = game::BOX_REQUEST;  // the attack box description

// A completed sequence: the flag of recogniser slot s, sign-extended, is 1.
bool done(uint32_t a, uint32_t s) {
    return rds8(a + 290 + 4 * s) == 1;
}
uint32_t flag(uint32_t s) {
    return 290 + 4 * s;
}

// A check's end: R0 = the result, the locals dropped, the frame popped.
void check_end(sh2_ctx *c, const sh2_saves &s, uint32_t locals, uint32_t result) {
    c->r[0] = result;
    c->r[15] += locals;
    pop_saves(c, s);
    RTS(c);
}

// A rule of the sequence checks: the changed word's bit (0: none needed), the slot, the facing written
// first (-1: left as it is), the starter and its return point.
struct rule {
    uint32_t bit, slot;
    int facing;
    uint32_t starter, ret;
};

// The starter called with R4 = the actor; false when it returned elsewhere.
bool call_starter(sh2_ctx *c, uint32_t to, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL_BOOL(c, to, ret);
    return true;
}

enum class ruled { none, started, elsewhere };

// The first rule that holds: its facing, its starter, the slot consumed (R13 = 0, R12 = 1).
ruled first_rule(sh2_ctx *c, const rule *rules, unsigned n, uint32_t changed) {
    const uint32_t a = c->r[14];
    for (unsigned k = 0; k < n; ++k) {
        const rule &r = rules[k];
        if ((r.bit != 0 && !(changed & r.bit)) || !done(a, r.slot)) continue;
        if (r.facing >= 0) wr8(a + act::FACING, r.facing ? c->r[12] : c->r[13]);
        if (!call_starter(c, r.starter, r.ret)) return ruled::elsewhere;
        wr8(c->r[14] + flag(r.slot), c->r[13]);
        return ruled::started;
    }
    return ruled::none;
}

constexpr uint32_t DASH = 0x060A3558u, RISE = 0x060A348Cu, LOW = 0x060A34C4u;

constexpr rule SEQUENCES[] = {
    {0, 1, -1, game::F_0606C55E, 0x060A4DE0u},
    {0, 10, 0, DASH, 0x060A4DF8u},
    {0, 11, 1, DASH, 0x060A4E10u},
    {0x0001, 14, 0, RISE, 0x060A4E40u},
    {0x0001, 15, 1, RISE, 0x060A4E58u},
    {0x0001, 8, -1, 0x060A33F8u, 0x060A4E70u},
    {0x0004, 20, 0, 0x060A358Eu, 0x060A4E8Cu},
    {0x0004, 21, 1, 0x060A358Eu, 0x060A4EA4u},
    {0x0004, 14, 0, LOW, 0x060A4EBCu},
    {0x0004, 15, 1, LOW, 0x060A4ED4u},
    {0x0004, 12, 0, 0x060A34FCu, 0x060A4EECu},
    {0x0004, 13, 1, 0x060A34FCu, 0x060A4F04u},
    {0x0004, 8, -1, 0x060A3442u, 0x060A4F1Cu},
    {0x1000, 9, -1, 0x060A35D0u, 0x060A4F38u},
    {0x1000, 8, -1, 0x060A360Au, 0x060A4F50u},
};
constexpr rule AIR_HEAD[] = {{0, 10, 0, DASH, 0x060A5000u}, {0, 11, 1, DASH, 0x060A501Cu}};
constexpr rule AIR_TAIL[] = {{0x0001, 14, 0, RISE, 0x060A5060u},
                             {0x0001, 15, 1, RISE, 0x060A5078u},
                             {0x0004, 14, 0, LOW, 0x060A5098u},
                             {0x0004, 15, 1, LOW, 0x060A50B0u}};

// Calls the action setter (R4 = the actor) and ends the direction check with R0 = 1.
void start(sh2_ctx *c, uint32_t to, uint32_t ret) {
    GCALL_ARGS(c, to, ret, c->r[14]);
    check_end(c, st222::SAVES_060A4B8E, 4, 1);
}

}  // namespace

// 060A4B8E: flag bit 1's check, R4 = the actor (R14); R13 = 0, R11 = 1, the held direction group in a
// halfword local. Slots 2 and 3 (the dash by facing) unless in action 23, slot 4 unless in action 24,
// then the newly pressed buttons 0x0001 and 0x0004 by the direction group; the horizontal group's
// button 0x0004 is the special attack with its hit box. Then the crouch's buttons by the held 0x0020.
// 060A4C6E: the horizontal group's button 0x0004 test, R4 = the pressed word & 4, R5 = & 1, R6 = the held
// word, R12 = the direction group.
SH2_INNER(st222_command_direction_check, st222::F_060A4B8E, 0x060A4C6Eu)
void st222_command_direction_check(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st222::SAVES_060A4B8E;
    uint32_t a = 0, h = 0, n = 0, action = 0;
    if (e == 0x060A4C6Eu) goto horizontal_4;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    a = c->r[14];
    h = (uint32_t)(int32_t)rds16(a + act::HELD);
    wr16(c->r[15], h & 0xF0u);
    action = rd8(a + act::ACTION);
    if (action != 23) {
        if (done(a, 2)) {
            wr8(a + act::FACING, c->r[13]);
            GCALL_ARGS(c, 0x060A32D6u, 0x060A4BC4u, c->r[14]);
            wr8(c->r[14] + flag(2), c->r[13]);
            return check_end(c, S, 4, 1);
        }
        if (done(a, 3)) {
            wr8(a + act::FACING, c->r[11]);
            GCALL_ARGS(c, 0x060A32D6u, 0x060A4BDEu, c->r[14]);
            wr8(c->r[14] + flag(3), c->r[13]);
            return check_end(c, S, 4, 1);
        }
        if (action == 24) goto groups;
    }
    if (done(a, 4)) {
        GCALL_ARGS(c, 0x060A3308u, 0x060A4BFAu, c->r[14]);
        wr8(c->r[14] + flag(4), c->r[13]);
        return check_end(c, S, 4, 1);
    }
groups:
    c->r[12] = rd16(c->r[15]);
    c->r[6] = h;
    n = rd16(a + act::PRESSED);
    c->r[5] = n & 0x0001u;
    c->r[4] = n & 0x0004u;
    switch (c->r[12]) {
    case 0:
        if (c->r[5]) return start(c, game::F_0606AF70, 0x060A4C24u);
        if (c->r[4]) return start(c, game::F_0606AF0C, 0x060A4C32u);
        goto crouch;
    case 0x80:
    case 0x40:
        if (c->r[5]) return start(c, game::F_0606AFA2, 0x060A4C60u);
        goto horizontal_4;
    case 0x20:
        if (c->r[5]) return start(c, game::F_0606B058, 0x060A4CC2u);
        if (c->r[4]) return start(c, game::F_0606AFD4, 0x060A4CD0u);
        goto crouch;
    default: goto crouch;
    }
horizontal_4:
    if (c->r[4]) {
        static constexpr uint16_t HIT[9] = {8, 0xFFD0, 0, 32, 16, 8, 2, 0xFFC0, 0};
        GCALL_ARGS(c, 0x060A3376u, 0x060A4C76u, c->r[14]);
        c->r[5] = 8;
        c->r[13] = 0;
        wr8(BOX + 4, 0xB8);
        wr8(BOX + 5, 28);
        for (uint32_t k = 0; k < 9; ++k) wr16(BOX + 6 + 2 * k, HIT[k]);
        GCALL_ARGS(c, game::F_0606E0E0, 0x060A4CAEu, c->r[14], BOX);
        return check_end(c, S, 4, 1);
    }
crouch:
    if (!(c->r[6] & 0x0020u)) return check_end(c, S, 4, 0);
    if (c->r[5]) return start(c, game::F_0606B058, 0x060A4CECu);
    if (c->r[4]) return start(c, game::F_0606AFD4, 0x060A4CFAu);
    check_end(c, S, 4, 0);
}

// 060A4D36: flag bit 3's check, R4 = the actor; the held word in a local. Held 0x0002 first, then the
// newly pressed 0x0001 and 0x0004 (the latter's action by the held 0x0020).
SH2_ENTRY void st222_060A4D36(sh2_ctx *c) {
    const sh2_saves &S = st222::SAVES_060A4D36;
    push_saves(c, S);
    c->r[15] -= 4;
    const uint32_t h = (uint32_t)(int32_t)rds16(c->r[4] + act::HELD);
    wr32(c->r[15], h);
    uint32_t to = 0, ret = 0;
    const uint32_t n = rd16(c->r[4] + act::PRESSED);
    const bool low = (h & 0x0020u) != 0;
    if (h & 0x0002u)
        to = game::F_0606AED8, ret = 0x060A4D4Cu;
    else if (n & 0x0001u)
        to = game::F_0606B100, ret = low ? 0x060A4D6Au : 0x060A4D8Eu;
    else if (n & 0x0004u)
        to = low ? game::F_0606B0DE : game::F_0606B0BC, ret = low ? 0x060A4D78u : 0x060A4D9Cu;
    if (to != 0) GCALL(c, to, ret);
    check_end(c, S, 4, to != 0 ? 1 : 0);
}

// 060A4DBC: flag bit 2's check, R4 = the actor (R14); R13 = 0, R12 = 1; locals: the addresses of slots
// 15, 8 and 14 (at +0, +4, +8). Slot 1, slots 10 and 11, then by the changed word's 0x0001, 0x0004 and 0x1000
// the sequences each starts.
SH2_ENTRY void st222_060A4DBC(sh2_ctx *c) {
    const sh2_saves &S = st222::SAVES_060A4DBC;
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    const uint32_t a = c->r[14];
    wr32(c->r[15] + 8, a + 344);
    wr32(c->r[15] + 0, a + 348);
    wr32(c->r[15] + 4, a + 320);
    const ruled r = first_rule(c, SEQUENCES, std::size(SEQUENCES), rd16(a + act::CHANGED));
    if (r != ruled::elsewhere) check_end(c, S, 12, r == ruled::started ? 1 : 0);
}

// 060A4FCE: flag bit 4's check, R4 = the actor (R14); R13 = 0, R12 = 1, slot 15's address in a local.
// Slots 10 and 11, then slots 14 and 15 by the changed word's 0x0001 and 0x0004.
// 060A5046: past the slots 10 and 11, R4 = the changed word, R3 = R7 = 288.
SH2_INNER(st222_command_air_check, st222::F_060A4FCE, 0x060A5046u)
void st222_command_air_check(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st222::SAVES_060A4DBC;
    if (e != 0x060A5046u) {
        push_saves(c, S);
        c->r[15] -= 4;
        c->r[14] = c->r[4];
        c->r[13] = 0;
        c->r[12] = 1;
        const uint32_t changed = rd16(c->r[14] + act::CHANGED);
        const ruled r = first_rule(c, AIR_HEAD, std::size(AIR_HEAD), changed);
        if (r == ruled::elsewhere) return;
        if (r == ruled::started) return check_end(c, S, 4, 1);
        c->r[4] = changed;
        c->r[3] = c->r[7] = 288;
    }
    wr32(c->r[15], c->r[14] + 348);
    const ruled r = first_rule(c, AIR_TAIL, std::size(AIR_TAIL), c->r[4]);
    if (r != ruled::elsewhere) check_end(c, S, 4, r == ruled::started ? 1 : 0);
}
