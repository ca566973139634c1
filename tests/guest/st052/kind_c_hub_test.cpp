// Kind C's hub: the flag-bit dispatcher with its idle draw, the motion step by mode with the re-run, the
// action step, the action entries and the slide of motion mode 28.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

constexpr uint32_t A = 0x060C1000u, OTHER = 0x060C2000u;
using calls = std::vector<std::pair<uint32_t, uint32_t>>;

// Table tests build a new rig for each row, so writes and recorded calls do not carry over to the
// next case.
struct kind_c_rig {
    guest_fixture f{&st052_module};
    kind_c_rig() {
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, 16);
        f.put8(k0::STORY_EVENT, 0);
        // Does the remainder helper's work: the dividend arrives in R1, the divisor in R0, and the
        // remainder goes back in R0. The dispatcher's rows fit a divisor of 3, where second draws
        // of 3, 4 and 5 leave 0, 1 and 2 and select actions 32, 11 and 64. R0 must not be 0 on
        // entry.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
    }
    // Returns the calls in the order made, as pairs of target and return address. The return
    // address pins the call site; SH2_SENTINEL_PR there means a tail jump, because the callee then
    // returns straight to the test. The remainder helper is dropped unless with_runtime is set.
    calls order(bool with_runtime = false) const {
        calls v;
        for (const call_rec &c : f.calls)
            if (with_runtime || c.addr != k0::F_0601B86C) v.push_back({c.addr, c.pr});
        return v;
    }
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        return f.run(entry);
    }
};

