// The input checks: the attack checks' recogniser requests and button rules and the airborne attack
// checks of fighter kinds A, B and C, and kind B's command-sequence check's slots, variants and the
// charge-and-release move.
#include <gtest/gtest.h>

#include <vector>

#include "stage/fighter_checks_cases.h"
#include "st183_rig.h"

namespace {

// The actor's address in guest memory. The rig clears 440 bytes from here, and the checks receive
// it in R4.
constexpr uint32_t A = 0x060C1000u;

// A guest machine with the routines that the checks call replaced by recording stubs, so a test
// sees which move was chosen without the move itself running.
struct check_rig {
    guest_fixture f{&st183_module};
    check_rig() {
        // Each setter named in the row tables of this file, for kinds A to D, is in this list,
        // along with the box service F_0606E0E0. A row that expects a new setter needs its address
        // added here.
        for (uint32_t s :
             {st183::F_0609C0EE, st183::F_0609C120, st183::F_0609C18E, st183::F_0609F5FE, st183::F_0609F634,
              st183::F_0609F758, st183::F_0609F790, st183::F_0609F7C8, game::F_0606AF3E,  game::F_0606B122,
              st183::F_0609C210, st183::F_0609C25A, st183::F_0609C2A4, st183::F_0609C2DC, st183::F_0609C314,
              st183::F_0609C370, st183::F_0609C3A6, st183::F_0609C3E8, st183::F_0609C422, st183::F_0609F806,
              st183::F_0609E7B6, st183::F_0609E7E8, st183::F_0609A0FE, st183::F_0609A130, st183::F_0609A16A,
              st183::F_0609A1E6, st183::F_0609A278, st183::F_0609A2C2, st183::F_0609A2F6, st183::F_0609A32A,
              st183::F_0609A358, st183::F_0609A3BC, game::F_0606AF70,  game::F_0606AF0C,  game::F_0606AFA2,
              game::F_0606B058,  game::F_0606AFD4,  game::F_0606E0E0,  game::F_0606AED8,  game::F_0606B100,
              game::F_0606B0DE,  game::F_0606B0BC,  game::F_0606C55E})
            f.stub(s);
        // With the block zeroed, no recogniser is pending and no pad bit is set, so a row has to
        // write just what it is about.
        f.fill(A, A + 440, 0);
        f.c.r[4] = A;
    }
    // A recogniser has a 4-byte record whose byte 2 holds its state, and 1 there is a finished
    // command waiting to be served. For slot 14 that is the byte at COMMANDS + 58.
    void done(uint32_t n) { f.put8(A + act::COMMANDS + 4 * n + 2, 1); }
    // Returns the state byte itself, not a yes or no, so a value of 2 can be told from 1.
    uint8_t pending(uint32_t n) const { return f.get8(A + act::COMMANDS + 4 * n + 2); }
    // The check's answer is left in R0: 1 when it started a move, 0 when it did not.
    uint32_t run(uint32_t entry) {
        f.run(entry);
        return f.c.r[0];
    }
};

// One situation and its expected outcome: the state written before the run, then the answer, the
// first call with its return address, and the facing and slots afterwards.
struct call_row {
    const char *name;
    uint8_t action;
    std::vector<uint32_t> slots;  // pending recognisers
    // The second word is stored wherever check_calls is told to: the PRESSED word for the attack
    // checks, the CHANGED word for the sequence checks.
    uint16_t held, pressed;
    // A setter of 0 means that the check must make no call at all, and ret is then not looked at.
    uint32_t result, setter, ret;
    uint8_t facing;
    std::vector<uint32_t> still;  // recognisers left pending
};

// Runs one check routine over a table of rows. `word` is the actor offset that receives each row's
// pressed value.
void check_calls(uint32_t entry, uint32_t word, const std::vector<call_row> &rows) {
    for (const call_row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new rig for each row, so calls, served slots and facing from one row cannot leak into
        // the next.
        check_rig r;
        r.f.put8(A + act::ACTION, w.action);
        // 9 is neither of the facings the checks write (0 and 1), so a row that expects 9 proves
        // the facing was left alone.
        r.f.put8(A + act::FACING, 9);
        for (uint32_t s : w.slots) r.done(s);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + word, w.pressed);
        EXPECT_EQ(r.run(entry), w.result);
        if (w.setter) {
            // Just the first call is compared, so a row also passes when more calls follow; moves
            // that add an attack box are tested apart from the tables. A failure here leaves
            // check_calls and skips the rows after it.
            ASSERT_GE(r.f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.setter));
            // The return address shows which branch made the call. Slots 2 and 3 of kind B both
            // lead to F_0609A0FE, and 0x0609AEAA against 0x0609AEC2 tells them apart.
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(w.ret));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        } else {
            EXPECT_TRUE(r.f.calls.empty());
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        // Walks the slots the row made pending: those listed in `still` must hold 1, the others
        // must have been cleared to 0. A slot named in `still` but not in `slots` is never looked
        // at.
        for (uint32_t s : w.slots) {
            bool left = false;
            for (uint32_t k : w.still) left |= k == s;
            EXPECT_EQ(r.pending(s), left ? 1u : 0u) << "slot " << s;
        }
    }
}

