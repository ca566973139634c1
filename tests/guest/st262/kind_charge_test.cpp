// The stage kind's motion mode 33: the charge frames (sound, particles, points, growth, its end), the
// ball by step, the ring burst and the end of the move.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "actor_rig.h"
#include "guest/st262/st262.h"

namespace {

// Runs F_0609AABC on one actor at A and checks a single frame of the move at a time. charge_rig
// replaces the random, arithmetic, sine and allocation routines with predictable ones, so
// positions can be worked out by hand. The actor's FRAME byte selects the part under test: 2 and 3
// for the charge and its ball, 4 for the burst of projectiles, while ANIM_END selects the finish.
// Particles and the ball share the request at DESC, so the rig copies the particle's version when
// its routine is called.
constexpr uint32_t A = 0x060C1000u, OBJ = 0x060C5000u;
constexpr uint32_t DESC = game::SPAWN_REQUEST;

struct charge_rig {
    guest_fixture f{&st262_module};
    // False makes the allocator stub answer 0, which stands for no free object; made then stays as
    // it is.
    bool room = true;
    size_t made = 0;
    uint32_t particle_h = 0, particle_z = 0, particle_54 = 0;
    uint8_t particle[56] = {};
    // Guest memory is big-endian, so the copied bytes are put together with the highest first.
    uint32_t word(uint32_t o) const {
        return (uint32_t)particle[o] << 24 | particle[o + 1] << 16 | particle[o + 2] << 8 | particle[o + 3];
    }
    uint32_t half(uint32_t o) const { return (uint32_t)particle[o] << 8 | particle[o + 1]; }
    charge_rig() {
        for (uint32_t a :
             {k0::F_060082B4, game::F_06077FFC, game::F_0606D428, game::F_060780CA, game::F_0606CCFC,
              game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(a);
        // A draw of 0x600000 taken modulo the range 0xC00000 and lowered by 0x600000 gives 0, so
        // particles land exactly on their target.
        f.stub_ret(k0::F_06012336, 0x00600000);  // every offset 0
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
        // The arithmetic stubs take the divisor in R0 and the dividend in R1. This one is
        // unsigned, the next is signed, and the division answers 0 for a zero divisor instead of
        // faulting the test.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        // Angles have 1024 steps to a turn. Sine is non-zero only at 256 and cosine only at 0, so
        // just two projectiles of the ring are moved away from the centre.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (c.r[4] & 1023) == 256 ? 0x100u : 0u; });  // sine
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (c.r[4] & 1023) == 0 ? 0x100u : 0u; });    // cosine
        f.stub_ret(k0::F_060094F4, 3);
        // Objects are handed out 0x200 bytes apart from OBJ, so the n-th projectile is at OBJ +
        // 0x200 * n, and 16 of them fill the 0x2000 bytes cleared below.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = room ? OBJ + 0x200 * (uint32_t)(made++) : 0; });
        f.fill(A, A + 440, 0);
        f.fill(OBJ, OBJ + 0x2000, 0);
        // Replaces the plain stub set above. The copy must be taken now because the ball
        // overwrites the same request later in the frame: byte 52 is 17 for the particle but 11 at
        // the end.
        f.stub(game::F_06077FFC, [this](sh2_ctx &) {
            particle_h = f.get32(DESC + 8), particle_z = f.get32(DESC + 12), particle_54 = f.get8(DESC + 54);
            for (uint32_t i = 0; i < 56; ++i) particle[i] = (uint8_t)f.get8(DESC + i);
        });
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put32(A + act::MOTION_WORD, 0x900000);
        f.put16(A + act::GAUGE, 100);
    }
    void run() {
        f.c.r[4] = A;
        f.run(st262::F_0609AABC);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

// Particles come on even timers and the sound at timer 0. The charge grows by 0x2000 for stat 0
// and by 0x200000 for stat 255, which fits (stat + 1) * 0x2000. A button ends the charge at timer
// 2 but not at timer 1.
TEST(St262KindCharge, ChargeFrames) {
    struct row {
        const char *name;
        int16_t timer;
        uint8_t stat;
        uint16_t pressed;
        int16_t pts;
        size_t sounds, particles;
        uint32_t charge_after;
        bool ends;
    };
    const row rows[] = {
        {"timer 0: the sound and a particle", 0, 0, 0, 100, 1, 1, 0x902000, false},
        {"timer 1: no particle", 1, 0, 0, 100, 0, 0, 0x902000, false},
        {"timer -1 is odd", -1, 0, 0, 100, 0, 0, 0x902000, false},
        {"stat 255 grows by 0x200000", 2, 255, 0, 100, 0, 1, 0xB00000, false},
        {"a button at timer 1 does not end it", 1, 0, 0x1000, 100, 0, 0, 0x902000, false},
        {"a button at timer 2 ends it", 2, 0, 0x0004, 100, 0, 1, 0x902000, true},
        {"below zero points ends it", 3, 0, 0, -1, 0, 0, 0x902000, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        charge_rig r;
        r.f.put8(A + act::FRAME, 2);
        r.f.put16(A + act::FRAME_TIMER, (uint16_t)w.timer);
        r.f.put8(A + 268, w.stat);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::GAUGE, (uint16_t)w.pts);
        r.f.put8(A + act::FACING, 1);
        r.run();
        EXPECT_EQ(r.count(k0::F_060082B4), w.sounds);
        EXPECT_EQ(r.count(game::F_06077FFC), w.particles);
        EXPECT_EQ(r.count(game::F_0606D428), 1u) << "a point every frame";
        EXPECT_EQ(calls_to(r.f, game::F_0606D428).at(0).r[5], 1u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), gt_hex(w.charge_after));
        // Ending moves to step 3 within the same frame, so the ball below is already placed with
        // step 3's offsets. The timer is left at -1.
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.ends ? 3u : 2u);
        if (w.ends) {
            EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
        }
        ASSERT_EQ(r.count(game::F_060780CA), 1u) << "the ball every frame of steps 2 and 3";
        // Facing 1: the emission point at smaller X, 8.0 nearer (step 2) or 32.0 (step 3).
        EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), w.ends ? "00E00000" : "00F80000");
        // Smaller heights are further up: 128.0 - 88.0 = 40.0 (0x28) in step 2 and 128.0 - 36.0 =
        // 92.0 (0x5C) in step 3.
        EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), w.ends ? "005C0000" : "00280000");
        EXPECT_EQ(r.f.get8(DESC + 52), 11u);
        // The ball uses the charge after this frame's growth: 0x902000 gives 0x9020 / 256 = 144,
        // and 0xB00000 gives 176.
        EXPECT_EQ(r.f.get16(DESC + 42), (w.charge_after >> 8) / 256) << "the charge by the scale";
        EXPECT_EQ(r.f.get8(DESC + 55), 1u) << "the ball takes the facing";
        if (w.particles) {
            const call_rec &p = calls_to(r.f, game::F_06077FFC)[0];
            EXPECT_EQ(gt_hex(p.r[4]), gt_hex(DESC));
            // Aimed at the emission point (8.0 nearer, 88.0 up for the height scale), every offset 0 here.
            EXPECT_EQ(gt_hex(r.word(28)), "00F80000");
            EXPECT_EQ(gt_hex(r.word(32)), "00280000");
            EXPECT_EQ(gt_hex(r.word(36)), "00300000");
            EXPECT_EQ(gt_hex(r.word(4)), "00F80000");
            for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(r.word(o), 0u) << o;
            EXPECT_EQ(r.half(42), 64u);
            EXPECT_EQ(r.half(50), 0x1840u);
            EXPECT_EQ(r.particle[52], 17u);
            EXPECT_EQ(r.particle[54], 19u);
            EXPECT_EQ(r.particle[55], 1u);
            EXPECT_EQ(gt_hex(r.word(0)), gt_hex(A));
        }
    }
}

