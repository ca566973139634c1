// The second character kind's decisions: the special commands by slot and selector, the commands of slots
// 12 and 13, the ground attacks (runs, direction, stance, action 161's box), the air attacks, the
// dispatcher's order and stops, the reaction step's tail and the command update's slots.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st241/module.h"
#include "guest/st241/st241.h"
#include "harness/guest_fixture.h"
#include "st241_rig.h"

namespace {

// Drives the decision routines with the setters and game actions replaced by recorders, so a
// decision is judged by which setter it picks, what it returns in R0 and which flags it uses up.
// Every test builds a decide_run, pokes buttons, action and completed-command flags into the actor
// record at A, and runs one entry. Most enter at a routine's start; the last test enters in the
// middle, so it must first supply the registers and stack frame that the skipped code would have
// left.
constexpr uint32_t A = 0x060C1000u;

struct decide_run {
    guest_fixture f{&st241_module};
    std::vector<uint32_t> setters;
    decide_run() {
        // Each stub appends its own address to setters, so the vector holds both the choice and
        // the order. The R4 check matters because each callee here takes the actor in that
        // register.
        for (uint32_t a :
             {st241::F_0609A28E, st241::F_0609A2C0, st241::F_0609A320, st241::F_0609A364, st241::F_0609A39A,
              st241::F_0609A400, st241::F_0609A44A, st241::F_0609A490, st241::F_0609A4D6, st241::F_0609A508,
              st241::F_0609A5C8, st241::F_0609A604, st241::F_0609A63C, game::F_0606C55E,  game::F_0606AF70,
              game::F_0606AF0C,  game::F_0606AFA2,  game::F_0606B058,  game::F_0606AFD4,  game::F_0606E0E0,
              game::F_0606B144,  game::F_06069540,  st241::F_0609A2EC, game::F_0606CE6E,  game::F_0606925C,
              st241::F_0609A8E4})
            f.stub(a, [this, a](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], A);
                setters.push_back(a);
            });
        f.fill(A, A + 440, 0);
        // A non-zero background shows which bytes of the box request a routine really writes; a
        // zero background would hide a stray clear.
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        f.c.r[4] = A;
    }
};

