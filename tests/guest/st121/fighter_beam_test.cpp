// The stage fighter kind's charged beam (motion mode 28): the charge of frame 4 (sound, particles on even
// sub-steps, the point spent, the growth by the stat, the release), the glow, the beam of frame 5 (its
// sub-step count, the lines, the object held at the hand, the camera point), the standing at the end and
// the entry at the particle's third draw.
#include <gtest/gtest.h>

#include "guest/st121/st121.h"
#include "runtime_stubs.h"

namespace {

// Runs the routine at 0x0609A38C for one sub-step, with the actor at A, a beam object at B and the
// request blocks D and L. Frame 4 grows the size in MOTION_WORD until a press or lack of points
// moves on to frame 5, which turns that size into a duration, allocates the beam and draws its
// lines. The size, the mode timer and the object pointer at A + 12 carry state between sub-steps,
// so each test seeds them by hand. Drawing and allocation are stubs that check their requests at
// the time of the call, since the blocks are reused.
constexpr uint32_t A = 0x060C1000u, B = 0x060C4000u, D = game::SPAWN_REQUEST, L = game::EFFECT_REQUEST;
constexpr uint32_t X0 = 0x01000000u, H0 = 0x00800000u, Z0 = 0x00600000u;

// Call this before a test installs its own stubs, since several tests replace some of these with
// ones that inspect the request.
void kernel(guest_fixture &f) {
    st121_runtime(f);
    // The divisor comes in r0 and the dividend in r1. A zero divisor yields 0 here, as the host's
    // remainder by zero would be undefined.
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    // An absolute value, negated in unsigned arithmetic so that 0x80000000 gives itself instead of
    // overflowing a signed integer.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    for (uint32_t a : {k0::F_060082B4, game::F_0606D428, game::F_06077FFC, game::F_060780CA, game::F_0606F9C2,
                       game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                       game::F_0606CDB8, game::F_0606F434, k0::F_060094F4, game::F_0606AA00})
        f.stub(a);
}
// Builds an actor with unit scales (0x100) and a size of 0x800000. Call it before setting fields
// of a single case, because it clears the whole actor first.
void actor(guest_fixture &f, uint8_t frame, uint16_t timer, uint8_t facing = 0) {
    f.fill(A, A + 440, 0);
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, timer);
    f.put8(A + act::FACING, facing);
    f.put32(A + act::X, X0);
    f.put32(A + act::HEIGHT, H0);
    f.put32(A + act::DEPTH, Z0);
    f.put16(A + act::SCALE, 0x100);
    f.put16(A + act::SCALE_X, 0x100);
    f.put16(A + act::SCALE_Y, 0x100);
    f.put16(A + act::DEPTH_BIAS, 6);
    f.put32(A + act::MOTION_WORD, 0x800000);
    f.put16(A + act::GAUGE, 10);
    f.put8(A + act::BIT, 3);
    f.put8(A + act::SAVED_SIDE, 4);
    // Both request blocks are filled with a pattern, so a field that passes a check must have been
    // written by the routine.
    f.fill(D, D + 56, 0xEE);
    f.fill(L, L + 28, 0xEE);
}

