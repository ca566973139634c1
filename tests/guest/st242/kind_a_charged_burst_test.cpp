// Kind A's charged burst (motion mode 33): the charge, particles and ball by frame and tick, the release,
// the end by the gauge; the ring of sixteen objects; and the entries inside the routine.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

// REQ is one fixed record that the particle and the ball both fill before their spawn calls. When
// a tick spawns both, the ball's values replace the particle's, so the particle's place has to be
// read from inside its spawn stub.
constexpr uint32_t A = 0x060C1000u, O1 = 0x060C1400u, O2 = 0x060C1600u, REQ = game::SPAWN_REQUEST;

// Keeps the calls in order, so index k is the call of angle k when the ring test looks at sines
// and cosines.
std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// The actor at X 100.0, height 200.0, depth 16.0, stat 3 (a charge step of 0.5); the sine of angle a is
// a, its cosine 1000 - a; the allocator hands out `objects` in turn, then 0. The ball's scale and place
// are taken when it is spawned.
struct burst_rig {
    guest_fixture f{&st242_module};
    std::vector<uint32_t> objects;
    size_t given = 0;
    // One entry per ball spawned, so the size of these vectors also counts the balls.
    std::vector<uint32_t> ball_x, ball_h, ball_scale;
    burst_rig() {
        for (uint32_t s : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_0606C4EC,
                           game::F_0606AA00, game::F_06077FFC, game::F_0606D428})
            f.stub(s);
        // The division helpers take the divisor in R0 and the dividend in R1 and answer in R0: a
        // signed remainder, a signed quotient, then an unsigned remainder. They use the host's
        // division as it is, so R0 must not be zero.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
        // A fixed draw makes the offset predictable: 0x00D00000 modulo 0x00C00000 is 0x00100000,
        // and less 0x00600000 that leaves -0x00500000, or -80.0. As the draw is above the modulus,
        // a missing remainder step would change the place.
        f.stub(k0::F_06012336,
               [](sh2_ctx &c) { c.r[0] = 0x00C00000u + 0x00100000u; });  // offsets of 0x00100000 - 0x00600000
        // Made-up tables: at the multiples of 64 used by the ring, a and 1000 - a differ, so
        // exchanging sine and cosine changes the result.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 1000u - c.r[4]; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        // Once the list is used up, a request is still recorded but gets 0; the ring tests use
        // that to count attempts apart from objects.
        f.stub(k0::F_06009478,
               [this](sh2_ctx &c) { c.r[0] = given < objects.size() ? objects[given++] : 0; });
        // Reads the request at the moment of the call: +4 is X, +8 the height and +42 the size.
        f.stub(game::F_060780CA, [this](sh2_ctx &c) {
            ball_x.push_back(f.get32(c.r[4] + 4));
            ball_h.push_back(f.get32(c.r[4] + 8));
            ball_scale.push_back(f.get16(c.r[4] + 42));
        });
        for (uint32_t a : {A, O1, O2}) f.fill(a, a + 440, 0);
        f.put32(A + act::X, 0x00640000);
        f.put32(A + act::HEIGHT, 0x00C80000);
        f.put32(A + act::DEPTH, 0x00100000);
        // The charge, 9.0 in 16.16; a charging tick adds 0.5 and makes it 0x00098000.
        f.put32(A + act::MOTION_WORD, 0x00090000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 9);
        // Above zero by default, so a row has to ask for the release by gauge or for action 9.
        f.put16(A + act::GAUGE, 100);
        f.put8(A + act::STATS + 2, 3);
        f.put8(A + act::BIT, 5);
        f.put8(A + act::SAVED_SIDE, 6);
    }
    // Sets the frame and tick that pick the branch. Gauge, buttons, facing and charge have to be
    // in place before this call, since the routine runs inside it.
    void run(uint8_t frame, uint16_t timer) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, timer);
        f.c.r[4] = A;
        f.run(st242::F_0609B280);
    }
};

