// The second area's frame hook (colours, phases, the playing checks, the opening scene) and its cast
// cue step.
#include <gtest/gtest.h>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st012/st012.h"
#include "st012_rig.h"

namespace {

// Fields the tests use: the phase at +10, the scene step at +11, a cue byte per slot from +12, the
// frame counter at +52, the camera's target at +56 and its position at +68, and a 32-bit cue
// parameter per slot from +80. Slot 3 thus has its cue at +15 and its parameter at +92.
constexpr uint32_t H = 0x060C4000u;  // the stage_hook_record
// Both are addresses in the module. The scene tests replace CUE_STEP with a stub to isolate the
// hook's own decisions; the St012Cue tests run it directly.
constexpr uint32_t HOOK = 0x060994E8u, CUE_STEP = 0x06099AD4u;
constexpr uint32_t END_X = 0x0A000000u;

// The 0x200 spacing leaves room for the 440 bytes that the rig clears per actor, so neighbouring
// records do not overlap.
uint32_t actor_at(uint32_t slot) {
    return 0x060C8000u + 0x200 * slot;
}

// Every case builds its own rig, because the call log and the guest memory carry over from one run
// to the next. The defaults describe a quiet stage with player 1 on role 1 and player 2 absent.
struct hook_rig {
    guest_fixture f{&st012_module};
    hook_rig() {
        st012_runtime(f);
        for (uint32_t a :
             {game::F_06063B00, game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_06062BC4,
              game::F_06061B94, game::F_06064B84, game::F_06061C5E, game::F_0606C5F0, game::F_060625CC,
              game::F_06062452, game::F_06062810, game::F_0606285C, game::F_060627F0, game::F_06062876})
            f.stub(a);
        // Zero is the answer that lets things proceed: no actors counted, no story flag set, no
        // message queued, the cast not busy. A test that needs another answer stubs the same
        // routine again, which replaces this one.
        f.stub_ret(game::F_06062568, 0);
        f.stub_ret(game::F_0606352A, 0);
        f.stub_ret(game::F_060624B0, 0);
        f.stub_ret(game::F_06064C34, 0);
        f.stub_ret(game::F_06062428, 0);
        f.fill(H, H + 128, 0);
        // Maps the five roles to slots 1 to 5, so role n stands in slot n unless a test passes its
        // own pair to cue().
        for (uint32_t r = 0; r < 5; ++r) f.put32(game::FIXED_SLOTS + 4 * r, r + 1);
        // All 32 pointers are cleared first, so slots without an actor read as empty; slots 1 to
        // 11 then get zeroed records.
        for (uint32_t s = 0; s < 32; ++s) f.put32(k0::STORY_ACTORS + 4 * s, 0);
        for (uint32_t s = 1; s <= 11; ++s) {
            f.put32(k0::STORY_ACTORS + 4 * s, actor_at(s));
            f.fill(actor_at(s), actor_at(s) + 440, 0);
            f.put32(actor_at(s) + act::PARAMS, 0x060CF000);
        }
        f.put8(k0::STORY_PARTY + 1, 1);
        f.put8(k0::STORY_PARTY + 2, 0xFF);
    }
    // One call is one frame. Only r4 is set again, since the record in memory carries the scene
    // from call to call.
    void hook() {
        f.c.r[4] = H;
        f.run(HOOK);
    }
    // Steps one slot's cue once. The result is read as signed because an empty slot gives -1 and
    // negative cues come back unchanged.
    int32_t cue(uint32_t slot, uint32_t role) {
        f.c.r[4] = slot;
        f.c.r[5] = H;
        f.c.r[6] = role;
        f.run(CUE_STEP);
        return (int32_t)f.c.r[0];
    }
};

// The frame's low bit selects one of two adjacent halfwords: frame 6 reads 0x0609D24C and frame 7
// reads 0x0609D24E. The second colour works the same way from 0x0609D250.
TEST(St012Hook, ColoursByFrameParity) {
    for (uint32_t frame : {6u, 7u}) {
        SCOPED_TRACE(frame);
        hook_rig r;
        r.f.put8(H + 10, 2);
        r.f.put32(k0::STORY_FRAMES, frame);
        r.hook();
        auto loads = calls_to(r.f, game::F_06063B00);
        ASSERT_EQ(loads.size(), 2u);
        EXPECT_EQ(gt_hex(loads[0].r[4]), gt_hex(0x0609D24C + 2 * (frame & 1)));
        EXPECT_EQ(loads[0].r[5], 0xEFu);
        EXPECT_EQ(loads[0].r[6], 0u);
        EXPECT_EQ(gt_hex(loads[1].r[4]), gt_hex(0x0609D250 + 2 * (frame & 1)));
        EXPECT_EQ(loads[1].r[5], 0x2F9u);
        EXPECT_EQ(loads[1].r[6], 0u);
        EXPECT_EQ(r.f.calls.size(), 2u) << "a finished area only blinks";
    }
}

TEST(St012Hook, TheAreaEnds) {
    struct row {
        const char *name;
        // Signed on purpose: the opening scene leaves 0xFF here, which must count as -1 and not as
        // 255, or the area could end at once.
        int8_t waves;
        uint32_t others;  // actors in slots 8..31
        uint8_t p1, p2;
        uint32_t x1, x2;
        bool ends;
    };
    // When both players are present, player 2's X decides, even with player 1 still left of the
    // end. With player 2 absent, player 1's X decides. The comparison is signed, so 0x80000000
    // lies far to the left, and with no player the area goes on wherever the actors stand.
    const row rows[] = {
        {"both past", 3, 0, 1, 2, END_X, END_X, true},
        {"waves below 3", 2, 0, 1, 2, END_X, END_X, false},
        {"waves at -1", -1, 0, 1, 2, END_X, END_X, false},
        {"an actor in slots 8-31", 3, 1, 1, 2, END_X, END_X, false},
        {"player 2 left of the end", 3, 0, 1, 2, END_X, END_X - 1, false},
        {"player 1 left, player 2 past", 3, 0, 1, 2, END_X - 1, END_X, true},
        {"player 1 alone past", 3, 0, 1, 0xFF, END_X, 0, true},
        {"player 1 alone left", 3, 0, 1, 0xFF, END_X - 1, 0, false},
        {"signed X", 3, 0, 1, 0xFF, 0x80000000u, 0, false},
        {"no player", 3, 0, 0xFF, 0xFF, END_X, END_X, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig r;
        r.f.put8(H + 10, 1);
        r.f.put8(k0::STORY_WAVES, (uint8_t)w.waves);
        r.f.stub_ret(game::F_0606352A, w.others);
        r.f.put8(k0::STORY_PARTY + 1, w.p1);
        r.f.put8(k0::STORY_PARTY + 2, w.p2);
        r.f.put32(actor_at(1) + act::X, w.x1);
        r.f.put32(actor_at(2) + act::X, w.x2);
        // A nonzero subtask entry puts role 1 under computer control. Its points, 0 at the start,
        // must then reach the maximum of 500 in every row, whether or not the area ends.
        r.f.put32(k0::STORY_SUBTASKS + 4, 0x060CE000);  // role 1 under computer control
        r.f.put8(k0::DIFFICULTY, 1);
        r.f.put16(actor_at(1) + act::POINTS_MAX, 500);
        r.hook();
        EXPECT_EQ(r.f.get8(k0::STORY_END), w.ends ? 0xFFu : 0u);
        EXPECT_EQ(r.f.get8(H + 10), w.ends ? 2u : 1u);
        EXPECT_EQ(r.f.get16(actor_at(1) + act::POINTS), 500u) << "role 1 refilled";
        auto count = calls_to(r.f, game::F_0606352A);
        // The actors in slots 8 to 31 are counted once the waves have reached 3, and not before.
        // HARD_SEEN follows that count and not the players' positions, so it is set even in rows
        // where the area goes on.
        if (w.waves >= 3) {
            ASSERT_EQ(count.size(), 1u);
            EXPECT_EQ(count[0].r[4], 8u);
            EXPECT_EQ(count[0].r[5], 0x1Fu);
            EXPECT_EQ(r.f.get8(k0::HARD_SEEN), w.others ? 0u : 1u);
        } else {
            EXPECT_TRUE(count.empty());
        }
    }
}

// With role 1's party byte at 0xFF, one frame of play hands the actor over: its values are reset,
// its task is created and its panel is given up.
TEST(St012Hook, RoleOneWithoutAPlayerGoesToComputerControl) {
    hook_rig r;
    r.f.put8(H + 10, 1);
    r.f.put8(k0::STORY_PARTY + 1, 0xFF);
    const uint32_t a = actor_at(1), panel = 0x060CD000;
    r.f.put32(k0::STORY_PANEL_TABLE + 4, panel);
    // Four different values, so that a maximum copied into the wrong field would show.
    r.f.put16(a + act::BASE_COLOUR, 0x11);
    r.f.put16(a + act::POINTS_MAX, 0x22);
    r.f.put16(a + act::GAUGE_MAX, 0x33);
    r.f.put16(a + act::STUN_MAX, 0x44);
    r.f.put8(a + act::CAMERA_MARK, 1);
    r.hook();
    EXPECT_EQ(r.f.get16(a + act::COLOUR), 0x11u);
    EXPECT_EQ(r.f.get16(a + act::POINTS), 0x22u);
    EXPECT_EQ(r.f.get16(a + act::GAUGE), 0x33u);
    EXPECT_EQ(r.f.get16(a + act::STUN), 0x44u);
    EXPECT_EQ(r.f.get8(a + act::CAMERA_MARK), 0u);
    EXPECT_EQ(r.f.get8(a + act::BOUNDS_OFF), 1u);
    EXPECT_EQ(r.f.get8(a + act::BOX_MASK), 0xFFu);
    EXPECT_EQ(r.f.get8(a + act::PAD), 0xFFu);
    EXPECT_EQ(r.f.get8(a + act::ACTION), 0x69u);
    EXPECT_EQ(r.f.get8(a + act::MOTION), 9u);
    auto task = calls_to(r.f, game::F_06061C5E);
    ASSERT_EQ(task.size(), 1u);
    EXPECT_EQ(gt_hex(task[0].r[4]), gt_hex(a));
    EXPECT_EQ(task[0].r[5], 2u);
    // The panel itself gets 2 at +2 and its table entry is cleared, so the table no longer points
    // to it.
    EXPECT_EQ(r.f.get16(panel + 2), 2u);
    EXPECT_EQ(r.f.get32(k0::STORY_PANEL_TABLE + 4), 0u);
}

// Walks one rig through scene steps 0 to 8. Each block relies on the state the previous one left,
// so the blocks cannot be reordered. Where a step waits, the test first runs a frame with the
// condition unmet and then meets it by hand.
TEST(St012Hook, TheOpeningScene) {
    hook_rig r;
    // The cue steps: every cast slot idle.
    std::vector<std::pair<uint32_t, uint32_t>> steps;
    // Reports every slot as idle and writes nothing back, so the cue bytes checked later are
    // exactly those the hook stored.
    r.f.stub(CUE_STEP, [&](sh2_ctx &c) {
        steps.push_back({c.r[4], c.r[6]});
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(H));
        c.r[0] = 1;
    });
    std::vector<uint32_t> spawned_kinds;
    // Packs kind and slot into one number: 0x3108 is kind 0x31 in slot 8. The level and task are
    // globals that change between spawns, so they have to be checked during the call. The returned
    // address ends in the slot number, which lets the panel calls be matched to their actors.
    r.f.stub(game::F_060620F6, [&](sh2_ctx &c) {
        spawned_kinds.push_back(c.r[4] << 8 | c.r[5]);
        EXPECT_EQ(c.r[6], 0u);
        EXPECT_EQ(c.r[7], 0x00600000u);
        EXPECT_EQ(r.f.get8(game::SPAWN_LEVEL), c.r[5] == 8 ? 5u : 2u);
        EXPECT_EQ(r.f.get16(game::SPAWN_TASK), c.r[5] == 8 ? 0x27u : 8u);
        c.r[0] = 0x060CA000 + c.r[5];
    });
    const uint32_t effect = 0x060CC000;
    r.f.put32(game::DISPLAY_EFFECT_PTR, effect);
    r.f.put16(effect + 12, 3);
    // Marker values for later checks: the camera limit must turn up as the cast's cue parameter in
    // step 2, while SPAWN + 1 and the word at +76 must be cleared.
    r.f.put32(game::CAMERA_LIMIT, 0x12345678);
    r.f.put8(game::SPAWN + 1, 0xEE);
    r.f.put32(H + 76, 0x00500000);

    // The first frame: the scene starts and step 0 runs at once.
    r.hook();
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(r.f.get8(H + 10), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(H + 56)), "04000000");
    EXPECT_EQ(r.f.get32(H + 76), 0u);
    EXPECT_EQ(r.f.get8(H + 11), 1u);
    // All nine slots are stepped in a single frame, the cast before the enemies. The enemies have
    // no role and pass 0xFF.
    ASSERT_EQ(steps.size(), 9u);
    const std::pair<uint32_t, uint32_t> order[] = {{1, 1},    {2, 2},    {3, 3},     {4, 4},    {5, 5},
                                                   {8, 0xFF}, {9, 0xFF}, {10, 0xFF}, {11, 0xFF}};
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(steps[i], order[i]) << i;
    for (uint32_t s = 1; s <= 5; ++s) EXPECT_EQ(r.f.get8(H + 12 + s), 4u) << s;
    EXPECT_EQ(r.f.get8(game::SPAWN_LEVEL), 10u);
    auto fixed = calls_to(r.f, game::F_06062BC4);
    ASSERT_EQ(fixed.size(), 1u);
    EXPECT_EQ(gt_hex(fixed[0].r[4]), "FF000000");
    EXPECT_EQ(gt_hex(fixed[0].r[5]), "00C00000");

