// Kind A's motion modes 28 (sparks on a path, the burst, the emitter, the end) and 29 (charge,
// release with after-images and focus points, recovery).
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Runs two guest routines on a hand-built actor at A while the routines they call are stubbed,
// then checks the calls, their arguments and the memory left behind. A test changes the fields it
// cares about, calls run() and reads the results. Spawn requests go through one shared 56-byte
// block at REQUEST, so the stubs copy it at the moment of the call. Guest memory survives from one
// run() to the next while the call and request records do not, so a test can step through several
// frames.
constexpr uint32_t A = 0x060C1000, OBJ = 0x060C2000;
constexpr uint32_t MODE_28 = 0x0607F5BC, MODE_29 = 0x0607FCA8;
constexpr uint32_t REQUEST = 0x060978D0, CAM = 0x060976FC, PIECE = 0x060787A4, COPY = 0x06077FFC,
                   PLAIN = 0x060780CA, STAND = 0x0606AA00, STATS_COPY = 0x0606F434, RESET = 0x0606C5F0,
                   STILL = 0x0606C612, PUBLISH = 0x06063760, RAMP = 0x06063796, EMITTER = 0x0607BA42,
                   LARGE = 0x0607B5EA, FLAGS = 0x0601DD80, ZFX2 = 0x06028918;
constexpr uint32_t CLEARS[5] = {0x0606CCFC, 0x0606CD04, 0x0606CD3A, 0x0606CD5C, 0x0606CDB8};

// Puts junk in the four argument registers, so a routine that goes on using R4 to R7 after a call,
// instead of reloading them, works on 0xDEAD0000 and fails the checks.
void clobber(sh2_ctx &c) {
    c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD0000u;
}

// The stubs capture this, so an actor has to stay where it was built: after a copy or move they
// would still write into the old object.
struct actor {
    guest_fixture f{&game_module};
    std::vector<std::vector<uint8_t>> requests;
    // Read by the allocation stub at the time of the call, so a test may set it to 0 after
    // construction to act out a failed allocation.
    uint32_t alloc = OBJ;
    actor() {
        // The actor starts at zero, but the new object is 0xEE and the request 0xCC, so a zero
        // that the routine has to write can be told from a byte it left alone.
        f.fill(A, A + 320, 0);
        f.fill(OBJ, OBJ + 320, 0xEE);
        f.fill(REQUEST, REQUEST + 56, 0xCC);
        // Callees may change the argument registers.
        for (uint32_t a : {PIECE, COPY, PLAIN})
            f.stub(a, [this](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], REQUEST);
                requests.push_back(f.get_bytes(REQUEST, 56));
                clobber(c);
            });
        for (uint32_t a : {STAND, STATS_COPY, STILL, PUBLISH, RAMP, k0::F_060082B4, CLEARS[0], CLEARS[1],
                           CLEARS[2], CLEARS[3], CLEARS[4]})
            f.stub(a, clobber);
        f.stub(RESET, [this](sh2_ctx &c) {
            f.put8(A + 282, 0);  // the action reset clears the stage
            clobber(c);
        });
        // The 3 returned here must come back as R6 of the allocation below, which ties the two
        // calls together.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 320u);
            clobber(c);
            c.r[0] = 3;
        });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            EXPECT_EQ(c.r[6], 3u);
            clobber(c);
            c.r[0] = alloc;
        });
        // These helpers take the divisor in R0 and the dividend in R1 and answer in R0. A zero
        // divisor gives 0, because dividing by zero on the host is undefined.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        // Differs from the signed remainder above once the top bit is set: 0xFFFFFFFF modulo
        // 0xC00000 leaves 0x3FFFFF here, but -1 when signed. The charge's third draw depends on
        // it.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.put32(A + 124, 0x1000000);
        f.put32(A + 128, 0x2000000);
        f.put32(A + 132, 0x3000000);
        f.put16(A + 164, 0x200);
        f.put16(A + 166, 0x80);
        f.put16(A + 168, 0x100);
        f.put16(A + 174, 6);
        f.put8(A + 259, 0x59);
        f.put8(A + 261, 0x61);
    }
    void run(uint32_t entry) {
        f.calls.clear();
        requests.clear();
        f.c.r[4] = A;
        f.run(entry);
    }
    int count(uint32_t a) const {
        int n = 0;
        for (const call_rec &c : f.calls) n += c.addr == a;
        return n;
    }
    // Returns the first matching call, or null if there was none. The pointer leads into f.calls,
    // so it must not be used after the next run(), which clears that list.
    const call_rec *call(uint32_t a) const {
        for (const call_rec &c : f.calls)
            if (c.addr == a) return &c;
        return nullptr;
    }
};

