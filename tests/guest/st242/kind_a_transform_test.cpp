// Kind A's transformation (motion mode 26): the float, the sparkles, the flash with its burst, the end
// that turns the actor and its part into the kinds 72 and 73; and the burst's last stores entered on
// their own.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

// Runs one tick of the guest routine on hand-built records and reads back memory and the recorded
// calls. transform_rig stubs the routines it lists, feeds chosen random draws and lays out an
// actor with a linked part; calls_to then picks the recorded calls to one address. Two tests go
// through run(), which enters the routine at its start, while the last enters near its end and
// must supply the registers and stack itself. The records lie 0x400 bytes apart, so the 440-byte
// fills do not overlap.
constexpr uint32_t A = 0x060C1000u, PART = 0x060C1400u, BURST = 0x060C1800u, SUB = 0x060C1C00u;
constexpr uint32_t E = game::EFFECT_REQUEST;

// Keeps call order, so index 0 is the earliest matching call; the tests rely on this when they
// check that the actor is released before its part.
std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// Several stubs capture this, so a rig must stay where it was constructed: a copy's stubs would
// still read the first rig's draws and burst. Each row builds its own, which also gives it an
// empty call record.
struct transform_rig {
    guest_fixture f{&st242_module};
    std::vector<uint32_t> draws;
    size_t drawn = 0;
    uint32_t burst = BURST;
    transform_rig() {
        for (uint32_t s :
             {game::F_06063760, game::F_06063796, k0::F_060093FA, game::F_06061C5E, k0::F_06005D28,
              game::F_0606C5F0, game::F_0606C612, game::F_0606F9C2, k0::F_060082B4, k0::F_060094F4,
              game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(s);
        // Hands out the draws in order. Once they run out it returns 1, whose low nibble is not 0,
        // so a surplus draw cannot start a sparkle.
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = drawn < draws.size() ? draws[drawn++] : 1; });
        // Stands in for the absolute value: a negative R4 comes back negated in R0.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The unsigned remainder of R1 by R0. The zero check keeps the host from dividing by zero.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // Reads burst when called, not when stubbed, so a test can still set it to 0 after
        // construction to make the allocation fail.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = burst; });
        for (uint32_t a : {A, PART, BURST}) f.fill(a, a + 440, 0);
        f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
        // Positions are 16.16 fixed point: X 32.0, height 64.0, floor 80.0. Height and floor
        // differ so that a result taken from the wrong one shows.
        f.put32(A + act::X, 0x00200000);
        f.put32(A + act::HEIGHT, 0x00400000);
        f.put32(A + act::FLOOR, 0x00500000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put8(A + act::SLOT, 3);
        f.put32(A + act::PART2, PART);
        // Two distinct values, so TheEnd can tell which halfword reaches the actor's colours
        // (0x1234) and which the part's (0x5678).
        f.put16(0x06094616u, 0x1234);
        f.put16(0x0609461Au, 0x5678);
    }
    void run() {
        f.c.r[4] = A;
        f.run(st242::F_0609A924);
    }
};

TEST(St242KindATransform, Ticks) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        std::vector<uint32_t> draws;
        uint32_t height;
        size_t sparkles, bursts;
    };
    // A draw with a low nibble of 0 starts a sparkle: 0x10 does, 1 and 0x11 do not. In the frame 1
    // row 9 and 3 both leave 3 modulo 6, so the effect number is 84 by either. Frame 4 gets draws
    // that would pass, which shows that the frame itself rules sparkles out.
    const row rows[] = {
        {"frame 0: no sparkle without a low nibble of 0", 0, 0, {1, 0x11}, 0x00400000, 0, 0},
        {"frame 1: up by 0.25, one sparkle", 1, 0, {0x10, 9, 3}, 0x003FC000, 1, 0},
        {"frame 2: two sparkles", 2, 4, {0, 8, 0, 13}, 0x00400000, 2, 0},
        {"frame 3, first tick: the flash", 3, 0, {}, 0x00400000, 0, 1},
        {"frame 3 later: nothing", 3, 1, {}, 0x00400000, 0, 0},
        {"frame 4: nothing", 4, 0, {0, 0}, 0x00400000, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        transform_rig h;
        h.draws = w.draws;
        h.f.put8(A + act::FRAME, w.frame);
        h.f.put16(A + act::FRAME_TIMER, w.timer);
        h.run();
        EXPECT_EQ(gt_hex(h.f.get32(A + act::HEIGHT)), gt_hex(w.height));
        const auto drawn = calls_to(h.f, game::F_0606F9C2);
        EXPECT_EQ(drawn.size(), 2 * w.sparkles) << "each sparkle drawn twice";
        // Every call passes the same request record, so the field checks below see only the last
        // sparkle written.
        for (const call_rec &r : drawn) EXPECT_EQ(r.r[4], E);
        if (w.sparkles) {
            EXPECT_EQ(gt_hex(h.f.get32(E + 0)), "00200000");
            // The height is read after the tick and grows downwards, so subtracting goes up. The
            // subtraction wraps: 0x003FC000 - 0x00600000 is 0xFFDFC000.
            EXPECT_EQ(gt_hex(h.f.get32(E + 4)), gt_hex(h.f.get32(A + act::HEIGHT) - 0x00600000u))
                << "96.0 above";
            EXPECT_EQ(gt_hex(h.f.get32(E + 16)), gt_hex(h.f.get32(A + act::HEIGHT)));
            EXPECT_EQ(h.f.get16(E + 26), 4u);
            // The last draw picks the effect number: 13 % 6 is 1, giving 82.
            const uint32_t last = w.draws.back();
            EXPECT_EQ(h.f.get16(E + 24), 81u + last % 6) << "81 to 86";
        }
        EXPECT_EQ(calls_to(h.f, k0::F_060082B4).size(), w.bursts);
        EXPECT_EQ(calls_to(h.f, k0::F_06009478).size(), w.bursts);
        if (w.bursts) {
            EXPECT_EQ(calls_to(h.f, k0::F_060082B4)[0].r[4], 38u);
            const auto ramp = calls_to(h.f, game::F_06063760);
            // ASSERT rather than EXPECT, because ramp[0] is read next; a failure here leaves the
            // whole test, later rows included.
            ASSERT_EQ(ramp.size(), 1u);
            EXPECT_EQ(ramp[0].r[4], 255u);
            EXPECT_EQ(ramp[0].r[6], 255u);
            EXPECT_EQ(calls_to(h.f, game::F_06063796)[0].r[5], 120u);
            const auto alloc = calls_to(h.f, k0::F_06009478)[0];
            EXPECT_EQ(alloc.r[4], 176u);
            EXPECT_EQ(alloc.r[5], 528u);
            EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(game::F_06077D06));
            EXPECT_EQ(calls_to(h.f, k0::F_060094F4)[0].r[4], 212u);
            // The burst takes the floor's 0x00500000, not the actor's own height of 0x00400000.
            EXPECT_EQ(gt_hex(h.f.get32(BURST + obj::HEIGHT)), "00500000") << "on the floor";
            EXPECT_EQ(h.f.get16(BURST + obj::COLOUR), 0x1850u);
            EXPECT_EQ(h.f.get16(BURST + obj::SCALE), 0x0600u);
            EXPECT_EQ(h.f.get8(BURST + obj::FACING), 0u);
            // One less than the actor's bias of 9.
            EXPECT_EQ(h.f.get16(BURST + obj::DEPTH_BIAS), 8u);
            EXPECT_EQ(h.f.get16(BURST + obj::COUNTER), 272u);
            EXPECT_EQ(gt_hex(h.f.get16(k0::ZFX2_SHADOW + 0x110)), "00000063");
        }
    }
    // A failed allocation leaves out the burst only.
    transform_rig h;
    // The frame timer is still 0 from the fill, so this is again the first tick of frame 3. The
    // call to 060082B4 must still happen, but no set-up call may follow on a null block.
    h.burst = 0;
    h.f.put8(A + act::FRAME, 3);
    h.run();
    EXPECT_EQ(calls_to(h.f, k0::F_060082B4).size(), 1u);
    EXPECT_EQ(calls_to(h.f, game::F_0606CCFC).size(), 0u);
}

