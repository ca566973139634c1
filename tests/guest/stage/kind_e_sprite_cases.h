// ST031.BIN's kind E's one-shot animated sprite object, which ST031.BIN holds at the model's addresses and
// ST281.BIN 0x4E64 higher (one body for both): its spawner (the allocation and the copies of the spawn
// request) and its handler (set-up, scales, animation, placement, the screen test, the end and the
// release). Each module's test names its module and shift; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"
#include "stage/held_at.h"

namespace stage_kind_e_sprite_cases {

// One record over a non-zero background, run at the module's address of a model entry.
struct so_rig {
    // Kept by reference, so the description passed in must outlive the rig.
    const stage_held_at &K;
    guest_fixture f;
    explicit so_rig(const stage_held_at &held) : K(held), f(held.m) {
        f.fill(0x060C1000u, 0x060C1000u + 440, 0xEE);
    }
    // Shifts the entry itself: callers pass the model's address, and one already put through K.at
    // would be shifted twice.
    void run(uint32_t entry, uint32_t r4) {
        f.c.r[4] = r4;
        f.run(K.at(entry));
    }
    void stubs(std::initializer_list<uint32_t> addrs) {
        for (uint32_t a : addrs) f.stub(a);
    }
    // Reduces the log to addresses, so a case can compare the whole sequence and catch extra,
    // lacking or reordered calls at once.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

constexpr uint32_t REQ = 0x060C4000u, REC = 0x060C5000u;
// Used without K.at, so both modules read these two at the same address.
constexpr uint32_t DATA = 0x060956B4u, FREEZE = 0x0601DD6Du;

// Divisor in r0, dividend in r1, signed and rounded toward zero. There is no zero check, so the
// divisor must not be 0.
inline void divide(sh2_ctx &c) {
    c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]);
}

// With no record free the spawner returns 0 right after the allocator, with no clears and no write
// to RAM.
inline void spawner_without_room_writes_nothing(const stage_held_at &K) {
    so_rig g(K);
    g.f.fill(REQ, REQ + 56, 0x11);
    g.f.stub_ret(k0::F_060094F4, 2);
    g.f.stub_ret(k0::F_06009478, 0);
    g.run(0x0609B8D4, REQ);
    EXPECT_EQ(g.f.c.r[0], 0u);
    ASSERT_EQ(g.called(), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
    // The record size, 212 bytes; the 2 answered by this call has to come back as r6 of the
    // allocation.
    EXPECT_EQ(g.f.calls[0].r[4], 212u);
    EXPECT_EQ(gt_hex(g.f.calls[1].r[4]), gt_hex(0xB0));
    EXPECT_EQ(gt_hex(g.f.calls[1].r[5]), gt_hex(0x210));
    EXPECT_EQ(g.f.calls[1].r[6], 2u);
    // The handler given to the new record is in the module, so its address moves with the shift.
    EXPECT_EQ(gt_hex(g.f.calls[1].r[7]), gt_hex(K.at(0x0609B6D4u)));
    g.f.expect_ram_only({});
}

inline void spawner_copies_the_request(const stage_held_at &K) {
    so_rig g(K);
    // Gives each byte of the request its own value, 0x10 to 0x47, so a copy from a wrong offset
    // shows: the two bytes at +42 are 0x3A 0x3B and must turn up at +164.
    for (uint32_t i = 0; i < 56; ++i) g.f.put8(REQ + i, 0x10 + i);
    g.f.fill(REC, REC + 256, 0xEE);
    g.f.stub_ret(k0::F_060094F4, 2);
    g.f.stub_ret(k0::F_06009478, REC);
    g.stubs({game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C});
    g.run(0x0609B8D4, REQ);
    EXPECT_EQ(gt_hex(g.f.c.r[0]), gt_hex(REC));
    ASSERT_EQ(g.f.calls.size(), 6u);
    // The four clears follow the two allocator calls, hence the index 2 + i below.
    const uint32_t blocks[] = {REC, REC + 76, REC + 100, REC + 120};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(gt_hex(g.f.calls[2 + i].r[4]), gt_hex(blocks[i]));
    }
    // Offset in the request, offset in the record, width in bytes. Request bytes 40, 41, 48, 49
    // and 53 are in no row and are not copied; +44 and +46 change order, going to +176 and +174.
    struct {
        uint32_t from, to, width;
    } copies[] = {{0, 8, 4},    {4, 124, 4},  {8, 128, 4},  {12, 132, 4}, {16, 136, 4}, {20, 140, 4},
                  {24, 144, 4}, {28, 148, 4}, {32, 152, 4}, {36, 156, 4}, {42, 164, 2}, {44, 176, 2},
                  {46, 174, 2}, {50, 160, 2}, {52, 86, 1},  {54, 196, 1}, {55, 187, 1}};
    std::vector<ram_range> w;
    for (auto &k : copies) {
        SCOPED_TRACE(k.to);
        EXPECT_EQ(g.f.get_bytes(REC + k.to, k.width), g.f.get_bytes(REQ + k.from, k.width));
        // Gathers the destinations, so that the final check rejects a write outside these fields.
        w.push_back({REC + k.to, REC + k.to + k.width});
    }
    g.f.expect_ram_only(w);
}

