// The stage actor routine's cases that every stage holding the routine shares: the states, the set-up
// by kind, the running frame's upkeep (the third point pair and its effect, the freeze countdown's shake,
// the pad, the frozen frame), the kind tables, the sub-step loop and the display bounds. Each module's
// test names its addresses and return points in a `stage_actor` record, brings its own set-up and kind
// table rows, and runs these cases; the entries inside the routine stay each module's own.
#pragma once
#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

// A module's actor routine as its tests see it.
struct stage_actor {
    const sh2_module *m;
    void (*runtime)(guest_fixture &);             // the kernel's run-time routines answered
    uint32_t entry;                               // the routine's head
    uint32_t empty;                               // the empty routine of the kind tables
    uint32_t setup_cases, pre_cases, step_cases;  // the kind tables
    uint32_t setup_base, pre_base, step_base;     // their case bases
    int16_t scale_case;                           // a set-up case of the stage's own routine, for kind 4
    uint32_t scale_routine;                       // its routine
    // Return points: the display object's initialiser, the release's drawing, the remainders of the
    // recovery and the effect, the effect's sound and request, the pad, the two scale divisions, the
    // sub-step's timers, checks and frame load, the boxes and the placement.
    uint32_t ret_object, ret_release_draw, ret_mod16, ret_mod24, ret_sound, ret_spawn, ret_pad;
    uint32_t ret_divide_x, ret_divide_y, ret_timers, ret_checks, ret_load, ret_boxes, ret_place;
    // The two rules some routines state otherwise: the gauge's recovery summed and capped in 32 bits
    // (a sum past 32767 is capped, not wrapped), and the screen test's vertical bound not widened.
    bool gauge_sum_32 = false;
    bool y_not_widened = false;
    // The gauge effect's second look's halfword, and the facing bits that mirror a sub-step's frame
    // (0x80 where the routine tests the sign-extended facing against 0x100).
    uint16_t look2_word = 0x1880;
    uint8_t mirror_bits = 1;
    // The removal clears only the actor and sub-task entries of the slot, not its panel entry.
    bool keeps_panel_entry = false;
};

using calls = std::vector<std::pair<uint32_t, uint32_t>>;

// A set-up case: the kind, its offset, the case's routine and return point (0: none), the slot's status
// byte and the attributes routine with its return point.
struct setup_row {
    const char *name;
    uint8_t kind;
    int16_t d;         // the kind's set-up offset
    uint32_t routine;  // the set-up case's routine (0: none)
    uint32_t ret;      // its return point
    uint8_t party;     // the slot's status byte
    uint32_t stats;    // the attributes routine and its return point
    uint32_t stats_ret;
};

// A kind's two running-frame cases and the routines they call.
struct kind_row {
    const char *name;
    uint8_t kind;
    int16_t pre, step;
    calls routines;  // {routine, return point} in call order, per frame with one sub-step
};

namespace stage_actor_cases {

constexpr uint32_t A = 0x060C1000u;  // the actor record
constexpr uint32_t PARAMS = 0x060C2000u;
constexpr uint32_t SLOT = 5;

// The calls to `addr`, in order, with the registers they were entered with.
inline std::vector<call_rec> calls_of(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

struct rig {
    const stage_actor &K;
    guest_fixture f;
    explicit rig(const stage_actor &k, uint8_t kind = 84, uint16_t phase = 1) : K(k), f(k.m) {
        K.runtime(f);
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
        return f.run(K.entry);
    }
    size_t count(uint32_t addr) const { return calls_of(f, addr).size(); }
    // The calls to the addresses of `of`, in order, as {address, return address}; each with R4 = A.
    calls order(const std::vector<uint32_t> &of) const {
        calls seen;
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

// The cases, each run for one module's record; the rows are the module's own.
void phases_step_release_and_return(const stage_actor &K);
void set_up_by_kind_and_slot(const stage_actor &K, const std::vector<setup_row> &rows);
void third_point_pair_recovers_or_fires_its_effect(const stage_actor &K);
void freeze_countdown_shakes_then_clears_the_amplitude(const stage_actor &K);
void pad_read_only_outside_events_with_a_pad(const stage_actor &K);
void frozen_frame_only_scales_and_displays(const stage_actor &K);
void calls_take_the_actor_or_its_blocks(const stage_actor &K);
void kind_tables(const stage_actor &K, const std::vector<kind_row> &rows);
void sub_steps_per_frame_by_the_accumulator(const stage_actor &K);
void a_sub_step_animates_moves_and_marks(const stage_actor &K);
void displayed_only_inside_the_bounds(const stage_actor &K);

}  // namespace stage_actor_cases

// The shared cases that need no rows of the module, as tests of `suite` for the module's record `k`.
#define STAGE_ACTOR_SHARED_TESTS(suite, k)                                                                   \
    TEST(suite, SharedPhasesStepReleaseAndReturn) {                                                          \
        stage_actor_cases::phases_step_release_and_return(k);                                                \
    }                                                                                                        \
    TEST(suite, SharedThirdPointPairRecoversOrFiresItsEffect) {                                              \
        stage_actor_cases::third_point_pair_recovers_or_fires_its_effect(k);                                 \
    }                                                                                                        \
    TEST(suite, SharedFreezeCountdownShakesThenClearsTheAmplitude) {                                         \
        stage_actor_cases::freeze_countdown_shakes_then_clears_the_amplitude(k);                             \
    }                                                                                                        \
    TEST(suite, SharedPadReadOnlyOutsideEventsWithAPad) {                                                    \
        stage_actor_cases::pad_read_only_outside_events_with_a_pad(k);                                       \
    }                                                                                                        \
    TEST(suite, SharedFrozenFrameOnlyScalesAndDisplays) {                                                    \
        stage_actor_cases::frozen_frame_only_scales_and_displays(k);                                         \
    }                                                                                                        \
    TEST(suite, SharedCallsTakeTheActorOrItsBlocks) {                                                        \
        stage_actor_cases::calls_take_the_actor_or_its_blocks(k);                                            \
    }                                                                                                        \
    TEST(suite, SharedSubStepsPerFrameByTheAccumulator) {                                                    \
        stage_actor_cases::sub_steps_per_frame_by_the_accumulator(k);                                        \
    }                                                                                                        \
    TEST(suite, SharedASubStepAnimatesMovesAndMarks) {                                                       \
        stage_actor_cases::a_sub_step_animates_moves_and_marks(k);                                           \
    }                                                                                                        \
    TEST(suite, SharedDisplayedOnlyInsideTheBounds) {                                                        \
        stage_actor_cases::displayed_only_inside_the_bounds(k);                                              \
    }
