// VS.BIN's fighter type AF978: the action starters (their calls in order, every byte they write, the ends
// through the facing) and the gauge spend of the five gauge starters, run live.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// The fighter record's address in guest RAM. It goes into R4 for each run, and the act:: offsets
// are added to it.
constexpr uint32_t A = GT_SCRATCH;
// The callees that the tests replace with stubs. KEEP, where a starter uses it, comes before
// RESET; SPEND, where used, comes first of all; FACE, where used, comes last and is reached by a
// jump, not a call.
const uint32_t RESET = vs::F_0606D6E8, CLEAR = vs::F_0606D70A, KEEP = vs::F_0606D726, FACE = vs::F_0606D766,
               SPEND = vs::F_0606E520;

// Call targets in the order they were made. Comparing the whole vector pins the count and the
// order too, so an extra, missing or swapped call fails the row.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}
// A callee that spends the scratch registers and R4.
void spend(sh2_ctx &c) {
    // R0 to R4 come back as 0x0600DE00 to 0x0600DE04. A starter that trusted R4 to survive a call
    // would hand 0x0600DE04 to the next callee and fail the R4 check in Fields, so each starter
    // has to restore the fighter's address itself.
    for (int r = 0; r <= 4; ++r) c.r[r] = 0x0600DE00u + (uint32_t)r;
}

// One expected write: offset into the fighter, width in bytes and the value afterwards. The width
// must be 1 or 4, because the check reads a byte for 1 and a long for anything else.
struct field {
    uint32_t off, width, value;
};
// One row of the table: the entry to run and all it may do. The order of the calls matters; the
// order of the fields does not, as they are read only after the run.
struct starter {
    const char *name;
    uint32_t entry;
    std::vector<uint32_t> calls;  // each with R4 = the fighter; FACE last is the end's jump
    uint32_t cost;                // R5 of the spend, 0 for none
    std::vector<field> fields;    // every byte written
};

// Two different heights, so a copy shows where it came from: 184/2 must end with FLOOR0 in HEIGHT,
// while 222/29 must put the starting height Y0 into AHEIGHT.
constexpr uint32_t Y0 = 0x00A00000, FLOOR0 = 0x00B00000;
const uint32_t ACT = act::ACTION, MOT = act::MOTION, CR = act::CROUCH, CARRY = act::CARRY;

