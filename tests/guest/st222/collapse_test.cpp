// The collapsing body's collapse: the effect draws of frames 0 to 3, frame 4's sound, ramp and ground
// object on the floor, and the end's ramp back, sub-task 43 and the two new kinds.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// A is the collapsing body, P the actor it points to at +432, and G the block the allocator hands
// out for the ground object.
constexpr uint32_t A = 0x060C1000u, P = 0x060C1400u, G = 0x060C1800u, FX = game::EFFECT_REQUEST;

// A fixture with the body prepared and its callees stubbed. The stubs hold a pointer to this
// object, so it has to stay where it was built for as long as it runs.
struct body {
    guest_fixture f{&st222_module};
    std::vector<uint32_t> draws, kinds;
    unsigned next = 0;

    body(uint8_t frame, uint16_t timer, uint8_t end, std::vector<uint32_t> d, uint32_t block)
        : draws(std::move(d)) {
        // Clears all three areas, so a check for a non-zero value in P or G proves a write.
        for (uint32_t x : {A, P, G}) f.fill(x, x + 0x200, 0);
        f.put8(A + 87, frame);
        f.put16(A + 84, timer);
        f.put8(A + 88, end);
        f.put32(A + 120, 0x00900000u);
        f.put32(A + 124, 0x00500000u);
        f.put32(A + 128, 0x00700000u);
        f.put32(A + 132, 0x00120000u);
        f.put16(A + 164, 0x0100);
        f.put16(A + 168, 2);
        f.put16(A + 174, 0x0300);
        f.put32(A + 432, P);
        // Random numbers come from the row's list in order. Asking for more than the row provides
        // fails the test and returns 1, a value that fires no effect.
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            EXPECT_LT(next, draws.size());
            c.r[0] = next < draws.size() ? draws[next] : 1;
            ++next;
        });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(game::F_0606F9C2, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], FX);
            // The kind is read at the moment of the call, because the same request area is used
            // again for the next effect. The expected position below does not depend on the
            // numbers drawn: 0x00700000 - 0xA000 = 0x006F6000.
            kinds.push_back(f.get16(FX + 24));
            EXPECT_EQ(gt_hex(f.get32(FX + 4)), gt_hex(0x00700000u - 2u * 0x5000u));
            EXPECT_EQ(gt_hex(f.get32(FX + 16)), "00700000");
        });
        f.stub(k0::F_06009478, [block](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            EXPECT_EQ(c.r[6], 2u);
            EXPECT_EQ(gt_hex(c.r[7]), gt_hex(game::F_06077D06));
            // A block of 0 plays the part of a full pool.
            c.r[0] = block;
        });
        // The 2 returned here must come back as R6 of the allocation.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 212u);
            c.r[0] = 2;
        });
        for (uint32_t a : {k0::F_060082B4, game::F_06063760, game::F_06063796, k0::F_060093FA,
                           game::F_06061C5E, k0::F_06005D28, game::F_0606C5F0, game::F_0606C612,
                           game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(a, nullptr);
    }
    // Runs the collapse and checks that the stack pointer and R14, R13 and R9 survive it. The
    // result lists the calls without the random, absolute value and remainder helpers, so the rows
    // can state the visible effects alone.
    std::vector<uint32_t> run() {
        f.c.r[14] = 0x0E0Eu, f.c.r[13] = 0x0D0Du, f.c.r[9] = 0x0909u, f.c.r[4] = A;
        const uint32_t top = f.c.r[15];
        f.run(st222::F_060A59AC);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(f.c.r[14], 0x0E0Eu);
        EXPECT_EQ(f.c.r[13], 0x0D0Du);
        EXPECT_EQ(f.c.r[9], 0x0909u);
        // Catches the opposite of the check in the stub, a run that used fewer random numbers than
        // the row expects.
        EXPECT_EQ(next, draws.size()) << "draws made";
        std::vector<uint32_t> v;
        for (const call_rec &k : f.calls)
            if (k.addr != k0::F_06012336 && k.addr != k0::F_0601BBBC && k.addr != k0::F_0601B86C)
                v.push_back(k.addr);
        return v;
    }
};