TEST(St241CharBChecks, SpecialCommands) {
    // The completed flag of a slot lies at 290 + 4 * slot: slot 1 is 294, slot 8 is 322, slot 13
    // is 342. A command that is taken clears its flag, while flags of commands passed over remain
    // for a later frame, which the stays list records. In the rows, slots 10 and 12 give facing 0,
    // slots 11 and 13 facing 1.
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t sel;
        std::vector<uint32_t> done;  // completed flags set
        uint32_t to, r0;
        int face;                     // -1: unchanged
        std::vector<uint32_t> stays;  // flags left set
    };
    // S walks all the special commands; T covers slots 12 and 13 alone. In T's first row both
    // flags are set and slot 12 wins, leaving 342 standing.
    const uint32_t S = st241::F_0609AC18, T = st241::F_0609ADB4;
    // clang-format off
    const row rows[] = {
        {"slot 1: action 46", S, 0, {294}, game::F_0606C55E, 1, -1, {}},
        {"slot 8 by 0x0004: left", S, 0x5, {322}, st241::F_0609A5C8, 1, -1, {}},
        {"slot 8 by 0x0002: right", S, 0x2, {322}, st241::F_0609A63C, 1, -1, {}},
        {"slot 8 without a selector: kept, slot 10 goes on", S, 0x0, {322, 330}, 0, 0, -1, {322, 330}},
        {"sel 5, slots 10 and 12: the first leap", S, 0x5, {330, 338}, st241::F_0609A44A, 1, 0, {338}},
        {"sel 1, slot 13: 223 facing 1", S, 0x1, {342}, st241::F_0609A4D6, 1, 1, {}},
        {"sel 1, slot 11: the first leap facing 1", S, 0x1, {334}, st241::F_0609A44A, 1, 1, {}},
        {"sel 1, slot 12: 223 facing 0", S, 0x1, {338}, st241::F_0609A4D6, 1, 0, {}},
        {"sel 4, slot 13: 224", S, 0x4, {342}, st241::F_0609A508, 1, 1, {}},
        {"sel 4, slot 11: the higher leap facing 1", S, 0x4, {334}, st241::F_0609A490, 1, 1, {}},
        {"slots 12/13 routine, sel 4, slot 12", T, 0x4, {338, 342}, st241::F_0609A508, 1, 0, {342}},
        {"slots 12/13 routine, nothing", T, 0x2, {338}, 0, 0, -1, {338}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        decide_run t;
        t.f.put16(A + act::CHANGED, w.sel);
        // 7 is neither of the facings a command writes, so an untouched byte can be recognised.
        t.f.put8(A + act::FACING, 7);
        for (uint32_t d : w.done) t.f.put8(A + d, 1);
        t.f.run(w.entry);
        EXPECT_EQ(t.f.c.r[0], w.r0);
        EXPECT_EQ(t.setters, w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        EXPECT_EQ(t.f.get8(A + act::FACING), w.face < 0 ? 7u : (uint32_t)w.face);
        // Goes over the whole set of flags and not just the row's own, so a routine that set a
        // flag it was not given would fail too. A flag reads 1 only if it was set before and is
        // listed in stays.
        for (uint32_t d : {294u, 322u, 330u, 334u, 338u, 342u}) {
            bool stays = false;
            for (uint32_t s : w.stays) stays |= s == d;
            bool was = false;
            for (uint32_t s : w.done) was |= s == d;
            EXPECT_EQ(t.f.get8(A + d), was && stays ? 1u : 0u) << d;
        }
    }
}

TEST(St241CharBChecks, Attacks) {
    // Here done is a single flag offset, with 0 meaning that no command is pending. 298 is slot 2
    // and 306 is slot 4 by the 290 + 4 * slot rule. Their setters start actions 23 and 24, and a
    // command waits while its own action is still running.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action;
        uint16_t held, press;
        uint32_t done;
        std::vector<uint32_t> calls;
        uint32_t r0;
    };
    const uint32_t G = st241::F_0609AA2C, AIR = st241::F_0609ABC2;
    // clang-format off
    const row rows[] = {
        {"slot 2: the run", G, 16, 0, 0, 298, {st241::F_0609A28E}, 1},
        {"slot 2 in action 23: waits", G, 23, 0, 0, 298, {}, 0},
        {"slot 4 in action 24: waits", G, 24, 0, 0, 306, {}, 0},
        {"slot 4: action 24", G, 16, 0, 0, 306, {st241::F_0609A2C0}, 1},
        {"dir 0, press 5: 162", G, 16, 0, 5, 0, {game::F_0606AF70}, 1},
        {"forward 0x0001: 163", G, 16, 0x80, 1, 0, {game::F_0606AFA2}, 1},
        {"forward 0x0004: 161 and its box", G, 16, 0x40, 4, 0, {st241::F_0609A320, game::F_0606E0E0}, 1},
        {"down 0x0001: 170", G, 16, 0x20, 1, 0, {game::F_0606B058}, 1},
        {"0xA0 with 0x0004: 168", G, 16, 0xA0, 4, 0, {game::F_0606AFD4}, 1},
        {"0x90 with 0x0004: nothing", G, 16, 0x90, 4, 0, {}, 0},
        {"air 0x0001: 178", AIR, 25, 0, 1, 0, {st241::F_0609A400}, 1},
        {"air in 178, 0x0001: nothing", AIR, 178, 0, 1, 0, {}, 0},
        {"air down 0x0004: 177", AIR, 25, 0x20, 4, 0, {st241::F_0609A39A}, 1},
        {"air 0x0004: 176", AIR, 25, 0, 4, 0, {st241::F_0609A364}, 1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        decide_run t;
        t.f.put8(A + act::ACTION, w.action);
        t.f.put16(A + act::HELD, w.held);
        t.f.put16(A + act::PRESSED, w.press);
        if (w.done) t.f.put8(A + w.done, 1);
        t.f.run(w.entry);
        EXPECT_EQ(t.f.c.r[0], w.r0);
        EXPECT_EQ(t.setters, w.calls);
        if (w.done) {
            // R0 of 1 means the command was taken and its flag used up; R0 of 0 leaves the flag
            // set, so the command can still start once the action ends.
            EXPECT_EQ(t.f.get8(A + w.done), w.r0 ? 0u : 1u);
        }
        // Only the action 161 row expects two calls, the setter and then the box routine. The stub
        // leaves the request as the caller filled it: 0xFFE0 is -32 as a signed halfword, and the
        // byte at +3 must keep its 0xEE background.
        if (w.calls.size() == 2) {
            EXPECT_EQ(t.f.get8(game::BOX_REQUEST + 4), 184u);
            EXPECT_EQ(t.f.get8(game::BOX_REQUEST + 5), 26u);
            EXPECT_EQ(t.f.get16(game::BOX_REQUEST + 8), 0xFFE0u);
            EXPECT_EQ(t.f.get16(game::BOX_REQUEST + 16), 8u);
            EXPECT_EQ(t.f.get8(game::BOX_REQUEST + 3), 0xEEu);
        }
    }
}

TEST(St241CharBChecks, DispatcherReactionAndUpdate) {
    {
        // The movement decision does not stop the tests; a ground attack stops them before the air's.
        decide_run t;
        // 0x0B sets bits 0, 1 and 3. The press of 0x0001 would also start an air attack, so the
        // absence of st241::F_0609A400 shows that the ground attack ended the tests.
        t.f.put8(A + act::CHECKS, 0x0B);
        t.f.put16(A + act::PRESSED, 1);
        t.f.run(st241::F_0609AE5E);
        EXPECT_EQ(t.setters, (std::vector<uint32_t>{st241::F_0609A8E4, game::F_0606AF70}));
    }
    {
        // A special command taken stops the tests before the ground attacks.
        decide_run t;
        // 0x06 sets bits 1 and 2. The same press started game::F_0606AF70 in the case above, so
        // its absence here shows that the command at 294 came first and ended the tests.
        t.f.put8(A + act::CHECKS, 0x06);
        t.f.put8(A + 294, 1);
        t.f.put16(A + act::PRESSED, 1);
        t.f.run(st241::F_0609AE5E);
        EXPECT_EQ(t.setters, (std::vector<uint32_t>{game::F_0606C55E}));
    }
    {
        // Bit 3 alone: the air attacks.
        decide_run t;
        t.f.put8(A + act::CHECKS, 0x08);
        t.f.put16(A + act::PRESSED, 4);
        t.f.run(st241::F_0609AE5E);
        EXPECT_EQ(t.setters, (std::vector<uint32_t>{st241::F_0609A364}));
    }
    {
        decide_run t;
        t.f.put8(A + act::REACTION, 3);
        // All check bits are on, so the pending reaction alone can account for the empty list.
        t.f.put8(A + act::CHECKS, 0xFF);
        t.f.run(st241::F_0609AE5E);
        EXPECT_TRUE(t.setters.empty()) << "a pending reaction holds the decisions";
    }
    // Both rounds drift back with 0x0004 pressed, so the action start comes first in each. Only
    // the second call differs: the common reaction routine for 0, and this character's own setter
    // for 184.
    for (uint8_t reaction : {0, 184}) {
        decide_run t;
        t.f.put8(A + act::ACTION, 97);
        t.f.put32(A + act::AX, 0xFFFFFFFF);
        t.f.put16(A + act::PRESSED, 4);
        t.f.put8(A + act::REACTION, reaction);
        t.f.run(st241::F_0609AF56);
        EXPECT_EQ(t.setters,
                  (std::vector<uint32_t>{game::F_0606B144, reaction ? st241::F_0609A2EC : game::F_06069540}));
    }
    decide_run t;
    t.f.run(st241::F_0609A86A);
    // The next line reads element 0, so an empty list has to end the test here.
    ASSERT_FALSE(t.setters.empty());
    EXPECT_EQ(t.setters[0], game::F_0606CE6E) << "the standard recognisers first";
    std::vector<uint32_t> slots;
    // The recogniser is called once per slot with the slot number in R6, so the saved registers of
    // each call give the slots and their order.
    for (const call_rec &r : t.f.calls)
        if (r.addr == game::F_0606925C) slots.push_back(r.r[6]);
    EXPECT_EQ(slots, (std::vector<uint32_t>{8, 10, 11, 12, 13}));
}

// Entered inside the special commands (frame R14, R13, R12, R11, R9, PR and 16 bytes; R14 = the actor,
// R12 = 1, R13 = 0), the air attacks (PR pushed) and at the first leap's last store (R14, PR pushed).
TEST(St241CharBChecks, InnerEntries) {
    // The registers the skipped prologue would have saved, in the order the helper takes them,
    // with 16 more bytes of locals. Left out or reordered, the routine's closing pops would
    // restore the wrong values.
    const std::vector<uint32_t> SPECIAL{W14, W13, W12, W11, W9, WPR};
    // At 0609AC66 the test for 0x0004 on slot 8 has already been passed: the third row has slot 8
    // complete and 4 in R4, yet it leaves that flag alone and goes on to slot 11. At 0609AD0C the
    // T bit and R11 stand for tests already made on slots 12 and 13.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2, r4, r5, r6, r7, r9, r11;
        bool t;
        std::vector<uint32_t> done;
        uint32_t to, r0;
        int face;
    };
    // clang-format off
    const row rows[] = {
        {"0609AC66: slot 8, 0x0001 in R7: the centre", 0x0609AC66u, 0, 1, 0, 4, 1, 0, 0, false, {322}, st241::F_0609A604, 1, -1},
        {"0609AC66: slot 8, 0x0002 in R4: the right", 0x0609AC66u, 0, 2, 0, 0, 0, 0, 0, false, {322}, st241::F_0609A63C, 1, -1},
        {"0609AC66: neither: slot 11 by 0x0004", 0x0609AC66u, 0, 4, 0, 4, 0, 0, 0, false, {322, 334}, st241::F_0609A490, 1, 1},
        {"0609AD0C: T set: slot 12's 223 (its flag from memory)", 0x0609AD0Cu, 0, 1, 1, 0, 1, 0, 0, true, {338}, st241::F_0609A4D6, 1, 0},
        {"0609AD0C: T clear, R11 1: slot 13", 0x0609AD0Cu, 0, 1, 1, 0, 1, 0, 1, false, {342}, st241::F_0609A4D6, 1, 1},
        {"0609AD0C: T clear, R11 0: none", 0x0609AD0Cu, 1, 1, 1, 0, 1, 1, 0, false, {330, 338}, 0, 0, -1},
        {"0609AD60: the close, R0 = R12", 0x0609AD60u, 0, 0, 0, 0, 0, 0, 0, false, {}, 0, 1, -1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        decide_run t;
        t.f.put8(A + act::FACING, 7);
        for (uint32_t d : w.done) t.f.put8(A + d, 1);
        t.f.c.r[14] = A, t.f.c.r[12] = 1, t.f.c.r[13] = 0;
        t.f.c.r[2] = w.r2, t.f.c.r[4] = w.r4, t.f.c.r[5] = w.r5, t.f.c.r[6] = w.r6, t.f.c.r[7] = w.r7;
        t.f.c.r[9] = w.r9, t.f.c.r[11] = w.r11, t.f.c.t = w.t;
        st241_enter_inside(t.f, w.entry, SPECIAL, 16);
        // R9 and R11 entered with the row's working values, so finding W9 and W11 proves that the
        // close restored them from the frame.
        EXPECT_EQ(gt_hex(t.f.c.r[9]), gt_hex(W9));
        EXPECT_EQ(gt_hex(t.f.c.r[11]), gt_hex(W11));
        EXPECT_EQ(t.f.c.r[0], w.r0);
        EXPECT_EQ(t.setters, w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        EXPECT_EQ(t.f.get8(A + act::FACING), w.face < 0 ? 7u : (uint32_t)w.face);
        for (uint32_t d : w.done) {
            // Works out which flag the chosen setter used up. Slot 8 is taken only by the centre
            // and right setters. Slots 10 and 12 are taken when the facing became 0, and the other
            // slots whenever a setter ran. With to at 0 nothing is taken and all flags stay.
            const bool taken = w.to && (d == 322 ? w.to == st241::F_0609A604 || w.to == st241::F_0609A63C
                                        : d != 330 && d != 338 ? true
                                                               : w.face == 0);
            EXPECT_EQ(t.f.get8(A + d), taken ? 0u : 1u) << d;
        }
    }
    // R6 holds the result of the 0x0004 test made before this entry, so PRESSED can stay zero in
    // memory and the rule still fires for 4.
    for (uint32_t r6 : {0u, 4u}) {
        SCOPED_TRACE("0609AC00: the last air rule by R6");
        decide_run t;
        t.f.c.r[6] = r6;
        st241_enter_inside(t.f, 0x0609AC00u, {WPR});
        EXPECT_EQ(t.f.c.r[0], r6 ? 1u : 0u);
        EXPECT_EQ(t.setters, r6 ? std::vector<uint32_t>{st241::F_0609A364} : std::vector<uint32_t>{});
    }
    {
        SCOPED_TRACE("0609A488: the longword R2 at R14 + R0");
        decide_run t;
        // The tail takes its target from registers: base in R14, offset in R0, value in R2. Any
        // setter that loads these three can end here.
        t.f.c.r[14] = A, t.f.c.r[0] = act::AHEIGHT, t.f.c.r[2] = 0x4000;
        st241_enter_inside(t.f, 0x0609A488u, {W14, WPR});
        EXPECT_EQ(gt_hex(t.f.get32(A + act::AHEIGHT)), "00004000");
        EXPECT_TRUE(t.setters.empty());
    }
}

}  // namespace
