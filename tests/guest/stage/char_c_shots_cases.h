// ST231.BIN's character C's motion modes 29 (the random-angle shot) and 30 (the sweeping shots), which
// ST231.BIN holds at the model's addresses and ST261.BIN 0xA4 lower as its family 3's (one body each for
// both): the spawns, the shots' fields, the effect object's description, the ends, and the inner entries
// each holder has, each with the registers and frame the guest has there. The addresses below are the
// model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_char_c_shots_cases {

constexpr uint32_t A = 0x060C1000, SHOT = 0x060C4000, D = game::SPAWN_REQUEST;
constexpr uint32_t FLIGHT = 0x0609B49C;  // the flight 52 (the model's address)

inline bool has_entry(const stage_held_at &M, uint32_t model) {
    for (const sh2_func_entry *e = M.m->table; e->fn; ++e)
        if (e->addr == M.at(model)) return true;
    return false;
}

// An attacker (facing 0, scales 1.0, X 256.0, height 128.0, depth 48.0, +174 = 6, +259 = 3, +261 = 4,
// the accumulator 100), a shot block of 0x55 and the description of 0x77; the callees stubbed, the
// kernel's division and remainder as the run-time routines compute them.
struct shots_fixture {
    guest_fixture f;
    std::vector<uint32_t> sines;  // the angles the sine was asked for
    shots_fixture(const stage_held_at &M, uint32_t block, std::vector<int16_t> sine_values) : f{M.m} {
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, game::F_06077FFC, k0::F_060082B4})
            f.stub(a);
        f.stub(M.at(FLIGHT));
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, block);
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_06009764, [this, sine_values](sh2_ctx &c) {
            const size_t k = sines.size();
            sines.push_back(c.r[4]);
            c.r[0] = (uint32_t)(int32_t)sine_values[k < sine_values.size() ? k : sine_values.size() - 1];
        });
        f.fill(A, A + 440, 0);
        f.fill(SHOT, SHOT + 320, 0x55);
        f.fill(D, D + 60, 0x77);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::DEPTH_BIAS, 6);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 4);
        f.put16(A + act::MODE_TIMER, 100);
        f.c.r[4] = A;
    }
    uint32_t last() const { return f.calls.empty() ? 0u : f.calls.back().addr; }
    bool called(uint32_t a, uint32_t r4) const {
        for (const call_rec &r : f.calls)
            if (r.addr == a && r.r[4] == r4) return true;
        return false;
    }
};

// The record count asked for 320 bytes and the run of that many records from 176 to 528 with the
// object handler (the last allocation call).
inline void expect_allocation(const guest_fixture &f, bool sized) {
    const call_rec *size = nullptr, *alloc = nullptr;
    for (const call_rec &r : f.calls) {
        if (r.addr == k0::F_060094F4) size = &r;
        if (r.addr == k0::F_06009478) alloc = &r;
    }
    ASSERT_NE(alloc, nullptr);
    EXPECT_EQ(size != nullptr, sized);
    if (size) {
        EXPECT_EQ(size->r[4], 320u);
    }
    EXPECT_EQ(alloc->r[4] * 1000 + alloc->r[5], 176u * 1000 + 528);
    EXPECT_EQ(alloc->r[6], 3u);
    EXPECT_EQ(gt_hex(alloc->r[7]), gt_hex(game::F_0607B5EA));
}

// A field of the shot or the description as the step writes it, in the guest's order.
struct field {
    uint32_t off;
    uint8_t width;
    uint32_t value;
};
inline void put(guest_fixture &f, uint32_t base, const field &w) {
    if (w.width == 1) f.put8(base + w.off, w.value);
    if (w.width == 2) f.put16(base + w.off, w.value);
    if (w.width == 4) f.put32(base + w.off, w.value);
}
inline uint32_t get(const guest_fixture &f, uint32_t base, const field &w) {
    return w.width == 1 ? f.get8(base + w.off) : w.width == 2 ? f.get16(base + w.off) : f.get32(base + w.off);
}
template <size_t N> void expect_fields(const guest_fixture &f, uint32_t base, const field (&fs)[N]) {
    for (const field &w : fs) {
        EXPECT_EQ(gt_hex(get(f, base, w)), gt_hex(w.value)) << "+" << w.off;
    }
}

