// The system tasks of a match, the colour-offset task, an actor's child task, the kind-6 actor of slot
// 6 with its link, and the reset of a flow record's per-slot lists.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// ACTOR is also the base of a row of actors in the reset test, spaced 0x200 bytes apart: the
// highest field used there is the halfword at 430, so neighbours don't overlap. CHILDREN is a
// table of routine addresses, one word for each child type.
constexpr uint32_t ACTOR = 0x060C0000u, OTHER = 0x060C0400u, CHILDREN = 0x060C1000u;

// The result holds copies in call order, so a test may index it as first, second and so on, and it
// survives a clearing of f.calls.
std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> out;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) out.push_back(r);
    return out;
}
uint32_t record(uint32_t n) {
    return k0::TASKS + k0::TASK_SIZE * n;
}

// The kernel's allocation as first fit over a table of taken records: R0 = the run's first record.
struct allocator {
    // 640 is 0x280, the highest end that a request in these tests passes, so s + k stays inside
    // the table. The stubs keep a pointer to this object, so it must stay in place while the
    // fixture runs code.
    std::vector<bool> taken = std::vector<bool>(640, false);
    void install(guest_fixture &f, bool fail = false) {
        // Bytes to records, rounded up: 96 gives 1, 240 gives 2 and 476 gives (476 + 127) / 128 =
        // 4.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        // R4 is the first record to try, R5 the exclusive end, R6 the length of the run and R7 the
        // handler, which the stub ignores. The stub writes nothing into the guest's records, so
        // the words a test finds there were stored by the routine under test.
        f.stub(k0::F_06009478, [this, fail](sh2_ctx &c) {
            // Zero goes in before the search, so a forced failure and a range without a long
            // enough gap both answer 0.
            c.r[0] = 0;
            if (fail) return;
            for (uint32_t s = c.r[4]; s + c.r[6] <= c.r[5]; ++s) {
                bool free = true;
                for (uint32_t k = 0; k < c.r[6]; ++k) free = free && !taken[s + k];
                if (!free) continue;
                for (uint32_t k = 0; k < c.r[6]; ++k) taken[s + k] = true;
                c.r[0] = record(s);
                return;
            }
        });
    }
};

// Both ranges fill from their lower ends. With record 0 taken, 240 bytes get records 1 and 2, 96
// get 3 and 8 get 4; from 0x260 on, the sizes 8, 8, 168 and 476 start at 0x260, 0x261, 0x262 and
// 0x264. The record numbers checked below therefore depend on the order of the requests.
TEST(VsMatchTasks, SevenTasksInOrder) {
    struct {
        uint32_t size, first, end, handler, at;
    } want[] = {{240, 0, 32, vs::F_06061AAC, 1},
                {96, 0, 32, vs::F_060641F8, 3},
                {8, 0, 32, vs::F_06064636, 4},
                {8, 0x260, 0x280, vs::F_06065FF8, 0x260},
                {8, 0x260, 0x280, vs::F_06068D1C, 0x261},
                {168, 0x260, 0x280, vs::F_06076E2C, 0x262},
                {476, 0x260, 0x280, vs::F_0606557C, 0x264}};
    guest_fixture f(&vs_module);
    allocator a;
    a.taken[0] = true;  // record 0 taken: the flow task's run starts at 1
    a.install(f);
    for (uint32_t s : {vs::F_06063FCE, vs::F_06065408, vs::F_060653F0}) f.stub(s);
    // R5 is expected back at offset 8 of the sixth task's record, and R6 as the argument of the
    // last set-up call.
    f.c.r[5] = 0x060DC36C;
    f.c.r[6] = vs::MESSAGES_VS;
    f.run(vs::F_06061058);
    const auto allocs = calls_to(f, k0::F_06009478);
    ASSERT_EQ(allocs.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(allocs[i].r[4], want[i].first);
        EXPECT_EQ(allocs[i].r[5], want[i].end);
        EXPECT_EQ(allocs[i].r[6], (want[i].size + 127) / 128);
        EXPECT_EQ(gt_hex(allocs[i].r[7]), gt_hex(want[i].handler));
    }
    EXPECT_EQ(gt_hex(f.get32(vs::DISPLAY_EFFECT)), gt_hex(record(3)));
    EXPECT_EQ(gt_hex(f.get32(record(0x262) + 8)), gt_hex(0x060DC36C));
    // The ramp of the display effect, the window set-up, then the message table last.
    std::vector<uint32_t> order;
    for (const call_rec &r : f.calls)
        if (r.addr == vs::F_06063FCE || r.addr == vs::F_06065408 || r.addr == vs::F_060653F0)
            order.push_back(r.addr);
    EXPECT_EQ(order, (std::vector<uint32_t>{vs::F_06063FCE, vs::F_06065408, vs::F_060653F0}));
    EXPECT_EQ(gt_hex(calls_to(f, vs::F_06063FCE)[0].r[4]), gt_hex(record(3) + 52));
    EXPECT_EQ(gt_hex(calls_to(f, vs::F_06065408)[0].r[4]), gt_hex(record(0x264)));
    EXPECT_EQ(gt_hex(calls_to(f, vs::F_060653F0)[0].r[4]), gt_hex(vs::MESSAGES_VS));
}

