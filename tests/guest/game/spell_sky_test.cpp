// The summoned sky objects under GAME.BIN's map: the handler's set-up, hit stop and shake, frame
// displacement, the widened screen test and the end of life; the three behaviours by mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"

namespace {

// Runs the guest routines of a sky object on a hand-built 320-byte record, then checks the memory
// and the calls they leave behind. The sky fixture lays out the record at O, puts recording stubs
// in place of the callees and keeps their answers in members a test can change. The earlier tests
// enter at HANDLER, which goes from the state and pause checks through hit stop, animation and
// behaviour to placement and drawing; the later ones enter a behaviour directly. Results show in
// two places: fields of the record, and the order and registers of the recorded calls. Fields and
// stubs have to be in place before the run.
constexpr uint32_t O = GT_SCRATCH, N = GT_SCRATCH + 0x400;
constexpr uint32_t HANDLER = 0x06091452, MODE1 = 0x06091084, MODE2 = 0x060911EC, MODE3 = 0x0609131A;
constexpr uint32_t INIT = 0x06005C04, ADVANCE = 0x0606D66E, LOAD = 0x0606D6DE, BOXES = 0x0606D782,
                   PLACE = 0x0606D2BC, DRAW = 0x0600F0A8, FREE = 0x060093FA, STILL = 0x0606C612,
                   SHAKE = 0x0606F06C, SOUND = 0x060082B4, STATS = 0x0606F434, COUNT = 0x060094F4,
                   ALLOC = 0x06009478, RANDOM = 0x06012336, ABS = 0x0601BBBC, DIV = 0x0601B6A0;
constexpr uint32_t PAUSE = 0x0601DD6D, LEFT = 0x06097894, RIGHT = 0x06097898, SHAKES = 0x060978B0,
                   SPRITES = 0x06095434, PARAMS = 0x0609428C, RELEASED = 0x0607D306;
// The order counts: Mode2Release expects the calls in this sequence and pairs entry i with the
// offset at the same index of its own table.
const uint32_t CLEARS[] = {0x0606CCFC, 0x0606CD04, 0x0606CD3A, 0x0606CD5C, 0x0606CDB8};

// Some stubs capture this, so a sky has to stay where it was built; a copy or move would leave
// them reading the old object.
struct sky {
    guest_fixture f{&game_module};
    int16_t sx = 100, sy = 100;  // what the placement writes
    // The braces make a list of one address, not N elements. A test that empties the list makes
    // ALLOC answer 0.
    std::vector<uint32_t> tasks{N};
    // The defaults describe a running object in plain view, so a test sets just the fields it is
    // about. The zero fill comes first because it would wipe the later writes; it also leaves the
    // floor height at +120 at 0.
    explicit sky(uint16_t state = 1, uint8_t mode = 0) {
        f.fill(O, O + 320, 0);
        f.put16(O + 2, state);
        f.put8(O + 263, mode);
        f.put16(O + 164, 0x100);
        f.put16(O + 170, 0x100);
        f.put16(O + 172, 0x80);
        // Positions are 16.16 fixed point: the edges are 0 and 320 and the object stands at x 160.
        // Its height 0xFF000000 is -256, and negative means above the floor.
        f.put32(LEFT, 0x00000000);
        f.put32(RIGHT, 0x01400000);
        f.put32(O + 124, 0x00A00000);
        f.put32(O + 128, 0xFF000000);
        for (uint32_t a : {INIT, ADVANCE, LOAD, BOXES, DRAW, FREE, STILL, SHAKE, SOUND, STATS}) f.stub(a);
        for (uint32_t a : CLEARS) f.stub(a);
        // Reads sx and sy when called, so values set after construction still count. They go to
        // +12 and +14 of the block in r4, which the handler passes as O + 16.
        f.stub(PLACE, [this](sh2_ctx &c) {
            f.put16(c.r[4] + 12, (uint16_t)sx);
            f.put16(c.r[4] + 14, (uint16_t)sy);
        });
        // The divisor arrives in r0 and the dividend in r1; the quotient is signed and truncates
        // toward zero. A zero divisor answers 0, because dividing by it on the host would be
        // undefined.
        f.stub(DIV, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        // Negates in unsigned arithmetic, so 0x80000000 gives itself rather than a signed
        // overflow.
        f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub_ret(COUNT, 3);
        f.stub(ALLOC, [this](sh2_ctx &c) { c.r[0] = tasks.empty() ? 0 : tasks[0]; });
        f.c.r[4] = O;
    }
    // The handler alone: its behaviours as recorders.
    void behaviours_stubbed() {
        // Must come before the run. The behaviours then appear in the call list but change
        // nothing, so what is left in the record is the handler's own work.
        for (uint32_t a : {MODE1, MODE2, MODE3}) f.stub(a);
    }
    // Leaves out the arithmetic and random helpers, so an expected sequence lists just the calls
    // that matter to the flow. The indices of f.calls still count those helpers and can differ
    // from the positions here.
    std::vector<uint32_t> order() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls)
            if (k.addr != DIV && k.addr != ABS && k.addr != RANDOM) v.push_back(k.addr);
        return v;
    }
};