// The random-angle shot for the fixture's attacker, sine -4096 and cosine 0x2000: 20.0 toward larger X,
// 56.0 above, speed 32 x the sine and -32 x the cosine, the owner last.
constexpr field SHOT29[] = {
    {186, 1, 1},          {86, 1, 7},           {263, 1, 4},          {160, 2, 0x0060},
    {124, 4, 0x01140000}, {128, 4, 0x00480000}, {132, 4, 0x00300000}, {136, 4, 0xFFFE0000},
    {140, 4, 0xFFFC0000}, {144, 4, 0},          {156, 4, 0},          {152, 4, 0},
    {148, 4, 0},          {187, 1, 0},          {174, 2, 7},          {164, 2, 0x100},
    {182, 2, 64},         {259, 1, 3},          {261, 1, 4},          {8, 4, A},
};
// Its description: the position, six zeros, the scale, action 16, +54, the colour with 0x1800, the
// facing, the depth bias; +0, +40 and +48 keep the last user's.
constexpr field DESC29[] = {
    {4, 4, 0x01140000}, {8, 4, 0x00480000}, {12, 4, 0x00300000}, {16, 4, 0}, {20, 4, 0},
    {24, 4, 0},         {28, 4, 0},         {32, 4, 0},          {36, 4, 0}, {42, 2, 0x100},
    {52, 1, 16},        {54, 1, 0},         {50, 2, 0x1860},     {55, 1, 0}, {46, 2, 7},
    {0, 4, 0x77777777}, {40, 2, 0x7777},    {48, 2, 0x7777},
};

// Mode 29 from the head: one shot on the first tick of frame 2 at 320 + (r AND 63), the sound 29 and the
// effect object; none without free records; the flight at the end, nothing spawned.
inline void random_angle_shot(const stage_held_at &M) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t tick;
        uint32_t block, random;
        uint32_t angle;  // 0: no draw
        uint32_t last;
    };
    const row rows[] = {
        {"frame 2, tick 0: the shot", 2, 0, 0, SHOT, 0xFFC5, 325, game::F_06077FFC},
        {"the angle stays in 320..383", 2, 0, 0, SHOT, 0x00BF, 383, game::F_06077FFC},
        {"tick 1: nothing", 2, 0, 1, SHOT, 0, 0, 0},
        {"frame 3: nothing", 3, 0, 0, SHOT, 0, 0, 0},
        {"no free records: no sound, no effect", 2, 0, 0, 0, 0, 320, k0::F_06009478},
        {"the end: the flight, nothing spawned", 2, 1, 0, SHOT, 0, 0, M.at(FLIGHT)},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shots_fixture t(M, w.block, {-4096});
        t.f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0x2000; });
        t.f.random_script({w.random});
        t.f.put8(A + act::FRAME, w.frame);
        t.f.put8(A + act::ANIM_END, w.end);
        t.f.put16(A + act::FRAME_TIMER, w.tick);
        const uint32_t sp = t.f.c.r[15];
        t.f.run(M.at(0x0609B736));
        EXPECT_EQ(gt_hex(t.last()), gt_hex(w.last));
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(t.sines, w.angle ? std::vector<uint32_t>{w.angle} : std::vector<uint32_t>{});
        if (w.angle) expect_allocation(t.f, true);
        if (w.last == M.at(FLIGHT)) {
            EXPECT_EQ(gt_hex(t.f.calls.back().r[4]), gt_hex(A));
        }
        if (w.last != game::F_06077FFC) {
            EXPECT_EQ(t.f.get8(SHOT + act::MOTION), 0x55u);
            EXPECT_FALSE(t.called(k0::F_060082B4, 29));
            continue;
        }
        expect_fields(t.f, SHOT, SHOT29);
        expect_fields(t.f, D, DESC29);
        EXPECT_TRUE(t.called(k0::F_060082B4, 29));
        EXPECT_EQ(gt_hex(t.f.calls.back().r[4]), gt_hex(D));
        EXPECT_EQ(gt_hex(t.f.calls.back().r[2]), gt_hex(game::F_06077FFC))
            << "the common exit jumps through R2";
    }
}

