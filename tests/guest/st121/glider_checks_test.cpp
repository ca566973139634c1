// The glider's controls: the ground, air and special checks (the slots they consume, the facing, the
// attack box), the check routine's order, the motion routine, the reaction step and the recognisers.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st121/st121.h"
#include "runtime_stubs.h"

namespace {

// Work RAM address given to the glider's actor record in this file; the checks reach its fields as
// offsets from here.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t REQ = game::BOX_REQUEST;

// Every test row builds its own rig, so slot bytes, recorded calls and scripted results cannot
// leak from one row to the next. The routine under test runs for real while the routines it calls
// are stubs that record address and registers.
struct rig {
    guest_fixture f{&st121_module};
    // Return values the stubbed checks hand out in call order, whichever check asks. Once the list
    // is used up they return 0, so {1} means the first check called succeeds and the later ones
    // fail.
    std::vector<uint32_t> results;
    size_t result_at = 0;
    rig() {
        // A zeroed actor lets a row set just the fields it is about. The request block gets 0x77
        // instead, so a halfword expected to be 0 must really have been written.
        f.fill(A, A + 440, 0);
        f.fill(REQ, REQ + 24, 0x77);
        for (uint32_t a :
             {game::F_0606AF70,  game::F_0606AF0C,  game::F_0606AFA2,  game::F_0606AF3E,  game::F_0606E0E0,
              game::F_0606B058,  game::F_0606AFD4,  game::F_0606AED8,  game::F_0606B100,  game::F_0606B0DE,
              game::F_0606B0BC,  game::F_0606C55E,  game::F_0606CE6E,  game::F_0606925C,  game::F_0606943C,
              game::F_0606B144,  game::F_06069540,  st121::F_0609C7E2, st121::F_0609C814, st121::F_0609C846,
              st121::F_0609C87A, st121::F_0609C8C0, st121::F_0609C944, st121::F_0609C976, st121::F_0609C9A8,
              st121::F_0609C9D4, st121::F_0609CA0A, st121::F_0609CB18, st121::F_0609CBFC, st121::F_0609CCE4})
            f.stub(a);
    }
    // Kept out of the constructor because the other tests run some of these same checks for real;
    // only the test of the check routine replaces them.
    void stub_checks() {
        // The callback holds this rig's address, so the rig has to stay where it was built while
        // the stubs can still be called.
        for (uint32_t a : {st121::F_0609D022, st121::F_0609D400, st121::F_0609D1E2, st121::F_0609D37A})
            f.stub(a, [this](sh2_ctx &c) { c.r[0] = result_at < results.size() ? results[result_at++] : 0; });
    }
    // Reduces the record to addresses in call order, so one vector comparison catches a missing
    // call, an extra call and a wrong order.
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
    // The actor goes in through R4 and the answer comes back in R0; where a check's answer is
    // compared, 1 means it acted and 0 that it did not.
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        return f.c.r[0];
    }
};

