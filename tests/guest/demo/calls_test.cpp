// The movie player's public calls: control (serve, picture due and taken over every player, the
// time and time-scale queries, the stream switch, the handle checks) and the setting, buffer and
// error calls (value checks, nothing stored after a failed check).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/demo/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Calls the movie player's public entry points on players laid out in guest memory and checks
// their results, the words they store and the errors they report. A handle is the address of a
// slot word, the slot word holds the player's record, and the control block starts 56 bytes into
// that record. The library struct builds this chain for the chosen slots and records error codes
// in place of the real report. The tests stub the inner routines, so they check which callee is
// reached, with which arguments, and how its result comes back. The error function test uses a
// bare fixture instead, because it needs the real report to run.
constexpr uint32_t PLAYERS = 0x060A0000u;  // player i's record at PLAYERS + 0x800 * i
constexpr uint32_t HDR = 0x06068340u;

uint32_t handle_of(int slot) {
    return demo::SLOT_TABLE + 4 * (uint32_t)slot;
}
uint32_t player_of(int slot) {
    return PLAYERS + 0x800u * (uint32_t)slot;
}
uint32_t control_of(int slot) {
    return player_of(slot) + 56;
}

// The library with players in the given slots; error reports are recorded.
struct library {
    guest_fixture f{&demo_module};
    std::vector<uint32_t> errors;
    explicit library(std::vector<int> slots = {}) {
        uint32_t mask = 0;
        // Word i of this table holds bit i, and the mask below is built from the same bits. A
        // slot's mask bit and its slot word are set together; slots 3 and 17, for example, give
        // the mask 0x00020008.
        for (uint32_t i = 0; i < 32; ++i) f.put32(demo::SLOT_BITS + 4 * i, 1u << i);
        for (int s : slots) {
            mask |= 1u << s;
            f.put32(handle_of(s), player_of(s));
            f.put32(player_of(s) + demo::HEADER_PTR, HDR);
        }
        f.put32(demo::SLOT_MASK, mask);
        f.put32(demo::LIB_MAGIC, demo::LIB_STARTED);
        // Standing in for the error report, this returns 0 in R0 and does not touch the library's
        // last-error word. Tests therefore look for codes in errors, in the order they were
        // reported.
        f.stub(demo::F_06061600, [this](sh2_ctx &c) {
            errors.push_back(c.r[4]);
            c.r[0] = 0;
        });
    }
    // Sets just the three argument registers and returns R0. The other registers and guest memory
    // keep what earlier calls left, so calls made in sequence on one library see each other's
    // effects.
    uint32_t go(uint32_t addr, uint32_t r4, uint32_t r5 = 0, uint32_t r6 = 0) {
        f.c.r[4] = r4;
        f.c.r[5] = r5;
        f.c.r[6] = r6;
        f.run(addr);
        return f.c.r[0];
    }
};

