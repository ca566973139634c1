// The stationary damageable kind: its reaction step (home position, the start of the destruction), its
// motion step (lines and sparks by the life left) and its destruction (sparks, the large object, the
// removal).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/module.h"
#include "guest/st082/st082.h"
#include "harness/guest_fixture.h"
#include "st082_rig.h"

namespace {

// Runs two guest routines, REACT and STEP, on an actor record laid out in guest memory at A, and
// checks the fields they write and the calls they make against worked numbers. actor() has to come
// first in each run: it fills the record, puts in the stubs and passes A in R4; a test then
// changes single fields or replaces single stubs. Where the draws matter, draws() scripts them, so
// that each roll, colour and offset can be traced by hand. The last test enters the routines part
// of the way through, on a stack frame made by push_frame().
constexpr uint32_t A = 0x060C5000u, OBJ = 0x06033000u;
constexpr uint32_t REACT = 0x060A3EA0u, STEP = 0x060A3C7Cu;
const uint32_t LINE = game::F_0606F9C2, SPARK = game::F_060780CA, PIECE = game::F_060787A4;
// SPARK and PIECE are both handed the SPARKS record and LINE the LINES record, so after a run each
// record shows the last request written to it, not the earlier ones.
const uint32_t LINES = game::EFFECT_REQUEST, SPARKS = game::SPAWN_REQUEST;

// The calls other than the random numbers and the run-time arithmetic.
std::vector<uint32_t> order(const guest_fixture &f) {
    // Places in this list are not places in f.calls, which also holds the random and arithmetic
    // calls dropped here. A test that indexes f.calls directly has to allow for them.
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr != k0::F_06012336 && c.addr != k0::F_0601B86C && c.addr != k0::F_0601BBBC &&
            c.addr != k0::F_0601B6A0 && c.addr != k0::F_0601B7A4)
            v.push_back(c.addr);
    return v;
}

// The random numbers of a table row, in order.
void draws(guest_fixture &f, const std::vector<uint32_t> &script, size_t &drawn) {
    // The stub keeps references, so the script and the counter must outlive the run. Comparing the
    // counter with the script's size afterwards catches a routine that draws too little; the
    // assertion inside catches one that draws too much.
    f.stub(k0::F_06012336, [&f, &script, &drawn](sh2_ctx &x) {
        // The assertion leaves just this lambda: the guest routine runs on with R0 unchanged, and
        // the test is marked as failed.
        ASSERT_LT(drawn, script.size()) << "a draw beyond the script";
        x.r[0] = script[drawn++];
        (void)f;
    });
}

// life is stored as a halfword that the routines read as signed, so a row writes -1 as 0xFFFF and
// -5 as 0xFFFB.
void actor(guest_fixture &f, uint32_t life, uint32_t full, uint32_t mode) {
    f.fill(A, A + 440, 0);
    f.put32(A + act::X, 0x00500000u);
    f.put32(A + act::HEIGHT, 0x00300000u);
    f.put32(A + act::DEPTH, 0x00120000u);
    f.put16(A + act::SCALE_X, 2);
    f.put16(A + act::SCALE_Y, 3);
    f.put16(A + act::SCALE, 0x0120);
    f.put16(A + act::DEPTH_BIAS, 7);
    f.put8(A + act::FACING, 1);
    f.put8(A + act::BIT, 6);
    f.put16(A + act::POINTS, life);
    f.put16(A + act::POINTS_MAX, full);
    f.put8(A + act::MOTION, mode);
    // Both request records start as 0xEE bytes, so a field that still reads 0xEEEE shows that no
    // request was built, and an expected 0 must really have been written.
    f.fill(SPARKS, SPARKS + 56, 0xEE);
    f.fill(LINES, LINES + 28, 0xEE);
    st082_runtime(f);
    // The divisor comes in R0 and the dividend in R1; a roll hits when the remainder is 0. With
    // divisor 5 a draw of 10 hits and a draw of 4 misses. Divisor 0 is caught because % by zero is
    // undefined in C++.
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] == 0 ? 0u : c.r[1] % c.r[0]; });
    // Absolute value of R4. The negation is done unsigned, so 0x80000000 gives itself back instead
    // of overflowing a signed integer.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    for (uint32_t a :
         {LINE, SPARK, PIECE, k0::F_060082B4, game::F_0606943C, game::F_0606CCFC, game::F_0606CD04,
          game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, st082::F_060A399E})
        f.stub(a);
    // The 3 returned here is expected again in R6 of the next call, which returns the address of
    // the new object. DestructionObject replaces that second result with 0 for the case without a
    // free record.
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, OBJ);
    f.c.r[4] = A;
}

