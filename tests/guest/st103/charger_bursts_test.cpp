// The charge-attack kind's effect-burst motion modes 26, 27 and 16: the end, the X step and the depth move,
// the burst moments, each object's request, the sound as the last act, and the inner entries with the
// frame pushed.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"

namespace {

// Addresses picked by the test for the actor and for its parameter block, which the actor reaches
// through its PARAMS pointer.
constexpr uint32_t A = 0x060C1000u, PARAMS = 0x060C2000u;
constexpr uint32_t Q = game::SPAWN_REQUEST;
// Positions are 16.16 fixed point: X is 256.0, the height 128.0 and the depth 16.0.
constexpr uint32_t X0 = 0x01000000, H0 = 0x00800000, D0 = 0x00100000;
// The spread of a burst, 48.0 wide and 16.0 high, which the rig stores at offsets 24 and 28 of the
// parameter block.
constexpr uint32_t W = 0x300000, H = 0x100000;

// A copy of the spawn request as it stood at one call. The request block is reused for the next
// object, so reading it after the run would show only the last one.
struct spawned {
    uint32_t x, height, depth, vx, rise, vdepth, adepth;
    uint32_t scale, bias, colour;
    uint32_t action, cleared, facing;
};

// Sets up an actor at frame 0, tick 0 with its end flag clear, which is already a burst moment for
// all three modes. A test that wants something else must set the frame, the timer or the end flag
// before the run.
struct bursts_rig {
    guest_fixture f{&st103_module};
    std::vector<spawned> objects;
    bursts_rig() {
        // Remainder and quotient are unsigned here, with the divisor in R0 and the dividend in R1.
        // The draw 0xFFFFFFFF depends on that, since as a signed -1 it would give another X.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBE0, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] / c.r[0] : 0; });
        // Negating as unsigned keeps 0x80000000 defined; it comes back unchanged.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The fields are copied in the order of the members of spawned, so a new member needs its
        // offset at the same place in this list.
        f.stub(game::F_06077FFC, [this](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(Q));
            objects.push_back({f.get32(Q + 4), f.get32(Q + 8), f.get32(Q + 12), f.get32(Q + 16),
                               f.get32(Q + 20), f.get32(Q + 24), f.get32(Q + 36), f.get16(Q + 42),
                               f.get16(Q + 46), f.get16(Q + 50), f.get8(Q + 52), f.get8(Q + 54),
                               f.get8(Q + 55)});
            c.r[0] = 0;  // no free work block: the burst goes on
        });
        // The sound and the motion setter need only be recorded; exits() picks these two out of
        // the call list.
        for (uint32_t a : {k0::F_060082B4, game::F_0606AA00}) f.stub(a);
        f.fill(A, A + 440, 0);
        // Request fields that the routine never writes keep 0xEE, and several tests rely on seeing
        // it.
        f.fill(Q, Q + 56, 0xEE);
        f.put32(A + act::PARAMS, PARAMS);
        f.put32(PARAMS + 24, W);
        f.put32(PARAMS + 28, H);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::DEPTH, D0);
        f.put32(A + act::VX, 0x20000);
        // An odd scale shows how the half is rounded: 0xFF + 0x7F is 0x17E.
        f.put16(A + act::SCALE, 0xFF);
        f.put16(A + act::DEPTH_BIAS, 0x20);
    }
    // The timer is signed in the tests but is stored as a 16-bit word, hence the cast.
    void at(uint8_t frame, int16_t timer) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    }
    // Six objects' draws: r1 spreads X, r2 the height, r3 is spent.
    static constexpr uint32_t DRAWS[18] = {0,         0x123456, 7, W - 1,       H - 1,       7, 3, H, 7,
                                           2 * W + 5, 5,        7, 0xFFFFFFFFu, 0x80000000u, 7, 6, 1, 7};
    // Must be called before the run. The script covers one burst of six objects at three draws
    // each, so object k finds its draws from index 3 * k on.
    void draws() {
        f.random_script({DRAWS[0], DRAWS[1], DRAWS[2], DRAWS[3], DRAWS[4], DRAWS[5], DRAWS[6], DRAWS[7],
                         DRAWS[8], DRAWS[9], DRAWS[10], DRAWS[11], DRAWS[12], DRAWS[13], DRAWS[14], DRAWS[15],
                         DRAWS[16], DRAWS[17]});
    }
    int count(uint32_t callee) const {
        int n = 0;
        for (const call_rec &c : f.calls) n += c.addr == callee;
        return n;
    }
    // Keeps the order of the calls, so a burst that ended with both a sound and a setter would
    // fail the comparison.
    std::vector<uint32_t> exits() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_060082B4 || c.addr == game::F_0606AA00) v.push_back(c.addr);
        return v;
    }
};

