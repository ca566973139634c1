// The stage event hook's three scripts, one step a frame: the commands each gives, what each waits for,
// and the exits (event 3, the closing; event 1, the opening; event 2, the boss at an eighth).
#include <gtest/gtest.h>

#include <vector>

#include "event_rig.h"
#include "guest/m_0krnl/m_0krnl.h"

namespace {

// The camera's fields are reached as CAM plus an offset from cam::, so one base serves the X, the
// edges and the limits in the checks below.
constexpr uint32_t CAM = game::CAMERA;

// A spawn as GAME.BIN's spawner saw it: kind, slot, X, depth and the request's level and sub-task.
struct spawn {
    uint32_t kind, slot, x, z, level, task;
    // Lets EXPECT_EQ compare whole vectors of spawns, so a wrong field, a missing spawn or a
    // changed order fails the test.
    bool operator==(const spawn &) const = default;
};
// Puts a stub in place of the spawner that logs each request and hands back a record address in
// r0. The log lives on the heap because the stub keeps its pointer after this function returns.
// The caller owns it and must delete it only after the rig's last run.
std::vector<spawn> *record_spawns(event_rig &r) {
    auto *v = new std::vector<spawn>;
    r.f.stub(game::F_060620F6, [&r, v](sh2_ctx &c) {
        EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u) << "no flags";
        // The size is read before the push, so the first spawn gets EV_NEW and the second EV_NEW +
        // 0x200. The opening's step 2 relies on this to find the boss's record.
        c.r[0] = EV_NEW + 0x200 * (uint32_t)v->size();  // each spawn its own record
        v->push_back({c.r[4], c.r[5], c.r[6], c.r[7], r.f.get8(game::SPAWN + 6), r.f.get16(game::SPAWN + 8)});
    });
    return v;
}
// Checks that all the listed slots hold command n. Callers pass 0 where a waiting step must have
// given no command.
void expect_cmds(const event_rig &r, std::initializer_list<uint32_t> slots, uint32_t n) {
    for (uint32_t s : slots) EXPECT_EQ(r.cmd(s), n) << "slot " << s;
}

// Every frame of an event gives the scripted slots their commands first: the party with selectors 1 to
// 5, slot 0 with 0, the others with 255.
TEST(St043Scripts, CommandsOfTheScriptedSlotsFirst) {
    // The selectors pair with the slots by index, so both lists of a row must have the same
    // length; the loop checks the calls' count against slots alone.
    struct row {
        uint32_t event;
        std::vector<uint32_t> slots, selectors;
    };
    const row rows[] = {
        {3, {0, 3, 22, 23, 24, 25}, {0, 1, 2, 3, 4, 5}},
        {2, {0, 3, 22, 23, 24, 25, 7, 8, 9, 10, 11}, {0, 1, 2, 3, 4, 5, 255, 255, 255, 255, 255}},
        {1, {0, 3, 22, 23, 24, 25, 8, 9, 10, 11}, {0, 1, 2, 3, 4, 5, 255, 255, 255, 255}},
        {0, {}, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.event);
        event_rig r;
        r.idle = r.queue = r.message_done = 1;
        // Step 99 lies past every script, so the calls seen here come from the part that runs on
        // each frame and not from a step.
        r.event(w.event, 99);
        r.run();
        const auto ex = r.to(st043::F_0609A1DC);
        // Stops the test on a different count, since the loop below indexes the row by the calls
        // found. For event 0 it demands no calls at all.
        ASSERT_EQ(ex.size(), w.slots.size());
        for (size_t i = 0; i < ex.size(); ++i) {
            EXPECT_EQ(ex[i].r[4], w.slots[i]) << i;
            EXPECT_EQ(ex[i].r[6], w.selectors[i]) << i;
            EXPECT_EQ(gt_hex(ex[i].r[5]), gt_hex(EV));
        }
        EXPECT_EQ(r.step(), 99u) << "a step past the script's last does nothing";
    }
}

