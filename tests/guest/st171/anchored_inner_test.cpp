// The anchored kind's motion step and defeat entered inside: each entry goes on from the registers and
// the frame the routine has there, finishes the frame's work and removes the frame.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st171/module.h"
#include "guest/st171/st171.h"
#include "stage/destructible_cases.h"

namespace {

using namespace stage_destructible_cases;

// Enters guest routines partway through, on a stack and register set built by hand, and checks how
// they finish. Each case pushes recognisable words in place of the saved registers, loads the
// registers that point of the routine expects, then runs from a raw address. The pushed words must
// come back in the right registers, and R15 must return to its value before the pushes. The
// request fields and recorded calls then show which of the remaining work was done from the
// supplied values.
constexpr uint32_t W0 = 0x06001000u;  // the pushed words: W0 + k for the k-th push

struct frame_words {
    uint32_t sp;
    int n;
};
// Takes R15 before the first push, so `sp` is the value a complete unwind must restore. The local
// goes on last and lies on top; it takes a whole 4-byte slot although only a 16-bit word is
// written.
frame_words push_words(guest_fixture &f, int n, int16_t local) {
    const frame_words k{f.c.r[15], n};
    for (int i = 0; i < n; ++i) f.push_arg(W0 + (uint32_t)i);
    f.c.r[15] -= 4;
    f.put16(f.c.r[15], (uint16_t)local);
    return k;
}

// One entry point with its inputs and expected trace. `regs` supplies the values that the skipped
// part of the routine would have computed, and `draws` scripts the random results in order.
struct row {
    const char *name;
    uint32_t entry;
    uint32_t points, mode, frame;
    std::vector<uint32_t> draws;
    void (*regs)(sh2_ctx &);
    std::vector<uint32_t> divisors;  // of the unsigned remainders
    std::vector<uint32_t> calls;     // the arithmetic and draws aside
};

TEST(St171AnchoredInner, MotionStepEntries) {
    const row rows[] = {
        {"0609F224 a first roll of 0: its line, the second roll by R9, the spark roll by 8",
         0x0609F224u,
         20,
         2,
         0,
         {2, 5, 3},
         [](sh2_ctx &c) { c.r[0] = 0, c.r[9] = 4; },
         {6, 4, 8},
         {BOLT, game::F_0606943C}},
        {"0609F282 a ratio below 8 floored to 8",
         0x0609F282u,
         20,
         2,
         0,
         {1},
         [](sh2_ctx &c) { c.r[13] = 5, c.r[4] = 8; },
         {8},
         {game::F_0606943C}},
        {"0609F282 a ratio of 20 kept, mode 17 on into the defeat",
         0x0609F282u,
         20,
         17,
         2,
         {1},
         [](sh2_ctx &c) { c.r[13] = 20, c.r[4] = 8; },
         {20},
         {}},
        {"0609F328 the spark from its height in R3, action 9",
         0x0609F328u,
         20,
         2,
         0,
         {1},
         [](sh2_ctx &c) { c.r[13] = game::SPAWN_REQUEST, c.r[0] = act::DEPTH, c.r[3] = 0x00123400u; },
         {},
         {SPARK, game::F_0606943C}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st171_module);
        scripted s{w.draws};
        actor(f, s, w.points, 1000, w.mode);
        f.put8(A + act::FRAME, w.frame);
        std::vector<uint32_t> divisors;
        // Stands in for the unsigned remainder: divisor in R0, dividend in R1, result in R0.
        // Recording the divisor exposes the range chosen for each roll, such as 8 when the ratio
        // is 5 and 20 when it is 20. A zero divisor gives 0 so the host never divides by zero.
        f.stub(k0::F_0601B86C, [&](sh2_ctx &x) {
            divisors.push_back(x.r[0]);
            x.r[0] = x.r[0] ? x.r[1] % x.r[0] : 0;
        });
        // Eight pushes: R14 down to R9 take W0 to W0 + 5 and PR takes W0 + 6. The eighth word is
        // checked only through R15.
        const frame_words k = push_words(f, 8, 0);
        f.c.r[14] = A, f.c.r[11] = k0::F_0601BBBC, f.c.r[12] = 0x06012336u, f.c.r[13] = game::EFFECT_REQUEST;
        // Must follow the common registers, because some rows replace R13 with a ratio or with the
        // spawn request.
        w.regs(f.c);
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(W0 + 6)) << "the pushed PR";
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(k.sp));
        // Push order runs downward from R14, so R14 expects W0 + 0 and R9 expects W0 + 5.
        for (int r = 9; r <= 14; ++r) EXPECT_EQ(gt_hex(f.c.r[r]), gt_hex(W0 + 14u - (uint32_t)r)) << r;
        // Equality catches a skipped roll as well as an extra one.
        EXPECT_EQ(s.drawn, w.draws.size());
        EXPECT_EQ(divisors, w.divisors);
        EXPECT_EQ(order(f), w.calls);
        if (w.entry == 0x0609F224u) {
            EXPECT_EQ(f.get16(game::EFFECT_REQUEST + 24), 83u);
        }
        if (w.entry == 0x0609F328u) {
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 8)), "00123400");
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 12)), "00120000");
            EXPECT_EQ(f.get8(game::SPAWN_REQUEST + 52), 9u);
            EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 46), 8u);
        }
    }
}

