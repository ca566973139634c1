// The event director: the start, the watch of the two opponents' points, and each frame the scripts of
// the running scene's slots before its step (the scenes' steps stubbed here).
#include <gtest/gtest.h>

#include <vector>

#include "guest/st092/st092.h"
#include "runtime.h"

namespace {

constexpr uint32_t D = 0x060C4000u;  // the event record
constexpr uint32_t A7 = 0x060C1000u, A8 = 0x060C1200u;
constexpr uint32_t FIXED = 0x06095B88u;

struct director_rig {
    guest_fixture f{&st092_module};
    std::vector<uint32_t> slots, tags, results;
    director_rig(uint8_t state, uint8_t mode) {
        f.fill(D, D + 240, 0);
        f.put8(D + 10, state);
        f.put8(k0::STORY_EVENT, mode);
        for (uint32_t a :
             {game::F_060621BC, game::F_0606261A, game::F_060626F0, st092::F_06099670, st092::F_06099A48})
            f.stub(a);
        f.stub_ret(game::F_06062568, 0);
        // The script step answers 100 + the slot.
        f.stub(st092::F_06099D64, [this](sh2_ctx &c) {
            slots.push_back(c.r[4]);
            tags.push_back(c.r[6]);
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(D));
            c.r[0] = 100 + c.r[4];
        });
        for (uint32_t k = 0; k < 5; ++k) f.put32(FIXED + 4 * k, 1 + k);
        f.put32(k0::STORY_ACTORS + 28, A7);
        f.put32(k0::STORY_ACTORS + 32, A8);
        points(A7, 100, 100);
        points(A8, 100, 100);
    }
    void points(uint32_t a, int16_t p, int16_t m) {
        f.put16(a + act::POINTS, (uint16_t)p);
        f.put16(a + act::POINTS_MAX, (uint16_t)m);
    }
    void run() {
        f.c.r[4] = D;
        f.run_raw(st092::F_060994B8);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

TEST(St092Director, StartFramesTheWindowThenRunsTheOpening) {
    director_rig r(0, 0);
    r.f.put32(D + 76, 0x1234);
    r.f.c.r[4] = D;
    r.f.run_raw(st092::F_060994B8);
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(r.f.get8(D + 10), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(D + 56)), "06000000");
    EXPECT_EQ(r.f.get32(D + 76), 0u);
    std::vector<uint32_t> order;
    for (const call_rec &c : r.f.calls)
        if (c.addr != st092::F_06099D64) order.push_back(c.addr);
    EXPECT_EQ(order, (std::vector<uint32_t>{game::F_060621BC, game::F_0606261A, game::F_060626F0,
                                            st092::F_06099A48}));
    for (const call_rec &c : r.f.calls)
        if (c.addr == game::F_060621BC || c.addr == game::F_0606261A || c.addr == game::F_060626F0) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(D));
        }
    // The opening's scripts: slot 0, the five fixed actors, slots 7 and 8; then its step with R6 = 255,
    // R0 = slot 8's result, slot 7's in the frame.
    EXPECT_EQ(r.slots, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 7, 8}));
    EXPECT_EQ(r.tags, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 255, 255}));
    const call_rec step = calls_to(r.f, st092::F_06099A48).at(0);
    EXPECT_EQ(step.r[6], 255u);
    EXPECT_EQ(step.r[0], 108u);
    EXPECT_EQ(r.f.get32(step.r[15] + 4), 107u);
    EXPECT_EQ(step.r[14], D);
    EXPECT_EQ(gt_hex(step.r[8]), gt_hex(k0::STORY_ACTORS));
    EXPECT_EQ(step.r[9], 0u);
    EXPECT_EQ(step.r[12], 1u);
    EXPECT_EQ(gt_hex(step.r[10]), gt_hex(game::SPAWN_REQUEST));
    EXPECT_EQ(gt_hex(step.r[11]), gt_hex(game::F_06064B84));
    EXPECT_EQ(step.r[13], 255u);
}

TEST(St092Director, WatchRaisesAFallenOpponentAndStartsTheEnding) {
    struct row {
        const char *name;
        int16_t p7, m7, p8, m8;
        uint32_t gate;  // game_06062568's answer
        uint8_t mode, state;
        int16_t after7, after8;
        size_t clears;
    };
    const row rows[] = {
        {"slot 7 at -1 of 100: floor 12", -1, 100, 50, 100, 0, 2, 2, 12, 50, 1},
        {"a maximum of -9: floor -1", -2, -9, 50, 100, 0, 2, 2, -1, 50, 1},
        {"at the floor: nothing", 12, 100, 12, 100, 0, 0, 1, 12, 12, 0},
        {"slot 8 falls: mode 3", 50, 100, 3, 40, 0, 3, 2, 50, 5, 1},
        {"both in one frame: mode 3", 0, 100, 0, 100, 0, 3, 2, 12, 12, 2},
        {"the gate holds the watch", -1, 100, -1, 100, 1, 0, 1, -1, -1, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        director_rig r(1, 0);
        r.f.stub_ret(game::F_06062568, w.gate);
        r.points(A7, w.p7, w.m7);
        r.points(A8, w.p8, w.m8);
        r.run();
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.mode);
        EXPECT_EQ(r.f.get8(D + 10), w.state);
        EXPECT_EQ((int16_t)r.f.get16(A7 + act::POINTS), w.after7);
        EXPECT_EQ((int16_t)r.f.get16(A8 + act::POINTS), w.after8);
        EXPECT_EQ(r.count(game::F_060621BC), w.clears);
        EXPECT_EQ(r.count(game::F_0606261A), w.clears);
        EXPECT_EQ(r.f.get32(D + 52), w.state == 2 ? 112u : 0u);
        EXPECT_EQ(r.count(st092::F_06099670), w.mode >= 2 ? 1u : 0u) << "the ending's step at once";
    }
}

// The ending's frame: the scripts of its slots in order (three results kept in the frame), then its step
// with R6 = the saved centre and R0 = 68; free play returns through the frame.
TEST(St092Director, EndingRunsItsSlotsThenItsStep) {
    director_rig r(2, 2);
    r.f.put32(D + 140, 0x00ABC000);
    r.run();
    EXPECT_EQ(r.slots, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(r.tags, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 255, 255, 255, 255, 255, 255, 255, 255}));
    const call_rec step = calls_to(r.f, st092::F_06099670).at(0);
    EXPECT_EQ(gt_hex(step.r[6]), "00ABC000");
    EXPECT_EQ(step.r[0], 68u);
    EXPECT_EQ(r.f.get32(step.r[15] + 0), 108u);
    EXPECT_EQ(r.f.get32(step.r[15] + 4), 107u);
    EXPECT_EQ(r.f.get32(step.r[15] + 8), 101u);
    EXPECT_EQ(r.count(game::F_06062568), 0u) << "no watch in state 2";

    director_rig q(1, 0);
    q.f.c.r[4] = D;
    q.f.run(st092::F_060994B8);  // the frame popped, the return to the task
    EXPECT_TRUE(q.slots.empty());
    EXPECT_EQ(q.count(game::F_06062568), 1u);
}

}  // namespace
