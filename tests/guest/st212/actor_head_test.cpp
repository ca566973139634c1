// The actor routine's head: the state dispatch, the first frame's wait and defaults, and the running
// frame's scales (divided toward zero), meter (regain and cap, the effect below zero), hold-timer shake
// and pad, up to a kind past the tables whose sub-steps do not run.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/module.h"
#include "guest/st212/st212.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

struct head_rig {
    guest_fixture f{&st212_module};
    explicit head_rig(uint16_t state) {
        f.fill(A, A + 440, 0);
        f.put16(A + act::STATE, state);
        f.put8(A + act::KIND, 84);
        f.put16(A + act::SUBSTEP, 0x7000);  // no sub-step
        f.put8(A + act::PAD, 255);
        f.put8(k0::STORY_EVENT, 0);
        f.put8(k0::STORY_PAUSE, 0);
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        for (uint32_t a :
             {game::F_0606D044, game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8, k0::F_06005C04,
              k0::F_060082B4, game::F_06077FFC, game::F_0606CEA6, k0::F_060093FA})
            f.stub(a, [](sh2_ctx &) {});
        f.c.r[4] = A;
    }
    size_t count(uint32_t a) const {
        return (size_t)std::count_if(f.calls.begin(), f.calls.end(),
                                     [a](const call_rec &r) { return r.addr == a; });
    }
};

// States 4 and FFFF only return; state 2 becomes 3; state 0 waits while the pause byte is set.
TEST(St212ActorHead, StateDispatch) {
    for (uint16_t s : {4, 0xFFFF}) {
        head_rig r(s);
        r.f.run(0x0609815C);
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(r.f.get16(A + act::STATE), s);
    }
    head_rig two(2);
    two.f.run(0x0609815C);
    EXPECT_EQ(two.f.get16(A + act::STATE), 3u);
    head_rig waiting(0);
    waiting.f.put8(k0::STORY_PAUSE, 1);
    waiting.f.run(0x0609815C);
    EXPECT_TRUE(waiting.f.calls.empty());
    EXPECT_EQ(waiting.f.get16(A + act::STATE), 0u);
    EXPECT_EQ(waiting.f.get16(A + act::STRETCH_X), 0u) << "no field changes while it waits";
}

// The first frame: the display record's defaults, the field defaults, the kind's pattern table from
// its directory entry, then the set-up by kind (stubbed here) with R0 = 0 and R4 = the directory.
TEST(St212ActorHead, FirstFrameDefaultsThenTheSetUp) {
    head_rig r(0);
    r.f.put8(A + act::KIND, 7);
    r.f.put8(A + act::SLOT, 5);
    r.f.put32(A + act::STATUS_OBJ, 0x11111111);
    r.f.put16(A + act::SUBSTEP, 0x1234);
    r.f.put16(A + act::PATTERN, 0x77);
    r.f.put32(game::RES_DIR + 16 * 7, 0x06070700);
    r.f.stub(st212::SETUP);  // the set-up runs on its own tests
    r.f.run_raw(0x0609815C);
    ASSERT_GE(r.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(k0::F_06005C04));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A + 16));
    EXPECT_EQ(gt_hex(r.f.calls[1].addr), gt_hex(st212::SETUP));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[0]), "00000000");
    EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(game::RES_DIR));
    EXPECT_EQ(r.f.get8(A + act::BIT), 5u);
    EXPECT_EQ(r.f.get32(A + act::STATUS_OBJ), 0u);
    EXPECT_EQ(r.f.get16(A + act::STRETCH_X), 256u);
    EXPECT_EQ(r.f.get16(A + act::STRETCH_Y), 256u);
    EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 0u);
    EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
    EXPECT_EQ(r.f.get8(A + act::FRAME_LEN), 8u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::PATTERN_TABLE)), "06070700");
    EXPECT_EQ(r.f.get16(A + act::PATTERN), 0u);
}

// The scales: 256 x 1.5 = 384; 255 x -1/256 truncates to 0 (a shift would give FFFF).
TEST(St212ActorHead, ScalesTruncateTowardZero) {
    head_rig r(1);
    r.f.put16(A + act::STRETCH_X, 256);
    r.f.put16(A + act::STRETCH_Y, 255);
    r.f.put16(A + act::SCALE, 0x0180);
    r.f.run(0x0609815C);
    EXPECT_EQ(r.f.get16(A + act::SCALE_X), 384u);
    EXPECT_EQ(r.f.get16(A + act::SCALE_Y), 382u) << "255 x 384 / 256";
    head_rig n(1);
    n.f.put16(A + act::STRETCH_X, 255);
    n.f.put16(A + act::SCALE, 0xFFFF);
    n.f.run(0x0609815C);
    EXPECT_EQ(gt_hex(n.f.get16(A + act::SCALE_X)), "00000000");
}

