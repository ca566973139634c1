// Kind C's glides at TVS.BIN's addresses: mode 27 (the glide that breaks off into the fall) and mode 32
// (the slow glide, with its closing jump). The fall and the landing are recorders.
#include <gtest/gtest.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t GLIDE27 = 0x060932EA, GLIDE32 = 0x06093AEE, CLOSE32 = 0x06093B0C;
constexpr uint32_t LANDING = 0x0606C190, FALL = 0x0606C25C;

struct fixture {
    guest_fixture f{&tvs_module};
    fixture() {
        f.stub(LANDING);
        f.stub(FALL);
        f.fill(A, A + 440, 0);
        f.put32(A + 120, 0x00C00000);
        f.put32(A + 124, 0x00500000);
        f.put32(A + 128, 0x00A00000);
        f.put32(A + 136, 0x00060000);
        f.put32(A + 140, 0x00010000);
        f.c.r[4] = A;
    }
    std::vector<uint32_t> ends() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

// Mode 27: the move by the speeds (x backwards for a set facing) with no ground test; the fall at the
// end flag, or in action 23 on a press of 0x0002, with the input step asked for and only check 0x10.
TEST(TvsKindCGlides, Mode27) {
    struct row {
        const char *name;
        uint8_t facing, end, action;
        uint16_t pressed;
        uint32_t y;
        bool fall;
    };
    const row rows[] = {
        {"facing 0 glides forward", 0, 0, 52, 0, 0x00A00000u, false},
        {"facing 1 glides back", 1, 0, 52, 0, 0x00A00000u, false},
        {"below the ground, no settling", 0, 0, 52, 0, 0x00C00000u, false},
        {"end flag: the fall", 0, 1, 52, 0, 0x00A00000u, true},
        {"action 52 ignores the press", 0, 0, 52, 0x0002, 0x00A00000u, false},
        {"action 23 breaks off on 0x0002", 1, 0, 23, 0x0002, 0x00A00000u, true},
        {"action 23, other buttons", 0, 0, 23, 0x00FD, 0x00A00000u, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.f.put8(A + 187, r.facing);
        x.f.put8(A + 88, r.end);
        x.f.put8(A + 86, r.action);
        x.f.put16(A + 420, r.pressed);
        x.f.put32(A + 128, r.y);
        x.f.put8(A + 273, 0x1F);
        x.f.run(GLIDE27);
        EXPECT_EQ(x.f.get32(A + 124), r.facing ? 0x004A0000u : 0x00560000u);
        EXPECT_EQ(x.f.get32(A + 128), r.y + 0x10000u);
        EXPECT_EQ(x.ends(), r.fall ? std::vector<uint32_t>{FALL} : std::vector<uint32_t>{});
        EXPECT_EQ(x.f.get8(A + 274), r.fall ? 1u : 0u);
        EXPECT_EQ(x.f.get8(A + 273), r.fall ? 0x10u : 0x1Fu);
        if (r.fall) {
            EXPECT_EQ(x.f.calls[0].r[4], A);
        }
    }
}

// Mode 32: the glide until the end flag, then the landing (snapped to the ground) or the fall; the
// closing piece jumps to the routine in R3.
TEST(TvsKindCGlides, Mode32) {
    struct row {
        const char *name;
        uint8_t facing, end;
        uint32_t y, x_after, y_after;
        std::vector<uint32_t> ends;
    };
    const row rows[] = {
        {"facing 0 glides forward", 0, 0, 0x00A00000u, 0x00560000u, 0x00A10000u, {}},
        {"facing 1 glides back", 1, 0, 0x00A00000u, 0x004A0000u, 0x00A10000u, {}},
        {"end in the air: the fall", 0, 1, 0x00BF0000u, 0x00500000u, 0x00BF0000u, {FALL}},
        {"end on the ground: the landing", 0, 1, 0x00C00000u, 0x00500000u, 0x00C00000u, {LANDING}},
        {"end below the ground: snapped, landing", 0, 1, 0x00C80000u, 0x00500000u, 0x00C00000u, {LANDING}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.f.put8(A + 187, r.facing);
        x.f.put8(A + 88, r.end);
        x.f.put32(A + 128, r.y);
        x.f.run(GLIDE32);
        EXPECT_EQ(x.f.get32(A + 124), r.x_after);
        EXPECT_EQ(x.f.get32(A + 128), r.y_after);
        EXPECT_EQ(x.ends(), r.ends);
        for (auto &k : x.f.calls) {
            EXPECT_EQ(k.r[4], A);
            EXPECT_EQ(k.pr, (uint32_t)SH2_SENTINEL_PR) << "a tail call";
        }
    }
    fixture x;
    x.f.c.r[3] = FALL;
    x.f.run(CLOSE32);
    EXPECT_EQ(x.ends(), std::vector<uint32_t>{FALL});
    EXPECT_EQ(x.f.calls[0].pr, (uint32_t)SH2_SENTINEL_PR);
    EXPECT_EQ(x.f.get32(A + 124), 0x00500000u) << "nothing moves";
}

}  // namespace