// Each block builds a new rig at one event and step, fills in what that step reads and runs it, so
// the blocks don't depend on each other. The step number read afterwards tells whether the script
// went on or waited.
TEST(St043Scripts, ClosingEvent) {
    {
        SCOPED_TRACE("step 0: the right limit opened, command 21, the camera on 384.0");
        event_rig r;
        r.event(3, 0);
        // Positions are 16.16 fixed point. The target starts at 256.0 and must end at 0x02800000,
        // which is 640.0, so the step adds 384.0 to it and doesn't set a fixed place.
        r.f.put32(EV + 56, 0x01000000);
        r.run();
        EXPECT_EQ(gt_hex(r.f.get32(CAM + cam::LIMIT_R)), "70000000");
        expect_cmds(r, {3, 2, 1, 0}, 21);
        EXPECT_EQ(gt_hex(r.f.get32(EV + 56)), "02800000");
        EXPECT_EQ(r.step(), 1u);
        event_rig busy;
        busy.event(3, 0);
        // With the party not idle the step must hold: the step number stays 0 and slot 0 gets no
        // command.
        busy.idle = 6;
        busy.run();
        EXPECT_EQ(busy.step(), 0u);
        EXPECT_EQ(busy.cmd(0), 0u);
    }
    for (bool there : {true, false}) {
        SCOPED_TRACE(there ? "step 1: camera arrived" : "step 1: camera on its way");
        event_rig r;
        r.event(3, 1);
        r.f.put32(EV + 56, 0x01000000);
        // Arrival is judged by the value at EV + 68 against the target at EV + 56. The failing
        // case is 255.0 against 256.0, so one whole unit short still waits.
        r.f.put32(EV + 68, there ? 0x01000000 : 0x00FF0000);
        r.run();
        EXPECT_EQ(r.step(), there ? 2u : 1u);
        expect_cmds(r, {2, 1}, there ? 22 : 0);
    }
    {
        SCOPED_TRACE("step 2: command 18, 32 frames, once the queue is empty");
        event_rig r;
        r.event(3, 2);
        r.queue = 5;
        r.run();
        EXPECT_EQ(r.step(), 2u);
        expect_cmds(r, {3, 2, 1, 0}, 0);
        // The same rig goes on with the queue emptied, which shows that the waiting frame left the
        // step ready to run later. The 32 then stored at EV + 52 is the count that step 3 runs
        // down.
        r.queue = 0;
        r.run();
        expect_cmds(r, {3, 2, 1, 0}, 18);
        EXPECT_EQ(r.f.get32(EV + 52), 32u);
        EXPECT_EQ(r.step(), 3u);
    }
    struct row {
        uint32_t count;
        uint8_t difficulty;
        uint32_t exit, mark, step;
    };
    // A count of 1 runs out in this frame and writes the exit code, while 2 leaves a frame to go
    // and writes nothing. The first two rows differ only in difficulty, and the scene mark follows
    // it.
    for (const row &w : {row{1, 1, 0xFF, 1, 4}, row{1, 0, 0xFF, 0, 4}, row{2, 2, 0, 0, 3}}) {
        SCOPED_TRACE("step 3 from " + std::to_string(w.count) + ", difficulty " +
                     std::to_string(w.difficulty));
        event_rig r;
        r.event(3, 3);
        r.f.put32(EV + 52, w.count);
        r.f.put8(k0::DIFFICULTY, w.difficulty);
        r.run();
        EXPECT_EQ(r.f.get8(k0::STORY_END), w.exit);
        EXPECT_EQ(r.f.get8(k0::SCENE_MARK), w.mark);
        EXPECT_EQ(r.step(), w.step);
    }
}

