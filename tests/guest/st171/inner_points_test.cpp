// Points inside ST171.BIN's routines that only its function table names: the director's slot steps from
// character 2 and its states 1 and 15, the slot step's placement of slot 1 and its dissolve, and the held
// type's flight, ground strike, anchored spray and charge ring.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st171/module.h"
#include "guest/st171/st171.h"
#include "harness/guest_fixture.h"
#include "harness/inner_entry.h"
#include "st171_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000u, O = 0x060C1400u, REC = 0x060C3000u, FX = 0x060C3400u;

void director_world(guest_fixture &f) {
    f.fill(REC, REC + 240, 0);
    f.fill(FX, FX + 32, 0);
    f.put32(game::DISPLAY_EFFECT_PTR, FX);
    f.put32(REC + 56, 0x03000000u);
    f.c.r[14] = REC;
}

// 06099670: the slot steps from character 2's call: characters 2 to 5, then slots 7 and 8; the script
// then runs (state 17: nothing).
TEST(St171InnerPoints, DirectorFromCharacter2) {
    guest_fixture f(&st171_module);
    director_world(f);
    f.put8(REC + 11, 17);
    for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, 10 + k);
    f.stub_ret(st171::F_06099AE4, 0xFFFFFFFFu);
    gt_run_inside(f, 0x06099670u, 8, 7, {0});
    ASSERT_EQ(f.calls.size(), 6u);
    const uint32_t slots[] = {11, 12, 13, 14, 7, 8}, chars[] = {2, 3, 4, 5, 255, 255};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.calls[i].r[4], slots[i]);
        EXPECT_EQ(gt_hex(f.calls[i].r[5]), gt_hex(REC));
        EXPECT_EQ(f.calls[i].r[6], chars[i]);
    }
    EXPECT_EQ(gt_hex(f.calls[0].pr), "0609967C");
}

// 06099770: state 1 from its start: it waits for the ramp and for slot 8's actor 32.0 past the centre,
// then fades the ratio from 31 and places the first three. 06099A48: state 15 from its start: it waits
// for the ramp, then the colour table and the result 0xFE.
TEST(St171InnerPoints, DirectorStates) {
    struct row {
        const char *name;
        uint32_t entry;
        int16_t ramp;
        uint32_t actor_x;
        uint8_t state_after;
    };
    const row rows[] = {
        {"state 1 waits for the ramp", 0x06099770u, 1, 0x03300000u, 1},
        {"state 1 waits for slot 8", 0x06099770u, 0, 0x03100000u, 1},
        {"state 1 goes on", 0x06099770u, 0, 0x03200000u, 2},
        {"state 15 waits for the ramp", 0x06099A48u, 2, 0, 15},
        {"state 15 ends the stage", 0x06099A48u, 0, 0, 17},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st171_module);
        director_world(f);
        const bool one = w.entry == 0x06099770u;
        f.put8(REC + 11, one ? 1 : 15);
        f.put16(FX + 12, (uint16_t)w.ramp);
        f.fill(A, A + 440, 0);
        f.put32(A + act::X, w.actor_x);
        f.put32(k0::STORY_ACTORS + 4 * 8, A);
        f.put16(0x060288F4u, 0xFFFF);
        f.put16(0x06028908u, 0x1200);
        f.put8(k0::STORY_END, 0);
        f.c.r[12] = 0x7777;  // the ramp count is read again
        gt_run_inside(f, w.entry, 8, 7, {0});
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.get8(REC + 11), w.state_after);
        const bool went = w.state_after != (one ? 1 : 15);
        if (one) {
            EXPECT_EQ(gt_hex(f.get16(0x060288F4u)), went ? "0000FEFF" : "0000FFFF");
            EXPECT_EQ(gt_hex(f.get16(0x06028908u)), went ? "0000121F" : "00001200");
            EXPECT_EQ(f.get32(REC + 52), went ? 256u : 0u);
            for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(f.get8(REC + 12 + s), went ? 3u : 0u);
        } else {
            EXPECT_EQ(f.get8(k0::STORY_END), went ? 0xFEu : 0u);
            EXPECT_EQ(gt_hex(f.get16(0x06028C3Cu + 2 * 2047)), went ? "00005210" : "00000000");
            EXPECT_EQ(f.get8(REC + 12 + 1), went ? 7u : 0u);
        }
    }
}

