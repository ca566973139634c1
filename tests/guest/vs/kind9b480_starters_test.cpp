// VS.BIN's fighter kind 9B480: the set-up, the action starters (the calls with their return points, the
// fields each seeds or keeps, the gauge refusal that changes nothing) and the pieces that finish them.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t X = 0x00200000, Z = 0x00300000, GROUND = 0x00700000;
constexpr uint32_t KEEP = 0x55555555u, OLD = 0x77777777u, CAUGHT = 0x11111111u;

// A fighter whose speeds, momentum and counters hold marks; the services stubbed (the speed clear
// zeroes the speeds, the momentum capture marks +212).
void marked(guest_fixture &f, uint8_t facing, int16_t gauge) {
    // Each service leaves R4 spent, as a called routine may: the starter loads the fighter again.
    f.stub(vs::F_0606D6E8, [](sh2_ctx &c) { c.r[4] = 0xDEADu; });
    f.stub(vs::F_0606D70A, [&f](sh2_ctx &c) {
        for (uint32_t o = 136; o <= 156; o += 4) f.put32(c.r[4] + o, 0);
        c.r[4] = 0xDEADu;
    });
    f.stub(vs::F_0606D726, [&f](sh2_ctx &c) {
        f.put32(c.r[4] + act::CARRY, CAUGHT);
        c.r[4] = 0xDEADu;
    });
    f.stub(vs::F_0606D766);
    for (uint32_t o = 136; o <= 156; o += 4) f.put32(A + o, KEEP);
    f.put32(A + act::CARRY, OLD);
    f.put16(A + act::MODE_TIMER, 0x5555);
    f.put8(A + act::CROUCH, 9);
    f.put8(A + act::FACING, facing);
    f.put32(A + act::X, X);
    f.put32(A + act::DEPTH, Z);
    f.put32(A + act::FLOOR, GROUND);
    f.put32(A + act::HEIGHT, 0x00100000);
    f.put16(A + act::GAUGE, (uint16_t)gauge);
    f.put16(A + act::GAUGE_MAX, 100);
    f.c.r[4] = A;
}

}  // namespace