// Bit 0 of the checks byte allows the movement reaction, bit 1 the attack, bit 2 the special move
// and bit 3 the air attack. With 0x07 and a special move that reports 1, the attack is skipped
// although its bit is set. A pending reaction, as in the first row, suppresses them all.
TEST(St052KindC, DispatcherRunsTheFlaggedReactions) {
    struct row {
        const char *name;
        uint8_t reaction, action, hold, checks;
        // The first draw decides whether an idle action starts: 0x400, 0x000 and 0xE00, whose low
        // nine bits are zero, lead to a second draw, while 0x201 leads on to the movement check.
        // The vector's length is also the number of draws the row demands.
        std::vector<uint32_t> draws;
        // R0 as left by the two stubs. A special move that returns 0x100 has a zero low byte, so
        // the attack still runs.
        uint32_t special_res, attack_res;
        calls want;
    };
    const uint32_t MOVE = st052::F_0609F078, SPECIAL = st052::F_0609F402, ATTACK = st052::F_0609F204,
                   AIR = st052::F_0609F390, RND = k0::F_06012336;
    // clang-format off
    const row rows[] = {
        {"a pending reaction: nothing", 5, 22, 0, 0x0F, {}, 0, 0, {}},
        {"all four in order 0, 2, 1, 3", 0, 16, 0, 0x0F, {}, 0, 0,
         {{MOVE, 0x0609F4E0}, {SPECIAL, 0x0609F4F0}, {ATTACK, 0x0609F504}, {AIR, 0x0609F516}}},
        {"a special move stops the attack", 0, 16, 0, 0x07, {}, 1, 0, {{MOVE, 0x0609F4E0}, {SPECIAL, 0x0609F4F0}}},
        {"only the low byte of the result counts", 0, 16, 0, 0x06, {}, 0x100, 0, {{SPECIAL, 0x0609F4F0}, {ATTACK, 0x0609F504}}},
        {"an attack stops the air attack", 0, 16, 0, 0x0A, {}, 0, 1, {{ATTACK, 0x0609F504}}},
        {"standing never draws", 0, 16, 0, 0x01, {}, 0, 0, {{MOVE, 0x0609F4E0}}},
        {"walking: one draw, not the one", 0, 22, 0, 0x01, {0x201}, 0, 0, {{RND, 0x0609F492}, {MOVE, 0x0609F4E0}}},
        {"the hold byte: no draw", 0, 22, 1, 0x01, {}, 0, 0, {{MOVE, 0x0609F4E0}}},
        {"remainder 0: action 32, no checks", 0, 22, 0, 0x0F, {0x400, 3}, 0, 0,
         {{RND, 0x0609F492}, {RND, 0x0609F49C}, {st052::F_0609ED3E, 0x0609F4B4}}},
        {"remainder 1: action 11", 0, 23, 0, 0x0F, {0x000, 4}, 0, 0,
         {{RND, 0x0609F492}, {RND, 0x0609F49C}, {st052::F_0609ED70, 0x0609F4C0}}},
        {"remainder 2: action 64 by a tail jump", 0, 23, 0, 0x0F, {0xE00, 5}, 0, 0,
         {{RND, 0x0609F492}, {RND, 0x0609F49C}, {st052::F_0609ED9C, SH2_SENTINEL_PR}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_c_rig r;
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::CHECKS, w.checks);
        r.f.put8(k0::STORY_EVENT, w.hold);
        if (w.draws.size() == 1) r.f.random_script({w.draws[0]});
        if (w.draws.size() == 2) r.f.random_script({w.draws[0], w.draws[1]});
        r.f.stub(MOVE);
        r.f.stub(AIR);
        r.f.stub_ret(SPECIAL, w.special_res);
        r.f.stub_ret(ATTACK, w.attack_res);
        for (uint32_t s : {st052::F_0609ED3E, st052::F_0609ED70, st052::F_0609ED9C}) r.f.stub(s);
        r.run(st052::F_0609F468);
        EXPECT_EQ(r.order(), w.want);
        EXPECT_EQ(r.f.draws(), (int)w.draws.size());
        for (const call_rec &c : r.f.calls)
            if (c.addr != RND && c.addr != k0::F_0601B86C) {

                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
            }
    }
}

// Modes 26 to 29 have routines of their own, and the neighbours 25 and 30 pin both ends of that
// range by going to the GAME.BIN step. After the step, a re-run flag of exactly 1 is cleared and
// the dispatcher is called; a flag of 2 does neither.
TEST(St052KindC, MotionStepByModeThenTheReRun) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        calls want;
        uint8_t rerun_after;
    };
    // clang-format off
    const row rows[] = {
        {"26", 26, 0, {{st052::F_0609EF0C, 0x0609F54E}}, 0},
        {"27", 27, 0, {{st052::F_0609EF80, 0x0609F556}}, 0},
        {"28", 28, 0, {{st052::F_0609EFB6, 0x0609F55E}}, 0},
        {"29", 29, 0, {{st052::F_0609F018, 0x0609F566}}, 0},
        {"30 is GAME.BIN's", 30, 0, {{game::F_0606943C, 0x0609F56E}}, 0},
        {"25 is GAME.BIN's", 25, 0, {{game::F_0606943C, 0x0609F56E}}, 0},
        {"the re-run", 27, 1, {{st052::F_0609EF80, 0x0609F556}, {st052::F_0609F468, 0x0609F57A}}, 0},
        {"a re-run flag of 2 is kept", 27, 2, {{st052::F_0609EF80, 0x0609F556}}, 2},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_c_rig r;
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        for (uint32_t s : {st052::F_0609EF0C, st052::F_0609EF80, st052::F_0609EFB6, st052::F_0609F018,
                           game::F_0606943C, st052::F_0609F468})
            r.f.stub(s);
        r.run(st052::F_0609F534);
        EXPECT_EQ(r.order(), w.want);
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun_after);
    }
}

