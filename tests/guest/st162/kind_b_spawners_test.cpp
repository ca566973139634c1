// Kind B's spawners: mode 28's two growing objects, mode 33's homing shot and flash, mode 35's head.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st162/module.h"
#include "guest/st162/st162.h"
#include "harness/guest_fixture.h"

namespace {

// Drives the spawning routines with an allocator whose answers the test chooses, then checks the
// spawned records field by field. spawn_rig prepares one actor and up to two object records; a
// case gives it the list of addresses to hand out, its run method writes frame, timer and facing
// and enters the routine, and count tells how often a stubbed service was reached. Fields that run
// does not write, such as the end flag, are set on the fixture before the call and survive it.
constexpr uint32_t A = 0x060C1000u, O1 = 0x060C2000u, O2 = 0x060C2400u;

// The allocator stub captures `this` and advances `next`, so a rig has to stay where it was built:
// a copied or moved one would leave the stub using the old object.
struct spawn_rig {
    guest_fixture f{&st162_module};
    std::vector<uint32_t> objects;
    size_t next = 0;
    explicit spawn_rig(std::vector<uint32_t> objs) : objects(std::move(objs)) {
        f.fill(A, A + 440, 0);
        f.fill(O1, O1 + 320, 0xEE);
        f.fill(O2, O2 + 320, 0xEE);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00300000);
        for (uint32_t s : {act::SCALE, act::SCALE_X, act::SCALE_Y}) f.put16(A + s, 0x100);
        f.put16(A + act::DEPTH_BIAS, 0x20);
        f.stub_ret(k0::F_060094F4, 3);
        // Each request uses up one list entry, a 0 included, so {0, O2} fails the first request
        // and serves the second. Past the end of the list the answer is 0 too.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = next < objects.size() ? objects[next++] : 0; });
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, k0::F_060082B4, game::F_06077FFC, game::F_0606AA00, game::F_0606AA36})
            f.stub(a);
    }
    void run(uint32_t entry, uint8_t frame, int16_t timer = 0, uint8_t facing = 0) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        f.put8(A + act::FACING, facing);
        f.c.r[4] = A;
        f.run(entry);
    }
    size_t count(uint32_t a) const {
        size_t n = 0;
        for (const call_rec &c : f.calls) n += c.addr == a;
        return n;
    }
};