TEST(St183Checks, Attack) {
    // Pending slots come before buttons, in the order 2, 3, 4, and one run serves one slot. Action
    // 24 shuts out slot 4 but not slot 3. With no slot to serve, the held direction picks the
    // move: 0x0020, 0x00A0 and 0x0060 each have a branch, while 0x00C0 and 0x0090 match none and
    // give 0 even with a button. Pressed 5 is both buttons (1 + 4), and button 1 is tested first.
    check_calls(
        0x0609AE72, act::PRESSED,
        {
            {"slots 2 and 3: slot 2, facing 0", 16, {2, 3}, 0, 1, 1, st183::F_0609A0FE, 0x0609AEAA, 0, {3}},
            {"slot 3: facing 1", 24, {3}, 0, 0, 1, st183::F_0609A0FE, 0x0609AEC2, 1, {}},
            {"action 23: slot 4 still served", 23, {2, 4}, 0, 0, 1, st183::F_0609A130, 0x0609AEDC, 9, {2}},
            {"action 24: no slot 4, the buttons", 24, {4}, 0, 1, 1, game::F_0606AF70, 0x0609AF04, 9, {4}},
            {"no direction, button 2", 16, {}, 0, 4, 1, game::F_0606AF0C, 0x0609AF12, 9, {}},
            {"both buttons: button 1 wins", 16, {}, 0x0080, 5, 1, game::F_0606AFA2, 0x0609AF30, 9, {}},
            {"down exactly, button 2", 16, {}, 0x0020, 4, 1, game::F_0606AFD4, 0x0609AFB2, 9, {}},
            {"down and forward, button 1", 16, {}, 0x00A0, 1, 1, game::F_0606B058, 0x0609AFC6, 9, {}},
            {"down and back, button 2", 16, {}, 0x0060, 4, 1, game::F_0606AFD4, 0x0609AFD4, 9, {}},
            {"0x00C0 and a button: nothing", 16, {}, 0x00C0, 1, 0, 0, 0, 9, {}},
            {"0x0090 and a button: nothing", 16, {}, 0x0090, 4, 0, 0, 0, 9, {}},
            {"no button", 16, {}, 0, 0, 0, 0, 0, 9, {}},
        });
    // Button 2 with one horizontal direction: the swing, then its attack box.
    check_rig r;
    r.f.put16(A + act::HELD, 0x0040);
    r.f.put16(A + act::PRESSED, 4);
    EXPECT_EQ(r.run(0x0609AE72), 1u);
    // Exactly two calls, in this order: the swing's setter, then the box service. The assertion
    // also keeps the reads of calls[1] below within the list.
    ASSERT_EQ(r.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(st183::F_0609A16A));
    EXPECT_EQ(gt_hex(r.f.calls[1].addr), gt_hex(game::F_0606E0E0));
    // R5 points at the request block, which the check fills in guest memory before the call; the
    // stub leaves it there to be read back.
    EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
    EXPECT_EQ(gt_hex(r.f.calls[1].pr), "0609AF90");
    // The nine halfwords lie from byte 6 of the request, so box[8] is at byte 22. 0xFFD0 is -48 as
    // a signed halfword.
    const uint16_t box[] = {8, 0xFFD0, 0, 32, 8, 8, 32, 0, 0};
    EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), 184u);
    EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 5), 26u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(r.f.get16(game::BOX_REQUEST + 6 + 2 * i), box[i]) << i;
}

