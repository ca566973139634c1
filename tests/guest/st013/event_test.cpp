// The stage's scripted event: the hook's event states (start, refill, revive, the boss threshold), the
// mid-fight steps, the opening steps and the event command step.
#include <gtest/gtest.h>

#include "guest/st013/st013.h"
#include "st013_rig.h"

namespace {

constexpr uint32_t EV = 0x060C4000u;                       // the event record
constexpr uint32_t ACT0 = 0x060C6000u, ACT_SIZE = 0x200u;  // actor s at ACT0 + s * ACT_SIZE
constexpr uint32_t BOSS = ACT0 + 7 * ACT_SIZE;

uint32_t actor(uint32_t s) {
    return ACT0 + s * ACT_SIZE;
}

struct event_rig {
    guest_fixture f{&st013_module};
    event_rig() {
        st013_runtime(f);
        for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_0606C5F0,
                           game::F_06061C5E, game::F_06064B84, game::F_060620F6, game::F_06061CC6,
                           game::F_060625CC, game::F_06062810, game::F_0606285C, game::F_06062876,
                           game::F_060627F0, game::F_060624B0, game::F_06062588, game::F_06064C34})
            f.stub(a);
        f.stub(game::F_06062568, [](sh2_ctx &c) { c.r[0] = 0; });
        f.stub(game::F_06061B94, [](sh2_ctx &c) { c.r[0] = 0x060C9000u; });
        f.fill(EV, EV + 240, 0);
        f.fill(ACT0, ACT0 + 24 * ACT_SIZE, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, k + 1);
        f.put8(k0::STORY_EVENT, 0);
        for (uint32_t s = 0; s < 24; ++s) f.put8(k0::STORY_PARTY + s, 0x80);
    }
    void place(uint32_t s) { f.put32(k0::STORY_ACTORS + 4 * s, actor(s)); }
    void hook() {
        f.c.r[4] = EV;
        f.run(st013::F_060994E4);
    }
    uint32_t step(uint32_t slot, uint32_t cast) {
        f.c.r[4] = slot;
        f.c.r[5] = EV;
        f.c.r[6] = cast;
        f.run(st013::F_0609A060);
        return f.c.r[0];
    }
    int8_t cmd(uint32_t s) const { return (int8_t)f.get8(EV + 12 + s); }
    void set_cmd(uint32_t s, uint8_t v) { f.put8(EV + 12 + s, v); }
    size_t count(uint32_t addr) const { return calls_to(f, addr).size(); }
};

TEST(St013Event, FirstCallStartsTheOpening) {
    event_rig r;
    r.f.put16(0x0609789E, 0x1234);
    r.f.put32(EV + 76, 9);
    r.place(1);  // cast member 1 present: no respawn
    r.hook();
    EXPECT_EQ(r.f.get8(EV + 10), 1u);
    EXPECT_EQ(r.f.get16(0x0609789E), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(EV + 56)), "02000000");
    EXPECT_EQ(r.f.get32(EV + 76), 0u);
    EXPECT_EQ(r.count(game::F_060621BC), 1u);
    EXPECT_EQ(r.count(game::F_060626F0), 1u);
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
    // The opening's step 0 ran in the same frame.
    EXPECT_EQ(r.f.get8(EV + 11), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(actor(1) + act::DEPTH)), "00600000");
    auto spawns = calls_to(r.f, game::F_060620F6);
    ASSERT_EQ(spawns.size(), 1u) << "only the slot-8 actor";
    EXPECT_EQ(spawns[0].r[4], 10u);
    EXPECT_EQ(spawns[0].r[5], 8u);
    for (uint32_t s = 2; s <= 5; ++s) EXPECT_EQ(r.cmd(s), 3) << s;
    EXPECT_EQ(r.cmd(1), 4) << "a negative status byte: wait for the camera";
    EXPECT_EQ(gt_hex(r.f.get32(actor(1) + act::X)), "02A00000");
}

