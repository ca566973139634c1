// The stage actor routine's shared cases (stage/actor_cases.h), compiled once for every module that runs
// them.
#include "stage/actor_cases.h"

#include <gtest/gtest.h>

#include <vector>

namespace stage_actor_cases {

// Each row runs one frame in a given phase and checks the new phase, the number of calls and that
// no other RAM changed. Two longer runs follow: phase 3 alone, to see what the release clears and
// calls, and a running actor switched to phase 2 in mid-frame, to see the release spread over
// three frames.
void phases_step_release_and_return(const stage_actor &K) {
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
        {"phase 4 only returns", 4, 0, 4, 0},
        {"phase 0xFFFF only returns", 0xFFFF, 0, 0xFFFF, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(K, 84, w.phase);
        r.f.put8(k0::STORY_PAUSE, w.freeze);
        // 77 is a marker: the set-up clears this halfword and a running frame adds to it or
        // subtracts from it, so finding 77 afterwards shows that neither path was entered.
        r.f.put16(A + act::SUBSTEP, 77);
        r.run();
        EXPECT_EQ(r.f.get16(A + act::STATE), w.after);
        EXPECT_EQ(r.f.calls.size(), w.n_calls);
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 77u);
        // The phase halfword is the one range allowed to change, so a stray write anywhere else in
        // RAM fails the row even when no field check looks there.
        r.f.expect_ram_only({{A + act::STATE, A + act::STATE + 2}});
    }
    // Phase 3 of the actor in slot 31: its three slot entries cleared, drawn with frame 0, freed.
    rig r(K, 84, 3);
    // The tables hold one longword a slot, so slot 31 is at 31 * 4 = 124, the last entry of the
    // 128 bytes filled below. The entry at 120 belongs to slot 30 and must keep its fill.
    r.f.put8(A + act::SLOT, 31);
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
        r.f.fill(t, t + 128, 0xEE);
    r.f.put16(A + act::PATTERN, 0x1234);
    // The pattern is checked inside the stub because the order matters: it must already be 0 when
    // the drawer is entered. A check after the run could not tell a clear before the call from one
    // after it.
    r.f.stub(k0::F_0600F0A8, [&](sh2_ctx &) { EXPECT_EQ(r.f.get16(A + act::PATTERN), 0u); });
    r.run();
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE}) {
        // Modules that keep the panel entry must leave the fill in that one table; the actor and
        // sub-task entries are cleared in both variants.
        const bool kept = K.keeps_panel_entry && t == k0::STORY_PANEL_TABLE;
        EXPECT_EQ(r.f.get32(t + 124), kept ? 0xEEEEEEEEu : 0u) << gt_hex(t);
        EXPECT_EQ(r.f.get32(t + 120), 0xEEEEEEEEu) << "only the actor's slot";
    }
    ASSERT_EQ(r.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(k0::F_0600F0A8));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A + 16));
    EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(K.ret_release_draw));
    const call_rec &free = r.f.calls[1];
    EXPECT_EQ(gt_hex(free.addr), gt_hex(k0::F_060093FA));
    EXPECT_EQ(gt_hex(free.r[4]), gt_hex(A));
    // The routine leaves by a jump to the free, not by a call, so PR already holds the caller's
    // return address at its entry.
    EXPECT_EQ(gt_hex(free.pr), gt_hex(SH2_SENTINEL_PR)) << "the free returns to the task pass";
    // For that jump the routine must have restored the callee-saved registers first. R15 is among
    // them, so this also proves that its stack frame is popped.
    for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(free.r[n]), gt_hex(r.f.entry.r[n])) << "R" << n;
    // Set to 2 during a frame: the frame ends normally, the next only steps, the one after releases.
    rig s(K);
    // The bounds routine runs early in a running frame, so the phase changes after the routine has
    // already branched on it. The frame must go on to its drawing, and the new phase counts from
    // the next frame.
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

