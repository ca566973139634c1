// The stage's actor routine: the phases, the set-up by kind, the running frame's upkeep (the third
// point pair and its effect, the freeze countdown's shake, the pad, the frozen frame), the three kind
// tables, the sub-step loop, the display bounds, the release and the entries inside the routine.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

constexpr uint32_t A = 0x060C1000u;  // the actor record
constexpr uint32_t PARAMS = 0x060C2000u;
constexpr uint32_t SLOT = 5;
constexpr uint32_t EMPTY = st052::EMPTY_STEP;
constexpr uint32_t S_BASE = st052::STEP_BASE;

struct actor_rig {
    guest_fixture f{&st052_module};
    actor_rig(uint8_t kind = 84, uint16_t phase = 1) {
        st052_runtime(f);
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
        f.put16(A + act::TICKS, 1);  // off the point pair's steps
        f.put32(A + act::PARAMS, PARAMS);
        f.put8(k0::STORY_PARTY + SLOT, 0x80);
        f.put8(k0::STORY_PAUSE, 0);
        f.put8(k0::STORY_EVENT, 0);
    }
    uint32_t run() {
        f.c.r[4] = A;
        return f.run(st052::F_06098228);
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
    void enter(uint32_t entry) {
        for (int k = 8; k >= 0; --k) f.push_arg(0xA5A50000u + k);
        sp = f.c.r[15];
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[12] = 0xFFFFFFFFu, f.c.r[11] = 1;
        f.c.r[10] = 0, f.c.r[9] = 32, f.c.r[8] = k0::STORY_EVENT;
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

TEST(St052Actor, PhasesStepReleaseAndReturn) {
    struct row {
        const char *name;
        uint16_t phase;
        uint8_t freeze;
        uint16_t after;
        size_t n_calls;
    };
    const row rows[] = {
        {"phase 0 while frozen: nothing set up", 0, 1, 0, 0},
        {"phase 2 becomes 3, nothing else", 2, 0, 3, 0},
        {"phase 7 only returns", 7, 0, 7, 0},
        {"phase 0x8001 only returns", 0x8001, 0, 0x8001, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(84, w.phase);
        r.f.put8(k0::STORY_PAUSE, w.freeze);
        r.f.put16(A + act::SUBSTEP, 77);
        r.run();
        EXPECT_EQ(r.f.get16(A + act::STATE), w.after);
        EXPECT_EQ(r.f.calls.size(), w.n_calls);
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 77u);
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
    EXPECT_EQ(gt_hex(r.f.calls[0].pr), "060994E2");
    const call_rec &free = r.f.calls[1];
    EXPECT_EQ(gt_hex(free.addr), gt_hex(k0::F_060093FA));
    EXPECT_EQ(gt_hex(free.r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(free.pr), gt_hex(SH2_SENTINEL_PR)) << "the free returns to the task pass";
    for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(free.r[n]), gt_hex(r.f.entry.r[n])) << "R" << n;
}

TEST(St052Actor, SetUpByKindAndSlot) {
    struct row {
        const char *name;
        uint8_t kind;
        int16_t d;         // the kind's set-up offset
        uint32_t routine;  // the set-up case's routine (0: none)
        uint32_t ret;      // its return point
        uint8_t party;     // the slot's status byte
        uint32_t stats;    // the attributes routine and its return point
        uint32_t stats_ret;
    };
    const row rows[] = {
        {"a GAME kind", 3, 186, game::F_0607EEA4, 0x060983D8, 0x80, game::F_0606F474, 0x060986A4},
        {"a kind of the stage", 4, 366, st052::F_0609B7D8, 0x0609848C, 0x03, game::F_0606F0E8, 0x060986AE},
        {"a kind of the second half", 5, 648, st052::F_0609D67C, 0x060985A6, 0xFF, game::F_0606F474,
         0x060986A4},
        {"the case whose call returns to 06098524", 6, 518, EMPTY, 0x06098524, 0x00, game::F_0606F0E8,
         0x060986AE},
        {"the case that runs into the join", 7, 872, EMPTY, 0x06098686, 0x80, game::F_0606F474, 0x060986A4},
        {"displacement 716 enters 060985E4", 9, 716, EMPTY, 0x060985EC, 0x00, game::F_0606F0E8, 0x060986AE},
        {"no set-up", 8, 878, 0, 0, 0x80, game::F_0606F474, 0x060986A4},
        {"kind 84 is still in the table", 84, 186, game::F_0607EEA4, 0x060983D8, 0x80, game::F_0606F474,
         0x060986A4},
        {"kind 200: only the end", 200, 186, 0, 0, 0x7F, game::F_0606F0E8, 0x060986AE},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r(w.kind, 0);
        r.f.allow_miss(EMPTY);
        if (w.routine && w.routine != EMPTY) r.f.stub(w.routine, [](sh2_ctx &c) { c.r[4] = 0; });
        if (w.kind < 85) r.f.put16(st052::SETUP_CASES + 2 * w.kind, (uint16_t)w.d);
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
        calls want = {{k0::F_06005C04, 0x06098294}};
        if (w.routine) want.push_back({w.routine, w.ret});
        want.push_back({w.stats, w.stats_ret});
        calls got;
        for (const call_rec &c : r.f.calls) got.push_back({c.addr, c.pr});
        EXPECT_EQ(got, want);
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A + 16)) << "the display object";
        EXPECT_EQ(r.count(game::F_0606D2BC), 0u) << "the set-up frame draws nothing";
    }
    // The kind routine's scale shows in the first running frame's display scales.
    actor_rig s(4, 0);
    s.f.put16(st052::SETUP_CASES + 8, 366);
    s.f.put16(st052::PRE_CASES + 8, 1026);
    s.f.put16(st052::STEP_CASES + 8, 1316);
    s.f.stub(st052::F_0609B7D8, [&](sh2_ctx &c) { s.f.put16(c.r[4] + act::SCALE, 0x180); });
    s.run();
    s.run();
    EXPECT_EQ(s.f.get16(A + act::SCALE_X), 0x180u);
    EXPECT_EQ(s.f.get16(A + act::SCALE_Y), 0x180u);
    // An offset the routine does not know enters the image at the case base plus the offset.
    actor_rig u(9, 0);
    u.f.put16(st052::SETUP_CASES + 18, 190);
    u.f.allow_miss(0x06098318 + 190);
    u.f.c.r[4] = A;
    u.f.run_raw(st052::F_06098228);
    ASSERT_EQ(u.f.misses.size(), 1u);
    EXPECT_EQ(gt_hex(u.f.misses[0]), gt_hex(0x06098318 + 190));
}

TEST(St052Actor, ThirdPointPairRecoversOrFiresItsEffect) {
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
        {"639 of 640 is capped", 639, 640, 48, 640, 0, 0},
        {"0 of 0 gains one, capped back", 0, 0, 0, 0, 0, 0},
        {"off the step of 16", 10, 640, 40, 10, 0, 0},
        {"the sum wraps to a negative value, not capped", 32760, 32767, 16, -32264, 0, 0},
        {"-1: the first look", -1, 100, 48, -1, 68, 0x1840},
        {"-15", -15, 100, 0, -15, 68, 0x1840},
        {"-16: the second look", -16, 100, 48, -16, 76, 0x1880},
        {"-16 off the step of 24", -16, 100, 40, -16, 0, 0},
        {"-32: the third look", -32, 100, 24, -32, 78, 0x1850},
        {"-48: the fourth look", -48, 100, 24, -48, 77, 0x1850},
        {"-64: the last look", -64, 100, 0, -64, 69, 0x1890},
        {"-100", -100, 100, 72, -100, 69, 0x1890},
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
        EXPECT_EQ(gt_hex(modulo[0].pr), w.value < 0 ? "0609876C" : "06098700");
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
        EXPECT_EQ(gt_hex(sound[0].pr), "06098776");
        EXPECT_EQ(gt_hex(spawned[0].r[4]), gt_hex(game::SPAWN_REQUEST));
        EXPECT_EQ(gt_hex(spawned[0].pr), "06098822");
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

TEST(St052Actor, FreezeCountdownShakesThenClearsTheAmplitude) {
    struct row {
        const char *name;
        int16_t count;
        uint8_t amp;
        std::vector<int8_t> shakes;  // +188 per frame while counting
    };
    const row rows[] = {
        {"5 frames of amplitude 10", 5, 10, {-5, 5, -5, 5, -5}},
        {"amplitude 7", 2, 7, {4, -3}},
        {"amplitude 255 is unsigned", 1, 255, {-127}},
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
    // A negative countdown also clears the amplitude and stays.
    actor_rig n;
    n.f.put16(A + act::PAUSE, 0xFFFE);
    n.f.put8(A + act::KNOCK_TIME, 9);
    n.run();
    EXPECT_EQ(n.f.get8(A + act::KNOCK_TIME), 0u);
    EXPECT_EQ(n.f.get16(A + act::PAUSE), 0xFFFEu);
}

TEST(St052Actor, PadReadOnlyOutsideEventsWithAPad) {
    struct row {
        const char *name;
        uint8_t pad, event;
        bool read;
    };
    const row rows[] = {{"a pad", 0, 0, true},
                        {"no pad", 0xFF, 0, false},
                        {"an event phase", 1, 2, false},
                        {"a negative event phase", 1, 0x80, false}};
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
            EXPECT_EQ(gt_hex(reads[0].pr), "060988AA");
        }
        EXPECT_EQ(r.f.get16(A + act::INPUT_DELAY), w.read ? 9u : 0u);
        EXPECT_EQ(r.count(game::F_0606D044), 1u) << "the bounds every running frame";
    }
}

TEST(St052Actor, FrozenFrameOnlyScalesAndDisplays) {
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
    const auto place = calls_to(r.f, game::F_0606D2BC);
    ASSERT_EQ(place.size(), 1u);
    EXPECT_EQ(gt_hex(place[0].r[5]), gt_hex(A + 120)) << "the position block";
    EXPECT_EQ(gt_hex(place[0].r[6]), gt_hex(A + 76)) << "the animation block";
    EXPECT_EQ(r.count(k0::F_0600F0A8), 1u);
    const auto divides = calls_to(r.f, k0::F_0601B6A0);
    ASSERT_EQ(divides.size(), 2u);
    EXPECT_EQ(gt_hex(divides[0].pr), "060986C4");
    EXPECT_EQ(gt_hex(divides[1].pr), "060986DC");
    EXPECT_EQ(divides[1].r[1], 0x300u * 0x80u);
}

// Every call of the routine takes its record or a block of it in R4, set afresh after the call before.
TEST(St052Actor, CallsTakeTheActorOrItsBlocks) {
    struct want {
        uint32_t addr, r4;
    };
    const want set_up[] = {{k0::F_06005C04, A + 16}, {game::F_0607EEA4, A}, {game::F_0606F474, A}};
    actor_rig s(3, 0);
    s.f.put16(st052::SETUP_CASES + 6, 186);
    s.f.stub(game::F_0607EEA4, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
    s.run();
    ASSERT_EQ(s.f.calls.size(), std::size(set_up));
    for (size_t i = 0; i < std::size(set_up); ++i) {
        EXPECT_EQ(gt_hex(s.f.calls[i].addr), gt_hex(set_up[i].addr));
        EXPECT_EQ(gt_hex(s.f.calls[i].r[4]), gt_hex(set_up[i].r4)) << gt_hex(set_up[i].addr);
    }
    const want running[] = {
        {game::F_0606D044, A}, {game::F_0606CEA6, A},      {game::F_06080808, A},
        {game::F_060801E8, A}, {game::F_0606D66E, A + 76}, {game::F_0606CF74, A},
        {game::F_06080720, A}, {game::F_0608077A, A},      {game::F_0606D6DE, A + 76},
        {game::F_0606D782, A}, {game::F_0606D2BC, A + 16}, {k0::F_0600F0A8, A + 16},
    };
    actor_rig r(2);
    r.f.put8(A + act::PAD, 0);
    r.f.put16(st052::PRE_CASES + 4, 172);
    r.f.put16(st052::STEP_CASES + 4, 184);
    for (uint32_t a : {game::F_06080808, game::F_060801E8, game::F_06080720, game::F_0608077A})
        r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
    r.f.stub(game::F_0606D2BC, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });  // leaves the actor at 0, 0
    r.run();
    std::vector<std::pair<uint32_t, uint32_t>> got, exp;
    for (const call_rec &c : r.f.calls)
        if (c.addr != k0::F_0601B6A0 && c.addr != k0::F_0601B7A4) got.push_back({c.addr, c.r[4]});
    for (const want &w : running) exp.push_back({w.addr, w.r4});
    EXPECT_EQ(got, exp);
}

TEST(St052Actor, KindTables) {
    struct row {
        const char *name;
        uint8_t kind;
        int16_t pre, step;
        calls routines;  // {routine, return point} in call order, per frame with one sub-step
    };
    constexpr uint32_t P = 0x060988E4, S = 0x06098E64;  // the tables' case bases
    // clang-format off
    const row rows[] = {
        {"kind 84: no reaction, the common motion", 84, 0, 0, {{game::F_0606943C, 0x0609938E}}},
        {"GAME kinds", 2, 172, 184, {{game::F_06080808, P + 178}, {game::F_060801E8, P + 184},
                                     {game::F_06080720, S + 190}, {game::F_0608077A, S + 196}}},
        {"a second-half kind: 236 and 248", 3, 236, 248, {{st052::F_0609F592, P + 242}, {st052::F_0609F056, P + 248},
                                                          {st052::F_0609F468, S + 254}, {st052::F_0609F534, S + 260}}},
        {"the stage's own kind", 4, 568, 592, {{st052::F_0609C030, P + 574}, {st052::F_0609BB20, P + 580},
                                               {st052::F_0609BF18, S + 598}, {st052::F_0609BFC8, S + 604}}},
        {"cases of the loop's range", 5, 834, 864, {{st052::F_0609D10C, P + 840}, {st052::F_0609CD70, P + 846},
                                                    {st052::F_0609D068, S + 870}, {st052::F_0609D0C6, S + 876}}},
        {"the last named cases", 6, 898, 928, {{game::F_0608562A, P + 904}, {game::F_06084D88, P + 910},
                                               {game::F_0608552C, S + 934}, {game::F_06085592, S + 940}}},
        {"command step 1026 runs none", 7, 1026, 1316, {{game::F_0606943C, 0x0609938E}}},
        {"interpreted twice and twice", 8, 188, 200, {{EMPTY, P + 194}, {EMPTY, P + 200}, {EMPTY, S + 206}, {EMPTY, S + 212}}},
        {"interpreted once and once", 9, 1020, 1050, {{EMPTY, P + 1026}, {EMPTY, S + 1056}}},
        {"once, 1040", 10, 268, 1040, {{EMPTY, P + 274}, {EMPTY, S + 1046}}},
        {"the points kind", 11, 738, 768, {{st052::F_060A197A, P + 744}, {st052::F_060A15EC, P + 750},
                                           {st052::F_060A187C, S + 774}, {st052::F_060A18F0, S + 780}}},
        {"the reaction dispatch kind", 12, 368, 392, {{st052::F_060A3E16, P + 374}, {st052::F_060A3958, P + 380},
                                                      {st052::F_060A3D04, S + 398}, {st052::F_060A3D5C, S + 404}}},
        {"kind 83, the table's last", 83, 866, 896, {{st052::F_0609E524, P + 872}, {st052::F_0609DE7C, P + 878},
                                                     {st052::F_0609E458, S + 902}, {st052::F_0609E4C6, S + 908}}},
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
            r.f.put16(st052::PRE_CASES + 2 * w.kind, (uint16_t)w.pre);
            r.f.put16(st052::STEP_CASES + 2 * w.kind, (uint16_t)w.step);
        }
        r.run();
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.count(game::F_0606D66E), 1u) << "the sub-step loop still runs";
    }
    // Offsets the routine does not know enter the image at the case base plus the offset.
    for (const auto &[table, base] :
         {std::pair{st052::PRE_CASES, 0x060988E4u}, std::pair{st052::STEP_CASES, 0x06098E64u}}) {
        SCOPED_TRACE(gt_hex(table));
        actor_rig u(12);
        u.f.put16(st052::PRE_CASES + 24, 1026);
        u.f.put16(st052::STEP_CASES + 24, 1316);
        u.f.put16(table + 24, 174);
        u.f.allow_miss(base + 174);
        u.f.c.r[4] = A;
        u.f.run_raw(st052::F_06098228);
        ASSERT_EQ(u.f.misses.size(), 1u);
        EXPECT_EQ(gt_hex(u.f.misses[0]), gt_hex(base + 174));
    }
}

