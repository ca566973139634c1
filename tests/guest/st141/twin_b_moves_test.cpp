// Twin fighter B's starters, held from ST101.BIN's fighter kind A once more, each at its own distance;
// twin B has no idle starters of actions 11 and 64.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st141/module.h"
#include "stage/st101_kind_a_moves_cases.h"

// Runs the module's starters, recognisers and choosers on an emulated SH-2 and checks what they
// call, what R0 returns and what they leave in memory. The first two tests hand the module to
// shared cases; the others walk a table, build a fresh rig per row and enter a routine at its
// start or at an address inside it. An inside entry needs the registers and stack frame that the
// skipped code would have made. The lambda here maps a model starter to its counterpart, or to 0
// for none; the distance varies, 0x1B08 for the first pair but 0x1AB0 for the fourth.
TEST(St141TwinBMoves, Starters) {
    st101_kind_a_moves_cases::starters_at(&st141_module, [](uint32_t model) -> uint32_t {
        switch (model) {
        case 0x0609965A: return 0x0609B162;
        case 0x06099690: return 0x0609B198;
        case 0x060996CA: return 0x0609B1D2;
        case 0x06099754: return 0x0609B204;
        case 0x060997B4: return 0x0609B238;
        case 0x060997EC: return 0x0609B2A8;
        case 0x06099824: return 0x0609B2E0;
        case 0x06099862: return 0x0609B31E;
        default: return 0;
        }
    });
}

// The shared case takes one distance here, 0x0609B49C - 0x060999E2 = 0x1ABA, where the starters
// need an address for each model.
TEST(St141TwinBMoves, Recognisers) {
    st101_kind_a_moves_cases::recognisers(&st141_module, 0x0609B49C - 0x060999E2);
}

// The special-command chooser: slot 8 before slot 9 (slot 9's completed byte left when both are
// complete), the dash with the facing of the slot; entered also at the slot 8 test (R0 = its byte's
// offset) and at the choice on T, the frame pushed.
TEST(St141TwinBMoves, SpecialCommandChooser) {
    using st101_kind_a_moves_cases::A;
    // t matters to the entry at the choice, which branches on the T flag that the skipped test
    // would have set. result serves twice: it is the expected R0 and the expected number of
    // dashes.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t slot8, slot9;
        bool t;
        uint32_t result;
        uint8_t facing, slot8_after, slot9_after;
    };
    // Slot 8 gives facing 0 and slot 9 gives facing 1, and the byte of the slot taken is cleared
    // while the other stays. The last two rows contradict the bytes on purpose: with T set the
    // slot 8 path runs although its byte is 0, and with T clear slot 9 is taken although slot 8's
    // byte is 1, which then stays 1.
    const row rows[] = {
        {"none", 0x0609B84A, 0, 0, false, 0, 7, 0, 0},
        {"slot 8", 0x0609B84A, 1, 0, false, 1, 0, 0, 0},
        {"slot 9", 0x0609B84A, 0, 1, false, 1, 1, 0, 0},
        {"both: slot 8 first", 0x0609B84A, 1, 1, false, 1, 0, 0, 1},
        {"at the slot 8 test", 0x0609B854, 1, 0, false, 1, 0, 0, 0},
        {"at the choice, T set", 0x0609B858, 0, 0, true, 1, 0, 0, 0},
        {"at the choice, T clear: slot 9", 0x0609B858, 1, 1, false, 1, 1, 1, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        st101_kind_a_moves_cases::rig r(&st141_module, 0);
        // 7 is neither of the two facings the chooser writes, so the row with no completed slot
        // can tell an untouched facing from a written one.
        r.f.put8(A + act::FACING, 7);
        r.f.put8(A + 322, w.slot8);
        r.f.put8(A + 326, w.slot9);
        std::vector<uint32_t> dash;  // the facing each dash found
        // The dash starter is replaced by a recorder, so the number of entries in the vector is
        // the number of dashes. The facing has to be read inside the stub to be the one in force
        // at the call.
        r.f.stub(0x0609B31E, [&](sh2_ctx &c) { dash.push_back(r.f.get8(c.r[4] + act::FACING)); });
        if (w.entry == 0x0609B84A) {
            r.f.c.r[4] = A;
            r.f.run(w.entry);
        } else {
            // The stack pointer is taken before the pushes, so finding it again after the run
            // shows that the epilogue popped exactly the frame built here.
            const uint32_t sp = r.f.c.r[15];
            // The pushes follow the routine's own order, R14 then R13 then the return address. The
            // epilogue pops in reverse, so 0x1113 must come back in R13; swapping the values would
            // fail the check below.
            for (uint32_t k : {0x1114u, 0x1113u}) r.f.push_arg(k);
            r.f.push_arg(SH2_SENTINEL_PR);
            // The code at the slot 8 test reads its byte at R14 + R0, so both must be loaded by
            // hand; 322 is that byte's offset in the fighter.
            r.f.c.r[14] = A, r.f.c.r[0] = 322, r.f.c.t = w.t;
            EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
            EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
            EXPECT_EQ(gt_hex(r.f.c.r[13]), "00001113");
        }
        EXPECT_EQ(r.f.c.r[0], w.result);
        EXPECT_EQ(dash.size(), w.result);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(A + 322), w.slot8_after);
        EXPECT_EQ(r.f.get8(A + 326), w.slot9_after);
    }
}

