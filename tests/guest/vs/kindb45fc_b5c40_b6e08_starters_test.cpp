// VS.BIN's fighter types B45FC, B5C40 and B6E08: the action starters (their calls, the fields they write,
// the ends that jump to the facing from the pad) and the gauge starter's spend.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
const uint32_t RESET = vs::F_0606D6E8, CLEAR = vs::F_0606D70A, KEEP = vs::F_0606D726, FACE = vs::F_0606D766,
               SPEND = vs::F_0606E520;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// A callee that spends the scratch registers and R4, so each call's own R4 is checked.
void spend(sh2_ctx &c) {
    for (int r = 0; r <= 4; ++r) c.r[r] = 0x0600DE00u + (uint32_t)r;
}

struct field {
    uint32_t off, width, value;
};

struct starter {
    const char *name;
    std::vector<uint32_t> entries;  // the same move of each type
    std::vector<uint32_t> calls;    // in order, each with R4 = the fighter; FACE last is the end's jump
    std::vector<field> fields;      // every byte written
};

constexpr uint32_t Y0 = 0x00A00000, FLOOR0 = 0x00B00000;

TEST(VsKindB45FCStarters, Fields) {
    const uint32_t ACT = act::ACTION, MOT = act::MOTION, CR = act::CROUCH, VX = act::VX, VY = act::VHEIGHT,
                   AX = act::AX, AY = act::AHEIGHT, CARRY = act::CARRY;
    const starter rows[] = {
        {"B45FC 23/19 dash",
         {vs::F_060B460A},
         {RESET, CLEAR},
         {{ACT, 1, 23}, {MOT, 1, 19}, {CR, 1, 0}, {VX, 4, 0x40000}, {CARRY, 4, 0}}},
        {"B45FC 24/19 back step",
         {vs::F_060B463C},
         {RESET, CLEAR},
         {{ACT, 1, 24}, {MOT, 1, 19}, {CR, 1, 0}, {VX, 4, 0xFFFE0000}, {CARRY, 4, 0}}},
        {"184/2 onto the floor",
         {vs::F_060B466E, vs::F_060B5D48, vs::F_060B6EB8},
         {RESET, CLEAR},
         {{ACT, 1, 184}, {MOT, 1, 2}, {CR, 1, 0}, {act::HEIGHT, 4, FLOOR0}, {CARRY, 4, 0}}},
        {"B45FC 216/26 momentum",
         {vs::F_060B46A2},
         {KEEP, RESET, CLEAR},
         {{ACT, 1, 216},
          {MOT, 1, 26},
          {CR, 1, 0},
          {VX, 4, 0x50000},
          {VY, 4, 0xFFFB0000},
          {AX, 4, 0xFFFFC000},
          {AY, 4, 0x4000}}},
        {"B45FC 217/26 momentum",
         {vs::F_060B46E8},
         {KEEP, RESET, CLEAR},
         {{ACT, 1, 217},
          {MOT, 1, 26},
          {CR, 1, 0},
          {VX, 4, 0x80000},
          {VY, 4, 0xFFF80000},
          {AX, 4, 0xFFFFC000},
          {AY, 4, 0x3800}}},
        {"B45FC 218/27",
         {vs::F_060B476C},
         {RESET, CLEAR},
         {{ACT, 1, 218}, {MOT, 1, 27}, {CR, 1, 0}, {VX, 4, 0x40000}, {CARRY, 4, 0}}},
        {"B45FC 219/28",
         {vs::F_060B479E},
         {RESET, CLEAR},
         {{ACT, 1, 219}, {MOT, 1, 28}, {CR, 1, 0}, {VX, 4, 0x40000}, {CARRY, 4, 0}}},
        {"B45FC 220/2",
         {vs::F_060B47D0},
         {RESET, CLEAR},
         {{ACT, 1, 220}, {MOT, 1, 2}, {CR, 1, 0}, {CARRY, 4, 0}}},
        {"23/19 dash, no rise",
         {vs::F_060B5C4E, vs::F_060B6E16},
         {RESET, CLEAR},
         {{ACT, 1, 23}, {MOT, 1, 19}, {CR, 1, 0}, {VX, 4, 0x40000}, {VY, 4, 0}, {CARRY, 4, 0}}},
        {"24/21 back hop",
         {vs::F_060B5C84, vs::F_060B6E4C},
         {RESET, CLEAR},
         {{ACT, 1, 24}, {MOT, 1, 21}, {CR, 1, 0}, {VX, 4, 0xFFFC0000}, {VY, 4, 0xFFFD0000}, {AY, 4, 0x4000}}},
        {"32/26",
         {vs::F_060B5CBE, vs::F_060B6E86},
         {RESET, CLEAR},
         {{ACT, 1, 32}, {MOT, 1, 26}, {CR, 1, 0}, {VX, 4, 0x28000}, {CARRY, 4, 0}}},
        {"11/2", {vs::F_060B5CF0}, {RESET, CLEAR}, {{ACT, 1, 11}, {MOT, 1, 2}, {CR, 1, 0}, {CARRY, 4, 0}}},
        {"64/2", {vs::F_060B5D1C}, {RESET, CLEAR}, {{ACT, 1, 64}, {MOT, 1, 2}, {CR, 1, 0}, {CARRY, 4, 0}}},
        {"168/27 crouched",
         {vs::F_060B5DA8, vs::F_060B6EEC},
         {KEEP, RESET, CLEAR, FACE},
         {{ACT, 1, 168}, {MOT, 1, 27}, {CR, 1, 1}, {VX, 4, 0x38000}}},
        {"171/27 crouched",
         {vs::F_060B5DE0, vs::F_060B6F5C},
         {KEEP, RESET, CLEAR, FACE},
         {{ACT, 1, 171}, {MOT, 1, 27}, {CR, 1, 1}, {VX, 4, 0x30000}}},
        {"169/28 braked",
         {vs::F_060B5E18, vs::F_060B6F94},
         {KEEP, RESET, CLEAR, FACE},
         {{ACT, 1, 169}, {MOT, 1, 28}, {CR, 1, 0}, {VX, 4, 0x40000}, {AX, 4, 0xFFFFC000}}},
        {"216/29, +212 first",
         {vs::F_060B5E56, vs::F_060B6FD2},
         {RESET, CLEAR},
         {{ACT, 1, 216}, {MOT, 1, 29}, {CR, 1, 0}, {VX, 4, 0x80000}, {CARRY, 4, 0}}},
    };
    for (const starter &r : rows)
        for (uint32_t entry : r.entries) {
            SCOPED_TRACE(testing::Message() << r.name << " at " << gt_hex(entry));
            guest_fixture f(&vs_module);
            for (uint32_t a : {RESET, CLEAR, KEEP}) f.stub(a, spend);
            f.stub(FACE);
            f.fill(A, A + 0x200, 0x5A);
            f.put32(A + act::HEIGHT, Y0);
            f.put32(A + act::FLOOR, FLOOR0);
            f.c.r[4] = A;
            f.run(entry);
            EXPECT_EQ(addrs(f), r.calls);
            for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            // Each call returns into the starter past the previous one's return point.
            uint32_t last = entry;
            for (const call_rec &c : f.calls)
                if (c.addr != FACE) {
                    EXPECT_GT(c.pr, last) << gt_hex(c.addr);
                    last = c.pr;
                }
            if (f.calls.back().addr == FACE) {
                // The jump with the frame popped: the facing returns to the starter's caller.
                EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
                EXPECT_EQ(f.calls.back().r[15], GT_STACK_TOP);
            }
            std::vector<ram_range> ok;
            for (const field &w : r.fields) {
                const uint32_t got = w.width == 1 ? f.get8(A + w.off) : f.get32(A + w.off);
                EXPECT_EQ(gt_hex(got), gt_hex(w.value)) << "+" << w.off;
                ok.push_back({A + w.off, A + w.off + w.width});
            }
            f.expect_ram_only(ok);
        }
}