// Frame 2 charges, frame 3 keeps the ball in front and frame 4 sends the ring. Within frame 2 the
// sound belongs to tick 0 and the particles to the even ticks, while the gauge is spent in each of
// its rows. A release takes an accepted button, refused on tick 1 and taken on tick 2, or a gauge
// below zero, which works already on tick 0.
TEST(St242KindAChargedBurst, ByFrameAndTick) {
    struct row {
        const char *name;
        uint8_t frame, facing;
        uint16_t timer, pressed;
        int16_t gauge;
        std::vector<uint32_t> sounds;
        size_t particles, spends, rings;
        // A release moves frame 2 to 3 within the same run, and that run already places the ball
        // as frame 3 does.
        uint8_t frame_after;
        // From X 100.0 the upper point lies 8.0 along the facing: 108.0 (0x6C) for facing 0, 92.0
        // (0x5C) for facing 1. The front point lies 32.0 along it: 132.0 (0x84) or 68.0 (0x44).
        const char *ball_x;  // nullptr: no ball
        // From height 200.0: 200 - 88 = 112.0 (0x70) at the upper point and 200 - 36 = 164.0
        // (0xA4) in front.
        const char *ball_h;
    };
    const row rows[] = {
        {"frame 2, tick 0: sound 46, a particle, the ball above",
         2,
         0,
         0,
         0,
         100,
         {46},
         1,
         1,
         0,
         2,
         "006C0000",
         "00700000"},
        {"frame 2, facing 1: the point on the other side",
         2,
         1,
         0,
         0,
         100,
         {46},
         1,
         1,
         0,
         2,
         "005C0000",
         "00700000"},
        {"frame 2, an odd tick: no particle", 2, 0, 3, 0, 100, {}, 0, 1, 0, 2, "006C0000", "00700000"},
        {"frame 2, tick 1 and a button: too early to release",
         2,
         0,
         1,
         0x0001,
         100,
         {},
         0,
         1,
         0,
         2,
         "006C0000",
         "00700000"},
        {"frame 2, tick 2 and a button: released, the ball in front",
         2,
         0,
         2,
         0x1000,
         100,
         {},
         1,
         1,
         0,
         3,
         "00840000",
         "00A40000"},
        {"frame 2, another button: no release", 2, 0, 2, 0x0002, 100, {}, 1, 1, 0, 2, "006C0000", "00700000"},
        {"frame 2, the gauge below zero: released on tick 0",
         2,
         0,
         0,
         0,
         -10,
         {46},
         1,
         1,
         0,
         3,
         "00840000",
         "00A40000"},
        {"frame 2, the gauge at 0: charging on", 2, 0, 4, 0, 0, {}, 1, 1, 0, 2, "006C0000", "00700000"},
        {"frame 3: the ball in front only", 3, 1, 5, 0x1005, -10, {}, 0, 0, 0, 3, "00440000", "00A40000"},
        {"frame 4, tick 0: sound 24 and the ring", 4, 0, 0, 0, 100, {24}, 0, 0, 16, 4, nullptr, nullptr},
        {"frame 4, a later tick: nothing", 4, 0, 1, 0, 100, {}, 0, 0, 0, 4, nullptr, nullptr},
        {"frame 1: nothing", 1, 0, 0, 0x1005, -10, {}, 0, 0, 0, 1, nullptr, nullptr},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        burst_rig h;
        h.f.put8(A + act::FACING, w.facing);
        h.f.put16(A + act::PRESSED, w.pressed);
        // The spend routine is a stub and lowers nothing, so the release test sees exactly this
        // value: 0 goes on charging, -10 releases.
        h.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        h.run(w.frame, w.timer);
        std::vector<uint32_t> sounds;
        for (const call_rec &r : calls_to(h.f, k0::F_060082B4)) sounds.push_back(r.r[4]);
        EXPECT_EQ(sounds, w.sounds);
        EXPECT_EQ(calls_to(h.f, game::F_06077FFC).size(), w.particles);
        const auto spends = calls_to(h.f, game::F_0606D428);
        ASSERT_EQ(spends.size(), w.spends);
        for (const call_rec &r : spends) {
            EXPECT_EQ(r.r[4], A);
            EXPECT_EQ(r.r[5], 1u);
        }
        EXPECT_EQ(calls_to(h.f, k0::F_06009478).size(), w.rings);
        EXPECT_EQ(h.f.get8(A + act::FRAME), w.frame_after);
        // The charge grows on the ticks that spend the gauge, the tick of the release included:
        // 9.0 + 0.5 = 9.5. On the other frames it stays at 9.0.
        EXPECT_EQ(gt_hex(h.f.get32(A + act::MOTION_WORD)), w.spends ? "00098000" : "00090000")
            << "the charge";
        if (w.frame == 2 && w.frame_after == 3) {
            // The timer is left at -1, so adding one to it gives tick 0 of the new frame.
            EXPECT_EQ(h.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
        }
        if (!w.ball_x) {
            EXPECT_TRUE(h.ball_x.empty());
            continue;
        }
        ASSERT_EQ(h.ball_x.size(), 1u);
        EXPECT_EQ(gt_hex(h.ball_x[0]), w.ball_x);
        EXPECT_EQ(gt_hex(h.ball_h[0]), w.ball_h);
        // The fraction is dropped, so a charge of 9.5 while charging and one of 9.0 on frame 3
        // both give 9 at scale 1.0.
        EXPECT_EQ(h.ball_scale[0], 9u) << "the charge's whole part";
        EXPECT_EQ(gt_hex(h.f.get32(REQ + 12)), "00100000");
        EXPECT_EQ(h.f.get8(REQ + 52), 11u);
        EXPECT_EQ(h.f.get8(REQ + 54), 0u);
        EXPECT_EQ(h.f.get16(REQ + 50), 0x1840u);
        EXPECT_EQ(h.f.get8(REQ + 55), w.facing);
        // One less than the actor's bias of 9; the particle takes 9 itself.
        EXPECT_EQ(h.f.get16(REQ + 46), 8u);
    }
}

// A particle: 0x00100000 - 0x00600000 = -80.0 off the upper point on each axis (the height taken with the
// scale word +164 at 0x80), the upper point itself (with +168) carried in +28 .. +36.
TEST(St242KindAChargedBurst, Particle) {
    burst_rig h;
    // Half scale separates the two scale words. The point carried in +28 to +36 keeps its full
    // 88.0 offset, since the word at +168 is still 0x0100, while the ball's size is divided by
    // this one: 9.5 / 0.5 = 19.
    h.f.put16(A + act::SCALE, 0x0080);
    // A pattern over the 56 bytes of the request, so that the halfword at +40, which the routine
    // leaves alone, can be told from the fields it clears.
    for (uint32_t a = REQ; a < REQ + 56; a += 4) h.f.put32(a, 0xA5A5A5A5u);
    h.run(2, 2);
    ASSERT_EQ(calls_to(h.f, game::F_06077FFC).size(), 1u);
    EXPECT_EQ(calls_to(h.f, game::F_06077FFC)[0].r[4], REQ);
    // One random draw for each axis.
    EXPECT_EQ(calls_to(h.f, k0::F_06012336).size(), 3u);
    for (const call_rec &r : calls_to(h.f, k0::F_0601B86C)) EXPECT_EQ(r.r[0], 0x00C00000u);
    // The particle's fields are read back before the ball overwrites +4 .. +12 and +42 .. +55.
    EXPECT_EQ(h.f.get32(REQ + 0), A);
    for (uint32_t off : {16u, 20u, 24u}) EXPECT_EQ(h.f.get32(REQ + off), 0u);
    EXPECT_EQ(gt_hex(h.f.get32(REQ + 28)), "006C0000");
    EXPECT_EQ(gt_hex(h.f.get32(REQ + 32)), "00700000");
    EXPECT_EQ(gt_hex(h.f.get32(REQ + 36)), "00100000");
    EXPECT_EQ(gt_hex(h.f.get32(REQ + 40)), "A5A50013") << "+40 kept, +42 the ball's size, 19";
}

TEST(St242KindAChargedBurst, ParticlePlace) {
    burst_rig h;
    h.f.put16(A + act::SCALE, 0x0080);
    std::vector<uint32_t> place;
    // Takes the place of the rig's stub, and so has to be set before the run. The order of the
    // pushes must match the expected list: +4, +8, +12, +42, +52, +54, +46.
    h.f.stub(game::F_06077FFC, [&](sh2_ctx &c) {
        for (uint32_t off : {4u, 8u, 12u, 42u})
            place.push_back(off == 42 ? h.f.get16(c.r[4] + off) : h.f.get32(c.r[4] + off));
        place.push_back(h.f.get8(c.r[4] + 52));
        place.push_back(h.f.get8(c.r[4] + 54));
        place.push_back(h.f.get16(c.r[4] + 46));
    });
    h.run(2, 0);
    // X is 108 - 80 = 28.0. The height's 88.0 offset is halved by the scale, so 200 - 44 - 80 =
    // 76.0. The depth is 16 - 80 = -64.0, which wraps to 0xFFC00000 in unsigned arithmetic, the
    // same bits as the signed value.
    const std::vector<uint32_t> want = {0x006C0000u - 0x00500000u,
                                        0x00C80000u - 0x002C0000u - 0x00500000u,
                                        0x00100000u - 0x00500000u,
                                        64,
                                        17,
                                        19,
                                        9};
    EXPECT_EQ(place, want);
}

TEST(St242KindAChargedBurst, TheEnd) {
    const struct {
        const char *name;
        int16_t gauge;
        uint32_t to;
    } rows[] = {{"gauge below zero: action 9", -1, game::F_0606C4EC}, {"else standing", 0, game::F_0606AA00}};
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        burst_rig h;
        h.f.put8(A + act::ANIM_END, 1);
        // -1 and 0 lie on either side of the limit and fix it as strictly below zero.
        h.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        // Tick 0 of frame 4 would send the ring, so a single call shows that the end is handled
        // ahead of the frame's own work.
        h.run(4, 0);
        ASSERT_EQ(h.f.calls.size(), 1u) << "no particle, ball or ring";
        EXPECT_EQ(gt_hex(h.f.calls[0].addr), gt_hex(w.to));
        EXPECT_EQ(h.f.calls[0].r[4], A);
    }
}

