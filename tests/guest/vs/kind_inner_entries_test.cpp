// Fighter routines entered inside their frames: kind 83A0's checks (the common exit of the check of bit
// 1, the window child and the last pops of the check of bit 2, the 0x04 case of the check of bit 4) and
// kind 8820's motion modes 34, 38 and 39.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, OBJ = GT_SCRATCH + 0x200;

std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

// The frame `s` pushed as the check's head pushes it (the caller's registers), then `locals` stack
// words; the saved registers then hold other values (PR stays the caller's, for the run's check), R14 =
// the fighter.
void inside(guest_fixture &f, const sh2_saves &s, int locals) {
    for (int k = 0; k < s.n; ++k) {
        uint8_t code = s.code[k];
        f.push_arg(code < 16 ? f.c.r[code] : code == SH2_PR ? f.c.pr : f.c.macl);
    }
    for (int i = 0; i < locals; ++i) f.push_arg(0xDEAD0000u + i);
    for (int k = 0; k < s.n; ++k) {
        uint8_t code = s.code[k];
        if (code < 16) {
            f.c.r[code] = 0xA5A50000u + code;
            f.may_change |= 1u << code;
        }
    }
    f.c.r[14] = A;
    f.may_change |= 1u << 15;
}
// The whole frame popped: the caller's registers and stack back.
void popped(const guest_fixture &f, const sh2_saves &s) {
    for (int k = 0; k < s.n; ++k) {
        if (s.code[k] < 16) {
            EXPECT_EQ(f.c.r[s.code[k]], GT_CANARY + s.code[k]) << "R" << (int)s.code[k];
        }
    }
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
}

TEST(VsKindInnerEntries, ExitsPopTheirFrames) {
    // The check of bit 1's common exit: R0 = 1 past its local word.
    {
        guest_fixture f(&vs_module);
        inside(f, vs::SAVES_06089B52, 1);
        f.run(vs::F_06089D50);
        popped(f, vs::SAVES_06089B52);
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_TRUE(f.calls.empty());
    }
    // The check of bit 2's last pops: only R12, R13 and R14 are left; R0 is the check's result.
    for (uint32_t r0 : {0u, 1u, 314u}) {
        SCOPED_TRACE(r0);
        guest_fixture f(&vs_module);
        inside(f, vs::SAVES_0608A170, 0);
        f.c.r[0] = r0;
        f.run(vs::F_0608A170);
        popped(f, vs::SAVES_0608A170);
        EXPECT_EQ(f.c.r[0], r0);
    }
}

// The check of bit 4 with the third word's 0x04: only a completed byte of 1 starts action 227 and is
// cleared.
TEST(VsKindInnerEntries, SecondStartOfBit4) {
    const struct {
        uint8_t done;
        uint32_t r0;
    } rows[] = {{1, 1}, {0, 0}, {2, 0}, {0xFF, 0}};
    for (const auto &r : rows) {
        SCOPED_TRACE((int)r.done);
        guest_fixture f(&vs_module);
        f.stub(vs::F_06087244);
        f.stub(vs::F_060871FC);
        f.put8(A + 330, r.done);
        inside(f, vs::SAVES_06085492, 0);
        f.run(vs::F_0608A1B6);
        popped(f, vs::SAVES_06085492);
        EXPECT_EQ(f.c.r[0], r.r0);
        if (r.r0) {
            EXPECT_EQ(called(f), std::vector<uint32_t>{vs::F_06087244});
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(f.get8(A + 330), 0u);
        } else {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(f.get8(A + 330), r.done);
        }
    }
}

