// Common fixture: a fresh runtime and machine model for every test.
#pragma once
#include <gtest/gtest.h>

#include "machine/hle.h"
#include "runtime/sh2.h"

// Fixtures derived from this one call its SetUp first and then add their own state, since the
// resets here would undo anything set earlier.
class Machine : public ::testing::Test {
protected:
    void SetUp() override {
        sh2_test_reset();
        hle_machine_reset();
        hle_frame_hooks = {};
        hle_text_rom = {};
        hle_clock_ns = hle_clock_ns_host;
        memset(&master, 0, sizeof master);
        master.r[15] = 0x06004000u;
        master.pr = 0x06050000u;
    }
    // Drops callbacks and any injected clock, so that no later test calls into this one's spies.
    void TearDown() override {
        sh2_test_reset();
        hle_frame_hooks = {};
        hle_text_rom = {};
        hle_clock_ns = hle_clock_ns_host;
    }
    // Size is in bytes; a value other than 1 or 2 selects the 32-bit access.
    static uint32_t rd(uint32_t a, int size) {
        return size == 1 ? sh2_bus_rd8(a) : size == 2 ? sh2_bus_rd16(a) : sh2_bus_rd32(a);
    }
    static void wr(uint32_t a, uint32_t v, int size) {
        if (size == 1)
            sh2_bus_wr8(a, v);
        else if (size == 2)
            sh2_bus_wr16(a, v);
        else
            sh2_bus_wr32(a, v);
    }
    sh2_ctx master;
};