TEST(VsMatchTasks, NoRoomSkipsTheSetUps) {
    guest_fixture f(&vs_module);
    allocator a;
    a.install(f, true);
    for (uint32_t s : {vs::F_06063FCE, vs::F_06065408, vs::F_060653F0}) f.stub(s);
    // A non-zero start value shows that the 0 of the failed allocation is really stored, not just
    // that the word was left alone.
    f.put32(vs::DISPLAY_EFFECT, 0x12345678);
    f.c.r[5] = 0x060DC36C;
    f.c.r[6] = vs::MESSAGES_VS;
    f.run(vs::F_06061058);
    EXPECT_EQ(f.get32(vs::DISPLAY_EFFECT), 0u);
    // These two set-ups work on a task's record and have nothing to work on when the allocation
    // answers 0. The message table needs no record, so its call still has to come.
    EXPECT_TRUE(calls_to(f, vs::F_06063FCE).empty());
    EXPECT_TRUE(calls_to(f, vs::F_06065408).empty());
    EXPECT_EQ(calls_to(f, vs::F_060653F0).size(), 1u);
    f.expect_ram_only({{vs::DISPLAY_EFFECT, vs::DISPLAY_EFFECT + 4}});
}

// Two entries that must behave alike: one record from 0x210 to 0x23F, its address returned in R0
// and the actor stored at offset 8. A full range gives 0 in R0, and then not a byte of RAM may
// change.
TEST(VsMatchTasks, ColourTaskCopies) {
    for (uint32_t entry : {vs::F_060613A0, vs::F_060613CC}) {
        for (bool room : {true, false}) {
            SCOPED_TRACE(gt_hex(entry) + (room ? " room" : " full"));
            guest_fixture f(&vs_module);
            allocator a;
            a.install(f, !room);
            f.c.r[4] = ACTOR;
            f.run(entry);
            const auto allocs = calls_to(f, k0::F_06009478);
            ASSERT_EQ(allocs.size(), 1u);
            EXPECT_EQ(allocs[0].r[4], 0x210u);
            EXPECT_EQ(allocs[0].r[5], 0x240u);
            EXPECT_EQ(allocs[0].r[6], 1u);
            EXPECT_EQ(gt_hex(allocs[0].r[7]), gt_hex(vs::F_06077064));
            EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(room ? record(0x210) : 0u));
            if (room) {
                EXPECT_EQ(gt_hex(f.get32(record(0x210) + 8)), gt_hex(ACTOR));
            } else {
                f.expect_ram_only({});
            }
        }
    }
}

