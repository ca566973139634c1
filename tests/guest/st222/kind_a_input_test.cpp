// Kind A's command, button and velocity-keeping inputs: the move each starts from the completed
// sequences and the pad words, the flag it clears, the facing it writes, the hop's box, and R0.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t ACTOR = 0x060C1000u;

// One row for both table tests: the inputs placed in the actor, then the calls, flags, facing and
// R0 expected afterwards. The fields are filled by position, so a new member must go at the end or
// every row shifts.
struct input_case {
    const char *name;
    uint32_t entry;
    // Offsets into the actor, one flag byte per sequence slot: slot n is at 290 + 4 * n, so slot 1
    // is 294 and slot 15 is 350.
    std::vector<uint32_t> done;  // completed flags set to 1
    uint8_t action;
    uint16_t held, pressed, changed;
    std::vector<uint32_t> want;   // the calls
    // A flag listed here must also be in done, since only the flags in done are looked at after
    // the run.
    std::vector<uint32_t> still;  // flags left at 1 (every other one set is cleared)
    int facing;                   // -1: left as it was (5)
    uint32_t r0;
};

TEST(St222KindAInput, MovesFromSequencesAndPads) {
    using namespace game;
    namespace s = st222;
    // The three routines from their starts. The command rows drive the changed word, while the
    // button and velocity-keeping rows drive the held and pressed words.
    const uint32_t CMD = 0x0609B99Eu, BTN = 0x0609B77Eu, VEL = 0x0609B8F4u;
    // The rows fix the priorities. A completed slot 8 without its button returns 0 and keeps its
    // flag, so the sequence is not used up. With slots 14 and 15 both complete, 14 is taken and 15
    // stays. For the buttons, 0x0040 or 0x0080 alone counts as a direction, both together give no
    // move, and 0x0020 is tested ahead of them: held 0x0060 with button 4 gives the low move, not
    // the hop.
    const input_case cases[] = {
        {"slot 1 first, slot 8 kept", CMD, {294, 322}, 0, 0, 0, 0x0001, {F_0606C55E}, {322}, -1, 1},
        {"slot 8 without a button", CMD, {322}, 0, 0, 0, 0, {}, {322}, -1, 0},
        {"slot 8 with 4", CMD, {322}, 0, 0, 0, 0x0004, {s::F_0609AB84}, {}, -1, 1},
        {"slot 10 with 1", CMD, {330}, 0, 0, 0, 0x0001, {s::F_0609ABCE}, {}, -1, 1},
        {"slots 14 and 15 with 4: slot 14", CMD, {346, 350}, 0, 0, 0, 0x0004, {s::F_0609AC64}, {350}, 0, 1},
        {"slot 15 with 1", CMD, {350}, 0, 0, 0, 0x0001, {s::F_0609AC36}, {}, 1, 1},
        {"the trigger with slot 14", CMD, {346}, 0, 0, 0, 0x1000, {s::F_0609ACC8}, {}, 0, 1},
        {"the trigger with slot 15", CMD, {350}, 0, 0, 0, 0x1000, {s::F_0609ACC8}, {}, 1, 1},
        {"the trigger alone", CMD, {}, 0, 0, 0, 0x1000, {}, {}, -1, 0},
        {"run from slot 2", BTN, {298}, 16, 0, 0, 0, {s::F_0609AA0A}, {}, 0, 1},
        {"run from slot 3", BTN, {302}, 16, 0, 0, 0, {s::F_0609AA0A}, {}, 1, 1},
        {"running: slot 2 not looked at, slot 4 hops back",
         BTN,
         {298, 306},
         23,
         0,
         0,
         0,
         {s::F_0609AA3C},
         {298},
         -1,
         1},
        {"hopping back: slot 4 kept", BTN, {306}, 24, 0, 0, 0, {}, {306}, -1, 0},
        {"no direction, 0x0005: button 1", BTN, {}, 16, 0, 0x0005, 0, {F_0606AF70}, {}, -1, 1},
        {"forward, 1", BTN, {}, 16, 0x0080, 0x0001, 0, {F_0606AFA2}, {}, -1, 1},
        {"forward, 4: the hop and its box",
         BTN,
         {},
         16,
         0x0040,
         0x0004,
         0,
         {s::F_0609AA76, F_0606E0E0},
         {},
         -1,
         1},
        {"down and back, 4", BTN, {}, 16, 0x0060, 0x0004, 0, {F_0606AFD4}, {}, -1, 1},
        {"both directions, 1: nothing", BTN, {}, 16, 0x00C0, 0x0001, 0, {}, {}, -1, 0},
        {"held guard wins", VEL, {}, 0, 0x0022, 0x0001, 0, {F_0606AED8}, {}, -1, 1},
        {"button 1", VEL, {}, 0, 0, 0x0001, 0, {F_0606B100}, {}, -1, 1},
        {"button 4 low", VEL, {}, 0, 0x0020, 0x0004, 0, {F_0606B0DE}, {}, -1, 1},
        {"button 4 upright", VEL, {}, 0, 0, 0x0004, 0, {F_0606B0BC}, {}, -1, 1},
        {"nothing", VEL, {}, 0, 0, 0x0002, 0, {}, {}, -1, 0},
    };
    for (const input_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st222_module);
        f.fill(ACTOR, ACTOR + 440, 0);
        for (uint32_t d : k.done) f.put8(ACTOR + d, 1);
        f.put8(ACTOR + act::ACTION, k.action);
        // 5 is neither of the facings the code writes, so a write of 0 or 1 shows, and so does a
        // missing one.
        f.put8(ACTOR + act::FACING, 5);
        f.put16(ACTOR + act::HELD, k.held);
        f.put16(ACTOR + act::PRESSED, k.pressed);
        f.put16(ACTOR + act::CHANGED, k.changed);
        // The list also holds targets that no row here expects, such as F_0609AAF2 and F_0606B058,
        // so a wrong branch is recorded and fails the comparison of calls.
        for (uint32_t a :
             {F_0606C55E,    s::F_0609AAF2, s::F_0609AB84, s::F_0609ABCE, s::F_0609AC02, s::F_0609AC36,
              s::F_0609AC64, s::F_0609ACC8, s::F_0609AA0A, s::F_0609AA3C, s::F_0609AA76, F_0606AF70,
              F_0606AF0C,    F_0606AFA2,    F_0606B058,    F_0606AFD4,    F_0606E0E0,    F_0606AED8,
              F_0606B100,    F_0606B0BC,    F_0606B0DE})
            f.stub(a, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], ACTOR);
                // The stub returns 0, so an R0 of 1 at the end has to be set by the input routine
                // itself and cannot be left over from the move it called.
                c.r[0] = 0;
            });
        f.c.r[4] = ACTOR;
        f.run(k.entry);
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls) calls.push_back(r.addr);
        // The whole list is compared, so order counts and an extra call fails: the hop's move must
        // come before its box.
        EXPECT_EQ(calls, k.want);
        EXPECT_EQ(f.c.r[0], k.r0);
        // A flag is cleared only when its move starts. With slots 1 and 8 set, slot 1 wins, so 294
        // must read 0 and 322 must still read 1.
        for (uint32_t d : k.done) {
            bool kept = false;
            for (uint32_t s2 : k.still) kept |= s2 == d;
            EXPECT_EQ(f.get8(ACTOR + d), kept ? 1u : 0u) << "+" << d;
        }
        EXPECT_EQ(f.get8(ACTOR + act::FACING), k.facing < 0 ? 5u : (uint32_t)k.facing);
        // The forward hop is the only row with two calls, so the count picks it out; another row
        // with two calls would need a different test here.
        if (k.want.size() == 2) {
            EXPECT_EQ(f.calls[1].r[5], BOX_REQUEST);
            // 0xFFD0 is -48 as a signed halfword.
            EXPECT_EQ(f.get16(BOX_REQUEST + 8), 0xFFD0u);
            EXPECT_EQ(f.get8(BOX_REQUEST + 4), 184u);
            EXPECT_EQ(f.get16(BOX_REQUEST + 12), 32u);
        }
    }
}