// Runs the set-up frame once for each of the module's rows, over a record holding wrong values,
// then checks the fields, the three resource pointers and the exact call list. Two cases after the
// loop cover a scale carried into the first running frame and an unknown case offset.
void set_up_by_kind_and_slot(const stage_actor &K, const std::vector<setup_row> &rows) {
    for (const setup_row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(K, w.kind, 0);
        r.f.allow_miss(K.empty);
        // The stub spoils R4, so the attributes routine gets the actor only if the set-up loads R4
        // again after the kind's routine. The empty routine is not stubbed; its address is let
        // through as a permitted miss.
        if (w.routine && w.routine != K.empty) r.f.stub(w.routine, [](sh2_ctx &c) { c.r[4] = 0; });
        // The table holds halfwords indexed by kind, so kind 4 is at +8. For kinds from 85 up
        // nothing is written and the row's offset is not used.
        if (w.kind < 85) r.f.put16(K.setup_cases + 2 * w.kind, (uint16_t)w.d);
        r.f.put8(k0::STORY_PARTY + SLOT, w.party);
        // The resource directory has 16 bytes a kind. Its first three longwords must end up as the
        // pattern table, the animation and the boxes, and the three distinct values show a swapped
        // pair.
        const uint32_t dir = game::RES_DIR + 16 * w.kind;
        r.f.put32(dir + 0, 0x00210000);
        r.f.put32(dir + 4, 0x00220000);
        r.f.put32(dir + 8, 0x00230000);
        // The response field is 16 bits wide and must receive the low half, 0xABCD; the high half
        // differs so that taking the wrong one fails.
        r.f.put32(PARAMS + 60, 0x1234ABCD);
        // These fields start with values other than the ones the set-up must leave, so the checks
        // below prove a write and not just a cleared record.
        r.f.put16(A + act::SUBSTEP, 77);
        r.f.put32(A + act::STATUS_OBJ, 9);
        r.f.put16(A + act::STRETCH_X, 0x80);
        r.f.put16(A + act::STRETCH_Y, 0x80);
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
        // The expected order is the display object's initialiser, the kind's routine if it has
        // one, then the attributes routine. Comparing whole lists also catches an extra call or a
        // wrong return point.
        calls want = {{k0::F_06005C04, K.ret_object}};
        if (w.routine) want.push_back({w.routine, w.ret});
        want.push_back({w.stats, w.stats_ret});
        calls got;
        for (const call_rec &c : r.f.calls) got.push_back({c.addr, c.pr});
        EXPECT_EQ(got, want);
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A + 16)) << "the display object";
        // The initialiser is left out because it takes the display object at A + 16; the other
        // calls must get the record itself.
        for (const call_rec &c : r.f.calls)
            if (c.addr != k0::F_06005C04) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
            }
        EXPECT_EQ(r.count(game::F_0606D2BC), 0u) << "the set-up frame draws nothing";
    }
    // The kind routine's scale shows in the first running frame's display scales.
    rig s(K, 4, 0);
    // Kind 4 has its halfword at +8 in each table. The second run is a running frame and reads the
    // other two tables as well, so they are given offsets too.
    s.f.put16(K.setup_cases + 8, (uint16_t)K.scale_case);
    s.f.put16(K.pre_cases + 8, 1026);
    s.f.put16(K.step_cases + 8, 1316);
    // The routine writes through the R4 it was handed. With both stretches at 0x100, the display
    // scale is 0x180 * 0x100 / 256 = 0x180, so the value must come through unchanged.
    s.f.stub(K.scale_routine, [&](sh2_ctx &c) { s.f.put16(c.r[4] + act::SCALE, 0x180); });
    s.run();
    s.run();
    EXPECT_EQ(s.f.get16(A + act::SCALE_X), 0x180u);
    EXPECT_EQ(s.f.get16(A + act::SCALE_Y), 0x180u);
    // An offset the routine does not know enters the image at the case base plus the offset.
    rig u(K, 9, 0);
    // Kind 9 reads the halfword at 2 * 9 = 18. The jump target is then the case base + 190, which
    // is where the single miss must be recorded.
    u.f.put16(K.setup_cases + 18, 190);
    u.f.allow_miss(K.setup_base + 190);
    // This run goes past rig::run, which would have loaded R4, so the actor has to be set by hand.
    u.f.c.r[4] = A;
    u.f.run_raw(K.entry);
    ASSERT_EQ(u.f.misses.size(), 1u);
    EXPECT_EQ(gt_hex(u.f.misses[0]), gt_hex(K.setup_base + 190));
}