// The growth in both stat rows fits (stat + 1) * 0x80000 / 24: stat 0 gives 0x5555 and stat 255
// gives 0x555555. A release does not skip it, so the size grows in that sub-step too.
TEST(St121FighterBeam, Charge) {
    struct row {
        const char *name;
        uint16_t timer, pressed;
        int16_t gauge;
        uint8_t stat;
        bool sound, particle, release;
        uint32_t size;
    } rows[] = {
        {"first sub-step: sound, particle, growth", 0, 0, 10, 0, true, true, false, 0x805555},
        {"odd sub-step: no particle", 1, 0, 10, 0, false, false, false, 0x805555},
        {"a press on sub-step 1 is ignored", 1, 0x1000, 10, 0, false, false, false, 0x805555},
        {"a press on sub-step 2 releases", 2, 0x0001, 10, 0, false, true, true, 0x805555},
        {"another button does not release", 2, 0x0002, 10, 0, false, true, false, 0x805555},
        {"negative points release at once", 0, 0, -5, 0, true, true, true, 0x805555},
        {"stat 255 grows by 0x555555", 3, 0, 0, 255, false, false, false, 0xD55555},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st121_module};
        kernel(f);
        actor(f, 4, w.timer);
        f.put16(A + act::PRESSED, w.pressed);
        f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        f.put8(A + act::STATS + 2, w.stat);
        // Random numbers are supplied just for sub-steps that draw a particle, which takes three.
        if (w.particle) f.random_script({0x61, 0x600000, 0xC00001});
        f.c.r[4] = A;
        f.run(0x0609A38C);
        EXPECT_EQ(st121_calls_to(f, k0::F_060082B4).size(), w.sound ? 1u : 0u);
        const auto particles = st121_calls_to(f, game::F_06077FFC);
        ASSERT_EQ(particles.size(), w.particle ? 1u : 0u);
        if (w.particle) {
            // Pins the call site inside the routine by its return address.
            EXPECT_EQ(gt_hex(particles[0].pr), "0609A4F0");
        }
        const auto spend = st121_calls_to(f, game::F_0606D428);
        // The point is spent in each sub-step, odd ones and the release included.
        ASSERT_EQ(spend.size(), 1u);
        EXPECT_EQ(gt_hex(spend[0].r[4]), gt_hex(A));
        EXPECT_EQ(spend[0].r[5], 1u);
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(w.size));
        EXPECT_EQ(f.get8(A + act::FRAME), w.release ? 5u : 4u);
        // 0xFFFF becomes 0 when one is added, and frame 5 does its allocation at timer 0; a
        // release that left another value would miss that first sub-step.
        EXPECT_EQ(f.get16(A + act::FRAME_TIMER), w.release ? 0xFFFFu : w.timer);
        // The glow belongs to a charge that goes on, so the releasing sub-step leaves it out.
        EXPECT_EQ(st121_calls_to(f, game::F_060780CA).size(), w.release ? 0u : 1u) << "the glow";
    }
}

TEST(St121FighterBeam, ParticleAndGlowFields) {
    guest_fixture f{&st121_module};
    kernel(f);
    actor(f, 4, 0);
    // With the two scales equal, mixing them up would go unseen. At 0x200 the glow sits 48 * 2 =
    // 96 pixels up (0x600000), while the particle's target stays at 48 (0x300000).
    f.put16(A + act::SCALE_Y, 0x200);  // the hand by the height scale, the particles' aim by the depth scale
    uint32_t got[10] = {};
    f.stub(game::F_06077FFC, [&](sh2_ctx &c) {
        // Copied during the call, because the glow then fills the same request block with its own
        // values.
        for (uint32_t i = 0; i < 10; ++i) got[i] = f.get32(c.r[4] + 4 * i);
        EXPECT_EQ(f.get16(c.r[4] + 42), 0x40u);
        EXPECT_EQ(f.get8(c.r[4] + 52), 17u);
        EXPECT_EQ(f.get8(c.r[4] + 54), 19u);
        EXPECT_EQ(f.get16(c.r[4] + 50), 0x1840u);
        EXPECT_EQ(f.get8(c.r[4] + 55), 0u);
        EXPECT_EQ(f.get16(c.r[4] + 46), 6u);
    });
    f.stub(game::F_060780CA, [&](sh2_ctx &c) {
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(D));
        EXPECT_EQ(gt_hex(f.get32(D + 4)), gt_hex(X0 + 0x200000u));
        EXPECT_EQ(gt_hex(f.get32(D + 8)), gt_hex(H0 - 0x600000u));
        EXPECT_EQ(gt_hex(f.get32(D + 12)), gt_hex(Z0));
        // The top half of the grown size, 0x805555, so the glow widens with the charge.
        EXPECT_EQ(f.get16(D + 42), 0x80u);
        EXPECT_EQ(f.get8(D + 52), 11u);
        EXPECT_EQ(f.get8(D + 54), 0u);
        EXPECT_EQ(f.get16(D + 46), 5u);
    });
    f.random_script({0x61, 0x600000, 0xC00001});
    f.c.r[4] = A;
    f.run(0x0609A38C);
    const uint32_t want[10] = {
        A, X0 + 33 * 0x10000u, H0 - 0x300000u, Z0 + 1 - 0x600000u, 0, 0, 0, X0 + 0x200000u, H0 - 0x300000u,
        Z0};
    for (uint32_t i = 0; i < 10; ++i) EXPECT_EQ(gt_hex(got[i]), gt_hex(want[i])) << "+" << 4 * i;
    const auto draws = st121_calls_to(f, k0::F_06012336);
    ASSERT_EQ(draws.size(), 3u);
    // The following test enters at this return address, so both have to agree on it.
    EXPECT_EQ(gt_hex(draws[2].pr), "0609A488") << "the third draw returns to the row at 0609A488";
}

