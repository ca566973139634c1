// TVS.BIN's fighter kind D9038 (VS.BIN's kind 9B480 at 0x3D8 higher): the set-up, the action starters
// under the module's map (the services, return points and the parameter record at TVS.BIN's addresses),
// the gauge refusal that changes nothing, and the inner entries and finishing pieces TVS.BIN's copy has.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the starters of one fighter kind as guest code, with the services they share replaced by
// stubs, and checks the recorded calls and the fighter record at GT_SCRATCH. A starter goes
// through an optional momentum capture or gauge spend, the reset, an optional speed clear, its own
// field writes and an optional facing call. Tests that enter at a starter's head fill the record
// through marked; the inner-entry and finishing tests build the stack frame by hand. Each table
// row gets a fresh fixture, so no state passes between rows.
constexpr uint32_t SHIFT = 0x3D8;
constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t RESET = vs::F_0606D6E8 + SHIFT, CLEAR = vs::F_0606D70A + SHIFT,
                   CARRY = vs::F_0606D726 + SHIFT, FACE = vs::F_0606D766 + SHIFT,
                   PAY = vs::F_0606E520 + SHIFT;
constexpr uint32_t X = 0x00200000, Z = 0x00300000, GROUND = 0x00700000;
// Distinct marks tell where +212 got its value: OLD means the starter left it alone, CAUGHT that
// the momentum capture ran and its result survived, and 0 that the starter cleared it itself,
// because the speed clear stops at +156. KEEP does the same job for the speeds.
constexpr uint32_t KEEP = 0x55555555u, OLD = 0x77777777u, CAUGHT = 0x11111111u;
// What a byte or a long reads as where the 0xEE fill is still in place; a row expecting U8 or U32
// says that the entry skips that store.
constexpr uint32_t U8 = 0xEEu, U32 = 0xEEEEEEEEu;

// A fighter whose speeds, momentum and counters hold marks; the services stubbed at TVS.BIN's addresses
// (the speed clear zeroes the speeds, the momentum capture marks +212), each leaving R4 spent.
void marked(guest_fixture &f, uint8_t facing) {
    // Spoiling R4 makes the starter load the fighter's address again before its next call; one
    // that relied on R4 surviving would fail the R4 check made on each call.
    f.stub(RESET, [](sh2_ctx &c) { c.r[4] = 0xDEADu; });
    f.stub(CLEAR, [&f](sh2_ctx &c) {
        // Zeroes six longs, +136 to +156, so a seed that a starter wrote before this call would be
        // lost and its row would fail.
        for (uint32_t o = 136; o <= 156; o += 4) f.put32(c.r[4] + o, 0);
        c.r[4] = 0xDEADu;
    });
    f.stub(CARRY, [&f](sh2_ctx &c) {
        f.put32(c.r[4] + act::CARRY, CAUGHT);
        c.r[4] = 0xDEADu;
    });
    f.stub(FACE);
    for (uint32_t o = 136; o <= 156; o += 4) f.put32(A + o, KEEP);
    f.put32(A + act::CARRY, OLD);
    f.put16(A + act::MODE_TIMER, 0x5555);
    f.put8(A + act::CROUCH, 9);
    // Entry 0609BA12 picks the sign of its offset from the facing: with X at 0x00200000, facing 0
    // gives 0x00400000 at +136 and facing 3 gives 0.
    f.put8(A + act::FACING, facing);
    f.put32(A + act::X, X);
    f.put32(A + act::DEPTH, Z);
    f.put32(A + act::FLOOR, GROUND);
    f.put32(A + act::HEIGHT, 0x00100000);
    f.put16(A + act::GAUGE, 100);
    f.c.r[4] = A;
}

}  // namespace