// The inputs' entries inside their tests and the hop's box, each with its routine's frame in place (the
// command and button inputs: R14 to R11 and PR, the longword, R13 = 0, R12 = R11 = 1; the velocity-keeping
// input: PR and the kept held word): what runs from there, and what lies behind it.
TEST(St222KindAInput, EntriesInsideTheTests) {
    using namespace game;
    namespace s = st222;
    // Starting behind a test shows what that test would have caught: slot 1 is set in the second
    // row but stays 1, because its check lies before the entry. The slot 15 entry likewise passes
    // over slot 14's button moves, yet the trigger behind it still looks at slot 14 and clears it.
    const input_case cases[] = {
        {"slot 8 with 1", 0x0609B9DCu, {322}, 0, 0, 0, 0x0001, {s::F_0609AAF2}, {}, -1, 1},
        {"slot 1 behind slot 8", 0x0609B9DCu, {294, 322}, 0, 0, 0, 0x0004, {s::F_0609AB84}, {294}, -1, 1},
        {"slot 8 without its buttons: on to the trigger",
         0x0609B9DCu,
         {322, 346},
         0,
         0,
         0,
         0x1000,
         {s::F_0609ACC8},
         {322},
         0,
         1},
        {"slot 10 with 4", 0x0609BA12u, {330}, 0, 0, 0, 0x0004, {s::F_0609AC02}, {}, -1, 1},
        {"slot 8 behind slot 10", 0x0609BA12u, {322, 330}, 0, 0, 0, 0x0001, {s::F_0609ABCE}, {322}, -1, 1},
        {"slot 14 behind slot 15", 0x0609BA80u, {346, 350}, 0, 0, 0, 0x0004, {s::F_0609AC64}, {346}, 1, 1},
        {"the trigger with slot 14", 0x0609BA80u, {346}, 0, 0, 0, 0x1000, {s::F_0609ACC8}, {}, 0, 1},
        {"nothing from slot 15 on", 0x0609BA80u, {346}, 0, 0, 0, 0x0001, {}, {346}, -1, 0},
        {"the run from slot 2", 0x0609B7B2u, {298}, 16, 0, 0, 0, {s::F_0609AA0A}, {}, 0, 1},
        {"the back hop, the run behind", 0x0609B7E2u, {298, 306}, 16, 0, 0, 0, {s::F_0609AA3C}, {298}, -1, 1},
        {"the button tests", 0x0609B7E2u, {}, 16, 0, 0x0001, 0, {F_0606AF70}, {}, -1, 1},
        {"the return of 1", 0x0609B80Eu, {298}, 16, 0, 0x0001, 0, {}, {298}, -1, 1},
        {"the box from its first part", 0x0609B866u, {}, 16, 0, 0, 0, {F_0606E0E0}, {}, -1, 1},
        {"the box from its second part", 0x0609B884u, {}, 16, 0, 0, 0, {F_0606E0E0}, {}, -1, 1},
        {"the box from its third part", 0x0609B898u, {}, 16, 0, 0, 0, {F_0606E0E0}, {}, -1, 1},
        {"low, 4", 0x0609B8B6u, {306}, 16, 0x0060, 0x0004, 0, {F_0606AFD4}, {306}, -1, 1},
        {"low, 1", 0x0609B8B6u, {}, 16, 0x0020, 0x0001, 0, {F_0606B058}, {}, -1, 1},
        {"not low: the direction tests behind", 0x0609B8B6u, {}, 16, 0x0080, 0x0001, 0, {}, {}, -1, 0},
        {"low, the second test", 0x0609B8CAu, {}, 16, 0x0020, 0x0004, 0, {F_0606AFD4}, {}, -1, 1},
        {"the guard from the kept word", 0x0609B8FEu, {}, 0, 0x0002, 0x0001, 0, {F_0606AED8}, {}, -1, 1},
        {"button 1 past the guard test", 0x0609B8FEu, {}, 0, 0, 0x0001, 0, {F_0606B100}, {}, -1, 1},
        {"no button", 0x0609B8FEu, {}, 0, 0, 0x0002, 0, {}, {}, -1, 0},
        {"low 4 from the kept word", 0x0609B92Au, {}, 0, 0x0020, 0x0004, 0, {F_0606B0DE}, {}, -1, 1},
        {"upright 4", 0x0609B92Au, {}, 0, 0, 0x0004, 0, {F_0606B0BC}, {}, -1, 1},
    };
    for (const input_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st222_module);
        f.fill(ACTOR, ACTOR + 440, 0);
        // The box is filled with 0xEE so that its zero words must really be written; on zeroed
        // memory a skipped store would pass.
        f.fill(BOX_REQUEST, BOX_REQUEST + 24, 0xEE);
        for (uint32_t d : k.done) f.put8(ACTOR + d, 1);
        f.put8(ACTOR + act::ACTION, k.action);
        f.put8(ACTOR + act::FACING, 5);
        f.put16(ACTOR + act::PRESSED, k.pressed);
        f.put16(ACTOR + act::CHANGED, k.changed);
        for (uint32_t a :
             {s::F_0609AAF2, s::F_0609AB84, s::F_0609ABCE, s::F_0609AC02, s::F_0609AC36, s::F_0609AC64,
              s::F_0609ACC8, s::F_0609AA0A, s::F_0609AA3C, F_0606AF70, F_0606AF0C, F_0606AFA2, F_0606B058,
              F_0606AFD4, F_0606E0E0, F_0606AED8, F_0606B100, F_0606B0BC, F_0606B0DE})
            f.stub(a, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], ACTOR);
                c.r[0] = 0;
            });
        // The frame layout is chosen by entry address. A new row for the velocity-keeping input
        // must be added to this condition, or it would run on the six-longword frame of the other
        // two routines.
        const bool velocity = k.entry == 0x0609B8FEu || k.entry == 0x0609B92Au;
        if (velocity) {
            // 0x00FF has both the guard bit 0x0002 and the low bit 0x0020 set, so reading the
            // actor's word by mistake would turn the button 1 row into the guard and the upright
            // row into the low one.
            f.put16(ACTOR + act::HELD, 0x00FF);  // the tests read the kept word, not the actor's
            f.push_arg(0xA5A50010u);
            // The shift puts the held word in the upper half of the longword, the halfword at the
            // stack pointer on the big-endian guest.
            f.push_arg((uint32_t)k.held << 16);
            f.c.r[4] = ACTOR;
        } else {
            f.put16(ACTOR + act::HELD, k.held);
            // The push order matters, since the code pops these itself. Each value ends in its
            // register's number, with 0x10 standing for PR, so a register restored from the wrong
            // place can be told by its value.
            for (uint32_t v : {14u, 13u, 12u, 11u, 0x10u}) f.push_arg(0xA5A50000u + v);
            // This is the routine's local longword, below the saved registers; without it every
            // pop would be off by four bytes.
            f.push_arg(0);
            f.c.r[14] = ACTOR, f.c.r[13] = 0, f.c.r[12] = f.c.r[11] = 1;
            // R4 is junk here, so a call that passes the stub's check must have reloaded it from
            // R14.
            f.c.r[4] = 0x0D0D0D0Du;
        }
        // The run has to end at the pushed PR value, which proves that the stack was unwound by
        // the right amount.
        EXPECT_EQ(gt_hex(f.run_raw(k.entry)), "A5A50010");
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls) calls.push_back(r.addr);
        EXPECT_EQ(calls, k.want);
        EXPECT_EQ(f.c.r[0], k.r0);
        if (!velocity) {
            // R14 was pushed first and R11 last of the four, so these two cover both ends of the
            // saved block.
            EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
            EXPECT_EQ(gt_hex(f.c.r[11]), "A5A5000B");
        }
        for (uint32_t d : k.done) {
            bool kept = false;
            for (uint32_t s2 : k.still) kept |= s2 == d;
            EXPECT_EQ(f.get8(ACTOR + d), kept ? 1u : 0u) << "+" << d;
        }
        EXPECT_EQ(f.get8(ACTOR + act::FACING), k.facing < 0 ? 5u : (uint32_t)k.facing);
        // The three box entries begin at different addresses but must all leave the same complete
        // box, so they share these checks.
        if (!k.want.empty() && k.want.back() == F_0606E0E0) {
            EXPECT_EQ(f.calls.back().r[5], BOX_REQUEST);
            EXPECT_EQ(f.get8(BOX_REQUEST + 4), 184u);
            EXPECT_EQ(f.get8(BOX_REQUEST + 5), 26u);
            // Nine halfwords from +6 to +22, so the loop's last read ends at +24, where the fill
            // stops. The -48 at +8 and the 32 at +12 are the words the first test also checks.
            const uint16_t words[] = {8, 0xFFD0, 0, 32, 8, 8, 32, 0, 0};
            for (unsigned i = 0; i < 9; ++i) EXPECT_EQ(f.get16(BOX_REQUEST + 6 + 2 * i), words[i]) << i;
        }
    }
}

