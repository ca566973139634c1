// The fighter kind's controls: the ground attack check (and its attack box), the air and special
// checks, the check routine's order, the motion routine and the reaction step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st121/st121.h"
#include "runtime_stubs.h"

namespace {

// Runs the fighter's check, motion and reaction routines with the services they call stubbed, and
// compares which routines were entered, in what order, with what registers and what was left in
// memory. Each case builds a fresh rig, seeds the actor block at A, enters a routine through run()
// and then reads the recorded calls, R0 and the touched fields. The attack box request at REQ is
// the second shared block, filled beforehand so that a store into it shows. Seeding has to come
// after the rig is built, because its constructor fills both blocks.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t REQ = game::BOX_REQUEST;

// The check stubs keep a pointer to this rig, so a rig must stay where it was built while its
// fixture can still run; the tests declare one per case and do not copy it.
struct rig {
    guest_fixture f{&st121_module};
    // Scripted R0 values, handed out in call order by the check stubs; once they run out, a stub
    // returns 0.
    std::vector<uint32_t> results;
    size_t result_at = 0;
    rig() {
        f.fill(A, A + 440, 0);
        // The filler differs from the zeroed actor block: an unwritten longword of the request
        // reads 77777777 and an unwritten halfword 7777.
        f.fill(REQ, REQ + 24, 0x77);
        // The four check routines are absent from this list, so they run for real until
        // stub_checks() replaces them. A routine newly called by the tested code needs an entry
        // here to be recorded.
        for (uint32_t a :
             {game::F_0606AF70, game::F_0606E0E0, game::F_0606B058, game::F_0606AF0C, game::F_0606AED8,
              game::F_0606B100, game::F_0606CE6E, game::F_0606925C, game::F_0606943C, game::F_0606B144,
              game::F_06069540, st121::F_06099942, st121::F_06099974, st121::F_06099996, st121::F_0609990E,
              st121::F_060999D8, st121::F_06099CF4, st121::F_0609A282, st121::F_0609A38C})
            f.stub(a);
    }
    // Cuts the check routine off from its four checks, so that their order and the effect of their
    // results can be tested alone. The script is read when a stub is called, so results may be
    // assigned after this.
    void stub_checks() {
        for (uint32_t a : {st121::F_0609A9B2, st121::F_0609AD16, st121::F_0609AB4E, st121::F_0609AC6A})
            f.stub(a, [this](sh2_ctx &c) { c.r[0] = result_at < results.size() ? results[result_at++] : 0; });
    }
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
    uint32_t run(uint32_t entry) {
        // R4 carries the actor into the tested routines; R0 is read back as the result, which
        // matters just for the entries that return one.
        f.c.r[4] = A;
        f.run(entry);
        return f.c.r[0];
    }
};

TEST(St121FighterChecks, GroundAirAndSpecial) {
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t held, pressed, changed;
        uint8_t s16, s17;
        std::vector<uint32_t> calls;
        uint32_t result;
        // The three bytes expected after the run; a 9 in the facing means that the routine did not
        // write it.
        uint8_t facing_after, s16_after, s17_after;
    } rows[] = {
        {"forward 0x01: 162", st121::F_0609AB4E, 0x80, 0x05, 0, 0, 0, {game::F_0606AF70}, 1, 9, 0, 0},
        {"crouch 0x04: 160", st121::F_0609AB4E, 0x20, 0x04, 0, 0, 0, {game::F_0606AF0C}, 1, 9, 0, 0},
        {"crouch 0x01: 170", st121::F_0609AB4E, 0x20, 0x01, 0, 0, 0, {game::F_0606B058}, 1, 9, 0, 0},
        {"no direction 0x04: 160", st121::F_0609AB4E, 0, 0x04, 0, 0, 0, {game::F_0606AF0C}, 1, 9, 0, 0},
        {"a low diagonal 0x04: 161 without the box",
         st121::F_0609AB4E,
         0xA0,
         0x04,
         0,
         0,
         0,
         {st121::F_06099942},
         1,
         9,
         0,
         0},
        {"a low diagonal 0x01: 170", st121::F_0609AB4E, 0x60, 0x01, 0, 0, 0, {game::F_0606B058}, 1, 9, 0, 0},
        {"nothing pressed", st121::F_0609AB4E, 0x80, 0, 0, 0, 0, {}, 0, 9, 0, 0},
        {"air with the guard: 60", st121::F_0609AC6A, 0x02, 0x05, 0, 0, 0, {game::F_0606AED8}, 1, 9, 0, 0},
        {"air 0x01: 178", st121::F_0609AC6A, 0, 0x05, 0, 0, 0, {game::F_0606B100}, 1, 9, 0, 0},
        {"air 0x04: 176", st121::F_0609AC6A, 0, 0x04, 0, 0, 0, {st121::F_06099974}, 1, 9, 0, 0},
        {"air nothing", st121::F_0609AC6A, 0x20, 0, 0, 0, 0, {}, 0, 9, 0, 0},
        {"slot 16 without the special button: nothing",
         st121::F_0609AD16,
         0,
         0,
         0x0800,
         1,
         1,
         {},
         0,
         9,
         1,
         1},
        {"slot 16 first: the beam toward +X",
         st121::F_0609AD16,
         0,
         0,
         0x1000,
         1,
         1,
         {st121::F_06099996},
         1,
         0,
         0,
         1},
        {"slot 17: the beam toward -X",
         st121::F_0609AD16,
         0,
         0,
         0x1000,
         0,
         1,
         {st121::F_06099996},
         1,
         1,
         0,
         0},
        {"the button without a command", st121::F_0609AD16, 0, 0, 0x1000, 0, 0, {}, 0, 9, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        // 9 is neither of the two facings the beam rows store (0 toward +X, 1 toward -X), so a
        // facing left alone cannot be mistaken for one that was set.
        r.f.put8(A + act::FACING, 9);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::CHANGED, w.changed);
        // The bytes at +354 and +358 are the flags of slots 16 and 17. With both set, slot 16
        // wins: its flag drops to 0, the facing becomes 0 and slot 17's flag stays 1 for a later
        // check. Without 0x1000 in CHANGED both flags are kept.
        r.f.put8(A + 354, w.s16), r.f.put8(A + 358, w.s17);
        EXPECT_EQ(r.run(w.entry), w.result);
        EXPECT_EQ(r.calls(), w.calls);
        // The actor must still be in R4 at the calls these rows record, as the setters take it
        // from there.
        for (auto &k : r.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(r.f.get8(A + 354), w.s16_after);
        EXPECT_EQ(r.f.get8(A + 358), w.s17_after);
        // Held 0xA0 with 0x04 pressed reaches the same setter as plain forward 0x80, yet must
        // leave the request as filled; the forward case has its own block below.
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 4)), "77777777") << "no attack box";
    }
    {
        SCOPED_TRACE("forward 0x04: 161 and its attack box");
        rig r;
        r.f.put16(A + act::HELD, 0x80);
        r.f.put16(A + act::PRESSED, 0x04);
        EXPECT_EQ(r.run(st121::F_0609AB4E), 1u);
        // The setter runs first and the box service second, so the request is handed over when the
        // action has already been set.
        EXPECT_EQ(r.calls(), (std::vector<uint32_t>{st121::F_06099942, game::F_0606E0E0}));
        EXPECT_EQ(r.f.calls[1].r[4], A);
        EXPECT_EQ(r.f.calls[1].r[5], REQ);
        EXPECT_EQ(r.f.get8(REQ + 4), 0xB8u);
        EXPECT_EQ(r.f.get8(REQ + 5), 26u);
        // Nine halfwords from +6 to +22. The second, at +8, is 0xFFE0, which is -32 as a signed
        // halfword.
        const uint16_t want[] = {8, 0xFFE0, 0, 32, 8, 8, 32, 0, 0};
        for (int k = 0; k < 9; ++k) EXPECT_EQ(r.f.get16(REQ + 6 + 2 * k), want[k]) << "+" << 6 + 2 * k;
    }
}

