// The row-4 kind: the action starters, the reaction step, the command recognisers, the action choice
// with its idle draws, the motion step and the kind's sliding stop.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st041/st041.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
// The block of whoever hit the actor. The rig does not clear it, so a test must write the fields
// it reads back.
constexpr uint32_t OTHER = 0x060C3000u;

// Each run clears the log first, so called() lists one run's calls in order. What the set-up wrote
// to memory stays, which is why the tests build a new rig for each row.
struct kind_rig {
    guest_fixture f{&st041_module};
    kind_rig() {
        st041_runtime(f);
        // R1 is the dividend and R0 the divisor. A divisor of 0 answers 0, which avoids a division
        // by zero on the host.
        f.stub(k0::F_0601B86C,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });  // unsigned remainder
        f.fill(A, A + 440, 0);
    }
    void run(uint32_t entry) {
        f.calls.clear();
        f.c.r[4] = A;
        f.run(entry);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

TEST(St041Kind, StartersSetTheirActions) {
    struct row {
        const char *name;
        uint32_t entry;
        // The resets in the order they must be called; the facing call, where a row has one, comes
        // after them.
        std::vector<uint32_t> resets;
        uint8_t action, motion, posture;
        // Speeds and accelerations are 16.16, so 0x40000 is 4.0 and 0xFFFFC000 is -0.25. K in one
        // of these columns means that the starter must leave the field alone.
        uint32_t vx, vh, ax, ah, carry;
        bool on_floor, facing;
    };
    const uint32_t C5F0 = game::F_0606C5F0, C612 = game::F_0606C612, C62E = game::F_0606C62E;
    // A value none of the starters write, put into the five motion fields beforehand, so that a
    // kept field can be told from one set to 0.
    const uint32_t K = 0xEEEEEEEEu;  // kept
    // clang-format off
    const row rows[] = {
        {"dash", 0x06099656, {C5F0, C612}, 23, 19, 0, 0x40000, 0, K, K, 0, false, false},
        {"back hop", 0x0609968C, {C5F0, C612}, 24, 21, 0, 0xFFFC0000, 0xFFFD0000, K, 0x4000, K, false, false},
        {"idle 32", 0x060996C6, {C5F0, C612}, 32, 26, 0, 0x28000, K, K, K, 0, false, false},
        {"idle 11", 0x060996F8, {C5F0, C612}, 11, 2, 0, K, K, K, K, 0, false, false},
        {"idle 64", 0x06099724, {C5F0, C612}, 64, 2, 0, K, K, K, K, 0, false, false},
        {"back on the ground", 0x06099750, {C5F0, C612}, 184, 2, 0, K, K, K, K, 0, true, false},
        {"low attack 168", 0x060997B0, {C62E, C5F0, C612}, 168, 27, 1, 0x38000, K, K, K, K, false, true},
        {"low attack 171", 0x060997E8, {C62E, C5F0, C612}, 171, 27, 1, 0x30000, K, K, K, K, false, true},
        {"sliding 169", 0x06099820, {C62E, C5F0, C612}, 169, 28, 0, 0x40000, K, 0xFFFFC000, K, K, false, true},
        {"special 216", 0x0609985E, {C5F0, C612}, 216, 29, 0, 0x80000, K, K, K, 0, false, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        // Holds the carried speed as it stood when the first common reset ran. The final memory
        // could not show whether the clearing came before or after that call.
        uint32_t carry_at_reset = 0;
        for (uint32_t a : {C5F0, C612, C62E, game::F_0606C66E})
            r.f.stub(a, [&, a](sh2_ctx &c) {
                if (a == C5F0) carry_at_reset = r.f.get32(A + act::CARRY);
                // Spoils R4 so that the check for the actor in R4 fails if a starter does not
                // reload it between resets.
                c.r[4] = 0xDEAD;
            });
        for (uint32_t o : {act::VX, act::VHEIGHT, act::AX, act::AHEIGHT, act::CARRY}) r.f.put32(A + o, K);
        // Floor and height differ, so the height shows whether the starter put the actor on the
        // floor.
        r.f.put32(A + act::FLOOR, 0x00A00000);
        r.f.put32(A + act::HEIGHT, 0x00500000);
        // A posture that no row expects, so that even a posture of 0 has to be written by the
        // starter.
        r.f.put8(A + act::CROUCH, 7);
        r.run(w.entry);
        std::vector<uint32_t> want = w.resets;
        if (w.facing) want.push_back(game::F_0606C66E);
        EXPECT_EQ(r.called(), want);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
        if (w.facing) {
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the facing is a tail call";
        }
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.posture);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.on_floor ? "00A00000" : "00500000");
        // Only this starter has the order of clearing and resets checked; the other rows compare
        // just the final carried speed.
        if (w.entry == 0x0609985E) {
            EXPECT_EQ(carry_at_reset, 0u) << "the carried speed cleared before the resets";
        }
    }
}