// Every starter at its TVS.BIN address: the services in order with the return points inside it,
// action, mode, stance and the fields it seeds or keeps.
TEST(TvsKindD9038, Starters) {
    struct field {
        uint16_t off;
        uint8_t width;
        uint32_t value;
    };
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, mode, cost;
        // Which optional services the starter calls: momentum capture, speed clear and facing. The
        // reset has no flag, since each row expects it.
        bool carry, speeds, facing;
        std::vector<field> w;
        uint8_t face = 0;
    };
    const row rows[] = {
        {"23/19 dash", 0x0609B866, 23, 19, 0, false, true, false, {{136, 4, 0x80000}, {212, 4, 0}}},
        {"24/19 dash back", 0x0609B898, 24, 19, 0, false, true, false, {{136, 4, 0xFFF80000u}, {212, 4, 0}}},
        {"184/2 onto the ground", 0x0609B8CA, 184, 2, 0, false, true, false, {{128, 4, GROUND}, {212, 4, 0}}},
        {"57/27", 0x0609B8FE, 57, 27, 0, false, true, false, {{128, 4, 0x00100000}, {212, 4, 0}}},
        {"160/28 for 32", 0x0609B92A, 160, 28, 32, false, true, true, {{212, 4, 0}, {180, 2, 0x5555}}},
        {"161/29 for 32", 0x0609B998, 161, 29, 32, false, true, true, {{212, 4, 0}}},
        {"162/30 momentum kept", 0x0609B9DC, 162, 30, 0, true, true, true, {{180, 2, 0}, {212, 4, CAUGHT}}},
        {"163/31 facing 0 aims +32.0",
         0x0609BA12,
         163,
         31,
         16,
         false,
         true,
         true,
         {{136, 4, X + 0x200000}, {140, 4, GROUND}, {144, 4, Z}, {212, 4, 0}}},
        {"163/31 facing 3 aims -32.0",
         0x0609BA12,
         163,
         31,
         16,
         false,
         true,
         true,
         {{136, 4, X - 0x200000}, {140, 4, GROUND}, {144, 4, Z}, {212, 4, 0}},
         3},
        {"168/32 momentum kept", 0x0609BA80, 168, 32, 0, true, true, true, {{212, 4, CAUGHT}}},
        {"222/35 for 16", 0x0609BADC, 222, 35, 16, false, true, false, {{156, 4, 0x800000}, {212, 4, 0}}},
        {"223/36 for 16", 0x0609BB1C, 223, 36, 16, false, true, false, {{180, 2, 0}, {212, 4, 0}}},
        {"177/33 motion kept",
         0x0609BB5A,
         177,
         33,
         16,
         false,
         false,
         false,
         {{136, 4, KEEP}, {140, 4, KEEP}, {156, 4, KEEP}, {212, 4, OLD}}},
        {"178/34 motion kept", 0x0609BB8A, 178, 34, 4, false, false, false, {{144, 4, KEEP}, {212, 4, OLD}}},
        {"52/37", 0x0609BBBA, 52, 37, 0, false, true, false, {{212, 4, 0}}},
        {"56/38", 0x0609BBE6, 56, 38, 0, false, true, false, {{212, 4, 0}}},
        {"216/39 variant 0", 0x0609BC2C, 216, 39, 0, false, true, false, {{148, 4, 0}, {212, 4, 0}}},
        {"216/39 variant 1", 0x0609BC5C, 216, 39, 0, false, true, false, {{148, 4, 1}, {212, 4, 0}}},
        {"216/39 variant 2", 0x0609BC8E, 216, 39, 0, false, true, false, {{148, 4, 2}, {212, 4, 0}}},
        {"218/40 8.0", 0x0609BCC0, 218, 40, 0, false, true, false, {{136, 4, 0x80000}, {212, 4, 0}}},
        {"218/40 16.0", 0x0609BCF2, 218, 40, 0, false, true, false, {{136, 4, 0x100000}, {212, 4, 0}}},
        {"220/41 for 64, +212 left",
         0x0609BD24,
         220,
         41,
         64,
         false,
         true,
         false,
         {{180, 2, 0}, {212, 4, OLD}}},
        {"224/42 2.0/12.0",
         0x0609BD7C,
         224,
         42,
         0,
         false,
         true,
         false,
         {{136, 4, 0x20000}, {140, 4, 0xC0000}, {212, 4, 0}}},
        {"224/42 8.0/8.0",
         0x0609BDB4,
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
        guest_fixture f(&tvs_module);
        marked(f, r.face);
        f.stub(PAY, [](sh2_ctx &c) { c.r[0] = 0x100; });  // paid: only the low byte counts
        f.run(r.entry);
        std::vector<std::pair<uint32_t, uint32_t>> want;
        // PR at a call is the address the service returns to, so it pins the call's place in the
        // starter. With no capture or spend the reset returns to entry + 10: for 0609B866 that is
        // 0609B870, and the clear then returns 6 bytes later, to 0609B876.
        uint32_t ret = r.entry + 10;
        if (r.carry) want.push_back({CARRY, ret}), ret += 6;
        // The spend returns at entry + 12, and the test of its answer puts the reset's return at
        // entry + 24: for 0609B92A that is 0609B936, then 0609B942. No row has both a capture and
        // a cost, so setting ret outright loses nothing.
        if (r.cost) want.push_back({PAY, r.entry + 12}), ret = r.entry + 24;
        want.push_back({RESET, ret});
        if (r.speeds) want.push_back({CLEAR, ret + 6});
        // The facing call carries the caller's own return address: the starter has already popped
        // its frame and jumps, so the service returns straight to the starter's caller.
        if (r.facing) want.push_back({FACE, SH2_SENTINEL_PR});
        std::vector<std::pair<uint32_t, uint32_t>> got;
        for (const call_rec &k : f.calls) got.push_back({k.addr, k.pr});
        EXPECT_EQ(got, want);
        for (const call_rec &k : f.calls) EXPECT_EQ(k.r[4], A);
        if (r.cost) {
            EXPECT_EQ(f.calls[0].r[5], r.cost);
        }
        EXPECT_EQ(f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0);
        for (const field &w : r.w)
            EXPECT_EQ(w.width == 2 ? f.get16(A + w.off) : f.get32(A + w.off), w.value) << "+" << w.off;
    }
}