// +212 is cleared before the reset in the 216/29 starter (the reset sees 0), while the momentum starters
// capture the speed of the move being left before the reset and the clear.
TEST(VsKindB45FCStarters, CarryOrder) {
    for (uint32_t entry : {vs::F_060B5E56, vs::F_060B6FD2}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&vs_module);
        uint32_t seen = 1;
        f.stub(RESET, [&](sh2_ctx &c) { seen = sh2_bus_rd32(c.r[4] + act::CARRY); });
        f.stub(CLEAR);
        f.put32(A + act::CARRY, 0x12345u);
        f.c.r[4] = A;
        f.run(entry);
        EXPECT_EQ(seen, 0u);
    }
    for (uint32_t entry : {vs::F_060B46A2, vs::F_060B5DA8, vs::F_060B6F94}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&vs_module);
        uint32_t seen = 0;
        f.stub(KEEP, [&](sh2_ctx &c) { seen = sh2_bus_rd32(c.r[4] + act::VX); });
        f.stub(RESET);
        f.stub(CLEAR);
        f.stub(FACE);
        f.put32(A + act::VX, 0x00070000u);
        f.c.r[4] = A;
        f.run(entry);
        EXPECT_EQ(gt_hex(seen), gt_hex(0x00070000u));
        EXPECT_EQ(f.calls[0].addr, KEEP);
    }
}

