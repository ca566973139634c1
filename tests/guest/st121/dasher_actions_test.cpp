// The dasher's actions and motion modes: each setter's calls and stores (and its end in the facing
// routine), the setters' inner entries with their registers, and the motion modes' moves by frame and
// facing and their ends.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/st121/st121.h"
#include "runtime_stubs.h"

namespace {

// Checks the small guest routines that start an action on an actor, and those that move the actor
// on each tick of that action. Setters write action, mode, stance and speeds; the motion routines
// read the speed, frame and facing, change X, and jump to another setter once the animation has
// ended. The rig seeds the record with values that the setters do not use and stubs the shared
// resets, so untouched fields can be told from written ones. Further tables start routines at
// inner addresses with the registers that the skipped code would have set.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t OLD = 0x11111111u;
constexpr uint32_t RESET = game::F_0606C5F0, CLEAR = game::F_0606C612, CARRY_X = game::F_0606C62E,
                   FACE = game::F_0606C66E, STAND = game::F_0606AA00, ACTION18 = game::F_0606AA36;

struct rig {
    guest_fixture f{&st121_module};
    // Kept because the final record cannot show the order: a carry cleared before the reset and
    // one cleared after it look the same at the end.
    std::vector<uint32_t> carry_at_reset;  // +212 when the reset ran
    rig() {
        f.fill(A, A + 440, 0);
        // The setters tested here store neither 9 as action or mode nor 7 as stance, so these
        // values mean the field was left alone.
        f.put8(A + act::ACTION, 9);
        f.put8(A + act::MOTION, 9);
        f.put8(A + act::CROUCH, 7);
        // Floor and height differ, so that a setter which puts the actor on the floor can be seen
        // to do it.
        f.put32(A + act::FLOOR, 0x00A00000u);
        f.put32(A + act::HEIGHT, 0x00500000u);
        f.put32(A + act::CARRY, OLD);
        f.put32(A + act::X, 0x01000000u);
        for (uint32_t off : {act::VX, act::VHEIGHT, act::AX, act::AHEIGHT}) f.put32(A + off, OLD);
        // Apart from the snapshot the stub changes nothing. A carry of 0 after a run was therefore
        // stored by the setter itself.
        f.stub(RESET, [this](sh2_ctx &c) { carry_at_reset.push_back(f.get32(c.r[4] + act::CARRY)); });
        f.stub(CARRY_X);
        f.stub(FACE);
        f.stub(STAND);
        f.stub(ACTION18);
        // The speeds' reset clears the motion longwords +136 to +156.
        f.stub(CLEAR, [this](sh2_ctx &c) { f.fill(c.r[4] + 136, c.r[4] + 160, 0); });
    }
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
    uint32_t a8(uint32_t off) const { return f.get8(A + off); }
    std::string a32(uint32_t off) const { return gt_hex(f.get32(A + off)); }
};

TEST(St121DasherActions, SettersCallsAndStores) {
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint8_t action, mode, crouch;
        // Expected values after the setter, speeds in 16.16: 0x28000 is 2.5 and 0xFFFC0000 is
        // -4.0. A carry of OLD means that the setter does not touch that field. The height differs
        // from its seed only for action 184, which takes the floor's 0x00A00000.
        uint32_t vx, vh, ax, ah, height, carry;
    } rows[] = {
        {"23 at 4.0", 0x0609B61A, {RESET, CLEAR}, 23, 19, 0, 0x40000, 0, 0, 0, 0x00500000, 0},
        {"24 the back jump",
         0x0609B650,
         {RESET, CLEAR},
         24,
         21,
         0,
         0xFFFC0000u,
         0xFFFD0000u,
         0,
         0x4000,
         0x00500000,
         OLD},
        {"32 at 2.5", 0x0609B68A, {RESET, CLEAR}, 32, 26, 0, 0x28000, 0, 0, 0, 0x00500000, 0},
        {"11", 0x0609B6BC, {RESET, CLEAR}, 11, 2, 0, 0, 0, 0, 0, 0x00500000, 0},
        {"64", 0x0609B6E8, {RESET, CLEAR}, 64, 2, 0, 0, 0, 0, 0, 0x00500000, 0},
        {"184 onto the floor", 0x0609B714, {RESET, CLEAR}, 184, 2, 0, 0, 0, 0, 0, 0x00A00000, 0},
        {"168 carried, in the stance, the facing",
         0x0609B774,
         {CARRY_X, RESET, CLEAR, FACE},
         168,
         27,
         1,
         0x38000,
         0,
         0,
         0,
         0x00500000,
         OLD},
        {"171 carried, in the stance, the facing",
         0x0609B7AC,
         {CARRY_X, RESET, CLEAR, FACE},
         171,
         27,
         1,
         0x30000,
         0,
         0,
         0,
         0x00500000,
         OLD},
        {"169 the slide, the facing",
         0x0609B7E4,
         {CARRY_X, RESET, CLEAR, FACE},
         169,
         28,
         0,
         0x40000,
         0,
         0xFFFFC000u,
         0,
         0x00500000,
         OLD},
        {"216 the dash at 8.0", 0x0609B822, {RESET, CLEAR}, 216, 29, 0, 0x80000, 0, 0, 0, 0x00500000, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.c.r[4] = A;
        // A setter whose list ends with FACE finishes by jumping there instead of returning
        // itself.
        if (w.calls.back() == FACE)
            r.f.run_raw(w.entry);
        else
            r.f.run(w.entry);
        EXPECT_EQ(r.calls(), w.calls);
        // Every helper receives the actor in R4, so the setter has to load it again if a helper
        // may have changed it.
        for (auto &k : r.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(r.a8(act::ACTION), w.action);
        EXPECT_EQ(r.a8(act::MOTION), w.mode);
        EXPECT_EQ(r.a8(act::CROUCH), w.crouch);
        EXPECT_EQ(r.a32(act::VX), gt_hex(w.vx));
        EXPECT_EQ(r.a32(act::VHEIGHT), gt_hex(w.vh));
        EXPECT_EQ(r.a32(act::AX), gt_hex(w.ax));
        EXPECT_EQ(r.a32(act::AHEIGHT), gt_hex(w.ah));
        EXPECT_EQ(r.a32(act::HEIGHT), gt_hex(w.height));
        EXPECT_EQ(r.a32(act::CARRY), gt_hex(w.carry));
        if (w.calls.back() == FACE) {
            const call_rec &face = r.f.calls.back();
            EXPECT_EQ(gt_hex(face.pr), gt_hex(SH2_SENTINEL_PR)) << "the facing returns to the caller";
            // The stack pointer is compared at the moment of the jump: a frame still pushed would
            // show here as a lower value.
            EXPECT_EQ(gt_hex(face.r[15]), gt_hex(r.f.entry.r[15])) << "the frame popped before the jump";
            EXPECT_EQ(gt_hex(face.r[14]), gt_hex(r.f.entry.r[14]));
        }
    }
    {
        SCOPED_TRACE("216 clears the carried speed before the resets");
        rig r;
        r.f.c.r[4] = A;
        r.f.run(0x0609B822);
        // Exactly one reset ran, and the carry was already 0 at that time although the rig had
        // seeded it with OLD.
        EXPECT_EQ(r.carry_at_reset, std::vector<uint32_t>{0});
    }
}

// The setters' inner entries on their frame (R14 and PR pushed), with their registers.
TEST(St121DasherActions, SetterInnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        // Sets the registers that the skipped instructions would have loaded; null leaves the
        // defaults from the loop below.
        std::function<void(sh2_ctx &)> regs;
        std::vector<uint32_t> calls;
        std::function<void(rig &)> check;
        // An entry that only pops R14 expects the return address still in PR, so just one word may
        // be on the stack for it.
        bool pushed = true;  // R14 and PR on the stack (else R14 alone)
    } rows[] = {
        {"0609B63A: mode 19, the stance and speed from R4 and R3",
         0x0609B63A,
         [](sh2_ctx &c) { c.r[0] = act::MOTION, c.r[3] = 0x00012345u, c.r[4] = 0; },
         {},
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 9u) << "the action was written before";
             EXPECT_EQ(r.a8(act::MOTION), 19u);
             EXPECT_EQ(r.a8(act::CROUCH), 0u);
             EXPECT_EQ(r.a32(act::VX), "00012345");
             EXPECT_EQ(r.a32(act::VHEIGHT), "00000000");
             EXPECT_EQ(r.a32(act::CARRY), "00000000");
         }},
        {"0609B6A8: mode 26 at 2.5",
         0x0609B6A8,
         [](sh2_ctx &c) { c.r[0] = act::MOTION, c.r[4] = 0; },
         {},
         [](rig &r) {
             EXPECT_EQ(r.a8(act::MOTION), 26u);
             EXPECT_EQ(r.a32(act::VX), "00028000");
         }},
        {"0609B704: the mode from R2",
         0x0609B704,
         [](sh2_ctx &c) { c.r[0] = act::MOTION, c.r[2] = 5, c.r[4] = 0; },
         {},
         [](rig &r) {
             EXPECT_EQ(r.a8(act::MOTION), 5u);
             EXPECT_EQ(r.a32(act::CARRY), "00000000");
             // The speeds' reset is not part of this tail, so the old speed survives.
             EXPECT_EQ(r.a32(act::VX), "11111111");
         }},
        {"0609B782: the speeds' reset on, the facing",
         0x0609B782,
         nullptr,
         {CLEAR, FACE},
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 168u);
             EXPECT_EQ(r.a32(act::VX), "00038000");
         }},
        {"0609B7B2: the carrying call through R3",
         0x0609B7B2,
         [](sh2_ctx &c) { c.r[3] = CARRY_X, c.r[14] = 0x77; },
         {CARRY_X, RESET, CLEAR, FACE},
         [](rig &r) { EXPECT_EQ(r.a8(act::ACTION), 171u); }},
        {"0609B80E: the stance from R2 and the speed from R3",
         0x0609B80E,
         [](sh2_ctx &c) { c.r[0] = act::CROUCH, c.r[2] = 1, c.r[3] = 0x00020000u; },
         {FACE},
         [](rig &r) {
             EXPECT_EQ(r.a8(act::CROUCH), 1u);
             EXPECT_EQ(r.a32(act::VX), "00020000");
             EXPECT_EQ(r.a32(act::AX), "FFFFC000");
             // The action was stored before this entry, so the seeded 9 must remain.
             EXPECT_EQ(r.a8(act::ACTION), 9u);
         }},
        {"0609B7E2: R14 popped, then the whole slide setter",
         0x0609B7E2,
         nullptr,
         {CARRY_X, RESET, CLEAR, FACE},
         [](rig &r) { EXPECT_EQ(r.a8(act::ACTION), 169u); },
         false},
        {"0609B744: R14 popped, the return", 0x0609B744, nullptr, {}, nullptr, false},
        {"0609B854: R14 popped, the return", 0x0609B854, nullptr, {}, nullptr, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        const uint32_t sp = r.f.c.r[15];
        // R14 goes on the stack first and PR second, so that the routine pops PR first. The values
        // are easy to recognise in the checks below.
        r.f.push_arg(0xB0B0000Eu);
        if (w.pushed) r.f.push_arg(0xB0B00001u);
        r.f.c.r[4] = A, r.f.c.r[14] = A;
        if (!w.pushed) r.f.c.pr = 0xB0B00001u;
        if (w.regs) w.regs(r.f.c);
        // The two entries named here start before the setter has copied R4, so they need the actor
        // in it. The others keep what their row chose, such as the zero.
        r.f.c.r[4] = w.entry == 0x0609B7B2 || w.entry == 0x0609B7E2 ? A : r.f.c.r[4];
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.calls(), w.calls);
        const bool faced = !w.calls.empty() && w.calls.back() == FACE;
        // If the routine ended by jumping to FACE, its frame is judged by the registers at that
        // call. Otherwise the final context serves, with the address it went on to as the return
        // address.
        const uint32_t r14 = faced ? r.f.calls.back().r[14] : r.f.c.r[14];
        const uint32_t r15 = faced ? r.f.calls.back().r[15] : r.f.c.r[15];
        const uint32_t pr = faced ? r.f.calls.back().pr : r.f.c.next;
        EXPECT_EQ(gt_hex(r14), "B0B0000E");
        EXPECT_EQ(gt_hex(r15), gt_hex(sp));
        EXPECT_EQ(gt_hex(pr), "B0B00001");
        if (w.check) w.check(r);
    }
}