// Every frame: the second pair held at 9999, the side copied, the actor back home while its life is not
// negative; the destruction starts only on a hit with the life below 0.
TEST(St082StationaryKind, ReactionStep) {
    struct row {
        const char *name;
        uint32_t life, reaction;
        bool home, destroyed;
    };
    // The four rows cover both sides of both conditions. Life 0 still counts as not negative, so a
    // hit there sends the actor home and starts nothing; 0xFFFF is -1, which stops the return home
    // but needs a hit as well to start the destruction.
    const row rows[] = {
        {"unhurt, no hit", 100, 0, true, false},
        {"life 0, hit: not yet", 0, 5, true, false},
        {"below 0, no hit: left where it is", 0xFFFF, 0, false, false},
        {"below 0, hit: destroyed", 0xFFFE, 1, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        actor(f, w.life, 100, 0);
        // The position starts away from home, so the two outcomes differ: the longwords at +216
        // and +224 copied over X and height, or the 0xAAAAAAAA left alone.
        f.put32(A + act::X, 0xAAAAAAAAu);
        f.put32(A + act::HEIGHT, 0xAAAAAAAAu);
        f.put32(A + 216, 0x00123456u);
        f.put32(A + 224, 0x00654321u);
        f.put8(A + act::SIDE, 3);
        f.put8(A + act::REACTION, w.reaction);
        f.run(REACT);
        EXPECT_EQ(f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(f.get16(A + act::STUN_MAX), 9999u);
        EXPECT_EQ(f.get8(A + act::SAVED_SIDE), 3u);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), w.home ? "00123456" : "AAAAAAAA");
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), w.home ? "00654321" : "AAAAAAAA");
        // Counts the unfiltered calls, so a row without destruction must make no call whatever. It
        // also guards the index 0 used below.
        ASSERT_EQ(f.calls.size(), w.destroyed ? 1u : 0u);
        if (w.destroyed) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(st082::F_060A399E));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));  // a tail call
        }
    }
}