// The ring from frame 4: angles 0, 64, .. 960; X = 100.0 - s x 28.0 + q x a, depth = 16.0 - q x (1000 - a)
// (16.16 units of the synthetic table), q twice the charge's whole part.
TEST(St242KindAChargedBurst, Ring) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t charge;
        uint16_t scale;
        size_t free_objects;
        // q sets the ring's radius and size the object's scale. A scale of 0.5 doubles the size, 9
        // / 0.5 = 18, but leaves q at 2 x 9 = 18. The fraction of 9.999 is lost before the
        // doubling, otherwise q would come out as 19.
        uint32_t q, size;
    };
    const row rows[] = {
        {"facing 0, 9.0: q 18, size 9", 0, 0x00090000, 0x100, 16, 18, 9},
        {"facing 1", 1, 0x00090000, 0x100, 16, 18, 9},
        {"9.999: q still 18, size 9", 0, 0x0009FFBE, 0x100, 16, 18, 9},
        {"scale 0.5: the size doubled", 0, 0x00090000, 0x80, 16, 18, 18},
        {"two free runs: the first angles only", 0, 0x00090000, 0x100, 2, 18, 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        burst_rig h;
        std::vector<uint32_t> objs;
        // The blocks are 0x140 bytes apart and are filled up to where the next begins, so sixteen
        // of them do not overlap.
        for (size_t k = 0; k < w.free_objects; ++k) objs.push_back(0x060C2000u + 0x140u * (uint32_t)k);
        // With this pattern the zero fields checked below must have been stored by the routine,
        // not merely found.
        for (uint32_t o : objs) h.f.fill(o, o + 0x140, 0xEE);
        h.objects = objs;
        h.f.put8(A + act::FACING, w.facing);
        h.f.put32(A + act::MOTION_WORD, w.charge);
        h.f.put16(A + act::SCALE, w.scale);
        h.run(4, 0);
        const auto allocs = calls_to(h.f, k0::F_06009478);
        ASSERT_EQ(allocs.size(), 16u) << "every angle tries";
        for (const call_rec &r : allocs) {
            EXPECT_EQ(r.r[4], 176u);
            EXPECT_EQ(r.r[5], 528u);
            EXPECT_EQ(r.r[6], 3u);
            EXPECT_EQ(gt_hex(r.r[7]), gt_hex(game::F_0607B5EA));
        }
        const auto sines = calls_to(h.f, k0::F_06009764), cosines = calls_to(h.f, k0::F_06009772);
        // Both tables are read for sixteen angles even when there are two objects, so a failed
        // allocation skips the object but not the step of the angle.
        ASSERT_EQ(sines.size(), 16u);
        ASSERT_EQ(cosines.size(), 16u);
        for (uint32_t k = 0; k < 16; ++k) {
            EXPECT_EQ(sines[k].r[4], 64 * k);
            EXPECT_EQ(cosines[k].r[4], 64 * k);
        }
        // The stats and the clears follow the objects obtained, not the attempts.
        EXPECT_EQ(calls_to(h.f, game::F_0606F434).size(), objs.size());
        EXPECT_EQ(calls_to(h.f, game::F_0606CCFC).size(), objs.size());
        EXPECT_EQ(calls_to(h.f, game::F_0606CDB8).size(), objs.size());
        // Turns facing 0 or 1 into -1 or +1, which puts the ring's centre at 100 + 28 = 128.0 for
        // facing 0 and at 100 - 28 = 72.0 for facing 1.
        const int32_t s = 2 * w.facing - 1;
        for (uint32_t k = 0; k < objs.size(); ++k) {
            SCOPED_TRACE(k);
            const uint32_t o = objs[k], a = 64 * k;
            // For facing 0 and k = 1, a is 64 and 0x00800000 + 18 x 64 gives 0x00800480. The
            // product is added to the 16.16 value without a shift.
            EXPECT_EQ(gt_hex(h.f.get32(o + obj::X)),
                      gt_hex(0x00640000u - (uint32_t)(s * 0x1C0000) + w.q * a));
            EXPECT_EQ(h.f.get32(o + obj::HEIGHT), 0x00C80000u);
            // With a = 64 the cosine is 936; 18 x 936 = 0x41D0, and 0x00100000 less that is
            // 0x000FBE30.
            EXPECT_EQ(gt_hex(h.f.get32(o + obj::DEPTH)), gt_hex(0x00100000u - w.q * (1000u - a)));
            for (uint32_t off : {obj::VX, obj::VHEIGHT, obj::VDEPTH, obj::AX, obj::AHEIGHT, obj::ADEPTH})
                EXPECT_EQ(h.f.get32(o + off), 0u);
            EXPECT_EQ(h.f.get8(o + obj::KIND), 0u);
            EXPECT_EQ(h.f.get8(o + act::ACTION), 72u);
            EXPECT_EQ(h.f.get8(o + act::MOTION), 6u);
            EXPECT_EQ(h.f.get16(o + obj::COLOUR), 0x1840u);
            EXPECT_EQ(h.f.get8(o + obj::FACING), w.facing);
            EXPECT_EQ(h.f.get16(o + obj::DEPTH_BIAS), 9u);
            EXPECT_EQ(h.f.get16(o + obj::SCALE), w.size);
            EXPECT_EQ(h.f.get8(o + act::BIT), 5u);
            EXPECT_EQ(h.f.get8(o + act::SAVED_SIDE), 6u);
        }
    }
}

