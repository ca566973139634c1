// A kind-A actor with a completed special command through twelve frames of the kernel's task runner:
// its routine (a native stand-in for a stage's actor routine) advances and loads its animation frame,
// runs the checks dispatcher (which starts the standing special) and the motion step (whose mode
// releases a burst on the first tick of frame 2); in that frame the stand-in also throws a falling shot
// through the large-object spawner. The burst and the shot live through states 0 to 3 under their own
// handlers; the shot bursts on the floor into three pieces, one of which takes the record the burst
// has just freed and so first runs in the next frame. The task table, the draw requests, the random
// draws and the sounds are checked after every frame; a second run holds the objects for two frames.
// A third run starts the paid special instead: its mode gathers sparks, releases the burst and launches
// the moving emitter, whose first children appear, stretch and end under the large objects' handler.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_runtime.h"
#include "runtime/sh2_unit.h"

void m_0krnl_0600D730(sh2_ctx *);
void m_0krnl_06009478(sh2_ctx *);
void m_0krnl_060094F4(sh2_ctx *);
void m_0krnl_060093FA(sh2_ctx *);
void m_0krnl_06005C04(sh2_ctx *);
void m_0krnl_06005C82(sh2_ctx *);
void m_0krnl_0601B6A0(sh2_ctx *);
void m_0krnl_0601B7A4(sh2_ctx *);
void m_0krnl_0601B86C(sh2_ctx *);
void m_0krnl_0601BBBC(sh2_ctx *);

namespace {

constexpr uint32_t A = k0::TASKS + k0::TASK_SIZE * 32;  // the actor's run of four records
constexpr uint32_t ROUTINE = 0x060A1000;                // the actor's per-frame handler (a stage's)
constexpr uint32_t ANIM = 0x060B0000, BOXT = 0x060B0400, EANIM = 0x060B0800;
constexpr uint32_t R = game::SPAWN_REQUEST;
constexpr uint32_t STALE_OWNER = 0x060C7000;  // left in the request by an earlier user
constexpr uint32_t F_0607EEA4 = 0x0607EEA4, F_06080720 = 0x06080720, F_0608077A = 0x0608077A;
constexpr uint32_t F_0607BA42 = 0x0607BA42;  // the moving emitter's handler
// The records the objects take: the burst, then the first piece; the shot; the other two pieces.
constexpr uint32_t SLOTS[4] = {0xB0, 0xB2, 0xB5, 0xB7};

uint32_t rec(uint32_t slot) {
    return k0::TASKS + k0::TASK_SIZE * slot;
}

// A draw request as the drawer finds its record: the drawer's kind, the record's slot, pattern, screen
// position, drawn scales, priority, flip bits and draw word.
std::string draw_of(guest_fixture &f, uint32_t drawer, uint32_t r4) {
    const uint32_t o = r4 - 16;
    char b[128];
    std::snprintf(b, sizeof b, "%s %X p%u (%d,%d) s%X,%X z%d f%X w%04X",
                  drawer == k0::F_0600F0A8 ? "k1" : "k0", (o - k0::TASKS) / k0::TASK_SIZE, f.get16(o + 24),
                  (int16_t)f.get16(o + 28), (int16_t)f.get16(o + 30), f.get16(o + 32), f.get16(o + 34),
                  (int16_t)f.get16(o + 44), f.get16(o + 36), f.get16(o + 50));
    return b;
}

// The run length and state word of each record of SLOTS.
std::string tasks_of(guest_fixture &f) {
    std::string s;
    for (uint32_t slot : SLOTS) {
        if (!s.empty()) s += ' ';
        s += std::to_string(f.get16(rec(slot))) + "/" + std::to_string(f.get16(rec(slot) + 2));
    }
    return s;
}

void put_bytes(guest_fixture &f, uint32_t a, std::initializer_list<uint8_t> b) {
    f.put_bytes(a, std::vector<uint8_t>(b));
}

struct frame_want {
    int frame;
    uint8_t action, mode, anim_frame;
    uint16_t timer;
    const char *tasks;
    std::vector<std::string> draws;
    int random, sound;  // random draws so far; the sound requested in the frame (-1: none)
};

// The actor, its sprite data, the effect sets and the kernel's services, ready for the first frame.
struct rig {
    guest_fixture f{&game_module};
    std::vector<std::string> draws;
    std::vector<int> sounds;
    uint32_t shot = 0;

    rig() {
        // The kernel's own routines: the task runner, the allocator, the record set-ups and the run-time
        // arithmetic; the random sequence scripted; the drawers and the sound request logged.
        f.stub(k0::F_0600D730, [](sh2_ctx &c) { m_0krnl_0600D730(&c); });
        f.stub(k0::F_06009478, [](sh2_ctx &c) { m_0krnl_06009478(&c); });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { m_0krnl_060094F4(&c); });
        f.stub(k0::F_060093FA, [](sh2_ctx &c) { m_0krnl_060093FA(&c); });
        f.stub(k0::F_06005C04, [](sh2_ctx &c) { m_0krnl_06005C04(&c); });
        f.stub(k0::F_06005C82, [](sh2_ctx &c) { m_0krnl_06005C82(&c); });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { m_0krnl_0601B6A0(&c); });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { m_0krnl_0601B7A4(&c); });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { m_0krnl_0601B86C(&c); });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { m_0krnl_0601BBBC(&c); });
        // The three pieces' directions (x, then y, each modulo 384): (200, 100), (0, 383), (192, 192).
        f.random_script({0x0005DCC8, 0x00000AE4, 0xFFFFFF00, 0x0000017F, 0x80000040, 0x000000C0});
        for (uint32_t drawer : {k0::F_0600FC9C, k0::F_0600F0A8})
            f.stub(drawer, [this, drawer](sh2_ctx &c) { draws.push_back(draw_of(f, drawer, c.r[4])); });
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) { sounds.push_back((int)c.r[4]); });
        f.stub(ROUTINE, [this](sh2_ctx &c) { actor_frame(c); });

        // The actor: a task of four records standing at X 80.0 on the floor, facing 0, its slot-8
        // command completed with button 0x01 in the changed word; only the special-command check on.
        f.put16(A, 4);
        f.put16(A + 2, 1);
        f.put32(A + 4, ROUTINE);
        f.put32(k0::STORY_ACTORS, A);
        f.c.r[4] = A;
        f.run(F_0607EEA4);
        f.put32(A + 56, 0x060B3000);
        f.put32(A + 76, ANIM);
        f.put8(A + 86, 16);
        f.put8(A + 92, 1);
        f.put32(A + 100, BOXT);
        f.put32(A + 124, 0x00500000);
        f.put16(A + 174, 20);
        f.put8(A + 263, 1);
        f.put8(A + 273, 0x04);
        f.put8(A + 322, 1);
        f.put16(A + 422, 0x01);
        f.put16(img(&game_reloc, vs::MOTION_TABLE) + 2, 0x3C);  // mode 1 runs in the common step
        // Every animation of the actor: frames 0 and 1 of one tick, frame 2 (the last) of two. Animation
        // 100 (the shot's): frame 0 of two ticks with box record 1, then frame 1 held, box record 2.
        for (uint32_t k = 0; k < 256; ++k) f.put16(ANIM + 2 * k, 0x200);
        f.put16(ANIM + 200, 0x240);
        put_bytes(f, ANIM + 0x200, {0x00, 0, 0, 1, 0, 0, 0,    0, 0, 0, 0, 0, 0x00, 0, 0, 1, 0, 0,
                                    0,    0, 0, 0, 0, 0, 0x80, 0, 0, 2, 0, 0, 0,    0, 0, 0, 0, 0});
        put_bytes(f, ANIM + 0x240,
                  {0x00, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0, 2, 255, 0, 0, 0, 0, 0, 0, 0, 0});
        // Box records 1 and 2: no box groups; the patterns 11 and 12.
        put_bytes(f, BOXT, {0, 8, 0, 8, 0, 10, 0, 0, 0, 11, 0, 12});
        // The first built-in effect set: animation 65 (the burst) of two one-tick frames, patterns 5 and
        // 6, the first 2 pixels off to the right; animation 66 (the pieces) of one frame, pattern 7,
        // flipped.
        f.put32(game::EFFECT_SET_0, 0x060B3100);
        f.put32(game::EFFECT_SET_0 + 4, EANIM);
        f.put16(EANIM + 130, 0x200);
        f.put16(EANIM + 132, 0x220);
        put_bytes(f, EANIM + 0x200,
                  {0x00, 0, 5, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0x80, 0, 6, 1, 0, 0, 0, 0, 0, 0, 0, 0});
        put_bytes(f, EANIM + 0x220, {0x81, 0, 7, 1, 0, 0, 0, 0, 0, 0, 0, 0});
        // Behaviours 0 and 1 of the effect objects: accelerated motion that ends with the animation.
        f.put16(game::EFFECT_STEPS + 0, 128);
        f.put16(game::EFFECT_STEPS + 2, 128);
        // Depth 0 seen at scale 1.0; camera at the origin.
        f.put16(img(&game_reloc, vs::PERSPECTIVE_TABLE), 16384);
        f.put32(R + 0, STALE_OWNER);
    }

    // The actor's routine: nothing while the object hold is set; else frame clock and load, the checks,
    // the motion step, and in the frame of the first burst a falling shot 32 pixels ahead and 12 above
    // the floor, of the actor's own sprite.
    void actor_frame(sh2_ctx &c) {
        const sh2_ctx keep = c;
        EXPECT_EQ(c.r[4], A);
        auto service = [&c](uint32_t addr, uint32_t r4) {
            c.r[4] = r4;
            sh2_run_guest(&c, addr);
        };
        if (f.get8(k0::STORY_PAUSE) == 0) {
            service(game::F_0606D66E, A + 76);
            service(game::F_0606D6DE, A + 76);
            service(F_06080720, A);
            service(F_0608077A, A);
        }
        if (f.get8(k0::STORY_PAUSE) == 0 && f.get8(A + 263) == 26 && f.get16(A + 84) == 0 &&
            f.get8(A + 87) == 2) {
            f.put32(R + 0, A);
            f.put32(R + 4, f.get32(A + 124) + 0x200000);
            f.put32(R + 8, 0xFFF40000);
            f.put32(R + 12, f.get32(A + 132));
            f.put32(R + 16, 0x18000);
            for (uint32_t o = 20; o <= 36; o += 4) f.put32(R + o, 0);
            f.put32(R + 32, 0x10000);
            f.put16(R + 42, 0x100);
            f.put16(R + 46, 8);
            f.put16(R + 50, 0x0123);
            f.put8(R + 52, 100);
            f.put8(R + 53, 0);
            f.put8(R + 54, 10);
            f.put8(R + 55, 1);
            service(game::F_060782CC, R);
            shot = c.r[0];
            EXPECT_EQ(gt_hex(shot), gt_hex(rec(0xB2)));
            EXPECT_EQ(f.get16(shot + 2), 0u) << "a new object starts in state 0";
        }
        for (int k = 8; k < 16; ++k) c.r[k] = keep.r[k];
        c.pr = keep.pr;
        c.next = keep.pr;
    }

    // The frames of the table, the object hold set during the frames `held` names.
    void run(const std::vector<frame_want> &want, std::initializer_list<int> held = {}) {
        for (const frame_want &w : want) {
            SCOPED_TRACE("frame " + std::to_string(w.frame));
            bool hold = false;
            for (int h : held) hold = hold || h == w.frame;
            f.put8(k0::STORY_PAUSE, hold ? 1 : 0);
            draws.clear();
            sounds.clear();
            f.run(k0::F_0600D730);
            EXPECT_EQ(f.get8(A + 86), w.action);
            EXPECT_EQ(f.get8(A + 263), w.mode);
            EXPECT_EQ(f.get8(A + 87), w.anim_frame);
            EXPECT_EQ(f.get16(A + 84), w.timer);
            EXPECT_EQ(tasks_of(f), w.tasks);
            EXPECT_EQ(draws, w.draws);
            EXPECT_EQ(f.draws(), w.random);
            EXPECT_EQ(sounds, w.sound < 0 ? std::vector<int>{} : std::vector<int>{w.sound});
            if (w.frame == 1) {
                EXPECT_EQ(f.get8(A + 322), 0u) << "the check consumed the command";
            }
            if (w.frame == 4) {
                EXPECT_EQ(gt_hex(f.get32(rec(0xB0) + 8)), gt_hex(STALE_OWNER))
                    << "the burst's owner is the stale one";
                EXPECT_EQ(gt_hex(f.get32(shot + 8)), gt_hex(A));
            }
        }
        EXPECT_EQ(f.get16(A), 4u) << "the actor lives on";
    }
};