TEST(VsMatchTasks, ChildTask) {
    // The low byte of R5 is the child's type, the index into the table at HOOK_CHILDREN, and the
    // high byte its sub-kind: 0x1105 is type 5 with 0x11 = 17. The actor's byte 258, here 9, picks
    // the STORY_SUBTASKS entry that receives the record.
    struct {
        const char *name;
        uint32_t code;
        bool routine, second;
        uint32_t r0, sub;
    } rows[] = {
        {"type 5, sub-kind 17", 0x1105, true, false, record(0), 17},
        {"type without a routine", 0x0003, false, false, 0, 0},
        {"second child replaces the table entry", 0x0205, true, true, record(1), 2},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        allocator a;
        a.install(f);
        f.put32(vs::HOOK_CHILDREN, CHILDREN);
        f.put32(CHILDREN + 4 * 5, 0x06070500);
        f.put8(ACTOR + 258, 9);
        f.put32(k0::STORY_SUBTASKS + 4 * 9, 0xCAFE0000u);
        // The first child takes record 0, so the one under test gets record 1. Clearing the call
        // list keeps the count of allocations below at one.
        if (r.second) {
            f.c.r[4] = ACTOR;
            f.c.r[5] = 5;
            f.run(vs::F_060614D2);
            f.calls.clear();
        }
        f.c.r[4] = ACTOR;
        f.c.r[5] = r.code;
        f.run(vs::F_060614D2);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(r.r0));
        if (!r.routine) {
            // The missing routine has to be noticed before the kernel is asked for anything, so no
            // record is reserved and the old table entry stays.
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(f.get32(k0::STORY_SUBTASKS + 4 * 9), 0xCAFE0000u);
            continue;
        }
        const auto allocs = calls_to(f, k0::F_06009478);
        ASSERT_EQ(allocs.size(), 1u);
        EXPECT_EQ(allocs[0].r[4], 0u);
        EXPECT_EQ(allocs[0].r[5], 32u);
        EXPECT_EQ(allocs[0].r[6], 1u);
        EXPECT_EQ(gt_hex(allocs[0].r[7]), gt_hex(0x06070500));
        EXPECT_EQ(gt_hex(f.get32(r.r0 + 8)), gt_hex(ACTOR));
        EXPECT_EQ(f.get16(r.r0 + 2), r.sub);
        EXPECT_EQ(gt_hex(f.get32(k0::STORY_SUBTASKS + 4 * 9)), gt_hex(r.r0));
        if (r.second) {
            EXPECT_EQ(gt_hex(f.get32(record(0) + 8)), gt_hex(ACTOR));  // the first one stays
        }
    }
}

// The kind-6 actor: the spawn's arguments and request, then the type-5 child and its link.
TEST(VsMatchTasks, KindSixActor) {
    // The last row enters one SH-2 instruction (two bytes) later and brings its own R0. At the
    // normal entry 0x5A5A must have no effect and both request fields become 0; at the later one
    // 0x0182 gives the flag byte 0x82, its low byte, and the child code 0x0182.
    struct {
        const char *name;
        uint32_t entry, r0, link, no_link;
        bool child_room;
        uint32_t flags, code, sub;
    } rows[] = {
        {"linked to an actor", vs::F_060619D6, 0x5A5A, OTHER, 0, true, 0, 0, 17},
        {"linked to nobody", vs::F_060619D6, 0x5A5A, 0, 0, true, 0, 0, 0},
        {"no link asked", vs::F_060619D6, 0x5A5A, OTHER, 1, true, 0, 0, 0},
        {"child not created", vs::F_060619D6, 0, OTHER, 0, false, 0, 0, 0},
        {"flags and child code from R0", 0x060619D8, 0x0182, OTHER, 0, true, 0x82, 0x0182, 17},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub_ret(vs::F_0606196A, ACTOR);
        // The stub stores the sub-kind that was asked for, which is 0 for R5 = 5. A 17 found there
        // afterwards can only come from the linking step.
        f.stub(vs::F_060614D2, [&](sh2_ctx &c) {
            c.r[0] = 0;
            if (!r.child_room) return;
            c.r[0] = record(3);
            f.put16(record(3) + 2, (c.r[5] >> 8) & 0xFF);
        });
        // Both fields start with all bits set, so an expected 0 proves a store.
        f.put8(vs::ACTOR_SPAWN + 1, 0xFF);
        f.put16(vs::ACTOR_SPAWN + 8, 0xFFFF);
        f.c.r[0] = r.r0;
        f.c.r[4] = r.link;
        f.c.r[5] = 0x00400000;
        f.c.r[6] = 0x00100000;
        f.c.r[7] = r.no_link;
        f.run(r.entry);
        // The actor is returned in every row, also when its child could not be created.
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(ACTOR));
        const auto spawn = calls_to(f, vs::F_0606196A);
        ASSERT_EQ(spawn.size(), 1u);
        EXPECT_EQ(spawn[0].r[4], 6u);
        EXPECT_EQ(spawn[0].r[5], 6u);
        EXPECT_EQ(gt_hex(spawn[0].r[6]), gt_hex(0x00400000));
        EXPECT_EQ(gt_hex(spawn[0].r[7]), gt_hex(0x00100000));
        EXPECT_EQ(f.get8(vs::ACTOR_SPAWN + 1), r.flags);
        EXPECT_EQ(f.get16(vs::ACTOR_SPAWN + 8), r.code);
        const auto child = calls_to(f, vs::F_060614D2);
        ASSERT_EQ(child.size(), r.no_link ? 0u : 1u);
        if (r.no_link) continue;
        EXPECT_EQ(gt_hex(child[0].r[4]), gt_hex(ACTOR));
        EXPECT_EQ(child[0].r[5], 5u);
        if (!r.child_room) continue;
        // The link word is stored even when it is 0, but the sub-kind changes to 17 only for a
        // non-zero link.
        EXPECT_EQ(gt_hex(f.get32(record(3) + 20)), gt_hex(r.link));
        EXPECT_EQ(f.get16(record(3) + 2), r.sub);
    }
}