// The momentum attack chooser: by the held lower bit and the pressed buttons; entered also at the held
// word's load (R0 = its offset, R6 = 4, R7 = 1, the stack word reserved) and at action 177.
TEST(St141TwinBMoves, MomentumChooser) {
    using st101_kind_a_moves_cases::A;
    // held and pressed are written to the fighter as 16-bit words before either kind of entry, and
    // starter is the one routine expected to be called.
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t held, pressed;
        uint32_t starter;  // 0: none
    };
    // Held 0x20 selects the lower pair of starters, while 0x80 does not count as lower. Button 1
    // is tested before button 4: pressed 5 has both bits and gives button 1's starter. The last
    // row enters behind the tests, so it starts its attack with held and pressed both 0.
    const row rows[] = {
        {"lower, button 1", 0x0609B7D8, 0x20, 1, game::F_0606B122},
        {"lower, button 4", 0x0609B7D8, 0x20, 4, game::F_0606B0DE},
        {"button 1", 0x0609B7D8, 0, 1, game::F_0606B100},
        {"button 4", 0x0609B7D8, 0x80, 4, game::F_0606B0BC},
        {"another button: none", 0x0609B7D8, 0x20, 2, 0},
        {"at the load", 0x0609B7E2, 0x20, 5, game::F_0606B122},
        {"at action 177", 0x0609B80E, 0, 0, game::F_0606B0DE},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        st101_kind_a_moves_cases::rig r(&st141_module, 0);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.c.r[4] = A;
        if (w.entry == 0x0609B7D8) {
            r.f.run(w.entry);
        } else {
            const uint32_t sp = r.f.c.r[15];
            // The return address goes below the reserved word: the routine must drop 0x77 first
            // and only then pop its return address. In the other order it would return to 0x77.
            r.f.push_arg(SH2_SENTINEL_PR);
            r.f.push_arg(0x77);  // the stack word
            // These are the values the skipped start would have loaded: the offset for the held
            // word and the masks 4 and 1 for the two buttons.
            r.f.c.r[0] = act::HELD, r.f.c.r[6] = 4, r.f.c.r[7] = 1;
            EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
            EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
        }
        EXPECT_EQ(r.f.c.r[0], w.starter ? 1u : 0u);
        // The whole call list is compared, so a second starter or an unexpected call fails the row
        // as well as a wrong one.
        EXPECT_EQ(r.order(), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
    }
}

