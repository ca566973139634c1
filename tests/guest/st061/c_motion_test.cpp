// The per-frame steps of character kinds D and E: check routine, motion routine and reaction step.
#include <gtest/gtest.h>

#include <vector>

#include "b_rig.h"

namespace {

// Checks which routines the per-frame steps of the two kinds choose, and in what order. The
// candidates are stubbed, so a choice shows up as an address in the call list instead of running
// the routine. The actor's bytes steer it: the mode at +263 and the re-run byte at +274 for the
// motion step, the flags at +273 and the reaction at +275 for the checks and the reaction step.
// Handlers see the actor in R4. The last test enters a routine in its middle and has to build the
// stack by hand.
constexpr uint32_t A = B_ACTOR;
constexpr uint32_t COMMON = game::F_0606943C;

TEST(St061KindsDE, MotionRoutines) {
    // The mode picks the kind's own routine or the shared COMMON one. A re-run byte of 1 then adds
    // the kind's check routine, after COMMON as well, and is cleared; a value of 2 adds nothing
    // and stays 2.
    struct {
        const char *name;
        uint32_t entry;
        uint8_t mode, rerun;
        uint32_t routine, checks;
        uint8_t rerun_after;
    } rows[] = {
        {"E 26", 0x060A1530, 26, 0, st061::F_060A09FC, 0, 0},
        {"E 27", 0x060A1530, 27, 0, st061::F_060A0A32, 0, 0},
        {"E 28", 0x060A1530, 28, 0, st061::F_060A0A98, 0, 0},
        {"E 29 with the re-run", 0x060A1530, 29, 1, st061::F_060A0AC6, st061::F_060A14BC, 0},
        {"E 30", 0x060A1530, 30, 0, st061::F_060A0CD8, 0, 0},
        {"E 34, a re-run of 2 stays", 0x060A1530, 34, 2, st061::F_060A0DC0, 0, 2},
        {"E 31 is GAME.BIN's", 0x060A1530, 31, 1, COMMON, st061::F_060A14BC, 0},
        {"E 33 is GAME.BIN's", 0x060A1530, 33, 0, COMMON, 0, 0},
        {"E 35 is GAME.BIN's", 0x060A1530, 35, 0, COMMON, 0, 0},
        {"E 2 is GAME.BIN's", 0x060A1530, 2, 0, COMMON, 0, 0},
        {"D 26", 0x060A001C, 26, 0, st061::F_0609E7F8, 0, 0},
        {"D 27", 0x060A001C, 27, 0, st061::F_0609E864, 0, 0},
        {"D 28", 0x060A001C, 28, 0, st061::F_0609E974, 0, 0},
        {"D 29", 0x060A001C, 29, 0, st061::F_0609EB0A, 0, 0},
        {"D 30", 0x060A001C, 30, 0, st061::F_0609EB42, 0, 0},
        {"D 31", 0x060A001C, 31, 0, st061::F_0609EB94, 0, 0},
        {"D 32", 0x060A001C, 32, 0, st061::F_0609EC6C, 0, 0},
        {"D 33 with the re-run", 0x060A001C, 33, 1, st061::F_0609F32A, st061::F_0609FFA0, 0},
        {"D 34 is GAME.BIN's, 2 stays", 0x060A001C, 34, 2, COMMON, 0, 2},
        {"D 25 is GAME.BIN's", 0x060A001C, 25, 0, COMMON, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        // Both kinds' routines are stubbed for each row, so a pick from the wrong kind is reported
        // by its address.
        for (uint32_t s :
             {st061::F_060A09FC, st061::F_060A0A32, st061::F_060A0A98, st061::F_060A0AC6, st061::F_060A0CD8,
              st061::F_060A0DC0, st061::F_060A14BC, st061::F_0609E7F8, st061::F_0609E864, st061::F_0609E974,
              st061::F_0609EB0A, st061::F_0609EB42, st061::F_0609EB94, st061::F_0609EC6C, st061::F_0609F32A,
              st061::F_0609FFA0, COMMON})
            g.f.stub(s);
        g.f.put8(A + 263, r.mode);
        g.f.put8(A + 274, r.rerun);
        g.run(r.entry);
        // The order matters: the motion routine runs first and the checks follow it.
        std::vector<uint32_t> want{r.routine};
        if (r.checks) want.push_back(r.checks);
        EXPECT_EQ(g.called(), want);
        for (auto &k : g.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(g.f.get8(A + 274), r.rerun_after);
    }
}

// Kind D's check routine.
TEST(St061KindsDE, KindDChecks) {
    constexpr uint32_t MOVE = st061::F_0609F93C, SPECIAL = st061::F_0609FD1E, ATTACK = st061::F_0609FAEA,
                       BUTTON = st061::F_0609FC6E;
    // Read together, the rows give one flag bit to each check: 0x01 movement, 0x02 attack, 0x04
    // special, 0x08 buttons. The calls do not follow the bit order, since the special move is
    // tried before the attack. With 0x06 a special that starts leaves the attack uncalled.
    struct {
        const char *name;
        uint8_t flags, reaction;
        uint32_t starts;  // the check whose R0 is non-zero
        std::vector<uint32_t> calls;
    } rows[] = {
        {"a pending reaction runs nothing", 0x0F, 186, 0, {}},
        {"0x10 selects nothing", 0x10, 0, 0, {}},
        {"all, none starts", 0x0F, 0, 0, {MOVE, SPECIAL, ATTACK, BUTTON}},
        {"a special move ends the attack", 0x06, 0, SPECIAL, {SPECIAL}},
        {"an attack ends the buttons", 0x0A, 0, ATTACK, {ATTACK}},
        {"the movement never ends them", 0x09, 0, MOVE, {MOVE, BUTTON}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        for (uint32_t s : {MOVE, SPECIAL, ATTACK, BUTTON}) {
            // At most one stub reports a start; a row with starts 0 matches no address, so the
            // four return 0 and the chain runs to its end.
            const uint32_t v = s == r.starts ? 1u : 0u;
            g.f.stub(s, [v](sh2_ctx &x) { x.r[0] = v; });
        }
        g.f.put8(A + 273, r.flags);
        g.f.put8(A + 275, r.reaction);
        g.run(0x0609FFA0);
        EXPECT_EQ(g.called(), r.calls);
    }
}

TEST(St061KindsDE, ReactionSteps) {
    constexpr uint32_t B144 = game::F_0606B144, REACT = game::F_06069540;
    // A counter needs three things: an action from 96 to 98, a negative long at +148 and bit
    // 0x0004 in the presses at +420. So 0xFFFFFFFF and 0x80000000 pass and 0 fails; 0x0005 passes
    // and 0x0001 fails. The counter call does not replace the reaction, which follows it. Kind D
    // has routines of its own for 184 and 186, kind E for 184 alone.
    struct {
        const char *name;
        uint32_t entry;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"E: 97 counters, then the reaction", 0x060A15A6, 97, 0xFFFFFFFF, 0x0004, 0, {B144, REACT}},
        {"E: 96 counters", 0x060A15A6, 96, 0x80000000, 0x0005, 3, {B144, REACT}},
        {"E: 98 counters, then 184", 0x060A15A6, 98, 0xFFFFFFFF, 0x0004, 184, {B144, st061::F_060A078A}},
        {"E: no counter at 0", 0x060A15A6, 97, 0, 0x0004, 0, {REACT}},
        {"E: no counter in 99", 0x060A15A6, 99, 0xFFFFFFFF, 0x0004, 0, {REACT}},
        {"E: no counter in 95", 0x060A15A6, 95, 0xFFFFFFFF, 0x0004, 0, {REACT}},
        {"E: no counter without the press", 0x060A15A6, 97, 0xFFFFFFFF, 0x0001, 0, {REACT}},
        {"E: 186 is GAME.BIN's", 0x060A15A6, 16, 0, 0, 186, {REACT}},
        {"D: 97 counters", 0x060A00DC, 97, 0xFFFFFFFF, 0x0004, 0, {B144, REACT}},
        {"D: 184", 0x060A00DC, 16, 0, 0, 184, {st061::F_0609E4A2}},
        {"D: 186", 0x060A00DC, 97, 0xFFFFFFFF, 0x0004, 186, {B144, st061::F_0609E518}},
        {"D: 185 is GAME.BIN's", 0x060A00DC, 16, 0, 0, 185, {REACT}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        for (uint32_t s : {B144, REACT, st061::F_060A078A, st061::F_0609E4A2, st061::F_0609E518}) g.f.stub(s);
        g.f.put8(A + 86, r.action);
        g.f.put32(A + 148, r.ax);
        g.f.put16(A + 420, r.pressed);
        g.f.put8(A + 275, r.reaction);
        g.run(r.entry);
        EXPECT_EQ(g.called(), r.calls);
        for (auto &k : g.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(g.f.get8(A + 275), r.reaction) << "the reaction byte stays for the actor routine";
    }
}

// 060A0104: kind D's reaction step past its test, on T.
TEST(St061KindsDE, KindDReactionInside) {
    // T set means the counter test failed: with 1 the reaction runs alone, with 0 F_0606B144 is
    // called before it.
    for (uint32_t t : {0u, 1u}) {
        SCOPED_TRACE(t);
        b_rig g;
        g.f.stub(game::F_0606B144);
        g.f.stub(game::F_06069540);
        g.f.put8(A + 275, 0);
        // Entering past the start skips the routine's own pushes, so the test lays down the saved
        // R14 and then the return address, in the order the exit pops them back.
        g.f.push_arg(0x11111111);
        g.f.push_arg(g.f.c.pr);
        // With PR cleared, the return can succeed only through the address on the stack.
        g.f.c.pr = 0;
        g.f.c.r[14] = A;
        g.f.c.t = t;
        g.f.run_raw(0x060A0104);
        EXPECT_EQ(g.called(), t ? std::vector<uint32_t>{game::F_06069540}
                                : (std::vector<uint32_t>{game::F_0606B144, game::F_06069540}));
        // The marker is back in R14, so the exit popped the frame correctly.
        EXPECT_EQ(gt_hex(g.f.c.r[14]), gt_hex(0x11111111));
    }
}

}  // namespace
