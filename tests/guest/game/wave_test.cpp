// The story-mode system tasks, the wave task over a wave script, and the spawn of a script entry.
#include <gtest/gtest.h>

#include <algorithm>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

// Tests how story mode creates its system tasks, how the wave task walks a script, and how one
// script entry becomes an actor. The first test lets the kernel's own allocator fill the task
// table and compares the records with a list. The wave tests run the task once per frame on a
// record at TASK, moving the view between frames and reading back its state, cursor and camera
// limits. The last test runs the spawn routine that the wave tests replace with a recorder, and
// checks each field of the 20-byte entry.
void m_0krnl_06009478(sh2_ctx *);

namespace {

uint32_t rec(uint32_t i) {
    return k0::TASKS + k0::TASK_SIZE * i;
}

TEST(SystemTasks, NineTasksInTheirRangesAndOrder) {
    struct {
        const char *name;
        bool display_room;
    } rows[] = {{"all created", true}, {"no room for the display-effect task", false}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.stub(k0::F_06009478, [](sh2_ctx &c) { m_0krnl_06009478(&c); });
        // Turns a byte size into 128-byte records, rounding up: 128 gives 1 and 129 gives 2. A
        // size of 0 still takes one record.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = c.r[4] ? (c.r[4] + 127) / 128 : 1; });
        for (uint32_t a : {game::F_06064AE4, game::F_06064ACC, game::F_060636AA}) f.stub(a);
        if (!r.display_room) {
            // Filling records 3 to 31 makes an allocation in the low range fail, while the tasks
            // from 0x260 still find room.
            for (uint32_t i = 3; i < 32; ++i) f.put16(rec(i), 1);  // after the wave task and event task
        }
        // A value that is neither 0 nor a record address shows whether the pointer was written,
        // even when the task could not be created.
        f.put32(game::DISPLAY_EFFECT_PTR, 0x12345678);
        f.c.r[4] = 0x060A0000;  // wave script
        f.c.r[5] = 0x060A1000;  // placement table
        f.c.r[6] = 0x060A2000;  // message table
        f.run(game::F_06061778);
        struct {
            uint32_t at;
            uint16_t len;
            uint32_t handler;
        } want[] = {{0, 1, game::F_060619EC},     {1, 2, game::F_06062238},     {3, 1, game::F_060638D4},
                    {4, 1, game::F_06063D12},     {0x260, 1, game::F_060661FC}, {0x261, 1, game::F_06068F20},
                    {0x262, 1, game::F_060656D4}, {0x263, 2, game::F_06075D34}, {0x265, 4, game::F_06064C58}};
        for (auto &w : want) {
            // Records 3 and 4 hold the fillers here, so neither of these two tasks can be there.
            if (!r.display_room && (w.at == 3 || w.at == 4)) continue;
            SCOPED_TRACE(gt_hex(w.handler));
            EXPECT_EQ(f.get16(rec(w.at)), w.len);
            EXPECT_EQ(gt_hex(f.get32(rec(w.at) + 4)), gt_hex(w.handler));
        }
        EXPECT_EQ(gt_hex(f.get32(rec(0) + 20)), gt_hex(0x060A0000));
        EXPECT_EQ(gt_hex(f.get32(rec(0x263) + 8)), gt_hex(0x060A1000));
        // The allocator and size calls are left out, so that the order of the remaining calls can
        // be compared.
        std::vector<uint32_t> tail;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06009478 && c.addr != k0::F_060094F4) tail.push_back(c.addr);
        if (r.display_room) {
            EXPECT_EQ(gt_hex(f.get32(game::DISPLAY_EFFECT_PTR)), gt_hex(rec(3)));
            EXPECT_EQ(tail, (std::vector<uint32_t>{game::F_06064AE4, game::F_06064ACC, game::F_060636AA}));
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(rec(3) + 52));
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR))
                << "the ramp reset returns to our caller";
        } else {
            EXPECT_EQ(f.get32(game::DISPLAY_EFFECT_PTR), 0u) << "stored even when 0";
            EXPECT_EQ(tail, (std::vector<uint32_t>{game::F_06064AE4, game::F_06064ACC}));
        }
        for (const call_rec &c : f.calls) {
            if (c.addr == game::F_06064AE4) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(rec(0x265)));
            }
            if (c.addr == game::F_06064ACC) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(0x060A2000));
            }
        }
    }
}

