// Kind A's command recognisers: the standard ones, then the kind's ten tables with their slots in
// order, each call at its return point; the resumed frames go on past the slot 8 and slot 14 calls.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

TEST(St242KindACommands, RecognisersInOrder) {
    struct slot {
        uint32_t table, n;
    };
    const slot all[] = {{0x06092C50, 8},  {0x06092CEC, 9},  {0x06092BD8, 10}, {0x06092C08, 11},
                        {0x06092D16, 12}, {0x06092D22, 13}, {0x06092E96, 14}, {0x06092EAE, 15},
                        {0x06092D3A, 20}, {0x06092D2E, 21}};
    const struct {
        const char *name;
        uint32_t entry;
        size_t first;  // the first of the kind's slots called
    } rows[] = {{"the routine", st242::F_0609BC18, 0},
                {"past slot 8", 0x0609BC2C, 1},
                {"past slot 14", 0x0609BC5C, 7}};
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st242_module);
        f.stub(game::F_0606CE6E);
        f.stub(game::F_0606925C);
        const bool head = w.first == 0;
        if (!head) {
            // The frame as the routine pushed it, R14 the actor and R13 the recogniser.
            f.push_arg(0x14141414u);
            f.push_arg(0x13131313u);
            f.push_arg(0x06001230u);
            f.c.r[14] = A, f.c.r[13] = game::F_0606925C;
        }
        f.c.r[4] = A;
        const uint32_t sp = f.c.r[15];
        if (head) {
            f.run(w.entry);
        } else {
            EXPECT_EQ(gt_hex(f.run_raw(w.entry)), "06001230");
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 12));
            EXPECT_EQ(gt_hex(f.c.r[13]), "13131313");
            EXPECT_EQ(gt_hex(f.c.r[14]), "14141414");
        }
        ASSERT_EQ(f.calls.size(), (head ? 1u : 0u) + 10 - w.first);
        size_t i = 0;
        if (head) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606CE6E)) << "the standard ones first";
            EXPECT_EQ(f.calls[0].r[4], A);
            i = 1;
        }
        for (size_t k = w.first; k < 10; ++k, ++i) {
            SCOPED_TRACE(all[k].n);
            EXPECT_EQ(gt_hex(f.calls[i].addr), gt_hex(game::F_0606925C));
            EXPECT_EQ(f.calls[i].r[4], A);
            EXPECT_EQ(gt_hex(f.calls[i].r[5]), gt_hex(all[k].table));
            EXPECT_EQ(f.calls[i].r[6], all[k].n);
            EXPECT_EQ(gt_hex(f.calls[i].pr), gt_hex(0x0609BC2Eu + 8 * (uint32_t)k));
        }
    }
}

}  // namespace
