// Addresses of TVS.BIN's listing that lie inside a held routine between the points of its own code: the
// table has no row there (a row entering the routine at another point would run part of a step twice),
// so the guest runs them in the interpreter.
#pragma once

#include <gtest/gtest.h>
#include <stdint.h>

#include <initializer_list>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_types.h"

inline bool tvs_has_row(uint32_t addr) {
    for (const sh2_func_entry *e = tvs_module.table; e->addr || e->fn; ++e)
        if (e->addr == addr) return true;
    return false;
}

inline void expect_interpreted(std::initializer_list<uint32_t> addrs) {
    for (uint32_t a : addrs) EXPECT_FALSE(tvs_has_row(a)) << gt_hex(a) << " has a row";
}
