// Character B: the charged beam of motion mode 32 (charge, ball, lines, beam, hold and countdown).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/camera_full.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// Steps the beam routine through single ticks, each prepared by charger and adjusted for the phase
// under test. Frame 0 builds up a charge in MOTION_WORD; frame 2 turns it into a countdown, a
// shrink step and a separate beam record linked from B + 12. Later ticks hold that record at the
// hand, push its front outwards and offer the camera a point. The particle and the ball share one
// request block, so the order of their fills decides what can be checked after the run.
constexpr uint32_t B = 0x060C1000u, BEAM = 0x060C3000u;
constexpr uint32_t DESC = game::SPAWN_REQUEST, LINE = game::EFFECT_REQUEST, CAM = game::CAMERA;
constexpr int32_t X = 0x01000000, H = 0x00400000, D = 0x00300000;
const uint32_t PARTICLE = game::F_06077FFC, BALL = game::F_060780CA, LINES = game::F_0606F9C2,
               SPEND = game::F_0606D428, SOUND = k0::F_060082B4, TAKE = k0::F_06009478;

// Counts the calls to one routine wherever they fall in the tick, for checks where the order does
// not matter.
int count(const guest_fixture &f, uint32_t addr) {
    int n = 0;
    for (const call_rec &c : f.calls) n += c.addr == addr;
    return n;
}

// The actor in action 232 with its charge, every callee stubbed, the run-time arithmetic exact.
void charger(guest_fixture &f, uint32_t taken) {
    // These callees are only recorded, so the five block clears leave the beam record as the test
    // filled it.
    for (uint32_t a :
         {PARTICLE, BALL, LINES, SPEND, SOUND, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
          game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, game::F_0606AA00, game::F_0606C4EC})
        f.stub(a);
    // The division routine takes its divisor in r0 and its dividend in r1, and answers in r0. The
    // stub returns 0 for a divisor of 0, which also avoids undefined behaviour on the host.
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
    // The unsigned remainder; the stub before it is the signed one, and the two differ once the
    // dividend's top bit is set.
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(TAKE, taken);
    // Three values chosen around the modulus 0xC00000: just above it, zero and just below it.
    // Their remainders are 5, 0 and 0xBFFFFF.
    f.random_script({0x00C00005u, 0, 0x00BFFFFFu});
    f.fill(B, B + 440, 0);
    f.fill(BEAM, BEAM + 320, 0);
    // Filled with a pattern, so a request field that nobody wrote can be recognised.
    f.fill(DESC, DESC + 56, 0xEE);
    f.put32(B + act::X, (uint32_t)X);
    f.put32(B + act::HEIGHT, (uint32_t)H);
    f.put32(B + act::DEPTH, (uint32_t)D);
    f.put16(B + act::SCALE, 0x100);
    f.put16(B + act::SCALE_X, 0x100);
    f.put16(B + act::SCALE_Y, 0x100);
    f.put16(B + act::DEPTH_BIAS, 10);
    f.put16(B + act::GAUGE, 100);
    f.put32(B + act::MOTION_WORD, 0x800000);
    // Two camera points are already present, so a new one must go into slot 2 and raise the count
    // to 3.
    f.put8(CAM + cam::COUNT, 2);
    f.put32(CAM + cam::EDGE_L, 0x00800000);
    f.put32(CAM + cam::EDGE_R, 0x01800000);
    f.put8(k0::STORY_EVENT, 0);
    f.c.r[4] = B;
}

