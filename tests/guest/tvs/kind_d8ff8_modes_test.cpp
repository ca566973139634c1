// Fighter kind D8FF8's motion modes 28, 30, 32 and 33 at TVS.BIN's addresses: the steering and the
// exits of the flight, the after-image request of the dash, the three spawned objects, and the charge's
// exits: which routine runs at TVS's addresses, what is written and from which return point.
#include <gtest/gtest.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, OBJ = GT_SCRATCH + 0x800, REQ = 0x060E2324;
constexpr uint32_t M28 = 0x0609996C, M30 = 0x06099A48, M32 = 0x06099BCA, M33 = 0x06099EC8, POP3 = 0x06099EC0;
constexpr uint32_t FALL = 0x0606C25C, LAND = 0x0606C190, STAND = 0x0606BED0, SPENT = 0x0606D9BC;
constexpr uint32_t AFTER_IMAGE = 0x0607979C, ATTRS = 0x06070904;
constexpr uint32_t INIT[] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};
constexpr uint32_t SOUND = 0x060082B4, COUNT = 0x060094F4, ALLOC = 0x06009478, SREM = 0x0601B7A4;

std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

// The flight's steering by the held bits and its exits at the animation's end.
TEST(TvsKindD8ff8Modes, FlightSteersAndEnds) {
    struct {
        const char *name;
        uint32_t frame, last, held, vy, y, end;
        uint32_t want_vy, want_x, want_y, exit;  // exit 0: a plain return
    } cases[] = {
        {"up from -3.75", 2, 10, 0x10, 0xFFFC4000u, 0x100000, 0, 0xFFFBC000u, 0x180000,
         0xFFFBC000u + 0x100000, 0},
        {"up at -4.0 is held", 2, 10, 0x10, 0xFFFC0000u, 0x100000, 0, 0xFFFC0000u, 0x180000,
         0xFFFC0000u + 0x100000, 0},
        {"down at 4.5 with both", 10, 10, 0x30, 0x48000, 0, 0, 0x40000, 0x180000, 0x40000, 0},
        {"frame past the last", 11, 10, 0x10, 0, 0x100000, 0, 0, 0x100000, 0x100000, 0},
        {"last below 2", 2, 1, 0x10, 0, 0x100000, 0, 0, 0x100000, 0x100000, 0},
        {"clamped to the ground", 0, 10, 0, 0, 0x300000, 0, 0, 0x100000, 0x200000, 0},
        {"end in the air falls", 0, 10, 0, 0, 0x100000, 1, 0, 0x100000, 0x100000, FALL},
        {"end on the ground lands", 0, 10, 0, 0, 0x200000, 1, 0, 0x100000, 0x200000, LAND},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        f.stub(FALL);
        f.stub(LAND);
        f.put8(F + 87, k.frame);
        f.put32(F + 156, k.last);
        f.put16(F + 418, k.held);
        f.put32(F + 140, k.vy);
        f.put32(F + 136, 0x80000);
        f.put8(F + 187, 0);
        f.put32(F + 124, 0x100000);
        f.put32(F + 128, k.y);
        f.put32(F + 120, 0x200000);
        f.put8(F + 88, k.end);
        f.c.r[4] = F;
        f.run(M28);
        EXPECT_EQ(f.get32(F + 140), k.want_vy);
        EXPECT_EQ(f.get32(F + 124),
                  k.frame >= 2 && (int32_t)k.frame <= (int32_t)k.last ? k.want_x : 0x100000u);
        EXPECT_EQ(f.get32(F + 128), k.want_y);
        EXPECT_EQ(called(f), k.exit ? std::vector<uint32_t>{k.exit} : std::vector<uint32_t>{});
        if (k.exit) {
            EXPECT_EQ(f.calls[0].r[4], F);
        }
    }
}