// Every starter: its calls in order with the return points inside it, action, mode, stance and fields.
TEST(VsKind9B480, Starters) {
    struct field {
        uint16_t off;
        uint8_t width;
        uint32_t value;
    };
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, mode;
        uint8_t cost;
        bool carry, speeds, facing;
        std::vector<field> w;
        uint8_t face = 0;
    };
    const row rows[] = {
        {"23/19 dash", 0x0609B48E, 23, 19, 0, false, true, false, {{136, 4, 0x80000}, {212, 4, 0}}},
        {"24/19 dash back", 0x0609B4C0, 24, 19, 0, false, true, false, {{136, 4, 0xFFF80000u}, {212, 4, 0}}},
        {"184/2 onto the ground line",
         0x0609B4F2,
         184,
         2,
         0,
         false,
         true,
         false,
         {{128, 4, GROUND}, {212, 4, 0}}},
        {"57/27", 0x0609B526, 57, 27, 0, false, true, false, {{128, 4, 0x00100000}, {212, 4, 0}}},
        {"160/28 for 32", 0x0609B552, 160, 28, 32, false, true, true, {{212, 4, 0}, {180, 2, 0x5555}}},
        {"161/29 for 32", 0x0609B5C0, 161, 29, 32, false, true, true, {{212, 4, 0}}},
        {"162/30 free, momentum kept",
         0x0609B604,
         162,
         30,
         0,
         true,
         true,
         true,
         {{180, 2, 0}, {212, 4, CAUGHT}}},
        {"163/31 facing 0 aims +32.0",
         0x0609B63A,
         163,
         31,
         16,
         false,
         true,
         true,
         {{136, 4, X + 0x200000}, {140, 4, GROUND}, {144, 4, Z}, {212, 4, 0}}},
        {"163/31 facing 3 counts as 1",
         0x0609B63A,
         163,
         31,
         16,
         false,
         true,
         true,
         {{136, 4, X - 0x200000}, {140, 4, GROUND}, {144, 4, Z}, {212, 4, 0}},
         3},
        {"168/32 momentum kept", 0x0609B6A8, 168, 32, 0, true, true, true, {{212, 4, CAUGHT}}},
        {"222/35 for 16", 0x0609B704, 222, 35, 16, false, true, false, {{156, 4, 0x800000}, {212, 4, 0}}},
        {"223/36 for 16", 0x0609B744, 223, 36, 16, false, true, false, {{180, 2, 0}, {212, 4, 0}}},
        {"177/33 speeds kept",
         0x0609B782,
         177,
         33,
         16,
         false,
         false,
         false,
         {{136, 4, KEEP}, {140, 4, KEEP}, {156, 4, KEEP}, {212, 4, OLD}}},
        {"178/34 speeds kept", 0x0609B7B2, 178, 34, 4, false, false, false, {{144, 4, KEEP}, {212, 4, OLD}}},
        {"52/37", 0x0609B7E2, 52, 37, 0, false, true, false, {{212, 4, 0}}},
        {"56/38", 0x0609B80E, 56, 38, 0, false, true, false, {{212, 4, 0}}},
        {"216/39 variant 0", 0x0609B854, 216, 39, 0, false, true, false, {{148, 4, 0}, {212, 4, 0}}},
        {"216/39 variant 1", 0x0609B884, 216, 39, 0, false, true, false, {{148, 4, 1}, {212, 4, 0}}},
        {"216/39 variant 2", 0x0609B8B6, 216, 39, 0, false, true, false, {{148, 4, 2}, {212, 4, 0}}},
        {"218/40 8.0", 0x0609B8E8, 218, 40, 0, false, true, false, {{136, 4, 0x80000}, {212, 4, 0}}},
        {"218/40 16.0", 0x0609B91A, 218, 40, 0, false, true, false, {{136, 4, 0x100000}, {212, 4, 0}}},
        {"220/41 for 64, +212 left",
         0x0609B94C,
         220,
         41,
         64,
         false,
         true,
         false,
         {{180, 2, 0}, {212, 4, OLD}}},
        {"224/42 2.0/12.0",
         0x0609B9A4,
         224,
         42,
         0,
         false,
         true,
         false,
         {{136, 4, 0x20000}, {140, 4, 0xC0000}, {212, 4, 0}}},
        {"224/42 8.0/8.0",
         0x0609B9DC,
         224,
         42,
         0,
         false,
         true,
         false,
         {{136, 4, 0x80000}, {140, 4, 0x80000}, {212, 4, 0}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        marked(f, r.face, 100);
        f.stub(vs::F_0606E520, [](sh2_ctx &c) { c.r[0] = 0x100; });  // accepted: only the low byte counts
        f.run(r.entry);
        // The return points: 10 bytes in for the first call of a free starter, 12 for the gauge call
        // (then 12 more to the reset); each later call 6 bytes after the one before.
        std::vector<std::pair<uint32_t, uint32_t>> want;
        uint32_t ret = r.entry + 10;
        if (r.carry) want.push_back({vs::F_0606D726, ret}), ret += 6;
        if (r.cost) want.push_back({vs::F_0606E520, r.entry + 12}), ret = r.entry + 24;
        want.push_back({vs::F_0606D6E8, ret});
        if (r.speeds) want.push_back({vs::F_0606D70A, ret + 6});
        if (r.facing) want.push_back({vs::F_0606D766, SH2_SENTINEL_PR});
        std::vector<std::pair<uint32_t, uint32_t>> got;
        for (const call_rec &k : f.calls) got.push_back({k.addr, k.pr});
        EXPECT_EQ(got, want);
        for (const call_rec &k : f.calls) EXPECT_EQ(k.r[4], A);
        if (r.cost) {
            EXPECT_EQ(f.calls[r.carry ? 1 : 0].r[5], r.cost);
        }
        EXPECT_EQ(f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0);
        for (const field &w : r.w)
            EXPECT_EQ(w.width == 2 ? f.get16(A + w.off) : f.get32(A + w.off), w.value) << "+" << w.off;
    }
}

// The gauge runs for real: refused at half the cost or less (nothing changes), one point above it the
// whole cost is taken and the gauge goes below 0.
TEST(VsKind9B480, StarterGauge) {
    struct row {
        const char *name;
        uint32_t entry;
        int16_t gauge;
        uint8_t action;  // 0: refused
        int16_t after;
    };
    const row rows[] = {
        {"cost 32 at gauge 16 refused", 0x0609B552, 16, 0, 16},
        {"cost 32 at gauge 17 starts, gauge -15", 0x0609B552, 17, 160, -15},
        {"cost 64 at gauge 32 refused", 0x0609B94C, 32, 0, 32},
        {"cost 64 at gauge 33 starts, gauge -31", 0x0609B94C, 33, 220, -31},
        {"cost 4 at gauge 2 refused", 0x0609B7B2, 2, 0, 2},
        {"cost 16 at gauge 9 starts", 0x0609B63A, 9, 163, -7},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.random_script({0, 0, 0, 0});
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(vs::F_0606E5E0);
        marked(f, 0, r.gauge);
        f.put8(A + act::ACTION, 99);
        f.put8(A + act::MOTION, 98);
        f.run(r.entry);
        EXPECT_EQ((int16_t)f.get16(A + act::GAUGE), r.after);
        EXPECT_EQ(f.get8(A + act::ACTION), r.action ? r.action : 99u);
        if (!r.action) {
            EXPECT_EQ(f.get8(A + act::MOTION), 98u);
            EXPECT_EQ(f.get8(A + act::CROUCH), 9u);
            EXPECT_EQ(f.get32(A + act::CARRY), OLD);
            EXPECT_EQ(f.get32(A + 136), KEEP);
            EXPECT_NE(f.c.r[0] & 0xFFu, 0u);
        }
    }
}

// The set-up from its head and past its loads (the record and scale as the registers hold them).
TEST(VsKind9B480, SetUp) {
    guest_fixture f(&vs_module);
    f.c.r[4] = A;
    f.run(vs::F_0609B480);
    EXPECT_EQ(f.get32(A + act::PARAMS), vs::KIND9B480_PARAMS);
    EXPECT_EQ(f.get16(A + 164), 0x0180u);

    guest_fixture g(&vs_module);
    g.c.r[4] = A;
    g.c.r[0] = 100;
    g.c.r[2] = 0x1234;
    g.c.r[3] = 0xCAFEF00Du;
    g.run(vs::F_0609B486);
    EXPECT_EQ(g.get32(A + 100), 0xCAFEF00Du);
    EXPECT_EQ(g.get16(A + 56), 0x1234u);
    EXPECT_EQ(g.get32(A + act::PARAMS), 0u);
}

// The finishing pieces: what each stores from R0 and R4, what it pops, and where it goes on.
TEST(VsKind9B480, FinishingPieces) {
    struct row {
        uint32_t entry;
        int pops;           // R14 alone (1) or PR then R14 (2)
        uint32_t stored32;  // the long written at +R0 (0 = none)
        bool stance;        // byte +(R0 + 9) and long +(R0 - 51)
        bool jumps;         // on to R3
    };
    const row rows[] = {
        {0x0609B4B8, 2, 212, false, false}, {0x0609B54A, 2, 212, false, false},
        {0x0609B832, 2, 212, false, false}, {0x0609B8E0, 2, 212, false, false},
        {0x0609B944, 2, 212, false, false}, {0x0609B9D4, 2, 212, false, false},
        {0x0609B7AC, 2, 0, false, false},   {0x0609BA0C, 2, 0, false, false},
        {0x0609B592, 1, 0, false, false},   {0x0609B600, 1, 0, false, false},
        {0x0609B58C, 1, 0, false, true},    {0x0609B5F8, 2, 0, false, true},
        {0x0609B6D4, 2, 0, false, true},    {0x0609B800, 2, 0, true, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        guest_fixture f(&vs_module);
        const uint32_t caller = SH2_SENTINEL_PR;
        f.stub(0x0606D766);
        f.fill(A, A + 400, 0xEE);
        if (r.pops == 2) f.push_arg(0x0C0FFEE0u);  // R14 as the starter pushed it
        f.push_arg(r.pops == 2 ? caller : 0x0C0FFEE0u);
        if (r.pops == 1) f.c.pr = caller;
        f.c.r[14] = A;
        f.c.r[0] = r.stance ? 263 : 212;
        f.c.r[4] = 0;
        f.c.r[3] = 0x0606D766;
        const uint32_t sp = f.c.r[15];
        f.run_raw(r.entry);
        EXPECT_EQ(f.c.r[14], 0x0C0FFEE0u);
        EXPECT_EQ(f.c.r[15], sp + 4u * r.pops);
        EXPECT_EQ(f.c.pr, caller);
        EXPECT_EQ(f.calls.size(), r.jumps ? 1u : 0u);
        if (r.jumps) {
            EXPECT_EQ(f.calls[0].pr, caller);
        }
        EXPECT_EQ(f.get32(A + 212), r.stored32 || r.stance ? 0u : 0xEEEEEEEEu);
        EXPECT_EQ(f.get8(A + 272), r.stance ? 0u : 0xEEu);
    }
}

// Inner entries: each resumes its starter at its step with the frame in place. Delay slots do their
// instruction and skip the call; the gauge test takes R0 (and T) as found; the field entries write from
// their field on (the own fields before the stance byte in 163/31, 222/35 and 223/36); the three pops
// before a head run the whole next starter.
TEST(VsKind9B480, StarterInnerEntries) {
    constexpr uint32_t RESET = vs::F_0606D6E8, CLEAR = vs::F_0606D70A, CARRY = vs::F_0606D726,
                       PAY = vs::F_0606E520, FACE = vs::F_0606D766;
    constexpr uint32_t U8 = 0xEEu, U32 = 0xEEEEEEEEu;
    struct row {
        const char *name;
        uint32_t entry;
        int words;  // 3: R14 pushed by the routine before, under the frame word the head pops
        uint32_t r0, t;
        std::vector<uint32_t> calls;
        uint32_t action, mode, stance, l136, l140, l156, l212;
        uint32_t w180 = 0xEEEEu;
    };
    const row rows[] = {
        {"0609B49C: slot of the clear", 0x0609B49C, 2, 0, 0, {}, 23, 19, 0, 8 << 16, U32, U32, 0},
        {"0609B4A4: from the action", 0x0609B4A4, 2, 0, 0, {}, 23, 19, 0, 8 << 16, U32, U32, 0},
        {"0609B4C2: PR pushed", 0x0609B4C2, 1, 0, 0, {RESET, CLEAR}, 24, 19, 0, 0xFFF80000u, 0, 0, 0},
        {"0609B4CC: the clear", 0x0609B4CC, 2, 0, 0, {CLEAR}, 24, 19, 0, 0xFFF80000u, 0, 0, 0},
        {"0609B51C: +212 only", 0x0609B51C, 2, 0, 0, {}, U8, U8, U8, U32, U32, U32, 0},
        {"0609B544: from the stance", 0x0609B544, 2, 0, 0, {}, U8, U8, 0, U32, U32, U32, 0},
        {"0609B548: +212 only", 0x0609B548, 2, 0, 0, {}, U8, U8, U8, U32, U32, U32, 0},
        {"0609B558: the gauge", 0x0609B558, 2, 0, 0, {PAY, RESET, CLEAR, FACE}, 160, 28, 0, 0, 0, 0, 0},
        {"0609B568: slot of the reset", 0x0609B568, 2, 0, 0, {CLEAR, FACE}, 160, 28, 0, 0, 0, 0, 0},
        {"0609B5CC: R0 masked", 0x0609B5CC, 2, 0x100, 0, {RESET, CLEAR, FACE}, 161, 29, 0, 0, 0, 0, 0},
        {"0609B5CE: R0 unmasked", 0x0609B5CE, 2, 0x100, 1, {}, U8, U8, U8, U32, U32, U32, U32},
        {"0609B5D0: T clear", 0x0609B5D0, 2, 0, 0, {}, U8, U8, U8, U32, U32, U32, U32},
        {"0609B5D0: T set", 0x0609B5D0, 2, 1, 1, {RESET, CLEAR, FACE}, 161, 29, 0, 0, 0, 0, 0},
        {"0609B5FE: the refusal", 0x0609B5FE, 2, 0, 0, {}, U8, U8, U8, U32, U32, U32, U32},
        {"0609B602: a pop, then 162/30",
         0x0609B602,
         3,
         0,
         0,
         {CARRY, RESET, CLEAR, FACE},
         162,
         30,
         0,
         0,
         0,
         0,
         U32,
         0},
        {"0609B60C: slot of the capture",
         0x0609B60C,
         2,
         0,
         0,
         {RESET, CLEAR, FACE},
         162,
         30,
         0,
         0,
         0,
         0,
         U32,
         0},
        {"0609B632: the facing jump", 0x0609B632, 2, 0, 0, {FACE}, U8, U8, U8, U32, U32, U32, U32},
        {"0609B698: +212, the jump", 0x0609B698, 2, 0, 0, {FACE}, U8, U8, U8, U32, U32, U32, 0},
        {"0609B70E: slot of the gauge call", 0x0609B70E, 2, 1, 0, {}, U8, U8, U8, U32, U32, U32, U32},
        {"0609B730: 156 first", 0x0609B730, 2, 0, 0, {}, U8, U8, 0, U32, U32, 128 << 16, 0},
        {"0609B774: stance after 180", 0x0609B774, 2, 0, 0, {}, U8, U8, 0, U32, U32, U32, 0},
        {"0609B7C0: R0 as found", 0x0609B7C0, 2, 0x100, 0, {}, U8, U8, U8, U32, U32, U32, U32},
        {"0609B7EA: slot, R14 taken", 0x0609B7EA, 2, 0, 0, {CLEAR}, 52, 37, 0, 0, 0, 0, 0},
        {"0609B7FE: from the mode", 0x0609B7FE, 2, 0, 0, {}, U8, 37, 0, U32, U32, U32, 0},
        {"0609B80C: a pop, then 56/38", 0x0609B80C, 3, 0, 0, {RESET, CLEAR}, 56, 38, 0, 0, 0, 0, 0},
        {"0609B94A: a pop, then 220/41",
         0x0609B94A,
         3,
         0,
         0,
         {PAY, RESET, CLEAR},
         220,
         41,
         0,
         0,
         0,
         0,
         U32,
         0},
        {"0609B97A: from the stance", 0x0609B97A, 2, 0, 0, {}, U8, U8, 0, U32, U32, U32, U32, 0},
        {"0609BA06: +140 and +212", 0x0609BA06, 2, 0, 0, {}, U8, U8, U8, U32, 8 << 16, U32, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t a : {RESET, CARRY, FACE}) f.stub(a);
        f.stub(CLEAR, [&f](sh2_ctx &c) {
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(c.r[4] + o, 0);
        });
        f.stub_ret(PAY, 0);
        f.fill(A, A + 400, 0xEE);
        f.put16(A + act::GAUGE, 100);
        const uint32_t top = f.c.r[15];
        if (r.words == 3) f.push_arg(0x0C0FFEE0u);  // the R14 the pop takes
        if (r.words == 2) f.push_arg(0x0C0FFEE0u);
        if (r.words == 2) f.push_arg(SH2_SENTINEL_PR);
        if (r.words == 1) f.push_arg(0x0C0FFEE0u);
        f.c.r[14] = A;
        f.c.r[4] = A;
        f.c.r[0] = r.r0;
        f.c.t = r.t;
        f.run_raw(r.entry);
        std::vector<uint32_t> calls;
        for (const call_rec &c : f.calls) {
            calls.push_back(c.addr);
            EXPECT_EQ(c.r[4], A);
        }
        EXPECT_EQ(calls, r.calls);
        if (!f.calls.empty() && f.calls.back().addr == FACE) {
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        }
        EXPECT_EQ(f.c.r[14], 0x0C0FFEE0u);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), r.stance);
        EXPECT_EQ(f.get32(A + 136), r.l136);
        EXPECT_EQ(f.get32(A + 140), r.l140);
        EXPECT_EQ(f.get32(A + 156), r.l156);
        EXPECT_EQ(f.get32(A + 212), r.l212);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), r.w180);
    }
}

