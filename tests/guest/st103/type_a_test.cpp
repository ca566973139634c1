// The type A character: ST071.BIN's kind A at this stage's shift (0x4680 higher). Its frame steps, its
// command and sequence moves and its motion modes 28 and 29 are held bodies, its setters, mode 26 and
// the button moves the rules other stages state at their own addresses: the shared cases run here.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "stage/kind_a_charge_cases.h"
#include "stage/kind_a_frame_cases.h"
#include "stage/leaper_cases.h"

namespace {

// The shift is added to the addresses the shared cases use, so one wrong digit here would move
// every frame case of this kind to the wrong code.
const stage_kind_a_frame KIND{&st103_module, 0x4680u};

// The addresses are filled in by position, so two swapped entries would still compile and run the
// wrong routine. The fifth to eighth of the ten in braces are the setters of actions 216 to 219
// that the last test stubs.
const stage_leaper K{&st103_module,
                     {0x0609EB2E, 0x0609EB60, 0x0609EB9A, 0x0609EBE2, 0x0609EC16, 0x0609ECA8, 0x0609ECF2,
                      0x0609ED26, 0x0609ED5A, 0x0609ED88},
                     0x0609EDEC,
                     0x0609EE28,
                     0x0609EFA4};

TEST(St103TypeAFrame, ActionStep) {
    stage_kind_a_frame_cases::reaction_step(KIND);
}
TEST(St103TypeAFrame, CheckDispatcher) {
    stage_kind_a_frame_cases::input_checks(KIND);
    stage_kind_a_frame_cases::input_checks_read_the_flags_again(KIND);
}
TEST(St103TypeAFrame, MotionStep) {
    stage_kind_a_frame_cases::motion_step(KIND);
}
TEST(St103TypeAMoves, CommandMoves) {
    stage_kind_a_frame_cases::dash_and_attack(KIND);
}
TEST(St103TypeAMoves, SequenceStepAndMoves) {
    stage_kind_a_frame_cases::command_step(KIND);
    stage_kind_a_frame_cases::special_move_check(KIND);
}
TEST(St103TypeASetters, Setters) {
    stage_leaper_cases::stage_leaper_Setters(K);
    stage_leaper_cases::stage_leaper_ChargedSetter(K);
}
TEST(St103TypeAModes, JumpArcAndShots) {
    stage_leaper_cases::stage_leaper_ArcTicks(K);
    stage_leaper_cases::stage_leaper_Throws(K);
}
TEST(St103TypeAModes, ChargedShot) {
    stage_kind_a_charge_cases::charge_sub_step(KIND);
    stage_kind_a_charge_cases::first_burst_pair_and_recoil_speed(KIND);
    stage_kind_a_charge_cases::release(KIND);
    stage_kind_a_charge_cases::shot_and_recoil(KIND);
    stage_kind_a_charge_cases::end_of_the_move(KIND);
}

constexpr uint32_t A = 0x060C5000u;
// The SH-2's general registers are R0 to R15, so 16 can't clash with a real register number.
constexpr int st103_t_bit = 16;  // a row's "register" 16 is the T bit

// Reaction 184 from the second reset call's delay slot: the writes without any call, then the frame
// popped (R14 and PR pushed by the setter's head).
TEST(St103TypeASetters, Reaction184FromTheDelaySlot) {
    guest_fixture f(&st103_module);
    // 0xEE in each byte makes untouched fields recognisable. The speed check at the end relies on
    // it, since a cleared record would hide whether the speed had been reset.
    f.fill(A, A + act::SIZE, 0xEE);
    f.put32(A + act::FLOOR, 0x00500000u);
    f.put32(A + act::HEIGHT, 0x00200000u);
    constexpr uint32_t OWN_R14 = 0x0600E000u, OWN_PR = 0x06004440u;
    // The order matters: R14 goes first and PR last, so PR lies on top and is popped first, the
    // reverse of what the setter's head pushed.
    f.push_arg(OWN_R14);
    f.push_arg(OWN_PR);
    // Two words of 4 bytes are on the stack, so this is the stack pointer from before the pushes,
    // which the routine has to restore.
    const uint32_t sp = f.c.r[15] + 8;
    // R14 is the one register that holds the record's address. R4 enters as 0 and must leave as A,
    // so the entry has to copy R14 into it before the caller's R14 is popped.
    f.c.r[14] = A, f.c.r[4] = 0;
    // The raw run returns the address where control ended up, which must be the PR popped from the
    // frame.
    EXPECT_EQ(gt_hex(f.run_raw(st103::F_0609EBF0)), gt_hex(OWN_PR));
    EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(A));
    EXPECT_EQ(f.get8(A + act::ACTION), 184u);
    EXPECT_EQ(f.get8(A + act::MOTION), 2u);
    EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(0x00500000u));
    EXPECT_EQ(f.get32(A + act::CARRY), 0u);
    EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(0xEEEEEEEEu)) << "no clearing call from here";
}

