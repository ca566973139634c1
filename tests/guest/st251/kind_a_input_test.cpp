// Kind A's recognisers and input checks (the bodies held at the model's addresses: the shared cases),
// its four action starters, and the attack decision's last steps.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"
#include "stage/st251_kind_a_input_cases.h"

namespace {

// Runs kind A's recognisers and input checks through the shared cases, then tests two parts
// directly. Starters runs each action starter on an actor at A, with its services stubbed, and
// compares the order of the calls and the fields left behind. DecisionEnd enters the attack
// decision in mid-body, so it first builds the stack frame and the registers that the earlier
// steps would have left.
constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u;

const stage_held_at ST251{&st251_module, 0};

ST251_KIND_A_INPUT_TESTS(St251KindAInput, ST251)

TEST(St251KindAInput, Starters) {
    struct row {
        const char *name;
        uint32_t entry;
        // 0 means the points were paid; the row that answers 1 expects the starter to stop after
        // this one call.
        uint32_t spend;  // the spend's answer
        std::vector<uint32_t> calls;
        uint8_t action, motion;
        int8_t posture;
    };
    const row rows[] = {
        {"0609C14A: action 184 on the floor",
         st251::F_0609C14A,
         0,
         {game::F_0606C5F0, game::F_0606C612},
         184,
         2,
         0},
        {"0609C17E: action 161, the facing from the pad by a jump",
         st251::F_0609C17E,
         0,
         {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E},
         161,
         26,
         0},
        {"0609C1B0: action 176, the speeds kept", st251::F_0609C1B0, 0, {game::F_0606C5F0}, 176, 27, 0},
        {"0609C1D2: paid, action 216 with the charge",
         st251::F_0609C1D2,
         0,
         {game::F_0606D428, game::F_0606C5F0, game::F_0606C612},
         216,
         28,
         1},
        {"0609C1D2: too few points: nothing", st251::F_0609C1D2, 1, {game::F_0606D428}, 99, 99, 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st251_module};
        for (uint32_t s : {game::F_0606C5F0, game::F_0606C612, game::F_0606C62E, game::F_0606C66E}) f.stub(s);
        f.stub_ret(game::F_0606D428, w.spend);
        f.fill(A, A + 440, 0);
        // Start values that differ from what the successful starters write, so the unpaid row can
        // prove that action, motion and posture were left alone.
        f.put8(A + act::ACTION, 99);
        f.put8(A + act::MOTION, 99);
        f.put8(A + act::CROUCH, 9);
        f.put32(A + act::FLOOR, 0x00500000);
        f.put32(A + act::CARRY, 0x1234);
        f.put32(A + act::VX, 0x5678);
        f.c.r[4] = A;
        f.run(w.entry);
        std::vector<uint32_t> calls;
        for (const call_rec &c : f.calls) {
            calls.push_back(c.addr);
            // Each service must receive the actor in R4, including those called after another
            // service has returned.
            EXPECT_EQ(c.r[4], A);
        }
        EXPECT_EQ(calls, w.calls);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ((int8_t)f.get8(A + act::CROUCH), w.posture);
        if (w.entry == st251::F_0609C14A) {
            EXPECT_EQ(f.get32(A + act::HEIGHT), 0x00500000u);
            EXPECT_EQ(f.get32(A + act::CARRY), 0u);
        }
        if (w.entry == st251::F_0609C1D2 && !w.spend) {
            EXPECT_EQ(f.get32(A + act::MOTION_WORD), 0x00800000u);
            EXPECT_EQ(f.get32(A + act::CARRY), 0u);
            // The price of 64 goes to the spend in R5, and the spend is the first call because
            // nothing may change before it is paid.
            EXPECT_EQ(f.calls[0].r[5], 64u);
        }
        if (w.entry == st251::F_0609C17E) {
            // A tail jump leaves PR as the starter's caller set it, so the service returns
            // directly to that caller; an ordinary call would have replaced PR.
            EXPECT_EQ(f.calls.back().pr, f.entry.pr) << "the facing by a tail jump";
        }
    }
}

// The attack decision's last steps with its frame (R14 to R8, PR, two words below).
TEST(St251KindAInput, DecisionEnd) {
    for (uint32_t entry : {0x0609BFF4u, 0x0609C058u}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f{&st251_module};
        f.stub(game::F_0606EEFE);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, 0x80);
        f.put16(A + act::PRESSED, 1);
        // Pushed in the order of the saves, so 0x0A000000 is R14's slot and 0x0A000006 is R8's.
        // With PR and the two local words the frame is ten words, and the ending must pop all of
        // them to bring R15 back to GT_STACK_TOP.
        for (int i = 0; i < 7; ++i) f.push_arg(0x0A000000u + (uint32_t)i);
        f.push_arg(0x06001230u);
        f.push_arg(0);
        f.push_arg(0);
        // The ending expects the service's address in R11, the opponent's object in R13 and the
        // actor in R14; it passes the last two on as R5 and R4.
        f.c.r[11] = game::F_0606EEFE, f.c.r[13] = O, f.c.r[14] = A;
        EXPECT_EQ(gt_hex(f.run_raw(entry)), "06001230");
        EXPECT_EQ(gt_hex(f.c.r[14]), "0A000000");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.calls[0].r[5], O);
        // The same return address for both entries shows that they join at one shared call.
        EXPECT_EQ(gt_hex(f.calls[0].pr), "0609C11E");
        // Only the entry at 0609C058 rewrites the input: HELD goes from 0x80 to 0 and PRESSED from
        // 1 to 4, replaced rather than combined into 5.
        const bool pressed = entry == 0x0609C058u;
        EXPECT_EQ(f.get16(A + act::HELD), pressed ? 0u : 0x80u);
        EXPECT_EQ(f.get16(A + act::PRESSED), pressed ? 4u : 1u);
    }
}

}  // namespace
