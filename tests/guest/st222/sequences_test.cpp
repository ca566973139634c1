// The button sequences of kinds A, B and C: the standard slots first, then each kind's own slots with
// their tables in order; kind A's are ST092.BIN's recognisers held 0x2C4 higher.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"
#include "stage/kind_a_recogniser_cases.h"

namespace {

// Runs the sequence routines with their callees stubbed, so that the recorded calls and argument
// registers are what gets compared. Kind A goes through the shared recogniser cases at an address
// offset, kinds B and C are matched pair by pair against a table, and kind A's last slot is also
// entered directly on a frame built by hand.
constexpr uint32_t ACTOR = 0x060C1000u;

TEST(St222Sequences, KindAIsTheHeldRecognisers) {
    stage_kind_a_recogniser_cases::recognisers(stage_held_at{&st222_module, 0x2C4u});
}

struct slot {
    uint32_t table, n;
};

// Keeps only the calls to F_0606925C, as R5 (table) and R6 (slot number), in call order. The R4
// check stands before the filter, so the standard slots' call must carry the actor too.
std::vector<slot> stepped(const guest_fixture &f) {
    std::vector<slot> v;
    for (const call_rec &c : f.calls) {
        EXPECT_EQ(c.r[4], ACTOR);
        if (c.addr == game::F_0606925C) v.push_back({c.r[5], c.r[6]});
    }
    return v;
}

TEST(St222Sequences, KindsBAndCStepTheirSlotsInOrder) {
    struct kind {
        uint32_t entry;
        std::vector<slot> want;
    };
    const kind kinds[] = {
        {0x0609D18Cu, {{0x06092F4A, 16}, {0x06092F68, 17}}},
        {0x0609FF6Cu,
         {{0x06092CBC, 8},
          {0x06092CD4, 9},
          {0x06092EC6, 10},
          {0x06092ED8, 11},
          {0x06092F1A, 12},
          {0x06092F32, 13},
          {0x06092CEC, 14}}},
    };
    for (const kind &k : kinds) {
        SCOPED_TRACE(gt_hex(k.entry));
        guest_fixture f(&st222_module);
        f.stub(game::F_0606CE6E);
        f.stub(game::F_0606925C);
        f.c.r[4] = ACTOR;
        f.run(k.entry);
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606CE6E)) << "the standard slots first";
        const std::vector<slot> got = stepped(f);
        ASSERT_EQ(got.size(), k.want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(gt_hex(got[i].table), gt_hex(k.want[i].table));
            EXPECT_EQ(got[i].n, k.want[i].n);
        }
    }
}

// Kind A's last slot from its own entry: slot 15's table, then the frame's return.
TEST(St222Sequences, KindALastSlotEntry) {
    guest_fixture f(&st222_module);
    f.stub(game::F_0606925C);
    // Read before the three pushes, so the final R15 check proves all 12 bytes came off. The last
    // push is on top: 0x06001230 is popped first as the return address, then 0x0D0D0D0D into R13.
    const uint32_t top = f.c.r[15];
    f.push_arg(0x0E0E0E0Eu);
    f.push_arg(0x0D0D0D0Du);
    f.push_arg(0x06001230u);
    // Entering at the last slot skips the code before it, so the test supplies the actor, the
    // callee and the slot number; only the table in R5 has to come from the routine.
    f.c.r[14] = ACTOR;
    f.c.r[13] = game::F_0606925C;
    f.c.r[6] = 15;
    f.run_raw(0x0609B5C0u);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].r[5]), "06092EAE");
    EXPECT_EQ(f.calls[0].r[6], 15u);
    EXPECT_EQ(f.calls[0].r[4], ACTOR);
    EXPECT_EQ(f.c.r[15], top);
    EXPECT_EQ(gt_hex(f.c.r[13]), "0D0D0D0D");
    EXPECT_EQ(gt_hex(f.c.next), "06001230");
}

}  // namespace
