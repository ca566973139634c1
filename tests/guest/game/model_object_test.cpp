// The model object: its handler's life cycle and projection of vertices and faces, the ground
// shockwave (step 21) and the healing area (step 53).
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t O = 0x060C1000, REQ = 0x060978D0, BOX = 0x06097928, CAMERA = 0x060976FC,
                   SHAKE = 0x060978B0;
constexpr uint32_t MODELS = 0x060946B8, VERTS = 0x060C2000, FACES = 0x060C2100, ACTORS = 0x0601DE48;
constexpr uint32_t HANDLER = 0x0607C074, SHOCK = 0x06079E9E, HEAL = 0x0607B2E4, STEP27 = 0x0607AED4;
constexpr uint32_t PERSPECTIVE = 0x06091C34, LIST1 = 0x0606E4F8, LIST2 = 0x0606E338, SPAWN = 0x06077FFC;
constexpr uint32_t RESPONSE = 0x0606FFA0;

int32_t s(uint32_t v) {
    return (int32_t)v;
}

// The kernel's arithmetic as the routines use it; sine 0x4000 and cosine 0x2000 for every angle.
void arithmetic(guest_fixture &f) {
    // Divisor in R0, dividend in R1, result in R0. A zero divisor gives 0 so that the host does
    // not divide by zero.
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)(s(c.r[1]) / s(c.r[0])) : 0; });
    f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)(s(c.r[1]) % s(c.r[0])) : 0; });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = s(c.r[4]) < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = 0x4000; });
    f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0x2000; });
}

// Sets up an object at O in the running state with an empty model, and runs its handler with the
// perspective and face-drawing calls stubbed. The stubs record what they were given; a test
// overwrites the object, vertices or faces first, then calls run() and reads the records.
struct model {
    guest_fixture f{&game_module};
    std::vector<uint32_t> depths;             // R5 of every perspective call
    std::vector<std::vector<uint8_t>> drawn;  // the corners +24..+75 at every face drawn
    model() {
        f.fill(O, O + 320, 0);
        f.put16(O + 2, 1);
        f.put16(O + 44, 1);
        f.put16(O + 164, 0x100);
        f.put16(O + 170, 0x100);
        f.put16(O + 172, 0x100);
        f.put32(MODELS, VERTS);
        f.put32(MODELS + 4, FACES);
        // End markers stand in the first place of both lists, 0x7FFF for vertices and 0xFF for
        // faces, so the model is empty until a test writes over them.
        f.put16(VERTS, 0x7FFF);
        f.put8(FACES, 0xFF);
        arithmetic(f);
        // The projection: the 16.16 distance in whole pixels, whatever the depth.
        f.stub(PERSPECTIVE, [this](sh2_ctx &c) {
            depths.push_back(c.r[5]);
            c.r[0] = (uint32_t)(s(c.r[4]) >> 16);
        });
        f.stub(k0::F_0600FC9C, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], O + 16);
            // The bytes are copied at the call because they lie in the object's own working
            // memory, which the next face may overwrite.
            drawn.push_back(f.get_bytes(O + 24, 52));
        });
        f.stub(k0::F_06005C82);
        f.stub(k0::F_060093FA);
    }
    void run() {
        f.c.r[4] = O;
        f.run(HANDLER);
    }
    // Reads a big-endian halfword by its offset in the object. The snapshot starts at +24, so
    // offset 60 is bytes 36 and 37; at() throws if that face was not drawn.
    uint32_t corner(size_t face, uint32_t off) const {
        return (uint32_t)drawn.at(face)[off - 24] << 8 | drawn.at(face)[off - 23];
    }
};