    // Step 1 waits for the colour ramp, then sets player 1's flag (neither set yet).
    r.hook();
    // The ramp's counter at effect + 12 is still 3. Nothing counts it down in this rig, so the
    // test clears it by hand.
    EXPECT_EQ(r.f.get8(H + 11), 1u);
    r.f.put16(effect + 12, 0);
    r.hook();
    EXPECT_EQ(r.f.get8(H + 11), 2u);
    for (uint32_t s = 1; s <= 5; ++s) EXPECT_EQ(r.f.get8(H + 12 + s), 5u) << s;
    auto flag = calls_to(r.f, game::F_06062452);
    ASSERT_EQ(flag.size(), 1u);
    EXPECT_EQ(gt_hex(flag[0].r[4]), "00040001");
    EXPECT_EQ(gt_hex(flag[0].pr), gt_hex(SH2_SENTINEL_PR)) << "the flag set returns in the hook's place";

    // Step 2: the four enemies, the camera pan.
    r.hook();
    // One frame does all of step 2: it spawns the enemies, gives them cue 4 for their placement,
    // turns the cast with cue 2 and moves the camera's target to 0x02000000.
    EXPECT_EQ(r.f.get8(H + 11), 3u);
    EXPECT_EQ(r.f.get32(H + 52), 1u);
    EXPECT_EQ(spawned_kinds, (std::vector<uint32_t>{0x3108, 0x0F09, 0x0F0A, 0x0F0B}));
    EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
    auto panels = calls_to(r.f, game::F_06061B94);
    ASSERT_EQ(panels.size(), 4u);
    EXPECT_EQ(gt_hex(panels[3].r[4]), gt_hex(0x060CA00B));
    for (uint32_t s = 8; s <= 11; ++s) EXPECT_EQ(r.f.get8(H + 12 + s), 4u) << s;
    for (uint32_t s = 1; s <= 5; ++s) {
        EXPECT_EQ(r.f.get8(H + 12 + s), 2u) << s;
        EXPECT_EQ(gt_hex(r.f.get32(H + 80 + 4 * s)), "12345678") << s;
    }
    EXPECT_EQ(gt_hex(r.f.get32(H + 56)), "02000000");

