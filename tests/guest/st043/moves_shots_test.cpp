// The characters' five-way and straight shots, and the end of the twin-shot step's motion facing
// toward smaller X.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/st043/st043.h"
#include "st043_rig.h"

namespace {

// Drives the five-way shot, the straight shot and the end of the twin-shot step, and checks the
// shot record, the flash request and the calls made. A shot_run supplies the actor, a block at P
// that the allocation stub hands out, and a sine and cosine chosen by the test, so expected
// positions can be worked out by hand. Whole ticks go through tick; the inner-entry tests push the
// saved registers themselves and use run_raw. Distinct fillers, 0xEE in the shot and 0xCC in the
// request, tell untouched fields from written zeros.
constexpr uint32_t A = 0x060C6000u;  // the character
constexpr uint32_t P = 0x060C7000u;  // the shot's records
constexpr uint32_t X0 = 0x01000000u, H0 = 0x00800000u, D0 = 0x00100000u;

// Several stubs capture this and read its members when called. A test can therefore change sine or
// cosine after construction, but the object must stay in place.
struct shot_run {
    guest_fixture f{&st043_module};
    int16_t sine = 0x100, cosine = 0x200;  // what the kernel's table gives, whatever the angle
    std::vector<uint32_t> flashes;         // the spawn request's X at each flash
    explicit shot_run(uint8_t facing = 0) {
        f.fill(A, A + 440, 0);
        f.fill(P, P + 384, 0xEE);
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xCC);
        f.put8(A + act::FACING, facing);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::DEPTH, D0);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 5);
        // This value and the saved side are different and non-zero, so the checks on the shot can
        // tell a copy from a clear or a swap.
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 4);
        st043_runtime(f);
        // Gives the absolute value of R4. Subtracting from an unsigned zero keeps the most
        // negative input defined: 0x80000000 gives itself.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Widened through int32_t so that a negative sine reaches R0 sign-extended, as -0x100
        // becomes 0xFFFFFF00.
        f.stub(k0::F_06009764, [this](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)sine; });
        f.stub(k0::F_06009772, [this](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)cosine; });
        f.stub(k0::F_060082B4);
        // Keeps the X of each flash for the whole run, so its size also counts shots over many
        // ticks.
        f.stub(game::F_06077FFC, [this](sh2_ctx &) { flashes.push_back(f.get32(game::SPAWN_REQUEST + 4)); });
        // The 3 returned here has to turn up again as R6 of the allocation call.
        f.stub_ret(k0::F_060094F4, 3);
        // Stands for a successful allocation. Tests replace it with 0 to play the case where no
        // records are free.
        f.stub_ret(k0::F_06009478, P);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, game::F_0606AA00, game::F_0606AA36})
            f.stub(a);
    }
    // Empties the call log but not flashes. MODE_TIMER is left alone too, because it is the fan's
    // counter and has to carry over between ticks.
    void tick(uint32_t addr, uint8_t frame, int16_t timer) {
        f.calls.clear();
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        f.c.r[4] = A;
        f.run(addr);
    }
    // Takes R4 from the sine calls, one for each shot. The log covers the latest tick, so a test
    // has to gather the angles before it ticks again.
    std::vector<uint32_t> angles() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : calls_to(f, k0::F_06009764)) v.push_back(r.r[4]);
        return v;
    }
};

// Shots fall on even ticks below 20, so ticks 0 to 18 give ten shots, two rounds of five. The
// angle is 416 - 64 x counter, and facing 1 uses 1024 minus that: counter 1 gives 352 or 672.
TEST(St043FiveWay, FanOverTheEvenTicksOfFrameTwo) {
    struct row {
        const char *name;
        uint8_t facing;
        std::vector<uint32_t> angles;
    };
    const row rows[] = {
        {"facing 0", 0, {416, 352, 288, 224, 160, 416, 352, 288, 224, 160}},
        {"facing 1", 1, {608, 672, 736, 800, 864, 608, 672, 736, 800, 864}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shot_run r(w.facing);
        std::vector<uint32_t> seen;
        for (int16_t t = 0; t < 24; ++t) {
            r.tick(0x0609B5E8, 2, t);
            for (uint32_t a : r.angles()) seen.push_back(a);
        }
        for (int16_t t = 0; t < 4; ++t) r.tick(0x0609B5E8, 1, t);  // other frames fire nothing
        for (uint32_t a : r.angles()) seen.push_back(a);
        EXPECT_EQ(seen, w.angles);
        // Flashes from the four ticks on frame 1 would be counted here as well.
        EXPECT_EQ(r.flashes.size(), 10u);
        // Ten steps of a counter that goes round in fives bring it back to 0.
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 0u);
    }
}