constexpr uint32_t M26 = st103::F_060A5E18, M27 = st103::F_060A5FAE, M16 = st103::F_060A6170;
// 52.0, different from D0, so that a move to it is visible.
constexpr uint32_t NEW_DEPTH = 0x00340000;

// The rows fix when each mode acts. Mode 26 bursts on frame 0 tick 0 and frame 1 tick 8, and steps
// X by its speed on frame 1 tick 0; mode 27 bursts on frame 0 tick 0 and frame 1 tick 16; mode 16
// has the moments of mode 26 but no step. The near misses, such as frame 2 tick 8, show that frame
// and tick are both tested. The end flag counts only when it is exactly 1.
TEST(St103ChargerBursts, Moments) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t end, frame;
        int16_t timer;
        uint8_t facing;
        uint32_t x, depth;
        size_t objects;
        std::vector<uint32_t> exits;
    };
    // clang-format off
    const row rows[] = {
        {"26 ends over a burst moment", M26, 1, 0, 0, 0, X0, D0, 0, {game::F_0606AA00}},
        {"26 frame 0's first tick", M26, 0, 0, 0, 0, X0, D0, 6, {k0::F_060082B4}},
        {"26 steps forward", M26, 0, 1, 0, 0, X0 + 0x20000, D0, 0, {}},
        {"26 steps back", M26, 0, 1, 0, 1, X0 - 0x20000, D0, 0, {}},
        {"26 frame 1 tick 8", M26, 0, 1, 8, 1, X0, D0, 6, {k0::F_060082B4}},
        {"26 frame 1 tick 16", M26, 0, 1, 16, 0, X0, D0, 0, {}},
        {"26 frame 2 tick 8", M26, 0, 2, 8, 0, X0, D0, 0, {}},
        {"26 frame 0 tick 8", M26, 0, 0, 8, 0, X0, D0, 0, {}},
        {"26 end flag 2 runs on", M26, 2, 0, 0, 0, X0, D0, 6, {k0::F_060082B4}},
        {"27 ends over a burst moment", M27, 1, 1, 16, 0, X0, D0, 0, {game::F_0606AA00}},
        {"27 frame 0's first tick", M27, 0, 0, 0, 0, X0, D0, 6, {k0::F_060082B4}},
        {"27 moves and bursts", M27, 0, 1, 16, 0, X0, NEW_DEPTH, 6, {k0::F_060082B4}},
        {"27 frame 1 tick 8", M27, 0, 1, 8, 0, X0, D0, 0, {}},
        {"27 frame 1 tick 0", M27, 0, 1, 0, 1, X0, D0, 0, {}},
        {"27 frame 0 tick 16", M27, 0, 0, 16, 0, X0, D0, 0, {}},
        {"27 frame 2 tick 16", M27, 0, 2, 16, 0, X0, D0, 0, {}},
        {"16 ends over a burst moment", M16, 1, 0, 0, 0, X0, D0, 0, {game::F_0606AA00}},
        {"16 frame 0's first tick: the sound as a call", M16, 0, 0, 0, 0, X0, D0, 6, {k0::F_060082B4}},
        {"16 frame 1 tick 8", M16, 0, 1, 8, 0, X0, D0, 6, {k0::F_060082B4}},
        {"16 frame 1 tick 0", M16, 0, 1, 0, 0, X0, D0, 0, {}},
        {"16 frame 0 tick 8", M16, 0, 0, 8, 0, X0, D0, 0, {}},
        {"16 frame 2 tick 8", M16, 0, 2, 8, 0, X0, D0, 0, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new rig for each row keeps the call list, the objects and the draw count from carrying
        // over.
        bursts_rig r;
        r.draws();
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::FACING, w.facing);
        // Set for every row, so the rows that still expect D0 show that only mode 27's frame 1
        // tick 16 takes the depth from here.
        r.f.put32(A + act::MOTION_WORD, NEW_DEPTH);
        r.at(w.frame, w.timer);
        r.f.c.r[4] = A;
        r.f.run(w.entry);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), gt_hex(w.depth));
        EXPECT_EQ(r.objects.size(), w.objects);
        // The objects carry the depth expected after the run, so in mode 27 the move has to come
        // before the burst.
        for (const spawned &o : r.objects) EXPECT_EQ(gt_hex(o.depth), gt_hex(w.depth)) << "the actor's depth";
        EXPECT_EQ(r.f.draws(), (int)(3 * w.objects));
        EXPECT_EQ(r.exits(), w.exits);
        if (!w.exits.empty()) {
            // After its first burst mode 16 still has the second moment to test, so that sound
            // must return into the routine. In the other rows with an exit nothing is left to do
            // and the jump keeps the caller's PR.
            const bool called = w.entry == M16 && w.frame == 0 && w.end != 1;
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(called ? 0x060A62BCu : SH2_SENTINEL_PR))
                << "a tail jump but for mode 16's first sound";
            // The setter receives the actor; the sound routine receives the number 51.
            EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(w.end == 1 ? A : 51u));
        }
    }
}