    // Step 3 waits for the camera.
    r.f.put32(H + 68, 0x02000001);
    r.hook();
    EXPECT_EQ(r.f.get8(H + 11), 3u);
    r.f.put32(H + 68, 0x02000000);
    r.hook();
    EXPECT_EQ(r.f.get8(H + 11), 4u);
    // These words are the cue parameters of slots 8 to 11, as 80 + 4 * 8 is 112. Cue 7 counts them
    // down and fires on 1, so slot 8 acts on its first step and slot 9 on its 56th. All four fit
    // within the 104 frames of the pause that follows.
    EXPECT_EQ(r.f.get32(H + 112), 1u);
    EXPECT_EQ(r.f.get32(H + 116), 0x38u);
    EXPECT_EQ(r.f.get32(H + 120), 0x30u);
    EXPECT_EQ(r.f.get32(H + 124), 0x34u);
    for (uint32_t s = 8; s <= 11; ++s) EXPECT_EQ(r.f.get8(H + 12 + s), 7u) << s;

    // Step 4: a pause of 0x68 frames.
    for (int i = 0; i < 0x67; ++i) r.hook();
    EXPECT_EQ(r.f.get8(H + 11), 4u);
    r.hook();
    EXPECT_EQ(r.f.get8(H + 11), 5u);
    EXPECT_EQ(gt_hex(r.f.get32(H + 56)), "04000000");