TEST(St043Scripts, OpeningEvent) {
    {
        SCOPED_TRACE("step 0: after the countdown, three of kind 15 and command 7");
        event_rig r;
        auto *sp = record_spawns(r);
        r.event(1, 0);
        // The count drops before it is tested: 1 reaches 0 and the step acts in the same frame,
        // while 2 in the second rig drops to 1 and waits.
        r.f.put32(EV + 52, 1);
        r.run();
        const std::vector<spawn> want = {
            {15, 9, 0, 0, 1, 0}, {15, 10, 0, 0x600000, 1, 0}, {15, 11, 0, 0xC00000, 1, 0}};
        EXPECT_EQ(*sp, want);
        expect_cmds(r, {11, 10, 9, 2, 1, 0}, 7);
        EXPECT_EQ(r.step(), 1u);
        // Safe to free here because r isn't run again; its stub still holds this pointer.
        delete sp;
        event_rig w;
        w.event(1, 0);
        w.f.put32(EV + 52, 2);
        w.run();
        EXPECT_EQ(w.step(), 0u);
        EXPECT_EQ(w.f.get32(EV + 52), 1u);
    }
    // The step waits while the halfword at EV_EFFECT + 12 is nonzero. The commands, their
    // arguments and message 1 are checked only for the ramp at 0.
    for (uint16_t ramp : {0, 5}) {
        SCOPED_TRACE("step 1 with the ramp at " + std::to_string(ramp));
        event_rig r;
        r.event(1, 1);
        r.f.put16(EV_EFFECT + 12, ramp);
        r.run();
        EXPECT_EQ(r.step(), ramp ? 1u : 2u);
        if (ramp) continue;
        for (uint32_t s : {2u, 1u, 0u}) EXPECT_EQ(r.arg(s), 160u);
        expect_cmds(r, {2, 1, 0}, 8);
        expect_cmds(r, {11, 10, 9}, 9);
        EXPECT_EQ(r.messages(), std::vector<uint32_t>{1});
    }
    struct s2 {
        const char *name;
        uint32_t slot11, queue;
        bool go;
    };
    // Slot 11 must hold an idle actor: 1 passes, but 0xFFFFFFFF, an empty slot, does not. The last
    // row has bits in both halves of the queue value and must hold the step too.
    for (const s2 &w :
         {s2{"slot 11 idle, queue empty", 1, 0, true}, s2{"slot 11 empty", 0xFFFFFFFF, 0, false},
          s2{"slot 11 busy", 9, 0, false}, s2{"a message queued", 1, 0x10000002, false}}) {
        SCOPED_TRACE(std::string("step 2: ") + w.name);
        event_rig r;
        auto *sp = record_spawns(r);
        r.event(1, 2);
        r.exec_result[11] = w.slot11;
        r.queue = w.queue;
        // With the camera at 16.0, the expected spawns stand 640.0 and 576.0 to its right (656.0
        // and 592.0), and the new target 512.0 to its right (528.0).
        r.f.put32(CAM + cam::X, 0x00100000);
        // Both facings are cleared first, so a 1 afterwards can only have been written during the
        // run.
        r.f.put8(EV_NEW + act::FACING, 0);
        r.f.put8(EV_NEW + 0x200 + act::FACING, 0);
        r.run();
        EXPECT_EQ(r.step(), w.go ? 3u : 2u);
        if (w.go) {
            const std::vector<spawn> want = {{8, 8, 0x02900000, 0x300000, 1, 0},
                                             {9, 7, 0x02500000, 0x600000, 30, 34}};
            EXPECT_EQ(*sp, want);
            EXPECT_EQ(r.f.get8(EV_NEW + act::FACING), 1u);
            EXPECT_EQ(r.f.get8(EV_NEW + 0x200 + act::FACING), 1u) << "the boss faces left too";
            EXPECT_EQ(gt_hex(r.f.get32(EV + 56)), "02100000");
            EXPECT_EQ(gt_hex(r.f.get32(EV + 60)), "00020000");
        } else {
            EXPECT_TRUE(sp->empty());
        }
        delete sp;
    }
    // The limit is inclusive: with the target at 512.0, a camera at exactly 256.0 moves the script
    // on, and one 65536th less does not.
    for (int32_t x : {0x01000000, 0x00FFFFFF}) {
        SCOPED_TRACE("step 3 at camera X " + gt_hex(x));
        event_rig r;
        r.event(1, 3);
        r.f.put32(EV + 56, 0x02000000);
        r.f.put32(CAM + cam::X, (uint32_t)x);
        r.run();
        const bool go = x == 0x01000000;
        EXPECT_EQ(r.step(), go ? 4u : 3u);
        expect_cmds(r, {11, 10, 9}, go ? 10 : 0);
        if (go) {
            EXPECT_EQ(r.arg(11), 24u);
            EXPECT_EQ(r.arg(10), 32u);
            EXPECT_EQ(r.arg(9), 20u);
        }
    }
    // Messages 8 to 10 are queued only if character 1 is a player's. The value 2 shows that the
    // answer need not be exactly 1 to count.
    for (uint32_t one : {0u, 2u}) {
        SCOPED_TRACE("step 4, character 1 a player's: " + std::to_string(one));
        event_rig r;
        r.event(1, 4);
        r.player_one = one;
        r.run();
        const std::vector<uint32_t> want =
            one ? std::vector<uint32_t>{7, 8, 9, 10, 11} : std::vector<uint32_t>{7, 11};
        EXPECT_EQ(r.messages(), want);
        EXPECT_EQ(r.step(), 5u);
        EXPECT_EQ(r.to(game::F_06062588).at(0).r[4], 1u);
    }
    for (bool slot1 : {true, false}) {
        SCOPED_TRACE(slot1 ? "step 5: slot 1's actor" : "step 5: slot 2's when slot 1 is empty");
        event_rig r;
        r.event(1, 5);
        // The two actors stand at different X, 17.0 and 34.0, so the target shows which one was
        // picked. STORY_ACTORS holds four-byte pointers by slot, so + 4 is slot 1 and + 8 is slot
        // 2.
        r.f.put32(0x060CB000 + act::X, 0x00110000);
        r.f.put32(0x060CC000 + act::X, 0x00220000);
        if (slot1) r.f.put32(k0::STORY_ACTORS + 4, 0x060CB000);
        r.f.put32(k0::STORY_ACTORS + 8, 0x060CC000);
        r.run();
        EXPECT_EQ(r.cmd(8), 11u);
        EXPECT_EQ(gt_hex(r.f.get32(EV + 56)), slot1 ? "00110000" : "00220000");
        EXPECT_EQ(gt_hex(r.f.get32(EV + 60)), "000C0000");
        EXPECT_EQ(r.step(), 6u);
    }
    {
        SCOPED_TRACE("step 5 with a message queued");
        event_rig r;
        r.event(1, 5);
        r.queue = 0x0002;
        r.run();
        EXPECT_EQ(r.cmd(8), 0u);
        EXPECT_EQ(r.step(), 5u);
    }
    {
        SCOPED_TRACE("step 6: free play, the limits, the boss's panel, the spawner on");
        event_rig r;
        r.event(1, 6);
        // The fields the step must reset start out nonzero (77 here, 5 in the boss's limits), so a
        // reset that didn't happen would show.
        r.f.put32(EV + 52, 77);
        // The new limits come out 128.0 left of the left edge (256.0 to 128.0) and 1024.0 right of
        // the right edge (512.0 to 1536.0).
        r.f.put32(CAM + cam::EDGE_L, 0x01000000);
        r.f.put32(CAM + cam::EDGE_R, 0x02000000);
        r.f.put8(EV_BOSS + act::LIMITS, 5);
        // With all bits set beforehand, 0xFFFC shows that just the lowest two are cleared and the
        // other fourteen kept.
        r.f.put16(EV_PANEL + 128, 0xFFFF);
        r.run();
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
        EXPECT_EQ(r.count(game::F_060625CC), 1u);
        EXPECT_EQ(gt_hex(r.f.get32(CAM + cam::LIMIT_L)), "00800000");
        EXPECT_EQ(gt_hex(r.f.get32(CAM + cam::LIMIT_R)), "06000000");
        EXPECT_EQ(r.f.get8(EV_BOSS + act::LIMITS), 0u);
        EXPECT_EQ(r.f.get8(EV_BOSS + act::CAMERA_MARK), 1u);
        EXPECT_EQ(gt_hex(r.to(game::F_06061B94).at(0).r[4]), gt_hex(EV_BOSS));
        EXPECT_EQ(gt_hex(r.f.get16(EV_PANEL + 128)), "0000FFFC");
        EXPECT_EQ(r.step(), 7u);
        EXPECT_EQ(r.f.get32(EV + 48), 1u) << "on at 1: the spawner ran before the event";
        EXPECT_EQ(r.f.get32(EV + 52), 0u);
    }
}

