// Kind D: the set-up and action entries, the per-frame hub (motion step, flag-bit dispatcher, button
// checks, action step) and the two input reactions.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

// The callees of the kind, stubbed; each logs its call and spoils R4.
struct kind_rig {
    // The module under test runs inside this fixture, and its call log is what the tests check for
    // order and registers.
    guest_fixture f{&st052_module};
    explicit kind_rig(uint8_t action = 16) {
        // Because R4 is spoiled on return, a routine that makes a second call must reload the
        // actor address from its own saved copy. Without this, a forgotten reload would go unseen.
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606CE6E, game::F_0606925C,
                           game::F_0606C25C, game::F_0606AAAC, game::F_0606AB1C, game::F_0606AA00,
                           game::F_0606AF0C, game::F_0606AF3E, game::F_06069540, game::F_0606943C})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // The zeroed block is 440 bytes, the range the set-up test also scans.
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, action);
    }
    // Each address loses its first two hex digits, so 0x0606C612 reads as "06C612".
    std::string names() const {
        std::string s;
        for (const call_rec &c : f.calls) {
            if (!s.empty()) s.push_back(' ');
            s.append(gt_hex(c.addr), 2, 6);
        }
        return s;
    }
    // R4 is set again for each run, since the stubs leave 0xDEAD in it.
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        return f.run(entry);
    }
};

// The whole block is filled with a pattern first, so that a stray write shows up. Only the four
// bytes of PARAMS and the two of SCALE may differ afterwards.
TEST(St052KindD, SetUpWritesTheBlockAndTheScaleOnly) {
    kind_rig r;
    r.f.fill(A, A + 440, 0x5A);
    r.run(st052::F_0609FE88);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::PARAMS)), "06093C0C");
    EXPECT_EQ(r.f.get16(A + act::SCALE), 0x0100u);
    for (uint32_t o = 0; o < 440; ++o) {
        if ((o < act::PARAMS || o >= act::PARAMS + 4) && (o < act::SCALE || o >= act::SCALE + 2)) {
            ASSERT_EQ(r.f.get8(A + o), 0x5Au) << "offset " << o;
        }
    }
}

// These entries lie 8 bytes past the normal ones: 0x0609FEC8 + 8 and 0x0609FEFA + 8. The caller
// has already saved R14 and PR, so the test builds that frame by hand and the routine has to
// unwind it.
TEST(St052KindD, DelaySlotEntriesSkipTheResetAndUseThePushedFrame) {
    for (const auto &[entry, action, motion] :
         {std::tuple{0x0609FED0u, 24u, 19u}, std::tuple{0x0609FF02u, 192u, 28u}}) {
        SCOPED_TRACE(gt_hex(entry));
        kind_rig r;
        // R14 goes first and PR on top, the reverse of the order in which they are popped.
        r.f.push_arg(0x11111111u);  // R14 as the entrant pushed it
        r.f.push_arg(0x22222222u);  // PR
        r.f.c.r[4] = A;
        // With R14 at 0, the 0x11111111 found at the end can only have come from the stack, and
        // the actor address has to be taken from R4.
        r.f.c.r[14] = 0;
        // The expected stack pointer is above both pushed words, 2 * 4 bytes.
        const uint32_t sp = r.f.c.r[15] + 8;
        r.f.run_raw(entry);
        // The return goes to the PR taken from the frame.
        EXPECT_EQ(gt_hex(r.f.c.next), "22222222");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(r.names(), "06C612");
        EXPECT_EQ(r.f.get8(A + act::ACTION), action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), motion);
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "11111111");
    }
}