// The counter is read as a signed word and has 1 added before a signed remainder by 5. From 7 it
// becomes 8 and leaves 3; from -3 it becomes -2 and keeps its sign. The angle takes the raw value:
// 416 - 64 x 7 is -32.
TEST(St043FiveWay, CounterOutsideItsRange) {
    struct row {
        const char *name;
        uint16_t counter;
        uint32_t angle;
        uint16_t next;
    };
    const row rows[] = {
        {"-3: angle 608, then -2", 0xFFFD, 608, 0xFFFE},
        {"7: angle -32, then 3", 7, 0xFFFFFFE0u, 3},
        {"-1: then 0", 0xFFFF, 480, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shot_run r;
        r.f.put16(A + act::MODE_TIMER, w.counter);
        r.tick(0x0609B5E8, 2, 0);
        EXPECT_EQ(r.angles(), std::vector<uint32_t>{w.angle});
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), w.next);
    }
}

TEST(St043FiveWay, ShotAndFlashFields) {
    struct row {
        const char *name;
        uint8_t facing;
        int16_t sine, cosine, scale_x;
        uint32_t x, vx, vh;
    };
    // The sine term does not turn with the facing, so its own sign decides the direction. X speed
    // is 32 times the sine's magnitude and height speed is -32 times the cosine: 0x3000 gives
    // -0x60000.
    const row rows[] = {
        // X = X0 - dir x 0x100 x 0x2800 + ((h x s) / 256) x 64
        {"facing 0, negative sine", 0, -0x100, 0x3000, 0x100, X0 + 0x280000 - 0x4000, 0x2000, 0xFFFA0000u},
        {"facing 1, positive sine", 1, 0x100, 0x3000, 0x100, X0 - 0x280000 + 0x4000, 0x2000, 0xFFFA0000u},
        // (0xFF x -1) / 256 truncates to 0, not -1
        {"the division truncates toward zero", 0, -1, 0, 0xFF, X0 + 0xFF * 0x2800, 32, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shot_run r(w.facing);
        r.sine = w.sine;
        r.cosine = w.cosine;
        r.f.put16(A + act::SCALE_X, (uint16_t)w.scale_x);
        // A plain right shift would give -2, so this fixes the halving as one that rounds toward
        // zero.
        r.f.put16(A + act::SCALE, 0xFFFD);  // -3: halved to -1
        r.tick(0x0609B5E8, 2, 4);
        const auto allocs = calls_to(r.f, k0::F_06009478);
        ASSERT_EQ(allocs.size(), 1u);
        EXPECT_EQ(allocs[0].r[4], 0xB0u);
        EXPECT_EQ(allocs[0].r[5], 0x210u);
        EXPECT_EQ(allocs[0].r[6], 3u);
        EXPECT_EQ(gt_hex(allocs[0].r[7]), gt_hex(game::F_0607B5EA));
        for (uint32_t fn :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8})
            EXPECT_EQ(calls_to(r.f, fn).size(), 1u) << gt_hex(fn);
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606CDB8)[0].r[4]), gt_hex(P + 196));
        EXPECT_EQ(r.f.get8(P + act::KIND), 1);
        EXPECT_EQ(r.f.get8(P + act::ACTION), 11);
        EXPECT_EQ(r.f.get8(P + act::MOTION), 4);
        EXPECT_EQ(r.f.get16(P + act::COLOUR), 0x1840);
        EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), gt_hex(w.x));
        // With 0x3000 this is 0xC0000, so the shot starts at 0x00800000 - 0x440000 - 0xC0000, or
        // 0x00300000.
        const uint32_t ch = (uint32_t)(((int32_t)w.cosine * 0x100) / 256) * 64;
        EXPECT_EQ(gt_hex(r.f.get32(P + act::HEIGHT)), gt_hex(H0 - 0x440000 - ch));
        EXPECT_EQ(gt_hex(r.f.get32(P + act::DEPTH)), gt_hex(D0));
        EXPECT_EQ(gt_hex(r.f.get32(P + act::VX)), gt_hex(w.vx)) << "never negative";
        EXPECT_EQ(gt_hex(r.f.get32(P + act::VHEIGHT)), gt_hex(w.vh));
        for (uint32_t off : {act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
            EXPECT_EQ(r.f.get32(P + off), 0u);
        EXPECT_EQ(r.f.get8(P + act::FACING), w.facing);
        // One more than the character's bias of 5, and the flash gets the same value.
        EXPECT_EQ(r.f.get16(P + act::DEPTH_BIAS), 6);
        EXPECT_EQ(r.f.get16(P + act::SCALE), 0xFFFF);
        EXPECT_EQ(r.f.get16(P + 182), 16);
        EXPECT_EQ(r.f.get8(P + act::BIT), 3);
        EXPECT_EQ(r.f.get8(P + act::SAVED_SIDE), 4);
        // The five-way shot records the character here; the straight shot leaves this word alone.
        EXPECT_EQ(gt_hex(r.f.get32(P + 8)), gt_hex(A));
        EXPECT_EQ(calls_to(r.f, k0::F_060082B4).at(0).r[4], 22u);
        // The flash at the shot.
        const uint32_t s = game::SPAWN_REQUEST;
        ASSERT_EQ(r.flashes.size(), 1u);
        // Compared with the X captured in the stub, which shows that the request was filled before
        // the flash was called.
        EXPECT_EQ(gt_hex(r.flashes[0]), gt_hex(w.x));
        EXPECT_EQ(r.f.get32(s + 8), r.f.get32(P + act::HEIGHT));
        EXPECT_EQ(r.f.get32(s + 12), D0);
        for (uint32_t off : {16u, 20u, 24u, 28u, 32u, 36u}) EXPECT_EQ(r.f.get32(s + off), 0u);
        EXPECT_EQ(r.f.get16(s + 42), 0xFFFF);
        EXPECT_EQ(r.f.get8(s + 52), 16);
        EXPECT_EQ(r.f.get8(s + 54), 0);
        EXPECT_EQ(r.f.get16(s + 50), 0x1840);
        EXPECT_EQ(r.f.get8(s + 55), w.facing);
        EXPECT_EQ(r.f.get16(s + 46), 6);
        EXPECT_EQ(r.f.get32(s + 0), 0xCCCCCCCCu) << "+0 keeps the last writer's value";
        EXPECT_EQ(r.f.get16(s + 44), 0xCCCC);
    }
}