// The sign of the value chooses the path. From 0 up, a count divisible by 16 adds max / 64 + 1 and
// caps at the maximum: 100 of 640 gains 10 + 1 and becomes 111. Below 0, a count divisible by 24
// leaves the value alone and requests an effect, whose look changes at -16, -32, -48 and -64.
void third_point_pair_recovers_or_fires_its_effect(const stage_actor &K) {
    struct row {
        const char *name;
        int16_t value, max;
        uint16_t counter;
        int16_t after;
        uint8_t look;  // effect request +52 (0: no effect)
        uint16_t word;
        bool wraps = false;  // the 16-bit sum wraps below zero
    };
    // In the wrapping row the gain is 32767 / 64 + 1 = 512, and 32760 + 512 = 33272 is -32264 as a
    // signed halfword. A signed 16-bit comparison finds that below the maximum, so the cap does
    // not apply.
    const row rows[] = {
        {"100 of 640 gains 11", 100, 640, 32, 111, 0, 0},
        {"639 of 640 is capped", 639, 640, 48, 640, 0, 0},
        {"0 of 0 gains one, capped back", 0, 0, 0, 0, 0, 0},
        {"off the step of 16", 10, 640, 40, 10, 0, 0},
        {"the sum wraps to a negative value, not capped", 32760, 32767, 16, -32264, 0, 0, true},
        {"at its maximum stays", 640, 640, 0, 640, 0, 0},
        {"a maximum of 63 gains one", 10, 63, 16, 11, 0, 0},
        {"a lowered maximum pulls the value down", 90, 50, 16, 50, 0, 0},
        {"a lowered maximum off the step of 16", 90, 50, 8, 90, 0, 0},
        {"-1: the first look", -1, 100, 48, -1, 68, 0x1840},
        {"-15", -15, 100, 0, -15, 68, 0x1840},
        {"-16: the second look", -16, 100, 48, -16, 76, 0x1880},
        {"-16 at count 1008", -16, 100, 1008, -16, 76, 0x1880},
        {"-16 off the step of 24", -16, 100, 40, -16, 0, 0},
        {"-32: the third look", -32, 100, 24, -32, 78, 0x1850},
        {"-47: still the third look", -47, 100, 24, -47, 78, 0x1850},
        {"-48: the fourth look", -48, 100, 24, -48, 77, 0x1850},
        {"-64: the last look", -64, 100, 0, -64, 69, 0x1890},
        {"-100", -100, 100, 72, -100, 69, 0x1890},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(K);
        r.f.put16(A + act::STUN, (uint16_t)w.value);
        r.f.put16(A + act::STUN_MAX, (uint16_t)w.max);
        r.f.put16(A + act::TICKS, w.counter);
        // At speed 0 the accumulator becomes 102, which is not below the threshold of 32, so no
        // sub-step runs and the tick count stays as the row set it.
        r.f.put16(A + act::SUBSTEP, 100);  // no sub-step this frame
        r.f.put16(A + act::DEPTH_BIAS, 0x0123);
        r.f.put16(A + act::SCALE, 0x0C0);
        r.f.put8(A + act::FACING, 1);
        // The request block is prefilled so that the zero expected at +48 has to be written, and
        // so that a field the routine leaves alone, such as +44, can be seen to keep its old byte.
        r.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xEE);
        r.run();
        // A module that sums in 32 bits sees 33272 as above the maximum and caps it to 32767, so
        // the wrapping row alone has a different result there.
        EXPECT_EQ((int16_t)r.f.get16(A + act::STUN), w.wraps && K.gauge_sum_32 ? w.max : w.after);
        const auto modulo = calls_of(r.f, k0::F_0601B7A4);
        ASSERT_EQ(modulo.size(), 1u);
        // The remainder helper takes the divisor in R0 and the dividend in R1. It is called once
        // in every row, also off the step, and a value of 0 goes with the recovery's 16.
        EXPECT_EQ(modulo[0].r[0], w.value < 0 ? 24u : 16u);
        EXPECT_EQ(modulo[0].r[1], w.counter);
        EXPECT_EQ(gt_hex(modulo[0].pr), w.value < 0 ? gt_hex(K.ret_mod24) : gt_hex(K.ret_mod16));
        const auto spawned = calls_of(r.f, game::F_06077FFC);
        const auto sound = calls_of(r.f, k0::F_060082B4);
        if (!w.look) {
            EXPECT_TRUE(spawned.empty());
            EXPECT_TRUE(sound.empty());
            continue;
        }
        ASSERT_EQ(spawned.size(), 1u);
        ASSERT_EQ(sound.size(), 1u);
        EXPECT_EQ(sound[0].r[4], 41u);
        EXPECT_EQ(gt_hex(sound[0].pr), gt_hex(K.ret_sound));
        EXPECT_EQ(gt_hex(spawned[0].r[4]), gt_hex(game::SPAWN_REQUEST));
        EXPECT_EQ(gt_hex(spawned[0].pr), gt_hex(K.ret_spawn));
        const uint32_t q = game::SPAWN_REQUEST;
        EXPECT_EQ(r.f.get8(q + 52), w.look);
        // 0x1880 stands in the table only for the second look, so this test swaps in the module's
        // own halfword for those rows and leaves the others alone.
        EXPECT_EQ(r.f.get16(q + 50), w.word == 0x1880 ? K.look2_word : w.word);
        EXPECT_EQ(r.f.get8(q + 54), 29u);
        // The scale, facing and depth bias are copied from the actor, and +0 refers back to it.
        // The record was given a distinct scale and bias above so that a default cannot pass for a
        // copy.
        EXPECT_EQ(r.f.get16(q + 42), 0x0C0u);
        EXPECT_EQ(r.f.get8(q + 55), 1u);
        EXPECT_EQ(r.f.get16(q + 48), 0u);
        EXPECT_EQ(r.f.get16(q + 46), 0x0123u);
        EXPECT_EQ(gt_hex(r.f.get32(q + 0)), gt_hex(A));
        EXPECT_EQ(r.f.get8(q + 44), 0xEEu) << "other fields as the last user left them";
    }
}