TEST(DemoCalls, EveryPlayerCalls) {
    struct row {
        const char *name;
        std::vector<int> slots, due;  // players, those with a due picture
        uint32_t due_r0;
    };
    // Slots 0 and 31 are the two ends of the mask, so a scan that starts late or stops early would
    // miss one of them.
    const row rows[] = {
        {"no players", {}, {}, 0},
        {"two players, the second due", {3, 17}, {17}, 1},
        {"two players, none due", {0, 31}, {}, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        library l(r.slots);
        for (int s : r.due) l.f.put32(control_of(s) + 8, 1);
        // Serving goes through the operation address kept in the player's record, not through a
        // fixed callee, so each player needs one before the serve call.
        for (int s : r.slots) l.f.put32(player_of(s) + 420, 0x06061102);  // a recorded serve operation
        std::vector<uint32_t> served, taken;
        l.f.stub(0x06061102, [&](sh2_ctx &c) { served.push_back(c.r[4]); });
        l.f.stub(demo::F_0606287C, [&](sh2_ctx &c) { taken.push_back(c.r[4]); });
        // A handle of 0 stands for all players in the calls below. The due query answers 1 if one
        // of them has a picture due; the serve and taken calls visit the slots in rising order.
        l.go(demo::F_06060B96, 0);
        EXPECT_EQ(l.go(demo::F_06060F50, 0), r.due_r0);
        l.go(demo::F_06060FDE, 0);
        std::vector<uint32_t> want;
        for (int s : r.slots) want.push_back(handle_of(s));
        EXPECT_EQ(served, want);
        // The taken call reaches players without a due picture too: in the second row only slot 17
        // is due, but slot 3 is passed on as well.
        EXPECT_EQ(taken, want);
        EXPECT_TRUE(l.errors.empty());
    }
    // One handle: only that player.
    library l({2, 5});
    l.f.put32(control_of(5) + 8, 1);
    std::vector<uint32_t> taken;
    l.f.stub(demo::F_0606287C, [&](sh2_ctx &c) { taken.push_back(c.r[4]); });
    // Player 5 is due, but a query with player 2's handle must still answer 0.
    EXPECT_EQ(l.go(demo::F_06060F50, handle_of(2)), 0u);
    EXPECT_EQ(l.go(demo::F_06060F50, handle_of(5)), 1u);
    l.go(demo::F_06060FDE, handle_of(5));
    EXPECT_EQ(taken, std::vector<uint32_t>{handle_of(5)});
}

TEST(DemoCalls, TimeQuery) {
    struct row {
        const char *name;
        uint32_t pictures, shown_end, a, b, r0;
    };
    // With pictures the result is the first clock, held to the range from 0 to the shown picture's
    // end: 600 gives 500. The clocks are signed. Compared as unsigned, 0xFFFFFFFF would be above
    // 500 and give 500 instead of 0. Without pictures the second clock is used and the picture's
    // end plays no part, so 700 stays 700.
    const row rows[] = {
        {"pictures: the clock before the shown picture's end", 1, 500, 400, 9, 400},
        {"pictures: the clock past the shown picture's end", 1, 500, 600, 9, 500},
        {"pictures: a negative clock reads 0", 1, 500, 0xFFFFFFFFu, 9, 0},
        {"no pictures: the second clock", 0, 500, 600, 700, 700},
        {"no pictures: a negative second clock reads 0", 0, 500, 600, 0xFFFFFFFFu, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        library l({4});
        l.f.put32(HDR + 24, r.pictures ? 0x72617720u : 0);
        l.f.put32(control_of(4) + 276, r.shown_end);
        l.f.stub(demo::F_060636E8, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], handle_of(4));
            l.f.put32(c.r[5], r.a);
            l.f.put32(c.r[6], r.b);
        });
        EXPECT_EQ(l.go(0x06060C6C, handle_of(4)), r.r0);
    }
}

TEST(DemoCalls, TimeScale) {
    struct row {
        const char *name;
        uint32_t state, pictures, r0;
    };
    // In state 2 the answer is 0 even though the header and the sample rate are already filled in,
    // so the state decides before either value is read. From state 3 on, the word at HDR + 24
    // selects between the header's scale and the sample rate.
    const row rows[] = {
        {"header pending", 2, 1, 0},
        {"preloading, pictures: the stream's scale", 3, 1, 30000},
        {"playing, no pictures: the sample rate", 4, 0, 22050},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        library l({1});
        l.f.put32(control_of(1) + 4, r.state);
        l.f.put32(control_of(1) + 140, 22050);
        l.f.put32(HDR + 24, r.pictures);
        l.f.put32(HDR + 56, 30000);
        EXPECT_EQ(l.go(0x06060EB0, handle_of(1)), r.r0);
    }
}

