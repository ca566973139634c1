// The fighter kind of case 626: its command recognisers, completed commands, button moves and button
// handler.
#include <gtest/gtest.h>

#include "kind626_rig.h"

namespace {

using list = std::vector<uint32_t>;

// One call comes first, then one recogniser call per command, with the table in R5 and the slot in
// R6. The slots run from 8 to 14, the same ones the completed-command handler reads.
TEST(St082Kind626Buttons, Recognisers) {
    k626_rig r;
    r.run(st082::F_060A23D2);
    ASSERT_EQ(r.callees(), (list{game::F_0606CE6E, game::F_0606925C, game::F_0606925C, game::F_0606925C,
                                 game::F_0606925C, game::F_0606925C, game::F_0606925C, game::F_0606925C}));
    EXPECT_TRUE(r.all_given_actor());
    // Listed by slot, not by address: slot 9's table at 06092CFE lies above slot 10's at 06092CBC.
    // Swapping two entries would make one command's input complete another command's slot.
    const uint32_t tables[7] = {0x06092C50u, 0x06092CFEu, 0x06092CBCu, 0x06092CD4u,
                                0x06092FC2u, 0x06092FE0u, 0x06092CECu};
    for (uint32_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(r.f.calls[1 + i].r[5]), gt_hex(tables[i]));
        EXPECT_EQ(r.f.calls[1 + i].r[6], 8 + i);
    }
    // The routine itself must not write to memory, so setting the slots is left to the routines it
    // calls.
    r.f.expect_ram_only({});
}

