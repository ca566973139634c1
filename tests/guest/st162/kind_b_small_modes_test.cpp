// Kind B's small motion modes: the lane move, the end of action 64, action 184's effect object.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st162/module.h"
#include "guest/st162/st162.h"
#include "harness/guest_fixture.h"

namespace {

// Runs guest routines against a made-up actor record at A and an object record at O, then checks
// what they leave behind. Each case builds its own mode_rig, which fills the records and stubs the
// services the routines call. The case then writes its inputs, enters the routine with R4 on the
// actor, and compares the recorded calls and the written fields with the path those inputs select.
// Inputs have to be written after the rig is built, because its constructor overwrites both
// records.
constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u;

struct mode_rig {
    guest_fixture f{&st162_module};
    explicit mode_rig(uint32_t object = O) {
        f.fill(A, A + 440, 0);
        // The object starts as 0xEE bytes, so a field the routine sets to 0 can be told from one
        // it did not write.
        f.fill(O, O + 320, 0xEE);
        f.stub_ret(k0::F_060094F4, 3);
        // The routine takes this return value as the new record's address; 0 plays the full table.
        f.stub_ret(k0::F_06009478, object);
        for (uint32_t a : {game::F_0606AA00, game::F_0606C5F0, game::F_0606C612, game::F_0606CCFC,
                           game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8})
            f.stub(a);
    }
    std::vector<uint32_t> run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

TEST(St162KindBSmallModes, LaneMoveAndEndOf64) {
    struct row {
        const char *name;
        uint8_t frame, end;
        int16_t timer;
        uint32_t depth_after;
        bool stands;
    };
    // The last row has the same frame 3 and timer 0 as the first, yet its depth must stay
    // 0x00C00000: the end of the animation takes precedence over the move.
    const row rows[] = {
        {"frame 3, first tick: the new lane", 3, 0, 0, 0x00600000, false},
        {"frame 3, a later tick", 3, 0, 1, 0x00C00000, false},
        {"frame 2", 2, 0, 0, 0x00C00000, false},
        {"the end: standing", 3, 1, 0, 0x00C00000, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::FRAME_TIMER, (uint16_t)w.timer);
        r.f.put32(A + act::DEPTH, 0x00C00000);
        // The new lane's depth waits in MOTION_WORD; the first row expects it copied whole into
        // DEPTH, not added to it.
        r.f.put32(A + act::MOTION_WORD, 0x00600000);
        EXPECT_EQ(r.run(0x0609B892u),
                  w.stands ? std::vector<uint32_t>{game::F_0606AA00} : std::vector<uint32_t>{});
        EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), gt_hex(w.depth_after));
    }
    // Before the end nothing is called and action 64 stays; at the end the two calls come in this
    // order, action 114 and mode 17 are set and the crouch flag is cleared.
    for (uint8_t end : {0, 1}) {
        SCOPED_TRACE(end);
        mode_rig r;
        r.f.put8(A + act::ANIM_END, end);
        r.f.put8(A + act::ACTION, 64);
        r.f.put8(A + act::CROUCH, 1);
        const auto calls = r.run(0x0609B8DCu);
        const std::vector<uint32_t> want =
            end ? std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612} : std::vector<uint32_t>{};
        EXPECT_EQ(calls, want);
        EXPECT_EQ(r.f.get8(A + act::ACTION), end ? 114u : 64u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), end ? 17u : 0u);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), end ? 0u : 1u);
    }
}

TEST(St162KindBSmallModes, Effect) {
    struct row {
        const char *name;
        uint8_t facing, frame, end;
        int16_t timer;
        uint32_t table;
        bool made;
        uint32_t x;
    };
    // The object lies 32.0 from the actor in 16.16 fixed point: 0x01000000 plus or minus
    // 0x00200000, the sign chosen by the facing.
    const row rows[] = {
        {"facing 0: ahead toward greater X", 0, 2, 0, 0, O, true, 0x01200000},
        {"facing 1: toward smaller X", 1, 2, 0, 0, O, true, 0x00E00000},
        {"a later tick", 0, 2, 0, 1, O, false, 0},
        {"a full table", 0, 2, 0, 0, 0, false, 0},
        {"the end: standing", 0, 2, 1, 0, O, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r(w.table);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::FRAME_TIMER, (uint16_t)w.timer);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(A + act::HEIGHT, 0x00800000);
        r.f.put32(A + act::DEPTH, 0x00300000);
        r.f.put16(A + act::SCALE_X, 0x100);
        r.f.put16(A + act::SCALE_Y, 0x100);
        // Unlike SCALE_X and SCALE_Y, so the check on the object's scale shows which of the three
        // words was copied.
        r.f.put16(A + act::SCALE, 0x120);
        const auto calls = r.run(0x0609B90Eu);
        if (w.end) {
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0], game::F_0606AA00);
            EXPECT_EQ(r.f.calls[0].r[4], A);
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
            continue;
        }
        // Two calls are made before the routine knows whether it has an object, and five more to
        // set it up; a full table therefore stops at two.
        EXPECT_EQ(calls.size(), w.timer ? 0u : w.made ? 7u : 2u);
        if (!w.made) {
            EXPECT_EQ(r.f.get8(O + act::MOTION), 0xEEu);
            continue;
        }
        EXPECT_EQ(r.f.calls[1].r[7], game::F_0607C074);
        EXPECT_EQ(gt_hex(r.f.get32(O + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(O + act::HEIGHT)), "00500000");
        EXPECT_EQ(r.f.get32(O + act::DEPTH), 0x00300000u);
        for (uint32_t z : {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT})
            EXPECT_EQ(r.f.get32(O + z), 0u);
        EXPECT_EQ(r.f.get32(O + act::MOTION_WORD), 32u);
        EXPECT_EQ(r.f.get16(O + act::COLOUR), 0x1850u);
        EXPECT_EQ(r.f.get16(O + 182), 32u);
        EXPECT_EQ(r.f.get8(O + act::KIND), 0u);
        EXPECT_EQ(r.f.get8(O + act::MOTION), 28u);
        EXPECT_EQ(r.f.get8(O + 108), 4u);
        EXPECT_EQ(r.f.get8(O + act::FACING), w.facing);
        EXPECT_EQ(r.f.get16(O + act::SCALE), 0x120u);
    }
}

}  // namespace