// The script forks at step 3. With STORY_NEXT at 27 it goes through steps 4 to 8, otherwise it
// jumps to 9 and 10; both ways end at step 11, which does nothing.
TEST(St043Scripts, BossAtAnEighthEvent) {
    {
        SCOPED_TRACE("step 0: the limits opened, kind 8 into slot 8, the boss's command 12");
        event_rig r;
        auto *sp = record_spawns(r);
        r.event(2, 0);
        r.f.put8(game::SPAWN + 6, 17);
        // The camera is at 16.0 and the spawn is expected at 400.0, so 384.0 to its right.
        r.f.put32(CAM + cam::X, 0x00100000);
        r.f.put32(CAM + cam::LIMIT_L, 5);
        r.run();
        const std::vector<spawn> want = {{8, 8, 0x01900000, 0, 17, 0}};
        EXPECT_EQ(*sp, want) << "the level kept";
        EXPECT_EQ(r.f.get32(CAM + cam::LIMIT_L), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(CAM + cam::LIMIT_R)), "70000000");
        EXPECT_EQ(r.f.get8(EV_NEW + act::FACING), 1u);
        EXPECT_EQ(r.cmd(7), 12u);
        EXPECT_EQ(r.step(), 1u);
        delete sp;
    }
    // 12 is the command step 0 gave the boss, so finding it still there means he isn't finished; 1
    // means idle. Only then does the step load the 112 frames of the fade.
    for (uint32_t r7 : {1u, 12u}) {
        SCOPED_TRACE("step 1 with the boss's command at " + std::to_string(r7));
        event_rig r;
        r.event(2, 1);
        r.exec_result[7] = r7;
        r.f.put32(EV + 76, 9);
        r.run();
        EXPECT_EQ(r.step(), r7 == 1 ? 2u : 1u);
        expect_cmds(r, {2, 1, 3, 0}, r7 == 1 ? 16 : 0);
        if (r7 == 1) {
            EXPECT_EQ(r.f.get32(EV + 76), 0u);
            EXPECT_EQ(r.f.get32(EV + 52), 112u);
        }
    }
    // The fade: levels 7 (one frame), 6 down to 1 (16 frames each), 0 (15), the pause in the 112th.
    {
        event_rig r;
        r.event(2, 2);
        r.f.put32(EV + 52, 112);
        std::vector<uint32_t> levels;
        r.f.stub(k0::F_060086D4, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], c.r[5]);
            levels.push_back(c.r[4]);
        });
        for (int frame = 0; frame < 112; ++frame) {
            r.run();
            if (frame < 111) {
                EXPECT_EQ(r.count(k0::F_060089BA), 0u) << frame;
            }
        }
        EXPECT_EQ(r.count(k0::F_060089BA), 1u);
        EXPECT_EQ(r.step(), 3u) << "the dialogue the same frame";
        const auto m = r.to(game::F_06064BD6);
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].r[4], 5u);
        EXPECT_EQ(m[0].r[5], 28u);
        ASSERT_EQ(levels.size(), 112u);
        // The levels match the count at the start of the frame divided by 16, rounded down: 112
        // gives 7, 111 and 96 give 6, 95 gives 5, 16 gives 1, and 15 down to 1 give 0.
        EXPECT_EQ(levels[0], 7u);
        EXPECT_EQ(levels[1], 6u);
        EXPECT_EQ(levels[16], 6u);
        EXPECT_EQ(levels[17], 5u);
        EXPECT_EQ(levels[96], 1u);
        EXPECT_EQ(levels[97], 0u);
        EXPECT_EQ(levels[111], 0u);
        event_rig done;
        done.event(2, 2);
        done.idle = 3;
        done.run();
        EXPECT_EQ(done.count(k0::F_060086D4), 0u) << "at 0 already: no fade";
        EXPECT_EQ(done.step(), 2u) << "the party busy";
    }
    struct s3 {
        const char *name;
        int8_t next;
        bool member;
        uint32_t step;
        size_t spawns;
    };
    // At 27, a null pointer for slot 3 makes the step spawn the missing character there, and one
    // already present is left alone. The expected X is 384.0 left of the left edge: 512.0 becomes
    // 128.0.
    for (const s3 &w : {s3{"27, character 1 missing", 27, false, 4, 1},
                        s3{"27, character 1 there", 27, true, 4, 0}, s3{"another stage", 12, false, 9, 0}}) {
        SCOPED_TRACE(std::string("step 3: ") + w.name);
        event_rig r;
        auto *sp = record_spawns(r);
        r.event(2, 3);
        r.f.put8(k0::STORY_NEXT, (uint8_t)w.next);
        r.f.put32(CAM + cam::EDGE_L, 0x02000000);
        if (w.member) r.f.put32(k0::STORY_ACTORS + 12, 0x060CB000);
        r.run();
        EXPECT_EQ(r.step(), w.step);
        ASSERT_EQ(sp->size(), w.spawns);
        if (w.spawns) {
            const spawn want{1, 3, 0x00800000, 0x600000, 30, 2};
            EXPECT_EQ((*sp)[0], want);
        }
        expect_cmds(r, {2, 1}, w.step == 9 ? 23 : 0);
        delete sp;
    }
    // Despite the name, a nonzero low half makes the step wait: 1 stays at step 3. In 0x10000 the
    // low half is 0, so the script moves on, to 9 because STORY_NEXT isn't set to 27 here.
    for (uint32_t done : {0x10000u, 1u}) {
        SCOPED_TRACE("step 3 with the message test at " + gt_hex(done) + ": only the low half counts");
        event_rig q;
        q.event(2, 3);
        q.message_done = done;
        q.run();
        EXPECT_EQ(q.step(), done == 1 ? 3u : 9u);
    }
    {
        SCOPED_TRACE("step 4: track 3, command 20");
        event_rig r;
        r.event(2, 4);
        r.run();
        const auto t = r.to(k0::F_06008714);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].r[4], 3u);
        EXPECT_EQ(t[0].r[5], 15u);
        expect_cmds(r, {2, 1}, 20);
        EXPECT_EQ(r.step(), 5u);
    }
    {
        SCOPED_TRACE("step 5: three of kind 44, the target 256.0 back, slot 9 ahead of it");
        event_rig r;
        auto *sp = record_spawns(r);
        r.event(2, 5);
        // The target goes from 768.0 to 512.0, and slot 9's argument is 480.0, which is 32.0 less
        // than the new target and not the old one.
        r.f.put32(EV + 56, 0x03000000);
        r.run();
        const std::vector<spawn> want = {
            {44, 9, 0, 0x600000, 10, 30}, {44, 10, 0, 0, 10, 30}, {44, 11, 0, 0xC00000, 10, 30}};
        EXPECT_EQ(*sp, want);
        EXPECT_EQ(gt_hex(r.f.get32(EV + 56)), "02000000");
        EXPECT_EQ(gt_hex(r.arg(9)), "01E00000");
        EXPECT_EQ(r.cmd(9), 19u);
        EXPECT_EQ(r.step(), 6u);
        delete sp;
    }
    struct s6 {
        const char *name;
        int32_t height, floor;
        uint8_t action;
        bool go;
    };
    // Height grows downwards: equal to the floor or beyond it counts as landed, and one less is
    // still in the air. Action 16 is needed as well, so the third row waits although it has
    // landed.
    for (const s6 &w :
         {s6{"landed and standing", 0x100, 0x100, 16, true}, s6{"still in the air", 0xFF, 0x100, 16, false},
          s6{"landed, not standing", 0x200, 0x100, 17, false}}) {
        SCOPED_TRACE(std::string("step 6: ") + w.name);
        event_rig r;
        r.event(2, 6);
        constexpr uint32_t E = 0x060CD000;
        // Offset 36 is slot 9's pointer, the actor that step 5 spawned and commanded.
        r.f.put32(k0::STORY_ACTORS + 36, E);
        r.f.put32(E + act::HEIGHT, (uint32_t)w.height);
        r.f.put32(E + act::FLOOR, (uint32_t)w.floor);
        r.f.put8(E + act::ACTION, w.action);
        r.f.put32(EV + 56, 0x02000000);
        r.run();
        EXPECT_EQ(r.step(), w.go ? 7u : 6u);
        if (!w.go) continue;
        // The order matters: the party is sent to the old target, 512.0, before the target moves
        // 224.0 on to 736.0. Slots 10 and 11 get 896.0, which is 160.0 beyond the new one.
        for (uint32_t s : {2u, 1u, 3u, 0u}) EXPECT_EQ(gt_hex(r.arg(s)), "02000000") << s;
        expect_cmds(r, {2, 1, 3, 0}, 5);
        EXPECT_EQ(gt_hex(r.f.get32(EV + 56)), "02E00000");
        for (uint32_t s : {11u, 10u}) EXPECT_EQ(gt_hex(r.arg(s)), "03800000") << s;
        expect_cmds(r, {11, 10}, 19);
    }
    {
        SCOPED_TRACE("step 7: the camera arrived");
        event_rig r;
        r.event(2, 7);
        r.f.put32(EV + 56, 0x02000000);
        r.f.put32(EV + 68, 0x02000000);
        r.run();
        for (uint32_t s : {2u, 1u, 3u, 0u}) EXPECT_EQ(gt_hex(r.arg(s)), "02000000") << s;
        expect_cmds(r, {2, 1, 3, 0}, 5);
        expect_cmds(r, {7, 8}, 18);
        EXPECT_EQ(r.step(), 8u);
    }
    struct s8 {
        uint32_t r7, r8;
        bool go;
    };
    // Both slots must be empty, not just idle: a 1 in either keeps the step waiting, unlike the
    // opening's step 2, where 1 is the value that passes.
    for (const s8 &w :
         {s8{0xFFFFFFFF, 0xFFFFFFFF, true}, s8{0xFFFFFFFF, 1, false}, s8{1, 0xFFFFFFFF, false}}) {
        SCOPED_TRACE("step 8 with " + gt_hex(w.r7) + " " + gt_hex(w.r8));
        event_rig r;
        r.event(2, 8);
        r.exec_result[7] = w.r7;
        r.exec_result[8] = w.r8;
        r.f.put32(EV + 52, 50);
        // Both limits lie to the right of the right edge at 256.0: the left one by 256.0, at
        // 512.0, and the right one by 768.0, at 1024.0.
        r.f.put32(CAM + cam::EDGE_R, 0x01000000);
        r.run();
        EXPECT_EQ(r.step(), w.go ? 11u : 8u);
        if (!w.go) continue;
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
        EXPECT_EQ(r.count(game::F_060625CC), 1u);
        EXPECT_EQ(gt_hex(r.f.get32(CAM + cam::LIMIT_L)), "02000000");
        EXPECT_EQ(gt_hex(r.f.get32(CAM + cam::LIMIT_R)), "04000000");
        EXPECT_EQ(r.f.get32(EV + 52), 0u);
    }
    {
        SCOPED_TRACE("steps 9 and 10: command 17, then the exit code after 96 frames");
        event_rig r;
        r.event(2, 9);
        r.queue = 1;
        r.run();
        EXPECT_EQ(r.step(), 9u) << "a message queued";
        r.queue = 0;
        r.run();
        EXPECT_EQ(r.arg(0), 64u);
        EXPECT_EQ(r.arg(1), 16u);
        EXPECT_EQ(r.arg(2), 0u);
        expect_cmds(r, {2, 1, 0}, 17);
        EXPECT_EQ(r.step(), 10u);
        r.f.put8(k0::DIFFICULTY, 1);
        // The same rig carries on from step 9, so the count is the one that step left. After 95
        // frames the exit code is still 0, and the 96th writes it.
        for (int k = 0; k < 95; ++k) r.run();
        EXPECT_EQ(r.f.get8(k0::STORY_END), 0u);
        r.run();
        EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
        EXPECT_EQ(r.f.get8(k0::SCENE_MARK), 1u);
        EXPECT_EQ(r.step(), 11u);
    }
    for (uint8_t s : {11, 0xFF}) {
        SCOPED_TRACE("step " + std::to_string(s) + ": no step");
        event_rig r;
        r.event(2, s);
        // Index 11 of the halfword table is given a value, so it is the step number that must stop
        // the script and not a zero in the table. The 0xFF covers a step byte that would be -1 if
        // read as signed.
        r.f.put16(st043::EVENT2_STEPS + 2 * 11, 58);
        r.run();
        EXPECT_EQ(r.count(game::F_060624B0), 0u);
        EXPECT_EQ(r.step(), s);
    }
    {
        SCOPED_TRACE("a table value without a case: the guest code at base + value");
        event_rig r;
        r.event(2, 1);
        // Replaces the table entry for step 1, at two bytes per step, with an offset that has no
        // case of its own. The miss is allowed before the run, and the address reached must be the
        // base plus 90.
        r.f.put16(st043::EVENT2_STEPS + 2, 90);
        r.f.allow_miss(st043::EVENT2_BASE + 90);
        // This goes straight into the script's function and not through r.run(), so the event
        // record has to be put in r4 by hand.
        r.f.c.r[4] = EV;
        r.f.run_raw(st043::F_060994F0);
        ASSERT_FALSE(r.f.misses.empty());
        EXPECT_EQ(gt_hex(r.f.misses[0]), gt_hex(st043::EVENT2_BASE + 90));
    }
}

}  // namespace