// A record in state 0 (the halfword at +2), the three pointers that set-up copies from DATA, and
// all scales at 1.0 (0x100). Cases that skip set-up put 1 in +2.
struct object_rig : so_rig {
    explicit object_rig(const stage_held_at &held) : so_rig(held) {
        f.fill(REC, REC + 212, 0);
        f.put16(REC + 0, 2);
        f.put32(DATA, 0x06100000);
        f.put32(DATA + 4, 0x06110000);
        f.put32(DATA + 8, 0x06120000);
        f.put8(FREEZE, 0);
        f.put16(REC + 164, 0x100);
        f.put16(REC + 170, 0x100);
        f.put16(REC + 172, 0x100);
        f.stub(k0::F_0601B6A0, divide);
    }
    // Frame load: pattern 5, flip bits 1, frame X 12; placement at (sx, sy).
    void frame_and_place(int16_t sx, int16_t sy) {
        // Stands in for the frame load by writing the fields the handler reads next, so these
        // values drive the flip, offset and pattern results below.
        f.stub(game::F_0606D6DE, [this](sh2_ctx &) {
            f.put8(REC + 91, 5);
            f.put8(REC + 93, 1);
            f.put16(REC + 80, 12);
        });
        // Puts the chosen screen position where the screen test reads it.
        f.stub(game::F_0606D2BC, [this, sx, sy](sh2_ctx &) {
            f.put16(REC + 28, (uint16_t)sx);
            f.put16(REC + 30, (uint16_t)sy);
        });
    }
    bool drew() const {
        for (auto &k : f.calls)
            if (k.addr == k0::F_0600F0A8) return true;
        return false;
    }
};

// State 0 sets the record up, moves to state 1 and goes on to animate, place and draw within the
// same call.
inline void set_up_runs_the_first_frame(const stage_held_at &K) {
    object_rig g(K);
    g.f.stub(k0::F_06005C04);
    g.f.stub(game::F_0606D66E);
    g.frame_and_place(100, 100);
    g.f.stub(k0::F_0600F0A8);
    g.run(0x0609B6D4, REC);
    EXPECT_EQ(g.called(),
              (std::vector<uint32_t>{k0::F_06005C04, k0::F_0601B6A0, k0::F_0601B6A0, game::F_0606D66E,
                                     game::F_0606D6DE, game::F_0606D2BC, k0::F_0600F0A8}));
    EXPECT_EQ(g.f.get16(REC + 2), 1u);
    EXPECT_EQ(g.f.get16(REC + 18), 1u);
    // These three are the pointers planted at DATA, DATA + 4 and DATA + 8.
    EXPECT_EQ(gt_hex(g.f.get32(REC + 56)), gt_hex(0x06100000));
    EXPECT_EQ(gt_hex(g.f.get32(REC + 76)), gt_hex(0x06110000));
    EXPECT_EQ(gt_hex(g.f.get32(REC + 100)), gt_hex(0x06120000));
    EXPECT_EQ(g.f.get16(REC + 84), 0xFFFFu);
    EXPECT_EQ(g.f.get8(REC + 92), 8u);
    // The pattern the frame load left at +91, carried into the draw block that starts at +16.
    EXPECT_EQ(g.f.get16(REC + 24), 5u);
    EXPECT_EQ(g.f.get16(REC + 166), 0x100u);
    EXPECT_EQ(g.f.get16(REC + 168), 0x100u);
    EXPECT_EQ(gt_hex(g.f.calls.back().r[4]), gt_hex(REC + 16));
    EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(g.f.entry.pr));  // the draw is a tail jump
    // Call 5 is the placement: draw block, position block and the block at +76, in that order.
    auto &place = g.f.calls[5];
    EXPECT_EQ(gt_hex(place.r[4]), gt_hex(REC + 16));
    EXPECT_EQ(gt_hex(place.r[5]), gt_hex(REC + 120));
    EXPECT_EQ(gt_hex(place.r[6]), gt_hex(REC + 76));
}

// A set byte at FREEZE stops a record in state 0 before it writes or calls anything. One already
// in state 1 is still scaled, placed and drawn; just the animation step F_0606D66E drops out of
// the sequence.
inline void held_actors_freeze_it(const stage_held_at &K) {
    {
        object_rig g(K);
        g.f.put8(FREEZE, 1);
        g.run(0x0609B6D4, REC);
        EXPECT_TRUE(g.f.calls.empty());
        EXPECT_EQ(g.f.get16(REC + 2), 0u);
        g.f.expect_ram_only({});
    }
    object_rig g(K);
    g.f.put8(FREEZE, 1);
    g.f.put16(REC + 2, 1);
    g.frame_and_place(100, 100);
    g.f.stub(k0::F_0600F0A8);
    g.run(0x0609B6D4, REC);
    EXPECT_EQ(g.called(), (std::vector<uint32_t>{k0::F_0601B6A0, k0::F_0601B6A0, game::F_0606D6DE,
                                                 game::F_0606D2BC, k0::F_0600F0A8}));
}

