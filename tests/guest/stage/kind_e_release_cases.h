// ST031.BIN's kind E's motion mode 35 (the paired release), which ST031.BIN holds at the model's address
// and ST281.BIN 0x4E64 higher as its flyer's two-phase burst (one body for both). Each module's test
// names its module and shift; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_kind_e_release_cases {

// Filters the log by address and keeps call order, which lets the cases count calls to one helper
// and read the registers of a given one.
inline std::vector<call_rec> ke_release_calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t OBJ1 = 0x060D0000u, OBJ2 = 0x060D0400u;

// Sets up an actor at a chosen step and timer of mode 35. Two stubs hold a pointer to the rig, so
// it must not be moved after construction.
struct release_rig {
    guest_fixture f;
    uint32_t head;
    std::vector<uint32_t> allocs;
    std::vector<uint32_t> spawned_x;  // +4 of the description at each small object's spawn
    // The entry is shifted once here and kept in head, so run needs no address.
    release_rig(const stage_held_at &K, uint8_t step, uint16_t timer) : f(K.m), head(K.at(0x0609A4C4u)) {
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = allocs.empty() ? 0 : allocs.front();
            if (!allocs.empty()) allocs.erase(allocs.begin());
        });
        // The last address lies in the module itself and goes through K.at; the game and kernel
        // ones are the same for both modules and do not.
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, game::F_06063B00, k0::F_060082B4, K.at(0x0609963Au)})
            f.stub(a);
        // Both small objects are described in the same request block, so the second overwrites the
        // first. The X is saved at each call because after the run only the last one is left.
        f.stub(game::F_060780CA, [this](sh2_ctx &c) { spawned_x.push_back(f.get32(c.r[4] + 4)); });
        f.fill(A, A + 440, 0);
        f.fill(OBJ1, OBJ1 + 320, 0xEE);
        f.fill(OBJ2, OBJ2 + 320, 0xEE);
        f.put8(A + act::FRAME, step);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put32(A + act::X, 0x00500000);
        // -64.0, off the floor, which is 0 in the zeroed record; the last case below puts the
        // actor on it.
        f.put32(A + act::HEIGHT, 0xFFC00000);
        f.put32(A + act::DEPTH, 0x00C00000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 2);
    }
    void run() {
        f.c.r[4] = A;
        f.run(head);
    }
};

// Step 2 calls F_06063B00 once on each tick tried, but makes small objects on ticks 0 and 4 and
// not on tick 1.
inline void step_two_colours_and_small_objects(const stage_held_at &K) {
    for (const auto &[timer, objects] : {std::pair{0, true}, std::pair{1, false}, std::pair{4, true}}) {
        SCOPED_TRACE(timer);
        release_rig r(K, 2, (uint16_t)timer);
        r.run();
        ASSERT_EQ(ke_release_calls_to(r.f, game::F_06063B00).size(), 1u);
        if (!objects) {
            EXPECT_TRUE(r.spawned_x.empty());
            continue;
        }
        // From X 80.0: 80.0 - 88.0 = -8.0 (0xFFF8), then 80.0 + 64.0 = 144.0 (0x0090). The vector
        // comparison checks the order as well as the values.
        EXPECT_EQ(r.spawned_x, (std::vector<uint32_t>{0xFFF80000u, 0x00900000u}))
            << "P1 88.0 behind facing 0 first, then P2 64.0 ahead";
        // Read after the run, so these fields are those of the second request. The height is
        // -192.0, 128.0 less than the actor's -64.0, and +46 is the actor's depth bias 2 plus 1.
        const uint32_t s = game::SPAWN_REQUEST;
        EXPECT_EQ(gt_hex(r.f.get32(s + 8)), "FF400000");
        EXPECT_EQ(r.f.get8(s + 52), 11u);
        EXPECT_EQ(r.f.get16(s + 50), 0x1850u);
        EXPECT_EQ(r.f.get16(s + 46), 3u);
    }
}

// Step 3 releases its pair on the first tick, in the reverse order of step 2: the one 64.0 ahead
// takes the first record and the one 88.0 behind the second. With facing 1 they land at 80.0 -
// 64.0 = 16.0 and 80.0 + 88.0 = 168.0.
inline void step_three_releases_two_missiles(const stage_held_at &K) {
    struct row {
        const char *name;
        std::vector<uint32_t> allocs;
        uint8_t facing;
        uint32_t x1, x2;  // X of OBJ1 and OBJ2 (0: untouched)
        // Calls to F_0606F434, one for each record obtained.
        size_t stats;
    };
    const row rows[] = {
        {"both: P2 first", {OBJ1, OBJ2}, 0, 0x00900000, 0xFFF80000, 2},
        {"facing 1", {OBJ1, OBJ2}, 1, 0x00100000, 0x00A80000, 2},
        {"the first fails, the second is tried", {0, OBJ2}, 0, 0, 0xFFF80000, 1},
        {"none free: only the sound", {}, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        release_rig r(K, 3, 0);
        r.allocs = w.allocs;
        r.f.put8(A + act::FACING, w.facing);
        r.run();
        // The sound is played once for the pair, even when no record was free.
        const auto sound = ke_release_calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(sound.size(), 1u);
        EXPECT_EQ(sound[0].r[4], 32u);
        EXPECT_EQ(ke_release_calls_to(r.f, k0::F_06009478).size(), 2u);
        for (const auto &[o, x] : {std::pair{OBJ1, w.x1}, std::pair{OBJ2, w.x2}}) {
            if (x == 0) {
                EXPECT_EQ(r.f.get32(o + act::X), 0xEEEEEEEEu);
                continue;
            }
            EXPECT_EQ(gt_hex(r.f.get32(o + act::X)), gt_hex(x));
            // The actor is at -64.0, so a plain copy of its height would fail here.
            EXPECT_EQ(r.f.get32(o + act::HEIGHT), 0u);
            EXPECT_EQ(gt_hex(r.f.get32(o + act::DEPTH)), "00C00000");
            EXPECT_EQ(r.f.get16(o + act::COLOUR), 0x1850u);
            EXPECT_EQ(r.f.get16(o + act::MODE_TIMER), 32u);
            // The background would read 0xEEEE and the clears are stubbed, so this 0 has to be
            // written by the release.
            EXPECT_EQ(r.f.get16(o + 176), 0u);
            EXPECT_EQ(gt_hex(r.f.get32(o + 8)), gt_hex(A));
        }
        EXPECT_EQ(ke_release_calls_to(r.f, game::F_0606F434).size(), w.stats);
        const auto alloc = ke_release_calls_to(r.f, k0::F_06009478);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_0607D306));
    }
    // Later frames of step 3 and step 1 do nothing; the animation's end flies even on the floor.
    for (const auto &[step, timer] : {std::pair{3, 1}, std::pair{1, 0}}) {
        // Step 3 past its first tick, and step 1 on its first tick.
        release_rig n(K, (uint8_t)step, (uint16_t)timer);
        n.run();
        EXPECT_TRUE(n.f.calls.empty());
    }
    release_rig e(K, 3, 0);
    // Step 3 with timer 0 would release, but the end flag takes over: one call in all, with no
    // sound and no allocation.
    e.f.put8(A + act::ANIM_END, 1);
    e.f.put32(A + act::HEIGHT, 0);
    e.run();
    ASSERT_EQ(e.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(e.f.calls[0].addr), gt_hex(K.at(0x0609963Au)));
}

}  // namespace stage_kind_e_release_cases
