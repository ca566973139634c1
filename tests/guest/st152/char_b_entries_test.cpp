// Character B's entries that ST071.BIN's kind C does not name: each runs its routine from that point with
// the registers and frame the guest has there.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st152/module.h"
#include "st152_rig.h"

namespace {

// Runs character B's routines from points in their middle and checks that they finish as they
// would when entered from the top. A table row supplies the address, a function that builds the
// stack frame and registers for that point, the calls expected in order and an optional check of
// memory and registers. The rig gives each row clean records and default stubs, which the row may
// then replace. Saved registers are pushed as marked words, so a routine that pops its frame
// wrongly is noticed.
constexpr uint32_t A = 0x060C1000u, O = 0x060C1400u, OBJ = 0x060C2000u, REC = 0x060C2800u;
constexpr uint32_t CALLER = 0x0A0A0A0Au;  // the word under the frame, taken as R14 by a delay slot

// The constructor's stubs are defaults: a row's set function runs later and can stub the same
// address again with a return value. The object area is filled with 0xEE, so a zero or a small
// value found there was written by the routine.
struct entry_rig {
    guest_fixture f{&st152_module};
    entry_rig() {
        st152_runtime(f);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_06077FFC}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.fill(OBJ, OBJ + 320, 0xEE);
        f.fill(REC, REC + 36, 0);
    }
    // A frame of `saves` (push order) holding marked words, PR the sentinel; then `locals` words.
    void frame(std::initializer_list<uint32_t> regs, int locals = 0) {
        // The mark carries the register number, so R14 must come back as 0xA000000E and a pop into
        // the wrong register shows which word it took.
        for (uint32_t r : regs) f.push_arg(0xA0000000u + r);
        // PR goes on after the registers and any locals after PR, so the locals are on top of the
        // stack, as they are once a routine has made room for them.
        f.push_arg(SH2_SENTINEL_PR);
        for (int i = 0; i < locals; ++i) f.push_arg(0);
    }
    // Leaves out three kernel helpers by address, so the rows need not list them. Other kernel
    // calls stay in, and the row at 0609AC00 names two.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &c : f.calls)
            if (c.addr != k0::F_06012336 && c.addr != k0::F_0601B7A4 && c.addr != k0::F_0601B6A0)
                v.push_back(c.addr);
        return v;
    }
};

// One entry point. set runs before the routine and check after it; check may be null where the
// list of calls is proof enough.
struct row {
    const char *name;
    uint32_t addr;
    std::function<void(entry_rig &)> set;
    std::vector<uint32_t> calls;
    std::function<void(entry_rig &)> check;
};

