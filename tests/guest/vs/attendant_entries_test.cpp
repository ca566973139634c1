// The entries VS.BIN names inside the frames of the shared object bodies: each goes on from its point
// with the registers and the frame the routine left, and pops that frame itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// O is the object the entries work on. OWNER sits 0x400 bytes above it, so the fields the tests
// use on O, the highest at offset 288, don't run into the owner's.
constexpr uint32_t O = GT_SCRATCH, OWNER = GT_SCRATCH + 0x400;

int count(const guest_fixture &f, uint32_t addr) {
    int n = 0;
    for (const call_rec &r : f.calls) n += r.addr == addr;
    return n;
}

// Pushes the frame of `s` from the current registers, then `locals` bytes; returns R15 before it.
uint32_t enter_frame(guest_fixture &f, const sh2_saves &s, uint32_t locals) {
    // R15 is noted before the pushes, because run_mid later expects the entry to have climbed back
    // to exactly this value.
    const uint32_t sp = f.c.r[15];
    for (int k = 0; k < s.n; ++k) {
        const uint8_t code = s.code[k];
        // Codes below 16 are general registers. Of the rest, SH2_PR pushes PR and any other code
        // pushes MACL, so a save list with a further special register would need a case here.
        f.push_arg(code < 16 ? f.c.r[code] : code == SH2_PR ? f.c.pr : f.c.macl);
    }
    // The locals are reserved but not filled. A test whose entry reads them must write them
    // through R15 after this call.
    f.c.r[15] -= locals;
    return sp;
}
// Runs from the inner address and checks both ways out: control must end at the caller's PR, and
// R15 must be back at `sp`, with locals and saves gone. PR is copied first because the run may
// change it.
void run_mid(guest_fixture &f, uint32_t addr, uint32_t sp) {
    const uint32_t pr = f.c.pr;
    EXPECT_EQ(gt_hex(f.run_raw(addr)), gt_hex(pr));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
}

TEST(VsObjectEntries, RayWheelTailFreesOnlyInState3) {
    for (uint32_t state : {3u, 4u, 7u}) {
        SCOPED_TRACE(state);
        // A new fixture for each state starts with an empty call log, so the count below belongs
        // to this pass alone.
        guest_fixture f(&vs_module);
        f.stub(k0::F_060093FA);
        f.c.r[14] = O;
        const uint32_t sp = enter_frame(f, vs::SAVES_0607EA50, 0);
        // The state is handed over in R0, not through the object's memory.
        f.c.r[0] = state;
        run_mid(f, vs::F_0607EA7E, sp);
        EXPECT_EQ(count(f, k0::F_060093FA), state == 3 ? 1 : 0);
        if (state == 3) {
            EXPECT_EQ(f.calls[0].r[4], O);
        }
    }
}

TEST(VsObjectEntries, RayCarrierFliesOnWithTheGivenHeightSpeed) {
    guest_fixture f(&vs_module);
    f.put32(O + 128, 0x100000);
    f.put32(O + 140, 0x7777);  // not read: the speed comes in R3
    f.put32(O + 132, 0x10);
    f.put32(O + 144, 0x20);
    f.put16(O + 180, 5);
    f.put32(O + 288, OWNER);
    f.put16(OWNER, 3);
    f.put16(OWNER + 2, 1);
    f.put32(O + 124, 0x30000);
    f.put32(vs::CAMERA + 412, 0x1000000);
    f.c.r[14] = O;
    const uint32_t sp = enter_frame(f, vs::SAVES_0607ECE6, 0);
    f.c.r[0] = 140;
    // The height must come out as 0x100000 + 0x10000 = 0x110000. Had the entry reloaded the field
    // at 140, it would be 0x107777.
    f.c.r[3] = 0x10000;
    f.c.r[5] = vs::CAMERA;
    run_mid(f, vs::F_0607EEA4, sp);
    EXPECT_EQ(f.get32(O + 128), 0x110000u);
    EXPECT_EQ(f.get32(O + 132), 0x30u);
    EXPECT_EQ(f.get16(O + 180), 4u);
    EXPECT_EQ(f.get32(OWNER + 124), 0x30000u) << "the ray follows";
    // The owner gets the height after the step, not the 0x100000 the object started with.
    EXPECT_EQ(f.get32(OWNER + 128), 0x110000u);
    EXPECT_EQ(f.get16(O + 2), 0u);
}

