// Fighter kinds P and Q: kind P's movement check, the ground-attack checks (kind Q's run commands and
// attack box), the airborne attack and the command-special checks of both kinds.
#include <gtest/gtest.h>

#include <vector>

#include "kinds_pq_rig.h"

namespace {

using namespace pq;

// Kind P's movement check: the first rule that applies, each a tail jump to its setter.
TEST(St05vsKindsPQ, MovementP) {
    // Each row gives the fighter's state before the check, the one setter expected and the facing
    // afterwards. Facing has its own column because a turn changes it besides calling a setter,
    // while the other rules leave it as it was.
    struct row {
        const char *name;
        uint32_t action, crouch, facing, held;
        uint32_t setter;  // 0: nothing
        uint32_t facing_after;
    };
    // The rows pin the order of the rules as well as their conditions. Held 0x8012 also carries
    // the jump bit 0x0010, yet the depth setter must win; held 0x0050 in action 25 passes over the
    // jump and turns, facing 0 becoming 1. When a rule is moved, the rows that satisfy two rules
    // at once are the ones that notice.
    const row rows[] = {
        {"depth plane 0x8000", 16, 0, 0, 0x8012, game::F_0606C25C, 0},
        {"depth plane 0x2000", 16, 0, 0, 0x2000, game::F_0606C25C, 0},
        {"depth plane 0x0800", 16, 0, 0, 0x0800, game::F_0606C25C, 0},
        {"guard alone starts nothing", 16, 0, 0, 0x0002, 0, 0},
        {"jump", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"up in the jump: turning instead", 25, 0, 0, 0x0050, game::F_0606AAAC, 1},
        {"turn from facing 1", 16, 0, 1, 0x0080, game::F_0606AAAC, 0},
        {"turning again is skipped: crouch", 17, 0, 1, 0x00A0, game::F_0606AA5C, 1},
        {"turn while crouched", 20, 1, 0, 0x0060, game::F_0606AAF4, 1},
        {"a diagonal crouches, never walks", 16, 0, 1, 0x0060, game::F_0606AA5C, 1},
        {"rise from the crouch", 20, 1, 0, 0x0000, game::F_0606AA84, 0},
        {"action 21 ends at its rule", 21, 1, 0, 0x0080, 0, 0},
        {"walk from 16", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"walk from 1", 1, 0, 1, 0x0040, game::F_0606AB1C, 1},
        {"no walk from 18", 18, 0, 0, 0x0080, 0, 0},
        {"facing 2 never turns or walks", 16, 0, 2, 0x0080, 0, 2},
        {"stand from walking", 22, 0, 0, 0x0000, game::F_0606AA00, 0},
        {"walking on", 22, 0, 0, 0x0080, 0, 0},
    };
    // A new fixture for each row keeps the call log and the actor's bytes of one row out of the
    // next.
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st05vs_module);
        actor(f);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CROUCH, w.crouch);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::HELD, w.held);
        f.run(st05vs::F_0609A36C);
        if (w.setter == 0) {
            EXPECT_TRUE(f.calls.empty());
        } else {
            // The whole call list is compared, so a second setter after the first fails too. The
            // assertion also has to stop the row here, since the lines below index the first call.
            ASSERT_EQ(order(f), std::vector<uint32_t>{w.setter});
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(f.calls[0].pr, PR);  // the setter returns to the caller
        }
        // Checked even when no setter ran: facing 2 with a side held must come through unchanged.
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

// 0609A488 entered with R14 pushed and holding the held word.
TEST(St05vsKindsPQ, MovementPWalkEntry) {
    guest_fixture f(&st05vs_module);
    actor(f);
    f.put16(A + act::HELD, 0x0000);  // the rule reads R14, not the pad word
    // The word on the stack stands for the caller's R14. The entry has to pop it before its tail
    // jump, which is why the setter is expected to see 0x0000C0DE in R14 rather than the held word
    // 0x0080.
    f.push_arg(0x0000C0DEu);
    f.c.r[14] = 0x0080;
    EXPECT_EQ(f.run_raw(st05vs::F_0609A488), PR);
    EXPECT_EQ(order(f), std::vector<uint32_t>{game::F_0606AB1C});
    EXPECT_EQ(f.calls[0].r[14], 0x0000C0DEu);
}

