// Character B: the forward shot, the delayed special, the broken stance, the leap and the dive with
// their landing shock, and the throw.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "stage/game_checks_cases.h"

namespace {

// B is the actor that the tests hand to the routine under test, and P is the run that the
// allocation stub returns when there is room. They lie 0x2000 bytes apart, so the 440-byte and
// 320-byte fills in the helpers cannot overlap.
constexpr uint32_t B = 0x060C1000u, P = 0x060C3000u;
// One request record serves both the sparks and the landing shock. It stays in guest memory after
// the run, which is how the tests can read it back.
constexpr uint32_t DESC = game::SPAWN_REQUEST;
const uint32_t STAND = game::F_0606AA00, DOWN = game::F_0606C4EC, SOUND = k0::F_060082B4,
               TAKE = k0::F_06009478, SPARK = game::F_060787A4, SHOCK = game::F_0607862C,
               RESET = game::F_0606C5F0;

// Flattens the call log to bare addresses in call order, so that a single comparison checks which
// callees ran, how often and in what sequence.
std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}
// Adds 1 for each matching record, since the comparison yields 0 or 1. It suits the launch tests,
// where the position of most calls in the log is not checked.
int count(const guest_fixture &f, uint32_t addr) {
    int n = 0;
    for (const call_rec &c : f.calls) n += c.addr == addr;
    return n;
}

// A projectile launcher's callees, the run taken at `taken`.
void launcher(guest_fixture &f, uint32_t taken) {
    for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                       game::F_0606CDB8, game::F_0606F434, SOUND, STAND, DOWN, SPARK})
        f.stub(a);
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(TAKE, taken);
    // The actor starts at zero, so a row needs to set only what matters to it. P and DESC start at
    // 0xEE instead, which tells a field that was written as 0 from one that was not written. The
    // fills have to come before the single fields below, which they would otherwise wipe out.
    f.fill(B, B + 440, 0);
    f.fill(P, P + 320, 0xEE);
    f.fill(DESC, DESC + 56, 0xEE);
    f.put32(B + act::X, 0x01000000);
    f.put32(B + act::HEIGHT, 0x00400000);
    f.put32(B + act::DEPTH, 0x00300000);
    // With a nonzero speed on the actor, the zero speed that ForwardShot expects in its projectile
    // cannot be a copy of the actor's.
    f.put32(B + act::VX, 0x00028000);
    f.put16(B + act::DEPTH_BIAS, 3);
    f.put8(B + act::BIT, 5);
    f.put8(B + act::SAVED_SIDE, 6);
    f.c.r[4] = B;
}

