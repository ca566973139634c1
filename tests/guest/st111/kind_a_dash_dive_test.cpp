// The first stage kind's dash and dive: the dash window by action and frame, the box and the after-image,
// the dive's bounce, line and landing, the end test; then the two entries inside them.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st111/module.h"
#include "guest/st111/st111.h"
#include "harness/guest_fixture.h"

namespace {

// Steps two guest move routines through one frame each and compares the calls, the position and
// the request records they fill. actor() writes a common starting state, loads R4 and stubs the
// routines called, and the rows then change the fields that matter to them. The dash and the dive
// share the spawn request, so its fields are read after the run to see what was asked for. The
// last test jumps into both routines with a hand-built frame and registers that differ from the
// actor's fields.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t BOX = game::F_0606E0E0, TRAIL = game::F_060782CC, PUFFS = game::F_0607862C,
                   RESET = game::F_0606C5F0, STAND = game::F_0606AA00;

// Positions and speeds are 16.16: X 64.0, height 16.0, floor 32.0 and depth 48.0. Heights grow
// downward, so the +8.0 at +140 carries the actor toward the floor.
void actor(guest_fixture &f, uint8_t action, uint8_t frame) {
    f.fill(A, A + 440, 0);
    f.put8(A + act::ACTION, action);
    f.put8(A + act::FRAME, frame);
    f.put32(A + act::X, 0x00400000);
    f.put32(A + act::HEIGHT, 0x00100000);
    f.put32(A + act::POS, 0x00200000);  // the floor
    f.put32(A + act::DEPTH, 0x00300000);
    f.put32(A + act::VX, 0x00020000);
    f.put32(A + 140, 0x00080000);
    f.put16(A + act::SCALE, 0x120);
    f.put16(A + 160, 0x0005);
    // Bias 7 is matched by an 8 in the after-image's request, one step beyond the actor's own.
    f.put16(A + act::DEPTH_BIAS, 7);
    for (uint32_t a : {BOX, TRAIL, PUFFS, RESET, STAND}) f.stub(a);
    f.c.r[4] = A;
}
// No call is filtered out, so the lists in the rows must name each one in order.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

// The window is tested at its edges: action 218 moves in frames 3 and 8 but not in 2 or 9, and 219
// still moves in frame 20 but not in 21. The after-image also needs the frame timer at 0, so timer
// 2 leaves the box alone. Facing 1 reverses the step: 64.0 - 2.0 is 0x003E0000.
TEST(St111KindADashDive, DashWindow) {
    struct row {
        const char *name;
        uint8_t action, frame, end;
        uint16_t timer;
        uint8_t facing;
        std::vector<uint32_t> calls;
        uint32_t x;
    };
    // clang-format off
    const row rows[] = {
        {"218 frame 2: closed", 218, 2, 0, 0, 0, {}, 0x00400000},
        {"218 frame 3: open, an after-image", 218, 3, 0, 0, 0, {BOX, TRAIL}, 0x00420000},
        {"218 frame 8, mid-frame: the box only", 218, 8, 0, 2, 0, {BOX}, 0x00420000},
        {"218 frame 9: closed", 218, 9, 0, 0, 0, {}, 0x00400000},
        {"219 frame 20, facing 1", 219, 20, 0, 0, 1, {BOX, TRAIL}, 0x003E0000},
        {"219 frame 21: closed", 219, 21, 0, 0, 0, {}, 0x00400000},
        {"another action", 217, 5, 0, 0, 0, {}, 0x00400000},
        {"the end flag wins", 218, 5, 1, 0, 0, {STAND}, 0x00400000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        actor(f, w.action, w.frame);
        f.put8(A + 88, w.end);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put8(A + act::FACING, w.facing);
        f.run(0x0609AB2A);
        EXPECT_EQ(addrs(f), w.calls);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x));
        for (const call_rec &r : f.calls) {
            // TRAIL takes the address of the filled request in R4, while the other routines take
            // the actor.
            EXPECT_EQ(gt_hex(r.r[4]), gt_hex(r.addr == TRAIL ? game::SPAWN_REQUEST : A));
            if (r.addr == BOX) {
                EXPECT_EQ(gt_hex(r.r[5]), gt_hex(game::BOX_REQUEST));
            }
        }
        // Two calls mean the box and the after-image, the one case in which the spawn request is
        // filled.
        if (w.calls.size() == 2) {
            const uint32_t q = game::SPAWN_REQUEST;
            // The request carries the X after this frame's step, so the move has to come before
            // the request is filled.
            EXPECT_EQ(gt_hex(f.get32(q + 4)), gt_hex(w.x));
            EXPECT_EQ(gt_hex(f.get32(q + 12)), "00300000");
            EXPECT_EQ(f.get16(q + 42), 0x120u);
            EXPECT_EQ(f.get16(q + 48), 8u);
            EXPECT_EQ(f.get8(q + 52), w.action);
            EXPECT_EQ(f.get8(q + 53), w.frame);
            EXPECT_EQ(f.get8(q + 54), 59u);
            // Combines 0x1800 with the 0x0005 that actor() put at +160.
            EXPECT_EQ(f.get16(q + 50), 0x1805u);
            EXPECT_EQ(f.get16(q + 46), 6u);
            EXPECT_EQ(gt_hex(f.get32(q + 0)), gt_hex(A));
            EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 220u);
            // As a signed halfword 0xFFF0 is -16.
            EXPECT_EQ(f.get16(game::BOX_REQUEST + 8), 0xFFF0u);
            EXPECT_EQ(f.get16(game::BOX_REQUEST + 18), 32u);
        }
    }
}

