// Motion modes: fighter kind B's 26 (the arc, the one landing with its dust request) and 28 (the two
// throws on the first ticks of frames 4 and 6, the standing end), and kind A's leap and hop.
#include <gtest/gtest.h>

#include <vector>

#include "stage/game_checks_cases.h"
#include "st183_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t OBJ = 0x060C4000u;

// Lets a motion routine run against a zeroed actor with its outside calls stubbed and logged. The
// allocator stub returns object as it stands at call time, so 0 makes it fail, although F_060094F4
// still returns 3. The callbacks capture this, so the rig must stay in place.
struct mode_rig {
    guest_fixture f{&st183_module};
    uint32_t object = OBJ;
    mode_rig() {
        for (uint32_t s :
             {game::F_0606AA00, game::F_0607862C, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
              game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4})
            f.stub(s);
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = object; });
        f.fill(A, A + 440, 0);
        // 0xEE marks bytes nobody has stored, which shows both that a zero field was really
        // cleared and that an unthrown object was left alone.
        f.fill(OBJ, OBJ + 320, 0xEE);
        f.c.r[4] = A;
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

// Runs one tick of the arc for each row and compares position, speeds, gravity and the closing
// jump. The accelerations are the same throughout, so the rows differ by frame, phase, frame
// length, end flag, speeds and height.
TEST(St183MotionModes, Arc) {
    struct row {
        const char *name;
        uint8_t frame, landed, len, end;
        uint32_t vx, vh, height;
        uint32_t x_after, vx_after, vh_after, height_after, gravity_after;
        uint32_t jump;  // the tail jump, 0 for the return
    };
    constexpr uint32_t FLOOR = 0x00500000, X = 0x01000000;
    // While rising, the accelerations come first and the moves second: VX 4.0 - 0.25 = 3.75 is
    // added to X, and the height speed -5.0 + 0.25 = -4.75 takes the height from 16.0 to 11.25.
    // From a height speed of 0 on, gravity becomes 0x3000 and X stands still. A landing needs
    // frame length 0xFF as well as the floor: 0x00500000 + 0x13000 is past it, so that row is set
    // back to FLOOR, while length 8 lets it sink.
    const row rows[] = {
        {"frame 1: nothing moves", 1, 0, 0xFF, 0, 0x40000, 0xFFFB0000, 0x100000, X, 0x40000, 0xFFFB0000,
         0x100000, 0x4000, 0},
        {"rising: X by the run-down speed", 2, 0, 0, 0, 0x40000, 0xFFFB0000, 0x100000, X + 0x3C000, 0x3C000,
         0xFFFB4000, 0x100000 + 0xFFFB4000, 0x4000, 0},
        {"rising with speed 0: stored 0", 3, 0, 0, 0, 0, 0xFFFB0000, 0x100000, X, 0, 0xFFFB4000,
         0x100000 + 0xFFFB4000, 0x4000, 0},
        {"falling: gravity 0.1875, X kept", 3, 0, 0, 0, 0x40000, 0, 0x100000, X, 0x40000, 0x3000, 0x103000,
         0x3000, 0},
        {"past the floor, not a held frame", 3, 0, 8, 1, 0x40000, 0x10000, FLOOR, X, 0x40000, 0x13000,
         FLOOR + 0x13000, 0x3000, game::F_0606AA00},
        {"landed already: the end test only", 5, 1, 0xFF, 1, 0x40000, 0x10000, 0, X, 0x40000, 0x10000, 0,
         0x4000, game::F_0606AA00},
        {"the landing on a held frame", 4, 0, 0xFF, 1, 0x40000, 0x10000, FLOOR, X, 0x40000, 0x13000, FLOOR,
         0x3000, game::F_0607862C},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::PHASE, w.landed);
        r.f.put8(A + act::FRAME_LEN, w.len);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put32(A + act::X, X);
        r.f.put32(A + act::VX, w.vx);
        r.f.put32(A + act::AX, 0xFFFFC000);
        r.f.put32(A + act::VHEIGHT, w.vh);
        r.f.put32(A + act::AHEIGHT, 0x4000);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put32(A + act::FLOOR, FLOOR);
        // A non-zero timer lets the landing's reset to 0 be told from a timer left alone at 7.
        r.f.put16(A + act::FRAME_TIMER, 7);
        r.f.run(0x0609A3F8);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vh_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.gravity_after));
        EXPECT_EQ(r.called(), w.jump ? std::vector<uint32_t>{w.jump} : std::vector<uint32_t>{});
        // The landing row also has its end flag set, so this jump in place of F_0606AA00 shows
        // that landing goes before the end test.
        const bool landed = w.jump == game::F_0607862C;
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.frame + (landed ? 1 : 0));
        EXPECT_EQ(r.f.get8(A + act::PHASE), w.landed + (landed ? 1 : 0));
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), landed ? 0u : 7u);
        if (landed) {
            // The dust routine receives the request block's address in R4; the height in it is the
            // floor and not the 0x13000 overshoot.
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(game::SPAWN_REQUEST));
            EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 8)), gt_hex(FLOOR));
            EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 4)), gt_hex(X));
        }
    }
    // Kind A's leap: the same arc from frame 5 on.
    for (uint8_t frame : {4, 5}) {
        mode_rig r;
        r.f.put8(A + act::FRAME, frame);
        // On frame 5 the speed drops to 0x4C000 before the move, and X starts at 0, so X ends as
        // 0x4C000. Frame 4 must leave X and the height speed as they were.
        r.f.put32(A + act::VX, 0x50000);
        r.f.put32(A + act::AX, 0xFFFFC000);
        r.f.put32(A + act::VHEIGHT, 0xFFFA0000);
        r.f.put32(A + act::AHEIGHT, 0x4000);
        r.f.put32(A + act::HEIGHT, 0x100000);
        r.f.put32(A + act::FLOOR, 0x100000);
        r.f.run(0x0609C78A);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), frame == 5 ? "0004C000" : "00000000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), frame == 5 ? "FFFA4000" : "FFFA0000");
    }
    // The landing from its own entry, the frame byte wrapping.
    mode_rig t;
    // The frame is a byte, so the step from 0xFF wraps to 0 and must not carry into a neighbouring
    // field.
    t.f.put8(A + act::FRAME, 0xFF);
    t.f.put16(A + act::SCALE, 0x0180);
    // The landing code expects the registers its branch leaves: the height field's offset in R0,
    // the floor value to store in R1 and zero in R5.
    t.f.c.r[0] = act::HEIGHT;
    t.f.c.r[1] = 0x00123456;
    t.f.c.r[5] = 0;
    t.f.run(0x0609A488);
    EXPECT_EQ(gt_hex(t.f.get32(A + act::HEIGHT)), "00123456");
    EXPECT_EQ(t.f.get8(A + act::FRAME), 0u);
    EXPECT_EQ(t.f.get16(game::SPAWN_REQUEST + 42), 0x180u);
    EXPECT_EQ(t.called(), std::vector<uint32_t>{game::F_0607862C});
}

