// Kind 060C320C's motion routines of modes 26 to 31 at TVS.BIN's addresses (type 8460's code held under
// the second map): the forward steps by frame and facing, the flight and landing with the dust request,
// mode 28's follow-up, mode 31's idle first frame and the re-run after its landing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// Runs six guest motion routines one call at a time and compares the fighter's memory afterwards
// with hand-worked rows. Each row gets a fresh fixture, writes its start state into the fighter
// record at F, runs one entry address, then checks position, speeds, flags and the list of outside
// routines reached. Those outside routines are stubs that log their order, so a row also fixes
// what is called and when. One table covers the ground steps, the other the jumps with their
// landings.
constexpr uint32_t F = GT_SCRATCH;
// The first four are code addresses that the fixture replaces with stubs. REQUEST is guest data
// that the landing fills in before it calls DUST.
constexpr uint32_t STAND = 0x0606BED0, DUST = 0x06079AFC, RESTART = 0x0606DAC0, ABS = 0x0601BBBC,
                   REQUEST = 0x060E2324;
constexpr uint32_t M26 = 0x060C12F4, M27 = 0x060C1360, M28 = 0x060C1470, M29 = 0x060C1606, M30 = 0x060C163E,
                   M31 = 0x060C1690;
// Positions and speeds are 16.16 fixed point, so V is 3.0 a frame and GROUND is 128.0. Y grows
// downwards: a negative y speed rises, and a y above GROUND in value is below the floor.
constexpr int32_t X0 = 0x1000000, V = 0x30000, GROUND = 0x800000;

// The stubs capture this, so the object must stay where it was built; a copy's stubs would still
// log into the first object's vectors.
struct mode_fixture {
    guest_fixture f{&tvs_module};
    std::vector<uint32_t> calls;
    std::vector<uint32_t> prs;
    mode_fixture() {
        for (uint32_t a : {STAND, DUST, RESTART, ABS})
            f.stub(a, [this, a](sh2_ctx &c) {
                // Both vectors grow together, so prs[i] is the return address of calls[i].
                calls.push_back(a);
                prs.push_back(c.pr);
                // DUST must receive the request block and STAND and RESTART the fighter. ABS takes
                // a speed, which has no fixed value to expect, so its argument is compared with
                // itself.
                EXPECT_EQ(c.r[4], a == DUST ? REQUEST : a == ABS ? c.r[4] : F);
                // The subtraction is unsigned, so even 0x80000000 wraps without signed overflow;
                // 0xFFFD0000 (-3.0) gives 0x30000.
                if (a == ABS) c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4];
                // Imitates only the record writes the follow-up row depends on. The action at +86
                // is left alone, so the 219 expected there has to come from mode 28 itself.
                if (a == RESTART) {
                    f.put8(F + 87, 0);
                    f.put16(F + 84, 0xFFFF);
                    f.put8(F + 282, 0);
                }
            });
        f.put32(F + 124, X0);
        f.put32(F + 136, V);
        f.put32(F + 120, GROUND);
        // Starts 16.0 above the floor, so a y speed of 0x200000 crosses it in a single call while
        // 0x10000 stays in the air.
        f.put32(F + 128, GROUND - 0x100000);
        f.c.r[4] = F;
    }
};