// The field consumed is the one slot whose flag must be cleared, while the other slots in done
// must keep theirs. It is 0 when nothing starts.
TEST(St082Kind626Buttons, CompletedCommands) {
    struct row {
        const char *name;
        std::vector<uint32_t> done;  // slots whose flag is 1
        uint16_t changed;
        uint8_t facing;
        uint32_t to;  // 0: none
        uint32_t consumed;
        uint8_t facing_after;
    };
    const uint32_t C46 = game::F_0606C55E, A216 = st082::F_0609F004, A219 = st082::F_0609F02C,
                   F0D8 = st082::F_0609F0D8, F0A2 = st082::F_0609F0A2, F06C = st082::F_0609F06C;
    // Slot 1 goes first, then slot 8, which also needs 0x0004 in the changed word, then slot 9,
    // which needs no button. The rest need 0x1000. Slots 12 and 10 set facing 0, slots 13 and 11
    // facing 1, and slot 14 leaves it. A slot that lacks its button does not block a later one:
    // with 8 and 9 set and no button, 9 starts and 8 stays set.
    const row rows[] = {
        {"nothing completed", {}, 0x1004, 1, 0, 0, 1},
        {"slot 1 before slot 9", {1, 9}, 0, 1, C46, 1, 1},
        {"slot 8 with 0x0004", {8}, 0x0004, 1, A216, 8, 1},
        {"slot 8 without 0x0004 waits", {8}, 0x1000, 1, 0, 0, 1},
        {"slot 8 waits, slot 9 goes", {8, 9}, 0, 1, A219, 9, 1},
        {"slot 12 without 0x1000 waits", {12}, 0x0004, 1, 0, 0, 1},
        {"slots 12 and 13: 12, facing 0", {12, 13}, 0x1000, 1, F0D8, 12, 0},
        {"slot 13: facing 1", {13}, 0x1000, 0, F0D8, 13, 1},
        {"slot 10: facing 0", {10, 11, 14}, 0x1000, 1, F0A2, 10, 0},
        {"slot 11: facing 1", {11, 14}, 0x1000, 0, F0A2, 11, 1},
        {"slot 14: facing kept", {14}, 0x1000, 1, F06C, 14, 1},
        {"slot 9 before the 0x1000 slots", {9, 12}, 0x1000, 1, A219, 9, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        k626_rig r;
        for (uint32_t s : w.done) r.put8(k626_done(s), 1);
        r.put8(k626_done(6), 1);  // slot 6 is not read here
        r.put8(k626_done(2), 1);  // nor slot 2
        r.put16(act::CHANGED, w.changed);
        r.put8(act::FACING, w.facing);
        // Neither the facing nor a flag takes the value 0xFF in these rows, so a stub that never
        // ran would fail the two checks on what was seen.
        uint32_t facing_seen = 0xFF, flag_seen = 0xFF;
        if (w.to)
            r.f.stub(w.to, [&](sh2_ctx &c) {
                // The stub samples memory during the call, because the state afterwards cannot
                // show the order. A starter may read the facing, so it has to be written by then.
                facing_seen = r.get8(act::FACING);
                flag_seen = r.get8(k626_done(w.consumed));
                // The starter answers 0 while the handler must return 1, so the handler's result
                // cannot be the starter's R0 passed along.
                c.r[0] = 0;
            });
        EXPECT_EQ(r.run(st082::F_060A280E), w.to ? 1u : 0u);
        EXPECT_EQ(r.callees(), w.to ? list{w.to} : list{});
        EXPECT_TRUE(r.all_given_actor());
        if (w.to) {
            EXPECT_EQ(facing_seen, w.facing_after) << "the facing is written before the call";
            EXPECT_EQ(flag_seen, 1u) << "the flag is cleared after the call";
        }
        EXPECT_EQ(r.get8(act::FACING), w.facing_after);
        // A waiting command keeps its flag and can still start on a later run, once its button
        // comes.
        for (uint32_t s : w.done) EXPECT_EQ(r.get8(k626_done(s)), s == w.consumed ? 0u : 1u) << "slot " << s;
        r.f.expect_ram_only({{K626 + act::FACING, K626 + act::FACING + 1},
                             {K626 + k626_done(w.consumed), K626 + k626_done(w.consumed) + 1}});
    }
}

// Only a flag of exactly 1 is a completed command.
TEST(St082Kind626Buttons, FlagOtherThanOne) {
    k626_rig r;
    // The changed word holds every bit, so no slot is held back by a missing button; the value 2
    // alone must stop them.
    for (uint32_t s : {1u, 8u, 9u, 10u, 11u, 12u, 13u, 14u}) r.put8(k626_done(s), 2);
    r.put16(act::CHANGED, 0xFFFF);
    EXPECT_EQ(r.run(st082::F_060A280E), 0u);
    EXPECT_TRUE(r.f.calls.empty());
}

// One row is one run: the slots and pad words going in, the calls expected in order, the slot
// consumed and the facing left behind. The limit is the maximum that the gauge is compared with.
TEST(St082Kind626Buttons, Moves) {
    struct row {
        const char *name;
        uint8_t action;
        std::vector<uint32_t> done;
        uint16_t held, pressed;
        int16_t gauge, limit;
        uint8_t facing;
        list called;
        uint32_t consumed;  // 0: no flag
        uint8_t facing_after;
        uint32_t r0;
    };
    const uint32_t DASH = st082::F_0609EB96, BACK = st082::F_0609EBC8, A162 = st082::F_0609EE00,
                   A160 = st082::F_0609ED7A, A163 = st082::F_0609EE30, A161 = st082::F_0609EDAA,
                   A168 = st082::F_0609EE60, A169 = st082::F_0609EE90, A52 = st082::F_0609EC5A,
                   BOX = game::F_0606E0E0;
    // The order is slot 2, slot 3, slot 4, the button table, then the points move. Action 23 skips
    // slots 2 and 3, and action 24 skips slot 4. In the table, down changes only the 0x0004 move:
    // 0x0020 with 0x0001 still starts A162. The points move needs 0x0004 held, not pressed, and a
    // gauge strictly below the limit, so 20 of 20 starts nothing.
    const row rows[] = {
        {"nothing", 16, {}, 0, 0, 0, 0, 1, {}, 0, 1, 0},
        {"slot 2: facing 0, the dash", 16, {2}, 0, 1, 0, 0, 1, {DASH}, 2, 0, 1},
        {"slot 3: facing 1, the dash", 16, {3}, 0, 1, 0, 0, 0, {DASH}, 3, 1, 1},
        {"slots 2 and 3: slot 2", 16, {2, 3}, 0, 0, 0, 0, 1, {DASH}, 2, 0, 1},
        {"slots 2 and 4: slot 2", 16, {2, 4}, 0, 0, 0, 0, 1, {DASH}, 2, 0, 1},
        {"in the dash: slot 2 waits, slot 4 goes", 23, {2, 4}, 0, 0, 0, 0, 1, {BACK}, 4, 1, 1},
        {"in the back step: slot 4 waits, slot 3 goes", 24, {3, 4}, 0, 0, 0, 0, 0, {DASH}, 3, 1, 1},
        {"in the back step: slot 4 waits, buttons", 24, {4}, 0, 1, 0, 0, 0, {A162}, 0, 0, 1},
        {"in the dash: slot 3 waits", 23, {3}, 0, 0, 0, 0, 0, {}, 0, 0, 0},
        {"no direction, 0x0001", 16, {}, 0, 0x0001, 0, 0, 0, {A162}, 0, 0, 1},
        {"no direction, 0x0004", 16, {}, 0x0100, 0x0004, 0, 0, 0, {A160}, 0, 0, 1},
        {"no direction, both: 0x0001 first", 16, {}, 0, 0x0005, 0, 0, 0, {A162}, 0, 0, 1},
        {"0x0080, both: 0x0001, no box", 16, {}, 0x0080, 0x0005, 0, 0, 0, {A163}, 0, 0, 1},
        {"0x0040, 0x0001", 16, {}, 0x0040, 0x0001, 0, 0, 0, {A163}, 0, 0, 1},
        {"0x0080, 0x0004: the box", 16, {}, 0x0080, 0x0004, 0, 0, 0, {A161, BOX}, 0, 0, 1},
        {"0x0040, 0x0004: the box", 16, {}, 0x0040, 0x0004, 0, 0, 0, {A161, BOX}, 0, 0, 1},
        {"down, 0x0001", 16, {}, 0x0020, 0x0001, 0, 0, 0, {A162}, 0, 0, 1},
        {"down, 0x0004", 16, {}, 0x0020, 0x0004, 0, 0, 0, {A168}, 0, 0, 1},
        {"down with 0x0040, 0x0004", 16, {}, 0x0060, 0x0004, 0, 0, 0, {A169}, 0, 0, 1},
        {"down with 0x0080, 0x0001", 16, {}, 0x00A0, 0x0001, 0, 0, 0, {A163}, 0, 0, 1},
        {"down with 0x0010, 0x0004", 16, {}, 0x0030, 0x0004, 0, 0, 0, {A169}, 0, 0, 1},
        {"0x00C0 without down: no button move", 16, {}, 0x00C0, 0x0001, 0, 0, 0, {}, 0, 0, 0},
        {"0x0010, 0x0004: no button move", 16, {}, 0x0010, 0x0004, 0, 0, 0, {}, 0, 0, 0},
        {"points below the limit, 0x0004 held", 16, {}, 0x0004, 0, 10, 20, 0, {A52}, 0, 0, 1},
        {"points at the limit", 16, {}, 0x0004, 0, 20, 20, 0, {}, 0, 0, 0},
        {"points below, 0x0004 not held", 16, {}, 0x0001, 0, 10, 20, 0, {}, 0, 0, 0},
        {"points negative: below (signed)", 16, {}, 0x0004, 0, -1, 5, 0, {A52}, 0, 0, 1},
        {"limit negative: not below (signed)", 16, {}, 0x0004, 0, 5, -1, 0, {}, 0, 0, 0},
        {"direction held, no button: the points move", 16, {}, 0x0084, 0, 10, 20, 0, {A52}, 0, 0, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        k626_rig r;
        r.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 32, 0x77);
        r.put8(act::ACTION, w.action);
        for (uint32_t s : w.done) r.put8(k626_done(s), 1);
        r.put16(act::HELD, w.held);
        r.put16(act::PRESSED, w.pressed);
        // The words are compared as signed: -1 is stored as 0xFFFF, which an unsigned test would
        // put above the limit of 5, and the move would not start.
        r.put16(act::GAUGE, (uint16_t)w.gauge);
        r.put16(act::GAUGE_MAX, (uint16_t)w.limit);
        r.put8(act::FACING, w.facing);
        EXPECT_EQ(r.run(st082::F_060A25CE), w.r0);  // the starters answer 0xFF: not used
        EXPECT_EQ(r.callees(), w.called);
        EXPECT_TRUE(r.all_given_actor());
        EXPECT_EQ(r.get8(act::FACING), w.facing_after);
        for (uint32_t s : w.done) EXPECT_EQ(r.get8(k626_done(s)), s == w.consumed ? 0u : 1u) << "slot " << s;
        // The rows that expect two calls are the ones with the box, so the list of calls also
        // decides whether the request may be written.
        const bool box = w.called.size() == 2;
        std::vector<ram_range> allowed = {{K626 + act::FACING, K626 + act::FACING + 1}};
        if (w.consumed) allowed.push_back({K626 + k626_done(w.consumed), K626 + k626_done(w.consumed) + 1});
        if (box) {
            EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
            EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), 184u);
            EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 5), 26u);
            // The third byte pair of settings differs by kind, so these words are not shared with
            // the second fighter kind: the second word is 0xFFC4, or -60, where that kind has -30,
            // and the seventh and ninth are 32 and 8 instead of 0.
            const uint16_t words[9] = {8, 0xFFC4, 0, 32, 4, 8, 32, 0, 8};
            for (uint32_t i = 0; i < 9; ++i)
                EXPECT_EQ(r.f.get16(game::BOX_REQUEST + 6 + 2 * i), words[i]) << i;
            // Two bytes and nine words end at +24. The bytes from +0 to +3 and from +24 on must
            // keep their fill.
            allowed.push_back({game::BOX_REQUEST + 4, game::BOX_REQUEST + 24});
        }
        r.f.expect_ram_only(allowed);
    }
}

