// The stage hook: the blink, the first frame, the playing state's checks (role 1, players leaving,
// the refill countdown, the wave timer, the tint, the effect row, the launched object, frame 9000,
// the enemy spawn), state 4 and the steps of scenes 2 and 3.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "hook_rig.h"

#include "guest/common/records.h"

namespace {

using namespace st011_test;

constexpr uint32_t P1 = 0x060C6200, P2 = 0x060C6400;  // the players' actors (slots 1 and 2)

// A playing frame: state 1, the checks allowed, both players in play away from the edge.
struct playing : hook_rig {
    // Sets up a frame in which the checks find nothing to do, so each test changes just the fields
    // its own check reads. The base constructor has already placed the cast and installed the
    // stubs.
    playing() {
        f.put8(REC + 10, 1);
        place(1);
        place(2);
        // A 0 at +264 means the player is still in play; a player who has left holds 0xFF there.
        f.put8(P1 + 264, 0);
        f.put8(P2 + 264, 0);
        // Positions are 16.16 fixed point: this is 256.0, well short of the right edge at 976.0
        // (0x03D00000).
        f.put32(P1 + 124, 0x01000000);
        f.put32(P2 + 124, 0x01000000);
        for (uint32_t s = 8; s <= 10; ++s) place(s);  // the enemy slots full
        f.put32(k0::STORY_SUBTASKS + 0, BLOCK);       // role 1 has its sub-task
    }
};

// Sub-state 14 and the suppressed checks keep the rest of the frame quiet. The blink has to be the
// first call whatever the state, and the low bit of the frame count picks its data: frame 6 takes
// 0x0609D350, frame 7 takes 0x0609D352.
TEST(St011Hook, BlinkEveryFrameInEveryState) {
    for (uint32_t state : {0u, 1u, 4u, 5u}) {
        for (uint32_t frame : {6u, 7u}) {
            SCOPED_TRACE(testing::Message() << "state " << state << ", frame " << frame);
            hook_rig h;
            h.f.put8(REC + 10, state);
            h.f.put8(REC + 11, 14);
            h.f.put32(k0::STORY_FRAMES, frame);
            h.suppressed = 1;
            h.frame();
            ASSERT_GE(h.f.calls.size(), 1u);
            const call_rec &c = h.f.calls[0];
            EXPECT_EQ(gt_hex(c.addr), gt_hex(game::F_06063B00));
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(frame & 1 ? 0x0609D352u : 0x0609D350u));
            EXPECT_EQ(c.r[5], 0x2F9u);
            EXPECT_EQ(c.r[6], 0u);
        }
    }
}

