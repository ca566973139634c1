// The stage character kind that ST011.BIN and ST012.BIN each bring at their own addresses, with the same
// rules: its set-up, motion modes, motion step, input checks, idle actions, reaction step, command
// recognisers, pad-input-to-action step, command moves, attack inputs and action starters. Each module's
// test names its entries and runs these cases.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

// Runs one stage character's routines in guest memory and checks what they call, return and write.
// A module's test fills this struct with its guest entry addresses, and the cases take those
// addresses both as routines to run and as callees to stub, so one set of expectations serves each
// module. The cases share no state: a fresh fixture is built for each run or table row, the actor
// block is filled with a marker byte, the inputs are poked in by offset, and the recorded calls,
// R0 and the fields are compared afterwards. They can therefore run in any order.
struct stage_char {
    const sh2_module *m;
    uint32_t setup_hook, mode26, mode27, mode28, mode29, motion, checks, idle32, idle11, idle64, react184,
        reaction, recognisers, pad, slots, moves, keep, dash, leap, a168, a171, a169, a216;
};

namespace stage_char_cases {

// The actor block under test. The fixtures fill 440 bytes from here, which ends at 0x060C11B8,
// well short of OTHER.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t OTHER = 0x060C2000u;

// Fixture for routines that take an actor. The 0xEE fill makes an unwritten field recognisable and
// proves that an expected 0 was really stored. STORY_EVENT is cleared because the input checks
// make no random draw while it is set.
struct kind {
    guest_fixture f;
    explicit kind(const sh2_module *m) : f(m) {
        f.fill(A, A + 440, 0xEE);
        f.put8(k0::STORY_EVENT, 0);
    }
    // Hands the actor over in R4, the first argument register of the SH-2 calling convention. Set
    // the fields before calling this, since the routine runs to its end here.
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    // Addresses in call order with repeats kept, so comparing the whole vector also catches an
    // extra, missing or swapped call.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

// The hook may write two fields, the longword at 208 and the halfword at 164. The closing range
// check fails on a write anywhere else in RAM, so a new store in the hook needs its range added
// there.
inline void stage_char_SetUpHook(const stage_char &K) {
    kind k(K.m);
    k.run(K.setup_hook);
    // This address is a literal and not a member of K, so each module run through this case has to
    // store the same value.
    EXPECT_EQ(gt_hex(k.f.get32(A + 208)), "0609358C");
    EXPECT_EQ(k.f.get16(A + 164), 0x0100u);
    k.f.expect_ram_only({{A + 164, A + 166}, {A + 208, A + 212}});
}

// Checks the frame window, direction and end rule of the four motion modes. Positions and speeds
// are 16.16 fixed point: from 0x01000000 (256.0), speed 0x10000 (1.0) gives 0x01010000 with facing
// 0 and 0x00FF0000 with facing 1 or 2. The rows sit on the window edges, so mode 26 holds on
// frames 3 and 8 and moves on 4 and 7.
inline void stage_char_MotionModes(const stage_char &K) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing;
        // Signed so that a row can hold -1. Just the value 1 ends the motion; the rows with 2 and
        // -1 show that a plain non-zero test would be wrong.
        int8_t end;
        // In mode 28 the acceleration is added before the move: on frame 4, 0x10000 plus
        // 0xFFFF8000 (-0.5) leaves 0x8000, and X advances by that new 0x8000. A speed already at 0
        // stays 0 even with a positive acceleration, and a negative one is set to 0, so the actor
        // doesn't slide backwards.
        uint32_t speed, accel;
        uint32_t x_after, speed_after;
        uint32_t starter;  // 0: none
    } rows[] = {
        {"26, frame 3 holds", K.mode26, 3, 0, 0, 0x10000, 0, 0x01000000, 0x10000, 0},
        {"26, frame 4 moves", K.mode26, 4, 0, 0, 0x10000, 0, 0x01010000, 0x10000, 0},
        {"26, frame 7 moves back (facing 1), ends", K.mode26, 7, 1, 1, 0x10000, 0, 0x00FF0000, 0x10000,
         game::F_0606AA00},
        {"26, frame 8 holds, end byte 2 does not end", K.mode26, 8, 0, 2, 0x10000, 0, 0x01000000, 0x10000, 0},
        {"26, facing 2 moves back", K.mode26, 5, 2, 0, 0x10000, 0, 0x00FF0000, 0x10000, 0},
        {"27, frame 1 moves", K.mode27, 1, 0, 0, 0x20000, 0, 0x01020000, 0x20000, 0},
        {"27, frame 2 holds, ends", K.mode27, 2, 0, 1, 0x20000, 0, 0x01000000, 0x20000, game::F_0606AA36},
        {"27, end byte -1 does not end", K.mode27, 0, 0, -1, 0x20000, 0, 0x01000000, 0x20000, 0},
        {"28, frame 3: speed kept", K.mode28, 3, 0, 0, 0x10000, 0x8000, 0x01010000, 0x10000, 0},
        {"28, frame 4: speed runs on", K.mode28, 4, 0, 0, 0x10000, 0xFFFF8000, 0x01008000, 0x8000, 0},
        {"28, speed 0 stays 0", K.mode28, 5, 0, 1, 0, 0x8000, 0x01000000, 0, game::F_0606AA36},
        {"28, negative speed becomes 0", K.mode28, 9, 1, 0, 0xFFFF0000, 0x8000, 0x01000000, 0, 0},
        {"29, frame 0 holds", K.mode29, 0, 0, 0, 0x10000, 0, 0x01000000, 0x10000, 0},
        {"29, frame 2 moves, ends", K.mode29, 2, 0, 1, 0x10000, 0, 0x01010000, 0x10000, game::F_0606AA00},
        {"29, frame 3 holds", K.mode29, 3, 0, 0, 0x10000, 0, 0x01000000, 0x10000, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind k(K.m);
        // Both end-of-motion starters are stubbed, so a mode that picks the wrong one shows up as
        // a wrong address instead of running a whole action.
        k.f.stub(game::F_0606AA00);
        k.f.stub(game::F_0606AA36);
        k.f.put8(A + 87, r.frame);
        k.f.put8(A + 187, r.facing);
        k.f.put8(A + 88, (uint8_t)r.end);
        k.f.put32(A + 124, 0x01000000);
        k.f.put32(A + 136, r.speed);
        k.f.put32(A + 148, r.accel);
        k.run(r.entry);
        EXPECT_EQ(gt_hex(k.f.get32(A + 124)), gt_hex(r.x_after));
        EXPECT_EQ(gt_hex(k.f.get32(A + 136)), gt_hex(r.speed_after));
        EXPECT_EQ(k.called(), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        // Mode 28 also writes the stance byte, 0 through frame 3 and 1 from frame 4 on. The 0xEE
        // fill means both values must really be stored.
        if (r.entry == K.mode28) {
            EXPECT_EQ(k.f.get8(A + 272), r.frame > 3 ? 1u : 0u);
        }
    }
}

// Modes 26 to 29 go to the module's own routines. Modes 25 and 30, just outside that range, must
// fall through to the common step. After either path the input checks run again if the byte at 274
// asks for it.
inline void stage_char_MotionStepDispatchAndExtraChecks(const stage_char &K) {
    struct {
        const char *name;
        uint8_t mode;
        int8_t again;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"mode 26", 26, 0, {K.mode26}},
        {"mode 27", 27, 0, {K.mode27}},
        {"mode 28", 28, 0, {K.mode28}},
        {"mode 29, checks again", 29, 1, {K.mode29, K.checks}},
        {"mode 25: GAME.BIN's step", 25, 2, {game::F_0606943C}},
        {"mode 30: GAME.BIN's step, checks again", 30, 1, {game::F_0606943C, K.checks}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind k(K.m);
        // The mode routines are stubbed as well, so this case sees the dispatch alone and their
        // effects can't disturb the byte at 274.
        for (uint32_t a : {K.mode26, K.mode27, K.mode28, K.mode29, game::F_0606943C, K.checks}) k.f.stub(a);
        k.f.put8(A + 263, r.mode);
        k.f.put8(A + 274, (uint8_t)r.again);
        k.run(K.motion);
        EXPECT_EQ(k.called(), r.calls);
        for (auto &c : k.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        // The request is used up only when it is exactly 1. A value of 2 neither runs the checks
        // nor gets cleared.
        EXPECT_EQ(k.f.get8(A + 274), r.again == 1 ? 0u : (uint8_t)r.again);
    }
}

// Checks the order of decisions: a pending reaction stops everything, then a walk or dash (actions
// 22 and 23) outside a scene may draw an idle action, and otherwise the flag bits choose the
// steps. Bit 0 runs PAD, bit 2 SLOTS, bit 1 MOVES and bit 3 KEEP, in that order, so flags 0x07
// with a successful slot step give PAD, SLOTS and no MOVES.
inline void stage_char_InputChecks(const stage_char &K) {
    const uint32_t PAD = K.pad, SLOTS = K.slots, MOVES = K.moves, KEEP = K.keep;
    const uint32_t IDLE32 = K.idle32, IDLE11 = K.idle11, IDLE64 = K.idle64;
    struct {
        const char *name;
        uint8_t reaction, action, scene, flags;
        std::vector<uint32_t> randoms;  // the draws; the remainder stub returns draw 2 % 3
        // What the stubbed steps return in R0. A non-zero low byte means an action was started and
        // ends the checks; 0x100 has a zero low byte, so the steps after it still run.
        uint32_t slots_r0, moves_r0;
        std::vector<uint32_t> calls;  // stage steps and idle actions, in order
        int draws;
    } rows[] = {
        {"pending reaction: nothing, no draw", 1, 22, 0, 0x0F, {}, 0, 0, {}, 0},
        {"flags in order 0, 2, 1, 3", 0, 16, 0, 0x0F, {}, 0, 0, {PAD, SLOTS, MOVES, KEEP}, 0},
        {"slot step's low byte stops", 0, 16, 0, 0x0F, {}, 0x100, 0, {PAD, SLOTS, MOVES, KEEP}, 0},
        {"slot step started: stop", 0, 16, 0, 0x07, {}, 1, 0, {PAD, SLOTS}, 0},
        {"move step started: stop", 0, 16, 0, 0x0A, {}, 0, 0x01, {MOVES}, 0},
        {"bit 4 only: no step", 0, 16, 0, 0x10, {}, 0, 0, {}, 0},
        {"walk, the draw fails: flags", 0, 22, 0, 0x01, {0x100}, 0, 0, {PAD}, 1},
        {"walk, case 0", 0, 22, 0, 0x0F, {0x400, 3}, 0, 0, {IDLE32}, 2},
        {"dash, case 1", 0, 23, 0, 0x0F, {0, 4}, 0, 0, {IDLE11}, 2},
        {"walk, case 2 by a tail jump", 0, 22, 0, 0x0F, {0xFE00, 5}, 0, 0, {IDLE64}, 2},
        {"walk in a scene: no draw", 0, 22, 1, 0x01, {}, 0, 0, {PAD}, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind k(K.m);
        k.f.stub(PAD);
        k.f.stub_ret(SLOTS, r.slots_r0);
        k.f.stub_ret(MOVES, r.moves_r0);
        k.f.stub(KEEP);
        for (uint32_t a : {IDLE32, IDLE11, IDLE64}) k.f.stub(a);
        // Stands in for the remainder helper, with the divisor in R0, the dividend in R1 and the
        // result in R0. A second draw of 4 gives 4 % 3 = 1, which selects IDLE11; 3 gives IDLE32
        // and 5 gives IDLE64.
        k.f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        // Rows without draws install no script and expect a draw count of 0. At most two values
        // are passed on, so a row with a third would need another branch here.
        if (!r.randoms.empty()) {
            if (r.randoms.size() == 1)
                k.f.random_script({r.randoms[0]});
            else
                k.f.random_script({r.randoms[0], r.randoms[1]});
        }
        k.f.put8(A + 275, r.reaction);
        k.f.put8(A + 86, r.action);
        k.f.put8(A + 273, r.flags);
        k.f.put8(k0::STORY_EVENT, r.scene);
        k.run(K.checks);
        // Leaves out the remainder helper and F_06012336, which are means to the choice, so that
        // the list holds just the steps and idle actions the row names.
        std::vector<uint32_t> steps;
        for (auto &c : k.f.calls)
            if (c.addr != k0::F_0601B86C && c.addr != k0::F_06012336) {
                steps.push_back(c.addr);
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
        EXPECT_EQ(steps, r.calls);
        EXPECT_EQ(k.f.draws(), r.draws);
        if (r.draws == 2) {
            const call_rec *rem = nullptr;
            for (auto &c : k.f.calls)
                if (c.addr == k0::F_0601B86C) rem = &c;
            ASSERT_NE(rem, nullptr);
            // The recorded registers are those at the moment of the call. The stub overwrites R0
            // with the remainder, yet the record still shows the divisor 3.
            EXPECT_EQ(rem->r[0], 3u);
            EXPECT_EQ(rem->r[1], r.randoms[1]);
        }
    }
}

// The three idle actions and reaction 184 share one shape: two common calls, then their own
// action, motion mode and a zero stance. They differ in the speed, written only by action 32
// (0x28000, or 2.5), and in the copy made only by reaction 184.
inline void stage_char_IdleActionsAndReaction184(const stage_char &K) {
    struct {
        uint32_t entry;
        uint8_t action, mode;
        uint32_t speed;  // after the clear (the stub clears nothing: 0xEEEEEEEE unless written)
        bool on_floor;
    } rows[] = {{K.idle32, 32, 26, 0x28000, false},
                {K.idle11, 11, 2, 0xEEEEEEEE, false},
                {K.idle64, 64, 2, 0xEEEEEEEE, false},
                {K.react184, 184, 2, 0xEEEEEEEE, true}};
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        kind k(K.m);
        // The callees spoil R4, so each call's R4 shows the routine reloaded the actor.
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612})
            k.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // A distinct value at 120 for reaction 184 to copy to 128. The idle actions must leave 128
        // at its 0xEE fill.
        k.f.put32(A + 120, 0x00500000);
        k.f.put8(A + 275, 184);
        k.run(r.entry);
        EXPECT_EQ(k.called(), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
        for (auto &c : k.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
        EXPECT_EQ(k.f.get8(A + 86), r.action);
        EXPECT_EQ(k.f.get8(A + 263), r.mode);
        EXPECT_EQ(k.f.get8(A + 272), 0u);
        EXPECT_EQ(gt_hex(k.f.get32(A + 136)), gt_hex(r.speed));
        EXPECT_EQ(k.f.get32(A + 212), 0u);
        EXPECT_EQ(gt_hex(k.f.get32(A + 128)), r.on_floor ? "00500000" : "EEEEEEEE");
        // The reaction byte has to survive all four routines; none of them consumes it.
        EXPECT_EQ(k.f.get8(A + 275), 184u);
    }
}

// Checks two side effects ahead of a tail jump. A pending reaction during actions 64 to 66 takes 4
// from the other actor's halfword at 254, and pressed bit 4 during a backing-off action with
// non-zero acceleration calls F_0606B144. The rows for actions 67 and 99 mark the upper ends of
// the two action ranges.
inline void stage_char_ReactionStep(const stage_char &K) {
    struct {
        const char *name;
        uint8_t reaction, action;
        uint32_t other, accel;
        uint16_t pressed;
        uint16_t stat_after;
        bool action_192;
        uint32_t tail;
    } rows[] = {
        {"action 64 hit: the other's stat -4", 3, 64, OTHER, 0, 0, 96, false, game::F_06069540},
        {"action 66, no other actor", 3, 66, 0, 0, 0, 100, false, game::F_06069540},
        {"action 67: no change", 3, 67, OTHER, 0, 0, 100, false, game::F_06069540},
        {"no reaction: no change", 0, 65, OTHER, 0, 0, 100, false, game::F_06069540},
        {"reaction 184", 184, 65, OTHER, 0, 0, 96, false, K.react184},
        {"action 96 backing off, bit 4 pressed", 0, 96, 0, 0xFFFF0000, 4, 100, true, game::F_06069540},
        {"action 98, bit 4 pressed", 0, 98, 0, 0xFFFF0000, 0x0C, 100, true, game::F_06069540},
        {"action 99", 0, 99, 0, 0xFFFF0000, 4, 100, false, game::F_06069540},
        {"action 97, acceleration 0", 0, 97, 0, 0, 4, 100, false, game::F_06069540},
        {"action 97, other bit", 0, 97, 0, 0xFFFF0000, 1, 100, false, game::F_06069540},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind k(K.m);
        for (uint32_t a : {game::F_0606B144, game::F_06069540, K.react184}) k.f.stub(a);
        k.f.put8(A + 275, r.reaction);
        k.f.put8(A + 86, r.action);
        k.f.put32(A + 204, r.other);
        k.f.put32(A + 148, r.accel);
        k.f.put16(A + 420, r.pressed);
        // Set even when the link at 204 is zero, so the row without another actor can show that
        // this halfword stays at 100.
        k.f.put16(OTHER + 254, 100);
        k.run(K.reaction);
        std::vector<uint32_t> want;
        // The extra starter must come before the tail, since nothing in the routine runs once it
        // has jumped away.
        if (r.action_192) want.push_back(game::F_0606B144);
        want.push_back(r.tail);
        EXPECT_EQ(k.called(), want);
        // A call by JSR or BSR would leave in PR an address inside the routine. PR still holding
        // the entry value shows that the last step was a jump, made after the routine had restored
        // its own return address.
        EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(k.f.entry.pr)) << "the tail returns to the caller";
        EXPECT_EQ(gt_hex(k.f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(k.f.get16(OTHER + 254), r.stat_after);
    }
}

// The recognisers are one common call followed by two calls of F_0606925C with different R5 and
// R6, the second by a tail jump. Both R5 values are literals here, so the modules must agree on
// them.
inline void stage_char_CommandRecognisers(const stage_char &K) {
    kind k(K.m);
    k.f.stub(game::F_0606CE6E);
    k.f.stub(game::F_0606925C);
    k.run(K.recognisers);
    // Asserts instead of expecting, because the lines below index the three calls directly.
    ASSERT_EQ(k.called(), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
    EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(k.f.calls[1].r[5]), "06092E1E");
    EXPECT_EQ(k.f.calls[1].r[6], 8u);
    EXPECT_EQ(gt_hex(k.f.calls[2].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(k.f.calls[2].r[5]), "06092E42");
    EXPECT_EQ(k.f.calls[2].r[6], 9u);
    EXPECT_EQ(gt_hex(k.f.calls[2].pr), gt_hex(k.f.entry.pr));
}

// Checks the priority order of the pad step; at most one starter may run. Depth bits (0x0800,
// 0x8000) come first, then guard (0x0002), jump (0x0010), turns, stance (0x0020), walk and stop.
// Bit 0x0080 is the direction of facing 0 and 0x0040 that of facing 1, so held 0x0040 at facing 0
// turns the actor, while 0x0080 walks. The rows pair competing bits, so reordering the tests in
// the routine breaks some of them.
inline void stage_char_StarterByRule(const stage_char &K) {
    struct {
        const char *name;
        uint16_t held;
        uint8_t action, facing, stance;
        uint32_t starter;  // 0: none
        // The starters are stubbed, so a changed facing was written by the pad step itself, before
        // it jumped to the turn's starter.
        uint8_t facing_after;
    } rows[] = {
        {"depth bit wins over guard", 0x0802, 16, 0, 0, game::F_0606C25C, 0},
        {"depth bit 0x8000", 0x8000, 25, 1, 1, game::F_0606C25C, 1},
        {"guard with jump", 0x0012, 16, 0, 0, game::F_0606AE20, 0},
        {"guard in stance", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"guard only, the rest never reached", 0x00C2, 16, 0, 0, game::F_0606ADC4, 0},
        {"jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"jump held in the jump: the turn applies", 0x0050, 25, 0, 0, game::F_0606AAAC, 1},
        {"turn from facing 1", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"no turn toward the facing: walk", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"in action 17 only the stance-1 turn", 0x0040, 17, 0, 0, 0, 0},
        {"stance-1 turn", 0x0040, 16, 0, 1, game::F_0606AAF4, 1},
        {"stance-1 turn in action 17", 0x0080, 17, 1, 1, game::F_0606AAF4, 0},
        {"in action 19 the stance-0 form only (stance 1: none)", 0x0060, 19, 0, 1, 0, 0},
        {"in action 19, stance 0: the turn", 0x0040, 19, 0, 0, game::F_0606AAAC, 1},
        {"stance down", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"stance bit with the facing direction", 0x00A0, 16, 0, 0, game::F_0606AA5C, 0},
        {"stance down skipped in action 20", 0x0020, 20, 0, 0, 0, 0},
        {"action 21 ends the step", 0x0000, 21, 0, 1, 0, 0},
        {"stance up", 0x0000, 20, 0, 1, game::F_0606AA84, 0},
        {"stance held in stance 1: nothing", 0x0020, 20, 0, 1, 0, 0},
        {"walk facing 1", 0x0040, 16, 1, 0, game::F_0606AB1C, 1},
        {"both directions: the turn wins over the walk", 0x00C0, 16, 1, 0, game::F_0606AAAC, 0},
        {"bit 0x0010 of the walk mask in the jump: no walk", 0x0090, 25, 0, 0, 0, 0},
        {"walking, nothing held: stop", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"walking, facing direction held: nothing", 0x0080, 22, 0, 0, 0, 0},
        {"walking, opposite direction: turn first", 0x0040, 22, 0, 0, game::F_0606AAAC, 1},
        {"facing 2 never turns", 0x0040, 16, 2, 0, 0, 2},
        {"facing 0xFF never walks", 0x0080, 16, 0xFF, 0, 0, 0xFF},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(K.m);
        for (uint32_t s : {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                           game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                           game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
            f.stub(s);
        f.fill(A, A + 440, 0xEE);
        f.put16(A + 418, r.held);
        f.put8(A + 86, r.action);
        f.put8(A + 187, r.facing);
        f.put8(A + 272, r.stance);
        f.c.r[4] = A;
        f.run(K.pad);
        if (r.starter == 0) {
            EXPECT_TRUE(f.calls.empty());
        } else {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(r.starter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(f.entry.pr)) << "the starter returns to the caller";
        }
        EXPECT_EQ(f.get8(A + 187), r.facing_after);
        // Facing is the one byte the step may change on its own; other state is left to the
        // starters.
        f.expect_ram_only({{A + 187, A + 188}});
    }
}

// Fixed guest address of the box that action 161 fills in, the same for each module that runs
// these cases.
constexpr uint32_t BOX = 0x0609793Cu;

// Same actor block as kind, but STORY_EVENT is left as the base fixture has it.
struct actor {
    guest_fixture f;
    explicit actor(const sh2_module *m) : f(m) { f.fill(A, A + 440, 0xEE); }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

// Command slots are tried before attack buttons, and R0 tells the input checks whether something
// started. Slot n's byte lies at 290 + 4n, so slots 2, 3 and 4 are at 298, 302 and 306. A slot is
// cleared only when its move starts: during the dash (action 23) slot 2 stays set and slot 4 is
// taken, and during the leap (24) slot 4 stays set and the buttons are read.
inline void stage_char_CommandMovesAndAttacks(const stage_char &K) {
    struct {
        const char *name;
        uint8_t action, slot2, slot3, slot4;
        // Pressed bit 1 is tested before bit 4, so 5 starts the same attack as 1. The held bits
        // then pick the variant: with 4 pressed, 0x20 gives action 168, while 0xB0, which adds a
        // direction to the stance bit, gives 169.
        uint16_t held, pressed;
        uint32_t starter;  // 0: none, R0 = 0
        int facing;        // -1: unchanged
        uint8_t slot2_after, slot3_after, slot4_after;
    } rows[] = {
        {"slot 2: dash facing 0", 16, 1, 1, 1, 0, 1, K.dash, 0, 0, 1, 1},
        {"slot 3: dash facing 1", 16, 0, 1, 1, 0, 1, K.dash, 1, 0, 0, 1},
        {"slot 2 during the dash stays set; slot 4 leaps", 23, 1, 0, 1, 0, 0, K.leap, -1, 1, 0, 0},
        {"leaping: slot 4 cannot restart, attacks", 24, 0, 0, 1, 0, 1, game::F_0606AF70, -1, 0, 0, 1},
        {"slot 4", 16, 0, 0, 1, 0, 0, K.leap, -1, 0, 0, 0},
        {"standing attack 162", 16, 0, 0, 0, 0, 5, game::F_0606AF70, -1, 0, 0, 0},
        {"standing attack 160", 16, 0, 0, 0, 0x0100, 4, game::F_0606AF0C, -1, 0, 0, 0},
        {"forward attack 163", 16, 0, 0, 0, 0x80, 1, game::F_0606AFA2, -1, 0, 0, 0},
        {"stance attack 170", 16, 0, 0, 0, 0x20, 1, game::F_0606B058, -1, 0, 0, 0},
        {"stance attack 168", 16, 0, 0, 0, 0x20, 4, K.a168, -1, 0, 0, 0},
        {"both directions with stance: 171", 16, 0, 0, 0, 0xE0, 1, K.a171, -1, 0, 0, 0},
        {"0x90 with stance bit elsewhere: 169", 16, 0, 0, 0, 0x0B0, 4, K.a169, -1, 0, 0, 0},
        {"both directions without stance: none", 16, 0, 0, 0, 0xC0, 1, 0, -1, 0, 0, 0},
        {"nothing pressed: none", 16, 0, 0, 0, 0x20, 2, 0, -1, 0, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        actor k(K.m);
        // F_0606AF3E and F_0606E0E0 belong to action 161, which no row here expects. They are
        // stubbed so that a wrong branch into it is recorded as a mismatch.
        for (uint32_t a : {K.dash, K.leap, K.a168, K.a171, K.a169, game::F_0606AF70, game::F_0606AF0C,
                           game::F_0606AFA2, game::F_0606B058, game::F_0606AF3E, game::F_0606E0E0})
            k.f.stub(a);
        k.f.put8(A + 86, r.action);
        k.f.put8(A + 298, r.slot2);
        k.f.put8(A + 302, r.slot3);
        k.f.put8(A + 306, r.slot4);
        k.f.put16(A + 418, r.held);
        k.f.put16(A + 420, r.pressed);
        k.run(K.moves);
        EXPECT_EQ(k.called(), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(k.f.c.r[0], r.starter ? 1u : 0u);
        // Only the dashes set the facing, 0 from slot 2 and 1 from slot 3; otherwise the 0xEE fill
        // must remain.
        EXPECT_EQ(k.f.get8(A + 187), r.facing < 0 ? 0xEEu : (uint32_t)r.facing);
        EXPECT_EQ(k.f.get8(A + 298), r.slot2_after);
        EXPECT_EQ(k.f.get8(A + 302), r.slot3_after);
        EXPECT_EQ(k.f.get8(A + 306), r.slot4_after);
    }
}

// Either direction held with pressed bit 4 starts action 161, which then goes on to build a box
// and pass it to F_0606E0E0. The slots are zeroed first, because a slot left set could start a
// move before the buttons are read.
inline void stage_char_Action161MakesItsBox(const stage_char &K) {
    for (uint16_t held : {0x40, 0x80}) {
        SCOPED_TRACE(held);
        actor k(K.m);
        k.f.stub(game::F_0606AF3E);
        k.f.stub(game::F_0606E0E0);
        // A non-zero fill, so that the zero bytes of the box count as real stores. The routine
        // writes 20 bytes from BOX + 4, and the four bytes on either side must keep 0x77.
        k.f.fill(BOX, BOX + 28, 0x77);
        k.f.put8(A + 86, 16);
        k.f.put8(A + 298, 0);
        k.f.put8(A + 302, 0);
        k.f.put8(A + 306, 0);
        k.f.put16(A + 418, held);
        k.f.put16(A + 420, 4);
        k.run(K.moves);
        ASSERT_EQ(k.called(), (std::vector<uint32_t>{game::F_0606AF3E, game::F_0606E0E0}));
        EXPECT_EQ(gt_hex(k.f.calls[1].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(k.f.calls[1].r[5]), gt_hex(BOX));
        EXPECT_EQ(
            k.f.get_bytes(BOX, 28),
            (std::vector<uint8_t>{0x77, 0x77, 0x77, 0x77, 0xB8, 26, 0, 8, 0xFF, 0xE2, 0,    0,    0,   32, 0,
                                  4,    0,    8,    0,    0,    0,  0, 0, 0,    0x77, 0x77, 0x77, 0x77}));
        EXPECT_EQ(k.f.c.r[0], 1u);
    }
}

// Covers the two remaining steps of the input checks. Slots 8 and 9 (bytes 322 and 326) both start
// K.a216, with facing 0 and 1, and slot 8 wins when both are set. Only the value 1 counts, so a
// slot holding 2 starts nothing and keeps its value.
inline void stage_char_Slot8And9AndVelocityKeepingAttacks(const stage_char &K) {
    struct {
        uint8_t slot8, slot9;
        uint32_t r0;
        int facing;
    } slots[] = {{1, 1, 1, 0}, {0, 1, 1, 1}, {2, 0, 0, -1}};
    for (auto &r : slots) {
        SCOPED_TRACE(testing::Message() << "slots " << (int)r.slot8 << " " << (int)r.slot9);
        actor k(K.m);
        k.f.stub(K.a216);
        k.f.put8(A + 322, r.slot8);
        k.f.put8(A + 326, r.slot9);
        k.run(K.slots);
        EXPECT_EQ(k.f.c.r[0], r.r0);
        EXPECT_EQ(k.called(), r.r0 ? std::vector<uint32_t>{K.a216} : std::vector<uint32_t>{});
        EXPECT_EQ(k.f.get8(A + 187), r.facing < 0 ? 0xEEu : (uint32_t)r.facing);
        // Only the slot that was taken is cleared; with both set, slot 9 remains for a later run.
        EXPECT_EQ(k.f.get8(A + 322), r.facing == 0 ? 0u : r.slot8);
        EXPECT_EQ(k.f.get8(A + 326), r.facing == 1 ? 0u : r.slot9);
    }
    // Bit 1 again goes before bit 4, and held 0x20 selects the second form of each. The last row
    // holds every bit except 0x20 with nothing pressed, showing that held bits alone start no
    // attack.
    struct {
        uint16_t held, pressed;
        uint32_t starter;
    } keep[] = {{0x20, 5, game::F_0606B122},
                {0x20, 4, game::F_0606B0DE},
                {0x00, 1, game::F_0606B100},
                {0x80, 4, game::F_0606B0BC},
                {0x20, 2, 0},
                {0xFFDF, 0, 0}};
    for (auto &r : keep) {
        SCOPED_TRACE(testing::Message() << "held " << r.held << " pressed " << r.pressed);
        actor k(K.m);
        for (uint32_t a : {game::F_0606B122, game::F_0606B0DE, game::F_0606B100, game::F_0606B0BC})
            k.f.stub(a);
        k.f.put16(A + 418, r.held);
        k.f.put16(A + 420, r.pressed);
        k.run(K.keep);
        EXPECT_EQ(k.called(), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(k.f.c.r[0], r.starter ? 1u : 0u);
        // The step itself writes no RAM at all; any change is left to the starter it calls.
        k.f.expect_ram_only({});
    }
}

// Checks the fields each starter sets and the order of its common calls. Speeds are 16.16: the
// leap has -4.0 and -3.0 with 0x4000 (0.25) as acceleration. Action 169 starts at 4.0 with
// 0xFFFFC000 (-0.25) and uses mode 28, which adds the acceleration from frame 4 on, so sixteen
// additions bring it to rest.
inline void stage_char_ActionStarters(const stage_char &K) {
    struct {
        uint32_t entry;
        // With carry, F_0606C62E must run before the reset in F_0606C5F0. With faces, F_0606C66E
        // comes last and is reached by a tail jump.
        bool carry, faces;
        uint8_t action, mode, stance;
        uint32_t vx, vh, ax, ah, carried;  // 0xEEEEEEEE: unchanged (the clear is stubbed)
    } rows[] = {
        {K.dash, false, false, 23, 19, 0, 0x40000, 0, 0xEEEEEEEE, 0xEEEEEEEE, 0},
        {K.leap, false, false, 24, 21, 0, 0xFFFC0000, 0xFFFD0000, 0xEEEEEEEE, 0x4000, 0xEEEEEEEE},
        {K.a168, true, true, 168, 27, 1, 0x38000, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE},
        {K.a171, true, true, 171, 27, 1, 0x30000, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE},
        {K.a169, true, true, 169, 28, 0, 0x40000, 0xEEEEEEEE, 0xFFFFC000, 0xEEEEEEEE, 0xEEEEEEEE},
        {K.a216, false, false, 216, 29, 0, 0x80000, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        actor k(K.m);
        // Holds the longword at 212 as it stood when the reset was called. Its final value alone
        // could not tell a clear made before the reset from one made after.
        uint32_t carried_at_reset = 0;
        // The callees spoil R4, so each call's R4 shows the routine reloaded the actor.
        k.f.stub(game::F_0606C5F0, [&](sh2_ctx &c) {
            carried_at_reset = k.f.get32(A + 212);
            c.r[4] = 0xDEAD;
        });
        for (uint32_t a : {game::F_0606C612, game::F_0606C62E})
            k.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // This stub leaves R4 alone, as it is the tail of the routines that use it and no later
        // call needs the actor reloaded.
        k.f.stub(game::F_0606C66E);
        k.run(r.entry);
        std::vector<uint32_t> want;
        if (r.carry) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        want.push_back(game::F_0606C612);
        if (r.faces) want.push_back(game::F_0606C66E);
        EXPECT_EQ(k.called(), want);
        for (auto &c : k.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
        if (r.faces) {
            EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(k.f.entry.pr));
        }
        EXPECT_EQ(k.f.get8(A + 86), r.action);
        EXPECT_EQ(k.f.get8(A + 263), r.mode);
        EXPECT_EQ(k.f.get8(A + 272), r.stance);
        EXPECT_EQ(gt_hex(k.f.get32(A + 136)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(k.f.get32(A + 140)), gt_hex(r.vh));
        EXPECT_EQ(gt_hex(k.f.get32(A + 148)), gt_hex(r.ax));
        EXPECT_EQ(gt_hex(k.f.get32(A + 152)), gt_hex(r.ah));
        EXPECT_EQ(gt_hex(k.f.get32(A + 212)), gt_hex(r.carried));
        // Order matters only for this starter's row: the longword at 212 must already be 0 when
        // the reset is called, not merely at the end.
        if (r.entry == K.a216) {
            EXPECT_EQ(carried_at_reset, 0u) << "cleared before the reset";
        }
    }
}

}  // namespace stage_char_cases
