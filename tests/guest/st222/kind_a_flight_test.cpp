// Kind A's flight (motion mode 26): the wind-up, rising with the brake, falling with the lighter gravity,
// the landing on a waiting frame with its spawn request, and the end.
#include <gtest/gtest.h>

#include <functional>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// Every case works on one actor record at this address, 440 bytes long; the setups write into it
// through byte offsets.
constexpr uint32_t ACTOR = 0x060C1000u;

// One row of the table: setup writes the fields that differ from a zeroed actor, entry is where
// the run starts, exit names the single routine the code must hand over to, and check looks at the
// state left behind. A null check skips that last step.
struct flight_case {
    const char *name;
    uint32_t entry;
    std::function<void(guest_fixture &)> setup;
    uint32_t exit;  // 0: a plain return
    std::function<void(guest_fixture &)> check;
};

// Speeds, accelerations and positions are 16.16 fixed point, so 0x40000 is 4.0. Heights grow
// downward: a VHEIGHT below 0 rises, and the actor is past the floor once HEIGHT exceeds FLOOR.
TEST(St222KindAFlight, Frames) {
    const uint32_t HEAD = 0x0609AD04u;
    const flight_case cases[] = {
        {"landed, the animation going on: nothing", HEAD, [](guest_fixture &f) { f.put8(ACTOR + 282, 1); }, 0,
         [](guest_fixture &f) { f.expect_ram_only({}); }},
        {"landed, the end: standing", HEAD,
         [](guest_fixture &f) {
             // Byte 282 is the landed mark that the landing row expects to be set. With it set,
             // ANIM_END separates this exit from the row above, which must leave RAM untouched.
             f.put8(ACTOR + 282, 1);
             f.put8(ACTOR + act::ANIM_END, 1);
         },
         game::F_0606AA00, nullptr},
        {"wind-up: still", HEAD, [](guest_fixture &f) { f.put8(ACTOR + act::FRAME, 1); }, 0,
         [](guest_fixture &f) { f.expect_ram_only({}); }},
        {"step 0x80 counts as above 1; rising with the brake", HEAD,
         [](guest_fixture &f) {
             // As a signed byte 0x80 would be negative and count as wind-up, so this row holds the
             // frame compare to unsigned.
             f.put8(ACTOR + act::FRAME, 0x80);
             // The speed up is -5.0 and gravity adds 0.25, giving -4.75; the height then goes from
             // 80.0 to 75.25, which shows that the speed is updated before it is applied.
             f.put32(ACTOR + act::VHEIGHT, 0xFFFB0000u);
             f.put32(ACTOR + act::AHEIGHT, 0x4000);
             f.put32(ACTOR + act::VX, 0x40000);
             f.put32(ACTOR + act::AX, 0xFFFFC000u);
             f.put32(ACTOR + act::X, 0x00100000u);
             f.put32(ACTOR + act::HEIGHT, 0x00500000u);
             f.put32(ACTOR + act::FLOOR, 0x00500000u);
         },
         0,
         [](guest_fixture &f) {
             // The brake of -0.25 takes VX from 4.0 to 3.75, and X moves by the new value, from
             // 16.0 to 19.75.
             EXPECT_EQ(gt_hex(f.get32(ACTOR + act::VX)), "0003C000");
             EXPECT_EQ(gt_hex(f.get32(ACTOR + act::X)), "0013C000");
             EXPECT_EQ(gt_hex(f.get32(ACTOR + act::VHEIGHT)), "FFFB4000");
             EXPECT_EQ(gt_hex(f.get32(ACTOR + act::HEIGHT)), "004B4000");
         }},
        {"a speed below 0 moves back once, facing 1", HEAD,
         [](guest_fixture &f) {
             f.put8(ACTOR + act::FRAME, 2);
             f.put8(ACTOR + act::FACING, 1);
             f.put32(ACTOR + act::VHEIGHT, 0xFFFF0000u);
             // VX is 0.125 and the brake 0.25, so it ends at -0.125. That value is still applied
             // in this frame: facing 1 subtracts it, and X goes from 0 to +0.125.
             f.put32(ACTOR + act::VX, 0x2000);
             f.put32(ACTOR + act::AX, 0xFFFFC000u);
             // The largest positive floor keeps the landing out of the rows that only test the
             // motion.
             f.put32(ACTOR + act::FLOOR, 0x7FFFFFFFu);
         },
         0,
         [](guest_fixture &f) {
             EXPECT_EQ(gt_hex(f.get32(ACTOR + act::VX)), "FFFFE000");
             EXPECT_EQ(gt_hex(f.get32(ACTOR + act::X)), "00002000");
         }},
        {"a negative speed becomes 0", HEAD,
         [](guest_fixture &f) {
             f.put8(ACTOR + act::FRAME, 2);
             f.put32(ACTOR + act::VHEIGHT, 0xFFFF0000u);
             // Here VX is already negative on entry, so it is cleared, unlike the row above where
             // the brake makes it negative during the frame.
             f.put32(ACTOR + act::VX, 0xFFFFE000u);
             f.put32(ACTOR + act::FLOOR, 0x7FFFFFFFu);
         },
         0, [](guest_fixture &f) { EXPECT_EQ(f.get32(ACTOR + act::VX), 0u); }},
        {"speed 0 is falling: gravity 0.1875, no forward step", HEAD,
         [](guest_fixture &f) {
             f.put8(ACTOR + act::FRAME, 2);
             // VHEIGHT stays 0 from the fill. The forward speed of 4.0 is there to prove that X
             // does not move once the rise is over.
             f.put32(ACTOR + act::VX, 0x40000);
             f.put32(ACTOR + act::FLOOR, 0x7FFFFFFFu);
         },
         0,
         [](guest_fixture &f) {
             EXPECT_EQ(f.get32(ACTOR + act::AHEIGHT), 0x3000u);
             EXPECT_EQ(f.get32(ACTOR + act::X), 0u);
             EXPECT_EQ(f.get32(ACTOR + act::HEIGHT), 0x3000u);
         }},
        {"past the floor on a running frame: no landing", HEAD,
         [](guest_fixture &f) {
             f.put8(ACTOR + act::FRAME, 2);
             f.put32(ACTOR + act::HEIGHT, 0x00100000u);
             // The height of 16.0 is past the floor at 0, but a frame length of 4 is not the
             // waiting value 255, so the fall goes on by 0.1875.
             f.put8(ACTOR + act::FRAME_LEN, 4);
         },
         0, [](guest_fixture &f) { EXPECT_EQ(f.get32(ACTOR + act::HEIGHT), 0x00103000u); }},
        {"the landing on a waiting frame", 0x0609AD60u,
         [](guest_fixture &f) {
             f.put8(ACTOR + act::FRAME, 3);
             f.put16(ACTOR + act::FRAME_TIMER, 9);
             // The actor is 8.0 past the floor, so a correct landing must pull it back to exactly
             // 8.0. The other fields hold distinct values, so a swapped copy into the request
             // would show.
             f.put32(ACTOR + act::HEIGHT, 0x00100000u);
             f.put32(ACTOR + act::FLOOR, 0x00080000u);
             f.put32(ACTOR + act::X, 0x00220000u);
             f.put32(ACTOR + act::DEPTH, 0x00330000u);
             f.put16(ACTOR + act::SCALE, 0x180);
             f.put16(ACTOR + act::DEPTH_BIAS, 7);
             f.put8(ACTOR + act::FACING, 1);
             f.put8(ACTOR + act::FRAME_LEN, 255);
         },
         game::F_0607862C,
         [](guest_fixture &f) {
             const uint32_t d = game::SPAWN_REQUEST;
             EXPECT_EQ(f.get32(ACTOR + act::HEIGHT), 0x00080000u);
             EXPECT_EQ(f.get8(ACTOR + act::FRAME), 4u);
             EXPECT_EQ(f.get16(ACTOR + act::FRAME_TIMER), 0u);
             EXPECT_EQ(f.get8(ACTOR + 282), 1u);
             EXPECT_EQ(f.get32(d + 4), 0x00220000u);
             // The request takes the height after it was set to the floor, not the 16.0 the actor
             // came in with.
             EXPECT_EQ(f.get32(d + 8), 0x00080000u);
             EXPECT_EQ(f.get32(d + 12), 0x00330000u);
             EXPECT_EQ(f.get16(d + 42), 0x180u);
             EXPECT_EQ(f.get8(d + 55), 1u);
             EXPECT_EQ(f.get16(d + 46), 7u);
             EXPECT_EQ(f.calls.back().r[4], d);
             // Each range ends before its second address, so the request may change only in the
             // three longwords, two halfwords and one byte checked above.
             f.expect_ram_only({{ACTOR, ACTOR + 440},
                                {d + 4, d + 16},
                                {d + 42, d + 44},
                                {d + 46, d + 48},
                                {d + 55, d + 56}});
         }},
    };
    for (const flight_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st222_module);
        f.fill(ACTOR, ACTOR + 440, 0);
        f.stub(game::F_0606AA00);
        f.stub(game::F_0607862C);
        k.setup(f);
        f.c.r[4] = ACTOR;
        f.run(k.entry);
        if (k.exit) {
            // This must be fatal because the next line indexes calls[0]; a failure leaves the
            // whole test, so later rows do not run.
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(k.exit));
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        if (k.check) k.check(f);
    }
}

}  // namespace
