// hle_guest_call, the slave trigger and the kernel's job queue.
#include <string>
#include <vector>

#include "fixture.h"
#include "guest/demo/demo.h"
#include "sh2_asm.h"

namespace {

const uint32_t LOG = 0x06030000;  // u32 log pointer, then entries
const uint32_t JOB = 0x06010000;  // assembled job: logs R4 and the read pointer
const uint32_t BASE = k0::SLAVE_QUEUE;

// Starts each test with an empty queue, both pointers at BASE, and an empty log whose first word
// points just behind itself.
class Slave : public Machine {
protected:
    void SetUp() override {
        Machine::SetUp();
        hle_hooks_install();
        hle_slave_entry = k0::F_0600A594;
        sh2_bus_wr32(k0::SLAVE_WP, BASE);
        sh2_bus_wr32(k0::SLAVE_RP, BASE);
        sh2_hi_wr32(LOG, LOG + 4);
    }
    // Appends one 16-byte entry: routine, then the values the job receives in R4, R5 and R6. The
    // write pointer moves last, once the entry is complete; after two calls on an empty queue it
    // is BASE + 32.
    static void queue(uint32_t routine, uint32_t a, uint32_t b = 0, uint32_t c = 0) {
        uint32_t wp = sh2_bus_rd32(k0::SLAVE_WP);
        sh2_bus_wr32(wp, routine);
        sh2_bus_wr32(wp + 4, a);
        sh2_bus_wr32(wp + 8, b);
        sh2_bus_wr32(wp + 12, c);
        sh2_bus_wr32(k0::SLAVE_WP, wp + 16);
    }
    // Collects the words between the start of the log and its current pointer. Each run of the
    // assembled job adds four.
    static std::vector<uint32_t> log() {
        std::vector<uint32_t> v;
        for (uint32_t p = LOG + 4; p < sh2_hi_rd32(LOG); p += 4) v.push_back(sh2_hi_rd32(p));
        return v;
    }
    // The job: log R4, R5, R6 and the read pointer it sees; R4 bit 0 set: also trigger the slave.
    static bool load_job() {
        // The read pointer is fetched while the job runs, which shows whether its entry has
        // already been taken. For an even R4 the branch skips the write to 0x21000000, so a test
        // chooses through the argument whether the job triggers again.
        return sh2_load_asm(R"(
            mov.l logp, r1
            mov.l @r1, r2
            mov.l r4, @r2
            mov.l r5, @(4, r2)
            mov.l r6, @(8, r2)
            mov.l rp, r3
            mov.l @r3, r3
            mov.l r3, @(12, r2)
            add #16, r2
            mov.l r2, @r1
            mov r4, r0
            tst #1, r0
            bt 1f
            mov.l fti, r1
            mov.w r0, @r1
1:          rts
            nop
            .align 2
logp:       .long 0x06030000
rp:         .long 0x0601DFD4
fti:        .long 0x21000000
        )",
                            JOB);
    }
};

TEST_F(Slave, GuestCallRunsARoutineThatCallsBack) {
    // A guest routine that calls a native service through a register and adds to its result.
    static int calls;
    calls = 0;
    sh2_override(0x06020000, [](sh2_ctx *c) {
        ++calls;
        c->r[0] = c->r[4] * 3;
        c->next = c->pr;
    });
    ASSERT_TRUE(sh2_load_asm(R"(
        sts.l pr, @-r15
        mov.l svc, r1
        jsr @r1
        mov #5, r4
        add #1, r0
        lds.l @r15+, pr
        rts
        nop
        .align 2
svc:    .long 0x06020000
    )",
                             0x06010000));
    master.pr = 0x0604ABCD;
    master.r[15] = 0x06004000;
    hle_guest_call(&master, 0x06010000);
    EXPECT_EQ(calls, 1);
    // R4 is set to 5 in the delay slot of the jsr, the service returns 5 * 3, and the routine adds
    // 1.
    EXPECT_EQ(master.r[0], 16u);
    EXPECT_EQ(master.pr, 0x0604ABCDu) << "PR restored";
    EXPECT_EQ(master.r[15], 0x06004000u);
    // The routine's rts went to the sentinel address, which is how the nested guest run ends,
    // while the caller still finds its own PR.
    EXPECT_EQ(master.next, SH2_SENTINEL_PR);
}

