// The per-frame stage routine (the colour sets by the counter's bit 0, the clear by the waves, the empty
// slots 8 to 31 and the difficulty, once) and the scene-command routine (commands 2 and 3, an empty slot).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st241/module.h"
#include "guest/st241/st241.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t REC = 0x060C6000u, ACTOR = 0x060C7000u;
constexpr uint32_t FLAGS = k0::AVAILABLE;

struct frame_run {
    guest_fixture f{&st241_module};
    uint32_t occupied = 0;  // what the slot count answers
    frame_run() {
        f.stub(game::F_06063B00);
        f.stub(game::F_0606352A, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 8u);
            EXPECT_EQ(c.r[5], 31u);
            c.r[0] = occupied;
        });
        f.stub(game::F_06062810);
        f.stub(game::F_0606C5F0);
        f.fill(REC, REC + 220, 0);
        f.fill(FLAGS, FLAGS + 80, 0);
        f.fill(ACTOR, ACTOR + 440, 0);
        f.put8(k0::STORY_END, 0);
    }
    std::vector<uint32_t> flags_set() const {
        std::vector<uint32_t> v;
        for (uint32_t n = 0; n < 80; ++n)
            if (f.get8(FLAGS + n) != 0) v.push_back(n);
        return v;
    }
};

TEST(St241Frame, ColoursThenTheClearOnce) {
    struct row {
        const char *name;
        uint32_t frames;
        uint8_t phase, waves, difficulty;
        uint32_t occupied;
        std::vector<uint32_t> flags;
        bool clears;
    };
    // clang-format off
    const row rows[] = {
        {"difficulty 0: entry 64", 1, 0, 3, 0, 0, {64}, true},
        {"difficulty 2: five entries", 2, 0, 5, 2, 0, {25, 30, 35, 45, 64}, true},
        {"waves 2: no clear", 1, 0, 2, 1, 0, {}, false},
        {"waves negative: no clear", 1, 0, 0x80, 1, 0, {}, false},
        {"an actor in slots 8 to 31", 1, 0, 3, 1, 1, {}, false},
        {"already cleared", 1, 2, 3, 1, 0, {}, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        frame_run t;
        t.f.put32(k0::STORY_FRAMES, w.frames);
        t.f.put8(REC + 10, w.phase);
        t.f.put8(k0::STORY_WAVES, w.waves);
        t.f.put8(k0::DIFFICULTY, w.difficulty);
        t.occupied = w.occupied;
        t.f.c.r[4] = REC;
        t.f.run(st241::F_0609949C);
        ASSERT_GE(t.f.calls.size(), 2u);
        const bool a = (w.frames & 1) != 0;
        EXPECT_EQ(t.f.calls[0].r[4], a ? st241::COLOURS_A1 : st241::COLOURS_B1);
        EXPECT_EQ(t.f.calls[0].r[5], 0x1CAu);
        EXPECT_EQ(t.f.calls[1].r[4], a ? st241::COLOURS_A2 : st241::COLOURS_B2);
        EXPECT_EQ(t.f.calls[1].r[5], 0x287u);
        EXPECT_EQ(t.f.calls[1].r[6], 4u) << "five colours";
        EXPECT_EQ(t.flags_set(), w.flags);
        EXPECT_EQ(t.f.get8(k0::STORY_END), w.clears ? 255u : 0u);
        EXPECT_EQ(t.f.get8(REC + 10), w.clears ? 2u : w.phase);
    }
}

TEST(St241Frame, SceneCommands) {
    struct row {
        const char *name;
        bool actor;
        uint8_t command, action;
        uint32_t r0;
        uint8_t command_after, action_after;
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const row rows[] = {
        {"no actor", false, 2, 16, 0xFFFFFFFF, 2, 16, {}},
        {"2, standing: turned, then 1", true, 2, 16, 1, 1, 16, {game::F_06062810}},
        {"2, not standing: waits", true, 2, 5, 2, 2, 5, {}},
        {"3 in action 1: action 3", true, 3, 1, 1, 1, 3, {game::F_0606C5F0}},
        {"3 in another action: only 1", true, 3, 7, 1, 1, 7, {}},
        {"another command", true, 0xF0, 16, 0xFFFFFFF0, 0xF0, 16, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        frame_run t;
        t.f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        if (w.actor) t.f.put32(k0::STORY_ACTORS + 4 * 9, ACTOR);
        t.f.put8(ACTOR + act::ACTION, w.action);
        t.f.put8(ACTOR + act::CPU_PHASE, 7);
        t.f.put8(REC + 12 + 9, w.command);
        t.f.put32(REC + 80 + 4 * 9, 0x01230000);
        t.f.c.r[4] = 9, t.f.c.r[5] = REC;
        t.f.run(st241::F_0609953A);
        EXPECT_EQ(gt_hex(t.f.c.r[0]), gt_hex(w.r0));
        EXPECT_EQ(t.f.get8(REC + 12 + 9), w.command_after);
        EXPECT_EQ(t.f.get8(ACTOR + act::ACTION), w.action_after);
        std::vector<uint32_t> seen;
        for (const call_rec &r : t.f.calls) {
            seen.push_back(r.addr);
            EXPECT_EQ(r.r[4], ACTOR);
            if (r.addr == game::F_06062810) {
                EXPECT_EQ(gt_hex(r.r[5]), "01230000");
            }
        }
        EXPECT_EQ(seen, w.calls);
        if (w.action_after == 3) {
            EXPECT_EQ(t.f.get8(ACTOR + act::CPU_PHASE), 0u);
            EXPECT_EQ(t.f.get8(ACTOR + act::MOTION), 2u);
        }
    }
}

}  // namespace