TEST(St103ChargerBursts, Objects) {
    struct want {
        uint32_t dx, dy;
    };
    // dx = |4 x ((r1 mod W) div 3)| - W/2 from X, dy = |r2 mod H| up from the height.
    const want wants[] = {
        {0, 0x23456},     {4 * ((W - 1) / 3), H - 1},     {4, 0},
        {4 * (5 / 3), 5}, {4 * (0xFFFFFFFFu % W / 3), 0}, {8, 1},
    };
    // Mode 16 is left out because its first burst spreads the objects by another rule.
    for (uint32_t entry : {M26, M27}) {
        bursts_rig r;
        r.draws();
        // Each object must take over the actor's facing, so it is set to something other than the
        // cleared 0.
        r.f.put8(A + act::FACING, 1);
        r.at(0, 0);
        r.f.c.r[4] = A;
        r.f.run(entry);
        ASSERT_EQ(r.objects.size(), 6u);
        for (size_t k = 0; k < 6; ++k) {
            SCOPED_TRACE(gt_hex(entry) + " object " + std::to_string(k));
            const spawned &o = r.objects[k];
            // The offset runs from 0 to 0x3FFFFC before half the width is taken off, so objects
            // land from 24.0 left to just under 40.0 right of X. For draw 0xFFFFFFFF the remainder
            // is 0xFFFFF, a third of it 0x55555, and dx 0x155554.
            EXPECT_EQ(gt_hex(o.x), gt_hex(X0 + wants[k].dx - W / 2));
            // Up is toward smaller heights, so dy is subtracted. Draw 0x123456 modulo 0x100000
            // gives 0x23456, and the draws H and 0x80000000 both give 0.
            EXPECT_EQ(gt_hex(o.height), gt_hex(H0 - wants[k].dy));
            EXPECT_EQ(gt_hex(o.depth), gt_hex(D0));
            // Joining the three words with OR tests in one go that they are all zero.
            EXPECT_EQ(o.vx | o.vdepth | o.adepth, 0u);
            // -1.0 in 16.16, which moves the object upward.
            EXPECT_EQ(gt_hex(o.rise), "FFFF0000");
            EXPECT_EQ(o.scale, 0x17Eu) << "0xFF + 0xFF / 2";
            EXPECT_EQ(o.bias, 0x20u);
            EXPECT_EQ(o.colour, 0x1880u);
            EXPECT_EQ(o.action, 67u);
            EXPECT_EQ(o.cleared, 0u);
            EXPECT_EQ(o.facing, 1u);
        }
        EXPECT_EQ(r.f.get16(Q + 40), 0xEEEEu) << "not written";
        EXPECT_EQ(r.f.get16(Q + 48), 0xEEEEu) << "not written";
        EXPECT_EQ(gt_hex(r.f.get32(Q)), "EEEEEEEE") << "not written";
        EXPECT_EQ(r.f.draws(), 18);
        EXPECT_EQ(r.count(k0::F_0601BBBC), 18) << "three absolute values an object, the last one spent";
        EXPECT_EQ(r.count(k0::F_0601B86C), 18);
    }
}

