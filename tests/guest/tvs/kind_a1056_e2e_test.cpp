// A fighter of kind 060A1056 frame by frame as the frame harness drives it: the set-up once, then per
// frame the reaction step and the command routine, the input routine and the action runner, the
// animation stepped by the test as the harness's animation step would. It walks, a completed button
// sequence sends it up into the air, a button in flight fires the single shot (its task and sound),
// another sequence brings it down, it lands and stands. The shared motion step, the sequence matcher,
// the flight mode and the spawners are recorders or stand-ins; the kind's own routines, the shared
// starters and the landing are the module's.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, TASK_RUN = GT_SCRATCH + 0x800;
constexpr uint32_t PARAMS = 0x060D8938, GROUND = 0x00800000, X0 = 0x00A00000;
constexpr uint32_t SETUP = 0x0609FE90, REACTION = 0x060A10DE, COMMAND = 0x060A0B34, INPUT = 0x060A0FF0,
                   RUNNER = 0x060A1056;
constexpr uint32_t STEP = 0x0606A90C, REACTIONS = 0x0606AA10, MATCHER = 0x06069430, COMMON_SEQ = 0x0606E33E;
constexpr uint32_t RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2, FLIGHT_MODE = 0x060A0818;
constexpr uint32_t EFFECT = 0x060794CC, LANDING_EFFECT = 0x06079AFC, TASK = 0x0607CABA;

struct world {
    guest_fixture f{&tvs_module};
    std::vector<uint32_t> sounds, tasks;
    std::map<int, int> sequence_at;  // frame -> the slot whose sequence completes then
    int frame = 0, effects = 0, landing_effects = 0;
    // real_flight: the module's own flight mode runs instead of the stand-in below.
    explicit world(bool real_flight = false) {
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        f.stub(k0::F_06012336, [](sh2_ctx &c) { c.r[0] = 7; });
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = 0x3000; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0xFFFFE000u; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            tasks.push_back(c.r[7]);
            c.r[0] = TASK_RUN;
        });
        f.stub(EFFECT, [this](sh2_ctx &) { ++effects; });
        f.stub(LANDING_EFFECT, [this](sh2_ctx &) { ++landing_effects; });
        for (uint32_t a : {0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu, 0x0606E288u, 0x06070904u,
                           REACTIONS, COMMON_SEQ})
            f.stub(a);
        f.stub(RESTART, [this](sh2_ctx &c) {
            f.put16(c.r[4] + 84, 0xFFFF);
            f.put8(c.r[4] + 87, 0);
            f.put8(c.r[4] + 88, 0);
        });
        f.stub(CLEAR, [this](sh2_ctx &c) {
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(c.r[4] + o, 0);
        });
        // The sequence matcher: the slot the script names for this frame completes.
        f.stub(MATCHER, [this](sh2_ctx &c) {
            auto it = sequence_at.find(frame);
            if (it != sequence_at.end() && (int)c.r[6] == it->second) f.put8(c.r[4] + 290 + 4 * c.r[6], 1);
        });
        // The shared motion step: walking moves x by its speed; the landing's mode 2 stands the fighter
        // when its animation has played out.
        f.stub(STEP, [this](sh2_ctx &c) {
            const uint32_t o = c.r[4];
            if (f.get8(o + 263) == 1) f.put32(o + 124, f.get32(o + 124) + f.get32(o + 136));
            if (f.get8(o + 263) == 2 && f.get8(o + 88) == 1) {
                f.put8(o + 86, 16);
                f.put8(o + 263, 1);
            }
        });
        // The flight mode (built elsewhere): button 0x0001 newly pressed starts the single shot as its
        // starter of action 216 would.
        // The kernel's absolute value, which the flight calls.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        if (!real_flight)
            f.stub(FLIGHT_MODE, [this](sh2_ctx &c) {
                const uint32_t o = c.r[4];
                if (f.get16(o + 420) & 0x0001) {
                    f.put16(o + 84, 0xFFFF);
                    f.put8(o + 87, 0);
                    f.put8(o + 88, 0);
                    f.put8(o + 86, 216);
                    f.put8(o + 263, 29);
                    f.put16(o + 180, 0);
                }
            });
        f.put32(PARAMS + 4, 0x00020000);  // walking speed 2.0
        f.put32(PARAMS + 32, 20);         // weight: the landing's effect and sound
    }
    void call(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    // One frame: the per-frame entries, one sub-step, then the animation (frames of 2 ticks, the end
    // after 4 frames).
    void step(uint16_t held, uint16_t pressed = 0) {
        ++frame;
        f.put16(A + 418, held);
        f.put16(A + 420, pressed);
        call(REACTION);
        call(COMMAND);
        call(INPUT);
        call(RUNNER);
        uint16_t t = (uint16_t)(f.get16(A + 84) + 1);
        uint8_t k = (uint8_t)f.get8(A + 87);
        if (t == 2) t = 0, ++k;
        if (k >= 4) f.put8(A + 88, 1), k = 4;
        f.put8(A + 87, k);
        f.put16(A + 84, t);
    }
    int action() const { return f.get8(A + 86); }
    int mode() const { return f.get8(A + 263); }
};

