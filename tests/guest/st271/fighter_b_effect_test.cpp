// The spawner of fighter B's effect object: the run of two task records under its handler, the blocks set
// up, the spawn description copied field by field with the owner last, and a full task table.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

constexpr uint32_t Q = game::SPAWN_REQUEST;
constexpr uint32_t O = 0x060D0000u;

TEST(St271FighterBEffect, Spawner) {
    for (const uint32_t run : {O, 0u}) {
        SCOPED_TRACE(run ? "a run found" : "the table full");
        guest_fixture f(&st271_module);
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, run);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = 0x0BADBAD0u; });
        for (uint32_t i = 0; i < 56; ++i) f.put8(Q + i, 0x10 + i);
        f.fill(O, O + 256, 0x5A);
        f.c.r[4] = Q;
        f.run(st271::F_060A5AB2);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(run));
        const auto alloc = calls_to(f, k0::F_06009478);
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(alloc[0].r[4], 176u);
        EXPECT_EQ(alloc[0].r[5], 528u);
        EXPECT_EQ(alloc[0].r[6], 2u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), "060A58C8");
        EXPECT_EQ(calls_to(f, k0::F_060094F4)[0].r[4], 212u);
        if (!run) {
            EXPECT_EQ(f.calls.size(), 2u);
            f.expect_ram_only({});
            continue;
        }
        std::vector<uint32_t> blocks;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_060094F4 && r.addr != k0::F_06009478) blocks.push_back(r.r[4] - O);
        EXPECT_EQ(blocks, (std::vector<uint32_t>{0, 76, 100, 120}));
        struct copy {
            uint32_t to, from, width;
        };
        const copy copies[] = {{8, 0, 4},    {124, 4, 4},  {128, 8, 4},  {132, 12, 4}, {136, 16, 4},
                               {140, 20, 4}, {144, 24, 4}, {148, 28, 4}, {152, 32, 4}, {156, 36, 4},
                               {164, 42, 2}, {176, 44, 2}, {174, 46, 2}, {160, 50, 2}, {86, 52, 1},
                               {196, 54, 1}, {187, 55, 1}};
        std::vector<ram_range> written;
        for (const copy &k : copies) {
            SCOPED_TRACE(k.to);
            const uint32_t want = k.width == 4   ? f.get32(Q + k.from)
                                  : k.width == 2 ? f.get16(Q + k.from)
                                                 : f.get8(Q + k.from);
            const uint32_t got = k.width == 4   ? f.get32(O + k.to)
                                 : k.width == 2 ? f.get16(O + k.to)
                                                : f.get8(O + k.to);
            EXPECT_EQ(gt_hex(got), gt_hex(want));
            written.push_back({O + k.to, O + k.to + k.width});
        }
        f.expect_ram_only(written);
    }
}

}  // namespace
