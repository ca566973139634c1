// The section script of a stage (scroll, lock, spawns one per frame, closing marker and the section-end
// modes) and the spawn of one script entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t R = 0x06033000u, S = 0x060C0000u, CAM = vs::CAMERA;
constexpr uint32_t STATE = 2, MODE = 8, COUNT = 9, POS = 20;
constexpr uint32_t SECTION = k0::STORY_WAVES, FIRST = k0::STORY_FIRST_ENEMY;
constexpr uint32_t X(int v) {
    return (uint32_t)(v * 0x10000);
}

// A fixture with a script of words at S; the entry spawn is a recorder that moves the position by 20;
// the actor count is the module's own, over the actor table the test fills.
struct script_rig {
    guest_fixture f{&vs_module};
    std::vector<uint32_t> spawned;  // script addresses of the entries spawned
    script_rig(const std::vector<uint32_t> &words) {
        for (size_t i = 0; i < words.size(); ++i) f.put32(S + 4 * (uint32_t)i, words[i]);
        f.put32(R + POS, S);
        f.put8(FIRST, 7);
        f.stub(vs::F_0606158C, [this](sh2_ctx &c) {
            const uint32_t p = f.get32(c.r[4]);
            spawned.push_back(p);
            f.put32(c.r[4], p + 20);
        });
    }
    // An actor (any non-zero record address) in actor-table slot `slot`, or none.
    void actor(uint32_t slot, bool present) {
        f.put32(k0::STORY_ACTORS + 4 * slot, present ? 0x060C8000u : 0);
    }
    void frame() {
        f.c.r[4] = R;
        f.run(vs::F_06061260);
    }
    uint32_t state() const { return f.get16(R + STATE); }
    uint32_t at() const { return (f.get32(R + POS) - S) / 4; }  // the script word index
};

// Words: section 0 (lock 100, right 300, two items with triggers 0 and 50, closing mode 2), section 1.
std::vector<uint32_t> two_sections(uint32_t mode0 = 2) {
    std::vector<uint32_t> w = {X(100), X(300), 0};
    w.insert(w.end(), 5, 0);
    w.push_back(X(50));
    w.insert(w.end(), 5, 0);
    w.push_back(0xFFFFFF00u | mode0);
    w.insert(w.end(), {X(400), X(600), 0xFFFFFF03u});
    return w;
}

TEST(VsSectionScript, WaitsForTheRightLimitThenScrollsLocksAndSpawns) {
    script_rig r(two_sections());
    r.f.put16(R + STATE, 0);
    r.f.put8(R + MODE, 9);
    r.f.put8(R + COUNT, 9);
    r.f.put32(CAM + cam::LIMIT_R, X(1));
    r.frame();
    EXPECT_EQ(r.state(), 0u);
    EXPECT_EQ(r.f.get8(SECTION), 9u);  // the counter copied every frame
    r.f.put32(CAM + cam::LIMIT_R, 0);
    r.frame();
    EXPECT_EQ(r.state(), 1u);
    EXPECT_EQ(r.f.get8(R + MODE), 0u);
    EXPECT_EQ(r.f.get8(R + COUNT), 0u);
    // Left edge at 60, left limit at 20, camera X at 40: the limit follows the edge, no lock yet; the
    // first item (trigger 0) spawns in the same frame.
    r.f.put32(CAM + cam::EDGE_L, X(60));
    r.f.put32(CAM + cam::LIMIT_L, X(20));
    r.f.put32(CAM + cam::X, X(40));
    r.frame();
    EXPECT_EQ(r.state(), 2u);
    EXPECT_EQ(r.f.get32(R + 12), X(100));
    EXPECT_EQ(r.f.get32(R + 16), X(300));
    EXPECT_EQ(r.f.get32(CAM + cam::LIMIT_R), X(300));
    EXPECT_EQ(r.f.get32(CAM + cam::LIMIT_L), X(60));
    EXPECT_EQ(r.spawned, (std::vector<uint32_t>{S + 12}));
    // The second item waits for camera X 50.
    r.frame();
    EXPECT_EQ(r.spawned.size(), 1u);
    r.f.put32(CAM + cam::X, X(50));
    r.frame();
    EXPECT_EQ(r.spawned, (std::vector<uint32_t>{S + 12, S + 36}));
    // The closing marker before the lock is not consumed.
    r.frame();
    r.frame();
    EXPECT_EQ(r.state(), 2u);
    EXPECT_EQ(r.at(), 14u);
    // A left limit above the edge is left alone; the edge reaching the lock locks the limit there and
    // the marker is consumed in the same frame.
    r.f.put32(CAM + cam::LIMIT_L, X(150));
    r.f.put32(CAM + cam::EDGE_L, X(99));
    r.frame();
    EXPECT_EQ(r.f.get32(CAM + cam::LIMIT_L), X(150));
    r.f.put32(CAM + cam::EDGE_L, X(100));
    r.frame();
    EXPECT_EQ(r.f.get32(CAM + cam::LIMIT_L), X(100));
    EXPECT_EQ(r.state(), 4u);
    EXPECT_EQ(r.f.get8(R + MODE), 2u);
    EXPECT_EQ(r.at(), 15u);
}