TEST(St162KindBSpawners, GrowingObjects) {
    struct row {
        const char *name;
        std::vector<uint32_t> objects;
        uint8_t frame;
        int16_t timer;
        size_t made;
    };
    // The two allocations are independent: a failure of the first must not stop the second, which
    // is why {0, O2} still makes one object.
    const row rows[] = {
        {"both", {O1, O2}, 2, 0, 2},
        {"a full table for the first: the rear one only", {0, O2}, 2, 0, 1},
        {"one free run: the front one only", {O1, 0}, 2, 0, 1},
        {"a later tick", {O1, O2}, 2, 1, 0},
        {"another frame", {O1, O2}, 1, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spawn_rig r(w.objects);
        r.run(0x0609BA44u, w.frame, w.timer);
        // This service is reached once for each object set up, so its call count serves as the
        // number of objects made.
        EXPECT_EQ(r.count(game::F_0606CDB8), w.made);
        // The position and speed checks below need both records, so rows with one object or none
        // stop at the count.
        if (w.made != 2) continue;
        // Facing 0: the front one 32.0 toward greater X at 4.0, the rear one behind at -4.0.
        EXPECT_EQ(gt_hex(r.f.get32(O1 + act::X)), "01200000");
        EXPECT_EQ(gt_hex(r.f.get32(O2 + act::X)), "00E00000");
        EXPECT_EQ(gt_hex(r.f.get32(O1 + act::VX)), "00040000");
        EXPECT_EQ(gt_hex(r.f.get32(O2 + act::VX)), "FFFC0000");
        for (uint32_t o : {O1, O2}) {
            EXPECT_EQ(gt_hex(r.f.get32(o + act::HEIGHT)), "00500000");
            EXPECT_EQ(r.f.get32(o + act::DEPTH), 0x00300000u);
            for (uint32_t z : {act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT})
                EXPECT_EQ(r.f.get32(o + z), 0u);
            EXPECT_EQ(r.f.get32(o + act::MOTION_WORD), 32u);
            EXPECT_EQ(r.f.get16(o + 182), 32u);
            EXPECT_EQ(r.f.get8(o + act::KIND), 0u);
            EXPECT_EQ(r.f.get8(o + act::MOTION), 28u);
            EXPECT_EQ(r.f.get8(o + 108), 4u);
            EXPECT_EQ(r.f.get16(o + act::COLOUR), 0x1850u);
            EXPECT_EQ(r.f.get16(o + act::SCALE), 0x100u);
            EXPECT_EQ(r.f.get8(o + act::ACTION), 0xEEu) << "the animation byte kept";
        }
    }
    // Frame 2 with timer 0 would spawn as in the first row, and both records are on offer, so the
    // absence of any allocation comes from the end flag alone.
    spawn_rig e({O1, O2});
    e.f.put8(A + act::ANIM_END, 1);
    e.run(0x0609BA44u, 2);
    EXPECT_EQ(e.count(game::F_0606AA00), 1u);
    EXPECT_EQ(e.count(k0::F_06009478), 0u) << "the end wins over the trigger";
}

TEST(St162KindBSpawners, HomingShotAndFlash) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        spawn_rig r({O1});
        r.run(0x0609C08Au, 1, 0, facing);
        EXPECT_EQ(r.f.get8(O1 + act::KIND), 1u);
        EXPECT_EQ(r.f.get8(O1 + act::ACTION), 7u);
        EXPECT_EQ(r.f.get8(O1 + act::MOTION), 5u);
        // The shot starts 36.0 ahead, 0x01000000 plus or minus 0x00240000, and its height is the
        // actor's less 50.0: 0x00800000 - 0x00320000 = 0x004E0000.
        EXPECT_EQ(gt_hex(r.f.get32(O1 + act::X)), facing ? "00DC0000" : "01240000");
        EXPECT_EQ(gt_hex(r.f.get32(O1 + act::HEIGHT)), "004E0000");
        EXPECT_EQ(gt_hex(r.f.get32(O1 + act::VX)), facing ? "FFFC0000" : "00040000");
        // 0x8000 is 0.5 in 16.16; the same value must be in all three words whatever the facing.
        for (uint32_t h : {act::MOTION_WORD, act::AHEIGHT, act::AX}) EXPECT_EQ(r.f.get32(O1 + h), 0x8000u);
        // One more than the actor's 0x20; the flash request below carries the shot's value, 0x21,
        // not the actor's.
        EXPECT_EQ(r.f.get16(O1 + act::DEPTH_BIAS), 0x21u);
        EXPECT_EQ(r.f.get16(O1 + 182), 64u);
        // The word at +8 links the shot back to the actor that fired it.
        EXPECT_EQ(r.f.get32(O1 + 8), A);
        ASSERT_EQ(r.count(k0::F_060082B4), 1u);
        // The flash has to be the very last call, because it is reached by a jump and nothing of
        // the routine runs after it.
        const auto &flash = r.f.calls.back();
        EXPECT_EQ(flash.addr, game::F_06077FFC);
        EXPECT_EQ(flash.r[4], game::SPAWN_REQUEST);
        EXPECT_EQ(gt_hex(flash.pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
        EXPECT_EQ(r.f.get32(game::SPAWN_REQUEST + 4), r.f.get32(O1 + act::X));
        EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 50), 0x1840u);
        EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 46), 0x21u);
        EXPECT_EQ(r.f.get8(game::SPAWN_REQUEST + 52), 16u);
    }
    // Without an object the routine must leave out the sound and the flash as well.
    spawn_rig full({0});
    full.run(0x0609C08Au, 1);
    EXPECT_EQ(full.count(k0::F_060082B4), 0u);
    EXPECT_EQ(full.count(game::F_06077FFC), 0u);
}

// Mode 35, the held body: at the end of the animation on to action 18 by a jump (its object's cases run
// in kind_b_launch_cases_test.cpp).
TEST(St162KindBSpawners, ModeThirtyFiveEnd) {
    spawn_rig e({O1});
    e.f.put8(A + act::ANIM_END, 1);
    e.run(0x0609C3B2u, 2);
    ASSERT_EQ(e.count(game::F_0606AA36), 1u);
    EXPECT_EQ(gt_hex(e.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
}

}  // namespace