// The ground-attack checks: kind Q's runs, the back jump, then the button table by the directions held.
TEST(St05vsKindsPQ, GroundAttack) {
    // Codes for the setters that differ between the kinds. They index the array own below, so the
    // two orders must agree; they start at 1 because 0 means no setter, and must stay under 8 to
    // be told from real addresses.
    enum : uint32_t { RUN = 1, BACK, LOW, LOW_DIAG, SLIDE };
    // One row serves both kinds. The columns p and q differ where kind Q reads slots 2 and 3 as
    // run commands and kind P passes them by.
    struct row {
        const char *name;
        uint32_t action, held, pressed, d2, d3, d4;
        uint32_t p, q;  // the setter started (a code above or a GAME.BIN address), 0: none
        uint32_t q_facing, d2_q, d3_q, d4_p, d4_q;  // after (P keeps slots 2 and 3)
    };
    // The slot rows also press 0x01, so they show that a command byte goes before the button
    // table. With slots 2, 3 and 4 all set, kind Q uses up slot 2 alone and runs, while kind P
    // goes straight to slot 4, clears it and jumps back. Action 23 bars kind Q's runs but not the
    // back jump; action 24 bars the back jump.
    const row rows[] = {
        {"slot 2 runs facing 0 (kind Q)", 16, 0, 1, 1, 1, 1, BACK, RUN, 0, 0, 1, 0, 1},
        {"slot 3 runs facing 1 (kind Q)", 16, 0, 1, 0, 1, 1, BACK, RUN, 1, 0, 0, 0, 1},
        {"in action 23 slot 4 jumps back", 23, 0, 1, 1, 1, 1, BACK, BACK, 7, 1, 1, 0, 0},
        {"in action 24 slot 4 stays", 24, 0, 0x0004, 0, 0, 1, game::F_0606AF0C, game::F_0606AF0C, 7, 0, 0, 1,
         1},
        {"a byte of 2 is no command", 16, 0, 0, 2, 2, 2, 0, 0, 7, 2, 2, 2, 2},
        {"both buttons: 0x01 wins", 16, 0, 0x0005, 0, 0, 0, game::F_0606AF70, game::F_0606AF70, 7, 0, 0, 0,
         0},
        {"side and 0x01", 16, 0x0040, 0x0001, 0, 0, 0, game::F_0606AFA2, game::F_0606AFA2, 7, 0, 0, 0, 0},
        {"side and 0x04", 16, 0x0080, 0x0004, 0, 0, 0, game::F_0606AF3E, game::F_0606AF3E, 7, 0, 0, 0, 0},
        {"down and 0x01", 16, 0x0020, 0x0001, 0, 0, 0, game::F_0606B058, game::F_0606B058, 7, 0, 0, 0, 0},
        {"down and 0x04", 16, 0x0020, 0x0004, 0, 0, 0, LOW, LOW, 7, 0, 0, 0, 0},
        {"down-left and 0x01", 16, 0x0060, 0x0001, 0, 0, 0, LOW_DIAG, LOW_DIAG, 7, 0, 0, 0, 0},
        {"down-right and 0x04", 16, 0x00A0, 0x0004, 0, 0, 0, SLIDE, SLIDE, 7, 0, 0, 0, 0},
        {"down with up, 0x04", 16, 0x0030, 0x0004, 0, 0, 0, SLIDE, SLIDE, 7, 0, 0, 0, 0},
        {"up and 0x01: nothing", 16, 0x0010, 0x0001, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0},
        {"up-right: nothing", 16, 0x0090, 0x0005, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0},
        {"no button", 16, 0x0040, 0x0002, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0},
        {"down, no button", 16, 0x0020, 0x0002, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0},
    };
    for (const kind *k : KINDS)
        for (const row &w : rows) {
            SCOPED_TRACE(std::string(k->name) + ": " + w.name);
            guest_fixture f(&st05vs_module);
            actor(f);
            const uint32_t own[] = {0, k->run, k->back_jump, k->low, k->low_diagonal, k->slide};
            // A zero entry is skipped, so nothing is stubbed at address 0. The stubs spoil R4, so
            // a check that still needs the fighter after its setter must have kept it elsewhere.
            for (uint32_t s : own)
                if (s) f.stub(s, [](sh2_ctx &c) { c.r[4] = BAD; });
            f.put8(A + act::ACTION, w.action);
            // 7 is neither of the facings the runs write, so a facing that was not touched can be
            // told from one set to 0 or 1.
            f.put8(A + act::FACING, 7);
            f.put16(A + act::HELD, w.held);
            f.put16(A + act::PRESSED, w.pressed);
            f.put8(A + done_of(2), w.d2);
            f.put8(A + done_of(3), w.d3);
            f.put8(A + done_of(4), w.d4);
            f.run(k->ground);
            uint32_t setter = k->q ? w.q : w.p;
            // Turns a code into this kind's own address, for example BACK (2) into own[2], the
            // back jump. GAME.BIN addresses are far above 8 and pass unchanged.
            if (setter != 0 && setter < 8) setter = own[setter];
            EXPECT_EQ(f.c.r[0], setter != 0 ? 1u : 0u);
            if (setter == 0) {
                EXPECT_TRUE(f.calls.empty());
            } else {
                ASSERT_FALSE(f.calls.empty());
                EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(setter));
                EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
                // Only kind Q's action 161 adds the attack box.
                EXPECT_EQ(f.calls.size(), k->q && setter == game::F_0606AF3E ? 2u : 1u);
            }
            EXPECT_EQ(f.get8(A + act::FACING), k->q ? w.q_facing : 7u);
            // For kind P slots 2 and 3 are compared with their starting values, because its check
            // must not use them up. For kind Q a run clears just the slot that started it.
            EXPECT_EQ(f.get8(A + done_of(2)), k->q ? w.d2_q : w.d2);
            EXPECT_EQ(f.get8(A + done_of(3)), k->q ? w.d3_q : w.d3);
            EXPECT_EQ(f.get8(A + done_of(4)), k->q ? w.d4_q : w.d4_p);
        }
}