// Mode 29's inner entries that the holder has, inside the frame (R14, R13, R12, PR, MACL pushed, then the
// locals: the sine -4096 at R15 + 4, the cosine 0x2000 at R15), each with the registers the guest has
// there and what the guest wrote before it: each goes on to the same shot and description as the head
// (or to the flight), pops what it finds and leaves through the effect object.
inline void random_angle_shot_inner_entries(const stage_held_at &M) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r1, r2, r3, r4, r5, macl;
        unsigned shot_done, desc_done;  // fields of SHOT29 and DESC29 written before the entry
        bool locals;                    // the locals reserved
        bool calls_copy;                // the stat copy and the sound 29 still to come
    };
    const uint32_t X = 0x01000000, H = 0x00800000, F434 = game::F_0606F434;
    const row rows[] = {
        {"past the pushes", 0x0609B744, 88, 0, 0, 0, A, 0, 0, 0, 0, false, true},
        {"the allocation past the size", 0x0609B7A8, 3, 0, 0, 0, 176, 528, 0, 0, 0, true, true},
        {"the allocation's test", 0x0609B7B2, 0, 0, 0, 0, 0, 0, 0, 0, 0, true, true},
        {"the kind on", 0x0609B7E2, 186, 0, 0, 0, 0, 0, 0, 0, 0, true, true},
        {"the action's store, R3 = 7", 0x0609B7E8, 186, 0, 0, 7, 0, 0, 0, 1, 0, true, true},
        {"the position", 0x0609B80E, 124, X, 0xFFFFFF00u, 0xFFFFFF00u, 0, 0, 0, 4, 0, true, true},
        {"the height by R1 and MACL", 0x0609B826, 128, H, 0, 0, 0, 0, 0x380000, 5, 0, true, true},
        {"the zero of +156", 0x0609B854, 144, 0, 0, 0, 0, 0, 0, 10, 0, true, true},
        {"its store", 0x0609B856, 156, 0, 0, 0, 0, 0, 0, 10, 0, true, true},
        {"the zeros of +152 and +148", 0x0609B858, 156, 0, 0, 0, 0, 0, 0, 11, 0, true, true},
        {"the facing's store", 0x0609B866, 187, 0, 0, 0, 0, SHOT, 0, 13, 0, true, true},
        {"from +261", 0x0609B884, 261, 0, 0, 0, 0, SHOT, 0, 18, 0, true, true},
        {"from +261, R3 = the stat copy", 0x0609B886, 261, 0, 0, F434, 0, SHOT, 0, 18, 0, true, true},
        {"the description", 0x0609B898, 124, 0, 0, 0, 0, 0, 0, 20, 0, true, false},
        {"its scale", 0x0609B8B6, 164, 0, 16, 0, D, 0, 0, 20, 9, true, false},
        {"its colour (R1 = the facing read there)", 0x0609B8CA, 54, 0x55, 0, 0x1800, D, 0, 0, 20, 12, true,
         false},
        {"its end", 0x0609B928, 0, 0, 0, 0, D, 0, 0, 20, 13, true, false},
    };
    for (const row &w : rows) {
        if (!has_entry(M, w.entry)) continue;
        SCOPED_TRACE(w.name);
        shots_fixture t(M, SHOT, {-4096});
        t.f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0x2000; });
        t.f.random_script({0xFFC5});
        t.f.put8(A + act::FRAME, 2);
        const uint32_t sp = t.f.c.r[15];
        for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, 0x0C0C0C0Cu, SH2_SENTINEL_PR, 0x4D4D4D4Du})
            t.f.push_arg(v);
        if (w.locals) t.f.push_arg(0xF000u << 16), t.f.push_arg(0x2000u << 16);
        for (unsigned k = 0; k < w.shot_done; ++k) put(t.f, SHOT, SHOT29[k]);
        for (unsigned k = 0; k < w.desc_done; ++k) put(t.f, D, DESC29[k]);
        t.f.c.r[0] = w.r0, t.f.c.r[1] = w.r1, t.f.c.r[2] = w.r2, t.f.c.r[3] = w.r3, t.f.c.r[4] = w.r4;
        t.f.c.r[5] = w.r5, t.f.c.macl = w.macl;
        t.f.c.r[12] = 0, t.f.c.r[13] = A, t.f.c.r[14] = SHOT;
        EXPECT_EQ(t.f.run_raw(M.at(w.entry)), SH2_SENTINEL_PR);
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(t.f.c.r[14]), "0E0E0E0E");
        EXPECT_EQ(gt_hex(t.f.c.r[13]), "0D0D0D0D");
        EXPECT_EQ(gt_hex(t.f.c.r[12]), "0C0C0C0C");
        EXPECT_EQ(gt_hex(t.f.c.macl), "4D4D4D4D");
        EXPECT_EQ(gt_hex(t.last()), gt_hex(game::F_06077FFC));
        EXPECT_EQ(gt_hex(t.f.calls.back().r[4]), gt_hex(D));
        expect_fields(t.f, SHOT, SHOT29);
        expect_fields(t.f, D, DESC29);
        EXPECT_EQ(t.called(k0::F_060082B4, 29), w.calls_copy);
        if (w.entry == 0x0609B744) expect_allocation(t.f, true);
        if (w.entry == 0x0609B7A8) expect_allocation(t.f, false);
    }
    // Entered with the animation ended: the locals dropped, the frame popped, the flight by a jump.
    if (has_entry(M, 0x0609B74C)) {
        SCOPED_TRACE("the animation has ended");
        shots_fixture t(M, SHOT, {-4096});
        const uint32_t sp = t.f.c.r[15];
        for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, 0x0C0C0C0Cu, SH2_SENTINEL_PR, 0x4D4D4D4Du})
            t.f.push_arg(v);
        t.f.push_arg(0), t.f.push_arg(0);
        t.f.c.r[13] = A, t.f.c.r[4] = 0;
        EXPECT_EQ(t.f.run_raw(M.at(0x0609B74C)), SH2_SENTINEL_PR);
        EXPECT_EQ(gt_hex(t.last()), gt_hex(M.at(FLIGHT)));
        EXPECT_EQ(gt_hex(t.f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(t.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(t.f.c.r[12]), "0C0C0C0C");
        EXPECT_EQ(t.f.get8(SHOT + act::MOTION), 0x55u);
    }
}

