// ST031.BIN's kind E's motion mode 37 (free flight), which ST031.BIN holds at the model's address and
// ST281.BIN 0x4E64 higher as its flyer's (one body for both): the speeds, the limits, the landing and
// the pad's actions. Each module's test names its module and shift; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_kind_e_flight_cases {

// Runs the free flight mode on one actor and checks a single frame of it. Each row builds a
// flight_rig, writes the speeds, position or pad words, enters the mode at 0x06099DA0 and compares
// the actor afterwards. The first table covers acceleration, braking and the position update and
// expects no calls; the second covers the limits, the landing and which one action the pad starts.
// The callees are stubbed, so an action shows as a recorded call and not by its effect.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t OBJ1 = 0x060D0000u, OBJ2 = 0x060D0400u;

// The allocator stub captures this, so a rig must stay where it was built; a copy or move would
// leave the stub reading the old object's list.
struct flight_rig {
    guest_fixture f;
    std::vector<uint32_t> allocs;
    explicit flight_rig(const stage_held_at &K) : f(K.m) {
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        // Hands out the queued records in order and answers 0 once the list is empty, which stands
        // for no free record.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = allocs.empty() ? 0 : allocs.front();
            if (!allocs.empty()) allocs.erase(allocs.begin());
        });
        // The possible actions and their helpers are stubbed under their own addresses. The
        // stage's routines go through K.at because they move with the module; those of GAME.BIN
        // and the kernel do not.
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, game::F_06063B00, game::F_0606FDA0, k0::F_060082B4, game::F_0606AA00,
              K.at(0x06099854u), K.at(0x060997A8u), K.at(0x06099758u), K.at(0x060997F8u), K.at(0x0609963Au)})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.fill(OBJ1, OBJ1 + 320, 0xEE);
        f.fill(OBJ2, OBJ2 + 320, 0xEE);
        // Three different nonzero positions, so an update applied to the wrong axis cannot give
        // the expected sums.
        f.put32(A + act::X, 0x00500000);
        f.put32(A + act::HEIGHT, 0xFFC00000);  // 64.0 up
        f.put32(A + act::DEPTH, 0x00C00000);
        f.put8(k0::STORY_EVENT, 0);
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
};

// Checks one frame of speed change on the three axes. A held direction changes the speed by 0x2000
// and an axis with none brakes by the same step. The floor is 0 and the actor 64.0 above it, so no
// landing interferes.
inline void speeds_accelerate_brake_and_snap(const stage_held_at &K) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t event;
        int32_t vx, vh, vd;  // before
        int32_t ax, ah, ad;  // after
        uint8_t facing_after;
    };
    // The snap to rest works on one side only. -0x1000 plus the step gives 0x1000, which is less
    // than a step and becomes 0, whereas 0x1000 minus the step gives -0x1000 and stays for another
    // frame. The limit of 0x40000 is tested before the step is added, so 0x3F000 still grows to
    // 0x41000.
    const int32_t S = 0x2000;
    // clang-format off
    const row rows[] = {
        {"at rest with nothing held: no motion", 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"-0x1000 snaps to rest in one run", 0, 0, -0x1000, -0x1000, -0x1000, 0, 0, 0, 0},
        {"0x1000 first goes to -0x1000", 0, 0, 0x1000, 0x1000, 0x1000, -0x1000, -0x1000, -0x1000, 0},
        {"braking a fast speed", 0, 0, 0x30000, -0x30000, 0x30000, 0x30000 - S, -0x30000 + S, 0x30000 - S, 0},
        {"0x40 accelerates to -X and faces 1", 0x0040, 0, 0, 0, 0, -S, 0, 0, 1},
        {"0x80 at the limit: no more", 0x0080, 0, 0x40000, 0, 0, 0x40000, 0, 0, 0},
        {"just under the limit: past it by up to 0x1FFF", 0x0080, 0, 0x3F000, 0, 0, 0x41000, 0, 0, 0},
        {"both X directions cancel and face 0", 0x00C0, 0, 0x100, 0, 0, 0x100, 0, 0, 0},
        {"up, down and the depths", 0x8010, 0, 0, 0, 0, 0, -S, -S, 0},
        {"0x20 and 0x0800", 0x0820, 0, 0, 0, 0, 0, S, S, 0},
        {"an event: down whatever is held", 0x8050, 1, 0, 0, 0, 0, S, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        flight_rig r(K);
        // With the event byte set, the held word is ignored and down is used instead: 0x8050 gives
        // no X or depth speed and leaves the facing at 0.
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put16(A + act::HELD, w.held);
        r.f.put32(A + act::VX, (uint32_t)w.vx);
        r.f.put32(A + act::VHEIGHT, (uint32_t)w.vh);
        r.f.put32(A + act::VDEPTH, (uint32_t)w.vd);
        r.run(K.at(0x06099DA0u));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VDEPTH)), gt_hex(w.ad));
        // The position moves by the new speed, not by the one the frame began with, so the speed
        // has to be updated first.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(0x00500000 + w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(0xFFC00000 + w.ah));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), gt_hex(0x00C00000 + w.ad));
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        EXPECT_TRUE(r.f.calls.empty());
    }
}