// The attack chooser's entries inside its frame (R14 = the fighter, R13 = 0, R11 = 1): the slot 4
// test, button 4 with no direction or with 0x20 held (R4 = the pressed word's 0x04, R5 its 0x01, R7 the
// held word), action 161's box words (R4 = the box, R5 = 8, R3 = the box service).
TEST(St141TwinBMoves, AttackChooserEntries) {
    using st101_kind_a_moves_cases::A;
    // r4, r5 and r7 are loaded as they stand, and their meaning changes with the entry: pressed
    // bits and the held word at the button tests, but the box address and a value to store at the
    // box words.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r4, r5, r7;
        uint8_t slot4;
        uint32_t starter;  // 0: none
    };
    const uint32_t BOX = 0x0609793Cu;
    const row rows[] = {
        {"slot 4: the hop back", 0x0609B6A8, 16, 0, 0, 1, 0x0609B198},
        {"slot 4 clear: the attacks, none", 0x0609B6A8, 16, 0, 0, 0, 0},
        {"button 4, none held: action 160", 0x0609B704, 4, 0, 0, 0, game::F_0606AF0C},
        {"no button 4, none held: nothing", 0x0609B704, 0, 0, 0, 0, 0},
        {"no button 4, 0x20 held as well: the lower rule, none", 0x0609B704, 0, 0, 0x20, 0, 0},
        {"the box words", 0x0609B744, BOX, 8, 0, 0, game::F_0606E0E0},
        {"button 4, 0x20 held: action 168", 0x0609B782, 4, 0, 0x20, 0, 0x0609B238},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        st101_kind_a_moves_cases::rig r(&st141_module, 0);
        // These two starters lie in the module itself; stubbing them records the choice without
        // running the move.
        r.f.stub(0x0609B198);
        r.f.stub(0x0609B238);
        r.f.put8(A + 306, w.slot4);
        // The 24 bytes are filled with 0x11 so that a byte the entry leaves alone can be told from
        // one it writes, including a written 0.
        r.f.fill(BOX, BOX + 24, 0x11);
        const uint32_t sp = r.f.c.r[15];
        // Four saved registers lie under the return address, pushed from R14 down to R11. R12 is
        // not loaded below, so finding 0x1112 in it proves that it came from this frame.
        for (uint32_t k : {0x1114u, 0x1113u, 0x1112u, 0x1111u}) r.f.push_arg(k);
        r.f.push_arg(SH2_SENTINEL_PR);
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[11] = 1;
        // R6 holds the held word's bits 0xF0, kept consistent with R7: held 0x20 gives R6 = 0x20,
        // and held 0 gives 0.
        r.f.c.r[4] = w.r4, r.f.c.r[5] = w.r5, r.f.c.r[7] = w.r7, r.f.c.r[6] = w.r7 & 0xF0;
        r.f.c.r[3] = game::F_0606E0E0;
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(r.f.c.r[12]), "00001112");
        EXPECT_EQ(r.f.c.r[0], w.starter ? 1u : 0u);
        EXPECT_EQ(r.order(), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        // The call list is empty when no starter is expected, so its first entry may be read only
        // under this condition.
        if (w.starter) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        // This entry fills the box from offset 6 on. The word at 6 is the 8 passed in R5, and
        // 0xFFE2 at 8 is -30 as a signed word. Byte 4 must still hold the fill, because the code
        // that writes it lies before the entry.
        if (w.entry == 0x0609B744) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(BOX));
            EXPECT_EQ(r.f.get8(BOX + 4), 0x11u) << "its first bytes as the caller wrote them";
            EXPECT_EQ(r.f.get16(BOX + 6), 8u);
            EXPECT_EQ(r.f.get16(BOX + 8), 0xFFE2u);
            EXPECT_EQ(r.f.get16(BOX + 12), 32u);
            EXPECT_EQ(r.f.get16(BOX + 22), 0u);
        }
    }
}