// Mode 27 past its step test: X moved by R6 (not by the record's speed), the slowing from step 11 on
// and the stand once the animation ends.
TEST(St103TypeAModes, RushFromTheMove) {
    struct row {
        const char *name;
        uint8_t facing, frame, end;
        uint32_t vx, ax, x_after, vx_after;
        bool stands;
    };
    // X starts at 0x00100000 and R6 is 0x00030000, so facing 0 ends at 0x00130000 and facing 1 at
    // 0x000D0000; moving by the speed of 0x000C0000 would give 0x001C0000. AX is -0x4000: from
    // step 11 on, 0x000C0000 falls to 0x000BC000, while 0x2000 would fall below zero and is held
    // at 0.
    const row rows[] = {
        {"forward by R6", 0, 3, 0, 0x000C0000u, 0xFFFFC000u, 0x00130000u, 0x000C0000u, false},
        {"backward by R6", 1, 3, 0, 0x000C0000u, 0xFFFFC000u, 0x000D0000u, 0x000C0000u, false},
        {"slowing from step 11", 0, 11, 0, 0x000C0000u, 0xFFFFC000u, 0x00130000u, 0x000BC000u, false},
        {"stopped, not reversed", 0, 12, 0, 0x00002000u, 0xFFFFC000u, 0x00130000u, 0, false},
        {"standing at the end", 0, 12, 1, 0x00010000u, 0, 0x00130000u, 0x00010000u, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st103_module);
        f.fill(A, A + act::SIZE, 0);
        f.stub(game::F_0606AA36);
        f.put32(A + act::X, 0x00100000u);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::ANIM_END, w.end);
        f.put32(A + act::VX, w.vx);
        f.put32(A + act::AX, w.ax);
        f.c.r[4] = A;
        // R6 has to be set here because the entry lies past the code that would have loaded it.
        f.c.r[6] = 0x00030000u;
        f.run(st103::F_0609EF50);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx_after));
        // The stand is the one call permitted, and the row that ends the animation is the one that
        // makes it. Its speed stays 0x00010000 because AX is 0 there and the stubbed stand changes
        // nothing.
        EXPECT_EQ(f.calls.size(), w.stands ? 1u : 0u);
    }
}

// The button moves: the guard bit, then 0x0001, then 0x0004 by the held down bit; R0 = 1 with a move.
TEST(St103TypeAMoves, ButtonMoves) {
    struct row {
        const char *name;
        uint32_t held, pressed, setter, result;
    };
    // Guard is read from the held word: held 0x0002 wins over pressed 0x0005, while pressed 0x0002
    // alone gives no move. The down bit 0x0020 chooses between the two setters for button 4 but
    // makes no difference to button 1.
    const row rows[] = {
        {"guard wins over both buttons", 0x0002, 0x0005, game::F_0606AED8, 1},
        {"button 1 before 4", 0x0020, 0x0005, game::F_0606B100, 1},
        {"button 4 low", 0x0020, 0x0004, game::F_0606B0DE, 1},
        {"button 4", 0x0000, 0x0004, game::F_0606B0BC, 1},
        {"nothing", 0x00F0, 0x0002, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st103_module);
        f.fill(A, A + act::SIZE, 0);
        // The four setters are stubbed so that the row tests the choice between them and not what
        // the chosen move does.
        for (uint32_t s : {game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC}) f.stub(s);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.c.r[4] = A;
        f.run(st103::F_0609FA18);
        EXPECT_EQ(f.c.r[0], w.result);
        if (w.setter) {
            // ASSERT stops the row here when no setter was called, since the next lines read
            // calls[0].
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
            // The return address is the same for all four setters, whichever test chose the move.
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(st103::F_0609FAB0));
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
    }
}