// The motion modes: the move by frame and facing, then the end once the animation has ended.
TEST(St121DasherActions, MotionModes) {
    struct row {
        const char *name;
        uint32_t entry;
        // Signed, so that a row can ask for frame -1; it is stored as the byte 0xFF.
        int8_t frame;
        uint8_t facing, ended;
        uint32_t vx, ax;
        uint32_t x;             // X afterwards
        uint32_t end;           // the setter jumped to (0: a return)
        // As 0 already means that the speed is unchanged, a row that expects a speed of exactly 0
        // writes 0xEEEEEEEE instead.
        uint32_t vx_after = 0;  // 0: unchanged
        int crouch = -1;        // the stance afterwards (-1: unchanged)
    } rows[] = {
        {"26 frame 3: no move", 0x0609B858, 3, 0, 0, 0x28000, 0, 0x01000000, 0},
        {"26 frame 4: forward", 0x0609B858, 4, 0, 0, 0x28000, 0, 0x01028000, 0},
        {"26 frame 7 facing 1: backward, then standing", 0x0609B858, 7, 1, 1, 0x28000, 0, 0x00FD8000, STAND},
        {"26 frame 8: no move", 0x0609B858, 8, 0, 0, 0x28000, 0, 0x01000000, 0},
        {"26 frame -1: no move", 0x0609B858, -1, 0, 0, 0x28000, 0, 0x01000000, 0},
        {"27 frame 1: moves", 0x0609B8CC, 1, 0, 0, 0x38000, 0, 0x01038000, 0},
        {"27 frame 2: no move, ended: action 18", 0x0609B8CC, 2, 1, 1, 0x38000, 0, 0x01000000, ACTION18},
        {"28 frame -1 (signed): the stance 0, the speed kept", 0x0609B902, -1, 0, 0, 0x40000, 0xFFFFC000u,
         0x01040000, 0, 0, 0},
        {"28 frame 3: the stance 0, the speed kept", 0x0609B902, 3, 0, 0, 0x40000, 0xFFFFC000u, 0x01040000, 0,
         0, 0},
        {"28 frame 4: the stance 1, slowed first", 0x0609B902, 4, 0, 0, 0x40000, 0xFFFFC000u, 0x0103C000, 0,
         0x3C000, 1},
        {"28 a speed below 0 used once", 0x0609B902, 5, 0, 0, 0x2000, 0xFFFFC000u, 0x00FFE000, 0, 0xFFFFE000u,
         1},
        {"28 a negative speed becomes 0", 0x0609B902, 5, 1, 1, 0xFFFFE000u, 0xFFFFC000u, 0x01000000, ACTION18,
         0xEEEEEEEEu, 1},
        {"28 a positive acceleration keeps it growing", 0x0609B902, 6, 1, 0, 0x10000, 0x4000, 0x00FEC000, 0,
         0x14000, 1},
        {"29 frame 2 facing 1", 0x0609B964, 2, 1, 0, 0x80000, 0, 0x00F80000, 0},
        {"29 frame 3: no move; ended: standing", 0x0609B964, 3, 0, 1, 0x80000, 0, 0x01000000, STAND},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(A + act::FRAME, (uint8_t)w.frame);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::ANIM_END, w.ended);
        r.f.put32(A + act::VX, w.vx);
        r.f.put32(A + act::AX, w.ax);
        r.f.c.r[4] = A;
        r.f.run(w.entry);
        EXPECT_EQ(r.a32(act::X), gt_hex(w.x));
        EXPECT_EQ(r.calls(), w.end ? std::vector<uint32_t>{w.end} : std::vector<uint32_t>{});
        // Undoes the row's coding: the marker becomes 0, any other non-zero value is taken as it
        // is, and 0 means the starting speed.
        const uint32_t vx = w.vx_after == 0xEEEEEEEEu ? 0 : w.vx_after ? w.vx_after : w.vx;
        EXPECT_EQ(r.a32(act::VX), gt_hex(vx));
        // Only mode 28 writes the stance; for the other modes the seeded 7 has to survive.
        if (w.crouch >= 0)
            EXPECT_EQ(r.a8(act::CROUCH), (uint32_t)w.crouch);
        else
            EXPECT_EQ(r.a8(act::CROUCH), 7u);
    }
}