// The ground-move chooser: each outcome a tail call with R14 popped (the walk start through the tail
// that jumps to R2), or a return; entered also past its push, at the turns and at the crouch rules.
TEST(St141TwinBMoves, GroundMoveChooser) {
    using st101_kind_a_moves_cases::A;
    // stance goes into the crouch byte, and facing_after is checked in the returning rows too, so
    // a turn that is refused must leave the facing alone.
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t held;
        uint8_t action, facing, stance;
        uint32_t to;  // 0: a return
        uint8_t facing_after;
    };
    // The rows also fix the order of the rules: held 0x8012 asks for a plane change, a guard and a
    // jump, and the plane change wins; 0x0012 guards and does not jump. A turn needs the direction
    // against the facing: 0x40 with facing 0 turns to 1, while 0x80 with facing 0 walks.
    const uint32_t HEAD = 0x0609B4BE;
    // clang-format off
    const row rows[] = {
        {"the plane change first", HEAD, 0x8012, 16, 0, 0, game::F_0606C25C, 0},
        {"guard with 0x10", HEAD, 0x0012, 16, 0, 0, game::F_0606AE20, 0},
        {"guard with 0x20", HEAD, 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"guard", HEAD, 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"jump", HEAD, 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"no jump in action 25", HEAD, 0x0010, 25, 0, 0, 0, 0},
        {"turn to 1", HEAD, 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"turn to 0", HEAD, 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"no turn in action 17", HEAD, 0x0040, 17, 0, 0, 0, 0},
        {"crouched turn in action 17", HEAD, 0x0040, 17, 0, 1, game::F_0606AAF4, 1},
        {"crouched turn", HEAD, 0x0080, 16, 1, 1, game::F_0606AAF4, 0},
        {"no crouched turn in action 19", HEAD, 0x00A0, 19, 1, 1, 0, 1},
        {"crouch", HEAD, 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"no crouch in action 20", HEAD, 0x0020, 20, 0, 0, 0, 0},
        {"the release in action 20", HEAD, 0x0000, 20, 0, 1, game::F_0606AA84, 0},
        {"crouch release", HEAD, 0x0000, 16, 0, 1, game::F_0606AA84, 0},
        {"no release in action 21", HEAD, 0x0000, 21, 0, 1, 0, 0},
        {"walk toward +X", HEAD, 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk toward -X", HEAD, 0x0040, 16, 1, 0, game::F_0606AB1C, 1},
        {"stop walking", HEAD, 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"walking on", HEAD, 0x0080, 22, 0, 0, 0, 0},
        {"past the push", 0x0609B4C0, 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"at the turns", 0x0609B552, 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"at the crouch rules", 0x0609B5C0, 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        st101_kind_a_moves_cases::rig r(&st141_module, 0);
        // Every routine the chooser can jump to in these rows is stubbed, so the recorded call
        // shows the outcome and control returns at once through PR.
        for (uint32_t a : {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                           game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                           game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
            r.f.stub(a);
        r.f.put16(A + act::HELD, w.held);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CROUCH, w.stance);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[14] = 0x1114;
        // At its head the routine pushes R14 itself; the other entries lie past that push, so the
        // word must already be on the stack for the final pop.
        if (w.entry != HEAD) r.f.push_arg(0x1114);
        r.f.c.r[4] = A;
        // The later entries expect the held word, action and facing already in registers. R14 is
        // by then a scratch register holding held & 0x20, so the 0x1114 seen at the end can come
        // only from the stack. R0 is the offset of the crouch byte at the turns but the action at
        // the crouch rules.
        if (w.entry == 0x0609B552 || w.entry == 0x0609B5C0) {
            r.f.c.r[5] = w.held, r.f.c.r[6] = w.action, r.f.c.r[7] = w.facing, r.f.c.r[14] = w.held & 0x20;
            r.f.c.r[0] = w.entry == 0x0609B552 ? act::CROUCH : w.action;
        }
        // The return address stays in PR and is not pushed, because this routine's frame is R14
        // alone.
        r.f.c.pr = SH2_SENTINEL_PR;
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "00001114");
        EXPECT_EQ(r.order(), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        if (w.to) {
            // An unchanged PR means the chosen routine returns straight to the chooser's caller,
            // and R14 must therefore be restored before the jump.
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[14]), "00001114");
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
}