TEST(VsObjectEntries, EmitterSecondPartSkipsTheFirstSpeedStep) {
    guest_fixture f(&vs_module);
    // The popup test below models this routine as a remainder, so 1 stands for a division that
    // doesn't come out even.
    f.stub_ret(k0::F_0601B7A4, 1);
    for (uint32_t k = 0; k < 3; ++k) {
        f.put32(O + 136 + 4 * k, 0x100);
        f.put32(O + 148 + 4 * k, 0x10);
    }
    f.put16(O + 84, 6);
    f.c.r[14] = O;
    f.c.r[12] = 0;
    const uint32_t sp = enter_frame(f, vs::SAVES_0607CB3A, 0);
    f.c.r[0] = 136;
    run_mid(f, vs::F_0607CBDA, sp);
    // The entry lies past the first of three additions: the field at 136 keeps 0x100, while those
    // at 140 and 144 become 0x100 + 0x10 = 0x110.
    EXPECT_EQ(f.get32(O + 136), 0x100u);
    EXPECT_EQ(f.get32(O + 140), 0x110u);
    EXPECT_EQ(f.get32(O + 144), 0x110u);
    EXPECT_EQ(f.get32(O + 124), 0x100u);
    EXPECT_EQ(f.get16(O + 84), 7u);
}

TEST(VsObjectEntries, NumberPopupInnerEntries) {
    struct row {
        const char *name;
        uint16_t state;
        int draws;
    };
    const row rows[] = {{"counter store, running: drawn", 1, 2}, {"counter store, ending: not drawn", 2, 0}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t a : {vs::F_060D2054, k0::F_0601BBBC}) f.stub_ret(a, 0);
        f.stub(k0::F_0600FC9C);
        // Divisor in R0, dividend in R1, quotient back in R0. A zero divisor gives 0, so the host
        // never divides by zero.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.put16(O + 2, r.state);
        f.put16(O + 182, 7);
        f.put16(O + 164, 0x100);
        f.c.r[14] = O;
        f.c.r[13] = OWNER;
        const uint32_t sp = enter_frame(f, vs::SAVES_060784E6, 24);
        f.c.r[0] = 180;
        // R3 is the value and R0 the field offset of the pending store, hence the 9 expected at O
        // + 180.
        f.c.r[3] = 9;
        run_mid(f, vs::F_0607862C, sp);
        EXPECT_EQ(f.get16(O + 180), 9u);
        EXPECT_EQ(count(f, k0::F_0600FC9C), r.draws);
    }
    {
        SCOPED_TRACE("digit loop head: the rest of the digits from R3");
        guest_fixture f(&vs_module);
        std::vector<uint32_t> drawn;
        f.stub(k0::F_0600FC9C, [&](sh2_ctx &c) { drawn.push_back(f.get16(c.r[4] + 8)); });
        f.c.r[14] = O;
        f.c.r[13] = (uint32_t)-64;
        f.c.r[8] = 8;
        f.c.r[10] = k0::F_0600FC9C;
        const uint32_t sp = enter_frame(f, vs::SAVES_060784E6, 24);
        // The locals hold the digit count at R15 and the digits 1, 2, 3 as halfwords from R15 +
        // 12. They can be written only now that R15 points at the finished frame.
        f.put32(f.c.r[15], 3);
        for (uint32_t i = 0; i < 3; ++i) f.put16(f.c.r[15] + 12 + 2 * i, 1 + i);
        f.put16(O + 30, 100);
        f.c.r[0] = 200;
        // Starting at index 1 passes over the digit 1. The digits 2 and 3 are drawn as 50 + 2 = 52
        // and 50 + 3 = 53.
        f.c.r[3] = f.c.r[9] = 1;
        run_mid(f, vs::F_060787A4, sp);
        EXPECT_EQ(drawn, (std::vector<uint32_t>{52, 53}));
        EXPECT_EQ(f.get16(O + 28), 184u);
    }
}