TEST(TvsKindA1056EndToEnd, WalkClimbShootDescendLandStand) {
    world w;
    w.call(SETUP);
    EXPECT_EQ(gt_hex(w.f.get32(A + 208)), gt_hex(PARAMS));
    EXPECT_EQ(w.f.get16(A + 164), 0x0100u);
    w.f.put32(A + 120, GROUND);
    w.f.put32(A + 128, GROUND);
    w.f.put32(A + 124, X0);
    w.f.put8(A + 86, 16);
    w.f.put8(A + 263, 1);
    w.f.put8(A + 273, 0x1F);

    // Holding the facing side walks.
    w.step(0x0080);
    EXPECT_EQ(w.action(), 22);
    EXPECT_EQ(gt_hex(w.f.get32(A + 124)), gt_hex(X0 + 0x20000));
    w.step(0x0080);
    EXPECT_EQ(gt_hex(w.f.get32(A + 124)), gt_hex(X0 + 0x40000));

    // Released while slot 8's sequence completes: back to standing, then the climb overrides it.
    w.sequence_at[w.frame + 1] = 8;
    w.step(0);
    EXPECT_EQ(w.action(), 220);
    EXPECT_EQ(w.mode(), 26);
    EXPECT_EQ(w.f.get8(A + 322), 0u);
    EXPECT_EQ(w.f.get32(A + 128), GROUND);  // frames 0 and 1 do not move
    for (int i = 0; i < 12 && w.mode() == 26; ++i) w.step(0);
    EXPECT_EQ(w.action(), 52);
    EXPECT_EQ(w.mode(), 28);
    const uint32_t high = w.f.get32(A + 128);
    EXPECT_LT((int32_t)high, (int32_t)GROUND);

    // In flight (only the sequence choosers enabled, as the flight's animation data sets +273), button
    // 0x0001: the single shot on its frame 2 makes its task, sound 29 and the effect, then flies on.
    w.f.put8(A + 273, 0x14);
    w.step(0, 0x0001);
    EXPECT_EQ(w.action(), 216);
    for (int i = 0; i < 12 && w.mode() == 29; ++i) w.step(0);
    EXPECT_EQ(w.tasks, std::vector<uint32_t>{TASK});
    EXPECT_EQ(w.sounds, std::vector<uint32_t>{29});
    EXPECT_EQ(w.effects, 1);
    EXPECT_EQ(w.f.get8(TASK_RUN + 86), 7u);
    EXPECT_EQ(w.f.get32(TASK_RUN + 8), A);
    EXPECT_EQ(w.action(), 52);
    EXPECT_EQ(w.mode(), 28);

    // Slot 9's sequence: the descent down to the ground line, the landing (its effect and sound 28),
    // then standing once the landing has played out.
    w.sequence_at[w.frame + 1] = 9;
    w.step(0);
    EXPECT_EQ(w.action(), 221);
    EXPECT_EQ(w.mode(), 27);
    for (int i = 0; i < 40 && w.mode() == 27; ++i) w.step(0);
    EXPECT_EQ(w.action(), 26);
    EXPECT_EQ(w.f.get32(A + 128), GROUND);
    EXPECT_EQ(w.landing_effects, 1);
    EXPECT_EQ(w.sounds, (std::vector<uint32_t>{29, 28}));
    for (int i = 0; i < 12 && w.mode() == 2; ++i) w.step(0);
    EXPECT_EQ(w.action(), 16);
    EXPECT_EQ(w.mode(), 1);
    EXPECT_EQ(w.tasks.size(), 1u);
}

// The flight itself, to its end: from the top of the climb the module's flight mode steers the height
// speed by 0.25 a frame toward the held down key, up to 4.0, moves the fighter by it, and at its ground
// line hands it to the landing (the landing's effect and sound 28), after which it stands.
TEST(TvsKindA1056EndToEnd, FlightDownToItsLanding) {
    world w(true);
    w.call(SETUP);
    w.f.put32(A + 120, GROUND);
    w.f.put32(A + 128, GROUND);
    w.f.put32(A + 124, X0);
    w.f.put8(A + 86, 16);
    w.f.put8(A + 263, 1);
    w.f.put8(A + 273, 0x1F);
    w.sequence_at[w.frame + 1] = 8;
    w.step(0);
    for (int i = 0; i < 12 && w.mode() == 26; ++i) w.step(0);
    ASSERT_EQ(w.mode(), 28);
    w.f.put8(A + 273, 0x14);
    uint32_t vy = w.f.get32(A + 140), y = w.f.get32(A + 128);
    ASSERT_LT((int32_t)y, (int32_t)GROUND);
    int frames = 0;
    while (w.mode() == 28 && frames < 80) {
        SCOPED_TRACE(frames);
        w.step(0x0020);
        ++frames;
        if ((int32_t)vy < 0x40000) vy += 0x4000;
        y += vy;
        if ((int32_t)y >= (int32_t)GROUND) break;
        EXPECT_EQ(gt_hex(w.f.get32(A + 140)), gt_hex(vy));
        EXPECT_EQ(gt_hex(w.f.get32(A + 128)), gt_hex(y));
        EXPECT_EQ(w.action(), 52);
        EXPECT_EQ(w.mode(), 28);
    }
    EXPECT_NE(w.mode(), 28) << "the flight never reached its ground line";
    EXPECT_GT(frames, 16) << "the speed reaches its 4.0 on the way down";
    EXPECT_EQ(w.action(), 26);
    EXPECT_EQ(w.landing_effects, 1);
    EXPECT_EQ(w.sounds, std::vector<uint32_t>{28});
    for (int i = 0; i < 12 && w.mode() == 2; ++i) w.step(0);
    EXPECT_EQ(w.action(), 16);
    EXPECT_EQ(w.mode(), 1);
    EXPECT_TRUE(w.tasks.empty());
}

}  // namespace