TEST_F(Slave, FiveJobsInOrderWithTheReadPointerAdvanced) {
    ASSERT_TRUE(load_job());
    // First arguments are even, 0x100 to 0x108, so that no job triggers the slave itself.
    for (uint32_t i = 0; i < 5; ++i) queue(JOB, 0x100 + 2 * i, 0x200 + i, 0x300 + i);
    sh2_bus_wr16(0x21000000, 0xFFFF);
    std::vector<uint32_t> l = log();
    // Five jobs with four words each. This has to be an ASSERT, since the loop below indexes the
    // vector without further checks.
    ASSERT_EQ(l.size(), 20u);
    for (uint32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(l[4 * i + 0], 0x100 + 2 * i);
        EXPECT_EQ(l[4 * i + 1], 0x200 + i);
        EXPECT_EQ(l[4 * i + 2], 0x300 + i);
        // The read pointer moves before the job is called: the first job sees BASE + 16 and the
        // last BASE + 80.
        EXPECT_EQ(l[4 * i + 3], BASE + 16 * (i + 1)) << "job " << i << " sees its entry taken";
    }
    // Once the queue is drained both pointers go back to BASE, so the next entry is written at the
    // start again.
    EXPECT_EQ(sh2_bus_rd32(k0::SLAVE_WP), BASE);
    EXPECT_EQ(sh2_bus_rd32(k0::SLAVE_RP), BASE);
    EXPECT_EQ(hle_slave_runs, 1u);
    EXPECT_EQ(g_slave.cpu, 1u);
    EXPECT_EQ(g_slave.i, 15u);
    EXPECT_EQ(g_slave.vbr, HLE_SLAVE_VBR);
    EXPECT_EQ(sh2_hi_rd32(HLE_SLAVE_STACK_BASE), HLE_SLAVE_GUARD);
    EXPECT_EQ(hle_slave_guard_faults, 0u);
}

TEST_F(Slave, NestedTriggersGiveExactlyOneRerun) {
    ASSERT_TRUE(load_job());
    queue(JOB, 0x11);  // triggers
    queue(JOB, 0x21);  // triggers again
    queue(JOB, 0x30);
    sh2_bus_wr16(0x21000000, 0);  // the line job's trigger writes 0
    EXPECT_EQ(log().size(), 12u);
    EXPECT_EQ(hle_slave_jobs, 3u);
    // The triggers from 0x11 and 0x21 arrive while the slave is running. They must not start a
    // nested run, only ask for another pass, and two requests still give one.
    EXPECT_EQ(hle_slave_runs, 2u) << "one drain plus one rerun, however many triggers came in";
    EXPECT_EQ(hle_slave_running, 0);
}

TEST_F(Slave, MasterWriteRunsSlaveCodeInsideTheWrite) {
    ASSERT_TRUE(load_job());
    queue(JOB, 0x42);
    // The master reads the log pointer right after its 16-bit trigger write.
    ASSERT_TRUE(sh2_load_asm(R"(
        mov.l fti, r1
        mov #-1, r0
        mov.w r0, @r1
        mov.l logp, r1
        rts
        mov.l @r1, r0
        .align 2
fti:    .long 0x21000000
logp:   .long 0x06030000
    )",
                             0x06011000));
    hle_guest_call(&master, 0x06011000);
    // One job logged 16 bytes, so the pointer moved from 0x06030004 to 0x06030014 before the
    // master's load in the rts delay slot.
    EXPECT_EQ(master.r[0], LOG + 4 + 16) << "the slave job ran before the master's next instruction";
    // The job ran on the slave's own context and left the master's CPU number alone.
    EXPECT_EQ(master.cpu, 0u);
}

