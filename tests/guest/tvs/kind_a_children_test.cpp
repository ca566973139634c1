// Kind A's shatter (TVS.BIN's own, with its inner entries) and the child objects' task routine as
// TVS.BIN holds it: the states, the mode call and the frame step entered on its own.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, REQUEST = 0x060E2324u, SPAWNER = 0x060796A0u;

struct spawn {
    uint32_t x, y, code, r12, pr;
};

// A fighter at x = 100.0, y = 200.0 whose spawner records the request's place and code per call.
struct shatter_fixture {
    guest_fixture f{&tvs_module};
    std::vector<spawn> spawns;
    shatter_fixture(uint8_t facing, int16_t sx, int16_t sy) {
        f.stub(SPAWNER, [this](sh2_ctx &c) {
            spawns.push_back(
                {f.get32(REQUEST + 4), f.get32(REQUEST + 8), f.get8(REQUEST + 52), c.r[12], c.pr});
            c.r[0] = 0;
        });
        f.put32(A + 124, 100u << 16);
        f.put32(A + 128, 200u << 16);
        f.put8(A + 187, facing);
        f.put16(A + 166, (uint16_t)sx);
        f.put16(A + 168, (uint16_t)sy);
        f.put16(A + 2, 1);
    }
};

const int32_t KX[13] = {-0x800, -0x1400, 0x1000,  0,     -0x1600, 0x1400, -0x1400,
                        0x1400, -0x400,  -0x2000, 0xA00, -0x1400, 0x1C00};
const int32_t KY[13] = {0x4800, 0x4200, 0x4200, 0x3C00, 0x3000, 0x3000, 0x2000,
                        0x1C00, 0x2000, 0x1000, 0x1000, 0x400,  0x400};
const uint8_t CODE[13] = {243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 255, 254};

// Thirteen pieces placed by the facing and the signed drawn scales, in order (255 before 254), the
// spawner in R12 at each call, the ninth returning to its entry; the task state 2 at the end.
TEST(TvsKindAShatter, PiecesByFacingAndScale) {
    struct {
        const char *name;
        uint8_t facing;
        int16_t sx, sy;
    } rows[] = {
        {"facing 0", 0, 0x100, 0x100},
        {"facing 1", 1, 0x100, 0x100},
        {"half scale", 1, 0x80, 0x80},
        {"negative scales mirror", 0, -0x100, -0x100},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        shatter_fixture s(r.facing, r.sx, r.sy);
        s.f.put8(A + 88, 1);
        s.f.c.r[4] = A;
        s.f.run(0x060805B4);
        ASSERT_EQ(s.spawns.size(), 13u);
        const int32_t d = 2 * r.facing - 1;
        for (int i = 0; i < 13; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(s.spawns[i].x, (100u << 16) + (uint32_t)(d * r.sx) * (uint32_t)KX[i]);
            EXPECT_EQ(s.spawns[i].y, (200u << 16) - (uint32_t)(int32_t)r.sy * (uint32_t)KY[i]);
            EXPECT_EQ(s.spawns[i].code, CODE[i]);
            EXPECT_EQ(s.spawns[i].r12, SPAWNER);
        }
        EXPECT_EQ(s.spawns[8].pr, 0x0608085Cu);
        EXPECT_EQ(s.f.get16(A + 2), 2u);
        EXPECT_EQ(s.f.get32(REQUEST + 0), A);
        EXPECT_EQ(s.f.get32(REQUEST + 32), 0x4000u);
        EXPECT_EQ(s.f.get8(REQUEST + 54), 28u);
    }
}

// Any end flag but 1 writes nothing, not even the request.
TEST(TvsKindAShatter, IdleBeforeTheEnd) {
    for (uint8_t flag : {0, 2, 0xFF}) {
        SCOPED_TRACE(flag);
        shatter_fixture s(0, 0x100, 0x100);
        s.f.put8(A + 88, flag);
        s.f.c.r[4] = A;
        s.f.expect_ram_only({});
        s.f.run(0x060805B4);
        EXPECT_TRUE(s.spawns.empty());
        EXPECT_EQ(s.f.get16(A + 2), 1u);
    }
}