TEST(St171AnchoredInner, DefeatEntries) {
    {
        SCOPED_TRACE("0609F392: R13 and R14 popped, the defeat from its start: the end");
        guest_fixture f(&st171_module);
        scripted s{};
        actor(f, s, 0xFFFB, 1000, 17);
        f.put8(A + act::ANIM_END, 1);
        f.put16(A + act::STATE, 1);
        // PR is not pushed in this case, so the run must end at the PR held on entry.
        const uint32_t sp = f.c.r[15], pr = f.c.pr;
        // R14's word goes first and R13's second, so the pops take R13 and then R14.
        f.push_arg(W0);
        f.push_arg(W0 + 1);
        EXPECT_EQ(gt_hex(f.run_raw(st171::F_0609F392)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(W0));
        EXPECT_EQ(gt_hex(f.c.r[13]), gt_hex(W0 + 1));
        EXPECT_EQ(f.get16(A + act::STATE), 2u);
        EXPECT_TRUE(order(f).empty());
    }
    const row rows[] = {
        {"0609EF50 the debris height from the draw in R1",
         0x0609EF50u,
         1000,
         17,
         0,
         {},
         [](sh2_ctx &c) { c.r[1] = 50; },
         {48},
         {DEBRIS, DEBRIS, DEBRIS}},
        {"0609EFBA the debris colour word from R3 at R0",
         0x0609EFBAu,
         1000,
         17,
         0,
         {},
         [](sh2_ctx &c) { c.r[4] = game::SPAWN_REQUEST, c.r[0] = 50, c.r[3] = 0x1234, c.r[13] = DEBRIS; },
         {},
         {DEBRIS, DEBRIS, DEBRIS}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st171_module);
        scripted s{w.draws};
        actor(f, s, w.points, 1000, w.mode);
        std::vector<uint32_t> divisors;
        f.stub(k0::F_0601B86C, [&](sh2_ctx &x) {
            divisors.push_back(x.r[0]);
            x.r[0] = x.r[0] ? x.r[1] % x.r[0] : 0;
        });
        // Five pushes: R14, R13 and R12 take W0 to W0 + 2 and PR takes W0 + 3; the fifth is
        // checked only through R15. The local -11 is the L behind the expected word at request +
        // 4.
        const frame_words k = push_words(f, 5, -11);
        f.c.r[14] = A, f.c.r[12] = 0;
        w.regs(f.c);
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(W0 + 3)) << "the pushed PR";
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(k.sp));
        for (int r = 12; r <= 14; ++r) EXPECT_EQ(gt_hex(f.c.r[r]), gt_hex(W0 + 14u - (uint32_t)r)) << r;
        EXPECT_EQ(divisors, w.divisors);
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &c : f.calls)
            if (c.addr == DEBRIS) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(game::SPAWN_REQUEST));
            }
        EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 46), 7u);
        EXPECT_EQ(f.get8(game::SPAWN_REQUEST + 55), 1u);
        // With 50 in R1 and divisor 48, the stub returns 2, which then goes through the absolute
        // value.
        if (w.entry == 0x0609EF50u) {
            // The remainder passes through the absolute value before the spawns.
            std::vector<uint32_t> all;
            // Reads the unfiltered call list, since `order` leaves the arithmetic out.
            for (const call_rec &c : f.calls) all.push_back(c.addr);
            EXPECT_EQ(all, (std::vector<uint32_t>{k0::F_0601B86C, k0::F_0601BBBC, DEBRIS, DEBRIS, DEBRIS}));
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 4)), "00501600");  // L = -11, facing 1
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 8)), "002F6A00");  // H = 50
            EXPECT_EQ(f.get8(game::SPAWN_REQUEST + 52), 66u);
            EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 50), 0x1840u);
        } else {
            // The entry stores R3 at R4 + R0, here the request + 50, so the row's 0x1234 appears
            // where the earlier entry leaves 0x1840.
            EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 50), 0x1234u);
            EXPECT_EQ(f.get8(game::SPAWN_REQUEST + 52), 0xEEu) << "not written from here";
        }
    }
}

}  // namespace