TEST(VsKindAF978Starters, Fields) {
    // Speeds are 16.16 fixed point: 0x28000 is 2.5, 0x48000 is 4.5 and 0xFFFC0000 is -4.0. A field
    // cleared to 0 has to be listed as well, since it changes the filled record. The rows hold
    // only what the starter itself stores; whatever RESET, CLEAR or KEEP would write is absent
    // because they are stubs.
    const starter rows[] = {
        {"23/19",
         vs::F_060AF986,
         {RESET, CLEAR},
         0,
         {{ACT, 1, 23}, {MOT, 1, 19}, {CR, 1, 0}, {act::VX, 4, 0x50000}, {CARRY, 4, 0}}},
        {"24/21",
         vs::F_060AF9B8,
         {RESET, CLEAR},
         0,
         {{ACT, 1, 24},
          {MOT, 1, 21},
          {CR, 1, 0},
          {act::VX, 4, 0xFFFC0000},
          {act::VHEIGHT, 4, 0xFFFD0000},
          {act::AHEIGHT, 4, 0x4000}}},
        {"161/21 writes +278",
         vs::F_060AF9F2,
         {KEEP, RESET, CLEAR, FACE},
         0,
         {{ACT, 1, 161},
          {MOT, 1, 21},
          {CR, 1, 0},
          {act::VX, 4, 0x28000},
          {act::VHEIGHT, 4, 0xFFFE0000},
          {act::AHEIGHT, 4, 0x1400},
          {act::AIR_JUMPS, 1, 0}}},
        {"169/20 crouching",
         vs::F_060AFA3A,
         {KEEP, RESET, CLEAR, FACE},
         0,
         {{ACT, 1, 169}, {MOT, 1, 20}, {CR, 1, 1}, {act::VX, 4, 0x40000}}},
        {"184/2 onto the ground",
         vs::F_060AFA72,
         {RESET, CLEAR},
         0,
         {{ACT, 1, 184}, {MOT, 1, 2}, {CR, 1, 0}, {act::HEIGHT, 4, FLOOR0}, {CARRY, 4, 0}}},
        {"216/2", vs::F_060AFAE8, {KEEP, RESET, CLEAR, FACE}, 0, {{ACT, 1, 216}, {MOT, 1, 2}, {CR, 1, 0}}},
        {"217/26", vs::F_060AFB1A, {KEEP, RESET, CLEAR, FACE}, 0, {{ACT, 1, 217}, {MOT, 1, 26}, {CR, 1, 0}}},
        {"218/27 returns",
         vs::F_060AFB4C,
         {KEEP, RESET, CLEAR},
         0,
         {{ACT, 1, 218}, {MOT, 1, 27}, {CR, 1, 0}}},
        {"226/28",
         vs::F_060AFB7A,
         {KEEP, RESET, CLEAR},
         0,
         {{ACT, 1, 226},
          {MOT, 1, 28},
          {CR, 1, 0},
          {act::VX, 4, 0x50000},
          {act::VHEIGHT, 4, 0xFFFB0000},
          {act::AX, 4, 0xFFFFC000},
          {act::AHEIGHT, 4, 0x4000}}},
        {"227/28",
         vs::F_060AFBC0,
         {KEEP, RESET, CLEAR},
         0,
         {{ACT, 1, 227},
          {MOT, 1, 28},
          {CR, 1, 0},
          {act::VX, 4, 0x80000},
          {act::VHEIGHT, 4, 0xFFF80000},
          {act::AX, 4, 0xFFFFC000},
          {act::AHEIGHT, 4, 0x3800}}},
        {"220/29",
         vs::F_060AFC3C,
         {RESET, CLEAR},
         0,
         {{ACT, 1, 220},
          {MOT, 1, 29},
          {CR, 1, 0},
          {act::VX, 4, 0x30000},
          {act::VHEIGHT, 4, 0x60000},
          {CARRY, 4, 0}}},
        {"222/29 rebound marker, start height",
         vs::F_060AFC74,
         {RESET, CLEAR},
         0,
         {{ACT, 1, 222},
          {MOT, 1, 29},
          {CR, 1, 0},
          {act::VX, 4, 0x60000},
          {act::VHEIGHT, 4, 0x60000},
          {act::AX, 4, 1},
          {act::AHEIGHT, 4, Y0},
          {CARRY, 4, 0}}},
        {"224/5 speeds kept", vs::F_060AFCB8, {RESET}, 0, {{ACT, 1, 224}, {MOT, 1, 5}, {CR, 1, 0}}},
        {"225/5 speeds kept", vs::F_060AFCDA, {RESET}, 0, {{ACT, 1, 225}, {MOT, 1, 5}, {CR, 1, 0}}},
        {"234/30 at 2.5",
         vs::F_060AFCFC,
         {RESET, CLEAR},
         0,
         {{CARRY, 4, 0}, {ACT, 1, 234}, {MOT, 1, 30}, {CR, 1, 0}, {act::VX, 4, 0x28000}}},
        {"234/30 at 4.5",
         vs::F_060AFD32,
         {RESET, CLEAR},
         0,
         {{CARRY, 4, 0}, {ACT, 1, 234}, {MOT, 1, 30}, {CR, 1, 0}, {act::VX, 4, 0x48000}}},
        {"237/31",
         vs::F_060AFD90,
         {RESET, CLEAR},
         0,
         {{CARRY, 4, 0},
          {ACT, 1, 237},
          {MOT, 1, 31},
          {CR, 1, 0},
          {act::VX, 4, 0x10000},
          {act::VHEIGHT, 4, 0xFFFA0000},
          {act::AHEIGHT, 4, 0x4000}}},
        {"232/32 for 256",
         vs::F_060AFDD2,
         {SPEND, RESET, CLEAR},
         256,
         {{ACT, 1, 232}, {MOT, 1, 32}, {CR, 1, 0}, {act::MOTION_WORD, 4, 0x800000}, {CARRY, 4, 0}}},
        {"228/33 for 96",
         vs::F_060AFE12,
         {SPEND, RESET, CLEAR},
         96,
         {{ACT, 1, 228}, {MOT, 1, 33}, {CR, 1, 0}, {CARRY, 4, 0}}},
        {"228/34 for 32",
         vs::F_060AFE4C,
         {SPEND, RESET, CLEAR},
         32,
         {{ACT, 1, 228}, {MOT, 1, 34}, {CR, 1, 0}, {CARRY, 4, 0}}},
        {"229/35 for 64",
         vs::F_060AFE86,
         {SPEND, RESET, CLEAR},
         64,
         {{ACT, 1, 229}, {MOT, 1, 35}, {CR, 1, 0}, {CARRY, 4, 0}}},
        {"230/36 for 192",
         vs::F_060AFEEC,
         {SPEND, RESET, CLEAR},
         192,
         {{ACT, 1, 230}, {MOT, 1, 36}, {CR, 1, 0}, {CARRY, 4, 0}}},
        {"54/38", vs::F_060AFF26, {RESET, CLEAR}, 0, {{ACT, 1, 54}, {MOT, 1, 38}, {CR, 1, 0}, {CARRY, 4, 0}}},
    };
    for (const starter &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // These stubs disturb registers but leave RAM alone, so each changed byte of the fighter
        // is the starter's own work.
        for (uint32_t a : {RESET, CLEAR, KEEP}) f.stub(a, spend);
        // R0 = 0x100 has a zero low byte under a non-zero higher one. A starter that tested the
        // whole register would take this for a refusal and stop after the first call.
        f.stub_ret(SPEND, 0x100);  // paid: only the low byte counts
        f.stub(FACE);
        // With 0x5A in each byte, a stored 0 differs from a field left alone. The fill comes
        // before the two heights so that it cannot overwrite them.
        f.fill(A, A + 0x200, 0x5A);
        f.put32(A + act::HEIGHT, Y0);
        f.put32(A + act::FLOOR, FLOOR0);
        f.c.r[4] = A;
        f.run(r.entry);
        EXPECT_EQ(addrs(f), r.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        // Rows with a cost list SPEND as their first call, so record 0 is the one whose R5 carries
        // the price.
        if (r.cost) {
            EXPECT_EQ(f.calls[0].r[5], r.cost);
        }
        if (f.calls.back().addr == FACE) {
            // A jump with the frame popped: the facing returns to the starter's caller.
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(f.calls.back().r[15], GT_STACK_TOP);
        }
        std::vector<ram_range> ok;
        // Each field does two jobs: its value is checked, and its bytes join the ranges that may
        // change. For a 4-byte field at offset n the range runs from n up to, but not including, n
        // + 4.
        for (const field &w : r.fields) {
            const uint32_t got = w.width == 1 ? f.get8(A + w.off) : f.get32(A + w.off);
            EXPECT_EQ(gt_hex(got), gt_hex(w.value)) << "+" << w.off;
            ok.push_back({A + w.off, A + w.off + w.width});
        }
        // Closes the other direction: a write outside the listed fields fails the row, so a new
        // store in a starter needs a new entry in its table row.
        f.expect_ram_only(ok);
    }
}

// The carried speed: the capture runs before the reset (it sees the old speed); the starters that clear
// +212 clear it before the reset.
TEST(VsKindAF978Starters, CarryBeforeTheReset) {
    // One starter of each sort: the first calls KEEP and never clears CARRY itself, the second
    // clears it on its own before calling RESET.
    for (uint32_t e : {vs::F_060AFB7A, vs::F_060AFCFC}) {
        guest_fixture f(&vs_module);
        // Starts at 1, which neither case expects, so the test also fails if RESET is never
        // reached.
        uint32_t carry_at_reset = 1;
        f.stub(KEEP);
        // Reads the field at the moment of the call. A look after the run could not tell a clear
        // before RESET from one after it.
        f.stub(RESET, [&](sh2_ctx &c) { carry_at_reset = f.get32(c.r[4] + act::CARRY); });
        f.stub(CLEAR);
        f.put32(A + act::CARRY, 0x12345);
        f.c.r[4] = A;
        f.run(e);
        EXPECT_EQ(carry_at_reset, e == vs::F_060AFB7A ? 0x12345u : 0u);
    }
}

// A refused spend (any non-zero low byte) leaves the fighter untouched and returns R0 = 1.
TEST(VsKindAF978Starters, GaugeRefused) {
    // The same five entries that have a cost in the Fields table.
    for (uint32_t e : {vs::F_060AFDD2, vs::F_060AFE12, vs::F_060AFE4C, vs::F_060AFE86, vs::F_060AFEEC}) {
        guest_fixture f(&vs_module);
        f.stub(RESET);
        f.stub(CLEAR);
        // The low byte 0x01 refuses. As the stub returns 0xFF01, the R0 of 1 checked below must be
        // set by the starter and cannot be the stub's result passed through.
        f.stub_ret(SPEND, 0xFF01u);
        f.fill(A, A + 0x200, 0x5A);
        f.c.r[4] = A;
        f.run(e);
        EXPECT_EQ(addrs(f), std::vector<uint32_t>{SPEND});
        EXPECT_EQ(f.c.r[0], 1u);
        // An empty list allows no change at all: ACTION, MOTION and CROUCH must still hold the
        // fill, so the starter may store them only once the spend is paid.
        f.expect_ram_only({});
    }
}

// The spend itself, run: it pays above half the cost, so the gauge may end negative.
TEST(VsKindAF978Starters, GaugeSpendLive) {
    struct row {
        uint32_t entry;
        int16_t gauge, left;
        bool started;
    };
    // The rule is gauge > cost / 2, and then the full cost is taken off. At cost 64 a gauge of 40
    // beats 32 and leaves 40 - 64 = -24, while 32 is not above 32 and stays. At 256, 129 leaves
    // -127; at 96, 100 leaves 4.
    const row rows[] = {
        {vs::F_060AFE86, 40, -24, true},                                     // 64: 40 pays
        {vs::F_060AFE86, 32, 32, false},                                     // 64: exactly half refuses
        {vs::F_060AFDD2, 129, -127, true},                                   // 256
        {vs::F_060AFDD2, 128, 128, false}, {vs::F_060AFE4C, 17, -15, true},  // 32
        {vs::F_060AFE4C, 16, 16, false},   {vs::F_060AFE12, 100, 4, true},   // 96
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.gauge);
        guest_fixture f(&vs_module);
        f.allow_any_miss();
        // SPEND is not among the stubs, so the comparison and the subtraction are done by the
        // guest's code.
        f.stub(RESET);
        f.stub(CLEAR);
        f.stub(vs::F_0606E5E0);  // the experience
        f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        f.c.r[4] = A;
        f.run(r.entry);
        // Read back as signed: a gauge of -24 is stored as 0xFFE8.
        EXPECT_EQ((int16_t)f.get16(A + act::GAUGE), r.left);
        // MOTION serves as the sign of a start. That works because the motions these starters
        // store, 32 to 35, are all non-zero.
        EXPECT_EQ(f.get8(A + act::MOTION) != 0, r.started);
    }
}

}  // namespace

