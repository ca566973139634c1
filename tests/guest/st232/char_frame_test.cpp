// The stage character's frame: the recognisers' slots and tables in order, the check sequence's order,
// stops and results, and the motion dispatch by mode with the checks' re-run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st232/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000;

// Starts from an all-zero actor, so a test sets just the fields that its path depends on.
struct frame_run {
    guest_fixture f{&st232_module};
    frame_run() {
        f.fill(A, A + 440, 0);
        f.c.r[4] = A;
    }
    // The addresses in call order, which lets one comparison cover both which routines ran and
    // their sequence.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

TEST(St232CharFrame, Recognisers) {
    frame_run t;
    // These stubs wipe the argument registers on purpose, so the routine passes only if it loads
    // R4, R5 and R6 anew before each of the ten recogniser calls.
    t.f.stub(game::F_0606CE6E, [](sh2_ctx &c) { c.r[4] = 0; });
    t.f.stub(game::F_0606925C, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0; });
    t.f.run(0x0609B160);
    // Paired by index with the slots below: the first table must arrive with slot 8, the last with
    // slot 21. Neither the tables' addresses nor the slot numbers run on without a gap, so both
    // are listed.
    const uint32_t tables[] = {0x06092C50, 0x06092CEC, 0x06092BD8, 0x06092C08, 0x06092D16,
                               0x06092D22, 0x06092E96, 0x06092EAE, 0x06092D3A, 0x06092D2E};
    const uint32_t slots[] = {8, 9, 10, 11, 12, 13, 14, 15, 20, 21};
    // One preparing call and ten recognisers.
    ASSERT_EQ(t.f.calls.size(), 11u);
    EXPECT_EQ(gt_hex(t.f.calls[0].addr), gt_hex(game::F_0606CE6E));
    for (int k = 0; k < 10; ++k) {
        const call_rec &r = t.f.calls[k + 1];
        EXPECT_EQ(gt_hex(r.addr), gt_hex(game::F_0606925C));
        EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.r[5]), gt_hex(tables[k]));
        EXPECT_EQ(r.r[6], slots[k]);
    }
}

// A result stops the sequence by its low byte: 0x100, 0x200 and 0x300 let it go on, while 1 and
// 0x101 end it. The first check's result is ignored, so its 1 or 7 never stops anything.
TEST(St232CharFrame, CheckSequence) {
    const uint32_t MOVE = st232::F_0609B1C6, CMD = st232::F_0609B5B0, CMD2 = st232::F_0609B7C2,
                   ATK = st232::F_0609B382, AIR = st232::F_0609B52A;
    struct row {
        const char *name;
        uint8_t flags, reaction;
        uint32_t r_move, r_cmd, r_cmd2, r_atk, r_air;
        std::vector<uint32_t> calls;
        // Bytes come back sign-extended: the reaction 0x90 as 0xFFFFFF90, and the flags 0x81 as
        // 0xFFFFFF81 when no later check ran. Otherwise it is the R0 of the last check called.
        uint32_t r0;
    };
    // clang-format off
    const row rows[] = {
        {"a pending reaction: its byte", 0x1F, 0x90, 1, 1, 1, 1, 1, {}, 0xFFFFFF90},
        {"all five, none acting: the air's R0", 0x1F, 0, 1, 0x100, 0x200, 0x300, 0x55, {MOVE, CMD, CMD2, ATK, AIR}, 0x55},
        {"the second command set stops", 0x1F, 0, 0, 0, 1, 1, 1, {MOVE, CMD, CMD2}, 1},
        {"an attack stops", 0x0A, 0, 0, 0, 0, 0x101, 1, {ATK}, 0x101},
        {"none of the last four: the flags", 0x81, 0, 7, 0, 0, 0, 0, {MOVE}, 0xFFFFFF81},
    };
    // clang-format on
    // From the head, and from 0609B8E8 with the frame (R14, PR) pushed and R14 = the actor: the same
    // tests from the reaction byte on.
    for (const row &w : rows)
        for (uint32_t entry : {st232::F_0609B8D8, 0x0609B8E8u}) {
            SCOPED_TRACE(std::string(w.name) + " from " + gt_hex(entry));
            frame_run t;
            t.f.stub_ret(MOVE, w.r_move);
            t.f.stub_ret(CMD, w.r_cmd);
            t.f.stub_ret(CMD2, w.r_cmd2);
            t.f.stub_ret(ATK, w.r_atk);
            t.f.stub_ret(AIR, w.r_air);
            t.f.put8(A + act::CHECKS, w.flags);
            t.f.put8(A + act::REACTION, w.reaction);
            if (entry == st232::F_0609B8D8) {
                t.f.run(entry);
            } else {
                // Recognisable values rather than the live registers, so finding them again below
                // proves that they were popped from this frame.
                t.f.push_arg(0xA5A5000Eu);  // R14
                t.f.push_arg(0xA5A50010u);  // PR
                t.f.c.r[14] = A;
                // With R4 at 0 the actor can come only from R14.
                t.f.c.r[4] = 0;
                EXPECT_EQ(gt_hex(t.f.run_raw(entry)), "A5A50010");
                EXPECT_EQ(gt_hex(t.f.c.r[14]), "A5A5000E");
                EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
            }
            EXPECT_EQ(t.called(), w.calls);
            for (const call_rec &r : t.f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(t.f.c.r[0]), gt_hex(w.r0));
        }
    // A check that clears the flags stops the later ones.
    frame_run t;
    // The flags are read again between checks: after this stub clears them, the bits of 0x0E still
    // pending must not start another check.
    t.f.stub(CMD, [&t](sh2_ctx &c) {
        t.f.put8(A + act::CHECKS, 0);
        c.r[0] = 0;
    });
    t.f.put8(A + act::CHECKS, 0x0E);
    t.f.run(st232::F_0609B8D8);
    EXPECT_EQ(t.called(), std::vector<uint32_t>{CMD});
}

