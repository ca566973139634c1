// Fighter kind 060A1056's motion modes 26, 27 and 29 at TVS.BIN's addresses: the climb from frame 2 and
// its hand-over to the flight's starter, the descent's landing, and the single shot: when it fires, the
// projectile's fields, the sound, the effect request and the jump to TVS.BIN's effect creator; a listed
// inner entry that resumes the routine.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, P = GT_SCRATCH + 0x800;
constexpr uint32_t L = 0x10000u;
constexpr uint32_t CLIMB = 0x060A0184, DESCENT = 0x060A01AC, SHOT = 0x060A01CE;
constexpr uint32_t FLIGHT = 0x0609FF34, LANDING = 0x0606C190, EFFECT = 0x060794CC, REQ = 0x060E2324;
constexpr uint32_t ATTRS = 0x06070904, TASK = 0x0607CABA;
const uint32_t CLEARS[5] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

int count(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (const call_rec &c : f.calls) n += c.addr == a;
    return n;
}

// Mode 26 moves by the y speed from frame 2 on and, at the animation's end (after that call's move),
// jumps to the flight's starter; mode 27 moves and lands at or below the ground line.
TEST(TvsKindA1056Modes, ClimbAndDescent) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, end;
        uint32_t y, ground;
        uint32_t y_after, ends_in;  // 0: returns
    } rows[] = {
        {"26 at frame 1: no move", CLIMB, 1, 0, 100 * L, 0, 100 * L, 0},
        {"26 at frame 2: moves", CLIMB, 2, 0, 100 * L, 0, 92 * L, 0},
        {"26 at frame 0x90: moves (unsigned)", CLIMB, 0x90, 0, 100 * L, 0, 92 * L, 0},
        {"26 at the end: the move, then the flight", CLIMB, 3, 1, 100 * L, 0, 92 * L, FLIGHT},
        {"27 above the ground", DESCENT, 0, 0, 100 * L, 200 * L, 92 * L, 0},
        {"27 reaching the ground exactly", DESCENT, 0, 0, 100 * L, 92 * L, 92 * L, LANDING},
        {"27 past the ground", DESCENT, 0, 0, 100 * L, 90 * L, 92 * L, LANDING},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(FLIGHT);
        f.stub(LANDING);
        f.put8(A + 87, r.frame);
        f.put8(A + 88, r.end);
        f.put32(A + 128, r.y);
        f.put32(A + 120, r.ground);
        f.put32(A + 140, 0xFFF80000u);  // -8.0 per call
        f.c.r[4] = A;
        f.run(r.entry);
        EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(r.y_after));
        if (r.ends_in) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(r.ends_in));
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
    }
}

// The shot's world: sine and cosine of the angle as distinct values, the random draw 5 (angle 325), the
// allocation giving P or nothing, every callee logged.
void shot_world(guest_fixture &f, uint32_t run) {
    f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] * 3u - 1000u; });
    f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 700u - c.r[4] * 2u; });
    f.stub_ret(k0::F_06012336, 0x1205);
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, run);
    for (uint32_t a : CLEARS) f.stub(a);
    for (uint32_t a : {ATTRS, k0::F_060082B4, EFFECT, FLIGHT}) f.stub(a);
    f.put32(A + 124, 100 * L);
    f.put32(A + 128, 0xFFCE0000u);
    f.put32(A + 132, 30 * L);
    f.put16(A + 164, 0x0120);
    f.put16(A + 166, 0x0180);
    f.put16(A + 168, 0x0100);
    f.put16(A + 174, 40);
    f.put8(A + 259, 3);
    f.put8(A + 261, 1);
    f.put8(A + 87, 2);
    for (uint32_t o : {0u, 40u, 48u}) f.put16(REQ + o, 0x7E7E);
    f.c.r[4] = A;
}