// Turns a list into text so that a failed comparison prints readable addresses; an empty list
// gives an empty string.
std::string hexes(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}

TEST(SpellSky, SetUp) {
    {
        sky s(0);
        s.f.put8(PAUSE, 1);
        s.f.run(HANDLER);
        EXPECT_EQ(hexes(s.order()), "") << "paused: not set up, not drawn";
        EXPECT_EQ(s.f.get16(O + 2), 0u);
    }
    sky s(0, 2);
    s.behaviours_stubbed();
    // The 0x5A pattern makes each cleared or copied field visible: a field the set-up skips would
    // still read 0x5A. It also overwrites the constructor's values in this range, so those the run
    // depends on are written again below: no hit stop, no hit flag, facing 0, the scale and the
    // mode.
    s.f.fill(O + 80, O + 300, 0x5A);
    s.f.put16(O + 238, 0);
    s.f.put8(O + 90, 0);
    s.f.put8(O + 187, 0);
    s.f.put8(O + 261, 0x44);
    s.f.put16(O + 160, 0x1234);
    s.f.put16(O + 164, 0x100);
    s.f.put8(O + 263, 2);
    s.f.put32(SPRITES, 0x11111111);
    s.f.put32(SPRITES + 4, 0x22222222);
    s.f.put32(SPRITES + 8, 0x33333333);
    s.f.run(HANDLER);
    EXPECT_EQ(s.f.get16(O + 2), 1u);
    EXPECT_EQ(s.f.get32(O + 120), 0u);
    // Set-up copies the byte at +261 to +262 and the word at +160 to +162.
    EXPECT_EQ(s.f.get8(O + 262), 0x44u);
    EXPECT_EQ(s.f.get16(O + 162), 0x1234u);
    EXPECT_EQ(s.f.get16(O + 18), 1u);
    EXPECT_EQ(s.f.get32(O + 56), 0x11111111u);
    EXPECT_EQ(s.f.get32(O + 76), 0x22222222u);
    EXPECT_EQ(s.f.get32(O + 100), 0x33333333u);
    EXPECT_EQ(gt_hex(s.f.get32(O + 208)), gt_hex(PARAMS));
    EXPECT_EQ(s.f.get8(O + 92), 8u);
    for (uint32_t b : {87u, 88u, 188u, 189u, 284u}) EXPECT_EQ(s.f.get8(O + b), 0u) << b;
    // Both scale factors restart at 0x100, although the fill left 0x5A5A in them.
    EXPECT_EQ(s.f.get16(O + 170), 0x100u);
    EXPECT_EQ(s.f.get16(O + 172), 0x100u);
    EXPECT_EQ(s.f.get8(O + 116), 0xFFu);
    EXPECT_EQ(s.f.get16(O + 166), 0x100u);
    EXPECT_EQ(s.f.get16(O + 24), 0x5Au) << "the pattern byte +108, written at the draw";
    // Set-up falls through into a full frame: the object is advanced, runs its behaviour and is
    // drawn in the call that created it.
    EXPECT_EQ(hexes(s.order()), hexes({INIT, ADVANCE, MODE2, LOAD, BOXES, PLACE, DRAW}));
    EXPECT_EQ(s.f.calls[0].r[4], O + 16);
}

