// The stage character's specials: motion modes 35 (the energy ball), 36 (the projectile stream) and 41
// (the three-phase beam).
#include <gtest/gtest.h>

#include <vector>

#include "guest/st291/st291.h"
#include "runtime.h"

namespace {

// The stage character, and the one record the allocator stub returns for whatever a special
// creates.
constexpr uint32_t A = 0x060C1000u, OBJ = 0x060C2000u;
// Request block that a special fills before calling a spawning routine; the tests read the
// position at +4 and the scale at +42.
constexpr uint32_t DESC = game::SPAWN_REQUEST;

// Replaces the angle, spawn, sound and allocation routines by stubs, so a run shows one frame of a
// special by itself. A fresh rig has the actor at 256.0, 256.0 with scale 1.0 (0x100) and its
// other fields zero.
struct special_rig {
    guest_fixture f{&st291_module};
    special_rig() {
        st291_runtime(f);
        // Stands for a sine with 1024 steps to the turn and 0x1000 as 1.0: 256 is a quarter turn
        // and gives 1.0, 384 is 135 degrees and gives 0xB50, about 0.707. Other angles give 0.
        f.stub(k0::F_06009764,
               [](sh2_ctx &c) { c.r[0] = c.r[4] == 256 ? 0x1000 : (c.r[4] == 384 ? 0xB50 : 0); });
        // The matching cosine: at 384 it is -0xB50, so a mix-up of the two routines shows in the
        // sign.
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = c.r[4] == 384 ? 0xFFFFF4B0u : 0x1000; });
        // Wrecking R4 forces the special to reload the actor after each of these calls. The
        // starter 0609C39E belongs to the same module and is stubbed as well, so the return to
        // flight is counted and not carried out.
        for (uint32_t s :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, k0::F_060082B4, game::F_0606F9C2, game::F_0606D428, game::F_060780CA,
              game::F_06077FFC, st291::F_0609C39E, game::F_0606AA00, game::F_06063760, game::F_06063796})
            f.stub(s, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [](sh2_ctx &c) { c.r[0] = OBJ; });
        f.fill(A, A + 440, 0);
        f.fill(OBJ, OBJ + 384, 0);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x01000000);
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    size_t count(uint32_t addr) const { return calls_to(f, addr).size(); }
};

TEST(St291CharSpecials, EnergyBall) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t timer, pressed;
        int16_t points;
        uint8_t frame_after;
        size_t lightnings, balls, shots;
        uint16_t ball_scale;
    };
    // In frame 0 the size word grows by 2.0 before the ball is made: 0x00800000 becomes
    // 0x00820000, whose upper half is the scale 130. Frame 2 no longer grows it, so the ball stays
    // at 128.
    const row rows[] = {
        {"charging: two lightnings, a point, a ball of 130", 0, 0, 0, 0, 10, 0, 2, 1, 0, 130},
        {"a button on tick 1: charging on", 0, 0, 1, 4, 10, 0, 2, 1, 0, 130},
        {"a button on tick 2: the charge ends, no ball", 0, 0, 2, 0x1000, 10, 1, 2, 0, 0, 0},
        {"negative points: the charge ends", 0, 0, 0, 0, -1, 1, 2, 0, 0, 0},
        {"frame 2: the ball only", 2, 0, 5, 0, 10, 2, 0, 1, 0, 128},
        {"frame 3, first tick: the shot", 3, 0, 0, 0, 10, 3, 0, 0, 1, 0},
        {"the end: back to the flight", 3, 1, 0, 0, 10, 3, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        special_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::GAUGE, (uint16_t)w.points);
        // The upper halfword is the ball's scale, here 128.
        r.f.put32(A + act::MOTION_WORD, 0x800000);
        r.run(0x0609DF8C);
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.frame_after);
        EXPECT_EQ(r.count(game::F_0606F9C2), w.lightnings);
        EXPECT_EQ(r.count(game::F_060780CA), w.balls);
        EXPECT_EQ(r.count(game::F_0606F434), w.shots);
        EXPECT_EQ(r.count(st291::F_0609C39E), w.end ? 1u : 0u);
        if (w.balls) {
            EXPECT_EQ(r.f.get16(DESC + 42), w.ball_scale);
            // The offset is multiplied by the actor's scale: 0x100 * 0x400 = 0x40000, so the ball
            // sits at 0x01040000, 4.0 from the actor.
            EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), gt_hex(0x01000000u + 0x100 * 0x400)) << "the join point";
        }
        if (w.lightnings) {
            // The point is spent in the frames that end the charge too; those differ only in the
            // frame number and the missing ball.
            EXPECT_EQ(r.count(game::F_0606D428), 1u);
            EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), "00820000");
        }
        if (w.shots) {
            EXPECT_EQ(r.f.get8(OBJ + act::MOTION), 8u);
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::VX)), "0001C000");
            // 16.16 values: 1.75 across and 8.0 in height, positive being downward.
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::VHEIGHT)), "00080000");
            EXPECT_EQ(r.f.get16(OBJ + act::SCALE), 128u);
            EXPECT_EQ(r.f.get16(OBJ + 182), 0x3FFFu);
            EXPECT_EQ(calls_to(r.f, k0::F_060082B4).back().r[4], 29u);
        }
    }
}

