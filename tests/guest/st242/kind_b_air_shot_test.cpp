// Kind B's air shot: the flight with gravity, the air jump, the projectile at its random angle with its
// muzzle flash, the landing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "harness/guest_fixture.h"

namespace {

// Each row runs one tick of the air shot on an actor A, with O as the block the allocator hands
// out and Q as the request record for the flash. Movement is checked in every row, since the stubs
// for the jump and the landing change no fields. Which branch ran is read from the recorded calls,
// and a shot is then checked through the fields of O and Q.
constexpr uint32_t A = 0x060C1000u, O = 0x060C1400u, Q = game::SPAWN_REQUEST;

std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

TEST(St242KindBAirShot, Ticks) {
    struct row {
        const char *name;
        uint8_t frame, jumps, facing;
        uint16_t timer, pressed;
        uint32_t object;
        int32_t height;  // before the tick (floor 0x00500000)
        bool shot, jumped, landed;
    };
    // The jump needs both the 0x0010 bit and a non-zero air jump count, so one row has the bit
    // without the count. With no free block the whole shot is dropped, its flash and the call to
    // 060082B4 included.
    const row rows[] = {
        {"flying: X by the speed, gravity", 0, 0, 0, 0, 0, O, 0x00300000, false, false, false},
        {"facing 1 flies back", 0, 0, 1, 0, 0, O, 0x00300000, false, false, false},
        {"the jump bit with air jumps left", 0, 1, 0, 0, 0x0010, O, 0x00300000, false, true, false},
        {"the jump bit without", 0, 0, 0, 0, 0x0010, O, 0x00300000, false, false, false},
        {"frame 1's first tick: the shot", 1, 0, 0, 0, 0, O, 0x00300000, true, false, false},
        {"frame 1's first tick, no free block", 1, 0, 0, 0, 0, 0, 0x00300000, false, false, false},
        {"reaching the floor: the landing", 0, 0, 0, 0, 0, O, 0x004FF000, false, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st242_module);
        for (uint32_t s : {game::F_0606ABD6, game::F_0606ACC0, k0::F_060094F4, game::F_0606CCFC,
                           game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
                           game::F_0606F434, k0::F_060082B4, game::F_06077FFC})
            f.stub(s);
        // The bits above the low six are set on purpose: 0xC5 & 0x3F is 5, and 0x140 + 5 is 0x145.
        // Without the mask the angle would be a different one.
        f.stub_ret(k0::F_06012336, 0xFFFFFFC5u);  // low six bits 5: angle 0x145
        // Sine and cosine answer only for angle 0x145 and give 0 otherwise, so a wrong angle shows
        // up as a zero speed.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0x145 ? 0x0F00u : 0; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0x145 ? 0xFFFFFA00u : 0; });
        f.stub_ret(k0::F_06009478, w.object);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 320, 0);
        // The request is filled with 0xEE to show which fields the shot leaves as they were.
        f.fill(Q, Q + 56, 0xEE);
        f.put32(A + act::X, 0x00400000);
        f.put32(A + act::HEIGHT, (uint32_t)w.height);
        f.put32(A + act::FLOOR, 0x00500000);
        f.put32(A + act::VX, 0x00020000);
        f.put32(A + act::VHEIGHT, 0x00000800);
        f.put32(A + act::AHEIGHT, 0x00000800);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put8(A + act::FRAME, w.frame);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::AIR_JUMPS, w.jumps);
        f.put16(A + act::PRESSED, w.pressed);
        f.c.r[4] = A;
        f.run(0x0609EC58);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), w.facing ? "003E0000" : "00420000");
        // Gravity is added before the move: 0x800 + 0x800 is 0x1000, and the height changes by
        // this new speed in the same tick. From 0x004FF000 that just reaches the floor.
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), "00001000");
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex((uint32_t)w.height + 0x1000));
        const auto calls = called(f);
        // Returns a count, so the checks below also fail on a second call.
        auto has = [&calls](uint32_t a) { return std::count(calls.begin(), calls.end(), a); };
        EXPECT_EQ(has(game::F_0606ABD6), w.jumped ? 1 : 0);
        EXPECT_EQ(has(game::F_0606ACC0), w.landed ? 1 : 0);
        EXPECT_EQ(has(k0::F_060082B4), w.shot ? 1 : 0);
        EXPECT_EQ(has(game::F_06077FFC), w.shot ? 1 : 0);
        if (w.shot) {
            EXPECT_EQ(gt_hex(f.get32(O + act::VX)), gt_hex(0x0F00u * 32)) << "sine x 32";
            // The stubbed cosine is -0x600, so its negation times 32 is +0xC000, or 0.75
            // downwards.
            EXPECT_EQ(gt_hex(f.get32(O + act::VHEIGHT)), gt_hex(0x600u * 32)) << "minus cosine x 32";
            EXPECT_EQ(gt_hex(f.get32(O + obj::X)), "00620000") << "32.0 ahead of the moved X";
            // 32.0 above the actor's moved height: 0x00301000 - 0x00200000 is 0x00101000.
            EXPECT_EQ(gt_hex(f.get32(O + obj::HEIGHT)), gt_hex((uint32_t)w.height + 0x1000 - 0x00200000));
            EXPECT_EQ(f.get8(O + act::ACTION), 7u);
            EXPECT_EQ(f.get8(O + act::MOTION), 4u);
            EXPECT_EQ(f.get16(O + 182), 64u);
            // One more than the actor's bias of 9.
            EXPECT_EQ(f.get16(O + obj::DEPTH_BIAS), 10u);
            EXPECT_EQ(f.get16(Q + 50), 0x1840u);
            EXPECT_EQ(f.get8(Q + 52), 16u);
            // The flash starts at the same X as the projectile.
            EXPECT_EQ(gt_hex(f.get32(Q + 4)), "00620000");
            EXPECT_EQ(f.get16(Q + 40), 0xEEEEu) << "kept";
        }
    }
}

}  // namespace