// The count is lowered first and the parity of what is left picks the side: even gives -(amp / 2),
// odd gives amp - amp / 2. With amplitude 7 and count 2, one left gives 7 - 3 = 4 and none left
// gives -3. Amplitude 255 with one left gives 128, which reads back as -128 in a signed byte.
void freeze_countdown_shakes_then_clears_the_amplitude(const stage_actor &K) {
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
        {"1 frame of amplitude 6 ends on the negative side", 1, 6, {-3}},
        {"amplitude 255 on an odd count is the byte 0x80", 2, 255, {-128, -127}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(K);
        r.f.put16(A + act::PAUSE, (uint16_t)w.count);
        r.f.put8(A + act::KNOCK_TIME, w.amp);
        int left = w.count;
        for (int8_t v : w.shakes) {
            --left;
            // The marker is put back before every frame, so each shake has to be written anew; in
            // the frame after the countdown the same marker shows that nothing is written.
            r.f.put8(A + act::NUDGE_X, 0x55);
            r.run();
            EXPECT_EQ((int8_t)r.f.get8(A + act::NUDGE_X), v);
            EXPECT_EQ((int16_t)r.f.get16(A + act::PAUSE), left);
            EXPECT_EQ(r.f.get8(A + act::KNOCK_TIME), w.amp);
            // The frame that lowers the count to 0 already runs its sub-step, so a count of 5
            // holds the actor for four frames, not five.
            EXPECT_EQ(r.count(game::F_0606D66E), left ? 0u : 1u) << "no timers while it counts";
        }
        r.f.put8(A + act::NUDGE_X, 0x55);
        r.run();
        EXPECT_EQ(r.f.get8(A + act::KNOCK_TIME), 0u) << "the frame after clears the amplitude";
        EXPECT_EQ(r.f.get8(A + act::NUDGE_X), 0x55u) << "and leaves the offset";
    }
    // A negative countdown also clears the amplitude and stays.
    rig n(K);
    n.f.put16(A + act::PAUSE, 0xFFFE);
    n.f.put8(A + act::KNOCK_TIME, 9);
    n.run();
    EXPECT_EQ(n.f.get8(A + act::KNOCK_TIME), 0u);
    EXPECT_EQ(n.f.get16(A + act::PAUSE), 0xFFFEu);
    EXPECT_EQ(n.count(game::F_0606D66E), 0u) << "the sub-steps stay frozen";
    EXPECT_EQ(n.count(game::F_0606943C), 0u);
    // The frame load is not held back by the countdown: it is still called once, while the timers
    // and the kind's motion step are skipped.
    EXPECT_EQ(n.count(game::F_0606D6DE), 1u);
}