TEST(St291CharSpecials, ProjectileStream) {
    struct row {
        const char *name;
        uint8_t frame, end, facing;
        uint16_t timer, phase;
        size_t shots;
        uint32_t vx, vy;
    };
    // Each shot's speed is the sine or cosine times 6144 / 256: 0xB50 * 24 = 0x10F80. The
    // horizontal part comes out positive although the cosine at 384 is negative, so the routine
    // turns its sign for facing 0.
    const row rows[] = {
        {"frame 4 at tick 0, phase 0: the angle 384", 4, 0, 0, 0, 0, 1, (uint32_t)(0xB50 * 6144 / 256),
         (uint32_t)(0xB50 * 6144 / 256)},
        {"tick 2: nothing, the phase kept", 4, 0, 0, 2, 0, 0, 0, 0},
        {"tick 0xFFFF: nothing", 4, 0, 0, 0xFFFF, 0, 0, 0, 0},
        {"frame 3: nothing", 3, 0, 0, 0, 0, 0, 0, 0},
        {"a shot and the end", 4, 1, 0, 4, 0, 1, (uint32_t)(0xB50 * 6144 / 256),
         (uint32_t)(0xB50 * 6144 / 256)},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        special_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::MODE_TIMER, w.phase);
        r.run(0x0609E340);
        EXPECT_EQ(r.count(game::F_0606F434), w.shots);
        // A shot moves the phase on by 32; a frame that does not shoot must leave it alone, or the
        // fan of angles would depend on idle frames.
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), w.phase + (w.shots ? 32u : 0u));
        // The last row has both a shot and the end, so the end must not cut off the shot due in
        // that frame.
        EXPECT_EQ(r.count(st291::F_0609C39E), w.end ? 1u : 0u);
        if (w.shots) {
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::VX)), gt_hex(w.vx));
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::VHEIGHT)), gt_hex(w.vy));
            EXPECT_EQ(r.f.get16(OBJ + act::SCALE), 0x180u);
            EXPECT_EQ(r.f.get8(OBJ + act::MOTION), 10u);
            // The offset scales with the actor: 0x100 * 0x2400 = 0x240000, or 36.0 ahead of X.
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), gt_hex(0x01000000u + 0x100 * 0x2400));
            EXPECT_EQ(calls_to(r.f, k0::F_060082B4).at(0).r[4], 0x36u);
            EXPECT_EQ(r.f.get32(OBJ + 8), 0u) << "no owner";
        }
    }
    // No room: the phase still advances, no sound.
    special_rig n;
    // Takes the place of the rig's allocator stub and reports no free run.
    n.f.stub_ret(k0::F_06009478, 0);
    n.f.put8(A + act::FRAME, 4);
    n.run(0x0609E340);
    EXPECT_EQ(n.f.get16(A + act::MODE_TIMER), 32u);
    EXPECT_EQ(n.count(k0::F_060082B4), 0u);
}

}  // namespace

