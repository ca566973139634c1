// The stage director: the record's states (the set-up frame with its colour copy, the watch over slot
// 7's points, the wait for slot 7 to empty with the fade), the scene dispatch, each scene's script steps
// with what they call and write, and the entries inside the routine.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st291/st291.h"
#include "runtime.h"

namespace {

// Drives the guest's stage director one frame at a time and checks its states, its three scenes
// and entries in its middle. The rig holds the director's record, slot 7's actor, a display effect
// and a panel task in guest RAM, with stubs whose answers a test sets beforehand. In a frame the
// state runs first and may choose a scene; the dispatch then sends the cast its command steps and
// runs one script step. The tests therefore look at the command-step calls apart from the others,
// then at the record's step, timer and command bytes.
constexpr uint32_t REC = 0x060C4000u, ACTOR7 = 0x060C1000u, EFFECT = 0x060C2000u, TASK = 0x060C2400u;
constexpr uint32_t DIRECTOR = st291::F_06099454, STEP_CMD = st291::F_06099C96;
constexpr uint32_t RESET = game::F_060621BC, FRAME = game::F_0606261A, WINDOW = game::F_060626F0,
                   HELD = game::F_06062568, IDLE = game::F_060624B0, QUEUE = game::F_06064B84,
                   HEAD = game::F_06064C34, MARK = game::F_060625CC, SPAWN = game::F_060620F6,
                   PANEL = game::F_06061B94, LEVEL = k0::F_060086D4, PAUSE = k0::F_060089BA,
                   TRACK = k0::F_06008714, SHIFT = k0::F_0600D692;
constexpr uint32_t SHADOW_EC = k0::ZFX2_SHADOW + 0xEC, SHADOW_100 = k0::ZFX2_SHADOW + 0x100;
// Written to the guest's slot table by the rig, then used as the expected R4 of the five middle
// command steps.
constexpr uint32_t SLOTS[5] = {3, 4, 5, 6, 8};  // the five main characters' slots

using calls = std::vector<std::pair<uint32_t, uint32_t>>;

struct dir_rig {
    guest_fixture f{&st291_module};
    // Answers of the stubs, read when the stub is called. A nonzero `held` stops the state's work,
    // a nonzero `idle` means that the cast is busy, `pending` is the head of the message queue,
    // and `cmd7` is the command-step result for slot 7.
    uint32_t held = 0, idle = 0, pending = 0, cmd7 = 1;
    std::vector<std::vector<uint32_t>> blocks;  // the colour shifts' blocks
    dir_rig(uint8_t state, uint8_t scene, uint8_t step, uint32_t timer) {
        f.stub(STEP_CMD, [this](sh2_ctx &c) {
            // The slot is read before trash() runs, because trash() overwrites R4. Slots other
            // than 7 report 1.
            const uint32_t slot = c.r[4];
            trash(c);
            c.r[0] = slot == 7 ? cmd7 : 1;
        });
        // This stub has to do part of the real work: it clears the step and the 24 bytes from +12
        // on, which hold the commands. Without that a scene started in the same frame would run at
        // the stale step 9 that the tests put there.
        f.stub(RESET, [this](sh2_ctx &c) {
            f.put8(c.r[4] + 11, 0);
            for (uint32_t i = 0; i < 24; ++i) f.put8(c.r[4] + 12 + i, 0);
            trash(c);
        });
        f.stub(HELD, [this](sh2_ctx &c) { trash(c), c.r[0] = held; });
        f.stub(IDLE, [this](sh2_ctx &c) { trash(c), c.r[0] = idle; });
        f.stub(HEAD, [this](sh2_ctx &c) { trash(c), c.r[0] = pending; });
        f.stub(PANEL, [](sh2_ctx &c) { trash(c), c.r[0] = TASK; });
        // The block is copied at the time of the call. It lives in the director's stack frame and
        // is filled again for the second shift, so reading it after the run would show one block
        // at most.
        f.stub(SHIFT, [this](sh2_ctx &c) {
            const uint32_t b = c.r[4];
            blocks.push_back({f.get16(b), f.get16(b + 2), f.get16(b + 4), f.get16(b + 6), f.get32(b + 8),
                              f.get32(b + 12)});
            trash(c);
        });
        // These have no result that a test sets; they just spoil the scratch registers.
        for (uint32_t a : {FRAME, WINDOW, QUEUE, MARK, SPAWN, LEVEL, PAUSE, TRACK})
            f.stub(a, [](sh2_ctx &c) { trash(c); });
        f.fill(REC, REC + 240, 0);
        f.fill(ACTOR7, ACTOR7 + 440, 0);
        f.fill(EFFECT, EFFECT + 64, 0);
        // A pattern, so that a change of single bits in the panel's task can be seen.
        f.fill(TASK, TASK + 256, 0xEE);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        for (uint32_t i = 0; i < 5; ++i) f.put32(game::FIXED_SLOTS + 4 * i, SLOTS[i]);
        f.put32(k0::STORY_ACTORS + 4 * 7, ACTOR7);
        // The effect block is all zeros, and a zero word at +12 lets the scripts go on. Tests that
        // need a running effect write that word.
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        f.put8(REC + 10, state);
        f.put8(REC + 11, step);
        f.put32(REC + 52, timer);
        f.put32(REC + 56, 0x05000000);
        f.put32(REC + 76, 0x01400000);
        f.put8(k0::STORY_EVENT, scene);
        f.put16(SHADOW_EC, 0xFFFF);
        // The high byte 0x12 must survive every change of the low byte, which starts with all its
        // bits set.
        f.put16(SHADOW_100, 0x12FF);
        f.put8(k0::DIFFICULTY, 1);
        f.fill(k0::AVAILABLE, k0::AVAILABLE + 64, 0);
        f.fill(k0::STORY_MARK_810, k0::STORY_MARK_810 + 1, 0);
    }
    // R0 to R7 are the registers a call may destroy under the SH-2 convention, so the director
    // must not count on them after any stub.
    static void trash(sh2_ctx &c) {
        for (int n = 0; n < 8; ++n) c.r[n] = 0xDEAD0000u + n;
    }
    void run() {
        f.c.r[4] = REC;
        f.run(DIRECTOR);
    }
    // The director's frame as the head builds it, then the entry `e` with the registers set by `regs`.
    void run_inside(uint32_t e, const std::function<void(sh2_ctx &)> &regs) {
        sh2_ctx &c = f.c;
        const uint32_t sp = GT_STACK_TOP - 52;
        f.put32(sp + 20, SH2_SENTINEL_PR);
        for (uint32_t k = 0; k < 7; ++k) f.put32(sp + 24 + 4 * k, 0x0C0C0000u + 8 + k);
        c.r[15] = sp;
        c.r[14] = REC, c.r[13] = 0, c.r[12] = 1, c.r[10] = k0::STORY_EVENT, c.r[9] = 3, c.r[8] = game::CAMERA;
        c.r[11] = IDLE;
        regs(c);
        f.run_raw(e);
        EXPECT_EQ(gt_hex(c.next), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
        for (int k = 8; k <= 14; ++k) EXPECT_EQ(gt_hex(c.r[k]), gt_hex(0x0C0C0000u + k)) << "R" << k;
        EXPECT_TRUE(f.misses.empty());
    }
    // The calls besides the command steps, as (address, return point).
    calls others() const {
        calls v;
        for (const call_rec &c : f.calls)
            if (c.addr != STEP_CMD) v.push_back({c.addr, c.pr});
        return v;
    }
    // The return points of the command steps tell which scene ran, as each scene has its own call
    // sites.
    std::vector<uint32_t> step_returns() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr == STEP_CMD) v.push_back(c.pr);
        return v;
    }
    uint32_t step() const { return f.get8(REC + 11); }
    uint32_t timer() const { return f.get32(REC + 52); }
    // One command byte per slot, starting at +12 of the record.
    uint32_t cmd(uint32_t slot) const { return f.get8(REC + 12 + slot); }
};

// The opening and the middle scene step seven slots: 0, the five main ones and 7. The closing
// scene steps six, because slot 7 is empty by then.
const std::vector<uint32_t> OPEN_RETS = {0x06099A02, 0x06099A0C, 0x06099A16, 0x06099A20,
                                         0x06099A2A, 0x06099A34, 0x06099A3C};
const std::vector<uint32_t> MIDDLE_RETS = {0x06099814, 0x0609981E, 0x06099828, 0x06099832,
                                           0x0609983C, 0x06099846, 0x0609984E};
const std::vector<uint32_t> CLOSE_RETS = {0x06099654, 0x0609965E, 0x06099668,
                                          0x06099672, 0x0609967C, 0x06099686};

TEST(St291Director, FirstFrameSetsUpAndRunsTheOpening) {
    // Step 9 is no step of the opening, so ending with step 0 shows that the reset came before the
    // scene.
    dir_rig r(0, 0, 9, 0);
    r.f.put16(game::CAMERA_418, 0x0123);
    // Each colour holds its own index, so a shifted or short copy is noticed. The target is filled
    // four bytes past the 4096 copied, to catch a loop that runs too far.
    for (uint32_t i = 0; i < 2048; ++i) r.f.put16(k0::COLOURS_BASE + 2 * i, 0x2000 + i);
    r.f.fill(k0::COLOURS_THIRD, k0::COLOURS_THIRD + 4100, 0xAA);
    r.run();
    EXPECT_EQ(r.others(), (calls{{RESET, 0x0609948E}, {FRAME, 0x06099494}, {WINDOW, 0x060994A4}}));
    EXPECT_EQ(r.step_returns(), OPEN_RETS) << "the opening scene in the same frame";
    // The first three calls belong to the set-up; the command steps follow. Their R6 counts 0 for
    // slot 0 and 1 to 5 for the main slots, and is 255 for slot 7.
    for (size_t i = 3; i < r.f.calls.size(); ++i) {
        const call_rec &c = r.f.calls[i];
        const size_t k = i - 3;
        EXPECT_EQ(c.r[4], k == 0 ? 0u : k < 6 ? SLOTS[k - 1] : 7u) << k;
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(REC));
        EXPECT_EQ(c.r[6], k < 6 ? k : 255u);
        EXPECT_EQ(gt_hex(c.r[11]), gt_hex(IDLE)) << "R11 = GAME.BIN's idle test from the dispatch";
        EXPECT_EQ(gt_hex(c.r[14]), gt_hex(REC));
        EXPECT_EQ(c.r[13], 0u);
        EXPECT_EQ(c.r[12], 1u);
        EXPECT_EQ(gt_hex(c.r[10]), gt_hex(k0::STORY_EVENT));
        EXPECT_EQ(c.r[9], 3u);
        EXPECT_EQ(gt_hex(c.r[8]), gt_hex(game::CAMERA));
    }
    for (const call_rec &c : r.f.calls) {
        if (c.addr != STEP_CMD) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(REC));
        }
    }
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(r.f.get8(REC + 10), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), gt_hex(0x05000000u));
    EXPECT_EQ(gt_hex(r.f.get32(REC + 76)), gt_hex(0x01400000u));
    // -160.0 in 16.16 fixed point.
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::HEIGHT)), gt_hex(0xFF600000u));
    // The word 0x0123 becomes the whole part of a 16.16 value, hence 0x01230000.
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::DEPTH)), gt_hex(0x01230000u));
    EXPECT_EQ(r.timer(), 15u) << "timer 16, then the opening's first count";
    EXPECT_EQ(r.step(), 0u);
    for (uint32_t i : {0u, 1u, 1023u, 2047u})
        EXPECT_EQ(r.f.get16(k0::COLOURS_THIRD + 2 * i), 0x2000 + i) << i;
    EXPECT_EQ(r.f.get8(k0::COLOURS_THIRD + 4096), 0xAAu) << "4096 bytes, no more";
    EXPECT_EQ(r.f.get16(k0::COLOURS_BASE + 2 * 5), 0x2005u) << "the source stays";
    // Apart from these ranges the frame may not change RAM: the record, the scene byte, two camera
    // fields and the copied colours.
    r.f.expect_ram_only({{REC, REC + 240},
                         {k0::STORY_EVENT, k0::STORY_EVENT + 1},
                         {game::CAMERA + cam::HEIGHT, game::CAMERA + cam::DEPTH + 4},
                         {k0::COLOURS_THIRD, k0::COLOURS_THIRD + 4096}});
}

TEST(St291Director, OtherStatesAndScenesRunNothing) {
    // Neither the states nor the scenes tried here have any work, so nothing may be called or
    // written. 0x85 and 0xFF are negative when loaded as signed bytes, which would show up a
    // signed comparison.
    for (uint8_t state : {3, 5, 0x85, 0xFF}) {
        for (uint8_t scene : {0, 4, 0xFF}) {
            SCOPED_TRACE(testing::Message() << "state " << (int)state << " scene " << (int)scene);
            dir_rig r(state, scene, 0, 7);
            r.run();
            EXPECT_TRUE(r.f.calls.empty());
            r.f.expect_ram_only({});
        }
    }
}

// The second scene starts once slot 7's points are down to an eighth of their maximum. For 100
// that is 12: 12 starts it, 13 does not, and 5 starts it and is raised to 12. The eighth is
// rounded toward zero: -9 gives -1, so -1 starts the scene, whereas a plain arithmetic shift would
// give -2 and would not.
TEST(St291Director, WatchOverSlot7) {
    struct row {
        const char *name;
        int16_t max, cur;
        uint32_t held;
        bool starts;
        int16_t cur_after;
    };
    const row rows[] = {
        {"100, at 12", 100, 12, 0, true, 12},
        {"100, at 13", 100, 13, 0, false, 13},
        {"100, at 5: raised", 100, 5, 0, true, 12},
        {"7, at 0", 7, 0, 0, true, 0},
        {"7, at 1", 7, 1, 0, false, 1},
        {"-9, at -1", -9, -1, 0, true, -1},
        {"-9, at 0", -9, 0, 0, false, 0},
        {"updates held", 100, 5, 1, false, 5},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Scene 0 runs no script, so any command step must come from the scene that the watch has
        // started. The timer of 77 stays if nothing starts.
        dir_rig r(1, 0, 9, 77);
        r.held = w.held;
        r.f.put16(ACTOR7 + act::POINTS_MAX, (uint16_t)w.max);
        r.f.put16(ACTOR7 + act::POINTS, (uint16_t)w.cur);
        r.run();
        EXPECT_EQ((int16_t)r.f.get16(ACTOR7 + act::POINTS), w.cur_after);
        EXPECT_EQ(r.f.get8(REC + 10), w.starts ? 2u : 1u);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.starts ? 2u : 0u);
        if (w.starts) {
            EXPECT_EQ(
                r.others(),
                (calls{{HELD, 0x060994EE}, {RESET, 0x06099522}, {FRAME, 0x0609952A}, {LEVEL, 0x0609988C}}));
            // All seven steps are expected at once, since the dispatch reads the scene byte after
            // the state has written it.
            EXPECT_EQ(r.step_returns(), MIDDLE_RETS) << "the second scene in the same frame";
            EXPECT_EQ(r.timer(), 127u) << "timer 128, then the scene's first count";
        } else {
            EXPECT_EQ(r.others(), (calls{{HELD, 0x060994EE}}));
            EXPECT_EQ(r.timer(), 77u);
        }
    }
}

// With updates running and slot 7 empty, the timer is counted first and then sets the fade. From
// 201 it goes to 200, and the block gets 200 / 2 = 100 and twice -200, which is 0xFF38. At 0 the
// closing scene starts with timer 112, and its first count in the same frame leaves 111. A timer
// that is already 0 stays at 0 and ends the same way.
TEST(St291Director, WaitForSlot7AndTheFade) {
    struct row {
        const char *name;
        uint32_t held, actor7, timer;
        // Expected blocks, two per frame: three shift values, the number of colours, then the two
        // addresses. The second block covers 256 colours from byte 3584, that is from colour 1792.
        std::vector<std::vector<uint32_t>> blocks;
        uint32_t timer_after, state_after;
    };
    const uint32_t T3 = k0::COLOURS_THIRD, W = k0::COLOURS;
    const row rows[] = {
        {"updates held", 1, 0, 9, {}, 9, 2},
        {"slot 7 still there", 0, ACTOR7, 9, {}, 9, 2},
        {"timer 201",
         0,
         0,
         201,
         {{100, 0xFF38, 0xFF38, 1024, T3, W}, {100, 0xFF38, 0xFF38, 256, T3 + 3584, W + 3584}},
         200,
         2},
        {"timer 2",
         0,
         0,
         2,
         {{0, 0xFFFF, 0xFFFF, 1024, T3, W}, {0, 0xFFFF, 0xFFFF, 256, T3 + 3584, W + 3584}},
         1,
         2},
        {"timer 1: the closing scene",
         0,
         0,
         1,
         {{0, 0, 0, 1024, T3, W}, {0, 0, 0, 256, T3 + 3584, W + 3584}},
         111,
         3},
        {"timer 0: back to 0",
         0,
         0,
         0,
         {{0, 0, 0, 1024, T3, W}, {0, 0, 0, 256, T3 + 3584, W + 3584}},
         111,
         3},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dir_rig r(2, 0, 9, w.timer);
        r.held = w.held;
        // A null pointer in the table is what an empty slot looks like to the director.
        r.f.put32(k0::STORY_ACTORS + 4 * 7, w.actor7);
        // The shift's stub writes no colours, so these values stand in for its result and must
        // turn up in the base table after the copy.
        for (uint32_t i = 0; i < 2048; ++i) {
            r.f.put16(W + 2 * i, 0x4000 + i);
            r.f.put16(k0::COLOURS_BASE + 2 * i, 0x1111);
        }
        r.run();
        EXPECT_EQ(r.blocks, w.blocks);
        EXPECT_EQ(r.timer(), w.timer_after);
        EXPECT_EQ(r.f.get8(REC + 10), w.state_after);
        if (w.blocks.empty()) {
            EXPECT_EQ(r.others(), (calls{{HELD, 0x0609956C}}));
            // No fade in this frame, so there are no colours to compare.
            continue;
        }
        // The first and last colour of each copied range, 0 to 1023 and 1792 to 2047. The colours
        // between them must keep 0x1111, which the next check covers at both ends of the gap.
        for (uint32_t i : {0u, 1023u, 1792u, 2047u})
            EXPECT_EQ(r.f.get16(k0::COLOURS_BASE + 2 * i), 0x4000 + i) << i;
        for (uint32_t i : {1024u, 1791u}) EXPECT_EQ(r.f.get16(k0::COLOURS_BASE + 2 * i), 0x1111u) << i;
        if (w.state_after == 3) {
            EXPECT_EQ(r.others(), (calls{{HELD, 0x0609956C},
                                         {SHIFT, 0x060995B2},
                                         {SHIFT, 0x060995E8},
                                         {RESET, 0x06099632},
                                         {FRAME, 0x06099638},
                                         {LEVEL, 0x060996C6}}));
            EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 3u);
            EXPECT_EQ(r.step_returns(), CLOSE_RETS) << "the closing scene in the same frame";
            // The last call is the level; it is taken from the timer before the count, 112 / 16 =
            // 7, while 111 / 16 would give 6.
            EXPECT_EQ(r.f.calls.back().r[4], 7u) << "the music level 112 / 16";
        } else {
            EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
            // The block starts 4 bytes above the bottom of the 52-byte frame and its 16 bytes end
            // right below the saved PR.
            EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(GT_STACK_TOP - 48));
        }
    }
}

