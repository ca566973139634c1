// Two actors through nine frames of the kernel's task runner: a third-kind actor driven by a pad script
// and a computer-controlled fourth-kind actor. Both get their kinds' parameter blocks first. The first
// actor's routine (a native stand-in for a stage's actor routine) reads its pad, steps its recognisers,
// advances and loads its animation, runs its kind's check dispatcher and motion dispatcher: the slot-14
// command completed in frame 2 with 0x1000 in the changed word starts the paid projectile fan, whose
// first frame of step 2 fires two large objects, each with its flash, and whose animation end sets the
// actor standing. The fourth kind's control task starts its actor, then each frame chooses a target,
// steps the common input, makes its decision and runs the guard reaction, which answers the fan; the
// second actor's checks read those pad words a frame later and start its kind's forward strike. The
// records, the spawned objects, the pad words and the random draws are checked after every frame.
#include <gtest/gtest.h>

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
void m_0krnl_06009764(sh2_ctx *);
void m_0krnl_06009772(sh2_ctx *);
void m_0krnl_0601B6A0(sh2_ctx *);
void m_0krnl_0601B7A4(sh2_ctx *);
void m_0krnl_0601B86C(sh2_ctx *);
void m_0krnl_0601BBBC(sh2_ctx *);
void m_0krnl_060115A6(sh2_ctx *);
void m_0krnl_06011554(sh2_ctx *);
void m_0krnl_060162A0(sh2_ctx *);
void m_0krnl_060162B4(sh2_ctx *);
void m_0krnl_060162D0(sh2_ctx *);
void m_0krnl_0600FC9C(sh2_ctx *);
void m_0krnl_0600F0A8(sh2_ctx *);