namespace {

constexpr uint32_t CAM = game::CAMERA;

// Takes the beam through its charge, its firing and its fade. The charge runs on one rig from
// start to finish because its counter and size live in the actor; the other phases set those
// fields directly.
TEST(St291CharSpecials, ThreePhaseBeam) {
    // The charge: sparks on even counts (three draws each), the glow every frame, the size +4 then -32,
    // the beam after 144 frames.
    special_rig r;
    r.f.put8(A + act::PHASE, 0);
    std::vector<uint32_t> glow;
    // Records the glow's scale at the call, because the next frame writes the same request block
    // again.
    r.f.stub(game::F_060780CA, [&](sh2_ctx &c) {
        glow.push_back(r.f.get16(DESC + 42));
        c.r[4] = 0xDEAD0004;
    });
    size_t sparks = 0;
    for (int k = 0; k < 144; ++k) {
        // Supplies exactly the three draws an even frame uses up.
        if (k % 2 == 0) r.f.random_script({0x100000, 0x200000, 0x300000});
        r.run(0x0609EC7C);
        // Adding up works because every run starts a new call list; a list that kept growing would
        // give far more than 72.
        sparks += r.count(game::F_06077FFC);
    }
    EXPECT_EQ(sparks, 72u);
    ASSERT_EQ(glow.size(), 144u);
    EXPECT_EQ(glow[0], 0u);
    // The size follows the count: 128 frames of +4 reach 512, then 15 frames of -32 leave 512 -
    // 480 = 32 at index 143.
    EXPECT_EQ(glow[128], 512u);
    EXPECT_EQ(glow[143], 32u);
    EXPECT_EQ(r.f.get8(A + act::PHASE), 1u);
    // Counter and size are cleared at the change of phase, because the beam uses the same two
    // fields for its own count and width.
    EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 0u);
    EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 0u);

    // The beam: frame 0 brightens; the object's width grows by 32 a frame; the camera points at the ends,
    // 16.0 inside the edges for a wide beam; none off screen; a full list takes no more points.
    struct row {
        const char *name;
        uint16_t counter;
        uint32_t size;
        uint8_t count_before;
        uint32_t left, right;
        uint8_t count_after;
        uint32_t x0, x1;
    };
    // A narrow beam puts its points 32.0 either side of X, at 0x01200000 and 0x00E00000. At size
    // 6144 they are held at 0x01800000 - 0x00100000 and 0x00800000 + 0x00100000. The list holds 32
    // points: from 31 one is added, from 32 none.
    const row rows[] = {
        {"frame 0, narrow", 0, 0, 0, 0x00800000, 0x01800000, 2, 0x01000000 + 0x100 * 0x2000,
         0x01000000 - 0x100 * 0x2000},
        {"wide: held 16.0 inside the edges", 100, 6144, 1, 0x00800000, 0x01800000, 3, 0x01700000, 0x00900000},
        {"off screen: no points", 100, 0, 0, 0x01000000, 0x01800000, 0, 0, 0},
        {"a full list: no more points", 100, 0, 32, 0x00800000, 0x01800000, 32, 0, 0},
        {"31 points: one more", 100, 0, 31, 0x00800000, 0x01800000, 32, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        special_rig b;
        b.f.fill(CAM, CAM + 416, 0);
        b.f.put8(A + act::PHASE, 1);
        b.f.put16(A + act::MODE_TIMER, w.counter);
        b.f.put32(A + act::MOTION_WORD, w.size);
        b.f.put8(CAM + cam::COUNT, w.count_before);
        b.f.put32(CAM + cam::EDGE_L, w.left);
        b.f.put32(CAM + cam::EDGE_R, w.right);
        b.run(0x0609EC7C);
        EXPECT_EQ(b.f.get8(CAM + cam::COUNT), w.count_after);
        // The object gets the size from before this frame's growth: 0x100 + 6144 = 0x1900 for the
        // wide beam.
        EXPECT_EQ(b.f.get16(OBJ + act::SCALE), (0x100 + w.size) & 0xFFFFu);
        EXPECT_EQ(b.f.get8(OBJ + act::ACTION), 12u);
        EXPECT_EQ(b.count(game::F_06063760), w.counter == 0 ? 1u : 0u);
        // 6144 is the ceiling; once there the size no longer grows.
        EXPECT_EQ(b.f.get32(A + act::MOTION_WORD), w.size < 6144 ? w.size + 32 : w.size);
        // Positions are compared only where both points went in, so the row that starts at 31 is
        // checked by its count alone.
        if (w.count_after == w.count_before + 2) {
            EXPECT_EQ(gt_hex(b.f.get32(CAM + cam::POINT_X + 4 * w.count_before)), gt_hex(w.x0));
            EXPECT_EQ(gt_hex(b.f.get32(CAM + cam::POINT_X + 4 * w.count_before + 4)), gt_hex(w.x1));
        }
        EXPECT_EQ(b.f.get32(CAM + cam::X), 0u) << "the camera's own position untouched";
    }

    // The fade: 64 frames, then standing; the mark bit cleared at 40.
    special_rig f;
    f.f.put8(A + act::PHASE, 2);
    // Both low bits are set: bit 0 has to go and bit 1 has to stay, which leaves 2.
    f.f.put32(0x0601DD80, 3);
    f.f.put16(A + act::MODE_TIMER, 40);
    f.run(0x0609EC7C);
    EXPECT_EQ(f.f.get32(0x0601DD80), 2u);
    // The counter starts at 0, so 63 is the sixty-fourth and last frame of the fade.
    f.f.put16(A + act::MODE_TIMER, 63);
    f.run(0x0609EC7C);
    EXPECT_EQ(f.count(game::F_0606AA00), 1u);
}

}  // namespace