int32_t l(const std::vector<uint8_t> &q, int o) {
    return (int32_t)(q[o] << 24 | q[o + 1] << 16 | q[o + 2] << 8 | q[o + 3]);
}
// The bytes are big-endian and the cast makes the halfword signed: FF FA gives -6, which the glow
// size under a negative growth needs.
int16_t w(const std::vector<uint8_t> &q, int o) {
    return (int16_t)(q[o] << 8 | q[o + 1]);
}

// The spark's offset is a path step times the scale of its axis. For frame 1, facing 0, dx is
// -0x4000 * 0x80 = -0x200000, or 32 whole units, and dh is -0x3000 * 0x100 = -0x300000, or 48.
// Facing 1 turns the sign of dx and leaves the other two.
TEST(PaidSpecial, SparkPath) {
    // X scale 0x80, Y scale 0x100, scale 0x200: offsets in 16.16 units per the path's steps.
    struct row {
        uint8_t frame, facing;
        int32_t dx, dh, dz;
    } rows[] = {
        {0, 0, 0, -0x3000 * 0x100, -0x2000 * 0x200},
        {1, 0, -0x4000 * 0x80, -0x3000 * 0x100, 0},
        {1, 1, 0x4000 * 0x80, -0x3000 * 0x100, 0},
        {3, 0, -0x1800 * 0x80, -0x3000 * 0x100, 0x1800 * 0x200},
        {6, 0, 0x4000 * 0x80, -0x3000 * 0x100, 0},
        {7, 1, -0x2000 * 0x80, -0x3000 * 0x100, -0x1000 * 0x200},
        {9, 0, -0x3000 * 0x80, -0x5000 * 0x100, 0},
        {11, 0, 0, -0x6000 * 0x100, 0},
        {14, 1, -0x7800 * 0x80, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << "frame " << (int)r.frame << ", facing " << (int)r.facing);
        actor a;
        a.f.put16(A + 84, 1);
        a.f.put8(A + 87, r.frame);
        a.f.put8(A + 187, r.facing);
        a.run(MODE_28);
        ASSERT_EQ(a.requests.size(), 1u);
        ASSERT_EQ(a.f.calls.size(), 1u);
        EXPECT_EQ(a.f.calls[0].addr, PIECE);
        EXPECT_EQ(a.f.calls[0].r[4], REQUEST);
        const std::vector<uint8_t> &q = a.requests[0];
        EXPECT_EQ(l(q, 4), 0x1000000 + r.dx);
        EXPECT_EQ(l(q, 8), 0x2000000 + r.dh);
        EXPECT_EQ(l(q, 12), 0x3000000 + r.dz);
        EXPECT_EQ(l(q, 16), 0x10000);
        EXPECT_EQ(l(q, 24), 0x10000);
        EXPECT_EQ(l(q, 28), 0);
        EXPECT_EQ(l(q, 36), 0);
        EXPECT_EQ(w(q, 42), 0x400);
        EXPECT_EQ(q[52], 1);
        EXPECT_EQ(q[54], 0);
        EXPECT_EQ((uint16_t)w(q, 50), 0x1840);
        EXPECT_EQ(q[55], r.facing);
        EXPECT_EQ(w(q, 46), 6);
        EXPECT_EQ(l(q, 0), (int32_t)0xCCCCCCCC) << "not written";
    }
}