TEST(St183Checks, Airborne) {
    // Held 0x0002 is tested before the buttons and wins even with both pressed. After that button
    // 1 gives 178 with or without down, while button 2 gives 177 with down and 176 without. The
    // last row holds all four directions, but 0x1000 is neither button, so nothing starts.
    check_calls(
        0x0609AFE8, act::PRESSED,
        {
            {"0x0002 whatever the buttons", 25, {}, 0x0002, 5, 1, game::F_0606AED8, 0x0609AFFE, 9, {}},
            {"down, both buttons: 178", 25, {}, 0x0020, 5, 1, game::F_0606B100, 0x0609B026, 9, {}},
            {"down, button 2: 177", 25, {}, 0x0020, 4, 1, game::F_0606B0DE, 0x0609B038, 9, {}},
            {"button 1: 178", 25, {}, 0x0080, 1, 1, game::F_0606B100, 0x0609B06E, 9, {}},
            {"button 2: 176", 25, {}, 0, 4, 1, game::F_0606B0BC, 0x0609B080, 9, {}},
            {"nothing", 25, {}, 0x00F0, 0x1000, 0, 0, 0, 9, {}},
        });
}

// Kinds A and C: their own routines, return points and boxes under the same rules.
TEST(St183Checks, AttackKindsAC) {
    // Kind A serves slots 2, 3 and 4 in the same order as kind B. The action 24 row leaves slot 4
    // pending and falls through to the buttons, where 5 again counts as button 1.
    check_calls(
        0x0609D9A6, act::PRESSED,
        {
            {"A: slots 2 and 3", 16, {2, 3}, 0, 1, 1, st183::F_0609C0EE, 0x0609D9E0, 0, {3}},
            {"A: slot 3", 16, {3}, 0, 0, 1, st183::F_0609C0EE, 0x0609D9FA, 1, {}},
            {"A: slot 4 in action 23", 23, {2, 4}, 0, 0, 1, st183::F_0609C120, 0x0609DA34, 9, {2}},
            {"A: no direction, button 1", 24, {4}, 0, 5, 1, game::F_0606AF70, 0x0609DA5C, 9, {4}},
            {"A: down and back, button 1: 170", 16, {}, 0x0060, 1, 1, game::F_0606B058, 0x0609DB2C, 9, {}},
            {"A: down exactly, button 2", 16, {}, 0x0020, 4, 1, game::F_0606AFD4, 0x0609DAEC, 9, {}},
            {"A: 0x00C0: nothing", 16, {}, 0x00C0, 1, 0, 0, 0, 9, {}},
        });
    // Kind C tells down alone from down with a side: button 2 gives 168 for exactly 0x0020 but 169
    // for 0x00A0, and button 1 gives 170 for 0x0020 but 171 for 0x0060. A test of the down bit
    // alone would merge these rows.
    check_calls(
        0x0609FB34, act::PRESSED,
        {
            {"C: slot 2", 16, {2}, 0, 0, 1, st183::F_0609F5FE, 0x0609FB68, 0, {}},
            {"C: slot 4", 16, {4}, 0, 0, 1, st183::F_0609F634, 0x0609FBBA, 9, {}},
            {"C: forward, button 1", 16, {}, 0x0080, 1, 1, game::F_0606AFA2, 0x0609FC08, 9, {}},
            {"C: down exactly, button 1: 170", 16, {}, 0x0020, 1, 1, game::F_0606B058, 0x0609FC5E, 9, {}},
            {"C: down exactly, button 2: 168", 16, {}, 0x0020, 4, 1, st183::F_0609F758, 0x0609FC6A, 9, {}},
            {"C: down and back, button 1: 171", 16, {}, 0x0060, 1, 1, st183::F_0609F790, 0x0609FCA2, 9, {}},
            {"C: down and forward, button 2: 169",
             16,
             {},
             0x00A0,
             4,
             1,
             st183::F_0609F7C8,
             0x0609FCAE,
             9,
             {}},
            {"C: 0x0090: nothing", 16, {}, 0x0090, 4, 0, 0, 0, 9, {}},
        });
    // `swing` is the first call's address, but `ret` belongs to the second call, the box service.
    // `b5` is byte 5 of the request.
    struct box_row {
        uint32_t entry, swing, ret;
        uint8_t b5;
        uint16_t box[9];
    };
    // Read as signed halfwords, 0xFFD0 is -48, 0xFFC0 is -64 and 0xFFE2 is -30.
    const box_row boxes[] = {
        {0x0609D9A6, st183::F_0609C18E, 0x0609DACA, 28, {8, 0xFFD0, 0, 32, 16, 8, 2, 0xFFC0, 0}},
        {0x0609FB34, game::F_0606AF3E, 0x0609FC4A, 26, {8, 0xFFE2, 0, 32, 4, 8, 0, 0, 0}},
    };
    for (const box_row &w : boxes) {
        SCOPED_TRACE(gt_hex(w.entry));
        check_rig r;
        // 0x0080 held with button 2 (4) takes the branch that starts a swing and then asks for its
        // box, in both kinds.
        r.f.put16(A + act::HELD, 0x0080);
        r.f.put16(A + act::PRESSED, 4);
        EXPECT_EQ(r.run(w.entry), 1u);
        ASSERT_EQ(r.f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.swing));
        EXPECT_EQ(gt_hex(r.f.calls[1].pr), gt_hex(w.ret));
        EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 5), w.b5);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(r.f.get16(game::BOX_REQUEST + 6 + 2 * i), w.box[i]) << i;
    }
    // Kind A shares kind B's 0x0002 rule, and the first row shows that it needs no button.
    check_calls(0x0609DB4E, act::PRESSED,
                {
                    {"A air: 0x0002", 25, {}, 0x0002, 0, 1, game::F_0606AED8, 0x0609DB64, 9, {}},
                    {"A air: button 2", 25, {}, 0, 4, 1, game::F_0606B0BC, 0x0609DBC2, 9, {}},
                });
    // In kind C held 0x0002 alone starts nothing, and down changes button 1's move: F_0606B122
    // instead of F_0606B100.
    check_calls(0x0609FCC0, act::PRESSED,
                {
                    {"C air: no 0x0002 rule", 25, {}, 0x0002, 0, 0, 0, 0, 9, {}},
                    {"C air: down, button 1: 179", 25, {}, 0x0020, 1, 1, game::F_0606B122, 0x0609FCEA, 9, {}},
                    {"C air: button 1: 178", 25, {}, 0, 5, 1, game::F_0606B100, 0x0609FD0E, 9, {}},
                });
}

