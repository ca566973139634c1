// The collision task: the passes in their order, the lists emptied, the box display and its debug
// control while the story mode is halted.
#include <gtest/gtest.h>

#include <algorithm>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Drives the collision task through its states and checks which callees it reaches, in which order
// and with which arguments. The passes, the box drawing and the pad read are stubs, so the tests
// see only the task's own decisions. In the running state the boxes are drawn if the display mode
// asks for it, the passes follow, and the box counts are emptied last. With the story halted and
// the debug switch on, the passes are skipped, the counts are kept and the pads change the display
// mode.
constexpr uint32_t TASK = 0x06045B6C;
// The required order of the passes; the tests compare the recorded calls with this array as it
// stands.
const uint32_t PASSES[] = {game::F_060665F4, game::F_06066BDE, game::F_06067050, game::F_06067842,
                           game::F_06067A24};

struct collision {
    guest_fixture f{&game_module};
    uint16_t pressed[2] = {0, 0};
    // The state is the halfword at +2 of the task. Zero is the set-up, 1 runs, 2 frees the task
    // and 3 does nothing.
    collision(uint16_t state) {
        f.put16(TASK + 2, state);
        for (uint32_t a : PASSES) f.stub(a);
        f.stub(game::F_0606860C);
        f.stub(game::F_06068834);
        f.stub(k0::F_060093FA);
        // The buffer is the fifth argument, so its address lies on the stack where R15 points, not
        // in a register. The pressed buttons go to +4 of that buffer.
        f.stub(k0::F_06007D22, [this](sh2_ctx &c) {
            uint32_t buf = f.get32(c.r[15]);
            f.put16(buf + 4, pressed[c.r[4] & 1]);
        });
        // Remainder of R1 divided by R0, which the task needs to wrap the display mode.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        // Five different counts, 3 to 7, so that a count passed with the wrong list is noticed and
        // clearing can be told from memory that was zero already.
        for (uint32_t i = 0; i < 5; ++i) f.put8(game::ATTACK_COUNT + i, 3 + i);
    }
    void run() {
        f.c.r[4] = TASK;
        f.run(game::F_060661FC);
    }
    std::vector<uint32_t> order() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

TEST(CollisionTask, States) {
    {
        SCOPED_TRACE("0: set-up");
        collision t(0);
        t.f.put8(game::BOX_DISPLAY, 2);
        t.run();
        for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(t.f.get8(game::ATTACK_COUNT + i), 0u) << i;
        EXPECT_EQ(t.f.get8(game::BOX_DISPLAY), 0u);
        EXPECT_EQ(t.f.get16(TASK + 2), 1u);
        // The set-up only clears and advances the state; the passes wait for the next call.
        EXPECT_TRUE(t.f.calls.empty());
    }
    {
        SCOPED_TRACE("2: frees itself");
        collision t(2);
        t.run();
        EXPECT_EQ(t.order(), std::vector<uint32_t>{k0::F_060093FA});
        EXPECT_EQ(gt_hex(t.f.calls[0].r[4]), gt_hex(TASK));
        // The return address is still the one the harness set, so the free routine returns
        // straight to the task's caller and the task does not touch its freed record afterwards.
        EXPECT_EQ(gt_hex(t.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump";
    }
    {
        SCOPED_TRACE("3: nothing");
        collision t(3);
        t.run();
        EXPECT_TRUE(t.f.calls.empty());
        t.f.expect_ram_only({});
    }
}

TEST(CollisionTask, PassesInOrderThenTheListsEmpty) {
    struct {
        const char *name;
        // Halting takes both the pause and the debug switch. With just one of them the passes run
        // as usual, and display mode 0 adds no drawing calls to the list.
        uint8_t pause, debug;
    } rows[] = {{"running", 0, 0}, {"halted, debug switch off", 1, 0}, {"debug switch on, not halted", 0, 1}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        collision t(1);
        t.f.put8(k0::STORY_PAUSE, r.pause);
        t.f.put8(k0::DEBUG_SWITCH, r.debug);
        t.run();
        EXPECT_EQ(t.order(), std::vector<uint32_t>(std::begin(PASSES), std::end(PASSES)));
        for (const call_rec &c : t.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(TASK));
        for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(t.f.get8(game::ATTACK_COUNT + i), 0u) << i;
    }
}

TEST(CollisionTask, HaltedWithTheDebugSwitchCyclesTheDisplay) {
    struct {
        const char *name;
        uint8_t mode;
        // Bit 0x0800 on either pad steps the mode once, modulo 3. In the third row both pads press
        // it and the mode goes from 2 to 0; two steps would have ended at 1.
        uint16_t pad0, pad1;
        uint8_t after;
    } rows[] = {{"0 -> 1 by pad 0", 0, 0x0800, 0, 1},
                {"1 -> 2 by pad 1", 1, 0, 0x0800, 2},
                {"2 -> 0", 2, 0x0800, 0x0800, 0},
                {"other buttons: no step", 0, 0x0400, 0x1000, 0}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        collision t(1);
        t.f.put8(k0::STORY_PAUSE, 4);
        t.f.put8(k0::DEBUG_SWITCH, 1);
        t.f.put8(game::BOX_DISPLAY, r.mode);
        t.pressed[0] = r.pad0;
        t.pressed[1] = r.pad1;
        t.run();
        EXPECT_EQ(t.f.get8(game::BOX_DISPLAY), r.after);
        const std::vector<uint32_t> order = t.order();
        for (uint32_t a : PASSES) EXPECT_EQ(std::count(order.begin(), order.end(), a), 0) << gt_hex(a);
        for (uint32_t i = 0; i < 5; ++i)
            EXPECT_EQ(t.f.get8(game::ATTACK_COUNT + i), 3 + i) << "the boxes stay";
        // Both pads are read in a single run, pad 0 first, even when pad 0 already has the button
        // down.
        std::vector<uint32_t> pads;
        for (const call_rec &c : t.f.calls)
            if (c.addr == k0::F_06007D22) pads.push_back(c.r[4]);
        EXPECT_EQ(pads, (std::vector<uint32_t>{0, 1}));
        // The stack argument and the buffer must be released again, so R15 has to be back at its
        // starting value.
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

TEST(CollisionTask, BoxDisplayBeforeTheContacts) {
    for (uint8_t mode : {1, 2}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        collision t(1);
        t.f.put8(game::BOX_DISPLAY, mode);
        t.run();
        uint32_t fn = mode == 1 ? game::F_0606860C : game::F_06068834;
        // Four drawing calls and five passes are the least that a run with the display on can
        // make.
        ASSERT_GE(t.f.calls.size(), 9u);
        struct {
            // The counts are those the constructor stored, so they show that drawing happens
            // before the lists are emptied. The fifth list, with count 7, is not among the four
            // drawn first.
            uint32_t list, count, colour;
        } want[] = {{game::BODY_BOXES, 6, 152},
                    {game::HURT_BOXES, 5, 88},
                    {game::CLASH_BOXES, 4, 120},
                    {game::ATTACK_BOXES, 3, 72}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(gt_hex(t.f.calls[i].addr), gt_hex(fn));
            EXPECT_EQ(gt_hex(t.f.calls[i].r[4]), gt_hex(want[i].list));
            EXPECT_EQ(t.f.calls[i].r[5], want[i].count);
            EXPECT_EQ(t.f.calls[i].r[6], want[i].colour);
        }
        EXPECT_EQ(t.f.calls[4].addr, game::F_060665F4);
    }
}

}  // namespace