// The meter by its value, its ceiling and the tick counter.
TEST(St212ActorHead, MeterRegainsOrSpawnsItsEffect) {
    struct row {
        const char *name;
        int16_t value, ceiling, ticks;
        int16_t after;
        bool effect;
        uint8_t look;
        uint16_t word;
    };
    const row rows[] = {
        {"regain at tick 32", 100, 200, 32, 104, false, 0, 0},
        {"capped at the ceiling", 199, 200, 32, 200, false, 0, 0},
        {"ceiling 63 adds 1", 10, 63, 16, 11, false, 0, 0},
        {"a negative ceiling caps at once", 10, -65, 0, -65, false, 0, 0},
        {"not a multiple of 16", 100, 200, 33, 100, false, 0, 0},
        {"zero counts as not negative", 0, 0, 48, 0, false, 0, 0},
        {"-16 at tick 48: the effect", -16, 0, 48, -16, true, 76, 0x1880},
        {"-16 at tick 40: nothing", -16, 0, 40, -16, false, 0, 0},
        {"-64 at tick 0", -64, 0, 0, -64, true, 69, 0x1890},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        head_rig r(1);
        r.f.put16(A + act::STUN, (uint16_t)w.value);
        r.f.put16(A + act::STUN_MAX, (uint16_t)w.ceiling);
        r.f.put16(A + act::TICKS, (uint16_t)w.ticks);
        r.f.put16(A + act::SCALE, 0x0123);
        r.f.put8(A + act::FACING, 1);
        r.f.put16(A + act::DEPTH_BIAS, 0x0456);
        r.f.run(0x0609815C);
        EXPECT_EQ((int16_t)r.f.get16(A + act::STUN), w.after);
        EXPECT_EQ(r.count(game::F_06077FFC), w.effect ? 1u : 0u);
        EXPECT_EQ(r.count(k0::F_060082B4), w.effect ? 1u : 0u);
        if (w.effect) {
            const uint32_t q = game::SPAWN_REQUEST;
            EXPECT_EQ(r.f.get8(q + 54), 29u);
            EXPECT_EQ(r.f.get8(q + 52), w.look);
            EXPECT_EQ(r.f.get16(q + 50), w.word);
            EXPECT_EQ(r.f.get16(q + 42), 0x0123u);
            EXPECT_EQ(r.f.get8(q + 55), 1u);
            EXPECT_EQ(r.f.get16(q + 46), 0x0456u);
            EXPECT_EQ(gt_hex(r.f.get32(q)), gt_hex(A));
        }
    }
}

// The hold timer's shake over four frames from 3 with amplitude 7, then the amplitude cleared; the pad
// read only with no event and a player.
TEST(St212ActorHead, ShakeAndPad) {
    head_rig r(1);
    r.f.put16(A + act::PAUSE, 3);
    r.f.put8(A + act::KNOCK_TIME, 7);
    const uint8_t nudges[] = {0xFD, 4, 0xFD};
    for (int k = 0; k < 3; ++k) {
        r.f.c.r[4] = A;
        r.f.run(0x0609815C);
        EXPECT_EQ(r.f.get16(A + act::PAUSE), 2u - k);
        EXPECT_EQ(r.f.get8(A + act::NUDGE_X), nudges[k]);
    }
    r.f.c.r[4] = A;
    r.f.run(0x0609815C);
    EXPECT_EQ(r.f.get8(A + act::KNOCK_TIME), 0u);
    EXPECT_EQ(r.f.get8(A + act::NUDGE_X), 0xFDu) << "kept";

    struct row {
        const char *name;
        uint8_t event, pad;
        bool read;
    };
    for (const row &w :
         {row{"a player", 0, 1, true}, row{"an event", 1, 1, false}, row{"nobody", 0, 255, false}}) {
        SCOPED_TRACE(w.name);
        head_rig p(1);
        p.f.put8(k0::STORY_EVENT, w.event);
        p.f.put8(A + act::PAD, w.pad);
        p.f.put16(A + act::INPUT_DELAY, 5);
        p.f.run(0x0609815C);
        EXPECT_EQ(p.count(game::F_0606CEA6), w.read ? 1u : 0u);
        EXPECT_EQ(p.f.get16(A + act::INPUT_DELAY), w.read ? 5u : 0u);
    }
}

