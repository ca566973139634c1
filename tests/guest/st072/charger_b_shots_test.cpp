// The charger kind's releases (the burst of modes 29 and 30, mode 30's projectile) and its projectile
// modes 31, 32 and 33.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "charger_b_rig.h"

namespace {

using namespace charger;

// The request fields an effect spawn sees.
struct request {
    // The numbered members are named after their byte offsets in the request. The three keep
    // members are words that the routines must not write: the tests fill the block with 0xAB first
    // and expect that pattern back.
    uint32_t x, y, z, v16, v20, v24, v28, v32, v36, keep0, keep40, keep48;
    uint16_t scale, bias, colour;
    uint8_t action, flag, facing;
};
// The values are copied by position, so their order must follow the members of the struct. A copy
// is needed because a burst reuses the one request block, and by the end of the run just the last
// effect's values would be left in it.
request read_request(const guest_fixture &f) {
    return {f.get32(REQ + 4),
            f.get32(REQ + 8),
            f.get32(REQ + 12),
            f.get32(REQ + 16),
            f.get32(REQ + 20),
            f.get32(REQ + 24),
            f.get32(REQ + 28),
            f.get32(REQ + 32),
            f.get32(REQ + 36),
            f.get32(REQ + 0),
            f.get16(REQ + 40),
            f.get16(REQ + 48),
            (uint16_t)f.get16(REQ + 42),
            (uint16_t)f.get16(REQ + 46),
            (uint16_t)f.get16(REQ + 50),
            (uint8_t)f.get8(REQ + 52),
            (uint8_t)f.get8(REQ + 54),
            (uint8_t)f.get8(REQ + 55)};
}

// The spawn stub replaces the plain one set by the base class. It copies the request at the moment
// of the call, then returns 0 and spoils R4. Because the stub holds a pointer to this rig, the rig
// must stay in place while it is used. Frame 1 with timer 0 is the moment of mode 30's burst;
// tests of other moments overwrite these two.
struct release_rig : charger_rig {
    std::vector<request> spawned;
    release_rig() : charger_rig({st072::F_0609DF96}) {
        f.fill(REQ, REQ + 56, 0xAB);
        f.stub(game::F_06077FFC, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            spawned.push_back(read_request(f));
            c.r[0] = 0;
            c.r[4] = 0xDEADBEEFu;
        });
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00500000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::DEPTH_BIAS, 10);
        f.put8(A + act::FRAME, 1);
        f.put16(A + act::FRAME_TIMER, 0);
    }
    // The frame of a release pushed (its saved words canaries), the counter below it.
    void push_frame(uint32_t counter) {
        // R14 goes in first and the counter last, so the counter is the word that R15 points at
        // when the run starts. The saved registers get distinct canaries, which lets a test see
        // that one came back from its own slot.
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u}) f.push_arg(GT_CANARY + v);
        f.push_arg(SH2_SENTINEL_PR);
        f.push_arg(0x4D41434Cu);  // MACL
        f.push_arg(counter);
    }
    // These are the values the loop expects to find ready when a test enters it half-way. R9, R10
    // and R11 match the arithmetic in expect_effects: the mask 255, the divisor 384 and the offset
    // -192.
    void loop_registers() {
        f.c.r[14] = A;
        f.c.r[13] = f.c.r[4] = REQ;
        f.c.r[8] = game::F_06077FFC;
        f.c.r[9] = 255;
        f.c.r[10] = 384;
        f.c.r[11] = 0xFFFFFF40u;
        f.c.r[12] = k0::F_06012336;
    }
};

// The values show that the remainder is unsigned: 0xFFFFFFFF mod 384 is 255, where a signed
// reading would give -1. The entries 383 and 384 lie on both sides of the wrap and give 191 and
// -192 after the offset.
constexpr uint32_t R1[6] = {0xFFFFFFFFu, 0, 383, 384, 191, 0x80000000u};
// Just the low eight bits count, so 0x1FF acts as 255 and 0xFFFFFF01 as 1.
constexpr uint32_t R2[6] = {0x1FF, 0, 0x80, 0xFFFFFF01u, 1, 0xFE};