// 163/31 inside the point ahead: the x from R4, the facing from R1, the test from T, the sum from R3.
TEST(VsKind9B480, StarterAimEntries) {
    const struct {
        uint32_t entry, r1, t, r3;
        uint32_t want;
    } rows[] = {
        {0x0609B668, 0, 0, 0, 0x00500000u + 0x00200000u},  // facing 0 read: +32.0
        {0x0609B66C, 1, 1, 0, 0x00500000u - 0x00200000u},  // R1 = 1: -32.0
        {0x0609B66E, 0, 1, 0, 0x00500000u + 0x00200000u},  // T set: +32.0
        {0x0609B67A, 0, 0, 0x00010000, 0x00510000u},       // R4 + R3
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606D766);
        f.fill(A, A + 400, 0xEE);
        f.put8(A + act::FACING, 0);
        f.put32(A + act::FLOOR, 0x00700000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.push_arg(0x0C0FFEE0u);
        f.push_arg(SH2_SENTINEL_PR);
        f.c.r[14] = A;
        f.c.r[4] = 0x00500000;  // the x as loaded
        f.c.r[1] = r.r1;
        f.c.t = r.t;
        f.c.r[3] = r.r3;
        f.run_raw(r.entry);
        EXPECT_EQ(f.get32(A + 136), r.want);
        EXPECT_EQ(f.get32(A + 140), 0x00700000u);
        EXPECT_EQ(f.get32(A + 144), 0x00300000u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(f.get32(A + 212), 0u);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, vs::F_0606D766);
        EXPECT_EQ(f.c.r[14], 0x0C0FFEE0u);
    }
}