TEST(St011Hook, FirstFrameSavesTheColoursAndOpensScene1) {
    hook_rig h;
    // Each colour has its own value, 0x1000 to 0x17FF, so a copy that is shifted or cut short
    // shows at the sampled indexes, which include both ends.
    for (uint32_t k = 0; k < 2048; ++k) h.f.put16(k0::COLOURS_BASE + 2 * k, 0x1000 + k);
    h.f.put8(REC + 11, 14);  // the opening scene's script waits
    // Stale values, so the zeros expected after the frame prove that these fields are cleared.
    h.f.put32(REC + 44, 0x99);
    h.f.put32(REC + 76, 0x55);
    h.frame();
    EXPECT_EQ(h.f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(h.f.get8(REC + 10), 1u);
    EXPECT_EQ(h.f.get32(REC + 44), 0u);
    EXPECT_EQ(gt_hex(h.f.get32(REC + 56)), "03000000");
    EXPECT_EQ(h.f.get32(REC + 76), 0u);
    for (uint32_t k : {0u, 1u, 1000u, 2046u, 2047u})
        EXPECT_EQ(h.f.get16(k0::COLOURS_THIRD + 2 * k), 0x1000 + k) << k;
    // The order matters as well as the set: the state set-up calls come before the cast steps, and
    // those already run in the first frame, without waiting for the next one.
    std::vector<uint32_t> want = {game::F_06063B00,  game::F_060621BC,  game::F_0606261A,  game::F_060626F0,
                                  st011::F_0609A3CA, st011::F_0609A3CA, st011::F_0609A3CA, st011::F_0609A3CA,
                                  st011::F_0609A3CA, st011::F_0609A3CA};
    std::vector<uint32_t> got;
    for (const call_rec &c : h.f.calls) got.push_back(c.addr);
    EXPECT_EQ(got, want) << "set-up, then the opening scene's six cast steps";
    h.f.expect_ram_only({{REC, REC + 0x100},
                         {k0::COLOURS_THIRD, k0::COLOURS_THIRD + 4096},
                         {k0::STORY_EVENT, k0::STORY_EVENT + 1}});
}

TEST(St011Hook, SuppressedPlayingStateRunsNothing) {
    playing h;
    h.suppressed = 1;
    // 0x2327 is 8999, so an allowed frame would be number 9000, and player 1 stands at the right
    // edge. Both would act if the checks ran; the empty RAM list shows that even the counter
    // stands still.
    h.f.put32(REC + 52, 0x2327);
    h.f.put32(P1 + 124, 0x03D00000);
    h.frame();
    std::vector<uint32_t> got;
    for (const call_rec &c : h.f.calls) got.push_back(c.addr);
    EXPECT_EQ(got, (std::vector<uint32_t>{game::F_06063B00, game::F_06062568}));
    h.f.expect_ram_only({});
}

TEST(St011Hook, PlayersLeaveAtTheRightEdgeFacingRight) {
    struct row {
        const char *name;
        uint32_t x1, facing1, x2;
        // A leaving player makes two flag calls, its own number first and the other's second:
        // 0x40001, 0x40002 for player 1 and the reverse for player 2.
        std::vector<uint32_t> flags;  // the flag calls, set then clear, in order
    } rows[] = {
        {"player 1 at the edge facing right", 0x03D00000, 0, 0x01000000, {0x40001, 0x40002}},
        {"facing left stays", 0x03D00000, 1, 0x01000000, {}},
        {"just short of the edge", 0x03CFFFFF, 0, 0x01000000, {}},
        {"both in one frame", 0x03D00000, 0, 0x04000000, {0x40001, 0x40002, 0x40002, 0x40001}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        playing h;
        h.f.put32(P1 + 124, w.x1);
        h.f.put8(P1 + 187, w.facing1);
        h.f.put32(P2 + 124, w.x2);
        h.frame();
        std::vector<uint32_t> flags;
        // Both flag routines go into one list, which keeps the order between them.
        for (const call_rec &c : h.f.calls)
            if (c.addr == game::F_06062452 || c.addr == game::F_06062480) flags.push_back(c.r[4]);
        EXPECT_EQ(flags, w.flags);
        // Player 1 is the one who leaves in each row that expects flag calls, so checking P1's
        // three bytes is enough for this table.
        const bool left = !w.flags.empty();
        EXPECT_EQ(h.f.get8(P1 + 264), left ? 0xFFu : 0u);
        EXPECT_EQ(h.f.get8(P1 + 262), left ? 0xFFu : 0u);
        EXPECT_EQ(h.f.get8(P1 + 261), left ? 0xFFu : 0u);
        auto tasks = h.calls_to(game::F_06061C5E);
        // There is one sub-task 0x31 for each pair of flag calls, so two players leaving together
        // give 4 / 2 = 2.
        EXPECT_EQ(tasks.size(), w.flags.size() / 2);
        for (auto *t : tasks) EXPECT_EQ(t->r[5], 0x31u);
        EXPECT_EQ(h.f.get8(REC + 10), 1u) << "the players still count in the frame they leave";
    }
}

// An empty actor slot and an actor marked 0xFF at +264 must count alike as a player who is gone.
// The hook then moves to state 5 and runs scene 3 without waiting a frame.
TEST(St011Hook, NoPlayerLeftStartsScene3) {
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which ? "both gone" : "no player actors");
        playing h;
        if (which) {
            h.f.put8(P1 + 264, 0xFF);
            h.f.put8(P2 + 264, 0xFF);
        } else {
            h.f.put32(k0::STORY_ACTORS + 4, 0);
            h.f.put32(k0::STORY_ACTORS + 8, 0);
        }
        // The timer goes up by one in a normal playing frame, so finding 5 again shows that the
        // player check comes first and ends the playing work.
        h.f.put32(REC + 52, 5);
        h.frame();
        EXPECT_EQ(h.f.get8(k0::STORY_EVENT), 3u);
        EXPECT_EQ(h.f.get8(REC + 10), 5u);
        EXPECT_EQ(h.f.get32(REC + 52), 5u) << "the wave timer is not reached";
        EXPECT_EQ(h.count(game::F_060621BC), 1);
        EXPECT_EQ(h.count(st011::F_0609A3CA), 5) << "scene 3's cast steps in the same frame";
    }
}