TEST(St121GliderChecks, GroundAndAir) {
    struct row {
        const char *name;
        uint32_t entry;
        // The bytes s2, s3 and s4 are the completed flags of slots 2, 3 and 4, written below at
        // +298, +302 and +306, that is 290 + 4 * slot.
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint32_t result;
        uint8_t facing_after, s2_after, s3_after, s4_after;
    } rows[] = {
        {"slot 2: the run toward +X",
         st121::F_0609D1E2,
         16,
         1,
         1,
         1,
         0,
         0,
         {st121::F_0609C7E2},
         1,
         0,
         0,
         1,
         1},
        {"slot 3: the run toward -X",
         st121::F_0609D1E2,
         16,
         0,
         1,
         0,
         0,
         0,
         {st121::F_0609C7E2},
         1,
         1,
         0,
         0,
         0},
        {"running: the step back taken",
         st121::F_0609D1E2,
         23,
         1,
         0,
         1,
         0,
         0,
         {st121::F_0609C814},
         1,
         9,
         1,
         0,
         0},
        {"stepping back: the step back ignored",
         st121::F_0609D1E2,
         24,
         0,
         0,
         1,
         0,
         0x01,
         {game::F_0606AF70},
         1,
         9,
         0,
         0,
         1},
        {"forward 0x01: 163", st121::F_0609D1E2, 16, 0, 0, 0, 0x40, 0x05, {game::F_0606AFA2}, 1, 9, 0, 0, 0},
        {"0x60 0x04: the crouch attack 168",
         st121::F_0609D1E2,
         16,
         0,
         0,
         0,
         0x60,
         0x04,
         {game::F_0606AFD4},
         1,
         9,
         0,
         0,
         0},
        {"crouch 0x01: 170", st121::F_0609D1E2, 16, 0, 0, 0, 0x20, 0x01, {game::F_0606B058}, 1, 9, 0, 0, 0},
        {"none", st121::F_0609D1E2, 16, 0, 0, 0, 0x90, 0x05, {}, 0, 9, 0, 0, 0},
        {"air with the guard: 60",
         st121::F_0609D37A,
         0,
         0,
         0,
         0,
         0x02,
         0x01,
         {game::F_0606AED8},
         1,
         9,
         0,
         0,
         0},
        {"air 0x01: 178", st121::F_0609D37A, 0, 0, 0, 0, 0x20, 0x05, {game::F_0606B100}, 1, 9, 0, 0, 0},
        {"air low 0x04: 177", st121::F_0609D37A, 0, 0, 0, 0, 0x20, 0x04, {game::F_0606B0DE}, 1, 9, 0, 0, 0},
        {"air 0x04: 176", st121::F_0609D37A, 0, 0, 0, 0, 0, 0x04, {game::F_0606B0BC}, 1, 9, 0, 0, 0},
        {"air nothing", st121::F_0609D37A, 0, 0, 0, 0, 0x80, 0, {}, 0, 9, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(A + act::ACTION, w.action);
        // Facing 9 is a marker: the run toward +X must leave 0 and toward -X must leave 1, so a 9
        // afterwards proves the check did not touch it. It also counts as facing the other way
        // from 0, which makes held 0x40 the forward direction in these rows.
        r.f.put8(A + act::FACING, 9);
        r.f.put8(A + 298, w.s2), r.f.put8(A + 302, w.s3), r.f.put8(A + 306, w.s4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        EXPECT_EQ(r.run(w.entry), w.result);
        EXPECT_EQ(r.calls(), w.calls);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        // A taken command clears its own slot only. In the first row slots 2, 3 and 4 all start at
        // 1, and just slot 2 drops to 0.
        EXPECT_EQ(r.f.get8(A + 298), w.s2_after);
        EXPECT_EQ(r.f.get8(A + 302), w.s3_after);
        EXPECT_EQ(r.f.get8(A + 306), w.s4_after);
    }
    {
        SCOPED_TRACE("forward 0x04: 161 and its attack box");
        rig r;
        // Facing is still 0 from the rig's fill, so forward is 0x80 here, against 0x40 in the rows
        // with facing 9.
        r.f.put16(A + act::HELD, 0x80);
        r.f.put16(A + act::PRESSED, 0x04);
        EXPECT_EQ(r.run(st121::F_0609D1E2), 1u);
        EXPECT_EQ(r.calls(), (std::vector<uint32_t>{game::F_0606AF3E, game::F_0606E0E0}));
        // The second call must receive the request block in R5, and by then the block has to be
        // filled in, as the next checks read it back.
        EXPECT_EQ(r.f.calls[1].r[5], REQ);
        EXPECT_EQ(r.f.get8(REQ + 4), 184u);
        // Nine halfwords from +6 to +22, which end the 24-byte block. 0xFFF8 is -8 as a signed
        // halfword, and the zeros at +10, +20 and +22 must have replaced the 0x7777 of the fill.
        const uint16_t want[] = {8, 0xFFF8, 0, 24, 8, 8, 32, 0, 0};
        for (int k = 0; k < 9; ++k) EXPECT_EQ(r.f.get16(REQ + 6 + 2 * k), want[k]) << "+" << 6 + 2 * k;
    }
}

// The ground attack check entered inside: at 0609D1E8 R14 is the glider and R14, R13 are on the stack
// (R12 and PR follow); at 0609D2FA the registers carry the nibble, the held word and the buttons, which
// win over the actor's words.
TEST(St121GliderChecks, GroundCheckInside) {
    {
        SCOPED_TRACE("0609D1E8: slot 2 consumed through R14");
        rig r;
        r.f.put8(A + 298, 1);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[14] = A;
        // A zero in R4 makes sure the code from this entry on reaches the actor through R14 alone.
        r.f.c.r[4] = 0;
        // The stack grows downward and R14 was pushed first, so its word lies at +4 and R13's at
        // +0. Swapping them would swap the two registers on return.
        r.f.c.r[15] -= 8;
        r.f.put32(r.f.c.r[15] + 4, 0x14141414u);
        r.f.put32(r.f.c.r[15], 0x13131313u);
        r.f.run_raw(0x0609D1E8);
        EXPECT_EQ(r.f.c.r[0], 1u);
        EXPECT_EQ(r.calls(), std::vector<uint32_t>{st121::F_0609C7E2});
        EXPECT_EQ(r.f.get8(A + 298), 0u);
        EXPECT_EQ(r.f.c.r[14], 0x14141414u);
        EXPECT_EQ(r.f.c.r[13], 0x13131313u);
        // The code also pushes R12 and PR itself after this entry, so a balanced return has to
        // release those two words and the two placed by hand.
        EXPECT_EQ(r.f.c.r[15], sp);
    }
    struct row {
        const char *name;
        // These go into R12, R6, R5 and R4 in that order: p1 carries button 0x01 and p4 button
        // 0x04, each 0 when not pressed.
        uint32_t nibble, held, p1, p4;
        std::vector<uint32_t> calls;
        uint32_t result;
    } rows[] = {
        {"the crouch nibble, button 0x04: 168", 0x20, 0x20, 0, 4, {game::F_0606AFD4}, 1},
        {"a crouch diagonal in R6, button 0x01: 170", 0xA0, 0xA0, 1, 4, {game::F_0606B058}, 1},
        {"no crouch in R6: nothing", 0x80, 0x80, 1, 4, {}, 0},
        {"the crouch nibble without buttons: nothing", 0x20, 0x20, 0, 0, {}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put16(A + act::HELD, 0x20);  // the registers, not the word, decide
        // With 0x05 in the word, the last row would attack if the code read it. R5 and R4 are both
        // 0 there, so no call may follow.
        r.f.put16(A + act::PRESSED, 0x05);
        // Room for the four pushed words. Their contents are not set, because these rows compare
        // the result and the calls but not the restored registers.
        r.f.c.r[15] -= 16;
        r.f.c.r[14] = A;
        r.f.c.r[12] = w.nibble, r.f.c.r[6] = w.held, r.f.c.r[5] = w.p1, r.f.c.r[4] = w.p4;
        r.f.run_raw(0x0609D2FA);
        EXPECT_EQ(r.f.c.r[0], w.result);
        EXPECT_EQ(r.calls(), w.calls);
    }
}

TEST(St121GliderChecks, SpecialCommands) {
    struct row {
        const char *name;
        uint16_t changed;
        // Pairs of actor offset and value, with slot n at 290 + 4 * n: 294 is slot 1, 322 slot 8
        // and 350 slot 15. Several are set at once to show which one wins.
        std::vector<std::pair<uint32_t, uint8_t>> done;  // completed bytes set
        uint32_t setter;                                 // 0: none
        // The offset of the one byte the command must use up, or 0 when nothing is consumed.
        uint32_t result, cleared;
        uint8_t facing_after;
    } rows[] = {
        {"slot 1: action 46", 0, {{294, 1}, {322, 1}}, game::F_0606C55E, 1, 294, 9},
        {"0x01 slot 8: the low leap toward +X", 0x01, {{322, 1}, {326, 1}}, st121::F_0609C87A, 1, 322, 0},
        {"0x01 slot 13: the short glide toward -X", 0x01, {{342, 1}}, st121::F_0609C944, 1, 342, 1},
        {"0x04 slot 15 first: action 220 toward -X",
         0x04,
         {{350, 1}, {322, 1}},
         st121::F_0609C9A8,
         1,
         350,
         1},
        {"0x04 slot 9: the high leap toward -X", 0x04, {{326, 1}}, st121::F_0609C8C0, 1, 326, 1},
        {"0x04 slot 12: the long glide toward +X", 0x04, {{338, 1}}, st121::F_0609C976, 1, 338, 0},
        {"0x01 with slot 14: nothing, it stays", 0x01, {{346, 1}}, 0, 0, 0, 9},
        {"0x1000 with slot 10: the special", 0x1000, {{330, 1}}, st121::F_0609C9D4, 1, 330, 9},
        {"0x1000 without slot 10", 0x1000, {{322, 1}}, 0, 0, 0, 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(A + act::FACING, 9);
        r.f.put16(A + act::CHANGED, w.changed);
        for (auto [off, v] : w.done) r.f.put8(A + off, v);
        EXPECT_EQ(r.run(st121::F_0609D400), w.result);
        EXPECT_EQ(r.calls(), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        // Losing slots keep their value. With 0x04 and slots 15 and 8 complete, +350 goes to 0
        // while +322 stays 1. A cleared value of 0 matches no offset, so every listed byte must
        // survive.
        for (auto [off, v] : w.done) EXPECT_EQ(r.f.get8(A + off), off == w.cleared ? 0u : v) << "+" << off;
    }
}

TEST(St121GliderChecks, CheckMotionReactionRecognisers) {
    const uint32_t MOVES = st121::F_0609D022, SPECIAL = st121::F_0609D400, GROUND = st121::F_0609D1E2,
                   AIR = st121::F_0609D37A;
    struct crow {
        const char *name;
        uint8_t reaction, flags;
        // In the second row the 1 goes to the moves check and the other three still run, so its
        // success does not end the routine. A 1 from the special or the ground check does.
        std::vector<uint32_t> results, calls;
    } crows[] = {
        {"a reaction pending", 2, 0x0F, {}, {}},
        {"all in order", 0, 0x1F, {1}, {MOVES, SPECIAL, GROUND, AIR}},
        {"a used command ends it", 0, 0x0E, {1}, {SPECIAL}},
        {"a ground attack ends it", 0, 0x0A, {1}, {GROUND}},
    };
    for (const crow &w : crows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.stub_checks();
        r.results = w.results;
        r.f.put8(A + act::REACTION, w.reaction);
        // Bit 0x04 admits the special check: flags 0x0E begin with it, while 0x0A, the same
        // without that bit, begin with the ground check.
        r.f.put8(A + act::CHECKS, w.flags);
        r.run(st121::F_0609D5B0);
        EXPECT_EQ(r.calls(), w.calls);
    }
    struct mrow {
        // A nonzero rerun asks the motion routine to go through the check routine once more after
        // the motion, as the row for mode 29 expects.
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
    } mrows[] = {
        {26, 0, {st121::F_0609CA0A}}, {27, 0, {st121::F_0609CB18}},
        {28, 0, {st121::F_0609CBFC}}, {29, 1, {st121::F_0609CCE4, st121::F_0609D5B0}},
        {19, 0, {game::F_0606943C}},
    };
    for (const mrow &w : mrows) {
        SCOPED_TRACE("motion mode " + std::to_string(w.mode));
        rig r;
        // The previous block ran this routine for real; here it is stubbed so that the rerun
        // appears as a single call.
        r.f.stub(st121::F_0609D5B0);
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        r.run(st121::F_0609D61E);
        EXPECT_EQ(r.calls(), w.calls);
        // The request must be used up: mode 29 starts with 1 and has to end with 0, or the checks
        // would be repeated on the next pass too.
        EXPECT_EQ(r.f.get8(A + act::RERUN), 0u);
    }
    struct rrow {
        const char *name;
        uint8_t reaction, action;
        uint32_t ax;
        std::vector<uint32_t> calls;
    } rrows[] = {
        {"the escape from 98", 0, 98, 0xFFFF0000u, {game::F_0606B144, game::F_06069540}},
        {"reaction 184 is the glider's own", 184, 98, 0, {st121::F_0609C846}},
    };
    for (const rrow &w : rrows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::ACTION, w.action);
        // 0xFFFF0000 is negative as a signed word; the escape row needs it along with action 98
        // and the button below.
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, 0x04);
        r.run(st121::F_0609D67C);
        EXPECT_EQ(r.calls(), w.calls);
        // A subroutine call on the SH-2 overwrites PR. Finding the run's own return address there
        // means the last routine is entered by a jump and returns straight to the caller of the
        // reaction step.
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
    }
    {
        SCOPED_TRACE("the recognisers: the standard slots, then seven tables");
        rig r;
        r.run(st121::F_0609CFD4);
        const auto t = st121_calls_to(r.f, game::F_0606925C);
        // An assertion that stops the test, because the lines below index the list up to 6.
        ASSERT_EQ(t.size(), 7u);
        // Each call carries its slot number in R6; slot 11 is not among them. R5 holds the table
        // address, compared for the first and last call.
        const uint32_t slots[] = {8, 9, 10, 12, 13, 14, 15};
        for (int k = 0; k < 7; ++k) EXPECT_EQ(t[k].r[6], slots[k]);
        EXPECT_EQ(gt_hex(t[0].r[5]), "06092CBC");
        EXPECT_EQ(gt_hex(t[6].r[5]), "06092D2E");
    }
}

}  // namespace