// The wave task over a script at SCRIPT, one run per frame.
constexpr uint32_t TASK = 0x06033000, SCRIPT = 0x060A0000;
// Runs the wave task on a record at TASK with a script given as words. A group is the stop X, the
// right limit, then pairs of a trigger X and a 20-byte entry, and last a marker whose low byte is
// the end rule. In the record, +2 is the state, +8 the rule, +9 the count, +12 the stop, +16 the
// limit and +20 the cursor.
struct waves {
    guest_fixture f{&game_module};
    std::vector<uint32_t> spawned;  // the cursor at each script spawn
    uint32_t enemies = 1;
    int counts = 0;
    waves(std::initializer_list<uint32_t> words) {
        uint32_t a = SCRIPT;
        for (uint32_t w : words) f.put32(a, w), a += 4;
        f.put16(TASK + 2, 0);
        f.put32(TASK + 20, SCRIPT);
        // R4 is the address of the cursor, not the cursor itself. The stub has to move it past the
        // entry, or the task would read the entry's bytes as the next trigger.
        f.stub(game::F_06061D18, [this](sh2_ctx &c) {
            uint32_t cur = f.get32(c.r[4]);
            spawned.push_back(cur);
            f.put32(c.r[4], cur + 20);
        });
        f.stub(game::F_0606352A, [this](sh2_ctx &c) {
            ++counts;
            c.r[0] = enemies;
        });
    }
    // The two values serve different checks: the left edge is held against the stop X, the camera
    // X against the triggers.
    void view(int32_t left, int32_t cam_x) {
        f.put32(game::CAMERA + 408, (uint32_t)left);
        f.put32(game::CAMERA + 388, (uint32_t)cam_x);
    }
    // Returns the state after the run: 0 waits to start, 1 reads a group, 2 scrolls, 3 is locked,
    // 4 waits for the end rule.
    uint32_t frame() {
        f.c.r[4] = TASK;
        f.run(game::F_060619EC);
        return f.get16(TASK + 2);
    }
    uint32_t cursor() const { return f.get32(TASK + 20); }
};

// Whole units to 16.16. The product is a signed int, so v must stay within -32768 to 32767.
constexpr uint32_t X(int v) {
    return (uint32_t)(v * 0x10000);
}
constexpr uint32_t ENTRY = 0;  // the 20 bytes of a spawn entry (the spawn recorder skips them)

TEST(WaveTask, StartsWhenTheRightLimitIsClearAndLocksAtTheStop) {
    // The trigger lies at SCRIPT + 8, its entry at + 12 and the marker at + 32, which are the
    // cursor values expected below.
    waves w({X(100), X(400), X(50), ENTRY, 0, 0, 0, 0, 0xFFFFFF03u});
    w.f.put32(game::CAMERA + 404, X(1));
    w.view(X(10), X(0));
    EXPECT_EQ(w.frame(), 0u) << "waits for the right limit to be 0";
    w.f.put32(game::CAMERA + 404, 0);
    EXPECT_EQ(w.frame(), 1u);
    EXPECT_EQ(w.f.get8(k0::STORY_WAVES), 0u);
    // Read the group: scrolls, the left limit follows the view.
    EXPECT_EQ(w.frame(), 2u);
    EXPECT_EQ(w.f.get32(TASK + 12), X(100));
    EXPECT_EQ(w.f.get32(TASK + 16), X(400));
    EXPECT_EQ(w.f.get32(game::CAMERA + 404), X(400));
    EXPECT_EQ(w.f.get32(game::CAMERA + 400), X(10));
    EXPECT_EQ(w.cursor(), SCRIPT + 8);
    // The camera is one unit short of the trigger at 50; the next view reaches it exactly, which
    // is enough to spawn.
    w.view(X(60), X(49));
    EXPECT_EQ(w.frame(), 2u);
    EXPECT_TRUE(w.spawned.empty()) << "trigger not reached";
    w.view(X(60), X(50));
    EXPECT_EQ(w.frame(), 2u);
    ASSERT_EQ(w.spawned.size(), 1u);
    EXPECT_EQ(w.spawned[0], SCRIPT + 12);
    EXPECT_EQ(w.cursor(), SCRIPT + 32);
    EXPECT_EQ(w.frame(), 2u) << "the group end waits for the lock";
    EXPECT_EQ(w.cursor(), SCRIPT + 32);
    // The left edge now equals the stop, so the task locks and the left limit stays at 100 instead
    // of following the view.
    w.view(X(100), X(150));
    EXPECT_EQ(w.frame(), 4u) << "locked, then the end marker in the same frame";
    EXPECT_EQ(w.f.get32(game::CAMERA + 400), X(100));
    EXPECT_EQ(w.f.get8(TASK + 8), 3u);
    EXPECT_EQ(w.frame(), 1u) << "rule 3 ends the group at once";
    EXPECT_EQ(w.f.get8(k0::STORY_WAVES), 1u) << "the kernel byte holds the count after the run";
    EXPECT_EQ(w.f.get8(TASK + 8), 0u);
}