// Modes 29, 34 and 2 have no handler of their own here and go to the common one. The re-run byte
// acts at exactly 1, when the checks run after the mode's handler and the byte is cleared. A value
// of 2 is left as it is and runs nothing.
TEST(St232CharFrame, MotionDispatch) {
    struct row {
        uint8_t mode, rerun;
        uint32_t to;
        uint8_t rerun_after;
    };
    const row rows[] = {
        {26, 0, st232::F_06099E6C, 0}, {27, 0, st232::F_0609A166, 0}, {28, 0, st232::F_0609A26C, 0},
        {29, 0, game::F_0606943C, 0},  {30, 0, st232::F_0609A348, 0}, {31, 0, st232::F_0609A448, 0},
        {32, 0, st232::F_0609A4CA, 0}, {33, 0, st232::F_0609A7C8, 0}, {34, 0, game::F_0606943C, 0},
        {2, 1, game::F_0606943C, 0},   {2, 2, game::F_0606943C, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(std::to_string(w.mode) + " " + std::to_string(w.rerun));
        frame_run t;
        for (uint32_t a :
             {st232::F_06099E6C, st232::F_0609A166, st232::F_0609A26C, st232::F_0609A348, st232::F_0609A448,
              st232::F_0609A4CA, st232::F_0609A7C8, game::F_0606943C, st232::F_0609B8D8})
            t.f.stub(a);
        t.f.put8(A + act::MOTION, w.mode);
        t.f.put8(A + act::RERUN, w.rerun);
        t.f.run(0x0609B93E);
        std::vector<uint32_t> want{w.to};
        // Pushed second because the checks must see the actor as the mode's handler left it.
        if (w.rerun == 1) want.push_back(st232::F_0609B8D8);
        EXPECT_EQ(t.called(), want);
        // The actor must be in R4 for the checks too, not just for the handler.
        for (const call_rec &r : t.f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        EXPECT_EQ(t.f.get8(A + act::RERUN), w.rerun_after);
    }
    // From the dispatch: R0 = the mode, T = mode 26.
    for (const bool t26 : {true, false}) {
        // This entry lies after the first comparison, so its outcome arrives in T. With T set the
        // mode 26 handler runs even though R0 says 27; with T clear the next comparison uses R0
        // and finds 27.
        frame_run t;
        t.f.stub(st232::F_06099E6C);
        t.f.stub(st232::F_0609A166);
        // Stands for the frame that the skipped head would have pushed, R14 before PR, so the exit
        // pops match.
        t.f.push_arg(t.f.c.r[14]);
        t.f.push_arg(t.f.c.pr);
        t.f.c.r[14] = A;
        t.f.c.r[0] = 27;
        t.f.c.t = t26;
        t.f.run_raw(0x0609B94C);
        EXPECT_EQ(t.called(), std::vector<uint32_t>{t26 ? st232::F_06099E6C : st232::F_0609A166});
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace
