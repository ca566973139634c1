// The stage character's computer control: the control record's states through the handler's push
// chain, with GAME.BIN's services stubbed and the draw scripted.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st232/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t REC = 0x060C8000, S = 0x060C1000, O = 0x060C2000;

// Each row puts the record in one state, runs the handler from its head, and compares the ordered
// list of called addresses, then the record and actor fields that should or should not have
// changed.
TEST(St232CharCpu, States) {
    struct row {
        const char *name;
        uint16_t state, s_state, s_run;
        uint8_t event;
        int16_t timer;
        uint32_t nearest;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        bool pads_cleared;
    };
    const uint32_t NEAR = game::F_0606EA28, DEC = st232::F_0609BB70, FREE = k0::F_060093FA;
    const uint32_t PICK = game::F_0606ECF2, RAND = k0::F_06012336, APPROACH = game::F_0606C70E;
    const uint32_t GUARD = game::F_0606CBF8;
    // clang-format off
    const row rows[] = {
        {"state 0 waits for the set-up, pads cleared", 0, 0, 4, 0, 5, 0, {}, 0, true},
        {"state 0 starts standing", 0, 1, 4, 0, 5, 0, {game::F_0606C5F0}, 16, true},
        {"16: approach, decision, guard by a jump", 16, 1, 4, 0, 5, O, {APPROACH, NEAR, DEC, GUARD}, 16, true},
        {"16 timer out, no opponent", 16, 1, 4, 0, 0, 0, {PICK, RAND, APPROACH, NEAR}, 16, true},
        {"the actor ending: freed", 16, 2, 4, 0, 5, 0, {FREE}, 49, false},
        {"the actor freed during an event: freed", 0, 1, 0, 1, 5, 0, {FREE}, 49, false},
        {"an event holds everything", 16, 1, 4, 1, 5, O, {}, 16, false},
        {"state 48 already: cleared, then freed", 48, 2, 4, 0, 5, 0, {FREE}, 49, true},
        {"state 17 idles, pads cleared", 17, 1, 4, 0, 5, O, {}, 17, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st232_module};
        for (uint32_t a : {game::F_0606C5F0, APPROACH, GUARD, FREE}) f.stub(a);
        // R4 is wiped here so that GUARD, which follows, gets the record only if the handler
        // reloads R4 instead of counting on it to survive the call.
        f.stub(DEC, [](sh2_ctx &c) { c.r[4] = 0; });
        f.stub_ret(PICK, O);
        f.stub_ret(NEAR, w.nearest);
        f.random_script({0x7654});
        f.fill(REC, REC + 36, 0);
        f.fill(S, S + 440, 0);
        f.put32(REC + 8, S);
        f.put16(REC + 2, w.state);
        f.put16(REC + 24, (uint16_t)w.timer);
        f.put32(REC + 12, O);
        f.put16(S + act::STATE, w.s_state);
        f.put16(S + act::RUN, w.s_run);
        f.put8(k0::STORY_EVENT, w.event);
        // Non-zero seeds tell a cleared field from an untouched one: 0x1234 in the pad words, 7 in
        // the speed below.
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(S + o, 0x1234);
        f.put32(S + act::VX, 7);
        f.c.r[4] = REC;
        f.run(0x0609BA38);
        std::vector<uint32_t> got;
        for (const call_rec &r : f.calls) got.push_back(r.addr);
        EXPECT_EQ(got, w.calls);
        for (const call_rec &r : f.calls) {
            const bool on_record = r.addr == APPROACH || r.addr == DEC || r.addr == FREE || r.addr == GUARD;
            // The draw's R4 is not checked. The four routines named above must get the record, the
            // others the actor.
            if (r.addr != RAND) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(on_record ? REC : S)) << gt_hex(r.addr);
            }
        }
        // After a jump PR still holds the handler's own return address, so the callee returns
        // straight to the handler's caller. An ordinary call would have left an address inside the
        // handler there.
        if (!w.calls.empty() && (w.calls.back() == FREE || w.calls.back() == GUARD)) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
        }
        EXPECT_EQ(f.get16(REC + 2), w.state_after);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) {
            EXPECT_EQ(f.get16(S + o), w.pads_cleared ? 0u : 0x1234u) << o;
        }
        // The row going from 0 to 16 sets action 16 and motion 2 and zeroes speed and timer. In
        // the other rows action and motion stay 0 and the speed stays 7.
        const bool started = w.state == 0 && w.state_after == 16;
        EXPECT_EQ(f.get8(S + act::ACTION), started ? 16u : 0u);
        EXPECT_EQ(f.get8(S + act::MOTION), started ? 2u : 0u);
        EXPECT_EQ(f.get32(S + act::VX), started ? 0u : 7u);
        const bool picked = w.state == 16 && w.timer == 0 && !w.event;
        const bool counted = w.state == 16 && w.state_after == 16 && !w.event && w.timer > 0;
        // With the scripted 0x7654 the new timer is 0x7654 & 0x4FF = 0x454. A running timer goes
        // from 5 to 4, and the remaining rows keep 5.
        EXPECT_EQ(f.get16(REC + 24), started ? 0u : picked ? 0x7654u & 0x4FFu : counted ? 4u : 5u);
    }
}

// The push chain's later entries: each finds the earlier pushes on the stack.
TEST(St232CharCpu, PushChain) {
    for (const auto &[entry, pushed] :
         {std::pair{0x0609BA3Cu, 1}, std::pair{0x0609BA40u, 2}, std::pair{0x0609BA42u, 3}}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f{&st232_module};
        f.fill(REC, REC + 36, 0);
        f.fill(S, S + 440, 0);
        f.put32(REC + 8, S);
        f.put16(REC + 2, 17);
        f.put16(S + act::STATE, 1);
        f.put16(S + act::RUN, 4);
        f.put8(k0::STORY_EVENT, 0);
        // Taken before R14 is overwritten with the record, because the test's end compares against
        // it.
        const uint32_t r14 = f.c.r[14], r13 = f.c.r[13];
        f.push_arg(r14);
        if (pushed >= 2) f.push_arg(r13);
        if (pushed >= 3) f.push_arg(f.c.r[12]);
        f.c.r[14] = REC;
        // From these entries on the record comes from R14. The first entry gets junk in R4 to show
        // this, the two later ones get the constant 48.
        f.c.r[4] = pushed >= 2 ? 48 : 0x12345678;
        f.put16(S + act::HELD, 0x55);
        f.run_raw(entry);
        // State 17 clears the pads, so 0x55 turning into 0 proves that the body ran. R14 and R15
        // back at their starting values prove that its pops match the pushes made here.
        EXPECT_EQ(f.get16(S + act::HELD), 0u);
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(r14));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace
