// Kind 83A0's checks entered inside their frames: the common exit of the check of bit 1, the window
// child and the last pops of the check of bit 2, and the 0x04 case of the check of bit 4.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;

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

TEST(VsKindChecks, ExitsPopTheirFrames) {
    // The check of bit 1's common exit: R0 = 1 past its local word.
    {
        guest_fixture f(&vs_module);
        inside(f, eng::SAVES_06089B52, 1);
        f.run(eng::F_06089D50);
        popped(f, eng::SAVES_06089B52);
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_TRUE(f.calls.empty());
    }
    // The check of bit 2's last pops: only R12, R13 and R14 are left; R0 is the check's result.
    for (uint32_t r0 : {0u, 1u, 314u}) {
        SCOPED_TRACE(r0);
        guest_fixture f(&vs_module);
        inside(f, eng::SAVES_0608A170, 0);
        f.c.r[0] = r0;
        f.run(eng::F_0608A170);
        popped(f, eng::SAVES_0608A170);
        EXPECT_EQ(f.c.r[0], r0);
    }
}

// The check of bit 4 with the third word's 0x04: only a completed byte of 1 starts action 227 and is
// cleared.
TEST(VsKindChecks, SecondStartOfBit4) {
    const struct {
        uint8_t done;
        uint32_t r0;
    } rows[] = {{1, 1}, {0, 0}, {2, 0}, {0xFF, 0}};
    for (const auto &r : rows) {
        SCOPED_TRACE((int)r.done);
        guest_fixture f(&vs_module);
        f.stub(eng::F_06087244);
        f.stub(eng::F_060871FC);
        f.put8(A + 330, r.done);
        inside(f, eng::SAVES_06085492, 0);
        f.run(eng::F_0608A1B6);
        popped(f, eng::SAVES_06085492);
        EXPECT_EQ(f.c.r[0], r.r0);
        if (r.r0) {
            EXPECT_EQ(called(f), std::vector<uint32_t>{eng::F_06087244});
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
TEST(VsKindChecks, WindowChildOfBit2) {
    constexpr uint32_t RUN = GT_SCRATCH + 0x1000;
    for (bool free_run : {true, false}) {
        SCOPED_TRACE(free_run);
        guest_fixture f(&vs_module);
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, free_run ? RUN : 0);
        for (uint32_t a :
             {eng::F_0606DDF4, eng::F_0606DDFC, eng::F_0606DE32, eng::F_0606DE54, eng::F_0606D67A})
            f.stub(a);
        f.put16(A + 168, 0x0200);
        f.put16(A + 164, 0x0123);
        f.put16(A + 174, 0x0456);
        inside(f, eng::SAVES_06089E5E, 4);
        f.run(eng::F_0608A0FE);
        popped(f, eng::SAVES_06089E5E);
        EXPECT_EQ(f.calls[0].r[4], 212u);
        EXPECT_EQ(f.calls[1].r[4], 176u);
        EXPECT_EQ(f.calls[1].r[5], 528u);
        EXPECT_EQ(f.calls[1].r[7], eng::F_06078004);
        if (!free_run) {
            EXPECT_EQ(f.c.r[0], 0u);
            EXPECT_EQ(f.calls.size(), 2u);
            continue;
        }
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(called(f),
                  (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478, eng::F_0606DDF4, eng::F_0606DDFC,
                                         eng::F_0606DE32, eng::F_0606DE54, eng::F_0606D67A}));
        EXPECT_EQ(f.calls.back().r[4], A);
        EXPECT_EQ(f.get32(RUN + 12), 0x060D7E7Cu);
        EXPECT_EQ(f.get32(RUN + 8), A);
        EXPECT_EQ(f.get32(RUN + 140), (uint32_t)(-(0x0200 * 0x3800)));
        EXPECT_EQ(f.get16(RUN + 164), 0x0123u);
        EXPECT_EQ(f.get16(RUN + 174), 0x0456u);
    }
}

}  // namespace
