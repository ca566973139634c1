// The orb ring's release (the launch of the charged ring, frame 3) entered at the points of its copies
// that a call or a stated register set fixes, or that run their step again from its start: the first
// orb's X and its scale (each division made again), the first orb's height division's return, the first
// copy's loop step, the second orb's height from its load, the fourth copy's sine return and the
// remainder loop past its second block service. Each run goes on through the copies that follow (every
// later allocation finds no room) and removes the frame.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st093/module.h"
#include "stage/type_b_ring_inner.h"

namespace {

using namespace stage_type_b_ring_inner;

TEST(St093GaugeRingLaunch, ReleaseAtItsPoints) {
    constexpr uint32_t BLOCK3 = game::F_0606CD3A, BLOCK4 = game::F_0606CD5C, BLOCK5 = game::F_0606CDB8,
                       STATS = game::F_0606F434;
    // Each row gives the entry, the counter, the frame, the timer, the registers set on entry, the
    // number of allocations still to come, the opening calls, and the fields expected in a request
    // and in the orb. With orb n already in hand, 5 - n positions remain: 5 allocations at counter
    // 0, 4 at counter 1, 1 at counter 4. 060A1CA0 is entered at counter 3 before that copy's own
    // allocation, so it expects 3 rather than 2. For 060A18FA the height is 0x00500000 - 0x10 x
    // 384 = 0x004FE800.
    const row rows[] = {
        {"060A18FA the first orb's height from the division's return (R0 = 0x10, R2 = the centre)",
         0x060A18FAu,
         0,
         3,
         0,
         {{0, 0x10}, {2, 0x00500000u}},
         5,
         {DIV, DIV, STATS, SOUND, SINE, COSINE, COUNT, ALLOC},
         {},
         {{act::HEIGHT, 0x00500000u - 0x10u * 384u}, {act::DEPTH, D0}, {act::SCALE, 0x30}, {8, A}}},
        {"060A18CE the first orb's X from its step's start (R0 past the division, made again)",
         0x060A18CEu,
         0,
         3,
         0,
         {{0, 0x0BADu}, {2, DIV}, {3, X0}, {4, 0x0100}},
         5,
         {DIV, DIV, DIV, DIV, STATS, SOUND, SINE, COSINE, COUNT, ALLOC},
         {},
         {{act::X, X0 + 0x40u * 384u},
          {act::HEIGHT, BASE - Q384},
          {act::DEPTH, D0},
          {act::SCALE, 0x30},
          {8, A}}},
        {"060A1948 the first orb's scale from its step's start (R0 = a stale quotient, both divisions made)",
         0x060A1948u,
         0,
         3,
         0,
         {{0, 0x1234u}, {1, 0x0BADu}},
         5,
         {DIV, DIV, STATS, SOUND, SINE, COSINE, COUNT, ALLOC},
         {},
         {{act::X, 0}, {act::HEIGHT, 0}, {act::SCALE, 0x30}, {182, 64}, {8, A}}},
        {"060A1974 the first copy's loop step: the second position next",
         0x060A1974u,
         0,
         3,
         0,
         {},
         5,
         {SINE, COSINE, COUNT, ALLOC},
         {},
         {{act::HEIGHT, 0}}},
        {"060A1A74 the second orb's height from its load (R0 = 128, R3 = +168 x 0x3000, R4 = +168)",
         0x060A1A74u,
         1,
         3,
         0,
         {{0, act::HEIGHT}, {3, 0x0100u * 0x3000u}, {4, 0x0100}},
         4,
         {DIV, DIV, DIV, STATS, SOUND, SINE},
         {},
         {{act::HEIGHT, BASE - Q384}, {act::DEPTH, D0}, {8, A}}},
        {"060A1CA0 the fourth copy from its sine's return (R0 = the sine, R14 = the angle)",
         0x060A1CA0u,
         3,
         3,
         0,
         {{0, 0x1234}, {14, 510}},
         3,
         {COSINE, COUNT, ALLOC, SINE},
         {},
         {}},
        {"060A1E7A the remainder loop past its second block service (R14 the orb)",
         0x060A1E7Au,
         4,
         3,
         0,
         {},
         1,
         {BLOCK3, BLOCK4, BLOCK5, DIV, DIV},
         {},
         {{186, 1},
          {act::ACTION, 11},
          {act::MOTION, 7},
          {act::COLOUR, 64},
          {act::HEIGHT, BASE - Q384},
          {act::SCALE, 0x30},
          {8, A}}},
    };
    for (const row &w : rows) {
        const run_result r = run_row(&st093_module, w);
        // The sine has already returned here, so the first recorded call is the cosine. It must
        // take its angle from R14, not from R0, which holds the sine 0x1234. The angle is 510 = 3
        // x 170, the fourth position.
        if (w.entry == 0x060A1CA0u) {
            ASSERT_FALSE(r.r4s.empty());
            EXPECT_EQ(r.r4s[0], 510u) << "the cosine of the angle in R14";
        }
        // The loop step moves the counter from 0 to 1 before the next sine, so the first call sees
        // 1 x 170. An R4 of 0 would mean the step was skipped and the first position repeated.
        if (w.entry == 0x060A1974u) {
            ASSERT_FALSE(r.r4s.empty());
            EXPECT_EQ(r.r4s[0], 170u) << "the angle one step on";
        }
        // The first two block services are already done, so the first recorded call is the third
        // one, and its argument has to be worked out from the orb in R14.
        if (w.entry == 0x060A1E7Au) {
            ASSERT_FALSE(r.r4s.empty());
            EXPECT_EQ(gt_hex(r.r4s[0]), gt_hex(P + 100)) << "the third block of the orb";
        }
    }
}

// The points inside the field writes that run their step again from its start: entered with every
// scratch register stale, each row stores what the step gives from the release's own registers and
// locals, and leaves untouched the fields stored before its start (the orb is cleared on entry).
TEST(St093GaugeRingLaunch, FieldWritesRunTheirStepAgain) {
    // The third block service has no name here because no point below starts early enough to reach
    // it; the earliest one resumes at the fourth.
    constexpr uint32_t BLOCK4 = game::F_0606CD5C, BLOCK5 = game::F_0606CDB8, STATS = game::F_0606F434;
    // A different value in each of R0 to R7 means that a step reading a scratch register instead
    // of working its input out again stores a wrong field or passes a wrong argument, and the last
    // digit helps to tell which register leaked.
    const std::vector<std::pair<int, uint32_t>> stale = {{0, 0x0BAD0000u}, {1, 0x0BAD0001u}, {2, 0x0BAD0002u},
                                                         {3, 0x0BAD0003u}, {4, 0x0BAD0004u}, {5, 0x0BAD0005u},
                                                         {6, 0x0BAD0006u}, {7, 0x0BAD0007u}};
    // What the X and height steps store. The X offset is added, 0x40 x 384 = 0x6000, while the
    // height offset is subtracted from its base.
    constexpr uint32_t XV = X0 + 0x40u * 384u, HV = BASE - Q384;
    using fields = std::vector<std::pair<uint32_t, uint32_t>>;
    // The four field lists follow the order in which the release stores an orb, each starting one
    // step later than the one before. This one is the whole run from the type byte at 186, which
    // is stored after the fifth block service, so the points that resume at a block service expect
    // it too.
    const fields typed = {{186, 1},
                          {act::ACTION, 11},
                          {act::MOTION, 7},
                          {act::COLOUR, 64},
                          {act::X, XV},
                          {act::HEIGHT, HV},
                          {act::DEPTH, D0},
                          {174, 41},
                          {act::SCALE, 0x30},
                          {182, 64},
                          {8, A}};
    // The type byte must stay 0 here: a 1 would show that the run went back past the X step.
    const fields x_on = {{186, 0},  {act::X, XV},       {act::HEIGHT, HV}, {act::DEPTH, D0},
                         {174, 41}, {act::SCALE, 0x30}, {182, 64},         {8, A}};
    // X stays at the cleared 0 while the height and what follows it are filled, so the list fails
    // if the step starts too early or too late.
    const fields height_on = {
        {act::X, 0}, {act::HEIGHT, HV}, {act::DEPTH, D0}, {174, 41}, {act::SCALE, 0x30}, {182, 64}, {8, A}};
    // The word at 174 belongs to the height step, so it stays 0 together with X and the height
    // when only the scale step is run again.
    const fields scale_on = {{act::X, 0}, {act::HEIGHT, 0}, {174, 0}, {act::SCALE, 0x30}, {182, 64}, {8, A}};
    // The number of divisions tells where a run resumed: one for X, one for the height and two for
    // the scale, so 4, 3 or 2. The lists stop at the sound although allocations still follow, so
    // they cover only the opening calls of a run.
    const std::vector<uint32_t> from_x = {DIV, DIV, DIV, DIV, STATS, SOUND},
                                from_height = {DIV, DIV, DIV, STATS, SOUND},
                                from_scale = {DIV, DIV, STATS, SOUND};
    struct point {
        const char *name;
        uint32_t entry;
        uint16_t counter;
        size_t allocations;
        std::vector<uint32_t> calls;
        fields shot;
        // 0 leaves the argument unchecked, so a point whose first call really takes the angle 0
        // could not be expressed with this field.
        uint32_t first_r4 = 0;  // the first call's R4 where it names the orb's block or the angle
    };
    // Points are grouped by the step they resume, not by how far into it they lie: 060A1908 and
    // 060A193E both fall back to the height step and share one expectation. The last five resume
    // at a call's return, a load or the loop test and so carry their own lists. At 060A1B04 the
    // counter goes from 1 to 2 before the sine, giving 2 x 170 = 340 and 4 allocations. At
    // 060A1E3A the counter 4 is used as it stands, giving 4 x 170 = 680 and 2 allocations, for
    // positions 4 and 5.
    const point points[] = {
        {"060A18A0 the first orb's divide address: from the type byte", 0x060A18A0u, 0, 5, from_x, typed},
        {"060A18A2 the first orb's action, mode, +160 and X: from the type byte", 0x060A18A2u, 0, 5, from_x,
         typed},
        {"060A1A30 the second orb's mode, +160 and X: from the type byte", 0x060A1A30u, 1, 4, from_x, typed},
        {"060A18C8 the first orb's X times 384: the X step again", 0x060A18C8u, 0, 5, from_x, x_on},
        {"060A1A62 the second orb's height offset: the X step again", 0x060A1A62u, 1, 4, from_x, x_on},
        {"060A1BC4 the third orb's X: the X step", 0x060A1BC4u, 2, 3, from_x, x_on},
        {"060A1C08 the third orb's height: the X step again", 0x060A1C08u, 2, 3, from_x, x_on},
        {"060A1908 the first orb's height on: the height step again", 0x060A1908u, 0, 5, from_height,
         height_on},
        {"060A193E the first orb's first scale division: the height step again", 0x060A193Eu, 0, 5,
         from_height, height_on},
        {"060A1AA4 the second orb's last zeros on: the height step again", 0x060A1AA4u, 1, 4, from_height,
         height_on},
        {"060A1C4C the third orb's draw order on: the height step again", 0x060A1C4Cu, 2, 3, from_height,
         height_on},
        {"060A1D82 the fourth orb's height: the height step again", 0x060A1D82u, 3, 2, from_height,
         height_on},
        {"060A1DA4 the fourth orb's height store on: the height step again", 0x060A1DA4u, 3, 2, from_height,
         height_on},
        {"060A1DBE the fourth orb's last zeros on: the height step again", 0x060A1DBEu, 3, 2, from_height,
         height_on},
        {"060A1F70 the remainder orb's last zeroed word on: the height step again", 0x060A1F70u, 4, 1,
         from_height, height_on},
        {"060A1F88 the remainder orb's scale on: the height step again", 0x060A1F88u, 4, 1, from_height,
         height_on},
        {"060A1AD4 the second orb's second scale division: the scale step again", 0x060A1AD4u, 1, 4,
         from_scale, scale_on},
        {"060A1C78 the third orb's +261 on: the scale step again", 0x060A1C78u, 2, 3, from_scale, scale_on},
        {"060A1A1E the second orb's last block service: from the fourth's return",
         0x060A1A1Eu,
         1,
         4,
         {BLOCK5, DIV, DIV, DIV, DIV, STATS, SOUND},
         typed,
         P + 196},
        {"060A1CE0 the fourth orb's fourth block service: from the third's return",
         0x060A1CE0u,
         3,
         2,
         {BLOCK4, BLOCK5, DIV, DIV, DIV, DIV, STATS, SOUND},
         typed,
         P + 120},
        {"060A1E08 the fourth orb's +261, owner and stats: from the stat copy's load",
         0x060A1E08u,
         3,
         2,
         {STATS, SOUND, SINE},
         {{act::X, 0}, {act::SCALE, 0}, {182, 0}, {8, A}},
         A},
        {"060A1B04 the counter's store after the second orb: from its sound's return",
         0x060A1B04u,
         1,
         4,
         {SINE, COSINE, COUNT, ALLOC},
         {{8, 0}},
         340},
        {"060A1E3A the remainder loop before its sine: from the loop's test",
         0x060A1E3Au,
         4,
         2,
         {SINE, COSINE, COUNT, ALLOC},
         {{8, 0}},
         680},
    };
    // Every point runs in frame 3 at timer 0 with the same stale registers, so only the entry and
    // the counter decide which copy is resumed and how many positions are left.
    for (const point &pt : points) {
        // The orb P is the current copy's: its allocation answers it, later ones find no room.
        const row w{pt.name, pt.entry, pt.counter, 3, 0, stale, pt.allocations, pt.calls, {}, pt.shot};
        const run_result r = run_row(&st093_module, w);
        // The call list alone cannot tell a right argument from a stale one, so points that start
        // at a block service, the stats or a sine also check what that call was given.
        if (pt.first_r4 != 0) {
            ASSERT_FALSE(r.r4s.empty()) << pt.name;
            EXPECT_EQ(gt_hex(r.r4s[0]), gt_hex(pt.first_r4)) << pt.name;
        }
    }
}

}  // namespace