// Checks that an object is thrown on timer 0 of frames 4 and 6, with its place, scale, heading and
// inherited fields, and that the end test still follows a throw.
TEST(St183MotionModes, DoubleThrow) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t timer;
        int16_t scale;
        uint8_t facing;
        bool thrown;
        uint32_t x, height;
        uint16_t obj_scale, turn;
    };
    constexpr uint32_t X = 0x01000000, H = 0x00800000;
    // Offsets are the scale times a step: 0x100 x 0x3000 is 48.0 ahead on frame 4, 0x100 x 0x4000
    // is 64.0 on frame 6, and 0x100 x 0x3800 is 56.0 up. The object gets one and a half times the
    // actor's scale, rounded toward zero: -3 gives -4, or 0xFFFC, where an arithmetic shift would
    // lead to -5. The heading 0x380 is 0x400 - 0x80, the mirror of 0x80.
    const row rows[] = {
        {"frame 4 facing 0", 4, 0, 0, 0x100, 0, true, X + 0x300000, H - 0x380000, 0x180, 0x80},
        {"frame 6 facing 1, and the end", 6, 1, 0, 0x100, 1, true, X - 0x400000, H - 0x380000, 0x180, 0x380},
        {"scale 0: at the actor", 4, 0, 0, 0, 0, true, X, H, 0, 0x80},
        {"scale -3", 4, 0, 0, -3, 0, true, X - 3 * 0x3000, H + 3 * 0x3800, 0xFFFC, 0x80},
        {"a missed first tick", 4, 0, 1, 0x100, 0, false, 0, 0, 0, 0},
        {"frame 5", 5, 1, 0, 0x100, 0, false, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::SCALE, (uint16_t)w.scale);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put32(A + act::X, X);
        r.f.put32(A + act::HEIGHT, H);
        r.f.put32(A + act::VX, 0x00030000);
        r.f.put8(A + act::SAVED_SIDE, 3);
        r.f.run(0x0609A574);
        // The last call tells the outcome: the end routine if the end flag was set, even after a
        // throw, otherwise the sound of the throw, or no call at all.
        EXPECT_EQ(r.f.calls.empty() ? 0u : r.f.calls.back().addr,
                  w.end ? game::F_0606AA00 : (w.thrown ? k0::F_060082B4 : 0u));
        if (!w.thrown) {
            // KIND still has its fill value, so no object was set up; the field checks below would
            // have nothing to read.
            EXPECT_EQ(r.f.get8(OBJ + obj::KIND), 0xEEu);
            continue;
        }
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(r.f.get16(OBJ + obj::SCALE), w.obj_scale);
        EXPECT_EQ(r.f.get16(OBJ + obj::HEADING), w.turn);
        // The object takes over the actor's speed of 3.0, while its own acceleration is cleared.
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::VX)), "00030000");
        EXPECT_EQ(r.f.get8(OBJ + obj::KIND), 1u);
        EXPECT_EQ(r.f.get8(OBJ + act::MOTION), 35u);
        EXPECT_EQ(r.f.get16(OBJ + obj::COLOUR), 0x1880u);
        EXPECT_EQ(r.f.get8(OBJ + act::SAVED_SIDE), 3u);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::PARENT)), gt_hex(A));
        EXPECT_EQ(r.f.get32(OBJ + act::AX), 0u);
        const std::vector<call_rec> snd = calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(snd.size(), 1u);
        EXPECT_EQ(snd[0].r[4], 34u);
        // The two throws have separate call sites, so the return address shows which frame's code
        // ran.
        EXPECT_EQ(gt_hex(snd[0].pr), w.frame == 4 ? "0609A68C" : "0609A7D8");
    }
    // No free blocks: no fields, no sound, the end test still made.
    mode_rig n;
    // An empty allocation skips the fields and the sound but must not skip the end test, or the
    // actor would stay in this mode after its animation ended.
    n.object = 0;
    n.f.put8(A + act::FRAME, 4);
    n.f.put8(A + act::ANIM_END, 1);
    n.f.run(0x0609A574);
    EXPECT_EQ(n.called(), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478, game::F_0606AA00}));
}

