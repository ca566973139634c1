// The stage kind's spark moves: the spark burst with its projectile, the airborne burst, the two slides
// with their sparks and the fan shot. Every callee is stubbed; a spawner's call records the spawn
// request's position and speeds as they were at the call.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "move_rig.h"

namespace {

using namespace st301_moves;

// The end is tested ahead of the step's other work: with ANIM_END set on frame 0, where chance
// draws would otherwise be made, no random is taken and no callee runs. Moving the state to 2 is
// the one effect.
TEST(St301SparkBurst, EndsTheActorAtTheAnimationsEnd) {
    move_rig r;
    r.f.put8(A + act::ANIM_END, 1);
    r.run(st301::F_0609A1FA);
    EXPECT_EQ(r.f.get16(A + act::STATE), 2u);
    EXPECT_TRUE(r.log.empty());
    EXPECT_EQ(r.drawn, 0u);
    // The range covers the two bytes of the state halfword, so a write to other RAM fails the
    // test.
    r.f.expect_ram_only({{A + act::STATE, A + act::STATE + 2}});
}

// Randoms are consumed in a fixed order: a chance for the first line and, on a hit, its colour;
// the same for the second line; then a chance for the particle and, on a hit, three more draws. A
// hit lengthens the list, so the number drawn is checked too. {16, 6, 0x20, 2, 9} reads as hit,
// colour 97 + 6 % 6 = 97, hit, colour 97 + 2 = 99, miss.
TEST(St301SparkBurst, FrameZeroDraws) {
    struct row {
        const char *name;
        uint8_t facing;
        std::vector<uint32_t> randoms;
        std::vector<uint32_t> colours;  // the lines drawn
        bool particle;
        // 16.16 fixed point, after mirroring. A draw of 0 gives 0 - 32 = -32.0 at facing 0; a draw
        // of 63 gives 63 - 32 = 31.0, which facing 1 turns into -31.0.
        int32_t dx;  // the particle's X from pos_x
        uint32_t action;
    };
    // clang-format off
    const std::vector<row> rows = {
        {"no chance hits", 0, {1, 1, 1}, {}, false, 0, 0},
        {"the first spark", 0, {0, 5, 1, 1}, {102}, false, 0, 0},
        {"both sparks", 0, {16, 6, 0x20, 2, 9}, {97, 99}, false, 0, 0},
        {"the particle behind at facing 0", 0, {1, 1, 8, 0, 23, 1}, {}, true, -32 * 256 * 256, 9},
        {"the particle mirrored at facing 1", 1, {1, 1, 0, 63, 0, 2}, {}, true, -31 * 256 * 256, 4},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_rig r;
        r.f.put8(A + act::FACING, w.facing);
        r.randoms = w.randoms;
        r.run(st301::F_0609A1FA);
        EXPECT_EQ(r.drawn, w.randoms.size());
        std::vector<uint32_t> colours;
        // Lines, sounds and particles share one log in call order, so the lines are picked out by
        // address before their colours are compared.
        for (const shot &s : r.log)
            if (s.addr == LINE_FX) colours.push_back(s.colour);
        EXPECT_EQ(colours, w.colours);
        // Checked on rows without a line as well, so these fields must be filled whether or not a
        // chance hits. The two heights lie 32.0 either side of the actor's 0x00800000.
        EXPECT_EQ(gt_hex(r.f.get32(LINE + 4)), "00600000");
        EXPECT_EQ(gt_hex(r.f.get32(LINE + 16)), "00A00000");
        EXPECT_EQ(r.f.get16(LINE + 26), 4u);
        if (!w.particle) {
            // A row without a particle may still have logged lines, so the particle is counted
            // instead of expecting an empty list. The checks further down read the particle's call
            // and request and do not apply here.
            const addrs got = r.addrs();
            EXPECT_EQ(std::count(got.begin(), got.end(), PARTICLE), 0);
            continue;
        }
        const addrs want = {SOUND, PARTICLE};
        EXPECT_EQ(r.addrs(), want);
        EXPECT_EQ(r.log[0].x, 30u);
        // The subtraction wraps as unsigned; the cast turns a particle left of pos_x into a
        // negative offset instead of a huge number.
        EXPECT_EQ((int32_t)(r.log[1].x - 0x01000000u), w.dx);
        EXPECT_EQ(r.f.get8(REQ + 52), w.action);
        EXPECT_EQ(r.f.get16(REQ + 46), 21u);
        EXPECT_EQ(r.f.get16(REQ + 50), 0x1850u);
    }
}

// Four runs: a record granted or refused, each at two scales. A refusal has to end the step
// straight after the allocation, because the attribute call and the field writes go through the
// returned address; the sound is left out as well.
TEST(St301SparkBurst, ProjectileOnFrameOne) {
    for (uint32_t got : {P, 0u}) {
        for (uint16_t scale : {0x100, 0x10F}) {
            SCOPED_TRACE(testing::Message() << got << " " << scale);
            move_rig r;
            r.alloc = got;
            r.f.put8(A + act::FRAME, 1);
            r.f.put16(A + act::SCALE, scale);
            r.f.put8(A + act::BIT, 5);
            r.run(st301::F_0609A1FA);
            if (!got) {
                EXPECT_EQ(r.addrs(), addrs{ALLOC});
                continue;
            }
            EXPECT_EQ(r.addrs(), (addrs{ALLOC, ATTRS, SOUND}));
            // The attribute call gets the actor first and the new record second.
            EXPECT_EQ(r.log[1].x, A);
            EXPECT_EQ(r.log[1].y, P);
            EXPECT_EQ(r.log[2].x, 24u);
            EXPECT_EQ(gt_hex(r.log[0].y), gt_hex(528));
            EXPECT_EQ(r.f.get8(P + act::KIND), 1u);
            EXPECT_EQ(r.f.get8(P + act::ACTION), 12u);
            EXPECT_EQ(r.f.get8(P + act::MOTION), 44u);
            EXPECT_EQ(r.f.get16(P + act::COLOUR), 0x1840u);
            // This field follows the scale divided by eight with the fraction dropped: 0x100 / 8 =
            // 32, and 0x10F / 8 = 33.875 is expected as 33. Rounding to nearest would give 34 and
            // fail.
            EXPECT_EQ(r.f.get32(P + 156), scale == 0x100 ? 32u : 33u);
            EXPECT_EQ(r.f.get16(P + 182), 64u);
            EXPECT_EQ(r.f.get8(P + act::BIT), 5u);
            EXPECT_EQ(r.f.get8(P + 261), 254u);
            // The projectile keeps the address of the actor that fired it.
            EXPECT_EQ(r.f.get32(P + 8), A);
            EXPECT_EQ(r.f.get16(P + act::DEPTH_BIAS), 21u);
            EXPECT_EQ(r.f.get32(P + act::VX), 0u);
        }
    }
}

// The step spawns by action on frame 0, then takes an air jump, then moves, then tests the floor.
// The rows show that order: the effects' X is measured from the place before the move, and when a
// jump and a landing fall in one tick JUMP is logged ahead of STAND.
TEST(St301AirBurst, ParticlesMotionAndLanding) {
    struct row {
        const char *name;
        uint8_t action, frame, facing;
        uint16_t timer, pressed;
        // With 0 here a press of 0x10 is ignored. A jump does not cut the tick short: the row with
        // one jump left still moves to 0x007F0000.
        uint8_t jumps;
        uint32_t y, vy;
        addrs calls;
        std::vector<int32_t> dx;   // the particles' X from pos_x (before the move)
        std::vector<uint32_t> vx;  // their X speeds
        // Height grows downwards and the floor is at 0x00C00000. From 0x00BF8000 a speed of 1.0
        // gives 0x00C08000, past the floor, so the result is set back to 0x00C00000; reaching the
        // floor exactly counts as landing too. ah_after becomes 0x4000 once the speed points down,
        // while this tick still moves by the speed it started with.
        uint32_t y_after, ah_after;
        // Expected for the landings that go to standing, from actions 60 and 117, together with
        // CHECKS = 7. The landing through LAND leaves both at 0.
        bool rerun;
    };
    const uint32_t JUMP = game::F_0606ABD6, STAND = game::F_0606AA00, LAND = game::F_0606ACC0;
    // In 16.16 these are 8.0 (0x80000) and 16.0 (0x100000).
    const int32_t W11 = 0x100 << 11, W12 = 0x100 << 12;
    // clang-format off
    const std::vector<row> rows = {
        {"27: a pair either side", 27, 0, 0, 4, 0, 0, 0x00800000, 0xFFFF0000, {SOUND, EFFECT, EFFECT}, {-W11, W11}, {0xFFFF0000, 0x10000}, 0x007F0000, 0, false},
        {"28 at facing 1", 28, 0, 1, 8, 0, 0, 0x00800000, 0xFFFF0000, {SOUND, EFFECT, EFFECT}, {W11, -W11}, {0xFFFE0000, 0xFFFF0000}, 0x007F0000, 0, false},
        {"29: far behind, then at pos_x", 29, 0, 0, 0, 0, 0, 0x00800000, 0xFFFF0000, {SOUND, EFFECT, EFFECT}, {-W12, 0}, {0, 0x8000}, 0x007F0000, 0, false},
        {"another action: nothing spawned", 30, 0, 0, 0, 0, 0, 0x00800000, 0xFFFF0000, {}, {}, {}, 0x007F0000, 0, false},
        {"timer -1: nothing", 27, 0, 0, 0xFFFF, 0, 0, 0x00800000, 0xFFFF0000, {}, {}, {}, 0x007F0000, 0, false},
        {"frame 1: nothing", 27, 1, 0, 0, 0, 0, 0x00800000, 0xFFFF0000, {}, {}, {}, 0x007F0000, 0, false},
        {"falling: the stronger pull next tick", 31, 1, 0, 1, 0, 0, 0x00800000, 0x10000, {}, {}, {}, 0x00810000, 0x4000, false},
        {"a jump with jumps left", 31, 1, 0, 1, 0x10, 1, 0x00800000, 0xFFFF0000, {JUMP}, {}, {}, 0x007F0000, 0, false},
        {"no jump without jumps", 31, 1, 0, 1, 0x10, 0, 0x00800000, 0xFFFF0000, {}, {}, {}, 0x007F0000, 0, false},
        {"landing exactly on the floor", 31, 1, 0, 1, 0, 0, 0x00BF0000, 0x10000, {LAND}, {}, {}, 0x00C00000, 0x4000, false},
        {"landing from action 60 stands", 60, 1, 0, 1, 0, 0, 0x00BF8000, 0x10000, {STAND}, {}, {}, 0x00C00000, 0x4000, true},
        {"the jump first, then the landing", 117, 1, 0, 1, 0x10, 2, 0x00C00000, 0x10000, {JUMP, STAND}, {}, {}, 0x00C00000, 0x4000, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + act::AIR_JUMPS, w.jumps);
        r.f.put32(A + act::HEIGHT, w.y);
        r.f.put32(A + act::VHEIGHT, w.vy);
        r.f.put32(A + act::VX, 0x20000);
        r.run(st301::F_0609A4FC);
        EXPECT_EQ(r.addrs(), w.calls);
        std::vector<int32_t> dx;
        std::vector<uint32_t> vx;
        for (const shot &s : r.log)
            if (s.addr == EFFECT) dx.push_back((int32_t)(s.x - 0x01000000u)), vx.push_back(s.vx);
        EXPECT_EQ(dx, w.dx);
        EXPECT_EQ(vx, w.vx);
        if (!w.calls.empty() && w.calls[0] == SOUND) {
            EXPECT_EQ(r.log[0].x, 54u);
        }
        // The speed is relative to the facing: 0x20000 adds 2.0 to X at facing 0 and takes 2.0
        // away at facing 1, and the field itself keeps its sign.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), w.facing ? "00FE0000" : "01020000");
        EXPECT_EQ(r.f.get32(A + act::VX), 0x20000u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.y_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.ah_after));
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.rerun ? 7u : 0u);
        // Action 30 is on frame 0 with timer 0, a tick on which action 29 spawns, so this row
        // shows the request being filled before the action chooses a pair.
        if (w.action == 30) {
            EXPECT_EQ(r.f.get8(REQ + 52), 66u) << "the common fields still written";
            EXPECT_EQ(r.f.get16(REQ + 46), 19u);
        }
    }
}