// Mode 28 entered at its second shot's test: R12 cleared again, the shot on frame 6's first tick only,
// then the end.
TEST(St103TypeAModes, TwoShotsFromTheSecondTest) {
    struct row {
        const char *name;
        uint32_t frame, timer, end;
        std::vector<uint32_t> callees;
    };
    const uint32_t COUNT = k0::F_060094F4, TAKE = k0::F_06009478;
    // The order is part of the check. The count and the new record come first, then the five calls
    // that prepare the record, then the stat copy and last the sound, which is the ninth call at
    // index 8.
    const std::vector<uint32_t> shot = {COUNT,
                                        TAKE,
                                        game::F_0606CCFC,
                                        game::F_0606CD04,
                                        game::F_0606CD3A,
                                        game::F_0606CD5C,
                                        game::F_0606CDB8,
                                        game::F_0606F434,
                                        k0::F_060082B4};
    // The end test follows the shot test and does not exclude it: frame 6's first tick with the
    // end flag set gives the nine shot calls and then the stand.
    std::vector<uint32_t> shot_then_stand = shot;
    shot_then_stand.push_back(game::F_0606AA00);
    const row rows[] = {
        {"frame 4: not here", 4, 0, 0, {}},
        {"frame 6 late: nothing", 6, 1, 0, {}},
        {"frame 6's first tick: the second shot", 6, 0, 0, shot},
        {"the shot and the end together", 6, 0, 1, shot_then_stand},
        {"the end", 7, 3, 1, {game::F_0606AA00}},
    };
    constexpr uint32_t SHOT = 0x060C6000u;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st103_module);
        f.fill(A, A + act::SIZE, 0);
        f.put8(A + act::FRAME, w.frame);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put8(A + act::ANIM_END, w.end);
        // With a count of 3 and SHOT as the record taken, the shot branch has an object to fill
        // in. SHOT lies outside the character's record, so its fields can be checked on their own.
        f.stub_ret(COUNT, 3);
        f.stub_ret(TAKE, SHOT);
        for (uint32_t s : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_0606AA00})
            f.stub(s);
        // Five saved words, pushed in the order the mode's head would leave them. The third must
        // come back in R12, as checked below, so changing the order would restore the wrong
        // registers.
        const uint32_t saved[5] = {0x0600B014u, 0x0600B013u, 0x0600B012u, 0x06004440u, 0x0600B0ACu};
        for (uint32_t v : saved) f.push_arg(v);
        const uint32_t sp = f.c.r[15] + 20;
        // R12 enters as 0x1234 to show that the entry clears it itself and does not rely on the 0
        // left by the mode's first part.
        f.c.r[14] = A, f.c.r[12] = 0x1234;
        f.run_raw(0x0609EFBAu);
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, w.callees);
        // The stand is reached as a tail call with the frame already popped, so the stack pointer
        // is checked at the moment of that call and R4 must hold the character. Without a stand,
        // the same restoring is checked after the return.
        if (!w.callees.empty() && w.callees.back() == game::F_0606AA00) {
            EXPECT_EQ(gt_hex(f.calls.back().r[15]), gt_hex(sp));
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
        } else {
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
            EXPECT_EQ(gt_hex(f.c.r[12]), gt_hex(0x0600B012u));
        }
        // A size above 2 picks out the two rows with a shot, as the others expect one call or
        // none. Index 8 is the sound call, which gets 34 in R4, and the shot's word at +176 must
        // be 896.
        if (w.callees.size() > 2) {
            EXPECT_EQ(f.calls[8].r[4], 34u);
            EXPECT_EQ(gt_hex(f.get16(SHOT + 176)), gt_hex(896u));
        }
    }
}

