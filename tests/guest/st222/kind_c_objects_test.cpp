// Kind C's child in front and light column: the child by the selector and facing on step 4's first tick
// only, and after the animation's end nothing; the column's sixteen segments drawn with the previous
// half-length, its growth and shrinking by the timer, the falling object at timer 16 and the ending by
// the points; the inner entries with the frame in place.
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

// The records lie 0x1000 bytes apart, more than the 440 and 320 bytes the loop fills, so preparing
// one cannot touch the other.
constexpr uint32_t ACTOR = 0x060C1000u, OBJ = 0x060C2000u, LINE = game::EFFECT_REQUEST;
// The order of these two addresses matters: the runner takes an inner entry below COLUMN as the
// child's and one above it as the column's, and each needs a different stack frame and register
// set.
constexpr uint32_t CHILD = 0x0609FA3Eu, COLUMN = 0x0609FBE4u;

// A row is pure data. The loop runs setup on freshly filled memory, enters the guest code at
// entry, then compares the recorded calls, the number of line draws and, through check, the memory
// left behind.
struct object_case {
    const char *name;
    uint32_t entry;
    // 0 stands for no free record; the code must then stop after the two allocator calls without
    // touching OBJ.
    uint32_t alloc;  // the allocator's result
    std::function<void(guest_fixture &)> setup;
    // Order counts here. Draws are kept out and only counted, so a column row does not have to
    // list sixteen equal addresses.
    std::vector<uint32_t> want;  // the calls but the line draws
    size_t lines;                // line draws
    // May be nullptr when the calls alone settle the case; the loop tests it before calling.
    std::function<void(guest_fixture &)> check;
};

// Positions and speeds are 16.16 fixed point, so X is 512.0 and HEIGHT 128.0, and a smaller height
// is higher up. VX is 3.0 so that a new object's zero speed cannot be mistaken for an inherited
// one. FRAME stays 0 here, which the step 0 row relies on.
void actor(guest_fixture &f) {
    f.put32(ACTOR + act::X, 0x02000000u);
    f.put32(ACTOR + act::HEIGHT, 0x00800000u);
    f.put32(ACTOR + act::DEPTH, 0x00050000u);
    f.put32(ACTOR + act::VX, 0x00030000u);
    f.put16(ACTOR + act::SCALE, 0x100);
    f.put16(ACTOR + act::SCALE_X, 0x100);
    f.put16(ACTOR + act::SCALE_Y, 0x100);
    f.put16(ACTOR + act::BASE_COLOUR, 0x0123);
    f.put16(ACTOR + act::DEPTH_BIAS, 7);
    f.put8(ACTOR + act::BIT, 5);
    f.put8(ACTOR + act::SAVED_SIDE, 6);
}
// The selector travels in act::AX. FRAME_TIMER is left at the 0 from the fill, which makes this
// the first tick of step 4. The lambda captures by value because it runs long after this call has
// returned.
std::function<void(guest_fixture &)> child(uint32_t selector, uint8_t facing) {
    return [=](guest_fixture &f) {
        actor(f);
        f.put8(ACTOR + act::FRAME, 4);
        f.put32(ACTOR + act::AX, selector);
        f.put8(ACTOR + act::FACING, facing);
    };
}
std::function<void(guest_fixture &)> column(uint16_t timer, uint32_t w) {
    return [=](guest_fixture &f) {
        actor(f);
        f.put8(ACTOR + act::FRAME, 1);
        f.put16(ACTOR + act::FRAME_TIMER, timer);
        f.put32(ACTOR + act::AHEIGHT, w);
    };
}
// These are in call order, since the vector is compared element by element.
const std::vector<uint32_t> CLEARS = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                      game::F_0606CDB8};
// The full list for a successful creation: two allocator calls, the five clears, then the closing
// call, eight in all.
std::vector<uint32_t> made(uint32_t last) {
    std::vector<uint32_t> v = {k0::F_060094F4, k0::F_06009478};
    v.insert(v.end(), CLEARS.begin(), CLEARS.end());
    v.push_back(last);
    return v;
}
void child_x(guest_fixture &f, uint32_t x) {
    EXPECT_EQ(gt_hex(f.get32(OBJ + act::X)), gt_hex(x));
}
// OBJ is filled with 0xEE and the clears are stubs that write nothing, so each value found here,
// zeros included, was stored by the code under test.
void common_fields(guest_fixture &f) {
    EXPECT_EQ(f.get32(OBJ + act::HEIGHT), 0x00800000u);
    EXPECT_EQ(f.get32(OBJ + act::DEPTH), 0x00050000u);
    // The end is inclusive: MOTION_WORD itself must be zero too.
    for (uint32_t off = act::VX; off <= act::MOTION_WORD; off += 4) EXPECT_EQ(f.get32(OBJ + off), 0u);
    // One more than the actor's 7, whereas the two bytes below are copied unchanged.
    EXPECT_EQ(f.get16(OBJ + act::DEPTH_BIAS), 8u);
    EXPECT_EQ(f.get8(OBJ + act::BIT), 5u);
    EXPECT_EQ(f.get8(OBJ + act::SAVED_SIDE), 6u);
    // The longword at +8 links the new object back to the actor that made it.
    EXPECT_EQ(f.get32(OBJ + 8), ACTOR);
}