TEST(St183Checks, Sequences) {
    // Slot 1 needs no button. Slots 8, 10, 14 and 15 wait for a changed bit and stay pending until
    // one comes, so a run without a button returns 0 and loses no command. 0x0001 is tried before
    // 0x0004, and before 0x1000 too: 0x1001 on slot 14 gives the 0x0001 move. Slots 14 and 15
    // share their setters and differ in the facing written first, 0 or 1.
    check_calls(
        0x0609B092, act::CHANGED,
        {
            {"slot 1 without a button, first", 16, {1, 8}, 0, 0, 1, game::F_0606C55E, 0x0609B0B0, 9, {8}},
            {"slots 8 and 10, 0x0001: slot 8", 16, {8, 10}, 0, 1, 1, st183::F_0609A1E6, 0x0609B0D8, 9, {10}},
            {"slot 8, 0x0004", 16, {8}, 0, 4, 1, st183::F_0609A278, 0x0609B0E8, 9, {}},
            {"slot 8 without a button waits; slot 10", 16, {8, 10}, 0, 0, 0, 0, 0, 9, {8, 10}},
            {"slot 10, both: 0x0001", 16, {10}, 0, 5, 1, st183::F_0609A2C2, 0x0609B100, 9, {}},
            {"slot 10, 0x0004", 16, {10}, 0, 4, 1, st183::F_0609A2F6, 0x0609B110, 9, {}},
            {"slots 14 and 15, 0x0001: slot 14 facing 0",
             16,
             {14, 15},
             0,
             1,
             1,
             st183::F_0609A32A,
             0x0609B134,
             0,
             {15}},
            {"slot 14, 0x0004", 16, {14}, 0, 4, 1, st183::F_0609A358, 0x0609B164, 0, {}},
            {"slot 15, 0x0001: facing 1", 16, {15}, 0, 1, 1, st183::F_0609A32A, 0x0609B188, 1, {}},
            {"slot 15, 0x0004", 16, {15}, 0, 4, 1, st183::F_0609A358, 0x0609B19C, 1, {}},
            {"0x1000 with 0x0001 on slot 14: the throw",
             16,
             {14},
             0,
             0x1001,
             1,
             st183::F_0609A32A,
             0x0609B134,
             0,
             {}},
            {"0x1000 alone, slots 14 and 15: slot 14",
             16,
             {14, 15},
             0,
             0x1000,
             1,
             st183::F_0609A3BC,
             0x0609B1B8,
             0,
             {15}},
            {"0x1000 alone, slot 15", 16, {15}, 0, 0x1000, 1, st183::F_0609A3BC, 0x0609B1CE, 1, {}},
            {"0x1000, nothing pending", 16, {}, 0, 0x1000, 0, 0, 0, 9, {}},
        });
}

}  // namespace