const char *const BURST_4 = "k0 B0 p5 (236,112) s200,200 z20 f10 w0080";
const char *const SHOT_4 = "k1 B2 p11 (270,101) s100,100 z8 f10 w0123";

// The frames from the first: the special starts in frame 1, the burst and the shot appear in frame 4,
// the burst ends in frame 6 and is freed in frame 8, where the shot bursts on the floor; its first
// piece takes the burst's records and runs from frame 9.
const std::vector<frame_want> FRAMES = {
    {1, 216, 26, 0, 0xFFFF, "0/0 0/0 0/0 0/0", {}, 0, -1},
    {2, 216, 26, 0, 0, "0/0 0/0 0/0 0/0", {}, 0, -1},
    {3, 216, 26, 1, 0, "0/0 0/0 0/0 0/0", {}, 0, -1},
    {4, 216, 26, 2, 0, "2/1 3/1 0/0 0/0", {BURST_4, SHOT_4}, 0, -1},
    {5,
     216,
     26,
     2,
     1,
     "2/1 3/1 0/0 0/0",
     {"k0 B0 p6 (240,112) s200,200 z20 f10 w0080", "k1 B2 p11 (269,103) s100,100 z8 f10 w0123"},
     0,
     -1},
    {6, 16, 1, 0, 0xFFFF, "2/2 3/1 0/0 0/0", {"k1 B2 p12 (267,106) s100,100 z8 f10 w0123"}, 0, -1},
    {7, 16, 1, 0, 0, "2/3 3/1 0/0 0/0", {"k1 B2 p12 (266,110) s100,100 z8 f10 w0123"}, 0, -1},
    {8,
     16,
     1,
     1,
     0,
     "2/0 3/2 2/1 2/1",
     {"k0 B5 p7 (265,116) s180,180 z8 f0 w1923", "k0 B7 p7 (264,115) s180,180 z8 f0 w1923"},
     6,
     23},
    {9, 16, 1, 2, 0, "2/1 3/3 2/2 2/2", {"k0 B0 p7 (264,114) s180,180 z8 f0 w1923"}, 6, -1},
    {10, 16, 1, 2, 1, "2/2 0/3 2/3 2/3", {"k1 B2 p0 (266,110) s100,100 z8 f10 w0123"}, 6, -1},
    {11, 16, 1, 0, 0, "2/3 0/3 0/3 0/3", {}, 6, -1},
    {12, 16, 1, 1, 0, "0/3 0/3 0/3 0/3", {}, 6, -1},
};

