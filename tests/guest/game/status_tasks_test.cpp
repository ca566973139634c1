// The status effect tasks of kinds 8, 9 and 10 on an actor: their timing (draw word, body box,
// sparks, end), the owner test, the pause and the sparks' fields.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Drives three status task handlers one frame at a time against a hand-built task T and its OWNER,
// which point at each other through T + 8 and OWNER + 196. The status fixture stubs the division,
// random and task-creation routines, and logs the clock value whenever a body box is listed or a
// spark is made. Tests set state, timer or age, call run once per frame, and compare the logs and
// the fields of task, owner and spark. A task at state 2 or above is ending.
constexpr uint32_t T = 0x060C1000, OWNER = 0x060C2000, PARAMS = 0x060C3000, SPARK = 0x060C4000;
constexpr uint32_t BOX = 0x06097928, LIST1 = 0x0606E4F8;
constexpr uint32_t KIND8 = 0x0607C83A, KIND9 = 0x0607CBDA, KIND10 = 0x0607CF68;
constexpr int32_t W = 0x300000, H = 0x280000;

int32_t s(uint32_t v) {
    return (int32_t)v;
}

struct status {
    guest_fixture f{&game_module};
    uint32_t entry;
    std::vector<int> boxes, sparks;  // the frames (timer or age) of the boxes and the sparks
    std::vector<std::vector<uint8_t>> descriptions;
    // A test that needs several different draws must list them in the order the handler asks for
    // them.
    std::vector<uint32_t> randoms{0x12345};  // successive draws, the last repeated
    size_t drawn = 0;
    std::vector<uint32_t> setups;  // R4 of the spark's block resets
    bool room = true;
    explicit status(uint32_t e) : entry(e) {
        f.fill(T, T + 320, 0);
        // These are the box fields written by the handler. The 0xEE background shows that the
        // zeros expected at 110, 111 and 115 are really stored.
        f.fill(T + 109, T + 116, 0xEE);
        f.fill(OWNER, OWNER + 320, 0);
        f.fill(SPARK, SPARK + 212, 0xEE);
        f.put16(OWNER, 3);
        f.put16(OWNER + 2, 1);
        f.put32(OWNER + 124, 0x100000);
        f.put32(OWNER + 128, 0x200000);
        f.put32(OWNER + 132, 0x300000);
        // The saved draw word and, at 262, the saved side. A normal end copies them back to OWNER
        // + 160 and OWNER + 261.
        f.put16(OWNER + 162, 0x77);
        f.put8(OWNER + 262, 4);
        f.put32(OWNER + 196, T);
        f.put32(OWNER + 208, PARAMS);
        // Mode 12 keeps the kind 10 task alive; any test of its running state depends on it.
        f.put8(OWNER + 263, 12);
        f.put32(PARAMS + 24, W);
        f.put32(PARAMS + 28, H);
        f.put32(T + 8, OWNER);
        f.put16(T + 164, 0x100);
        f.put16(T + 174, 6);
        f.put8(T + 187, 1);
        f.put8(T + 261, 253);
        // The divisor comes in R0 and the dividend in R1. This stub and the next are the signed
        // quotient and remainder, the two after them the unsigned ones. A zero divisor gives 0,
        // because dividing by it would be undefined on the host.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)(s(c.r[1]) / s(c.r[0])) : 0; });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)(s(c.r[1]) % s(c.r[0])) : 0; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBE0, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] / c.r[0] : 0; });
        // Negating as unsigned avoids signed overflow for 0x80000000.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = s(c.r[4]) < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            c.r[0] = randoms[drawn < randoms.size() ? drawn : randoms.size() - 1];
            ++drawn;
        });
        f.stub(k0::F_060082B4);
        f.stub(k0::F_060093FA);
        // The 2 returned here is what the creation stub below expects in R6.
        f.stub_ret(k0::F_060094F4, 2);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            EXPECT_EQ(c.r[6], 2u);
            EXPECT_EQ(c.r[7], 0x06076BB8u);
            c.r[0] = room ? SPARK : 0;
            // Logged on success alone, so a refused spark leaves no entry.
            if (room) sparks.push_back(clock());
        });
        for (uint32_t a : {0x0606CCFCu, 0x0606CD04u, 0x0606CD3Au, 0x0606CD5Cu})
            f.stub(a, [this](sh2_ctx &c) { setups.push_back(c.r[4]); });
        f.stub(LIST1, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], T);
            EXPECT_EQ(c.r[5], BOX);
            boxes.push_back(clock());
            // The description is built at one fixed address, so its 18 bytes are copied at the
            // call, before a later box can replace them.
            descriptions.push_back(f.get_bytes(BOX, 18));
        });
    }
    // The timed kinds count by their timer, kind 10 by its age.
    int clock() const { return entry == KIND10 ? (int16_t)f.get16(T + 180) : (int16_t)f.get16(T + 84); }
    void run() {
        f.c.r[4] = T;
        f.run(entry);
    }
};