// The six effects of a burst, with the actor's scale 0x100.
void expect_effects(const std::vector<request> &v, size_t first, size_t n, int from = 0) {
    // The total is checked before any indexing, so a burst that is too short ends the helper here
    // instead of reading past the vector.
    ASSERT_EQ(v.size(), first + n);
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE("effect " + std::to_string(i));
        const request &r = v[first + i];
        const int k = from + (int)i;
        // The first pair of draws gives (255 - 192) x 0x100 = 0x3F00 here and -(255 x 0x100) =
        // -0xFF00 for the next field. The unsigned arithmetic wraps just as the 32-bit registers
        // do.
        EXPECT_EQ(r.v16, (R1[k] % 384u - 192u) * 0x100u);
        EXPECT_EQ(r.v20, 0u - (R2[k] & 255u) * 0x100u);
        EXPECT_EQ(r.v32, 0x1000u);
        EXPECT_EQ(r.bias, 11u);
        EXPECT_EQ(r.action, 22u);
        EXPECT_EQ(r.flag, 1u);
    }
}

// The burst is one flash followed by six effects, and it takes two draws per effect, the sideways
// one before the upward one. The script must alternate R1 and R2 in that order.
TEST(St072ChargerBRelease, Mode30Burst) {
    release_rig g;
    g.f.random_script({R1[0], R2[0], R1[1], R2[1], R1[2], R2[2], R1[3], R2[3], R1[4], R2[4], R1[5], R2[5]});
    g.run(st072::F_0609E214);
    EXPECT_EQ(g.f.draws(), 12);
    ASSERT_FALSE(g.spawned.empty());
    const request &fl = g.spawned[0];
    // With scale 0x100 the offsets are 62 and 70 whole units of 0x10000, giving 0x3E0000 in front
    // and 0x460000 up. Up is a subtraction because heights shrink upwards.
    EXPECT_EQ(fl.x, 0x01000000u + 0x3E0000u);  // facing 0: in front is +X
    EXPECT_EQ(fl.y, 0x00500000u - 0x460000u);
    EXPECT_EQ(fl.z, 0x00300000u);
    for (uint32_t v : {fl.v16, fl.v20, fl.v24, fl.v28, fl.v32, fl.v36}) EXPECT_EQ(v, 0u);
    EXPECT_EQ(fl.scale, 0x100u);
    EXPECT_EQ(fl.bias, 9u);
    EXPECT_EQ(fl.colour, 0x1840u);
    EXPECT_EQ(fl.action, 17u);
    EXPECT_EQ(fl.flag, 0u);
    EXPECT_EQ(fl.facing, 0u);
    EXPECT_EQ(fl.keep0, 0xABABABABu);
    EXPECT_EQ(fl.keep40, 0xABABu);
    EXPECT_EQ(fl.keep48, 0xABABu);
    expect_effects(g.spawned, 1, 6);
    // The effects reuse the block that the flash filled, so they start at the same X without
    // writing it again.
    for (const request &r : g.spawned) EXPECT_EQ(r.x, fl.x);
    const uint32_t FX = game::F_06077FFC;
    // The same three return points come twice: the loop body holds three spawns and runs two
    // passes for the six effects.
    EXPECT_EQ(g.called(), (calls{{FX, 0x0609E31A},
                                 {FX, 0x0609E370},
                                 {FX, 0x0609E3B0},
                                 {FX, 0x0609E3F0},
                                 {FX, 0x0609E370},
                                 {FX, 0x0609E3B0},
                                 {FX, 0x0609E3F0},
                                 {k0::F_060082B4, 0x0609E400}}));
    EXPECT_EQ(g.f.calls.back().r[4], 40u);
}

// The scale is a signed halfword, and this test fails if it is read as 65280. Facing 1 turns the X
// offset negative and the scale of -256 turns it back, so X still grows by 0x3E0000, while the
// upward offset becomes a downward one. The first effect's sideways value is (5 - 192) x -256 =
// 0xBB00.
TEST(St072ChargerBRelease, Mode30BurstFacingOneNegativeScale) {
    release_rig g;
    g.f.put8(A + act::FACING, 1);
    g.f.put16(A + act::SCALE, 0xFF00);  // -1.0
    g.f.random_script({5, 3, 5, 3, 5, 3, 5, 3, 5, 3, 5, 3});
    g.run(st072::F_0609E214);
    ASSERT_EQ(g.spawned.size(), 7u);
    EXPECT_EQ(g.spawned[0].x, 0x01000000u + 0x3E0000u);  // d = 1, s = -256: behind the facing
    EXPECT_EQ(g.spawned[0].y, 0x00500000u + 0x460000u);
    EXPECT_EQ(g.spawned[0].scale, 0xFF00u);
    EXPECT_EQ(g.spawned[0].facing, 1u);
    EXPECT_EQ(g.spawned[1].v16, (5u - 192u) * 0xFFFFFF00u);
    EXPECT_EQ(g.spawned[1].v32, 0xFFFFF000u);
}