TEST(St032CharB, BeamCharge) {
    // One charging tick. The particle goes with even timer values and the sound with tick 0. A
    // press of an accepted button ends the charge from tick 2 on, and a negative gauge ends it
    // too.
    struct row {
        const char *name;
        int16_t timer;
        uint16_t pressed, gauge;
        // Sets how fast the charge grows: 0 adds 0x2000 and 255 adds 0x200000, which is 256 times
        // as much. Starting from 0x800000 these give 0x802000 and 0xA00000.
        uint8_t stat;
        bool sound, particle;
        uint32_t want_charge;
        uint8_t want_frame;
    };
    const row rows[] = {
        {"tick 0: sound and particle", 0, 0, 100, 0, true, true, 0x802000, 0},
        {"tick 1: a press is too early", 1, 0x0001, 100, 0, false, false, 0x802000, 0},
        {"tick 2: a press ends the charge", 2, 0x1000, 100, 0, false, true, 0x802000, 1},
        {"tick 3: another button does not", 3, 0x0002, 100, 255, false, false, 0xA00000, 0},
        {"negative points end it", 5, 0, 0x8000, 0, false, false, 0x802000, 1},
        {"timer -1 counts as odd", -1, 0, 100, 0, false, false, 0x802000, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        charger(f, BEAM);
        f.put16(B + act::FRAME_TIMER, (uint16_t)w.timer);
        f.put16(B + act::PRESSED, w.pressed);
        f.put16(B + act::GAUGE, w.gauge);
        f.put8(B + act::STATS + 2, w.stat);
        f.run(0x0609E44E);
        EXPECT_EQ(count(f, SOUND), w.sound ? 1 : 0);
        EXPECT_EQ(count(f, PARTICLE), w.particle ? 1 : 0);
        // The spend and the ball happen once on each charging tick, including the tick that ends
        // the charge.
        EXPECT_EQ(count(f, SPEND), 1);
        EXPECT_EQ(count(f, BALL), 1);
        for (const call_rec &c : f.calls) {
            if (c.addr == SPEND) {
                EXPECT_EQ(c.r[5], 1u);
            }
            if (c.addr == SOUND) {
                EXPECT_EQ(c.r[4], 46u);
            }
        }
        EXPECT_EQ(gt_hex(f.get32(B + act::MOTION_WORD)), gt_hex(w.want_charge));
        EXPECT_EQ(f.get8(B + act::FRAME), w.want_frame);
        // Ending the charge moves to frame 1 and leaves the timer at -1, not 0.
        if (w.want_frame == 1) {
            EXPECT_EQ(f.get16(B + act::FRAME_TIMER), 0xFFFFu);
        }
        EXPECT_EQ(f.get8(DESC + 52), 11u) << "the ball's fill comes last";
        // The two divisions keep the whole part of the charge: 0x802000 gives a size of 128 and
        // 0xA00000 gives 160.
        EXPECT_EQ(f.get16(DESC + 42), (w.want_charge / 0x100) / 256) << "the ball's size follows the charge";
        EXPECT_EQ(f.get16(DESC + 46), 9u);
        EXPECT_EQ(gt_hex(f.get32(DESC + 8)), gt_hex((uint32_t)(H - 0x380000)));
        if (w.particle) {
            // The particle's fields that the ball does not overwrite.
            EXPECT_EQ(gt_hex(f.get32(DESC + 0)), gt_hex(B));
            EXPECT_EQ(f.get32(DESC + 16), 0u);
            EXPECT_EQ(gt_hex(f.get32(DESC + 28)), gt_hex((uint32_t)X));
            EXPECT_EQ(gt_hex(f.get32(DESC + 32)), gt_hex((uint32_t)(H - 0x380000)));
            EXPECT_EQ(gt_hex(f.get32(DESC + 36)), gt_hex((uint32_t)D));
        } else {
            // The ball does not write the first word, so the pattern surviving there confirms that
            // no particle request was filled.
            EXPECT_EQ(gt_hex(f.get32(DESC + 0)), "EEEEEEEE");
        }
    }
}

// The particle's point: three draws in the order X, height, depth, each |r mod 0xC00000| - 6.0.
TEST(St032CharB, BeamParticlePoint) {
    guest_fixture f(&st032_module);
    charger(f, BEAM);
    // Frame 0 at timer 2 is an even tick, so the particle is made.
    f.put8(B + act::FRAME, 0);
    f.put16(B + act::FRAME_TIMER, 2);
    f.put8(B + act::ANIM_END, 0);
    // The particle call sees its own fill before the ball's overwrites it.
    uint32_t seen[3] = {};
    // Replaces the plain stub with one that reads the point from guest memory during the call;
    // after the run those words hold the ball's position.
    f.stub(PARTICLE, [&seen](sh2_ctx &c) {
        for (int i = 0; i < 3; ++i) seen[i] = sh2_bus_rd32(c.r[4] + 4 + 4 * i);
    });
    f.run(0x0609E44E);
    // 0x00C00005 leaves a remainder of 5, and the offset of 6.0 in each direction is really
    // 0x600000 in raw units, so X becomes 0x00A00005. The same centring takes the depth to
    // 0x008FFFFF.
    EXPECT_EQ(gt_hex(seen[0]), gt_hex((uint32_t)(X + 5 - 0x600000)));
    EXPECT_EQ(gt_hex(seen[1]), gt_hex((uint32_t)(H - 0x380000 - 0x600000)));
    EXPECT_EQ(gt_hex(seen[2]), gt_hex((uint32_t)(D + 0xBFFFFF - 0x600000)));
}

TEST(St032CharB, BeamRelease) {
    // The count is the charge shifted right by 18, with a ceiling of 254: 0x806000 gives 32, while
    // 0x4000000 would give 256 and is cut to 254.
    struct row {
        const char *name;
        uint32_t charge, taken;
        uint8_t facing;
        uint16_t want_count;
    };
    const row rows[] = {
        {"three charge ticks at stat 0", 0x806000, BEAM, 0, 32},
        {"facing left", 0x806000, BEAM, 1, 32},
        {"no record: no beam, the count still set", 0x806000, 0, 0, 32},
        {"a big charge caps the count", 0x4000000, BEAM, 0, 254},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        charger(f, w.taken);
        f.put8(B + act::FRAME, 2);
        // Frame 2 at timer 16 is the release tick; the hold tests use timer 30 on the same frame
        // and make no new beam.
        f.put16(B + act::FRAME_TIMER, 16);
        f.put8(B + act::FACING, w.facing);
        f.put32(B + act::MOTION_WORD, w.charge);
        f.put8(B + act::BIT, 5);
        f.put8(B + act::SAVED_SIDE, 6);
        f.run(0x0609E44E);
        const int32_t d = 2 * w.facing - 1;
        // The hand lies 0x280000 ahead of the actor and 0x440000 above it, so facing right px is
        // 0x01280000.
        const uint32_t px = (uint32_t)(X - d * 0x280000), ph = (uint32_t)(H - 0x440000);
        EXPECT_EQ(count(f, LINES), 3);
        // The three line requests share one block, so the values checked below are those of the
        // last fill.
        EXPECT_EQ(gt_hex(f.get32(LINE + 0)), gt_hex(px));
        EXPECT_EQ(gt_hex(f.get32(LINE + 4)), gt_hex(ph));
        EXPECT_EQ(gt_hex(f.get32(LINE + 8)), gt_hex((uint32_t)D));
        // The line runs from the hand back against the facing. A charge of 0x806000 gives 32 *
        // 0x10000, or 0x200000, ending at 0x01080000. The length uses the shifted charge without
        // the ceiling applied to the count.
        EXPECT_EQ(gt_hex(f.get32(LINE + 12)),
                  gt_hex((uint32_t)(px + d * (int32_t)(w.charge >> 18) * 0x100 * 256)));
        EXPECT_EQ(gt_hex(f.get32(LINE + 16)), gt_hex(ph));
        EXPECT_EQ(f.get16(LINE + 24), 0x1856u);
        EXPECT_EQ(f.get16(LINE + 26), 6u);
        EXPECT_EQ(f.get16(B + act::MODE_TIMER), (uint16_t)(w.want_count - 1)) << "set, then counted once";
        // This field holds the shrink step for the end of the beam, an eighth of the charge:
        // 0x806000 / 8 is 0x100C00, so eight steps use it up.
        EXPECT_EQ(gt_hex(f.get32(B + act::AHEIGHT)), gt_hex(w.charge / 8));
        EXPECT_EQ(gt_hex(f.get32(B + 12)), gt_hex(w.taken));
        EXPECT_EQ(gt_hex(f.get32(B + act::MOTION_WORD)), gt_hex(w.charge)) << "no shrink yet";
        EXPECT_EQ(count(f, TAKE), 1);
        for (const call_rec &c : f.calls)
            if (c.addr == TAKE) {
                EXPECT_EQ(gt_hex(c.r[7]), gt_hex(game::F_0607E040));
            }
        if (!w.taken) {
            // Without a record the release still sets the count and the shrink step, but the hold
            // is skipped: the front stays at 0 and the camera list is untouched.
            EXPECT_EQ(f.get8(CAM + cam::COUNT), 2u) << "no beam, no camera point";
            EXPECT_EQ(f.get32(B + act::AX), 0u);
            continue;
        }
        EXPECT_EQ(f.get16(BEAM + act::COLOUR), 0x1850u);
        EXPECT_EQ(f.get8(BEAM + act::FACING), w.facing);
        EXPECT_EQ(f.get16(BEAM + act::DEPTH_BIAS), 14u);
        // The beam's scale is the whole part of the charge, the same conversion that sized the
        // ball.
        EXPECT_EQ(f.get16(BEAM + act::SCALE), (w.charge / 0x100) / 256);
        EXPECT_EQ(f.get16(BEAM + act::MODE_TIMER), 256u);
        EXPECT_EQ(f.get16(BEAM + 176), 256u);
        EXPECT_EQ(f.get8(BEAM + act::BIT), 5u);
        EXPECT_EQ(f.get8(BEAM + act::SAVED_SIDE), 6u);
        EXPECT_EQ(gt_hex(f.get32(BEAM + 8)), gt_hex(B));
        // The beam's blocks cleared before its fields.
        const std::vector<std::pair<uint32_t, uint32_t>> clears = {{game::F_0606CCFC, BEAM},
                                                                   {game::F_0606CD04, BEAM + 76},
                                                                   {game::F_0606CD3A, BEAM + 100},
                                                                   {game::F_0606CD5C, BEAM + 120},
                                                                   {game::F_0606CDB8, BEAM + 196}};
        std::vector<std::pair<uint32_t, uint32_t>> got;
        for (const call_rec &c : f.calls)
            if (c.addr == game::F_0606CCFC || c.addr == game::F_0606CD04 || c.addr == game::F_0606CD3A ||
                c.addr == game::F_0606CD5C || c.addr == game::F_0606CDB8)
                got.push_back({c.addr, c.r[4]});
        // Compares order as well as arguments: each routine must get its own block of the new
        // record.
        EXPECT_EQ(got, clears);
        // Held at the hand in the same tick, its front 16 units out, and a camera point there.
        EXPECT_EQ(gt_hex(f.get32(BEAM + act::X)), gt_hex(px));
        EXPECT_EQ(gt_hex(f.get32(BEAM + act::HEIGHT)), gt_hex(ph));
        EXPECT_EQ(gt_hex(f.get32(B + act::AX)), "00100000");
        EXPECT_EQ(f.get8(CAM + cam::COUNT), 3u);
        // The list keeps X, height and depth in separate arrays of 32 words, 128 bytes apart, so
        // slot 2 is 8 bytes into each. The point is 16 units ahead of the actor's own position,
        // not of the hand.
        EXPECT_EQ(gt_hex(f.get32(CAM + 4 + 8)), gt_hex((uint32_t)(X - d * 0x100000)));
        EXPECT_EQ(gt_hex(f.get32(CAM + 132 + 8)), gt_hex((uint32_t)H));
        EXPECT_EQ(gt_hex(f.get32(CAM + 260 + 8)), gt_hex((uint32_t)D));
    }
}

TEST(St032CharB, BeamHoldAndCountdown) {
    // One tick of a beam already released. kept tells whether B + 12 still links the record,
    // shrink whether the charge loses a step, and point whether the camera list grows.
    struct row {
        const char *name;
        int16_t count;
        uint16_t state;
        uint8_t event;
        // The front is its distance before the tick. Each tick adds 0x100000 to the stored value
        // even when the camera point is clamped, so the clamp does not feed back into the beam.
        int32_t front, edge_l, edge_r;
        bool kept, shrink, point;
        // The point stays 0x100000 inside the screen edges. A front of 0x700000 grows to 0x800000
        // and would reach the right edge at 0x01800000, so it is cut to 0x01700000. On the narrow
        // screen the right limit gives X - 0xF0000, then the left limit raises it to X + 0xF0000.
        int32_t want_point;
        uint8_t want_frame;
        // The beam record's own timer starts at 100 and is replaced by 8 only on the tick where
        // the actor's count is 8.
        uint16_t want_beam_count;
    };
    const row rows[] = {
        {"running beam", 20, 1, 0, 0, 0x00800000, 0x01800000, true, false, true, X + 0x100000, 2, 100},
        {"count 8 shortens the beam", 8, 1, 0, 0, 0x00800000, 0x01800000, true, false, true, X + 0x100000, 2,
         8},
        {"count 7 shrinks the charge", 7, 1, 0, 0, 0x00800000, 0x01800000, true, true, true, X + 0x100000, 2,
         100},
        {"count 0 moves to frame 3", 0, 1, 0, 0, 0x00800000, 0x01800000, true, true, true, X + 0x100000, 3,
         100},
        {"the beam ending: dropped, placed once more", 20, 2, 0, 0, 0x00800000, 0x01800000, false, false,
         true, X + 0x100000, 2, 100},
        {"a scene holds the camera point back", 20, 1, 1, 0, 0x00800000, 0x01800000, true, false, false, 0, 2,
         100},
        {"the actor off screen: no point", 20, 1, 0, 0, X, 0x01800000, true, false, false, 0, 2, 100},
        {"the front clamped inside the right edge", 20, 1, 0, 0x700000, 0x00800000, 0x01800000, true, false,
         true, 0x01700000, 2, 100},
        {"a narrow screen clamps to the left edge last", 20, 1, 0, 0, X - 0x10000, X + 0x10000, true, false,
         true, X + 0xF0000, 2, 100},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        charger(f, BEAM);
        f.put8(B + act::FRAME, 2);
        f.put16(B + act::FRAME_TIMER, 30);
        f.put16(B + act::MODE_TIMER, (uint16_t)w.count);
        // The shrink step a charge of 0x806000 would have stored at release; planted here because
        // these rows start after it.
        f.put32(B + act::AHEIGHT, 0x100C00);
        f.put32(B + act::AX, (uint32_t)w.front);
        f.put32(B + 12, BEAM);
        f.put16(BEAM + tsk::STATE, w.state);
        f.put16(BEAM + act::MODE_TIMER, 100);
        f.put8(k0::STORY_EVENT, w.event);
        f.put32(CAM + cam::EDGE_L, (uint32_t)w.edge_l);
        f.put32(CAM + cam::EDGE_R, (uint32_t)w.edge_r);
        f.run(0x0609E44E);
        EXPECT_EQ(count(f, TAKE), 0);
        EXPECT_EQ(gt_hex(f.get32(B + 12)), gt_hex(w.kept ? BEAM : 0u));
        // Checked in each row, also where the link is dropped: the record is moved to the hand
        // before the actor lets go of it.
        EXPECT_EQ(gt_hex(f.get32(BEAM + act::X)), gt_hex((uint32_t)(X + 0x280000)));
        EXPECT_EQ(f.get16(BEAM + act::MODE_TIMER), w.want_beam_count);
        EXPECT_EQ(gt_hex(f.get32(B + act::AX)), gt_hex((uint32_t)(w.front + 0x100000)));
        // At count 8 the charge is still whole. At 7 and at 0 it loses one step, 0x800000 -
        // 0x100C00 = 0x6FF400.
        EXPECT_EQ(gt_hex(f.get32(B + act::MOTION_WORD)), gt_hex(w.shrink ? 0x800000u - 0x100C00 : 0x800000u));
        // The count drops even from 0, where it wraps to 0xFFFF on the tick that moves to frame 3.
        EXPECT_EQ(f.get16(B + act::MODE_TIMER), (uint16_t)(w.count - 1));
        EXPECT_EQ(f.get8(B + act::FRAME), w.want_frame);
        EXPECT_EQ(f.get8(CAM + cam::COUNT), w.point ? 3u : 2u);
        if (w.point) {
            EXPECT_EQ(gt_hex(f.get32(CAM + 4 + 8)), gt_hex((uint32_t)w.want_point));
        }
    }
}

// A full point list takes no more: the beam is still placed and the countdown runs, but nothing of the
// camera record is written and the count stays 32.
TEST(St032CharB, BeamHoldLeavesAFullCameraListAlone) {
    guest_fixture f(&st032_module);
    charger(f, BEAM);
    f.put8(B + act::FRAME, 2);
    f.put16(B + act::FRAME_TIMER, 30);
    f.put16(B + act::MODE_TIMER, 20);
    f.put32(B + 12, BEAM);
    f.put16(BEAM + tsk::STATE, 1);
    camera_full_fill(f, CAM);
    // The edges are set after the camera record is filled, so the actor is on screen and the full
    // list is what keeps the point out.
    f.put32(CAM + cam::EDGE_L, 0x00800000);
    f.put32(CAM + cam::EDGE_R, 0x01800000);
    f.run(0x0609E44E);
    camera_full_expect_kept(f, CAM);
    EXPECT_EQ(gt_hex(f.get32(BEAM + act::X)), gt_hex((uint32_t)(X + 0x280000)));
    EXPECT_EQ(f.get16(B + act::MODE_TIMER), 19u);
}

TEST(St032CharB, BeamEnd) {
    // At the end of the animation the sign of the gauge picks the follow-up: 0 still stands
    // normally, and only a negative value takes the other routine.
    for (int16_t gauge : {0, -1}) {
        guest_fixture f(&st032_module);
        charger(f, BEAM);
        f.put8(B + act::ANIM_END, 1);
        f.put16(B + act::GAUGE, (uint16_t)gauge);
        f.run(0x0609E44E);
        // charger leaves frame 0 at timer 0, a tick that would otherwise spend gauge, play the
        // sound and draw the ball. A single call shows that the end test comes first and returns.
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, gauge < 0 ? game::F_0606C4EC : game::F_0606AA00);
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(B));
    }
}

}  // namespace