TEST(SpellSky, HitStopAndPause) {
    // The inputs are the pause flag, the hit stop at +238 and the shake magnitude, which starts at
    // 5. While the stop counts down, the new count picks the shake: even gives minus half the
    // magnitude, -(5 >> 1) = -2 = 0xFE, and odd gives the magnitude less the count's old value 2,
    // 5 - 2 = 3. ADVANCE and the behaviour run when the count has reached exactly 0; a negative
    // count stays as it is and holds them back.
    struct {
        const char *name;
        uint8_t pause;
        int16_t stop;
        int16_t want_stop;
        uint8_t want_shake, want_mag;
        std::vector<uint32_t> want;
    } rows[] = {
        {"3 to 2: even, -(5 >> 1)", 0, 3, 2, 0xFE, 5, {LOAD, BOXES, PLACE, DRAW}},
        {"2 to 1: odd, 5 - 2", 0, 2, 1, 3, 5, {LOAD, BOXES, PLACE, DRAW}},
        {"1 to 0: the mode runs in the same call",
         0,
         1,
         0,
         0xFE,
         5,
         {ADVANCE, MODE1, LOAD, BOXES, PLACE, DRAW}},
        {"0: no shake, magnitude cleared", 0, 0, 0, 0x77, 0, {ADVANCE, MODE1, LOAD, BOXES, PLACE, DRAW}},
        {"-3: the same", 0, -3, -3, 0x77, 0, {LOAD, BOXES, PLACE, DRAW}},
        {"paused: drawn only", 1, 3, 3, 0x77, 5, {PLACE, DRAW}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        sky s(1, 1);
        s.behaviours_stubbed();
        s.f.put8(PAUSE, r.pause);
        s.f.put16(O + 238, (uint16_t)r.stop);
        s.f.put8(O + 277, 5);
        // 0x77 marks the shake byte as untouched: it survives where the hit stop is not counting
        // or the game is paused.
        s.f.put8(O + 188, 0x77);
        s.f.run(HANDLER);
        EXPECT_EQ((int16_t)s.f.get16(O + 238), r.want_stop);
        EXPECT_EQ(s.f.get8(O + 188), r.want_shake);
        EXPECT_EQ(s.f.get8(O + 277), r.want_mag);
        EXPECT_EQ(hexes(s.order()), hexes(r.want));
    }
}

TEST(SpellSky, FrameDisplacement) {
    // The displacement bytes are signed whole pixels, 3 and 0xFE = -2, added to the 16.16 position
    // as 0x30000 and -0x20000. Facing 1 negates the horizontal one and stores it back, so 3
    // becomes 0xFD. A timer other than 0 suppresses both the move and the flag's write to +228,
    // which keeps a frame that lasts several ticks from moving the object more than once.
    struct {
        const char *name;
        uint8_t facing, flag;
        int16_t timer, stop;
        uint32_t want_x, want_h, want_228;
        uint8_t want_dx;
    } rows[] = {
        {"tick 0: moved, hit flag", 0, 1, 0, 0, 0x00A00000 + 0x30000, 0xFF000000 - 0x20000, 0xFFFFFFFF, 3},
        {"facing 1 mirrors", 1, 0, 0, 0, 0x00A00000 - 0x30000, 0xFF000000 - 0x20000, 7, 0xFD},
        {"tick 1: no move, no flag", 0, 1, 1, 0, 0x00A00000, 0xFF000000, 7, 3},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        sky s(1, 0);
        s.f.put8(O + 187, r.facing);
        s.f.put8(O + 90, r.flag);
        s.f.put16(O + 84, (uint16_t)r.timer);
        s.f.put32(O + 228, 7);
        s.f.put8(O + 96, 3);
        s.f.put8(O + 97, 0xFE);
        s.f.put16(O + 80, 5);
        s.f.put8(O + 93, 2);
        s.f.run(HANDLER);
        EXPECT_EQ(gt_hex(s.f.get32(O + 124)), gt_hex(r.want_x));
        EXPECT_EQ(gt_hex(s.f.get32(O + 128)), gt_hex(r.want_h));
        EXPECT_EQ(gt_hex(s.f.get32(O + 228)), gt_hex(r.want_228));
        EXPECT_EQ(s.f.get8(O + 96), r.want_dx);
        EXPECT_EQ(s.f.get16(O + 80), r.facing ? 0xFFFBu : 5u);
        // The facing is XORed with the flip bits at +93 before the shift: facing 0 gives 2 << 4 =
        // 0x20, facing 1 gives 3 << 4 = 0x30.
        EXPECT_EQ(s.f.get16(O + 36), ((r.facing ^ 2u) << 4));
        // With the overall scale +164 at 0x100, the drawn width and height equal the factors at
        // +170 and +172.
        EXPECT_EQ(s.f.get16(O + 166), 0x100u);
        EXPECT_EQ(s.f.get16(O + 168), 0x80u);
    }
}

TEST(SpellSky, ScreenTestWidened) {
    // An object is drawn while x lies strictly between -128 - wide and 448 + wide, and y strictly
    // between -64 and 480. With wide 53 the x limits are -181 and 501, so -180 passes and 501 does
    // not. The margin leaves y alone.
    struct {
        const char *name;
        int32_t wide;
        int16_t x, y;
        bool drawn;
    } rows[] = {
        {"x -127", 0, -127, 100, true},
        {"x -128", 0, -128, 100, false},
        {"x 447", 0, 447, 100, true},
        {"x 448", 0, 448, 100, false},
        {"x -180, wide 53", 53, -180, 100, true},
        {"x 501, wide 53", 53, 501, 100, false},
        {"y -64", 0, 100, -64, false},
        {"y 479", 0, 100, 479, true},
        {"y 480", 0, 100, 480, false},
    };
    // The margin is a global, so it is put back after the loop to keep later tests on the value
    // they expect.
    const int32_t saved = sh2_wide_x;
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        sky s(1, 0);
        sh2_wide_x = r.wide;
        s.sx = r.x;
        s.sy = r.y;
        s.f.run(HANDLER);
        EXPECT_EQ(s.order().back() == DRAW, r.drawn);
        for (auto &k : s.f.calls)
            if (k.addr == PLACE) {
                EXPECT_EQ(k.r[4], O + 16);
                EXPECT_EQ(k.r[5], O + 120);
                EXPECT_EQ(k.r[6], O + 76);
            }
        if (r.drawn) {
            EXPECT_EQ(s.f.calls.back().r[4], O + 16);
            // The return register still holds the harness's sentinel, so the draw is reached by a
            // tail jump and returns straight to the handler's caller.
            EXPECT_EQ(s.f.calls.back().pr, SH2_SENTINEL_PR);
        }
    }
    sh2_wide_x = saved;
}

