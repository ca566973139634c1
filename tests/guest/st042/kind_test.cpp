// The stage fighter kind: its starters, motion modes, reaction step, recognisers, action choice and
// motion step, and its four input checks.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "frame_rig.h"
#include "guest/st042/st042.h"

namespace {

// The two records start 0x400 bytes apart and each takes 440 (0x1B8) bytes, so writes to one never
// land in the other.
constexpr uint32_t K = 0x060C6000u;  // the fighter
constexpr uint32_t H = 0x060C6400u;  // the actor that hit it

// Each row builds its own instance, so nothing carries over between rows. Both records start at
// zero, which means a field a row does not set, such as the facing or the hitter pointer, reads as
// 0 in the code under test.
struct kind_run {
    guest_fixture f{&st042_module};
    kind_run() {
        f.fill(K, K + 440, 0);
        f.fill(H, H + 440, 0);
        // A nonzero value here suppresses the random variation in the action choice, so it has to
        // start at zero for the rows that expect a draw.
        f.put8(k0::STORY_EVENT, 0);
    }
    // The routines take the fighter's address in r4, so it is loaded again before every run. Other
    // registers and the T bit keep what the test put in them, which the runs into the middle of a
    // routine depend on.
    void run(uint32_t addr) {
        f.c.r[4] = K;
        f.run(addr);
    }
    // The GAME and stage routines called, in order.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

// Call lists are compared as strings, so a failed expectation prints the addresses in hex and in
// order. An empty list gives an empty string, which is how "nothing called" is expressed.
std::string names(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}

// Each starter runs over fields filled with marker values, and the row holds the complete expected
// state. A column that still shows V or CA states that the starter must leave that field alone,
// which matters as much as the values it writes.
TEST(St042Kind, Starters) {
    struct row {
        const char *name;
        uint32_t addr;
        std::vector<uint32_t> calls;
        uint8_t action, mode, crouch;
        uint32_t vx, vh, ax, ah, carry, height;
    };
    const uint32_t C5 = game::F_0606C5F0, C6 = game::F_0606C612, C2 = game::F_0606C62E, F = game::F_0606C66E;
    // Before the run: speeds 0x11111111, carried speed 0x22222222, height 0x100000, ground 0x200000.
    const uint32_t V = 0x11111111, CA = 0x22222222;
    // Speeds are signed 16.16 fixed point. The back hop's 0xFFFC0000 is -4.0 along x and its
    // 0xFFFD0000 is -3.0 in height, with 0x4000, or 0.25, as the height acceleration. The slide
    // starts at 4.0 with an acceleration of 0xFFFFC000, or -0.25. Only the row for action 184
    // changes the height, copying the floor value 0x200000 over 0x100000.
    const row rows[] = {
        {"dash", 0x06099522, {C5, C6}, 23, 19, 0, 0x40000, 0, V, V, 0, 0x100000},
        {"back hop", 0x06099558, {C5, C6}, 24, 21, 0, 0xFFFC0000, 0xFFFD0000, V, 0x4000, CA, 0x100000},
        {"idle 32", 0x06099592, {C5, C6}, 32, 26, 0, 0x28000, V, V, V, 0, 0x100000},
        {"idle 11", 0x060995C4, {C5, C6}, 11, 2, 0, V, V, V, V, 0, 0x100000},
        {"idle 64", 0x060995F0, {C5, C6}, 64, 2, 0, V, V, V, V, 0, 0x100000},
        {"onto the ground", 0x0609961C, {C5, C6}, 184, 2, 0, V, V, V, V, 0, 0x200000},
        {"low 168", 0x0609967C, {C2, C5, C6, F}, 168, 27, 1, 0x38000, V, V, V, CA, 0x100000},
        {"low 171", 0x060996B4, {C2, C5, C6, F}, 171, 27, 1, 0x30000, V, V, V, CA, 0x100000},
        {"slide 169", 0x060996EC, {C2, C5, C6, F}, 169, 28, 0, 0x40000, V, 0xFFFFC000, V, CA, 0x100000},
        {"special 216", 0x0609972A, {C5, C6}, 216, 29, 0, 0x80000, V, V, V, 0, 0x100000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_run r;
        uint32_t carry_at_reset = 0;
        for (uint32_t a : {C2, C6, F}) r.f.stub(a);
        // The final memory state cannot show whether the carried speed was cleared before or after
        // this call, so the stub samples it at the moment it is entered.
        r.f.stub(C5, [&](sh2_ctx &) { carry_at_reset = r.f.get32(K + act::CARRY); });
        for (uint32_t off : {act::VX, act::VHEIGHT, act::AX, act::AHEIGHT}) r.f.put32(K + off, V);
        r.f.put32(K + act::CARRY, CA);
        r.f.put32(K + act::HEIGHT, 0x100000);
        r.f.put32(K + act::FLOOR, 0x200000);
        // Starters are expected to write 0 or 1 here, so 7 exposes one that skips the write.
        r.f.put8(K + act::CROUCH, 7);
        r.run(w.addr);
        EXPECT_EQ(names(r.called()), names(w.calls));
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(K));
        EXPECT_EQ(r.f.get8(K + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(K + act::MOTION), w.mode);
        EXPECT_EQ(r.f.get8(K + act::CROUCH), w.crouch);
        EXPECT_EQ(gt_hex(r.f.get32(K + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(K + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(r.f.get32(K + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(K + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(r.f.get32(K + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(r.f.get32(K + act::HEIGHT)), gt_hex(w.height));
        // The order is asserted for this starter alone. The sample is taken in the other rows too
        // but not compared, and some of them keep the carried speed at CA throughout.
        if (w.action == 216) {
            EXPECT_EQ(carry_at_reset, 0u) << "the carried speed is cleared before the resets";
        }
    }
}

// Each row runs one motion mode for a single step and checks position, speed, crouch flag and the
// setter called when the animation ends. Facing 0 adds the speed to x and facing 1 subtracts it,
// so a positive speed always means forward.
TEST(St042Kind, MotionModes) {
    struct row {
        const char *name;
        uint32_t addr;
        uint8_t frame, facing, end;
        uint32_t vx, ax;
        uint32_t x_after, vx_after;
        uint8_t crouch_after;
        uint32_t tail;  // the setter at the animation's end, 0 = none
    };
    const uint32_t X = 0x01000000;
    // Mode 28 adds the acceleration from frame 4 on and moves by the new speed: 0x40000 - 0x4000 =
    // 0x3C000. The sign is tested on the speed held before the addition, so 0x1999 still becomes
    // -0x2667 (0xFFFFD999) and moves the actor back once. On the next step that negative speed is
    // replaced by 0 and x stays put. Mode 28 also writes the crouch flag, 0 at frame 3 and 1 from
    // frame 4, while the other modes leave the 9.
    const row rows[] = {
        {"26: frame 3 still", 0x06099760, 3, 0, 0, 0x10000, 0, X, 0x10000, 9, 0},
        {"26: frame 4 moves", 0x06099760, 4, 0, 0, 0x10000, 0, X + 0x10000, 0x10000, 9, 0},
        {"26: frame 7 moves back", 0x06099760, 7, 1, 0, 0x10000, 0, X - 0x10000, 0x10000, 9, 0},
        {"26: frame 8 still, end", 0x06099760, 8, 0, 1, 0x10000, 0, X, 0x10000, 9, game::F_0606AA00},
        {"27: frame 1 moves", 0x060997D4, 1, 0, 1, 0x10000, 0, X + 0x10000, 0x10000, 9, game::F_0606AA36},
        {"27: frame 2 still", 0x060997D4, 2, 0, 0, 0x10000, 0, X, 0x10000, 9, 0},
        {"28: frame 3", 0x0609980A, 3, 0, 0, 0x40000, 0xFFFFC000, X + 0x40000, 0x40000, 0, 0},
        {"28: frame 4 slows", 0x0609980A, 4, 0, 0, 0x40000, 0xFFFFC000, X + 0x3C000, 0x3C000, 1, 0},
        {"28: 0.1 goes negative once", 0x0609980A, 4, 0, 0, 0x1999, 0xFFFFC000, X - 0x2667, 0xFFFFD999, 1, 0},
        {"28: negative held at 0", 0x0609980A, 5, 0, 1, 0xFFFFD999, 0xFFFFC000, X, 0, 1, game::F_0606AA36},
        {"29: frame 2 moves", 0x0609986C, 2, 1, 1, 0x80000, 0, X - 0x80000, 0x80000, 9, game::F_0606AA00},
        {"29: frame 3 still", 0x0609986C, 3, 0, 0, 0x80000, 0, X, 0x80000, 9, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_run r;
        // Both end setters are stubbed so that the checks below see only what the motion mode
        // itself wrote.
        r.f.stub(game::F_0606AA00);
        r.f.stub(game::F_0606AA36);
        r.f.put8(K + act::FRAME, w.frame);
        r.f.put8(K + act::FACING, w.facing);
        // The end flag is independent of the movement window: mode 27 at frame 1 both moves and
        // calls its setter in the same step.
        r.f.put8(K + act::ANIM_END, w.end);
        r.f.put8(K + act::CROUCH, 9);
        r.f.put32(K + act::X, X);
        r.f.put32(K + act::VX, w.vx);
        r.f.put32(K + act::AX, w.ax);
        r.run(w.addr);
        EXPECT_EQ(gt_hex(r.f.get32(K + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(r.f.get32(K + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(r.f.get8(K + act::CROUCH), w.crouch_after);
        EXPECT_EQ(names(r.called()), names(w.tail ? std::vector<uint32_t>{w.tail} : std::vector<uint32_t>{}));
    }
    // The entries inside modes 26 and 27.
    kind_run r;
    // The record's frame is 0 here, which the full mode 26 would treat as too early to move.
    // Entering at 0x06099770 skips that lower test, so the movement depends on the incoming T bit
    // alone.
    r.f.put32(K + act::X, X);
    r.f.put32(K + act::VX, 0x10000);
    r.f.c.t = 0;
    r.run(0x06099770);
    EXPECT_EQ(gt_hex(r.f.get32(K + act::X)), gt_hex(X + 0x10000));
    // T set stands for the upper frame test having passed its limit, so the second run must leave
    // x where the first one put it.
    r.f.c.t = 1;
    r.run(0x06099770);
    EXPECT_EQ(gt_hex(r.f.get32(K + act::X)), gt_hex(X + 0x10000)) << "T: frame 8 or more";
    // This entry sits at the store itself: r0 holds the field offset and r5 the finished value.
    // The old x is overwritten with 0x00770000 and no speed is added.
    r.f.c.r[0] = act::X;
    r.f.c.r[5] = 0x00770000;
    r.run(0x060997F2);
    EXPECT_EQ(gt_hex(r.f.get32(K + act::X)), "00770000");
}

// The step may do some extra work and then ends in one of two routines: F_0609961C for reaction
// 184, and F_06069540 in the other rows. A hit taken in action 65 costs the hitter 4 points (100
// becomes 96). The escape needs the button, a negative acceleration and a suitable action
// together; the rows that change the sign or use action 99 go without it.
TEST(St042Kind, ReactionStep) {
    struct row {
        const char *name;
        uint8_t reaction, action;
        bool hitter;
        uint32_t ax;
        uint16_t pressed;
        int16_t score_after;
        bool escape;
        uint32_t tail;
    };
    const row rows[] = {
        {"hit in 65: the hitter loses 4", 3, 65, true, 0, 0, 96, false, game::F_06069540},
        {"hit in 65 with no hitter", 3, 65, false, 0, 0, 100, false, game::F_06069540},
        {"no reaction in 64", 0, 64, true, 0, 0, 100, false, game::F_06069540},
        {"hit in 67", 3, 67, true, 0, 0, 100, false, game::F_06069540},
        {"escape from 97", 0, 97, true, 0xFFFF0000, 4, 100, true, game::F_06069540},
        {"no escape with positive acceleration", 0, 97, true, 0x10000, 4, 100, false, game::F_06069540},
        {"no escape from 99", 0, 99, true, 0xFFFF0000, 4, 100, false, game::F_06069540},
        {"reaction 184", 184, 16, true, 0, 0, 100, false, st042::F_0609961C},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_run r;
        for (uint32_t a : {game::F_06069540, game::F_0606B144, st042::F_0609961C}) r.f.stub(a);
        r.f.put8(K + act::REACTION, w.reaction);
        r.f.put8(K + act::ACTION, w.action);
        // A zero pointer means there is no hitter, and the step has to test for it before touching
        // a score.
        r.f.put32(K + act::HITTER, w.hitter ? H : 0);
        // The score is set even in the row without a hitter, so the check below can show that H's
        // record was left alone.
        r.f.put16(H + act::SCORE, 100);
        r.f.put32(K + act::AX, w.ax);
        r.f.put16(K + act::PRESSED, w.pressed);
        r.run(0x06099DE6);
        EXPECT_EQ((int16_t)r.f.get16(H + act::SCORE), w.score_after);
        std::vector<uint32_t> want;
        // The escape does not replace the ending routine: it is called first and the ending still
        // follows.
        if (w.escape) want.push_back(game::F_0606B144);
        want.push_back(w.tail);
        EXPECT_EQ(names(r.called()), names(want));
        // In the escape row this is the second call, so it also shows that r4 holds the fighter
        // again after the first one.
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(K));
    }
}

TEST(St042Kind, Recognisers) {
    kind_run r;
    r.f.stub(game::F_0606CE6E);
    r.f.stub(game::F_0606925C);
    r.run(0x060998AA);
    // An ASSERT, because the lines below index three calls and would read past the end of a
    // shorter list.
    ASSERT_EQ(r.f.calls.size(), 3u);
    EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(game::F_0606CE6E));
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(gt_hex(r.f.calls[i].addr), gt_hex(game::F_0606925C));
        EXPECT_EQ(gt_hex(r.f.calls[i].r[4]), gt_hex(K));
        // r5 carries a different address for each call and r6 the number 8 or 9, the same numbers
        // as the command slots that the check at 0x06099C56 reads.
        EXPECT_EQ(gt_hex(r.f.calls[i].r[5]), i == 1 ? "06092E1E" : "06092E42");
        EXPECT_EQ(r.f.calls[i].r[6], i == 1 ? 8u : 9u);
    }
    // A tail call jumps with the caller's return address already back in PR, so the callee sees
    // the harness's sentinel instead of an address inside the routine.
    EXPECT_EQ(gt_hex(r.f.calls[2].pr), gt_hex(SH2_SENTINEL_PR)) << "the last one a tail call";
}

// A pending reaction stops everything. Otherwise actions 22 and 23 may draw a random variation,
// which replaces the input checks when it hits. If there is no hit, the checks run in the order G,
// S, M, A as far as the mask allows, and a start reported by S or M ends the sequence.
TEST(St042Kind, ActionChoice) {
    struct row {
        const char *name;
        uint8_t reaction, action, scene, checks;
        std::vector<uint32_t> draws;
        uint32_t special_result, move_result;
        std::vector<uint32_t> calls;  // after the draws
    };
    const uint32_t G = st042::F_060998CC, S = st042::F_06099C56, M = st042::F_06099A58, A = st042::F_06099BE4;
    // First draws of 0, 0x200 and 0x400 hit and 0x201 misses, which fits a test for the low nine
    // bits being zero. The second draw picks the variation by remainder: 3, 4 and 5 leave 0, 1 and
    // 2 when divided by three, giving 32, 11 and 64. Only the low byte of S's result counts, so
    // 0x101 stops the sequence while 0x100 lets M and A run.
    const row rows[] = {
        {"reaction pending", 3, 22, 0, 0x0F, {}, 0, 0, {}},
        {"walking, hit: variation 32", 0, 22, 0, 0x0F, {0x200, 3}, 0, 0, {st042::F_06099592}},
        {"dashing, hit: variation 11", 0, 23, 0, 0x0F, {0, 4}, 0, 0, {st042::F_060995C4}},
        {"walking, hit: variation 64", 0, 22, 0, 0x0F, {0x400, 5}, 0, 0, {st042::F_060995F0}},
        {"walking, missed: the checks", 0, 22, 0, 0x0F, {0x201}, 0, 0, {G, S, M, A}},
        {"walking in a scene: no draw", 0, 22, 1, 0x0F, {}, 0, 0, {G, S, M, A}},
        {"standing: no draw", 0, 16, 0, 0x1F, {}, 0, 0, {G, S, M, A}},
        {"special started: no move check", 0, 16, 0, 0x0F, {}, 0x101, 0, {G, S}},
        {"special's result high byte only", 0, 16, 0, 0x0F, {}, 0x100, 0, {G, S, M, A}},
        {"move started: no air check", 0, 16, 0, 0x0F, {}, 0, 1, {G, S, M}},
        {"only the air check", 0, 16, 0, 0x08, {}, 0, 0, {A}},
        {"bit 0x10 alone", 0, 16, 0, 0x10, {}, 0, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_run r;
        for (uint32_t a : {G, A, st042::F_06099592, st042::F_060995C4, st042::F_060995F0}) r.f.stub(a);
        r.f.stub_ret(S, w.special_result);
        r.f.stub_ret(M, w.move_result);
        r.f.put8(K + act::REACTION, w.reaction);
        r.f.put8(K + act::ACTION, w.action);
        r.f.put8(K + act::CHECKS, w.checks);
        r.f.put8(k0::STORY_EVENT, w.scene);
        r.f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        if (w.draws.empty()) {
            r.f.random_script({});
        } else if (w.draws.size() == 1) {
            r.f.random_script({w.draws[0]});
        } else {
            r.f.random_script({w.draws[0], w.draws[1]});
        }
        r.run(0x06099CBC);
        // The number of draws is part of the behaviour: an extra draw would shift the random
        // sequence for everything that draws later.
        EXPECT_EQ(r.f.draws(), (int)w.draws.size());
        std::vector<uint32_t> got;
        for (uint32_t a : r.called())
            if (a != k0::F_06012336 && a != k0::F_0601B86C) got.push_back(a);
        EXPECT_EQ(names(got), names(w.calls));
    }
}

// Modes 26 to 29 go to this kind's own motion routines, and the neighbouring mode 30 as well as
// mode 5 go to the common one. A re-run flag of exactly 1 is cleared and the action choice runs
// again after the motion; a flag of 2 is neither acted on nor cleared.
TEST(St042Kind, MotionStep) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
        uint8_t rerun_after;
    };
    const row rows[] = {
        {"26", 26, 0, {st042::F_06099760}, 0},
        {"27", 27, 0, {st042::F_060997D4}, 0},
        {"28", 28, 0, {st042::F_0609980A}, 0},
        {"29", 29, 0, {st042::F_0609986C}, 0},
        {"common", 5, 0, {game::F_0606943C}, 0},
        {"30: common", 30, 0, {game::F_0606943C}, 0},
        {"re-run", 26, 1, {st042::F_06099760, st042::F_06099CBC}, 0},
        {"re-run flag 2 left alone", 26, 2, {st042::F_06099760}, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_run r;
        // With the action choice stubbed as well, a cleared flag can only be the work of the
        // motion step itself.
        for (uint32_t a : {st042::F_06099760, st042::F_060997D4, st042::F_0609980A, st042::F_0609986C,
                           game::F_0606943C, st042::F_06099CBC})
            r.f.stub(a);
        r.f.put8(K + act::MOTION, w.mode);
        r.f.put8(K + act::RERUN, w.rerun);
        r.run(0x06099D88);
        EXPECT_EQ(names(r.called()), names(w.calls));
        EXPECT_EQ(r.f.get8(K + act::RERUN), w.rerun_after);
    }
}

// ---- The input checks -------------------------------------------------------------------------------

TEST(St042KindChecks, GroundInput) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, crouch;
        uint32_t tail;  // 0 = plain return
        int facing_after;
    };
    // Bit 0x40 goes with facing 1 and bit 0x80 with facing 0. Holding the bit for the other side
    // turns the fighter; holding the one for its own side walks. In the 0x50 row, action 25 rules
    // out the jump, and the 0x40 that remains turns facing 0 to 1. Facing 2 matches neither side,
    // so even both bits together leave it alone.
    const row rows[] = {
        {"depth change wins", 0xA812, 16, 0, 0, game::F_0606C25C, 0},
        {"0x0800 alone", 0x0800, 16, 0, 0, game::F_0606C25C, 0},
        {"attack with jump: 42", 0x12, 16, 0, 0, game::F_0606AE20, 0},
        {"attack with jump and low: 42", 0x32, 16, 0, 0, game::F_0606AE20, 0},
        {"attack low: 44", 0x22, 16, 0, 0, game::F_0606AE7C, 0},
        {"attack: 40", 0x02, 16, 0, 0, game::F_0606ADC4, 0},
        {"jump", 0x10, 16, 0, 0, game::F_0606AB4E, 0},
        {"jump with a direction", 0x90, 16, 0, 0, game::F_0606AB4E, 0},
        {"no jump while jumping: turn", 0x50, 25, 0, 0, game::F_0606AAAC, 1},
        {"turn to 1", 0x40, 16, 0, 0, game::F_0606AAAC, 1},
        {"standing, 0x80, facing 1: turn", 0x80, 16, 1, 0, game::F_0606AAAC, 0},
        {"standing, 0x80, facing 0: walk", 0x80, 16, 0, 0, game::F_0606AB1C, 0},
        {"standing, 0x40, facing 1: walk", 0x40, 16, 1, 0, game::F_0606AB1C, 1},
        {"turning: no second turn", 0x40, 17, 0, 0, 0, 0},
        {"low turn", 0x60, 18, 0, 1, game::F_0606AAF4, 1},
        {"low turn back", 0xA0, 18, 1, 1, game::F_0606AAF4, 0},
        {"into low posture", 0x20, 16, 0, 0, game::F_0606AA5C, 0},
        {"walking, low: into low posture first", 0x20, 22, 0, 0, game::F_0606AA5C, 0},
        {"in action 19: no low turn", 0x60, 19, 0, 1, 0, 0},
        {"leaving low posture", 0x00, 18, 0, 1, game::F_0606AA84, 0},
        {"action 21: nothing more", 0x00, 21, 0, 0, 0, 0},
        {"action 20 held low", 0x20, 20, 0, 1, 0, 0},
        {"action 20 released", 0x00, 20, 0, 1, game::F_0606AA84, 0},
        {"walking, no direction: stand", 0x00, 22, 0, 0, game::F_0606AA00, 0},
        {"walking on", 0x80, 22, 0, 0, 0, 0},
        {"standing, no input", 0x00, 16, 0, 0, 0, 0},
        {"facing 2 turns neither way", 0xC0, 40, 2, 0, 0, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_run r;
        for (uint32_t a : {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                           game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                           game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
            r.f.stub(a);
        r.f.put16(K + act::HELD, w.held);
        r.f.put8(K + act::ACTION, w.action);
        r.f.put8(K + act::FACING, w.facing);
        r.f.put8(K + act::CROUCH, w.crouch);
        r.run(0x060998CC);
        EXPECT_EQ(names(r.called()), names(w.tail ? std::vector<uint32_t>{w.tail} : std::vector<uint32_t>{}));
        if (w.tail) {
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(K));
        }
        // The setters are stubs, so a changed facing was written by the check itself before it
        // jumped to the setter.
        EXPECT_EQ(r.f.get8(K + act::FACING), (uint32_t)w.facing_after);
    }
}

// Completed command slots are looked at before the buttons, and the result in r0 tells the action
// choice whether a move started. A slot is cleared only when it is acted on: with slots 2 and 3
// both complete, slot 2 starts the dash and slot 3 stays set, leaving the mask at 2.
TEST(St042KindChecks, MoveInput) {
    struct row {
        const char *name;
        uint8_t action;
        uint8_t slots;  // bit 0: slot 2, bit 1: slot 3, bit 2: slot 4 completed
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint32_t result;
        uint8_t slots_after;
        int facing_after;  // -1: unchanged (5)
    };
    const uint32_t DASH = st042::F_06099522, HOP = st042::F_06099558;
    // The current action masks its own command: dashing (23) passes over slots 2 and 3, so mask 7
    // hops and leaves 3, and hopping (24) passes over slot 4 and goes on to the buttons.
    // Directions are matched as a whole combination: 0x80 with b1 starts a move, but 0x90 with b1
    // starts none. When both buttons are pressed, b1 wins.
    const row rows[] = {
        {"slot 2: dash forward", 16, 1, 0, 0, {DASH}, 1, 0, 0},
        {"slot 3: dash back", 16, 2, 0, 0, {DASH}, 1, 0, 1},
        {"slots 2 and 3: slot 2 acts", 16, 3, 0, 0, {DASH}, 1, 2, 0},
        {"slot 4: hop", 16, 4, 0, 0, {HOP}, 1, 0, -1},
        {"dashing: slots 2 and 3 not looked at", 23, 7, 0, 0, {HOP}, 1, 3, -1},
        {"hopping: slot 4 not looked at", 24, 4, 0, 1, {game::F_0606AF70}, 1, 4, -1},
        {"no direction, b1", 16, 0, 0, 1, {game::F_0606AF70}, 1, 0, -1},
        {"no direction, both: b1", 16, 0, 0, 5, {game::F_0606AF70}, 1, 0, -1},
        {"no direction, b4", 16, 0, 0, 4, {game::F_0606AF0C}, 1, 0, -1},
        {"0x80, b1", 16, 0, 0x80, 1, {game::F_0606AFA2}, 1, 0, -1},
        {"0x40, b4: with the attack area", 16, 0, 0x40, 4, {game::F_0606AF3E, game::F_0606E0E0}, 1, 0, -1},
        {"0x20, b1", 16, 0, 0x20, 1, {game::F_0606B058}, 1, 0, -1},
        {"0x20, b4", 16, 0, 0x20, 4, {st042::F_0609967C}, 1, 0, -1},
        {"0xA0, b1", 16, 0, 0xA0, 1, {st042::F_060996B4}, 1, 0, -1},
        {"0x60, b4", 16, 0, 0x60, 4, {st042::F_060996EC}, 1, 0, -1},
        {"0x90, b1: nothing", 16, 0, 0x90, 1, {}, 0, 0, -1},
        {"0x50, b4: nothing", 16, 0, 0x50, 4, {}, 0, 0, -1},
        {"no button", 16, 0, 0x20, 0, {}, 0, 0, -1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_run r;
        // The 0xEE pattern makes it visible both when the request is written and which of its
        // bytes are never touched.
        r.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 32, 0xEE);
        for (uint32_t a : {DASH, HOP, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606B058,
                           st042::F_0609967C, st042::F_060996B4, st042::F_060996EC, game::F_0606E0E0})
            r.f.stub(a);
        // The request must still hold the pattern when the action setter runs, which pins the
        // order: action first, attack area second.
        r.f.stub(game::F_0606AF3E, [&](sh2_ctx &) {
            EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), 0xEEu) << "the area after the action";
        });
        r.f.put8(K + act::ACTION, w.action);
        // Facing 5 is neither side, so it survives only if the check does not write the field.
        r.f.put8(K + act::FACING, 5);
        // Slots are 4 bytes each with the completed flag at +2, so bits 0, 1 and 2 of the mask
        // land at offsets 10, 14 and 18 of the command area.
        for (uint32_t n = 0; n < 3; ++n) r.f.put8(K + act::COMMANDS + 4 * (2 + n) + 2, (w.slots >> n) & 1);
        r.f.put16(K + act::HELD, w.held);
        r.f.put16(K + act::PRESSED, w.pressed);
        r.run(0x06099A58);
        EXPECT_EQ(names(r.called()), names(w.calls));
        EXPECT_EQ(r.f.c.r[0], w.result);
        // The flags are packed back into the same bit layout as the input mask, so one comparison
        // shows which slots were used up and which were kept.
        uint8_t slots = 0;
        for (uint32_t n = 0; n < 3; ++n)
            slots |= (uint8_t)(r.f.get8(K + act::COMMANDS + 4 * (2 + n) + 2) << n);
        EXPECT_EQ(slots, w.slots_after);
        EXPECT_EQ(r.f.get8(K + act::FACING), w.facing_after < 0 ? 5u : (uint32_t)w.facing_after);
        if (!w.calls.empty() && w.calls.back() == game::F_0606E0E0) {
            const call_rec &area = r.f.calls.back();
            EXPECT_EQ(gt_hex(area.r[4]), gt_hex(K));
            EXPECT_EQ(gt_hex(area.r[5]), gt_hex(game::BOX_REQUEST));
            const uint32_t q = game::BOX_REQUEST;
            EXPECT_EQ(r.f.get8(q + 4), 184u);
            EXPECT_EQ(r.f.get8(q + 5), 26u);
            // Nine 16-bit words fill +6 to +23 of the request. 0xFFE2 is -30 when read as signed.
            const uint16_t words[] = {8, 0xFFE2, 0, 32, 4, 8, 0, 0, 0};
            for (size_t i = 0; i < std::size(words); ++i) EXPECT_EQ(r.f.get16(q + 6 + 2 * i), words[i]) << i;
            EXPECT_EQ(r.f.get32(q), 0xEEEEEEEEu) << "bytes +0..+3 not written";
        }
    }
}

// Two checks share this table because both report through r0 and neither is given an action. The
// air attacks choose by button and by whether 0x20 is held, with b1 ahead of b4, and leave the
// facing alone. The special command sets the facing from the slot that completed, 0 for slot 8 and
// 1 for slot 9.
TEST(St042KindChecks, AirAttacksAndSpecialCommand) {
    struct row {
        const char *name;
        uint32_t addr;
        uint16_t held, pressed;
        uint8_t slot8, slot9;
        uint32_t call;  // 0 = none
        uint8_t slot8_after, slot9_after;
        int facing_after;
    };
    // With both slots complete, slot 8 is used up and slot 9 stays set, so that command is still
    // there for a later check.
    const row rows[] = {
        {"air low b1", 0x06099BE4, 0x20, 1, 0, 0, game::F_0606B122, 0, 0, 5},
        {"air low b4", 0x06099BE4, 0x20, 4, 0, 0, game::F_0606B0DE, 0, 0, 5},
        {"air b1 wins", 0x06099BE4, 0, 5, 0, 0, game::F_0606B100, 0, 0, 5},
        {"air b4", 0x06099BE4, 0, 4, 0, 0, game::F_0606B0BC, 0, 0, 5},
        {"air none", 0x06099BE4, 0x20, 0, 0, 0, 0, 0, 0, 5},
        {"slot 8", 0x06099C56, 0, 0, 1, 0, st042::F_0609972A, 0, 0, 0},
        {"slot 9", 0x06099C56, 0, 0, 0, 1, st042::F_0609972A, 0, 0, 1},
        {"both: slot 8, slot 9 kept", 0x06099C56, 0, 0, 1, 1, st042::F_0609972A, 0, 1, 0},
        {"none", 0x06099C56, 0, 0, 0, 0, 0, 0, 0, 5},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_run r;
        for (uint32_t a :
             {game::F_0606B122, game::F_0606B0DE, game::F_0606B100, game::F_0606B0BC, st042::F_0609972A})
            r.f.stub(a);
        r.f.put8(K + act::FACING, 5);
        r.f.put16(K + act::HELD, w.held);
        r.f.put16(K + act::PRESSED, w.pressed);
        // The flag offsets work out to 34 for slot 8 and 38 for slot 9 within the command area.
        r.f.put8(K + act::COMMANDS + 4 * 8 + 2, w.slot8);
        r.f.put8(K + act::COMMANDS + 4 * 9 + 2, w.slot9);
        r.run(w.addr);
        EXPECT_EQ(names(r.called()), names(w.call ? std::vector<uint32_t>{w.call} : std::vector<uint32_t>{}));
        // The whole register is compared, so the check must return a clean 0 or 1, although the
        // action choice looks only at the low byte of the special check's result.
        EXPECT_EQ(r.f.c.r[0], w.call ? 1u : 0u);
        EXPECT_EQ(r.f.get8(K + act::COMMANDS + 4 * 8 + 2), w.slot8_after);
        EXPECT_EQ(r.f.get8(K + act::COMMANDS + 4 * 9 + 2), w.slot9_after);
        EXPECT_EQ(r.f.get8(K + act::FACING), (uint32_t)w.facing_after);
    }
}

}  // namespace