// With a pending reaction and action 65 or 66, the record in HITTER loses 4 from its count, 100 to
// 96, provided that pointer is not null. Reaction 184 goes to the floor action in place of the
// dispatcher.
TEST(St052KindC, ActionStepInterruptsThenAppliesTheReaction) {
    struct row {
        const char *name;
        uint8_t reaction, action;
        // ax is signed: 0xFFFFFFFF is -1, the smallest slowing there is. Together with button 4
        // and action 97 it brings action 192 in before the dispatcher. Actions 95 and 99 lie
        // outside the range, and an ax of 0 is not slowing.
        uint32_t other, ax;
        uint16_t pressed;
        calls want;
        uint16_t score_after;
    };
    const uint32_t DISPATCH = game::F_06069540, A192 = game::F_0606B144;
    // clang-format off
    const row rows[] = {
        {"no reaction: the dispatcher", 0, 16, OTHER, 0, 0, {{DISPATCH, SH2_SENTINEL_PR}}, 100},
        {"action 65 lowers the other's count", 3, 65, OTHER, 0, 0, {{DISPATCH, SH2_SENTINEL_PR}}, 96},
        {"action 64 and 66 too", 3, 66, OTHER, 0, 0, {{DISPATCH, SH2_SENTINEL_PR}}, 96},
        {"action 65 with no other record", 3, 65, 0, 0, 0, {{DISPATCH, SH2_SENTINEL_PR}}, 100},
        {"no reaction: nothing lowered", 0, 65, OTHER, 0, 0, {{DISPATCH, SH2_SENTINEL_PR}}, 100},
        {"action 97, slowing, button 4: action 192 first", 3, 97, 0, 0xFFFFFFFF, 4, {{A192, 0x0609F5FA}, {DISPATCH, SH2_SENTINEL_PR}}, 100},
        {"action 99: no 192", 0, 99, 0, 0xFFFFFFFF, 4, {{DISPATCH, SH2_SENTINEL_PR}}, 100},
        {"action 95: no 192", 0, 95, 0, 0xFFFFFFFF, 4, {{DISPATCH, SH2_SENTINEL_PR}}, 100},
        {"no slowing: no 192", 0, 96, 0, 0, 4, {{DISPATCH, SH2_SENTINEL_PR}}, 100},
        {"reaction 184: the floor action", 184, 16, 0, 0, 0, {{st052::F_0609EDC8, SH2_SENTINEL_PR}}, 100},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_c_rig r;
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::HITTER, w.other);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(OTHER + act::SCORE, 100);
        for (uint32_t s : {DISPATCH, A192, st052::F_0609EDC8}) r.f.stub(s);
        r.run(st052::F_0609F592);
        EXPECT_EQ(r.order(), w.want);
        EXPECT_EQ(r.f.get16(OTHER + act::SCORE), w.score_after);
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
        if (w.other == 0) r.f.expect_ram_only({});
    }
}

// Every entry resets and then clears the record. The entries that carry speed put the carry step
// before that pair and the facing step after it.
TEST(St052KindC, ActionEntriesWriteTheirAction) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, motion, posture;
        // Speeds and heights are 16.16 fixed point: 0x28000 is 2.5, 0xFFFC0000 is -4.0 and
        // 0xFFFFC000 is -0.25.
        uint32_t vx, vh, ah, ax, carried, height;
        bool carries;
    };
    // Three different markers tell the sources apart: KEPT in CARRY means it was not overwritten,
    // FLOOR in HEIGHT means the height was taken from the floor (action 184), and UP means it was
    // left alone.
    constexpr uint32_t KEPT = 0x11110000u, FLOOR = 0x00770000u, UP = 0x00100000u;
    // clang-format off
    const row rows[] = {
        {"23", 0x0609ECCE, 23, 19, 0, 0x40000, 0, 0, 0, 0, UP, false},
        {"24 keeps the carried speed", 0x0609ED04, 24, 21, 0, 0xFFFC0000, 0xFFFD0000, 0x4000, 0, KEPT, UP, false},
        {"32", 0x0609ED3E, 32, 26, 0, 0x28000, 0, 0, 0, 0, UP, false},
        {"11", 0x0609ED70, 11, 2, 0, 0, 0, 0, 0, 0, UP, false},
        {"64", 0x0609ED9C, 64, 2, 0, 0, 0, 0, 0, 0, UP, false},
        {"184 on the floor", 0x0609EDC8, 184, 2, 0, 0, 0, 0, 0, 0, FLOOR, false},
        {"168", 0x0609EE28, 168, 27, 1, 0x38000, 0, 0, 0, KEPT, UP, true},
        {"171", 0x0609EE60, 171, 27, 1, 0x30000, 0, 0, 0, KEPT, UP, true},
        {"169", 0x0609EE98, 169, 28, 0, 0x40000, 0, 0, 0xFFFFC000, KEPT, UP, true},
        {"216", 0x0609EED6, 216, 29, 0, 0x80000, 0, 0, 0, 0, UP, false},
    };
    // clang-format on
    const uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612,
                   FACE = game::F_0606C66E;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_c_rig r;
        guest_fixture &f = r.f;
        f.put32(A + act::CARRY, KEPT);
        f.put32(A + act::FLOOR, FLOOR);
        f.put32(A + act::HEIGHT, UP);
        f.put8(A + act::CROUCH, 9);
        f.stub(CARRY);
        f.stub(FACE);
        // The carried speed is already cleared when the reset runs (216).
        uint32_t carry_at_reset = 0;
        // Reads the field during the call, because the final memory would look the same whether
        // the entry cleared it before or after the reset.
        f.stub(RESET, [&](sh2_ctx &c) { carry_at_reset = f.get32(c.r[4] + act::CARRY); });
        // Zeroes the six longwords at offsets 136 to 156, so a value that an entry wrote there
        // before this call is lost.
        f.stub(CLEAR, [&](sh2_ctx &c) {
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(c.r[4] + o, 0);
        });
        r.run(w.entry);
        std::vector<uint32_t> want = {RESET, CLEAR};
        if (w.carries) want = {CARRY, RESET, CLEAR, FACE};
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) {
            got.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
        EXPECT_EQ(got, want);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.posture);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carried));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
        // carry_at_reset starts at 0, so this check means something only because the call list
        // above has shown that the reset ran.
        if (w.action == 216) {
            EXPECT_EQ(carry_at_reset, 0u);
        }
    }
}