TEST(ModelObject, LifeCycle) {
    struct row {
        const char *name;
        uint16_t state;
        uint8_t pause, step;
        uint16_t life;
        uint16_t state_out, life_out;
        bool drawn, freed;
    } rows[] = {
        {"set-up waits while held", 0, 1, 0, 5, 0, 5, false, false},
        {"set-up runs into the first frame", 0, 0, 27, 5, 1, 4, true, false},
        {"running while held: drawn, the step skipped", 1, 1, 27, 5, 1, 5, true, false},
        {"a step that ends: not drawn", 1, 0, 27, 0, 2, 0xFFFF, false, false},
        {"no step for selector 30", 1, 0, 30, 0, 1, 0, true, false},
        {"ending", 2, 0, 27, 5, 3, 5, false, false},
        {"freed", 3, 0, 27, 5, 3, 5, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        model t;
        t.f.put8(FACES, 4);
        // A face record takes six bytes, so the end marker at +6 leaves one face to draw.
        t.f.put8(FACES + 6, 0xFF);
        t.f.put16(O + 2, r.state);
        t.f.put8(0x0601DD6D, r.pause);
        t.f.put8(O + 263, r.step);
        // The lifetime is counted down by the step: 5 becomes 4, and 0 wraps to 0xFFFF, which
        // comes with state 2. With selector 30 no step runs and 0 stays 0.
        t.f.put16(O + 182, r.life);
        t.f.put8(O + 186, 1);
        t.f.put8(O + 188, 5);
        t.f.put8(O + 261, 7);
        t.f.put16(O + 172, 0x80);
        t.run();
        EXPECT_EQ(t.f.get16(O + 2), r.state_out);
        EXPECT_EQ(t.f.get16(O + 182), r.life_out);
        EXPECT_EQ(t.drawn.size(), r.drawn ? 1u : 0u);
        bool freed = false;
        // Freeing is a kernel call that the fixture stubs, so it is looked up in the call log.
        for (const call_rec &k : t.f.calls) freed |= k.addr == k0::F_060093FA;
        EXPECT_EQ(freed, r.freed);
        // Set-up writes are checked only in the row that leaves state 0. Among them, the 5 placed
        // at +188 is cleared and the 7 placed at +261 appears at +262.
        if (r.state == 0 && r.state_out == 1) {
            EXPECT_EQ(t.f.get16(O + 18), 3u);
            EXPECT_EQ(t.f.get32(O + 52), 0x68000u);
            EXPECT_EQ(t.f.get32(O + 208), 0x0609428Cu);
            EXPECT_EQ(t.f.get8(O + 284), 1u);
            EXPECT_EQ(t.f.get32(O + 228), 0xFFFFFFFFu);
            EXPECT_EQ(t.f.get16(O + 84), 0xFFFFu);
            EXPECT_EQ(t.f.get8(O + 188), 0u);
            EXPECT_EQ(t.f.get8(O + 262), 7u);
        }
        // This covers the rows that got through a running frame, including the one whose step ends
        // undrawn. With 0x100 at +164, the 0x100 at +170 and 0x80 at +172 appear unchanged at +166
        // and +168.
        if (r.state < 2 && r.state_out > 0) {
            EXPECT_EQ(t.f.get16(O + 166), 0x100u);
            EXPECT_EQ(t.f.get16(O + 168), 0x80u);
        }
    }
}

TEST(ModelObject, ProjectsVerticesAndDrawsFaces) {
    struct row {
        const char *name;
        uint32_t height;
        uint16_t depth_word;
        uint8_t facing;
        // 112 is the screen offset, 2 the vertex's own Y and 3 the shake in pixels. In the row
        // below zero the shake drops out and the height of -1 pixel counts instead: 112 + 2 - 1.
        uint32_t y0;  // screen Y of vertex 0
        uint32_t depth_out;
    } rows[] = {
        {"on or above the floor: the shake applies", 0, 1, 0, 112 + 2 - 3, 0x200},
        {"below zero: no shake", 0xFFFF0000, 1, 1, 112 + 2 - 1, 0x200},
        {"depth word 0 stays 0", 0, 0, 0, 112 + 2 - 3, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        model t;
        // Vertex 0 (1, 2, 3), vertex 1 (-1, 0, 0); one face: pattern 7 over corners 1, 0, 1, 0.
        const uint16_t v[] = {1, 2, 3, 0xFFFF, 0, 0, 0x7FFF};
        for (uint32_t i = 0; i < 7; ++i) t.f.put16(VERTS + 2 * i, v[i]);
        // Corner 0 names vertex 1 and corner 1 names vertex 0, so the X checks below also show
        // that the indices are followed: 1 and 3 pixels rather than 3 and 1.
        t.f.put_bytes(FACES, {7, 1, 0, 1, 0, 9, 0xFF});
        t.f.put8(O + 188, 2);
        t.f.put8(O + 187, r.facing);
        // With 1 at +93 the halfword at +36 follows the inverse of the facing: facing 0 gives
        // 0x10, facing 1 gives 0.
        t.f.put8(O + 93, 1);
        t.f.put16(O + 160, 0x1234);
        t.f.put16(O + 44, r.depth_word);
        t.f.put32(O + 124, 0x100000);
        t.f.put32(O + 128, r.height);
        t.f.put32(O + 132, 0x50000);
        // Positions are 16.16 fixed point: the object's X is 16 pixels and the camera's 4, the two
        // numbers in the X checks below.
        t.f.put32(CAMERA + 388, 0x40000);
        t.f.put32(CAMERA + 392, 0);
        t.f.put32(CAMERA + 396, 0);
        t.f.put32(SHAKE, 0x30000);
        t.run();
        ASSERT_EQ(t.drawn.size(), 1u);
        EXPECT_EQ(t.corner(0, 24), 7u);
        EXPECT_EQ(t.corner(0, 36), (r.facing ^ 1u) << 4);
        EXPECT_EQ(t.corner(0, 50), 0x1234u);
        // X: 16 - 4 + (vertex X + 2) pixels, then + 160.
        EXPECT_EQ(t.corner(0, 60), 160u + 12 + 1);
        EXPECT_EQ(t.corner(0, 64), 160u + 12 + 3);
        EXPECT_EQ(t.corner(0, 68), 160u + 12 + 1);
        EXPECT_EQ(t.corner(0, 66), r.y0 & 0xFFFF);
        // Depths 8 and 5 (the object's 5 plus the vertex's); the face averages (5 + 8 + 5 + 8) / 4.
        std::vector<uint32_t> expect = {8, 8, 5, 5};
        // Each vertex makes two perspective calls at its depth, one per screen axis. The face adds
        // a fifth at 406, which is 400 over the truncated average 26 / 4 = 6; with depth word 0
        // that call is left out and the word stays 0.
        if (r.depth_word) expect.push_back(406);
        EXPECT_EQ(t.depths, expect);
        EXPECT_EQ(t.f.get16(O + 44), r.depth_out);
    }
}

TEST(ModelObject, EmptyModelDrawsNothing) {
    model t;
    t.run();
    EXPECT_TRUE(t.drawn.empty());
    EXPECT_TRUE(t.depths.empty());
    EXPECT_EQ(t.f.get16(O + 2), 1u);
}

// Sets up an object for calling a step routine directly instead of through the handler. The step
// passes its boxes and spawn requests in fixed buffers, BOX and REQ, and BOX is filled anew for
// one call after another, so the stubs copy the contents as each call arrives.
struct step {
    guest_fixture f{&game_module};
    std::vector<std::vector<uint8_t>> boxes, requests;
    std::vector<uint32_t> lists;
    step() {
        f.fill(O, O + 320, 0);
        // The 0xEE filling tells bytes the step wrote from those it left alone; tests read
        // 0xEEEEEEEE back for untouched fields.
        f.fill(REQ, REQ + 56, 0xEE);
        f.fill(BOX, BOX + 18, 0xEE);
        f.put32(O + 124, 0x01000000);
        f.put32(O + 128, 0x00200000);
        f.put32(O + 132, 0x00400000);
        f.put16(O + 164, 0x100);
        f.put16(O + 160, 0x0456);
        f.put8(O + 187, 1);
        arithmetic(f);
        for (uint32_t l : {LIST1, LIST2})
            f.stub(l, [this, l](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], O);
                EXPECT_EQ(c.r[5], BOX);
                lists.push_back(l);
                boxes.push_back(f.get_bytes(BOX, 18));
            });
        f.stub(SPAWN, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            requests.push_back(f.get_bytes(REQ, 56));
        });
        f.stub(k0::F_060082B4);
    }
    void run(uint32_t entry) {
        f.c.r[4] = O;
        f.run(entry);
    }
    uint32_t req16(size_t n, uint32_t off) const {
        return (uint32_t)requests.at(n)[off] << 8 | requests.at(n)[off + 1];
    }
    uint32_t req32(size_t n, uint32_t off) const { return req16(n, off) << 16 | req16(n, off + 2); }
};