// 06099BCA: slot 1's placement stored again (X 80.0 before the centre, depth 0); character 3's companion
// goes along. 06099EC8: the dissolve's body from the parameter in R10 (its address in R9).
TEST(St171InnerPoints, SlotStepPoints) {
    for (const uint32_t character : {1u, 3u}) {
        SCOPED_TRACE(character);
        guest_fixture f(&st171_module);
        director_world(f);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put32(k0::STORY_ACTORS + 4 * 6, O);
        f.put8(REC + 12 + 1, 5);
        f.c.r[14] = A, f.c.r[13] = REC, f.c.r[12] = 1, f.c.r[8] = REC + 13;
        gt_run_inside(f, 0x06099BCAu, 8, 7, {character});
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), "02B00000");
        EXPECT_EQ(f.get32(A + act::DEPTH), 0u);
        EXPECT_EQ(gt_hex(f.get32(O + act::X)), character == 3 ? "02B00000" : "00000000");
        EXPECT_EQ(f.c.r[0], 5u);
    }
    guest_fixture f(&st171_module);
    director_world(f);
    f.fill(A, A + 440, 0);
    f.put8(REC + 12 + 2, 12);
    f.put32(REC + 80 + 8, 0x5555);
    f.stub(game::F_06062AE8);
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, 0);
    f.c.r[14] = A, f.c.r[13] = REC, f.c.r[12] = 2, f.c.r[8] = REC + 14, f.c.r[9] = REC + 88, f.c.r[10] = 23;
    gt_run_inside(f, 0x06099EC8u, 8, 7, {0});
    EXPECT_EQ(f.get32(REC + 88), 24u);  // from R10, not the record's 0x5555
    ASSERT_EQ(gt_call_order(f), (std::vector<uint32_t>{game::F_06062AE8, k0::F_060094F4, k0::F_06009478}));
    EXPECT_EQ(f.calls[0].r[6], 2u);
    EXPECT_EQ(f.calls[0].r[5], 32u);
    EXPECT_EQ(gt_hex(f.calls[0].pr), "06099F28");
}

// 0609BDEA: the switch to 53's action store from R3, then the test of the switch to 54: an X speed of 0
// keeps 53, a moving actor switches to 54 at once.
TEST(St171InnerPoints, FlightActionStore) {
    for (const uint32_t vx : {0u, 0x00010000u}) {
        SCOPED_TRACE(vx);
        guest_fixture f(&st171_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, 54);
        f.put32(A + act::VX, vx);
        f.stub(game::F_0606C5F0);
        f.c.r[14] = A, f.c.r[0] = act::ACTION, f.c.r[3] = 53, f.c.r[12] = 1, f.c.r[13] = 0;
        gt_run_inside(f, 0x0609BDEAu, 4, 3);
        EXPECT_EQ(f.get8(A + act::ACTION), vx ? 54u : 53u);
        EXPECT_EQ(gt_call_order(f), vx ? std::vector<uint32_t>{game::F_0606C5F0} : std::vector<uint32_t>{});
    }
}