    // Step 5: the five messages once the camera is back.
    r.hook();
    // The camera position is still 0x02000000 here, so no message may be queued yet. Once it is
    // back, all five go out in one frame.
    EXPECT_EQ(r.f.get8(H + 11), 5u);
    r.f.put32(H + 68, 0x04000000);
    r.hook();
    EXPECT_EQ(r.f.get8(H + 11), 6u);
    auto messages = calls_to(r.f, game::F_06064B84);
    ASSERT_EQ(messages.size(), 5u);
    for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(messages[i].r[4], i + 1);

    // Step 6: the queue empties, roles 2 to 5 leave, role 1 stays.
    r.f.stub_ret(game::F_06064C34, 3);
    r.hook();
    EXPECT_EQ(r.f.get8(H + 11), 6u);
    r.f.stub_ret(game::F_06064C34, 0);
    r.hook();
    EXPECT_EQ(r.f.get8(H + 11), 7u);
    EXPECT_EQ(r.f.get8(H + 13), 2u) << "role 1 keeps its cue";
    for (uint32_t s = 2; s <= 5; ++s) EXPECT_EQ(r.f.get8(H + 12 + s), 8u) << s;

    // Step 7: the cast idle, the scene ends (role 1 has a player).
    r.f.stub_ret(game::F_060624B0, 1);
    r.hook();
    EXPECT_EQ(r.f.get8(H + 11), 7u);
    r.f.stub_ret(game::F_060624B0, 0);
    r.hook();
    EXPECT_EQ(r.f.get8(H + 11), 8u);
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
    // Read as signed this is -1, below the 3 waves the area's end requires.
    EXPECT_EQ(r.f.get8(k0::STORY_WAVES), 0xFFu);
    EXPECT_EQ(r.f.get16(0x0609789E), 0x012Cu);
    EXPECT_TRUE(calls_to(r.f, game::F_06061C5E).empty());
    EXPECT_EQ(calls_to(r.f, game::F_060625CC).size(), 1u);
    // Play: the scene part no longer runs.
    steps.clear();
    r.hook();
    EXPECT_TRUE(steps.empty());
}