// A spawner of 0 marks a tick on which nothing may be called. In frame 1 the timer picks the
// effect: 1 gives the path's spark, 0 the burst through COPY, and 2 nothing.
TEST(PaidSpecial, OnlyOnTheirTicks) {
    struct row {
        const char *name;
        uint16_t timer;
        uint8_t frame;
        uint32_t spawner;
    } rows[] = {
        {"timer 1 in frame 15", 1, 15, 0},    {"timer 0 in frame 3", 0, 3, 0},
        {"timer 2 in frame 1", 2, 1, 0},      {"the burst", 0, 1, COPY},
        {"a negative frame", 1, 0x80, PIECE},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        actor a;
        a.f.put16(A + 84, r.timer);
        a.f.put8(A + 87, r.frame);
        a.f.put8(A + 187, 1);
        a.run(MODE_28);
        EXPECT_EQ(a.f.calls.size(), r.spawner ? 1u : 0u);
        if (!r.spawner) continue;
        EXPECT_EQ(a.f.calls[0].addr, r.spawner);
        const std::vector<uint8_t> &q = a.requests[0];
        if (r.spawner == COPY) {
            EXPECT_EQ(l(q, 4), 0x1000000);
            EXPECT_EQ(l(q, 8), 0x2000000);
            EXPECT_EQ(l(q, 12), 0x3000000);
            EXPECT_EQ(q[54], 0);
            EXPECT_EQ(l(q, 16), 0);
            EXPECT_EQ(l(q, 36), 0);
            EXPECT_EQ(w(q, 42), 0x400);
            EXPECT_EQ(q[52], 65);
            EXPECT_EQ((uint16_t)w(q, 50), 128);
            EXPECT_EQ(q[55], 0) << "facing the other way";
            EXPECT_EQ(w(q, 46), 6);
        } else {
            // 0x80 is -128 as a signed byte. The request is still sent, but its position stays as
            // it was, which the 0xCC fill makes visible.
            EXPECT_EQ(l(q, 4), (int32_t)0xCCCCCCCC) << "no path point for a negative frame";
            EXPECT_EQ(q[52], 1);
        }
    }
}

// Frame 14 allocates an object and fills it from the actor. The X offset is 0x4800 times the
// scale, its sign turned by facing 1: 0x4800 * 0x100 = 72 << 16 in the first row. The wanted
// object scales fit a quarter cut toward zero and then tripled: 0x102 = 258 gives 64 * 3 = 0xC0,
// and -5 gives -1 * 3 = -3.
TEST(PaidSpecial, Emitter) {
    struct row {
        const char *name;
        // Tested as a whole longword: 0x100 in the last row has a zero low byte and must still
        // count as fast.
        uint32_t variant;
        uint8_t facing;
        int16_t scale;
        uint32_t speed;
        uint8_t period;
        uint16_t life;
        int32_t dx;
        int16_t obj_scale;
    } rows[] = {
        {"slow, facing 0", 0, 0, 0x100, 0x40000, 6, 256, 72 << 16, 0xC0},
        {"fast, facing 1", 1, 1, 0x102, 0x80000, 3, 128, -(0x4800 * 0x102), 0xC0},
        {"any non-zero is fast", 0x100, 0, -5, 0x80000, 3, 128, -5 * 0x4800, -3},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        actor a;
        a.f.put8(A + 87, 14);
        a.f.put32(A + 148, r.variant);
        a.f.put8(A + 187, r.facing);
        a.f.put16(A + 164, (uint16_t)r.scale);
        a.run(MODE_28);
        const call_rec *alloc = a.call(k0::F_06009478);
        ASSERT_NE(alloc, nullptr);
        EXPECT_EQ(alloc->r[4], 0xB0u);
        EXPECT_EQ(alloc->r[5], 0x210u);
        EXPECT_EQ(alloc->r[6], 3u);
        EXPECT_EQ(alloc->r[7], EMITTER);
        const uint32_t at[5] = {0, 76, 100, 120, 196};
        for (int i = 0; i < 5; ++i) {
            ASSERT_NE(a.call(CLEARS[i]), nullptr);
            EXPECT_EQ(a.call(CLEARS[i])->r[4], OBJ + at[i]);
        }
        EXPECT_EQ(a.f.get8(OBJ + 186), 0u);
        EXPECT_EQ(a.f.get8(OBJ + 86), 71u);
        EXPECT_EQ(a.f.get8(OBJ + 263), 6u);
        EXPECT_EQ(a.f.get16(OBJ + 160), 0x1840u);
        EXPECT_EQ((int32_t)a.f.get32(OBJ + 124), 0x1000000 + r.dx);
        EXPECT_EQ(a.f.get32(OBJ + 128), 0x2000000u);
        EXPECT_EQ(a.f.get32(OBJ + 132), 0x3000000u);
        EXPECT_EQ(a.f.get32(OBJ + 136), r.speed);
        EXPECT_EQ(a.f.get8(OBJ + 92), r.period);
        EXPECT_EQ(a.f.get16(OBJ + 182), r.life);
        EXPECT_EQ((int16_t)a.f.get16(OBJ + 164), r.obj_scale);
        for (uint32_t o = 140; o <= 156; o += 4) EXPECT_EQ(a.f.get32(OBJ + o), 0u);
        EXPECT_EQ(a.f.get8(OBJ + 187), r.facing);
        EXPECT_EQ(a.f.get16(OBJ + 174), 6u);
        EXPECT_EQ(a.f.get8(OBJ + 259), 0x59u);
        EXPECT_EQ(a.f.get8(OBJ + 261), 0x61u);
        const call_rec *copy = a.call(STATS_COPY);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->r[4], A);
        EXPECT_EQ(copy->r[5], OBJ);
        EXPECT_EQ(a.count(STAND), 0);
    }
    actor a;
    a.f.put8(A + 87, 14);
    a.alloc = 0;
    a.f.put8(A + 88, 1);
    a.run(MODE_28);
    EXPECT_EQ(a.count(CLEARS[0]), 0) << "no run free: skipped";
    a.f.expect_ram_only({});
    ASSERT_EQ(a.f.calls.back().addr, STAND) << "and the animation's end still stands the actor up";
    EXPECT_EQ(a.f.calls.back().r[4], A);
    // The callee sees the return address the routine itself was entered with, so STAND is reached
    // by a jump and the routine does nothing after it.
    EXPECT_EQ(a.f.calls.back().pr, a.f.entry.pr);
}