// The run starts after the point where the position is written, so the marks 0x11 and 0x22 must
// come through to the flash. The six effects follow the same arithmetic as in mode 30, but the
// flash has another colour and the routine goes on to the projectile test instead of returning.
TEST(St072ChargerBRelease, Mode29Burst) {
    release_rig g;
    g.f.put32(REQ + 4, 0x11);
    g.f.put32(REQ + 36, 0x22);
    g.f.random_script({R1[0], R2[0], R1[1], R2[1], R1[2], R2[2], R1[3], R2[3], R1[4], R2[4], R1[5], R2[5]});
    // The counter starts as junk on purpose: the routine has to set its own count before the loop,
    // and the word must have run down to 0 at the end.
    g.push_frame(0x99);
    const uint32_t frame = g.f.c.r[15];
    g.f.c.r[14] = A;
    g.f.c.r[13] = REQ;
    g.f.c.r[0] = act::DEPTH;
    g.f.c.r[2] = 0;
    g.f.calls.clear();
    g.f.run_raw(0x0609DFD6);
    ASSERT_EQ(g.spawned.size(), 7u);
    const request &fl = g.spawned[0];
    EXPECT_EQ(fl.x, 0x11u);
    EXPECT_EQ(fl.v36, 0x22u);
    for (uint32_t v : {fl.v16, fl.v20, fl.v24, fl.v28, fl.v32}) EXPECT_EQ(v, 0u);
    EXPECT_EQ(fl.colour, 0x1850u);
    EXPECT_EQ(fl.action, 17u);
    expect_effects(g.spawned, 1, 6);
    const uint32_t FX = game::F_06077FFC;
    // The last two entries share one return point. The sound call left it in PR, and the
    // projectile test is then reached without a call of its own, still inside the burst's frame.
    EXPECT_EQ(g.called(), (calls{{FX, 0x0609E03A},
                                 {FX, 0x0609E06E},
                                 {FX, 0x0609E0AE},
                                 {FX, 0x0609E0EE},
                                 {FX, 0x0609E06E},
                                 {FX, 0x0609E0AE},
                                 {FX, 0x0609E0EE},
                                 {k0::F_060082B4, 0x0609E0FE},
                                 {st072::F_0609DF96, 0x0609E0FE}}));
    // The projectile test runs under the frame, the counter run down.
    const call_rec &test = g.f.calls.back();
    EXPECT_EQ(test.r[14], A);
    EXPECT_EQ(test.r[15], frame);
    EXPECT_EQ(g.f.get32(frame), 0u);
}

// The counter holds the effects still to spawn, with the one at the entry included. Entering at
// the third effect with 1 spawns that one and stops; with 4 it spawns that one and then a full
// pass of three. Mode 29's entry comes before a last shift by two, so 0x400 in R3 becomes 0x1000
// and 0x40 becomes 0x100.
TEST(St072ChargerBRelease, BurstLoopEntries) {
    struct row {
        const char *name;
        uint32_t entry, counter, r2, r3;
        size_t spawns;
        uint32_t first_fall, first_ret;
        uint32_t after;  // the call after the sound
    };
    const row rows[] = {
        {"mode 30, first effect", 0x0609E36E, 3, 0x1000, 0, 3, 0x1000, 0x0609E370, 0},
        {"mode 30, second effect", 0x0609E3AE, 2, 0, 0x1000, 2, 0x1000, 0x0609E3B0, 0},
        {"mode 29, third effect", 0x0609E0E8, 1, 0, 0x400, 1, 0x1000, 0x0609E0EE, st072::F_0609DF96},
        {"mode 29, another pass", 0x0609E0E8, 4, 0, 0x40, 4, 0x100, 0x0609E0EE, st072::F_0609DF96},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        release_rig g;
        g.f.random_script({R1[0], R2[0], R1[1], R2[1], R1[2], R2[2]});
        // The loop never writes these three fields itself, so an entry past the code that sets
        // them has to find them in place.
        g.f.put16(REQ + 46, 11);  // the effects' fields written before the loop
        g.f.put8(REQ + 52, 22);
        g.f.put8(REQ + 54, 1);
        g.push_frame(r.counter);
        g.loop_registers();
        g.f.c.r[2] = r.r2;
        g.f.c.r[3] = r.r3;
        g.f.calls.clear();
        g.f.run_raw(r.entry);
        ASSERT_EQ(g.spawned.size(), r.spawns);
        EXPECT_EQ(g.spawned[0].v32, r.first_fall);
        EXPECT_EQ(g.f.calls[0].pr, r.first_ret);
        // The first spawn used values computed before the entry point, so the scripted draws start
        // with the second one. That is why the first is checked for its fall and return point
        // alone.
        if (r.spawns > 1) expect_effects(g.spawned, 1, r.spawns - 1);
        const auto made = g.callees();
        // Mode 30 ends with the sound and must have unwound the whole frame. Mode 29 carries on
        // under its frame, so the stack is not checked for it here.
        if (r.after == 0) {
            EXPECT_EQ(made.back(), k0::F_060082B4);
            EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
            EXPECT_EQ(g.f.c.r[8], GT_CANARY + 8);
        } else {
            EXPECT_EQ(made.back(), r.after);
        }
    }
}