// Where each call returns, one starter per opening: none, the captured speed, the speeds kept, +212
// cleared first, the gauge spend.
TEST(VsKindAF978Starters, CallReturnPoints) {
    // PR holds the return address, which on the SH-2 is the call instruction's address plus 4:
    // 0x060AF990 means a call at 0x060AF98C. The sentinel in the second row belongs to the jump to
    // FACE, which returns straight to the test.
    const struct {
        uint32_t entry;
        std::vector<uint32_t> prs;
    } rows[] = {
        {vs::F_060AF986, {0x060AF990, 0x060AF996}},
        {vs::F_060AF9F2, {0x060AF9FC, 0x060AFA02, 0x060AFA08, SH2_SENTINEL_PR}},
        {vs::F_060AFCB8, {0x060AFCC2}},
        {vs::F_060AFCFC, {0x060AFD0E, 0x060AFD14}},
        {vs::F_060AFDD2, {0x060AFDDE, 0x060AFDEA, 0x060AFDF0}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        guest_fixture f(&vs_module);
        // SPEND shares the register-spending stub here. It leaves 0x0600DE00 in R0, whose low byte
        // is 0, so the gauge starter counts as paid and goes on to RESET and CLEAR.
        for (uint32_t a : {RESET, CLEAR, KEEP, SPEND}) f.stub(a, spend);
        f.stub(FACE);
        f.put16(A + act::GAUGE, 0x7FFF);
        f.c.r[4] = A;
        f.run(r.entry);
        std::vector<uint32_t> prs;
        for (const call_rec &c : f.calls) prs.push_back(c.pr);
        EXPECT_EQ(prs, r.prs);
    }
}