// State 4 by section-end mode: the frames until the next section's header is read.
TEST(VsSectionScript, SectionEndModes) {
    struct {
        const char *name;
        uint32_t mode;
        int actors_until;  // frame from which no actor is left (mode 2)
        int negative_at;   // frame at whose start other code makes the section byte negative, -1 never
        std::vector<uint32_t> states, counts;
    } rows[] = {
        {"mode 2 waits for the actors, then ends as 3", 2, 2, -1, {4, 4, 4, 1, 2}, {0, 0, 0, 1, 1}},
        {"mode 3 ends at once", 3, 0, -1, {1, 2, 2, 2, 2}, {1, 1, 1, 1, 1}},
        {"mode 0 waits for the section byte", 0, 0, 2, {4, 4, 1, 2, 2}, {0, 0, 0, 0, 0}},
        {"mode 1 counts at once, waits for the section byte", 1, 0, 3, {4, 4, 4, 1, 2}, {1, 1, 1, 1, 1}},
    };
    for (auto &row : rows) {
        SCOPED_TRACE(row.name);
        script_rig r(two_sections());
        r.f.put16(R + STATE, 4);
        r.f.put8(R + MODE, row.mode);
        r.f.put32(R + POS, S + 4 * 15);
        r.f.put32(CAM + cam::EDGE_L, X(50));
        std::vector<uint32_t> states, counts;
        for (int fr = 0; fr < 5; ++fr) {
            r.actor(7, fr < row.actors_until);
            if (fr == row.negative_at) r.f.put8(SECTION, 0x80);
            r.frame();
            states.push_back(r.state());
            counts.push_back(r.f.get8(R + COUNT));
            EXPECT_EQ(r.f.get8(SECTION), r.f.get8(R + COUNT)) << fr;
        }
        EXPECT_EQ(states, row.states);
        EXPECT_EQ(counts, row.counts);
    }
    // Mode 2 waits for the actors from the first waited-for slot to 31 only.
    for (auto [slot, state] : {std::pair{8u, 1u}, {9u, 4u}, {31u, 4u}, {32u, 1u}}) {
        SCOPED_TRACE(slot);
        script_rig r(two_sections());
        r.f.put16(R + STATE, 4);
        r.f.put8(R + MODE, 2);
        r.f.put8(FIRST, 9);
        r.actor(slot, true);
        r.frame();
        r.frame();  // a mode that ends turns into mode 3 first
        EXPECT_EQ(r.state(), state);
    }
}

TEST(VsSectionScript, NegativeSectionByteForcesModeThree) {
    script_rig r(two_sections(1));
    r.f.put16(R + STATE, 3);
    r.f.put32(R + POS, S + 4 * 14);
    r.f.put8(SECTION, 0xFF);
    r.frame();
    EXPECT_EQ(r.state(), 4u);
    EXPECT_EQ(r.f.get8(R + MODE), 3u);
    r.frame();
    EXPECT_EQ(r.state(), 1u);
    EXPECT_EQ(r.f.get8(R + COUNT), 1u);
}

