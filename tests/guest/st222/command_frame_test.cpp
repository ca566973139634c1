// The command fighter's frame: the reaction step's action 192 and its jump to the reaction's routine,
// the ten command slots, the check dispatcher's order and stops, the motion step's modes and the re-run.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/game/game.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// Each test clears 440 bytes from here, or fills them with 0xAA in SharedTail, and then sets only
// the bytes its case depends on. The offsets used reach up to +420.
constexpr uint32_t A = 0x060C1000u;

// Comparing the whole list checks the order and the number of the calls together, so an extra call
// fails as surely as a missing one.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls) v.push_back(k.addr);
    return v;
}

// Holds only if the test loaded R14 with 0x0E0E and R13 with 0x0D0D and took top before the run.
// It shows that the routine restored the registers it borrowed and left the stack level.
void frame_kept(guest_fixture &f, uint32_t top) {
    EXPECT_EQ(f.c.r[15], top);
    EXPECT_EQ(f.c.r[14], 0x0E0Eu);
    EXPECT_EQ(f.c.r[13], 0x0D0Du);
}

// The rows walk the edges of the turn's condition: actions 96 to 98 pass, 95 and 99 do not. Bit
// 0x04 must be pressed, so 0x0C passes and 0x1003 does not, and the acceleration must be below 0.
// The turn does not replace the reaction: its routine still comes last, picked by the byte at
// +275, where 184 goes to the kind's own and 185 to the common one.
TEST(St222CommandFrame, Reaction) {
    const uint32_t TURN = game::F_0606B144, OWN = st222::F_060A3342, REACT = game::F_06069540;
    struct row {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"action 95: no turn", 95, 0, 0xFFFF0000u, 4, {REACT}},
        {"action 96, button 0x04, negative acceleration", 96, 0, 0xFFFF0000u, 4, {TURN, REACT}},
        {"action 98", 98, 3, 0x80000000u, 0x0C, {TURN, REACT}},
        {"action 99: no turn", 99, 0, 0xFFFF0000u, 4, {REACT}},
        {"acceleration 0: no turn", 97, 0, 0, 4, {REACT}},
        {"without the button: no turn", 97, 0, 0xFFFF0000u, 0x1003, {REACT}},
        {"action 0xE0: no turn", 0xE0, 0, 0xFFFF0000u, 4, {REACT}},
        {"reaction 184 after the turn: the kind's own", 96, 184, 0xFFFF0000u, 4, {TURN, OWN}},
        {"reaction 184 alone", 16, 184, 0, 0, {OWN}},
        {"reaction 0xB9: the common one", 16, 185, 0, 0, {REACT}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        f.fill(A, A + 440, 0);
        // All three routines are stubbed in each row, so a wrong choice appears in the call list
        // instead of running real code.
        for (uint32_t a : {TURN, OWN, REACT}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        f.put8(A + 86, w.action);
        f.put8(A + 275, w.reaction);
        f.put32(A + 148, w.ax);
        f.put16(A + 420, w.pressed);
        f.c.r[14] = 0x0E0Eu, f.c.r[13] = 0x0D0Du, f.c.r[4] = A;
        const uint32_t top = f.c.r[15];
        f.run(0x060A51F0u);
        EXPECT_EQ(called(f), w.calls);
        // The last routine sees the outer return address and the untouched stack pointer, so it
        // returns straight to the original caller. A normal call would leave an address inside the
        // reaction step in PR.
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a jump to the caller's return";
        EXPECT_EQ(f.calls.back().r[15], top) << "the frame popped before the jump";
        EXPECT_EQ(f.calls.back().r[14], 0x0E0Eu);
        frame_kept(f, top);
    }
}

// One preparing call is followed by ten calls of the same routine, each with A in R4, a table
// address in R5 and a slot number in R6.
TEST(St222CommandFrame, Sequences) {
    guest_fixture f(&st222_module);
    f.fill(A, A + 440, 0);
    f.stub(game::F_0606CE6E, nullptr);
    f.stub(game::F_0606925C, nullptr);
    f.c.r[14] = 0x0E0Eu, f.c.r[13] = 0x0D0Du, f.c.r[4] = A;
    const uint32_t top = f.c.r[15];
    f.run(0x060A496Cu);
    // The pairs are in call order. The numbers jump from 15 to 20, and the tables do not lie in
    // the order of the slots: slot 20's is at 06092D3A, above slot 21's at 06092D2E.
    const uint32_t want[][2] = {{0x06092C50u, 8},  {0x06092CECu, 9},  {0x06092BD8u, 10}, {0x06092C08u, 11},
                                {0x06092D16u, 12}, {0x06092D22u, 13}, {0x06092E96u, 14}, {0x06092EAEu, 15},
                                {0x06092D3Au, 20}, {0x06092D2Eu, 21}};
    // An ASSERT, because the loop below indexes calls 1 to 10 and must not run on a shorter list.
    ASSERT_EQ(f.calls.size(), 11u);
    EXPECT_EQ(f.calls[0].addr, game::F_0606CE6E);
    EXPECT_EQ(f.calls[0].r[4], A);
    for (unsigned k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        const call_rec &r = f.calls[k + 1];
        EXPECT_EQ(r.addr, game::F_0606925C);
        EXPECT_EQ(r.r[4], A);
        EXPECT_EQ(gt_hex(r.r[5]), gt_hex(want[k][0]));
        EXPECT_EQ(r.r[6], want[k][1]);
        // The routine's address stays in R13 over all ten calls. R13 is therefore borrowed, and
        // frame_kept checks at the end that it came back.
        EXPECT_EQ(r.r[13], game::F_0606925C);
    }
    frame_kept(f, top);
}

TEST(St222CommandFrame, Checks) {
    // The digit in a name is the bit of the flag byte at +273 that enables the check; GROUND goes
    // with bit 0. The checks run in the order 0, 2, 4, 1, 3, not by rising bit number.
    const uint32_t GROUND = st222::F_060A49D2, B2 = st222::F_060A4DBC, B4 = st222::F_060A4FCE,
                   B1 = st222::F_060A4B8E, B3 = st222::F_060A4D36;
    struct row {
        const char *name;
        uint8_t reaction, flags;
        std::map<uint32_t, uint32_t> result;  // R0 each check returns (0 when absent)
        std::vector<uint32_t> calls;
    } rows[] = {
        {"a pending reaction blocks every check", 3, 0x1F, {}, {}},
        {"reaction 0x80 (negative) blocks too", 0x80, 0x01, {}, {}},
        {"0x1F, none starts: every check in order", 0, 0x1F, {}, {GROUND, B2, B4, B1, B3}},
        {"the ground step's result is not tested", 0, 0x1F, {{GROUND, 1}}, {GROUND, B2, B4, B1, B3}},
        {"bit 2 starts: the scan ends", 0, 0x1F, {{B2, 1}}, {GROUND, B2}},
        {"bit 4 starts", 0, 0x1F, {{B4, 0x101}}, {GROUND, B2, B4}},
        {"bit 1 starts", 0, 0x1F, {{B1, 1}}, {GROUND, B2, B4, B1}},
        {"a high result byte alone does not stop",
         0,
         0x1F,
         {{B2, 0x100}, {B4, 0xFF00}},
         {GROUND, B2, B4, B1, B3}},
        {"clear bits skip their calls", 0, 0x0A, {}, {B1, B3}},
        {"bit 3 alone", 0, 0x08, {{B3, 1}}, {B3}},
        {"no flags", 0, 0x00, {}, {}},
        {"high flag bits only", 0, 0xE0, {}, {}},
    };
    // A check ends the scan only through the low byte of its result: 0x101 stops it, while 0x100
    // and 0xFF00 let it go on. The flags 0x0A have bits 1 and 3 set, so just those two checks run.
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        f.fill(A, A + 440, 0);
        f.put8(A + 273, w.flags);
        f.put8(A + 275, w.reaction);
        for (uint32_t a : {GROUND, B2, B4, B1, B3}) {
            const auto it = w.result.find(a);
            const uint32_t r0 = it == w.result.end() ? 0 : it->second;
            f.stub(a, [r0](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], A);
                // Spoils R4 on purpose. The next check still expects A there, so the dispatcher
                // has to load the argument again before each call.
                c.r[4] = 0x1234u;
                c.r[0] = r0;
            });
        }
        f.c.r[14] = 0x0E0Eu, f.c.r[13] = 0x0D0Du, f.c.r[4] = A;
        const uint32_t top = f.c.r[15];
        f.run(st222::F_060A50E4);
        EXPECT_EQ(called(f), w.calls);
        frame_kept(f, top);
    }
}

