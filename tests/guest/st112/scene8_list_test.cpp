// Scene 8's command list past its first two calls and its step dispatch, entered in the scene routine's
// frame: the slot steps in list order with their results kept, then the step's handler by the image's
// table, or the step end from step 31 on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "director_rig.h"

namespace {

using namespace director;

TEST(St112Scene8, CommandListThenStepDispatch) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t step;
        uint32_t handler;  // where the frame goes on
        std::vector<std::string> calls;
    };
    const std::vector<std::string> late = {"11/255/06099BE0", "10/255/06099BF6", "9/255/06099C0C"};
    std::vector<std::string> all = {"4/2/06099B02",   "5/3/06099B18",   "6/4/06099B2E",   "7/5/06099B44",
                                    "7/255/06099B5A", "8/255/06099B70", "12/255/06099BCA"};
    all.insert(all.end(), late.begin(), late.end());
    const row rows[] = {
        {"from the third call, step 0 (an offset no step has)", 0x06099AF0, 0, 0x06099C74, all},
        {"from the slot-12 result, step 30 (likewise)", 0x06099BCA, 30, 0x0609AE04, late},
        {"step 31: the step end", 0x06099AF0, 31, st112::F_0609AE5A, all},
        {"step 255: the step end", 0x06099BCA, 255, st112::F_0609AE5A, late},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st112_module};
        world(f, 6, 8, false);
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, 3 + k);
        f.put8(RECORD + 11, w.step);
        f.put16(st112::STEP_CASES8 + 0, 0x52);
        f.put16(st112::STEP_CASES8 + 60, (uint16_t)(0x0609AE04 - st112::STEP_BASE8));
        std::vector<uint32_t> reached;
        for (uint32_t h : {0x06099C74u, 0x0609AE04u, st112::F_0609AE5A})
            f.stub(h, [&f, &reached, h](sh2_ctx &c) {
                reached.push_back(h);
                pop_frame(c, f);
            });
        for (uint32_t v : {10u, 9u, 8u}) f.push_arg(0xA5A50000u + v);
        f.push_arg(0xA5A50001u);
        f.c.r[15] -= 156;
        const uint32_t sp = f.c.r[15];
        f.put32(sp + 152, RECORD);
        f.fill(sp + 68, sp + 124, 0xEE);
        f.c.r[0] = 0x5555;
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
        std::vector<std::string> calls;
        for (const call_rec &r : f.calls)
            if (r.addr == st112::F_0609CA50) {
                EXPECT_EQ(gt_hex(r.r[5]), gt_hex(RECORD));
                calls.push_back(std::to_string(r.r[4]) + "/" + std::to_string(r.r[6]) + "/" + gt_hex(r.pr));
            }
        EXPECT_EQ(calls, w.calls);
        EXPECT_EQ(reached, std::vector<uint32_t>{w.handler});
        // The results in list order at +116 down to +72 (+88 unused): the stub answers 0x100 + role.
        const bool whole = w.entry == 0x06099AF0;
        EXPECT_EQ(gt_hex(f.get32(sp + 116)), whole ? "00005555" : "EEEEEEEE");
        EXPECT_EQ(gt_hex(f.get32(sp + 112)), whole ? "00000102" : "EEEEEEEE");
        EXPECT_EQ(gt_hex(f.get32(sp + 100)), whole ? "00000105" : "EEEEEEEE");
        EXPECT_EQ(gt_hex(f.get32(sp + 84)), whole ? "000001FF" : "00005555") << "slot 12's result";
        EXPECT_EQ(gt_hex(f.get32(sp + 88)), "EEEEEEEE");
        EXPECT_EQ(gt_hex(f.get32(sp + 72)), "000001FF");
    }
}

}  // namespace