TEST(St011Hook, RoleOneKeptAvailable) {
    struct row {
        const char *name;
        bool subtask;
        int8_t status;
        bool restored;
    } rows[] = {{"with its sub-task: points topped up", true, -1, false},
                {"in play: left alone", false, 0, false},
                {"out of play: restored and handed to sub-task 2", false, -1, true}};
    const uint32_t a = actor(0);
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        playing h;
        // Overrides the sub-task set by the playing rig. Without one, the status byte written next
        // decides between leaving role 1 alone and restoring it.
        h.f.put32(k0::STORY_SUBTASKS, w.subtask ? BLOCK : 0);
        h.f.put8(k0::STORY_PARTY, (uint8_t)w.status);
        const uint32_t panel = 0x060CD000;
        h.f.put32(k0::STORY_PANEL_TABLE, panel);
        // Two pairs of current and full value, at +242/+244 and +250/+252. Topping up copies 50
        // over 3 in the first pair; a restore also copies 40 over 1 in the second.
        h.f.put16(a + 242, 3);
        h.f.put16(a + 244, 50);
        h.f.put16(a + 250, 1);
        h.f.put16(a + 252, 40);
        h.frame();
        EXPECT_EQ(h.f.get16(a + 242), w.subtask || w.restored ? 50u : 3u);
        EXPECT_EQ(h.f.get16(a + 250), w.restored ? 40u : 1u);
        EXPECT_EQ(h.f.get8(a + 86), w.restored ? 0x69u : 0u);
        EXPECT_EQ(h.f.get8(a + 263), w.restored ? 9u : 0u);
        // The panel's halfword at +2 becomes 2 and its table word becomes 0, so the address must
        // be fetched from the table before the word is cleared.
        EXPECT_EQ(h.f.get16(panel + 2), w.restored ? 2u : 0u);
        EXPECT_EQ(gt_hex(h.f.get32(k0::STORY_PANEL_TABLE)), gt_hex(w.restored ? 0 : panel));
        auto tasks = h.calls_to(game::F_06061C5E);
        ASSERT_EQ(tasks.size(), w.restored ? 1u : 0u);
        if (w.restored) {
            EXPECT_EQ(tasks[0]->r[5], 2u);
        }
    }
}