TEST(WaveTask, StopLeftOfTheViewLocksAtOnceAndPassedTriggersSpawnOnePerFrame) {
    // Both triggers, 10 and 20, are already behind the camera at 300, yet each frame spawns one
    // entry: first the one at + 12, then the one at + 36.
    waves w({X(100), X(400), X(10), ENTRY, 0, 0, 0, 0, X(20), ENTRY, 0, 0, 0, 0, 0xFFFFFF01u});
    w.f.put16(TASK + 2, 1);
    w.view(X(200), X(300));
    EXPECT_EQ(w.frame(), 3u) << "locked in the frame the group is read";
    EXPECT_EQ(w.f.get32(game::CAMERA + 400), X(100)) << "the left limit at the stop X";
    EXPECT_EQ(w.spawned, (std::vector<uint32_t>{SCRIPT + 12}));
    EXPECT_EQ(w.frame(), 3u);
    EXPECT_EQ(w.spawned, (std::vector<uint32_t>{SCRIPT + 12, SCRIPT + 36}));
    EXPECT_EQ(w.frame(), 4u);
    EXPECT_EQ(w.frame(), 4u) << "rule 1: counted at once, waits for a stage's negative byte";
    EXPECT_EQ(w.f.get8(TASK + 9), 1u);
    EXPECT_EQ(w.frame(), 4u);
    EXPECT_EQ(w.f.get8(TASK + 9), 1u) << "counted once";
    // 0x80 is negative as a signed byte and releases rule 1. The same run then writes the task's
    // own count over it.
    w.f.put8(k0::STORY_WAVES, 0x80);
    EXPECT_EQ(w.frame(), 1u);
    EXPECT_EQ(w.f.get8(k0::STORY_WAVES), 1u) << "the stage's negative value lasts one run";
}

TEST(WaveTask, EndRules) {
    struct {
        const char *name;
        uint32_t marker;
        bool negative_byte;  // a stage wrote a negative wave byte before the marker was read
        uint8_t rule_seen, count_after;
    } rows[] = {{"rule 2 waits for the enemies", 0xFFFFFF02u, false, 2, 0},
                {"rule 0 waits without counting", 0xFFFFFF00u, false, 0, 0},
                {"a negative wave byte forces rule 3", 0xFFFFFF02u, true, 3, 1}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        // With no entries and a stop left of the view, a single frame reads the group, locks and
        // reads the marker, going from state 1 to 4.
        waves w({X(0), X(400), r.marker});
        w.f.put16(TASK + 2, 1);
        w.f.put8(k0::STORY_FIRST_ENEMY, 9);
        w.view(X(10), X(10));
        // The byte must be set before the marker is read, since that is when rule 2 is replaced by
        // 3.
        if (r.negative_byte) w.f.put8(k0::STORY_WAVES, 0xFF);
        EXPECT_EQ(w.frame(), 4u);
        EXPECT_EQ(w.f.get8(TASK + 8), r.rule_seen);
        w.frame();
        EXPECT_EQ(w.f.get8(TASK + 9), r.count_after);
    }
    waves w({X(0), X(400), 0xFFFFFF02u});
    w.f.put16(TASK + 2, 1);
    w.f.put8(k0::STORY_FIRST_ENEMY, 0x80);  // read signed
    w.view(X(10), X(10));
    w.frame();
    w.frame();
    // Two frames but one count: the frame that reads the marker does not ask for the enemies yet.
    ASSERT_EQ(w.counts, 1);
    EXPECT_EQ(gt_hex(w.f.calls.back().r[4]), gt_hex(0xFFFFFF80));
    EXPECT_EQ(w.f.calls.back().r[5], 31u);
    // Running out of enemies only changes the rule to 3. The wave is counted a frame later, when
    // that rule is carried out.
    w.enemies = 0;
    EXPECT_EQ(w.frame(), 4u) << "none left: rule 3 from now";
    EXPECT_EQ(w.f.get8(TASK + 9), 0u);
    EXPECT_EQ(w.frame(), 1u) << "the group ends one frame later";
    EXPECT_EQ(w.f.get8(TASK + 9), 1u);
}

