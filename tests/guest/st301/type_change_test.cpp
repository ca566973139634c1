// The type-change sequence: the setter, the motion step's choice, the effect pairs of frames 0 to 3,
// the flash of frame 4 with its ground object, and the end with the sub-task, the new types and the link.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st301/st301.h"

namespace {

// The actor, its linked actor, the record handed out by the allocator and the sub-task. They lie
// 0x1000 apart, so the blocks cleared by the rig do not overlap.
constexpr uint32_t A = 0x060C1000u, L = 0x060C2000u, G = 0x060C3000u, S = 0x060C4000u;
constexpr uint32_t LINE = game::EFFECT_REQUEST;
using addrs = std::vector<uint32_t>;

// Runs one entry of the sequence against a zeroed actor with a link, both in guest RAM. Logged
// callees append their address to log and their registers to the flat list args, so an index into
// args depends on which calls came before it and shifts if a logged call is added.
struct change_rig {
    guest_fixture f{&st301_module};
    addrs log;
    std::vector<uint32_t> randoms, kinds, args;
    size_t drawn = 0;
    uint32_t alloc = G;
    change_rig() {
        f.fill(A, A + 440, 0);
        f.fill(L, L + 440, 0);
        f.fill(G, G + 256, 0);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::FLOOR, 0x00C00000);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::DEPTH_BIAS, 20);
        f.put8(A + act::MOTION, 26);
        f.put8(A + act::SLOT, 3);
        f.put32(A + 432, L);
        // The two colours the end is expected to give: the first to the actor, the second to its
        // link.
        f.put16(0x06094608, 0x1111);
        f.put16(0x0609460C, 0x2222);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Unsigned remainder with the divisor in R0 and the dividend in R1. The guard keeps a zero
        // divisor from trapping on the host.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            // Fails the test when the code draws more values than the row supplies. The assertion
            // leaves just this stub, so the guest code runs on.
            ASSERT_LT(drawn, randoms.size());
            c.r[0] = randoms[drawn++];
        });
        f.stub_ret(k0::F_060094F4, 2);
        for (uint32_t s : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}) f.stub(s);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            log.push_back(k0::F_06009478);
            args.push_back(c.r[7]);
            c.r[0] = alloc;
        });
        f.stub(game::F_0606F9C2, [this](sh2_ctx &) {
            log.push_back(game::F_0606F9C2);
            // Read at the call, because the one request block is reused for the next line and
            // would show just the last kind afterwards.
            kinds.push_back(f.get16(LINE + 24));
        });
        for (uint32_t s :
             {k0::F_060082B4, game::F_06063760, game::F_06063796, k0::F_060093FA, game::F_06061C5E,
              k0::F_06005D28, game::F_0606C5F0, game::F_0606C612, game::F_0606943C})
            f.stub(s, [this, s](sh2_ctx &c) {
                log.push_back(s);
                args.push_back(c.r[4]);
                // These two callees take a second argument worth checking, so they add two entries
                // to args where the others add one.
                if (s == game::F_06063796 || s == game::F_06061C5E) args.push_back(c.r[5]);
            });
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
};

// The setter starts action 68 and leaves the motion mode at 26. The motion step then chooses by
// that mode: 25 goes to the shared routine, 26 runs the type-change sequence.
TEST(St301TypeChange, SetterAndMotionStep) {
    change_rig r;
    r.run(st301::F_0609F1C4);
    EXPECT_EQ(r.log, (addrs{game::F_0606C5F0, game::F_0606C612}));
    EXPECT_EQ(r.f.get8(A + act::ACTION), 68u);
    EXPECT_EQ(r.f.get8(A + act::MOTION), 26u);
    change_rig m;
    m.f.put8(A + act::MOTION, 25);
    m.run(st301::F_0609F4E0);
    EXPECT_EQ(m.log, addrs{game::F_0606943C});
    change_rig s;
    s.f.put8(A + act::FRAME, 5);
    s.run(st301::F_0609F4E0);
    EXPECT_TRUE(s.log.empty()) << "mode 26 runs the sequence: frame 5 does nothing";
}