TEST(St011Hook, RefillCountdownAndEnemySpawn) {
    struct row {
        const char *name;
        // Each empty slot takes one off the countdown, in the order 8, 9, 10. From 3 with all
        // three empty it runs 2, 1, 0, so slot 10 gets the request; from 5 with one empty slot it
        // just drops to 4. A full set of slots leaves it alone.
        uint32_t empty_mask;  // bit s - 8: slot s empty
        int32_t countdown;
        // The countdown restarts at 64, 96 or 128 for slots 8, 9 and 10, which is 32 more per
        // slot.
        uint32_t request, countdown_after, block_32;
    } rows[] = {
        {"three empty slots from 3", 7, 3, 10, 128, 0x00C00000},
        {"at 0: slot 8 at once", 1, 0, 8, 64, 0x00600000},
        {"slot 9", 2, 1, 9, 96, 0},
        {"no empty slot", 0, 5, 0, 5, 0},
        {"still counting", 4, 5, 0, 4, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        playing h;
        for (uint32_t s = 8; s <= 10; ++s)
            if (w.empty_mask & (1u << (s - 8))) h.f.put32(k0::STORY_ACTORS + 4 * s, 0);
        h.f.put32(REC + 48, (uint32_t)w.countdown);
        h.f.put8(k0::DIFFICULTY, 1);
        // The request byte has to read 0 in rows without a spawn, so the frame must clear what the
        // last one left.
        h.f.fill(game::SPAWN, game::SPAWN + 12, 0xEE);  // last frame's request
        // Slot 9 expects 0 here, and this filler tells a written 0 from a word never touched.
        h.f.put32(BLOCK + 32, 0xDDDDDDDD);
        h.frame();
        EXPECT_EQ(h.f.get8(game::SPAWN), w.request);
        EXPECT_EQ(h.f.get32(REC + 48), w.countdown_after);
        auto spawns = h.calls_to(game::F_060620F6);
        ASSERT_EQ(spawns.size(), w.request ? 1u : 0u);
        // The checks below describe a spawn; without a request there is no logged call to look at.
        if (!w.request) continue;
        EXPECT_EQ(spawns[0]->r[4], 0x0Fu);
        EXPECT_EQ(spawns[0]->r[5], w.request);
        EXPECT_EQ(gt_hex(spawns[0]->r[6]), "01400000");
        EXPECT_EQ(gt_hex(spawns[0]->r[7]), "00600000");
        EXPECT_EQ(h.f.get8(game::SPAWN + 1), 0u);
        EXPECT_EQ(h.f.get8(game::SPAWN + 6), 1u);
        EXPECT_EQ(h.f.get16(game::SPAWN + 8), 0u);
        EXPECT_EQ(h.f.get8(k0::SPEECH), 1u);
        auto tasks = h.calls_to(game::F_06061C5E);
        ASSERT_EQ(tasks.size(), 1u);
        // The sub-task is started on the actor that the spawn call answered, so the spawn has to
        // come first.
        EXPECT_EQ(gt_hex(tasks[0]->r[4]), gt_hex(actor(w.request)));
        EXPECT_EQ(tasks[0]->r[5], 0x32u);
        EXPECT_EQ(gt_hex(h.f.get32(BLOCK + 28)), "01C00000");
        EXPECT_EQ(gt_hex(h.f.get32(BLOCK + 32)), gt_hex(w.block_32));
        EXPECT_EQ(h.count(game::F_06061B94), 1);
    }
}

TEST(St011Hook, WaveTimer) {
    struct row {
        const char *name;
        // The counter is raised before it is compared: 0xFF becomes 256, 0x17F becomes 384 and
        // 0x2FF becomes 768.
        uint32_t sub, counter;  // +11, +52 before the frame
        // The second event waits for frame 384 plus this width, so a value of 32 moves it to 416.
        int32_t wide;
        uint32_t sub_after, waves_after;
        bool launched;
    } rows[] = {
        {"frame 256: spawn value 3", 0, 0xFF, 0, 1, 0, true},
        {"frame 255", 0, 0xFE, 0, 0, 0, false},
        {"frame 384 on a narrow screen", 1, 0x17F, 0, 2, 0, true},
        {"frame 384 on a wide screen waits", 1, 0x17F, 32, 1, 0, false},
        {"frame 416 on a wide screen", 1, 0x19F, 32, 2, 0, true},
        {"frame 768: spawn value 16 and a row effect", 2, 0x2FF, 0, 2, 1, true},
        {"frame 769", 2, 0x300, 0, 2, 0, false},
    };
    // sh2_wide_x is a global shared with other tests, so it is put back after the loop.
    const int32_t saved = sh2_wide_x;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        playing h;
        sh2_wide_x = w.wide;
        h.f.put8(REC + 11, w.sub);
        h.f.put32(REC + 52, w.counter);
        h.queue = 1;
        h.frame();
        EXPECT_EQ(h.f.get32(REC + 52), w.counter + 1);
        EXPECT_EQ(h.f.get8(REC + 11), w.sub_after);
        EXPECT_EQ(h.f.get32(REC + 44), w.waves_after);
        // Counts the request for an object record. The rig's task answer is still 0 here, so this
        // shows that a launch was tried, not that an object was filled in.
        EXPECT_EQ(h.count(k0::F_06009478), w.launched ? 1 : 0);
    }
    sh2_wide_x = saved;
}