// 0609AC66: the ground strike's trigger on frame 2 from its test: tick 0 makes the strike (its calls
// return past the point), another tick nothing.
TEST(St171InnerPoints, StrikeTrigger) {
    for (const uint16_t tick : {0u, 5u}) {
        SCOPED_TRACE(tick);
        guest_fixture f(&st171_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FRAME, 2);
        f.put16(A + act::FRAME_TIMER, tick);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, 0);
        f.c.r[14] = A, f.c.r[12] = 0, f.c.r[0] = 84;
        gt_run_inside(f, 0x0609AC66u, 5, 3);
        if (tick == 0) {
            ASSERT_EQ(gt_call_order(f), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
            EXPECT_EQ(gt_hex(f.calls[0].pr), "0609AC70");
            EXPECT_EQ(f.calls[1].r[7], game::F_0607D306);
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
    }
}

// Motion mode 45: 0609C3CC the companion from its facing on (then the burst test), 0609C430 the burst
// child's set-up from its first block, then its fields, the stat copy and sound 32.
TEST(St171InnerPoints, AnchoredSprayPoints) {
    {
        guest_fixture f(&st171_module);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0xEE);
        f.put8(A + act::FACING, 1);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put16(A + act::FRAME_TIMER, 1);
        st171_runtime(f);
        f.stub(game::F_0606F434);
        f.c.r[13] = A, f.c.r[14] = O, f.c.r[12] = 176;
        gt_run_inside(f, 0x0609C3CCu, 6, 4, {0, 0});
        EXPECT_EQ(gt_call_order(f), (std::vector<uint32_t>{game::F_0606F434, k0::F_0601B7A4}));
        EXPECT_EQ(f.get8(O + act::FACING), 1u);
        EXPECT_EQ(f.get16(O + act::DEPTH_BIAS), 9u);
        EXPECT_EQ(f.get8(O + act::BIT), 0xEEu);  // stored before the point
        EXPECT_EQ(gt_hex(f.get32(A + act::STATUS_OBJ)), gt_hex(O));
    }
    guest_fixture f(&st171_module);
    f.fill(A, A + 440, 0);
    f.fill(O, O + 440, 0);
    st171_runtime(f);
    for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                       game::F_0606CDB8, game::F_0606F434, k0::F_060082B4})
        f.stub(a);
    f.c.r[13] = A, f.c.r[14] = O, f.c.r[12] = 176, f.c.r[11] = 200;
    gt_run_inside(f, 0x0609C430u, 6, 4, {0, 0});
    const auto calls = gt_call_order(f);
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[0], game::F_0606CCFC);
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(O));
    EXPECT_EQ(calls.back(), k0::F_060082B4);
    EXPECT_EQ(f.calls.back().r[4], 32u);
    EXPECT_EQ(f.get16(O + act::COLOUR), 0x1850u);
    EXPECT_EQ(f.get16(O + act::SCALE), 200u);
}

// 0609C9FE: the charge ring's second copy at its cosine call through R3 with the angle's copy in R4.
TEST(St171InnerPoints, RingCosineCall) {
    guest_fixture f(&st171_module);
    f.fill(A, A + 440, 0);
    st171_runtime(f);
    f.stub_ret(k0::F_06009772, 0x0100);
    for (uint32_t a : {k0::F_06009764, game::F_060780CA, k0::F_06012336, k0::F_0601BBBC, game::F_06077FFC,
                       game::F_0606D428, k0::F_060082B4})
        f.stub(a);
    f.put8(A + act::FRAME, 2);
    f.put16(A + act::FRAME_TIMER, 5);
    f.c.r[8] = 11, f.c.r[9] = 170, f.c.r[10] = 64, f.c.r[11] = 256, f.c.r[12] = 0, f.c.r[13] = A;
    f.c.r[14] = game::SPAWN_REQUEST;
    f.c.r[3] = k0::F_06009772, f.c.r[4] = 170;
    gt_run_inside(f, 0x0609C9FEu, 9, 7, {0x1000, 0, 170, 1, 170});  // step, sine, copy, counter, angle on top
    ASSERT_FALSE(f.calls.empty());
    EXPECT_EQ(f.calls[0].addr, k0::F_06009772);
    EXPECT_EQ(f.calls[0].r[4], 170u);
    EXPECT_EQ(gt_hex(f.calls[0].pr), "0609CA02");
}

}  // namespace