// Stage 0 runs on a counter at A + 180 and a growth value at A + 156. The growth gains 4 a frame
// up to counter 127 and loses 32 a frame from 128, so 128 * 4 = 512 is back at 0 after the 16
// frames to 143, where the stage ends. Sparks come on even counters, the glow on each frame.
TEST(FullGauge, Charge) {
    {
        SCOPED_TRACE("counter 0: sound 46, a spark and a glow");
        actor a;
        a.f.put8(A + 187, 1);
        // The draws become the x, height and z offsets in that order, as draw % 0xC00000 -
        // 0x600000, about 96 units to either side. The first one leaves 5, so x is 5 - 0x600000
        // from the actor.
        a.f.random_script({0x00C00005, 0x12345678, 0xFFFFFFFF});
        a.run(MODE_29);
        ASSERT_EQ(a.count(k0::F_060082B4), 1);
        EXPECT_EQ(a.call(k0::F_060082B4)->r[4], 46u);
        ASSERT_EQ(a.requests.size(), 2u);
        EXPECT_EQ(a.f.calls[a.f.calls.size() - 1].addr, PLAIN) << "the glow last";
        const std::vector<uint8_t> &s = a.requests[0], &g = a.requests[1];
        const int32_t centre = 0x2000000 - 0x200 * 0x3800;
        EXPECT_EQ(l(s, 4), 0x1000000 + 5 - 0x600000);
        EXPECT_EQ(l(s, 8), centre + (int32_t)(0x12345678u % 0xC00000u) - 0x600000);
        EXPECT_EQ(l(s, 12), 0x3000000 + (int32_t)(0xFFFFFFFFu % 0xC00000u) - 0x600000);
        EXPECT_EQ(l(s, 16), 0);
        EXPECT_EQ(l(s, 24), 0);
        EXPECT_EQ(l(s, 28), 0x1000000);
        EXPECT_EQ(l(s, 32), centre);
        EXPECT_EQ(l(s, 36), 0x3000000);
        EXPECT_EQ(w(s, 42), 64);
        EXPECT_EQ(s[52], 17);
        EXPECT_EQ(s[54], 19);
        EXPECT_EQ(s[55], 1);
        EXPECT_EQ((uint16_t)w(s, 50), 0x1840);
        EXPECT_EQ(w(s, 46), 6);
        EXPECT_EQ((uint32_t)l(s, 0), A);
        EXPECT_EQ(l(g, 8), centre);
        EXPECT_EQ(l(g, 12), 0x3000000);
        EXPECT_EQ(w(g, 42), 0) << "the glow starts at size 0";
        EXPECT_EQ(g[52], 11);
        EXPECT_EQ(g[54], 0);
        EXPECT_EQ(w(g, 46), 5);
        // Both requests use the same block, so fields that the glow does not set still hold what
        // the spark put there.
        EXPECT_EQ(l(g, 28), 0x1000000) << "the spark's fields stay";
        EXPECT_EQ(a.f.get32(A + 156), 4u);
        EXPECT_EQ(a.f.get16(A + 180), 1u);
    }
    // The glow's size is twice the growth before this frame's step: 512 gives 1024 although the
    // field drops to 480, and -3 gives -6 although it rises to 1.
    struct row {
        const char *name;
        uint16_t counter;
        int32_t value, want_value;
        int16_t glow;
    } rows[] = {
        {"odd counter: the glow only", 1, 4, 8, 8},
        {"counter 128: shrinking", 128, 512, 480, 1024},
        {"a negative growth", 127, -3, 1, -6},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        actor a;
        a.f.put16(A + 180, r.counter);
        a.f.put32(A + 156, (uint32_t)r.value);
        a.f.put8(A + 187, 1);
        if (r.counter % 2 == 0) a.f.random_script({0, 0, 0});
        a.run(MODE_29);
        ASSERT_EQ(a.requests.size(), r.counter % 2 == 0 ? 2u : 1u);
        EXPECT_EQ(w(a.requests.back(), 42), r.glow);
        EXPECT_EQ((uint16_t)w(a.requests.back(), 50), 0x1840);
        EXPECT_EQ(l(a.requests.back(), 4), 0x1000000);
        EXPECT_EQ(a.requests.back()[55], 1) << "the facing";
        EXPECT_EQ((int32_t)a.f.get32(A + 156), r.want_value);
        EXPECT_EQ(a.count(k0::F_060082B4), 0);
    }
    // The last frame of the charge. RESET clears the stage byte, so the routine must add its 1
    // afterwards; added before the call, the step would be wiped and the charge would start over.
    actor a;
    a.f.put16(A + 180, 143);
    a.f.put8(A + 86, 220);
    a.run(MODE_29);
    ASSERT_EQ(a.count(RESET), 1);
    ASSERT_EQ(a.count(STILL), 1);
    EXPECT_EQ(a.call(RESET)->r[4], A);
    EXPECT_EQ(a.call(STILL)->r[4], A);
    EXPECT_EQ(a.f.get8(A + 86), 221u);
    EXPECT_EQ(a.f.get16(A + 180), 0u);
    EXPECT_EQ(a.f.get8(A + 282), 1u) << "the stage after the reset, plus one";
}