TEST(St242KindATransform, TheEnd) {
    struct row {
        const char *name;
        uint32_t subtask, part;
    };
    const row rows[] = {
        {"with a sub-task and a part", SUB, PART}, {"no sub-task", 0, PART}, {"no part", SUB, 0}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        transform_rig h;
        h.f.put8(A + act::ANIM_END, 1);
        // The sub-task table holds one 4-byte pointer per slot, and the rig put the actor in slot
        // 3.
        h.f.put32(k0::STORY_SUBTASKS + 4 * 3, w.subtask);
        h.f.put32(A + act::PART2, w.part);
        // Both states start at 1 so that clearing them to 0 is visible, and so that an unlinked
        // part can be seen to keep its 1.
        h.f.put16(A + act::STATE, 1);
        h.f.put16(PART + act::STATE, 1);
        h.run();
        const auto ramp = calls_to(h.f, game::F_06063760);
        ASSERT_EQ(ramp.size(), 1u);
        // The ramp's R4 is 0 here, against 255 at the flash.
        EXPECT_EQ(ramp[0].r[4], 0u);
        EXPECT_EQ(calls_to(h.f, k0::F_060093FA).size(), w.subtask ? 1u : 0u);
        const auto sub = calls_to(h.f, game::F_06061C5E);
        ASSERT_EQ(sub.size(), w.subtask ? 1u : 0u);
        if (w.subtask) {
            EXPECT_EQ(calls_to(h.f, k0::F_060093FA)[0].r[4], SUB);
            EXPECT_EQ(sub[0].r[4], A);
            EXPECT_EQ(sub[0].r[5], 44u);
        }
        const auto released = calls_to(h.f, k0::F_06005D28);
        ASSERT_EQ(released.size(), w.part ? 2u : 1u) << "no release through a zero link";
        EXPECT_EQ(released[0].r[4], A + act::DRAW);
        if (w.part) {
            EXPECT_EQ(released[1].r[4], PART + act::DRAW);
        }
        EXPECT_EQ(h.f.get8(A + act::KIND), 72u);
        EXPECT_EQ(h.f.get16(A + act::COLOUR), 0x1234u);
        EXPECT_EQ(h.f.get16(A + act::BASE_COLOUR), 0x1234u);
        EXPECT_EQ(h.f.get16(A + act::GAUGE_MAX), 0xFFFFu);
        EXPECT_EQ(h.f.get16(A + act::POINTS_MAX), 0xFFFFu);
        EXPECT_EQ(h.f.get16(A + act::STATE), 0u);
        if (w.part) {
            EXPECT_EQ(h.f.get8(PART + act::KIND), 73u);
            EXPECT_EQ(h.f.get16(PART + act::COLOUR), 0x5678u);
            EXPECT_EQ(h.f.get16(PART + act::STATE), 0u);
        } else {
            // The part's record still exists in memory, but with the link zero nothing may write
            // to it.
            EXPECT_EQ(h.f.get16(PART + act::STATE), 1u);
        }
        EXPECT_EQ(h.f.get8(A + act::ACTION), 1u);
        EXPECT_EQ(h.f.get8(A + act::MOTION), 1u);
        // The actor ends on the floor, moved there from 0x00400000.
        EXPECT_EQ(gt_hex(h.f.get32(A + act::HEIGHT)), "00500000");
    }
}

