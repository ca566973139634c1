// The knock-back reactions entered inside their frames: each inner entry runs the rest of its
// routine with the registers the routine has there, and pops the routine's own frame.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Enters the knock-back routines partway through and checks what the remainder leaves behind. Each
// row starts from a freshly seeded fixture, builds by hand the stack frame the routine would have
// pushed, loads the registers it needs at that address and runs to the return. The actor record at
// A is then compared with the row, and the popped registers and stack pointer with the frame. A
// second test calls the acceleration helper from its start and pins the registers it hands on.
// Both depend on knock_run for the same strength and weight, so changing either seed changes the
// expected numbers.
constexpr uint32_t A = 0x060C1000, PARAMS = 0x060C2000;
// Held shifted up 16 bits because it is used as a dividend: S / (6 * 256) = 2560, the scale behind
// the kind 8 height speed.
constexpr uint32_t S = 60u << 16;  // strength 60
constexpr uint32_t KEEP = 0x11111111u;
// Three distinct patterns, so a pop that takes the wrong word of the frame shows up as a mismatch
// in the register it reached.
constexpr uint32_t SAVED_PR = 0x06012340u, SAVED_MACL = 0x0BADF00Du, SAVED_R13 = 0x13131313u;

// One entry point with its registers on arrival and the record expected afterwards. The last two
// names differ from the fields they are compared with: mode is checked against act::MOTION and
// flag against act::CROUCH. An untouched field is expected to hold its seed from knock_run: KEEP
// for the speeds, 0x7777 for the timer, 0x33 for mode and 0x44 for flag.
struct knock_case {
    const char *name;
    uint32_t entry;
    bool r13_saved;  // the frame R14, R13, PR, MACL (else R14, PR, MACL)
    uint32_t r0, r1, r2, r3, r4, r5, r6, macl;
    uint32_t action_before;
    // the fields after the run (KEEP: untouched)
    uint32_t vx, vy, ax, ay, action, mode, timer, flag;
};

// Seeds one actor for a single run. It is built again for each row, because a run overwrites the
// very fields the next row expects to find at their seeds.
struct knock_run {
    guest_fixture f{&vs_module};
    knock_run() {
        // Stands in for the kernel's signed divide: dividend in R1, divisor in R0, quotient back
        // in R0. The zero test gives a divisor of 0 a defined result, where the C++ division would
        // be undefined.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) {
            c.r[0] = c.r[0]
                         ? static_cast<uint32_t>(static_cast<int32_t>(c.r[1]) / static_cast<int32_t>(c.r[0]))
                         : 0;
        });
        f.stub(vs::F_0606D6E8);
        f.stub(vs::F_0606D70A);
        f.put32(PARAMS + 32, 128);  // weight 128: +148 = 0x3000, +152 = 0x4800
        f.put32(A + act::PARAMS, PARAMS);
        f.put8(A + act::STRENGTH, 60);
        f.put32(A + act::VX, KEEP);
        f.put32(A + act::VHEIGHT, KEEP);
        // The same pair that a weight of 128 produces, so an entry beyond the acceleration step
        // multiplies by the same values as one that computes them first.
        f.put32(A + act::AX, 0x3000);
        f.put32(A + act::AHEIGHT, 0x4800);
        f.put16(A + act::MODE_TIMER, 0x7777);
        f.put8(A + act::MOTION, 0x33);
        f.put8(A + act::CROUCH, 0x44);
    }
};

