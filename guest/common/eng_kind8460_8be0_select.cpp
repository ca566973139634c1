// The move-selection routines of types 8460, 8CE0 and 8BE0 (R4 = the actor), one per bit of +273: bit 0
// the basic moves with the guard stances, bit 1 the sequence moves and the attacks by direction and new
// button, bit 2 (and type 8BE0's bit 4) the special moves of the completed sequences by the changed
// buttons, bit 3 the guard and the throws. H is the held word +418, N the newly pressed +420, C the
// changed +422, D = H & 0xF0. A routine that calls starts one move and returns R0 = 1, else R0 = 0; a
// sequence slot's done flag is cleared after its move was started.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SG = vs::SAVES_06085EC6;  // R14: the basic moves (tail jumps only)
const sh2_saves &SC = vs::SAVES_060BFE12;  // R14, R13, PR: the routines that call

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
bool done(uint32_t a, uint32_t slot) {
    return rd8(a + done_of(slot)) == 1;
}

constexpr uint8_t KEEP = 2;  // the facing is not written

// The engine's starters that the routines name directly.
constexpr uint32_t TURN = vs::F_0606BBA4, TURN_LOW = vs::F_0606BBEC;  // actions 17 and 19
constexpr uint32_t GUARD = vs::F_0606BFD0, THROW_176 = vs::F_0606C1B4, THROW_177 = vs::F_0606C1D6,
                   THROW_178 = vs::F_0606C1F8;
constexpr uint32_t ACTION_46 = vs::F_0606D656;
constexpr uint32_t SLOTS_12_13 = vs::F_060BE96C;  // type 8460
constexpr uint32_t SLOT_10 = vs::F_060C0DC0;      // type 8CE0

// A box request row: bytes +4, +5, words +6 to +22.
struct box_row {
    uint8_t b4, b5;
    int16_t w[9];
};
constexpr box_row BOX_8460_1{184, 26, {8, -60, 0, 48, 4, 8, 32, 0, 0}};
constexpr box_row BOX_8BE0_1{184, 28, {8, -16, 0, 32, 16, 8, 0, -32, 0}};
constexpr box_row BOX_8460_2{186, 26, {24, -56, 0, 24, 8, 16, 32, 0, 0}};

// One move of a routine: the starter (0: none, only the box), the facing written before it, the slot
// cleared after it (0: none), the box registered after it, the return point of the call (the box's
// call returns 8 further on).
struct move {
    uint32_t to;
    uint8_t facing, slot;
    const box_row *box;
    uint32_t ret;
};

void leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, SC);
    RTS(c);
}

void fill_box(const sh2_reloc *m, const box_row &b) {
    const uint32_t q = bss(m, vs::BOX_REQUEST);
    wr8(q + 4, b.b4);
    wr8(q + 5, b.b5);
    for (uint32_t i = 0; i < 9; ++i) wr16(q + 6 + 2 * i, (uint16_t)b.w[i]);
}

// The box of a move (R14 = the actor, R13 = 0), then R0 = 1.
void register_box(sh2_ctx *c, const sh2_reloc *m, const box_row &b, uint32_t ret) {
    fill_box(m, b);
    c->r[4] = c->r[14];
    c->r[5] = bss(m, vs::BOX_REQUEST);
    GCALL(c, img(m, vs::F_0606F1D8), img(m, ret));
    leave(c, 1);
}

// Starts move `k` of actor R14 and returns R0 = 1.
void take(sh2_ctx *c, const sh2_reloc *m, const move &k) {
    if (k.facing != KEEP) wr8(c->r[14] + act::FACING, k.facing);
    c->r[4] = c->r[14];
    GCALL(c, img(m, k.to), img(m, k.ret));
    if (k.slot) wr8(c->r[14] + done_of(k.slot), c->r[13]);
    if (k.box) return register_box(c, m, *k.box, k.ret + 8u);
    leave(c, 1);
}

// A slot completed without a move: its flag cleared, the facing turned and the box registered.
void box_only(sh2_ctx *c, const sh2_reloc *m, uint32_t slot, uint8_t facing, uint32_t ret) {
    wr8(c->r[14] + done_of(slot), c->r[13]);
    wr8(c->r[14] + act::FACING, facing);
    register_box(c, m, BOX_8460_2, ret);
}

void enter(sh2_ctx *c) {
    push_saves(c, SC);
    c->r[14] = c->r[4];
    c->r[13] = 0;
}

// ---- Bit 0: the guard variant of the basic moves. Every start is a tail jump with R14 popped; when none
// starts, the routine returns R0 = the action byte.
void tail(sh2_ctx *c, uint32_t target) {
    c->r[4] = c->r[14];
    pop_saves(c, SG);
    GJUMP(c, target);
}

