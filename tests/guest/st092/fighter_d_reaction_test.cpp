// Fighter D's reaction step: the shared rows (the knock-back cut, reaction 184 to its own setter), and
// its two entries past the head.
#include <gtest/gtest.h>

#include "guest/st092/st092.h"
#include "runtime.h"
#include "stage/kind_a_cases.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

TEST(St092FighterDReaction, CutsTheKnockBackThenReacts) {
    kind_a_cases::run_reaction_rows(&st092_module, st092::F_060A148A, st092::F_060A066E);
}

// Past the pushes the same rules run (a cut knock-back, then reaction 184); at 060A14CA the frame is
// popped and reaction 184's setter taken by a jump whatever the reaction byte.
TEST(St092FighterDReaction, EntriesPastTheHead) {
    for (uint32_t entry : {st092::F_060A1496, st092::F_060A14CA}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&st092_module);
        f.stub(game::F_0606B144);
        f.stub(game::F_06069540);
        f.stub(st092::F_060A066E);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, 97);
        f.put32(A + act::AX, 0xFFFF0000u);
        f.put16(A + act::PRESSED, 4);
        f.put8(A + act::REACTION, entry == st092::F_060A14CA ? 0 : 184);
        f.push_arg(0x5EED0014u);
        f.push_arg(SH2_SENTINEL_PR);
        f.c.r[14] = A;
        f.c.r[4] = A;
        EXPECT_EQ(gt_hex(f.run_raw(entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[14]), "5EED0014");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) {
            got.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
        const std::vector<uint32_t> want = entry == st092::F_060A14CA
                                               ? std::vector<uint32_t>{st092::F_060A066E}
                                               : std::vector<uint32_t>{game::F_0606B144, st092::F_060A066E};
        EXPECT_EQ(got, want);
    }
}

}  // namespace