// The spawned scale is the actor's plus half of it, the half rounded toward zero. For -0xFF that
// is -0xFF - 0x7F = -0x17E; a plain arithmetic shift would give -0x17F.
TEST(St103ChargerBursts, Scale) {
    for (uint32_t entry : {M26, M27})
        for (const auto &[scale, want] : {std::pair{0x100, 0x180}, std::pair{0xFF, 0x17E},
                                          std::pair{-0x100, -0x180}, std::pair{-0xFF, -0x17E}}) {
            SCOPED_TRACE(scale);
            bursts_rig r;
            // A constant draw will do, as only the scale is examined.
            r.f.stub_ret(k0::F_06012336, 1);
            r.f.put16(A + act::SCALE, (uint16_t)scale);
            // Mode 26 is tested at its second burst moment and mode 27 at its first.
            r.at(entry == M26 ? 1 : 0, entry == M26 ? 8 : 0);
            r.f.c.r[4] = A;
            r.f.run(entry);
            ASSERT_EQ(r.objects.size(), 6u);
            // The cast brings a negative expectation into the 16-bit form in which the request
            // holds it.
            EXPECT_EQ(r.objects[5].scale, (uint16_t)want);
        }
}

// The sign of the stun word picks the setter: below zero F_0606C528, zero and above F_0606AA00.
// The rows take both sides of the border and both ends of the 16-bit range.
TEST(St103ChargerBursts, ModeSixteenEnds) {
    for (const auto &[stun, setter] :
         {std::pair{-1, game::F_0606C528}, std::pair{0, game::F_0606AA00},
          std::pair{-0x8000, game::F_0606C528}, std::pair{0x7FFF, game::F_0606AA00}}) {
        SCOPED_TRACE(stun);
        bursts_rig r;
        r.f.stub(game::F_0606C528);
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put16(A + act::STUN, (uint16_t)stun);
        r.f.c.r[4] = A;
        r.f.run(M16);
        // The rig stands on frame 0 tick 0, so a single call also proves that the end is handled
        // before the burst.
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(setter));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
    }
}

// The first burst: dx = |2 x (r1 mod W)| from X - W, dy = |r2 mod (H / 4)|; the second: the rule of
// modes 26 and 27, 32.0 higher.
TEST(St103ChargerBursts, ModeSixteenObjects) {
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "second burst" : "first burst");
        bursts_rig r;
        r.draws();
        r.at(second ? 1 : 0, second ? 8 : 0);
        r.f.c.r[4] = A;
        r.f.run(M16);
        ASSERT_EQ(r.objects.size(), 6u);
        EXPECT_EQ(r.f.draws(), 18);
        EXPECT_EQ(r.count(k0::F_0601BBBC), 18) << "three absolute values an object, the last one spent";
        EXPECT_EQ(r.count(k0::F_0601B86C), 18);
        for (size_t k = 0; k < 6; ++k) {
            SCOPED_TRACE(k);
            // The third draw of each group is left out, since it has no effect on the object.
            const uint32_t r1 = bursts_rig::DRAWS[3 * k], r2 = bursts_rig::DRAWS[3 * k + 1];
            const spawned &o = r.objects[k];
            if (second) {
                EXPECT_EQ(gt_hex(o.x), gt_hex(X0 + 4 * (r1 % W / 3) - W / 2));
                EXPECT_EQ(gt_hex(o.height), gt_hex(H0 - r2 % H - 0x200000));
            } else {
                // The first burst spreads evenly, from 48.0 left to just under 48.0 right. Draw 2
                // * W + 5 leaves 5, so that object stands at X + 10 - W.
                EXPECT_EQ(gt_hex(o.x), gt_hex(X0 + 2 * (r1 % W) - W));
                // Only a quarter of the height is used, 4.0 or 0x40000, so draw H - 1 gives
                // 0x3FFFF.
                EXPECT_EQ(gt_hex(o.height), gt_hex(H0 - r2 % (H / 4)));
            }
            EXPECT_EQ(gt_hex(o.depth), gt_hex(D0));
            EXPECT_EQ(gt_hex(o.rise), "FFFF0000");
            EXPECT_EQ(o.vx | o.vdepth | o.adepth, 0u);
            EXPECT_EQ(o.scale, 0x17Eu);
            EXPECT_EQ(o.colour, 0x1880u);
            EXPECT_EQ(o.action, 67u);
            EXPECT_EQ(o.cleared, 0u);
            EXPECT_EQ(o.bias, 0x20u);
        }
    }
}