TEST(StatusTasks, TimedKindsOverTheirLife) {
    // Boxes come in each frame from first_box down to last_box, which is the threshold plus one:
    // 20 boxes for kind 8 and 6 for kind 9. The sparks fit multiples of 12 inside that span, so
    // kind 9 has 36 but not 24, which is below its threshold of 32.
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t sound, draw, threshold;
        int first_box, last_box;
        std::vector<int> sparks;
    } rows[] = {
        {"kind 8, timer 40", KIND8, 29, 192, 16, 36, 17, {36, 24}},
        {"kind 9, timer 40", KIND9, 38, 208, 32, 38, 33, {36}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        status t(r.entry);
        t.f.put16(T + 84, 40);
        std::vector<uint32_t> sounds;
        t.f.stub(k0::F_060082B4, [&](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        int frames = 0;
        // The limit of 100 stops a task that never reaches state 2 from hanging the test.
        while (t.f.get16(T + 2) < 2 && frames < 100) {
            // Taken before the run, because the handler counts the timer down while the draw word
            // is chosen from the value it started with.
            const int timer = (int16_t)t.f.get16(T + 84);
            t.run();
            ++frames;
            // The ending frame has already given the owner its side back, so the checks for a
            // running task no longer apply.
            if (t.f.get16(T + 2) == 2) break;
            EXPECT_EQ(t.f.get8(OWNER + 261), 253u);
            EXPECT_EQ(t.f.get16(OWNER + 160), timer > r.threshold ? r.draw : 0x77u) << "timer " << timer;
        }
        EXPECT_EQ(frames, 41);
        EXPECT_EQ(sounds, std::vector<uint32_t>{r.sound});
        ASSERT_FALSE(t.boxes.empty());
        EXPECT_EQ(t.boxes.front(), r.first_box);
        EXPECT_EQ(t.boxes.back(), r.last_box);
        // One box per frame with a falling timer: this count between these two ends leaves no room
        // for a gap.
        EXPECT_EQ(t.boxes.size(), (size_t)(r.first_box - r.last_box + 1));
        EXPECT_EQ(t.sparks, r.sparks);
        // The normal end gives the owner back its draw word and side and drops the link.
        EXPECT_EQ(t.f.get16(OWNER + 160), 0x77u);
        EXPECT_EQ(t.f.get8(OWNER + 261), 4u);
        EXPECT_EQ(t.f.get32(OWNER + 196), 0u);
    }
}

TEST(StatusTasks, ModeBoundKind) {
    status t(KIND10);
    // The timer stays 0 throughout and doesn't end the task; this kind runs until the owner's mode
    // changes.
    for (int frame = 0; frame < 40; ++frame) {
        t.run();
        ASSERT_EQ(t.f.get16(T + 2), 1u);
        EXPECT_EQ(t.f.get16(OWNER + 160), 224u);
    }
    EXPECT_EQ(t.sparks, (std::vector<int>{8, 16, 24}));
    // Ages 8 to 39 give 32 boxes. Sparks stop after age 24, although boxes go on.
    EXPECT_EQ(t.boxes.size(), 32u);
    EXPECT_EQ(t.boxes.front(), 8);
    // Held: no counting, but the mode test still ends it.
    t.f.put8(0x0601DD6D, 1);
    t.run();
    EXPECT_EQ(t.f.get16(T + 180), 40u);
    EXPECT_EQ(t.f.get16(T + 2), 1u);
    // The hold is still set here, which shows that the mode is tested before the hold can skip the
    // frame.
    t.f.put8(OWNER + 263, 11);
    t.run();
    EXPECT_EQ(t.f.get16(T + 2), 2u);
    EXPECT_EQ(t.f.get16(OWNER + 160), 0x77u);
    EXPECT_EQ(t.f.get32(OWNER + 196), 0u);
    // Ending states: 2, 3, 4, then freed.
    for (uint32_t st : {3u, 4u}) {
        t.run();
        EXPECT_EQ(t.f.get16(T + 2), st);
    }
    // Clearing the record lets the next check prove that the last state does nothing but free the
    // task.
    t.f.calls.clear();
    t.run();
    ASSERT_EQ(t.f.calls.size(), 1u);
    EXPECT_EQ(t.f.calls[0].addr, k0::F_060093FA);
}

TEST(StatusTasks, OwnerTestAndHold) {
    struct row {
        const char *name;
        uint32_t entry;
        // The task goes on while the owner's link still names it, the owner's state is below 2 and
        // its run word is not 0. State 0xFFFF must count as ending, so the comparison is unsigned.
        // A hold stops the countdown but not these tests.
        uint32_t link;
        uint16_t owner_state, owner_run;
        uint8_t pause;
        uint16_t state_out, timer_out;
    } rows[] = {
        {"another task linked", KIND8, 0x060C9000, 1, 3, 0, 2, 20},
        {"owner ending", KIND9, T, 2, 3, 0, 2, 20},
        {"owner state 0xFFFF", KIND8, T, 0xFFFF, 3, 0, 2, 20},
        {"owner freed", KIND10, T, 1, 0, 0, 2, 20},
        {"held: the timer stays", KIND8, T, 1, 3, 1, 1, 20},
        {"held, owner gone: ends", KIND9, T, 1, 0, 1, 2, 20},
        {"running", KIND8, T, 1, 3, 0, 1, 19},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        status t(r.entry);
        t.f.put16(T + 2, 1);
        t.f.put16(T + 84, 20);
        t.f.put32(OWNER + 196, r.link);
        t.f.put16(OWNER + 2, r.owner_state);
        t.f.put16(OWNER, r.owner_run);
        t.f.put16(OWNER + 160, 0x55);
        t.f.put8(0x0601DD6D, r.pause);
        t.run();
        EXPECT_EQ(t.f.get16(T + 2), r.state_out);
        EXPECT_EQ(t.f.get16(T + 84), r.timer_out);
        // When the owner test fails, the writes must stay inside the task: the owner may be gone
        // or linked to another task, so its draw word, side and link are not restored as they are
        // at a normal end.
        if (r.state_out == 2) t.f.expect_ram_only({{T, T + 320}});
    }
}

TEST(StatusTasks, BodyBoxAndSparkFields) {
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t timer, age;
        // The timer and age agree with a life that began at 40: timer 36 is age 4. Kind 10 has no
        // timer and gets its first spark at age 8.
        uint8_t reaction, kind, anim, behaviour, spark_kind;
        uint16_t spark_draw;
        uint32_t parent;
        uint16_t scale;
        int32_t vx, vy;
        std::vector<uint32_t> randoms;
    } rows[] = {
        // X from 0x12345: % 48.0 = 0x12345, / 3 = 0x6117, x 4 = 0x1845C; Y from 0x12346 % 20.0.
        {"kind 8",
         KIND8,
         36,
         4,
         20,
         8,
         1,
         3,
         1,
         0x1840,
         OWNER,
         0x180,
         0x1845C - W / 2,
         -0x12346,
         {0x12345, 0x12346}},
        {"kind 9",
         KIND9,
         36,
         4,
         22,
         9,
         5,
         3,
         1,
         0x1850,
         OWNER,
         0x100,
         0x1845C - W / 2,
         -(0x12346 + H / 4),
         {0x12345, 0x12346}},
        // The scale: 0x100 / 8 x (8 + (0x5 & 7)) = 32 x 13, drawn first.
        {"kind 10",
         KIND10,
         0,
         8,
         24,
         10,
         70,
         11,
         0,
         80,
         T,
         32 * 13,
         0x12345 - W / 2,
         0x12346 - H / 2 - H / 4,
         {5, 0x12345, 0x12346}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        status t(r.entry);
        t.f.put16(T + 2, 1);
        t.f.put16(T + 84, r.timer);
        t.f.put16(T + 180, r.age);
        t.randoms = r.randoms;
        t.run();
        // The spark has four blocks to reset, at offsets 0, 76, 100 and 120, in this order.
        EXPECT_EQ(t.setups, (std::vector<uint32_t>{SPARK, SPARK + 76, SPARK + 100, SPARK + 120}));
        ASSERT_EQ(t.descriptions.size(), 1u);
        const std::vector<uint8_t> &d = t.descriptions[0];
        // Guest words are big-endian, so the high byte comes first.
        auto d16 = [&](uint32_t o) { return (uint32_t)d[o] << 8 | d[o + 1]; };
        EXPECT_EQ(d[4], 0u);
        EXPECT_EQ(d16(6), 0u);
        // The box is in whole pixels around the middle: H is 40.0, so the top is -20, stored as
        // 0xFFEC, and the half sizes are 24 and 20.
        EXPECT_EQ(d16(8), (uint32_t)(-H / 2 / 0x10000) & 0xFFFF);
        EXPECT_EQ(d16(10), 0u);
        EXPECT_EQ(d16(12), (uint32_t)(W / 2 / 0x10000));
        EXPECT_EQ(d16(14), (uint32_t)(H / 2 / 0x10000));
        EXPECT_EQ(d16(16), 8u);
        EXPECT_EQ(t.f.get8(T + 109), r.reaction);
        EXPECT_EQ(t.f.get8(T + 114), r.kind);
        EXPECT_EQ(t.f.get8(T + 110), 0u);
        EXPECT_EQ(t.f.get8(T + 111), 0u);
        EXPECT_EQ(t.f.get8(T + 112), 1u);
        EXPECT_EQ(t.f.get8(T + 113), 16u);
        EXPECT_EQ(t.f.get8(T + 115), 0u);
        EXPECT_EQ(t.f.get16(T + 104), 8u);
        EXPECT_EQ(t.f.get16(T + 106), 4u);
        ASSERT_EQ(t.sparks.size(), 1u);
        EXPECT_EQ(t.f.get32(SPARK + 8), r.parent);
        EXPECT_EQ(t.f.get8(SPARK + 186), r.spark_kind);
        EXPECT_EQ(t.f.get8(SPARK + 86), r.anim);
        EXPECT_EQ(t.f.get8(SPARK + 196), r.behaviour);
        EXPECT_EQ(t.f.get16(SPARK + 160), r.spark_draw);
        EXPECT_EQ(t.f.get16(SPARK + 164), r.scale);
        EXPECT_EQ(gt_hex(t.f.get32(SPARK + 136)), gt_hex((uint32_t)r.vx));
        EXPECT_EQ(gt_hex(t.f.get32(SPARK + 140)), gt_hex((uint32_t)r.vy));
        for (uint32_t off : {144u, 148u, 152u, 156u}) EXPECT_EQ(t.f.get32(SPARK + off), 0u);
        // Kinds 8 and 9 pass on the task's values at 187 and 174; kind 10 leaves both as they
        // were, so the background shows.
        EXPECT_EQ(t.f.get8(SPARK + 187), r.entry == KIND10 ? 0xEEu : 1u);
        EXPECT_EQ(t.f.get16(SPARK + 174), r.entry == KIND10 ? 0xEEEEu : 6u);
        // T + 128 started at 0, so this value was taken from the owner's height.
        EXPECT_EQ(gt_hex(t.f.get32(T + 128)), gt_hex(0x200000u));
    }
}

TEST(StatusTasks, NoRoomForASpark) {
    status t(KIND8);
    t.room = false;
    t.f.put16(T + 2, 1);
    t.f.put16(T + 84, 36);
    t.run();
    // A refused spark must not stall the effect: the timer and the age still move by one, and
    // nothing is written through the null spark.
    EXPECT_EQ(t.f.get16(T + 84), 35u);
    EXPECT_EQ(t.f.get16(T + 180), 1u);
    EXPECT_EQ(t.f.get32(SPARK + 8), 0xEEEEEEEEu);
}

}  // namespace