TEST(St011Hook, LaunchedObjectAndRowEffect) {
    playing h;
    // Sub-state 2 with 0x2FF on the counter makes this frame 768, where the row effect and the
    // launch fall together.
    h.f.put8(REC + 11, 2);
    h.f.put32(REC + 52, 0x2FF);  // frame 768
    h.f.put32(REC + 44, 3);      // three placed: the flag raises the fourth
    h.queue = 1;
    // A non-zero answer gives the launch a record to fill in.
    h.task = 0x060CE000;
    // Used up in this order: X offset and lane (20), Y offset (5), then the two speed-like words
    // at +136 and +144.
    h.randoms = {20, 5, 0x6000, 0x1000};
    h.frame();
    const uint32_t q = game::SPAWN_REQUEST;
    auto effects = h.calls_to(game::F_060780CA);
    ASSERT_EQ(effects.size(), 1u);
    // The row number is still 3 when its low bit is stored; the count goes up to 4 afterwards.
    EXPECT_EQ(h.f.get16(EFFECT_RECORD + 180), 1u) << "the row's parity";
    EXPECT_EQ(h.f.get32(REC + 44), 4u);
    // The launched object after the row: lane 20 % 3 = 2.
    const uint32_t o = h.task;
    // 20 + 448 + 496 is 964, so the word is 0x03C40000.
    EXPECT_EQ(gt_hex(h.f.get32(o + 124)), gt_hex((20u + 448 + 496) << 16));
    // 5 - 96 wraps to -91, which reads as 0xFFA50000 after the shift.
    EXPECT_EQ(gt_hex(h.f.get32(o + 128)), gt_hex((5u - 96) << 16));
    EXPECT_EQ(gt_hex(h.f.get32(o + 132)), "012B0000");
    EXPECT_EQ(gt_hex(h.f.get32(o + 136)), gt_hex(0x6000u - 0x4000));
    EXPECT_EQ(gt_hex(h.f.get32(o + 140)), "FFFE0000");
    // The result is negative: 0x1000 - 0x10000 gives 0xFFFFF000.
    EXPECT_EQ(gt_hex(h.f.get32(o + 144)), gt_hex(0x1000u - 0x10000));
    EXPECT_EQ(h.f.get8(o + 186), 1u);
    EXPECT_EQ(h.f.get8(o + 86), 7u);
    EXPECT_EQ(h.f.get16(o + 164), 0x100u);
    EXPECT_EQ(h.f.get8(o + 116), 0xFFu);
    auto alloc = h.calls_to(k0::F_06009478);
    ASSERT_EQ(alloc.size(), 1u);
    EXPECT_EQ(alloc[0]->r[4], 0xB0u);
    EXPECT_EQ(alloc[0]->r[5], 0x210u);
    EXPECT_EQ(alloc[0]->r[6], 3u);
    EXPECT_EQ(gt_hex(alloc[0]->r[7]), "0607B5EA");
    (void)q;
}

