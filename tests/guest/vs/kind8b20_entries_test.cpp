// VS.BIN's fighter kind 8B20: the inner entries of the homing fan, the group heal and the stream, each
// entered with the frame and the registers the routine leaves there.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, T1 = GT_SCRATCH + 0x400, T2 = GT_SCRATCH + 0x800, O = GT_SCRATCH + 0x1000;

int count(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (const call_rec &r : f.calls) n += r.addr == a;
    return n;
}
std::vector<uint32_t> args(const guest_fixture &f, uint32_t a, int reg) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls)
        if (r.addr == a) v.push_back(r.r[reg]);
    return v;
}

// Pushes the first `n` saves of `s` from the current registers, then `locals` bytes; returns R15
// before it.
uint32_t enter_frame(guest_fixture &f, const sh2_saves &s, int n, uint32_t locals) {
    const uint32_t sp = f.c.r[15];
    for (int k = 0; k < n; ++k) {
        const uint8_t code = s.code[k];
        f.push_arg(code < 16 ? f.c.r[code] : code == SH2_PR ? f.c.pr : f.c.macl);
    }
    f.c.r[15] -= locals;
    return sp;
}
void run_mid(guest_fixture &f, uint32_t addr, uint32_t sp) {
    const uint32_t pr = f.c.pr;
    EXPECT_EQ(gt_hex(f.run_raw(addr)), gt_hex(pr));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
}

void services(guest_fixture &f) {
    f.stub(k0::F_06009764, [](sh2_ctx &c) {
        c.r[0] = (uint32_t)(int32_t)std::lround(std::sin((double)c.r[4] * M_PI / 512.0) * 0x4000);
    });
    f.stub(k0::F_06009772, [](sh2_ctx &c) {
        c.r[0] = (uint32_t)(int32_t)std::lround(std::cos((double)c.r[4] * M_PI / 512.0) * 0x4000);
    });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
    for (uint32_t a : {k0::F_060082B4, vs::F_060790F4, vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32,
                       vs::F_0606DE54, vs::F_0606DEB0, vs::F_0607052C, vs::F_0606BAF8})
        f.stub(a);
    f.stub_ret(k0::F_060094F4, 3);
}

void caster(guest_fixture &f) {
    f.put8(A + act::FRAME, 2);
    f.put16(A + act::SCALE, 0x100);
    f.put16(A + act::DEPTH_BIAS, 30);
}