// Mode 29 and the sequence moves entered inside their bodies, each with the frame and the registers it
// is handed: the spark's +46 from R3, the second spark's height from R0 and R2, the shot's stat copy
// from R5; the mask of R5 (entered as 4) by the changed word, the slot-10 moves from T.
TEST(St103TypeAInner, EntriesInsideModeTwentyNineAndTheSequenceMoves) {
    constexpr uint32_t Q = game::SPAWN_REQUEST, SHOT = 0x060C6000u;
    constexpr uint32_t S216 = 0x0609EC16u, S217 = 0x0609ECA8u, S218 = 0x0609ECF2u, S219 = 0x0609ED26u;
    struct row {
        const char *name;
        uint32_t entry;
        int saves;  // words of the frame: 10 for mode 29 (9 and the local), 6 for the sequence moves, 0 at a
                    // head
        std::vector<std::pair<int, uint32_t>> regs;
        std::vector<std::pair<uint32_t, uint8_t>> bytes;  // the actor's bytes set before the run
        std::vector<uint32_t> calls;
        uint32_t first_pr;  // the first call's return point (0: no call)
        uint32_t r0;        // the sequence moves' result
    };
    // In the FAF8 rows R6 stands for the changed word: 4 & 0x0004 is 4 and gives action 217, 4 &
    // 0x0001 is 0 and gives 216, and an R6 of 0 gives no move at all. Bytes 322 and 330 are the
    // completed flags of slots 8 and 10, two slots of 4 bytes apart. The head row sets CHANGED +
    // 1, the low byte of a big-endian word, to make 0x0004.
    const row rows[] = {
        {"F328: +46 = R3 - 1 at R13 + R0, then the first spark",
         0x0609F328u,
         10,
         {{0, 46}, {3, 0x41}},
         {},
         {game::F_060780CA},
         0x0609F330u,
         0},
        {"F392: the second spark's height from R0 x [R2]",
         0x0609F392u,
         10,
         {{0, 2}, {2, Q + 42}, {10, 0x00500000u}},
         {},
         {game::F_060780CA},
         0x0609F3C4u,
         0},
        {"F5FC: the stat copy of R5, then sound 29",
         0x0609F5FCu,
         10,
         {{5, SHOT}, {13, SHOT}},
         {},
         {game::F_0606F434, k0::F_060082B4},
         0x0609F602u,
         0},
        {"FAF8: R5 = 4 masked by a changed 0x0004: action 217",
         0x0609FAF8u,
         6,
         {{0, 322}, {4, 0}, {5, 4}, {6, 0x0004}},
         {{322, 1}},
         {S217},
         0x0609FB16u,
         1},
        {"FAF8: R5 = 4 masked by a changed 0x0001: action 216",
         0x0609FAF8u,
         6,
         {{0, 322}, {4, 1}, {5, 4}, {6, 0x0001}},
         {{322, 1}},
         {S216},
         0x0609FB08u,
         1},
        {"FAF8: R5 = 4 with nothing changed: no move",
         0x0609FAF8u,
         6,
         {{0, 322}, {4, 0}, {5, 4}, {6, 0}},
         {{322, 1}},
         {},
         0,
         0},
        {"FAC2: from the head, slot 8 and a changed 0x0004 with R5 = 0 on entry: action 217",
         0x0609FAC2u,
         0,
         {{4, A}, {5, 0}, {6, 0}},
         {{322, 1}, {act::CHANGED + 1, 4}},
         {S217},
         0x0609FB16u,
         1},
        {"FB2A: T clear: action 218",
         0x0609FB2Au,
         6,
         {{st103_t_bit, 0}, {4, 0}, {5, 4}, {6, 0}},
         {{330, 1}},
         {S218},
         0x0609FB32u,
         1},
        {"FB2A: T set: action 219 on R5",
         0x0609FB2Au,
         6,
         {{st103_t_bit, 1}, {4, 1}, {5, 4}, {6, 0}},
         {{330, 1}},
         {S219},
         0x0609FB3Cu,
         1},
        {"FB2A: T set, R5 = 0: on to slots 14 and 15",
         0x0609FB2Au,
         6,
         {{st103_t_bit, 1}, {4, 1}, {5, 0}, {6, 0}},
         {{330, 1}},
         {},
         0,
         0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st103_module);
        f.fill(A, A + act::SIZE, 0);
        // The spawn request is filled with 0x77 so that fields the entry leaves alone are
        // recognisable. The second spark's height also uses this fill: the word at Q + 42 reads as
        // 0x7777.
        f.fill(Q, Q + 56, 0x77);
        f.fill(SHOT, SHOT + 320, 0);
        for (auto &[off, v] : w.bytes) f.put8(A + off, v);
        f.put16(A + act::DEPTH_BIAS, 0x40);
        for (uint32_t s : {game::F_060780CA, game::F_0606F9C2, game::F_0606D428, game::F_0606F434,
                           k0::F_060082B4, k0::F_06012336, k0::F_0601BBBC, k0::F_06009764, k0::F_06009772,
                           k0::F_0601B6A0, S216, S217, S218, S219})
            f.stub(s);
        // The frame must have exactly the number of words the routine will pop; one too few or too
        // many would shift the registers it restores and the final stack pointer.
        for (int k = 0; k < w.saves; ++k) f.push_arg(0x0600B000u + k);
        const uint32_t sp = f.c.r[15] + 4 * w.saves;
        // These are the registers the skipped part of the routine would have set. Mode 29 expects
        // the spawn request in R13, and its height sum takes 0x100 from R9. They come before the
        // row's own registers so that a row can override them, as the stat copy row does with SHOT
        // in R13.
        f.c.r[14] = A, f.c.r[13] = w.saves == 10 ? Q : 0, f.c.r[12] = 1, f.c.r[9] = 0x100, f.c.r[8] = 0;
        for (auto &[r, v] : w.regs) {
            if (r == st103_t_bit) {
                f.c.t = v;
            } else {
                f.c.r[r] = v;
            }
        }
        std::vector<uint32_t> req;  // the spark's +46, +52 and +8 at the first call
        // Registered after the plain stubs because it covers one of the same addresses. It copies
        // the request at the first call, since the second spark reuses the same memory and would
        // overwrite what is being checked.
        f.stub(game::F_060780CA, [&](sh2_ctx &) {
            if (req.empty()) req = {f.get16(Q + 46), f.get8(Q + 52), f.get32(Q + 8), f.get32(Q + 4)};
        });
        f.run_raw(w.entry);
        std::vector<uint32_t> got;
        // The generator, the arithmetic helpers and two game calls are left out, so a row lists
        // just the calls that tell its path. The return point is still taken from the unfiltered
        // list.
        for (const call_rec &k : f.calls)
            if (k.addr != k0::F_06012336 && k.addr != k0::F_0601BBBC && k.addr != k0::F_06009764 &&
                k.addr != k0::F_06009772 && k.addr != k0::F_0601B6A0 && k.addr != game::F_0606F9C2 &&
                k.addr != game::F_0606D428)
                got.push_back(k.addr);
        // Cutting the list to one leaves the first spark for the comparison. If no call was made,
        // resize adds a 0, which still differs from the expected address.
        if (w.entry == 0x0609F328u) got.resize(1);  // the second spark follows
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        if (w.first_pr) {
            ASSERT_FALSE(f.calls.empty());
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(w.first_pr)) << "past the entry";
        }
        if (w.entry == 0x0609F328u) {
            // In order these are +46, +52, +8 and +4. R3 enters as 0x41 and is stored less one as
            // 0x40, while the other three still show the fill.
            EXPECT_EQ(req, (std::vector<uint32_t>{0x40, 0x77, 0x77777777u, 0x77777777u}))
                << "+46 from R3 alone: the point and the kind were written before the entry";
        }
        if (w.entry == 0x0609F392u) {
            // With R0 = 2, the word 0x7777 and R9 = 0x100 the product is 0x00EEEE00. Taken from
            // 0x00500000 it wraps to 0xFF611200, a negative height in two's complement.
            EXPECT_EQ(gt_hex(req[2]), gt_hex(0x00500000u - 2u * 0x7777u * 0x100u))
                << "height = R10 - R0 x [R2] x R9";
            EXPECT_EQ(req[1], 9u);
        }
        if (w.entry == 0x0609F5FCu) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(SHOT));
            EXPECT_EQ(f.calls[1].r[4], 29u);
        }
        // The ten-word frames belong to mode 29, which has no result to check; the sequence moves
        // return 1 in R0 when a move was made and 0 otherwise.
        if (w.saves != 10) {
            EXPECT_EQ(f.c.r[0], w.r0);
            // The flag is checked only after a move, which must consume the command so that it
            // can't start again from the same input. The FB2A entry works on slot 10, the others
            // here on slot 8.
            if (w.r0) {
                EXPECT_EQ(f.get8(A + (w.entry == 0x0609FB2Au ? 330 : 322)), 0u)
                    << "the completed flag cleared";
            }
        }
    }
}

}  // namespace
