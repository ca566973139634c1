// VS.BIN's fighter type 8AA0: the set-up, the action starters (their calls, fields, order of ends and the
// gauge spend) and motion mode 17 (the lightning of frame 4, the scale pull, aura object and effects of
// frame 5, the end of the animation).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t REQ = vs::SPAWN_REQUEST, LINE = vs::LINE_REQUEST;
const uint32_t RESET = vs::F_0606D6E8, CLEAR = vs::F_0606D70A, KEEP = vs::F_0606D726, FACE = vs::F_0606D766,
               SOUND = k0::F_060082B4, SPEND = vs::F_0606E520;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// A callee that spends R4 (so each call's own R4 is checked) and the scratch registers.
void spend(sh2_ctx &c) {
    for (int r = 0; r <= 4; ++r) c.r[r] = 0x0600DE00u + (uint32_t)r;
}

// ---- The starters

struct field {
    uint32_t off, width, value;
};

struct starter {
    const char *name;
    uint32_t entry;
    std::vector<uint32_t> calls;  // in order, each with R4 = the fighter; the last is the end's jump
    uint32_t sound;               // R4 of the sound jump, 0 for none
    std::vector<field> fields;    // every byte written, action and mode among them
};

constexpr uint32_t X0 = 0x00640000, Y0 = 0x00A00000, Z0 = 0x00140000, FLOOR0 = 0x00B00000;
constexpr uint32_t POINT = 0x01000000;

