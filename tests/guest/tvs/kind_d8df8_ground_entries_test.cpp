// Fighter kind D8DF8's ground attack chooser at TVS.BIN's addresses: listed entries between the
// routine's points resume it inside its frame at the start of the step that holds them.
#include <gtest/gtest.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// Enters the routine at six inner addresses, each time in a fresh fixture whose stack and
// registers look as if the routine had already begun. The three done bytes are set, the saved
// registers, PR and a zero direction word are pushed, and the code runs on to its own return. What
// it leaves shows where it resumed: which done byte went to 0, whether the grab call was made, and
// whether registers and stack came back.
constexpr uint32_t F = GT_SCRATCH, BOX = 0x060E2390, GRAB = 0x0606F5B0;

TEST(TvsKindD8df8GroundEntries, ResumedEntries) {
    struct {
        const char *name;
        uint32_t entry;
        int cleared;  // the slot whose done byte goes to 0, -1: none
        bool grab;
    } rows[] = {
        {"after slot 2's run", 0x06098108, 2, false}, {"after slot 3's run", 0x06098110, 3, false},
        {"after slot 4's run", 0x06098140, 4, false}, {"a delay slot", 0x060981EC, -1, false},
        {"after an attack", 0x06098238, -1, false},   {"the lunge's grab box", 0x060981C0, -1, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(GRAB, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            EXPECT_EQ(c.r[5], BOX);
        });
        for (int s : {2, 3, 4}) f.put8(F + 290 + 4 * s, 1);
        uint32_t kept[16];
        for (int k = 11; k <= 14; ++k) kept[k] = f.c.r[k];
        for (int k : {14, 13, 12, 11}) f.push_arg(f.c.r[k]);
        f.push_arg(SH2_SENTINEL_PR);
        f.push_arg(0);
        // The live PR is spoiled so that the sentinel can only come from the copy on the stack; R4
        // = 0 below likewise makes the grab row take the fighter from R14.
        f.c.pr = 0x0BADBAD0;
        f.c.r[14] = F;
        f.c.r[13] = 0;
        f.c.r[11] = 1;
        f.c.r[4] = 0;
        EXPECT_EQ(f.run_raw(r.entry), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], (uint32_t)GT_STACK_TOP);
        for (int k = 11; k <= 14; ++k) EXPECT_EQ(f.c.r[k], kept[k]) << "R" << k;
        EXPECT_EQ(f.c.r[0], 1u);
        for (int s : {2, 3, 4}) EXPECT_EQ(f.get8(F + 290 + 4 * s), s == r.cleared ? 0u : 1u) << "slot " << s;
        EXPECT_EQ(f.calls.size(), r.grab ? 1u : 0u);
        if (r.grab) {
            EXPECT_EQ(f.get8(BOX + 4), 184u);
            EXPECT_EQ(f.get8(BOX + 5), 26u);
            EXPECT_EQ(f.get16(BOX + 8), 0xFFE0u);
            EXPECT_EQ(f.get16(BOX + 12), 48u);
            EXPECT_EQ(f.get16(BOX + 18), 32u);
        }
    }
}

}  // namespace
