// Controller input of a player's actor: the pad read with the input buffer and the standard command
// recognisers, run from GAME.BIN's table under GAME.BIN's map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the pad read and the command recogniser dispatch for one actor record at A. The pad read
// has the kernel copy four halfwords to A + 416, then an input buffer driven by the delay at +240
// may replace the pressed and changed words with latched ones. The dispatch passes the actor to
// one recogniser five times, with a table and slot for each call. Kernel copy and recogniser are
// stubs, so what is checked is the arguments and the actor's memory.
constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t PAD_COPY = 0x06007D22, RECOGNISER = 0x0606925C;

// The kernel's pad copy: the 8-byte record {first, held, pressed, changed} of the frame to the stack
// argument; records the pad number it was asked for.
struct pad_frames {
    std::vector<std::vector<uint16_t>> frames;
    size_t next = 0;
    std::vector<uint32_t> pads;
    void install(guest_fixture &f) {
        // The stub keeps references to this object and the fixture, so both must outlive the runs.
        // Each call consumes one frame, and there must be a frame for every call.
        f.stub(PAD_COPY, [this, &f](sh2_ctx &c) {
            pads.push_back(c.r[4]);
            uint32_t dst = f.get32(c.r[15]);
            const std::vector<uint16_t> &w = frames[next++];
            for (uint32_t k = 0; k < 4; ++k) f.put16(dst + 2 * k, w[k]);
        });
    }
};

// While the delay is positive, a nonzero word replaces its latch and a zero word leaves it: after
// 0x0400 and then 0x0010 the pressed latch is 0x0010, not 0x0410, while the changed latch stays
// 0x0400. The call that counts the delay from 1 to 0 hands out the latches in place of that
// frame's input. The next call finds 0 and clears them.
TEST(PadRead, InputBufferPhases) {
    struct step {
        uint16_t pressed, changed;  // what the pad shows this frame
        uint16_t want_pressed, want_changed, want_delay, want_latch_p, want_latch_c;
    };
    struct {
        const char *name;
        int16_t delay;
        uint16_t latch_p, latch_c;  // latched before the first call
        std::vector<step> steps;
    } rows[] = {
        {"delay 3: the later press wins and is released on the third call",
         3,
         0x1111,
         0x2222,
         {{0x0400, 0x0400, 0x0400, 0x0400, 2, 0x0400, 0x0400},
          {0x0010, 0x0000, 0x0010, 0x0000, 1, 0x0010, 0x0400},
          {0x0001, 0x0001, 0x0010, 0x0400, 0, 0x0010, 0x0400},
          {0x0002, 0x0002, 0x0002, 0x0002, 0, 0, 0}}},
        {"delay 1 with nothing latched: this frame's presses are lost",
         1,
         0,
         0,
         {{0x0001, 0x0001, 0, 0, 0, 0, 0}}},
        {"delay 1 hands over what was latched before",
         1,
         0x1111,
         0x2222,
         {{0x0001, 0x0001, 0x1111, 0x2222, 0, 0x1111, 0x2222}}},
        {"delay 0: the latches are cleared, the pad as it comes",
         0,
         0x1111,
         0x2222,
         {{0x0020, 0x0030, 0x0020, 0x0030, 0, 0, 0}}},
        {"negative delay: nothing but the copy",
         -1,
         0x1111,
         0x2222,
         {{0x0020, 0x0030, 0x0020, 0x0030, 0xFFFF, 0x1111, 0x2222}}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        pad_frames pad;
        // The first two words differ from the buffered ones and must reach +416 and +418 unchanged
        // in every phase.
        for (const step &s : r.steps) pad.frames.push_back({0x00AA, 0x00F0, s.pressed, s.changed});
        pad.install(f);
        f.put8(A + 264, 0xFF);  // sign-extended to the kernel
        f.put16(A + 240, (uint16_t)r.delay);
        f.put16(A + 426, 0x3333);
        f.put16(A + 428, r.latch_p);
        f.put16(A + 430, r.latch_c);
        bool cleared = false;
        for (size_t k = 0; k < r.steps.size(); ++k) {
            // Taken before the run, because the run itself counts the delay down. It stays true
            // once set: with delay 3 the calls start at 3, 2, 1 and 0, so +426 is cleared on the
            // fourth.
            cleared = cleared || (int16_t)f.get16(A + 240) == 0;
            SCOPED_TRACE("call " + std::to_string(k + 1));
            const step &s = r.steps[k];
            f.c.r[4] = A;
            f.run(0x0606CEA6);
            EXPECT_EQ(gt_hex(pad.pads.back()), gt_hex(0xFFFFFFFFu));
            EXPECT_EQ(f.get16(A + 416), 0x00AAu);
            EXPECT_EQ(f.get16(A + 418), 0x00F0u);
            EXPECT_EQ(gt_hex(f.get16(A + 420)), gt_hex(s.want_pressed));
            EXPECT_EQ(gt_hex(f.get16(A + 422)), gt_hex(s.want_changed));
            EXPECT_EQ(f.get16(A + 240), s.want_delay);
            EXPECT_EQ(gt_hex(f.get16(A + 428)), gt_hex(s.want_latch_p));
            EXPECT_EQ(gt_hex(f.get16(A + 430)), gt_hex(s.want_latch_c));
            EXPECT_EQ(f.get16(A + 426), cleared ? 0u : 0x3333u) << "+426 only cleared";
            f.expect_ram_only({{A + 240, A + 242}, {A + 416, A + 432}});
        }
    }
}

// The copy's destination is passed on the stack, not in a register, so the stub has to read it at
// the moment of the call. Three longwords below the stack top give the 12 bytes.
TEST(PadRead, TheDestinationIsAStackWordRemovedAfterTheCall) {
    guest_fixture f(&game_module);
    uint32_t sp_at_call = 0, dst = 0;
    f.stub(PAD_COPY, [&](sh2_ctx &c) {
        sp_at_call = c.r[15];
        dst = f.get32(c.r[15]);
    });
    f.put8(A + 264, 1);
    f.c.r[4] = A;
    f.run(0x0606CEA6);
    EXPECT_EQ(gt_hex(dst), gt_hex(A + 416));
    EXPECT_EQ(gt_hex(sp_at_call), gt_hex(GT_STACK_TOP - 12)) << "R14 and PR, then the argument";
    EXPECT_EQ(f.calls[0].r[4], 1u);
}

// The slots are not consecutive, as 5 is skipped, and the table addresses do not rise with them,
// so each pair is checked by itself.
TEST(CommandRecognisers, FiveSlotsInOrderWithGamesTables) {
    guest_fixture f(&game_module);
    f.stub(RECOGNISER);
    f.fill(A, A + 440, 0x44);
    f.c.r[4] = A;
    f.run(0x0606CE6E);
    struct {
        uint32_t table, slot;
    } want[] = {{0x06092DCA, 1}, {0x06092BA8, 2}, {0x06092BC0, 3}, {0x06092D46, 4}, {0x06092D82, 6}};
    // A shorter call list ends the test here, before the loop indexes past its end.
    ASSERT_EQ(f.calls.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE("slot " + std::to_string(want[k].slot));
        EXPECT_EQ(gt_hex(f.calls[k].addr), gt_hex(RECOGNISER));
        EXPECT_EQ(gt_hex(f.calls[k].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[k].r[5]), gt_hex(want[k].table));
        EXPECT_EQ(f.calls[k].r[6], want[k].slot);
    }
    // With the recogniser stubbed, the dispatch must leave the filled actor record untouched.
    f.expect_ram_only({});
}

}  // namespace