// The inner entries go on from their piece: the fifth (its x already in the request, its y by R3),
// the eighth (its x in the request), the tenth; each ends the task.
TEST(TvsKindAShatter, InnerEntriesGoOnFromTheirPiece) {
    struct {
        uint32_t entry;
        size_t first;
        bool x_given;
    } rows[] = {{0x06080720, 4, true}, {0x06080808, 7, true}, {0x0608085C, 9, false}};
    for (const auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        shatter_fixture s(1, 0x100, 0x100);
        s.f.put32(REQUEST + 4, 0x12340000u);
        s.f.c.r[3] = 0x200;  // the height scale handed on to the fifth piece
        s.f.c.r[11] = 0;
        s.f.c.r[12] = SPAWNER;
        s.f.c.r[13] = REQUEST;
        s.f.c.r[14] = A;
        static const sh2_saves saves{14, 13, 12, 11, SH2_PR, SH2_MACL};
        push_saves(&s.f.c, saves);
        const uint32_t sp = s.f.c.r[15];
        s.f.may_change = 1u << 15;  // the entry pops the frame its routine built
        s.f.run(r.entry);
        EXPECT_EQ(s.f.c.r[15], sp + 24);
        ASSERT_EQ(s.spawns.size(), 13 - r.first);
        EXPECT_EQ(s.spawns[0].code, CODE[r.first]);
        if (r.x_given) {
            EXPECT_EQ(s.spawns[0].x, 0x12340000u);
        }
        const uint32_t sy = r.entry == 0x06080720 ? 0x200 : 0x100;
        EXPECT_EQ(s.spawns[0].y, (200u << 16) - sy * (uint32_t)KY[r.first]);
        EXPECT_EQ(s.spawns.back().code, 254u);
        EXPECT_EQ(s.f.get16(A + 2), 2u);
    }
}

// The child task routine: state 2 turns into 3 without drawing, state 3 frees the run; a running
// child runs the animation tick, the routine of its mode (none for an unlisted mode), the frame
// decode, the boxes and the placement, and is drawn only inside the widened screen.
struct child_fixture {
    guest_fixture f{&tvs_module};
    child_fixture() {
        for (uint32_t a : {0x0606EB3Eu, 0x0606EBAEu, 0x0606EC52u, 0x0606E78Cu, 0x0607A0C2u, 0x0607B094u,
                           k0::F_0600FC9C, k0::F_0600F0A8, k0::F_060093FA})
            f.stub(a);
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.put16(A + 164, 0x100);
        f.put16(A + 170, 0x100);
        f.put16(A + 172, 0x80);
    }
    bool called(uint32_t a) const {
        for (const call_rec &r : f.calls)
            if (r.addr == a) return true;
        return false;
    }
};

TEST(TvsChildObject, StatesModesAndDrawing) {
    struct {
        const char *name;
        uint16_t state;
        uint8_t mode;
        int16_t x;
        uint32_t mode_routine;
        bool drawn, freed;
        uint16_t state_after;
    } rows[] = {
        {"mode 4", 1, 4, 100, 0x0607A0C2, true, false, 1},
        {"mode 19", 1, 19, 100, 0x0607B094, true, false, 1},
        {"unlisted mode", 1, 9, 100, 0, true, false, 1},
        {"left edge", 1, 9, -128, 0, false, false, 1},
        {"inside the left edge", 1, 9, -127, 0, true, false, 1},
        {"right edge", 1, 9, 448, 0, false, false, 1},
        {"ending", 2, 4, 100, 0, false, false, 3},
        {"freed", 3, 4, 100, 0, false, true, 3},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        child_fixture k;
        sh2_wide_x = 0;
        k.f.put16(A + 2, r.state);
        k.f.put8(A + 263, r.mode);
        k.f.put8(A + 186, 0);
        k.f.stub(0x0606E78Cu, [&k, &r](sh2_ctx &c) {
            k.f.put16(c.r[4] + 12, (uint16_t)r.x);
            k.f.put16(c.r[4] + 14, 100);
        });
        k.f.c.r[4] = A;
        k.f.run(0x0607CABA);
        EXPECT_EQ(k.called(0x0606EB3Eu), r.state == 1);
        if (r.mode_routine) {
            EXPECT_TRUE(k.called(r.mode_routine));
        }
        EXPECT_FALSE(r.mode == 9 && (k.called(0x0607A0C2u) || k.called(0x0607B094u)));
        EXPECT_EQ(k.called(k0::F_0600FC9C), r.drawn);
        EXPECT_EQ(k.called(k0::F_060093FA), r.freed);
        EXPECT_EQ(k.f.get16(A + 2), r.state_after);
        if (r.state == 1) {
            EXPECT_EQ(k.f.get16(A + 166), 0x100u);
            EXPECT_EQ(k.f.get16(A + 168), 0x80u);
        }
    }
}