// The ground check's box request entered past its words +4 to +12: the words +14 to +22 from R0, R12
// and R6, the box service from R3, R0 = 1, and the frame R14, R12, PR popped.
TEST(St121FighterChecks, BoxRequestPastItsFirstWords) {
    rig r;
    // Pushed in the order R14, R12, PR, so PR lies on top and is popped first. Another order would
    // put the saved values into the wrong registers.
    r.f.push_arg(0xC0DE000Eu);
    r.f.push_arg(0xC0DE000Cu);
    r.f.push_arg(0x0C0FFEE0u);
    sh2_ctx &c = r.f.c;
    // R4 holds the request and R14 the actor here; the code after the entry has to swap them into
    // R5 and R4 for the service, as the recorded call shows.
    c.r[14] = A, c.r[4] = REQ, c.r[0] = 5, c.r[6] = 1, c.r[12] = 40, c.r[3] = game::F_0606E0E0;
    // Ending at the pushed PR value proves that the return address came from the stack and not
    // from a register left by the set-up.
    EXPECT_EQ(gt_hex(r.f.run_raw(0x0609AC00)), "0C0FFEE0");
    EXPECT_EQ(c.r[0], 1u);
    EXPECT_EQ(gt_hex(c.r[14]), "C0DE000E");
    EXPECT_EQ(gt_hex(c.r[12]), "C0DE000C");
    EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(r.calls(), std::vector<uint32_t>{game::F_0606E0E0});
    EXPECT_EQ(r.f.calls[0].r[4], A);
    EXPECT_EQ(r.f.calls[0].r[5], REQ);
    // +12 is stored before the entry point, so it must keep the filler.
    EXPECT_EQ(r.f.get16(REQ + 12), 0x7777u);
    // R0 = 5 fills +14 and +16, R12 = 40 fills +18, and R6 = 1 fills +20 and +22.
    const uint16_t want[] = {5, 5, 40, 1, 1};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(r.f.get16(REQ + 14 + 2 * k), want[k]) << "+" << 14 + 2 * k;
}