TEST(ScriptSpawn, EntryFieldsFlagsColoursAndPanel) {
    // CUR holds the cursor, which points to the entry at E. A is the actor the spawn stub returns,
    // and P2 is a second record reached through A + 432.
    constexpr uint32_t CUR = 0x060C0000, E = 0x060A0000, A = 0x060C1000, P2 = 0x060C2000, PANEL = 0x060C3000;
    struct {
        const char *name;
        // The two codes place the actor 192 outside the view: 100 - 192 = -92 on the left, 420 +
        // 192 = 612 on the right. Other values are used as X unchanged.
        uint32_t x, want_x;
        uint8_t kind, side, shift;
        // A positive rule is a mask of panel bits to clear: 0x11 turns 0xFFFF into 0xFFEE. A
        // negative one leaves the bits alone and sets the actor's panel number to 0.
        int8_t rule;
        // Bit 7 comes from bit 7 of the kind, and bit 1 is set when the side is not 0xFF, so kind
        // 0x85 with side 3 gives 0x82.
        uint8_t flags;
        uint16_t panel_flags, colour;
        uint8_t panel_no;
    } rows[] = {
        {"left code", 0x80000000u, X(100) - X(192), 0x05, 0xFF, 0, 0, 0x00, 0xFFFF, 0x0100, 5},
        {"right code", 0x80010000u, X(420) + X(192), 0x85, 3, 0, 0, 0x82, 0xFFFF, 0x0100, 5},
        {"plain X, colour shift, panel bits", X(7), X(7), 0x05, 3, 0x10, 0x11, 0x02, 0xFFEE, 0x0110, 5},
        {"negative panel rule", X(7), X(7), 0x05, 0xFF, 0, -1, 0x00, 0xFFFF, 0x0100, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.put32(game::CAMERA + 408, X(100));
        f.put32(game::CAMERA + 412, X(420));
        f.put32(E + 0, r.x);
        f.put32(E + 4, X(30));
        f.put16(E + 8, 0xFFF0);
        f.put16(E + 10, 200);
        f.put16(E + 12, 9);
        f.put8(E + 14, r.kind);
        f.put8(E + 15, 4);
        f.put8(E + 16, r.side);
        f.put8(E + 17, 0xFE);
        f.put8(E + 18, r.shift);
        f.put8(E + 19, (uint8_t)r.rule);
        f.put32(CUR, E);
        f.put16(A + 160, 0x0100);
        f.put16(A + 162, 0x0100);
        f.put32(A + 432, P2);
        f.put16(P2 + 162, 0x0200);
        f.put8(A + 286, 5);
        f.put16(PANEL + 128, 0xFFFF);
        std::vector<call_rec> spawn;
        // The request is checked inside the stub because it has to be complete before the spawn
        // call, not merely by the end of the routine.
        f.stub(game::F_060620F6, [&](sh2_ctx &c) {
            EXPECT_EQ(f.get8(game::SPAWN + 1), r.flags);
            EXPECT_EQ(f.get8(game::SPAWN + 5), r.side);
            EXPECT_EQ(f.get8(game::SPAWN + 6), 4u);
            EXPECT_EQ(f.get16(game::SPAWN + 8), 9u);
            c.r[0] = A;
        });
        f.stub(game::F_06061CC6);
        f.stub_ret(game::F_06061B94, PANEL);
        f.c.r[4] = CUR;
        f.run(game::F_06061D18);
        EXPECT_EQ(gt_hex(f.get32(CUR)), gt_hex(E + 20));
        ASSERT_EQ(f.calls.size(), 3u);
        EXPECT_EQ(f.calls[0].r[4], 5u) << "kind without bit 7";
        EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(0xFFFFFFFE)) << "slot sign-extended";
        EXPECT_EQ(gt_hex(f.calls[0].r[6]), gt_hex(r.want_x));
        EXPECT_EQ(gt_hex(f.calls[0].r[7]), gt_hex(X(30)));
        EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(0xFFFFFFF0)) << "hit points sign-extended";
        EXPECT_EQ(f.calls[1].r[6], 200u);
        EXPECT_EQ(f.get16(A + 160), r.colour);
        EXPECT_EQ(f.get16(A + 162), r.colour);
        // The shift is added to the colour at P2 + 162, giving 0x0210. Without a shift, + 160 is
        // not written and keeps its 0.
        EXPECT_EQ(f.get16(P2 + 160), r.shift ? 0x0210u : 0u);
        EXPECT_EQ(f.get8(A + 116), 0xFFu);
        EXPECT_EQ(f.get16(PANEL + 128), r.panel_flags);
        EXPECT_EQ(f.get8(A + 286), r.panel_no);
    }
    guest_fixture f(&game_module);  // no room: the entry is consumed all the same
    f.put32(CUR, E);
    f.stub_ret(game::F_060620F6, 0);
    f.c.r[4] = CUR;
    f.run(game::F_06061D18);
    EXPECT_EQ(f.get32(CUR), E + 20);
    // When the spawn returns 0, nothing is done to an actor or a panel, so no further call
    // follows.
    EXPECT_EQ(f.calls.size(), 1u);
}

}  // namespace