// The gauge starter: a spend refused (low byte of R0 non-zero) leaves the fighter; run against the real
// spend, a gauge of 32 refuses, 33 pays 64 (to -31) and starts 221/29.
TEST(VsKindB45FCStarters, GaugeSpend) {
    {
        guest_fixture f(&vs_module);
        f.stub(RESET);
        f.stub(CLEAR);
        f.stub_ret(SPEND, 0xFF01u);
        f.fill(A, A + 0x200, 0x5A);
        f.c.r[4] = A;
        f.run(vs::F_060B47FC);
        EXPECT_EQ(addrs(f), std::vector<uint32_t>{SPEND});
        EXPECT_EQ(f.calls[0].r[5], 64u);
        f.expect_ram_only({});
    }
    {
        // Paid: only the low byte of R0 counts, and the spend may change R4.
        guest_fixture f(&vs_module);
        f.stub(RESET);
        f.stub(CLEAR);
        f.stub(SPEND, [](sh2_ctx &c) {
            c.r[0] = 0x100;
            c.r[4] = 0x0600DE04u;
        });
        f.c.r[4] = A;
        f.run(vs::F_060B47FC);
        EXPECT_EQ(addrs(f), (std::vector<uint32_t>{SPEND, RESET, CLEAR}));
        EXPECT_EQ(f.calls[1].r[4], A);
        EXPECT_EQ(f.get8(A + act::ACTION), 221u);
    }
    for (int16_t gauge : {32, 33}) {
        SCOPED_TRACE(gauge);
        guest_fixture f(&vs_module);
        f.allow_any_miss();
        f.stub(RESET);
        f.stub(CLEAR);
        f.stub(vs::F_0606E5E0);
        f.put16(A + act::GAUGE, (uint16_t)gauge);
        f.put8(A + act::CROUCH, 1);
        f.c.r[4] = A;
        f.run(vs::F_060B47FC);
        EXPECT_EQ((int16_t)f.get16(A + act::GAUGE), gauge == 32 ? 32 : -31);
        EXPECT_EQ(f.get8(A + act::ACTION), gauge == 32 ? 0u : 221u);
        EXPECT_EQ(f.get8(A + act::MOTION), gauge == 32 ? 0u : 29u);
        EXPECT_EQ(f.get8(A + act::CROUCH), gauge == 32 ? 1u : 0u);
    }
}

}  // namespace