// The launch needs frame 17 and frame timer 0 together. The end of the animation is judged apart
// from it, so one tick can both launch and finish with a tail call.
TEST(St032CharB, ForwardShot) {
    struct row {
        const char *name;
        uint8_t frame, facing, end;
        uint16_t timer;
        int16_t scale, gauge;
        uint32_t taken;
        bool launch;
        uint32_t last;  // the tail call, 0 = a plain return
    };
    // With the end flag set, gauge 0 leads to STAND and gauge -1 to DOWN. Without it neither is
    // called, whatever the gauge holds.
    const row rows[] = {
        {"frame 17, first tick", 17, 0, 0, 0, 0x100, 10, P, true, 0},
        {"facing left, ended on the launch tick, points spent", 17, 1, 1, 0, 0x100, -1, P, true, DOWN},
        {"no room: sparks but no projectile and no sound", 17, 0, 0, 0, 0x100, 10, 0, true, 0},
        {"a negative scale rounds toward zero", 17, 0, 0, 0, -1, 10, P, true, 0},
        {"frame 17, later tick", 17, 0, 1, 1, 0x100, 0, P, false, STAND},
        {"frame 16", 16, 0, 0, 0, 0x100, 10, P, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        launcher(f, w.taken);
        f.put8(B + act::FRAME, w.frame);
        f.put8(B + act::FACING, w.facing);
        f.put8(B + act::ANIM_END, w.end);
        f.put16(B + act::FRAME_TIMER, w.timer);
        // The cast stores -1 as 0xFFFF, so the routine gets the right results for that row only if
        // it reads the halfword as signed.
        f.put16(B + act::SCALE, (uint16_t)w.scale);
        f.put16(B + act::SCALE_X, 0x100);
        f.put16(B + act::GAUGE, (uint16_t)w.gauge);
        f.run(0x0609DD70);
        // The last call is looked up only when a tail call is due. A row that launches nothing and
        // ends nothing may leave the log empty, and back() on an empty vector is undefined.
        if (w.last) {
            EXPECT_EQ(f.calls.back().addr, w.last);
        }
        // Summing the two counts also rules out the wrong one of the pair being called in addition
        // to the expected one.
        EXPECT_EQ(count(f, STAND) + count(f, DOWN), w.last ? 1 : 0);
        EXPECT_EQ(count(f, SPARK), w.launch ? 4 : 0);
        // The sound depends on the projectile having found room, while the four sparks above
        // depend on the launch tick alone.
        EXPECT_EQ(count(f, SOUND), w.launch && w.taken ? 1 : 0);
        if (!w.launch) continue;
        // Turns the facing byte into a sign: 0 gives -1 and 1 gives +1. The product is subtracted
        // below, so facing 0 moves toward larger X.
        const int32_t d = 2 * w.facing - 1;
        // 0x100 * 0x5800 is 0x580000, or 88.0 in 16.16, which gives 0x01580000 for facing 0 and
        // 0x00A80000 for facing 1. The row with scale -1 expects the same distance, so the offset
        // does not follow act::SCALE.
        const uint32_t x = (uint32_t)(0x01000000 - d * 0x100 * 0x5800);  // 88.0 ahead
        for (const call_rec &c : f.calls) {
            if (c.addr == SPARK) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(DESC));
            }
            if (c.addr == SOUND) {
                EXPECT_EQ(c.r[4], 23u);
            }
            // These arguments are checked in the row without room as well, because the allocation
            // is asked for before its result is known.
            if (c.addr == TAKE) {
                EXPECT_EQ(c.r[4], 176u);
                EXPECT_EQ(c.r[5], 528u);
                EXPECT_EQ(c.r[6], 3u);
                EXPECT_EQ(gt_hex(c.r[7]), gt_hex(game::F_0607B5EA));
            }
        }
        // The description is read once, after the run. It therefore shows the state after the last
        // of the four spark calls, not what each call saw.
        EXPECT_EQ(gt_hex(f.get32(DESC + 4)), gt_hex(x));
        EXPECT_EQ(gt_hex(f.get32(DESC + 8)), "00400000");
        EXPECT_EQ(gt_hex(f.get32(DESC + 12)), "00300000");
        for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(gt_hex(f.get32(DESC + o)), "00010000");
        // The sparks get twice the actor's scale: 0x100 becomes 0x200, and -1 becomes -2, stored
        // as 0xFFFE.
        EXPECT_EQ(f.get16(DESC + 42), (uint16_t)(2 * w.scale));
        EXPECT_EQ(f.get16(DESC + 46), 3u);
        EXPECT_EQ(f.get16(DESC + 50), 0x1840u);
        EXPECT_EQ(f.get8(DESC + 52), 66u);
        EXPECT_EQ(f.get8(DESC + 54), 0u);
        EXPECT_EQ(f.get8(DESC + 55), w.facing);
        EXPECT_EQ(gt_hex(f.get32(DESC + 28)), "EEEEEEEE") << "the rest as the last user left it";
        // Without room the routine must not touch P, so its kind byte still holds the fill and the
        // projectile checks are skipped.
        if (!w.taken) {
            EXPECT_EQ(f.get8(P + act::KIND), 0xEEu);
            continue;
        }
        EXPECT_EQ(gt_hex(f.get32(P + act::X)), gt_hex(x));
        EXPECT_EQ(gt_hex(f.get32(P + act::HEIGHT)), "00400000");
        EXPECT_EQ(gt_hex(f.get32(P + act::DEPTH)), "00300000");
        // P was filled with 0xEE, so a zero in these longs proves that the routine wrote it.
        for (uint32_t o : {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
            EXPECT_EQ(f.get32(P + o), 0u) << o;
        EXPECT_EQ(f.get8(P + act::KIND), 0u);
        EXPECT_EQ(f.get8(P + act::ACTION), 71u);
        EXPECT_EQ(f.get8(P + act::MOTION), 6u);
        EXPECT_EQ(f.get16(P + act::COLOUR), 0x1840u);
        // The results fit three quarters of the scale. 0x100 gives 0xC0, and for -1 the quotient
        // -3 / 4 rounds toward zero to 0, where an arithmetic right shift would leave 0xFFFF.
        EXPECT_EQ(f.get16(P + act::SCALE), w.scale == 0x100 ? 0xC0u : 0u);
        EXPECT_EQ(f.get8(P + act::FACING), w.facing);
        EXPECT_EQ(f.get16(P + act::DEPTH_BIAS), 3u);
        EXPECT_EQ(f.get8(P + act::BIT), 5u);
        EXPECT_EQ(f.get8(P + act::SAVED_SIDE), 6u);
        EXPECT_EQ(gt_hex(f.get32(P + 8)), "EEEEEEEE") << "no owner written: the clear of +8 holds";
    }
}

// The sparks entry finishes the description from R0 = 42 and R1 = the scale.
TEST(St032CharB, ForwardShotSparksEntry) {
    guest_fixture f(&st032_module);
    launcher(f, P);
    f.put8(B + act::FACING, 1);
    // This entry lies past the routine's opening, so the test has to supply what the opening would
    // have left: five longs on the stack and the working registers.
    f.push_arg(0), f.push_arg(0), f.push_arg(0), f.push_arg(0), f.push_arg(0);
    f.c.r[13] = B, f.c.r[12] = 0, f.c.r[0] = 42, f.c.r[1] = 0x90, f.c.r[4] = DESC;
    f.run_raw(0x0609DEA8);
    EXPECT_EQ(order(f), (std::vector<uint32_t>{SPARK, SPARK, SPARK, SPARK}));
    EXPECT_EQ(f.get16(DESC + 42), 0x120u);
    EXPECT_EQ(f.get8(DESC + 55), 1u);
    // The position keeps its fill because it is written ahead of this entry. Only the fields
    // finished from here on change.
    EXPECT_EQ(gt_hex(f.get32(DESC + 4)), "EEEEEEEE");
}

// Each run lowers the counter in act::MOTION_WORD by one. Once the result is zero or below, the
// actor stands, and act::MODE_TIMER then selects the special to start.
TEST(St032CharB, DelayedSpecial) {
    struct row {
        const char *name;
        int32_t count;
        int16_t level;
        uint32_t special;  // 0: stands only
    };
    // A count of 2 drops to 1 and nothing happens, 1 drops to 0 and fires, and 0 and -5 fire as
    // well. The test is thus for a result of zero or less, not for exactly zero. Levels outside 0
    // to 4 select no special.
    const row rows[] = {
        {"still counting", 2, 0, 0},  // checked apart below: no call at all
        {"level 0", 1, 0, st032::F_0609DBE4},
        {"level 1 from a cleared count", 0, 1, st032::F_0609DC1E},
        {"level 2 from a negative count", -5, 2, st032::F_0609DBAA},
        {"level 3", 1, 3, st032::F_0609DC84},
        {"level 4", 1, 4, st032::F_0609DB6A},
        {"level 5 stands", 1, 5, 0},
        {"level -1 stands", 1, -1, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        for (uint32_t a : {STAND, st032::F_0609DBE4, st032::F_0609DC1E, st032::F_0609DBAA, st032::F_0609DC84,
                           st032::F_0609DB6A})
            f.stub(a);
        f.fill(B, B + 440, 0);
        f.put32(B + act::MOTION_WORD, (uint32_t)w.count);
        f.put16(B + act::MODE_TIMER, (uint16_t)w.level);
        f.c.r[4] = B;
        f.run(0x0609DCEA);
        EXPECT_EQ(gt_hex(f.get32(B + act::MOTION_WORD)), gt_hex((uint32_t)(w.count - 1)));
        std::vector<uint32_t> want;
        if (w.count > 1) {
            EXPECT_TRUE(f.calls.empty());
            continue;
        }
        // The stand comes first, so the special's starter has the last word on the actor. These
        // starters change nothing when the points do not suffice, as char_b_start_test.cpp shows,
        // and in that case the stand remains in effect.
        want.push_back(STAND);
        if (w.special) want.push_back(w.special);
        EXPECT_EQ(order(f), want);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(B));
    }
}

// Only bit 0 of the contacts breaks the stance, and it is tested before the end of the animation.
// That is why the first row sets the end flag and still expects no STAND.
TEST(St032CharB, StanceBrokenByContact) {
    struct row {
        const char *name;
        uint8_t contacts, end;
        std::vector<uint32_t> calls;
        bool broken;
    };
    const row rows[] = {
        {"bit 0 wins over the end", 0x01, 1, {RESET}, true},
        {"bit 0 among others", 0xFF, 0, {RESET}, true},
        {"bits 1 to 7 alone", 0xFE, 0, {}, false},
        {"the end stands", 0x00, 1, {STAND}, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        f.stub(RESET);
        f.stub(STAND);
        // RESET is a stub, so with this fill the zeros expected in the stance and the two speeds
        // must come from the routine's own writes.
        f.fill(B, B + 440, 0x11);
        f.put8(B + act::CONTACTS, w.contacts);
        f.put8(B + act::ANIM_END, w.end);
        f.c.r[4] = B;
        f.run(0x0609DF6C);
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(f.get8(B + act::ACTION), w.broken ? 219u : 0x11u);
        EXPECT_EQ(f.get8(B + act::MOTION), w.broken ? 2u : 0x11u);
        EXPECT_EQ(f.get8(B + act::CROUCH), w.broken ? 0u : 0x11u);
        EXPECT_EQ(f.get32(B + act::VX), w.broken ? 0u : 0x11111111u);
        EXPECT_EQ(f.get32(B + act::VHEIGHT), w.broken ? 0u : 0x11111111u);
        // The break stops movement along X and height only. The depth speed keeps its old value in
        // the broken rows too.
        EXPECT_EQ(f.get32(B + act::VDEPTH), 0x11111111u);
    }
}

// The shock request: the actor's X, height, depth, scale, facing and +174, nothing else.
void expect_shock(const guest_fixture &f, uint32_t x, uint32_t height) {
    EXPECT_EQ(gt_hex(f.get32(DESC + 4)), gt_hex(x));
    EXPECT_EQ(gt_hex(f.get32(DESC + 8)), gt_hex(height));
    EXPECT_EQ(gt_hex(f.get32(DESC + 12)), "00300000");
    EXPECT_EQ(f.get16(DESC + 42), 0x120u);
    // Compared with the actor's present facing instead of a constant, so the check holds for rows
    // that face either way.
    EXPECT_EQ(f.get8(DESC + 55), f.get8(B + act::FACING));
    EXPECT_EQ(f.get16(DESC + 46), 7u);
    // The forward shot writes offsets 16 and 52 of this same record, but the shock does not. A
    // shock therefore carries whatever the previous request left in them.
    EXPECT_EQ(gt_hex(f.get32(DESC + 16)), "EEEEEEEE");
    EXPECT_EQ(f.get8(DESC + 52), 0xEEu);
}

// Common start for the leap and the dive. Larger heights are lower down, so the floor at
// 0x00400000 lies 64.0 below height 0. The frame timer starts at 5 so that its reset to 0 on
// landing can be seen.
void flyer(guest_fixture &f) {
    for (uint32_t a : {SHOCK, STAND, RESET}) f.stub(a);
    f.fill(B, B + 440, 0);
    f.fill(DESC, DESC + 56, 0xEE);
    f.put32(B + act::X, 0x01000000);
    f.put32(B + act::FLOOR, 0x00400000);
    f.put32(B + act::DEPTH, 0x00300000);
    f.put16(B + act::SCALE, 0x120);
    f.put16(B + act::DEPTH_BIAS, 7);
    f.put16(B + act::FRAME_TIMER, 5);
    f.c.r[4] = B;
}

// On a moving tick the drag changes the forward speed before X moves, and gravity changes the
// vertical speed before the height moves. Landing needs both a held frame, with frame length 255,
// and a height at or below the floor.
TEST(St032CharB, Leap) {
    constexpr int32_t FLOOR = 0x00400000, X = 0x01000000;
    struct row {
        const char *name;
        uint8_t phase, frame, frame_len, facing, end;
        // vx counts forward along the facing, so it is subtracted from X when facing left. A
        // positive vy moves down.
        int32_t vx, vy, ax, height;
        int32_t want_x, want_vx, want_vy, want_height, want_ay;
        uint8_t want_frame;
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const row rows[] = {
        {"crouch frame 1: nothing", 0, 1, 0, 0, 0, 0x50000, -0x50000, 0, 0, X, 0x50000, -0x50000, 0, 0x4000, 1, {}},
        {"no drag keeps the speed", 0, 2, 0, 0, 0, 0x50000, -0x50000, 0, 0, X + 0x50000, 0x50000, -0x4C000, -0x4C000, 0x4000, 2, {}},
        {"drag, facing left", 0, 2, 0, 1, 0, 0x80000, -0x80000, -0x4000, 0, X - 0x7C000, 0x7C000, -0x7C000, -0x7C000, 0x4000, 2, {}},
        {"a speed at 0 stays 0", 0, 2, 0, 0, 0, 0, -0x50000, -0x4000, 0, X, 0, -0x4C000, -0x4C000, 0x4000, 2, {}},
        {"a negative speed becomes 0", 0, 2, 0, 0, 0, -0x4000, -0x50000, -0x4000, 0, X, 0, -0x4C000, -0x4C000, 0x4000, 2, {}},
        {"falling: straight down, gravity 0x3000", 0, 3, 0, 0, 0, 0x50000, 0x10000, 0, 0, X, 0x50000, 0x13000, 0x13000, 0x3000, 3, {}},
        {"below the floor on a short frame sinks", 0, 3, 7, 0, 0, 0, 0x10000, 0, FLOOR, X, 0, 0x13000, FLOOR + 0x13000, 0x3000, 3, {}},
        {"held frame above the floor: no landing", 0, 3, 255, 0, 0, 0, 0x10000, 0, 0, X, 0, 0x13000, 0x13000, 0x3000, 3, {}},
        {"held frame at the floor lands", 0, 3, 255, 0, 1, 0, 0x10000, 0, FLOOR, X, 0, 0x13000, FLOOR, 0x3000, 4, {SHOCK}},
        {"landed: only the end test", 1, 4, 255, 0, 1, 0x50000, 0x10000, 0, 0, X, 0x50000, 0x10000, 0, 0x4000, 4, {STAND}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        flyer(f);
        f.put8(B + act::PHASE, w.phase);
        f.put8(B + act::FRAME, w.frame);
        f.put8(B + act::FRAME_LEN, w.frame_len);
        f.put8(B + act::FACING, w.facing);
        f.put8(B + act::ANIM_END, w.end);
        f.put32(B + act::VX, (uint32_t)w.vx);
        f.put32(B + act::VHEIGHT, (uint32_t)w.vy);
        // Drag is added to the forward speed, which stops at 0. 0x80000 - 0x4000 gives 0x7C000,
        // and X moves by that reduced amount, while -0x4000 with the same drag becomes 0 and not
        // -0x8000.
        f.put32(B + act::AX, (uint32_t)w.ax);
        // Every row starts with gravity 0x4000. Frame 3 replaces it with 0x3000 before it is
        // added, so a fall at 0x10000 goes on at 0x13000 in the same tick.
        f.put32(B + act::AHEIGHT, 0x4000);
        f.put32(B + act::HEIGHT, (uint32_t)w.height);
        f.run(0x0609DFB8);
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(gt_hex(f.get32(B + act::X)), gt_hex((uint32_t)w.want_x));
        EXPECT_EQ(gt_hex(f.get32(B + act::VX)), gt_hex((uint32_t)w.want_vx));
        EXPECT_EQ(gt_hex(f.get32(B + act::VHEIGHT)), gt_hex((uint32_t)w.want_vy));
        EXPECT_EQ(gt_hex(f.get32(B + act::HEIGHT)), gt_hex((uint32_t)w.want_height));
        EXPECT_EQ(gt_hex(f.get32(B + act::AHEIGHT)), gt_hex((uint32_t)w.want_ay));
        EXPECT_EQ(f.get8(B + act::FRAME), w.want_frame);
        // The landing row has the end flag set and still expects only SHOCK, so the end test waits
        // for a later tick. The height is pulled back to the floor, but the falling speed stays at
        // 0x13000.
        if (w.calls == std::vector<uint32_t>{SHOCK}) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(DESC));
            EXPECT_EQ(f.get16(B + act::FRAME_TIMER), 0u);
            EXPECT_EQ(f.get8(B + act::PHASE), 1u);
            expect_shock(f, X, FLOOR);
        }
    }
}

// Contacts count only on the ticks that move, which are frame 1 or a held frame, and only through
// bits 0x07. A hit replaces the movement, a landing follows it, and the end of the animation
// chooses between standing and leaping again.
TEST(St032CharB, Dive) {
    constexpr int32_t FLOOR = 0x00400000, X = 0x01000000;
    struct row {
        const char *name;
        uint8_t frame, frame_len, facing, end, contacts;
        // The dive keeps its re-leap flag in act::AX and its starting height in act::AHEIGHT, so
        // neither field is an acceleration here. The starter at 0609DA0C sets them to 1 and to the
        // current height.
        int32_t flag, height, start;
        uint8_t want_action, want_mode;
        int32_t want_x, want_height, want_vy;
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const row rows[] = {
        {"frame 1 dives", 1, 0, 0, 0, 0, 0, 0, 0, 220, 29, X + 0x30000, 0x60000, 0x60000, {}},
        {"held frame, facing left", 2, 255, 1, 0, 0, 0, 0, 0, 220, 29, X - 0x30000, 0x60000, 0x60000, {}},
        {"other frames ignore contacts", 2, 7, 0, 0, 0x07, 0, 0, 0, 220, 29, X, 0, 0x60000, {}},
        {"contact bit 0x04 knocks back", 1, 0, 0, 1, 0x04, 0, 0, 0, 221, 5, X, 0, -0x40000, {RESET}},
        {"contact bit 0x08 does not", 1, 0, 0, 0, 0x08, 0, 0, 0, 220, 29, X + 0x30000, 0x60000, 0x60000, {}},
        {"the re-leap flag shields it", 1, 0, 0, 0, 0x01, 1, 0, 0, 220, 29, X + 0x30000, 0x60000, 0x60000, {}},
        {"landing", 1, 0, 0, 0, 0, 0, FLOOR - 0x10000, 0, 220, 29, X + 0x30000, FLOOR, 0x60000, {SHOCK}},
        {"ended: stands", 3, 0, 0, 1, 0, 0, 0, 0, 220, 29, X, 0, 0x60000, {STAND}},
        {"ended with the flag: leaps at -2.0 from line 0", 3, 0, 0, 1, 0, 1, 0, 0, 223, 21, X, 0, -0x20000, {RESET}},
        {"ended with the flag from high up", 3, 0, 0, 1, 0, 1, 0, -0xA00000, 223, 21, X, 0, -0x80000, {RESET}},
        {"ended with the flag, a small start truncates", 3, 0, 0, 1, 0, 1, 0, -0x280013, 223, 21, X, 0, -0x20000, {RESET}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        flyer(f);
        // Signed division of R1 by R0 that rounds toward zero. The re-leap speeds fit one
        // twentieth of the starting height: -0xA00000 gives -0x80000, and -0x280013 gives -0x20000
        // where rounding down would give -0x20001. A start of 0 still yields -0x20000.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.put8(B + act::ACTION, 220);
        f.put8(B + act::MOTION, 29);
        // A 9 in both bytes separates the two exits: the knock-back clears both, while the second
        // leap clears the stance and keeps the jump count.
        f.put8(B + act::CROUCH, 9);
        f.put8(B + act::AIR_JUMPS, 9);
        f.put8(B + act::FRAME, w.frame);
        f.put8(B + act::FRAME_LEN, w.frame_len);
        f.put8(B + act::FACING, w.facing);
        f.put8(B + act::ANIM_END, w.end);
        f.put8(B + act::CONTACTS, w.contacts);
        f.put32(B + act::AX, (uint32_t)w.flag);
        f.put32(B + act::AHEIGHT, (uint32_t)w.start);
        f.put32(B + act::HEIGHT, (uint32_t)w.height);
        f.put32(B + act::VX, 0x30000);
        f.put32(B + act::VHEIGHT, 0x60000);
        f.run(0x0609E0C4);
        std::vector<uint32_t> calls;
        // Division calls are dropped from the list, so the rows name game routines only and do not
        // fix how often the helper is used.
        for (uint32_t a : order(f))
            if (a != k0::F_0601B6A0) calls.push_back(a);
        EXPECT_EQ(calls, w.calls);
        EXPECT_EQ(f.get8(B + act::ACTION), w.want_action);
        EXPECT_EQ(f.get8(B + act::MOTION), w.want_mode);
        EXPECT_EQ(gt_hex(f.get32(B + act::X)), gt_hex((uint32_t)w.want_x));
        EXPECT_EQ(gt_hex(f.get32(B + act::HEIGHT)), gt_hex((uint32_t)w.want_height));
        EXPECT_EQ(gt_hex(f.get32(B + act::VHEIGHT)), gt_hex((uint32_t)w.want_vy));
        // Being knocked back starts a new motion with its own speeds and gravity. X and the height
        // stay put on that tick, since the dive's movement is skipped.
        if (w.want_action == 221) {
            EXPECT_EQ(gt_hex(f.get32(B + act::VX)), "00028000");
            EXPECT_EQ(gt_hex(f.get32(B + act::AHEIGHT)), "00004000");
            EXPECT_EQ(f.get8(B + act::CROUCH), 0u);
            EXPECT_EQ(f.get8(B + act::AIR_JUMPS), 0u);
        }
        // act::AHEIGHT turns from the starting height back into gravity here, so the leap speed
        // has to be derived from it before 0x4000 is stored.
        if (w.want_action == 223) {
            EXPECT_EQ(gt_hex(f.get32(B + act::VX)), "00040000");
            EXPECT_EQ(gt_hex(f.get32(B + act::AHEIGHT)), "00004000");
            EXPECT_EQ(f.get32(B + act::AX), 1u) << "the flag stays";
            EXPECT_EQ(f.get8(B + act::CROUCH), 0u);
            EXPECT_EQ(f.get8(B + act::AIR_JUMPS), 9u);
        }
        // The landing tick moves first, so the shock appears at X + 0x30000, and at the floor
        // instead of the 0x50000 overshoot.
        if (w.calls == std::vector<uint32_t>{SHOCK}) {
            EXPECT_EQ(f.get8(B + act::FRAME), 2u);
            EXPECT_EQ(f.get16(B + act::FRAME_TIMER), 0u);
            expect_shock(f, X + 0x30000, FLOOR);
        }
    }
}

// The throw happens on frame 2 with frame timer 0 and needs room for the projectile. The end of
// the animation is handled whether or not anything was thrown.
TEST(St032CharB, Throw) {
    struct row {
        const char *name;
        uint8_t frame, facing, end;
        uint16_t timer;
        uint32_t taken;
        bool thrown;
    };
    const row rows[] = {
        {"frame 2, first tick", 2, 0, 0, 0, P, true},
        {"facing left, ended", 2, 1, 1, 0, P, true},
        {"frame 2, later tick", 2, 0, 0, 1, P, false},
        {"no room: no sound", 2, 0, 1, 0, 0, false},
        {"frame 3", 3, 0, 0, 0, P, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        launcher(f, w.taken);
        f.put8(B + act::FRAME, w.frame);
        f.put8(B + act::FACING, w.facing);
        f.put8(B + act::ANIM_END, w.end);
        f.put16(B + act::FRAME_TIMER, w.timer);
        f.put16(B + act::SCALE, 0x100);
        f.run(0x0609E25C);
        EXPECT_EQ(count(f, SOUND), w.thrown ? 1 : 0);
        // Compares two truth values, so it also fails when STAND comes last in a row that has not
        // ended. The empty check guards back() for ticks without calls.
        EXPECT_EQ(!f.calls.empty() && f.calls.back().addr == STAND, w.end == 1);
        // Counts the attempt and not its success, so the row without room expects one allocation
        // too.
        EXPECT_EQ(count(f, TAKE), w.frame == 2 && w.timer == 0 ? 1 : 0);
        if (!w.thrown) {
            EXPECT_EQ(f.get8(P + act::KIND), 0xEEu);
            continue;
        }
        for (const call_rec &c : f.calls)
            if (c.addr == SOUND) {
                EXPECT_EQ(c.r[4], 34u);
            }
        const int32_t d = 2 * w.facing - 1;
        // Facing 0 gives 0x01400000 and facing 1 gives 0x00C00000. act::SCALE_X is 0 in this test,
        // so the distance cannot come from it.
        EXPECT_EQ(gt_hex(f.get32(P + act::X)), gt_hex((uint32_t)(0x01000000 - d * 0x400000)));  // 64.0 ahead
        EXPECT_EQ(gt_hex(f.get32(P + act::HEIGHT)), gt_hex(0x00400000u - 0x380000));            // 56.0 up
        EXPECT_EQ(gt_hex(f.get32(P + act::DEPTH)), "00300000");
        EXPECT_EQ(gt_hex(f.get32(P + act::VX)), "00028000");
        for (uint32_t o : {act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
            EXPECT_EQ(f.get32(P + o), 0u) << o;
        EXPECT_EQ(f.get16(P + act::SCALE), 0x180u);
        EXPECT_EQ(f.get16(P + 176), 0x3C0u);
        EXPECT_EQ(f.get16(P + 182), 64u);
        EXPECT_EQ(f.get16(P + act::COLOUR), 0x1880u);
        EXPECT_EQ(f.get8(P + act::KIND), 1u);
        EXPECT_EQ(f.get8(P + act::ACTION), 10u);
        EXPECT_EQ(f.get8(P + act::MOTION), 35u);
        EXPECT_EQ(f.get8(P + act::FACING), w.facing);
        EXPECT_EQ(f.get16(P + act::DEPTH_BIAS), 3u);
        EXPECT_EQ(f.get8(P + act::BIT), 5u);
        EXPECT_EQ(f.get8(P + act::SAVED_SIDE), 6u);
        // Unlike the forward shot, the throw records the actor at +8 of its projectile.
        EXPECT_EQ(gt_hex(f.get32(P + 8)), gt_hex(B));
    }
}

// Mode 31, the hop: GAME.BIN's kind 2 routine, held through the module's map.
TEST(St032CharBMotion, Mode31IsGameBinsHop) {
    stage_game_checks_cases::hop(&st032_module, st032::F_0609E3CC);
}

}  // namespace