TEST(ObjectsFrames, StandingSpecialBurstAndFallingShotThroughTheTaskRunner) {
    rig r;
    r.run(FRAMES);
}

// The object hold set in the two frames after the objects appeared: the actor's routine does nothing,
// both objects are placed and drawn where they are with the frames they show, nothing animates or
// moves; afterwards the frames go on as without the hold, two frames later.
TEST(ObjectsFrames, HeldFramesKeepDrawingWithoutAnimationOrMotion) {
    std::vector<frame_want> want(FRAMES.begin(), FRAMES.begin() + 4);
    for (int k = 5; k <= 6; ++k)
        want.push_back({k, 216, 26, 2, 0, "2/1 3/1 0/0 0/0", {BURST_4, SHOT_4}, 0, -1});
    for (auto it = FRAMES.begin() + 4; it != FRAMES.end(); ++it) {
        want.push_back(*it);
        want.back().frame += 2;
    }
    rig r;
    r.run(want, {5, 6});
}

// The task table from record 0xB0 to 0xBF, walked by runs: each run's first record as "slot len/state";
// a freed record (length 0) whose state word still reads 3 (the freeing state) is listed too and counts
// as one record; other freed records hold the last data of their runs and are skipped.
std::string table_of(guest_fixture &f) {
    std::string s;
    for (uint32_t slot = 0xB0; slot < 0xC0;) {
        const uint32_t len = f.get16(rec(slot)), state = f.get16(rec(slot) + 2);
        if (len != 0 || state == 3) {
            char b[24];
            std::snprintf(b, sizeof b, "%s%X %u/%u", s.empty() ? "" : " ", slot, len, state);
            s += b;
        }
        slot += len != 0 ? len : 1;
    }
    return s;
}