// The pad is read only when the pad byte is not negative and the event phase is exactly 0. Pad 0
// is a valid pad and 0xFF means none, which is also what the rig sets by default.
void pad_read_only_outside_events_with_a_pad(const stage_actor &K) {
    struct row {
        const char *name;
        uint8_t pad, event;
        bool read;
    };
    const row rows[] = {{"a pad", 0, 0, true},
                        {"no pad", 0xFF, 0, false},
                        {"an event phase", 1, 2, false},
                        {"a negative event phase", 1, 0x80, false},
                        {"event phase 1", 1, 1, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(K);
        r.f.put8(A + act::PAD, w.pad);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put16(A + act::INPUT_DELAY, 9);
        r.run();
        const auto reads = calls_of(r.f, game::F_0606CEA6);
        ASSERT_EQ(reads.size(), w.read ? 1u : 0u);
        if (w.read) {
            EXPECT_EQ(gt_hex(reads[0].pr), gt_hex(K.ret_pad));
            EXPECT_EQ(gt_hex(reads[0].r[4]), gt_hex(A));
        }
        // A frame that does not read the pad clears the input delay. When the pad is read the 9
        // stays, because the stubbed reader does not touch it, so other tests that need a delay
        // must also set a pad.
        EXPECT_EQ(r.f.get16(A + act::INPUT_DELAY), w.read ? 9u : 0u);
        EXPECT_EQ(r.count(game::F_0606D044), 1u) << "the bounds every running frame";
    }
}

// The record is prepared so that every skipped step would leave a trace if it ran: a countdown to
// lower, a delay to clear, points due to recover. Only the scales, the flip bits, the placement
// and the drawing may still happen.
void frozen_frame_only_scales_and_displays(const stage_actor &K) {
    rig r(K);
    r.f.put8(k0::STORY_PAUSE, 1);
    r.f.put16(A + act::SCALE, 0x80);
    r.f.put16(A + act::STRETCH_Y, 0x300);
    r.f.put16(A + act::PAUSE, 3);
    r.f.put8(A + act::KNOCK_TIME, 6);
    r.f.put8(A + act::PAD, 0);
    r.f.put16(A + act::INPUT_DELAY, 4);
    // With the rig's maximum of 100 and a tick count of 0, a running frame would raise this to 100
    // / 64 + 1 = 2.
    r.f.put16(A + act::STUN, 0);
    r.f.put16(A + act::TICKS, 0);
    r.f.put8(A + act::FRAME_FLIP, 1);
    r.run();
    EXPECT_EQ(r.f.get16(A + act::SCALE_X), 0x80u);
    // The scale and each axis's stretch are multiplied and divided by 256: 0x80 * 0x300 = 0x18000,
    // which gives 0x180. X has the rig's stretch of 0x100 and so keeps 0x80.
    EXPECT_EQ(r.f.get16(A + act::SCALE_Y), 0x180u);
    EXPECT_EQ(r.f.get16(A + act::PAUSE), 3u);
    EXPECT_EQ(r.f.get8(A + act::KNOCK_TIME), 6u);
    EXPECT_EQ(r.f.get16(A + act::INPUT_DELAY), 4u);
    EXPECT_EQ(r.f.get16(A + act::STUN), 0u);
    // A running frame at speed 0 would have left 2 here.
    EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 0u);
    EXPECT_EQ(r.f.get16(A + act::TICKS), 0u);
    EXPECT_EQ(r.f.get16(A + act::FLIP), 0x10u) << "the flip bits still set";
    for (uint32_t a :
         {game::F_0606D044, game::F_0606CEA6, game::F_0606D66E, game::F_0606D782, k0::F_0601B7A4})
        EXPECT_EQ(r.count(a), 0u) << gt_hex(a);
    const auto place = calls_of(r.f, game::F_0606D2BC);
    ASSERT_EQ(place.size(), 1u);
    EXPECT_EQ(gt_hex(place[0].r[5]), gt_hex(A + 120)) << "the position block";
    EXPECT_EQ(gt_hex(place[0].r[6]), gt_hex(A + 76)) << "the animation block";
    EXPECT_EQ(r.count(k0::F_0600F0A8), 1u);
    const auto divides = calls_of(r.f, k0::F_0601B6A0);
    ASSERT_EQ(divides.size(), 2u);
    EXPECT_EQ(gt_hex(divides[0].pr), gt_hex(K.ret_divide_x));
    EXPECT_EQ(gt_hex(divides[1].pr), gt_hex(K.ret_divide_y));
    // The divide helper takes the dividend in R1 and the divisor in R0, as the remainder helper
    // does.
    EXPECT_EQ(divides[1].r[1], 0x300u * 0x80u);
    EXPECT_EQ(divides[1].r[0], 256u);
}

// Every call of the routine takes its record or a block of it in R4, set afresh after the call before.
void calls_take_the_actor_or_its_blocks(const stage_actor &K) {
    struct want {
        uint32_t addr, r4;
    };
    const want set_up[] = {{k0::F_06005C04, A + 16}, {game::F_0607EEA4, A}, {game::F_0606F474, A}};
    rig s(K, 3, 0);
    // Kind 3 reads the halfword at +6, and offset 186 leads to the one kind routine in the list
    // above.
    s.f.put16(K.setup_cases + 6, 186);
    s.f.stub(game::F_0607EEA4, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
    s.run();
    ASSERT_EQ(s.f.calls.size(), std::size(set_up));
    for (size_t i = 0; i < std::size(set_up); ++i) {
        EXPECT_EQ(gt_hex(s.f.calls[i].addr), gt_hex(set_up[i].addr));
        EXPECT_EQ(gt_hex(s.f.calls[i].r[4]), gt_hex(set_up[i].r4)) << gt_hex(set_up[i].addr);
    }
    // This is the order of a running frame with one sub-step: bounds, pad, the kind's first case,
    // timers, checks, the kind's second case, frame load, boxes, placement, drawing. Kind 2 is
    // used because both of its cases here make two calls, so R4 must also be reloaded between
    // calls of the same case.
    const want running[] = {
        {game::F_0606D044, A}, {game::F_0606CEA6, A},      {game::F_06080808, A},
        {game::F_060801E8, A}, {game::F_0606D66E, A + 76}, {game::F_0606CF74, A},
        {game::F_06080720, A}, {game::F_0608077A, A},      {game::F_0606D6DE, A + 76},
        {game::F_0606D782, A}, {game::F_0606D2BC, A + 16}, {k0::F_0600F0A8, A + 16},
    };
    rig r(K, 2);
    // Without a pad the reader would not be called and the expected list would be one short.
    r.f.put8(A + act::PAD, 0);
    r.f.put16(K.pre_cases + 4, 172);
    r.f.put16(K.step_cases + 4, 184);
    for (uint32_t a : {game::F_06080808, game::F_060801E8, game::F_06080720, game::F_0608077A})
        r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
    r.f.stub(game::F_0606D2BC, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });  // leaves the actor at 0, 0
    r.run();
    std::vector<std::pair<uint32_t, uint32_t>> got, exp;
    // The divide and remainder helpers take their operands in R0 and R1, so their R4 means nothing
    // and they are left out of the comparison.
    for (const call_rec &c : r.f.calls)
        if (c.addr != k0::F_0601B6A0 && c.addr != k0::F_0601B7A4) got.push_back({c.addr, c.r[4]});
    for (const want &w : running) exp.push_back({w.addr, w.r4});
    EXPECT_EQ(got, exp);
}