// The rolls follow the life ratio r = (life << 8) / maximum: lines one in max(r, 1) each, a spark one in
// max(r, 8); full life rolls nothing.
TEST(St082StationaryKind, DamageEffects) {
    struct row {
        const char *name;
        uint32_t life, full;
        std::vector<uint32_t> draws;
        std::vector<uint32_t> divisors;  // of the rolls
        std::vector<uint32_t> colours;   // one per line
        bool spark;
    };
    // Tracing "20 of 1000": r = 5120 / 1000 = 5. The draw 10 % 5 = 0 gives a line, 11 % 6 = 5 its
    // colour 81 + 5 = 86; 4 % 5 misses the second line; 16 % 8 = 0 gives the spark. Its offsets
    // take 0x25 and 50, and the last draw, 1, is odd and picks action 9. A missed line draws no
    // colour, so the script's length depends on the hits.
    const row rows[] = {
        {"one short of full: 255", 999, 1000, {255, 7, 1, 3}, {255, 6, 255, 255}, {82}, false},
        {"20 of 1000: 5 and 8", 20, 1000, {10, 11, 4, 16, 0x25, 50, 1}, {5, 6, 5, 8, 48}, {86}, true},
        {"life 0 of 100: both lines, a spark 1 in 8",
         0,
         100,
         {7, 2, 9, 0, 3},
         {1, 6, 1, 6, 8},
         {83, 81},
         false},
        {"below 0 without a hit: the effects go on",
         0xFFFB,
         1000,
         {0, 0, 7, 2, 1},
         {1, 6, 1, 6, 8},
         {81, 83},
         false},
        {"full: nothing", 1000, 1000, {}, {}, {}, false},
        {"above full: nothing", 1200, 1000, {}, {}, {}, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        actor(f, w.life, w.full, 2);
        size_t drawn = 0;
        draws(f, w.draws, drawn);
        std::vector<uint32_t> colours, divisors;
        // The colour is read while the call is made, because a second line overwrites the same
        // record.
        f.stub(LINE, [&](sh2_ctx &x) {
            EXPECT_EQ(gt_hex(x.r[4]), gt_hex(LINES));
            colours.push_back(f.get16(LINES + 24));
        });
        // Replaces the remainder stub of actor() to note each divisor. These show the lower limits
        // at work: life 0 gives r = 0, yet the lines divide by 1 and the spark by 8.
        f.stub(k0::F_0601B86C, [&](sh2_ctx &x) {
            divisors.push_back(x.r[0]);
            x.r[0] = x.r[1] % x.r[0];
        });
        f.run(STEP);
        EXPECT_EQ(drawn, w.draws.size());
        EXPECT_EQ(colours, w.colours);
        EXPECT_EQ(divisors, w.divisors);
        // The order is fixed: the lines first, then the sound and the spark, and the common motion
        // step last. That step runs in every row, even where nothing was rolled.
        std::vector<uint32_t> want(w.colours.size(), LINE);
        if (w.spark) want.insert(want.end(), {k0::F_060082B4, SPARK});
        want.push_back(game::F_0606943C);
        EXPECT_EQ(order(f), want);
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
        // A row with draws here has at least one line, so the record is filled; the rows at or
        // above full life must leave it at 0xEE.
        if (!w.draws.empty()) {
            EXPECT_EQ(gt_hex(f.get32(LINES + 0)), "00500000");
            EXPECT_EQ(gt_hex(f.get32(LINES + 4)), "002EE000");  // 3 x 0x6000 above
            EXPECT_EQ(gt_hex(f.get32(LINES + 8)), "00120000");
            EXPECT_EQ(gt_hex(f.get32(LINES + 12)), "00500000");
            EXPECT_EQ(gt_hex(f.get32(LINES + 16)), "002FA000");  // 3 x 0x2000 above
            EXPECT_EQ(gt_hex(f.get32(LINES + 20)), "00120000");
            EXPECT_EQ(f.get16(LINES + 26), 4u);
        } else {
            EXPECT_EQ(f.get16(LINES + 26), 0xEEEEu);
        }
        if (w.spark) {
            EXPECT_EQ(calls_to(f, k0::F_060082B4).at(0).r[4], 30u);
            EXPECT_EQ(gt_hex(calls_to(f, SPARK).at(0).r[4]), gt_hex(SPARKS));
            // The draw 0x25 has low five bits 5, and 5 - 16 = -11. At facing 1 the offset is
            // subtracted: 11 x 2 x 256 = 0x1600 is added to X. The height goes up by 50 x 3 x 256
            // = 0x9600, from 0x00300000 to 0x002F6A00.
            EXPECT_EQ(gt_hex(f.get32(SPARKS + 4)), "00501600");  // W = -11 at facing 1
            EXPECT_EQ(gt_hex(f.get32(SPARKS + 8)), "002F6A00");  // H = 50, 3 units each
            EXPECT_EQ(gt_hex(f.get32(SPARKS + 12)), "00120000");
            EXPECT_EQ(f.get16(SPARKS + 42), 0x120u);
            EXPECT_EQ(f.get8(SPARKS + 52), 9u);
            EXPECT_EQ(f.get8(SPARKS + 54), 0u);
            EXPECT_EQ(f.get16(SPARKS + 50), 0x1850u);
            EXPECT_EQ(f.get8(SPARKS + 55), 1u);
            // One more than the actor's depth bias of 7; the destruction's sparks below take the 7
            // itself.
            EXPECT_EQ(f.get16(SPARKS + 46), 8u);
        } else {
            EXPECT_EQ(f.get16(SPARKS + 50), 0xEEEEu);
        }
    }
}

// The spark's sideways offset turns with the facing; an even last draw gives action 4.
TEST(St082StationaryKind, SparkFacing) {
    struct row {
        const char *name;
        uint32_t facing, w, last;
        const char *x;
        uint32_t action;
    };
    const row rows[] = {
        {"facing 1, W = -11", 1, 0x25, 1, "00501600", 9},
        {"facing 0, W = -11: mirrored", 0, 0x25, 2, "004FEA00", 4},
        {"facing 0, W = 15", 0, 0x1F, 3, "00501E00", 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        actor(f, 20, 1000, 2);
        f.put8(A + act::FACING, w.facing);
        // With r = 5 both line rolls leave 1 and miss, so no colour is drawn; 16 % 8 = 0 then
        // makes the spark. The last three numbers are the sideways offset, the height and the
        // choice of action.
        const std::vector<uint32_t> script = {1, 1, 16, w.w, 50, w.last};
        size_t drawn = 0;
        draws(f, script, drawn);
        f.run(STEP);
        EXPECT_EQ(drawn, script.size());
        EXPECT_EQ(gt_hex(f.get32(SPARKS + 4)), w.x);
        EXPECT_EQ(f.get8(SPARKS + 52), w.action);
        EXPECT_EQ(f.get8(SPARKS + 55), w.facing);
    }
}

// Motion mode 17 (at full life, so no roll first): the removal at the animation's end, three sparks every
// fourth tick of frame 0.
TEST(St082StationaryKind, Destruction) {
    struct row {
        const char *name;
        uint32_t end, frame, timer;
        std::vector<uint32_t> draws;
        std::vector<uint32_t> calls;
    };
    const std::vector<uint32_t> sparks = {k0::F_060082B4, PIECE, PIECE, PIECE};
    // The timer must be a multiple of 4 and the frame 0: ticks 0 and 8 pass, 2 and 3 do not, and
    // neither does 0xFFFF, which is -1. At the animation's end the state goes from 1 to 2 and no
    // spark is made, whatever the timer says.
    const row rows[] = {
        {"the animation's end: removed", 1, 1, 0, {}, {}},
        {"frame 0, tick 0: sparks", 0, 0, 0, {0x25, 50}, sparks},
        {"frame 0, tick 8: sparks", 0, 0, 8, {0x25, 50}, sparks},
        {"frame 0, tick 2: none", 0, 0, 2, {}, {}},
        {"frame 0, tick 3: none", 0, 0, 3, {}, {}},
        {"frame 0, tick -1: none", 0, 0, 0xFFFF, {}, {}},
        {"frame 1, tick 1: none", 0, 1, 1, {}, {}},
        {"frame 2, tick 0: none", 0, 2, 0, {}, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        actor(f, 1000, 1000, 17);
        size_t drawn = 0;
        draws(f, w.draws, drawn);
        f.put8(A + act::ANIM_END, w.end);
        f.put8(A + act::FRAME, w.frame);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put16(A + act::STATE, 1);
        f.run(STEP);
        EXPECT_EQ(drawn, w.draws.size());
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(f.get16(A + act::STATE), w.end ? 2u : 1u);
        if (!w.calls.empty()) {
            // This indexes the unfiltered list, where one of the calls that order() drops comes
            // ahead of the sound.
            EXPECT_EQ(f.calls[1].r[4], 23u);
            for (const call_rec &k : calls_to(f, PIECE)) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(SPARKS));
            EXPECT_EQ(gt_hex(f.get32(SPARKS + 4)), "00501600");
            EXPECT_EQ(gt_hex(f.get32(SPARKS + 8)), "002F6A00");
            EXPECT_EQ(gt_hex(f.get32(SPARKS + 12)), "00120000");
            // The three longwords hold the same value after the run, and the three calls are
            // handed the same record.
            for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(gt_hex(f.get32(SPARKS + o)), "0000C000");
            EXPECT_EQ(f.get16(SPARKS + 42), 0x120u);
            EXPECT_EQ(f.get8(SPARKS + 52), 66u);
            EXPECT_EQ(f.get8(SPARKS + 54), 0u);
            EXPECT_EQ(f.get16(SPARKS + 50), 0x1840u);
            EXPECT_EQ(f.get8(SPARKS + 55), 1u);
            EXPECT_EQ(f.get16(SPARKS + 46), 7u);  // the actor's word as it is
        } else {
            EXPECT_EQ(f.get16(SPARKS + 50), 0xEEEEu);
        }
    }
}

// Frame 1's first tick: the large object, filled field by field, then sound 24 as the tail; without a
// free record neither.
TEST(St082StationaryKind, DestructionObject) {
    for (const bool room : {true, false}) {
        SCOPED_TRACE(room ? "a free record" : "none free");
        guest_fixture f(&st082_module);
        actor(f, 1000, 1000, 17);
        f.random_script({});
        if (!room) f.stub_ret(k0::F_06009478, 0);
        f.fill(OBJ, OBJ + 320, 0xEE);
        // Frame 1 with the timer left at 0 by actor() is the one tick that makes the object.
        f.put8(A + act::FRAME, 1);
        // A shift right by 8 would round -224 down to -1, so this value tells the rounding of a
        // division from that of a shift.
        f.put16(A + act::SCALE, 0xFFF9);  // -7: -224 / 256 truncates to 0
        f.put8(A + 266, 0x11);
        f.run(STEP);
        if (!room) {
            // With no record the routine stops after the failed request: no field is set and no
            // sound is played.
            EXPECT_EQ(order(f), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
            continue;
        }
        const std::vector<uint32_t> want = {k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC,
                                            game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                            game::F_0606CDB8, game::F_0606F434, k0::F_060082B4};
        ASSERT_EQ(order(f), want);
        // The size, 320 bytes, goes to the first call, and its result, 3, is handed on in R6 to
        // the second. The set-up calls then take the object and the blocks inside it at +76, +100,
        // +120 and +196.
        EXPECT_EQ(f.calls[0].r[4], 320u);
        EXPECT_EQ(gt_hex(f.calls[1].r[4]), "000000B0");
        EXPECT_EQ(gt_hex(f.calls[1].r[5]), "00000210");
        EXPECT_EQ(f.calls[1].r[6], 3u);
        EXPECT_EQ(gt_hex(f.calls[1].r[7]), gt_hex(game::F_0607B5EA));
        EXPECT_EQ(gt_hex(f.calls[2].r[4]), gt_hex(OBJ));
        EXPECT_EQ(gt_hex(f.calls[3].r[4]), gt_hex(OBJ + 76));
        EXPECT_EQ(gt_hex(f.calls[4].r[4]), gt_hex(OBJ + 100));
        EXPECT_EQ(gt_hex(f.calls[5].r[4]), gt_hex(OBJ + 120));
        EXPECT_EQ(gt_hex(f.calls[6].r[4]), gt_hex(OBJ + 196));
        EXPECT_EQ(gt_hex(f.calls[7].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[7].r[5]), gt_hex(OBJ));
        EXPECT_EQ(f.calls[8].r[4], 24u);
        EXPECT_EQ(gt_hex(f.calls[8].pr), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(f.get8(OBJ + obj::KIND), 1u);
        EXPECT_EQ(f.get8(OBJ + obj::ANIMATION), 11u);
        EXPECT_EQ(f.get8(OBJ + obj::STEP), 44u);
        EXPECT_EQ(f.get16(OBJ + obj::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(f.get32(OBJ + obj::X)), "00500000");
        EXPECT_EQ(gt_hex(f.get32(OBJ + obj::HEIGHT)), "002F2800");  // 3 x 0x4800 above
        EXPECT_EQ(gt_hex(f.get32(OBJ + obj::DEPTH)), "00120000");
        // The record was filled with 0xEE, so these zeros prove that the routine clears the fields
        // itself and does not count on a cleared record.
        for (uint32_t o : {obj::VX, obj::VHEIGHT, obj::VDEPTH, obj::AX, obj::AHEIGHT})
            EXPECT_EQ(f.get32(OBJ + o), 0u);
        EXPECT_EQ(f.get32(OBJ + obj::ADEPTH), 0u);
        EXPECT_EQ(f.get16(OBJ + obj::LIFE), 64u);
        EXPECT_EQ(f.get8(OBJ + obj::FACING), 1u);
        EXPECT_EQ(f.get16(OBJ + obj::DEPTH_BIAS), 8u);
        EXPECT_EQ(f.get16(OBJ + obj::SCALE), 0xFFF9u);
        EXPECT_EQ(f.get8(OBJ + obj::BIT), 6u);
        EXPECT_EQ(f.get8(OBJ + obj::SAVED_SIDE), 254u);
        EXPECT_EQ(gt_hex(f.get32(OBJ + obj::PARENT)), gt_hex(A));
    }
}

// A positive scale: the object's +156 is scale x 32 / 256.
TEST(St082StationaryKind, DestructionObjectDepthWord) {
    guest_fixture f(&st082_module);
    actor(f, 1000, 1000, 17);
    f.random_script({});
    f.put8(A + act::FRAME, 1);
    f.run(STEP);
    EXPECT_EQ(f.get32(OBJ + obj::ADEPTH), 0x24u);  // 0x120 x 32 / 256
}

// The frame of `n` words (R14 first, then PR and, where the routine saves it, MACL), then the local
// longword below it.
constexpr uint32_t OWN_R14 = 0x0600E000u, OWN_PR = 0x06004440u;
// n leaves out the local longword. For n = 8 with MACL, 8 - 1 - 1 = 6 register words are pushed,
// the first at OWN_R14 and each next one 4 higher; for n = 5 there are 3. n has to match what the
// entered routine pops at its end.
void push_frame(guest_fixture &f, int n, bool macl) {
    const int regs = n - 1 - (macl ? 1 : 0);
    for (int i = 0; i < regs; ++i) f.push_arg(OWN_R14 + 4u * (uint32_t)i);
    f.push_arg(OWN_PR);
    if (macl) f.push_arg(0x0600F000u);
    f.push_arg(0);
}

// The inner entries take what the routine has built in its frame and registers.
TEST(St082StationaryKind, InnerEntries) {
    {
        SCOPED_TRACE("060A3CDC: the divisor from R10, the start depth from R3, the end X by R0");
        guest_fixture f(&st082_module);
        actor(f, 1000, 1000, 2);
        size_t drawn = 0;
        const std::vector<uint32_t> script = {3, 5, 1, 7};
        draws(f, script, drawn);
        std::vector<uint32_t> divisors;
        f.stub(k0::F_0601B86C, [&](sh2_ctx &x) {
            divisors.push_back(x.r[0]);
            x.r[0] = x.r[1] % x.r[0];
        });
        push_frame(f, 8, true);
        f.c.r[14] = A;
        f.c.r[13] = LINES;
        // Full life would roll nothing from the routine's head, but this entry is past that test.
        // The lines divide by the 3 given here, while the spark still divides by the actor's own
        // ratio, (1000 << 8) / 1000 = 256.
        f.c.r[10] = 3;
        f.c.r[3] = 0x00440000u;
        // R0 holds a field offset, normally that of X. With the depth's offset in it the line's
        // end X becomes 0x00120000, the actor's depth, which proves that the register is used.
        f.c.r[0] = act::DEPTH;
        EXPECT_EQ(gt_hex(f.run_raw(0x060A3CDCu)), gt_hex(OWN_PR));
        EXPECT_EQ(divisors, (std::vector<uint32_t>{3, 6, 3, 256}));
        EXPECT_EQ(gt_hex(f.get32(LINES + 8)), "00440000");
        EXPECT_EQ(gt_hex(f.get32(LINES + 12)), "00120000");
        EXPECT_EQ(gt_hex(f.get32(LINES + 20)), "00120000");
        EXPECT_EQ(f.get16(LINES + 24), 86u);
        EXPECT_EQ(order(f), (std::vector<uint32_t>{LINE, game::F_0606943C}));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
    }
    {
        SCOPED_TRACE("060A3A6E: the sparks from the stack halfword and R0");
        guest_fixture f(&st082_module);
        actor(f, 1000, 1000, 17);
        f.random_script({});
        push_frame(f, 5, true);
        // The sideways offset lies in the upper halfword of the local longword that push_frame()
        // put at the stack's top.
        f.put16(f.c.r[15], 0xFFF5);  // W = -11
        f.c.r[14] = A;
        f.c.r[13] = SPARKS;
        f.c.r[12] = 0;
        f.c.r[0] = 60;
        EXPECT_EQ(gt_hex(f.run_raw(0x060A3A6Eu)), gt_hex(OWN_PR));
        EXPECT_EQ(gt_hex(f.get32(SPARKS + 4)), "00501600");
        EXPECT_EQ(gt_hex(f.get32(SPARKS + 8)), "002F4C00");  // H = 60, 3 units each
        EXPECT_EQ(f.get8(SPARKS + 52), 66u);
        // No sound in the list, as this entry lies after that call.
        EXPECT_EQ(order(f), (std::vector<uint32_t>{PIECE, PIECE, PIECE}));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
    }
    {
        SCOPED_TRACE("060A3B30: the object's fields from R3 and R13, then sound 24");
        guest_fixture f(&st082_module);
        actor(f, 1000, 1000, 17);
        f.random_script({});
        f.fill(OBJ, OBJ + 320, 0xEE);
        push_frame(f, 5, true);
        f.c.r[14] = A;
        f.c.r[13] = OBJ;
        f.c.r[12] = 0;
        // 12 instead of the usual 11, to show that the animation number comes from the register.
        // The kind was to be stored before this entry, so its byte stays 0xEE.
        f.c.r[3] = 12;
        EXPECT_EQ(gt_hex(f.run_raw(0x060A3B30u)), gt_hex(OWN_PR));
        EXPECT_EQ(f.get8(OBJ + obj::ANIMATION), 12u);
        EXPECT_EQ(f.get8(OBJ + obj::STEP), 44u);
        EXPECT_EQ(f.get8(OBJ + obj::KIND), 0xEEu);
        EXPECT_EQ(gt_hex(f.get32(OBJ + obj::PARENT)), gt_hex(A));
        EXPECT_EQ(order(f), (std::vector<uint32_t>{game::F_0606F434, k0::F_060082B4}));
        // The frame is popped before the jump to the sound, so that call already sees the caller's
        // PR.
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(OWN_PR)) << "a tail call";
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
    }
}

}  // namespace
