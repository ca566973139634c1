// VS.BIN's fighter kind 9B480: the set-up, the action starters (the calls with their return points, the
// fields each seeds or keeps, the gauge refusal that changes nothing) and the pieces that finish them.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t X = 0x00200000, Z = 0x00300000, GROUND = 0x00700000;
constexpr uint32_t KEEP = 0x55555555u, OLD = 0x77777777u, CAUGHT = 0x11111111u;

// A fighter whose speeds, momentum and counters hold marks; the services stubbed (the speed clear
// zeroes the speeds, the momentum capture marks +212).
void marked(guest_fixture &f, uint8_t facing, int16_t gauge) {
    f.stub(eng::F_0606D6E8);
    f.stub(eng::F_0606D70A, [&f](sh2_ctx &c) {
        for (uint32_t o = 136; o <= 156; o += 4) f.put32(c.r[4] + o, 0);
    });
    f.stub(eng::F_0606D726, [&f](sh2_ctx &c) { f.put32(c.r[4] + act::CARRY, CAUGHT); });
    f.stub(eng::F_0606D766);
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
        f.stub(eng::F_0606E520, [](sh2_ctx &c) { c.r[0] = 0x100; });  // accepted: only the low byte counts
        f.run(r.entry);
        // The return points: 10 bytes in for the first call of a free starter, 12 for the gauge call
        // (then 12 more to the reset); each later call 6 bytes after the one before.
        std::vector<std::pair<uint32_t, uint32_t>> want;
        uint32_t ret = r.entry + 10;
        if (r.carry) want.push_back({eng::F_0606D726, ret}), ret += 6;
        if (r.cost) want.push_back({eng::F_0606E520, r.entry + 12}), ret = r.entry + 24;
        want.push_back({eng::F_0606D6E8, ret});
        if (r.speeds) want.push_back({eng::F_0606D70A, ret + 6});
        if (r.facing) want.push_back({eng::F_0606D766, SH2_SENTINEL_PR});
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
        f.stub(eng::F_0606E5E0);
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
    f.run(eng::F_0609B480);
    EXPECT_EQ(f.get32(A + act::PARAMS), eng::KIND9B480_PARAMS);
    EXPECT_EQ(f.get16(A + 164), 0x0180u);

    guest_fixture g(&vs_module);
    g.c.r[4] = A;
    g.c.r[0] = 100;
    g.c.r[2] = 0x1234;
    g.c.r[3] = 0xCAFEF00Du;
    g.run(eng::F_0609B486);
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