TEST(FullGauge, WholeMove) {
    actor a;
    a.f.put16(A + 164, 0x100);
    // Clearing A + 136 to A + 159 takes the growth at A + 156 with it, so the release starts from
    // 0 and the first after-image has the plain scale 0x100.
    a.f.stub(STILL, [&a](sh2_ctx &) { a.f.fill(A + 136, A + 160, 0); });
    int frames = 0, sparks = 0, glows = 0, images = 0, draws = 0;
    std::vector<uint16_t> image_scales;
    a.f.stub(k0::F_06012336, [&draws](sh2_ctx &c) {
        c.r[0] = 0x00400000;
        ++draws;
    });
    a.f.stub(k0::F_06009478, [&images](sh2_ctx &c) {
        c.r[0] = OBJ;
        ++images;
    });
    a.f.stub(STATS_COPY,
             [&a, &image_scales](sh2_ctx &) { image_scales.push_back((uint16_t)a.f.get16(OBJ + 164)); });
    while (frames < 1000) {
        // The release can add two focus points a frame and nothing here takes them out, so the
        // count goes back to 0 before the next run.
        a.f.put8(CAM + 0, 0);
        a.run(MODE_29);
        ++frames;
        sparks += a.count(COPY);
        glows += a.count(PLAIN);
        if (a.count(STAND)) break;
    }
    EXPECT_EQ(frames, 144 + 256 + 64);
    EXPECT_EQ(sparks, 72) << "on even counters";
    EXPECT_EQ(draws, 3 * 72);
    EXPECT_EQ(glows, 144);
    EXPECT_EQ(images, 256);
    ASSERT_GE(image_scales.size(), 2u);
    EXPECT_EQ(image_scales[0], 0x100u) << "the growth cleared at the change of stage";
    EXPECT_EQ(image_scales[1], 0x120u);
    // At 32 a frame the growth needs 0x1800 / 32 = 192 frames to reach its cap, so the last 64
    // images share the scale 0x100 + 0x1800.
    EXPECT_EQ(image_scales.back(), 0x1900u) << "grown to 0x1800 and held";
    EXPECT_EQ(a.f.get8(A + 86), 221u);
}