// The box is registered after the starter, also when the starter was not paid.
TEST(St082Kind626Buttons, BoxAfterTheStarter) {
    k626_rig r;
    uint32_t kind_at_starter = 0;
    r.f.stub(st082::F_0609EDAA, [&](sh2_ctx &c) {
        // Reads the byte at +4 while the starter runs. It must still be 0 then and not 184, which
        // shows that the request is filled in after the starter returns.
        kind_at_starter = r.f.get8(game::BOX_REQUEST + 4);
        c.r[0] = 1;  // refused
    });
    r.put16(act::HELD, 0x0080);
    r.put16(act::PRESSED, 0x0004);
    EXPECT_EQ(r.run(st082::F_060A25CE), 1u);
    EXPECT_EQ(kind_at_starter, 0u);
    EXPECT_EQ(r.callees(), (list{st082::F_0609EDAA, game::F_0606E0E0}));
}

// 060A265E: the starter in R2, slot 4's flag cleared, R0 = R10.
TEST(St082Kind626Buttons, SlotFourEntry) {
    k626_rig r;
    r.put8(k626_done(4), 1);
    // Entering in the middle of the routine skips its pushes, so the test builds the frame by
    // hand: R14, then R13 to R10 as 0x22222221 to 0x22222224, PR as 0x22222225 and one local word.
    // The order must match the pops at the end, or the registers and the return address would be
    // mixed up.
    r.f.push_arg(0x11111111u);  // R14 .. R10, PR as pushed
    for (uint32_t k = 1; k < 6; ++k) r.f.push_arg(0x22222220u + k);
    r.f.push_arg(0);  // the local word
    r.f.c.r[14] = K626;
    r.f.c.r[13] = 0;
    r.f.c.r[10] = 1;
    // The starter is one that slot 4 does not normally lead to, so its call proves that the target
    // is taken from R2. R4 is 0 on entry, so the actor must be copied from R14.
    r.f.c.r[2] = st082::F_0609EC5A;
    r.f.c.r[4] = 0;
    r.f.calls.clear();
    r.f.run_raw(0x060A265Eu);
    EXPECT_EQ(r.callees(), list{st082::F_0609EC5A});
    EXPECT_TRUE(r.all_given_actor());
    EXPECT_EQ(r.get8(k626_done(4)), 0u);
    EXPECT_EQ(r.f.c.r[0], 1u);
    EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(0x11111111u));
    EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(0x22222225u));
    // The seven words pushed above must all be gone again.
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
}