// The two slides treat the end differently. The first still throws its pair and moves, then stands
// with RERUN set; the second tests the end first and goes straight to falling, so neither X nor
// the speed changes.
TEST(St301Slides, SparksSlideAndEnd) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t facing, end;
        uint16_t timer;
        addrs calls;
        // 0x140000 is 20.0 and 0x80000 is 8.0. The order matters: the first slide throws behind
        // the actor and then in front, so facing 1 swaps the signs.
        std::vector<int32_t> dx;
        bool slid, rerun;
    };
    const uint32_t FIRST = st301::F_0609A7C4, SECOND = st301::F_0609A8A6, PAIR = game::F_060783EC,
                   FRONT = game::F_060787A4, STAND = game::F_0606AA00, FALL = game::F_0606AD8C;
    // clang-format off
    const std::vector<row> rows = {
        {"first: a pair 20.0 either side", FIRST, 0, 0, 4, {PAIR, PAIR}, {-0x140000, 0x140000}, true, false},
        {"first at facing 1", FIRST, 1, 0, 0, {PAIR, PAIR}, {0x140000, -0x140000}, true, false},
        {"first: timer 3 throws nothing", FIRST, 0, 0, 3, {}, {}, true, false},
        {"first: timer -1 throws nothing", FIRST, 0, 0, 0xFFFF, {}, {}, true, false},
        {"first: the end still throws and slides", FIRST, 0, 1, 8, {PAIR, PAIR, STAND}, {-0x140000, 0x140000}, true, true},
        {"second: a spark in front each tick", SECOND, 0, 0, 3, {SOUND, FRONT}, {0x80000}, true, false},
        {"second at facing 1", SECOND, 1, 0, 3, {SOUND, FRONT}, {-0x80000}, true, false},
        {"second: the end falls, nothing else", SECOND, 0, 1, 0, {FALL}, {}, false, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_rig r;
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put32(A + act::VX, 0x30000);
        r.f.put32(A + act::AX, 0xFFFF0000);
        r.run(w.entry);
        EXPECT_EQ(r.addrs(), w.calls);
        std::vector<int32_t> dx;
        for (const shot &s : r.log)
            if (s.addr == PAIR || s.addr == FRONT) dx.push_back((int32_t)(s.x - 0x01000000u));
        EXPECT_EQ(dx, w.dx);
        // X moves by the speed found on entry and the acceleration is added afterwards: from 3.0
        // with -1.0, X changes by 3.0 and the speed is left at 2.0.
        const char *x = !w.slid ? "01000000" : w.facing ? "00FD0000" : "01030000";
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), x) << "the old speed moves";
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), w.slid ? "00020000" : "00030000");
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun ? 1u : 0u);
        if (w.entry == SECOND && !w.calls.empty() && w.calls[0] == SOUND) {
            EXPECT_EQ(r.log[0].x, 54u);
            // 52.0 above the actor: 0x00800000 - 0x00340000.
            EXPECT_EQ(gt_hex(r.log[1].y), "004C0000");
            EXPECT_EQ(r.f.get8(REQ + 52), 66u);
            EXPECT_EQ(r.f.get16(REQ + 46), 19u);
        }
    }
}