// An actor in the release at counter n, inside a camera window of 0 to 0x4000000.
void release(actor &a, uint16_t n) {
    a.f.put8(A + 282, 1);
    a.f.put16(A + 180, n);
    a.f.put32(CAM + 408, 0);
    a.f.put32(CAM + 412, 0x4000000);
    a.f.put8(CAM + 0, 3);
}

TEST(FullGauge, Release) {
    actor a;
    release(a, 0);
    // A + 158 is the low half of the big-endian longword at A + 156, so this sets the growth to
    // 0x20.
    a.f.put16(A + 158, 0x20);
    a.f.put8(A + 187, 1);
    a.run(MODE_29);
    EXPECT_EQ(a.f.get16(ZFX2), 0x6300u);
    const call_rec *p = a.call(PUBLISH), *r = a.call(RAMP), *alloc = a.call(k0::F_06009478);
    ASSERT_TRUE(p && r && alloc);
    EXPECT_EQ(p->r[4], 200u);
    EXPECT_EQ(p->r[5], 200u);
    EXPECT_EQ(p->r[6], 200u);
    EXPECT_EQ(r->r[5], 120u);
    EXPECT_EQ(r->r[6], 0x0601DE34u);
    EXPECT_EQ(r->r[7], 0x0601DE3Au);
    EXPECT_EQ(a.call(k0::F_060082B4)->r[4], 38u);
    EXPECT_EQ(alloc->r[7], LARGE);
    EXPECT_EQ(a.f.get8(OBJ + 186), 1u);
    EXPECT_EQ(a.f.get8(OBJ + 86), 12u);
    EXPECT_EQ(a.f.get8(OBJ + 263), 0u);
    EXPECT_EQ(a.f.get32(OBJ + 124), 0x1000000u);
    EXPECT_EQ(a.f.get32(OBJ + 128), 0x2000000u);
    EXPECT_EQ(a.f.get32(OBJ + 132), 0x3000000u);
    EXPECT_EQ(a.f.get8(OBJ + 187), 1u);
    EXPECT_EQ(a.f.get16(OBJ + 160), 0x1840u);
    EXPECT_EQ(a.f.get8(OBJ + 259), 0x59u);
    EXPECT_EQ(a.f.get8(OBJ + 261), 0x61u);
    const uint32_t at[5] = {0, 76, 100, 120, 196};
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(a.call(CLEARS[i]), nullptr);
        EXPECT_EQ(a.call(CLEARS[i])->r[4], OBJ + at[i]);
    }
    EXPECT_EQ(a.f.get16(OBJ + 164), 0x220u) << "the scale plus the growth's low half";
    EXPECT_EQ(a.f.get16(OBJ + 174), 5u);
    EXPECT_EQ(a.f.get32(OBJ + 8), A);
    EXPECT_EQ(a.f.get32(OBJ + 136), 0u);
    EXPECT_EQ(a.f.get32(OBJ + 156), 0u);
    EXPECT_EQ(a.call(STATS_COPY)->r[4], A);
    EXPECT_EQ(a.call(STATS_COPY)->r[5], OBJ);
    // The points lie the grown scale times 0x2000 to either side of the actor: 0x220 << 13 =
    // 0x440000, or 68 units.
    const int32_t d = 0x220 << 13;
    EXPECT_EQ(a.f.get8(CAM + 0), 5u);
    // The coordinates sit in separate arrays, x from CAM + 4, height from CAM + 132 and z from CAM
    // + 260. With three points already there, the new ones take index 3 at + 12 and index 4 at +
    // 16.
    EXPECT_EQ((int32_t)a.f.get32(CAM + 4 + 12), 0x1000000 + d);
    EXPECT_EQ((int32_t)a.f.get32(CAM + 4 + 16), 0x1000000 - d);
    EXPECT_EQ(a.f.get32(CAM + 132 + 12), 0x2000000u);
    EXPECT_EQ(a.f.get32(CAM + 260 + 16), 0x3000000u);
    EXPECT_EQ(a.f.get32(A + 156), 0x20u + 32u) << "growing after the after-image took it";
    EXPECT_EQ(a.f.get16(A + 180), 1u);
}

