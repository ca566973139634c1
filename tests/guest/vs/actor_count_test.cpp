// The count of occupied actor-table entries between two indices, both included.
#include <gtest/gtest.h>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

TEST(VsActorCount, OccupiedEntriesFromR4ToR5) {
    struct {
        const char *name;
        uint32_t first, last, count;
    } rows[] = {
        {"the whole table", 0, 31, 4},
        {"both ends included", 3, 31, 3},
        {"one index, occupied", 3, 3, 1},
        {"one index, empty", 4, 4, 0},
        {"first above last reads nothing", 31, 3, 0},
        {"the indices are signed: -1 to 0 reads the word before the table", 0xFFFFFFFFu, 0, 2},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // Slots 0, 3, 17 and 31 are occupied, so 3 to 31 gives 3, and a loop that dropped either
        // end would give 2.
        for (uint32_t slot : {0u, 3u, 17u, 31u}) f.put32(k0::STORY_ACTORS + 4 * slot, 0x060C0000u + slot);
        // Index -1 lands on this word, so the signed row counts it and slot 0 for 2; an unsigned
        // compare would put 0xFFFFFFFF above 0 and give 0.
        f.put32(k0::STORY_ACTORS - 4, 1);
        f.put32(k0::STORY_SUBTASKS, 1);  // the word after the table is never counted
        f.c.r[4] = r.first;
        f.c.r[5] = r.last;
        f.run(vs::F_06063E4E);
        // A loop running one past R5 would show in the rows ending at 31 as one too many.
        EXPECT_EQ(f.c.r[0], r.count);
    }
}

}  // namespace