// At frame 1, timer 16, mode 30 makes its projectile. The X offset is the actor's AX factor times
// SCALE_X times 256, with its sign set by the facing: 100 x 0x80 x 256 = 0x320000, taken away for
// facing 1. A factor of 0 leaves the projectile at the actor's own X.
TEST(St072ChargerBRelease, Mode30Projectile) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t factor;
        uint16_t s166;
        uint32_t x;
    };
    const row rows[] = {
        {"facing 0", 0, 64, 0x100, 0x01000000u + 0x400000u},
        {"facing 1", 1, 100, 0x80, 0x01000000u - 100u * 0x80u * 256u},
        {"zero factor", 1, 0, 0x100, 0x01000000u},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        release_rig g;
        // The new record is filled with a pattern so that a field the code fails to write shows up
        // as 0x5A instead of passing as a zero. The stubbed clears do not clean anything either.
        g.f.fill(SHOT, SHOT + 440, 0x5A);
        g.f.put16(A + act::FRAME_TIMER, 16);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put32(A + act::AX, r.factor);
        g.f.put16(A + act::SCALE_X, r.s166);
        g.f.put8(A + act::BIT, 4);
        g.f.put8(A + 261, 6);
        // The 3 returned here has to turn up as R6 of the next call, which shows that the first
        // result is handed on to it.
        g.f.stub_ret(k0::F_060094F4, 3);
        g.f.stub_ret(k0::F_06009478, SHOT);
        g.run(st072::F_0609E214);
        EXPECT_EQ(g.called(), (calls{{k0::F_060094F4, 0x0609E41C},
                                     {k0::F_06009478, 0x0609E42C},
                                     {game::F_0606CCFC, 0x0609E43A},
                                     {game::F_0606CD04, 0x0609E442},
                                     {game::F_0606CD3A, 0x0609E44A},
                                     {game::F_0606CD5C, 0x0609E452},
                                     {game::F_0606CDB8, 0x0609E45A},
                                     {game::F_0606F434, 0x0609E4CE},
                                     {k0::F_060082B4, SH2_SENTINEL_PR}}));
        EXPECT_EQ(g.f.calls[0].r[4], 320u);
        const call_rec &run = g.f.calls[1];
        EXPECT_EQ(run.r[4], 0xB0u);
        EXPECT_EQ(run.r[5], 0x210u);
        EXPECT_EQ(run.r[6], 3u);
        EXPECT_EQ(run.r[7], game::F_0607DBEE);
        const uint32_t offs[] = {0, 76, 100, 120, 196};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(g.f.calls[2 + i].r[4], SHOT + offs[i]);
        EXPECT_EQ(g.f.calls[7].r[4], A);
        EXPECT_EQ(g.f.calls[7].r[5], SHOT);
        EXPECT_EQ(g.f.calls[8].r[4], 32u);
        EXPECT_EQ(g.f.get32(SHOT + act::X), r.x);
        // The projectile starts at height 0 although the actor is at 0x00500000, so this is not a
        // copy of the actor's height. The depth, by contrast, is copied.
        EXPECT_EQ(g.f.get32(SHOT + act::HEIGHT), 0u);
        EXPECT_EQ(g.f.get32(SHOT + act::DEPTH), 0x00300000u);
        EXPECT_EQ(g.f.get32(SHOT + act::VX), 0x40000u);
        for (uint32_t off : {act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
            EXPECT_EQ(g.f.get32(SHOT + off), 0u);
        EXPECT_EQ(g.f.get16(SHOT + act::COLOUR), 0x1840u);
        EXPECT_EQ(g.f.get16(SHOT + act::SCALE), 0x100u);
        EXPECT_EQ(g.f.get16(SHOT + act::DEPTH_BIAS), 11u);
        EXPECT_EQ(g.f.get16(SHOT + 176), 0u);
        EXPECT_EQ(g.f.get16(SHOT + act::MODE_TIMER), 32u);
        EXPECT_EQ(g.f.get8(SHOT + act::FACING), r.facing);
        EXPECT_EQ(g.f.get8(SHOT + act::BIT), 4u);
        EXPECT_EQ(g.f.get8(SHOT + 261), 6u);
        EXPECT_EQ(g.f.get32(SHOT + 8), A);
        EXPECT_EQ(g.f.get8(SHOT + act::KIND), 0x5Au);  // left as the clears leave it
        EXPECT_TRUE(g.spawned.empty());
    }
}

// The animation-end row has the frame and timer of a burst, yet nothing is spawned, so the end
// check must come first. With a full table the code stops after the failed request: it runs no
// clears, writes no record and plays no sound.
TEST(St072ChargerBRelease, Mode30OtherFrames) {
    struct row {
        const char *name;
        uint8_t end, frame;
        uint16_t timer;
        uint32_t run_result;
        std::vector<uint32_t> made;
    };
    const row rows[] = {
        {"animation end", 1, 1, 0, 0, {game::F_0606AA00}},
        {"full table", 0, 1, 16, 0, {k0::F_060094F4, k0::F_06009478}},
        {"frame 2", 0, 2, 0, 0, {}},
        {"frame 1, tick 1", 0, 1, 1, 0, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        release_rig g;
        g.f.put8(A + act::ANIM_END, r.end);
        g.f.put8(A + act::FRAME, r.frame);
        g.f.put16(A + act::FRAME_TIMER, r.timer);
        g.f.stub_ret(k0::F_06009478, r.run_result);
        g.run(st072::F_0609E214);
        EXPECT_EQ(g.callees(), r.made);
        if (r.end) {
            EXPECT_EQ(g.f.calls[0].r[4], A);
            EXPECT_EQ(g.f.calls[0].pr, SH2_SENTINEL_PR);
        }
    }
}

// ---- Modes 31, 32, 33.

struct shot_rig : charger_rig {
    // The three scales differ, so a routine that multiplies by the wrong one lands on a wrong
    // position. Zeroes left by the base class stand for facing 0, timer 0 and variant 0; the
    // default answers let a launch succeed unless a test replaces them.
    shot_rig() {
        f.fill(SHOT, SHOT + 440, 0x5A);
        f.fill(REQ, REQ + 56, 0xAB);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, SHOT);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00500000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x80);
        f.put16(A + act::SCALE_Y, 0x40);
        f.put16(A + act::DEPTH_BIAS, 10);
        f.put8(A + act::BIT, 4);
        f.put8(A + 261, 6);
    }
    // The index counts the raw call log, run-time services included, so a mode that calls a
    // service first must pass a later start. At least seven calls must follow from there: two for
    // getting the record and five clears, whose order and offsets are fixed.
    void expect_clears(size_t at, uint32_t handler) const {
        EXPECT_EQ(f.calls[at].addr, k0::F_060094F4);
        EXPECT_EQ(f.calls[at].r[4], 320u);
        EXPECT_EQ(f.calls[at + 1].addr, k0::F_06009478);
        EXPECT_EQ(f.calls[at + 1].r[7], handler);
        const uint32_t clears[] = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                   game::F_0606CDB8};
        const uint32_t offs[] = {0, 76, 100, 120, 196};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(f.calls[at + 2 + i].addr, clears[i]);
            EXPECT_EQ(f.calls[at + 2 + i].r[4], SHOT + offs[i]);
        }
    }
    // VX is left out because its value depends on the mode, from 0 in mode 33 up to 0x60000 in
    // mode 31's fast variant.
    void expect_motion_cleared() const {
        for (uint32_t off : {act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
            EXPECT_EQ(f.get32(SHOT + off), 0u);
    }
};

// Variant 0 is slow and any other value is fast, even 0x80000000. X moves by the signed scale
// times 0x2000: 0x100 gives 0x200000, and -7 gives -0xE000. The projectile's own scale is three
// times a quarter of the actor's, and the quarter is cut towards zero: -7 / 4 is -1, which gives
// -3 or 0xFFFD, and -2 / 4 is 0. A plain right shift would give -2 and -1 instead.
TEST(St072ChargerBShots, Mode31) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t variant;
        uint16_t scale;
        uint32_t x, vx;
        uint8_t len;
        uint16_t range, shot_scale;
    };
    const row rows[] = {
        {"slow", 0, 0, 0x100, 0x01000000u + 0x200000u, 0x20000, 6, 32, 0xC0},
        {"fast", 1, 1, 0x100, 0x01000000u - 0x200000u, 0x60000, 3, 8, 0xC0},
        {"any other variant is fast", 0, 0x80000000u, 0x100, 0x01000000u + 0x200000u, 0x60000, 3, 8, 0xC0},
        {"scale -2: q = 0", 1, 0, 0xFFFE, 0x01000000u + 0x4000u, 0x20000, 6, 32, 0},
        {"scale -7: q = -1", 0, 0, 0xFFF9, 0x01000000u - 0xE000u, 0x20000, 6, 32, 0xFFFD},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        shot_rig g;
        g.f.put8(A + act::FRAME, 2);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put32(A + act::AX, r.variant);
        g.f.put16(A + act::SCALE, r.scale);
        g.run(st072::F_0609E534);
        ASSERT_EQ(g.f.calls.size(), 8u);
        g.expect_clears(0, game::F_0607BA42);
        // The eighth call is the signed division service, with the sign-extended scale in R1 and
        // the divisor 4 in R0. It appears because this test reads the raw log and not called().
        EXPECT_EQ(g.f.calls[7].addr, k0::F_0601B6A0);
        EXPECT_EQ(g.f.calls[7].r[1], (uint32_t)(int32_t)(int16_t)r.scale);
        EXPECT_EQ(g.f.calls[7].r[0], 4u);
        EXPECT_EQ(g.f.calls[7].pr, 0x0609E604u);
        EXPECT_EQ(g.f.get8(SHOT + act::KIND), 0u);
        EXPECT_EQ(g.f.get8(SHOT + act::ACTION), 66u);
        EXPECT_EQ(g.f.get8(SHOT + act::MOTION), 6u);
        EXPECT_EQ(g.f.get16(SHOT + act::COLOUR), 0x1840u);
        EXPECT_EQ(g.f.get32(SHOT + act::X), r.x);
        EXPECT_EQ(g.f.get32(SHOT + act::HEIGHT), 0x00500000u);
        EXPECT_EQ(g.f.get32(SHOT + act::DEPTH), 0x00300000u);
        EXPECT_EQ(g.f.get32(SHOT + act::VX), r.vx);
        EXPECT_EQ(g.f.get8(SHOT + 92), r.len);
        EXPECT_EQ(g.f.get16(SHOT + 182), r.range);
        EXPECT_EQ(g.f.get16(SHOT + act::SCALE), r.shot_scale);
        g.expect_motion_cleared();
        EXPECT_EQ(g.f.get8(SHOT + act::FACING), r.facing);
        EXPECT_EQ(g.f.get16(SHOT + act::DEPTH_BIAS), 10u);
        EXPECT_EQ(g.f.get8(SHOT + act::BIT), 4u);
        EXPECT_EQ(g.f.get8(SHOT + 261), 6u);
        EXPECT_EQ(g.f.get32(SHOT + 8), 0x5A5A5A5Au);  // no owner
    }
}

