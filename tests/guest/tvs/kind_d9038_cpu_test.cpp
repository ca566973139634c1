// Fighter kind D9038's computer pad steps at TVS.BIN's addresses: the close-combat step's fixed answers,
// its chance test and the number of its draws, its bands and the toward bit (equal x included); the
// keep-range step's low gauge, its strict bands on each axis and the same-depth press with the turn.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"
#include "step_restarts.h"

namespace {

constexpr uint32_t C = GT_SCRATCH, O = GT_SCRATCH + 0x200, E = GT_SCRATCH + 0x400;
constexpr uint32_t CLOSE = 0x0609F7B0, KEEP = 0x0609FC96, CHANCE = 0x06070428, TURN = 0x060703CE;
constexpr uint32_t U = 0x10000;  // 1.0

struct scene {
    uint8_t action = 10;
    int32_t dx = 0, dy = 0, dz = 0;  // O minus E, in whole units
    bool o_ground = true, e_ground = true;
    int16_t gauge = 100, gauge_max = 100;
    bool chance = true;
    std::vector<uint32_t> draws = {};  // the random values, in order
};

struct result {
    uint16_t held, pressed, changed;
    int turns, draws;
};

// O at x 1000 + dx, E at x 1000; both y from the floors 500 (above means 100 higher).
result run(uint32_t entry, const scene &s, uint32_t *flags_out = nullptr) {
    guest_fixture f(&tvs_module);
    tvs_stub_arith(f);
    f.stub(CHANCE, [&s](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], O);
        c.r[0] = s.chance ? 0x101u : 0x100u;
    });
    int turns = 0;
    f.stub(TURN, [&turns](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], O);
        EXPECT_EQ(c.r[5], E);
        ++turns;
    });
    size_t next = 0;
    f.stub(k0::F_06012336, [&](sh2_ctx &c) {
        c.r[0] = next < s.draws.size() ? s.draws[next] : 1u;
        ++next;
    });
    f.put32(C + 8, O);
    f.put32(C + 16, E);
    const int32_t floor = 500 * U;
    f.put32(O + 120, floor);
    f.put32(E + 120, floor);
    f.put32(E + 124, 1000 * U);
    f.put32(O + 124, (uint32_t)((1000 + s.dx) * U));
    const int32_t ey = s.e_ground ? floor : floor - 100 * U;
    f.put32(E + 128, ey);
    f.put32(O + 128, (uint32_t)(s.o_ground ? floor : ey + s.dy * U));
    f.put32(E + 132, 0x300000);
    f.put32(O + 132, (uint32_t)(0x300000 + s.dz * U));
    f.put8(O + 86, s.action);
    f.put16(O + 246, (uint16_t)s.gauge);
    f.put16(O + 248, (uint16_t)s.gauge_max);
    f.c.r[4] = C;
    f.run(entry);
    if (flags_out) *flags_out = f.get8(O + 322) | f.get8(O + 330) << 8 | f.get8(O + 338) << 16;
    return {(uint16_t)f.get16(O + 418), (uint16_t)f.get16(O + 420), (uint16_t)f.get16(O + 422), turns,
            (int)next};
}

}  // namespace