// A mode routine that ends its child: nothing after the call, no drawing in that frame.
TEST(TvsChildObject, EndedByItsModeNotDrawn) {
    child_fixture k;
    k.f.put16(A + 2, 1);
    k.f.put8(A + 263, 4);
    k.f.stub(0x0607A0C2u, [&k](sh2_ctx &c) { k.f.put16(c.r[4] + 2, 2); });
    k.f.c.r[4] = A;
    k.f.run(0x0607CABA);
    EXPECT_FALSE(k.called(0x0606EBAEu));
    EXPECT_FALSE(k.called(k0::F_0600FC9C));
}

// The frame step entered on its own with the task routine's frame: the same frame as state 1.
TEST(TvsChildObject, FrameStepEntry) {
    child_fixture k;
    k.f.put16(A + 2, 1);
    k.f.put8(A + 263, 4);
    k.f.c.r[14] = A;
    k.f.c.r[13] = 0;
    k.f.c.r[12] = 0xFFFFFFFFu;
    k.f.c.r[0] = k.f.c.r[4] = 256;
    static const sh2_saves saves{14, 13, 12, SH2_PR, SH2_MACL};
    push_saves(&k.f.c, saves);
    k.f.may_change = 1u << 15;  // the entry pops the frame its routine built
    k.f.run(0x0607CBDA);
    EXPECT_TRUE(k.called(0x0606EB3Eu));
    EXPECT_TRUE(k.called(0x0607A0C2u));
    EXPECT_TRUE(k.called(0x0606EC52u));
    EXPECT_EQ(k.f.get16(A + 168), 0x80u);
}

}  // namespace