// The rows for an ended animation keep a frame and timer at which the mode would launch, so they
// show that the end check wins. Mode 31 leaves through another routine than modes 32 and 33. The
// rows with a full table stop after two calls.
TEST(St072ChargerBShots, ModesWithoutALaunch) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t end, frame;
        uint16_t timer;
        uint32_t run_result;
        std::vector<uint32_t> made;
    };
    const row rows[] = {
        {"31 ends", st072::F_0609E534, 1, 2, 0, SHOT, {game::F_0606AA36}},
        {"31 frame 1", st072::F_0609E534, 0, 1, 0, SHOT, {}},
        {"31 tick 1", st072::F_0609E534, 0, 2, 1, SHOT, {}},
        {"31 full table", st072::F_0609E534, 0, 2, 0, 0, {k0::F_060094F4, k0::F_06009478}},
        {"32 ends", st072::F_0609E6BA, 1, 4, 0, SHOT, {game::F_0606AA00}},
        {"32 frame 3", st072::F_0609E6BA, 0, 3, 0, SHOT, {}},
        {"32 full table", st072::F_0609E6BA, 0, 4, 0, 0, {k0::F_060094F4, k0::F_06009478}},
        {"33 ends", st072::F_0609E904, 1, 2, 0, SHOT, {game::F_0606AA00}},
        {"33 frame 3", st072::F_0609E904, 0, 3, 0, SHOT, {}},
        {"33 full table", st072::F_0609E904, 0, 2, 0, 0, {k0::F_060094F4, k0::F_06009478}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        shot_rig g;
        g.f.put8(A + act::ANIM_END, r.end);
        g.f.put8(A + act::FRAME, r.frame);
        g.f.put16(A + act::FRAME_TIMER, r.timer);
        g.f.stub_ret(k0::F_06009478, r.run_result);
        g.run(r.entry);
        EXPECT_EQ(g.callees(), r.made);
        if (r.end) {
            EXPECT_EQ(g.f.calls[0].r[4], A);
            EXPECT_EQ(g.f.calls[0].pr, SH2_SENTINEL_PR);
        }
        // The record still holds its fill pattern, so a mode that did not launch has not written a
        // position through an old or null record pointer.
        EXPECT_EQ(g.f.get32(SHOT + act::X), 0x5A5A5A5Au);
    }
}

