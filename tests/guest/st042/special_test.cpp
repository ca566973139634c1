// The row-13 kind's special-action starters: their resets, stores and point payments, and the depth
// blink's choice of the next depth line.
#include <gtest/gtest.h>

#include <vector>

#include "frame_rig.h"
#include "guest/st042/st042.h"

namespace {

// Calls each special-action starter by address and checks the order of its calls and the fields it
// stores. A special_run prepares the actor with values no starter writes, so an untouched field
// can be told from a reset one. Starters with a cost ask F_0606D428 first, and its result decides
// whether anything else happens; after that come F_0606C5F0 and, for those that clear, F_0606C612.
// The last two tests cover the choice of the next depth line and an entry just ahead of a starter.
constexpr uint32_t K = 0x060C6000u;
constexpr uint32_t V = 0x11111111u;  // the motion longs before the run

struct special_run {
    guest_fixture f{&st042_module};
    // A spend_result of 0 lets the starter go on, and 1 makes it stop after the payment call.
    explicit special_run(uint32_t spend_result = 0) {
        f.fill(K, K + 440, 0);
        for (uint32_t off = act::VX; off <= act::MOTION_WORD; off += 4) f.put32(K + off, V);
        f.put8(K + act::ACTION, 99);
        f.put8(K + act::MOTION, 99);
        f.put8(K + act::CROUCH, 9);
        f.stub(game::F_0606C5F0);
        // This stub really clears the longs, so a starter that stored its parameter before the
        // call would lose it and fail the value check.
        f.stub(game::F_0606C612, [this](sh2_ctx &c) {
            for (uint32_t off = act::VX; off <= act::MOTION_WORD; off += 4) f.put32(c.r[4] + off, 0);
        });
        f.stub_ret(game::F_0606D428, spend_result);
    }
    void run(uint32_t addr) {
        f.c.r[4] = K;
        f.run(addr);
    }
};

TEST(St042Special, Starters) {
    struct row {
        const char *name;
        uint32_t addr;
        uint32_t cost;  // 0 = none
        bool clears;    // the motion longs cleared
        uint8_t action, mode;
        uint32_t offset, value;  // the parameter long, offset 0 = none
    };
    // The two blinks differ only in sign: 0x00600000 is 96.0 and 0xFFA00000 is -96.0 in 16.16. The
    // two releases skip the clearing call, so the charge built up earlier in the motion longs is
    // still there for them.
    const row rows[] = {
        {"blink forward", 0x0609A6EA, 0, true, 23, 26, act::VX, 0x00600000},
        {"blink back", 0x0609A718, 0, true, 24, 26, act::VX, 0xFFA00000},
        {"charge", 0x0609A818, 0, true, 216, 28, 0, 0},
        {"release 29 keeps the charge", 0x0609A840, 0, false, 160, 29, 0, 0},
        {"release 30 keeps the charge", 0x0609A862, 0, false, 160, 30, 0, 0},
        {"action 168", 0x0609A884, 0, true, 168, 31, 0, 0},
        {"218 for 16", 0x0609A8AC, 16, true, 218, 32, 0, 0},
        {"217 variant 0", 0x0609A8E2, 32, true, 217, 33, act::AX, 0},
        {"217 variant 1", 0x0609A91C, 32, true, 217, 33, act::AX, 1},
        {"217 variant 2", 0x0609A970, 32, true, 217, 33, act::AX, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        special_run r;
        r.run(w.addr);
        // Payment has to come first, because a refusal must leave the actor as it was.
        std::vector<uint32_t> want;
        if (w.cost) want.push_back(game::F_0606D428);
        want.push_back(game::F_0606C5F0);
        if (w.clears) want.push_back(game::F_0606C612);
        ASSERT_EQ(r.f.calls.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(gt_hex(r.f.calls[i].addr), gt_hex(want[i]));
            EXPECT_EQ(gt_hex(r.f.calls[i].r[4]), gt_hex(K));
        }
        if (w.cost) {
            EXPECT_EQ(r.f.calls[0].r[5], w.cost);
        }
        EXPECT_EQ(r.f.get8(K + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(K + act::MOTION), w.mode);
        EXPECT_EQ(r.f.get8(K + act::CROUCH), 0u);
        for (uint32_t off = act::VX; off <= act::MOTION_WORD; off += 4) {
            // The parameter wins over the general rule. Offset 0 matches nothing, as the loop
            // starts at act::VX, so those rows expect every long to be 0 or still V.
            const uint32_t want_long = off == w.offset ? w.value : (w.clears ? 0 : V);
            EXPECT_EQ(gt_hex(r.f.get32(K + off)), gt_hex(want_long)) << off;
        }
    }
}

TEST(St042Special, TooFewPointsChangeNothing) {
    // These are the four starters with a cost in the table above, 16 for the first and 32 for the
    // others.
    for (uint32_t addr : {0x0609A8ACu, 0x0609A8E2u, 0x0609A91Cu, 0x0609A970u}) {
        SCOPED_TRACE(gt_hex(addr));
        special_run r(1);
        r.run(addr);
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(game::F_0606D428));
        EXPECT_EQ(r.f.get8(K + act::ACTION), 99u);
        EXPECT_EQ(r.f.get8(K + act::MOTION), 99u);
        // The variant is stored in this long, so V here shows that neither the clear nor the store
        // took place.
        EXPECT_EQ(r.f.get32(K + act::AX), V);
    }
}

TEST(St042Special, DepthBlinkToTheNextLine) {
    struct row {
        const char *name;
        uint32_t depth;
        uint16_t held;
        uint32_t target;
    };
    const row rows[] = {
        {"0 on", 0, 0, 0x00600000},
        {"0 back", 0, 0x8000, 0x00C00000},
        {"0x60 on", 0x00600000, 0x0011, 0x00C00000},
        {"0x60 back", 0x00600000, 0x0020, 0},
        {"0xC0 on", 0x00C00000, 0, 0},
        {"0xC0 back", 0x00C00000, 0x8020, 0x00600000},
        {"off the lines", 0x00300000, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        special_run r;
        r.f.put32(K + act::DEPTH, w.depth);
        r.f.put16(K + act::HELD, w.held);
        r.run(0x0609A746);
        EXPECT_EQ(r.f.get8(K + act::ACTION), 50u);
        EXPECT_EQ(r.f.get8(K + act::MOTION), 27u);
        // The target only waits in MOTION_WORD; the starter leaves the depth itself alone.
        EXPECT_EQ(gt_hex(r.f.get32(K + act::MOTION_WORD)), gt_hex(w.target));
        EXPECT_EQ(gt_hex(r.f.get32(K + act::DEPTH)), gt_hex(w.depth)) << "the move is the motion mode's";
    }
}

TEST(St042Special, RestoreThenTheOtherRelease) {
    special_run r;
    const uint32_t sp = r.f.c.r[15];
    // The entry at 0x0609A860 lies two bytes before the starter for mode 30 and takes one long off
    // the stack into R14. The pushed value must therefore turn up in R14 and the stack pointer
    // return to its earlier level.
    r.f.push_arg(0x14141414u);
    r.f.c.r[4] = K;
    // run_raw is given a stack and registers prepared by hand, and its result is the address where
    // execution would go on.
    const uint32_t next = r.f.run_raw(0x0609A860);
    EXPECT_EQ(gt_hex(next), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(r.f.c.r[14]), "14141414");
    EXPECT_EQ(r.f.get8(K + act::MOTION), 30u);
}

}  // namespace