TEST(SpellSky, EndOfLife) {
    {
        // State 2 costs one call of its own: it moves to 3 and calls nothing, and the freeing
        // waits for the next call.
        sky s(2);
        s.f.run(HANDLER);
        EXPECT_EQ(s.f.get16(O + 2), 3u);
        EXPECT_EQ(hexes(s.order()), "");
    }
    {
        sky s(3);
        // A nonzero pattern beforehand shows that state 3 clears +24 before its last draw, and
        // that the draw comes before the object is freed.
        s.f.put16(O + 24, 9);
        s.f.run(HANDLER);
        EXPECT_EQ(hexes(s.order()), hexes({DRAW, FREE}));
        EXPECT_EQ(s.f.get16(O + 24), 0u);
        EXPECT_EQ(s.f.calls[0].r[4], O + 16);
        EXPECT_EQ(s.f.calls[1].r[4], O);
        EXPECT_EQ(s.f.calls[1].pr, SH2_SENTINEL_PR);
    }
    {  // a behaviour that ends the object: nothing drawn in that call
        sky s(1, 1);
        // Replaces the behaviour with one that sets state 2, as a real one does on leaving. The
        // handler has to look at the state again after the behaviour returns, or LOAD, BOXES and
        // the draw would follow.
        s.f.stub(MODE1, [&s](sh2_ctx &) { s.f.put16(O + 2, 2); });
        s.f.run(HANDLER);
        EXPECT_EQ(hexes(s.order()), hexes({ADVANCE, MODE1}));
    }
}

TEST(SpellSky, Leaving) {
    // The limits are inclusive to the last fraction: 0 - 128 is 0xFF800000 and stays, one unit
    // less leaves; 320 + 128 is 0x01C00000 and stays, one unit more leaves. The height limit works
    // the same way at -768, 0xFD000000. Speeds are zero here, so the position tested is the one
    // written.
    struct {
        const char *name;
        uint32_t x, h;
        uint8_t ended;
        bool leaves;
    } rows[] = {
        {"inside", 0x00A00000, 0xFF000000, 0, false},
        {"128 left of the left edge: stays", 0xFF800000, 0xFF000000, 0, false},
        {"beyond it", 0xFF7FFFFF, 0xFF000000, 0, true},
        {"128 right of the right edge: stays", 0x01C00000, 0xFF000000, 0, false},
        {"beyond it", 0x01C00001, 0xFF000000, 0, true},
        {"768 above the floor: stays", 0x00A00000, 0xFD000000, 0, false},
        {"higher", 0x00A00000, 0xFCFFFFFF, 0, true},
        {"animation ended", 0x00A00000, 0xFF000000, 1, true},
    };
    for (uint32_t mode : {MODE1, MODE2, MODE3})
        for (auto &r : rows) {
            SCOPED_TRACE(gt_hex(mode) + " " + r.name);
            sky s(1, 0);
            s.f.put32(O + 124, r.x);
            s.f.put32(O + 128, r.h);
            s.f.put8(O + 88, r.ended);
            s.f.run(mode);
            EXPECT_EQ(s.f.get16(O + 2), r.leaves ? 2u : 1u);
        }
}

