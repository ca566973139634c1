// The scene routine's head: the phase step that starts the three scenes, and the order of the mode
// blocks, each entered past its first slot step.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

constexpr uint32_t REC = 0x060C4000u;
constexpr uint32_t A12 = 0x060C6000u;  // the actor of slot 12
using calls = std::vector<std::pair<uint32_t, uint32_t>>;

struct scene_rig {
    guest_fixture f{&st052_module};
    uint32_t suppressed = 0, occupied = 0;
    uint32_t block = 0;      // the block continuation reached (0: the epilogue)
    uint32_t block_r15 = 0;  // R15 there
    sh2_ctx at_block{};      // the registers there
    explicit scene_rig(uint8_t phase, uint8_t mode = 0) {
        for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0}) f.stub(a);
        f.stub(game::F_06062568, [this](sh2_ctx &c) { c.r[0] = suppressed; });
        f.stub(game::F_0606352A, [this](sh2_ctx &c) { c.r[0] = occupied; });
        f.stub(st052::F_0609ACCC, [](sh2_ctx &c) { c.r[0] = 0xFFFFFFFFu; });
        for (uint32_t a : {st052::F_06099670})
            f.stub(a, [this, a](sh2_ctx &c) {
                block = a;
                block_r15 = c.r[15];
                at_block = c;
            });
        f.fill(REC, REC + 240, 0);
        f.put8(REC + 10, phase);
        f.put8(REC + 11, 13);  // the mode-1 block past its last state: only its slot pass
        f.put8(k0::STORY_EVENT, mode);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    }
    void run() {
        f.c.r[4] = REC;
        f.run_raw(st052::F_06099524);
    }
    size_t count(uint32_t addr) const { return calls_to(f, addr).size(); }
};

TEST(St052Scene, PhaseStepStartsTheScenes) {
    struct row {
        const char *name;
        uint8_t phase;
        uint32_t countdown, suppressed, occupied;
        bool slot7;
        int16_t vit, vit_max;  // slot 12's actor (vit_max 0: no actor)
        uint8_t phase_after, mode_after;
        uint32_t countdown_after;
    };
    const row rows[] = {
        {"phase 0 starts scene 1", 0, 9, 0, 0, false, 0, 0, 1, 1, 9},
        {"phase 1: the countdown at 1 runs out", 1, 1, 0, 0, false, 0, 0, 2, 2, 0},
        {"phase 1: the countdown at 0 wraps", 1, 0, 0, 0, false, 0, 0, 1, 0, 0xFFFFFFFF},
        {"phase 1: suppressed, kept", 1, 1, 1, 0, false, 0, 0, 1, 0, 1},
        {"phase 1: slot 7 occupied, kept", 1, 1, 0, 0, true, 0, 0, 1, 0, 1},
        {"phase 2: 100 of 800 starts scene 3", 2, 5, 0, 0, false, 100, 800, 3, 3, 5},
        {"phase 2: 101 of 800 waits", 2, 5, 0, 0, false, 101, 800, 2, 0, 5},
        {"phase 2: maximum 7, limit 0: 0 starts", 2, 5, 0, 0, false, 0, 7, 3, 3, 5},
        {"phase 2: maximum 7: 1 waits", 2, 5, 0, 0, false, 1, 7, 2, 0, 5},
        {"phase 2: maximum -9, limit -1 (not -2)", 2, 5, 0, 0, false, -1, -9, 3, 3, 5},
        {"phase 2: an actor in slots 13 to 22", 2, 5, 0, 1, false, 0, 800, 2, 0, 5},
        {"phase 2: suppressed", 2, 5, 2, 0, false, 0, 800, 2, 0, 5},
        {"phase 3: nothing", 3, 1, 0, 0, false, 0, 800, 3, 0, 1},
        {"phase 0x80: nothing", 0x80, 1, 0, 0, false, 0, 800, 0x80, 0, 1},
        {"phase 7: nothing", 7, 1, 0, 0, false, 0, 800, 7, 0, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        scene_rig r(w.phase);
        r.suppressed = w.suppressed, r.occupied = w.occupied;
        r.f.put32(REC + 52, w.countdown);
        if (w.slot7) r.f.put32(k0::STORY_ACTORS + 4 * 7, 0x060C7000);
        if (w.vit_max) {
            r.f.put32(k0::STORY_ACTORS + 4 * 12, A12);
            r.f.put16(A12 + act::POINTS, (uint16_t)w.vit);
            r.f.put16(A12 + act::POINTS_MAX, (uint16_t)w.vit_max);
        }
        r.run();
        EXPECT_EQ(r.f.get8(REC + 10), w.phase_after);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.mode_after);
        EXPECT_EQ(gt_hex(r.f.get32(REC + 52)), gt_hex(w.countdown_after));
        const bool started = w.mode_after != 0;
        EXPECT_EQ(r.count(game::F_060621BC), started ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606261A), started ? 1u : 0u);
        for (const call_rec &c : r.f.calls)
            if (c.addr == game::F_060621BC || c.addr == game::F_0606261A) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(REC));
            }
        if (w.mode_after == 3) {
            EXPECT_EQ(r.f.get8(REC + 9), 112u);
        }
        if (w.occupied) {
            EXPECT_EQ(r.count(game::F_0606352A), 1u);
        }
        // The started scene's block runs in the same frame.
        EXPECT_EQ(gt_hex(r.block), w.mode_after == 3 ? gt_hex(st052::F_06099670) : "00000000");
        const size_t steps[] = {0, 8, 15, 1};
        EXPECT_EQ(r.count(st052::F_0609ACCC), steps[w.mode_after]);
    }
}