void basic_moves(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, SG);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    const uint32_t h = rd16(a + act::HELD);
    if (h & 0xA800u) return tail(c, img(m, vs::F_0606D354));
    if (h & 0x02u) {
        if (h & 0x10u) return tail(c, img(m, vs::F_0606BF18));
        if (h & 0x20u) return tail(c, img(m, vs::F_0606BF74));
        return tail(c, img(m, vs::F_0606BEBC));
    }
    const uint32_t act_ = rd8(a + act::ACTION), d = h & 0xF0u;
    const int32_t f = rds8(a + act::FACING);
    if (act_ != 25 && (h & 0x10u)) return tail(c, img(m, vs::F_0606BC46));
    // The turns: standing (action 17) and crouched (action 19).
    for (int crouched = 0; crouched < 2; ++crouched) {
        if (act_ == (crouched ? 19u : 17u) || (int32_t)rds8(a + act::CROUCH) != crouched) continue;
        const uint32_t to = img(m, crouched ? TURN_LOW : TURN);
        if (f == 1 && (h & 0x80u)) {
            wr8(a + act::FACING, 0);
            return tail(c, to);
        }
        if (f == 0 && (h & 0x40u)) {
            wr8(a + act::FACING, 1);
            return tail(c, to);
        }
    }
    if (act_ != 20) {
        if (rds8(a + act::CROUCH) == 0 && (h & 0x20u)) return tail(c, img(m, vs::F_0606BB54));
        if (act_ == 21) goto stop;
    }
    if (rds8(a + act::CROUCH) == 1 && !(h & 0x20u)) return tail(c, img(m, vs::F_0606BB7C));
    if ((act_ == 16 || act_ == 1) && rds8(a + act::CROUCH) == 0 &&
        ((f == 1 && d == 0x40) || (f == 0 && d == 0x80)))
        return tail(c, img(m, vs::F_0606BC14));
stop:
    if (act_ == 22 && d == 0) return tail(c, img(m, vs::F_0606BAF8));
    c->r[0] = act_;  // nothing started: R0 holds the action byte of the last test
    pop_saves(c, SG);
    RTS(c);
}

// ---- Bit 1: the sequence moves of slots 2/3 (X, not in action 23) and 4 (Y, not in action 24), then
// the attacks P1..P8 by D and N (0x01 before 0x04).
struct attacks {
    uint32_t entry;  // the base of the return points
    uint32_t x, y;
    uint32_t p[9];      // p[1] .. p[8]
    const box_row *p4;  // the box registered after P4
};

void attack_moves(sh2_ctx *c, const sh2_reloc *m, const attacks &t) {
    enter(c);
    const uint32_t a = c->r[14], e = t.entry;
    const uint32_t act_ = rd8(a + act::ACTION);
    if (act_ != 23) {
        if (done(a, 2)) return take(c, m, {t.x, 0, 2, nullptr, e + 0x1Eu});
        if (done(a, 3)) return take(c, m, {t.x, 1, 3, nullptr, e + 0x36u});
    }
    if (act_ != 24 && done(a, 4)) return take(c, m, {t.y, KEEP, 4, nullptr, e + 0x4Eu});
    const uint32_t h = rd16(a + act::HELD), n = rd16(a + act::PRESSED), d = h & 0xF0u;
    int row = d == 0 ? 0 : (d == 0x80 || d == 0x40) ? 1 : d == 0x20 ? 2 : -1;
    if (row >= 0) {
        const uint32_t r = e + 0x66u + 0x20u * (uint32_t)row;
        if (n & 0x01u) return take(c, m, {t.p[1 + 2 * row], KEEP, 0, nullptr, r});
        if (n & 0x04u) return take(c, m, {t.p[2 + 2 * row], KEEP, 0, row == 1 ? t.p4 : nullptr, r + 0x10u});
    }
    if (h & 0x20u) {
        if (n & 0x01u) return take(c, m, {t.p[7], KEEP, 0, nullptr, e + 0xC6u});
        if (n & 0x04u) return take(c, m, {t.p[8], KEEP, 0, nullptr, e + 0xD6u});
    }
    leave(c, 0);
}

const attacks B1_8460{vs::F_060BFE12,
                      vs::F_060BE686,
                      vs::F_060BE6B8,
                      {0, vs::F_0606C068, vs::F_0606C004, vs::F_0606C09A, vs::F_060BE6F2, vs::F_0606C150,
                       vs::F_0606C0CC, vs::F_0606C150, vs::F_060BE73A},
                      &BOX_8460_1};