// One script entry: its 20 bytes, the cursor 20 further on, the request, the spawn's arguments and
// what is done to the actor and its companion task.
TEST(VsSectionScript, EntrySpawn) {
    constexpr uint32_t A = 0x060C2000u, P2 = 0x060C2400u, TASK = 0x060C2800u, E = 0x060C1000u;
    struct {
        const char *name;
        uint32_t x, kind, team, slot, offset, setting;
        bool spawned, part;
        uint32_t want_x, flags, want_slot, task_bits, panel;
    } rows[] = {
        {"plain X, own team", X(70), 0x05, 0xFF, 7, 0, 0, true, false, X(70), 0, 7, 0xFFFF, 9},
        {"left edge marker, team, no colour tasks", 0x80000000u, 0x85, 1, 0xF8, 0, 0, true, false,
         X(100) - X(192), 0x82, 0xFFFFFFF8u, 0xFFFF, 9},
        {"right edge marker", 0x80010000u, 0x05, 0xFF, 7, 0, 0, true, false, X(420) + X(192), 0, 7, 0xFFFF,
         9},
        {"palette offset over the actor and its part", X(1), 0x05, 0xFF, 7, 3, 0, true, true, X(1), 0, 7,
         0xFFFF, 9},
        {"companion bits cleared", X(1), 0x05, 0xFF, 7, 0, 0x05, true, false, X(1), 0, 7, 0xFFFA, 9},
        {"no companion number", X(1), 0x05, 0xFF, 7, 0, 0x80, true, false, X(1), 0, 7, 0xFFFF, 0},
        {"no actor", X(1), 0x05, 0xFF, 7, 3, 0x80, false, false, X(1), 0, 7, 0xFFFF, 9},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        std::vector<uint32_t> order;
        f.stub(vs::F_0606196A, [&](sh2_ctx &c) {
            order.push_back(vs::F_0606196A);
            c.r[0] = r.spawned ? A : 0;
        });
        f.stub(vs::F_0606153A, [&](sh2_ctx &) { order.push_back(vs::F_0606153A); });
        f.stub(vs::F_06061408, [&](sh2_ctx &c) {
            order.push_back(vs::F_06061408);
            c.r[0] = TASK;
        });
        f.put32(CAM + cam::EDGE_L, X(100));
        f.put32(CAM + cam::EDGE_R, X(420));
        f.put16(TASK + 128, 0xFFFF);
        f.put8(A + 286, 9);
        f.put16(A + 162, 0x140);
        f.put16(A + 160, 0x99);
        f.put32(A + 432, r.part ? P2 : 0);
        f.put16(P2 + 162, 0x150);
        f.put8(vs::ACTOR_SPAWN + 1, 0x7D);
        const std::vector<uint8_t> entry = {(uint8_t)(r.x >> 24),
                                            (uint8_t)(r.x >> 16),
                                            (uint8_t)(r.x >> 8),
                                            (uint8_t)r.x,
                                            0,
                                            0x20,
                                            0,
                                            0,
                                            0,
                                            40,
                                            0,
                                            12,
                                            0x12,
                                            0x34,
                                            (uint8_t)r.kind,
                                            6,
                                            (uint8_t)r.team,
                                            (uint8_t)r.slot,
                                            (uint8_t)r.offset,
                                            (uint8_t)r.setting};
        f.put_bytes(E, entry);
        f.put32(0x06033000, E);
        f.c.r[4] = 0x06033000;
        f.run(vs::F_0606158C);
        EXPECT_EQ(gt_hex(f.get32(0x06033000)), gt_hex(E + 20));
        EXPECT_EQ(f.get16(vs::ACTOR_SPAWN + 8), 0x1234u);
        EXPECT_EQ(f.get8(vs::ACTOR_SPAWN + 6), 6u);
        EXPECT_EQ(f.get8(vs::ACTOR_SPAWN + 5), r.team);
        EXPECT_EQ(gt_hex(f.get8(vs::ACTOR_SPAWN + 1)), gt_hex(r.flags));
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(f.calls[0].r[4], r.kind & 0x7F);
        EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(r.want_slot));
        EXPECT_EQ(gt_hex(f.calls[0].r[6]), gt_hex(r.want_x));
        EXPECT_EQ(gt_hex(f.calls[0].r[7]), gt_hex(0x00200000));
        if (!r.spawned) {
            EXPECT_EQ(order, (std::vector<uint32_t>{vs::F_0606196A}));
            EXPECT_EQ(f.get8(A + 286), 9u);
            EXPECT_EQ(f.get16(A + 162), 0x140u);
            continue;
        }
        EXPECT_EQ(order, (std::vector<uint32_t>{vs::F_0606196A, vs::F_0606153A, vs::F_06061408}));
        EXPECT_EQ(f.calls[1].r[4], A);
        EXPECT_EQ(f.calls[1].r[5], 40u);
        EXPECT_EQ(f.calls[1].r[6], 12u);
        EXPECT_EQ(f.calls[2].r[4], A);
        EXPECT_EQ(f.get8(A + 116), 0xFFu);
        EXPECT_EQ(f.get16(A + 162), 0x140u + r.offset);
        EXPECT_EQ(f.get16(A + 160), r.offset ? 0x140u + r.offset : 0x99u);
        EXPECT_EQ(f.get16(P2 + 160), r.part ? 0x150u + r.offset : 0u);
        EXPECT_EQ(gt_hex(f.get16(TASK + 128)), gt_hex(r.task_bits));
        EXPECT_EQ(f.get8(A + 286), r.panel);
    }
}

}  // namespace