// The dash: an after-image on the counter's steps 0, 3, ..., filled from the fighter, then the move;
// at the end the fall or standing with nothing moved.
TEST(TvsKindD8ff8Modes, DashLeavesAfterImagesAndEnds) {
    struct {
        const char *name;
        uint32_t counter, facing, end, y;
        bool image;
        uint32_t exit;
    } cases[] = {
        {"first step", 0, 0, 0, 0x100000, true, 0},
        {"step 1 leaves none", 1, 1, 0, 0x100000, false, 0},
        {"step 3", 3, 1, 0, 0x100000, true, 0},
        {"end in the air", 0, 0, 1, 0x100000, false, FALL},
        {"end on the ground", 0, 0, 1, 0x200000, false, STAND},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        f.stub(FALL);
        f.stub(STAND);
        f.stub(AFTER_IMAGE);
        f.stub(SREM, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.fill(REQ, REQ + 56, 0xEE);
        f.put16(F + 180, k.counter);
        f.put8(F + 187, k.facing);
        f.put8(F + 88, k.end);
        f.put8(F + 86, 221);
        f.put8(F + 87, 5);
        f.put32(F + 124, 0x100000);
        f.put32(F + 128, k.y);
        f.put32(F + 132, 0x600000);
        f.put32(F + 120, 0x200000);
        f.put32(F + 136, 0x80000);
        f.put32(F + 140, 0x10000);
        f.put16(F + 160, 0x0042);
        f.put16(F + 164, 0x0100);
        f.put16(F + 174, 7);
        f.c.r[4] = F;
        f.run(M30);
        std::vector<uint32_t> want;
        if (!k.end) want.push_back(SREM);
        if (k.image) want.push_back(AFTER_IMAGE);
        if (k.exit) want.push_back(k.exit);
        EXPECT_EQ(called(f), want);
        if (k.end) {
            EXPECT_EQ(f.get32(F + 128), k.y);
            EXPECT_EQ(f.get16(F + 180), k.counter);
            EXPECT_EQ(f.calls.back().r[4], F);
            continue;
        }
        EXPECT_EQ(f.calls[0].pr, 0x06099A82u);
        EXPECT_EQ(f.get16(F + 180), k.counter + 1);
        EXPECT_EQ(f.get32(F + 124), k.facing ? 0x80000u : 0x180000u);
        EXPECT_EQ(f.get32(F + 128), 0x110000u);
        if (!k.image) {
            EXPECT_EQ(f.get32(REQ), 0xEEEEEEEEu);
            continue;
        }
        EXPECT_EQ(f.calls[1].r[4], REQ);
        EXPECT_EQ(f.calls[1].pr, 0x06099AF8u);
        EXPECT_EQ(f.get32(REQ), F);
        EXPECT_EQ(f.get32(REQ + 4), 0x100000u);
        EXPECT_EQ(f.get32(REQ + 8), 0x100000u);
        EXPECT_EQ(f.get32(REQ + 12), 0x600000u);
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(f.get32(REQ + o), 0u);
        EXPECT_EQ(f.get16(REQ + 40), 0xEEEEu);
        EXPECT_EQ(f.get16(REQ + 42), 0x0100u);
        EXPECT_EQ(f.get16(REQ + 46), 6u);
        EXPECT_EQ(f.get16(REQ + 48), 8u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1842u);
        EXPECT_EQ(f.get8(REQ + 52), 221u);
        EXPECT_EQ(f.get8(REQ + 53), 5u);
        EXPECT_EQ(f.get8(REQ + 54), 59u);
        EXPECT_EQ(f.get8(REQ + 55), k.facing);
    }
}

// Mode 32: the objects of frame 1 (A with sound 32, then B linked in +196) and of frame 4 (A2, whose
// attribute copy is the tail continuation), each made from 320 bytes, set up by TVS's initialisers and
// written from the fighter (facing 1, so in front lies toward smaller x).
TEST(TvsKindD8ff8Modes, SpecialMoveSpawnsAtTvsAddresses) {
    constexpr uint32_t A = OBJ, B = OBJ + 0x200;
    struct field {
        uint32_t at, size, want;
    };
    const std::vector<field> a_fields = {
        {A + 8, 4, F},
        {A + 124, 4, 0x1000000u + 2u * 0x800u},
        {A + 128, 4, 0x800000u - 0x6A00u},
        {A + 132, 4, 0x600000u},
        {A + 160, 2, 0x1850u},
        {A + 164, 2, 0x0100u + 32u},
        {A + 174, 2, 6u},
        {A + 176, 2, 0u},
        {A + 180, 2, 16u},
        {A + 187, 1, 1u},
        {A + 259, 1, 0x59u},
        {A + 261, 1, 0x61u},
    };
    const std::vector<field> b_fields = {
        {B + 8, 4, F},    {B + 84, 2, 54u},    {B + 164, 2, 0x0100u}, {B + 174, 2, 5u},
        {B + 187, 1, 1u}, {B + 259, 1, 0x59u}, {B + 261, 1, 0x61u},   {F + 196, 4, B},
    };
    const std::vector<field> a2_fields = {
        {A + 8, 4, F},
        {A + 124, 4, 0x1000000u - 2u * 0x2000u},
        {A + 128, 4, 0x800000u - 0x4C00u},
        {A + 132, 4, 0x600000u},
        {A + 160, 2, 0x1850u},
        {A + 164, 2, 0x0100u + 32u},
        {A + 174, 2, 6u},
        {A + 176, 2, 256u},
        {A + 180, 2, 32u},
        {A + 187, 1, 1u},
        {A + 259, 1, 0x59u},
        {A + 261, 1, 0x61u},
    };
    for (uint32_t frame : {1u, 4u}) {
        SCOPED_TRACE(frame);
        guest_fixture f(&tvs_module);
        for (uint32_t a : INIT) f.stub(a);
        f.stub(SOUND);
        f.stub(ATTRS);
        f.stub(COUNT, [](sh2_ctx &c) { c.r[0] = c.r[4] == 320 ? 3 : 0; });
        int made = 0;
        f.stub(ALLOC, [&made](sh2_ctx &c) { c.r[0] = made++ ? B : A; });
        f.fill(A, A + 0x400, 0xEE);
        f.put8(F + 87, frame);
        f.put8(F + 187, 1);
        f.put8(F + 259, 0x59);
        f.put8(F + 261, 0x61);
        f.put8(F + 268, 2);
        f.put16(F + 164, 0x0100);
        f.put16(F + 166, 2);
        f.put16(F + 168, 1);
        f.put16(F + 174, 5);
        f.put32(F + 124, 0x1000000);
        f.put32(F + 128, 0x800000);
        f.put32(F + 132, 0x600000);
        f.c.r[4] = F;
        f.run(M32);
        std::vector<uint32_t> handlers, init;
        for (const call_rec &r : f.calls) {
            if (r.addr == ALLOC) {
                EXPECT_EQ(r.r[4], 176u);
                EXPECT_EQ(r.r[5], 528u);
                EXPECT_EQ(r.r[6], 3u);
                handlers.push_back(r.r[7]);
            }
            if (r.addr >= INIT[0] && r.addr <= INIT[4]) init.push_back(r.addr);
        }
        auto check = [&f](const std::vector<field> &fs) {
            for (const field &e : fs) {
                uint32_t v = e.size == 4 ? f.get32(e.at) : e.size == 2 ? f.get16(e.at) : f.get8(e.at);
                EXPECT_EQ(v, e.want) << gt_hex(e.at);
            }
        };
        if (frame == 1) {
            EXPECT_EQ(handlers, (std::vector<uint32_t>{0x0607E7D6, 0x0607E0AA}));
            EXPECT_EQ(init.size(), 10u);
            check(a_fields);
            check(b_fields);
            int sounds = 0;
            for (const call_rec &r : f.calls) {
                if (r.addr == SOUND) {
                    ++sounds;
                    EXPECT_EQ(r.r[4], 32u);
                }
            }
            EXPECT_EQ(sounds, 1);
            EXPECT_EQ(f.calls.back().addr, ATTRS);
            EXPECT_EQ(f.calls.back().r[5], B);
            EXPECT_EQ(f.calls.back().pr, 0x06099D8Cu);
        } else {
            EXPECT_EQ(handlers, (std::vector<uint32_t>{0x0607E7D6}));
            EXPECT_EQ(init, (std::vector<uint32_t>(std::begin(INIT), std::end(INIT))));
            check(a2_fields);
            EXPECT_EQ(f.calls.back().addr, ATTRS);
            EXPECT_EQ(f.calls.back().r[4], F);
            EXPECT_EQ(f.calls.back().r[5], A);
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        }
    }
}

// Mode 32 with no free run of records: nothing is written, no sound, no link, a plain return.
TEST(TvsKindD8ff8Modes, SpecialMoveWithoutRoomReturns) {
    for (uint32_t frame : {1u, 4u}) {
        SCOPED_TRACE(frame);
        guest_fixture f(&tvs_module);
        f.stub(SOUND);
        f.stub(ATTRS);
        f.stub_ret(COUNT, 3);
        f.stub_ret(ALLOC, 0);
        f.fill(F + 192, F + 200, 0xEE);
        f.put8(F + 87, frame);
        f.c.r[4] = F;
        f.run(M32);
        std::vector<uint32_t> want = {COUNT, ALLOC};
        if (frame == 1) want.insert(want.end(), {COUNT, ALLOC});
        EXPECT_EQ(called(f), want);
        EXPECT_EQ(f.get32(F + 196), 0xEEEEEEEEu);
    }
}

// Modes 32 and 33 at the animation's end: standing, or the spent state with a negative gauge.
TEST(TvsKindD8ff8Modes, GaugePaidMovesEndByTheGauge) {
    for (uint32_t entry : {M32, M33})
        for (uint32_t gauge : {0u, 0xFFFFu}) {
            SCOPED_TRACE(entry);
            SCOPED_TRACE(gauge);
            guest_fixture f(&tvs_module);
            f.stub(STAND);
            f.stub(SPENT);
            f.allow_any_miss();
            f.put8(F + 88, 1);
            f.put16(F + 246, gauge);
            f.c.r[4] = F;
            f.run(entry);
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, gauge ? SPENT : STAND);
            EXPECT_EQ(f.calls[0].r[4], F);
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        }
}