TEST(St012Hook, SceneWaitsForTheCastAndSetsNoFlagTwice) {
    struct row {
        const char *name;
        uint32_t flag;  // a flag already set
        uint8_t p1;
        uint32_t want;  // the flag set (0: none)
    };
    // Either flag being set already stops a second choice. Otherwise the flag depends on player 1:
    // (4,1) when present, (4,2) when absent.
    const row rows[] = {{"player 1 present", 0, 1, 0x40001},
                        {"player 1 absent", 0, 0xFF, 0x40002},
                        {"flag (4,1) set", 0x40001, 1, 0},
                        {"flag (4,2) set", 0x40002, 1, 0}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig r;
        r.f.stub_ret(CUE_STEP, 1);
        // The scene is entered directly at step 1. It runs because STORY_EVENT is 1, and phase 2
        // keeps the checks made during play out of the call log.
        r.f.put8(H + 10, 2);
        r.f.put8(k0::STORY_EVENT, 1);
        r.f.put8(H + 11, 1);
        r.f.put32(game::DISPLAY_EFFECT_PTR, 0x060CC000);
        r.f.put8(k0::STORY_PARTY + 1, w.p1);
        r.f.stub(game::F_06062428, [&](sh2_ctx &c) { c.r[0] = c.r[4] == w.flag; });
        r.hook();
        auto set = calls_to(r.f, game::F_06062452);
        ASSERT_EQ(set.size(), w.want ? 1u : 0u);
        if (w.want) {
            EXPECT_EQ(gt_hex(set[0].r[4]), gt_hex(w.want));
        }
    }
    // Step 2 waits while a cast member is not idle.
    hook_rig r;
    // Role 3 answers 2, so one busy member is enough to hold the step. The frame counter must
    // still advance, because the drop-in delays are measured with it.
    r.f.stub(CUE_STEP, [](sh2_ctx &c) { c.r[0] = c.r[6] == 3 ? 2 : 1; });
    r.f.put8(H + 10, 2);
    r.f.put8(k0::STORY_EVENT, 1);
    r.f.put8(H + 11, 2);
    r.hook();
    EXPECT_EQ(r.f.get8(H + 11), 2u);
    EXPECT_EQ(r.f.get32(H + 52), 1u) << "the counter runs while waiting";
    EXPECT_TRUE(calls_to(r.f, game::F_060624B0).empty());
    // Step 7 without a player on role 1: computer control.
    hook_rig s;
    s.f.stub_ret(CUE_STEP, 1);
    s.f.put8(H + 10, 2);
    s.f.put8(k0::STORY_EVENT, 1);
    s.f.put8(H + 11, 7);
    s.f.put8(k0::STORY_PARTY + 1, 0xFF);
    s.hook();
    auto task = calls_to(s.f, game::F_06061C5E);
    ASSERT_EQ(task.size(), 1u);
    EXPECT_EQ(gt_hex(task[0].r[4]), gt_hex(actor_at(1)));
    EXPECT_EQ(task[0].r[5], 2u);
    EXPECT_EQ(s.f.get8(actor_at(1) + act::BOUNDS_OFF), 1u);
}