// The motion modes' inner entries with their registers.
TEST(St121DasherActions, MotionInnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        std::function<void(sh2_ctx &)> regs;
        // The expected X and speed. The record starts with X = 0x01000000 and a speed of 0x28000,
        // so a row with these values expects no change.
        uint32_t x, vx;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"0609B866: R5 below R1 moves",
         0x0609B866,
         [](sh2_ctx &c) { c.r[1] = 8, c.r[5] = 7; },
         0x01028000,
         0x28000,
         {}},
        {"0609B866: R5 at R1 does not",
         0x0609B866,
         [](sh2_ctx &c) { c.r[1] = 8, c.r[5] = 8; },
         0x01000000,
         0x28000,
         {}},
        {"0609B8E8: X from R5 by R6 at R4 + R0",
         0x0609B8E8,
         [](sh2_ctx &c) { c.r[0] = act::X, c.r[5] = 0x02000000, c.r[6] = 0x10000; },
         0x02010000,
         0x28000,
         {}},
        {"0609B92A: the speed R1 + R3 at R4 + R0, then the move",
         0x0609B92A,
         [](sh2_ctx &c) { c.r[0] = act::VX, c.r[1] = 0x30000, c.r[3] = 0xFFFFC000u; },
         0x0102C000,
         0x2C000,
         {}},
        {"0609B94C: X from R5 by R2",
         0x0609B94C,
         [](sh2_ctx &c) { c.r[2] = 0x8000, c.r[5] = 0x03000000; },
         0x03008000,
         0x28000,
         {}},
        {"0609B884: the end test alone", 0x0609B884, nullptr, 0x01000000, 0x28000, {}},
        {"0609B8FE: the return", 0x0609B8FE, nullptr, 0x01000000, 0x28000, {}},
        {"0609B998: standing by a tail call", 0x0609B998, nullptr, 0x01000000, 0x28000, {STAND}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put32(A + act::VX, 0x28000);
        r.f.c.r[4] = A;
        if (w.regs) w.regs(r.f.c);
        r.f.run(w.entry);
        EXPECT_EQ(r.a32(act::X), gt_hex(w.x));
        EXPECT_EQ(r.a32(act::VX), gt_hex(w.vx));
        EXPECT_EQ(r.calls(), w.calls);
    }
}