// The mode selects a routine of this kind, or the shared one at F_0606943C for the remaining modes
// tried here. 0x91 is there to show that the whole byte is compared: its low seven bits are 17,
// yet it does not run mode 17's routine.
TEST(St052KindD, MotionStepByModeThenTheRerun) {
    struct row {
        uint8_t mode;
        // The return address identifies the call site, so a right routine reached through a wrong
        // branch still fails.
        uint32_t routine, ret;
        // Calls made through a register have the target in R3. The others are not checked for it.
        bool via_r3;
    };
    const row rows[] = {
        {17, st052::F_060A017C, 0x060A1922, true},  {28, st052::F_060A0480, 0x060A192C, true},
        {32, st052::F_060A0930, 0x060A1940, true},  {34, st052::F_060A0C42, 0x060A1948, false},
        {35, st052::F_060A0DB0, 0x060A1950, false}, {37, st052::F_060A068C, 0x060A1936, true},
        {40, st052::F_060A10B0, 0x060A1958, false}, {1, game::F_0606943C, 0x060A1962, true},
        {33, game::F_0606943C, 0x060A1962, true},   {36, game::F_0606943C, 0x060A1962, true},
        {0x91, game::F_0606943C, 0x060A1962, true},
    };
    for (const row &w : rows) {
        // Only a RERUN of exactly 1 runs the dispatcher a second time; 2 is neither acted on nor
        // cleared.
        for (uint8_t rerun : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(w.mode) + " rerun " + std::to_string(rerun));
            kind_rig r;
            r.f.stub(w.routine, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
            // The dispatcher is stubbed here so that its own reactions do not add calls to the
            // log.
            r.f.stub(st052::F_060A187C, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
            r.f.put8(A + act::MOTION, w.mode);
            r.f.put8(A + act::RERUN, rerun);
            r.run(st052::F_060A18F0);
            ASSERT_EQ(r.f.calls.size(), rerun == 1 ? 2u : 1u);
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.routine));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(w.ret));
            if (w.via_r3) {
                EXPECT_EQ(gt_hex(r.f.calls[0].r[3]), gt_hex(w.routine));
            }
            if (rerun == 1) {
                EXPECT_EQ(gt_hex(r.f.calls[1].addr), gt_hex(st052::F_060A187C));
                EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(r.f.calls[1].pr), "060A196E");
            }
            // The request is used up once it has been served, so the dispatcher is not repeated on
            // the next frame.
            EXPECT_EQ(r.f.get8(A + act::RERUN), rerun == 1 ? 0u : rerun);
        }
    }
}

// Nothing runs while a reaction is pending. Otherwise bit 0x01 selects the movement reaction and
// bit 0x02 the attack reaction, in that order. CHECKS is read again between them, so what the
// first one does to the flags decides whether the second one runs.
TEST(St052KindD, DispatcherRunsTheTwoReactionsOnFreshReads) {
    struct row {
        const char *name;
        uint8_t reaction, flags;
        uint8_t flags_after_move;  // what the movement reaction leaves in +273
        // The value 0x100 is not zero as a word but has a low byte of 0. The calls seen stay the
        // same with 0, 1 and 0x100.
        uint32_t attack_r0;
        std::vector<uint32_t> seen;
    };
    const uint32_t MV = st052::F_060A160E, AT = st052::F_060A171C;
    const row rows[] = {
        {"a pending reaction: none", 3, 0x1F, 0x1F, 0, {}},
        {"bits 0x04, 0x08, 0x10 only: none", 0, 0x1C, 0x1C, 0, {}},
        {"both, movement first", 0, 0x03, 0x03, 0, {MV, AT}},
        {"the movement reaction cleared bit 0x02", 0, 0x03, 0x01, 0, {MV}},
        {"bit 0x02 alone, started", 0, 0x02, 0x02, 1, {AT}},
        {"every bit, the attack's result by its low byte", 0, 0x1F, 0x1F, 0x100, {MV, AT}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        std::vector<uint32_t> seen;
        r.f.stub(MV, [&, after = w.flags_after_move](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            seen.push_back(MV);
            // Writing the flags here plays the part of a movement reaction that changes them: 0x03
            // becoming 0x01 must keep the attack from running.
            r.f.put8(A + act::CHECKS, after);
            c.r[4] = 0xDEAD;
        });
        r.f.stub(AT, [&, r0 = w.attack_r0](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            // The attack reaction is called and returns into the dispatcher, so its PR is an
            // address there and not the sentinel.
            EXPECT_EQ(gt_hex(c.pr), "060A18C0");
            seen.push_back(AT);
            c.r[0] = r0;
            c.r[4] = 0xDEAD;
        });
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.flags);
        // The half-open range covers the CHECKS byte alone, and that byte is written by the
        // movement stub.
        r.f.expect_ram_only({{A + act::CHECKS, A + act::CHECKS + 1}});
        r.run(st052::F_060A187C);
        EXPECT_EQ(seen, w.seen);
    }
}