TEST(St043FiveWay, NoRecordsAndTheEnd) {
    {
        SCOPED_TRACE("no free records: no flash, no sound, the counter still advances");
        shot_run r;
        r.f.stub_ret(k0::F_06009478, 0);
        // Starts at the last value of the round, so a failed allocation still has to take the
        // counter from 4 to 0.
        r.f.put16(A + act::MODE_TIMER, 4);
        r.tick(0x0609B5E8, 2, 0);
        EXPECT_TRUE(r.flashes.empty());
        EXPECT_TRUE(calls_to(r.f, k0::F_060082B4).empty());
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 0);
        // With no record handed out, the block at P must keep its filler.
        EXPECT_EQ(r.f.get8(P + act::KIND), 0xEE);
    }
    {
        SCOPED_TRACE("ended on a firing tick: fires, then stands");
        shot_run r;
        r.f.put8(A + act::ANIM_END, 1);
        r.tick(0x0609B5E8, 2, 2);
        EXPECT_EQ(r.flashes.size(), 1u);
        ASSERT_FALSE(r.f.calls.empty());
        // Being the last call shows that the end comes after the shot and its flash.
        EXPECT_EQ(gt_hex(r.f.calls.back().addr), gt_hex(game::F_0606AA00));
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
    }
    {
        SCOPED_TRACE("timer -2: below 20 as a signed word, an even tick of frame 2 that fires");
        shot_run r;
        r.tick(0x0609B5E8, 2, -2);
        EXPECT_EQ(r.flashes.size(), 1u);
    }
    {
        SCOPED_TRACE("timer 20: nothing but the end test");
        shot_run r;
        r.f.put8(A + act::ANIM_END, 1);
        r.tick(0x0609B5E8, 2, 20);
        // One call in total also rules out the angle lookups and the allocation on this tick.
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(game::F_0606AA00));
    }
}