// Rows come in pairs on either side of a limit. X is drawn from -63 - w to 383 + w and Y from -63
// - w to 479; the lower Y limit takes no widening.
inline void screen_test(const stage_held_at &K) {
    const int32_t w = sh2_wide_x;
    struct {
        int32_t x, y;
        bool drawn;
    } rows[] = {
        {-64 - w, 100, false}, {-63 - w, 100, true}, {384 + w, 100, false}, {383 + w, 100, true},
        {100, -64 - w, false}, {100, -63 - w, true}, {100, 480, false},     {100, 479, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(std::to_string(r.x) + ", " + std::to_string(r.y));
        object_rig g(K);
        g.f.put16(REC + 2, 1);
        g.f.stub(game::F_0606D66E);
        g.frame_and_place((int16_t)r.x, (int16_t)r.y);
        g.f.stub(k0::F_0600F0A8);
        g.run(0x0609B6D4, REC);
        EXPECT_EQ(g.drew(), r.drawn);
    }
}

// Facing 1 negates the frame's X (12 to -12, 0xFFF4), turns the loaded flip bit off and mirrors
// the angle within 1024 units: 1024 - 100 = 924. The colour word at +160 passes through unchanged.
inline void facing_mirrors_offset_flip_and_angle(const stage_held_at &K) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        object_rig g(K);
        g.f.put16(REC + 2, 1);
        g.f.put8(REC + 187, facing);
        g.f.put16(REC + 176, 100);
        g.f.put16(REC + 160, 0x1234);
        g.f.stub(game::F_0606D66E);
        g.frame_and_place(100, 100);
        g.f.stub(k0::F_0600F0A8);
        g.run(0x0609B6D4, REC);
        EXPECT_EQ(g.f.get16(REC + 80), facing ? 0xFFF4u : 12u);
        EXPECT_EQ(g.f.get16(REC + 36), facing ? 0u : 0x10u);
        EXPECT_EQ(g.f.get16(REC + 38), facing ? 924u : 100u);
        EXPECT_EQ(g.f.get16(REC + 50), 0x1234u);
    }
}

inline void signed_scales(const stage_held_at &K) {
    object_rig g(K);
    g.f.put16(REC + 2, 1);
    g.f.put16(REC + 164, 0xFF00);  // -1.0
    g.f.put16(REC + 170, 0x0200);
    g.f.put16(REC + 172, 0x0080);
    g.f.stub(game::F_0606D66E);
    // A Y of 1000 is beyond 480, so nothing is drawn and the draw needs no stub.
    g.frame_and_place(1000, 1000);
    g.run(0x0609B6D4, REC);
    EXPECT_EQ(g.f.get16(REC + 166), 0xFE00u);
    EXPECT_EQ(g.f.get16(REC + 168), 0xFF80u);
}

// The way out takes two frames: the end flag moves state 1 to 3 without a draw, and the next call
// hides and releases the record.
inline void ends_then_releases(const stage_held_at &K) {
    object_rig g(K);
    g.f.put16(REC + 2, 1);
    g.f.stub(game::F_0606D66E, [&g](sh2_ctx &) { g.f.put8(REC + 88, 1); });
    g.f.stub(k0::F_0600F0A8);
    g.f.stub(k0::F_060093FA);
    g.run(0x0609B6D4, REC);
    EXPECT_EQ(g.f.get16(REC + 2), 3u);
    EXPECT_FALSE(g.drew());
    g.f.calls.clear();
    // A pattern other than 0, so that the release can be seen to clear it before its last draw
    // call.
    g.f.put16(REC + 24, 7);
    g.run(0x0609B6D4, REC);
    EXPECT_EQ(g.called(), (std::vector<uint32_t>{k0::F_0600F0A8, k0::F_060093FA}));
    EXPECT_EQ(g.f.get16(REC + 24), 0u);
    EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(REC + 16));
    EXPECT_EQ(gt_hex(g.f.calls[1].r[4]), gt_hex(REC));
    // The release is a tail jump: its return address is that of the handler's own caller.
    EXPECT_EQ(gt_hex(g.f.calls[1].pr), gt_hex(g.f.entry.pr));
    // State 2 is state 3 one frame later.
    object_rig h(K);
    h.f.put16(REC + 2, 2);
    h.run(0x0609B6D4, REC);
    EXPECT_EQ(h.f.get16(REC + 2), 3u);
    EXPECT_TRUE(h.f.calls.empty());
}

}  // namespace stage_kind_e_sprite_cases