// For each of the module's rows, one frame is run and the calls to the row's routines are compared
// in order with their return points. The comparison goes through the rig's order(), which also
// demands the actor in R4 at each of them.
void kind_tables(const stage_actor &K, const std::vector<kind_row> &rows) {
    for (const kind_row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(K, w.kind);
        r.f.allow_miss(K.empty);
        std::vector<uint32_t> of;
        for (const auto &[a, ret] : w.routines) {
            of.push_back(a);
            // The motion routine is already stubbed by the rig and the empty routine is a
            // permitted miss. The rest get a stub that spoils R4, so a case with several calls
            // must load it again.
            if (a != K.empty && a != game::F_0606943C) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        }
        // Kinds from 84 up get no table entries here, so the two offsets in such a row are not
        // used.
        if (w.kind < 84) {
            r.f.put16(K.pre_cases + 2 * w.kind, (uint16_t)w.pre);
            r.f.put16(K.step_cases + 2 * w.kind, (uint16_t)w.step);
        }
        r.run();
        EXPECT_EQ(r.order(of), w.routines);
        EXPECT_EQ(r.count(game::F_0606D66E), 1u) << "the sub-step loop still runs";
    }
    // Offsets the routine does not know enter the image at the case base plus the offset.
    for (const auto &[table, base] :
         {std::pair{K.pre_cases, K.pre_base}, std::pair{K.step_cases, K.step_base}}) {
        SCOPED_TRACE(gt_hex(table));
        rig u(K, 12);
        // Kind 12 reads the halfword at +24. Both tables first get offsets that do not miss, then
        // the table under test is overwritten with 174, so exactly one miss is left and it belongs
        // to that table.
        u.f.put16(K.pre_cases + 24, 1026);
        u.f.put16(K.step_cases + 24, 1316);
        u.f.put16(table + 24, 174);
        u.f.allow_miss(base + 174);
        u.f.c.r[4] = A;
        u.f.run_raw(K.entry);
        ASSERT_EQ(u.f.misses.size(), 1u);
        EXPECT_EQ(gt_hex(u.f.misses[0]), gt_hex(base + 174));
    }
}

