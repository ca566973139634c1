// Shared set-up of the burst kind's tests: one zeroed actor, its callees recorded, the calls named.
#pragma once
#include <gtest/gtest.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st042/module.h"
#include "guest/st042/st042.h"
#include "harness/guest_fixture.h"

constexpr uint32_t BURST_ACTOR = 0x060C6000u;

// Wraps the guest fixture with actor-relative access. A test sets fields, stubs the callees it
// expects, calls run once and then compares called() with burst_names().
struct burst_run {
    guest_fixture f{&st042_module};
    // All 440 bytes are zeroed, so a field that a test does not set reads 0.
    burst_run() { f.fill(BURST_ACTOR, BURST_ACTOR + 440, 0); }
    void set8(uint32_t off, uint32_t v) { f.put8(BURST_ACTOR + off, v); }
    void set16(uint32_t off, uint32_t v) { f.put16(BURST_ACTOR + off, v); }
    uint32_t get8(uint32_t off) const { return f.get8(BURST_ACTOR + off); }
    uint32_t get32(uint32_t off) const { return f.get32(BURST_ACTOR + off); }
    void stub_all(std::initializer_list<uint32_t> addrs) {
        for (uint32_t a : addrs) f.stub(a);
    }
    // The routines take the actor's address in R4.
    void run(uint32_t addr) {
        f.c.r[4] = BURST_ACTOR;
        f.run(addr);
    }
    // The callees, in call order, as hex words.
    std::string called() const {
        std::string s;
        for (const call_rec &r : f.calls) s += gt_hex(r.addr) + " ";
        return s;
    }
};

// Has to format just as called() does, with a space after every word; an empty list gives the
// empty string of a run without calls.
inline std::string burst_names(std::initializer_list<uint32_t> v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}