// Mode 16's inner entries with the frame and its three locals pushed (the count 1), at frame 2 so
// that no second burst follows the first.
TEST(St103ChargerBursts, ModeSixteenInnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r1, r2, r3;
        uint32_t field, value;
        int draws;
    };
    // The four register values stand for what the skipped part would have left, and field is the
    // request offset the row examines. In the quotient's row 12 / 3 = 4, times 4 is 16; in the
    // raised height's row 0x500000 loses 0x10000 and the fixed 32.0.
    const row rows[] = {
        {"the quarter height", st103::F_060A621E, 0x10009, 0, 0, H / 2, 8, H0 - 0x10009, 1},
        {"the first request", st103::F_060A6258, 0, 0, 0x1234, 0, 4, 0x1234, 0},
        {"the first scale", st103::F_060A628A, 42, 0, 67, 0x99, 42, 0x99, 0},
        {"the quotient through R3", st103::F_060A62F0, 0, 12, 0, k0::F_0601BBE0, 4, X0 + 16 - W / 2, 2},
        {"the raised height", st103::F_060A6376, 128, 0x500000, 0, 0x10000, 8, 0x500000 - 0x210000, 0},
        {"the spawn through R3", st103::F_060A63BE, 55, 0, 0, game::F_06077FFC, 46, 0x20, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        bursts_rig r;
        // The two scripted draws are enough for the rows here, which use two at most.
        r.f.random_script({3, 0x20005});
        r.at(2, 0);
        // The push order must match the routine's own, R14 first and R8 last, because its pops
        // restore whatever lies in those places.
        for (uint32_t k = 14; k >= 8; --k) r.f.push_arg(0xA5A50000u + k);
        r.f.push_arg(0xA5A50001u);
        r.f.push_arg(0);  // second burst: dy
        r.f.push_arg(0);  // dx / first burst: dy
        r.f.push_arg(1);  // the objects left
        const uint32_t sp = r.f.c.r[15];
        // The registers the burst keeps live: the upward speed, the colour, the random and
        // absolute-value routines, zero, the actor and the request.
        r.f.c.r[8] = 0xFFFF0000u, r.f.c.r[9] = 0x1880, r.f.c.r[10] = k0::F_06012336;
        r.f.c.r[11] = k0::F_0601BBBC, r.f.c.r[12] = 0, r.f.c.r[13] = A, r.f.c.r[14] = Q;
        r.f.c.r[0] = w.r0, r.f.c.r[1] = w.r1, r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3, r.f.c.r[4] = Q;
        r.f.run_raw(w.entry);
        // With the count at 1 the object in hand is the last, so one spawn ends the loop.
        ASSERT_EQ(r.objects.size(), 1u);
        EXPECT_EQ(r.f.draws(), w.draws);
        // Only the field the row names is really tested; the other comparison sets the captured
        // value against itself.
        if (w.field == 42 || w.field == 46) {
            EXPECT_EQ(gt_hex(r.objects[0].scale), gt_hex(w.field == 42 ? w.value : r.objects[0].scale));
            EXPECT_EQ(gt_hex(r.objects[0].bias), gt_hex(w.field == 46 ? w.value : r.objects[0].bias));
        } else {
            EXPECT_EQ(gt_hex(w.field == 4 ? r.objects[0].x : r.objects[0].height), gt_hex(w.value));
        }
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50001");
        // Eleven words must be gone from the stack: seven registers, PR and three locals.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 44));
        EXPECT_EQ(gt_hex(r.f.c.r[8]), "A5A50008");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E");
    }
}