// Frame 0 can give the first pair, frame 3 the second and frame 1 both, each after a chance draw.
// Frame 4 draws nothing and makes the flash on its tick 0.
TEST(St301TypeChange, PairsAndTheFlash) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        uint32_t alloc;
        // A chance is followed by a kind draw when it hits, and both lines of the pair get that
        // kind, 81 + draw % 6. {1, 0x20, 9} is a miss, a hit and 81 + 3 = 84; {0, 0, 0, 6} is two
        // hits that both come to 81.
        std::vector<uint32_t> randoms;
        std::vector<uint32_t> kinds;
        bool flash, ground;
    };
    // clang-format off
    const std::vector<row> rows = {
        {"frame 2: no pair", 2, 0, G, {1, 2}, {}, false, false},
        {"frame 0: the first pair", 0, 0, G, {0x10, 5, 1}, {86, 86}, false, false},
        {"frame 3: the second pair", 3, 0, G, {1, 0x20, 9}, {84, 84}, false, false},
        {"frame 1: both", 1, 0, G, {0, 0, 0, 6}, {81, 81, 81, 81}, false, false},
        {"frame 4 tick 0: the flash", 4, 0, G, {}, {}, true, true},
        {"frame 4 without a record", 4, 0, 0, {}, {}, true, false},
        {"frame 4 tick 1: nothing", 4, 1, G, {}, {}, false, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        change_rig r;
        r.alloc = w.alloc;
        r.randoms = w.randoms;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        // A marker, so that the later match with the actor's X proves the field was written by
        // this run.
        r.f.put32(LINE + 0, 0x77777777);
        r.run(st301::F_0609F1F0);
        EXPECT_EQ(r.drawn, w.randoms.size());
        EXPECT_EQ(r.kinds, w.kinds);
        if (!w.kinds.empty()) {
            EXPECT_EQ(gt_hex(r.f.get32(LINE + 4)), "00300000") << "80.0 above";
            EXPECT_EQ(gt_hex(r.f.get32(LINE + 16)), "00800000");
            EXPECT_EQ(r.f.get16(LINE + 26), 4u);
            EXPECT_EQ(r.f.get32(LINE + 0), 0x01000000u);
        }
        // The flash is recognised by its first call. That call does not depend on the allocation,
        // so the row without a record still flashes and lacks just the ground object.
        const bool flashed = !r.log.empty() && r.log[0] == k0::F_060082B4;
        EXPECT_EQ(flashed, w.flash);
        if (!w.flash) continue;
        EXPECT_EQ(r.args[0], 38u);
        EXPECT_EQ(r.f.get16(0x06028918), 0x63u);
        EXPECT_EQ(r.args[1], 255u);
        EXPECT_EQ(r.args[2], 0u);
        EXPECT_EQ(r.args[3], 120u);
        EXPECT_EQ(gt_hex(r.args[4]), "06077D06");
        if (!w.ground) continue;
        // The ground object is placed at the actor's floor, 0x00C00000, and not at its height of
        // 0x00800000. Its depth bias is one less than the actor's 20.
        EXPECT_EQ(gt_hex(r.f.get32(G + act::HEIGHT)), "00C00000");
        EXPECT_EQ(r.f.get16(G + act::SCALE), 0x400u);
        EXPECT_EQ(r.f.get16(G + act::COLOUR), 0x1850u);
        EXPECT_EQ(r.f.get16(G + act::DEPTH_BIAS), 19u);
        EXPECT_EQ(r.f.get16(G + act::MODE_TIMER), 256u);
    }
}

// The end hands over to new kinds: 70 for the actor and 71 for its link. It frees and replaces the
// sub-task if there is one, releases slots once for each of the two actors, and closes with the
// same two calls as the setter.
TEST(St301TypeChange, TheEnd) {
    struct row {
        const char *name;
        uint32_t subtask, link;
        addrs calls;
    };
    const uint32_t C60 = game::F_06063760, C96 = game::F_06063796, FREE = k0::F_060093FA,
                   SUB = game::F_06061C5E, REL = k0::F_06005D28, C5F0 = game::F_0606C5F0,
                   C612 = game::F_0606C612;
    // clang-format off
    const std::vector<row> rows = {
        {"a sub-task replaced by 43", S, L, {C60, C96, FREE, SUB, REL, REL, C5F0, C612}},
        {"no sub-task: none spawned", 0, L, {C60, C96, REL, REL, C5F0, C612}},
        {"a zero link: its slots not released", S, 0, {C60, C96, FREE, SUB, REL, C5F0, C612}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        change_rig r;
        r.f.put8(A + act::ANIM_END, 1);
        // Frame 4 with timer 0 would start the flash, yet the expected calls begin with C60: the
        // end is tested first.
        r.f.put8(A + act::FRAME, 4);
        // Both states start at 1 so that the expected 0 shows a write.
        r.f.put16(A + act::STATE, 1);
        r.f.put16(L + act::STATE, 1);
        r.f.put32(A + 432, w.link);
        // The entry for slot 3, the actor's slot in the rig: 3 * 4 = 12 bytes into the table.
        r.f.put32(k0::STORY_SUBTASKS + 12, w.subtask);
        r.f.put8(A + 272, 1);
        r.run(st301::F_0609F1F0);
        EXPECT_EQ(r.log, w.calls);
        EXPECT_EQ(r.f.get8(A + act::KIND), 70u);
        EXPECT_EQ(r.f.get16(A + act::COLOUR), 0x1111u);
        EXPECT_EQ(r.f.get16(A + 162), 0x1111u);
        EXPECT_EQ(r.f.get16(A + 244), 0xFFFFu);
        EXPECT_EQ(r.f.get16(A + 248), 0xFFFFu);
        EXPECT_EQ(r.f.get16(A + act::STATE), 0u);
        EXPECT_EQ(r.f.get8(A + act::ACTION), 1u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(r.f.get8(A + 272), 0u);
        EXPECT_EQ(r.f.get16(0x06028918), 0x63u);
        if (w.link) {
            EXPECT_EQ(r.f.get8(L + act::KIND), 71u);
            EXPECT_EQ(r.f.get16(L + act::COLOUR), 0x2222u);
            EXPECT_EQ(r.f.get16(L + act::STATE), 0u);
        }
        if (w.subtask) {
            // C60 adds one argument and C96 two, so index 3 is the address given to FREE, and
            // index 5 the second argument of SUB.
            EXPECT_EQ(r.args[3], S);
            EXPECT_EQ(r.args[5], 43u);
        }
    }
}

}  // namespace