TEST(St041Kind, ReactionStep) {
    struct row {
        const char *name;
        uint8_t reaction, action;
        bool hitter;
        // Only the sign matters to these rows: with -1 the button is looked at in action 97, with
        // 0 it is ignored in action 98.
        int32_t ax;
        uint16_t pressed;
        int16_t stat_after;
        bool button;    // game_0606B144 called
        uint32_t tail;  // where it ends
    };
    const row rows[] = {
        {"pending in action 65: the hitter's stat", 9, 65, true, 0, 0, 96, false, game::F_06069540},
        {"pending in action 64", 9, 64, true, 0, 0, 96, false, game::F_06069540},
        {"pending in action 67: no change", 9, 67, true, 0, 0, 100, false, game::F_06069540},
        {"action 65 without a hitter", 9, 65, false, 0, 0, 100, false, game::F_06069540},
        {"nothing pending", 0, 65, true, 0, 0, 100, false, game::F_06069540},
        {"action 97, falling back, button 0x04", 0, 97, false, -1, 0x04, 100, true, game::F_06069540},
        {"action 98, acceleration 0", 0, 98, false, 0, 0x04, 100, false, game::F_06069540},
        {"action 99", 0, 99, false, -1, 0x04, 100, false, game::F_06069540},
        {"action 96 without the button", 0, 96, false, -1, 0x03, 100, false, game::F_06069540},
        {"reaction 184 here", 184, 16, false, 0, 0, 100, false, st041::F_06099750},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        // The kind's own starter for 184 is replaced too, so the last row checks only that control
        // reaches it. What the starter does is covered by the row "back on the ground" above.
        for (uint32_t a : {game::F_06069540, game::F_0606B144, st041::F_06099750}) r.f.stub(a);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::HITTER, w.hitter ? OTHER : 0);
        // Starts at 100; a pending reaction in action 64 or 65 takes 4 off, giving 96. In action
        // 67, or with nothing pending, it stays at 100.
        r.f.put16(OTHER + 254, 100);
        r.f.put32(A + act::AX, (uint32_t)w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(st041::F_06099F1A);
        EXPECT_EQ((int16_t)r.f.get16(OTHER + 254), w.stat_after);
        // The button call must come before the tail. Pressing 0x03 does not trigger it, as the bit
        // tested is 0x04.
        std::vector<uint32_t> want;
        if (w.button) want.push_back(game::F_0606B144);
        want.push_back(w.tail);
        EXPECT_EQ(r.called(), want);
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
    }
    // The recognisers: the standard slots, then slots 8 and 9 from GAME.BIN's tables.
    kind_rig n;
    n.f.stub(game::F_0606CE6E);
    // All three argument registers are spoiled, so the second call has to load the actor, the
    // table and the slot afresh.
    n.f.stub(game::F_0606925C, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0xDEAD; });
    n.run(st041::F_060999DE);
    // Stops the test here if the list is wrong, since the lines below index into it.
    ASSERT_EQ(n.called(), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
    EXPECT_EQ(gt_hex(n.f.calls[1].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(n.f.calls[1].r[5]), "06092E1E");
    EXPECT_EQ(n.f.calls[1].r[6], 8u);
    EXPECT_EQ(gt_hex(n.f.calls[2].r[4]), gt_hex(A));
    // The table for slot 9 starts 36 bytes after the one for slot 8 (0x06092E42 - 0x06092E1E =
    // 0x24).
    EXPECT_EQ(gt_hex(n.f.calls[2].r[5]), "06092E42");
    EXPECT_EQ(n.f.calls[2].r[6], 9u);
    EXPECT_EQ(gt_hex(n.f.calls[2].pr), gt_hex(SH2_SENTINEL_PR));
}

TEST(St041Kind, ActionChoice) {
    const uint32_t GROUND = st041::F_06099A00, SPECIAL = st041::F_06099D8A, MOVE = st041::F_06099B8C,
                   AIR = st041::F_06099D18;
    struct row {
        const char *name;
        // The checks byte is a mask: 0x01 enables the ground check, and 0x0E covers the special,
        // move and air checks, which run in that order until one reports a start.
        uint8_t reaction, action, scene, checks;
        // The first number decides whether an idle action is drawn at all, the second picks it by
        // its remainder by 3: 3 gives 0, 4 gives 1, and 0xFFFFFFFE gives 2 when taken as unsigned.
        // A miss must not draw the second number.
        std::vector<uint32_t> draws;  // the random numbers drawn
        // What the special and the move check answer in R0. A non-zero low byte ends the checks,
        // so 0x100 counts as nothing started.
        uint32_t special_r0, move_r0;
        std::vector<uint32_t> calls;  // besides the draws and the remainder
    };
    // clang-format off
    const row rows[] = {
        {"a reaction pending: nothing, no draw", 1, 22, 0, 0x0F, {}, 0, 0, {}},
        {"walking, the draw misses", 0, 22, 0, 0x01, {0x1001}, 0, 0, {GROUND}},
        {"dashing, draw hits, 0: idle 32", 0, 23, 0, 0x0F, {0x400, 3}, 0, 0, {st041::F_060996C6}},
        {"draw hits, 1: idle 11", 0, 22, 0, 0x0F, {0x200, 4}, 0, 0, {st041::F_060996F8}},
        {"draw hits, 2 (unsigned): idle 64", 0, 22, 0, 0x0F, {0, 0xFFFFFFFE}, 0, 0, {st041::F_06099724}},
        {"a scene: no draw, the checks", 0, 22, 1, 0x0F, {}, 0, 0, {GROUND, SPECIAL, MOVE, AIR}},
        {"another action: no draw", 0, 16, 0, 0x1F, {}, 0, 0, {GROUND, SPECIAL, MOVE, AIR}},
        {"a special started ends the checks", 0, 16, 0, 0x0F, {}, 1, 0, {GROUND, SPECIAL}},
        {"only its low byte counts", 0, 16, 0, 0x0F, {}, 0x100, 0, {GROUND, SPECIAL, MOVE, AIR}},
        {"a move started ends them", 0, 16, 0, 0x0E, {}, 0, 1, {SPECIAL, MOVE}},
        {"bit 0x10 selects nothing", 0, 16, 0, 0x10, {}, 0, 0, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        // Short lists are padded with 0, so a superfluous draw would still get a number; the count
        // at the end of the loop catches it.
        r.f.random_script({w.draws.empty() ? 0u : w.draws[0], w.draws.size() > 1 ? w.draws[1] : 0u});
        for (uint32_t a : {GROUND, AIR, st041::F_060996C6, st041::F_060996F8, st041::F_06099724})
            r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.f.stub(SPECIAL, [&](sh2_ctx &c) { c.r[0] = w.special_r0; });
        r.f.stub(MOVE, [&](sh2_ctx &c) { c.r[0] = w.move_r0; });
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::CHECKS, w.checks);
        // A non-zero event byte stands for a running scene, which suppresses the idle draw even
        // while walking, but not the checks.
        r.f.put8(k0::STORY_EVENT, w.scene);
        r.run(st041::F_06099DF0);
        std::vector<uint32_t> got, draws;
        for (const call_rec &c : r.f.calls) {
            // Draws are counted apart and remainder calls dropped, so the row's list contains only
            // the choices made. The actor in R4 is checked for those alone.
            if (c.addr == k0::F_06012336) {
                draws.push_back(c.addr);
                continue;
            }
            if (c.addr == k0::F_0601B86C) continue;
            got.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
        }
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(draws.size(), w.draws.size());
    }
}

TEST(St041Kind, MotionStepAndSlidingStop) {
    struct row {
        const char *name;
        // The byte at +274 asks for the action choice after the motion. The value 1 is used up and
        // cleared, while 2 is neither acted on nor changed.
        uint8_t mode, again;
        uint32_t routine;
        bool choice;
        uint8_t again_after;
    };
    const row rows[] = {
        {"26", 26, 0, st041::F_06099894, false, 0},
        {"27", 27, 0, st041::F_06099908, false, 0},
        {"28", 28, 1, st041::F_0609993E, true, 0},
        {"29", 29, 0, st041::F_060999A0, false, 0},
        {"another mode", 30, 1, game::F_0606943C, true, 0},
        {"a re-run flag of 2 is left", 1, 2, game::F_0606943C, false, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        // The motion routine spoils R4, so the action choice gets the actor only if the step
        // reloads it.
        for (uint32_t a : {w.routine, st041::F_06099DF0}) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + 274, w.again);
        r.run(st041::F_06099EBC);
        // The motion routine comes first, then the choice if it was asked for.
        std::vector<uint32_t> want = {w.routine};
        if (w.choice) want.push_back(st041::F_06099DF0);
        EXPECT_EQ(r.called(), want);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(A + 274), w.again_after);
    }
    // Mode 28: the speed runs down past frame 3, a small positive speed overshoots for one frame.
    struct slide {
        const char *name;
        uint8_t frame, facing;
        // 16.16 values. From 0x199A, about 0.1, taking off 0x4000 gives -0x2666, and X moves back
        // from 0x100000 to 0xFD99A. The speed is not cut at 0 in that frame; the next one finds it
        // negative and sets it to 0.
        int32_t vx, vx_after, x_after;
        uint8_t posture;
    };
    const slide slides[] = {
        {"frame 3: the speed kept, upright", 3, 0, 0x10000, 0x10000, 0x110000, 0},
        {"frame 4: slowed by 0.25, low", 4, 0, 0x10000, 0xC000, 0x10C000, 1},
        {"0.1 becomes -0.15 and moves back", 5, 0, 0x199A, 0x199A - 0x4000, 0x100000 + 0x199A - 0x4000, 1},
        {"then it is held at 0", 5, 0, 0x199A - 0x4000, 0, 0x100000, 1},
        {"mirrored", 6, 1, 0x10000, 0xC000, 0x100000 - 0xC000, 1},
    };
    for (const slide &w : slides) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put32(A + act::VX, (uint32_t)w.vx);
        // -0.25 per frame, the same acceleration that the sliding starter 169 sets.
        r.f.put32(A + act::AX, 0xFFFFC000u);
        r.f.put32(A + act::X, 0x100000);
        // Neither posture in the table is 9, so both the upright and the low case have to write
        // the field.
        r.f.put8(A + act::CROUCH, 9);
        r.run(st041::F_0609993E);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex((uint32_t)w.vx_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex((uint32_t)w.x_after));
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.posture);
        // While the animation is running, the sliding stop works on the fields alone and calls
        // nothing.
        EXPECT_TRUE(r.f.calls.empty());
    }
    kind_rig e;
    e.f.stub(game::F_0606AA36);
    e.f.put8(A + act::ANIM_END, 1);
    e.run(st041::F_0609993E);
    EXPECT_EQ(e.called(), (std::vector<uint32_t>{game::F_0606AA36})) << "action 18 at the animation's end";
    // The shared mode 26 moves in frames 4 to 7 only.
    for (uint8_t frame : {3, 4, 7, 8}) {
        SCOPED_TRACE(frame);
        kind_rig m;
        m.f.put8(A + act::FRAME, frame);
        m.f.put32(A + act::VX, 0x20000);
        m.run(st041::F_06099894);
        // Frames 3 and 8 lie just outside the range, 4 and 7 on its ends. X starts at 0 from the
        // rig's fill, so a moving frame leaves exactly one step of 2.0.
        EXPECT_EQ(m.f.get32(A + act::X), frame >= 4 && frame <= 7 ? 0x20000u : 0u);
    }
}

}  // namespace