TEST(SpellSky, Mode1BouncesOnceAndSettles) {
    {  // falling, not yet down
        sky s(1, 1);
        s.f.put32(O + 140, 0x10000);
        s.f.put32(O + 152, 0x4000);
        s.f.put32(O + 136, 0x20000);
        s.f.put8(O + 187, 1);
        s.f.put32(O + 128, 0xFFF00000);
        s.f.run(MODE1);
        // Gravity is added to the speed before the speed moves the object, so the height changes
        // by 0x14000 and not by 0x10000. Facing 1 subtracts the horizontal speed.
        EXPECT_EQ(s.f.get32(O + 140), 0x14000u);
        EXPECT_EQ(s.f.get32(O + 128), 0xFFF14000u);
        EXPECT_EQ(s.f.get32(O + 124), 0x00A00000u - 0x20000u);
        EXPECT_EQ(hexes(s.order()), "");
    }
    {  // first landing: bounce
        sky s(1, 1);
        // One pixel above the floor with a speed of three pixels ends below it, so the height is
        // clamped to 0 and the first bounce starts.
        s.f.put32(O + 128, 0xFFFF0000);
        s.f.put32(O + 140, 0x30000);
        s.f.put16(O + 84, 5);
        // All ones show the mask on the first draw: 0x3FFFF is kept, less 0x10000, giving 0x2FFFF
        // for +136. The second draw, 0x12345, gives 0x2345 for +144. The vertical speed turns
        // round at a third, -0x10000.
        s.f.random_script({0xFFFFFFFF, 0x12345});
        s.f.run(MODE1);
        EXPECT_EQ(s.f.get32(O + 128), 0u);
        EXPECT_EQ(s.f.get8(O + 87), 1u);
        EXPECT_EQ(s.f.get16(O + 84), 0u);
        EXPECT_EQ(gt_hex(s.f.get32(O + 136)), gt_hex(0x3FFFFu - 0x10000u));
        EXPECT_EQ(gt_hex(s.f.get32(O + 140)), gt_hex((uint32_t)(-0x30000 / 3)));
        EXPECT_EQ(gt_hex(s.f.get32(O + 144)), gt_hex(0x12345u - 0x10000u));
        EXPECT_EQ(hexes(s.order()), "");
    }
    // The height starts one pixel below the floor, so the frame number alone decides whether the
    // object is clamped and moves on to frame 4.
    for (uint8_t frame : {1, 3}) {  // frame 3 on the floor settles; frame 1 does nothing
        SCOPED_TRACE(frame);
        sky s(1, 1);
        s.f.put8(O + 87, frame);
        s.f.put32(O + 128, 0x10000);
        s.f.run(MODE1);
        EXPECT_EQ(s.f.get8(O + 87), frame == 3 ? 4u : 1u);
        EXPECT_EQ(s.f.get32(O + 128), frame == 3 ? 0u : 0x10000u);
        EXPECT_EQ(hexes(s.order()), frame == 3 ? hexes({STILL}) : "");
    }
}