// 0609B91A, the velocity-keeping input at its pressed-button tests (PR pushed, the held word kept in the
// halfword below it, R7 = pressed & 0x0001, R6 = pressed & 0x0004): the held guard is behind it, and the
// low stance is the kept halfword's 0x0020, not the actor's held word.
TEST(St222KindAInput, VelocityPastTheGuard) {
    // r7 and r6 stand for the button tests already done before the entry. kept is the held word
    // saved on the stack and held the one in the actor; the middle rows make them differ to show
    // which is used.
    struct row {
        const char *name;
        uint32_t r7, r6;
        uint16_t kept, held;
        uint32_t want, r0;
    } rows[] = {
        {"button 1 even with the guard held", 1, 4, 0x0002, 0x0002, game::F_0606B100, 1},
        {"button 4, kept low", 0, 4, 0x0020, 0, game::F_0606B0DE, 1},
        {"button 4, kept upright though held low now", 0, 4, 0, 0x0020, game::F_0606B0BC, 1},
        {"no button", 0, 0, 0x0022, 0x0022, 0, 0},
    };
    for (const row &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st222_module);
        f.fill(ACTOR, ACTOR + 440, 0);
        f.put16(ACTOR + act::HELD, k.held);
        for (uint32_t a : {game::F_0606AED8, game::F_0606B100, game::F_0606B0BC, game::F_0606B0DE})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = 0; });
        // Both are taken before the pushes, as the values the routine must bring back when it
        // returns.
        const uint32_t sp = f.c.r[15], pr = f.c.pr;
        f.push_arg(pr);
        f.push_arg((uint32_t)k.kept << 16);
        // R5 is rebuilt from the two masked values, so the three registers agree as they would
        // after the real tests. In the first row it is 5, with both buttons down, and button 1
        // must win.
        f.c.r[4] = ACTOR, f.c.r[5] = k.r7 | k.r6, f.c.r[6] = k.r6, f.c.r[7] = k.r7;
        // PR is spoiled after its true value was pushed, so the final compare passes only if the
        // routine restores it from the stack.
        f.c.pr = 0x0D0D0D0Du;
        f.run_raw(0x0609B91Au);
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls) calls.push_back(r.addr);
        // A want of 0 means an empty list, not a call to address 0.
        EXPECT_EQ(calls, k.want ? std::vector<uint32_t>{k.want} : std::vector<uint32_t>{});
        if (k.want) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(ACTOR));
        }
        EXPECT_EQ(f.c.r[0], k.r0);
        // Both pushed longwords must be gone, on the path without a call as well as on those with
        // one.
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.pr), gt_hex(pr));
    }
}

}  // namespace