// Entered at the third draw's return point with the frame and the charge step on the stack.
TEST(St121FighterBeam, EntryAtTheThirdDraw) {
    guest_fixture f{&st121_module};
    kernel(f);
    actor(f, 4, 0);
    const uint32_t top = f.c.r[15];
    // Pushed in the routine's own order, r14 first and r8 last, then PR, MACL and the charge step
    // on top. The epilogue pops these ten words, and another order would restore wrong registers.
    for (uint32_t r : {14u, 13u, 12u, 11u, 10u, 9u, 8u}) f.push_arg(0x0A000000u + r);
    f.push_arg(0x06001234u);  // PR
    f.push_arg(0x00000077u);  // MACL
    f.push_arg(0x00100000u);  // the charge step
    uint32_t height = 0, depth = 0;
    f.stub(game::F_06077FFC, [&](sh2_ctx &) { height = f.get32(D + 8), depth = f.get32(D + 12); });
    // State the routine would have at this point: r8 keeps the particle's height from the earlier
    // draws and r0 is the third draw's result, here 0xC00002, which is reduced to 2.
    f.c.r[14] = A, f.c.r[13] = D, f.c.r[8] = 0x00123456u, f.c.r[0] = 0xC00002u;
    const uint32_t next = f.run_raw(0x0609A488);
    EXPECT_EQ(gt_hex(height), "00123456");
    EXPECT_EQ(gt_hex(depth), gt_hex(Z0 + 2 - 0x600000u));
    EXPECT_EQ(st121_calls_to(f, game::F_06077FFC).size(), 1u);
    // The first two draws lie before this entry and the third is already in r0, so no random
    // number may be taken.
    EXPECT_EQ(f.draws(), 0);
    EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), "00900000") << "grown by the step on the stack";
    EXPECT_EQ(st121_calls_to(f, game::F_060780CA).size(), 1u);
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top));
    EXPECT_EQ(gt_hex(f.c.r[14]), "0A00000E");
    EXPECT_EQ(gt_hex(f.c.r[8]), "0A000008");
    EXPECT_EQ(gt_hex(next), "06001234");
}

