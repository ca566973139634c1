// The stage's own action setters: the resets in order, the three bytes, the starting speeds, the
// facing tail, the point-spending setters with and without the points, and the depth plane target.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the stage's setters from their entry addresses on a record filled with a single byte value,
// so that a field left alone can be told from one that was written. The shared routines are stubs,
// and the list of their calls gives the order of the resets. One table covers the plain, facing
// and point-spending setters. Two more tests enter a setter behind its resets and check how the
// depth target follows from the current depth and the held bits.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t C62E = game::F_0606C62E, C5F0 = game::F_0606C5F0, C612 = game::F_0606C612,
                   C66E = game::F_0606C66E, D428 = game::F_0606D428;
// Four copies of the fill byte 0x5C, so a long that nothing wrote reads back as this.
constexpr uint32_t KEPT = 0x5C5C5C5C;

struct long_field {
    uint32_t off, value;
};

TEST(St251Setters, ResetsBytesAndSpeeds) {
    // The longs column lists just the fields checked for that setter, and KEPT there means it must
    // not write them. The reset stubs change nothing in the record, so a 0 such as CARRY in row 23
    // is stored by the setter itself.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t points_answer;  // the spend routine's R0 (when called)
        std::vector<uint32_t> calls;
        uint8_t action, mode, posture;  // 0x5C: not written
        std::vector<long_field> longs;
    };
    const uint32_t V = act::VX, VY = act::VHEIGHT, AX = act::AX, AY = act::AHEIGHT, CARRY = act::CARRY;
    // clang-format off
    const row rows[] = {
        {"23", 0x060995CE, 0, {C5F0, C612}, 23, 20, 0, {{V, 0x40000}, {VY, 0}, {CARRY, 0}}},
        {"24", 0x06099604, 0, {C5F0, C612}, 24, 21, 0, {{V, 0xFFFC0000}, {VY, 0xFFFD0000}, {AY, 0x4000}, {CARRY, KEPT}}},
        {"32", 0x0609963E, 0, {C5F0, C612}, 32, 26, 0, {{V, 0x28000}, {CARRY, 0}}},
        {"168 faces by the pad", 0x06099670, 0, {C62E, C5F0, C612, C66E}, 168, 27, 1, {{V, 0x38000}}},
        {"171 faces by the pad", 0x060996A8, 0, {C62E, C5F0, C612, C66E}, 171, 27, 1, {{V, 0x30000}}},
        {"169 faces by the pad", 0x0609971C, 0, {C62E, C5F0, C612, C66E}, 169, 28, 0, {{V, 0x40000}, {AX, 0xFFFFC000}}},
        {"216", 0x0609975A, 0, {C5F0, C612}, 216, 29, 0, {{V, 0x80000}, {CARRY, 0}}},
        {"23 far", 0x0609A1CA, 0, {C5F0, C612}, 23, 26, 0, {{V, 0x600000}, {CARRY, KEPT}}},
        {"24 far", 0x0609A1F8, 0, {C5F0, C612}, 24, 26, 0, {{V, 0xFFA00000}}},
        {"216 in mode 28", 0x0609A2F8, 0, {C5F0, C612}, 216, 28, 0, {}},
        {"160 keeps the speeds", 0x0609A320, 0, {C5F0}, 160, 29, 0, {{V, KEPT}, {AY, KEPT}}},
        {"160 in mode 30", 0x0609A342, 0, {C5F0}, 160, 30, 0, {{V, KEPT}}},
        {"168 in mode 31", 0x0609A364, 0, {C5F0, C612}, 168, 31, 0, {}},
        {"218 paid", 0x0609A38C, 0, {D428, C5F0, C612}, 218, 32, 0, {}},
        {"218 unpaid: nothing", 0x0609A38C, 1, {D428}, 0x5C, 0x5C, 0x5C, {{V, KEPT}}},
        {"217 variant 0", 0x0609A3C2, 0, {D428, C5F0, C612}, 217, 33, 0, {{AX, 0}}},
        {"217 variant 1", 0x0609A3FC, 0, {D428, C5F0, C612}, 217, 33, 0, {{AX, 1}}},
        {"217 variant 2", 0x0609A450, 0, {D428, C5F0, C612}, 217, 33, 0, {{AX, 2}}},
        {"217 unpaid (R0 0x80)", 0x0609A450, 0x80, {D428}, 0x5C, 0x5C, 0x5C, {{AX, KEPT}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st251_module};
        for (uint32_t a : {C62E, C5F0, C612, C66E}) f.stub(a);
        // The 0xAB in the second byte makes sure that only the low byte is tested: 0xAB00 counts
        // as paid, 0xAB80 as refused.
        f.stub(D428, [&w](sh2_ctx &c) { c.r[0] = 0xAB00u | w.points_answer; });
        f.fill(A, A + 440, 0x5C);
        f.c.r[4] = A;
        f.run(w.entry);
        std::vector<uint32_t> got;
        for (const call_rec &r : f.calls) {
            got.push_back(r.addr);
            EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A)) << gt_hex(r.addr);
            if (r.addr == D428) {
                // The price travels in R5: 16 points for action 218, 32 for the three variants of
                // 217.
                EXPECT_EQ(r.r[5], w.entry == 0x0609A38C ? 16u : 32u);
            }
        }
        EXPECT_EQ(got, w.calls);
        if (!got.empty() && got.back() == C66E) {
            // PR at this call equals PR at the end, so the facing routine returns to the setter's
            // caller and not into the setter.
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(f.c.pr)) << "a tail jump";
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.posture);
        for (const long_field &x : w.longs)
            EXPECT_EQ(gt_hex(f.get32(A + x.off)), gt_hex(x.value)) << "+" << x.off;
    }
}