// A frozen frame: only the scales and the frame's end; the timers, meter and pad untouched.
TEST(St212ActorHead, FrozenFrameOnlyScalesAndEnds) {
    head_rig r(1);
    r.f.put8(k0::STORY_PAUSE, 1);
    r.f.put16(A + act::PAUSE, 3);
    r.f.put16(A + act::STUN, 100);
    r.f.put16(A + act::STUN_MAX, 200);
    r.f.put16(A + act::STRETCH_X, 256);
    r.f.put16(A + act::SCALE, 256);
    r.f.put8(A + act::BOX_PAT, 9);
    r.f.run(0x0609815C);
    EXPECT_EQ(r.f.get16(A + act::SCALE_X), 256u);
    EXPECT_EQ(r.f.get16(A + act::PAUSE), 3u);
    EXPECT_EQ(r.f.get16(A + act::STUN), 100u);
    EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 0x7000u);
    EXPECT_EQ(r.f.get16(A + act::PATTERN), 9u);
    EXPECT_EQ(r.count(game::F_0606D044), 0u);
    EXPECT_EQ(r.count(game::F_0606D782), 0u) << "no boxes in a frozen frame";
    EXPECT_EQ(r.count(game::F_0606D2BC), 1u);
}

}  // namespace

namespace {

// The per-frame case by the table at 0609881C, read at run time, once per frame before the sub-steps
// (none run here): a stage kind's pair, GAME's pair through the entry at its second call, the empty
// routine once or twice, the case that is the loop itself, and kinds past the table.
TEST(St212ActorHead, PerFrameCasesFromTheTable) {
    struct row {
        const char *name;
        uint8_t kind;
        int16_t d;
        std::vector<uint32_t> calls;
    };
    const uint32_t E = st212::EMPTY_STEP;
    const row rows[] = {
        {"the transforming kind", 20, 0x3B2, {st212::F_0609BE50, st212::F_0609B5CC}},
        {"GAME's kind through 060988FC", 20, 0x0DC, {game::F_06083898, game::F_06082E24}},
        {"the empty routine twice through 0609895A", 20, 0x140, {E, E}},
        {"the empty routine once", 83, 0x3FC, {E}},
        {"the loop itself", 20, 0x402, {}},
        {"past the table", 84, 0x3B2, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        head_rig r(1);
        r.f.put8(A + act::KIND, w.kind);
        if (w.kind < 84) r.f.put16(0x0609881Cu + 2 * w.kind, (uint16_t)w.d);
        r.f.put16(0x0609881Cu + 2 * 84, 0x3B2);  // past the table: never read
        for (uint32_t a : {st212::F_0609BE50, st212::F_0609B5CC, game::F_06083898, game::F_06082E24, E})
            r.f.stub(a, [](sh2_ctx &) {});
        r.f.run(0x0609815C);
        std::vector<uint32_t> got;
        for (const call_rec &c : r.f.calls)
            if (c.addr == st212::F_0609BE50 || c.addr == st212::F_0609B5CC || c.addr == game::F_06083898 ||
                c.addr == game::F_06082E24 || c.addr == E) {
                got.push_back(c.addr);
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "the loop's end follows";
    }
}

// An offset of the per-frame table that the module does not know goes to the computed case address.
TEST(St212ActorHead, UnknownPerFrameOffsetGoesToItsAddress) {
    head_rig r(1);
    r.f.put8(A + act::KIND, 10);
    r.f.put16(0x0609881Cu + 2 * 10, 0x0A0);
    r.f.allow_miss(0x06098818u + 0x0A0);
    r.f.run_raw(0x0609815C);
    const call_rec &last = r.f.calls.back();
    EXPECT_EQ(gt_hex(last.addr), gt_hex(0x06098818u + 0x0A0));
    EXPECT_EQ(gt_hex(last.r[0]), "000000A0");
    EXPECT_EQ(r.count(game::F_0606D782), 0u) << "nothing of the loop natively";
}

}  // namespace