TEST(St262KindCharge, RingBurstAndTheEnd) {
    charge_rig r;
    // Filling the objects with 0xEE first means the zeros checked below must have been written by
    // the routine.
    r.f.fill(OBJ, OBJ + 0x2000, 0xEE);
    r.f.put8(A + act::FRAME, 4);
    r.f.put16(A + act::FRAME_TIMER, 0);
    r.f.put8(A + 259, 7);
    r.run();
    for (uint32_t o : {136u, 140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(r.f.get32(OBJ + o), 0u) << o;
    EXPECT_EQ(r.f.get8(OBJ + 187), 0u) << "the facing";
    EXPECT_EQ(r.f.get8(OBJ + 186), 0u);
    EXPECT_EQ(r.made, 16u);
    EXPECT_EQ(r.count(game::F_0606F434), 16u);
    EXPECT_EQ(r.count(game::F_060780CA), 0u) << "no ball on the burst's frame";
    EXPECT_EQ(calls_to(r.f, k0::F_060082B4).at(0).r[4], 0x18u);
    // Facing 0: the centre 28.0 ahead; radius 2 x 144 = 288 pixels of the sine table's 0x100.
    // The last projectile (angle 960, sine 0, cosine 0) sits at the centre; the projectile at angle 0
    // (the first, in OBJ) at depth Z - 288.
    const uint32_t centre = 0x01000000u + 0x1C0000u;
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + 124)), gt_hex(centre));
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + 132)), gt_hex(0x00300000u - 288u * 256u))
        << "angle 0: behind by the radius";
    // The ring has 16 projectiles 64 angle steps apart, so index 4 is angle 256. The charge
    // 0x900000 gives 144, doubled to 288, and 288 * 0x100 = 0x12000 is added to X.
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + 4 * 0x200 + 124)), gt_hex(centre + 288u * 256u)) << "angle 256: ahead";
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + 4 * 0x200 + 132)), "00300000");
    EXPECT_EQ(r.f.get8(OBJ + 86), 72u);
    EXPECT_EQ(r.f.get8(OBJ + 263), 6u);
    EXPECT_EQ(r.f.get16(OBJ + 160), 0x1840u);
    EXPECT_EQ(r.f.get16(OBJ + 164), 0x90u);
    EXPECT_EQ(r.f.get8(OBJ + 259), 7u);
    // No room: the sound, nothing made, the 16 attempts.
    charge_rig n;
    n.room = false;
    n.f.put8(A + act::FRAME, 4);
    n.run();
    // A failed allocation does not end the loop; the remaining projectiles are still tried, but
    // their set-up is skipped.
    EXPECT_EQ(n.count(k0::F_06009478), 16u);
    EXPECT_EQ(n.count(game::F_0606F434), 0u);
    EXPECT_EQ(n.count(k0::F_060082B4), 1u);
    // The end: action 9 below zero points, else standing.
    for (const auto &[pts, fn] : {std::pair{0xFFFFu, game::F_0606C4EC}, std::pair{1u, game::F_0606AA00}}) {
        charge_rig e;
        e.f.stub(game::F_0606C4EC);
        e.f.stub(game::F_0606AA00);
        e.f.put8(A + act::ANIM_END, 1);
        // 0xFFFF is -1 as a signed halfword and so counts as below zero. Exactly one call is
        // expected, and it must be a tail jump, with the caller's return address still in PR.
        e.f.put16(A + act::GAUGE, pts);
        e.run();
        ASSERT_EQ(e.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(e.f.calls[0].addr), gt_hex(fn));
        EXPECT_EQ(gt_hex(e.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
    }
}

// Entries inside the routine, with its frame (nine saves, four locals) and registers.
TEST(St262KindCharge, EntriesInsideTheRoutine) {
    auto enter = [](charge_rig &r, uint32_t entry, const std::function<void(sh2_ctx &)> &regs,
                    uint32_t counter = 0) {
        for (int k = 8; k >= 0; --k) r.f.push_arg(0xA5A50000u + (uint32_t)k);
        // The counter is shifted into the upper half because the routine reads it as a halfword at
        // + 4, which is the high half of a big-endian word.
        for (uint32_t v : {0u, 0u, counter << 16, 0u}) r.f.push_arg(v);  // +12, +8, the counter at +4, +0
        sh2_ctx &c = r.f.c;
        c.r[14] = A, c.r[12] = 0, c.r[10] = 0x1840, c.r[11] = DESC, c.r[13] = 256;
        regs(c);
        EXPECT_EQ(gt_hex(r.f.run_raw(entry)), "A5A50001");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A50008");
    };
    charge_rig z;
    z.f.put8(A + act::FRAME, 2);
    // R8 is the range and R9 the shift of the draw: 0x00C00005 modulo 0xC00000 leaves 5, and 5 -
    // 0x600000 is added to the actor's depth. The same R0 is stored as the height.
    enter(z, 0x0609AC00, [](sh2_ctx &c) { c.r[0] = 0x00C00005, c.r[8] = 0xC00000, c.r[9] = 0xFFA00000; });
    EXPECT_EQ(gt_hex(z.particle_h), "00C00005");
    EXPECT_EQ(gt_hex(z.particle_z), gt_hex(0x00300000u + 5u - 0x600000u)) << "R0 as the third draw";
    EXPECT_EQ(z.count(k0::F_06012336), 0u);
    EXPECT_EQ(z.count(game::F_06077FFC), 1u);
    charge_rig p;
    p.f.put8(A + act::FRAME, 2);
    enter(p, 0x0609AC66, [](sh2_ctx &c) { c.r[4] = DESC; });
    EXPECT_EQ(p.particle_54, 19u);
    EXPECT_EQ(gt_hex(p.f.get32(DESC + 0)), gt_hex(A));
    EXPECT_EQ(p.count(game::F_0606D428), 1u);
    charge_rig b;
    enter(b, 0x0609AD60, [](sh2_ctx &c) { c.r[0] = 187; });
    EXPECT_EQ(gt_hex(b.f.get32(DESC + 4)), "01200000") << "facing 0: 32.0 ahead";
    EXPECT_EQ(b.count(game::F_060780CA), 1u);
    charge_rig d;
    // Step 5 matches neither the ball's steps nor the burst's, so the routine returns without a
    // call.
    enter(d, 0x0609AD0C, [](sh2_ctx &c) { c.r[0] = 5; });
    EXPECT_TRUE(d.f.calls.empty());
    charge_rig s;
    s.f.put8(A + act::FRAME, 4);
    enter(
        s, 0x0609B0E4, [](sh2_ctx &c) { c.r[0] = 0x9000, c.r[11] = OBJ, c.r[8] = 72, c.r[9] = 528; }, 1);
    EXPECT_EQ(s.f.get16(OBJ + 164), 0x90u);
    EXPECT_EQ(s.count(game::F_0606F434), 15u) << "this one's stats, then the other 14";
    charge_rig q;
    enter(
        q, 0x0609B138,
        [](sh2_ctx &c) {
            // With the counter at 2, two projectiles count as done and 16 - 2 = 14 allocations
            // follow. R9's 528 must arrive in R5 of the allocator.
            c.r[2] = k0::F_06009478, c.r[4] = 176, c.r[6] = 3, c.r[7] = 0x0607B5EA, c.r[9] = 528, c.r[8] = 72;
        },
        2);
    EXPECT_EQ(calls_to(q.f, k0::F_06009478).at(0).r[5], 528u);
    EXPECT_EQ(q.made, 14u) << "the third projectile on";
    charge_rig f;
    enter(
        f, 0x0609AFD8, [](sh2_ctx &c) { c.r[4] = 196, c.r[11] = OBJ, c.r[8] = 72, c.r[9] = 528; }, 1);
    EXPECT_EQ(gt_hex(calls_to(f.f, game::F_0606CDB8).at(0).r[4]), gt_hex(OBJ + 196));
}

}  // namespace