// The first sub-step turns size into a count, size / 0x40000, capped at 254 and then lowered by
// one: 0x800000 gives 32 and leaves 31. The size 0x80000000 gives -8192, leaves -8193, and a
// negative count moves to frame 6 at once.
TEST(St121FighterBeam, BeamFrame) {
    struct row {
        const char *name;
        uint16_t timer;
        uint32_t size;
        uint8_t facing;
        int16_t count;   // +180 before (for later sub-steps)
        bool have_beam;  // a beam object exists (first sub-step: the allocation succeeds)
        uint16_t beam_state;
        uint32_t x, left, right, reach;
        uint8_t cam_count;
        int16_t count_after;
        uint8_t frame_after;
        bool point;
        uint32_t point_x;
    } rows[] = {
        {"first sub-step: 32 sub-steps", 0, 0x800000, 0, 0, true, 1, X0, 0, 0x02000000, 0, 0, 31, 5, true,
         X0 + 0x100000},
        {"first sub-step, capped at 254", 0, 0x7FFFFFFF, 0, 0, true, 1, X0, 0, 0x02000000, 0, 0, 253, 5, true,
         X0 + 0x100000},
        {"first sub-step, negative size: a single sub-step", 0, 0x80000000, 0, 0, true, 1, X0, 0, 0x02000000,
         0, 0, -8193, 6, true, X0 + 0x100000},
        {"no free object: no point", 0, 0x800000, 0, 0, false, 0, X0, 0, 0x02000000, 0, 0, 31, 5, false, 0},
        {"later, facing left", 3, 0x800000, 1, 20, true, 1, X0, 0, 0x02000000, 0x300000, 2, 19, 5, true,
         X0 - 0x400000},
        {"later, the point clamped to the right edge", 3, 0x800000, 0, 20, true, 1, X0, 0, 0x01100000,
         0x300000, 0, 19, 5, true, 0x01000000},
        {"later, facing left, the point clamped to the left edge", 3, 0x800000, 1, 20, true, 1, X0,
         0x00F80000, 0x02000000, 0x300000, 0, 19, 5, true, 0x01080000},
        {"at the screen edge: no point", 3, 0x800000, 0, 20, true, 1, X0, X0, 0x02000000, 0, 0, 19, 5, false,
         0},
        {"a full point list takes no more", 3, 0x800000, 0, 20, true, 1, X0, 0, 0x02000000, 0, 32, 19, 5,
         false, 0},
        {"the beam gone: cleared, still moved", 3, 0x800000, 0, 20, true, 2, X0, 0, 0x02000000, 0, 0, 19, 5,
         true, X0 + 0x100000},
        {"the last sub-step ends the frame", 3, 0x800000, 0, 0, true, 1, X0, 0, 0x02000000, 0, 0, -1, 6, true,
         X0 + 0x100000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st121_module};
        kernel(f);
        actor(f, 5, w.timer, w.facing);
        f.put32(A + act::MOTION_WORD, w.size);
        f.put16(A + act::MODE_TIMER, (uint16_t)w.count);
        // In this mode AX holds the beam's reach and AHEIGHT the amount by which the size shrinks,
        // not accelerations.
        f.put32(A + act::AX, w.reach);
        f.put32(A + act::AHEIGHT, 0x10000);
        f.put32(A + act::X, w.x);
        f.fill(B, B + 320, 0x5A);
        f.put16(B + tsk::STATE, w.beam_state);
        // Later sub-steps find the object through A + 12, while the first has to store it there
        // after allocating.
        if (w.timer != 0 && w.have_beam) f.put32(A + 12, B);
        f.stub_ret(k0::F_06009478, w.timer == 0 && w.have_beam ? B : 0);
        f.put8(game::CAMERA + cam::COUNT, w.cam_count);
        f.put32(game::CAMERA + cam::EDGE_L, w.left);
        f.put32(game::CAMERA + cam::EDGE_R, w.right);
        f.put8(k0::STORY_EVENT, 0);
        std::vector<uint16_t> kinds;
        f.stub(game::F_0606F9C2, [&](sh2_ctx &c) {
            // The three lines share the request block L, so each kind is noted at its call;
            // afterwards L holds the last line.
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(L));
            kinds.push_back((uint16_t)f.get16(L + 24));
        });
        f.c.r[4] = A;
        f.run(0x0609A38C);
        EXPECT_EQ(kinds, (std::vector<uint16_t>{0x1842, 0x1844, 0x1846}));
        EXPECT_EQ(st121_calls_to(f, game::F_060780CA).size(), 1u) << "the glow";
        // The hand, 32 pixels from the actor on the side it faces. The lines and the beam object
        // both start there.
        const uint32_t hx = w.facing ? w.x - 0x200000 : w.x + 0x200000;
        if (w.size == 0x800000) {
            EXPECT_EQ(gt_hex(f.get32(L + 12)), gt_hex(w.x)) << "the lines end at the actor";
        }
        EXPECT_EQ(gt_hex(f.get32(L + 0)), gt_hex(hx));
        EXPECT_EQ(f.get16(L + 26), 6u);
        EXPECT_EQ((int16_t)f.get16(A + act::MODE_TIMER), w.count_after);
        EXPECT_EQ(f.get8(A + act::FRAME), w.frame_after);
        const bool allocating = w.timer == 0;
        EXPECT_EQ(st121_calls_to(f, k0::F_06009478).size(), allocating ? 1u : 0u);
        if (allocating) {
            const auto alloc = st121_calls_to(f, k0::F_06009478);
            EXPECT_EQ(alloc[0].r[4], 0xB0u);
            EXPECT_EQ(alloc[0].r[5], 0x210u);
            EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_0607E040));
            // An eighth of the size, so eight shrinking steps bring it down to nothing: 0x800000
            // gives 0x100000.
            EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex((uint32_t)((int32_t)w.size / 8)));
        }
        if (w.have_beam) {
            EXPECT_EQ(gt_hex(f.get32(B + act::X)), gt_hex(hx));
            EXPECT_EQ(gt_hex(f.get32(B + act::HEIGHT)), gt_hex(H0 - 0x300000u));
            EXPECT_EQ(gt_hex(f.get32(B + act::DEPTH)), gt_hex(Z0));
            EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.reach + 0x100000u));
            // A state of 2 or more means the object is finished, so the actor drops its pointer.
            // The object is still moved in that sub-step, as the position checks above also hold
            // for this row.
            EXPECT_EQ(gt_hex(f.get32(A + 12)), gt_hex(w.beam_state >= 2 ? 0u : B));
        } else {
            EXPECT_EQ(f.get32(A + 12), 0u);
            // Without an object the reach stays put and no camera point is added, though the lines
            // are still drawn and the count still runs.
            EXPECT_EQ(f.get32(A + act::AX), w.reach);
        }
        if (allocating && w.have_beam) {
            EXPECT_EQ(f.get16(B + act::COLOUR), 0x1840u);
            EXPECT_EQ(f.get8(B + act::FACING), w.facing);
            EXPECT_EQ(f.get16(B + act::DEPTH_BIAS), 10u);
            // The size divided by 0x10000 with its sign and cut to 16 bits: 0x800000 gives 0x80,
            // and 0x80000000 gives 0x8000.
            EXPECT_EQ(f.get16(B + act::SCALE), (uint32_t)((int32_t)w.size / 0x100 / 0x100) & 0xFFFFu);
            EXPECT_EQ(f.get16(B + act::MODE_TIMER), 0x100u);
            EXPECT_EQ(f.get16(B + 176), 0xFFu);
            EXPECT_EQ(f.get8(B + act::BIT), 3u);
            EXPECT_EQ(f.get8(B + act::SAVED_SIDE), 4u);
            EXPECT_EQ(gt_hex(f.get32(B + 8)), gt_hex(A));
            EXPECT_EQ(st121_calls_to(f, game::F_0606F434).size(), 1u);
        }
        EXPECT_EQ(f.get8(game::CAMERA + cam::COUNT), w.cam_count + (w.point ? 1u : 0u));
        if (w.point) {
            // The camera keeps X, height and depth in three parallel word arrays. The old count is
            // the index of the new entry, and a count of 32 takes no more.
            EXPECT_EQ(gt_hex(f.get32(game::CAMERA + cam::POINT_X + 4u * w.cam_count)), gt_hex(w.point_x));
            EXPECT_EQ(gt_hex(f.get32(game::CAMERA + cam::POINT_H + 4u * w.cam_count)), gt_hex(H0));
            EXPECT_EQ(gt_hex(f.get32(game::CAMERA + cam::POINT_Z + 4u * w.cam_count)), gt_hex(Z0));
        }
        // Reached by the row whose count is 0: the size loses the 0x10000 seeded in AHEIGHT, even
        // in the sub-step that ends the frame.
        if (w.count < 8 && !allocating) {
            EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(w.size - 0x10000u)) << "the size shrinks";
        }
    }
}

TEST(St121FighterBeam, EndAndOtherFrames) {
    for (int end = 0; end < 2; ++end) {
        SCOPED_TRACE(end ? "the animation's end" : "frame 3");
        guest_fixture f{&st121_module};
        kernel(f);
        // Frame 4 with the end flag set shows that the end comes before the charge: no point is
        // spent and no glow is drawn.
        actor(f, end ? 4 : 3, 0);
        f.put8(A + act::ANIM_END, end);
        f.c.r[4] = A;
        f.run(0x0609A38C);
        ASSERT_EQ(f.calls.size(), end ? 2u : 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(k0::F_0601B6A0)) << "the charge step's division";
        // r0 is the divisor, 24. The division comes before the frame is looked at, so it is
        // recorded for both cases.
        EXPECT_EQ(f.calls[0].r[0], 24u);
        if (end) {
            EXPECT_EQ(gt_hex(f.calls[1].addr), gt_hex(game::F_0606AA00));
            EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[1].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
    }
}

}  // namespace