// Points are held 16 units (0x100000) inside the window. In the first row x - 0x200000 would be
// -0x80000, so the second point is raised to the left edge plus 16, 0x200000. In the second row x
// + 0x200000 goes past 0x3F00000 and the first point is lowered to it. An actor exactly on an edge
// adds no points.
TEST(FullGauge, FocusPointsAndGrowth) {
    struct row {
        const char *name;
        int32_t x;
        int16_t scale;
        int points;
        int32_t first, second;
    } rows[] = {
        {"the second raised to 16 inside the left edge", 0x180000, 0x100, 2, 0x180000 + (0x100 << 13),
         0x200000},
        {"on the right: the first lowered", 0x3F00000, 0x100, 2, 0x3F00000, 0x3F00000 - (0x100 << 13)},
        {"exactly 16 inside the right edge", 0x3F00000 - (0x100 << 13), 0x100, 2, 0x3F00000,
         0x3F00000 - (0x200 << 13)},
        {"on the left edge: none", 0x100000, 0x100, 0, 0, 0},
        {"on the right edge: none", 0x4000000, 0x100, 0, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        actor a;
        release(a, 5);
        a.f.put32(CAM + 408, 0x100000);
        a.f.put32(A + 124, (uint32_t)r.x);
        a.f.put16(A + 164, (uint16_t)r.scale);
        a.run(MODE_29);
        EXPECT_EQ(a.f.get8(CAM + 0), 3u + r.points);
        if (r.points) {
            EXPECT_EQ((int32_t)a.f.get32(CAM + 4 + 12), r.first);
            EXPECT_EQ((int32_t)a.f.get32(CAM + 4 + 16), r.second);
        }
        EXPECT_NE(a.call(k0::F_06009478), nullptr) << "the after-image is made either way";
        EXPECT_EQ(a.count(PUBLISH), 0);
    }
    // The cap is tested before the step, so 0x17F0 still gains 32 and ends at 0x1810. The
    // comparison is signed: -64 read as unsigned would look larger than the cap and stay put.
    struct grow {
        int32_t value, want;
    } grows[] = {{0x17F0, 0x1810}, {0x1800, 0x1800}, {-64, -32}};
    for (const grow &g : grows) {
        SCOPED_TRACE(testing::Message() << "growth " << g.value);
        actor a;
        release(a, 7);
        a.f.put32(A + 156, (uint32_t)g.value);
        a.run(MODE_29);
        EXPECT_EQ((int32_t)a.f.get32(A + 156), g.want);
    }
}

TEST(FullGauge, FlagRampsAndStages) {
    {
        SCOPED_TRACE("release counter 40 sets the flag bit, 255 ends the stage");
        actor a;
        release(a, 40);
        // Bit 0 alone may change; the two bits set here must come through untouched.
        a.f.put32(FLAGS, 0x80000100);
        a.run(MODE_29);
        EXPECT_EQ(a.f.get32(FLAGS), 0x80000101u);
        release(a, 255);
        a.run(MODE_29);
        EXPECT_EQ(a.f.get16(A + 180), 0u);
        EXPECT_EQ(a.f.get8(A + 282), 2u);
    }
    {
        SCOPED_TRACE("recovery");
        actor a;
        // Stage 2 takes back what the release set up: PUBLISH gets 0 where the release gave 200,
        // the ramp gets 60 instead of 120, and counter 40 clears the flag bit that the release set
        // at the same count.
        a.f.put8(A + 282, 2);
        a.f.put32(FLAGS, 0x80000101);
        a.run(MODE_29);
        EXPECT_EQ(a.f.get16(ZFX2), 0x6300u);
        ASSERT_NE(a.call(PUBLISH), nullptr);
        EXPECT_EQ(a.call(PUBLISH)->r[4], 0u);
        EXPECT_EQ(a.call(RAMP)->r[5], 60u);
        EXPECT_EQ(a.count(k0::F_060082B4), 0);
        EXPECT_EQ(a.count(k0::F_06009478), 0);
        a.f.put16(A + 180, 40);
        a.run(MODE_29);
        EXPECT_EQ(a.f.get32(FLAGS), 0x80000100u);
        EXPECT_TRUE(a.f.calls.empty());
        a.f.put16(A + 180, 63);
        a.run(MODE_29);
        ASSERT_EQ(a.f.calls.size(), 1u);
        EXPECT_EQ(a.f.calls[0].addr, STAND);
        EXPECT_EQ(a.f.calls[0].r[4], A);
        EXPECT_EQ(a.f.calls[0].pr, a.f.entry.pr);
    }
    // A stage past the last one is ignored, with no calls and no step of the counter.
    actor a;
    a.f.put8(A + 282, 3);
    a.run(MODE_29);
    EXPECT_TRUE(a.f.calls.empty());
    a.f.expect_ram_only({});
}

}  // namespace