TEST(ShockwaveStep, LifetimeBoxesAndDebris) {
    struct row {
        const char *name;
        uint16_t life, growth_frames;
        uint16_t state, scale;
        size_t boxes, debris;
        bool rearmed;
    } rows[] = {
        {"lifetime 0: ends", 0, 0, 2, 0x100, 0, 0, false},
        {"lifetime 16: fades without boxes", 16, 3, 0, 0xF0, 0, 0, false},
        {"lifetime 33: re-armed, boxes, debris", 33, 0, 0, 0x100, 6, 1, true},
        {"lifetime 20: boxes only", 20, 0, 0, 0x100, 6, 0, false},
        {"growing", 20, 3, 0, 0x110, 6, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        step t;
        t.f.put16(O + 44, 1);
        t.f.put16(O + 182, r.life);
        // While growth frames remain, the scale rises by the 16 at +158, from 0x100 to 0x110, and
        // the counter falls by one. At lifetime 16 it drops to 0xF0 although three growth frames
        // are set, so fading takes precedence.
        t.f.put16(O + 180, r.growth_frames);
        t.f.put16(O + 158, 16);
        t.f.random_script({5, 25});
        t.run(SHOCK);
        t.f.expect_ram_only({{O, O + 320}, {REQ, REQ + 56}, {BOX, BOX + 18}});
        EXPECT_EQ(t.f.get16(O + 44), 0u);
        EXPECT_EQ(t.f.get16(O + 2), r.state);
        EXPECT_EQ(t.f.get16(O + 164), r.scale);
        EXPECT_EQ(t.f.get32(O + 228), r.rearmed ? 0xFFFFFFFFu : 0u);
        ASSERT_EQ(t.boxes.size(), r.boxes);
        EXPECT_EQ(t.requests.size(), r.debris);
        if (r.growth_frames && r.boxes) {
            EXPECT_EQ(t.f.get16(O + 180), r.growth_frames - 1u);
        }
        if (r.boxes) {
            EXPECT_EQ(t.f.get8(O + 109), 24u);
            EXPECT_EQ(t.f.get8(O + 114), 10u);
            EXPECT_EQ(t.f.get16(O + 104), 6u);
            EXPECT_EQ(t.f.get16(O + 106), 3u);
            const uint8_t ext[3][3] = {{20, 2, 12}, {12, 2, 20}, {16, 2, 16}};
            // Three box shapes go to both lists in turn, which makes six calls: i / 2 picks the
            // shape and i % 2 the list, so calls 2 and 3 carry {12, 2, 20}.
            for (size_t i = 0; i < 6; ++i) {
                EXPECT_EQ(t.lists[i], i % 2 ? LIST2 : LIST1);
                const std::vector<uint8_t> &b = t.boxes[i];
                EXPECT_EQ(b[4], 0u);
                for (uint32_t k = 0; k < 3; ++k) {
                    EXPECT_EQ(b[7 + 2 * k], 0u);
                    EXPECT_EQ(b[13 + 2 * k], ext[i / 2][k]);
                }
            }
        }
    }
}

TEST(ShockwaveStep, DebrisRing) {
    struct row {
        const char *name;
        uint32_t random;  // the second draw; its remainder by 24 is the radius divisor
        uint32_t x, z;
    } rows[] = {
        // q = 1: 0x4000 / 1 as s16 is 0x4000: sine 0x4000 gives 1, cosine 0x2000 gives 0.
        {"remainder 1", 25, 0x01000000 + 0x10000, 0x00400000},
        // q = 0: both offsets 0.
        {"remainder 0", 24, 0x01000000, 0x00400000},
        // q = 2: 0x2000: sine gives 2, cosine 1.
        {"remainder 2", 2, 0x01000000 + 0x20000, 0x00400000 - 0x10000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        step t;
        t.f.put16(O + 182, 33);
        // The object's 9 at +174 must not travel into the request, whose +46 is expected to be 0.
        t.f.put16(O + 174, 9);
        // The first draw gives the angle, 0x405 coming out as 5, and the second the radius
        // divisor, for example 25 % 24 = 1.
        t.f.random_script({0x405, r.random});
        std::vector<uint32_t> angles;
        t.f.stub(k0::F_06009764, [&](sh2_ctx &c) {
            angles.push_back(c.r[4]);
            c.r[0] = 0x4000;
        });
        t.run(SHOCK);
        EXPECT_EQ(angles, std::vector<uint32_t>{5});
        ASSERT_EQ(t.requests.size(), 1u);
        EXPECT_EQ(gt_hex(t.req32(0, 4)), gt_hex(r.x));
        EXPECT_EQ(t.req32(0, 8), 0x00200000u);
        EXPECT_EQ(gt_hex(t.req32(0, 12)), gt_hex(r.z));
        EXPECT_EQ(t.req16(0, 42), 0x100u);
        EXPECT_EQ(t.requests[0][52], 22u);
        EXPECT_EQ(t.requests[0][54], 0u);
        EXPECT_EQ(t.req16(0, 50), 0x0456u);
        EXPECT_EQ(t.requests[0][55], 1u);
        EXPECT_EQ(t.req16(0, 46), 0u);
        EXPECT_EQ(t.req32(0, 16), 0xEEEEEEEEu);  // the velocities stay the previous user's
        EXPECT_EQ(t.f.draws(), 2);
    }
}

TEST(HealingArea, HealPass) {
    struct row {
        const char *name;
        uint16_t hp, max;
        uint8_t action, side;
        // Offsets of the actor from the area in 16.16. Height has to match exactly, while X and
        // depth are each compared with 28 pixels on their own: 27.99 in both still heals, though
        // the straight distance is over 39, and 28 in depth alone does not.
        int32_t dx, dh, dz;
        // What the stubbed response call returns, added to the hit points and held between 0 and
        // the maximum: 95 + 10 gives 100, and 0xFFFFFFF6 is -10, so 5 gives 0. From 0xFFFF, read
        // as -1, a gain of 10 leads to 9.
        uint32_t gain;
        uint16_t hp_out;
    } rows[] = {
        {"95 of 100 with a gain of 10", 95, 100, 0, 0, 0, 0, 0, 10, 100},
        {"95 of 100 with half", 95, 100, 0, 0, 0, 0, 0, 5, 100},
        {"a loss below 0", 5, 100, 0, 1, 0, 0, 0, 0xFFFFFFF6, 0},
        {"one unit higher", 50, 100, 0, 0, 0, 1, 0, 10, 50},
        {"side 255", 50, 100, 0, 255, 0, 0, 0, 10, 50},
        {"down in action 100", 0xFFFF, 100, 100, 0, 0, 0, 0, 10, 0xFFFF},
        {"down in action 90", 0xFFFF, 100, 90, 0, 0, 0, 0, 10, 9},
        {"down in action 160", 0xFFFF, 100, 160, 0, 0, 0, 0, 10, 9},
        {"27.99 pixels away", 50, 100, 0, 0, 0x1BFFFF, 0, 0x1BFFFF, 10, 60},
        {"28 pixels away", 50, 100, 0, 0, 0x1C0000, 0, 0x1C0000, 10, 50},
        {"27.99 pixels away in X, 28 in depth", 50, 100, 0, 0, 0x1BFFFF, 0, 0x1C0000, 10, 50},
    };
    constexpr uint32_t A = 0x060C3000;
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        step t;
        t.f.put16(O + 182, 33);
        t.f.put32(ACTORS + 4 * 7, A);
        t.f.fill(A, A + 320, 0);
        t.f.put16(A + 242, r.hp);
        t.f.put16(A + 244, r.max);
        t.f.put8(A + 86, r.action);
        t.f.put8(A + 262, r.side);
        t.f.put32(A + 124, 0x01000000 + r.dx);
        t.f.put32(A + 128, 0x00200000 + r.dh);
        t.f.put32(A + 132, 0x00400000 - r.dz);
        t.f.stub(RESPONSE, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 11u);
            EXPECT_EQ(c.r[5], A);
            EXPECT_EQ(c.r[6], 10u);
            c.r[0] = r.gain;
        });
        t.f.random_script({5, 0});
        t.run(HEAL);
        EXPECT_EQ(t.f.get16(A + 242), r.hp_out);
        EXPECT_EQ(t.f.get16(O + 2), 0u);
        EXPECT_EQ(t.f.get16(O + 44), 0u);
    }
}