// The landing test includes equality: 16.0 + 8.0 stays in the air, 24.0 + 8.0 meets the floor at
// 32.0 and lands, and 28.0 + 8.0 = 36.0 is pulled back to 32.0. The end test comes after the
// landing, so both can happen in one frame. A contact leaves before either, with X and height
// unmoved and no STAND although the end flag is set.
TEST(St111KindADashDive, Dive) {
    struct row {
        const char *name;
        uint8_t frame, contact, end;
        uint32_t height;
        std::vector<uint32_t> calls;
        uint8_t action, frame_after;
        uint32_t x, height_after;
    };
    // clang-format off
    const row rows[] = {
        {"frame 0: only the end test", 0, 0, 0, 0x00100000, {}, 222, 0, 0x00400000, 0x00100000},
        {"frame 0 at its end: standing", 0, 0, 1, 0x00100000, {STAND}, 222, 0, 0x00400000, 0x00100000},
        {"frame 1 in the air", 1, 0, 0, 0x00100000, {}, 222, 1, 0x00420000, 0x00180000},
        {"frame 1 reaching the floor exactly", 1, 0, 0, 0x00180000, {PUFFS}, 222, 2, 0x00420000, 0x00200000},
        {"frame 1 past the floor, then its end", 1, 0, 1, 0x001C0000, {PUFFS, STAND}, 222, 2, 0x00420000, 0x00200000},
        {"a contact: the bounce before moving", 1, 4, 1, 0x00200000, {RESET}, 224, 1, 0x00400000, 0x00200000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        actor(f, 222, w.frame);
        f.put8(A + 284, w.contact);
        f.put8(A + 88, w.end);
        f.put32(A + act::HEIGHT, w.height);
        // Nonzero beforehand, so that the landing's reset of the timer to 0 can be seen.
        f.put16(A + act::FRAME_TIMER, 5);
        f.run(0x0609AC7C);
        EXPECT_EQ(addrs(f), w.calls);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::FRAME), w.frame_after);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        if (w.frame_after == 2) {
            EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 0u);
            // The puffs are placed at the corrected height, so the pull back to the floor comes
            // before the request is filled.
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 8)), "00200000");
            EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 46), 7u);
        }
        if (w.action == 224) {
            EXPECT_EQ(f.get8(A + act::MOTION), 5u);
            EXPECT_EQ(gt_hex(f.get32(A + 136)), "00028000");
            // This is -4.0, and since heights grow downward it throws the actor up; the other two
            // words are 2.5 and 0.25.
            EXPECT_EQ(gt_hex(f.get32(A + 140)), "FFFC0000");
            EXPECT_EQ(gt_hex(f.get32(A + 152)), "00004000");
        }
    }
}

// 0609AC00 takes the depth from R3 and the word +48 from R2; 0609AD0C clears the word at R14 + R0.
TEST(St111KindADashDive, EntriesInside) {
    for (const uint32_t entry : {0x0609AC00u, 0x0609AD0Cu}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f{&st111_module};
        actor(f, 218, 4);
        // A pattern at +200, so that the store of R13's 0 through R14 + R0 is visible.
        f.put16(A + 200, 0x7777);
        f.put8(A + 88, 1);
        f.push_arg(0xA5A5000Eu);
        f.push_arg(0xA5A5000Du);
        // Pushed last, this is the slot that PR is popped from, so the mark must turn up as PR in
        // the tail call.
        f.push_arg(0xA5A50001u);
        const uint32_t top = f.c.r[15] + 12;
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[4] = game::SPAWN_REQUEST;
        // Both values differ from what the actor would give, depth 0x00300000 and word 8, so
        // finding them in the request proves that the registers were used.
        f.c.r[3] = 0x00990000, f.c.r[2] = 3, f.c.r[0] = entry == 0x0609AC00u ? 132 : 200;
        f.run_raw(entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top));
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
        if (entry == 0x0609AC00u) {
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 12)), "00990000");
            EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 48), 3u);
            EXPECT_EQ(addrs(f), std::vector<uint32_t>{TRAIL});
            EXPECT_EQ(gt_hex(f.calls[0].pr), "A5A50001") << "a tail with the frame popped";
        } else {
            EXPECT_EQ(f.get16(A + 200), 0u) << "the word at R14 + R0";
            // The end flag set above makes the dive entry go on to STAND after the puffs, while
            // the dash entry leaves through TRAIL without testing it.
            EXPECT_EQ(addrs(f), (std::vector<uint32_t>{PUFFS, STAND}));
        }
    }
}

}  // namespace