TEST(VsKind8AA0Starters, Fields) {
    const uint32_t CROUCH = act::CROUCH, CARRY = act::CARRY;
    const starter rows[] = {
        {"23/19",
         vs::F_060AB37A,
         {RESET, CLEAR},
         0,
         {{act::ACTION, 1, 23}, {act::MOTION, 1, 19}, {CROUCH, 1, 0}, {act::VX, 4, 0x50000}, {CARRY, 4, 0}}},
        {"24/19",
         vs::F_060AB3AC,
         {RESET, CLEAR},
         0,
         {{act::ACTION, 1, 24},
          {act::MOTION, 1, 19},
          {CROUCH, 1, 0},
          {act::VX, 4, 0xFFFB0000},
          {CARRY, 4, 0}}},
        {"184/2 onto the floor",
         vs::F_060AB3DE,
         {RESET, CLEAR},
         0,
         {{act::ACTION, 1, 184},
          {act::MOTION, 1, 2},
          {act::HEIGHT, 4, FLOOR0},
          {CROUCH, 1, 0},
          {CARRY, 4, 0}}},
        {"219/28, facing, sound 198",
         vs::F_060AB412,
         {RESET, CLEAR, FACE, SOUND},
         198,
         {{act::ACTION, 1, 219},
          {act::MOTION, 1, 28},
          {CROUCH, 1, 0},
          {act::VX, 4, 0x40000},
          {act::VHEIGHT, 4, 0x8000},
          {CARRY, 4, 0}}},
        {"163/26 momentum",
         vs::F_060AB454,
         {KEEP, RESET, CLEAR, FACE},
         0,
         {{act::ACTION, 1, 163}, {act::MOTION, 1, 26}, {CROUCH, 1, 0}}},
        {"161/27 momentum",
         vs::F_060AB4C0,
         {KEEP, RESET, CLEAR, FACE},
         0,
         {{act::ACTION, 1, 161},
          {act::MOTION, 1, 27},
          {CROUCH, 1, 0},
          {act::VX, 4, 0x28000},
          {act::VHEIGHT, 4, 0xFFFE0000},
          {act::AHEIGHT, 4, 0x1400}}},
        {"216/29 keeps +212",
         vs::F_060AB504,
         {KEEP, RESET, CLEAR},
         0,
         {{act::ACTION, 1, 216},
          {act::MOTION, 1, 29},
          {CROUCH, 1, 0},
          {act::VX, 4, 0x50000},
          {act::VHEIGHT, 4, 0xFFFB0000},
          {act::AX, 4, 0xFFFFC000},
          {act::AHEIGHT, 4, 0x4000}}},
        {"217/29 keeps +212",
         vs::F_060AB54A,
         {KEEP, RESET, CLEAR},
         0,
         {{act::ACTION, 1, 217},
          {act::MOTION, 1, 29},
          {CROUCH, 1, 0},
          {act::VX, 4, 0x80000},
          {act::VHEIGHT, 4, 0xFFF80000},
          {act::AX, 4, 0xFFFFC000},
          {act::AHEIGHT, 4, 0x3800}}},
        {"218/30 at 10.0",
         vs::F_060AB590,
         {RESET, CLEAR, SOUND},
         188,
         {{act::ACTION, 1, 218},
          {act::MOTION, 1, 30},
          {CROUCH, 1, 0},
          {act::VX, 4, 0xA0000},
          {act::VHEIGHT, 4, 0xFFFB0000},
          {act::AX, 4, 0xFFFFE000},
          {act::AHEIGHT, 4, 0x4000},
          {CARRY, 4, 0}}},
        {"218/30 at 6.0",
         vs::F_060AB620,
         {RESET, CLEAR, SOUND},
         188,
         {{act::ACTION, 1, 218},
          {act::MOTION, 1, 30},
          {CROUCH, 1, 0},
          {act::VX, 4, 0x60000},
          {act::VHEIGHT, 4, 0xFFF80000},
          {act::AX, 4, 0xFFFFE000},
          {act::AHEIGHT, 4, 0x3800},
          {CARRY, 4, 0}}},
        {"224/2 momentum",
         vs::F_060AB668,
         {KEEP, RESET, CLEAR},
         0,
         {{act::ACTION, 1, 224}, {act::MOTION, 1, 2}, {CROUCH, 1, 0}}},
        {"220 left",
         vs::F_060AB696,
         {RESET, CLEAR},
         0,
         {{act::ACTION, 1, 220},
          {act::MOTION, 1, 31},
          {CROUCH, 1, 0},
          {act::VX, 4, POINT - 0x800000},
          {act::VHEIGHT, 4, Y0},
          {act::VDEPTH, 4, Z0},
          {CARRY, 4, 0}}},
        {"220 on the point",
         vs::F_060AB6DE,
         {RESET, CLEAR},
         0,
         {{act::ACTION, 1, 220},
          {act::MOTION, 1, 31},
          {CROUCH, 1, 0},
          {act::VX, 4, POINT},
          {act::VHEIGHT, 4, Y0},
          {act::VDEPTH, 4, Z0},
          {CARRY, 4, 0}}},
        {"220 right",
         vs::F_060AB722,
         {RESET, CLEAR},
         0,
         {{act::ACTION, 1, 220},
          {act::MOTION, 1, 31},
          {CROUCH, 1, 0},
          {act::VX, 4, POINT + 0x800000},
          {act::VHEIGHT, 4, Y0},
          {act::VDEPTH, 4, Z0},
          {CARRY, 4, 0}}},
        {"225/32 spent",
         vs::F_060AB7A0,
         {SPEND, RESET, CLEAR},
         0,
         {{act::ACTION, 1, 225}, {act::MOTION, 1, 32}, {act::MOTION_WORD, 4, 0x800000}}},
    };
    for (const starter &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t a : {RESET, CLEAR, KEEP}) f.stub(a, spend);
        f.stub_ret(SPEND, 0x100);  // spent: only the low byte counts
        f.stub(FACE);
        f.stub(SOUND);
        f.fill(A, A + 0x200, 0x5A);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, Y0);
        f.put32(A + act::DEPTH, Z0);
        f.put32(A + act::FLOOR, FLOOR0);
        f.put32(vs::CAMERA_X, POINT);
        f.c.r[4] = A;
        f.run(r.entry);
        EXPECT_EQ(addrs(f), r.calls);
        for (const call_rec &c : f.calls)
            if (c.addr != SOUND) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
        if (f.calls.back().addr == SOUND || f.calls.back().addr == FACE) {
            // A jump with the frame popped: the callee returns to the starter's caller.
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(f.calls.back().r[15], GT_STACK_TOP);
        }
        if (r.sound) {
            EXPECT_EQ(f.calls.back().r[4], r.sound);
        }
        if (r.entry == vs::F_060AB7A0) {
            EXPECT_EQ(f.calls[0].r[5], 64u);
        }
        std::vector<ram_range> ok;
        for (const field &w : r.fields) {
            const uint32_t got = w.width == 1 ? f.get8(A + w.off) : f.get32(A + w.off);
            EXPECT_EQ(gt_hex(got), gt_hex(w.value)) << "+" << w.off;
            ok.push_back({A + w.off, A + w.off + w.width});
        }
        f.expect_ram_only(ok);
    }
}