// Kind Q's action 161: the attack box written over an old one (its longword +0 kept), then the box
// service with the fighter and the request.
TEST(St05vsKindsPQ, GroundAttackBoxQ) {
    guest_fixture f(&st05vs_module);
    actor(f);
    // The old box is filled with 0xEE so that the bytes the request leaves alone can be told from
    // those it writes, zeros included.
    f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 28, 0xEE);
    f.put16(A + act::HELD, 0x0080);
    f.put16(A + act::PRESSED, 0x0004);
    f.run(st05vs::F_0609C774);
    EXPECT_EQ(f.c.r[0], 1u);
    // The order matters: the setter comes first, then the box service, which needs the finished
    // request in R5.
    ASSERT_EQ(order(f), (std::vector<uint32_t>{game::F_0606AF3E, game::F_0606E0E0}));
    EXPECT_EQ(f.calls[1].r[4], A);
    EXPECT_EQ(f.calls[1].r[5], game::BOX_REQUEST);
    const uint32_t b = game::BOX_REQUEST;
    EXPECT_EQ(f.get32(b), 0xEEEEEEEEu);
    EXPECT_EQ(f.get8(b + 4), 184u);
    EXPECT_EQ(f.get8(b + 5), 26u);
    // Nine words from +6 to +23, big end first in guest memory; 0xFFE2 is -30 when read as signed.
    // Byte +24 lies just past them and must keep its 0xEE.
    const uint16_t words[9] = {8, 0xFFE2, 0, 32, 4, 8, 0, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(f.get16(b + 6 + 2 * i), words[i]) << i;
    EXPECT_EQ(f.get8(b + 24), 0xEEu);
}

// In the air the down bit 0x0020 and the button pick one of four setters, shared by both kinds.
// The side and up bits do not matter: held 0x0060 counts as down, and 0x0080 or 0x0010 as not
// down. When both buttons are pressed, 0x01 wins, as on the ground.
TEST(St05vsKindsPQ, AirborneAttack) {
    struct row {
        const char *name;
        uint32_t held, pressed, setter;
    };
    const row rows[] = {
        {"down, 0x01", 0x0020, 0x0001, game::F_0606B122},
        {"down, 0x04", 0x0060, 0x0004, game::F_0606B0DE},
        {"both: 0x01", 0x0080, 0x0005, game::F_0606B100},
        {"0x04", 0x0010, 0x0004, game::F_0606B0BC},
        {"no button", 0x0020, 0x0012, 0},
    };
    for (const kind *k : KINDS)
        for (const row &w : rows) {
            SCOPED_TRACE(std::string(k->name) + ": " + w.name);
            guest_fixture f(&st05vs_module);
            actor(f);
            f.put16(A + act::HELD, w.held);
            f.put16(A + act::PRESSED, w.pressed);
            f.run(k->air);
            EXPECT_EQ(f.c.r[0], w.setter != 0 ? 1u : 0u);
            if (w.setter == 0) {
                EXPECT_TRUE(f.calls.empty());
            } else {
                ASSERT_EQ(order(f), std::vector<uint32_t>{w.setter});
                EXPECT_EQ(f.calls[0].r[4], A);
            }
        }
}

// Slots 8 and 9 start the same dash and differ in the facing they write, 0 or 1. Slot 8 is looked
// at first, and with both set slot 9 stays at 1 for a later check. A byte must be exactly 1 to
// count, so 2 starts nothing and is not cleared.
TEST(St05vsKindsPQ, CommandSpecial) {
    struct row {
        const char *name;
        uint32_t d8, d9;
        bool started;
        uint32_t facing, d8_after, d9_after;
    };
    const row rows[] = {
        {"both set: slot 8 only, facing 0", 1, 1, true, 0, 0, 1},
        {"slot 9, facing 1", 0, 1, true, 1, 0, 0},
        {"a byte of 2 is no command", 2, 2, false, 7, 2, 2},
    };
    for (const kind *k : KINDS)
        for (const row &w : rows) {
            SCOPED_TRACE(std::string(k->name) + ": " + w.name);
            guest_fixture f(&st05vs_module);
            actor(f);
            f.stub(k->dash, [](sh2_ctx &c) { c.r[4] = BAD; });
            f.put8(A + act::FACING, 7);
            f.put16(A + act::HELD, 0x00F7);  // no pad word is read
            f.put16(A + act::PRESSED, 0x0005);
            f.put8(A + done_of(8), w.d8);
            f.put8(A + done_of(9), w.d9);
            f.run(k->special);
            EXPECT_EQ(f.c.r[0], w.started ? 1u : 0u);
            // The dash is the sole call allowed; the facing checked next tells which of the two
            // slots started it.
            EXPECT_EQ(order(f), w.started ? std::vector<uint32_t>{k->dash} : std::vector<uint32_t>{});
            EXPECT_EQ(f.get8(A + act::FACING), w.facing);
            EXPECT_EQ(f.get8(A + done_of(8)), w.d8_after);
            EXPECT_EQ(f.get8(A + done_of(9)), w.d9_after);
        }
}

}  // namespace