// 0x05 enables bits 0 and 2. Had the dispatcher kept the byte it read first, it would call the
// check of bit 2 and miss that of bit 3.
TEST(St222CommandFrame, ChecksRereadTheFlags) {
    guest_fixture f(&st222_module);
    f.fill(A, A + 440, 0);
    f.put8(A + 273, 0x05);
    // The ground step turns bit 2 off and bit 3 on: the dispatcher goes by the new flags.
    f.stub(st222::F_060A49D2, [&f](sh2_ctx &) { f.put8(A + 273, 0x08); });
    f.stub(st222::F_060A4D36, nullptr);
    f.c.r[4] = A;
    f.run(st222::F_060A50E4);
    EXPECT_EQ(called(f), (std::vector<uint32_t>{st222::F_060A49D2, st222::F_060A4D36}));
}

// Every mode is run with every re-run flag. Modes 26 to 33 have their own routines except 29; that
// one and the values outside the range, 25, 34, 0 and 0xFF, fall to the common routine.
TEST(St222CommandFrame, Motion) {
    const uint32_t COMMON = game::F_0606943C;
    struct row {
        uint8_t mode;
        uint32_t routine;
    } modes[] = {{26, st222::F_060A3678},
                 {27, 0x060A3972u},
                 {28, 0x060A3A78u},
                 {29, COMMON},
                 {30, 0x060A3B54u},
                 {31, 0x060A3C54u},
                 {32, 0x060A3CD6u},
                 {33, 0x060A3FD4u},
                 {34, COMMON},
                 {25, COMMON},
                 {0, COMMON},
                 {0xFF, COMMON}};
    // Only the exact value 1 asks for another pass and is then cleared. 2, 0x81 and 0xFF stay as
    // they were, so the byte is compared whole and not tested as a bit or for nonzero.
    struct rerun {
        uint8_t flag, after;
        bool again;
    } reruns[] = {{0, 0, false}, {1, 0, true}, {2, 2, false}, {0xFF, 0xFF, false}, {0x81, 0x81, false}};
    for (const row &m : modes)
        for (const rerun &r : reruns) {
            SCOPED_TRACE(testing::Message() << "mode " << int(m.mode) << ", re-run " << int(r.flag));
            guest_fixture f(&st222_module);
            f.fill(A, A + 440, 0);
            f.put8(A + 263, m.mode);
            f.put8(A + 274, r.flag);
            f.put8(A + 275, 1);  // the dispatcher's own pass does nothing
            f.stub(m.routine, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], A);
                c.r[4] = 0x1234u;
            });
            f.c.r[14] = 0x0E0Eu, f.c.r[13] = 0x0D0Du, f.c.r[4] = A;
            const uint32_t top = f.c.r[15];
            f.run(0x060A514Au);
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, m.routine);
            EXPECT_EQ(f.get8(A + 274), r.after);
            if (r.again) {
                // The clearing leaves the offset in R0 and the stored value in R3, the same two
                // registers that SharedTail loads by hand.
                EXPECT_EQ(f.c.r[0], 274u);
                EXPECT_EQ(f.c.r[3], 0u);
            }
            frame_kept(f, top);
        }
}