// The starter writes after the reset: the order of the two calls and the writes is the guest's, so a
// starter entered at its inner entry writes only the rest.
TEST(VsKind8AA0Starters, InnerEntries) {
    {
        SCOPED_TRACE("060AB430: the stance on, then the facing and sound 198");
        guest_fixture f(&vs_module);
        f.stub(FACE);
        f.stub(SOUND);
        f.fill(A, A + 0x200, 0x5A);
        f.push_arg(A);  // the saved R14
        f.push_arg(SH2_SENTINEL_PR);
        f.c.r[14] = A;
        f.c.r[0] = act::MOTION;
        f.c.r[4] = 0;
        f.run_raw(vs::F_060AB430);
        EXPECT_EQ(addrs(f), (std::vector<uint32_t>{FACE, SOUND}));
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(f.get32(A + act::VX), 0x40000u);
        EXPECT_EQ(f.get32(A + act::VHEIGHT), 0x8000u);
        EXPECT_EQ(f.get32(A + act::CARRY), 0u);
        f.expect_ram_only({{A + act::VX, A + act::VHEIGHT + 4},
                           {A + act::CARRY, A + act::CARRY + 4},
                           {A + act::CROUCH, A + act::CROUCH + 1}});
    }
    {
        SCOPED_TRACE("060AB580: +148 from R3, the gravity");
        guest_fixture f(&vs_module);
        f.fill(A, A + 0x200, 0x5A);
        f.push_arg(A);
        f.push_arg(SH2_SENTINEL_PR);
        f.c.r[14] = A;
        f.c.r[0] = act::VHEIGHT;
        f.c.r[3] = 0x12345678u;
        f.run_raw(vs::F_060AB580);
        EXPECT_EQ(f.get32(A + act::AX), 0x12345678u);
        EXPECT_EQ(f.get32(A + act::AHEIGHT), 0x3800u);
        f.expect_ram_only({{A + act::AX, A + act::AHEIGHT + 4}});
    }
    {
        SCOPED_TRACE("060AB6A2: the call through R2, then the point starter's writes");
        guest_fixture f(&vs_module);
        f.stub(0x06071234u, spend);
        f.put32(vs::CAMERA_X, POINT);
        f.push_arg(A);
        f.push_arg(SH2_SENTINEL_PR);
        f.c.r[14] = A;
        f.c.r[2] = 0x06071234u;
        f.run_raw(vs::F_060AB6A2);
        ASSERT_EQ(addrs(f), std::vector<uint32_t>{0x06071234u});
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.get8(A + act::ACTION), 220u);
        EXPECT_EQ(f.get32(A + act::VX), POINT - 0x800000u);
    }
}