// One frame of a scene at a step: the calls besides the command steps, the step and timer after, and
// what else the row checks.
struct scene_row {
    const char *name;
    uint8_t scene, step;
    uint32_t timer;
    // Changes the rig before the frame; may be null, as may `check`.
    std::function<void(dir_rig &)> given;
    calls expect;
    uint32_t step_after, timer_after;
    std::function<void(dir_rig &)> check;
};
void run_scene_rows(const std::vector<scene_row> &rows, const std::vector<uint32_t> &rets) {
    for (const scene_row &w : rows) {
        SCOPED_TRACE(w.name);
        // State 3 does nothing of its own, so the frame is the scene's script and nothing else.
        dir_rig r(3, w.scene, w.step, w.timer);
        // Runs after the rig's defaults are in place and before the frame, so a row states just
        // what differs.
        if (w.given) w.given(r);
        r.run();
        EXPECT_EQ(r.step_returns(), rets);
        // The cast: slot 0, the five main characters' slots with their indexes, slot 7 with 255.
        size_t k = 0;
        // The cast is stepped in this order whatever the script step is. In the closing scene the
        // count ends at 6, so slot 7's case is never reached there.
        for (const call_rec &c : r.f.calls) {
            if (c.addr != STEP_CMD) continue;
            EXPECT_EQ(c.r[4], k == 0 ? 0u : k < 6 ? SLOTS[k - 1] : 7u) << k;
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(REC)) << k;
            EXPECT_EQ(c.r[6], k < 6 ? k : 255u) << k;
            ++k;
        }
        EXPECT_EQ(r.others(), w.expect);
        EXPECT_EQ(r.step(), w.step_after);
        EXPECT_EQ(r.timer(), w.timer_after);
        if (w.check) w.check(r);
    }
}
// Makes a check that every listed slot has command v. The lambda holds its own copy of the list,
// so it can outlive the call that made it.
auto cmds(std::vector<uint32_t> slots, uint32_t v) {
    return [=](dir_rig &r) {
        for (uint32_t s : slots) EXPECT_EQ(r.cmd(s), v) << "slot " << s;
    };
}
// Makes a check of R4 in the i-th call, counted without the command steps, so i is an index into
// the row's `expect`. If there is no such call it checks nothing; the comparison with `expect`
// reports that.
auto arg4(size_t i, uint32_t v) {
    return [=](dir_rig &r) {
        uint32_t n = 0;
        for (const call_rec &c : r.f.calls) {
            if (c.addr == STEP_CMD) continue;
            if (n++ == i) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(v)) << "R4 of call " << i;
            }
        }
    };
}

