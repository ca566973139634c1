// The stage fighter's motion modes 26 (the leap and its landing), 28 (the double shot, the shared cases)
// and 29 (the charged blast: the charge, the blast and the recoil slide).
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st292/st292.h"
#include "runtime.h"
#include "stage/double_shot_cases.h"

namespace {

constexpr uint32_t A = 0x060C1000u, OBJ = 0x060C2000u;
constexpr uint32_t DESC = game::SPAWN_REQUEST, REQ = game::EFFECT_REQUEST;

// Harness for running a motion mode on a zeroed fighter: the services are stubbed, and each test
// seeds the fields its case reads.
struct mode_rig {
    guest_fixture f{&st292_module};
    mode_rig() {
        st292_runtime(f);
        for (uint32_t s :
             {game::F_0607862C, game::F_0606AA00, game::F_0606C4EC, game::F_0606CCFC, game::F_0606CD04,
              game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4,
              game::F_060780CA, game::F_0606F9C2, game::F_0606D428})
            f.stub(s, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [](sh2_ctx &c) { c.r[0] = OBJ; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // A two-value sine and cosine: angle 256 gives 0x1000 and 0, any other angle 0 and 0x1000.
        // The draw of 256 in ChargeStep thus moves the second charge object along X alone.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] == 256 ? 0x1000 : 0; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = c.r[4] == 256 ? 0 : 0x1000; });
        f.fill(A, A + 440, 0);
        // Filled with 0xEE instead of 0, so each zero expected in the blast object must have been
        // written by the mode.
        f.fill(OBJ, OBJ + 384, 0xEE);
        f.put16(A + act::SCALE, 0x100);
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    std::vector<uint32_t> routines(std::vector<uint32_t> of) const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            for (uint32_t a : of)
                if (r.addr == a) v.push_back(a);
        return v;
    }
};

// The rows follow the leap through its frames. Rising on frame 2, the speed is changed first and
// then applied: 0x40000 - 0x4000 = 0x3C000, and X moves by that 0x3C000. Falling on frame 3
// ignores AX and AHEIGHT, adds 0x3000 to the height speed and leaves X alone.
TEST(St292FighterModes, LeapAndLanding) {
    struct row {
        const char *name;
        // A frame_len of 255 marks the waiting frame. Landing needs that frame as well as a height
        // past the floor; with length 8 the fighter falls on to 0x113000, below a floor of
        // 0x100000.
        uint8_t landings, frame, frame_len, anim_end, facing;
        uint32_t vx, vh, ax, ah, height, floor;
        uint32_t x_after, vx_after, vh_after, height_after;
        uint8_t frame_after;
        std::vector<uint32_t> calls;
    };
    const uint32_t LAND = game::F_0607862C, STAND = game::F_0606AA00;
    // clang-format off
    const row rows[] = {
        {"wind-up frame 1: no move", 0, 1, 8, 0, 0, 0x40000, 0xFFFB0000, 0xFFFFC000, 0x4000, 0, 0, 0, 0x40000, 0xFFFB0000, 0, 1, {}},
        {"rising: forward, slowing", 0, 2, 8, 0, 0, 0x40000, 0xFFFB0000, 0xFFFFC000, 0x4000, 0, 0, 0x3C000, 0x3C000, 0xFFFB4000, 0xFFFB4000, 2, {}},
        {"rising facing 1: backward", 0, 2, 8, 0, 1, 0x40000, 0xFFFB0000, 0xFFFFC000, 0x4000, 0, 0, 0xFFFC4000, 0x3C000, 0xFFFB4000, 0xFFFB4000, 2, {}},
        {"rising at speed 0: held at 0", 0, 2, 8, 0, 0, 0, 0xFFFF0000, 0xFFFFC000, 0x4000, 0, 0, 0, 0, 0xFFFF4000, 0xFFFF4000, 2, {}},
        {"a speed below the deceleration goes back once", 0, 2, 8, 0, 0, 0x2000, 0xFFFF0000, 0xFFFFC000, 0x4000, 0, 0, 0xFFFFE000, 0xFFFFE000, 0xFFFF4000, 0xFFFF4000, 2, {}},
        {"falling: down only at 0.1875", 0, 3, 8, 0, 0, 0x40000, 0, 0xFFFFC000, 0x4000, 0, 0x100000, 0, 0x40000, 0x3000, 0x3000, 3, {}},
        {"below the floor on an ordinary frame: falls on", 0, 3, 8, 0, 0, 0, 0x10000, 0, 0, 0x100000, 0x100000, 0, 0, 0x13000, 0x113000, 3, {}},
        {"on the waiting frame: landed, the dust", 0, 3, 255, 1, 0, 0, 0x10000, 0, 0, 0x100000, 0x100000, 0, 0, 0x13000, 0x100000, 4, {LAND}},
        {"after the landing: only the end test", 1, 4, 8, 1, 0, 0x40000, 0x10000, 0, 0, 0, 0, 0, 0x40000, 0x10000, 0, 4, {STAND}},
        {"the end flag in the air", 0, 1, 8, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, {STAND}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        r.f.put8(A + act::PHASE, w.landings);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FRAME_LEN, w.frame_len);
        r.f.put8(A + act::ANIM_END, w.anim_end);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put32(A + act::VX, w.vx);
        r.f.put32(A + act::VHEIGHT, w.vh);
        r.f.put32(A + act::AX, w.ax);
        r.f.put32(A + act::AHEIGHT, w.ah);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put32(A + act::FLOOR, w.floor);
        r.f.put16(A + act::FRAME_TIMER, 3);
        r.run(st292::F_0609A858);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vh_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.frame_after);
        EXPECT_EQ(r.routines({LAND, STAND}), w.calls);
        // The landing row has ANIM_END set, yet standing is not entered on that tick: the height
        // snaps to the floor, the frame goes from 3 to 4, and the end test is left for a later
        // tick.
        const bool landed = !w.calls.empty() && w.calls[0] == LAND;
        EXPECT_EQ(r.f.get8(A + act::PHASE), w.landings + (landed ? 1u : 0u));
        if (landed) {
            EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0u);
            EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(DESC));
            EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), gt_hex(w.floor));
            EXPECT_EQ(r.f.get16(DESC + 42), 0x100u);
        }
    }
}