TEST(St011Hook, RowEffectPlacedAtItsCount) {
    for (uint32_t spawned : {1u, 0u}) {
        SCOPED_TRACE(spawned ? "placed" : "no room");
        playing h;
        h.f.put8(REC + 11, 2);
        h.f.put32(REC + 52, 7);
        // Bit 0x80 asks for a row effect and the low bits hold the number placed so far, here 3.
        // The request is already pending, so the row doesn't depend on frame 768.
        h.f.put32(REC + 44, 0x83);
        // Filler over the whole request, so the 0 expected at +55 has to be written.
        h.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xEE);
        h.effect = spawned ? EFFECT_RECORD : 0;
        h.frame();
        const uint32_t q = game::SPAWN_REQUEST;
        EXPECT_EQ(gt_hex(h.f.get32(q + 4)), gt_hex(0x02B00000u)) << "448.0 + 3 x 80.0";
        EXPECT_EQ(gt_hex(h.f.get32(q + 12)), "FFD80000");
        EXPECT_EQ(h.f.get16(q + 50), 0x1840u);
        EXPECT_EQ(h.f.get8(q + 52), 14u);
        EXPECT_EQ(h.f.get8(q + 54), 30u);
        EXPECT_EQ(h.f.get8(q + 55), 0u);
        EXPECT_EQ(h.f.get16(q + 42), 0x20u);
        // The request bit goes away in both cases, but the count rises only when a record was
        // answered. With no room, the row keeps its number 3.
        EXPECT_EQ(h.f.get32(REC + 44), spawned ? 4u : 3u);
        if (spawned) {
            EXPECT_EQ(h.f.get16(EFFECT_RECORD + 180), 1u);
        }
    }
}

TEST(St011Hook, TintUpToLevel0x30) {
    for (uint32_t level : {0x30u, 0x31u}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        playing h;
        h.f.put8(REC + 11, 2);
        // The level is the frame number divided by 60: 2879 becomes 2880 and gives 0x30, the last
        // level that tints, while 2940 gives 0x31.
        h.f.put32(REC + 52, 60 * level - 1);
        for (uint32_t k = 0; k < 2048; ++k) h.f.put16(k0::COLOURS_BASE + 2 * k, 0x2222);
        // The block must hold explicit zeros at +2 and +4; with this filler, fields left unset
        // would read 0xEEEE.
        h.f.fill(GT_STACK_TOP - 0x100, GT_STACK_TOP, 0xEE);  // stale stack words under the block
        std::vector<std::vector<uint32_t>> blocks;
        // Replaces the rig's plain stub. The block is copied during the call because it lies on
        // the guest stack and may be overwritten later. Four halfwords come first, then the source
        // and destination addresses.
        h.f.stub(k0::F_0600D692, [&](sh2_ctx &c) {
            std::vector<uint32_t> b;
            for (uint32_t o = 0; o < 8; o += 2) b.push_back(h.f.get16(c.r[4] + o));
            b.push_back(h.f.get32(c.r[4] + 8));
            b.push_back(h.f.get32(c.r[4] + 12));
            blocks.push_back(b);
            // Marks as many colours as the block asks for, so the values found later show which
            // part of the table was tinted.
            for (uint32_t k = 0; k < b[3]; ++k) h.f.put16(b[5] + 2 * k, 0x1111);
        });
        h.frame();
        if (level > 0x30) {
            EXPECT_TRUE(blocks.empty());
            EXPECT_EQ(h.f.get16(k0::COLOURS_BASE), 0x2222u);
            continue;
        }
        ASSERT_EQ(blocks.size(), 2u);
        EXPECT_EQ(blocks[0], (std::vector<uint32_t>{0x30, 0, 0, 0x400, k0::COLOURS_THIRD, k0::COLOURS}));
        // Byte offset 0x880 is colour 0x440, and 0x440 + 0x3C0 = 0x800 reaches the end of the
        // table. Colours 0x400 to 0x43F lie between the two blocks and must keep their old values.
        EXPECT_EQ(blocks[1],
                  (std::vector<uint32_t>{0x30, 0, 0, 0x3C0, k0::COLOURS_THIRD + 0x880, k0::COLOURS + 0x880}));
        for (uint32_t k : {0u, 0x3FFu, 0x440u, 0x7FFu})
            EXPECT_EQ(h.f.get16(k0::COLOURS_BASE + 2 * k), 0x1111u) << k;
        for (uint32_t k : {0x400u, 0x43Fu}) EXPECT_EQ(h.f.get16(k0::COLOURS_BASE + 2 * k), 0x2222u) << k;
    }
}