// A refused spend (low byte of R0 not 0) leaves the whole record as it was, the turning starters
// included: no reset, no clear, no facing.
TEST(TvsKindD9038, GaugeRefusalChangesNothing) {
    // These are the eight entries with a nonzero cost in the Starters table; a paying starter
    // added there belongs here too.
    const uint32_t starters[] = {0x0609B92A, 0x0609B998, 0x0609BA12, 0x0609BADC,
                                 0x0609BB1C, 0x0609BB5A, 0x0609BB8A, 0x0609BD24};
    for (uint32_t s : starters) {
        SCOPED_TRACE(testing::Message() << std::hex << s);
        guest_fixture f(&tvs_module);
        marked(f, 1);
        f.put8(A + act::ACTION, 99);
        f.put8(A + act::MOTION, 98);
        // 0x201 has the low byte 1, a refusal, and another bit set above it. The R0 check at the
        // end expects 0x01, which shows that the upper bits are masked off before the test.
        f.stub_ret(PAY, 0x201);
        std::vector<uint8_t> before;
        for (uint32_t o = 0; o < 400; ++o) before.push_back(f.get8(A + o));
        f.expect_ram_only({});
        f.run(s);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, PAY);
        for (uint32_t o = 0; o < 400; ++o) EXPECT_EQ(f.get8(A + o), before[o]) << "+" << o;
        EXPECT_EQ(f.c.r[0], 0x01u);  // the low byte the starter tested
    }
}

// The set-up writes only the parameter record (TVS.BIN's, 0x3D8 above VS.BIN's) and the scale; its
// return's delay slot stores the word at +R0 and falls into the dash starter.
TEST(TvsKindD9038, SetUp) {
    guest_fixture f(&tvs_module);
    f.fill(A, A + 400, 0xEE);
    f.c.r[4] = A;
    // End addresses are exclusive: the word at +164 and the long at +208 are the two places the
    // set-up may write.
    f.expect_ram_only({{A + 164, A + 166}, {A + 208, A + 212}});
    f.run(0x0609B858);
    EXPECT_EQ(f.get32(A + act::PARAMS), 0x060D9038u);
    EXPECT_EQ(f.get16(A + 164), 0x0180u);

    guest_fixture g(&tvs_module);
    marked(g, 0);
    // 0609B864 is the delay slot, two bytes before the dash starter's head. Entered there, it
    // stores the low word of R2 at R4 + 100, and execution runs on into the starter.
    g.c.r[0] = 100;
    g.c.r[2] = 0x1234;
    g.run(0x0609B864);
    EXPECT_EQ(g.get16(A + 100), 0x1234u);
    EXPECT_EQ(g.get8(A + act::ACTION), 23u);
    EXPECT_EQ(g.get32(A + 136), 0x80000u);
    ASSERT_EQ(g.calls.size(), 2u);
    EXPECT_EQ(g.calls[0].pr, 0x0609B870u);
}