// The sweeping shot for the fixture's attacker, the shot angle's sine 0x2000 and cosine 0x1000: 20.0
// toward larger X, 56.0 above, speed 20 x the sine and -20 x the cosine, no owner, no lifetime.
constexpr field SHOT30[] = {
    {186, 1, 1},          {86, 1, 1},           {263, 1, 10},         {160, 2, 0x1860},
    {124, 4, 0x01140000}, {128, 4, 0x00480000}, {132, 4, 0x00300000}, {136, 4, 0x00028000},
    {140, 4, 0xFFFEC000}, {144, 4, 0},          {156, 4, 0},          {152, 4, 0},
    {148, 4, 0},          {187, 1, 0},          {174, 2, 6},          {164, 2, 0x140},
    {259, 1, 3},          {261, 1, 4},          {8, 4, 0x55555555},   {182, 2, 0x5555},
};

// Mode 30 from the head: the angle from the accumulator's sine, mirrored for facing 1, the speeds 20 x
// the sine and cosine, the accumulator advanced by 32 per attempt, the end.
inline void sweeping_shots(const stage_held_at &M) {
    struct row {
        const char *name;
        uint8_t frame, facing, end;
        uint16_t tick;
        int16_t acc_sine;
        uint32_t block;
        uint32_t angle;  // 0: no shot
        uint16_t acc_after;
        bool flies;  // the flight 52 at the end
    };
    const row rows[] = {
        {"tick 4, sine 0x1000: angle 416", 6, 0, 0, 4, 0x1000, SHOT, 416, 132, false},
        {"a negative sine truncates toward zero", 6, 0, 0, 0, -0x00C1, SHOT, 383, 132, false},
        {"facing 1 mirrors the angle", 6, 1, 0, 8, 0x1000, SHOT, 608, 132, false},
        {"tick 3: no shot", 6, 0, 0, 3, 0x1000, SHOT, 0, 100, false},
        {"frame 5: no shot", 5, 0, 0, 0, 0x1000, SHOT, 0, 100, false},
        {"no free records: the accumulator still moves", 6, 0, 0, 0, 0x1000, 0, 1, 132, false},
        {"the end after the shot: the flight", 6, 0, 1, 0, 0x1000, SHOT, 416, 132, true},
        {"the end in another frame: the flight", 2, 0, 1, 0, 0x1000, SHOT, 0, 100, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shots_fixture t(M, w.block, {w.acc_sine, 0x2000});
        t.f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0x1000; });
        t.f.put8(A + act::FRAME, w.frame);
        t.f.put8(A + act::FACING, w.facing);
        t.f.put8(A + act::ANIM_END, w.end);
        t.f.put16(A + act::FRAME_TIMER, w.tick);
        const uint32_t sp = t.f.c.r[15];
        t.f.run(M.at(0x0609B958));
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(t.f.get16(A + act::MODE_TIMER), w.acc_after);
        const bool aimed = w.angle != 0;
        ASSERT_EQ(t.sines.size(), aimed ? 2u : 0u);
        if (aimed) {
            expect_allocation(t.f, true);
            EXPECT_EQ(t.sines[0], 100u) << "the accumulator's sine";
            if (w.block) {
                EXPECT_EQ(t.sines[1], w.angle);
            }
        }
        const bool shot = aimed && w.block;
        EXPECT_EQ(t.called(k0::F_060082B4, 54), shot);
        if (shot && !w.facing) {
            expect_fields(t.f, SHOT, SHOT30);
        } else if (shot) {
            EXPECT_EQ(gt_hex(t.f.get32(SHOT + act::VX)), "FFFD8000") << "the sine negated";
            EXPECT_EQ(gt_hex(t.f.get32(SHOT + act::X)), "00EC0000") << "20.0 toward smaller X";
        } else {
            EXPECT_EQ(t.f.get8(SHOT + act::MOTION), 0x55u);
        }
        bool flew = false;
        for (const call_rec &r : t.f.calls) flew |= r.addr == M.at(FLIGHT);
        EXPECT_EQ(flew, w.flies);
    }
}

