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

// The mode defaults to 0, which runs no block, so a non-zero mode after a run shows that the phase
// step started a scene. Both query answers are read at call time and may be set after
// construction.
struct scene_rig {
    guest_fixture f{&st052_module};
    uint32_t suppressed = 0, occupied = 0;
    explicit scene_rig(uint8_t phase, uint8_t mode = 0) {
        for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0}) f.stub(a);
        f.stub(game::F_06062568, [this](sh2_ctx &c) { c.r[0] = suppressed; });
        f.stub(game::F_0606352A, [this](sh2_ctx &c) { c.r[0] = occupied; });
        // The slot step answers -1 here, the same result the real step gives for an empty slot.
        f.stub(st052::F_0609ACCC, [](sh2_ctx &c) { c.r[0] = 0xFFFFFFFFu; });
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

// Each row gives the record's phase and the conditions around it, then the phase, mode and
// countdown expected after one frame.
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
    // Phase 1 counts down first and then tests for zero, so 1 starts scene 2 while 0 wraps to
    // 0xFFFFFFFF and waits. The phase 2 limit is an eighth of the maximum rounded toward zero: 800
    // gives 100, 7 gives 0, and -9 gives -1. A plain arithmetic shift would give -2 for -9, and
    // points of -1 would then wait instead of starting.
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
        // A non-zero pointer is enough to make slot 7 count as occupied; no actor is set up behind
        // it.
        if (w.slot7) r.f.put32(k0::STORY_ACTORS + 4 * 7, 0x060C7000);
        if (w.vit_max) {
            r.f.put32(k0::STORY_ACTORS + 4 * 12, A12);
            // The casts keep the bit pattern, so -9 is stored as 0xFFF7 and has to be read back as
            // a signed halfword.
            r.f.put16(A12 + act::POINTS, (uint16_t)w.vit);
            r.f.put16(A12 + act::POINTS_MAX, (uint16_t)w.vit_max);
        }
        r.run();
        EXPECT_EQ(r.f.get8(REC + 10), w.phase_after);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.mode_after);
        EXPECT_EQ(gt_hex(r.f.get32(REC + 52)), gt_hex(w.countdown_after));
        // The rig began with mode 0, so the mode alone tells whether this frame started a scene.
        // Both start-up routines must then run once each, with the record in r4, and otherwise not
        // at all.
        const bool started = w.mode_after != 0;
        EXPECT_EQ(r.count(game::F_060621BC), started ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606261A), started ? 1u : 0u);
        for (const call_rec &c : r.f.calls)
            if (c.addr == game::F_060621BC || c.addr == game::F_0606261A) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(REC));
            }
        // Scene 3 is the one start that is also checked for a byte it leaves at offset 9 of the
        // record.
        if (w.mode_after == 3) {
            EXPECT_EQ(r.f.get8(REC + 9), 112u);
        }
        // The occupied answer blocks the start, and the query behind it is made once for the whole
        // range of slots, not once per slot.
        if (w.occupied) {
            EXPECT_EQ(r.count(game::F_0606352A), 1u);
        }
        // The started scene's block runs in the same frame.
        const size_t steps[] = {0, 8, 15, 8};
        // Indexed by the mode after the frame: no steps without a scene, 8 for mode 1, 15 for mode
        // 2 and 8 for mode 3. Mode 1 gets its 8 from the slot pass alone, because the state byte
        // is past the block's table.
        EXPECT_EQ(r.count(st052::F_0609ACCC), steps[w.mode_after]);
    }
}

TEST(St052Scene, PhaseZeroHoldsTheCamera) {
    scene_rig r(0);
    // A non-zero seed, so the zero seen in the callback must have been written by the routine.
    r.f.put32(REC + 76, 0x1234);
    // The checks run inside the call, which proves that both record words are written before it
    // and not merely by the end of the frame. The call list below proves that this callback ran.
    r.f.stub(game::F_060626F0, [&](sh2_ctx &c) {
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(REC));
        EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "0B000000");
        EXPECT_EQ(r.f.get32(REC + 76), 0u);
    });
    r.run();
    calls got;
    for (const call_rec &c : r.f.calls) got.push_back({c.addr, c.pr});
    // Each pair is a callee and its return address, so the list fixes both the order and the call
    // site. The eight slot steps return to eight different places, one per written-out call and
    // not a loop.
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

