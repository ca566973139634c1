// The stage fighter kind's airborne attack (motion mode 27): the arc, the sprite on the first sub-step of
// frames 1 to 4, the landing.
#include <gtest/gtest.h>

#include "guest/st121/st121.h"
#include "runtime_stubs.h"

namespace {

// Runs the routine at 0x0609A282 for a single sub-step on a hand-built actor at A. It moves the
// actor, fills the spawn request at D, perhaps passes that request to the sprite routine, and
// finally tests the floor. The sprite and landing routines are stubs, so the test sees the request
// as it was handed over and whether landing was called. The rows vary frame, sub-step, facing and
// height around these decisions.
constexpr uint32_t A = 0x060C1000u, D = game::SPAWN_REQUEST;

TEST(St121FighterAir, ArcSpriteAndLanding) {
    struct row {
        const char *name;
        uint8_t facing, frame;
        uint16_t timer;
        uint32_t height, vh, ah;
        bool sprite, lands;
        uint32_t x_after, sprite_x;
    } rows[] = {
        {"frame 1, first sub-step, facing right", 0, 1, 0, 0x00400000, 0x00010000, 0x00008000, true, false,
         0x01020000, 0x01420000},
        {"facing left", 1, 4, 0, 0x00400000, 0x00010000, 0x00008000, true, false, 0x00FE0000, 0x00BE0000},
        {"frame 0: no sprite", 0, 0, 0, 0x00400000, 0x00010000, 0x00008000, false, false, 0x01020000, 0},
        {"frame 5: no sprite", 0, 5, 0, 0x00400000, 0x00010000, 0x00008000, false, false, 0x01020000, 0},
        {"a later sub-step: no sprite", 0, 2, 3, 0x00400000, 0x00010000, 0x00008000, false, false, 0x01020000,
         0},
        {"reaching the floor: the sprite, then the landing", 0, 2, 0, 0x009F0000, 0x00008000, 0x00008000,
         true, true, 0x01020000, 0x01420000},
        {"already below the floor lands at once", 0, 0, 0, 0x00B00000, 0, 0, false, true, 0x01020000, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st121_module};
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::FRAME, w.frame);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::VX, 0x00020000);
        f.put32(A + act::HEIGHT, w.height);
        f.put32(A + act::VHEIGHT, w.vh);
        f.put32(A + act::AHEIGHT, w.ah);
        f.put32(A + act::FLOOR, 0x00A00000);
        f.put32(A + act::DEPTH, 0x00600000);
        // The two scales differ to show which axis uses which: 32 pixels ahead become 64 at 0x200,
        // giving 0x01020000 + 0x00400000, while 32 pixels up stay 32 at 0x100.
        f.put16(A + act::SCALE_X, 0x200);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::SCALE, 0x180);
        f.put16(A + act::COLOUR, 0x0024);
        f.put16(A + act::DEPTH_BIAS, 7);
        // The fill makes fields the routine leaves alone recognisable, as the check of byte 54
        // relies on.
        f.fill(D, D + 56, 0xEE);
        uint32_t sx = 0, sh = 0;
        // The position is read inside the stub, at the moment of the call, so a later write to the
        // request could not hide a wrong one.
        f.stub(st121::F_0609B51C, [&](sh2_ctx &c) {
            sx = f.get32(c.r[4] + 4);
            sh = f.get32(c.r[4] + 8);
            c.r[0] = 0;
        });
        f.stub(game::F_0606ACC0);
        f.c.r[4] = A;
        f.run(0x0609A282);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x_after));
        // Adding the acceleration first matters: from 0x00400000 with speed 0x00010000 and
        // acceleration 0x00008000 the height becomes 0x00418000, not 0x00410000.
        EXPECT_EQ(f.get32(A + act::VHEIGHT), w.vh + w.ah) << "the speed before the height";
        EXPECT_EQ(f.get32(A + act::HEIGHT), w.height + w.vh + w.ah);
        EXPECT_EQ(st121_calls_to(f, st121::F_0609B51C).size(), w.sprite ? 1u : 0u);
        if (w.sprite) {
            EXPECT_EQ(gt_hex(sx), gt_hex(w.sprite_x)) << "32 pixels ahead by the X scale";
            EXPECT_EQ(gt_hex(sh), gt_hex(f.get32(A + act::HEIGHT) - 0x00200000u)) << "32 pixels up";
            EXPECT_EQ(f.get16(D + 44), 0x140u);
        }
        // The actor's colour 0x0024 combined with 0x1800. This and the following fields are
        // checked without a sprite too, so the request is filled before that choice.
        EXPECT_EQ(f.get16(D + 50), 0x1824u);
        EXPECT_EQ(f.get8(D + 52), 0xFFu);
        EXPECT_EQ(f.get16(D + 42), 0x180u);
        EXPECT_EQ(f.get32(D + 12), 0x00600000u);
        EXPECT_EQ(f.get32(D + 28), 0u);
        EXPECT_EQ(f.get8(D + 54), 0xEEu) << "not written";
        const auto landed = st121_calls_to(f, game::F_0606ACC0);
        ASSERT_EQ(landed.size(), w.lands ? 1u : 0u);
        if (w.lands) {
            // PR still holds the test's sentinel, so the landing routine returns straight to the
            // caller and nothing in this routine runs after it.
            EXPECT_EQ(gt_hex(landed[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        }
    }
}

}  // namespace
