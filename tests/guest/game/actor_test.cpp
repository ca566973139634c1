// Actor spawning: the spawn request from the kind table, the spawn core with its parts and companion
// tasks, the kind colours and the kind-6 companion.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

// Declared outside the unnamed namespace so that it refers to the kernel's external function;
// inside, it would declare a separate function local to this test.
void m_0krnl_06009478(sh2_ctx *);

namespace {

// Address of task record i. Allocations are runs of these records, so the tests compare returned
// pointers with rec(n).
uint32_t rec(uint32_t i) {
    return k0::TASKS + k0::TASK_SIZE * i;
}
constexpr uint32_t ROUTINE = 0x060A1234;  // the stage's actor routine

// Fixture with a partly filled task pool: records 34 to 37 form a gap of exactly the four records
// an actor needs, and 38 is taken, which pushes parts to 39 and beyond. The stubs refer back to
// this object, so it must not be copied or moved.
struct spawner {
    guest_fixture f{&game_module};
    // Read when the stub is called, so a test may change it after construction; 0 stands for no
    // sub-task.
    uint32_t subtask = 0x060C5000;  // what the stage sub-task routine answers
    spawner() {
        f.stub(k0::F_06009478, [](sh2_ctx &c) { m_0krnl_06009478(&c); });  // the kernel's own allocator
        // Turns a byte size into a count of 128-byte records, rounded up: 128 gives 1 and 129
        // gives 2.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        for (uint32_t a : {game::F_0606C5F0, game::F_06063572, game::F_06061B2C, game::F_06061B58}) f.stub(a);
        f.stub(game::F_06061C5E, [this](sh2_ctx &c) { c.r[0] = subtask; });
        f.put32(game::STAGE_ACTOR_ROUTINE, ROUTINE);
        // The halfword at the start of a run holds its length in records, and 0 marks a free
        // record.
        f.put16(rec(32), 2);             // records 32, 33 taken
        f.put16(rec(38), 1);             // record 38 taken
        f.fill(rec(34), rec(38), 0xEE);  // stale data of freed records: the run headers are 0
        // The headers are cleared after the fill, since 0xEEEE there would make the records look
        // taken. The rest stays stale, so a field the spawn fails to set shows up.
        for (uint32_t i = 34; i < 38; ++i) f.put16(rec(i), 0);
        f.fill(game::SPAWN, game::SPAWN + 24, 0);
    }
    // Writes a kind's entry of seven halfwords: the side, then type and colour for the actor and
    // its two parts. A shorter list leaves the remaining halfwords as they were.
    void kind(uint32_t k, std::initializer_list<uint16_t> v) {
        uint32_t i = 0;
        for (uint16_t h : v) f.put16(game::KINDS + 14 * k + 2 * i++, h);
    }
    uint32_t spawn(uint32_t k, uint32_t slot, uint32_t x, uint32_t depth) {
        f.c.r[4] = k;
        f.c.r[5] = slot;
        f.c.r[6] = x;
        f.c.r[7] = depth;
        f.run(game::F_060620F6);
        return f.c.r[0];
    }
    size_t count(uint32_t a) const {
        return std::count_if(f.calls.begin(), f.calls.end(), [a](const call_rec &r) { return r.addr == a; });
    }
};

TEST(ActorSpawn, FieldsFromTheRequestAndTheKind) {
    spawner s;
    // The side halfword is 0x0103 so that taking more than its low byte, 3, would be noticed.
    s.kind(9, {0x0103, 40, 0x0222, 41, 0x0233, 42, 0x0244});
    s.f.put8(game::SPAWN + 6, 12);                           // level, preset by the caller
    s.f.put16(game::SPAWN + 8, 0xFFFE);                      // sub-task number -2
    uint32_t a = s.spawn(9, 0x105, 0x00123456, 0x00200000);  // slot: the low byte
    ASSERT_EQ(gt_hex(a), gt_hex(rec(34))) << "first fit from record 32";
    EXPECT_EQ(gt_hex(s.f.get32(k0::STORY_ACTORS + 4 * 5)), gt_hex(a));
    EXPECT_EQ(s.f.get16(a + 0), 4u);
    EXPECT_EQ(gt_hex(s.f.get32(a + 4)), gt_hex(ROUTINE));
    // Offset, width in bytes and expected value of fields in the new actor. The zeros matter as
    // much as the rest, because the records held 0xEE before.
    struct {
        uint32_t off, width, value;
    } want[] = {
        {258, 1, 5},      {186, 1, 40},     {160, 2, 0x0222},     {162, 2, 0x0222}, {124, 4, 0x00123456},
        {128, 4, 0},      {120, 4, 0},      {132, 4, 0x00200000}, {204, 4, 0},      {242, 2, 0xFFFF},
        {244, 2, 0xFFFF}, {246, 2, 0xFFFF}, {248, 2, 0xFFFF},     {261, 1, 3},      {262, 1, 3},
        {174, 2, 0},      {116, 1, 0},      {286, 1, 0},          {285, 1, 0},      {275, 1, 0},
        {280, 1, 0},      {279, 1, 0},      {260, 1, 0},          {187, 1, 0},      {86, 1, 16},
        {263, 1, 1},      {264, 1, 0xFF},   {265, 1, 12},         {426, 2, 0},      {428, 2, 0},
        {136, 4, 0},      {156, 4, 0},      {272, 1, 0}};
    for (auto &w : want) {
        SCOPED_TRACE(testing::Message() << "+" << w.off);
        uint32_t got = w.width == 1   ? s.f.get8(a + w.off)
                       : w.width == 2 ? s.f.get16(a + w.off)
                                      : s.f.get32(a + w.off);
        EXPECT_EQ(gt_hex(got), gt_hex(w.value));
    }
    // Parts: the second one in the first two free records past the actor, the third past that.
    uint32_t p2 = s.f.get32(a + 432), p3 = s.f.get32(a + 436);
    EXPECT_EQ(gt_hex(p2), gt_hex(rec(39))) << "record 38 is taken";
    // The second part takes records 39 and 40, so the third starts at 41.
    EXPECT_EQ(gt_hex(p3), gt_hex(rec(41)));
    for (auto [p, type, colour] : {std::tuple{p2, 41u, 0x0233u}, std::tuple{p3, 42u, 0x0244u}}) {
        SCOPED_TRACE(gt_hex(p));
        EXPECT_EQ(gt_hex(s.f.get32(p + 4)), gt_hex(game::F_0607EA7E));
        EXPECT_EQ(s.f.get16(p + 0), 2u);
        // Each part points back to its actor at +8, while the actor holds the parts at +432 and
        // +436.
        EXPECT_EQ(gt_hex(s.f.get32(p + 8)), gt_hex(a));
        EXPECT_EQ(s.f.get8(p + 186), type);
        EXPECT_EQ(s.f.get16(p + 160), colour);
        EXPECT_EQ(s.f.get16(p + 162), colour);
        EXPECT_EQ(s.f.get32(p + 120), 0u);
    }
    // Request as filled from the kind.
    EXPECT_EQ(s.f.get8(game::SPAWN + 0), 5u);
    EXPECT_EQ(s.f.get8(game::SPAWN + 5), 3u) << "the kind's side, low byte";
    // Services in order: stop, action reset, command slots, colour tasks, sub-task.
    std::vector<uint32_t> order;
    // The allocator and the size conversion are left out, so the order compared covers the other
    // services only.
    for (const call_rec &r : s.f.calls)
        if (r.addr != k0::F_06009478 && r.addr != k0::F_060094F4) order.push_back(r.addr);
    // One colour task is started for the actor and one for each of its two parts. The sub-task
    // comes last, after the actor and its parts are set up.
    std::vector<uint32_t> want_order = {game::F_0606C5F0, game::F_06063572, game::F_06061B2C,
                                        game::F_06061B58, game::F_06061B58, game::F_06061C5E};
    EXPECT_EQ(order, want_order);
    const call_rec &last = s.f.calls.back();
    EXPECT_EQ(gt_hex(last.r[4]), gt_hex(a));
    EXPECT_EQ(gt_hex(last.r[5]), gt_hex(0xFFFFFFFE)) << "sub-task number sign-extended";
}

// A part type of 0 means no part. One colour task is expected for the actor plus one per part,
// unless flag bit 7 drops them. The side comes from the kind, 7 here, unless flag bit 1 keeps the
// 9 already in the request.
TEST(ActorSpawn, PartsSidesAndColourTasks) {
    struct {
        const char *name;
        uint16_t second, third;
        uint8_t flags, side_given;
        bool p2, p3;
        size_t colour_tasks;
        uint8_t side;
    } rows[] = {{"no parts", 0, 0, 0, 0, false, false, 1, 7},
                {"third part only", 0, 44, 0, 0, false, true, 2, 7},
                {"flag bit 1 keeps the caller's side", 0, 0, 0x02, 9, false, false, 1, 9},
                {"flag bit 7: no colour-offset tasks", 43, 44, 0x80, 0, true, true, 0, 7}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        spawner s;
        s.kind(2, {7, 40, 0x10, r.second, 0x11, r.third, 0x12});
        s.f.put8(game::SPAWN + 1, r.flags);
        s.f.put8(game::SPAWN + 5, r.side_given);
        uint32_t a = s.spawn(2, 1, 0, 0);
        ASSERT_NE(a, 0u);
        EXPECT_EQ(s.f.get32(a + 432) != 0, r.p2);
        EXPECT_EQ(s.f.get32(a + 436) != 0, r.p3);
        // Without a second part, the third moves up to the first free records past the actor.
        if (r.p3 && !r.p2) {
            EXPECT_EQ(gt_hex(s.f.get32(a + 436)), gt_hex(rec(39)));
        }
        EXPECT_EQ(s.count(game::F_06061B2C) + s.count(game::F_06061B58), r.colour_tasks);
        EXPECT_EQ(s.f.get8(a + 262), r.side);
    }
}

TEST(ActorSpawn, OccupiedSlotIsReplacedAndNoRoomWritesNothing) {
    spawner s;
    s.kind(1, {0, 40});
    uint32_t a = s.spawn(1, 3, 0, 0);
    // The first actor filled the gap at 34, so the second must find its run past record 38.
    uint32_t b = s.spawn(1, 3, 0, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(gt_hex(s.f.get32(k0::STORY_ACTORS + 12)), gt_hex(b)) << "the newer actor holds the slot";
    EXPECT_EQ(s.f.get16(a), 4u) << "the older one keeps its records";

    spawner full;
    full.kind(1, {0, 40});
    // Each record from 32 to 175 becomes a taken run of one, leaving the allocator no room.
    for (uint32_t i = 32; i < 176; ++i) full.f.put16(rec(i), 1);
    full.f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0xEE);
    EXPECT_EQ(full.spawn(1, 3, 0, 0), 0u);
    // The request may still be filled in from the kind before the allocation fails, but neither
    // the slot table nor a task record may change.
    full.f.expect_ram_only({{game::SPAWN, game::SPAWN + 24}});
    EXPECT_EQ(full.count(game::F_06061C5E), 0u);
}

// The low halves of R5, R6 and R7 replace the three colours of kind 10, whose entry starts at 14 *
// 10 = 140. The side and part types between them must stay.
TEST(ActorSpawn, KindColours) {
    guest_fixture f(&game_module);
    f.fill(game::KINDS, game::KINDS + 14 * 12, 0xEE);
    f.c.r[4] = 10;
    f.c.r[5] = 0x12340160;
    f.c.r[6] = 0x170;
    f.c.r[7] = 0;
    f.run(game::F_060620D0);
    EXPECT_EQ(f.get16(game::KINDS + 140 + 4), 0x0160u);
    EXPECT_EQ(f.get16(game::KINDS + 140 + 8), 0x0170u);
    EXPECT_EQ(f.get16(game::KINDS + 140 + 12), 0u);
    f.expect_ram_only({{game::KINDS + 144, game::KINDS + 146},
                       {game::KINDS + 148, game::KINDS + 150},
                       {game::KINDS + 152, game::KINDS + 154}});
}

// The companion is spawned as kind 6 in slot 6, then asks for a sub-task of its own unless R7 is
// non-zero. If one is returned, the owner is stored at +20, and state 17 is set at +2 only when
// the owner is non-zero.
TEST(ActorSpawn, Companion) {
    constexpr uint32_t OWNER = 0x060C8000, SUB = 0x060C5000;
    struct {
        const char *name;
        uint32_t owner, no_subtask, subtask;
        bool asks;
        uint16_t state;
        uint32_t link;
    } rows[] = {{"with owner: follows it", OWNER, 0, SUB, true, 17, OWNER},
                {"no owner: no state change", 0, 0, SUB, true, 0xEEEE, 0},
                {"R7 non-zero: no sub-task", OWNER, 1, SUB, false, 0xEEEE, 0xEEEEEEEE},
                {"no handler at 5", OWNER, 0, 0, true, 0xEEEE, 0xEEEEEEEE}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        spawner s;
        s.subtask = r.subtask;
        // 0xEE filler tells an untouched field from one written as 0, as the link is in the row
        // without an owner.
        s.f.fill(SUB, SUB + 32, 0xEE);
        s.kind(6, {0, 40});
        // Stale flags from an earlier request. If bit 7 survived, the colour task expected below
        // would not be started.
        s.f.put8(game::SPAWN + 1, 0x82);
        s.f.put16(game::SPAWN + 8, 3);
        s.f.c.r[4] = r.owner;
        s.f.c.r[5] = 0x00500000;
        s.f.c.r[6] = 0x00300000;
        s.f.c.r[7] = r.no_subtask;
        s.f.run(game::F_06062162);
        uint32_t a = s.f.c.r[0];
        ASSERT_EQ(gt_hex(a), gt_hex(rec(34)));
        EXPECT_EQ(gt_hex(s.f.get32(k0::STORY_ACTORS + 24)), gt_hex(a)) << "slot 6";
        EXPECT_EQ(gt_hex(s.f.get32(a + 124)), gt_hex(0x00500000));
        EXPECT_EQ(gt_hex(s.f.get32(a + 132)), gt_hex(0x00300000));
        EXPECT_EQ(s.count(game::F_06061B2C), 1u) << "request flags were cleared";
        // The spawn core makes one request itself; the second is the companion's own.
        EXPECT_EQ(s.count(game::F_06061C5E), r.asks ? 2u : 1u);
        EXPECT_EQ(s.f.get16(SUB + 2), r.state);
        EXPECT_EQ(gt_hex(s.f.get32(SUB + 20)), gt_hex(r.link));
    }
}

}  // namespace
