// The fighter kind's button-attack and command-move decisions: which setter each combination of done
// flags, held direction and buttons starts (with its return point), the facing and the flags it
// leaves, R0, the box of action 161, and the entries inside the four routines.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "guest/st291/st291.h"
#include "runtime.h"

namespace {

// Checks four guest routines that turn done flags, the held direction and the buttons into a call
// of one move setter. The rig fills an actor in guest RAM and replaces the setters with stubs that
// spoil the scratch registers, so a test sees which setter was reached, from which call site, and
// what the routine itself wrote. Table rows go through run_rows, which enters at a routine's head.
// The last test uses run_inside instead, which first rebuilds the stack frame that the chosen
// address expects.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t K = 0x0C0C0000u;  // the canaries of the pushed registers: K + n
using calls = std::vector<std::pair<uint32_t, uint32_t>>;

// One actor with its inputs and a stub for each setter. The pressed and the changed word get the
// same value, so a row names its buttons once whichever of the two words the routine reads.
struct dec_rig {
    guest_fixture f{&st291_module};
    dec_rig(uint32_t action, uint32_t held, uint32_t pressed_or_changed,
            std::initializer_list<uint32_t> done) {
        for (uint32_t s :
             {st291::F_0609A0EE, st291::F_0609A120, st291::F_0609A152, st291::F_0609A1B8, st291::F_0609A210,
              st291::F_0609A254, st291::F_0609A298, st291::F_0609A2D0, st291::F_0609A308, st291::F_0609A3AE,
              st291::F_0609A3E0, game::F_0606AF70,  game::F_0606AF0C,  game::F_0606AFA2,  game::F_0606B058,
              game::F_0606AFD4,  game::F_0606AED8,  game::F_0606B100,  game::F_0606B0DE,  game::F_0606B0BC,
              game::F_0606C55E,  game::F_0606E0E0})
            f.stub(s, [](sh2_ctx &c) {
                // R0 to R7 do not survive a call under the SH-2 convention. Spoiling them here
                // makes a routine fail if it counts on one of them afterwards, and it proves that
                // the 1 in R0 at the end is set by the routine and not left by the setter.
                for (int n = 0; n < 8; ++n) c.r[n] = 0xDEAD0000u + n;
            });
        f.fill(A, A + 440, 0);
        // Words of the request that the routine does not write keep 0x5555 and can be told from
        // written zeros.
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0x55);
        f.put8(A + act::ACTION, action);
        // The decisions write 0 or 1 as the facing, so 7 can mean that it was left alone.
        f.put8(A + act::FACING, 7);
        f.put16(A + act::HELD, held);
        f.put16(A + act::PRESSED, pressed_or_changed);
        f.put16(A + act::CHANGED, pressed_or_changed);
        for (uint32_t o : done) f.put8(A + o, 1);
    }
    uint32_t run(uint32_t e) {
        f.c.r[4] = A;
        f.run(e);
        return f.c.r[0];
    }
    // Entered inside a routine: its saves (push order) above `words` words of locals.
    uint32_t run_inside(uint32_t e, const std::vector<int> &saves, uint32_t words,
                        const std::function<void(sh2_ctx &)> &regs) {
        sh2_ctx &c = f.c;
        uint32_t sp = GT_STACK_TOP;
        for (int r : saves) f.put32(sp -= 4, r < 0 ? SH2_SENTINEL_PR : K + r);
        c.r[15] = sp - 4 * words;
        c.r[14] = A;
        // Comes after the default R14, so a row may replace it.
        regs(c);
        f.run_raw(e);
        EXPECT_EQ(gt_hex(c.next), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
        for (int r : saves) {
            // PR has no canary; its return was already checked through the address at which the
            // run stopped.
            if (r >= 0) {
                EXPECT_EQ(gt_hex(c.r[r]), gt_hex(K + r)) << "R" << r;
            }
        }
        EXPECT_TRUE(f.misses.empty());
        return c.r[0];
    }
    // Pairs each call with its return point, since one setter can be reached from several places
    // in a routine.
    calls called() const {
        calls v;
        for (const call_rec &c : f.calls) v.push_back({c.addr, c.pr});
        return v;
    }
};

struct dec_row {
    const char *name;
    uint32_t action, held, buttons;
    std::vector<uint32_t> done;
    calls expect;
    uint32_t facing;                   // after; 7 = untouched
    std::vector<uint32_t> done_after;  // the flags still set
};
// A row that expects no call must return 0 and one that expects a call must return 1; R4 has to be
// the actor in every call. The flag loop covers slots 0 to 15 and compares each with done_after,
// so using up one flag must leave the others set.
void run_rows(uint32_t entry, const std::vector<dec_row> &rows) {
    for (const dec_row &w : rows) {
        SCOPED_TRACE(w.name);
        dec_rig r(w.action, w.held, w.buttons, {});
        for (uint32_t o : w.done) r.f.put8(A + o, 1);
        EXPECT_EQ(r.run(entry), w.expect.empty() ? 0u : 1u);
        EXPECT_EQ(r.called(), w.expect);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        for (uint32_t o = 290; o < 354; o += 4) {
            bool set = false;
            for (uint32_t d : w.done_after) set = set || d == o;
            EXPECT_EQ(r.f.get8(A + o), set ? 1u : 0u) << "flag +" << o;
        }
    }
}

// Offsets of the done flags, slot n at 290 + 4n: slot 1 is 294 and slot 15 is 350.
constexpr uint32_t D1 = 294, D2 = 298, D3 = 302, D4 = 306, D8 = 322, D10 = 330, D11 = 334, D12 = 338,
                   D14 = 346, D15 = 350;

// Flags come before buttons, and slot 2 before slot 3, with facing 0 for the one and 1 for the
// other. Slot 4 counts in action 23 and not in 24. For the buttons an exact direction is tried
// first and bit 0x20 afterwards: held 0x20 and held 0x30 with 0x0001 reach the same setter, but
// return to 0609B462 and 0609B484. 0xC0 matches neither test and starts nothing. Held 0x0F00
// counts as no direction, and 0x0001 wins over 0x0004 when both are down.
TEST(St291FighterDecisions, ButtonAttacks) {
    const uint32_t DASH = st291::F_0609A0EE, BACK = st291::F_0609A152, FLIP = st291::F_0609A1B8;
    run_rows(st291::F_0609B32A,
             {
                 {"slots 2 and 3: slot 2", 16, 0, 0, {D2, D3}, {{DASH, 0x0609B364}}, 0, {D3}},
                 {"slot 3", 16, 0, 0, {D3}, {{DASH, 0x0609B37E}}, 1, {}},
                 {"action 23: slot 4, not 2", 23, 0, 0, {D2, D4}, {{BACK, 0x0609B39A}}, 7, {D2}},
                 {"action 24: slot 4 ignored", 24, 0, 0, {D4}, {}, 7, {D4}},
                 {"action 24: slot 2", 24, 0, 0, {D2, D4}, {{DASH, 0x0609B364}}, 0, {D4}},
                 {"no direction, 0x0001", 16, 0, 1, {}, {{game::F_0606AF70, 0x0609B3E4}}, 7, {}},
                 {"no direction, 0x0004", 16, 0, 4, {}, {{game::F_0606AF0C, 0x0609B3F2}}, 7, {}},
                 {"no direction, 0x0005", 16, 0x0F00, 5, {}, {{game::F_0606AF70, 0x0609B3E4}}, 7, {}},
                 {"0x80, 0x0001", 16, 0x80, 1, {}, {{game::F_0606AFA2, 0x0609B40C}}, 7, {}},
                 {"0x40, 0x0004: the flip kick and its box",
                  16,
                  0x40,
                  4,
                  {},
                  {{FLIP, 0x0609B41A}, {game::F_0606E0E0, 0x0609B44E}},
                  7,
                  {}},
                 {"0x20, 0x0001", 16, 0x20, 1, {}, {{game::F_0606B058, 0x0609B462}}, 7, {}},
                 {"0x20, 0x0004", 16, 0x20, 4, {}, {{game::F_0606AFD4, 0x0609B470}}, 7, {}},
                 {"0xC0, 0x0001", 16, 0xC0, 1, {}, {}, 7, {}},
                 {"0x10, 0x0001", 16, 0x10, 1, {}, {}, 7, {}},
                 {"0x30, 0x0001: held 0x20", 16, 0x30, 1, {}, {{game::F_0606B058, 0x0609B484}}, 7, {}},
                 {"0xA0, 0x0004: held 0x20", 16, 0xA0, 4, {}, {{game::F_0606AFD4, 0x0609B492}}, 7, {}},
                 {"0xA0, no button", 16, 0xA0, 2, {}, {}, 7, {}},
                 {"no button", 16, 0, 0x0A, {}, {}, 7, {}},
             });
    // The table has checked the order of the two calls for this input; this second run looks at
    // the request block that goes with the box call.
    dec_rig r(16, 0x40, 4, {});
    r.run(st291::F_0609B32A);
    // Stops the test here if the second call is absent, because the next line indexes it.
    ASSERT_EQ(r.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
    // The request as 16-bit words. The first two keep the filler, so the routine leaves them
    // alone, and 0xFFE0 is -32 as a signed word.
    const std::vector<uint32_t> box = {0x5555, 0x5555, 0xB81A, 8, 0xFFE0, 0, 32, 8, 8, 48, 0, 0};
    for (uint32_t i = 0; i < 12; ++i)
        EXPECT_EQ(gt_hex(r.f.get16(game::BOX_REQUEST + 2 * i)), gt_hex(box[i])) << i;
}

// Here slots 2 and 3 are skipped in action 23 and their flags stay set. Holding 0x0002 is enough
// to start a move with no button pressed. After that 0x0001 goes before 0x0004, and held 0x20
// picks another call site for 0x0001 but another setter for 0x0004.
TEST(St291FighterDecisions, SpeedKeepingAttacks) {
    const uint32_t RUSH = st291::F_0609A120;
    run_rows(st291::F_0609B4CC,
             {
                 {"slots 2 and 3: slot 2", 16, 0, 0, {D2, D3}, {{RUSH, 0x0609B4FA}}, 0, {D3}},
                 {"slot 3", 16, 0, 0, {D3}, {{RUSH, 0x0609B514}}, 1, {}},
                 {"action 23: no slots", 23, 0, 0, {D2, D3}, {}, 7, {D2, D3}},
                 {"0x0002 held, nothing pressed", 16, 2, 0, {}, {{game::F_0606AED8, 0x0609B52A}}, 7, {}},
                 {"0x0001", 16, 0, 1, {}, {{game::F_0606B100, 0x0609B568}}, 7, {}},
                 {"0x0001, 0x20 held", 16, 0x20, 1, {}, {{game::F_0606B100, 0x0609B54C}}, 7, {}},
                 {"0x0005, 0x20 held", 16, 0x20, 5, {}, {{game::F_0606B100, 0x0609B54C}}, 7, {}},
                 {"0x0004, 0x20 held", 16, 0x20, 4, {}, {{game::F_0606B0DE, 0x0609B55A}}, 7, {}},
                 {"0x0004", 16, 0x40, 4, {}, {{game::F_0606B0BC, 0x0609B576}}, 7, {}},
                 {"0x20 held, no button", 16, 0x20, 0, {}, {}, 7, {}},
                 {"nothing", 16, 0, 0x0A, {}, {}, 7, {}},
             });
}

// Slot 1 is looked at first, then 11, then 12, which needs no direction held. With 0x0001 the
// order is 14, 15, 8; with 0x0004 it is 10, 14, 15, 8. Buttons 0x0005 with slot 10 alone show the
// fall-through: 0x0001 finds none of its flags, so 0x0004 gets its turn. Slot 14 writes facing 0
// and slot 15 facing 1, and the flag that started the move is cleared while the rest stay.
TEST(St291FighterDecisions, CommandMoves) {
    const uint32_t SLIDE = st291::F_0609A298, LONG = st291::F_0609A2D0;
    run_rows(
        st291::F_0609B586,
        {
            {"slot 1", 16, 0, 1, {D1, D11, D14}, {{game::F_0606C55E, 0x0609B5AA}}, 7, {D11, D14}},
            {"slot 11", 16, 0, 1, {D11, D12}, {{st291::F_0609A308, 0x0609B5E6}}, 7, {D12}},
            {"slot 12, no direction", 16, 0x0F00, 1, {D12, D14}, {{st291::F_0609A3AE, 0x0609B602}}, 7, {D14}},
            {"slot 12 with a direction: the buttons",
             16,
             0x40,
             1,
             {D12, D14},
             {{SLIDE, 0x0609B650}},
             0,
             {D12}},
            {"slot 12 with a direction, no button", 16, 0x40, 0, {D12}, {}, 7, {D12}},
            {"slots 14 and 15 with 0x0001: 14", 16, 0, 1, {D14, D15}, {{SLIDE, 0x0609B650}}, 0, {D15}},
            {"slot 15 with 0x0001", 16, 0, 1, {D15, D8}, {{SLIDE, 0x0609B668}}, 1, {D8}},
            {"slot 8 with 0x0001", 16, 0, 1, {D8, D10}, {{st291::F_0609A210, 0x0609B67C}}, 7, {D10}},
            {"0x0005, slot 10 only", 16, 0, 5, {D10}, {{st291::F_0609A3E0, 0x0609B698}}, 7, {}},
            {"slot 10 before 14 with 0x0004",
             16,
             0,
             4,
             {D10, D14},
             {{st291::F_0609A3E0, 0x0609B698}},
             7,
             {D14}},
            {"slot 14 with 0x0004", 16, 0, 4, {D14, D15}, {{LONG, 0x0609B6B0}}, 0, {D15}},
            {"slot 15 with 0x0004", 16, 0, 4, {D15}, {{LONG, 0x0609B6F4}}, 1, {}},
            {"slot 8 with 0x0004", 16, 0, 4, {D8}, {{st291::F_0609A254, 0x0609B708}}, 7, {}},
            {"0x0004, no flag of its moves", 16, 0, 4, {D2, D3}, {}, 7, {D2, D3}},
            {"0x1000", 16, 0, 0x1000, {D8, D10, D14, D15}, {}, 7, {D8, D10, D14, D15}},
        });
    // The second routine keeps the same order but has no test for slots 1 and 8, so those flags
    // must survive even with both buttons down.
    run_rows(st291::F_0609B722,
             {
                 {"slots 1 and 8 are not looked at", 16, 0, 5, {D1, D8}, {}, 7, {D1, D8}},
                 {"slot 11", 16, 0, 1, {D11, D12}, {{st291::F_0609A308, 0x0609B746}}, 7, {D12}},
                 {"slot 12, no direction", 16, 0, 1, {D12, D14}, {{st291::F_0609A3AE, 0x0609B762}}, 7, {D14}},
                 {"slot 12 with a direction", 16, 0x80, 0, {D12}, {}, 7, {D12}},
                 {"slots 14 and 15 with 0x0001: 14", 16, 0, 1, {D14, D15}, {{SLIDE, 0x0609B79E}}, 0, {D15}},
                 {"slot 15 with 0x0001", 16, 0, 1, {D15}, {{SLIDE, 0x0609B7B6}}, 1, {}},
                 {"0x0005, slot 10", 16, 0, 5, {D10}, {{st291::F_0609A3E0, 0x0609B7D2}}, 7, {}},
                 {"slot 14 with 0x0004", 16, 0, 4, {D14}, {{LONG, 0x0609B818}}, 0, {}},
                 {"slot 15 with 0x0004", 16, 0, 4, {D15}, {{LONG, 0x0609B830}}, 1, {}},
                 {"0x1000", 16, 0, 0x1000, {D10, D14, D15}, {}, 7, {D10, D14, D15}},
             });
}

TEST(St291FighterDecisions, EntriesInsideTheDecisions) {
    const uint32_t STUB = game::F_0606AF70;
    struct row {
        const char *name;
        uint32_t entry;
        // Register numbers in push order, -1 for PR. The list has to match the saves of the
        // routine that holds the entry: four registers in the first one, three in the others.
        std::vector<int> saves;
        uint32_t words;
        std::vector<uint32_t> done;
        std::function<void(sh2_ctx &)> regs;
        calls expect;
        uint32_t r0, facing;
        // Flags that must read 0 afterwards, whether the row had set them or not.
        std::vector<uint32_t> cleared;
    };
    // Where an entry calls through a register, the row puts STUB there, so the recorded address
    // proves that the register was used. Constants differ by routine: at 0609B4F2 R12 is 0 and R13
    // is 1, while from 0609B586 on R12 is 1 and R13 is 0.
    const std::vector<row> rows = {
        {"0609B480",
         0x0609B480,
         {14, 13, 12, 11, -1},
         1,
         {},
         [&](sh2_ctx &c) { c.r[3] = STUB; },
         {{STUB, 0x0609B484}},
         1,
         7,
         {}},
        {"0609B48E",
         0x0609B48E,
         {14, 13, 12, 11, -1},
         1,
         {},
         [&](sh2_ctx &c) { c.r[3] = STUB; },
         {{STUB, 0x0609B492}},
         1,
         7,
         {}},
        {"0609B4C0: the common end",
         0x0609B4C0,
         {14, 13, 12, 11, -1},
         0,
         {},
         [](sh2_ctx &c) { c.r[0] = 5; },
         {},
         5,
         7,
         {}},
        {"0609B4F2: slot 2 at its facing write",
         0x0609B4F2,
         {14, 13, 12, -1},
         0,
         {D2},
         [](sh2_ctx &c) { c.r[0] = act::FACING, c.r[12] = 0, c.r[13] = 1; },
         {{st291::F_0609A120, 0x0609B4FA}},
         1,
         0,
         {D2}},
        {"0609B526",
         0x0609B526,
         {14, 13, 12, -1},
         0,
         {},
         [&](sh2_ctx &c) { c.r[3] = STUB; },
         {{STUB, 0x0609B52A}},
         1,
         7,
         {}},
        {"0609B552: 0x0004",
         0x0609B552,
         {14, 13, 12, -1},
         0,
         {},
         [](sh2_ctx &c) { c.t = 0; },
         {{game::F_0606B0DE, 0x0609B55A}},
         1,
         7,
         {}},
        {"0609B552: no 0x0004",
         0x0609B552,
         {14, 13, 12, -1},
         0,
         {},
         [](sh2_ctx &c) { c.t = 1; },
         {},
         0,
         7,
         {}},
        {"0609B604: the flag of R0",
         0x0609B604,
         {14, 13, 12, -1},
         3,
         {D12},
         [](sh2_ctx &c) { c.r[0] = D12, c.r[13] = 0; },
         {},
         1,
         7,
         {D12}},
        {"0609B63A: the flags in registers",
         0x0609B63A,
         {14, 13, 12, -1},
         3,
         {},
         [](sh2_ctx &c) {
             // R7 stands for slot 14's flag, R5 for slot 15's and R0 for slot 8's. RAM has no flag
             // set in this row, yet slot 14's move starts, so the choice is made from the
             // registers.
             c.r[3] = c.r[4] = 1, c.r[7] = 1, c.r[5] = 0, c.r[0] = 0, c.r[12] = 1, c.r[13] = 0;
         },
         {{st291::F_0609A298, 0x0609B650}},
         1,
         0,
         {}},
        {"0609B63A: slot 8 from R0",
         0x0609B63A,
         {14, 13, 12, -1},
         3,
         {D14},
         [](sh2_ctx &c) {
             // The reverse case: slot 14 is set in RAM but R7 and R5 are 0, so the routine goes on
             // to R0 and starts slot 8's move.
             c.r[3] = c.r[4] = 1, c.r[7] = 0, c.r[5] = 0, c.r[0] = 1, c.r[12] = 1, c.r[13] = 0;
         },
         {{st291::F_0609A210, 0x0609B67C}},
         1,
         7,
         {D8}},
        {"0609B6A8",
         0x0609B6A8,
         {14, 13, 12, -1},
         3,
         {D14},
         [](sh2_ctx &c) { c.r[0] = act::FACING, c.r[13] = 0; },
         {{st291::F_0609A2D0, 0x0609B6B0}},
         1,
         0,
         {D14}},
        {"0609B704",
         0x0609B704,
         {14, 13, 12, -1},
         3,
         {D8},
         [&](sh2_ctx &c) { c.r[2] = STUB, c.r[13] = 0; },
         {{STUB, 0x0609B708}},
         1,
         7,
         {D8}},
        {"0609B744: past the slot-11 call",
         0x0609B744,
         {14, 13, 12, -1},
         1,
         {D11},
         [](sh2_ctx &c) { c.r[13] = 0; },
         {},
         1,
         7,
         {D11}},
        {"0609B782",
         0x0609B782,
         {14, 13, 12, -1},
         1,
         {},
         [](sh2_ctx &c) { c.r[5] = 1, c.r[0] = 1, c.r[7] = A + 348, c.r[12] = 1, c.r[13] = 0; },
         {{st291::F_0609A298, 0x0609B79E}},
         1,
         0,
         {}},
        {"0609B7B2",
         0x0609B7B2,
         {14, 13, 12, -1},
         1,
         {D15},
         [&](sh2_ctx &c) { c.r[3] = STUB, c.r[13] = 0; },
         {{STUB, 0x0609B7B6}},
         1,
         7,
         {D15}},
        {"0609B80E",
         0x0609B80E,
         {14, 13, 12, -1},
         1,
         {D14},
         [](sh2_ctx &c) { c.r[13] = 0; },
         {{st291::F_0609A2D0, 0x0609B818}},
         1,
         0,
         {D14}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Each row starts from action 16, no direction and button 0x0004, which is what an entry
        // finds if it reads the actor again.
        dec_rig r(16, 0, 4, {});
        for (uint32_t o : w.done) r.f.put8(A + o, 1);
        EXPECT_EQ(r.run_inside(w.entry, w.saves, w.words, w.regs), w.r0);
        EXPECT_EQ(r.called(), w.expect);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        for (uint32_t o : w.cleared) EXPECT_EQ(r.f.get8(A + o), 0u) << "flag +" << o;
    }
}

}  // namespace