TEST(VsObjectEntries, ReturningWeaponInnerEntries) {
    {
        SCOPED_TRACE("owner-gone test: ends without counting itself off");
        guest_fixture f(&vs_module);
        f.put16(OWNER + 180, 3);
        f.c.r[14] = O;
        f.c.r[12] = OWNER;
        f.c.r[10] = 2;
        const uint32_t sp = enter_frame(f, vs::SAVES_0607BC12, 12);
        run_mid(f, vs::F_0607BC38, sp);
        EXPECT_EQ(f.get16(O + 2), 2u);
        // The owner's count stays at 3 on this path, whereas the catch below lowers it to 2.
        EXPECT_EQ(f.get16(OWNER + 180), 3u);
    }
    {
        SCOPED_TRACE("catch, second spark: two sparks, one draw short, then the count");
        guest_fixture f(&vs_module);
        f.stub_ret(k0::F_06012336, 1023);
        std::vector<uint32_t> sparks;
        f.stub(vs::F_060791C2, [&](sh2_ctx &c) { sparks.push_back(f.get32(c.r[4] + 16)); });
        f.put16(O + 164, 0x100);
        f.put16(OWNER + 180, 3);
        f.c.r[14] = O;
        f.c.r[12] = OWNER;
        f.c.r[10] = 2;
        f.c.r[13] = vs::SPAWN_REQUEST;
        f.c.r[8] = k0::F_06012336;
        f.c.r[9] = 1023;
        f.c.r[11] = (uint32_t)-512;
        const uint32_t sp = enter_frame(f, vs::SAVES_0607BC12, 12);
        // R0 = 0 plays the draw already made for the first spark, so the stub is called three
        // times for two sparks. With the scale 0x100 at O + 164, the first value is (0 - 512) *
        // 0x100 = 0xFFFE0000 and the second (1023 - 512) * 0x100 = 0x1FF00.
        f.c.r[0] = 0;
        f.c.r[2] = 164;
        run_mid(f, vs::F_0607BEC6, sp);
        EXPECT_EQ(sparks, (std::vector<uint32_t>{0xFFFE0000u, 0x1FF00u}));
        EXPECT_EQ(count(f, k0::F_06012336), 3);
        EXPECT_EQ(f.get16(OWNER + 180), 2u);
        EXPECT_EQ(f.get16(O + 2), 2u);
    }
}

TEST(VsObjectEntries, HomingFlightZStoreGoesOnToTheArrival) {
    struct row {
        const char *name;
        int32_t r7, r6;
        uint32_t vz;
        uint16_t state;
    };
    const row rows[] = {{"no slow-down, arrived", 0, 0, 0x50, 2}, {"slow-down taken", 5, 1, 0x48, 2}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // Stands in as an absolute value, R4 in and R0 out. The entry gets the routine's address
        // in R13.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
        f.put32(O + 144, 0x50);
        f.put16(O + 180, 4);
        f.c.r[14] = O;
        f.c.r[12] = f.c.r[10] = f.c.r[11] = 0;
        f.c.r[9] = 0x200000;
        f.c.r[13] = k0::F_0601BBBC;
        const uint32_t sp = enter_frame(f, vs::SAVES_060777F2, 12);
        f.c.r[0] = 136;
        f.c.r[2] = 0x1234;
        // R4 is the slow-down step: when taken, the speed at O + 144 goes from 0x50 to 0x50 - 8 =
        // 0x48.
        f.c.r[4] = 8;
        f.c.r[7] = (uint32_t)r.r7;
        f.c.r[6] = (uint32_t)r.r6;
        run_mid(f, vs::F_0607794C, sp);
        // R2 lands at the offset given in R0, which shows that the run began at the store itself.
        EXPECT_EQ(f.get32(O + 136), 0x1234u);
        EXPECT_EQ(f.get32(O + 144), r.vz);
        EXPECT_EQ(f.get16(O + 180), 5u);
        EXPECT_EQ(f.get16(O + 2), r.state);
    }
}

TEST(VsObjectEntries, SelectionWindowPlainCostMarker) {
    struct row {
        const char *name;
        uint32_t cost, gauge;
        bool marker;
    };
    // Half of 20 is 10, so 11 and 10 lie on either side of the limit, and equality already brings
    // the marker.
    const row rows[] = {{"gauge above half the cost", 20, 11, false},
                        {"gauge at half the cost", 20, 10, true}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // Fills in the halfwords at 12 and 14 of the block R4 points to, in place of the real
        // routine's results.
        f.stub(vs::F_0606E3B4, [&f](sh2_ctx &c) {
            f.put16(c.r[4] + 12, 100);
            f.put16(c.r[4] + 14, 100);
        });
        f.stub_ret(k0::F_0601B6A0, 0);
        std::vector<uint32_t> patterns;
        f.stub(k0::F_0600FC9C, [&](sh2_ctx &c) { patterns.push_back(f.get16(c.r[4] + 8)); });
        f.c.r[14] = O;
        const uint32_t sp = enter_frame(f, vs::SAVES_06078004, 8);
        f.c.r[4] = r.cost;
        f.c.r[5] = r.gauge;
        run_mid(f, vs::F_060783EC, sp);
        // Comparing the whole list also checks the number of draws: none without the marker,
        // exactly one with it.
        EXPECT_EQ(patterns, r.marker ? std::vector<uint32_t>{20} : std::vector<uint32_t>{});
    }
}

}  // namespace