// The inner entries with the frame (R14 to R8, PR) and the two locals pushed, the burst's registers
// set and the last object to spawn: each runs on to the sound as the last act.
TEST(St103ChargerBursts, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        bool m27;
        uint32_t r0, r2, r3, r4;
        uint32_t x;  // the object's X
        int draws;
    };
    // The rows with X as EEEEEEEE enter after the request's X would have been stored, so the fill
    // is still there. In the first row |5| times 4 gives 20, and from there half the width is
    // taken off.
    const row rows[] = {
        {"26 the dx call", st103::F_060A5ED8, false, 0, 0, 0, 5, X0 + 20 - W / 2, 2},
        {"26 the spent call", st103::F_060A5F08, false, 9, 0, 0, 0, X0 + 0x40 - W / 2, 0},
        {"26 the speeds", st103::F_060A5F3A, false, act::SCALE, 0, 0, 0, 0xEEEEEEEEu, 0},
        {"26 the spawn", st103::F_060A5F6C, false, 0, 1, 0, Q, 0xEEEEEEEEu, 0},
        {"27 the quotient's slot", st103::F_060A606E, true, 0, 0, 0, 0, X0 + 12 - W / 2, 2},
        {"27 the remainder's slot", st103::F_060A60A0, true, 0, 0, PARAMS - 8, 0, X0 + 0x40 - W / 2, 0},
        {"27 the speeds", st103::F_060A60D2, true, act::DEPTH, 0, 0, 0, 0xEEEEEEEEu, 0},
        {"27 the spawn", st103::F_060A6104, true, act::FACING, 0, 0, Q, 0xEEEEEEEEu, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        bursts_rig r;
        r.f.random_script({3, 0x20005});
        // Ten words in all: R14 down to R8, PR, then the two locals with dy on top. The marker
        // values let the checks after the run see which word reached which register.
        for (uint32_t k = 14; k >= 8; --k) r.f.push_arg(0xA5A50000u + k);
        r.f.push_arg(0xA5A50001u);
        r.f.push_arg(0x40);  // dx
        r.f.push_arg(0x30);  // dy
        const uint32_t sp = r.f.c.r[15];
        // Modes 26 and 27 hold different things in R8 and swap the random and absolute-value
        // routines between R10 and R11. R9 is 1 in both, so the loop ends after the object being
        // made.
        r.f.c.r[8] = w.m27 ? 0x1880 : 67, r.f.c.r[9] = 1;
        r.f.c.r[10] = w.m27 ? k0::F_0601BBBC : k0::F_06012336,
        r.f.c.r[11] = w.m27 ? k0::F_06012336 : k0::F_0601BBBC;
        r.f.c.r[12] = 0, r.f.c.r[13] = A, r.f.c.r[14] = Q;
        r.f.c.r[0] = w.r0, r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3, r.f.c.r[4] = w.r4;
        r.f.put8(A + act::FACING, 1);
        // This is PARAMS + 16, so the real width at PARAMS + 24 stays as the rig set it.
        r.f.put32(PARAMS - 8 + 24, 0x40);  // the width the remainder's slot loads: |0x40| spent
        r.f.run_raw(w.entry);
        ASSERT_EQ(r.objects.size(), 1u);
        EXPECT_EQ(gt_hex(r.objects[0].x), gt_hex(w.x));
        // These two entries still make the height draw, and 3 modulo H is 3.
        if (w.entry == st103::F_060A5ED8 || w.entry == st103::F_060A606E) {
            EXPECT_EQ(gt_hex(r.objects[0].height), gt_hex(H0 - 3));
        }
        if (w.entry != st103::F_060A5F6C) {
            EXPECT_EQ(r.objects[0].facing, 1u);
        }
        if (w.entry == st103::F_060A60A0) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), "00000040") << "the width from R3 + 24, spent";
        }
        if (w.entry != st103::F_060A5F6C && w.entry != st103::F_060A6104) {
            EXPECT_EQ(r.objects[0].colour, 0x1880u);
            EXPECT_EQ(r.objects[0].action, 67u);
        }
        EXPECT_EQ(r.f.draws(), w.draws);
        EXPECT_EQ(r.exits(), std::vector<uint32_t>{k0::F_060082B4});
        EXPECT_EQ(r.f.calls.back().r[4], 51u);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50001");
        // Seven registers, PR and two locals make the 40 bytes.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 40));
        EXPECT_EQ(gt_hex(r.f.c.r[8]), "A5A50008");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E");
    }
}

}  // namespace