// The null handle of every call that needs one: 0x504 and the stated result.
TEST(DemoCalls, NullHandles) {
    struct row {
        uint32_t addr, r0;  // r0 = 0xDEAD: not looked at
    };
    // The error stub leaves 0 in R0, so the one result of 0xFFFFFFFF has to be set after the
    // report.
    const row rows[] = {
        {demo::F_06060C0C, 0xDEAD},
        {demo::F_06060C28, 0xDEAD},
        {0x06060C3A, 0},
        {0x06060C6C, 0},
        {0x06060EB0, 0},
        {demo::F_06060EFA, 0xFFFFFFFFu},
        {0x06060F30, 0},
        {0x06060FB0, 0},
        {demo::F_06060D04, 0xDEAD},
        {demo::F_06060D3C, 0xDEAD},
        {demo::F_06060D54, 0xDEAD},
        {demo::F_06060E3A, 0xDEAD},
        {0x06060E78, 0xDEAD},
        {0x06061042, 0},
        {0x06061084, 0xDEAD},
        {0x060610AA, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(gt_hex(r.addr));
        library l;
        l.f.c.r[0] = 0x1234;
        // The other arguments, 5 and 0x280, pass the level and stride checks, so the null handle
        // is the one thing to report.
        const uint32_t r0 = l.go(r.addr, 0, 5, 0x280);
        if (r.r0 != 0xDEAD) {
            EXPECT_EQ(r0, r.r0);
        }
        // Exactly one error and no other callee: the call must end at the handle check, before it
        // reads a record through address 0.
        EXPECT_EQ(l.errors, std::vector<uint32_t>{0x504});
        for (const call_rec &k : l.f.calls) EXPECT_EQ(k.addr, demo::F_06061600);
    }
}

TEST(DemoCalls, Forwarders) {
    library l({6});
    const uint32_t h = handle_of(6), S = player_of(6);
    std::vector<std::string> log;
    // The start call takes its target from this word of the record, while the stop and control
    // calls have fixed callees.
    l.f.put32(S + 416, 0x06061220);
    l.f.stub(0x06061220, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], h);
        log.push_back("start op");
    });
    l.f.stub(demo::F_06061E2C, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], h);
        log.push_back("stop");
    });
    l.f.stub(demo::F_0606204C, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], h);
        log.push_back("control " + std::to_string(c.r[5]));
        // The 1 has to come back through the public call, which shows that the callee's result is
        // passed on.
        c.r[0] = 1;
    });
    l.f.stub(demo::F_060617C0, [&](sh2_ctx &) { log.push_back("end"); });
    l.f.stub(demo::F_06061802, [&](sh2_ctx &) { log.push_back("vblank"); });
    l.f.stub(demo::F_060616DA, [&](sh2_ctx &) { log.push_back("start"); });
    l.go(demo::F_06060C0C, h);
    l.go(demo::F_06060C28, h);
    EXPECT_EQ(l.go(0x06060C3A, h, 2), 1u);
    l.go(demo::F_06060A54, 0);
    l.go(demo::F_06060BEA, 0);
    // A nonzero value beforehand shows that the start call itself clears this word.
    l.f.put32(demo::LIB_CLEARED, 0x77);
    EXPECT_EQ(l.go(demo::F_06060A40, 0), 1u);
    EXPECT_EQ(l.f.get32(demo::LIB_CLEARED), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"start op", "stop", "control 2", "end", "vblank", "start"}));
    // The plain queries.
    l.f.put32(control_of(6) + 4, 3);
    EXPECT_EQ(l.go(demo::F_06060EFA, h), 3u);
    EXPECT_EQ(l.go(0x06060F30, h), HDR);
    EXPECT_EQ(l.go(0x06060FB0, h), 0u);
    // The query answers 0 or 1, so the stored 0x80 must read as 1 and not as 0x80.
    l.f.put32(control_of(6) + 24, 0x80);
    EXPECT_EQ(l.go(0x06060FB0, h), 1u);
    EXPECT_TRUE(l.errors.empty());
}