TEST_F(Slave, JobsAppendedDuringADrainRunInIt) {
    static uint32_t order[4], n;
    n = 0;
    sh2_override(0x06012000, [](sh2_ctx *c) {
        order[n++] = c->r[4];
        // The entry is added after the drain has begun. The drain must compare with the current
        // write pointer, not with one read at its start.
        if (c->r[4] == 1) queue(0x06012000, 2);  // appended while running
        c->next = c->pr;
    });
    queue(0x06012000, 1);
    sh2_bus_wr32(0x21000000, 0);
    ASSERT_EQ(n, 2u);
    EXPECT_EQ(order[1], 2u);
    EXPECT_EQ(hle_slave_runs, 1u);
}

TEST_F(Slave, MixedPointerViewsDrainOnce) {
    static uint32_t n;
    n = 0;
    sh2_override(0x06012000, [](sh2_ctx *c) {
        ++n;
        c->next = c->pr;
    });
    queue(0x06012000, 1);
    queue(0x06012000, 2);
    // Write pointer in the 0x0601DFD8 view, read pointer in the 0x2601DFD8 view.
    sh2_bus_wr32(k0::SLAVE_WP, 0x0601DFD8 + 32);
    sh2_bus_wr32(0x21000000, 0);
    EXPECT_EQ(n, 2u);
    EXPECT_EQ(sh2_bus_rd32(k0::SLAVE_RP), BASE);
    EXPECT_EQ(sh2_bus_rd32(k0::SLAVE_WP), BASE);
}

TEST_F(Slave, EnqueueRunsAtOnceAndOnlyAppendsInsideAJob) {
    static std::vector<uint32_t> seen;
    seen.clear();
    sh2_override(0x06012000, [](sh2_ctx *c) {
        seen.push_back(c->r[4]);
        seen.push_back(c->r[5]);
        seen.push_back(c->r[6]);
        if (c->r[4] == 7) {
            // A job that queues another through the service: appended, run after this one.
            sh2_ctx inner = *c;
            inner.r[4] = 0x06012000;
            inner.r[5] = 8;
            inner.r[6] = inner.r[7] = 0;
            inner.pr = 0x06099990;
            k_slave_enqueue(&inner);
            EXPECT_EQ(inner.next, 0x06099990u);
            // Logged after the enqueue call returns. In the expected list 0xEEEE comes before 8,
            // which proves that the inner job was just appended.
            seen.push_back(0xEEEE);
        }
        c->next = c->pr;
    });
    master.r[4] = 0x06012000;
    master.r[5] = 7;
    master.r[6] = 0x66;
    master.r[7] = 0x77;
    hle_guest_call(&master, k0::F_06005B54);
    // The service takes the routine in R4 and its arguments in R5 to R7, and the job receives them
    // one register lower, in R4 to R6.
    const std::vector<uint32_t> want = {7, 0x66, 0x77, 0xEEEE, 8, 0, 0};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(sh2_bus_rd32(k0::SLAVE_WP), BASE);
}

TEST_F(Slave, DemoEntryRunsItsJobAndClearsIt) {
    static uint32_t regs[3];
    static int n;
    n = 0;
    sh2_override(0x06067000, [](sh2_ctx *c) {
        ++n;
        regs[0] = c->r[4], regs[1] = c->r[5], regs[2] = c->r[6];
        c->next = c->pr;
    });
    // Non-zero leftovers, so that the zero check below proves the entry clears the argument
    // registers before it calls the job.
    g_slave.r[4] = g_slave.r[5] = g_slave.r[6] = 0x1234;
    hle_slave_entry = demo::F_06065A24;
    sh2_hi_wr32(demo::SLAVE_JOB_ENTRY, 0x06067000);
    sh2_bus_wr16(0x21000000, 0xFFFF);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(regs[0] | regs[1] | regs[2], 0u);
    // The job address is cleared, which makes it a one-shot request: the second trigger finds
    // nothing to call.
    EXPECT_EQ(sh2_hi_rd32(demo::SLAVE_JOB_ENTRY), 0u);
    sh2_bus_wr16(0x21000000, 0xFFFF);
    EXPECT_EQ(n, 1) << "nothing to run once cleared";
}