// Mode 32 launches on timer values that divide by 4 and lie below 32, with a signed compare: 28
// launches, 32 does not, and -4 does. The random draw belongs to the launch, so ticks without one
// must leave the random sequence where it was.
TEST(St072ChargerBShots, Mode32Timer) {
    struct row {
        int16_t timer;
        bool launch;
    };
    const row rows[] = {{0, true},   {4, true},   {28, true},  {2, false},
                        {32, false}, {36, false}, {-1, false}, {-4, true}};
    for (const row &r : rows) {
        SCOPED_TRACE("timer " + std::to_string(r.timer));
        shot_rig g;
        g.f.put8(A + act::FRAME, 4);
        g.f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        g.f.random_script({5});
        g.run(st072::F_0609E6BA);
        EXPECT_EQ(!g.callees().empty(), r.launch);
        EXPECT_EQ(g.f.draws(), r.launch ? 1 : 0);
    }
}

TEST(St072ChargerBShots, Mode32Launch) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t draw;
        uint32_t x, y;
    };
    // X - d x 0x80 x 0x2000; Y - (k + 8) x 0x40 x 256 with k = the draw mod 48.
    const row rows[] = {
        {"facing 0, k 0", 0, 48, 0x01000000u + 0x100000u, 0x00500000u - 8u * 0x4000u},
        {"facing 1, k 47", 1, 0xFFFFFFFFu, 0x01000000u - 0x100000u,
         0x00500000u - (0xFFFFFFFFu % 48 + 8) * 0x4000u},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        shot_rig g;
        g.f.put8(A + act::FRAME, 4);
        g.f.put8(A + act::FACING, r.facing);
        request flash{};
        // The request is copied inside the stub, so the checks below see the block as it stood
        // when the flash was asked for.
        g.f.stub(game::F_06077FFC, [&](sh2_ctx &) { flash = read_request(g.f); });
        g.f.random_script({r.draw});
        g.run(st072::F_0609E6BA);
        g.expect_clears(1, game::F_0607B5EA);  // past the timer's remainder
        EXPECT_EQ(g.called().back(), (std::pair<uint32_t, uint32_t>{game::F_06077FFC, SH2_SENTINEL_PR}));
        const auto made = g.callees();
        // This list leaves out the run-time services, so the seven calls for getting and clearing
        // the record are at its front, while the same calls start at index 1 in the raw log.
        EXPECT_EQ(std::vector<uint32_t>(made.begin() + 7, made.end()),
                  (std::vector<uint32_t>{game::F_0606F434, k0::F_060082B4, game::F_06077FFC}));
        // Counting from the end of the raw log works because no service runs after this call: it
        // is followed by the sound and then the flash, which is jumped to.
        const call_rec &stats = g.f.calls[g.f.calls.size() - 3];
        EXPECT_EQ(stats.r[4], A);
        EXPECT_EQ(stats.r[5], SHOT);
        EXPECT_EQ(stats.pr, 0x0609E83Cu);
        EXPECT_EQ(g.f.calls[g.f.calls.size() - 2].r[4], 29u);
        EXPECT_EQ(g.f.calls.back().r[4], REQ);
        EXPECT_EQ(g.f.get8(SHOT + act::KIND), 1u);
        EXPECT_EQ(g.f.get8(SHOT + act::ACTION), 7u);
        EXPECT_EQ(g.f.get8(SHOT + act::MOTION), 4u);
        EXPECT_EQ(g.f.get16(SHOT + act::COLOUR), 0x40u);
        EXPECT_EQ(g.f.get32(SHOT + act::X), r.x);
        EXPECT_EQ(g.f.get32(SHOT + act::HEIGHT), r.y);
        EXPECT_EQ(g.f.get32(SHOT + act::DEPTH), 0x00300000u);
        EXPECT_EQ(g.f.get32(SHOT + act::VX), 0x40000u);
        g.expect_motion_cleared();
        EXPECT_EQ(g.f.get8(SHOT + act::FACING), r.facing);
        EXPECT_EQ(g.f.get16(SHOT + act::DEPTH_BIAS), 11u);
        EXPECT_EQ(g.f.get16(SHOT + act::SCALE), 0x100u);
        EXPECT_EQ(g.f.get16(SHOT + 182), 48u);
        EXPECT_EQ(g.f.get8(SHOT + act::BIT), 4u);
        EXPECT_EQ(g.f.get8(SHOT + 261), 6u);
        EXPECT_EQ(g.f.get32(SHOT + 8), A);
        // Mode 32 does not write this byte, whereas modes 31 and 33 do, so the fill pattern must
        // survive.
        EXPECT_EQ(g.f.get8(SHOT + 92), 0x5Au);
        // The flash takes the projectile's final position, random rise included, and not the
        // actor's.
        EXPECT_EQ(flash.x, r.x);
        EXPECT_EQ(flash.y, r.y);
        EXPECT_EQ(flash.z, 0x00300000u);
        for (uint32_t v : {flash.v16, flash.v20, flash.v24, flash.v28, flash.v32, flash.v36})
            EXPECT_EQ(v, 0u);
        EXPECT_EQ(flash.scale, 0x100u);
        EXPECT_EQ(flash.action, 16u);
        EXPECT_EQ(flash.flag, 0u);
        EXPECT_EQ(flash.colour, 0x1840u);
        EXPECT_EQ(flash.facing, r.facing);
        EXPECT_EQ(flash.bias, 11u);
        EXPECT_EQ(flash.keep0, 0xABABABABu);
        EXPECT_EQ(flash.keep40, 0xABABu);
        EXPECT_EQ(flash.keep48, 0xABABu);
    }
}