TEST(St152CharBEntries, FromTheirPoints) {
    // Must match the register list pushed by decision below, since restored looks for one mark per
    // register.
    const uint32_t DECISION[] = {14, 13, 12, 11, 10, 9, 8};
    // The state in the middle of the decision: seven saved registers, PR and one local. R14 is the
    // actor, R13 the opponent and R10 the address of the turn routine. R9 and R12 hold the
    // distances 96.0 and 16.0 in 16.16.
    auto decision = [&](entry_rig &g) {
        g.frame({14, 13, 12, 11, 10, 9, 8}, 1);
        g.f.c.r[14] = A, g.f.c.r[13] = O, g.f.c.r[10] = game::F_0606EEFE, g.f.c.r[11] = 1;
        g.f.c.r[9] = 0x600000, g.f.c.r[12] = 0x100000, g.f.c.r[8] = 0;
    };
    auto restored = [&](entry_rig &g) {
        for (uint32_t r : DECISION) EXPECT_EQ(gt_hex(g.f.c.r[r]), gt_hex(0xA0000000u + r)) << r;
        // The stack pointer back at the top shows that all nine words of the frame were released.
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
    };
    const row rows[] = {
        {"0609A860: the cost's shift, then the charge",
         0x0609A860,
         [](entry_rig &g) {
             g.frame({14});
             // The entry is past the add of 15 that makes the shift by 4 round toward zero: -17 +
             // 15 is -2, which shifts to -1. Shifting -17 directly would give -2.
             g.f.c.r[14] = A, g.f.c.r[5] = (uint32_t)(-17 + 15);
             // A result of 0 lets the action start; the next row returns 1 and expects the actor
             // unchanged.
             g.f.stub_ret(game::F_0606D428, 0);
         },
         {game::F_0606D428, game::F_0606C5F0, game::F_0606C612},
         [](entry_rig &g) {
             EXPECT_EQ(gt_hex(g.f.calls.at(0).r[5]), gt_hex(0xFFFFFFFFu));  // -17 / 16 toward 0
             EXPECT_EQ(g.f.get8(A + act::ACTION), 220u);
             EXPECT_EQ(g.f.get8(A + act::MOTION), 28u);
             EXPECT_EQ(g.f.c.r[14], 0xA000000Eu);
         }},
        {"0609A860: short points change nothing",
         0x0609A860,
         [](entry_rig &g) {
             g.frame({14});
             // 100 shifted right by 4 is 6, the value the charge must receive in R5.
             g.f.c.r[14] = A, g.f.c.r[5] = 100;
             g.f.stub_ret(game::F_0606D428, 1);
         },
         {game::F_0606D428},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.calls.at(0).r[5], 6u);
             EXPECT_EQ(g.f.get8(A + act::ACTION), 0u);
         }},
        {"0609AC00: the request from R1 and R3, then the object",
         0x0609AC00,
         [](entry_rig &g) {
             g.frame({14, 13, 12}, 2);  // MACL after PR, then P
             g.f.c.r[13] = A, g.f.c.r[12] = 0, g.f.c.r[1] = 0x01000000, g.f.c.r[3] = 0xFFFFFF00u;
             g.f.put16(A + act::SCALE, 0x0100);
             g.f.put32(A + act::HEIGHT, 0x00800000);
             g.f.stub_ret(k0::F_060094F4, 3);
             g.f.stub_ret(k0::F_06009478, 0);
         },
         {game::F_06077FFC, k0::F_060094F4, k0::F_06009478},
         [](entry_rig &g) {
             // The actor's own X is 0 in this row, so the base 0x01000000 must have come from R1.
             // In 16.16 the position is 256.0 - 6.0 and the height 128.0 - 120.0.
             EXPECT_EQ(gt_hex(g.f.get32(game::SPAWN_REQUEST + 4)), gt_hex(0x01000000u - 0x60000u));
             EXPECT_EQ(gt_hex(g.f.get32(game::SPAWN_REQUEST + 8)), gt_hex(0x00800000u - 0x780000u));
             EXPECT_EQ(g.f.get8(game::SPAWN_REQUEST + 52), 17u);
         }},
        {"0609AD0C: the power word from R3, then the stats",
         0x0609AD0C,
         [](entry_rig &g) {
             g.frame({14, 13, 12}, 2);
             g.f.c.r[14] = OBJ, g.f.c.r[13] = A, g.f.c.r[3] = 4336;
             g.f.put8(A + act::FACING, 1);
             g.f.stub(game::F_0606F434);
         },
         {game::F_0606F434},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get32(OBJ + 156), 135u);
             EXPECT_EQ(g.f.get8(OBJ + obj::FACING), 1u);
             // 0xFB is -5 as a signed byte.
             EXPECT_EQ(g.f.get8(OBJ + act::SAVED_SIDE), 0xFBu);
             EXPECT_EQ(g.f.calls.at(0).r[4], A);
             EXPECT_EQ(g.f.calls.at(0).r[5], OBJ);
         }},
        {"0609B480: in range with a negative +148 and the press: the recovery",
         0x0609B480,
         [](entry_rig &g) {
             g.frame({14});
             // This row and the next both enter with T set, so R4 alone decides between them: 98
             // still recovers and 99 does not.
             g.f.c.r[14] = A, g.f.c.r[4] = 98, g.f.c.t = 1;
             // All ones is -1, the negative value closest to zero.
             g.f.put32(A + act::AX, 0xFFFFFFFFu);
             g.f.put16(A + act::PRESSED, 4);
             g.f.stub(game::F_0606B144);
             g.f.stub(game::F_06069540);
         },
         {game::F_0606B144, game::F_06069540},
         nullptr},
        {"0609B480: action 99 is out of range",
         0x0609B480,
         [](entry_rig &g) {
             g.frame({14});
             g.f.c.r[14] = A, g.f.c.r[4] = 99, g.f.c.t = 1;
             g.f.put32(A + act::AX, 0xFFFFFFFFu);
             g.f.put16(A + act::PRESSED, 4);
             g.f.stub(game::F_06069540);
         },
         {game::F_06069540},
         nullptr},
        {"0609B48E: T clear recovers, then reaction 184",
         0x0609B48E,
         [](entry_rig &g) {
             g.frame({14});
             g.f.c.r[14] = A, g.f.c.t = 0;
             g.f.put16(A + act::PRESSED, 4);
             g.f.put8(A + act::REACTION, 184);
             // The height starts at 0, so finding this value there afterwards shows that the
             // reaction put the actor on its floor.
             g.f.put32(A + act::FLOOR, 0x00900000);
             g.f.stub(game::F_0606B144);
             g.f.stub(game::F_0606C5F0);
             g.f.stub(game::F_0606C612);
         },
         {game::F_0606B144, game::F_0606C5F0, game::F_0606C612},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get8(A + act::ACTION), 184u);
             EXPECT_EQ(g.f.get32(A + act::HEIGHT), 0x00900000u);
         }},
        {"0609B4C0: the word under it taken as R14, then the task",
         0x0609B4C0,
         [](entry_rig &g) {
             g.f.push_arg(CALLER);
             g.f.c.r[4] = REC;
             g.f.put32(REC + ctl::ACTOR, A);
             // The actor's state and the task's own state are both 0 here, and the task is
             // expected to return without a call.
             g.f.put16(A + act::RUN, 4);
         },
         {},
         [](entry_rig &g) {
             EXPECT_EQ(gt_hex(g.f.c.r[14]), gt_hex(CALLER));
             EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
         }},
        {"0609B604: a failed roll ends the decision",
         0x0609B604,
         [&](entry_rig &g) {
             decision(g);
             // R0 holds the roll's result at this point; 0x100 counts as failed, and the frame
             // must still be unwound in full.
             g.f.c.r[0] = 0x100;
         },
         {},
         restored},
        {"0609B782: slot 10 completed, the third word 4",
         0x0609B782,
         decision,
         {},
         [&](entry_rig &g) {
             // The completion bytes lie 4 apart: slots 8 and 9 of character C's decision are at
             // 322 and 326, and slot 10 is at 330.
             EXPECT_EQ(g.f.get8(A + 330), 1u);
             EXPECT_EQ(g.f.get16(A + act::CHANGED), 4u);
             restored(g);
         }},
        {"0609B7B2: the turn",
         0x0609B7B2,
         [&](entry_rig &g) {
             decision(g);
             g.f.stub(game::F_0606EEFE);
         },
         {game::F_0606EEFE},
         [&](entry_rig &g) {
             EXPECT_EQ(g.f.calls.at(0).r[4], A);
             EXPECT_EQ(g.f.calls.at(0).r[5], O);
             restored(g);
         }},
        {"0609B7E2: R2 and 4 as the held and pressed words, then the turn",
         0x0609B7E2,
         [&](entry_rig &g) {
             decision(g);
             // R0 is the offset the held word is stored at and R2 its value; the 4 for the pressed
             // word is supplied by the routine.
             g.f.c.r[0] = act::HELD, g.f.c.r[2] = 0x20;
             g.f.stub(game::F_0606EEFE);
         },
         {game::F_0606EEFE},
         [&](entry_rig &g) {
             EXPECT_EQ(g.f.get16(A + act::HELD), 0x20u);
             EXPECT_EQ(g.f.get16(A + act::PRESSED), 4u);
             restored(g);
         }},
        {"0609B91A: the turning exit",
         0x0609B91A,
         [&](entry_rig &g) {
             decision(g);
             g.f.stub(game::F_0606EEFE);
         },
         {game::F_0606EEFE},
         restored},
        {"0609AFD8: the delay slot's pop, then the walk",
         0x0609AFD8,
         [](entry_rig &g) {
             g.f.push_arg(CALLER);  // under the frame
             g.f.push_arg(16);      // the chooser's saved word: popped as the action
             // With the action popped from the stack, R5 holds the direction bits. 0x80 with R6
             // and R7 at 0 leads to the walk.
             g.f.c.r[4] = A, g.f.c.r[5] = 0x80, g.f.c.r[6] = 0, g.f.c.r[7] = 0;
             g.f.stub(game::F_0606AB1C);
         },
         {game::F_0606AB1C},
         [](entry_rig &g) {
             EXPECT_EQ(gt_hex(g.f.c.r[14]), gt_hex(CALLER));
             EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
         }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        entry_rig g;
        // Has to come after the rig is built, so that the row's stubs, records and registers are
        // not overwritten by the defaults.
        w.set(g);
        g.f.run_raw(w.addr);
        std::vector<uint32_t> want = w.calls;
        EXPECT_EQ(g.called(), want);
        // Calling an empty std::function would throw, so the rows with a null check need this
        // test.
        if (w.check) w.check(g);
    }
}

}  // namespace
