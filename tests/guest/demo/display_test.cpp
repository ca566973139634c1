// The frame display step and the display-done report.
#include <gtest/gtest.h>

#include "guest/demo/module.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

// Checks the step that puts a due frame up and the later report that its display is done. The
// first takes the address C and the current time, the second the address of a slot holding S; they
// meet in the word at C + 8, which the step sets and the report clears.
constexpr uint32_t S = 0x060A0000u;
constexpr uint32_t C = S + 56;

TEST(DemoDisplay, DueFrameAndWorstLateness) {
    struct row {
        const char *name;
        uint32_t worst, now;
        uint32_t worst_after, frame_after;
    };
    // Lateness is now less the due time 100 at C + 36. Only a value above the stored worst
    // replaces it: 107 gives 7 and ties, 110 gives 10 and wins. The 0xEEEEEEEE marker shows
    // whether C + 308 was written.
    const row rows[] = {
        {"on time: lateness 0 changes nothing", 0, 100, 0, 0xEEEEEEEE},
        {"as late as the worst: unchanged", 7, 107, 7, 0xEEEEEEEE},
        {"later than the worst", 7, 110, 10, 4},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&demo_module);
        f.put32(C + 16, 5);
        f.put32(C + 28, 1);
        f.put32(C + 32, 1);
        f.put32(C + 36, 100);
        f.put32(C + 40, 3);
        f.put32(C + 304, r.worst);
        f.put32(C + 308, 0xEEEEEEEE);
        f.c.r[4] = C;
        f.c.r[5] = r.now;
        f.run(0x060627E8);
        EXPECT_EQ(f.get32(C + 304), r.worst_after);
        EXPECT_EQ(f.get32(C + 308), r.frame_after);
        // The due time 100 plus the 3 at C + 40, whatever the lateness.
        EXPECT_EQ(f.get32(C + 276), 103u);
        EXPECT_EQ(f.get32(C + 24), 1u);
        EXPECT_EQ(f.get32(C + 8), 1u);
        EXPECT_EQ(f.get32(C + 32), 0u);
    }
}

TEST(DemoDisplay, DoneReport) {
    guest_fixture f(&demo_module);
    f.put32(demo::SLOT_TABLE, S);
    f.put32(C + 8, 1);
    f.c.r[4] = demo::SLOT_TABLE;
    f.run(0x0606287C);
    EXPECT_EQ(f.get32(C + 8), 0u);
    // A repeated report must leave the cleared word at 0.
    f.c.r[4] = demo::SLOT_TABLE;
    f.run(0x0606287C);
    EXPECT_EQ(f.get32(C + 8), 0u);
    f.expect_ram_only({});
}

}  // namespace