// TVS.BIN's own inner entries of the starters: each resumes at its step with the frame in place (the
// words the routine pushed before it on the stack).
TEST(TvsKindD9038, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        int words;  // 1: R14 pushed; 2: R14 and PR; 3: an R14 under the frame the head pushes
        // At entries just past the spend call, R0 is its answer: 0 goes on, 1 leaves the record as
        // filled. At 0609BB28 the low byte is still to be taken, so 0x100 counts as 0; 0609BB2A
        // lies after that step, so 0x100 refuses.
        uint32_t r0, t;
        std::vector<uint32_t> calls;
        // Expected longs at +136, +140, +144 and +212. U32 means that neither the clear nor a seed
        // reached the field from this entry.
        uint32_t action, mode, stance, l136, l140, l144, l212;
        uint32_t w180 = 0xEEEEu;
    };
    const row rows[] = {
        {"0609B872: the clear", 0x0609B872, 2, 0, 0, {CLEAR}, 23, 19, 0, 8 << 16, 0, 0, 0},
        {"0609B87A: from the action", 0x0609B87A, 2, 0, 0, {}, 23, 19, 0, 8 << 16, U32, U32, 0},
        {"0609B896: a pop, then 24/19", 0x0609B896, 3, 0, 0, {RESET, CLEAR}, 24, 19, 0, 0xFFF80000u, 0, 0, 0},
        {"0609B8B8: from the stance", 0x0609B8B8, 2, 0, 0, {}, U8, U8, 0, 0xFFF80000u, U32, U32, 0},
        {"0609B8BC: from +136", 0x0609B8BC, 2, 0, 0, {}, U8, U8, U8, 0xFFF80000u, U32, U32, 0},
        {"0609B8D8: slot of the clear", 0x0609B8D8, 2, 0, 0, {}, 184, 2, 0, U32, U32, U32, 0},
        {"0609B900: PR pushed", 0x0609B900, 1, 0, 0, {RESET, CLEAR}, 57, 27, 0, 0, 0, 0, 0},
        {"0609B934: slot of the spend", 0x0609B934, 2, 0, 0, {RESET, CLEAR, FACE}, 160, 28, 0, 0, 0, 0, 0},
        {"0609B934: refused as found", 0x0609B934, 2, 1, 0, {}, U8, U8, U8, U32, U32, U32, U32},
        {"0609B93E: the reset", 0x0609B93E, 2, 0, 0, {RESET, CLEAR, FACE}, 160, 28, 0, 0, 0, 0, 0},
        {"0609B954: from the mode", 0x0609B954, 2, 0, 0, {FACE}, U8, 28, 0, U32, U32, U32, 0},
        {"0609B9C6: from the stance", 0x0609B9C6, 2, 0, 0, {FACE}, U8, U8, 0, U32, U32, U32, 0},
        {"0609BA06: from +180", 0x0609BA06, 2, 0, 0, {FACE}, U8, U8, U8, U32, U32, U32, U32, 0},
        {"0609BA48: +32.0 onto R4 whatever the facing",
         0x0609BA48,
         2,
         0,
         0,
         {FACE},
         U8,
         U8,
         0,
         A + 0x200000u,
         GROUND,
         Z,
         0},
        {"0609BA5E: height and depth", 0x0609BA5E, 2, 0, 0, {FACE}, U8, U8, 0, U32, GROUND, Z, 0},
        {"0609BB20: PR pushed, R14 kept",
         0x0609BB20,
         1,
         0,
         0,
         {PAY, RESET, CLEAR},
         223,
         36,
         0,
         0,
         0,
         0,
         0,
         0},
        {"0609BB28: R0 masked", 0x0609BB28, 2, 0x100, 0, {RESET, CLEAR}, 223, 36, 0, 0, 0, 0, 0, 0},
        {"0609BB2A: R0 unmasked", 0x0609BB2A, 2, 0x100, 0, {}, U8, U8, U8, U32, U32, U32, U32},
        {"0609BB50: +212 only", 0x0609BB50, 2, 0, 0, {}, U8, U8, U8, U32, U32, U32, 0},
        {"0609BB64: slot of the spend", 0x0609BB64, 2, 0, 0, {RESET}, 177, 33, 0, U32, U32, U32, U32},
        {"0609BBAC: from the mode", 0x0609BBAC, 2, 0, 0, {}, U8, 34, 0, U32, U32, U32, U32},
        {"0609BC04: from the stance", 0x0609BC04, 2, 0, 0, {}, U8, U8, 0, U32, U32, U32, 0},
        {"0609BC32: R14 taken, the reset", 0x0609BC32, 2, 0, 0, {RESET, CLEAR}, 216, 39, 0, 0, 0, 0, 0},
        {"0609BD26: PR pushed, R14 taken",
         0x0609BD26,
         1,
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
        {"0609BDAA: +212 only", 0x0609BDAA, 2, 0, 0, {}, U8, U8, U8, U32, U32, U32, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {RESET, CARRY, FACE}) f.stub(a);
        f.stub(CLEAR, [&f](sh2_ctx &c) {
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(c.r[4] + o, 0);
        });
        f.stub_ret(PAY, 0);
        f.fill(A, A + 400, 0xEE);
        f.put16(A + act::GAUGE, 100);
        // 0609BA48 lies after the choice by facing and adds to R4, so its row expects A +
        // 0x200000; neither this X nor the facing of 1 shows in the result.
        f.put32(A + act::X, 0x20000000);
        f.put32(A + act::DEPTH, Z);
        f.put32(A + act::FLOOR, GROUND);
        f.put8(A + act::FACING, 1);
        // Taken before the pushes, so R15 equal to this at the end proves that the run popped the
        // words pushed here as well as its own.
        const uint32_t top = f.c.r[15];
        // R14 goes on first and PR second, since a starter's end pops PR and then R14. Entries
        // that push PR themselves get the first word alone. So does 0609B896, whose leading pop
        // takes it into R14 before the next starter's head pushes it again.
        if (r.words == 3 || r.words == 2 || r.words == 1) f.push_arg(0x0C0FFEE0u);
        if (r.words == 2) f.push_arg(SH2_SENTINEL_PR);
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
        EXPECT_EQ(f.get32(A + 144), r.l144);
        EXPECT_EQ(f.get32(A + 212), r.l212);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), r.w180);
    }
}

