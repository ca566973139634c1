// The area's stage character: set-up hook, motion modes, motion step, input checks, idle actions,
// reaction step and command recognisers.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st011/module.h"
#include "harness/guest_fixture.h"

namespace {

// The guest routines take an actor's address in R4 and reach its fields by fixed offsets, hence
// the A + n sums below. OTHER lies 0x1000 bytes further on, well past the 440 bytes filled at A,
// so a stray write into one record cannot pass for a write into the other.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t OTHER = 0x060C2000u;

// Each row of a table builds a fresh kind, so memory, stubs and recorded calls never leak from one
// row to the next. The order of use matters: construct, stub the callees, put the input fields,
// run an entry address, then read memory and the call record.
struct kind {
    guest_fixture f{&st011_module};
    kind() {
        // The 0xEE fill marks untouched memory: a field the routine leaves alone reads back as
        // 0xEE, 0xEEEE or 0xEEEEEEEE, which the tables below use as "unchanged". It also keeps a
        // forgotten input from passing as a convenient zero.
        f.fill(A, A + 440, 0xEE);
        // The input checks read this byte, and a non-zero value suppresses their random draw, so
        // it has to start from a known 0.
        f.put8(k0::STORY_EVENT, 0);
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    // Only the order of the callee addresses is kept here. Tests that care about arguments or the
    // return address read f.calls directly.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

TEST(St011Kind, SetUpHook) {
    kind k;
    k.run(0x0609ACF4);
    EXPECT_EQ(gt_hex(k.f.get32(A + 208)), "0609358C");
    EXPECT_EQ(k.f.get16(A + 164), 0x0100u);
    // The two ranges are exactly the 16-bit field at 164 and the 32-bit field at 208; a write
    // anywhere else fails the test even if both values are right.
    k.f.expect_ram_only({{A + 164, A + 166}, {A + 208, A + 212}});
}

TEST(St011Kind, MotionModes) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing;
        // Signed because of the -1 row. Only the value 1 ends the motion and calls a starter: the
        // rows with 0, 2 and -1 expect none, so a plain non-zero test in the routine would fail
        // here.
        int8_t end;
        // Both are 16.16 fixed point, so 0x10000 is 1.0 per step. In the row "28, frame 4", 1.0
        // plus 0xFFFF8000 (-0.5) gives 0x8000, and x goes from 0x01000000 to 0x01008000: the speed
        // is updated first and the new value moves the actor. A speed of 0 is not accelerated
        // again, and a negative one is set to 0 without moving x.
        uint32_t speed, accel;
        uint32_t x_after, speed_after;
        uint32_t starter;  // 0: none
    } rows[] = {
        {"26, frame 3 holds", 0x0609AF40, 3, 0, 0, 0x10000, 0, 0x01000000, 0x10000, 0},
        {"26, frame 4 moves", 0x0609AF40, 4, 0, 0, 0x10000, 0, 0x01010000, 0x10000, 0},
        {"26, frame 7 moves back (facing 1), ends", 0x0609AF40, 7, 1, 1, 0x10000, 0, 0x00FF0000, 0x10000,
         game::F_0606AA00},
        {"26, frame 8 holds, end byte 2 does not end", 0x0609AF40, 8, 0, 2, 0x10000, 0, 0x01000000, 0x10000,
         0},
        {"26, facing 2 moves back", 0x0609AF40, 5, 2, 0, 0x10000, 0, 0x00FF0000, 0x10000, 0},
        {"27, frame 1 moves", 0x0609AFB4, 1, 0, 0, 0x20000, 0, 0x01020000, 0x20000, 0},
        {"27, frame 2 holds, ends", 0x0609AFB4, 2, 0, 1, 0x20000, 0, 0x01000000, 0x20000, game::F_0606AA36},
        {"27, end byte -1 does not end", 0x0609AFB4, 0, 0, -1, 0x20000, 0, 0x01000000, 0x20000, 0},
        {"28, frame 3: speed kept", 0x0609AFEA, 3, 0, 0, 0x10000, 0x8000, 0x01010000, 0x10000, 0},
        {"28, frame 4: speed runs on", 0x0609AFEA, 4, 0, 0, 0x10000, 0xFFFF8000, 0x01008000, 0x8000, 0},
        {"28, speed 0 stays 0", 0x0609AFEA, 5, 0, 1, 0, 0x8000, 0x01000000, 0, game::F_0606AA36},
        {"28, negative speed becomes 0", 0x0609AFEA, 9, 1, 0, 0xFFFF0000, 0x8000, 0x01000000, 0, 0},
        {"29, frame 0 holds", 0x0609B04C, 0, 0, 0, 0x10000, 0, 0x01000000, 0x10000, 0},
        {"29, frame 2 moves, ends", 0x0609B04C, 2, 0, 1, 0x10000, 0, 0x01010000, 0x10000, game::F_0606AA00},
        {"29, frame 3 holds", 0x0609B04C, 3, 0, 0, 0x10000, 0, 0x01000000, 0x10000, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind k;
        // The starters are only recorded, not run, so the x and speed read afterwards are the work
        // of the motion mode alone.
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
        // Mode 28 also rewrites the byte at 272: 0 through frame 3, 1 from frame 4, the same frame
        // from which the acceleration applies. The other modes are not tested for this byte.
        if (r.entry == 0x0609AFEA) {
            EXPECT_EQ(k.f.get8(A + 272), r.frame > 3 ? 1u : 0u);
        }
    }
}

TEST(St011Kind, MotionStepDispatchAndExtraChecks) {
    struct {
        const char *name;
        uint8_t mode;
        // Only the value 1 asks for the input checks after the motion, and it is used up: the byte
        // reads 0 afterwards. The mode 25 row holds 2, which runs no checks and stays 2.
        int8_t again;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"mode 26", 26, 0, {0x0609AF40}},
        {"mode 27", 27, 0, {0x0609AFB4}},
        {"mode 28", 28, 0, {0x0609AFEA}},
        {"mode 29, checks again", 29, 1, {0x0609B04C, 0x0609B49C}},
        {"mode 25: GAME.BIN's step", 25, 2, {game::F_0606943C}},
        {"mode 30: GAME.BIN's step, checks again", 30, 1, {game::F_0606943C, 0x0609B49C}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind k;
        // Every routine that a row may expect is stubbed, the stage's own modes included, so this
        // test sees the dispatch alone and a wrong choice shows up as a wrong address.
        for (uint32_t a : {0x0609AF40u, 0x0609AFB4u, 0x0609AFEAu, 0x0609B04Cu, game::F_0606943C, 0x0609B49Cu})
            k.f.stub(a);
        k.f.put8(A + 263, r.mode);
        k.f.put8(A + 274, (uint8_t)r.again);
        k.run(0x0609B568);
        EXPECT_EQ(k.called(), r.calls);
        // The rows that check again make two calls, and both must get the actor in R4. That is an
        // argument register which a callee may change, so the step cannot count on it surviving
        // the first call.
        for (auto &c : k.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(k.f.get8(A + 274), r.again == 1 ? 0u : (uint8_t)r.again);
    }
}

TEST(St011Kind, InputChecks) {
    // The byte at 273 enables these steps by bit, but they run in the order 0, 2, 1, 3: PAD,
    // SLOTS, MOVES, KEEP. With 0x07 a started slot step ends the run before MOVES; with 0x0A a
    // started move ends it before KEEP.
    constexpr uint32_t PAD = 0x0609B0AC, SLOTS = 0x0609B436, MOVES = 0x0609B238, KEEP = 0x0609B3C4;
    constexpr uint32_t IDLE32 = 0x0609AD72, IDLE11 = 0x0609ADA4, IDLE64 = 0x0609ADD0;
    struct {
        const char *name;
        uint8_t reaction, action, scene, flags;
        // The first draw decides whether an idle action happens: 0, 0x400 and 0xFE00 pass, all
        // with their low nine bits clear, while 0x100 fails and the flags are used instead. The
        // second draw picks the action by its remainder: 3, 4 and 5 give 0, 1 and 2, so IDLE32,
        // IDLE11 and IDLE64.
        std::vector<uint32_t> randoms;  // the draws; the remainder stub returns draw 2 % 3
        // Only the low byte of R0 counts as "started". A slot step returning 0x100 therefore does
        // not stop the run, and MOVES and KEEP still follow.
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
        kind k;
        k.f.stub(PAD);
        k.f.stub_ret(SLOTS, r.slots_r0);
        k.f.stub_ret(MOVES, r.moves_r0);
        k.f.stub(KEEP);
        for (uint32_t a : {IDLE32, IDLE11, IDLE64}) k.f.stub(a);
        // This stub has to compute a real result, because the caller picks the idle action from
        // it. The divisor comes in R0 and the dividend in R1; the remainder goes back in R0, so a
        // draw of 5 gives 5 % 3 = 2.
        k.f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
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
        k.run(0x0609B49C);
        // The helper calls are left out so that the list can be compared with the row's stage
        // steps and idle actions. The number of draws is checked separately.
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
            // The pointer is read on the next lines, so a missing remainder call must stop the
            // test here. The record holds the registers as they were at the call: R0 still reads 3
            // although the stub has since overwritten it.
            ASSERT_NE(rem, nullptr);
            EXPECT_EQ(rem->r[0], 3u);
            EXPECT_EQ(rem->r[1], r.randoms[1]);
        }
    }
}

TEST(St011Kind, IdleActionsAndReaction184) {
    struct {
        uint32_t entry;
        uint8_t action, mode;
        uint32_t speed;  // after the clear (the stub clears nothing: 0xEEEEEEEE unless written)
        // Only the entry for action 184 copies the field at 120 into the one at 128, which is why
        // 0x00500000 is expected there. For the three idle actions the field keeps its fill.
        bool on_floor;
    } rows[] = {{0x0609AD72, 32, 26, 0x28000, false},
                {0x0609ADA4, 11, 2, 0xEEEEEEEE, false},
                {0x0609ADD0, 64, 2, 0xEEEEEEEE, false},
                {0x0609ADFC, 184, 2, 0xEEEEEEEE, true}};
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        kind k;
        k.f.stub(game::F_0606C5F0);
        k.f.stub(game::F_0606C612);
        k.f.put32(A + 120, 0x00500000);
        // Set so that the last check can show that none of these entries clears the pending
        // reaction.
        k.f.put8(A + 275, 184);
        k.run(r.entry);
        EXPECT_EQ(k.called(), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
        EXPECT_EQ(k.f.get8(A + 86), r.action);
        EXPECT_EQ(k.f.get8(A + 263), r.mode);
        EXPECT_EQ(k.f.get8(A + 272), 0u);
        EXPECT_EQ(gt_hex(k.f.get32(A + 136)), gt_hex(r.speed));
        EXPECT_EQ(k.f.get32(A + 212), 0u);
        EXPECT_EQ(gt_hex(k.f.get32(A + 128)), r.on_floor ? "00500000" : "EEEEEEEE");
        EXPECT_EQ(k.f.get8(A + 275), 184u);
    }
}

TEST(St011Kind, ReactionStep) {
    struct {
        const char *name;
        uint8_t reaction, action;
        uint32_t other, accel;
        uint16_t pressed;
        // The other actor's stat starts at 100. It drops by 4 to 96 for a pending reaction in
        // action 64, and for reaction 184 in action 65. Action 67, a missing reaction or a zero
        // pointer at 204 leaves it at 100.
        uint16_t stat_after;
        // The extra call needs three things at once: an action from 96 to 98, a non-zero
        // acceleration (the rows use 0xFFFF0000, -1.0), and bit 4 in the pressed word. 0x0C
        // qualifies because other bits are ignored. Each of the last three rows breaks one
        // condition.
        bool action_192;
        uint32_t tail;
    } rows[] = {
        {"action 64 hit: the other's stat -4", 3, 64, OTHER, 0, 0, 96, false, game::F_06069540},
        {"action 66, no other actor", 3, 66, 0, 0, 0, 100, false, game::F_06069540},
        {"action 67: no change", 3, 67, OTHER, 0, 0, 100, false, game::F_06069540},
        {"no reaction: no change", 0, 65, OTHER, 0, 0, 100, false, game::F_06069540},
        {"reaction 184", 184, 65, OTHER, 0, 0, 96, false, 0x0609ADFC},
        {"action 96 backing off, bit 4 pressed", 0, 96, 0, 0xFFFF0000, 4, 100, true, game::F_06069540},
        {"action 98, bit 4 pressed", 0, 98, 0, 0xFFFF0000, 0x0C, 100, true, game::F_06069540},
        {"action 99", 0, 99, 0, 0xFFFF0000, 4, 100, false, game::F_06069540},
        {"action 97, acceleration 0", 0, 97, 0, 0, 4, 100, false, game::F_06069540},
        {"action 97, other bit", 0, 97, 0, 0xFFFF0000, 1, 100, false, game::F_06069540},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind k;
        for (uint32_t a : {game::F_0606B144, game::F_06069540, 0x0609ADFCu}) k.f.stub(a);
        k.f.put8(A + 275, r.reaction);
        k.f.put8(A + 86, r.action);
        k.f.put32(A + 204, r.other);
        k.f.put32(A + 148, r.accel);
        k.f.put16(A + 420, r.pressed);
        k.f.put16(OTHER + 254, 100);
        k.run(0x0609B5C6);
        std::vector<uint32_t> want;
        if (r.action_192) want.push_back(game::F_0606B144);
        want.push_back(r.tail);
        EXPECT_EQ(k.called(), want);
        // PR holds the return address. When the last callee sees the same PR as the step's own
        // entry, it was reached by a jump and returns straight to the step's caller, so the step
        // must restore PR before leaving.
        EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(k.f.entry.pr)) << "the tail returns to the caller";
        EXPECT_EQ(gt_hex(k.f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(k.f.get16(OTHER + 254), r.stat_after);
    }
}

TEST(St011Kind, CommandRecognisers) {
    kind k;
    k.f.stub(game::F_0606CE6E);
    k.f.stub(game::F_0606925C);
    k.run(0x0609B08A);
    // An assertion that stops the test, since the lines below index three recorded calls. The same
    // recogniser runs twice, with a different table address and count in R5 and R6, and the second
    // run is a tail jump.
    ASSERT_EQ(k.called(), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
    EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(k.f.calls[1].r[5]), "06092E1E");
    EXPECT_EQ(k.f.calls[1].r[6], 8u);
    EXPECT_EQ(gt_hex(k.f.calls[2].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(k.f.calls[2].r[5]), "06092E42");
    EXPECT_EQ(k.f.calls[2].r[6], 9u);
    EXPECT_EQ(gt_hex(k.f.calls[2].pr), gt_hex(k.f.entry.pr));
}

}  // namespace