// The new cue is both returned and stored in the slot's cue byte, and the loop checks the two
// against each other. Cue 1 is the idle state in which the others end.
TEST(St012Cue, CuesWithoutPlacement) {
    struct row {
        const char *name;
        int8_t cue;
        uint8_t action;
        int32_t param;
        int32_t result;
        int32_t param_after;
        uint32_t call;  // the routine called (0: none)
    };
    // Cues 2 and 3 wait until the actor's action is back at 16. Cue 6 ends in 1, or goes on to cue
    // 3 when its parameter is nonzero. Cue 7 counts its parameter down, 2 to 1 with no call, and
    // fires when it finds 1.
    const row rows[] = {
        {"cue 0", 0, 16, 0, 0, 0, 0},
        {"cue 1", 1, 16, 0, 1, 0, 0},
        {"cue 22", 22, 16, 0, 22, 0, 0},
        {"negative", -3, 16, 0, -3, 0, 0},
        {"cue 2 waits", 2, 17, 0x300, 2, 0x300, 0},
        {"cue 2 turns", 2, 16, 0x300, 1, 0x300, game::F_06062810},
        {"cue 3 waits", 3, 18, 0, 3, 0, 0},
        {"cue 3 poses", 3, 16, 0, 1, 0, game::F_0606285C},
        {"cue 6", 6, 0, 0, 1, 0, 0},
        {"cue 6 with a pose", 6, 0, 1, 3, 1, 0},
        {"cue 7 fires on 1", 7, 0, 1, 1, 0, game::F_0606C5F0},
        {"cue 7 counts", 7, 0, 2, 7, 1, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig r;
        const uint32_t s = 3, a = actor_at(s);
        r.f.put8(H + 12 + s, (uint8_t)w.cue);
        r.f.put32(H + 80 + 4 * s, (uint32_t)w.param);
        r.f.put8(a + act::ACTION, w.action);
        EXPECT_EQ(r.cue(s, 3), w.result);
        EXPECT_EQ((int8_t)r.f.get8(H + 12 + s), (int8_t)w.result);
        EXPECT_EQ((int32_t)r.f.get32(H + 80 + 4 * s), w.param_after);
        ASSERT_EQ(r.f.calls.size(), w.call ? 1u : 0u);
        if (!w.call) continue;
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.call));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(a));
        if (w.call == game::F_06062810) {
            EXPECT_EQ(r.f.calls[0].r[5], 0x300u);
        }
        if (w.call == game::F_0606285C) {
            EXPECT_EQ(r.f.calls[0].r[5], 4u);
        }
        if (w.call == game::F_0606C5F0) {
            EXPECT_EQ(r.f.get8(a + act::ACTION), 0x58u);
        }
    }
    // An empty slot: -1, nothing changed.
    hook_rig r;
    // With no actor in the slot the step must give up before writing anything, so cue 4 remains in
    // the record.
    r.f.put32(k0::STORY_ACTORS + 4 * 3, 0);
    r.f.put8(H + 15, 4);
    EXPECT_EQ(r.cue(3, 3), -1);
    r.f.expect_ram_only({});
    EXPECT_EQ(r.f.get8(H + 15), 4u);
}