// A script step counts the timer down and, at the end, sets the next step and its timer. Step 0
// sends timer / 16 as the music level until the count is over, then needs the cast idle; with
// timer 0 and a busy cast it asks again next frame without a new level. Message 9 waits until the
// low half of the queue's head is 0: a pending value of 1 holds it back, 0x10000 does not.
TEST(St291Director, ClosingScene) {
    const auto no_level = [](dir_rig &r) { EXPECT_EQ(r.f.get8(k0::AVAILABLE + 51), 0u); };
    run_scene_rows(
        {
            {"music level 7", 3, 0, 112, nullptr, {{LEVEL, 0x060996C6}}, 0, 111, arg4(0, 7)},
            {"level 0, the pause, the places",
             3,
             0,
             1,
             nullptr,
             {{LEVEL, 0x060996C6}, {PAUSE, 0x060996DA}, {IDLE, 0x060996DE}},
             1,
             8,
             [](dir_rig &r) {
                 cmds({0, 1, 2}, 8)(r);
                 EXPECT_EQ(r.f.get32(game::CAMERA + cam::LIMIT_L), 0u);
                 // The right limit was not set by the rig, so this value and the 0 at +76 belong
                 // to the change of place in this step.
                 EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::LIMIT_R)), gt_hex(0x70000000u));
                 EXPECT_EQ(r.f.get32(REC + 76), 0u);
             }},
            {"past the pause, the cast busy",
             3,
             0,
             0,
             [](dir_rig &r) { r.idle = 0xFFFFFFFFu; },
             {{IDLE, 0x060996DE}},
             0,
             0,
             cmds({0, 1, 2}, 0)},
            {"step 1 counts while idle", 3, 1, 2, nullptr, {{IDLE, 0x06099740}}, 1, 1, nullptr},
            {"step 1 waits while busy",
             3,
             1,
             1,
             [](dir_rig &r) { r.idle = 1; },
             {{IDLE, 0x06099740}},
             1,
             1,
             nullptr},
            {"step 1 ends",
             3,
             1,
             1,
             nullptr,
             {{IDLE, 0x06099740}},
             2,
             96,
             [](dir_rig &r) {
                 cmds({1, 2}, 4)(r);
                 // Slot 0 gets no command here, unlike slots 1 and 2.
                 EXPECT_EQ(r.cmd(0), 0u);
             }},
            {"step 2 counts", 3, 2, 5, nullptr, {}, 2, 4, nullptr},
            {"message 8", 3, 2, 1, nullptr, {{QUEUE, 0x06099770}}, 3, 64, arg4(0, 8)},
            {"step 3 waits for the queue",
             3,
             3,
             1,
             [](dir_rig &r) { r.pending = 1; },
             {{HEAD, 0x0609977E}},
             3,
             1,
             nullptr},
            {"message 9",
             3,
             3,
             1,
             [](dir_rig &r) { r.pending = 0x10000; },
             {{HEAD, 0x0609977E}, {QUEUE, 0x06099794}},
             4,
             0,
             arg4(1, 9)},
            {"off to the right",
             3,
             4,
             0,
             nullptr,
             {{HEAD, 0x0609979E}},
             5,
             192,
             [](dir_rig &r) {
                 cmds({0, 1, 2}, 11)(r);
                 // +56 goes from 0x05000000 to 0x06000000, a move of 256.0 in 16.16.
                 EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), gt_hex(0x06000000u));
                 EXPECT_EQ(r.f.get32(REC + 60), 2u);
             }},
            {"the marks",
             3,
             5,
             1,
             nullptr,
             {},
             6,
             0,
             [](dir_rig &r) {
                 // Written when the count reaches 0. The two AVAILABLE bytes depend on the
                 // difficulty, and the rig's default of 1 is enough for both.
                 EXPECT_EQ(r.f.get8(k0::AVAILABLE + 51), 1u);
                 EXPECT_EQ(r.f.get8(k0::AVAILABLE + 47), 1u);
                 EXPECT_EQ(r.f.get8(k0::STORY_MARK_810), 1u);
                 EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
             }},
            {"the marks at difficulty 0",
             3,
             5,
             1,
             [](dir_rig &r) { r.f.put8(k0::DIFFICULTY, 0); },
             {},
             6,
             0,
             [&](dir_rig &r) {
                 // At difficulty 0 both AVAILABLE bytes stay 0, while the story mark and the end
                 // byte are still written.
                 no_level(r);
                 EXPECT_EQ(r.f.get8(k0::AVAILABLE + 47), 0u);
                 EXPECT_EQ(r.f.get8(k0::STORY_MARK_810), 1u);
                 EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
             }},
            {"at rest", 3, 6, 4, nullptr, {}, 6, 4, nullptr},
        },
        CLOSE_RETS);
}

// The steps go 0, 1, 3, 4, 5, 6; step 2 has no code, so a record left at 2 keeps its timer. Steps
// 1 and 3 need slot 7's command step to report 1: other results, such as 2, 4 or -1, leave the
// timer and the step alone. Track 24 is requested again in each frame in which step 0 waits for
// slot 7 to stand.
TEST(St291Director, SecondScene) {
    // Makes a preparation that gives slot 7 an action. 16 is the one that the script accepts as
    // standing, and 1 serves as any other.
    const auto act7 = [](uint32_t a) { return [=](dir_rig &r) { r.f.put8(ACTOR7 + act::ACTION, a); }; };
    run_scene_rows(
        {
            {"music level 8", 2, 0, 128, nullptr, {{LEVEL, 0x0609988C}}, 0, 127, arg4(0, 8)},
            {"track 24, slot 7 standing",
             2,
             0,
             1,
             act7(16),
             {{LEVEL, 0x0609988C}, {PAUSE, 0x060998A0}, {IDLE, 0x060998A4}, {TRACK, 0x060998B4}},
             1,
             32,
             [](dir_rig &r) {
                 // The places are given in the frame in which slot 7 stands and the cast is idle;
                 // in the row after this one, where it does not stand, the commands stay 0.
                 cmds({7, 2, 1, 0}, 8)(r);
                 EXPECT_EQ(r.f.get32(REC + 76), 0u);
                 arg4(3, 24)(r);
             }},
            {"track 24 again, slot 7 not standing",
             2,
             0,
             0,
             act7(1),
             {{IDLE, 0x060998A4}, {TRACK, 0x060998B4}},
             0,
             0,
             cmds({7, 2, 1, 0}, 0)},
            {"step 1: slot 7 busy",
             2,
             1,
             5,
             [](dir_rig &r) { r.cmd7 = 2; },
             {{IDLE, 0x0609991C}},
             1,
             5,
             nullptr},
            {"step 1: slot 7 empty",
             2,
             1,
             5,
             [](dir_rig &r) { r.cmd7 = 0xFFFFFFFFu; },
             {{IDLE, 0x0609991C}},
             1,
             5,
             nullptr},
            {"message 10",
             2,
             1,
             1,
             nullptr,
             {{IDLE, 0x0609991C}, {QUEUE, 0x0609993C}},
             3,
             0,
             [](dir_rig &r) {
                 // Step 1 leads to step 3 here, and slot 7 gets its command in the frame that
                 // queues the message.
                 EXPECT_EQ(r.cmd(7), 4u);
                 arg4(1, 10)(r);
             }},
            {"step 3: slot 7 busy",
             2,
             3,
             0,
             [](dir_rig &r) { r.cmd7 = 4; },
             {{HEAD, 0x06099946}},
             3,
             0,
             nullptr},
            {"command 10",
             2,
             3,
             0,
             [](dir_rig &r) { r.f.put32(REC + 108, 9); },
             {{HEAD, 0x06099946}},
             4,
             112,
             [](dir_rig &r) {
                 EXPECT_EQ(r.cmd(7), 10u);
                 // +108 is slot 7's own count, 80 + 4 * 7. It is set to 9 beforehand so that the
                 // clearing can be seen.
                 EXPECT_EQ(r.f.get32(REC + 108), 0u);
             }},
            {"step 4: level 7", 2, 4, 112, nullptr, {{LEVEL, 0x0609997C}}, 4, 111, arg4(0, 7)},
            {"track 13",
             2,
             4,
             1,
             nullptr,
             {{LEVEL, 0x0609997C}, {PAUSE, 0x0609998C}, {TRACK, 0x060999A4}},
             5,
             48,
             [](dir_rig &r) {
                 // The third call is the track, and it waits for the effect's word at +12 to be 0
                 // as well as for the timer; the next row holds it back with 5.
                 EXPECT_EQ(r.cmd(7), 3u);
                 arg4(2, 13)(r);
             }},
            {"track 13 waits for the effect",
             2,
             4,
             0,
             [](dir_rig &r) { r.f.put16(EFFECT + 12, 5); },
             {},
             4,
             0,
             nullptr},
            {"the end, slot 7 standing",
             2,
             5,
             1,
             act7(16),
             {{MARK, 0x060999EC}},
             6,
             160,
             [](dir_rig &r) { EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u); }},
            {"step 5, slot 7 not standing", 2, 5, 1, act7(1), {}, 5, 1, nullptr},
            {"step 2 is no step", 2, 2, 1, nullptr, {}, 2, 1, nullptr},
        },
        MIDDLE_RETS);
}