TEST(HealingArea, SparkleAndSound) {
    struct row {
        const char *name;
        uint16_t life;
        size_t sparkles;
        bool healed;
    } rows[] = {
        {"33: heal pass and sparkle", 33, 1, true},
        {"32: neither", 32, 0, false},
        {"21: sparkle only", 21, 1, false},
        {"16: fades", 16, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        step t;
        t.f.put16(O + 182, r.life);
        t.f.put32(ACTORS, O);  // the area itself stands in the table: it heals itself
        t.f.put16(O + 244, 100);
        t.f.stub_ret(RESPONSE, 10);
        // A second draw of 2 gives the offsets that the checks below expect, 2 pixels added to X
        // and 1 taken from depth.
        t.f.random_script({5, 2});
        std::vector<uint32_t> sounds;
        t.f.stub(k0::F_060082B4, [&](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        t.run(HEAL);
        EXPECT_EQ(t.f.get16(O + 242), r.healed ? 10u : 0u);
        EXPECT_EQ(t.f.get16(O + 164), r.life == 16 ? 0xF0u : 0x100u);
        ASSERT_EQ(t.requests.size(), r.sparkles);
        EXPECT_EQ(sounds, r.sparkles ? std::vector<uint32_t>{40} : std::vector<uint32_t>{});
        if (!r.sparkles) continue;
        EXPECT_EQ(gt_hex(t.req32(0, 4)), gt_hex(0x01000000u + 0x20000));
        EXPECT_EQ(gt_hex(t.req32(0, 12)), gt_hex(0x00400000u - 0x10000));
        for (uint32_t off : {16u, 20u, 24u, 28u, 36u}) EXPECT_EQ(t.req32(0, off), 0u);
        EXPECT_EQ(t.req32(0, 32), 0xFFFFF000u);
        EXPECT_EQ(t.requests[0][52], 22u);
        EXPECT_EQ(t.requests[0][54], 1u);
        EXPECT_EQ(t.req16(0, 42), 0x100u);
        EXPECT_EQ(t.req32(0, 0), 0xEEEEEEEEu);
    }
}

}  // namespace