TEST(TvsKindD9038Cpu, CloseCombatStep) {
    struct row {
        const char *name;
        scene s;
        result want;
    };
    const row rows[] = {
        {"action 57 far: 4 held, no chance test",
         {.action = 57, .dx = 200, .chance = false},
         {4, 0, 0, 0, 0}},
        {"chance test fails: nothing", {.dx = 50, .chance = false}, {0, 0, 0, 0, 0}},
        {"far on the ground, gauge 63: 4 held, no draw", {.dx = 193, .gauge = 63}, {4, 0, 0, 0, 0}},
        {"gauge 64 goes on: the slot-8 draw hits",
         {.dx = 300, .gauge = 64, .draws = {0x20}},
         {0, 0, 4, 1, 1}},
        {"far, both on the ground, every draw missing: five draws, then toward + 4",
         {.dx = -300, .draws = {1, 1, 1, 1, 1}},
         {0x80, 4, 0, 1, 5}},
        {"equal x: the toward bit is 0x40 (step 11's hit)", {.dx = 0, .draws = {1, 0}}, {0x40, 1, 0, 1, 2}},
        {"dz 16.0 is the same band (dx < 64.0: toward + 4)",
         {.dx = 10, .dz = 16, .draws = {1, 1}},
         {0x40, 4, 0, 1, 2}},
        {"dz 16.0 + 1 unit: another band, on the ground, mask-15 miss",
         {.dx = 10, .dz = 17, .draws = {1, 1, 1}},
         {0, 0, 0, 0, 3}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        const result got = run(CLOSE, r.s);
        EXPECT_EQ(got.held, r.want.held);
        EXPECT_EQ(got.pressed, r.want.pressed);
        EXPECT_EQ(got.changed, r.want.changed);
        EXPECT_EQ(got.turns, r.want.turns);
        EXPECT_EQ(got.draws, r.want.draws);
    }
}

TEST(TvsKindD9038Cpu, CloseCombatSlots) {
    uint32_t flags = 0;
    run(CLOSE, {.dx = 300, .gauge = 64, .draws = {0}}, &flags);
    EXPECT_EQ(flags & 0xFF, 1u);  // slot 8
    const result band = run(CLOSE, {.dx = 200, .gauge = 64, .draws = {1}}, &flags);
    EXPECT_EQ(flags >> 8 & 0xFF, 1u);  // slot 10 (facing 0) in the 160-224 band on the ground
    EXPECT_EQ(band.changed, 0u);       // z 0x300000 is between the lanes: +422 not written
    EXPECT_EQ(band.turns, 1);
}

TEST(TvsKindD9038Cpu, KeepRangeStep) {
    struct row {
        const char *name;
        scene s;
        result want;
    };
    const row rows[] = {
        {"gauge below a quarter: 0x20 alone", {.dx = 300, .gauge = 24, .gauge_max = 100}, {0x20, 0, 0, 0, 0}},
        {"gauge at a quarter: steering",
         {.dx = 300, .dy = 0, .gauge = 25, .gauge_max = 100, .chance = false},
         {0x40 | 0x10, 0, 0, 0, 0}},
        {"maximum 3: quotient 0, gauge 0 steers",
         {.dx = 100, .gauge = 0, .gauge_max = 3, .chance = false},
         {0x10, 0, 0, 0, 0}},
        {"maximum 3, gauge -1: low", {.dx = 100, .gauge = -1, .gauge_max = 3}, {0x20, 0, 0, 0, 0}},
        {"dx exactly 96.0 and 192.0: no x bit",
         {.dx = 96, .dy = 96, .o_ground = false, .e_ground = false, .chance = false},
         {0, 0, 0, 0, 0}},
        {"dx 192.0, dy 128.0: no bits",
         {.dx = 192, .dy = 128, .o_ground = false, .e_ground = false, .chance = false},
         {0, 0, 0, 0, 0}},
        {"dz 16.0: no depth bit", {.dx = 100, .dz = 16, .chance = false}, {0x10, 0, 0, 0, 0}},
        {"dz 17: the depth bit", {.dx = 100, .dz = 17, .chance = false}, {0x8000 | 0x10, 0, 0, 0, 0}},
        {"action 222 near: press 4, no turn", {.action = 222, .dx = 100}, {0x10, 4, 0, 0, 0}},
        {"same band near: 0 and 1, then the turn",
         {.dx = 50, .dy = 20, .o_ground = false, .e_ground = false},
         {0, 1, 0, 1, 0}},
        {"same band at 300.0: steering only, no draw", {.dx = 300}, {0x40 | 0x10, 0, 0, 0, 0}},
        {"same band at 256.0 exactly: no draw", {.dx = 256}, {0x40 | 0x10, 0, 0, 0, 0}},
        {"same band at 150.0: the draw hits", {.dx = 150, .draws = {0x10}}, {0, 4, 0, 1, 1}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        const result got = run(KEEP, r.s);
        EXPECT_EQ(got.held, r.want.held);
        EXPECT_EQ(got.pressed, r.want.pressed);
        EXPECT_EQ(got.turns, r.want.turns);
        EXPECT_EQ(got.draws, r.want.draws);
    }
}

// The close-combat step's last pieces: 0609FC8C pops R11 to R14 and returns; 0609FC94, the return's
// delay slot, pops R14 and runs on into the keep-range step (here its low-gauge answer).
TEST(TvsKindD9038Cpu, LastPieces) {
    {
        guest_fixture f(&tvs_module);
        for (uint32_t v : {0x100Eu, 0x100Du, 0x100Cu, 0x100Bu}) f.push_arg(v);
        EXPECT_EQ(f.run_raw(0x0609FC8C), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[11], 0x100Bu);
        EXPECT_EQ(f.c.r[14], 0x100Eu);
    }
    {
        guest_fixture f(&tvs_module);
        tvs_stub_arith(f);
        f.put32(C + 8, O);
        f.put32(C + 16, E);
        f.put16(O + 246, 0);
        f.put16(O + 248, 100);
        f.push_arg(0x100E);
        f.c.r[4] = C;
        EXPECT_EQ(f.run_raw(0x0609FC94), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0x100Eu);
        EXPECT_EQ(f.get16(O + 418), 0x20u);
    }
}

namespace {

// The two pad steps entered inside their steps: the frame on the stack (R14 first, down to R8, then PR,
// then the close-combat step's two longs), O and E in R14 and R13, the distances in their registers.
void pad_mid(guest_fixture &f, bool close, bool chance) {
    tvs_stub_arith(f);
    f.stub_ret(CHANCE, chance ? 0x101u : 0x100u);
    f.stub(TURN);
    f.random_script({0x21, 0x40, 0x13, 0x20, 0x35, 0x02});
    f.put32(C + 8, O);
    f.put32(C + 16, E);
    const int32_t floor = 500 * U;
    f.put32(O + 120, floor);
    f.put32(E + 120, floor);
    f.put32(E + 124, 1000 * U);
    f.put32(O + 124, 1100 * U);
    f.put32(E + 128, floor - 100 * U);
    f.put32(O + 128, floor);
    f.put32(E + 132, 0x300000);
    f.put32(O + 132, 0x380000);
    f.put8(O + 86, 10);
    f.put16(O + 246, 100);
    f.put16(O + 248, 100);
    for (int r = 14; r >= 8; --r) f.push_arg(0x1000u + (uint32_t)r);
    f.push_arg(SH2_SENTINEL_PR);
    if (close) {
        f.push_arg(0x80000);  // |dz| (8.0): the second long
        f.push_arg(0x40);     // the toward bit
    }
    f.c.pr = 0x0BADBAD0;
    f.c.r[14] = O;
    f.c.r[13] = E;
    f.c.r[12] = 100 * U;
    if (close) {
        f.c.r[8] = 100 * U;
        f.c.r[9] = 4;
        f.c.r[10] = TURN;
        f.c.r[11] = 1;
        f.c.r[0] = 132;
    } else {
        f.c.r[11] = 100 * U;
        f.c.r[8] = 0x80000;
        f.c.r[10] = 4;
        f.c.r[9] = 0x600000;
    }
}

}  // namespace

// Points listed inside the close-combat step's steps run the step again from its start: the depth
// difference from 0609F7E8 (R0 = 132), R9 and the toward bit from past the depth's store (the start's
// run makes its absolute value's call first), the raised press's stores from 0609F9DC.
TEST(TvsKindD9038Cpu, CloseCombatStepPoints) {
    for (bool chance : {true, false}) {
        SCOPED_TRACE(chance);
        expect_same_as_start(&tvs_module, 0x0609F7EC, 0x0609F7E8, 0,
                             [chance](guest_fixture &f, bool) { pad_mid(f, true, chance); });
        for (uint32_t entry : {0x0609F7F6u, 0x0609F7F8u, 0x0609F7FCu})
            expect_same_as_start(&tvs_module, entry, 0x0609F7E8, 1,
                                 [chance](guest_fixture &f, bool) { pad_mid(f, true, chance); });
    }
    expect_same_as_start(&tvs_module, 0x0609F9E8, 0x0609F9DC, 0,
                         [](guest_fixture &f, bool) { pad_mid(f, true, true); });
}

// Points listed inside the keep-range step's far height band run it again from 0609FD78 (the OR of the
// same bit is made again); 0609FE1C is the branch to the stop after PR's pop, R5 = R13 in its slot.
TEST(TvsKindD9038Cpu, KeepRangeStepPoints) {
    for (int32_t oy : {-200, 200}) {
        SCOPED_TRACE(oy);
        for (uint32_t entry : {0x0609FD84u, 0x0609FD8Au, 0x0609FD8Cu, 0x0609FD90u, 0x0609FD98u})
            expect_same_as_start(&tvs_module, entry, 0x0609FD78, 0, [oy](guest_fixture &f, bool) {
                pad_mid(f, false, true);
                f.put32(O + 128, (uint32_t)(500 + oy) * U);
                f.c.r[11] = 200 * U;
                f.put16(O + 418, 0x0040);
            });
    }
    expect_same_as_start(&tvs_module, 0x0609FE1C, 0x0609FE44, 0, [](guest_fixture &f, bool at_start) {
        pad_mid(f, false, true);
        f.c.r[15] += 4;  // PR popped
        f.c.pr = SH2_SENTINEL_PR;
        f.c.r[5] = at_start ? E : 0x0BAD0005u;
    });
}