// 06099770: the writes of the 216 setter past its resets, the carried speed untouched.
TEST(St251Setters, Action216PastItsResets) {
    guest_fixture f{&st251_module};
    f.fill(A, A + 440, 0x5C);
    // Taken before the pushes, so the same value at the end means that the entry popped both
    // words.
    const uint32_t sp = f.c.r[15];
    f.push_arg(0x1414);      // the caller's R14
    f.push_arg(0x060A5000);  // the setter's PR
    f.c.r[14] = A;
    EXPECT_EQ(gt_hex(f.run_raw(0x06099770)), "060A5000");
    EXPECT_EQ(f.c.r[14], 0x1414u);
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(f.get8(A + act::ACTION), 216u);
    EXPECT_EQ(f.get8(A + act::MOTION), 29u);
    EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00080000");
    // Entered from the top, the same setter leaves 0 here, so that store lies before this entry.
    EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(KEPT));
    EXPECT_TRUE(f.calls.empty());
}

TEST(St251Setters, DepthPlaneTarget) {
    // The targets are the depths 0, 0x600000 and 0xC00000. The rows fit one rule: with 0x8000 or
    // 0x0020 held, 0xC00000 leads to 0x600000, 0x600000 to 0, and 0 to 0xC00000; without them,
    // each leads to the remaining plane. 0x0040 does not count as held here, and 0x300000, between
    // two planes, goes to 0 with 0x8000 as 0x600000 does with 0x0020.
    struct row {
        uint32_t z;
        uint16_t held;
        uint32_t target;
    };
    const row rows[] = {
        {0x00C00000, 0x8000, 0x00600000}, {0x00600000, 0x0020, 0},
        {0x00600000, 0x0040, 0x00C00000}, {0x00C00000, 0, 0},
        {0, 0x8020, 0x00C00000},          {0, 0, 0x00600000},
        {0x00300000, 0x8000, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << w.z << " " << w.held);
        guest_fixture f{&st251_module};
        f.stub(C5F0);
        // Zeroes everything up to and including MOTION_WORD, so a nonzero target survives only if
        // the setter stores it after this call.
        f.stub(C612, [&f](sh2_ctx &) {
            for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) f.put32(A + o, 0);
        });
        f.fill(A, A + 440, 0x5C);
        f.put32(A + act::DEPTH, w.z);
        f.put16(A + act::HELD, w.held);
        f.c.r[4] = A;
        f.run(0x0609A226);
        EXPECT_EQ(f.get8(A + act::ACTION), 50u);
        EXPECT_EQ(f.get8(A + act::MOTION), 27u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(w.target));
    }
}

}  // namespace