TEST(St052Actor, SubStepsPerFrameByTheAccumulator) {
    struct row {
        const char *name;
        uint8_t event, speed;
        int16_t acc;                 // +184 at the start of the first frame
        std::vector<size_t> steps;   // sub-steps per frame
        std::vector<int16_t> after;  // +184 after each frame
    };
    const row rows[] = {
        {"an event phase: one a frame whatever the speed", 1, 200, 0, {1, 1}, {0, 0}},
        {"an event phase over the threshold", 1, 0, 40, {0, 1}, {8, 8}},
        {"speed 0: 15 in 16 frames",
         0,
         0,
         0,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
         {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 0}},
        {"speed 68: two a frame", 0, 68, 0, {2}, {0}},
        {"speed 255: five, 3 carried", 0, 255, 0, {5}, {3}},
        {"already at the threshold", 0, 1, 30, {0}, {0}},
        {"a negative accumulator catches up", 0, 0, -40, {3}, {26}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put8(A + act::SPEED, w.speed);
        r.f.put16(A + act::SUBSTEP, (uint16_t)w.acc);
        for (size_t k = 0; k < w.steps.size(); ++k) {
            SCOPED_TRACE(k);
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
    const auto timers = calls_to(s.f, game::F_0606D66E).at(0);
    EXPECT_EQ(gt_hex(timers.r[4]), gt_hex(A + 76));
    EXPECT_EQ(gt_hex(timers.pr), "06098E2E");
    EXPECT_EQ(gt_hex(calls_to(s.f, game::F_0606CF74).at(0).pr), "06098E34");
    const auto load = calls_to(s.f, game::F_0606D6DE).at(0);
    EXPECT_EQ(gt_hex(load.r[4]), gt_hex(A + 76));
    EXPECT_EQ(gt_hex(load.pr), "0609939A");
    const call_rec boxes = calls_to(s.f, game::F_0606D782).at(0);
    EXPECT_EQ(gt_hex(boxes.r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(boxes.r[5]), gt_hex(A + 120));
    EXPECT_EQ(gt_hex(boxes.r[6]), gt_hex(A + 76));
    EXPECT_EQ(gt_hex(boxes.r[7]), gt_hex(A + 100));
    EXPECT_EQ(gt_hex(boxes.pr), "06099424");
}

TEST(St052Actor, ASubStepAnimatesMovesAndMarks) {
    struct row {
        const char *name;
        uint16_t freeze;  // the countdown before the frame's own step
        uint8_t amp;      // its shake amplitude
        uint8_t facing;
        uint16_t tick;   // tick count after the load
        uint16_t delay;  // input-buffer countdown
        int8_t hit;      // the loaded frame's flag 0x10
        int32_t dx, dy;  // moved
        bool marked;
        uint8_t checks;  // seen by the kind's motion step
    };
    const row rows[] = {
        {"first tick", 0, 0, 0, 0, 0, 0x10, 3 << 16, -2 << 16, true, 0x25},
        {"mirrored X, not the height", 0, 0, 1, 0, 0, 0x10, -3 << 16, -2 << 16, true, 0x25},
        {"facing 0xFE: bit 0 clear, not mirrored", 0, 0, 0xFE, 0, 0, 0x10, 3 << 16, -2 << 16, true, 0x25},
        {"inside a frame", 0, 0, 0, 2, 0, 0x10, 0, 0, false, 0x25},
        {"the frame asks for no mark", 0, 0, 0, 0, 0, 0, 3 << 16, -2 << 16, false, 0x25},
        {"input held back: no frame flags merged", 0, 0, 0, 0, 1, 0x10, 3 << 16, -2 << 16, true, 0x04},
        {"freeze countdown", 5, 0, 0, 0, 0, 0x10, 0, 0, false, 0},
        {"the countdown's last frame, amplitude 0x80: the sub-steps counted from 0", 1, 0x80, 0, 0, 0, 0x10,
         3 << 16, -2 << 16, true, 0x25},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        actor_rig r;
        const bool frozen = w.freeze > 1;
        r.f.put16(A + act::PAUSE, w.freeze);
        r.f.put8(A + act::KNOCK_TIME, w.amp);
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
        EXPECT_EQ(r.f.get8(A + act::CHECKS), frozen ? 0x04u : 0u) << "kept while the countdown runs";
    }
}

TEST(St052Actor, DisplayedOnlyInsideTheBounds) {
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
        {"wide: X -116", 53, -116, 100, true},
        {"wide: X -117 is out", 53, -117, 100, false},
        {"wide: X 436", 53, 436, 100, true},
        {"wide: X 437 is out", 53, 437, 100, false},
        {"wide: Y -116", 53, 100, -116, true},
        {"wide: Y -117 is out", 53, 100, -117, false},
        {"wide: Y 480 is still out", 53, 100, 480, false},
        {"width 32: X -96", 32, -96, 100, false},
        {"width 32: X -95", 32, -95, 100, true},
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
        EXPECT_EQ(gt_hex(place[0].pr), "06099458");
        EXPECT_EQ(r.f.get16(A + act::FLIP), 0x20u) << "(facing ^ frame flip) << 4";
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
TEST(St052Actor, EntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r2, r3;
        calls routines;  // the case's calls made from the entry on
    };
    const uint32_t R = game::F_06085592, Q = game::F_0608552C;
    constexpr uint32_t S = 0x06098E64;
    // clang-format off
    const row rows[] = {
        {"case 248's first call through R3", 0x06098F5E, 0, Q, {{Q, 0x06098F62}, {st052::F_0609F534, 0x06098F68}}},
        {"past a case's calls", 0x06098FA8, 0, 0, {}},
        {"its copy", 0x06099190, 0, 0, {}},
        {"case 376 from its first call's delay slot: the second call only", 0x06098FE0, 0, 0, {{EMPTY, S + 388}}},
        {"case 576 past its first call", 0x060990AA, 0, 0, {{EMPTY, S + 588}}},
        {"case 640's second call through R3", 0x060990EC, Q, R, {{R, 0x060990F0}}},
        {"case 704's first call through R2", 0x06099126, R, 0, {{R, 0x0609912A}, {EMPTY, 0x06099130}}},
        {"case 816 from its start", 0x06099194, 0, 0, {{EMPTY, S + 822}, {EMPTY, S + 828}}},
        {"case 864 past its first call", 0x060991CA, 0, 0, {{st052::F_0609D0C6, 0x060991D0}}},
        {"case 912's second call through R2", 0x060991FC, R, Q, {{R, 0x06099200}}},
        {"case 976's first call through R3", 0x06099236, 0, Q, {{Q, 0x0609923A}, {EMPTY, 0x06099240}}},
        {"case 1024 past its first call", 0x0609926A, 0, 0, {{EMPTY, S + 1036}}},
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
        r.f.put16(A + act::SUBSTEP, 100);
        r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3, r.f.c.r[4] = 0x0BAD0004;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the join clears the flags";
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame loaded once";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "then the loop's exit";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "and the drawing";
    }
}

// The loop's own entries: the threshold from a loaded speed byte, a full sub-step, the dispatch.
TEST(St052Actor, LoopEntries) {
    // 06098DF2 with R4 = speed 68 as loaded (sign-extended 0x44) and R3 = 0: threshold 64, two sub-steps.
    actor_rig t;
    t.f.c.r[3] = 0, t.f.c.r[4] = 68;
    t.f.put8(A + act::SPEED, 68);
    t.enter(0x06098DF2);
    t.expect_returned();
    EXPECT_EQ(t.count(game::F_0606D6DE), 2u);
    // A speed byte of 0xFE loaded sign-extended still gives 157: five sub-steps from 0.
    actor_rig n;
    n.f.c.r[3] = 0, n.f.c.r[4] = 0xFFFFFFFEu;
    n.f.put8(A + act::SPEED, 0xFE);
    n.enter(0x06098DF2);
    n.expect_returned();
    EXPECT_EQ(n.count(game::F_0606D6DE), 5u);
    EXPECT_EQ(n.f.get16(A + act::SUBSTEP), 3u);
    // 06098E24: the timer and the decay first, then the rest of a sub-step and the loop.
    actor_rig s;
    s.f.put16(A + act::SUBSTEP, 100);
    s.enter(0x06098E24);
    s.expect_returned();
    calls got;
    for (const call_rec &c : s.f.calls) got.push_back({c.addr, c.pr});
    EXPECT_EQ(got, (calls{{game::F_0606D66E, 0x06098E2E},
                          {game::F_0606CF74, 0x06098E34},
                          {game::F_0606943C, 0x0609938E},
                          {game::F_0606D6DE, 0x0609939A},
                          {game::F_0606D782, 0x06099424},
                          {game::F_0606D2BC, 0x06099458},
                          {k0::F_0600F0A8, 0xA5A50001}}));
    // 06098E5E: the displacement at R0 + R1, here another table's word.
    actor_rig d;
    d.f.put16(0x060C3006, 184);
    d.f.put16(A + act::SUBSTEP, 100);
    d.f.c.r[0] = 0x060C3000, d.f.c.r[1] = 6;
    for (uint32_t a : {game::F_06080720, game::F_0608077A}) d.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0; });
    d.enter(0x06098E5E);
    d.expect_returned();
    EXPECT_EQ(d.order({game::F_06080720, game::F_0608077A}),
              (calls{{game::F_06080720, S_BASE + 190}, {game::F_0608077A, S_BASE + 196}}));
}

// The last pieces entered on their own: the contact store, the frame step's store, the draw word, the
// drawing exit, the state advance, the removal and the plain return.
TEST(St052Actor, LastPiecesEnteredOnTheirOwn) {
    // 060993B8 on a mirrored actor: the contact word, the mirror, then the step on the first tick.
    actor_rig e;
    e.f.put8(A + act::FACING, 1);
    e.f.put16(A + act::FRAME_X, 10);
    e.f.put8(A + act::FRAME_DX, 2);
    e.f.put16(A + act::SUBSTEP, 100);
    e.f.put16(A + act::TICKS, 1023);
    e.enter(0x060993B8);
    e.expect_returned();
    EXPECT_EQ(gt_hex(e.f.get32(A + act::CONTACT)), "FFFFFFFF");
    EXPECT_EQ((int16_t)e.f.get16(A + act::FRAME_X), -10);
    EXPECT_EQ(gt_hex(e.f.get32(A + act::X)), "FFFE0000");
    EXPECT_EQ(e.f.get16(A + act::TICKS), 0u) << "1023 wraps to 0";
    EXPECT_EQ(e.f.get16(A + act::SUBSTEP), 70u);
    // 060993F0: R2 stored at R14 + R0, then the height by the frame's step.
    actor_rig x;
    x.f.put8(A + act::FRAME_DY, 0xFF);
    x.f.put32(A + act::HEIGHT, 0x00050000);
    x.f.put16(A + act::SUBSTEP, 100);
    x.f.c.r[0] = act::STATUS_OBJ, x.f.c.r[2] = 0x12345678;
    x.enter(0x060993F0);
    x.expect_returned();
    EXPECT_EQ(gt_hex(x.f.get32(A + act::STATUS_OBJ)), "12345678");
    EXPECT_EQ(gt_hex(x.f.get32(A + act::HEIGHT)), "00040000");
    // 0609944C: the draw word from R4 + R0, R5 and R6 handed on as received.
    actor_rig d;
    d.f.put16(A + act::SPEED, 0x4321);
    d.f.c.r[0] = act::SPEED, d.f.c.r[4] = A;
    d.f.c.r[5] = 0x12345678, d.f.c.r[6] = 0x9ABCDEF0;
    d.enter(0x0609944C);
    d.expect_returned();
    EXPECT_EQ(d.f.get16(A + act::DRAW_WORD), 0x4321u);
    const auto place = calls_to(d.f, game::F_0606D2BC);
    ASSERT_EQ(place.size(), 1u);
    EXPECT_EQ(gt_hex(place[0].r[4]), gt_hex(A + 16));
    EXPECT_EQ(gt_hex(place[0].r[5]), "12345678");
    EXPECT_EQ(gt_hex(place[0].r[6]), "9ABCDEF0");
    EXPECT_EQ(d.count(game::F_0606D782), 0u);
    // The state advance, and 0609948E advancing the record it pops first.
    actor_rig p(84, 2);
    p.enter(0x06099490);
    p.expect_returned();
    EXPECT_EQ(p.f.get16(A + act::STATE), 3u);
    EXPECT_TRUE(p.f.calls.empty());
    actor_rig b(84, 0);
    for (int k = 8; k >= 0; --k) b.f.push_arg(0xA5A50000u + k);
    b.sp = b.f.c.r[15];
    b.f.push_arg(A);
    b.f.c.r[14] = 0;
    b.f.run_raw(0x0609948E);
    b.expect_returned();
    EXPECT_EQ(b.f.get16(A + act::STATE), 1u);
    // The removal from 060994C4 with R4 = a slot byte whose high bits are dropped.
    actor_rig q(84, 3);
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
        q.f.fill(t, t + 128, 0xEE);
    q.f.c.r[4] = 0xFFFFFF02u;
    q.enter(0x060994C4);
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE}) {
        EXPECT_EQ(gt_hex(q.f.get32(t + 8)), "00000000") << gt_hex(t);
        EXPECT_EQ(gt_hex(q.f.get32(t + 4 * SLOT)), "EEEEEEEE") << "the slot comes from R4";
    }
    ASSERT_EQ(q.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(q.f.calls[1].addr), gt_hex(k0::F_060093FA));
    EXPECT_EQ(gt_hex(q.f.calls[1].pr), "A5A50001") << "the free returns through the frame's PR";
    EXPECT_EQ(gt_hex(q.f.calls[1].r[15]), gt_hex(q.sp + 36));
    // The plain return, and its last part on its own.
    actor_rig y;
    y.enter(0x060994FA);
    y.expect_returned();
    EXPECT_TRUE(y.f.calls.empty());
    y.f.c.r[15] -= 28;
    y.f.c.pr = 0x06012340;
    y.f.run_raw(0x060994FE);
    EXPECT_EQ(gt_hex(y.f.c.r[14]), "A5A50008");
    EXPECT_EQ(gt_hex(y.f.c.r[8]), "A5A50002");
    EXPECT_EQ(gt_hex(y.f.c.next), "06012340");
    // The drawing exit's last part: R9 to R14 popped, then the jump to R3.
    actor_rig j;
    for (int k = 5; k >= 0; --k) j.f.push_arg(0xB0B00009u + k);
    j.f.c.r[3] = k0::F_0600F0A8;
    j.f.run_raw(0x06099482);
    const auto draws = calls_to(j.f, k0::F_0600F0A8);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(gt_hex(draws[0].r[9]), "B0B00009");
    EXPECT_EQ(gt_hex(draws[0].r[14]), "B0B0000E");
}

}  // namespace