TEST_F(Slave, UnknownEntryAndStackGuardAreReported) {
    hle_slave_entry = 0x06050000;
    testing::internal::CaptureStderr();
    // More triggers than the message limit allows. Each one returns to the test, so an unknown
    // entry does not stop the program.
    for (int i = 0; i < 40; ++i) sh2_bus_wr16(0x21000000, 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[hle] slave: FTI with an unknown slave entry 06050000\n"), std::string::npos) << err;
    size_t lines = 0;
    for (char ch : err) lines += ch == '\n';
    EXPECT_LE(lines, 16u) << "limited";
    EXPECT_GE(lines, 1u);

    hle_slave_entry = k0::F_0600A594;
    sh2_override(0x06012000, [](sh2_ctx *c) {
        // Overwrites the guard word at the lowest address of the slave stack, as an overflowing
        // stack would.
        sh2_hi_wr32(HLE_SLAVE_STACK_BASE, 0);  // runs over the bottom of its stack
        c->next = c->pr;
    });
    queue(0x06012000, 0);
    testing::internal::CaptureStderr();
    sh2_bus_wr16(0x21000000, 0);
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(hle_slave_guard_faults, 1u);
    EXPECT_NE(err.find("[hle] slave: stack guard"), std::string::npos) << err;
    // The guard is written again after the report, so a later overrun can be detected too.
    EXPECT_EQ(sh2_hi_rd32(HLE_SLAVE_STACK_BASE), HLE_SLAVE_GUARD);
}

TEST_F(Slave, DrainStopsAtItsCap) {
    static uint32_t n;
    n = 0;
    // A job that queues itself again: the queue never empties.
    sh2_override(0x06012000, [](sh2_ctx *c) {
        ++n;
        // The job moves both pointers back to BASE and queues itself there, so one entry is always
        // waiting and the queue area never overflows.
        sh2_bus_wr32(k0::SLAVE_WP, BASE);
        sh2_bus_wr32(k0::SLAVE_RP, BASE);
        queue(0x06012000, 0);
        c->next = c->pr;
    });
    queue(0x06012000, 0);
    testing::internal::CaptureStderr();
    sh2_bus_wr16(0x21000000, 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(n, HLE_SLAVE_MAX_JOBS);
    EXPECT_EQ(err, "[hle] slave: 100000 jobs in one drain; rest left queued\n");
    // Giving up must not reset the queue: the entry of the last job is still there, one step of 16
    // bytes between the pointers.
    EXPECT_EQ(sh2_bus_rd32(k0::SLAVE_WP), BASE + 16) << "pointers left as they are";
    EXPECT_EQ(sh2_bus_rd32(k0::SLAVE_RP), BASE);
    // The running flag has to be cleared on this path as well, or later triggers would be taken
    // for nested ones.
    EXPECT_EQ(hle_slave_running, 0);
}

TEST_F(Slave, JobWithNoCodeStopsWithTheRegisterDump) {
    // In this style the child process runs the test again from its start, so the queue call below
    // is repeated there before the fatal write.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    queue(0x06080000, 0x1234);  // zeroed RAM: no translated function and no instruction
    // The pattern needs cpu1 and the queued R4, which ties the dump to the slave's context. The
    // (.|\n)* part lets the match run across several lines.
    EXPECT_DEATH(sh2_bus_wr16(0x21000000, 0),
                 "illegal instruction 0000 at 06080000 \\(cpu1\\)(.|\n)*r4 00001234");
}

}  // namespace