// Motion mode 28, held at the model's addresses: the shared cases.
TEST(St292FighterModes, DoubleShot) {
    // The expectations live in stage/double_shot_cases.h, so a change to the shared cases changes
    // what is checked here.
    stage_double_shot_cases::frames(stage_held_at{&st292_module, 0});
    stage_double_shot_cases::second_set_up(stage_held_at{&st292_module, 0});
}

// Charging at scale 1.0 from charge 64: both charge objects at scale 64, the sparks 4.0 to each side,
// a point paid, the charge 68 and the recoil -2.0; the release by a button only from the third tick.
TEST(St292FighterModes, ChargeStep) {
    mode_rig r;
    r.f.random_script({256});
    r.f.put8(A + act::FRAME, 1);
    r.f.put32(A + act::MOTION_WORD, 64);
    r.f.put32(A + act::X, 0x01000000);
    r.f.put32(A + act::HEIGHT, 0x01000000);
    r.f.put32(A + act::DEPTH, 0x00300000);
    r.f.put16(A + act::DEPTH_BIAS, 10);
    std::vector<std::vector<uint32_t>> desc;
    // The mode refills one request block for each object, so the fields are copied at the moment
    // of the call; after the run just the second set would remain.
    r.f.stub(game::F_060780CA, [&](sh2_ctx &c) {
        desc.push_back({r.f.get32(DESC + 4), r.f.get32(DESC + 8), r.f.get16(DESC + 42), r.f.get8(DESC + 52),
                        r.f.get16(DESC + 46), r.f.get16(DESC + 50)});
        c.r[4] = 0xDEAD0004;
    });
    std::vector<std::vector<uint32_t>> sparks;
    // The sparks share the effect request in the same way. Each holds a pair of points: entry 0
    // spans 4.0 to the left and right of the charge point, entry 2 spans 4.0 above and below it.
    r.f.stub(game::F_0606F9C2, [&](sh2_ctx &c) {
        sparks.push_back({r.f.get32(REQ + 0), r.f.get32(REQ + 4), r.f.get32(REQ + 12), r.f.get32(REQ + 16),
                          r.f.get16(REQ + 24), r.f.get16(REQ + 26)});
        c.r[4] = 0xDEAD0004;
    });
    r.run(st292::F_0609AC5C);
    // The charge point 60.0 ahead and 44.0 above; the second object at the angle of the sine 0x1000
    // (8 x 64 x 256 ahead).
    ASSERT_EQ(desc.size(), 2u);
    // X is 256.0 + 60.0 = 316.0, or 0x013C0000, and the height 256.0 - 44.0 = 212.0, or
    // 0x00D40000, since height grows downward. The second object adds 0x20000, or 2.0, to X. Both
    // carry scale 64, the charge before this tick adds its 4.
    EXPECT_EQ(desc[0], (std::vector<uint32_t>{0x013C0000, 0x00D40000, 64, 11, 9, 0x1850}));
    EXPECT_EQ(desc[1], (std::vector<uint32_t>{0x013C0000 + 8 * 64 * 256, 0x00D40000, 64, 9, 10, 0x1850}));
    ASSERT_EQ(sparks.size(), 4u);
    EXPECT_EQ(sparks[0], (std::vector<uint32_t>{0x01400000, 0x00D40000, 0x01380000, 0x00D40000, 0x1852, 4}));
    EXPECT_EQ(sparks[1][4], 0x1854u);
    EXPECT_EQ(sparks[2], (std::vector<uint32_t>{0x013C0000, 0x00D00000, 0x013C0000, 0x00D80000, 0x1852, 4}));
    EXPECT_EQ(sparks[3][4], 0x1854u);
    EXPECT_EQ(calls_to(r.f, game::F_0606D428).at(0).r[5], 1u);
    EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 68u);
    // The recoil follows the new charge in whole steps of 32: 68 gives -2.0. In the release rows
    // 92 still gives -2.0 but 96 gives -3.0, though that tick began at 92.
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "FFFE0000");
    EXPECT_EQ(r.f.get8(A + act::FRAME), 1u);

    struct release_row {
        const char *name;
        // The timer counts from 0, so timer 2 is the third tick. Bit 0x0004 releases there and
        // 0x0002 does not; at timer 1 even 0x1000 is ignored.
        uint16_t timer, pressed;
        uint32_t charge;
        uint8_t frame;
        uint32_t vx;
    };
    const release_row rows[] = {
        {"tick 1 with a button: no release", 1, 0x1000, 92, 1, 0xFFFE0000},
        {"tick 2 with a button: released", 2, 0x0004, 96, 2, 0xFFFD0000},
        {"tick 2 without: charging on", 2, 0x0002, 124, 1, 0xFFFD0000},
    };
    for (const release_row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig q;
        q.f.random_script({0});
        q.f.put8(A + act::FRAME, 1);
        q.f.put32(A + act::MOTION_WORD, w.charge - 4);
        q.f.put16(A + act::FRAME_TIMER, w.timer);
        q.f.put16(A + act::PRESSED, w.pressed);
        q.run(st292::F_0609AC5C);
        EXPECT_EQ(q.f.get8(A + act::FRAME), w.frame);
        // The release leaves -1 in the 16-bit timer, so one increment brings it to 0, the value
        // with which the blast test starts frame 2.
        EXPECT_EQ(q.f.get16(A + act::FRAME_TIMER), w.frame == 2 ? 0xFFFFu : w.timer);
        EXPECT_EQ(gt_hex(q.f.get32(A + act::VX)), gt_hex(w.vx));
    }
}