// The end test does not depend on the shot: it runs on other frames, on later ticks and after a
// failed allocation. This move ends through F_0606AA36, where the five-way shot uses F_0606AA00.
TEST(St043StraightShot, FiresAtTheStartOfFrameFour) {
    struct row {
        const char *name;
        uint8_t frame, facing, end;
        int16_t timer;
        uint32_t alloc;
        bool shot;
    };
    const row rows[] = {
        {"frame 4, timer 0, facing 0", 4, 0, 0, 0, P, true},
        {"frame 4, timer 0, facing 1, ended", 4, 1, 1, 0, P, true},
        {"frame 4, timer 1", 4, 0, 0, 1, P, false},
        {"frame 3, timer 0, ended", 3, 0, 1, 0, P, false},
        {"no free records, ended", 4, 0, 1, 0, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shot_run r(w.facing);
        r.f.stub_ret(k0::F_06009478, w.alloc);
        r.f.put8(A + act::ANIM_END, w.end);
        // Differs from SCALE_X, which stays 0x100, so the X offset below shows that this move
        // scales by SCALE.
        r.f.put16(A + act::SCALE, 0x180);
        r.f.put32(P + 8, 0x12345678);
        r.tick(0x0609BABC, w.frame, w.timer);
        const auto allocs = calls_to(r.f, k0::F_06009478);
        // The failed row also expects one allocation, since the attempt is made before the result
        // is known.
        EXPECT_EQ(allocs.size(), w.frame == 4 && w.timer == 0 ? 1u : 0u);
        if (!allocs.empty()) {
            EXPECT_EQ(gt_hex(allocs[0].r[7]), gt_hex(0x0607BC38));
        }
        EXPECT_EQ(calls_to(r.f, game::F_0606AA36).size(), w.end ? 1u : 0u);
        if (w.end) {
            EXPECT_EQ(gt_hex(r.f.calls.back().addr), gt_hex(game::F_0606AA36));
        }
        if (!w.shot) {
            // Covers both ways of not firing: no attempt at all, and an attempt that returned 0.
            EXPECT_EQ(r.f.get8(P + act::KIND), 0xEE);
            continue;
        }
        const uint32_t dir = 2u * w.facing - 1u;
        EXPECT_EQ(r.f.get8(P + act::KIND), 0);
        EXPECT_EQ(r.f.get8(P + act::ACTION), 66);
        EXPECT_EQ(r.f.get8(P + act::MOTION), 0);
        EXPECT_EQ(r.f.get16(P + act::COLOUR), 0x1850);
        // At facing 0 dir is -1, so the shot starts at X0 + 0x180 x 0x3800, which is X0 +
        // 0x540000.
        EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), gt_hex(X0 - dir * 0x180 * 0x3800));
        EXPECT_EQ(gt_hex(r.f.get32(P + act::HEIGHT)), gt_hex(H0));
        EXPECT_EQ(gt_hex(r.f.get32(P + act::DEPTH)), gt_hex(D0));
        // Positive for both facings; the direction is kept in the shot's own FACING.
        EXPECT_EQ(gt_hex(r.f.get32(P + act::VX)), gt_hex(0x80000));
        EXPECT_EQ(r.f.get8(P + act::FRAME_LEN), 3);
        EXPECT_EQ(r.f.get16(P + 182), 64);
        // Twice the character's 0x180, where the five-way shot halves the scale.
        EXPECT_EQ(r.f.get16(P + act::SCALE), 0x300);
        for (uint32_t off : {act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
            EXPECT_EQ(r.f.get32(P + off), 0u);
        EXPECT_EQ(r.f.get8(P + act::FACING), w.facing);
        EXPECT_EQ(r.f.get16(P + act::DEPTH_BIAS), 5);
        EXPECT_EQ(r.f.get8(P + act::BIT), 3);
        EXPECT_EQ(r.f.get8(P + act::SAVED_SIDE), 4);
        EXPECT_EQ(gt_hex(r.f.get32(P + 8)), gt_hex(0x12345678))
            << "the owner word stays as the clearing left it";
        const auto stats = calls_to(r.f, game::F_0606F434);
        ASSERT_EQ(stats.size(), 1u);
        EXPECT_EQ(gt_hex(stats[0].r[5]), gt_hex(P));
    }
}

// Entered inside the five-way shot under its frame (R14, R13, R12, R11, PR, MACL pushed), the actor in
// R13, the shot in R14 and its sine and cosine in R11 and R12: each entry does its own part of the shot
// and all that follows, and nothing before it.
TEST(St043FiveWay, InnerEntries) {
    constexpr uint32_t NONE = 0xEEEEEEEEu, BLANK = 0xCCCCCCCCu;
    struct row {
        uint32_t entry;
        // The flags follow the order of the code. Going down the rows, more of the leading steps
        // are skipped and keep their filler, until the last entry does the end alone.
        bool alloc, colour, x, height, vx, zeros, order, sound, flash, scale;
    };
    const row rows[] = {
        {0x0609B63A, true, true, true, true, true, true, true, true, true, true},
        {0x0609B6A8, false, true, true, true, true, true, true, true, true, true},
        {0x0609B704, false, false, false, true, true, true, true, true, true, true},
        {0x0609B744, false, false, false, false, false, true, true, true, true, true},
        {0x0609B7B2, false, false, false, false, false, false, true, true, true, true},
        {0x0609B7E2, false, false, false, false, false, false, false, false, true, true},
        {0x0609B80E, false, false, false, false, false, false, false, false, false, true},
        {0x0609B858, false, false, false, false, false, false, false, false, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        shot_run r(1);
        r.sine = 0x100;
        r.cosine = 0x200;
        r.f.put8(A + act::FRAME, 2);
        r.f.put16(A + act::MODE_TIMER, 1);
        // Set so that all eight entries reach the end call, which shows that each ran through to
        // the exit.
        r.f.put8(A + act::ANIM_END, 1);
        r.f.calls.clear();
        const uint32_t sp = r.f.c.r[15];
        // Six words for this move's larger frame. The exit has to restore them in reverse, which
        // the checks on R15, R13 and R11 confirm.
        for (uint32_t v : {0x14u, 0x13u, 0x12u, 0x11u, 0x0609D300u, 0x77u}) r.f.push_arg(v);
        r.f.c.r[13] = A;
        r.f.c.r[14] = P;
        // Entries past the table lookup need sine and cosine ready in registers. They match what
        // the stubs return, so one set of expected numbers serves all the rows.
        r.f.c.r[11] = 0x100;
        r.f.c.r[12] = 0x200;
        r.f.c.r[4] = 0;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.f.c.r[15], sp);
        EXPECT_EQ(r.f.c.r[13], 0x13u);
        EXPECT_EQ(r.f.c.r[11], 0x11u);
        EXPECT_EQ(calls_to(r.f, k0::F_06009478).size(), w.alloc ? 1u : 0u);
        if (w.alloc) {
            // Counter 1 at facing 1: 1024 - (416 - 64).
            EXPECT_EQ(r.angles(), std::vector<uint32_t>{1024 - 352});
        }
        EXPECT_EQ(r.f.get16(P + act::COLOUR), w.colour ? 0x1840u : 0xEEEEu);
        EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), gt_hex(w.x ? X0 - 0x280000 + 0x4000 : NONE));
        EXPECT_EQ(gt_hex(r.f.get32(P + act::HEIGHT)), gt_hex(w.height ? H0 - 0x440000 - 0x8000 : NONE));
        EXPECT_EQ(gt_hex(r.f.get32(P + act::VX)), gt_hex(w.vx ? 0x2000 : NONE));
        EXPECT_EQ(gt_hex(r.f.get32(P + act::AX)), gt_hex(w.zeros ? 0 : NONE));
        EXPECT_EQ(r.f.get16(P + act::DEPTH_BIAS), w.order ? 6u : 0xEEEEu);
        EXPECT_EQ(calls_to(r.f, k0::F_060082B4).size(), w.sound ? 1u : 0u);
        // The flash takes its height from the shot record. An entry past the height step therefore
        // copies the 0xEE filler, and one past the flash position leaves the 0xCC filler.
        EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 8)),
                  gt_hex(w.flash ? (w.height ? H0 - 0x440000 - 0x8000 : NONE) : BLANK));
        EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 42), w.scale ? 0x80u : 0xCCCCu);
        // Goes with the scale flag: the entry that skips the flash position still makes the flash,
        // and the last entry makes none.
        EXPECT_EQ(r.flashes.size(), w.scale ? 1u : 0u);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), w.scale ? 2u : 1u) << "the counter";
        EXPECT_EQ(calls_to(r.f, game::F_0606AA00).size(), 1u) << "the end";
    }
}