namespace {

// The sequence checks of kinds A and C: the first pending slot of the list whose changed-pad bit holds.
TEST(St183Checks, SequencesKindsAC) {
    // Slots 1 and 11 act without a button; the others in this table need their bit. For slot 14,
    // 0x0005 holds both bits and the 0x0001 move wins, while 0x0100 is neither, so the slot stays
    // pending. Slot 9 is served ahead of slot 21, which keeps its 1.
    check_calls(
        0x0609DBD4, act::CHANGED,
        {
            {"A: slots 1 and 10: slot 1", 16, {1, 10}, 0, 0, 1, game::F_0606C55E, 0x0609DBF0, 9, {10}},
            {"A: slot 11: facing 1", 16, {11}, 0, 0, 1, st183::F_0609C370, 0x0609DC50, 1, {}},
            {"A: slot 14 with 0x0005: action 218", 16, {14}, 0, 5, 1, st183::F_0609C2A4, 0x0609DC9C, 0, {}},
            {"A: slot 14 with 0x0004: action 219", 16, {14}, 0, 4, 1, st183::F_0609C2DC, 0x0609DD1A, 0, {}},
            {"A: slot 14 with no bit waits", 16, {14}, 0, 0x0100, 0, 0, 0, 9, {14}},
            {"A: slot 8 with 0x0001", 16, {8}, 0, 1, 1, st183::F_0609C210, 0x0609DCC8, 9, {}},
            {"A: slot 8 with 0x0004", 16, {8}, 0, 4, 1, st183::F_0609C25A, 0x0609DDA0, 9, {}},
            {"A: slot 8 with 0x1000", 16, {8}, 0, 0x1000, 1, st183::F_0609C422, 0x0609DDD0, 9, {}},
            {"A: slot 9 with 0x1000", 16, {9, 21}, 0, 0x1000, 1, st183::F_0609C3E8, 0x0609DDBC, 9, {21}},
            {"A: slot 21 with 0x0004", 16, {21}, 0, 4, 1, st183::F_0609C3A6, 0x0609DD02, 1, {}},
            {"A: slot 13 with 0x0004", 16, {13}, 0, 4, 1, st183::F_0609C314, 0x0609DD8C, 1, {}},
        });
    // A second check of kind A that reaches the same setters from other slots with the other
    // facing: slot 10 with facing 0 where the first check has slot 11 with facing 1, and slot 15
    // with facing 1 where it has slot 14 with facing 0. Slot 8 belongs to the first check, so here
    // it must stay pending.
    check_calls(0x0609DDE6, act::CHANGED,
                {
                    {"A bit 4: slot 10", 16, {10}, 0, 0, 1, st183::F_0609C370, 0x0609DE06, 0, {}},
                    {"A bit 4: slot 15 with 0x0001", 16, {15}, 0, 1, 1, st183::F_0609C2A4, 0x0609DE9E, 1, {}},
                    {"A bit 4: slot 15 with 0x0004", 16, {15}, 0, 4, 1, st183::F_0609C2DC, 0x0609DED4, 1, {}},
                    {"A bit 4: slot 8 is not its own", 16, {8}, 0, 1, 0, 0, 0, 9, {8}},
                });
    // Neither slot needs a button, and both lead to F_0609F806: slot 8 with facing 0, slot 9 with
    // facing 1. Slot 8 goes first and leaves slot 9 for a later run.
    check_calls(0x0609FD32, act::CHANGED,
                {
                    {"C: slot 8", 16, {8, 9}, 0, 0, 1, st183::F_0609F806, 0x0609FD4C, 0, {9}},
                    {"C: slot 9 without a bit", 16, {9}, 0, 0, 1, st183::F_0609F806, 0x0609FD66, 1, {}},
                    {"C: none", 16, {10}, 0, 0, 0, 0, 0, 9, {10}},
                });
}

}  // namespace