// The reset: the lists and event bytes of the record, every present actor of slots 0..23 (24 on are
// left alone) and one command-slot clear per present actor.
TEST(VsMatchTasks, ResetOfTheSlotLists) {
    constexpr uint32_t R = 0x06033000;
    guest_fixture f(&vs_module);
    f.stub(vs::F_06063E96);
    // The fill shows cleared and untouched bytes alike. Byte 10 sits between cleared ones and must
    // stay; bytes 44 and 176 are the first after the cleared blocks 12 to 43 and 80 to 175, the
    // latter being 24 words.
    f.fill(R, R + 240, 0x77);
    // 0 and 23 are the ends of the range that is reset, 24 is the first slot beyond it. The slots
    // not named here hold no actor and must cause no clear, which leaves three calls.
    const uint32_t slots[] = {0, 7, 23, 24};
    for (uint32_t s : slots) {
        const uint32_t a = ACTOR + 0x200 * s;
        f.put32(k0::STORY_ACTORS + 4 * s, a);
        f.put8(a + 116, 0xFF);
        for (uint32_t o : {426, 428, 430}) f.put16(a + o, 0x1234);
    }
    f.c.r[4] = R;
    f.run(vs::F_06061A30);
    for (uint32_t o : {8, 9, 11}) EXPECT_EQ(f.get8(R + o), 0u) << o;
    EXPECT_EQ(f.get8(R + 10), 0x77u);
    for (uint32_t o = 12; o < 44; ++o) EXPECT_EQ(f.get8(R + o), 0u) << o;
    EXPECT_EQ(f.get8(R + 44), 0x77u);
    for (uint32_t s = 0; s < 24; ++s) EXPECT_EQ(f.get32(R + 80 + 4 * s), 0u) << s;
    EXPECT_EQ(f.get32(R + 176), 0x77777777u);
    for (uint32_t s : slots) {
        SCOPED_TRACE(s);
        const uint32_t a = ACTOR + 0x200 * s;
        const bool reset = s < 24;
        EXPECT_EQ(f.get8(a + 116), reset ? 0u : 0xFFu);
        for (uint32_t o : {426, 428, 430}) EXPECT_EQ(f.get16(a + o), reset ? 0u : 0x1234u) << o;
    }
    const auto clears = calls_to(f, vs::F_06063E96);
    ASSERT_EQ(clears.size(), 3u);
    for (const call_rec &r : clears) EXPECT_EQ(r.r[4], 0u);
}

}  // namespace
