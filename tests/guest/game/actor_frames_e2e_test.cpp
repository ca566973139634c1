// One actor through ten frames of the kernel's task runner: its routine (a native stand-in for a stage's
// actor routine) reads its pad script, runs the command recognisers, walks and stops through the
// setters, steps its motion, advances and loads its animation frame and enters its boxes into the five
// lists; then hits of codes 3 and 8 go through the reaction step. The record and the lists are checked
// against hand-computed values after every frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_runtime.h"

void m_0krnl_0600D730(sh2_ctx *);

namespace {

constexpr uint32_t A = k0::TASKS + k0::TASK_SIZE * 32;  // the actor's run of four records
constexpr uint32_t ROUTINE = 0x060A1000;                // the actor's per-frame handler (a stage's)
constexpr uint32_t PARAMS = 0x060B0000, ANIM = 0x060B0100, BOXT = 0x060B0400;
constexpr uint32_t MOTION_TABLE = 0x06069458, COMMANDS_1 = 0x06092DCA, BOX_REQUEST = 0x06097928;
constexpr uint32_t COUNTS = 0x06095BF8;
constexpr uint32_t LISTS[5] = {0x06095C00, 0x06096128, 0x06096650, 0x06096B78, 0x060970A0};
constexpr uint32_t MODE_9 = 0x0606A01C;  // the knocked-back flight, outside this test

struct pad {
    uint16_t held, pressed, changed;
};

struct frame_want {
    int frame;
    uint8_t action, mode;
    uint32_t x, speed;
    uint16_t timer;
    uint8_t anim_frame;
    int16_t ox, oy;  // the frame origin of the boxes
    uint8_t slot1_done, slot1_count;
    int sound;  // the sound requested in the frame, -1: none
};

void put_bytes(guest_fixture &f, uint32_t a, std::initializer_list<uint8_t> b) {
    f.put_bytes(a, std::vector<uint8_t>(b));
}

TEST(ActorFrames, WalkStopAndTwoHitsThroughTheTaskRunner) {
    guest_fixture f(&game_module);
    // The kernel: its task runner, a pad copy from the script, the sound request and the division.
    f.stub(k0::F_0600D730, [](sh2_ctx &c) { m_0krnl_0600D730(&c); });
    const pad script[10] = {
        {0x80, 0x80, 0x80}, {0x80, 0, 0}, {0x80, 0x01, 0x01}, {0, 0, 0x80}, {}, {}, {}, {}, {}, {}};
    int frame = 0;
    f.stub(k0::F_06007D22, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], 0u) << "pad 0";
        const uint32_t to = f.get32(c.r[15]);
        EXPECT_EQ(gt_hex(to), gt_hex(A + 416));
        const pad &p = script[frame - 1];
        f.put16(to, 0);
        f.put16(to + 2, p.held);
        f.put16(to + 4, p.pressed);
        f.put16(to + 6, p.changed);
    });
    std::vector<int> sounds;
    f.stub(k0::F_060082B4, [&](sh2_ctx &c) { sounds.push_back((int)c.r[4]); });
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(MODE_9);

    // The actor's routine: input, recognisers, the pending reaction or the walk, motion, animation, boxes.
    auto service = [](sh2_ctx &c, uint32_t addr, uint32_t r4) {
        c.r[4] = r4;
        sh2_run_guest(&c, addr);
    };
    f.stub(ROUTINE, [&](sh2_ctx &c) {
        const sh2_ctx keep = c;
        EXPECT_EQ(c.r[4], A);
        service(c, 0x0606CEA6, A);
        service(c, 0x0606CE6E, A);
        if (f.get8(A + 275) != 0) {
            service(c, 0x06069540, A);
            f.put8(A + 275, 0);
        } else if (f.get8(A + 263) == 1) {
            service(c, 0x0606C66E, A);
            const bool walk = (f.get16(A + 418) & 0xC0) != 0;
            if (walk && f.get8(A + 86) != 22) service(c, 0x0606AB1C, A);
            if (!walk && f.get8(A + 86) == 22) service(c, 0x0606AA00, A);
        }
        service(c, 0x0606943C, A);
        service(c, 0x0606D66E, A + 76);
        service(c, 0x0606D6DE, A + 76);
        c.r[5] = A + 120;
        c.r[6] = A + 76;
        c.r[7] = A + 100;
        service(c, 0x0606D782, A);
        put_bytes(f, BOX_REQUEST + 4, {7, 9, 0, 0, 0xFF, 0xEC, 0, 0, 0, 5, 0, 5, 0, 5, 0, 1, 0, 2, 0, 3});
        c.r[5] = BOX_REQUEST;
        service(c, 0x0606E0E0, A);
        for (int k = 8; k < 16; ++k) c.r[k] = keep.r[k];
        c.pr = keep.pr;
        c.next = keep.pr;
    });

    // The actor: a task of four records, standing at X 100.0 on the middle depth line.
    f.put16(A, 4);
    f.put16(A + 2, 1);
    f.put32(A + 4, ROUTINE);
    f.put32(k0::STORY_ACTORS, A);
    f.put32(A + 76, ANIM);
    f.put16(A + 84, 0);
    f.put8(A + 86, 16);
    f.put8(A + 92, 2);
    f.put32(A + 100, BOXT);
    f.put8(A + 116, 0xFF);
    f.put32(A + 124, 0x00640000);
    f.put32(A + 132, 0x00600000);
    f.put16(A + 164, 0x100);
    f.put16(A + 166, 0x100);
    f.put16(A + 168, 0x100);
    f.put32(A + 208, PARAMS);
    f.put8(A + 262, 1);
    f.put8(A + 263, 1);
    f.put32(PARAMS + 4, 0x00018000);  // walking speed 1.5, weight 0
    // Motion modes 1 and 7 run in the step, mode 9 in its own routine.
    f.put16(MOTION_TABLE + 2, 0x3C);
    f.put16(MOTION_TABLE + 14, 0x54);
    f.put16(MOTION_TABLE + 18, 0x5C);
    // Command slot 1: the button pressed within 8 frames; the other standard tables are empty.
    put_bytes(f, COMMANDS_1, {0, 8, 0, 1, 0, 1, 0, 0});
    // Every animation: frame 0 (2 ticks, box record 0, no sound), frame 1 (the last, 2 ticks, box record 1,
    // sound 5, offsets 2 and -3).
    for (uint32_t k = 0; k < 128; ++k) f.put16(ANIM + 2 * k, 0x100);
    put_bytes(f, ANIM + 0x100,
              {0x00, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0, 1, 2, 5, 0, 0, 0, 0, 2, 0xFF, 0xFD});
    // Both frames' boxes: the attack header (reaction 3) and one box in each of the groups 0x40 to 0x08.
    f.put16(BOXT, 4);
    f.put16(BOXT + 2, 4);
    put_bytes(f, BOXT + 4,
              {0x78, 0x11, 0x01, 0x02, 0x03, 0x04, 3, 6,  7,  8, 9, 0x0A, 0x0B, 0x0C, 1, 10, 20,   8,
               0,    16,   0xFF, 0xD8, 0,    0,    1, 12, 30, 8, 0, 0,    0xFF, 0xE2, 0, 0,  0x85, 14,
               32,   8,    0,    0,    0xFF, 0xE0, 0, 0,  1,  6, 6, 8,    0,    0,    0, 0,  0,    0});

    const frame_want want[] = {
        {1, 22, 1, 0x00658000, 0x18000, 0, 0, 101, 0, 0, 1, -1},
        {2, 22, 1, 0x00670000, 0x18000, 1, 0, 103, 0, 0, 2, -1},
        {3, 22, 1, 0x00688000, 0x18000, 0, 1, 106, -3, 1, 0, 5},
        {4, 16, 1, 0x00688000, 0, 0, 0, 104, 0, 1, 1, 0},
        {5, 97, 7, 0x0069E000, 0x16000, 0, 0, 105, 0, 1, 2, -1},
        {6, 97, 7, 0x006AA000, 0xC000, 1, 0, 106, 0, 1, 3, -1},
        {7, 97, 7, 0x006AC000, 0x2000, 0, 1, 108, -3, 1, 4, 5},
        {8, 97, 7, 0x006AC000, 0, 1, 1, 108, -3, 1, 5, -1},
        {9, 16, 1, 0x006AC000, 0, 0, 0, 106, 0, 1, 6, 0},
        {10, 100, 9, 0x006AC000, 0xFFFD0000, 0, 0, 106, 0, 1, 7, -1},
    };
    for (const frame_want &w : want) {
        SCOPED_TRACE("frame " + std::to_string(w.frame));
        frame = w.frame;
        if (frame == 5) {  // a light hit of the last frame's collisions: code 3, strength 4
            f.put8(A + 275, 3);
            f.put8(A + 276, 4);
        }
        if (frame == 10) {  // a knock-back: code 8, strength 12
            f.put8(A + 275, 8);
            f.put8(A + 276, 12);
        }
        sounds.clear();
        f.run(k0::F_0600D730);
        EXPECT_EQ(f.get8(A + 86), w.action);
        EXPECT_EQ(f.get8(A + 263), w.mode);
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(w.speed));
        EXPECT_EQ(f.get16(A + 84), w.timer);
        EXPECT_EQ(f.get8(A + 87), w.anim_frame);
        EXPECT_EQ(f.get8(A + 187), 0u);
        EXPECT_EQ(f.get8(A + 275), 0u);
        EXPECT_EQ(f.get8(A + 294), w.slot1_done);
        EXPECT_EQ(f.get8(A + 293), w.slot1_count);
        for (uint32_t slot : {2u, 3u, 4u, 6u})
            EXPECT_EQ(f.get8(A + 290 + 4 * slot), 1u) << "empty table of slot " << slot;
        EXPECT_EQ(sounds, w.sound < 0 ? std::vector<int>{} : std::vector<int>{w.sound});
        // The frame's attack header reached the record; one box in each list.
        EXPECT_EQ(f.get16(A + 104), 0x0102u);
        EXPECT_EQ(f.get8(A + 109), 3u);
        EXPECT_EQ(f.get8(A + 112), 9u);
        EXPECT_EQ(f.get8(A + 113), 8u);
        EXPECT_EQ(f.get8(A + 108), 0x11u);
        for (uint32_t l = 0; l < 5; ++l) {
            SCOPED_TRACE("list " + std::to_string(l + 1));
            EXPECT_EQ(f.get8(COUNTS + l), 1u);
            EXPECT_EQ(gt_hex(f.get32(LISTS[l])), gt_hex(A));
        }
        struct {
            uint32_t list;
            int16_t x, y, z, hx, hy, hz;
        } boxes[] = {
            {0, (int16_t)(w.ox + 16), (int16_t)(w.oy - 40), 96, 10, 20, 8},
            {1, w.ox, (int16_t)(w.oy - 30), 96, 12, 30, 8},
            {2, w.ox, (int16_t)(w.oy - 32), 96, 14, 32, 16},
            {3, w.ox, w.oy, 96, 6, 6, 16},
            {4, (int16_t)(w.x >> 16), -20, 96, 5, 5, 5},
        };
        for (auto &b : boxes) {
            SCOPED_TRACE("box of list " + std::to_string(b.list + 1));
            const uint32_t e = LISTS[b.list];
            EXPECT_EQ((int16_t)f.get16(e + 6), b.x);
            EXPECT_EQ((int16_t)f.get16(e + 8), b.y);
            EXPECT_EQ((int16_t)f.get16(e + 10), b.z);
            EXPECT_EQ((int16_t)f.get16(e + 12), b.hx);
            EXPECT_EQ((int16_t)f.get16(e + 14), b.hy);
            EXPECT_EQ((int16_t)f.get16(e + 16), b.hz);
        }
        EXPECT_EQ(f.get8(LISTS[2] + 4), 5u) << "the hittable box's kind";
        EXPECT_EQ(f.get8(LISTS[4] + 4), 7u);
        EXPECT_EQ(f.get8(LISTS[4] + 5), 9u);
        EXPECT_EQ(f.get16(LISTS[4] + 22), 3u);
        // Standing in for the collision task: the lists emptied for the next frame.
        for (uint32_t l = 0; l < 5; ++l) f.put8(COUNTS + l, 0);
    }
    // The two reactions' own fields.
    EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(0xFFFB8000u)) << "code 8: -4.5";
    EXPECT_EQ(gt_hex(f.get32(A + 148)), gt_hex(0x6000u));
    EXPECT_EQ(gt_hex(f.get32(A + 152)), gt_hex(0x9000u));
    EXPECT_EQ(f.get8(A + 274), 1u) << "the return to idle after the flinch";
    EXPECT_EQ(f.get8(A + 273), 7u);
    EXPECT_EQ(f.get8(A + 261), 1u) << "the standing setter saved the side";
    int flights = 0;
    for (auto &k : f.calls) flights += k.addr == MODE_9;
    EXPECT_EQ(flights, 1) << "mode 9 ran once, in the frame of the knock-back";
}

}  // namespace