// The gauge starter: the spend refused (low byte non-zero) leaves the fighter as it was; at 060AB7B0 the
// start depends on T alone.
TEST(VsKind8AA0Starters, GaugeRefusedAndT) {
    {
        guest_fixture f(&vs_module);
        f.stub(RESET);
        f.stub(CLEAR);
        f.stub_ret(SPEND, 0xFF01u);
        f.fill(A, A + 0x200, 0x5A);
        f.c.r[4] = A;
        f.run(vs::F_060AB7A0);
        EXPECT_EQ(addrs(f), std::vector<uint32_t>{SPEND});
        f.expect_ram_only({});
    }
    for (int t : {0, 1}) {
        SCOPED_TRACE(t);
        guest_fixture f(&vs_module);
        f.stub(RESET);
        f.stub(CLEAR);
        f.push_arg(A);
        f.push_arg(SH2_SENTINEL_PR);
        f.c.r[14] = A;
        f.c.t = t;
        f.run_raw(vs::F_060AB7B0);
        EXPECT_EQ(f.calls.size(), t ? 2u : 0u);
        EXPECT_EQ(f.get8(A + act::ACTION), t ? 225u : 0u);
    }
}

// The gauge spend itself, run: 32 refuses and leaves the gauge, 33 spends 64 (to -31) and starts 225.
TEST(VsKind8AA0Starters, GaugeSpendLive) {
    for (int16_t gauge : {32, 33}) {
        SCOPED_TRACE(gauge);
        guest_fixture f(&vs_module);
        f.allow_any_miss();
        f.stub(RESET);
        f.stub(CLEAR);
        f.stub(vs::F_0606E5E0);  // the experience (a level rise moves the gauge)
        f.put16(A + act::GAUGE, (uint16_t)gauge);
        f.c.r[4] = A;
        f.run(vs::F_060AB7A0);
        EXPECT_EQ((int16_t)f.get16(A + act::GAUGE), gauge == 32 ? 32 : -31);
        EXPECT_EQ(f.get8(A + act::ACTION), gauge == 32 ? 0u : 225u);
        EXPECT_EQ(f.get8(A + act::MOTION), gauge == 32 ? 0u : 32u);
    }
}

// The set-up writes the parameter record and the scale, nothing else.
TEST(VsKind8AA0Starters, SetUp) {
    guest_fixture f(&vs_module);
    f.fill(A, A + 0x200, 0x5A);
    f.c.r[4] = A;
    f.run(vs::F_060AB36C);
    EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(vs::KIND8AA0_PARAMS));
    EXPECT_EQ(f.get16(A + act::SCALE), 0x100u);
    f.expect_ram_only({{A + act::PARAMS, A + act::PARAMS + 4}, {A + act::SCALE, A + act::SCALE + 2}});
}

// ---- Motion mode 17

void kernel_math(guest_fixture &f) {
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    // Distinct synthetic sine and cosine: sine(a) = 1000 + a, cosine(a) = -(2000 + a).
    f.stub(k0::F_06009764, [](sh2_ctx &c) {
        c.r[0] = 1000 + (c.r[4] & 1023);
        c.r[4] = 0x0600DEADu;  // spent: the cosine's angle is reloaded
    });
    f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t) - (int32_t)(2000 + (c.r[4] & 1023)); });
}

void put_mode17(guest_fixture &f, uint8_t frame, int16_t timer) {
    f.put32(A + act::X, X0);
    f.put32(A + act::HEIGHT, Y0);
    f.put32(A + act::DEPTH, Z0);
    f.put16(A + act::SCALE, 0x100);
    f.put16(A + act::SCALE_Y, 0x180);
    f.put16(A + act::STRETCH_X, 0x100);
    f.put16(A + act::STRETCH_Y, 0x100);
    f.put16(A + act::DEPTH_BIAS, 7);
    f.put8(A + act::FACING, 1);
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    f.put8(A + act::MOTION, 17);
}

constexpr uint32_t AURA = GT_SCRATCH + 0x800;

