// Kind B's computer-control choices: the ground choice's rest by its rules (the draws, the side dashes by
// the depth line, the presses by distance, the air rules), the air choice's steering and presses; and the
// entries inside.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

// Both tests run the guest choices against two zeroed actor records, A the controlled one and O
// its opponent, with the calls they make stubbed and the random numbers scripted. A fresh rig is
// built for each table row, so nothing carries over between rows. GroundRest enters the ground
// choice midway on a hand-built stack frame, while AirChoice enters its routine normally with the
// control record REC in R4. The outcome is read back from A's command words and the turn calls,
// and 0xEEEE left in a command word means that the routine did not write it.
constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u, REC = 0x060C3000u, NONE = 0xEEEEu;
// One whole unit in 16.16 fixed point, so 64 * M is 0x00400000. Heights grow downward, which is
// why a row puts an actor in the air with a negative height.
constexpr int32_t M = 0x10000;

// The draw stub keeps a pointer to the rig and reads draws and drawn only when the guest calls it.
// A test can therefore fill draws after construction, but the rig must not be copied or moved.
struct choice_rig {
    guest_fixture f{&st242_module};
    std::vector<uint32_t> draws;
    size_t drawn = 0;
    choice_rig() {
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.fill(REC, REC + 32, 0);
        f.put32(REC + ctl::ACTOR, A);
        f.put32(REC + ctl::OPPONENT, O);
        // The three words start at a value that no row expects to be written, so a word left alone
        // differs from one written as 0, which is a real result in some rows.
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + w, NONE);
        // By default the roll passes; AirChoice replaces this result with the row's own.
        f.stub_ret(game::F_0606EF58, 1);
        f.stub(game::F_0606EEFE);
        // The divisor comes in R0 and the dividend in R1, and the signed quotient goes back in R0.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        // Absolute value of R4. Negating as unsigned keeps 0x80000000 defined in C++, where
        // negating it as a signed value would overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            // A failed assertion leaves only this stub, so R0 stays as it was and the guest runs
            // on; its purpose is to fail the row before the vector is read past its end.
            ASSERT_LT(drawn, draws.size()) << "a draw beyond the script";
            c.r[0] = draws[drawn++];
        });
    }
    // Counts the calls to the turn routine by adding the comparison's 0 or 1, so a second turn in
    // one run would show as 2.
    size_t turns() const {
        size_t n = 0;
        for (const call_rec &c : f.calls) n += c.addr == game::F_0606EEFE;
        return n;
    }
};

// The ground choice's rest with its head's frame: the direction toward O and dD below the saves.
TEST(St242KindBChoices, GroundRest) {
    // dx, dh and dd are the distances the head has already worked out, while depth, ah, af, oh and
    // of go into the actor records. An actor stands when its height equals its floor. slot is the
    // command slot expected to be set, with -1 for none.
    struct row {
        const char *name;
        uint32_t random;  // the head's random number
        int32_t dx, dh, dd, depth, ah, af, oh, of;
        std::vector<uint32_t> draws;
        uint32_t held, pressed, changed;
        int slot;
        bool turned;
    };
    // The side dash rows differ only in A's depth: 0 gives 2, 96.0 (0x600000) gives 1 and 192.0
    // (0xC00000) gives 4. At 48.0 no word is written, yet slot 10 is still set and the turn still
    // made. In the rows with draws, 0 is a hit and 1 a miss, and the length of the list fixes how
    // many draws the path takes.
    const row rows[] = {
        {"the head's draw hits: slot 8 with 4",
         0x20,
         64 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {},
         NONE,
         NONE,
         4,
         8,
         true},
        {"a side dash at depth 0: slot 10 with 2",
         1,
         176 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {},
         NONE,
         NONE,
         2,
         10,
         true},
        {"at depth 96.0: 1", 1, 176 * M, 0, 0, 0x600000, 0, 0, 0, 0, {}, NONE, NONE, 1, 10, true},
        {"at depth 192.0: 4", 1, 176 * M, 0, 0, 0xC00000, 0, 0, 0, 0, {}, NONE, NONE, 4, 10, true},
        {"between the lines: no word",
         1,
         176 * M,
         0,
         0,
         0x300000,
         0,
         0,
         0,
         0,
         {},
         NONE,
         NONE,
         NONE,
         10,
         true},
        {"near, the second draw: toward with 1",
         1,
         64 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {0},
         0x80,
         1,
         NONE,
         -1,
         true},
        {"far in depth, standing, the draw hits: down with 4",
         1,
         64 * M,
         0,
         32 * M,
         0,
         0,
         0,
         0,
         0,
         {1, 0},
         0x20,
         4,
         NONE,
         -1,
         true},
        {"far in depth, the draw misses: nothing",
         1,
         64 * M,
         0,
         32 * M,
         0,
         0,
         0,
         0,
         0,
         {1, 1},
         NONE,
         NONE,
         NONE,
         -1,
         false},
        {"both standing, below 64.0: toward with 4",
         1,
         48 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {1},
         0x80,
         4,
         NONE,
         -1,
         true},
        {"both standing, 128.0 to 160.0: the one-in-four jump",
         1,
         144 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {1, 0},
         0x90,
         NONE,
         NONE,
         -1,
         false},
        {"standing under an airborne opponent, close: slot 4",
         1,
         48 * M,
         48 * M,
         0,
         0,
         0,
         0,
         -48 * M,
         0,
         {1},
         NONE,
         NONE,
         NONE,
         4,
         true},
        {"higher, far down: down with 4",
         1,
         48 * M,
         208 * M,
         0,
         0,
         -208 * M,
         0,
         0,
         0,
         {1, 1, 1},
         0x20,
         4,
         NONE,
         -1,
         true},
        {"higher, near, a little: 0 with 4 by the second tail",
         1,
         48 * M,
         48 * M,
         0,
         0,
         -48 * M,
         0,
         0,
         0,
         {1},
         0,
         4,
         NONE,
         -1,
         true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig r;
        // O stands at the larger X, so A reaches it by moving toward larger X, which matches the
        // 0x80 pushed as the direction below. With dx 64.0, A is at 192.0 and O at 256.0.
        r.f.put32(A + act::X, 0x01000000u - (uint32_t)w.dx);
        r.f.put32(O + act::X, 0x01000000u);
        r.f.put32(A + act::DEPTH, (uint32_t)w.depth);
        r.f.put32(A + act::HEIGHT, (uint32_t)w.ah);
        r.f.put32(A + act::FLOOR, (uint32_t)w.af);
        r.f.put32(O + act::HEIGHT, (uint32_t)w.oh);
        r.f.put32(O + act::FLOOR, (uint32_t)w.of);
        r.draws = w.draws;
        // Rebuilds the open frame that the head leaves: seven saved registers, the return address,
        // then the two locals with the direction on top. The order matters because the routine
        // reads the locals from the stack pointer up and pops the rest on its way out.
        for (int i = 0; i < 7; ++i) r.f.push_arg(0x0A000000u + (uint32_t)i);
        r.f.push_arg(0x06001230u);
        r.f.push_arg((uint32_t)w.dd);
        r.f.push_arg(0x80);
        // The registers are live across the entry: the draw in R0, the absolute value routine in
        // R2, the distances in R12 and R8, and the constants 4 and 1 in R9 and R11.
        r.f.c.r[0] = w.random, r.f.c.r[2] = k0::F_0601BBBC, r.f.c.r[14] = A, r.f.c.r[13] = O;
        r.f.c.r[12] = (uint32_t)w.dx, r.f.c.r[8] = (uint32_t)w.dh, r.f.c.r[9] = 4,
        r.f.c.r[10] = game::F_0606EEFE;
        r.f.c.r[11] = 1;
        // Returning to the pushed address, with R14 restored from the first push and the stack
        // pointer back at the top, proves that the whole frame was unwound.
        EXPECT_EQ(gt_hex(r.f.run_raw(st242::F_060A0C7E)), "06001230");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A000000");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        // Together with the stub's check on overruns, this demands exactly the scripted number of
        // draws.
        EXPECT_EQ(r.drawn, r.draws.size());
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed);
        // The flag is the third byte of each four-byte slot. Looking at twenty slots also catches
        // a command set in the wrong place.
        for (int s = 0; s < 20; ++s)
            EXPECT_EQ(r.f.get8(A + act::COMMANDS + 4 * s + 2), s == w.slot ? 1u : 0u) << s;
        EXPECT_EQ(r.turns(), w.turned ? 1u : 0u);
    }
}

