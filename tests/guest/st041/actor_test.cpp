// The stage's actor routine: the phases, the set-up by kind, the running frame's upkeep (the gauge and
// its effect, the shake, the pad, the frozen frame), the two kind tables, the sub-step loop, the display
// bounds, the release and the entries inside the routine.
#include <gtest/gtest.h>

#include <iterator>

#include "actor_rig.h"
#include "guest/st041/st041.h"
#include "stage/actor_cases.h"

namespace {

constexpr uint32_t A = 0x060C1000u;  // the actor record
constexpr uint32_t PARAMS = 0x060C2000u;
constexpr uint32_t SLOT = 5;
constexpr uint32_t EMPTY = st041::EMPTY_STEP;
constexpr uint32_t P = 0x060987FCu, S = 0x06098D7Cu;  // the kind tables' block bases

struct actor_rig {
    guest_fixture f{&st041_module};
    explicit actor_rig(uint8_t kind = 84, uint16_t phase = 1) {
        st041_runtime(f);
        for (uint32_t a :
             {k0::F_06005C04, game::F_0606F474, game::F_0606F0E8, k0::F_060082B4, game::F_06077FFC,
              game::F_0606D044, game::F_0606CEA6, game::F_0606D66E, game::F_0606D6DE, game::F_0606CF74,
              game::F_0606943C, game::F_0606D782, k0::F_0600F0A8, k0::F_060093FA})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });  // R4 is the callee's to change
        // On screen unless a test moves it.
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            f.put16(c.r[4] + 12, 100);
            f.put16(c.r[4] + 14, 100);
        });
        f.fill(A, A + 440, 0);
        f.put16(A + act::STATE, phase);
        f.put8(A + act::KIND, kind);
        f.put8(A + act::SLOT, SLOT);
        f.put8(A + act::PAD, 0xFF);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::STRETCH_X, 0x100);
        f.put16(A + act::STRETCH_Y, 0x100);
        f.put16(A + act::STUN_MAX, 100);
        f.put16(A + act::STUN, 100);
        f.put16(A + act::TICKS, 1);  // off the gauge's steps
        f.put32(A + act::PARAMS, PARAMS);
        f.put8(k0::STORY_PARTY + SLOT, 0x80);
        f.put8(k0::STORY_PAUSE, 0);
        f.put8(k0::STORY_EVENT, 0);
    }
    uint32_t run() {
        f.c.r[4] = A;
        return f.run(st041::F_06098140);
    }
    size_t count(uint32_t addr) const { return calls_to(f, addr).size(); }
    // The calls to the addresses of `of`, in order, as {address, return address}; each with R4 = A.
    std::vector<std::pair<uint32_t, uint32_t>> order(const std::vector<uint32_t> &of) const {
        std::vector<std::pair<uint32_t, uint32_t>> seen;
        for (const call_rec &c : f.calls)
            for (uint32_t a : of)
                if (c.addr == a) {
                    seen.push_back({c.addr, c.pr});
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << "R4 = the actor";
                    break;
                }
        return seen;
    }
    // Enters `entry` with the routine's frame pushed (its PR word 0xA5A50001) and its registers.
    void enter(uint32_t entry, uint32_t r11 = 1) {
        for (int k = 8; k >= 0; --k) f.push_arg(0xA5A50000u + k);
        sp = f.c.r[15];
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[12] = 0xFFFFFFFFu, f.c.r[11] = r11;
        f.c.r[9] = 32, f.c.r[8] = k0::STORY_EVENT;
        f.run_raw(entry);
    }
    // After enter(): the frame popped and the return through its PR word.
    void expect_returned() const {
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001") << "returns through the frame's PR";
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 36));
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A50008");
        EXPECT_EQ(gt_hex(f.c.r[8]), "A5A50002");
    }
    uint32_t sp = 0;
};

using calls = std::vector<std::pair<uint32_t, uint32_t>>;

TEST(St041Actor, PhasesStepReleaseAndReturn) {
    struct row {
        const char *name;
        uint16_t phase;
        uint8_t freeze;
        uint16_t after;
    };
    const row rows[] = {
        {"phase 0 while frozen: nothing set up", 0, 1, 0},
        {"phase 2 becomes 3, nothing else", 2, 0, 3},
        {"phase 4 only returns", 4, 0, 4},
        {"phase 0xFFFF only returns", 0xFFFF, 0, 0xFFFF},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(84, w.phase);
        r.f.put8(k0::STORY_PAUSE, w.freeze);
        r.f.put16(A + act::SUBSTEP, 77);
        r.run();
        EXPECT_EQ(r.f.get16(A + act::STATE), w.after);
        EXPECT_TRUE(r.f.calls.empty());
        r.f.expect_ram_only({{A + act::STATE, A + act::STATE + 2}});
    }
    // Phase 3 of the actor in slot 31: its three slot entries cleared, drawn with frame 0, freed.
    actor_rig r(84, 3);
    r.f.put8(A + act::SLOT, 31);
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
        r.f.fill(t, t + 128, 0xEE);
    r.f.put16(A + act::PATTERN, 0x1234);
    r.f.stub(k0::F_0600F0A8, [&](sh2_ctx &) { EXPECT_EQ(r.f.get16(A + act::PATTERN), 0u); });
    r.run();
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE}) {
        EXPECT_EQ(r.f.get32(t + 124), 0u) << gt_hex(t);
        EXPECT_EQ(r.f.get32(t + 120), 0xEEEEEEEEu) << "only the actor's slot";
    }
    ASSERT_EQ(r.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(k0::F_0600F0A8));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A + 16));
    const call_rec &free = r.f.calls[1];
    EXPECT_EQ(gt_hex(free.addr), gt_hex(k0::F_060093FA));
    EXPECT_EQ(gt_hex(free.r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(free.pr), gt_hex(SH2_SENTINEL_PR)) << "the free returns to the task pass";
    for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(free.r[n]), gt_hex(r.f.entry.r[n])) << "R" << n;
    // Set to 2 during a frame: the frame ends normally, the next only steps, the one after releases.
    actor_rig s;
    s.f.stub(game::F_0606D044, [&](sh2_ctx &) { s.f.put16(A + act::STATE, 2); });
    s.run();
    EXPECT_EQ(s.count(k0::F_0600F0A8), 1u) << "still drawn";
    s.f.calls.clear();
    s.run();
    EXPECT_EQ(s.f.get16(A + act::STATE), 3u);
    EXPECT_TRUE(s.f.calls.empty());
    s.run();
    EXPECT_EQ(s.count(k0::F_060093FA), 1u);
}