// The variant picks one of three distances, 0x400000, 0xA00000 or 0x1400000, and the facing gives
// the sign. With any other value, such as 3, the record is still made and filled in, but its X
// keeps what was there before, here the fill pattern.
TEST(St072ChargerBShots, Mode33Variants) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t variant, x;
    };
    const row rows[] = {
        {"near", 0, 0, 0x01000000u + 0x400000u},
        {"middle", 1, 1, 0x01000000u - 0xA00000u},
        {"far", 0, 2, 0x01000000u + 0x1400000u},
        {"other: X not written", 0, 3, 0x5A5A5A5Au},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        shot_rig g;
        g.f.put8(A + act::FRAME, 2);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put32(A + act::AX, r.variant);
        g.run(st072::F_0609E904);
        ASSERT_EQ(g.f.calls.size(), 8u);
        g.expect_clears(0, game::F_0607C524);
        EXPECT_EQ(g.f.calls[7].addr, k0::F_060082B4);
        EXPECT_EQ(g.f.calls[7].r[4], 31u);
        EXPECT_EQ(g.f.calls[7].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(g.f.get32(SHOT + act::X), r.x);
        EXPECT_EQ(g.f.get8(SHOT + act::KIND), 0u);
        EXPECT_EQ(g.f.get8(SHOT + act::ACTION), 70u);
        EXPECT_EQ(g.f.get8(SHOT + act::MOTION), 20u);
        EXPECT_EQ(g.f.get16(SHOT + act::COLOUR), 0x50u);
        EXPECT_EQ(g.f.get32(SHOT + act::HEIGHT), 0x00500000u);
        EXPECT_EQ(g.f.get32(SHOT + act::DEPTH), 0x00300000u);
        EXPECT_EQ(g.f.get8(SHOT + 92), 2u);
        g.expect_motion_cleared();
        // This projectile stands still, since the variant already places it at its distance.
        EXPECT_EQ(g.f.get32(SHOT + act::VX), 0u);
        EXPECT_EQ(g.f.get8(SHOT + act::FACING), r.facing);
        EXPECT_EQ(g.f.get16(SHOT + act::SCALE), 0x100u);
        EXPECT_EQ(g.f.get16(SHOT + act::DEPTH_BIAS), 10u);
        EXPECT_EQ(g.f.get8(SHOT + act::BIT), 4u);
        EXPECT_EQ(g.f.get8(SHOT + 261), 6u);
        // Mode 33 leaves this halfword and the word at offset 8 unwritten, unlike mode 32, which
        // puts 48 and the actor there.
        EXPECT_EQ(g.f.get16(SHOT + 182), 0x5A5Au);
        EXPECT_EQ(g.f.get32(SHOT + 8), 0x5A5A5A5Au);
    }
}

}  // namespace
