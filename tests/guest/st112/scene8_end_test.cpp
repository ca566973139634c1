// Scene 8's step end (the picture sprite while the flag is set) and the step tails, entered in the scene
// routine's frame with the registers each finds; the later scenes' block stands in as a stub that ends
// the frame.
#include <gtest/gtest.h>

#include <vector>

#include "director_rig.h"

namespace {

using namespace director;
// Enters scene 8's routine at the tails of its steps and at the shared step end, then checks the
// record, the scene byte and the exact call order. frame_run plants the stack frame the routine
// would have built; a test then loads the registers the skipped code would have left, runs, and
// reads memory back. The paths meet at the step end, which draws the picture sprite when RECORD +
// 44 is set and then goes on to LATER.
constexpr uint32_t INIT = k0::F_06005CB2, DRAW = k0::F_06010E68, HEAD = game::F_06064C34,
                   CLEAR = game::F_060621BC, FRAME = game::F_0606261A, LATER = st112::F_0609AEA0;

// Starts from step 9 and timer 7, so a row that still expects step 9 shows that its tail did not
// advance the step.
struct frame_run {
    guest_fixture f{&st112_module};
    uint32_t sp = 0;
    explicit frame_run(uint32_t picture) {
        world(f, 6, 8);
        f.put8(RECORD + 11, 9);
        f.put32(RECORD + 44, picture);
        f.put32(RECORD + 52, 7);
        for (uint32_t a : {INIT, DRAW}) f.stub(a);
        f.stub_ret(HEAD, 0);
        for (uint32_t v : {10u, 9u, 8u}) f.push_arg(0xA5A50000u + v);
        f.push_arg(0xA5A50001u);
        f.c.r[15] -= 156;
        sp = f.c.r[15];
        f.put32(sp + 152, RECORD);
        f.put32(sp + 148, B);
        // A known pattern in the sprite's area separates the fields the step end writes from those
        // it leaves, which still read 0xEEEE.
        f.fill(sp, sp + 60, 0xEE);
    }
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

// The rows at 0x0609AD60 enter with the compare against 31 already in T and the handling of 30
// behind them. So R0 = 31 moves on only with T set, and 30 changes nothing here although the whole
// step acts on it.
TEST(St112Scene8End, TailsThenTheStepEnd) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r2, r3, t, r9;
        // 0x10005 holds step 13 and 0x10000 lets it go on: only the low 16 bits count as a pending
        // message.
        uint32_t head;  // the queue's head
        uint8_t step_after, state_after, scene_after;
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const row rows[] = {
        {"the step end, no picture", 0x0609AE5A, 0, 0, 0, 0, 0, 0, 9, 6, 8, {LATER}},
        {"the set step", 0x0609AD9A, 12, RECORD, 0, 0, 0, 0, 12, 6, 8, {LATER}},
        {"step 5's end", 0x06099EC8, 152, 0, 0, 0, 0, 0, 6, 6, 8, {LATER}},
        {"step 13, slot 11 not done", 0x0609A488, 2, 0, 0, 0, 0, 0, 9, 6, 8, {LATER}},
        {"step 13, a message pending", 0x0609A488, 1, 0, 0, 0, 0, 0x10005, 9, 6, 8, {HEAD, LATER}},
        {"step 13 done", 0x0609A488, 1, 0, 0, 0, 0, 0x10000, 14, 6, 8, {HEAD, LATER}},
        {"step 19's end", 0x0609A860, 0, RECORD + 12 + PA_SLOT, 0, 0, 48, 0, 20, 6, 8, {LATER}},
        {"step 26's second half", 0x0609AC00, 0, 0, 0, 0, 0, 0, 27, 6, 8, {LATER}},
        {"step 28's end, a negative sum", 0x0609AD0C, 0, 0xFFFFFFFB, RECORD, 0, 0, 0, 29, 6, 8, {LATER}},
        {"step 29, selector 31", 0x0609AD60, 31, 0, 0, 1, 0, 0, 30, 4, 8, {LATER}},
        {"step 29, selector 32", 0x0609AD60, 32, 0, 0, 0, 0, 0, 30, 5, 8, {LATER}},
        {"step 29, selector 35", 0x0609AD60, 35, 0, 0, 0, 0, 0, 9, 6, 16, {CLEAR, FRAME, LATER}},
        {"step 29, selector 37", 0x0609AD60, 37, 0, 0, 0, 0, 0, 9, 6, 17, {CLEAR, FRAME, LATER}},
        {"step 29, selector 30: unchanged", 0x0609AD60, 30, 0, 0, 0, 0, 0, 9, 6, 8, {LATER}},
        {"step 29, selector 31 without T: unchanged", 0x0609AD60, 31, 0, 0, 0, 0, 0, 9, 6, 8, {LATER}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        frame_run r(0);
        r.f.stub_ret(HEAD, w.head);
        r.f.put32(B + 124, 0x00AB0000);
        if (w.entry == 0x0609A860) r.f.put32(RECORD + 44, 1);  // the picture on until the step clears it
        r.f.c.r[0] = w.r0, r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3, r.f.c.t = w.t, r.f.c.r[9] = w.r9;
        r.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50001");
        EXPECT_EQ(r.f.get8(RECORD + 11), w.step_after);
        EXPECT_EQ(r.f.get8(RECORD + 10), w.state_after);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.scene_after);
        EXPECT_EQ(r.calls(), w.calls);
        // Slot s has a byte at RECORD + 12 + s and a word at RECORD + 80 + 4 * s, so slot 12 uses
        // byte 24 and slot 11 byte 23.
        if (w.entry == 0x0609A488 && w.step_after == 14) {
            EXPECT_EQ(r.f.get32(RECORD + 80 + 48), 6u);
            EXPECT_EQ(r.f.get32(RECORD + 80 + 44), 8u);
            EXPECT_EQ(r.f.get8(RECORD + 24), 33u);
            EXPECT_EQ(r.f.get8(RECORD + 23), 34u);
            EXPECT_EQ(r.f.get32(RECORD + 48), 112u);
        }
        // R9's 48 is stored through R2, which points at the PA_SLOT byte. The picture flag is
        // cleared before the step end tests it, which is why the row expects no INIT or DRAW.
        if (w.entry == 0x0609A860) {
            EXPECT_EQ(r.f.get8(RECORD + 12 + PA_SLOT), 48u);
            for (uint32_t s = 9; s <= 12; ++s) {
                EXPECT_EQ(r.f.get32(RECORD + 80 + 4 * s), 4u);
                EXPECT_EQ(r.f.get8(RECORD + 12 + s), 56u);
            }
            EXPECT_EQ(r.f.get32(RECORD + 52), 255u);
            EXPECT_EQ(r.f.get32(RECORD + 48), 112u);
            EXPECT_EQ(r.f.get32(RECORD + 44), 0u);
        }
        if (w.entry == 0x0609AC00) {
            EXPECT_EQ(gt_hex(r.f.get32(RECORD + 56)), "00AB0000");
            EXPECT_EQ(r.f.get32(RECORD + 52), 48u);
        }
        // R2 holds -5. Halving toward zero gives -2, where a bare arithmetic shift would give -3,
        // so the sign has to be corrected as part of the halving.
        if (w.entry == 0x0609AD0C) {
            EXPECT_EQ((int32_t)r.f.get32(RECORD + 56), -2) << "halved toward zero";
            EXPECT_EQ(gt_hex(r.f.get32(RECORD + 60)), "00020000");
        }
    }
}

// With the picture flag set the step end builds the sprite in the frame's lowest bytes and draws it.
TEST(St112Scene8End, PictureSprite) {
    frame_run r(1);
    // Spoiling R4 shows that the step end loads the sprite's address again for DRAW and does not
    // count on R4 surviving INIT.
    r.f.stub(INIT, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });  // R4 is the initialiser's
    r.f.run_raw(0x0609AE5A);
    EXPECT_EQ(r.calls(), (std::vector<uint32_t>{INIT, DRAW, LATER}));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(r.sp));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(r.sp));
    EXPECT_EQ(r.f.get16(r.sp + 6), 0u);
    EXPECT_EQ(r.f.get16(r.sp + 16), 0x100u);
    EXPECT_EQ(r.f.get16(r.sp + 26), 0x28E0u);
    EXPECT_EQ(r.f.get16(r.sp + 28), 500u);
    EXPECT_EQ(r.f.get16(r.sp + 32), 160u);
    EXPECT_EQ(r.f.get16(r.sp + 34), 0x300u);
    EXPECT_EQ(gt_hex(r.f.get32(r.sp + 36)), "0001B800");
    EXPECT_EQ(r.f.get16(r.sp + 2), 0xEEEEu) << "the initialiser's fields kept";
}

}  // namespace
