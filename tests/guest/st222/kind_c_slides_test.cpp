// Kind C's slides and flights: the trail on the counter's multiples of 3 in steps 0 to 2, the slide's
// brake and stop test, the dash's speeds by step and its brake on contact, the flights' gravity and
// landings, the sparks of step 0 on the even ticks, and the steered flight of step 3 with its floor clamp
// and its two endings.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// D is the request block the routines fill before they call a spawner; the cases read it back by
// byte offset after the run.
constexpr uint32_t ACTOR = 0x060C1000u, D = game::SPAWN_REQUEST;
// DASH_HEIGHT lies past its routine's register saves, so the loop below builds a stack frame for
// it by hand; the other five start as plain calls with the actor in R4.
constexpr uint32_t SLIDE = 0x0609F440u, DASH = 0x0609F574u, DASH_HEIGHT = 0x0609F5FCu, TRAIL = 0x0609F65Cu,
                   SPARKS = 0x0609F760u, STEERED = 0x0609F8B0u;

// One frame of one entry: setup prepares guest memory, the calls and four actor fields are
// compared, and check, which may be null, looks at the rest.
struct slide_case {
    const char *name;
    uint32_t entry;
    std::function<void(guest_fixture &)> setup;
    // Compared whole, so order and number count. The random draw is left out as well; its effect
    // shows in the request fields instead.
    std::vector<uint32_t> want;  // the calls but the remainder and absolute value
    // 16.16 fixed point, so 0x00180000 is 24.0. These are compared in every case, so a case where
    // nothing moves has to repeat the starting values.
    uint32_t x, height, vx, ax;  // after the frame
    std::function<void(guest_fixture &)> check;
};

// At X 16.0, height 64.0 above a floor at 128.0, sliding at 8.0 braked by 0.25, falling at 1.0 under 0.5.
void actor(guest_fixture &f) {
    f.put32(ACTOR + act::X, 0x00100000u);
    f.put32(ACTOR + act::HEIGHT, 0x00400000u);
    // Heights grow downward: the floor at 128.0 is below the actor at 64.0, and a positive height
    // speed is a fall.
    f.put32(ACTOR + act::FLOOR, 0x00800000u);
    f.put32(ACTOR + act::DEPTH, 0x00050000u);
    f.put32(ACTOR + act::VX, 0x00080000u);
    f.put32(ACTOR + act::AX, 0xFFFFC000u);
    f.put32(ACTOR + act::VHEIGHT, 0x00010000u);
    f.put32(ACTOR + act::AHEIGHT, 0x00008000u);
    f.put16(ACTOR + act::SCALE, 0x100);
    f.put16(ACTOR + act::SCALE_X, 0x10);
    f.put16(ACTOR + act::SCALE_Y, 0x20);
    f.put16(ACTOR + act::COLOUR, 0x0033);
    f.put16(ACTOR + act::DEPTH_BIAS, 7);
    f.put8(ACTOR + act::ACTION, 216);
}
// Builds a setup that runs actor first and then more, so more can override any default. The lambda
// holds its own copy of more, because it runs in the loop after this call has returned.
std::function<void(guest_fixture &)> with(std::function<void(guest_fixture &)> more) {
    return [more](guest_fixture &f) {
        actor(f);
        more(f);
    };
}
// 16.0 + 8.0 = 24.0 across and 64.0 + 1.0 = 65.0 in height. The full 8.0 is used because the slide
// moves before it brakes; facing 1 subtracts instead.
constexpr uint32_t X1 = 0x00180000u, H1 = 0x00410000u;  // after one slide frame facing 0