// The entries with the frame in place (R14 = the actor, R10 = 0x1840, R11 = the spawn request or the
// object, R12 = 0, R13 = 256, R8 = 72, R9 = 528; the angle and counter in the locals as the body left
// them): how much of the routine each runs.
TEST(St242KindAChargedBurst, EntriesInside) {
    struct row {
        const char *name;
        uint32_t entry;
        // The two go together, angle = 64 x counter: 704 belongs to 11 and 960 to 15, the last.
        uint16_t angle, counter;  // in the locals
        // Values an entry expects to be computed already. 0609B4F2 shows that they count: R3 =
        // 0x80 halves the 8.0 offset, and facing 1 gives 100 - 4 = 96.0 (0x60), although the
        // actor's own scale word is still 0x0100.
        uint32_t r0, r2, r3;
        bool object;  // R11 = O1, else the spawn request
        // Attempts still to come, which is sixteen less the angles already past their allocation.
        // Entering at the third angle's cosine leaves 14; entering with the third object in hand
        // leaves 13.
        size_t allocs, clears76, clears196;
        bool x_set, facing_set;  // O1's X and facing stored
        const char *ball_x;      // nullptr: no ball
    };
    const row rows[] = {
        {"0609B480: the release, then the ball in front", 0x0609B480, 0, 0, 87, 2, 0xFFFFFFFFu, false, 0, 0,
         0, false, false, "00440000"},
        {"0609B4F2: the ball above, sign and scale from R2, R3", 0x0609B4F2, 0, 0, 0, 1, 0x80, false, 0, 0, 0,
         false, false, "00600000"},
        {"0609B526: the ball in front, twice the facing in R2", 0x0609B526, 0, 0, 187, 2, 0, false, 0, 0, 0,
         false, false, "00440000"},
        {"0609B552: the ball's height", 0x0609B552, 0, 0, 128, 0x00100000, 0, false, 0, 0, 0, false, false,
         "12345678"},
        {"0609B5C0: the whole ring", 0x0609B5C0, 0, 0, 0, 0, 0, false, 16, 0, 0, false, false, nullptr},
        {"0609B604: the first object from its second clear", 0x0609B604, 0, 0, 0, 0, 0, true, 15, 1, 1, true,
         true, nullptr},
        {"0609B704: the first object from its facing", 0x0609B704, 0, 0, 0, 0, 0, true, 15, 0, 0, false, true,
         nullptr},
        {"0609B744: the second angle on", 0x0609B744, 0, 0, 0, 0, 0, false, 15, 0, 0, false, false, nullptr},
        {"0609B782: the second object from its second clear", 0x0609B782, 64, 1, 0, 0, 0, true, 14, 1, 1,
         true, true, nullptr},
        {"0609B7B2: the second object from its look", 0x0609B7B2, 64, 1, 0, 0, 0, true, 14, 0, 0, true, true,
         nullptr},
        {"0609B898: the second object from its bias", 0x0609B898, 64, 1, 0, 0, 0, true, 14, 0, 0, false,
         false, nullptr},
        {"0609B8CA: the third angle on", 0x0609B8CA, 64, 1, 0, 0, 0, false, 14, 0, 0, false, false, nullptr},
        {"0609B8E8: the third angle's cosine in R0", 0x0609B8E8, 128, 2, 300, 0, 0, false, 14, 0, 0, false,
         false, nullptr},
        {"0609B8FE: the third object in R0", 0x0609B8FE, 128, 2, O1, 0, 0, false, 13, 1, 1, true, true,
         nullptr},
        {"0609B8FE: no third object", 0x0609B8FE, 128, 2, 0, 0, 0, false, 13, 0, 0, false, false, nullptr},
        {"0609B92A: the third object's last clear", 0x0609B92A, 128, 2, 0, 0, 0, true, 13, 0, 1, true, true,
         nullptr},
        {"0609BA80: the fourth object's count in R0", 0x0609BA80, 192, 3, 3, 0, 0, false, 13, 0, 0, false,
         false, nullptr},
        {"0609BBBA: the fourth object from its size", 0x0609BBBA, 192, 3, 0, 0, 0, true, 12, 0, 0, false,
         false, nullptr},
        {"0609BBE6: the loop test after the last", 0x0609BBE6, 960, 15, 0, 0, 0, false, 0, 0, 0, false, false,
         nullptr},
        {"0609BBE6: four more to go", 0x0609BBE6, 704, 11, 0, 0, 0, false, 4, 0, 0, false, false, nullptr},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        burst_rig h;
        // The rig has no objects to give in this test, so O1 changes when an entry works on it
        // through R11 or R0, and the pattern shows which fields that entry reached.
        h.f.fill(O1, O1 + 0x140, 0xEE);
        h.f.put8(A + act::FRAME, 2);
        h.f.put8(A + act::FACING, 1);
        h.f.put32(REQ + 4, 0x12345678u);  // the X a height-only entry leaves
        // The frame as the prologue leaves it: seven saved words, the return address, MACL, then
        // four long words of locals. The epilogue unwinds through them, so a missing push would
        // send the return to a wrong address.
        for (int k = 0; k < 7; ++k) h.f.push_arg(0xA5A50000u + k);
        h.f.push_arg(0x06001230u);
        h.f.push_arg(0x00000777u);
        for (int k = 0; k < 4; ++k) h.f.push_arg(0);
        // The locals are addressed from the stack pointer after the last push, so these stores
        // have to follow the pushes.
        h.f.put16(h.f.c.r[15] + 0, w.angle);
        h.f.put16(h.f.c.r[15] + 4, w.counter);
        h.f.c.r[14] = A, h.f.c.r[10] = 0x1840, h.f.c.r[11] = w.object ? O1 : REQ, h.f.c.r[12] = 0;
        h.f.c.r[13] = 256, h.f.c.r[8] = 72, h.f.c.r[9] = 528;
        h.f.c.r[0] = w.r0, h.f.c.r[2] = w.r2, h.f.c.r[3] = w.r3;
        EXPECT_EQ(gt_hex(h.f.run_raw(w.entry)), "06001230");
        EXPECT_EQ(gt_hex(h.f.c.macl), "00000777");
        EXPECT_EQ(gt_hex(h.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(calls_to(h.f, k0::F_06009478).size(), w.allocs);
        size_t c76 = 0, c196 = 0;
        // Adds the comparison as 0 or 1, which counts the clears aimed at O1's block at +76. The
        // block at +196 is counted apart, because an entry can lie between the two clears.
        for (const call_rec &r : calls_to(h.f, game::F_0606CD04)) c76 += r.r[4] == O1 + 76;
        for (const call_rec &r : calls_to(h.f, game::F_0606CDB8)) c196 += r.r[4] == O1 + 196;
        EXPECT_EQ(c76, w.clears76);
        EXPECT_EQ(c196, w.clears196);
        EXPECT_EQ(h.f.get32(O1 + obj::X) != 0xEEEEEEEEu, w.x_set);
        EXPECT_EQ(h.f.get8(O1 + obj::FACING) != 0xEEu, w.facing_set);
        // 0609B8FE takes its object from R0 and not R11; a 0 there stands for a failed allocation,
        // so that row has no size or stats call to check.
        if (w.object || (w.entry == 0x0609B8FE && w.r0)) {
            EXPECT_EQ(h.f.get16(O1 + obj::SCALE), 9u);
            EXPECT_EQ(calls_to(h.f, game::F_0606F434).size(), 1u);
        }
        if (!w.ball_x) {
            EXPECT_TRUE(h.ball_x.empty());
            continue;
        }
        ASSERT_EQ(h.ball_x.size(), 1u);
        EXPECT_EQ(gt_hex(h.ball_x[0]), w.ball_x);
    }
}

// The entries inside an object's place, with the frame in place as above, R11 = the object and the
// body's sine 100 and cosine 200 in its locals (body 2 keeps them the other way round), R0 not the
// quotient: X, height and depth as far as each entry reaches, the speeds, then the rest of the ring.
TEST(St242KindAChargedBurst, EntriesInsideThePlace) {
    struct row {
        const char *name;
        uint32_t entry;
        // The ring's loop has four bodies, so the same step exists at four addresses. The number
        // also gives the angle, 64 x (body - 1), and the counter, body - 1.
        int body;                   // 1 to 4
        bool x, height, depth, vx;  // O1's fields written
        // X needs one division, the depth one and the size two: entering past X leaves 3, entering
        // inside the depth leaves 2. Later angles add none, as their allocations fail.
        size_t divisions;           // the run-time divisions made
    };
    const row rows[] = {
        {"0609B6A8: the first object from its X", 0x0609B6A8, 1, true, true, true, true, 4},
        {"0609B80E: the second from its X", 0x0609B80E, 2, true, true, true, true, 4},
        {"0609B854: the second from its height", 0x0609B854, 2, false, true, true, true, 3},
        {"0609B858: the second from its depth offset", 0x0609B858, 2, false, false, true, true, 3},
        {"0609B866: the second inside its depth", 0x0609B866, 2, false, false, true, true, 2},
        {"0609B884: the second inside its speeds", 0x0609B884, 2, false, false, false, true, 2},
        {"0609B94C: the third from its X", 0x0609B94C, 3, true, true, true, true, 4},
        {"0609B9DC: the third from its height", 0x0609B9DC, 3, false, true, true, true, 3},
        {"0609BA12: the third inside its speeds", 0x0609BA12, 3, false, false, false, true, 2},
        {"0609BADC: the fourth from its X", 0x0609BADC, 4, true, true, true, true, 4},
        {"0609BB1C: the fourth from its height", 0x0609BB1C, 4, false, true, true, true, 3},
        {"0609BB8A: the fourth inside its depth", 0x0609BB8A, 4, false, false, true, true, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        burst_rig h;
        h.f.fill(O1, O1 + 0x140, 0xEE);
        h.f.put8(A + act::FRAME, 4);
        h.f.put8(A + act::FACING, 1);
        for (int k = 0; k < 7; ++k) h.f.push_arg(0xA5A50000u + k);
        h.f.push_arg(0x06001230u);
        h.f.push_arg(0x00000777u);
        for (int k = 0; k < 4; ++k) h.f.push_arg(0);
        const uint32_t sp = h.f.c.r[15];
        h.f.put16(sp + 0, (uint32_t)(64 * (w.body - 1)));
        h.f.put16(sp + 4, (uint32_t)(w.body - 1));
        // 100 and 200 differ, so reading the two locals the wrong way round would show in X as
        // well as in the depth.
        h.f.put16(sp + (w.body == 2 ? 12 : 8), 100);  // the sine
        h.f.put16(sp + (w.body == 2 ? 8 : 12), 200);  // the cosine
        h.f.c.r[14] = A, h.f.c.r[10] = 0x1840, h.f.c.r[11] = O1, h.f.c.r[12] = 0;
        h.f.c.r[13] = 256, h.f.c.r[8] = 72, h.f.c.r[9] = 528;
        // Junk in R0: an entry that took it for a finished quotient would store a wrong place.
        h.f.c.r[0] = 0x5555u;
        EXPECT_EQ(gt_hex(h.f.run_raw(w.entry)), "06001230");
        EXPECT_EQ(gt_hex(h.f.c.r[15]), gt_hex(GT_STACK_TOP));
        // The body entered already has its object, so body 1 leaves 15 attempts and body 4 leaves
        // 12.
        EXPECT_EQ(calls_to(h.f, k0::F_06009478).size(), (size_t)(16 - w.body)) << "the rest of the ring";
        EXPECT_EQ(calls_to(h.f, k0::F_0601B6A0).size(), w.divisions)
            << "the place's divisions still ahead, then the size's two";
        // Return addresses beyond the entry show that the run went forward from there and repeated
        // no earlier division.
        for (const call_rec &r : calls_to(h.f, k0::F_0601B6A0))
            EXPECT_GT(r.pr, w.entry) << "a division ahead of the entry returns past it";
        // With sine 100 and q 18, X is 0x00480000 + 1800 = 0x00480708. An entry past the X store
        // must leave the pattern, which shows that it did not go back to it.
        EXPECT_EQ(gt_hex(h.f.get32(O1 + obj::X)),
                  w.x ? gt_hex(0x00640000u - 0x001C0000u + 18u * 100u) : "EEEEEEEE");
        EXPECT_EQ(gt_hex(h.f.get32(O1 + obj::HEIGHT)), w.height ? "00C80000" : "EEEEEEEE");
        // With cosine 200 the depth is 0x00100000 - 3600 = 0x000FF1F0.
        EXPECT_EQ(gt_hex(h.f.get32(O1 + obj::DEPTH)),
                  w.depth ? gt_hex(0x00100000u - 18u * 200u) : "EEEEEEEE");
        EXPECT_EQ(h.f.get32(O1 + obj::VX), w.vx ? 0u : 0xEEEEEEEEu);
        EXPECT_EQ(h.f.get8(O1 + obj::FACING), 1u);
        EXPECT_EQ(h.f.get16(O1 + obj::SCALE), 9u);
        EXPECT_EQ(calls_to(h.f, game::F_0606F434).size(), 1u);
    }
}

// 0609B8B6, past the second object's size divisions, runs the size from its start: entered with R0 not
// the size, it divides the charge by the scale word and by 256 again (returning at the divisions' own
// points, before the entry), stores the same scale and goes on with the byte copies, the stats and the
// rest of the ring; the fields before the size (+174, the facing, the place) stay as found.
TEST(St242KindAChargedBurst, SecondScaleFromTheSizeStep) {
    burst_rig h;
    h.f.fill(O1, O1 + 0x140, 0xEE);
    h.f.put8(A + act::FRAME, 4);
    for (int k = 0; k < 7; ++k) h.f.push_arg(0xA5A50000u + k);
    h.f.push_arg(0x06001230u);
    h.f.push_arg(0x00000777u);
    for (int k = 0; k < 4; ++k) h.f.push_arg(0);
    // The second angle, 64, with counter 1; the second object is already in hand, so fourteen
    // attempts remain.
    h.f.put16(h.f.c.r[15] + 0, 64);
    h.f.put16(h.f.c.r[15] + 4, 1);
    h.f.c.r[14] = A, h.f.c.r[10] = 0x1840, h.f.c.r[11] = O1, h.f.c.r[12] = 0;
    h.f.c.r[13] = 256, h.f.c.r[8] = 72, h.f.c.r[9] = 528;
    // Different junk in each of R0 to R7, so a leftover in a scratch register cannot pass for the
    // size.
    for (int r = 0; r <= 7; ++r) h.f.c.r[r] = 0x5555u + (uint32_t)r;
    EXPECT_EQ(gt_hex(h.f.run_raw(0x0609B8B6)), "06001230");
    EXPECT_EQ(gt_hex(h.f.c.r[15]), gt_hex(GT_STACK_TOP));
    const std::vector<call_rec> div = calls_to(h.f, k0::F_0601B6A0);
    // At least two must exist before they are indexed.
    ASSERT_GE(div.size(), 2u);
    // Both return addresses lie below the entry, 0609B8B6. In the test above the divisions return
    // past their entry, so the same rule cannot be applied to this one.
    EXPECT_EQ(gt_hex(div[0].pr), "0609B8A8");
    EXPECT_EQ(gt_hex(div[1].pr), "0609B8B0");
    EXPECT_EQ(h.f.get16(O1 + obj::SCALE), 9u);
    EXPECT_EQ(h.f.get8(O1 + act::BIT), h.f.get8(A + act::BIT));
    EXPECT_EQ(h.f.get16(O1 + obj::DEPTH_BIAS), 0xEEEEu);
    EXPECT_EQ(h.f.get8(O1 + obj::FACING), 0xEEu);
    EXPECT_EQ(gt_hex(h.f.get32(O1 + obj::X)), "EEEEEEEE");
    const std::vector<call_rec> stats = calls_to(h.f, game::F_0606F434);
    // One stats call, with the actor in R4 and O1 in R5; the fourteen later attempts get no object
    // and add none.
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0].r[4], A);
    EXPECT_EQ(stats[0].r[5], O1);
    EXPECT_EQ(calls_to(h.f, k0::F_06009478).size(), 14u) << "the rest of the ring";
}

}  // namespace