const attacks B1_8CE0{vs::F_060C220E,
                      vs::F_060C0ADA,
                      vs::F_060C0B0C,
                      {0, vs::F_0606C068, vs::F_0606C004, vs::F_0606C09A, vs::F_060C0B46, vs::F_0606C150,
                       vs::F_0606C0CC, vs::F_0606C150, vs::F_060C0B8E},
                      &BOX_8460_1};
const attacks B1_8BE0{vs::F_060C3822,
                      vs::F_060C2E42,
                      vs::F_060C2E74,
                      {0, vs::F_0606C068, vs::F_0606C004, vs::F_060C2F14, vs::F_060C2EE2, vs::F_0606C150,
                       vs::F_0606C0CC, vs::F_0606C150, vs::F_0606C0CC},
                      &BOX_8BE0_1};

// ---- Bit 3: held 0x02 the guard (action 60); else by held 0x20 the throws of N 0x01 / 0x04.
void guard_moves(sh2_ctx *c, const sh2_reloc *m, uint32_t e) {
    enter(c);
    const uint32_t a = c->r[14];
    const uint32_t h = rd16(a + act::HELD), n = rd16(a + act::PRESSED);
    if (h & 0x02u) return take(c, m, {GUARD, KEEP, 0, nullptr, e + 0x18u});
    if (h & 0x20u) {
        if (n & 0x01u) return take(c, m, {THROW_178, KEEP, 0, nullptr, e + 0x30u});
        if (n & 0x04u) return take(c, m, {THROW_177, KEEP, 0, nullptr, e + 0x40u});
    } else {
        if (n & 0x01u) return take(c, m, {THROW_178, KEEP, 0, nullptr, e + 0x5Au});
        if (n & 0x04u) return take(c, m, {THROW_176, KEEP, 0, nullptr, e + 0x6Au});
    }
    leave(c, 0);
}

// ---- Bits 2 and 4: the special moves. A group is tested when C holds its bit (0: always); within it
// the first done slot starts its move. A group whose slots are not done passes on to the next.
struct special {
    uint16_t changed;  // the bit of C that opens the group, 0 = no pad test
    uint8_t slot, facing;
    uint32_t to;
};

void special_moves(sh2_ctx *c, const sh2_reloc *m, uint32_t e, const special *rows, uint32_t n) {
    const uint32_t a = c->r[14];
    const uint32_t changed = rd16(a + act::CHANGED);
    for (uint32_t i = 0; i < n; ++i) {
        const special &s = rows[i];
        if (s.changed != 0 && !(changed & s.changed)) continue;
        if (done(a, s.slot)) return take(c, m, {s.to, s.facing, s.slot, nullptr, e + 0x14u * i});
    }
    leave(c, 0);
}

constexpr special S2_8460[] = {
    {0x0001, 8, 0, vs::F_060BE822},     {0x0001, 9, 1, vs::F_060BE822},     {0x0001, 10, 0, vs::F_060BE8F6},
    {0x0001, 11, 1, vs::F_060BE8F6},    {0x0001, 18, KEEP, vs::F_060BE9A0}, {0x0004, 8, 0, vs::F_060BE868},
    {0x0004, 9, 1, vs::F_060BE868},     {0x0004, 16, 0, vs::F_060BE8AE},    {0x0004, 17, 1, vs::F_060BE8AE},
    {0x0004, 18, KEEP, vs::F_060BE9DA}, {0x1000, 20, 0, vs::F_060BEA14},    {0x1000, 21, 1, vs::F_060BEA14},
    {0x1000, 18, KEEP, vs::F_060BEA50},
};
constexpr special S2_8CE0[] = {
    {0x0001, 8, KEEP, vs::F_060C0C76}, {0x0001, 12, 0, vs::F_060C0D4A},   {0x0001, 13, 1, vs::F_060C0D4A},
    {0x0001, 9, KEEP, vs::F_060C0DF4}, {0x0004, 8, KEEP, vs::F_060C0CBC}, {0x0004, 12, 0, vs::F_060C0D02},
    {0x0004, 13, 1, vs::F_060C0D02},   {0x0004, 9, KEEP, vs::F_060C0E2E}, {0x1000, 8, KEEP, vs::F_060C0E68},
    {0x1000, 12, 0, vs::F_060C0EA4},   {0x1000, 13, 1, vs::F_060C0EA4},
};
constexpr special S2_8BE0[] = {
    {0x0001, 14, 0, vs::F_060C2FE2}, {0x0001, 15, 1, vs::F_060C2FE2}, {0x0001, 8, KEEP, vs::F_060C2F4C},
    {0x0004, 14, 0, vs::F_060C300E}, {0x0004, 15, 1, vs::F_060C300E}, {0x0004, 8, KEEP, vs::F_060C2FB4},
    {0x1000, 14, 0, vs::F_060C30BA}, {0x1000, 15, 1, vs::F_060C30BA},
};
constexpr special S4_8BE0[] = {
    {0x0001, 8, KEEP, vs::F_060C304C},
    {0x0004, 8, KEEP, vs::F_060C3082},
};