TEST(St222KindCSlides, Frames) {
    using namespace game;
    const slide_case cases[] = {
        {"slide: the trail at counter 0, the move, the brake",
         SLIDE,
         actor,
         {F_060782CC},
         X1,
         H1,
         0x0007C000u,
         0xFFFFC000u,
         [](guest_fixture &f) {
             EXPECT_EQ(f.get16(ACTOR + act::MODE_TIMER), 1u);
             EXPECT_EQ(f.get32(D + 0), ACTOR);
             EXPECT_EQ(f.get32(D + 4), 0x00100000u) << "the place before the move";
             EXPECT_EQ(f.get32(D + 8), 0x00400000u);
             EXPECT_EQ(f.get32(D + 12), 0x00050000u);
             for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(f.get32(D + off), 0u);
             EXPECT_EQ(f.get16(D + 42), 0x100u);
             EXPECT_EQ(f.get16(D + 48), 8u);
             EXPECT_EQ(f.get8(D + 52), 216u);
             EXPECT_EQ(f.get8(D + 53), 0u);
             EXPECT_EQ(f.get8(D + 54), 59u);
             EXPECT_EQ(f.get16(D + 50), 0x1833u);
             EXPECT_EQ(f.get16(D + 46), 6u);
             EXPECT_EQ(f.get8(D + 55), 0u);
             EXPECT_EQ(f.get16(D + 40), 0xEEEEu) << "an unwritten field keeps its value";
         }},
        {"slide at counter 4 in step 2: no trail",
         SLIDE,
         with([](guest_fixture &f) {
             // 4 % 3 = 1, so the counter alone rules the trail out; step 2 would still allow it.
             f.put16(ACTOR + act::MODE_TIMER, 4);
             f.put8(ACTOR + act::FRAME, 2);
         }),
         {},
         X1,
         H1,
         0x0007C000u,
         0xFFFFC000u,
         nullptr},
        {"slide at counter 3 in step 3: no trail",
         SLIDE,
         with([](guest_fixture &f) {
             // 3 % 3 = 0, so the counter would allow a trail here and the step is what rules it
             // out.
             f.put16(ACTOR + act::MODE_TIMER, 3);
             f.put8(ACTOR + act::FRAME, 3);
         }),
         {},
         X1,
         H1,
         0x0007C000u,
         0xFFFFC000u,
         nullptr},
        {"slide facing 1, braked to 0.75: stopped",
         SLIDE,
         with([](guest_fixture &f) {
             f.put16(ACTOR + act::MODE_TIMER, 1);
             f.put8(ACTOR + act::FACING, 1);
             // Moves 16.0 to 15.0, then brakes to 0.75. That counts as stopped, and the brake is
             // cleared with the speed; left in place, it would drive the speed below 0 on later
             // frames.
             f.put32(ACTOR + act::VX, 0x00010000u);
         }),
         {},
         0x000F0000u,
         H1,
         0,
         0,
         nullptr},
        {"slide braked below 0: not stopped",
         SLIDE,
         with([](guest_fixture &f) {
             f.put16(ACTOR + act::MODE_TIMER, 1);
             // 0.125 - 0.25 = -0.125, kept as 0xFFFFE000 together with its brake: the stop test
             // does not take a small negative speed for a stop.
             f.put32(ACTOR + act::VX, 0x00002000u);
         }),
         {},
         0x00102000u,
         H1,
         0xFFFFE000u,
         0xFFFFC000u,
         nullptr},
        {"slide at the animation's end: standing, no move",
         SLIDE,
         with([](guest_fixture &f) { f.put8(ACTOR + act::ANIM_END, 1); }),
         {F_0606AA00},
         0x00100000u,
         0x00400000u,
         0x00080000u,
         0xFFFFC000u,
         nullptr},
        {"dash in step 5: 4.0 steady",
         DASH,
         with([](guest_fixture &f) { f.put8(ACTOR + act::FRAME, 5); }),
         {},
         0x00140000u,
         H1,
         0x00040000u,
         0,
         nullptr},
        {"dash in step 9 without contact: 16.0",
         DASH,
         with([](guest_fixture &f) { f.put8(ACTOR + act::FRAME, 9); }),
         {},
         0x00200000u,
         H1,
         0x00100000u,
         0,
         [](guest_fixture &f) { EXPECT_EQ(f.get8(ACTOR + act::FRAME), 9u); }},
        {"dash in step 9 on contact: step 10 at once, 8.0 braked by 0.25",
         DASH,
         with([](guest_fixture &f) {
             // The step changes before the speed is chosen: the move is 8.0, to 24.0, and not step
             // 9's 16.0, to 32.0, and the brake already takes its first 0.25.
             f.put8(ACTOR + act::FRAME, 9);
             f.put16(ACTOR + act::FRAME_TIMER, 5);
             f.put8(ACTOR + act::CONTACTS, 0x08);
         }),
         {},
         X1,
         H1,
         0x0007C000u,
         0xFFFFC000u,
         [](guest_fixture &f) {
             EXPECT_EQ(f.get8(ACTOR + act::FRAME), 10u);
             EXPECT_EQ(f.get16(ACTOR + act::FRAME_TIMER), 0u);
         }},
        {"dash in step 10 later: the brake goes on from the speed",
         DASH,
         with([](guest_fixture &f) {
             f.put8(ACTOR + act::FRAME, 10);
             // With the timer past 0, step 10 does not load 8.0 again: X gains the 2.0 already
             // there and the speed falls to 1.75.
             f.put16(ACTOR + act::FRAME_TIMER, 2);
             f.put32(ACTOR + act::VX, 0x00020000u);
         }),
         {},
         0x00120000u,
         H1,
         0x0001C000u,
         0xFFFFC000u,
         nullptr},
        {"dash in step 10 braked to 0: stopped",
         DASH,
         with([](guest_fixture &f) {
             f.put8(ACTOR + act::FRAME, 10);
             f.put16(ACTOR + act::FRAME_TIMER, 2);
             f.put32(ACTOR + act::VX, 0x00004000u);
         }),
         {},
         0x00104000u,
         H1,
         0,
         0,
         nullptr},
        {"dash at the animation's end: the slide, then standing",
         DASH,
         with([](guest_fixture &f) {
             f.put8(ACTOR + act::FRAME, 5);
             // The dash moves by step 5's 4.0, from 16.0 to 20.0, before it acts on the end flag;
             // the slide under the same flag does not move.
             f.put8(ACTOR + act::ANIM_END, 1);
         }),
         {F_0606AA00},
         0x00140000u,
         H1,
         0x00040000u,
         0,
         nullptr},
        {"the dash's height entry: the height from R2",
         DASH_HEIGHT,
         actor,
         {},
         0x00100000u,
         0x00123456u,
         0x0007C000u,
         0xFFFFC000u,
         nullptr},
        {"flight with the trail: gravity on the speed, then the height",
         TRAIL,
         actor,
         {F_060782CC},
         X1,
         0x00418000u,
         0x00080000u,
         0xFFFFC000u,
         [](guest_fixture &f) { EXPECT_EQ(gt_hex(f.get32(ACTOR + act::VHEIGHT)), "00018000"); }},
        {"flight with the trail reaching the floor: the trail, then the landing on it",
         TRAIL,
         with([](guest_fixture &f) {
             f.put16(ACTOR + act::MODE_TIMER, 6);
             // Gravity first: 1.0 + 0.5 = 1.5, and 64.0 + 1.5 = 65.5 passes this floor at 65.0.
             // The landing stub writes nothing, so the final 65.0 is set by the code under test.
             f.put32(ACTOR + act::FLOOR, 0x00410000u);
         }),
         {F_060782CC, F_0606ACC0},
         X1,
         0x00410000u,
         0x00080000u,
         0xFFFFC000u,
         nullptr},
        {"sparks in step 0 after a reset (timer -1): nothing, no move",
         SPARKS,
         with([](guest_fixture &f) { f.put16(ACTOR + act::FRAME_TIMER, 0xFFFF); }),
         {},
         0x00100000u,
         0x00400000u,
         0x00080000u,
         0xFFFFC000u,
         [](guest_fixture &f) { EXPECT_EQ(f.get32(D + 4), 0xEEEEEEEEu); }},
        {"sparks in step 0 at an even tick: sound 54, the spark by a jump, no move",
         SPARKS,
         with([](guest_fixture &f) { f.put16(ACTOR + act::FRAME_TIMER, 2); }),
         {k0::F_060082B4, F_06077FFC},
         0x00100000u,
         0x00400000u,
         0x00080000u,
         0xFFFFC000u,
         [](guest_fixture &f) {
             EXPECT_EQ(f.get32(D + 4), 0x00100000u);
             EXPECT_EQ(gt_hex(f.get32(D + 8)), "003A0000");
             EXPECT_EQ(f.get32(D + 12), 0x00050000u);
             // The first draw, 0xF123, counts as 0x123: -(0x10 x 0x123) = -0x1230, with SCALE_X as
             // the factor.
             EXPECT_EQ(gt_hex(f.get32(D + 16)), gt_hex(0u - 0x10u * 0x123u));
             // The second draw, 0xF456, gives 0x456 - 0x400 = 0x56, times SCALE_Y: 0x20 x 0x56 =
             // 0xAC0. Taking the draws in the other order would change both values.
             EXPECT_EQ(gt_hex(f.get32(D + 20)), gt_hex(0x20u * (0x456u - 0x400u)));
             for (uint32_t off = 24; off <= 36; off += 4) EXPECT_EQ(f.get32(D + off), 0u);
             EXPECT_EQ(f.get16(D + 42), 0x200u);
             EXPECT_EQ(f.get8(D + 52), 66u);
             EXPECT_EQ(f.get8(D + 54), 1u);
             EXPECT_EQ(f.get16(D + 50), 0x1840u);
             EXPECT_EQ(f.get16(D + 46), 6u);
         }},
        {"sparks past step 0: the flight, landing below the floor",
         SPARKS,
         with([](guest_fixture &f) {
             f.put8(ACTOR + act::FRAME, 1);
             // 48.0 lies above the actor's 64.0, so the height after the move, 65.5, is past the
             // floor and is pulled back to 48.0. X still makes its full move to 24.0.
             f.put32(ACTOR + act::FLOOR, 0x00300000u);
         }),
         {F_0606ACC0},
         X1,
         0x00300000u,
         0x00080000u,
         0xFFFFC000u,
         nullptr},
        {"steered in step 3 with 0x10 held: up by 0.5, the spark ahead, no gravity",
         STEERED,
         with([](guest_fixture &f) {
             f.put8(ACTOR + act::FRAME, 3);
             f.put16(ACTOR + act::HELD, 0x10);
             // -3.5 less 0.5 gives -4.0, and the height goes from 64.0 to 60.0. Gravity of 0.5
             // would have undone the correction.
             f.put32(ACTOR + act::VHEIGHT, 0xFFFC8000u);
         }),
         {k0::F_060082B4, F_060787A4},
         X1,
         0x003C0000u,
         0x00080000u,
         0xFFFFC000u,
         [](guest_fixture &f) {
             EXPECT_EQ(gt_hex(f.get32(ACTOR + act::VHEIGHT)), "FFFC0000");
             EXPECT_EQ(gt_hex(f.get32(D + 4)), "00108000") << "8.0 x 0x10 / 0x100 in front";
             for (uint32_t off = 16; off <= 24; off += 4) EXPECT_EQ(f.get32(D + off), 0x10000u);
             EXPECT_EQ(f.get32(D + 28), 0xEEEEEEEEu);
             EXPECT_EQ(f.get8(D + 54), 0u);
             EXPECT_EQ(f.get8(ACTOR + act::FRAME), 3u);
         }},
        {"steered at -4.0 with 0x10 held: no more",
         STEERED,
         with([](guest_fixture &f) {
             f.put8(ACTOR + act::FRAME, 3);
             f.put16(ACTOR + act::HELD, 0x10);
             // Already at the limit. One more step of 0.5 would give -4.5 and a height of 59.5
             // instead of 60.0.
             f.put32(ACTOR + act::VHEIGHT, 0xFFFC0000u);
         }),
         {k0::F_060082B4, F_060787A4},
         X1,
         0x003C0000u,
         0x00080000u,
         0xFFFFC000u,
         nullptr},
        {"steered with both held, on contact: both corrections, the next step",
         STEERED,
         with([](guest_fixture &f) {
             f.put8(ACTOR + act::FRAME, 3);
             f.put16(ACTOR + act::FRAME_TIMER, 4);
             // 0x10 and 0x20 together: -0.5 and +0.5 cancel, so the fall stays at 1.0 and the
             // height ends at 65.0.
             f.put16(ACTOR + act::HELD, 0x30);
             f.put8(ACTOR + act::CONTACTS, 0x04);
         }),
         {k0::F_060082B4, F_060787A4},
         X1,
         H1,
         0x00080000u,
         0xFFFFC000u,
         [](guest_fixture &f) {
             EXPECT_EQ(f.get8(ACTOR + act::FRAME), 4u);
             EXPECT_EQ(f.get16(ACTOR + act::FRAME_TIMER), 0u);
         }},
        {"steered in step 2 below the floor: no move, put on the floor",
         STEERED,
         with([](guest_fixture &f) {
             f.put8(ACTOR + act::FRAME, 2);
             // The actor at 64.0 is already below this floor at 32.0. Step 2 corrects the height
             // but neither moves X nor calls the landing.
             f.put32(ACTOR + act::FLOOR, 0x00200000u);
         }),
         {},
         0x00100000u,
         0x00200000u,
         0x00080000u,
         0xFFFFC000u,
         nullptr},
        {"steered at the animation's end above the floor: the fall",
         STEERED,
         with([](guest_fixture &f) { f.put8(ACTOR + act::ANIM_END, 1); }),
         {F_0606AD8C},
         0x00100000u,
         0x00400000u,
         0x00080000u,
         0xFFFFC000u,
         nullptr},
        {"steered at the animation's end on the floor: the landing",
         STEERED,
         with([](guest_fixture &f) {
             f.put8(ACTOR + act::ANIM_END, 1);
             // Equal to the height, so being exactly on the floor counts as landed. With the
             // default floor of 128.0 the same flag leads to F_0606AD8C.
             f.put32(ACTOR + act::FLOOR, 0x00400000u);
         }),
         {F_0606ACC0},
         0x00100000u,
         0x00400000u,
         0x00080000u,
         0xFFFFC000u,
         nullptr},
    };
    for (const slide_case &k : cases) {
        SCOPED_TRACE(k.name);
        // A fresh fixture for each case, so memory, stubs and recorded calls do not carry over.
        guest_fixture f(&st222_module);
        f.fill(ACTOR, ACTOR + 440, 0);
        // The pattern shows which request fields the code writes and which it leaves.
        f.fill(D, D + 56, 0xEE);
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // A third draw would throw from at(), so a case cannot draw more than twice unnoticed.
        std::vector<uint32_t> draws = {0xF123u, 0xF456u};
        size_t next = 0;
        f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = draws.at(next++); });
        f.stub(k0::F_060082B4, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], 54u); });
        for (uint32_t a : {F_060782CC, F_06077FFC, F_060787A4})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], D); });
        for (uint32_t a : {F_0606AA00, F_0606ACC0, F_0606AD8C})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], ACTOR); });
        // Runs after the fills, which would otherwise wipe what the case has set.
        k.setup(f);
        f.c.r[4] = ACTOR;
        if (k.entry == DASH_HEIGHT) {
            // What the skipped start of the routine would have saved: R14, R13 and the return
            // address, which ends on top and is popped first.
            for (uint32_t v : {14u, 13u, 0x06001234u}) f.push_arg(v);
            // Cleared so that the value checked after the run must have come from the stack.
            f.c.pr = 0;
            f.c.r[14] = ACTOR;
            f.c.r[13] = 0;
            // R0 is the field offset and R2 the value to store, so the entry writes 0x00123456 to
            // the actor's height.
            f.c.r[0] = act::HEIGHT;
            f.c.r[2] = 0x00123456u;
            f.run_raw(k.entry);
            EXPECT_EQ(f.c.pr, 0x06001234u);
        } else {
            f.run(k.entry);
        }
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_0601B7A4 && r.addr != k0::F_0601BBBC && r.addr != k0::F_06012336)
                calls.push_back(r.addr);
        EXPECT_EQ(calls, k.want);
        EXPECT_EQ(gt_hex(f.get32(ACTOR + act::X)), gt_hex(k.x));
        EXPECT_EQ(gt_hex(f.get32(ACTOR + act::HEIGHT)), gt_hex(k.height));
        EXPECT_EQ(gt_hex(f.get32(ACTOR + act::VX)), gt_hex(k.vx));
        EXPECT_EQ(gt_hex(f.get32(ACTOR + act::AX)), gt_hex(k.ax));
        if (k.check) k.check(f);
    }
}

}  // namespace
