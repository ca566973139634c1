// Test harness for translated guest routines: runs one guest entry in isolation on guest RAM the test
// fills, with recorders standing in for its callees, and checks what the routine may touch.
//
//   guest_fixture f(&m_0krnl_module);          // fresh runtime, the module's table in the slots
//   f.stub_ret(0x0601B7A4, 0);                  // a callee outside the unit: logged, R0 = 0
//   f.c.r[4] = 212;
//   f.run(0x060094F4);                          // PR = sentinel, R8-R14 canary, test stack; checks
//   EXPECT_EQ(f.c.r[0], 2u);                    //   NEXT = PR, R8-R15 kept, no unexpected miss
//   f.expect_ram_only({});                      // and here: no byte of RAM changed outside the stack
#pragma once
#include <stdint.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/sh2.h"

constexpr uint32_t GT_STACK_TOP = 0x060FE000u;   // R15 on entry, clear of the guest's own work areas
constexpr uint32_t GT_STACK_SCRATCH = 1024;      // bytes below R15 a routine may use for its frame
constexpr uint32_t GT_CANARY = 0x5A5A0800u;      // R0-R14 = GT_CANARY + n before a run
constexpr uint32_t GT_SCRATCH = 0x060C0000u;     // a zeroed record for routines that want one in R4
constexpr uint32_t GT_BAD_RETURN = 0x0BAD0000u;  // NEXT of a callee that "returned elsewhere"
constexpr uint32_t GT_CALL_BUDGET = 1000000;     // callee calls per run before the harness stops it

// One call of a recorder, a neutral stub or a miss: the callee and the registers it was entered with.
struct call_rec {
    uint32_t addr;  // 0 when the callee is a neutral table stub (its address is not known)
    uint32_t r[16];
    uint32_t pr;
};

struct ram_change {
    uint32_t addr;
    uint8_t before, after;
};
struct ram_range {
    uint32_t lo, hi;  // [lo, hi)
};

// Both work-RAM banks.
struct ram_snapshot {
    std::vector<uint8_t> hi, lo;
};

std::string gt_hex(uint32_t v);

// One fixture at a time: each resets the whole runtime when it is made and when it goes.
class guest_fixture {
public:
    sh2_ctx c{};

    // Resets the runtime (RAM, slots, overrides, registry), installs m's table, and sets the entry
    // registers: R0-R14 = GT_CANARY + n, R15 = GT_STACK_TOP, PR = SH2_SENTINEL_PR.
    explicit guest_fixture(const sh2_module *m = nullptr);
    ~guest_fixture();
    guest_fixture(const guest_fixture &) = delete;
    guest_fixture &operator=(const guest_fixture &) = delete;

    // Recorders for callees outside the unit (overrides: they win over module code, like the game's
    // native services). Each call is logged in `calls`; NEXT = PR is set before the action runs, so an
    // action may end the caller differently (NEXT = the sentinel stops a routine that never returns).
    void stub(uint32_t addr, std::function<void(sh2_ctx &)> action = nullptr);
    void stub_ret(uint32_t addr, uint32_t r0);
    // The random generator m_0krnl_06012336: successive R0 values; draws() counts the calls.
    void random_script(std::initializer_list<uint32_t> values);
    int draws() const { return draws_; }
    // A call into an address with no native function is a failure unless allowed here; it is logged
    // and returns like an empty routine.
    void allow_miss(uint32_t addr);
    void allow_any_miss() { any_miss_ = true; }

    // Guest memory (big-endian), through the runtime's accessors.
    void put8(uint32_t a, uint32_t v);
    void put16(uint32_t a, uint32_t v);
    void put32(uint32_t a, uint32_t v);
    void put_bytes(uint32_t a, const std::vector<uint8_t> &bytes);
    uint32_t get8(uint32_t a) const;
    uint32_t get16(uint32_t a) const;
    uint32_t get32(uint32_t a) const;
    std::vector<uint8_t> get_bytes(uint32_t a, uint32_t n) const;
    // Pushes a stack argument the way a caller does before the call (R15 -= 4).
    void push_arg(uint32_t v);

    // Calls the guest entry through its slot with the current registers and checks the calling
    // convention: NEXT = the entry PR, R8-R15 as on entry (except the registers `may_change` names,
    // bit n = Rn), and no miss outside allow_miss. An entry without a native function fails with a
    // message that it would be interpreted. Returns NEXT.
    uint32_t run(uint32_t addr);
    // The same call without the convention checks (for entries that end differently).
    uint32_t run_raw(uint32_t addr);
    uint32_t may_change = 0;

    // Fills [lo, hi) with one byte value. The RAM diff sees only bytes whose value changed, and RAM
    // starts as zeros, so a stray write of 0 shows only over a background that is not 0: fill the
    // neighbourhood of the areas a routine writes (its records, lists, pointers) before the run.
    void fill(uint32_t lo, uint32_t hi, uint8_t v);

    // RAM compared with the state before the last run.
    std::vector<ram_change> changes() const;
    // Every changed byte lies in one of the ranges or in the stack scratch below the entry R15.
    void expect_ram_only(std::initializer_list<ram_range> allowed) const;
    void expect_ram_only(const std::vector<ram_range> &allowed) const;
    ram_snapshot snap() const;

    sh2_ctx entry{};              // the registers of the last run on entry
    std::vector<call_rec> calls;  // recorders and misses, in call order
    std::vector<uint32_t> misses, resumes;

    // Internal: called by the trampolines and the runtime's test hooks.
    void on_stub(int index, sh2_ctx *c);
    int on_miss(sh2_ctx *c, uint32_t target);
    int on_resume(sh2_ctx *c, uint32_t pc);
    // Optional hook for the contract check: runs at every logged callee before its action.
    std::function<void(sh2_ctx &, call_rec &)> on_callee;

private:
    struct stub_slot {
        uint32_t addr;
        std::function<void(sh2_ctx &)> action;
    };
    std::vector<stub_slot> stubs_;
    std::vector<uint32_t> allowed_;
    std::vector<uint32_t> script_;
    size_t script_pos_ = 0;
    int draws_ = 0;
    bool any_miss_ = false;
    ram_snapshot before_;
    bool budget_hit_ = false;
    void log_call(uint32_t addr, sh2_ctx *c);
};

// The trampoline for a neutral stub written straight into a slot: logged with address 0, R0 = 0,
// NEXT = PR. Used by the contract check for every table entry but the one under test.
void gt_neutral(sh2_ctx *c);
