// The spell-casting kind's command recognisers under GAME.BIN's map: the standard recognisers, then
// the kind's seven slots against their tables, from each entry of the push chain.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs one guest routine from three entry addresses and checks its eight calls: one routine first,
// then a recogniser seven times with a table and a slot number. The stubs spoil the argument
// registers, so the actor must be reloaded for the next call while R14 and R13 keep the actor and
// the recogniser's address. The later entries skip one or two register saves, so the test pushes
// those itself.
constexpr uint32_t ACTOR = 0x060C8000u;

TEST(KindCommands, StandardThenTheKindsSlots) {
    struct entry_case {
        const char *name;
        uint32_t entry;
        int pushed;  // saves the caller side pushed already
    } cases[] = {{"0608FF78", 0x0608FF78u, 0},
                 {"0608FF7A after R14", 0x0608FF7Au, 1},
                 {"0608FF7C after R14, R13", 0x0608FF7Cu, 2}};
    for (const entry_case &ec : cases) {
        SCOPED_TRACE(ec.name);
        guest_fixture f(&game_module);
        f.stub(0x0606CE6Eu, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0x1234; });
        // Hands the slot number back as the result, so R0 must end as 17, the slot of the last
        // call.
        f.stub(0x0606925Cu, [](sh2_ctx &c) {
            c.r[0] = c.r[6];
            c.r[4] = 0;
        });
        const uint32_t r14 = f.c.r[14], r13 = f.c.r[13], pr = f.c.pr;
        if (ec.pushed >= 1) f.push_arg(r14);
        if (ec.pushed >= 2) f.push_arg(r13);
        // R15 after the test's own pushes. Adding 4 * pushed gives the value before them, where
        // R15 must end, because the routine pops both saves whichever entry was used.
        const uint32_t top = f.c.r[15];
        f.c.r[4] = ACTOR;
        f.run_raw(ec.entry);
        // ret is the return address expected in PR, which pins a call to its place in the routine.
        struct call_want {
            uint32_t addr, table, slot, ret;
        } want[] = {{0x0606CE6Eu, 0, 0, 0x0608FF84u},
                    {0x0606925Cu, 0x06092C50u, 8, 0x0608FF8Eu},
                    {0x0606925Cu, 0x06092CECu, 10, 0x0608FF96u},
                    {0x0606925Cu, 0x06092CFEu, 11, 0x0608FF9Eu},
                    {0x0606925Cu, 0x06092E96u, 14, 0x0608FFA6u},
                    {0x0606925Cu, 0x06092EAEu, 15, 0x0608FFAEu},
                    {0x0606925Cu, 0x06092CBCu, 16, 0x0608FFB6u},
                    {0x0606925Cu, 0x06092CD4u, 17, 0x0608FFBEu}};
        ASSERT_EQ(f.calls.size(), std::size(want));
        for (size_t n = 0; n < std::size(want); ++n) {
            SCOPED_TRACE(n);
            const call_rec &r = f.calls[n];
            EXPECT_EQ(gt_hex(r.addr), gt_hex(want[n].addr));
            EXPECT_EQ(gt_hex(r.r[4]), gt_hex(ACTOR));
            EXPECT_EQ(gt_hex(r.pr), gt_hex(want[n].ret));
            if (n > 0) {
                EXPECT_EQ(gt_hex(r.r[5]), gt_hex(want[n].table));
                EXPECT_EQ(r.r[6], want[n].slot);
                EXPECT_EQ(gt_hex(r.r[13]), gt_hex(0x0606925Cu));
            }
            EXPECT_EQ(gt_hex(r.r[14]), gt_hex(ACTOR));
            // The frame in push order under the entry R15 of the chain's first entry.
            EXPECT_EQ(gt_hex(f.get32(top + 4 * ec.pushed - 4)), gt_hex(r14));
        }
        EXPECT_EQ(f.c.r[0], 17u) << "R0 as the last step left it";
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(r14));
        EXPECT_EQ(gt_hex(f.c.r[13]), gt_hex(r13));
        EXPECT_EQ(gt_hex(f.c.pr), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top + 4 * ec.pushed));
    }
}

}  // namespace