// The low byte of the word at +0x100 follows the timer in steps 2 and 4. It is timer / 4, taken
// before the count: 100 gives 25 = 0x19, 64 gives 16 = 0x10 and 1 gives 0. At 200 the byte is left
// alone. Steps end on the count reaching 0, and steps 0, 5 and 6 wait as well for the effect, the
// queue and slot 7's action.
TEST(St291Director, OpeningScene) {
    // Makes a check of both shadow words. The captures are by value, because the returned lambda
    // is used after this one has ended.
    const auto shadow = [](uint32_t ec, uint32_t s100) {
        return [=](dir_rig &r) {
            EXPECT_EQ(gt_hex(r.f.get16(SHADOW_EC)), gt_hex(ec));
            EXPECT_EQ(gt_hex(r.f.get16(SHADOW_100)), gt_hex(s100));
        };
    };
    run_scene_rows(
        {
            {"step 0 waits for the effect",
             1,
             0,
             1,
             [](dir_rig &r) { r.f.put16(EFFECT + 12, 1); },
             {},
             0,
             1,
             shadow(0xFFFF, 0x12FF)},
            {"commands 5",
             1,
             0,
             1,
             nullptr,
             {},
             1,
             16,
             [&](dir_rig &r) {
                 cmds({0, 1, 2}, 5)(r);
                 // Bit 0x0100 of the first word is cleared and the second word's low byte becomes
                 // 0x1F, with its high byte 0x12 kept.
                 shadow(0xFEFF, 0x121F)(r);
             }},
            {"commands 6",
             1,
             1,
             1,
             nullptr,
             {},
             2,
             320,
             [](dir_rig &r) {
                 cmds({0, 1, 2}, 6)(r);
                 // +80 + 4 * slot is a count for each slot; it gets the same 320 as the step's
                 // timer.
                 for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(r.f.get32(REC + 80 + 4 * s), 320u);
             }},
            {"step 2 at 200",
             1,
             2,
             200,
             nullptr,
             {},
             2,
             199,
             [&](dir_rig &r) {
                 shadow(0xFFFF, 0x12FF)(r);
                 // 0x01400000 less 1.0: the value goes down by one whole unit in this frame.
                 EXPECT_EQ(gt_hex(r.f.get32(REC + 76)), gt_hex(0x013F0000u));
             }},
            {"step 2 at 100", 1, 2, 100, nullptr, {}, 2, 99, shadow(0xFFFF, 0x1219)},
            {"step 2 at 1",
             1,
             2,
             1,
             nullptr,
             {},
             3,
             64,
             [&](dir_rig &r) {
                 shadow(0xFFFF, 0x1200)(r);
                 EXPECT_EQ(r.f.get32(REC + 76), 0u);
                 cmds({0, 1, 2}, 7)(r);
             }},
            {"the newcomer",
             1,
             3,
             1,
             [](dir_rig &r) { r.f.put32(game::CAMERA + cam::EDGE_R, 0x02000000); },
             {{SPAWN, 0x06099BB6}},
             4,
             320,
             [&](dir_rig &r) {
                 shadow(0xFFFF, 0x121F)(r);
                 cmds({1, 2}, 3)(r);
                 EXPECT_EQ(r.cmd(7), 5u);
                 // The newcomer's count at +108 equals the new timer of the step.
                 EXPECT_EQ(r.f.get32(REC + 108), 320u);
                 EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
                 EXPECT_EQ(r.f.get8(game::SPAWN + 6), 80u);
                 EXPECT_EQ(r.f.get16(game::SPAWN + 8), 41u);
                 const call_rec &c = r.f.calls.back();
                 EXPECT_EQ(c.r[4], 51u);
                 EXPECT_EQ(c.r[5], 7u);
                 // The place is the camera's right edge plus 256.0: 0x02000000 + 0x01000000.
                 EXPECT_EQ(gt_hex(c.r[6]), gt_hex(0x03000000u));
                 EXPECT_EQ(c.r[7], 0u);
             }},
            {"step 4 at 64", 1, 4, 64, nullptr, {}, 4, 63, shadow(0xFFFF, 0x1210)},
            {"step 4 at 200", 1, 4, 200, nullptr, {}, 4, 199, shadow(0xFFFF, 0x12FF)},
            {"step 4 ends",
             1,
             4,
             1,
             nullptr,
             {},
             5,
             0,
             [&](dir_rig &r) {
                 shadow(0xFFFF, 0x1200)(r);
                 // Slot 7 and slots 1 and 2 get different commands in the same frame, once the
                 // count is over.
                 EXPECT_EQ(r.cmd(7), 7u);
                 cmds({1, 2}, 9)(r);
             }},
            {"step 5 waits for the queue",
             1,
             5,
             4,
             [](dir_rig &r) { r.pending = 2; },
             {{HEAD, 0x06099C26}},
             5,
             4,
             nullptr},
            {"step 5",
             1,
             5,
             4,
             [](dir_rig &r) {
                 // The low half is 0, so the queue counts as empty although the whole word is not;
                 // a test of all 32 bits would wait here.
                 r.pending = 0x30000;
                 // Starts with bit 0x0100 clear, so that setting it shows as 0x0F00 while the
                 // other bits stay.
                 r.f.put16(SHADOW_EC, 0x0E00);
             },
             {{HEAD, 0x06099C26}},
             6,
             32,
             [&](dir_rig &r) {
                 shadow(0x0F00, 0x12FF)(r);
                 EXPECT_EQ(r.cmd(7), 3u);
             }},
            {"step 6, slot 7 not standing", 1, 6, 1, nullptr, {}, 6, 1, nullptr},
            {"the end",
             1,
             6,
             1,
             [](dir_rig &r) {
                 // Action 16 lets the last step run; the row before this one leaves the action at
                 // 0 and the script waits with its timer at 1.
                 r.f.put8(ACTOR7 + act::ACTION, 16);
                 r.f.put8(ACTOR7 + act::LIMITS, 0xC0);
             },
             {{MARK, 0x06099C62}, {PANEL, 0x06099C6A}},
             7,
             0,
             [](dir_rig &r) {
                 // Scene 0 ends the script, so the dispatch finds no scene from the next frame on.
                 EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
                 EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(ACTOR7));
                 // The task came back from the panel stub. Its word at +128 held 0xEEEE, and just
                 // bit 0x0002 has been cleared.
                 EXPECT_EQ(gt_hex(r.f.get16(TASK + 128)), gt_hex(0xEEECu));
                 EXPECT_EQ(r.f.get8(ACTOR7 + act::CAMERA_MARK), 1u);
                 // Was set to 0xC0 for this row, so reading 0 shows that both bits were taken
                 // away.
                 EXPECT_EQ(r.f.get8(ACTOR7 + act::LIMITS), 0u);
             }},
            {"at rest", 1, 7, 4, nullptr, {}, 7, 4, nullptr},
        },
        OPEN_RETS);
}