TEST(St052Scene, BlocksByModeWithTheirSlotPasses) {
    struct row {
        const char *name;
        uint8_t mode;
        std::vector<uint32_t> slots, rets;
    };
    // Mode 3 steps the slots in the order listed, with slot 12 ahead of slot 8. The other rows lie
    // just outside the range of modes 1 to 3, 0xFF being -1 as a signed byte, and must step
    // nothing.
    const row rows[] = {
        {"mode 3",
         3,
         {0, 1, 2, 3, 4, 5, 12, 8},
         {0x06099664, 0x06099674, 0x06099684, 0x06099694, 0x060996A4, 0x060996B4, 0x060996C2, 0x060996D0}},
        {"mode 0: the epilogue", 0, {}, {}},
        {"mode 4: the epilogue", 4, {}, {}},
        {"mode -1: the epilogue", 0xFF, {}, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Phase 3 leaves the mode as it was given, so the block under test is chosen by the row
        // alone.
        scene_rig r(3, w.mode);
        // Holds 1 to 5, the same numbers mode 3 is expected to pass as its second to sixth slots.
        for (uint32_t i = 0; i < 5; ++i) r.f.put32(game::FIXED_SLOTS + 4 * i, 1 + i);
        const uint32_t sp = GT_STACK_TOP;
        // A known stack top lets the test find the routine's frame afterwards and check that it
        // was released.
        r.f.c.r[15] = sp;
        std::vector<uint32_t> frame_at_step;
        r.f.stub(st052::F_0609ACCC, [&](sh2_ctx &c) {
            // Offset 64 from the stack pointer holds the record's address only while the head's
            // frame is on top. A block that had pushed a frame of its own would read another word
            // here.
            frame_at_step.push_back(r.f.get32(c.r[15] + 64));
            // The size is taken after the push, so the steps answer 0xFFFFFF01, 0xFFFFFF02 and so
            // on, and each stored result can be traced to its step.
            c.r[0] = 0xFFFFFF00u + (uint32_t)frame_at_step.size();
        });
        r.run();
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp)) << "the frame popped";
        EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(SH2_SENTINEL_PR));
        const auto steps = calls_to(r.f, st052::F_0609ACCC);
        // Must stop the test on a mismatch, since the loop below indexes the expected slots and
        // return addresses by step.
        ASSERT_EQ(steps.size(), w.slots.size());
        for (size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(steps[i].r[4], w.slots[i]);
            // The first six steps pass their position 0 to 5 as the index; the steps for slots 12
            // and 8 pass 255, the value slot_rig::run uses by default.
            EXPECT_EQ(steps[i].r[6], i < 6 ? i : 255u);
            EXPECT_EQ(gt_hex(steps[i].r[5]), gt_hex(REC));
            EXPECT_EQ(gt_hex(steps[i].pr), gt_hex(w.rets[i]));
            EXPECT_EQ(gt_hex(frame_at_step[i]), gt_hex(REC)) << "on the head's frame";
        }
        // The frame is 96 bytes, so step i's result lies at sp - 52 - 4 * i: the first at sp - 52,
        // the eighth at sp - 80. Reading them after the return works because popping the frame
        // does not clear it.
        if (w.mode == 3) {
            // The results at F+44 down to F+16, the frame's words left behind below the caller's stack.
            for (uint32_t i = 0; i < 8; ++i)
                EXPECT_EQ(gt_hex(r.f.get32(sp - 96 + 44 - 4 * i)), gt_hex(0xFFFFFF01u + i)) << i;
        }
    }
}

}  // namespace