// Outside events a frame first adds 2 - speed / 2 to the accumulator, then runs a sub-step and
// adds 32 for as long as it is below 32, and finally takes 32 off. Speed 255 gives 2 - 127 = -125;
// five sub-steps bring it to 35, and 3 is carried. An event phase leaves out the speed term.
void sub_steps_per_frame_by_the_accumulator(const stage_actor &K) {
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
        {"already at the threshold", 0, 1, 30, {0}, {0}},
        {"a negative accumulator catches up", 0, 0, -40, {3}, {26}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(K);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put8(A + act::SPEED, w.speed);
        r.f.put16(A + act::SUBSTEP, (uint16_t)w.acc);
        // The accumulator is not reset between the frames of a row, so each frame starts from what
        // the last one carried, while the call counts cover one frame only.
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
    rig u(K);
    u.f.put8(A + act::SPEED, 255);
    // Speed 255 runs five sub-steps, so 1022 + 5 = 1027 wraps to 3.
    u.f.put16(A + act::TICKS, 1022);
    u.run();
    EXPECT_EQ(u.f.get16(A + act::TICKS), 3u);
    // The calls of a sub-step and of the exit.
    rig s(K);
    s.run();
    // at() throws when no such call was made, which fails the test instead of reading past the end
    // of an empty list.
    const auto timers = calls_of(s.f, game::F_0606D66E).at(0);
    EXPECT_EQ(gt_hex(timers.r[4]), gt_hex(A + 76));
    EXPECT_EQ(gt_hex(timers.pr), gt_hex(K.ret_timers));
    EXPECT_EQ(gt_hex(calls_of(s.f, game::F_0606CF74).at(0).pr), gt_hex(K.ret_checks));
    EXPECT_EQ(gt_hex(calls_of(s.f, game::F_0606CF74).at(0).r[4]), gt_hex(A));
    const auto load = calls_of(s.f, game::F_0606D6DE).at(0);
    EXPECT_EQ(gt_hex(load.r[4]), gt_hex(A + 76));
    EXPECT_EQ(gt_hex(load.pr), gt_hex(K.ret_load));
    const call_rec boxes = calls_of(s.f, game::F_0606D782).at(0);
    EXPECT_EQ(gt_hex(boxes.r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(boxes.r[5]), gt_hex(A + 120));
    EXPECT_EQ(gt_hex(boxes.r[6]), gt_hex(A + 76));
    EXPECT_EQ(gt_hex(boxes.r[7]), gt_hex(A + 100));
    EXPECT_EQ(gt_hex(boxes.pr), gt_hex(K.ret_boxes));
}

// The stubbed frame load supplies the displacement, tick and flags of a frame, and the rows check
// what the sub-step makes of them. Movement is applied only when the tick is 0 and the actor is
// not frozen, and the contact mark needs the flag 0x10 as well.
void a_sub_step_animates_moves_and_marks(const stage_actor &K) {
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
        {"facing 0x81 mirrors too", 0, 0, 0x81, 0, 0, 0x10, -3 << 16, -2 << 16, true, 0x25},
        {"facing 2 does not", 0, 0, 2, 0, 0, 0x10, 3 << 16, -2 << 16, true, 0x25},
        {"inside a frame", 0, 0, 0, 2, 0, 0x10, 0, 0, false, 0x25},
        {"the frame asks for no mark", 0, 0, 0, 0, 0, 0, 3 << 16, -2 << 16, false, 0x25},
        {"input held back: no frame flags merged", 0, 0, 0, 0, 1, 0x10, 3 << 16, -2 << 16, true, 0x04},
        {"freeze countdown", 5, 0, 0, 0, 0, 0x10, 0, 0, false, 0},
        {"the countdown's last frame, amplitude 0x80: the sub-steps counted from 0", 1, 0x80, 0, 0, 0, 0x10,
         3 << 16, -2 << 16, true, 0x25},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(K);
        // A count of 1 reaches 0 within this frame and lets the sub-step through, so only larger
        // counts freeze it.
        const bool frozen = w.freeze > 1;
        r.f.put16(A + act::PAUSE, w.freeze);
        r.f.put8(A + act::KNOCK_TIME, w.amp);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::INPUT_DELAY, w.delay);
        // A pad is needed here because a frame without one clears the input delay, and the
        // held-back row would lose its 1.
        r.f.put8(A + act::PAD, 0);
        r.f.put32(A + act::X, 0x00500000);
        r.f.put32(A + act::HEIGHT, 0x00100000);
        r.f.put8(A + act::REACTION, 9);
        r.f.put8(A + act::FRAME_CHECK, 0x21);
        r.f.put8(A + act::CHECKS, 0x04);
        r.f.put16(A + act::TICKS, 7);
        // The displacements are signed whole pixels, 3 and 0xFE = -2, while the position is 16.16
        // fixed point; hence the rows' 3 << 16 and -2 << 16.
        r.f.stub(game::F_0606D6DE, [&](sh2_ctx &) {
            r.f.put8(A + act::FRAME_DX, 3);
            r.f.put8(A + act::FRAME_DY, 0xFE);
            r.f.put16(A + act::FRAME_X, 10);
            r.f.put16(A + act::FRAME_TIMER, w.tick);
            r.f.put8(A + act::FRAME_HIT, (uint8_t)w.hit);
        });
        uint8_t seen = 0;
        // The flags are captured while the motion step runs because the frame clears them before
        // it ends. With no delay the step sees 0x21 | 0x04 = 0x25; with a delay only the 0x04 that
        // was there.
        r.f.stub(game::F_0606943C, [&](sh2_ctx &) { seen = r.f.get8(A + act::CHECKS); });
        r.run();
        EXPECT_EQ(r.count(game::F_0606943C), frozen ? 0u : 1u);
        EXPECT_EQ(r.count(game::F_0606CF74), frozen ? 0u : 1u);
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame is loaded";
        if (!frozen) {
            EXPECT_EQ(seen, w.checks);
        }
        const bool mirrored = (w.facing & K.mirror_bits) != 0;
        // The rows' X assumes that bit 0 mirrors. Where a module's rule disagrees for this facing,
        // the sign is turned round: facing 0x01 under a mask of 0x80 is not mirrored, so the row's
        // -3 becomes 3.
        const int32_t dx = ((w.facing & 1) != 0) != mirrored ? -w.dx : w.dx;  // rows give bit 0's rule
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(0x00500000 + dx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(0x00100000 + w.dy));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), w.marked ? "FFFFFFFF" : "00000000");
        // Mirroring is stored back into the record: the loaded X offset and X displacement are
        // themselves negated, not just the movement made from them.
        EXPECT_EQ((int16_t)r.f.get16(A + act::FRAME_X), mirrored ? -10 : 10);
        EXPECT_EQ((int8_t)r.f.get8(A + act::FRAME_DX), mirrored ? -3 : 3);
        EXPECT_EQ((int8_t)r.f.get8(A + act::FRAME_DY), -2) << "the height displacement is never mirrored";
        EXPECT_EQ(r.f.get8(A + act::REACTION), 0u);
        // The ticks and the accumulator advance in the frozen row too, since the countdown holds
        // back the work inside a sub-step and not its counting.
        EXPECT_EQ(r.f.get16(A + act::TICKS), 8u);
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 2u);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), frozen ? 0x04u : 0u) << "kept while the countdown runs";
    }
}