// The switch to the queued stream: the first player other than the queued one, by readiness.
TEST(DemoCalls, SwitchToTheQueuedStream) {
    struct row {
        const char *name;
        std::vector<int> slots;
        int queued;  // slot of the queued handle, -1 none
        uint32_t ready;
        uint32_t stopped;  // R4 of the stop, 0xDEAD none
        std::vector<uint32_t> errors;
    };
    // Readiness 0 and 1 both lead to a stop, 2 and 3 to an error each, and 4 to neither. In the
    // first row the queued handle is slot 0, so the scan passes over it and stops slot 2. With
    // only the queued player present, the stop is still called, with 0.
    const row rows[] = {
        {"ready: the playing one stops", {0, 2}, 0, 0, handle_of(2), {}},
        {"still loading: stops all the same", {1, 2}, 2, 1, handle_of(1), {}},
        {"only the queued one: slot 31's value", {3}, 3, 0, 0, {}},
        {"nothing queued", {0}, -1, 2, 0xDEAD, {0x605}},
        {"ring smaller than the header", {0}, -1, 3, 0xDEAD, {0x302}},
        {"another readiness: nothing", {0}, -1, 4, 0xDEAD, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        library l(r.slots);
        l.f.stub_ret(demo::F_06062688, r.queued < 0 ? 0 : handle_of(r.queued));
        l.f.stub_ret(demo::F_06062698, r.ready);
        // 0xDEAD marks a stop that was not called; 0 cannot serve for this, since one row expects
        // a stop with 0.
        uint32_t stopped = 0xDEAD;
        l.f.stub(demo::F_06062776, [&](sh2_ctx &c) { stopped = c.r[4]; });
        l.go(0x06060D82, 0);
        EXPECT_EQ(stopped, r.stopped);
        EXPECT_EQ(l.errors, r.errors);
    }
}

TEST(DemoCalls, ValueChecks) {
    struct row {
        const char *name;
        uint32_t addr, r5, r6;
        bool stored;
    };
    // Levels run from 0 to 7, and a stride must be above 0. Both -1 and -2 are refused, so neither
    // passes as a large unsigned number.
    const row rows[] = {
        {"level 7", demo::F_06060D04, 7, 0, true},
        {"level 0", demo::F_06060D04, 0, 0, true},
        {"level 8", demo::F_06060D04, 8, 0, false},
        {"level -1", demo::F_06060D04, 0xFFFFFFFFu, 0, false},
        {"destination, stride 640", demo::F_06060E3A, 0x060C8340, 640, true},
        {"destination, stride 0", demo::F_06060E3A, 0x060C8340, 0, false},
        {"destination, stride -2", demo::F_06060E3A, 0x060C8340, 0xFFFFFFFEu, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        library l({0});
        const uint32_t S = player_of(0);
        // A known filler in each target word tells a refused value from a stored one, including a
        // stored level of 0.
        for (uint32_t off : {16u, 20u, 32u}) l.f.put32(S + off, 0x5555);
        l.go(r.addr, handle_of(0), r.r5, r.r6);
        EXPECT_EQ(l.errors, r.stored ? std::vector<uint32_t>{} : std::vector<uint32_t>{0x503});
        if (r.addr == demo::F_06060D04) {
            EXPECT_EQ(l.f.get32(S + 32), r.stored ? r.r5 : 0x5555u);
        } else {
            // A bad stride must also leave the address word alone, so the stride is checked before
            // either word is written.
            EXPECT_EQ(l.f.get32(S + 16), r.stored ? r.r5 : 0x5555u);
            EXPECT_EQ(l.f.get32(S + 20), r.stored ? r.r6 : 0x5555u);
        }
    }
}

TEST(DemoCalls, BufferAndReadCalls) {
    struct row {
        const char *name;
        uint32_t addr, r5;
        const char *forwarded;  // the callee reached, or "" after a 0x503
    };
    // The limits differ: a commit may be 0 bytes, but both reads need at least 1.
    const row rows[] = {
        {"commit 0 bytes", 0x06061084, 0, "commit"}, {"commit -1", 0x06061084, 0xFFFFFFFFu, ""},
        {"read unit 1", 0x06060E78, 1, "read unit"}, {"read unit 0", 0x06060E78, 0, ""},
        {"read 1 byte", 0x060610AA, 1, "read"},      {"read 0 bytes", 0x060610AA, 0, ""},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        library l({0});
        const uint32_t h = handle_of(0), S = player_of(0);
        // The byte read goes through the word at S + 424 and the unit read through S + 428.
        // Different targets let the test tell a swapped pair of operations apart.
        l.f.put32(S + 424, 0x060610FE);  // the memory source's blocking read: reads nothing
        l.f.put32(S + 428, 0x06061102);
        std::string reached;
        l.f.stub(demo::F_06061B34, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], h);
            EXPECT_EQ(c.r[5], r.r5);
            reached = "commit";
        });
        l.f.stub(0x06061102, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[5], r.r5);
            reached = "read unit";
        });
        l.f.stub(0x060610FE, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], h);
            EXPECT_EQ(c.r[5], r.r5);
            reached = "read";
            c.r[0] = 0;
        });
        l.f.c.r[0] = 0x1234;
        const uint32_t r0 = l.go(r.addr, h, r.r5);
        EXPECT_EQ(reached, r.forwarded);
        EXPECT_EQ(l.errors, *r.forwarded ? std::vector<uint32_t>{} : std::vector<uint32_t>{0x503});
        if (r.addr == 0x060610AA) {
            EXPECT_EQ(r0, 0u);
        }
    }
    // The write area: R0 = the address, [R5] and [R6] the free bytes.
    library l({0});
    // The callee has one more output than the public call. Its address result becomes R0, and its
    // two sizes move up one place: what it writes through R6 lands at the caller's R5, and what it
    // writes through R7 at the caller's R6.
    l.f.stub(demo::F_06061AC0, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], handle_of(0));
        l.f.put32(c.r[5], 0x06070000);
        l.f.put32(c.r[6], 0x800);
        l.f.put32(c.r[7], 0x1800);
    });
    EXPECT_EQ(l.go(0x06061042, handle_of(0), GT_SCRATCH, GT_SCRATCH + 4), 0x06070000u);
    EXPECT_EQ(l.f.get32(GT_SCRATCH), 0x800u);
    EXPECT_EQ(l.f.get32(GT_SCRATCH + 4), 0x1800u);
}