// Kind A's steered flight (motion mode 28): the pad's bits on the height speed within -4.0 to 4.0, the
// move from frame 2 to the frame in +156, the floor, and the end by the height.
TEST(St183MotionModes, SteeredFlight) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t held;
        uint32_t vh, height;
        uint32_t vh_after, height_after, jump;
    };
    constexpr uint32_t FLOOR = 0x00800000;
    // The pad changes the speed first and the new speed moves the height: up from 0 gives -0.5,
    // and 64.0 becomes 63.5. At -4.0 or 4.0 the speed is kept but the move is still made. On
    // reaching the floor the height is held there, yet the speed stays at 1.0. Above the floor the
    // end goes to the fall, on it to the landing.
    const row rows[] = {
        {"frame 1: no move", 1, 0, 0x10, 0, 0x00400000, 0, 0x00400000, 0},
        {"up: -0.5", 2, 0, 0x10, 0, 0x00400000, 0xFFFF8000, 0x003F8000, 0},
        {"up at -4.0: kept", 3, 0, 0x10, 0xFFFC0000, 0x00400000, 0xFFFC0000, 0x003C0000, 0},
        {"down: +0.5", 3, 0, 0x20, 0, 0x00400000, 0x8000, 0x00408000, 0},
        {"down at 4.0: kept", 3, 0, 0x20, 0x40000, 0x00400000, 0x40000, 0x00440000, 0},
        {"past the frame in +156: no move", 7, 0, 0x10, 0, 0x00400000, 0, 0x00400000, 0},
        {"below the floor: on it", 3, 0, 0, 0x10000, FLOOR, 0x10000, FLOOR, 0},
        {"the end in the air: the fall", 1, 1, 0, 0, 0x00400000, 0, 0x00400000, game::F_0606AD8C},
        {"the end on the floor: the landing", 1, 1, 0, 0, FLOOR, 0, FLOOR, game::F_0606ACC0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        // These two ends are not among the rig's common stubs, so they are added here before the
        // run.
        r.f.stub(game::F_0606AD8C);
        r.f.stub(game::F_0606ACC0);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::HELD, w.held);
        // 6 is the last frame allowed to move, so frame 7 lies beyond the window, just as frame 1
        // lies before it.
        r.f.put32(A + act::MOTION_WORD, 6);
        r.f.put32(A + act::VHEIGHT, w.vh);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put32(A + act::FLOOR, FLOOR);
        r.f.run(0x0609C890);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vh_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        EXPECT_EQ(r.called(), w.jump ? std::vector<uint32_t>{w.jump} : std::vector<uint32_t>{});
    }
}