TEST(St242KindATransform, BurstLastStores) {
    transform_rig h;
    // Entering past the prologue means building by hand the frame that the epilogue pops: six
    // saved registers, then the return address pushed last because it is popped first. The first
    // value pushed returns in R14 and the sixth in R9.
    for (int k = 0; k < 6; ++k) h.f.push_arg(0xA5A50000u + k);
    h.f.push_arg(0x06001230u);
    // Registers the skipped code would have left: the burst in R13, the actor in R14, and in R2
    // the 272 that must arrive in COUNTER.
    h.f.c.r[13] = BURST, h.f.c.r[14] = A, h.f.c.r[12] = 0, h.f.c.r[2] = 272, h.f.c.r[0] = 187;
    // Set to 1 first, since the rig's zero fill would hide a missing clear.
    h.f.put8(BURST + obj::FACING, 1);
    EXPECT_EQ(gt_hex(h.f.run_raw(0x0609AC00)), "06001230");
    EXPECT_EQ(h.f.get8(BURST + obj::FACING), 0u);
    EXPECT_EQ(h.f.get16(BURST + obj::DEPTH_BIAS), 8u);
    EXPECT_EQ(h.f.get16(BURST + obj::COUNTER), 272u);
    EXPECT_EQ(gt_hex(h.f.c.r[9]), "A5A50005");
    EXPECT_EQ(gt_hex(h.f.c.r[14]), "A5A50000");
}

}  // namespace