// The release: the blast on the first tick of frame 2 with the charge reached; the slide back 9.0 over
// eight ticks from -2.0, then frame 3; the end into standing or, below 0 points, the exhausted action.
TEST(St292FighterModes, BlastSlideAndEnd) {
    mode_rig r;
    r.f.put8(A + act::FRAME, 2);
    r.f.put32(A + act::MOTION_WORD, 68);
    r.f.put32(A + act::VX, 0xFFFE0000);
    r.f.put32(A + act::X, 0x01000000);
    r.f.put32(A + act::HEIGHT, 0x01000000);
    r.f.put16(A + act::DEPTH_BIAS, 10);
    r.run(st292::F_0609AC5C);
    EXPECT_EQ(r.f.get8(OBJ + act::ACTION), 15u);
    EXPECT_EQ(r.f.get8(OBJ + act::MOTION), 43u);
    EXPECT_EQ(r.f.get16(OBJ + act::COLOUR), 0x1850u);
    EXPECT_EQ(r.f.get16(OBJ + act::SCALE), 68u) << "the charge reached";
    // The blast is placed from the fighter's X before the slide: 0x01000000 + 0x3C0000. The
    // fighter itself ends the tick at 0x00FE0000, so the spawn has to come before the move.
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), "013C0000");
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::HEIGHT)), "00D40000");
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::AX)), "00001000");
    for (uint32_t o : {136u, 140u, 144u, 152u, 156u}) EXPECT_EQ(r.f.get32(OBJ + o), 0u) << o;
    EXPECT_EQ(r.f.get16(OBJ + act::DEPTH_BIAS), 11u);
    EXPECT_EQ(r.f.get16(OBJ + 182), 128u);
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + 8)), gt_hex(A));
    EXPECT_EQ(calls_to(r.f, k0::F_060082B4).at(0).r[4], 29u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "00FE0000") << "the first slide tick";
    int ticks = 1;
    // The speed loses 0.25 after each move: 2.0 + 1.75 + ... + 0.25 = 9.0 over eight ticks, and at
    // 0 the frame becomes 3. The timer is set by hand because 0 marks the tick that fires the
    // blast; the limit of 20 ends the loop if the frame does not change.
    while (r.f.get8(A + act::FRAME) == 2 && ticks < 20) {
        r.f.put16(A + act::FRAME_TIMER, (uint16_t)ticks);
        r.run(st292::F_0609AC5C);
        ++ticks;
    }
    EXPECT_EQ(ticks, 8);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "00F70000") << "9.0 back";
    EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
    EXPECT_TRUE(r.routines({k0::F_060082B4}).empty()) << "no blast after the first tick";

    mode_rig n;
    // With no object to fill, the mode skips the blast's sound but goes on to the slide: X 0 - 2.0
    // = 0xFFFE0000.
    n.f.stub_ret(k0::F_06009478, 0);
    n.f.put8(A + act::FRAME, 2);
    n.f.put32(A + act::VX, 0xFFFE0000);
    n.run(st292::F_0609AC5C);
    EXPECT_TRUE(n.routines({k0::F_060082B4}).empty()) << "no room: no sound";
    EXPECT_EQ(gt_hex(n.f.get32(A + act::X)), "FFFE0000") << "the slide still runs";

    // The gauge is read as signed: -1, stored as 0xFFFF, leads to the exhausted action, while 0 is
    // still enough to stand. The sentinel PR shows that either ending is entered by a jump, as the
    // mode's last act.
    for (int16_t pts : {-1, 0}) {
        SCOPED_TRACE(pts);
        mode_rig e;
        e.f.put8(A + act::ANIM_END, 1);
        e.f.put16(A + act::GAUGE, (uint16_t)pts);
        e.run(st292::F_0609AC5C);
        EXPECT_EQ(e.routines({game::F_0606C4EC, game::F_0606AA00}),
                  std::vector<uint32_t>{pts < 0 ? game::F_0606C4EC : game::F_0606AA00});
        EXPECT_EQ(gt_hex(e.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
    }
}

}  // namespace