// What each run of frame 5 does by its timer: the sounds and the aura on the first tick, the effect at
// twice the scale every 20 ticks, the scatter every 4 (the remainders signed: -4 counts).
TEST(VsKind8AA0Mode17, Frame5ByTimer) {
    struct Case {
        const char *name;
        int16_t timer;
        bool first, every20, every4;
    } cases[] = {
        {"timer 0: all", 0, true, true, true}, {"timer 4", 4, false, false, true},
        {"timer 16", 16, false, false, true},  {"timer 20", 20, false, true, true},
        {"timer 10", 10, false, false, false}, {"timer 3", 3, false, false, false},
        {"timer -4", -4, false, false, true},  {"timer -1", -1, false, false, false},
        {"timer 40", 40, false, true, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        kernel_math(f);
        f.stub(SOUND);
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, AURA);
        for (uint32_t a : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54}) f.stub(a);
        f.stub(vs::F_060790F4);
        f.random_script({0x0000017Fu, 0x00000008u});
        put_mode17(f, 5, k.timer);
        f.c.r[4] = A;
        f.run(vs::F_060AB7D6);
        std::vector<uint32_t> spawns, sounds;
        for (const call_rec &c : f.calls) {
            if (c.addr == vs::F_060790F4) spawns.push_back(c.r[4]);
            if (c.addr == SOUND) sounds.push_back(c.r[4]);
        }
        EXPECT_EQ(sounds, k.first ? (std::vector<uint32_t>{38, 197}) : std::vector<uint32_t>{});
        EXPECT_EQ(spawns.size(), (size_t)k.every20 + (size_t)k.every4);
        for (uint32_t r4 : spawns) {
            EXPECT_EQ(r4, REQ);
        }
        EXPECT_EQ(f.draws(), k.every4 ? 2 : 0);
        // The pull, on every run of frame 5.
        EXPECT_EQ(f.get16(A + act::STRETCH_X), 0xFEu);
        EXPECT_EQ(f.get16(A + act::STRETCH_Y), 0x102u);
        if (k.every4) {
            // The last request is the scatter: the spawner is jumped to with the frame popped.
            EXPECT_EQ(f.calls.back().addr, vs::F_060790F4);
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(f.calls.back().r[15], GT_STACK_TOP);
        }
    }
}