// Both stun fields are set to 9999 on each step, whatever else happens. Action 192 starts only
// from actions 96 to 98, with +148 below 0 and button bit 4 pressed; a pending reaction does not
// prevent it. The shared action step then follows in either case.
TEST(St052KindD, ActionStepHoldsTheStunPointsAndMayStartAction192) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        int32_t ax;
        // The button is tested as a bit, so 0x0C counts because it contains 4.
        uint16_t pressed;
        bool starts;
    };
    const row rows[] = {
        {"action 96, button 4, +148 negative", 96, 0, -1, 4, true},
        {"action 98 with a pending reaction", 98, 5, -0x10000, 0x0C, true},
        {"action 95", 95, 0, -1, 4, false},
        {"action 99", 99, 0, -1, 4, false},
        {"action 97, +148 = 0", 97, 0, 0, 4, false},
        {"button 1 only", 97, 0, -1, 1, false},
        {"a pending reaction only", 16, 7, 0, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r(w.action);
        r.f.stub(st052::F_0609FEFA, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put32(A + act::AX, (uint32_t)w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        // The two fields start at different small values, so copying one to the other could not
        // pass for 9999.
        r.f.put16(A + act::STUN, 3);
        r.f.put16(A + act::STUN_MAX, 4);
        r.run(st052::F_060A197A);
        EXPECT_EQ(r.f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(r.f.get16(A + act::STUN_MAX), 9999u);
        ASSERT_EQ(r.f.calls.size(), w.starts ? 2u : 1u);
        if (w.starts) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(st052::F_0609FEFA));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), "060A19B4");
        }
        // The shared step is last and entered by a jump, so it returns straight to the caller. R4
        // must be the actor again even after the start of action 192 has spoiled it.
        const call_rec &tail = r.f.calls.back();
        EXPECT_EQ(gt_hex(tail.addr), gt_hex(game::F_06069540));
        EXPECT_EQ(gt_hex(tail.r[4]), gt_hex(A));
        // R0 holds the REACTION byte at the jump, also when action 192 was started just before.
        EXPECT_EQ(tail.r[0], w.reaction);
        EXPECT_EQ(gt_hex(tail.pr), gt_hex(SH2_SENTINEL_PR));
    }
}

