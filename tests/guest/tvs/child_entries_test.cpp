// The inner entries TVS.BIN has in the child objects' and kind B's routines: each entered on the frame
// its routine builds, with the registers the routine hands on there.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "tvs/kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t C = GT_SCRATCH, O = GT_SCRATCH + 0x400, P = GT_SCRATCH + 0x800, REQUEST = 0x060E2324u,
                   LINE = 0x06070E92u, PIECE = 0x06079C74u, SPARK = 0x0607959Au, RISING = 0x060794CCu;

void stub_kernel(guest_fixture &f) {
    tvs_stub_arith(f);
    f.stub_ret(k0::F_06009764, 0);
    f.stub_ret(k0::F_06009772, 0);
    f.stub_ret(0x06012336u, 0);
}

// The routine's frame as its head builds it: the saves (R8-R14 = 0x1000 + r, PR = the sentinel, MACL =
// 0x4D), then `locals` zeroed bytes. Checked given back by `expect_frame_back`.
void push_frame(guest_fixture &f, const sh2_saves &s, uint32_t locals) {
    for (int k = 0; k < s.n; ++k) {
        const uint8_t code = s.code[k];
        f.push_arg(code == SH2_PR ? SH2_SENTINEL_PR : code == SH2_MACL ? 0x4Du : 0x1000u + code);
    }
    f.c.r[15] -= locals;
    for (uint32_t k = 0; k < locals; k += 4) f.put32(f.c.r[15] + k, 0);
}
void expect_frame_back(guest_fixture &f, const sh2_saves &s, uint32_t next) {
    EXPECT_EQ(gt_hex(next), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    for (int k = 0; k < s.n; ++k)
        if (s.code[k] < 16) {
            EXPECT_EQ(gt_hex(f.c.r[s.code[k]]), gt_hex(0x1000u + s.code[k]));
        }
}

uint32_t camera() {
    return bss(&tvs_reloc, vs::CAMERA);
}

// Step 43's burst from its piece code: +52 takes R2, six pieces from the request, the ball ends.
TEST(TvsChildEntries, BallBurstStoresR2AsThePieceCode) {
    guest_fixture f(&tvs_module);
    int pieces = 0;
    f.stub(PIECE, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], REQUEST);
        ++pieces;
    });
    push_frame(f, vs::SAVES_0607D16C, 20);
    f.put16(C + 2, 1);
    f.put16(C + 160, 0x0C05);
    f.put8(C + 187, 1);
    f.put16(C + 174, 7);
    f.c.r[0] = 52;
    f.c.r[2] = 77;
    f.c.r[11] = 1023;
    f.c.r[13] = REQUEST;
    f.c.r[14] = C;
    expect_frame_back(f, vs::SAVES_0607D16C, f.run_raw(0x0607BA42));
    EXPECT_EQ(pieces, 6);
    EXPECT_EQ(f.get8(REQUEST + 52), 77u);
    EXPECT_EQ(f.get8(REQUEST + 54), 0u);
    EXPECT_EQ(f.get16(REQUEST + 50), 0x1805u);
    EXPECT_EQ(f.get8(REQUEST + 55), 1u);
    EXPECT_EQ(f.get16(REQUEST + 46), 7u);
    EXPECT_EQ(f.get16(C + 2), 2u);
}

// Step 43 at an arc's return point and step 44 at an arc's colour store: the arcs still due by the
// counter in the frame, then the camera point.
TEST(TvsChildEntries, ArcEntriesFinishTheBurstAndAddTheCameraPoint) {
    struct {
        const char *name;
        uint32_t entry, locals, counter_at;
        uint16_t counter;
        int lines;
        uint32_t colour_at_first;  // +24 of the first line's request, 0 = not checked
    } rows[] = {
        {"ball after arc 2", 0x0607BC38, 20, 4, 1, 1, 0},
        {"ball after arc 3", 0x0607BC38, 20, 4, 2, 0, 0},
        {"fountain at arc 2's colour", 0x0607BEC6, 16, 0, 1, 2, 0x41},
        {"fountain at arc 3's colour", 0x0607BEC6, 16, 0, 2, 1, 0x41},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_kernel(f);
        std::vector<uint32_t> colours;
        f.stub(LINE, [&](sh2_ctx &c) { colours.push_back(f.get16(c.r[4] + 24)); });
        f.put32(camera() + cam::EDGE_L, 0xFF000000u);
        f.put32(camera() + cam::EDGE_R, 0x01000000u);
        f.put32(C + 128, 0x50000);
        push_frame(f, vs::SAVES_0607D16C, r.locals);
        f.put16(f.c.r[15] + r.counter_at, r.counter);
        f.c.r[0] = 0x40;
        f.c.r[3] = LINE;
        f.c.r[14] = C;
        expect_frame_back(f, vs::SAVES_0607D16C, f.run_raw(r.entry));
        ASSERT_EQ((int)colours.size(), r.lines);
        if (r.colour_at_first) {
            EXPECT_EQ(colours[0], r.colour_at_first);
        }
        EXPECT_EQ(f.get8(camera()), 1u);
        EXPECT_EQ(f.get32(camera() + cam::POINT_H), 0x50000u);
    }
}