// Entered inside the straight shot under its frame (R14, R13, PR, MACL pushed), the actor in R13 and
// the shot in R14.
TEST(St043StraightShot, InnerEntries) {
    constexpr uint32_t NONE = 0xEEEEEEEEu;
    struct row {
        uint32_t entry;
        bool fields, speed;
    };
    // The three entries come before the action and position, before the speeds, and before the
    // facing and depth bias. The last part, the F_0606F434 call and the end are common to all of
    // them.
    const row rows[] = {
        {0x0609BB1C, true, true},
        {0x0609BB5A, false, true},
        {0x0609BB8A, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        shot_run r(1);
        r.f.put8(A + act::ANIM_END, 1);
        r.f.calls.clear();
        const uint32_t sp = r.f.c.r[15];
        // This move saves four words, not six, so the stack must be laid out to match or the exit
        // returns through the wrong word.
        for (uint32_t v : {0x14u, 0x13u, 0x0609D300u, 0x77u}) r.f.push_arg(v);
        r.f.c.r[13] = A;
        r.f.c.r[14] = P;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.f.c.r[15], sp);
        // These entries lie past the frame test and the allocation, so the shot comes from R14
        // alone.
        EXPECT_TRUE(calls_to(r.f, k0::F_06009478).empty());
        EXPECT_EQ(r.f.get8(P + act::ACTION), w.fields ? 66u : 0xEEu);
        EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), gt_hex(w.fields ? X0 - 0x100 * 0x3800 : NONE));
        EXPECT_EQ(gt_hex(r.f.get32(P + act::VX)), gt_hex(w.speed ? 0x80000 : NONE));
        EXPECT_EQ(gt_hex(r.f.get32(P + act::VHEIGHT)), gt_hex(w.speed ? 0 : NONE));
        EXPECT_EQ(r.f.get8(P + act::FACING), 1);
        EXPECT_EQ(r.f.get16(P + act::DEPTH_BIAS), 5);
        const auto stats = calls_to(r.f, game::F_0606F434);
        ASSERT_EQ(stats.size(), 1u);
        EXPECT_EQ(gt_hex(stats[0].r[5]), gt_hex(P));
        EXPECT_EQ(calls_to(r.f, game::F_0606AA36).size(), 1u) << "the end";
    }
}

