// Fighter kind D9038's motion modes 28 to 33 entered inside their routines at TVS.BIN's addresses: the
// exits whose frames are partly popped already, and one resumed step per routine, each with the frame
// that step expects on the guest stack. Callees, request records and exits are TVS.BIN's.
#include <gtest/gtest.h>

#include <functional>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"

namespace {

constexpr uint32_t STAND = 0x0606BED0, LAND = 0x0606C190, FALL = 0x0609BBBA, SHAKER = 0x0607053C;
constexpr uint32_t SPAWN0 = 0x060794CC, SPAWN1 = 0x0607959A;
constexpr uint32_t REQ = 0x060E2324, SHAKE_REC = 0x060E2304;
constexpr uint32_t F = GT_SCRATCH, O = GT_SCRATCH + 0x1000;
constexpr uint32_t X = 0x00640000, Y = 0x00C80000, Z = 0x00300000;

struct rig {
    guest_fixture f{&tvs_module};
    rig() {
        for (uint32_t a : {STAND, LAND, FALL, SHAKER, SPAWN0, SPAWN1}) f.stub(a);
        f.put32(F + 124, X);
        f.put32(F + 128, Y);
        f.put32(F + 132, Z);
        f.put32(F + 120, Y);
        f.put16(F + 164, 0x100);
        f.put16(F + 166, 0x100);
        f.put16(F + 168, 0x100);
        f.put16(F + 174, 10);
        f.c.macl = 0x4D4D4D4D;
    }
    // The routine's frame over the caller's registers, in push order (the first `n` saves), then
    // `locals` bytes of cleared locals.
    void frame(const sh2_saves &s, int n, uint32_t locals = 0) {
        for (int k = 0; k < n; ++k) {
            const uint8_t code = s.code[k];
            f.push_arg(code < 16 ? f.c.r[code] : code == SH2_PR ? f.c.pr : f.c.macl);
        }
        for (uint32_t k = 0; k < locals; k += 4) f.push_arg(0);
        f.c.macl = 0;
    }
    // Runs the entry with the frame standing in for R8-R15: on the way out they hold the caller's values.
    void run(uint32_t entry, const sh2_ctx &caller) {
        f.may_change = 0xFF00u;
        f.run(entry);
        for (int r = 8; r <= 15; ++r) EXPECT_EQ(gt_hex(f.c.r[r]), gt_hex(caller.r[r])) << "R" << r;
    }
    int count(uint32_t a) const {
        int n = 0;
        for (const call_rec &r : f.calls) n += r.addr == a;
        return n;
    }
};

// The exits entered with their frames partly popped: the saves still on the stack are restored, then
// the return to the caller or the jump into the next routine with R4 the fighter and the caller's PR.
TEST(TvsKindD9038Entries, PartlyPoppedExits) {
    struct row {
        const char *name;
        uint32_t entry;
        sh2_saves left;  // the saves still on the stack, in push order
        uint32_t exit;   // 0: back to the caller
    } rows[] = {
        {"mode 28 past R9", 0x0609CDCA, {14, 13, 12, 11, 10}, 0},
        {"mode 28's last pops", 0x0609CDD0, {14, 13}, 0},
        {"mode 29 past R11", 0x0609D080, {14, 13, 12}, 0},
        {"mode 30's end: standing", 0x0609D0A6, vs::SAVES_06097930, STAND},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g;
        const sh2_ctx caller = g.f.c;
        g.frame(w.left, w.left.n);
        for (int k = 0; k < w.left.n; ++k)
            if (w.left.code[k] < 16) g.f.c.r[w.left.code[k]] = 0xBAD00000u + w.left.code[k];
        g.f.c.r[w.left.n == 1 ? 14 : 13] = F;  // the fighter, where the routine keeps it
        g.f.c.r[4] = 0;
        g.run(w.entry, caller);
        bool macl = false;
        for (int k = 0; k < w.left.n; ++k) macl |= w.left.code[k] == SH2_MACL;
        EXPECT_EQ(gt_hex(g.f.c.macl), gt_hex(macl ? caller.macl : 0u));
        if (!w.exit) {
            EXPECT_TRUE(g.f.calls.empty());
            continue;
        }
        ASSERT_EQ(g.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(g.f.calls[0].addr), gt_hex(w.exit));
        EXPECT_EQ(g.f.calls[0].r[4], F);
        EXPECT_EQ(g.f.calls[0].pr, SH2_SENTINEL_PR);
    }
}

// Listed entries that lie between the held body's points where no step can be run again without a
// call or a store of another value (0609C906 and 0609D16E now run their piece again: their own test):
// no row, interpreted.
TEST(TvsKindD9038Entries, ResumedSteps) {
    expect_interpreted({0x0609D068, 0x0609D1EC, 0x0609D592, 0x0609D696, 0x0609D80A});
}

// The listed entries between the routines' points have no row: they run interpreted.
TEST(TvsKindD9038Entries, InterpretedBetweenPoints) {
    expect_interpreted({0x0609D280});
}

// The carried companion's landing tail from its MACL pop (0609D838): MACL, PR, R13 and R14 come off the
// frame and the routine in R3 runs with R4 = the fighter R14 had.
TEST(TvsKindD9038Entries, LandingTailFromItsMaclPop) {
    guest_fixture f(&tvs_module);
    uint32_t r4 = 0, r14 = 0, macl = 0;
    f.stub(LAND, [&](sh2_ctx &c) {
        r4 = c.r[4];
        r14 = c.r[14];
        macl = c.macl;
    });
    for (uint32_t w : {0x0A00000Eu, 0x0A00000Du, 0x0A000010u, 0x0BADF00Du}) f.push_arg(w);
    f.c.r[14] = F;
    f.c.r[3] = LAND;
    EXPECT_EQ(f.run_raw(0x0609D838), 0x0A000010u);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(r4, F);
    EXPECT_EQ(r14, 0x0A00000Eu);
    EXPECT_EQ(macl, 0x0BADF00Du);
    EXPECT_EQ(f.c.r[13], 0x0A00000Du);
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
}

}  // namespace