struct paid_want {
    int frame;
    uint8_t action, mode, anim_frame;
    uint16_t timer;
    const char *tasks;
    std::vector<std::string> draws;
    int random;
    std::vector<int> sounds;
};

// The paid special, slow variant: the slot-12 command with button 0x01, 40 points to spend at level 2
// (the experience the spending gives raises no level; its spread takes one random draw). Animation 219:
// frame 0 of one tick, frame 1 of two (the burst, then a spark), frames 2 to 13 of one tick, frame 14
// (the last) of two (the emitter, then a spark). The sparks take the first built-in set's animation 66;
// the emitter's children animation 71 of that set: box record 1 for two ticks, then box record 2 for
// one tick as the last frame. The emitter appears 72 pixels ahead, moves 4 pixels a frame and drops a
// child at once and every sixth frame; each child stretches until its animation ends.
TEST(ObjectsFrames, PaidSpecialSparksBurstAndEmitterThroughTheTaskRunner) {
    rig r;
    guest_fixture &f = r.f;
    f.put8(A + 322, 0);
    f.put8(A + 338, 1);
    f.put16(A + 246, 40);
    f.put16(A + 248, 64);
    f.put8(A + 265, 2);
    f.put16(A + 166, 0x100);
    f.put16(A + 168, 0x100);
    f.put8(A + 259, 5);
    f.put8(A + 261, 2);
    f.put8(A + 266, 7);
    f.put8(A + 271, 9);
    f.put32(R + 8, 0x00300000);  // a height left in the request by its last user
    f.put16(ANIM + 2 * 219, 0x280);
    for (uint32_t k = 0; k < 15; ++k) {
        const bool two = k == 1 || k == 14;
        put_bytes(f, ANIM + 0x280 + 12 * k,
                  {uint8_t(k == 14 ? 0x80 : 0x00), 0, 0, uint8_t(two ? 2 : 1), 0, 0, 0, 0, 0, 0, 0, 0});
    }
    f.put32(game::EFFECT_SET_0 + 8, BOXT);
    f.put16(EANIM + 142, 0x240);
    put_bytes(f, EANIM + 0x240,
              {0x00, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    // The experience spread, then the sparks' directions (each modulo 512, less 256, times the doubled
    // scale): (+1, -1) and (0, -2) pixels a frame.
    f.random_script({0x1234, 0x180, 0x80, 0x100, 0x200});

    // The special starts in frame 1; the burst appears in frame 3 and the first spark (64 to the left,
    // 48 up) in frame 4, both freed in frame 7. The emitter comes with its first child in frame 17 (the
    // child a quarter smaller, at 156.0), the second spark (120 to the right) in frame 18; the actor
    // stands from frame 19, the child ends in frame 20 and its record is taken by the next in frame 23.
    const char *const CHILD = "k0 B3 p11 (316,112) sC0,C0 z20 f0 w1840";
    std::vector<paid_want> want = {
        {1, 219, 28, 0, 0xFFFF, "", {}, 1, {}},
        {2, 219, 28, 0, 0, "", {}, 1, {}},
        {3, 219, 28, 1, 0, "B0 2/1", {"k0 B0 p5 (236,112) s200,200 z20 f10 w0080"}, 1, {}},
        {4,
         219,
         28,
         1,
         1,
         "B0 2/1 B2 2/1",
         {"k0 B0 p6 (240,112) s200,200 z20 f10 w0080", "k0 B2 p7 (177,63) s200,200 z20 f10 w1840"},
         3,
         {}},
        {5, 219, 28, 2, 0, "B0 2/2 B2 2/2", {}, 3, {}},
        {6, 219, 28, 3, 0, "B0 2/3 B2 2/3", {}, 3, {}},
    };
    for (int k = 4; k <= 13; ++k) want.push_back({k + 3, 219, 28, uint8_t(k), 0, "B0 0/3 B2 0/3", {}, 3, {}});
    const std::vector<paid_want> rest = {
        {17, 219, 28, 14, 0, "B0 3/1 B3 3/1", {CHILD}, 3, {23}},
        {18,
         219,
         28,
         14,
         1,
         "B0 3/1 B3 3/1 B6 2/1",
         {"k0 B3 p11 (316,112) s120,C6 z20 f0 w1840", "k0 B6 p7 (360,110) s200,200 z20 f10 w1840"},
         5,
         {}},
        {19, 16, 1, 0, 0xFFFF, "B0 3/1 B3 3/1 B6 2/2", {"k0 B3 p12 (316,112) s120,CC z20 f0 w1840"}, 5, {}},
        {20, 16, 1, 0, 0, "B0 3/1 B3 3/2 B6 2/3", {}, 5, {}},
        {21, 16, 1, 1, 0, "B0 3/1 B3 3/3 B6 0/3", {}, 5, {}},
        {22, 16, 1, 2, 0, "B0 3/1 B3 0/3 B6 0/3", {}, 5, {}},
        {23, 16, 1, 2, 1, "B0 3/1 B3 3/1 B6 0/3", {"k0 B3 p11 (340,112) sC0,C0 z20 f0 w1840"}, 5, {23}},
        {24, 16, 1, 0, 0, "B0 3/1 B3 3/1 B6 0/3", {"k0 B3 p11 (340,112) s120,C6 z20 f0 w1840"}, 5, {}},
    };
    want.insert(want.end(), rest.begin(), rest.end());
    for (const paid_want &w : want) {
        SCOPED_TRACE("frame " + std::to_string(w.frame));
        r.draws.clear();
        r.sounds.clear();
        f.run(k0::F_0600D730);
        EXPECT_EQ(f.get8(A + 86), w.action);
        EXPECT_EQ(f.get8(A + 263), w.mode);
        EXPECT_EQ(f.get8(A + 87), w.anim_frame);
        EXPECT_EQ(f.get16(A + 84), w.timer);
        EXPECT_EQ(table_of(f), w.tasks);
        EXPECT_EQ(r.draws, w.draws);
        EXPECT_EQ(f.draws(), w.random);
        EXPECT_EQ(r.sounds, w.sounds);
        if (w.frame == 1) {
            EXPECT_EQ(f.get16(A + 246), 8u) << "the special spent 32 points";
            EXPECT_EQ(f.get8(A + 338), 0u) << "the check consumed the command";
            EXPECT_EQ(f.get32(A + 148), 0u) << "the slow variant";
        }
        if (w.frame == 3) {
            EXPECT_EQ(gt_hex(f.get32(rec(0xB0) + 8)), gt_hex(STALE_OWNER))
                << "the burst's owner is the stale one";
        }
        if (w.frame == 17) {
            const uint32_t e = rec(0xB0), c = rec(0xB3);
            EXPECT_EQ(gt_hex(f.get32(e + 4)), gt_hex(F_0607BA42));
            EXPECT_EQ(gt_hex(f.get32(e + 124)), gt_hex(0x009C0000u)) << "72 ahead, then one step of 4";
            EXPECT_EQ(f.get16(e + 182), 255u);
            EXPECT_EQ(f.get8(e + 92), 6u);
            EXPECT_EQ(f.get16(e + 84), 1u);
            EXPECT_EQ(f.get32(c + 8), 0u) << "a child has no owner";
            EXPECT_EQ(f.get8(c + 86), 71u);
            EXPECT_EQ(f.get8(c + 263), 6u);
            for (uint32_t o : {e, c}) {
                EXPECT_EQ(f.get8(o + 259), 5u);
                EXPECT_EQ(f.get8(o + 261), 2u);
                EXPECT_EQ(f.get8(o + 266), 7u) << "the stat bytes are passed on";
                EXPECT_EQ(f.get8(o + 271), 9u);
            }
        }
    }
}

}  // namespace