// The first match wins: plane change, then 0x10, then the turn, the walk and standing still. Bit
// 0x10 is passed over in action 25, so 0x50 there reaches the turn, and 0x10 alone does nothing.
TEST(St052KindD, MovementReaction) {
    struct row {
        const char *name;
        // A turn needs the bit opposite to the facing: 0x40 at facing 0 or 0x80 at facing 1. It is
        // refused in action 17 or with a nonzero stance.
        uint8_t action, facing, stance;
        // A walk needs the bit that matches the facing and no other direction: 0x80 at facing 0
        // walks, 0xA0 does not. In action 22 a HELD of 0x0001 counts as nothing held, so the actor
        // stands.
        uint16_t held;
        uint32_t to;  // 0: none
        uint8_t facing_after;
    };
    const uint32_t ACT52 = st052::F_0609FF26;
    const row rows[] = {
        {"plane change", 16, 0, 0, 0x8000, game::F_0606C25C, 0},
        {"plane change wins over 0x10", 16, 0, 0, 0x2010, game::F_0606C25C, 0},
        {"0x0800 while turning is a plane change too", 17, 0, 1, 0x0800, game::F_0606C25C, 0},
        {"0x10: action 52", 16, 0, 0, 0x10, ACT52, 0},
        {"0x10 in action 25: the others go on", 25, 0, 0, 0x50, game::F_0606AAAC, 1},
        {"0x10 in action 25 alone: nothing", 25, 0, 0, 0x10, 0, 0},
        {"facing 0 holding 0x40 turns", 16, 0, 0, 0x40, game::F_0606AAAC, 1},
        {"facing 1 holding 0x80 turns", 22, 1, 0, 0x80, game::F_0606AAAC, 0},
        {"both directions: the turn", 16, 0, 0, 0xC0, game::F_0606AAAC, 1},
        {"no turn while turning", 17, 0, 0, 0x40, 0, 0},
        {"no turn in a posture", 16, 0, 1, 0x40, 0, 0},
        {"facing 2 turns and walks nothing", 16, 2, 0, 0x40, 0, 2},
        {"facing 0 holding 0x80 walks", 16, 0, 0, 0x80, game::F_0606AB1C, 0},
        {"facing 1 holding 0x40 walks from action 1", 1, 1, 0, 0x40, game::F_0606AB1C, 1},
        {"walk needs the direction alone", 16, 0, 0, 0xA0, 0, 0},
        {"no walk from action 2", 2, 0, 0, 0x80, 0, 0},
        {"walking with nothing held stands", 22, 0, 0, 0x0001, game::F_0606AA00, 0},
        {"walking in a posture with nothing held still stands", 22, 0, 1, 0, game::F_0606AA00, 0},
        {"walking on: nothing", 22, 0, 0, 0x80, 0, 0},
        {"standing with nothing held: nothing", 16, 1, 0, 0, 0, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r(w.action);
        // This stub returns without touching anything, which is enough because nothing runs after
        // the jump.
        r.f.stub(ACT52, [](sh2_ctx &) {});
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CROUCH, w.stance);
        r.f.put16(A + act::HELD, w.held);
        r.run(st052::F_060A160E);
        ASSERT_EQ(r.f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
            // R14 has to be back before the jump, since control does not come back to this routine
            // to restore it.
            EXPECT_EQ(gt_hex(r.f.calls[0].r[14]), gt_hex(r.f.entry.r[14])) << "R14 restored first";
        }
        // The turn's callee is a stub that does not write facing, so the new value comes from the
        // reaction itself.
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
}

// Completed slots come before buttons. Slots 2 and 3 both start the same routine and differ in the
// facing they set, 0 or 1; slot 4 starts another and leaves facing alone. In action 23 slots 2 and
// 3 are ignored, and in action 24 slot 4 is; an ignored slot keeps its 1, and the buttons get
// their turn.
TEST(St052KindD, AttackReaction) {
    struct row {
        const char *name;
        uint8_t action, facing;
        // Only a value of exactly 1 is complete, and only the slot that was used is cleared.
        uint8_t s2, s3, s4;  // completed bytes of slots 2, 3, 4
        // Button 1 beats button 4, and the directions choose the variant. The bits 0x0F00 do not
        // count as directions. 0x20 has variants of its own when alone, but 0x30 and 0x60 use the
        // ones for a single horizontal direction. 0x10 alone and 0xC0 start nothing.
        uint16_t held, pressed;
        uint32_t to;  // 0: none
        uint8_t facing_after, s2_after, s3_after, s4_after;
    };
    const uint32_t D23 = st052::F_0609FE96, D24 = st052::F_0609FEC8, C128 = st052::F_0609FF74,
                   C256 = st052::F_0609FFF4, C170 = st052::F_0609FF52;
    // clang-format off
    const row rows[] = {
        {"slots 2 and 3: slot 2 wins, facing 0", 16, 1, 1, 1, 1, 0, 0, D23, 0, 0, 1, 1},
        {"slot 3: facing 1", 16, 0, 0, 1, 1, 0, 0, D23, 1, 0, 0, 1},
        {"slot 4", 16, 0, 0, 0, 1, 0, 0, D24, 0, 0, 0, 0},
        {"in action 23 only slot 4", 23, 1, 1, 1, 1, 0, 0, D24, 1, 1, 1, 0},
        {"in action 23 without slot 4: the buttons", 23, 1, 1, 1, 0, 0, 1, C128, 1, 1, 1, 0},
        {"in action 24 slot 2 still starts 23", 24, 1, 1, 0, 1, 0, 0, D23, 0, 0, 0, 1},
        {"in action 24 slot 4 stays set: the buttons", 24, 0, 0, 0, 1, 0, 4, game::F_0606AF0C, 0, 0, 0, 1},
        {"a completed byte of 2 is not complete", 16, 0, 2, 0, 0, 0, 0, 0, 0, 2, 0, 0},
        {"no direction, button 1", 16, 0, 0, 0, 0, 0, 1, C128, 0, 0, 0, 0},
        {"no direction, both buttons: button 1", 16, 0, 0, 0, 0, 0x0F00, 5, C128, 0, 0, 0, 0},
        {"no direction, button 4", 16, 0, 0, 0, 0, 0, 4, game::F_0606AF0C, 0, 0, 0, 0},
        {"one horizontal direction, button 1", 16, 0, 0, 0, 0, 0x40, 5, C256, 0, 0, 0, 0},
        {"one horizontal direction, button 4", 16, 0, 0, 0, 0, 0x80, 4, game::F_0606AF3E, 0, 0, 0, 0},
        {"0x20 alone, both buttons: button 1", 16, 0, 0, 0, 0, 0x20, 5, C170, 0, 0, 0, 0},
        {"0x20 alone, button 4", 16, 0, 0, 0, 0, 0x20, 4, game::F_0606AF0C, 0, 0, 0, 0},
        {"0x30 with button 1: the held 0x20 case", 16, 0, 0, 0, 0, 0x30, 1, C256, 0, 0, 0, 0},
        {"0x60 with button 4: the held 0x20 case", 16, 0, 0, 0, 0, 0x60, 4, game::F_0606AF3E, 0, 0, 0, 0},
        {"0x10 alone: nothing", 16, 0, 0, 0, 0, 0x10, 5, 0, 0, 0, 0, 0},
        {"two horizontal directions: nothing", 16, 0, 0, 0, 0, 0xC0, 5, 0, 0, 0, 0, 0},
        {"button 2 starts nothing", 16, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r(w.action);
        // The stubs return 0x55, so a result of 1 has to be set by the reaction after the call.
        for (uint32_t a : {D23, D24, C128, C256, C170}) r.f.stub(a, [](sh2_ctx &c) { c.r[0] = 0x55; });
        uint8_t slots_seen = 0xFF;
        // This replaces the stub from the loop above and records the slots at the moment of the
        // call. The initial 0xFF would fail the later check if the stub never ran.
        r.f.stub(D23, [&](sh2_ctx &c) {
            slots_seen = r.f.get8(A + 298) | r.f.get8(A + 302);  // cleared only after the call
            c.r[0] = 0x55;
        });
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + 298, w.s2);
        r.f.put8(A + 302, w.s3);
        r.f.put8(A + 306, w.s4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(st052::F_060A171C);
        // The result is exactly 1 when something was started and 0 otherwise.
        EXPECT_EQ(r.f.c.r[0], w.to ? 1u : 0u);
        ASSERT_EQ(r.f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        if (w.to == D23) {
            // One slot at least is still 1 while the action starts, which fixes the order: start
            // first, clear afterwards.
            EXPECT_EQ(slots_seen, 1u);
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(r.f.get8(A + 298), w.s2_after);
        EXPECT_EQ(r.f.get8(A + 302), w.s3_after);
        EXPECT_EQ(r.f.get8(A + 306), w.s4_after);
    }
}

}  // namespace
