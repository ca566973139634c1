// Kind B's distant strike: the attack object and the ground effect on frame 21's first tick, on the lane
// of the variant and 192.0 ahead, the sound after the effect; the end standing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "harness/guest_fixture.h"

namespace {

// Drives the strike's tick on the actor at A with two blocks in reserve, O1 for the attack object
// and O2 for the ground effect. Both come from the same stubbed allocator, so the order of the two
// requests decides which block becomes which. The sound depends on the second block alone.
constexpr uint32_t A = 0x060C1000u, O1 = 0x060C1400u, O2 = 0x060C1800u;

TEST(St242KindBStrike, Ticks) {
    struct row {
        const char *name;
        uint8_t end, frame, facing;
        uint16_t timer;
        uint32_t variant;
        // Answers for the allocator in the order it is asked; 0 means that no block is free for
        // that request.
        std::vector<uint32_t> objects;
        const char *x, *depth;
        size_t sounds;
    };
    // X is 16.0, so 192.0 ahead gives 208.0 (0x00D0) at facing 0 and -176.0 (0xFF50) at facing 1.
    // The lanes lie 96.0 apart, so variants 0 to 2 give depths of 0.0, 96.0 and 192.0; variant 3
    // leaves the fill.
    const row rows[] = {
        {"frame 21, facing 0, lane 0", 0, 21, 0, 0, 0, {O1, O2}, "00D00000", "00000000", 1},
        {"facing 1, lane 1", 0, 21, 1, 0, 1, {O1, O2}, "FF500000", "00600000", 1},
        {"lane 2", 0, 21, 0, 0, 2, {O1, O2}, "00D00000", "00C00000", 1},
        {"another variant writes no depth", 0, 21, 0, 0, 3, {O1, O2}, "00D00000", "EEEEEEEE", 1},
        {"no attack object: the effect and the sound", 0, 21, 0, 0, 0, {0, O2}, nullptr, nullptr, 1},
        {"no ground effect: no sound", 0, 21, 0, 0, 0, {O1, 0}, "00D00000", "00000000", 0},
        {"frame 21 later: nothing", 0, 21, 0, 1, 0, {O1, O2}, nullptr, nullptr, 0},
        {"the end with frame 21: standing only", 1, 21, 0, 0, 0, {O1, O2}, nullptr, nullptr, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st242_module);
        for (uint32_t s :
             {game::F_0606AA00, k0::F_060094F4, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
              game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4})
            f.stub(s);
        size_t given = 0;
        // Hands out the row's blocks one by one and then 0. A failed first request must still be
        // followed by the second, which the row without an attack object checks.
        f.stub(k0::F_06009478,
               [&](sh2_ctx &c) { c.r[0] = given < w.objects.size() ? w.objects[given++] : 0; });
        f.fill(A, A + 440, 0);
        for (uint32_t o : {O1, O2}) f.fill(o, o + 320, 0xEE);
        f.put32(A + act::X, 0x00100000);
        f.put32(A + act::HEIGHT, 0x00500000);
        // The variant is read from AX, where the setters of action 216 leave 0, 1 or 2.
        f.put32(A + act::AX, w.variant);
        f.put16(A + act::COLOUR, 0x0123);
        f.put16(A + act::SCALE, 0x0180);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put8(A + act::ANIM_END, w.end);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.c.r[4] = A;
        f.run(0x0609F766);
        size_t sounds = 0;
        for (const call_rec &r : f.calls)
            if (r.addr == k0::F_060082B4) {
                ++sounds;
                EXPECT_EQ(r.r[4], 31u);
            }
        EXPECT_EQ(sounds, w.sounds);
        // The end comes before the firing tick: with both present the single call must be the one
        // to standing, so no block is requested and no sound played.
        if (w.end) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606AA00));
        }
        if (w.x) {
            EXPECT_EQ(gt_hex(f.get32(O1 + obj::X)), w.x);
            EXPECT_EQ(gt_hex(f.get32(O1 + obj::DEPTH)), w.depth);
            EXPECT_EQ(f.get8(O1 + obj::KIND), 3u);
            EXPECT_EQ(f.get8(O1 + act::ACTION), 217u);
            EXPECT_EQ(f.get16(O1 + obj::COLOUR), 0x0123u);
            // One more than the actor's depth bias of 9.
            EXPECT_EQ(f.get16(O1 + obj::DEPTH_BIAS), 10u);
            EXPECT_EQ(f.get32(O1 + act::MOTION_WORD), 0u);
            // The attack object keeps the actor's address at + 8, while the ground effect leaves
            // that longword alone.
            EXPECT_EQ(f.get32(O1 + 8), A);
        }
        // An expected sound also means that the ground effect was made, so the count serves as the
        // condition for checking O2.
        if (w.sounds) {
            EXPECT_EQ(f.get16(O2 + 182), 192u);
            EXPECT_EQ(f.get16(O2 + obj::COUNTER), 60u);
            EXPECT_EQ(f.get8(O2 + act::MOTION), 21u);
            EXPECT_EQ(f.get8(O2 + act::BOX_PAT), 2u);
            EXPECT_EQ(f.get16(O2 + obj::COLOUR), 0x1850u);
            EXPECT_EQ(f.get32(O2 + act::MOTION_WORD), 8u);
            EXPECT_EQ(gt_hex(f.get32(O2 + 8)), "EEEEEEEE") << "no owner";
            EXPECT_EQ(f.get16(O2 + obj::SCALE), 0x0180u);
        }
    }
}

}  // namespace