// Here the byte at +275 is 0, so unlike in Motion the second pass does real work: flag 0x08 brings
// the check of bit 3. The request at +274 must still read 1 during that check.
TEST(St222CommandFrame, RerunRunsTheDispatcher) {
    guest_fixture f(&st222_module);
    f.fill(A, A + 440, 0);
    f.put8(A + 263, 29);
    f.put8(A + 274, 1);
    f.put8(A + 273, 0x08);
    f.stub(game::F_0606943C, nullptr);
    f.stub(st222::F_060A4D36,
           [&f](sh2_ctx &) { EXPECT_EQ(f.get8(A + 274), 1u) << "cleared after the pass"; });
    f.c.r[4] = A;
    f.run(0x060A514Au);
    EXPECT_EQ(called(f), (std::vector<uint32_t>{game::F_0606943C, st222::F_060A4D36}));
    EXPECT_EQ(f.get8(A + 274), 0u);
}

// Enters at the store that ends the routine, with R14 and the return address already on the stack
// as its opening would have pushed them. top is taken before the pushes, so both words must be
// popped.
TEST(St222CommandFrame, SharedTail) {
    guest_fixture f(&st222_module);
    f.fill(A, A + 440, 0xAA);
    const uint32_t top = f.c.r[15];
    f.push_arg(0x0E0Eu);
    f.push_arg(0x06001234u);
    f.c.r[14] = A, f.c.r[0] = 274, f.c.r[3] = 0x105;
    f.run_raw(0x060A51E8u);
    // Only the low byte of 0x105 is stored. A halfword store would have changed +275 too, which
    // must keep its 0xAA.
    EXPECT_EQ(f.get8(A + 274), 5u);
    EXPECT_EQ(f.get8(A + 275), 0xAAu);
    EXPECT_EQ(f.c.r[15], top);
    EXPECT_EQ(gt_hex(f.c.pr), "06001234");
    EXPECT_EQ(f.c.r[14], 0x0E0Eu);
}

}  // namespace