TEST(VsKnockBack, InnerEntries) {
    const uint32_t D = k0::F_0601B6A0;
    // The computed speeds equal scale * acceleration / 64. For the kind 8 y step the scale is
    // 2560, and 2560 * 0x4800 / 64 = 737280, stored negated. Rows with ky in R0 join after the
    // division: 5120 * 0x4800 / 64 = 1474560. With R4 taken as kx, 256 * 0x3000 / 64 = 49152.
    knock_case rows[] = {
        {"kind 8, the y step", 0x0606C70E, true,   0,   S, 0,      D, 6, 256, 64, 0, 16, KEEP,
         0u - 737280u,         0x3000,     0x4800, 100, 9, 0x7777, 0},
        {"kind 8, the y step of an actor on the floor",
         0x0606C70E,
         true,
         0,
         S,
         0,
         D,
         6,
         256,
         64,
         0,
         112,
         0xFFFC0000u,
         0xFFFC0000u,
         0,
         0x4000,
         100,
         9,
         0x7777,
         0},
        {"kind 13, ky in R0", 0x0606CA68,   true,   5120, 0, 0,      D, 64, 256, 3, 0, 16, KEEP,
         0u - 1474560u,       0u - 0x3000u, 0x4800, 111,  9, 0x7777, 0},
        {"kind 21, ky in R0", 0x0606CBF8,   true,   3840, 0,    0, D,   256, 4, 64, 0, 16, KEEP,
         0u - 1105920u,       0u - 0x3000u, 0x4800, 16,   0x33, 0, 0x44},
        {"kind 23, the posture flag",
         0x0606CCFC,
         true,
         272,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         16,
         491520,
         0u - 737280u,
         0u - 0x3000u,
         0x4800,
         16,
         0x33,
         0,
         0},
        {"kind 23, the divisors",
         0x0606CD04,
         true,
         0,
         0,
         0,
         0,
         0,
         0,
         64,
         0,
         16,
         491520,
         0u - 737280u,
         0u - 0x3000u,
         0x4800,
         16,
         0x33,
         0,
         0x44},
        {"kind 23, the y step", 0x0606CD3A,   true,   276, 0,    0, D,   256, 6, 64, 0, 16, KEEP,
         0u - 737280u,          0u - 0x3000u, 0x4800, 16,  0x33, 0, 0x44},
        {"kind 23, the last stores",
         0x0606CD5C,
         true,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         1000,
         16,
         KEEP,
         0u - 1000u,
         0u - 0x3000u,
         0x4800,
         16,
         0x33,
         0,
         0x44},
        {"kind 67, after the resets",
         0x0606C5F0,
         false,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         16,
         0u - 983040u,
         0u - 737280u,
         0x3000,
         0x4800,
         117,
         9,
         0,
         0},
        {"kind 67, the divisors",
         0x0606C612,
         false,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         16,
         0u - 983040u,
         0u - 737280u,
         0x3000,
         0x4800,
         16,
         0x33,
         0x7777,
         0x44},
        {"kind 67, R4 taken as kx",
         0x0606C62E,
         false,
         0,
         0,
         0,
         D,
         256,
         64,
         0,
         0,
         16,
         0u - 49152u,
         0u - 737280u,
         0x3000,
         0x4800,
         16,
         0x33,
         0x7777,
         0x44},
        {"kind 67, the last store",
         0x0606C66E,
         false,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         1234,
         16,
         KEEP,
         0u - 1234u,
         0x3000,
         0x4800,
         16,
         0x33,
         0x7777,
         0x44},
        {"kind 15, the plain writes",
         0x0606CE6E,
         false,
         180,
         0,
         0,
         113,
         0,
         0,
         0,
         0,
         16,
         1474560,
         0u - 0x24000u,
         0u - 0x3000u,
         0x2400,
         113,
         9,
         0x7777,
         0},
        {"kind 15, the product", 0x0606CEA6,   false,  0,  0x3000, 7680u << 5, 0,   0, 0, 0, 0, 16, 1474560,
         0u - 0x24000u,          0u - 0x3000u, 0x2400, 16, 0x33,   0x7777,     0x44},
        {"kinds 16/17, the last stores",
         0x0606CF74,
         true,
         0,
         A + act::VHEIGHT,
         0,
         0,
         0,
         0,
         0,
         4321,
         16,
         KEEP,
         0u - 4321u,
         0,
         0x4800,
         16,
         0x33,
         0x7777,
         0x44},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        knock_run k;
        guest_fixture &f = k.f;
        // The action held on entry can choose the branch. With 112 the kind 8 y step stores
        // -0x40000 in both speeds and 0 and 0x4000 as accelerations; with 16 it computes the
        // height speed and leaves the sideways one alone.
        f.put8(A + act::ACTION, r.action_before);
        const uint32_t top = f.c.r[15];
        // Listed in push order, so R14 ends up highest and MACL at the address in R15. The order
        // and the optional R13 must match the entry's own pops, or the return address would be
        // taken from the wrong word.
        std::vector<uint32_t> frame = {A};
        if (r.r13_saved) frame.push_back(SAVED_R13);
        frame.push_back(SAVED_PR);
        frame.push_back(SAVED_MACL);
        for (uint32_t w : frame) {
            f.c.r[15] -= 4;
            f.put32(f.c.r[15], w);
        }
        f.c.r[14] = A;
        // Cleared so that SAVED_R13 can appear after the run only by being popped from the frame.
        f.c.r[13] = 0;
        f.c.r[0] = r.r0;
        f.c.r[1] = r.r1;
        f.c.r[2] = r.r2;
        f.c.r[3] = r.r3;
        f.c.r[4] = r.r4;
        f.c.r[5] = r.r5;
        f.c.r[6] = r.r6;
        // Rows that enter at the last stores find the finished product here: MACL 1000 has to come
        // out as a height speed of -1000.
        f.c.macl = r.macl;
        EXPECT_EQ(gt_hex(f.run_raw(r.entry)), gt_hex(SAVED_PR));
        // Equality with the value taken before the pushes shows that the whole frame was popped,
        // whether it held three words or four.
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(gt_hex(f.c.macl), gt_hex(SAVED_MACL));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(A));
        if (r.r13_saved) {
            EXPECT_EQ(gt_hex(f.c.r[13]), gt_hex(SAVED_R13));
        }
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(r.vy));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(r.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(r.ay));
        EXPECT_EQ(f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), r.timer);
        EXPECT_EQ(f.get8(A + act::CROUCH), r.flag);
    }
}

// The accelerations save PR alone and hand the divide and the weight offset on in R3 and R5.
TEST(VsKnockBack, AccelerationsFrame) {
    knock_run k;
    k.f.c.r[4] = A;
    k.f.run(vs::F_0606C5AC);
    EXPECT_EQ(k.f.get32(A + act::AX), 0x3000u);
    EXPECT_EQ(k.f.get32(A + act::AHEIGHT), 0x4800u);
    EXPECT_EQ(k.f.c.r[0], 0x4800u);
    EXPECT_EQ(k.f.c.r[1], A + act::AHEIGHT);
    EXPECT_EQ(k.f.c.r[3], k0::F_0601B6A0);
    EXPECT_EQ(k.f.c.r[4], A);
    EXPECT_EQ(k.f.c.r[5], 128u);
    k.f.expect_ram_only({{A + act::AX, A + act::AX + 4}, {A + act::AHEIGHT, A + act::AHEIGHT + 4}});
}

}  // namespace