// The error function and the last error through the library's own report.
TEST(DemoCalls, ErrorFunctionAndLastError) {
    guest_fixture f(&demo_module);
    // Slot 0 gets a record so that the handle is accepted and the level 8 below is what fails,
    // giving 0x503 and not 0x504.
    f.put32(demo::SLOT_TABLE, PLAYERS);
    f.c.r[4] = 0x06061102;
    f.c.r[5] = 0x99;
    f.run(0x06061036);
    EXPECT_EQ(f.get32(demo::ERROR_FUNCTION), 0x06061102u);
    EXPECT_EQ(f.get32(demo::ERROR_ARGUMENT), 0x99u);
    std::vector<uint32_t> seen;
    f.stub(0x06061102, [&](sh2_ctx &c) { seen = {c.r[4], c.r[5]}; });
    f.c.r[4] = demo::SLOT_TABLE;
    f.c.r[5] = 8;
    f.run(demo::F_06060D04);
    // The error function gets the registered argument first and the code second. The code is also
    // kept, and the query below returns it after the failed call has ended.
    EXPECT_EQ(seen, (std::vector<uint32_t>{0x99, 0x503}));
    f.run(0x06061030);
    EXPECT_EQ(f.c.r[0], 0x503u);
}

// The two literal-pool words run into the level call.
TEST(DemoCalls, PoolWordsRunIntoTheLevelCall) {
    // Both addresses lie shortly before the level call at 0x06060D04. Execution falls through to
    // it, so the words on the way must leave the handle in R4 and the level in R5 intact for the 5
    // to be stored.
    for (uint32_t addr : {0x06060CF0u, 0x06060CFEu}) {
        SCOPED_TRACE(gt_hex(addr));
        library l({0});
        l.go(addr, handle_of(0), 5);
        EXPECT_EQ(l.f.get32(player_of(0) + 32), 5u);
    }
}

}  // namespace