// Mode 33's first charging step with an empty gauge: sound 46, a spark at TVS's spawner, the refused
// spend at TVS's gauge routine, the charge grown by (268 + 1) x 0x2000 and the ball at TVS's spawner.
TEST(TvsKindD8ff8Modes, ChargeStepUsesTvsServices) {
    guest_fixture f(&tvs_module);
    f.allow_any_miss();
    f.stub(SOUND);
    f.stub_ret(0x0606E8F8, 0);
    f.stub_ret(0x060794CC, 0);
    f.stub_ret(0x0607959A, 0);
    f.stub(SREM, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
    f.stub(0x0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(0x0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.put8(F + 87, 2);
    f.put8(F + 268, 1);
    f.put16(F + 164, 0x0100);
    f.put32(F + 156, 0x00900000);
    f.c.r[4] = F;
    f.run(M33);
    EXPECT_EQ(f.get32(F + 156), 0x00900000u + 2u * 0x2000u);
    std::vector<uint32_t> tvs_calls;
    for (const call_rec &r : f.calls)
        if (r.addr == SOUND || r.addr == 0x0606E8F8 || r.addr == 0x060794CC || r.addr == 0x0607959A)
            tvs_calls.push_back(r.addr);
    EXPECT_EQ(tvs_calls, (std::vector<uint32_t>{SOUND, 0x060794CC, 0x0606E8F8, 0x0607959A}));
    for (const call_rec &r : f.calls) {
        if (r.addr == SOUND) {
            EXPECT_EQ(r.r[4], 46u);
        }
        if (r.addr == 0x060794CC || r.addr == 0x0607959A) {
            EXPECT_EQ(r.r[4], REQ);
        }
        if (r.addr == 0x0606E8F8) {
            EXPECT_EQ(r.r[5], 1u);
        }
    }
    EXPECT_EQ(f.get16(REQ + 42), 144u);  // q of the start charge at scale 1.0
}

// The closing pieces entered with the mode's frame on the stack: the registers they pop (the lowest
// first) and where they leave to.
TEST(TvsKindD8ff8Modes, ClosingPiecesPopAndLeave) {
    struct {
        const char *name;
        uint32_t entry, first, last, exit;  // exit 0: back to PR
    } cases[] = {
        {"mode 30's exit through R3", 0x06099A68, 14, 14, STAND},
        {"mode 32 from R8", 0x06099EB8, 8, 14, 0},
        {"mode 32 from R10", 0x06099EBC, 10, 14, 0},
        {"mode 32's epilogue", POP3, 12, 14, 0},
        {"mode 33's return slot", 0x0609A85E, 14, 14, 0x0609A860},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        f.stub(STAND);
        f.stub(0x0609A860);
        for (uint32_t r = k.last + 1; r-- > k.first;) f.push_arg(0x100 + r);
        f.c.r[3] = STAND;
        f.c.r[4] = F;
        for (uint32_t r = k.first; r <= 15; ++r) f.may_change |= 1u << r;
        f.run(k.entry);
        for (uint32_t r = k.first; r <= k.last; ++r) EXPECT_EQ(f.c.r[r], 0x100 + r) << "R" << r;
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        if (k.exit) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, k.exit);
            EXPECT_EQ(f.calls[0].r[4], F);
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
    }
}

// Mode 33's points past a call of the charge effect and of the ring, entered in the mode's frame (R8 to
// R14 and PR, MACL, then the angle, counter, sine and cosine words): each goes on from its instruction with
// the registers as it finds them, and the ring's blocks after it run out the loop (the counter is set so
// the loop test after block four ends it) and leave through the epilogue.
TEST(TvsKindD8ff8Modes, ChargeAndRingPointsGoOnFromTheirInstruction) {
    constexpr uint32_t SPAWN_BALL = 0x0607959A, DIVIDE = 0x0601B6A0, SINE = 0x06009764, COSINE = 0x06009772;
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t counter;
        uint32_t r0, r4, alloc;              // alloc: the run the allocator hands out (0: none free)
        uint32_t first, first_r4, first_pr;  // the first callee, its R4 and return point
    } rows[] = {
        {"the ball's spawn call, its slot's +46 store", 0x0609A1E4, 0, 46, REQ, 0, SPAWN_BALL, REQ,
         0x0609A1E8},
        {"the cosine's return: stored, block one's count", 0x0609A222, 12, 0x0777, 0, 0, COUNT, 320,
         0x0609A22E},
        {"block two's first set-up back", 0x0609A3CA, 13, 0, OBJ, 0, INIT[1], OBJ + 76, 0x0609A3D2},
        {"block three's count back", 0x0609A53C, 14, 3, 0, 0, ALLOC, 176, 0x0609A548},
        {"block three's run back", 0x0609A548, 14, OBJ, 0, OBJ, INIT[0], OBJ, 0x0609A558},
        {"block three's run back, none", 0x0609A548, 14, 0, 0, 0, SINE, (0x40u + 64u) & 1023u, 0x0609A6B6},
        {"block three's third set-up", 0x0609A560, 14, 0, 0, OBJ, INIT[2], OBJ + 100, 0x0609A568},
        {"block four's first scale quotient", 0x0609A80C, 15, 0x9000, 0, OBJ, DIVIDE, 0, 0x0609A814},
        {"block four's scale", 0x0609A814, 15, 0x55, 0, OBJ, ATTRS, F, 0x0609A82E},
    };
    for (const row &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        uint32_t cosine_at_count = 0;
        f.stub(DIVIDE,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub_ret(SINE, 0);
        f.stub_ret(COSINE, 0);
        f.stub(COUNT, [&](sh2_ctx &c) {
            if (!cosine_at_count) cosine_at_count = f.get16(c.r[15] + 12) | 0x10000u;
            c.r[0] = 3;
        });
        f.stub_ret(ALLOC, k.alloc);
        for (uint32_t a : INIT) f.stub(a);
        f.stub(ATTRS);
        f.stub(SPAWN_BALL);
        f.put16(F + 84, 1);  // the frame timer: the mode's step leaves after the charge effect
        for (int i = 0; i < 7; ++i) f.push_arg(0x0E0E0E0E);  // R14 .. R8 as the caller's
        f.push_arg(SH2_SENTINEL_PR);
        f.push_arg(0);                          // MACL
        f.push_arg(0);                          // cosine
        f.push_arg(0);                          // sine
        f.push_arg((uint32_t)k.counter << 16);  // counter word
        f.push_arg(0x0040u << 16);              // angle word
        f.c.r[0] = k.r0;
        f.c.r[2] = 0x1234;
        f.c.r[3] = SPAWN_BALL;
        f.c.r[4] = k.r4;
        f.c.r[8] = 72;
        f.c.r[9] = 528;
        f.c.r[10] = 0x1840;
        f.c.r[11] = OBJ;
        f.c.r[12] = 0;
        f.c.r[13] = 256;
        f.c.r[14] = F;
        EXPECT_EQ(f.run_raw(k.entry), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0x0E0E0E0Eu);
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(f.calls[0].addr, k.first);
        EXPECT_EQ(f.calls[0].r[4], k.first_r4);
        EXPECT_EQ(f.calls[0].pr, k.first_pr);
        if (k.entry == 0x0609A1E4) {
            EXPECT_EQ(f.get16(REQ + 46), 0x1234u);
            EXPECT_EQ(f.calls.size(), 1u);
        }
        if (k.entry == 0x0609A222) {
            EXPECT_EQ(cosine_at_count, 0x10777u) << "the cosine stored before block one's count";
        }
        if (k.entry == 0x0609A53C) {
            EXPECT_EQ(f.calls[0].r[5], 528u);
            EXPECT_EQ(f.calls[0].r[6], 3u);
            EXPECT_EQ(f.calls[0].r[7], 0x0607CABAu);
        }
        if (k.first == INIT[0] || k.first == INIT[1] || k.first == INIT[2]) {
            EXPECT_EQ(f.get8(OBJ + 86), 72u);
            EXPECT_EQ(f.get8(OBJ + 263), 6u);
        }
        if (k.entry == 0x0609A80C) {
            EXPECT_EQ(f.calls[0].r[1], 0x9000u);
            EXPECT_EQ(f.calls[0].r[0], 256u);
            EXPECT_EQ(f.get16(OBJ + 164), 0x90u);
        }
        if (k.entry == 0x0609A814) {
            EXPECT_EQ(f.calls[0].r[5], OBJ);
            EXPECT_EQ(f.get16(OBJ + 164), 0x55u);
        }
    }
}

}  // namespace