// The first tick of frame 5 in detail: the order of sounds, allocation and set-up, the aura's fields;
// the twice-the-scale request; the scatter at angle a = 0x17F, n = 8 (q = 2048): x + ((sine / q) x
// scale) x 256, z - ((cosine / q) x scale) x 256.
TEST(VsKind8AA0Mode17, FirstTickInDetail) {
    guest_fixture f(&vs_module);
    kernel_math(f);
    f.stub(SOUND);
    f.stub_ret(k0::F_060094F4, 2);
    f.stub_ret(k0::F_06009478, AURA);
    for (uint32_t a : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54}) f.stub(a);
    // The request as the 20-tick spawner sees it.
    std::vector<uint8_t> first_request;
    int spawns = 0;
    f.stub(vs::F_060790F4, [&](sh2_ctx &) {
        if (spawns++ == 0) first_request = f.get_bytes(REQ, 56);
    });
    f.random_script({0xFFFFF17Fu, 0x12345648u});
    f.fill(AURA, AURA + 256, 0x33);
    put_mode17(f, 5, 0);
    f.c.r[4] = A;
    f.run(vs::F_060AB7D6);
    std::vector<uint32_t> order;
    for (const call_rec &c : f.calls)
        if (c.addr == SOUND || c.addr == k0::F_060094F4 || c.addr == k0::F_06009478 ||
            c.addr == vs::F_0606DDF4 || c.addr == vs::F_0606DDFC || c.addr == vs::F_0606DE32 ||
            c.addr == vs::F_0606DE54)
            order.push_back(c.addr);
    EXPECT_EQ(order, (std::vector<uint32_t>{SOUND, SOUND, k0::F_060094F4, k0::F_06009478, vs::F_0606DDF4,
                                            vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54}));
    for (const call_rec &c : f.calls) {
        if (c.addr == k0::F_060094F4) {
            EXPECT_EQ(c.r[4], 212u);
        }
        if (c.addr == k0::F_06009478) {
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            EXPECT_EQ(c.r[6], 2u);
            EXPECT_EQ(c.r[7], vs::F_06078DFE);
        }
        if (c.addr == vs::F_0606DDFC) {
            EXPECT_EQ(c.r[4], AURA + 76);
        }
        if (c.addr == vs::F_0606DE54) {
            EXPECT_EQ(c.r[4], AURA + 120);
        }
    }
    EXPECT_EQ(f.get32(AURA + obj::X), X0);
    EXPECT_EQ(f.get32(AURA + obj::HEIGHT), Y0);
    EXPECT_EQ(f.get32(AURA + obj::DEPTH), Z0);
    EXPECT_EQ(f.get16(AURA + obj::COLOUR), 0x1850u);
    EXPECT_EQ(f.get16(AURA + obj::SCALE), 0x400u);
    EXPECT_EQ(f.get8(AURA + obj::FACING), 0u);
    EXPECT_EQ(f.get16(AURA + obj::DEPTH_BIAS), 6u);
    EXPECT_EQ(f.get16(AURA + obj::COUNTER), 128u);
    EXPECT_EQ(f.get8(AURA + act::ACTION), 0x33u);  // not written
    ASSERT_EQ(spawns, 2);
    auto be32 = [](const std::vector<uint8_t> &b, uint32_t o) {
        return (uint32_t)b[o] << 24 | (uint32_t)b[o + 1] << 16 | (uint32_t)b[o + 2] << 8 | b[o + 3];
    };
    auto be16 = [](const std::vector<uint8_t> &b, uint32_t o) { return (uint32_t)b[o] << 8 | b[o + 1]; };
    EXPECT_EQ(be32(first_request, 4), X0);
    EXPECT_EQ(be32(first_request, 8), Y0);
    EXPECT_EQ(be32(first_request, 12), Z0);
    for (uint32_t o = 16; o <= 36; o += 4) {
        EXPECT_EQ(be32(first_request, o), 0u) << o;
    }
    EXPECT_EQ(be16(first_request, 42), 0x200u);
    EXPECT_EQ(be16(first_request, 46), 7u);
    EXPECT_EQ(be16(first_request, 50), 0x1850u);
    EXPECT_EQ(first_request[52], 65u);
    EXPECT_EQ(first_request[54], 0u);
    EXPECT_EQ(first_request[55], 1u);
    // The scatter request: a = |0xFFFFF17F & 1023| = 0x17F, n = |0x...48 & 63| = 8, q = 2048.
    const int32_t q = 16384 / 8, sine = 1000 + 0x17F, cosine = -(2000 + 0x17F);
    EXPECT_EQ(gt_hex(f.get32(REQ + 4)), gt_hex(X0 + (uint32_t)((sine / q) * 0x100) * 256));
    EXPECT_EQ(gt_hex(f.get32(REQ + 12)), gt_hex(Z0 - (uint32_t)((cosine / q) * 0x100) * 256));
    EXPECT_EQ(f.get32(REQ + 8), Y0);
    EXPECT_EQ(f.get32(REQ + 32), 0xFFFFE000u);
    EXPECT_EQ(f.get16(REQ + 40), 64u);
    EXPECT_EQ(f.get16(REQ + 42), 0x180u);
    EXPECT_EQ(f.get16(REQ + 46), 0u);
    EXPECT_EQ(f.get16(REQ + 50), 0x1890u);
    EXPECT_EQ(f.get8(REQ + 52), 69u);
    EXPECT_EQ(f.get8(REQ + 54), 2u);
    EXPECT_EQ(f.get8(REQ + 55), 1u);
}