// The position is drawn when X lies strictly between -64 - wide and 384 + wide, and Y strictly
// between -64 - wide and 480; the lower edge of the screen is not widened. With a width of 53 the
// first X out on each side are -117 and 437.
void displayed_only_inside_the_bounds(const stage_actor &K) {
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
        {"width 52: X -116 is out", 52, -116, 100, false},
        {"width 52: X -115", 52, -115, 100, true},
        {"width 52: X 435", 52, 435, 100, true},
        {"width 52: X 436 is out", 52, 436, 100, false},
        {"width 52: Y -115", 52, 100, -115, true},
        {"width 52: Y 480 is out", 52, 100, 480, false},
        {"X -70 is out", 0, -70, 100, false},
        {"width 32: X -70", 32, -70, 100, true},
        {"wide: X -70", 53, -70, 100, true},
        {"wide: Y -70", 53, 100, -70, true},
        {"wide: Y 479", 53, 100, 479, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(K);
        sh2_wide_x = w.wide;
        // The stub plays the placement by writing the row's position into the display object. It
        // also checks the order, as the pattern must already hold the 0x42 taken from the loaded
        // frame.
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
        // The width is a global, so it is put back before the first ASSERT, which could leave the
        // function early and pass the width on to later tests.
        sh2_wide_x = 0;
        const auto place = calls_of(r.f, game::F_0606D2BC);
        ASSERT_EQ(place.size(), 1u);
        EXPECT_EQ(gt_hex(place[0].r[4]), gt_hex(A + 16));
        EXPECT_EQ(gt_hex(place[0].r[5]), gt_hex(A + 120));
        EXPECT_EQ(gt_hex(place[0].r[6]), gt_hex(A + 76));
        EXPECT_EQ(gt_hex(place[0].pr), gt_hex(K.ret_place));
        // Here that is (1 ^ 3) << 4 = 0x20.
        EXPECT_EQ(r.f.get16(A + act::FLIP), 0x20u) << "(facing ^ frame flip) << 4";
        EXPECT_EQ(r.f.get16(A + act::DRAW_WORD), 0x321u);
        const auto draws = calls_of(r.f, k0::F_0600F0A8);
        // Where the module does not widen the vertical test, rows at Y -64 or above the screen
        // beyond it stay undrawn whatever the width.
        const bool drawn = w.drawn && !(K.y_not_widened && w.y <= -64);
        ASSERT_EQ(draws.size(), drawn ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "the boxes whether drawn or not";
        if (drawn) {
            EXPECT_EQ(gt_hex(draws[0].r[4]), gt_hex(A + 16));
            // The drawing is the routine's last act and is jumped to, so the saved registers and
            // the stack must be restored before it, as with the free in the release.
            EXPECT_EQ(gt_hex(draws[0].pr), gt_hex(SH2_SENTINEL_PR)) << "the drawer returns to the caller";
            for (int n = 8; n <= 15; ++n)
                EXPECT_EQ(gt_hex(draws[0].r[n]), gt_hex(r.f.entry.r[n])) << "R" << n;
        }
    }
    // Facing left mirrors the frame's flip bits.
    rig m(K);
    // Both bits are 1 and cancel out: (1 ^ 1) << 4 = 0.
    m.f.put8(A + act::FRAME_FLIP, 1);
    m.f.put8(A + act::FACING, 1);
    m.run();
    EXPECT_EQ(m.f.get16(A + act::FLIP), 0u);
}

}  // namespace stage_actor_cases