// Checks what follows the movement. The speeds start at 0, so a changed height or depth comes from
// a limit or the landing: a height of -512.0 is pulled back to -384.0, and depth is kept between
// -256.0 and 1024.0.
inline void limits_landing_and_the_pads_actions(const stage_held_at &K) {
    struct row {
        const char *name;
        int32_t height, depth, floor;
        uint16_t held, pressed, changed;
        uint8_t slot8, slot9;
        uint32_t call;  // the one callee (a model address of the stage or a GAME.BIN one), 0: none
        int32_t height_after, depth_after;
        uint8_t facing_after, slot8_after, slot9_after;
    };
    // clang-format off
    const row rows[] = {
        {"above the top: pulled back, still flying", (int32_t)0xFE000000, 0, 0, 0, 0, 0, 0, 0, 0, (int32_t)0xFE800000, 0, 0, 0, 0},
        {"the depth limits", 0, (int32_t)0xF0000000, 0x100000, 0, 0, 0, 0, 0, 0, 0, (int32_t)0xFF000000, 0, 0, 0},
        {"the far limit", 0, 0x05000000, 0x100000, 0, 0, 0, 0, 0, 0, 0, 0x04000000, 0, 0, 0},
        {"reaching the floor stands", 0x00100000, 0, 0x00100000, 0, 1, 0x1000, 1, 0, 0x0606AA00u, 0x00100000, 0, 0, 1, 0},
        {"below the floor lands on it", 0x00200000, 0, 0x00100000, 0, 0, 0, 0, 0, 0x0606AA00u, 0x00100000, 0, 0, 0, 0},
        {"slot 8: the charged shot facing 0", 0, 0, 0x100000, 0, 1, 0x1000, 1, 1, 0x06099854u, 0, 0, 0, 0, 1},
        {"slot 9: facing 1", 0, 0, 0x100000, 0, 1, 0x1000, 0, 1, 0x06099854u, 0, 0, 1, 0, 0},
        {"0x1000 with neither: the beam", 0, 0, 0x100000, 0x0040, 1, 0x1000, 0, 0, 0x060997A8u, 0, 0, 1, 0, 0},
        {"a completed slot without 0x1000 waits", 0, 0, 0x100000, 0, 1, 0, 1, 0, 0x06099758u, 0, 0, 0, 1, 0},
        {"button 1 with two directions: the short beam", 0, 0, 0x100000, 0x00C0, 1, 0, 0, 0, 0x06099758u, 0, 0, 0, 0, 0},
        {"button 4: the paired release", 0, 0, 0x100000, 0, 4, 0, 0, 0, 0x060997F8u, 0, 0, 0, 0, 0},
        {"nothing pressed", 0, 0, 0x100000, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        flight_rig r(K);
        r.f.put32(A + act::HEIGHT, (uint32_t)w.height);
        r.f.put32(A + act::DEPTH, (uint32_t)w.depth);
        r.f.put32(A + act::FLOOR, (uint32_t)w.floor);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::CHANGED, w.changed);
        // The same two bytes that the distance keeping step fills, there together with 0x1000 in
        // the changed word.
        r.f.put8(A + 322, w.slot8);
        r.f.put8(A + 326, w.slot9);
        r.run(K.at(0x06099DA0u));
        // At most one action may start in a frame. The check stops the row on a mismatch because
        // calls[0] is read next.
        ASSERT_EQ(r.f.calls.size(), w.call ? 1u : 0u);
        if (w.call) {
            // Stage routines are listed by model address and need the module's shift; lower
            // addresses belong to GAME.BIN and are compared as they stand.
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.call >= 0x06098000u ? K.at(w.call) : w.call));
        }
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), gt_hex(w.depth_after));
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(r.f.get8(A + 322), w.slot8_after);
        EXPECT_EQ(r.f.get8(A + 326), w.slot9_after);
    }
}

}  // namespace stage_kind_e_flight_cases