TEST(St041Actor, SetUpByKindAndSlot) {
    struct row {
        const char *name;
        uint8_t kind;
        int16_t d;         // the kind's set-up offset
        uint32_t routine;  // the set-up case's routine (0: none)
        uint8_t party;     // the slot's status byte
        uint32_t stats;    // the attributes routine
    };
    const row rows[] = {
        {"a GAME kind, a non-player", 3, 186, game::F_0607EEA4, 0x80, game::F_0606F474},
        {"another, a player", 4, 668, game::F_0608403C, 0x00, game::F_0606F0E8},
        {"an interpreted case", 5, 316, EMPTY, 0xFF, game::F_0606F474},
        {"the last case", 6, 758, EMPTY, 0x7F, game::F_0606F0E8},
        {"no set-up", 8, 878, 0, 0x80, game::F_0606F474},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, 0x80, game::F_0606F474},
        {"kind 85: only the end", 85, 186, 0, 0x7F, game::F_0606F0E8},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(w.kind, 0);
        r.f.allow_miss(EMPTY);
        if (w.routine && w.routine != EMPTY) r.f.stub(w.routine, [](sh2_ctx &c) { c.r[4] = 0; });
        if (w.kind < 85) r.f.put16(st041::SETUP_CASES + 2 * w.kind, (uint16_t)w.d);
        r.f.put8(k0::STORY_PARTY + SLOT, w.party);
        const uint32_t dir = game::RES_DIR + 16 * w.kind;
        r.f.put32(dir + 0, 0x00210000);
        r.f.put32(dir + 4, 0x00220000);
        r.f.put32(dir + 8, 0x00230000);
        r.f.put32(PARAMS + 60, 0x1234ABCD);
        r.f.put16(A + act::SUBSTEP, 77);
        r.f.put32(A + act::STATUS_OBJ, 9);
        r.f.put16(A + act::STRETCH_X, 0x80);
        r.f.put8(A + act::FRAME, 3);
        r.f.put16(A + act::PATTERN, 5);
        r.run();
        EXPECT_EQ(r.f.get16(A + act::STATE), 1u);
        EXPECT_EQ(r.f.get8(A + act::BIT), SLOT);
        EXPECT_EQ(r.f.get32(A + act::STATUS_OBJ), 0u);
        EXPECT_EQ(r.f.get16(A + act::STRETCH_X), 0x100u);
        EXPECT_EQ(r.f.get16(A + act::STRETCH_Y), 0x100u);
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 0u);
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
        EXPECT_EQ(r.f.get8(A + act::FRAME_LEN), 8u);
        EXPECT_EQ(r.f.get8(A + act::FRAME), 0u);
        EXPECT_EQ(r.f.get16(A + act::PATTERN), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::PATTERN_TABLE)), "00210000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::ANIM)), "00220000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::BOXES)), "00230000");
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0xABCDu);
        std::vector<uint32_t> want = {k0::F_06005C04};
        if (w.routine) want.push_back(w.routine);
        want.push_back(w.stats);
        std::vector<uint32_t> got;
        for (const call_rec &c : r.f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, want);
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A + 16)) << "the sprite record";
        for (const call_rec &c : r.f.calls)
            if (c.addr != k0::F_06005C04) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
            }
        if (w.routine) {
            EXPECT_EQ(gt_hex(r.f.calls[1].pr), gt_hex(st041::SETUP_BASE + w.d + 6));
        }
        EXPECT_EQ(r.count(game::F_0606D2BC), 0u) << "the set-up frame draws nothing";
    }
    // The stage's own set-ups: the parameter block and a scale of 1.0, read back by the common end.
    for (const auto &[d, block] : {std::pair{226, 0x0609358Cu}, std::pair{648, 0x06093F4Cu}}) {
        SCOPED_TRACE(d);
        actor_rig r(9, 0);
        r.f.put16(st041::SETUP_CASES + 18, (uint16_t)d);
        r.f.put16(A + act::SCALE, 0x180);
        r.f.put32(block + 60, 0x00005555);
        r.run();
        EXPECT_EQ(gt_hex(r.f.get32(A + act::PARAMS)), gt_hex(block));
        EXPECT_EQ(r.f.get16(A + act::SCALE), 0x100u);
        EXPECT_EQ(r.f.get16(A + act::RESPONSE), 0x5555u);
    }
    // An offset the routine does not know enters the image at the case base plus the offset.
    actor_rig u(9, 0);
    u.f.put16(st041::SETUP_CASES + 18, 190);
    u.f.allow_miss(st041::SETUP_BASE + 190);
    u.f.c.r[4] = A;
    u.f.run_raw(st041::F_06098140);
    ASSERT_EQ(u.f.misses.size(), 1u);
    EXPECT_EQ(gt_hex(u.f.misses[0]), gt_hex(st041::SETUP_BASE + 190));
}