TEST(St121FighterChecks, CheckMotionAndReaction) {
    // Listed in the order in which the check routine tries them.
    const uint32_t MOVES = st121::F_0609A9B2, SPECIAL = st121::F_0609AD16, GROUND = st121::F_0609AB4E,
                   AIR = st121::F_0609AC6A;
    struct crow {
        const char *name;
        // The low four bits of flags select the checks; 0x0A leaves out both the moves and the
        // special check, so the ground check is the first call.
        uint8_t reaction, flags;
        // In the second row the moves check returns 1 and the other three still run, whereas a 1
        // from the special or the ground check stops the rest. The air check there gets the
        // default 0, as the script holds three values.
        std::vector<uint32_t> results, calls;
    } crows[] = {
        {"a reaction pending: nothing", 1, 0x0F, {}, {}},
        {"all four in order", 0, 0x1F, {1, 0, 0}, {MOVES, SPECIAL, GROUND, AIR}},
        {"the special command ends it", 0, 0x0F, {0, 1}, {MOVES, SPECIAL}},
        {"a ground attack ends it", 0, 0x0A, {1}, {GROUND}},
        {"0x10 selects nothing", 0, 0x10, {}, {}},
    };
    for (const crow &w : crows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.stub_checks();
        r.results = w.results;
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.flags);
        r.run(st121::F_0609AD70);
        EXPECT_EQ(r.calls(), w.calls);
    }
    struct mrow {
        // With rerun set, the check routine must be called after the mode's own routine, as the
        // row for mode 28 expects.
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
    } mrows[] = {
        {17, 0, {st121::F_060999D8}}, {26, 0, {st121::F_06099CF4}},
        {27, 0, {st121::F_0609A282}}, {28, 1, {st121::F_0609A38C, st121::F_0609AD70}},
        {29, 0, {game::F_0606943C}},
    };
    for (const mrow &w : mrows) {
        SCOPED_TRACE("motion mode " + std::to_string(w.mode));
        rig r;
        // Stubbed as a whole, so a rerun shows as one call instead of the checks inside it.
        r.f.stub(st121::F_0609AD70);
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        r.run(st121::F_0609ADE8);
        EXPECT_EQ(r.calls(), w.calls);
        // The row that seeds 1 proves the clearing; the others show that the flag is not raised.
        EXPECT_EQ(r.f.get8(A + act::RERUN), 0u);
    }
    struct rrow {
        const char *name;
        uint8_t reaction, action;
        uint32_t ax;
        // The rows for 96 and 99 share the same AX and buttons and differ in the action alone, so
        // it is the action that allows or bars the escape.
        uint16_t pressed;
        std::vector<uint32_t> calls;
    } rrows[] = {
        {"no reaction: GAME.BIN's step", 0, 16, 0, 0, {game::F_06069540}},
        {"the escape from 96", 0, 96, 0x80000000u, 0x04, {game::F_0606B144, game::F_06069540}},
        {"no escape from 99", 0, 99, 0x80000000u, 0x04, {game::F_06069540}},
        {"reaction 184 is the kind's own", 184, 16, 0, 0, {st121::F_0609990E}},
    };
    for (const rrow &w : rrows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        // Seeded with values other than 9999, so that the expected 9999 must come from a store in
        // the step, whichever branch it takes.
        r.f.put16(A + 250, 1), r.f.put16(A + 252, 2);
        r.run(st121::F_0609AE4A);
        EXPECT_EQ(r.calls(), w.calls);
        EXPECT_EQ(r.f.get16(A + 250), 9999u);
        EXPECT_EQ(r.f.get16(A + 252), 9999u);
        // The last routine entered sees the outermost return address in PR, so it was jumped to
        // and returns straight to the caller of the step.
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
    }
    {
        SCOPED_TRACE("the recognisers: slot 16, then slot 17 as a tail call");
        rig r;
        r.run(st121::F_0609A990);
        // The recogniser service is entered twice, with R5 and R6 choosing the command data and
        // the slot; reading both per call pins the pairing as well as the order.
        EXPECT_EQ(r.calls(), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
        EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), "06092F4A");
        EXPECT_EQ(r.f.calls[1].r[6], 16u);
        EXPECT_EQ(gt_hex(r.f.calls[2].r[5]), "06092F68");
        EXPECT_EQ(r.f.calls[2].r[6], 17u);
    }
}

}  // namespace