TEST(St082Kind626Buttons, Handler) {
    struct row {
        const char *name;
        uint16_t pressed;
        uint32_t to;
    };
    // 0xFFFA is every bit but 0x0001 and 0x0004, so no other button may start a move. With both
    // pressed, 0x0001 is tested first and ends the choice.
    const row rows[] = {
        {"nothing", 0, 0},
        {"0x0001", 0x0001, st082::F_0609EF94},
        {"0x0004", 0x0004, st082::F_0609EF50},
        {"0x0005: 0x0001 only", 0x0005, st082::F_0609EF94},
        {"other buttons", 0xFFFA, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        k626_rig r;
        r.put16(act::HELD, 0x0005);  // the held word decides nothing
        r.put16(act::PRESSED, w.pressed);
        EXPECT_EQ(r.run(st082::F_060A279C), w.to ? 1u : 0u);
        EXPECT_EQ(r.callees(), w.to ? list{w.to} : list{});
        EXPECT_TRUE(r.all_given_actor());
        r.f.expect_ram_only({});
    }
}

// 060A27B0: the buttons by R5 (against R7 first, then R6).
TEST(St082Kind626Buttons, HandlerAfterThePadWords) {
    struct row {
        uint32_t r5;
        uint32_t to;
    };
    for (const row &w : {row{0x0004, st082::F_0609EF50}, row{0x0001, st082::F_0609EF94}, row{0x0100, 0}}) {
        SCOPED_TRACE(w.r5);
        k626_rig r;
        // Memory says 0x0005, which would pick the 0x0001 move. The row with 0x0004 in R5 must
        // start the other one, so the entry has to use the register and not read the word again.
        r.put16(act::PRESSED, 0x0005);
        r.f.push_arg(0x22222222u);  // PR
        r.f.push_arg(0);            // the local word
        r.f.c.r[4] = K626;
        r.f.c.r[5] = w.r5;
        // The two button masks are set here because the entry lies after the code that loads them.
        r.f.c.r[6] = 4;
        r.f.c.r[7] = 1;
        r.f.calls.clear();
        r.f.run_raw(0x060A27B0u);
        EXPECT_EQ(r.callees(), w.to ? list{w.to} : list{});
        EXPECT_EQ(r.f.c.r[0], w.to ? 1u : 0u);
        EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(0x22222222u));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

// 060A291E: R0 = 0 and return.
TEST(St082Kind626Buttons, ZeroRoutine) {
    k626_rig r;
    // Starts from a nonzero value, so that the 0 has to be written by the routine.
    r.f.c.r[0] = 5;
    r.run(0x060A291Eu);
    EXPECT_EQ(r.f.c.r[0], 0u);
    EXPECT_TRUE(r.f.calls.empty());
}

}  // namespace