TEST(St041Actor, DisplayScalesDivideTowardZero) {
    struct row {
        const char *name;
        int16_t stretch_x, stretch_y, scale;
        int16_t x, y;
    };
    const row rows[] = {
        {"1.5 of 1.0", 0x100, 0x100, 0x180, 0x180, 0x180},
        {"-129 x 257 / 256 is -129, not -130", -129, 0x200, 257, -129, 514},
        {"only the low 16 bits", 0x4000, 0x100, 0x800, 0, 0x800},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.put16(A + act::STRETCH_X, (uint16_t)w.stretch_x);
        r.f.put16(A + act::STRETCH_Y, (uint16_t)w.stretch_y);
        r.f.put16(A + act::SCALE, (uint16_t)w.scale);
        r.run();
        EXPECT_EQ((int16_t)r.f.get16(A + act::SCALE_X), w.x);
        EXPECT_EQ((int16_t)r.f.get16(A + act::SCALE_Y), w.y);
    }
}

TEST(St041Actor, GaugeRecoversOrFiresItsEffect) {
    struct row {
        const char *name;
        int16_t value, max;
        uint16_t counter;
        int16_t after;
        uint8_t look;  // effect request +52 (0: no effect)
        uint16_t word;
    };
    const row rows[] = {
        {"100 of 640 gains 11", 100, 640, 32, 111, 0, 0},
        {"at its maximum stays", 640, 640, 0, 640, 0, 0},
        {"a maximum of 63 gains one", 10, 63, 16, 11, 0, 0},
        {"a lowered maximum pulls the value down", 90, 50, 16, 50, 0, 0},
        {"a lowered maximum off the step of 16", 90, 50, 8, 90, 0, 0},
        {"-1: the first look", -1, 100, 48, -1, 68, 0x1840},
        {"-15", -15, 100, 0, -15, 68, 0x1840},
        {"-16: the second look", -16, 100, 1008, -16, 76, 0x1880},
        {"-16 off the step of 24", -16, 100, 40, -16, 0, 0},
        {"-47: the third look", -47, 100, 24, -47, 78, 0x1850},
        {"-48: the fourth look", -48, 100, 24, -48, 77, 0x1850},
        {"-64: the last look", -64, 100, 0, -64, 69, 0x1890},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.put16(A + act::STUN, (uint16_t)w.value);
        r.f.put16(A + act::STUN_MAX, (uint16_t)w.max);
        r.f.put16(A + act::TICKS, w.counter);
        r.f.put16(A + act::SUBSTEP, 100);  // no sub-step this frame
        r.f.put16(A + act::DEPTH_BIAS, 0x0123);
        r.f.put16(A + act::SCALE, 0x0C0);
        r.f.put8(A + act::FACING, 1);
        r.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xEE);
        r.run();
        EXPECT_EQ((int16_t)r.f.get16(A + act::STUN), w.after);
        const auto modulo = calls_to(r.f, k0::F_0601B7A4);
        ASSERT_EQ(modulo.size(), 1u);
        EXPECT_EQ(modulo[0].r[0], w.value < 0 ? 24u : 16u);
        EXPECT_EQ(modulo[0].r[1], w.counter);
        const auto spawned = calls_to(r.f, game::F_06077FFC);
        const auto sound = calls_to(r.f, k0::F_060082B4);
        if (!w.look) {
            EXPECT_TRUE(spawned.empty());
            EXPECT_TRUE(sound.empty());
            continue;
        }
        ASSERT_EQ(spawned.size(), 1u);
        ASSERT_EQ(sound.size(), 1u);
        EXPECT_EQ(sound[0].r[4], 41u);
        EXPECT_EQ(gt_hex(spawned[0].r[4]), gt_hex(game::SPAWN_REQUEST));
        const uint32_t q = game::SPAWN_REQUEST;
        EXPECT_EQ(r.f.get8(q + 52), w.look);
        EXPECT_EQ(r.f.get16(q + 50), w.word);
        EXPECT_EQ(r.f.get8(q + 54), 29u);
        EXPECT_EQ(r.f.get16(q + 42), 0x0C0u);
        EXPECT_EQ(r.f.get8(q + 55), 1u);
        EXPECT_EQ(r.f.get16(q + 48), 0u);
        EXPECT_EQ(r.f.get16(q + 46), 0x0123u);
        EXPECT_EQ(gt_hex(r.f.get32(q + 0)), gt_hex(A));
        EXPECT_EQ(r.f.get8(q + 44), 0xEEu) << "other fields as the last user left them";
    }
}

