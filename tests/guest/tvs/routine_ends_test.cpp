// Routine ends and small leaves that TVS.BIN's table enters at its own addresses: each entered by a jump
// with its frame on the stack as the routine built it, then popped in push order, with the stores and
// the register results of its last steps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, B = GT_SCRATCH + 0x400;
constexpr uint32_t CALLER_PR = 0x06012340u;

// The value a saved register holds in the frame.
uint32_t saved(uint8_t code) {
    return code == SH2_PR ? CALLER_PR : code == SH2_MACL ? 0x4D4C0000u : 0x5A000000u + code;
}

struct tail_case {
    const char *name;
    uint32_t entry;
    sh2_saves frame;  // pushed in this order before the entry
    uint32_t locals;  // bytes below the frame
    uint32_t next;    // where it goes: the caller's PR, or a tail jump
    std::function<void(guest_fixture &)> setup;
    std::function<void(guest_fixture &)> check;
};

TEST(TvsRoutineEnds, FramePoppedAfterTheLastSteps) {
    const tail_case cases[] = {
        {"0609AD2E: group A's done byte, R0 = R12", 0x0609AD2E, vs::SAVES_0606FE9C, 12, CALLER_PR,
         [](guest_fixture &f) {
             f.put8(A + 334, 1);
             f.c.r[0] = 334;
             f.c.r[12] = 1;
             f.c.r[13] = 0;
             f.c.r[14] = A;
         },
         [](guest_fixture &f) {
             EXPECT_EQ(f.get8(A + 334), 0u);
             EXPECT_EQ(f.c.r[0], 1u);
         }},
        {"0609B22C: state + 1, the record freed", 0x0609B22C, vs::SAVES_06091AB6, 0, k0::F_060093FA,
         [](guest_fixture &f) {
             f.put16(A + 2, 48);
             f.c.r[14] = A;
         },
         [](guest_fixture &f) {
             EXPECT_EQ(f.get16(A + 2), 49u);
             EXPECT_EQ(f.c.r[4], A);
         }},
        {"060A185A: the starter's mode, stance and speeds", 0x060A185A, vs::SAVES_06085142, 0, CALLER_PR,
         [](guest_fixture &f) {
             f.c.r[14] = A;
             f.c.r[0] = act::MOTION;
             f.c.r[2] = 19;
             f.c.r[3] = 0xFFFA0000u;
             f.c.r[4] = 0;
             f.put32(A + act::CARRY, 0x77);
             f.put8(A + act::CROUCH, 1);
         },
         [](guest_fixture &f) {
             EXPECT_EQ(f.get8(A + act::MOTION), 19u);
             EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
             EXPECT_EQ(f.get32(A + act::VX), 0xFFFA0000u);
             EXPECT_EQ(f.get32(A + act::CARRY), 0u);
         }},
        {"060A1F08: the released object's speeds, facing and scale", 0x060A1F08, vs::SAVES_0606E520, 0,
         CALLER_PR,
         [](guest_fixture &f) {
             f.c.r[13] = A;
             f.c.r[14] = B;
             f.c.r[0] = act::DEPTH;
             f.c.r[4] = 0x11110000u;
             f.c.r[5] = 0x22220000u;
             f.put8(A + act::FACING, 1);
             f.put16(A + act::SCALE, 0x180);
         },
         [](guest_fixture &f) {
             for (uint32_t off : {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT})
                 EXPECT_EQ(f.get32(B + off), 0x11110000u) << off;
             EXPECT_EQ(f.get32(B + act::MOTION_WORD), 0x22220000u);
             EXPECT_EQ(f.get8(B + act::FACING), 1u);
             EXPECT_EQ(f.get16(B + act::SCALE), 0x180u);
         }},
        {"060A2348: the ray's end into sound 32", 0x060A2348, vs::SAVES_0606E520, 0, k0::F_060082B4, nullptr,
         [](guest_fixture &f) { EXPECT_EQ(f.c.r[4], 32u); }},
        {"060A532A: R4 = R14, R0 = 1, the chooser's exit", 0x060A532A, vs::SAVES_060A4E6A, 4, CALLER_PR,
         [](guest_fixture &f) {
             f.c.r[14] = A;
             f.c.r[0] = 0;
         },
         [](guest_fixture &f) {
             EXPECT_EQ(f.c.r[4], A) << "R4 = the fighter before R14's pop";
             EXPECT_EQ(f.c.r[0], 1u);
         }},
        {"060A5FE6: the sprite task's plain return", 0x060A5FE6, vs::SAVES_0606E5E0, 0, CALLER_PR,
         [](guest_fixture &f) { f.c.r[0] = 0x1234; },
         [](guest_fixture &f) { EXPECT_EQ(f.c.r[0], 0x1234u) << "R0 as it came"; }},
        {"060A9D58: R14, then MACL, PR and R12 to R14", 0x060A9D58,
         sh2_saves{14, 13, 12, SH2_PR, SH2_MACL, 14}, 0, CALLER_PR, nullptr, nullptr},
    };
    for (const tail_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        if (k.next != CALLER_PR) f.stub(k.next);
        // Each word of the frame distinct (a register pushed twice too); a pop leaves the value pushed
        // first last.
        auto word = [](uint8_t code, int i) { return saved(code) + (code == SH2_PR ? 0u : 0x100u * i); };
        for (uint8_t i = 0; i < k.frame.n; ++i) f.push_arg(word(k.frame.code[i], i));
        f.c.r[15] -= k.locals;
        f.c.pr = 0x0600DEADu;
        if (k.setup) k.setup(f);
        const uint32_t next = f.run_raw(k.entry);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.pr, CALLER_PR);
        if (k.next == CALLER_PR) {
            EXPECT_EQ(next, CALLER_PR);
            EXPECT_TRUE(f.calls.empty());
        } else {
            EXPECT_EQ(f.calls.size(), 1u);
            if (f.calls.size() == 1) {
                EXPECT_EQ(f.calls[0].addr, k.next) << "the tail jump";
                EXPECT_EQ(f.calls[0].pr, CALLER_PR) << "the jump keeps the caller's PR";
            }
        }
        for (int i = k.frame.n - 1; i >= 0; --i) {
            const uint8_t code = k.frame.code[i];
            bool first = true;
            for (int j = 0; j < i; ++j) first = first && k.frame.code[j] != code;
            if (!first) continue;
            if (code < 16) {
                EXPECT_EQ(f.c.r[code], word(code, i)) << "R" << int(code);
            } else if (code == SH2_MACL) {
                EXPECT_EQ(f.c.macl, word(code, i));
            }
        }
        if (k.check) k.check(f);
    }
}

// The leaves of TVS.BIN's that are other code's copies: the two effect-kind setters of the empty row and
// fighter A's R0 = 0 return.
TEST(TvsRoutineEnds, CopiedLeaves) {
    for (uint32_t e : {0x0607FD54u, 0x0607FD5Cu}) {
        SCOPED_TRACE(gt_hex(e));
        guest_fixture f(&tvs_module);
        f.c.r[4] = A;
        f.run(e);
        EXPECT_EQ(f.get8(A + 196), 1u);
        EXPECT_EQ(f.c.r[0], 196u);
        f.expect_ram_only({{A + 196, A + 197}});
    }
    guest_fixture f(&tvs_module);
    f.c.r[0] = 5;
    f.run(0x060A5592);
    EXPECT_EQ(f.c.r[0], 0u);
}

}  // namespace
