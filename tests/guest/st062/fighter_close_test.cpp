// The fighter kind's close-range input choice: the cases it shares with the other areas' choice, then
// its inner entry.
#include "guest/st062/module.h"
#include "guest/st062/st062.h"
#include "stage/watch_cases.h"

namespace {

const stage_watch K{&st062_module, 0, st062::F_0609C0BC};

TEST(St062FighterClose, NothingWritten) {
    stage_watch_cases::stage_close_NothingWritten(K);
}
TEST(St062FighterClose, BothOnTheFloor) {
    stage_watch_cases::stage_close_BothOnTheFloor(K);
}
TEST(St062FighterClose, HeightCases) {
    stage_watch_cases::stage_close_HeightCases(K);
}

// Entered at the nearest band's chance draw at difficulty 1: a hit moves toward the opponent low with
// button 1; a miss tries the next band's rule with a draw of its own.
TEST(St062FighterClose, BandDrawEntry) {
    using namespace stage_watch_cases;
    struct {
        const char *name;
        std::vector<uint32_t> randoms;
        uint16_t held, pressed;
    } rows[] = {
        {"hit", {0x10}, 0x60, 1},
        {"miss, the next band hits", {0x11, 0x20}, 0x20, 4},
        {"miss, the next band's hit", {0x11, 0x21, 0}, 0x60, 4},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st062_module);
        f.fill(A, A + 440, 0xEE);
        f.fill(OPP, OPP + 440, 0xEE);
        f.put8(k0::DIFFICULTY, 1);
        f.stub(game::F_0606EEFE);
        if (r.randoms.size() == 1)
            f.random_script({r.randoms[0]});
        else if (r.randoms.size() == 2)
            f.random_script({r.randoms[0], r.randoms[1]});
        else
            f.random_script({r.randoms[0], r.randoms[1], r.randoms[2]});
        for (int i = 0; i < 8; ++i) f.push_arg(0x0609C000u);
        const uint32_t top = f.c.r[15];
        f.push_arg(0x40);
        f.push_arg(0x60);
        f.c.r[1] = k0::F_06012336;
        f.c.r[8] = 1;
        f.c.r[9] = 4;
        f.c.r[10] = 0;
        f.c.r[11] = game::F_0606EEFE;
        f.c.r[12] = 0x00280000;
        f.c.r[13] = OPP;
        f.c.r[14] = A;
        const uint32_t next = f.run_raw(st062::F_0609C24C);
        EXPECT_EQ(f.draws(), (int)r.randoms.size());
        EXPECT_EQ(f.get16(A + 418), r.held);
        EXPECT_EQ(f.get16(A + 420), r.pressed);
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(gt_hex(f.calls.back().addr), gt_hex(game::F_0606EEFE));
        EXPECT_EQ(gt_hex(f.calls.back().r[5]), gt_hex(OPP));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top + 32));
        EXPECT_EQ(gt_hex(next), "0609C000");
    }
}

}  // namespace