TEST(St013Event, BossThresholdStartsTheMidFightEvent) {
    struct row {
        const char *name;
        int16_t points, max;
        bool starts;
    };
    const row rows[] = {
        {"9501 of 10000 keeps free play", 9501, 10000, false},
        {"9500 of 10000 starts", 9500, 10000, true},
        {"a maximum below 20: 1 point keeps", 1, 19, false},
        {"a maximum below 20: 0 points starts", 0, 19, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        event_rig r;
        r.f.put8(EV + 10, 1);
        r.f.put8(EV + 11, 5);
        r.place(1);
        r.place(7);
        r.f.put8(k0::STORY_PARTY + 1, 0);
        r.f.put16(BOSS + act::POINTS, (uint16_t)w.points);
        r.f.put16(BOSS + act::POINTS_MAX, (uint16_t)w.max);
        r.f.put8(EV + 11, 18);  // mid-fight past its last step
        r.hook();
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.starts ? 2u : 0u);
        EXPECT_EQ(r.f.get8(EV + 10), w.starts ? 2u : 1u);
        EXPECT_EQ(r.count(game::F_060621BC), w.starts ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606261A), w.starts ? 1u : 0u);
    }
}

TEST(St013Event, CastMemberOneRefillOrRevive) {
    struct row {
        const char *name;
        uint32_t subtask;
        uint8_t status;
        bool watching;  // game_06062568 reports free play with a player
        bool refill, revive;
    };
    const row rows[] = {
        {"a running sub-task refills", 0x060CA000, 0x80, true, true, false},
        {"no sub-task, negative status revives", 0, 0x80, true, false, true},
        {"no sub-task, a player", 0, 0x00, true, false, false},
        {"not watching", 0x060CA000, 0x80, false, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        event_rig r;
        r.f.stub(game::F_06062568, [&](sh2_ctx &c) { c.r[0] = w.watching ? 0 : 1; });
        r.f.put8(EV + 10, 1);
        r.place(1);
        r.place(7);
        r.f.put16(BOSS + act::POINTS, 100);
        r.f.put16(BOSS + act::POINTS_MAX, 100);
        const uint32_t a = actor(1), panel = 0x060CB000;
        r.f.put32(k0::STORY_SUBTASKS + 4, w.subtask);
        r.f.put32(k0::STORY_PANEL_TABLE + 4, panel);
        r.f.put16(panel + 2, 1);
        r.f.put8(k0::STORY_PARTY + 1, w.status);
        r.f.put16(a + act::POINTS, 5);
        r.f.put16(a + act::POINTS_MAX, 50);
        r.f.put16(a + act::GAUGE_MAX, 60);
        r.f.put16(a + act::STUN_MAX, 70);
        r.f.put16(a + act::BASE_COLOUR, 0x0123);
        r.f.put8(a + act::CAMERA_MARK, 1);
        r.hook();
        EXPECT_EQ(r.f.get16(a + act::POINTS), (w.refill || w.revive) ? 50u : 5u);
        EXPECT_EQ(r.count(game::F_06061C5E), w.revive ? 1u : 0u);
        if (w.revive) {
            EXPECT_EQ(r.f.get16(a + act::COLOUR), 0x0123u);
            EXPECT_EQ(r.f.get16(a + act::GAUGE), 60u);
            EXPECT_EQ(r.f.get16(a + act::STUN), 70u);
            EXPECT_EQ(r.f.get8(a + act::CAMERA_MARK), 0u);
            EXPECT_EQ(r.f.get8(a + act::BOX_MASK), 0xFFu);
            EXPECT_EQ(r.f.get8(a + act::PAD), 0xFFu);
            EXPECT_EQ(r.f.get8(a + act::ACTION), 105u);
            EXPECT_EQ(r.f.get8(a + act::MOTION), 9u);
            const call_rec sub = calls_to(r.f, game::F_06061C5E).at(0);
            EXPECT_EQ(gt_hex(sub.r[4]), gt_hex(a));
            EXPECT_EQ(sub.r[5], 2u);
            EXPECT_EQ(r.f.get16(panel + 2), 2u) << "the display task ends";
            EXPECT_EQ(r.f.get32(k0::STORY_PANEL_TABLE + 4), 0u);
        } else {
            EXPECT_EQ(r.f.get16(panel + 2), 1u);
        }
    }
}

}  // namespace