// The scatter's random draws come angle first, then radius; a radius of 0 puts it on the fighter (the
// divisions by zero give 0), a larger radius further out.
TEST(VsKind8AA0Mode17, ScatterDraws) {
    struct Case {
        const char *name;
        uint32_t angle_draw, radius_draw;
        uint32_t x, z;
    } cases[] = {
        {"n = 0: on the fighter", 0x100, 0x40, X0, Z0},
        // a = 0x100: sine 1256, cosine -2256; n = 63: q = 260; 1256/260 = 4, -2256/260 = -8.
        {"n = 63", 0x100, 0x3F, X0 + 4 * 0x100 * 256, Z0 + 8 * 0x100 * 256},
        // The angle is the first draw: swapped, a = 0x3F and n = 0.
        {"angle first", 0x3F, 0x100, X0, Z0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        kernel_math(f);
        f.stub(vs::F_060790F4);
        f.random_script({k.angle_draw, k.radius_draw});
        f.fill(REQ, REQ + 56, 0x5A);  // what the previous user left
        put_mode17(f, 5, 8);
        f.c.r[4] = A;
        f.run(vs::F_060AB7D6);
        EXPECT_EQ(gt_hex(f.get32(REQ + 4)), gt_hex(k.x));
        EXPECT_EQ(gt_hex(f.get32(REQ + 12)), gt_hex(k.z));
        for (uint32_t o : {16u, 20u, 24u, 28u, 36u}) EXPECT_EQ(f.get32(REQ + o), 0u) << o;
        // Not written: the owner, +44, +48 and +53 keep the previous user's values.
        EXPECT_EQ(f.get32(REQ + 0), 0x5A5A5A5Au);
        EXPECT_EQ(f.get16(REQ + 44), 0x5A5Au);
        EXPECT_EQ(f.get16(REQ + 48), 0x5A5Au);
        EXPECT_EQ(f.get8(REQ + 53), 0x5Au);
        std::vector<uint32_t> angles;
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_06009764 || c.addr == k0::F_06009772) angles.push_back(c.r[4]);
        EXPECT_EQ(angles, (std::vector<uint32_t>{k.angle_draw & 1023, k.angle_draw & 1023}));
    }
}

// Frame 4: two jagged lines from 80.0 x the height scale above the fighter to its feet, each with its
// own colour 81 + |random % 6|; nothing of frame 5.
TEST(VsKind8AA0Mode17, Lightning) {
    guest_fixture f(&vs_module);
    kernel_math(f);
    std::vector<uint32_t> colours;
    f.stub(vs::F_06070ABA, [&](sh2_ctx &c) { colours.push_back(f.get16(c.r[4] + 24)); });
    f.random_script({5, 0xFFFFFFFFu});  // 5 % 6 = 5; 0xFFFFFFFF % 6 = 3 (unsigned)
    put_mode17(f, 4, 0);
    f.c.r[4] = A;
    f.run(vs::F_060AB7D6);
    EXPECT_EQ(colours, (std::vector<uint32_t>{86, 84}));
    for (const call_rec &c : f.calls)
        if (c.addr == vs::F_06070ABA) {
            EXPECT_EQ(c.r[4], LINE);
        }
    EXPECT_EQ(f.get32(LINE + 0), X0);
    EXPECT_EQ(gt_hex(f.get32(LINE + 4)), gt_hex(Y0 - 0x180 * 0x5000));
    EXPECT_EQ(f.get32(LINE + 8), Z0);
    EXPECT_EQ(f.get32(LINE + 12), X0);
    EXPECT_EQ(f.get32(LINE + 16), Y0);
    EXPECT_EQ(f.get32(LINE + 20), Z0);
    EXPECT_EQ(f.get16(LINE + 26), 4u);
    EXPECT_EQ(f.get16(A + act::STRETCH_X), 0x100u);
    f.expect_ram_only({{LINE, LINE + 28}});
}