// The finishing pieces: what each pops and where it goes on (back to PR or on to R3).
TEST(TvsKindD9038, FinishingPieces) {
    struct row {
        uint32_t entry;
        int pops;    // R14 alone (1), PR then R14 (2), R14, PR and R14 (3)
        bool jumps;  // on to R3
    };
    const row rows[] = {
        {0x0609B892, 2, false}, {0x0609BA7A, 2, false}, {0x0609BBB4, 2, false}, {0x0609B894, 1, false},
        {0x0609BD20, 1, false}, {0x0609B964, 1, true},  {0x0609BA0C, 2, true},  {0x0609B9D4, 3, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        guest_fixture f(&tvs_module);
        const uint32_t caller = SH2_SENTINEL_PR;
        f.stub(FACE);
        f.fill(A, A + 400, 0xEE);
        f.push_arg(0x0C0FFEE0u);  // R14 as the starter's caller had it
        if (r.pops >= 2) f.push_arg(caller);
        // With three pops the top word goes to R14, the next to PR and the last to R14 again, so
        // this value must be replaced by the 0x0C0FFEE0 at the bottom.
        if (r.pops == 3) f.push_arg(0x12345678u);
        // A piece with a single pop starts after PR has been restored, so the return address is
        // given in the register and not on the stack.
        if (r.pops == 1) f.c.pr = caller;
        f.c.r[14] = A;
        f.c.r[0] = 212;
        f.c.r[4] = 0;
        f.c.r[3] = FACE;
        // Taken after the pushes, unlike in InnerEntries, so the expected rise is 4 bytes a pop:
        // 12 for 0609B9D4.
        const uint32_t sp = f.c.r[15];
        f.expect_ram_only({});
        f.run_raw(r.entry);
        EXPECT_EQ(f.c.r[14], 0x0C0FFEE0u);
        EXPECT_EQ(f.c.r[15], sp + 4u * r.pops);
        EXPECT_EQ(f.c.pr, caller);
        EXPECT_EQ(f.calls.size(), r.jumps ? 1u : 0u);
    }
}
