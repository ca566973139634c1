// Kind E's throw (motion mode 31): the missile by facing, scale and strength, the ticks that do nothing,
// no room, and the end.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

// Runs the guest routine of motion mode 31 on actors that differ in facing, scale and strength and
// checks the task block it fills, then runs the cases where no missile comes out. A launch needs
// frame 2, tick 0, a clear end flag and a non-zero address from the allocator stub. Each row
// builds a fresh fixture, so calls and memory from one row cannot reach the next.
constexpr uint32_t A = 0x060C1000u, T = 0x060C2000u;
constexpr uint32_t X = 0x01000000u, Y = 0x00800000u, Z = 0x00300000u;

TEST(St052KindEThrow, TheMissile) {
    struct row {
        const char *name;
        uint8_t facing;
        uint16_t scale;
        uint32_t strength;
        uint32_t x, vx;
        uint8_t len;
        uint16_t timer, scale_after;
    };
    // clang-format off
    const row rows[] = {
        {"facing 0, slow", 0, 0x0100, 0, X + 0x00200000, 0x00020000, 6, 32, 0x00C0},
        {"facing 1, fast", 1, 0x0100, 1, X - 0x00200000, 0x00060000, 3, 8, 0x00C0},
        {"strength 2 is fast, scale 0xFF", 0, 0x00FF, 2, X + 0x1FE000, 0x00060000, 3, 8, 0x00BD},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st052_module};
        f.fill(A, A + 440, 0);
        // The 0xEE fill makes a written zero differ from an untouched field, which both the zero
        // checks and the owner check below depend on.
        f.fill(T, T + 320, 0xEE);
        f.put32(A + act::X, X);
        f.put32(A + act::HEIGHT, Y);
        f.put32(A + act::DEPTH, Z);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::SCALE, w.scale);
        f.put32(A + act::AX, w.strength);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::BIT, 0x21);
        f.put8(A + act::SAVED_SIDE, 0x43);
        // The tick is left at 0 by the fill above, and together with frame 2 that is the moment of
        // launch.
        f.put8(A + act::FRAME, 2);
        st052_runtime(f);
        for (uint32_t s : {k0::F_060094F4, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, game::F_0606CDB8})
            f.stub(s);
        f.stub_ret(k0::F_06009478, T);
        f.c.r[4] = A;
        f.run(st052::F_060A33F0);
        const auto alloc = calls_to(f, k0::F_06009478);
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_0607BA42));
        EXPECT_EQ(f.get8(T + act::KIND), 0u);
        EXPECT_EQ(f.get8(T + act::ACTION), 66u);
        EXPECT_EQ(f.get8(T + act::MOTION), 6u);
        EXPECT_EQ(f.get16(T + act::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(f.get32(T + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(f.get32(T + act::HEIGHT)), gt_hex(Y));
        EXPECT_EQ(gt_hex(f.get32(T + act::DEPTH)), gt_hex(Z));
        // The speed is positive for both facings; only the starting X is mirrored.
        EXPECT_EQ(gt_hex(f.get32(T + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(f.get8(T + act::FRAME_LEN), w.len);
        EXPECT_EQ(f.get16(T + 182), w.timer);
        EXPECT_EQ(f.get16(T + act::SCALE), w.scale_after);
        for (uint32_t o : {act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD}) {
            EXPECT_EQ(f.get32(T + o), 0u) << o;
        }
        EXPECT_EQ(f.get8(T + act::FACING), w.facing);
        // The bias is copied unchanged, unlike the missiles of modes 29 and 32, which get one more
        // than the actor's.
        EXPECT_EQ(f.get16(T + act::DEPTH_BIAS), 7u);
        EXPECT_EQ(f.get8(T + act::BIT), 0x21u);
        EXPECT_EQ(f.get8(T + act::SAVED_SIDE), 0x43u);
        EXPECT_EQ(gt_hex(f.get32(T + 8)), gt_hex(0xEEEEEEEEu));  // no owner written
    }
}

TEST(St052KindEThrow, NothingOrTheEnd) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t tick;
        uint32_t task;
        bool alloc, ends;
    };
    // The end row keeps frame 2 and tick 0, which would launch without the flag, so it also shows
    // that the end is tested before the launch.
    const row rows[] = {
        {"frame 2, tick 1", 2, 0, 1, T, false, false},
        {"frame 1", 1, 0, 0, T, false, false},
        {"no room", 2, 0, 0, 0, true, false},
        {"the end: action 18", 2, 1, 0, T, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st052_module};
        f.fill(A, A + 440, 0);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::ANIM_END, w.end);
        f.put16(A + act::FRAME_TIMER, w.tick);
        f.stub(k0::F_060094F4);
        // A zero here means no task was granted; the routine must then return without touching a
        // task block.
        f.stub_ret(k0::F_06009478, w.task);
        f.stub(game::F_0606AA36);
        f.stub(game::F_0606CCFC);
        f.c.r[4] = A;
        f.run(st052::F_060A33F0);
        EXPECT_EQ(calls_to(f, k0::F_06009478).size(), w.alloc ? 1u : 0u);
        // This routine belongs to the launch path, so its absence shows that nothing past the
        // allocation ran, even in the row where the allocator was asked.
        EXPECT_TRUE(calls_to(f, game::F_0606CCFC).empty());
        const auto ends = calls_to(f, game::F_0606AA36);
        ASSERT_EQ(ends.size(), w.ends ? 1u : 0u);
        if (w.ends) {
            // The setter is reached by a jump with the caller's return address still in PR, so
            // nothing in the mode routine runs after it.
            EXPECT_EQ(ends[0].pr, SH2_SENTINEL_PR);
        }
    }
}

}  // namespace