// The check of bit 2's window child: the menu table 0x060D7E7C, 0x3800 per unit of the owner's height,
// action 52 on the owner and R0 = 1; no free run: R0 = 0 and nothing else.
TEST(VsKindInnerEntries, WindowChildOfBit2) {
    constexpr uint32_t RUN = GT_SCRATCH + 0x1000;
    for (bool free_run : {true, false}) {
        SCOPED_TRACE(free_run);
        guest_fixture f(&vs_module);
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, free_run ? RUN : 0);
        for (uint32_t a : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606D67A})
            f.stub(a);
        f.put16(A + 168, 0x0200);
        f.put16(A + 164, 0x0123);
        f.put16(A + 174, 0x0456);
        inside(f, vs::SAVES_06089E5E, 4);
        f.run(vs::F_0608A0FE);
        popped(f, vs::SAVES_06089E5E);
        EXPECT_EQ(f.calls[0].r[4], 212u);
        EXPECT_EQ(f.calls[1].r[4], 176u);
        EXPECT_EQ(f.calls[1].r[5], 528u);
        EXPECT_EQ(f.calls[1].r[7], vs::F_06078004);
        if (!free_run) {
            EXPECT_EQ(f.c.r[0], 0u);
            EXPECT_EQ(f.calls.size(), 2u);
            continue;
        }
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(called(f),
                  (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478, vs::F_0606DDF4, vs::F_0606DDFC,
                                         vs::F_0606DE32, vs::F_0606DE54, vs::F_0606D67A}));
        EXPECT_EQ(f.calls.back().r[4], A);
        EXPECT_EQ(f.get32(RUN + 12), 0x060D7E7Cu);
        EXPECT_EQ(f.get32(RUN + 8), A);
        EXPECT_EQ(f.get32(RUN + 140), (uint32_t)(-(0x0200 * 0x3800)));
        EXPECT_EQ(f.get16(RUN + 164), 0x0123u);
        EXPECT_EQ(f.get16(RUN + 174), 0x0456u);
    }
}

// Mode 34's close: T (the animation end) jumps to standing with R4 = the fighter, else it returns.
TEST(VsKindInnerEntries, DescentClose) {
    for (uint32_t t : {1u, 0u}) {
        SCOPED_TRACE(t);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606BAF8);
        inside(f, vs::SAVES_06085492, 0);
        f.c.r[4] = 0;
        f.c.t = t;
        f.run(vs::F_0608C618);
        popped(f, vs::SAVES_06085492);
        if (t) {
            ASSERT_EQ(called(f), std::vector<uint32_t>{vs::F_0606BAF8});
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(f.calls[0].r[14], GT_CANARY + 14);
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
    }
}

// Mode 38 from the fifth set-up call: the routine in R3 on the object + R4, then the object's fields
// from the stack longwords, its stats and sound 32, and the counter's step of 0x80.
TEST(VsKindInnerEntries, SpiralFromFifthSetUp) {
    guest_fixture f(&vs_module);
    f.stub(vs::F_0606DEB0);
    f.stub_ret(k0::F_0601B6A0, 0x0140);
    f.stub(vs::F_0607052C);
    f.stub(k0::F_060082B4);
    f.put16(A + act::MODE_TIMER, 0x0100);
    inside(f, vs::SAVES_0608CE0C, 2);  // +0 = 0xDEAD0001 (x), +4 = 0xDEAD0000 (depth)
    f.c.r[13] = OBJ;
    f.c.r[3] = vs::F_0606DEB0;
    f.c.r[4] = 196;
    f.run(vs::F_0608CF10);
    popped(f, vs::SAVES_0608CE0C);
    EXPECT_EQ(called(f),
              (std::vector<uint32_t>{vs::F_0606DEB0, k0::F_0601B6A0, vs::F_0607052C, k0::F_060082B4}));
    EXPECT_EQ(f.calls[0].r[4], OBJ + 196);
    EXPECT_EQ(f.calls[2].r[4], A);
    EXPECT_EQ(f.calls[2].r[5], OBJ);
    EXPECT_EQ(f.calls[3].r[4], 32u);
    EXPECT_EQ(f.get16(OBJ + 160), 0x1850u);
    EXPECT_EQ(f.get32(OBJ + 124), 0xDEAD0001u);
    EXPECT_EQ(f.get32(OBJ + 132), 0xDEAD0000u);
    EXPECT_EQ(f.get16(OBJ + 164), 0x0140u);
    EXPECT_EQ(f.get16(OBJ + 180), 24u);
    EXPECT_EQ(f.get32(OBJ + 8), A);
    EXPECT_EQ(f.get16(A + act::MODE_TIMER), 0x0180u);
}

// Mode 39 from the companion's depth bias: the copy at R0, the link +196, the stats; then the rest of
// the frame (no frame-4 start here).
TEST(VsKindInnerEntries, RingCompanionTail) {
    guest_fixture f(&vs_module);
    f.stub(vs::F_0607052C);
    f.put16(A + 174, 0x0321);
    inside(f, vs::SAVES_0608C62A, 2);
    f.c.r[13] = f.c.r[5] = OBJ;
    f.c.r[0] = 174;
    f.run(vs::F_0608D0C0);
    popped(f, vs::SAVES_0608C62A);
    ASSERT_EQ(called(f), std::vector<uint32_t>{vs::F_0607052C});
    EXPECT_EQ(f.calls[0].r[4], A);
    EXPECT_EQ(f.calls[0].r[5], OBJ);
    EXPECT_EQ(f.get16(OBJ + 174), 0x0321u);
    EXPECT_EQ(f.get32(A + act::STATUS_OBJ), OBJ);
}