TEST(VsKind8B20Entries, FanFromItsFirstAngle) {
    // Stat 16: n = 2, three shots at 256 - 32n + 64i; from the inside R10 - (R2 + 16 x R3) / 2 gives
    // the first angle, so R10 = 300 moves the whole fan by 44.
    struct row {
        const char *name;
        bool inside;
        uint32_t r10;
        std::vector<uint32_t> angles;
    };
    const row rows[] = {
        {"from the head", false, 0, {192, 256, 320}},
        {"inside, R10 = 256", true, 256, {192, 256, 320}},
        {"inside, R10 = 300", true, 300, {236, 300, 364}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        services(f);
        f.stub_ret(k0::F_06009478, 0);  // no free run: every shot skipped, the angles still step
        caster(f);
        f.put8(A + 268, 16);
        if (!r.inside) {
            f.c.r[4] = A;
            f.run(vs::F_0608FF1C);
        } else {
            f.c.r[12] = A;
            f.c.r[13] = vs::SPAWN_REQUEST;
            f.c.r[2] = 0;
            f.c.r[3] = 8;
            f.c.r[4] = 2;
            f.c.r[10] = r.r10;
            f.c.r[11] = 0;
            const uint32_t sp = enter_frame(f, vs::SAVES_0608FF1C, 9, 12);
            f.put16(f.c.r[15], 0);
            f.put32(f.c.r[15] + 8, 3);
            run_mid(f, vs::F_0608FF78, sp);
        }
        EXPECT_EQ(args(f, k0::F_06009764, 4), r.angles);
        EXPECT_EQ(count(f, k0::F_06009478), 3);
    }
}

// The group heal: a table of three actors; `from` the entry of the first restore when entered inside.
void heal_table(guest_fixture &f) {
    f.put32(k0::STORY_ACTORS + 0, T1);
    f.put32(k0::STORY_ACTORS + 4, T2);
    for (uint32_t t : {T1, T2}) {
        f.put16(t + act::POINTS, 10);
        f.put16(t + act::POINTS_MAX, 100);
    }
    f.put8(A + 268, 32);  // +244 x 32 / 64: half the maximum
    f.stub(vs::F_06071098, [](sh2_ctx &c) { c.r[0] = c.r[6]; });
    f.random_script({0, 0, 0});
}

TEST(VsKind8B20Entries, GroupHealFromInside) {
    // From the rest of the flash: its position and still fields kept as found, the others written,
    // then the table walked.
    {
        guest_fixture f(&vs_module);
        services(f);
        heal_table(f);
        caster(f);
        f.put16(A + act::FRAME_TIMER, 1);
        const uint32_t R = vs::SPAWN_REQUEST;
        for (uint32_t o : {4u, 8u, 12u, 28u, 32u, 36u}) f.put32(R + o, 0x11110000u + o);
        for (uint32_t o : {16u, 20u, 24u}) f.put32(R + o, 0xEEEEEEEEu);
        f.c.r[11] = 0;
        f.c.r[12] = A;
        f.c.r[14] = R;
        const uint32_t sp = enter_frame(f, vs::SAVES_0608FF1C, 9, 0);
        run_mid(f, vs::F_0609075A, sp);
        for (uint32_t o : {4u, 8u, 12u}) EXPECT_EQ(f.get32(R + o), 0x11110000u + o);
        for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(f.get32(R + o), 0u);
        EXPECT_EQ(args(f, vs::F_06071098, 5), (std::vector<uint32_t>{T1, T2}));
        EXPECT_EQ(f.get16(T1 + act::POINTS), 60u);
        EXPECT_EQ(f.get16(T2 + act::POINTS), 60u);
        EXPECT_EQ(f.get16(R + 42), 0x100u);
        EXPECT_EQ(f.get16(R + 50), 0x18A0u);
        EXPECT_EQ(f.get8(R + 52), 17u);
        EXPECT_EQ(f.get16(R + 46), 29u);
        EXPECT_EQ(count(f, vs::F_060790F4), 1);  // the flash; an odd tick has no sparkle
        EXPECT_EQ(count(f, k0::F_060082B4), 0);
    }
    // From the first restore: R10 = the second actor, R13 its entry; the first is left alone.
    guest_fixture f(&vs_module);
    services(f);
    heal_table(f);
    caster(f);
    f.c.r[10] = T2;
    f.c.r[11] = 0;
    f.c.r[12] = A;
    f.c.r[13] = 1;
    f.c.r[14] = vs::SPAWN_REQUEST;
    const uint32_t sp = enter_frame(f, vs::SAVES_0608FF1C, 9, 0);
    run_mid(f, vs::F_06090812, sp);
    EXPECT_EQ(args(f, vs::F_06071098, 5), std::vector<uint32_t>{T2});
    EXPECT_EQ(args(f, vs::F_06071098, 4), std::vector<uint32_t>{11});
    EXPECT_EQ(args(f, vs::F_06071098, 6), std::vector<uint32_t>{50});
    EXPECT_EQ(f.get16(T1 + act::POINTS), 10u);
    EXPECT_EQ(f.get16(T2 + act::POINTS), 60u);
    EXPECT_EQ(count(f, vs::F_060790F4), 1);  // the sparkle only
}

TEST(VsKind8B20Entries, StreamFromInside) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t cut;
        uint16_t scale_after;  // 0 = no shot
    };
    // Stat 1: the head's long is 256 + 24 = 280 (shot scale 2 x 0x100 x 280 / 256 = 0x230); the step
    // entered inside reads the long found on the stack (0x200: 0x400).
    const row rows[] = {
        {"after the first pushes: the long from the stat", vs::F_0609095C, 0, 0x230},
        {"the step: the long found on the stack", vs::F_060909BE, 0, 0x400},
        {"the step: slot 1 cuts the stream", vs::F_060909BE, 1, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        services(f);
        f.stub_ret(k0::F_06009478, O);
        caster(f);
        f.put8(A + 268, 1);
        f.put8(A + 294, r.cut);
        f.c.r[13] = A;
        uint32_t sp;
        if (r.entry == vs::F_0609095C) {
            f.c.r[0] = 268;
            sp = enter_frame(f, vs::SAVES_06090950, 4, 0);
        } else {
            f.c.r[0] = 87;
            sp = enter_frame(f, vs::SAVES_06090950, 5, 4);
            f.put32(f.c.r[15], 0x200);
        }
        run_mid(f, r.entry, sp);
        EXPECT_EQ(count(f, k0::F_06009478), r.scale_after ? 1 : 0);
        if (r.scale_after) {
            EXPECT_EQ(f.get16(O + obj::SCALE), r.scale_after);
            EXPECT_EQ(f.calls.back().addr, vs::F_0607052C);
        } else {
            EXPECT_EQ(f.get8(A + act::FRAME), 3u);
            EXPECT_EQ(f.get8(A + 294), 0u);
        }
    }
}

}  // namespace