// Mode 30's inner entries that the holder has, inside the frame (R14, R13, PR, MACL pushed, then the
// locals), each with the registers the guest has there and what the guest wrote before it: each goes on
// to the same shot as the head and advances the accumulator once; the delay-slot entries skip their call.
inline void sweeping_shots_inner_entries(const stage_held_at &M) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r1, r2, r3, r4, r14;
        unsigned shot_done;           // fields of SHOT30 written before the entry
        std::vector<uint32_t> sines;  // the angles the sine is asked for
        uint32_t first_clear;         // the first block clear called
        uint32_t vx;                  // the X speed stored
    };
    const uint32_t SIN = k0::F_06009764, DIV = k0::F_0601B6A0, CCFC = game::F_0606CCFC;
    const uint32_t CD04 = game::F_0606CD04;
    const row rows[] = {
        {"the accumulator's sine, R4 masked by R3",
         0x0609B98C,
         0,
         0,
         SIN,
         1023,
         100 + 0x400,
         0,
         0,
         {100, 416},
         CCFC,
         0x28000},
        {"the angle from the sine", 0x0609B998, 0, 0, 0, 0, 0, 0x1000, 0, {416}, CCFC, 0x28000},
        {"the angle, R14 shifted by 2", 0x0609B9A2, 0, 0, 384, 0, 0, 0x400, 0, {416}, CCFC, 0x28000},
        {"the angle, R14 shifted by 3", 0x0609B9A4, 0, 0, 384, 0, 0, 0x200, 0, {416}, CCFC, 0x28000},
        {"the shot angle's sine in R0", 0x0609B9BE, 0x2000, 0, 0, 0, 0, 416, 0, {}, CCFC, 0x28000},
        {"the size call's delay slot", 0x0609B9CE, 3, 0, 0, 0, 0, 416, 0, {}, CCFC, 0x28000},
        {"the allocation's test", 0x0609B9DC, SHOT, 0, 0, 0, 0, 416, 0, {}, CCFC, 0x28000},
        {"the first clear's delay slot", 0x0609B9F0, 0, 0, 0, 0, 0, SHOT, 0, {}, CD04, 0x28000},
        {"the fields", 0x0609BA12, 0, 0, 0, 0, 0, SHOT, 0, {}, 0, 0x28000},
        {"the X, R3 = d x the X scale",
         0x0609BA3C,
         124,
         0x01000000,
         0,
         0xFFFFFF00u,
         1,
         SHOT,
         4,
         {},
         0,
         0x28000},
        {"the X, R3 x 5120", 0x0609BA48, 124, 0x01000000, 0x3800, 0xFFEC0000u, 1, SHOT, 4, {}, 0, 0x28000},
        {"the facing-1 division's slot: R4 as the speed", 0x0609BA80, 0, 0, 0, 0, 256, SHOT, 7, {}, 0, 256},
        {"the X speed's store", 0x0609BADC, 0x28000, 0, 0, 0, 256, SHOT, 7, {}, 0, 0x28000},
        {"the scale", 0x0609BB1C, 164, 0, 0, 0, 256, SHOT, 15, {}, 0, 0x28000},
        {"the scale's product", 0x0609BB24, 164, 0x400, DIV, 0x100, 256, SHOT, 15, {}, 0, 0x28000},
    };
    for (const row &w : rows) {
        if (!has_entry(M, w.entry)) continue;
        SCOPED_TRACE(w.name);
        shots_fixture t(M, SHOT, {w.sines.size() == 2 ? (int16_t)0x1000 : (int16_t)0x2000, 0x2000});
        t.f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0x1000; });
        t.f.put8(A + act::FRAME, 6);
        const uint32_t sp = t.f.c.r[15];
        for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, SH2_SENTINEL_PR, 0x4D4D4D4Du}) t.f.push_arg(v);
        if (w.entry >= 0x0609B9CE) {  // the sine and cosine stored
            t.f.push_arg(0x2000u << 16), t.f.push_arg(0x1000u << 16);
        } else {
            t.f.push_arg(0x77777777u), t.f.push_arg(0x77777777u);
        }
        for (unsigned k = 0; k < w.shot_done; ++k) put(t.f, SHOT, SHOT30[k]);
        t.f.c.r[0] = w.r0, t.f.c.r[1] = w.r1, t.f.c.r[2] = w.r2, t.f.c.r[3] = w.r3, t.f.c.r[4] = w.r4;
        t.f.c.r[13] = A, t.f.c.r[14] = w.r14;
        EXPECT_EQ(t.f.run_raw(M.at(w.entry)), SH2_SENTINEL_PR);
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(t.f.c.r[14]), "0E0E0E0E");
        EXPECT_EQ(gt_hex(t.f.c.r[13]), "0D0D0D0D");
        EXPECT_EQ(gt_hex(t.f.c.macl), "4D4D4D4D");
        EXPECT_EQ(t.sines, w.sines);
        EXPECT_EQ(t.f.get16(A + act::MODE_TIMER), 132u) << "the accumulator advanced once";
        uint32_t first_clear = 0;
        for (const call_rec &r : t.f.calls)
            if (!first_clear && (r.addr == CCFC || r.addr == CD04)) first_clear = r.addr;
        EXPECT_EQ(gt_hex(first_clear), gt_hex(w.first_clear));
        EXPECT_EQ(gt_hex(t.f.get32(SHOT + act::VX)), gt_hex(w.vx));
        for (const field &f : SHOT30) {
            if (f.off != 136) {
                EXPECT_EQ(gt_hex(get(t.f, SHOT, f)), gt_hex(f.value)) << "+" << f.off;
            }
        }
        if (w.entry <= 0x0609B9CE) expect_allocation(t.f, w.entry != 0x0609B9CE);
    }
    // Entered with R14 pushed: the rest of the frame, then as from the head.
    if (has_entry(M, 0x0609B95A)) {
        SCOPED_TRACE("R14 pushed");
        shots_fixture t(M, SHOT, {0x1000, 0x2000});
        t.f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0x1000; });
        t.f.put8(A + act::FRAME, 6);
        const uint32_t sp = t.f.c.r[15], pr = t.f.c.pr;
        t.f.push_arg(0x0E0E0E0Eu);
        t.f.c.r[14] = 0x12345678;
        EXPECT_EQ(gt_hex(t.f.run_raw(M.at(0x0609B95A))), gt_hex(pr));
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(t.f.c.r[14]), "0E0E0E0E");
        expect_fields(t.f, SHOT, SHOT30);
    }
    // Entered past the frame test with the frame not 6: the end test only (the flight at the end).
    if (has_entry(M, 0x0609B96E)) {
        for (uint8_t end : {0, 1}) {
            SCOPED_TRACE(end ? "the frame is not 6, the end" : "the frame is not 6");
            shots_fixture t(M, SHOT, {0x1000});
            t.f.put8(A + act::ANIM_END, end);
            const uint32_t sp = t.f.c.r[15];
            for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, SH2_SENTINEL_PR, 0x4D4D4D4Du}) t.f.push_arg(v);
            t.f.push_arg(0), t.f.push_arg(0);
            t.f.c.r[13] = A;
            EXPECT_EQ(t.f.run_raw(M.at(0x0609B96E)), SH2_SENTINEL_PR);
            EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(sp));
            EXPECT_EQ(gt_hex(t.last()), gt_hex(end ? M.at(FLIGHT) : 0u));
            EXPECT_EQ(t.f.get16(A + act::MODE_TIMER), 100u);
        }
    }
}

}  // namespace stage_char_c_shots_cases