// The end of the animation is tested first: the fighter ends (task state 2) in action 0, mode 1, and
// no effect of its frame is made. Other frames do nothing.
TEST(VsKind8AA0Mode17, EndAndOtherFrames) {
    for (uint8_t frame : {4, 5, 6}) {
        SCOPED_TRACE(frame);
        guest_fixture f(&vs_module);
        f.stub(RESET, spend);
        f.stub(CLEAR, spend);
        put_mode17(f, frame, 0);
        f.put8(A + act::ACTION, 99);
        f.put16(A + act::STATE, 1);
        f.put8(A + act::ANIM_END, 1);
        f.c.r[4] = A;
        f.run(vs::F_060AB7D6);
        EXPECT_EQ(addrs(f), (std::vector<uint32_t>{RESET, CLEAR}));
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(c.r[4], A);
        }
        EXPECT_EQ(f.get16(A + act::STATE), 2u);
        EXPECT_EQ(f.get8(A + act::ACTION), 0u);
        EXPECT_EQ(f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(f.get16(A + act::STRETCH_X), 0x100u);
    }
    for (uint8_t frame : {0, 3, 6}) {
        SCOPED_TRACE(frame);
        guest_fixture f(&vs_module);
        put_mode17(f, frame, 0);
        f.c.r[4] = A;
        f.run(vs::F_060AB7D6);
        EXPECT_TRUE(f.calls.empty());
        f.expect_ram_only({});
    }
}

// No free run for the aura: nothing is set up, the run goes on with its effects.
TEST(VsKind8AA0Mode17, NoRoomForTheAura) {
    guest_fixture f(&vs_module);
    kernel_math(f);
    f.stub(SOUND);
    f.stub_ret(k0::F_060094F4, 2);
    f.stub_ret(k0::F_06009478, 0);
    f.stub(vs::F_060790F4);
    f.random_script({0, 0});
    put_mode17(f, 5, 0);
    f.c.r[4] = A;
    f.run(vs::F_060AB7D6);
    int spawns = 0;
    for (const call_rec &c : f.calls) {
        EXPECT_NE(c.addr, vs::F_0606DDF4);
        spawns += c.addr == vs::F_060790F4;
    }
    EXPECT_EQ(spawns, 2);
}

// Where each call of mode 17 returns: the end's two resets, frame 4's two lines (random, remainder,
// absolute value, line each) and the first tick of frame 5 (sounds, aura, both effects, the scatter's
// draws and divisions, the spawner as the last jump).
TEST(VsKind8AA0Mode17, CallReturnPoints) {
    struct Case {
        const char *name;
        uint8_t frame, end;
        std::vector<uint32_t> prs;
    } cases[] = {
        {"end", 5, 1, {0x060AB7FE, 0x060AB804}},
        {"frame 4",
         4,
         0,
         {0x060AB870, 0x060AB878, 0x060AB87C, 0x060AB886, 0x060AB88A, 0x060AB892, 0x060AB896, 0x060AB8A0}},
        {"frame 5", 5, 0, {0x060AB8CC, 0x060AB8D4, 0x060AB8DC,     0x060AB8E8, 0x060AB8F4, 0x060AB8FC,
                           0x060AB904, 0x060AB90C, 0x060AB94A,     0x060AB9EC, 0x060AB9F6, 0x060AB9FE,
                           0x060ABA04, 0x060ABA0C, 0x060ABA14,     0x060ABA1A, 0x060ABA20, 0x060ABA28,
                           0x060ABA3C, 0x060ABA60, SH2_SENTINEL_PR}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        kernel_math(f);
        for (uint32_t a : {RESET, CLEAR, SOUND, vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32,
                           vs::F_0606DE54, vs::F_060790F4, vs::F_06070ABA})
            f.stub(a);
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, AURA);
        f.random_script({0x17F, 8, 5, 7});
        put_mode17(f, k.frame, 0);
        f.put8(A + act::ANIM_END, k.end);
        f.c.r[4] = A;
        f.run(vs::F_060AB7D6);
        std::vector<std::string> prs, want;
        for (const call_rec &c : f.calls) prs.push_back(gt_hex(c.pr));
        for (uint32_t p : k.prs) want.push_back(gt_hex(p));
        EXPECT_EQ(prs, want);
    }
}

}  // namespace