// Step 45 from its aim: no owner test and no lifetime step (both lie before), the move, the steering
// toward the owner and the facing; far from the owner and off its trail tick it returns.
TEST(TvsChildEntries, ReturningWeaponEntryRunsFromTheAim) {
    guest_fixture f(&tvs_module);
    stub_kernel(f);
    push_frame(f, vs::SAVES_0607BC12, 12);
    f.put16(O + 2, 3);  // an ending owner: the head would end the weapon
    f.put32(O + 124, 0x800000);
    f.put32(O + 208, P);
    f.put32(P + 28, 0x400000);
    f.put16(C + 2, 1);
    f.put16(C + 182, 30);
    f.put16(C + 84, 1);
    f.put32(C + 124, 0x100000);
    f.put32(C + 136, 0x10000);
    f.put32(C + 148, 0x1000);
    f.put8(C + 187, 1);
    f.c.r[3] = 5;
    f.c.r[4] = 9;
    f.c.r[10] = 2;
    f.c.r[11] = k0::F_0601BBBC;
    f.c.r[12] = O;
    f.c.r[14] = C;
    expect_frame_back(f, vs::SAVES_0607BC12, f.run_raw(0x0607C074));
    EXPECT_EQ(f.get16(C + 2), 1u);
    EXPECT_EQ(f.get16(C + 182), 30u);
    EXPECT_EQ(gt_hex(f.get32(C + 124)), gt_hex(0x110000u));
    EXPECT_EQ(gt_hex(f.get32(C + 136)), gt_hex(0x11000u));
    EXPECT_EQ(f.get8(C + 187), 0u);
}

// Step 51's hit test: the floor is R1, not the field.
TEST(TvsChildEntries, PlainShotTestsTheFloorInR1) {
    struct {
        const char *name;
        uint32_t r1, field;
        uint16_t state;
    } rows[] = {
        {"below R1, above the field", 0, 0x7FFFFFFF, 2},
        {"above R1, below the field", 0x20000, 0, 1},
        {"at R1", 0x10000, 0, 1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        push_frame(f, vs::SAVES_0607C0A4, 0);
        f.put16(C + 2, 1);
        f.put32(C + 128, 0x10000);
        f.put32(C + 120, r.field);
        f.c.r[0] = 128;
        f.c.r[1] = r.r1;
        f.c.r[14] = C;
        expect_frame_back(f, vs::SAVES_0607C0A4, f.run_raw(0x0607C524));
        EXPECT_EQ(f.get16(C + 2), r.state);
    }
}

// Step 53 after its growth: no lifetime step and no growth again; at a lifetime of 20 (a multiple of
// 4, not of 16) no pass, one rising sparkle and the sound 40 as its last call.
TEST(TvsChildEntries, HealingAreaEntryAfterTheGrowth) {
    guest_fixture f(&tvs_module);
    stub_kernel(f);
    int rising = 0;
    uint32_t sound = 0;
    f.stub(RISING, [&](sh2_ctx &) { ++rising; });
    f.stub(k0::F_060082B4, [&](sh2_ctx &c) { sound = c.r[4]; });
    push_frame(f, vs::SAVES_0607D16C, 8);
    f.put16(C + 2, 1);
    f.put16(C + 182, 20);
    f.put16(C + 180, 3);
    f.put16(C + 158, 0x10);
    f.put16(C + 164, 0x100);
    f.c.r[12] = 0;
    f.c.r[13] = C;
    expect_frame_back(f, vs::SAVES_0607D16C, f.run_raw(0x0607C83A));
    EXPECT_EQ(rising, 1);
    EXPECT_EQ(sound, 40u);
    EXPECT_EQ(f.get16(C + 182), 20u);
    EXPECT_EQ(f.get16(C + 164), 0x100u);
    EXPECT_EQ(f.get16(C + 180), 3u);
    EXPECT_EQ(f.get32(REQUEST + 32), 0xFFFFF000u);
}

// The ray's drawing half: the draw colour from the word at the ray + R0, the ray in R13; the pattern
// words of the first half are not written; off screen nothing is drawn and the foot stays.
TEST(TvsChildEntries, RayDrawingHalfTakesTheColourAtR0) {
    guest_fixture f(&tvs_module);
    stub_kernel(f);
    push_frame(f, vs::SAVES_0607E3FE, 24);
    f.put16(C + 36, 0xAAAA);
    f.put16(C + 24, 0xAAAA);
    f.put16(C + 160, 0x5555);
    f.put16(C + 162, 0x1234);
    f.put32(C + 124, 0x7F000000);
    f.put32(C + 128, 0x30000);
    f.c.r[0] = 162;
    f.c.r[10] = 1024;
    f.c.r[12] = 0;
    f.c.r[13] = C;
    expect_frame_back(f, vs::SAVES_0607E3FE, f.run_raw(0x0607EA7E));
    EXPECT_EQ(f.get16(C + 50), 0x1234u);
    EXPECT_EQ(f.get16(C + 36), 0xAAAAu);
    EXPECT_EQ(f.get16(C + 24), 0xAAAAu);
    EXPECT_EQ(f.get32(C + 124), 0x7F000000u);
    EXPECT_EQ(f.get32(C + 128), 0x30000u);
}

// The wheel's set-up from the second slot's clear: the first slot is left, the others cleared, three
// rays asked for (none free), the wheel running.
TEST(TvsChildEntries, WheelEntryClearsFromTheSecondSlot) {
    guest_fixture f(&tvs_module);
    int asked = 0;
    f.stub_ret(k0::F_060094F4, 3);
    f.stub(k0::F_06009478, [&](sh2_ctx &c) {
        ++asked;
        c.r[0] = 0;
    });
    push_frame(f, vs::SAVES_0607EA50, 0);
    f.put32(C + 288, P);
    for (uint32_t o = 292; o <= 316; o += 4) f.put32(C + o, 0x22222222u);
    f.put16(C + 180, 5);
    f.c.r[2] = C + 292;
    f.c.r[11] = 3;
    f.c.r[12] = 0;
    f.c.r[14] = C;
    expect_frame_back(f, vs::SAVES_0607EA50, f.run_raw(0x0607EEA4));
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(f.get32(C + 288), P);
    for (uint32_t o = 292; o <= 316; o += 4) EXPECT_EQ(f.get32(C + o), 0u) << o;
    EXPECT_EQ(f.get16(C + 2), 1u);
    EXPECT_EQ(f.get16(P + 176), 16u);  // the first slot's ray turned
}

// Mode 33's shot count from R4: (R4 + 3) >> 2 as a byte, 7 or more taken as 6; the count + 1 shots
// asked for, the first at 256 - 24 x count.
TEST(TvsChildEntries, FanCountEntryFromR4) {
    struct {
        int32_t r4;
        int shots;
        uint32_t first_angle;
    } rows[] = {{-8, 7, 112}, {-13, 7, 112}, {4, 2, 232}, {13, 5, 160}, {21, 7, 112}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.r4);
        guest_fixture f(&tvs_module);
        stub_kernel(f);
        std::vector<uint32_t> angles;
        f.stub(k0::F_06009764, [&](sh2_ctx &c) {
            angles.push_back(c.r[4]);
            c.r[0] = 0;
        });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, 0);
        push_frame(f, vs::SAVES_06082DB2, 16);
        f.c.r[4] = (uint32_t)r.r4;
        f.c.r[12] = C;
        expect_frame_back(f, vs::SAVES_06082DB2, f.run_raw(0x060837CA));
        ASSERT_EQ((int)angles.size(), r.shots);
        EXPECT_EQ(angles[0], r.first_angle);
        EXPECT_EQ(angles.back(), r.first_angle + 48u * (r.shots - 1));
    }
}