// Mode 28 entered past its frame test (R5 = 0): on frame 0 too the stance becomes 1, a speed not above 0
// is set to R5, a positive one is slowed by +148; then the move and the end test.
TEST(St121DasherActions, SlidePastTheFrameTest) {
    struct row {
        const char *name;
        uint32_t vx, ax;
        uint8_t ended;
        uint32_t x, vx_after;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"a positive speed slowed", 0x40000, 0xFFFFC000u, 0, 0x0103C000, 0x3C000, {}},
        {"a negative speed zeroed", 0xFFFF0000u, 0xFFFFC000u, 1, 0x01000000, 0, {ACTION18}},
        {"a speed of 0 kept at 0", 0, 0x4000, 0, 0x01000000, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        // Frame 0 would normally give stance 0 and leave the speed alone; the stance of 1 below
        // comes from having skipped that test.
        r.f.put8(A + act::FRAME, 0);
        r.f.put8(A + act::ANIM_END, w.ended);
        r.f.put32(A + act::VX, w.vx);
        r.f.put32(A + act::AX, w.ax);
        r.f.c.r[4] = A;
        // R5 is the value stored when the speed is not above 0, so it has to be 0 for the actor to
        // stop.
        r.f.c.r[5] = 0;
        r.f.run(0x0609B91A);
        EXPECT_EQ(r.a8(act::CROUCH), 1u);
        EXPECT_EQ(r.a32(act::VX), gt_hex(w.vx_after));
        EXPECT_EQ(r.a32(act::X), gt_hex(w.x));
        EXPECT_EQ(r.calls(), w.calls);
    }
}

// The parameter set-up.
TEST(St121DasherActions, ParameterBlock) {
    rig r;
    r.f.c.r[4] = A;
    r.f.run(0x0609B60C);
    EXPECT_EQ(r.a32(act::PARAMS), "0609358C");
    // 256 is a scale of 1.0, with 8 fraction bits; the rig had left the field at 0.
    EXPECT_EQ(r.f.get16(A + act::SCALE), 256u);
}

}  // namespace
