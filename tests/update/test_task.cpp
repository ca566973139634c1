/*
 * Checks a progress record that worker threads write and a reader polls: state, counts, phase,
 * error text and smoothed speed. The fixture points the record's clock at g_now, so tests move
 * time by hand and can expect exact speeds. Reading the record also takes the speed sample, so the
 * moments at which info() is called are part of each speed case. The real clock is put back after
 * each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "update/bv_task.h"

static uint64_t g_now;
static uint64_t fake_clock(void) {
    return g_now;
}

struct TaskTest : ::testing::Test {
    BvTask t;
    void SetUp() override {
        g_now = 100000;
        // The clock is swapped before the record is set up, so no time from the real clock can get
        // into it.
        bv_task_ticks = fake_clock;
        bv_task_init(&t);
    }
    void TearDown() override {
        bv_task_free(&t);
        bv_task_ticks = bv_ticks_ms;
    }
    BvTaskInfo info() {
        BvTaskInfo i;
        bv_task_get(&t, &i);
        return i;
    }
};

TEST_F(TaskTest, FreshTaskIsIdleAndEmpty) {
    BvTaskInfo i = info();
    EXPECT_EQ(i.state, BV_TASK_IDLE);
    EXPECT_EQ(i.done, 0);
    EXPECT_EQ(i.total, 0);
    EXPECT_EQ(i.speed, 0.0);
    EXPECT_STREQ(i.phase, "");
    EXPECT_STREQ(i.error, "");
}

TEST_F(TaskTest, FirstFailureMessageStays) {
    bv_task_reset(&t);
    bv_task_fail(&t, "first");
    bv_task_fail(&t, "second");
    EXPECT_EQ(info().state, BV_TASK_FAILED);
    EXPECT_STREQ(info().error, "first");
    // A cancel that arrives later changes only the state.
    bv_task_cancel(&t);
    // With a cancel pending, a failure ends the run as cancelled and not as failed.
    bv_task_fail(&t, "cancelled");
    EXPECT_EQ(info().state, BV_TASK_CANCELLED);
    EXPECT_STREQ(info().error, "first");
    // A new run clears the message and the pending cancel.
    bv_task_reset(&t);
    EXPECT_EQ(bv_task_cancelled(&t), 0);
    EXPECT_EQ(info().state, BV_TASK_RUNNING);
    EXPECT_STREQ(info().error, "");
}

TEST_F(TaskTest, SpeedIsSampledAtMostOncePerSecondAndNeverNegative) {
    bv_task_reset(&t);
    bv_task_add(&t, 5000);
    g_now += 999;
    EXPECT_EQ(info().speed, 0.0) << "no sample before 1000 ms";
    g_now += 1;
    EXPECT_DOUBLE_EQ(info().speed, 5000.0) << "first sample used unchanged";
    bv_task_add(&t, 1000);
    g_now += 500;
    EXPECT_DOUBLE_EQ(info().speed, 5000.0);
    g_now += 500;
    // The old speed keeps 60 percent and the new rate gives 40: 3000 + 400 = 3400 bytes per
    // second.
    EXPECT_DOUBLE_EQ(info().speed, 0.6 * 5000 + 0.4 * 1000);
    // Bytes taken back lower done; the next rate is 0, so speed decays.
    bv_task_add(&t, -4000);
    EXPECT_EQ(info().done, 2000);
    g_now += 1000;
    double s = info().speed;
    // The count fell by 4000, which is taken as a rate of 0 and not as a negative one, so 3400
    // drops to 2040.
    EXPECT_DOUBLE_EQ(s, 0.6 * (0.6 * 5000 + 0.4 * 1000));
    EXPECT_GT(s, 0);
}

TEST_F(TaskTest, PhaseIsCutAndSetRestartsSpeed) {
    std::string longp(200, 'p');
    bv_task_phase(&t, longp.c_str());
    // The phase keeps 159 characters and the error text 511, each with one more byte for the
    // terminator.
    EXPECT_EQ(strlen(info().phase), 159u);
    std::string longe(700, 'e');
    bv_task_reset(&t);
    bv_task_fail(&t, longe.c_str());
    EXPECT_EQ(strlen(info().error), 511u);
    bv_task_reset(&t);
    bv_task_add(&t, 100);
    g_now += 2000;
    EXPECT_GT(info().speed, 0);
    bv_task_set(&t, 10, 50);
    BvTaskInfo i = info();
    EXPECT_EQ(i.done, 10);
    EXPECT_EQ(i.total, 50);
    // The speed measured before belongs to the old count, so setting a new one starts it again
    // from zero.
    EXPECT_EQ(i.speed, 0.0);
}

TEST_F(TaskTest, ConcurrentWritersAndReadersSeeConsistentCounts) {
    bv_task_ticks = bv_ticks_ms;
    bv_task_reset(&t);
    std::vector<std::thread> ws;
    for (int k = 0; k < 6; k++)
        ws.emplace_back([this] {
            for (int i = 0; i < 20000; i++) bv_task_add(&t, 3);
        });
    std::thread reader([this] {
        for (int i = 0; i < 2000; i++) {
            BvTaskInfo x;
            bv_task_get(&t, &x);
            // Each step adds 3, so another remainder would mean a half-written count. A lost step
            // would still divide by 3; the final sum of 360000 catches that. A failed assertion
            // here ends only the reader's function.
            ASSERT_EQ(x.done % 3, 0);
        }
    });
    for (auto &w : ws) w.join();
    reader.join();
    EXPECT_EQ(info().done, 6 * 20000 * 3);
}