// Mode 33 inside a shot's set-up: the place from R3 (the actor's X) and MACL (its facing part), the
// height from the actor; the depth entry leaves X and height as they were.
TEST(TvsChildEntries, FanShotEntries) {
    struct {
        const char *name;
        uint32_t entry, x, y;
    } rows[] = {
        {"place", 0x06083898, 0x500000u - (2u << 13) + (512u << 6), 0u - 0x440000u},
        {"depth", 0x06083938, 0xAAAAu, 0xBBBBu},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_kernel(f);
        int flashes = 0;
        f.stub(RISING, [&](sh2_ctx &) { ++flashes; });
        f.stub(k0::F_060082B4);
        push_frame(f, vs::SAVES_06082DB2, 16);
        f.put16(f.c.r[15] + 4, 512);  // sine
        f.put16(f.c.r[15] + 8, 0);    // cosine
        f.put32(f.c.r[15] + 12, 1);   // one shot
        f.put32(C + 124, 0x123);
        f.put16(C + 166, 0x100);
        f.put16(C + 168, 0x100);
        f.put32(C + 132, 0x70000);
        f.put16(C + 164, 0x180);
        f.put32(P + 124, 0xAAAA);
        f.put32(P + 128, 0xBBBB);
        f.c.macl = 2;
        f.c.r[0] = 128;
        f.c.r[3] = 0x500000;
        f.c.r[4] = 0x100;
        f.c.r[8] = 256;
        f.c.r[9] = 1024;
        f.c.r[10] = 256;
        f.c.r[11] = 0;
        f.c.r[12] = C;
        f.c.r[13] = REQUEST;
        f.c.r[14] = P;
        expect_frame_back(f, vs::SAVES_06082DB2, f.run_raw(r.entry));
        EXPECT_EQ(gt_hex(f.get32(P + 124)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(f.get32(P + 128)), gt_hex(r.y));
        EXPECT_EQ(f.get32(P + 132), 0x70000u);
        EXPECT_EQ(f.get32(P + 136), 512u << 4);
        EXPECT_EQ(f.get16(P + 164), 0x180u);
        EXPECT_EQ(f.get16(P + 182), 0x400u);
        EXPECT_EQ(f.get32(P + 8), C);
        EXPECT_EQ(flashes, 1);
    }
}

}  // namespace