// By frame 4 the acceleration is added to the speed before the move, so 0x40000 with -0x4000 gives
// 0x3C000 and X advances by that. A speed of 0x1000 drops to -0x3000 and moves the record back
// once; a speed already negative on entry becomes 0 and X stays.
TEST(St052KindC, SlideRunsDownItsSpeed) {
    struct row {
        const char *name;
        // Facing 0 moves toward greater X and facing 2 toward smaller X. The end flag must be
        // exactly 1: the value 2 leaves the slide running.
        uint8_t frame, facing, end;
        uint32_t vx, ax;
        uint8_t posture;
        uint32_t vx_after, x_after;
        bool stands;
    };
    constexpr uint32_t X = 0x00500000u;
    // clang-format off
    const row rows[] = {
        {"frame 3: speed kept, posture 0", 3, 0, 0, 0x40000, 0xFFFFC000, 0, 0x40000, X + 0x40000, false},
        {"frame 4: slowing, posture 1", 4, 0, 0, 0x40000, 0xFFFFC000, 1, 0x3C000, X + 0x3C000, false},
        {"crossing zero moves back once", 5, 0, 0, 0x1000, 0xFFFFC000, 1, 0xFFFFD000, X - 0x3000, false},
        {"a negative speed becomes 0", 5, 0, 0, 0xFFFFD000, 0xFFFFC000, 1, 0, X, false},
        {"facing 2 moves like facing 1", 2, 2, 0, 0x40000, 0xFFFFC000, 0, 0x40000, X - 0x40000, false},
        {"an end flag of 2 does not end", 2, 0, 2, 0, 0, 0, 0, X, false},
        {"the end: the low stand", 2, 0, 1, 0, 0, 0, 0, X, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_c_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::CROUCH, 7);
        r.f.put32(A + act::VX, w.vx);
        r.f.put32(A + act::AX, w.ax);
        r.f.put32(A + act::X, X);
        r.f.stub(game::F_0606AA36);
        r.run(st052::F_0609EFB6);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.posture);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(r.f.calls.size(), w.stands ? 1u : 0u);
    }
}

// The routine makes three calls; the second and third pass an address in R5 and a slot number in
// R6. Slots 8 and 9 are the ones the special move reads in the reaction tests.
TEST(St052KindC, ButtonChecksFeedTheKindsSlots) {
    kind_c_rig r;
    for (uint32_t s : {game::F_0606CE6E, game::F_0606925C}) r.f.stub(s);
    r.run(st052::F_0609F056);
    ASSERT_EQ(r.f.calls.size(), 3u);
    EXPECT_EQ(r.f.calls[0].addr, game::F_0606CE6E);
    EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(0x06092E1Eu));
    EXPECT_EQ(r.f.calls[1].r[6], 8u);
    EXPECT_EQ(gt_hex(r.f.calls[2].r[5]), gt_hex(0x06092E42u));
    EXPECT_EQ(r.f.calls[2].r[6], 9u);
    EXPECT_EQ(r.f.calls[2].pr, SH2_SENTINEL_PR);
    for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
}

}  // namespace