// Kind D's projectile (motion mode 27): the type-3 objects on frames 0 to 2, the projectile on the
// first tick of frame 3 with the stat copy by a tail call, the end.
TEST(St183MotionModes, KindDProjectile) {
    struct row {
        const char *name;
        uint8_t frame, end, facing;
        uint16_t timer;
        std::vector<uint32_t> calls;
    };
    // Timer 0 matters on frame 3: with timer 1 nothing is called, so one pass through the frame
    // gives one projectile. The end flag is looked at first, since with it frame 2 makes no type-3
    // object.
    const row rows[] = {
        {"frame 2: a type-3 object", 2, 0, 0, 0, {game::F_060781D0}},
        {"frame 3, first tick: the projectile",
         3,
         0,
         1,
         0,
         {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
          game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}},
        {"frame 3, later tick: nothing", 3, 0, 0, 1, {}},
        {"frame 4: nothing", 4, 0, 0, 0, {}},
        {"the end wins", 2, 1, 0, 0, {game::F_0606AA00}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        r.f.stub(game::F_060781D0);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(A + act::HEIGHT, 0x00800000);
        r.f.put16(A + act::SCALE_X, 0x100);
        r.f.put16(A + act::SCALE_Y, 0x100);
        r.f.put16(A + act::DEPTH_BIAS, 4);
        r.f.run(0x0609EB06);
        EXPECT_EQ(r.called(), w.calls);
        // The row for the end also has a single call, so the address is needed to pick out the
        // type-3 request.
        if (w.calls.size() == 1 && w.calls[0] == game::F_060781D0) {
            EXPECT_EQ(r.f.get8(game::SPAWN_REQUEST + 52), 253u);
            // The request's depth is the actor's bias of 4 plus 1.
            EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 46), 5u);
            EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 0)), gt_hex(A));
        }
        if (w.calls.size() == 8) {
            // 0x100 x 0x2800 is 40.0, taken off 256.0 because facing is 1, which leaves 216.0, or
            // 0x00D80000. The height is 60.0 above the actor's 128.0.
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::X)), "00D80000")
                << "0x100 x 0x2800 toward smaller X for facing 1";
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::HEIGHT)), "00440000");
            // The speed is stored as a positive 8.0 even for facing 1, so its sign does not carry
            // the direction.
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::VX)), "00080000");
            EXPECT_EQ(r.f.get8(OBJ + obj::KIND), 3u);
            EXPECT_EQ(r.f.get8(OBJ + obj::ANIMATION), 254u);
            EXPECT_EQ(r.f.get8(OBJ + act::MOTION), 51u);
            EXPECT_EQ(r.f.get16(OBJ + obj::LIFE), 0x20u);
            EXPECT_EQ(gt_hex(r.f.calls.back().r[5]), gt_hex(OBJ));
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(r.f.entry.pr)) << "the stat copy by a tail call";
        }
    }
    mode_rig n;
    n.object = 0;
    n.f.put8(A + act::FRAME, 3);
    n.f.run(0x0609EB06);
    // Without an object the routine returns after the two allocation calls; the stat copy must not
    // run, as it would write through a null object address.
    EXPECT_EQ(n.called(), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
}

}  // namespace

// Kind A's mode 31, the hop: GAME.BIN's kind 2 routine, held through the module's map.
TEST(St183KindAHop, SharedCases) {
    // The cases and their expected values are kept in the shared header; this passes in the module
    // and the address of its own hop routine, so a change to those cases affects this test too.
    stage_game_checks_cases::hop(&st183_module, st183::F_0609CA6C);
}
