// The runtime's switches and the miss profile.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "runtime/sh2.h"
#include "runtime/sh2_internal.h"

namespace {

// Each value is checked by asking for the switch directly and again through sh2_init, which has to
// read the environment anew on every call. The text is compared, not its number: "0" is off but
// "00" is on.
TEST(Switches, OnWhenSetAndNotZero) {
    struct Case {
        const char *value;  // null: unset
        bool on;
    } cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"1", true}, {"yes", true}, {"00", true}};
    for (const Case &c : cases) {
        if (c.value)
            setenv("SH2_TRACE_OVERLAY", c.value, 1);
        else
            unsetenv("SH2_TRACE_OVERLAY");
        EXPECT_EQ(sh2_switch_on("SH2_TRACE_OVERLAY"), c.on) << (c.value ? c.value : "(unset)");
        ASSERT_EQ(sh2_init(), 0);
        EXPECT_EQ(sh2_trace_overlay != 0, c.on);
    }
    // The last case leaves the trace flag on, so the variable is removed and sh2_init run once
    // more to clear it for later tests.
    unsetenv("SH2_TRACE_OVERLAY");
    sh2_init();
}

TEST(Profile, ReportsInterpretedTargetsByCountWithTheirModule) {
    sh2_test_reset();
    sh2_profile = 1;
    // Two tiny routines: rts ; nop
    for (uint32_t a : {0x06098000u, 0x06004000u}) {
        sh2_hi_wr16(a, 0x000B);
        sh2_hi_wr16(a + 2, 0x0009);
    }
    static const sh2_func_entry none[] = {{0, 0, nullptr}};
    static sh2_module st{"ST011.BIN", 0x06098000, 0x1000, 1 /* never matches */, none};
    const sh2_module *list[] = {&st, nullptr};
    sh2_overlay_register(list);
    sh2_ctx c{};
    for (int i = 0; i < 3; ++i) {
        c.pr = SH2_SENTINEL_PR;
        sh2_call_slow(&c, 0x06098000);
    }
    c.pr = SH2_SENTINEL_PR;
    sh2_call_slow(&c, 0x06004000);
    testing::internal::CaptureStderr();
    sh2_profile_report();
    std::string err = testing::internal::GetCapturedStderr();
    // Rows run from the highest count down, three calls before one. 0x06004000 lies outside the
    // module's range of 0x06098000 to 0x06099000, so a dash stands for its name.
    EXPECT_EQ(err, "[sh2] profile: 2 interpreted targets\n"
                   "[sh2] miss 06098000 ST011.BIN 3\n"
                   "[sh2]   06098000  000B  rts\n"
                   "[sh2] miss 06004000 - 1\n"
                   "[sh2]   06004000  000B  rts\n");
    sh2_profile = 0;
    sh2_test_reset();
}

}  // namespace