// The twin-shot step's end for facing 1, under its frame (R14, R13, PR, MACL pushed).
TEST(St043TwinShotEnd, NewXSpeedAndEnd) {
    for (uint8_t end : {0, 1}) {
        SCOPED_TRACE(end);
        shot_run r(1);
        r.f.put32(A + act::VX, 0x30000);
        r.f.put32(A + act::AX, 0xFFFF0000u);
        r.f.put8(A + act::ANIM_END, end);
        r.f.put8(A + act::RERUN, 0);
        r.f.put8(A + act::CHECKS, 0);
        const uint32_t sp = r.f.c.r[15];
        for (uint32_t v : {0x14u, 0x13u, 0x0609D300u, 0x77u}) r.f.push_arg(v);
        // The entry expects the new X already worked out in R2 and the field's offset in R0, and
        // what is left for it is the store.
        r.f.c.r[0] = act::X;
        r.f.c.r[2] = X0 - 0x30000;
        r.f.c.r[14] = A;
        r.f.c.r[4] = 0;
        const uint32_t next = r.f.run_raw(0x0609B4C0);
        // The exit has to return through the PR word pushed above.
        EXPECT_EQ(gt_hex(next), gt_hex(0x0609D300u));
        EXPECT_EQ(r.f.c.r[15], sp);
        EXPECT_EQ(r.f.c.r[14], 0x14u);
        EXPECT_EQ(r.f.c.r[13], 0x13u);
        EXPECT_EQ(r.f.c.macl, 0x77u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(X0 - 0x30000));
        // The acceleration of -0x10000 is added once, after X was settled, so it changes the speed
        // and not this tick's position.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(0x20000));
        EXPECT_EQ(calls_to(r.f, game::F_0606AA00).size(), end ? 1u : 0u);
        // With the end routine stubbed, RERUN and CHECKS can only have been set by the move
        // itself, and they must stay 0 while the animation runs.
        EXPECT_EQ(r.f.get8(A + act::RERUN), end ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), end ? 7u : 0u);
    }
}

}  // namespace