TEST(St242KindBChoices, AirChoice) {
    // tail says that the choice ends by jumping to the turn routine, so it also gives the expected
    // number of turns.
    struct row {
        const char *name;
        int16_t gauge, gauge_max;
        uint8_t action;
        int32_t dx, dh, dd;
        uint32_t roll;
        std::vector<uint32_t> draws;
        uint32_t held, pressed;
        bool tail;
    };
    // The gauge rows sit around a quarter of the maximum: 24 of 100 is below 25 and stops the
    // choice early, while 50 lets it go on. At 128.0 the draw decides, with 0 pressing 4 and
    // turning and 1 doing neither.
    const row rows[] = {
        {"a quarter of the gauge not reached: up only", 24, 100, 0, 0, 0, 0, 1, {}, 0x20, NONE, false},
        {"near: toward, level: up, then 0 and 1 turned", 50, 100, 0, 32 * M, 0, 0, 1, {}, 0, 1, true},
        {"far: away, lower: up, another depth: the bits, a failed roll",
         50,
         100,
         0,
         200 * M,
         160 * M,
         32 * M,
         0,
         {},
         0x8050,
         NONE,
         false},
        {"action 222, near: 4 pressed, nothing more", 50, 100, 222, 32 * M, 0, 0, 1, {}, 0x0090, 4, false},
        {"at 96.0 to 256.0, the draw: 0 and 4 turned", 50, 100, 0, 128 * M, 0, 0, 1, {0}, 0, 4, true},
        {"the same, the draw misses", 50, 100, 0, 128 * M, 0, 0, 1, {1}, 0x0010, NONE, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig r;
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        r.f.put16(A + act::GAUGE_MAX, (uint16_t)w.gauge_max);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::X, 0x01000000u + (uint32_t)w.dx);  // A at larger X
        r.f.put32(O + act::X, 0x01000000u);
        r.f.put32(A + act::HEIGHT, (uint32_t)w.dh);  // A lower (larger height)
        r.f.put32(A + act::DEPTH, (uint32_t)w.dd);
        // The held word starts at 0 here, unlike in the rig, so the expected value is exactly the
        // set of bits that the choice leaves. The pressed word keeps 0xEEEE, which shows a row
        // without a press.
        r.f.put16(A + act::HELD, 0);
        r.f.stub_ret(game::F_0606EF58, w.roll);
        r.draws = w.draws;
        r.f.c.r[4] = REC;
        r.f.run(st242::F_060A104E);
        EXPECT_EQ(r.drawn, r.draws.size());
        EXPECT_EQ(gt_hex(r.f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.turns(), w.tail ? 1u : 0u);
        if (w.tail) {
            // In a tail jump PR still holds the address that the choice itself was called with,
            // whereas an ordinary call would have replaced it with an address inside the choice.
            EXPECT_EQ(r.f.calls.back().pr, r.f.entry.pr) << "the turn by a tail jump";
        }
    }
}

}  // namespace