// The dashes: the end flag stands the fighter (a jump); else the frames that move, by the facing.
TEST(TvsKindC320cModes, Dashes) {
    struct {
        const char *name;
        uint32_t entry;
        // frame goes to +87, facing to +187 and end to +88. Facing 1 reverses the step, so frame 3
        // of mode 26, which steps back, gives -V with facing 0.
        uint8_t frame, facing, end;
        int32_t dx;
        bool stand;
    } rows[] = {
        {"26 frame 1", M26, 1, 0, 0, V, false}, {"26 frame 1 facing 1", M26, 1, 1, 0, -V, false},
        {"26 frame 2", M26, 2, 0, 0, 0, false}, {"26 frame 3 steps back", M26, 3, 0, 0, -V, false},
        {"26 end", M26, 0, 0, 1, 0, true},      {"29 frame 2", M29, 2, 0, 0, V, false},
        {"29 frame 3", M29, 3, 0, 0, 0, false}, {"29 end", M29, 1, 0, 1, 0, true},
        {"30 frame 0", M30, 0, 0, 0, 0, false}, {"30 frame 4 facing 1", M30, 4, 1, 0, -V, false},
        {"30 frame 5", M30, 5, 0, 0, 0, false}, {"30 end", M30, 2, 0, 1, 0, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        mode_fixture s;
        s.f.put8(F + 87, r.frame);
        s.f.put8(F + 187, r.facing);
        s.f.put8(F + 88, r.end);
        s.f.run(r.entry);
        EXPECT_EQ((int32_t)s.f.get32(F + 124), X0 + r.dx);
        // The empty list matters as much as STAND: an ordinary frame must not leave the move.
        EXPECT_EQ(s.calls, r.stand ? std::vector<uint32_t>{STAND} : std::vector<uint32_t>{});
    }
}

// The jumps of modes 27, 28 and 31: gravity, the x motion, the landing only on a held frame with the
// dust request, and what the end flag does after it.
TEST(TvsKindC320cModes, Jumps) {
    struct {
        const char *name;
        uint32_t entry;
        // len goes to +92, where 255 marks a held frame. Under mode 27 the same fall ends on the
        // floor with len 255 but passes below it with len 4.
        uint8_t action, frame, len, end, landings;
        int16_t timer;
        // Gravity is added before y moves: -0x40000 + 0x4000 lifts the fighter by 0x3C000. While
        // falling, mode 27 first changes ay to 0x5000 and mode 28 to 0x2000, so a y speed of
        // 0x10000 moves 0x15000 or 0x12000; mode 31 keeps its own value.
        int32_t vx, vy, ay, ax;
        // follow is the armed flag at +180. Pressed 4 sets it on frame 0 with timer 1 or on frame
        // 1, and on frame 2 it is used at timer 4 but not at timer 3.
        uint16_t pressed, follow;
        std::vector<uint32_t> calls;
        // The order of braking and moving differs by mode. Rising in mode 27, vx drops by 0x4000
        // first and x moves by the reduced speed; mode 28 moves x by the full V and brakes
        // afterwards. Mode 31 ignores ax, which its landing row shows with 0x7777.
        int32_t x, y, vx_after, ay_after;
        uint8_t landings_after, follow_after, action_after;
    } rows[] = {
        {"27 frame 2 waits", M27, 216,    2, 4, 0,  0, 0, V, -0x40000, 0x4000, -0x4000, 0, 0, {}, X0,
         GROUND - 0x100000,  V,   0x4000, 0, 0, 216},
        {"27 rising: braked forward",
         M27,
         216,
         3,
         4,
         0,
         0,
         0,
         V,
         -0x40000,
         0x4000,
         -0x4000,
         0,
         0,
         {},
         X0 + V - 0x4000,
         GROUND - 0x100000 - 0x3C000,
         V - 0x4000,
         0x4000,
         0,
         0,
         216},
        {"27 falling: lighter fall",  M27, 216,    3, 4, 0,  0, 0, V, 0x10000, 0x4000, -0x4000, 0, 0, {}, X0,
         GROUND - 0x100000 + 0x15000, V,   0x5000, 0, 0, 216},
        {"27 below the floor on a timed frame",
         M27,
         216,
         4,
         4,
         0,
         0,
         0,
         V,
         0x200000,
         0x4000,
         0,
         0,
         0,
         {},
         X0,
         GROUND + 0x105000,
         V,
         0x5000,
         0,
         0,
         216},
        {"27 lands on a held frame",
         M27,
         216,
         4,
         255,
         1,
         0,
         0,
         V,
         0x200000,
         0x4000,
         0,
         0,
         0,
         {DUST},
         X0,
         GROUND,
         V,
         0x5000,
         1,
         0,
         216},
        {"28 frame 0, timer 1: arms", M28, 218,    0, 4, 0,  0, 1, V, -0x40000, 0x4000, -0x1000, 4, 0, {}, X0,
         GROUND - 0x100000,           V,   0x4000, 0, 1, 218},
        {"28 frame 0, timer 0: no", M28, 218,    0, 4, 0,  0, 0, V, -0x40000, 0x4000, -0x1000, 4, 0, {}, X0,
         GROUND - 0x100000,         V,   0x4000, 0, 0, 218},
        {"28 frame 2 timer 4 armed: follow-up flies",
         M28,
         218,
         2,
         4,
         0,
         0,
         4,
         V,
         -0x40000,
         0x4000,
         -0x1000,
         0,
         1,
         {RESTART, ABS},
         X0 + V,
         GROUND - 0x100000 - 0x3C000,
         V - 0x1000,
         0x4000,
         0,
         1,
         219},
        {"28 frame 2 timer 3 armed: no follow-up",
         M28,
         218,
         2,
         4,
         0,
         0,
         3,
         V,
         -0x40000,
         0x4000,
         -0x1000,
         0,
         1,
         {ABS},
         X0 + V,
         GROUND - 0x100000 - 0x3C000,
         V - 0x1000,
         0x4000,
         0,
         1,
         218},
        {"28 frame 1: arms and flies",
         M28,
         218,
         1,
         4,
         0,
         0,
         0,
         V,
         -0x40000,
         0x4000,
         -0x1000,
         4,
         0,
         {ABS},
         X0 + V,
         GROUND - 0x100000 - 0x3C000,
         V - 0x1000,
         0x4000,
         0,
         1,
         218},
        {"28 falling: 0.125, slow x stops braking",
         M28,
         218,
         1,
         4,
         0,
         0,
         0,
         0x8000,
         0x10000,
         0x4000,
         -0x1000,
         0,
         0,
         {ABS},
         X0 + 0x8000,
         GROUND - 0x100000 + 0x12000,
         0x8000,
         0x2000,
         0,
         0,
         218},
        {"28 lands: no end check",
         M28,
         219,
         1,
         255,
         1,
         0,
         0,
         V,
         0x200000,
         0x4000,
         0,
         0,
         0,
         {ABS, DUST},
         X0 + V,
         GROUND,
         V,
         0x2000,
         1,
         0,
         219},
        {"28 landed: the end flag stands",
         M28,
         218,
         3,
         4,
         1,
         1,
         0,
         V,
         0,
         0,
         0,
         0,
         0,
         {STAND},
         X0,
         GROUND - 0x100000,
         V,
         0,
         1,
         0,
         218},
        {"31 frame 0: nothing", M31, 222,    0, 255, 1,  0, 0, V, 0x200000, 0x3000, 0, 0, 0, {}, X0,
         GROUND - 0x100000,     V,   0x3000, 0, 0,   222},
        {"31 lands and stands at once",
         M31,
         222,
         1,
         255,
         1,
         0,
         0,
         V,
         0x200000,
         0x3000,
         0x7777,
         0,
         0,
         {DUST, STAND},
         X0 + V,
         GROUND,
         V,
         0x3000,
         1,
         0,
         222},
        {"31 ends in the air: stays", M31, 222,    1, 4, 1,  0, 0, V, -0x30000, 0x3000, 0, 0, 0, {}, X0 + V,
         GROUND - 0x100000 - 0x2D000, V,   0x3000, 0, 0, 222},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        mode_fixture s;
        // These writes come after the constructor's and replace its x speed; the start position
        // and the floor height stay as it set them.
        s.f.put8(F + 86, r.action);
        s.f.put8(F + 87, r.frame);
        s.f.put8(F + 92, r.len);
        s.f.put8(F + 88, r.end);
        s.f.put8(F + 282, r.landings);
        s.f.put16(F + 84, (uint16_t)r.timer);
        s.f.put32(F + 136, (uint32_t)r.vx);
        s.f.put32(F + 140, (uint32_t)r.vy);
        s.f.put32(F + 152, (uint32_t)r.ay);
        s.f.put32(F + 148, (uint32_t)r.ax);
        s.f.put16(F + 420, r.pressed);
        s.f.put16(F + 180, r.follow);
        // This word and the next are markers with no part in the motion; they are expected again
        // at +42 and +46 of the dust request.
        s.f.put16(F + 164, 0x100);
        s.f.put16(F + 174, 9);
        s.f.run(r.entry);
        // Order counts: mode 28 asks for the absolute speed before it lands, so ABS precedes DUST.
        EXPECT_EQ(s.calls, r.calls);
        EXPECT_EQ((int32_t)s.f.get32(F + 124), r.x);
        EXPECT_EQ((int32_t)s.f.get32(F + 128), r.y);
        EXPECT_EQ((int32_t)s.f.get32(F + 136), r.vx_after);
        EXPECT_EQ((int32_t)s.f.get32(F + 152), r.ay_after);
        EXPECT_EQ(s.f.get8(F + 282), r.landings_after);
        EXPECT_EQ(s.f.get16(F + 180), r.follow_after);
        EXPECT_EQ(s.f.get8(F + 86), r.action_after);
        // This row still flies although the restart stub has put the frame back to 0, a frame on
        // which mode 28 otherwise does not move.
        if (r.entry == M28 && r.calls.size() >= 1 && r.calls[0] == RESTART) {
            EXPECT_EQ(s.prs[0], 0x060C14CEu);  // the restart's return point inside TVS.BIN's copy
        }
        // Picks the rows whose last call is the dust. The mode 31 landing ends with STAND and is
        // checked separately below.
        if (!r.calls.empty() && r.calls.back() == DUST) {
            EXPECT_EQ(s.f.get32(REQUEST + 4), (uint32_t)r.x);
            // The dust sits at floor height, not at the depth the fall reached before y was set
            // back to GROUND.
            EXPECT_EQ(s.f.get32(REQUEST + 8), (uint32_t)GROUND);
            EXPECT_EQ(s.f.get16(REQUEST + 42), 0x100u);
            EXPECT_EQ(s.f.get16(REQUEST + 46), 9u);
            // Landing steps off the held frame and zeroes the timer, so frame 4 becomes 5.
            EXPECT_EQ(s.f.get8(F + 87), r.frame + 1u);
            EXPECT_EQ(s.f.get16(F + 84), 0u);
        }
        // Two calls in mode 31 mean dust and then stand. The action runner calls the check runner
        // again when +274 is 1, and the 7 in +273 selects check bits 0, 1 and 2 but not 3.
        if (r.entry == M31 && r.calls.size() == 2) {
            EXPECT_EQ(s.f.get8(F + 274), 1u);
            EXPECT_EQ(s.f.get8(F + 273), 7u);
        }
    }
}

}  // namespace