namespace {

uint32_t rec(uint32_t slot) {
    return k0::TASKS + k0::TASK_SIZE * slot;
}

const uint32_t A3 = rec(32), A4 = rec(36),
               CT = rec(40);  // the two actors (four records each), the control task
constexpr uint32_t ROUTINE3 = 0x060A1000, ROUTINE4 = 0x060A1100;  // the actors' handlers (a stage's)
constexpr uint32_t ANIM = 0x060B0000, BOXT = 0x060B0400, EANIM = 0x060B0800, LANIM = 0x060B0C00;
constexpr uint32_t R = game::SPAWN_REQUEST;
constexpr uint32_t STALE_OWNER = 0x060C7000;  // left in the request by an earlier user
constexpr uint32_t BOX_REQUEST = 0x0609793C;  // the checks' box request
constexpr uint32_t F_0608403C = 0x0608403C, F_06085E10 = 0x06085E10, F_06084D88 = 0x06084D88,
                   F_0608552C = 0x0608552C, F_06085592 = 0x06085592, F_06089322 = 0x06089322,
                   F_0606CEA6 = 0x0606CEA6, F_0608911C = 0x0608911C;
// The objects of the fan: the first projectile and its flash, the second projectile and its flash.
constexpr uint32_t SLOTS[4] = {0xB0, 0xB3, 0xB5, 0xB8};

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

struct pad {
    uint16_t held, pressed, changed;
};

struct frame_want {
    int frame;
    uint8_t action, mode, anim_frame;
    uint16_t timer;
    uint8_t step14, done14;  // slot 14: step and completed byte
    int16_t points;
    const char *tasks;
    int sound;                        // the sound requested in the frame (-1: none)
    uint8_t cpu_state;                // the control task's state
    uint8_t cpu_action, cpu_mode;     // the computer-controlled actor's action and mode
    uint16_t held, pressed, changed;  // its pad words +418, +420, +422
    int16_t countdown, guard;         // the control task's target countdown +24 and guard timer +26
    int draws;                        // random draws so far
};

// A projectile's record, its place and its speeds as the motion dispatcher left them in the frame of
// the fan (read in the actor's routine, before the object's own handler first runs).
struct shot_want {
    uint32_t slot, x, y, vx, vy;
};

TEST(KindsFrames, PaidFanAndComputerControlledGuardThroughTheTaskRunner) {
    guest_fixture f(&game_module);
    // The kernel's own routines: the task runner, the allocator, the record set-ups, sine and cosine,
    // the vector length, the fixed-point and run-time arithmetic and the drawers; the random sequence
    // scripted; the pad copy from the script; the sound request logged.
    f.stub(k0::F_0600D730, [](sh2_ctx &c) { m_0krnl_0600D730(&c); });
    f.stub(k0::F_06009478, [](sh2_ctx &c) { m_0krnl_06009478(&c); });
    f.stub(k0::F_060094F4, [](sh2_ctx &c) { m_0krnl_060094F4(&c); });
    f.stub(k0::F_060093FA, [](sh2_ctx &c) { m_0krnl_060093FA(&c); });
    f.stub(k0::F_06005C04, [](sh2_ctx &c) { m_0krnl_06005C04(&c); });
    f.stub(k0::F_06005C82, [](sh2_ctx &c) { m_0krnl_06005C82(&c); });
    f.stub(k0::F_06009764, [](sh2_ctx &c) { m_0krnl_06009764(&c); });
    f.stub(k0::F_06009772, [](sh2_ctx &c) { m_0krnl_06009772(&c); });
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { m_0krnl_0601B6A0(&c); });
    f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { m_0krnl_0601B7A4(&c); });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { m_0krnl_0601B86C(&c); });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { m_0krnl_0601BBBC(&c); });
    f.stub(k0::F_060115A6, [](sh2_ctx &c) { m_0krnl_060115A6(&c); });
    f.stub(k0::F_06011554, [](sh2_ctx &c) { m_0krnl_06011554(&c); });
    f.stub(k0::F_060162A0, [](sh2_ctx &c) { m_0krnl_060162A0(&c); });
    f.stub(k0::F_060162B4, [](sh2_ctx &c) { m_0krnl_060162B4(&c); });
    f.stub(k0::F_060162D0, [](sh2_ctx &c) { m_0krnl_060162D0(&c); });
    // Success rolls of the second actor's zero threshold: 1025 % 1024 fails, 2048 % 1024 passes.
    constexpr uint32_t MISS = 0x401, HIT = 0x800;
    f.random_script({
        6,  // frame 2: the spread of the fan's experience (6 % stat 6 = 0)
        7,    0x802, 0x11, 0x11,
        MISS, MISS,  //   the target (one candidate), countdown 2, the input step, two rolls
        0x11, 0x11,  HIT,  3,
        HIT,  4,  // frame 3: the input step, the decision (odd: near hold and press), the guard (4 % 3)
        0x11, 0x11,  MISS, MISS,  // frame 4
        9,    0xB10, 0x11, 0x11,
        MISS, MISS,               // frame 5: a new target, countdown 16
        0x11, 0x11,  MISS, MISS,  // frame 6
        0x11, 0x11,  MISS, MISS,  // frame 7
        0x11, 0x11,  MISS, MISS,  // frame 8
        0x11, 0x11,  MISS, MISS,  // frame 9
    });
    f.stub(k0::F_0600FC9C, [](sh2_ctx &c) { m_0krnl_0600FC9C(&c); });
    f.stub(k0::F_0600F0A8, [](sh2_ctx &c) { m_0krnl_0600F0A8(&c); });
    std::vector<int> sounds;
    f.stub(k0::F_060082B4, [&](sh2_ctx &c) { sounds.push_back((int)c.r[4]); });
    const pad script[9] = {{0x80, 0, 0x80}, {0, 0x1000, 0x1080}, {}, {}, {}, {}, {}, {}, {}};
    int frame = 0;
    f.stub(k0::F_06007D22, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], 0u) << "pad 0";
        const uint32_t to = f.get32(c.r[15]);
        EXPECT_EQ(gt_hex(to), gt_hex(A3 + 416));
        const pad &p = script[frame - 1];
        f.put16(to, 0);
        f.put16(to + 2, p.held);
        f.put16(to + 4, p.pressed);
        f.put16(to + 6, p.changed);
    });
    // The second actor's routine: only its kind's checks, which read what the control task left.
    f.stub(ROUTINE4, [&](sh2_ctx &c) {
        const sh2_ctx keep = c;
        EXPECT_EQ(c.r[4], A4);
        sh2_run_guest(&c, F_0608911C);
        for (int k = 8; k < 16; ++k) c.r[k] = keep.r[k];
        c.pr = keep.pr;
        c.next = keep.pr;
    });

    // The first actor's routine: input, recognisers, animation, checks, motion.
    bool fired = false;
    std::vector<shot_want> shots;
    f.stub(ROUTINE3, [&](sh2_ctx &c) {
        const sh2_ctx keep = c;
        EXPECT_EQ(c.r[4], A3);
        auto service = [&c](uint32_t addr, uint32_t r4) {
            c.r[4] = r4;
            sh2_run_guest(&c, addr);
        };
        service(F_0606CEA6, A3);
        service(F_06084D88, A3);
        service(game::F_0606D66E, A3 + 76);
        service(game::F_0606D6DE, A3 + 76);
        service(F_0608552C, A3);
        service(F_06085592, A3);
        if (!fired && f.get16(rec(SLOTS[0])) != 0) {
            fired = true;
            for (uint32_t k = 0; k < 4; k += 2) {
                const uint32_t b = rec(SLOTS[k]);
                shots.push_back(
                    {SLOTS[k], f.get32(b + 124), f.get32(b + 128), f.get32(b + 136), f.get32(b + 140)});
                SCOPED_TRACE("projectile " + std::to_string(k / 2 + 1));
                EXPECT_EQ(f.get16(b + 2), 0u) << "a new object starts in state 0";
                EXPECT_EQ(gt_hex(f.get32(b + 4)), gt_hex(game::F_0607B5EA));
                EXPECT_EQ(gt_hex(f.get32(b + 8)), gt_hex(A3));
                EXPECT_EQ(gt_hex(f.get32(b + 132)), gt_hex(0x00600000u));
                EXPECT_EQ(gt_hex(f.get32(b + 144)), gt_hex(0u));
                for (uint32_t o : {148u, 152u, 156u}) EXPECT_EQ(gt_hex(f.get32(b + o)), gt_hex(0x5000u)) << o;
                EXPECT_EQ(f.get8(b + 86), 7u);
                EXPECT_EQ(f.get8(b + 263), 5u);
                EXPECT_EQ(f.get8(b + 186), 1u);
                EXPECT_EQ(f.get16(b + 160), 64u);
                EXPECT_EQ(f.get16(b + 164), 0x100u);
                EXPECT_EQ(f.get16(b + 174), 21u);
                EXPECT_EQ(f.get16(b + 182), 128u);
                EXPECT_EQ(f.get8(b + 187), 0u);
                EXPECT_EQ(f.get8(b + 259), 3u);
                EXPECT_EQ(f.get8(b + 261), 1u);
                EXPECT_EQ(f.get_bytes(b + 266, 6), (std::vector<uint8_t>{1, 2, 8, 4, 5, 6}))
                    << "the owner's stats";
                // Its flash: an effect object at the projectile's place, the request's stale owner.
                const uint32_t e = rec(SLOTS[k + 1]);
                EXPECT_EQ(f.get16(e), 2u);
                EXPECT_EQ(gt_hex(f.get32(e + 4)), gt_hex(img(&game_reloc, vs::F_06077CB0)));
                EXPECT_EQ(gt_hex(f.get32(e + 8)), gt_hex(STALE_OWNER));
                EXPECT_EQ(gt_hex(f.get32(e + 124)), gt_hex(f.get32(b + 124)));
                EXPECT_EQ(gt_hex(f.get32(e + 128)), gt_hex(f.get32(b + 128)));
                EXPECT_EQ(f.get8(e + 86), 16u);
                EXPECT_EQ(f.get16(e + 160), 0x1840u);
                EXPECT_EQ(f.get16(e + 174), 21u);
            }
        }
        for (int k = 8; k < 16; ++k) c.r[k] = keep.r[k];
        c.pr = keep.pr;
        c.next = keep.pr;
    });

    // The first actor: standing at X 100.0 on the middle depth line, facing 0, 100 points, stat byte 8
    // (two projectiles); only the check of bit 2 on.
    f.put16(A3, 4);
    f.put16(A3 + 2, 1);
    f.put32(A3 + 4, ROUTINE3);
    f.c.r[4] = A3;
    f.run(F_0608403C);
    f.put32(A3 + 56, 0x060B3000);
    f.put32(A3 + 76, ANIM);
    f.put8(A3 + 86, 16);
    f.put8(A3 + 92, 1);
    f.put32(A3 + 100, BOXT);
    f.put8(A3 + 116, 0xFF);
    f.put32(A3 + 124, 0x00640000);
    f.put32(A3 + 132, 0x00600000);
    f.put16(A3 + 166, 0x100);
    f.put16(A3 + 168, 0x100);
    f.put16(A3 + 174, 20);
    f.put16(A3 + 242, 100);
    f.put16(A3 + 246, 100);
    f.put8(A3 + 259, 3);
    f.put8(A3 + 265, 10);  // level 10: the next level at 1600 experience
    f.put8(A3 + 261, 1);
    f.put8(A3 + 262, 0);
    put_bytes(f, A3 + 266, {1, 2, 8, 4, 5, 6});
    f.put8(A3 + 263, 1);
    f.put8(A3 + 273, 0x04);
    // The second actor, 48 units to the right on the same line, facing the first, with only the
    // check of bit 1 on.
    f.put16(A4, 4);
    f.put16(A4 + 2, 1);
    f.put32(A4 + 4, ROUTINE4);
    f.c.r[4] = A4;
    f.run(F_06085E10);
    f.put32(A4 + 124, 0x00940000);
    f.put32(A4 + 132, 0x00600000);
    f.put8(A4 + 187, 1);
    f.put16(A4 + 242, 100);
    f.put16(A4 + 246, 100);
    f.put8(A4 + 262, 1);
    f.put8(A4 + 273, 0x02);
    f.put16(A4 + 418, 0x1111);
    f.put16(A4 + 420, 0x2222);
    f.put16(A4 + 422, 0x3333);
    // Its control task, waiting.
    f.put16(CT, 1);
    f.put32(CT + 4, F_06089322);
    f.put32(CT + 8, A4);
    f.put32(k0::STORY_ACTORS, A3);
    f.put32(k0::STORY_ACTORS + 4, A4);
    f.put32(R + 0, STALE_OWNER);

    // The command tables: slot 14 is the held direction 0x80, then 0x1000 in the changed word within
    // 8 frames; every other table asks for 0x8000 held within 1 frame, which never comes.
    for (uint32_t t : {vs::COMMANDS_1, vs::COMMANDS_2, vs::COMMANDS_3, vs::COMMANDS_4, vs::COMMANDS_6,
                       vs::KIND3_COMMANDS_8, vs::COMMANDS_8, vs::KIND3_COMMANDS_11, vs::KIND3_COMMANDS_12,
                       vs::COMMANDS_13})
        put_bytes(f, img(&game_reloc, t), {0, 1, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 0});
    put_bytes(f, img(&game_reloc, vs::COMMANDS_12),
              {0, 8, 0, 3, 0, 0x80, 0, 8, 0, 2, 0x10, 0, 0, 0, 0, 0, 0, 0});
    f.put16(img(&game_reloc, vs::MOTION_TABLE) + 2, 0x3C);  // mode 1 runs in the common step
    // Every animation of the actor: frames 0 and 1 of one tick, frame 2 (the last) of two.
    for (uint32_t k = 0; k < 256; ++k) f.put16(ANIM + 2 * k, 0x200);
    put_bytes(f, ANIM + 0x200, {0x00, 0, 0, 1, 0, 0, 0,    0, 0, 0, 0, 0, 0x00, 0, 0, 1, 0, 0,
                                0,    0, 0, 0, 0, 0, 0x80, 0, 0, 2, 0, 0, 0,    0, 0, 0, 0, 0});
    put_bytes(f, BOXT, {0, 8, 0, 8, 0, 10, 0, 0, 0, 11, 0, 12});
    // The sine entries of the fan's angles 224 and 288 and of their cosines (1024 per turn, 0x4000 = 1).
    f.put16(k0::SINE + 2 * 224, 0x3EC5);
    f.put16(k0::SINE + 2 * 288, 0x3EC5);
    f.put16(k0::SINE + 2 * 480, 0x0C7C);
    f.put16(k0::SINE + 2 * 544, 0xF384);
    // The projectiles' sprite set (B): animation 7 of one frame held; the flashes' effect set:
    // animation 16 of one frame of two ticks; behaviour 0 of the effects ends with the animation.
    f.put32(bss(&game_reloc, vs::PATTERNS), 0x060B3100);
    f.put32(bss(&game_reloc, vs::PATTERNS) + 4, LANIM);
    f.put32(bss(&game_reloc, vs::PATTERNS) + 8, BOXT);
    f.put16(LANIM + 14, 0x200);
    put_bytes(f, LANIM + 0x200, {0x80, 0, 1, 255, 0, 0, 0, 0, 0, 0, 0, 0});
    f.put32(game::EFFECT_SET_0, 0x060B3100);
    f.put32(game::EFFECT_SET_0 + 4, EANIM);
    f.put16(EANIM + 32, 0x200);
    put_bytes(f, EANIM + 0x200, {0x80, 0, 5, 2, 0, 0, 0, 0, 0, 0, 0, 0});
    f.put16(game::EFFECT_STEPS + 0, 128);
    f.put16(img(&game_reloc, vs::PERSPECTIVE_TABLE), 16384);

    const frame_want want[] = {
        {1, 16, 1, 1, 0, 3, 0, 100, "0/0 0/0 0/0 0/0", -1, 16, 16, 2, 0, 0, 0, 0, 0, 0},
        {2, 226, 33, 0, 0xFFFF, 0, 0, 68, "0/0 0/0 0/0 0/0", -1, 16, 16, 2, 0x40, 0, 0, 2, 0, 7},
        {3, 226, 33, 0, 0, 0, 0, 68, "0/0 0/0 0/0 0/0", -1, 16, 16, 2, 0x40, 0x04, 0, 1, 8, 13},
        {4, 226, 33, 1, 0, 0, 0, 68, "0/0 0/0 0/0 0/0", -1, 16, 161, 30, 0x02, 0, 0, 0, 7, 17},
        {5, 226, 33, 2, 0, 0, 0, 68, "3/1 2/1 3/1 2/1", 29, 16, 161, 30, 0x02, 0, 0, 16, 6, 23},
        {6, 226, 33, 2, 1, 0, 0, 68, "3/1 2/1 3/1 2/1", -1, 16, 161, 30, 0x02, 0, 0, 15, 5, 27},
        {7, 16, 1, 0, 0xFFFF, 0, 0, 68, "3/1 2/2 3/1 2/2", -1, 16, 161, 30, 0x02, 0, 0, 14, 4, 31},
        {8, 16, 1, 0, 0, 0, 0, 68, "3/1 2/3 3/1 2/3", -1, 16, 161, 30, 0x02, 0, 0, 13, 3, 35},
        {9, 16, 1, 1, 0, 0, 0, 68, "3/1 0/3 3/1 0/3", -1, 16, 161, 30, 0x02, 0, 0, 12, 2, 39},
    };
    for (const frame_want &w : want) {
        SCOPED_TRACE("frame " + std::to_string(w.frame));
        frame = w.frame;
        sounds.clear();
        f.run(k0::F_0600D730);
        EXPECT_EQ(f.get8(A3 + 86), w.action);
        EXPECT_EQ(f.get8(A3 + 263), w.mode);
        EXPECT_EQ(f.get8(A3 + 87), w.anim_frame);
        EXPECT_EQ(f.get16(A3 + 84), w.timer);
        EXPECT_EQ(f.get8(A3 + 288 + 4 * 14), w.step14);
        EXPECT_EQ(f.get8(A3 + 290 + 4 * 14), w.done14);
        EXPECT_EQ((int16_t)f.get16(A3 + 246), w.points);
        EXPECT_EQ(tasks_of(f), w.tasks);
        EXPECT_EQ(sounds, (w.sound < 0 ? std::vector<int>{} : std::vector<int>{w.sound, w.sound}));
        EXPECT_EQ(f.get16(CT + 2), w.cpu_state);
        EXPECT_EQ(f.get8(A4 + 86), w.cpu_action);
        EXPECT_EQ(f.get8(A4 + 263), w.cpu_mode);
        EXPECT_EQ(gt_hex(f.get16(A4 + 418)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(f.get16(A4 + 420)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(f.get16(A4 + 422)), gt_hex(w.changed));
        EXPECT_EQ((int16_t)f.get16(CT + 24), w.countdown);
        EXPECT_EQ((int16_t)f.get16(CT + 26), w.guard);
        EXPECT_EQ(f.draws(), w.draws);
        if (w.frame >= 2) {
            EXPECT_EQ(gt_hex(f.get32(CT + 12)), gt_hex(A3)) << "the random target";
            EXPECT_EQ(gt_hex(f.get32(CT + 16)), gt_hex(A3)) << "the nearest opponent";
        }
    }
    // The fan: angles 224 and 288 from 8.0 ahead and 14.0 up, offset by the sine and cosine x 64 / 256.
    const std::vector<shot_want> fan = {
        {0xB0, 0x00BBB140, 0xFFC4E100, 0x0003EC50, 0xFFFF3840},
        {0xB5, 0x00BBB140, 0xFFCB1F00, 0x0003EC50, 0x0000C7C0},
    };
    ASSERT_EQ(shots.size(), fan.size());
    for (size_t k = 0; k < fan.size(); ++k) {
        SCOPED_TRACE("projectile " + std::to_string(k + 1));
        EXPECT_EQ(shots[k].slot, fan[k].slot);
        EXPECT_EQ(gt_hex(shots[k].x), gt_hex(fan[k].x));
        EXPECT_EQ(gt_hex(shots[k].y), gt_hex(fan[k].y));
        EXPECT_EQ(gt_hex(shots[k].vx), gt_hex(fan[k].vx));
        EXPECT_EQ(gt_hex(shots[k].vy), gt_hex(fan[k].vy));
    }
    EXPECT_EQ(f.get8(A3 + 187), 0u) << "the slot-14 command faces 0";
    EXPECT_EQ(gt_hex(f.get32(A3 + 124)), gt_hex(0x00640000u)) << "the fan does not move the actor";
    EXPECT_EQ(f.get32(A3 + 232), 48u) << "the fan's experience: 32 x (16 x 8 + 256) / 256";
    EXPECT_EQ(f.get8(A3 + 265), 10u);
    // The second actor's move of frame 4 (the decision's held 0x40 and pressed 0x04 of frame 3): its
    // facing from the held direction and its box request.
    EXPECT_EQ(f.get8(A4 + 187), 1u);
    EXPECT_EQ(f.get_bytes(BOX_REQUEST + 4, 20),
              (std::vector<uint8_t>{184, 26, 0, 8, 0xFF, 0xF8, 0, 0, 0, 32, 0, 4, 0, 8, 0, 32, 0, 0, 0, 0}));
    EXPECT_EQ(gt_hex(f.get32(A3 + 208)), gt_hex(0x06093FCCu));
    EXPECT_EQ(gt_hex(f.get32(A4 + 208)), gt_hex(0x0609380Cu));
}

}  // namespace
