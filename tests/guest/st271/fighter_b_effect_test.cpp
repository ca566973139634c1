// The spawner of fighter B's effect object: the run of two task records under its handler, the blocks set
// up, the spawn description copied field by field with the owner last, and a full task table.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

// Q is the 56-byte spawn description the spawner reads. O is the address the stubbed allocator
// hands back, and the handler test below uses the same address for the object itself.
constexpr uint32_t Q = game::SPAWN_REQUEST;
constexpr uint32_t O = 0x060D0000u;

TEST(St271FighterBEffect, Spawner) {
    // The allocator answers either O or 0, so the same checks cover a successful spawn and a table
    // without room.
    for (const uint32_t run : {O, 0u}) {
        SCOPED_TRACE(run ? "a run found" : "the table full");
        guest_fixture f(&st271_module);
        // The 2 answered here has to come back as R6 of the allocation, which shows that the
        // record count is passed on and not fixed in the allocation call.
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, run);
        // Each set-up stub leaves junk in R0. The final check that R0 equals the run therefore
        // passes only if the spawner keeps the address across these calls.
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = 0x0BADBAD0u; });
        // Every byte of the description differs, from 0x10 up to 0x10 + 55 = 0x47, so a field read
        // from the wrong offset cannot match by chance.
        for (uint32_t i = 0; i < 56; ++i) f.put8(Q + i, 0x10 + i);
        // 0x5A lies above the highest description byte, 0x47, so a field that was not copied is
        // told apart from one that was.
        f.fill(O, O + 256, 0x5A);
        f.c.r[4] = Q;
        f.run(st271::F_060A5AB2);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(run));
        const auto alloc = calls_to(f, k0::F_06009478);
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(alloc[0].r[4], 176u);
        EXPECT_EQ(alloc[0].r[5], 528u);
        EXPECT_EQ(alloc[0].r[6], 2u);
        // The address given to the allocator is the routine that the Handler test runs directly.
        EXPECT_EQ(gt_hex(alloc[0].r[7]), "060A58C8");
        EXPECT_EQ(calls_to(f, k0::F_060094F4)[0].r[4], 212u);
        // Without a run the spawner must stop after the count and the allocation: no set-up call,
        // no byte written, and R0 left at 0.
        if (!run) {
            EXPECT_EQ(f.calls.size(), 2u);
            f.expect_ram_only({});
            continue;
        }
        std::vector<uint32_t> blocks;
        // Dropping the count and the allocation leaves the set-up calls. R4 less O gives each
        // block's offset, and comparing whole vectors pins their order too.
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_060094F4 && r.addr != k0::F_06009478) blocks.push_back(r.r[4] - O);
        EXPECT_EQ(blocks, (std::vector<uint32_t>{0, 76, 100, 120}));
        struct copy {
            uint32_t to, from, width;
        };
        // Each entry gives the offset in the object, the offset in the description and the width
        // in bytes. The description's words at 40 and 48 and its byte at 53 have no entry, so
        // copying them elsewhere in the object would fail the write check after the loop.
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
            // The end of a range is exclusive: the byte copied to 86 gives O + 86 to O + 87.
            written.push_back({O + k.to, O + k.to + k.width});
        }
        // The set-up stubs write no memory, so the writes compared here are the spawner's own, and
        // one outside the listed fields fails.
        f.expect_ram_only(written);
    }
}

}  // namespace