TEST(SpellSky, Mode2Release) {
    // A release needs frame 3 on its tick 0, so it happens once per pass through that frame.
    // Without room ALLOC answers 0 while COUNT still answers 3; the object then carries on in
    // state 1 and releases nothing.
    struct {
        const char *name;
        uint8_t frame;
        int16_t timer;
        bool room, released;
    } rows[] = {
        {"frame 3, tick 0", 3, 0, true, true},
        {"frame 3, tick 1", 3, 1, true, false},
        {"frame 2", 2, 0, true, false},
        {"no room", 3, 0, false, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        sky s(1, 2);
        if (!r.room) s.tasks.clear();
        // The 0xEE fill shows whether the new record was touched: +8 keeps it when nothing is
        // released.
        s.f.fill(N, N + 320, 0xEE);
        s.f.put8(O + 87, r.frame);
        s.f.put16(O + 84, (uint16_t)r.timer);
        s.f.put32(O + 8, 0x060C5000);
        s.f.put16(O + 174, 20);
        s.f.put16(O + 164, 0x180);
        s.f.put8(O + 187, 1);
        s.f.put8(O + 259, 0x33);
        s.f.put8(O + 261, 0x44);
        s.f.run(MODE2);
        EXPECT_EQ(s.f.get16(O + 2), 1u);
        if (!r.released) {
            EXPECT_EQ(s.f.get32(N + 8), 0xEEEEEEEEu);
            EXPECT_EQ(s.f.calls.empty() || s.f.calls.back().addr != SOUND, true);
            continue;
        }
        EXPECT_EQ(gt_hex(s.f.calls[1].r[7]), gt_hex(RELEASED));
        // Start of each block inside the new record, matched by index with CLEARS.
        const uint32_t offs[] = {0, 76, 100, 120, 196};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(s.f.calls[2 + i].addr, CLEARS[i]);
            EXPECT_EQ(s.f.calls[2 + i].r[4], N + offs[i]);
        }
        EXPECT_EQ(s.f.calls[0].r[4], 320u);
        EXPECT_EQ(s.f.get16(N + 160), 0x1850u);
        EXPECT_EQ(s.f.get32(N + 124), 0x00A00000u);
        EXPECT_EQ(s.f.get32(N + 128), 0xFF000000u);
        EXPECT_EQ(s.f.get8(N + 187), 1u);
        // The child gets the parent's +174 less one, 20 - 1 = 19, while position, facing, scale,
        // +8, +259 and +261 are handed on unchanged.
        EXPECT_EQ(s.f.get16(N + 174), 19u);
        EXPECT_EQ(s.f.get16(N + 164), 0x180u);
        EXPECT_EQ(s.f.get16(N + 180), 32u);
        EXPECT_EQ(s.f.get16(N + 176), 0u);
        EXPECT_EQ(s.f.get8(N + 259), 0x33u);
        EXPECT_EQ(s.f.get8(N + 261), 0x44u);
        EXPECT_EQ(s.f.get32(N + 8), 0x060C5000u);
        const auto &snd = s.f.calls.back();
        EXPECT_EQ(snd.addr, SOUND);
        EXPECT_EQ(snd.r[4], 32u);
        EXPECT_EQ(snd.pr, SH2_SENTINEL_PR);
        EXPECT_EQ(s.f.calls[s.f.calls.size() - 2].addr, STATS);
    }
}

TEST(SpellSky, Mode3Landing) {
    // The object starts half a pixel below the floor. The landing happens in frame 0 and moves it
    // to frame 1, so it cannot repeat. From scale 512 on it also shakes the screen, with amplitude
    // scale >> 6: 512 gives 8, 1000 gives 15.
    struct {
        const char *name;
        uint8_t frame;
        int16_t scale;
        bool landed, shakes;
        uint32_t amplitude;
    } rows[] = {
        {"scale 511: no shake", 0, 511, true, false, 0},
        {"scale 512: amplitude 8", 0, 512, true, true, 8},
        {"scale 1000: amplitude 15", 0, 1000, true, true, 15},
        {"frame 1: no landing", 1, 1000, false, false, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        sky s(1, 3);
        s.f.put8(O + 87, r.frame);
        s.f.put16(O + 164, (uint16_t)r.scale);
        s.f.put32(O + 128, 0x8000);
        s.f.run(MODE3);
        std::vector<uint32_t> want;
        if (r.landed) want.push_back(STILL);
        if (r.shakes) want.push_back(SHAKE);
        EXPECT_EQ(hexes(s.order()), hexes(want));
        EXPECT_EQ(s.f.get8(O + 87), r.landed ? 1u : r.frame);
        if (r.shakes) {
            EXPECT_EQ(gt_hex(s.f.calls.back().r[4]), gt_hex(SHAKES));
            EXPECT_EQ(s.f.calls.back().r[5], r.amplitude);
            EXPECT_EQ(s.f.calls.back().r[6], 64u);
            EXPECT_EQ(s.f.calls.back().pr, SH2_SENTINEL_PR);
        }
    }
}

}  // namespace