namespace {

// Fighter kind D's checks.
TEST(St183Checks, KindD) {
    check_calls(0x0609EF84, act::CHANGED,
                {
                    {"D: slot 1", 16, {1}, 0, 0, 1, game::F_0606C55E, 0x0609EF98, 9, {}},
                    {"D: nothing", 16, {}, 0, 0, 0, 0, 0, 9, {}},
                });
    // Three branches lead to F_0606AF70, so the return addresses carry the test: 0x0609EE7A and
    // 0x0609EE86 for buttons 1 and 2 without a direction, 0x0609EEBC for button 1 with down. Held
    // 0x0030 still gives button 2's move, while 0x0090 gives none.
    check_calls(
        0x0609EE26, act::PRESSED,
        {
            {"D: slot 4", 16, {4}, 0, 1, 1, st183::F_0609E7B6, 0x0609EE52, 9, {}},
            {"D: slot 4 in action 24: the buttons", 24, {4}, 0, 5, 1, game::F_0606AF70, 0x0609EE7A, 9, {4}},
            {"D: button 2, no direction", 16, {}, 0, 4, 1, game::F_0606AF70, 0x0609EE86, 9, {}},
            {"D: back, button 2", 16, {}, 0x0040, 4, 1, st183::F_0609E7E8, 0x0609EEAA, 9, {}},
            {"D: down exactly, button 1", 16, {}, 0x0020, 1, 1, game::F_0606AF70, 0x0609EEBC, 9, {}},
            {"D: down and up, button 2", 16, {}, 0x0030, 4, 1, st183::F_0609E7E8, 0x0609EF00, 9, {}},
            {"D: 0x0090: nothing", 16, {}, 0x0090, 1, 0, 0, 0, 9, {}},
            {"D: no button", 16, {}, 0x0080, 0x1000, 0, 0, 0, 9, {}},
        });
    // The button alone decides the move here, 178 for button 1 and 177 for button 2, but down
    // takes a separate path to the same setter, which shows only in the return address.
    check_calls(0x0609EF12, act::PRESSED,
                {
                    {"D: both: 178", 25, {}, 0x0020, 5, 1, game::F_0606B100, 0x0609EF3C, 9, {}},
                    {"D: button 1: 178", 25, {}, 0, 1, 1, game::F_0606B100, 0x0609EF60, 9, {}},
                    {"D: down, button 2: 177 through the tail",
                     25,
                     {},
                     0x0020,
                     4,
                     1,
                     game::F_0606B0DE,
                     0x0609EF4E,
                     9,
                     {}},
                    {"D: button 2: 177", 25, {}, 0, 4, 1, game::F_0606B0DE, 0x0609EF72, 9, {}},
                    {"D: none", 25, {}, 0x0020, 0, 0, 0, 0, 9, {}},
                });
    // Slot 1 at 2 is no request.
    check_rig r;
    // Slot 1's state byte, at COMMANDS + 6. The check must compare it with 1, not with nonzero, so
    // 2 starts nothing and is left as it was.
    r.f.put8(A + act::COMMANDS + 4 + 2, 2);
    EXPECT_EQ(r.run(0x0609EF84), 0u);
    EXPECT_EQ(r.pending(1), 2u);
}

// Kind A's checks: the shared cases at this stage's own addresses.
TEST(St183Checks, KindAShared) {
    fighter_checks::attack_cases(&st183_module, 0);
    fighter_checks::air_cases(&st183_module, 0);
    fighter_checks::command_cases(&st183_module, 0);
}

// 0609DD10: the first check's slot-14 move of 0x0004 entered by a jump inside its frame (three longwords,
// R14 the actor, R13 = 0, R12 = 1): facing 0, action 219 at its return point, slot 14 served, R0 = 1,
// the frame popped.
TEST(St183Checks, SequenceSlot14Entry) {
    // Built without check_rig because the entry lies in the middle of the routine: the registers
    // and stack frame that the skipped head would have set up are supplied by hand.
    guest_fixture f(&st183_module);
    constexpr uint32_t A = 0x060C1000u;
    f.fill(A, A + 440, 0);
    // Starts at 1 so that the 0 written by the move is visible.
    f.put8(A + act::FACING, 1);
    f.put8(A + act::COMMANDS + 4 * 14 + 2, 1);
    // Slot 8 is pending as well, and must still be pending at the end.
    f.put8(A + act::COMMANDS + 4 * 8 + 2, 1);
    f.stub(st183::F_0609C2DC);
    // Taken before the frame is pushed, so the last line can prove that all seven longwords were
    // removed.
    const uint32_t sp = f.c.r[15];
    // The stack grows downwards, so the order is that of the routine's head: R14, R13, R12 and PR,
    // then the three local longwords, with 3 at the lowest address. Distinct values show which
    // register each one is popped into.
    for (uint32_t v : {0xC0DE000Eu, 0xC0DE000Du, 0xC0DE000Cu, 0x0C0FFEE0u, 1u, 2u, 3u}) f.push_arg(v);
    // Set after the pushes, so the live registers differ from the saved values and the epilogue
    // has to restore them.
    f.c.r[14] = A, f.c.r[13] = 0, f.c.r[12] = 1, f.c.r[4] = 1, f.c.r[6] = 1, f.c.r[7] = 0;
    // run_raw gives the address at which control leaves the routine, which must be the PR pushed
    // above.
    const uint32_t next = f.run_raw(0x0609DD10);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(st183::F_0609C2DC));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    // The same return point as in the table row for slot 14 with 0x0004, so the jump joins the
    // ordinary path before its call.
    EXPECT_EQ(gt_hex(f.calls[0].pr), "0609DD1A");
    EXPECT_EQ(f.get8(A + act::FACING), 0u);
    EXPECT_EQ(f.get8(A + act::COMMANDS + 4 * 14 + 2), 0u);
    EXPECT_EQ(f.get8(A + act::COMMANDS + 4 * 8 + 2), 1u) << "only slot 14 served";
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(gt_hex(next), "0C0FFEE0");
    EXPECT_EQ(gt_hex(f.c.r[14]), "C0DE000E");
    EXPECT_EQ(gt_hex(f.c.r[12]), "C0DE000C");
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
}

}  // namespace