// A shot needs frame 2 and an even tick below 20. The end is tested after the shot, so one tick
// can do both, with STAND logged last.
TEST(St301FanShot, ShotsAnglesAndTheEnd) {
    struct row {
        const char *name;
        uint8_t frame, facing, end;
        uint16_t timer, step, scale;
        uint32_t alloc;
        addrs calls;
        // At facing 0 the angle is 416 - 64 * step: step 3 gives 416 - 192 = 224 and step 4 gives
        // 160. Facing 1 takes 1024 minus that, so step 0 gives 1024 - 416 = 608.
        uint32_t angle;  // the sine's argument (0: none)
        // The step is kept in MODE_TIMER and runs from 0 to 4, so five shots make one fan. It
        // advances on a tick that is due a shot even if the allocation returns 0, and otherwise
        // stays as it was.
        uint16_t step_after;
    };
    const uint32_t STAND = game::F_0606AA00;
    // clang-format off
    const std::vector<row> rows = {
        {"tick 0 from step 0: 416", 2, 0, 0, 0, 0, 0x100, P, {ALLOC, ATTRS, SOUND, EFFECT}, 416, 1},
        {"tick 18 from step 3: 224", 2, 0, 0, 18, 3, 0x100, P, {ALLOC, ATTRS, SOUND, EFFECT}, 224, 4},
        {"step 4 wraps to 0: 160", 2, 0, 0, 2, 4, 0x100, P, {ALLOC, ATTRS, SOUND, EFFECT}, 160, 0},
        {"facing 1 from step 0: 608", 2, 1, 0, 0, 0, 0x100, P, {ALLOC, ATTRS, SOUND, EFFECT}, 608, 1},
        {"tick 20: none", 2, 0, 0, 20, 0, 0x100, P, {}, 0, 0},
        {"odd tick: none", 2, 0, 0, 3, 1, 0x100, P, {}, 0, 1},
        {"frame 1: none", 1, 0, 0, 0, 1, 0x100, P, {}, 0, 1},
        {"no record: the step still advances", 2, 0, 0, 4, 2, 0x100, 0, {ALLOC}, 288, 3},
        {"a shot in the last tick, then standing", 2, 0, 1, 0, 0, 0x101, P, {ALLOC, ATTRS, SOUND, EFFECT, STAND}, 416, 1},
        {"the end without a shot", 3, 0, 1, 0, 0, 0x100, P, {STAND}, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_rig r;
        r.alloc = w.alloc;
        uint32_t angle = 0;
        // A fixed result lets the position and speed be worked out by hand. It is negative and
        // differs in size from the cosine, so a lost sign or a swapped pair shows up.
        r.f.stub(k0::F_06009764, [&angle](sh2_ctx &c) {
            angle = c.r[4];
            c.r[0] = 0xFFFFFF00u;  // sine -256
        });
        r.f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0x80; });  // cosine 128
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::MODE_TIMER, w.step);
        r.f.put16(A + act::SCALE, w.scale);
        r.run(st301::F_0609A99C);
        EXPECT_EQ(r.addrs(), w.calls);
        EXPECT_EQ(angle, w.angle);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), w.step_after);
        // Without a record, or with too few calls for a shot, there is no projectile to read and
        // log[2] and log[3] may not exist.
        if (w.alloc == 0 || w.calls.size() < 4) continue;
        EXPECT_EQ(r.log[2].x, 22u);
        // 40.0 in front of the actor. The row with SCALE 0x101 expects the same distance, so that
        // field does not stretch the offset.
        const int32_t front = w.facing ? -0x2800 * 0x100 : 0x2800 * 0x100;
        // The sine shifts X by -256 * 64 = -0x4000, while the speed takes it with the opposite
        // sign and half the factor, 256 * 32 = 0x2000. The cosine is subtracted in both height and
        // vertical speed.
        EXPECT_EQ((int32_t)(r.f.get32(P + act::X) - 0x01000000u), front + (-256 * 64));
        EXPECT_EQ(gt_hex(r.f.get32(P + act::HEIGHT)), gt_hex(0x00800000u - 0x440000u - 128 * 64));
        EXPECT_EQ(r.f.get32(P + act::VX), 256u * 32);
        EXPECT_EQ(gt_hex(r.f.get32(P + act::VHEIGHT)), gt_hex(0u - 128 * 32));
        // Half the actor's scale, rounded down: 0x101 / 2 = 0x80. The flash request carries the
        // same value.
        EXPECT_EQ(r.f.get16(P + act::SCALE), w.scale / 2u);
        EXPECT_EQ(r.f.get16(REQ + 42), w.scale / 2u);
        EXPECT_EQ(r.f.get16(P + 182), 16u);
        EXPECT_EQ(r.f.get8(P + act::MOTION), 4u);
        EXPECT_EQ(r.log[3].x, r.f.get32(P + act::X)) << "the flash at the muzzle";
        EXPECT_EQ(r.log[3].colour, 0x1840u | 0x1800u);
    }
}

}  // namespace