namespace {

// Inner entries of the shared bodies that only TVS.BIN enters, on their routines' frames: the shot's
// lifetime cut (s16 [R14 + R0] = R4, then the count-down: below 0 the shot ends) and the charged
// beam's end (s16 +84 = R3, the local and the frame dropped).
TEST(TvsSharedInnerEntries, CutAndBeamEnd) {
    struct {
        const char *name;
        uint32_t entry;
        sh2_saves saves;
        uint32_t local, r0, r3, r4;
        uint32_t field, want;
        uint16_t state;
    } rows[] = {
        {"cut to 16", 0x0607B5EA, {14, 13, SH2_PR}, 4, 182, 0, 16, 182, 15, 1},
        {"cut to 0 ends", 0x0607B5EA, {14, 13, SH2_PR}, 4, 182, 0, 0, 182, 0xFFFF, 2},
        {"beam end",
         0x06083760,
         {14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL},
         4,
         0,
         0xFFFF,
         0,
         84,
         0xFFFF,
         1},
        {"beam end, other timer",
         0x06083760,
         {14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL},
         4,
         0,
         7,
         0,
         84,
         7,
         1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_060082B4);
        f.put16(A + 2, 1);
        f.put16(A + 182, 40);
        f.put16(A + 164, 0x100);
        f.put16(A + 84, 3);
        f.c.r[14] = A;
        push_saves(&f.c, r.saves);
        const uint32_t sp = f.c.r[15];
        f.c.r[15] -= r.local;
        f.put32(f.c.r[15], 0);
        f.c.r[0] = r.r0;
        f.c.r[3] = r.r3;
        f.c.r[4] = r.r4;
        f.may_change = 1u << 15;
        f.run(r.entry);
        EXPECT_EQ(f.c.r[15], sp + 4u * r.saves.n);
        EXPECT_EQ(f.get16(A + r.field), r.want);
        EXPECT_EQ(f.get16(A + 2), r.state);
    }
}

// The travelling hit box's rest of the frame: T re-arms the contact key with R12, R13 = 0 asks for the
// spark and the sound, any other R13 only counts +84; the frame is dropped.
TEST(TvsSharedInnerEntries, HitBoxRest) {
    struct {
        const char *name;
        uint32_t t, r13;
        uint32_t contact;
        bool spark;
    } rows[] = {
        {"re-armed, spark", 1, 0, 0xFFFFFFFFu, true},
        {"not re-armed", 0, 0, 0x55u, true},
        {"R13 set: count only", 1, 7, 0xFFFFFFFFu, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(0x06079C74u);
        f.stub(k0::F_060082B4);
        f.put32(A + 228, 0x55);
        f.put16(A + 84, 4);
        f.put16(A + 164, 0x120);
        f.c.r[12] = 0xFFFFFFFFu;
        f.c.r[13] = r.r13;
        f.c.r[14] = A;
        static const sh2_saves saves{14, 13, 12, SH2_PR, SH2_MACL};
        push_saves(&f.c, saves);
        f.c.t = r.t;
        f.may_change = 1u << 15;
        f.run(0x0607D306);
        EXPECT_EQ(f.get32(A + 228), r.contact);
        EXPECT_EQ(f.get16(A + 84), 5u);
        size_t sparks = 0;
        for (const call_rec &k : f.calls) sparks += k.addr == 0x06079C74u;
        EXPECT_EQ(sparks, r.spark ? 1u : 0u);
        if (r.spark) {
            EXPECT_EQ(f.get16(REQUEST + 42), 0x120u);
            EXPECT_EQ(f.get8(REQUEST + 52), 66u);
        }
    }
}

// The companion's running frame from its animation on: the owner's hold counter in R3 (only its low
// half counts) skips the animation tick; the frame decode and the boxes run either way.
TEST(TvsSharedInnerEntries, CompanionAnimation) {
    struct {
        uint32_t r3;
        bool ticks;
    } rows[] = {{0, true}, {5, false}, {0x10000, true}};
    for (const auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.r3));
        guest_fixture f(&tvs_module);
        for (uint32_t a : {0x0606EB3Eu, 0x0606EBAEu, 0x0606EC52u, 0x0606E78Cu, k0::F_0600F0A8}) f.stub(a);
        const uint32_t owner = A + 0x400;
        f.put16(A + 2, 1);
        f.put16(A + 30, 600);  // below the screen
        f.c.r[10] = 0xFFFFFFFFu;
        f.c.r[11] = 1;
        f.c.r[12] = 0;
        f.c.r[13] = owner;
        f.c.r[14] = A;
        static const sh2_saves saves{14, 13, 12, 11, 10, SH2_PR};
        push_saves(&f.c, saves);
        f.c.r[3] = r.r3;
        f.may_change = 1u << 15;
        f.run(0x060801E8);
        bool ticked = false, decoded = false, boxed = false;
        for (const call_rec &k : f.calls) {
            ticked |= k.addr == 0x0606EB3Eu;
            decoded |= k.addr == 0x0606EBAEu;
            boxed |= k.addr == 0x0606EC52u && k.r[4] == owner;
        }
        EXPECT_EQ(ticked, r.ticks);
        EXPECT_TRUE(decoded);
        EXPECT_TRUE(boxed);
    }
}

}  // namespace