TEST(St011Hook, Frame9000EndsTheWaves) {
    struct row {
        const char *name;
        uint32_t counter;
        bool enemy;  // slot 9 holds an enemy with its sub-task
        // The change to state 4 waits until no enemy is left, and then sets the counter to 0x20.
        // With an enemy still there the counter simply runs on, to 9000 or 9001.
        uint32_t state_after, counter_after;
        // The enemy is handed over in frame 9000 itself and not again in 9001, so a sub-task
        // started once isn't restarted.
        int handed;
    } rows[] = {
        {"frame 9000, no enemy left", 8999, false, 4, 0x20, 0},
        {"frame 9000, an enemy with its sub-task", 8999, true, 1, 9000, 1},
        {"past 9000, the enemy still there", 9000, true, 1, 9001, 0},
        {"past 9000, the last enemy gone", 9000, false, 4, 0x20, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        playing h;
        h.f.put8(REC + 11, 2);
        h.f.put32(REC + 52, w.counter);
        h.queue = 1;
        for (uint32_t s = 8; s <= 10; ++s) h.f.put32(k0::STORY_ACTORS + 4 * s, 0);
        const uint32_t sub = 0x060CF000;
        if (w.enemy) {
            h.place(9);
            // Word 9 of the table, 9 x 4 = 36, matching the enemy in slot 9.
            h.f.put32(k0::STORY_SUBTASKS + 36, sub);
        }
        // With slots empty, a countdown of 1 would end in this frame and bring a spawn, so a count
        // of 0 below shows that spawning has stopped.
        h.f.put32(REC + 48, 1);  // an empty slot would be requested
        h.frame();
        EXPECT_EQ(h.f.get8(REC + 10), w.state_after);
        EXPECT_EQ(h.f.get32(REC + 52), w.counter_after);
        EXPECT_EQ(h.count(game::F_060620F6), 0) << "no spawn from frame 9000 on";
        auto tasks = h.calls_to(game::F_06061C5E);
        ASSERT_EQ((int)tasks.size(), w.handed);
        if (w.handed) {
            EXPECT_EQ(tasks[0]->r[5], 0x33u);
            EXPECT_EQ(gt_hex(tasks[0]->r[4]), gt_hex(actor(9)));
            EXPECT_EQ(h.f.get16(sub + 2), 2u);
            EXPECT_EQ(h.f.get8(actor(9) + 116), 0xFFu);
        }
    }
}

// Leaving state 4 depends on the same suppression answer as the playing checks. When allowed,
// scene 2 is opened and its five cast steps run in the same frame, although busy is set.
TEST(St011Hook, State4OpensScene2WhenAllowed) {
    for (uint32_t suppressed : {0u, 1u}) {
        SCOPED_TRACE(suppressed ? "suppressed" : "allowed");
        hook_rig h;
        h.f.put8(REC + 10, 4);
        h.suppressed = suppressed;
        h.busy = 1;
        h.frame();
        EXPECT_EQ(h.f.get8(REC + 10), suppressed ? 4u : 5u);
        EXPECT_EQ(h.f.get8(k0::STORY_EVENT), suppressed ? 0u : 2u);
        EXPECT_EQ(h.count(st011::F_0609A3CA), suppressed ? 0 : 5);
    }
}

TEST(St011Hook, Scenes2And3Steps) {
    struct row {
        const char *name;
        // What a step may wait for: the timer, the cast (busy), the message queue, and the
        // halfword at DISPLAY_EFFECT + 12 (ramp). A step that has to wait keeps its number and
        // writes no cues.
        uint32_t scene, step, timer, busy, queue, ramp;
        uint32_t step_after, end_after;
        std::vector<uint32_t> cues;  // slots 1, 2, 3 after
    } rows[] = {
        {"3/0 waits for the cast", 3, 0, 0, 1, 0, 0, 0, 0, {0, 0, 0}},
        {"3/0 turns slots 1, 2", 3, 0, 0, 0, 0, 0, 1, 0, {2, 2, 0}},
        {"3/1 a line", 3, 1, 0, 0, 0, 0, 2, 0, {0x12, 0x12, 0}},
        {"3/2 waits for the queue", 3, 2, 0, 0, 1, 0, 2, 0, {0, 0, 0}},
        {"3/2 walk out", 3, 2, 0, 0, 0, 0, 3, 0, {0x10, 0x10, 0x10}},
        {"3/3 counting", 3, 3, 2, 0, 0, 0, 3, 0, {0, 0, 0}},
        {"3/3 the area ends", 3, 3, 1, 0, 0, 0, 4, 0xFF, {0, 0, 0}},
        {"3/4 nothing", 3, 4, 1, 0, 0, 0, 4, 0, {0, 0, 0}},
        {"2/0 a line", 2, 0, 0, 0, 0, 0, 1, 0, {0x13, 0x13, 0}},
        {"2/0 the queue busy", 2, 0, 0, 0, 1, 0, 0, 0, {0, 0, 0}},
        {"2/2 the ramp runs", 2, 2, 0, 0, 0, 5, 2, 0, {0, 0, 0}},
        {"2/2 the ramp done", 2, 2, 0, 0, 0, 0, 3, 0, {0, 0, 0}},
        {"2/1 the cast leaves right", 2, 1, 0, 0, 0, 0, 2, 0, {0, 0, 0x0F}},
        {"2/3 the area ends", 2, 3, 0, 0, 0, 0, 4, 0xFF, {0, 0, 0}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig h;
        h.f.put8(REC + 10, 5);
        h.f.put8(k0::STORY_EVENT, w.scene);
        h.f.put8(REC + 11, w.step);
        // Step 3 of scene 3 counts this down first and then tests it: 2 leaves 1 and waits, 1
        // reaches 0 and ends the area.
        h.f.put32(REC + 52, w.timer);
        h.f.put32(REC + 76, 0x77);
        h.f.put16(DISPLAY_EFFECT + 12, w.ramp);
        h.f.put32(game::CAMERA_X, 0x01234567);
        h.busy = w.busy;
        h.queue = w.queue;
        h.frame();
        EXPECT_EQ(h.f.get8(REC + 11), w.step_after);
        EXPECT_EQ(h.f.get8(k0::STORY_END), w.end_after);
        // The cue bytes are indexed by slot from REC + 12, so slots 1 to 3 are at +13 to +15.
        for (uint32_t s = 1; s <= 3; ++s) EXPECT_EQ(h.f.get8(REC + 12 + s), w.cues[s - 1]) << "slot " << s;
        if (w.scene == 3 && w.step == 0 && !w.busy) {
            EXPECT_EQ(gt_hex(h.f.get32(REC + 84)), "01234567") << "toward the camera's X";
        }
        // Holds in the row with the queue busy too, so the clearing comes before the wait for the
        // queue.
        if (w.scene == 2 && w.step == 0) {
            EXPECT_EQ(h.f.get32(REC + 76), 0u) << "cleared once the cast is idle";
        }
        // The two display calls belong to the frame in which the ramp reads 0; with 5 left, the
        // step stays at 2.
        if (w.scene == 2 && w.step == 2 && !w.ramp) {
            auto up = h.calls_to(game::F_06063760);
            auto ramp = h.calls_to(game::F_06063796);
            ASSERT_EQ(up.size(), 1u);
            ASSERT_EQ(ramp.size(), 1u);
            EXPECT_EQ(up[0]->r[4], 0xC8u);
            EXPECT_EQ(up[0]->r[6], 0xE6u);
            EXPECT_EQ(ramp[0]->r[5], 0x0Fu);
            EXPECT_EQ(gt_hex(ramp[0]->r[7]), gt_hex(k0::COLOUR_OFFSET_TARGET));
        }
        if (w.scene == 2 && w.step == 1) {
            EXPECT_EQ(h.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
            EXPECT_EQ(h.count(game::F_060635E0), 1);
        }
        // Ending the area in scene 2 also makes a flag call with 0x40000, beside the 0xFF in
        // STORY_END.
        if (w.scene == 2 && w.step == 3) {
            auto flags = h.calls_to(game::F_06062452);
            ASSERT_EQ(flags.size(), 1u);
            EXPECT_EQ(gt_hex(flags[0]->r[4]), "00040000");
        }
    }
}

}  // namespace