// Mode 39 from the ring's count: n + 1 angles from R10 in steps of 64 (mirrored for facing 1), the jump
// of 384.0 kept 16.0 inside the view, and with no object made the wait ends at once.
TEST(VsKindInnerEntries, RingFromCount) {
    const struct {
        uint8_t facing;
        uint32_t x, want_x;
        std::vector<uint32_t> angles;
    } rows[] = {
        {0, 0x01000000u, 0x02800000u, {224, 288}},
        {0, 0x04000000u, 0x04F00000u, {224, 288}},  // right edge 0x05000000 - 16.0
        {1, 0x03000000u, 0x01800000u, {800, 736}},
        {1, 0x01000000u, 0x00100000u, {800, 736}},  // left edge 0 + 16.0
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.x);
        guest_fixture f(&vs_module);
        f.stub_ret(k0::F_06009764, 0);
        f.stub_ret(k0::F_06009772, 0);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, 0);
        f.put32(vs::CAMERA + cam::EDGE_L, 0);
        f.put32(vs::CAMERA + cam::EDGE_R, 0x05000000);
        f.put8(A + act::FACING, r.facing);
        f.put8(A + act::FRAME, 4);
        f.put32(A + act::X, r.x);
        inside(f, vs::SAVES_0608C62A, 2);
        f.put16(f.c.r[15], 0);  // the pass word
        f.c.r[4] = 1;
        f.c.r[10] = 224;
        f.c.r[11] = 0;
        f.c.r[12] = 256;
        f.run(vs::F_0608D122);
        popped(f, vs::SAVES_0608C62A);
        std::vector<uint32_t> sines;
        for (const call_rec &cr : f.calls)
            if (cr.addr == k0::F_06009764) sines.push_back(cr.r[4]);
        EXPECT_EQ(sines, r.angles);
        EXPECT_EQ(f.get32(A + act::X), r.want_x);
        EXPECT_EQ(f.get8(A + act::FRAME), 5u);
    }
}

// Kind 8820's fan: n = +268 >> 2 (at most 6) plus one objects from 256 - 32n in steps of 64, the sine of
// the mirrored angle as well for facing 1, accelerations 0x4000 + 512 x +268, and this module's return
// points.
TEST(VsKindInnerEntries, Fan8820) {
    constexpr uint32_t RUN = GT_SCRATCH + 0x1000;
    const struct {
        uint8_t stat, facing;
        std::vector<uint32_t> angles;
    } rows[] = {
        {4, 0, {224, 288}},
        {4, 1, {800, 736}},
        {0, 0, {256}},
        {40, 0, {64, 128, 192, 256, 320, 384, 448}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE((int)r.stat);
        guest_fixture f(&vs_module);
        f.stub_ret(k0::F_06009764, 0);
        f.stub_ret(k0::F_06009772, 0);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, RUN);
        f.stub_ret(k0::F_0601B6A0, 0);
        f.stub(k0::F_060082B4);
        for (uint32_t a : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0,
                           vs::F_0607052C, vs::F_060790F4})
            f.stub(a);
        f.put8(A + act::FRAME, 3);
        f.put8(A + 268, r.stat);
        f.put8(A + act::FACING, r.facing);
        f.c.r[4] = A;
        f.run(vs::F_0608CB0C);
        std::vector<uint32_t> sines;
        for (const call_rec &cr : f.calls)
            if (cr.addr == k0::F_06009764) sines.push_back(cr.r[4]);
        EXPECT_EQ(sines, r.angles);
        EXPECT_EQ(f.calls[0].pr, 0x0608CB9Au);
        EXPECT_EQ(f.calls.back().pr, 0x0608CD78u);
        EXPECT_EQ(f.get32(RUN + 156), 0x4000u + 512u * r.stat);
        EXPECT_EQ(f.get32(RUN + 148), 0x4000u + 512u * r.stat);
    }
}

}  // namespace