// Frames 0, 2 and 3 make two tests, each on a fresh random number. Here 0, 0x10 and 0x20 fire,
// while 1, 3 and 0xF do not. A test that fires takes one more number and sends two effects of one
// kind, so {0x10, 2, 3} is fire, extra number, no fire.
TEST(St222Collapse, Frames) {
    const uint32_t E = game::F_0606F9C2;
    using k = std::vector<uint32_t>;
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        std::vector<uint32_t> draws;
        k calls, kinds;
    } rows[] = {
        {"frame 0: the first draw fires", 0, 5, {0x10, 2, 3}, {E, E}, {83, 83}},
        {"frame 3: both fire", 3, 0, {0, 5, 0x20, 0}, {E, E, E, E}, {86, 86, 81, 81}},
        {"frame 2: neither", 2, 0, {1, 0xF}, {}, {}},
        {"frame 4, timer 3: nothing", 4, 3, {}, {}, {}},
        {"frame 5: nothing", 5, 0, {}, {}, {}},
        {"frame 4, timer 0: sound, ramp, ground object",
         4,
         0,
         {},
         {k0::F_060082B4, game::F_06063760, game::F_06063796, k0::F_060094F4, k0::F_06009478,
          game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C},
         {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        body b(w.frame, w.timer, 0, w.draws, G);
        EXPECT_EQ(b.run(), w.calls);
        EXPECT_EQ(b.kinds, w.kinds);
        // No random numbers are drawn on this path, so the positions in the unfiltered call list
        // match those in the row.
        if (w.frame == 4 && w.timer == 0) {
            EXPECT_EQ(b.f.calls[0].r[4], 0x26u);
            // The ramp starts from 255 here and from 0 when the collapse ends. The second ramp
            // call gets 120 in both cases.
            EXPECT_EQ(b.f.calls[1].r[4], 255u);
            EXPECT_EQ(b.f.calls[1].r[6], 255u);
            EXPECT_EQ(b.f.calls[2].r[5], 120u);
            EXPECT_EQ(gt_hex(b.f.calls[2].r[6]), gt_hex(k0::COLOUR_OFFSET_A));
            EXPECT_EQ(b.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
            EXPECT_EQ(b.f.calls[6].r[4], G + 76);
            // The body's floor, its +120, becomes the height of the ground object at +128, while X
            // is copied as it is.
            EXPECT_EQ(gt_hex(b.f.get32(G + 128)), "00900000") << "the floor, not the height";
            EXPECT_EQ(gt_hex(b.f.get32(G + 124)), "00500000");
            EXPECT_EQ(b.f.get16(G + 164), 0x0400u);
            EXPECT_EQ(b.f.get16(G + 160), 0x1850u);
            // One less than the body's own 0x0300.
            EXPECT_EQ(b.f.get16(G + 174), 0x02FFu);
            EXPECT_EQ(b.f.get16(G + 180), 0x0100u);
        }
    }
}

// A failed allocation ends the frame right there: the four set-up calls are missing, but the sound
// and the ramp have already been made because they come first.
TEST(St222Collapse, NoFreeBlock) {
    body b(4, 0, 0, {}, 0);
    EXPECT_EQ(b.run(), (std::vector<uint32_t>{k0::F_060082B4, game::F_06063760, game::F_06063796,
                                              k0::F_060094F4, k0::F_06009478}));
}

TEST(St222Collapse, End) {
    // The sub-task may be present or absent. Without it, the two calls that deal with it are
    // skipped and the rest of the ending is the same.
    for (uint32_t task : {0x060C1A00u, 0u}) {
        SCOPED_TRACE(task);
        body b(7, 0, 1, {}, G);
        // The number at +258 picks a 4-byte entry of the sub-task table, so 3 leads to the pointer
        // at byte 12.
        b.f.put8(A + 258, 3);
        b.f.put32(k0::STORY_SUBTASKS + 12, task);
        // Source words for the two new kinds, 4 bytes apart: the first ends up in both +160 and
        // +162 of the body, the second in the same fields of the linked actor.
        b.f.put16(0x06094608u, 0x0123);
        b.f.put16(0x0609460Cu, 0x0456);
        // Non-zero starting values, so that the clearing checked at the end is visible.
        b.f.put16(A + 2, 5);
        b.f.put16(P + 2, 5);
        b.f.put8(A + 272, 1);
        std::vector<uint32_t> want = {game::F_06063760, game::F_06063796};
        if (task) want.insert(want.end(), {k0::F_060093FA, game::F_06061C5E});
        want.insert(want.end(), {k0::F_06005D28, k0::F_06005D28, game::F_0606C5F0, game::F_0606C612});
        EXPECT_EQ(b.run(), want);
        EXPECT_EQ(b.f.calls[0].r[4], 0u);
        EXPECT_EQ(b.f.calls[1].r[5], 120u);
        if (task) {
            EXPECT_EQ(b.f.calls[2].r[4], task);
            EXPECT_EQ(b.f.calls[3].r[5], 43u);
        }
        // The two sub-task calls move the later ones along by two, hence the choice of index.
        EXPECT_EQ(b.f.calls[task ? 4 : 2].r[4], A + 16);
        EXPECT_EQ(b.f.calls[task ? 5 : 3].r[4], P + 16);
        EXPECT_EQ(b.f.get8(A + 186), 70u);
        EXPECT_EQ(b.f.get8(P + 186), 71u);
        EXPECT_EQ(b.f.get16(A + 160), 0x0123u);
        EXPECT_EQ(b.f.get16(A + 162), 0x0123u);
        EXPECT_EQ(b.f.get16(P + 160), 0x0456u);
        EXPECT_EQ(b.f.get16(P + 162), 0x0456u);
        EXPECT_EQ(b.f.get16(A + 244), 0xFFFFu);
        EXPECT_EQ(b.f.get16(A + 248), 0xFFFFu);
        EXPECT_EQ(b.f.get16(A + 2), 0u);
        EXPECT_EQ(b.f.get16(P + 2), 0u);
        EXPECT_EQ(b.f.get8(A + 86), 1u);
        EXPECT_EQ(b.f.get8(A + 263), 1u);
        EXPECT_EQ(b.f.get8(A + 272), 0u);
        EXPECT_EQ(b.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
    }
}

}  // namespace