TEST(St041Actor, HitStopShakesThenClearsTheAmplitude) {
    struct row {
        const char *name;
        int16_t count;
        uint8_t amp;
        std::vector<int8_t> shakes;  // +188 per frame while counting
    };
    const row rows[] = {
        {"1 frame of amplitude 6 ends on the negative side", 1, 6, {-3}},
        {"amplitude 7", 2, 7, {4, -3}},
        {"amplitude 255 on an odd count is the byte 0x80", 2, 255, {-128, -127}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.put16(A + act::PAUSE, (uint16_t)w.count);
        r.f.put8(A + act::KNOCK_TIME, w.amp);
        int left = w.count;
        for (int8_t v : w.shakes) {
            --left;
            r.f.put8(A + act::NUDGE_X, 0x55);
            r.run();
            EXPECT_EQ((int8_t)r.f.get8(A + act::NUDGE_X), v);
            EXPECT_EQ((int16_t)r.f.get16(A + act::PAUSE), left);
            EXPECT_EQ(r.f.get8(A + act::KNOCK_TIME), w.amp);
            EXPECT_EQ(r.count(game::F_0606D66E), left ? 0u : 1u) << "no timers while it counts";
        }
        r.f.put8(A + act::NUDGE_X, 0x55);
        r.run();
        EXPECT_EQ(r.f.get8(A + act::KNOCK_TIME), 0u) << "the frame after clears the amplitude";
        EXPECT_EQ(r.f.get8(A + act::NUDGE_X), 0x55u) << "and leaves the offset";
    }
    // A negative timer clears the amplitude, yet the sub-steps stay frozen.
    actor_rig n;
    n.f.put16(A + act::PAUSE, 0xFFFE);
    n.f.put8(A + act::KNOCK_TIME, 9);
    n.run();
    EXPECT_EQ(n.f.get8(A + act::KNOCK_TIME), 0u);
    EXPECT_EQ(n.f.get16(A + act::PAUSE), 0xFFFEu);
    EXPECT_EQ(n.count(game::F_0606D66E), 0u);
    EXPECT_EQ(n.count(game::F_0606943C), 0u);
    EXPECT_EQ(n.count(game::F_0606D6DE), 1u);
}

TEST(St041Actor, PadReadOnlyOutsideScenesWithAPad) {
    struct row {
        const char *name;
        uint8_t pad, event;
        bool read;
    };
    const row rows[] = {{"a pad", 0, 0, true},
                        {"no pad", 0xFF, 0, false},
                        {"a scripted scene", 1, 2, false},
                        {"a scene byte 0x80", 1, 0x80, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.put8(A + act::PAD, w.pad);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put16(A + act::INPUT_DELAY, 9);
        r.run();
        const auto reads = calls_to(r.f, game::F_0606CEA6);
        ASSERT_EQ(reads.size(), w.read ? 1u : 0u);
        if (w.read) {
            EXPECT_EQ(gt_hex(reads[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.f.get16(A + act::INPUT_DELAY), w.read ? 9u : 0u);
        EXPECT_EQ(r.count(game::F_0606D044), 1u) << "the bounds every running frame";
    }
}

TEST(St041Actor, FrozenFrameOnlyScalesAndDisplays) {
    actor_rig r;
    r.f.put8(k0::STORY_PAUSE, 1);
    r.f.put16(A + act::SCALE, 0x80);
    r.f.put16(A + act::STRETCH_Y, 0x300);
    r.f.put16(A + act::PAUSE, 3);
    r.f.put8(A + act::KNOCK_TIME, 6);
    r.f.put8(A + act::PAD, 0);
    r.f.put16(A + act::INPUT_DELAY, 4);
    r.f.put16(A + act::STUN, 0);
    r.f.put16(A + act::TICKS, 0);
    r.f.put8(A + act::FRAME_FLIP, 1);
    r.run();
    EXPECT_EQ(r.f.get16(A + act::SCALE_X), 0x80u);
    EXPECT_EQ(r.f.get16(A + act::SCALE_Y), 0x180u);
    EXPECT_EQ(r.f.get16(A + act::PAUSE), 3u);
    EXPECT_EQ(r.f.get8(A + act::KNOCK_TIME), 6u);
    EXPECT_EQ(r.f.get16(A + act::INPUT_DELAY), 4u);
    EXPECT_EQ(r.f.get16(A + act::STUN), 0u);
    EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 0u);
    EXPECT_EQ(r.f.get16(A + act::TICKS), 0u);
    EXPECT_EQ(r.f.get16(A + act::FLIP), 0x10u) << "the flip bits still set";
    for (uint32_t a :
         {game::F_0606D044, game::F_0606CEA6, game::F_0606D66E, game::F_0606D782, k0::F_0601B7A4})
        EXPECT_EQ(r.count(a), 0u) << gt_hex(a);
    EXPECT_EQ(r.count(game::F_0606D2BC), 1u);
    EXPECT_EQ(r.count(k0::F_0600F0A8), 1u);
    const auto divides = calls_to(r.f, k0::F_0601B6A0);
    ASSERT_EQ(divides.size(), 2u);
    EXPECT_EQ(divides[1].r[1], 0x300u * 0x80u);
    EXPECT_EQ(divides[1].r[0], 256u);
}

TEST(St041Actor, KindTables) {
    struct row {
        const char *name;
        uint8_t kind;
        int16_t pre, step;
        calls routines;  // {routine, return point} in call order, per frame with one sub-step
    };
    // clang-format off
    const row rows[] = {
        {"kind 84: no input step, the common motion", 84, 0, 0, {{game::F_0606943C, S + 1322}}},
        {"kind 200 as well", 200, 0, 0, {{game::F_0606943C, S + 1322}}},
        {"row 0, GAME's", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                        {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"row 4, the stage's", 3, 236, 248, {{st041::F_06099F1A, P + 242}, {st041::F_060999DE, P + 248},
                                             {st041::F_06099DF0, S + 254}, {st041::F_06099EBC, S + 260}}},
        {"row 37, the stage's", 5, 866, 896, {{st041::F_0609B6B8, P + 872}, {st041::F_0609B010, P + 878},
                                              {st041::F_0609B5EC, S + 902}, {st041::F_0609B65A, S + 908}}},
        {"row 39, the last named", 6, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                                 {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"input 1026 runs none, its motion still", 7, 1026, 184, {{game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"interpreted twice and twice", 8, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200}, {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted once and once", 9, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"once, 268 and 1040", 10, 268, 1040, {{EMPTY, P + 274}, {EMPTY, S + 1046}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(w.kind);
        r.f.allow_miss(EMPTY);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            if (a != EMPTY && a != game::F_0606943C) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        if (w.kind < 84) {
            r.f.put16(st041::PRE_CASES + 2 * w.kind, (uint16_t)w.pre);
            r.f.put16(st041::STEP_CASES + 2 * w.kind, (uint16_t)w.step);
        }
        r.run();
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.count(game::F_0606D66E), 1u) << "the sub-step loop still runs";
    }
    // Offsets the routine does not know enter the image at the block base plus the offset.
    for (const auto &[table, base] : {std::pair{st041::PRE_CASES, P}, std::pair{st041::STEP_CASES, S}}) {
        SCOPED_TRACE(gt_hex(table));
        actor_rig u(12);
        u.f.put16(st041::PRE_CASES + 24, 1026);
        u.f.put16(st041::STEP_CASES + 24, 1316);
        u.f.put16(table + 24, 174);
        u.f.allow_miss(base + 174);
        u.f.c.r[4] = A;
        u.f.run_raw(st041::F_06098140);
        ASSERT_EQ(u.f.misses.size(), 1u);
        EXPECT_EQ(gt_hex(u.f.misses[0]), gt_hex(base + 174));
    }
}

TEST(St041Actor, SubStepsPerFrameByTheCounter) {
    struct row {
        const char *name;
        uint8_t event, speed;
        int16_t acc;                 // +184 at the start of the first frame
        std::vector<size_t> steps;   // sub-steps per frame
        std::vector<int16_t> after;  // +184 after each frame
    };
    const row rows[] = {
        {"a scripted scene: one a frame whatever the speed", 1, 200, 0, {1, 1}, {0, 0}},
        {"speed 4 and 5: one a frame", 0, 5, 0, {1, 1}, {0, 0}},
        {"a counter at the threshold: a frame without a sub-step", 0, 4, 32, {0, 1}, {0, 0}},
        {"speed 0: 15 in 16 frames",
         0,
         0,
         0,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
         {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 0}},
        {"speed 68: two a frame", 0, 68, 0, {2}, {0}},
        {"speed 255: five, 3 carried", 0, 255, 0, {5}, {3}},
        {"a counter far below zero catches up", 0, 0, -40, {3}, {26}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put8(A + act::SPEED, w.speed);
        r.f.put16(A + act::SUBSTEP, (uint16_t)w.acc);
        for (size_t k = 0; k < w.steps.size(); ++k) {
            SCOPED_TRACE(k);
            r.f.calls.clear();
            r.run();
            EXPECT_EQ(r.count(game::F_0606D66E), w.steps[k]);
            EXPECT_EQ(r.count(game::F_0606D6DE), w.steps[k]);
            EXPECT_EQ((int16_t)r.f.get16(A + act::SUBSTEP), w.after[k]);
            EXPECT_EQ(r.count(game::F_0606D782), 1u) << "boxes every frame";
        }
    }
    // The step counter runs modulo 1024.
    actor_rig u;
    u.f.put8(A + act::SPEED, 255);
    u.f.put16(A + act::TICKS, 1022);
    u.run();
    EXPECT_EQ(u.f.get16(A + act::TICKS), 3u);
    // The calls of a sub-step and of the exit.
    actor_rig s;
    s.run();
    EXPECT_EQ(gt_hex(calls_to(s.f, game::F_0606D66E).at(0).r[4]), gt_hex(A + 76));
    EXPECT_EQ(gt_hex(calls_to(s.f, game::F_0606CF74).at(0).r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(calls_to(s.f, game::F_0606D6DE).at(0).r[4]), gt_hex(A + 76));
    const call_rec boxes = calls_to(s.f, game::F_0606D782).at(0);
    EXPECT_EQ(gt_hex(boxes.r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(boxes.r[5]), gt_hex(A + 120));
    EXPECT_EQ(gt_hex(boxes.r[6]), gt_hex(A + 76));
    EXPECT_EQ(gt_hex(boxes.r[7]), gt_hex(A + 100));
    EXPECT_EQ(gt_hex(boxes.pr), "0609933C");
}

TEST(St041Actor, ASubStepAnimatesMovesAndMarks) {
    struct row {
        const char *name;
        uint16_t freeze;  // the hit-stop timer before the frame's own step
        uint8_t facing;
        uint16_t tick;   // frame timer after the load
        uint16_t delay;  // input-buffer timer
        int8_t hit;      // the loaded frame's flag
        int32_t dx, dy;  // moved
        bool marked;
        uint8_t checks;  // seen by the kind's motion step
    };
    const row rows[] = {
        {"first tick", 0, 0, 0, 0, 0x10, 3 << 16, -2 << 16, true, 0x25},
        {"facing 1 mirrors X, not the height", 0, 1, 0, 0, 0x10, -3 << 16, -2 << 16, true, 0x25},
        {"facing 0x81 mirrors too", 0, 0x81, 0, 0, 0x10, -3 << 16, -2 << 16, true, 0x25},
        {"facing 2 does not", 0, 2, 0, 0, 0x10, 3 << 16, -2 << 16, true, 0x25},
        {"inside a frame", 0, 0, 2, 0, 0x10, 0, 0, false, 0x25},
        {"the frame asks for no mark", 0, 0, 0, 0, 0, 3 << 16, -2 << 16, false, 0x25},
        {"input held back: no frame flags merged", 0, 0, 0, 1, 0x10, 3 << 16, -2 << 16, true, 0x04},
        {"hit-stop", 5, 0, 0, 0, 0x10, 0, 0, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        const bool frozen = w.freeze > 1;
        r.f.put16(A + act::PAUSE, w.freeze);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::INPUT_DELAY, w.delay);
        r.f.put8(A + act::PAD, 0);
        r.f.put32(A + act::X, 0x00500000);
        r.f.put32(A + act::HEIGHT, 0x00100000);
        r.f.put8(A + act::REACTION, 9);
        r.f.put8(A + act::FRAME_CHECK, 0x21);
        r.f.put8(A + act::CHECKS, 0x04);
        r.f.put16(A + act::TICKS, 7);
        r.f.stub(game::F_0606D6DE, [&](sh2_ctx &) {
            r.f.put8(A + act::FRAME_DX, 3);
            r.f.put8(A + act::FRAME_DY, 0xFE);
            r.f.put16(A + act::FRAME_X, 10);
            r.f.put16(A + act::FRAME_TIMER, w.tick);
            r.f.put8(A + act::FRAME_HIT, (uint8_t)w.hit);
        });
        uint8_t seen = 0;
        r.f.stub(game::F_0606943C, [&](sh2_ctx &) { seen = r.f.get8(A + act::CHECKS); });
        r.run();
        EXPECT_EQ(r.count(game::F_0606943C), frozen ? 0u : 1u);
        EXPECT_EQ(r.count(game::F_0606CF74), frozen ? 0u : 1u);
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame is loaded";
        if (!frozen) {
            EXPECT_EQ(seen, w.checks);
        }
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(0x00500000 + w.dx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(0x00100000 + w.dy));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), w.marked ? "FFFFFFFF" : "00000000");
        EXPECT_EQ((int16_t)r.f.get16(A + act::FRAME_X), (w.facing & 1) ? -10 : 10);
        EXPECT_EQ((int8_t)r.f.get8(A + act::FRAME_DX), (w.facing & 1) ? -3 : 3);
        EXPECT_EQ((int8_t)r.f.get8(A + act::FRAME_DY), -2) << "the height displacement is never mirrored";
        EXPECT_EQ(r.f.get8(A + act::REACTION), 0u);
        EXPECT_EQ(r.f.get16(A + act::TICKS), 8u);
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 2u);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), frozen ? 0x04u : 0u) << "kept while the hit-stop runs";
    }
}

TEST(St041Actor, DisplayedOnlyInsideTheBounds) {
    struct row {
        const char *name;
        int32_t wide;
        int16_t x, y;
        bool drawn;
    };
    const row rows[] = {
        {"inside", 0, 100, 100, true},
        {"X -64 is out", 0, -64, 100, false},
        {"X -63", 0, -63, 100, true},
        {"X 384 is out", 0, 384, 100, false},
        {"X 383", 0, 383, 100, true},
        {"Y -64 is out", 0, 100, -64, false},
        {"Y -63", 0, 100, -63, true},
        {"Y 479", 0, 100, 479, true},
        {"Y 480 is out", 0, 100, 480, false},
        {"wide: X -117 is out", 53, -117, 100, false},
        {"wide: X 436", 53, 436, 100, true},
        {"wide: X 437 is out", 53, 437, 100, false},
        {"wide: Y -116", 53, 100, -116, true},
        {"wide: Y -117 is out", 53, 100, -117, false},
        {"wide: Y 480 is still out", 53, 100, 480, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        sh2_wide_x = w.wide;
        r.f.stub(game::F_0606D2BC, [&](sh2_ctx &c) {
            EXPECT_EQ(r.f.get16(A + act::PATTERN), 0x42u) << "the sprite frame before the placement";
            r.f.put16(c.r[4] + 12, (uint16_t)w.x);
            r.f.put16(c.r[4] + 14, (uint16_t)w.y);
        });
        r.f.put8(A + act::FRAME_FLIP, 3);
        r.f.put8(A + act::FACING, 1);
        r.f.put8(A + act::BOX_PAT, 0x42);
        r.f.put16(A + act::COLOUR, 0x0321);
        r.run();
        sh2_wide_x = 0;
        const auto place = calls_to(r.f, game::F_0606D2BC);
        ASSERT_EQ(place.size(), 1u);
        EXPECT_EQ(gt_hex(place[0].r[4]), gt_hex(A + 16));
        EXPECT_EQ(gt_hex(place[0].r[5]), gt_hex(A + 120));
        EXPECT_EQ(gt_hex(place[0].r[6]), gt_hex(A + 76));
        EXPECT_EQ(r.f.get16(A + act::FLIP), 0x20u) << "(facing ^ frame bits) << 4";
        EXPECT_EQ(r.f.get16(A + act::DRAW_WORD), 0x321u);
        const auto draws = calls_to(r.f, k0::F_0600F0A8);
        ASSERT_EQ(draws.size(), w.drawn ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "the boxes whether drawn or not";
        if (w.drawn) {
            EXPECT_EQ(gt_hex(draws[0].r[4]), gt_hex(A + 16));
            EXPECT_EQ(gt_hex(draws[0].pr), gt_hex(SH2_SENTINEL_PR)) << "the drawer returns to the caller";
            for (int n = 8; n <= 15; ++n)
                EXPECT_EQ(gt_hex(draws[0].r[n]), gt_hex(r.f.entry.r[n])) << "R" << n;
        }
    }
}

// Entries inside the routine, entered with its frame and registers: each runs the rest of its piece,
// then the rest of the frame, and returns through the frame.
TEST(St041Actor, EntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2;
        calls routines;  // besides the sub-step loop's own
        bool input;      // an input block: the sub-step loop runs after it
    };
    const uint32_t R = game::F_06085592;
    // clang-format off
    const row rows[] = {
        {"input block 252's second call", 0x060988FC, 0, {{EMPTY, P + 264}}, true},
        {"input block 352 from its start", 0x0609895A, 0, {{EMPTY, P + 358}, {EMPTY, P + 364}}, true},
        {"the motion dispatch's end", 0x06098E5E, 0, {}, false},
        {"its copy", 0x06099126, 0, {}, false},
        {"its other copy", 0x06099190, 0, {}, false},
        {"a branch to the end", 0x06098FA8, 0, {}, false},
        {"its copy", 0x06099018, 0, {}, false},
        {"motion block 280", 0x06098E92, 0, {{EMPTY, S + 286}, {EMPTY, S + 292}}, false},
        {"motion block 408", 0x06098F14, 0, {{game::F_0608911C, S + 414}, {game::F_06089186, S + 420}}, false},
        {"motion block 608's second call", 0x06098FE0, 0, {{EMPTY, S + 620}}, false},
        {"a call through R2", 0x06099074, R, {{R, 0x06099078}}, false},
        {"motion block 816", 0x060990AA, 0, {{EMPTY, S + 822}, {EMPTY, S + 828}}, false},
        {"motion block 880", 0x060990EC, 0, {{EMPTY, S + 886}, {EMPTY, S + 892}}, false},
        {"motion block 1050", 0x06099194, 0, {{EMPTY, S + 1056}}, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.allow_miss(EMPTY);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            if (a != EMPTY) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        r.f.put8(A + act::CHECKS, 0x33);
        r.f.put16(A + act::SUBSTEP, w.input ? 0 : 100);
        r.f.c.r[2] = w.r2;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the end clears the flags";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The other pieces entered on their own.
TEST(St041Actor, PiecesEnteredOnTheirOwn) {
    // 0609820C: the directory entry from R4 + 4 x R3, the box data at R14 + R0.
    actor_rig g(84, 0);
    g.f.put16(st041::SETUP_CASES + 2 * 84, 878);
    g.f.put32(game::RES_DIR + 16 * 7 + 0, 0x11);
    g.f.put32(game::RES_DIR + 16 * 7 + 4, 0x22);
    g.f.put32(game::RES_DIR + 16 * 7 + 8, 0x33);
    g.f.c.r[4] = game::RES_DIR, g.f.c.r[3] = 4 * 7, g.f.c.r[0] = act::BOXES;
    g.enter(0x0609820C);
    g.expect_returned();
    EXPECT_EQ(g.f.get32(A + act::PATTERN_TABLE), 0x11u);
    EXPECT_EQ(g.f.get32(A + act::ANIM), 0x22u);
    EXPECT_EQ(g.f.get32(A + act::BOXES), 0x33u);
    EXPECT_EQ(g.f.get16(A + act::STATE), 1u);
    // 06098524: the interpreted routine, then the common end.
    actor_rig t(84, 0);
    t.f.allow_miss(EMPTY);
    t.enter(0x06098524);
    t.expect_returned();
    ASSERT_EQ(calls_to(t.f, EMPTY).size(), 1u);
    EXPECT_EQ(gt_hex(calls_to(t.f, EMPTY)[0].r[4]), gt_hex(A));
    EXPECT_EQ(t.count(game::F_0606F474), 1u);
    EXPECT_EQ(t.f.get16(A + act::STATE), 1u);
    // 060985E4: the height scale from R14 + R0 with the freeze byte at R4.
    actor_rig y;
    y.f.put16(A + act::SCALE, 0x200);
    y.f.put16(A + act::STRETCH_X, 0x40);
    y.f.put8(k0::STORY_PAUSE, 1);
    y.f.c.r[0] = act::STRETCH_X, y.f.c.r[4] = k0::STORY_PAUSE;
    y.enter(0x060985E4, 256);
    y.expect_returned();
    EXPECT_EQ(y.f.get16(A + act::SCALE_Y), 0x80u);
    EXPECT_EQ(y.count(game::F_0606D782), 0u) << "frozen: straight to the placement";
    EXPECT_EQ(y.count(game::F_0606D2BC), 1u);
    // 0609864E: R2 stored as the gauge, then the rest of the frame.
    actor_rig s;
    s.f.c.r[0] = act::STUN_MAX, s.f.c.r[2] = 0x1234;
    s.enter(0x0609864E);
    s.expect_returned();
    EXPECT_EQ(s.f.get16(A + act::STUN), 0x1234u);
    EXPECT_EQ(s.count(game::F_0606D044), 1u);
    // 060992EC: the displacement on the first tick, the reaction cleared, the counter.
    actor_rig d;
    d.f.put8(A + act::FRAME_DX, 2);
    d.f.put8(A + act::FRAME_DY, 1);
    d.f.put8(A + act::REACTION, 5);
    d.f.put16(A + act::TICKS, 1023);
    d.f.put16(A + act::SUBSTEP, 100);
    d.enter(0x060992EC);
    d.expect_returned();
    EXPECT_EQ(gt_hex(d.f.get32(A + act::X)), "00020000");
    EXPECT_EQ(gt_hex(d.f.get32(A + act::HEIGHT)), "00010000");
    EXPECT_EQ(d.f.get8(A + act::REACTION), 0u);
    EXPECT_EQ(d.f.get16(A + act::TICKS), 0u) << "1023 wraps to 0";
    EXPECT_EQ(d.f.get16(A + act::SUBSTEP), 70u);
    // 06099336: the boxes through R3, R5 + 120.
    actor_rig b;
    b.f.c.r[3] = game::F_0606D782, b.f.c.r[5] = A, b.f.c.r[6] = 0x111, b.f.c.r[7] = 0x222;
    b.enter(0x06099336);
    b.expect_returned();
    const call_rec boxes = calls_to(b.f, game::F_0606D782).at(0);
    EXPECT_EQ(gt_hex(boxes.r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(boxes.r[5]), gt_hex(A + 120));
    EXPECT_EQ(boxes.r[6], 0x111u);
    EXPECT_EQ(boxes.r[7], 0x222u);
    EXPECT_EQ(b.count(k0::F_0600F0A8), 1u);
    // 06099380: the vertical test against R3.
    for (const auto &[bound, drawn] : {std::pair{-64, true}, std::pair{10, false}}) {
        SCOPED_TRACE(bound);
        actor_rig v;
        v.f.put16(A + act::SCREEN_Y, 10);
        v.f.c.r[3] = (uint32_t)bound;
        v.enter(0x06099380);
        EXPECT_EQ(v.count(k0::F_0600F0A8), drawn ? 1u : 0u);
        if (!drawn) v.expect_returned();
    }
    // The phase step, the release past the slot tables, and the plain exit.
    actor_rig p(84, 2);
    p.enter(0x060993A8);
    p.expect_returned();
    EXPECT_EQ(p.f.get16(A + act::STATE), 3u);
    EXPECT_TRUE(p.f.calls.empty());
    actor_rig q;
    q.f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0xEE);
    q.f.put16(A + act::PATTERN, 9);
    q.f.c.r[0] = 0;
    q.enter(0x060993F0);
    EXPECT_EQ(q.f.get16(A + act::PATTERN), 0u);
    EXPECT_EQ(gt_hex(q.f.get32(k0::STORY_ACTORS + 4 * SLOT)), "EEEEEEEE") << "past the slot tables";
    ASSERT_EQ(q.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(q.f.calls[1].addr), gt_hex(k0::F_060093FA));
    EXPECT_EQ(gt_hex(q.f.calls[1].pr), "A5A50001") << "the free returns through the frame's PR";
    EXPECT_EQ(gt_hex(q.f.calls[1].r[15]), gt_hex(q.sp + 36));
    actor_rig x;
    x.enter(0x06099412);
    x.expect_returned();
    EXPECT_TRUE(x.f.calls.empty());
}

// The cases the stage actor routines share (stage/actor_cases.h), with this module's addresses.
const stage_actor ST041 = {
    .m = &st041_module,
    .runtime = st041_runtime,
    .entry = st041::F_06098140,
    .empty = EMPTY,
    .setup_cases = st041::SETUP_CASES,
    .pre_cases = st041::PRE_CASES,
    .step_cases = st041::STEP_CASES,
    .setup_base = 0x06098230,
    .pre_base = 0x060987FC,
    .step_base = 0x06098D7C,
    .scale_case = 226,
    .scale_routine = st041::F_06099648,
    .ret_object = 0x060981E0,
    .ret_release_draw = 0x060993FA,
    .ret_mod16 = 0x06098612,
    .ret_mod24 = 0x06098664,
    .ret_sound = 0x0609866E,
    .ret_spawn = 0x0609871A,
    .ret_pad = 0x060987A2,
    .ret_divide_x = 0x060985DA,
    .ret_divide_y = 0x060985F0,
    .ret_timers = 0x06098D3A,
    .ret_checks = 0x06098D40,
    .ret_load = 0x060992B2,
    .ret_boxes = 0x0609933C,
    .ret_place = 0x06099366,
};

TEST(St041Actor, SharedPhasesStepReleaseAndReturn) {
    stage_actor_cases::phases_step_release_and_return(ST041);
}
TEST(St041Actor, SharedThirdPointPairRecoversOrFiresItsEffect) {
    stage_actor_cases::third_point_pair_recovers_or_fires_its_effect(ST041);
}
TEST(St041Actor, SharedFreezeCountdownShakesThenClearsTheAmplitude) {
    stage_actor_cases::freeze_countdown_shakes_then_clears_the_amplitude(ST041);
}
TEST(St041Actor, SharedPadReadOnlyOutsideEventsWithAPad) {
    stage_actor_cases::pad_read_only_outside_events_with_a_pad(ST041);
}
TEST(St041Actor, SharedFrozenFrameOnlyScalesAndDisplays) {
    stage_actor_cases::frozen_frame_only_scales_and_displays(ST041);
}
TEST(St041Actor, SharedCallsTakeTheActorOrItsBlocks) {
    stage_actor_cases::calls_take_the_actor_or_its_blocks(ST041);
}
TEST(St041Actor, SharedSubStepsPerFrameByTheAccumulator) {
    stage_actor_cases::sub_steps_per_frame_by_the_accumulator(ST041);
}
TEST(St041Actor, SharedASubStepAnimatesMovesAndMarks) {
    stage_actor_cases::a_sub_step_animates_moves_and_marks(ST041);
}
TEST(St041Actor, SharedDisplayedOnlyInsideTheBounds) {
    stage_actor_cases::displayed_only_inside_the_bounds(ST041);
}

}  // namespace
