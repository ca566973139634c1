// Stage screen set-up.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Both entry points run with the same arguments and must make two calls, the first with the
// control word in R4, the second with four layer values in R4 to R7.
TEST(ScreenSetup, Variants) {
    struct {
        const char *name;
        uint32_t entry, control;
        std::vector<uint32_t> layers;
    } rows[] = {{"one then two", 0x06060EA2, 0x0E00, {0x1004, 0x1004, 0x100C, 0x1010}},
                {"two then one", 0x06060E5C, 0x000E, {0x1004, 0x1008, 0x100C, 0x100C}}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        const uint32_t rec = 0x060F0000;
        // Each field holds 0x1000 plus its own offset, so a layer value names its source: 0x100C
        // was read from rec + 12.
        for (uint32_t o = 4; o <= 16; o += 4) f.put32(rec + o, 0x1000 + o);
        f.stub(game::F_06063BAC);
        f.stub(game::F_06063B64);
        f.c.r[4] = rec;
        // The high half must be dropped: only 0x0160 reaches SLAVE_PARAMS.
        f.c.r[5] = 0xABCD0160;
        f.c.r[6] = 0x00010050;
        f.c.r[7] = 4;
        f.run(r.entry);
        ASSERT_EQ(f.calls.size(), 2u);
        EXPECT_EQ(f.calls[0].r[4], r.control);
        EXPECT_EQ((std::vector<uint32_t>{f.calls[1].r[4], f.calls[1].r[5], f.calls[1].r[6], f.calls[1].r[7]}),
                  r.layers);
        EXPECT_EQ(f.get16(game::SLAVE_PARAMS + 0), 0x0160u) << "low 16 bits";
        EXPECT_EQ(f.get16(game::SLAVE_PARAMS + 2), 0x0050u);
        EXPECT_EQ(f.get16(game::SLAVE_PARAMS + 4), 4u);
    }
}

}  // namespace