TEST(St222KindCObjects, Frames) {
    using namespace game;
    const object_case cases[] = {
        {"child, selector 0 facing 0: 64.0 up X, at rest, the stat copy as a tail call", CHILD, OBJ,
         child(0, 0), made(F_0606F434), 0,
         [](guest_fixture &f) {
             // The distance is 64.0 plus 128.0 per selector step, added for facing 0 and
             // subtracted for facing 1. Here 512.0 + 64.0 = 576.0, or 0x0240 in the upper half;
             // selector 2 with facing 1 gives 512.0 - 320.0 = 192.0, or 0x00C0.
             child_x(f, 0x02400000u);
             common_fields(f);
             EXPECT_EQ(f.get8(OBJ + act::KIND), 3u);
             EXPECT_EQ(f.get8(OBJ + act::ACTION), 253u);
             EXPECT_EQ(f.get8(OBJ + act::MOTION), 0u);
             EXPECT_EQ(f.get16(OBJ + act::COLOUR), 0x0123u);
             EXPECT_EQ(f.get16(OBJ + act::SCALE), 0x100u);
         }},
        {"child, selector 0 facing 1: 64.0 down X", CHILD, OBJ, child(0, 1), made(F_0606F434), 0,
         [](guest_fixture &f) { child_x(f, 0x01C00000u); }},
        {"child, selector 1 facing 0: 192.0 up X, whatever the scale", CHILD, OBJ,
         [](guest_fixture &f) {
             // The base setup has to run first, because it writes SCALE_X itself and would undo
             // the change to 2.0.
             child(1, 0)(f);
             f.put16(ACTOR + act::SCALE_X, 0x200);
         },
         made(F_0606F434), 0, [](guest_fixture &f) { child_x(f, 0x02C00000u); }},
        {"child, selector 2 facing 1: 320.0 down X", CHILD, OBJ, child(2, 1), made(F_0606F434), 0,
         [](guest_fixture &f) { child_x(f, 0x00C00000u); }},
        {"child, no free records: nothing more",
         CHILD,
         0,
         child(0, 0),
         {k0::F_060094F4, k0::F_06009478},
         0,
         nullptr},
        {"child past step 4's first tick: nothing",
         CHILD,
         OBJ,
         [](guest_fixture &f) {
             child(0, 0)(f);
             f.put16(ACTOR + act::FRAME_TIMER, 1);
         },
         {},
         0,
         nullptr},
        {"child at the animation's end on step 4's first tick: standing only",
         CHILD,
         OBJ,
         [](guest_fixture &f) {
             // The timer is still 0, so without the end flag this tick would create the child; the
             // row shows that the flag is tested first.
             child(0, 0)(f);
             f.put8(ACTOR + act::ANIM_END, 1);
         },
         {F_0606AA00},
         0,
         nullptr},
        {"column at timer 0: sixteen segments, then the half-length grows",
         COLUMN,
         OBJ,
         column(0, 0x10000),
         {},
         16,
         [](guest_fixture &f) {
             // Growth is 2.0 a tick, from 1.0 to 3.0. The two heights checked below still differ
             // by only 2.0, twice the old half-length, so the update comes after the drawing.
             EXPECT_EQ(gt_hex(f.get32(ACTOR + act::AHEIGHT)), "00030000");
             EXPECT_EQ(gt_hex(f.get32(LINE + 0)), "01FA0000") << "6.0 behind facing 0";
             // All segments share one request block, so what remains is the sixteenth: 128.0 -
             // 86.0 - 15 * 32.0 = -438.0 for the centre, then 1.0 added for this end and taken off
             // for the other. The unsigned arithmetic wraps to 0xFE4B0000 here.
             EXPECT_EQ(gt_hex(f.get32(LINE + 4)),
                       gt_hex(0x00800000u - 0x560000u - 15 * 0x200000u + 0x10000u));
             EXPECT_EQ(gt_hex(f.get32(LINE + 16)),
                       gt_hex(0x00800000u - 0x560000u - 15 * 0x200000u - 0x10000u));
             EXPECT_EQ(f.get32(LINE + 8), 0x00050000u);
             EXPECT_EQ(f.get32(LINE + 20), 0x00050000u);
             EXPECT_EQ(f.get16(LINE + 24), 0x1854u);
         }},
        {"column at timer 10: the half-length kept",
         COLUMN,
         OBJ,
         column(10, 0x100000),
         {},
         16,
         [](guest_fixture &f) { EXPECT_EQ(gt_hex(f.get32(ACTOR + act::AHEIGHT)), "00100000"); }},
        {"column at timer 17: shrinking, past 0 too",
         COLUMN,
         OBJ,
         column(17, 0x8000),
         {},
         16,
         [](guest_fixture &f) { EXPECT_EQ(gt_hex(f.get32(ACTOR + act::AHEIGHT)), "FFFF8000"); }},
        {"column at timer 16: the segments, then the falling object 512.0 up", COLUMN, OBJ,
         [](guest_fixture &f) {
             column(16, 0x100000)(f);
             f.put8(ACTOR + act::FACING, 1);
         },
         made(F_0606F434), 16,
         [](guest_fixture &f) {
             // The column stands behind the actor, so its side flips with the facing: 512.0 + 6.0
             // = 518.0, against 506.0 for facing 0.
             EXPECT_EQ(gt_hex(f.get32(LINE + 0)), "02060000") << "6.0 behind facing 1";
             // The falling object goes to the opposite side from the column, 64.0 in front: 512.0
             // - 64.0 = 448.0.
             child_x(f, 0x01C00000u);
             // 128.0 - 512.0 = -384.0, which is 0xFE800000 in two's complement.
             EXPECT_EQ(gt_hex(f.get32(OBJ + act::HEIGHT)), "FE800000");
             EXPECT_EQ(f.get16(OBJ + act::COLOUR), 0x1870u);
             EXPECT_EQ(f.get16(OBJ + act::SCALE), 0x200u);
             EXPECT_EQ(f.get16(OBJ + act::MODE_TIMER), 0xC0u);
             EXPECT_EQ(f.get8(OBJ + act::FACING), 1u);
             // 0xEE is the fill value, so finding it proves that the byte was never written.
             EXPECT_EQ(f.get8(OBJ + act::KIND), 0xEEu) << "no type, action or motion byte";
             EXPECT_EQ(f.get8(OBJ + act::ACTION), 0xEEu);
             EXPECT_EQ(f.get32(OBJ + 8), ACTOR);
         }},
        {"column at timer 16 without free records: the segments only",
         COLUMN,
         0,
         column(16, 0x100000),
         {k0::F_060094F4, k0::F_06009478},
         16,
         nullptr},
        {"column in step 0: nothing", COLUMN, OBJ, [](guest_fixture &f) { actor(f); }, {}, 0, nullptr},
        {"column at the animation's end with 0 points: standing, nothing drawn",
         COLUMN,
         OBJ,
         [](guest_fixture &f) {
             // At timer 16 the column would normally draw and create an object, so the lone
             // expected call shows that the end flag rules out both. GAUGE is 0 from the fill.
             column(16, 0)(f);
             f.put8(ACTOR + act::ANIM_END, 1);
         },
         {F_0606AA00},
         0,
         nullptr},
        {"column at the animation's end below zero points: action 9",
         COLUMN,
         OBJ,
         [](guest_fixture &f) {
             column(3, 0)(f);
             f.put8(ACTOR + act::ANIM_END, 1);
             // Read as a signed 16-bit value this is -1. The test is for below zero: exactly 0, as
             // in the row before, still leads to standing.
             f.put16(ACTOR + act::GAUGE, 0xFFFF);
         },
         {F_0606C4EC},
         0,
         nullptr},
        {"the child's position block entry: the last two clears on",
         0x0609FAB8u,
         OBJ,
         child(1, 0),
         {F_0606CD5C, F_0606CDB8, F_0606F434},
         0,
         [](guest_fixture &f) { child_x(f, 0x02C00000u); }},
        {"the child's near entry: X from R2",
         0x0609FAF8u,
         OBJ,
         child(0, 0),
         {F_0606F434},
         0,
         [](guest_fixture &f) {
             // The R2 of 0x10000 loaded by the loop counts 0x10 times, so X is 512.0 - 16.0 =
             // 496.0. The facing plays no part this far into the code.
             child_x(f, 0x02000000u - 0x10 * 0x00010000u);
             common_fields(f);
         }},
        {"the child's rest entry: X as it was",
         0x0609FB2Au,
         OBJ,
         child(0, 0),
         {F_0606F434},
         0,
         [](guest_fixture &f) {
             // This entry lies behind the store of X, so the fill value must survive while the
             // remaining fields are still written.
             child_x(f, 0xEEEEEEEEu);
             common_fields(f);
         }},
        {"the column object's fields entry: X by R2 and R3",
         0x0609FE90u,
         OBJ,
         actor,
         {F_0606F434},
         0,
         [](guest_fixture &f) {
             // The product is 0x80000000, so the difference wraps round to 0x82000000; the row
             // checks plain 32-bit arithmetic, not a sensible position.
             child_x(f, 0x02000000u - 0x20000u * 0x4000u);
             EXPECT_EQ(f.get16(OBJ + act::COLOUR), 0x1870u);
             EXPECT_EQ(f.get32(OBJ + act::MOTION_WORD), 0u);
         }},
        {"the column object's +140 entry: the rest from R1",
         0x0609FED0u,
         OBJ,
         actor,
         {F_0606F434},
         0,
         [](guest_fixture &f) {
             // R0 arrives holding the offset of VHEIGHT and R1 holding the 0 to store. VX is also
             // zeroed from this point on, but VDEPTH keeps its fill value.
             EXPECT_EQ(f.get32(OBJ + act::VHEIGHT), 0u);
             EXPECT_EQ(f.get32(OBJ + act::VX), 0u);
             EXPECT_EQ(f.get32(OBJ + act::VDEPTH), 0xEEEEEEEEu)
                 << "the longwords before +140 are not written";
             EXPECT_EQ(f.get16(OBJ + act::MODE_TIMER), 0xC0u);
         }},
        {"the column's copy entry: the frame popped, the copy",
         0x0609FF02u,
         OBJ,
         actor,
         {F_0606F434},
         0,
         nullptr},
    };
    for (const object_case &k : cases) {
        SCOPED_TRACE(k.name);
        // A new fixture for each row keeps memory, stubs and recorded calls from leaking into the
        // next one.
        guest_fixture f(&st222_module);
        // Zero is the neutral state: a row that does not set the timer, end flag, facing or points
        // runs with 0 in them.
        f.fill(ACTOR, ACTOR + 440, 0);
        f.fill(OBJ, OBJ + 320, 0xEE);
        f.fill(LINE, LINE + 28, 0xEE);
        // The 3 returned here has to reappear as R6 in the next call, which proves that the result
        // is passed on.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 320u);
            c.r[0] = 3;
        });
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            EXPECT_EQ((std::vector<uint32_t>{c.r[4], c.r[5], c.r[6]}),
                      (std::vector<uint32_t>{0xB0, 0x210, 3}));
            EXPECT_EQ(c.r[7], k.entry == CHILD ? F_0607B5EA : F_0607BEC6);
            c.r[0] = k.alloc;
        });
        size_t lines = 0;
        // The stub only counts and leaves the block alone, so the checks can read the last request
        // afterwards.
        f.stub(F_0606FDA0, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], LINE);
            ++lines;
        });
        // The actor goes in R4 and the new object in R5; swapping them would fail here.
        f.stub(F_0606F434, [](sh2_ctx &c) {
            EXPECT_EQ((std::vector<uint32_t>{c.r[4], c.r[5]}), (std::vector<uint32_t>{ACTOR, OBJ}));
        });
        for (uint32_t a : CLEARS) f.stub(a);
        for (uint32_t a : {F_0606AA00, F_0606C4EC}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], ACTOR); });
        // Must follow the fills, which would otherwise wipe what the row sets up.
        k.setup(f);
        f.c.r[4] = ACTOR;
        if (k.entry == CHILD || k.entry == COLUMN) {
            f.run(k.entry);
        } else {
            const bool in_child = k.entry < COLUMN;
            if (in_child) {
                // Entering in the middle skips the code that saves registers, so the frame is
                // built by hand. The return address is pushed last because it is popped first.
                for (uint32_t v : {14u, 13u, 0x06001234u}) f.push_arg(v);
                f.c.r[13] = ACTOR, f.c.r[14] = OBJ;
                f.c.r[2] = 0x10000u;
                f.c.r[4] = 0;
            } else {
                // The column saves R14 down to R8 and keeps two more longwords above the return
                // address, which it must drop before popping the rest.
                for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u, 0x06001234u, 0u, 0x5A5A0010u})
                    f.push_arg(v);
                // The roles are the reverse of the child's: here R14 holds the actor and R13 the
                // object.
                f.c.r[14] = ACTOR, f.c.r[13] = OBJ;
                f.c.r[2] = 0x20000u;
                f.c.r[3] = 2;
                f.c.r[0] = act::VHEIGHT;
                f.c.r[1] = 0;
                // The copy entry calls on with whatever is in R4 and R5, and the stub checks both.
                f.c.r[4] = ACTOR, f.c.r[5] = OBJ;
            }
            // Cleared so that the value expected after the run can only have come from the stack,
            // which shows that the frame was popped at the right depth.
            f.c.pr = 0;
            f.run_raw(k.entry);
            EXPECT_EQ(f.c.pr, 0x06001234u);
        }
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls)
            if (r.addr != F_0606FDA0) calls.push_back(r.addr);
        EXPECT_EQ(calls, k.want);
        EXPECT_EQ(lines, k.lines);
        if (k.check) k.check(f);
    }
}

}  // namespace