namespace {

// The handler on VS.BIN's one-shot animation object under the map, with the screen's top widened as its
// sides: the set-up waiting out the freeze, set-up and draw in one frame, the frozen object drawn in
// place, the end frame drawing nothing, the mirror of facing 1, the widened top and the last two states.
TEST(St271FighterBEffect, Handler) {
    // OWNER stands for the object whose long words at 56, 76 and 100 the set-up copies. FREEZE is
    // the global byte that holds the object still.
    constexpr uint32_t OWNER = 0x060D0400u, FREEZE = 0x0601DD6Du;
    struct row {
        const char *name;
        uint16_t state;
        uint8_t freeze, ends, facing;
        int32_t w;
        // w goes into sh2_wide_x before the run, and y is the screen position that the projection
        // stub reports.
        int16_t y;
        uint16_t state_after;
        // These three stand for calls to F_0606D66E, F_0600F0A8 and F_060093FA in that order.
        bool advanced, drawn, freed;
        uint32_t x_after;
    };
    constexpr uint32_t X = 0x00400000u;
    // The two rows at y = -90 differ only in w: with 32 the object is drawn, with 0 it is not, yet
    // it moves by 0x20000 in both. Moving therefore does not depend on being visible.
    const row rows[] = {
        {"set-up waits out the freeze", 0, 1, 0, 0, 0, 100, 0, false, false, false, X},
        {"set up and drawn at once", 0, 0, 0, 0, 0, 100, 1, true, true, false, X + 0x20000},
        {"frozen: drawn in place", 1, 1, 0, 0, 0, 100, 1, false, true, false, X},
        {"the end frame draws nothing", 1, 0, 1, 0, 0, 100, 3, true, false, false, X},
        {"facing 1 moves back", 1, 0, 0, 1, 0, 100, 1, true, true, false, X - 0x20000},
        {"w 32: y = -90 drawn", 1, 0, 0, 0, 32, -90, 1, true, true, false, X + 0x20000},
        {"w 0: y = -90 not drawn", 1, 0, 0, 0, 0, -90, 1, true, false, false, X + 0x20000},
        {"state 2 becomes 3", 2, 0, 0, 0, 0, 100, 3, false, false, false, X},
        {"state 3 draws once and frees", 3, 0, 0, 0, 0, 100, 3, false, true, true, X},
    };
    // sh2_wide_x is a global outside the fixture, so its value is kept here and put back after the
    // last row.
    const int32_t keep = sh2_wide_x;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st271_module);
        st271_runtime(f);
        sh2_wide_x = w.w;
        for (uint32_t a : {k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA, game::F_0606D6DE}) f.stub(a);
        // The end flag is written when the animation is stepped, not before the run. The end row
        // thus passes only if the handler reads the flag after that call.
        f.stub(game::F_0606D66E, [&f, &w](sh2_ctx &) { f.put8(O + act::ANIM_END, w.ends); });
        // This stub stands in for the projection: x stays at 100 in every row, while y is stored
        // as a 16-bit pattern, -90 becoming 0xFFA6.
        f.stub(game::F_0606D2BC, [&f, &w](sh2_ctx &) {
            f.put16(O + obj::SCREEN_X, 100);
            f.put16(O + obj::SCREEN_Y, (uint16_t)w.y);
        });
        f.fill(O, O + 256, 0);
        f.fill(OWNER, OWNER + 128, 0);
        f.put32(OWNER + 56, 0x11111111u);
        f.put32(OWNER + 76, 0x22222222u);
        f.put32(OWNER + 100, 0x33333333u);
        f.put16(O + obj::STATE, w.state);
        // The owner's address sits at +8, where the spawner puts the first long word of the
        // description.
        f.put32(O + 8, OWNER);
        f.put8(FREEZE, w.freeze);
        f.put8(O + act::FACING, w.facing);
        f.put16(O + act::SCALE, 0x100);
        // The angle at +176 is the word the spawner takes from +44 of the description.
        f.put16(O + 176, 0x40);
        f.put32(O + act::X, X);
        f.put32(O + act::VX, 0x20000);
        // A pattern other than 0 is needed for the freeing row, where the check for 0 must show a
        // real write.
        f.put16(O + obj::PATTERN, 7);
        f.c.r[4] = O;
        f.run(st271::F_060A58C8);
        EXPECT_EQ(f.get16(O + obj::STATE), w.state_after);
        EXPECT_EQ(calls_to(f, game::F_0606D66E).size(), w.advanced ? 1u : 0u);
        const auto draws = calls_to(f, k0::F_0600F0A8);
        // The count is asserted, not just expected, because the next check indexes the first draw.
        ASSERT_EQ(draws.size(), w.drawn ? 1u : 0u);
        if (w.drawn) {
            EXPECT_EQ(gt_hex(draws[0].r[4]), gt_hex(O + obj::DRAW));
        }
        EXPECT_EQ(calls_to(f, k0::F_060093FA).size(), w.freed ? 1u : 0u);
        EXPECT_EQ(gt_hex(f.get32(O + act::X)), gt_hex(w.x_after));
        // Only the row that completes the set-up looks at the three long words, which must land at
        // the same offsets they have in the owner.
        if (w.state == 0 && w.state_after == 1) {
            EXPECT_EQ(gt_hex(f.get32(O + 56)), "11111111");
            EXPECT_EQ(gt_hex(f.get32(O + 76)), "22222222");
            EXPECT_EQ(gt_hex(f.get32(O + 100)), "33333333");
        }
        if (w.drawn && w.state == 1) {
            // A full turn is 1024, so facing 1 turns 0x40 into 1024 - 64 = 960, while facing 0
            // keeps 0x40.
            EXPECT_EQ(f.get16(O + obj::ANGLE), w.facing ? 1024u - 0x40u : 0x40u);
        }
        if (w.freed) {
            EXPECT_EQ(f.get16(O + obj::PATTERN), 0u);
        }
    }
    sh2_wide_x = keep;
}

}  // namespace