// Each row jumps to an address in the director with the registers that the code before it would
// have left. The record still holds state, scene, step and timer, and a row often makes a register
// disagree with it to show which of the two the entry uses.
TEST(St291Director, EntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t state, scene, step;
        uint32_t timer;
        std::function<void(sh2_ctx &)> regs;
        std::vector<uint32_t> step_rets;
        calls expect;
        std::function<void(dir_rig &)> check;
    };
    // R11 is the register that rows change most: the colour table in states 0 to 2, the shadow
    // block in the opening's steps, and the level's timer at 0609996C.
    const std::vector<row> rows = {
        {"0609948E: past the reset",
         0x0609948E,
         0,
         0,
         0,
         0,
         [](sh2_ctx &c) { c.r[11] = k0::COLOURS_BASE; },
         {},
         {{FRAME, 0x06099494}, {WINDOW, 0x060994A4}},
         [](dir_rig &r) {
             EXPECT_EQ(r.f.get8(REC + 10), 1u);
             EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u) << "the scene byte was set before";
             EXPECT_EQ(r.f.get16(k0::COLOURS_THIRD + 2 * 2047), 0x2000u + 2047);
         }},
        {"060994C4: the copy's last two passes",
         0x060994C4,
         0,
         0,
         0,
         0,
         [](sh2_ctx &c) {
             c.r[11] = c.r[0] = k0::COLOURS_BASE;
             // The loop's offsets and counts two passes before its end. A pass copies two colours,
             // so four are written, at bytes 4088 to 4094, and the word at 4086 must keep its
             // filler.
             c.r[4] = c.r[7] = 4088, c.r[5] = 2046, c.r[6] = 2048;
         },
         {},
         {},
         [](dir_rig &r) {
             EXPECT_EQ(r.f.get16(k0::COLOURS_THIRD + 4086), 0xAAAAu);
             for (uint32_t b : {4088u, 4090u, 4092u, 4094u})
                 EXPECT_EQ(r.f.get16(k0::COLOURS_THIRD + b), 0x2000u + b / 2) << b;
             EXPECT_EQ(r.f.get8(REC + 10), 1u);
         }},
        {"060994FE: the eighth of R5",
         0x060994FE,
         1,
         0,
         0,
         0,
         [](sh2_ctx &c) {
             c.r[11] = k0::COLOURS_BASE;
             // R5 replaces the maximum read from the actor: 200 / 8 = 25, which is above the 20
             // points set below, so the scene starts and the points are raised to 25.
             c.r[4] = ACTOR7, c.r[5] = 200;
         },
         MIDDLE_RETS,
         {{RESET, 0x06099522}, {FRAME, 0x0609952A}, {LEVEL, 0x0609988C}},
         [](dir_rig &r) { EXPECT_EQ(r.f.get16(ACTOR7 + act::POINTS), 25u); }},
        {"0609956C: R0 the suppression",
         0x0609956C,
         2,
         0,
         0,
         3,
         [](sh2_ctx &c) {
             c.r[11] = k0::COLOURS_BASE;
             // The result of the test for held updates, as if the call had just returned: 0 goes
             // on to the fade, and the next row's 1 leaves with the timer unchanged.
             c.r[0] = 0;
         },
         {},
         {{SHIFT, 0x060995B2}, {SHIFT, 0x060995E8}},
         [](dir_rig &r) { EXPECT_EQ(r.timer(), 2u); }},
        {"0609956C: suppressed",
         0x0609956C,
         2,
         0,
         0,
         3,
         [](sh2_ctx &c) {
             c.r[11] = k0::COLOURS_BASE;
             c.r[0] = 1;
         },
         {},
         {},
         [](dir_rig &r) { EXPECT_EQ(r.timer(), 3u); }},
        {"06099594: the fade from R0",
         0x06099594,
         2,
         0,
         0,
         6,
         [](sh2_ctx &c) {
             c.r[11] = k0::COLOURS_BASE;
             // Enters after the count, so the timer in the record stays 6 while R0 gives the fade:
             // 6 / 2 = 3 and -6, which is 0xFFFA.
             c.r[0] = 6, c.r[2] = k0::COLOURS, c.r[4] = c.r[15];
         },
         {},
         {{SHIFT, 0x060995B2}, {SHIFT, 0x060995E8}},
         [](dir_rig &r) {
             EXPECT_EQ(r.timer(), 6u);
             EXPECT_EQ(r.blocks[0],
                       (std::vector<uint32_t>{3, 0xFFFA, 0xFFFA, 1024, k0::COLOURS_THIRD, k0::COLOURS}));
         }},
        {"06099670: cast 3's delay slot",
         0x06099670,
         3,
         3,
         6,
         0,
         [](sh2_ctx &c) { c.r[3] = game::FIXED_SLOTS + 8; },
         {0x0609967C, 0x06099686},
         {},
         nullptr},
        {"06099770: past message 8",
         0x06099770,
         3,
         3,
         2,
         0,
         nullptr,
         {},
         {},
         [](dir_rig &r) {
             // The message call has been skipped, and the step and timer that follow it are still
             // written.
             EXPECT_EQ(r.step(), 3u);
             EXPECT_EQ(r.timer(), 64u);
         }},
        {"060997F2: the second mark",
         0x060997F2,
         3,
         3,
         5,
         0,
         [](sh2_ctx &c) { c.r[4] = k0::AVAILABLE + 47; },
         {},
         {},
         [](dir_rig &r) {
             EXPECT_EQ(r.f.get8(k0::AVAILABLE + 47), 1u);
             // R4 already points to the second byte, so the first one, at +51, is passed over and
             // stays 0.
             EXPECT_EQ(r.f.get8(k0::AVAILABLE + 51), 0u);
             EXPECT_EQ(r.f.get8(k0::STORY_MARK_810), 1u);
             EXPECT_EQ(r.step(), 6u);
         }},
        {"06099866: step 5 from R0",
         0x06099866,
         3,
         2,
         9,
         1,
         [](sh2_ctx &c) { c.r[0] = 5; },
         {},
         {{MARK, 0x060999EC}},
         [](dir_rig &r) {
             // The record says step 9, which would do nothing; step 5's end ran because R0 said 5.
             // The next row does the reverse, with 5 in the record and 2 in R0.
             EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
             EXPECT_EQ(r.timer(), 160u);
         }},
        {"06099866: no step",
         0x06099866,
         3,
         2,
         5,
         1,
         [](sh2_ctx &c) { c.r[0] = 2; },
         {},
         {},
         [](dir_rig &r) { EXPECT_EQ(r.timer(), 1u); }},
        {"0609996C: the level from R11",
         0x0609996C,
         3,
         2,
         4,
         40,
         [](sh2_ctx &c) { c.r[11] = 32; },
         {},
         {{LEVEL, 0x0609997C}},
         [](dir_rig &r) {
             // The level is R11 / 16, here 32 / 16 = 2, and the count in the record still goes
             // from 40 to 39.
             EXPECT_EQ(r.f.calls[0].r[4], 2u);
             EXPECT_EQ(r.timer(), 39u);
         }},
        {"06099A48: T gives step 1",
         0x06099A48,
         3,
         1,
         3,
         1,
         [](sh2_ctx &c) { c.r[0] = 1, c.t = 1, c.r[4] = 0xFF00, c.r[11] = k0::ZFX2_SHADOW; },
         {},
         {},
         [](dir_rig &r) { EXPECT_EQ(r.step(), 2u); }},
        {"06099A48: step 3 from R0",
         0x06099A48,
         3,
         1,
         1,
         1,
         [](sh2_ctx &c) { c.r[0] = 3, c.t = 0, c.r[4] = 0xFF00, c.r[11] = k0::ZFX2_SHADOW; },
         {},
         {{SPAWN, 0x06099BB6}},
         [](dir_rig &r) { EXPECT_EQ(r.step(), 4u); }},
        {"06099AF0: step 1",
         0x06099AF0,
         3,
         1,
         0,
         1,
         nullptr,
         {},
         {},
         [](dir_rig &r) { EXPECT_EQ(r.step(), 2u); }},
        {"06099B48: step 2's count-down",
         0x06099B48,
         3,
         1,
         2,
         50,
         [](sh2_ctx &c) { c.r[4] = 0xFF00, c.r[11] = k0::ZFX2_SHADOW; },
         {},
         {},
         [](dir_rig &r) {
             EXPECT_EQ(r.timer(), 49u);
             // This entry lies past the fade writes of step 2, so the word and the value at +76
             // keep what the rig gave them and just the timer moves.
             EXPECT_EQ(r.f.get16(SHADOW_100), 0x12FFu);
             EXPECT_EQ(gt_hex(r.f.get32(REC + 76)), gt_hex(0x01400000u));
         }},
        {"06099BCA: step 4 with R2 and R4",
         0x06099BCA,
         3,
         1,
         4,
         100,
         [](sh2_ctx &c) { c.r[2] = 128, c.r[4] = 0xFF00, c.r[11] = k0::ZFX2_SHADOW; },
         {},
         {},
         [](dir_rig &r) {
             EXPECT_EQ(r.timer(), 99u);
             // R2 is the bound below which the fade is written: 100 is under 128, so the low byte
             // becomes 100 / 4 = 0x19.
             EXPECT_EQ(gt_hex(r.f.get16(SHADOW_100)), gt_hex(0x1219u));
         }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dir_rig r(w.state, w.scene, w.step, w.timer);
        for (uint32_t i = 0; i < 2048; ++i) r.f.put16(k0::COLOURS_BASE + 2 * i, 0x2000 + i);
        r.f.fill(k0::COLOURS_THIRD, k0::COLOURS_THIRD + 4096, 0xAA);
        // These defaults let the entries finish their work: 20 points lie below the eighth used at
        // 060994FE, and action 16 passes the checks for a standing slot 7.
        r.f.put16(ACTOR7 + act::POINTS, 20);
        r.f.put8(ACTOR7 + act::ACTION, 16);
        // The fade needs slot 7 empty, so in state 2 its pointer is taken out again.
        if (w.state == 2) r.f.put32(k0::STORY_ACTORS + 4 * 7, 0);
        r.run_inside(w.entry, [&](sh2_ctx &c) {
            // A row may leave `regs` null, and calling an empty std::function would throw.
            if (w.regs) w.regs(c);
        });
        EXPECT_EQ(r.step_returns(), w.step_rets);
        EXPECT_EQ(r.others(), w.expect);
        if (w.check) w.check(r);
    }
}

}  // namespace