template <size_t N> constexpr uint32_t count(const special (&)[N]) {
    return (uint32_t)N;
}

}  // namespace

// ---- Bit 0 of types 8460 and 8CE0 (type 8BE0's is another type's routine at its own address).

SH2_BODY(eng_060BFC4C, vs::F_060BFC4C)
void eng_060BFC4C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    basic_moves(c, m);
}
SH2_BODY(eng_060C2060, vs::F_060C2060)
void eng_060C2060(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    basic_moves(c, m);
}

// ---- Bit 1.

SH2_BODY(eng_060BFE12, vs::F_060BFE12)
void eng_060BFE12(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    attack_moves(c, m, B1_8460);
}
SH2_BODY(eng_060C220E, vs::F_060C220E)
void eng_060C220E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    attack_moves(c, m, B1_8CE0);
}
SH2_BODY(eng_060C3822, vs::F_060C3822)
void eng_060C3822(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    attack_moves(c, m, B1_8BE0);
}

// ---- Bit 3.

SH2_BODY(eng_060BFFBC, vs::F_060BFFBC)
void eng_060BFFBC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    guard_moves(c, m, entry);
}
SH2_BODY(eng_060C2392, vs::F_060C2392)
void eng_060C2392(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    guard_moves(c, m, entry);
}
SH2_BODY(eng_060C39B4, vs::F_060C39B4)
void eng_060C39B4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    guard_moves(c, m, entry);
}

// ---- Bit 2 of type 8460: slot 1 the action-46 start; slots 14 and 15 only turn the actor and register
// a box; slots 12 and 13 before any pad test; then the groups of C 0x01, 0x04 and 0x1000.
SH2_BODY(eng_060C0042, vs::F_060C0042)
void eng_060C0042(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t e = entry;
    enter(c);
    const uint32_t a = c->r[14];
    if (done(a, 1)) return take(c, m, {ACTION_46, KEEP, 1, nullptr, e + 0x1Cu});
    if (done(a, 14)) return box_only(c, m, 14, 0, e + 0x3Au);
    if (done(a, 15)) return box_only(c, m, 15, 1, e + 0x5Au);
    if (done(a, 12)) return take(c, m, {SLOTS_12_13, 0, 12, nullptr, e + 0x76u});
    if (done(a, 13)) return take(c, m, {SLOTS_12_13, 1, 13, nullptr, e + 0x92u});
    special_moves(c, m, e + 0xB0u, S2_8460, count(S2_8460));
}

// ---- Bit 2 of type 8CE0: slot 1 the action-46 start; slot 10 turns the actor to one held direction
// and registers a box, or without exactly one starts its move; then the groups.
SH2_BODY(eng_060C2442, vs::F_060C2442)
void eng_060C2442(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t e = entry;
    enter(c);
    const uint32_t a = c->r[14];
    if (done(a, 1)) return take(c, m, {ACTION_46, KEEP, 1, nullptr, e + 0x1Cu});
    if (done(a, 10)) {
        const uint32_t d = rd16(a + act::HELD) & 0xF0u;
        if (d == 0x80) return box_only(c, m, 10, 0, e + 0x3Au);
        if (d == 0x40) return box_only(c, m, 10, 1, e + 0x5Au);
        return take(c, m, {SLOT_10, KEEP, 10, nullptr, e + 0x76u});
    }
    special_moves(c, m, e + 0x90u, S2_8CE0, count(S2_8CE0));
}

// ---- Bits 2 and 4 of type 8BE0.
SH2_BODY(eng_060C3A3A, vs::F_060C3A3A)
void eng_060C3A3A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t e = entry;
    enter(c);
    if (done(c->r[14], 1)) return take(c, m, {ACTION_46, KEEP, 1, nullptr, e + 0x1Cu});
    special_moves(c, m, e + 0x38u, S2_8BE0, count(S2_8BE0));
}
SH2_BODY(eng_060C3B86, vs::F_060C3B86)
void eng_060C3B86(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t e = entry;
    enter(c);
    special_moves(c, m, e + 0x1Au, S4_8BE0, count(S4_8BE0));
}