TEST(St052Scene, PhaseZeroHoldsTheCamera) {
    scene_rig r(0);
    r.f.put32(REC + 76, 0x1234);
    r.f.stub(game::F_060626F0, [&](sh2_ctx &c) {
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(REC));
        EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "0B000000");
        EXPECT_EQ(r.f.get32(REC + 76), 0u);
    });
    r.run();
    calls got;
    for (const call_rec &c : r.f.calls) got.push_back({c.addr, c.pr});
    EXPECT_EQ(got, (calls{{game::F_060621BC, 0x0609955E},
                          {game::F_0606261A, 0x06099568},
                          {game::F_060626F0, 0x06099584},
                          {st052::F_0609ACCC, 0x0609A0A2},
                          {st052::F_0609ACCC, 0x0609A0B0},
                          {st052::F_0609ACCC, 0x0609A0BE},
                          {st052::F_0609ACCC, 0x0609A0CC},
                          {st052::F_0609ACCC, 0x0609A0DA},
                          {st052::F_0609ACCC, 0x0609A0E8},
                          {st052::F_0609ACCC, 0x0609A0F4},
                          {st052::F_0609ACCC, 0x0609A100}}));
}

TEST(St052Scene, BlocksByModeFromTheirFirstSlotStep) {
    struct row {
        const char *name;
        uint8_t mode;
        uint32_t block, ret;
    };
    const row rows[] = {
        {"mode 3", 3, st052::F_06099670, 0x06099664},
        {"mode 0: the epilogue", 0, 0, 0},
        {"mode 4: the epilogue", 4, 0, 0},
        {"mode -1: the epilogue", 0xFF, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        scene_rig r(3, w.mode);
        const uint32_t sp = GT_STACK_TOP;
        r.f.c.r[15] = sp;
        r.run();
        const auto steps = calls_to(r.f, st052::F_0609ACCC);
        if (!w.block) {
            EXPECT_TRUE(r.f.calls.empty());
            EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp)) << "the frame popped";
            EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(SH2_SENTINEL_PR));
            continue;
        }
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].r[4], 0u);
        EXPECT_EQ(gt_hex(steps[0].r[5]), gt_hex(REC));
        EXPECT_EQ(steps[0].r[6], 0u);
        EXPECT_EQ(gt_hex(steps[0].pr), gt_hex(w.ret));
        EXPECT_EQ(gt_hex(r.block), gt_hex(w.block));
        EXPECT_EQ(gt_hex(r.block_r15), gt_hex(sp - 96)) << "the block runs on the head's frame";
        EXPECT_EQ(gt_hex(r.f.get32(sp - 96 + 64)), gt_hex(REC));
        if (w.mode == 3) {
            EXPECT_EQ(gt_hex(r.f.get32(sp - 96 + 44)), "FFFFFFFF") << "the step's result at F+44";
            const sh2_ctx &j = r.at_block;
            EXPECT_EQ(j.r[6], 1u);
            EXPECT_EQ(j.r[0], 64u);
            EXPECT_EQ(gt_hex(j.r[5]), gt_hex(REC));
            EXPECT_EQ(gt_hex(j.r[2]), "0609ACCC");
            EXPECT_EQ(gt_hex(j.r[3]), "06095B88");
        }
    }
}

}  // namespace