TEST(St012Cue, PlacementBySlot) {
    constexpr uint32_t B = 0x03000000;
    struct row {
        const char *name;
        uint32_t slot, role;
        uint8_t status;
        uint32_t x, depth;
    };
    // Positions are offsets from the camera target at +56. Slot 2 depends on its party byte: with
    // a player it starts off to the left like slot 1, at 0x01000000; without one it stands at
    // 0x02900000. Slot 7 has no place of its own and keeps its X and depth, yet it still moves on
    // to cue 2.
    const row rows[] = {
        {"slot 1 role 1", 1, 1, 0xFF, B - 0x02000000, 0x00600000},
        {"slot 2 with a player", 2, 2, 1, B - 0x02000000, 0x00600000},
        {"slot 2 without", 2, 2, 0xFF, B - 0x00700000, 0x00600000},
        {"slot 3", 3, 3, 0xFF, B + 0x00700000, 0x00600000},
        {"slot 4", 4, 4, 0xFF, B - 0x00500000, 0},
        {"slot 5", 5, 5, 0xFF, B + 0x00500000, 0},
        {"slot 8", 8, 0xFF, 0xFF, B - 0x00100000, 0x00600000},
        {"slot 9", 9, 0xFF, 0xFF, B - 0x00500000, 0},
        {"slot 10", 10, 0xFF, 0xFF, B - 0x00500000, 0x00C00000},
        {"slot 11", 11, 0xFF, 0xFF, B - 0x00800000, 0x00600000},
        {"slot 7 unchanged", 7, 0xFF, 0xFF, 0x11111111, 0x22222222},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig r;
        const uint32_t a = actor_at(w.slot);
        r.f.put32(H + 56, B);
        r.f.put8(H + 12 + w.slot, 4);
        r.f.put8(k0::STORY_PARTY + w.slot, w.status);
        r.f.put32(a + act::X, 0x11111111);
        r.f.put32(a + act::DEPTH, 0x22222222);
        r.f.put32(a + act::HEIGHT, 0x33333333);
        r.f.put8(a + act::LIMITS, 0xC0);
        r.f.put32(k0::STORY_ACTORS + 24, actor_at(6));
        EXPECT_EQ(r.cue(w.slot, w.role), 2);
        EXPECT_EQ(gt_hex(r.f.get32(a + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(a + act::DEPTH)), gt_hex(w.depth));
        EXPECT_EQ(r.f.get8(a + act::LIMITS), 0u);
        // The parameter becomes the camera target, which cue 2 then uses as the point to turn to.
        EXPECT_EQ(gt_hex(r.f.get32(H + 80 + 4 * w.slot)), gt_hex(B));
        // Slot 6 is tied to role 3: it takes over that actor's X, height and depth. For other
        // roles its X must stay 0.
        EXPECT_EQ(gt_hex(r.f.get32(actor_at(6) + act::X)), w.role == 3 ? gt_hex(w.x) : "00000000");
        if (w.role == 3) {
            EXPECT_EQ(gt_hex(r.f.get32(actor_at(6) + act::HEIGHT)), "33333333");
            EXPECT_EQ(gt_hex(r.f.get32(actor_at(6) + act::DEPTH)), gt_hex(w.depth));
        }
    }
}

TEST(St012Cue, DropInTiming) {
    struct row {
        const char *name;
        uint32_t slot, role;
        uint8_t p1, p2;  // players 1 and 2 (their roles)
        uint32_t flag;   // the story flag set
        int32_t frames;
        int32_t cue, param;  // after
        uint8_t facing;
        uint32_t count;
    };
    // Slots with neither a player nor role 1 go straight to cue 1 and leave everything else alone.
    // The others wait for their frame: 0x5F is too early and 0x60 is not, and likewise 0x2F and
    // 0x30. A story flag decides which of slots 1 and 2 drops at once, facing the other way.
    // Parameter 1 later sends cue 6 on to the pose.
    const row rows[] = {
        {"no player, not role 1", 4, 4, 1, 0xFF, 0, 0, 1, 0x55, 0xEE, 0x77},
        {"one player: at once", 1, 1, 1, 0xFF, 0, 0, 6, 0, 0, 1},
        {"role 1 without a player, two players: late", 1, 1, 2, 3, 0, 0x5F, 5, 0, 0, 3},
        {"role 1 without a player at 0x60", 1, 1, 2, 3, 0, 0x60, 6, 0, 0, 3},
        {"flag (4,1), slot 1 early", 1, 2, 2, 0xFF, 0x40001, 0x2F, 5, 0, 0, 2},
        {"flag (4,1), slot 1 at 0x30", 1, 2, 2, 0xFF, 0x40001, 0x30, 6, 1, 0, 2},
        {"flag (4,1), slot 2 turns", 2, 2, 2, 3, 0x40001, 0, 6, 1, 1, 3},
        {"flag (4,2), slot 2 at 0x30", 2, 2, 3, 2, 0x40002, 0x30, 6, 1, 0, 3},
        {"flag (4,2), slot 1 turns", 1, 2, 2, 3, 0x40002, 0, 6, 1, 1, 3},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig r;
        const uint32_t a = actor_at(w.slot);
        r.f.put8(H + 12 + w.slot, 5);
        r.f.put32(H + 80 + 4 * w.slot, 0x55);
        // A start value that shows whether the count is written. It is the number of characters
        // dropping in: the players, plus role 1 if none of them has it. Roles 2 and 3 therefore
        // give 3.
        r.f.put32(H + 48, 0x77);
        r.f.put32(H + 52, (uint32_t)w.frames);
        r.f.put8(k0::STORY_PARTY + 1, w.p1);
        r.f.put8(k0::STORY_PARTY + 2, w.p2);
        // Slots 1 and 2 already have their party bytes from the row, so writing 0xFF there would
        // remove a player.
        if (w.slot > 2) r.f.put8(k0::STORY_PARTY + w.slot, 0xFF);
        r.f.put8(a + act::FACING, 0xEE);
        r.f.put32(0x060CF000 + 20, 0x00004000);
        r.f.stub(game::F_06062428, [&](sh2_ctx &c) { c.r[0] = c.r[4] == w.flag; });
        EXPECT_EQ(r.cue(w.slot, w.role), w.cue);
        EXPECT_EQ((int32_t)r.f.get32(H + 80 + 4 * w.slot), w.param);
        EXPECT_EQ(r.f.get8(a + act::FACING), w.facing);
        EXPECT_EQ(r.f.get32(H + 48), w.count);
        const bool dropped = w.cue == 6 || (w.cue == 3);
        EXPECT_EQ(calls_to(r.f, game::F_060627F0).size(), dropped ? 1u : 0u);
        EXPECT_EQ(calls_to(r.f, game::F_0606C5F0).size(), dropped ? 1u : 0u);
        if (dropped) {
            // The landing X does not come from the camera target, which is 0 in this rig. The
            // height is negative, -0x01800000, and the acceleration comes from the parameter block
            // at +20.
            EXPECT_EQ(gt_hex(r.f.get32(a + act::X)), "04000000");
            EXPECT_EQ(gt_hex(r.f.get32(a + act::HEIGHT)), "FE800000");
            EXPECT_EQ(gt_hex(r.f.get32(a + act::DEPTH)), "00C00000");
            EXPECT_EQ(gt_hex(r.f.get32(a + act::AHEIGHT)), "00004000");
            EXPECT_EQ(gt_hex(r.f.get32(a + act::MOTION_WORD)), "00C00000");
            EXPECT_EQ(r.f.get8(a + act::MOTION), 0x12u);
            EXPECT_EQ(r.f.get8(a + act::ACTION), 0x1Bu);
            EXPECT_EQ(r.f.get8(a + act::FRAME), 1u);
        }
    }
}

TEST(St012Cue, LeavingToTheRight) {
    constexpr uint32_t EDGE = 0x01400000;
    struct row {
        const char *name;
        uint32_t role;
        uint8_t status;
        int32_t cue;
        bool jump;
        uint8_t action;
        uint32_t vx;
    };
    // The role picks the way out: 2 and 4 jump, 3 and 5 walk at different speeds, and any other
    // role just moves on to cue 9. An actor with a player goes to cue 1 and is left as it was.
    const row rows[] = {
        {"a player's actor stays", 3, 1, 1, false, 0, 0},
        {"role 2 jumps", 2, 0xFF, 9, true, 0, 0},
        {"role 3 walks", 3, 0xFF, 9, false, 0x17, 0x00050000},
        {"role 4 jumps and drifts", 4, 0xFF, 9, true, 0, 0},
        {"role 5 walks slower", 5, 0xFF, 9, false, 0x17, 0x00040000},
        {"another role", 0xFF, 0xFF, 9, false, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig r;
        // The slot stays 4 while the role varies, which shows that the exit depends on the role
        // passed in and not on the slot.
        const uint32_t s = 4, a = actor_at(s);
        r.f.put32(game::RIGHT_EDGE, EDGE);
        r.f.put8(H + 12 + s, 8);
        r.f.put8(k0::STORY_PARTY + s, w.status);
        r.f.put8(a + act::FACING, 1);
        r.f.put32(a + act::DEPTH, 0x00300000);
        r.f.put32(a + act::AHEIGHT, 0x99);
        EXPECT_EQ(r.cue(s, w.role), w.cue);
        const bool walks = w.action == 0x17;
        EXPECT_EQ(calls_to(r.f, game::F_0606C5F0).size(), walks ? 1u : 0u);
        EXPECT_EQ(calls_to(r.f, game::F_060627F0).size(), walks ? 1u : 0u);
        auto jumps = calls_to(r.f, game::F_06062876);
        ASSERT_EQ(jumps.size(), w.jump ? 1u : 0u);
        if (w.jump) {
            // The jump aims at 0x02000000, which is 0x00400000 past the removal line at
            // 0x01C00000, so a jumping actor crosses that line before it lands.
            EXPECT_EQ(gt_hex(jumps[0].r[5]), gt_hex(EDGE + 0x00C00000));
            EXPECT_EQ(gt_hex(jumps[0].r[6]), "00300000");
            EXPECT_EQ(jumps[0].r[7], 0u);
        }
        if (w.cue == 1) continue;
        EXPECT_EQ(r.f.get8(a + act::FACING), 0u);
        EXPECT_EQ(r.f.get8(a + act::BOUNDS_OFF), 1u);
        EXPECT_EQ(r.f.get8(a + act::ACTION), w.action);
        EXPECT_EQ(gt_hex(r.f.get32(a + act::VX)), gt_hex(w.vx));
        // Role 4 alone has its height acceleration cleared and a sideways one set; the 0x99 put in
        // beforehand must survive for the others.
        EXPECT_EQ(gt_hex(r.f.get32(a + act::AHEIGHT)), w.role == 4 ? "00000000" : "00000099");
        EXPECT_EQ(gt_hex(r.f.get32(a + act::AX)), w.role == 4 ? "00010000" : "00000000");
    }
    // Cue 9: removed from the edge + 0x00800000 on (signed).
    for (uint32_t x : {EDGE + 0x00800000 - 1, EDGE + 0x00800000, 0x80000000u}) {
        SCOPED_TRACE(gt_hex(x));
        hook_rig r;
        const uint32_t a = actor_at(4);
        r.f.put32(game::RIGHT_EDGE, EDGE);
        r.f.put8(H + 16, 9);
        r.f.put16(a + act::STATE, 1);
        r.f.put32(a + act::X, x);
        const bool gone = x == EDGE + 0x00800000;
        EXPECT_EQ(r.cue(4, 4), gone ? 10 : 9);
        EXPECT_EQ(r.f.get16(a + act::STATE), gone ? 2u : 1u);
    }
}

}  // namespace