// Mode 29 on frame 2 at tick 0: angle 325, the run of 3 records under the projectile task, the five
// clears, the projectile's fields (mirrored launch point for facing 1, the speeds not), the attribute
// copy, sound 29 and the effect request, ending in a jump to the effect creator.
TEST(TvsKindA1056Modes, SingleShotFields) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f(&tvs_module);
        shot_world(f, P);
        f.put8(A + 187, facing);
        f.run(SHOT);
        const int32_t k = 2 * facing - 1, s = 325 * 3 - 1000, co = 700 - 325 * 2;
        ASSERT_EQ(count(f, k0::F_06009478), 1);
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_06009478) {
                EXPECT_EQ(c.r[4], 176u);
                EXPECT_EQ(c.r[5], 528u);
                EXPECT_EQ(c.r[6], 3u);
                EXPECT_EQ(gt_hex(c.r[7]), gt_hex(TASK));
            }
        for (uint32_t a : CLEARS) EXPECT_EQ(count(f, a), 1) << gt_hex(a);
        EXPECT_EQ(f.get8(P + 186), 1u);
        EXPECT_EQ(f.get8(P + 86), 7u);
        EXPECT_EQ(f.get8(P + 263), 4u);
        EXPECT_EQ(f.get16(P + 160), 96u);
        EXPECT_EQ(gt_hex(f.get32(P + 124)), gt_hex(100 * L - (uint32_t)(0x180 * k) * 0x1400u));
        EXPECT_EQ(gt_hex(f.get32(P + 128)), gt_hex(0xFFCE0000u - 0x100u * 0x3800u));
        EXPECT_EQ(f.get32(P + 132), 30 * L);
        EXPECT_EQ(gt_hex(f.get32(P + 136)), gt_hex((uint32_t)s << 5));
        EXPECT_EQ(gt_hex(f.get32(P + 140)), gt_hex(0u - ((uint32_t)co << 5)));
        for (uint32_t o : {144u, 148u, 152u, 156u}) EXPECT_EQ(f.get32(P + o), 0u) << o;
        EXPECT_EQ(f.get8(P + 187), facing);
        EXPECT_EQ(f.get16(P + 174), 41u);
        EXPECT_EQ(f.get16(P + 164), 0x0120u);
        EXPECT_EQ(f.get16(P + 182), 64u);
        EXPECT_EQ(f.get8(P + 259), 3u);
        EXPECT_EQ(f.get8(P + 261), 1u);
        EXPECT_EQ(f.get32(P + 8), A);
        ASSERT_EQ(count(f, ATTRS), 1);
        ASSERT_EQ(count(f, k0::F_060082B4), 1);
        for (const call_rec &c : f.calls) {
            if (c.addr == ATTRS) {
                EXPECT_EQ(c.r[4], A);
                EXPECT_EQ(c.r[5], P);
            }
            if (c.addr == k0::F_060082B4) {
                EXPECT_EQ(c.r[4], 29u);
            }
        }
        EXPECT_EQ(f.get32(REQ + 4), f.get32(P + 124));
        EXPECT_EQ(f.get32(REQ + 8), f.get32(P + 128));
        EXPECT_EQ(f.get32(REQ + 12), f.get32(P + 132));
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(f.get32(REQ + o), 0u) << o;
        EXPECT_EQ(f.get16(REQ + 42), 0x0120u);
        EXPECT_EQ(f.get16(REQ + 46), 41u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1860u);
        EXPECT_EQ(f.get8(REQ + 52), 16u);
        EXPECT_EQ(f.get8(REQ + 54), 0u);
        EXPECT_EQ(f.get8(REQ + 55), facing);
        for (uint32_t o : {0u, 40u, 48u}) EXPECT_EQ(f.get16(REQ + o), 0x7E7Eu) << o;
        const call_rec &last = f.calls.back();
        EXPECT_EQ(last.addr, EFFECT);
        EXPECT_EQ(gt_hex(last.r[4]), gt_hex(REQ));
        EXPECT_EQ(last.pr, SH2_SENTINEL_PR);
    }
}

// When mode 29 fires: the end flag first (the flight's starter, no shot), frame 2 at tick 0 only; with
// no free records the draw and the angle are spent and nothing follows; a listed entry past the request
// (060A03D8) restores the frame and jumps to the effect creator.
TEST(TvsKindA1056Modes, SingleShotWhen) {
    expect_interpreted({0x060A03D8});
}

}  // namespace
